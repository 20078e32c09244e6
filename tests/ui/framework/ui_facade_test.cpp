// The facade's initialisation, roots and layers, navigation and hit test.
#include "ui/framework/ui_facade.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/ui/template_file.h"
#include "platform/engine/application.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/framework/ui_lock.h"
#include "ui/framework/ui_mode_page.h"
#include "ui_facade_fixture.h"

namespace UiFacadeTest {
namespace {

using UiFrameworkTest::PopupA;
using UiFrameworkTest::PopupB;
using Zov::UI_;

// Fixture that stands in for the bundle loader. Unlike the popup tests it installs no list in
// SetUp, because several tests look at the facade before there is one.
class FacadeTest : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    // Answers for one kind and name alone and gives null for any other, which is how a failed load
    // is played through. Every successful load builds a new list object, and that matters because
    // the facade tells lists apart by object.
    Zov::UiFacadeSeamsOf().LoadBundleTemplateList = [this](int32_t kind, const std::string& name) {
      loads.push_back(std::to_string(kind) + "/" + name);
      return kind == UI_::kUiFrameBundleKind && name == UI_::kFrameListName ? List(Basic()) : nullptr;
    };
  }
  // One entry, kind and name, for each time the facade asked the loader, so its size shows whether
  // a list was loaded again or reused.
  std::vector<std::string> loads;
};

// Before a list is installed every accessor gives an empty reference and the hit test gives false,
// without logging an error. Afterwards the first access creates the root and later ones return
// that same instance.
TEST_F(FacadeTest, RootsAndLayersComeFromTheInstalledListOnFirstAccess) {
  EXPECT_FALSE(UI_::Root()) << "no list yet";
  EXPECT_FALSE(UI_::Controllable());
  EXPECT_FALSE(UI_::IsOverUI({1, 1, 0}));
  UI_::OpenMainPage();  // does nothing without a root
  Install(Basic());
  auto root = UI_::Root();
  ASSERT_TRUE(root);
  EXPECT_EQ(UI_::Root().InstanceId(), root.InstanceId()) << "one instance";
  EXPECT_TRUE(UI_::Controllable());
  EXPECT_TRUE(UI_::Uncontrollerble());
  ASSERT_TRUE(UI_::System());
  // The system layer has to hang directly below the system root and not below the main one.
  EXPECT_EQ(UI_::System()->sceneObject()->transform()->parent()->sceneObject().InstanceId(),
            UI_::RootSystem()->sceneObject().InstanceId());
  EXPECT_TRUE(UI_::Root3d());
  EXPECT_FALSE(UI_::Mode()) << "no mode page opened";
  EXPECT_TRUE(log_->Texts(Engine::LogLevel::Error).empty());
}

// What counts is the identity of the list object, not what is in it: the second List(Basic()) is
// built the same way as the first and still leads to new roots.
TEST_F(FacadeTest, TheSameListKeepsTheRootsAndANewOrForcedOneRebuildsThem) {
  auto list = List(Basic());
  ASSERT_TRUE(UI_::Initialize(list));
  auto root = UI_::Root();
  ASSERT_TRUE(UI_::Initialize(list));
  // Destroyed objects go away when a frame has run, so the reference is looked at after a step.
  // The same step after an unchanged list makes sure that nothing was quietly marked for
  // destruction.
  StepFrame();
  EXPECT_TRUE(root) << "the installed list again changes nothing";
  ASSERT_TRUE(UI_::Initialize(list, true));
  StepFrame();
  EXPECT_FALSE(root) << "forced: the roots were destroyed";
  auto again = UI_::Root();
  ASSERT_TRUE(again);
  ASSERT_TRUE(UI_::Initialize(List(Basic())));
  StepFrame();
  EXPECT_FALSE(again) << "a new list object rebuilds";
  // A null list is refused with false, not taken as a request to remove the installed one.
  EXPECT_FALSE(UI_::Initialize(std::shared_ptr<Vantel::Framework::UI::UiFrameTemplateList>()));
}

