#pragma once
// The zones of the galaxy map: each sector is cut into square zones of
// ZoneSize cells, grouped into zone areas by the planet area table. A zone
// carrier is what the culling index holds for one zone; the field object
// manager asks the sector server for map entities zone by zone, and the zone
// renderer keeps the zones in view drawn.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/field/carrying.h"
#include "core/field/field_position.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
class Texture;
}  // namespace Engine

namespace Zov::Scene::Field::Zone {

class Carrier : public ICarrying {
 public:
  // Sides that get an edge piece (lower x, higher x, higher y, lower y).
  enum Edge : int32_t { Left = 1, Right = 2, Top = 4, Bottom = 8 };

  // `zonePosition` is the zone's lower-left cell.
  Carrier(const Zov::FieldPosition& zonePosition, int32_t areaId, int32_t colorPresetIndex, bool isOpen);
  ~Carrier() override;

  Engine::Rect LogicalRect;
  int32_t EdgeStyle = 0;
  int32_t AreaId = 0;
  int32_t ColorPresetIndex = 0;
  bool IsOpen = false;
  Engine::Vector3 WorldCenter;

  const std::string& Id() const override { return _id; }
  int32_t SectorId() const override { return _sectorId; }
  // The zone overlaps the rectangle (touching edges do not count).
  bool IsContained(const Engine::Rect& rect) const override;
  bool IsContains(Engine::Vector2Int locationInGalaxy) const override;

 private:
  std::string _id;
  int32_t _sectorId = 0;
};

namespace PlanetArea {
// A zone of an area that holds an occupation planet.
class Carrier : public Zone::Carrier {
 public:
  Carrier(const Zov::FieldPosition& zonePosition, int32_t areaId, int32_t colorPresetIndex, bool isOpen,
          std::string planetKey);
  std::string PlanetKey;
};
}  // namespace PlanetArea

using CarrierPtr = std::shared_ptr<Carrier>;

// Knows every zone handed in (by id, each also in the culling index) and
// draws the zones in view: an open zone as a cell grid tinted with its
// area's colour (one pool of grids per colour), a closed zone as the
// closed-zone object, and edge pieces on the sides of the opened region.
class Renderer {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Zone.Renderer";
  // The pool key of closed zones.
  static constexpr int32_t kClosedZoneKey = -1;

  // Stores the carrier (replacing one of the same id) and adds it to the culling index.
  static void AddCarrier(const CarrierPtr& carrier);
  // Edge flags of the open zones of a sector, from its opened areas.
  static void SetEdge(int32_t sectorId);
  // Releases zones that left the view, draws the ones that came in.
  static void UpdateCulled(const std::vector<CarrierPtr>& carriers);
  // The grid pool of a colour preset, made on first use.
  static void AddPoolingSource(int32_t colorPresetIndex);
  // Set with the scene: the cell texture of open zones' grids, an edge piece
  // (modelled for a zone's top side) and what a closed zone shows. A plain
  // object stands in for a template not set.
  static void SetTemplates(std::shared_ptr<Engine::Texture> gridTexture, Engine::Ref<Engine::SceneObject> zoneEdge,
                           Engine::Ref<Engine::SceneObject> closedZone);
  // The drawn grid object of a zone id, and its edge pieces.
  static Engine::Ref<Engine::SceneObject> DrawnZone(const std::string& id);
  static std::vector<Engine::Ref<Engine::SceneObject>> DrawnEdges(const std::string& id);
  // Back to nothing drawn and nothing known (the field scene went).
  static void Release();
  // Every carrier out of the culling index and forgotten; drawn zones stay.
  static void Clear();
  // The layer's own active flag: while off, UpdateCulled changes nothing and
  // every drawn zone is released.
  static void SetActive(bool active);
  static bool IsActive();

  static const std::map<std::string, CarrierPtr>& Carriers();
  static const std::vector<CarrierPtr>& ActivatedCarriers();
};

}  // namespace Zov::Scene::Field::Zone
