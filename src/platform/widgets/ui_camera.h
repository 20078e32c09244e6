#pragma once
// The UI camera: sits beside an engine camera and finds what a touch at a
// screen point hits. A box collider is hit when it is active and enabled, its
// layer is drawn by the camera and accepted by `eventReceiverMask`, the ray
// through the point crosses it, and every soft-clipping panel above it shows
// the point there. Hits come topmost first: by the depth of their panel, then
// of their widget (the widget on the collider's object, else the deepest
// widget below it).
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"

namespace Widgets {

struct RaycastHit {
  Engine::Ref<Engine::SceneObject> sceneObject;
  Engine::Vector3 point;  // world space
  int panelDepth = 0;
  int depth = 0;  // the widget's
};

class UiCamera : public Engine::Component {
 public:
  UiCamera() = default;
  UiCamera(const UiCamera&) = default;

  int eventReceiverMask = -1;

  // The engine camera on this object.
  Engine::Ref<Engine::Camera> camera() const;

  // Every hit at the screen point (pixels from the bottom left), topmost
  // first; none when the point lies outside the camera's viewport.
  std::vector<RaycastHit> Raycast(Engine::Vector2 screenPoint) const;

  // The hits of every UI camera, the highest camera depth first. While a UI
  // camera is enabled this is the event system's raycast.
  static std::vector<RaycastHit> RaycastAll(Engine::Vector2 screenPoint);

  // Enabled UI cameras on active objects, highest camera depth first.
  static std::vector<Engine::Ref<UiCamera>> list();
  // The camera that draws `layer`: a UI camera's first, else any camera's.
  static Engine::Ref<Engine::Camera> FindCameraForLayer(int layer);

 protected:
  void OnEnable() override;
};

}  // namespace Widgets
