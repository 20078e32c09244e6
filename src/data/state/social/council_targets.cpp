/*
 * Holds the latest council records per sector and answers questions about them: who holds which
 * office, which abilities run, what an office or a running ability adds to a stat, and how far the
 * activity log has been fetched. Data enters through the UpdateBy overloads, which store it under
 * its server id or in a single latest slot, and the getters read it back, with -1 standing for the
 * player's own sector. Ability and hacking updates also register time windows with CouncilTimer,
 * and the office bonus consults the shutdown window before it adds anything. The classes that
 * register windows remember them, so that their destructors can remove them.
 */
#include "data/state/social/council_targets.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/number/number.h"
#include "core/time/council_timer.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/record_context.h"
#include "data/tables/event_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"

namespace Zov::Data::Target {

std::shared_ptr<CouncilDetail::P::CouncilInfo> CouncilInfo::Get(int64_t serverId) const {
  // Only -1 is replaced by the player's sector; another unknown id simply finds nothing and gives
  // null.
  if (serverId == -1) serverId = CouncilDetail::P::RecordContext::MyServerId();
  auto found = Infos.find(serverId);
  return found == Infos.end() ? nullptr : found->second;
}

namespace {
int64_t OwnSector(int64_t serverId) {
  return serverId == -1 ? CouncilDetail::P::RecordContext::MyServerId() : serverId;
}
}  // namespace

// Log pages are appended, while the other per-sector targets here replace what they hold. Pages
// have to arrive in order, because GetLastIndex takes the id of the final entry as the point
// reached so far.
bool CouncilActivityLogList::UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilActivityLogList>& source) {
  auto& list = logs_[source->server_id];
  // The first page for a sector creates its list, even when that page is empty, and from then on
  // HasLog answers true.
  if (!list) list = std::make_shared<std::vector<Log>>();
  list->insert(list->end(), source->log_list.begin(), source->log_list.end());
  return true;
}

bool CouncilContributeRanking::UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilContributeRanking>& source) {
  KeepsLast<CouncilDetail::P::CouncilContributeRanking>::UpdateBy(source);
  councilRanking = source;
  return true;
}

bool CouncilOccupyInfo::UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilOccupyInfo>& source) {
  KeepsLast<CouncilDetail::P::CouncilOccupyInfo>::UpdateBy(source);
  occupyInfo = source;
  return true;
}

bool CouncilActivityLogList::HasLog(int64_t serverId) const { return logs_.count(OwnSector(serverId)) != 0; }

// A known sector hands out the stored list itself, so a caller holding it sees later pages appear
// in it. An unknown sector gets a fresh empty list that is not stored, so the result is never null
// and asking does not make HasLog true.
std::shared_ptr<std::vector<CouncilActivityLogList::Log>> CouncilActivityLogList::Get(int64_t serverId) {
  const auto found = logs_.find(OwnSector(serverId));
  if (found != logs_.end()) return found->second;
  return std::make_shared<std::vector<Log>>();
}

bool CouncilActivityLogList::HasRemainLog(int64_t serverId) const {
  const auto found = logs_.find(OwnSector(serverId));
  // A sector with nothing received yet has everything left to fetch. Otherwise a count that is no
  // multiple of PageSize means the last page came back short and ended the log; with a page size
  // of 20, for example, 40 entries read as more to come and 47 as finished.
  return found == logs_.end() || found->second->size() % PageSize == 0;
}

int32_t CouncilActivityLogList::GetLastIndex(int64_t serverId) const {
  const auto found = logs_.find(OwnSector(serverId));
  // 0 stands for no entry yet, both for an unknown sector and for an empty list.
  return found == logs_.end() || found->second->empty() ? 0 : found->second->back().id;
}


