#pragma once
// Small records that client code builds and posts to the data store (web-call
// handlers, socket handlers, targets and screens): visit counts, guild flags
// and their red dot, the advertising counters, the nuclear buff, the
// commander profile, the dispatch power-up guide count and the pirate
// resource planet fleets. Each keys itself by its type's full name.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records/fleet_records.h"
#include "data/records/guild_flag.h"
#include "data/records/guild_flag_red_dot_source.h"
#include "data/records/source_data.h"

namespace Zov::Data::Source {

struct VisitCount : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(VisitCount, Zov::Data::SourceData, "Zov.Data.Source.VisitCount")
  // Null stands for "no dictionary".
  std::shared_ptr<Zov::X::Dict<int32_t>> BattleCount;
  VisitCount() = default;
  explicit VisitCount(std::shared_ptr<Zov::X::Dict<int32_t>> battleCount)
      : BattleCount(std::move(battleCount)) {}
};

struct GuildFlagList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildFlagList, Zov::Data::SourceData, "Zov.Data.Source.GuildFlagList")
  std::vector<GuildFlag> guild_flag_list;
  GuildFlagList() = default;
  explicit GuildFlagList(std::vector<GuildFlag> flags) : guild_flag_list(std::move(flags)) {}
};

// One advertising counter: a plain value.
// A plain value (no data-store record); mapped so that the advertising
// answer can be read.
struct AdData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(AdData, Zov::X::XObject, "Zov.Data.Source.AdData")
  ZOV_FIELDS(
    (int32_t, count)
    (int64_t, last_time))
};

struct AdInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(AdInfo, Zov::Data::SourceData, "Zov.Data.Source.AdInfo")
  Zov::X::Dict<AdData> advertising;
  AdInfo() = default;
  explicit AdInfo(Zov::X::Dict<AdData> ads) : advertising(std::move(ads)) {}
};

// The player's chosen nuclear convergence and battery item, as texts.
struct NuclearBuff : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(NuclearBuff, Zov::Data::SourceData, "Zov.Data.Source.NuclearBuff")
  std::string convergence;
  std::string battery_item_key;
  NuclearBuff() = default;
  NuclearBuff(std::string convergenceKey, std::string batteryItemKey)
      : convergence(std::move(convergenceKey)), battery_item_key(std::move(batteryItemKey)) {}
};

namespace Commander {
struct SourceProfile : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceProfile, Zov::Data::SourceData, "Zov.Data.Source.Commander.SourceProfile")
  // Fields, so that the profile cache binds them by name.
  ZOV_FIELDS(
    (std::string, AcountId)
    (std::string, ImageURL))
  SourceProfile() = default;
  SourceProfile(std::string accountId, std::string imageUrl)
      : AcountId(std::move(accountId)), ImageURL(std::move(imageUrl)) {}
};
}  // namespace Commander

struct SourceDepartPowerUpGuideOpenCount : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceDepartPowerUpGuideOpenCount, Zov::Data::SourceData,
             "Zov.Data.Source.SourceDepartPowerUpGuideOpenCount")
  int32_t OpenCount = 0;
};

struct SourcePirateResourcePlanetFleetInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourcePirateResourcePlanetFleetInfo, Zov::Data::SourceData,
             "Zov.Data.Source.SourcePirateResourcePlanetFleetInfo")
  int32_t max_member_count = 0;
  int32_t max_ship_count = 0;
  std::vector<std::shared_ptr<Source::Packet::FleetInfo>> fleet_list;
};

}  // namespace Zov::Data::Source
