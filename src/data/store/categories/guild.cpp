#include "data/store/categories/guild.h"

#include <string>

#include "core/util/string_format.h"
#include "core/util/string_utility.h"
#include "data/records/record_context.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/base/module_data.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/state/base/common_targets.h"
#include "data/store/categories/category_access.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/managed_data.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "core/ui/ui_seam.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace S = Net::Socket::Protocol;
namespace T = Target;
using detail::ValueOf;

std::shared_ptr<IManagedData<T::MyGuild>> Manager::Guild::_myGuild;
std::shared_ptr<IManagedData<T::Guild>> Manager::Guild::_guild;
std::shared_ptr<IManagedData<T::GuildMemberList>> Manager::Guild::_guildMemberList;
std::shared_ptr<IManagedData<T::GuildJoinRequestList>> Manager::Guild::_guildRequestList;
std::shared_ptr<IManagedData<T::GuildJoinUserList>> Manager::Guild::_guildJoinUserList;
std::shared_ptr<IManagedData<T::GuildMissionInfo>> Manager::Guild::_guildMissionInfo;
std::shared_ptr<IManagedData<T::GuildResearch>> Manager::Guild::_guildResearch;
std::shared_ptr<IManagedData<T::GuildResearchState>> Manager::Guild::_guildResearchState;
std::shared_ptr<IManagedData<T::GuildResearchButtonState>> Manager::Guild::_guildResearchButtonState;
std::shared_ptr<IManagedData<T::GuildSupport>> Manager::Guild::_guildSupportList;
std::shared_ptr<IManagedData<T::GuildDonateInfo>> Manager::Guild::_guildDonateInfo;
std::shared_ptr<IManagedData<T::GuildRecommend>> Manager::Guild::_guildRecommend;
std::shared_ptr<IManagedData<T::GuildKickbackStatus>> Manager::Guild::_guildKickbackStatus;
std::shared_ptr<IManagedData<T::GuildStoreInfo>> Manager::Guild::_guildStoreInfo;
std::shared_ptr<IManagedData<T::GuildBattleInfo>> Manager::Guild::_guildBattleInfo;
std::shared_ptr<IManagedData<T::DataGuildUserInvitRecommendList>> Manager::Guild::_guildUserInvitRecommendList;
std::shared_ptr<IManagedData<T::GuildBuildingInfoList>> Manager::Guild::_guildBuildingList;
std::shared_ptr<IManagedData<T::DataGuildDailyQuest>> Manager::Guild::_guildDailyQuest;
std::shared_ptr<IManagedData<T::GuildApplicantInfo>> Manager::Guild::_guildApplicantList;
std::shared_ptr<IManagedData<T::GuildMaintenanceInfo>> Manager::Guild::_guildMaintenanceInfo;
std::shared_ptr<IManagedData<T::GuildBattleSupportHistoryList>> Manager::Guild::_guildBattleSupportHistoryList;
std::shared_ptr<IManagedData<T::GuildBattleHistoryList>> Manager::Guild::_guildBattleHistoryList;
std::shared_ptr<IManagedData<T::GuildVoteList>> Manager::Guild::_guildVoteList;
std::shared_ptr<IManagedData<T::GuildMaintenanceButtonInfo>> Manager::Guild::_guildMaintenanceButton;
std::shared_ptr<IManagedData<T::GuildPRInfo>> Manager::Guild::_guildPRInfo;
std::shared_ptr<IManagedData<T::GuildOccupiedPlanetCountInfo>> Manager::Guild::_guildOccupiedPlanetCount;
std::shared_ptr<IManagedData<T::GuildOccupationPlanetListInfo>> Manager::Guild::_guildOccupationPlanetList;
std::shared_ptr<IManagedData<T::GuildOccupationPlanetResourceInfo>> Manager::Guild::_guildOccupationPlanetResource;
std::shared_ptr<IManagedData<T::OtherGuildInfo>> Manager::Guild::_otherGuildInfo;
std::shared_ptr<IManagedData<T::TargetGuildJoinedHistory>> Manager::Guild::_guildJoinedHistory;
std::shared_ptr<IManagedData<T::GuildPirateResourceBaseCount>> Manager::Guild::_guildPirateResourceBaseCount;

