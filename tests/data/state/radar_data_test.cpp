// The radar's approaches and their countdowns, the rebuild from a situation
// list, the guild war entries and the departure power-up guide count.
#include "data/state/base/radar_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/record_context.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace Radar = Zov::Scene::Ui::Content::Module::Radar;
using Vantel::Utility::Timer;

// Exercises an approach list that keeps its entries, their countdowns and the end subscriptions in
// three maps under the event id, so the maps have to grow and shrink together. The fixture puts
// the clock at kNow and RunFor moves the loop on, so an end time of kNow + 10 is reached after ten
// seconds. Some cases feed records straight into the fixture's own list; others go through the
// Manager's store and reset it first. Battle entries ask for the guild board through a seam at
// each query, so those tests change the board between two calls.
constexpr int64_t kNow = 1'700'000'000;

class RadarDataTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Records carry their end as an absolute second, so the clock must stand at kNow before one is
    // added; otherwise kNow + 10 would not lie ten seconds ahead.
    Timer::Sync(Timer::SecondsToTick(kNow));
  }
  // Takes the end as an absolute epoch second, not as a duration, so an end of 0 is long past at
  // kNow.
  static std::shared_ptr<P::AddRadarNotify> Add(const std::string& id, const std::string& type, int64_t end,
                                                bool ignore = false) {
    return std::make_shared<P::AddRadarNotify>(std::make_shared<P::RadarNotify>(id, type, end, ignore));
  }
  // The end is fixed 100 seconds ahead, and no test that uses these records runs the loop, so
  // their countdowns cannot end and disturb the totals.
  static P::Situation Situation(const std::string& id, int32_t command, int32_t troops, int32_t guild) {
    P::Situation s;
    s.event_id = id;
    s.event_command = command;
    s.total_troops = troops;
    s.guild_id = guild;
    s.event_end_time = kNow + 100;
    return s;
  }
  T::RadarApproachList radar;
};

TEST_F(RadarDataTest, ARenewedApproachKeepsOneEntryAndRestartsItsCountdown) {
  EXPECT_TRUE(radar.UpdateBy(Add("e1", "attack", kNow + 10)));
  // Copies the map's value before the renewal replaces it, so the outcome does not hang on the map
  // having held the last reference to the first countdown.
  auto firstTimer = radar.dic_timer.at("e1");
  EXPECT_TRUE(radar.UpdateBy(Add("e1", "attack", kNow + 30)));
  EXPECT_EQ(radar.TotalCount(), 1);
  RunFor(15);
  // The first end time has passed: the old end subscription did not remove it.
  EXPECT_EQ(radar.TotalCount(), 1);
  // 15 + 20 = 35 seconds in all, past the renewed end at 30, so the entry goes now and takes its
  // countdown and subscription with it.
  RunFor(20);
  EXPECT_EQ(radar.TotalCount(), 0);
  EXPECT_TRUE(radar.dic_timer.empty());
  EXPECT_TRUE(radar.dic_disposable.empty());
  (void)firstTimer;
}

TEST_F(RadarDataTest, AnEndedCountdownRemovesItsApproachFromAllThreeMaps) {
  radar.UpdateBy(Add("a", "scout", kNow + 5));
  radar.UpdateBy(Add("b", "attack", kNow + 50));
  // An approach already over never stays.
  radar.UpdateBy(Add("c", "attack", 0));
  EXPECT_EQ(radar.TotalCount(), 2);
  // Six seconds pass the end of "a" at 5 but not that of "b" at 50, which leaves one entry in each
  // map.
  RunFor(6);
  EXPECT_EQ(radar.TotalCount(), 1);
  EXPECT_EQ(radar.dic_approach.count("a"), 0u);
  EXPECT_EQ(radar.dic_timer.size(), 1u);
  EXPECT_EQ(radar.dic_disposable.size(), 1u);
}

