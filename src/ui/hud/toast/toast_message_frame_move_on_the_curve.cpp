/*
 * Moves a widget between two anchors by recomputing its local position on each late update. The
 * setters only store anchors and the root camera; Play rolls the random offsets, places the widget
 * and subscribes Step, which adds up time and picks the phase. When both durations are used up,
 * Step hands over to End, which hides the widget, drops the subscription and either completes at
 * once or lets a pooled effect do it. The subscription handle doubles as the "is playing" state,
 * so the ways out of a flight go through clearing it. Set the anchors and the camera before Play,
 * because the first placement already uses them.
 */
#include "ui/hud/toast/toast_message_frame_move_on_the_curve.h"

#include <algorithm>
#include <cmath>

#include "display/effect/effect_pool.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {

namespace {

// The two animation curves have no entry here, so they keep the straight line from the constructor
// unless code assigns them.
const bool kCurveTypes = [] {
  Engine::TemplateTypes::Register<ToastMessageFrameMoveOnTheCurve>(ToastMessageFrameMoveOnTheCurve::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetTarget", &ToastMessageFrameMoveOnTheCurve::widgetTarget)
      .Field("_durationAppearPhase", &ToastMessageFrameMoveOnTheCurve::_durationAppearPhase)
      .Field("_radiusAppearPhaseMinStartPoint", &ToastMessageFrameMoveOnTheCurve::_radiusAppearPhaseMinStartPoint)
      .Field("_radiusAppearPhaseMaxStartPoint", &ToastMessageFrameMoveOnTheCurve::_radiusAppearPhaseMaxStartPoint)
      .Field("_radiusAppearPhaseMinEndPoint", &ToastMessageFrameMoveOnTheCurve::_radiusAppearPhaseMinEndPoint)
      .Field("_radiusAppearPhaseMaxEndPoint", &ToastMessageFrameMoveOnTheCurve::_radiusAppearPhaseMaxEndPoint)
      .Field("_durationDisappearPhase", &ToastMessageFrameMoveOnTheCurve::_durationDisappearPhase)
      .Field("_endEffectName", &ToastMessageFrameMoveOnTheCurve::_endEffectName);
  return true;
}();

// A straight line from (0, 0) to (1, 1).
Engine::AnimationCurve ToastMessageFrameMoveOnTheCurveLine() {
  // Slope 1 out of the first key and into the second keeps the segment between them straight, so
  // 0.25 evaluates to 0.25.
  return Engine::AnimationCurve({Engine::Keyframe(0, 0, 0, 1), Engine::Keyframe(1, 1, 1, 0)});
}

// Step applies this to both the input and the output of a curve, so a curve that overshoots 1
// cannot carry the widget past the end of its phase.
float ToastMessageFrameMoveOnTheCurveClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// An offset of a random length in [min, max] in a random direction of the screen plane.
Engine::Vector3 ToastMessageFrameMoveOnTheCurveOffset(float minRadius, float maxRadius) {
  const float r = Engine::Random::Range(minRadius, maxRadius);
  // The angle is drawn in degrees and converted for cos and sin: radius 10 at 90 degrees gives
  // about (0, 10, 0). With equal radii, as in the defaults, only the direction varies.
  const float theta = Engine::Random::Range(-180.0f, 180.0f) * static_cast<float>(M_PI) / 180.0f;
  return Engine::Vector3{r * std::cos(theta), r * std::sin(theta), 0.0f};
}

}  // namespace

ToastMessageFrameMoveOnTheCurve::WorldPositionData::WorldPositionData(Engine::Ref<Engine::Camera> camera,
                                                                      Engine::Vector3 worldPos)
    : _camera(std::move(camera)), _worldPos(worldPos) {}

Engine::Vector3 ToastMessageFrameMoveOnTheCurve::WorldPositionData::ScreenPosition() const {
  return _camera ? _camera->WorldToScreenPoint(_worldPos) : _worldPos;
}

void ToastMessageFrameMoveOnTheCurve::RegisterTypes() { (void)kCurveTypes; }

ToastMessageFrameMoveOnTheCurve::ToastMessageFrameMoveOnTheCurve()
    : _animationCurveAppearPhase(ToastMessageFrameMoveOnTheCurveLine()),
      _animationCurveDisappearPhase(ToastMessageFrameMoveOnTheCurveLine()) {
  (void)kCurveTypes;
}

// Copies the settings only. Anchors, root camera, offsets, subscription and cached transform stay
// at their defaults, so a copy made during a flight starts idle and looks up its own transform.
ToastMessageFrameMoveOnTheCurve::ToastMessageFrameMoveOnTheCurve(const ToastMessageFrameMoveOnTheCurve& other)
    : UiFrame(other),
      widgetTarget(other.widgetTarget),
      _animationCurveAppearPhase(other._animationCurveAppearPhase),
      _durationAppearPhase(other._durationAppearPhase),
      _radiusAppearPhaseMinStartPoint(other._radiusAppearPhaseMinStartPoint),
      _radiusAppearPhaseMaxStartPoint(other._radiusAppearPhaseMaxStartPoint),
      _radiusAppearPhaseMinEndPoint(other._radiusAppearPhaseMinEndPoint),
      _radiusAppearPhaseMaxEndPoint(other._radiusAppearPhaseMaxEndPoint),
      _animationCurveDisappearPhase(other._animationCurveDisappearPhase),
      _durationDisappearPhase(other._durationDisappearPhase),
      _endEffectName(other._endEffectName) {}

ToastMessageFrameMoveOnTheCurve::~ToastMessageFrameMoveOnTheCurve() { _disposable.Dispose(); }

void ToastMessageFrameMoveOnTheCurve::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetTarget);
  v(_rootCamera);
  v(_rootTransform);
}

