#pragma once
// Client-state targets of the sector council that the Council category
// holds, and the leaderboard targets of the Ranking category. Each keeps what
// the store's callers read; the council and ranking features give them the
// rest of their behaviour.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/records/council_records.h"
#include "data/state/ability_container.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

namespace CouncilDetail {
namespace P = Zov::Data::Source::Packet;
}  // namespace CouncilDetail

// One council record per sector: a record replaces the one held for its
// server id. An ability container (the council's bonus rows come with the
// council feature).
class CouncilInfo : public ITargetData<CouncilDetail::P::CouncilInfo, CouncilDetail::P::CouncilStatus>,
                    public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CouncilInfo";
  std::map<int64_t, std::shared_ptr<CouncilDetail::P::CouncilInfo>> Infos;
  std::map<int64_t, std::shared_ptr<CouncilDetail::P::CouncilStatus>> Statuses;

  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilInfo>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    Infos[source->server_id] = source;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilStatus>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    Statuses[source->server_id] = source;
    return true;
  }
  // The record held for the sector (-1: the player's own), or null.
  std::shared_ptr<CouncilDetail::P::CouncilInfo> Get(int64_t serverId) const;
  float GetAbilityValue(Ability::Key, Ability::Type, Ability::Target) override { return 0.0f; }
};

// The council abilities: an ability container (its bonus rows come with the council feature).
class CouncilAbilityInfo
    : public RecordKeeper<CouncilDetail::P::CouncilAbilityInfo, CouncilDetail::P::CouncilAbilityInfoUse>,
      public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CouncilAbilityInfo";
  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilAbilityInfo>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    return KeepsLast<CouncilDetail::P::CouncilAbilityInfo>::UpdateBy(source);
  }
  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilAbilityInfoUse>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    return KeepsLast<CouncilDetail::P::CouncilAbilityInfoUse>::UpdateBy(source);
  }
  float GetAbilityValue(Ability::Key, Ability::Type, Ability::Target) override { return 0.0f; }
};

// The activity log pages loaded so far, per sector, oldest page first. Pages
// are only appended; the first-page request empties a sector's list in place.
class CouncilActivityLogList : public ITargetData<CouncilDetail::P::CouncilActivityLogList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CouncilActivityLogList";
  using Log = CouncilDetail::P::CouncilActivityLog;
  // A full page holds this many entries; a shorter one is the last.
  static constexpr size_t PageSize = 20;

  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilActivityLogList>& source) override;

  // Whether any page was loaded for the sector.
  bool HasLog(int64_t serverId) const { return logs_.count(serverId) != 0; }
  // The sector's list, which the caller may change in place; for a sector
  // without one, a new empty list that the target does not keep.
  std::vector<Log>& Get(int64_t serverId);
  // Whether another page may exist: the loaded count is a whole number of pages (0 too).
  bool HasRemainLog(int64_t serverId) const;
  // The id of the last loaded entry (the next page starts after it); 0 when none.
  int32_t GetLastIndex(int64_t serverId) const;

 private:
  std::map<int64_t, std::vector<Log>> logs_;
  std::vector<Log> unheld_;
};

#define ZOV_KEEPER_TARGET(Name, FullText, ...)        \
  class Name : public RecordKeeper<__VA_ARGS__> {     \
   public:                                            \
    static constexpr const char* FullName = FullText; \
  };

ZOV_KEEPER_TARGET(CouncilHackingInfo, "Zov.Data.Target.CouncilHackingInfo", CouncilDetail::P::CouncilHackingInfo)
ZOV_KEEPER_TARGET(CouncilContributeRanking, "Zov.Data.Target.CouncilContributeRanking",
                  CouncilDetail::P::CouncilContributeRanking)
