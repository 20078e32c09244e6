#pragma once
// A frame that flies its target widget from a start anchor to an end anchor
// in two phases: it jumps a short random offset off the start, drifts a
// random further offset while the appear curve runs, then flies straight to
// the end along the disappear curve, and may end with a pooled effect at the
// end point. Anchors are screen points, or world points seen through a
// camera (projected anew every frame, so they follow that camera); the UI
// root camera turns them into the frame's space. Disabling the frame hides
// the target and drops the flight without its completion.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ui/ui_frame.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"
#include "ui/kit/ui_frame_handler.h"

namespace Engine {
class Camera;
}
namespace Widgets {
class Widget;
}
namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {

class ToastMessageFrameMoveOnTheCurve : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.Frame.ToastMessageFrameMoveOnTheCurve";

  class IBasePosition {
   public:
    virtual ~IBasePosition() = default;
    virtual Engine::Vector3 ScreenPosition() const = 0;
  };
  class ScreenPositionData : public IBasePosition {
   public:
    explicit ScreenPositionData(Engine::Vector3 screenPos) : _screenPos(screenPos) {}
    Engine::Vector3 ScreenPosition() const override { return _screenPos; }

   private:
    Engine::Vector3 _screenPos;
  };
  class WorldPositionData : public IBasePosition {
   public:
    WorldPositionData(Engine::Ref<Engine::Camera> camera, Engine::Vector3 worldPos);
    // The world point as the camera sees it now (its own spot without a camera).
    Engine::Vector3 ScreenPosition() const override;

   private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Vector3 _worldPos;
  };

  ToastMessageFrameMoveOnTheCurve();
  ToastMessageFrameMoveOnTheCurve(const ToastMessageFrameMoveOnTheCurve& other);
  ~ToastMessageFrameMoveOnTheCurve() override;
  static void RegisterTypes();

  // The widget that flies.
  Engine::Ref<Widgets::Widget> widgetTarget;
  Engine::Ref<Widgets::Widget> Target() const { return widgetTarget; }

  Engine::AnimationCurve _animationCurveAppearPhase;
  float _durationAppearPhase = 1.0f;
  float _radiusAppearPhaseMinStartPoint = 10.0f;
  float _radiusAppearPhaseMaxStartPoint = 10.0f;
  float _radiusAppearPhaseMinEndPoint = 100.0f;
  float _radiusAppearPhaseMaxEndPoint = 100.0f;
  Engine::AnimationCurve _animationCurveDisappearPhase;
  float _durationDisappearPhase = 1.0f;
  // A pooled effect played at the end point; none when empty.
  std::string _endEffectName;

  ToastMessageFrameMoveOnTheCurve& SetStartPosition(const Engine::Ref<Engine::Camera>& camera, Engine::Vector3 worldPosition);
  ToastMessageFrameMoveOnTheCurve& SetStartPosition(Engine::Vector3 screenPosition);
  ToastMessageFrameMoveOnTheCurve& SetEndPosition(const Engine::Ref<Engine::Camera>& camera, Engine::Vector3 worldPosition);
  ToastMessageFrameMoveOnTheCurve& SetEndPosition(Engine::Vector3 screenPosition);
  ToastMessageFrameMoveOnTheCurve& SetRootCamera(const Engine::Ref<Engine::Camera>& camera);
  // Starts a flight; a running one is dropped first (without its completion).
  void Play(std::function<void()> onComplete = nullptr);

  bool IsPlaying() const { return static_cast<bool>(_disposable); }
  // The anchors' screen points as they are now; none without an anchor.
  std::optional<Engine::Vector3> StartScreenPosition() const;
  std::optional<Engine::Vector3> EndScreenPosition() const;
  Engine::Ref<Engine::Camera> RootCamera() const { return _rootCamera; }
  // The two random offsets of the running or last flight.
  Engine::Vector3 AppearStartOffset() const { return _appearPhaseStartScreenOffset; }
  Engine::Vector3 AppearEndOffset() const { return _appearPhaseEndScreenOffset; }
  Engine::Ref<Engine::Transform> rootTransform();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The anchor in the frame's local space, on the plane z = 0 of the UI.
  Engine::Vector3 LocalPoint(const std::shared_ptr<IBasePosition>& anchor);
  void Step(const std::function<void()>& onComplete);
  void End(const std::function<void()>& onComplete);
  void StopFlight();

  // The late-frame subscription of a running flight (empty when none runs).
  Rx::Disposable _disposable;
  Engine::Vector3 _appearPhaseStartScreenOffset{};
  Engine::Vector3 _appearPhaseEndScreenOffset{};
  float _duration = 0.0f;
  std::shared_ptr<IBasePosition> _startPositionData;
  std::shared_ptr<IBasePosition> _endPositionData;
  Engine::Ref<Engine::Camera> _rootCamera;
  std::shared_ptr<Zov::Effect::EffectFrame::EffectHandlerCore> _endEffectHandler;
  Engine::Ref<Engine::Transform> _rootTransform;
};

}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
