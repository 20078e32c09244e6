/*
 * Takes in server notices and client signals about the galaxy map and keeps from them the fields
 * that listeners read. An UpdateBy copies what it needs out of its record and returns whether the
 * record counts as a change; a null record leaves the copied fields as they were. Some updates
 * reach further: entities go to the shared map entities, the player's own station arriving asks
 * for refreshes, and a fleet notice posts its records back to the store. Those outside calls go
 * through StateSeamsOf, apart from the nested post.
 */
#include "data/state/base/field_targets.h"

#include <algorithm>

#include "core/number/number.h"
#include "data/records/record_context.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/state_seams.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

namespace P = FieldDetail::P;
namespace S = FieldDetail::S;

namespace {

// The refresh parts that the field notices ask for (the server's flag bits).
constexpr int32_t kRefreshShip = 8;
constexpr int32_t kRefreshCaptain = 16;
constexpr int32_t kRefreshResource = 32;
constexpr int32_t kRefreshCommander = 64;
constexpr int32_t kRefreshInventory = 128;
constexpr int32_t kRefreshStationLocation = 16384;
// Goes to the RefreshGuild seam, while the bits above go to Refresh, so it must not be combined
// with them.
constexpr int32_t kRefreshGuildBuilding = 4096;

// A cell in the player's own sector; none for a location without two entries.
std::optional<Zov::FieldPosition> OwnSectorCell(const std::vector<int32_t>& location) {
  if (location.size() < 2) return std::nullopt;
  return Zov::FieldPosition(Zov::Number::ClampTo<int32_t>(P::RecordContext::MyServerId()), location[0], location[1]);
}

// Without an entity, or with no map entities behind the seam, nothing is added and the caller's
// own copy is all that remains.
void AddToMapEntities(const std::shared_ptr<P::MapEntity>& entity) {
  if (!entity) return;
  if (auto entities = ZOV_CALL_SEAM(StateSeamsOf().MapEntities)) entities->AddEntity(entity);
}

}  // namespace

// SeqId and Entities are replaced even by a notice with an empty list; the false result then only
// says that there is nothing to show.
bool OnAddFieldEntities::UpdateBy(const std::shared_ptr<S::MAP_ENTITIES_ADD_NOTIFY>& source) {
  last_ = source;
  if (!source) return false;
  SeqId = source->seq_id;
  Entities = source->entities;
  return !Entities.empty();
}

bool OnRemoveFieldEntities::UpdateBy(const std::shared_ptr<S::MAP_ENTITIES_REMOVE_NOTIFY>& source) {
  last_ = source;
  if (!source) return false;
  Entities = source->entities;
  return !Entities.empty();
}

bool OnTeleportStart::UpdateBy(const std::shared_ptr<S::STATION_ENTITY_MOVE_START_NOTIFY>& source) {
  last_ = source;
  if (!source) return false;
  Entities = source->entities;
  return !Entities.empty();
}

bool OnTeleportEnd::UpdateBy(const std::shared_ptr<S::STATION_ENTITY_MOVE_END_NOTIFY>& source) {
  last_ = source;
  if (!source) return false;
  Entities = source->entities;
  // The list may hold null entries, hence the check before the id is read.
  const bool mine = std::any_of(Entities.begin(), Entities.end(), [](const std::shared_ptr<P::MapEntity>& entity) {
    return entity && P::RecordContext::IsMe(entity->id);
  });
  if (mine) {
    auto& seams = StateSeamsOf();
    if (P::RecordContext::IsGuildJoined()) ZOV_CALL_SEAM(seams.RefreshGuild, kRefreshGuildBuilding);
    // An empty id means there is no command centre to ask for, so no module request is sent.
    const std::string commandCenter = ZOV_CALL_SEAM(seams.UniqueModuleId, EModuleType::commandcenter);
    if (!commandCenter.empty()) ZOV_CALL_SEAM(seams.SendGetModule, commandCenter);
    ZOV_CALL_SEAM(seams.Refresh, kRefreshStationLocation, false);
  }
  return !Entities.empty();
}

bool OnUpdateZoneAreaInfo::UpdateBy(const std::shared_ptr<S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY>& source) {
  last_ = source;
  if (!source) return true;
  if (!Info) {
    Info = std::make_shared<P::ZoneAreaInfosBySectorId>(source->server_id, source->occupation_planet_area_info);
  } else {
    // Changed in place, so whoever already holds Info sees the new sector and areas.
    Info->SectorId = source->server_id;
    Info->Infos = source->occupation_planet_area_info;
  }
  return true;
}

