#pragma once
// Client-state targets of the galaxy map that the Field category holds: the
// map entities, the sector servers, the occupied zone areas per sector, the
// shortcut location answer, the last monster first-kill, bookmarks, guild
// flags and their red dot, the camera's look-at point, the sector in view,
// the time of the last area move, and the field signals. Each keeps what the
// store's callers read; the field's own features give them the rest.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/field/field_position.h"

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

ZOV_FIELD_TARGET(OnHideFieldCommand, Zov::Data::Source::HideFieldCommand)
ZOV_FIELD_TARGET(OnHideFieldSelectMark, Zov::Data::Source::HideFieldSelectMark)

#undef ZOV_FIELD_TARGET

// A notice target that keeps its last record (shared, not copied) and counts
// every record as a change.
template <class TNotice>
class KeepsNotice : public RecordKeeper<TNotice> {
 public:
  const std::shared_ptr<TNotice>& Response() const { return RecordKeeper<TNotice>::template Last<TNotice>(); }
};

class OnResponseMapEntities : public KeepsNotice<FieldDetail::S::RESPONSE_MAP_ENTITIES> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnResponseMapEntities";
};

class OnResponseMapEntitiesEnd : public KeepsNotice<FieldDetail::S::RESPONSE_MAP_ENTITIES_END> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnResponseMapEntitiesEnd";
};

// The entity notices wake their listeners only when they hold an entity.
class OnAddFieldEntities : public RecordKeeper<FieldDetail::S::MAP_ENTITIES_ADD_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnAddFieldEntities";
  int64_t SeqId = 0;
  std::vector<std::shared_ptr<FieldDetail::P::MapEntity>> Entities;
  bool UpdateBy(const std::shared_ptr<FieldDetail::S::MAP_ENTITIES_ADD_NOTIFY>& source) override;
};

class OnRemoveFieldEntities : public RecordKeeper<FieldDetail::S::MAP_ENTITIES_REMOVE_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnRemoveFieldEntities";
  std::vector<std::shared_ptr<FieldDetail::P::MapEntity>> Entities;
  bool UpdateBy(const std::shared_ptr<FieldDetail::S::MAP_ENTITIES_REMOVE_NOTIFY>& source) override;
};

class OnTeleportStart : public RecordKeeper<FieldDetail::S::STATION_ENTITY_MOVE_START_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnTeleportStart";
  std::vector<std::shared_ptr<FieldDetail::P::MapEntity>> Entities;
  bool UpdateBy(const std::shared_ptr<FieldDetail::S::STATION_ENTITY_MOVE_START_NOTIFY>& source) override;
};

// The stations that finished moving; the player's own station's arrival
// refreshes the guild buildings, the command centre and the station's place.
class OnTeleportEnd : public RecordKeeper<FieldDetail::S::STATION_ENTITY_MOVE_END_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnTeleportEnd";
  std::vector<std::shared_ptr<FieldDetail::P::MapEntity>> Entities;
  bool UpdateBy(const std::shared_ptr<FieldDetail::S::STATION_ENTITY_MOVE_END_NOTIFY>& source) override;
};

class OnZoneAreaInfo : public RecordKeeper<FieldDetail::P::ZoneAreaInfosBySectorId> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnZoneAreaInfo";
  const std::shared_ptr<FieldDetail::P::ZoneAreaInfosBySectorId>& Info() const {
    return Last<FieldDetail::P::ZoneAreaInfosBySectorId>();
  }
};

// The last area notice as a zone-area record: made from the first notice,
// overwritten by the later ones.
class OnUpdateZoneAreaInfo : public RecordKeeper<FieldDetail::S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnUpdateZoneAreaInfo";
  std::shared_ptr<FieldDetail::P::ZoneAreaInfosBySectorId> Info;
  bool UpdateBy(const std::shared_ptr<FieldDetail::S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY>& source) override;
};

// The sector under the camera; only a different sector is a change.
class OnViewSectorChanged : public RecordKeeper<Zov::Data::Source::ViewSectorChanged> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnViewSectorChanged";
  int32_t SectorId = -1;
  bool UpdateBy(const std::shared_ptr<Zov::Data::Source::ViewSectorChanged>& source) override;
};

class OnShowFieldCommand : public RecordKeeper<Zov::Data::Source::ShowFieldCommand> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnShowFieldCommand";
  const std::shared_ptr<Zov::Data::Source::ShowFieldCommand>& Data() const {
    return Last<Zov::Data::Source::ShowFieldCommand>();
  }
};

class OnShowFieldSelectMark : public RecordKeeper<Zov::Data::Source::ShowFieldSelectMark> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnShowFieldSelectMark";
  const std::shared_ptr<Zov::Data::Source::ShowFieldSelectMark>& Data() const {
    return Last<Zov::Data::Source::ShowFieldSelectMark>();
  }
};

class OnCouncilTurretAttack : public RecordKeeper<FieldDetail::S::ATTACK_COUNCIL_TURRET_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnCouncilTurretAttack";
  std::string CouncilTurretId;
  std::string CenterCouncilId;
  int32_t damage = 0;
  bool UpdateBy(const std::shared_ptr<FieldDetail::S::ATTACK_COUNCIL_TURRET_NOTIFY>& source) override;
};

// The answer to a shortcut-location request: the entity (added to the map
// entities) and the cell in the player's own sector.
class OnFieldShortcut : public RecordKeeper<FieldDetail::S::RESPONSE_SHORT_CUT_LOCATION> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFieldShortcut";
  std::shared_ptr<FieldDetail::P::MapEntity> Entity;
  std::optional<Zov::FieldPosition> Location;
  bool IsOn() const { return Location.has_value() || Entity != nullptr; }
  bool UpdateBy(const std::shared_ptr<FieldDetail::S::RESPONSE_SHORT_CUT_LOCATION>& source) override;
  // The field screen has acted on it.
  void Clear();
};

// A map search answer; one without a usable cell keeps the previous one.
class OnSearchInField : public RecordKeeper<FieldDetail::S::RESPONSE_MAP_ENTITY_SEARCH> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnSearchInField";
  std::optional<Zov::FieldPosition> Location;
  std::shared_ptr<FieldDetail::P::MapEntity> Entity;
  bool UpdateBy(const std::shared_ptr<FieldDetail::S::RESPONSE_MAP_ENTITY_SEARCH>& source) override;
};

// A fleet changed on the server: the fleet and its captains are posted in a
// nested update and the player's ships, captains, resources, commander and
// inventory are refreshed.
class OnFleetInfoUpdate : public RecordKeeper<FieldDetail::S::FLEET_INFO_UPDATE_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFleetInfoUpdate";
  std::shared_ptr<FieldDetail::P::FleetInfo> Fleet;
  bool UpdateBy(const std::shared_ptr<FieldDetail::S::FLEET_INFO_UPDATE_NOTIFY>& source) override;
};

// The camera's look-at point; a point within 0.00001 of the kept one is no change.
class OnFieldCameraLookAtUpdate : public RecordKeeper<Zov::Data::Source::FieldCameraLookAtUpdate> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFieldCameraLookAtUpdate";
  Engine::Vector3 LookAt;
  bool UpdateBy(const std::shared_ptr<Zov::Data::Source::FieldCameraLookAtUpdate>& source) override;
};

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
// with a new one; an area update notice changes the stored list in place (the
// area of the same planet key is replaced, another appended), or becomes the
// sector's list, with the placeholder area 999, when none is stored.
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
