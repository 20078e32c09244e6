// The resource store page and its list entries.
#include "screens/store/resource/ui_resource_store.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/number/number.h"
#include "core/util/game/game_enums.h"
#include "data/records/account_records.h"
#include "data/records/resource_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/store_targets.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/categories/store.h"
#include "data/store/signal_targets.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "core/ui/ui_frame_extension.h"
#include "data/store/local/local_seams.h"
#include "platform/engine/seam.h"
#include "core/ui/ui_seam.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_frame_number_key_pad.h"
#include "ui/framework/ui_lock.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/item_info/ui_popup_icon_count.h"
#include "ui/widgets/item_popups/ui_popup_buy_item.h"
#include "ui/widgets/item_popups/ui_popup_use_item.h"
#include "ui/widgets/slots/ui_required_resources.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Store::Resource {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace RsW = Zov::Net::Web::Protocol;
namespace RsP = Zov::Data::Source::Packet;
using Zov::Data::EResourceType;
using Zov::Extension::ToLocalize;
using RsPage = UiResourceStore;
using RsEntry = UiResourceStore::UiResourceStoreListItemData;

// Position matters: a toggle's index in the group is an index into this array, and RefreshHeader
// lists its toggles in the same order. The loops and the bounds check over it use a literal 4, so
// a fifth tab means changing those as well.
constexpr EResourceType kResourceStoreTabs[] = {EResourceType::mineral, EResourceType::metal, EResourceType::gas,
                                                EResourceType::silver};
constexpr int32_t kResourceStoreBuyDesc = 102625;

// The bool exists only so that the lambda runs during static initialisation. Each string is the
// name under which a template field is tied to the member; a widget field added to the page also
// belongs in the copy constructor and in VisitReferences.
const bool kResourceStoreTypes = [] {
  Engine::TemplateTypes::Register<RsPage>(RsPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("spriteIcon", &RsPage::spriteIcon)
      .Field("buttonRequestSupport", &RsPage::buttonRequestSupport)
      .Field("spriteResourceIcon", &RsPage::spriteResourceIcon)
      .Field("labelRequestSupport", &RsPage::labelRequestSupport)
      .Field("labelSafeResource", &RsPage::labelSafeResource)
      .Field("labelSafeResourceValue", &RsPage::labelSafeResourceValue)
      .Field("labelProtectedResource", &RsPage::labelProtectedResource)
      .Field("labelProtectedResourceValue", &RsPage::labelProtectedResourceValue)
      .Field("labelUnsafeResource", &RsPage::labelUnsafeResource)
      .Field("labelUnsafeResourceValue", &RsPage::labelUnsafeResourceValue)
      .Field("togglegroup", &RsPage::togglegroup)
      .Field("toggleMineral", &RsPage::toggleMineral)
      .Field("toggleMetal", &RsPage::toggleMetal)
      .Field("toggleGas", &RsPage::toggleGas)
      .Field("toggleSilver", &RsPage::toggleSilver)
      .Field("labelMineral", &RsPage::labelMineral)
      .Field("labelMetal", &RsPage::labelMetal)
      .Field("labelGas", &RsPage::labelGas)
      .Field("labelSilver", &RsPage::labelSilver)
      .Field("labelUseAllSafetyResourceDesc", &RsPage::labelUseAllSafetyResourceDesc)
      .Field("buttonUseAllSaftyResource", &RsPage::buttonUseAllSaftyResource)
      .Field("labelUseAllSaftyResource", &RsPage::labelUseAllSaftyResource)
      .Field("ProductListScroller", &RsPage::ProductListScroller);
  return true;
}();

// Reads as level 0 while there is no command centre module, so the level checks for tabs and items
// still get a number.
int32_t ResourceStoreCommandCenterLevel() {
  auto module = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return module ? module->Level() : 0;
}

// Returns a pointer into the caller's record, valid only as long as that record lives. Null for a
// type outside the four tabs, including none, which is how RefreshHeader notices that no tab is
// selected.
const RsP::ResourceItem* ResourceStoreItemOf(const Zov::Data::Target::Resources& resources, EResourceType type) {
  switch (type) {
    case EResourceType::mineral:
      return &resources.mineral;
    case EResourceType::metal:
      return &resources.metal;
    case EResourceType::gas:
      return &resources.gas;
    case EResourceType::silver:
      return &resources.silver;
    default:
      return nullptr;
  }
}

// The default branch is the silver column. RefreshHeader gets here only after ResourceStoreItemOf
// has found a record, so no type but the four tabs reaches it.
int32_t ResourceStoreSafeColumn(const Zov::Table::module_storageTableItem& row, EResourceType type) {
  switch (type) {
    case EResourceType::mineral:
      return row.SAFE1;
    case EResourceType::metal:
      return row.SAFE2;
    case EResourceType::gas:
      return row.SAFE3;
    default:
      return row.SAFE4;
  }
}

template <class W>
void ResourceStoreShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// The icon is named by the resource's value name ("icon_resource_metal"),
// never by its shown text, which changes with the language.
std::string ResourceStoreIconName(EResourceType type) {
  return "icon_resource_" + std::string(Zov::Data::ResourceTypeName(type));
}

}  // namespace

