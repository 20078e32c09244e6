#pragma once
// Operations on scene objects and on transforms seen as roots of object trees.
// The first argument must exist (except for ExecuteEventExceptThis, whose
// target is only compared with the hits); every re-parenting keeps the world
// placement.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/event_system.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"

namespace Vantel::Framework::Extension {

class SceneObjectExtension {
 public:
  using SceneObjectRef = Engine::Ref<Engine::SceneObject>;
  using TransformRef = Engine::Ref<Engine::Transform>;

  // Under `transform`; an unset one means the scene root.
  static SceneObjectRef SetParent(const SceneObjectRef& self, const TransformRef& transform) {
    self->transform()->SetParent(transform);
    return self;
  }
  // Under the transform of `sceneObject`, which must be set.
  static SceneObjectRef SetParent(const SceneObjectRef& self, const SceneObjectRef& sceneObject) {
    Engine::Ref<Engine::Transform> t = self->transform();
    if (!sceneObject.IsSet()) throw Engine::MissingReferenceException("SetParent: the parent scene object is unset");
    t->SetParent(sceneObject->transform());
    return self;
  }
  // Under the transform of `component`, which must be set.
  template <class TComponent>
    requires(std::is_base_of_v<Engine::Component, TComponent> && !std::is_same_v<TComponent, Engine::Transform>)
  static SceneObjectRef SetParent(const SceneObjectRef& self, const Engine::Ref<TComponent>& component) {
    Engine::Ref<Engine::Transform> t = self->transform();
    if (!component.IsSet()) throw Engine::MissingReferenceException("SetParent: the parent component is unset");
    t->SetParent(Engine::Ref<Engine::Component>(component)->transform());
    return self;
  }

  static SceneObjectRef SetPosition(const SceneObjectRef& self, Engine::Vector3 position) {
    self->transform()->position(position);
    return self;
  }
  static SceneObjectRef SetPosition(const SceneObjectRef& self, const TransformRef& transform) {
    self->transform()->position(transform->position());
    return self;
  }
  static SceneObjectRef SetLocalPosition(const SceneObjectRef& self, Engine::Vector3 local_position) {
    self->transform()->localPosition(local_position);
    return self;
  }
  static SceneObjectRef SetLocalEulerAngles(const SceneObjectRef& self, Engine::Vector3 local_euler_angles) {
    self->transform()->localEulerAngles(local_euler_angles);
    return self;
  }
  static SceneObjectRef SetLocalScale(const SceneObjectRef& self, Engine::Vector3 local_scale) {
    self->transform()->localScale(local_scale);
    return self;
  }
  static SceneObjectRef SetLocalTransformDefault(const SceneObjectRef& self) {
    Engine::Ref<Engine::Transform> t = self->transform();
    t->localPosition(Engine::Vector3::zero());
    t->localEulerAngles(Engine::Vector3::zero());
    t->localScale(Engine::Vector3::one());
    return self;
  }
  static SceneObjectRef SetLayer(const SceneObjectRef& self, const std::string& layer_name) {
    self->layer(Engine::LayerMask::NameToLayer(layer_name));
    return self;
  }
  static void SetLayerRecursively(const SceneObjectRef& self, const std::string& layer_name) {
    SetLayerRecursively(self, Engine::LayerMask::NameToLayer(layer_name));
  }
  // This object, then each child's subtree in child order (inactive included).
  static void SetLayerRecursively(const SceneObjectRef& self, int layer);

  static void RemoveAllChildren(const SceneObjectRef& parent) { RemoveAllChildren(parent->transform()); }
  // Requests the destruction of every direct child's object; they go at the
  // end of the frame, so the child count stays the same until then.
  static void RemoveAllChildren(const TransformRef& parent);
  // Sets the own active flag of every direct child (not grandchildren).
  static void SetActiveAllChildren(const TransformRef& parent, bool value);

  template <class T>
  static Engine::Ref<T> GetOrAddComponent(const SceneObjectRef& obj) {
    Engine::Ref<T> found = obj->GetComponent<T>();
    if (found) return found;
    return obj->AddComponent<T>();
  }

  // Appends every T on root's object (in the engine's order), then the same
  // for each child in child order, recursively.
  template <class T>
  static void GatherComponent(const TransformRef& root, std::vector<Engine::Ref<T>>& coms) {
    for (auto& c : root->template GetComponents<T>()) coms.push_back(c);
    const int count = root->childCount();
    for (int i = 0; i < count; ++i) GatherComponent<T>(root->GetChild(i), coms);
  }
  // GatherComponent without clearing `coms`; true when it then holds an entry.
  template <class T>
  static bool GetAllComponentsInHierarchy(const TransformRef& root, std::vector<Engine::Ref<T>>& coms) {
    GatherComponent<T>(root, coms);
    return !coms.empty();
  }
  template <class T>
  static bool GetAllComponentsInHierarchy(const SceneObjectRef& obj, std::vector<Engine::Ref<T>>& coms) {
    return GetAllComponentsInHierarchy<T>(obj->transform(), coms);
  }

  // The descendant named `objectName` through the object's child finder
  // (added when the object has none).
  static SceneObjectRef FindTargetObject(const SceneObjectRef& obj, const std::string& objectName);

  // Passes a typed UI event to the first object under the pointer that is not
  // `target`: true when there were two hits or more, or the execution there
  // ran a handler; with no other hit, whether there were two hits or more.
  template <class T>
  static bool ExecuteEventExceptThis(const SceneObjectRef& target, Engine::EventSystems::BaseEventData* eventData,
                                     const Engine::EventSystems::EventFunction<T>& functor) {
    using namespace Engine::EventSystems;
    EventSystem* system = EventSystem::current();
    PointerEventData pointer(system);
    pointer.position = EventSystem::pointerPosition();
    std::vector<RaycastResult> hits;
    system->RaycastAll(pointer, hits);
    const size_t n = hits.size();
    for (const auto& hit : hits) {
      if (hit.sceneObject == target) continue;
      const bool ran = ExecuteEvents::Execute<T>(hit.sceneObject, eventData, functor);
      return n > 1 || ran;
    }
    return n > 1;
  }

  // Passes a typed UI event to `target` or to its nearest ancestor that can
  // handle it; false when none can.
  template <class T>
  static bool ExecuteEventToParent(const SceneObjectRef& target, Engine::EventSystems::BaseEventData* eventData,
                                   const Engine::EventSystems::EventFunction<T>& functor) {
    using namespace Engine::EventSystems;
    if (ExecuteEvents::CanHandleEvent<T>(target)) return ExecuteEvents::Execute<T>(target, eventData, functor);
    Engine::Ref<Engine::Transform> parent = target->transform()->parent();
    if (!parent) return false;
    return ExecuteEventToParent<T>(parent->sceneObject(), eventData, functor);
  }
};

}  // namespace Vantel::Framework::Extension
