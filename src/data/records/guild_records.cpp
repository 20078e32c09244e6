/*
 * Implements the guild records that do more than hold fields, and registers the whole family. The
 * code falls into three groups: the advertisement text with its default, the ways to build a guild
 * log, and the questions asked of a vote. The vote methods recompute their answer from
 * participant_list at each call and cache nothing, so they follow changes to the list. They share
 * one piece of state outside the records, the installed member look-up, which must be in place
 * before GetVoteParticipants() without an argument can list current members.
 */
#include "data/records/guild_records.h"

#include <algorithm>
#include <utility>

#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/records/record_text.h"
#include "data/tables/to_localize.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data::Source::Packet {

namespace {
// GetAD formats this text with the guild's name as its one argument, so a translation without a
// place for it would show no name.
constexpr int32_t kDefaultGuildAdTextId = 103296;

// The one test of a cast vote, shared by AlreadyVote and the vote count so that they agree. A
// result of "2" passes; "0" and a text that does not parse do not.
bool HasVoted(const ParticipantInfo& participant) {
  auto choice = TryParseInt32(participant.vote_result);
  return choice && *choice > 0;
}

// Handed out by reference so that InstallMemberLookup can exchange the stored function in place.
// Being a function-local static, it is built at the first call and does not depend on the start-up
// order of other files.
GuildVoteInfo::MemberLookup& InstalledMemberLookup() {
  static Engine::ResettableStatic<GuildVoteInfo::MemberLookup> lookup(
      "Zov.Data.Source.Packet.GuildVoteInfo.MemberLookup");
  return *lookup;
}
}  // namespace

std::string GuildInfo::GetAD() const {
  // Blank in any script (an ideographic space too), as the guild target reads it.
  if (!Zov::Utility::String::StringExtentions::IsNullOrWhiteSpace(ad)) return ad;
  // The default is built at each call and is not written back to ad, so a caller reading the field
  // itself still sees it blank.
  return Zov::Text::Format(Zov::Extension::ToLocalize(kDefaultGuildAdTextId), name);
}

// Copies the elements, so the record does not depend on the caller's list afterwards. A bare
// nullptr fits this constructor and the single-line one equally well and does not compile; pass a
// typed pointer.
GuildLogList::GuildLogList(const std::vector<GuildLog>* list) {
  if (list) logs = *list;
}

GuildLogList::GuildLogList(const GuildLog* one) {
  if (one) logs.push_back(*one);
}

// The keys are dropped, so a caller that needs them must keep the dictionary.
GuildLogList::GuildLogList(const Zov::X::Dict<GuildLog>& by_key) {
  logs.reserve(by_key.size());
  for (const auto& entry : by_key) logs.push_back(entry.second);
}

GuildVoteInfo::MemberLookup GuildVoteInfo::InstallMemberLookup(MemberLookup lookup) {
  // The previous look-up goes back to the caller, who can install it again later. Installing an
  // empty function switches the look-up off, and GetVoteParticipants() then gives other_list
  // alone.
  return std::exchange(InstalledMemberLookup(), std::move(lookup));
}

// Looks at all entries of the account until one passes, whereas GetVoteResult and GetVoteTime stop
// at the first entry. With the entries "" and "3" for one account this is true, yet GetVoteResult
// gives the empty text.
bool GuildVoteInfo::AlreadyVote(const std::string& accountId) const {
  return std::any_of(participant_list.begin(), participant_list.end(), [&](const ParticipantInfo& p) {
    return p.account_id == accountId && HasVoted(p);
  });
}

bool GuildVoteInfo::ShouldVote(const std::string& accountId) const {
  return std::any_of(participant_list.begin(), participant_list.end(),
                     [&](const ParticipantInfo& p) { return p.account_id == accountId; });
}

int64_t GuildVoteInfo::GetVoteTime(const std::string& accountId) const {
  for (const auto& p : participant_list) {
    if (p.account_id == accountId) return p.vote_time;
  }
  // An unlisted account and an entry whose time is 0 look the same to the caller; ShouldVote tells
  // them apart.
  return 0;
}

std::string GuildVoteInfo::GetVoteResult(const std::string& accountId) const {
  for (const auto& p : participant_list) {
    if (p.account_id == accountId) return p.vote_result;
  }
  return std::string();
}

// Counts entries, not distinct accounts: an account listed twice with valid results counts twice.
int32_t GuildVoteInfo::GetParticipantAlreadyVoteCount() const {
  return static_cast<int32_t>(std::count_if(participant_list.begin(), participant_list.end(), HasVoted));
}

