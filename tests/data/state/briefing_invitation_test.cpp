// The daily briefing's unlock level and its do-not-show choice, the friend
// invitation's reward alarms and the invitation missions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/state/progress/common_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/state_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using TableMgr = Zov::Table::Manager;

// The event and config tables are static, so rows loaded by one test would change the unlock level
// in the next if TearDown did not clear them.
class BriefingInvitationTest : public ZovTest::LoopFixture {
 protected:
  void TearDown() override {
    TableMgr::event_base.dicData.Clear();
    TableMgr::game_config.dicData.Clear();
    LoopFixture::TearDown();
  }
};

TEST_F(BriefingInvitationTest, TheBriefingUnlocksAtTheHigherLevelAndKeepsTheChoiceApart) {
  T::TargetDailyBriefing briefing;
  // Each step adds one source: without tables the level is 0, the event row raises it to 8, and
  // the config row's 10 is higher and wins.
  EXPECT_EQ(briefing.UnlockLevel(), 0);
  ASSERT_TRUE(TableMgr::event_base.LoadTable(R"([{"KEY":101,"LEVEL":8}])", false));
  EXPECT_EQ(briefing.UnlockLevel(), 8);
  ASSERT_TRUE(TableMgr::game_config.LoadTable(R"([{"KEY":"DAILY_BRIEFING_COMMAND_CENTER_LV","VALUE":"10"}])", false));
  EXPECT_EQ(briefing.UnlockLevel(), 10);
  int32_t level = 0;
  // The lambda holds level by reference, so setting the variable later changes the answer without
  // installing the seam again. Modules other than the command centre answer 0.
  Zov::Data::StateSeamsOf().UniqueModuleLevel = [&level](Zov::Data::EModuleType type) {
    return type == Zov::Data::EModuleType::commandcenter ? level : 0;
  };
  EXPECT_FALSE(briefing.IsUnlock()) << "no command centre";
  level = 10;
  // Level 10 equals the unlock level, so reaching it is enough.
  EXPECT_TRUE(briefing.IsUnlock());

  // The choice is posted before the briefing: if the briefing record also wrote the choice, it
  // would be lost by the check below.
  briefing.UpdateBy(std::make_shared<P::SourceDailyBriefingNotShowToday>(true));
  auto record = std::make_shared<P::SourceDailyBriefing>();
  record->force.from = 5;
  record->force.to = 9;
  record->npc_battle.pirate.amount = 3;
  record->recommend_event = 108;
  briefing.UpdateBy(record);
  EXPECT_TRUE(briefing.DoNotShowToday) << "a briefing alone leaves the choice";
  ASSERT_NE(briefing.Force, nullptr);
  EXPECT_EQ(briefing.Force->to, 9);
  EXPECT_EQ(briefing.KillCount->pirate.amount, 3);
  EXPECT_EQ(briefing.RecommendEventCode, 108);
}

TEST_F(BriefingInvitationTest, AFriendsRewardWaitsByTheExactAccountId) {
  T::FriendInviteInfo invite;
  // Without a record there are no alarms, so nobody's reward is waiting.
  EXPECT_FALSE(invite.IsReadyToReward("abc"));
  auto record = std::make_shared<P::FriendInvite>();
  record->reward_alarm_list = {"abc"};
  invite.UpdateBy(record);
  EXPECT_TRUE(invite.IsReadyToReward("abc"));
  // Ids are compared with case, so "ABC" is another account than "abc".
  EXPECT_FALSE(invite.IsReadyToReward("ABC"));
  EXPECT_FALSE(invite.IsReadyToReward(""));

  T::NotifyFriendInvitationMissionInfo missions;
  P::InvitationMission a, b;
  a.mission_id = 2;
  b.mission_id = 1;
  missions.UpdateBy(std::make_shared<P::NotifyFriendInvitationMission>(
      std::map<std::string, P::InvitationMission>{{"2", a}, {"1", b}}));
  ASSERT_EQ(missions.mission_list.size(), 2u);
  // Mission 1 comes first although mission 2 is written first above; std::map already orders the
  // keys "1" and "2" that way.
  EXPECT_EQ(missions.mission_list[0].mission_id, 1);
}

}  // namespace
