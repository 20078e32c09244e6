#pragma once
// The galaxy map kept in step with the field camera. It knows the sectors
// around the activated ones, the sector the camera looks at and the
// rectangles of that sector and its activated neighbours; on every fixed
// step it projects the camera's view onto the map, switches the sector in
// view, drops the culling trees of sectors out of view and hands the culled
// carriers to the zone layer and the field object manager. It builds a
// sector's culling tree and zones when the sector comes into view, keeps the
// camera inside the current sector and its neighbours, and answers which
// zone area lies under a cell.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/rx/observable.h"

namespace Zov::Data::Source::Packet {
struct ServerInfo;
struct ZoneAreaInfo;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Table {
struct server_listTableItem;
}

namespace Zov::Scene::Display::Camera {
class SECameraGameMod;
}

namespace Zov::Scene::Field::Deco {
class Renderer;
}

namespace Zov::Scene::Field::Sector {

enum class UpdateFlag : int32_t { Sector = 0, Tile = 1, Object = 2, Renderer = 3, SyncServer = 4, Count = 5 };

// Server list rows are equal when they are the same row or have one KEY.
struct server_listTableItemComparer {
  bool operator()(const Zov::Table::server_listTableItem* a, const Zov::Table::server_listTableItem* b) const;
  size_t operator()(const Zov::Table::server_listTableItem* row) const;
};

class Manager {
 public:
  using Row = Zov::Table::server_listTableItem;

  static int32_t CurrentLookAtSectorId();
  // A new sector in view: its rectangles are rebuilt and the view-sector
  // notice posted (the same value does nothing).
  static void CurrentLookAtSectorId(int32_t sectorId);
  static Zov::FieldPosition CurrentLookAtFieldPosition();
  // Notifies only when sector or cell changed.
  static void CurrentLookAtFieldPosition(const Zov::FieldPosition& position);
  // The current value at once, then every change.
  static Rx::Observable<Zov::FieldPosition> ObservableOnCurrentLookAtFieldPosition();

  static void UpdateFlagOff(UpdateFlag flag);
  static void UpdateFlagOn(UpdateFlag flag);
  static bool IsUpdateFlagOn(UpdateFlag flag);

  // A look point inside the current sector or an activated neighbour as it
  // is; any other is clamped 0.01 inside the current sector.
  static Engine::Vector3 LimitCamera(Engine::Vector3 pos);
  // The activated sectors (the galaxy information's) and every existing neighbour.
  static void BuildGalaxy(const std::vector<Zov::Data::Source::Packet::ServerInfo>& servers);
  // The sector's culling tree (once), its zone-area request and saved areas.
  static void BuildSector(int32_t sectorId, const Zov::FieldPosition& sectorFieldPosition);
  // One marker on the main decoration layer per zone whose map cell holds an
  // occupation planet ("B" in the map base table).
  static constexpr const char* kOccupationPlanetBundle = "fieldmapobject_occupation_planet_field";
  static constexpr const char* kOccupationPlanetAsset = "occupation_planet_field_e01";
  static void AddOccupationPlanetMarkers(const Engine::Ref<Deco::Renderer>& mainLayer,
                                         const Zov::FieldPosition& sectorFieldPosition);
  // One zone carrier per zone of every zone area of the planet area table.
  static void BuildZoneArea(int32_t sectorId, const std::vector<Zov::Data::Source::Packet::ZoneAreaInfo>* infos);
  static void RefreshZoneArea(int32_t sectorId, int32_t areaId, const std::vector<Engine::Vector2Int>& zones,
                              bool isOpenedArea, int32_t colorIndex, const std::string& planetKey);
  static void UpdateZoneArea(int32_t sectorId, int32_t areaId);
  // Once per fixed step while the field is shown; a camera of none does nothing.
  static void Update(const Engine::Ref<Display::Camera::SECameraGameMod>& camera);

  // The zone area under a position: its id (-1 for none), its server
  // information (null for none), and whether the sector opened it.
  static int32_t GetAreaId(const Zov::FieldPosition& position);
  static std::shared_ptr<Zov::Data::Source::Packet::ZoneAreaInfo> GetAreaInfo(const Zov::FieldPosition& position);
  static bool IsOpenArea(const Zov::FieldPosition& position);

  static void OnEnter();
  static void OnLeave();

  static const Row* GetNeibor(const Row& row, int32_t dx, int32_t dy);
  static const Row* GetNeiborInActivatedSector(const Row& row, int32_t dx, int32_t dy);
  static std::vector<const Row*> GetNeibors(const Row& row);

  static bool IsEntered();
  static const std::vector<int32_t>& ActivatedSectorIds();
  static const std::vector<int32_t>& AvailableSectorIds();
  static Engine::Rect CurrentSectorRect();
  static const std::map<int32_t, Engine::Rect>& CurrentNeiborSectorRects();
  // The last object view (galaxy cells) and the map entities in it.
  static Engine::Rect LastObjectViewRect();
  static size_t LastVisibleEntityCount();
  // Those of one kind (the wire's type text, "path" for fleets under way).
  static size_t LastVisibleEntityCount(const std::string& type);
  // Updates run since the field was entered.
  static int64_t UpdateCount();
};

// Position tests against the sector in view and the player's own sector.
struct FieldPositionExtension {
  static bool IsValid(const Zov::FieldPosition& p);
  static bool IsInMySector(const Zov::FieldPosition& p);
  static int32_t GetAreaId(const Zov::FieldPosition& p);
};

}  // namespace Zov::Scene::Field::Sector
