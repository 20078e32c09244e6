// The council state per sector: records and queries by sector (-1 is the
// player's own), office lookups, the hacking coin deltas, the council timers
// the records set and stop, and the two bonus sources a shutdown tells apart.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/council_timer.h"
#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/state/ability_container.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::CouncilTimer;
using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace Table = Zov::Table;
namespace Ability = Zov::Data::Ability;
using CouncilTimerKind = CouncilTimer::CouncilTimerKey;

// Unix-style seconds, turned into ticks for the clock. The value has to leave room below the
// 32-bit top of 2,147,483,647, because Running narrows its times to int32_t; the latest one used,
// kNow + 600, still fits.
constexpr int64_t kNow = 2'000'000'000;
// The sector of the account that SetUp posts, and so the one that -1 resolves to in every query
// below.
constexpr int64_t kOwn = 12;

// Each test starts with the clock at kNow, a reset store and the account "me" in sector 12. Tables
// are left empty: a test loads just the rows it needs, so a look-up that misses a row is part of
// what it checks.
class CouncilStateTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    // The account is posted after the reset, so that it belongs to the state the test starts from.
    // Without it -1 would have no sector 12 to stand for.
    Manager::Reset();
    auto account = std::make_shared<P::Account>();
    account->account_id = "me";
    account->server_id = static_cast<int32_t>(kOwn);
    Manager::UpdateSourceData({account});
  }
  // The tables are static and outlive the fixture, so rows loaded by one test would otherwise
  // reach the next. A test that loads a table not listed here has to clear it itself, as the likes
  // test does with event_config.
  void TearDown() override {
    Table::Manager::ability_base.dicData.Clear();
    Table::Manager::council_job.dicData.Clear();
    Table::Manager::council_hall.dicData.Clear();
    Table::Manager::skill_ability_council.dicData.Clear();
    LoopFixture::TearDown();
  }
  static std::shared_ptr<P::AccountSummary> Holder(const std::string& id) {
    auto holder = std::make_shared<P::AccountSummary>();
    holder->account_id = id;
    return holder;
  }
  static std::shared_ptr<P::CouncilInfo> Council(int64_t server) {
    auto info = std::make_shared<P::CouncilInfo>();
    info->server_id = server;
    return info;
  }
  // Times are absolute seconds. The record is always for the own sector, so posting a second one
  // replaces the first one's window.
  static std::shared_ptr<P::CouncilHackingInfo> Shutdown(int64_t start, int64_t end) {
    auto hacking = std::make_shared<P::CouncilHackingInfo>();
    hacking->server_id = kOwn;
    hacking->shutdown_start_time = start;
    hacking->shutdown_end_time = end;
    return hacking;
  }
  // The use count is fixed at 2 so that a test can tell a listed ability from a missing one, which
  // reads 0.
  static P::CouncilAbilityData Running(int64_t start, int64_t end) {
    P::CouncilAbilityData data;
    data.start_time = static_cast<int32_t>(start);
    data.end_time = static_cast<int32_t>(end);
    data.use_count = 2;
    return data;
  }
  // Key, type and target must match the ability_base row that the shutdown test loads. Taking the
  // interface lets the same question go to the office bonus and to the running abilities.
  static float Asked(Zov::Data::IAbilityContainer& container) {
    return container.GetAbilityValue(Ability::Key::construction_time, Ability::Type::all, Ability::Target::none);
  }
};

TEST_F(CouncilStateTest, RecordsAreHeldPerSectorAndMinusOneIsTheOwn) {
  auto own = Council(kOwn);
  own->server_name = "Vega";
  auto other = Council(3);
  auto status = std::make_shared<P::CouncilStatus>("war", 0, kOwn);
  const auto council = Manager::Council::CouncilInfo();
  // The false result means only that no change is reported. The status is stored all the same, as
  // GetStatus(-1) returns this very pointer further down.
  EXPECT_FALSE(council->UpdateBy(status)) << "the status rides on its council record's change";
  Manager::UpdateSourceData({own, other});
  EXPECT_EQ(council->Get(-1), own);
  EXPECT_EQ(council->Get(3), other);
  EXPECT_EQ(council->GetStatus(-1), status);
  EXPECT_EQ(council->GetSectorName(), "Vega#12");

  // The two lists differ in length, so an answer from the wrong sector would show. A sector that
  // never got a record answers null, not an empty list.
  Manager::UpdateSourceData({std::make_shared<P::CouncilConsulList>(std::vector<P::CouncilConsul>(2), kOwn),
                             std::make_shared<P::CouncilConsulList>(std::vector<P::CouncilConsul>(1), 3)});
  EXPECT_EQ(Manager::Council::CouncilConsulHistory()->Get(-1)->size(), 2u);
  EXPECT_EQ(Manager::Council::CouncilConsulHistory()->Get(4), nullptr);

  Manager::UpdateSourceData({Shutdown(kNow - 10, kNow + 10)});
  EXPECT_EQ(Manager::Council::CouncilHackingInfo()->Get(-1)->shutdown_end_time, kNow + 10);
  EXPECT_EQ(Manager::Council::CouncilHackingInfo()->Get(3), nullptr);
}

