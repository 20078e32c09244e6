/*
 * Builds the masks that refresh requests send and turns the answers into records for the data
 * store. Refresh and RefreshGuild join their flags into one number, and on success each set bit
 * selects the part of the answer to post. Required parts are checked before the list is built, so
 * an answer that fails a check posts nothing at all. RefreshModule and RefreshReconnect use no
 * mask and post what their answers hold. Each handler gathers its records and hands them over in a
 * single update.
 */
#include "net/protocol/account/refresh_calls.h"

#include "data/records/map_entity_records.h"
#include "data/state/local_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/task.h"
#include "net/protocol/account/refresh_task.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/handler_support.h"
#include "net/protocol/client_state.h"
#include "data/records/socket/notice_messages.h"

namespace Zov::Net::Web::Protocol {

// The flags are taken as a number or as a list: the default call asks for none.
template <>
std::shared_ptr<IProtocol> DefaultCall<Refresh>() {
  return std::make_shared<Refresh>(int32_t{0});
}

ZOV_WEB_CALLS(RegisterRefreshCalls,
              Refresh,
              RefreshGuild,
              RefreshGetTime,
              RefreshHeroInventory,
              RefreshModule,
              RefreshReconnect,
              RemoveFirstKillInfo)

namespace {

// Flags valued 1 and 4 would give 5. An empty list gives 0, and neither order nor repeats change
// the result.
template <typename TFlag>
int32_t OrOf(const std::vector<TFlag>& flags) {
  int32_t value = 0;
  for (TFlag flag : flags) value |= static_cast<int32_t>(flag);
  return value;
}

// True when the two share at least one bit, so a flag valued 0 is never found.
template <typename TFlag>
bool Has(int32_t value, TFlag flag) {
  return (value & static_cast<int32_t>(flag)) != 0;
}

using TaskCategory = Zov::Data::Manager::Task;

}  // namespace

// ---- Refresh ------------------------------------------------------------------

Refresh::Refresh(const std::vector<Flag>& flags) { Send.refresh_flag = OrOf(flags); }

void Refresh::OnSuccess() {
  const Response& r = *Receive;
  // The mask in the answer decides what is read, not the one that was sent.
  const int32_t flag = r.refresh_flag;
  if (!r.refresh_info) {
    // An answer that reports no flags may leave the block out; only a missing block with flags set
    // is logged.
    if (flag != 0) LogMissingField(Name(), "refresh_info");
    return;
  }
  const RefreshInfo& info = *r.refresh_info;
  // Both elements are indexed below for MyGuild. A shorter list drops the whole refresh, not just
  // the guild part.
  if (Has(flag, Flag::GuildRank) && info.account.size() < 2) {
    LogMissingField(Name(), "refresh_info.account");
    return;
  }
  // Only a null written in the answer is refused; an empty task list is valid, so the raw JSON is
  // asked.
  if (Has(flag, Flag::Task) && IsExplicitNull(ResponseJson, {"refresh_info", "tasks"})) {
    LogMissingField(Name(), "refresh_info.tasks");
    return;
  }

  SourceDatas list;
  if (Has(flag, Flag::Module)) {
    for (const auto& entry : info.modules) list.push_back(entry.second);
  }
  if (Has(flag, Flag::Workbench)) list.push_back(info.workbenches);
  if (Has(flag, Flag::Task)) RefreshTask::AddSourceDatas(list, info.tasks);
  if (Has(flag, Flag::Ship)) list.push_back(New<Packet::Ships>(info.ships));
  if (Has(flag, Flag::Captain)) list.push_back(New<Packet::Heroes>(info.heroes));
  if (Has(flag, Flag::Resource)) list.push_back(info.resources);
  if (Has(flag, Flag::Commander)) list.push_back(info.commander);
  if (Has(flag, Flag::Inventory)) list.push_back(info.inventory);
  if (Has(flag, Flag::GuildRank)) list.push_back(New<Packet::MyGuild>(info.account[0], info.account[1]));
  if (Has(flag, Flag::Fleet)) list.push_back(New<Packet::FieldOperationSlotInfo>(info.fleet_info));
  // A first kill without an enemy group key counts as none.
  if (Has(flag, Flag::FirstKill) && info.first_kill && !info.first_kill->enemy_group_key.empty()) {
    list.push_back(info.first_kill);
  }
  if (Has(flag, Flag::ActionPoint)) list.push_back(info.action_point);
  if (Has(flag, Flag::StationBuffList)) list.push_back(New<Packet::StationBuffs>(info.station_buff_list));
  if (Has(flag, Flag::BattleCount)) {
    // The record gets a shared dictionary of its own, copied from the answer.
    list.push_back(New<Zov::Data::Source::VisitCount>(std::make_shared<Zov::X::Dict<int32_t>>(info.battle_count)));
  }
  if (Has(flag, Flag::StationLocation)) {
    // The location is posted as the socket's notice record, so a target that takes that notice
    // needs no second path for this answer.
    auto notice = New<Zov::Net::Socket::Protocol::STATION_LOCATION_UPDATE_NOTIFY>();
    notice->location = info.station_location;
    list.push_back(notice);
  }
  if (!list.empty()) UpdateSourceData(list);
}

// ---- RefreshGuild -------------------------------------------------------------

RefreshGuild::RefreshGuild() : RefreshGuild(GetRefreshFlag()) {}

RefreshGuild::RefreshGuild(const std::vector<Flag>& flags) { Send.refresh_flag = OrOf(flags); }

std::vector<RefreshGuild::Flag> RefreshGuild::GetRefreshFlag() {
  // Role and permission are read when the call is built; a later change does not alter a mask
  // already set.
  return GetRefreshFlag(ClientState::IsGuildMaster(), ClientState::GuildHasPermission(Zov::Data::Target::GuildPermission::INVITE_MEMBER));
}

// Takes the two rights as plain values, so the choice itself does not depend on ClientState. A
// member with neither right gets 14 flags, a master who may also invite gets 16.
std::vector<RefreshGuild::Flag> RefreshGuild::GetRefreshFlag(bool isGuildMaster, bool mayInviteMembers) {
  std::vector<Flag> flags{Flag::Info, Flag::Member};
  if (isGuildMaster) flags.push_back(Flag::ApplicantList);
  if (mayInviteMembers) flags.push_back(Flag::JoinRequestList);
  for (Flag flag : {Flag::Mission, Flag::Support, Flag::Research, Flag::War, Flag::DailyQuest, Flag::Kickback,
                    Flag::VoteList, Flag::GuildMaintenance, Flag::GuildBuilding, Flag::GuildOccupiedPlanet,
                    Flag::GuildFlags, Flag::PirateResourceBaseCount}) {
    flags.push_back(flag);
  }
  return flags;
}

void RefreshGuild::OnSuccess() {
  const Response& r = *Receive;
  // Here the mask that was sent decides, unlike in Refresh, so parts that were not asked for are
  // ignored even if the answer carries them.
  const int32_t flag = Send.refresh_flag;
  if (!r.refresh_info) {
    if (flag != 0) LogMissingField(Name(), "refresh_info");
    return;
  }
  const RefreshInfo& info = *r.refresh_info;
  // The research and daily quest blocks are dereferenced below, so each must be present when its
  // flag is set; one missing block drops the whole answer.
  if (Has(flag, Flag::Research) && !info.guild_research_status) {
    LogMissingField(Name(), "refresh_info.guild_research_status");
    return;
  }
  if (Has(flag, Flag::DailyQuest) && !info.guild_coop_status) {
    LogMissingField(Name(), "refresh_info.guild_coop_status");
    return;
  }

  SourceDatas list;
  if (Has(flag, Flag::Info)) list.push_back(info.guild_info);
  if (Has(flag, Flag::Member)) {
    list.push_back(New<Packet::GuildMemberList>(info.guild_member));
    // These pointers refer to elements of the answer's own member list and are good only while
    // that list lives unchanged.
    std::vector<const Packet::IPacketSkinInformationContainer*> members;
    for (const auto& member : info.guild_member) members.push_back(&member);
    list.push_back(New<Packet::SourceViewSkins>(members));
  }
  if (Has(flag, Flag::ApplicantList)) {
    list.push_back(New<Packet::GuildPositionApplicantList>(info.guild_position_application_list,
                                                           info.appoint_time_limit));
  }
  if (Has(flag, Flag::JoinRequestList)) list.push_back(New<Packet::GuildJoinUserList>(info.guild_request_list));
  if (Has(flag, Flag::Mission)) list.push_back(info.quest_status);
  if (Has(flag, Flag::Support)) list.push_back(New<Packet::GuildSupport>(info.guild_support_list));
  if (Has(flag, Flag::Research)) {
    list.push_back(New<Packet::GuildResearchList>(info.guild_research_status->research_list));
    list.push_back(info.guild_research_status->research_state);
  }
  if (Has(flag, Flag::War)) {
    // The update record carries no data and goes in ahead of the counts.
    list.push_back(New<Packet::GuildBattleUpdate>());
    list.push_back(New<Packet::GuildBattleInfoRefresh>(info.guild_war_status_count, info.guild_war_status_detail_count));
  }
  if (Has(flag, Flag::DailyQuest)) {
    list.push_back(info.guild_coop_status->coop_mission_info);
    list.push_back(New<Packet::GuildDailyQuestStatus>(info.guild_coop_status->coop_mission_status));
  }
  if (Has(flag, Flag::Kickback)) list.push_back(New<Packet::GuildKickbackStatus>(info.guild_kickback_info));
  if (Has(flag, Flag::VoteList)) list.push_back(New<Packet::GuildVoteList>(info.vote_list));
  if (Has(flag, Flag::GuildMaintenance)) AddIfPresent(list, info.guild_maintenance);
  if (Has(flag, Flag::GuildBuilding)) list.push_back(New<Packet::GuildBuildingList>(info.guild_building));
  if (Has(flag, Flag::GuildOccupiedPlanet)) {
    // One flag stands for three records: the occupied planets, the owned ones and the start time
    // of their resources.
    list.push_back(New<Packet::GuildOccupiedPlanetInfoRefresh>(info.occupation_planet_occupy));
    list.push_back(New<Packet::GuildOccupationPlanetList>(info.occupation_planet_owned));
    list.push_back(New<Packet::GuildOccupationPlanetResource>(info.resource_start_time));
  }
  if (Has(flag, Flag::GuildFlags)) {
    list.push_back(New<Zov::Data::Source::GuildFlagList>(info.guild_flags));
    // The guild flags are posted twice: as a list above, and here as map entities in the notice
    // the socket uses for added entities.
    auto notice = New<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
    notice->seq_id = 0;
    for (const auto& guildFlag : info.guild_flags) notice->entities.push_back(New<Packet::guildflag_MapEntity>(guildFlag));
    list.push_back(notice);
  }
  if (Has(flag, Flag::PirateResourceBaseCount)) {
    list.push_back(New<Packet::SourceGuildPirateResourceBaseCount>(info.guild_pirate_resource_base_count));
  }
  // Null entries (a missing guild record) are skipped by the data store, but
  // a list of nothing else is not posted.
  bool any = false;
  // If only Info was asked for and guild_info is null, the list holds one null element: it is not
  // empty, yet there is nothing to post.
  for (const auto& record : list) any = any || record != nullptr;
  if (any) UpdateSourceData(list);
}

// ---- RefreshModule and RefreshReconnect ----------------------------------------

RefreshModule::RefreshModule(Zov::Data::EModuleType type) {
  // The module type is sent by name, not by number.
  Send.module_type = std::string(Zov::Data::ModuleTypeName(type));
}

void RefreshModule::OnSuccess() {
  const Response& r = *Receive;
  SourceDatas list;
  // The finished task leaves the task category before the new one enters, and both changes are
  // made before the update is posted, so whoever reacts to the posted records finds the category
  // already current.
  if (r.complete_task) {
    TaskCategory::Unregister(r.complete_task->task_id);
    list.push_back(New<Packet::OnTaskDestroyNotify>(Packet::OnTaskDestroyNotify::Reason::Completed, r.complete_task));
  }
  if (r.new_task) {
    TaskCategory::Register(r.new_task);
    // A new task is posted both as a record and inside a creation notice, while the completed one
    // above is posted only inside its notice.
    list.push_back(r.new_task);
    list.push_back(New<Packet::OnTaskCreateNotify>(r.new_task));
  }
  // Added whether or not a task changed, so the list is never empty and needs no check before
  // posting.
  list.push_back(r.module);
  UpdateSourceData(list);
}

// There is no mask to consult, so every part is posted, with empty ship and hero lists still sent
// as records. Tasks go in one by one rather than through RefreshTask::AddSourceDatas, which
// Refresh uses.
void RefreshReconnect::OnSuccess() {
  const Response& r = *Receive;
  SourceDatas list;
  list.push_back(r.workbenches);
  list.push_back(New<Packet::Ships>(r.ships));
  list.push_back(New<Packet::Heroes>(r.captains));
  for (const auto& entry : r.modules) list.push_back(entry.second);
  for (const auto& task : r.tasks) list.push_back(task);
  UpdateSourceData(list);
}

}  // namespace Zov::Net::Web::Protocol

// The record infos of refresh_calls.h.
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::wire::RefreshParts::RefreshInfo)
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::wire::RefreshParts::GuildResearch_)
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::wire::RefreshParts::GuildDailyQuest_)
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::wire::RefreshParts::GuildRefreshInfo)
