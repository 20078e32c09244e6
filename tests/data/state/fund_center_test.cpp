// The fund centre: lists compared by identity, the bank and menu countdowns,
// the reward marks and the voyage-log pass rewards and missions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/feature_timers.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/state/progress/missions.h"
#include "data/state/state_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using TableMgr = Zov::Table::Manager;
using Vantel::Utility::Timer;

// End times in these tests are offsets from this second: kNow + 60 is a minute ahead and kNow - 1
// has just passed.
constexpr int64_t kNow = 2'000'000'000;

class FundCenterTest : public ZovTest::LoopFixture {
 protected:
  // The base fixture is set up before the clock is synced, so each test starts with the game clock
  // at kNow and the offsets from it mean the same everywhere.
  void SetUp() override {
    LoopFixture::SetUp();
    Timer::Sync(Timer::SecondsToTick(kNow));
  }
  // The tables and the timer instances are static and outlive a test. Rows or countdowns left here
  // would be found by the next test, so they go before the base fixture is torn down.
  void TearDown() override {
    TableMgr::mission_voyagelog_reward.dicData.Clear();
    TableMgr::mission_voyagelog.dicData.Clear();
    Zov::TimerInstance::ReleaseAll();
    LoopFixture::TearDown();
  }
  static P::FundBankProduct Bank(int64_t end, int32_t credit) {
    P::FundBankProduct product;
    product.END_TIME = end;
    product.FUND_CREDIT = credit;
    return product;
  }
  // The record lists its events as ints but keys their end times by the same id as text, so event
  // 5 has its end under "5". An id may have no end at all.
  static std::shared_ptr<P::FundCenterMenu> Menu(std::vector<int32_t> ids, std::map<std::string, int64_t> ends,
                                                 int32_t shown) {
    auto menu = std::make_shared<P::FundCenterMenu>();
    menu->EventIds = std::move(ids);
    menu->EventEndTimes = std::move(ends);
    menu->DefaultShowEventKey = shown;
    return menu;
  }
};

TEST_F(FundCenterTest, ListsCompareByIdentitySoOnlyTwoEmptyListsAreTheSame) {
  T::OnFundCenterBankList bank;
  // A new target already holds an empty list, so an empty record changes nothing. Any list with an
  // entry counts as a change, even with equal contents, and so does going from a filled list to an
  // empty one.
  EXPECT_FALSE(bank.UpdateBy(std::make_shared<P::FundCenterBankList>()));
  const std::vector<P::FundBankProduct> products{Bank(0, 0)};
  EXPECT_TRUE(bank.UpdateBy(std::make_shared<P::FundCenterBankList>(products)));
  EXPECT_TRUE(bank.UpdateBy(std::make_shared<P::FundCenterBankList>(products))) << "the same contents again";
  EXPECT_TRUE(bank.UpdateBy(std::make_shared<P::FundCenterBankList>()));
  EXPECT_TRUE(bank.Products().empty());

  T::OnFundCenterRecordPayList record;
  P::FundRecordPayProduct a, b;
  a.ID = 4;
  b.ID = 9;
  record.UpdateBy(std::make_shared<P::FundCenterRecordPayList>(std::vector<P::FundRecordPayProduct>{a, b}));
  ASSERT_NE(record.GetRecordPayProduct(9), nullptr);
  EXPECT_EQ(record.GetRecordPayProduct(9)->ID, 9);
  // An id that is not in the list gives null, so callers must test the pointer before reading it.
  EXPECT_EQ(record.GetRecordPayProduct(5), nullptr);
  EXPECT_EQ(T::OnFundCenterAdvanceAuthList().GetFundAdvancedAuth(), nullptr);
}

