/*
 * Keeps the state behind the radar and the guild war entries. A situation list record is stored
 * first and then handed to the approach list, which classifies its situations by command, turns
 * them into notices and runs a countdown for each event id. Single add and delete records change
 * the same maps, and a countdown that ends takes its approach out through the same removal as a
 * delete record. A guild war entry owns its assembly, fleets and countdown, but looks up its side
 * and stage on the guild board when asked. The last class compares a stored count with a table
 * setting.
 */
#include "data/state/base/radar_data.h"

#include <algorithm>

#include "core/time/timer.h"
#include "data/records/fleet_command.h"
#include "data/records/record_context.h"
#include "data/state/server_time.h"
#include "data/state/state_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"

namespace Zov::Scene::Ui::Content::Module::Radar {

// Commands with a fixed meaning are settled in the switch; the rest fall through to the assembly
// test and then to plain attack. The two flags matter only for some commands: 842 gives
// monster_attack_assemble when assembled and monster_attack otherwise, while 701 is a scout
// whatever the flags say.
Type SituationTypeOf(int32_t command, bool isAssemble, bool isMyGuild) {
  using Extension = Zov::Data::Source::Packet::path_MapEntityCommandExtension;
  using Command = Zov::Data::Source::Packet::FleetCarrierEntityCommand;
  switch (command) {
    case 302: return Type::defense_support;
    case 303: return Type::resource_support;
    case 601: return Type::defense_assemble_join;
    // This command counts as an assembly even when isAssemble is false; only the guild decides
    // whether it is a defending or an attacking one.
    case 611: return isMyGuild ? Type::defense_assemble : Type::attack_assemble;
    case 701: return Type::scout;
    case 842: return isAssemble ? Type::monster_attack_assemble : Type::monster_attack;
    case 803:
    case 805:
    case 903:
    case 906: return isAssemble ? Type::defense_assemble : Type::defense_support;
    default: break;
  }
  // Reached only by commands the switch does not name. An assembled attack command of the own
  // guild is shown as defense_assemble, that of another guild as attack_assemble.
  if (isAssemble && Extension::IsAttackCommand(static_cast<Command>(command))) {
    return isMyGuild ? Type::defense_assemble : Type::attack_assemble;
  }
  return Type::attack;
}

std::string_view NameOf(Type type) {
  // There is no default label, so a number cast to Type from outside the enumeration leaves the
  // switch and gets the empty name below. A new enumerator needs its own case here, because the
  // approach list builds its notices from this name.
  switch (type) {
    case Type::defense_assemble: return "defense_assemble";
    case Type::scout: return "scout";
    case Type::attack: return "attack";
    case Type::defense_support: return "defense_support";
    case Type::attack_assemble: return "attack_assemble";
    case Type::resource_support: return "resource_support";
    case Type::monster_attack: return "monster_attack";
    case Type::monster_attack_assemble: return "monster_attack_assemble";
    case Type::defense_assemble_join: return "defense_assemble_join";
  }
  return "";
}

}  // namespace Zov::Scene::Ui::Content::Module::Radar

