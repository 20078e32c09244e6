/*
 * Checks the fleet, assembly, radar, gathering and station records, and the names and icons that
 * targets get from the game tables. The first tests need no tables: they read JSON or fill fields,
 * then compare the derived values, including the neutral answers and error lines given for
 * incomplete data. Those that depend on the clock or the player's account install a record context
 * first. The last test loads small tables in a fixture, because target names are put together from
 * several rows that refer to each other by key.
 */
#include "data/records/fleet_records.h"

#include <gtest/gtest.h>

#include <limits>

#include "data/tables/enemy_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "platform/engine/frame_loop.h"
#include "record_test_support.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

TEST(FleetRecordsTest, UnrevealedReportIntegersKeepTheirMarker) {
  auto hidden = Read<PacketFleets>(R"({"captains": [{"hero_id": "h1", "level": 30}], "ships": {"101": 4}})");
  // A missing total reads as the lowest 32-bit integer, not 0, so a report that hides the number
  // can be told apart from one that really counted no ships.
  EXPECT_EQ(hidden->total_ship, -2147483648);
  ASSERT_EQ(hidden->captains.size(), 1u);
  EXPECT_EQ(hidden->captains[0].level, 30);
  auto shown = Read<PacketFleets>(R"({"total_ship": 12})");
  EXPECT_EQ(shown->total_ship, 12);
}

TEST(FleetRecordsTest, FleetWithCaptainsTargetAndCarriedResources) {
  auto fleet = Read<FleetInfo>(R"({
      "fleet_id": "f1", "event_command": 301, "departure_ships": {"101": 10}, "location": [5, 6],
      "captain": {"hero_id": "h1", "skills": {"s": 2}}, "guild_short_name": "",
      "target_info": {"level": 3, "target_type": "station", "object_id": "acc2"},
      "transport_resources": {"metal": 1.5}, "skin": [{"skin_key": "7", "expire_time": 0, "apply": true}]})");
  // The raw command number is translated to the enum: 301 becomes STATION_BATTLE_DEPART.
  EXPECT_EQ(fleet->FleetCommand(), FleetCarrierEntityCommand::STATION_BATTLE_DEPART);
  EXPECT_EQ(fleet->departure_ships.at("101"), 10);
  ASSERT_NE(fleet->captain, nullptr);
  EXPECT_EQ(fleet->captain->skills.at("s"), 2);
  EXPECT_EQ(fleet->sub_captain, nullptr);
  ASSERT_NE(fleet->target_info, nullptr);
  EXPECT_EQ(fleet->target_info->object_id, "acc2");
  EXPECT_DOUBLE_EQ(fleet->transport_resources.at("metal"), 1.5);
  // An empty guild name gives empty text, not "[]". The brackets appear once the field has a
  // value, as the next check shows.
  EXPECT_EQ(fleet->GuildShortName(), "");
  fleet->guild_short_name = "ABC";
  EXPECT_EQ(fleet->GuildShortName(), "[ABC]");
  ASSERT_EQ(fleet->Skins().size(), 1u);
  EXPECT_TRUE(fleet->Skins()[0].apply);
}

TEST(FleetRecordsTest, ShipTypesMapEachClassToItsHighestShip) {
  auto summary = Read<FleetSummary>(R"({"ship_ids": [101, 105, 203], "ship_types": {"9": 9}})");
  EXPECT_TRUE(summary->ship_types.empty());  // integer keys: never filled from JSON
  // The map is built by this call and not while reading, so it has to run before ship_types is
  // used. Ships 101 and 105 share class 1 and the higher id wins; 203 is alone in class 2.
  summary->MakeShipTypes();
  EXPECT_EQ(summary->ship_types, (std::map<int32_t, int32_t>{{1, 105}, {2, 203}}));
}

TEST(FleetRecordsTest, ZoneAreaListsAlwaysHoldArea999) {
  // An empty list gains an entry for area 999 with guild 0, so code that looks up that area always
  // finds one.
  ZoneAreaInfosBySectorId empty(3, {});
  ASSERT_EQ(empty.Infos.size(), 1u);
  EXPECT_EQ(empty.Infos[0].area_id, 999);
  EXPECT_EQ(empty.Infos[0].guild_id, 0);
  EXPECT_EQ(empty.SectorId, 3);
  ZoneAreaInfo outside;
  outside.area_id = 999;
  outside.guild_id = 5;
  // The list already holds area 999, so nothing is added and its guild 5 survives. Adding the
  // default entry regardless would give the area two owners.
  ZoneAreaInfosBySectorId kept(3, {outside});
  ASSERT_EQ(kept.Infos.size(), 1u);
  EXPECT_EQ(kept.Infos[0].guild_id, 5);
}