namespace {

namespace P = CouncilDetail::P;
using Kind = CouncilTimer::CouncilTimerKey;

int64_t Own(int64_t serverId) { return OwnSector(serverId); }

// Offices 1 (consul) to 17 (spy) in office order.
const CouncilInfo::Holder* HolderOf(const P::CouncilInfo& info, int32_t job) {
  // The array order is the office numbering, so an entry moved here changes what every office
  // lookup returns. The pointers lead into the record passed in, which the caller must keep alive
  // while using the result.
  const CouncilInfo::Holder* holders[] = {&info.consul,    &info.elder,    &info.judge,    &info.inspector,
                                          &info.financier, &info.military, &info.executor, &info.scholar,
                                          &info.expert,    &info.traitor,  &info.wanted,   &info.terrorist,
                                          &info.deserter,  &info.remnant,  &info.mercenary, &info.prisoner,
                                          &info.spy};
  return job >= 1 && job <= 17 ? holders[job - 1] : nullptr;
}

// False for a null pointer (no such office) as well as for an office nobody holds.
bool Holds(const CouncilInfo::Holder* holder, const std::string& accountId) {
  return holder && *holder && (*holder)->account_id == accountId;
}

// The VALUE of the skill_ability_council row when its ability row is exactly the asked one.
float CouncilSkillValue(int32_t skillKey, Ability::Key key, Ability::Type type, Ability::Target target) {
  // Key 0 marks an empty skill slot and is answered without a table lookup.
  if (skillKey == 0) return 0.0f;
  const Table::skill_ability_councilTableItem* row = Table::Manager::skill_ability_council.GetItem(skillKey);
  return row && AbilityBaseMatches(row->ABILITY_KEY, key, type, target) ? row->VALUE : 0.0f;
}

// Accepts a text only if all of it is one number that fits 32 bits: "101" gives 101, while "",
// "101a", " 101" and "99999999999" give none.
std::optional<int32_t> DecimalKey(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops without an error at the first character that is no digit, so the end position
  // has to be compared too.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The records carry seconds and CouncilTimer takes ticks, so each time given to a timer passes
// through here.
int64_t Ticks(int64_t seconds) { return Vantel::Utility::Timer::SecondsToTick(seconds); }

}  // namespace

std::shared_ptr<P::CouncilStatus> CouncilInfo::GetStatus(int64_t serverId) const {
  const auto found = Statuses.find(Own(serverId));
  return found == Statuses.end() ? nullptr : found->second;
}

// Get plus an error log, for callers that expect the record to be there. GetJobTableItem and
// GetSectorName call Get directly, so a record not yet received is not logged by them.
std::shared_ptr<P::CouncilInfo> CouncilInfo::Checked(int64_t serverId) const {
  auto info = Get(serverId);
  if (!info) Debug::LogError("invalid CouncilInfo");
  return info;
}

bool CouncilInfo::HasPosition(const std::string& accountId, int64_t serverId) const {
  const auto info = Checked(serverId);
  if (!info) return false;
  for (int32_t job = 1; job <= 17; ++job) {
    if (Holds(HolderOf(*info, job), accountId)) return true;
  }
  return false;
}

// Null has three causes that the caller cannot tell apart: no record for the sector, an office
// number outside 1 to 17, or a vacant office.
CouncilInfo::Holder CouncilInfo::GetCouncilAppointment(int32_t job, int64_t serverId) const {
  const auto info = Checked(serverId);
  const Holder* holder = info ? HolderOf(*info, job) : nullptr;
  return holder ? *holder : nullptr;
}

// Tests the office for the player's own account, where HasPosition takes an account and searches
// all offices.
bool CouncilInfo::HasJob(int32_t job, int64_t serverId) const {
  const auto info = Checked(serverId);
  const Holder* holder = info ? HolderOf(*info, job) : nullptr;
  return holder && *holder && P::RecordContext::IsMe((*holder)->account_id);
}

int64_t CouncilInfo::GetAppointableTime(int32_t job, int64_t serverId) const {
  const auto info = Checked(serverId);
  // The consul, office 1, has no appointable time, so the valid range starts at 2 here.
  if (!info || job < 2 || job > 17) return 0;
  const int64_t times[] = {info->elder_appointable_time,     info->judge_appointable_time,
                           info->inspector_appointable_time, info->financier_appointable_time,
                           info->military_appointable_time,  info->executor_appointable_time,
                           info->scholar_appointable_time,   info->expert_appointable_time,
                           info->traitor_appointable_time,   info->wanted_appointable_time,
                           info->terrorist_appointable_time, info->deserter_appointable_time,
                           info->remnant_appointable_time,   info->mercenary_appointable_time,
                           info->prisoner_appointable_time,  info->spy_appointable_time};
  // The list begins at office 2, hence the offset: the elder (2) reads times[0] and the spy (17)
  // reads times[15].
  return times[job - 2];
}

int32_t CouncilInfo::GetPackageRemainCount(int32_t packageIndex, int64_t serverId) const {
  const auto info = Checked(serverId);
  if (!info) return 0;
  switch (packageIndex) {
    case 101: return info->package_101_count;
    case 102: return info->package_102_count;
    case 103: return info->package_103_count;
    default: return 0;
  }
}

const Table::council_jobTableItem* CouncilInfo::GetJobTableItem(const std::string& accountId, int64_t serverId) const {
  // Any negative id is taken as the player's own sector here, not just -1.
  const auto info = Get(serverId < 0 ? -1 : serverId);
  if (!info) return nullptr;
  // The last office held wins: an account listed twice gets the higher number.
  int32_t held = 0;
  for (int32_t job = 1; job <= 17; ++job) {
    if (Holds(HolderOf(*info, job), accountId)) held = job;
  }
  // Office numbers start at 1, so 0 is free to mean that the account holds none.
  return held == 0 ? nullptr : Table::Manager::council_job.GetItem(held);
}

std::string CouncilInfo::GetSectorName() const {
  const int64_t own = P::RecordContext::MyServerId();
  const auto info = Get(own);
  // A sector 12 named Alpha reads "Alpha#12"; before its record arrives the name part is empty and
  // the text is "#12".
  return Text::Format("{0}#{1}", info ? info->server_name : std::string(), std::to_string(own));
}

float CouncilInfo::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  // A shut-down council grants its offices nothing; its running abilities still count.
  if (CouncilTimer::IsActiveCouncilTimer(Kind::SystemShutdown, P::RecordContext::MyServerId())) return 0.0f;
  const Table::council_jobTableItem* job = GetJobTableItem(P::RecordContext::MyAccountId(), -1);
  if (!job) return 0.0f;
  float sum = 0.0f;
  // An office has up to three skills. Each adds its value only if its key, type and target all
  // match the question, so the others contribute 0.
  for (const int32_t skill : {job->ABILITY_KEY1, job->ABILITY_KEY2, job->ABILITY_KEY3}) {
    sum += CouncilSkillValue(skill, key, type, target);
  }
  return sum;
}

