#pragma once
// Scene objects: the nodes of the scene tree. Each has a name, its own active
// flag, a layer, the scene it belongs to, exactly one transform and any number
// of components. The engine owns them; game code holds Ref<SceneObject>.
//
// Destruction, cloning and finding are free functions of namespace Engine,
// found by argument-dependent lookup, so game code calls them unqualified:
//   Destroy(ref)          dead at once (hooks OnDisable, OnDestroy run first);
//                         still a child of its parent until the frame ends,
//                         when it is removed and freed;
//   DestroyImmediate(ref) the same, removed and freed now;
//   Instantiate(original[, parent])  clones a subtree;
//   DontDestroyOnLoad(ref)           moves its tree to the scene that
//                                    survives single scene loads;
//   FindObjectOfType<T>() / FindObjectsOfType<T>()  live components on
//                         objects active in the hierarchy (all with
//                         includeInactive), in creation order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"

namespace Engine {

struct Scene;

class SceneObject final : public Object {
 public:
  // A new active object at the root of the active scene (of the scene being
  // loaded, while a scene's content is built).
  static Ref<SceneObject> Create(const std::string& name = "New Object");
  // The first object active in the hierarchy with this name, in creation
  // order. A path ("a/b") names a descendant of such an object; a leading "/"
  // restricts the first name to root objects.
  static Ref<SceneObject> Find(std::string_view path);

  SceneObject();
  ~SceneObject() override;

  std::string name() const override { return name_; }
  void name(const std::string& value) override {
    if (IsAlive()) name_ = value;
  }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);

  int layer() const { return layer_; }
  void layer(int value) {
    if (IsAlive()) layer_ = value;
  }

  Scene scene() const;
  Ref<Transform> transform() const;

  // Adds a component; its Awake and OnEnable run at once when this object is
  // active in the hierarchy. Adding a RectTransform replaces the transform.
  // Nothing is added to a destroyed object.
  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args);
  Ref<Component> AddComponent(const ComponentType& type);

  // Lookups skip destroyed components; the order is the order of addition
  // (the transform first).
  template <class T>
  Ref<T> GetComponent() const;
  Ref<Component> GetComponent(const ComponentType& type) const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  // Calls `fn` with each of this object's live components of the class, in
  // the order of GetComponents; made without a list, for work done every
  // frame. A component `fn` adds is visited too; one it destroys is skipped.
  template <class T, class Fn>
  void ForEachComponent(const Fn& fn) const;
  // This object and its descendants, depth first in child order; without
  // includeInactive, objects inactive in the hierarchy are skipped.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  // The first component of the class in this object or below, depth-first
  // (the order of GetComponentsInChildren), for which `pred` holds; made
  // without a list, for questions asked every frame.
  template <class T, class Pred>
  Ref<T> FindComponentInChildren(bool includeInactive, const Pred& pred) const;
  // This object, then its ancestors nearest first.
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetOrAddComponent();

  // Runs when this object is destroyed, after its components' OnDestroy.
  EngineEvent<>& onDestroy() { return on_destroy_; }

  // Every component, destroyed ones included until they are freed.
  std::vector<Ref<Component>> AllComponents() const;

  // Grows whenever a component is added, a parent changes or anything is
  // destroyed, anywhere: a component found up or down the tree stays the
  // answer while this stays the same (a kept answer still checks it lives).
  static uint64_t structureVersion();

 private:
  friend class Registry;
  friend class Transform;
  friend class Component;
  friend class Cloner;
  friend class ObjectOps;

  template <class T>
  void Collect(std::vector<Ref<T>>& out, bool first_only) const;
  // The component list changed (added, freed, replaced): the kept answers
  // of GetComponent go.
  void ForgetLookups() const {
    lookups_.clear();
    lookup_next_ = 0;
  }
  // The kept answer for the class: true when one holds, with `as` set to it
  // (nullptr for "none"); false when none is kept or its component died.
  bool KeptLookup(const std::type_info& type, void** as) const;
  // Keeps the answer for the class, over an earlier one.
  void KeepLookup(const std::type_info& type, Component* found, void* as) const;
  template <class T>
  void CollectInChildren(std::vector<Ref<T>>& out, bool include_inactive, bool first_only) const;
  Ref<Component> Attach(std::shared_ptr<Component> component,
                        std::shared_ptr<Component> (*cloner)(const Component&));

  std::string name_ = "New Object";
  bool active_self_ = true;
  int layer_ = 0;
  int scene_ = 0;
  std::vector<std::shared_ptr<Component>> components_;  // [0] is the transform
  // GetComponent's answers by the class asked for: a type test through the
  // class tree (dynamic_cast) costs a walk of name comparisons, and the same
  // few classes are asked for on the same objects every frame. An answer
  // holds while the list stays as it is (any change forgets them all) and
  // its component lives; `found` is that component, `as` the same object as
  // the class asked for (none when the object has no such component).
  struct Lookup {
    const std::type_info* type;
    Component* found;
    void* as;
  };
  static constexpr size_t kKeptLookups = 8;
  mutable std::vector<Lookup> lookups_;
  mutable size_t lookup_next_ = 0;  // the answer a full list lets go next
  // activeInHierarchy's answer (a walk over every ancestor, asked by each
  // widget every frame), kept while no object's own flag changed and the
  // structure (parents, additions, destructions) stayed as it was.
  mutable uint64_t active_flags_at_ = ~uint64_t{0};
  mutable uint64_t active_structure_at_ = ~uint64_t{0};
  mutable bool active_in_hierarchy_ = false;
  Transform* transform_ = nullptr;
  EngineEvent<> on_destroy_;
  bool destroying_ = false;
  bool freed_ = false;
};