void Manager::Guild::Init() {
  _myGuild = ManagedData<T::MyGuild, P::MyGuild>::Create(std::make_shared<T::MyGuild>());
  _guild = ManagedData<T::Guild>::Create(std::make_shared<T::Guild>());
  _guildMemberList = ManagedData<T::GuildMemberList, P::GuildMemberList, P::AccountSummary>::Create(std::make_shared<T::GuildMemberList>());
  _guildRequestList = ManagedData<T::GuildJoinRequestList, P::GuildJoinRequest>::Create(std::make_shared<T::GuildJoinRequestList>());
  _guildJoinUserList = ManagedData<T::GuildJoinUserList, P::GuildJoinUserList>::Create(std::make_shared<T::GuildJoinUserList>());
  _guildMissionInfo = ManagedData<T::GuildMissionInfo, P::GuildMissionInfo>::Create(std::make_shared<T::GuildMissionInfo>());
  _guildResearch = ManagedData<T::GuildResearch, P::GuildResearch, P::GuildResearchList>::Create(std::make_shared<T::GuildResearch>());
  _guildResearchState = ManagedData<T::GuildResearchState, P::GuildResearchState>::Create(std::make_shared<T::GuildResearchState>());
  _guildResearchButtonState = ManagedData<T::GuildResearchButtonState, P::GuildResearchButtonState>::Create(std::make_shared<T::GuildResearchButtonState>());
  _guildSupportList = ManagedData<T::GuildSupport, P::GuildSupport>::Create(std::make_shared<T::GuildSupport>());
  _guildDonateInfo = ManagedData<T::GuildDonateInfo, P::GuildDonateInfo>::Create(std::make_shared<T::GuildDonateInfo>());
  _guildRecommend = ManagedData<T::GuildRecommend, P::GuildRecommendInformation>::Create(std::make_shared<T::GuildRecommend>());
  _guildKickbackStatus = ManagedData<T::GuildKickbackStatus, P::GuildKickbackStatus>::Create(std::make_shared<T::GuildKickbackStatus>());
  _guildStoreInfo = ManagedData<T::GuildStoreInfo>::Create(std::make_shared<T::GuildStoreInfo>());
  _guildBattleInfo = ManagedData<T::GuildBattleInfo>::Create(std::make_shared<T::GuildBattleInfo>());
  _guildUserInvitRecommendList = ManagedData<T::DataGuildUserInvitRecommendList, P::GuildUserInvitRecommendList>::Create(std::make_shared<T::DataGuildUserInvitRecommendList>());
  _guildBuildingList = ManagedData<T::GuildBuildingInfoList, P::GuildBuildingInfo, P::GuildBuildingList>::Create(std::make_shared<T::GuildBuildingInfoList>());
  _guildDailyQuest = ManagedData<T::DataGuildDailyQuest>::Create();
  _guildApplicantList = ManagedData<T::GuildApplicantInfo, P::GuildPositionApplicantList>::Create(std::make_shared<T::GuildApplicantInfo>());
  _guildMaintenanceInfo = ManagedData<T::GuildMaintenanceInfo, P::GuildMaintenancePersonalStatus>::Create(std::make_shared<T::GuildMaintenanceInfo>());
  _guildBattleSupportHistoryList = ManagedData<T::GuildBattleSupportHistoryList, P::GuildBattleSupportHistoryList>::Create(std::make_shared<T::GuildBattleSupportHistoryList>());
  _guildBattleHistoryList = ManagedData<T::GuildBattleHistoryList, P::GuildBattleHistoryList>::Create(std::make_shared<T::GuildBattleHistoryList>());
  _guildVoteList = ManagedData<T::GuildVoteList, P::GuildVoteList, P::GuildVoteInfo>::Create(std::make_shared<T::GuildVoteList>());
  _guildMaintenanceButton = ManagedData<T::GuildMaintenanceButtonInfo, P::GuildMaintenanceButtonInfo>::Create(std::make_shared<T::GuildMaintenanceButtonInfo>());
  _guildPRInfo = ManagedData<T::GuildPRInfo, P::GuildPRInfo>::Create(std::make_shared<T::GuildPRInfo>());
  _guildOccupiedPlanetCount = ManagedData<T::GuildOccupiedPlanetCountInfo, P::GuildOccupiedPlanetInfoRefresh>::Create(std::make_shared<T::GuildOccupiedPlanetCountInfo>());
  _guildOccupationPlanetList = ManagedData<T::GuildOccupationPlanetListInfo, P::GuildOccupationPlanetList>::Create(std::make_shared<T::GuildOccupationPlanetListInfo>());
  _guildOccupationPlanetResource = ManagedData<T::GuildOccupationPlanetResourceInfo, P::GuildOccupationPlanetResource>::Create(std::make_shared<T::GuildOccupationPlanetResourceInfo>());
  _otherGuildInfo = ManagedData<T::OtherGuildInfo, P::OtherGuildInfo, P::OtherGuildMemberInfo>::Create(std::make_shared<T::OtherGuildInfo>());
  _guildJoinedHistory = ManagedData<T::TargetGuildJoinedHistory>::Create(std::make_shared<T::TargetGuildJoinedHistory>());
  _guildPirateResourceBaseCount = ManagedData<T::GuildPirateResourceBaseCount, P::SourceGuildPirateResourceBaseCount>::Create(std::make_shared<T::GuildPirateResourceBaseCount>());
  ManagedData<T::GuildBattleUpdate, P::GuildBattleUpdate>::Create(std::make_shared<T::GuildBattleUpdate>());
  ManagedData<T::OnGuildEventNotify, S::GUILD_EVENT_NOTIFY>::Create(std::make_shared<T::OnGuildEventNotify>());
  ManagedData<T::OnUpdateGuildInfoNotify, S::UPDATE_GUILD_INFO_NOTIFY>::Create(std::make_shared<T::OnUpdateGuildInfoNotify>());
  // The resource badge needs the guild's planet list.
  _guildOccupationPlanetResource->Value()->PlanetList = _guildOccupationPlanetList->Value();
}

