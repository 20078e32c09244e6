/*
 * Places the viewer's camera on a sphere around a look-at point and turns it towards that centre.
 * Each Update first moves the camera from the stored angles, distance and look-at position, then
 * lets the input handlers change those values, so input of one frame shows in the next. When
 * ProcessFakeTouches reports the pointer over the controls, the handlers are skipped, but the
 * camera has already followed its target.
 */
#include "display/tool/view_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/desktop_input.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/ui_camera.h"

namespace Zov::Utility::Tool {

namespace {
const bool kViewCameraTypes = [] {
  Engine::TemplateTypes::Register<ViewCamera>(ViewCamera::FullName)
      .Field("_PowerCamZoom", &ViewCamera::_PowerCamZoom)
      .Field("_PowerKeyBoardMove", &ViewCamera::_PowerKeyBoardMove)
      .Field("_PowerRotation", &ViewCamera::_PowerRotation)
      .Field("cam_lat", &ViewCamera::cam_lat)
      .Field("cam_long", &ViewCamera::cam_long)
      .Field("cam_rad", &ViewCamera::cam_rad)
      .Field("keyBoardMove", &ViewCamera::keyBoardMove)
      .Field("lookAtPos", &ViewCamera::lookAtPos)
      .Field("UIcamera", &ViewCamera::UIcamera);
  return true;
}();

float ViewCameraFrameTime() { return static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime); }

// The camera named as the main one, else the first camera.
Engine::Ref<Engine::Camera> ViewCameraMain() {
  const auto cameras = Engine::Camera::allCameras();
  for (const auto& camera : cameras) {
    if (camera && camera->sceneObject() && camera->sceneObject()->name() == "MainCamera") return camera;
  }
  return cameras.empty() ? Engine::Ref<Engine::Camera>() : cameras.front();
}

// The rotation whose forward direction is `direction` (up kept up).
Engine::Quaternion ViewCameraLookRotation(Engine::Vector3 direction) {
  const Engine::Vector3 d = direction.normalized();
  if (d.sqrMagnitude() == 0.0f) return Engine::Quaternion::identity();
  const float yaw = std::atan2(d.x, d.z) / ViewCamera::kDegToRad;
  // Pitch is negated, so looking down is positive: a y of -0.5 gives +30 degrees. The clamp
  // catches a y rounded just past 1, for which asin would give NaN.
  const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f)) / ViewCamera::kDegToRad;
  return Engine::Quaternion::Euler(pitch, yaw, 0.0f);
}
}  // namespace

// UI_MASK, oldPos and the hit list are not copied; the copy starts with their defaults and Start
// works out its own mask.
ViewCamera::ViewCamera(const ViewCamera& other)
    : Engine::Component(other),
      _camera(other._camera),
      _lookAtTarget(other._lookAtTarget),
      _PowerCamZoom(other._PowerCamZoom),
      _PowerKeyBoardMove(other._PowerKeyBoardMove),
      _PowerRotation(other._PowerRotation),
      cam_lat(other.cam_lat),
      cam_long(other.cam_long),
      cam_rad(other.cam_rad),
      keyBoardMove(other.keyBoardMove),
      lookAtPos(other.lookAtPos),
      UIcamera(other.UIcamera) {}

void ViewCamera::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_camera);
  v(_lookAtTarget);
  v(UIcamera);
}

void ViewCamera::Start() {
  (void)kViewCameraTypes;
  MoveCamera();
  const int layer = Engine::LayerMask::NameToLayer("UI_3D");
  // Layer 5 would give the mask 32. An unknown layer gives 0, and then ProcessFakeTouches never
  // holds back input.
  UI_MASK = layer >= 0 ? (1 << layer) : 0;
}

void ViewCamera::Update() {
  MoveCamera();
  if (ProcessFakeTouches()) return;
  UpdateRotationCamera();
  UpdateKeyBoardMove();
  UpdateMouseDragMove();
}

Engine::Vector3 ViewCamera::GetLookPos() const {
  // With a target, lookAtPos is an offset from it, so the camera follows a moving target; without
  // one it is the world position itself.
  return _lookAtTarget ? _lookAtTarget->transform()->position() + lookAtPos : lookAtPos;
}

Engine::Vector3 ViewCamera::getCartesianCoord() const {
  // cam_lat is measured down from the up axis, so 90 is level with the look-at point. The defaults
  // 60, 60 and 3 place the camera 1.5 above it, 2.25 along x and about 1.3 along z, a distance of
  // 3.
  const float lat = getcam_lat();
  const float lon = getcam_long();
  return GetLookPos() + Engine::Vector3{std::sin(lon) * std::sin(lat) * cam_rad, std::cos(lat) * cam_rad,
                                        std::cos(lon) * std::sin(lat) * cam_rad};
}