TEST_F(RadarDataTest, CountsByGroupLeaveIgnoredApproachesOut) {
  struct Case {
    const char* type;
    int attack, support, scout;
  };
  // Type names match by exact text: "Attack" with a capital belongs to no group, just like "none",
  // yet both still count in the total. Monster attacks count as attacks, while transports count as
  // support.
  const Case cases[] = {{"attack", 1, 0, 0},          {"scout", 0, 0, 1},           {"attack_assemble", 1, 0, 0},
                        {"defense_support", 0, 1, 0}, {"transport", 0, 1, 0},       {"defense_assemble", 0, 1, 0},
                        {"monster_attack", 1, 0, 0},  {"monster_attack_assemble", 1, 0, 0},
                        {"none", 0, 0, 0},            {"Attack", 0, 0, 0}};
  for (const Case& c : cases) {
    // A fresh list for each case keeps the counts from adding up over the loop.
    T::RadarApproachList list;
    list.UpdateBy(Add("x", c.type, kNow + 60));
    // This entry differs from the first only in its id and its ignore mark, so a group count of 2
    // would mean that the mark was not looked at. The total is 2 because it counts marked entries
    // too.
    list.UpdateBy(Add("ignored", c.type, kNow + 60, true));
    EXPECT_EQ(list.AttackCount(), c.attack) << c.type;
    EXPECT_EQ(list.SupportCount(), c.support) << c.type;
    EXPECT_EQ(list.ScoutCount(), c.scout) << c.type;
    EXPECT_EQ(list.TotalCount(), 2) << c.type;
  }
  radar.UpdateBy(Add("x", "attack", kNow + 60));
  EXPECT_FALSE(radar.IsIgnore("x"));
  radar.SetIgnore("x");
  EXPECT_TRUE(radar.IsIgnore("x"));
  EXPECT_EQ(radar.AttackCount(), 0);
  // An id the list does not hold reads as ignored, so a true answer here is no proof that the
  // approach exists.
  EXPECT_TRUE(radar.IsIgnore("unknown"));
}

TEST_F(RadarDataTest, RecordsWithoutAnIdChangeNothingButWakeTheListeners) {
  radar.UpdateBy(Add("x", "attack", kNow + 60));
  // The true result means that listeners are to be told, not that an entry changed: this record
  // and the next three leave the total at 1 and still return it.
  EXPECT_TRUE(radar.UpdateBy(std::make_shared<P::AddRadarNotify>()));
  EXPECT_TRUE(radar.UpdateBy(Add("", "attack", kNow + 60)));
  EXPECT_TRUE(radar.UpdateBy(std::make_shared<P::DeleteRadarNotify>()));
  EXPECT_TRUE(radar.UpdateBy(std::make_shared<P::DeleteRadarNotify>(std::make_shared<P::RadarNotify>("nope", "attack", 0, false))));
  EXPECT_EQ(radar.TotalCount(), 1);
  // The end of 0 differs from the stored kNow + 60, so the id decides which approach is deleted,
  // not the whole record.
  EXPECT_TRUE(radar.UpdateBy(std::make_shared<P::DeleteRadarNotify>(std::make_shared<P::RadarNotify>("x", "attack", 0, false))));
  EXPECT_EQ(radar.TotalCount(), 0);
}

TEST_F(RadarDataTest, SituationTypesFollowTheRadarRule) {
  using R = Radar::Type;
  struct Case {
    int command;
    bool assemble, mine;
    R type;
  };
  // One command can give several types. 301 is a plain attack without assembly, attack_assemble
  // when assembled, and defense_assemble when assembled and mine; 611 also turns from attack to
  // defence with the last flag. 391 stays an attack even when assembled, so the flags do not act
  // on each command alike.
  const Case cases[] = {{302, false, false, R::defense_support},    {303, true, true, R::resource_support},
                        {601, false, false, R::defense_assemble_join}, {611, true, true, R::defense_assemble},
                        {611, true, false, R::attack_assemble},     {701, true, false, R::scout},
                        {842, true, false, R::monster_attack_assemble}, {842, false, false, R::monster_attack},
                        {803, true, false, R::defense_assemble},    {906, false, false, R::defense_support},
                        {301, true, true, R::defense_assemble},     {301, true, false, R::attack_assemble},
                        {301, false, false, R::attack},             {391, true, false, R::attack}};
  for (const Case& c : cases) {
    EXPECT_EQ(Radar::SituationTypeOf(c.command, c.assemble, c.mine), c.type) << c.command;
  }
}

