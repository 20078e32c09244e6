/*
 * Turns command names into codes and sorts codes into groups. The name lookup scans a table that
 * mirrors the enum, while the group tests compare the bare number with fixed lists and ranges. The
 * groups overlap, so one command can pass several tests, and a code that the table doesn't hold
 * passes none. A new command needs a row in the table and a place in each group it belongs to,
 * because nothing is derived from its name.
 */
#include "data/records/fleet_command.h"

#include <algorithm>
#include <initializer_list>

namespace Zov::Data::Source::Packet {

namespace {
// Compares as int32_t, so the lists below can be written as plain numbers that match the table.
bool In(FleetCarrierEntityCommand command, std::initializer_list<int32_t> codes) {
  const auto code = static_cast<int32_t>(command);
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}
// Both ends count: with 801 and 807, the codes 801 and 807 pass and 812 does not.
bool Between(FleetCarrierEntityCommand command, int32_t lo, int32_t hi) {
  const auto code = static_cast<int32_t>(command);
  return code >= lo && code <= hi;
}
// Every member's name, as table rows spell the commands.
constexpr struct {
  // The views point at string literals, which live as long as the program, so no copies are made.
  std::string_view name;
  int32_t value;
} kFleetCommandNames[] = {
    {"None", 0},
    {"MONSTER_BATTLE_DEPART", 101},
    {"MONSTER_BATTLE_IN", 170},
    {"MONSTER_RETURN_MOVE", 191},
    {"FREE_CAMP_BATTLE_DEPART", 201},
    {"FREE_CAMP_BATTLE_IN", 270},
    {"STATION_BATTLE_DEPART", 301},
    {"STATION_BATTLE_DEFENCE_SUPPORT_DEPART", 302},
    {"STATION_TRANSPORT_DEPART", 303},
    {"STATION_DEFENCE_SUPPORT_EVENT", 311},
    {"STATION_BATTLE_IN", 370},
    {"RETURN_FLEET_MOVE", 391},
    {"TRANSPORT_RETURN_MOVE", 392},
    {"FIELD_OCCUPATION_DEPART", 401},
    {"FIELD_OCCUPATION_BATTLE_DEPART", 402},
    {"FIELD_OCCUPATION_EVENT", 411},
    {"FIELD_OCCUPATION_BATTLE_IN", 470},
    {"RESOURCE_PLANET_DEPART", 501},
    {"RESOURCE_PLANET_BATTLE_DEPART", 502},
    {"RESOURCE_PLANET_HARVEST_EVENT", 511},
    {"RESOURCE_PLANET_BATTLE_IN", 570},
    {"HARVEST_RETURN_MOVE", 591},
    {"ASSEMBLE_JOIN_DEPART", 601},
    {"ASSEMBLE_DEPART_WAIT", 611},
    {"SCOUT_DEPART", 701},
    {"SCOUT_RETURN_MOVE", 791},
    {"CENTER_COUNCIL_BATTLE_DEPART", 801},
    {"CENTER_COUNCIL_DEPART", 802},
    {"CENTER_COUNCIL_JOIN_DEPART", 803},
    {"OCCUPATION_PLANET_BATTLE_DEPART", 804},
    {"OCCUPATION_PLANET_JOIN_DEPART", 805},
    {"OCCUPATION_PLANET_BUILDING_DEPART", 806},
    {"OCCUPATION_PLANET_TRADE_DEPART", 807},
    {"CENTER_COUNCIL_CONQUER", 812},
    {"CONQUER_OBJECT", 813},
    {"REVOLUTION_DEPART", 842},
    {"OCCUPATION_PLANET_CONQUER_EVENT", 851},
    {"OCCUPATION_PLANET_BUILDING_CONSTRUCT", 853},
    {"OCCUPATION_PLANET_TRADE_EVENT", 855},
    {"PIRATE_RESOURCE_BASE_BATTLE_DEPART", 861},
    {"PIRATE_RESOURCE_BASE_GATHER_DEPART", 862},
    {"PIRATE_RESOURCE_BASE_GATHERING", 863},
    {"PIRATE_RESOURCE_BASE_BATTLE_IN", 865},
    {"CENTER_COUNCIL_BATTLE_IN", 870},
    {"OCCUPATION_PLANET_BATTLE_IN", 871},
    {"REVOLUTION_BATTLE_IN", 872},
    {"GUILD_BUILDING_FRIENDSHIP_ATTACK_DEPART", 901},
    {"GUILD_BUILDING_FRIENDSHIP_SUPPORT_DEPART", 902},
    {"GUILD_BUILDING_FRIENDSHIP_DEPART", 903},
    {"GUILD_BUILDING_FRIENDSHIP_TRANSPORT_DEPART", 904},
    {"GUILD_BUILDING_ATTACK_DEPART", 905},
    {"GUILD_BUILDING_SUPPORT_DEPART", 906},
    {"GUILD_BUILDING_DEPART", 907},
    {"GUILD_BUILDING_RESOURCE_DEPART", 908},
    {"GUILD_BUILDING_CONSTRUCT", 911},
    {"GUILD_BUILDING_ATTACK", 912},
    {"GUILD_BUILDING_DEFENSE_SUPPORT_EVENT", 913},
    {"GUILD_BUILDING_RESOURCE_HARVEST_EVENT", 914},
    {"GUILD_BUILDING_BATTLE_IN", 970},
    {"COME_BACK_HOME", 999},
    {"VISIT_DEPART", 1001},
    {"VISIT_RETURN_MOVE", 1002},
    {"Max", 2147483647}
};
}  // namespace

// The match is exact and case matters. On failure value is left untouched, so callers must test
// the returned bool: "None" is a valid name that yields 0.
bool FleetCarrierEntityCommandFromName(std::string_view name, int32_t& value) {
  for (const auto& member : kFleetCommandNames) {
    if (member.name == name) {
      value = member.value;
      return true;
    }
  }
  return false;
}

// Covers the way to the fight, not the fight itself: 101 passes here, while 170 passes
// IsBattleCommand. Each code in this list also passes IsMovingCommand.
bool path_MapEntityCommandExtension::IsAttackCommand(Command c) {
  return In(c, {101, 201, 301, 402, 502, 801, 804, 842, 861, 901, 905});
}
bool path_MapEntityCommandExtension::IsHuntingCommand(Command c) { return In(c, {101, 201}); }
// Holds the codes whose names end in BATTLE_IN. GUILD_BUILDING_ATTACK, 912, is not among them.
bool path_MapEntityCommandExtension::IsBattleCommand(Command c) {
  return In(c, {170, 270, 370, 470, 570, 865, 870, 871, 872, 970});
}
// Outward travel only. Return codes such as 391 fail here, so a test for travel in either
// direction must also ask IsReturnCommand. The ranges take in whole runs: 905 passes, and 911, a
// construction code, does not.
bool path_MapEntityCommandExtension::IsMovingCommand(Command c) {
  return In(c, {101, 201, 301, 302, 303, 401, 402, 501, 502, 601, 701, 842, 861, 862, 1001}) ||
         Between(c, 801, 807) || Between(c, 901, 908);
}
bool path_MapEntityCommandExtension::IsReturnCommand(Command c) { return In(c, {191, 391, 392, 591, 791, 1002}); }
// Spans both directions: 701 and 1001 also count as moving, 791 and 1002 as returning.
bool path_MapEntityCommandExtension::IsScoutCommand(Command c) { return In(c, {701, 791, 1001, 1002}); }
bool path_MapEntityCommandExtension::IsResourceSupportCommand(Command c) { return In(c, {303, 392}); }
// Mixes travel out, work on the spot and the way back, as in 501, 511 and 591. The guild
// building's 914 is in, but its departure 908 is not.
bool path_MapEntityCommandExtension::IsHarvestCommand(Command c) { return In(c, {501, 511, 591, 862, 863, 914}); }
bool path_MapEntityCommandExtension::IsTradeCommand(Command c) { return In(c, {807, 855}); }
// Only 401 passes; 402, the departure to a battle over a field, is an attack.
bool path_MapEntityCommandExtension::IsMoveToNoneTargetCommand(Command c) { return In(c, {401}); }
// 601 is also a moving code, while 611 is a wait and is not. The join departures 803 and 805 are
// not in this group.
bool path_MapEntityCommandExtension::IsAssembleJoinCommand(Command c) { return In(c, {601, 611}); }
// Joins one attack code, 842, with one battle code, 872, so it holds both on the way and in the
// fight.
bool path_MapEntityCommandExtension::IsRebelsAttackCommand(Command c) { return In(c, {842, 872}); }

}  // namespace Zov::Data::Source::Packet
