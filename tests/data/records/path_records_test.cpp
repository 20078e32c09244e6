/*
 * Covers the records of fleets on the map: the groups a command belongs to, the places and times
 * taken from way points, when an incoming record counts as different from the stored one, and how
 * names and targets are worked out. Paths, battles and rallies are built directly or read from
 * JSON, then asked through the methods they share. Some answers depend on state outside the
 * record, namely the field config, the account and guild providers and the loaded texts, so tests
 * set these up before asking. Several tests pin the fallback for records with too little data,
 * such as no way points or a single coordinate.
 */
#include "data/records/path_records.h"

#include <gtest/gtest.h>

#include "core/field/field_position.h"
#include "platform/engine/frame_loop.h"
#include "record_test_support.h"
#include "support/log_capture.h"

namespace {

using namespace Zov::Data::Source::Packet;
using FleetCarrierEntityCommand = FleetCarrierEntity::Command;
using X = path_MapEntityCommandExtension;

TEST(PathCommandTest, CommandGroups) {
  // Rows are filled by position, so the flags must stay in this order. A new group needs a member
  // here, a value in each row and a check in the loop; a row left short compiles and reads false
  // for the rest.
  struct Case {
    int32_t code;
    bool attack, hunting, battle, moving, ret, scout, support, harvest, trade, none_target, join, rebels;
  };
  // Groups overlap: 842 is an attack, a move and a rebels command at once, while 999 belongs to
  // none. Return commands do not count as moving, as 392 and 1002 show, and 611 is a join that
  // does not move while 601 is one that does.
  const Case cases[] = {
      {101, true, true, false, true, false, false, false, false, false, false, false, false},
      {170, false, false, true, false, false, false, false, false, false, false, false, false},
      {303, false, false, false, true, false, false, true, false, false, false, false, false},
      {392, false, false, false, false, true, false, true, false, false, false, false, false},
      {401, false, false, false, true, false, false, false, false, false, true, false, false},
      {601, false, false, false, true, false, false, false, false, false, false, true, false},
      {611, false, false, false, false, false, false, false, false, false, false, true, false},
      {805, false, false, false, true, false, false, false, false, false, false, false, false},
      {807, false, false, false, true, false, false, false, false, true, false, false, false},
      {842, true, false, false, true, false, false, false, false, false, false, false, true},
      {872, false, false, true, false, false, false, false, false, false, false, false, true},
      {863, false, false, false, false, false, false, false, true, false, false, false, false},
      {908, false, false, false, true, false, false, false, false, false, false, false, false},
      {914, false, false, false, false, false, false, false, true, false, false, false, false},
      {999, false, false, false, false, false, false, false, false, false, false, false, false},
      {1001, false, false, false, true, false, true, false, false, false, false, false, false},
      {1002, false, false, false, false, true, true, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    const auto k = static_cast<FleetCarrierEntityCommand>(c.code);
    EXPECT_EQ(X::IsAttackCommand(k), c.attack) << c.code;
    EXPECT_EQ(X::IsHuntingCommand(k), c.hunting) << c.code;
    EXPECT_EQ(X::IsBattleCommand(k), c.battle) << c.code;
    EXPECT_EQ(X::IsMovingCommand(k), c.moving) << c.code;
    EXPECT_EQ(X::IsReturnCommand(k), c.ret) << c.code;
    EXPECT_EQ(X::IsScoutCommand(k), c.scout) << c.code;
    EXPECT_EQ(X::IsResourceSupportCommand(k), c.support) << c.code;
    EXPECT_EQ(X::IsHarvestCommand(k), c.harvest) << c.code;
    EXPECT_EQ(X::IsTradeCommand(k), c.trade) << c.code;
    EXPECT_EQ(X::IsMoveToNoneTargetCommand(k), c.none_target) << c.code;
    EXPECT_EQ(X::IsAssembleJoinCommand(k), c.join) << c.code;
    EXPECT_EQ(X::IsRebelsAttackCommand(k), c.rebels) << c.code;
  }
}

class PathRecordsTest : public ::testing::Test {
 protected:
  // Runs after each test of this fixture, because the field config is set through a static
  // function and would otherwise outlive the test that set it.
  void TearDown() override { Engine::StaticReset::ResetAll(); }
  // The position is in cells and may have a fraction; the pass time is in seconds since the Unix
  // epoch.
  static PathLocation Point(float x, float y, int64_t pass) {
    PathLocation p;
    p.location = {x, y};
    p.pass_time = pass;
    return p;
  }
};

TEST_F(PathRecordsTest, WayPointsGiveCellsWorldPositionsAndTimes) {
  auto config = std::make_shared<Zov::FieldConfig>();
  // Only sector 8 gets a coordinate other than zero, so a path that ignored its server_id would
  // land in a different place.
  config->SectorCoordinateLookup = [](int32_t id) { return id == 8 ? Engine::Vector2Int{1, 2} : Engine::Vector2Int{}; };
  Zov::FieldPosition::SetFieldConfig(config);

  path_MapEntity path;
  path.server_id = 8;
  path.way_points = {Point(10.5f, 3.25f, 100), Point(20.0f, 30.0f, 160)};
  // The first way point (10.5, 3.25) belongs to cell (10, 3): the fraction is dropped to find the
  // cell.
  const Zov::FieldPosition cell(8, 10, 3);
  EXPECT_FLOAT_EQ(path.FirstLocation().x, static_cast<float>(cell.LocationInGalaxy.x));
  EXPECT_FLOAT_EQ(path.FirstLocation().y, static_cast<float>(cell.LocationInGalaxy.y));
  const float grid = static_cast<float>(Zov::FieldPosition::GridSize());
  // The world position keeps the fraction that the cell drops, so the start lies 10.5 grid steps
  // from the sector's corner, not 10. The way point's y becomes the world's z.
  EXPECT_FLOAT_EQ(path.StartPostion().x, cell.SectorWorldPosition.x + 10.5f * grid);
  EXPECT_FLOAT_EQ(path.StartPostion().z, cell.SectorWorldPosition.z + 3.25f * grid);
  EXPECT_EQ(path.StartTime(), Zov::Data::Source::Packet::RecordContext::ToDate(100));
  EXPECT_EQ(path.EndTime(), Zov::Data::Source::Packet::RecordContext::ToDate(160));
  EXPECT_EQ(path.FieldPositionWayPoints().size(), 2u);
  // IsContains answers false even for the cell the path starts in; whether a path touches an area
  // is asked through IsContained.
  EXPECT_FALSE(path.IsContains(cell.LocationInGalaxy));
}

TEST_F(PathRecordsTest, NoWayPoints) {
  path_MapEntity path;
  // With no way points the start is the latest possible date and the end the earliest, so no
  // moment falls between them.
  EXPECT_EQ(path.StartTime(), Engine::DateTime::MaxValue());
  EXPECT_EQ(path.EndTime(), Engine::DateTime::MinValue());
  EXPECT_FLOAT_EQ(path.FirstLocation().x, 0.0f);
  EXPECT_FLOAT_EQ(path.LastLocation().y, 0.0f);
  EXPECT_FLOAT_EQ(path.EndPosition().x, 0.0f);
  path_MapEntity other;
  // Both lists are empty, so the comparison must not reach for a last way point.
  EXPECT_FALSE(path.IsNeedChangeWith(&other));
}

TEST_F(PathRecordsTest, AnEarlierArrivalMarksTheIncomingPathBoosted) {
  path_MapEntity stored;
  stored.id = "p";
  stored.type = "path";
  stored.way_points = {Point(0, 0, 10), Point(5, 5, 200)};
  path_MapEntity same = stored;
  EXPECT_FALSE(stored.IsNeedChangeWith(&same));
  path_MapEntity sooner = stored;
  // Only the arrival changes, from 200 to 150; the id, type and places stay those of the copied
  // path.
  sooner.way_points.back().pass_time = 150;
  ASSERT_TRUE(stored.IsNeedChangeWith(&sooner));
  // Way points take no part in equality, so the earlier arrival alone leaves the two equal.
  // IsNeedChangeWith is what notices it, and the difference reaches Equals once OnChange has run
  // on the incoming path.
  EXPECT_TRUE(stored.Equals(&sooner));
  sooner.OnChange();
  EXPECT_TRUE(sooner.IsBoosted);
  EXPECT_FALSE(stored.Equals(&sooner));  // the boost takes part in equality
}

// A moving fleet's record is redrawn when its command, its rally state or its
// owner's guild changes, never for its route or its fighters alone (a new route
// comes as a new record, the fighters' bars follow their own values).
TEST_F(PathRecordsTest, PathAndBattleEqualityComparesCommandRallyAndGuild) {
  // Gives each record an owner object of its own. Two records prepared this way are equal, so
  // owners are compared by content and not by pointer.
  auto owned = [](FleetCarrierEntity& e) {
    e.id = "m1";
    e.type = "path";
    e.event_command = 301;
    e.owner = std::make_shared<Person>();
    e.owner->guild_id = 4;
    e.fleet_summaries.resize(1);
  };
  struct Case {
    const char* what;
    void (*change)(FleetCarrierEntity&);
    bool equal_after;
  };
  // Going from one fleet summary to two turns the record into a rally, which counts as a change,
  // while a new ship count inside a summary does not. The owner's nickname counts along with the
  // guild.
  const Case cases[] = {
      {"command", [](FleetCarrierEntity& e) { e.event_command = 391; }, false},
      {"rally", [](FleetCarrierEntity& e) { e.fleet_summaries.resize(2); }, false},
      {"owner's guild", [](FleetCarrierEntity& e) { e.owner->guild_id = 5; }, false},
      {"owner's name", [](FleetCarrierEntity& e) { e.owner->nickname = "Other"; }, false},
      {"target guild", [](FleetCarrierEntity& e) { e.target_guild_id = 9; }, true},
      {"fleet summary content", [](FleetCarrierEntity& e) { e.fleet_summaries[0].ship_current = 3; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh records for each row keep one row's change from reaching the next.
    path_MapEntity stored, incoming;
    owned(stored);
    owned(incoming);
    EXPECT_TRUE(stored.Equals(&incoming));
    c.change(incoming);
    EXPECT_EQ(stored.Equals(&incoming), c.equal_after);

    battle_in_MapEntity battle, next;
    owned(battle);
    owned(next);
    c.change(next);
    EXPECT_EQ(battle.Equals(&next), c.equal_after);
  }

  path_MapEntity stored, rerouted;
  owned(stored);
  owned(rerouted);
  rerouted.way_points = {Point(1, 1, 10)};
  rerouted.target_location = {8, 8};
  EXPECT_TRUE(stored.Equals(&rerouted));

  battle_in_MapEntity battle, hit;
  owned(battle);
  owned(hit);
  hit.extra_data.attacker.hp = 1;
  // Equality of the battle record passes over the fighters' values. They have a comparison of
  // their own in ExtraData::Equals.
  EXPECT_TRUE(battle.Equals(&hit));
  // A path and a battle are never equal, whatever they share.
  EXPECT_FALSE(stored.Equals(&battle));
  EXPECT_FALSE(battle.Equals(&stored));
}

TEST_F(PathRecordsTest, CarrierOwnerRallyAndNames) {
  RecordContext::Providers answers;
  answers.MyAccountId = [] { return std::string("me"); };
  answers.MyGuildId = [] { return 5; };
  // The providers answer through this object, so it has to stay alive for as long as the path is
  // asked about its owner.
  ZovTest::ScopedRecordContext context(answers);
  auto path = ZovTest::Read<path_MapEntity>(R"({"id": "p", "type": "path", "event_command": 101,
      "owner": {"account_id": "me", "nickname": "Cap", "guild_id": 5, "guild_short_name": "AB"},
      "fleet_summaries": [{"fleet_id": "a"}, {"fleet_id": "b"}], "target_object_type": "monster",
      "target_location": [9, 8], "extra_data": {"target_nickname": "Bob", "guild_short_name": "XY",
      "resource_type": "wrecked_ship"}})");
  // Two fleet summaries make it a rally.
  EXPECT_TRUE(path->IsAssemble());
  EXPECT_EQ(path->Name(), "Cap");
  // The owner's account_id "me" and guild 5 match what the providers answer.
  EXPECT_TRUE(path->IsMine());
  EXPECT_TRUE(path->IsAlliance());
  EXPECT_EQ(path->GuildShortName(), "AB");
  EXPECT_EQ(path->TargetType(), MapEntity::Type::monster);
  EXPECT_EQ(path->TargetLocation(), (Engine::Vector2Int{9, 8}));
  // The guild's short name goes in front in brackets. Once it is empty the brackets go too,
  // leaving "Bob" and not "[]Bob".
  EXPECT_EQ(path->TargetName(), "[XY]Bob");
  EXPECT_EQ(path->TargetResourceType(), Zov::Data::EResourceType::wrecked_ship);
  path->extra_data.guild_short_name.clear();
  EXPECT_EQ(path->TargetName(), "Bob");
}

TEST_F(PathRecordsTest, BattleAttackerPlaceAndFighters) {
  battle_in_MapEntity battle;
  battle.server_id = 0;
  battle.attacker_location = {7};
  // A single coordinate is not enough for a place, so the answer is the sector's origin and the 7
  // is not used. With two, (7.5, 2.0) gives cell (7, 2).
  EXPECT_EQ(battle.AttackerLocation().LocationInSector, (Engine::Vector2Int{0, 0}));
  battle.attacker_location = {7.5f, 2.0f};
  EXPECT_EQ(battle.AttackerLocation().LocationInSector, (Engine::Vector2Int{7, 2}));
  battle.location = {3, 4};
  EXPECT_EQ(battle.TargetFieldPosition().LocationInSector, (Engine::Vector2Int{3, 4}));

  battle_in_MapEntity::ExtraData a, b;
  a.attacker.hp = 5;
  b.attacker.hp = 5;
  b.attacker.buff_atk = true;  // not compared
  EXPECT_TRUE(a.Equals(b));
  b.defender.damage = 1;
  EXPECT_FALSE(a.Equals(b));
}

TEST_F(PathRecordsTest, ShortTargetLocationAnswersTheSectorOriginWithAnErrorLine) {
  ZovTest::LogCapture log;
  assemble_path_MapEntity rally;
  rally.target_location = {4};
  EXPECT_EQ(rally.TargetFieldPosition().LocationInSector, (Engine::Vector2Int{0, 0}));
  // Counted before any other call on the rally, so the one error belongs to TargetFieldPosition.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  // The origin is only a fallback answer: the rally does not claim to cover that cell.
  EXPECT_FALSE(rally.IsContains(Engine::Vector2Int{0, 0}));
  EXPECT_EQ(rally.target_entity_size, 1);
}

TEST_F(PathRecordsTest, RebelsAreNamedByTheTextIdInTheirNickname) {
  ZovTest::ScopedTexts texts(R"([{"KEY": 4100, "KOR": "반란군", "ENG": "Rebel Fleet"}])");
  path_MapEntity path;
  path.owner = std::make_shared<Person>();
  path.owner->nickname = "4100";
  path.event_command = 842;
  // For a rebels command such as 842 the nickname "4100" is looked up as a text key. Command 301
  // shows the same nickname unchanged, and a rebels nickname that is not a number is also shown as
  // it stands.
  EXPECT_EQ(path.Name(), "Rebel Fleet");
  path.event_command = 301;
  EXPECT_EQ(path.Name(), "4100");
  path.event_command = 872;
  path.owner->nickname = "Rebel Leader";
  EXPECT_EQ(path.Name(), "Rebel Leader");
}

TEST_F(PathRecordsTest, APathIsInEveryCellItsLineCrosses) {
  path_MapEntity path;
  path.way_points = {Point(0.0f, 5.0f, 10), Point(20.0f, 5.0f, 20)};
  // No way point lies inside, the line crosses it.
  EXPECT_TRUE(path.IsContained(Engine::Rect(8.0f, 0.0f, 4.0f, 10.0f)));
  // This area covers y from 6 to 10, so the line at y = 5 passes just below it. The area above
  // spans x 8 to 12 and y 0 to 10, which the line crosses.
  EXPECT_FALSE(path.IsContained(Engine::Rect(8.0f, 6.0f, 4.0f, 4.0f)));
  // The same area as the first rectangle, given as four corners in x and y with z left at 0.
  const std::vector<Engine::Vector3> quad = {{8, 0, 0}, {12, 0, 0}, {12, 10, 0}, {8, 10, 0}};
  EXPECT_TRUE(path.IsPassCull(quad));
  assemble_path_MapEntity rally;
  rally.way_points = path.way_points;
  EXPECT_TRUE(rally.IsContained(Engine::Rect(8.0f, 0.0f, 4.0f, 10.0f)));
}

}  // namespace

namespace {

TEST(RecordContextTest, DatesOutsideTheRangeAnswerTheEpoch) {
  ZovTest::LogCapture log;
  EXPECT_EQ(RecordContext::ToDate(60).Ticks(),
            Engine::DateTime::UnixEpochTicks + 60 * Engine::TimeSpan::TicksPerSecond);
  // INT64_MAX seconds cannot be turned into ticks without overflowing 64 bits, so the epoch is
  // returned instead. The single error also shows that the valid date above logged nothing.
  EXPECT_EQ(RecordContext::ToDate(INT64_MAX).Ticks(), Engine::DateTime::UnixEpochTicks);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

}  // namespace
