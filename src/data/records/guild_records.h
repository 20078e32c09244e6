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
  ZOV_RECORD(GuildInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildInfo")
  int32_t guild_id = 0;
  std::string name;
  std::string short_name;
  std::string master_name;
  std::string locale;
  std::string nation;
  int32_t join_type = 0;
  int32_t join_level = 0;  // least command-centre level to join
  int64_t join_force = 0;  // least force to join
  std::string emblem;
  int32_t member_count = 0;
  int32_t max_member = 0;
  std::string ad;
  int32_t create_time = 0;
  int32_t update_time = 0;
  int64_t force_value = 0;

  static void DescribeFields(Zov::X::Fields<GuildInfo>& f) {
    f("guild_id", &GuildInfo::guild_id)("name", &GuildInfo::name)("short_name", &GuildInfo::short_name)
     ("master_name", &GuildInfo::master_name)("locale", &GuildInfo::locale)("nation", &GuildInfo::nation)
     ("join_type", &GuildInfo::join_type)("join_level", &GuildInfo::join_level)("join_force", &GuildInfo::join_force)
     ("emblem", &GuildInfo::emblem)("member_count", &GuildInfo::member_count)("max_member", &GuildInfo::max_member)
     ("ad", &GuildInfo::ad)("create_time", &GuildInfo::create_time)("update_time", &GuildInfo::update_time)
     ("force_value", &GuildInfo::force_value);
  }

  // The advertisement, or, when it is empty or blank, the default text 103296
  // with the guild's name.
  std::string GetAD() const;
};

// A guild in the guild lists and searches.
struct GuildSummary : GuildInfo {
  ZOV_RECORD(GuildSummary, GuildInfo, "Zov.Data.Source.Packet.GuildSummary")
};

// A guild in full. Its one data key is "Zov.Data.Source.Packet.Guild". The
// client-state guild keeps a Guild, so a handler posts the current guild with
// one field changed by copying it (the area colour and every other field go
// along).
struct Guild : GuildInfo, Zov::Data::ISourceData {
  ZOV_RECORD(Guild, GuildInfo, "Zov.Data.Source.Packet.Guild")
  std::string notice;
  int64_t point = 0;
  std::vector<std::string> rank_names;
  std::string chat_id;
  std::vector<std::string> skills;
  // One permission set per member rank 1 to 4: bit n allows permission n. Rank 5, the master, has all.
  std::vector<int64_t> permissions;
  int32_t color = 0;  // the colour of the guild's area on the map

  static void DescribeFields(Zov::X::Fields<Guild>& f) {
    f("notice", &Guild::notice)("point", &Guild::point)("rank_names", &Guild::rank_names)("chat_id", &Guild::chat_id)
     ("skills", &Guild::skills)("permissions", &Guild::permissions)("color", &Guild::color);
  }

  std::vector<std::string> DataKeys() const override { return {"Zov.Data.Source.Packet.Guild"}; }
};

// The player's guild and rank in it; 0 and 0 without a guild.
struct MyGuild : Zov::Data::SourceData {
  ZOV_RECORD(MyGuild, Zov::Data::SourceData, "Zov.Data.Source.Packet.MyGuild")
  int32_t guild_id = 0;
  int32_t guild_rank = 0;

  MyGuild() = default;
  MyGuild(int32_t id, int32_t rank) : guild_id(id), guild_rank(rank) {}

  static void DescribeFields(Zov::X::Fields<MyGuild>& f) {
    f("guild_id", &MyGuild::guild_id)("guild_rank", &MyGuild::guild_rank);
  }
};

