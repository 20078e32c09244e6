/*
 * Runs a drag and drop as a chain of virtual steps behind three touch messages. OnDragStart checks
 * the restriction and lets StartDragging choose the object that moves, OnDrag shifts it with the
 * finger, and OnDragEnd finds the surface and releases it. The dragging_ flag ties them together:
 * it is set on the object that moves, so with cloneOnDrag the original ignores moves and releases.
 */
#include "platform/widgets/drag_drop_item.h"

#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/messages.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/ui_camera.h"

namespace Widgets {

namespace {
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<DragDropItem>()
      .Field("restriction", &DragDropItem::restriction)
      .Field("cloneOnDrag", &DragDropItem::cloneOnDrag)
      .Field("pressAndHoldDelay", &DragDropItem::pressAndHoldDelay)
      .Field("interactable", &DragDropItem::interactable);
  Engine::Messages::Register<DragDropItem>("OnDragStart", &DragDropItem::OnDragStart);
  Engine::Messages::Register<DragDropItem>("OnDrag", &DragDropItem::OnDrag);
  Engine::Messages::Register<DragDropItem>("OnDragEnd", &DragDropItem::OnDragEnd);
  return true;
}();

void EnableCollider(const Engine::Component& c, bool on) {
  if (auto box = c.GetComponent<BoxCollider>()) box->enabled(on);
}
}  // namespace

void DragDropItem::OnDragStart() {
  if (!interactable || !isActiveAndEnabled() || dragging_) return;
  const UiTouch* touch = UiCamera::currentTouch();
  if (!touch) return;
  const float dx = std::abs(touch->totalDelta.x), dy = std::abs(touch->totalDelta.y);
  // A total move of 30 across and 10 down passes Horizontal and is refused by Vertical; an equal
  // move passes both.
  switch (restriction) {
    case Restriction::None: break;
    case Restriction::Horizontal:
      if (dx < dy) return;
      break;
    case Restriction::Vertical:
      if (dy < dx) return;
      break;
    case Restriction::PressAndHold:
      if (Engine::FrameLoop::Main().Time().realtimeSinceStartup - touch->pressTime < pressAndHoldDelay) return;
      break;
  }
  Engine::Ref<DragDropItem> dragged = StartDragging();
  if (dragged) UiCamera::SetDragged(dragged->sceneObject());
}

Engine::Ref<DragDropItem> DragDropItem::StartDragging() {
  Engine::Ref<DragDropItem> item(this);
  if (cloneOnDrag) {
    Engine::Ref<Engine::SceneObject> copy = Engine::Instantiate(sceneObject(), transform()->parent(), false);
    if (!copy) return {};
    copy->transform()->localPosition(transform()->localPosition());
    copy->transform()->localScale(transform()->localScale());
    item = copy->GetComponent<DragDropItem>();
    if (!item) return {};
    // Set before OnClone and the drag steps, since OnDragDropEnd destroys only objects marked
    // here.
    item->isCopy_ = true;
    item->OnClone(sceneObject());
  }
  item->OnDragDropStart();
  return item;
}

void DragDropItem::OnClone(Engine::Ref<Engine::SceneObject>) {}

void DragDropItem::OnDragDropStart() {
  dragging_ = true;
  // Off while dragged, so the surface under the finger can be found.
  EnableCollider(*this, false);
}

void DragDropItem::OnDrag(Engine::Vector2 delta) {
  if (dragging_) OnDragDropMove(delta);
}

void DragDropItem::OnDragDropMove(Engine::Vector2 delta) {
  Engine::Ref<Engine::Camera> cam = UiCamera::FindCameraForLayer(sceneObject()->layer());
  const UiTouch* touch = UiCamera::currentTouch();
  if (!cam || !touch) return;
  const Engine::Vector3 now = cam->ScreenToWorldPoint({touch->pos.x, touch->pos.y, 0});
  // Both ends of the move go through the camera, which turns pixels into world units: at x 300
  // with a delta of 20, the item moves by the world distance between 280 and 300.
  const Engine::Vector3 before = cam->ScreenToWorldPoint({touch->pos.x - delta.x, touch->pos.y - delta.y, 0});
  Engine::Vector3 move = now - before;
  move.z = 0;
  transform()->position(transform()->position() + move);
}

void DragDropItem::OnDragEnd() {
  if (!dragging_) return;
  const UiTouch* touch = UiCamera::currentTouch();
  Engine::Ref<Engine::SceneObject> surface;
  if (touch) {
    // The cast has to come before OnDragDropRelease, which turns the item's collider on again and
    // would let the item be found as its own surface.
    std::vector<RaycastHit> hits = UiCamera::RaycastAll(touch->pos);
    if (!hits.empty()) surface = hits.front().sceneObject;
  }
  OnDragDropRelease(surface);
}

// An override has to call this one or do the same work, or the item stays marked as dragging with
// its collider off and refuses the next drag. OnDragDropEnd comes last because it may destroy the
// object.
void DragDropItem::OnDragDropRelease(Engine::Ref<Engine::SceneObject>) {
  dragging_ = false;
  EnableCollider(*this, true);
  OnDragDropEnd();
}

void DragDropItem::OnDragDropEnd() {
  if (isCopy_) Engine::Destroy(sceneObject());
}

}  // namespace Widgets
