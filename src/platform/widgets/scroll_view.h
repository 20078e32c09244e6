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

 private:
  float value_ = 0.0f;
  float barSize_ = 1.0f;
};

class ScrollView : public Engine::Component {
 public:
  enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };

  ScrollView() = default;
  ScrollView(const ScrollView&) = default;

  Movement movement = Movement::Horizontal;
  Pivot contentPivot = Pivot::TopLeft;
  Engine::Vector2 customMovement{1, 0};
  Engine::Ref<ScrollBar> horizontalScrollBar;
  Engine::Ref<ScrollBar> verticalScrollBar;

  // The panel on this object.
  Engine::Ref<Panel> panel() const;
  // The content's box in the panel's local space.
  Bounds bounds() const;
  bool canMoveHorizontally() const;
  bool canMoveVertically() const;
  // A restriction is still moving the content.
  bool isMoving() const { return springTarget_.has_value(); }

  void ResetPosition();
  void SetDragAmount(float x, float y, bool updateScrollbars);
  // Moves the content by `relative` (panel-local units).
  void MoveRelative(Engine::Vector3 relative);
  // Moves the content by a world-space offset.
  void MoveAbsolute(Engine::Vector3 absolute);
  // True when the content had to move.
  bool RestrictWithinBounds(bool instant);
  bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
  void UpdateScrollbars();

  void VisitReferences(Engine::ReferenceVisitor& v) override {
    v(horizontalScrollBar);
    v(verticalScrollBar);
  }

 protected:
  void LateUpdate() override;

 private:
  // The content's move that brings it within the view.
  Engine::Vector3 ConstrainOffset(bool horizontal, bool vertical) const;
  std::optional<Engine::Vector3> springTarget_;  // panel local position being moved to
};

}  // namespace Widgets
