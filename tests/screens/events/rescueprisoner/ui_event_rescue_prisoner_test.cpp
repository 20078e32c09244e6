// The rescue prisoner page as the player meets it: the event's information
// asked for when the page is set to its code, the texts of its table row, the
// reward boxes by points and taken keys, the claims by tap, the panes, and
// the countdown to the server's refresh ending on the clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/events/reward/ui_progress_event_reward.h"
#include "screens/events/reward_preview_fake.h"
#include "screens/events/rescueprisoner/ui_event_rescue_prisoner.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace RescuePrisonerTest {
namespace {

namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Event::RewardState;
using Zov::Scene::Ui::Content::Event::UiEventRescuePrisoner;

constexpr const char* kInfoPath = "/api/user/period_event/saving_prisoner_variation/info";
constexpr const char* kRewardPath = "/api/user/period_event/saving_prisoner_variation/reward";

class RescuePrisonerTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventRescuePrisoner"}, Built());
    ASSERT_TRUE(T::Manager::event_base.LoadTable(R"([{"KEY":104,"_NAME":190111}])", false));
    ASSERT_TRUE(T::Manager::event_ui_rescueprisoner.LoadTable(
        R"([{"KEY":104,"SUB_TITLE1":190101,"SUB_TITLE2":190103,"_DESC1":190104,"POINT_TITLE":190105,
             "POINT_NAME":190106,"MOB1_NAME":190107,"BTN1_STRING":101854,"BTN3_STRING":101854,"BTN3_SHORTCUT":3001,
             "BOX_LOCKED":"box_lock","BOX_OPEN":"box_open","BOX_EMPTY":"box_empty"}])",
        false));
    // Out of threshold order in the table: the boxes follow the thresholds.
    ASSERT_TRUE(T::Manager::event_reward_point.LoadTable(
        R"([{"KEY":43,"EVENT_CODE":104,"POINT1":300,"REWARD_GROUP":63},{"KEY":41,"EVENT_CODE":104,"POINT1":100,"REWARD_GROUP":61},
            {"KEY":42,"EVENT_CODE":104,"POINT1":200,"REWARD_GROUP":62}])",
        false));
  }
  // Frames built in code beside the page's template.
  virtual std::vector<std::shared_ptr<Engine::Template>> Built() { return {}; }
  void TearDown() override {
    T::Manager::event_base.dicData.Clear();
    T::Manager::event_ui_rescueprisoner.dicData.Clear();
    T::Manager::event_reward_point.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static std::string Record(int32_t point, const std::string& taken, int64_t refreshIn) {
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    return R"({"status":0,"event_info":{"event_id":"e-104","event_code":104,"point":)" + std::to_string(point) +
           R"(,"reward_index":[)" + taken + R"(],"next_refresh_time":)" + std::to_string(now + refreshIn) + "}}";
  }
  Ref<UiEventRescuePrisoner> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiEventRescuePrisoner>();
    if (page) page->Set(104);
    Settle();
    return page;
  }
  static std::vector<RewardState> States(const Ref<UiEventRescuePrisoner>& page) {
    std::vector<RewardState> states;
    for (size_t i = 0; i < 3; ++i) states.push_back(page->rewardBoxes[i]->State());
    return states;
  }
  template <class X>
  static bool Shown(const Ref<X>& x) {
    return x && x->sceneObject()->activeInHierarchy();
  }
};

TEST_F(RescuePrisonerTest, TheRecordDrawsTheTableTextsAndTheBoxesByPointsAndTakenKeys) {
  answers[kInfoPath] = Record(200, "41", 3600);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kInfoPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":"","event_type":"104"})");
  EXPECT_TRUE(Shown(page->widgetRoot));
  EXPECT_EQ(page->labelDescTitle->text(), ToLocalize(190101));
  EXPECT_EQ(page->labelStory->text(), ToLocalize(190104));
  EXPECT_EQ(page->labelPoint->text(), "[B9C6CEFF]" + ToLocalize(190106) + " [FF8F00FF]200");
  // 100 taken, 200 reached exactly, 300 not yet.
  EXPECT_EQ(States(page), (std::vector<RewardState>{RewardState::Complete, RewardState::Enable, RewardState::Disable}));
  EXPECT_EQ(page->rewardBoxes[0]->labelPoint->text(), "100");
  EXPECT_EQ(page->rewardBoxes[3]->labelPoint->text(), "") << "a box without a reward row stays as placed";

  EXPECT_TRUE(Shown(page->widgetDescription)) << "the page starts on the description";
  EXPECT_FALSE(Shown(page->widgetStory));
  Tap(page->buttonPrev);
  EXPECT_TRUE(Shown(page->widgetStory));
  Tap(page->buttonNext);
  EXPECT_TRUE(Shown(page->widgetDescription));
}

