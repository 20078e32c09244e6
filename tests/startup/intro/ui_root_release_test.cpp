// Leaving the intro for the patch scene, and the patch scene for the game,
// releases the main UI root: no frame of the scene left behind stays open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "core/ui/ui_frame_template_list.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "startup/client/run_report.h"
#include "startup/intro/scene_intro.h"
#include "startup/patch/scene_patch.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_lock.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_toast_page.h"
#include "ui/content/intro/ui_intro.h"
#include "ui/content/intro/ui_intro_direct_background.h"
#include "ui/widgets/message_box.h"

namespace {

using Zov::Scene::Ui::Content::Popup::MessageBox;

class UiRootReleaseTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    Zov::Startup::RunReport::SetOutput(nullptr);
    std::vector<std::shared_ptr<Engine::Template>> templates;
    // The patch scene's own frames too: its background and its unloading transition.
    for (const char* name : {"ui_frame/UiRoot", "ui_frame/UiRootSystem", "ui_frame/UiPopupPage", "ui_frame/MessageBox",
                             "ui_frame/UiLoadingPopup", "ui_frame/UiIntro", "ui_frame/UiIntroDirectBackground",
                             "ui_frame/SceneTransitionUnloading"}) {
      templates.push_back(Vantel::Framework::TemplateFile::LoadTemplate(name));
    }
    ASSERT_TRUE(Zov::UI_::Initialize(Vantel::Framework::UI::UiFrameTemplateList::FromTemplates(templates), true));
    // The scenes the two hand-overs load; empty, so only the release is seen.
    for (const char* scene : {"patch", "Lobby", "TutorialCinematic"}) {
      Engine::SceneManager::RegisterSceneContent(scene, [](Engine::Scene) {});
    }
  }
  void TearDown() override {
    Engine::Application::SetResourcesPath("");
    LoopFixture::TearDown();
  }
};

TEST_F(UiRootReleaseTest, EachHandOverClosesEveryFrameOfTheMainRootAndKeepsItUsable) {
  struct Case {
    const char* name;
    std::function<void()> handOver;
  };
  const std::vector<Case> cases = {
      {"intro to patch",
       [] { Engine::SceneObject::Create("SceneIntro")->AddComponent<Zov::Scene::Intro::SceneIntro>()->GoToPatchScene(); }},
      {"start game",
       [] { Engine::SceneObject::Create("ScenePatch")->AddComponent<Zov::Scene::Patch::ScenePatch>()->StartGame(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZovTest::LogCapture logs;
    std::vector<Zov::Scene::Ui::Result> answers;
    auto box = Zov::UI_::OpenMessageBoxOk("Left open", [&answers](Zov::Scene::Ui::Result r) { answers.push_back(r); });
    auto page = Zov::UI_::PopupPage();
    ASSERT_TRUE(box && box->IsOpened());
    ASSERT_TRUE(page && page->IsOpened());
    // A lock raised elsewhere (its loading popup is on the system root) is not the root's to drop.
    Zov::Scene::Ui::Helper_::ActivateLock(Zov::Scene::Ui::LockType::Force);

    c.handOver();
    EXPECT_FALSE(box->IsOpened()) << "the box of the scene left behind closed";
    EXPECT_FALSE(page->IsOpened()) << "the popup page on the controllable layer closed";
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), 1);
    Zov::Scene::Ui::Helper_::DeactivateLock();
    StepFrames(3);
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), 0);

    // The next scene opens its boxes on the same root.
    auto next = Zov::UI_::OpenMessageBoxOk("Next scene");
    EXPECT_TRUE(next && next->IsOpened());
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    // The game's services (sounds, triggers, attribution) are not installed here; nothing else may fail.
    for (const auto& line : logs.Texts(Engine::LogLevel::Error)) {
      if (line.rfind("seam ", 0) != 0) ADD_FAILURE() << line;
    }
  }
}

// The intro and the patch scene open their frames from the intro's list at
// each start. Reached again from the game (an expired session, a new login),
// they find the game's list installed, which holds none of those frames, and
// the main root released with its toast page.
TEST_F(UiRootReleaseTest, AnIntroOrPatchSceneReachedFromTheGameOpensItsOwnFramesAndTheToastPage) {
  namespace IntroUi = Zov::Scene::Ui::Content::Intro;
  struct Case {
    const char* name;
    std::function<void()> open;
    bool background;  // the patch scene's direction background
  };
  const std::vector<Case> cases = {
      {"intro", [] { Engine::SceneObject::Create("SceneIntro")->AddComponent<Zov::Scene::Intro::SceneIntro>(); }, false},
      {"patch", [] { Engine::SceneObject::Create("ScenePatch")->AddComponent<Zov::Scene::Patch::ScenePatch>(); }, true},
  };
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The game's list as a mode installs it: its own frames, none of the intro's.
    std::vector<std::shared_ptr<Engine::Template>> game;
    for (const char* name : {"ui_frame/UiRoot", "ui_frame/UiRootSystem", "ui_frame/UiPopupPage", "ui_frame/MessageBox",
                             "ui_frame/UiLoadingPopup", "ui_frame/UiToastPage"}) {
      game.push_back(Vantel::Framework::TemplateFile::LoadTemplate(name));
    }
    const auto list = Vantel::Framework::UI::UiFrameTemplateList::FromTemplates(game);
    Zov::UiFacadeSeamsOf().LoadBundleTemplateList = [list](int32_t, const std::string&) { return list; };
    ASSERT_TRUE(Zov::UI_::Initialize(Zov::UI_::kUiFrameBundleKind, Zov::UI_::kFrameListName));
    ASSERT_TRUE(Zov::UI_::Root());
    Zov::UI_::Root()->OnRelease();

    c.open();
    StepFrames(2);
    auto root = Zov::UI_::Root();
    ASSERT_TRUE(root);
    auto page = root->GetOpened<IntroUi::UiIntro>();
    ASSERT_TRUE(page) << "the intro page with the build's version";
    EXPECT_EQ(page->label_version->text(), IntroUi::UiIntro::VersionText());
    EXPECT_EQ(static_cast<bool>(root->GetOpened<IntroUi::UiIntroDirectBackground>()), c.background);
    EXPECT_TRUE(Zov::UI_::Uncontrollerble()->GetOpened<Zov::Scene::Ui::UiToastPage>()) << "toasts show again";
    for (auto* scene : {"SceneIntro", "ScenePatch"}) {
      if (auto object = Engine::SceneObject::Find(scene)) Engine::Destroy(object);
    }
    StepFrame();
  }
}

}  // namespace
