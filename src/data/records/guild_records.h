#pragma once
// The player's guild and other guilds: identity and settings, membership, join
// requests and recommendations, position applications, the guild log, votes,
// help requests, guild missions, research and donations, kickbacks, the guild
// store and the daily cooperation quests. War, buildings and planets are in
// guild_war_records.h.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {

// A guild as listed.
struct GuildInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildInfo")
  ZOV_FIELDS(
    (int32_t, guild_id)
    (std::string, name)
    (std::string, short_name)
    (std::string, master_name)
    (std::string, locale)
    (std::string, nation)
    (int32_t, join_type)
    (int32_t, join_level)  // least command-centre level to join
    (int64_t, join_force)  // least force to join
    (std::string, emblem)
    (int32_t, member_count)
    (int32_t, max_member)
    (std::string, ad)
    (int32_t, create_time)
    (int32_t, update_time)
    (int64_t, force_value))

  // The advertisement, or, when it is empty or blank, the default text 103296
  // with the guild's name.
  std::string GetAD() const;
};

// A guild in the guild lists and searches.
struct GuildSummary : GuildInfo {
  ZOV_RECORD_DECLARE(GuildSummary, GuildInfo, "Zov.Data.Source.Packet.GuildSummary")
};

// A guild in full. Its one data key is "Zov.Data.Source.Packet.Guild". The
// client-state guild keeps a Guild, so a handler posts the current guild with
// one field changed by copying it (the area colour and every other field go
// along).
struct Guild : GuildInfo, Zov::Data::ISourceData {
  ZOV_RECORD_DECLARE(Guild, GuildInfo, "Zov.Data.Source.Packet.Guild")
  ZOV_FIELDS(
    (std::string, notice)
    (int64_t, point)
    (std::vector<std::string>, rank_names)
    (std::string, chat_id)
    (std::vector<std::string>, skills)
    // One permission set per member rank 1 to 4: bit n allows permission n. Rank 5, the master, has all.
    (std::vector<int64_t>, permissions)
    (int32_t, color))  // the colour of the guild's area on the map

  void WriteDataKeys(std::vector<std::string>& keys) const override {
    WriteOneDataKey(keys, "Zov.Data.Source.Packet.Guild");
  }
};

// The player's guild and rank in it; 0 and 0 without a guild.
struct MyGuild : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(MyGuild, Zov::Data::SourceData, "Zov.Data.Source.Packet.MyGuild")

  MyGuild() = default;
  MyGuild(int32_t id, int32_t rank) : guild_id(id), guild_rank(rank) {}

  ZOV_FIELDS(
    (int32_t, guild_id)
    (int32_t, guild_rank))
};

// Any guild looked at, with the sector asked for.
struct OtherGuildInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OtherGuildInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.OtherGuildInfo")

  OtherGuildInfo() = default;
  OtherGuildInfo(std::shared_ptr<Guild> guild, int64_t server_id) : serverId(server_id), guildInfo(std::move(guild)) {}

  ZOV_FIELDS(
    (int64_t, serverId)
    (std::shared_ptr<Guild>, guildInfo))
};

// Members of a guild looked at.
struct OtherGuildMemberInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OtherGuildMemberInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.OtherGuildMemberInfo")

  OtherGuildMemberInfo() = default;
  OtherGuildMemberInfo(std::vector<AccountSummary> members, int64_t server_id, int32_t guild_id)
      : serverId(server_id), guildId(guild_id), guildMemberInfo(std::move(members)) {}

  ZOV_FIELDS(
    (int64_t, serverId)
    (int32_t, guildId)
    (std::vector<AccountSummary>, guildMemberInfo, Zov::X::kNullCollection))
};

// The player's guild members.
struct GuildMemberList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildMemberList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildMemberList")

  GuildMemberList() = default;
  explicit GuildMemberList(std::vector<AccountSummary> members) : user_list(std::move(members)) {}

  ZOV_FIELDS(
    (std::vector<AccountSummary>, user_list, Zov::X::kNullCollection))
};

// A player asking to join the guild.
struct RequestJoin : Zov::X::XObject {
  ZOV_RECORD_DECLARE(RequestJoin, Zov::X::XObject, "Zov.Data.Source.Packet.RequestJoin")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, name)
    (int32_t, level)
    (int32_t, force_value)
    (std::string, profile_image))
};

struct GuildJoinUserList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildJoinUserList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildJoinUserList")

  GuildJoinUserList() = default;
  explicit GuildJoinUserList(std::vector<RequestJoin> requests) : user_list(std::move(requests)) {}

  ZOV_FIELDS(
    (std::vector<RequestJoin>, user_list, Zov::X::kNullCollection))
};

