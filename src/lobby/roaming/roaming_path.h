#pragma once
// The flight paths of the home base's roaming ships. A path object carries a
// moving point (its target pivot) along its route for the length of its
// "roaming" state; a ship hung under that point flies the route. The path
// manager hands out path objects from pools, one pool per path name of the
// roamer_path table, and takes them back when a flight ends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/x_singleton_scene_object.h"
#include "lobby/touchable_object.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zov::Scene::Lobby::Roaming {

class RoamingPath : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Roaming.RoamingPath";
  static constexpr const char* _defaultState = "roaming";
  RoamingPath() = default;
  RoamingPath(const RoamingPath& other);

  // Set on the template: the moving point, the route's points in order and
  // how long one flight takes.
  Engine::Ref<Engine::Transform> TargetPivot;
  std::vector<Engine::Ref<Engine::Transform>> waypoints;
  float routeSeconds = 10.0f;
  Engine::Ref<Engine::Animator> Animator;

  // Hangs the object on the target pivot, then flies.
  void Play(const Engine::Ref<Engine::Transform>& roamingObject);
  void Play();
  void Pause(bool value);
  // Ends the flight without its end handlers; the path goes back to its pool.
  void Stop();
  // The route's end: the end handlers run once, then the path goes back.
  void OnEnd();
  std::vector<std::function<void()>> OnPathEnd;

  // The animator's hash of the flying state, taken when the path is made.
  int32_t DefaultStateHash() const { return _defaultStateHash; }
  bool IsFlying() const { return _flying; }
  bool IsPaused() const { return _paused; }
  // Seconds into the current flight.
  float Elapsed() const { return _elapsed; }
  const std::string& PoolKey() const { return _poolKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend class PathManager;
  void PlacePivot();
  std::string _poolKey;
  int32_t _defaultStateHash = 0;
  float _elapsed = 0.0f;
  bool _flying = false;
  bool _paused = false;
  // The room of the end handlers' list, kept from one flight to the next.
  std::vector<std::function<void()>> _spareHandlers;
};

// The touch relay on a ship object.
class Roamer : public Engine::Component, public ITouchableObject {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Roaming.Roamer";
  Roamer() = default;
  Roamer(const Roamer& other) : Engine::Component(other), ITouchableObject(other) {}
  bool TouchEnabled() const override { return enabled(); }
  void OnTouch() override;
  std::vector<std::function<void()>> OnTouched;

 protected:
  void OnDisable() override { OnTouched.clear(); }
};

class PathManager : public XSingletonSceneObject<PathManager> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Roaming.PathManager";
  bool IsInitialized() const { return !_pathPools.empty(); }
  // Loads the path templates the roamer_path table names (once).
  bool Initialize();
  // A path object of that name from its pool, shown; none without a template.
  Engine::Ref<RoamingPath> GetPath(const std::string& pathName);
  // Makes paths ahead, at the base's entry: each route's pool then holds
  // `flights` paths (idle or flying) with room to take them back, so that no
  // later flight, however the routes are drawn, makes or grows anything.
  void Prepare(int flights);
  // A random path whose row allows the ship (its ROAMER_LIST contains the name).
  Engine::Ref<RoamingPath> GetNewPath(const std::string& roamerName);
  Engine::Ref<RoamingPath> PlayWithRoamingObject(const std::string& roamerName,
                                                 const Engine::Ref<Engine::Transform>& roamingObject);
  void RestoreToPool(const Engine::Ref<RoamingPath>& path);
  // Every handed-out path back to its pool.
  void RestoreAll();
  size_t ActivatedCount() const { return _activatedPaths.size(); }

  void Init() override;
  void Release() override;

 protected:
  // Flights still out come back to their pools.
  void OnDisable() override { RestoreAll(); }

 private:
  struct Pool {
    std::string key;
    Engine::Ref<Engine::SceneObject> prototype;
    std::vector<Engine::Ref<RoamingPath>> idle;
  };
  Pool* FindPool(const std::string& key);
  // A new path object of the pool's route, its lists given their room.
  Engine::Ref<RoamingPath> MakePath(Pool& pool);
  std::vector<Pool> _pathPools;
  std::vector<Engine::Ref<RoamingPath>> _activatedPaths;
};

// What a path's owner calls to hand it back: the path manager takes it.
struct RoamingPathExtension {
  static void RestoreToPool(const Engine::Ref<RoamingPath>& path);
};

}  // namespace Zov::Scene::Lobby::Roaming
