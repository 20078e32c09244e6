/*
 * Finds the carriers that lie in a view rectangle or on a cell, using one quadtree per sector.
 * Adding and removing go to the tree of the carrier's own sector, so that tree must be built
 * first; without one the call does nothing. A query walks the trees in build order, and each
 * gathers its hits through a collector that drops repeated ids. Leaves hold weak references, so
 * carriers must be kept alive elsewhere. Queries return a shared list that the next query
 * overwrites. The frustum functions turn a camera's view into the rectangle, in cells, that
 * culling takes.
 */
#include "field/world/cull_entities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "core/field/field_position.h"
#include "platform/engine/camera.h"
#include "platform/engine/resettable_static.h"

namespace Zov::Scene::Field {

// Two carriers are equal when their ids match, even if they are different objects; null equals
// only null. The hash below uses the same id, so equal carriers hash alike.
bool CarryingComparer::operator()(const ICarrying* a, const ICarrying* b) const {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->Id() == b->Id();
}

size_t CarryingComparer::operator()(const ICarrying* c) const { return c ? std::hash<std::string>()(c->Id()) : 0; }

// A carrier spanning several leaves arrives once per leaf; the first arrival is kept and the rest
// are dropped by id.
void QuadTree::Collector::Add(CarryingPtr carrier) {
  if (!carrier) return;
  if (!Insert(carrier->Id())) return;
  members.push_back(std::move(carrier));
}

// Only the use marks are cleared. The old strings stay in their slots, so Insert can reuse their
// storage on the next query.
void QuadTree::Collector::Reset() {
  members.clear();
  if (_idCount > 0) std::fill(_idUsed.begin(), _idUsed.end(), uint8_t{0});
  _idCount = 0;
}

// Returns false when the id is already held. Linear probing ends because the table is kept at most
// half full, so a free slot exists. With 64 slots and 32 ids, the next call sees 33 * 2 = 66 and
// grows to 128 first. The first call grows from zero, so the mask is not taken from an empty
// table.
bool QuadTree::Collector::Insert(const std::string& id) {
  if ((_idCount + 1) * 2 > _idSlots.size()) Grow();
  const size_t mask = _idSlots.size() - 1;
  for (size_t i = std::hash<std::string>()(id) & mask;; i = (i + 1) & mask) {
    if (!_idUsed[i]) {
      _idUsed[i] = 1;
      _idSlots[i].assign(id);
      ++_idCount;
      return true;
    }
    if (_idSlots[i] == id) return false;
  }
}

void QuadTree::Collector::Grow() {
  // Sizes start at 64 and double, so they stay powers of two, which the mask needs in order to act
  // as a modulo.
  std::vector<std::string> slots(std::max<size_t>(64, _idSlots.size() * 2));
  std::vector<uint8_t> used(slots.size(), 0);
  const size_t mask = slots.size() - 1;
  for (size_t j = 0; j < _idSlots.size(); ++j) {
    if (!_idUsed[j]) continue;
    // Slots depend on the mask, so each id is placed anew. The ids are already distinct, so
    // finding a free slot is enough and no comparison is needed.
    size_t i = std::hash<std::string>()(_idSlots[j]) & mask;
    while (used[i]) i = (i + 1) & mask;
    used[i] = 1;
    slots[i] = std::move(_idSlots[j]);
  }
  _idSlots = std::move(slots);
  _idUsed = std::move(used);
}

// ---- nodes ----

class QuadTree::INode {
 public:
  virtual ~INode() = default;
  // In galaxy cells, the same unit as the view rectangles and cells passed to the queries.
  Engine::Rect Rect;
  virtual bool IsLeaf() const = 0;
  virtual void Build(const Engine::Rect& rect, int32_t maxDepth, int32_t currentDepth) = 0;
  virtual void Clear() = 0;
  virtual void Clear(const Engine::Rect& clearArea) = 0;
  // A null match accepts every carrier.
  virtual void Cull(const Engine::Rect& viewRect, const CarryingMatch* match, Collector& set) = 0;
  virtual void Get(Engine::Vector2Int cell, Collector& set) = 0;
  virtual void AddCarrying(const CarryingPtr& carrier) = 0;
  virtual void RemoveCarrying(const ICarrying& carrier) = 0;
};

// The lowest level, and the only one that stores carriers. A carrier is listed in each leaf whose
// rectangle passes its IsContained test.
class QuadTree::Leaf : public QuadTree::INode {
 public:
  bool IsLeaf() const override { return true; }
  void Build(const Engine::Rect& rect, int32_t, int32_t) override { Rect = rect; }
  void Clear() override { _containObjects.clear(); }
  // Empties the whole leaf once it overlaps the area, including carriers that lie outside the area
  // itself. A carrier that also reaches into leaves beyond the area stays listed there.
  void Clear(const Engine::Rect& area) override {
    if (RectOverlaps(Rect, area)) _containObjects.clear();
  }
  void Cull(const Engine::Rect& view, const CarryingMatch* match, Collector& set) override {
    if (!RectOverlaps(Rect, view)) return;
    for (const auto& weak : _containObjects) {
      auto carrier = weak.lock();
      if (!carrier || !carrier->IsContained(view)) continue;
      // The match runs before duplicates are dropped, so it may be called several times for one
      // carrier in a single query.
      if (match && !(*match)(*carrier)) continue;
      set.Add(std::move(carrier));
    }
  }
  void Get(Engine::Vector2Int cell, Collector& set) override {
    if (!RectContains(Rect, static_cast<float>(cell.x), static_cast<float>(cell.y))) return;
    for (const auto& weak : _containObjects) {
      auto carrier = weak.lock();
      if (carrier && carrier->IsContains(cell)) set.Add(std::move(carrier));
    }
  }
  // Expired entries are dropped first. An entry with the same id is then replaced in place, so
  // adding a carrier again does not list it twice.
  void AddCarrying(const CarryingPtr& carrier) override {
    if (!carrier->IsContained(Rect)) return;
    // Walking backwards keeps the indexes still to be visited valid after an erase.
    for (size_t i = _containObjects.size(); i-- > 0;) {
      if (_containObjects[i].expired()) _containObjects.erase(_containObjects.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const std::string id = carrier->Id();
    for (auto& weak : _containObjects) {
      auto held = weak.lock();
      if (held && held->Id() == id) {
        weak = carrier;
        return;
      }
    }
    _containObjects.emplace_back(carrier);
  }
  void RemoveCarrying(const ICarrying& carrier) override {
    // Leaves are found by the area the carrier covers now. Remove it before it moves, or leaves it
    // has left are not visited and keep their entry.
    if (!carrier.IsContained(Rect)) return;
    const std::string id = carrier.Id();
    for (size_t i = _containObjects.size(); i-- > 0;) {
      auto held = _containObjects[i].lock();
      if (!held || held->Id() == id) _containObjects.erase(_containObjects.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

 private:
  std::vector<std::weak_ptr<ICarrying>> _containObjects;
};

class QuadTree::Node : public QuadTree::INode {
 public:
  bool IsLeaf() const override { return false; }
  // Splits the rectangle into four halves-by-halves until maxDepth is reached. Children that are
  // already of the right kind are reused, and reused leaves keep their lists, since their Build
  // only sets the rectangle.
  void Build(const Engine::Rect& rect, int32_t maxDepth, int32_t currentDepth) override {
    Rect = rect;
    const bool leaves = currentDepth + 1 >= maxDepth;
    // The first child decides whether the existing children are reused.
    if (!_childs[0] || _childs[0]->IsLeaf() != leaves) {
      for (auto& child : _childs) {
        if (leaves) {
          child = std::make_unique<Leaf>();
        } else {
          child = std::make_unique<Node>();
        }
      }
    }
    const float w = rect.width * 0.5f;
    const float h = rect.height * 0.5f;
    // Runs round the corners from the low x, low y quarter. This order also decides the order in
    // which a query finds its hits.
    const Engine::Rect parts[4] = {Engine::Rect(rect.x, rect.y, w, h), Engine::Rect(rect.x + w, rect.y, w, h),
                                   Engine::Rect(rect.x + w, rect.y + h, w, h), Engine::Rect(rect.x, rect.y + h, w, h)};
    for (int i = 0; i < 4; ++i) _childs[i]->Build(parts[i], maxDepth, currentDepth + 1);
  }
  void Clear() override {
    for (auto& child : _childs) {
      // Children are null until the first Build, so an unbuilt tree accepts every call and stores
      // nothing.
      if (child) child->Clear();
    }
  }
  void Clear(const Engine::Rect& area) override {
    if (!RectOverlaps(Rect, area)) return;
    for (auto& child : _childs) {
      if (child) child->Clear(area);
    }
  }
  void Cull(const Engine::Rect& view, const CarryingMatch* match, Collector& set) override {
    if (!RectOverlaps(Rect, view)) return;
    for (auto& child : _childs) {
      if (child) child->Cull(view, match, set);
    }
  }
  void Get(Engine::Vector2Int cell, Collector& set) override {
    if (!RectContains(Rect, static_cast<float>(cell.x), static_cast<float>(cell.y))) return;
    for (auto& child : _childs) {
      if (child) child->Get(cell, set);
    }
  }
  void AddCarrying(const CarryingPtr& carrier) override {
    if (!carrier->IsContained(Rect)) return;
    for (auto& child : _childs) {
      if (child) child->AddCarrying(carrier);
    }
  }
  void RemoveCarrying(const ICarrying& carrier) override {
    if (!carrier.IsContained(Rect)) return;
    for (auto& child : _childs) {
      if (child) child->RemoveCarrying(carrier);
    }
  }

 private:
  std::array<std::unique_ptr<INode>, 4> _childs;
};

// ---- the tree ----

QuadTree::QuadTree() : _root(std::make_unique<Node>()) {}
QuadTree::~QuadTree() = default;

// Centres the tree on the sector whose lower corner is s. With a sector size S and a width of
// 1280, x starts at s.x + S/2 - 640, so any excess over the sector is spread evenly on both sides.
void QuadTree::Build(Engine::Vector2 s, int32_t width, int32_t height, int32_t depth) {
  const float half = static_cast<float>(Zov::FieldPosition::SectorSize()) * 0.5f;
  const Engine::Rect rect(s.x + half - static_cast<float>(width) * 0.5f, s.y + half - static_cast<float>(height) * 0.5f,
                          static_cast<float>(width), static_cast<float>(height));
  _root->Build(rect, depth, 0);
}

void QuadTree::Build(int32_t sectorId) {
  const auto corner = Zov::FieldPosition(sectorId, Engine::Vector2Int{0, 0}).SectorLocationInGalaxy;
  // Seven halvings of 1280 make leaves of 10 by 10 cells: 1280 / 2^7 = 10.
  Build(Engine::Vector2{static_cast<float>(corner.x), static_cast<float>(corner.y)}, 1280, 1280, 7);
}

// Leaves a bare root without children; Build must run again before the tree can hold carriers.
void QuadTree::Release() { _root = std::make_unique<Node>(); }
void QuadTree::AddCarrying(const CarryingPtr& carrier) {
  if (carrier) _root->AddCarrying(carrier);
}
void QuadTree::RemoveCarrying(const ICarrying& carrier) { _root->RemoveCarrying(carrier); }
void QuadTree::Clear() { _root->Clear(); }
void QuadTree::Clear(const Engine::Rect& clearArea) { _root->Clear(clearArea); }
bool QuadTree::IsCullRoot(const Engine::Rect& viewRect) const { return RectOverlaps(_root->Rect, viewRect); }
bool QuadTree::IsContainsRoot(Engine::Vector2Int cell) const {
  return RectContains(_root->Rect, static_cast<float>(cell.x), static_cast<float>(cell.y));
}
Engine::Rect QuadTree::RootRect() const { return _root->Rect; }

// Appends to out without clearing it, so the caller can gather several trees in one list.
void QuadTree::Cull(const Engine::Rect& viewRect, CarryingList& out) {
  _tempICarryingBuffer.Reset();
  _root->Cull(viewRect, nullptr, _tempICarryingBuffer);
  out.insert(out.end(), _tempICarryingBuffer.members.begin(), _tempICarryingBuffer.members.end());
  // Lets go of the carriers at once, so the collector does not keep them alive until the next
  // query.
  _tempICarryingBuffer.members.clear();
}

void QuadTree::Cull(const Engine::Rect& viewRect, const CarryingMatch& match, CarryingList& out) {
  _tempICarryingBuffer.Reset();
  // An empty match becomes null and filters nothing. A match must not start another query on this
  // tree, since that would reset the collector in the middle of the walk.
  _root->Cull(viewRect, match ? &match : nullptr, _tempICarryingBuffer);
  out.insert(out.end(), _tempICarryingBuffer.members.begin(), _tempICarryingBuffer.members.end());
  _tempICarryingBuffer.members.clear();
}

void QuadTree::Get(Engine::Vector2Int cell, CarryingList& out) {
  _tempICarryingBuffer.Reset();
  _root->Get(cell, _tempICarryingBuffer);
  out.insert(out.end(), _tempICarryingBuffer.members.begin(), _tempICarryingBuffer.members.end());
  _tempICarryingBuffer.members.clear();
}

// ---- the registry ----

namespace {
struct CullState {
  // Trees in the order they were built (the order every query walks).
  std::vector<std::pair<int32_t, std::unique_ptr<QuadTree>>> _quadTrees;
  // The result of the latest Culling or Get. Callers hold a reference to it, so they must copy
  // what they need beyond the next query.
  CarryingList _tempCarryingBuffer;
  std::array<Engine::Vector3, 4> _tempScreenPos;
  std::array<Engine::Vector3, 4> _tempProjPos;
};

CullState& CullS() {
  static Engine::ResettableStatic<CullState> state("Zov.Scene.Field.CullEntities");
  return *state;
}

QuadTree* FindSectorTree(int32_t sectorId) {
  for (auto& [id, tree] : CullS()._quadTrees) {
    if (id == sectorId) return tree.get();
  }
  return nullptr;
}
}  // namespace

bool CullEntities::Build(int32_t sectorId) {
  if (FindSectorTree(sectorId)) return false;
  AddQuadTree(sectorId);
  return true;
}

// Returns the existing tree if the sector has one. The reference stays valid when further trees
// are added, because the list owns them by pointer; it ends when the sector is cleared or
// everything is released.
QuadTree& CullEntities::AddQuadTree(int32_t sectorId) {
  if (auto* tree = FindSectorTree(sectorId)) return *tree;
  auto tree = std::make_unique<QuadTree>();
  tree->Build(sectorId);
  auto& trees = CullS()._quadTrees;
  trees.emplace_back(sectorId, std::move(tree));
  return *trees.back().second;
}

// Drops the tree itself, not just its content, so later adds for this sector do nothing until it
// is built again. Returns false if there was none.
bool CullEntities::Clear(int32_t sectorId) {
  auto& trees = CullS()._quadTrees;
  for (auto it = trees.begin(); it != trees.end(); ++it) {
    if (it->first != sectorId) continue;
    it->second->Clear();
    trees.erase(it);
    return true;
  }
  return false;
}

bool CullEntities::HasTree(int32_t sectorId) { return FindSectorTree(sectorId) != nullptr; }

void CullEntities::Release() {
  auto& trees = CullS()._quadTrees;
  for (auto& [id, tree] : trees) tree->Clear();
  trees.clear();
  // The last result may still hold carriers, so it is emptied along with the trees.
  CullS()._tempCarryingBuffer.clear();
}

void CullEntities::Add(const CarryingPtr& carrier) {
  if (!carrier) return;
  if (auto* tree = FindSectorTree(carrier->SectorId())) tree->AddCarrying(carrier);
}

// The tree is looked up by the current sector id, so remove a carrier before its sector changes.
void CullEntities::Remove(const ICarrying& carrier) {
  if (auto* tree = FindSectorTree(carrier.SectorId())) tree->RemoveCarrying(carrier);
}

// Ids are unique only within one tree: a carrier id listed in two sectors' trees appears twice in
// the result.
const CarryingList& CullEntities::Culling(const Engine::Rect& viewRect) {
  auto& s = CullS();
  s._tempCarryingBuffer.clear();
  for (auto& [id, tree] : s._quadTrees) {
    if (tree->IsCullRoot(viewRect)) tree->Cull(viewRect, s._tempCarryingBuffer);
  }
  return s._tempCarryingBuffer;
}

const CarryingList& CullEntities::Culling(const Engine::Rect& viewRect, const CarryingMatch& match) {
  auto& s = CullS();
  s._tempCarryingBuffer.clear();
  for (auto& [id, tree] : s._quadTrees) {
    if (tree->IsCullRoot(viewRect)) tree->Cull(viewRect, match, s._tempCarryingBuffer);
  }
  return s._tempCarryingBuffer;
}

const CarryingList& CullEntities::Get(const Zov::FieldPosition& position) { return Get(position.LocationInGalaxy); }

const CarryingList& CullEntities::Get(Engine::Vector2Int cell) {
  auto& s = CullS();
  s._tempCarryingBuffer.clear();
  for (auto& [id, tree] : s._quadTrees) {
    if (tree->IsContainsRoot(cell)) tree->Get(cell, s._tempCarryingBuffer);
  }
  return s._tempCarryingBuffer;
}

Engine::Vector3 CullEntities::IntersectPlane(Engine::Vector3 origin, Engine::Vector3 d, float planeY) {
  // The plane through (-1, y, -1), (1, y, -1), (0, y, 1): its edges e1 = (2, 0, 0)
  // and e2 = (1, 0, 2) give a determinant of 4 * d.y. A ray along the plane
  // meets it nowhere.
  const float det = 4.0f * d.y;
  // With the factor 4, this catches any |d.y| below 0.000025 and avoids a division by nearly zero.
  // The caller gets the zero vector.
  if (std::fabs(det) < 0.0001f) return Engine::Vector3(0, 0, 0);
  // From a height of 10 with d.y = -0.5 and a plane at 0, t = -10 / -0.5 = 20, so x and z advance
  // by 20 times their direction.
  const float t = (planeY - origin.y) / d.y;
  return Engine::Vector3(origin.x + d.x * t, planeY, origin.z + d.z * t);
}

// Casts a ray from worldPosition through each corner of the view onto the plane at planeY. The
// corners run lower left, lower right, upper right, upper left. The returned array is shared and
// overwritten by the next call.
const std::array<Engine::Vector3, 4>& CullEntities::CalcFrustum(Engine::Camera& fieldCamera,
                                                               const Engine::Camera* uiCamera, float planeY,
                                                               Engine::Vector3 worldPosition) {
  auto& s = CullS();
  const Engine::Vector3 remembered = fieldCamera.Position();
  // ScreenToWorldPoint depends on where the camera stands, so the camera is moved for the
  // calculation and put back before returning.
  fieldCamera.SetPosition(worldPosition);
  const Engine::Vector3 corners[4] = {{0, 0, 0.5f}, {1, 0, 0.5f}, {1, 1, 0.5f}, {0, 1, 0.5f}};
  // With a UI camera, the corners are those of its viewport; the field camera still turns them
  // into world points.
  const Engine::Camera& screen = uiCamera ? *uiCamera : fieldCamera;
  for (int i = 0; i < 4; ++i) s._tempScreenPos[i] = screen.ViewportToScreenPoint(corners[i]);
  for (int i = 0; i < 4; ++i) {
    const Engine::Vector3 w = fieldCamera.ScreenToWorldPoint(s._tempScreenPos[i]);
    Engine::Vector3 d(w.x - worldPosition.x, w.y - worldPosition.y, w.z - worldPosition.z);
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length > 0) d = Engine::Vector3(d.x / length, d.y / length, d.z / length);
    s._tempProjPos[i] = IntersectPlane(worldPosition, d, planeY);
  }
  fieldCamera.SetPosition(remembered);
  return s._tempProjPos;
}

const std::array<Engine::Vector3, 4>& CullEntities::CalcFrustum(Engine::Camera& fieldCamera,
                                                               const Engine::Camera* uiCamera, float planeY) {
  return CalcFrustum(fieldCamera, uiCamera, planeY, fieldCamera.Position());
}

// Takes the bounding box of the points on the ground, ignoring their height, and scales it from
// world units to cells; world z becomes the rectangle's y. If the inverse grid size were 0.5, x
// from -10 to 30 and z from 0 to 20 would give a corner of (-5, 0) and a size of 20 by 10.
Engine::Rect CullEntities::CalcViewRect(const std::array<Engine::Vector3, 4>& points) {
  // The extremes are reversed at first, so the first point sets all four bounds.
  float xMin = std::numeric_limits<float>::max(), zMin = std::numeric_limits<float>::max();
  float xMax = -std::numeric_limits<float>::max(), zMax = -std::numeric_limits<float>::max();
  for (const auto& p : points) {
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    zMin = std::min(zMin, p.z);
    zMax = std::max(zMax, p.z);
  }
  const float k = Zov::FieldPosition::InvGridSize();
  return Engine::Rect(xMin * k, zMin * k, (xMax - xMin) * k, (zMax - zMin) * k);
}

Engine::Rect CullEntities::CalcViewRect(Engine::Camera& fieldCamera, const Engine::Camera* uiCamera) {
  return CalcViewRect(CalcFrustum(fieldCamera, uiCamera, 0.0f));
}

}  // namespace Zov::Scene::Field
