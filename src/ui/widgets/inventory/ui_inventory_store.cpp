/*
 * Runs the store page of the inventory: tabs of product kinds over a scrolling list whose rows
 * sell one product apiece. A tab change picks the category, OnBuildScrollViewData supplies one
 * entry per product, and OnUpdateScrollViewInstance hands a row the product at its index. Cash
 * changes refresh the rows, and store changes go through OnUpdateData. A tap on a row's button
 * opens the buying popup, which sends the purchase through SendBuy, or another popup when the cash
 * falls short.
 */
#include "ui/widgets/inventory/ui_inventory_store.h"

#include "core/ui/ui_frame_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/store.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/desc_elements.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_popups/ui_popup_buy_item.h"

namespace Zov::Scene::Ui::Content::Inventory {

namespace {

using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using Kind = StoreCategory::Kind;
namespace Protocol = Net::Web::Protocol;

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiInventoryStoreItem>()
      .Field("Widget", &UiInventoryStoreItem::Widget)
      .Field("WidgetIcon", &UiInventoryStoreItem::WidgetIcon)
      .Field("LabelName", &UiInventoryStoreItem::LabelName)
      .Field("Button", &UiInventoryStoreItem::Button);
  Engine::TemplateTypes::Register<UiInventoryStore>()
      .Inherits<UiPageForZov>()
      .Field("Tab", &UiInventoryStore::Tab)
      .Field("Sample", &UiInventoryStore::Sample)
      .Field("ScrollView", &UiInventoryStore::ScrollView);
  return true;
}();

constexpr int kTextBuy = 101813;
constexpr int kTextBuyDetail = 100798;
// The tabs' names, in toggle order: Resource, War, Buff, Etc.
const std::vector<int32_t> kTabNames{100905, 100760, 102136, 101039};
// A tab's kind is its toggle index plus this base, so the kinds behind the tabs must follow
// Resource without gaps and in the order of kTabNames.
constexpr int kFirstTabKind = static_cast<int>(Kind::Resource);

int32_t ItemOf(const StoreProduct& product) {
  const auto* row = product.TableItem();
  return row ? row->ITEM : product.key();
}

}  // namespace

// ---- a product row ---------------------------------------------------------------

UiInventoryStoreItem::UiInventoryStoreItem(const UiInventoryStoreItem& other)
    : IScrollViewItem(other), Widget(other.Widget), WidgetIcon(other.WidgetIcon), LabelName(other.LabelName),
      Button(other.Button) {}

UiInventoryStoreItem::~UiInventoryStoreItem() = default;

Engine::Ref<UiIconItem> UiInventoryStoreItem::Icon() const {
  return _pooledIcon ? _pooledIcon->Target() : Engine::Ref<UiIconItem>();
}

