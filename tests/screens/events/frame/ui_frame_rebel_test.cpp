// The rebel event's frames from their templates: the status by the rebels'
// state with the next wave counted down on the game clock, the ready
// button's refusals and its question in the order of their checks, the
// coordinates leading to the field, the standings with their ranking calls,
// and the reward rows needing both points strictly past their thresholds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/records/guild_records.h"
#include "data/state/progress/event_structures.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/ranking.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/events/frame/ui_frame_rebel_info.h"
#include "screens/events/frame/ui_frame_rebel_point_info.h"
#include "screens/events/frame/ui_frame_rebel_reward_info.h"
#include "screens/events/reward_preview_fake.h"
#include "screens/events/timed_page_seams.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace FrameRebelTest {
namespace {

namespace F = Zov::Scene::Ui::Content::Event::Frame;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Rebel = Zov::Data::Target::EventStructureForRebelStrikesBackData;
using RebelsState = Rebel::RebelsState;
using Zov::Extension::ToLocalize;

// Shared ground for the rebel frames: their templates, a retire limit of 5, and seams that record
// shortcut writes in nodes instead of carrying them out.
class FrameRebelTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // Built() is called from SetUp and not from a constructor, so a derived fixture's override is
    // in effect and its extra frames are opened together with the rebel templates.
    Open({"UiFrameRebelInfo", "UiFrameRebelPointInfo", "UiFrameRebelRewardInfo"}, Built());
    ASSERT_TRUE(T::Manager::event_config.LoadTable(R"([{"KEY":"EVENT_DEFENSE_RETIRE_COUNT","VALUE":"5"}])", false));
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      nodes.push_back(node + "=" + value);
    };
    // A node given several values: its slots, in order, each after a "|".
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [this](const std::string& node,
                                                                       const std::vector<std::string>& values) {
      // Every value gets its own leading "|", so an empty one still leaves a mark: "120", "345"
      // and an empty third value become "|120|345|".
      std::string joined;
      for (const auto& value : values) joined += "|" + value;
      nodes.push_back(node + "=" + joined);
    };
  }
  // Frames built in code beside the rebel frames' templates.
  virtual std::vector<std::shared_ptr<Engine::Template>> Built() { return {}; }
  // Both seams capture this fixture, so they are reset before it is destroyed. The reward table is
  // cleared here too, although only some tests load it, so those tests need no cleanup of their
  // own.
  void TearDown() override {
    T::Manager::event_config.dicData.Clear();
    T::Manager::event_reward_point.dicData.Clear();
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = nullptr;
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = nullptr;
    CommonFixture::TearDown();
  }
  // Builds the same event for every state, so a difference between two cases comes from the state
  // alone. Tests change points and ranks on the returned object before handing it to a frame.
  static std::shared_ptr<Rebel> Make(RebelsState state) {
    auto rebel = std::make_shared<Rebel>();
    rebel->event_code = 112;
    rebel->state = state;
    rebel->now_round = 2;
    rebel->last_round = 5;
    rebel->lose_count = 1;
    rebel->rebel_count = 30;
    rebel->rebel_location = {120, 345};
    // Counted from the synchronized clock, not a fixed time, so the wave always lies ahead: 3725
    // seconds is 1 hour, 2 minutes and 5 seconds.
    rebel->rebel_next_time = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()) + 3725;
    return rebel;
  }
  // The player in guild 7 at that rank; rank 5 holds every permission.
  static void InGuild(int32_t rank) {
    // All four permission entries are zero, so what a player may do in these tests depends on the
    // rank given. The membership and its guild go into the store in one update, with matching ids.
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->permissions = {0, 0, 0, 0};
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, rank), guild});
  }
  // Looks at the whole hierarchy, so a widget that is active itself but sits under a hidden block
  // counts as hidden.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  std::vector<std::string> nodes;
};

