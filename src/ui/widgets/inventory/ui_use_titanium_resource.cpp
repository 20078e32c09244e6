/*
 * Lists the inventory items that give titanium, shows the player's holdings and lets them use one
 * item or all of them. SetContent picks the resource, and Refresh reads the stores into _items and
 * the labels, then rebuilds the scroll view, which calls back into the page for its rows. While
 * the page is open, changes to the inventory or the resources lead to the same Refresh. Using all
 * items goes through a confirm popup that carries a snapshot of the counts. A separate popup at
 * the end sends the player to the black market or exchange screens.
 */
#include "ui/widgets/inventory/ui_use_titanium_resource.h"

#include "core/number/number.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/scene/component_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/inventory/ui_inventory_names.h"
#include "ui/widgets/item_info/ui_popup_icon_count.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace Zov::Scene::Ui::Content::Inventory {

namespace {

using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using Zov::Extension::ToLocalize;

// Registration happens during static initialisation, as the lambda is called right where the
// constant is defined. The strings repeat the member names exactly, odd spellings included.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiUseTitaniumResourceItem>()
      .Field("widgetIconTransform", &UiUseTitaniumResourceItem::widgetIconTransform)
      .Field("labelItemName", &UiUseTitaniumResourceItem::labelItemName)
      .Field("labelItemDesc", &UiUseTitaniumResourceItem::labelItemDesc)
      .Field("buttonUse", &UiUseTitaniumResourceItem::buttonUse)
      .Field("labelButtonUse", &UiUseTitaniumResourceItem::labelButtonUse);
  Engine::TemplateTypes::Register<UiUseTitaniumResource>()
      .Inherits<UiPageForZov>()
      .Field("labelCurrnetResouce", &UiUseTitaniumResource::labelCurrnetResouce)
      .Field("spriteResource", &UiUseTitaniumResource::spriteResource)
      .Field("labelCurrentHoldings", &UiUseTitaniumResource::labelCurrentHoldings)
      .Field("labelCurrentHoldingsValue", &UiUseTitaniumResource::labelCurrentHoldingsValue)
      .Field("scrollviewitem", &UiUseTitaniumResource::scrollviewitem)
      .Field("scrollview", &UiUseTitaniumResource::scrollview)
      .Field("widgetEmptyNotice", &UiUseTitaniumResource::widgetEmptyNotice)
      .Field("labelEmptyNoticeDesc", &UiUseTitaniumResource::labelEmptyNoticeDesc)
      .Field("buttonEmptyNotice", &UiUseTitaniumResource::buttonEmptyNotice)
      .Field("labelButtonEmptyNotice", &UiUseTitaniumResource::labelButtonEmptyNotice)
      .Field("buttonUseall", &UiUseTitaniumResource::buttonUseall)
      .Field("labelButtonUseall", &UiUseTitaniumResource::labelButtonUseall);
  using Popup::UiPopupUseTitaniumMove;
  Engine::TemplateTypes::Register<UiPopupUseTitaniumMove>()
      .Inherits<Scene::Ui::PopupContent>()
      .Field("buttonClose", &UiPopupUseTitaniumMove::buttonClose)
      .Field("labelTitle", &UiPopupUseTitaniumMove::labelTitle)
      .Field("labelDesc", &UiPopupUseTitaniumMove::labelDesc)
      .Field("labelModuleExchange", &UiPopupUseTitaniumMove::labelModuleExchange)
      .Field("buttonMoveModuleExchange", &UiPopupUseTitaniumMove::buttonMoveModuleExchange)
      .Field("labelMoveModuleExchange", &UiPopupUseTitaniumMove::labelMoveModuleExchange)
      .Field("labelModuleBlackmarket", &UiPopupUseTitaniumMove::labelModuleBlackmarket)
      .Field("buttonMoveModuleBlackmarket", &UiPopupUseTitaniumMove::buttonMoveModuleBlackmarket)
      .Field("labelMoveModuleBlackmarket", &UiPopupUseTitaniumMove::labelMoveModuleBlackmarket)
      .Field("buttonConfirm", &UiPopupUseTitaniumMove::buttonConfirm)
      .Field("labelConfirm", &UiPopupUseTitaniumMove::labelConfirm);
  return true;
}();

