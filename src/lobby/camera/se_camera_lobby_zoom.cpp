/*
 * Turns pinches into a zoom value and writes it as the target's local z. Input arrives by two
 * paths, the pinch notifications hooked up in OnEnable and the raw touches polled by Tick; both
 * share IsActive and the momentum, and both end in OnZoom. While a pinch is active each change is
 * applied and fed to the momentum, and afterwards the momentum supplies the glide. Restore sets
 * the touch rate and the start depth that OnZoom relies on, so it belongs before any input.
 */
#include "lobby/camera/se_camera_lobby_zoom.h"

#include <cmath>

#include "data/state/game_view_input_targets.h"
#include "data/store/manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Display::Camera {

namespace LobbyZoomInput = Zov::Data::Target::GameViewInput;

namespace {
const bool kLobbyZoomRegistered = [] {
  Engine::TemplateTypes::Register<SECameraLobby_Zoom>(SECameraLobby_Zoom::FullName)
      .Field("target", &SECameraLobby_Zoom::target)
      .Field("zoomRate", &SECameraLobby_Zoom::zoomRate)
      .Field("zoomInLimit", &SECameraLobby_Zoom::zoomInLimit)
      .Field("zoomOutLimit", &SECameraLobby_Zoom::zoomOutLimit)
      .Field("initialZoom", &SECameraLobby_Zoom::initialZoom);
  return true;
}();

// Unscaled, so the glide keeps its pace when the game's time is slowed or stopped.
float LobbyZoomFrameTime() { return static_cast<float>(Engine::FrameLoop::Main().Time().unscaledDeltaTime); }
}  // namespace

// Holds the callbacks between OnEnable and OnDisable, because removal has to name the same ones
// that were added. Defined here, it keeps the input types out of the header.
struct SECameraLobby_Zoom::Handlers {
  Zov::Data::Callback<LobbyZoomInput::OnPinchStartInput> start;
  Zov::Data::Callback<LobbyZoomInput::OnPinchInput> pinch;
  Zov::Data::Callback<LobbyZoomInput::OnPinchEndInput> end;
};

SECameraLobby_Zoom::SECameraLobby_Zoom() { (void)kLobbyZoomRegistered; }

// Copies the settings only. The copy learns its own start depth at its first Restore and makes its
// own handlers when enabled.
SECameraLobby_Zoom::SECameraLobby_Zoom(const SECameraLobby_Zoom& other)
    : Engine::Component(other),
      target(other.target),
      zoomRate(other.zoomRate),
      zoomInLimit(other.zoomInLimit),
      zoomOutLimit(other.zoomOutLimit),
      initialZoom(other.initialZoom) {}

SECameraLobby_Zoom::~SECameraLobby_Zoom() = default;

void SECameraLobby_Zoom::Restore(float baseViewWidth, float zoomTouchRate) {
  const int width = Engine::Screen::width();
  // Makes a pinch over the same share of the screen zoom equally at any resolution: a base width
  // of 1080 on a 2160 pixel screen halves the rate. A width of 0 would divide by zero, so the
  // plain rate is used.
  _currentTouchRate = width > 0 ? baseViewWidth / static_cast<float>(width) * zoomTouchRate : zoomTouchRate;
  const bool startKnown = _orgTargetStartPos != Engine::Vector3{};
  if (startKnown) {
    _targetStartPosition = _orgTargetStartPos;
  } else if (target) {
    _targetStartPosition = target->localPosition();
  }
  _currentZoom = initialZoom;
  _currentZoomRate = zoomRate;
  _currentOffset = 0.0f;
  // A zero change still clamps the initial zoom and writes the target's depth.
  OnZoom(0.0f);
  // Kept as it reads now, one initial zoom in: later restores start from it.
  if (!startKnown && target) _orgTargetStartPos = target->localPosition();
}

void SECameraLobby_Zoom::OnZoom(float delta) {
  // The clamp works on the stored zoom, so pinching past a limit builds up nothing to undo. The
  // zoom is kept up to date even without a target.
  _currentZoom += _currentTouchRate * delta;
  if (_currentZoom > zoomInLimit) {
    _currentZoom = zoomInLimit;
  } else if (_currentZoom < zoomOutLimit) {
    _currentZoom = zoomOutLimit;
  }
  if (!target) return;
  Engine::Vector3 at = target->localPosition();
  // Zoom 1 is the start depth itself. With start -100 and rate 70, zoom 0.2 gives -100 + 70 * (0.2
  // - 1) = -156. x and y are left alone.
  at.z = _targetStartPosition.z + _currentZoomRate * (_currentZoom - 1.0f);
  target->localPosition(at);
}

