#pragma once
// The objects of the galaxy map that stand for map entities, found by entity
// id. Entities added while the field is entered become field objects (at
// once, or on the next frame when asked to be asynchronous); a caller that
// waits for an object follows `ObservableFind`. Pooling, drawing and the
// per-kind objects grow in this class.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/rx/observable.h"

namespace Zov::Data::Source::Packet {
struct MapEntity;
}

namespace Zov::Scene::Display::Camera {
class IFollowable;
}

namespace Zov::Scene::Field::Object {

// What a tap or a jump can select on the map.
class IFieldObjectSelectable : public Engine::Component {
 public:
  IFieldObjectSelectable() = default;
  IFieldObjectSelectable(const IFieldObjectSelectable& other) : Engine::Component(other) {}
  ~IFieldObjectSelectable() override;
  virtual bool IsSelectable() const { return true; }
};

// The field object of one map entity.
class FieldObject : public IFieldObjectSelectable {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.FieldObject";
  FieldObject() = default;
  FieldObject(const FieldObject& other);
  ~FieldObject() override;

  std::string Id;
  // A moving fleet's carrier: the camera keeps up with it rather than
  // gliding to where it stood.
  bool IsFleetCarrier = false;
  bool Selectable = true;
  bool IsSelectable() const override { return Selectable; }
  // What the field camera follows this object by (its own transform).
  std::shared_ptr<Display::Camera::IFollowable> Followable();
  Engine::Ref<Engine::Transform> FollowPivot() const;
};

class Manager {
 public:
  static void OnEnter();
  static void OnLeave();
  static bool IsEntered();
  // The object of an entity id, or none.
  static Engine::Ref<Engine::Component> Find(const std::string& id);
  // Makes field objects for the entities that have none (only while entered).
  static void AddFieldObjects(const std::vector<std::shared_ptr<Zov::Data::Source::Packet::MapEntity>>& entities,
                              bool async);
  // Keeps an object made elsewhere under an entity id.
  static void Add(const std::string& id, const Engine::Ref<Engine::Component>& object);
  // The object of the id at once when it exists, else when it appears; then the end.
  static Rx::Observable<Engine::Ref<Engine::Component>> ObservableFind(const std::string& id);
};

}  // namespace Zov::Scene::Field::Object

namespace Zov::Scene::Field::Object::Fleet {
// The fleets shown on the map.
class FieldFleetManager {
 public:
  static void OnEnter();
  static void OnLeave();
  static bool IsEntered();
};
}  // namespace Zov::Scene::Field::Object::Fleet

namespace Zov::Scene::Field::Battle {
// The battle display, told which mode is shown.
class Manager {
 public:
  static void OnEnterGameModeField();
  static void OnLeaveGameModeField();
  static void OnEnterGameModeLobby();
  static void OnLeaveGameModeLobby();
  static bool IsInField();
  static bool IsInLobby();
};
}  // namespace Zov::Scene::Field::Battle