void ViewCamera::MoveCamera() {
  if (!_camera) _camera = ViewCameraMain();
  if (!_camera) return;
  const Engine::Vector3 position = getCartesianCoord();
  _camera->transform()->position(position);
  _camera->transform()->rotation(ViewCameraLookRotation(GetLookPos() - position));
}

bool ViewCamera::ProcessFakeTouches() {
  const Engine::Vector2 pointer = Engine::Mouse::mousePosition();
  // A resting pointer returns early, so input is held back only in frames where it has moved.
  if (Engine::Vector2::Distance(pointer, oldPos) < 0.001f) return false;
  oldPos = pointer;
  if (!_camera) return false;
  const Engine::Vector3 viewport = _camera->ScreenToViewportPoint(Engine::Vector3{pointer.x, pointer.y, 0});
  // Comparisons with NaN are false, so the range tests alone would let it through.
  if (!std::isfinite(viewport.x) || !std::isfinite(viewport.y) || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 ||
      viewport.y > 1)
    return false;
  if (!UIcamera || UI_MASK == 0) return false;
  if (!mRayHits) mRayHits.emplace();
  mRayHits->clear();
  // The controls under the pointer, seen through the camera that draws
  // them, at most ten.
  for (const auto& hit : Widgets::UiCamera::RaycastThrough(*UIcamera.Get(), pointer, UI_MASK)) {
    if (mRayHits->size() >= static_cast<size_t>(kRayHitCount)) break;
    mRayHits->push_back(hit.sceneObject);
  }
  return mRayHits->size() > 1;
}

void ViewCamera::UpdateRotationCamera() {
  const float dt = ViewCameraFrameTime();
  if (Engine::Mouse::GetMouseButton(1)) {
    cam_long += _PowerRotation * Engine::Mouse::GetAxis("Mouse X") * dt;
    // Brings the angle back into 0 to 360: 350 plus a turn of 15 gives 365, which becomes 5.
    if (cam_long < 0.0f) cam_long += 360.0f;
    else if (cam_long > 360.0f) cam_long -= 360.0f;
    // Stopping at 1 and 179 keeps the camera off the vertical axis, where neither yaw nor a
    // flattened forward direction is defined.
    cam_lat = std::clamp(cam_lat + _PowerRotation * Engine::Mouse::GetAxis("Mouse Y") * dt, 1.0f, 179.0f);
  }
  const float wheel = Engine::Mouse::GetAxis("Mouse ScrollWheel");
  // Only the wheel's sign counts. With a frame of 0.02 s and a power of 3 the factor is 1.09, so a
  // distance of 3 grows to 3.27, and one step back at the same frame time restores it.
  const float factor = 1.0f + dt * 1.5f * _PowerCamZoom;
  if (wheel > 0.0f) cam_rad *= factor;
  else if (wheel < 0.0f) cam_rad /= factor;
}

Engine::Vector3 ViewCamera::FlatForward() const {
  if (!_camera) return {};
  Engine::Vector3 f = _camera->transform()->forward();
  f.y = 0.0f;
  return f.normalized();
}

Engine::Vector3 ViewCamera::FlatRight() const {
  if (!_camera) return {};
  Engine::Vector3 r = _camera->transform()->right();
  r.y = 0.0f;
  return r.normalized();
}

void ViewCamera::UpdateKeyBoardMove() {
  if (!keyBoardMove) return;
  const Engine::Vector3 forward = FlatForward() * _PowerKeyBoardMove;
  const Engine::Vector3 right = FlatRight() * _PowerKeyBoardMove;
  using Engine::Input;
  using Engine::KeyCode;
  if (Input::GetKey(KeyCode::UpArrow) || Input::GetKey(Engine::KeyCodes::W)) lookAtPos += forward;
  if (Input::GetKey(KeyCode::DownArrow) || Input::GetKey(Engine::KeyCodes::S)) lookAtPos -= forward;
  if (Input::GetKey(KeyCode::RightArrow) || Input::GetKey(Engine::KeyCodes::D)) lookAtPos += right;
  if (Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(Engine::KeyCodes::A)) lookAtPos -= right;
}

void ViewCamera::UpdateMouseDragMove() {
  if (!Engine::Mouse::GetMouseButton(0) && !Engine::Mouse::GetMouseButton(2)) return;
  // The axes are negated so the look-at point moves against the drag and the scene seems to follow
  // the pointer.
  lookAtPos += FlatForward() * -Engine::Mouse::GetAxis("Mouse Y") + FlatRight() * -Engine::Mouse::GetAxis("Mouse X");
}

bool ViewCamera::IsVisible(DepthEntry& entry) const {
  if (!entry.go) return true;
  // Walks from the object up to the root; a single panel that does not show the point hides the
  // entry, so nested panels must all show it.
  for (auto node = entry.go->transform(); node; node = node->parent()) {
    auto panel = node->GetComponent<Widgets::Panel>();
    if (panel && !panel->IsVisible(entry.point)) return false;
  }
  return true;
}

}  // namespace Zov::Utility::Tool
