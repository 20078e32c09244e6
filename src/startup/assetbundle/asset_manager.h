#pragma once
// The pooled asset manager: instances of object templates from the bundles
// (field objects, home-base models, effects), one pool per template, keyed
// "<bundle kind>/<file name>". A pool's template is loaded on its first
// request; every pool goes at each scene unload, so neither instances nor
// templates outlive a scene. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/pool/object_pool_multi_source.h"
#include "core/pool/x_singleton_scene_object.h"
#include "display/atlas_define.h"
#include "startup/assetbundle/bundle_define.h"

namespace Zov::Scene {

class AssetManager : public XSingletonSceneObject<AssetManager> {
 public:
  static constexpr const char* FullName = "Zov.Scene.AssetManager";

  using TextureType = Zov::Utility::Atlas::AtlasDefine::TextureType;
  using LoadCallback = std::function<void(const Engine::Ref<Engine::SceneObject>&)>;
  using ScenePool = Vantel::Framework::ObjectPoolMultiSource<std::string, Engine::SceneObject>;

  enum class PoolingResult : int32_t { Reused = 0, Instantiated = 1, Failed = 2 };

  // The handle of a taken instance.
  class Pooled : public Vantel::Framework::PooledObject<Engine::SceneObject> {
   public:
    explicit Pooled(const Vantel::Framework::PooledObject<Engine::SceneObject>& handle);
    // Puts a live instance back in its pool (its restore callback runs) and,
    // while the manager exists, moves it under the manager's node, away from
    // the scene part that used it. A dead instance is passed over.
    void CompleteRestoreToPool();
  };
  using Taken = std::pair<std::shared_ptr<Pooled>, PoolingResult>;

  // Pool key of a kind's file: "<kind name>/<file name>".
  static std::string PoolKey(BundleDefine::bundleKind kind, const std::string& fileName);

  // An instance of the kind's template `fileName`, with whether it was reused
  // or made; none when the template cannot be loaded. A new instance without
  // a part adapter is bound to its atlas (when the texture type is not Max),
  // then given to `onLoad`; every instance with an adapter has its parts
  // combined, and cleared again when it goes back.
  std::optional<Taken> GetPooledObjectWithResult(BundleDefine::bundleKind kind, const std::string& fileName,
                                                 TextureType textureType, const std::string& atlasKey,
                                                 const LoadCallback& onLoad);
  std::optional<Taken> GetPooledObjectWithResult(BundleDefine::bundleKind kind, const std::string& fileName,
                                                 TextureType textureType, const std::string& atlasKey);
  std::optional<Taken> GetPooledObjectWithResult(BundleDefine::bundleKind kind, const std::string& fileName,
                                                 TextureType textureType, const LoadCallback& onLoad);
  std::optional<Taken> GetPooledObjectWithResult(BundleDefine::bundleKind kind, const std::string& fileName,
                                                 TextureType textureType);
  std::optional<Taken> GetPooledObjectWithResult(BundleDefine::bundleKind kind, const std::string& fileName,
                                                 const LoadCallback& onLoad);
  std::optional<Taken> GetPooledObjectWithResult(BundleDefine::bundleKind kind, const std::string& fileName);

  // The same, the handle only.
  std::shared_ptr<Pooled> GetPooledObject(BundleDefine::bundleKind kind, const std::string& fileName,
                                          TextureType textureType, const std::string& atlasKey,
                                          const LoadCallback& onLoad);
  std::shared_ptr<Pooled> GetPooledObject(BundleDefine::bundleKind kind, const std::string& fileName,
                                          TextureType textureType, const std::string& atlasKey);
  std::shared_ptr<Pooled> GetPooledObject(BundleDefine::bundleKind kind, const std::string& fileName,
                                          TextureType textureType, const LoadCallback& onLoad);
  std::shared_ptr<Pooled> GetPooledObject(BundleDefine::bundleKind kind, const std::string& fileName,
                                          TextureType textureType);
  std::shared_ptr<Pooled> GetPooledObject(BundleDefine::bundleKind kind, const std::string& fileName,
                                          const LoadCallback& onLoad);
  std::shared_ptr<Pooled> GetPooledObject(BundleDefine::bundleKind kind, const std::string& fileName);

  // The kind's template `templateName`, loaded synchronously; none when the
  // bundle gives none ("assetbundle[{0}] doesn't have asset[{1}]" when the
  // registry gives no request at all).
  Engine::Ref<Engine::SceneObject> LoadAsset(BundleDefine::bundleKind kind, const std::string& templateName);

  // The pools, made on first use.
  ScenePool& SceneObjectPool();

  void Init() override;
  void Release() override;

 private:
  void OnSceneUnloaded();
  void DropPools();

  std::unique_ptr<ScenePool> _sceneObjectPool;
  std::optional<uint64_t> _unloadListener;
};

}  // namespace Zov::Scene
