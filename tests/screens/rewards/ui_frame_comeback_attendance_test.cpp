// The comeback attendance in the reward centre: the week shown at the
// boundary between the two weeks, each day's state, the day digits, and a
// claim of the reached day followed by the menu.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/sprite.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_frame_comeback_attendance.h"
#include "screens/rewards/ui_module_reward_center.h"
#include "ui/widgets/common/common_fixture.h"

namespace ComebackAttendanceTest {
namespace {

using Engine::Ref;
namespace RC = Zov::Scene::Ui::Content::Module::RewardCenter;
using V = std::vector<std::string>;
using Week = RC::UiFrameComebackAttendance::WeekType;
constexpr const char* kCheck = "/api/user/reward/custom_attendance/check";
constexpr const char* kReward = "/api/user/reward/custom_attendance/reward";

// Fourteen daily rewards (item 11010001, as many as the day), the days
// attended and those received.
std::string Board(int cumulative, int receivedUpTo) {
  // Each amount equals its day, so a reward can be traced back to its day by its number.
  std::string rewards, received;
  for (int d = 1; d <= 14; ++d) {
    rewards += (d > 1 ? "," : "") + std::string(R"({"id":11010001,"amount":)") + std::to_string(d) +
               R"(,"day_count":)" + std::to_string(d) + "}";
  }
  // With `receivedUpTo` at 0 the loop does not run and the received list stays empty.
  for (int d = 1; d <= receivedUpTo; ++d) received += (d > 1 ? "," : "") + std::to_string(d);
  // Both run counts are fixed at 1, so between two boards only the days attended and the days
  // received differ.
  return R"({"status":0,"my_data":{"consecutive":1,"max_consecutive":1,"cumulative":)" + std::to_string(cumulative) +
         R"(,"reward_index_list":[)" + received + R"(]},"attendance":{"id":"cb1","name":"Welcome back","type":200,)"
         R"("main_reward_list":[)" + rewards + R"(],"sub_reward_list":[]}})";
}

class ComebackFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleRewardCenter", "UiFrameComebackAttendance", "UiPopupItemInfo", "UiIconItem", "MessageBox"});
    auto& module = Zov::Scene::Ui::Content::Module::ModulePageSeams();
    savedSelect = module.ReportTriggerSelect;
    // The empty callback stays in place for the whole test; TearDown restores the saved one.
    module.ReportTriggerSelect = [](const std::string&) {};
    ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":200,"_NAME":101388,"SORT_REWARD":1}])", false));
    // This event is listed by its number alone, in `event_list`, and 200 is also the KEY of the
    // event row and the type that Board answers with.
    answers["/api/user/reward/lobby/check"] = R"({"status":0,"event_list":[200],"plural_event_list":[]})";
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Module::ModulePageSeams().ReportTriggerSelect = savedSelect;
    Zov::Table::Manager::event_base.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Keeps the page in `centre` as well as returning the frame, because the tests close the page
  // themselves. An empty Ref means that the page or the frame did not open.
  Ref<RC::UiFrameComebackAttendance> OpenComeback() {
    auto type = Zov::UI_::FrameClassByName(RC::UiModuleRewardCenter::FullName);
    if (!type) return {};
    auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(std::string("Reward centre")));
    if (!page) return {};
    centre = page.As<RC::UiModuleRewardCenter>();
    Engine::Messages::Send(page->sceneObject(), "SetContents", std::string("ComebackAttendance"));
    Settle();
    auto frame = centre->GetOpened<RC::UiFrameComebackAttendance>();
    return frame && frame->IsOpened() ? frame : Ref<RC::UiFrameComebackAttendance>();
  }
  // Each shown day as "<day>:<state>" and the week's weekend item last.
  static V Days(const Ref<RC::UiFrameComebackAttendance>& frame) {
    // The state's number is the index, so the order of these words has to follow the state values.
    static const char* kStates[] = {"off", "claim", "done"};
    V out;
    for (const auto& day : frame->ShownItems()) out.push_back(std::to_string(day->Day()) + ":" + kStates[day->State()]);
    // The seventh day is not among the shown items: it has its own widget, one for each week, and
    // the current week decides which of the two is read.
    const auto& weekend = frame->CurrentWeek() == Week::FirstWeek ? frame->uiframeReward7day : frame->uiframeReward14day;
    out.push_back(std::to_string(weekend->Day()) + ":" + kStates[weekend->State()]);
    return out;
  }

  Ref<RC::UiModuleRewardCenter> centre;
  std::function<void(const std::string&)> savedSelect;
};

