#pragma once
// The culling index of the galaxy map: one quad tree per sector in view, each
// covering 1280 x 1280 galaxy cells around its sector, holding what is placed
// on the map (map entities, zones, decorations, areas) without keeping any of
// it alive. The sector manager culls it with the camera's view on every
// fixed step; queries answer one shared list, refilled by the next query, so
// a caller that keeps an answer across another query copies it first.
//
// The tree's shape is fixed at build time (depth 7: 16384 leaves of 10 x 10
// cells); carriers are stored in every leaf they lie in, and a query reports
// each carrier id once.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/field/carrying.h"
#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"

namespace Engine {
class Camera;
}

namespace Zov {
struct FieldPosition;
}

namespace Zov::Scene::Field {

using CarryingPtr = std::shared_ptr<ICarrying>;
using CarryingList = std::vector<CarryingPtr>;
using CarryingMatch = std::function<bool(const ICarrying&)>;

// Equal when the same object, or both present with equal ids.
struct CarryingComparer {
  bool operator()(const ICarrying* a, const ICarrying* b) const;
  size_t operator()(const ICarrying* c) const;
};

class QuadTree {
 public:
  class INode;
  class Node;
  class Leaf;

  QuadTree();
  ~QuadTree();
  QuadTree(const QuadTree&) = delete;
  QuadTree& operator=(const QuadTree&) = delete;

  // Root rectangle centred on the sector's centre: (s.x + SectorSize/2 - width/2, ...).
  void Build(Engine::Vector2 sectorLocationInGalaxy, int32_t width, int32_t height, int32_t depth);
  // 1280 x 1280 cells at depth 7 around the sector.
  void Build(int32_t sectorId);
  // Back to an unbuilt root.
  void Release();

  void AddCarrying(const CarryingPtr& carrier);
  void RemoveCarrying(const ICarrying& carrier);
  void Clear();
  void Clear(const Engine::Rect& clearArea);

  bool IsCullRoot(const Engine::Rect& viewRect) const;
  bool IsContainsRoot(Engine::Vector2Int locationInGalaxy) const;
  Engine::Rect RootRect() const;

  // Appends the live carriers lying in the view (and passing `match`), each id once.
  void Cull(const Engine::Rect& viewRect, CarryingList& out);
  void Cull(const Engine::Rect& viewRect, const CarryingMatch& match, CarryingList& out);
  // Appends the live carriers covering the cell, each id once.
  void Get(Engine::Vector2Int locationInGalaxy, CarryingList& out);

  // One query's collection: carriers in first-seen order, one per id. The ids
  // seen are an open-addressed table kept between queries (slots keep their
  // strings' capacity), so a query over a view the table has grown to
  // allocates nothing; a node-based set allocated for every id, every step.
  struct Collector {
    CarryingList members;
    void Add(CarryingPtr carrier);
    void Reset();

   private:
    bool Insert(const std::string& id);
    void Grow();
    std::vector<std::string> _idSlots;
    std::vector<uint8_t> _idUsed;
    size_t _idCount = 0;
  };

 private:
  std::unique_ptr<Node> _root;
  Collector _tempICarryingBuffer;
};

class CullEntities {
 public:
  // A new tree for the sector; false when it has one already.
  static bool Build(int32_t sectorId);
  static QuadTree& AddQuadTree(int32_t sectorId);
  // Drops the sector's tree; false when it had none.
  static bool Clear(int32_t sectorId);
  static bool HasTree(int32_t sectorId);
  // Every tree dropped.
  static void Release();

  // Stored in (or removed from) the tree of the carrier's sector; nothing
  // without a tree.
  static void Add(const CarryingPtr& carrier);
  static void Remove(const ICarrying& carrier);

  // The carriers in the view (galaxy cells) of every tree the view
  // overlaps, trees in the order they were built. The shared list.
  static const CarryingList& Culling(const Engine::Rect& viewRect);
  static const CarryingList& Culling(const Engine::Rect& viewRect, const CarryingMatch& match);
  // The carriers covering a cell. The shared list.
  static const CarryingList& Get(const Zov::FieldPosition& position);
  static const CarryingList& Get(Engine::Vector2Int locationInGalaxy);

  // The four viewport corners of the field camera, placed at `worldPosition`,
  // projected on the plane y = planeY (a ray along the plane gives (0, 0, 0)).
  // `uiCamera` turns viewport corners into screen points; none uses the field
  // camera's own screen.
  static const std::array<Engine::Vector3, 4>& CalcFrustum(Engine::Camera& fieldCamera, const Engine::Camera* uiCamera,
                                                          float planeY, Engine::Vector3 worldPosition);
  static const std::array<Engine::Vector3, 4>& CalcFrustum(Engine::Camera& fieldCamera, const Engine::Camera* uiCamera,
                                                          float planeY);
  // The bounding rectangle of projected points, in galaxy cells.
  static Engine::Rect CalcViewRect(const std::array<Engine::Vector3, 4>& points);
  static Engine::Rect CalcViewRect(Engine::Camera& fieldCamera, const Engine::Camera* uiCamera);

  // Where a ray meets the horizontal plane y = planeY; (0, 0, 0) for a ray
  // (nearly) along the plane.
  static Engine::Vector3 IntersectPlane(Engine::Vector3 origin, Engine::Vector3 direction, float planeY);
};

// Rectangle rules of the map: half-open containment, overlap only with a
// strictly positive overlap.
inline bool RectContains(const Engine::Rect& r, float px, float py) {
  return r.xMin() <= px && px < r.xMax() && r.yMin() <= py && py < r.yMax();
}
inline bool RectOverlaps(const Engine::Rect& a, const Engine::Rect& b) {
  return a.xMax() > b.xMin() && b.xMax() > a.xMin() && a.yMax() > b.yMin() && b.yMax() > a.yMin();
}

}  // namespace Zov::Scene::Field
