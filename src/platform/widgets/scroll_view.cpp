/*
 * Turns touches into movement of a panel's content. A press stops whatever is moving, drags shift
 * the content and build momentum, and the release hands over to a glide or a spring target that
 * LateUpdate plays out frame by frame. Those steps go through MoveRelative, which neither limits
 * the move nor refreshes the scroll bars, so its callers do both where wanted. Limits, drag
 * amounts and bar values come from comparing the content's box with the panel's clip region. That
 * box is costly to measure, so it is kept under global change counters that MoveRelative renews
 * after its own moves.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/messages.h"
#include "platform/engine/placement_epoch.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/spring_panel.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget_tools.h"

namespace Widgets {

namespace {
// Runs during static initialisation, so the names are registered before main starts; the bool only
// gives the lambda something to initialise.
const bool kFields = [] {
  // The casts pick the setters out of the getter and setter pairs that share a name.
  Engine::TemplateTypes::Register<ScrollBar>()
      .Property("value", static_cast<void (ScrollBar::*)(float)>(&ScrollBar::value))
      .Property("barSize", static_cast<void (ScrollBar::*)(float)>(&ScrollBar::barSize));
  Engine::TemplateTypes::Register<ScrollView>()
      .Field("movement", &ScrollView::movement)
      .Field("contentPivot", &ScrollView::contentPivot)
      .Field("customMovement", &ScrollView::customMovement)
      .Field("horizontalScrollBar", &ScrollView::horizontalScrollBar)
      .Field("verticalScrollBar", &ScrollView::verticalScrollBar)
      .Field("dragEffect", &ScrollView::dragEffect)
      .Field("momentumAmount", &ScrollView::momentumAmount)
      .Field("restrictWithinPanel", &ScrollView::restrictWithinPanel)
      .Field("disableDragIfFits", &ScrollView::disableDragIfFits)
      .Field("centerOnChild", &ScrollView::centerOnChild);
  Engine::TemplateTypes::Register<DragScrollView>().Field("scrollView", &DragScrollView::scrollView);
  Engine::Messages::Register<DragScrollView>("OnPress", &DragScrollView::OnPress);
  Engine::Messages::Register<DragScrollView>("OnDrag", &DragScrollView::OnDrag);
  // The view answers the same message names as DragScrollView, so a collider on the view's own
  // object can drive it without a helper.
  Engine::Messages::Register<ScrollView>("OnPress", &ScrollView::Press);
  Engine::Messages::Register<ScrollView>("OnDrag", &ScrollView::Drag);
  Engine::Messages::Register<ScrollView>("OnPan", &ScrollView::Pan);
  Engine::Messages::Register<ScrollBar>("OnPress", &ScrollBar::OnPress);
  Engine::Messages::Register<ScrollBar>("OnDrag", &ScrollBar::OnDrag);
  return true;
}();

// The edges of the visible area, in the same local space as the content's box.
struct View {
  float minX, minY, maxX, maxY;
};
// The clip region holds a centre (x, y) and a size (z, w): (10, 0, 200, 100) becomes -90 to 110
// across and -50 to 50 up.
View ViewOf(const Panel& p) {
  const Engine::Vector4 r = p.finalClipRegion();
  return {r.x - r.z * 0.5f, r.y - r.w * 0.5f, r.x + r.z * 0.5f, r.y + r.w * 0.5f};
}

// The move that brings content of box `b` within view `v` (the pivot places
// content smaller than the view).
Engine::Vector3 ScrollViewConstrain(const Bounds& b, const View& v, Engine::Vector2 pv, bool horizontal, bool vertical) {
  // One axis of the correction. With a view of 0 to 100, content at 20 to 320 gets -20 to close
  // the gap at its start, content at -250 to 50 gets 50 to close the gap at its end, and content
  // at -50 to 250 covers the view and gets 0.
  auto axis = [](float cmin, float cmax, float vmin, float vmax, float pivot) {
    const float content = cmax - cmin, view = vmax - vmin;
    // Content of 40 units in a view of 0 to 100 starts at 0 with pivot 0 and at 60 with pivot 1.
    // Once this case is gone the content is longer than the view, so at most one of the two gaps
    // below can be open.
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

// The content's box of the last few scroll views measured, kept while
// nothing that could change it has changed anywhere: no placement or
// rectangle, no active or enabled flag, no structure. A drag asks for the box
// several times per event, and a long list's content is thousands of
// widgets. The box is in the view's own space, so the view's own moves keep
// it (MoveRelative renews the key after moving). A view destroyed and another
// made at its address cannot match: making a component moves the structure.
struct KeptContentBounds {
  // Only compared, never dereferenced, so an entry may outlive its view; null marks a slot not
  // used yet.
  const ScrollView* view = nullptr;
  uint64_t placement = 0, activity = 0, structure = 0;
  Bounds bounds{};
};
// Shared by all scroll views and refilled in turn. With more than eight views in use an entry is
// lost early, which costs a new measurement but never gives a wrong box.
std::array<KeptContentBounds, 8> g_keptContentBounds{};
size_t g_nextKeptContentBounds = 0;

// All three counters must match, so a change anywhere in the scene drops every entry. The pointer
// leads into the shared array and is good only until that slot is refilled.
KeptContentBounds* KeptContentBoundsOf(const ScrollView* view) {
  const uint64_t placement = Engine::PlacementEpoch(), activity = Engine::ActivityEpoch();
  const uint64_t structure = Engine::SceneObject::structureVersion();
  for (auto& kept : g_keptContentBounds) {
    if (kept.view == view && kept.placement == placement && kept.activity == activity && kept.structure == structure) {
      return &kept;
    }
  }
  return nullptr;
}

// Stamps the box with the counters as they are now, so the caller must be sure that it still holds
// at this moment. A view's own slot is reused first, which keeps it from filling several.
void KeepContentBounds(const ScrollView* view, const Bounds& bounds) {
  KeptContentBounds* slot = nullptr;
  for (auto& kept : g_keptContentBounds) {
    if (kept.view == view) slot = &kept;
  }
  if (!slot) {
    slot = &g_keptContentBounds[g_nextKeptContentBounds];
    g_nextKeptContentBounds = (g_nextKeptContentBounds + 1) % g_keptContentBounds.size();
  }
  slot->view = view;
  slot->placement = Engine::PlacementEpoch();
  slot->activity = Engine::ActivityEpoch();
  slot->structure = Engine::SceneObject::structureVersion();
  slot->bounds = bounds;
}
}  // namespace

// The comparison comes after the clamp, so setting 1.3 on a bar that stands at 1 tells nobody. The
// value is stored before the event, so listeners read the new one.
void ScrollBar::value(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == value_) return;
  value_ = v;
  onChange.Invoke();
}

void ScrollBar::barSize(float v) { barSize_ = std::clamp(v, 0.0f, 1.0f); }

// A press that never moved ends without an event. The flag is cleared before the listeners run, so
// they find the bar ready for the next press.
void ScrollBar::OnPress(bool pressed) {
  if (pressed) {
    dragged_ = false;
    return;
  }
  if (!dragged_) return;
  dragged_ = false;
  onDragFinished.Invoke();
}

void ScrollBar::OnDrag(Engine::Vector2 delta) {
  if (delta.x != 0.0f || delta.y != 0.0f) dragged_ = true;
}

void ScrollView::VisitReferences(Engine::ReferenceVisitor& v) {
  v(horizontalScrollBar);
  v(verticalScrollBar);
  v(centerOnChild);
}

Engine::Ref<Panel> ScrollView::panel() const { return GetComponent<Panel>(); }

// Measuring relative to the view's own transform is what lets the box survive the view's moves. An
// override that doesn't call this one bypasses the kept boxes.
Bounds ScrollView::bounds() const {
  if (const KeptContentBounds* kept = KeptContentBoundsOf(this)) return kept->bounds;
  const Bounds b = WidgetTools::CalculateRelativeWidgetBounds(transform(), transform());
  KeepContentBounds(this, b);
  return b;
}

bool ScrollView::canMoveHorizontally() const {
  return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.x != 0.0f);
}

bool ScrollView::canMoveVertically() const {
  return movement == Movement::Vertical || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.y != 0.0f);
}

// Drag amounts count down from the top while the pivot's y counts up from the bottom, hence the
// flip: a top pivot has y 1 and gives a drag amount of 0.
void ScrollView::ResetPosition() {
  springTarget_.reset();
  const Engine::Vector2 pv = PivotOffset(contentPivot);
  SetDragAmount(pv.x, 1.0f - pv.y, false);
  UpdateScrollbars();
}

// Motion can come from this view's glide, its spring target or a SpringPanel on the same object;
// all of them have to end, or the one left would go on moving the content.
void ScrollView::StopGliding() {
  gliding_ = false;
  momentum_ = {};
  springTarget_.reset();
  SpringPanel::Stop(sceneObject());
}

// Clearing the press makes Drag ignore the finger until the next press, and its release then sends
// no onDragFinished. The two arguments must belong together, since nothing here derives one from
// the other.
void ScrollView::PlaceAt(Engine::Vector3 panelPosition, Engine::Vector2 clipOffset) {
  pressed_ = false;
  dragging_ = false;
  StopGliding();
  Engine::Ref<Panel> p = panel();
  if (!p) return;
  transform()->localPosition(panelPosition);
  p->clipOffset(clipOffset);
  // UpdateScrollbars asks for the content's box even without bars, so this test saves a
  // measurement.
  if (horizontalScrollBar || verticalScrollBar) UpdateScrollbars();
}

// With content at 0 to 300 and a view of 0 to 100, an x of 0.5 puts the content's left edge at 0 -
// 0.5 * 200 = -100. The amounts are not clamped, so values outside 0 to 1 place the content past
// its ends.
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
    // Measured from the top edge, so the sign is the reverse of the x axis: a larger y lifts the
    // content to show what is lower down.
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
  // The content moves with the view, so a box kept before the move still
  // holds after it; what the clip-move listeners change is theirs to count.
  KeptContentBounds* kept = KeptContentBoundsOf(this);
  // Setting the position and the clip offset can advance the placement counter, which is why the
  // kept box was looked up before this line and is stamped anew after both.
  t->localPosition(t->localPosition() + relative);
  const Engine::Vector2 co = p->clipOffset();
  p->clipOffset({co.x - relative.x, co.y - relative.y});
  if (kept) KeepContentBounds(this, kept->bounds);
  // Runs for a zero move as well, and after the box is renewed, so a change made by a listener
  // still makes that box stale.
  onClipMove.Invoke(relative);
}

void ScrollView::MoveAbsolute(Engine::Vector3 absolute) {
  Engine::Ref<Engine::Transform> t = transform();
  if (!t) return;
  // Subtracting the converted origin cancels the transform's position and leaves only the
  // direction and length of the move.
  MoveRelative(t->InverseTransformPoint(absolute) - t->InverseTransformPoint({0, 0, 0}));
}

Engine::Vector3 ScrollView::ConstrainOffset(bool horizontal, bool vertical) const {
  Engine::Ref<Panel> p = panel();
  if (!p) return {};
  return ScrollViewConstrain(bounds(), ViewOf(*p.Get()), PivotOffset(contentPivot), horizontal, vertical);
}

bool ScrollView::RestrictWithinBounds(bool instant) { return RestrictWithinBounds(instant, true, true); }

bool ScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
  Engine::Ref<Engine::Transform> t = transform();
  if (!t || !panel()) return false;
  // An axis the movement does not allow is left uncorrected, even when the caller asks for it.
  const Engine::Vector3 offset = ConstrainOffset(horizontal && canMoveHorizontally(), vertical && canMoveVertically());
  // Offsets shorter than 0.001 units count as in place, so rounding does not start endless tiny
  // corrections. A spring still under way is dropped too.
  if (offset.sqrMagnitude() < 1e-6f) {
    springTarget_.reset();
    return false;
  }
  if (instant) {
    springTarget_.reset();
    MoveRelative(offset);
    UpdateScrollbars();
  } else {
    // Kept as an absolute position, so LateUpdate can work out the rest of the way anew each
    // frame.
    springTarget_ = t->localPosition() + offset;
  }
  return true;
}

// The inverse of SetDragAmount. Content at 0 to 400 seen through 100 to 200 gives a bar size of
// 0.25 and a value of 100 / 300, about 0.33. Content past an end gives a value outside 0 to 1,
// which the bar clamps.
void ScrollView::UpdateScrollbars() {
  Engine::Ref<Panel> p = panel();
  if (!p) return;
  const Bounds b = bounds();
  const View v = ViewOf(*p.Get());
  if (horizontalScrollBar) {
    const float content = b.max.x - b.min.x, view = v.maxX - v.minX;
    if (content > view) {
      // The size is set before the value because only the value raises an event, and its listeners
      // may read both.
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

bool ScrollView::isMoving() const {
  if (springTarget_ || gliding_) return true;
  auto sp = GetComponent<SpringPanel>();
  return sp && sp->enabled();
}

bool ScrollView::shouldMove() const {
  Engine::Ref<Panel> p = panel();
  if (!p) return false;
  const Bounds b = bounds();
  const View v = ViewOf(*p.Get());
  // The slack of 0.001 keeps content that fits exactly from counting as larger through rounding.
  const bool wider = b.max.x - b.min.x > v.maxX - v.minX + 0.001f;
  const bool taller = b.max.y - b.min.y > v.maxY - v.minY + 0.001f;
  return (canMoveHorizontally() && wider) || (canMoveVertically() && taller);
}

// Converts the touch's present point and the point it came from, then subtracts them, so camera
// zoom and the view's scale are taken into account. Without a touch the screen origin stands in
// for the present point.
Engine::Vector3 ScrollView::LocalDelta(Engine::Vector2 screenDelta) const {
  Engine::Ref<Engine::Transform> t = transform();
  if (!t) return {};
  Engine::Ref<Engine::Camera> cam = UiCamera::FindCameraForLayer(sceneObject()->layer());
  if (!cam) return {};
  const UiTouch* touch = UiCamera::currentTouch();
  const Engine::Vector2 at = touch ? touch->pos : Engine::Vector2{};
  const Engine::Vector3 now = cam->ScreenToWorldPoint({at.x, at.y, 0});
  const Engine::Vector3 before = cam->ScreenToWorldPoint({at.x - screenDelta.x, at.y - screenDelta.y, 0});
  Engine::Vector3 local = t->InverseTransformPoint(now) - t->InverseTransformPoint(before);
  local.z = 0;
  // Custom factors scale the move as well as allow it: (1, 0.5) follows the finger fully across
  // and half as far up or down.
  if (movement == Movement::Custom) {
    local.x *= customMovement.x;
    local.y *= customMovement.y;
  } else {
    if (!canMoveHorizontally()) local.x = 0;
    if (!canMoveVertically()) local.y = 0;
  }
  return local;
}

void ScrollView::Press(bool pressed) {
  if (pressed) {
    // A press refused here does not set pressed_, so Drag and the release after it do nothing
    // either.
    if (disableDragIfFits && !shouldMove()) return;
    pressed_ = true;
    dragging_ = false;
    StopGliding();
    return;
  }
  if (!pressed_) return;
  pressed_ = false;
  // Remembered before the flag is cleared, so onDragFinished listeners already see isDragging() as
  // false.
  const bool dragged = dragging_;
  dragging_ = false;
  gliding_ = dragEffect != DragEffect::None && momentum_.sqrMagnitude() > 0.0001f;
  // An enabled centring element takes precedence: the pull back is not even tried, as both would
  // aim the content at different places.
  if (centerOnChild && centerOnChild->enabled()) {
    centerOnChild->Recenter();
  } else if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
    if (RestrictWithinBounds(false)) {
      gliding_ = false;  // the pull back replaces the glide
      momentum_ = {};
    }
  }
  if (dragged) onDragFinished.Invoke();
  // A tap that moved nothing gets here too, so this event can fire without any drag before it.
  if (!isMoving()) onStoppedMoving.Invoke();
}

void ScrollView::Drag(Engine::Vector2 screenDelta) {
  if (!pressed_) return;
  Engine::Vector3 offset = LocalDelta(screenDelta);
  if (offset.sqrMagnitude() == 0.0f) return;
  // LocalDelta drops the axes the view can't move on, so a purely vertical swipe on a horizontal
  // view never starts a drag.
  if (!dragging_) {
    dragging_ = true;
    onDragStarted.Invoke();
  }
  if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
    // Past an end the content follows the finger half as far.
    // (A move that ends past an end, away from the view: the pull back
    // there points against it.)
    const Engine::Vector3 after = ConstrainOffsetAfter(offset);
    // Content at its left end dragged 20 to the right would need a pull back of -20; the signs
    // differ, so it moves 10. Dragging back towards the view gives equal signs and the full
    // distance.
    if (after.x * offset.x < 0.0f) offset.x *= 0.5f;
    if (after.y * offset.y < 0.0f) offset.y *= 0.5f;
  }
  // With the default amount of 35 each event adds 0.35 * 0.67, about 0.23, of its offset, so a
  // move of 10 units adds about 2.3. The offset is the one already halved past an end.
  momentum_ = Engine::Vector3::LerpUnclamped(momentum_, momentum_ + offset * (0.01f * momentumAmount), 0.67f);
  MoveRelative(offset);
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
  UpdateScrollbars();
}

// Works without pressed_ and leaves the momentum alone, so a pan neither needs nor disturbs a
// press.
void ScrollView::Pan(Engine::Vector2 screenDelta) {
  if (disableDragIfFits && !shouldMove()) return;
  const Engine::Vector3 offset = LocalDelta(screenDelta);
  if (offset.sqrMagnitude() == 0.0f) return;
  MoveRelative(offset);
  if (restrictWithinPanel) RestrictWithinBounds(true);
  UpdateScrollbars();
}

void ScrollView::LateUpdate() {
  if (gliding_ && !pressed_) {
    // Unscaled time keeps the glide and the spring running at their own pace when game time is
    // slowed or paused.
    const float dt = static_cast<float>(Engine::FrameLoop::Main().Time().unscaledDeltaTime);
    Engine::Vector3 step = SpringMath::SpringDampen(momentum_, 9.0f, dt);
    if (step.sqrMagnitude() > 0.0001f) {
      MoveRelative(step);
      onMomentumMove.Invoke();
      if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring && !(centerOnChild && centerOnChild->enabled())) {
        if (ConstrainOffset(canMoveHorizontally(), canMoveVertically()).sqrMagnitude() > 1e-6f) {
          // The glide ran past an end: spring back from there.
          gliding_ = false;
          momentum_ = {};
          // Sets the spring target, which the second half of this method picks up in the same
          // frame.
          RestrictWithinBounds(false);
        }
      }
      UpdateScrollbars();
    } else {
      gliding_ = false;
      momentum_ = {};
      // Called before the isMoving test, so a motion that the centring element starts holds back
      // onStoppedMoving.
      if (centerOnChild && centerOnChild->enabled()) centerOnChild->OnMomentumEnd();
      if (!isMoving()) onStoppedMoving.Invoke();
    }
  }
  if (!springTarget_) return;
  Engine::Ref<Engine::Transform> t = transform();
  if (!t) return;
  const Engine::Vector3 remaining = *springTarget_ - t->localPosition();
  const double dt = Engine::FrameLoop::Main().Time().unscaledDeltaTime;
  // Covers the same share of the rest in equal times at any frame rate: about 15 percent in a
  // frame of 1/60 second.
  Engine::Vector3 step = remaining * static_cast<float>(1.0 - std::exp(-10.0 * dt));
  const bool arrived = (remaining - step).sqrMagnitude() < 0.01f * 0.01f;
  // Within 0.01 units the last step goes all the way, as the easing alone would only keep getting
  // closer. The target is cleared first, so isMoving can report rest below.
  if (arrived) {
    step = remaining;
    springTarget_.reset();
  }
  MoveRelative(step);
  UpdateScrollbars();
  if (arrived && !isMoving()) onStoppedMoving.Invoke();
}

// Predicts the pull back without moving anything, so Drag can weaken an offset before any listener
// hears of it.
Engine::Vector3 ScrollView::ConstrainOffsetAfter(Engine::Vector3 move) {
  Engine::Ref<Engine::Transform> t = transform();
  Engine::Ref<Panel> p = panel();
  if (!t || !p) return {};
  // The content moves with the view, so after the move its box in the view's
  // space is the same and only the clip region has moved (the other way, by
  // the clip offset's change); a view that does not clip sees the same area.
  View v = ViewOf(*p.Get());
  // A move of 20 to the right turns a visible range of 0 to 100 into -20 to 80.
  if (p->clipping != Clipping::None) {
    v.minX -= move.x;
    v.maxX -= move.x;
    v.minY -= move.y;
    v.maxY -= move.y;
  }
  return ScrollViewConstrain(bounds(), v, PivotOffset(contentPivot), canMoveHorizontally(), canMoveVertically());
}

// The view found is stored in the field, so later calls skip the search, and a new parent alone
// does not change the target.
Engine::Ref<ScrollView> DragScrollView::Target() {
  if (!scrollView) scrollView = GetComponentInParent<ScrollView>();
  return scrollView;
}

void DragScrollView::OnPress(bool pressed) {
  if (auto sv = Target(); sv && isActiveAndEnabled()) sv->Press(pressed);
}

void DragScrollView::OnDrag(Engine::Vector2 delta) {
  if (auto sv = Target(); sv && isActiveAndEnabled()) sv->Drag(delta);
}

}  // namespace Widgets
