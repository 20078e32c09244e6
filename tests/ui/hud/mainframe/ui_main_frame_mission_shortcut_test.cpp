// The HUD's mission banner as the player uses it: the fold state the device
// remembers, the rows the present missions fill (recommended first, then the
// general ones up to the configured count), a claim from a ready row, the
// rows the guides find, the shortcut nodes' fold and unfold, and the option
// that hides it.
#include "ui/hud/mainframe/ui_main_frame_mission_shortcut.h"

#include <gtest/gtest.h>

#include "core/util/game/option_extension.h"
#include "data/records/mission_records.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/store/settings/option.h"
#include "data/tables/manager.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"

namespace HudMissionBannerTest {
namespace {

using Engine::Ref;
using HudTest::Shown;
namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;
namespace Tables = Zov::Table;
using V = std::vector<std::string>;
constexpr const char* kPref = "Zov.Data.System.MissionFold";

class MissionBannerTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    state.ReportTriggerOwned = [](auto&&...) {};
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
    state.ReportTriggerMissionState = [](auto&&...) {};
    state.RunShortcut = [this](int32_t type, int32_t value) {
      missionShortcuts.push_back(std::to_string(type) + ":" + std::to_string(value));
    };
    // 1 recommended, 2-6 general; 2 runs a shortcut, the others open the popup.
    ASSERT_TRUE(Tables::Manager::mission_main.LoadTable(
        R"([{"KEY":1,"KIND":1,"SORT":1,"VALUE":10},{"KEY":2,"KIND":2,"SORT":1,"VALUE":5000,"SHORT_CUT1":9,"SHORT_CUT_TYPE":1},
            {"KEY":3,"KIND":2,"SORT":2,"VALUE":3},{"KEY":4,"KIND":2,"SORT":3,"VALUE":3},
            {"KEY":5,"KIND":2,"SORT":4,"VALUE":3},{"KEY":6,"KIND":2,"SORT":5,"VALUE":3}])",
        false));
    ASSERT_TRUE(Tables::Manager::game_config.LoadTable(
        R"([{"KEY":"MISSION_BANNER_NORMAL_MISSON_COUNT","VALUE":"3","TYPE":"int"},
            {"KEY":"MISSION_BANNER_START_STATE","VALUE":"1","TYPE":"int"}])",
        false));
    Zov::Data::Manager::Reset();
    MF::RegisterHudFrameTypes();
    MF::UiMainFrameMissionShortcut::ResetFold();
    Engine::PlayerPrefs::DeleteAll();
    InstallFrames({"ui_frame/UiMainFrameMissionShortcut"});
  }
  void TearDown() override {
    Tables::Manager::mission_main.dicData.Clear();
    Tables::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    HudFramesFixture::TearDown();
  }
  Ref<MF::UiMainFrameMissionShortcut> OpenBanner() {
    auto banner = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameMissionShortcut>(false);
    StepFrames(2);
    return banner;
  }
  // The missions: id, current value, flags (1 in progress, 2 ready).
  static void PostMissions(const std::vector<std::tuple<int, int, int>>& missions) {
    auto datas = std::make_shared<P::MissionDatas>();
    for (const auto& [id, value, flags] : missions) {
      P::Mission m;
      m.mission_id = std::to_string(id);
      m.value = value;
      m.flags = flags;
      datas->main_mission.push_back(m);
    }
    Zov::Data::Manager::UpdateSourceData({datas});
  }
  // The shown rows as "<title or kind>: <value>", in order.
  V missionShortcuts;
  static V Rows(const Ref<MF::UiMainFrameMissionShortcut>& banner) {
    V out;
    for (const auto& row : banner->Rows()) {
      if (!row->sceneObject()->activeSelf()) continue;
      auto object = row->GetActiveSceneObject();
      const std::string part = object ? object->transform()->parent()->sceneObject()->name() : "(none)";
      const auto value = object ? object->transform()->Find("labelValue") : Ref<Engine::Transform>();
      out.push_back(part + ": " + (value ? value->sceneObject()->GetComponent<Widgets::Label>()->text() : ""));
    }
    return out;
  }
};

TEST_F(MissionBannerTest, TheFirstStartTakesTheConfiguredFoldAndStoresIt) {
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kPref));
  auto banner = OpenBanner();
  ASSERT_TRUE(banner);
  EXPECT_TRUE(MF::UiMainFrameMissionShortcut::IsFold());
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(kPref), 1);
  RunFor(0.6);
  EXPECT_TRUE(Shown(banner->widgetFold));
  EXPECT_FALSE(Shown(banner->widgetUnfold));
  // The unfold button opens it half a second later, and the device keeps it.
  Tap(banner->buttonMissionUnfold);
  EXPECT_FALSE(MF::UiMainFrameMissionShortcut::IsFold());
  RunFor(0.6);
  EXPECT_TRUE(Shown(banner->widgetUnfold));
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(kPref), 0);
}

