#include "platform/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget_tools.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<ScrollBar>()
      .Property("value", static_cast<void (ScrollBar::*)(float)>(&ScrollBar::value))
      .Property("barSize", static_cast<void (ScrollBar::*)(float)>(&ScrollBar::barSize));
  Engine::TemplateTypes::Register<ScrollView>()
      .Field("movement", &ScrollView::movement)
      .Field("contentPivot", &ScrollView::contentPivot)
      .Field("customMovement", &ScrollView::customMovement)
      .Field("horizontalScrollBar", &ScrollView::horizontalScrollBar)
      .Field("verticalScrollBar", &ScrollView::verticalScrollBar);
  return true;
}();

struct View {
  float minX, minY, maxX, maxY;
};
View ViewOf(const Panel& p) {
  const Engine::Vector4 r = p.finalClipRegion();
  return {r.x - r.z * 0.5f, r.y - r.w * 0.5f, r.x + r.z * 0.5f, r.y + r.w * 0.5f};
}
}  // namespace

void ScrollBar::value(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == value_) return;
  value_ = v;
  onChange.Invoke();
}

void ScrollBar::barSize(float v) { barSize_ = std::clamp(v, 0.0f, 1.0f); }

Engine::Ref<Panel> ScrollView::panel() const { return GetComponent<Panel>(); }

Bounds ScrollView::bounds() const { return WidgetTools::CalculateRelativeWidgetBounds(transform(), transform()); }

bool ScrollView::canMoveHorizontally() const {
  return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.x != 0.0f);
}

bool ScrollView::canMoveVertically() const {
  return movement == Movement::Vertical || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.y != 0.0f);
}

void ScrollView::ResetPosition() {
  springTarget_.reset();
  const Engine::Vector2 pv = PivotOffset(contentPivot);
  SetDragAmount(pv.x, 1.0f - pv.y, false);
  UpdateScrollbars();
}

void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
  Engine::Ref<Panel> p = panel();
  if (!p) return;
  const Bounds b = bounds();
  const View v = ViewOf(*p.Get());
  Engine::Vector3 offset{};
  if (canMoveHorizontally()) {
    const float target = v.minX - x * ((b.max.x - b.min.x) - (v.maxX - v.minX));
    offset.x = target - b.min.x;
  }
  if (canMoveVertically()) {
    const float target = v.maxY + y * ((b.max.y - b.min.y) - (v.maxY - v.minY));
    offset.y = target - b.max.y;
  }
  MoveRelative(offset);
  if (updateScrollbars) UpdateScrollbars();
}

void ScrollView::MoveRelative(Engine::Vector3 relative) {
  Engine::Ref<Engine::Transform> t = transform();
  Engine::Ref<Panel> p = panel();
  if (!t || !p) return;
  t->localPosition(t->localPosition() + relative);
  const Engine::Vector2 co = p->clipOffset();
  p->clipOffset({co.x - relative.x, co.y - relative.y});
}

void ScrollView::MoveAbsolute(Engine::Vector3 absolute) {
  Engine::Ref<Engine::Transform> t = transform();
  if (!t) return;
  MoveRelative(t->InverseTransformPoint(absolute) - t->InverseTransformPoint({0, 0, 0}));
}

Engine::Vector3 ScrollView::ConstrainOffset(bool horizontal, bool vertical) const {
  Engine::Ref<Panel> p = panel();
  if (!p) return {};
  const Bounds b = bounds();
  const View v = ViewOf(*p.Get());
  const Engine::Vector2 pv = PivotOffset(contentPivot);
  auto axis = [](float cmin, float cmax, float vmin, float vmax, float pivot) {
    const float content = cmax - cmin, view = vmax - vmin;
    if (content <= view) return vmin + (view - content) * pivot - cmin;
    if (cmin > vmin) return vmin - cmin;
    if (cmax < vmax) return vmax - cmax;
    return 0.0f;
  };
  Engine::Vector3 offset{};
  if (horizontal) offset.x = axis(b.min.x, b.max.x, v.minX, v.maxX, pv.x);
  if (vertical) offset.y = axis(b.min.y, b.max.y, v.minY, v.maxY, pv.y);
  return offset;
}

bool ScrollView::RestrictWithinBounds(bool instant) { return RestrictWithinBounds(instant, true, true); }

bool ScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
  Engine::Ref<Engine::Transform> t = transform();
  if (!t || !panel()) return false;
  const Engine::Vector3 offset = ConstrainOffset(horizontal && canMoveHorizontally(), vertical && canMoveVertically());
  if (offset.sqrMagnitude() < 1e-6f) {
    springTarget_.reset();
    return false;
  }
  if (instant) {
    springTarget_.reset();
    MoveRelative(offset);
    UpdateScrollbars();
  } else {
    springTarget_ = t->localPosition() + offset;
  }
  return true;
}

void ScrollView::UpdateScrollbars() {
  Engine::Ref<Panel> p = panel();
  if (!p) return;
  const Bounds b = bounds();
  const View v = ViewOf(*p.Get());
  if (horizontalScrollBar) {
    const float content = b.max.x - b.min.x, view = v.maxX - v.minX;
    if (content > view) {
      horizontalScrollBar->barSize(view / content);
      horizontalScrollBar->value((v.minX - b.min.x) / (content - view));
    } else {
      horizontalScrollBar->barSize(1.0f);
      horizontalScrollBar->value(0.0f);
    }
  }
  if (verticalScrollBar) {
    const float content = b.max.y - b.min.y, view = v.maxY - v.minY;
    if (content > view) {
      verticalScrollBar->barSize(view / content);
      verticalScrollBar->value((b.max.y - v.maxY) / (content - view));
    } else {
      verticalScrollBar->barSize(1.0f);
      verticalScrollBar->value(0.0f);
    }
  }
}

void ScrollView::LateUpdate() {
  if (!springTarget_) return;
  Engine::Ref<Engine::Transform> t = transform();
  if (!t) return;
  const Engine::Vector3 remaining = *springTarget_ - t->localPosition();
  const double dt = Engine::FrameLoop::Main().Time().unscaledDeltaTime;
  Engine::Vector3 step = remaining * static_cast<float>(1.0 - std::exp(-10.0 * dt));
  if ((remaining - step).sqrMagnitude() < 0.01f * 0.01f) {
    step = remaining;
    springTarget_.reset();
  }
  MoveRelative(step);
  UpdateScrollbars();
}

}  // namespace Widgets
