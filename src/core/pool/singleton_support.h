#pragma once
// Shared by the singleton bases: the error line for several instances and the
// name of each class's reset.
#include <string>
#include <typeinfo>

#include "platform/engine/frame_loop.h"
#include "platform/engine/object.h"

namespace Vantel::Framework::Singletons {

inline constexpr const char* kSeveralInstances =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
    "might fix it.";

// A (base, class) pair registers its reset under a name made of both.
template <class Base, class T>
std::string ResetName() {
  return Engine::TypeName(typeid(Base)) + "<" + Engine::TypeName(typeid(T)) + ">";
}

}  // namespace Vantel::Framework::Singletons