// Takes an icon from the pool for as long as the row lives; OnDestroy gives it back. The icon is
// attached before the depths are adjusted, so it is already in the hierarchy by then.
void UiInventoryStoreItem::Awake() {
  _pooledIcon = UiIconItem::Get();
  if (auto icon = Icon()) {
    Utility::Extensions::SetParentFit(icon, WidgetIcon ? WidgetIcon->transform() : transform());
    icon->sceneObject()->SetActive(true);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  Engine::Ref<UiInventoryStoreItem> self(this);
  if (Button) {
    Button->SetEvent([self] {
      if (self) self->OnClickButton();
    });
    Button->SetName(kTextBuy);
    // The label's colour is saved before a refresh can change it; Refresh returns to it when the
    // price is affordable again.
    if (Button->LabelDesc()) _buttonDescDefaultColor = Button->LabelDesc()->color;
  }
}

void UiInventoryStoreItem::OnDestroy() {
  if (!_pooledIcon) return;
  // The member is cleared before the icon goes back, so Icon() already returns nothing while the
  // pool takes it.
  auto handle = std::move(_pooledIcon);
  _pooledIcon = nullptr;
  handle->RestoreToPool();
}

// A null product leaves the row as it was. Returns the row itself so that calls can be chained.
Engine::Ref<UiInventoryStoreItem> UiInventoryStoreItem::Set(std::shared_ptr<StoreProduct> product) {
  if (product) {
    _product = std::move(product);
    Refresh();
  }
  return Engine::Ref<UiInventoryStoreItem>(this);
}

void UiInventoryStoreItem::Refresh() {
  if (!_product) return;
  const int32_t itemId = ItemOf(*_product);
  if (auto icon = Icon()) {
    icon->SetHideDetail(itemId);
    ExtensionUIItem::AttachTooltip(icon);
  }
  const auto* row = Table::Manager::item_base.GetItem(itemId);
  if (LabelName) LabelName->Text(row ? row->NAME() : "");
  if (Button) {
    Button->SetDesc(Extension::ToNumberWithComma(_product->Price));
    auto cash = Data::Manager::Common::Cash();
    const bool affordable = cash && cash->IsEnough(_product->Price);
    auto colors = ::XUIColorList::Instance();
    // The warning colour needs both a price out of reach and a colour list; without the list the
    // default colour stays. Missing cash data counts as not affordable.
    Button->SetDescColor(affordable || !colors ? _buttonDescDefaultColor : colors->GetColor(0));
  }
}

void UiInventoryStoreItem::OnClickButton() {
  if (!_product) return;
  auto cash = Data::Manager::Common::Cash();
  // The cash is read anew, as it may have changed since Refresh coloured the price. Price is
  // compared once here, before a count is chosen.
  if (!cash || !cash->IsEnough(_product->Price)) {
    UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  auto popup = UI_::OpenPopUp<Popup::UiPopupBuyItem>();
  if (!popup) return;
  // The purchase is of the product tapped: a new product list while the popup
  // is open hands this row another product, which the popup does not show.
  const StoreProduct tapped = *_product;
  // The handler captures the copy and not the row, and calls the overload that takes a product, so
  // it does not depend on this row still existing.
  popup->SetContents(
      ItemOf(tapped), tapped.Price, [tapped](int32_t count) { return SendBuy(tapped, count); },
      Zov::Extension::ToLocalize(kTextBuyDetail));
}

std::shared_ptr<Net::Web::IProtocol> UiInventoryStoreItem::SendBuy(int32_t count) {
  if (!_product) return nullptr;
  return SendBuy(*_product, count);
}

std::shared_ptr<Net::Web::IProtocol> UiInventoryStoreItem::SendBuy(const StoreProduct& product, int32_t count) {
  auto call = std::make_shared<Protocol::StoreProductBuy>(static_cast<int32_t>(Data::Source::Packet::EStoreType::Common),
                                                          product.MetaKey, ItemOf(product), count,
                                                          static_cast<int64_t>(product.Price));
  return Net::Web::Manager::Send(call, Scene::Ui::LockType::Delayed);
}

void UiInventoryStoreItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(Widget);
  v(WidgetIcon);
  v(LabelName);
  v(Button);
}

// ---- the sub page -------------------------------------------------------------------

UiInventoryStore::UiInventoryStore(const UiInventoryStore& other)
    : UiPageForZov(other), Tab(other.Tab), Sample(other.Sample), ScrollView(other.ScrollView) {}

UiInventoryStore::~UiInventoryStore() = default;

void UiInventoryStore::InitializePage() {
  UiPageForZov::InitializePage();
  if (Sample) Sample->sceneObject()->SetActive(false);
  Engine::Ref<UiInventoryStore> self(this);
  if (Tab && Tab->ToggleGroup) {
    // The group is refreshed before the listener is added, so changes made by that refresh do not
    // reach OnTabChanged.
    Tab->ToggleGroup->Refresh();
    Tab->ToggleGroup->OnToggleChangeToTrue.AddListener([self](int index) {
      if (self) self->OnTabChanged(index);
    });
  }
  Engine::Ref<UiFrame> frame(this);
  // Whether a price shows as affordable depends on the cash, so a new balance refreshes the rows;
  // the products stay the same and no rebuild is asked for.
  EventHandlerExtensions::BindEvent<Data::Target::CashData>(
      frame,
      [self](const std::shared_ptr<Data::Target::CashData>&) {
        if (self && self->ScrollView) self->ScrollView->Refresh(Location::None);
      },
      EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Data::Target::StoreInventory>(
      frame,
      [self](const std::shared_ptr<Data::Target::StoreInventory>& inventory) {
        if (self) self->OnUpdateData(inventory);
      },
      EventBind::WakeUpAndSleep);
  // Waking returns the page to the Resource tab, not to the one last open.
  OnWakeUpEvent.AddListener([self] {
    if (self) self->OpenSubPage(Kind::Resource);
  });
  if (Tab) Tab->SetToggleNames(kTabNames);
  if (ScrollView) ScrollView->Initialize(this);
}

// Recommend has no tab here, so it is ignored. Resource maps to index 0 and the kind after it to
// 1.
void UiInventoryStore::OpenSubPage(Kind kind) {
  if (kind == Kind::Recommend || !Tab || !Tab->ToggleGroup) return;
  const int index = static_cast<int>(kind) - kFirstTabKind;
  Tab->ToggleGroup->Select(index, true);
  Tab->ToggleGroup->ExecuteOnToggleChange(index, true);
}

void UiInventoryStore::OnTabChanged(int index) {
  // Cleared first, so a tab whose category is absent shows an empty list and not the previous
  // tab's products.
  _category = nullptr;
  if (auto inventory = Data::Manager::Store::Inventory()) {
    const auto& categories = inventory->Categories();
    if (auto it = categories.find(static_cast<Kind>(index + kFirstTabKind)); it != categories.end()) _category = it->second;
  }
  if (ScrollView) ScrollView->BuildAndRefresh(Location::Front);
}

void UiInventoryStore::OnUpdateData(const std::shared_ptr<Data::Target::StoreInventory>& inventory) {
  if (!inventory || !ScrollView) return;
  // A changed product list needs new entries and starts again from the front; for other states the
  // entries stand and their contents are refreshed.
  if (inventory->LastUpdateState == Data::Target::StoreInventory::State::UpdateList) {
    ScrollView->BuildAndRefresh(Location::None);
    ScrollView->To(Location::Front);
  } else {
    ScrollView->RefreshContents();
  }
}

// Pushes the same Sample once per product, so entry i stands for Products[i]; the rows' contents
// are set later, in OnUpdateScrollViewInstance.
void UiInventoryStore::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!_category || !Sample) return;
  for (size_t i = 0; i < _category->Products.size(); ++i) buildMeta.push_back(Sample);
}

void UiInventoryStore::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<UiInventoryStoreItem>();
  // The index belongs to the last build, and the category may have changed since, so it is checked
  // against the current list.
  if (!row || !_category || index < 0 || index >= static_cast<int>(_category->Products.size())) return;
  row->Set(_category->Products[static_cast<size_t>(index)]);
}

void UiInventoryStore::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(Tab);
  v(Sample);
  v(ScrollView);
}

}  // namespace Zov::Scene::Ui::Content::Inventory
