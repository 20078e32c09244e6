// The Guild category's containers, all made here in creation order, and the
// accessors of what the guild does together: missions, research, support and
// donations, kickbacks, the store, buildings, daily quests, maintenance,
// battles and their histories, votes, planets and pirate bases.
#include "data/store/categories/guild.h"

#include "data/state/social/guild_targets.h"
#include "data/state/base/common_targets.h"
#include "data/store/categories/category_access.h"
#include "data/store/categories/common.h"
#include "data/store/managed_data.h"
#include "data/records/socket/notice_messages.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace S = Net::Socket::Protocol;
namespace T = Target;
using detail::ValueOf;

// Storage for the containers of the guild's shared activities. The membership containers are
// defined in guild.cpp, yet InitContainers() below fills both sets, so a new container needs its
// definition in one file and its Create line here.
std::shared_ptr<IManagedData<T::GuildMissionInfo>> Manager::Guild::_guildMissionInfo;
std::shared_ptr<IManagedData<T::GuildResearch>> Manager::Guild::_guildResearch;
std::shared_ptr<IManagedData<T::GuildResearchState>> Manager::Guild::_guildResearchState;
std::shared_ptr<IManagedData<T::GuildResearchButtonState>> Manager::Guild::_guildResearchButtonState;
std::shared_ptr<IManagedData<T::GuildSupport>> Manager::Guild::_guildSupportList;
std::shared_ptr<IManagedData<T::GuildDonateInfo>> Manager::Guild::_guildDonateInfo;
std::shared_ptr<IManagedData<T::GuildKickbackStatus>> Manager::Guild::_guildKickbackStatus;
std::shared_ptr<IManagedData<T::GuildStoreInfo>> Manager::Guild::_guildStoreInfo;
std::shared_ptr<IManagedData<T::GuildBattleInfo>> Manager::Guild::_guildBattleInfo;
std::shared_ptr<IManagedData<T::GuildBuildingInfoList>> Manager::Guild::_guildBuildingList;
std::shared_ptr<IManagedData<T::DataGuildDailyQuest>> Manager::Guild::_guildDailyQuest;
std::shared_ptr<IManagedData<T::GuildMaintenanceInfo>> Manager::Guild::_guildMaintenanceInfo;
std::shared_ptr<IManagedData<T::GuildBattleSupportHistoryList>> Manager::Guild::_guildBattleSupportHistoryList;
std::shared_ptr<IManagedData<T::GuildBattleHistoryList>> Manager::Guild::_guildBattleHistoryList;
std::shared_ptr<IManagedData<T::GuildVoteList>> Manager::Guild::_guildVoteList;
std::shared_ptr<IManagedData<T::GuildMaintenanceButtonInfo>> Manager::Guild::_guildMaintenanceButton;
std::shared_ptr<IManagedData<T::GuildOccupiedPlanetCountInfo>> Manager::Guild::_guildOccupiedPlanetCount;
std::shared_ptr<IManagedData<T::GuildOccupationPlanetListInfo>> Manager::Guild::_guildOccupationPlanetList;
std::shared_ptr<IManagedData<T::GuildOccupationPlanetResourceInfo>> Manager::Guild::_guildOccupationPlanetResource;
std::shared_ptr<IManagedData<T::GuildPirateResourceBaseCount>> Manager::Guild::_guildPirateResourceBaseCount;

