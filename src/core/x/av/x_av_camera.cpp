/*
 * Turns touches and the wheel into motion of a pivot and its camera. Update works out whether the
 * pointer is on a widget and hands the frame to Step, which follows one drag by its finger id and
 * then applies the wheel. Start must run before ResetCamera, because it stores the zoom that
 * ResetCamera restores.
 */
#include "core/x/av/x_av_camera.h"

#include "platform/engine/camera.h"
#include "platform/engine/desktop_input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/ui_camera.h"

void XAVCamera::Start() {
  const float scale = static_cast<float>(Engine::Screen::width()) / 1280.0f;
  // Both axes scale by the width: at 1920 pixels the scale is 1.5 and the default area ends at
  // (1920, 1080).
  touch_area = Engine::Rect(touch_area.x * scale, touch_area.y * scale, touch_area.width * scale,
                            touch_area.height * scale);
  main_camera = camera_object ? camera_object->GetComponent<Engine::Camera>() : Engine::Ref<Engine::Camera>();
  if (main_camera) camera_start_size = main_camera->orthographicSize;
}

void XAVCamera::OnEnable() {
  // A drag cut off by disabling is dropped, since its finger may have lifted in the meantime.
  finger_id = -1;
  is_active = false;
  cur_pos = {};
}

void XAVCamera::ResetCamera() {
  if (camera_object) camera_object->transform()->localPosition({0, 0, 0});
  transform()->localEulerAngles({0, 0, 0});
  if (main_camera) main_camera->orthographicSize = camera_start_size;
}

bool XAVCamera::InTouchArea(Engine::Vector2 p) const {
  return touch_area.x <= p.x && p.x <= touch_area.width && touch_area.y <= p.y && p.y <= touch_area.height;
}

void XAVCamera::Step(const std::vector<Engine::Touch>& touches, float scroll, bool over_screens) {
  using Engine::TouchPhase;
  if (is_active) {
    const Engine::Touch* found = nullptr;
    for (const auto& t : touches) {
      if (t.fingerId == finger_id) {
        found = &t;
        break;
      }
    }
    if (found != nullptr && found->phase != TouchPhase::Ended && found->phase != TouchPhase::Canceled) {
      cur_pos = found->position;
      // Angles come from the drag's start, not the last frame, so rounding does not add up. At
      // rate 1, a move from (100, 100) to (130, 90) adds -10 to x and 30 to y.
      transform()->localEulerAngles({target_start_rot.x + touch_rot_rate * (cur_pos.y - start_pos.y),
                                     target_start_rot.y + touch_rot_rate * (cur_pos.x - start_pos.x),
                                     target_start_rot.z});
    } else {
      finger_id = -1;
      is_active = false;
      cur_pos = {};
    }
  } else {
    for (const auto& t : touches) {
      if (t.phase != TouchPhase::Began || !InTouchArea(t.position)) continue;
      // A touch that begins over a widget is passed over for good: later frames no longer report
      // it as Began.
      if (!over_screens) {
        is_active = true;
        finger_id = t.fingerId;
        start_pos = t.position;
        cur_pos = t.position;
        target_start_rot = transform()->localEulerAngles();
      }
      break;
    }
  }
  // A hovered widget blocks the wheel but does not stop a drag already under way.
  if (over_screens || scroll == 0.0f) return;
  if (!is_camera_2d) {
    if (!camera_object) return;
    auto t = camera_object->transform();
    const Engine::Vector3 back = (t->forward() * -1.0f).normalized();
    t->position(t->position() + back * (scroll_rate * scroll));
  } else if (main_camera) {
    main_camera->orthographicSize += scroll_rate * scroll;
  }
}

void XAVCamera::Update() {
  const auto hovered = Widgets::UiCamera::hoveredObject();
  const bool over = hovered && !(root_ui && hovered == root_ui);
  Step(Engine::Input::touches(), Engine::Mouse::GetAxis("Mouse ScrollWheel"), over);
}

void XAVCamera::VisitReferences(Engine::ReferenceVisitor& v) {
  v(camera_object);
  v(root_ui);
  v(main_camera);
}