TEST_F(RadarDataTest, ARebuildKeepsIgnoreMarksAndHoldsResourceSupportAsNone) {
  radar.UpdateBy(Add("keep", "attack", kNow + 60));
  radar.SetIgnore("keep");
  radar.UpdateBy(Add("gone", "attack", kNow + 60));
  std::vector<P::Situation> situations{Situation("keep", 301, 1, 9), Situation("support", 303, 1, 9),
                                       Situation("rally", 611, 3, 0)};
  // The situation list is the whole truth for a rebuild: "gone" is missing from it and is dropped,
  // although its countdown had 60 seconds left. Only the ignore mark of "keep" is carried over
  // from the old entries.
  radar.UpdateApproachInfo(situations);
  // The mark is also written back into the caller's own vector, so the records passed in are
  // changed by the call.
  EXPECT_TRUE(situations[0].is_ignore);
  EXPECT_EQ(radar.TotalCount(), 3);
  EXPECT_EQ(radar.dic_approach.count("gone"), 0u);
  EXPECT_TRUE(radar.IsIgnore("keep"));
  EXPECT_EQ(radar.dic_approach.at("support")->event_type, P::RadarNotify::Type::none);
  // Guild 0 equals the guild id of a player without a guild: a rally of "my guild".
  EXPECT_EQ(radar.dic_approach.at("rally")->event_type, P::RadarNotify::Type::defense_assemble);
  // Only the rally counts: "keep" is ignored and "support" is held as none, so the sum is 0 + 1 +
  // 0 out of three entries.
  EXPECT_EQ(radar.AttackCount() + radar.SupportCount() + radar.ScoutCount(), 1);

  // A list the caller keeps unchanged rebuilds the same way.
  const std::vector<P::Situation> frozen{Situation("scout", 701, 1, 9)};
  // A const list cannot receive the marks, but the replacement is just as complete: the three
  // earlier entries give way to this single one.
  radar.UpdateApproachInfo(frozen);
  EXPECT_EQ(radar.TotalCount(), 1);
  EXPECT_EQ(radar.ScoutCount(), 1);
}

TEST_F(RadarDataTest, ANewSituationListReplacesTheOldAndRebuildsTheStoresApproaches) {
  // The store outlives a single test, so it is reset before the totals are compared.
  Zov::Data::Manager::Reset();
  auto first = std::make_shared<P::SituationList>(std::vector<P::Situation>{Situation("a", 301, 1, 5)});
  Zov::Data::Manager::UpdateSourceData({first});
  EXPECT_EQ(Zov::Data::Manager::Common::ApproachInfo()->TotalCount(), 1);
  auto second = std::make_shared<P::SituationList>(std::vector<P::Situation>{Situation("b", 701, 1, 5),
                                                                             Situation("c", 301, 1, 5)});
  Zov::Data::Manager::UpdateSourceData({second});
  // Taking the second record emptied the list of the first, even though the test still holds that
  // record. Code that keeps an old SituationList must not count on its contents after the next one
  // arrives.
  EXPECT_TRUE(first->situation_list.empty());
  auto approaches = Zov::Data::Manager::Common::ApproachInfo();
  EXPECT_EQ(approaches->TotalCount(), 2);
  EXPECT_EQ(approaches->ScoutCount(), 1);
}

