#pragma once
// The map entities of the galaxy map on screen. The manager asks the sector
// server for the entities of the zones in view, matches the answers to their
// requests by sequence id and hands them to the client data store, and keeps
// exactly one field object per map entity id the sector manager reports as
// visible. Field objects are pooled scene objects of the world-object
// bundle, loaded from a queue a few per fixed step. Everything runs on the
// main thread between OnEnter and OnLeave.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/objects/battle_manager.h"
#include "field/objects/field_fleet_manager.h"
#include "field/objects/field_object.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/rx/observable.h"

namespace Zov::Data::Source::Packet {
struct MapEntity;
}
namespace Zov::Scene::Field::Zone {
class Carrier;
}
namespace Engine {
class SceneObject;
}
namespace Zov::Scene::Display::Camera {
class SECameraGameMod;
}
namespace Zov::Scene::Field {
class WorldPathManager;
}

namespace Zov::Scene::Field::Object {

// What the field objects ask of the layers above: pooled instances of the
// world-object bundle's templates (the asset manager's pools). Installed by
// start-up.
struct FieldObjectSeams {
  struct Taken {
    Engine::Ref<Engine::SceneObject> object;
    // A new scene object had to be made for this take.
    bool instantiated = false;
    // Puts the instance back in its pool.
    std::function<void()> restore;
  };
  // An instance of the template `templateName` of the bundle kind
  // `bundleKind` ("worldobject"); none when the template cannot be loaded.
  std::function<std::optional<Taken>(const std::string& bundleKind, const std::string& templateName)> TakePooled;
  // The field camera while the field mode is the current mode; none otherwise.
  std::function<Engine::Ref<Zov::Scene::Display::Camera::SECameraGameMod>()> FieldModeCamera;
  // The route lines of the field mode's scene while the field mode is the
  // current mode; none otherwise.
  std::function<Engine::Ref<Zov::Scene::Field::WorldPathManager>()> WorldPathManager;
};
FieldObjectSeams& FieldObjectSeamsOf();

class Manager {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.Manager";
  using EntityPtr = std::shared_ptr<Zov::Data::Source::Packet::MapEntity>;

  // The area a map answer announces, corners as they come.
  struct RefreshArea {
    int32_t MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    bool operator==(const RefreshArea&) const = default;
    // The corners are the server's: the sizes are taken in 64 bits.
    Engine::Rect ToRect() const {
      return Engine::Rect(static_cast<float>(MinX), static_cast<float>(MinY),
                          static_cast<float>(int64_t{MaxX} - MinX), static_cast<float>(int64_t{MaxY} - MinY));
    }
  };

  static void OnEnter();
  static void OnLeave();
  static void Release();
  static bool IsEntered();

  // The objects in use.
  static std::vector<Engine::Ref<FieldObject>> ActivatedObjects();
  // The object in use for an entity id, or none.
  static Engine::Ref<Engine::Component> Find(const std::string& id);
  // The first map entity the culling index holds at a galaxy cell.
  static EntityPtr Find(Engine::Vector2Int locationInGalaxy);
  static EntityPtr Find(const Zov::FieldPosition& position);
  // The first record of that kind the culling index holds at a galaxy cell;
  // none when no record of the kind lies there.
  template <class TMapEntity>
  static std::shared_ptr<TMapEntity> Find(Engine::Vector2Int locationInGalaxy) {
    return std::dynamic_pointer_cast<TMapEntity>(FindFirst(locationInGalaxy, [](const Zov::Data::Source::Packet::MapEntity& e) {
      return dynamic_cast<const TMapEntity*>(&e) != nullptr;
    }));
  }
  // The first map entity at the cell that `match` accepts.
  static EntityPtr FindFirst(Engine::Vector2Int locationInGalaxy,
                             bool (*match)(const Zov::Data::Source::Packet::MapEntity&));
  // The object of the id at once when in use, else when it appears (none
  // when it is removed meanwhile); then the end.
  static Rx::Observable<Engine::Ref<Engine::Component>> ObservableFind(const std::string& id);
  // False at once when no object is in use for the id; else true when it goes.
  static Rx::Observable<bool> ObservableRemove(const std::string& id);
  static void Remove(const std::string& id);

  // A map request for the zones in view, unless the last one covered them.
  static void RequestEntities(const std::vector<std::shared_ptr<Zone::Carrier>>& zones);
  static void RequestEntities(const Engine::Rect& viewRect);
  static void RequestEntitiesForce(const Zov::FieldPosition& position);

  // The records in view: objects of records gone from view leave (fleet
  // carriers are forgotten by the store too), the others are added or updated.
  static void UpdateWorldObjects(const std::vector<EntityPtr>& entities, bool isAsync);
  static void AddFieldObjects(const std::vector<EntityPtr>& entities, bool isAsync);
  static void RefreshCurrentView();
  static Engine::Rect GetRefreshRect(Engine::Vector2 cellInSector);
  static void RemoveAllFleetCarriers();
  static bool LoadFieldObject(const EntityPtr& entity);
  static void RemoveFieldObject(const std::string& id);
  // The application paused: fleets are forgotten until the server sends them again.
  static void OnApplicationPause(bool pause);

  // What the manager holds, for the running client's report and tests.
  static size_t WaitForLoadCount();
  static size_t ReservedRequestAreaCount();
  static size_t RefreshAreaCount();
  static const std::vector<std::string>& RefreshedZoneIds();
  static int64_t LoadedCount();
};

}  // namespace Zov::Scene::Field::Object
