#pragma once
// Name-based searches below a root, depth first in child order; names are
// compared exactly.
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"

namespace Zov::Utility {

class Find {
 public:
  using TransformRef = Engine::Ref<Engine::Transform>;

  // The root itself when named so, else the first descendant with that name.
  static TransformRef FindChildRecursively(const TransformRef& root, const std::string& name) {
    return GetChild(root, name, false);
  }
  // As above, counting only self-active objects and not searching below
  // inactive ones.
  static TransformRef FindActiveChildRecursively(const TransformRef& root, const std::string& name) {
    return GetChild(root, name, true);
  }
  // Appends the root (when named so) and every descendant with that name;
  // true when `result` is then not empty (entries already in it count).
  static bool FindAllChildRecursively(const TransformRef& root, const std::string& name,
                                      std::vector<TransformRef>& result) {
    GatherChild(root, name, result);
    return !result.empty();
  }
  static TransformRef GetChild(const TransformRef& root, const std::string& name, bool isOnlyActivated);
  static void GatherChild(const TransformRef& root, const std::string& name, std::vector<TransformRef>& result);
  // The layer of the root and all its descendants.
  static void SetObjectLayerRecursively(const TransformRef& root, int layer);
};

}  // namespace Zov::Utility
