// The dark zone: remaining counts, the geometric ticket price (saturated),
// opponents and scouted fleets by exact account id, and the defence captains.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/time/generic_timer.h"
#include "data/state/progress/dark_zone.h"
#include "data/tables/captain_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using TableMgr = Zov::Table::Manager;

// Fixture for the dark zone getters, which combine two sources: the packet record handed to
// UpdateBy and the settings tables loaded here. Each test builds its own zone object, fills it
// from a record and reads the results back. The settings give 3 ticket purchases, 2 free scouts, a
// base ticket price of 100 with a factor of 2, and a scouting price of 30. The expected numbers in
// the tests follow from these, so a change here changes them too.
class DarkZoneTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Setting values arrive as text. The rank setting is deliberately not a number, to show what
    // NeedRankForJoin makes of it.
    ASSERT_TRUE(TableMgr::event_config.LoadTable(
        R"([{"KEY":"DARKZONE_EVENT_ADD_CHALLENGE_COUNT","VALUE":"3"},{"KEY":"DARKZONE_EVENT_INFO_FREE_COUNT","VALUE":"2"},
            {"KEY":"DARKZONE_EVENT_ADD_CHALLENGE_CREDIT","VALUE":"100"},{"KEY":"DARKZONE_EVENT_NEED_CREDIT_MUTIPLE","VALUE":"2"},
            {"KEY":"DARKZONE_EVENT_INFO_CREDIT","VALUE":"30"},{"KEY":"DARKZONE_DEEP_EVENT_NEED_RANK","VALUE":"x"}])",
        false));
    // Only hero_a has a row, so any other captain key in a record counts as unknown.
    ASSERT_TRUE(TableMgr::hero_base.LoadTable(R"([{"KEY":"hero_a"}])", false));
  }
  // The tables are static and outlive the fixture, so rows left here would be seen by later tests.
  void TearDown() override {
    TableMgr::event_config.dicData.Clear();
    TableMgr::hero_base.dicData.Clear();
    Zov::TimerInstance::ReleaseAll();
    LoopFixture::TearDown();
  }
};

// The price is 100 * 2^bought: 3 purchases give 800. It keeps growing after the purchases run out,
// so 4 bought gives 1600 with 0 remaining. 100 * 2^62 no longer fits in int64, and 2^2000 is
// beyond even a double, so both must end at the int64 maximum.
TEST_F(DarkZoneTest, CountsStopAtZeroAndTheTicketPriceGrowsGeometricallyUpToTheRange) {
  struct Case {
    int32_t bought;
    int32_t remain;
    int64_t price;
  };
  const std::vector<Case> cases = {
      {0, 3, 100}, {1, 2, 200}, {3, 0, 800}, {4, 0, 1600}, {62, 0, std::numeric_limits<int64_t>::max()},
      {2000, 0, std::numeric_limits<int64_t>::max()},
  };
  for (const auto& c : cases) {
    T::EventStructureForDarkZoneData zone;
    auto record = std::make_shared<P::EventStructureForDarkZone>();
    record->battle_ticket_buy_count = c.bought;
    // Five scouts used against two free ones would leave -3, which is reported as 0.
    record->scout_count = 5;
    zone.UpdateBy(record);
    EXPECT_EQ(zone.RemainBattleTicketBuyCount(), c.remain) << c.bought;
    EXPECT_EQ(zone.BuyBattleTicketConsumeGold(), c.price) << c.bought;
    EXPECT_EQ(zone.RemainFreeScoutCount(), 0);
    EXPECT_EQ(zone.ScoutConsumeGold(), 30);
  }
  EXPECT_EQ(T::EventStructureForDarkZoneDeepData().NeedRankForJoin(), 0) << "a setting that is no number";
}

