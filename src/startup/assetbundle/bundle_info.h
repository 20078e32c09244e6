#pragma once
// One bundle of the registry, the list of them in manifest order, and the
// cache marker ("<bundle name>.info") that records which manifest hash a
// stored bundle file belongs to.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/x/record.h"
#include "platform/engine/asset_bundle.h"

namespace Zov::Assetbundle {

class BundleInfo {
 public:
  std::string bundle_name;
  std::string tag;
  Engine::Hash128 hash;
  std::string url;
  int64_t filesize = 0;
  bool needDownload = false;
  bool autoDownload = false;
  std::shared_ptr<Engine::AssetBundle> bundle;
  std::string error;  // empty: no error
  bool is_cached = false;
  std::vector<std::string> dependencies;
  bool isStreammingAsset = false;
  bool isStoreAssetDelivery = false;
  std::string loadBundlePath;

  // Unloads a loaded bundle (the flag also destroys what was loaded from it)
  // and forgets it.
  void Unload(bool unload_all_loaded);
};

// Bundles by name, walked in the order they were added.
class BundleInfoList {
 public:
  // Adds, or replaces the bundle of the same name in its place.
  void Add(std::shared_ptr<BundleInfo> info);
  std::shared_ptr<BundleInfo> Find(const std::string& name) const;
  bool Contains(const std::string& name) const { return index_.count(name) != 0; }
  void Clear();
  size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  auto begin() const { return list_.begin(); }
  auto end() const { return list_.end(); }

 private:
  std::vector<std::shared_ptr<BundleInfo>> list_;
  std::map<std::string, size_t> index_;
};

struct CacheInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CacheInfo, Zov::X::XObject, "Zov.Assetbundle.CacheInfo")
  ZOV_FIELDS((std::string, hash))

  static constexpr const char* cache_info_ext = ".info";

  // Writes {"hash": hash} to the path; whether the write succeeded.
  static bool Save(const std::string& path, const std::string& hash);
  // None when the text is no JSON object.
  static std::shared_ptr<CacheInfo> LoadByJson(const std::string& json);
  // The stored hash is the text form of the bundle's manifest hash.
  bool IsEqual(const BundleInfo& info) const;
};

}  // namespace Zov::Assetbundle
