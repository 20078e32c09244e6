#pragma once
// Client-state targets of the sector council that the Council category
// holds, and the leaderboard targets of the Ranking category. Each keeps what
// the store's callers read; the council and ranking features give them the
// rest of their behaviour.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/records/council_records.h"
#include "data/state/social/ranking_slot.h"
#include "data/state/ability_container.h"
#include "data/state/target_data.h"

namespace Zov::Table {
struct council_jobTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

namespace CouncilDetail {
namespace P = Zov::Data::Source::Packet;
}  // namespace CouncilDetail

// One council record per sector: a record replaces the one held for its
// server id. An ability container: the skill rows of the office the player
// holds in the own sector, unless that sector's council is shut down.
class CouncilInfo : public ITargetData<CouncilDetail::P::CouncilInfo, CouncilDetail::P::CouncilStatus>,
                    public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CouncilInfo";
  using Holder = std::shared_ptr<CouncilDetail::P::AccountSummary>;
  // The council's phase, as a status record's `GetState` reads it.
  using Status = CouncilDetail::P::CouncilStatus::State;
  std::map<int64_t, std::shared_ptr<CouncilDetail::P::CouncilInfo>> Infos;
  std::map<int64_t, std::shared_ptr<CouncilDetail::P::CouncilStatus>> Statuses;

  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilInfo>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    Infos[source->server_id] = source;
    return true;
  }
  // No change of its own: the status comes in the update of its council
  // record, whose change covers both.
  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilStatus>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    Statuses[source->server_id] = source;
    return false;
  }
  // Every query takes -1 for the player's own sector.
  std::shared_ptr<CouncilDetail::P::CouncilInfo> Get(int64_t serverId) const;
  std::shared_ptr<CouncilDetail::P::CouncilStatus> GetStatus(int64_t serverId) const;
  // The office lookups log "invalid CouncilInfo" for a sector without a record.
  bool HasPosition(const std::string& accountId, int64_t serverId) const;
  // The holder of office 1 (consul) to 17 (spy), or null.
  Holder GetCouncilAppointment(int32_t job, int64_t serverId) const;
  // The office's holder is the player.
  bool HasJob(int32_t job, int64_t serverId) const;
  // When offices 2 to 17 can be appointed again; 0 for the consul and others.
  int64_t GetAppointableTime(int32_t job, int64_t serverId) const;
  // Packages 101 to 103 still to give; 0 for any other index.
  int32_t GetPackageRemainCount(int32_t packageIndex, int64_t serverId) const;
  // The council_job row of the highest-numbered office the account holds, or null.
  const Table::council_jobTableItem* GetJobTableItem(const std::string& accountId, int64_t serverId) const;
  // "{server_name}#{id}" of the player's own sector.
  std::string GetSectorName() const;
  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;

 private:
  std::shared_ptr<CouncilDetail::P::CouncilInfo> Checked(int64_t serverId) const;
};

// The council abilities of each sector by council_hall key. An ability
// container: the own sector's abilities that run now. Each record sets the
// council timers of its abilities; the target stops them when it goes (a
// store reset leaves none running).
class CouncilAbilityInfo
    : public TargetOf<CouncilDetail::P::CouncilAbilityInfo, CouncilDetail::P::CouncilAbilityInfoUse>,
      public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CouncilAbilityInfo";
  using Abilities = Zov::X::Dict<CouncilDetail::P::CouncilAbilityData>;
  CouncilAbilityInfo() = default;
  CouncilAbilityInfo(const CouncilAbilityInfo&) = delete;
  CouncilAbilityInfo& operator=(const CouncilAbilityInfo&) = delete;
  ~CouncilAbilityInfo() override;

  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilAbilityInfo>& source) override;
  // One used ability of the own sector; an ability the sector does not list is ignored.
  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilAbilityInfoUse>& source) override;
  const Abilities* GetCouncilAbilityDatas(int64_t serverId) const;
  const CouncilDetail::P::CouncilAbilityData* GetCouncilAbilityData(const std::string& key, int64_t serverId) const;
  int32_t GetCouncilAbilityUseCount(const std::string& key, int64_t serverId) const;
  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;
  // Stops and removes every council timer this target set.
  void StopTimers();

 private:
  void SetTimer(int64_t serverId, const std::string& key, const CouncilDetail::P::CouncilAbilityData& data);
  std::map<int64_t, Abilities> _abilities;
  std::vector<std::pair<int64_t, int32_t>> _timers;  // (server, timer kind) set so far
};