// Works in three stages: end the countdowns of the old targets, make a container with each Create
// call, then link targets that need one another. The links come last because they read Value() of
// containers made further up. They must be set again on each run, since the targets they join are
// new each time. On the first run the container pointers are still empty when the first stage
// looks at them.
void Manager::Guild::InitContainers() {
  // A page may still hold the old candidates and mission board: their
  // countdowns end here.
  if (const auto applicants = ValueOf(_guildApplicantList)) applicants->StopTimers();
  // Has to come before _guildMissionInfo is assigned below, because after that the old board can
  // no longer be reached from here. A pointer that GuildMission() gave out earlier then refers to
  // a board whose entries are disposed, so fetch it again after a reset.
  if (const auto missions = ValueOf(_guildMissionInfo)) missions->DisposeEntries();
  // In each of these lines the first template argument is the target and the ones after it are the
  // record types that container reads. The match is made by these arguments and not by name, so a
  // wrong type here would tie the target to the wrong record.
  _myGuild = ManagedData<T::MyGuild, P::MyGuild>::Create(std::make_shared<T::MyGuild>());
  _guild = ManagedData<T::Guild>::Create(std::make_shared<T::Guild>());
  // Listens to two record types: the member list itself and account summaries.
  // IsPassedJoinCheckTime() in guild.cpp looks up the player's join time in this target.
  _guildMemberList = ManagedData<T::GuildMemberList, P::GuildMemberList, P::AccountSummary>::Create(std::make_shared<T::GuildMemberList>());
  // The target made here is linked to the guild's target at the end of this method, so this line
  // must stay above that link.
  _guildRequestList = ManagedData<T::GuildJoinRequestList, P::GuildJoinRequest>::Create(std::make_shared<T::GuildJoinRequestList>());
  _guildJoinUserList = ManagedData<T::GuildJoinUserList, P::GuildJoinUserList>::Create(std::make_shared<T::GuildJoinUserList>());
  _guildMissionInfo = ManagedData<T::GuildMissionInfo, P::GuildMissionInfo>::Create(std::make_shared<T::GuildMissionInfo>());
  // A single research record and a whole research list both feed this one target. The state and
  // the button state below have containers of their own, so code that watches one of the three is
  // not thereby watching the others.
  _guildResearch = ManagedData<T::GuildResearch, P::GuildResearch, P::GuildResearchList>::Create(std::make_shared<T::GuildResearch>());
  _guildResearchState = ManagedData<T::GuildResearchState, P::GuildResearchState>::Create(std::make_shared<T::GuildResearchState>());
  _guildResearchButtonState = ManagedData<T::GuildResearchButtonState, P::GuildResearchButtonState>::Create(std::make_shared<T::GuildResearchButtonState>());
  _guildSupportList = ManagedData<T::GuildSupport, P::GuildSupport>::Create(std::make_shared<T::GuildSupport>());
  _guildDonateInfo = ManagedData<T::GuildDonateInfo, P::GuildDonateInfo>::Create(std::make_shared<T::GuildDonateInfo>());
  _guildRecommend = ManagedData<T::GuildRecommend, P::GuildRecommendInformation>::Create(std::make_shared<T::GuildRecommend>());
  _guildKickbackStatus = ManagedData<T::GuildKickbackStatus, P::GuildKickbackStatus>::Create(std::make_shared<T::GuildKickbackStatus>());
  // No record type is named here, nor for the battle info below: these containers are declared by
  // their target type alone.
  _guildStoreInfo = ManagedData<T::GuildStoreInfo>::Create(std::make_shared<T::GuildStoreInfo>());
  _guildBattleInfo = ManagedData<T::GuildBattleInfo>::Create(std::make_shared<T::GuildBattleInfo>());
  _guildUserInvitRecommendList = ManagedData<T::DataGuildUserInvitRecommendList, P::GuildUserInvitRecommendList>::Create(std::make_shared<T::DataGuildUserInvitRecommendList>());
  // Reads both a single building and the whole list. Its target also gets the StationCell function
  // near the end of this method, so it must exist by then.
  _guildBuildingList = ManagedData<T::GuildBuildingInfoList, P::GuildBuildingInfo, P::GuildBuildingList>::Create(std::make_shared<T::GuildBuildingInfoList>());
  // The one container in this method that is given no starting target. Do not read through its
  // Value() here as the links below do with theirs.
  _guildDailyQuest = ManagedData<T::DataGuildDailyQuest>::Create();
  // Replaces the applicants whose timers were stopped at the top of this method. Assigning first
  // and stopping afterwards would stop the new target's timers and leave the old ones running.
  _guildApplicantList = ManagedData<T::GuildApplicantInfo, P::GuildPositionApplicantList>::Create(std::make_shared<T::GuildApplicantInfo>());
  _guildMaintenanceInfo = ManagedData<T::GuildMaintenanceInfo, P::GuildMaintenancePersonalStatus>::Create(std::make_shared<T::GuildMaintenanceInfo>());
  _guildBattleSupportHistoryList = ManagedData<T::GuildBattleSupportHistoryList, P::GuildBattleSupportHistoryList>::Create(std::make_shared<T::GuildBattleSupportHistoryList>());
  _guildBattleHistoryList = ManagedData<T::GuildBattleHistoryList, P::GuildBattleHistoryList>::Create(std::make_shared<T::GuildBattleHistoryList>());
  // The list and a single vote's record go to the same target, so a page showing votes has one
  // place to read.
  _guildVoteList = ManagedData<T::GuildVoteList, P::GuildVoteList, P::GuildVoteInfo>::Create(std::make_shared<T::GuildVoteList>());
  _guildMaintenanceButton = ManagedData<T::GuildMaintenanceButtonInfo, P::GuildMaintenanceButtonInfo>::Create(std::make_shared<T::GuildMaintenanceButtonInfo>());
  _guildPRInfo = ManagedData<T::GuildPRInfo, P::GuildPRInfo>::Create(std::make_shared<T::GuildPRInfo>());
  // The record and target names differ here: a refresh record drives the occupied planet count.
  _guildOccupiedPlanetCount = ManagedData<T::GuildOccupiedPlanetCountInfo, P::GuildOccupiedPlanetInfoRefresh>::Create(std::make_shared<T::GuildOccupiedPlanetCountInfo>());
  // Must be made before the links below, where its target is handed to the planet resource target.
  _guildOccupationPlanetList = ManagedData<T::GuildOccupationPlanetListInfo, P::GuildOccupationPlanetList>::Create(std::make_shared<T::GuildOccupationPlanetListInfo>());
  _guildOccupationPlanetResource = ManagedData<T::GuildOccupationPlanetResourceInfo, P::GuildOccupationPlanetResource>::Create(std::make_shared<T::GuildOccupationPlanetResourceInfo>());
  // Another guild's information and its members arrive as separate record types but share one
  // target.
  _otherGuildInfo = ManagedData<T::OtherGuildInfo, P::OtherGuildInfo, P::OtherGuildMemberInfo>::Create(std::make_shared<T::OtherGuildInfo>());
  // HaveGuildJoined() reads this target, while IsGuildJoined() reads the one made first in this
  // method.
  _guildJoinedHistory = ManagedData<T::TargetGuildJoinedHistory>::Create(std::make_shared<T::TargetGuildJoinedHistory>());
  _guildPirateResourceBaseCount = ManagedData<T::GuildPirateResourceBaseCount, P::SourceGuildPirateResourceBaseCount>::Create(std::make_shared<T::GuildPirateResourceBaseCount>());
  // The results of this and the next two Create calls are not stored, so this class has no
  // accessor for them. The last two listen to socket protocol messages from S, not to records from
  // P.
  ManagedData<T::GuildBattleUpdate, P::GuildBattleUpdate>::Create(std::make_shared<T::GuildBattleUpdate>());
  ManagedData<T::OnGuildEventNotify, S::GUILD_EVENT_NOTIFY>::Create(std::make_shared<T::OnGuildEventNotify>());
  ManagedData<T::OnUpdateGuildInfoNotify, S::UPDATE_GUILD_INFO_NOTIFY>::Create(std::make_shared<T::OnUpdateGuildInfoNotify>());
  // The resource badge needs the guild's planet list.
  _guildOccupationPlanetResource->Value()->PlanetList = _guildOccupationPlanetList->Value();
  // The fortress bonus asks where the player's station stands (read when asked,
  // so the Common category's current station counts).
  _guildBuildingList->Value()->StationCell = []() -> std::optional<std::pair<int32_t, int32_t>> {
    // The lambda captures nothing and asks for the station on each call. Storing the station when
    // the link is made would pin the one known at that moment, or none at all if it had not
    // arrived yet.
    const auto station = Manager::Common::Station();
    // Covers both a missing station and a location with fewer than two numbers, so the two index
    // reads below stay in range. Callers must treat an empty result as position unknown, not as
    // cell (0, 0).
    if (!station || station->location.size() < 2) return std::nullopt;
    // The first two numbers become the cell and any further ones are ignored: a location of {120,
    // 45, 7} gives (120, 45).
    return std::make_pair(station->location[0], station->location[1]);
  };  // A record of the player's own guild empties the requests sent while guildless.
  // This has to be the list made in the same run. Linking an earlier one would empty a list that
  // GuildRequestList() no longer returns, and the old requests would stay on show.
  _guild->Value()->JoinRequests = _guildRequestList->Value();
}

