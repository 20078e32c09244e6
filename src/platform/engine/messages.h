#pragma once
// The engine's message call by name: a component class registers which of
// its operations answer a message name; Send calls them on every component
// of one object, SendUpwards on the object and each of its ancestors (from
// the object up), Broadcast on the object and all its descendants. Only
// active objects take messages. The argument travels as std::any and must
// have the parameter's type; an operation without parameter ignores it.
// When a receiver is required and no component answered, one error line is
// logged: "SendMessage <name> has no receiver!".
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/scene_object.h"

namespace Engine {

class Component;

enum class SendMessageOptions { RequireReceiver = 0, DontRequireReceiver = 1 };

class Messages {
 public:
  // Calls the operation on `c` when `c` is of the class; false when it is not.
  using Handler = std::function<bool(Component& c, const std::any& arg)>;

  // The parameter of a registered operation, as a catalogue of a class's
  // operations lists it.
  enum class ParamKind { None, Int, Float, Text, Other };
  struct Method {
    std::string name;
    ParamKind param = ParamKind::None;
  };

  template <class T>
  static void Register(const std::string& name, void (T::*method)()) {
    Add(name, std::type_index(typeid(T)), &IsA<T>, ParamKind::None, [method](Component& c, const std::any&) {
      T* t = dynamic_cast<T*>(&c);
      if (t == nullptr) return false;
      (t->*method)();
      return true;
    });
  }
  template <class T, class A>
  static void Register(const std::string& name, void (T::*method)(A)) {
    using Plain = std::remove_cvref_t<A>;
    constexpr ParamKind kind = std::is_same_v<Plain, int32_t>       ? ParamKind::Int
                               : std::is_same_v<Plain, float>       ? ParamKind::Float
                               : std::is_same_v<Plain, std::string> ? ParamKind::Text
                                                                    : ParamKind::Other;
    Add(name, std::type_index(typeid(T)), &IsA<T>, kind, [method, name](Component& c, const std::any& arg) {
      T* t = dynamic_cast<T*>(&c);
      if (t == nullptr) return false;
      if (const Plain* p = std::any_cast<Plain>(&arg)) {
        (t->*method)(*p);
      } else if (!arg.has_value() && std::is_default_constructible_v<Plain>) {
        if constexpr (std::is_default_constructible_v<Plain>) (t->*method)(Plain{});
      } else {
        WrongArgument(name, c);
      }
      return true;
    });
  }

  // True when at least one component answered.
  static bool Send(const Ref<SceneObject>& target, const std::string& name, const std::any& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  // As Send, also on an inactive object: the calls a designer wires to an
  // event (showing a hidden panel is the usual one).
  static bool Call(const Ref<SceneObject>& target, const std::string& name, const std::any& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  static bool SendUpwards(const Ref<SceneObject>& target, const std::string& name, const std::any& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
  static bool Broadcast(const Ref<SceneObject>& target, const std::string& name, const std::any& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // An operation that takes whatever argument arrives (none included) and
  // tells the kinds apart itself: for a message its senders send with
  // arguments of different types.
  template <class T>
  static void RegisterAny(const std::string& name, void (T::*method)(const std::any&)) {
    Add(name, std::type_index(typeid(T)), &IsA<T>, ParamKind::Other, [method](Component& c, const std::any& arg) {
      T* t = dynamic_cast<T*>(&c);
      if (t == nullptr) return false;
      (t->*method)(arg);
      return true;
    });
  }

  // Whether `c` answers `name`: an operation of its own class or of a base
  // of it is registered for the name (as delivery finds one), asked without
  // calling it.
  static bool Answers(const Component& c, const std::string& name);
  // The operations registered for exactly this class (not its bases'), in
  // the order they were registered.
  static std::vector<Method> MethodsOf(std::type_index type);

 private:
  // Whether a component is of the registering class (or derives from it).
  using IsFn = bool (*)(const Component& c);
  template <class T>
  static bool IsA(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
  }
  static void Add(const std::string& name, std::type_index type, IsFn is, ParamKind param, Handler handler);
  static void WrongArgument(const std::string& name, const Component& c);
};

}  // namespace Engine
