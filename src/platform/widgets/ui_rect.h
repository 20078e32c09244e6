#pragma once
// The base of the widget toolkit's rectangles (widgets and panels): four
// sides that can be anchored to other rectangles, an alpha that multiplies
// down the tree, and a change count in place of a redraw (nothing is drawn).
//
// An anchored side follows its target: a point between the target's two
// opposite sides (`relative` 0 is the target's left or bottom, 1 its right or
// top) plus `absolute` units. A target without a rectangle counts as a point.
// Anchors are applied when the rectangle is enabled, whenever
// UpdateAnchors / ResetAndUpdateAnchors is called, and with
// AnchorUpdate::OnUpdate in every frame in which anything was moved or
// resized (a still frame skips them). Sides without a target keep their place.
#include <array>
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/structure_cache.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Widgets {

// Where a rectangle's position lies on it.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// The pivot as parts of the rectangle from its bottom left: TopLeft is (0, 1).
Engine::Vector2 PivotOffset(Pivot pivot);

// An axis-aligned box (min and max corners).
struct Bounds {
  Engine::Vector3 min;
  Engine::Vector3 max;
  Engine::Vector3 center() const { return (min + max) * 0.5f; }
  Engine::Vector3 size() const { return max - min; }
  void Encapsulate(Engine::Vector3 p);
};

struct AnchorPoint {
  Engine::Ref<Engine::Transform> target;
  float relative = 0.0f;
  int absolute = 0;

  void Set(const Engine::Ref<Engine::Transform>& t, float rel, int abs) {
    target = t;
    relative = rel;
    absolute = abs;
  }
};

class UiRect : public Engine::Component {
 public:
  enum class AnchorUpdate { OnEnable, OnUpdate };

  AnchorPoint leftAnchor;
  AnchorPoint rightAnchor{{}, 1.0f, 0};
  AnchorPoint bottomAnchor;
  AnchorPoint topAnchor{{}, 1.0f, 0};
  AnchorUpdate updateAnchors = AnchorUpdate::OnEnable;

  // Whether any side has a target.
  bool isAnchored() const;
  // Anchors the four sides to the target's edges (left and bottom at
  // relative 0, right and top at 1) with these offsets, and applies them.
  void SetAnchor(const Engine::Ref<Engine::Transform>& target, int left, int bottom, int right, int top);
  void SetAnchor(const Engine::Ref<Engine::SceneObject>& target, int left, int bottom, int right, int top);
  // Applies the anchors now.
  void UpdateAnchors();
  // The same, after the targets' own anchors were applied.
  void ResetAndUpdateAnchors();

  virtual float alpha() const = 0;
  virtual void alpha(float value) = 0;
  // The alpha times the final alpha of the nearest rectangle above.
  virtual float finalAlpha() const;

  // The corners in the rectangle's own local space: bottom left, top left,
  // top right, bottom right.
  virtual std::array<Engine::Vector3, 4> localCorners() const = 0;
  std::array<Engine::Vector3, 4> worldCorners() const;
  // The middles of the sides (left, top, right, bottom) in `relativeTo`'s
  // local space (world space when unset).
  std::array<Engine::Vector3, 4> GetSides(const Engine::Ref<Engine::Transform>& relativeTo) const;

  // Marks the rectangle (and its descendants') for a redraw.
  virtual void Invalidate(bool includeChildren);
  // How often it was marked.
  int changeCount() const { return changeCount_; }

  // The nearest rectangle on an ancestor (not this object).
  Engine::Ref<UiRect> parentRect() const;
  // The same as a plain pointer (nullptr for none), valid until the scene's
  // structure next changes: for the walks made every frame.
  UiRect* ParentRectNow() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  UiRect() = default;
  UiRect(const UiRect&) = default;

  void OnEnable() override;
  void Update() override;
  // Gives the rectangle the four sides, in its parent's local space.
  virtual void OnAnchor(float left, float bottom, float right, float top) = 0;

 private:
  int changeCount_ = 0;
  // The placement count when the anchors last ran: a frame's pass is skipped
  // while nothing anywhere has moved or changed size since.
  uint64_t anchoredAt_ = 0;
  Engine::StructureCache<UiRect> parentRect_;
  // The rectangle on each anchor's target (left, right, bottom, top).
  Engine::StructureCache<UiRect> anchorRects_[4];
};

}  // namespace Widgets
