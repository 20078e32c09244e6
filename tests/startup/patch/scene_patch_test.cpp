// The patch-and-login scene's screens and its hand-over to the game, on the
// loop's fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "startup/client/run_report.h"
#include "startup/platform/platform.h"
#include "startup/platform/platform_interface.h"
#include "startup/platform/sdk_settings.h"
#include "support/recording_ui.h"
#include "startup/patch/patch_ui.h"
#include "startup/patch/scene_patch.h"
#include "support/loop_fixture.h"

namespace {

namespace IntroUi = Zov::Scene::Ui::Content::Intro;
using Zov::Startup::RunReport;

// Runs a screen's routine on a component of its own.
class Host : public Engine::Component {};

class ScenePatchTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    RunReport::SetOutput(nullptr);
  }
  Engine::Ref<Host> MakeHost() { return Engine::SceneObject::Create("Host")->AddComponent<Host>(); }
};

TEST_F(ScenePatchTest, TheSimulatedPatchTakesFourSecondsAndTheLoginBarNeverMovesBack) {
  auto host = MakeHost();
  auto patch = std::make_shared<IntroUi::UiPatchProgress>();
  bool done = false;
  host->StartCoroutine(patch->FakePatch([&done](bool ok, const std::string& message) { done = ok && message.empty(); }));
  StepFrame();
  EXPECT_EQ(patch->labelValue(), "40");
  RunFor(3.9);
  EXPECT_EQ(patch->labelValue(), "100");
  EXPECT_FALSE(done);
  RunFor(0.2);
  EXPECT_TRUE(done);
  EXPECT_FALSE(patch->isOpen());

  IntroUi::UiAuthProgress login;
  login.ProgressDelegate(3, 0.0f);  // Account
  EXPECT_EQ(login.labelValue(), "50");
  login.ProgressDelegate(2, 0.5f);  // Network, lower
  EXPECT_EQ(login.labelValue(), "50");
  login.ProgressDelegate(4, 0.0f);  // End
  EXPECT_EQ(login.labelValue(), "75");
}

TEST_F(ScenePatchTest, StartGameRunsOnceAndHandsTheGameOverOnce) {
  auto patch = Engine::SceneObject::Create("ScenePatch")->AddComponent<Zov::Scene::Patch::ScenePatch>();
  // Neither the skip page nor the background's completion runs it a second time.
  patch->StartGame();
  patch->StartGame();
  StepFrames(3);
  patch->StartGame();
  StepFrames(3);
  EXPECT_TRUE(patch->gameStarted());
  // A player who has not seen the opening cinematic is handed to it once.
  size_t starts = 0, cinematic = 0;
  for (const auto& line : RunReport::Lines()) {
    starts += line == "start game";
    cinematic += line == "scene TutorialCinematic";
  }
  EXPECT_EQ(starts, 1u);
  EXPECT_EQ(cinematic, 1u);
}

// The transition camera sits behind everything while the patch runs and in
// front from the game's start; the scene-transition object is hidden for the
// hand-over and shown again when it ends.
TEST_F(ScenePatchTest, TheTransitionCameraAndObjectFollowThePatchAndTheHandOver) {
  auto camera = Engine::SceneObject::Create("TransitionCamera")->AddComponent<Engine::Camera>();
  auto transition = Engine::SceneObject::Create("SceneTransition");
  auto patch = Engine::SceneObject::Create("ScenePatch")->AddComponent<Zov::Scene::Patch::ScenePatch>();
  patch->transitionCamera = camera;
  patch->sceneTransition = transition;
  StepFrame();
  EXPECT_EQ(camera->depth, -10.0f);
  EXPECT_TRUE(transition->activeSelf());
  patch->StartGame();
  EXPECT_EQ(camera->depth, 100.0f);
  EXPECT_FALSE(transition->activeSelf());
  StepFrames(2);
  EXPECT_TRUE(transition->activeSelf());
  EXPECT_EQ(camera->depth, 100.0f);
}

// A banned account's Yes offers the sign-in choice on the phones; the pick
// signs in with that provider. Where the choice cannot open, the guest
// sign-in is the way on.
TEST_F(ScenePatchTest, TheBanBoxYesOffersTheProviderChoiceAndThePickSignsIn) {
  using Engine::RuntimePlatform;
  using Zov::Platform::Error::ErrorCode;
  struct Case {
    RuntimePlatform platform;
    bool popupMissing;
    const char* popupClass;  // empty: the guest sign-in
  };
  const std::vector<Case> cases = {
      {RuntimePlatform::Android, false, "Zov.Scene.Ui.Content.Option.UiPopupOptionSelectLoginPlatformAndroid"},
      {RuntimePlatform::IPhonePlayer, false, "Zov.Scene.Ui.Content.Option.UiPopupOptionSelectLoginPlatformIOS"},
      {RuntimePlatform::Android, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.popupClass);
    Engine::StaticReset::ResetAll();
    RunReport::SetOutput(nullptr);
    auto ui = ZovTest::RecordingUi::Install();
    ui->failOpen = c.popupMissing;
    Engine::Application::SetPlatform(c.platform);
    std::string error;
    Zov::Platform::Sdk::SetSdkSettings(Zov::Platform::Sdk::ParseSdkSettings("{}", &error));
    std::optional<bool> started;
    Zov::Platform::Platform::InitializeSdk([&started](bool ok, const auto&) { started = ok; });
    StepFrames(2);
    ASSERT_EQ(started, std::optional<bool>(true));

    auto patch = Engine::SceneObject::Create("ScenePatch")->AddComponent<Zov::Scene::Patch::ScenePatch>();
    patch->UserBanned(std::make_shared<ErrorCode>("banned", ErrorCode::ErrorTypeEnum::BANNED_MEMBER));
    ASSERT_EQ(ui->boxes.size(), 1u);
    ui->Close(0, Zov::Scene::Ui::Result::Yes);
    if (!*c.popupClass) {
      EXPECT_TRUE(ui->providerChoices.empty());
      const auto& lines = RunReport::Lines();
      EXPECT_NE(std::find(lines.begin(), lines.end(), "no sign-in to choose from: guest login"), lines.end());
      continue;
    }
    ASSERT_EQ(ui->providerChoices.size(), 1u);
    EXPECT_EQ(ui->providerChoices[0].popupClass, c.popupClass);
    EXPECT_TRUE(patch->_selectLoginProvider.empty());
    ui->providerChoices[0].onProvider("google");
    StepFrames(3);
    EXPECT_EQ(patch->_selectLoginProvider, "google");
    EXPECT_NE(patch->_selectLoginAuthToken, nullptr);
  }
  Engine::Application::SetPlatform(RuntimePlatform::LinuxPlayer);
  Zov::UI::SetSeam(nullptr);
}

}  // namespace
