#pragma once
// Shared by the singleton bases: the error line for several instances and the
// per-class reset registration.
#include <string>
#include <typeinfo>

#include "platform/engine/frame_loop.h"
#include "platform/engine/object.h"

namespace Vantel::Framework::Singletons {

inline constexpr const char* kSeveralInstances =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
    "might fix it.";

// Registers `reset` once per (base, class) pair, named after both.
template <class Base, class T, class Fn>
void RegisterResetOnce(Fn reset) {
  static const bool registered = [&reset] {
    Engine::StaticReset::Register(Engine::TypeName(typeid(Base)) + "<" + Engine::TypeName(typeid(T)) + ">", reset);
    return true;
  }();
  (void)registered;
}

}  // namespace Vantel::Framework::Singletons
