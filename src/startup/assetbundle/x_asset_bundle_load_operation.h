#pragma once
// Asset load requests of the X framework's bundle manager (XResources): a
// caller polls IsDone (or waits on it in a routine) and then reads the asset.
// In patch mode a synchronous request reads its loaded bundle when asked and
// an asynchronous one waits until its bundle and dependencies are loaded or
// one of them failed; outside patch mode a request is done at once and gives
// no asset (the editor-side cache is empty in the client).
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/object.h"
#include "startup/assetbundle/asset_bundle_load_operation.h"

namespace Zov::X {

class XResources;

class XAssetBundleLoadOperation {
 public:
  XAssetBundleLoadOperation(std::string bundle_name, std::string asset_name, XResources* res);
  virtual ~XAssetBundleLoadOperation() = default;

  // As an enumerator: stepping goes on while not done; there is never a
  // current element, and a reset does nothing.
  bool MoveNext() const { return !IsDone(); }
  std::nullptr_t Current() const { return nullptr; }
  void Reset() {}

  // True to stay in the wait list.
  virtual bool Update() = 0;
  virtual bool IsDone() const = 0;

  std::string bundle_name;
  std::string asset_name;
  // The manager that made it, tested for liveness: a caller may keep the
  // request and ask it for its asset after the manager is gone.
  Engine::Ref<XResources> res;
};

class XAssetBundleLoadAssetOperation : public XAssetBundleLoadOperation {
 public:
  using XAssetBundleLoadOperation::XAssetBundleLoadOperation;

  // The asset as a T (Engine::SceneObject or Engine::TextAsset), or none.
  template <class T>
  auto GetAsset() const;

 protected:
  virtual Zov::Assetbundle::LoadedAsset Asset() const = 0;
};

template <>
inline auto XAssetBundleLoadAssetOperation::GetAsset<Engine::SceneObject>() const {
  return Asset().sceneObject;
}
template <>
inline auto XAssetBundleLoadAssetOperation::GetAsset<Engine::TextAsset>() const {
  return Asset().text;
}

class XAssetBundleLoadAssetNoPatch : public XAssetBundleLoadAssetOperation {
 public:
  XAssetBundleLoadAssetNoPatch(std::string bundle_name, std::string asset_name, Zov::Assetbundle::AssetType type)
      : XAssetBundleLoadAssetOperation(std::move(bundle_name), std::move(asset_name), nullptr), type(type) {}
  bool Update() override { return false; }
  bool IsDone() const override { return true; }
  Zov::Assetbundle::AssetType type;

 protected:
  Zov::Assetbundle::LoadedAsset Asset() const override;
};

class XAssetBundleLoadAssetAsync : public XAssetBundleLoadAssetOperation {
 public:
  XAssetBundleLoadAssetAsync(std::string bundle_name, std::string asset_name, Zov::Assetbundle::AssetType type,
                             XResources* res)
      : XAssetBundleLoadAssetOperation(std::move(bundle_name), std::move(asset_name), res), type(type) {}
  bool Update() override;
  bool IsDone() const override;
  std::string error;
  Zov::Assetbundle::AssetType type;
  // The asset request: reading from a loaded bundle completes at once.
  std::optional<Zov::Assetbundle::LoadedAsset> request;

 protected:
  Zov::Assetbundle::LoadedAsset Asset() const override;
};

class XAssetBundleLoadAssetSync : public XAssetBundleLoadAssetOperation {
 public:
  XAssetBundleLoadAssetSync(std::string bundle_name, std::string asset_name, Zov::Assetbundle::AssetType type,
                            XResources* res)
      : XAssetBundleLoadAssetOperation(std::move(bundle_name), std::move(asset_name), res), type(type) {}
  bool Update() override { return false; }
  bool IsDone() const override { return true; }
  mutable std::string error;
  Zov::Assetbundle::AssetType type;
  // The asset request: a synchronous load has none.
  std::optional<Zov::Assetbundle::LoadedAsset> request;

 protected:
  Zov::Assetbundle::LoadedAsset Asset() const override;
};

// The editor-side asset cache: empty in the client.
class XAssetBundleCacheManager {
 public:
  static const std::map<std::string, Zov::Assetbundle::LoadedAsset> EditorBundleCacheList;
  static Zov::Assetbundle::LoadedAsset LoadCacheAsset(const std::string& bundleName, const std::string& assetName);
};

}  // namespace Zov::X
