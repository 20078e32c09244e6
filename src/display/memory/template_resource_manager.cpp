#include "display/memory/template_resource_manager.h"

#include "core/pool/storage.h"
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
}  // namespace

TemplateResourceManager::TemplateObject::TemplateObject(Engine::Ref<Engine::SceneObject> instance, float loadTime)
    : _cTemplate(std::move(instance)), fUsedStartTime(loadTime) {
  if (!_cTemplate) return;
  _cTemplate->SetActive(false);
  auto manager = ObjectPoolManager::Instance();
  _cTemplate->transform()->SetParent(manager ? manager->PoolSceneObjectTransform : Engine::Ref<Engine::Transform>(),
                                     true);
}

void TemplateResourceManager::TemplateObject::Clear() {
  if (_cTemplate) Engine::Destroy(_cTemplate);
}

std::shared_ptr<TemplateResourceManager> TemplateResourceManager::Instance() {
  auto& current = CurrentTemplateResourceManager();
  if (!current) current = std::make_shared<TemplateResourceManager>();
  return current;
}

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
    it = _cTemplateList.emplace(name, TemplateObject(instance, GameTimeNow())).first;
  }
  it->second.fUsedStartTime = GameTimeNow();
  Engine::Ref<Engine::SceneObject> copy = Instantiate_ChangeMaterial(it->second._cTemplate, layer);
  if (!copy) return {};
  copy->transform()->SetParent(Engine::Ref<Engine::Transform>(), true);
  copy->name(it->second._cTemplate->name());
  copy->SetActive(true);
  return copy;
}

void TemplateResourceManager::OnUpdate(float) {
  const float now = GameTimeNow();
  for (auto& [name, entry] : _cTemplateList) {
    if (entry.fLivingTime > LIFE_TIME) {
      entry.Clear();
      _cWillRemoveList.push_back(name);
    } else {
      entry.fLivingTime = now - entry.fUsedStartTime;
    }
  }
  RemoveInList();
}

void TemplateResourceManager::RemoveInList() {
  for (const auto& name : _cWillRemoveList) _cTemplateList.erase(name);
  _cWillRemoveList.clear();
}

}  // namespace Zov::Utility::Memory