TEST_F(RadarDataTest, BattleEntriesAnswerFromTheGuildBoard) {
  auto board = std::make_shared<P::GuildBattleInfo>();
  P::AssembleInfo rally;
  // The same id goes into each list below, because an entry finds itself on the board by the id of
  // its rally.
  rally.id = "r1";
  board->attack_list.push_back(rally);
  board->occupy_occupation_planet_list.push_back(rally);
  P::AssembleFleetInfo waiting;
  waiting.assemble_event = std::make_shared<P::AssembleInfo>(rally);
  P::FleetInfo mine;
  mine.account_id = "me";
  waiting.defence_fleet_info = {mine};
  board->enemy_assemble_wait_list.push_back(waiting);
  P::AssembleInfo moving = rally;
  P::FleetInfo other;
  other.account_id = "other";
  moving.defence_fleet_info = {other};
  board->enemy_assemble_moving_list.push_back(moving);
  // The lambda shares the board with the test, so the lists cleared further down are seen by the
  // entry without any update call.
  Zov::Data::StateSeamsOf().GuildBattleInfo = [board] { return board; };
  // The current context is copied, changed in one callback and installed again, which leaves its
  // other callbacks as they were.
  auto context = P::RecordContext::Current();
  context.MyAccountId = [] { return std::string("me"); };
  P::RecordContext::Install(context);

  auto info = std::make_shared<P::AssembleInfo>(rally);
  info->time_started = kNow - 10;
  info->time_complete = kNow + 10;
  T::BattleInfo entry(info, {other}, true, false, false);
  EXPECT_TRUE(entry.IsAttack());
  EXPECT_TRUE(entry.IsDefenceOccupyBuilding());
  EXPECT_FALSE(entry.IsDefence());
  EXPECT_FALSE(entry.IsAttackAssembleWait());
  EXPECT_TRUE(entry.IsDefenceAssembleWait());
  // The waiting list wins over the moving list.
  ASSERT_TRUE(entry.GetDefenceFleetInfo().has_value());
  EXPECT_EQ(entry.GetDefenceFleetInfo()->at(0).account_id, "me");
  EXPECT_TRUE(entry.AlreadyJoinDefenceAssemble());
  // The entry's own fleets hold only "other", while "me" sits in the waiting defence, so the
  // player has joined the defence but not the rally itself.
  EXPECT_FALSE(entry.AlreadyJoinAssemble());

  // With the waiting list empty the answer falls through to the moving list, whose only fleet
  // belongs to "other"; the player's membership goes with it.
  board->enemy_assemble_wait_list.clear();
  EXPECT_EQ(entry.GetDefenceFleetInfo()->at(0).account_id, "other");
  EXPECT_FALSE(entry.AlreadyJoinDefenceAssemble());
  board->enemy_assemble_moving_list.clear();
  // With the rally in neither list the result is an empty optional, so callers must test it before
  // they read a fleet.
  EXPECT_FALSE(entry.GetDefenceFleetInfo().has_value());
}

TEST_F(RadarDataTest, DefenceFleetsOutliveTheBoardTheyCameFrom) {
  auto board = std::make_shared<P::GuildBattleInfo>();
  P::AssembleInfo moving;
  moving.id = "r1";
  P::FleetInfo fleet;
  fleet.account_id = "defender";
  moving.defence_fleet_info = {fleet};
  board->enemy_assemble_moving_list.push_back(moving);
  // The extra level of pointer gives test and seam one common slot, so a new board can be put in
  // place without installing the seam again.
  auto current = std::make_shared<std::shared_ptr<P::GuildBattleInfo>>(board);
  // Gives up the test's own reference, which leaves the slot as the board's sole owner. Replacing
  // the slot then really frees the old board; with this reference kept, fleets that merely pointed
  // into it would pass unnoticed.
  board.reset();
  Zov::Data::StateSeamsOf().GuildBattleInfo = [current] { return *current; };

  auto info = std::make_shared<P::AssembleInfo>(moving);
  T::BattleInfo entry(info, {}, false, false, false);
  const auto held = entry.GetDefenceFleetInfo();
  // The next battle record replaces the board; what was read stays whole.
  *current = std::make_shared<P::GuildBattleInfo>();
  ASSERT_TRUE(held.has_value());
  EXPECT_EQ(held->at(0).account_id, "defender");
  EXPECT_FALSE(entry.GetDefenceFleetInfo().has_value());
}

