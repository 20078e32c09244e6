#pragma once
// The registry of the asset bundles of this build, for one patch session.
//
// Preparation (InitAssetBundle) learns from the patch server which bundle set
// belongs to the app build ("bundle_info.json"), reads that set's manifest,
// compares its header of file hashes with the header kept on the device and
// marks each bundle as ready, to be downloaded or to be read from the app
// store's asset pack. Its result goes to the caller's callback: true when the
// registry is ready, false when a fetch kept failing (each is tried at most
// kMaxFetchTries times, the waits between tries doubling from one second),
// the build has no bundle set, or a header or the manifest cannot be read.
//
// Everything the server names that becomes a file (bundle names, header
// entries) must be a plain file name: no separator, no "..", not empty; a
// bundle-set version holds only letters, digits, '.', '_' and '-'. Other
// names are refused with an error line.
//
// One registry for the process (Instance()), back to a fresh state with the
// other static state. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/files/asset.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/routine.h"
#include "startup/assetbundle/asset_bundle_load_operation.h"
#include "startup/assetbundle/bundle_info.h"

namespace Engine::Net {
class BackgroundDownload;
}

namespace Zov::Assetbundle {

class ForegroundDownload;

class Resources {
 public:
  // Seconds a foreground download may go without progress, and the deadline
  // of each preparation fetch.
  static constexpr float TimeOut = 120.0f;
  static constexpr int kMaxFetchTries = 5;
  static constexpr double kFirstRetrySeconds = 1.0;
  static constexpr const char* kBundleListFile = "bundle_info.json";
  static constexpr const char* kManifestAssetName = "AssetBundleManifest";
  static constexpr const char* kStoreAssetPackName = "PatchBundleAssetPack";
  static constexpr const char* kPatchModePreference = "patch_mode";

  static Resources& Instance();

  bool IsPatchMode = false;
  BundleInfoList _serverBundleInfoList;
  std::vector<std::string> _bundleReserveList;
  std::map<std::string, std::vector<std::string>> _serverPatchBundleInfo;
  std::string _baseURL;
  std::string _manifestBundleName;
  std::shared_ptr<Engine::AssetBundleManifest> _bundleManifest;
  std::shared_ptr<Engine::AssetBundle> _mainAssetBundle;
  std::function<void(bool)> _onManifestResult;
  std::string _patchURL;
  // There is no app store asset pack on this machine: the request stays none.
  std::shared_ptr<void> _storeAssetPackRequest;
  std::vector<std::string> _activeVariants;

  // Switches patch mode on.
  void InitRes() { IsPatchMode = true; }

  // The stored preference "patch_mode" is 1.
  static bool editor_patch_mode();
  static void editor_patch_mode(bool on);

  // The active variants; an empty array is first replaced by the game's
  // bundle variants (BundleDefine::BundleVariants).
  const std::vector<std::string>& ActiveVariants();
  void ActiveVariants(std::vector<std::string> variants);

  // --- Preparation (routines driven by the frame loop) ---
  Engine::Routine InitAssetBundle(std::string patch_url, std::string patch_list_url, std::string manifest_name,
                                  std::function<void(bool)> onManifestResult);
  // Each step tells its outcome through `ok` (false: the preparation stops).
  Engine::Routine PatchBundleInfo(std::string base_url, std::shared_ptr<bool> ok);
  Engine::Routine BundleInitialize(std::shared_ptr<bool> ok);
  Engine::Routine GetAssetBundleManifest(std::shared_ptr<bool> ok);
  Engine::Routine AssetBundleInfoInitialize(std::shared_ptr<bool> ok);
  Engine::Routine InitializeHeaderInternal(std::shared_ptr<bool> ok);
  Engine::Routine GetServerHeaderInternal(std::shared_ptr<std::vector<Zov::Utility::Asset::AssetInfos>> list,
                                          std::shared_ptr<bool> ok);
  // After a finished patch: the current set's header becomes the local one.
  Engine::Routine SaveHeaderInternal(std::shared_ptr<bool> ok = nullptr);

  // --- Queries ---
  // The folder of the build's first or last bundle set, ending in "/"; none
  // (with an error line) when the build has no set or a set name is refused.
  std::optional<std::string> GetPatchURL(bool first);
  std::vector<std::shared_ptr<BundleInfo>> GetDownloadList() const;
  int GetPatchFileCount() const;
  int64_t GetNeedDownloadSize() const;
  std::vector<std::shared_ptr<BundleInfo>> GetRemainDownloadList() const;

  // --- Synchronous operations ---
  void UpdateBundleInfo(const std::vector<Zov::Utility::Asset::AssetInfos>& infos);
  void SetBundleLoadPath(const std::string& bundleName, const std::string& loadPath, bool tryDownload,
                         bool isStoreAssetDelivery);
  bool IsActiveVariantsName(const std::string& assetBundleName);
  bool IsEqualCache(const BundleInfo& info) const;
  std::string RemapVariantName(const std::string& assetBundleName) const;
  bool isCached(const std::string& assetBundleName) const;
  // Writes the bundle's cache marker; the callback hears whether it was written.
  void SaveCacheFile(const std::string& bundleName, const std::string& hash, const std::function<void(bool)>& callback);