// A plain text search, so a participant with several picks counts once for each of them: "135"
// counts for 1, 3 and 5. The counts over all choices can therefore add up to more than the number
// of voters. The search holds while choice numbers have one digit, as item_1 to item_6 do; a
// choice 12 would also be counted for 1 and 2.
int32_t GuildVoteInfo::GetParticipantVoteCount(int32_t index) const {
  const std::string choice = std::to_string(index);
  return static_cast<int32_t>(std::count_if(participant_list.begin(), participant_list.end(), [&](const auto& p) {
    return p.vote_result.find(choice) != std::string::npos;
  }));
}

std::vector<AccountSummary> GuildVoteInfo::GetVoteParticipants() const {
  return GetVoteParticipants(InstalledMemberLookup());
}

std::vector<AccountSummary> GuildVoteInfo::GetVoteParticipants(const MemberLookup& member_of) const {
  std::vector<AccountSummary> participants;
  // Calling an empty std::function throws, so without a look-up the participants are skipped and
  // other_list is still returned.
  if (member_of) {
    for (const auto& p : participant_list) {
      // A null answer means the account is not a member, and the entry is left out. The result can
      // thus be shorter than participant_list and must not be matched to it by index.
      if (auto member = member_of(p.account_id)) participants.push_back(*member);
    }
  }
  // Nothing removes duplicates: an account that the look-up finds and that is also in other_list
  // appears twice.
  participants.insert(participants.end(), other_list.begin(), other_list.end());
  return participants;
}

// Names the same records, in the same order, as the ZOV_RECORD_DEFINE list below, so a new record
// belongs in both. GuildInfo comes before GuildSummary and Guild, which derive from it.
void RegisterGuildRecords() {
  using namespace Zov::X;
  RegisterRecord<GuildInfo>();
  RegisterRecord<GuildSummary>();
  RegisterRecord<Guild>();
  RegisterRecord<MyGuild>();
  RegisterRecord<OtherGuildInfo>();
  RegisterRecord<OtherGuildMemberInfo>();
  RegisterRecord<GuildMemberList>();
  RegisterRecord<RequestJoin>();
  RegisterRecord<GuildJoinUserList>();
  RegisterRecord<GuildJoinRequest>();
  RegisterRecord<GuildRecommendInformation>();
  RegisterRecord<GuildUserInvitRecommendList>();
  RegisterRecord<GuildPositionApplicantInfo>();
  RegisterRecord<GuildPositionApplicantList>();
  RegisterRecord<GuildPRInfo>();
  RegisterRecord<GuildLog>();
  RegisterRecord<GuildLogList>();
  RegisterRecord<ParticipantInfo>();
  RegisterRecord<GuildVoteInfo>();
  RegisterRecord<GuildVoteList>();
  RegisterRecord<GuildSupportData>();
  RegisterRecord<GuildSupport>();
  RegisterRecord<GuildMission>();
  RegisterRecord<GuildMissionInfo>();
  RegisterRecord<GuildResearch>();
  RegisterRecord<GuildResearchList>();
  RegisterRecord<GuildResearchState>();
  RegisterRecord<ResearchButtonData>();
  RegisterRecord<GuildResearchButtonState>();
  RegisterRecord<GuildDonateInfoData>();
  RegisterRecord<GuildDonateInfo>();
  RegisterRecord<GuildKickbackStatusData>();
  RegisterRecord<GuildKickbackStatus>();
  RegisterRecord<GuildStoreItemInfoData>();
  RegisterRecord<GuildStoreHistoryData>();
  RegisterRecord<GuildStoreInfo>();
  RegisterRecord<GuildCoopMission>();
  RegisterRecord<GuildDailyQuestInfo>();
  RegisterRecord<GuildDailyQuestStatus>();
  RegisterRecord<GuildDailyQuestReward>();
  RegisterRecord<GuildNextRefreshTime>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of guild_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildSummary)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Guild)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MyGuild)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OtherGuildInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OtherGuildMemberInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildMemberList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RequestJoin)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildJoinUserList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildJoinRequest)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildRecommendInformation)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildUserInvitRecommendList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildPositionApplicantInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildPositionApplicantList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildPRInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildLog)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildLogList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ParticipantInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildVoteInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildVoteList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildSupportData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildSupport)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildMission)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildMissionInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildResearch)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildResearchList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildResearchState)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ResearchButtonData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildResearchButtonState)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildDonateInfoData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildDonateInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildKickbackStatusData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildKickbackStatus)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildStoreItemInfoData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildStoreHistoryData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildStoreInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildCoopMission)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildDailyQuestInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildDailyQuestStatus)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildDailyQuestReward)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GuildNextRefreshTime)