// A reset replaces the list without stopping the old list's countdowns;
// their ends reach no list, since its subscriptions went with it.
TEST_F(RadarDataTest, AStoreResetReplacesTheListAndLeavesItsCountdownsRunning) {
  Zov::Data::Manager::Reset();
  Zov::Data::Manager::UpdateSourceData({Add("e1", "attack", kNow + 30)});
  // This handle lets the test ask the old countdown for its state after the reset has taken its
  // list out of the store.
  auto timer = Zov::Data::Manager::Common::ApproachInfo()->dic_timer.at("e1");
  ASSERT_TRUE(timer->IsWorking());
  Zov::Data::Manager::Reset();
  EXPECT_TRUE(timer->IsWorking());
  EXPECT_EQ(Zov::Data::Manager::Common::ApproachInfo()->TotalCount(), 0);
  // 31 seconds carry the old countdown past its end at 30, and the new list must still be empty
  // after that.
  RunFor(31);
  EXPECT_EQ(Zov::Data::Manager::Common::ApproachInfo()->TotalCount(), 0);
}

TEST_F(RadarDataTest, TheEndCallbackRunsOneSecondAfterTheCountdownAndCanBeCancelled) {
  auto info = std::make_shared<P::AssembleInfo>();
  info->id = "r";
  info->time_started = kNow;
  info->time_complete = kNow + 5;
  T::BattleInfo entry(info, {}, false, false, false);
  int ended = 0;
  int cancelled = 0;
  auto kept = entry.AddOnEndObservable([&] { ++ended; });
  auto dropped = entry.AddOnEndObservable([&] { ++cancelled; });
  // Disposing one handle must leave the other callback of the same entry in place, which the
  // separate counters show.
  dropped.Dispose();
  // 5.5 seconds lie past the countdown's end at 5 but before the callback's moment at 6. One more
  // second makes 6.5, and the callback has then run once; the last five seconds show that it does
  // not repeat.
  RunFor(5.5);
  EXPECT_EQ(ended, 0);
  RunFor(1.0);
  EXPECT_EQ(ended, 1);
  RunFor(5.0);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(RadarDataTest, TheGuideOpensWhileTheCountIsWithinTheSetting) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"DEPART_POWERUP_POPUP_COUNT","VALUE":"3","TYPE":"int"}])", false));
  T::TargetDepartPowerUpGuideOpenCount count;
  for (int open = 0; open <= 4; ++open) {
    auto source = std::make_shared<Zov::Data::Source::SourceDepartPowerUpGuideOpenCount>();
    source->OpenCount = open;
    EXPECT_TRUE(count.UpdateBy(source));
    // The limit is inclusive: with a setting of 3 the counts 0 to 3 open the guide and 4 is the
    // first that does not.
    EXPECT_EQ(count.IsAbleOpenDepartPowerUpGuide(), open <= 3) << open;
  }
  auto extra = std::make_shared<P::AccountExtraInfo>();
  // The account's record replaces the count instead of adding to it: the loop left it at 4, and 2
  // brings it back within the limit.
  extra->depart_powerup_popup_count = 2;
  count.UpdateBy(extra);
  EXPECT_EQ(count.OpenCount(), 2);
  EXPECT_TRUE(count.IsAbleOpenDepartPowerUpGuide());
}

}  // namespace
