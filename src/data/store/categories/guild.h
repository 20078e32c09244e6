#pragma once
// The Guild category: everything the client knows about the player's guild
// and about guilds in general, one container per guild target, and the
// derived answers that pages, web calls and other categories ask (in a
// guild, its master, may create one, may use support, has the join-time
// window passed).
#include <cstdint>
#include <memory>

#include "data/store/manager.h"

namespace Zov::Data::Target {
class DataGuildDailyQuest;
class DataGuildUserInvitRecommendList;
class Guild;
class GuildApplicantInfo;
class GuildBattleHistoryList;
class GuildBattleInfo;
class GuildBattleSupportHistoryList;
class GuildBuildingInfoList;
class GuildDonateInfo;
class GuildJoinRequestList;
class GuildJoinUserList;
class GuildKickbackStatus;
class GuildMaintenanceButtonInfo;
class GuildMaintenanceInfo;
class GuildMemberList;
class GuildMissionInfo;
class GuildOccupationPlanetListInfo;
class GuildOccupationPlanetResourceInfo;
class GuildOccupiedPlanetCountInfo;
class GuildPRInfo;
class GuildPirateResourceBaseCount;
class GuildRecommend;
class GuildResearch;
class GuildResearchButtonState;
class GuildResearchState;
class GuildStoreInfo;
class GuildSupport;
class GuildVoteList;
class MyGuild;
class OtherGuildInfo;
class TargetGuildJoinedHistory;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Guild : public Manager::IDataCategory {
 public:
  Guild() { Init(); }
  // Makes the 34 containers in their fixed order (a record that feeds two
  // targets updates them in this order, the membership before the join
  // history); the last 3 (signals) are registered but not kept.
  void Init() override;
  void Reset() override { Init(); }

  // The current target of each kept container.
  static std::shared_ptr<Target::MyGuild> MyGuild();
  static std::shared_ptr<Target::Guild> GuildData();
  static std::shared_ptr<Target::GuildMemberList> GuildMemberList();
  static std::shared_ptr<Target::GuildJoinRequestList> GuildRequestList();
  static std::shared_ptr<Target::GuildJoinUserList> GuildJoinUserList();
  static std::shared_ptr<Target::GuildMissionInfo> GuildMission();
  static std::shared_ptr<Target::GuildResearch> GuildResearch();
  static std::shared_ptr<Target::GuildResearchState> GuildResearchState();
  static std::shared_ptr<Target::GuildResearchButtonState> GuildResearchButtonState();
  static std::shared_ptr<Target::GuildSupport> GuildSupport();
  static std::shared_ptr<Target::GuildDonateInfo> GuildDonateInfo();
  static std::shared_ptr<Target::GuildRecommend> GuildRecommend();
  static std::shared_ptr<Target::GuildKickbackStatus> GuildKickbackStatus();
  static std::shared_ptr<Target::GuildStoreInfo> GuildStoreInfo();
  static std::shared_ptr<Target::GuildBattleInfo> GuildBattleInfo();
  static std::shared_ptr<Target::DataGuildUserInvitRecommendList> GuildUserInvitRecommendList();
  static std::shared_ptr<Target::GuildBuildingInfoList> GuildBuildingList();
  static std::shared_ptr<Target::DataGuildDailyQuest> DataGuildDailyQuest();
  static std::shared_ptr<Target::GuildApplicantInfo> GuildApplicantInfo();
  static std::shared_ptr<Target::GuildMaintenanceInfo> GuildMaintenanceInfo();
  static std::shared_ptr<Target::GuildBattleSupportHistoryList> GuildBattleSupportHistory();
  static std::shared_ptr<Target::GuildBattleHistoryList> GuildBattleHistory();
  static std::shared_ptr<Target::GuildVoteList> GuildVoteList();
  static std::shared_ptr<Target::GuildMaintenanceButtonInfo> GuildMaintenanceButton();
  static std::shared_ptr<Target::GuildPRInfo> GuildPRInfo();
  static std::shared_ptr<Target::GuildOccupiedPlanetCountInfo> GuildOccupiedPlanetCount();
  static std::shared_ptr<Target::GuildOccupationPlanetListInfo> GuildOccupationPlanetList();
  static std::shared_ptr<Target::GuildOccupationPlanetResourceInfo> GuildOccupationPlanetResource();
  static std::shared_ptr<Target::OtherGuildInfo> OtherGuildInfo();
  static std::shared_ptr<Target::TargetGuildJoinedHistory> GuildJoinedHistory();
  static std::shared_ptr<Target::GuildPirateResourceBaseCount> GuildPirateResourceBaseCount();

