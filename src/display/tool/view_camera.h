#pragma once
// The object viewer's orbit camera: it circles a look-at point at a polar
// angle, an angle around the up axis and a distance. The secondary mouse
// button turns it, the wheel zooms, the arrow and W/A/S/D keys and a drag of
// the primary or middle button move the look-at point over the ground. Input
// is ignored while the moving pointer is over the tool's 3D controls.
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Zov::Utility::Tool {

class ViewCamera : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Utility.Tool.ViewCamera";
  static constexpr float kDegToRad = 0.017453292f;
  static constexpr int kRayHitCount = 10;

  struct DepthEntry {
    int depth = 0;
    Engine::Ref<Engine::SceneObject> hit;
    Engine::Vector3 point{0, 0, 0};
    Engine::Ref<Engine::SceneObject> go;
  };

  ViewCamera() = default;
  ViewCamera(const ViewCamera& other);

  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::SceneObject> _lookAtTarget;
  float _PowerCamZoom = 3.0f;
  float _PowerKeyBoardMove = 0.1f;
  float _PowerRotation = 300.0f;
  float cam_lat = 60.0f;
  float cam_long = 60.0f;
  float cam_rad = 3.0f;
  bool keyBoardMove = true;
  Engine::Vector3 lookAtPos{0, 1, 0};
  int UI_MASK = 0;
  Engine::Ref<Engine::Camera> UIcamera;
  Engine::Vector2 oldPos{0, 0};

  void MoveCamera();
  Engine::Vector3 GetLookPos() const;
  Engine::Vector3 getCartesianCoord() const;
  float getcam_lat() const { return cam_lat * kDegToRad; }
  float getcam_long() const { return cam_long * kDegToRad; }
  // True while the moving pointer is over more than one of the tool's 3D
  // controls: the camera then ignores the input of the frame.
  bool ProcessFakeTouches();
  void UpdateRotationCamera();
  void UpdateKeyBoardMove();
  void UpdateMouseDragMove();
  bool IsVisible(DepthEntry& entry) const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  // The camera's forward and right directions flattened onto the ground.
  Engine::Vector3 FlatForward() const;
  Engine::Vector3 FlatRight() const;
  std::optional<std::vector<Engine::Ref<Engine::SceneObject>>> mRayHits;
};

}  // namespace Zov::Utility::Tool
