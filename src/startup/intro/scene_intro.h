#pragma once
// The intro scene: checks that the device is online, then runs the six
// gateway steps one after another (platform start-up and launch information,
// the gateway's server status, the intro tables, the device UUID, the terms
// and the patch check), each a fixed delay after the one before, and loads
// the patch-and-login scene.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/component.h"
#include "startup/intro/intro_ui.h"

namespace Zov::Platform::Error {
class ErrorCode;
}

namespace Zov::Net::Web {
class IProtocol;
}

namespace Zov::Scene::Intro {

class SceneIntro : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Intro.SceneIntro";
  static constexpr const char* kSceneName = "intro";

  enum class GatewayStep : int32_t {
    NONE = 0,
    CHECK_VERSION = 1,
    CHECK_SERVER_STATUS = 2,
    CHECK_INTRO_BUNDLE = 3,
    CHECK_UUID = 4,
    CHECK_TERMS = 5,
    CHECK_PATCH = 6,
  };
  // Seconds between two steps, and after the terms popup.
  static constexpr double kStepDelay = 0.2;
  static constexpr double kTermsDelay = 2.0;

  GatewayStep now_step = GatewayStep::NONE;
  int32_t retryCount = 0;
  // The progress frame of step 3 on the main root while it is open.
  Engine::Ref<Ui::Content::Intro::UiIntroProgress> _introProgress;
  IntroAlert alert;

  void NextStep(double delay);
  void GoToStep(GatewayStep step, double delay);
  void StartIntro();
  void RetryInternet();
  void GoToPatchScene();
  void Quit();

  void OnCheckVersion(bool success, const std::shared_ptr<Zov::Platform::Error::ErrorCode>& error);
  void TermsPopupCallback(bool privacy, bool service, bool advertising);
  void OnPatchCallback(bool confirmed);
  void OnAssetBundleInitialized(bool success);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine OnStepChanged(double delay);
  Engine::Routine CheckInternet();
  Engine::Routine LoadIntroBundle();
  // Prepares the bundle registry from the server status's patch addresses.
  Engine::Routine PrepareAssetBundles();
  void CheckVersion();
  void CheckServerStatus();
  void CheckIntroBundle();
  // Opens the progress frame, then prepares the bundles (patch mode only)
  // and loads the intro bundle.
  void InitializePatchInfo();
  // The progress frame (when the main root could open it) and its step line.
  void SetProgress(Ui::Content::Intro::UiIntroProgress::ProgressState state, const std::string& message);
  void CheckUUID();
  void CheckTerms();
  void CheckPatch();
  // A failed gateway call of a step: without a connection the intro's
  // connection alert; otherwise the web pipeline's error reaction, whose retry
  // box re-sends the same call (the step goes on when it succeeds).
  void OnGatewayCallFailed(Zov::Net::Web::IProtocol& call);
  // True while the answer belongs to the step's latest call.
  bool IsCurrent(GatewayStep step, int32_t attempt) const;

  int32_t attempt_ = 0;
};

const char* GatewayStepName(SceneIntro::GatewayStep step);

// Registers the scene "intro": the scene's controller.
void RegisterIntroScene();

}  // namespace Zov::Scene::Intro
