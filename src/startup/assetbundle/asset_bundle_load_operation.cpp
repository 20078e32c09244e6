/*
 * Turns a bundle name and an asset name into a loaded asset. The asynchronous request is driven by
 * Update, which asks the registry for the bundle at each step and stores the asset once the bundle
 * is there; its Asset only hands out what was stored. The other two requests read anew each time
 * they are asked. Both readers treat scene objects apart from the other kinds, since these come
 * from the shared template registry and not from raw bytes.
 */
#include "startup/assetbundle/asset_bundle_load_operation.h"

#include "core/ui/template_file.h"
#include "platform/engine/application.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/sprite_asset.h"
#include "platform/engine/template.h"
#include "startup/assetbundle/bundle_info.h"
#include "startup/assetbundle/resources.h"

namespace Zov::Assetbundle {

namespace {

// A scene-object asset is a template: one registered under the asset's name,
// else the bundle's template file of that name (`text`), read once and then
// registered, so later loads share its prototype.
Engine::Ref<Engine::SceneObject> SceneObjectAsset(const std::string& assetName,
                                                  const std::optional<std::string>& text,
                                                  const std::string& source) {
  if (auto registered = Engine::TemplateResources::Load(assetName)) return registered;
  if (!text) return {};
  // A text that does not read registers nothing, so the next load of the name tries again.
  auto node = Vantel::Framework::TemplateFile::Read(*text, source);
  if (!node) return {};
  Engine::TemplateResources::Register(assetName, std::make_shared<Engine::Template>(std::move(*node)));
  return Engine::TemplateResources::Load(assetName);
}

}  // namespace

bool AssetBundleLoadAssetAsync::Update() {
  if (request) return false;
  const std::shared_ptr<Resources> registry = res.lock();
  if (!registry) return false;
  // An empty `error` is what tells a bundle that is still loading from one that failed.
  auto info = registry->GetLoadedAssetBundle(bundle_name, error);
  if (!info) return error.empty();  // still loading: keep waiting; failed: done
  request = ReadBundleAsset(info->bundle, asset_name, type);
  return false;
}

bool AssetBundleLoadAssetAsync::IsDone() const { return request || !error.empty() || res.expired(); }

LoadedAsset AssetBundleLoadAssetAsync::Asset() const { return request ? *request : LoadedAsset{}; }

// Gives an empty asset when the registry is gone or does not have the bundle loaded at this
// moment.
LoadedAsset AssetBundleLoadAssetSync::Asset() const {
  const std::shared_ptr<Resources> registry = res.lock();
  if (!registry) return {};
  auto info = registry->GetLoadedAssetBundle(bundle_name, error);
  if (!info) return {};
  return ReadBundleAsset(info->bundle, asset_name, type);
}

LoadedAsset AssetBundleLoadAssetNoPatch::Asset() const {
  return AssetBundleCacheManager::LoadCacheAsset(bundle_name, asset_name, type);
}

const std::map<std::string, LoadedAsset> AssetBundleCacheManager::EditorBundleCacheList;

// Templates are looked up by the asset name alone, so one already registered is returned whatever
// bundle is asked for. Texts go by the joined path: bundle "a" and asset "b" read "a/b". Sprites
// and audio clips come back empty.
LoadedAsset AssetBundleCacheManager::LoadCacheAsset(const std::string& bundleName, const std::string& assetName,
                                                    AssetType type) {
  LoadedAsset asset;
  if (type == AssetType::SceneObject) {
    const std::string resource = bundleName + "/" + assetName;
    asset.sceneObject = Engine::TemplateResources::Load(assetName);
    if (!asset.sceneObject) asset.sceneObject = SceneObjectAsset(assetName, Engine::Resources::LoadText(resource), resource);
  } else if (type != AssetType::TextAsset) {
    // The built-in resources hold texts only.
  } else if (auto text = Engine::Resources::LoadText(bundleName + "/" + assetName)) {
    asset.text = std::make_shared<Engine::TextAsset>(Engine::TextAsset{assetName, std::move(*text)});
  }
  return asset;
}

LoadedAsset ReadBundleAsset(const std::shared_ptr<Engine::AssetBundle>& bundle, const std::string& assetName,
                            AssetType type) {
  LoadedAsset asset;
  if (!bundle || !bundle->Contains(assetName)) return asset;
  // Handled before the bytes are read, so a template that is already registered costs no read of
  // the bundle.
  if (type == AssetType::SceneObject) {
    asset.sceneObject = Engine::TemplateResources::Load(assetName);
    if (!asset.sceneObject) asset.sceneObject = SceneObjectAsset(assetName, bundle->LoadAsset(assetName), assetName);
    return asset;
  }
  auto bytes = bundle->LoadAsset(assetName);
  if (!bytes) return asset;
  switch (type) {
    case AssetType::TextAsset:
      asset.text = std::make_shared<Engine::TextAsset>(Engine::TextAsset{assetName, std::move(*bytes)});
      break;
    case AssetType::Sprite:
      asset.sprite = Engine::SpriteAsset::FromImage(assetName, *bytes);
      break;
    case AssetType::AudioClip:
      asset.audioClip = std::make_shared<Engine::AudioClip>(Engine::AudioClip{assetName, std::move(*bytes)});
      break;
    // Returned above; the case only keeps the switch complete.
    case AssetType::SceneObject:
      break;
  }
  return asset;
}

}  // namespace Zov::Assetbundle