void SetText(const Engine::Ref<Widgets::Label>& label, int key) {
  if (label) label->text(ToLocalize(key));
}
using Vantel::Framework::Extension::SetShown;

// A screen another part of the UI builds, opened by its class name for a module type.
void OpenModuleScreen(const char* fullName, Data::EModuleType type) {
  // If no class is found under the name, nothing opens, and a caller that has already closed its
  // popup just leaves it closed.
  if (auto screen = UI_::FrameClassByName(fullName)) UI_::OpenModuleTypeContent(*screen, type);
}

}  // namespace

// ---- a row ------------------------------------------------------------------------------

UiUseTitaniumResourceItem::UiUseTitaniumResourceItem(const UiUseTitaniumResourceItem& other)
    : IScrollViewItem(other), widgetIconTransform(other.widgetIconTransform), labelItemName(other.labelItemName),
      labelItemDesc(other.labelItemDesc), buttonUse(other.buttonUse), labelButtonUse(other.labelButtonUse) {}

UiUseTitaniumResourceItem::~UiUseTitaniumResourceItem() = default;

Engine::Ref<UiIconItem> UiUseTitaniumResourceItem::IconItem() const {
  // Gives a null Ref before Awake and after OnDestroy, when the row holds no pooled icon, so
  // callers test the result before using it.
  return _pooledIconItem ? _pooledIconItem->Target() : Engine::Ref<UiIconItem>();
}

// The row borrows its icon once, here, and keeps it for its lifetime; SetContent only changes what
// the icon shows. Without a widgetIconTransform the icon is fitted to the row itself.
void UiUseTitaniumResourceItem::Awake() {
  _pooledIconItem = UiIconItem::Get();
  if (auto icon = IconItem()) {
    Utility::Extensions::SetParentFit(icon, widgetIconTransform ? widgetIconTransform->transform() : transform());
    icon->sceneObject()->SetActive(true);
  }
  SetText(labelButtonUse, 101668);
}

void UiUseTitaniumResourceItem::OnDestroy() {
  if (!_pooledIconItem) return;
  // The member is cleared before the handle goes back, so IconItem can no longer reach an icon the
  // pool may give to another row, and a repeated call returns at the check above.
  auto handle = std::move(_pooledIconItem);
  _pooledIconItem = nullptr;
  handle->RestoreToPool();
}

// Called whenever the scroll view assigns a list entry to this row, so one row may show several
// items in turn. A null item returns before anything is drawn.
void UiUseTitaniumResourceItem::SetContent(const std::shared_ptr<Data::Target::Item>& item) {
  _item = item;
  if (!item) return;
  if (auto icon = IconItem()) icon->Set(*item);
  // Without a table row the two labels keep their text, while the icon and the click are still set
  // for the new item.
  if (const auto* row = Table::Manager::item_base.GetItem(item->Id)) {
    if (labelItemName) labelItemName->text(row->NAME());
    if (labelItemDesc) labelItemDesc->text(row->DESC());
  }
  // Captures the shared pointer by value: the click opens the item the row was given, and the item
  // stays alive as long as the handler does. The null check above makes the dereference valid.
  Extension::SetClickEvent(buttonUse, [item] { UI_::OpenItemUsePopUp(*item); });
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

void UiUseTitaniumResourceItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(widgetIconTransform);
  v(labelItemName);
  v(labelItemDesc);
  v(buttonUse);
  v(labelButtonUse);
}

// ---- the page ---------------------------------------------------------------------------

struct UiUseTitaniumResource::Binding {
  // Kept because removal needs the very callback object that was registered.
  Data::Callback<Data::Target::Inventory> onInventory;
};

