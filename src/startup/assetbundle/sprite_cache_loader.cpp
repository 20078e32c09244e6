#include "startup/assetbundle/sprite_cache_loader.h"

#include "platform/engine/asset_bundle.h"
#include "platform/engine/seam.h"
#include "startup/assetbundle/asset_bundle_load_operation.h"
#include "startup/assetbundle/bundle_info.h"
#include "startup/assetbundle/resource_manager.h"
#include "ui/framework/sprite_cache.h"

namespace Zov::Assetbundle {

void InstallSpriteCacheLoader() {
  auto& seams = Scene::Ui::SpriteCacheSeamsOf();
  Engine::KeepOrInstall(seams.LoadBundleObjects, [](BundleDefine::bundleKind kind) {
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    const auto info = ResourceManager::Instance()->LoadBundleSync(kind);
    if (!info || !info->bundle) return objects;
    for (const auto& name : info->bundle->GetAllAssetNames()) {
      if (auto object = ReadBundleAsset(info->bundle, name, AssetType::SceneObject).sceneObject) {
        objects.push_back(std::move(object));
      }
    }
    return objects;
  });
  Engine::KeepOrInstall(seams.LoadAsset, [](BundleDefine::bundleKind kind, const std::string& assetName) {
    const auto request = ResourceManager::Instance()->LoadAssets(kind, assetName, false, AssetType::SceneObject);
    return request ? request->GetAsset<Engine::SceneObject>() : Engine::Ref<Engine::SceneObject>();
  });
}

}  // namespace Zov::Assetbundle
