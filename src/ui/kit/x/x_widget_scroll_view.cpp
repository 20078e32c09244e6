/*
 * Supplies fixed content bounds to a scroll view and shifts a layer against the view's movement.
 * Awake records the rest positions, and Update places the layer from them each time, so no error
 * builds up.
 */
#include "ui/kit/x/x_widget_scroll_view.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace {
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<XWidgetScrollView>("XWidgetScrollView")
      .Inherits<Widgets::ScrollView>()
      .Field("bound_min", &XWidgetScrollView::bound_min)
      .Field("bound_max", &XWidgetScrollView::bound_max);
  Engine::TemplateTypes::Register<XWidgetScrollViewRate>("XWidgetScrollViewRate")
      .Field("scroll_view", &XWidgetScrollViewRate::scroll_view)
      .Field("move_rate", &XWidgetScrollViewRate::move_rate);
  return true;
}();
}  // namespace

Widgets::Bounds XWidgetScrollView::bounds() const {
  // Zero width stands for "not filled yet"; after a fill with a non-zero width, later changes to
  // bound_min and bound_max have no effect.
  if (m_bounds.size().x == 0.0f) {
    m_bounds.min = bound_min;
    m_bounds.max = bound_max;
  }
  return m_bounds;
}

void XWidgetScrollViewRate::VisitReferences(Engine::ReferenceVisitor& v) {
  v(scroll_view);
  v(cached_transform);
  v(scroll_view_transform);
}

void XWidgetScrollViewRate::Awake() {
  cached_transform = transform();
  if (cached_transform) start_pos = cached_transform->localPosition();
  if (scroll_view) {
    scroll_view_transform = scroll_view->transform();
    if (scroll_view_transform) scroll_view_pos = scroll_view_transform->localPosition();
  }
  // The share of the view's movement to cancel. With move_rate 0.25 the rate is 0.75: a view moved
  // by 100 shifts the object by -75, leaving 25.
  rate = 1.0f - move_rate;
}

void XWidgetScrollViewRate::Update() {
  if (!cached_transform || !scroll_view_transform) return;
  const Engine::Vector3 p = scroll_view_transform->localPosition();
  cached_transform->localPosition({start_pos.x - (p.x - scroll_view_pos.x) * rate,
                                   start_pos.y - (p.y - scroll_view_pos.y) * rate, start_pos.z});
}
