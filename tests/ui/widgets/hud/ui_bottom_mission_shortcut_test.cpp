// The mission banner: the fold state it starts in from the device's
// preference, the animations and the settling after them, the reward
// counter, the reward request that waits for its answer, and the guide's
// search hook.
#include "ui/widgets/hud/ui_bottom_mission_shortcut.h"

#include <gtest/gtest.h>

#include "core/ui/template_file.h"
#include "data/records/mission_records.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "hud_fixture.h"
#include "platform/engine/animator.h"
#include "platform/engine/player_prefs.h"
#include "data/state/progress/mission_entry.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"

namespace HudTest {
namespace {

using Zov::Scene::Ui::Content::UiBottomMissionShortcut;
namespace P = Zov::Data::Source::Packet;
// The preference the banner reads when it wakes and writes once an animation has settled: 1 is
// folded, 0 unfolded.
constexpr const char* kPref = "Zov.Data.System.MissionFold";

class MissionBannerTest : public HudFixture {
 protected:
  void TearDown() override {
    // The mission tables are static and outlive the test. Rows left here would reach the next
    // test, and the start-state test counts on empty tables for its default of 0.
    Zov::Table::Manager::mission_main.dicData.Clear();
    Zov::Table::Manager::mission_main_extra.dicData.Clear();
    HudFixture::TearDown();
  }
  // A new banner as a screen's template makes it: woken on its first activation.
  Ref<UiBottomMissionShortcut> Make() {
    // The template is read once per test and kept. Each call instantiates another banner from its
    // prototype and leaves earlier ones on the layer.
    if (!tmpl) {
      tmpl = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiBottomMissionShortcut");
      EXPECT_TRUE(tmpl);
    }
    auto object = Engine::ObjectOps::Instantiate(tmpl->Prototype(), main->ControllerbleLayer->transform());
    object->SetActive(true);
    return object->GetComponent<UiBottomMissionShortcut>();
  }
  static std::string State(const Ref<UiBottomMissionShortcut>& b) {
    // The animator sits on the object of widgetUnfoldAnim, not on the banner's own. The marker
    // text makes a missing animator show up as a readable mismatch.
    auto animator = b->widgetUnfoldAnim->sceneObject()->GetComponent<Engine::Animator>();
    return animator ? animator->CurrentState() : "<no animator>";
  }
  // Not the opposite of Unfolded: both look at the same three widgets, and a half-settled mix
  // makes both false. Check the state you expect instead of negating the other.
  static bool Folded(const Ref<UiBottomMissionShortcut>& b) {
    return Shown(b->widgetFold) && !Shown(b->widgetUnfold) && !Shown(b->widgetUnfoldAnim);
  }
  static bool Unfolded(const Ref<UiBottomMissionShortcut>& b) {
    return !Shown(b->widgetFold) && Shown(b->widgetUnfold) && Shown(b->widgetUnfoldAnim);
  }
  std::shared_ptr<Engine::Template> tmpl;
};

TEST_F(MissionBannerTest, StartsInTheStateThePlayerLeftIt) {
  MakeRoots();
  const struct {
    const char* stored;  // nullptr: never stored on this device
    const char* firstState;
    bool folded;
    int storedAfter;
  } cases[] = {
      {"1", UiBottomMissionShortcut::kStateClose, true, 1},
      {"0", UiBottomMissionShortcut::kStateOpenInstance, false, 0},
      {nullptr, UiBottomMissionShortcut::kStateOpenInstance, false, 0},  // no tables: the start state 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    // Each banner writes the preference when it settles. Without this wipe the last case would
    // find the 0 stored by the case before it and never test an absent key.
    Engine::PlayerPrefs::DeleteAll();
    if (c.stored) Engine::PlayerPrefs::SetInt(kPref, std::stoi(c.stored));
    auto banner = Make();
    // The fold state is static, shared by all banners, and is already set by waking, before any
    // frame has run.
    EXPECT_EQ(UiBottomMissionShortcut::IsFold(), c.folded);
    EXPECT_FALSE(Shown(banner->widgetUnfoldAnim)) << "hidden until the first frame";
    StepFrames(3);
    EXPECT_EQ(State(banner), c.firstState);
    // Settling comes half a second after the animation starts, so 0.6 seconds is just past it.
    RunFor(0.6);
    EXPECT_EQ(Folded(banner), c.folded);
    EXPECT_EQ(Unfolded(banner), !c.folded);
    // The default of -1 tells a key that was never written from a stored 0, so the absent case
    // proves that the banner saved its start state.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(kPref, -1), c.storedAfter);
    EXPECT_EQ(banner->labelMission->text(), Zov::Extension::ToLocalize(100926));
  }
}

TEST_F(MissionBannerTest, TheButtonsFlipTheStateAtOnceAndTheBannerSettlesAfterEachAnimation) {
  MakeRoots();
  // This must come before Make, because the banner takes its start state from the preference as it
  // wakes.
  Engine::PlayerPrefs::SetInt(kPref, 1);
  auto banner = Make();
  RunFor(1);
  ASSERT_TRUE(Folded(banner));

  Tap(banner->buttonMissionUnfold);
  EXPECT_FALSE(UiBottomMissionShortcut::IsFold()) << "the click flips the state at once";
  EXPECT_EQ(State(banner), UiBottomMissionShortcut::kStateOpen) << "the slow open state";
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(kPref), 1) << "the preference waits for the animation";
  RunFor(0.6);
  EXPECT_TRUE(Unfolded(banner));
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(kPref), 0);
  Tap(banner->buttonMissionFold);
  EXPECT_TRUE(UiBottomMissionShortcut::IsFold());
  EXPECT_EQ(State(banner), UiBottomMissionShortcut::kStateClose);
  RunFor(0.6);
  EXPECT_TRUE(Folded(banner));