TEST_F(RescuePrisonerTest, AReadyBoxClaimsItsKeyWhileLockedAndTakenBoxesSendNothing) {
  answers[kInfoPath] = Record(200, "41", 3600);
  answers[kRewardPath] = R"({"status":1001})";
  auto page = OpenPage();
  TakeCalls();
  Tap(page->rewardBoxes[1]->buttonBox);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kRewardPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":"","event_type":"104","reward_key":"42"})");
  EXPECT_EQ(States(page), (std::vector<RewardState>{RewardState::Complete, RewardState::Enable, RewardState::Disable}))
      << "a refused claim changes nothing shown";

  Tap(page->rewardBoxes[0]->buttonBox);
  Tap(page->rewardBoxes[2]->buttonBox);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a taken box and a locked one send nothing";

  answers[kRewardPath] = Record(200, "41,42", 3600);
  Tap(page->rewardBoxes[1]->buttonBox);
  Settle();
  EXPECT_EQ(States(page), (std::vector<RewardState>{RewardState::Complete, RewardState::Complete, RewardState::Disable}));
}

// The page with the reward centre's preview on hand.
class RescuePrisonerPreviewTest : public RescuePrisonerTest {
 protected:
  void SetUp() override {
    (void)EventsTest::kRewardPreviewFakeTypes;
    EventsTest::RewardPreviewFake::received.clear();
    RescuePrisonerTest::SetUp();
  }
  std::vector<std::shared_ptr<Engine::Template>> Built() override {
    return {UiFacadeTest::Frame<EventsTest::RewardPreviewFake>("UiPopupRewardGroupInfo")};
  }
};

TEST_F(RescuePrisonerPreviewTest, ALockedBoxPreviewsItsOwnRewardGroupAndOthersPreviewNothing) {
  const struct {
    int32_t point;
    const char* taken;
    size_t box;
    std::vector<std::string> previews;
  } cases[] = {
      {200, "41", 2, {ToLocalize(101548) + "|63"}},  // below 300: the third threshold's group
      {299, "41,42", 2, {ToLocalize(101548) + "|63"}},
      {0, "", 0, {ToLocalize(101548) + "|61"}},      // nothing reached: the first box's own group
      {0, "", 1, {ToLocalize(101548) + "|62"}},
      {200, "41", 0, {}},                            // taken: nothing
      {300, "41,42,43", 2, {}},                      // exactly the threshold and taken: nothing
  };
  answers[kRewardPath] = R"({"status":1001})";
  answers[kInfoPath] = Record(0, "", 3600);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.point) + " box " + std::to_string(c.box));
    // The page asks again and draws the new record.
    answers[kInfoPath] = Record(c.point, c.taken, 3600);
    page->Set(104);
    Settle();
    TakeCalls();
    EventsTest::RewardPreviewFake::received.clear();
    Tap(page->rewardBoxes[c.box]->buttonBox);
    Settle();
    EXPECT_EQ(EventsTest::RewardPreviewFake::received, c.previews);
    if (!c.previews.empty()) {
      EXPECT_TRUE(TakeCalls().empty()) << "a locked box is previewed, not claimed";
    }
    Zov::UI_::CloseAllPopUp();
    Settle();
  }
}

TEST_F(RescuePrisonerTest, TheRefreshCountdownEndsOnTheClockWithOneFreshRequest) {
  answers[kInfoPath] = Record(0, "", 3);
  auto page = OpenPage();
  TakeCalls();
  EXPECT_FALSE(page->labelRemainTime->text().empty());
  answers[kInfoPath] = Record(0, "", 3600);
  RunFor(5.0, 0.1);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kInfoPath}) << "one request when the refresh time passes";
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":"","event_type":"104"})");
  RunFor(3.0, 0.1);
  EXPECT_TRUE(TakeCalls().empty()) << "the answer re-aimed the countdown";
}

