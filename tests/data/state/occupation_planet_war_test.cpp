// The occupation-planet war: the refresh deadline (the store estimate or the
// next day at 00:00:01 UTC, whichever comes first), the status notice's
// request, the smallest store price, and the planets' status by grade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/generic_timer.h"
#include "core/time/timer.h"
#include "data/records/socket/notice_messages.h"
#include "data/records/web_envelope.h"
#include "data/state/progress/common_targets.h"
#include "data/state/progress/event_center.h"
#include "data/state/progress/occupation_planet_war.h"
#include "data/state/state_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
namespace T = Zov::Data::Target;
using TableMgr = Zov::Table::Manager;
using Vantel::Utility::Timer;

constexpr int64_t kDay = 86400;
// 1000 seconds before midnight UTC: the next day's refresh is 1001 s away.
constexpr int64_t kNow = 23148 * kDay - 1000;

// Fixture for the war targets. The clock stands at kNow, events 8 and 9 run in the event centre,
// and the seams are replaced so that a status request only raises statusCalls. War builds the
// record a test feeds in, and Config sets the two rates behind the refresh estimate.
class OccupationPlanetWarTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The clock is set before anything else because event terms, records and expected deadlines
    // are all written relative to kNow.
    Timer::Sync(Timer::SecondsToTick(kNow));
    ASSERT_TRUE(TableMgr::event_base.LoadTable(R"([{"KEY":8},{"KEY":9}])", false));
    // Rows 1 and 3 carry limits, row 2 has none. The cheapest price on sale therefore moves from
    // 50 to 200 once row 1 is bought out, and to 300 once both pieces of row 3 are gone too.
    ASSERT_TRUE(TableMgr::store_planet_war.LoadTable(
        R"([{"KEY":1,"TYPE":2,"LIMIT":1,"POINT":50},{"KEY":2,"TYPE":1,"POINT":300},{"KEY":3,"TYPE":2,"LIMIT":2,"POINT":200}])",
        false));
    center = std::make_shared<T::EveneCenter>();
    auto lobby = std::make_shared<P::EveneLobby>();
    for (const int32_t code : {8, 9}) {
      auto& event = lobby->emplace_back();
      event.event_code = code;
      event.start_time = kNow - 10;
      event.end_time = kNow + 10 * kDay;
    }
    center->UpdateBy(lobby);
    auto& seams = Zov::Data::StateSeamsOf();
    // The member is read at call time, so a test that assigns a new center needs no new seam.
    seams.CurrentEventCenter = [this] { return center; };
    // A null alarm counts as no red dot: the tests that keep this default still expect requests.
    seams.CurrentEventAlarm = [] { return std::shared_ptr<T::EventAlarm>(); };
    seams.SendOccupationPlanetWarStatus = [this] { ++statusCalls; };
  }
  // The tables are static members and outlive the fixture, so rows left in them would reach the
  // next test. event_config is cleared as well, though only tests that call Config fill it.
  void TearDown() override {
    center.reset();
    TableMgr::event_base.dicData.Clear();
    TableMgr::store_planet_war.dicData.Clear();
    TableMgr::event_config.dicData.Clear();
    Zov::TimerInstance::ReleaseAll();
    LoopFixture::TearDown();
  }
  // Both values are spliced into the JSON as quoted text, hence the string parameters. A failed
  // ASSERT leaves only this helper; the calling test runs on.
  void Config(const std::string& get, const std::string& need) {
    ASSERT_TRUE(TableMgr::event_config.LoadTable(
        R"([{"KEY":"PLANET_SHOP_P_GET","VALUE":")" + get + R"("},{"KEY":"PLANET_SHOP_P_GET_NEED","VALUE":")" + need +
            R"("}])",
        false));
  }
  // The war record: store points, defence rate, what was bought.
  static std::shared_ptr<P::EventStructureForOccupationPlanetWar> War(int64_t storePoint, float pps,
                                                                       std::vector<std::pair<int32_t, int32_t>> bought) {
    auto war = std::make_shared<P::EventStructureForOccupationPlanetWar>();
    // Code and term match event 8 in the fixture's centre, so by default the record and the centre
    // agree that the war is running.
    war->event_code = 8;
    war->start_time = kNow - 10;
    war->end_time = kNow + 10 * kDay;
    war->occupy_store_point = storePoint;
    war->occupy_planet_event_pps = pps;
    war->store_alarm = true;
    for (const auto& [key, count] : bought) {
      auto& item = war->occupy_store_history.emplace_back();
      item.store_key = key;
      item.count = count;
    }
    return war;
  }

  std::shared_ptr<T::EveneCenter> center;
  int statusCalls = 0;
};

