/*
 * Pins down how map entities are built from JSON, judged by their state queries, compared with
 * each other and tied to table rows. The fixture supplies the player's account, guild, server and
 * clock through a record context, and tests change the guild and clock midway to see the same
 * entity answer differently. Reading goes from the type text to a class of the family and then to
 * its fields; a text with no matching class gives the base record. Several tests load small tables
 * into static managers first, because model names, hit points and titles are looked up there. The
 * factory tests near the end run without the fixture and check the choice of class by itself.
 */
#include "data/records/map_entity_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "core/field/field_position.h"
#include "data/records/json_activator.h"
#include "data/records/module_records.h"
#include "data/records/packet_factory.h"
#include "data/records/path_records.h"
#include "data/tables/commander_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/string_tables.h"
#include "platform/engine/frame_loop.h"
#include "record_test_support.h"
#include "support/log_capture.h"

namespace Zov::Data::Source::Packet {
// A record with a list of mixed kinds followed by a plain number. The number tells a test whether
// filling went on past the list or stopped inside it.
struct MapEntityHolderForTest : Zov::X::XObject {
  // The registered name given here, not the C++ name, is what the error line shows when filling
  // stops; a test below searches the log for it.
  ZOV_RECORD(MapEntityHolderForTest, Zov::X::XObject, "Zov.Test.MapEntityHolder")
  std::vector<std::shared_ptr<MapEntity>> entities;
  // Starts at 0 and the JSON texts carry 9, so a 0 after reading means this field was never
  // reached.
  int32_t after = 0;
  static void DescribeFields(Zov::X::Fields<MapEntityHolderForTest>& f) {
    f("entities", &MapEntityHolderForTest::entities)("after", &MapEntityHolderForTest::after);
  }
};
}  // namespace Zov::Data::Source::Packet

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

// Gives the entities a player to compare themselves with: account "me", server 4, guild and time
// as the test sets them. Tables and other statics outlive a test object, so the fixture also
// resets statics after each test.
class MapEntityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RecordContext::Providers answers;
    // The lambda reads now_ through this on each call, so a test moves time by assigning the
    // member, with no new context needed. The guild provider below works the same way, while
    // account and server are fixed.
    answers.SynchronizedSecond = [this] { return now_; };
    answers.MyAccountId = [] { return std::string("me"); };
    answers.MyGuildId = [this] { return my_guild_; };
    answers.MyServerId = [] { return int64_t{4}; };
    context_ = std::make_unique<ZovTest::ScopedRecordContext>(answers);
  }
  void TearDown() override {
    // The context goes first, while the members its lambdas read still exist, and the static reset
    // follows once no providers of this test are installed by it.
    context_.reset();
    Engine::StaticReset::ResetAll();
  }
  // Sets just the two fields that ownership and alliance checks use. Names and emblems stay empty,
  // which the tests on fallback between owner and occupant depend on.
  std::shared_ptr<Person> MakePerson(const char* account, int32_t guild) {
    auto p = std::make_shared<Person>();
    p->account_id = account;
    p->guild_id = guild;
    return p;
  }

  // The current second that shields are measured against. At 1000 a term from 900 to 1100 is
  // running.
  double now_ = 1000.0;
  // 0 stands for a player without a guild, so tests that need an ally must set this first.
  int32_t my_guild_ = 0;
  // Declared after the members its providers read, so it is also destroyed before them if TearDown
  // does not get to run.
  std::unique_ptr<ZovTest::ScopedRecordContext> context_;
};

// One list holds five entities so that a single read shows the class being chosen per element. The
// number after the list proves that an unknown kind in the middle does not stop the filling.
TEST_F(MapEntityTest, TypeTextChoosesTheKindAndFillsItsFields) {
  auto holder = Read<MapEntityHolderForTest>(R"({"entities": [
      {"id": "me", "server_id": 4, "location": [10, 20], "type": "station", "level": 7, "nation": "KOR",
       "owner": {"account_id": "me", "nickname": "Cap", "guild_id": 3, "skin": [{"skin_key": "5", "expire_time": 0}]},
       "shield_term": {"start_time": 900, "end_time": 1100}},
      {"id": "r1", "type": "resource_planet", "level": 3, "resource_type": "metal", "mining_per_seconds": 1.5},
      {"id": "x1", "type": "spaceship_wreck", "name": "carried"},
      {"id": "p1", "type": "path", "event_command": 301, "way_points": [{"location": [1.5, 2], "pass_time": 50}]},
      {"id": "b1", "type": "battle_in", "attacker_location": [3.5, 4.5],
       "extra_data": {"attacker": {"max_hp": 10, "hp": 5, "trigger_list": [{"captain_id": "h", "value": 2.5}]}}}],
      "after": 9})");
  ASSERT_EQ(holder->entities.size(), 5u);
  EXPECT_EQ(holder->after, 9);
  auto station = std::dynamic_pointer_cast<station_MapEntity>(holder->entities[0]);
  ASSERT_NE(station, nullptr);
  // The storage key is the full record name joined with the entity's id, so two kinds with the
  // same id do not collide.
  EXPECT_EQ(station->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.station_MapEntity.me"});
  // The station has no name of its own in the JSON; the owner's nickname is shown instead.
  EXPECT_EQ(station->Name(), "Cap");
  // The JSON gives no size, so this is the default of one cell.
  EXPECT_EQ(station->entity_size, 1);
  ASSERT_NE(station->owner, nullptr);
  ASSERT_EQ(station->owner->skin.size(), 1u);
  // The clock stands at 1000, inside the term from 900 to 1100, and a protected station cannot be
  // attacked.
  EXPECT_TRUE(station->IsProtected());
  EXPECT_FALSE(station->IsEnableAttack());
  EXPECT_TRUE(station->IsMine());
  EXPECT_EQ(station->FieldPosition().LocationInSector, (Engine::Vector2Int{10, 20}));

  EXPECT_EQ(holder->entities[1]->GetRecordInfo().ShortName(), "resource_planet_MapEntity");
  // The key is the resource type and the level padded to two digits: "metal" at level 3 gives
  // "metal_03".
  EXPECT_EQ(holder->entities[1]->TableKey(), "metal_03");
  EXPECT_EQ(holder->entities[1]->RenderingObjectTemplateName(), "asteroid_metal");

  // No class of that name: the base, named only by its template.
  const auto& unknown = *holder->entities[2];
  EXPECT_EQ(unknown.GetRecordInfo().ShortName(), "MapEntity");
  EXPECT_EQ(unknown.TemplateName(), "spaceship_wreck");
  // The JSON does carry a name for this entity, but the base record does not take it, so Name()
  // stays empty. The base still allows attack and arrival, the defaults that kinds with their own
  // rules restrict.
  EXPECT_EQ(unknown.Name(), "");
  EXPECT_EQ(unknown.RenderingObjectTemplateName(), "");
  EXPECT_TRUE(unknown.IsEnableAttack());
  EXPECT_TRUE(unknown.IsEnableArrival());
  EXPECT_EQ(unknown.EnumType(), MapEntity::Type::none);

  auto path = std::dynamic_pointer_cast<path_MapEntity>(holder->entities[3]);
  ASSERT_NE(path, nullptr);
  // The JSON holds the command as the number 301, and the accessor turns it into the enum value.
  EXPECT_EQ(path->FleetCommand(), FleetCarrierEntity::Command::STATION_BATTLE_DEPART);
  EXPECT_EQ(path->target_entity_size, 1);
  EXPECT_FALSE(path->IsEnableAttack());
  auto battle = std::dynamic_pointer_cast<battle_in_MapEntity>(holder->entities[4]);
  ASSERT_NE(battle, nullptr);
  // The hit points sit two objects deep in the JSON, and the trigger list one deeper, so this
  // checks that nested records and lists inside them are filled too.
  EXPECT_EQ(battle->extra_data.attacker.hp, 5);
  ASSERT_EQ(battle->extra_data.attacker.trigger_list.size(), 1u);
  EXPECT_FLOAT_EQ(battle->extra_data.attacker.trigger_list[0].value, 2.5f);
}