// The binding is not copied, so a copy starts without a subscription and its destructor can't
// remove the one its source holds. The listed items are not copied either; Refresh fetches them.
UiUseTitaniumResource::UiUseTitaniumResource(const UiUseTitaniumResource& other)
    : UiPageForZov(other), labelCurrnetResouce(other.labelCurrnetResouce), spriteResource(other.spriteResource),
      labelCurrentHoldings(other.labelCurrentHoldings), labelCurrentHoldingsValue(other.labelCurrentHoldingsValue),
      scrollviewitem(other.scrollviewitem), scrollview(other.scrollview), widgetEmptyNotice(other.widgetEmptyNotice),
      labelEmptyNoticeDesc(other.labelEmptyNoticeDesc), buttonEmptyNotice(other.buttonEmptyNotice),
      labelButtonEmptyNotice(other.labelButtonEmptyNotice), buttonUseall(other.buttonUseall),
      labelButtonUseall(other.labelButtonUseall) {}

// Covers a page destroyed without its close event having run; after a normal close this does
// nothing.
UiUseTitaniumResource::~UiUseTitaniumResource() { Unsubscribe(); }

// Pairs a resource type with the item code whose items give it. For titanium this is the same pair
// that SetContent stores. A type outside the five cases gives None.
UiUseTitaniumResource::CodeType UiUseTitaniumResource::GetResoucetypeToCode(Data::EResourceType type) {
  switch (type) {
    case Data::EResourceType::mineral: return CodeType::ResourceMineral;
    case Data::EResourceType::metal: return CodeType::ResourceMetal;
    case Data::EResourceType::gas: return CodeType::ResourceGas;
    case Data::EResourceType::silver: return CodeType::ResourceSilver;
    case Data::EResourceType::titanium: return CodeType::ResourceTitanium;
    default: return CodeType::None;
  }
}

void UiUseTitaniumResource::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<UiUseTitaniumResource> self(this);
  // The row template is part of the page itself, so it is hidden to keep it from showing as an
  // extra, unfilled row.
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  // The inventory subscription is tied to opening and closing by hand through the binding, while
  // the resources below use BindEvent with OpenAndClose for the same span.
  OnOpenEvent.AddListener([self] {
    if (self) self->Subscribe();
  });
  OnCloseEvent.AddListener([self] {
    if (self) self->Unsubscribe();
  });
  EventHandlerExtensions::BindEvent<Data::Target::Resources>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::Resources>&) {
        // The new value is ignored, as Refresh reads the holdings from the store itself.
        if (self) self->Refresh();
      },
      EventBind::OpenAndClose);
  SetText(labelEmptyNoticeDesc, 102814);
  SetText(labelButtonEmptyNotice, 101782);
  SetText(labelButtonUseall, 102812);
  SetText(labelCurrentHoldings, 101754);
  // Makes the page the scroll view's controller: BuildAndRefresh in Refresh relies on this to
  // reach OnBuildScrollViewData and OnUpdateScrollViewInstance.
  if (scrollview) scrollview->Initialize(this);
  Extension::SetClickEvent(buttonEmptyNotice, [self] {
    if (!self) return;
    auto type = UI_::FrameClassByName(Names::kPopupShortcutAcquire);
    if (!type) return;
    // The popup is opened for one item key, so the first table item with the titanium code stands
    // for the whole group; 0 is passed if the table has none.
    const auto* first = Table::Manager::item_base.GetItemCodeFirst(Table::item_baseTableItem::CodeType::ResourceTitanium);
    if (auto popup = UI_::OpenPopUp(*type).As<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>()) popup->SetContent(first ? first->KEY : 0);
  });
  // Each step can fail, and then the click does nothing more: the class name may be unknown, or
  // the opened frame may not be the expected popup. Nothing is sent until the player confirms.
  Extension::SetClickEvent(buttonUseall, [self] {
    if (!self) return;
    auto type = UI_::FrameClassByName(Names::kPopupIconCount);
    if (!type) return;
    auto popup = UI_::OpenPopUp(*type, false, true).As<Zov::Scene::Ui::Content::Popup::UiPopupIconCount>();
    if (!popup) return;
    // The player confirms the total of the items listed now: the request
    // takes those, even if the inventory changes while the question is up.
    popup->SetContent(ToLocalize(101671), ToLocalize(103244), "icon_resource_titanium",
                      std::to_string(self->TotalOfItems()), ToLocalize(101668),
                      [items = self->ItemCounts()] { UseAll(items); });
  });
}