// Any guild looked at, with the sector asked for.
struct OtherGuildInfo : Zov::Data::SourceData {
  ZOV_RECORD(OtherGuildInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.OtherGuildInfo")
  int64_t serverId = 0;
  std::shared_ptr<Guild> guildInfo;

  OtherGuildInfo() = default;
  OtherGuildInfo(std::shared_ptr<Guild> guild, int64_t server_id) : serverId(server_id), guildInfo(std::move(guild)) {}

  static void DescribeFields(Zov::X::Fields<OtherGuildInfo>& f) {
    f("serverId", &OtherGuildInfo::serverId)("guildInfo", &OtherGuildInfo::guildInfo);
  }
};

// Members of a guild looked at.
struct OtherGuildMemberInfo : Zov::Data::SourceData {
  ZOV_RECORD(OtherGuildMemberInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.OtherGuildMemberInfo")
  int64_t serverId = 0;
  int32_t guildId = 0;
  std::vector<AccountSummary> guildMemberInfo;

  OtherGuildMemberInfo() = default;
  OtherGuildMemberInfo(std::vector<AccountSummary> members, int64_t server_id, int32_t guild_id)
      : serverId(server_id), guildId(guild_id), guildMemberInfo(std::move(members)) {}

  static void DescribeFields(Zov::X::Fields<OtherGuildMemberInfo>& f) {
    f("serverId", &OtherGuildMemberInfo::serverId)("guildId", &OtherGuildMemberInfo::guildId)
     ("guildMemberInfo", &OtherGuildMemberInfo::guildMemberInfo, Zov::X::kNullCollection);
  }
};

// The player's guild members.
struct GuildMemberList : Zov::Data::SourceData {
  ZOV_RECORD(GuildMemberList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildMemberList")
  std::vector<AccountSummary> user_list;

  GuildMemberList() = default;
  explicit GuildMemberList(std::vector<AccountSummary> members) : user_list(std::move(members)) {}

  static void DescribeFields(Zov::X::Fields<GuildMemberList>& f) {
    f("user_list", &GuildMemberList::user_list, Zov::X::kNullCollection);
  }
};

// A player asking to join the guild.
struct RequestJoin : Zov::X::XObject {
  ZOV_RECORD(RequestJoin, Zov::X::XObject, "Zov.Data.Source.Packet.RequestJoin")
  std::string account_id;
  std::string name;
  int32_t level = 0;
  int32_t force_value = 0;
  std::string profile_image;

  static void DescribeFields(Zov::X::Fields<RequestJoin>& f) {
    f("account_id", &RequestJoin::account_id)("name", &RequestJoin::name)("level", &RequestJoin::level)
     ("force_value", &RequestJoin::force_value)("profile_image", &RequestJoin::profile_image);
  }
};

struct GuildJoinUserList : Zov::Data::SourceData {
  ZOV_RECORD(GuildJoinUserList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildJoinUserList")
  std::vector<RequestJoin> user_list;

  GuildJoinUserList() = default;
  explicit GuildJoinUserList(std::vector<RequestJoin> requests) : user_list(std::move(requests)) {}

  static void DescribeFields(Zov::X::Fields<GuildJoinUserList>& f) {
    f("user_list", &GuildJoinUserList::user_list, Zov::X::kNullCollection);
  }
};

// Guilds the player asked to join.
struct GuildJoinRequest : Zov::Data::SourceData {
  ZOV_RECORD(GuildJoinRequest, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildJoinRequest")
  std::vector<GuildSummary> guild_list;

  GuildJoinRequest() = default;
  explicit GuildJoinRequest(std::vector<GuildSummary> guilds) : guild_list(std::move(guilds)) {}

  static void DescribeFields(Zov::X::Fields<GuildJoinRequest>& f) {
    f("guild_list", &GuildJoinRequest::guild_list, Zov::X::kNullCollection);
  }
};

// The guild recommended to a guildless player.
struct GuildRecommendInformation : Zov::Data::SourceData {
  ZOV_RECORD(GuildRecommendInformation, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildRecommendInformation")
  int32_t guild_id = 0;
  std::string name;
  std::string short_name;
  std::string master_name;
  std::string profile_image;
  std::string emblem;
  std::string nation;
  std::string locale;

  static void DescribeFields(Zov::X::Fields<GuildRecommendInformation>& f) {
    using G = GuildRecommendInformation;
    f("guild_id", &G::guild_id)("name", &G::name)("short_name", &G::short_name)("master_name", &G::master_name)
     ("profile_image", &G::profile_image)("emblem", &G::emblem)("nation", &G::nation)("locale", &G::locale);
  }
};

// Players recommended for invitation.
struct GuildUserInvitRecommendList : Zov::Data::SourceData {
  ZOV_RECORD(GuildUserInvitRecommendList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildUserInvitRecommendList")
  std::vector<AccountSummary> userList;

  GuildUserInvitRecommendList() = default;
  explicit GuildUserInvitRecommendList(std::vector<AccountSummary> users) : userList(std::move(users)) {}

  static void DescribeFields(Zov::X::Fields<GuildUserInvitRecommendList>& f) {
    f("userList", &GuildUserInvitRecommendList::userList, Zov::X::kNullCollection);
  }
};

// One application for a guild position.
struct GuildPositionApplicantInfo : Zov::X::XObject {
  ZOV_RECORD(GuildPositionApplicantInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildPositionApplicantInfo")
  std::string account_id;
  int32_t guild_id = 0;
  int32_t position = 0;

  static void DescribeFields(Zov::X::Fields<GuildPositionApplicantInfo>& f) {
    f("account_id", &GuildPositionApplicantInfo::account_id)("guild_id", &GuildPositionApplicantInfo::guild_id)
     ("position", &GuildPositionApplicantInfo::position);
  }
};

// Applications and, per position, the time until which it cannot be appointed again.
struct GuildPositionApplicantList : Zov::Data::SourceData {
  ZOV_RECORD(GuildPositionApplicantList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildPositionApplicantList")
  std::map<std::string, int64_t> appoint_time_limit;
  std::vector<GuildPositionApplicantInfo> applicant_list;

  GuildPositionApplicantList() = default;
  GuildPositionApplicantList(std::vector<GuildPositionApplicantInfo> applicants,
                             std::map<std::string, int64_t> time_limits)
      : appoint_time_limit(std::move(time_limits)), applicant_list(std::move(applicants)) {}

  static void DescribeFields(Zov::X::Fields<GuildPositionApplicantList>& f) {
    f("appoint_time_limit", &GuildPositionApplicantList::appoint_time_limit, Zov::X::kNullCollection)
     ("applicant_list", &GuildPositionApplicantList::applicant_list, Zov::X::kNullCollection);
  }
};

// How often the guild advertised in chat, and the advertisement text.
struct GuildPRInfo : Zov::Data::SourceData {
  ZOV_RECORD(GuildPRInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildPRInfo")
  int32_t pr_count = 0;
  std::string pr_text;

  GuildPRInfo() = default;
  GuildPRInfo(int32_t count, std::string text) : pr_count(count), pr_text(std::move(text)) {}

  static void DescribeFields(Zov::X::Fields<GuildPRInfo>& f) {
    f("pr_count", &GuildPRInfo::pr_count)("pr_text", &GuildPRInfo::pr_text);
  }
};

// One guild log line: its kind and named parameters.
struct GuildLog : Zov::X::XObject {
  ZOV_RECORD(GuildLog, Zov::X::XObject, "Zov.Data.Source.Packet.GuildLog")
  int32_t log_type = 0;
  std::map<std::string, std::string> log_params;
  int64_t log_time = 0;

