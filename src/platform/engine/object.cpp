#include "platform/engine/object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/engine/registry.h"

namespace Engine {

namespace {
// The first id is 1, so 0 stays free as the id of an unset Ref.
int64_t NextInstanceId() {
  static int64_t next = 0;
  return ++next;
}
}  // namespace

Object::Object() : instance_id_(NextInstanceId()) {}
// With a copied id, a Ref to the copy would equal a Ref to its source.
Object::Object(const Object&) : std::enable_shared_from_this<Object>(), instance_id_(NextInstanceId()) {}

namespace {
std::string Demangle(const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = (status == 0 && demangled != nullptr) ? demangled : mangled;
  // The name is already copied into `out`; after a failed demangle the pointer is null, which free
  // accepts.
  std::free(demangled);
  return out;
}
}  // namespace

std::string TypeName(const std::type_info& type) { return Demangle(type.name()); }
std::string TypeName(std::type_index type) { return Demangle(type.name()); }
std::string TypeFullName(const std::type_info& type) { return TypeFullName(std::type_index(type)); }

std::string TypeFullName(std::type_index type) {
  std::string name = TypeName(type);
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    // "A::B" becomes "A.B"; a lone colon is kept.
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

namespace detail {
// Destroyed, never registered objects: every engine operation on them does
// nothing and every query answers none.
template <>
SceneObject* DeadStandIn<SceneObject>() {
  static SceneObject* dead = [] {
    static std::shared_ptr<SceneObject> keep = std::make_shared<SceneObject>();
    Registry::MarkDead(keep.get());
    return keep.get();
  }();
  return dead;
}
template <>
Transform* DeadStandIn<Transform>() {
  static Transform* dead = [] {
    static std::shared_ptr<Transform> keep = std::make_shared<Transform>();
    Registry::MarkDead(keep.get());
    return keep.get();
  }();
  return dead;
}
}  // namespace detail

}  // namespace Engine
