#pragma once
// The X framework's asset-bundle manager, a component: it reads a bundle
// set's manifest from a patch address, builds a catalogue of its bundles,
// compares the server's header with the one kept on the device to decide
// which file each bundle loads from and whether it must be downloaded, and
// downloads bundles into the persistent data folder (a download that makes no
// progress for 120 s of unscaled time starts again). Each stored bundle gets a
// cache-info file holding its manifest hash, written only after the bytes
// were checked against that hash and the header's size.
//
// The game's start-up uses its own registry (resources.h); this manager and
// the patch front end (x_patch_manager.h) are the framework's.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/files/asset.h"
#include "core/x/record.h"
#include "platform/engine/application.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "startup/assetbundle/x_asset_bundle_load_operation.h"

namespace Zov::X {

class BundleInfo {
 public:
  std::string bundle_name;
  std::string tag;
  Engine::Hash128 hash;
  std::string url;
  int64_t filesize = 0;
  std::optional<std::string> loadBundlePath;
  bool needDownload = false;
  bool autoDownload = false;
  std::shared_ptr<Engine::AssetBundle> bundle;
  std::optional<std::string> error;
  bool is_cached = false;
  std::vector<std::string> dependencies;

  void Unload(bool unload_all_loaded);
};

struct CacheInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CacheInfo, Zov::X::XObject, "Zov.X.CacheInfo")
  ZOV_FIELDS((std::string, hash))

  static constexpr const char* cache_info_ext = ".info";
  static bool Save(const std::string& path, const std::string& hash);
  static std::shared_ptr<CacheInfo> LoadByJson(const std::string& json);
  bool IsEqual(const BundleInfo& info) const;
};

class XAssetBundleUtil {
 public:
  static constexpr const char* AssetBundlesOutputPath = "AssetBundles";
  static std::string GetBundleTag(const std::string& bundle_name);
  static std::string MakeBundleName(const std::string& tag, const std::string& name);
  static std::optional<std::string> GetPlatformName();
  static std::optional<std::string> GetPlatformForAssetBundles(Engine::RuntimePlatform platform);
};

class XResources : public Engine::Component {
 public:
  static constexpr float TimeOut = 120.0f;
  static constexpr const char* kPatchModePreference = "patch_mode";

  bool IsPatchMode = false;
  // Probed address to the bytes the probe returned; none until the first probe.
  std::unique_ptr<std::map<std::string, std::vector<uint8_t>>> StreammingAssetsBundleCache;
  std::vector<std::shared_ptr<BundleInfo>> _bundleInfoList;  // manifest order; names are unique
  std::vector<Zov::Utility::Asset::AssetInfos> _serverAssetBundleInfo;
  // Whether the last header step fetched and read the server header.
  bool _serverHeaderRead = false;
  std::string _baseURL;
  std::string _manifestBundleName;
  std::shared_ptr<Engine::AssetBundleManifest> _bundleManifest;
  std::shared_ptr<Engine::AssetBundle> _mainAssetBundle;
  std::vector<std::string> _activeVariants;

  const std::vector<std::string>& ActiveVariants();
  void ActiveVariants(std::vector<std::string> variants);

  void InitRes() { IsPatchMode = true; }
  static bool editor_patch_mode();
  static void editor_patch_mode(bool on);
  // base_url, the build's patch type, "/Android/AssetBundle/".
  static std::string PatchURL(const std::string& base_url);

  Engine::Routine InitAssetBundle(std::string patch_url, std::string manifest_name);
  Engine::Routine BundleInitialize();
  Engine::Routine GetAssetBundleManifest();
  Engine::Routine AssetBundleInfoInitialize();
  Engine::Routine SaveHeaderInternal();
  Engine::Routine GetServerHeaderInternal();
  Engine::Routine isFileExsistCaching(std::string url);
  Engine::Routine DownloadFile(std::shared_ptr<BundleInfo> info);
  Engine::Routine PatchBundleInternal(std::shared_ptr<BundleInfo> info);

  void UpdateBundleInfo(const std::vector<Zov::Utility::Asset::AssetInfos>& infos);
  void SetBundleLoadPath(const std::string& bundleName, const std::string& loadPath, bool tryDownload);
  bool IsActiveVariantsName(const std::string& assetBundleName);
  bool isCached(const BundleInfo& info) const;
  bool isFileExsistForAndroid(const std::string& url) const;
  int GetPatchFileCount() const;
  // Also deletes the cache-info files of the bundles it counts.
  int64_t GetNeedDownloadSize() const;
  std::vector<std::shared_ptr<BundleInfo>> GetDownloadList() const;

  std::shared_ptr<BundleInfo> Find(const std::string& name) const;

  // --- Loading (x_resources_loading.cpp) ---
  // Asset requests polled every frame (patch mode only), and the names whose
  // load waits on a dependency (emptied at each top-level load).
  std::vector<std::shared_ptr<XAssetBundleLoadOperation>> _assetBundleLoadOperationWaitList;
  std::vector<std::string> _bundleReserveList;

  std::string RemapVariantName(const std::string& assetBundleName) const;
  Engine::Routine LoadBundleAsync(std::string bundle_name);
  Engine::Routine LoadBundleInternal(std::string bundle_name);
  std::shared_ptr<BundleInfo> LoadBundleSync(const std::string& bundle_name);
  std::shared_ptr<BundleInfo> LoadbundleSyncInternal(const std::string& bundle_name);
  std::shared_ptr<BundleInfo> LoadBundleInternalSync(const std::string& bundle_name);
  std::shared_ptr<BundleInfo> GetLoadedAssetBundle(const std::string& bundle_name, std::string& error);
  std::shared_ptr<XAssetBundleLoadAssetOperation> LoadAssetSync(const std::string& bundle_name,
                                                                const std::string& asset_name,
                                                                Zov::Assetbundle::AssetType type);
  std::shared_ptr<XAssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& bundle_name,
                                                                 const std::string& asset_name,
                                                                 Zov::Assetbundle::AssetType type);
  void UnloadAllBundle(bool unload_all_loaded);
  void UnloadBundle(const std::string& bundle_name, bool unload_all_loaded, bool unload_dependencies);
  void UnloadBundle(const BundleInfo& info, bool unload_all_loaded, bool unload_dependencies);
  bool isCached(const std::string& bundle_name) const;
  // Steps the wait list once.
  void PollWaitList();

 protected:
  void Update() override { PollWaitList(); }

 private:
  // One GET into memory; the answer, or none (its error in `error`).
  Engine::Routine Get(std::string url, std::shared_ptr<std::optional<std::string>> body,
                      std::shared_ptr<std::string> error);
};

}  // namespace Zov::X