CouncilAbilityInfo::~CouncilAbilityInfo() { StopTimers(); }

// Removes only the timers listed by SetTimer, then forgets them, so a second call does nothing.
void CouncilAbilityInfo::StopTimers() {
  for (const auto& [server, kind] : _timers) CouncilTimer::Remove(static_cast<Kind>(kind), server);
  _timers.clear();
}

void CouncilAbilityInfo::SetTimer(int64_t serverId, const std::string& key, const P::CouncilAbilityData& data) {
  const auto number = DecimalKey(key);
  const Kind kind = CouncilTimer::KeyToCouncilTimerKey(number ? *number : 0);
  // Count is the answer for a key without a timer of its own; such an ability is still stored, but
  // nothing is registered. A key that is not a number is looked up as 0.
  if (kind == Kind::Count) return;
  CouncilTimer::AddOrSet(serverId, kind, Ticks(data.start_time), Ticks(data.end_time), Ticks(data.reuse_possible_time));
  const std::pair<int64_t, int32_t> entry{serverId, static_cast<int32_t>(kind)};
  // Updates for the same ability come repeatedly, so each sector and kind pair is listed once.
  if (std::find(_timers.begin(), _timers.end(), entry) == _timers.end()) _timers.push_back(entry);
}

// Replaces the sector's whole ability set, so an ability absent from the new record is gone from
// the lookups. The cached ability value is dropped because the sums depend on this data.
bool CouncilAbilityInfo::UpdateBy(const std::shared_ptr<P::CouncilAbilityInfo>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  const int64_t server = source->serverId;
  _abilities[server] = source->councilAbilityInfo;
  for (const auto& [key, data] : source->councilAbilityInfo) SetTimer(server, key, data);
  return true;
}

// Applies the result of using one ability: only the first entry of the record is read, and it is
// stored under the player's own sector.
bool CouncilAbilityInfo::UpdateBy(const std::shared_ptr<P::CouncilAbilityInfoUse>& source) {
  if (source->councilAbilityInfo.empty()) return false;
  const auto& [key, data] = *source->councilAbilityInfo.begin();
  const int64_t own = P::RecordContext::MyServerId();
  const auto sector = _abilities.find(own);
  // An ability can be updated only if a full record already listed it. The check comes before the
  // cache is cleared, so a rejected update changes nothing and returns false.
  if (sector == _abilities.end() || sector->second.count(key) == 0) return false;
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  sector->second[key] = data;
  SetTimer(own, key, data);
  return true;
}

const CouncilAbilityInfo::Abilities* CouncilAbilityInfo::GetCouncilAbilityDatas(int64_t serverId) const {
  const auto found = _abilities.find(Own(serverId));
  return found == _abilities.end() ? nullptr : &found->second;
}

// The pointer leads into the stored set, which the next UpdateBy may replace, so it should be read
// at once and not kept.
const P::CouncilAbilityData* CouncilAbilityInfo::GetCouncilAbilityData(const std::string& key, int64_t serverId) const {
  const Abilities* abilities = GetCouncilAbilityDatas(serverId);
  if (!abilities) return nullptr;
  const auto found = abilities->find(key);
  return found == abilities->end() ? nullptr : &found->second;
}

int32_t CouncilAbilityInfo::GetCouncilAbilityUseCount(const std::string& key, int64_t serverId) const {
  const P::CouncilAbilityData* data = GetCouncilAbilityData(key, serverId);
  return data ? data->use_count : 0;
}

