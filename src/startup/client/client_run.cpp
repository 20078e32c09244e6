/*
 * Starts the client's scenes and steps frames until the run has an outcome. BeginStartUp comes
 * first: it registers the scenes, prepares the process and loads the logo. RunStartUp then
 * alternates between RunEnded and one frame, with RunReport carrying the outcome from the scenes
 * back to the loop.
 */
#include "startup/client/client_run.h"

#include "lobby/cinematic/scene_tutorial_cinematic.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "startup/client/run_report.h"
#include "startup/intro/scene_intro.h"
#include "startup/logo/scene_logo.h"
#include "startup/mode/game_mode_manager.h"
#include "startup/patch/scene_patch.h"
#include "startup/start/start_manager.h"

namespace Zov::Startup {

// The scenes are registered before LoadScene asks for one by name.
void BeginStartUp(const StartUpOptions& options) {
  Zov::Scene::Logo::RegisterLogoScene(options.logoSeconds);
  Zov::Scene::Intro::RegisterIntroScene();
  Zov::Scene::Patch::RegisterPatchScene();
  Zov::Scene::Mode::GameModeManager::RegisterModeScenes();
  Zov::Scene::TutorialCinematic::RegisterTutorialCinematicScene();
  Zov::Scene::StartManager::InitializeBeforeScene();
  RunReport::Step("logo");
  Engine::SceneManager::LoadScene(Zov::Scene::Logo::SceneLogo::kSceneName, Engine::LoadSceneMode::Single);
}

// A reported end outranks a quit request. While the run goes on, `code` is left untouched; it may
// be null.
bool RunEnded(int* code) {
  int result = -1;
  if (RunReport::Ended() == RunReport::End::Reached) {
    result = static_cast<int>(ExitCode::Reached);
  } else if (RunReport::Ended() == RunReport::End::DeadEnd) {
    result = static_cast<int>(ExitCode::DeadEnd);
  } else if (Engine::Application::isQuitRequested()) {
    result = static_cast<int>(ExitCode::Quit);
  }
  if (result < 0) return false;
  if (code) *code = result;
  return true;
}

int RunStartUp(const StartUpOptions& options, const std::function<void()>& frame, const std::function<bool()>& stop) {
  const double end = RunClockSeconds(options.deadlineClock) + options.timeoutSeconds;
  int code = 0;
  // The outcome is tested before the deadline, so a run that ended on its last frame keeps its own
  // code.
  while (!RunEnded(&code)) {
    if (RunClockSeconds(options.deadlineClock) >= end || (stop && stop())) {
      RunReport::Step("timed out after " + std::to_string(static_cast<int>(options.timeoutSeconds)) +
                      " s; last step: " + RunReport::LastStep());
      return static_cast<int>(ExitCode::TimedOut);
    }
    frame();
  }
  return code;
}

}  // namespace Zov::Startup
