#pragma once
// Client-state targets of the guild that the Guild and Reddot categories
// hold: membership, the guild's record, members, join requests, missions,
// research, support, donations, kickback gifts, store, battles, buildings,
// applicants, daily quests, maintenance, votes, advertisement, occupied
// planets, another guild being viewed, the join history and pirate bases.
// Each keeps what the store's callers read; the guild's own features give
// them the rest of their behaviour.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "data/records/guild_war_records.h"
#include "core/data/module_type.h"
#include "data/state/ability_container.h"
#include "data/state/base/common_targets.h"
#include "data/state/progress/occupation_planet_resource.h"
#include "data/state/target_data.h"

// The socket messages are only named here (data/records/socket/notice_messages.h).
namespace Zov::Net::Socket::Protocol {
struct GUILD_EVENT_NOTIFY;
struct UPDATE_GUILD_INFO_NOTIFY;
}  // namespace Zov::Net::Socket::Protocol

namespace Zov::Data::Target {

namespace GuildDetail {
namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
}  // namespace GuildDetail

#define ZOV_GUILD_TARGET(Name, ...)                                   \
  class Name : public RecordKeeper<__VA_ARGS__> {                     \
   public:                                                            \
    static constexpr const char* FullName = "Zov.Data.Target." #Name; \
  };

ZOV_GUILD_TARGET(GuildJoinRequestList, GuildDetail::P::GuildJoinRequest)
ZOV_GUILD_TARGET(GuildResearchButtonState, GuildDetail::P::GuildResearchButtonState)
ZOV_GUILD_TARGET(GuildDonateInfo, GuildDetail::P::GuildDonateInfo)
ZOV_GUILD_TARGET(GuildRecommend, GuildDetail::P::GuildRecommendInformation)
ZOV_GUILD_TARGET(GuildStoreInfo, GuildDetail::P::GuildStoreInfo, GuildDetail::P::GuildStoreItemInfoData)
ZOV_GUILD_TARGET(DataGuildUserInvitRecommendList, GuildDetail::P::GuildUserInvitRecommendList)
ZOV_GUILD_TARGET(GuildMaintenanceInfo, GuildDetail::P::GuildMaintenancePersonalStatus)
ZOV_GUILD_TARGET(GuildBattleSupportHistoryList, GuildDetail::P::GuildBattleSupportHistoryList)
ZOV_GUILD_TARGET(GuildBattleHistoryList, GuildDetail::P::GuildBattleHistoryList)
ZOV_GUILD_TARGET(GuildVoteList, GuildDetail::P::GuildVoteList, GuildDetail::P::GuildVoteInfo)
ZOV_GUILD_TARGET(GuildMaintenanceButtonInfo, GuildDetail::P::GuildMaintenanceButtonInfo)
ZOV_GUILD_TARGET(GuildOccupiedPlanetCountInfo, GuildDetail::P::GuildOccupiedPlanetInfoRefresh)
ZOV_GUILD_TARGET(OtherGuildInfo, GuildDetail::P::OtherGuildInfo, GuildDetail::P::OtherGuildMemberInfo)
ZOV_GUILD_TARGET(GuildPirateResourceBaseCount, GuildDetail::P::SourceGuildPirateResourceBaseCount)
ZOV_GUILD_TARGET(GuildBattleUpdate, GuildDetail::P::GuildBattleUpdate)
ZOV_GUILD_TARGET(OnGuildEventNotify, GuildDetail::S::GUILD_EVENT_NOTIFY)
ZOV_GUILD_TARGET(OnUpdateGuildInfoNotify, GuildDetail::S::UPDATE_GUILD_INFO_NOTIFY)

#undef ZOV_GUILD_TARGET

// The guild's daily and random quests: per quest (a guild_attendance row)
// its progress and up to five reward tiers, each taken, locked or open.
class DataGuildDailyQuest
    : public TargetOf<GuildDetail::P::GuildDailyQuestInfo, GuildDetail::P::GuildDailyQuestStatus,
                      GuildDetail::P::GuildDailyQuestReward, GuildDetail::P::GuildNextRefreshTime> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataGuildDailyQuest";

