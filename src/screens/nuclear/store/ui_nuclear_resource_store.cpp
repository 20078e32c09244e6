/*
 * Draws the total of one selected resource and a row for each owned item stack that gives it, and
 * sends the use-all request once the player confirms. Open creates the page and then stores the
 * type; drawing follows on wake-up and on change events, which read the shared inventory and
 * resource data afresh. RefreshAmounts handles the header and RefreshList the rows, which move
 * between a visible list and a pool so that a redraw can reuse them. The row count, the notice and
 * the grey look of the use-all button all follow from the same item list.
 */
#include "screens/nuclear/store/ui_nuclear_resource_store.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/number/number.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "core/x/x_util.h"
#include "data/records/resource_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "screens/nuclear/popup/ui_popup_nuclear_resource_store.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/widgets/item_popups/ui_popup_use_item.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

namespace {

namespace ResourceStoreX = Zov::Scene::Ui::Extension;
namespace ResourceStoreT = Zov::Data::Target;
using Zov::Data::EResourceType;
using Zov::Extension::ToLocalize;
using ResourceStoreSlot = UiNuclearStoreItemSlot;
using ResourceStorePage = ResourceStore::UiNuclearResourceStore;
using ResourceStoreItemCode = Zov::Table::item_baseTableItem::CodeType;

const bool kNuclearResourceStoreTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<ResourceStoreSlot>(ResourceStoreSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItem", &ResourceStoreSlot::uiframeItem)
      .Field("itemSlot", &ResourceStoreSlot::itemSlot)
      .Field("labelItemName", &ResourceStoreSlot::labelItemName)
      .Field("buttonUse", &ResourceStoreSlot::buttonUse)
      .Field("labelUseButton", &ResourceStoreSlot::labelUseButton);
  TemplateTypes::Register<ResourceStorePage>(ResourceStorePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetNotice", &ResourceStorePage::widgetNotice)
      .Field("labelNotice", &ResourceStorePage::labelNotice)
      .Field("buttonMove", &ResourceStorePage::buttonMove)
      .Field("labelMoveButton", &ResourceStorePage::labelMoveButton)
      .Field("spriteResourceIcon", &ResourceStorePage::spriteResourceIcon)
      .Field("labelResourceName", &ResourceStorePage::labelResourceName)
      .Field("labelResourceNormal", &ResourceStorePage::labelResourceNormal)
      .Field("widgetGold", &ResourceStorePage::widgetGold)
      .Field("labelGold", &ResourceStorePage::labelGold)
      .Field("widgetSilver", &ResourceStorePage::widgetSilver)
      .Field("labelSilver", &ResourceStorePage::labelSilver)
      .Field("widgetBronze", &ResourceStorePage::widgetBronze)
      .Field("labelBronze", &ResourceStorePage::labelBronze)
      .Field("widgetMiddle", &ResourceStorePage::widgetMiddle)
      .Field("uiframeItem", &ResourceStorePage::uiframeItem)
      .Field("uiscrollviewItems", &ResourceStorePage::uiscrollviewItems)
      .Field("tableItems", &ResourceStorePage::tableItems)
      .Field("labelDescription", &ResourceStorePage::labelDescription)
      .Field("buttonUseAll", &ResourceStorePage::buttonUseAll)
      .Field("labelUseAllButton", &ResourceStorePage::labelUseAllButton);
  return true;
}();

template <class C>
void ResourceStoreShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// The use-all button's grey is a look only: the scaler the button would add
// by itself switches its collider off while grey, so it gets one that keeps it.
void ResourceStoreGreyLook(const Engine::Ref<DevKit_::Button_::ElementButton>& button, bool grey) {
  DevKit_::Button_::SetGreyLookOnly(button, grey);
}

// Every type but victory_token falls to the moonstone code, none included, so a caller that must
// tell an unset type apart has to test the type itself, as OnMove does.
ResourceStoreItemCode ResourceStoreCode(EResourceType type) {
  return type == EResourceType::victory_token ? ResourceStoreItemCode::ResourceVictoryToken
                                              : ResourceStoreItemCode::ResourceMoonstone;
}

// The owned items that give the resource, highest key first.
std::vector<std::shared_ptr<ResourceStoreT::Item>> ResourceStoreItems(EResourceType type) {
  auto inventory = Zov::Data::Manager::Common::Inventory();
  std::vector<std::shared_ptr<ResourceStoreT::Item>> items;
  if (inventory) items = inventory->GetItems(ResourceStoreCode(type));
  // Only this local vector is reordered. The sort is stable, so piles with the same key keep the
  // order in which the inventory gave them, and rows do not swap places between redraws of
  // unchanged data.
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->Id > b->Id; });
  return items;
}

