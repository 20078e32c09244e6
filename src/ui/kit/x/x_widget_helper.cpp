/*
 * Scrolls a target widget into a scroll view's panel and tests whether the current input is over
 * the UI, keeping no state of its own.
 */
#include "ui/kit/x/x_widget_helper.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"

void XWidgetHelper::SetScrollViewPos(const Engine::Ref<Widgets::ScrollView>& scroll_view,
                                     const Engine::Ref<Engine::Transform>& root_list,
                                     const Engine::Ref<Engine::Transform>& target) {
  // The reset has to come first: bounds and offset are measured from where the view then stands,
  // and MoveRelative adds the offset to that position.
  scroll_view->ResetPosition();
  const Widgets::Bounds b = Widgets::WidgetTools::CalculateRelativeWidgetBounds(root_list, target);
  Engine::Vector3 offset = scroll_view->panel()->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
  using Movement = Widgets::ScrollView::Movement;
  if (scroll_view->movement == Movement::Horizontal)
    offset = {offset.x, 0, 0};
  else if (scroll_view->movement == Movement::Vertical)
    offset = {0, offset.y, 0};
  scroll_view->MoveRelative(offset);
}

bool XWidgetHelper::IsOverUI() {
  // A current touch decides alone, even with false; the active touches and the controller are then
  // not asked.
  if (const Widgets::UiTouch* touch = Widgets::UiCamera::currentTouch()) return touch->isOverUI();
  for (const Widgets::UiTouch& touch : Widgets::UiCamera::activeTouches()) {
    if (touch.isOverUI()) return true;
  }
  const auto& pressed = Widgets::UiCamera::controller().pressed;
  // With nothing pressed the result is false.
  return pressed && pressed != Widgets::UiCamera::fallThrough() && pressed->GetComponentInParent<Widgets::UiRoot>(true);
}