TEST_F(ComebackFixture, TheSecondWeekShowsOnceDaySevenIsTakenAndMoreThanAWeekAttended) {
  struct Case {
    int cumulative, received;
    Week week;
    V days;
  };
  // The cases stand on both sides of the boundary. At 7 attended and 7 received the week is
  // finished but no eighth day is reached, so the first week stays. At 8 and 7 the second week
  // opens with day 8 to claim. At 8 and 6 the first week stays, because day 7 could not be claimed
  // if the view had moved on.
  const Case cases[] = {
      {7, 7, Week::FirstWeek, {"1:done", "2:done", "3:done", "4:done", "5:done", "6:done", "7:done"}},
      {8, 7, Week::SecondWeek, {"8:claim", "9:off", "10:off", "11:off", "12:off", "13:off", "14:off"}},
      {8, 6, Week::FirstWeek, {"1:done", "2:done", "3:done", "4:done", "5:done", "6:done", "7:claim"}},
  };
  for (const auto& c : cases) {
    answers[kCheck] = Board(c.cumulative, c.received);
    auto frame = OpenComeback();
    ASSERT_TRUE(frame) << c.cumulative;
    EXPECT_EQ(frame->CurrentWeek(), c.week) << c.cumulative << "/" << c.received;
    EXPECT_EQ(Days(frame), c.days) << c.cumulative << "/" << c.received;
    // Exactly one of the two weekend widgets may be switched on; each is checked by its own active
    // flag.
    EXPECT_EQ(frame->uiframeReward7day->sceneObject()->activeSelf(), c.week == Week::FirstWeek);
    EXPECT_EQ(frame->uiframeReward14day->sceneObject()->activeSelf(), c.week == Week::SecondWeek);
    // The page is closed between cases so that the next one opens it with its own board.
    centre->Close();
    StepFrames(3);
  }
}

// The menu and its marks follow a claim also when the player leaves the
// reward centre before the claim's answer.
TEST_F(ComebackFixture, AClaimStillRefreshesTheMenuWhenTheCentreClosedBeforeItsAnswer) {
  // Eight days attended and seven received show the second week, so the first shown item is day 8
  // and can be claimed.
  answers[kCheck] = Board(8, 7);
  auto frame = OpenComeback();
  ASSERT_TRUE(frame);
  // Holds the claim's answer back, which leaves time to close the centre while the request is
  // still open.
  unanswered.insert(kReward);
  TakeCalls();
  Tap(frame->ShownItems()[0]->buttonEnable);
  Settle();
  // Only the claim has gone out so far; the menu's check must wait for the answer.
  ASSERT_EQ(TakeCalls(), V{kReward});
  centre->Close();
  StepFrames(3);
  // The held claim was the last request sent, so it is the one at the last index. Any request sent
  // in between would shift this.
  http->Respond(http->Requests().size() - 1,
                ZovTest::FakeHttpClient::Ok(
                    R"({"status":0,"my_data":{"cumulative":8,"reward_index_list":[1,2,3,4,5,6,7,8]},"attendance":{}})"));
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/user/reward/lobby/check"});
}

TEST_F(ComebackFixture, DayDigitsAndAClaimOfTheReachedDayFollowedByTheMenu) {
  answers[kCheck] = Board(8, 7);
  auto frame = OpenComeback();
  ASSERT_TRUE(frame);
  const auto days = frame->ShownItems();
  // Days 8 to 13; day 14 is in the weekend widget.
  ASSERT_EQ(days.size(), 6u);
  // Index 1 is day 9, a single digit, so the first sprite shows a leading zero. Index 4 is day 12
  // and uses both digits.
  EXPECT_EQ(days[1]->spriteNumFirst->spriteName, "img_vip_num_0") << "day 9";
  EXPECT_EQ(days[1]->spriteNumSecond->spriteName, "img_vip_num_9");
  EXPECT_EQ(days[4]->spriteNumFirst->spriteName, "img_vip_num_1") << "day 12";
  EXPECT_EQ(days[4]->spriteNumSecond->spriteName, "img_vip_num_2");
  TakeCalls();
  answers[kReward] = R"({"status":0,"my_data":{"cumulative":8,"reward_index_list":[1,2,3,4,5,6,7,8]},"attendance":{}})";
  Tap(days[0]->buttonEnable);
  Settle();
  const V calls = TakeCalls();
  // Only the first two calls and their order are fixed, the claim and then the menu; further calls
  // may follow.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], kReward);
  EXPECT_EQ(calls[1], "/api/user/reward/lobby/check");
  // Steps back by as many bodies as there were calls, which gives the body of the first of them.
  // With two calls this is the last but one, the claim's. It relies on one body being kept for
  // each call.
  const std::string& body = bodies[bodies.size() - calls.size()];
  for (const char* field : {R"("event_id":"cb1")", R"("reward_type":"1")", R"("reward_day":8)"}) {
    EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
  }
}

}  // namespace
}  // namespace ComebackAttendanceTest