// What the items would give together: counts times amounts, in 64 bits and
// held at the end of the range (a few piles of the largest counts pass it).
int64_t ResourceStoreYield(const std::vector<std::shared_ptr<ResourceStoreT::Item>>& items) {
  int64_t total = 0;
  for (const auto& item : items) {
    const auto* use = Zov::Table::Manager::item_use.GetItem(item->Id);
    // Three items worth 100 and two worth 1000 give 300 + 2000 = 2300. An item with no item_use
    // row counts as 0 instead of stopping the sum.
    total = Zov::Number::Add(total, Zov::Number::Multiply(item->Count, use ? use->VALUE : 0));
  }
  return total;
}

}  // namespace

// ---- item row ----

ResourceStoreSlot::UiNuclearStoreItemSlot(const UiNuclearStoreItemSlot& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      uiframeItem(other.uiframeItem),
      itemSlot(other.itemSlot),
      labelItemName(other.labelItemName),
      buttonUse(other.buttonUse),
      labelUseButton(other.labelUseButton) {}
// The cast has no effect at run time; it only counts as a use of the registration constant.
ResourceStoreSlot::~UiNuclearStoreItemSlot() { (void)kNuclearResourceStoreTypes; }

void ResourceStoreSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItem), v(itemSlot), v(labelItemName), v(buttonUse), v(labelUseButton);
}

void ResourceStoreSlot::Awake() {
  UiFrame::Awake();
  ResourceStoreX::SetLocalized(labelUseButton, 101668);
  Engine::Ref<ResourceStoreSlot> self(this);
  // Bound once per row, yet it reads _item at the moment of the click. A row taken from the pool
  // and given another item through Set therefore opens the popup for the item it now shows, with
  // no need to bind again.
  ResourceStoreX::SetClickEvent(buttonUse, [self] {
    if (self && self->_item) Zov::UI_::OpenItemUsePopUp(*self->_item);
  });
}

ResourceStoreSlot& ResourceStoreSlot::Set(const std::shared_ptr<ResourceStoreT::Item>& item) {
  _item = item;
  if (!item) return *this;
  const auto* row = Zov::Table::Manager::item_base.GetItem(item->Id);
  // A key without an item_base row clears the name, so a reused row does not keep the name of its
  // former item.
  ResourceStoreX::SetText(labelItemName, row ? row->NAME() : std::string());
  if (itemSlot) itemSlot->SetCount(item->Id, item->Count);
  return *this;
}

namespace ResourceStore {

UiResourceStoreListItemData::UiResourceStoreListItemData(const Zov::Table::item_baseTableItem& row,
                                                         const Zov::Data::Target::Item& owned) {
  Name = row.NAME();
  // The description comes from a fresh lookup by key rather than from the row passed in, and is
  // empty when the table has no such key.
  const auto* described = Zov::Table::Manager::item_base.GetItem(row.KEY);
  Description = described ? described->DESC() : std::string();
  Item.Id = row.KEY;
  Item.Count = owned.Count;
  Item.IsNew = false;
  Count = owned.Count;
  // The callback owns its own copy of the item and does not capture this entry, so it can outlive
  // the entry. The popup gets the count as it was at construction; later inventory changes do not
  // reach it.
  auto item = std::make_shared<Zov::Data::Target::Item>(Item);
  OnUse = [item] {
    if (auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupUseItem>()) popup->SetContents(item);
  };
}

// The selected type and both row containers are not copied: a copy starts with none selected and
// no rows, and so never shares row objects with its source.
UiNuclearResourceStore::UiNuclearResourceStore(const UiNuclearResourceStore& other)
    : UiPageForZov(other),
      widgetNotice(other.widgetNotice),
      labelNotice(other.labelNotice),
      buttonMove(other.buttonMove),
      labelMoveButton(other.labelMoveButton),
      spriteResourceIcon(other.spriteResourceIcon),
      labelResourceName(other.labelResourceName),
      labelResourceNormal(other.labelResourceNormal),
      widgetGold(other.widgetGold),
      widgetSilver(other.widgetSilver),
      widgetBronze(other.widgetBronze),
      labelGold(other.labelGold),
      labelSilver(other.labelSilver),
      labelBronze(other.labelBronze),
      widgetMiddle(other.widgetMiddle),
      uiframeItem(other.uiframeItem),
      uiscrollviewItems(other.uiscrollviewItems),
      tableItems(other.tableItems),
      labelDescription(other.labelDescription),
      buttonUseAll(other.buttonUseAll),
      labelUseAllButton(other.labelUseAllButton) {}
UiNuclearResourceStore::~UiNuclearResourceStore() = default;

void UiNuclearResourceStore::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetNotice), v(labelNotice), v(buttonMove), v(labelMoveButton), v(spriteResourceIcon), v(labelResourceName),
      v(labelResourceNormal), v(widgetGold), v(widgetSilver), v(widgetBronze), v(labelGold), v(labelSilver),
      v(labelBronze), v(widgetMiddle), v(uiframeItem), v(uiscrollviewItems), v(tableItems), v(labelDescription),
      v(buttonUseAll), v(labelUseAllButton);
  for (auto& row : _visibleItems) v(row);
}

