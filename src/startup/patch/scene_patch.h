#pragma once
// The patch-and-login scene: the patch (simulated in a build without
// patching) with its progress and the direction background, the static
// bundles, the platform login and the gateway, the session start with its
// progress, and the hand-over to the game: the opening cinematic or the home
// base.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "startup/patch/patch_ui.h"

namespace Zov::Platform::Error {
class ErrorCode;
}
namespace Zov::Platform::Interface {
class IPlatformAuthInfo;
}

namespace Zov::Scene::Ui::Content::Intro {
class UiIntroDirectBackground;
class UiPatchSkip;
}

namespace Engine {
class Camera;
}

namespace Zov::Scene::Patch {

class ScenePatch : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Patch.ScenePatch";
  static constexpr const char* kSceneName = "patch";
  using ErrorPtr = std::shared_ptr<Zov::Platform::Error::ErrorCode>;
  using InfoPtr = std::shared_ptr<Zov::Platform::Interface::IPlatformAuthInfo>;

  // The camera of the scene-transition effect: behind everything while the
  // patch runs, in front once the game starts.
  Engine::Ref<Engine::Camera> transitionCamera;
  // The scene-transition object: hidden while the unloading transition plays,
  // shown again when it ends.
  Engine::Ref<Engine::SceneObject> sceneTransition;
  // The direction background on the main root while it is open.
  Engine::Ref<Ui::Content::Intro::UiIntroDirectBackground> _introDirectBg;
  std::shared_ptr<PatchProgress> _patchProgress;
  std::shared_ptr<AuthProgress> _authProgress;
  std::string _selectLoginProvider;
  InfoPtr _selectLoginAuthToken;
  bool skipPageOpen = false;
  // The skip page on the main root while it is open.
  Engine::Ref<Ui::Content::Intro::UiPatchSkip> _patchSkip;

  void OnPatchResult(bool success, const std::string& message);
  void CheckLogin();
  void LoginGuest();
  void LoginErrorProcess(const ErrorPtr& error);
  void UserBanned(const ErrorPtr& error);
  void OnLoginSelectProvider(const std::string& provider);
  // Once only: a second run (the skip page and the background's completion,
  // or two completions) does nothing.
  void StartGame();
  bool gameStarted() const { return gameStarted_; }

 protected:
  // The intro's frame list and the toast page, as the scene is made.
  void Awake() override;
  void Start() override;

 private:
  void LoadProgress();
  void OpenDirectBackground();
  Engine::Routine OnPatchPostProcess();
  Engine::Routine AuthStart();
  void SendGateway();
  void AuthenticateCallback(bool success, const ErrorPtr& error);
  void OnStartEnd();
  // Keeps a closed screen alive while a routine of it may still run.
  template <class T>
  void Retire(std::shared_ptr<T>& screen);

  std::vector<std::shared_ptr<void>> retired_;
  bool gameStarted_ = false;
};

// Registers the scene "patch": the scene's controller.
void RegisterPatchScene();

}  // namespace Zov::Scene::Patch