namespace Zov::Data::Target {

namespace P = Zov::Data::Source::Packet;
using Vantel::Utility::Timer;

// ---- RadarApproachList ----

RadarApproachList::~RadarApproachList() {
  for (auto& entry : dic_disposable) entry.second.Dispose();
}

bool RadarApproachList::UpdateBy(const std::shared_ptr<P::AddRadarNotify>& source) {
  // A record without a notice or an event id changes nothing but still returns true, like every
  // other path here.
  if (!source || !source->radarNotify || source->radarNotify->event_id.empty()) return true;
  const auto& notify = source->radarNotify;
  const std::string id = notify->event_id;
  // Checked before the held approach or its countdown changes.
  CheckServerTimes({{"event_end_time", notify->event_end_time}});
  auto timer = dic_timer.find(id);
  // A live countdown is renewed in place, so whoever holds its pointer follows the new end time.
  // Without an approach or a usable countdown the entry is built anew.
  if (dic_approach.count(id) != 0 && timer != dic_timer.end() && timer->second && !timer->second->IsDisposed()) {
    dic_approach[id] = notify;
    // The old end subscription goes before the countdown is reset, so the reset cannot run the old
    // removal and the approach never has two removals waiting.
    dic_disposable[id].Dispose();
    dic_disposable.erase(id);
    Timer::SetFromSeconds(timer->second, 0, notify->event_end_time);
    SubscribeEnd(id);
  } else {
    AddApproachNotify(id, notify);
  }
  return true;
}

bool RadarApproachList::UpdateBy(const std::shared_ptr<P::DeleteRadarNotify>& source) {
  if (source && source->radarNotify && !source->radarNotify->event_id.empty()) {
    RemoveApproachNotify(source->radarNotify->event_id);
  }
  return true;
}

void RadarApproachList::AddApproachNotify(const std::string& eventID, const std::shared_ptr<RadarNotify>& notify) {
  if (!notify) return;
  // Clears the subscription and countdown of an id already held; overwriting the map entries alone
  // would leave the old countdown running with a removal aimed at the new approach.
  RemoveApproachNotify(eventID);
  dic_approach[eventID] = notify;
  auto timer = Timer::CreateFromSeconds(int64_t{0}, notify->event_end_time, int64_t{0});
  // Notice and countdown must both be in their maps before SubscribeEnd: it finds the countdown by
  // id, and an end during the subscription has to find both to remove them.
  dic_timer[eventID] = timer;
  timer->Start();
  SubscribeEnd(eventID);
}

// Ties the end of the countdown to the removal of its approach. The callback captures this, so the
// subscription must not outlive the list, and it holds its own copy of the id because the caller's
// string may be gone by then.
void RadarApproachList::SubscribeEnd(const std::string& eventID) {
  auto timer = dic_timer.find(eventID);
  if (timer == dic_timer.end()) return;
  Rx::Disposable subscription = timer->second->ObservableOnEnd().Subscribe(
      [this, eventID](const Vantel::Utility::ITimerPtr&) { RemoveApproachNotify(eventID); });
  // A countdown already over ends during the subscription and has removed
  // the approach: keep nothing of it.
  if (dic_approach.count(eventID) == 0) {
    subscription.Dispose();
    return;
  }
  // Stored only while the approach is still held; otherwise dic_disposable would keep an id that
  // the other two maps no longer have.
  dic_disposable[eventID] = std::move(subscription);
}

// Shared by delete records, replacements and ended countdowns. An id not held is ignored, so a
// delete record that arrives after the countdown's own end does no harm.
void RadarApproachList::RemoveApproachNotify(const std::string& eventID) {
  if (dic_approach.count(eventID) == 0) return;
  auto subscription = dic_disposable.find(eventID);
  if (subscription != dic_disposable.end()) {
    // The subscription is moved out and its entry erased before it is disposed, and it is disposed
    // before the countdown is stopped. Stopping therefore cannot call back into this removal.
    Rx::Disposable held = std::move(subscription->second);
    dic_disposable.erase(subscription);
    held.Dispose();
  }
  auto timer = dic_timer.find(eventID);
  if (timer != dic_timer.end()) {
    Vantel::Utility::ITimerPtr held = timer->second;
    dic_timer.erase(timer);
    if (held) held->Stop();
  }
  dic_approach.erase(eventID);
}

void RadarApproachList::UpdateApproachInfo(std::vector<P::Situation>& situations) {
  // Subscriptions end first and countdowns stop second, so stopping one cannot remove an approach
  // whose ignore mark is still to be read below. The maps are cleared explicitly because a
  // moved-from map has no guaranteed content.
  std::map<std::string, Rx::Disposable> subscriptions = std::move(dic_disposable);
  dic_disposable.clear();
  for (auto& entry : subscriptions) entry.second.Dispose();
  std::map<std::string, Vantel::Utility::ITimerPtr> timers = std::move(dic_timer);
  dic_timer.clear();
  for (auto& entry : timers) {
    if (entry.second) entry.second->Stop();
  }

  for (auto& situation : situations) {
    auto held = dic_approach.find(situation.event_id);
    // The held mark wins in both directions: it replaces the situation's own value whether it is
    // true or false. A situation with no held approach keeps the mark it came with.
    if (held != dic_approach.end() && held->second) situation.is_ignore = held->second->is_ignore;
  }
  // Only now can the old approaches go, since the loop above reads their marks. Ids missing from
  // the new list disappear here.
  dic_approach.clear();

  const int32_t myGuild = P::RecordContext::MyGuildId();
  namespace Radar = Zov::Scene::Ui::Content::Module::Radar;
  for (const auto& situation : situations) {
    // A situation whose end is beyond the calendar is left out; the others
    // are still shown and counted down.
    if (!AreServerTimes("situation " + situation.event_id, {{"event_end_time", situation.event_end_time}})) continue;
    const auto type = Radar::SituationTypeOf(situation.event_command, situation.IsAssemble(),
                                              situation.guild_id == myGuild);
    // If two situations share an event id, the later one replaces the earlier. A situation whose
    // countdown is already over is removed again within this call.
    AddApproachNotify(situation.event_id, std::make_shared<RadarNotify>(situation.event_id, Radar::NameOf(type),
                                                                        situation.event_end_time,
                                                                        situation.is_ignore));
  }
}

void RadarApproachList::UpdateApproachInfo(const std::vector<P::Situation>& situations) {
  std::vector<P::Situation> copy = situations;
  // The copy is not const, so this picks the overload that writes the marks; passing the const
  // list here would call this same method without end.
  UpdateApproachInfo(copy);
}

// The attack, support and scout tests share no type, so an approach adds to at most one of the
// three counts. A type that none of them names shows up only in TotalCount.
bool RadarApproachList::IsAttackNotify(const RadarNotify& notify) {
  using T = RadarNotify::Type;
  return notify.event_type == T::attack || notify.event_type == T::attack_assemble ||
         notify.event_type == T::monster_attack || notify.event_type == T::monster_attack_assemble;
}

bool RadarApproachList::IsSupportNotify(const RadarNotify& notify) {
  using T = RadarNotify::Type;
  return notify.event_type == T::defense_support || notify.event_type == T::transport ||
         notify.event_type == T::defense_assemble;
}

bool RadarApproachList::IsScoutNotify(const RadarNotify& notify) {
  return notify.event_type == RadarNotify::Type::scout;
}

int32_t RadarApproachList::CountIf(bool (*test)(const RadarNotify&)) const {
  int32_t count = 0;
  for (const auto& entry : dic_approach) {
    // Null notices and ignored approaches are passed over before the test, so the test functions
    // can take a reference.
    if (entry.second && !entry.second->is_ignore && test(*entry.second)) ++count;
  }
  return count;
}

int32_t RadarApproachList::AttackCount() const { return CountIf(&IsAttackNotify); }
int32_t RadarApproachList::SupportCount() const { return CountIf(&IsSupportNotify); }
int32_t RadarApproachList::ScoutCount() const { return CountIf(&IsScoutNotify); }

void RadarApproachList::SetIgnore(const std::string& eventID) {
  auto held = dic_approach.find(eventID);
  // The mark is written into the held notice itself, from where UpdateApproachInfo carries it over
  // to the next list. An unknown id is left alone.
  if (held != dic_approach.end() && held->second) held->second->is_ignore = true;
}

bool RadarApproachList::IsIgnore(const std::string& eventID) const {
  auto held = dic_approach.find(eventID);
  // An id whose countdown has ended is no longer held and so reads as ignored, as does an entry
  // without a notice.
  return held == dic_approach.end() || !held->second || held->second->is_ignore;
}

// ---- SituationDataList ----

bool SituationDataList::UpdateBy(const std::shared_ptr<P::SituationList>& source) {
  // The old record's list is emptied in place, so anyone still sharing that record sees it empty
  // too. The new record has to be a different object, or its list would be emptied before use.
  if (_record) _record->situation_list.clear();
  _record = source;
  if (const auto& approach = StateSeamsOf().ApproachInfo) {
    // Runs after _record is set, because situation_list() reads it. The list is not const, so the
    // ignore marks are written into the stored record. A null source hands over the empty list,
    // which clears the approaches.
    if (auto list = approach()) list->UpdateApproachInfo(situation_list());
  }
  return true;
}

std::vector<P::Situation>& SituationDataList::situation_list() { return _record ? _record->situation_list : _empty; }

// ---- BattleInfo ----

namespace {

// Asks for the board on each call instead of keeping it, so the answers follow the latest battle
// record. Null when no source is installed, which callers must check.
std::shared_ptr<const P::GuildBattleInfo> Board() {
  const auto& source = StateSeamsOf().GuildBattleInfo;
  return source ? source() : nullptr;
}

bool HasId(const std::vector<P::AssembleInfo>& list, const std::string& id) {
  return std::any_of(list.begin(), list.end(), [&](const P::AssembleInfo& info) { return info.id == id; });
}

// Waiting entries wrap their assembly in assemble_event, which can be null, so they need a
// different id test from the plain assembly lists.
bool HasEventId(const std::vector<P::AssembleFleetInfo>& list, const std::string& id) {
  return std::any_of(list.begin(), list.end(), [&](const P::AssembleFleetInfo& info) {
    return info.assemble_event && info.assemble_event->id == id;
  });
}

bool HasMe(const std::vector<P::FleetInfo>& fleets) {
  const std::string me = P::RecordContext::MyAccountId();
  return std::any_of(fleets.begin(), fleets.end(), [&](const P::FleetInfo& fleet) { return fleet.account_id == me; });
}

}  // namespace

BattleInfo::BattleInfo(std::shared_ptr<AssembleInfo> assembleInfo, std::vector<FleetInfo> fleetInfos,
                       bool isGathering, bool isEventType, bool isHighlight)
    : IsGathering(isGathering),
      IsEventType(isEventType),
      IsHighlight(isHighlight),
      _assembleInfo(std::move(assembleInfo)),
      _fleetInfos(std::move(fleetInfos)) {
  // Reads the member because the parameter has been moved from. Without an assembly both times are
  // 0. The times are checked before the countdown is created from them.
  const int64_t start = _assembleInfo ? _assembleInfo->time_started : 0;
  const int64_t end = _assembleInfo ? _assembleInfo->time_complete : 0;
  CheckServerTimes({{"time_started", start}, {"time_complete", end}});
  _timer = Timer::CreateFromSeconds(start, end, int64_t{0});
  _timer->Start();
}

BattleInfo::~BattleInfo() { Dispose(); }

Rx::Disposable BattleInfo::AddOnEndObservable(std::function<void()> callback) {
  // First() ends the subscription after a single end. The callback is moved into the subscription
  // and this is not captured, so the delayed call does not touch the entry. An empty callback is
  // accepted.
  return _timer->ObservableOnEnd().First().Delay(1.0).Subscribe(
      [callback = std::move(callback)](const Vantel::Utility::ITimerPtr&) {
        if (callback) callback();
      });
}

void BattleInfo::Dispose() {
  if (_timer) _timer->Dispose();
}

// Empty without an assembly, which spares the board tests below a null check of their own.
std::string BattleInfo::Id() const { return _assembleInfo ? _assembleInfo->id : std::string(); }

// This and the following tests answer from the board as it stands at the call, not as it was when
// the entry was built, and are false while there is no board.
bool BattleInfo::IsAttack() const {
  auto board = Board();
  return board && HasId(board->attack_list, Id());
}

bool BattleInfo::IsAttackObject() const {
  auto board = Board();
  // Guild buildings and occupied planets sit in separate board lists, so the object tests look in
  // both.
  return board &&
         (HasId(board->attack_other_guild_building_list, Id()) || HasId(board->attack_other_occupation_planet_list, Id()));
}

bool BattleInfo::IsAttackOccpuyObject() const {
  auto board = Board();
  return board &&
         (HasId(board->occupy_other_guild_building_list, Id()) || HasId(board->occupy_other_occupation_planet_list, Id()));
}

bool BattleInfo::IsDefence() const {
  auto board = Board();
  return board && HasId(board->defence_list, Id());
}

bool BattleInfo::IsDefenceObject() const {
  auto board = Board();
  return board && (HasId(board->attack_my_guild_building_list, Id()) || HasId(board->attack_occupation_planet_list, Id()));
}

bool BattleInfo::IsDefenceOccupyBuilding() const {
  auto board = Board();
  return board && (HasId(board->occupy_my_guild_building_list, Id()) || HasId(board->occupy_occupation_planet_list, Id()));
}

bool BattleInfo::IsAttackAssembleWait() const {
  auto board = Board();
  return board && HasEventId(board->assemble_wait_list, Id());
}

bool BattleInfo::IsDefenceAssembleWait() const {
  auto board = Board();
  return board && HasEventId(board->enemy_assemble_wait_list, Id());
}

std::optional<std::vector<BattleInfo::FleetInfo>> BattleInfo::GetDefenceFleetInfo() const {
  auto board = Board();
  if (!board) return std::nullopt;
  const std::string id = Id();
  for (const auto& waiting : board->enemy_assemble_wait_list) {
    // No value means the assembly is on neither list; an empty vector means it was found but has
    // no defending fleets. The first match ends the search.
    if (waiting.assemble_event && waiting.assemble_event->id == id) return waiting.defence_fleet_info;
  }
  for (const auto& moving : board->enemy_assemble_moving_list) {
    if (moving.id == id) return moving.defence_fleet_info;
  }
  return std::nullopt;
}

bool BattleInfo::AlreadyJoinDefenceAssemble() const {
  const auto fleets = GetDefenceFleetInfo();
  return fleets.has_value() && HasMe(*fleets);
}

// Looks at the fleets given at construction, not at the board, so a fleet that joins later counts
// only once a new entry is built.
bool BattleInfo::AlreadyJoinAssemble() const { return HasMe(_fleetInfos); }

// ---- TargetDepartPowerUpGuideOpenCount ----

bool TargetDepartPowerUpGuideOpenCount::UpdateBy(
    const std::shared_ptr<Zov::Data::Source::SourceDepartPowerUpGuideOpenCount>& source) {
  // Both records overwrite the count rather than add to it, so the last one to arrive decides. A
  // null record keeps the old count.
  if (source) _openCount = source->OpenCount;
  return true;
}

bool TargetDepartPowerUpGuideOpenCount::UpdateBy(const std::shared_ptr<P::AccountExtraInfo>& source) {
  if (source) _openCount = source->depart_powerup_popup_count;
  return true;
}

bool TargetDepartPowerUpGuideOpenCount::IsAbleOpenDepartPowerUpGuide() const {
  // Equality still allows opening: with a setting of 3, counts 0 to 3 pass and 4 does not.
  return Zov::Table::Manager::game_config.GetInt("DEPART_POWERUP_POPUP_COUNT") >= _openCount;
}

}  // namespace Zov::Data::Target
