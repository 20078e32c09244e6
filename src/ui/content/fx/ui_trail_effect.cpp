/*
 * Starts a curve flight on every enable, from the anchor positions read at that moment. OnEnable
 * picks a camera for each end, hands the points and the root camera to the curve frame, and calls
 * Play last, so the flight begins with all of them set.
 */
#include "ui/content/fx/ui_trail_effect.h"

#include "platform/engine/camera.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "ui/hud/toast/toast_message_frame_move_on_the_curve.h"

namespace Zov::Scene::Ui::Content::Fx::TrailEffect {

namespace {
const bool kTrailTypes = [] {
  Engine::TemplateTypes::Register<UiTrailEffect>(UiTrailEffect::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeMoveCurve", &UiTrailEffect::uiframeMoveCurve)
      .Field("_startPointCamera", &UiTrailEffect::_startPointCamera)
      .Field("_startPointTransform", &UiTrailEffect::_startPointTransform)
      .Field("_endPointCamera", &UiTrailEffect::_endPointCamera)
      .Field("_endPointTransform", &UiTrailEffect::_endPointTransform)
      .Field("_rootCamera", &UiTrailEffect::_rootCamera);
  return true;
}();
}  // namespace

UiTrailEffect::UiTrailEffect() { (void)kTrailTypes; }
UiTrailEffect::UiTrailEffect(const UiTrailEffect& other)
    : UiFrame(other),
      uiframeMoveCurve(other.uiframeMoveCurve),
      _startPointCamera(other._startPointCamera),
      _startPointTransform(other._startPointTransform),
      _endPointCamera(other._endPointCamera),
      _endPointTransform(other._endPointTransform),
      _rootCamera(other._rootCamera) {}
UiTrailEffect::~UiTrailEffect() = default;

void UiTrailEffect::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeMoveCurve);
  v(_startPointCamera);
  v(_startPointTransform);
  v(_endPointCamera);
  v(_endPointTransform);
  v(_rootCamera);
}

void UiTrailEffect::OnEnable() {
  UiFrame::OnEnable();
  // The root camera is required even when both anchors have cameras of their own, because the
  // curve receives it as well. With any of these four missing, no flight starts.
  if (!_rootCamera || !_startPointTransform || !_endPointTransform || !uiframeMoveCurve) return;
  // Each end falls back by itself: with only an end camera set, the start uses the root camera and
  // the end its own.
  const auto startCamera = _startPointCamera ? _startPointCamera : _rootCamera;
  const auto endCamera = _endPointCamera ? _endPointCamera : _rootCamera;
  uiframeMoveCurve->SetStartPosition(startCamera, _startPointTransform->position());
  // The two ends are passed differently: the start as a camera with an unprojected position, the
  // end already projected to a screen point here. An end anchor that moves later does not change
  // the point passed.
  uiframeMoveCurve->SetEndPosition(endCamera->WorldToScreenPoint(_endPointTransform->position()));
  uiframeMoveCurve->SetRootCamera(_rootCamera);
  uiframeMoveCurve->Play();
}

}  // namespace Zov::Scene::Ui::Content::Fx::TrailEffect