TEST_F(MissionBannerTest, RowsShowTheRecommendedThenTheGeneralMissionsUpToTheCount) {
  auto banner = OpenBanner();
  ASSERT_EQ(banner->Rows().size(), 4u) << "one recommended row and three general rows";
  PostMissions({{1, 10, 2}, {2, 1234, 1}, {3, 1, 1}, {4, 2, 1}, {5, 0, 1}, {6, 0, 1}});
  StepFrames(2);
  // A ready mission reads target over target; the fifth and sixth are not shown.
  EXPECT_EQ(Rows(banner), (V{"uiframeRecommandReward: 10 / 10", "uiframeCommon: 1,234 / 5,000",
                             "uiframeCommon: 1 / 3", "uiframeCommon: 2 / 3"}));
  EXPECT_TRUE(Shown(banner->spriteNew));
  EXPECT_EQ(banner->labelNew->text(), "1");
  // Guides find a row by mission and state, and nothing else.
  EXPECT_EQ(banner->FindSceneObject("", "1:ReadyToReward"), banner->Rows()[0]->GetActiveSceneObject());
  for (const char* id : {"1:Processing", "1", "x:ReadyToReward", "6:Processing"}) {
    EXPECT_FALSE(banner->FindSceneObject("", id)) << id;
  }
}