TEST(FleetRecordsTest, RadarEntryTypesAreExactNames) {
  struct Case {
    const char* text;
    RadarNotify::Type type;
  };
  // Names must match exactly, including case: "Attack" ends up as none, just like an unknown word.
  const Case cases[] = {{"attack", RadarNotify::Type::attack},
                        {"monster_attack_assemble", RadarNotify::Type::monster_attack_assemble},
                        {"none", RadarNotify::Type::none},
                        {"Attack", RadarNotify::Type::none},
                        {"whatever", RadarNotify::Type::none}};
  for (const auto& c : cases) {
    RadarNotify entry("e1", c.text, 500, true);
    EXPECT_EQ(entry.event_type, c.type) << c.text;
    EXPECT_EQ(entry.event_end_time, 500);
  }
  // The form without an end time leaves it at 0.
  RadarNotify short_form("e2", "scout", false);
  EXPECT_EQ(short_form.event_end_time, 0);
  EXPECT_FALSE(short_form.is_ignore);
}

TEST(FleetRecordsTest, AssemblyTargetKindsNamesAndPlaces) {
  auto info = Read<AssembleInfo>(R"({"id": "as1", "account_id": "lead", "destination": [12, 34], "time_complete": 100,
      "target_info": {"target_type": "occupation_planet", "owner_name": "Bob", "guild_short_name": "GG"},
      "attacker_info": {"start_location": [1, 2], "guild_short_name": ""}})");
  ASSERT_NE(info->target_info, nullptr);
  EXPECT_TRUE(info->target_info->IsOccupationPlanetTarget());
  EXPECT_FALSE(info->target_info->IsStationTarget());
  EXPECT_EQ(info->target_info->TargetTypeStation, "station");
  // The owner name gets the guild tag in brackets, while TargetGuildShortName returns the bare
  // "GG" for callers that do their own formatting.
  EXPECT_EQ(info->TargetOwnerName(), "[GG] Bob");
  EXPECT_EQ(info->TargetGuildShortName(), "GG");
  EXPECT_EQ(info->DestinationString(), "X12 : Y34");
  EXPECT_FLOAT_EQ(info->Dist().y, 34.0f);
  ASSERT_NE(info->attacker_info, nullptr);
  EXPECT_EQ(info->attacker_info->LocationString(), "X1 : Y2");
  EXPECT_EQ(info->attacker_info->GuildShortName(), "");
  // The extra data was not in the JSON, yet it can be read without a null check because it is a
  // plain member and not a pointer.
  EXPECT_TRUE(info->extra_data.enemy_group.empty());

  RecordContext::Providers answers;
  // The clock answers with a fraction. At 100.5 a completion time of 100 has passed and 101 has
  // not.
  answers.SynchronizedSecond = [] { return 100.5; };
  ZovTest::ScopedRecordContext context(answers);
  EXPECT_TRUE(AssembleInfoExtension::IsPassed(*info));
  info->time_complete = 101;
  EXPECT_FALSE(AssembleInfoExtension::IsPassed(*info));
}

TEST(FleetRecordsTest, ShortLocationsAnswerNeutralValuesWithAnErrorLine) {
  ZovTest::LogCapture log;
  AssembleInfo info;
  // One coordinate is too few for a place, so the text form is empty and the vector form is zero
  // instead of reading past the end of the list.
  info.destination = {7};
  EXPECT_EQ(info.DestinationString(), "");
  EXPECT_FLOAT_EQ(info.Dist().x, 0.0f);
  EXPECT_EQ(info.TargetOwnerName(), "");
  // The count is a running total for this capture: two lines after the three calls above, then one
  // more for the assembly that has no leader to name.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);

  AssembleFleetInfo fleets;
  EXPECT_EQ(fleets.AssembleOwnerName(), "");
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
}

