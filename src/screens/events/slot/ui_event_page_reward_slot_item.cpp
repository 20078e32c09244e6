/*
 * Fills a reward cell from an item id, using the item_base table for the name and a pooled
 * UiIconItem for the picture. Set can be called repeatedly: the first known item borrows the icon
 * and fits it into the cell, and later calls only give that same icon a new id. The handle stays
 * with the cell until OnDestroy returns it to the pool.
 */
#include "screens/events/slot/ui_event_page_reward_slot_item.h"

#include "core/ui/ui_frame_extension.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

namespace {

const bool kRewardSlotItemTypes = [] {
  Engine::TemplateTypes::Register<UiEventPageRewardSlotItem>(UiEventPageRewardSlotItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetIcon", &UiEventPageRewardSlotItem::widgetIcon)
      .Field("labelName", &UiEventPageRewardSlotItem::labelName);
  return true;
}();

}  // namespace

UiEventPageRewardSlotItem::UiEventPageRewardSlotItem(const UiEventPageRewardSlotItem& other)
    : UiFrame(other), widgetIcon(other.widgetIcon), labelName(other.labelName) {}

UiEventPageRewardSlotItem::~UiEventPageRewardSlotItem() = default;

void UiEventPageRewardSlotItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetIcon), v(labelName);
}

void UiEventPageRewardSlotItem::Awake() {
  UiFrame::Awake();
  (void)kRewardSlotItemTypes;
}

void UiEventPageRewardSlotItem::OnDestroy() {
  // The icon goes back to the pool before the base class tears the frame down, and clearing the
  // handle prevents a second return.
  if (_icon) _icon->RestoreToPool();
  _icon.reset();
  UiFrame::OnDestroy();
}

void UiEventPageRewardSlotItem::Set(int32_t itemId) {
  const auto* base = Zov::Table::Manager::item_base.GetItem(itemId);
  sceneObject()->SetActive(base != nullptr);
  // An unknown id hides the cell and stops here, so ItemId() and the icon keep the last known
  // item.
  if (!base) return;
  _itemId = itemId;
  if (labelName) labelName->text(base->NAME());
  // Parenting and depth adjustment are needed once per borrowed icon, so a cell that already holds
  // one skips them.
  if (!_icon) {
    _icon = UiIconItem::Get();
    if (auto icon = _icon ? _icon->Target() : Engine::Ref<UiIconItem>()) {
      icon->sceneObject()->SetActive(true);
      Utility::Extensions::SetParentFit(icon, widgetIcon ? widgetIcon->transform() : transform());
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    }
  }
  if (auto icon = _icon ? _icon->Target() : Engine::Ref<UiIconItem>()) icon->Set(itemId);
}

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