float CouncilAbilityInfo::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  const Abilities* abilities = GetCouncilAbilityDatas(-1);
  if (!abilities) return 0.0f;
  const double now = P::RecordContext::SynchronizedSecond();
  float sum = 0.0f;
  for (const auto& [hallKey, data] : *abilities) {
    // The start counts and the end does not: with a window of 100 to 200, the ability applies at
    // 100 and at 199.5 but no longer at 200.
    if (!(data.start_time <= now && now < data.end_time)) continue;
    const auto number = DecimalKey(hallKey);
    // The ability's key is also its council_hall row number, and that row names the skill that
    // supplies the value. A key that is no number, a missing row or a row without a skill adds
    // nothing.
    const Table::council_hallTableItem* hall = number ? Table::Manager::council_hall.GetItem(*number) : nullptr;
    if (!hall || hall->ABILITY_KEY == 0) continue;
    sum += CouncilSkillValue(hall->ABILITY_KEY, key, type, target);
  }
  return sum;
}

CouncilHackingInfo::~CouncilHackingInfo() { StopTimers(); }

// Each listed server had both windows registered by UpdateBy, so both are removed.
void CouncilHackingInfo::StopTimers() {
  for (const int64_t server : _servers) {
    CouncilTimer::Remove(Kind::PanopticonSystem, server);
    CouncilTimer::Remove(Kind::SystemShutdown, server);
  }
  _servers.clear();
}

bool CouncilHackingInfo::UpdateBy(const std::shared_ptr<P::CouncilHackingInfo>& source) {
  const int64_t server = source->server_id;
  _infos[server] = source;
  // Both windows are set again on every update, with 0 as the reuse time because these records
  // carry none. CouncilInfo::GetAbilityValue reads the SystemShutdown window to decide whether
  // offices grant anything.
  CouncilTimer::AddOrSet(server, Kind::PanopticonSystem, Ticks(source->panopticon_start_time),
                         Ticks(source->panopticon_end_time), 0);
  CouncilTimer::AddOrSet(server, Kind::SystemShutdown, Ticks(source->shutdown_start_time),
                         Ticks(source->shutdown_end_time), 0);
  if (std::find(_servers.begin(), _servers.end(), server) == _servers.end()) _servers.push_back(server);
  return true;
}

std::shared_ptr<P::CouncilHackingInfo> CouncilHackingInfo::Get(int64_t serverId) const {
  const auto found = _infos.find(Own(serverId));
  return found == _infos.end() ? nullptr : found->second;
}

bool CouncilConsulList::UpdateBy(const std::shared_ptr<P::CouncilConsulList>& source) {
  _consuls[source->serverId] = source->consul_list;
  return true;
}

// Null means no list was received for the sector, which differs from a received list that is
// empty.
const std::vector<P::CouncilConsul>* CouncilConsulList::Get(int64_t serverId) const {
  const auto found = _consuls.find(Own(serverId));
  return found == _consuls.end() ? nullptr : &found->second;
}

bool OnNotifyCouncilHackingGatherResourceInfo::UpdateBy(
    const std::shared_ptr<P::OnNotifyCouncilHackingGatherResource>& source) {
  result = source->result;
  // The server's counts are negated through the number helpers: the bottom of
  // the 64-bit range has no negation and is held at the top.
  if (result == 1) {
    gather_council_coin = Number::Multiply(-1, source->result_noble_coin);
    gather_noble_coin = source->result_noble_coin;
  } else {
    gather_council_coin = 0;
    // Any result other than 1 reports only the spending: a use_noble_coin of 300 gives 0 council
    // coin and -300 noble coin.
    gather_noble_coin = Number::Multiply(-1, source->use_noble_coin);
  }
  return true;
}

namespace Ranking {

bool RankingUnidentifiedSignalMemberPoint::UpdateBy(
    const std::shared_ptr<RP::RankingUnidentifiedSignalMemberPointInfo>& source) {
  KeepsLast<RP::RankingUnidentifiedSignalMemberPointInfo>::UpdateBy(source);
  RankingList = source->member_point_data;
  MyRanking = source->my_point;
  ServerId_ = source->server_id;
  return true;
}

// The pointers lead into RankingList and are void after the next UpdateBy, which replaces that
// list.
std::vector<const RP::RankingBase*> RankingUnidentifiedSignalMemberPoint::RankingBaseList() const {
  std::vector<const RP::RankingBase*> list;
  for (const auto& entry : RankingList) list.push_back(&entry);
  return list;
}

// With an allowance of 3, one like given leaves 2, and five given leave 0 rather than -2.
int32_t BaseRankingDarkZoneHallOfHonor::RemainLikeCount() const {
  const int32_t allowed = Table::Manager::event_config.GetInt("DARKZONE_EVENT_LIKE_COUNT");
  // The table's allowance and the server's count, taken apart in 64 bits.
  return Number::ClampTo<int32_t>(std::max<int64_t>(0, int64_t{allowed} - LikeCount));
}

}  // namespace Ranking

}  // namespace Zov::Data::Target