bool OnViewSectorChanged::UpdateBy(const std::shared_ptr<Zov::Data::Source::ViewSectorChanged>& source) {
  last_ = source;
  if (!source) return false;
  // Compared before SectorId is overwritten. The starting value of -1 makes the first real sector
  // a change.
  const bool changed = source->SectorId != SectorId;
  SectorId = source->SectorId;
  return changed;
}

bool OnCouncilTurretAttack::UpdateBy(const std::shared_ptr<S::ATTACK_COUNCIL_TURRET_NOTIFY>& source) {
  last_ = source;
  if (!source) return true;
  // A notice may lack either object; its id then becomes empty rather than keeping the one from an
  // earlier attack.
  CouncilTurretId = source->council_turret ? source->council_turret->id : std::string();
  CenterCouncilId = source->center_council ? source->center_council->id : std::string();
  damage = source->kill_count;
  return true;
}

// Both fields are replaced, even by nothing: an answer with no entity and a location of one entry
// leaves IsOn() false.
bool OnFieldShortcut::UpdateBy(const std::shared_ptr<S::RESPONSE_SHORT_CUT_LOCATION>& source) {
  last_ = source;
  if (!source) return true;
  Entity = source->entity;
  AddToMapEntities(Entity);
  Location = OwnSectorCell(source->location);
  return true;
}

void OnFieldShortcut::Clear() {
  Entity = nullptr;
  Location.reset();
}

bool OnSearchInField::UpdateBy(const std::shared_ptr<S::RESPONSE_MAP_ENTITY_SEARCH>& source) {
  last_ = source;
  if (!source) return true;
  // Only a usable cell is taken: after cell (10, 20), an answer with an empty location keeps (10,
  // 20), while Entity is still replaced, even by null.
  if (auto cell = OwnSectorCell(source->location)) Location = cell;
  Entity = source->entity;
  AddToMapEntities(Entity);
  return true;
}

bool OnFleetInfoUpdate::UpdateBy(const std::shared_ptr<S::FLEET_INFO_UPDATE_NOTIFY>& source) {
  last_ = source;
  if (!source) return true;
  Fleet = source->fleet_info;
  // The refresh is asked for even when the notice carries no fleet. The mask is 8 + 16 + 32 + 64 +
  // 128 = 248.
  ZOV_CALL_SEAM(StateSeamsOf().Refresh,
                kRefreshShip | kRefreshCaptain | kRefreshResource | kRefreshCommander | kRefreshInventory, false);
  if (Fleet) {
    std::vector<std::shared_ptr<ISourceData>> records{Fleet};
    if (Fleet->captain) records.push_back(Fleet->captain);
    if (Fleet->sub_captain) records.push_back(Fleet->sub_captain);
    PostToStore(records);
  }
  return true;
}

bool OnFieldCameraLookAtUpdate::UpdateBy(const std::shared_ptr<Zov::Data::Source::FieldCameraLookAtUpdate>& source) {
  // The kept point moves only on a real change, so tiny steps add up against it: with steps of
  // 0.000004 along one axis, the third (0.000012 away) is the one that counts.
  if (!source || source->LookAt == LookAt) return false;
  last_ = source;
  LookAt = source->LookAt;
  return true;
}

bool OnZoneAreaInfos::UpdateBy(const std::shared_ptr<P::ZoneAreaInfosBySectorId>& source) {
  if (!source) return true;
  // A new list is made, so a reader holding the old one keeps the old areas.
  Infos[source->SectorId] = std::make_shared<AreaList>(source->Infos);
  return true;
}

bool OnZoneAreaInfos::UpdateBy(const std::shared_ptr<S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY>& source) {
  if (!source) return true;
  auto stored = Infos.find(source->server_id);
  if (stored != Infos.end() && stored->second) {
    AreaList& list = *stored->second;
    // Merges by planet key: stored keys 1 and 2 with a notice for 2 and 3 give 1, the new 2, and
    // 3. Areas the notice doesn't name stay, and a key repeated in the notice ends with its last
    // entry.
    for (const P::ZoneAreaInfo& area : source->occupation_planet_area_info) {
      auto same = std::find_if(list.begin(), list.end(),
                               [&](const P::ZoneAreaInfo& held) { return held.planet_key == area.planet_key; });
      if (same != list.end()) {
        *same = area;
      } else {
        list.push_back(area);
      }
    }
    return true;
  }
  // A sector seen first through a notice gets the placeholder area that the
  // area call's record carries.
  Infos[source->server_id] = std::make_shared<AreaList>(
      P::ZoneAreaInfosBySectorId(source->server_id, source->occupation_planet_area_info).Infos);
  return true;
}

}  // namespace Zov::Data::Target
