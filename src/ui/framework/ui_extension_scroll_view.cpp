/*
 * Scrolls views to a target and fits objects into their parents. The four public focus forms
 * differ only in two flags and meet in FocusInternal, which puts the work off to the next frame.
 * FocusNow then finds how far the target's point lies from the matching point of the panel,
 * optionally limits that distance to the content's ends, and moves the panel at once or by a
 * spring. The delayed operations of a view share one slot in its DisposableControlUi, so the last
 * one requested in a frame is the one that runs.
 */
#include "ui/framework/ui_extension_scroll_view.h"

#include <array>
#include <functional>

#include "core/util/game/define.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spring_panel.h"
#include "platform/widgets/widget.h"
#include "ui/framework/disposable_control_ui.h"

namespace Zov::Scene::Ui::ExtensionUIScrollView {

namespace {

// Runs `action` on the next frame, held by the view's DisposableControlUi so
// that a later delayed operation (or the view's disabling) cancels it.
void NextFrame(const ScrollViewRef& scrollView, std::function<void()> action) {
  if (!scrollView) return;
  // ResetPositionDelayed followed by Focus in the same frame therefore runs only the focus.
  auto holder = scrollView->sceneObject()->GetOrAddComponent<DisposableControlUi>();
  holder->Cancelable(Rx::NextFrame().Subscribe([action = std::move(action)](const Rx::Unit&) { action(); }));
}

Engine::Vector3 Mid(const Engine::Vector3& a, const Engine::Vector3& b) { return (a + b) * 0.5f; }

// The point of a rectangle's world corners (bottom left, top left, top
// right, bottom right) that a location names.
Engine::Vector3 PointOf(const std::array<Engine::Vector3, 4>& c, Location location, bool horizontal,
                        const Engine::Vector3& none) {
  // Front and back follow the scroll direction: the front is the middle of the left edge in a
  // horizontal view and of the top edge otherwise. The centre is the midpoint of two opposite
  // corners.
  switch (location) {
    case Location::Center: return Mid(c[0], c[2]);
    case Location::Front: return horizontal ? Mid(c[0], c[1]) : Mid(c[1], c[2]);
    case Location::Back: return horizontal ? Mid(c[2], c[3]) : Mid(c[0], c[3]);
    case Location::None: break;
  }
  return none;
}

// Compares world corners along one axis, the horizontal one first, so a view that moves both ways
// is judged by its width alone. Touching edges count as visible: in a panel from 0 to 10, a widget
// from 8 to 10 passes and one from 8 to 12 does not. Without a widget only the target's position
// is tested.
bool WhollyVisible(const Widgets::ScrollView& view, const std::array<Engine::Vector3, 4>& panel,
                   const Engine::Ref<Widgets::Widget>& widget, const Engine::Vector3& position) {
  if (view.canMoveHorizontally()) {
    if (widget) {
      const auto c = widget->worldCorners();
      return c[0].x >= panel[0].x && c[2].x <= panel[2].x;
    }
    return position.x >= panel[0].x && position.x <= panel[2].x;
  }
  if (view.canMoveVertically()) {
    if (widget) {
      const auto c = widget->worldCorners();
      return c[0].y >= panel[0].y && c[1].y <= panel[1].y;
    }
    return position.y >= panel[0].y && position.y <= panel[1].y;
  }
  return false;
}

// How far the move must come back so that the content does not pass its
// ends: content shorter than the view stays on its left or top edge.
Engine::Vector3 RestrictCorrection(Widgets::ScrollView& view, Widgets::Panel& panel, const Engine::Vector3& offset) {
  // Tries the move out: panel and clip offset are shifted, the result is measured, and both are
  // put back before returning. FocusNow then makes the real move from the untouched position.
  const auto transform = panel.transform();
  const Engine::Vector3 position = transform->localPosition();
  const Engine::Vector2 clip = panel.clipOffset();
  transform->localPosition(position - offset);
  panel.clipOffset({clip.x + offset.x, clip.y + offset.y});

  const Widgets::Bounds bounds = view.bounds();
  const Engine::Vector4 region = panel.finalClipRegion();
  // The region holds its centre in x and y and its size in z and w. A centre of 50 and a width of
  // 200 span -50 to 150, and a softness of 10 narrows that to -40 to 140.
  Engine::Vector2 clipMin{region.x - region.z * 0.5f, region.y - region.w * 0.5f};
  Engine::Vector2 clipMax{region.x + region.z * 0.5f, region.y + region.w * 0.5f};
  if (panel.clipping == Widgets::Clipping::SoftClip) {
    clipMin = {clipMin.x + panel.clipSoftness.x, clipMin.y + panel.clipSoftness.y};
    clipMax = {clipMax.x - panel.clipSoftness.x, clipMax.y - panel.clipSoftness.y};
  }
  const Engine::Vector3 constrain =
      panel.CalculateConstrainOffset({bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y});

  // Both values must be restored together, or the content would be drawn out of step with its clip
  // window.
  transform->localPosition(position);
  panel.clipOffset(clip);

  Engine::Vector3 correction{0, 0, constrain.z};
  if (view.canMoveHorizontally()) {
    // If the content would start right of the clip's left edge, the left edges are made to meet,
    // whatever the general constraint says. With the clip at 0 and the content at 30 the
    // correction is -30; subtracting it moves the clip 30 further, onto the content's edge. The
    // vertical case does the same with the top edges.
    correction.x = clipMin.x < bounds.min.x ? clipMin.x - bounds.min.x : constrain.x;
  }
  if (view.canMoveVertically()) {
    correction.y = bounds.max.y < clipMax.y ? clipMax.y - bounds.max.y : constrain.y;
  }
  return correction;
}

void FocusNow(const ScrollViewRef& scrollView, const TransformRef& target, bool isSmooth, bool isRestrictPanel,
              bool isOnInvisible, Location location) {
  // Tested here because a frame has passed since the request and either object may be gone.
  if (!scrollView || !target) return;
  Engine::Ref<Widgets::Panel> panel = scrollView->panel();
  if (!panel) panel = scrollView->GetComponent<Widgets::Panel>();
  if (!panel) return;
  Widgets::ScrollView& view = *scrollView.Get();
  const bool horizontal = view.canMoveHorizontally();
  const auto panelCorners = panel->worldCorners();
  // With Location::None the panel's point is the world origin and the target's point is its own
  // position.
  const Engine::Vector3 p = PointOf(panelCorners, location, horizontal, Engine::Vector3{0, 0, 0});
  const auto widget = target->GetComponent<Widgets::Widget>();
  const Engine::Vector3 position = target->position();
  const Engine::Vector3 t = widget ? PointOf(widget->worldCorners(), location, horizontal, position) : position;
  if (isOnInvisible && WhollyVisible(view, panelCorners, widget, position)) return;

  const auto transform = panel->transform();
  // Both points are taken into the panel's local space first, since the offset is applied to its
  // local position and clip offset. A target at 300 and a panel point at 100 give an offset of
  // 200.
  Engine::Vector3 offset = transform->InverseTransformPoint(t) - transform->InverseTransformPoint(p);
  // An axis the view cannot scroll on must not move, even when the points differ there.
  if (!horizontal) offset.x = 0;
  if (!view.canMoveVertically()) offset.y = 0;
  offset.z = 0;
  if (isRestrictPanel) offset = offset - RestrictCorrection(view, *panel.Get(), offset);
  // The length is squared, so moves shorter than about 0.32 units are dropped: 0.3 gives 0.09 and
  // stops here.
  if (offset.sqrMagnitude() <= 0.1f) return;

  const Engine::Vector3 destination = transform->localPosition() - offset;
  if (isSmooth) {
    Widgets::SpringPanel::Begin(panel->sceneObject(), destination, Zov::Define::SPRING_PANEL_STRENGTH);
    return;
  }
  const Engine::Vector2 clip = panel->clipOffset();
  transform->localPosition(destination);
  // The clip offset changes by the opposite of the position, which keeps the window in place while
  // the content slides under it.
  panel->clipOffset({clip.x + offset.x, clip.y + offset.y});
}

}  // namespace

void ResetPositionDelayed(const ScrollViewRef& scrollView) {
  // The reference is tested again inside the action, because the view may have been destroyed
  // before the next frame.
  NextFrame(scrollView, [scrollView] {
    if (scrollView) scrollView->ResetPosition();
  });
}

void RestrictDelayed(const ScrollViewRef& scrollView, bool horizontal, bool vertical) {
  NextFrame(scrollView, [scrollView, horizontal, vertical] {
    if (scrollView) scrollView->RestrictWithinBounds(true, horizontal, vertical);
  });
}

void Focus(const ScrollViewRef& scrollView, const TransformRef& target, bool isOnInvisible, Location location) {
  // The two literals in these four forms are isSmooth and isRestrictPanel, in that order.
  FocusInternal(scrollView, target, false, false, isOnInvisible, location);
}
void SmoothFocus(const ScrollViewRef& scrollView, const TransformRef& target, bool isOnInvisible, Location location) {
  FocusInternal(scrollView, target, true, false, isOnInvisible, location);
}
void FocusRestrictPanel(const ScrollViewRef& scrollView, const TransformRef& target, bool isOnInvisible,
                        Location location) {
  FocusInternal(scrollView, target, false, true, isOnInvisible, location);
}
void SmoothFocusRestrictPanel(const ScrollViewRef& scrollView, const TransformRef& target, bool isOnInvisible,
                              Location location) {
  FocusInternal(scrollView, target, true, true, isOnInvisible, location);
}

void FocusInternal(const ScrollViewRef& scrollView, const TransformRef& target, bool isSmooth, bool isRestrictPanel,
                   bool isOnInvisible, Location location) {
  // Everything is captured by copy, as the parameters no longer exist when the action runs.
  NextFrame(scrollView, [=] { FocusNow(scrollView, target, isSmooth, isRestrictPanel, isOnInvisible, location); });
}

}  // namespace Zov::Scene::Ui::ExtensionUIScrollView