// The accessors go through ValueOf, while InitContainers() calls Value() directly on containers it
// has just made. Keep to ValueOf in new accessors, since they can be called at other times.
std::shared_ptr<T::GuildMissionInfo> Manager::Guild::GuildMission() { return ValueOf(_guildMissionInfo); }
std::shared_ptr<T::GuildResearch> Manager::Guild::GuildResearch() { return ValueOf(_guildResearch); }
std::shared_ptr<T::GuildResearchState> Manager::Guild::GuildResearchState() { return ValueOf(_guildResearchState); }
std::shared_ptr<T::GuildResearchButtonState> Manager::Guild::GuildResearchButtonState() { return ValueOf(_guildResearchButtonState); }
// The field is called a list, but the accessor returns the single GuildSupport target.
std::shared_ptr<T::GuildSupport> Manager::Guild::GuildSupport() { return ValueOf(_guildSupportList); }
std::shared_ptr<T::GuildDonateInfo> Manager::Guild::GuildDonateInfo() { return ValueOf(_guildDonateInfo); }
std::shared_ptr<T::GuildKickbackStatus> Manager::Guild::GuildKickbackStatus() { return ValueOf(_guildKickbackStatus); }
std::shared_ptr<T::GuildStoreInfo> Manager::Guild::GuildStoreInfo() { return ValueOf(_guildStoreInfo); }
std::shared_ptr<T::GuildBattleInfo> Manager::Guild::GuildBattleInfo() { return ValueOf(_guildBattleInfo); }
std::shared_ptr<T::GuildBuildingInfoList> Manager::Guild::GuildBuildingList() { return ValueOf(_guildBuildingList); }
// Check this result before use: its container is created without a target, unlike the others read
// here.
std::shared_ptr<T::DataGuildDailyQuest> Manager::Guild::DataGuildDailyQuest() { return ValueOf(_guildDailyQuest); }
std::shared_ptr<T::GuildMaintenanceInfo> Manager::Guild::GuildMaintenanceInfo() { return ValueOf(_guildMaintenanceInfo); }
std::shared_ptr<T::GuildBattleSupportHistoryList> Manager::Guild::GuildBattleSupportHistory() { return ValueOf(_guildBattleSupportHistoryList); }
std::shared_ptr<T::GuildBattleHistoryList> Manager::Guild::GuildBattleHistory() { return ValueOf(_guildBattleHistoryList); }
std::shared_ptr<T::GuildVoteList> Manager::Guild::GuildVoteList() { return ValueOf(_guildVoteList); }
std::shared_ptr<T::GuildMaintenanceButtonInfo> Manager::Guild::GuildMaintenanceButton() { return ValueOf(_guildMaintenanceButton); }
std::shared_ptr<T::GuildOccupiedPlanetCountInfo> Manager::Guild::GuildOccupiedPlanetCount() { return ValueOf(_guildOccupiedPlanetCount); }
std::shared_ptr<T::GuildOccupationPlanetListInfo> Manager::Guild::GuildOccupationPlanetList() { return ValueOf(_guildOccupationPlanetList); }
// This target is linked to the planet list target when the containers are made, so the two belong
// to the same run. After a reset fetch both again and do not mix an old one with a new one.
std::shared_ptr<T::GuildOccupationPlanetResourceInfo> Manager::Guild::GuildOccupationPlanetResource() { return ValueOf(_guildOccupationPlanetResource); }
std::shared_ptr<T::GuildPirateResourceBaseCount> Manager::Guild::GuildPirateResourceBaseCount() { return ValueOf(_guildPirateResourceBaseCount); }

}  // namespace Zov::Data
