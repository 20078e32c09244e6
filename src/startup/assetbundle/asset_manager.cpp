/*
 * Hands out scene objects made from bundle templates and takes them back for reuse. A request
 * turns kind and file name into one key, loads the template if the pools don't have that key yet,
 * then asks the pools for an instance, passing one hook for new instances and one for instances
 * handed out. The shorter overloads fill in defaults and end in the five-argument
 * GetPooledObjectWithResult. The pools are built lazily and dropped on scene unload and on
 * release; Init must have run for the unload to be noticed.
 */
#include "startup/assetbundle/asset_manager.h"

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "display/adapter_component.h"
#include "display/material_manager.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "startup/assetbundle/resource_manager.h"

namespace Zov::Scene {

using Vantel::Framework::PooledObject;
using Zov::Scene::Display::Combination::AdapterComponent;

namespace {

// The lookup comes first, and "Max" is used only when it gives no name. A value with neither falls
// back to its number, so 57 would become "57" and unnamed kinds still get keys of their own.
std::string KindName(BundleDefine::bundleKind kind) {
  if (const auto name = BundleDefine::BundleName(kind)) return std::string(*name);
  if (kind == BundleDefine::bundleKind::Max) return "Max";
  return std::to_string(static_cast<int32_t>(kind));
}

}  // namespace

// Passes the restore callback on explicitly, so that returning the instance through this handle
// also runs what was set on the pool's handle, such as the clearing of adapter parts.
AssetManager::Pooled::Pooled(const PooledObject<Engine::SceneObject>& handle) : PooledObject(handle) {
  OnRestore(handle.OnRestore());
}

void AssetManager::Pooled::CompleteRestoreToPool() {
  // The reference is taken before the restore, because the move below still needs the object after
  // the handle has given it back.
  const Engine::Ref<Engine::SceneObject> object = Target();
  if (!object) return;
  RestoreToPool();
  // IsValid is asked before Instance, so a return after the manager has gone leaves the instance
  // under its current parent. The object is tested again because the restore runs callbacks that
  // may have destroyed it.
  if (AssetManager::IsValid() && object) object->transform()->SetParent(AssetManager::Instance()->transform());
}

// The kind is part of the key so that the same file name in two kinds gets two pools.
std::string AssetManager::PoolKey(BundleDefine::bundleKind kind, const std::string& fileName) {
  return Text::Format("{0}/{1}", KindName(kind), fileName);
}

// The reference holds only until DropPools destroys the pools, so don't keep it across a scene
// unload.
AssetManager::ScenePool& AssetManager::SceneObjectPool() {
  if (!_sceneObjectPool) _sceneObjectPool = std::make_unique<ScenePool>();
  return *_sceneObjectPool;
}

void AssetManager::Init() {
  // A repeated Init removes the earlier listener first; otherwise one unload would be handled
  // twice.
  if (_unloadListener) Engine::SceneManager::sceneUnloaded().RemoveListener(*_unloadListener);
  Engine::Ref<AssetManager> self(this);
  // The listener holds a Ref and tests it, so an unload that comes after the manager is destroyed
  // does nothing.
  _unloadListener = Engine::SceneManager::sceneUnloaded().AddListener([self](Engine::Scene) {
    if (self) self->OnSceneUnloaded();
  });
}

// The base release comes last, so no member is touched after it. The listener id is cleared so
// that a later Init doesn't try to remove it again.
void AssetManager::Release() {
  if (_unloadListener) Engine::SceneManager::sceneUnloaded().RemoveListener(*_unloadListener);
  _unloadListener.reset();
  DropPools();
  XSingletonSceneObject<AssetManager>::Release();
}

void AssetManager::OnSceneUnloaded() { DropPools(); }

// Harmless when no pools exist, so a release right after a scene unload is fine. The next request
// builds new pools and loads its template again.
void AssetManager::DropPools() {
  if (_sceneObjectPool) _sceneObjectPool->ClearAllPool();
  _sceneObjectPool.reset();
}

Engine::Ref<Engine::SceneObject> AssetManager::LoadAsset(BundleDefine::bundleKind kind,
                                                         const std::string& templateName) {
  const auto request = Assetbundle::ResourceManager::Instance()->LoadAssets(kind, templateName, false,
                                                                             Assetbundle::AssetType::SceneObject);
  // Only a missing request is logged here. A request without a usable asset returns an empty
  // reference with no message from this method.
  if (request) return request->GetAsset<Engine::SceneObject>();
  Debug::LogError(Text::Format("assetbundle[{0}] doesn't have asset[{1}]", KindName(kind), templateName));
  return {};
}

std::optional<AssetManager::Taken> AssetManager::GetPooledObjectWithResult(BundleDefine::bundleKind kind,
                                                                           const std::string& fileName,
                                                                           TextureType textureType,
                                                                           const std::string& atlasKey,
                                                                           const LoadCallback& onLoad) {
  const std::string key = PoolKey(kind, fileName);
  ScenePool& pools = SceneObjectPool();
  // The template is registered only after it has loaded, so a failed load leaves no empty pool
  // behind and the next request tries again.
  if (!pools.IsContainsSource(key)) {
    const auto source = LoadAsset(kind, fileName);
    if (!source) return std::nullopt;
    pools.AddToInstantiateSource(key, source, 0);
  }
  // Assumes reuse; the hook below changes it when the pool has to make an instance.
  PoolingResult result = PoolingResult::Reused;
  // Captures locals by reference, so this hook must not be kept past the present call.
  auto made = [&result, textureType, &atlasKey, &onLoad](const Engine::Ref<Engine::SceneObject>& instance) {
    result = PoolingResult::Instantiated;
    // Max stands for no texture, as the overloads without a texture type pass it. An instance with
    // an adapter skips the binding and goes through MakeCombine in handedOut instead.
    if (textureType != TextureType::Max && !instance->GetComponent<AdapterComponent>()) {
      Utility::Matrial::MaterialManager::Instance()->MakeMeshRender(textureType, atlasKey, instance);
    }
    // Runs after the material binding, so the callback sees the instance with its renderer set up.
    // It isn't called for a reused instance.
    if (onLoad) onLoad(instance);
  };
  auto handedOut = [](const std::shared_ptr<PooledObject<Engine::SceneObject>>& handle) {
    const auto instance = handle->Target();
    const auto adapter = instance ? instance->GetComponent<AdapterComponent>() : Engine::Ref<AdapterComponent>();
    if (!adapter) return;
    adapter->MakeCombine();
    // The callback already on the handle is kept and runs before the parts are cleared; setting
    // the new one alone would lose it.
    auto earlier = handle->OnRestore();
    handle->OnRestore([earlier](const Engine::Ref<Engine::SceneObject>& object) {
      if (earlier) earlier(object);
      // The adapter is looked up again on return instead of being captured, since the object or
      // its component may be gone by then.
      if (const auto a = object ? object->GetComponent<AdapterComponent>() : Engine::Ref<AdapterComponent>()) {
        a->ClearPart();
      }
    });
  };
  const auto handle = pools.GetPooledObject(key, made, handedOut);
  if (!handle) return std::nullopt;
  // The Pooled is built after the pool has run handedOut, so the restore callback it copies
  // includes the clearing of parts.
  return Taken{std::make_shared<Pooled>(*handle), result};
}

std::optional<AssetManager::Taken> AssetManager::GetPooledObjectWithResult(BundleDefine::bundleKind kind,
                                                                           const std::string& fileName,
                                                                           TextureType textureType,
                                                                           const std::string& atlasKey) {
  // An empty callback tests false in the full overload and is skipped there.
  return GetPooledObjectWithResult(kind, fileName, textureType, atlasKey, LoadCallback());
}
std::optional<AssetManager::Taken> AssetManager::GetPooledObjectWithResult(BundleDefine::bundleKind kind,
                                                                           const std::string& fileName,
                                                                           TextureType textureType,
                                                                           const LoadCallback& onLoad) {
  // Without an atlas key the file name serves as one: a file "tank" is bound with the key "tank".
  return GetPooledObjectWithResult(kind, fileName, textureType, fileName, onLoad);
}
std::optional<AssetManager::Taken> AssetManager::GetPooledObjectWithResult(BundleDefine::bundleKind kind,
                                                                           const std::string& fileName,
                                                                           TextureType textureType) {
  return GetPooledObjectWithResult(kind, fileName, textureType, fileName, LoadCallback());
}
std::optional<AssetManager::Taken> AssetManager::GetPooledObjectWithResult(BundleDefine::bundleKind kind,
                                                                           const std::string& fileName,
                                                                           const LoadCallback& onLoad) {
  // Max skips the material binding, so the empty atlas key is never read.
  return GetPooledObjectWithResult(kind, fileName, TextureType::Max, std::string(), onLoad);
}
std::optional<AssetManager::Taken> AssetManager::GetPooledObjectWithResult(BundleDefine::bundleKind kind,
                                                                           const std::string& fileName) {
  return GetPooledObjectWithResult(kind, fileName, TextureType::Max, std::string(), LoadCallback());
}

namespace {
// Turns an empty result into a null pointer, so callers of GetPooledObject have one null check to
// make.
std::shared_ptr<AssetManager::Pooled> HandleOf(const std::optional<AssetManager::Taken>& taken) {
  return taken ? taken->first : nullptr;
}
}  // namespace

// Each GetPooledObject overload calls the GetPooledObjectWithResult of the same parameters, so the
// defaults are chosen in one place.
std::shared_ptr<AssetManager::Pooled> AssetManager::GetPooledObject(BundleDefine::bundleKind kind,
                                                                    const std::string& fileName,
                                                                    TextureType textureType,
                                                                    const std::string& atlasKey,
                                                                    const LoadCallback& onLoad) {
  return HandleOf(GetPooledObjectWithResult(kind, fileName, textureType, atlasKey, onLoad));
}
std::shared_ptr<AssetManager::Pooled> AssetManager::GetPooledObject(BundleDefine::bundleKind kind,
                                                                    const std::string& fileName,
                                                                    TextureType textureType,
                                                                    const std::string& atlasKey) {
  return HandleOf(GetPooledObjectWithResult(kind, fileName, textureType, atlasKey));
}
std::shared_ptr<AssetManager::Pooled> AssetManager::GetPooledObject(BundleDefine::bundleKind kind,
                                                                    const std::string& fileName,
                                                                    TextureType textureType,
                                                                    const LoadCallback& onLoad) {
  return HandleOf(GetPooledObjectWithResult(kind, fileName, textureType, onLoad));
}
std::shared_ptr<AssetManager::Pooled> AssetManager::GetPooledObject(BundleDefine::bundleKind kind,
                                                                    const std::string& fileName,
                                                                    TextureType textureType) {
  return HandleOf(GetPooledObjectWithResult(kind, fileName, textureType));
}
std::shared_ptr<AssetManager::Pooled> AssetManager::GetPooledObject(BundleDefine::bundleKind kind,
                                                                    const std::string& fileName,
                                                                    const LoadCallback& onLoad) {
  return HandleOf(GetPooledObjectWithResult(kind, fileName, onLoad));
}
std::shared_ptr<AssetManager::Pooled> AssetManager::GetPooledObject(BundleDefine::bundleKind kind,
                                                                    const std::string& fileName) {
  return HandleOf(GetPooledObjectWithResult(kind, fileName));
}

}  // namespace Zov::Scene