namespace Zov::Scene::Ui::Utility::Extensions {

void SetParentFit(const Engine::Ref<Engine::Component>& target, const Engine::Ref<Engine::Transform>& parent) {
  if (target) SetParentFit(target->sceneObject(), parent);
}

void SetParentFit(const Engine::Ref<Engine::SceneObject>& target, const Engine::Ref<Engine::Transform>& parent) {
  if (!target) return;
  const auto transform = target->transform();
  // The parent is set first because the position and scale below are relative to it. The rotation
  // is not reset.
  transform->SetParent(parent, false);
  transform->localPosition({0, 0, 0});
  transform->localScale({1, 1, 1});
  // Anchoring needs a widget on both sides. Without a parent, or with a plain one, the target is
  // only placed at the local origin.
  if (!parent || !parent->GetComponent<Widgets::Widget>()) return;
  if (auto widget = target->GetComponent<Widgets::Widget>()) widget->SetAnchor(parent->sceneObject(), 0, 0, 0, 0);
}

void ReleaseAnchors(const Engine::Ref<Engine::Component>& target) {
  if (target) ReleaseAnchors(target->sceneObject());
}

void ReleaseAnchors(const Engine::Ref<Engine::SceneObject>& target) {
  if (!target) return;
  auto widget = target->GetComponent<Widgets::Widget>();
  if (!widget) return;
  for (Widgets::AnchorPoint* anchor :
       {&widget->leftAnchor, &widget->rightAnchor, &widget->bottomAnchor, &widget->topAnchor}) {
    // Only the anchors' targets are cleared; their other settings stay as they were.
    anchor->target = Engine::Ref<Engine::Transform>();
  }
}

void SetDragScrollView(const Engine::Ref<Engine::Component>& target,
                       const Engine::Ref<Widgets::ScrollView>& scrollView) {
  if (!target) return;
  // Looks on the target itself, not on its children, and does nothing if it has no drag component.
  if (auto drag = target->GetComponent<Widgets::DragScrollView>()) drag->scrollView = scrollView;
}

}  // namespace Zov::Scene::Ui::Utility::Extensions