  // Unfold and fold again inside half a second: each pending step ends in
  // its own animation's state, the fold's last.
  banner->MissionToggleAnim(true, false);
  // Two frames are far less than half a second, so the fold below starts while the unfold's
  // settling step is still pending.
  StepFrames(2);
  banner->MissionToggleAnim(false, false);
  RunFor(0.6);
  EXPECT_TRUE(Folded(banner));
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(kPref), 1);
  EXPECT_TRUE(UiBottomMissionShortcut::IsFold());
}

TEST_F(MissionBannerTest, UnfoldImmediatelyRunsItsActionOnceTheBannerIsOpen) {
  MakeRoots();
  Engine::PlayerPrefs::SetInt(kPref, 1);
  auto banner = Make();
  RunFor(1);
  int ran = 0;
  banner->UnfoldImmediately([&ran] { ++ran; });
  EXPECT_FALSE(UiBottomMissionShortcut::IsFold());
  // The instant open state is expected here, not the slow one a tap on the button plays. The
  // action still waits for the settling.
  StepFrames(2);
  EXPECT_EQ(State(banner), UiBottomMissionShortcut::kStateOpenInstance);
  EXPECT_EQ(ran, 0);
  RunFor(0.6);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(Unfolded(banner));
  banner->UnfoldImmediately([&ran] { ++ran; });
  EXPECT_EQ(ran, 2) << "already unfolded: at once";
  // The extra second would expose a deferred second run of the action, which would bring the count
  // to 3.
  RunFor(1);
  EXPECT_EQ(ran, 2);

  int ended = 0;
  banner->Fold();
  // No frame runs between Fold and this call. The unfolded part must show at once, while the
  // callback comes one frame later and does not wait for an animation to settle.
  banner->SetShorcutSelectRecommandMission([&ended] { ++ended; });
  EXPECT_TRUE(Shown(banner->widgetUnfold));
  EXPECT_EQ(ended, 0);
  StepFrame();
  EXPECT_EQ(ended, 1);
}

