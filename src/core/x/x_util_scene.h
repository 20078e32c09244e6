#pragma once
// The scene-object helpers of XUtil: copying templates under a parent,
// attaching, the materials of a mesh renderer, the sound of an object's audio
// source, layers, searching by name, components, scenes, quality and the
// application and screen switches. The ground ray has no physics model in
// this engine and is not offered.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Engine {
struct AudioClip;
struct Material;
class Texture;
}  // namespace Engine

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

// ---- materials of the object's mesh renderer ----
// The renderer's own material, changed in place; none without a mesh renderer
// or a material. It lives as long as the renderer keeps it: look it up where
// it is used.
Engine::Material* GetMaterial(const Engine::Ref<Engine::SceneObject>& Obj);
// Every material of the renderer, in sub-mesh order; none without one.
std::vector<Engine::Material> GetMaterials(const Engine::Ref<Engine::SceneObject>& Obj);
// The material at `Index` while it is below the count, else none.
std::optional<Engine::Material> GetMaterialByIndex(const Engine::Ref<Engine::SceneObject>& Obj, int Index);
// "_MainTex" of the material (of the one at `MatIndex`); nothing without it.
void SetMainTex(const Engine::Ref<Engine::SceneObject>& Obj, std::shared_ptr<Engine::Texture> Tex);
void SetMainTexByIndex(const Engine::Ref<Engine::SceneObject>& Obj, int MatIndex, std::shared_ptr<Engine::Texture> Tex);
// "_Color" of the material keeps its red, green and blue and takes the alpha.
void SetAlpha(const Engine::Ref<Engine::SceneObject>& Obj, float Alpha);
void SetAlphaByIndex(const Engine::Ref<Engine::SceneObject>& Obj, int MatIndex, float Alpha);
void SetColor(const Engine::Ref<Engine::SceneObject>& Obj, Engine::Color C);

// ---- the sound of the object's audio source ----
// False for no object or no audio source.
bool IsPlayingSound(const Engine::Ref<Engine::SceneObject>& Obj);
// Sets the clip and the loop and plays it; nothing without an object, a clip
// or an audio source.
void PlaySound(const Engine::Ref<Engine::SceneObject>& Obj, std::shared_ptr<Engine::AudioClip> A, bool bLoop);
void StopSound(const Engine::Ref<Engine::SceneObject>& Obj);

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
inline void DebugVectorLog(std::string_view Str, const Engine::Vector3& V) {
  (void)Str;
  (void)V;
}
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
