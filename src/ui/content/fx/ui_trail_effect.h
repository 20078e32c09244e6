#pragma once
// A frame of object templates that, each time it is enabled, launches its
// curve flight from a start anchor to an end anchor set in the template (a
// missing camera is the UI root's).
#include "core/ui/ui_frame.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine
namespace Zov::Scene::Ui::Content::ToastMessage::Frame {
class ToastMessageFrameMoveOnTheCurve;
}

namespace Zov::Scene::Ui::Content::Fx::TrailEffect {

class UiTrailEffect : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Fx.TrailEffect.UiTrailEffect";
  UiTrailEffect();
  UiTrailEffect(const UiTrailEffect& other);
  ~UiTrailEffect() override;

  Engine::Ref<ToastMessage::Frame::ToastMessageFrameMoveOnTheCurve> uiframeMoveCurve;
  Engine::Ref<Engine::Camera> _startPointCamera;
  Engine::Ref<Engine::Transform> _startPointTransform;
  Engine::Ref<Engine::Camera> _endPointCamera;
  Engine::Ref<Engine::Transform> _endPointTransform;
  Engine::Ref<Engine::Camera> _rootCamera;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;
};

}  // namespace Zov::Scene::Ui::Content::Fx::TrailEffect