  static void DescribeFields(Zov::X::Fields<GuildLog>& f) {
    f("log_type", &GuildLog::log_type)("log_params", &GuildLog::log_params)("log_time", &GuildLog::log_time);
  }
};

// The guild log; `logs` is never absent (empty instead).
struct GuildLogList : Zov::Data::SourceData {
  ZOV_RECORD(GuildLogList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildLogList")
  std::vector<GuildLog> logs;

  GuildLogList() = default;
  explicit GuildLogList(std::vector<GuildLog> list) : logs(std::move(list)) {}
  // The list's elements; an absent list gives none.
  explicit GuildLogList(const std::vector<GuildLog>* list);
  // The one line; an absent line gives none.
  explicit GuildLogList(const GuildLog* one);
  // The dictionary's values in its order.
  explicit GuildLogList(const std::map<std::string, GuildLog>& by_key);

  static void DescribeFields(Zov::X::Fields<GuildLogList>& f) {
    f("logs", &GuildLogList::logs, Zov::X::kNullCollection);
  }
};

// One member's part in a vote: the choice numbers picked, as text, and when.
struct ParticipantInfo : Zov::X::XObject {
  ZOV_RECORD(ParticipantInfo, Zov::X::XObject, "Zov.Data.Source.Packet.ParticipantInfo")
  int32_t vote_id = 0;
  int32_t guild_id = 0;
  std::string account_id;
  std::string vote_result;
  int64_t vote_time = 0;