// A missing type differs from an unknown one. With an unknown text the base record is made and
// reading goes on; with no type at all the list fails, and the fields behind it keep their
// defaults.
TEST_F(MapEntityTest, AnEntityWithoutTypeEndsTheHoldersFilling) {
  ZovTest::LogCapture log;
  auto holder =
      Read<MapEntityHolderForTest>(R"({"entities": [{"id": "a", "type": "monster"}, {"id": "b"}], "after": 9})");
  EXPECT_EQ(holder->after, 0);
  // One line for the whole failure, naming the holder and the field where filling stopped. The
  // first entity, "monster", is well formed, so the error comes from the second.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("Zov.Test.MapEntityHolder. entities"));
}

TEST_F(MapEntityTest, KindNamesAndPositions) {
  struct Case {
    const char* text;
    MapEntity::Type type;
  };
  // The match is exact and case counts: "Station" falls back to none just like an unknown word.
  const Case cases[] = {{"none", MapEntity::Type::none},
                        {"guild_flag", MapEntity::Type::guild_flag},
                        {"pirate_resource_base", MapEntity::Type::pirate_resource_base},
                        {"Station", MapEntity::Type::none}};
  for (const auto& c : cases) {
    MapEntity e;
    e.type = c.text;
    EXPECT_EQ(e.EnumType(), c.type) << c.text;
  }
  // The numeric value is pinned as well, so inserting an enum entry before guild_flag makes this
  // fail even though the names still match.
  EXPECT_EQ(static_cast<int>(MapEntity::ParseType("guild_flag")), 17);

  // A 3 by 3 entity at cell (4, 6). Its centre lies half its size, 1.5 cells, from the world
  // position of its location along x and z, and height stays 0.
  MapEntity big;
  big.location = {4, 6};
  big.entity_size = 3;
  const auto world = big.FieldPosition().WorldPosition;
  const float grid = static_cast<float>(Zov::FieldPosition::GridSize());
  EXPECT_FLOAT_EQ(big.CenterPosition().x, world.x + 1.5f * grid);
  EXPECT_FLOAT_EQ(big.CenterPosition().z, world.z + 1.5f * grid);
  EXPECT_FLOAT_EQ(big.CenterPosition().y, 0.0f);
  EXPECT_TRUE(big.IsContains(Engine::Vector2Int{4, 6}));
  EXPECT_TRUE(big.IsContained(Engine::Rect(4, 6, 1, 1)));
  // This rectangle starts at (3, 5) with size 1, so its far edges are exactly 4 and 6, the
  // entity's own location. Counting them as inside would put an entity in two neighbouring
  // rectangles at once.
  EXPECT_FALSE(big.IsContained(Engine::Rect(3, 5, 1, 1)));  // max edges are outside

  // Guild ids are text keys in this dictionary. The entry for "0" is there on purpose: asking for
  // guild 0 must give 0, not the stored 5, because 0 means no guild. A guild without an entry also
  // counts 0.
  big.assemble_guild_dict = {{"0", 5}, {"12", 2}};
  EXPECT_EQ(big.GetAssembleCount(0), 0);
  EXPECT_EQ(big.GetAssembleCount(12), 2);
  EXPECT_EQ(big.GetAssembleCount(13), 0);
}