// Capacity is the storage's own amount plus a flat bonus plus a percentage of that own amount; the
// percentage does not apply to the flat bonus. With safe 200,000, flat 5,000 and percent 50 the
// part is 0.5 * 200,000 = 100,000 and the result 305,000. The percentage is worked out in single
// precision, and both bonuses are cut to whole numbers before they are added.
int64_t ResourceStoreProtectedCapacity(int64_t safe, float flatBonus, float percentBonus) {
  const float part = (percentBonus * 0.01f) * static_cast<float>(safe);
  // The bonuses are the abilities' floats: past the range they hold the sum at its end.
  return Zov::Number::Sum({safe, Zov::Number::TruncToInt64(flatBonus), Zov::Number::TruncToInt64(part)});
}

// ---- list entry ----

RsEntry::UiResourceStoreListItemData(std::shared_ptr<Zov::Data::Target::StoreResource::Product> product,
                                     std::shared_ptr<Zov::Data::Target::Item> owned, int64_t needed)
    : _product(std::move(product)), _owned(std::move(owned)), _needed(needed) {
  // A missing product or table row is tolerated throughout: the name, description and keys then
  // fall back to empty text or 0 instead of stopping the construction.
  const auto* row = _product ? _product->TableItem() : nullptr;
  Name = row ? ToLocalize(row->NAME_) : std::string();
  _resourceItemKey = _product ? _product->ProductInfo.ITEM : 0;
  _productMetaKey = _product ? _product->MetaKey : std::string();
  const auto* item = Zov::Table::Manager::item_base.GetItem(_resourceItemKey);
  Description = item ? item->DESC() : std::string();
  // The entry's actions hold it weakly: the page owns the entries.
  if (_owned && _owned->Count > 0) {
    // An owned pile always wins over buying: the entry offers use even if the product is also on
    // sale, and the constructor returns before a price or a buy action is set.
    IsBuyAndUse = false;
    Item = *_owned;
    Count = _owned->Count;
    // The action captures a bare pointer to this entry, as does the buy action below. It must not
    // be called after the entry is gone, and a copied entry would carry an action that still
    // points at the original.
    OnUse = [this] { Use(); };
    return;
  }
  IsBuyAndUse = true;
  // Count is not set on this path. OpenTab and UseAllSafetyResources tell owned entries from
  // buyable ones by Count being above 0.
  Item = Zov::Data::Target::Item{_resourceItemKey, 0};
  Price = _product ? _product->ProductInfo.CASH : 0;
  auto cash = Zov::Data::Manager::Common::Cash();
  // The choice is made once, at construction, against the price of a single unit: with a price of
  // 100, gold 99 leads to the gold store prompt and gold 100 to the buy popup. A missing cash
  // record counts as too little gold. Gold that changes later has no effect on this entry until
  // OpenTab builds a new one.
  if (!cash || cash->gold < Price) {
    OnBuyAndUse = [] { Zov::UI_::OpenInduceGoldStorePopup(nullptr); };
  } else {
    OnBuyAndUse = [this] { OpenBuy(); };
  }
}