// The expected estimate is missing points * need / (get * pps). The first case gives 100 * 50 /
// (10 * 2) = 250 s; with pps 0.1 it becomes 5000 s, so the daily refresh at 1001 s wins. A get or
// pps of 0 would put a zero in the divisor, and 200 - INT64_MIN does not fit in int64_t; these
// cases must end at the daily refresh as well.
TEST_F(OccupationPlanetWarTest, TheRefreshFallsAtTheEstimateOrTheNextDayWhicheverComesFirst) {
  struct Case {
    std::string what, get, need;
    int64_t storePoint;
    float pps;
    double seconds;
  };
  // The cheapest row left is 200 (row 1 is sold out); 100 points missing.
  const std::vector<Case> cases = {
      {"estimate before the next day", "10", "50", 100, 2, 250},
      {"estimate after the next day", "10", "50", 100, 0.1f, 1001},
      {"store already affordable", "10", "50", 200, 2, 1001},
      {"no points per step", "0", "50", 100, 2, 1001},
      {"no defence", "10", "50", 100, 0, 1001},
      {"store points at the bottom of their range: beyond any estimate", "10", "50", INT64_MIN, 2, 1001},
  };
  for (const auto& c : cases) {
    Config(c.get, c.need);
    // A fresh object for each case, so no deadline is carried over from the case before.
    T::EventStructureForOccupationPlanetWarData war;
    war.UpdateBy(War(c.storePoint, c.pps, {{1, 1}}));
    ASSERT_NE(war.RefreshTimer(), nullptr) << c.what;
    EXPECT_NEAR(war.RefreshTimer()->RemainSeconds(), c.seconds, 0.05) << c.what;
  }
}

// The same numbers as the 250 s estimate above. The runs add up to 100, 249 and 250.5 s, which
// puts the request between the last two checks.
TEST_F(OccupationPlanetWarTest, TheRefreshAsksForTheStatusWhileTheStoreRuns) {
  Config("10", "50");
  T::EventStructureForOccupationPlanetWarData war;
  war.UpdateBy(War(100, 2, {{1, 1}}));
  RunFor(100, 0.5);
  EXPECT_NEAR(war.RefreshTimer()->RemainSeconds(), 150, 0.6);
  RunFor(149, 0.5);
  EXPECT_EQ(statusCalls, 0);
  RunFor(1.5, 0.5);
  EXPECT_EQ(statusCalls, 1);
  // One pending refresh at a time: a new record replaces it.
  war.UpdateBy(War(100, 2, {{1, 1}}));
  // Had the timer of the record just before survived, both would fire within the next 251 s and
  // the count would reach 3.
  war.UpdateBy(War(100, 2, {{1, 1}}));
  RunFor(251, 0.5);
  EXPECT_EQ(statusCalls, 2);
}

// With nothing bought the cheapest row costs 50, so 49 and 50 points sit on either side of the
// threshold. The same notice object is changed and passed in again.
TEST_F(OccupationPlanetWarTest, TheNoticeAsksOnlyOnceTheStoreIsAffordable) {
  Config("10", "50");
  T::EventStructureForOccupationPlanetWarData war;
  auto notice = std::make_shared<S::OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY>();
  notice->planet_war_event_info.occupy_store_point = 500;
  war.UpdateBy(notice);
  EXPECT_EQ(statusCalls, 0) << "before the first war record";
  war.UpdateBy(War(0, 2, {}));
  notice->planet_war_event_info.occupy_store_point = 49;
  war.UpdateBy(notice);
  EXPECT_EQ(statusCalls, 0);
  notice->planet_war_event_info.occupy_store_point = 50;
  war.UpdateBy(notice);
  EXPECT_EQ(statusCalls, 1);
  EXPECT_EQ(war.StorePoint, 50);

  // Every row used up: nothing to afford, no request.
  war.UpdateBy(War(0, 2, {{1, 1}, {3, 2}}));
  // Loading replaces the table. Row 2 has to go because it would always offer a price of 300; row
  // 1 is sold out by the record above, which leaves no price. The price is thus worked out from
  // the rows loaded now, not from those present when the record arrived.
  ASSERT_TRUE(TableMgr::store_planet_war.LoadTable(R"([{"KEY":1,"TYPE":2,"LIMIT":1,"POINT":50}])", false));
  EXPECT_FALSE(war.minStoreItemPoint().has_value());
  notice->planet_war_event_info.occupy_store_point = 1'000'000;
  war.UpdateBy(notice);
  EXPECT_EQ(statusCalls, 1);
  // The last record came while row 2 was still loaded, so its estimate was 300 * 50 / (10 * 2) =
  // 750 s. Reading 1001 s shows that the notice sets the deadline anew.
  EXPECT_NEAR(war.RefreshTimer()->RemainSeconds(), 1001, 0.05);
}

