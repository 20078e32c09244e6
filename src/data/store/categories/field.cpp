/*
 * Creates the map containers and gives access to the targets kept in static pointers. Init ties
 * the containers to the records that feed them; records then change the targets, and the accessors
 * return what is held at that moment. Most kept targets have a getter and a setter that go through
 * ValueOf and SetValueOf. The server list and the zone areas have no setter: their methods look
 * inside the target and return a list, with an empty one in place of null. The signal containers
 * are created but not kept.
 */
#include "data/store/categories/field.h"

#include "data/records/socket/notice_messages.h"
#include "data/state/base/field_targets.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace S = Net::Socket::Protocol;
namespace T = Target;
using detail::SetValueOf;
using detail::ValueOf;

// All instances of the category share these pointers, which are null until the first Init.
std::shared_ptr<IManagedData<T::FieldEntities>> Manager::Field::_entities;
std::shared_ptr<IManagedData<T::OnServerInfos>> Manager::Field::_serverInfos;
std::shared_ptr<IManagedData<T::OnZoneAreaInfos>> Manager::Field::_zoneAreaInfos;
std::shared_ptr<IManagedData<T::OnFieldShortcut>> Manager::Field::_shortcut;
std::shared_ptr<IManagedData<T::LastKill>> Manager::Field::_lastKillInfo;
std::shared_ptr<IManagedData<T::Bookmarks>> Manager::Field::_bookmarks;
std::shared_ptr<IManagedData<T::GuildFlag>> Manager::Field::_guildFlags;
std::shared_ptr<IManagedData<T::GuildFlagRedDot>> Manager::Field::_guildFlagRedDot;
std::shared_ptr<IManagedData<T::OnFieldCameraLookAtUpdate>> Manager::Field::_cameraLookAt;
std::shared_ptr<IManagedData<T::OnViewSectorChanged>> Manager::Field::_viewSectorChanged;
std::shared_ptr<IManagedData<T::LastMoveTimeToArea>> Manager::Field::_lastMoveTimeToArea;