// The hacking systems of each sector. A record sets the sector's panopticon
// and shutdown timers, which the target stops when it goes.
class CouncilHackingInfo : public TargetOf<CouncilDetail::P::CouncilHackingInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CouncilHackingInfo";
  CouncilHackingInfo() = default;
  CouncilHackingInfo(const CouncilHackingInfo&) = delete;
  CouncilHackingInfo& operator=(const CouncilHackingInfo&) = delete;
  ~CouncilHackingInfo() override;
  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilHackingInfo>& source) override;
  std::shared_ptr<CouncilDetail::P::CouncilHackingInfo> Get(int64_t serverId) const;
  // Stops and removes every council timer this target set.
  void StopTimers();

 private:
  std::map<int64_t, std::shared_ptr<CouncilDetail::P::CouncilHackingInfo>> _infos;
  std::vector<int64_t> _servers;  // sectors whose timers were set
};

// One hacking system as the hacking popup shows it.
class CouncilHackingData {
 public:
  int64_t point = 0;
  int64_t start_time = 0;
  int64_t end_time = 0;
};

// Each sector's consul history; a record replaces the sector's list.
class CouncilConsulList : public TargetOf<CouncilDetail::P::CouncilConsulList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CouncilConsulList";
  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilConsulList>& source) override;
  const std::vector<CouncilDetail::P::CouncilConsul>* Get(int64_t serverId) const;

 private:
  std::map<int64_t, std::vector<CouncilDetail::P::CouncilConsul>> _consuls;
};

class CouncilTop100UserList : public TargetOf<CouncilDetail::P::CouncilTop100UserList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CouncilTop100UserList";
  std::vector<CouncilDetail::P::AccountSummary> user_list;
  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilTop100UserList>& source) override {
    user_list = source->user_list;
    return true;
  }
};

class OnNotifyCouncilContributeInfo : public TargetOf<CouncilDetail::P::OnNotifyCouncilContribute> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnNotifyCouncilContributeInfo";
  int64_t use_noble_coin = 0;
  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::OnNotifyCouncilContribute>& source) override {
    use_noble_coin = source->use_noble_coin;
    return true;
  }
};

// The coins a hacking attempt moved: a success takes them from the council
// to the player; a failure loses the player's stake.
class OnNotifyCouncilHackingGatherResourceInfo
    : public TargetOf<CouncilDetail::P::OnNotifyCouncilHackingGatherResource> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnNotifyCouncilHackingGatherResourceInfo";
  int32_t result = 0;
  int64_t gather_council_coin = 0;
  int64_t gather_noble_coin = 0;
  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::OnNotifyCouncilHackingGatherResource>& source) override;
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

  // Every query takes -1 for the player's own sector.
  // Whether any page was loaded for the sector.
  bool HasLog(int64_t serverId) const;
  // The sector's list, which the caller may change in place; for a sector
  // without one, a new empty list each call that the target does not keep.
  std::shared_ptr<std::vector<Log>> Get(int64_t serverId);
  // Whether another page may exist: the loaded count is a whole number of pages (0 too).
  bool HasRemainLog(int64_t serverId) const;
  // The id of the last loaded entry (the next page starts after it); 0 when none.
  int32_t GetLastIndex(int64_t serverId) const;

 private:
  std::map<int64_t, std::shared_ptr<std::vector<Log>>> logs_;  // never null
};

// The last contribution ranking of the council.
class CouncilContributeRanking : public RecordKeeper<CouncilDetail::P::CouncilContributeRanking> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CouncilContributeRanking";
  std::shared_ptr<CouncilDetail::P::CouncilContributeRanking> councilRanking;  // null before the first
  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilContributeRanking>& source) override;
};

