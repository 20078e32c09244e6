/*
 * A lookup tries the cache first, then searches deeply from this component's own transform, and
 * stores a hit only.
 */
#include "core/util/scene/find_object_helper.h"

#include "core/util/scene/transform_extension.h"

namespace Vantel::Framework::Helper {

Engine::Ref<Engine::SceneObject> FindObjectHelper::FindTargetObject(const std::string& objectName) {
  auto it = _objectCache.find(objectName);
  if (it != _objectCache.end()) return it->second;
  Engine::Ref<Engine::Transform> own = Engine::Component::transform();
  if (!own) return {};
  Engine::Ref<Engine::Transform> found = Extension::TransformExtension::FindDeepChild(own, objectName);
  if (!found) return {};
  Engine::Ref<Engine::SceneObject> o = found->sceneObject();
  // Keyed by the requested name: once stored, the entry answers for that name for as long as this
  // component lives, as nothing here removes entries.
  _objectCache.emplace(objectName, o);
  return o;
}

}  // namespace Vantel::Framework::Helper
