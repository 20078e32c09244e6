/*
 * Collects weak component handles, each with a text made when it was added, and on request logs
 * those that are destroyed but still in memory. The text has to be made in AddRef, while the
 * object's name and parents can still be read. PrintLog then needs only the handle's state and
 * that stored text, and it changes no entry.
 */
#include "core/util/debug/component_reference_manager.h"

#include <typeinfo>
#include <vector>

#include "core/util/debug/debug.h"
#include "platform/engine/frame_loop.h"

ComponentReferenceManager& ComponentReferenceManager::Instance() {
  static Engine::ResettableStatic<ComponentReferenceManager, Engine::StaticLifetime::NeverEnds> instance(
      "ComponentReferenceManager");
  return *instance;
}

std::string ComponentReferenceManager::GetSceneObjectPath(const Engine::Ref<Engine::Component>& component) {
  Engine::Component* c = component.Unchecked();
  if (c == nullptr) return {};
  std::vector<std::string> names;  // the object's first, the root's last
  // Climbs from the object to the root, so the names are joined in reverse below: C under B under
  // A gives "/A/B/C".
  for (Engine::Ref<Engine::Transform> t = c->transform(); t.Unchecked() != nullptr; t = t.Unchecked()->parent()) {
    Engine::Ref<Engine::SceneObject> o = t.Unchecked()->sceneObject();
    names.push_back(o.Unchecked() ? o.Unchecked()->name() : std::string());
  }
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    path += '/';
    path += *it;
  }
  return path;
}

void ComponentReferenceManager::AddRef(const Engine::Ref<Engine::Component>& component) {
  Engine::Component* c = component.Unchecked();
  if (c == nullptr) return;
  // Uses the count before it is raised, so the first entry has index 0.
  const std::string description = Zov::Text::Format(
      "Index:<color=red>{0}</color> ComponentType:<color=red>{1}</color> SceneObject:<color=red>{2}</color>", count,
      Engine::TypeFullName(typeid(*c)), GetSceneObjectPath(component));
  refs.emplace_back(description, component);
  ++count;
}

void ComponentReferenceManager::PrintLog() {
  Debug::LogError("ComponentList :");
  for (const auto& [description, ref] : refs) {
    Engine::Component* c = ref.Unchecked();
    // Must come before the scene object is asked for below, which goes through this pointer.
    if (c == nullptr) continue;  // freed
    if (ref) continue;           // alive and attached
    if (c->sceneObject()) {
      // The component itself was destroyed; its object still stands.
      Debug::LogErrorFormat("Target is null {0}", description);
    } else {
      Debug::LogErrorFormat("Component attached game object is null {0}", description);
    }
  }
}