// What is still missing of the resource this product gives: needed 50,000 with a total of 32,000
// gives 18,000. The result is not clamped, so it is zero or negative when the player has enough,
// or when the page was opened without a need. If the row or the resource record is missing, the
// total counts as 0 and the whole need is returned.
int64_t RsEntry::NeedQuantity() const {
  const auto* row = _product ? _product->TableItem() : nullptr;
  auto resources = Zov::Data::Manager::Common::Resources();
  const int64_t total = row && resources ? resources->GetTotal(static_cast<EResourceType>(row->KIND)) : 0;
  return _needed - total;
}

void RsEntry::Use() {
  if (!_owned) return;
  auto popup = Zov::UI_::OpenItemUsePopUp(*_owned);
  // The popup comes back as a general type, so the need is passed on only if it really is the use
  // popup.
  if (auto use = popup.As<Zov::Scene::Ui::Content::Popup::UiPopupUseItem>()) use->SetNeedQuantity(NeedQuantity());
}

// Buying and using are chained: the popup's confirm callback takes the lock and sends the
// purchase, a successful answer starts the use of the same count, and the answer to that use
// releases the lock.
void RsEntry::OpenBuy() {
  auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupBuyItem>();
  if (!popup) return;
  // Copied into locals because the callback runs later from the popup, when OpenTab may already
  // have replaced this entry. For that reason the callback must not capture this.
  const int32_t itemKey = _resourceItemKey;
  const std::string metaKey = _productMetaKey;
  const int32_t price = Price;
  popup->SetContents(
      itemKey, price,
      [itemKey, metaKey, price](int32_t count) -> std::shared_ptr<Zov::Net::Web::IProtocol> {
        Zov::Scene::Ui::Helper_::ActivateLock(Zov::Scene::Ui::LockType::Delayed);
        // The price sent is that of one unit; the chosen count travels beside it and is not
        // multiplied in here.
        auto call = std::make_shared<RsW::StoreProductBuy>(static_cast<int32_t>(RsP::EStoreType::Resource), metaKey,
                                                           itemKey, count, static_cast<int64_t>(price));
        // Bound to no opening, because the answer handler has to run even if the page has been
        // closed: it both uses the bought items and ends the lock.
        return Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
            call,
            [itemKey, count](RsW::StoreProductBuy& done) {
              if (!done.IsSuccess()) {
                // No use call follows a failed purchase, so the lock has to be released here or it
                // would stay on.
                Zov::Scene::Ui::Helper_::DeactivateLock();
                return;
              }
              // Bought to be used: the purchase is used at once. Its answer
              // ends the lock taken above, whatever is open.
              Zov::UI_::ProcessOnUseItem(Vantel::Framework::UI::Opening::None(), itemKey, count,
                                         [](Zov::Net::Web::IProtocol*) { Zov::Scene::Ui::Helper_::DeactivateLock(); });
            },
            nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
      },
      ToLocalize(kResourceStoreBuyDesc));
  // Worked out when the popup opens, so it reflects the resources held now and not those held when
  // the list was built.
  popup->SetNeedQuantity(NeedQuantity());
}

// ---- page ----

