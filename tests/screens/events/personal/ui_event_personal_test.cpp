// The personal event's page from its template, opened as a player opens it
// and fed by the server's answer: hidden until the answer is in; the points,
// the three boxes (taken ones empty, the rest locked: the server grants them
// by itself), the mission with its picture and the rank; before the start
// the lock icon, the start countdown and a locked mission. A countdown that
// ends on the clock asks for the data again, a reward notice does too, and a
// locked box opens the reward preview of its threshold while a taken box
// opens nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/events/personal/ui_event_personal.h"
#include "screens/events/reward_preview_fake.h"
#include "screens/events/reward/ui_progress_event_reward.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/widgets/common/common_fixture.h"

namespace PersonalPageTest {
namespace {

namespace E = Zov::Scene::Ui::Content::Event;
namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;
constexpr const char* kGet = "/api/user/event/personal/get";

// `rewards` is JSON text for a whole array, such as "[1]", and goes in without quotes. The fixed
// values have partners elsewhere: event code 101 is the key the tests give their timers, and
// mission key 7 is the row loaded in SetUp.
std::string Answer(int64_t start, int64_t end, int64_t points, const std::string& rewards, int32_t rank) {
  return R"({"status":0,"user_event_data":{"event_code":101,"event_id":"e-101","start_time":)" + std::to_string(start) +
         R"(,"end_time":)" + std::to_string(end) + R"(,"point":)" + std::to_string(points) + R"(,"reward_index":)" +
         rewards + R"(,"mission_key":7,"my_rank":)" + std::to_string(rank) + "}}";
}

// The notice brings points and rewards of its own, but the tests look only at the request it
// causes and at what the answer to that request does.
std::shared_ptr<P::SocketRefreshPersonalEventNotify> Notice() {
  auto data = std::make_shared<P::PersonalEventRewardData>();
  data->point = 3000;
  data->reward = {1, 2};
  data->missionKey = 7;
  return std::make_shared<P::SocketRefreshPersonalEventNotify>(data);
}

// One table row serves all tests: thresholds at 1000, 3000 and 6000 points, each with its own
// reward values and group. What differs from test to test is the server's answer and the event
// timers.
class PersonalPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    (void)EventsTest::kRewardPreviewFakeTypes;
    // The list of received previews is static and outlives a test, so it is emptied before each
    // one.
    EventsTest::RewardPreviewFake::received.clear();
    // The fake stands under the popup's own name, so a tap on a box opens it in place of the real
    // preview and its arguments can be read back as text.
    Open({"UiEventPersonal"}, {UiFacadeTest::Frame<EventsTest::RewardPreviewFake>("UiPopupRewardGroupInfo")});
    // The first mission code is 0, so the second is the event's mission.
    ASSERT_TRUE(Zov::Table::Manager::event_personal.LoadTable(
        R"([{"KEY":7,"MISSION_CODE1":0,"MISSION_CODE2":3001,"_DESC1":100623,"_DESC2":100719,)"
        R"("POINT1":1000,"POINT2":3000,"POINT3":6000,"P1_R1":11,"P2_R1":21,"P3_R1":31,"P2_R2":22,"P2_R3":23,"P2_R4":24,)"
        R"("P_REWARD_GROUP1":5,"P_REWARD_GROUP2":6,"P_REWARD_GROUP3":7}])",
        false));
    // The clock is read once, so the times in the answers and those given to the timers share the
    // same base and the countdown texts can be compared exactly.
    now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  }
  void TearDown() override {
    Zov::Table::Manager::event_personal.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<E::UiEventPersonal> OpenPage() {
    auto page = Zov::UI_::OpenContent<E::UiEventPersonal>();
    Settle();
    return page;
  }
  // A missing box is reported as Enable, a state that none of the tests expects, so it fails the
  // comparison instead of passing unnoticed.
  static std::vector<E::RewardState> States(const Ref<E::UiEventPersonal>& page) {
    std::vector<E::RewardState> states;
    for (size_t i = 0; i < 3; ++i) {
      auto box = page->uiprogressReward->GetItem(i);
      states.push_back(box ? box->State() : E::RewardState::Enable);
    }
    return states;
  }
  template <class W>
  static bool Shown(const Ref<W>& w) {
    return w && w->sceneObject()->activeInHierarchy();
  }
  int64_t now = 0;
};

TEST_F(PersonalPageTest, ARunningEventShowsItsPointsBoxesMissionAndRank) {
  answers[kGet] = Answer(now - 60, now + 3600, 1250, "[1]", 12345);
  // The timer gets the same code and times as the answer. With the end 3600 seconds ahead, the
  // label is expected to read 01:00:00.
  Zov::EventTimer::Instance()->AddOrSetWithSeconds(101, now - 60, now + 3600)->Start();
  // The page is opened without OpenPage, which would settle at once and skip the moment when the
  // request is still running.
  auto page = Zov::UI_::OpenContent<E::UiEventPersonal>();
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(page->widgetRoot)) << "hidden while the request runs";
  Settle();
  EXPECT_EQ(TakeCalls(), V{kGet});
  ASSERT_TRUE(Shown(page->widgetRoot));
  EXPECT_EQ(page->labelPoint->text(), "1,250");
  EXPECT_EQ(page->labelPointTitle->text(), ToLocalize(102291));
  EXPECT_EQ(page->spriteTime->spriteName, "icon_timer_03");
  EXPECT_EQ(page->labelTime->text(), Zov::Text::Format(ToLocalize(101562), "01:00:00"));
  EXPECT_EQ(States(page), (std::vector<E::RewardState>{E::RewardState::Complete, E::RewardState::Disable,
                                                       E::RewardState::Disable}))
      << "a reached threshold the server has not granted yet is never claimable here";

