#pragma once
// A developer tool: remembers components by weak handle and reports those that
// outlived their scene objects. Entries are never removed.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene_object.h"

class ComponentReferenceManager {
 public:
  static ComponentReferenceManager& Instance();

  // Stores the component under "Index:<color=red>{count}</color>
  // ComponentType:<color=red>{type}</color> SceneObject:<color=red>{path}</color>".
  void AddRef(const Engine::Ref<Engine::Component>& component);
  // "/root/.../object" of the component's scene object.
  static std::string GetSceneObjectPath(const Engine::Ref<Engine::Component>& component);
  // Logs "ComponentList :" and a line for every remembered component whose
  // memory is still there but which is destroyed ("Target is null {0}") or
  // whose scene object is destroyed ("Component attached game object is null
  // {0}"); freed components are skipped.
  void PrintLog();

  // In insertion order.
  std::vector<std::pair<std::string, Engine::Ref<Engine::Component>>> refs;
  int count = 0;
};
