/*
 * Lets an object be found by its authored id and announces when it is switched on or off.
 * FindSceneObject serves the general lookup, which asks each marker in turn, while SceneObjectID
 * searches the markers directly. Both match ids exactly and refuse empty ones. The enable and
 * disable events go through one shared reporter.
 */
#include "core/util/scene/scene_object_id.h"

#include "platform/engine/frame_loop.h"

namespace Zov::Utility::SceneObjectID {

namespace {
// Returned by reference, so the setter replaces the shared reporter itself and later events use
// the new one.
ComponentSceneObjectID::TriggerReporter& Reporter() {
  static Engine::ResettableStatic<ComponentSceneObjectID::TriggerReporter, Engine::StaticLifetime::NeverEnds> r(
      "Zov.Utility.SceneObjectID.ComponentSceneObjectID");
  return *r;
}
}  // namespace

void ComponentSceneObjectID::SetTriggerReporter(TriggerReporter reporter) { Reporter() = std::move(reporter); }

// The type name is ignored because this class serves a single find type.
Engine::Ref<Engine::SceneObject> ComponentSceneObjectID::FindSceneObject(const std::string&, const std::string& id) {
  if (id.empty() || id != Id) return {};
  Engine::Ref<Engine::SceneObject> o = sceneObject();
  // An object whose own flag is on still counts as hidden under an inactive parent.
  if (!o || !o->activeInHierarchy()) return {};
  return o;
}

void ComponentSceneObjectID::OnEnable() {
  // An empty std::function tests false; calling it would throw, so events before a reporter is
  // installed are dropped.
  if (auto& r = Reporter()) r("ComponentSceneObjectID:" + Id, true);
}

void ComponentSceneObjectID::OnDisable() {
  if (auto& r = Reporter()) r("ComponentSceneObjectID:" + Id, false);
}

Engine::Ref<ComponentSceneObjectID> SceneObjectID::GetComponentSceneObjectID(const std::string& id) {
  if (id.empty()) return {};
  for (auto& c : Engine::FindObjectsOfType<ComponentSceneObjectID>()) {
    // With duplicate ids, the first marker in the engine's search order is returned.
    if (!c->Id.empty() && c->Id == id) return c;
  }
  return {};
}

Engine::Ref<Engine::SceneObject> SceneObjectID::GetSceneObject(const std::string& id) {
  Engine::Ref<ComponentSceneObjectID> c = GetComponentSceneObjectID(id);
  return c ? c->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

}  // namespace Zov::Utility::SceneObjectID
