#pragma once
// Asset load requests of the bundle registry: game code asks for one asset by
// bundle and asset name, waits until the request is done (polling IsDone, or
// in a routine: co_await Engine::WaitUntil on it) and then reads the asset.
//
// Three kinds: in patch mode a synchronous request (its bundle loaded at
// once) and an asynchronous one (done once its bundle and dependencies are
// loaded, or failed); outside patch mode a request that reads the built-in
// resources, which stand for the asset cache the client keeps outside patch
// mode. Patch-mode requests wait in the registry's list, stepped once per frame.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"

namespace Engine {
class AssetBundle;
struct AudioClip;
struct SpriteAsset;
}

namespace Zov::Assetbundle {

class BundleInfo;
class Resources;

// The kinds of asset a request reads.
enum class AssetType { SceneObject, TextAsset, Sprite, AudioClip };

// One loaded asset: a template's prototype, a text, a sprite (an image) or
// an audio clip (a sound file).
struct LoadedAsset {
  Engine::Ref<Engine::SceneObject> sceneObject;
  std::shared_ptr<Engine::TextAsset> text;
  std::shared_ptr<Engine::SpriteAsset> sprite;
  std::shared_ptr<Engine::AudioClip> audioClip;
};

class AssetBundleLoadOperation {
 public:
  AssetBundleLoadOperation(std::string bundle_name, std::string asset_name, std::weak_ptr<Resources> res)
      : bundle_name(std::move(bundle_name)), asset_name(std::move(asset_name)), res(std::move(res)) {}
  virtual ~AssetBundleLoadOperation() = default;

  const std::string& BundleName() const { return bundle_name; }
  const std::string& AssetName() const { return asset_name; }
  const std::string& bundleName() const { return bundle_name; }
  const std::string& assetName() const { return asset_name; }

  // As an enumerator: stepping goes on while the request is not done; there
  // is never a current element, and a reset does nothing.
  bool MoveNext() const { return !IsDone(); }
  std::nullptr_t Current() const { return nullptr; }
  void Reset() {}

  // True while the request must stay in the registry's wait list.
  virtual bool Update() = 0;
  virtual bool IsDone() const = 0;

  // The asset as a T (Engine::SceneObject, Engine::TextAsset,
  // Engine::SpriteAsset or Engine::AudioClip); none when it is missing or of
  // another kind.
  template <class T>
  auto GetAsset() const;

 protected:
  // The asset of the requested kind, or an empty one.
  virtual LoadedAsset Asset() const = 0;

  std::string bundle_name;
  std::string asset_name;
  // The registry that made the request. It is a static that a reset
  // replaces, and a caller may hold its request longer: held weakly, a
  // request whose registry went gives no asset and counts as done.
  std::weak_ptr<Resources> res;
};

template <>
inline auto AssetBundleLoadOperation::GetAsset<Engine::SceneObject>() const {
  return Asset().sceneObject;
}
template <>
inline auto AssetBundleLoadOperation::GetAsset<Engine::TextAsset>() const {
  return Asset().text;
}
template <>
inline auto AssetBundleLoadOperation::GetAsset<Engine::SpriteAsset>() const {
  return Asset().sprite;
}
template <>
inline auto AssetBundleLoadOperation::GetAsset<Engine::AudioClip>() const {
  return Asset().audioClip;
}

// An asset operation; the name of the design's asset-request base.
using AssetBundleLoadAssetOperation = AssetBundleLoadOperation;

// Patch mode, asynchronous: waits for the bundle and its dependencies.
class AssetBundleLoadAssetAsync : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadAssetAsync(std::string bundle_name, std::string asset_name, AssetType type,
                            std::weak_ptr<Resources> res)
      : AssetBundleLoadOperation(std::move(bundle_name), std::move(asset_name), std::move(res)), type(type) {}
  bool Update() override;
  bool IsDone() const override;
  const std::string& Error() const { return error; }

 protected:
  LoadedAsset Asset() const override;

 private:
  std::string error;
  AssetType type;
  // The asset request: set when the bundle was ready; reading from a loaded
  // bundle completes at once.
  std::optional<LoadedAsset> request;
};

// Patch mode, synchronous: reads the asset from its loaded bundle when asked.
class AssetBundleLoadAssetSync : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadAssetSync(std::string bundle_name, std::string asset_name, AssetType type,
                           std::weak_ptr<Resources> res)
      : AssetBundleLoadOperation(std::move(bundle_name), std::move(asset_name), std::move(res)), type(type) {}
  bool Update() override { return false; }
  bool IsDone() const override { return true; }
  const std::string& Error() const { return error; }

 protected:
  LoadedAsset Asset() const override;

 private:
  mutable std::string error;
  AssetType type;
};

// Outside patch mode: the asset from the built-in resources, done at once.
class AssetBundleLoadAssetNoPatch : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadAssetNoPatch(std::string bundle_name, std::string asset_name, AssetType type)
      : AssetBundleLoadOperation(std::move(bundle_name), std::move(asset_name), {}), type(type) {}
  bool Update() override { return false; }
  bool IsDone() const override { return true; }

 protected:
  LoadedAsset Asset() const override;

 private:
  AssetType type;
};

// The asset cache outside patch mode: the built-in templates and text
// resources ("<bundle name>/<asset name>" for texts).
class AssetBundleCacheManager {
 public:
  // The editor's cache of loaded assets: never filled in the client.
  static const std::map<std::string, LoadedAsset> EditorBundleCacheList;
  static LoadedAsset LoadCacheAsset(const std::string& bundleName, const std::string& assetName, AssetType type);
};

// Reads one asset of a loaded bundle: a text asset's bytes, a sprite of an
// image file, an audio clip of a sound file, or the prototype of the
// built-in template the bundle names (templates are built in code; a bundle
// carries the name). Empty when the bundle lacks the asset, or when it is
// no image for a sprite.
LoadedAsset ReadBundleAsset(const std::shared_ptr<Engine::AssetBundle>& bundle, const std::string& assetName,
                            AssetType type);

}  // namespace Zov::Assetbundle
