/*
 * Builds and reuses item rows whose contents come from callbacks on one shared entity. SetItemList
 * parks the shown rows, keeps the ids that pass the entity's checks, binds a row to each, then
 * draws them all and lays out the table. Every read goes through the entity's indexer, which
 * stores the current id in the entity itself, so an id must be set right before its values are
 * read. Sorting is left to the table, which calls back into the list to compare two rows.
 */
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
#include "ui/kit/own_clones.h"
#include "ui/widgets/payment.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

// Registers both types during static initialization. The Awake methods name this constant, which
// ties them to the registration. Row and list state such as the bound entity or the pool is not
// registered, since it is filled at run time.
const bool kItemListTypes = [] {
  Engine::TemplateTypes::Register<UiFrameItem>(UiFrameItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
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
      .Field("uiframeItem", &UiFrameItemList::uiframeItem)
      .Field("table", &UiFrameItemList::table);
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
// A missing callback answers false here and in IsBuyAndUse. An entity that sets neither of the two
// therefore gets no rows at all from SetItemList.
bool UiFrameItemListEntity::IsOwned() const { return _onIsOwned && _onIsOwned(_itemId); }
bool UiFrameItemListEntity::IsBuyAndUse() const { return _onIsBuyAndUse && _onIsBuyAndUse(_itemId); }
// Gold is the fallback in two cases: no callback is set, or the callback returns no kind for this
// id.
std::type_index UiFrameItemListEntity::PriceItem() const {
  const auto kind = _onPriceItem ? _onPriceItem(_itemId) : std::nullopt;
  return kind ? *kind : std::type_index(typeid(PaymentGold));
}
int32_t UiFrameItemListEntity::Price() const { return _onPrice ? _onPrice(_itemId) : 0; }
// The returned function holds a plain pointer to the entity and reads _itemId only when it runs.
// The entity has to outlive it, and indexing another id before the call would change which item is
// clicked. The row therefore indexes and calls in one expression.
std::function<void()> UiFrameItemListEntity::OnClick() {
  return [this] {
    if (_onClick) _onClick(_itemId);
  };
}

// ---- a row ----

UiFrameItem::UiFrameItem(const UiFrameItem& other)
    : UiFrame(other), spriteItemIcon(other.spriteItemIcon), labelItemValue(other.labelItemValue),
      labelItemCount(other.labelItemCount), labelName(other.labelName), labelDescription(other.labelDescription),
      button(other.button), spriteButton(other.spriteButton), tableButton(other.tableButton),
      widgetPriceIcon(other.widgetPriceIcon), spritePriceItem(other.spritePriceItem),
      tableButtonLabels(other.tableButtonLabels), labelButton(other.labelButton), labelPrice(other.labelPrice),
      widgetPricePadding(other.widgetPricePadding) {}

UiFrameItem::~UiFrameItem() = default;

void UiFrameItem::Awake() {
  (void)kItemListTypes;
  UiFrame::Awake();
  // The template's colour is saved once, before Refresh can paint the price red. Saving it again
  // later could take red for the normal colour, and the row would never turn back.
  if (labelPrice && !_hasDefaultPriceColor) {
    _defaultPriceColor = labelPrice->color;
    _hasDefaultPriceColor = true;
  }
  Engine::Ref<UiFrameItem> self(this);
  // The handler takes its own shared pointer to the entity, so the entity stays alive through the
  // callback even if that callback refills the list and gives this row another one. The id is
  // indexed at the tap because other rows have moved the shared entity on since this row was
  // drawn.
  Extension::SetClickEvent(button, [self] {
    if (!self || !self->_entity) return;
    // The entity outlives the tap: the row holds it.
    auto entity = self->_entity;
    (*entity)[self->_itemId].OnClick()();
  });
}

// Draws the icon, value text and count, and stores the entity without reading it. Name, price and
// button follow only with Refresh, so the two are called in this order.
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
    // This is the shared entity itself, not a copy for the row. All reads below rely on no other
    // row indexing it in between.
    auto& entity = (*_entity)[_itemId];
    if (labelName) labelName->text(entity.Name());
    if (labelDescription) labelDescription->text(entity.Description());
    const int32_t price = entity.Price();
    const auto kind = Payment::Get(entity.PriceItem());
    ExtensionUISprite::SetIconPaymentItem(spritePriceItem, kind.get(), price);
    if (labelPrice) {
      labelPrice->text(std::to_string(price));
      // The colour is written on each draw in both directions, so a reused row that was red
      // returns to its saved colour once the price can be paid. When no payment object is found
      // the price keeps the saved colour too.
      labelPrice->color = kind && !kind->IsAvailableForPurchase(price) ? Engine::Color(1, 0, 0) : _defaultPriceColor;
    }
    // Ownership decides the whole button: an owned item hides the price, its icon and its padding
    // and takes the use text and sprite, while any other item shows them with the buy text and
    // sprite.
    const bool owned = entity.IsOwned();
    ShowItemPart(widgetPriceIcon, !owned);
    ShowItemPart(widgetPricePadding, !owned);
    ShowItemPart(labelPrice, !owned);
    if (labelButton) labelButton->text(Zov::Extension::ToLocalize(owned ? kTextUse : kTextBuy));
    if (spriteButton) spriteButton->spriteName = owned ? kSpriteUse : kSpriteBuy;
  }
  // The layout comes last because the new texts and the hidden price parts change how much room
  // the button's contents take. It also runs for a row without an entity.
  if (tableButtonLabels) tableButtonLabels->Reposition();
  if (tableButton) tableButton->Reposition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

void UiFrameItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteItemIcon), v(labelItemValue), v(labelItemCount), v(labelName), v(labelDescription), v(button),
      v(spriteButton), v(tableButton), v(widgetPriceIcon), v(spritePriceItem), v(tableButtonLabels), v(labelButton),
      v(labelPrice), v(widgetPricePadding);
}