Engine::Ref<UiNuclearResourceStore> UiNuclearResourceStore::Open(EResourceType type) {
  // The type is set only after OpenContent returns, so any drawing done inside that call still
  // works with the earlier type. The null test covers a page that could not be opened; the caller
  // then gets the null reference back.
  auto page = Zov::UI_::OpenContent<UiNuclearResourceStore>(ToLocalize(kTextTitle));
  if (page) page->SetContent(type);
  return page;
}

void UiNuclearResourceStore::InitializePage() {
  UiPageForZov::InitializePage();
  ResourceStoreX::SetLocalized(labelDescription, 100162);
  ResourceStoreX::SetLocalized(labelUseAllButton, 102812);
  ResourceStoreX::SetLocalized(labelMoveButton, 101854);
  ResourceStoreShow(widgetNotice, false);
  // This row is the model that RefreshList clones. It stays inactive so that it does not appear as
  // an item of its own.
  if (uiframeItem) uiframeItem->sceneObject()->SetActive(false);
  Engine::Ref<UiNuclearResourceStore> self(this);
  // The handlers hold a reference to the page and test it before use, so a click that arrives when
  // the page is gone does nothing.
  ResourceStoreX::SetClickEvent(buttonUseAll, [self] {
    if (self) self->OnUseAll();
  });
  ResourceStoreX::SetClickEvent(buttonMove, [self] {
    if (self) self->OnMove();
  });
  // From wake-up to sleep: any change of the items or the resources redraws.
  const Engine::Ref<Vantel::Framework::UI::UiFrame> frame(this);
  EventHandlerExtensions::BindEvent<ResourceStoreT::Inventory>(
      frame,
      [self](const auto&) {
        if (!self) return;
        self->RefreshAmounts();
        self->RefreshList();
      },
      EventBind::WakeUpAndSleep);
  // A change of resources alters the totals but not the owned items, so the rows are left alone
  // here, while the inventory handler above redraws both.
  EventHandlerExtensions::BindEvent<ResourceStoreT::Resources>(
      frame,
      [self](const auto&) {
        if (self) self->RefreshAmounts();
      },
      EventBind::WakeUpAndSleep);
}

void UiNuclearResourceStore::OnOpen() {
  UiPageForZov::OnOpen();
  OpenUiFrame<Zov::Scene::Ui::Content::UiTopResource>(false);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  // Its answer always reports the inventory changed, which draws the type set by then.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::InventoryGetInventory>(),
                               Zov::Net::Web::Manager::LockType::Delayed);
}

void UiNuclearResourceStore::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // The change events are bound only between wake-up and sleep, so changes made while the page
  // slept were not seen. Drawing here in full brings it up to date.
  RefreshAmounts();
  RefreshList();
}

void UiNuclearResourceStore::OnClose() {
  // Clears the choice so that the next opening does not start from the resource shown last;
  // SetContent has to supply the type again.
  _selectedResourceType = EResourceType::none;
  UiPageForZov::OnClose();
}

UiNuclearResourceStore& UiNuclearResourceStore::SetContent(EResourceType type) {
  _selectedResourceType = type;
  // Only the wording is set here. Whether the notice is visible is decided in RefreshList, once
  // the rows are known.
  ResourceStoreX::SetText(labelNotice,
                          Zov::Text::Format(ToLocalize(kTextNotice), Zov::Data::EnumExtension::ToText(type)));
  return *this;
}

void UiNuclearResourceStore::RefreshAmounts() {
  auto resources = Zov::Data::Manager::Common::Resources();
  const int64_t total = resources ? resources->GetTotal(_selectedResourceType) : 0;
  ResourceStoreX::SetIconResource(spriteResourceIcon, _selectedResourceType);
  ResourceStoreX::SetText(labelResourceName, Zov::Data::EnumExtension::ToText(_selectedResourceType));
  int64_t gold = 0, silver = 0, bronze = 0;
  // The split is made for every type, but only moon_stone shows it. A total of 1234567 becomes 123
  // gold, 45 silver and 67 bronze; any other type shows 1,234,567 in the plain label.
  XUtil::CalculateCoins(total, gold, silver, bronze);
  const bool coins = _selectedResourceType == EResourceType::moon_stone;
  ResourceStoreShow(labelResourceNormal, !coins);
  ResourceStoreShow(widgetBronze, coins);
  // Silver stays visible at 0 when there is gold, so 20005 reads 2, 0, 5; bronze alone remains for
  // totals below 100.
  ResourceStoreShow(widgetSilver, coins && (gold > 0 || silver > 0));
  ResourceStoreShow(widgetGold, coins && gold > 0);
  ResourceStoreX::SetText(labelResourceNormal, ResourceStoreX::ToNumberWithComma(total));
  ResourceStoreX::SetText(labelGold, ResourceStoreX::ToNumberWithComma(gold));
  ResourceStoreX::SetText(labelSilver, ResourceStoreX::ToNumberWithComma(silver));
  ResourceStoreX::SetText(labelBronze, ResourceStoreX::ToNumberWithComma(bronze));
}

