#pragma once
// Client-state targets of the galaxy map that the Field category holds: the
// map entities, the sector servers, the occupied zone areas per sector, the
// shortcut location answer, the last monster first-kill, bookmarks, guild
// flags and their red dot, the camera's look-at point, the sector in view,
// the time of the last area move, and the field signals. Each keeps what the
// store's callers read; the field's own features give them the rest.
#include <map>
#include <memory>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_flag_red_dot_source.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/local_records.h"
#include "data/state/signal_records.h"
#include "data/state/target_data.h"

// The socket messages are only named here (data/records/socket/notice_messages.h).
namespace Zov::Net::Socket::Protocol {
struct ATTACK_COUNCIL_TURRET_NOTIFY;
struct FLEET_INFO_UPDATE_NOTIFY;
struct MAP_ENTITIES_ADD_NOTIFY;
struct MAP_ENTITIES_REMOVE_NOTIFY;
struct MONSTER_FIRST_KILL_NOTIFY;
struct OCCUPATION_PLANET_AREA_UPDATE_NOTIFY;
struct RESPONSE_MAP_ENTITIES;
struct RESPONSE_MAP_ENTITIES_END;
struct RESPONSE_MAP_ENTITY_SEARCH;
struct RESPONSE_SHORT_CUT_LOCATION;
struct STATION_ENTITY_MOVE_END_NOTIFY;
struct STATION_ENTITY_MOVE_START_NOTIFY;
}  // namespace Zov::Net::Socket::Protocol

namespace Zov::Data::Target {

namespace FieldDetail {
namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
}  // namespace FieldDetail

#define ZOV_FIELD_TARGET(Name, ...)                                     \
  class Name : public RecordKeeper<__VA_ARGS__> {                       \
   public:                                                              \
    static constexpr const char* FullName = "Zov.Data.Target." #Name;   \
  };

ZOV_FIELD_TARGET(OnResponseMapEntities, FieldDetail::S::RESPONSE_MAP_ENTITIES)
ZOV_FIELD_TARGET(OnResponseMapEntitiesEnd, FieldDetail::S::RESPONSE_MAP_ENTITIES_END)
ZOV_FIELD_TARGET(OnRemoveFieldEntities, FieldDetail::S::MAP_ENTITIES_REMOVE_NOTIFY)
ZOV_FIELD_TARGET(OnAddFieldEntities, FieldDetail::S::MAP_ENTITIES_ADD_NOTIFY)
ZOV_FIELD_TARGET(OnZoneAreaInfo, FieldDetail::P::ZoneAreaInfosBySectorId)
ZOV_FIELD_TARGET(OnUpdateZoneAreaInfo, FieldDetail::S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY)
ZOV_FIELD_TARGET(OnFieldShortcut, FieldDetail::S::RESPONSE_SHORT_CUT_LOCATION)
ZOV_FIELD_TARGET(OnFieldCameraLookAtUpdate, Zov::Data::Source::FieldCameraLookAtUpdate)
ZOV_FIELD_TARGET(OnViewSectorChanged, Zov::Data::Source::ViewSectorChanged)
ZOV_FIELD_TARGET(OnShowFieldCommand, Zov::Data::Source::ShowFieldCommand)
ZOV_FIELD_TARGET(OnHideFieldCommand, Zov::Data::Source::HideFieldCommand)
ZOV_FIELD_TARGET(OnShowFieldSelectMark, Zov::Data::Source::ShowFieldSelectMark)
ZOV_FIELD_TARGET(OnHideFieldSelectMark, Zov::Data::Source::HideFieldSelectMark)
ZOV_FIELD_TARGET(OnSearchInField, FieldDetail::S::RESPONSE_MAP_ENTITY_SEARCH)
ZOV_FIELD_TARGET(OnTeleportStart, FieldDetail::S::STATION_ENTITY_MOVE_START_NOTIFY)
ZOV_FIELD_TARGET(OnTeleportEnd, FieldDetail::S::STATION_ENTITY_MOVE_END_NOTIFY)
ZOV_FIELD_TARGET(OnCouncilTurretAttack, FieldDetail::S::ATTACK_COUNCIL_TURRET_NOTIFY)
ZOV_FIELD_TARGET(OnFleetInfoUpdate, FieldDetail::S::FLEET_INFO_UPDATE_NOTIFY)

#undef ZOV_FIELD_TARGET

// The guild-flag red dot: on while a flag notice is unseen.
class GuildFlagRedDot : public TargetOf<Zov::Data::Source::GuildFlagRedDotSource> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildFlagRedDot";
  bool RedDot = false;
  bool UpdateBy(const std::shared_ptr<Zov::Data::Source::GuildFlagRedDotSource>& source) override {
    if (!source) return false;
    RedDot = source->isEnable;
    return true;
  }
};

// The list of sector servers: the last record, kept in `ServerInfos`.
class OnServerInfos : public TargetOf<FieldDetail::P::ServerInfos> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnServerInfos";
  std::shared_ptr<FieldDetail::P::ServerInfos> ServerInfos;
  bool UpdateBy(const std::shared_ptr<FieldDetail::P::ServerInfos>& source) override {
    ServerInfos = source;
    return true;
  }
};

// The zone areas by sector id. A zone-area record replaces its sector's list
// with a new one; an area update notice changes the stored list in place
// (an area of the same planet key and area id is replaced, another appended).
class OnZoneAreaInfos
    : public TargetOf<FieldDetail::P::ZoneAreaInfosBySectorId, FieldDetail::S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnZoneAreaInfos";
  using AreaList = std::vector<FieldDetail::P::ZoneAreaInfo>;
  std::map<int32_t, std::shared_ptr<AreaList>> Infos;

  bool UpdateBy(const std::shared_ptr<FieldDetail::P::ZoneAreaInfosBySectorId>& source) override;
  bool UpdateBy(const std::shared_ptr<FieldDetail::S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY>& source) override;
};

}  // namespace Zov::Data::Target
