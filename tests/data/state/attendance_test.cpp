// Attendance slots: claimed days split into main and sub slots, the slot
// states, the all-claimed rules by sub reward type and the toast of the
// claim that took the last slot; the check and welcome notices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "data/state/progress/attendance_info.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using AttendanceInfoState = T::AttendanceInfo::AttendanceState;

// Builds a board whose slots carry just their day. subType picks the day count by which the sub
// slots are judged.
std::shared_ptr<P::Attendance> Board(int32_t subType, std::vector<int32_t> mainDays, std::vector<int32_t> subDays) {
  auto board = std::make_shared<P::Attendance>();
  board->sub_reward_type = subType;
  for (const int32_t day : mainDays) board->main_reward_list.emplace_back().day_count = day;
  for (const int32_t day : subDays) board->sub_reward_list.emplace_back().day_count = day;
  return board;
}

// claimed mixes both kinds of slot in one list, as the record does: a sub slot's day has 10000
// added, so sub day 3 is written 10003.
std::shared_ptr<P::AttendanceConsecutive> Days(int32_t consecutive, int32_t maxConsecutive, int32_t cumulative,
                                               std::vector<int32_t> claimed) {
  auto days = std::make_shared<P::AttendanceConsecutive>();
  days->consecutive = consecutive;
  days->max_consecutive = maxConsecutive;
  days->cumulative = cumulative;
  days->reward_index_list = std::move(claimed);
  return days;
}

// Gives each test a recording UI and a string table with one text. Both are installed in state
// outside the fixture, so TearDown has to take them out again or they would reach the next test.
class AttendanceTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui = std::make_shared<ZovTest::RecordingUi>();
    Zov::UI::SetSeam(ui);
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":105732,"ENG":"All claimed"}])", false));
  }
  void TearDown() override {
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::UI::SetSeam(nullptr);
    LoopFixture::TearDown();
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
};

TEST_F(AttendanceTest, ClaimedDaysSplitIntoSlotsAndSlotsFollowTheirDay) {
  T::AttendanceInfo info;
  auto board = Board(1, {1, 2}, {3});
  board->name = "Spring";
  // An index above 10000 goes to the sub list less 10000, so 10003 becomes 3. 10000 itself is not
  // above the limit and stays in the main list.
  info.UpdateBy(std::make_shared<P::sAttendance>(Days(2, 3, 2, {1, 10003, 10000}), board));
  EXPECT_EQ(info.reward_index_list, (std::vector<int32_t>{1, 10000}));
  EXPECT_EQ(info.sub_reward_index_list, std::vector<int32_t>{3});
  EXPECT_EQ(info.Name, "Spring");
  // The first argument is the day count reached, the second the slot's day. Slot 2 is unclaimed,
  // so it is open at count 2 and shut at count 1. A claim goes before the count: slot 1 is
  // Complete even at count 0.
  EXPECT_EQ(T::AttendanceInfo::GetState(2, 2, info.reward_index_list), AttendanceInfoState::Enable);
  EXPECT_EQ(T::AttendanceInfo::GetState(1, 2, info.reward_index_list), AttendanceInfoState::Disable);
  EXPECT_EQ(T::AttendanceInfo::GetState(0, 1, info.reward_index_list), AttendanceInfoState::Complete) << "claimed, the day reads lower";
  // Main day 2 is not among the claimed days, while the only sub slot, day 3, is.
  EXPECT_FALSE(info.IsAllReceiveMainRewards());
  EXPECT_TRUE(info.IsAllReceiveSubRewards());
}

TEST_F(AttendanceTest, SubRewardsAreJudgedByTheLongestRunOrTheTotalByType) {
  // Type 0 answers true with slot 3 unclaimed. Type 7 answers false although slot 3 is claimed and
  // both counts have reached 3.
  struct Case {
    int32_t subType, maxConsecutive, cumulative;
    std::vector<int32_t> claimed;
    bool allSub;
  };
  // Sub slot 3 claimed in every case but the last two; the rule only changes
  // which day count it is judged against when it is not claimed.
  const std::vector<Case> cases = {
      {0, 0, 0, {}, true}, {1, 3, 1, {10003}, true}, {2, 1, 3, {10003}, true},
      {1, 1, 3, {}, false}, {2, 3, 1, {}, false},    {7, 3, 3, {10003}, false},
  };
  for (const auto& c : cases) {
    T::AttendanceInfo info;
    // The board has no main slots, so sub slot 3 alone decides the answer.
    info.UpdateBy(std::make_shared<P::sAttendance>(Days(0, c.maxConsecutive, c.cumulative, c.claimed), Board(c.subType, {}, {3})));
    EXPECT_EQ(info.IsAllReceiveSubRewards(), c.allSub) << c.subType << " " << c.maxConsecutive << "/" << c.cumulative;
  }
}

TEST_F(AttendanceTest, TheClaimThatTakesTheLastSlotShowsTheToastOnce) {
  T::OnReceiveAttendanceReward reward;
  const auto board = Board(2, {1, 2}, {2});
  // Main day 1 and sub day 2 are claimed and main day 2 is still open, so no toast is due. The
  // next record adds that day and fills the board.
  reward.UpdateBy(std::make_shared<P::ReceiveAttendanceReward>(Days(2, 2, 2, {1, 10002}), board));
  EXPECT_FALSE(reward.IsAllReceiveRewards());
  EXPECT_TRUE(ui->toasts.empty());
  reward.UpdateBy(std::make_shared<P::ReceiveAttendanceReward>(Days(2, 2, 2, {1, 2, 10002}), board));
  EXPECT_TRUE(reward.IsAllReceiveRewards());
  // Comparing the whole list checks the text loaded in SetUp and also that it was shown a single
  // time.
  EXPECT_EQ(ui->toasts, std::vector<std::string>{"All claimed"});

  T::AttendancecheckNotify check;
  EXPECT_EQ(check.reward_flag, 1) << "received until the first check";
  check.UpdateBy(std::make_shared<P::OnAttendancecheckNotify>(3, 1, 0));
  EXPECT_EQ(check.reward_flag, 0);
  EXPECT_EQ(check.check_day, 3);
  // The recorder keeps its toasts for the whole test, so the 1 is still the toast of the claim
  // above.
  EXPECT_EQ(ui->toasts.size(), 1u) << "a check shows no toast";
}

}  // namespace
