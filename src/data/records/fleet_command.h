#pragma once
// Fleet command codes: what a fleet on the field is doing, and the static tests
// that sort the codes into attack, battle, moving, return, scout, harvest and
// the other groups.
#include <cstdint>
#include <string_view>

namespace Zov::Data::Source::Packet {

// `Zov.Data.Source.Packet.FleetCarrierEntity.Command`; FleetCarrierEntity names it Command.
enum class FleetCarrierEntityCommand : int32_t {
  None = 0,
  MONSTER_BATTLE_DEPART = 101,
  MONSTER_BATTLE_IN = 170,
  MONSTER_RETURN_MOVE = 191,
  FREE_CAMP_BATTLE_DEPART = 201,
  FREE_CAMP_BATTLE_IN = 270,
  STATION_BATTLE_DEPART = 301,
  STATION_BATTLE_DEFENCE_SUPPORT_DEPART = 302,
  STATION_TRANSPORT_DEPART = 303,
  STATION_DEFENCE_SUPPORT_EVENT = 311,
  STATION_BATTLE_IN = 370,
  RETURN_FLEET_MOVE = 391,
  TRANSPORT_RETURN_MOVE = 392,
  FIELD_OCCUPATION_DEPART = 401,
  FIELD_OCCUPATION_BATTLE_DEPART = 402,
  FIELD_OCCUPATION_EVENT = 411,
  FIELD_OCCUPATION_BATTLE_IN = 470,
  RESOURCE_PLANET_DEPART = 501,
  RESOURCE_PLANET_BATTLE_DEPART = 502,
  RESOURCE_PLANET_HARVEST_EVENT = 511,
  RESOURCE_PLANET_BATTLE_IN = 570,
  HARVEST_RETURN_MOVE = 591,
  ASSEMBLE_JOIN_DEPART = 601,
  ASSEMBLE_DEPART_WAIT = 611,
  SCOUT_DEPART = 701,
  SCOUT_RETURN_MOVE = 791,
  CENTER_COUNCIL_BATTLE_DEPART = 801,
  CENTER_COUNCIL_DEPART = 802,
  CENTER_COUNCIL_JOIN_DEPART = 803,
  OCCUPATION_PLANET_BATTLE_DEPART = 804,
  OCCUPATION_PLANET_JOIN_DEPART = 805,
  OCCUPATION_PLANET_BUILDING_DEPART = 806,
  OCCUPATION_PLANET_TRADE_DEPART = 807,
  CENTER_COUNCIL_CONQUER = 812,
  CONQUER_OBJECT = 813,
  REVOLUTION_DEPART = 842,
  OCCUPATION_PLANET_CONQUER_EVENT = 851,
  OCCUPATION_PLANET_BUILDING_CONSTRUCT = 853,
  OCCUPATION_PLANET_TRADE_EVENT = 855,
  PIRATE_RESOURCE_BASE_BATTLE_DEPART = 861,
  PIRATE_RESOURCE_BASE_GATHER_DEPART = 862,
  PIRATE_RESOURCE_BASE_GATHERING = 863,
  PIRATE_RESOURCE_BASE_BATTLE_IN = 865,
  CENTER_COUNCIL_BATTLE_IN = 870,
  OCCUPATION_PLANET_BATTLE_IN = 871,
  REVOLUTION_BATTLE_IN = 872,
  GUILD_BUILDING_FRIENDSHIP_ATTACK_DEPART = 901,
  GUILD_BUILDING_FRIENDSHIP_SUPPORT_DEPART = 902,
  GUILD_BUILDING_FRIENDSHIP_DEPART = 903,
  GUILD_BUILDING_FRIENDSHIP_TRANSPORT_DEPART = 904,
  GUILD_BUILDING_ATTACK_DEPART = 905,
  GUILD_BUILDING_SUPPORT_DEPART = 906,
  GUILD_BUILDING_DEPART = 907,
  GUILD_BUILDING_RESOURCE_DEPART = 908,
  GUILD_BUILDING_CONSTRUCT = 911,
  GUILD_BUILDING_ATTACK = 912,
  GUILD_BUILDING_DEFENSE_SUPPORT_EVENT = 913,
  GUILD_BUILDING_RESOURCE_HARVEST_EVENT = 914,
  GUILD_BUILDING_BATTLE_IN = 970,
  COME_BACK_HOME = 999,
  VISIT_DEPART = 1001,
  VISIT_RETURN_MOVE = 1002,
  Max = 2147483647,
};

// The member named exactly `name` ("SCOUT_DEPART"), as its code; false when
// the text names no member.
bool FleetCarrierEntityCommandFromName(std::string_view name, int32_t& value);

// The command groups. COME_BACK_HOME belongs to none; the visit codes count as scouting.
struct path_MapEntityCommandExtension {
  using Command = FleetCarrierEntityCommand;
  static bool IsAttackCommand(Command command);
  static bool IsHuntingCommand(Command command);
  static bool IsBattleCommand(Command command);
  static bool IsMovingCommand(Command command);
  static bool IsReturnCommand(Command command);
  static bool IsScoutCommand(Command command);
  static bool IsResourceSupportCommand(Command command);
  static bool IsHarvestCommand(Command command);
  static bool IsTradeCommand(Command command);
  static bool IsMoveToNoneTargetCommand(Command command);
  static bool IsAssembleJoinCommand(Command command);
  static bool IsRebelsAttackCommand(Command command);
};

}  // namespace Zov::Data::Source::Packet