TEST_F(FacadeTest, TheBundleListLoadsOnceUnlessForcedOrAfterTheIntroList) {
  ASSERT_TRUE(UI_::Initialize(UI_::kUiFrameBundleKind, UI_::kFrameListName));
  auto root = UI_::Root();
  // Kind and name equal the loaded ones, so this succeeds without asking the loader; the count
  // stays at 1 and the root survives.
  ASSERT_TRUE(UI_::Initialize(UI_::kUiFrameBundleKind, UI_::kFrameListName));
  EXPECT_EQ(loads.size(), 1u) << "the second call loads nothing";
  StepFrame();
  EXPECT_TRUE(root);
  ASSERT_TRUE(UI_::Initialize(UI_::kUiFrameBundleKind, UI_::kFrameListName, true));
  EXPECT_EQ(loads.size(), 2u);
  StepFrame();
  EXPECT_FALSE(root) << "forced: reloaded and rebuilt";

  // The intro list from the built-in resources; afterwards the stored kind
  // reads "none", so the bundle list loads again.
  const auto dir = std::filesystem::temp_directory_path() / "zov_ui_facade_test";
  std::filesystem::create_directories(dir / "intro");
  // The stream is a temporary and is closed at the end of the statement, so the file is complete
  // on disk before Initialize reads it.
  std::ofstream(dir / "UiIntroFrameTemplateList.json") << R"({"templates":["intro/UiRoot"]})";
  std::ofstream(dir / "intro" / "UiRoot.json")
      << R"({"name":"UiRoot","components":[{"type":"Zov.Scene.Ui.UiRoot"}]})";
  Engine::Application::SetResourcesPath(dir.string());
  ASSERT_TRUE(UI_::Initialize(std::string(UI_::kIntroListName)));
  EXPECT_EQ(UI_::LoadedBundleKind(), UI_::kBundleKindMax);
  EXPECT_EQ(UI_::LoadedResourceAssetName(), UI_::kIntroListName);
  EXPECT_TRUE(UI_::Root());
  EXPECT_FALSE(UI_::RootSystem()) << "the intro list has no system root";
  // The same kind and name as at the start, but the intro list has replaced the stored kind, so
  // this counts as a change and is the third load. It also clears the stored asset name, so that
  // just one of the two sources is on record.
  ASSERT_TRUE(UI_::Initialize(UI_::kUiFrameBundleKind, UI_::kFrameListName));
  EXPECT_EQ(loads.size(), 3u);
  EXPECT_TRUE(UI_::LoadedResourceAssetName().empty());
  // The path is reset before its directory is deleted, so it does not point to a place that is
  // gone.
  Engine::Application::SetResourcesPath("");
  std::filesystem::remove_all(dir);
}

// Both ways of loading are tried, by bundle and by resource name. The new list has to be in hand
// before the old roots are given up, or a failed load would leave the game without a UI.
TEST_F(FacadeTest, AListThatCannotLoadLeavesTheInstalledOneAsItWas) {
  Install(Basic());
  auto root = UI_::Root();
  auto installed = UI_::UiFrameTemplateList();
  EXPECT_FALSE(UI_::Initialize(77, "Nothing"));
  EXPECT_FALSE(UI_::Initialize(std::string("NoSuchList")));
  StepFrame();
  EXPECT_TRUE(root);
  EXPECT_EQ(UI_::UiFrameTemplateList(), installed);
  // Install hands the list over directly, so no bundle kind was stored, and the failed load of
  // kind 77 must not have left its number behind.
  EXPECT_EQ(UI_::LoadedBundleKind(), UI_::kBundleKindMax);
}

// The mode none is a valid request for no page and stays silent. The field mode does have a page
// class, but the basic list holds no frame for it, so the error names the class and no mode page
// is set.
TEST_F(FacadeTest, AModePageOutsideTheFrameListIsNamedAndNoneOpensNothing) {
  Install(Basic());
  UI_::OpenMod(Zov::Scene::Mode::EGameModeType::none);
  EXPECT_TRUE(log_->Texts(Engine::LogLevel::Error).empty());
  UI_::OpenMod(Zov::Scene::Mode::EGameModeType::GameModeField);
  const std::string missing =
      "UiFrameForm: no frame of Zov.Scene.Ui.Content.Field.UiGame could be made; check that the class is in the "
      "frame template list";
  EXPECT_EQ(log_->Texts(Engine::LogLevel::Error), (std::vector<std::string>{missing}));
  EXPECT_FALSE(UI_::Mode());
}

// One Back closes one popup, from the top down. After the second the page has nothing left and
// closes as well, so IsOpenedPopup turns false without a third call.
TEST_F(FacadeTest, BackClosesTheTopPopupOnTheControllableLayer) {
  Install(Basic());
  auto a = UI_::OpenPopUp<PopupA>();
  auto b = UI_::OpenPopUp<PopupB>();
  ASSERT_TRUE(a && b);
  UI_::Back();
  EXPECT_FALSE(b->IsOpened());
  EXPECT_TRUE(a->IsOpened());
  UI_::Back();
  EXPECT_FALSE(UI_::IsOpenedPopup()) << "the popup page closes with its last popup";
}

// Frames are pooled, so a listener left on a closed popup would come back with the frame and fire
// again at its next use. Two rounds are needed to see that.
TEST_F(FacadeTest, APopupOpenedThroughTheSeamReportsItsCloseOnceAndLeavesNoListenerBehind) {
  Install(Basic());
  Zov::UiFacadeSeam seam;
  int closed = 0;
  size_t listenersBefore = 0;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    // The pooled frame comes back for the second round.
    auto probe = UI_::OpenPopUp<PopupA>();
    ASSERT_TRUE(probe);
    if (round == 1) listenersBefore = probe->OnCloseEvent.GetListenerCount();
    EXPECT_EQ(probe->OnCloseEvent.GetListenerCount(), listenersBefore);
    UI_::ClosePopUp<PopupA>();
    // Lets the closing finish, so that the seam's popup is opened afterwards and not beside one
    // still on its way out.
    StepFrame();
    ASSERT_TRUE(seam.OpenPopup("UiFrameworkTest.PopupA", "", [&](Zov::Scene::Ui::Result) { ++closed; }));
    auto popup = UI_::GetPopUp<PopupA>();
    ASSERT_TRUE(popup);
    // The one listener more is the seam's own, which passes the close on to the callback.
    EXPECT_EQ(popup->OnCloseEvent.GetListenerCount(), listenersBefore + 1);
    UI_::ClosePopUp<PopupA>();
    StepFrame();
    // One report per round. If the first round's listener had stayed, the second closing would
    // report twice and the total would be 3 instead of 2.
    EXPECT_EQ(closed, round);
    EXPECT_EQ(popup->OnCloseEvent.GetListenerCount(), listenersBefore);
  }
}