TEST_F(CouncilStateTest, OfficeLookupsReadTheSectorsHoldersAndLogAMissingCouncil) {
  Table::Manager::council_job.LoadTable(R"([{"KEY":2},{"KEY":17}])", false);
  auto own = Council(kOwn);
  own->elder = Holder("me");
  own->spy = Holder("me");
  own->judge = Holder("other");
  own->elder_appointable_time = 111;
  own->spy_appointable_time = 222;
  own->package_102_count = 4;
  Manager::UpdateSourceData({own});
  const auto council = Manager::Council::CouncilInfo();
  // "me" is both elder (2) and spy (17), and both rows are loaded, so the larger key decides.
  EXPECT_EQ(council->GetJobTableItem("me", -1)->KEY, 17) << "the highest-numbered office held";
  EXPECT_EQ(council->GetJobTableItem("nobody", -1), nullptr);
  EXPECT_TRUE(council->HasJob(2, -1));
  EXPECT_FALSE(council->HasJob(3, -1)) << "another player's office";
  EXPECT_TRUE(council->HasPosition("other", kOwn));
  EXPECT_EQ(council->GetCouncilAppointment(18, -1), nullptr);
  EXPECT_EQ(council->GetAppointableTime(1, -1), 0) << "the consul has no appointment time";
  EXPECT_EQ(council->GetAppointableTime(2, -1), 111);
  EXPECT_EQ(council->GetAppointableTime(17, -1), 222);
  EXPECT_EQ(council->GetPackageRemainCount(102, -1), 4);
  EXPECT_EQ(council->GetPackageRemainCount(104, -1), 0);

  // The capture starts only here, and the whole list of texts is compared: two look-ups in sector
  // 3, which has no council, must leave exactly one line, the one from HasPosition.
  ZovTest::LogCapture log;
  EXPECT_FALSE(council->HasPosition("me", 3));
  EXPECT_EQ(council->GetJobTableItem("me", 3), nullptr);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"invalid CouncilInfo"}) << "the job row look-up logs nothing";
}

TEST_F(CouncilStateTest, AHackingAttemptMovesCoinsOnSuccessAndLosesTheStakeOtherwise) {
  struct Case {
    int32_t result;
    int64_t used, gained;
    int64_t council, noble;
  };
  // Counts at the bottom of the 64-bit range have no negation: the change is held at the top.
  constexpr int64_t kBottom = std::numeric_limits<int64_t>::min(), kTop = std::numeric_limits<int64_t>::max();
  // Only result 1 moves the gained coins, from the council to the noble side, and it ignores the
  // used ones: 500 used and 300 gained give -300 and +300. Results 0 and 2 leave the council alone
  // and cost the noble side what was used, so 70 used gives -70 even with 300 gained.
  const Case cases[] = {{0, 500, 0, 0, -500},           {1, 500, 300, -300, 300}, {2, 70, 300, 0, -70},
                        {1, 0, kBottom, kTop, kBottom}, {0, kBottom, 0, 0, kTop}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    T::OnNotifyCouncilHackingGatherResourceInfo info;
    EXPECT_TRUE(info.UpdateBy(std::make_shared<P::OnNotifyCouncilHackingGatherResource>(c.result, c.used, c.gained)));
    EXPECT_EQ(info.gather_council_coin, c.council);
    EXPECT_EQ(info.gather_noble_coin, c.noble);
  }
}

