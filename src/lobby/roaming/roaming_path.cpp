#include "lobby/roaming/roaming_path.h"

#include <algorithm>
#include <utility>

#include "core/pool/storage.h"
#include "core/util/debug/debug.h"
#include "core/util/game/bundle_define.h"
#include "data/tables/battle_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/table_services.h"
#include "platform/engine/animator.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Lobby::Roaming {

namespace {
const bool kRoamingRegistered = [] {
  Engine::TemplateTypes::Register<RoamingPath>(RoamingPath::FullName)
      .Field("TargetPivot", &RoamingPath::TargetPivot)
      .Field("waypoints", &RoamingPath::waypoints)
      .Field("routeSeconds", &RoamingPath::routeSeconds)
      .Field("Animator", &RoamingPath::Animator);
  Engine::TemplateTypes::Register<Roamer>(Roamer::FullName);
  return true;
}();

Engine::Vector3 RouteLerp(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
  return Engine::Vector3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
}  // namespace

RoamingPath::RoamingPath(const RoamingPath& other)
    : Engine::Component(other),
      TargetPivot(other.TargetPivot),
      waypoints(other.waypoints),
      routeSeconds(other.routeSeconds),
      Animator(other.Animator) {}

void RoamingPath::Awake() {
  (void)kRoamingRegistered;
  if (!Animator) Animator = GetComponent<Engine::Animator>();
  if (!Animator) {
    // Appended in place: joined temporaries draw g++ 12's false -Warray-bounds at -O2.
    std::string line("[");
    line.append(FullName).append("] : No available <Animator>!");
    Debug::LogError(line);
  }
  _defaultStateHash = Engine::Animator::StringToHash(_defaultState);
}

void RoamingPath::Play(const Engine::Ref<Engine::Transform>& roamingObject) {
  if (roamingObject && TargetPivot) {
    roamingObject->SetParent(TargetPivot);
    roamingObject->localPosition(Engine::Vector3{0, 0, 0});
    roamingObject->localRotation(Engine::Quaternion::identity());
    roamingObject->localScale(Engine::Vector3{1, 1, 1});
  }
  Play();
}

void RoamingPath::Play() {
  _flying = true;
  _paused = false;
  _elapsed = 0.0f;
  if (Animator) {
    Animator->enabled(true);
    Animator->Play(_defaultState);
  }
  PlacePivot();
}

void RoamingPath::Pause(bool value) {
  _paused = value;
  if (Animator) Animator->enabled(!value);
}

void RoamingPath::PlacePivot() {
  if (!TargetPivot || waypoints.empty()) return;
  const float t = routeSeconds > 0.0f ? std::clamp(_elapsed / routeSeconds, 0.0f, 1.0f) : 1.0f;
  // Waypoints that are gone are skipped; counted and walked in place, since
  // this runs every frame for every ship in flight.
  size_t count = 0;
  for (const auto& point : waypoints) {
    if (point) ++count;
  }
  if (count == 0) return;
  auto nth = [this](size_t n) -> Engine::Vector3 {
    for (const auto& point : waypoints) {
      if (point && n-- == 0) return point->localPosition();
    }
    return {};
  };
  if (count == 1) {
    TargetPivot->localPosition(nth(0));
    return;
  }
  const float scaled = t * static_cast<float>(count - 1);
  const size_t index = std::min(count - 2, static_cast<size_t>(scaled));
  TargetPivot->localPosition(RouteLerp(nth(index), nth(index + 1), scaled - static_cast<float>(index)));
}

void RoamingPath::Update() {
  if (!_flying || _paused) return;
  _elapsed += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
  PlacePivot();
  if (_elapsed >= routeSeconds) OnEnd();
}

void RoamingPath::Stop() {
  _flying = false;
  OnPathEnd.clear();
  RoamingPathExtension::RestoreToPool(Engine::Ref<RoamingPath>(this));
}

void RoamingPath::OnEnd() {
  _flying = false;
  // The handlers belong to this flight: taken before they run (one may hand
  // the path out again for a new flight). The two lists trade their room, so
  // a ship's next flight asks the heap for nothing.
  std::vector<std::function<void()>> handlers = std::move(_spareHandlers);
  handlers.clear();
  handlers.swap(OnPathEnd);
  for (auto& handler : handlers) {
    if (handler) handler();
  }
  handlers.clear();
  if (_spareHandlers.capacity() < handlers.capacity()) _spareHandlers = std::move(handlers);
  RoamingPathExtension::RestoreToPool(Engine::Ref<RoamingPath>(this));
}

void RoamingPath::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(TargetPivot);
  for (auto& point : waypoints) v(point);
  v(Animator);
}

void Roamer::OnTouch() {
  auto handlers = OnTouched;
  for (auto& handler : handlers) {
    if (handler) handler();
  }
}

void PathManager::Init() {
  _activatedPaths.clear();
  Initialize();
}

void PathManager::Release() {
  RestoreAll();
  _pathPools.clear();
}