TEST_F(FundCenterTest, TheBankTimesARunningDepositAndAnEndedOneCanBeTakenOut) {
  T::OnFundCenterBankList bank;
  const auto timers = Zov::TaskTimer::Instance();
  // The first product ends at 0 and starts no countdown. The running one stands second, so the
  // bank has to look past the first entry to find the 60 seconds.
  bank.UpdateBy(std::make_shared<P::FundCenterBankList>(std::vector<P::FundBankProduct>{Bank(0, 0), Bank(kNow + 60, 5)}));
  ASSERT_NE(timers->Get(Zov::TaskTimer::Key::Banking), nullptr);
  EXPECT_NEAR(timers->Get(Zov::TaskTimer::Key::Banking)->RemainSeconds(), 60.0, 0.05);
  EXPECT_FALSE(bank.IsFundCompleted()) << "the deposit still runs";

  // The countdown of the first half must be gone, or the null check below could not tell whether
  // the ended deposit started one. The instance is fetched anew because the earlier pointer was
  // taken before the release.
  Zov::TimerInstance::ReleaseAll();
  bank.UpdateBy(std::make_shared<P::FundCenterBankList>(std::vector<P::FundBankProduct>{Bank(kNow - 1, 1)}));
  EXPECT_EQ(Zov::TaskTimer::Instance()->Get(Zov::TaskTimer::Key::Banking), nullptr);
  EXPECT_TRUE(bank.IsFundCompleted());
  // Same passed end, but a credit of 0. A deposit is complete only when its time is over and there
  // is something to take out.
  bank.UpdateBy(std::make_shared<P::FundCenterBankList>(std::vector<P::FundBankProduct>{Bank(kNow - 1, 0)}));
  EXPECT_FALSE(bank.IsFundCompleted()) << "no credits in it";
}

TEST_F(FundCenterTest, TheMenuTakesAChangedRecordAndRetimesItsEventsEveryTime) {
  T::OnFundCenterMenu menu;
  const auto events = Zov::EventTimer::Instance();
  // Event 5 ends in the future and gets a countdown. Event 6 has an end of 0 and event 7 has no
  // entry, and neither gets one.
  EXPECT_TRUE(menu.UpdateBy(Menu({5, 6, 7}, {{"5", kNow + 100}, {"6", 0}}, 5)));
  ASSERT_NE(events->Get(5), nullptr);
  EXPECT_EQ(events->Get(6), nullptr);
  EXPECT_EQ(events->Get(7), nullptr);
  // A separate record with equal contents is no change here: the menu compares by value, unlike
  // the bank list.
  EXPECT_FALSE(menu.UpdateBy(Menu({5, 6, 7}, {{"5", kNow + 100}, {"6", 0}}, 5)));
  EXPECT_TRUE(menu.UpdateBy(Menu({5, 6, 7}, {{"5", kNow + 200}, {"6", 0}}, 5))) << "only an end time differs";
  EXPECT_NEAR(events->Get(5)->RemainSeconds(), 200.0, 0.05);
  EXPECT_EQ(menu.EventEndTimes.at("5"), kNow + 200);
  EXPECT_TRUE(menu.UpdateBy(Menu({5, 6, 7}, {{"5", kNow - 1}, {"6", 0}}, 5)));
  EXPECT_EQ(events->Get(5), nullptr) << "a passed end cancels the countdown";

  T::OnFundCenterReward reward;
  // The first reward record counts as a change even when it is empty, unlike the bank's first
  // empty list. After that only different marks do.
  EXPECT_TRUE(reward.UpdateBy(std::make_shared<P::FundCenterReward>()));
  EXPECT_FALSE(reward.UpdateBy(std::make_shared<P::FundCenterReward>()));
  auto marks = std::make_shared<P::FundCenterReward>();
  marks->RewardEventIds = {5};
  EXPECT_TRUE(reward.UpdateBy(marks));
  EXPECT_FALSE(reward.UpdateBy(marks));
}

