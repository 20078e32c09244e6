#include "ui/content/commander/ui_frame_item_list.h"

#include <algorithm>

#include "core/ui/ui_frame_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/widgets/payment.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using Location = DevKit_::ScrollView_::ElementScrollView::Location;

const bool kItemListTypes = [] {
  Engine::TemplateTypes::Register<UiFrameItem>(UiFrameItem::FullName)
      .Field("spriteItemIcon", &UiFrameItem::spriteItemIcon)
      .Field("labelItemValue", &UiFrameItem::labelItemValue)
      .Field("labelItemCount", &UiFrameItem::labelItemCount)
      .Field("labelName", &UiFrameItem::labelName)
      .Field("labelDescription", &UiFrameItem::labelDescription)
      .Field("button", &UiFrameItem::button)
      .Field("spriteButton", &UiFrameItem::spriteButton)
      .Field("tableButton", &UiFrameItem::tableButton)
      .Field("widgetPriceIcon", &UiFrameItem::widgetPriceIcon)
      .Field("spritePriceItem", &UiFrameItem::spritePriceItem)
      .Field("tableButtonLabels", &UiFrameItem::tableButtonLabels)
      .Field("labelButton", &UiFrameItem::labelButton)
      .Field("labelPrice", &UiFrameItem::labelPrice)
      .Field("widgetPricePadding", &UiFrameItem::widgetPricePadding);
  Engine::TemplateTypes::Register<UiFrameItemList>(UiFrameItemList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollView", &UiFrameItemList::scrollView)
      .Field("uiframeItem", &UiFrameItemList::uiframeItem);
  return true;
}();

template <class W>
void ShowItemPart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

bool OwnsItem(int32_t itemId) {
  const auto inventory = Data::Manager::Common::Inventory();
  return inventory && inventory->HasItem(itemId);
}

}  // namespace

// ---- the entity ----

std::string UiFrameItemListEntity::Name() const { return _onName ? _onName(_itemId) : std::string(); }
std::string UiFrameItemListEntity::Description() const {
  return _onDescription ? _onDescription(_itemId) : std::string();
}
bool UiFrameItemListEntity::IsOwned() const { return _onIsOwned && _onIsOwned(_itemId); }
bool UiFrameItemListEntity::IsBuyAndUse() const { return _onIsBuyAndUse && _onIsBuyAndUse(_itemId); }
std::type_index UiFrameItemListEntity::PriceItem() const {
  const auto kind = _onPriceItem ? _onPriceItem(_itemId) : std::nullopt;
  return kind ? *kind : std::type_index(typeid(PaymentGold));
}
int32_t UiFrameItemListEntity::Price() const { return _onPrice ? _onPrice(_itemId) : 0; }
std::function<void()> UiFrameItemListEntity::OnClick() {
  return [this] {
    if (_onClick) _onClick(_itemId);
  };
}

// ---- a row ----

UiFrameItem::UiFrameItem(const UiFrameItem& other)
    : IScrollViewItem(other), spriteItemIcon(other.spriteItemIcon), labelItemValue(other.labelItemValue),
      labelItemCount(other.labelItemCount), labelName(other.labelName), labelDescription(other.labelDescription),
      button(other.button), spriteButton(other.spriteButton), tableButton(other.tableButton),
      widgetPriceIcon(other.widgetPriceIcon), spritePriceItem(other.spritePriceItem),
      tableButtonLabels(other.tableButtonLabels), labelButton(other.labelButton), labelPrice(other.labelPrice),
      widgetPricePadding(other.widgetPricePadding) {}

UiFrameItem::~UiFrameItem() = default;

void UiFrameItem::Awake() {
  IScrollViewItem::Awake();
  if (labelPrice && !_hasDefaultPriceColor) {
    _defaultPriceColor = labelPrice->color;
    _hasDefaultPriceColor = true;
  }
  Engine::Ref<UiFrameItem> self(this);
  Extension::SetClickEvent(button, [self] {
    if (!self || !self->_entity) return;
    // The entity outlives the tap: the row holds it.
    auto entity = self->_entity;
    (*entity)[self->_itemId].OnClick()();
  });
}

UiFrameItem& UiFrameItem::SetItem(int32_t itemId, std::shared_ptr<UiFrameItemListEntity> entity) {
  _itemId = itemId;
  if (spriteItemIcon) Extension::SetIconItem(spriteItemIcon, itemId);
  const auto* use = Table::Manager::item_use.GetItem(itemId);
  if (labelItemValue) labelItemValue->text(use ? use->TEXT : std::string());
  if (labelItemCount) {
    labelItemCount->text(OwnsItem(itemId) ? std::to_string(Data::Manager::Common::GetItemCountInInventory(itemId))
                                          : std::string());
  }
  _entity = std::move(entity);
  return *this;
}