void SECameraLobby_Zoom::SetZoomByPivot(float pivotZ) {
  if (target) {
    Engine::Vector3 at = target->localPosition();
    at.z = pivotZ;
    target->localPosition(at);
  }
  // The inverse of the formula in OnZoom: depth -156 with start -100 and rate 70 gives back 0.2. A
  // result outside the limits lasts until the next OnZoom, which clamps it. A zero rate has no
  // inverse, so the zoom then stays.
  if (_currentZoomRate != 0.0f) _currentZoom = (pivotZ - _targetStartPosition.z) / _currentZoomRate + 1.0f;
}

void SECameraLobby_Zoom::BeginZoom(float offset) {
  // The offset is the finger distance that Tick compares with; the notifications carry their own
  // change and pass 0. Resetting the momentum stops a glide left from the last pinch.
  _currentOffset = offset;
  IsActive = true;
  momentum.Reset();
}

void SECameraLobby_Zoom::OnPinch(float delta) {
  if (IsActive) {
    OnZoom(delta);
    momentum.Tick_On(LobbyZoomFrameTime(), delta);
  } else if (momentum.Tick_Off(LobbyZoomFrameTime())) {
    OnZoom(momentum.total);
  }
}

void SECameraLobby_Zoom::Tick() {
  if (Engine::Input::touchCount() >= 2) {
    const Engine::Touch first = Engine::Input::GetTouch(0);
    const Engine::Touch second = Engine::Input::GetTouch(1);
    _touchPosision0 = first.position;
    _touchPosition1 = second.position;
    const float dx = _touchPosision0.x - _touchPosition1.x;
    const float dy = _touchPosision0.y - _touchPosition1.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Starting from the present distance makes the first change 0, so the zoom doesn't jump when
    // the second finger lands.
    if (second.phase == Engine::TouchPhase::Began) BeginZoom(distance);
    if (IsActive) {
      // The change since the last tick: a distance going from 300 to 320 gives 20.
      const float change = distance - _currentOffset;
      _currentOffset = distance;
      OnZoom(change);
      momentum.Tick_On(LobbyZoomFrameTime(), change);
    }
    return;
  }
  IsActive = false;
  if (momentum.Tick_Off(LobbyZoomFrameTime())) OnZoom(momentum.total);
}

void SECameraLobby_Zoom::OnEnable() {
  // Created once and kept; enabling again puts new callbacks into the same holder, after OnDisable
  // has removed the old ones.
  if (!_handlers) _handlers = std::make_shared<Handlers>();
  Engine::Ref<SECameraLobby_Zoom> self(this);
  _handlers->start = Zov::Data::MakeCallback<LobbyZoomInput::OnPinchStartInput>([self](const std::shared_ptr<LobbyZoomInput::OnPinchStartInput>&) {
    if (self) self->BeginZoom(0.0f);
  });
  _handlers->pinch = Zov::Data::MakeCallback<LobbyZoomInput::OnPinchInput>([self](const std::shared_ptr<LobbyZoomInput::OnPinchInput>& t) {
    if (self && t) self->OnPinch(t->Delta);
  });
  _handlers->end = Zov::Data::MakeCallback<LobbyZoomInput::OnPinchEndInput>([self](const std::shared_ptr<LobbyZoomInput::OnPinchEndInput>&) {
    if (self) self->IsActive = false;
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<LobbyZoomInput::OnPinchStartInput>(_handlers->start);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<LobbyZoomInput::OnPinchInput>(_handlers->pinch);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<LobbyZoomInput::OnPinchEndInput>(_handlers->end);
}

void SECameraLobby_Zoom::OnDisable() {
  if (!_handlers) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<LobbyZoomInput::OnPinchStartInput>(_handlers->start);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<LobbyZoomInput::OnPinchInput>(_handlers->pinch);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<LobbyZoomInput::OnPinchEndInput>(_handlers->end);
}

void SECameraLobby_Zoom::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(target);
}

}  // namespace Zov::Scene::Display::Camera
