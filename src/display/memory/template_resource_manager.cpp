/*
 * Keeps one prepared, inactive instance per name and hands out copies of it. Both public creation
 * calls end in CreateCopy, which loads and prepares on a miss, stamps the time of use and clones
 * the cached instance. The update step ages the entries against those stamps and removes old ones.
 * Parked instances hang under the object pool manager, so its teardown destroys them and also
 * resets this cache.
 */
#include "display/memory/template_resource_manager.h"

#include "core/pool/storage.h"
#include "display/adapter_component.h"
#include "display/material_manager.h"
#include "core/util/debug/debug.h"
#include "display/memory/object_pool_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Zov::Utility::Memory {

namespace {
std::shared_ptr<TemplateResourceManager>& CurrentTemplateResourceManager() {
  // The instance (`_cInstance`), none until first asked for and after a release.
  static Engine::ResettableStatic<std::shared_ptr<TemplateResourceManager>> _cInstance(
      "Zov.Utility.Memory.TemplateResourceManager");
  return *_cInstance;
}
float GameTimeNow() { return static_cast<float>(Engine::FrameLoop::Main().Time().time); }

// A model's meshes: combined by its adapter when it carries one, else bound
// to the atlas of the texture type.
void TemplateResourcePrepareMeshes(const Engine::Ref<Engine::SceneObject>& instance, const std::string& name,
                                   Zov::Utility::Atlas::AtlasDefine::TextureType type) {
  // The adapter takes precedence: a model that has one is combined and is not bound to the atlas
  // here, whatever its type.
  if (auto adapter = instance->GetComponent<Zov::Scene::Display::Combination::AdapterComponent>()) {
    adapter->MakeCombine(instance->transform());
  } else if (type != Zov::Utility::Atlas::AtlasDefine::TextureType::Max) {
    if (auto materials = Zov::Utility::Matrial::MaterialManager::Instance())
      materials->MakeMeshRender(type, name, instance);
  }
}
}  // namespace

TemplateResourceManager::TemplateObject::TemplateObject(Engine::Ref<Engine::SceneObject> instance, float loadTime)
    : _cTemplate(std::move(instance)), fUsedStartTime(loadTime) {
  if (!_cTemplate) return;
  // Switched off before it is moved under the parking object. Without a pool manager it is left
  // with no parent.
  _cTemplate->SetActive(false);
  auto manager = ObjectPoolManager::Instance();
  _cTemplate->transform()->SetParent(manager ? manager->PoolSceneObjectTransform : Engine::Ref<Engine::Transform>(),
                                     true);
}

// Destroys the instance but leaves the map entry, which the caller has to erase.
void TemplateResourceManager::TemplateObject::Clear() {
  if (_cTemplate) Engine::Destroy(_cTemplate);
}

std::shared_ptr<TemplateResourceManager> TemplateResourceManager::Instance() {
  auto& current = CurrentTemplateResourceManager();
  if (!current) current = std::make_shared<TemplateResourceManager>();
  return current;
}

// Drops only the cache object; the parked instances are not destroyed here, as entries have no
// destructor that does so.
void TemplateResourceManager::Release() { CurrentTemplateResourceManager().reset(); }

Engine::Ref<Engine::SceneObject> TemplateResourceManager::Instantiate_ChangeMaterial(
    const Engine::Ref<Engine::SceneObject>& asset, int layer) {
  if (!asset) return {};
  Engine::Ref<Engine::SceneObject> instance = Engine::Instantiate(asset);
  if (instance) instance->layer(layer);
  return instance;
}

Engine::Ref<Engine::SceneObject> TemplateResourceManager::CreateTemplate(int bundleKind, const std::string& name,
                                                                         int layer) {
  // With no prepare step, the Max passed here is not read.
  return CreateCopy(bundleKind, name, layer, Zov::Utility::Atlas::AtlasDefine::TextureType::Max, nullptr);
}

Engine::Ref<Engine::SceneObject> TemplateResourceManager::Create(int bundleKind, const std::string& name,
                                                                 Zov::Utility::Atlas::AtlasDefine::TextureType type,
                                                                 int layer) {
  return CreateCopy(bundleKind, name, layer, type, &TemplateResourcePrepareMeshes);
}

Engine::Ref<Engine::SceneObject> TemplateResourceManager::CreateCopy(int bundleKind, const std::string& name, int layer,
                                                                     Zov::Utility::Atlas::AtlasDefine::TextureType type,
                                                                     Prepare prepare) {
  // The name alone is the key. Bundle kind and texture type matter only on a miss, so one name has
  // to stand for the same asset and the same preparation in all calls; the layer is set on every
  // copy.
  auto it = _cTemplateList.find(name);
  // An entry whose parked instance was destroyed with its parent loads again.
  if (it != _cTemplateList.end() && !it->second._cTemplate) {
    _cTemplateList.erase(it);
    it = _cTemplateList.end();
  }
  if (it == _cTemplateList.end()) {
    Engine::Ref<Engine::SceneObject> asset = Core_::Manager_::Storage_::Pool::LoadBundleAsset(bundleKind, name);
    if (!asset) {
      Debug::LogError("File not found : " + name);
      return {};
    }
    Engine::Ref<Engine::SceneObject> instance = Instantiate_ChangeMaterial(asset, layer);
    if (!instance) {
      Debug::LogError("File not found : " + name);
      return {};
    }
    // Prepared once, on the cached instance: every copy carries the result.
    if (prepare) prepare(instance, name, type);
    // Building the entry deactivates and parks the instance, so preparation above still sees it
    // active and outside the parking object. A failed load returns earlier and caches nothing, so
    // the next request tries again.
    it = _cTemplateList.emplace(name, TemplateObject(instance, GameTimeNow())).first;
  }
  // Hits are stamped too, so the age counts from the last request and not from loading.
  it->second.fUsedStartTime = GameTimeNow();
  Engine::Ref<Engine::SceneObject> copy = Instantiate_ChangeMaterial(it->second._cTemplate, layer);
  if (!copy) return {};
  // The cached instance is parked and inactive, so the copy is detached, named and only then
  // switched on.
  copy->transform()->SetParent(Engine::Ref<Engine::Transform>(), true);
  copy->name(it->second._cTemplate->name());
  copy->SetActive(true);
  return copy;
}

void TemplateResourceManager::OnUpdate(float) {
  const float now = GameTimeNow();
  for (auto& [name, entry] : _cTemplateList) {
    // Tests the age stored by an earlier step. An entry last used at 100 gets 601 stored by a step
    // at 701 and is removed by the step after that one.
    if (entry.fLivingTime > LIFE_TIME) {
      entry.Clear();
      // Erasing here would invalidate the iterator of the running loop, so names are collected and
      // erased afterwards.
      _cWillRemoveList.push_back(name);
    } else {
      entry.fLivingTime = now - entry.fUsedStartTime;
    }
  }
  RemoveInList();
}

void TemplateResourceManager::RemoveInList() {
  for (const auto& name : _cWillRemoveList) _cTemplateList.erase(name);
  // Emptied so that a name loaded again later is not erased by the next step.
  _cWillRemoveList.clear();
}

}  // namespace Zov::Utility::Memory
