#pragma once
// Engine objects and the handles that game code holds to them.
//
// The engine owns every scene object and component. Game code holds
// Engine::Ref<T>, a weak handle with the engine's liveness test: a handle to a
// destroyed object reads as none at once (`if (ref)`, `ref == nullptr`,
// `ref.Get()`), while `IsSet()` is the plain test of whether it was ever given
// an object. The memory of a destroyed object lives on until the end of the
// frame (deferred destruction), so an access through `->` in that frame still
// reaches it; the engine's own operations on a destroyed object do nothing.
// After the memory is gone, `->` on a scene object or transform handle reaches
// an inert stand-in whose operations do nothing; on any other type it throws
// MissingReferenceException, which the frame loop catches and logs.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Engine {

class Object;
class SceneObject;
class Transform;

// Thrown on an access through a handle that holds nothing usable.
class MissingReferenceException : public std::runtime_error {
 public:
  explicit MissingReferenceException(const std::string& what) : std::runtime_error(what) {}
};

// The C++ name of a type, demangled ("Vantel::Framework::UI::UiFrame").
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);
// The dotted full name of a type ("Vantel.Framework.UI.UiFrame").
std::string TypeFullName(const std::type_info& type);
std::string TypeFullName(std::type_index type);

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

  // Unique for the process; never reused.
  int64_t GetInstanceID() const { return instance_id_; }
  // False from the moment the object is destroyed.
  bool IsAlive() const { return !destroyed_; }

  virtual std::string name() const { return {}; }
  virtual void name(const std::string&) {}

 protected:
  Object();
  // A copy is a new object: a fresh id, alive.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }

 private:
  friend class Registry;
  friend class SceneObject;
  friend class Component;
  int64_t instance_id_;
  bool destroyed_ = false;
};

namespace detail {
// Inert stand-ins reached through handles whose memory is gone.
template <class T>
T* DeadStandIn() {
  return nullptr;
}
template <>
SceneObject* DeadStandIn<SceneObject>();
template <>
Transform* DeadStandIn<Transform>();
}  // namespace detail

// Keeps an object's memory for the length of one expression (`ref->Call()`),
// so an object destroyed inside its own call is not freed under it.
template <class T>
class Pin {
 public:
  Pin(std::shared_ptr<Object> keep, T* ptr) : keep_(std::move(keep)), ptr_(ptr) {}
  T* operator->() const { return ptr_; }
  T& operator*() const { return *ptr_; }

 private:
  std::shared_ptr<Object> keep_;
  T* ptr_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // From an engine-owned object (`this` inside a component works).
  explicit Ref(T* object) { Assign(object); }
  Ref(const std::shared_ptr<T>& object) { Assign(object.get()); }
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& other) : weak_(other.weak_), ptr_(other.ptr_), id_(other.id_) {}

  // The liveness test: set, memory present and not destroyed.
  bool Alive() const {
    if (ptr_ == nullptr) return false;
    auto keep = weak_.lock();
    return keep && keep->IsAlive();
  }
  explicit operator bool() const { return Alive(); }
  // The plain null test: whether the handle was given an object at all.
  bool IsSet() const { return ptr_ != nullptr; }
  // The object when alive, else nullptr.
  T* Get() const { return Alive() ? ptr_ : nullptr; }
  // The object while its memory is present, destroyed or not, else nullptr.
  T* Unchecked() const { return ptr_ != nullptr && !weak_.expired() ? ptr_ : nullptr; }
  // The instance id of the object the handle was given (0 when unset).
  int64_t InstanceId() const { return id_; }

  Pin<T> operator->() const {
    auto keep = weak_.lock();
    if (keep && ptr_ != nullptr) return Pin<T>(std::move(keep), ptr_);
    if (T* stand_in = detail::DeadStandIn<T>()) return Pin<T>(nullptr, stand_in);
    throw MissingReferenceException(ptr_ == nullptr ? "Access through an unset " + TypeName(typeid(T)) +
                                                          " reference"
                                                    : "Access to a destroyed " + TypeName(typeid(T)));
  }

  // Checked conversion to another type of the same object (none when it is not one).
  template <class U>
  Ref<U> As() const {
    Ref<U> out;
    if (ptr_ == nullptr) return out;
    auto keep = weak_.lock();
    if (!keep) return out;
    if (U* u = dynamic_cast<U*>(keep.get())) out.Assign(u);
    return out;
  }

  void Reset() { *this = Ref(); }

  // Identity: the same object (or both unset).
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id_ == other.InstanceId();
  }
  // The engine's comparison with none: true for unset and for destroyed objects.
  bool operator==(std::nullptr_t) const { return !Alive(); }

 private:
  template <class U>
  friend class Ref;

  void Assign(T* object) {
    if (object == nullptr) return;
    const Object* base = ToObject(object);
    if (base == nullptr) return;
    weak_ = const_cast<Object*>(base)->weak_from_this();
    if (weak_.expired()) {
      weak_.reset();
      return;  // not owned by the engine
    }
    ptr_ = object;
    id_ = base->GetInstanceID();
  }
  static const Object* ToObject(T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(object);
    } else {
      return dynamic_cast<const Object*>(object);
    }
  }

  std::weak_ptr<Object> weak_;
  T* ptr_ = nullptr;
  int64_t id_ = 0;
};

template <class T>
struct RefHash {
  size_t operator()(const Ref<T>& r) const { return std::hash<int64_t>()(r.InstanceId()); }
};

}  // namespace Engine
