#include "field/objects/field_object_manager.h"

#include <map>

#include "data/records/map_entity_records.h"
#include "field/world/se_camera_game_mod.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/rx/subject.h"

namespace Zov::Scene::Field::Object {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<IFieldObjectSelectable>("Zov.Scene.Field.Object.IFieldObjectSelectable");
  Engine::TemplateTypes::Register<FieldObject>(FieldObject::FullName)
      .Inherits<IFieldObjectSelectable>()
      .Field("Id", &FieldObject::Id)
      .Field("IsFleetCarrier", &FieldObject::IsFleetCarrier)
      .Field("Selectable", &FieldObject::Selectable);
  return true;
}();

using Found = std::pair<std::string, Engine::Ref<Engine::Component>>;

struct State {
  bool entered = false;
  std::map<std::string, Engine::Ref<Engine::Component>> objects;
  Rx::Subject<Found> appeared;
  bool fleetsEntered = false;
  bool battleInField = false;
  bool battleInLobby = false;
};

State& S() {
  static Engine::ResettableStatic<State> state("Zov.Scene.Field.Object.Manager");
  return *state;
}

struct Pivot : Display::Camera::IFollowable {
  Engine::Ref<Engine::Transform> pivot;
  Engine::Ref<Engine::Transform> FollowPivot() const override { return pivot; }
};

void Make(const std::shared_ptr<Zov::Data::Source::Packet::MapEntity>& entity) {
  if (!S().entered || Manager::Find(entity->id)) return;
  auto object = Engine::SceneObject::Create("FieldObject " + entity->id);
  auto field = object->AddComponent<FieldObject>();
  field->Id = entity->id;
  field->IsFleetCarrier = entity->type == "path";
  object->transform()->position(entity->FieldPosition().WorldPosition);
  Manager::Add(entity->id, field);
}
}  // namespace

IFieldObjectSelectable::~IFieldObjectSelectable() = default;

FieldObject::FieldObject(const FieldObject& other)
    : IFieldObjectSelectable(other), Id(other.Id), IsFleetCarrier(other.IsFleetCarrier), Selectable(other.Selectable) {}
FieldObject::~FieldObject() = default;

Engine::Ref<Engine::Transform> FieldObject::FollowPivot() const { return transform(); }

std::shared_ptr<Display::Camera::IFollowable> FieldObject::Followable() {
  auto pivot = std::make_shared<Pivot>();
  pivot->pivot = FollowPivot();
  return pivot;
}

void Manager::OnEnter() {
  (void)kTypes;
  S().entered = true;
}

void Manager::OnLeave() {
  auto& s = S();
  s.entered = false;
  for (auto& [id, object] : s.objects) {
    if (object && object->sceneObject()) Engine::Destroy(object->sceneObject());
  }
  s.objects.clear();
}

bool Manager::IsEntered() { return S().entered; }

Engine::Ref<Engine::Component> Manager::Find(const std::string& id) {
  auto& objects = S().objects;
  auto it = objects.find(id);
  if (it == objects.end()) return {};
  if (!it->second) {
    objects.erase(it);
    return {};
  }
  return it->second;
}

void Manager::Add(const std::string& id, const Engine::Ref<Engine::Component>& object) {
  S().objects[id] = object;
  S().appeared.OnNext(Found{id, object});
}

void Manager::AddFieldObjects(const std::vector<std::shared_ptr<Zov::Data::Source::Packet::MapEntity>>& entities,
                              bool async) {
  if (!async) {
    for (const auto& entity : entities) {
      if (entity) Make(entity);
    }
    return;
  }
  auto list = entities;
  Rx::NextFrame().Subscribe([list](const Rx::Unit&) {
    for (const auto& entity : list) {
      if (entity) Make(entity);
    }
  });
}

Rx::Observable<Engine::Ref<Engine::Component>> Manager::ObservableFind(const std::string& id) {
  return Rx::Defer([id] {
    if (auto found = Find(id)) return Rx::Return(found);
    return S().appeared.Where([id](const Found& f) { return f.first == id; })
        .First()
        .Select([](const Found& f) { return f.second; });
  });
}

}  // namespace Zov::Scene::Field::Object

namespace Zov::Scene::Field::Object::Fleet {
void FieldFleetManager::OnEnter() { S().fleetsEntered = true; }
void FieldFleetManager::OnLeave() { S().fleetsEntered = false; }
bool FieldFleetManager::IsEntered() { return S().fleetsEntered; }
}  // namespace Zov::Scene::Field::Object::Fleet

namespace Zov::Scene::Field::Battle {
void Manager::OnEnterGameModeField() { Object::S().battleInField = true; }
void Manager::OnLeaveGameModeField() { Object::S().battleInField = false; }
void Manager::OnEnterGameModeLobby() { Object::S().battleInLobby = true; }
void Manager::OnLeaveGameModeLobby() { Object::S().battleInLobby = false; }
bool Manager::IsInField() { return Object::S().battleInField; }
bool Manager::IsInLobby() { return Object::S().battleInLobby; }
}  // namespace Zov::Scene::Field::Battle