  enum class RewardState : int32_t { Empty = 0, Lock = 1, Open = 2 };
  struct RewardItem {
    std::string ItemId;
    int32_t Count = 0;
  };
  struct RewardInformation {
    int32_t IndexByCount = 0;  // 1, 2, ... over the tiers with a count
    int32_t Count = 0;         // progress the tier needs
    RewardState rewardStateType = RewardState::Lock;
    std::vector<Item> Items;
    std::map<EResourceType, int64_t> resources;
  };
  struct QuestInformation {
    std::string MetaKey;
    std::string Title;
    std::string Description;
    int32_t ProgressCount = 0;
    int32_t MaxCount = 0;
    std::vector<RewardInformation> RewardInformations;
  };
  // One tier while building: the items of its reward group and its positive
  // resource amounts (mineral, metal, gas, silver).
  struct TempRewardInformation {
    TempRewardInformation(int32_t groupId, int32_t r1, int32_t r2, int32_t r3, int32_t r4);
    int32_t Count = 0;
    std::vector<Item> Items;
    std::map<EResourceType, int64_t> resources;
  };

  int64_t RefreshEndTime = 0;  // epoch seconds

  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildDailyQuestInfo>& source) override;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildDailyQuestStatus>& source) override;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildDailyQuestReward>& source) override;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildNextRefreshTime>& source) override;

  std::vector<QuestInformation>& DailyQuest();
  std::vector<QuestInformation>& RandomQuests();
  const std::vector<RewardItem>& LastRewardItem() const { return _lastRewardItem; }

  // The views of a source; none without a source.
  std::optional<std::vector<QuestInformation>> GetQuestInformation(
      const std::optional<Zov::X::Dict<int32_t>>& source) const;

  // Tiers in state Open.
  int32_t GetDailyCompleteQuestCount();
  int32_t GetRandomCompleteQuestCount();
  int32_t GetCompleteQuestCount();
  // That resource summed over the Open tiers.
  int64_t GetDailyCompleteQuestResource(EResourceType type);
  int64_t GetRandomCompleteQuestResource(EResourceType type);

 private:
  void Rebuild();

  std::optional<Zov::X::Dict<int32_t>> _dailyQuestSource;
  std::optional<Zov::X::Dict<int32_t>> _randomQuestSource;
  std::vector<GuildDetail::P::GuildCoopMission> _rewardedItemInformation;
  std::optional<std::vector<QuestInformation>> _dailyQuest;
  std::optional<std::vector<QuestInformation>> _randomQuest;
  std::vector<RewardItem> _lastRewardItem;
};

// The player's membership.
class MyGuild : public TargetOf<GuildDetail::P::MyGuild> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.MyGuild";
  int32_t guild_id = 0;  // 0: in no guild
  int32_t guild_rank = 0;  // 5: the guild master
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::MyGuild>& source) override {
    guild_id = source->guild_id;
    guild_rank = source->guild_rank;
    return true;
  }
};

// A guild permission; the value is its bit in a rank's 64-bit permission mask.
enum class GuildPermission : int32_t {
  CHANGE_NATION = 0, REQUEST_MOVE, SEND_GUILD_ORDER, CHANGE_RANK_NAME, CHANGE_EMBLEM, CHANGE_SHORT_NAME,
  CHANGE_NAME, DISSOLVE, CHANGE_MASTER, DEPORT_MEMBER, CHANGE_AD, CHANGE_JOIN_CONDITION, INVITE_MEMBER,
  CHANGE_NOTICE, CHANGE_LANGUAGE, USE_GUILD_STORE, RESEARCH, START_EVENT, GUILD_MESSAGE_CONTROL, MEMBER_DEMOTE,
  MEMBER_PROMOTE, LEAVE, RANKING_INFO, SUPPORT, SUPPORT_RESOURCE, SEE_MEMBER, MAIL, MEMBER_LOCATION,
  MEMBER_ONLINE, SOCIAL, CHANGE_SOCIAL, GUILD_TAG, MANAGE_VOTE, MEMBER_CMD_LEVEL, DELETE_GUILD_MSG,
  DISCARD_OCCUPATION_PLANET, PLANET_COLOR_CHAGNE, ADD_GUILD_FLAG,
};