TEST_F(MissionBannerTest, TheCounterAddsReadyGeneralRecommendedAndExtraRewards) {
  MakeRoots();
  // KIND 2 rows are the general missions and the KIND 1 row is the recommended one.
  ASSERT_TRUE(Zov::Table::Manager::mission_main.LoadTable(
      R"([{"KEY":1,"KIND":2},{"KEY":2,"KIND":2},{"KEY":3,"KIND":2},{"KEY":4,"KIND":2},{"KEY":5,"KIND":1}])", false));
  ASSERT_TRUE(Zov::Table::Manager::mission_main_extra.LoadTable(
      R"([{"KEY":1,"MISSION_COUNT":2},{"KEY":2,"MISSION_COUNT":2},{"KEY":3,"MISSION_COUNT":100}])", false));
  auto banner = Make();
  banner->RefreshRewardMission();
  EXPECT_FALSE(Shown(banner->spriteNew)) << "no missions yet";
  // The label is written even while its mark is hidden.
  EXPECT_EQ(banner->labelNew->text(), "0");

  auto datas = std::make_shared<P::MissionDatas>();
  for (int id = 1; id <= 5; ++id) {
    P::Mission m;
    m.mission_id = std::to_string(id);
    m.flags = id == 4 ? 1 : 2;  // 1, 2, 3 general and 5 recommended are ready
    datas->main_mission.push_back(m);
  }
  datas->main_mission_extra.mission_index = 1;
  // A count of 4 covers the 2 of row 1 and the 2 of row 2, but not the 100 of row 3.
  datas->main_mission_extra.mission_count = 4;  // two extra rewards
  Zov::Data::Manager::UpdateSourceData({datas});
  banner->RefreshRewardMission();
  EXPECT_TRUE(Shown(banner->spriteNew));
  // Three general, one recommended and two extra rewards make 6; mission 4 is not ready and adds
  // nothing.
  EXPECT_EQ(banner->labelNew->text(), "6");
}

TEST_F(MissionBannerTest, ARewardRequestWaitsForItsAnswerAndAFailureLetsThePlayerTryAgain) {
  MakeRoots();
  ASSERT_TRUE(Zov::Table::Manager::mission_main.LoadTable(R"([{"KEY":41,"KIND":2}])", false));
  auto banner = Make();
  P::Mission record;
  record.mission_id = "41";
  record.flags = 2;
  auto mission = std::make_shared<Zov::Data::Target::MainMission>(record);
  banner->OnClickRecieveReward(mission);
  // No frame has run since the first click, so this one meets an outstanding request and must send
  // nothing.
  banner->OnClickRecieveReward(mission);
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/user/account/mission/get_reward"}));
  StepFrames(5);
  EXPECT_FALSE(banner->isSending);
  // The fixture's responder looks at this member on each request, so replacing it affects the next
  // request without installing a new responder.
  answer = [](const Engine::Net::HttpRequest&) -> std::optional<Engine::Net::HttpResponse> {
    return FakeHttpClient::HttpError(500, "down");
  };
  banner->OnClickRecieveReward(mission);
  StepFrames(5);
  EXPECT_FALSE(banner->isSending) << "a failed request leaves nothing outstanding";
  // Counted after the failure, so that the difference below is the retry alone.
  const size_t sent = http->Requests().size();
  answer = nullptr;
  banner->OnClickRecieveReward(mission);
  StepFrames(5);
  EXPECT_EQ(http->Requests().size(), sent + 1) << "one network error must not block every later claim";
  EXPECT_EQ(Paths().back(), "/api/user/account/mission/get_reward");
}

TEST_F(MissionBannerTest, TheSearchHookNeverHandsOutAnObject) {
  MakeRoots();
  auto banner = Make();
  // A plain id, an id with a state, one that is not a number and an empty one: each must yield an
  // empty reference.
  for (const char* id : {"12", "12:ReadyToReward", "x:None", ""}) {
    EXPECT_FALSE(banner->FindSceneObject("Mission", id)) << id;
  }
  // Asked again after the list was refreshed, since the answer must not depend on that.
  banner->RefreshMission(DevKit_::ScrollView_::ElementScrollView::Location::Front);
  EXPECT_FALSE(banner->FindSceneObject("Mission", "12:ReadyToReward"));
}

TEST_F(MissionBannerTest, TheInnerButtonAsksForTheMissionPage) {
  ZovTest::LogCapture log;
  MakeRoots();
  auto banner = Make();
  // The tap lands at the button's place on screen, so the start animation gets time to finish
  // first.
  RunFor(1);
  Tap(banner->buttonInnerMission);
  // The log line is the only trace of the tap while the page has no frame class; once that class
  // is registered, this expectation has to change.
  EXPECT_TRUE(log.Contains("UI: the frame class Zov.Scene.Ui.Content.Mission.UiMission is not built yet"));
}

}  // namespace
}  // namespace HudTest