TEST_F(FrameRebelTest, TheStatusFollowsTheRebelsStateAndCountsDownToTheNextWave) {
  auto info = mode->OpenUiFrame<F::UiFrameRebelInfo>(false);
  ASSERT_TRUE(info);
  StepFrames(2);
  // Ready and End use the ready block, the other three states the battle block. The round reads "2
  // / 5" from now_round and last_round only while the battle runs, and "-" otherwise. For the
  // ready rows, round and timer are not compared.
  const struct {
    RebelsState state;
    bool ready, timer;
    int32_t title;  // the ready block's title or the status
    std::string round;
  } cases[] = {
      {RebelsState::Ready, true, true, 105028, ""},
      {RebelsState::Started, false, true, 102148, "2 / 5"},
      {RebelsState::Failed, false, false, 105032, "-"},
      {RebelsState::End, true, true, 104386, ""},
      {RebelsState::MyStageEnd, false, false, 100549, "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // One frame is filled again for every state, so each case also shows that nothing of the
    // previous state's block stays visible.
    info->Set(nullptr, Make(c.state), nullptr);
    EXPECT_EQ(Shown(info->widgetReady), c.ready);
    EXPECT_EQ(Shown(info->widgetBattle), !c.ready);
    if (c.ready) {
      EXPECT_EQ(info->labelReadyTitle->text(), ToLocalize(c.title));
    } else {
      EXPECT_EQ(info->labelBattleStatusValue->text(), ToLocalize(c.title));
      EXPECT_EQ(info->labelBattleRoundValue->text(), c.round);
      EXPECT_EQ(Shown(info->widgetTimer), c.timer);
    }
  }
  EXPECT_EQ(info->labelBattleLoseValue->text(), "1 / 5") << "against the event's retire limit";
  EXPECT_EQ(info->labelBattleRebelValue->text(), "30");

  // The loop ended on MyStageEnd, which has no timer, so the running battle is set again before
  // the countdown is read.
  info->Set(nullptr, Make(RebelsState::Started), nullptr);
  const std::string first = info->labelBattleTime->text();
  EXPECT_NE(first.find("Next wave in"), std::string::npos) << first;
  // Sixty steps of 0.05 make three seconds, enough for a countdown in whole seconds to change its
  // text.
  StepFrames(60, 0.05);
  EXPECT_NE(info->labelBattleTime->text(), first) << "the countdown moves on the game clock";

  Tap(info->buttonInfoCoordinate);
  // Three slots: x, y and no entity id.
  EXPECT_EQ(nodes, std::vector<std::string>{"Zov.Shortcut.Node.SelectFieldPosition=|120|345|"});
}

// Once the event has ended the ready button is drawn grey, yet it still takes
// the tap and answers with the ended event's notice; a new round (Ready)
// draws it in its own colours again.
TEST_F(FrameRebelTest, AnEndedEventGreysTheReadyButtonWhoseTapStillSaysWhyAndANewRoundRestoresIt) {
  auto info = mode->OpenUiFrame<F::UiFrameRebelInfo>(false);
  ASSERT_TRUE(info);
  StepFrames(2);
  // Reads the sprite on the button's own object, since that is the face being tinted. A missing
  // button gives an empty reference, so the assertion below fails instead of the test crashing.
  auto face = info->buttonReady ? info->buttonReady->sceneObject()->GetComponent<Widgets::Sprite>()
                                : Ref<Widgets::Sprite>();
  ASSERT_TRUE(face);
  // A greyed face is drawn in a neutral grey; the template's face is blue.
  auto drawnGrey = [&] {
    // Grey means the three channels are equal within 0.01, whatever their brightness. White would
    // pass too, so the first check on Ready is needed to show that the untouched face has a
    // colour.
    const Engine::Color c = face->color;
    return std::abs(c.r - c.g) < 0.01f && std::abs(c.g - c.b) < 0.01f;
  };
  // Rank 5 gets the player past the guild and permission checks, which come first; otherwise the
  // tap would answer with one of their notices instead of the ended event's.
  InGuild(5);
  info->Set(nullptr, Make(RebelsState::Ready), [] {});
  EXPECT_FALSE(drawnGrey());
  info->Set(nullptr, Make(RebelsState::End), [] {});
  EXPECT_TRUE(drawnGrey());
  ui->toasts.clear();
  Tap(info->buttonReady);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(103313)}) << "the grey is a look: the tap still answers";
  EXPECT_TRUE(ui->boxes.empty());
  info->Set(nullptr, Make(RebelsState::Ready), [] {});
  EXPECT_FALSE(drawnGrey()) << "a new round restores the button's colours";
}