// ---- the list ----

UiFrameItemList::UiFrameItemList(const UiFrameItemList& other)
    : UiFrame(other), uiframeItem(other.uiframeItem), table(other.table) {}

UiFrameItemList::~UiFrameItemList() = default;

void UiFrameItemList::Awake() {
  (void)kItemListTypes;
  UiFrame::Awake();
  if (table) {
    table->sorting = Widgets::Table::Sorting::Custom;
    Engine::Ref<UiFrameItemList> self(this);
    // The table wants a "goes before" answer, while the comparison returns a signed number: -1
    // gives true, 0 and 1 give false. Once the list is gone the answer is false for both orders,
    // which leaves the rows equal.
    table->onCustomSort = [self](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
      return self && self->CompareRows(a, b) < 0;
    };
  }
  // The row in uiframeItem serves as the pattern for copies and must not show up as an entry
  // itself.
  if (uiframeItem) uiframeItem->sceneObject()->SetActive(false);
}

// Returns 0, meaning equal, while no comparison is set or a transform is missing, so the table has
// no reason to swap the two.
int UiFrameItemList::CompareRows(const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) const {
  if (!_onSort || !a || !b) return 0;
  return _onSort(a->sceneObject()->GetComponent<UiFrameItem>(), b->sceneObject()->GetComponent<UiFrameItem>());
}

// An empty parent leaves the list where it is. The false argument keeps the local position,
// rotation and scale under the new parent, and the zero anchors then stretch the list's own widget
// to the parent's edges.
UiFrameItemList* UiFrameItemList::SetParent(const Engine::Ref<Engine::Component>& parent) {
  if (!parent) return this;
  transform()->SetParent(parent->transform(), false);
  if (auto own = sceneObject()->GetComponent<Widgets::Widget>()) own->SetAnchor(parent->sceneObject(), 0, 0, 0, 0);
  return this;
}

