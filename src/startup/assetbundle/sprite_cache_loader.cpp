#include "startup/assetbundle/sprite_cache_loader.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/seam.h"
#include "startup/assetbundle/asset_bundle_load_operation.h"
#include "startup/assetbundle/bundle_info.h"
#include "startup/assetbundle/resource_manager.h"
#include "ui/framework/sprite_cache.h"

namespace Zov::Assetbundle {

namespace {

// Outside patch mode no bundle is downloaded, so the built-in resources
// stand in: an icon bundle's atlases are the pages "<bundle>/<family>_0",
// "_1", ... (the family is the bundle's name less "ui_atlas_"), read up to
// the first one missing. The later loads of one atlas read the same page.
std::vector<Engine::Ref<Engine::SceneObject>> BuiltInAtlasPages(BundleDefine::bundleKind kind) {
  constexpr std::string_view kPrefix = "ui_atlas_";
  constexpr int kMaxPages = 64;
  std::vector<Engine::Ref<Engine::SceneObject>> pages;
  const auto bundle = BundleDefine::BundleName(kind);
  if (!bundle || bundle->substr(0, kPrefix.size()) != kPrefix) return pages;
  const std::string family(bundle->substr(kPrefix.size()));
  for (int page = 0; page < kMaxPages; ++page) {
    const auto asset = AssetBundleCacheManager::LoadCacheAsset(std::string(*bundle), family + "_" + std::to_string(page),
                                                               AssetType::SceneObject);
    if (!asset.sceneObject) break;
    pages.push_back(asset.sceneObject);
  }
  return pages;
}

}  // namespace

void InstallSpriteCacheLoader() {
  auto& seams = Scene::Ui::SpriteCacheSeamsOf();
  Engine::KeepOrInstall(seams.LoadBundleObjects, [](BundleDefine::bundleKind kind) {
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    const auto info = ResourceManager::Instance()->LoadBundleSync(kind);
    if (!info || !info->bundle) {
      if (!ResourceManager::Instance()->IsPatchMode()) objects = BuiltInAtlasPages(kind);
      return objects;
    }
    for (const auto& name : info->bundle->GetAllAssetNames()) {
      if (auto object = ReadBundleAsset(info->bundle, name, AssetType::SceneObject).sceneObject) {
        objects.push_back(std::move(object));
      }
    }
    return objects;
  });
  Engine::KeepOrInstall(seams.LoadAsset, [](BundleDefine::bundleKind kind, const std::string& assetName) {
    // The frames' templates are built-in resources here, as the frame
    // template lists that name them are: no bundle list holds "ui_frame".
    if (kind == BundleDefine::bundleKind::ui_frame) {
      const auto bundle = BundleDefine::BundleName(kind);
      return AssetBundleCacheManager::LoadCacheAsset(bundle ? std::string(*bundle) : std::string("ui_frame"), assetName,
                                                     AssetType::SceneObject)
          .sceneObject;
    }
    const auto request = ResourceManager::Instance()->LoadAssets(kind, assetName, false, AssetType::SceneObject);
    return request ? request->GetAsset<Engine::SceneObject>() : Engine::Ref<Engine::SceneObject>();
  });
}

}  // namespace Zov::Assetbundle