TEST_F(FrameRebelTest, TheReadyButtonChecksGuildPermissionAndStateBeforeAsking) {
  auto info = mode->OpenUiFrame<F::UiFrameRebelInfo>(false);
  ASSERT_TRUE(info);
  StepFrames(2);
  // Counts runs of the start callback given to Set, which tells a confirmed question from one that
  // was merely shown.
  int starts = 0;
  // Fills the frame, drops earlier answers and taps, so toasts and boxes afterwards hold only what
  // this press caused. The box at index 0 is therefore always the newest question.
  auto press = [&](RebelsState state) {
    info->Set(nullptr, Make(state), [&] { ++starts; });
    ui->toasts.clear();
    ui->boxes.clear();
    Tap(info->buttonReady);
  };
  // Guild id 0 stands for no guild. From here each press removes one obstacle, so each notice
  // shows which check comes next: guild, then permission, then the event's state.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(0, 0)});
  press(RebelsState::Ready);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(106025)}) << "not in a guild";
  InGuild(1);
  press(RebelsState::Ready);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(103312)}) << "no right to start events";
  InGuild(5);
  press(RebelsState::End);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(103313)});
  EXPECT_TRUE(ui->boxes.empty());

  // My stage over: the battle block shows, and still the question comes.
  press(RebelsState::MyStageEnd);
  EXPECT_TRUE(ui->toasts.empty());
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].message, ToLocalize(103311));
  // Declining must leave the callback alone; the same question answered with Yes below runs it
  // exactly once.
  ui->Close(0, Zov::Scene::Ui::Result::No);
  EXPECT_EQ(starts, 0);
  press(RebelsState::Ready);
  ASSERT_EQ(ui->boxes.size(), 1u);
  ui->Close(0, Zov::Scene::Ui::Result::Yes);
  EXPECT_EQ(starts, 1);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "the frame itself never sends the start";
}

// Fills both sides with values that need grouping, then follows each ranking button through its
// request to the list it opens.
TEST_F(FrameRebelTest, TheStandingsShowBothSidesAndAskForTheirRankings) {
  auto points = mode->OpenUiFrame<F::UiFrameRebelPointInfo>(false);
  ASSERT_TRUE(points);
  StepFrames(2);
  auto rebel = Make(RebelsState::Started);
  rebel->personal_point = 1234567;
  rebel->personal_rank = 4;
  // Close below the signed 32-bit limit of 2,147,483,647, so a large guild total is shown to be
  // printed in full.
  rebel->guild_point = 2000000000;
  // Past one thousand the guild rank is still written out with grouping, as "1,001", and is not
  // cut to a "1000+" form.
  rebel->guild_rank = 1001;
  points->Set(nullptr, rebel);
  EXPECT_EQ(points->labelRankPersonalPointValue->text(), "1,234,567");
  EXPECT_EQ(points->labelRankAliancePointValue->text(), "2,000,000,000");
  EXPECT_EQ(points->labelRankAlianceValue->text(), "1,001");
  std::vector<Zov::Scene::Ui::Content::Event::TimedPageRankingList> lists;
  // The seam holds a reference to the local lists, so it must be reset before the test returns.
  // Keep assertions that return early out of the lines between, or the reference would dangle.
  Zov::Scene::Ui::Content::Event::TimedPageSeamsOf().OpenRankingList =
      [&lists](const Zov::Scene::Ui::Content::Event::TimedPageRankingList& content) { lists.push_back(content); };
  // Both taps come before the single Settle, so the requests and the opened lists are expected in
  // tap order: personal first, guild second.
  Tap(points->buttonRankPersonal);
  Tap(points->buttonRankAliance);
  Settle();
  Zov::Scene::Ui::Content::Event::TimedPageSeamsOf().OpenRankingList = nullptr;
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/event/rebels/rank/user", "/api/user/event/rebels/rank/guild"}));
  // Each answer opens the ranking list with its side's ranking and captions.
  ASSERT_EQ(lists.size(), 2u);
  using Zov::Extension::ToLocalize;
  const std::shared_ptr<Zov::Data::Target::Ranking::IRanking> personal =
      Zov::Data::Manager::Ranking::Rankingerebelstrikesback();
  const std::shared_ptr<Zov::Data::Target::Ranking::IRanking> guild =
      Zov::Data::Manager::Ranking::Rankingerebelstrikesbackguild();
  EXPECT_EQ(lists[0].data, personal);
  EXPECT_EQ(lists[1].data, guild);
  for (const auto& list : lists) {
    EXPECT_EQ(list.columnValueName, ToLocalize(101547));
    EXPECT_EQ(list.pageTitle, "");
  }
  EXPECT_EQ(lists[0].rankingTypeName, ToLocalize(101572));
  EXPECT_EQ(lists[1].rankingTypeName, ToLocalize(103120));
}