std::shared_ptr<T::MyGuild> Manager::Guild::MyGuild() { return ValueOf(_myGuild); }
std::shared_ptr<T::Guild> Manager::Guild::GuildData() { return ValueOf(_guild); }
std::shared_ptr<T::GuildMemberList> Manager::Guild::GuildMemberList() { return ValueOf(_guildMemberList); }
std::shared_ptr<T::GuildJoinRequestList> Manager::Guild::GuildRequestList() { return ValueOf(_guildRequestList); }
std::shared_ptr<T::GuildJoinUserList> Manager::Guild::GuildJoinUserList() { return ValueOf(_guildJoinUserList); }
std::shared_ptr<T::GuildMissionInfo> Manager::Guild::GuildMission() { return ValueOf(_guildMissionInfo); }
std::shared_ptr<T::GuildResearch> Manager::Guild::GuildResearch() { return ValueOf(_guildResearch); }
std::shared_ptr<T::GuildResearchState> Manager::Guild::GuildResearchState() { return ValueOf(_guildResearchState); }
std::shared_ptr<T::GuildResearchButtonState> Manager::Guild::GuildResearchButtonState() { return ValueOf(_guildResearchButtonState); }
std::shared_ptr<T::GuildSupport> Manager::Guild::GuildSupport() { return ValueOf(_guildSupportList); }
std::shared_ptr<T::GuildDonateInfo> Manager::Guild::GuildDonateInfo() { return ValueOf(_guildDonateInfo); }
std::shared_ptr<T::GuildRecommend> Manager::Guild::GuildRecommend() { return ValueOf(_guildRecommend); }
std::shared_ptr<T::GuildKickbackStatus> Manager::Guild::GuildKickbackStatus() { return ValueOf(_guildKickbackStatus); }
std::shared_ptr<T::GuildStoreInfo> Manager::Guild::GuildStoreInfo() { return ValueOf(_guildStoreInfo); }
std::shared_ptr<T::GuildBattleInfo> Manager::Guild::GuildBattleInfo() { return ValueOf(_guildBattleInfo); }
std::shared_ptr<T::DataGuildUserInvitRecommendList> Manager::Guild::GuildUserInvitRecommendList() { return ValueOf(_guildUserInvitRecommendList); }
std::shared_ptr<T::GuildBuildingInfoList> Manager::Guild::GuildBuildingList() { return ValueOf(_guildBuildingList); }
std::shared_ptr<T::DataGuildDailyQuest> Manager::Guild::DataGuildDailyQuest() { return ValueOf(_guildDailyQuest); }
std::shared_ptr<T::GuildApplicantInfo> Manager::Guild::GuildApplicantInfo() { return ValueOf(_guildApplicantList); }
std::shared_ptr<T::GuildMaintenanceInfo> Manager::Guild::GuildMaintenanceInfo() { return ValueOf(_guildMaintenanceInfo); }
std::shared_ptr<T::GuildBattleSupportHistoryList> Manager::Guild::GuildBattleSupportHistory() { return ValueOf(_guildBattleSupportHistoryList); }
std::shared_ptr<T::GuildBattleHistoryList> Manager::Guild::GuildBattleHistory() { return ValueOf(_guildBattleHistoryList); }
std::shared_ptr<T::GuildVoteList> Manager::Guild::GuildVoteList() { return ValueOf(_guildVoteList); }
std::shared_ptr<T::GuildMaintenanceButtonInfo> Manager::Guild::GuildMaintenanceButton() { return ValueOf(_guildMaintenanceButton); }
std::shared_ptr<T::GuildPRInfo> Manager::Guild::GuildPRInfo() { return ValueOf(_guildPRInfo); }
std::shared_ptr<T::GuildOccupiedPlanetCountInfo> Manager::Guild::GuildOccupiedPlanetCount() { return ValueOf(_guildOccupiedPlanetCount); }
std::shared_ptr<T::GuildOccupationPlanetListInfo> Manager::Guild::GuildOccupationPlanetList() { return ValueOf(_guildOccupationPlanetList); }
std::shared_ptr<T::GuildOccupationPlanetResourceInfo> Manager::Guild::GuildOccupationPlanetResource() { return ValueOf(_guildOccupationPlanetResource); }
std::shared_ptr<T::OtherGuildInfo> Manager::Guild::OtherGuildInfo() { return ValueOf(_otherGuildInfo); }
std::shared_ptr<T::TargetGuildJoinedHistory> Manager::Guild::GuildJoinedHistory() { return ValueOf(_guildJoinedHistory); }
std::shared_ptr<T::GuildPirateResourceBaseCount> Manager::Guild::GuildPirateResourceBaseCount() { return ValueOf(_guildPirateResourceBaseCount); }

