#include "ui/content/commander/ui_frame_item_list.h"

#include <algorithm>

#include "core/ui/ui_frame_extension.h"
#include "data/tables/to_localize.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/widgets/payment.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using Location = DevKit_::ScrollView_::ElementScrollView::Location;

constexpr int32_t kTextBuy = 101813;
constexpr int32_t kTextUse = 101668;
constexpr const char* kSpriteBuy = "btn_small_02";
constexpr const char* kSpriteUse = "btn_small_03";

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiFrameItemListRow>()
      .Field("labelName", &UiFrameItemListRow::labelName)
      .Field("labelDesc", &UiFrameItemListRow::labelDesc)
      .Field("widgetPrice", &UiFrameItemListRow::widgetPrice)
      .Field("spritePrice", &UiFrameItemListRow::spritePrice)
      .Field("labelPrice", &UiFrameItemListRow::labelPrice)
      .Field("button", &UiFrameItemListRow::button)
      .Field("spriteButton", &UiFrameItemListRow::spriteButton)
      .Field("labelButton", &UiFrameItemListRow::labelButton);
  Engine::TemplateTypes::Register<UiFrameItemList>(UiFrameItemList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollView", &UiFrameItemList::scrollView)
      .Field("rowTemplate", &UiFrameItemList::rowTemplate);
  return true;
}();

template <class R, class F>
R Ask(const F& f, int32_t itemId, R otherwise) {
  return f ? f(itemId) : otherwise;
}

}  // namespace

// ---- a row ----

UiFrameItemListRow::UiFrameItemListRow(const UiFrameItemListRow& other)
    : IScrollViewItem(other), labelName(other.labelName), labelDesc(other.labelDesc), widgetPrice(other.widgetPrice),
      spritePrice(other.spritePrice), labelPrice(other.labelPrice), button(other.button),
      spriteButton(other.spriteButton), labelButton(other.labelButton) {}

UiFrameItemListRow::~UiFrameItemListRow() = default;

void UiFrameItemListRow::Set(const UiFrameItemList& list, int32_t itemId) {
  _itemId = itemId;
  const auto& entity = list.GetEntity();
  if (labelName) labelName->text(Ask<std::string>(entity.name, itemId, ""));
  if (labelDesc) labelDesc->text(Ask<std::string>(entity.description, itemId, ""));
  const bool owned = Ask<bool>(entity.owned, itemId, false);
  if (widgetPrice) widgetPrice->sceneObject()->SetActive(!owned);
  if (!owned) {
    const int64_t price = Ask<int64_t>(entity.price, itemId, 0);
    auto kind = entity.priceItemType ? Payment::Get(entity.priceItemType(itemId)) : nullptr;
    ExtensionUILabel::SetPriceText(labelPrice, kind.get(), price);
    ExtensionUILabel::SetPriceTextColor(labelPrice, kind.get(), price);
    ExtensionUISprite::SetIconPaymentItem(spritePrice, kind.get(), price);
  }
  if (spriteButton) spriteButton->spriteName = owned ? kSpriteUse : kSpriteBuy;
  if (labelButton) labelButton->text(Zov::Extension::ToLocalize(owned ? kTextUse : kTextBuy));
  auto click = entity.click;
  Extension::SetClickEvent(button, [click, itemId] {
    if (click) click(itemId);
  });
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

void UiFrameItemListRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelName);
  v(labelDesc);
  v(widgetPrice);
  v(spritePrice);
  v(labelPrice);
  v(button);
  v(spriteButton);
  v(labelButton);
}

// ---- the list ----

UiFrameItemList::UiFrameItemList(const UiFrameItemList& other)
    : UiFrame(other), IScrollViewController(other), scrollView(other.scrollView), rowTemplate(other.rowTemplate) {}

UiFrameItemList::~UiFrameItemList() = default;

void UiFrameItemList::Awake() {
  (void)kTypes;
  UiFrame::Awake();
  if (rowTemplate) rowTemplate->sceneObject()->SetActive(false);
  if (scrollView && !_initialized) {
    scrollView->Initialize(this);
    _initialized = true;
  }
}

UiFrameItemList* UiFrameItemList::SetParent(const Engine::Ref<Engine::Component>& parent) {
  if (parent) transform()->SetParent(parent->transform(), false);
  return this;
}

UiFrameItemList* UiFrameItemList::SetItemList(std::vector<int32_t> itemIds, Entity entity) {
  _items = std::move(itemIds);
  _entity = std::move(entity);
  return this;
}

UiFrameItemList* UiFrameItemList::SetOnSort(Comparison comparison) {
  _sort = std::move(comparison);
  return this;
}

void UiFrameItemList::Refresh() {
  _shown.clear();
  for (int32_t id : _items) {
    if (Ask<bool>(_entity.owned, id, false) || Ask<bool>(_entity.buyAndUse, id, false)) _shown.push_back(id);
  }
  // A comparison that only tells "before" from "not before" still orders
  // strictly; rows it does not tell apart keep the screen's order.
  if (_sort) {
    const auto sort = _sort;
    std::stable_sort(_shown.begin(), _shown.end(), [&sort](int32_t a, int32_t b) { return sort(a, b) < 0; });
  }
  if (scrollView) scrollView->BuildAndRefresh(Location::Front);
}

Engine::Ref<UiFrameItemListRow> UiFrameItemList::RowOf(int32_t itemId) {
  for (auto& row : GetComponentsInChildren<UiFrameItemListRow>()) {
    if (row.Get() == rowTemplate.Get() || !row->sceneObject()->activeInHierarchy()) continue;
    if (row->ItemId() == itemId) return row;
  }
  return {};
}

void UiFrameItemList::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!rowTemplate) return;
  for (size_t i = 0; i < _shown.size(); ++i) buildMeta.push_back(rowTemplate);
}

void UiFrameItemList::OnUpdateScrollViewInstance(int index,
                                                 const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<UiFrameItemListRow>();
  if (!row || index < 0 || index >= static_cast<int>(_shown.size())) return;
  row->Set(*this, _shown[static_cast<size_t>(index)]);
}

void UiFrameItemList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView);
  v(rowTemplate);
}

}  // namespace Zov::Scene::Ui::Content::Commander