  // The template has three mission frames, but the event has one mission, so the first frame is
  // filled and the other two stay hidden.
  ASSERT_EQ(page->uiframeMissions.size(), 3u);
  const auto& mission = page->uiframeMissions[0];
  EXPECT_TRUE(Shown(mission));
  // The picture's name is built from the mission code in use, here 3001 from MISSION_CODE2,
  // because MISSION_CODE1 is 0.
  EXPECT_EQ(mission->spriteBg->spriteName, "personal_3001");
  EXPECT_EQ(mission->labelTitle->text(), ToLocalize(100719)) << "the second code's description";
  // activeSelf looks at the lock's own switch, so a hidden parent can't make an unlocked mission
  // pass.
  EXPECT_FALSE(mission->widgetLock->sceneObject()->activeSelf());
  EXPECT_FALSE(Shown(page->uiframeMissions[1]));
  EXPECT_FALSE(Shown(page->uiframeMissions[2]));
  EXPECT_EQ(page->labelMyRanking->text(), "12,345");

  // A rank below 1 shows a dash.
  answers[kGet] = Answer(now - 60, now + 3600, 1250, "[1]", 0);
  // The page has to be closed and opened again, since opening is what sends the request that
  // fetches the new rank.
  page->Close();
  Settle();
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelMyRanking->text(), "-");
}

TEST_F(PersonalPageTest, BeforeTheStartTheMissionIsLockedAndTheEndOfTheWaitAsksAgain) {
  answers[kGet] = Answer(now + 90, now + 3600, 0, "[]", 0);
  // This is the timer for the wait before the start, and its end is the event's start. 90 seconds
  // ahead reads as 00:01:30 below.
  Zov::EventSoonTimer::Instance()->AddOrSetWithSeconds(101, now - 10, now + 90)->Start();
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{kGet});
  EXPECT_EQ(page->spriteTime->spriteName, "icon_lock_02");
  EXPECT_EQ(page->labelTime->color, XUIColorList::SharedColor(9));
  EXPECT_EQ(page->labelTime->text(), Zov::Text::Format(ToLocalize(101561), "00:01:30"));
  EXPECT_TRUE(page->uiframeMissions[0]->widgetLock->sceneObject()->activeSelf());
  EXPECT_EQ(States(page), std::vector<E::RewardState>(3, E::RewardState::Disable));

  // The wait runs out on the clock: the page asks again.
  bool asked = false;
  // Up to 100 frames of one second cover the 90 seconds of the wait with some to spare, and the
  // loop ends as soon as the request is seen.
  for (int i = 0; i < 100 && !asked; ++i) {
    StepFrame(1.0);
    // TakeCalls empties the list on each pass, so the result is gathered in `asked`; other
    // requests made meanwhile are passed over.
    for (const auto& call : TakeCalls()) asked = asked || call == kGet;
  }
  EXPECT_TRUE(asked);
}

TEST_F(PersonalPageTest, ALockedBoxPreviewsItsThresholdAndATakenBoxOpensNothing) {
  answers[kGet] = Answer(now - 60, now + 3600, 1250, "[1]", 3);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->uiprogressReward->GetItem(0)->buttonBox);
  Settle();
  EXPECT_TRUE(EventsTest::RewardPreviewFake::received.empty()) << "a taken reward";
  Tap(page->uiprogressReward->GetItem(1)->buttonBox);
  Settle();
  // The whole list is compared, so the tap on the taken box must have added nothing. 21 to 24 are
  // P2_R1 to P2_R4 and the closing 6 is P_REWARD_GROUP2; the first threshold would have given 11
  // and group 5.
  EXPECT_EQ(EventsTest::RewardPreviewFake::received, V{ToLocalize(101548) + "|21,22,23,24,0,0,6"})
      << "the second threshold's values and group";
}

TEST_F(PersonalPageTest, ARewardNoticeAsksForTheDataAndAMissingRowClosesThePage) {
  answers[kGet] = Answer(now - 60, now + 3600, 1250, "[]", 3);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // The opening request is dropped here, so the one found after the notice can only come from the
  // notice.
  TakeCalls();
  Zov::Data::Manager::UpdateSourceData({Notice()});
  Settle();
  EXPECT_EQ(TakeCalls(), V{kGet});

  // Key 99 has no row in the table. The notice itself still names mission 7, so it is the key in
  // the answer that closes the page.
  answers[kGet] = R"({"status":0,"user_event_data":{"event_code":101,"mission_key":99}})";
  Zov::Data::Manager::UpdateSourceData({Notice()});
  Settle();
  EXPECT_FALSE(Shown(page)) << "no row for the event's mission";
}

}  // namespace
}  // namespace PersonalPageTest
