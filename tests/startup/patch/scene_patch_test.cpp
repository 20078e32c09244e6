// The patch-and-login scene's screens and its hand-over to the game, on the
// loop's fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "core/ui/ui_frame_template_list.h"
#include "platform/widgets/label.h"
#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/widgets/ui_camera.h"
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
#include "platform/widgets/widget.h"
#include "ui/content/intro/ui_intro.h"
#include "ui/framework/ui_roots.h"
#include "ui/content/option/ui_popup_option_select_login_platform.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/message_box.h"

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
  auto patch = std::make_shared<Zov::Scene::Patch::PatchProgress>();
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

  Zov::Scene::Patch::AuthProgress login;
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

// The intro page stays with the player through the patch: it opens on the
// main root with the build's version once the patch has started.
TEST_F(ScenePatchTest, ThePatchShowsTheIntroPageWithTheBuildsVersion) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  std::vector<std::shared_ptr<Engine::Template>> frames;
  for (const char* name : {"UiRoot", "UiRootSystem", "UiPopupPage", "UiIntro", "UiIntroDirectBackground"}) {
    frames.push_back(Vantel::Framework::TemplateFile::LoadTemplate(std::string("ui_frame/") + name));
    ASSERT_TRUE(frames.back()) << name;
  }
  ASSERT_TRUE(Zov::UI_::Initialize(Vantel::Framework::UI::UiFrameTemplateList::FromTemplates(frames), true));
  auto patch = Engine::SceneObject::Create("ScenePatch")->AddComponent<Zov::Scene::Patch::ScenePatch>();
  StepFrames(2);
  auto root = Zov::UI_::Root();
  ASSERT_TRUE(root);
  auto page = root->GetComponentInChildren<IntroUi::UiIntro>();
  ASSERT_TRUE(page) << "the intro page is open";
  ASSERT_TRUE(page->label_version);
  EXPECT_EQ(page->label_version->text(), IntroUi::UiIntro::VersionText());
  Engine::Application::SetResourcesPath("");
}

// The patch's progress is a frame on the main root, as the player sees it: a
// loading tip, and the bar with its percentage in the bottom part, shown from
// the first step of the simulated patch.
TEST_F(ScenePatchTest, ThePatchsProgressShowsOnTheMainRootWithATipAndItsPercentage) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  auto patch = Engine::SceneObject::Create("ScenePatch")->AddComponent<Zov::Scene::Patch::ScenePatch>();
  StepFrames(2);
  const auto type = Zov::UI_::FrameClassByName("Zov.Scene.Ui.Content.Intro.UiPatchProgress");
  ASSERT_TRUE(type) << "the patch's progress frame is a class of the frame lists";
  auto root = Zov::UI_::Root();
  ASSERT_TRUE(root);
  auto frame = root->GetOpened(*type);
  ASSERT_TRUE(frame) << "open on the main root while the patch runs";
  const auto label = [&frame](const char* path) {
    auto at = frame->transform()->Find(path);
    return at ? at->sceneObject()->GetComponent<Widgets::Label>() : Engine::Ref<Widgets::Label>();
  };
  ASSERT_TRUE(label("widgetBottom/labelValue") && label("labelTip"));
  EXPECT_EQ(label("widgetBottom/labelValue")->text(), "40");
  EXPECT_TRUE(label("widgetBottom/labelValue")->sceneObject()->activeInHierarchy());
  ASSERT_TRUE(patch->_patchProgress);
  EXPECT_FALSE(label("labelTip")->text().empty());
  EXPECT_EQ(label("labelTip")->text(), patch->_patchProgress->labelTip());
  RunFor(4.1);
  EXPECT_FALSE(frame->IsOpened()) << "it closes with the patch's end";
  Engine::Application::SetResourcesPath("");
}

