#pragma once
// A frame that flies its target widget between two screen points. It keeps
// the start as a world position with the camera to project it through when
// it plays, the end as a screen position, and the UI root camera that places
// the widget. Disabling it hides the target and stops the flight.
#include <functional>
#include <optional>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"

namespace Engine {
class Camera;
}
namespace Widgets {
class Widget;
}

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {

class ToastMessageFrameMoveOnTheCurve : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.Frame.ToastMessageFrameMoveOnTheCurve";
  ToastMessageFrameMoveOnTheCurve();
  ToastMessageFrameMoveOnTheCurve(const ToastMessageFrameMoveOnTheCurve& other);
  ~ToastMessageFrameMoveOnTheCurve() override;

  // The widget that flies.
  Engine::Ref<Widgets::Widget> widgetTarget;

  void SetStartPosition(const Engine::Ref<Engine::Camera>& camera, Engine::Vector3 worldPosition);
  void SetEndPosition(Engine::Vector3 screenPosition);
  void SetRootCamera(const Engine::Ref<Engine::Camera>& camera);
  // Starts the flight; a running one is dropped first.
  void Play(std::function<void()> onComplete = nullptr);

  bool IsPlaying() const { return _playing; }
  // The start projected to the screen when the flight began.
  std::optional<Engine::Vector3> StartScreenPosition() const { return _startScreen; }
  std::optional<Engine::Vector3> EndScreenPosition() const { return _endScreen; }
  Engine::Ref<Engine::Camera> RootCamera() const { return _rootCamera; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Camera> _startCamera;
  Engine::Vector3 _startWorld{};
  Engine::Ref<Engine::Camera> _rootCamera;
  std::optional<Engine::Vector3> _startScreen;
  std::optional<Engine::Vector3> _endScreen;
  std::function<void()> _onComplete;
  bool _playing = false;
};

}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