// What is left is the setting minus the used count, which can leave the int32 range. With a used
// count of -1 the results are 3 + 1 = 4 and 2 + 1 = 3. With the lowest int32, 3 + 2147483648 does
// not fit and is held to the maximum.
TEST_F(DarkZoneTest, CountsUsedAtTheEndsOfTheirRangeLeaveWhatIsLeftHeldToTheRange) {
  struct Case {
    int32_t used;
    int32_t ticketsLeft, scoutsLeft;
  };
  const std::vector<Case> cases = {
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()},
      {-1, 4, 3},
      {std::numeric_limits<int32_t>::max(), 0, 0},
  };
  for (const auto& c : cases) {
    T::EventStructureForDarkZoneData zone;
    auto record = std::make_shared<P::EventStructureForDarkZone>();
    record->battle_ticket_buy_count = c.used;
    record->scout_count = c.used;
    zone.UpdateBy(record);
    EXPECT_EQ(zone.RemainBattleTicketBuyCount(), c.ticketsLeft) << c.used;
    EXPECT_EQ(zone.RemainFreeScoutCount(), c.scoutsLeft) << c.used;
  }
  // A setting at the bottom of its range leaves nothing, whatever was used.
  ASSERT_TRUE(TableMgr::event_config.LoadTable(
      R"([{"KEY":"DARKZONE_EVENT_ADD_CHALLENGE_COUNT","VALUE":"-2147483648"},{"KEY":"DARKZONE_EVENT_INFO_FREE_COUNT","VALUE":"-2147483648"}])",
      false));
  T::EventStructureForDarkZoneData zone;
  auto record = std::make_shared<P::EventStructureForDarkZone>();
  // The lowest int32 minus 1 would wrap round to a huge positive count in 32-bit arithmetic; the
  // expected result is 0.
  record->battle_ticket_buy_count = 1;
  record->scout_count = 1;
  zone.UpdateBy(record);
  EXPECT_EQ(zone.RemainBattleTicketBuyCount(), 0);
  EXPECT_EQ(zone.RemainFreeScoutCount(), 0);
}

TEST_F(DarkZoneTest, OpponentsAndScoutsAreFoundByTheExactIdAndCaptainsNeedTheirRow) {
  T::EventStructureForDarkZoneDeepData zone;
  auto record = std::make_shared<P::EventStructureForDarkZoneDeep>();
  P::DarkZoneDeepTarget blank, named;
  named.account_id = "u7";
  named.server_id = 4;
  // The blank opponent comes first, so the lookup for u7 has to pass it, and u7 stays at index 1
  // in the list checked at the end.
  record->target_list = {blank, named};
  P::DarkZoneDeepScout scout;
  scout.account_id = "u7";
  record->scout_list = {scout};
  // hero_z has no row: it is dropped from the captains and logged, which leaves one entry.
  record->captains = {"hero_a", "hero_z"};
  ZovTest::LogCapture log;
  zone.UpdateBy(record);
  EXPECT_EQ(zone.GetTargetData(""), nullptr) << "even with an opponent of an empty id";
  ASSERT_NE(zone.GetTargetData("u7"), nullptr);
  // The lookup returns the base type. The downcast is valid because the entry was built as a
  // DarkZoneDeepTarget.
  EXPECT_EQ(static_cast<const P::DarkZoneDeepTarget&>(*zone.GetTargetData("u7")).server_id, 4);
  EXPECT_EQ(zone.GetTargetData("U7"), nullptr);
  EXPECT_NE(zone.GetScoutData("u7"), nullptr);
  EXPECT_TRUE(zone.IsSettingFleetDefense());
  ASSERT_EQ(zone.captains().size(), 1u);
  EXPECT_TRUE(log.Contains("hero_z"));

  // What was found stays whole when the next record replaces the lists.
  const auto target = zone.GetTargetData("u7");
  const auto found = zone.GetScoutData("u7");
  const auto listed = zone.TargetBaseList();
  // Three default entries replace the old lists, so u7 can no longer be found. The results taken
  // above must keep their own objects alive, because anything pointing into the replaced lists
  // would dangle.
  auto next = std::make_shared<P::EventStructureForDarkZoneDeep>();
  next->target_list.resize(3);
  next->scout_list.resize(3);
  zone.UpdateBy(next);
  EXPECT_EQ(zone.GetTargetData("u7"), nullptr);
  zone.UpdateBy(std::make_shared<P::EventStructureForDarkZoneDeep>());
  EXPECT_FALSE(zone.IsSettingFleetDefense());
  EXPECT_EQ(zone.GetScoutData("u7"), nullptr);
  EXPECT_EQ(target->account_id, "u7");
  EXPECT_EQ(static_cast<const P::DarkZoneDeepTarget&>(*target).server_id, 4);
  EXPECT_EQ(found->account_id, "u7");
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1]->account_id, "u7");
}

}  // namespace