// Each row leaves visibleItem before it is parked, and rows destroyed meanwhile are dropped. Shown
// rows A, B, C enter the pool in that order, so the next fill takes C first.
void UiFrameItemList::AllPush() {
  while (!visibleItem.empty()) {
    auto row = visibleItem.front();
    visibleItem.erase(visibleItem.begin());
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    poolItem.push_back(row);
  }
}

// The old rows are parked before the new entity is stored, so a null entity simply empties the
// list. Ids are not checked for duplicates: an id given twice gets two rows.
UiFrameItemList* UiFrameItemList::SetItemList(const std::vector<int32_t>& itemIds, std::shared_ptr<Entity> entity) {
  AllPush();
  _itemEntity = std::move(entity);
  const auto parent = table ? table->transform() : transform();
  for (int32_t id : itemIds) {
    if (!_itemEntity) break;
    // The filter reads right after the indexing, so both checks ask about this id.
    auto& current = (*_itemEntity)[id];
    if (!current.IsBuyAndUse() && !current.IsOwned()) continue;
    Engine::Ref<UiFrameItem> row;
    // A row destroyed with its object while pooled is skipped.
    while (!row && !poolItem.empty()) {
      row = poolItem.back();
      poolItem.pop_back();
    }
    // The template is copied only once the pool has run out. Without a template the id is left out
    // and the loop goes on to the next.
    if (!row && uiframeItem) row = Engine::Instantiate(uiframeItem, parent);
    if (!row) continue;
    visibleItem.push_back(row);
    row->transform()->SetParent(parent, false);
    // A pooled row keeps its old place among the table's children; the rows
    // must stand in fill order until a sort orders them.
    row->transform()->SetAsLastSibling();
    row->transform()->localPosition(Engine::Vector3{0, 0, 0});
    row->transform()->localRotation(Engine::Quaternion::identity());
    row->transform()->localScale(Engine::Vector3{1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(row);
    row->SetItem(id, _itemEntity);
  }
  // Drawing waits until all rows are bound, and the layout waits for the drawing, so the table
  // places rows that already have their final contents.
  Refresh();
  if (table) table->Reposition();
  return this;
}

UiFrameItemList* UiFrameItemList::SetOnSort(Comparison comparison) {
  _onSort = std::move(comparison);
  // The next layout is the next update, so a sort set after the fill orders
  // the rows without waiting for another fill.
  if (table) table->repositionNow = true;
  return this;
}

void UiFrameItemList::Refresh() {
  for (const auto& row : visibleItem) {
    if (row) row->Refresh();
  }
}

std::vector<int32_t> UiFrameItemList::ShownItems() const {
  // The order the table last laid out, read from where the rows stand: the
  // sort may read data that has changed since.
  std::vector<Engine::Ref<UiFrameItem>> rows;
  for (const auto& row : visibleItem) {
    if (row) rows.push_back(row);
  }
  const bool up = table && table->direction == Widgets::Table::Direction::Up;
  // Engine y grows upwards, so a table running down has its first row at the highest y: rows at 0,
  // -80 and -160 come out in that order, and an upward table reverses the test. The stable sort
  // keeps fill order for rows at equal height.
  std::stable_sort(rows.begin(), rows.end(), [up](const auto& a, const auto& b) {
    const float ya = a->transform()->localPosition().y;
    const float yb = b->transform()->localPosition().y;
    return up ? ya < yb : ya > yb;
  });
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row->ItemId());
  return ids;
}

// Searches in fill order, so for an id listed twice the earlier row is returned. Pooled rows keep
// their last id but are not searched.
Engine::Ref<UiFrameItem> UiFrameItemList::RowOf(int32_t itemId) const {
  for (const auto& row : visibleItem) {
    if (row && row->ItemId() == itemId) return row;
  }
  return {};
}

// Pooled rows are visited along with the shown ones, because the list still holds them and hands
// them out again later.
void UiFrameItemList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItem);
  v(table);
  for (auto& row : visibleItem) v(row);
  for (auto& row : poolItem) v(row);
}

}  // namespace Zov::Scene::Ui::Content::Commander