  static void DescribeFields(Zov::X::Fields<ParticipantInfo>& f) {
    f("vote_id", &ParticipantInfo::vote_id)("guild_id", &ParticipantInfo::guild_id)
     ("account_id", &ParticipantInfo::account_id)("vote_result", &ParticipantInfo::vote_result)
     ("vote_time", &ParticipantInfo::vote_time);
  }
};

// A guild vote with up to six choices, its participants, and `other_list`:
// participants who are no longer members.
struct GuildVoteInfo : Zov::Data::SourceData {
  ZOV_RECORD(GuildVoteInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildVoteInfo")
  int32_t id = 0;
  int32_t guild_id = 0;
  std::string title;
  std::string founder;
  std::string description;
  std::string item_1;
  std::string item_2;
  std::string item_3;
  std::string item_4;
  std::string item_5;
  std::string item_6;
  int32_t vote_type = 0;
  int64_t end_time = 0;
  int64_t start_time = 0;
  std::vector<ParticipantInfo> participant_list;
  std::vector<AccountSummary> other_list;

  static void DescribeFields(Zov::X::Fields<GuildVoteInfo>& f) {
    using V = GuildVoteInfo;
    f("id", &V::id)("guild_id", &V::guild_id)("title", &V::title)("founder", &V::founder)
     ("description", &V::description)("item_1", &V::item_1)("item_2", &V::item_2)("item_3", &V::item_3)
     ("item_4", &V::item_4)("item_5", &V::item_5)("item_6", &V::item_6)("vote_type", &V::vote_type)
     ("end_time", &V::end_time)("start_time", &V::start_time)("participant_list", &V::participant_list)
     ("other_list", &V::other_list);
  }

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
  ZOV_RECORD(GuildVoteList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildVoteList")
  std::vector<GuildVoteInfo> vote_list;

  GuildVoteList() = default;
  explicit GuildVoteList(std::vector<GuildVoteInfo> votes) : vote_list(std::move(votes)) {}

  static void DescribeFields(Zov::X::Fields<GuildVoteList>& f) {
    f("vote_list", &GuildVoteList::vote_list, Zov::X::kNullCollection);
  }
};

// A member's request for help with a running task.
struct GuildSupportData : Zov::X::XObject {
  ZOV_RECORD(GuildSupportData, Zov::X::XObject, "Zov.Data.Source.Packet.GuildSupportData")
  int32_t id = 0;
  int32_t guild_id = 0;
  std::string account_id;
  std::string module_id;
  std::string module_type;
  std::string task_type;
  std::string task_id;
  std::map<std::string, int32_t> task_params;
  int32_t max_support_count = 0;
  int32_t support_count = 0;
  std::vector<std::string> supporter_list;
  int32_t end_time = 0;

  static void DescribeFields(Zov::X::Fields<GuildSupportData>& f) {
    using S = GuildSupportData;
    f("id", &S::id)("guild_id", &S::guild_id)("account_id", &S::account_id)("module_id", &S::module_id)
     ("module_type", &S::module_type)("task_type", &S::task_type)("task_id", &S::task_id)
     ("task_params", &S::task_params)("max_support_count", &S::max_support_count)
     ("support_count", &S::support_count)("supporter_list", &S::supporter_list)("end_time", &S::end_time);
  }
};

struct GuildSupport : Zov::Data::SourceData {
  ZOV_RECORD(GuildSupport, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildSupport")
  std::vector<GuildSupportData> guildSupportList;

  GuildSupport() = default;
  explicit GuildSupport(std::vector<GuildSupportData> list) : guildSupportList(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<GuildSupport>& f) {
    f("guildSupportList", &GuildSupport::guildSupportList, Zov::X::kNullCollection);
  }
};

// One accepted guild mission, its owner and the member helping with it.
struct GuildMission : Zov::X::XObject {
  ZOV_RECORD(GuildMission, Zov::X::XObject, "Zov.Data.Source.Packet.GuildMission")
  int32_t id = 0;
  std::string owner_name;
  std::string owner_account_id;
  std::string owner_profile_image;
  std::string helper_name;
  std::string helper_account_id;
  int32_t quest_key = 0;
  std::string guild_id;
  int64_t start_time = 0;
  int64_t end_time = 0;
  int32_t state = 0;
  int32_t is_paid = 0;
  int32_t help_requested = 0;

  static void DescribeFields(Zov::X::Fields<GuildMission>& f) {
    using M = GuildMission;
    f("id", &M::id)("owner_name", &M::owner_name)("owner_account_id", &M::owner_account_id)
     ("owner_profile_image", &M::owner_profile_image)("helper_name", &M::helper_name)
     ("helper_account_id", &M::helper_account_id)("quest_key", &M::quest_key)("guild_id", &M::guild_id)
     ("start_time", &M::start_time)("end_time", &M::end_time)("state", &M::state)("is_paid", &M::is_paid)
     ("help_requested", &M::help_requested);
  }
};

// The guild mission board. The client-state board keeps the last record it
// took, and its copy is this record's copy.
struct GuildMissionInfo : Zov::Data::SourceData {
  ZOV_RECORD(GuildMissionInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildMissionInfo")
  std::vector<int32_t> quest_list;
  int64_t next_refresh_time = 0;
  int32_t refresh_count = 0;
  int32_t quest_left_count = 0;
  int32_t help_left_count = 0;
  std::vector<GuildMission> quest_my_list;
  std::vector<GuildMission> quest_help_list;

  GuildMissionInfo() = default;
  // In field order; the refresh time is widened from 32 bits with its sign.
  GuildMissionInfo(std::vector<int32_t> quests, int32_t next_refresh, int32_t refreshes, int32_t quests_left,
                   int32_t helps_left, std::vector<GuildMission> mine, std::vector<GuildMission> helped)
      : quest_list(std::move(quests)), next_refresh_time(static_cast<int64_t>(next_refresh)),
        refresh_count(refreshes), quest_left_count(quests_left), help_left_count(helps_left),
        quest_my_list(std::move(mine)), quest_help_list(std::move(helped)) {}

  static void DescribeFields(Zov::X::Fields<GuildMissionInfo>& f) {
    using M = GuildMissionInfo;
    f("quest_list", &M::quest_list)("next_refresh_time", &M::next_refresh_time)("refresh_count", &M::refresh_count)
     ("quest_left_count", &M::quest_left_count)("help_left_count", &M::help_left_count)
     ("quest_my_list", &M::quest_my_list)("quest_help_list", &M::quest_help_list);
  }
};

// One guild research: level, donated points against those needed, the upgrade
// window, whether it upgrades and whether the master recommends it.
struct GuildResearch : Zov::Data::SourceData {
  ZOV_RECORD(GuildResearch, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildResearch")
  int32_t research_key = 0;
  std::string guild_id;
  int32_t level = 0;
  int32_t now_point = 0;
  int32_t max_point = 0;
  int32_t start_time = 0;
  int32_t end_time = 0;
  int32_t is_upgrading = 0;
  int32_t is_recommended = 0;

  static void DescribeFields(Zov::X::Fields<GuildResearch>& f) {
    using R = GuildResearch;
    f("research_key", &R::research_key)("guild_id", &R::guild_id)("level", &R::level)("now_point", &R::now_point)
     ("max_point", &R::max_point)("start_time", &R::start_time)("end_time", &R::end_time)
     ("is_upgrading", &R::is_upgrading)("is_recommended", &R::is_recommended);
  }
};

struct GuildResearchList : Zov::Data::SourceData {
  ZOV_RECORD(GuildResearchList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildResearchList")
  std::vector<GuildResearch> guildResearchList;

  GuildResearchList() = default;
  explicit GuildResearchList(std::vector<GuildResearch> list) : guildResearchList(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<GuildResearchList>& f) {
    f("guildResearchList", &GuildResearchList::guildResearchList, Zov::X::kNullCollection);
  }
};

// The player's donation state: honour points and the donation cooldown.
struct GuildResearchState : Zov::Data::SourceData {
  ZOV_RECORD(GuildResearchState, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildResearchState")
  int32_t honor_point = 0;
  int32_t accumulated_time = 0;
  int32_t start_time = 0;
  int32_t end_time = 0;

  static void DescribeFields(Zov::X::Fields<GuildResearchState>& f) {
    f("honor_point", &GuildResearchState::honor_point)("accumulated_time", &GuildResearchState::accumulated_time)
     ("start_time", &GuildResearchState::start_time)("end_time", &GuildResearchState::end_time);
  }
};

// One donation button: the resource type and its amount.
struct ResearchButtonData : Zov::X::XObject {
  ZOV_RECORD(ResearchButtonData, Zov::X::XObject, "Zov.Data.Source.Packet.ResearchButtonData")
  std::string type;
  int32_t value = 0;

  static void DescribeFields(Zov::X::Fields<ResearchButtonData>& f) {
    f("type", &ResearchButtonData::type)("value", &ResearchButtonData::value);
  }
};

struct GuildResearchButtonState : Zov::Data::SourceData {
  ZOV_RECORD(GuildResearchButtonState, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildResearchButtonState")
  std::map<std::string, ResearchButtonData> button_info;

  GuildResearchButtonState() = default;
  explicit GuildResearchButtonState(std::map<std::string, ResearchButtonData> buttons)
      : button_info(std::move(buttons)) {}

  static void DescribeFields(Zov::X::Fields<GuildResearchButtonState>& f) {
    f("button_info", &GuildResearchButtonState::button_info, Zov::X::kNullCollection);
  }
};

// One member's donations today, this week and in all.
struct GuildDonateInfoData : Zov::X::XObject {
  ZOV_RECORD(GuildDonateInfoData, Zov::X::XObject, "Zov.Data.Source.Packet.GuildDonateInfoData")
  std::string account_id;
  std::string nickname;
  std::string profile_image;
  int32_t daily_research_point = 0;
  int32_t daily_honor_point = 0;
  int32_t weekly_research_point = 0;
  int32_t weekly_honor_point = 0;
  int32_t whole_research_point = 0;
  int32_t whole_honor_point = 0;
  int32_t update_time = 0;

  static void DescribeFields(Zov::X::Fields<GuildDonateInfoData>& f) {
    using D = GuildDonateInfoData;
    f("account_id", &D::account_id)("nickname", &D::nickname)("profile_image", &D::profile_image)
     ("daily_research_point", &D::daily_research_point)("daily_honor_point", &D::daily_honor_point)
     ("weekly_research_point", &D::weekly_research_point)("weekly_honor_point", &D::weekly_honor_point)
     ("whole_research_point", &D::whole_research_point)("whole_honor_point", &D::whole_honor_point)
     ("update_time", &D::update_time);
  }
};

struct GuildDonateInfo : Zov::Data::SourceData {
  ZOV_RECORD(GuildDonateInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildDonateInfo")
  std::vector<GuildDonateInfoData> donate_list;
  int64_t next_daily_check_time = 0;
  int64_t next_weekly_check_time = 0;

  GuildDonateInfo() = default;
  GuildDonateInfo(std::vector<GuildDonateInfoData> list, int64_t next_daily, int64_t next_weekly)
      : donate_list(std::move(list)), next_daily_check_time(next_daily), next_weekly_check_time(next_weekly) {}

  static void DescribeFields(Zov::X::Fields<GuildDonateInfo>& f) {
    f("donate_list", &GuildDonateInfo::donate_list, Zov::X::kNullCollection)
     ("next_daily_check_time", &GuildDonateInfo::next_daily_check_time)
     ("next_weekly_check_time", &GuildDonateInfo::next_weekly_check_time);
  }
};

// One kickback reward waiting for the member.
struct GuildKickbackStatusData : Zov::X::XObject {
  ZOV_RECORD(GuildKickbackStatusData, Zov::X::XObject, "Zov.Data.Source.Packet.GuildKickbackStatusData")
  int32_t item_key = 0;
  int32_t item_count = 0;
  int32_t expire_time = 0;

  static void DescribeFields(Zov::X::Fields<GuildKickbackStatusData>& f) {
    f("item_key", &GuildKickbackStatusData::item_key)("item_count", &GuildKickbackStatusData::item_count)
     ("expire_time", &GuildKickbackStatusData::expire_time);
  }
};

struct GuildKickbackStatus : Zov::Data::SourceData {
  ZOV_RECORD(GuildKickbackStatus, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildKickbackStatus")
  std::vector<GuildKickbackStatusData> kickback_status;

  GuildKickbackStatus() = default;
  explicit GuildKickbackStatus(std::vector<GuildKickbackStatusData> list) : kickback_status(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<GuildKickbackStatus>& f) {
    f("kickback_status", &GuildKickbackStatus::kickback_status, Zov::X::kNullCollection);
  }
};

// One guild store entry.
struct GuildStoreItemInfoData : Zov::Data::SourceData {
  ZOV_RECORD(GuildStoreItemInfoData, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildStoreItemInfoData")
  int32_t key = 0;
  int32_t item = 0;
  int32_t quantity = 0;
  int32_t request_count = 0;
  bool requested = false;
  int32_t buy_count = 0;

  static void DescribeFields(Zov::X::Fields<GuildStoreItemInfoData>& f) {
    f("key", &GuildStoreItemInfoData::key)("item", &GuildStoreItemInfoData::item)
     ("quantity", &GuildStoreItemInfoData::quantity)("request_count", &GuildStoreItemInfoData::request_count)
     ("requested", &GuildStoreItemInfoData::requested)("buy_count", &GuildStoreItemInfoData::buy_count);
  }
};

// One store history line.
struct GuildStoreHistoryData : Zov::X::XObject {
  ZOV_RECORD(GuildStoreHistoryData, Zov::X::XObject, "Zov.Data.Source.Packet.GuildStoreHistoryData")
  int32_t type = 0;
  std::string nickname;
  int32_t store_key = 0;
  int32_t quantity = 0;
  int32_t time = 0;

  static void DescribeFields(Zov::X::Fields<GuildStoreHistoryData>& f) {
    f("type", &GuildStoreHistoryData::type)("nickname", &GuildStoreHistoryData::nickname)
     ("store_key", &GuildStoreHistoryData::store_key)("quantity", &GuildStoreHistoryData::quantity)
     ("time", &GuildStoreHistoryData::time);
  }
};

struct GuildStoreInfo : Zov::Data::SourceData {
  ZOV_RECORD(GuildStoreInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildStoreInfo")
  std::vector<GuildStoreItemInfoData> store_info;

  GuildStoreInfo() = default;
  explicit GuildStoreInfo(std::vector<GuildStoreItemInfoData> list) : store_info(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<GuildStoreInfo>& f) {
    f("store_info", &GuildStoreInfo::store_info, Zov::X::kNullCollection);
  }
};

// One daily cooperation quest and the reward steps the player took.
struct GuildCoopMission : Zov::X::XObject {
  ZOV_RECORD(GuildCoopMission, Zov::X::XObject, "Zov.Data.Source.Packet.GuildCoopMission")
  int32_t mission_key = 0;
  std::vector<int32_t> rewarded;

  static void DescribeFields(Zov::X::Fields<GuildCoopMission>& f) {
    f("mission_key", &GuildCoopMission::mission_key)("rewarded", &GuildCoopMission::rewarded);
  }
};

// Progress of the daily cooperation quests of the two kinds, by key.
struct GuildDailyQuestInfo : Zov::Data::SourceData {
  ZOV_RECORD(GuildDailyQuestInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildDailyQuestInfo")
  std::map<std::string, int32_t> type1;
  std::map<std::string, int32_t> type2;

  static void DescribeFields(Zov::X::Fields<GuildDailyQuestInfo>& f) {
    f("type1", &GuildDailyQuestInfo::type1)("type2", &GuildDailyQuestInfo::type2);
  }
};

struct GuildDailyQuestStatus : Zov::Data::SourceData {
  ZOV_RECORD(GuildDailyQuestStatus, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildDailyQuestStatus")
  std::vector<GuildCoopMission> mission_status;

  GuildDailyQuestStatus() = default;
  explicit GuildDailyQuestStatus(std::vector<GuildCoopMission> list) : mission_status(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<GuildDailyQuestStatus>& f) {
    f("mission_status", &GuildDailyQuestStatus::mission_status, Zov::X::kNullCollection);
  }
};

// What a daily-quest reward call gave: item key to count.
struct GuildDailyQuestReward : Zov::Data::SourceData {
  ZOV_RECORD(GuildDailyQuestReward, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildDailyQuestReward")
  std::map<std::string, int32_t> reward_list;

  GuildDailyQuestReward() = default;
  explicit GuildDailyQuestReward(std::map<std::string, int32_t> rewards) : reward_list(std::move(rewards)) {}

  static void DescribeFields(Zov::X::Fields<GuildDailyQuestReward>& f) {
    f("reward_list", &GuildDailyQuestReward::reward_list, Zov::X::kNullCollection);
  }
};

// When the daily quests renew.
struct GuildNextRefreshTime : Zov::Data::SourceData {
  ZOV_RECORD(GuildNextRefreshTime, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildNextRefreshTime")
  int64_t next_refresh_time = 0;

  GuildNextRefreshTime() = default;
  explicit GuildNextRefreshTime(int64_t time) : next_refresh_time(time) {}

  static void DescribeFields(Zov::X::Fields<GuildNextRefreshTime>& f) {
    f("next_refresh_time", &GuildNextRefreshTime::next_refresh_time);
  }
};

void RegisterGuildRecords();

}  // namespace Zov::Data::Source::Packet
