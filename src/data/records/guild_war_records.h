#pragma once
// Guild-war records that map entities carry: the building part of a guild
// building on the map.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/fleet_records.h"

namespace Zov::Data::Source::Packet {

// The building part of a guild-building map entity: kind, key, durability, the
// fleets stationed in it, whether it stands empty, and for a mining building the
// resources left and the amount mined per second.
struct GuildBuildingEntityInfo : Zov::X::XObject {
  ZOV_RECORD(GuildBuildingEntityInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildBuildingEntityInfo")
  int32_t kind = 0;
  std::string guild_building_key;
  int32_t current_hp = 0;
  std::vector<FleetInfo> fleets;
  bool bare_info = false;
  int64_t amount = 0;
  float dps = 0;

  static void DescribeFields(Zov::X::Fields<GuildBuildingEntityInfo>& f) {
    f("kind", &GuildBuildingEntityInfo::kind)
     ("guild_building_key", &GuildBuildingEntityInfo::guild_building_key)
     ("current_hp", &GuildBuildingEntityInfo::current_hp)("fleets", &GuildBuildingEntityInfo::fleets)
     ("bare_info", &GuildBuildingEntityInfo::bare_info)("amount", &GuildBuildingEntityInfo::amount)
     ("dps", &GuildBuildingEntityInfo::dps);
  }
};

void RegisterGuildWarRecords();

}  // namespace Zov::Data::Source::Packet