TEST_F(MissionBannerTest, ATapOnAReadyRowClaimsItOnceAndAPlainRowLeadsToTheMission) {
  Engine::PlayerPrefs::SetInt(kPref, 0);
  auto banner = OpenBanner();
  PostMissions({{1, 10, 2}, {2, 0, 1}});
  RunFor(0.6);
  ASSERT_TRUE(Shown(banner->widgetUnfold));
  auto ready = banner->Rows()[0]->uiframeRecommandReward->scrollviewitemRecommandReward;
  // The server holds its answer: a second tap sends nothing.
  answer = [](const Engine::Net::HttpRequest&) -> std::optional<Engine::Net::HttpResponse> { return std::nullopt; };
  Tap(ready);
  Tap(ready);
  EXPECT_EQ(Paths(), V{"/api/user/account/mission/get_reward"});
  EXPECT_TRUE(banner->isSending);
  http->Respond(0, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  StepFrames(3);
  EXPECT_FALSE(banner->isSending) << "the answer came";
  // A plain row with a shortcut runs the mission's shortcut instead.
  auto plain = banner->Rows()[1]->uiframeCommon->scrollviewitemCommon;
  Tap(plain);
  EXPECT_EQ(missionShortcuts, (V{"1:9"}));
}

// A claim the server refuses, or that is lost on the way, leaves the row
// claimable: the next tap asks again, as the mission page does.
TEST_F(MissionBannerTest, ARefusedClaimLetsThePlayerTapAgain) {
  Engine::PlayerPrefs::SetInt(kPref, 0);
  auto banner = OpenBanner();
  PostMissions({{1, 10, 2}});
  RunFor(0.6);
  auto ready = banner->Rows()[0]->uiframeRecommandReward->scrollviewitemRecommandReward;
  for (const int status : {500, 0}) {
    SCOPED_TRACE(status);
    answer = [status](const Engine::Net::HttpRequest&) -> std::optional<Engine::Net::HttpResponse> {
      if (status != 0) return ZovTest::FakeHttpClient::HttpError(status, "down");
      return ZovTest::FakeHttpClient::Ok(R"({"status":1})");  // refused by the game
    };
    const size_t before = Paths().size();
    Tap(ready);
    StepFrames(5);
    ASSERT_EQ(Paths().size(), before + 1);
    EXPECT_FALSE(banner->isSending) << "a failed claim does not hold the banner";
  }
  answer = nullptr;
  Tap(ready);
  StepFrames(5);
  EXPECT_EQ(Paths().size(), 3u) << "the third tap asks again";
}

// A claim still unanswered when the banner closes is dropped with the banner's
// opening; opened again, the banner claims again, and the late answer changes
// nothing of its new opening.
TEST_F(MissionBannerTest, AClaimUnansweredWhenTheBannerClosedDoesNotBlockItsNextOpening) {
  Engine::PlayerPrefs::SetInt(kPref, 0);
  auto banner = OpenBanner();
  PostMissions({{1, 10, 2}});
  RunFor(0.6);
  const auto ready = [&] { return banner->Rows()[0]->uiframeRecommandReward->scrollviewitemRecommandReward; };
  answer = [](const Engine::Net::HttpRequest&) -> std::optional<Engine::Net::HttpResponse> { return std::nullopt; };
  Tap(ready());
  ASSERT_EQ(Paths(), V{"/api/user/account/mission/get_reward"});
  banner->Close();
  StepFrames(3);

  auto again = OpenBanner();
  ASSERT_EQ(again, banner);
  RunFor(0.6);
  ASSERT_TRUE(Shown(again->widgetUnfold));
  Tap(ready());
  EXPECT_TRUE(again->isSending) << "the new claim waits for its answer";
  // The calls go out one after another: the first one's answer, then the second call.
  http->Respond(0, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  StepFrames(3);
  EXPECT_EQ(Paths(), (V{"/api/user/account/mission/get_reward", "/api/user/account/mission/get_reward"}));
  EXPECT_TRUE(again->isSending) << "the first opening's answer is not the new claim's";
  http->Respond(1, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  StepFrames(3);
  EXPECT_FALSE(again->isSending);
}

// A banner made while another still animates the player's tap (another
// HUD's banner) reads the fold from the device: it shows what the player
// chose, as the open one does, and does not turn the shared state back.
TEST_F(MissionBannerTest, ABannerMadeDuringAFoldShowsThePlayersChoice) {
  // Folded by the configured start, unfolded by the first tap, folded again.
  for (const bool fold : {false, true}) {
    SCOPED_TRACE(fold ? "fold" : "unfold");
    auto banner = OpenBanner();
    ASSERT_TRUE(banner);
    RunFor(0.6);
    ASSERT_EQ(MF::UiMainFrameMissionShortcut::IsFold(), !fold) << "the state the tap changes";
    Tap(fold ? banner->buttonMissionFold : banner->buttonMissionUnfold);
    EXPECT_EQ(MF::UiMainFrameMissionShortcut::IsFold(), fold);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(kPref), fold ? 1 : 0) << "stored as the player chose";
    auto other = main->UncontrollerbleLayer->OpenUiFrame<MF::UiMainFrameMissionShortcut>(false);
    ASSERT_TRUE(other);
    ASSERT_NE(other, banner) << "a banner of its own";
    EXPECT_EQ(MF::UiMainFrameMissionShortcut::IsFold(), fold);
    RunFor(0.6);
    EXPECT_EQ(Shown(other->widgetFold), fold);
    EXPECT_EQ(Shown(other->widgetUnfold), !fold);
    EXPECT_EQ(Shown(banner->widgetFold), fold);
    other->Close();
    banner->Close();
    StepFrames(2);
  }
}

// The mission-select shortcut unfolds the banner at once while the close
// animation of the player's fold still runs: that animation's end does not
// fold it again under the shortcut's selection.
TEST_F(MissionBannerTest, AnAnimationsEndDoesNotUndoAChoiceMadeSince) {
  auto banner = OpenBanner();
  ASSERT_TRUE(banner);
  RunFor(0.6);
  Tap(banner->buttonMissionUnfold);
  RunFor(0.6);
  ASSERT_TRUE(Shown(banner->widgetUnfold));
  Tap(banner->buttonMissionFold);
  int selected = 0;
  banner->SetShorcutSelectRecommandMission([&] { ++selected; });
  RunFor(0.6);
  EXPECT_EQ(selected, 1);
  EXPECT_FALSE(MF::UiMainFrameMissionShortcut::IsFold());
  EXPECT_TRUE(Shown(banner->widgetUnfold));
  EXPECT_FALSE(Shown(banner->widgetFold));
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(kPref), 0);
}

TEST_F(MissionBannerTest, TheNodesFoldAndUnfoldAndTheOptionHidesTheBanner) {
  auto banner = OpenBanner();
  RunFor(0.6);
  int unfolded = 0, folded = 0;
  banner->FoldImmediately([&] { ++folded; });
  EXPECT_EQ(folded, 1) << "already folded: at once";
  banner->UnfoldImmediately([&] { ++unfolded; });
  StepFrames(2);
  EXPECT_EQ(unfolded, 0);
  RunFor(0.6);
  EXPECT_EQ(unfolded, 1);
  EXPECT_TRUE(Shown(banner->widgetUnfold));
  banner->UnfoldImmediately([&] { ++unfolded; });
  EXPECT_EQ(unfolded, 2) << "already unfolded: at once";
  banner->FoldImmediately([&] { ++folded; });
  RunFor(0.6);
  EXPECT_EQ(folded, 2);
  EXPECT_TRUE(Shown(banner->widgetFold));
  using Zov::Data::SystemOptionType;
  Zov::OptionExtension::Set(SystemOptionType::ui_missionbanner, false);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::OptionUpdated>()});
  EXPECT_FALSE(Shown(banner->widgetRoot));
  Zov::OptionExtension::Set(SystemOptionType::ui_missionbanner, true);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::OptionUpdated>()});
  EXPECT_TRUE(Shown(banner->widgetRoot));
}

}  // namespace
}  // namespace HudMissionBannerTest
