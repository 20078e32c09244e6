/*
 * Moves the rig's pivot over a surface by composing two curves: a two-dimensional rate picks a
 * point on curve_x, curve_y is moved there, and the point on curve_y becomes the pivot's position.
 * ResetCamera and OnCameraMove both go through SetCameraRate, which clamps, stores and applies the
 * rate. MoveTo only records a tapped module and a callback, and TickMoveTo runs that callback
 * once.
 */
#include "lobby/camera/se_camera_lobby_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/x/x_curve.h"
#include "platform/engine/camera.h"
#include "lobby/camera/se_camera_lobby_zoom.h"
#include "lobby/module/lobby_module.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Display::Camera {

namespace {
const bool kCurveRigRegistered = [] {
  Engine::TemplateTypes::Register<SECameraLobby_Curve>(SECameraLobby_Curve::FullName)
      .Field("game_camera", &SECameraLobby_Curve::game_camera)
      .Field("base_width", &SECameraLobby_Curve::base_width)
      .Field("touch_move_rate", &SECameraLobby_Curve::touch_move_rate)
      .Field("zoom", &SECameraLobby_Curve::zoom)
      .Field("pivot_pos", &SECameraLobby_Curve::pivot_pos)
      .Field("pivot_zoom", &SECameraLobby_Curve::pivot_zoom)
      .Field("curve_x", &SECameraLobby_Curve::curve_x)
      .Field("curve_y", &SECameraLobby_Curve::curve_y)
      .Field("curve_rate", &SECameraLobby_Curve::curve_rate)
      .Field("min", &SECameraLobby_Curve::min)
      .Field("max", &SECameraLobby_Curve::max)
      .Field("look_at_x", &SECameraLobby_Curve::look_at_x)
      .Field("look_at_y", &SECameraLobby_Curve::look_at_y);
  return true;
}();

// Turns the transform to face the point, its up towards the world's up.
void CurveRigLookAt(Engine::Transform& t, const Engine::Vector3& point) {
  // A point straight above gives flat 0 and a pitch of -90 with yaw 0. Only a point equal to the
  // position has no direction, and then the rotation stays as it was.
  const Engine::Vector3 d = point - t.position();
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  if (flat <= 0.0f && d.y == 0.0f) return;
  constexpr float kDegrees = 180.0f / 3.14159265358979f;
  const float yaw = std::atan2(d.x, d.z) * kDegrees;
  // Negated because a negative pitch looks up: an offset of (0, 1, 1) gives flat 1, an angle of 45
  // and a pitch of -45.
  const float pitch = -std::atan2(d.y, flat) * kDegrees;
  t.rotation(Engine::Quaternion::Euler(pitch, yaw, 0.0f));
}
}  // namespace

// The click state and the pending callback stay at their defaults, so a copy never reports the
// arrival of the original's tap.
SECameraLobby_Curve::SECameraLobby_Curve(const SECameraLobby_Curve& other)
    : SECameraLobby(other),
      pivot_pos(other.pivot_pos),
      pivot_zoom(other.pivot_zoom),
      curve_x(other.curve_x),
      curve_y(other.curve_y),
      curve_rate(other.curve_rate),
      min(other.min),
      max(other.max),
      look_at_x(other.look_at_x),
      look_at_y(other.look_at_y) {}

void SECameraLobby_Curve::ResetCamera() {
  (void)kCurveRigRegistered;
  SECameraLobby::ResetCamera();
  if (curve_x) curve_x->pivot = XCurve::EPivot::None;
  SetCameraRate(curve_rate);
}

void SECameraLobby_Curve::SetCameraRate(Engine::Vector2 rate) {
  // std::clamp requires low <= high, hence the inner max: with min 0.6 and max 0.4 the rate is
  // held at 0.6.
  rate.x = std::clamp(rate.x, min.x, std::max(min.x, max.x));
  rate.y = std::clamp(rate.y, min.y, std::max(min.y, max.y));
  curve_rate = rate;
  if (curve_x && curve_y) {
    curve_y->transform()->position(curve_x->GetPos(rate.x, false, false));
    // A curve keeps the world positions of its points once read; the carried
    // curve has just moved, so it reads them again.
    curve_y->ClearPathPoints();
  }
  if (curve_y && pivot_pos) pivot_pos->position(curve_y->GetPos(rate.y, false, false));
  if (look_at_x && look_at_y && pivot_pos) {
    // Follows the placing of the pivot, because CurveRigLookAt measures the direction from the
    // pivot's current position.
    look_at_y->transform()->position(look_at_x->GetPos(rate.x));
    CurveRigLookAt(*pivot_pos.Get(), look_at_y->GetPos(rate.y));
  }
}

void SECameraLobby_Curve::OnCameraMove(const Engine::Vector3& delta) {
  // Adds to the stored, already clamped rate, so a drag past the edge builds up no surplus: at 1.0
  // a step of +0.3 leaves 1.0, and a step of -0.1 then gives 0.9 at once.
  SetCameraRate(Engine::Vector2{curve_rate.x + touch_move_rate.x * delta.x, curve_rate.y + touch_move_rate.y * delta.y});
}

void SECameraLobby_Curve::MoveTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, std::function<void()> onEnd) {
  _stateNormal.is_active = false;
  _curState = EState::MoveTo;
  _stateClick.click_object = module;
  _objectClickEndCameraCallback = std::move(onEnd);
}

void SECameraLobby_Curve::TickMoveTo() {
  if (!_objectClickEndCameraCallback) return;
  // Emptied before the call, so a callback that calls MoveTo again can store a new one without
  // losing it here.
  auto callback = std::move(_objectClickEndCameraCallback);
  _objectClickEndCameraCallback = nullptr;
  callback();
}

void SECameraLobby_Curve::VisitReferences(Engine::ReferenceVisitor& v) {
  SECameraLobby::VisitReferences(v);
  v(pivot_pos);
  v(pivot_zoom);
  v(curve_x);
  v(curve_y);
  v(look_at_x);
  v(look_at_y);
  v(_stateClick.click_object);
}

}  // namespace Zov::Scene::Display::Camera