// The move button leaves the page for the shortcut the event's row names.
TEST_F(RescuePrisonerTest, TheMoveButtonLeavesForTheEventsShortcut) {
  std::vector<int32_t> pushed;
  auto& seams = Zov::Data::Local::LocalSeamsOf();
  const auto saved = seams.RunShortcutByPush;
  seams.RunShortcutByPush = [&pushed](int32_t key) { pushed.push_back(key); };
  answers[kInfoPath] = Record(0, "", 3600);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->buttonMove);
  Settle();
  EXPECT_FALSE(page->IsOpened());
  EXPECT_EQ(pushed, std::vector<int32_t>{3001});
  seams.RunShortcutByPush = saved;
}

// A refresh time the server still gives as passed asks again once a second,
// never once per answer.
TEST_F(RescuePrisonerTest, ARefreshTimeAlreadyPassedAsksAgainOnceASecond) {
  answers[kInfoPath] = Record(0, "", -60);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  RunFor(3.0, 0.1);
  Settle();
  const auto calls = TakeCalls();
  EXPECT_GE(calls.size(), 2u) << "the page still asks for the new refresh time";
  EXPECT_LE(calls.size(), 4u) << "one request a second, not one per answer";
  EXPECT_EQ(page->labelRemainTime->text(), "00:00:00") << "a passed time has nothing left to count";
}

// Asleep under another page the countdown stops; woken again it counts on
// from the record it holds and asks for the next one when it ends.
TEST_F(RescuePrisonerTest, WokenAgainTheCountdownRunsOnAndEndsWithItsRequest) {
  answers[kInfoPath] = Record(0, "", 8);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto other = Zov::UI_::OpenContent<UiEventRescuePrisoner>();
  Settle();
  ASSERT_TRUE(other);
  ASSERT_NE(other, page);
  TakeCalls();
  RunFor(4.0, 0.1);
  EXPECT_TRUE(TakeCalls().empty());
  other->Close();
  Settle();
  const std::string woken = page->labelRemainTime->text();
  RunFor(2.0, 0.1);
  EXPECT_NE(page->labelRemainTime->text(), woken) << "the countdown runs again";
  answers[kInfoPath] = Record(0, "", 3600);
  RunFor(4.0, 0.1);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kInfoPath}) << "its end asks once for the next refresh time";
}

}  // namespace
}  // namespace RescuePrisonerTest

namespace RescuePrisonerTest {
namespace {

// The event's reward rows read again with one row fewer: the page opened
// again keeps nothing of the box past the rows, neither its threshold nor
// its claim.
TEST_F(RescuePrisonerTest, ABoxPastTheRowsOfARecordOpenedAgainKeepsNothingOfItsLastRow) {
  ASSERT_TRUE(T::Manager::event_reward_point.LoadTable(
      R"([{"KEY":41,"EVENT_CODE":104,"POINT1":100,"REWARD_GROUP":61},{"KEY":42,"EVENT_CODE":104,"POINT1":200,"REWARD_GROUP":62},
          {"KEY":43,"EVENT_CODE":104,"POINT1":300,"REWARD_GROUP":63},{"KEY":44,"EVENT_CODE":104,"POINT1":400,"REWARD_GROUP":64}])",
      false));
  answers[kInfoPath] = Record(500, "", 3600);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->rewardBoxes[3]->labelPoint->text(), "400");
  page->Close();
  Settle();
  ASSERT_TRUE(T::Manager::event_reward_point.LoadTable(
      R"([{"KEY":41,"EVENT_CODE":104,"POINT1":100,"REWARD_GROUP":61},{"KEY":42,"EVENT_CODE":104,"POINT1":200,"REWARD_GROUP":62},
          {"KEY":43,"EVENT_CODE":104,"POINT1":300,"REWARD_GROUP":63}])",
      false));
  auto again = OpenPage();
  ASSERT_EQ(again, page) << "the pooled page, opened again";
  EXPECT_EQ(again->rewardBoxes[3]->labelPoint->text(), "");
  EXPECT_EQ(again->rewardBoxes[3]->State(), RewardState::Disable);
  TakeCalls();
  if (Shown(again->rewardBoxes[3]->buttonBox)) Tap(again->rewardBoxes[3]->buttonBox);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{}) << "no claim of the last record's fourth box";
}

}  // namespace
}  // namespace RescuePrisonerTest