TEST_F(MapEntityTest, ShortLocationFallsBackToTheSectorOriginWithAnErrorLine) {
  ZovTest::LogCapture log;
  MapEntity e;
  e.location = {5};
  EXPECT_EQ(e.FieldPosition().LocationInSector, (Engine::Vector2Int{0, 0}));
  // The same read again is deliberate. The position is remembered after the first call, so the
  // error count below stays at one however often a caller asks.
  EXPECT_EQ(e.FieldPosition().LocationInSector, (Engine::Vector2Int{0, 0}));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(MapEntityTest, StationShieldsFireAndEquality) {
  station_MapEntity s;
  s.id = "acc";
  s.owner = MakePerson("acc", 3);
  s.shield_term = std::make_shared<Term>();
  s.shield_term->start_time = 0;
  s.shield_term->end_time = 5000;
  // A start of 0 means no shield was set, even though the end at 5000 still lies ahead of the
  // clock at 1000.
  EXPECT_FALSE(s.IsProtected());
  s.shield_term->start_time = 999;
  EXPECT_TRUE(s.IsProtected());
  now_ = 5000.0;
  EXPECT_TRUE(s.IsProtected());  // the end second itself has not passed yet
  // Half a second past the end is enough, since the clock carries fractions. The shield is over
  // only when the time is greater than the end, not equal to it.
  now_ = 5000.5;
  EXPECT_FALSE(s.IsProtected());
  EXPECT_TRUE(s.IsEnableAttack());
  EXPECT_FALSE(s.IsFired());

  // The owner's guild is 3 and the player had none until now. Waiting for an assembly counts as
  // the player's own guild's only when the two ids match.
  my_guild_ = 3;
  s.is_waiting_assemble = true;
  EXPECT_TRUE(s.IsMyGuildWaitingAssemble());
  EXPECT_TRUE(s.IsAlliance());
  // Same guild but another account: "acc" is not "me", so the station is an ally's and not the
  // player's.
  EXPECT_FALSE(s.IsMine());

  station_MapEntity t = s;
  // Copying the station copies the shared pointer, so both would show one Person. The owner needs
  // its own copy, or the added skin below would appear on both sides and the stations would still
  // be equal.
  t.owner = std::make_shared<Person>(*s.owner);
  EXPECT_TRUE(s.Equals(&t));
  t.owner->skin.emplace_back();
  EXPECT_FALSE(s.Equals(&t));
  MapEntity base;
  base.id = s.id;
  // The ids match and the other object is a plain MapEntity, which a station does not accept as
  // its equal.
  EXPECT_FALSE(s.Equals(&base));
}

TEST_F(MapEntityTest, PlanetsCouncilAndTurretStates) {
  resource_planet_MapEntity wreck;
  // A wrecked ship is the exception to the "asteroid_" prefix that metal gets in the JSON test
  // above.
  wreck.resource_type = "wrecked_ship";
  EXPECT_EQ(wreck.RenderingObjectTemplateName(), "event_npc_wrecked_ship");

  occupation_planet_MapEntity planet;
  // The battle bit alone is not enough. While occupied is true the planet is not in battle and
  // accepts neither attack nor arrival; clearing occupied with the bit still set puts it in
  // battle.
  planet.flags = 4096;
  planet.occupied = true;
  EXPECT_FALSE(planet.IsBattleState());
  EXPECT_FALSE(planet.IsEnableAttack());
  EXPECT_FALSE(planet.IsEnableArrival());
  planet.occupied = false;
  EXPECT_TRUE(planet.IsEnableArrival());
  planet.owner = MakePerson("o", 2);
  planet.owner->guild_name = "Owners";
  planet.occupant = MakePerson("me", 9);
  EXPECT_EQ(planet.GuildName(), "Owners");  // the occupant has none
  planet.SetGuildName("Raiders");           // in battle: into the occupant
  EXPECT_EQ(planet.occupant->guild_name, "Raiders");
  EXPECT_EQ(planet.GuildName(), "Raiders");
  EXPECT_TRUE(planet.IsMine());
  // The player now shares guild 2 with the owner, but the occupant belongs to guild 9 and that id
  // is used. Once the occupant's guild is 0, the check falls back to the owner's and the same
  // player becomes an ally.
  my_guild_ = 2;
  EXPECT_FALSE(planet.IsAlliance());  // the occupant's guild decides
  planet.occupant->guild_id = 0;
  EXPECT_TRUE(planet.IsAlliance());

  center_council_MapEntity council;
  // Without a conquer term the council waits to be built; a term with a start time set moves it to
  // the build state.
  EXPECT_TRUE(council.IsBuildWaitState());
  council.conquer_term = std::make_shared<Term>();
  council.conquer_term->start_time = 10;
  EXPECT_TRUE(council.IsBuildState());
  EXPECT_FALSE(council.IsBuildWaitState());
  council.chairman = MakePerson("chair", 1);
  council.occupant = MakePerson("raider", 2);
  // Outside battle the chairman stands for the council. With the battle bit set below, the
  // occupant takes over for both the owner id and the guild id.
  EXPECT_EQ(council.OwnerId(), "chair");
  council.flags = 1024;
  EXPECT_EQ(council.OwnerId(), "raider");
  EXPECT_EQ(council.GuildId(), 2);
  EXPECT_TRUE(council.IsEnableAttack());
  // The conquer term is still in place, so the battle flag takes precedence over the build state.
  EXPECT_FALSE(council.IsBuildState());

  council_turret_MapEntity turret;
  // A turret with no flags is being built. The value 2048 puts it under protection, where it
  // cannot be attacked.
  EXPECT_TRUE(turret.IsBuildState());
  EXPECT_EQ(turret.RenderingObjectTemplateName(), "conclavecannon");
  turret.flags = 2048;
  EXPECT_TRUE(turret.IsProtectState());
  EXPECT_FALSE(turret.IsEnableAttack());
}

// Who holds a contested entity decides whose guild it shows and whom a new
// guild name is written to; a player without a guild is nobody's ally.
TEST_F(MapEntityTest, TheHolderGivesTheGuildAndAGuildlessPlayerHasNoAllies) {
  occupation_planet_MapEntity planet;
  planet.owner = MakePerson("o", 2);
  planet.owner->guild_name = "Owners";
  planet.occupant = MakePerson("x", 9);
  planet.occupant->guild_name = "Raiders";
  EXPECT_EQ(planet.GuildName(), "Raiders");  // the occupant's value wins when it has one
  // Reading and writing pick different people here: GuildName() prefers the occupant, while a
  // write outside battle goes to the owner. So the new name is not visible through GuildName()
  // until the occupant is gone.
  planet.SetGuildName("Renamed");            // outside battle: into the owner
  EXPECT_EQ(planet.owner->guild_name, "Renamed");
  EXPECT_EQ(planet.occupant->guild_name, "Raiders");
  planet.occupant.reset();
  EXPECT_EQ(planet.GuildName(), "Renamed");

  center_council_MapEntity council;
  council.chairman = MakePerson("c", 1);
  council.occupant = MakePerson("r", 2);
  council.chairman->guild_emblem = "chair_mark";
  council.occupant->guild_emblem = "raid_mark";
  EXPECT_EQ(council.GuildMark(), "chair_mark");
  // Outside battle the chairman's mark comes first and the occupant's is the fallback when it is
  // empty. Restoring the chairman's mark before setting the flag shows that battle changes the
  // choice, not the empty text.
  council.chairman->guild_emblem.clear();
  EXPECT_EQ(council.GuildMark(), "raid_mark");
  council.chairman->guild_emblem = "chair_mark";
  council.flags = 1024;  // in battle the occupant's mark, whatever the chairman's
  EXPECT_EQ(council.GuildMark(), "raid_mark");

  // my_guild_ is 0: no guild id, 0 included, makes an ally.
  station_MapEntity station;
  // The owner's guild 0 equals the player's guild 0, so a plain comparison of ids would make all
  // guildless players allies.
  station.owner = MakePerson("s", 0);
  guild_building_MapEntity building;
  building.owner = MakePerson("b", 0);
  occupation_planet_building_MapEntity planet_building;
  planet_building.owner = MakePerson("p", 0);
  EXPECT_FALSE(station.IsAlliance());
  EXPECT_FALSE(building.IsAlliance());
  EXPECT_TRUE(building.IsMine());  // a guild building's "mine" has no lower bound
  EXPECT_FALSE(planet_building.IsAlliance());
  my_guild_ = 7;
  planet_building.owner->guild_id = 7;
  building.owner->guild_id = 7;
  EXPECT_TRUE(planet_building.IsAlliance());
  EXPECT_TRUE(building.IsAlliance());
  EXPECT_TRUE(building.IsMine());
}

TEST_F(MapEntityTest, GuildBuildingsFlagsAndPirateBases) {
  guild_building_MapEntity building;
  // No building info has arrived yet. The -1 keeps that apart from a building whose hit points are
  // really 0.
  EXPECT_EQ(building.CurrentHp(), -1);
  EXPECT_TRUE(building.IsEmpty());
  EXPECT_TRUE(building.IsMine());  // no guild matches an owner of guild 0
  building.guild_building_info = std::make_shared<GuildBuildingEntityInfo>();
  building.guild_building_info->current_hp = 70;
  EXPECT_EQ(building.CurrentHp(), 70);
  EXPECT_FALSE(building.IsEmpty());
  building.flags = 2;
  building.occupant = MakePerson("me", 0);
  EXPECT_TRUE(building.IsMyGuildAttack());

  Zov::Data::Source::GuildFlag flag;
  flag.x_pos = 12;
  flag.y_pos = 7;
  flag.flag_key = 3;
  flag.nickname = "Ace";
  flag.flag_desc = "meet here";
  // A marker made from a guild flag row rather than read from JSON, so the constructor has to
  // supply id, type and location itself. The server comes from the context, and flag key 3 is
  // padded to "03" in the model name.
  guildflag_MapEntity marker(flag);
  EXPECT_EQ(marker.id, "[guild_flag](12,7)");
  EXPECT_EQ(marker.RenderingObjectTemplateName(), "fx_field_bookmark_alliance_03");
  EXPECT_EQ(marker.type, "guild_flag");
  EXPECT_EQ(marker.server_id, 4);
  EXPECT_EQ(marker.location, (std::vector<int32_t>{12, 7}));
  EXPECT_EQ(marker.Description(), "meet here");
  EXPECT_EQ(marker.EnumType(), MapEntity::Type::guild_flag);

  struct Case {
    const char* resource;
    int32_t level;
    const char* key;
  };
  // The key joins the level with a resource code: level 5 credit gives Lv5_R0. A wrecked ship has
  // no number and uses ETC.
  const Case keys[] = {{"credit", 5, "pirate_resource_planet_Lv5_R0"},
                       {"wrecked_ship", 5, "pirate_resource_planet_Lv5_ETC"},
                       {"mineral", 2, "pirate_resource_planet_Lv2_R1"},
                       {"silver", 9, "pirate_resource_planet_Lv9_R4"}};
  for (const auto& c : keys) {
    pirate_resource_base_MapEntity base;
    base.resource_type = c.resource;
    base.level = c.level;
    EXPECT_EQ(base.TableKey(), c.key);
  }

  pirate_resource_base_MapEntity base;
  // Two gatherings with different starts and speeds. By its own numbers a would run out at 100 +
  // 100 / 1 = 200 and b at 50 + 300 / 3 = 150.
  GatherInfo a, b;
  a.account_id = "me";
  a.gather_start_time = 100;
  a.gather_max = 100;
  a.mining_speed = 1.0f;
  b.gather_start_time = 50;
  b.gather_max = 300;
  b.mining_speed = 3.0f;
  base.gather_info = {a, b};
  base.occupant = MakePerson("o", 0);
  // The occupant has no guild, so the gatherings are ignored and start and speed read as 0 even
  // though both are filled in.
  EXPECT_EQ(base.HarvestStartTime(), 0);
  EXPECT_FLOAT_EQ(base.mining_per_seconds(), 0.0f);
  base.occupant->guild_id = 6;
  // With a guild set, the start is the earlier of 100 and 50, the end is 150, and the speed 2.0 is
  // the mean of 1.0 and 3.0.
  EXPECT_EQ(base.HarvestStartTime(), 50);
  EXPECT_EQ(base.HarvestEndTime(), 150);
  EXPECT_FLOAT_EQ(base.mining_per_seconds(), 2.0f);
  ASSERT_NE(base.MyGatherInfo(), nullptr);
  // Found by the player's account "me", which only a carries; its start of 100 identifies it.
  EXPECT_EQ(base.MyGatherInfo()->gather_start_time, 100);
}

// The own sector's id is the server's: one past 32 bits is held at the end
// of the range on a guild flag, never wrapped to another sector's id.
TEST_F(MapEntityTest, AGuildFlagsSectorPast32BitsIsHeldNotWrapped) {
  // The first value is 2 to the 32nd plus 4. Cutting it to 32 bits would give 4, a perfectly valid
  // looking server id, which is why the range end is expected instead. The last row shows that an
  // ordinary id passes through unchanged.
  const std::pair<int64_t, int32_t> cases[] = {
      {int64_t{4'294'967'300}, INT32_MAX}, {int64_t{-4'294'967'300}, INT32_MIN}, {int64_t{9}, 9}};
  for (const auto& [sector, held] : cases) {
    SCOPED_TRACE(sector);
    RecordContext::Providers answers;
    // A structured binding cannot be captured by its bare name in C++17, so the lambda takes a
    // copy under the same name.
    answers.MyServerId = [sector = sector] { return sector; };
    ZovTest::ScopedRecordContext scoped(answers);
    Zov::Data::Source::GuildFlag flag;
    flag.x_pos = 3;
    flag.y_pos = 4;
    EXPECT_EQ(guildflag_MapEntity(flag).server_id, held);
  }
}

template <typename T>
T& As(MapEntity& entity) {
  return dynamic_cast<T&>(entity);
}

// The field objects skip their refresh while the stored record equals the
// incoming one, so each kind must compare what it shows and nothing else: a
// missed field leaves the map stale, an extra one redraws it on every notice.
TEST_F(MapEntityTest, EachKindComparesWhatItShowsAndNothingElse) {
  auto person = [](const char* account, const char* nickname) {
    auto p = std::make_shared<Person>();
    p->account_id = account;
    p->nickname = nickname;
    p->guild_id = 7;
    p->guild_short_name = "GS";
    return p;
  };
  auto term = [](int64_t start, int64_t end) {
    auto t = std::make_shared<Term>();
    t->start_time = start;
    t->end_time = end;
    return t;
  };
  // Gives all the records the same id and type text, so a difference found later comes from the
  // row's own change.
  auto named = [](std::shared_ptr<MapEntity> e, const char* type) {
    e->id = "e1";
    e->type = type;
    return e;
  };
  // One row of the comparison table: make builds a fresh record, change alters one thing in it,
  // and equal_after says whether the kind should still count the two as equal.
  struct Case {
    const char* what;
    std::function<std::shared_ptr<MapEntity>()> make;
    std::function<void(MapEntity&)> change;
    bool equal_after;
  };
  // Each call builds new Person objects as well. Two planets made here share no pointers, so they
  // are equal only if the occupant is compared by content rather than by address.
  auto planet = [&] {
    auto e = std::make_shared<resource_planet_MapEntity>();
    e->level = 3;
    e->resource_type = "metal";
    e->amount = 500;
    e->occupant = person("a", "Ann");
    return named(e, "resource_planet");
  };
  auto monster = [&] {
    auto e = std::make_shared<monster_MapEntity>();
    e->enemy_group = "pirate_3";
    return named(e, "monster");
  };
  auto camp = [&] {
    auto e = std::make_shared<free_camp_MapEntity>();
    e->enemy_group = "camp_1";
    e->current_hp = 50;
    e->max_hp = 90;
    return named(e, "free_camp");
  };
  auto rebels = [&] {
    auto e = std::make_shared<revolution_station_MapEntity>();
    e->create_time = 10;
    e->exired_time = 99;
    return named(e, "revolution_station");
  };
  // Carries a conquer term so that a row can replace it and show that it is left out of the
  // comparison, while owner and battle flag are in it.
  auto occupation = [&] {
    auto e = std::make_shared<occupation_planet_MapEntity>();
    e->planet_key = "p7";
    e->owner = person("o", "Owen");
    e->conquer_term = term(1, 2);
    return named(e, "occupation_planet");
  };
  auto council = [&] {
    auto e = std::make_shared<center_council_MapEntity>();
    e->chairman = person("c", "Chair");
    e->occupant = person("r", "Raider");
    e->nation = "KOR";
    e->shield_term = term(1, 2);
    return named(e, "center_council");
  };
  auto turret = [&] {
    auto e = std::make_shared<council_turret_MapEntity>();
    e->occupant = person("r", "Raider");
    return named(e, "council_turret");
  };
  auto spot = [&] {
    auto e = std::make_shared<field_occupation_MapEntity>();
    e->occupant = person("a", "Ann");
    e->sub_type = "trade";
    e->world_fleet_id = "f1";
    return named(e, "field_occupation");
  };
  auto building = [&] {
    auto e = std::make_shared<guild_building_MapEntity>();
    e->owner = person("o", "Owen");
    e->guild_building_info = std::make_shared<GuildBuildingEntityInfo>();
    e->guild_building_info->current_hp = 70;
    return named(e, "guild_building");
  };
  auto event_camp = [&] {
    auto e = std::make_shared<event_camp_MapEntity>();
    e->enemy_group = "fest_1";
    e->current_hp = 5;
    e->max_hp = 9;
    e->sub_type = "night";
    return named(e, "event_camp");
  };
  auto visit = [&] {
    auto e = std::make_shared<visit_object_MapEntity>();
    e->sub_type = "wreck";
    e->level = 2;
    return named(e, "visit_object");
  };
  auto planet_building = [&] {
    auto e = std::make_shared<occupation_planet_building_MapEntity>();
    e->owner = person("o", "Owen");
    e->flags = 1;
    e->planet_building_info = std::make_shared<PlanetBuildingInfo>();
    e->planet_building_info->planet_key = "p7";
    e->planet_building_info->occupation_planet_building_key = 4;
    e->planet_building_info->current_hp = 30;
    return named(e, "occupation_planet_building");
  };
  // Starts with two gatherings. The rows below show that their number is compared but not what
  // they hold.
  auto pirate = [&] {
    auto e = std::make_shared<pirate_resource_base_MapEntity>();
    e->occupant = person("a", "Ann");
    e->amount = 800;
    e->gather_info.resize(2);
    return named(e, "pirate_resource_base");
  };
  // In each row false means the change must be noticed and true means it must be ignored. When a
  // kind starts or stops comparing a field, the row for it changes here too.
  const Case cases[] = {
      {"base: id", [&] { return named(std::make_shared<MapEntity>(), "x"); }, [](MapEntity& e) { e.id = "e2"; }, false},
      {"base: type text", [&] { return named(std::make_shared<MapEntity>(), "x"); }, [](MapEntity& e) { e.type = "y"; },
       false},
      {"base: update time", [&] { return named(std::make_shared<MapEntity>(), "x"); },
       [](MapEntity& e) { e.update_time = 5; }, true},
      {"planet: level", planet, [](MapEntity& e) { As<resource_planet_MapEntity>(e).level = 4; }, false},
      {"planet: occupant's guild name",  planet,
       [](MapEntity& e) { As<resource_planet_MapEntity>(e).occupant->guild_name = "New"; }, false},
      {"planet: amount", planet, [](MapEntity& e) { As<resource_planet_MapEntity>(e).amount = 1; }, true},
      {"planet: harvest term", planet,
       [&](MapEntity& e) { As<resource_planet_MapEntity>(e).harvest_term = term(1, 2); }, true},
      {"monster: group", monster, [](MapEntity& e) { As<monster_MapEntity>(e).enemy_group = "p4"; }, false},
      {"monster: life limit", monster,
       [](MapEntity& e) { As<monster_MapEntity>(e).life_limit_time = 9; }, true},
      {"free camp: hit points", camp, [](MapEntity& e) { As<free_camp_MapEntity>(e).current_hp = 49; },
       false},
      {"rebels: expiry", rebels, [](MapEntity& e) { As<revolution_station_MapEntity>(e).exired_time = 98; },
       false},
      {"rebels: creation", rebels, [](MapEntity& e) { e.create_time = 11; }, false},
      {"occupation: battle", occupation, [](MapEntity& e) { e.flags = 4096; }, false},
      {"occupation: guild mark", occupation,
       [](MapEntity& e) { As<occupation_planet_MapEntity>(e).owner->guild_emblem = "m2"; }, false},
      {"occupation: conquer term", occupation,
       [&](MapEntity& e) { As<occupation_planet_MapEntity>(e).conquer_term = term(3, 4); }, true},
      {"council: holder", council, [](MapEntity& e) { e.flags = 1024; }, false},
      {"council: nation", council, [](MapEntity& e) { As<center_council_MapEntity>(e).nation = "JPN"; },
       false},
      {"council: shield term", council,
       [&](MapEntity& e) { As<center_council_MapEntity>(e).shield_term = term(5, 6); }, true},
      {"turret: occupant", turret,
       [](MapEntity& e) { As<council_turret_MapEntity>(e).occupant->nickname = "Other"; }, false},
      {"turret: protect flag", turret, [](MapEntity& e) { e.flags = 2048; }, true},
      {"field spot: occupant's name", spot,
       [](MapEntity& e) { As<field_occupation_MapEntity>(e).occupant->nickname = "Bob"; }, false},
      {"field spot: sub type", spot, [](MapEntity& e) { As<field_occupation_MapEntity>(e).sub_type = "x"; },
       false},
      {"field spot: fleet", spot,
       [](MapEntity& e) { As<field_occupation_MapEntity>(e).world_fleet_id = "f2"; }, true},
      {"guild building: built", building,
       [](MapEntity& e) { As<guild_building_MapEntity>(e).complete_construct = true; }, false},
      {"guild building: flags", building, [](MapEntity& e) { e.flags = 2; }, false},
      {"guild building: bare", building,
       [](MapEntity& e) { As<guild_building_MapEntity>(e).guild_building_info->bare_info = true; }, false},
      {"guild building: info gone", building,
       [](MapEntity& e) { As<guild_building_MapEntity>(e).guild_building_info.reset(); }, false},
      {"guild building: hit points", building,
       [](MapEntity& e) { As<guild_building_MapEntity>(e).guild_building_info->current_hp = 1; }, true},
      {"event camp: max hit points", event_camp,
       [](MapEntity& e) { As<event_camp_MapEntity>(e).max_hp = 10; }, false},
      {"event camp: life limit", event_camp,
       [](MapEntity& e) { As<event_camp_MapEntity>(e).life_limit_time = 10; }, true},
      {"visit: sub type", visit, [](MapEntity& e) { As<visit_object_MapEntity>(e).sub_type = "x"; }, false},
      {"visit: level", visit, [](MapEntity& e) { As<visit_object_MapEntity>(e).level = 3; }, true},
      {"planet building: owner", planet_building,
       [](MapEntity& e) { As<occupation_planet_building_MapEntity>(e).owner->account_id = "p"; }, false},
      {"planet building: info key", planet_building,
       [&](MapEntity& e) {
         // The key selects the table row that gives the building its model and full hit points, so
         // a new key must trigger a refresh.
         As<occupation_planet_building_MapEntity>(e).planet_building_info->occupation_planet_building_key = 5;
       },
       false},
      {"planet building: info gone", planet_building,
       [](MapEntity& e) { As<occupation_planet_building_MapEntity>(e).planet_building_info.reset(); },
       false},
      {"planet building: hit points", planet_building,
       [&](MapEntity& e) {
         // Current hit points are ignored for a planet building, unlike those of a free camp, so
         // damage alone leaves the two records equal.
         As<occupation_planet_building_MapEntity>(e).planet_building_info->current_hp = 1;
       },
       true},
      {"pirate base: amount", pirate, [](MapEntity& e) { As<pirate_resource_base_MapEntity>(e).amount = 1; },
       false},
      {"pirate base: gatherings", pirate,
       [](MapEntity& e) { As<pirate_resource_base_MapEntity>(e).gather_info.resize(3); }, false},
      {"pirate base: a gathering's speed", pirate,
       [](MapEntity& e) { As<pirate_resource_base_MapEntity>(e).gather_info[0].mining_speed = 4.0f; },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto stored = c.make();
    // Two separate builds have to be equal before anything is changed. Without this, a kind that
    // never equals anything would pass all the rows that expect false.
    EXPECT_TRUE(stored->Equals(c.make().get()));
    EXPECT_FALSE(stored->Equals(nullptr));
    // A second fresh record takes the change, so the stored one keeps its original values and
    // shares no nested object with it.
    const auto incoming = c.make();
    c.change(*incoming);
    EXPECT_EQ(stored->Equals(incoming.get()), c.equal_after);
  }
  // Another kind under the same id and type text is never equal.
  MapEntity base;
  base.id = "e1";
  base.type = "monster";
  EXPECT_FALSE(monster()->Equals(&base));
}

TEST_F(MapEntityTest, TableRowsOfTheKinds) {
  // Loading is asserted because the null results below would mean nothing against a table that
  // failed to load. Rows hold just their keys, as this test asks only whether a row is found.
  ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(R"([{"KEY": "pirate_3"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::guild_building.LoadTable(R"([{"KEY": 12}])", false));
  ASSERT_TRUE(Zov::Table::Manager::planet_building.LoadTable(R"([{"KEY": 4}])", false));
  monster_MapEntity monster;
  monster.enemy_group = "pirate_3";
  ASSERT_NE(monster.TableItem(), nullptr);
  EXPECT_EQ(monster.TableKey(), "pirate_3");
  monster.enemy_group = "pirate_4";
  EXPECT_EQ(monster.TableItem(), nullptr);

  guild_building_MapEntity building;
  EXPECT_EQ(building.TableItem(), nullptr);
  building.guild_building_info = std::make_shared<GuildBuildingEntityInfo>();
  // This key arrives as text while the table is keyed by number, so "12" finds row 12. Text that
  // is not a number, such as "twelve", gives no row rather than an error.
  building.guild_building_info->guild_building_key = "12";
  ASSERT_NE(building.TableItem(), nullptr);
  building.guild_building_info->guild_building_key = "twelve";
  EXPECT_EQ(building.TableItem(), nullptr);

  occupation_planet_building_MapEntity planet_building;
  EXPECT_EQ(planet_building.TableItem(), nullptr);
  planet_building.planet_building_info = std::make_shared<PlanetBuildingInfo>();
  planet_building.planet_building_info->occupation_planet_building_key = 4;
  EXPECT_NE(planet_building.TableItem(), nullptr);
  // No row has key 0, the value of an unset key, so info without a building behaves like no info
  // at all.
  planet_building.planet_building_info->occupation_planet_building_key = 0;
  EXPECT_EQ(planet_building.TableItem(), nullptr);
}

}  // namespace

namespace {

// The class name is the type text with "_MapEntity" added, matched with case. Anything else, the
// empty text included, gives a plain MapEntity and never null, so callers can use the result at
// once.
TEST(MapEntityFactoryTest, TypeTextToClass) {
  struct Case {
    const char* type;
    const char* short_name;
  };
  const Case cases[] = {{"station", "station_MapEntity"},
                        {"occupation_planet_building", "occupation_planet_building_MapEntity"},
                        {"assemble_path", "assemble_path_MapEntity"},
                        {"battle_in", "battle_in_MapEntity"},
                        // The flag's class is spelt guildflag_ and is only built on the client.
                        {"guild_flag", "MapEntity"},
                        {"Station", "MapEntity"},
                        {"", "MapEntity"}};
  for (const auto& c : cases) {
    auto made = MapEntity::CreateMapEntity(c.type);
    ASSERT_NE(made, nullptr) << c.type;
    EXPECT_EQ(made->GetRecordInfo().ShortName(), c.short_name) << c.type;
  }
  EXPECT_STREQ(PolymorphicTypeKey(MapEntity::StaticRecordInfo()), "type");
  // Only the family base names the JSON field that chooses a class. A concrete kind returns null,
  // meaning its class is already settled.
  EXPECT_EQ(PolymorphicTypeKey(station_MapEntity::StaticRecordInfo()), nullptr);
}

TEST(MapEntityFactoryTest, AClassFoundForOneFamilyIsNoMemberOfAnother) {
  // The class found for a type text is remembered per family base: asked
  // again, from what was remembered, the answer stays the same.
  for (int pass = 0; pass < 2; ++pass) {
    // A class of this name does exist but is a MapEntity, so the module family gets null. That
    // differs from a name no class has, where the family's base is made.
    EXPECT_EQ(CreateFamilyMemberOfType(ModuleBase::StaticRecordInfo(), "station", "_MapEntity"), nullptr) << pass;
    auto entity = CreateFamilyMemberOfType(MapEntity::StaticRecordInfo(), "station", "_MapEntity");
    ASSERT_NE(entity, nullptr) << pass;
    EXPECT_EQ(entity->GetRecordInfo().ShortName(), "station_MapEntity") << pass;
    // The same text with another suffix names a class that does not exist: the base.
    auto other = CreateFamilyMemberOfType(MapEntity::StaticRecordInfo(), "station", "_module");
    ASSERT_NE(other, nullptr) << pass;
    EXPECT_EQ(other->GetRecordInfo().ShortName(), "MapEntity") << pass;
  }
}

// Choosing a class and creating a record are two separate ways in, and they must agree for every
// family and text tried here. The texts mix kinds of different families, so some are foreign to
// the base they are tried with.
TEST(MapEntityFactoryTest, EachFamilysChoiceByTextPicksTheClassItsCreateMakes) {
  Zov::Net::JsonActivator activator;
  const Zov::X::RecordInfo* bases[] = {&ModuleBase::StaticRecordInfo(), &TaskBase::StaticRecordInfo(),
                                       &MapEntity::StaticRecordInfo()};
  const char* texts[] = {"station", "monster", "commandcenter", "upgrade", "no_such_kind", ""};
  for (const auto* base : bases) {
    const Zov::X::ClassByText* byText = activator.ClassByTextOf(*base);
    ASSERT_NE(byText, nullptr) << base->FullName();
    EXPECT_EQ(byText->key, PolymorphicTypeKey(*base));
    for (const char* text : texts) {
      bool lasting = false;
      const Zov::X::RecordInfo* picked = byText->pick(text, &lasting);
      const auto made = CreatePolymorphicRecord(*base, text);
      // Compares the record info by address. Where creating gives nothing, picking must give null
      // too.
      EXPECT_EQ(picked, made ? &made->GetRecordInfo() : nullptr) << base->FullName() << " " << text;
      // Only a class found for the text is the answer for good.
      EXPECT_EQ(lasting, picked != base) << base->FullName() << " " << text;
    }
  }
  EXPECT_EQ(activator.ClassByTextOf(station_MapEntity::StaticRecordInfo()), nullptr);
  bool found = false;
  EXPECT_EQ(FamilyClassOfType(ModuleBase::StaticRecordInfo(), "station", "_MapEntity", &found), nullptr);
  // Null together with found means a class was found but belongs to another family, which is how a
  // caller tells this from a text that matches nothing.
  EXPECT_TRUE(found);
}

TEST_F(MapEntityTest, TemplateNamesHitPointsAndNamesFromTheTables) {
  using Zov::Table::Manager;
  // The pirate base row loaded further down refers to this text by its key 61, so its name needs
  // both tables.
  ASSERT_TRUE(Manager::str_table.LoadTable(R"([{"KEY": 61, "ENG": "Pirate Base"}])", false));
  ASSERT_TRUE(Manager::enemy_group.LoadTable(R"([{"KEY": "pirate_3", "PREFAB": "pirate_ship_03"}])", false));
  ASSERT_TRUE(Manager::guild_building.LoadTable(R"([{"KEY": 12, "HP": 900, "PREFAB_NAME": "guild_tower"}])", false));
  ASSERT_TRUE(Manager::planet_building.LoadTable(R"([{"KEY": 4, "HP": 300, "PREFAB": "planet_gun"}])", false));
  ASSERT_TRUE(Manager::planet_etc.LoadTable(R"([{"KEY": "p7", "PREFAB": "planet_07", "PREFAB_TOP": "planet_07_top"}])",
                                            false));
  ASSERT_TRUE(Manager::pirate_resource_planet.LoadTable(
      R"([{"KEY": "pirate_resource_planet_Lv2_R3", "PREFAB": "pirate_base_gas", "_NAME": 61}])", false));

  monster_MapEntity monster;
  monster.enemy_group = "pirate_3";
  EXPECT_EQ(monster.RenderingObjectTemplateName(), "pirate_ship_03");
  visit_object_MapEntity visit;
  visit.enemy_group = "pirate_3";
  EXPECT_EQ(visit.RenderingObjectTemplateName(), "pirate_ship_03");
  event_camp_MapEntity camp;
  camp.enemy_group = "nope";
  // A group without a row gives an empty model name, not an error, and the same holds for the
  // unknown planet key below.
  EXPECT_EQ(camp.RenderingObjectTemplateName(), "");

  occupation_planet_MapEntity planet;
  planet.planet_key = "p7";
  EXPECT_EQ(planet.RenderingObjectTemplateName(), "planet_07");
  EXPECT_EQ(planet.SubTemplateName(), "planet_07_top");
  planet.planet_key = "p8";
  EXPECT_EQ(planet.RenderingObjectTemplateName(), "");
  EXPECT_EQ(planet.SubTemplateName(), "");

  guild_building_MapEntity building;
  // Without info the full hit points are -1 here, while the planet building further down answers 0
  // in the same situation.
  EXPECT_EQ(building.MaxHp(), -1);
  EXPECT_EQ(building.RenderingObjectTemplateName(), "");
  building.guild_building_info = std::make_shared<GuildBuildingEntityInfo>();
  building.guild_building_info->guild_building_key = "12";
  EXPECT_EQ(building.MaxHp(), 900);
  // Until construction is complete the row's model name gets "_ing" added; afterwards it is used
  // as it stands.
  EXPECT_EQ(building.RenderingObjectTemplateName(), "guild_tower_ing");
  building.complete_construct = true;
  EXPECT_EQ(building.RenderingObjectTemplateName(), "guild_tower");

  occupation_planet_building_MapEntity planet_building;
  // With no flags the bare platform is shown and no info is needed. Once flags are set the
  // building itself decides: no info gives nothing, an unfinished one a shared construction model,
  // and a finished one the model from its row.
  EXPECT_EQ(planet_building.RenderingObjectTemplateName(), "planet_platform_module_01") << "flags 0";
  planet_building.flags = 1;
  EXPECT_EQ(planet_building.RenderingObjectTemplateName(), "");
  EXPECT_EQ(planet_building.MaxHP(), 0);
  planet_building.planet_building_info = std::make_shared<PlanetBuildingInfo>();
  planet_building.planet_building_info->occupation_planet_building_key = 4;
  EXPECT_EQ(planet_building.MaxHP(), 300);
  EXPECT_EQ(planet_building.RenderingObjectTemplateName(), "planet_building_resource_ing");
  planet_building.complete_construct = true;
  EXPECT_EQ(planet_building.RenderingObjectTemplateName(), "planet_gun");

  pirate_resource_base_MapEntity base;
  base.level = 2;
  base.resource_type = "gas";
  EXPECT_EQ(base.Name(), "Pirate Base");
  EXPECT_EQ(base.RenderingObjectTemplateName(), "pirate_base_gas");
  // Level 3 changes the key to one ending in Lv3_R3, which has no row, so name and model both
  // become empty.
  base.level = 3;
  EXPECT_EQ(base.Name(), "");
  EXPECT_EQ(base.RenderingObjectTemplateName(), "");
}

// A station's model normally comes from the row for its level, but an owner's skin replaces it.
// The skin is found in two steps: key 301 leads to group 30, and that group's row holds the model.
TEST_F(MapEntityTest, StationModelsBySkinOrLevel) {
  using Zov::Table::Manager;
  ASSERT_TRUE(Manager::station_base_prefab.LoadTable(R"([{"KEY": 5, "PREFAB": "station_05"}])", false));
  ASSERT_TRUE(Manager::skin_base.LoadTable(R"([{"KEY": 301, "GROUP": 30}])", false));
  ASSERT_TRUE(Manager::skin_group.LoadTable(R"([{"KEY": 30, "KIND": 1, "PREFAB": "station_skin_gold"}])", false));
  station_MapEntity station;
  station.level = 5;
  EXPECT_EQ(station.RenderingObjectTemplateName(), "station_05");
  station.level = 6;
  EXPECT_EQ(station.RenderingObjectTemplateName(), "");
  station.owner = std::make_shared<Person>();
  // The level is still 6, which has no model of its own, so the name below can come only from the
  // skin.
  station.owner->skin.emplace_back("301", 0);
  EXPECT_EQ(station.RenderingObjectTemplateName(), "station_skin_gold");
}

}  // namespace