// Which guild holds the centre council, and when the conquest and election run.
class CouncilOccupyInfo : public RecordKeeper<CouncilDetail::P::CouncilOccupyInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CouncilOccupyInfo";
  std::shared_ptr<CouncilDetail::P::CouncilOccupyInfo> occupyInfo;  // null before the first
  bool UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilOccupyInfo>& source) override;
};

namespace Ranking {

namespace RP = CouncilDetail::P;

// What the list leaderboards answer alike.
class IRanking {
 public:
  virtual ~IRanking() = default;
  // The entries in server order, as their common base.
  virtual std::vector<const RP::RankingBase*> RankingBaseList() const = 0;
  virtual const RP::RankingBase* MyRankingBase() const = 0;
  int32_t RankingListCount() const { return static_cast<int32_t>(RankingBaseList().size()); }
  virtual int64_t ServerId() const = 0;
  virtual bool IsGuildRanking() const = 0;
};

// One leaderboard of entry type TRanking: each record replaces the whole
// list, the player's entry and the sector (so another sector's list replaces
// the own one). The last record is kept as well.
template <class TRanking>
class RankingInfo : public RecordKeeper<RP::RankingInfo<TRanking>>, public IRanking {
 public:
  std::vector<TRanking> RankingList;
  std::shared_ptr<TRanking> MyRanking;
  int64_t ServerId_ = 0;

  bool UpdateBy(const std::shared_ptr<RP::RankingInfo<TRanking>>& source) override {
    KeepsLast<RP::RankingInfo<TRanking>>::UpdateBy(source);
    RankingList = source->ranking_data;
    MyRanking = source->my_ranking;
    ServerId_ = source->server_id;
    return true;
  }
  std::vector<const RP::RankingBase*> RankingBaseList() const override {
    std::vector<const RP::RankingBase*> list;
    for (const TRanking& entry : RankingList) list.push_back(&entry);
    return list;
  }
  const RP::RankingBase* MyRankingBase() const override { return MyRanking.get(); }
  int64_t ServerId() const override { return ServerId_; }
  bool IsGuildRanking() const override { return std::is_base_of_v<RP::RankingGuild, TRanking>; }
};

enum class RankingType : int32_t {
  GuildForce = 0, GuildKillCount = 1, UserForce = 2, UserKillCount = 3, UserCommandCenterLevel = 4,
  UserCommanderLevel = 5, RankingSector = 6, RankingeRebelStrikesBack = 7, RankingeRebelStrikesBackGuild = 8,
};

#define ZOV_RANKING_TARGET(Name)                                          \
  class Name : public RankingInfo<RP::Name> {                             \
   public:                                                                \
    static constexpr const char* FullName = "Zov.Data.Target.Ranking." #Name; \
  };
ZOV_RANKING_TARGET(RankingGuildForce)
ZOV_RANKING_TARGET(RankingGuildKillCount)
ZOV_RANKING_TARGET(RankingUserForce)
ZOV_RANKING_TARGET(RankingUserKillCount)
ZOV_RANKING_TARGET(RankingUserCommandCenterLevel)
ZOV_RANKING_TARGET(RankingUserCommanderLevel)
ZOV_RANKING_TARGET(RankingSector)
ZOV_RANKING_TARGET(RankingPersonal)
ZOV_RANKING_TARGET(RankingeRebelStrikesBack)
ZOV_RANKING_TARGET(RankingeRebelStrikesBackGuild)
ZOV_RANKING_TARGET(RankingUnidentifiedSignalGuild)
ZOV_RANKING_TARGET(RankingOccupationPlanetWar)
#undef ZOV_RANKING_TARGET

// The points of the guild's members in the unidentified-signal event.
class RankingUnidentifiedSignalMemberPoint : public RecordKeeper<RP::RankingUnidentifiedSignalMemberPointInfo>,
                                             public IRanking {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Ranking.RankingUnidentifiedSignalMemberPoint";
  std::vector<RP::RankingUnidentifiedSignalMemberPoint> RankingList;
  std::shared_ptr<RP::RankingUnidentifiedSignalMemberPoint> MyRanking;
  int64_t ServerId_ = 0;
  bool UpdateBy(const std::shared_ptr<RP::RankingUnidentifiedSignalMemberPointInfo>& source) override;
  std::vector<const RP::RankingBase*> RankingBaseList() const override;
  const RP::RankingBase* MyRankingBase() const override { return MyRanking.get(); }
  int64_t ServerId() const override { return ServerId_; }
  bool IsGuildRanking() const override { return false; }
};

// The dark-zone leaderboards: a list record replaces the list and the
// player's entry; a my-info record only the player's entry.
class BaseRankingDarkZone {
 public:
  virtual ~BaseRankingDarkZone() = default;
  virtual std::vector<const RP::BaseRankingDarkZone*> RankingBaseList() const = 0;
  virtual const RP::BaseRankingDarkZone* MyRankingBase() const = 0;
};

template <class TEntry, class TList, class TMine>
class DarkZoneRanking : public RecordKeeper<TList, TMine>, public BaseRankingDarkZone {
 public:
  std::vector<TEntry> RankingList;
  std::shared_ptr<TEntry> MyRanking;
  bool UpdateBy(const std::shared_ptr<TList>& source) override {
    KeepsLast<TList>::UpdateBy(source);
    RankingList = source->ranking_data;
    MyRanking = source->my_ranking;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<TMine>& source) override {
    KeepsLast<TMine>::UpdateBy(source);
    MyRanking = source->myRanking;
    return true;
  }
  std::vector<const RP::BaseRankingDarkZone*> RankingBaseList() const override {
    std::vector<const RP::BaseRankingDarkZone*> list;
    for (const TEntry& entry : RankingList) list.push_back(&entry);
    return list;
  }
  const RP::BaseRankingDarkZone* MyRankingBase() const override { return MyRanking.get(); }
};

class RankingDarkZone : public DarkZoneRanking<RP::RankingDarkZone, RP::RankingDarkZoneInfo, RP::RankingDarkZoneMyInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Ranking.RankingDarkZone";
};