TEST_F(FacadeTest, IsOverUIAsksTheMainRootElseThe3dRoot) {
  // A collider of the 3D root's layer under the screen's centre.
  TemplateBuilder hit("Hit");
  // The collider is on layer 8, the same layer the 3D root below is built with.
  hit.Layer(8).Add<Widgets::Widget>({{"width", 200}, {"height", 200}}).Add<Widgets::BoxCollider>({{"size", Engine::Vector3{200, 200, 0}}});
  TemplateBuilder root3d = RootBuilder("UiRoot3d", 8);
  root3d.Add<Zov::Scene::Ui::UiRoot3d>({{"UiCamera", RefTo<Engine::Camera>("Camera")}}).Child(hit);
  // With the 3D root alone there is no main root to ask, so the hit has to come from the 3D one.
  // The point 360, 640 is the centre of the screen and lies on the collider; 10, 10 is far outside
  // it.
  Install({root3d.Make()});
  ASSERT_FALSE(UI_::Root());
  ASSERT_TRUE(UI_::Root3d());
  StepFrame();
  EXPECT_TRUE(UI_::IsOverUI({360, 640, 0}));
  EXPECT_FALSE(UI_::IsOverUI({10, 10, 0}));
  // With a main root that has nothing under the point, the 3D HUD still
  // counts: a tap on it must not go through to the world.
  Install({MainRoot(), root3d.Make()});
  ASSERT_TRUE(UI_::Root());
  ASSERT_TRUE(UI_::Root3d());
  StepFrame();
  EXPECT_TRUE(UI_::IsOverUI({360, 640, 0}));
  EXPECT_FALSE(UI_::IsOverUI({10, 10, 0}));
}

// A second opening returns the root made by the first. When the list is replaced by one without a
// 3D root there is nothing to hang the contents on, and the call gives an empty reference.
TEST_F(FacadeTest, TheThreeDRootsOpenOnceOnThe3dRoot) {
  Install(Basic({Frame<Zov::Scene::Ui::UiRoot3dContentsRoot>("Contents"), Frame<Zov::Scene::Ui::UiRoot3dEffectRoot>("Effects")}));
  auto contents = UI_::OpenRoot3dContentRoot();
  ASSERT_TRUE(contents);
  EXPECT_EQ(UI_::OpenRoot3dContentRoot().InstanceId(), contents.InstanceId());
  EXPECT_TRUE(UI_::OpenRoot3dEffectRoot());
  Install({MainRoot()});
  EXPECT_FALSE(UI_::OpenRoot3dContentRoot()) << "no 3D root";
}

// Uses the real asset files in place of templates built in code, so it shows that the layers,
// cameras and lock object named in them are bound to their fields when the frames are made.
TEST_F(FacadeTest, TheAssetsRootsAndLoadingPopupRealiseWithTheirLayersAndCameras) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  std::vector<TemplatePtr> templates;
  for (const char* name : {"ui_frame/UiRoot", "ui_frame/UiRootSystem", "ui_frame/UiRoot3d", "ui_frame/UiLoadingPopup"}) {
    templates.push_back(Vantel::Framework::TemplateFile::LoadTemplate(name));
    ASSERT_TRUE(templates.back()) << name;
  }
  Install(templates);
  ASSERT_TRUE(UI_::Controllable());
  ASSERT_TRUE(UI_::Uncontrollerble());
  ASSERT_TRUE(UI_::System());
  ASSERT_TRUE(UI_::Root3d());
  EXPECT_TRUE(UI_::Root()->UiCamera);
  EXPECT_TRUE(UI_::RootSystem()->UiCamera);
  // A forced lock has to bring up the loading popup, and that popup has to block input while it
  // shows.
  Zov::Scene::Ui::Helper_::ActivateLock(Zov::Scene::Ui::LockType::Force);
  auto loading = Zov::Scene::Ui::Helper_::Loading();
  ASSERT_TRUE(loading);
  EXPECT_TRUE(loading->IsBlockingInput());
  // Each link is checked before the next is followed, so a reference the asset fails to bind gives
  // a failed expectation and not a crash.
  EXPECT_TRUE(loading->Locker && loading->Locker->main_object && loading->Locker->main_object->activeSelf());
  Zov::Scene::Ui::Helper_::DeactivateLock();
  // Comparing with an empty list, instead of asking whether it is empty, prints the logged texts
  // when the check fails.
  EXPECT_EQ(log_->Texts(Engine::LogLevel::Error), std::vector<std::string>{});
  Engine::Application::SetResourcesPath("");
}

}  // namespace
}  // namespace UiFacadeTest
