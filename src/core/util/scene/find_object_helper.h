#pragma once
// Finds named descendants of its object and remembers each name found, so a
// repeated lookup costs one probe after the first deep search. A cached
// object is returned as it is, even after it was renamed, moved or destroyed
// (a destroyed one then fails the caller's liveness test); names not found are
// not cached and are searched again each time.
#include <string>
#include <unordered_map>

#include "core/ui/behaviour_vantel.h"

namespace Vantel::Framework::Helper {

class FindObjectHelper : public BehaviourVantel {
 public:
  FindObjectHelper() = default;
  // A clone starts with an empty cache.
  FindObjectHelper(const FindObjectHelper& other) : BehaviourVantel(other) {}

  Engine::Ref<Engine::SceneObject> FindTargetObject(const std::string& objectName);

 private:
  std::unordered_map<std::string, Engine::Ref<Engine::SceneObject>> _objectCache;
};

}  // namespace Vantel::Framework::Helper
