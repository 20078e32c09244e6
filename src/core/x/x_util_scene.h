#pragma once
// The scene-object helpers of XUtil: copying templates under a parent,
// attaching, layers, searching by name, components, scenes, quality and the
// application and screen switches. Materials, sounds and the ground ray have
// no model in this headless engine and are not offered.
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace XUtil {

// A copy of the template as a new root object; none for no template.
Engine::Ref<Engine::SceneObject> Instantiate(const Engine::Ref<Engine::SceneObject>& source);
// A copy under `parent` that sits there as the template sat under its own
// parent: the template's local position, rotation and scale. Without a parent
// as the first form.
Engine::Ref<Engine::SceneObject> Instantiate(const Engine::Ref<Engine::SceneObject>& source,
                                             const Engine::Ref<Engine::Transform>& parent);
inline Engine::Ref<Engine::SceneObject> InstantiateTemplate(const Engine::Ref<Engine::SceneObject>& source) {
  return XUtil::Instantiate(source);
}
inline Engine::Ref<Engine::SceneObject> InstantiateTemplate(const Engine::Ref<Engine::SceneObject>& source,
                                                            const Engine::Ref<Engine::Transform>& parent) {
  return XUtil::Instantiate(source, parent);
}
Engine::Ref<Engine::SceneObject> NewSceneObject(const std::string& name);

// The target's world position becomes the parent's plus the target's local
// position; then it goes under the parent keeping its world placement.
void AttachByWorld(const Engine::Ref<Engine::Transform>& target, const Engine::Ref<Engine::Transform>& parent);
// Under the parent with the local position, rotation and scale it had before.
void AttachByLocal(const Engine::Ref<Engine::Transform>& target, const Engine::Ref<Engine::Transform>& parent);

// The object and all its descendants, depth first; nothing for no object.
void SetLayerRecursively(const Engine::Ref<Engine::SceneObject>& obj, int newLayer);

// `t` when its name is `name`, else the first match depth first, pre-order,
// in child order; none when absent.
Engine::Ref<Engine::Transform> FindTransform(std::string_view name, const Engine::Ref<Engine::Transform>& t);

template <class T>
Engine::Ref<T> FindComponent(std::string_view name, const Engine::Ref<Engine::Transform>& transform) {
  const Engine::Ref<Engine::Transform> found = FindTransform(name, transform);
  if (!found) return {};
  return found->template GetComponent<T>();
}
// Writes the component to `out` only when one is found.
template <class T>
void FindComponent(std::string_view name, const Engine::Ref<Engine::Transform>& transform, Engine::Ref<T>& out) {
  if (Engine::Ref<T> c = FindComponent<T>(name, transform)) out = c;
}
// The object's T, else that of its nearest ancestor with one.
template <class T>
Engine::Ref<T> FindComponentInParents(const Engine::Ref<Engine::SceneObject>& go) {
  if (!go) return {};
  for (Engine::Ref<Engine::Transform> t = go->transform(); t; t = t->parent()) {
    if (Engine::Ref<T> c = t->template GetComponent<T>()) return c;
  }
  return {};
}
template <class T>
void EnableBehaviour(const Engine::Ref<Engine::SceneObject>& obj, bool enabled) {
  if (!obj) return;
  if (Engine::Ref<T> c = obj->template GetComponent<T>()) c->enabled(enabled);
}
template <class T>
void RemoveComponent(const Engine::Ref<Engine::SceneObject>& obj) {
  if (!obj) return;
  if (Engine::Ref<T> c = obj->template GetComponent<T>()) Engine::ObjectOps::Destroy(c);
}

inline void ScreenOff() {}
void AppQuit();
void ScreenNeverSleep();
void ScreenSleepTimeout(int sec);
void RunInBackground(bool b);
Engine::Scene LoadScene(const std::string& scene_name);
std::shared_ptr<Engine::AsyncOperation> LoadSceneAsync(const std::string& scene_name);
const std::string& DeviceID();
const std::string& DeviceModel();
// Changes the level (with the expensive changes) only when it differs.
void SetQualityLevel(int index);
int GetQualityLevel();

}  // namespace XUtil