RsPage::UiResourceStore(const UiResourceStore& other)
    : UiPageForZov(other), spriteIcon(other.spriteIcon), spriteResourceIcon(other.spriteResourceIcon),
      buttonRequestSupport(other.buttonRequestSupport), buttonUseAllSaftyResource(other.buttonUseAllSaftyResource),
      labelRequestSupport(other.labelRequestSupport), labelSafeResource(other.labelSafeResource),
      labelSafeResourceValue(other.labelSafeResourceValue), labelProtectedResource(other.labelProtectedResource),
      labelProtectedResourceValue(other.labelProtectedResourceValue), labelUnsafeResource(other.labelUnsafeResource),
      labelUnsafeResourceValue(other.labelUnsafeResourceValue),
      labelUseAllSafetyResourceDesc(other.labelUseAllSafetyResourceDesc),
      labelUseAllSaftyResource(other.labelUseAllSaftyResource), togglegroup(other.togglegroup),
      toggleMineral(other.toggleMineral), toggleMetal(other.toggleMetal), toggleGas(other.toggleGas),
      toggleSilver(other.toggleSilver), labelMineral(other.labelMineral), labelMetal(other.labelMetal),
      labelGas(other.labelGas), labelSilver(other.labelSilver), ProductListScroller(other.ProductListScroller) {}

// Covers a page destroyed without OnClose; otherwise the keypad would keep a listener for a page
// that no longer exists.
RsPage::~UiResourceStore() { UnsubscribeKeypad(); }

void RsPage::InitializePage() {
  UiPageForZov::InitializePage();
  // The page binds its events once per instance; a second pass would bind each handler twice. The
  // copy constructor does not carry _built over, so a copied page does its own binding.
  if (_built) return;
  _built = true;
  // Needs handed over before this first build are dropped here, so SetContent has to come after
  // it.
  _needResources.clear();
  X::SetLocalized(labelRequestSupport, 102553);
  X::SetLocalized(labelSafeResource, 102621);
  X::SetLocalized(labelProtectedResource, 102622);
  X::SetLocalized(labelUnsafeResource, 102623);
  for (auto& l : labelMineral) X::SetLocalized(l, 100194);
  for (auto& l : labelMetal) X::SetLocalized(l, 100195);
  for (auto& l : labelGas) X::SetLocalized(l, 100196);
  for (auto& l : labelSilver) X::SetLocalized(l, 100197);
  X::SetLocalized(labelUseAllSafetyResourceDesc, 100162);
  X::SetLocalized(labelUseAllSaftyResource, 102812);
  // The handlers below hold the page through a Ref and test it before use, rather than capturing a
  // bare this.
  Engine::Ref<RsPage> self(this);
  if (togglegroup) {
    togglegroup->SetOnToggleChangeToTrue([self](int index) {
      // An index outside the tab table is ignored, which keeps the array access below in range.
      if (!self || index < 0 || index >= 4) return;
      self->_selectedResourceType = kResourceStoreTabs[index];
      self->OpenTab();
    });
  }
  // Hidden until OpenTab has checked the exchange module and the guild.
  ResourceStoreShow(buttonRequestSupport, false);
  Engine::Ref<UiFrame> frame(this);
  using Bind = EventHandlerExtensions;
  Bind::BindEvent<Zov::Data::Target::Resources>(
      frame,
      [self](const auto&) {
        if (!self) return;
        self->RefreshHeader();
        self->OpenTab();
      },
      EventBind::OpenAndClose);
  Bind::BindEvent<Zov::Data::Target::Inventory>(
      frame,
      [self](const auto&) {
        if (!self) return;
        self->RefreshHeader();
        // Redraws what the list already holds. OpenTab may return before it reaches the scroller,
        // for instance when there is no store record.
        if (self->ProductListScroller) self->ProductListScroller->Refresh();
        self->OpenTab();
      },
      EventBind::WakeUpAndSleep);
  // The council's buffs can change what the storage protects.
  Bind::BindEvent<Zov::Data::Target::CouncilInfo>(
      frame,
      [self](const auto&) {
        if (self) self->OpenTab();
      },
      EventBind::WakeUpAndSleep);
  Bind::BindEvent<Zov::Data::Target::StoreResource>(
      frame,
      [self](const auto&) {
        if (!self) return;
        self->RefreshHeader();
        if (self->ProductListScroller) {
          self->ProductListScroller->Refresh();
          self->ProductListScroller->ResetScrollPosition();
        }
        self->OpenTab();
      },
      EventBind::WakeUpAndSleep);
  // The storage module affects only the protected and unsafe amounts, so the header is enough and
  // the product list keeps its scroll position.
  Bind::BindModuleEvent(
      frame, Zov::Data::EModuleType::storage,
      [self](const std::shared_ptr<Zov::Data::Target::ModuleData>&) {
        if (self) self->RefreshHeader();
      },
      EventBind::OpenAndClose);
  // Bound once for the life of the page, unlike the support button, whose click OpenTab sets or
  // clears each time.
  X::SetClickEvent(buttonUseAllSaftyResource, [self] {
    if (self) self->UseAllSafetyResources();
  });
}

