// The Guild category: its creation order, the containers of the player's guild
// and its membership (members, join requests and users, recommendations and
// invitations, applicants, PR, other guilds, the joined history), and the
// answers that read them. What the guild does is in guild_activities.cpp.
#include "data/store/categories/guild.h"

#include <string>

#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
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
namespace T = Target;
using detail::ValueOf;

// Storage for the membership half of the category's static containers; the other half is defined
// in guild_activities.cpp. Each static member needs exactly one definition, so a new container
// belongs in one of the two files, not both. They start as empty pointers.
std::shared_ptr<IManagedData<T::MyGuild>> Manager::Guild::_myGuild;
std::shared_ptr<IManagedData<T::Guild>> Manager::Guild::_guild;
std::shared_ptr<IManagedData<T::GuildMemberList>> Manager::Guild::_guildMemberList;
std::shared_ptr<IManagedData<T::GuildJoinRequestList>> Manager::Guild::_guildRequestList;
std::shared_ptr<IManagedData<T::GuildJoinUserList>> Manager::Guild::_guildJoinUserList;
std::shared_ptr<IManagedData<T::GuildRecommend>> Manager::Guild::_guildRecommend;
std::shared_ptr<IManagedData<T::DataGuildUserInvitRecommendList>> Manager::Guild::_guildUserInvitRecommendList;
std::shared_ptr<IManagedData<T::GuildApplicantInfo>> Manager::Guild::_guildApplicantList;
std::shared_ptr<IManagedData<T::GuildPRInfo>> Manager::Guild::_guildPRInfo;
std::shared_ptr<IManagedData<T::OtherGuildInfo>> Manager::Guild::_otherGuildInfo;
std::shared_ptr<IManagedData<T::TargetGuildJoinedHistory>> Manager::Guild::_guildJoinedHistory;

void Manager::Guild::Init() {
  // Membership first, then what the guild does; a record type that several
  // containers read updates them and tells their callbacks in this order.
  InitMembership();
  InitActivities();
}

void Manager::Guild::InitMembership() {
  // A page may still hold the old candidates: their position countdowns end here.
  if (const auto applicants = ValueOf(_guildApplicantList)) applicants->StopTimers();
  _myGuild = ManagedData<T::MyGuild, P::MyGuild>::Create(std::make_shared<T::MyGuild>());
  _guild = ManagedData<T::Guild>::Create(std::make_shared<T::Guild>());
  _guildMemberList = ManagedData<T::GuildMemberList, P::GuildMemberList, P::AccountSummary>::Create(std::make_shared<T::GuildMemberList>());
  _guildRequestList = ManagedData<T::GuildJoinRequestList, P::GuildJoinRequest>::Create(std::make_shared<T::GuildJoinRequestList>());
  _guildJoinUserList = ManagedData<T::GuildJoinUserList, P::GuildJoinUserList>::Create(std::make_shared<T::GuildJoinUserList>());
  _guildRecommend = ManagedData<T::GuildRecommend, P::GuildRecommendInformation>::Create(std::make_shared<T::GuildRecommend>());
  _guildUserInvitRecommendList = ManagedData<T::DataGuildUserInvitRecommendList, P::GuildUserInvitRecommendList>::Create(std::make_shared<T::DataGuildUserInvitRecommendList>());
  _guildApplicantList = ManagedData<T::GuildApplicantInfo, P::GuildPositionApplicantList>::Create(std::make_shared<T::GuildApplicantInfo>());
  _guildPRInfo = ManagedData<T::GuildPRInfo, P::GuildPRInfo>::Create(std::make_shared<T::GuildPRInfo>());
  _otherGuildInfo = ManagedData<T::OtherGuildInfo, P::OtherGuildInfo, P::OtherGuildMemberInfo>::Create(std::make_shared<T::OtherGuildInfo>());
  _guildJoinedHistory = ManagedData<T::TargetGuildJoinedHistory>::Create(std::make_shared<T::TargetGuildJoinedHistory>());
  // A record of the player's own guild empties the requests sent while guildless.
  if (const auto guild = GuildData()) guild->JoinRequests = GuildRequestList();
}

// The accessors share their names with the target types, so inside the class a bare MyGuild means
// the function. That is why the types are written with T:: throughout. The shared_ptr keeps a
// target alive for its holder, even after a reset has put a new one in the container.
std::shared_ptr<T::MyGuild> Manager::Guild::MyGuild() { return ValueOf(_myGuild); }
std::shared_ptr<T::Guild> Manager::Guild::GuildData() { return ValueOf(_guild); }
std::shared_ptr<T::GuildMemberList> Manager::Guild::GuildMemberList() { return ValueOf(_guildMemberList); }
std::shared_ptr<T::GuildJoinRequestList> Manager::Guild::GuildRequestList() { return ValueOf(_guildRequestList); }
std::shared_ptr<T::GuildJoinUserList> Manager::Guild::GuildJoinUserList() { return ValueOf(_guildJoinUserList); }
std::shared_ptr<T::GuildRecommend> Manager::Guild::GuildRecommend() { return ValueOf(_guildRecommend); }
std::shared_ptr<T::DataGuildUserInvitRecommendList> Manager::Guild::GuildUserInvitRecommendList() { return ValueOf(_guildUserInvitRecommendList); }
std::shared_ptr<T::GuildApplicantInfo> Manager::Guild::GuildApplicantInfo() { return ValueOf(_guildApplicantList); }
std::shared_ptr<T::GuildPRInfo> Manager::Guild::GuildPRInfo() { return ValueOf(_guildPRInfo); }
std::shared_ptr<T::OtherGuildInfo> Manager::Guild::OtherGuildInfo() { return ValueOf(_otherGuildInfo); }
std::shared_ptr<T::TargetGuildJoinedHistory> Manager::Guild::GuildJoinedHistory() { return ValueOf(_guildJoinedHistory); }

