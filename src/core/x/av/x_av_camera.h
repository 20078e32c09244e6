#pragma once
// The animation viewer's camera rig, on the pivot the viewing camera hangs
// from: a one-finger drag begun inside the touch area turns (horizontal) and
// tilts (vertical) the pivot, the scroll wheel moves the camera along its
// backward axis (or grows a 2D camera's orthographic size), and ResetCamera
// puts pivot, camera and zoom back.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/math.h"

namespace Engine {
class Camera;
}

class XAVCamera : public Engine::Component {
 public:
  // Pixels of a 1280-wide screen; width and height are the right and top
  // edges, not sizes.
  Engine::Rect touch_area{0, 0, 1280, 720};
  float touch_rot_rate = 1.0f;
  float scroll_rate = 1.0f;
  Engine::Ref<Engine::SceneObject> camera_object;
  Engine::Ref<Engine::SceneObject> root_ui;
  bool is_camera_2d = false;

  bool is_active = false;
  int finger_id = -1;
  Engine::Vector2 start_pos{};
  Engine::Vector2 cur_pos{};
  Engine::Vector3 target_start_rot{};
  Engine::Ref<Engine::Camera> main_camera;
  float camera_start_size = 0.0f;

  void ResetCamera();
  // One frame of input: the touches, the wheel's value and whether the
  // pointer is over the screens (a hovered widget other than root_ui).
  void Step(const std::vector<Engine::Touch>& touches, float scroll, bool over_screens);
  bool InTouchArea(Engine::Vector2 position) const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
};
