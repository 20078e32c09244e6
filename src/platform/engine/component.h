#pragma once
// Components: the behaviour attached to a scene object, with the engine's
// life-cycle hooks. The engine calls, for each component:
//   Awake      once, when the component exists on an object that is active in
//              the hierarchy (at once on creation, else on first activation);
//   OnEnable   each time it becomes enabled on an active object (after Awake);
//   Start      once, before its first FixedUpdate or Update;
//   FixedUpdate, Update, LateUpdate every fixed step / frame while enabled on
//              an active object, in creation order;
//   OnDisable  each time it stops being enabled on an active object;
//   OnDestroy  once, when destroyed, if Awake ran;
//   OnApplicationQuit when the application quits (ComponentSystem).
// A component is created by SceneObject::AddComponent<T>() only.
//
// Cloning (Object::Instantiate) copies a component with its type's copy
// constructor; a component declares the handles it holds to objects and
// components by overriding VisitReferences, so a clone's handles into the
// cloned subtree are turned to the copies.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace Engine {

class Component;
class Registry;
class Cloner;
class ObjectOps;

// A component class known at run time: AddComponent and GetComponent by a type
// value rather than a template argument.
class ComponentType {
 public:
  template <class T>
  static const ComponentType& Of() {
    static const ComponentType type(typeid(T), &IsA<T>, &Make<T>, CloneFor<T>());
    return type;
  }
  const std::type_info& type() const { return *type_; }
  std::string name() const { return TypeName(*type_); }
  bool IsInstance(const Component* c) const { return c != nullptr && is_(c); }
  // A new component of this class; none for abstract or interface classes.
  std::shared_ptr<Component> Create() const { return make_ ? make_() : nullptr; }
  bool operator==(const ComponentType& o) const { return *type_ == *o.type_; }

 private:
  friend class SceneObject;
  using IsFn = bool (*)(const Component*);
  using MakeFn = std::shared_ptr<Component> (*)();
  using CloneFn = std::shared_ptr<Component> (*)(const Component&);
  ComponentType(const std::type_info& t, IsFn is, MakeFn make, CloneFn clone)
      : type_(&t), is_(is), make_(make), clone_(clone) {}
  template <class T>
  static CloneFn CloneFor();
  template <class T>
  static bool IsA(const Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
  }
  template <class T>
  static std::shared_ptr<Component> Make();
  const std::type_info* type_;
  IsFn is_;
  MakeFn make_;
  CloneFn clone_;
};

// Turns handles of a clone that point into the original subtree to the copies.
class ReferenceVisitor {
 public:
  virtual ~ReferenceVisitor() = default;
  template <class T>
  void operator()(Ref<T>& ref) {
    if (!ref.IsSet()) return;
    if (std::shared_ptr<Object> copy = CopyOf(ref.InstanceId())) {
      ref = Ref<Object>(copy).template As<T>();
    }
  }
  template <class T>
  void operator()(std::vector<Ref<T>>& refs) {
    for (auto& r : refs) (*this)(r);
  }

 protected:
  // The copy of the object with that id, or none when it was not cloned.
  virtual std::shared_ptr<Object> CopyOf(int64_t instance_id) = 0;
};

class Component : public Object {
 public:
  ~Component() override;

  // The object this component is attached to (none once it is freed).
  Ref<SceneObject> sceneObject() const;
  Ref<Transform> transform() const;
  // The object's name.
  std::string name() const override;
  void name(const std::string& value) override;

  bool enabled() const { return enabled_; }
  void enabled(bool value);
  // Enabled, alive and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Whether its Start has run.
  bool hasStarted() const { return started_; }

  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T, class Fn>
  void ForEachComponent(const Fn& fn) const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  // Routines owned by this component: started at once (they run to their
  // first wait), resumed by the loop, and stopped when the component is
  // destroyed or its object stops being active in the hierarchy (disabling
  // the component alone does not stop them). Starting on an inactive object
  // logs an error and returns an empty handle.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Declares the handles this component holds (see ReferenceVisitor).
  virtual void VisitReferences(ReferenceVisitor&) {}

 protected:
  Component() = default;
  // A copy keeps the type's settings and the enabled flag; it is attached to
  // no object and has not run any hook.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  // The immediate-mode GUI pass (GUI::DrawPass).
  virtual void OnGUI() {}

 private:
  friend class Registry;
  friend class SceneObject;
  friend class Transform;
  friend class ComponentType;
  friend class Cloner;
  friend class ObjectOps;
  template <class T>
  static std::shared_ptr<Component> CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return Own(new T(static_cast<const T&>(c)));
    } else if constexpr (std::is_default_constructible_v<T>) {
      return Own(new T());
    } else {
      return nullptr;
    }
  }
  // The owning pointer of a component just made with `new`. Every component
  // class is made through this one function rather than a make_shared per
  // class: a make_shared instantiates the whole shared-pointer machinery
  // (its control block, its conversions and their traits) once per class in
  // every source that adds, registers or clones it, a large share of a
  // screen source's template cost. Destruction goes through the virtual
  // destructor; the object's memory is released with its last owner, not its
  // last handle.
  static std::shared_ptr<Component> Own(Component* made);

  SceneObject* object_ = nullptr;
  std::shared_ptr<Component> (*cloner_)(const Component&) = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool notified_ = false;  // OnEnable delivered without a matching OnDisable
  bool started_ = false;
  bool destroying_ = false;
  bool is_transform_ = false;
  bool freed_ = false;
  int routines_ = 0;  // routines owned now
  // Where the component stands in each of the registry's step lists (fixed
  // step, update, late update, GUI pass); kNoStep when its class has no such
  // step. A copy is listed afresh.
  static constexpr uint32_t kNoStep = 0xffffffffu;
  struct StepSlots {
    uint32_t at[4] = {kNoStep, kNoStep, kNoStep, kNoStep};
    StepSlots() = default;
    StepSlots(const StepSlots&) {}
    StepSlots& operator=(const StepSlots&) { return *this; }
  };
  StepSlots steps_;
};

template <class T>
std::shared_ptr<Component> ComponentType::Make() {
  if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    return Component::Own(new T());
  } else {
    return nullptr;
  }
}

template <class T>
ComponentType::CloneFn ComponentType::CloneFor() {
  if constexpr (std::is_base_of_v<Component, T>) {
    return &Component::CloneAs<T>;
  } else {
    return nullptr;
  }
}

// Process-wide notices to every component.
class ComponentSystem {
 public:
  // Calls OnApplicationQuit on every live component, in creation order.
  static void ApplicationQuit();
};

}  // namespace Engine