void UiNuclearResourceStore::RefreshList() {
  // All shown rows go back to the pool before any is handed out, so the second half can build the
  // list from scratch in sorted order without matching old rows to new items.
  while (!_visibleItems.empty()) {
    // Taken as a copy, because the erase on the next line destroys the reference held in the
    // vector.
    auto row = _visibleItems.front();
    _visibleItems.erase(_visibleItems.begin());
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    // Moves the parked row out of the table, so that it is no longer among the table's children
    // when Reposition runs below.
    if (widgetMiddle) row->transform()->SetParent(widgetMiddle->transform(), false);
    _poolItems.push(row);
  }
  const auto items = ResourceStoreItems(_selectedResourceType);
  const auto parent = tableItems ? tableItems->transform() : transform();
  for (const auto& item : items) {
    Engine::Ref<UiNuclearStoreItemSlot> row;
    // Skips pooled references that have become null and stops at the first live one. With 5 items
    // and 3 live pooled rows, 3 are reused and 2 are cloned from the model.
    while (!row && !_poolItems.empty()) {
      row = _poolItems.top();
      _poolItems.pop();
    }
    if (!row && uiframeItem) row = Engine::Instantiate(uiframeItem, parent);
    // With neither a pooled row nor a model to clone, the item is passed over and the rest of the
    // list goes on.
    if (!row) continue;
    _visibleItems.push_back(row);
    row->transform()->SetParent(parent, false);
    // A reused row may carry position, rotation and scale from its earlier place, so all three are
    // reset once it is under its new parent.
    row->transform()->localPosition(Engine::Vector3());
    row->transform()->localRotation(Engine::Quaternion::identity());
    row->transform()->localScale(Engine::Vector3(1, 1, 1));
    DevKit_::UI_::HandOutOwnClone(row);
    row->Set(item);
  }
  // Runs after the loop, when every row has its parent, so that one layout pass covers the
  // complete list.
  if (tableItems) tableItems->Reposition();
  if (uiscrollviewItems)
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(uiscrollviewItems->transform());
  ResourceStoreShow(widgetNotice, _visibleItems.empty());
  // The yield comes from the list that filled the rows, so the look and the rows agree. Items that
  // together give 0 grey the button even though their rows are shown.
  ResourceStoreGreyLook(buttonUseAll, ResourceStoreYield(items) < 1);
}

void UiNuclearResourceStore::OnUseAll() {
  const auto type = _selectedResourceType;
  // Worked out again at the click instead of being kept from the last redraw, so the popup states
  // what the inventory holds now.
  const int64_t total = ResourceStoreYield(ResourceStoreItems(type));
  auto popup = Zov::UI_::OpenPopUp<PopUp::UiPopupNuclearResourceStore>();
  // The type is captured by value and the page not at all. Closing the page resets its selected
  // type to none, but a later Yes still sends the type the popup was opened with.
  if (!popup) return;
  // A yield of 0 still asks: the server decides.
  popup->SetContents(type, total, [type](Result result) {
    if (result != Result::Yes) return;
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::InventoryResourceUseAll>(type),
                                 Zov::Net::Web::Manager::LockType::Delayed);
  });
}

void UiNuclearResourceStore::OnMove() {
  int32_t code = 0;
  if (_selectedResourceType == EResourceType::victory_token)
    code = static_cast<int32_t>(ResourceStoreItemCode::ResourceVictoryToken);
  if (_selectedResourceType == EResourceType::moon_stone)
    code = static_cast<int32_t>(ResourceStoreItemCode::ResourceMoonstone);
  // Here 0 means that no item code was chosen: for any type other than the two tested above, no
  // popup opens.
  if (code == 0) return;
  const auto* row = Zov::Table::Manager::item_base.GetItemCodeFirst(code);
  if (auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>()) {
    // Passes the key of the first item_base row with this code, or 0 when the table has none; the
    // popup is opened in both cases.
    popup->SetContent(row ? row->KEY : 0);
  }
}

}  // namespace ResourceStore
}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
