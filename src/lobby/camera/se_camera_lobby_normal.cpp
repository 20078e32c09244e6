/*
 * Slides the rig over the ground at def_height and carries it to modules. Drags, flights and zooms
 * all place it through SetCameraPos, which also shifts the backgrounds. ResetCamera must run
 * before drags are clamped, since it derives the heading in which min_pos and max_pos are
 * measured. MoveTo prepares a flight that TickMoveTo advances and ends with the callback; ZoomTo
 * sets the two ends between which PlaceWhileZoomingIn slides the rig.
 */
#include "lobby/camera/se_camera_lobby_normal.h"

#include <cmath>
#include <utility>

#include "lobby/camera/se_camera_lobby_zoom.h"
#include "lobby/module/lobby_module.h"
#include "platform/engine/camera.h"
#include "platform/engine/screen.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Display::Camera {

namespace {
const bool kNormalRigRegistered = [] {
  Engine::TemplateTypes::Register<SECameraLobby_Normal>(SECameraLobby_Normal::FullName)
      .Field("pivot_camera", &SECameraLobby_Normal::pivot_camera)
      .Field("base_width", &SECameraLobby_Normal::base_width)
      .Field("touch_move_rate", &SECameraLobby_Normal::touch_move_rate)
      .Field("zoom", &SECameraLobby_Normal::zoom)
      .Field("max_pos", &SECameraLobby_Normal::max_pos)
      .Field("min_pos", &SECameraLobby_Normal::min_pos);
  return true;
}();

// Drops the height and scales the rest to length 1: (3, 7, 4) becomes (0.6, 0, 0.8). A vertical or
// zero vector has no ground direction and yields +z, which avoids a division by zero.
Engine::Vector3 FlatNormalized(Engine::Vector3 v) {
  v.y = 0.0f;
  const float length = std::sqrt(v.x * v.x + v.z * v.z);
  return length > 0.0f ? Engine::Vector3{v.x / length, 0.0f, v.z / length} : Engine::Vector3{0, 0, 1};
}
}  // namespace

// The heading and any flight in progress are not copied; a copy gets its heading from its own
// ResetCamera.
SECameraLobby_Normal::SECameraLobby_Normal(const SECameraLobby_Normal& other)
    : SECameraLobby(other),
      pivot_camera(other.pivot_camera),
      max_pos(other.max_pos),
      min_pos(other.min_pos),
      bg_object_list(other.bg_object_list) {}

void SECameraLobby_Normal::ResetCamera() {
  (void)kNormalRigRegistered;
  SECameraLobby::ResetCamera();
  const Engine::Vector3 f = FlatNormalized(transform()->forward());
  // The angle is measured from +z towards +x, so a forward of (1, 0, 0) gives 90. Using the
  // flattened forward keeps the camera's tilt out of the bounds.
  const float yaw = std::atan2(f.x, f.z) * 180.0f / 3.14159265358979f;
  _heading = Engine::Quaternion::AngleAxis(yaw, Engine::Vector3{0, 1, 0});
}

// Turns about the origin, not about the rig, so min_pos and max_pos are coordinates along the
// heading's axes.
Engine::Vector3 SECameraLobby_Normal::ToHeading(const Engine::Vector3& p) const { return _heading.Inverse() * p; }
Engine::Vector3 SECameraLobby_Normal::FromHeading(const Engine::Vector3& p) const { return _heading * p; }

void SECameraLobby_Normal::SetCameraPos(const Engine::Vector3& position) {
  transform()->position(position);
  for (const auto& background : bg_object_list) {
    if (!background.transform) continue;
    // Depth on the ground becomes height in the background's local frame. With rate 0.1, a rig 20
    // along x and 10 along z from def_pos puts the background at (-2, -1, 0), replacing its former
    // local position.
    background.transform->localPosition(Engine::Vector3{(def_pos.x - position.x) * background.rate,
                                                        (def_pos.z - position.z) * background.rate, 0.0f});
  }
}

