/*
 * Hands out pooled fleet objects by fleet id and steps them on each fixed update. The Get
 * overloads that take a path, a battle record or a battle's values reduce their input to an id and
 * a template name; the two-argument Get then keeps the shown object, replaces it or takes one from
 * the pool, and its flag tells the callers whether Init is still to run. Releases end in
 * ReleaseFleet, at once or through a timer. The state sits in one FleetState reached through FS(),
 * where the component list is derived from the object map and must be rebuilt when that map
 * changes.
 */
#include "field/objects/field_fleet_manager.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/field/field_position.h"
#include "data/records/path_records.h"
#include "data/tables/battle_tables.h"
#include "data/tables/manager_decl.h"
#include "field/objects/field_fleet.h"
#include "field/objects/field_object_manager.h"
#include "field/objects/path.h"
#include "platform/engine/seam.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Field::Object::Fleet {

namespace {
namespace P = Zov::Data::Source::Packet;
using CommandExt = P::path_MapEntityCommandExtension;
using Command = FieldFleetManager::Command;

// A pooled object with the callback that gives it back. The callback can be empty, so it is tested
// before each call.
struct ActivatedFleet {
  Engine::Ref<Engine::SceneObject> object;
  std::function<void()> restore;
};

struct FleetState {
  bool entered = false;
  // Ordered by fleet id as text, which also fixes the update order: "10" is stepped before "9".
  std::map<std::string, ActivatedFleet> _activatedFleetObjects;
  std::vector<Engine::Ref<FieldFleet>> _activatedFleetComponents;
  // The copy each fixed step walks, kept so that its storage is reused from
  // step to step (a still map then allocates nothing here).
  std::vector<Engine::Ref<FieldFleet>> _updateWalk;
  std::map<std::string, Rx::Disposable> _releaseFleetCancelables;
  std::optional<Rx::Disposable> _disposableUpdateActivatedFleets;
};

FleetState& FS() {
  static Engine::ResettableStatic<FleetState> state("Zov.Scene.Field.Object.Fleet.FieldFleetManager");
  return *state;
}

// Null both for an entry without an object and for an object without the component; callers test
// the result.
Engine::Ref<FieldFleet> FleetComponent(const ActivatedFleet& entry) {
  return entry.object ? entry.object->GetComponent<FieldFleet>() : Engine::Ref<FieldFleet>();
}

// Rebuilds the whole list instead of patching it, so that it keeps the map's order and leaves out
// entries without a component. Run it after a change to the map, or the fixed step goes on walking
// the old set.
void RebuildComponents() {
  auto& s = FS();
  s._activatedFleetComponents.clear();
  for (const auto& [id, entry] : s._activatedFleetObjects) {
    if (auto fleet = FleetComponent(entry)) s._activatedFleetComponents.push_back(fleet);
  }
}

// The pointer leads into the record itself, so it must not be used after the record is gone or its
// list has changed.
const P::FleetSummary* FirstSummary(const P::FleetCarrierEntity& record) {
  return record.fleet_summaries.empty() ? nullptr : &record.fleet_summaries.front();
}
}  // namespace

void FieldFleetManager::OnEnter() {
  auto& s = FS();
  s.entered = true;
  // Entering twice without leaving would otherwise leave two subscriptions, and each fleet would
  // move twice per step.
  if (s._disposableUpdateActivatedFleets) s._disposableUpdateActivatedFleets->Dispose();
  s._disposableUpdateActivatedFleets = Rx::EveryFixedUpdate().Subscribe([](const int64_t&) {
    // A fleet's step can release fleets (an arrival ends a stage): walk a copy.
    // The copy is taken out of the state for the walk, so a walk started
    // inside it (or a state cleared by it) cannot touch the one under way.
    auto fleets = std::move(FS()._updateWalk);
    // A fleet released earlier in the same walk is still in this copy, so it can be stepped once
    // more before it drops out.
    fleets.assign(FS()._activatedFleetComponents.begin(), FS()._activatedFleetComponents.end());
    for (const auto& fleet : fleets) {
      if (fleet) fleet->UpdateTransform();
    }
    FS()._updateWalk = std::move(fleets);
  });
}