TEST_F(FrameRebelTest, ARewardOpensWhenBothPointsReachItsThresholds) {
  // The rows are out of order on purpose: keys 3, 1, 2 of code 113 must come out as 1, 2, 3, and
  // key 9 of code 114 must not appear.
  ASSERT_TRUE(T::Manager::event_reward_point.LoadTable(
      R"([{"KEY":3,"CODE":113,"POINT1":300,"POINT2":3000},{"KEY":1,"CODE":113,"POINT1":100,"POINT2":1000},
          {"KEY":9,"CODE":114,"POINT1":1,"POINT2":1},{"KEY":2,"CODE":113,"POINT1":200,"POINT2":2000}])",
      false));
  auto rewards = mode->OpenUiFrame<F::UiFrameRebelRewardInfo>(false);
  ASSERT_TRUE(rewards);
  StepFrames(2);
  auto rebel = Make(RebelsState::Started);
  // The guild's 5000 passes every second threshold, so the personal points alone decide: 199 is
  // below 200 and 300, which locks rows two and three. Row one is complete because its key is in
  // reward_index.
  rebel->personal_point = 199;  // one short of the second reward's first threshold
  rebel->guild_point = 5000;
  rebel->reward_index = {1};
  rewards->Set(nullptr, rebel);
  using State = F::UiFrameRebelRewardInfoItem::State;
  auto rows = rewards->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->Key(), 1);
  EXPECT_EQ(rows[1]->Key(), 2);
  EXPECT_EQ(rows[2]->Key(), 3);
  EXPECT_EQ(rows[0]->CurrentState(), State::complete);
  EXPECT_EQ(rows[1]->CurrentState(), State::lock) << "one point short of the threshold";
  EXPECT_EQ(rows[2]->CurrentState(), State::lock);
  ASSERT_FALSE(rows[1]->labelReward.empty());
  EXPECT_EQ(rows[1]->labelReward[0]->text(), Zov::Text::Format(ToLocalize(101483), 2));
  EXPECT_TRUE(Shown(rows[0]->buttonEmpty));
  EXPECT_TRUE(Shown(rows[1]->buttonLock));

  rebel->personal_point = 200;  // exactly the threshold: reached
  // The frame was given this same event object, so Refresh picks up the changed points without
  // another Set. Now 200 >= 200 and 5000 >= 2000, which opens the second row.
  rewards->Refresh();
  rows = rewards->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1]->CurrentState(), State::open);
  EXPECT_TRUE(Shown(rows[1]->widgetOpen));
  EXPECT_FALSE(Shown(rows[1]->buttonLock));
}

