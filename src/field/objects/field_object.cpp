#include "field/objects/field_object.h"

#include "data/records/map_entity_records.h"
#include "field/world/se_camera_game_mod.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Field::Object {

namespace {
struct Pivot : Display::Camera::IFollowable {
  Engine::Ref<Engine::Transform> pivot;
  Engine::Ref<Engine::Transform> FollowPivot() const override { return pivot; }
};
}  // namespace

IFieldObjectSelectable::~IFieldObjectSelectable() = default;

FieldObject::FieldObject(const FieldObject& other)
    : IFieldObjectSelectable(other), Id(other.Id), IsFleetCarrier(other.IsFleetCarrier), Selectable(other.Selectable) {}
FieldObject::~FieldObject() = default;

bool FieldObject::SetEntity(const EntityPtr& entity, bool isActivated) {
  const auto previous = _entityData.lock();
  const bool same = previous && entity && previous->Equals(entity.get());
  _entityData = entity;
  if (!entity) return false;
  Id = entity->id;
  ++_setCount;
  const bool made = OnSetEntity(isActivated);
  if (!same) OnEntityChanged();
  return made;
}

bool FieldObject::OnSetEntity(bool) {
  auto entity = EntityData();
  if (auto t = transform(); t && entity) t->position(entity->Position());
  // The rendering objects of the kinds come with the map graphics; none is made here.
  return false;
}

void FieldObject::Deactivate() {
  OnDeactivate();
  _entityData.reset();
}

void FieldObject::Destroy(const EntityPtr&) {
  Deactivate();
  OnDestroyed();
}

void FieldObject::TextEffect(const std::string& text, int32_t, Engine::Color, Engine::Vector2) {
  // Bounded: an object in a long battle is asked for a number every pass.
  constexpr size_t kKeptTexts = 16;
  if (_shownTexts.size() == kKeptTexts) _shownTexts.erase(_shownTexts.begin());
  _shownTexts.push_back(text);
}

Engine::Ref<Engine::Transform> FieldObject::FollowPivot() const { return transform(); }

std::shared_ptr<Display::Camera::IFollowable> FieldObject::Followable() {
  auto pivot = std::make_shared<Pivot>();
  pivot->pivot = FollowPivot();
  return pivot;
}

}  // namespace Zov::Scene::Field::Object