void SECameraLobby_Normal::OnCameraMove(const Engine::Vector3& delta) {
  const Engine::Vector3 f = FlatNormalized(transform()->forward());
  const Engine::Vector3 r = FlatNormalized(transform()->right());
  const Engine::Vector3 p = transform()->localPosition();
  const float a = touch_move_rate.y * delta.y;
  const float b = touch_move_rate.x * delta.x;
  // Subtracted so that the rig moves against the drag and the ground appears to follow the finger.
  const Engine::Vector3 candidate{p.x - f.x * a - r.x * b, def_height, p.z - f.z * a - r.z * b};
  // Each axis is clamped on its own, so a drag into one edge of the rectangle still slides along
  // it.
  Engine::Vector3 q = ToHeading(candidate);
  bool clamped = false;
  if (q.x < min_pos.x) {
    q.x = min_pos.x;
    clamped = true;
  } else if (q.x > max_pos.x) {
    q.x = max_pos.x;
    clamped = true;
  }
  if (q.z < min_pos.z) {
    q.z = min_pos.z;
    clamped = true;
  } else if (q.z > max_pos.z) {
    q.z = max_pos.z;
    clamped = true;
  }
  // An unclamped candidate is used as computed, which spares it the rounding of a turn into the
  // heading and back.
  SetCameraPos(clamped ? FromHeading(q) : candidate);
}

void SECameraLobby_Normal::MoveTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, std::function<void()> onEnd) {
  _stateNormal.is_active = false;
  _curState = EState::MoveTo;
  if (pivot_camera && game_camera) {
    game_camera->transform()->position(pivot_camera->position());
    game_camera->transform()->rotation(pivot_camera->rotation());
  }
  Fov(def_fov);
  _clickObject = module;
  _moveRate = 0.0f;
  _moveStartPos = transform()->localPosition();
  _moveEndPos = module ? module->CameraClickPosition() : _moveStartPos;
  // Farther from the plane z = 0 the rig stops a little short, so the module
  // is not hidden under the HUD.
  const float k = std::fabs(_moveEndPos.z / -150.0f);
  // The shift is always towards negative z and grows with the distance: z = -75 gives k 0.5 and an
  // end at -90, z = -150 gives k 1 and an end at -180.
  _moveEndPos.z += -30.0f * k;
  _moveEndPos.y = def_height;
  _objectClickEndCameraCallback = std::move(onEnd);
}

void SECameraLobby_Normal::TickMoveTo() {
  if (!_clickObject) {
    _curState = EState::Normal;
    return;
  }
  if (_moveRate < 1.0f) {
    // At 5 per second, frames of 0.02 s add 0.1 each and the flight takes about ten ticks. The min
    // makes the last step land exactly on the end.
    _moveRate = std::min(1.0f, _moveRate + SmoothedFrameTime() * 5.0f);
    SetCameraPos(Engine::Vector3::Lerp(_moveStartPos, _moveEndPos, _moveRate));
    // The tick that arrives falls through and runs the callback at once; later ticks find it empty
    // and do nothing more.
    if (_moveRate < 1.0f) return;
  }
  if (_objectClickEndCameraCallback) {
    auto callback = std::move(_objectClickEndCameraCallback);
    _objectClickEndCameraCallback = nullptr;
    callback();
  }
}

void SECameraLobby_Normal::ZoomTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, const std::string& moduleId,
                                  int32_t zoomIndex) {
  // Read before PrepareZoom and BeginZoom, so it tells the state this call started from.
  const bool wasZoomed = _curState == EState::Zoom;
  if (!PrepareZoom(module, zoomIndex)) return;
  Engine::Vector3 over = module->CameraClickPosition();
  over.y = def_height;
  // Not yet zoomed, the rig jumps over the module; a switch keeps sliding
  // from wherever the last zoom left it.
  if (!wasZoomed) SetCameraPos(over);
  // Taken after the possible jump: a first zoom already starts over the module, while a switch
  // slides there from its present place.
  _stateInfo.click_start_pos = transform()->localPosition();
  _stateInfo.click_end_pos = over;
  BeginZoom(module, moduleId, zoomIndex);
}

void SECameraLobby_Normal::PlaceWhileZoomingIn(float rate) {
  SetCameraPos(Engine::Vector3::Lerp(_stateInfo.click_start_pos, _stateInfo.click_end_pos, rate));
}

void SECameraLobby_Normal::VisitReferences(Engine::ReferenceVisitor& v) {
  SECameraLobby::VisitReferences(v);
  v(_clickObject);
  v(pivot_camera);
  for (auto& background : bg_object_list) v(background.transform);
}

}  // namespace Zov::Scene::Display::Camera