// Guild id 0 stands for no guild, and a missing target gives the same answer. The other checks
// build on this one, so both cases are settled here.
bool Manager::Guild::IsGuildJoined() {
  const auto mine = MyGuild();
  return mine && mine->guild_id != 0;
}

// Reads the history and not the current id, so it can be true while IsGuildJoined() is false, as
// for a player who has left a guild. No history target counts as never joined.
bool Manager::Guild::HaveGuildJoined() {
  const auto history = GuildJoinedHistory();
  return history && history->HaveJoinedGuild;
}

// The order of the && matters: IsGuildJoined() establishes that the target exists before MyGuild()
// is dereferenced. A rank of 5 left beside guild id 0 still gives false.
bool Manager::Guild::IsGuildMaster() { return IsGuildJoined() && MyGuild()->guild_rank == 5; }

// Asking for guild 0 gives false even when the player's own id is 0, because the joined check
// fails before the ids are compared.
bool Manager::Guild::IsMyGuild(int32_t guildId) { return IsGuildJoined() && MyGuild()->guild_id == guildId; }

bool Manager::Guild::IsGuildSupportAvailable() {
  const auto mine = MyGuild();
  if (!mine || mine->guild_id == 0) return false;
  // The embassy is looked up after the guild check, so a player without a guild is turned down
  // whatever they have built. An embassy at level 0 does not count.
  const auto embassy = Manager::Module::GetUnique(EModuleType::embassy);
  return embassy && embassy->Level() > 0;
}

// The checks run embassy, command centre, gold, and the first that fails decides. The result is a
// bare yes or no: a page that wants to say which condition is missing must check them itself.
bool Manager::Guild::IsAbleGuildCreateCondition() {
  const auto embassy = Manager::Module::GetUnique(EModuleType::embassy);
  if (!embassy || !embassy->IsConstructed()) return false;
  const auto commandCenter = Manager::Module::GetUnique(EModuleType::commandcenter);
  // The limit is inclusive: with a setting of 10, level 10 passes and level 9 does not.
  if (!commandCenter || commandCenter->Level() < Table::Manager::game_config.GetInt("GUILD_CREATE_LEVEL")) return false;
  const auto cash = Manager::Common::Cash();
  // Missing cash data counts as 0 gold, so it passes only if the configured price is 0 or less.
  const int64_t gold = cash ? cash->gold : 0;
  // Compared in 64 bits, so a large gold balance is not cut down to the width of the setting.
  // Having exactly the price is enough. Nothing is spent here.
  return gold >= int64_t{Table::Manager::game_config.GetInt("GUILD_CREATE_CASH")};
}

namespace {

// The join-time check: the window W (seconds) of the setting against the time
// since the player's own member summary says they joined.
bool IsPassedJoinCheckTime(const char* settingKey, int32_t textId, bool withRemaining) {
  const auto members = Manager::Guild::GuildMemberList();
  const auto account = Manager::Common::Account();
  // Without the member list or the account the join time is unknown, and the answer is a refusal,
  // not a pass.
  if (!members || !account) return false;
  const auto me = members->GetGuildMemeber(account->account_id);
  if (!me) return false;
  const int32_t window = Table::Manager::game_config.GetInt(settingKey);
  // Both times are in seconds, and the synchronized clock is used, not the device's own. If that
  // clock is behind the join time, elapsed is negative and the wait comes out longer than the
  // window: joined at 1000, clock at 990, window 3600 gives 3610 seconds left.
  const double elapsed = P::RecordContext::SynchronizedSecond() - static_cast<double>(me->guild_join_time);
  if (elapsed >= static_cast<double>(window)) return true;
  const std::string text = Extension::ToLocalize(textId);
  // Whole hours of the full window, rounded down: 86400 gives 24, 5400 gives 1, and anything under
  // 3600 gives 0.
  const int32_t hours = window / 3600;
  if (withRemaining) {
    // For a window of 86400 and a member who joined 72000 seconds ago, the toast gets 24 hours and
    // a time text made from the remaining 14400 seconds.
    const std::string remaining =
        Utility::String::Format::ToTimeText(static_cast<double>(window) - elapsed, Utility::String::Format::Time::Auto);
    UI::ShowToastMessage(Text::Format(text, hours, remaining));
  } else {
    UI::ShowToastMessage(Text::Format(text, hours));
  }
  return false;
}

}  // namespace

// The donation, mission and daily mission checks share one text and differ in the setting they
// read, so their windows can be tuned apart.
bool Manager::Guild::IsPassedDonateCheckTime() {
  return IsPassedJoinCheckTime("GUILD_DONATE_LIMIT_TOTAL_TIME", 102164, true);
}
bool Manager::Guild::IsPassedMissionCheckTime() {
  return IsPassedJoinCheckTime("GUILD_QUEST_UNAVAILABLE_TIME", 102164, true);
}
bool Manager::Guild::IsPassedDailyMissionCheckTime() {
  return IsPassedJoinCheckTime("GUILD_DAILY_MISSION_UNAVAILABLE_TIME", 102164, true);
}
// Uses its own text and passes false, so this toast names the length of the window in hours and
// not the time still left.
bool Manager::Guild::IsPassedOccupationPlanetCheckTime() {
  return IsPassedJoinCheckTime("PLANET_WAR_JOIN_TIME", 101248, false);
}

}  // namespace Zov::Data