// Guilds the player asked to join.
struct GuildJoinRequest : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildJoinRequest, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildJoinRequest")

  GuildJoinRequest() = default;
  explicit GuildJoinRequest(std::vector<GuildSummary> guilds) : guild_list(std::move(guilds)) {}

  ZOV_FIELDS(
    (std::vector<GuildSummary>, guild_list, Zov::X::kNullCollection))
};

// The guild recommended to a guildless player.
struct GuildRecommendInformation : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildRecommendInformation, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildRecommendInformation")
  ZOV_FIELDS(
    (int32_t, guild_id)
    (std::string, name)
    (std::string, short_name)
    (std::string, master_name)
    (std::string, profile_image)
    (std::string, emblem)
    (std::string, nation)
    (std::string, locale))
};

// Players recommended for invitation.
struct GuildUserInvitRecommendList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildUserInvitRecommendList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildUserInvitRecommendList")

  GuildUserInvitRecommendList() = default;
  explicit GuildUserInvitRecommendList(std::vector<AccountSummary> users) : userList(std::move(users)) {}

  ZOV_FIELDS(
    (std::vector<AccountSummary>, userList, Zov::X::kNullCollection))
};

// One application for a guild position.
struct GuildPositionApplicantInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildPositionApplicantInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildPositionApplicantInfo")
  ZOV_FIELDS(
    (std::string, account_id)
    (int32_t, guild_id)
    (int32_t, position))
};

// Applications and, per position, the time until which it cannot be appointed again.
struct GuildPositionApplicantList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildPositionApplicantList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildPositionApplicantList")

  GuildPositionApplicantList() = default;
  GuildPositionApplicantList(std::vector<GuildPositionApplicantInfo> applicants,
                             Zov::X::Dict<int64_t> time_limits)
      : appoint_time_limit(std::move(time_limits)), applicant_list(std::move(applicants)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<int64_t>, appoint_time_limit, Zov::X::kNullCollection)
    (std::vector<GuildPositionApplicantInfo>, applicant_list, Zov::X::kNullCollection))
};

// How often the guild advertised in chat, and the advertisement text.
struct GuildPRInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildPRInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildPRInfo")

  GuildPRInfo() = default;
  GuildPRInfo(int32_t count, std::string text) : pr_count(count), pr_text(std::move(text)) {}

  ZOV_FIELDS(
    (int32_t, pr_count)
    (std::string, pr_text))
};

// One guild log line: its kind and named parameters.
struct GuildLog : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildLog, Zov::X::XObject, "Zov.Data.Source.Packet.GuildLog")
  ZOV_FIELDS(
    (int32_t, log_type)
    (Zov::X::Dict<std::string>, log_params)
    (int64_t, log_time))
};

// The guild log; `logs` is never absent (empty instead).
struct GuildLogList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildLogList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildLogList")

  GuildLogList() = default;
  explicit GuildLogList(std::vector<GuildLog> list) : logs(std::move(list)) {}
  // The list's elements; an absent list gives none.
  explicit GuildLogList(const std::vector<GuildLog>* list);
  // The one line; an absent line gives none.
  explicit GuildLogList(const GuildLog* one);
  // The dictionary's values in its order.
  explicit GuildLogList(const Zov::X::Dict<GuildLog>& by_key);

  ZOV_FIELDS(
    (std::vector<GuildLog>, logs, Zov::X::kNullCollection))
};

// One member's part in a vote: the choice numbers picked, as text, and when.
struct ParticipantInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ParticipantInfo, Zov::X::XObject, "Zov.Data.Source.Packet.ParticipantInfo")
  ZOV_FIELDS(
    (int32_t, vote_id)
    (int32_t, guild_id)
    (std::string, account_id)
    (std::string, vote_result)
    (int64_t, vote_time))
};

// A guild vote with up to six choices, its participants, and `other_list`:
// participants who are no longer members.
struct GuildVoteInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildVoteInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildVoteInfo")
  ZOV_FIELDS(
    (int32_t, id)
    (int32_t, guild_id)
    (std::string, title)
    (std::string, founder)
    (std::string, description)
    (std::string, item_1)
    (std::string, item_2)
    (std::string, item_3)
    (std::string, item_4)
    (std::string, item_5)
    (std::string, item_6)
    (int32_t, vote_type)
    (int64_t, end_time)
    (int64_t, start_time)
    (std::vector<ParticipantInfo>, participant_list)
    (std::vector<AccountSummary>, other_list))

  // The client-state member list's summary of a member by account id, or null.
  using MemberLookup = std::function<std::shared_ptr<const AccountSummary>(const std::string& account_id)>;
  // Replaces the look-up GetVoteParticipants() uses; returns the previous one.
  static MemberLookup InstallMemberLookup(MemberLookup lookup);

  // Some participant with that account id has a result that reads as a decimal integer above 0.
  bool AlreadyVote(const std::string& accountId) const;
  // Some participant has that account id.
  bool ShouldVote(const std::string& accountId) const;
  // The first such participant's vote time, else 0.
  int64_t GetVoteTime(const std::string& accountId) const;
  // The first such participant's result, else the empty text.
  std::string GetVoteResult(const std::string& accountId) const;
  int32_t GetParticipantAlreadyVoteCount() const;
  // Participants whose result contains the decimal text of `index`.
  int32_t GetParticipantVoteCount(int32_t index) const;
  // The member summaries of the participants that are members, in order, then `other_list`.
  std::vector<AccountSummary> GetVoteParticipants() const;
  std::vector<AccountSummary> GetVoteParticipants(const MemberLookup& member_of) const;
};

