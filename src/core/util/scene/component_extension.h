#pragma once
// Chainable operations on components. The guarded ones (SetActive, the
// sibling moves, SetParent) do nothing for a missing component and still
// return it, so a chain over a missing component goes on without effect.
// Every re-parenting keeps the world placement.
#include <string>
#include <type_traits>

#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"

namespace Vantel::Framework::Extension {

// Shows or hides the object of a part a template may leave out; a missing
// part is skipped.
template <class T>
void SetShown(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

class ComponentExtension {
 public:
  template <class TComponent>
  static Engine::Ref<TComponent> SetActive(const Engine::Ref<TComponent>& self, bool is_active) {
    if (Engine::SceneObject* o = ObjectOf(self)) o->SetActive(is_active);
    return self;
  }

  template <class TComponent>
  static Engine::Ref<TComponent> SetAsFirstSibling(const Engine::Ref<TComponent>& self) {
    if (Engine::SceneObject* o = ObjectOf(self)) o->transform()->SetAsFirstSibling();
    return self;
  }

  template <class TComponent>
  static Engine::Ref<TComponent> SetAsLastSibling(const Engine::Ref<TComponent>& self) {
    if (Engine::SceneObject* o = ObjectOf(self)) o->transform()->SetAsLastSibling();
    return self;
  }

  // Under the transform of `component`; an unset one means the scene root.
  template <class TComponent, class TOther>
    requires(std::is_base_of_v<Engine::Component, TOther> && !std::is_base_of_v<Engine::Transform, TOther>)
  static Engine::Ref<TComponent> SetParent(const Engine::Ref<TComponent>& self, const Engine::Ref<TOther>& component) {
    Engine::Transform* t = TransformOf(self);
    if (t == nullptr) return self;
    if (!component.IsSet()) {
      t->SetParent(Engine::Ref<Engine::Transform>());
    } else {
      t->SetParent(Engine::Ref<Engine::Component>(component)->transform());
    }
    return self;
  }

  // Under the transform of `sceneObject`, which must be set.
  template <class TComponent>
  static Engine::Ref<TComponent> SetParent(const Engine::Ref<TComponent>& self,
                                           const Engine::Ref<Engine::SceneObject>& sceneObject) {
    Engine::Transform* t = TransformOf(self);
    if (t == nullptr) return self;
    if (!sceneObject.IsSet()) throw Engine::MissingReferenceException("SetParent: the parent scene object is unset");
    t->SetParent(sceneObject->transform());
    return self;
  }

  // Under `transform`; an unset one means the scene root.
  template <class TComponent>
  static Engine::Ref<TComponent> SetParent(const Engine::Ref<TComponent>& self,
                                           const Engine::Ref<Engine::Transform>& transform) {
    if (Engine::Transform* t = TransformOf(self)) t->SetParent(transform);
    return self;
  }

  // Local position zero, local rotation angles zero, local scale one.
  template <class TComponent>
  static Engine::Ref<TComponent> SetLocalTransformDefault(const Engine::Ref<TComponent>& self) {
    Engine::Ref<Engine::Transform> t = Engine::Ref<Engine::Component>(self)->transform();
    t->localPosition(Engine::Vector3::zero());
    t->localEulerAngles(Engine::Vector3::zero());
    t->localScale(Engine::Vector3::one());
    return self;
  }

  // The object's own layer (not its children's); -1 for an unknown name.
  template <class TComponent>
  static Engine::Ref<TComponent> SetLayer(const Engine::Ref<TComponent>& self, const std::string& layer_name) {
    Engine::Ref<Engine::Component>(self)->sceneObject()->layer(Engine::LayerMask::NameToLayer(layer_name));
    return self;
  }

  template <class T, class TComponent>
  static Engine::Ref<T> GetOrAddComponent(const Engine::Ref<TComponent>& self) {
    Engine::Ref<Engine::SceneObject> o = Engine::Ref<Engine::Component>(self)->sceneObject();
    Engine::Ref<T> found = o->template GetComponent<T>();
    if (found) return found;
    return o->template AddComponent<T>();
  }

  template <class T, class TComponent>
  static Engine::Ref<T> AddComponent(const Engine::Ref<TComponent>& self) {
    return Engine::Ref<Engine::Component>(self)->sceneObject()->template AddComponent<T>();
  }

  template <class TComponent>
  static Engine::Ref<Engine::Component> GetOrAddComponent(const Engine::Ref<TComponent>& self,
                                                          const Engine::ComponentType& type) {
    Engine::Ref<Engine::SceneObject> o = Engine::Ref<Engine::Component>(self)->sceneObject();
    Engine::Ref<Engine::Component> found = o->GetComponent(type);
    if (found) return found;
    return o->AddComponent(type);
  }

  template <class TComponent>
  static Engine::Ref<Engine::Component> AddComponent(const Engine::Ref<TComponent>& self,
                                                     const Engine::ComponentType& type) {
    return Engine::Ref<Engine::Component>(self)->sceneObject()->AddComponent(type);
  }

 private:
  // The component's live scene object, or nullptr.
  template <class TComponent>
  static Engine::SceneObject* ObjectOf(const Engine::Ref<TComponent>& self) {
    static_assert(std::is_base_of_v<Engine::Component, TComponent>, "a component type");
    Engine::Component* c = Engine::Ref<Engine::Component>(self).Get();
    return c == nullptr ? nullptr : c->sceneObject().Get();
  }
  template <class TComponent>
  static Engine::Transform* TransformOf(const Engine::Ref<TComponent>& self) {
    static_assert(std::is_base_of_v<Engine::Component, TComponent>, "a component type");
    Engine::Component* c = Engine::Ref<Engine::Component>(self).Get();
    return c == nullptr ? nullptr : c->transform().Get();
  }
};

}  // namespace Vantel::Framework::Extension
