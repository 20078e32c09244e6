#pragma once
// A scroll view moves the content of a clipping panel on the same object: it
// moves the panel's transform and its clip offset the opposite way, so the
// visible region stays where it is while the content slides under it.
//
// The drag amount places the content in the view along each axis the
// movement allows: 0 shows the content's left (or top) edge at the view's,
// 1 its right (or bottom) edge at the view's. ResetPosition places the
// content by its pivot (a top-left pivot shows the top left). Restricting
// pulls content that was moved too far back within the view (content smaller
// than the view is aligned by its pivot), at once or over a few frames.
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/math.h"
#include "platform/widgets/ui_rect.h"

namespace Widgets {

class Panel;
class CenterOnChild;
class ScrollView;

// Passes the touches on a collider inside a scroll view's content to the
// scroll view (the nearest one above when `scrollView` is unset).
class DragScrollView : public Engine::Component {
 public:
  DragScrollView() = default;
  DragScrollView(const DragScrollView&) = default;

  Engine::Ref<ScrollView> scrollView;

  void OnPress(bool pressed);
  void OnDrag(Engine::Vector2 delta);
  // The scroll view the touches go to.
  Engine::Ref<ScrollView> Target();

  void VisitReferences(Engine::ReferenceVisitor& v) override { v(scrollView); }
};

// A scroll bar as data: where the view stands in the content (0 .. 1) and how
// much of the content the view shows.
class ScrollBar : public Engine::Component {
 public:
  ScrollBar() = default;
  ScrollBar(const ScrollBar&) = default;

  float value() const { return value_; }
  // Clamped to 0 .. 1; onChange fires when the value changes.
  void value(float v);
  float barSize() const { return barSize_; }
  void barSize(float v);

  Engine::EngineEvent<> onChange;
  // A press on the bar that dragged it has ended (the touches the UI camera
  // sends to the bar's collider: "OnPress", "OnDrag").
  Engine::EngineEvent<> onDragFinished;

  void OnPress(bool pressed);
  void OnDrag(Engine::Vector2 delta);

 private:
  float value_ = 0.0f;
  float barSize_ = 1.0f;
  bool dragged_ = false;
};

class ScrollView : public Engine::Component {
 public:
  enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };
  // What a drag leaves behind: nothing, a glide, or a glide and a pull back
  // within the view when the content was dragged past its ends.
  enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };

  ScrollView() = default;
  ScrollView(const ScrollView&) = default;

  Movement movement = Movement::Horizontal;
  Pivot contentPivot = Pivot::TopLeft;
  Engine::Vector2 customMovement{1, 0};
  Engine::Ref<ScrollBar> horizontalScrollBar;
  Engine::Ref<ScrollBar> verticalScrollBar;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  // How much of the drag's speed the glide keeps.
  float momentumAmount = 35.0f;
  // Pull content dragged too far back within the view when the drag ends
  // (and a drag past an end moves half as far).
  bool restrictWithinPanel = true;
  // Refuse drags while the content fits inside the view.
  bool disableDragIfFits = false;
  // The centring element: it places the content when a press ends and when
  // the glide runs out, in place of the pull back.
  Engine::Ref<CenterOnChild> centerOnChild;

  // The first drag movement of a press.
  Engine::EngineEvent<> onDragStarted;
  // The press that dragged has ended.
  Engine::EngineEvent<> onDragFinished;
  // Each frame the glide moves the content.
  Engine::EngineEvent<> onMomentumMove;
  // The content came to rest: the glide ran out with no spring moving it.
  Engine::EngineEvent<> onStoppedMoving;
  // The content moved under the clip (drag, glide, spring, relative moves);
  // the argument is the move in panel-local units.
  Engine::EngineEvent<Engine::Vector3> onClipMove;

  // The panel on this object.
  Engine::Ref<Panel> panel() const;
  // The content's box in the panel's local space, measured from the widgets
  // below; a subclass may give fixed bounds instead (every move and restrict
  // uses these).
  virtual Bounds bounds() const;
  bool canMoveHorizontally() const;
  bool canMoveVertically() const;
  // A restriction, a spring or a glide is still moving the content.
  bool isMoving() const;
  bool isDragging() const { return dragging_; }
  Engine::Vector3 currentMomentum() const { return momentum_; }
  void currentMomentum(Engine::Vector3 v) { momentum_ = v; }
  // Whether the content is larger than the view along an axis it can move.
  bool shouldMove() const;

  // Touch input, normally from the drag handlers of the content's colliders:
  // a press stops any glide or spring; a drag moves the content by a screen
  // delta (pixels) and builds the glide; the release lets it go.
  void Press(bool pressed);
  void Drag(Engine::Vector2 screenDelta);
  // A pan ("OnPan", a screen delta in pixels) moves the content like a drag
  // step without a press: no glide builds, and content moved past an end
  // is held within the view at once. Nothing in this client's dispatch
  // sends pans (no controller drives the UI); elements hand them on.
  void Pan(Engine::Vector2 screenDelta);

  // Ends a glide or a spring under way where the content stands (a finger
  // held on it keeps dragging): a move made by code is not undone by a
  // motion that aimed at the content's old ends.
  void StopGliding();
  void ResetPosition();
  // Puts the content at a place (the panel's place with its clip offset),
  // at once: a drag, glide or spring under way ends where it stands, and
  // no clip move is told (the place is set, not scrolled to).
  void PlaceAt(Engine::Vector3 panelPosition, Engine::Vector2 clipOffset);
  void SetDragAmount(float x, float y, bool updateScrollbars);
  // Moves the content by `relative` (panel-local units).
  void MoveRelative(Engine::Vector3 relative);
  // Moves the content by a world-space offset.
  void MoveAbsolute(Engine::Vector3 absolute);
  // True when the content had to move.
  bool RestrictWithinBounds(bool instant);
  bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
  void UpdateScrollbars();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void LateUpdate() override;

 private:
  // The content's move that brings it within the view.
  Engine::Vector3 ConstrainOffset(bool horizontal, bool vertical) const;
  // Where the content would stand out of the view after that move.
  Engine::Vector3 ConstrainOffsetAfter(Engine::Vector3 move);
  // The screen delta as a move in the panel's local space, on its axes.
  Engine::Vector3 LocalDelta(Engine::Vector2 screenDelta) const;

  std::optional<Engine::Vector3> springTarget_;  // panel local position being moved to
  Engine::Vector3 momentum_{};
  bool pressed_ = false;
  bool dragging_ = false;
  bool gliding_ = false;
};

}  // namespace Widgets