// The login's progress frame: its bottom part hidden as it opens, then the
// stages push the bar up (never back) and the creep adds a point a second;
// closing the progress closes the frame and ends the creep.
TEST_F(ScenePatchTest, TheLoginsProgressFrameShowsTheStagesAndTheCreep) {
  namespace IntroUi = Zov::Scene::Ui::Content::Intro;
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  ASSERT_TRUE(Zov::UI_::Initialize(std::string(Zov::UI_::kIntroListName)));
  auto host = MakeHost();
  Zov::Scene::Patch::AuthProgress login;
  auto frame = login.frame();
  ASSERT_TRUE(frame && frame->IsOpened());
  ASSERT_TRUE(frame->widgetBottom && frame->labelValue && frame->labelTip);
  EXPECT_FALSE(frame->widgetBottom->sceneObject()->activeSelf());
  EXPECT_FALSE(frame->labelTip->text().empty());
  host->StartCoroutine(login.Creep());
  login.ProgressDelegate(3, 0.0f);  // Account
  EXPECT_TRUE(frame->widgetBottom->sceneObject()->activeSelf());
  EXPECT_EQ(frame->labelValue->text(), "50");
  login.ProgressDelegate(2, 0.5f);  // Network, lower
  EXPECT_EQ(frame->labelValue->text(), "50");
  RunFor(1.05);
  EXPECT_EQ(frame->labelValue->text(), "51");
  login.Close();
  EXPECT_FALSE(frame->IsOpened());
  RunFor(2.0);
  EXPECT_EQ(login.labelValue(), "51") << "the creep ends with the frame";
  Engine::Application::SetResourcesPath("");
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

// The same choice on the client's own UI, as a player meets it: the ban box
// and the provider popup open as frames and are answered by taps. The tapped
// provider signs in; closing the popup signs in with nothing, and nothing
// else (no guest sign-in, no quit) happens behind the player's back.
TEST_F(ScenePatchTest, TheBanBoxsProviderChoiceOpensAsAPopupAndTheTappedButtonDecides) {
  using Engine::RuntimePlatform;
  using Zov::Platform::Error::ErrorCode;
  namespace Option = Zov::Scene::Ui::Content::Option;
  using Zov::Scene::Ui::Content::Popup::MessageBox;
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  const std::string resources = std::string(source ? source : ".") + "/assets/resources";
  // A finger down and up on the widget's centre, as its layer's camera sees it.
  auto tap = [this](const Engine::Ref<DevKit_::Button_::ElementButton>& button) {
    StepFrames(2);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->sceneObject()->activeInHierarchy()) << button->sceneObject()->name() << " is hidden";
    auto camera = Widgets::UiCamera::FindCameraForLayer(button->sceneObject()->layer());
    ASSERT_TRUE(camera);
    const Engine::Vector3 at = camera->WorldToScreenPoint(button->transform()->position());
    Engine::Input::BeginTouch(0, {at.x, at.y});
    StepFrame();
    Engine::Input::EndTouch(0, {at.x, at.y});
    StepFrames(2);
  };
  struct Case {
    RuntimePlatform platform;
    const char* button;    // "close" closes the popup
    const char* provider;  // empty: none chosen
  };
  const std::vector<Case> cases = {
      {RuntimePlatform::Android, "facebook", "facebook"},
      {RuntimePlatform::IPhonePlayer, "apple", "appleid"},
      {RuntimePlatform::Android, "close", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Engine::StaticReset::ResetAll();
    RunReport::SetOutput(nullptr);
    // The frames are the scene's own: it installs the intro's list as it is made.
    Engine::Application::SetResourcesPath(resources);
    Zov::UI::SetSeam(std::make_shared<Zov::UiFacadeSeam>());
    Engine::Application::SetPlatform(c.platform);
    std::string error;
    Zov::Platform::Sdk::SetSdkSettings(Zov::Platform::Sdk::ParseSdkSettings("{}", &error));
    std::optional<bool> started;
    Zov::Platform::Platform::InitializeSdk([&started](bool ok, const auto&) { started = ok; });
    StepFrames(2);
    ASSERT_EQ(started, std::optional<bool>(true));

    auto patch = Engine::SceneObject::Create("ScenePatch")->AddComponent<Zov::Scene::Patch::ScenePatch>();
    patch->UserBanned(std::make_shared<ErrorCode>("banned", ErrorCode::ErrorTypeEnum::BANNED_MEMBER));
    auto box = Zov::UI_::GetTopPopup<MessageBox>();
    ASSERT_TRUE(box);
    tap(box->buttonOk);

    Engine::Ref<Option::UiPopupOptionSelectLoginPlatform> popup;
    if (c.platform == RuntimePlatform::IPhonePlayer) {
      popup = Zov::UI_::GetTopPopup<Option::UiPopupOptionSelectLoginPlatformIOS>();
    } else {
      popup = Zov::UI_::GetTopPopup<Option::UiPopupOptionSelectLoginPlatformAndroid>();
    }
    ASSERT_TRUE(popup) << "the device's provider choice is on top";
    const std::string button = c.button;
    Engine::Ref<DevKit_::Button_::ElementButton> target = popup->buttonClose;
    if (button == "facebook") target = popup->buttonSocial;
    if (button == "apple") target = popup.As<Option::UiPopupOptionSelectLoginPlatformIOS>()->buttonApple;
    tap(target);
    StepFrames(3);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(patch->_selectLoginProvider, c.provider);
    EXPECT_EQ(patch->_selectLoginAuthToken != nullptr, *c.provider != '\0');
    const auto& lines = RunReport::Lines();
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "no sign-in to choose from: guest login"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "login: guest"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "quit"), lines.end());
    Zov::UI::SetSeam(nullptr);
  }
  Engine::Application::SetPlatform(RuntimePlatform::LinuxPlayer);
  Engine::Application::SetResourcesPath("");
}

}  // namespace