Engine::Ref<Engine::Transform> ToastMessageFrameMoveOnTheCurve::rootTransform() {
  if (!_rootTransform) _rootTransform = transform();
  return _rootTransform;
}

ToastMessageFrameMoveOnTheCurve& ToastMessageFrameMoveOnTheCurve::SetStartPosition(
    const Engine::Ref<Engine::Camera>& camera, Engine::Vector3 worldPosition) {
  // Step reads the anchor anew each time, so replacing it during a flight takes effect on the next
  // step instead of needing a new Play.
  _startPositionData = std::make_shared<WorldPositionData>(camera, worldPosition);
  return *this;
}
ToastMessageFrameMoveOnTheCurve& ToastMessageFrameMoveOnTheCurve::SetStartPosition(Engine::Vector3 screenPosition) {
  _startPositionData = std::make_shared<ScreenPositionData>(screenPosition);
  return *this;
}
ToastMessageFrameMoveOnTheCurve& ToastMessageFrameMoveOnTheCurve::SetEndPosition(
    const Engine::Ref<Engine::Camera>& camera, Engine::Vector3 worldPosition) {
  _endPositionData = std::make_shared<WorldPositionData>(camera, worldPosition);
  return *this;
}
ToastMessageFrameMoveOnTheCurve& ToastMessageFrameMoveOnTheCurve::SetEndPosition(Engine::Vector3 screenPosition) {
  _endPositionData = std::make_shared<ScreenPositionData>(screenPosition);
  return *this;
}
ToastMessageFrameMoveOnTheCurve& ToastMessageFrameMoveOnTheCurve::SetRootCamera(const Engine::Ref<Engine::Camera>& camera) {
  _rootCamera = camera;
  return *this;
}

std::optional<Engine::Vector3> ToastMessageFrameMoveOnTheCurve::StartScreenPosition() const {
  if (!_startPositionData) return std::nullopt;
  return _startPositionData->ScreenPosition();
}
std::optional<Engine::Vector3> ToastMessageFrameMoveOnTheCurve::EndScreenPosition() const {
  if (!_endPositionData) return std::nullopt;
  return _endPositionData->ScreenPosition();
}

// Converts screen to world through the root camera, then world to the frame's local space. A
// missing anchor gives the frame's own origin; without a root camera the screen coordinates are
// taken as world coordinates unchanged.
Engine::Vector3 ToastMessageFrameMoveOnTheCurve::LocalPoint(const std::shared_ptr<IBasePosition>& anchor) {
  if (!anchor) return Engine::Vector3{0, 0, 0};
  Engine::Vector3 world = anchor->ScreenPosition();
  if (_rootCamera) world = _rootCamera->ScreenToWorldPoint(world);
  // Depth is dropped while the point is still in world space; after the inverse transform the
  // local z can differ from 0 if the frame itself is off that plane.
  world.z = 0;
  return rootTransform()->InverseTransformPoint(world);
}