struct GuildVoteList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildVoteList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildVoteList")

  GuildVoteList() = default;
  explicit GuildVoteList(std::vector<GuildVoteInfo> votes) : vote_list(std::move(votes)) {}

  ZOV_FIELDS(
    (std::vector<GuildVoteInfo>, vote_list, Zov::X::kNullCollection))
};

// A member's request for help with a running task.
struct GuildSupportData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildSupportData, Zov::X::XObject, "Zov.Data.Source.Packet.GuildSupportData")
  ZOV_FIELDS(
    (int32_t, id)
    (int32_t, guild_id)
    (std::string, account_id)
    (std::string, module_id)
    (std::string, module_type)
    (std::string, task_type)
    (std::string, task_id)
    (Zov::X::Dict<int32_t>, task_params)
    (int32_t, max_support_count)
    (int32_t, support_count)
    (std::vector<std::string>, supporter_list)
    (int32_t, end_time))
};

struct GuildSupport : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildSupport, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildSupport")

  GuildSupport() = default;
  explicit GuildSupport(std::vector<GuildSupportData> list) : guildSupportList(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<GuildSupportData>, guildSupportList, Zov::X::kNullCollection))
};

// One accepted guild mission, its owner and the member helping with it.
struct GuildMission : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildMission, Zov::X::XObject, "Zov.Data.Source.Packet.GuildMission")
  ZOV_FIELDS(
    (int32_t, id)
    (std::string, owner_name)
    (std::string, owner_account_id)
    (std::string, owner_profile_image)
    (std::string, helper_name)
    (std::string, helper_account_id)
    (int32_t, quest_key)
    (std::string, guild_id)
    (int64_t, start_time)
    (int64_t, end_time)
    (int32_t, state)
    (int32_t, is_paid)
    (int32_t, help_requested))
};

// The guild mission board. The client-state board keeps the last record it
// took, and its copy is this record's copy.
struct GuildMissionInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildMissionInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildMissionInfo")

  GuildMissionInfo() = default;
  // In field order; the refresh time is widened from 32 bits with its sign.
  GuildMissionInfo(std::vector<int32_t> quests, int32_t next_refresh, int32_t refreshes, int32_t quests_left,
                   int32_t helps_left, std::vector<GuildMission> mine, std::vector<GuildMission> helped)
      : quest_list(std::move(quests)), next_refresh_time(static_cast<int64_t>(next_refresh)),
        refresh_count(refreshes), quest_left_count(quests_left), help_left_count(helps_left),
        quest_my_list(std::move(mine)), quest_help_list(std::move(helped)) {}

  ZOV_FIELDS(
    (std::vector<int32_t>, quest_list)
    (int64_t, next_refresh_time)
    (int32_t, refresh_count)
    (int32_t, quest_left_count)
    (int32_t, help_left_count)
    (std::vector<GuildMission>, quest_my_list)
    (std::vector<GuildMission>, quest_help_list))
};

// One guild research: level, donated points against those needed, the upgrade
// window, whether it upgrades and whether the master recommends it.
struct GuildResearch : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildResearch, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildResearch")
  ZOV_FIELDS(
    (int32_t, research_key)
    (std::string, guild_id)
    (int32_t, level)
    (int32_t, now_point)
    (int32_t, max_point)
    (int32_t, start_time)
    (int32_t, end_time)
    (int32_t, is_upgrading)
    (int32_t, is_recommended))
};

struct GuildResearchList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildResearchList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildResearchList")

  GuildResearchList() = default;
  explicit GuildResearchList(std::vector<GuildResearch> list) : guildResearchList(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<GuildResearch>, guildResearchList, Zov::X::kNullCollection))
};

// The player's donation state: honour points and the donation cooldown.
struct GuildResearchState : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildResearchState, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildResearchState")
  ZOV_FIELDS(
    (int32_t, honor_point)
    (int32_t, accumulated_time)
    (int32_t, start_time)
    (int32_t, end_time))
};

// One donation button: the resource type and its amount.
struct ResearchButtonData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ResearchButtonData, Zov::X::XObject, "Zov.Data.Source.Packet.ResearchButtonData")
  ZOV_FIELDS(
    (std::string, type)
    (int32_t, value))
};

