/*
 * Keeps the player's fleets with their countdowns, along with smaller field records: a chosen
 * structure, the fleets at a pirate resource planet, the last monster kill and the last area move.
 * FieldOperationSlot owns the list of Fleet objects and feeds them records through Apply, which
 * adds, updates or removes a fleet by its id. Each Fleet wraps one record and answers questions
 * from it, while its countdown lives in the shared FleetTimer under the fleet id. A timer
 * therefore has to be cancelled while the fleet still holds the record that names it.
 */
#include "data/state/base/fleet_targets.h"

#include <algorithm>
#include <utility>

#include "core/time/fleet_timer.h"
#include "core/time/timer.h"
#include "data/records/fleet_command.h"
#include "data/records/record_context.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/server_time.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"

namespace Zov::Data::Target {

namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
using Commands = P::path_MapEntityCommandExtension;
using Zov::Extension::ToLocalize;
using Command = P::FleetCarrierEntityCommand;
using Vantel::Utility::Timer;

namespace {

// The fleet notifications' texts and the shortcut they open.
constexpr int32_t kScoutTitle = 300483;
constexpr int32_t kScoutMessage = 300484;
constexpr int32_t kReturnTitle = 300362;
constexpr int32_t kReturnMessage = 300376;
constexpr int kFleetShortcut = 1000101;

// Commands that hold a place rather than travel: no countdown, no notification.
bool IsStationed(int32_t command) {
  switch (command) {
    case 411: case 311: case 913: case 812: case 813: case 851: return true;
    default: return false;
  }
}

}  // namespace

// ---- Fleet ----

Fleet::Fleet(std::shared_ptr<FleetInfo> record) { UpdateData(std::move(record)); }

void Fleet::UpdateData(std::shared_ptr<FleetInfo> record) {
  // Checked before the old countdown goes: a refused record leaves the fleet
  // as it was.
  if (record) CheckServerTimes({{"start_time", record->start_time}, {"end_time", record->end_time}});
  // Clear finds the timer by the id in the old record, so it must run before _record is replaced;
  // otherwise the old countdown would be left running whenever the id changes.
  Clear();
  _record = std::move(record);
  if (!_record) return;
  StartTime = ServerDate("start_time", _record->start_time);
  EndTime = ServerDate("end_time", _record->end_time);
  if (_record->location.size() >= 2) {
    Location = Engine::Vector2Int(_record->location[0], _record->location[1]);
  }
  SetTimer();
}

// Needs a record, which UpdateData has made sure of. The timer gets the record's raw seconds
// rather than StartTime and EndTime. The order of the branches matters: the scout's return is
// tested before the general return, so it gets the scout texts whatever IsReturning says of it.
void Fleet::SetTimer() {
  const std::string key = FleetId();
  auto timers = FleetTimer::Instance();
  const int32_t command = _record->event_command;
  const int64_t start = _record->start_time;
  const int64_t end = _record->end_time;
  if (command == static_cast<int32_t>(Command::SCOUT_RETURN_MOVE)) {
    // The outbound scout notification gives way to the return's own.
    timers->CancelNotification(key);
    timers->AddOrSetWithSeconds(key, start, end, ToLocalize(kScoutTitle),
                                ToLocalize(kScoutMessage), kFleetShortcut);
  } else if (IsReturning()) {
    timers->AddOrSetWithSeconds(key, start, end, ToLocalize(kReturnTitle),
                                ToLocalize(kReturnMessage), kFleetShortcut);
  } else if (command == static_cast<int32_t>(Command::SCOUT_DEPART)) {
    // A scout's timer comes with its return; until then only the notification
    // for its way there and back.
    timers->RegisterNotification(key, Engine::TimeSpan::FromSecondsWhole(2 * (end - start)),
                                 ToLocalize(kScoutTitle), ToLocalize(kScoutMessage),
                                 kFleetShortcut);
  } else if (!IsStationed(command)) {
    timers->AddOrSetWithSeconds(key, start, end);
  }
}

// For a fleet that has come home: its countdown is completed, not just dropped. Complete must come
// before Clear, which cancels the timer that is to be finished. The record stays, so FleetId still
// answers afterwards.
void Fleet::Release() {
  const std::string key = FleetId();
  auto timers = FleetTimer::Instance();
  if (timers->Get(key)) timers->Complete(key);
  Clear();
}

// Stops the countdown only; the record and the times are kept. A fleet without a record has an
// empty id and no timer to cancel.
void Fleet::Clear() {
  const std::string key = FleetId();
  if (!key.empty()) FleetTimer::Instance()->Cancel(key);
}

std::string Fleet::FleetId() const { return _record ? _record->fleet_id : std::string(); }
// Without a record this gives the zero command, which is why the checks below test _record first
// instead of judging that value.
Fleet::Command Fleet::FleetCommand() const { return _record ? _record->FleetCommand() : Command{}; }
std::shared_ptr<P::hero> Fleet::Captain() const { return _record ? _record->captain : nullptr; }
std::shared_ptr<P::hero> Fleet::SubCaptain() const { return _record ? _record->sub_captain : nullptr; }
Zov::X::Dict<int32_t> Fleet::Ships() const { return _record ? _record->departure_ships : Zov::X::Dict<int32_t>{}; }
std::string Fleet::EventOwnerAccountId() const { return _record ? _record->event_owner_account_id : std::string(); }
std::string Fleet::EntityId() const { return _record ? _record->entity_id : std::string(); }
std::string Fleet::EventId() const { return _record ? _record->event_id : std::string(); }
bool Fleet::IsInBattle() const { return _record && Commands::IsBattleCommand(FleetCommand()); }
bool Fleet::IsMoving() const { return _record && Commands::IsMovingCommand(FleetCommand()); }
bool Fleet::IsReturning() const { return _record && Commands::IsReturnCommand(FleetCommand()); }
// Harvest and rescue share the same commands and differ only by resource type: a harvest command
// on "wrecked_ship" is a rescue, on anything else a harvest, so the two are never true together.
bool Fleet::IsHarvest() const {
  return _record && Commands::IsHarvestCommand(FleetCommand()) && _record->resource_type != "wrecked_ship";
}
bool Fleet::IsRescue() const {
  return _record && Commands::IsHarvestCommand(FleetCommand()) && _record->resource_type == "wrecked_ship";
}
bool Fleet::IsTrade() const { return _record && Commands::IsTradeCommand(FleetCommand()); }
bool Fleet::IsAssemble() const { return _record && _record->is_assemble; }
bool Fleet::IsAssembleJoin() const { return _record && Commands::IsAssembleJoinCommand(FleetCommand()); }
// Decided by the event id alone; the start and end times are not looked at.
bool Fleet::HasTimeLimit() const { return _record && !_record->event_id.empty(); }

// The assemble target goes before the plain one: with assemble id "a1" and target id "b2" the
// answer is "a1", and "b2" is given only when the assemble target is absent or has an empty id.
std::optional<std::string> Fleet::TargetId() const {
  if (!_record) return std::nullopt;
  // The records keep an absent object id as the empty text, so the empty
  // text names no target (and never matches an id asked for).
  if (_record->assemble_target_info && !_record->assemble_target_info->object_id.empty()) {
    return _record->assemble_target_info->object_id;
  }
  if (_record->target_info && !_record->target_info->object_id.empty()) return _record->target_info->object_id;
  return std::nullopt;
}

std::string Fleet::OwnerName() const {
  if (!_record) return std::string();
  // Guild ids start at 1 here, so 0 or less gives the bare name. With guild id 7, short name "ABC"
  // and name "Nova" the result is "[ABC] Nova".
  if (_record->guild_id < 1) return _record->name;
  return "[" + _record->guild_short_name + "] " + _record->name;
}

std::string Fleet::ResourceType() const { return _record ? _record->resource_type : std::string(); }

// ---- FieldOperationSlot ----

void FieldOperationSlot::Apply(const std::shared_ptr<P::FleetInfo>& record) {
  const bool home = record->event_command == static_cast<int32_t>(Command::COME_BACK_HOME);
  auto found = std::find_if(fleet_list.begin(), fleet_list.end(),
                            [&](const std::shared_ptr<Fleet>& fleet) { return fleet->FleetId() == record->fleet_id; });
  if (found != fleet_list.end()) {
    if (home) {
      // This copy keeps the fleet alive: the erase drops the list's pointer and makes the iterator
      // unusable, and Release still has to run.
      std::shared_ptr<Fleet> fleet = *found;
      fleet_list.erase(found);
      fleet->Release();
    } else {
      (*found)->UpdateData(record);
    }
  } else if (!home) {
    fleet_list.push_back(std::make_shared<Fleet>(record));
  }
}

bool FieldOperationSlot::UpdateBy(const std::shared_ptr<P::FleetInfo>& source) {
  if (source) Apply(source);
  return true;
}

// Makes the list match the slot record: fleets that it doesn't name are dropped, then each entry
// is applied as a single record would be. An empty list therefore removes every fleet, while a
// null record removes none.
bool FieldOperationSlot::UpdateBy(const std::shared_ptr<P::FieldOperationSlotInfo>& source) {
  if (!source) return true;
  const auto& incoming = source->fleet_list;
  std::vector<std::shared_ptr<Fleet>> gone;
  std::erase_if(fleet_list, [&](const std::shared_ptr<Fleet>& fleet) {
    const std::string id = fleet->FleetId();
    const bool listed = std::any_of(incoming.begin(), incoming.end(),
                                    [&](const P::FleetInfo& entry) { return entry.fleet_id == id; });
    if (!listed) gone.push_back(fleet);
    return !listed;
  });
  // These fleets are only cancelled, not completed through Release, since being missing from the
  // list doesn't say that they came home.
  for (const auto& fleet : gone) fleet->Clear();
  // A fleet of the list with a time beyond the calendar is left out; the
  // others still arrive.
  for (const P::FleetInfo& entry : incoming) {
    // Asked as a question beforehand, so one bad entry can't stop the loop. A fleet already held
    // under that id was counted as listed above, so it stays with its former record and countdown.
    if (!AreServerTimes("fleet " + entry.fleet_id, {{"start_time", entry.start_time}, {"end_time", entry.end_time}})) {
      continue;
    }
    // The entry is copied because the Fleet keeps its record beyond this call.
    Apply(std::make_shared<P::FleetInfo>(entry));
  }
  return true;
}

bool FieldOperationSlot::IsDuplicateCreateAssemble(const std::string& targetId) const {
  return std::any_of(fleet_list.begin(), fleet_list.end(), [&](const std::shared_ptr<Fleet>& fleet) {
    // TargetId is optional, and an absent one equals no text, not even an empty one, so a fleet
    // without a target never matches. The last check leaves out assemblies whose event belongs to
    // another account.
    return fleet->IsAssembleJoin() && fleet->TargetId() == targetId &&
           P::RecordContext::IsMe(fleet->EventOwnerAccountId());
  });
}

bool FieldOperationSlot::IsAlreadyDefenseSupportTarget(const std::string& targetId) const {
  return std::any_of(fleet_list.begin(), fleet_list.end(), [&](const std::shared_ptr<Fleet>& fleet) {
    // Matches the entity id, not the target id that the next method uses, so the two methods can
    // answer differently for the same fleet and id.
    return fleet->EntityId() == targetId && fleet->FleetCommand() == Command::STATION_DEFENCE_SUPPORT_EVENT;
  });
}

bool FieldOperationSlot::IsAlreadyDefenseSupporMovingTarget(const std::string& targetId) const {
  return std::any_of(fleet_list.begin(), fleet_list.end(), [&](const std::shared_ptr<Fleet>& fleet) {
    const int32_t command = static_cast<int32_t>(fleet->FleetCommand());
    return fleet->TargetId() == targetId && (command == 302 || command == 903 || command == 902 || command == 862);
  });
}

// Counts fleets of every command aimed at the target; the harvest count below is a subset of it
// and leaves rescues out.
int32_t FieldOperationSlot::GetFleetCountToTarget(const std::string& targetId) const {
  return static_cast<int32_t>(std::count_if(fleet_list.begin(), fleet_list.end(), [&](const std::shared_ptr<Fleet>& fleet) {
    return fleet->TargetId() == targetId;
  }));
}

int32_t FieldOperationSlot::GetFleetCountToTargetForHarvest(const std::string& targetId) const {
  return static_cast<int32_t>(std::count_if(fleet_list.begin(), fleet_list.end(), [&](const std::shared_ptr<Fleet>& fleet) {
    return fleet->IsHarvest() && fleet->TargetId() == targetId;
  }));
}

// Despite the parameter's name the search is by entity id. The first match in list order is given,
// or null when there is none.
std::shared_ptr<Fleet> FieldOperationSlot::GetFleet(const std::string& targetId) const {
  auto found = std::find_if(fleet_list.begin(), fleet_list.end(),
                            [&](const std::shared_ptr<Fleet>& fleet) { return fleet->EntityId() == targetId; });
  return found == fleet_list.end() ? nullptr : *found;
}

// ---- FieldStruct ----

bool FieldStruct::UpdateBy(const std::shared_ptr<P::FieldStructureInfo>& source) {
  if (!source) return true;
  object_type = source->type_name;
  building_key = source->building_key;
  item_key = source->item_key;
  radius = source->radius;
  // The areas and the guild movement flag come only through Set, so a structure taken from a
  // record must drop those of the one before.
  check_inside_area.clear();
  is_guild_area_movement = false;
  return true;
}

void FieldStruct::Set(const std::string& objType, const std::string& buildingKey, const std::string& itemKey,
                      int32_t structRadius, const std::vector<Engine::Rect>* checkInsideArea, bool isGuildAreaMovement) {
  object_type = objType;
  building_key = buildingKey;
  item_key = itemKey;
  radius = structRadius;
  is_guild_area_movement = isGuildAreaMovement;
  // A null pointer means that no areas are given and leaves the held ones alone. Given areas are
  // added behind those already held, so ClearInfo goes first when a fresh list is wanted.
  if (checkInsideArea) check_inside_area.insert(check_inside_area.end(), checkInsideArea->begin(), checkInsideArea->end());
}

void FieldStruct::ClearInfo() {
  object_type.clear();
  building_key.clear();
  item_key.clear();
  radius = 0;
  check_inside_area.clear();
}

// ---- TargetPirateResourcePlanetFleetInfo ----

bool TargetPirateResourcePlanetFleetInfo::UpdateBy(
    const std::shared_ptr<Zov::Data::Source::SourcePirateResourcePlanetFleetInfo>& source) {
  if (!source) return true;
  MaxMemberCount = source->max_member_count;
  MaxShipCount = source->max_ship_count;
  FleetList.clear();
  for (const auto& fleet : source->fleet_list) {
    if (fleet && P::RecordContext::IsMe(fleet->account_id)) {
      // The player's own fleets go to the front, the latest first: A, mine1, B, mine2 becomes
      // mine2, mine1, A, B. Null entries are kept among the others, so readers have to check for
      // them.
      FleetList.insert(FleetList.begin(), fleet);
    } else {
      FleetList.push_back(fleet);
    }
  }
  return true;
}

// ---- LastKill ----

void LastKill::Take(const Zov::X::Dict<int32_t>& rewards, const std::string& groupKey) {
  RewardItems = rewards;
  EnemyGroupKey = groupKey;
  const auto* row = Zov::Table::Manager::enemy_group.GetItem(groupKey);
  EnemyLevel = row ? row->LEVEL : 0;
}

bool LastKill::UpdateBy(const std::shared_ptr<S::MONSTER_FIRST_KILL_NOTIFY>& source) {
  if (source) Take(source->reward_items, source->enemy_group_key);
  return true;
}

bool LastKill::UpdateBy(const std::shared_ptr<P::FirstKillInfo>& source) {
  if (source) Take(source->reward_items, source->enemy_group_key);
  return true;
}

// The account record carries only a level, so the rewards and group key of the last kill stay. The
// false result keeps this from counting as a new kill.
bool LastKill::UpdateBy(const std::shared_ptr<P::Account>& source) {
  if (source) EnemyLevel = source->last_kill_monster_level;
  return false;
}

bool LastKill::UpdateBy(const std::shared_ptr<P::FirstKillInfoForAuthSelect>& source) {
  if (!source) return true;
  Take(source->reward_items, source->enemy_group_key);
  IsNotNoticed = true;
  return true;
}

bool LastKill::UpdateBy(const std::shared_ptr<P::OnNotifyRemoveFirstKillInfo>& source) {
  // An answer that reports failure changes nothing and wakes no listener.
  if (!source || !source->result) return false;
  IsNotNoticed = true;
  return true;
}

// ---- LastMoveTimeToArea ----

bool LastMoveTimeToArea::UpdateBy(const std::shared_ptr<P::LastMoveTimeToArea>& source) {
  // A null record keeps the last known time but still counts as a change.
  if (source) LastMoveTime = source->LastMoveTime;
  return true;
}

}  // namespace Zov::Data::Target