// Stops the sources of calls first, the fixed step and then the release timers, so that neither
// runs into a half-emptied state. Only then are the fleets told of their removal and the objects
// given back.
void FieldFleetManager::OnLeave() {
  auto& s = FS();
  if (s._disposableUpdateActivatedFleets) s._disposableUpdateActivatedFleets->Dispose();
  s._disposableUpdateActivatedFleets.reset();
  for (auto& [id, release] : s._releaseFleetCancelables) release.Dispose();
  s._releaseFleetCancelables.clear();
  for (auto& fleet : s._activatedFleetComponents) {
    if (fleet) fleet->OnRemoveObject(true);
  }
  s._activatedFleetComponents.clear();
  // The map is moved out before the callbacks run, so a callback that reaches back into the
  // manager finds no fleets and cannot alter the map being walked.
  auto objects = std::move(s._activatedFleetObjects);
  s._activatedFleetObjects.clear();
  for (auto& [id, entry] : objects) {
    if (entry.restore) entry.restore();
  }
  // Cleared last: IsEntered and IsValid still answer true while the removal and restore callbacks
  // run.
  s.entered = false;
}

bool FieldFleetManager::IsEntered() { return FS().entered; }

// The step the other overloads build on. The result {true, fleet} is a fleet kept from an earlier
// stage, {false, fleet} is a new one that the caller must still place and Init, and {false, null}
// means that nothing could be shown.
std::pair<bool, Engine::Ref<FieldFleet>> FieldFleetManager::Get(const std::string& fleetId,
                                                               const std::string& fleetTemplateName) {
  auto& s = FS();
  // Must come first: a timer left from the previous stage would otherwise fire later and take away
  // the fleet that is handed over here.
  CancelReleaseFleet(fleetId);
  if (auto it = s._activatedFleetObjects.find(fleetId); it != s._activatedFleetObjects.end()) {
    // Containment, not equality: an object whose name merely has something added around the
    // template name still matches. An empty template name is contained in every name, so a fleet
    // already shown is kept even when its new command has no template.
    if (it->second.object && it->second.object->name().find(fleetTemplateName) != std::string::npos) {
      return {true, FleetComponent(it->second)};
    }
    // The stage needs another model. The old object goes back before a new one is taken, so an id
    // never holds two objects, and the caller sees the replacement as new and runs Init on it.
    ReleaseFleet(fleetId);
  }
  if (fleetTemplateName.empty()) return {false, {}};
  auto& take = FieldObjectSeamsOf().TakePooled;
  if (!Engine::SeamInstalled("Zov::Scene::Field::Object::FieldObjectSeamsOf().TakePooled", take)) return {false, {}};
  auto taken = take(kFleetBundle, fleetTemplateName);
  auto fleet = taken && taken->object ? taken->object->GetComponent<FieldFleet>() : Engine::Ref<FieldFleet>();
  if (!fleet) {
    // Not a fleet template: back to its pool, and nothing is shown.
    if (taken && taken->restore) taken->restore();
    return {false, {}};
  }
  // The name is what the match above reads on the next call, so a freshly instantiated object gets
  // the plain template name. A reused one keeps the name it has.
  if (taken->instantiated) taken->object->name(fleetTemplateName);
  fleet->AssignFleetId(fleetId);
  fleet->NameKey = fleetTemplateName;
  fleet->SetShips();
  // The restore callback moves into the map here; from now on ReleaseFleet and OnLeave are the
  // places that run it.
  s._activatedFleetObjects[fleetId] = ActivatedFleet{taken->object, std::move(taken->restore)};
  RebuildComponents();
  return {false, fleet};
}

std::pair<bool, Engine::Ref<FieldFleet>> FieldFleetManager::Get(const std::string& fleetId,
                                                               const std::string& fleetTemplateName,
                                                               Engine::Vector3 worldPosition,
                                                               Engine::Quaternion worldRotation) {
  auto result = Get(fleetId, fleetTemplateName);
  // Only a new fleet is placed. One that was already shown keeps its position and heading, so a
  // change of stage does not make it jump. For a new one the pose and scale it left the pool with
  // are overwritten.
  if (!result.first && result.second) {
    if (auto t = result.second->transform()) {
      t->position(worldPosition);
      t->rotation(worldRotation);
      t->localScale(Engine::Vector3(1, 1, 1));
    }
  }
  return result;
}