// Group 1: a premium reward at level 5, a free one at level 10 (the top) and
// the repeating last reward at 100 experience; group 2 has no last reward.
TEST_F(FundCenterTest, VoyageLogRewardsWaitByLevelAndTheLastOneByExperience) {
  ASSERT_TRUE(TableMgr::mission_voyagelog_reward.LoadTable(
      R"([{"KEY":1,"GROUP":1,"KIND":1,"LEVEL":5,"RAID_REWARD_GROUP":10},
          {"KEY":2,"GROUP":1,"KIND":1,"LEVEL":10,"FREE_REWARD_GROUP":20},
          {"KEY":3,"GROUP":1,"KIND":2,"EXP":100},
          {"KEY":4,"GROUP":2,"KIND":1,"LEVEL":10,"FREE_REWARD_GROUP":20}])",
      false));
  // The taken lists hold KEYs of reward rows: {2} means the free row 2 was collected, {1} the
  // premium row 1.
  struct Case {
    std::string what;
    int32_t group, level, exp, premium;
    std::vector<int32_t> taken, takenPremium;
    bool hasReward;
    int32_t rewardLevel;
  };
  const std::vector<Case> cases = {
      {"premium row without the pass", 1, 5, 0, 0, {}, {}, false, 0},
      {"premium row with the pass", 1, 5, 0, 1, {}, {}, true, 5},
      {"premium row below its level", 1, 4, 0, 1, {}, {}, false, 0},
      {"top level, experience short", 1, 10, 99, 1, {2}, {1}, false, 0},
      {"top level, last reward reached", 1, 10, 100, 1, {2}, {1}, true, 0},
      {"free row waiting", 1, 10, 0, 0, {}, {}, true, 10},
      {"no last reward row", 2, 10, 100000, 0, {4}, {}, false, 0},
  };
  for (const auto& c : cases) {
    P::FundCenterVoyageLogProduct product;
    product.GROUP = c.group;
    product.LEVEL = c.level;
    product.EXP = c.exp;
    product.PREMIUM = c.premium;
    product.REWARD = c.taken;
    product.REWARD_PREMIUM = c.takenPremium;
    T::OnFundCenterVoyageLogList list;
    // A fresh target per case. At level 10 with rows 1 and 2 taken, 99 experience is short of row
    // 3's 100 and nothing waits; at 100 the last reward waits, with reward level 0 because it
    // hangs on experience and not on a level. Group 2 has no such row, so even 100000 experience
    // gives nothing.
    list.UpdateBy(std::make_shared<P::FundCenterVoyageLogList>(std::vector<P::FundCenterVoyageLogProduct>{product}));
    EXPECT_EQ(list.HasReward(), c.hasReward) << c.what;
    EXPECT_EQ(list.GetRewardLevel(), c.rewardLevel) << c.what;
  }
  T::OnFundCenterVoyageLogList empty;
  EXPECT_TRUE(empty.GetMissionReward().empty());
  EXPECT_FALSE(empty.HasReward());
}

TEST_F(FundCenterTest, VoyageLogMissionsReadyToRewardByWeek) {
  ASSERT_TRUE(TableMgr::mission_voyagelog.LoadTable(R"([{"KEY":501,"VALUE":9},{"KEY":502,"VALUE":9}])", false));
  T::OnFundCenterVoyageLogList list;
  EXPECT_FALSE(list.HasRecieveRewardMission());
  auto missions = std::make_shared<T::Missions>();
  // The lambda holds its own shared pointer, so the missions live as long as the seam does.
  Zov::Data::StateSeamsOf().CurrentMissions = [missions] { return missions; };
  EXPECT_FALSE(list.HasRecieveRewardMission()) << "no voyage-log list yet";
  P::FundCenterVoyageLogProduct product;
  P::VoyageMission ready, open;
  ready.mission_id = "501";
  ready.flags = 2;
  ready.week = 2;
  open.mission_id = "502";
  open.flags = 1;
  open.week = 1;
  product.MISSION = {ready, open};
  // The record goes to the missions object and never to the voyage-log list, so the answers below
  // must come through the CurrentMissions seam.
  missions->UpdateBy(std::make_shared<P::FundCenterVoyageLogList>(std::vector<P::FundCenterVoyageLogProduct>{product}));
  EXPECT_TRUE(list.HasRecieveRewardMission());
  // Mission 501 has flags 2 and week 2, so it counts without a week and for week 2. Week 1 holds
  // only mission 502, whose flags of 1 do not count.
  EXPECT_TRUE(list.HasRecieveRewardMission(2));
  EXPECT_FALSE(list.HasRecieveRewardMission(1));
}

}  // namespace