// The empty map also wipes needs left over from an earlier call.
Engine::Ref<RsPage> RsPage::SetContent(EResourceType type) { return SetContent(type, {}); }

Engine::Ref<RsPage> RsPage::SetContent(EResourceType type, const NeedResources& needResources) {
  _needResources = needResources;
  // A resource that the command centre's level has not opened yet falls back to mineral, so a
  // shortcut cannot land on a tab whose toggle is hidden.
  const EResourceType shown =
      Zov::Data::Target::Resources::IsOpenResource(type, ResourceStoreCommandCenterLevel()) ? type : EResourceType::mineral;
  // Index 0 is the mineral tab, which is also the result for a type that is not in the table.
  int index = 0;
  for (int i = 0; i < 4; ++i) {
    if (kResourceStoreTabs[i] == shown) index = i;
  }
  _selectedResourceType = kResourceStoreTabs[index];
  if (togglegroup) {
    togglegroup->Select(index, false);
    // Runs the toggle handler bound in InitializePage, and that handler opens the tab. Without a
    // toggle group there is no such handler, hence the direct OpenTab in the other branch.
    togglegroup->ExecuteOnToggleChange(index, true);
  } else {
    OpenTab();
  }
  return Engine::Ref<RsPage>(this);
}

void RsPage::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) {
  // Content of another kind gives null here and leaves the page as it is.
  auto store = std::dynamic_pointer_cast<Zov::Scene::Ui::Content::UiRequiredResources::StoreContent>(content);
  if (store) SetContent(store->type, store->lowResources);
}

// Switches the tab by type alone; the toggles are not moved to match.
void RsPage::OnTab(EResourceType type) {
  _selectedResourceType = type;
  OpenTab();
}

void RsPage::OnOpen() {
  UiPageForZov::OnOpen();
  // Drops the listener of an earlier opening first, so opening twice without a close does not
  // leave two of them on the keypad.
  UnsubscribeKeypad();
  _keypad = Zov::UI_::NumberKeypad();
  if (_keypad) {
    Engine::Ref<RsPage> self(this);
    // Once the keypad has closed, the list goes back to its start, one frame later. A scroll still
    // waiting from a previous close is disposed first, so at most one is pending.
    _keypadClosed = _keypad->OnClosedComplete.AddListener([self](const auto&) {
      if (!self) return;
      self->_scrollNextFrame.Dispose();
      self->_scrollNextFrame = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
        if (self && self->ProductListScroller) self->ProductListScroller->ScrollTo(0);
      });
    });
  }
  OpenUiFrame<Zov::Scene::Ui::Content::UiTopResource>(true);
  // The page does not wait for these two answers. The handlers bound in InitializePage on the
  // inventory and the resource store redraw it when those records change.
  Zov::Net::Web::Manager::Send(std::make_shared<RsW::InventoryGetInventory>(), Zov::Scene::Ui::LockType::WithoutUi);
  Zov::Net::Web::Manager::Send(std::make_shared<RsW::StoreProductList>(RsP::EStoreType::Resource),
                               Zov::Scene::Ui::LockType::WithoutUi);
  Zov::Scene::Ui::ReportTriggerUI(kTriggerName, true);
}

void RsPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  OpenTab();
}