// The template list names the target first and then the record types that feed it. Lines cannot be
// moved freely, since containers with a record type in common take their turn in creation order. A
// reset runs this again and puts new targets in place, so entities, bookmarks and the rest start
// over.
void Manager::Field::Init() {
  ManagedData<T::OnResponseMapEntities, S::RESPONSE_MAP_ENTITIES>::Create(std::make_shared<T::OnResponseMapEntities>());
  ManagedData<T::OnResponseMapEntitiesEnd, S::RESPONSE_MAP_ENTITIES_END>::Create(std::make_shared<T::OnResponseMapEntitiesEnd>());
  ManagedData<T::OnRemoveFieldEntities, S::MAP_ENTITIES_REMOVE_NOTIFY>::Create(std::make_shared<T::OnRemoveFieldEntities>());
  ManagedData<T::OnAddFieldEntities, S::MAP_ENTITIES_ADD_NOTIFY>::Create(std::make_shared<T::OnAddFieldEntities>());
  // Shares its two record types with the add and remove signals above. Those are created first, so
  // OnAddFieldEntities takes its turn before FieldEntities on an add notice, and
  // OnRemoveFieldEntities does on a remove notice. Moving this line above them would reverse that.
  _entities = ManagedData<T::FieldEntities, S::MAP_ENTITIES_ADD_NOTIFY, S::MAP_ENTITIES_REMOVE_NOTIFY>::Create(std::make_shared<T::FieldEntities>());
  // Here, in the three lines that follow and for LastKill, only the target type is given, so the
  // record types that feed these have to be looked up at the target classes.
  _serverInfos = ManagedData<T::OnServerInfos>::Create(std::make_shared<T::OnServerInfos>());
  _zoneAreaInfos = ManagedData<T::OnZoneAreaInfos>::Create(std::make_shared<T::OnZoneAreaInfos>());
  ManagedData<T::OnZoneAreaInfo>::Create(std::make_shared<T::OnZoneAreaInfo>());
  ManagedData<T::OnUpdateZoneAreaInfo>::Create(std::make_shared<T::OnUpdateZoneAreaInfo>());
  _shortcut = ManagedData<T::OnFieldShortcut, S::RESPONSE_SHORT_CUT_LOCATION>::Create(std::make_shared<T::OnFieldShortcut>());
  _lastKillInfo = ManagedData<T::LastKill>::Create(std::make_shared<T::LastKill>());
  // Additions and deletions feed the same target; without either type the held bookmarks would
  // miss that half of the changes.
  _bookmarks = ManagedData<T::Bookmarks, Source::AddBookmark, Source::DeleteBookmark>::Create(std::make_shared<T::Bookmarks>());
  _guildFlags = ManagedData<T::GuildFlag, Source::GuildFlagList, S::GUILD_FLAG_NOTIFY>::Create(std::make_shared<T::GuildFlag>());
  _guildFlagRedDot = ManagedData<T::GuildFlagRedDot, Source::GuildFlagRedDotSource>::Create(std::make_shared<T::GuildFlagRedDot>());
  _cameraLookAt = ManagedData<T::OnFieldCameraLookAtUpdate, Source::FieldCameraLookAtUpdate>::Create(std::make_shared<T::OnFieldCameraLookAtUpdate>());
  _viewSectorChanged = ManagedData<T::OnViewSectorChanged, Source::ViewSectorChanged>::Create(std::make_shared<T::OnViewSectorChanged>());
  _lastMoveTimeToArea = ManagedData<T::LastMoveTimeToArea, P::LastMoveTimeToArea>::Create(std::make_shared<T::LastMoveTimeToArea>());
  // Nothing from here on is kept. Show and hide are separate targets with one record type each, so
  // a listener that tracks visibility has to follow both.
  ManagedData<T::OnShowFieldCommand, Source::ShowFieldCommand>::Create(std::make_shared<T::OnShowFieldCommand>());
  ManagedData<T::OnHideFieldCommand, Source::HideFieldCommand>::Create(std::make_shared<T::OnHideFieldCommand>());
  ManagedData<T::OnShowFieldSelectMark, Source::ShowFieldSelectMark>::Create(std::make_shared<T::OnShowFieldSelectMark>());
  ManagedData<T::OnHideFieldSelectMark, Source::HideFieldSelectMark>::Create(std::make_shared<T::OnHideFieldSelectMark>());
  ManagedData<T::OnSearchInField, S::RESPONSE_MAP_ENTITY_SEARCH>::Create(std::make_shared<T::OnSearchInField>());
  ManagedData<T::OnTeleportStart, S::STATION_ENTITY_MOVE_START_NOTIFY>::Create(std::make_shared<T::OnTeleportStart>());
  ManagedData<T::OnTeleportEnd, S::STATION_ENTITY_MOVE_END_NOTIFY>::Create(std::make_shared<T::OnTeleportEnd>());
  ManagedData<T::OnCouncilTurretAttack, S::ATTACK_COUNCIL_TURRET_NOTIFY>::Create(std::make_shared<T::OnCouncilTurretAttack>());
  ManagedData<T::OnFleetInfoUpdate, S::FLEET_INFO_UPDATE_NOTIFY>::Create(std::make_shared<T::OnFleetInfoUpdate>());
}