bool PathManager::Initialize() {
  // A later session loads the bundles anew: templates of the last one are
  // gone, and their pools go with the idle path objects they hold, which
  // would otherwise stay under this persistent manager for good (one more
  // set every session).
  std::erase_if(_pathPools, [](const Pool& pool) {
    if (pool.prototype) return false;
    for (const auto& idle : pool.idle) {
      if (idle) Engine::Destroy(idle->sceneObject());
    }
    return true;
  });
  if (IsInitialized()) return true;
  for (const auto& entry : Zov::Table::Manager::roamer_path.dicData) {
    const auto& row = *entry.value;
    if (FindPool(row.PATH_NAME)) continue;
    auto asset = Core_::Manager_::Storage_::Pool::LoadBundleAsset(
        static_cast<int>(::BundleDefine::bundleKind::lobby), row.PATH_NAME);
    if (!asset || !asset->GetComponent<RoamingPath>()) continue;
    _pathPools.push_back(Pool{row.PATH_NAME, asset, {}});
  }
  return IsInitialized();
}

void PathManager::Prepare(int flights) {
  if (!Initialize()) return;
  for (auto& pool : _pathPools) {
    if (!pool.prototype) continue;
    int held = static_cast<int>(pool.idle.size());
    for (const auto& path : _activatedPaths) {
      if (path && path->_poolKey == pool.key) ++held;
    }
    pool.idle.reserve(static_cast<size_t>(std::max(flights, 1)));
    for (; held < flights; ++held) {
      auto path = MakePath(pool);
      if (!path) break;
      path->sceneObject()->SetActive(false);
      pool.idle.push_back(path);
    }
    // A ship that landed stays under the pivot it flew on until its next
    // flight takes it: every ship may come to rest under any pivot.
    for (const auto& path : pool.idle) {
      if (path && path->TargetPivot) path->TargetPivot->ReserveChildren(path->TargetPivot->childCount() + flights);
    }
  }
  _activatedPaths.reserve(_activatedPaths.size() + static_cast<size_t>(std::max(flights, 1)));
}

PathManager::Pool* PathManager::FindPool(const std::string& key) {
  for (auto& pool : _pathPools) {
    if (pool.key == key) return &pool;
  }
  return nullptr;
}

Engine::Ref<RoamingPath> PathManager::MakePath(Pool& pool) {
  auto object = Engine::Instantiate(pool.prototype, transform(), false);
  auto path = object ? object->GetComponent<RoamingPath>() : Engine::Ref<RoamingPath>();
  if (!path) return nullptr;
  object->name(pool.key);
  path->_poolKey = pool.key;
  // Room for a flight's end handlers (a ship's owner adds one) in both lists
  // that trade it: a flight on this path asks the heap for none.
  path->OnPathEnd.reserve(2);
  path->_spareHandlers.reserve(2);
  return path;
}

Engine::Ref<RoamingPath> PathManager::GetPath(const std::string& pathName) {
  Pool* pool = FindPool(pathName);
  if (!pool || !pool->prototype) return nullptr;
  Engine::Ref<RoamingPath> path;
  while (!pool->idle.empty() && !path) {
    path = pool->idle.back();
    pool->idle.pop_back();
  }
  if (!path) path = MakePath(*pool);
  if (!path) return nullptr;
  path->transform()->SetParent(transform());
  _activatedPaths.push_back(path);
  path->sceneObject()->SetActive(true);
  return path;
}

Engine::Ref<RoamingPath> PathManager::GetNewPath(const std::string& roamerName) {
  // The candidates are counted, drawn and then found again in table order,
  // so that a new path asks the heap for no list of them.
  const auto allows = [&roamerName](const Zov::Table::roamer_pathTableItem& row) {
    return !roamerName.empty() && row.ROAMER_LIST.find(roamerName) != std::string::npos;
  };
  int count = 0;
  for (const auto& entry : Zov::Table::Manager::roamer_path.dicData) {
    if (allows(*entry.value)) ++count;
  }
  if (count == 0) return nullptr;
  int best = 0;
  int bestKey = count;
  for (int i = 0; i < count; ++i) {
    const int key = Zov::Table::Service::RandomRange(0, count);
    if (key < bestKey) {
      bestKey = key;
      best = i;
    }
  }
  for (const auto& entry : Zov::Table::Manager::roamer_path.dicData) {
    if (allows(*entry.value) && best-- == 0) return GetPath(entry.value->PATH_NAME);
  }
  return nullptr;
}

Engine::Ref<RoamingPath> PathManager::PlayWithRoamingObject(const std::string& roamerName,
                                                            const Engine::Ref<Engine::Transform>& roamingObject) {
  auto path = GetNewPath(roamerName);
  if (path) path->Play(roamingObject);
  return path;
}

void PathManager::RestoreToPool(const Engine::Ref<RoamingPath>& path) {
  auto found = std::find(_activatedPaths.begin(), _activatedPaths.end(), path);
  if (found == _activatedPaths.end()) return;
  _activatedPaths.erase(found);
  if (!path) return;
  path->_flying = false;
  path->OnPathEnd.clear();
  path->sceneObject()->SetActive(false);
  if (Pool* pool = FindPool(path->_poolKey)) pool->idle.push_back(path);
}

void RoamingPathExtension::RestoreToPool(const Engine::Ref<RoamingPath>& path) {
  if (PathManager::IsValid()) PathManager::Instance()->RestoreToPool(path);
}

void PathManager::RestoreAll() {
  auto handedOut = _activatedPaths;
  for (const auto& path : handedOut) RestoreToPool(path);
  _activatedPaths.clear();
}

}  // namespace Zov::Scene::Lobby::Roaming