// The static operations of engine objects.
class ObjectOps {
 public:
  static void Destroy(const Ref<Object>& object);
  static void DestroyImmediate(const Ref<Object>& object);
  static void DontDestroyOnLoad(const Ref<Object>& object);
  static Ref<SceneObject> Instantiate(const Ref<SceneObject>& original);
  static Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent,
                                      bool instantiateInWorldSpace = false);
  static Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                                      const Ref<Transform>& parent = {});
  static std::vector<Ref<Component>> FindObjectsOfType(const ComponentType& type, bool includeInactive = false);
  static Ref<Component> FindObjectOfType(const ComponentType& type, bool includeInactive = false);
};

// Object's statics, declared here where the types are complete.
template <class T>
void Destroy(const Ref<T>& object) {
  ObjectOps::Destroy(object.template As<Object>());
}
template <class T>
void DestroyImmediate(const Ref<T>& object) {
  ObjectOps::DestroyImmediate(object.template As<Object>());
}
template <class T>
void DontDestroyOnLoad(const Ref<T>& object) {
  ObjectOps::DontDestroyOnLoad(object.template As<Object>());
}

// Clones the object of `original` and returns the copy's component in the same
// place; the other forms clone a scene object.
template <class T>
  requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {}, bool instantiateInWorldSpace = false);
inline Ref<SceneObject> Instantiate(const Ref<SceneObject>& original) { return ObjectOps::Instantiate(original); }
inline Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent,
                                    bool instantiateInWorldSpace = false) {
  return ObjectOps::Instantiate(original, parent, instantiateInWorldSpace);
}
inline Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                                    const Ref<Transform>& parent = {}) {
  return ObjectOps::Instantiate(original, position, rotation, parent);
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
  std::vector<Ref<T>> out;
  for (auto& c : ObjectOps::FindObjectsOfType(ComponentType::Of<T>(), includeInactive)) out.push_back(c.template As<T>());
  return out;
}
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
  return ObjectOps::FindObjectOfType(ComponentType::Of<T>(), includeInactive).template As<T>();
}

// ---- templates ----

template <class T, class... Args>
Ref<T> SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component class");
  if (!IsAlive()) return {};
  return Attach(Component::Own(new T(std::forward<Args>(args)...)), &Component::CloneAs<T>).template As<T>();
}

template <class T>
void SceneObject::Collect(std::vector<Ref<T>>& out, bool first_only) const {
  for (const auto& c : components_) {
    if (!c->IsAlive()) continue;
    if (T* t = dynamic_cast<T*>(c.get())) {
      out.push_back(Ref<T>(t));
      if (first_only) return;
    }
  }
}

