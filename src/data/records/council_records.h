#pragma once
// Ranking entries and the occupation-planet war's store history.
#include <cstdint>
#include <string>

#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {

struct RankingBase : Zov::X::XObject {
  ZOV_RECORD(RankingBase, Zov::X::XObject, "Zov.Data.Source.Packet.RankingBase")
  int32_t rank = 0;

  static void DescribeFields(Zov::X::Fields<RankingBase>& f) {
    f("rank", &RankingBase::rank);
  }
};

struct RankingUser : RankingBase {
  ZOV_RECORD(RankingUser, RankingBase, "Zov.Data.Source.Packet.RankingUser")
  std::string account_id;
  std::string name;
  std::string profile_image;
  std::string guild_short_name;
  std::string guild_name;

  static void DescribeFields(Zov::X::Fields<RankingUser>& f) {
    f("account_id", &RankingUser::account_id)("name", &RankingUser::name)
     ("profile_image", &RankingUser::profile_image)("guild_short_name", &RankingUser::guild_short_name)
     ("guild_name", &RankingUser::guild_name);
  }
};

struct RankingOccupationPlanetWar : RankingUser {
  ZOV_RECORD(RankingOccupationPlanetWar, RankingUser, "Zov.Data.Source.Packet.RankingOccupationPlanetWar")
  int32_t point = 0;

  static void DescribeFields(Zov::X::Fields<RankingOccupationPlanetWar>& f) {
    f("point", &RankingOccupationPlanetWar::point);
  }
};

struct OccupationPlanetWarStoreHistoryItem : Zov::X::XObject {
  ZOV_RECORD(OccupationPlanetWarStoreHistoryItem, Zov::X::XObject,
             "Zov.Data.Source.Packet.OccupationPlanetWarStoreHistoryItem")
  int32_t store_key = 0;
  int32_t item_id = 0;
  int32_t count = 0;

  static void DescribeFields(Zov::X::Fields<OccupationPlanetWarStoreHistoryItem>& f) {
    f("store_key", &OccupationPlanetWarStoreHistoryItem::store_key)
     ("item_id", &OccupationPlanetWarStoreHistoryItem::item_id)
     ("count", &OccupationPlanetWarStoreHistoryItem::count);
  }
};

void RegisterCouncilRecords();

}  // namespace Zov::Data::Source::Packet