void RsPage::OnClose() {
  UnsubscribeKeypad();
  // With none selected, OpenTab and RefreshHeader return early, so a data event that arrives after
  // closing changes nothing. The needs are cleared too, or the next opening could show those of
  // this one.
  _selectedResourceType = EResourceType::none;
  _needResources.clear();
  Zov::Scene::Ui::ReportTriggerUI(kTriggerName, false);
  UiPageForZov::OnClose();
}

// Can be called repeatedly: it skips a keypad that is not set and resets each field afterwards.
// OnOpen, OnClose and the destructor rely on that. The pending scroll is disposed as well, so it
// cannot run after the page has closed.
void RsPage::UnsubscribeKeypad() {
  if (_keypad) _keypad->OnClosedComplete.RemoveListener(_keypadClosed);
  _keypad = {};
  _keypadClosed = 0;
  _scrollNextFrame.Dispose();
  _scrollNextFrame = {};
}

// Splits the selected resource into three amounts. The safe one is the record's protection value;
// the normal one is divided at the storage's capacity. With 120,000 normal and a capacity of
// 100,000 the header shows 100,000 of 100,000 protected and 20,000 unsafe; with 30,000 normal it
// shows 30,000 of 100,000 and 0.
void RsPage::RefreshHeader() {
  const EResourceType type = _selectedResourceType;
  auto resources = Zov::Data::Manager::Common::Resources();
  const auto* record = resources ? ResourceStoreItemOf(*resources, type) : nullptr;
  if (!record) return;
  if (spriteIcon) spriteIcon->spriteName = ResourceStoreIconName(type);
  X::SetText(labelSafeResourceValue, X::ToNumberWithComma(record->protection));
  const int32_t level = ResourceStoreCommandCenterLevel();
  // Same order as kResourceStoreTabs, since one index is used for both.
  const Engine::Ref<DevKit_::Toggle_::ElementToggle> toggles[] = {toggleMineral, toggleMetal, toggleGas, toggleSilver};
  for (int i = 0; i < 4; ++i) ResourceStoreShow(toggles[i], Zov::Data::Target::Resources::IsOpenResource(kResourceStoreTabs[i], level));
  auto storage = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::storage);
  const auto* row = storage ? dynamic_cast<const Zov::Table::module_storageTableItem*>(storage->GetModuleTableItem()) : nullptr;
  // Without a storage there is no capacity, so the whole normal amount counts as unsafe.
  if (!row) {
    X::SetText(labelProtectedResourceValue, "0");
    X::SetText(labelUnsafeResourceValue, X::ToNumberWithComma(record->normal));
    return;
  }
  namespace Ab = Zov::Data::Ability;
  const int64_t capacity = ResourceStoreProtectedCapacity(
      ResourceStoreSafeColumn(*row, type), Zov::Data::Manager::Ability::Get(Ab::Key::storage_protect, Ab::Target::all),
      Zov::Data::Manager::Ability::Get(Ab::Key::storage_protect_p, Ab::Target::all));
  X::SetText(labelProtectedResourceValue, X::ToNumberWithComma(std::min(record->normal, capacity)) + "\n/" +
                                              X::ToNumberWithComma(capacity));
  // Clamped at 0 for a stock that does not fill the capacity.
  X::SetText(labelUnsafeResourceValue, X::ToNumberWithComma(std::max<int64_t>(0, Zov::Number::Subtract(record->normal, capacity))));
}