Engine::Ref<FieldFleet> FieldFleetManager::Get(Path& path, Engine::DateTime startTime, Engine::DateTime endTime,
                                               const Engine::Ref<Engine::Transform>& anchor) {
  auto record = std::dynamic_pointer_cast<P::path_MapEntity>(path.EntityData());
  const P::FleetSummary* summary = record ? FirstSummary(*record) : nullptr;
  // A path without such a record, or a record without a summary, has no fleet id to show; nothing
  // has been changed at this point.
  if (!summary) return {};
  const Engine::Vector3 at = anchor ? anchor->position() : Engine::Vector3();
  const Engine::Quaternion facing = anchor ? anchor->rotation() : Engine::Quaternion::identity();
  auto [existed, fleet] = Get(summary->fleet_id, FleetTypeExtension::FleetTemplateName(*record), at, facing);
  if (!fleet) return {};
  // Read before the next line overwrites the owner. For a new fleet it stays empty, which rules
  // out the turn-back below.
  const std::string previous = existed ? fleet->BelongEntityId() : std::string();
  fleet->BelongEntityId(path.Id);
  if (auto object = fleet->sceneObject()) object->SetActive(true);
  fleet->UpdateFleetData(record->TargetLocationInGalaxy(), record->TargetLocation(), record->EndPosition(),
                         record->target_entity_size);
  fleet->Anchor = anchor;
  fleet->MoveSpeed = path.MoveSpeed;
  if (existed) {
    fleet->RestoreParent();
    // Handed over from its battle: the fleet turns back.
    if (!previous.empty() && previous != path.Id && CommandExt::IsReturnCommand(record->FleetCommand())) {
      fleet->IsReturn(true);
    }
  } else {
    fleet->Init(record->FleetCommand(), record->IsAssemble(), startTime, endTime);
  }
  // Runs for kept and new fleets alike, since each path brings its own start and end time.
  fleet->UpdateOnArrival(record->FleetCommand(), startTime, endTime);
  return fleet;
}

Engine::Ref<FieldFleet> FieldFleetManager::Get(const P::battle_in_MapEntity& battleInEntity) {
  const P::FleetSummary* summary = FirstSummary(battleInEntity);
  if (!summary) return {};
  auto [existed, fleet] = Get(summary->fleet_id, FleetTypeExtension::FleetTemplateName(battleInEntity));
  if (!fleet) return {};
  // A fleet taken over from a path still carries that path's anchor and speed; both are cleared so
  // that they do not act on it during the battle.
  fleet->Anchor = {};
  fleet->MoveSpeed = 0.0f;
  fleet->BelongEntityId(battleInEntity.id);
  if (auto object = fleet->sceneObject()) object->SetActive(true);
  const auto& target = battleInEntity.TargetFieldPosition();
  fleet->UpdateFleetData(target.LocationInGalaxy, target.LocationInSector, target.WorldPosition,
                         battleInEntity.entity_size);
  // The earliest start: a fleet first seen in battle never plays its departure.
  if (!existed) fleet->Init(battleInEntity.FleetCommand(), battleInEntity.IsAssemble(), Engine::DateTime::MinValue(),
                            Engine::DateTime::MinValue());
  return fleet;
}

Engine::Ref<FieldFleet> FieldFleetManager::Get(const std::string& battleInEntityId, const std::string& fleetId,
                                               bool isAssemble, Command departueFleetCommand, Command fleetCommand,
                                               const Zov::FieldPosition&, const Zov::FieldPosition& attackPosition,
                                               int32_t entitySize) {
  // The template follows the departure command while Init below gets the current one. The name is
  // thus the one the departure stage asked for, and a fleet still shown from that stage can be
  // kept.
  auto [existed, fleet] = Get(fleetId, FleetTypeExtension::TemplateName(departueFleetCommand, isAssemble));
  if (!fleet) return {};
  fleet->Anchor = {};
  fleet->MoveSpeed = 0.0f;
  fleet->BelongEntityId(battleInEntityId);
  if (auto object = fleet->sceneObject()) object->SetActive(true);
  fleet->UpdateFleetData(attackPosition.LocationInGalaxy, attackPosition.LocationInSector, attackPosition.WorldPosition,
                         entitySize);
  if (!existed) fleet->Init(fleetCommand, isAssemble, Engine::DateTime::MinValue(), Engine::DateTime::MinValue());
  return fleet;
}