struct GuildResearchButtonState : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildResearchButtonState, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildResearchButtonState")

  GuildResearchButtonState() = default;
  explicit GuildResearchButtonState(Zov::X::Dict<ResearchButtonData> buttons)
      : button_info(std::move(buttons)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<ResearchButtonData>, button_info, Zov::X::kNullCollection))
};

// One member's donations today, this week and in all.
struct GuildDonateInfoData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildDonateInfoData, Zov::X::XObject, "Zov.Data.Source.Packet.GuildDonateInfoData")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, nickname)
    (std::string, profile_image)
    (int32_t, daily_research_point)
    (int32_t, daily_honor_point)
    (int32_t, weekly_research_point)
    (int32_t, weekly_honor_point)
    (int32_t, whole_research_point)
    (int32_t, whole_honor_point)
    (int32_t, update_time))
};

struct GuildDonateInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildDonateInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildDonateInfo")

  GuildDonateInfo() = default;
  GuildDonateInfo(std::vector<GuildDonateInfoData> list, int64_t next_daily, int64_t next_weekly)
      : donate_list(std::move(list)), next_daily_check_time(next_daily), next_weekly_check_time(next_weekly) {}

  ZOV_FIELDS(
    (std::vector<GuildDonateInfoData>, donate_list, Zov::X::kNullCollection)
    (int64_t, next_daily_check_time)
    (int64_t, next_weekly_check_time))
};

// One kickback reward waiting for the member.
struct GuildKickbackStatusData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildKickbackStatusData, Zov::X::XObject, "Zov.Data.Source.Packet.GuildKickbackStatusData")
  ZOV_FIELDS(
    (int32_t, item_key)
    (int32_t, item_count)
    (int32_t, expire_time))
};

struct GuildKickbackStatus : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildKickbackStatus, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildKickbackStatus")

  GuildKickbackStatus() = default;
  explicit GuildKickbackStatus(std::vector<GuildKickbackStatusData> list) : kickback_status(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<GuildKickbackStatusData>, kickback_status, Zov::X::kNullCollection))
};

// One guild store entry.
struct GuildStoreItemInfoData : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildStoreItemInfoData, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildStoreItemInfoData")
  ZOV_FIELDS(
    (int32_t, key)
    (int32_t, item)
    (int32_t, quantity)
    (int32_t, request_count)
    (bool, requested)
    (int32_t, buy_count))
};

// One store history line.
struct GuildStoreHistoryData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildStoreHistoryData, Zov::X::XObject, "Zov.Data.Source.Packet.GuildStoreHistoryData")
  ZOV_FIELDS(
    (int32_t, type)
    (std::string, nickname)
    (int32_t, store_key)
    (int32_t, quantity)
    (int32_t, time))
};

struct GuildStoreInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildStoreInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildStoreInfo")

  GuildStoreInfo() = default;
  explicit GuildStoreInfo(std::vector<GuildStoreItemInfoData> list) : store_info(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<GuildStoreItemInfoData>, store_info, Zov::X::kNullCollection))
};

// One daily cooperation quest and the reward steps the player took.
struct GuildCoopMission : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildCoopMission, Zov::X::XObject, "Zov.Data.Source.Packet.GuildCoopMission")
  ZOV_FIELDS(
    (int32_t, mission_key)
    (std::vector<int32_t>, rewarded))
};

// Progress of the daily cooperation quests of the two kinds, by key.
struct GuildDailyQuestInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildDailyQuestInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildDailyQuestInfo")
  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, type1)
    (Zov::X::Dict<int32_t>, type2))
};

struct GuildDailyQuestStatus : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildDailyQuestStatus, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildDailyQuestStatus")

  GuildDailyQuestStatus() = default;
  explicit GuildDailyQuestStatus(std::vector<GuildCoopMission> list) : mission_status(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<GuildCoopMission>, mission_status, Zov::X::kNullCollection))
};

// What a daily-quest reward call gave: item key to count.
struct GuildDailyQuestReward : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildDailyQuestReward, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildDailyQuestReward")

  GuildDailyQuestReward() = default;
  explicit GuildDailyQuestReward(Zov::X::Dict<int32_t> rewards) : reward_list(std::move(rewards)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, reward_list, Zov::X::kNullCollection))
};

// When the daily quests renew.
struct GuildNextRefreshTime : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildNextRefreshTime, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildNextRefreshTime")

  GuildNextRefreshTime() = default;
  explicit GuildNextRefreshTime(int64_t time) : next_refresh_time(time) {}

  ZOV_FIELDS(
    (int64_t, next_refresh_time))
};

void RegisterGuildRecords();

}  // namespace Zov::Data::Source::Packet
