// The Achievement category: the full list, step moves within groups from the
// socket refresh and the reward call, and the sorted view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/categories/achievement.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
using AchievementState = Zov::Data::Target::Achievement::StateType;

// Posts achievement records to the store through Manager::UpdateSourceData and reads the targets
// back through Manager::Achievement. SetUp loads the step table, which gives a step its group and
// goal, and then resets the store. Step and Full build the input, and Listed flattens the targets
// into plain values that compare in one go. Store and table are static and outlive a test, so
// SetUp resets the one and TearDown empties the other.
class AchievementCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Groups: 1 = keys 10, 11, 12; 2 = key 20; 3 = key 30.
    Zov::Table::Manager::mission_achievement.LoadTable(
        R"([{"KEY":10,"GROUP":1,"VALUE":5,"CODE":2999},{"KEY":11,"GROUP":1,"VALUE":10,"CODE":3000},
            {"KEY":12,"GROUP":1,"VALUE":20},{"KEY":20,"GROUP":2,"VALUE":100},{"KEY":30,"GROUP":3,"VALUE":3}])",
        false);
    Manager::Reset();
  }
  void TearDown() override {
    Zov::Table::Manager::mission_achievement.dicData.Clear();
    LoopFixture::TearDown();
  }
  // The two flags decide the state: false and false give Processing, true and false ReadyToReward,
  // true and true Complete. Both are bool and stand side by side, so a swapped pair would still
  // compile.
  static P::Achievement Step(const std::string& key, int32_t value, bool cleared, bool completed) {
    P::Achievement a;
    a.key = key;
    a.value_now = value;
    a.is_cleared = cleared;
    a.is_completed = completed;
    return a;
  }
  static void Full(std::vector<P::Achievement> steps, int32_t count) {
    auto record = std::make_shared<P::AchievementDatas>();
    record->achievement_info = std::move(steps);
    record->achievement_clear_count = count;
    Manager::UpdateSourceData({record});
  }
  struct Seen {
    int32_t key, value;
    AchievementState state;
    bool operator==(const Seen&) const = default;
  };
  static std::vector<Seen> Listed(const Zov::Data::Target::AchievementList::List& list) {
    std::vector<Seen> seen;
    for (const auto& a : list) seen.push_back({a->AchievemntKey, a->CurrentValue, a->State});
    return seen;
  }
};

TEST_F(AchievementCategoryTest, TheFullListKeepsRecordOrderAndSortsByStateThenKey) {
  // Key 20 stays Processing although its 150 exceeds the goal of 100: the flags set the state, not
  // the value. The keys " 30" and "+99" read as 30 and 99, so a leading blank or plus sign does
  // not cost a step its number.
  Full({Step("20", 150, false, false), Step("10", 4, true, true), Step(" 30", 3, true, false), Step("+99", 7, true, false)},
       6);
  EXPECT_EQ(Manager::Achievement::CompleteAchievementCount(), 6);
  EXPECT_TRUE(Manager::Achievement::ExistReadyToRewardAchievement());
  // Values capped at the goal (at most 0 without a row); completed wins over cleared.
  EXPECT_EQ(Listed(Manager::Achievement::AchievementList()),
            (std::vector<Seen>{{20, 100, AchievementState::Processing},
                               {10, 4, AchievementState::Complete},
                               {30, 3, AchievementState::ReadyToReward},
                               {99, 0, AchievementState::ReadyToReward}}));
  // Ready steps come first, open ones next and completed ones last; 30 goes before 99 by key.
  EXPECT_EQ(Listed(Manager::Achievement::SortedAchievementList()),
            (std::vector<Seen>{{30, 3, AchievementState::ReadyToReward},
                               {99, 0, AchievementState::ReadyToReward},
                               {20, 100, AchievementState::Processing},
                               {10, 4, AchievementState::Complete}}));
  // Index 1 is still key 10, so taking the sorted view left the list itself in record order. Its
  // CODE of 2999 gives 2, with the rest dropped instead of rounded up to 3.
  EXPECT_EQ(Manager::Achievement::AchievementList()[1]->Code(), 2);

  // An empty record is a full list too: it replaces the four steps instead of merging with them.
  Full({}, 0);
  EXPECT_TRUE(Manager::Achievement::AchievementList().empty());
  EXPECT_FALSE(Manager::Achievement::ExistReadyToRewardAchievement());
}

TEST_F(AchievementCategoryTest, UpdatesMoveTheStepOfTheirGroup) {
  Full({Step("11", 3, false, false), Step("20", 50, false, false), Step("99", 0, false, false)}, 2);

  auto refresh = std::make_shared<P::SocketRefreshAchievementDatas>();
  P::RefreshAchievement r1;
  r1.achievement_id = " 12 ";  // group 1: replaces key 11 (an id sent as text may carry blanks)
  r1.value = 25;
  r1.clear = 1;
  P::RefreshAchievement r2;
  r2.achievement_id = "30";  // group 3 is not listed
  r2.value = 1;
  // 98 and the listed 99 both lack a row. Two steps without a group must not count as the same
  // group, or this entry would overwrite 99.
  P::RefreshAchievement r3;
  r3.achievement_id = "98";  // no row: no group to match
  r3.value = 1;
  refresh->update_missions = {r1, r2, r3};
  Manager::UpdateSourceData({refresh});
  EXPECT_EQ(Listed(Manager::Achievement::AchievementList()),
            (std::vector<Seen>{{12, 20, AchievementState::ReadyToReward}, {20, 50, AchievementState::Processing}, {99, 0, AchievementState::Processing}}));

  // The reward call names the group's next step.
  Manager::UpdateSourceData(
      {std::make_shared<P::ClearAchievement>(std::make_shared<P::Achievement>(Step("10", 1, false, false)), 3)});
  EXPECT_EQ(Manager::Achievement::CompleteAchievementCount(), 3);
  // Key 10 takes the place of 12 at the front: the group alone picks the entry, so a step may also
  // move to a lower key.
  EXPECT_EQ(Listed(Manager::Achievement::AchievementList()),
            (std::vector<Seen>{{10, 1, AchievementState::Processing}, {20, 50, AchievementState::Processing}, {99, 0, AchievementState::Processing}}));
  EXPECT_FALSE(Manager::Achievement::ExistReadyToRewardAchievement());

  // A reward answer without its step only takes the count.
  Manager::UpdateSourceData({std::make_shared<P::ClearAchievement>(nullptr, 4)});
  EXPECT_EQ(Manager::Achievement::CompleteAchievementCount(), 4);
  EXPECT_EQ(Manager::Achievement::AchievementList().size(), 3u);

  Manager::Reset();
  EXPECT_TRUE(Manager::Achievement::AchievementList().empty());
  EXPECT_EQ(Manager::Achievement::CompleteAchievementCount(), 0);
}

}  // namespace
