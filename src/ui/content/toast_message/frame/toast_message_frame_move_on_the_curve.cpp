/*
 * Holds the two ends of a widget's flight and switches the flight on and off. The setters only
 * store their values, so the start camera and position must be set before Play, which projects
 * them. Disabling the frame ends the flight and hides the target.
 */
#include "ui/content/toast_message/frame/toast_message_frame_move_on_the_curve.h"

#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {

namespace {
const bool kCurveTypes = [] {
  Engine::TemplateTypes::Register<ToastMessageFrameMoveOnTheCurve>(ToastMessageFrameMoveOnTheCurve::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetTarget", &ToastMessageFrameMoveOnTheCurve::widgetTarget);
  return true;
}();
}  // namespace

ToastMessageFrameMoveOnTheCurve::ToastMessageFrameMoveOnTheCurve() { (void)kCurveTypes; }
ToastMessageFrameMoveOnTheCurve::ToastMessageFrameMoveOnTheCurve(const ToastMessageFrameMoveOnTheCurve& other)
    : UiFrame(other), widgetTarget(other.widgetTarget) {}
ToastMessageFrameMoveOnTheCurve::~ToastMessageFrameMoveOnTheCurve() = default;

void ToastMessageFrameMoveOnTheCurve::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetTarget);
  v(_startCamera);
  v(_rootCamera);
}

void ToastMessageFrameMoveOnTheCurve::SetStartPosition(const Engine::Ref<Engine::Camera>& camera,
                                                       Engine::Vector3 worldPosition) {
  _startCamera = camera;
  _startWorld = worldPosition;
}

void ToastMessageFrameMoveOnTheCurve::SetEndPosition(Engine::Vector3 screenPosition) { _endScreen = screenPosition; }

void ToastMessageFrameMoveOnTheCurve::SetRootCamera(const Engine::Ref<Engine::Camera>& camera) { _rootCamera = camera; }

void ToastMessageFrameMoveOnTheCurve::Play(std::function<void()> onComplete) {
  // This replaces the callback of a flight still running, which is then not called.
  _onComplete = std::move(onComplete);
  // The projection is done once, so later camera movement does not shift the start. Without a
  // camera there is no start point at all.
  _startScreen = _startCamera ? std::optional<Engine::Vector3>(_startCamera->WorldToScreenPoint(_startWorld))
                              : std::nullopt;
  if (widgetTarget) widgetTarget->sceneObject()->SetActive(true);
  _playing = true;
}

void ToastMessageFrameMoveOnTheCurve::OnDisable() {
  _playing = false;
  // Dropped uncalled, so a flight cut short does not report completion.
  _onComplete = nullptr;
  if (widgetTarget) widgetTarget->sceneObject()->SetActive(false);
  UiFrame::OnDisable();
}

}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