TEST_F(CouncilStateTest, AShutdownZeroesTheOfficeBonusWhileRunningAbilitiesStillCount) {
  Table::Manager::ability_base.LoadTable(R"([{"KEY":100,"ABILITY":"construction_time","TYPE":"all","TARGET":"none"}])",
                                         false);
  Table::Manager::skill_ability_council.LoadTable(R"([{"KEY":1,"ABILITY_KEY":100,"VALUE":2},
                                                      {"KEY":2,"ABILITY_KEY":100,"VALUE":30}])",
                                                  false);
  // The office bonus is reached in steps: job row 2 names skill row 1, which names ability 100
  // with value 2. The other two keys, 0 and 9, have no skill row and must add nothing.
  Table::Manager::council_job.LoadTable(R"([{"KEY":2,"ABILITY_KEY1":1,"ABILITY_KEY2":0,"ABILITY_KEY3":9}])", false);
  // Rows 201 to 203 share the skill worth 30, so each ability wrongly counted as running would
  // raise the sum by another 30.
  Table::Manager::council_hall.LoadTable(R"([{"KEY":201,"ABILITY_KEY":2},{"KEY":202,"ABILITY_KEY":2},
                                             {"KEY":203,"ABILITY_KEY":2},{"KEY":204,"ABILITY_KEY":0}])",
                                         false);
  auto own = Council(kOwn);
  own->elder = Holder("me");
  const std::map<std::string, P::CouncilAbilityData> abilities{
      {"201", Running(kNow, kNow + 60)},       // starts now: counts
      {"202", Running(kNow - 60, kNow)},       // ends now: no longer
      {"203", Running(kNow + 1, kNow + 60)},   // not yet
      {"204", Running(kNow - 1, kNow + 60)}};  // a hall row without a skill
  Manager::UpdateSourceData({own, std::make_shared<P::CouncilAbilityInfo>(abilities, static_cast<int32_t>(kOwn))});
  const auto office = Manager::Council::CouncilInfo();
  const auto running = Manager::Council::CouncilAbilityInfo();
  EXPECT_FLOAT_EQ(Asked(*office), 2.0f);
  // A window includes its start and excludes its end, so of the four abilities only 201 adds its
  // 30.
  EXPECT_FLOAT_EQ(Asked(*running), 30.0f);

  // The office bonus has already been read as 2 at this point, so the next answer must follow the
  // new record rather than repeat the earlier one.
  Manager::UpdateSourceData({Shutdown(kNow - 10, kNow + 10)});
  EXPECT_TRUE(CouncilTimer::IsActiveCouncilTimer(CouncilTimerKind::SystemShutdown, kOwn));
  EXPECT_FLOAT_EQ(Asked(*office), 0.0f);
  EXPECT_FLOAT_EQ(Asked(*running), 30.0f);

  Manager::UpdateSourceData({Shutdown(kNow - 20, kNow - 10)});
  EXPECT_FLOAT_EQ(Asked(*office), 2.0f) << "a shutdown that has ended";
}

TEST_F(CouncilStateTest, AbilityRecordsSetTheSectorsTimersAndAResetStopsThem) {
  const auto abilities = Manager::Council::CouncilAbilityInfo();
  // Sector 3 is not the player's own: timers are kept by kind and sector, and another sector's
  // record sets them too. The entry 999 ended long before kNow.
  Manager::UpdateSourceData({std::make_shared<P::CouncilAbilityInfo>(
      std::map<std::string, P::CouncilAbilityData>{{"201", Running(kNow - 5, kNow + 60)}, {"999", Running(0, 1)}}, 3)});
  ASSERT_NE(CouncilTimer::Get(CouncilTimerKind::ResourceSupply, 3), nullptr);
  EXPECT_EQ(abilities->GetCouncilAbilityUseCount("201", 3), 2);
  EXPECT_EQ(abilities->GetCouncilAbilityUseCount("201", -1), 0);

  // A use of an ability the own sector does not list changes nothing.
  auto use = std::make_shared<P::CouncilAbilityInfoUse>(
      std::map<std::string, P::CouncilAbilityData>{{"201", Running(kNow, kNow + 600)}});
  EXPECT_FALSE(abilities->UpdateBy(use)) << "no list of the own sector yet";
  // The ability is listed with an empty window, so it is not running yet. Being listed is enough
  // for the use record to be accepted and to bring in the new end time.
  Manager::UpdateSourceData({std::make_shared<P::CouncilAbilityInfo>(
      std::map<std::string, P::CouncilAbilityData>{{"201", Running(0, 0)}}, static_cast<int32_t>(kOwn))});
  EXPECT_TRUE(abilities->UpdateBy(use));
  EXPECT_EQ(abilities->GetCouncilAbilityData("201", -1)->end_time, kNow + 600);
  EXPECT_TRUE(CouncilTimer::IsActiveCouncilTimer(CouncilTimerKind::ResourceSupply, kOwn));
  // A use updates listed entries and never adds one: 202 is not in the own sector's list, so
  // nothing changes and the result is false.
  EXPECT_FALSE(abilities->UpdateBy(std::make_shared<P::CouncilAbilityInfoUse>(
      std::map<std::string, P::CouncilAbilityData>{{"202", Running(kNow, kNow + 600)}})));

  Manager::UpdateSourceData({Shutdown(kNow, kNow + 60)});
  // Checked before the reset, so that the null answer afterwards shows the timer was removed and
  // not that it never existed.
  ASSERT_NE(CouncilTimer::Get(CouncilTimerKind::SystemShutdown, kOwn), nullptr);
  Manager::Reset();
  EXPECT_EQ(CouncilTimer::Get(CouncilTimerKind::ResourceSupply, 3), nullptr);
  EXPECT_EQ(CouncilTimer::Get(CouncilTimerKind::ResourceSupply, kOwn), nullptr);
  EXPECT_EQ(CouncilTimer::Get(CouncilTimerKind::SystemShutdown, kOwn), nullptr);
  EXPECT_EQ(CouncilTimer::Get(CouncilTimerKind::PanopticonSystem, kOwn), nullptr);
}

}  // namespace