TEST(FleetRecordsTest, AssemblyOwnerIsTheLeadersFleet) {
  // The leader's fleet is deliberately second in the list, so the owner has to be found by
  // matching the account id of the assembly and not by taking the first fleet.
  auto info = Read<AssembleFleetInfo>(R"({"assemble_event": {"account_id": "lead"},
      "fleet_info": [{"account_id": "other", "name": "O"},
                     {"account_id": "lead", "name": "Lee", "guild_short_name": "GG", "profile_image": "p.png"}]})");
  EXPECT_EQ(info->AssembleOwnerName(), "[GG] Lee");
  EXPECT_EQ(info->AssembleOwnerProfile(), "p.png");
  // Once the leader's fleet is gone the name is empty. The remaining fleet belongs to someone else
  // and must not be shown as the owner.
  info->fleet_info.erase(info->fleet_info.begin() + 1);
  EXPECT_EQ(info->AssembleOwnerName(), "");
}

TEST(FleetRecordsTest, GatherEndTimeAndItsZeroSpeed) {
  GatherInfo gather;
  gather.gather_start_time = 1000;
  gather.gather_max = 500;
  gather.mining_speed = 2.0f;
  // The duration is the amount divided by the speed: 500 / 2 = 250 seconds, added to the start at
  // 1000.
  EXPECT_EQ(gather.gather_end_time(), 1250);
  gather.mining_speed = 3.0f;
  EXPECT_EQ(gather.gather_end_time(), 1166);  // 166.67 truncated
  // A start at the top of the 64-bit range ends there, never a wrapped time.
  gather.gather_start_time = std::numeric_limits<int64_t>::max() - 10;
  // At speed 3 the duration is 166 seconds but only 10 are left before the maximum, so the sum is
  // held there. Plain signed addition would overflow, which is undefined in C++.
  EXPECT_EQ(gather.gather_end_time(), std::numeric_limits<int64_t>::max());
  gather.gather_start_time = 1000;
  ZovTest::LogCapture log;
  // A speed of zero would mean dividing by zero. The end time equals the start instead, and one
  // error line is written.
  gather.mining_speed = 0.0f;
  EXPECT_EQ(gather.gather_end_time(), 1000);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  // A start at the end of the clock's range ends there, not before it began.
  gather.gather_start_time = std::numeric_limits<int64_t>::max() - 10;
  gather.mining_speed = 1.0f;
  EXPECT_EQ(gather.gather_end_time(), std::numeric_limits<int64_t>::max());
}

TEST(FleetRecordsTest, StationHoldsModulesTasksAndBuffsUnderTheirOwnKeys) {
  auto station = Read<Station>(R"({"location": [40, 50],
      "workbenches": {"MU1": {"task_id": "w1", "task_type": "upgrade"}},
      "modules": {"m1": {"module_id": "m1", "module_type": "harbor", "level": 3},
                  "m2": {"module_id": "m2", "module_type": "laboratory",
                         "task": {"task_id": "r1", "task_type": "tech_research", "research_key": 77}}},
      "tasks": [{"task_id": "t1", "task_type": "crafting", "item_key": 9}],
      "station_buff_list": [{"id": "b1", "ability_key": 12, "start_time": 1, "end_time": 2, "ability_value": 0.5}]})");
  EXPECT_EQ(station->location, (std::vector<int32_t>{40, 50}));
  // Workbenches are reached as named members such as MU1, whereas the modules below sit in a map
  // under their ids.
  EXPECT_EQ(station->workbenches.MU1.task_id, "w1");
  ASSERT_EQ(station->modules.size(), 2u);
  // The module_type text decides which C++ type is created, here harbor_module for "harbor".
  EXPECT_EQ(station->modules.at("m1")->GetRecordInfo().ShortName(), "harbor_module");
  // The map holds pointers to a common module type, so the cast is needed to reach the
  // laboratory's own task. A null result would mean that the wrong type was built.
  auto lab = std::dynamic_pointer_cast<laboratory_module>(station->modules.at("m2"));
  ASSERT_NE(lab, nullptr);
  ASSERT_NE(lab->task, nullptr);
  EXPECT_EQ(lab->task->research_key, 77);
  ASSERT_EQ(station->tasks.size(), 1u);
  // Tasks add their own id to the type name, and the type follows task_type: "crafting" gives
  // craftingTaskNet. Several tasks can therefore be announced separately; the buffs below follow
  // the same pattern.
  EXPECT_EQ(station->tasks[0]->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.craftingTaskNet.t1"});
  ASSERT_EQ(station->station_buff_list.size(), 1u);
  EXPECT_EQ(station->station_buff_list[0].DataKeys(),
            std::vector<std::string>{"Zov.Data.Source.Packet.StationBuff.b1"});
  EXPECT_FLOAT_EQ(station->station_buff_list[0].ability_value, 0.5f);
}

