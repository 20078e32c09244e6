#include "data/records/council_records.h"

#include "core/util/debug.h"
#include "data/records/record_context.h"
#include "data/tables/table_services.h"
#include "platform/engine/number_format.h"

namespace Zov::Data::Source::Packet {

void CouncilInfo::DescribeFields(Zov::X::Fields<CouncilInfo>& f) {
  using C = CouncilInfo;
  f("server_id", &C::server_id)("server_name", &C::server_name)("server_flag", &C::server_flag)
   ("noble_coin", &C::noble_coin)("notice", &C::notice)("consul", &C::consul)("elder", &C::elder)
   ("judge", &C::judge)("inspector", &C::inspector)("financier", &C::financier)("military", &C::military)
   ("executor", &C::executor)("scholar", &C::scholar)("expert", &C::expert)("traitor", &C::traitor)
   ("wanted", &C::wanted)("terrorist", &C::terrorist)("deserter", &C::deserter)("remnant", &C::remnant)
   ("mercenary", &C::mercenary)("prisoner", &C::prisoner)("spy", &C::spy)
   ("elder_appointable_time", &C::elder_appointable_time)("judge_appointable_time", &C::judge_appointable_time)
   ("inspector_appointable_time", &C::inspector_appointable_time)
   ("financier_appointable_time", &C::financier_appointable_time)
   ("military_appointable_time", &C::military_appointable_time)
   ("executor_appointable_time", &C::executor_appointable_time)
   ("scholar_appointable_time", &C::scholar_appointable_time)("expert_appointable_time", &C::expert_appointable_time)
   ("traitor_appointable_time", &C::traitor_appointable_time)("wanted_appointable_time", &C::wanted_appointable_time)
   ("terrorist_appointable_time", &C::terrorist_appointable_time)
   ("deserter_appointable_time", &C::deserter_appointable_time)
   ("remnant_appointable_time", &C::remnant_appointable_time)
   ("mercenary_appointable_time", &C::mercenary_appointable_time)
   ("prisoner_appointable_time", &C::prisoner_appointable_time)("spy_appointable_time", &C::spy_appointable_time)
   ("package_101_count", &C::package_101_count)("package_102_count", &C::package_102_count)
   ("package_103_count", &C::package_103_count)("resource_buff_type", &C::resource_buff_type)
   ("resource_buff_end_time", &C::resource_buff_end_time);
}

std::shared_ptr<CouncilInfo> CouncilInfo::FromClientState(const IClientState& state, int64_t server_id) {
  auto held = state.Get(server_id);
  if (!held) {
    Debug::LogErrorFormat("CouncilInfo: no council is held for sector {0}", server_id);
    return nullptr;
  }
  return std::make_shared<CouncilInfo>(*held);
}

CouncilStatus::State CouncilStatus::GetState() const {
  if (council_state == "none") return State::none;
  if (council_state == "peace") return State::peace;
  if (council_state == "war") return State::war;
  if (council_state == "election") return State::election;
  return State::none;
}

std::string CouncilBattleLog::ProfileImage() const {
  auto it = msg_params.find("profile_image");
  return it == msg_params.end() ? std::string() : it->second;
}

std::string RankingUser::SkinAccountId() const { return account_id + std::string(GetRecordInfo().ShortName()); }

std::string FormatRankingValue(int64_t value) { return Engine::NumberFormat::Format(value, "N0"); }

std::string BaseRankingDarkZone::UserOrNPCName() const { return Zov::Table::Service::ParseParam(name); }

std::string BaseRankingDarkZoneHallOfHonor::FullName_() const {
  if (guild_short_name.empty()) return name;
  return "[" + guild_short_name + "] " + name;
}

int64_t OwnSectorId() { return RecordContext::MyServerId(); }

RankingUnidentifiedSignalMemberPointInfo::RankingUnidentifiedSignalMemberPointInfo(
    std::vector<RankingUnidentifiedSignalMemberPoint> entries, std::shared_ptr<RankingUnidentifiedSignalMemberPoint> mine)
    : member_point_data(std::move(entries)), my_point(std::move(mine)), server_id(OwnSectorId()) {}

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