// Dropping an earlier binding first means that two opens without a close between them still leave
// a single callback, and so one Refresh per inventory change.
void UiUseTitaniumResource::Subscribe() {
  Unsubscribe();
  Engine::Ref<UiUseTitaniumResource> self(this);
  _binding = std::make_shared<Binding>();
  _binding->onInventory = Data::MakeCallback<Data::Target::Inventory>(
      [self](const std::shared_ptr<Data::Target::Inventory>& inventory) {
        if (self) self->OnInventoryCallback(inventory);
      });
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::Inventory>(_binding->onInventory);
}

// May be called at any time and any number of times, since the empty binding marks the
// unsubscribed state. Subscribe, the close event and the destructor all depend on that.
void UiUseTitaniumResource::Unsubscribe() {
  if (!_binding) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::Inventory>(_binding->onInventory);
  _binding.reset();
}

void UiUseTitaniumResource::OnInventoryCallback(const std::shared_ptr<Data::Target::Inventory>&) { Refresh(); }

// Both fields are set before Refresh because it reads them, and they must stay a matching pair:
// the code selects the items, the type selects the holdings, name and sprite. Later refreshes from
// events reuse the stored pair.
void UiUseTitaniumResource::SetContent() {
  _currentItemCode = CodeType::ResourceTitanium;
  _currentResourceType = Data::EResourceType::titanium;
  Refresh();
}

// The order matters at the end: _items has to be complete before BuildAndRefresh, because the
// callbacks take the row count and the contents from it.
void UiUseTitaniumResource::Refresh() {
  if (labelCurrnetResouce) labelCurrnetResouce->text(Data::EnumExtension::ToText(_currentResourceType));
  if (spriteResource) spriteResource->spriteName = "icon_resource_" + std::string(Data::ResourceTypeName(_currentResourceType));
  // Cleared first, so a missing inventory gives an empty list and thus the empty notice, not the
  // items of the last refresh.
  _items.clear();
  if (auto inventory = Data::Manager::Common::Inventory()) _items = inventory->GetItems(_currentItemCode);
  auto resources = Data::Manager::Common::Resources();
  // Missing resource data is shown as 0.
  Extension::SetCount(labelCurrentHoldingsValue, resources ? resources->GetTotal(_currentResourceType) : 0, 1);
  if (scrollview) scrollview->BuildAndRefresh(Location::Front);
}

// Adds count times VALUE over the listed items: 3 items of 1000 and 2 of 5000 give 3000 + 10000 =
// 13000. An item without an item_use row adds nothing, and an empty list gives 0. Entries are
// dereferenced unchecked, so _items must hold no null.
int64_t UiUseTitaniumResource::TotalOfItems() const {
  int64_t total = 0;
  for (const auto& item : _items) {
    const auto* use = Table::Manager::item_use.GetItem(item->Id);
    if (use) total = Zov::Number::Add(total, Zov::Number::Multiply(item->Count, use->VALUE));
  }
  return total;
}

// Builds the snapshot for the request, keyed by item id. It relies on an id appearing once in
// _items, because a key holds a single count.
Zov::X::OrderedMap<int32_t, int32_t> UiUseTitaniumResource::ItemCounts() const {
  Zov::X::OrderedMap<int32_t, int32_t> items;
  for (const auto& item : _items) items[item->Id] = item->Count;
  return items;
}

