#pragma once
// The overlay that covers a change between the home base and the galaxy map:
// a short flight of the current game mode's camera along its view axis and a
// glitch overlay stretched over the screen. The arrival variant closes itself
// at the end of its overlay animation; the departure variant's end does
// nothing; the scene's unloading object closes, shows the manager's
// transition object and calls the manager back.
//
// Flight: arrival (isStart) starts `distance` from where the camera stands,
// against its forward vector when zooming in, along it when zooming out,
// and flies back to it; departure flies from where it stands `distance`
// along its forward vector when zooming in, against it when zooming out. The
// camera is at start + (end − start) × rate, rate = elapsed / duration,
// while rate ≤ 1; the first frame past it puts the camera at the end and the
// flight is over (a duration of 0 or less ends it on its first frame).
#include <functional>
#include <memory>

#include "platform/engine/routine.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

namespace Zov::Scene::Ui::Content::Popup {

// What the popups ask of the game modes above the UI.
struct SceneTransitionSeams {
  // The transform of the current game mode's game camera; none without a
  // game mode manager, a current mode or a camera of the mode.
  std::function<Engine::Ref<Engine::Transform>()> GameCameraTransform;
};
SceneTransitionSeams& SceneTransitionSeamsOf();

class UiPopupSceneTransition : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupSceneTransition";
  // The sounds of the flights (0 plays nothing).
  static constexpr int kSoundLeaveLobby = 301014;
  static constexpr int kSoundLeaveField = 301015;
  static constexpr int kSoundArriveLobby = 301016;

  UiPopupSceneTransition() = default;
  UiPopupSceneTransition(const UiPopupSceneTransition& other) : PopupContent(other), Glitch(other.Glitch) {}

  // The glitch overlay; optional.
  Engine::Ref<Engine::SceneObject> Glitch;

  bool IsEnableBackAction() override { return false; }
  int AudioKeyOpen() override { return 0; }
  int AudioKeyClose() override { return 0; }

  // Starts the flight, ended with the popup (nothing without a mode camera).
  void SetContent(bool isZoomIn, bool isStart, float distance, float duration);
  // The same flight with the sounds of a mode's beginning, as a step the
  // caller waits on; it ends when the camera has arrived (at once without a
  // mode camera).
  Engine::Routine CameraEffect(bool isZoomIn, bool isStart, float distance, float duration);
  // Run when the overlay's animation (a tweener on the glitch node, played
  // on every opening) ends.
  virtual void OnEnd() {}

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  // Runs one flight on the frame stream; `onArrived` when it is over.
  Rx::Disposable Fly(const Engine::Ref<Engine::Transform>& camera, bool isZoomIn, bool isStart, float distance,
                     float duration, int sound, std::function<void()> onArrived);

  std::shared_ptr<Rx::SerialDisposable> _flight = std::make_shared<Rx::SerialDisposable>();
};

class UiPopupSceneLoading : public UiPopupSceneTransition {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupSceneLoading";
  UiPopupSceneLoading() = default;
  UiPopupSceneLoading(const UiPopupSceneLoading&) = default;
  // Closes the popup in its page (its overlay animation has ended).
  void OnEnd() override;
};

class UiPopupSceneUnloading : public UiPopupSceneTransition {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupSceneUnloading";
  UiPopupSceneUnloading() = default;
  UiPopupSceneUnloading(const UiPopupSceneUnloading&) = default;
  void OnEnd() override {}
};

class SceneTransitionUnloading : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.SceneTransitionUnloading";
  SceneTransitionUnloading() = default;
  // A clone holds neither the object nor the callback.
  SceneTransitionUnloading(const SceneTransitionUnloading& other) : PopupContent(other) {}

  Engine::Ref<SceneTransitionUnloading> Set(const Engine::Ref<Engine::SceneObject>& sceneTransition,
                                            std::function<void()> OnCallbackEnd);
  // Closes, shows the transition object, then calls back.
  void OnEnd();
  // A tweener below the popup (its cover's fade) plays on every opening and
  // its end is the transition's end; without one the owner calls OnEnd.
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Engine::SceneObject> _sceneTransition;
  std::function<void()> _onCallbackEnd;
};

}  // namespace Zov::Scene::Ui::Content::Popup
