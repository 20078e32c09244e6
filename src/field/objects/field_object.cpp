#include "field/objects/field_object.h"

#include <functional>

#include "data/records/map_entity_records.h"
#include "field/objects/field_object_manager.h"
#include "platform/engine/seam.h"
#include "platform/widgets/box_collider.h"
#include "field/world/se_camera_game_mod.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Field::Object {

namespace {
struct Pivot : Display::Camera::IFollowable {
  Engine::Ref<Engine::Transform> pivot;
  Engine::Ref<Engine::Transform> FollowPivot() const override { return pivot; }
  bool IsActive() const override {
    if (!pivot) return false;
    auto object = pivot->sceneObject();
    return object && object->activeInHierarchy();
  }
};
const bool kPickerType = [] {
  Engine::TemplateTypes::Register<IFieldObjectPicker>(IFieldObjectPicker::FullName).Field("Target", &IFieldObjectPicker::Target);
  return true;
}();
}  // namespace

IFieldObjectSelectable::~IFieldObjectSelectable() = default;
IFieldObjectPicker::~IFieldObjectPicker() = default;

Engine::Ref<IFieldObjectSelectable> IFieldObjectPicker::Picked() const {
  (void)kPickerType;
  if (Target) return Target;
  return GetComponentInParent<IFieldObjectSelectable>();
}
Engine::Vector3 IFieldObjectSelectable::CenterPos() const {
  return transform() ? transform()->position() : Engine::Vector3();
}

Zov::FieldPosition IFieldObjectSelectable::FieldPosition() const {
  return Zov::FieldPosition::FromWorldPostion(CenterPos());
}
Engine::Ref<Engine::Transform> FieldObject::IdentifierTransform() const { return transform(); }

Engine::Vector3 FieldObject::CenterPos() const {
  if (TemplateRoot) return TemplateRoot->position();
  return transform() ? transform()->localPosition() : Engine::Vector3();
}
void FieldObject::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(TemplateRoot); }
Engine::Ref<Engine::Transform> FieldObject::FxPivot() const { return TemplateRoot ? TemplateRoot : transform(); }
int32_t FieldObject::Radius() const {
  auto entity = EntityData();
  return entity ? entity->entity_size : 0;
}

FieldObject::FieldObject(const FieldObject& other)
    : IFieldObjectSelectable(other), IFieldObjectIdentifier(other), TemplateRoot(other.TemplateRoot), IsFleetCarrier(other.IsFleetCarrier), Selectable(other.Selectable) {}
FieldObject::~FieldObject() = default;

bool FieldObject::SetEntity(const EntityPtr& entity, bool isActivated) {
  const auto previous = _entityData.lock();
  const bool same = previous && entity && previous->Equals(entity.get());
  _entityData = entity;
  if (!entity) return false;
  Id = entity->id;
  ++_setCount;
  const bool made = CreateRenderingObject() == PoolingResult::Instantiated;
  const bool set = OnSetEntity(isActivated) || made;
  if (!same) OnEntityChanged();
  return set;
}

struct FieldObject::RenderingHandle {
  Engine::Ref<Engine::SceneObject> object;
  std::function<void()> restore;
};

FieldObject::PoolingResult FieldObject::CreateRenderingObject() {
  auto entity = EntityData();
  const std::string name = entity ? entity->RenderingObjectTemplateName() : std::string();
  if (name.empty()) {
    IsRotatable = false;
    ShowRenderingObject(true);
    return PoolingResult::Reused;
  }
  if (RenderingObject() && _templateName == name) {
    ShowRenderingObject(true);
    return PoolingResult::Reused;
  }
  ReleaseRenderingObject();
  auto taken = Engine::CallSeam("Zov::Scene::Field::Object::FieldObjectSeamsOf().TakePooled",
                                FieldObjectSeamsOf().TakePooled, std::string(kRenderingBundle), name);
  if (!taken || !taken->object) {
    IsRotatable = false;
    ShowRenderingObject(true);
    return PoolingResult::Reused;
  }
  _pooledRenderingObject = std::make_shared<RenderingHandle>(RenderingHandle{taken->object, taken->restore});
  _templateName = name;
  auto object = taken->object;
  // The touch plane of the model covers the entity's cells.
  const std::function<Engine::Ref<Engine::Transform>(const Engine::Ref<Engine::Transform>&)> plane =
      [&plane](const Engine::Ref<Engine::Transform>& at) -> Engine::Ref<Engine::Transform> {
    if (at->name() == "Plane") return at;
    for (int32_t i = 0; i < at->childCount(); ++i) {
      if (auto found = plane(at->GetChild(i))) return found;
    }
    return {};
  };
  if (auto found = plane(object->transform())) {
    if (auto collider = found->sceneObject()->GetComponent<Widgets::BoxCollider>()) {
      const float side = static_cast<float>(Zov::FieldPosition::GridSize() * entity->entity_size);
      collider->size = Engine::Vector3(side, 1.0f, side);
      // A tap on the plane picks this object.
      auto picker = found->sceneObject()->GetComponent<IFieldObjectPicker>();
      if (!picker) picker = found->sceneObject()->AddComponent<IFieldObjectPicker>();
      picker->Target = Engine::Ref<IFieldObjectSelectable>(this);
    }
  }
  auto root = TemplateRoot ? TemplateRoot : transform();
  object->transform()->SetParent(root, false);
  object->transform()->localPosition(Engine::Vector3(0, 0, 0));
  object->transform()->localRotation(Engine::Quaternion::identity());
  // Rotatable models (a marker component of the map structures) come with
  // those structures; until then every model keeps its authored facing.
  IsRotatable = false;
  if (TemplateRoot) TemplateRoot->localRotation(Engine::Quaternion::identity());
  object->SetActive(_renderingShown);
  return taken->instantiated ? PoolingResult::Instantiated : PoolingResult::Reused;
}

void FieldObject::ReleaseRenderingObject() {
  if (!_pooledRenderingObject) return;
  auto handle = std::move(_pooledRenderingObject);
  _pooledRenderingObject.reset();
  if (handle->object) handle->object->SetActive(false);
  if (handle->restore) handle->restore();
}

Engine::Ref<Engine::SceneObject> FieldObject::RenderingObject() const {
  return _pooledRenderingObject ? _pooledRenderingObject->object : Engine::Ref<Engine::SceneObject>();
}

void FieldObject::ShowRenderingObject(bool show) {
  _renderingShown = show;
  if (auto object = RenderingObject()) object->SetActive(show);
}

bool FieldObject::OnSetEntity(bool) {
  auto entity = EntityData();
  if (auto t = transform(); t && entity) t->position(entity->Position());
  // The rendering objects of the kinds come with the map graphics; none is made here.
  return false;
}

void FieldObject::Deactivate() {
  ReleaseRenderingObject();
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