struct GuildPermissionClass {
  // The single-bit mask of a permission (its value taken modulo 64).
  static int64_t ToLongPermission(GuildPermission permission) {
    return static_cast<int64_t>(uint64_t{1} << (static_cast<uint32_t>(permission) & 63u));
  }
};

// The guild's recruiting advertisement.
class GuildPRInfo : public RecordKeeper<GuildDetail::P::GuildPRInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildPRInfo";
  // The advertisement text; when none was written (null, empty or blank),
  // the default text 103296 with the player's guild name.
  std::string GetPRString() const;
};

// The player's guild.
class Guild : public RecordKeeper<GuildDetail::P::Guild, GuildDetail::P::GuildLogList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Guild";
  std::string short_name;
  std::string master_name;
  // One mask per rank, index rank - 1.
  std::vector<int64_t> permissions;
  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::Guild>& source) override {
    short_name = source->short_name;
    master_name = source->master_name;
    permissions = source->permissions;
    return KeepsLast<GuildDetail::P::Guild>::UpdateBy(source);
  }
  // Whether the player's rank (the store's membership) holds the permission:
  // the master holds all once any mask arrived; false, with an error line,
  // before the masks arrived.
  bool HasPermission(GuildPermission permission) const;
};

// The guild's members: a whole list, or one member summary replaced by account id.
class GuildMemberList : public ITargetData<GuildDetail::P::GuildMemberList, GuildDetail::P::AccountSummary>,
                        public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildMemberList";
  std::vector<std::shared_ptr<GuildDetail::P::AccountSummary>> user_list;

  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildMemberList>& source) override;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::AccountSummary>& source) override;
  // The member with that account id, or null.
  std::shared_ptr<GuildDetail::P::AccountSummary> GetGuildMemeber(const std::string& accountId) const;
  // The members' bonus rows come with the guild feature.
  float GetAbilityValue(Ability::Key, Ability::Type, Ability::Target) override { return 0.0f; }
};

class GuildJoinUserList : public TargetOf<GuildDetail::P::GuildJoinUserList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildJoinUserList";
  std::vector<GuildDetail::P::RequestJoin> user_list;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildJoinUserList>& source) override {
    user_list = source->user_list;
    return true;
  }
};

class GuildApplicantInfo : public TargetOf<GuildDetail::P::GuildPositionApplicantList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildApplicantInfo";
  std::vector<GuildDetail::P::GuildPositionApplicantInfo> applicant_list;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildPositionApplicantList>& source) override {
    applicant_list = source->applicant_list;
    return true;
  }
};

// The guild missions: the last record and the badge counts derived from it
// against the synchronised clock.
class GuildMissionInfo : public TargetOf<GuildDetail::P::GuildMissionInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildMissionInfo";
  std::shared_ptr<GuildDetail::P::GuildMissionInfo> Source;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildMissionInfo>& source) override {
    Source = source;
    return true;
  }
  // 1 when no free (unpaid) mission of the player's is running, missions can
  // still be taken and some are offered; else 0.
  int32_t GetFreeAccept() const;
  // The player's own missions that have ended after a cooperation.
  int32_t GetProgressComplete() const;
  // The helped missions (not the player's own) that have ended completed.
  int32_t GetCooperationComplete() const;
};

// The guild research: an ability container (its bonus rows come with the guild feature).
class GuildResearch : public RecordKeeper<GuildDetail::P::GuildResearch, GuildDetail::P::GuildResearchList>,
                      public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildResearch";
  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildResearch>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    return KeepsLast<GuildDetail::P::GuildResearch>::UpdateBy(source);
  }
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildResearchList>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    return KeepsLast<GuildDetail::P::GuildResearchList>::UpdateBy(source);
  }
  float GetAbilityValue(Ability::Key, Ability::Type, Ability::Target) override { return 0.0f; }
};

class GuildResearchState : public RecordKeeper<GuildDetail::P::GuildResearchState> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildResearchState";
  // The donation wait of the held record has not ended yet.
  bool HasOverTimeDonation() const;
};

class GuildSupport : public TargetOf<GuildDetail::P::GuildSupport> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildSupport";
  std::vector<GuildDetail::P::GuildSupportData> guildSupportList;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildSupport>& source) override {
    guildSupportList = source->guildSupportList;
    return true;
  }
  // Requests of members other than the player.
  int32_t GetSupportCount() const;
  bool HasSupport() const { return GetSupportCount() > 0; }
};

