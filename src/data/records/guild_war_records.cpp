/*
 * Builds the guild battle record from its separate rally lists, adds up war counts and stationed
 * ships, and registers the war, building, maintenance, storage and planet records. The two totals
 * are worked out from the record's fields at each call and are not stored, so they follow later
 * changes to those fields. Both add in 64 bits, and their callers should keep the result that
 * wide. The constructor, the totals and the registration share no state, so they need no order
 * among themselves.
 */
#include "data/records/guild_war_records.h"

#include <utility>

namespace Zov::Data::Source::Packet {

// Sixteen of the eighteen parameters have the type Rallies, so two swapped arguments still compile
// and put rallies in the wrong list. Check calls by position: first the eight lists of the guild's
// own moves, from attack to scout_other_occupation_planet, then the eight of moves against it,
// from defence to scout_our_occupation_planet, and last the two for rebels. The lists are taken by
// value and moved into the fields, so a caller that moves its arguments in avoids copying them.
// Members are initialised in the order the class declares them, whatever the order here; that does
// no harm, because each one reads just its own parameter.
GuildBattleInfo::GuildBattleInfo(Rallies attack, Gathering assemble_wait, Rallies assemble_moving,
                                 Rallies attack_other_guild_building, Rallies occupy_other_guild_building,
                                 Rallies attack_other_occupation_planet, Rallies occupy_other_occupation_planet,
                                 Rallies scout_other_occupation_planet, Rallies defence, Gathering enemy_assemble_wait,
                                 Rallies enemy_assemble_moving, Rallies attack_my_guild_building,
                                 Rallies occupy_my_guild_building, Rallies attack_occupation_planet,
                                 Rallies occupy_occupation_planet, Rallies scout_our_occupation_planet,
                                 Rallies rebels_defence, Rallies rebels_special_defence)
    : attack_list(std::move(attack)),
      assemble_wait_list(std::move(assemble_wait)),
      assemble_moving_list(std::move(assemble_moving)),
      attack_other_guild_building_list(std::move(attack_other_guild_building)),
      occupy_other_guild_building_list(std::move(occupy_other_guild_building)),
      attack_other_occupation_planet_list(std::move(attack_other_occupation_planet)),
      occupy_other_occupation_planet_list(std::move(occupy_other_occupation_planet)),
      scout_other_occupation_planet_list(std::move(scout_other_occupation_planet)),
      defence_list(std::move(defence)),
      enemy_assemble_wait_list(std::move(enemy_assemble_wait)),
      enemy_assemble_moving_list(std::move(enemy_assemble_moving)),
      attack_my_guild_building_list(std::move(attack_my_guild_building)),
      occupy_my_guild_building_list(std::move(occupy_my_guild_building)),
      attack_occupation_planet_list(std::move(attack_occupation_planet)),
      occupy_occupation_planet_list(std::move(occupy_occupation_planet)),
      scout_our_occupation_planet_list(std::move(scout_our_occupation_planet)),
      rebels_defence_list(std::move(rebels_defence)),
      rebels_special_defence_list(std::move(rebels_special_defence)) {}

// Adds fourteen kinds of activity, seven of the guild's own and seven against it. Scouting and
// rebel rallies, which GuildBattleInfo does list, are not part of the sum. A new count field has
// no effect on the total until it is added to the array.
int64_t GuildWarStatusDetailCount::TotalCount() const {
  // Summed wide: fourteen server counts can exceed 32 bits together.
  const int32_t counts[] = {attack_count,
                            assemble_wait_count,
                            assemble_move_count,
                            attack_other_guild_building_count,
                            occupy_other_guild_building_count,
                            attack_other_occupation_planet_count,
                            occupy_other_occupation_planet_count,
                            defence_count,
                            enemy_assemble_wait_count,
                            enemy_assemble_moving_count,
                            attack_my_guild_building_count,
                            occupy_my_guild_building_count,
                            attack_occupation_planet_count,
                            occupy_occupation_planet_count};
  // The total must be 64 bits wide before the first addition, since each count is widened to the
  // type of total as it is added. Two counts of 2,000,000,000 give 4,000,000,000, which is above
  // the 32-bit limit of 2,147,483,647. Negative counts are not filtered out and would lower the
  // total.
  int64_t total = 0;
  for (int32_t count : counts) total += count;
  return total;
}

// Adds the ships of all fleets whatever their kind, as the key of a departure_ships entry is
// ignored and its value is taken as the number of ships. Two fleets with 3 and 5 ships in one and
// 2 in the other give 10. A building without fleets, or with fleets that have no entries, gives 0.
int64_t GuildBuildingEntityInfo::TotalShipCount() const {
  int64_t total = 0;
  for (const auto& fleet : fleets) {
    for (const auto& entry : fleet.departure_ships) total += entry.second;
  }
  return total;
}

// Covers the same records, in the same order, as the ZOV_RECORD_DEFINE list below; keep the two in
// step when a record is added or removed. RegisterGuildRecords does not call this function, so
// start-up code has to call both.
void RegisterGuildWarRecords() {
  using namespace Zov::X;
  RegisterRecord<GuildBattleInfo>();
  RegisterRecord<GuildWarStatusDetailCount>();
  RegisterRecord<GuildBattleInfoRefresh>();
  RegisterRecord<GuildBattleUpdate>();
  RegisterRecord<GuildBattleHistory>();
  RegisterRecord<GuildBattleHistoryList>();
  RegisterRecord<GuildBattleSupportHistory>();
  RegisterRecord<GuildBattleSupportHistoryList>();
  RegisterRecord<GuildBuildingInfo>();
  RegisterRecord<GuildBuildingList>();
  RegisterRecord<GuildBuildingEntityInfo>();
  RegisterRecord<GuildMaintenanceButtonInfo>();
  RegisterRecord<GuildMaintenanceShipInfo>();
  RegisterRecord<GuildMaintenanceInfo>();
  RegisterRecord<GuildMaintenancePersonalStatus>();
  RegisterRecord<GuildStorageInfo>();
  RegisterRecord<GuildStorageMyStockInfo>();
  RegisterRecord<GuildResourceMiningInfo>();
  RegisterRecord<GuildOccupiedPlanetInfoRefresh>();
  RegisterRecord<GuildOccupationPlanetList>();
  RegisterRecord<GuildOccupationPlanetResource>();
  RegisterRecord<SourceGuildPirateResourceBaseCount>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of guild_war_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildBattleInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildWarStatusDetailCount)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildBattleInfoRefresh)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildBattleUpdate)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildBattleHistory)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildBattleHistoryList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildBattleSupportHistory)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildBattleSupportHistoryList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildBuildingInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildBuildingList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildBuildingEntityInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildMaintenanceButtonInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildMaintenanceShipInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildMaintenanceInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildMaintenancePersonalStatus)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildStorageInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildStorageMyStockInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildResourceMiningInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildOccupiedPlanetInfoRefresh)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildOccupationPlanetList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildOccupationPlanetResource)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceGuildPirateResourceBaseCount)
