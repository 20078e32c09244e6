#pragma once
// Small stateless helpers of the kit on scene objects, components, enums,
// sequences and loosely typed values: walking and naming the scene tree,
// moving a transform one axis at a time, and turning a table cell or a
// shortcut argument into the type a caller wants.
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "ui/kit/extension_linq.h"

namespace DevKit_ {

struct ExtensionCommon {
  // On the component's object: a widget resizes its box collider by itself
  // (resized at once) and a box collider becomes a trigger.
  static void InitializeOnReset(Engine::Component& component);
};

struct ExtensionDayOfWeek {
  // The localised day name; empty for a value that is no day.
  static std::string GetText(std::chrono::weekday day);
};

struct ExtensionSceneObject {
  static std::vector<Engine::Ref<Engine::SceneObject>> GetOneDepthChilds(const Engine::Ref<Engine::SceneObject>& o);
  // Pre-order walk: the children of an object are walked only when the
  // callback returns true for it.
  static void ChildCirculateCallback(const Engine::Ref<Engine::SceneObject>& o,
                                     const std::function<bool(const Engine::Ref<Engine::SceneObject>&)>& callback);
  // The names from below `root` down to the object, joined with "/"; empty
  // when root is the object or one of its active descendants; up to the top
  // object with no root. A root that is no ancestor gives the path up to the
  // top object, as no root does.
  static std::string GetHierarchyPath(const Engine::Ref<Engine::SceneObject>& o,
                                      const Engine::Ref<Engine::SceneObject>& root);
  static Engine::Ref<Engine::Component> GetOrAddComponent(const Engine::Ref<Engine::SceneObject>& o,
                                                          const Engine::ComponentType& type);
};

struct ExtensionString {
  // The first element equal to the text; -1 when none is.
  static int32_t FindIndex(const std::vector<std::string>& array, std::string_view text);
};

struct ExtensionTransform {
  static std::vector<Engine::Ref<Engine::Transform>> GetOneDepthChilds(const Engine::Ref<Engine::Transform>& t);
};

struct ExtensionComponent {
  static std::string GetHierarchyPath(const Engine::Component& c, const Engine::Ref<Engine::SceneObject>& root) {
    return ExtensionSceneObject::GetHierarchyPath(c.sceneObject(), root);
  }
  // Each direct child's T, when it has one and (include_inactive or its
  // object is itself active).
  template <class T>
  static std::vector<Engine::Ref<T>> GetOneDepthChilds(const Engine::Component& c, bool include_inactive) {
    std::vector<Engine::Ref<T>> out;
    for (const auto& child : ExtensionTransform::GetOneDepthChilds(c.transform()))
      if (auto found = child->template GetComponent<T>(); found && (include_inactive || child->sceneObject()->activeSelf()))
        out.push_back(found);
    return out;
  }
  template <class T>
  static Engine::Ref<T> GetOneDepthFirstChild(const Engine::Component& c, bool include_inactive) {
    for (const auto& child : ExtensionTransform::GetOneDepthChilds(c.transform()))
      if (auto found = child->template GetComponent<T>(); found && (include_inactive || child->sceneObject()->activeSelf()))
        return found;
    return {};
  }
  template <class T>
  static T& SetPosition(T& c, Engine::Vector3 position) {
    c.transform()->position(position);
    return c;
  }
  template <class T>
  static T& SetPosition(T& c, float x, float y, float z) {
    return SetPosition(c, Engine::Vector3{x, y, z});
  }
  template <class T>
  static T& SetLocalPosition(T& c, Engine::Vector3 position) {
    c.transform()->localPosition(position);
    return c;
  }
  // One axis of the world, respectively local, position; the others kept.
  template <class T>
  static T& SetPositionX(T& c, float v) { return SetAxis(c, 0, v, false); }
  template <class T>
  static T& SetPositionY(T& c, float v) { return SetAxis(c, 1, v, false); }
  template <class T>
  static T& SetPositionZ(T& c, float v) { return SetAxis(c, 2, v, false); }
  template <class T>
  static T& SetLocalPositionX(T& c, float v) { return SetAxis(c, 0, v, true); }
  template <class T>
  static T& SetLocalPositionY(T& c, float v) { return SetAxis(c, 1, v, true); }
  template <class T>
  static T& SetLocalPositionZ(T& c, float v) { return SetAxis(c, 2, v, true); }

 private:
  template <class T>
  static T& SetAxis(T& c, int axis, float v, bool local) {
    MoveAxis(*c.transform().Get(), axis, v, local);
    return c;
  }
  static void MoveAxis(Engine::Transform& t, int axis, float v, bool local);
};

struct ExtensionEnum {
  template <class A, class B>
    requires std::is_enum_v<A> && std::is_enum_v<B>
  static bool EqualsEnum(A a, B b) {
    return static_cast<int64_t>(a) == static_cast<int64_t>(b);
  }
  template <class E>
    requires std::is_enum_v<E>
  static int32_t ToInt(E e) {
    return static_cast<int32_t>(e);
  }
};

// Type relations and delegates over the types and functions the compiler
// knows. C++ keeps no run-time list of a type's bases or interfaces, so
// there is no enumeration of parent types and no "missing type" case.
struct ExtensionType {
  // Whether Target is a base (class or interface) of T; the same type
  // counts only with include_self.
  template <class T, class Target>
  static bool InheritsFrom(bool include_self) {
    if constexpr (std::is_same_v<T, Target>) {
      return include_self;
    } else {
      return std::is_base_of_v<Target, T>;
    }
  }
};

struct ExtensionMethodInfo {
  // A free or static function, unbound.
  template <class R, class... A>
  static std::function<R(A...)> CreateDelegate(R (*method)(A...)) {
    return method;
  }
  // A member function bound to `target`; a virtual one calls the target's
  // own override.
  template <class C, class R, class... A>
  static std::function<R(A...)> CreateDelegate(R (C::*method)(A...), C* target) {
    return [method, target](A... args) -> R { return (target->*method)(std::forward<A>(args)...); };
  }
};

// A loosely typed value: a table cell, a shortcut argument.
using BoxedValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

struct ExtensionObject {
  // The value as a T (bool, an integer, an enumeration over one, a float or
  // a text): none gives T's default; a value of another type is converted
  // with the invariant culture, and one that does not convert gives the
  // default and an error line "ExtensionConvert.ConvertTo()\nMessage - ...".
  template <class T>
  static T ConvertTo(const BoxedValue& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(ConvertTo<std::underlying_type_t<T>>(value));
    } else {
      if (std::holds_alternative<std::monostate>(value)) return T{};
      if (const T* same = std::get_if<T>(&value)) return *same;
      T out{};
      Convert(value, &out);
      return out;
    }
  }

 private:
  static void Convert(const BoxedValue& value, bool* out);
  static void Convert(const BoxedValue& value, int32_t* out);
  static void Convert(const BoxedValue& value, int64_t* out);
  static void Convert(const BoxedValue& value, float* out);
  static void Convert(const BoxedValue& value, double* out);
  static void Convert(const BoxedValue& value, std::string* out);
};

}  // namespace DevKit_