template <class T>
void SceneObject::CollectInChildren(std::vector<Ref<T>>& out, bool include_inactive, bool first_only) const {
  if (!include_inactive && !activeInHierarchy()) return;
  Collect<T>(out, first_only);
  if (first_only && !out.empty()) return;
  if (transform_ == nullptr) return;
  for (Transform* child : transform_->children_) {
    SceneObject* o = child->object_;
    if (o == nullptr || !o->IsAlive()) continue;
    o->CollectInChildren<T>(out, include_inactive, first_only);
    if (first_only && !out.empty()) return;
  }
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
  // Asked many times a frame: no list is made for the one answer, and a
  // kept answer is used while it holds.
  void* kept = nullptr;
  if (KeptLookup(typeid(T), &kept)) return kept != nullptr ? Ref<T>(static_cast<T*>(kept)) : Ref<T>();
  for (const auto& c : components_) {
    if (!c->IsAlive()) continue;
    if (T* t = dynamic_cast<T*>(c.get())) {
      KeepLookup(typeid(T), c.get(), t);
      return Ref<T>(t);
    }
  }
  KeepLookup(typeid(T), nullptr, nullptr);
  return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> out;
  Collect<T>(out, false);
  return out;
}

template <class T, class Fn>
void SceneObject::ForEachComponent(const Fn& fn) const {
  // By index, holding each one: `fn` may add components (the list grows
  // and moves) or destroy the one it is given.
  for (size_t i = 0; i < components_.size(); ++i) {
    const std::shared_ptr<Component> c = components_[i];
    if (!c->IsAlive()) continue;
    if (T* t = dynamic_cast<T*>(c.get())) fn(Ref<T>(t));
  }
}

template <class T, class Pred>
Ref<T> SceneObject::FindComponentInChildren(bool includeInactive, const Pred& pred) const {
  if (!IsAlive() || (!includeInactive && !activeInHierarchy())) return {};
  for (const auto& c : components_) {
    if (!c->IsAlive()) continue;
    if (T* t = dynamic_cast<T*>(c.get()); t && pred(*t)) return Ref<T>(t);
  }
  if (transform_ == nullptr) return {};
  for (Transform* child : transform_->children_) {
    SceneObject* o = child->object_;
    if (o == nullptr || !o->IsAlive()) continue;
    if (auto r = o->FindComponentInChildren<T>(includeInactive, pred); r.IsSet()) return r;
  }
  return {};
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
  // The first of an object's own is its GetComponent (kept answers), then
  // the children depth first.
  if (!IsAlive() || (!includeInactive && !activeInHierarchy())) return {};
  if (auto own = GetComponent<T>(); own.IsSet()) return own;
  if (transform_ == nullptr) return {};
  for (Transform* child : transform_->children_) {
    SceneObject* o = child->object_;
    if (o == nullptr || !o->IsAlive()) continue;
    if (auto r = o->GetComponentInChildren<T>(includeInactive); r.IsSet()) return r;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> out;
  if (IsAlive()) CollectInChildren<T>(out, includeInactive, false);
  return out;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* o = this; o != nullptr && o->IsAlive();
       o = (o->transform_ && o->transform_->parent_) ? o->transform_->parent_->object_ : nullptr) {
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (auto r = o->GetComponent<T>(); r.IsSet()) return r;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<Ref<T>> out;
  for (const SceneObject* o = this; o != nullptr && o->IsAlive();
       o = (o->transform_ && o->transform_->parent_) ? o->transform_->parent_->object_ : nullptr) {
    if (!includeInactive && !o->activeInHierarchy()) continue;
    o->Collect<T>(out, false);
  }
  return out;
}

template <class T>
Ref<T> SceneObject::GetOrAddComponent() {
  if (auto found = GetComponent<T>()) return found;
  return AddComponent<T>();
}

template <class T>
Ref<T> Component::GetComponent() const {
  return object_ ? object_->GetComponent<T>() : Ref<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return object_ ? object_->GetComponents<T>() : std::vector<Ref<T>>();
}
template <class T, class Fn>
void Component::ForEachComponent(const Fn& fn) const {
  if (object_) object_->ForEachComponent<T>(fn);
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return object_ ? object_->GetComponentInChildren<T>(includeInactive) : Ref<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return object_ ? object_->GetComponentsInChildren<T>(includeInactive) : std::vector<Ref<T>>();
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return object_ ? object_->GetComponentInParent<T>(includeInactive) : Ref<T>();
}

Ref<Component> InstantiateComponent(const Ref<Component>& original, const Ref<Transform>& parent,
                                    bool instantiateInWorldSpace);

template <class T>
  requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent, bool instantiateInWorldSpace) {
  return InstantiateComponent(Ref<Component>(original), parent, instantiateInWorldSpace).template As<T>();
}

}  // namespace Engine