class RankingDarkZoneDeep
    : public DarkZoneRanking<RP::RankingDarkZoneDeep, RP::RankingDarkZoneDeepInfo, RP::RankingDarkZoneDeepMyInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Ranking.RankingDarkZoneDeep";
};

// The halls of honour: the list and the likes the player has given.
class BaseRankingDarkZoneHallOfHonor {
 public:
  virtual ~BaseRankingDarkZoneHallOfHonor() = default;
  // The entries in server order, as their common base.
  virtual std::vector<const RP::BaseRankingDarkZoneHallOfHonor*> RankingBaseList() const = 0;
  int32_t LikeCount = 0;
  // "DARKZONE_EVENT_LIKE_COUNT" minus the likes given, never below 0.
  int32_t RemainLikeCount() const;
};

template <class TEntry, class TList>
class HallOfHonorRanking : public RecordKeeper<TList>, public BaseRankingDarkZoneHallOfHonor {
 public:
  std::vector<TEntry> RankingList;
  bool UpdateBy(const std::shared_ptr<TList>& source) override {
    KeepsLast<TList>::UpdateBy(source);
    RankingList = source->ranking_data;
    LikeCount = source->now_count;
    return true;
  }
  std::vector<const RP::BaseRankingDarkZoneHallOfHonor*> RankingBaseList() const override {
    std::vector<const RP::BaseRankingDarkZoneHallOfHonor*> list;
    for (const TEntry& entry : RankingList) list.push_back(&entry);
    return list;
  }
};

class RankingDarkZoneHallOfHonor
    : public HallOfHonorRanking<RP::RankingDarkZoneHallOfHonor, RP::RankingDarkZoneHallOfHonorInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Ranking.RankingDarkZoneHallOfHonor";
};

class RankingDarkZoneDeepHallOfHonor
    : public HallOfHonorRanking<RP::RankingDarkZoneDeepHallOfHonor, RP::RankingDarkZoneDeepHallOfHonorInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Ranking.RankingDarkZoneDeepHallOfHonor";
};

}  // namespace Ranking

// The plain ranking row of the journey-war event state is RankingSlot
// (data/state/social/ranking_slot.h).

}  // namespace Zov::Data::Target
