#pragma once
// An item the player drags and drops: once a touch on it starts dragging
// (and the restriction allows it), the item, or with `cloneOnDrag` a copy
// of it made beside it, follows the finger; on release the drop surface is
// the top collider under the finger (the dragged item's own collider is off
// while it is dragged). A dropped copy is destroyed, a dropped item stays
// where it was let go. The steps are virtual so that kits can extend them;
// the touch dispatch reaches them by message name.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"

namespace Widgets {

class DragDropItem : public Engine::Component {
 public:
  enum class Restriction { None = 0, Horizontal = 1, Vertical = 2, PressAndHold = 3 };

  DragDropItem() = default;
  DragDropItem(const DragDropItem&) = default;

  Restriction restriction = Restriction::None;
  bool cloneOnDrag = false;
  // Seconds a press must last before a drag starts, with PressAndHold.
  float pressAndHoldDelay = 1.0f;
  bool interactable = true;

  // Being dragged now (on the copy when a copy is dragged).
  bool isDragging() const { return dragging_; }

  // Touch handlers.
  virtual void OnDragStart();
  virtual void OnDrag(Engine::Vector2 delta);
  virtual void OnDragEnd();

  // Steps of a drag and drop.
  // Makes the dragged object: this item, or a copy whose OnClone runs first.
  virtual Engine::Ref<DragDropItem> StartDragging();
  // On a fresh copy, with the item it was made from.
  virtual void OnClone(Engine::Ref<Engine::SceneObject> original);
  virtual void OnDragDropStart();
  // Moves the dragged object by a screen delta (pixels).
  virtual void OnDragDropMove(Engine::Vector2 delta);
  // The release over `surface` (none when nothing was under the finger).
  virtual void OnDragDropRelease(Engine::Ref<Engine::SceneObject> surface);
  // Last: a copy destroys itself.
  virtual void OnDragDropEnd();

 private:
  bool dragging_ = false;
  bool isCopy_ = false;
};

}  // namespace Widgets