void UiFrameItem::Refresh() {
  if (_entity) {
    auto& entity = (*_entity)[_itemId];
    if (labelName) labelName->text(entity.Name());
    if (labelDescription) labelDescription->text(entity.Description());
    const int32_t price = entity.Price();
    const auto kind = Payment::Get(entity.PriceItem());
    ExtensionUISprite::SetIconPaymentItem(spritePriceItem, kind.get(), price);
    if (labelPrice) {
      labelPrice->text(std::to_string(price));
      labelPrice->color = kind && !kind->IsAvailableForPurchase(price) ? Engine::Color(1, 0, 0) : _defaultPriceColor;
    }
    const bool owned = entity.IsOwned();
    ShowItemPart(widgetPriceIcon, !owned);
    ShowItemPart(widgetPricePadding, !owned);
    ShowItemPart(labelPrice, !owned);
    if (labelButton) labelButton->text(Zov::Extension::ToLocalize(owned ? kTextUse : kTextBuy));
    if (spriteButton) spriteButton->spriteName = owned ? kSpriteUse : kSpriteBuy;
  }
  if (tableButtonLabels) tableButtonLabels->Reposition();
  if (tableButton) tableButton->Reposition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

void UiFrameItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(spriteItemIcon), v(labelItemValue), v(labelItemCount), v(labelName), v(labelDescription), v(button),
      v(spriteButton), v(tableButton), v(widgetPriceIcon), v(spritePriceItem), v(tableButtonLabels), v(labelButton),
      v(labelPrice), v(widgetPricePadding);
}

// ---- the list ----

UiFrameItemList::UiFrameItemList(const UiFrameItemList& other)
    : UiFrame(other), IScrollViewController(other), scrollView(other.scrollView), uiframeItem(other.uiframeItem) {}

UiFrameItemList::~UiFrameItemList() = default;

void UiFrameItemList::Awake() {
  (void)kItemListTypes;
  UiFrame::Awake();
  if (uiframeItem) uiframeItem->sceneObject()->SetActive(false);
  if (scrollView && !_initialized) {
    scrollView->Initialize(this);
    _initialized = true;
  }
}

UiFrameItemList* UiFrameItemList::SetParent(const Engine::Ref<Engine::Component>& parent) {
  if (!parent) return this;
  transform()->SetParent(parent->transform(), false);
  if (auto own = sceneObject()->GetComponent<Widgets::Widget>()) own->SetAnchor(parent->sceneObject(), 0, 0, 0, 0);
  return this;
}

UiFrameItemList* UiFrameItemList::SetItemList(std::vector<int32_t> itemIds, std::shared_ptr<Entity> entity) {
  _items = std::move(itemIds);
  _itemEntity = std::move(entity);
  Refresh();
  return this;
}

UiFrameItemList* UiFrameItemList::SetOnSort(Comparison comparison) {
  _onSort = std::move(comparison);
  return this;
}

void UiFrameItemList::Refresh() {
  _shown.clear();
  if (_itemEntity) {
    for (int32_t id : _items) {
      auto& entity = (*_itemEntity)[id];
      if (entity.IsBuyAndUse() || entity.IsOwned()) _shown.push_back(id);
    }
  }
  // A comparison that only tells "before" from "not before" still orders
  // strictly; rows it does not tell apart keep the screen's order.
  if (_onSort) {
    const auto sort = _onSort;
    std::stable_sort(_shown.begin(), _shown.end(), [&sort](int32_t a, int32_t b) { return sort(a, b) < 0; });
  }
  if (scrollView) scrollView->BuildAndRefresh(Location::Front);
}

Engine::Ref<UiFrameItem> UiFrameItemList::RowOf(int32_t itemId) {
  for (auto& row : GetComponentsInChildren<UiFrameItem>()) {
    if (row.Get() == uiframeItem.Get() || !row->sceneObject()->activeInHierarchy()) continue;
    if (row->ItemId() == itemId) return row;
  }
  return {};
}

void UiFrameItemList::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!uiframeItem) return;
  for (size_t i = 0; i < _shown.size(); ++i) buildMeta.push_back(uiframeItem);
}

void UiFrameItemList::OnUpdateScrollViewInstance(int index,
                                                 const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<UiFrameItem>();
  if (!row || index < 0 || index >= static_cast<int>(_shown.size())) return;
  row->SetItem(_shown[static_cast<size_t>(index)], _itemEntity).Refresh();
}

void UiFrameItemList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView);
  v(uiframeItem);
}

}  // namespace Zov::Scene::Ui::Content::Commander