class GuildKickbackStatus : public TargetOf<GuildDetail::P::GuildKickbackStatus> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildKickbackStatus";
  std::vector<GuildDetail::P::GuildKickbackStatusData> kickback_status;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildKickbackStatus>& source) override {
    kickback_status = source->kickback_status;
    return true;
  }
};

class GuildBattleInfo : public RecordKeeper<GuildDetail::P::GuildBattleInfo, GuildDetail::P::GuildBattleInfoRefresh,
                                            GuildDetail::P::AssembleInfo, GuildDetail::P::AssembleFleetInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildBattleInfo";
  int32_t guild_war_status_count = 0;
  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBattleInfoRefresh>& source) override {
    guild_war_status_count = source->guild_war_status_count;
    return KeepsLast<GuildDetail::P::GuildBattleInfoRefresh>::UpdateBy(source);
  }
};

// The guild buildings: an ability container (its bonus rows come with the guild feature).
class GuildBuildingInfoList
    : public RecordKeeper<GuildDetail::P::GuildBuildingInfo, GuildDetail::P::GuildBuildingList>,
      public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildBuildingInfoList";
  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBuildingInfo>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    return KeepsLast<GuildDetail::P::GuildBuildingInfo>::UpdateBy(source);
  }
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBuildingList>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    return KeepsLast<GuildDetail::P::GuildBuildingList>::UpdateBy(source);
  }
  float GetAbilityValue(Ability::Key, Ability::Type, Ability::Target) override { return 0.0f; }
};

// The guild's occupied planets: an ability container (its bonus rows come with the guild feature).
class GuildOccupationPlanetListInfo : public TargetOf<GuildDetail::P::GuildOccupationPlanetList>,
                                      public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildOccupationPlanetListInfo";
  std::vector<std::string> planet_key_list;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildOccupationPlanetList>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    planet_key_list = source->planet_list;
    return true;
  }
  float GetAbilityValue(Ability::Key, Ability::Type, Ability::Target) override { return 0.0f; }
};

// The resource stores of the guild's occupied planets: each planet's
// production since its start time, counting on from now at the summed rate
// of all planets, up to the "OCCUPIED_PLANET_R1_REWARD_MAX" ... "R4" caps.
class GuildOccupationPlanetResourceInfo : public RecordKeeper<GuildDetail::P::GuildOccupationPlanetResource> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildOccupationPlanetResourceInfo";
  OccupationPlanetResource mineral, metal, gas, silver;
  // The guild's occupied-planet list (the Guild category links it).
  std::weak_ptr<GuildOccupationPlanetListInfo> PlanetList;

  // Rebuilds the four stores; a planet without a planet_etc row adds nothing.
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildOccupationPlanetResource>& source) override;
  // Some store is full while the guild holds at least one planet.
  bool RedDot() const;
};

// Set from the account's join history, and by a membership record with a
// guild; a membership record without a guild leaves it as it was.
class TargetGuildJoinedHistory : public TargetOf<GuildDetail::P::AccountExtraInfo, GuildDetail::P::MyGuild> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetGuildJoinedHistory";
  bool HaveJoinedGuild = false;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::AccountExtraInfo>& source) override {
    HaveJoinedGuild = source->guild_join_history > 0;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::MyGuild>& source) override {
    if (source->guild_id != 0) HaveJoinedGuild = true;
    return true;
  }
};

// Signal targets of the guild badges: no data, every record is a change.
class GuildReddotLobby : public TargetOf<GuildDetail::P::GuildSupport, GuildDetail::P::GuildBattleInfoRefresh> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildReddotLobby";
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildSupport>&) override { return true; }
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBattleInfoRefresh>&) override { return true; }
};

class GuildReddotGuildMain : public TargetOf<GuildDetail::P::GuildSupport, GuildDetail::P::GuildBattleInfoRefresh> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildReddotGuildMain";
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildSupport>&) override { return true; }
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBattleInfoRefresh>&) override { return true; }
};

}  // namespace Zov::Data::Target