void ToastMessageFrameMoveOnTheCurve::Play(std::function<void()> onComplete) {
  // The old subscription has to go before the elapsed time and offsets are overwritten, or two
  // flights would share them.
  StopFlight();
  _duration = 0;
  _appearPhaseStartScreenOffset =
      ToastMessageFrameMoveOnTheCurveOffset(_radiusAppearPhaseMinStartPoint, _radiusAppearPhaseMaxStartPoint);
  _appearPhaseEndScreenOffset =
      _appearPhaseStartScreenOffset +
      ToastMessageFrameMoveOnTheCurveOffset(_radiusAppearPhaseMinEndPoint, _radiusAppearPhaseMaxEndPoint);
  if (widgetTarget) {
    // Placed before it is shown, so the widget does not appear for a frame where the last flight
    // left it.
    widgetTarget->transform()->localPosition(LocalPoint(_startPositionData) + _appearPhaseStartScreenOffset);
    widgetTarget->sceneObject()->SetActive(true);
  }
  Engine::Ref<ToastMessageFrameMoveOnTheCurve> self(this);
  // Late updates follow the ordinary ones, so an anchor seen through a camera that moved this
  // frame is projected from the camera's new place.
  _disposable = Rx::EveryLateUpdate().Subscribe([self, onComplete](const int64_t&) {
    if (self) self->Step(onComplete);
  });
}

// With both durations at 1, an elapsed time of 0.5 is halfway through the appear phase, 1.5 is
// halfway through the disappear phase, and 2.0 ends the flight.
void ToastMessageFrameMoveOnTheCurve::Step(const std::function<void()>& onComplete) {
  const float appear = _durationAppearPhase;
  const float disappear = _durationDisappearPhase;
  _duration += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
  // Tested before any placement: the last step hides the widget where the previous one left it,
  // and two zero durations end the flight on the first step.
  if (_duration >= appear + disappear) {
    End(onComplete);
    return;
  }
  const Engine::Vector3 s = LocalPoint(_startPositionData);
  const Engine::Vector3 a = _appearPhaseStartScreenOffset;
  const Engine::Vector3 b = _appearPhaseEndScreenOffset;
  Engine::Vector3 at;
  if (_duration > appear) {
    const Engine::Vector3 e = LocalPoint(_endPositionData);
    const float u = ToastMessageFrameMoveOnTheCurveClamp01(_animationCurveDisappearPhase.Evaluate(
        ToastMessageFrameMoveOnTheCurveClamp01(disappear > 0 ? (_duration - appear) / disappear : 1.0f)));
    // This is the point the appear phase reaches at u = 1, so the phases join without a jump as
    // long as the appear curve ends at 1.
    const Engine::Vector3 from = s + a + b;
    at = from + (e - from) * u;
  } else {
    // With an appear duration of 0, a step with zero delta time still lands here; using 1 then
    // avoids dividing by zero.
    const float u = ToastMessageFrameMoveOnTheCurveClamp01(
        _animationCurveAppearPhase.Evaluate(ToastMessageFrameMoveOnTheCurveClamp01(appear > 0 ? _duration / appear : 1.0f)));
    at = s + a + b * u;
  }
  if (widgetTarget) widgetTarget->transform()->localPosition(at);
}

void ToastMessageFrameMoveOnTheCurve::End(const std::function<void()>& onComplete) {
  // Copied first: disposing the subscription drops the lambda that holds it.
  const std::function<void()> done = onComplete;
  const Engine::Vector3 endPoint = LocalPoint(_endPositionData);
  if (widgetTarget) widgetTarget->sceneObject()->SetActive(false);
  // Stopped before the completion runs, so IsPlaying is already false inside it and a Play called
  // from there starts a flight that this method does not cancel.
  StopFlight();
  if (_endEffectName.empty()) {
    if (done) done();
    return;
  }
  using Zov::Effect::EffectFrame::EffectPool;
  auto effect = EffectPool::Get<Zov::Effect::EffectFrame::Frames::EffectParticlePlayData>(_endEffectName, true);
  // If the pool has no usable effect the completion still runs, so a caller waiting on it is not
  // left hanging.
  if (!effect || !effect->IsValid()) {
    if (done) done();
    return;
  }
  _endEffectHandler = effect;
  effect->SetParent(rootTransform(), endPoint);
  // The completion now waits for the effect's end. It is attached before Play so that an effect
  // ending immediately can still report it.
  if (done) effect->AddOnEnd(Zov::Effect::EffectFrame::Frames::MakeFrameCallback(done));
  effect->Play();
}

// The member is emptied before the handle is disposed, so anything that runs during disposal
// already sees no flight. Calling it with nothing running is harmless, which Play relies on.
void ToastMessageFrameMoveOnTheCurve::StopFlight() {
  Rx::Disposable running = _disposable;
  _disposable = Rx::Disposable();
  running.Dispose();
}

void ToastMessageFrameMoveOnTheCurve::OnDisable() {
  if (widgetTarget) widgetTarget->sceneObject()->SetActive(false);
  StopFlight();
  UiFrame::OnDisable();
}

void ToastMessageFrameMoveOnTheCurve::OnDestroy() {
  StopFlight();
  UiFrame::OnDestroy();
}

}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