  // The player's guild id is not 0.
  static bool IsGuildJoined();
  // The player has been in a guild at some time.
  static bool HaveGuildJoined();
  // In a guild, at rank 5.
  static bool IsGuildMaster();
  // In a guild, and it is that one.
  static bool IsMyGuild(int32_t guildId);
  // In a guild, and the embassy exists with a level above 0.
  static bool IsGuildSupportAvailable();
  // The embassy is built, the command centre has "GUILD_CREATE_LEVEL" and the
  // player has "GUILD_CREATE_CASH" gold; false without either module.
  static bool IsAbleGuildCreateCondition();

  // Whether the setting's window has passed since the player joined the
  // guild. While it has not, a toast tells the player how long is left; a
  // player not found among the members gets false and no toast.
  static bool IsPassedDonateCheckTime();
  static bool IsPassedMissionCheckTime();
  static bool IsPassedDailyMissionCheckTime();
  static bool IsPassedOccupationPlanetCheckTime();

 private:
  // Makes every container in the category's creation order, which is the
  // order in which a record type that several containers read updates them
  // and tells their callbacks (guild_activities.cpp, the file with the
  // lighter includes).
  static void InitContainers();

  static std::shared_ptr<IManagedData<Target::MyGuild>> _myGuild;
  static std::shared_ptr<IManagedData<Target::Guild>> _guild;
  static std::shared_ptr<IManagedData<Target::GuildMemberList>> _guildMemberList;
  static std::shared_ptr<IManagedData<Target::GuildJoinRequestList>> _guildRequestList;
  static std::shared_ptr<IManagedData<Target::GuildJoinUserList>> _guildJoinUserList;
  static std::shared_ptr<IManagedData<Target::GuildMissionInfo>> _guildMissionInfo;
  static std::shared_ptr<IManagedData<Target::GuildResearch>> _guildResearch;
  static std::shared_ptr<IManagedData<Target::GuildResearchState>> _guildResearchState;
  static std::shared_ptr<IManagedData<Target::GuildResearchButtonState>> _guildResearchButtonState;
  static std::shared_ptr<IManagedData<Target::GuildSupport>> _guildSupportList;
  static std::shared_ptr<IManagedData<Target::GuildDonateInfo>> _guildDonateInfo;
  static std::shared_ptr<IManagedData<Target::GuildRecommend>> _guildRecommend;
  static std::shared_ptr<IManagedData<Target::GuildKickbackStatus>> _guildKickbackStatus;
  static std::shared_ptr<IManagedData<Target::GuildStoreInfo>> _guildStoreInfo;
  static std::shared_ptr<IManagedData<Target::GuildBattleInfo>> _guildBattleInfo;
  static std::shared_ptr<IManagedData<Target::DataGuildUserInvitRecommendList>> _guildUserInvitRecommendList;
  static std::shared_ptr<IManagedData<Target::GuildBuildingInfoList>> _guildBuildingList;
  static std::shared_ptr<IManagedData<Target::DataGuildDailyQuest>> _guildDailyQuest;
  static std::shared_ptr<IManagedData<Target::GuildApplicantInfo>> _guildApplicantList;
  static std::shared_ptr<IManagedData<Target::GuildMaintenanceInfo>> _guildMaintenanceInfo;
  static std::shared_ptr<IManagedData<Target::GuildBattleSupportHistoryList>> _guildBattleSupportHistoryList;
  static std::shared_ptr<IManagedData<Target::GuildBattleHistoryList>> _guildBattleHistoryList;
  static std::shared_ptr<IManagedData<Target::GuildVoteList>> _guildVoteList;
  static std::shared_ptr<IManagedData<Target::GuildMaintenanceButtonInfo>> _guildMaintenanceButton;
  static std::shared_ptr<IManagedData<Target::GuildPRInfo>> _guildPRInfo;
  static std::shared_ptr<IManagedData<Target::GuildOccupiedPlanetCountInfo>> _guildOccupiedPlanetCount;
  static std::shared_ptr<IManagedData<Target::GuildOccupationPlanetListInfo>> _guildOccupationPlanetList;
  static std::shared_ptr<IManagedData<Target::GuildOccupationPlanetResourceInfo>> _guildOccupationPlanetResource;
  static std::shared_ptr<IManagedData<Target::OtherGuildInfo>> _otherGuildInfo;
  static std::shared_ptr<IManagedData<Target::TargetGuildJoinedHistory>> _guildJoinedHistory;
  static std::shared_ptr<IManagedData<Target::GuildPirateResourceBaseCount>> _guildPirateResourceBaseCount;
};

}  // namespace Zov::Data