ZOV_KEEPER_TARGET(CouncilTop100UserList, "Zov.Data.Target.CouncilTop100UserList", CouncilDetail::P::CouncilTop100UserList)
ZOV_KEEPER_TARGET(CouncilConsulList, "Zov.Data.Target.CouncilConsulList", CouncilDetail::P::CouncilConsulList)
ZOV_KEEPER_TARGET(CouncilOccupyInfo, "Zov.Data.Target.CouncilOccupyInfo", CouncilDetail::P::CouncilOccupyInfo)
ZOV_KEEPER_TARGET(OnNotifyCouncilHackingGatherResourceInfo, "Zov.Data.Target.OnNotifyCouncilHackingGatherResourceInfo",
                  CouncilDetail::P::OnNotifyCouncilHackingGatherResource)
ZOV_KEEPER_TARGET(OnNotifyCouncilContributeInfo, "Zov.Data.Target.OnNotifyCouncilContributeInfo",
                  CouncilDetail::P::OnNotifyCouncilContribute)

namespace Ranking {
#define ZOV_RANKING_TARGET(Name, ...) ZOV_KEEPER_TARGET(Name, "Zov.Data.Target.Ranking." #Name, __VA_ARGS__)
ZOV_RANKING_TARGET(RankingGuildForce, CouncilDetail::P::RankingInfo<CouncilDetail::P::RankingGuildForce>)
ZOV_RANKING_TARGET(RankingGuildKillCount, CouncilDetail::P::RankingInfo<CouncilDetail::P::RankingGuildKillCount>)
ZOV_RANKING_TARGET(RankingUserForce, CouncilDetail::P::RankingInfo<CouncilDetail::P::RankingUserForce>)
ZOV_RANKING_TARGET(RankingUserKillCount, CouncilDetail::P::RankingInfo<CouncilDetail::P::RankingUserKillCount>)
ZOV_RANKING_TARGET(RankingUserCommandCenterLevel,
                   CouncilDetail::P::RankingInfo<CouncilDetail::P::RankingUserCommandCenterLevel>)
ZOV_RANKING_TARGET(RankingUserCommanderLevel, CouncilDetail::P::RankingInfo<CouncilDetail::P::RankingUserCommanderLevel>)
ZOV_RANKING_TARGET(RankingSector, CouncilDetail::P::RankingInfo<CouncilDetail::P::RankingSector>)
ZOV_RANKING_TARGET(RankingPersonal, CouncilDetail::P::RankingInfo<CouncilDetail::P::RankingPersonal>)
ZOV_RANKING_TARGET(RankingeRebelStrikesBack, CouncilDetail::P::RankingInfo<CouncilDetail::P::RankingeRebelStrikesBack>)
ZOV_RANKING_TARGET(RankingeRebelStrikesBackGuild,
                   CouncilDetail::P::RankingInfo<CouncilDetail::P::RankingeRebelStrikesBackGuild>)
ZOV_RANKING_TARGET(RankingUnidentifiedSignalGuild,
                   CouncilDetail::P::RankingInfo<CouncilDetail::P::RankingUnidentifiedSignalGuild>)
ZOV_RANKING_TARGET(RankingUnidentifiedSignalMemberPoint, CouncilDetail::P::RankingUnidentifiedSignalMemberPointInfo)
ZOV_RANKING_TARGET(RankingOccupationPlanetWar, CouncilDetail::P::RankingInfo<CouncilDetail::P::RankingOccupationPlanetWar>)
ZOV_RANKING_TARGET(RankingDarkZoneHallOfHonor, CouncilDetail::P::RankingDarkZoneHallOfHonorInfo)
ZOV_RANKING_TARGET(RankingDarkZone, CouncilDetail::P::RankingDarkZoneInfo, CouncilDetail::P::RankingDarkZoneMyInfo)
ZOV_RANKING_TARGET(RankingDarkZoneDeepHallOfHonor, CouncilDetail::P::RankingDarkZoneDeepHallOfHonorInfo)
ZOV_RANKING_TARGET(RankingDarkZoneDeep, CouncilDetail::P::RankingDarkZoneDeepInfo,
                   CouncilDetail::P::RankingDarkZoneDeepMyInfo)
#undef ZOV_RANKING_TARGET
}  // namespace Ranking

#undef ZOV_KEEPER_TARGET

}  // namespace Zov::Data::Target