bool Manager::Guild::IsGuildJoined() {
  const auto mine = MyGuild();
  return mine && mine->guild_id != 0;
}

bool Manager::Guild::HaveGuildJoined() {
  const auto history = GuildJoinedHistory();
  return history && history->HaveJoinedGuild;
}

bool Manager::Guild::IsGuildMaster() { return IsGuildJoined() && MyGuild()->guild_rank == 5; }

bool Manager::Guild::IsMyGuild(int32_t guildId) { return IsGuildJoined() && MyGuild()->guild_id == guildId; }

bool Manager::Guild::IsGuildSupportAvailable() {
  const auto mine = MyGuild();
  if (!mine || mine->guild_id == 0) return false;
  const auto embassy = Manager::Module::GetUnique(EModuleType::embassy);
  return embassy && embassy->Level() > 0;
}

bool Manager::Guild::IsAbleGuildCreateCondition() {
  const auto embassy = Manager::Module::GetUnique(EModuleType::embassy);
  if (!embassy || !embassy->IsConstructed()) return false;
  const auto commandCenter = Manager::Module::GetUnique(EModuleType::commandcenter);
  if (!commandCenter || commandCenter->Level() < Table::Manager::game_config.GetInt("GUILD_CREATE_LEVEL")) return false;
  const auto cash = Manager::Common::Cash();
  const int64_t gold = cash ? cash->gold : 0;
  return gold >= int64_t{Table::Manager::game_config.GetInt("GUILD_CREATE_CASH")};
}

namespace {

// The join-time check: the window W (seconds) of the setting against the time
// since the player's own member summary says they joined.
bool IsPassedJoinCheckTime(const char* settingKey, int32_t textId, bool withRemaining) {
  const auto members = Manager::Guild::GuildMemberList();
  const auto account = Manager::Common::Account();
  if (!members || !account) return false;
  const auto me = members->GetGuildMemeber(account->account_id);
  if (!me) return false;
  const int32_t window = Table::Manager::game_config.GetInt(settingKey);
  const double elapsed = P::RecordContext::SynchronizedSecond() - static_cast<double>(me->guild_join_time);
  if (elapsed >= static_cast<double>(window)) return true;
  const std::string text = Extension::ToLocalize(textId);
  const int32_t hours = window / 3600;
  if (withRemaining) {
    const std::string remaining =
        Utility::String::Format::ToTimeText(static_cast<double>(window) - elapsed, Utility::String::Format::Time::Auto);
    UI::ShowToastMessage(Text::Format(text, hours, remaining));
  } else {
    UI::ShowToastMessage(Text::Format(text, hours));
  }
  return false;
}

}  // namespace

bool Manager::Guild::IsPassedDonateCheckTime() {
  return IsPassedJoinCheckTime("GUILD_DONATE_LIMIT_TOTAL_TIME", 102164, true);
}
bool Manager::Guild::IsPassedMissionCheckTime() {
  return IsPassedJoinCheckTime("GUILD_QUEST_UNAVAILABLE_TIME", 102164, true);
}
bool Manager::Guild::IsPassedDailyMissionCheckTime() {
  return IsPassedJoinCheckTime("GUILD_DAILY_MISSION_UNAVAILABLE_TIME", 102164, true);
}
bool Manager::Guild::IsPassedOccupationPlanetCheckTime() {
  return IsPassedJoinCheckTime("PLANET_WAR_JOIN_TIME", 101248, false);
}

}  // namespace Zov::Data