TEST(FleetRecordsTest, SituationsAndReports) {
  auto situation = Read<Situation>(R"({"event_command": 601, "total_troops": 2, "start_point": [1, 1],
      "target_info": {"target_type": "pirate_resource_base", "planet_key": "p"}})");
  // Command 601 counts as an assembly and maps to the join departure, so both answers come from
  // the same number.
  EXPECT_TRUE(situation->IsAssemble());
  EXPECT_EQ(situation->FleetCommand(), FleetCarrierEntityCommand::ASSEMBLE_JOIN_DEPART);
  ASSERT_NE(situation->target_info, nullptr);
  EXPECT_TRUE(situation->target_info->IsPirateResourceBase());
  EXPECT_FALSE(situation->target_info->IsStation());

  auto defence = Read<SectorDefenceInfo>(R"({"event_code": 5, "start_time": 1, "attack_count": 3,
      "reward_info": {"gold": 9000000000}, "status": "open"})");
  EXPECT_EQ(defence->event_code, 5);
  // The reward exceeds 32 bits, so the map values must be 64-bit.
  EXPECT_EQ(defence->reward_info.at("gold"), 9000000000);
  EXPECT_EQ(defence->status, "open");

  auto detail = Read<WarDetail>(R"({"nickname": "n", "ship_data": {"101": {"kill": 4, "dead": 1}}})");
  EXPECT_EQ(detail->ship_data.at("101").kill, 4);
}

// Loads tables: the fixture resets the static managers around the test, so a
// failed assertion leaves nothing loaded for the tests after it.
class FleetRecordsTablesTest : public ZovTest::LoopFixture {};