std::shared_ptr<T::FieldEntities> Manager::Field::Entities() { return ValueOf(_entities); }
// Replaces the target and leaves the container in place. A caller that changed the held object
// directly can pass the same pointer back to make the change callbacks run.
void Manager::Field::SetEntities(const std::shared_ptr<T::FieldEntities>& value) { SetValueOf(_entities, value); }
std::shared_ptr<T::OnFieldShortcut> Manager::Field::Shortcut() { return ValueOf(_shortcut); }
void Manager::Field::SetShortcut(const std::shared_ptr<T::OnFieldShortcut>& value) { SetValueOf(_shortcut, value); }
std::shared_ptr<T::LastKill> Manager::Field::LastKillInfo() { return ValueOf(_lastKillInfo); }
void Manager::Field::SetLastKillInfo(const std::shared_ptr<T::LastKill>& value) { SetValueOf(_lastKillInfo, value); }
std::shared_ptr<T::Bookmarks> Manager::Field::Bookmarks() { return ValueOf(_bookmarks); }
void Manager::Field::SetBookmarks(const std::shared_ptr<T::Bookmarks>& value) { SetValueOf(_bookmarks, value); }
std::shared_ptr<T::GuildFlag> Manager::Field::GuildFlags() { return ValueOf(_guildFlags); }
void Manager::Field::SetGuildFlags(const std::shared_ptr<T::GuildFlag>& value) { SetValueOf(_guildFlags, value); }
std::shared_ptr<T::GuildFlagRedDot> Manager::Field::GuildFlagRedDot() { return ValueOf(_guildFlagRedDot); }
void Manager::Field::SetGuildFlagRedDot(const std::shared_ptr<T::GuildFlagRedDot>& value) { SetValueOf(_guildFlagRedDot, value); }
std::shared_ptr<T::OnFieldCameraLookAtUpdate> Manager::Field::CameraLookAt() { return ValueOf(_cameraLookAt); }
void Manager::Field::SetCameraLookAt(const std::shared_ptr<T::OnFieldCameraLookAtUpdate>& value) { SetValueOf(_cameraLookAt, value); }
std::shared_ptr<T::OnViewSectorChanged> Manager::Field::ViewSector() { return ValueOf(_viewSectorChanged); }
void Manager::Field::SetViewSector(const std::shared_ptr<T::OnViewSectorChanged>& value) { SetValueOf(_viewSectorChanged, value); }
std::shared_ptr<T::LastMoveTimeToArea> Manager::Field::LastMoveTimeToArea() { return ValueOf(_lastMoveTimeToArea); }
void Manager::Field::SetLastMoveTimeToArea(const std::shared_ptr<T::LastMoveTimeToArea>& value) { SetValueOf(_lastMoveTimeToArea, value); }

// Either the target or the record inside it may be absent, and both cases give an empty list, so
// callers can loop without a null test. An empty result does not show whether no record has come
// or one came without servers.
std::shared_ptr<std::vector<P::ServerInfo>> Manager::Field::ServerInfos() {
  const std::shared_ptr<T::OnServerInfos> target = ValueOf(_serverInfos);
  if (target && target->ServerInfos) {
    // Shares the record's ownership and points at its list.
    return std::shared_ptr<std::vector<P::ServerInfo>>(target->ServerInfos, &target->ServerInfos->Datas);
  }
  // This list is not stored in the target, so whatever a caller adds to it is not seen by the next
  // call.
  return std::make_shared<std::vector<P::ServerInfo>>();
}

// With lists stored for sectors 3 and 7, asking for 7 returns the stored list itself, and asking
// for 5 returns a new empty one. Changes made through the pointer reach the store in the first
// case and are lost in the second.
std::shared_ptr<std::vector<P::ZoneAreaInfo>> Manager::Field::GetZoneAreaInfos(int32_t sectorId) {
  const std::shared_ptr<T::OnZoneAreaInfos> target = ValueOf(_zoneAreaInfos);
  if (target) {
    // A lookup with find leaves the map as it is, where the index operator would add an entry for
    // an unknown sector.
    auto found = target->Infos.find(sectorId);
    // An entry can exist with a null list; it counts as a missing sector, so the caller never gets
    // null.
    if (found != target->Infos.end() && found->second) return found->second;
  }
  return std::make_shared<std::vector<P::ZoneAreaInfo>>();
}

}  // namespace Zov::Data