  // Whether a server-given bundle name may name a file of the data folder.
  static bool IsSafeBundleName(std::string_view name);
  // Whether a server-given version may be a path segment: [A-Za-z0-9._-]+, no "..".
  static bool IsSafeVersionName(std::string_view version);
  // The persistent-data file of a bundle and of its cache marker.
  static std::string BundlePath(const std::string& bundleName);
  static std::string CachePath(const std::string& bundleName);

  // --- Downloads and loads ---
  // The foreground download in progress; none between downloads.
  std::shared_ptr<ForegroundDownload> _engineWebRequest;
  std::vector<std::shared_ptr<AssetBundleLoadOperation>> _assetBundleLoadOperationWaitList;

  // A bundle download: a foreground one with progress (0 to 1) and the stall
  // rule, or one of the platform's background downloads, taken over from an
  // earlier run of the client when one of the same address is still listed.
  // Either writes the file under a temporary name; the file is checked against
  // the manifest (size and SHA-1) before it is renamed into place, and its
  // cache marker is written only after that.
  Engine::Routine DownloadBundleFile(std::shared_ptr<BundleInfo> info, std::function<void(float)> onProgress,
                                     std::function<void(bool)> onComplete);
  Engine::Routine DownloadBundleInternal(std::shared_ptr<BundleInfo> info, std::function<void(float)> onProgress,
                                         std::function<void(bool)> onComplete);
  Engine::Routine DownloadBundleFileBackground(std::shared_ptr<BundleInfo> info, std::function<void(bool)> onComplete);
  Engine::Routine DownloadBundleBackgroundInternal(std::shared_ptr<BundleInfo> info,
                                                   std::function<void(bool)> onComplete);
  Engine::Routine ProcessDownload(std::shared_ptr<Engine::Net::BackgroundDownload> download,
                                  std::shared_ptr<BundleInfo> info, std::function<void(bool)> onComplete);
  // Releases and forgets the foreground download; its routine then fails it.
  void CancelDownload();
  // The temporary file a bundle is downloaded to ("<bundle>.download").
  static std::string DownloadPath(const std::string& bundleName);
  // Moves a finished download into place: checks its size and SHA-1 against
  // the bundle's entry, renames it over the bundle file (unloading a loaded
  // copy first) and then writes the cache marker. The entry's state follows
  // (is_cached, needDownload, error); false when a step failed, and the
  // download is gone either way.
  // `sha1`: the file's digest taken as it was written (upper-case hex);
  // empty: the file is read to take it.
  bool StoreDownloadedBundle(BundleInfo& info, const std::string& downloadedPath, const std::string& sha1 = {});
  // Tests: called at each stage of StoreDownloadedBundle ("verified",
  // "renamed", "marked"), so a crash test can end the process there.
  static void SetStoreStageHookForTests(std::function<void(std::string_view)> hook);

  Engine::Routine LoadBundleAsync(std::string bundle_name);
  Engine::Routine LoadBundleInternal(std::string bundle_name);
  // None outside patch mode; else the bundle with its dependencies, loaded at once.
  std::shared_ptr<BundleInfo> LoadBundleSync(const std::string& bundle_name);
  std::shared_ptr<BundleInfo> LoadbundleSyncInternal(const std::string& bundle_name);
  std::shared_ptr<BundleInfo> LoadBundleInternalSync(const std::string& bundle_name);
  // The bundle when it and its dependencies are loaded. None with an error:
  // it or a dependency failed; none without: still loading.
  std::shared_ptr<BundleInfo> GetLoadedAssetBundle(const std::string& bundle_name, std::string& error);
  std::shared_ptr<AssetBundleLoadOperation> LoadAssetSync(const std::string& bundle_name,
                                                          const std::string& asset_name, AssetType type);
  std::shared_ptr<AssetBundleLoadOperation> LoadAssetAsync(const std::string& bundle_name,
                                                           const std::string& asset_name, AssetType type);
  // Steps the wait list; the resource manager calls it once per frame.
  void Update();
  void UnloadAllBundle(bool unload_all_loaded);
  void UnloadBundle(const std::string& bundle_name, bool unload_all_loaded, bool unload_dependencies);
  void UnloadBundle(const BundleInfo& info, bool unload_all_loaded, bool unload_dependencies);
  // There is no app store asset pack here: none.
  std::shared_ptr<void> loadAABAssetBundle(const std::string& bundle_name);

  // The registry for a routine that runs on it: itself while it is the
  // process's registry (so a static reset cannot free it under the routine).
  static std::shared_ptr<Resources> Shared(Resources* self);

 private:
  // One GET with the capped back-off; the answer's body, or none after the
  // last failed try (logged with `what`).
  Engine::Routine Fetch(std::string url, std::string what, std::shared_ptr<std::optional<std::string>> body);
};

}  // namespace Zov::Assetbundle