// The notice asks only while the war runs, its store alarm is on and the
// centre shows no red dot for it yet.
TEST_F(OccupationPlanetWarTest, TheNoticeStaysQuietUnlessTheWarRunsWithoutARedDot) {
  Config("10", "50");
  using Zov::Net::Web::event_plural_type;
  struct Case {
    std::string what;
    int64_t start, end;
    bool storeAlarm;
    std::vector<Zov::Net::Web::event_alarm> alarms;
    int wantCalls;
  };
  // The first case puts a red dot on event 9, which must not silence event 8. The other cases each
  // break one condition and expect no request.
  const std::vector<Case> cases = {
      {"running, no red dot", kNow - 10, kNow + kDay, true, {{event_plural_type::none, 9, ""}}, 1},
      {"coming", kNow + 100, kNow + kDay, true, {}, 0},
      {"ended", kNow - kDay, kNow - 1, true, {}, 0},
      {"red dot shown", kNow - 10, kNow + kDay, true, {{event_plural_type::none, 8, ""}}, 0},
      {"store alarm off", kNow - 10, kNow + kDay, false, {}, 0},
  };
  for (const auto& c : cases) {
    // The case's term goes into the centre's event only. The record from War keeps a running term,
    // so "coming" and "ended" are decided by the centre.
    auto lobby = std::make_shared<P::EveneLobby>();
    auto& event = lobby->emplace_back();
    event.event_code = 8;
    event.start_time = c.start;
    event.end_time = c.end;
    center = std::make_shared<T::EveneCenter>();
    center->UpdateBy(lobby);
    auto alarm = std::make_shared<T::EventAlarm>();
    alarm->event_alarm = c.alarms;
    // The alarm is captured by value, so the seam keeps it alive after this pass of the loop.
    Zov::Data::StateSeamsOf().CurrentEventAlarm = [alarm] { return alarm; };

    T::EventStructureForOccupationPlanetWarData war;
    auto record = War(0, 2, {});
    record->store_alarm = c.storeAlarm;
    war.UpdateBy(record);
    // statusCalls is never reset between cases, so each case compares against its own starting
    // count.
    const int before = statusCalls;
    auto notice = std::make_shared<S::OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY>();
    // 500 points are well above the cheapest price of 50, so affordability cannot be what holds a
    // request back.
    notice->planet_war_event_info.occupy_store_point = 500;
    war.UpdateBy(notice);
    EXPECT_EQ(statusCalls - before, c.wantCalls) << c.what;
  }
}

TEST_F(OccupationPlanetWarTest, TheCheapestRowCountsOnlyWhatIsStillOnSale) {
  T::EventStructureForOccupationPlanetWarData war;
  // Before any record there is no purchase history, so every row is on sale and row 1 sets the
  // price.
  EXPECT_EQ(war.minStoreItemPoint(), 50);
  war.UpdateBy(War(0, 0, {{1, 1}}));
  EXPECT_EQ(war.minStoreItemPoint(), 200);
  war.UpdateBy(War(0, 0, {{1, 1}, {3, 2}}));
  EXPECT_EQ(war.minStoreItemPoint(), 300) << "a row of another type always counts";
  EXPECT_EQ(war.GetHistoryItem(3)->count, 2);
  // A row that was never bought has no history entry, and the lookup gives null rather than a zero
  // count.
  EXPECT_EQ(war.GetHistoryItem(2), nullptr);
}

TEST_F(OccupationPlanetWarTest, PlanetsKeepTheirGradesAndTakeTheirStateFromTheTerm) {
  using PlanetState = T::OccupationPlanetStatusInformation::PlanetState;
  T::OccupationPlanetStatusData status;
  P::OccupationPlanetGradeStatus one, two;
  one.grade = 1;
  P::OccupationPlanetStatus noTerm, war, peace, both;
  noTerm.flags = 4096;
  war.flags = 4096;
  war.conquer_term.start_time = kNow;
  war.conquer_term.end_time = kNow + 1;
  // The copies are taken after the term is filled in, so war, peace and both share it and differ
  // only in flags. noTerm has the same flags as war, which leaves its missing term as the sole
  // reason for Disable.
  peace = war;
  peace.flags = 8192;
  both = war;
  both.flags = 4096 | 8192;
  one.occupation_planet_list = {noTerm, war, peace, both};
  two.grade = 2;
  status.UpdateBy(std::make_shared<P::OccupationPlanetGradeStatusList>(std::vector<P::OccupationPlanetGradeStatus>{one, two}));
  const auto* grade = status.GetGradeStatus(1);
  ASSERT_NE(grade, nullptr);
  std::vector<PlanetState> states;
  for (const auto& planet : grade->PlanetStatusList) states.push_back(planet.State());
  EXPECT_EQ(states, (std::vector<PlanetState>{PlanetState::Disable, PlanetState::War, PlanetState::Peace,
                                              PlanetState::WaitWar}));
  // The list posted earlier holds its own copy of this record, so shrinking it changes nothing in
  // status until the next update.
  one.occupation_planet_list.resize(1);
  status.UpdateBy(std::make_shared<P::OccupationPlanetGradeStatusList>(std::vector<P::OccupationPlanetGradeStatus>{one}));
  EXPECT_EQ(status.GradeStatusList.size(), 2u) << "grade 2 stays";
  // The grade is looked up again, since the update may have invalidated the earlier pointer. An
  // update replaces the planets of the grades it names, here four by one.
  EXPECT_EQ(status.GetGradeStatus(1)->PlanetStatusList.size(), 1u);
}

}  // namespace
