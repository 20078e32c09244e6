/*
 * Holds the larger tree operations, which walk children by index, and a named lookup that is
 * delegated to a helper component on the object.
 */
#include "core/util/scene/scene_object_extension.h"

#include "core/util/scene/find_object_helper.h"

namespace Vantel::Framework::Extension {

void SceneObjectExtension::SetLayerRecursively(const SceneObjectRef& self, int layer) {
  self->layer(layer);
  Engine::Ref<Engine::Transform> t = self->transform();
  const int count = t->childCount();
  for (int i = 0; i < count; ++i) SetLayerRecursively(t->GetChild(i)->sceneObject(), layer);
}

// Counting upward relies on the deferred destruction: if children left at once, the later ones
// would shift down and every second one would be skipped.
void SceneObjectExtension::RemoveAllChildren(const TransformRef& parent) {
  const int count = parent->childCount();
  for (int i = 0; i < count; ++i) Engine::Destroy(parent->GetChild(i)->sceneObject());
}

void SceneObjectExtension::SetActiveAllChildren(const TransformRef& parent, bool value) {
  const int count = parent->childCount();
  for (int i = 0; i < count; ++i) parent->GetChild(i)->sceneObject()->SetActive(value);
}

SceneObjectExtension::SceneObjectRef SceneObjectExtension::FindTargetObject(const SceneObjectRef& obj,
                                                                            const std::string& objectName) {
  // The helper stays on the object with its cache, so later lookups on the same object reuse it.
  // This also means that a lookup can add a component.
  Engine::Ref<Helper::FindObjectHelper> helper = GetOrAddComponent<Helper::FindObjectHelper>(obj);
  if (!helper) return {};
  return helper->FindTargetObject(objectName);
}

}  // namespace Vantel::Framework::Extension
