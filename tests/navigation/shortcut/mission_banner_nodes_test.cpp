// The nodes that fold, unfold and select on the home base's mission banner,
// run against the banner as the lobby's HUD opens it: in the bottom-left
// corner of the lobby root frame.
#include "navigation/shortcut/mission_banner_nodes.h"

#include <gtest/gtest.h>

#include "core/ui/template_file.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/player_prefs.h"
#include "ui/content/lobby/ui_lobby.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_toast_page.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"
#include "ui/hud/mainframe/ui_main_frame_mission_shortcut.h"
#include "ui/widgets/widgets_fixture.h"

namespace MissionBannerNodesTest {
namespace {

namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace Node = Zov::Shortcut::Node;
using Zov::Shortcut::ResultEndProcess;
using LobbyMain = Zov::Scene::Ui::Content::Lobby::Main::UiMain;
using LobbyRoot = Zov::Scene::Ui::Content::Lobby::Main::UiLobbyRootFrame;

// Adds nothing to the mode page; it only gives the fixture a concrete type to register and open.
class TestMode : public Zov::Scene::Ui::UiModePage {};
// The lambda runs once while the constant is initialised, so the type is registered before a test
// starts. It returns true only to give the constant a value.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<TestMode>("MissionBannerNodesTest.TestMode").Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

// Builds the chain of frames the banner lives in, mode page, lobby main, lobby root and corner,
// but leaves the banner itself to the test, which also needs to close it.
class MissionBannerNodesTest : public UiWidgetsTest::WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    (void)kTypes;
    auto& state = Zov::Data::StateSeamsOf();
    // The generic lambdas accept whatever arguments a hook passes, so these reports are swallowed
    // without spelling out each signature.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    state.ReportTriggerOwned = [](auto&&...) {};
    state.ReportTriggerMissionState = [](auto&&...) {};
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
    Zov::Scene::Ui::Content::HudSeamsOf().ReportHudLine = [](const std::string&) {};
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"MISSION_BANNER_START_STATE","VALUE":"1","TYPE":"int"}])", false));
    Zov::Data::Manager::Reset();
    MF::RegisterHudFrameTypes();
    // The fold state belongs to the class and not to one banner, so without this reset it would
    // carry over from an earlier test in the same process.
    MF::UiMainFrameMissionShortcut::ResetFold();
    Engine::PlayerPrefs::DeleteAll();
    // The banner comes from its real template file, whereas the frames around it are bare
    // templates holding just their component.
    auto banner = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiMainFrameMissionShortcut");
    ASSERT_TRUE(banner);
    // The templates have to be installed before the first OpenUiFrame below, which opens frames by
    // type.
    Install({banner, Engine::TemplateBuilder("TestMode").Active(false).Add<TestMode>().Make(),
             Engine::TemplateBuilder("LobbyMain").Active(false).Add<LobbyMain>().Make(),
             Engine::TemplateBuilder("UiLobbyRootFrame").Active(false).Add<LobbyRoot>().Make(),
             Engine::TemplateBuilder("UiMainFrameBottomLeft").Active(false).Add<MF::UiMainFrameBottomLeft>().Make(),
             // What a mode page opens with it.
             Engine::TemplateBuilder("UiGuideContentsPage").Active(false).Add<Zov::Scene::Ui::UiGuideContentsPage>().Make(),
             Engine::TemplateBuilder("UiToastPage").Active(false).Add<Zov::Scene::Ui::UiToastPage>().Make(),
             Engine::TemplateBuilder("UiOrderedToastPage").Active(false).Add<Zov::Scene::Ui::UiOrderedToastPage>().Make()});
    MakeRoots();
    mode = Zov::UI_::Controllable()->OpenUiFrame<TestMode>(false);
    ASSERT_TRUE(mode);
    // Opening a frame is not the only step: the root is told its mode page here, and further down
    // the lobby main gets its root frame and the mode its main, which completes the path from the
    // UI root to the corner.
    Zov::UI_::Root()->ModePage(mode);
    auto lobbyMain = mode->OpenUiFrame<LobbyMain>(false);
    ASSERT_TRUE(lobbyMain);
    root = lobbyMain->OpenUiFrame<LobbyRoot>(false);
    ASSERT_TRUE(root);
    lobbyMain->LobbyRootFrame = root;
    mode->Main(lobbyMain);
    corner = root->OpenUiFrame<MF::UiMainFrameBottomLeft>(false);
    ASSERT_TRUE(corner);
    StepFrames(2);
  }
  // Clears the hook, the table rows and the store that SetUp filled, as they are global and
  // outlive the fixture, and then lets the base class finish.
  void TearDown() override {
    Zov::Scene::Ui::Content::HudSeamsOf().ReportHudLine = nullptr;
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    WidgetsFixture::TearDown();
  }
  // Runs the node to its end (or 60 frames) and gives its result.
  std::optional<ResultEndProcess> Run(const std::shared_ptr<Zov::Shortcut::BaseShortcutNode>& node) {
    // The result is shared with the callback because a node may not have ended when Run returns; a
    // late end then still writes to a living object and not to a dead local.
    auto result = std::make_shared<std::optional<ResultEndProcess>>();
    node->AddOnEndProcess([result](ResultEndProcess r) { *result = r; });
    node->Execute();
    // A node that ended within Execute takes no frame at all. An empty result after 60 frames
    // means no end was reported, which differs from a reported failure.
    for (int i = 0; i < 60 && !*result; ++i) StepFrame();
    return *result;
  }

  Engine::Ref<TestMode> mode;
  Engine::Ref<LobbyRoot> root;
  Engine::Ref<MF::UiMainFrameBottomLeft> corner;
};

TEST_F(MissionBannerNodesTest, TheNodesDriveTheBannerInTheLobbysCornerAndFailWithoutIt) {
  auto banner = corner->OpenUiFrame<MF::UiMainFrameMissionShortcut>(false);
  ASSERT_TRUE(banner);
  StepFrames(2);

  auto fold = std::make_shared<Node::MissionBannerOpen>();
  // False asks for the folded state; the next check reads it from the class, not from this banner.
  fold->SetOpen(false);
  EXPECT_EQ(Run(fold), ResultEndProcess::Success);
  EXPECT_TRUE(MF::UiMainFrameMissionShortcut::IsFold());
  auto again = std::make_shared<Node::MissionBannerOpen>();
  again->SetOpen(false);
  EXPECT_EQ(Run(again), ResultEndProcess::Success) << "already folded: at once";

  // Relies on the banner still being folded by the runs above; otherwise the unfolding checked
  // below would prove nothing.
  auto select = std::make_shared<Node::MissionSelect>();
  EXPECT_EQ(Run(select), ResultEndProcess::Success);
  EXPECT_FALSE(MF::UiMainFrameMissionShortcut::IsFold()) << "selecting unfolds the banner";

  // The banner closed: the nodes wait for one and do not end.
  banner->Close();
  StepFrames(2);
  // Checks for a missing value and not for a failure result, so a node that gave up with a failure
  // would not pass here. Both runs use up their full 60 frames.
  EXPECT_FALSE(Run(std::make_shared<Node::MissionBannerOpen>()).has_value());
  EXPECT_FALSE(Run(std::make_shared<Node::MissionSelect>()).has_value());
}

}  // namespace
}  // namespace MissionBannerNodesTest