// The reward rows with the reward centre's two-threshold preview on hand.
class FrameRebelPreviewTest : public FrameRebelTest {
 protected:
  void SetUp() override {
    (void)EventsTest::kRewardPreviewFakeTypes;
    // The fake's record is static and outlives a test, so it is emptied before the frames are
    // opened.
    EventsTest::AlliancePreviewFake::received.clear();
    FrameRebelTest::SetUp();
  }
  // Adds the fake under the preview popup's name, so a tap on a row opens the fake and its message
  // can be read.
  std::vector<std::shared_ptr<Engine::Template>> Built() override {
    return {UiFacadeTest::Frame<EventsTest::AlliancePreviewFake>("UiPopupEventPersonalAlliancePointRewardGroup")};
  }
};

TEST_F(FrameRebelPreviewTest, ALockedOrTakenRowPreviewsBothPointsAgainstItsThresholdsAndItsGroup) {
  ASSERT_TRUE(T::Manager::event_reward_point.LoadTable(
      R"([{"KEY":3,"CODE":113,"POINT1":300,"POINT2":3000,"REWARD_GROUP":53},
          {"KEY":1,"CODE":113,"POINT1":100,"POINT2":1000,"REWARD_GROUP":51},
          {"KEY":2,"CODE":113,"POINT1":200,"POINT2":2000,"REWARD_GROUP":52}])",
      false));
  auto rewards = mode->OpenUiFrame<F::UiFrameRebelRewardInfo>(false);
  ASSERT_TRUE(rewards);
  StepFrames(2);
  auto rebel = Make(RebelsState::Started);
  // 150 lies between the first and second personal thresholds, 100 and 200, so the second and
  // third rows stay locked although the guild's points suffice.
  rebel->personal_point = 150;
  rebel->guild_point = 5000;
  rebel->reward_index = {1};
  rewards->Set(nullptr, rebel);
  using State = F::UiFrameRebelRewardInfoItem::State;
  auto rows = rewards->Rows();
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_EQ(rows[0]->CurrentState(), State::complete);
  ASSERT_EQ(rows[1]->CurrentState(), State::lock);

  // Each message: personal point, POINT1, guild point, POINT2, group.
  const struct {
    size_t row;
    bool taken;
    std::string values;
  } cases[] = {
      {0, true, "150,100,5000,1000,51"},   // a taken row previews its own group too
      {1, false, "150,200,5000,2000,52"},  // short of the personal threshold
      {2, false, "150,300,5000,3000,53"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.values);
    EventsTest::AlliancePreviewFake::received.clear();
    // A taken row shows its empty button and a locked row its lock button, so the tap has to go to
    // the one that is visible in that state.
    Tap(c.taken ? rows[c.row]->buttonEmpty : rows[c.row]->buttonLock);
    Settle();
    EXPECT_EQ(EventsTest::AlliancePreviewFake::received, std::vector<std::string>{c.values});
    // Closes the preview before the next case, so each tap starts with no popup open and yields
    // one message of its own.
    Zov::UI_::CloseAllPopUp();
    Settle();
  }

  // New points: the rows are drawn again and the preview shows the points of
  // now, not those of the first drawing.
  rebel->personal_point = 250;
  // With 250 and 2500 the second row's 200 and 2000 are both met, so only the third, at 300 and
  // 3000, is still locked and can show the preview.
  rebel->guild_point = 2500;
  rewards->Refresh();
  // The rows are fetched again after Refresh, because those taken before it belong to the earlier
  // drawing.
  rows = rewards->Rows();
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_EQ(rows[2]->CurrentState(), State::lock);
  EventsTest::AlliancePreviewFake::received.clear();
  Tap(rows[2]->buttonLock);
  Settle();
  EXPECT_EQ(EventsTest::AlliancePreviewFake::received, std::vector<std::string>{"250,300,2500,3000,53"});
  EXPECT_TRUE(TakeCalls().empty()) << "a preview sends nothing";
}

}  // namespace
}  // namespace FrameRebelTest