// Takes the map by value and touches no page state, so the confirm handler can call it without
// holding the page. The protocol takes over the map by move.
std::shared_ptr<Net::Web::IProtocol> UiUseTitaniumResource::UseAll(Zov::X::OrderedMap<int32_t, int32_t> items) {
  return Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::InventoryResourceUseMany>(std::move(items)),
                                 Scene::Ui::LockType::Delayed);
}

// Besides building rows, this switches between the two looks of the page: with items the list and
// the use-all button show, without them only the empty notice does. The switch comes before the
// template check, so it happens even if no rows can be built.
void UiUseTitaniumResource::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  const bool any = !_items.empty();
  SetShown(buttonUseall, any);
  if (scrollview) scrollview->sceneObject()->SetActive(any);
  SetShown(widgetEmptyNotice, !any);
  if (!scrollviewitem) return;
  // Every entry is the same template; which item a row shows is decided later by its index. Three
  // items give three identical entries, with indices 0 to 2.
  for (size_t i = 0; i < _items.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void UiUseTitaniumResource::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<UiUseTitaniumResourceItem>();
  // The index refers to _items as it is now. A row of another type or an index outside the list is
  // left untouched, and the sign is tested before the cast to size_t, where a negative index would
  // turn into a huge one.
  if (!row || index < 0 || index >= static_cast<int>(_items.size())) return;
  row->SetContent(_items[static_cast<size_t>(index)]);
}

void UiUseTitaniumResource::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelCurrnetResouce);
  v(spriteResource);
  v(labelCurrentHoldings);
  v(labelCurrentHoldingsValue);
  v(scrollviewitem);
  v(scrollview);
  v(widgetEmptyNotice);
  v(labelEmptyNoticeDesc);
  v(buttonEmptyNotice);
  v(labelButtonEmptyNotice);
  v(buttonUseall);
  v(labelButtonUseall);
}

// ---- the titanium source popup ----------------------------------------------------------

namespace Popup {

void UiPopupUseTitaniumMove::InitializePage() {
  PopupContent::InitializePage();
  SetText(labelConfirm, 101656);
  SetText(labelMoveModuleExchange, 101782);
  SetText(labelMoveModuleBlackmarket, 101782);
  SetText(labelModuleExchange, 102980);
  SetText(labelModuleBlackmarket, 103005);
  SetText(labelTitle, 101671);
  SetText(labelDesc, 102421);
  Engine::Ref<UiPopupUseTitaniumMove> self(this);
  // Confirming is no more than closing here; only the two move buttons lead anywhere.
  for (const auto& button : {buttonConfirm, buttonClose}) {
    Extension::SetClickEvent(button, [self] {
      if (self) self->Close();
    });
  }
  // Closes the popup before the screen opens. The screen opens even if self is already gone, as it
  // needs nothing from the popup.
  Extension::SetClickEvent(buttonMoveModuleBlackmarket, [self] {
    if (self) self->Close();
    OpenModuleScreen(Names::kScreenBlackMarket, Data::EModuleType::blackmarket);
  });
  // The exchange screen takes the player's exchange module once it is built.
  Extension::SetClickEvent(buttonMoveModuleExchange, [self] {
    if (self) self->Close();
    OpenModuleScreen(Names::kScreenModuleExchange, Data::EModuleType::exchange);
  });
}

void UiPopupUseTitaniumMove::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(labelDesc);
  v(labelModuleExchange);
  v(buttonMoveModuleExchange);
  v(labelMoveModuleExchange);
  v(labelModuleBlackmarket);
  v(buttonMoveModuleBlackmarket);
  v(labelMoveModuleBlackmarket);
  v(buttonConfirm);
  v(labelConfirm);
}

}  // namespace Popup

}  // namespace Zov::Scene::Ui::Content::Inventory