void FieldFleetManager::Release(const Engine::Ref<FieldFleet>& fleet) {
  if (fleet) ReleaseFleet(fleet->FleetId);
}

// The fleet stays on the map for the delay, but cut loose from the field object it belonged to: no
// arrival callback, no anchor.
void FieldFleetManager::Release(const Engine::Ref<FieldFleet>& fleet, float delay) {
  if (!fleet) return;
  fleet->CancelArrivalObservable();
  fleet->Anchor = {};
  // The owner's id stays: a return path taking the fleet over within the
  // delay sees that it comes from its battle and turns it back.
  fleet->ForgetBelongFieldObject();
  ReleaseFleetAfter(fleet->FleetId, delay);
}

void FieldFleetManager::ReleaseFleetAfter(const std::string& fleetId, float delay) {
  CancelReleaseFleet(fleetId);
  // Written as a negation so that NaN is released at once too, like zero and negative delays.
  if (!(delay > 0.0f)) {
    ReleaseFleet(fleetId);
    return;
  }
  auto& s = FS();
  auto it = s._activatedFleetObjects.find(fleetId);
  if (it == s._activatedFleetObjects.end() || !it->second.object) return;
  auto fleet = FleetComponent(it->second);
  if (!fleet) return;
  fleet->CancelDisposablesOnReleaseAfter();
  // Any earlier timer was cancelled above, so the last request counts: asked with 3 and then with
  // 5, the fleet leaves 5 after the second call. The id is captured by value because the parameter
  // is gone when the timer fires.
  s._releaseFleetCancelables[fleetId] =
      Rx::Timer(delay).Subscribe([fleetId](const int64_t&) { ReleaseFleet(fleetId); });
}

// Does nothing for an id that is not shown, so a timer that fires after an immediate release has
// no effect.
void FieldFleetManager::ReleaseFleet(const std::string& fleetId) {
  auto& s = FS();
  auto it = s._activatedFleetObjects.find(fleetId);
  if (it == s._activatedFleetObjects.end()) return;
  // The entry leaves the map before the callbacks run. A callback that releases the same id again
  // finds nothing, and the object is not given back twice.
  ActivatedFleet entry = std::move(it->second);
  s._activatedFleetObjects.erase(it);
  if (auto fleet = FleetComponent(entry)) fleet->OnRemoveObject(false);
  if (entry.restore) entry.restore();
  RebuildComponents();
}

void FieldFleetManager::CancelReleaseFleet(const std::string& fleetId) {
  auto& s = FS();
  auto it = s._releaseFleetCancelables.find(fleetId);
  if (it == s._releaseFleetCancelables.end()) return;
  it->second.Dispose();
  s._releaseFleetCancelables.erase(it);
}

// Returns a copy, so a caller may release fleets while walking it.
std::vector<Engine::Ref<FieldFleet>> FieldFleetManager::ActivatedFleets() { return FS()._activatedFleetComponents; }

// Only looks: unlike Get it leaves a pending release running, so the fleet found may leave soon.
Engine::Ref<FieldFleet> FieldFleetManager::Find(const std::string& fleetId) {
  auto& s = FS();
  auto it = s._activatedFleetObjects.find(fleetId);
  return it == s._activatedFleetObjects.end() ? Engine::Ref<FieldFleet>() : FleetComponent(it->second);
}

bool FieldFleetManager::IsReleasePending(const std::string& fleetId) {
  // A fired timer stays stored until the next cancel; it is pending only
  // while its fleet is still shown.
  auto& s = FS();
  return s._releaseFleetCancelables.count(fleetId) != 0 && s._activatedFleetObjects.count(fleetId) != 0;
}

std::string FleetTypeExtension::FleetTemplateName(const P::FleetCarrierEntity& fleetCarrier) {
  const P::FleetSummary* summary = FirstSummary(fleetCarrier);
  const Command c = summary ? summary->FleetCommand() : Command::None;
  // A skin of the carrier wins over the assembly, table and command rules; an empty skin name
  // counts as no skin.
  if (auto skin = fleetCarrier.GetSkinTemplateName(c); skin && !skin->empty()) return *skin;
  return TemplateName(c, fleetCarrier.IsAssemble());
}