TEST_F(FleetRecordsTablesTest, TargetNamesAndIconsFromTheTables) {
  using Zov::Table::Manager;
  // Supplies the player's account id, which decides whether a station target is "My base" or
  // someone else's. The lambda is called on the spot so the providers are filled in within this
  // one declaration.
  ZovTest::ScopedRecordContext context([] {
    Zov::Data::Source::Packet::RecordContext::Providers answers;
    answers.MyAccountId = [] { return std::string("me"); };
    return answers;
  }());
  // These rows serve both fixed labels, such as "Council", and names that rows in the other tables
  // point to through _NAME. ASSERT stops the test if loading fails, since no later expectation
  // would mean anything.
  ASSERT_TRUE(Manager::str_table.LoadTable(R"([{"KEY":105814,"ENG":"My base"},{"KEY":101596,"ENG":"Council"},{"KEY":100680,"ENG":"Turret"},
    {"KEY":103026,"ENG":"Lv.{0}"},{"KEY":70,"ENG":"Tower"},{"KEY":71,"ENG":"Vega"},{"KEY":72,"ENG":"Gas Base"},
    {"KEY":73,"ENG":"Raiders"},{"KEY":900,"ENG":"Nine hundred"}])",
                                           false));
  ASSERT_TRUE(Manager::guild_building.LoadTable(R"([{"KEY":12,"_NAME":70,"IMAGE":"icon_tower"}])", false));
  ASSERT_TRUE(Manager::planet_etc.LoadTable(R"([{"KEY":"p7","_NAME":71,"GRADE":3}])", false));
  ASSERT_TRUE(Manager::pirate_resource_planet.LoadTable(
      R"([{"KEY":"prp_2","LEVEL":2,"_NAME":72,"ICON":"icon_prp"}])", false));
  // Enemy group names and levels are used by the assembly cases at the end; the situation case for
  // a monster shows the name it was sent.
  ASSERT_TRUE(Manager::enemy_group.LoadTable(R"([{"KEY":"pirate_3","LEVEL":3,"_NAME":73}])", false));

  struct Case {
    const char* type;
    const char* name;
    const char* object_id;
    const char* situationName;
    const char* icon;
  };
  // Traced for the pirate base: key prp_2 has level 2 and _NAME 72, so "Lv.{0}" becomes "Lv.2" and
  // "Gas Base" follows. Planet p7 has grade 3, which gives the icon suffix g03. The two station
  // rows differ only in object_id: "me" matches the player's account and gives "My base", while
  // "you" falls back to the sent name.
  for (const Case& c : {Case{"station", "Bob", "me", "My base", "icon_guild_commandcenter"},
                        Case{"station", "Bob", "you", "Bob", "icon_guild_commandcenter"},
                        Case{"center_council", "x", "", "Council", "icon_guild_assembly"},
                        Case{"council_turret", "x", "", "Turret", "icon_guild_turret"},
                        Case{"field_occupation", "Spot", "", "Spot", "icon_occupation"},
                        Case{"guild_building", "x", "", "Tower", "icon_tower"},
                        Case{"occupation_planet", "x", "", "Vega", "icon_occupation_planet_g03"},
                        Case{"pirate_resource_base", "x", "", "Lv.2 Gas Base", "icon_prp"},
                        Case{"monster", "Zed", "", "Zed", "icon_battle_destination_changed"}}) {
    Situation situation;
    situation.target_info = std::make_shared<Situation::TargetInfo>();
    situation.target_info->target_type = c.type;
    situation.target_info->name = c.name;
    situation.target_info->object_id = c.object_id;
    // Set for all cases, so it is the target type and not the presence of a key that selects the
    // building table.
    situation.target_info->guild_building_key = 12;
    // The same field refers to different tables depending on the type: prp_2 exists among the
    // pirate planets, p7 among the ordinary ones.
    situation.target_info->planet_key = std::string(c.type) == "pirate_resource_base" ? "prp_2" : "p7";
    EXPECT_EQ(situation.TargetName(), c.situationName) << c.type;
    EXPECT_EQ(situation.TargetIconName(), c.icon) << c.type;
  }
  Situation bare;
  // Without target data the name is empty and the icon falls back to the general one, the same
  // icon that the monster case gets.
  EXPECT_EQ(bare.TargetName(), "");
  EXPECT_EQ(bare.TargetIconName(), "icon_battle_destination_changed");
  bare.target_info = std::make_shared<Situation::TargetInfo>();
  bare.target_info->target_type = "occupation_planet";
  // No row has the key p8, so the icon uses grade 1 and the name stays empty.
  bare.target_info->planet_key = "p8";
  EXPECT_EQ(bare.TargetIconName(), "icon_occupation_planet_g01") << "grade 1 without a row";
  EXPECT_EQ(bare.TargetName(), "");

  struct AssembleCase {
    const char* type;
    const char* name;
    const char* expected;
  };
  // Assemblies resolve names differently from situations. An occupation planet's name is read as a
  // string key, so "900" gives "Nine hundred" while "p7" is not a number and gives empty text.
  // Monsters and event camps take level and name from the enemy group: pirate_3 gives "Lv.3
  // Raiders". Unknown types follow the string key rule as well.
  for (const AssembleCase& c : {AssembleCase{"station", "Bob", "Bob"}, AssembleCase{"guild_building", "x", "Tower"},
                                AssembleCase{"center_council", "x", "Council"},
                                AssembleCase{"council_turret", "x", "Turret"},
                                AssembleCase{"occupation_planet", "900", "Nine hundred"},
                                AssembleCase{"occupation_planet", "p7", ""},
                                AssembleCase{"pirate_resource_base", "x", "Lv.2 Gas Base"},
                                AssembleCase{"monster", "x", "Lv.3 Raiders"}, AssembleCase{"event_camp", "x", "Lv.3 Raiders"},
                                AssembleCase{"other", "900", "Nine hundred"}, AssembleCase{"other", "abc", ""}}) {
    AssembleInfo assemble;
    assemble.target_info = std::make_shared<AssembleInfo::TargetInfo>();
    assemble.target_info->target_type = c.type;
    assemble.target_info->name = c.name;
    assemble.target_info->guild_building_key = 12;
    assemble.target_info->planet_key = "prp_2";
    assemble.target_info->enemy_group = "pirate_3";
    EXPECT_EQ(assemble.TargetName(), c.expected) << c.type << " " << c.name;
  }
  // An assembly without target data answers with empty text and does not dereference the null
  // pointer.
  EXPECT_EQ(AssembleInfo().TargetName(), "");
}

}  // namespace
