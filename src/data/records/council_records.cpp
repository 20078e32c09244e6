/*
 * Builds council and ranking records from client state, derives display text and lookup values
 * from their fields, and registers the record types of this family. Registration has two halves
 * that must stay in step: the function that registers each type at run time, and the macro lines
 * at the end of the file that define each type's record info. The player's own sector id comes
 * from the shared record context, which both the council lookup and the member point constructor
 * read when they run. The remaining methods are small read-only conversions that give a fallback
 * value instead of failing when a text is unknown or a key is missing.
 */
#include "data/records/council_records.h"

#include "core/util/debug/debug.h"
#include "data/records/record_context.h"
#include "data/tables/table_services.h"
#include "platform/engine/number_format.h"

namespace Zov::Data::Source::Packet {


// Returns a new record copied from the council the state holds for the sector, or null when it
// holds none, so callers must check the result. The -1 is replaced before the lookup, so both the
// lookup and the error text use the real id: if the player's sector is 12, a call with -1 asks for
// 12 and a failure logs 12.
std::shared_ptr<CouncilInfo> CouncilInfo::FromClientState(const IClientState& state, int64_t server_id) {
  // -1 names the player's own sector, as the council calls and the council target read it.
  if (server_id == -1) server_id = RecordContext::MyServerId();
  auto held = state.Get(server_id);
  // Must come before the copy below, which dereferences the held council. A missing council is
  // logged as an error, not passed over as a normal empty result.
  if (!held) {
    Debug::LogErrorFormat("CouncilInfo: no council is held for sector {0}", server_id);
    return nullptr;
  }
  // The caller gets its own record, so assigning to its plain fields leaves the council held by
  // the state unchanged.
  return std::make_shared<CouncilInfo>(*held);
}

// Maps the state text to the enum by exact, case-sensitive comparison, so "war" gives State::war
// but "War" gives State::none.
CouncilStatus::State CouncilStatus::GetState() const {
  if (council_state == "none") return State::none;
  if (council_state == "peace") return State::peace;
  if (council_state == "war") return State::war;
  if (council_state == "election") return State::election;
  // An empty or unknown text ends here, so State::none can mean either an explicit "none" or a
  // text this client does not know. A new state needs its own comparison above, or it is silently
  // read as none.
  return State::none;
}

// Looks the key up with find, which works on a const record and adds no entry. A missing key gives
// an empty string, so callers cannot tell it from an entry that is present but empty.
std::string CouncilBattleLog::ProfileImage() const {
  auto it = msg_params.find("profile_image");
  return it == msg_params.end() ? std::string() : it->second;
}

// Joins the account id and the record info's short name with no separator. The result is therefore
// a different key from account_id, and code that stores and looks up by it must build it the same
// way.
std::string RankingUser::SkinAccountId() const { return account_id + std::string(GetRecordInfo().ShortName()); }

// Shared by ranking values so that they all get the same number format; the result is display
// text, not something to parse back.
std::string FormatRankingValue(int64_t value) { return Engine::NumberFormat::Format(value, "N0"); }

// The stored name goes through the table service's parameter parsing first, so the text returned
// here may differ from the name field and should not be compared with it.
std::string BaseRankingDarkZone::UserOrNPCName() const { return Zov::Table::Service::ParseParam(name); }

// Puts the guild's short name in brackets before the player's name: "ABC" and "Nova" give "[ABC]
// Nova". Without a guild short name the name is returned alone, which avoids a stray "[] " in
// front.
std::string BaseRankingDarkZoneHallOfHonor::FullName_() const {
  if (guild_short_name.empty()) return name;
  return "[" + guild_short_name + "] " + name;
}

// Reads the record context on each call and caches nothing, so the result follows whatever the
// context reports at that moment.
int64_t OwnSectorId() { return RecordContext::MyServerId(); }

// The caller does not pass a sector: server_id is taken from OwnSectorId() at construction and is
// not refreshed afterwards, so the context must already know the player's sector. A null `mine` is
// accepted and stored as it is, so readers of my_point must allow for null.
RankingUnidentifiedSignalMemberPointInfo::RankingUnidentifiedSignalMemberPointInfo(
    std::vector<RankingUnidentifiedSignalMemberPoint> entries, std::shared_ptr<RankingUnidentifiedSignalMemberPoint> mine)
    : member_point_data(std::move(entries)), my_point(std::move(mine)), server_id(OwnSectorId()) {}

// Each type registered here also has a ZOV_RECORD_DEFINE line at the end of the file. A new record
// needs both entries, and a renamed or removed one must change in both places.
void RegisterCouncilRecords() {
  using namespace Zov::X;
  RegisterRecord<CouncilInfo>();
  RegisterRecord<CouncilStatus>();
  RegisterRecord<CouncilOccupyInfo>();
  RegisterRecord<CouncilHackingInfo>();
  RegisterRecord<CouncilAbilityData>();
  RegisterRecord<CouncilAbilityInfo>();
  RegisterRecord<CouncilAbilityInfoUse>();
  RegisterRecord<OnNotifyCouncilContribute>();
  RegisterRecord<OnNotifyCouncilHackingGatherResource>();
  RegisterRecord<CouncilContributeRankingData>();
  RegisterRecord<CouncilContributeRanking>();
  RegisterRecord<CouncilTop100UserList>();
  RegisterRecord<CouncilPackageHistoryData>();
  RegisterRecord<CouncilActivityLog>();
  RegisterRecord<CouncilActivityLogList>();
  RegisterRecord<CouncilConsul>();
  RegisterRecord<CouncilConsulList>();
  RegisterRecord<CouncilBattleLog>();
  RegisterRecord<RankingBase>();
  RegisterRecord<RankingGuild>();
  RegisterRecord<RankingUser>();
  // From here down to RankingUnidentifiedSignalMemberPoint are the kinds that the header declares
  // by macro, so searching it for an ordinary struct declaration may not find them.
  RegisterRecord<RankingGuildForce>();
  RegisterRecord<RankingGuildKillCount>();
  RegisterRecord<RankingUserForce>();
  RegisterRecord<RankingUserKillCount>();
  RegisterRecord<RankingUserCommandCenterLevel>();
  RegisterRecord<RankingUserCommanderLevel>();
  RegisterRecord<RankingSector>();
  RegisterRecord<RankingPersonal>();
  RegisterRecord<RankingeRebelStrikesBack>();
  RegisterRecord<RankingeRebelStrikesBackGuild>();
  RegisterRecord<RankingUnidentifiedSignalGuild>();
  RegisterRecord<RankingOccupationPlanetWar>();
  RegisterRecord<RankingUnidentifiedSignalMemberPoint>();
  // The dark zone records from here to RankingDarkZoneDeepHallOfHonorInfo come in plain and Deep
  // variants that are separate types, so registering one does not cover the other.
  RegisterRecord<BaseRankingDarkZone>();
  RegisterRecord<RankingDarkZone>();
  RegisterRecord<RankingDarkZoneDeep>();
  RegisterRecord<BaseRankingDarkZoneHallOfHonor>();
  RegisterRecord<RankingDarkZoneHallOfHonor>();
  RegisterRecord<RankingDarkZoneDeepHallOfHonor>();
  RegisterRecord<RankingDarkZoneInfo>();
  RegisterRecord<RankingDarkZoneDeepInfo>();
  RegisterRecord<RankingDarkZoneMyInfo>();
  RegisterRecord<RankingDarkZoneDeepMyInfo>();
  RegisterRecord<RankingDarkZoneHallOfHonorInfo>();
  RegisterRecord<RankingDarkZoneDeepHallOfHonorInfo>();
  RegisterRecord<RankingUnidentifiedSignalMemberPointInfo>();
  RegisterRecord<JourneyWarGradeRank>();
  RegisterRecord<JourneyWarHistoryRank>();
  RegisterRecord<JourneyWarUserRank>();
  RegisterRecord<JourneyWarRanking>();
  RegisterRecord<OccupationPlanetWarStoreHistoryItem>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of council_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilStatus)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilOccupyInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilHackingInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilAbilityData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilAbilityInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilAbilityInfoUse)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnNotifyCouncilContribute)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnNotifyCouncilHackingGatherResource)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilContributeRankingData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilContributeRanking)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilTop100UserList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilPackageHistoryData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilActivityLog)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilActivityLogList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilConsul)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilConsulList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilBattleLog)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingBase)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingGuild)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingUser)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BaseRankingDarkZone)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingDarkZone)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingDarkZoneDeep)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BaseRankingDarkZoneHallOfHonor)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingDarkZoneHallOfHonor)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingDarkZoneDeepHallOfHonor)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingDarkZoneInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingDarkZoneDeepInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingDarkZoneMyInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingDarkZoneDeepMyInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingDarkZoneHallOfHonorInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingDarkZoneDeepHallOfHonorInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingUnidentifiedSignalMemberPointInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::JourneyWarGradeRank)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::JourneyWarHistoryRank)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::JourneyWarUserRank)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::JourneyWarRanking)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetWarStoreHistoryItem)

// The record infos of the kinds declared by macro in council_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingGuildForce)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingGuildKillCount)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingUserForce)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingUserKillCount)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingUserCommandCenterLevel)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingUserCommanderLevel)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingSector)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingPersonal)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingeRebelStrikesBack)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingeRebelStrikesBackGuild)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingUnidentifiedSignalGuild)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingOccupationPlanetWar)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RankingUnidentifiedSignalMemberPoint)

// The record infos of council_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CouncilInfo)