std::string FleetTypeExtension::TemplateName(Command command, bool isAssemble) {
  // Assembled fleets get their own template only when attacking or in battle. With any other
  // command they go on to the rules below.
  if (isAssemble && (CommandExt::IsAttackCommand(command) || CommandExt::IsBattleCommand(command))) {
    return "field_battle_enemy02";
  }
  for (const auto entry : Zov::Table::Manager::command_case.dicData) {
    // The first matching row wins over the switch, even when its SHIP is empty, and then no
    // template is named. A row for SCOUT_DEPART would replace "field_battle_scout".
    if (entry.value->StartCommand() == static_cast<int32_t>(command)) return entry.value->SHIP;
  }
  // Used for commands without a table row. Stages of one trip are grouped on purpose of the match
  // in Get: SCOUT_DEPART and SCOUT_RETURN_MOVE give the same name, so the return keeps the object.
  // In separate groups the object would be swapped midway.
  switch (command) {
    case Command::MONSTER_BATTLE_DEPART:
    case Command::MONSTER_BATTLE_IN:
    case Command::MONSTER_RETURN_MOVE:
    case Command::FREE_CAMP_BATTLE_DEPART:
    case Command::FREE_CAMP_BATTLE_IN:
      return "field_battle_monster";
    case Command::STATION_BATTLE_DEPART:
    case Command::STATION_BATTLE_DEFENCE_SUPPORT_DEPART:
    case Command::STATION_DEFENCE_SUPPORT_EVENT:
    case Command::STATION_BATTLE_IN:
    case Command::RETURN_FLEET_MOVE:
    case Command::FIELD_OCCUPATION_DEPART:
    case Command::FIELD_OCCUPATION_BATTLE_DEPART:
    case Command::FIELD_OCCUPATION_BATTLE_IN:
    case Command::RESOURCE_PLANET_BATTLE_DEPART:
    case Command::RESOURCE_PLANET_BATTLE_IN:
    case Command::ASSEMBLE_JOIN_DEPART:
    case Command::CENTER_COUNCIL_BATTLE_DEPART:
    case Command::CENTER_COUNCIL_DEPART:
    case Command::CENTER_COUNCIL_JOIN_DEPART:
    case Command::OCCUPATION_PLANET_BUILDING_DEPART:
    case Command::PIRATE_RESOURCE_BASE_BATTLE_IN:
    case Command::CENTER_COUNCIL_BATTLE_IN:
    case Command::OCCUPATION_PLANET_BATTLE_IN:
    case Command::GUILD_BUILDING_FRIENDSHIP_ATTACK_DEPART:
    case Command::GUILD_BUILDING_FRIENDSHIP_SUPPORT_DEPART:
    case Command::GUILD_BUILDING_FRIENDSHIP_DEPART:
    case Command::GUILD_BUILDING_FRIENDSHIP_TRANSPORT_DEPART:
    case Command::GUILD_BUILDING_ATTACK_DEPART:
    case Command::GUILD_BUILDING_SUPPORT_DEPART:
    case Command::GUILD_BUILDING_DEPART:
    case Command::GUILD_BUILDING_RESOURCE_DEPART:
    case Command::GUILD_BUILDING_BATTLE_IN:
      return "field_battle_enemy01";
    case Command::STATION_TRANSPORT_DEPART:
    case Command::TRANSPORT_RETURN_MOVE:
    case Command::RESOURCE_PLANET_DEPART:
    case Command::HARVEST_RETURN_MOVE:
    case Command::PIRATE_RESOURCE_BASE_GATHER_DEPART:
      return "field_battle_gathering";
    case Command::SCOUT_DEPART:
    case Command::SCOUT_RETURN_MOVE:
    case Command::VISIT_DEPART:
    case Command::VISIT_RETURN_MOVE:
      return "field_battle_scout";
    case Command::REVOLUTION_DEPART:
    case Command::REVOLUTION_BATTLE_IN:
      return "field_battle_rebels";
    default:
      return std::string();
  }
}

}  // namespace Zov::Scene::Field::Object::Fleet