namespace {

namespace Ranking = Zov::Data::Target::Ranking;

TEST_F(CouncilStateTest, ALeaderboardHoldsOneSectorsListAtATime) {
  const auto entry = [](int32_t rank) {
    P::RankingGuildForce guild;
    guild.rank = rank;
    return guild;
  };
  Ranking::RankingGuildForce board;
  EXPECT_TRUE(board.UpdateBy(std::make_shared<P::RankingInfo<P::RankingGuildForce>>(
      7, std::vector<P::RankingGuildForce>{entry(1), entry(2)}, std::make_shared<P::RankingGuildForce>(entry(5)))));
  // The second record replaces everything from the first: the sector, the two entries and the
  // player's own entry. A null own entry therefore clears the earlier rank 5 instead of keeping
  // it.
  EXPECT_TRUE(board.UpdateBy(std::make_shared<P::RankingInfo<P::RankingGuildForce>>(
      9, std::vector<P::RankingGuildForce>{entry(3)}, nullptr)));
  EXPECT_EQ(board.ServerId(), 9);
  ASSERT_EQ(board.RankingListCount(), 1);
  EXPECT_EQ(board.RankingBaseList()[0]->rank, 3);
  EXPECT_EQ(board.MyRankingBase(), nullptr) << "a list without the player's entry";
  EXPECT_TRUE(board.IsGuildRanking());
  // Whether a board ranks guilds depends on its type alone, so boards with nothing loaded can
  // answer.
  EXPECT_TRUE(Ranking::RankingeRebelStrikesBackGuild().IsGuildRanking());
  EXPECT_FALSE(Ranking::RankingeRebelStrikesBack().IsGuildRanking());

  // A dark-zone player entry alone keeps the list.
  Ranking::RankingDarkZone dark;
  dark.UpdateBy(std::make_shared<P::RankingDarkZoneInfo>(std::vector<P::RankingDarkZone>(2), nullptr));
  auto mine = std::make_shared<P::RankingDarkZone>();
  mine->point = 40;
  dark.UpdateBy(std::make_shared<P::RankingDarkZoneMyInfo>(mine));
  EXPECT_EQ(dark.RankingBaseList().size(), 2u);
  EXPECT_EQ(dark.MyRankingBase()->point, 40);
}

TEST_F(CouncilStateTest, TheLikesLeftNeverGoBelowZero) {
  Table::Manager::event_config.LoadTable(R"([{"KEY":"DARKZONE_EVENT_LIKE_COUNT","VALUE":"5"}])", false);
  Ranking::RankingDarkZoneHallOfHonor hall;
  // A count the server sends at the bottom of its range gives the most likes, never a wrapped one.
  constexpr int32_t kBottom = std::numeric_limits<int32_t>::min(), kTop = std::numeric_limits<int32_t>::max();
  // Likes left are the configured 5 minus those given, held between 0 and the 32-bit top: 7 given
  // would be -2 and reads 0, while the lowest count would give 2,147,483,653 and reads
  // 2,147,483,647.
  for (const auto& [given, left] :
       std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {3, 2}, {5, 0}, {7, 0}, {kBottom, kTop}}) {
    // One target takes all five records, each with a single entry. The list still has size 1
    // afterwards, so a record replaces the list and does not append to it.
    hall.UpdateBy(std::make_shared<P::RankingDarkZoneHallOfHonorInfo>(std::vector<P::RankingDarkZoneHallOfHonor>(1), given));
    EXPECT_EQ(hall.RemainLikeCount(), left) << given;
  }
  const Ranking::BaseRankingDarkZoneHallOfHonor& base = hall;
  ASSERT_EQ(base.RankingBaseList().size(), 1u) << "a reader holding the base reaches the list";
  // The base list holds pointers to the elements of RankingList itself, not to copies.
  EXPECT_EQ(base.RankingBaseList()[0], &hall.RankingList[0]);
  // TearDown does not clear event_config, so the row is removed here.
  Table::Manager::event_config.dicData.Clear();
}

}  // namespace