// Rebuilds the tab from the current records: filter, sort, wrap in new entries, hand them to the
// scroller, then settle the two buttons. Entries are never updated in place, which is why every
// data event that can change them leads back here.
void RsPage::OpenTab() {
  if (_selectedResourceType == EResourceType::none) return;
  // Comes before the early returns below, so the header is right even while the store has no
  // products for this resource.
  RefreshHeader();
  auto store = Zov::Data::Manager::Store::Resource();
  if (!store) return;
  const auto group = store->Products.find(_selectedResourceType);
  if (group == store->Products.end()) return;
  std::vector<std::shared_ptr<Zov::Data::Target::StoreResource::Product>> products;
  for (const auto& product : group->second) {
    const auto* row = product ? product->TableItem() : nullptr;
    // Products without a table row are dropped here; the sort and the entry loop below use
    // TableItem() without checking it again.
    if (!row) continue;
    auto owned = Zov::Data::Manager::Common::GetItemFromInventory(row->ITEM);
    // A product that is no longer on sale stays in the list while the player owns its item, so
    // that it can still be used.
    if (owned || product->ProductInfo.IS_SELL == 1) products.push_back(product);
  }
  // The stable sort keeps products with equal SORT in the order the store record lists them.
  std::stable_sort(products.begin(), products.end(), [](const auto& a, const auto& b) {
    return a->TableItem()->SORT < b->TableItem()->SORT;
  });
  std::vector<std::shared_ptr<IStoreProductListItemData>> entries;
  bool anyOwned = false;
  for (const auto& product : products) {
    const auto* row = product->TableItem();
    int64_t needed = 0;
    // Finds the need for the resource this product gives. It stays 0 when the page was opened
    // without one.
    for (const auto& [type, amount] : _needResources) {
      if (static_cast<int32_t>(type) == row->KIND) {
        needed = amount;
        break;
      }
    }
    auto entry = std::make_shared<UiResourceStoreListItemData>(
        product, Zov::Data::Manager::Common::GetItemFromInventory(row->ITEM), needed);
    anyOwned = anyOwned || entry->Count > 0;
    entries.push_back(std::move(entry));
  }
  // Only the data is replaced here; the list is redrawn by the Refresh near the end. The use-all
  // button is enabled only if at least one entry is an owned pile.
  if (ProductListScroller) ProductListScroller->ItemDatas = std::move(entries);
  if (buttonUseAllSaftyResource) buttonUseAllSaftyResource->isEnabled(anyOwned);

  auto exchange = std::dynamic_pointer_cast<Zov::Data::Target::ExchangeData>(
      Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::exchange));
  // Support can be asked for only with a constructed exchange and a joined guild; otherwise the
  // button is hidden, not merely disabled.
  const bool support = exchange && exchange->IsConstructed() && Zov::Data::Manager::Guild::IsGuildJoined();
  ResourceStoreShow(buttonRequestSupport, support);
  if (support) {
    if (spriteResourceIcon) spriteResourceIcon->spriteName = ResourceStoreIconName(_selectedResourceType);
    auto extra = Zov::Data::Manager::Common::AccountExtraInfo();
    // Any request count other than 0 blocks asking again. If the account record is missing, asking
    // stays allowed.
    const bool canAsk = !(extra && extra->Source && extra->Source->resource_help_request_count != 0);
    if (buttonRequestSupport) buttonRequestSupport->isEnabled(canAsk);
    if (canAsk) {
      Engine::Ref<RsPage> self(this);
      X::SetClickEvent(buttonRequestSupport, [self] {
        if (self) self->RequestSupport();
      });
    } else {
      // Removes the handler an earlier pass may have set, so the disabled button has no action
      // left behind it.
      X::ClearClickEvent(buttonRequestSupport);
    }
  }
  // Runs on every rebuild, so a data event also takes the player back to the start of the list.
  if (ProductListScroller) {
    ProductListScroller->Refresh();
    ProductListScroller->ResetScrollPosition();
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// Works from the entries the list holds now, so it covers the selected resource and not the whole
// inventory. It gathers item counts and their total value, shows the total in a popup, and sends
// them as one request when the player confirms.
void RsPage::UseAllSafetyResources() {
  if (!ProductListScroller) return;
  const int32_t level = ResourceStoreCommandCenterLevel();
  Zov::X::IntDict<int32_t> items;
  int64_t sum = 0;
  for (const auto& data : ProductListScroller->ItemDatas) {
    auto entry = std::dynamic_pointer_cast<UiResourceStoreListItemData>(data);
    // Leaves out the entries that are for buying, which have no count.
    if (!entry || entry->Count <= 0) continue;
    const auto* row = Zov::Table::Manager::item_base.GetItem(entry->Item.Id);
    // Items above the command centre's level are left out of both the request and the total. For
    // the rest, value times count is added up: 3 items worth 10,000 and 2 worth 50,000 show as
    // 130,000.
    if (!row || !row->IsAvailableLevel(level)) continue;
    items[entry->Item.Id] = entry->Count;
    // An item without a use row adds nothing to the total.
    const auto* use = Zov::Table::Manager::item_use.GetItem(entry->Item.Id);
    // Held at the end of the range: a few piles of the largest counts pass it.
    if (use) sum = Zov::Number::Add(sum, Zov::Number::Multiply(use->VALUE, entry->Count));
  }
  auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupIconCount>(false, true);
  if (!popup) return;
  // Taken from the header, where RefreshHeader has put the icon of the selected resource.
  const std::string icon = spriteIcon ? spriteIcon->spriteName : std::string();
  popup->SetContent(ToLocalize(101671), ToLocalize(103244), icon, X::ToNumberWithComma(sum), ToLocalize(101668),
                    [items] {
                      // No owned item the command centre's level allows: the
                      // popup shows the total of none, and there is nothing to use.
                      if (items.empty()) return;
                      // Sends the map copied when the popup opened, so the request matches the
                      // total the player saw even if the list has been rebuilt since.
                      Zov::Net::Web::Manager::Send(std::make_shared<RsW::InventoryResourceUseMany>(items),
                                                   Zov::Scene::Ui::LockType::Delayed);
                    });
}

void RsPage::RequestSupport() {
  // Fixed before the question is shown, so a tab change while the message box is open cannot alter
  // which resource is asked for.
  const EResourceType type = _selectedResourceType;
  Zov::UI_::OpenMessageBoxYesNo(ToLocalize(101671), ToLocalize(103185), [type, owner = Engine::Ref<Engine::Component>(this)](Zov::Scene::Ui::Result result) {
    if (result != Zov::Scene::Ui::Result::Yes) return;
    // Tied to this page, unlike the purchase in OpenBuy: the handler only opens the chat and has
    // no lock of its own to release.
    Zov::Scene::Ui::SendFor(owner,
        std::make_shared<RsW::GuildRequestResourceSupport>(type),
        [](RsW::GuildRequestResourceSupport& call) {
          if (!call.IsSuccess()) return;
          // The chat page on its guild tab, through the chat's own node.
          // The request is counted by the call itself (whatever is open);
          // the chat is this page's answer.
          ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo,
                        std::string("Zov.Shortcut.Node.OpenUiChatting"), std::string("Guild"));
        },
        nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
  }, std::string(), std::string(), false, true, 0, 0);
}

// Hands over the widget fields registered with the template and also _keypad, which is not a
// template field but is looked up in OnOpen. A Ref member added to the page has to be added here
// too.
void RsPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(spriteIcon), v(spriteResourceIcon), v(buttonRequestSupport), v(buttonUseAllSaftyResource);
  for (auto* r : {&labelRequestSupport, &labelSafeResource, &labelSafeResourceValue, &labelProtectedResource,
                  &labelProtectedResourceValue, &labelUnsafeResource, &labelUnsafeResourceValue,
                  &labelUseAllSafetyResourceDesc, &labelUseAllSaftyResource}) {
    v(*r);
  }
  v(togglegroup), v(toggleMineral), v(toggleMetal), v(toggleGas), v(toggleSilver);
  // These four are lists of labels, so each element is visited on its own.
  for (auto* list : {&labelMineral, &labelMetal, &labelGas, &labelSilver}) {
    for (auto& l : *list) v(l);
  }
  v(ProductListScroller);
  v(_keypad);
}

}  // namespace Zov::Scene::Ui::Content::Store::Resource
