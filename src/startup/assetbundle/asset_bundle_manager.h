#pragma once
// The in-house framework's reactive asset-bundle manager: loads bundles from a
// download address (or the streaming-assets folder), dependencies first,
// counts references, lets concurrent requests for one bundle share its
// download, records download errors, and loads assets out of loaded bundles.
// Its state is three observable dictionaries (loaded bundles, running
// downloads, errors); waits follow their changes. The game's own bundles go
// through the resource manager (resources.h); this is the framework's
// component beside it. Main thread only. Scenes are not shipped in bundles
// here: a scene load works for a bundle that names the scene.
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/asset_bundle.h"
#include "platform/rx/observable.h"
#include "platform/rx/reactive_dictionary.h"
#include "platform/rx/reactive_property.h"
#include "startup/assetbundle/asset_bundle_load_operation.h"

namespace Engine {
struct AsyncOperation;
}

namespace Vantel::AssetBundles {

class AssetBundleManager {
 public:
  using Bundle = std::shared_ptr<Engine::AssetBundle>;

  enum class LogMode : int32_t { None = 0, Error = 2, Warning = 4, Info = 8, All = 14 };
  enum class AssetBundleState : int32_t { NotYet = 0, Loaded = 1, Downloading = 2, Failed = 3 };
  enum class DownloadEndReason : int32_t { NotYet = 0, Completed = 1, Canceled = 2, Failed = 3 };

  class DownloadingProgress {
   public:
    Rx::ReactiveProperty<float> RxProgress;
    void Report(float value) { RxProgress.SetValue(value); }
  };

  struct LoadedAssetBundle {
    Bundle AssetBundle;
    int32_t ReferencedCount = 1;
    friend bool operator==(const LoadedAssetBundle&, const LoadedAssetBundle&) = default;
  };

  struct DownLoading {
    DownloadEndReason EndReason = DownloadEndReason::NotYet;
    int32_t ReferencedCount = 1;
    std::shared_ptr<DownloadingProgress> DownloadProgress = std::make_shared<DownloadingProgress>();
    friend bool operator==(const DownLoading&, const DownLoading&) = default;
  };

  // The CRC list: one record per bundle, read from the text asset
  // "assetbundleinfos_<platform>" of the bundle "assetbundleinfo" (a JSON
  // array of {"AssetBundleName", "AssetBundleCRC"}).
  struct AssetBundleInfo {
    std::string AssetBundleName;
    uint32_t AssetBundleCRC = 0;
    static constexpr const char* AssetBundleInfoBundleName = "assetbundleinfo";
    static std::string AssetBundleInfoAssetName();
    static bool IsAssetBundleInfoLoaded();
    static void LoadAssetBundleInfo(const std::optional<std::string>& textAsset);
    // 1 for a bundle without a record.
    static uint32_t GetAssetBundleCRC(const std::string& bundleName);
  };

  // --- Static state and entry points ---
  static LogMode& CurrentLogMode();
  static std::vector<std::string>& ActiveVariants();
  static const std::string& BaseDownloadingURL();
  static bool IsUsingStreamingAssetPath();

  // Creates the manager when there is none and reads its manifest and CRC
  // list; emits true when ready.
  static Rx::Observable<bool> Initialize();
  static bool IsInitialized();
  static std::shared_ptr<AssetBundleManager> Instance();
  // Load from the streaming-assets folder followed by the relative path.
  static void SetSourceAssetBundleDirectory(const std::string& relativePath);
  // Download from the address, the platform name and "/".
  static void SetSourceAssetBundleURL(const std::string& absolutePath);

  static Rx::Observable<Bundle> LoadAssetBundle(const std::string& assetBundleName);
  static Rx::Observable<Zov::Assetbundle::LoadedAsset> LoadAsset(const std::string& assetBundleName,
                                                                 const std::string& alternativeBundleName,
                                                                 const std::string& assetName,
                                                                 Zov::Assetbundle::AssetType type);
  static Rx::Observable<Zov::Assetbundle::LoadedAsset> LoadTemplate(const std::string& bundle, const std::string& asset);
  // The same as LoadTemplate (an object template is what other callers call a prefab).
  static Rx::Observable<Zov::Assetbundle::LoadedAsset> LoadPrefab(const std::string& bundle, const std::string& asset);
  static Rx::Observable<Zov::Assetbundle::LoadedAsset> LoadTextAsset(const std::string& bundle, const std::string& asset);
  // An image asset as a sprite of the whole image; a sound file as a clip.
  static Rx::Observable<Zov::Assetbundle::LoadedAsset> LoadSprite(const std::string& bundle, const std::string& asset);
  static Rx::Observable<Zov::Assetbundle::LoadedAsset> LoadAudioClip(const std::string& bundle, const std::string& asset);
  // From a bundle that is loaded already, else from the alternative; else nothing.
  static Zov::Assetbundle::LoadedAsset LoadAssetImmediately(const std::string& assetBundleName,
                                                            const std::string& alternativeBundleName,
                                                            const std::string& assetName,
                                                            Zov::Assetbundle::AssetType type);
  // Scenes from bundles. A bundle holds a scene when one of its assets is
  // named after the level; the scene's content is the engine's, by name.
  // Each loads the bundle first; a bundle that fails, or one without the
  // level, fails the load ("<level> is not in [bundle].", logged as
  // "Fail to load <level> from <bundle>.") and no scene is loaded.
  // LoadLevel loads the scene at once and emits true.
  static Rx::Observable<bool> LoadLevel(const std::string& assetBundleName, const std::string& levelName,
                                        bool isAdditive);
  // Calls `onComplete` once, when the scene has loaded; progress 0 to 1 on the way.
  static Rx::Disposable LoadLevelAsync(const std::string& assetBundleName, const std::string& levelName,
                                       bool isAdditive, std::function<void()> onComplete,
                                       std::function<void(float)> onProgress = {});
  // The load's done flag, once per frame until it is true, with the scene's
  // activation allowed.
  static Rx::Observable<bool> LoadLevelAsyncObservable(const std::string& assetBundleName, const std::string& levelName,
                                                       bool isAdditive, std::function<void(float)> onProgress = {});
  // The engine's scene operation, once per frame until it is done; with
  // activation held it waits (at 0.9) until the caller allows it.
  static Rx::Observable<std::shared_ptr<Engine::AsyncOperation>> LoadLevelAsyncOperation(
      const std::string& assetBundleName, const std::string& levelName, bool isAdditive, bool allowSceneActivation,
      std::function<void(float)> onProgress = {});
  static void UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllLoadedObjects);
  static std::string RemapVariantName(const std::string& assetBundleName);

  // --- Per manager ---
  Rx::Observable<bool> InitializeAsObservable(const std::string& manifestAssetBundleName);
  bool IsDownloading(const std::string& name) const;
  bool IsLoaded(const std::string& name) const;
  bool IsError(const std::string& name) const;
  std::optional<DownLoading> GetDownloading(const std::string& name) const;
  std::optional<LoadedAssetBundle> GetAssetBundle(const std::string& name) const;
  std::exception_ptr GetDownloadingError(const std::string& name) const;
  void CancelDownload(const std::string& name);
  Rx::Observable<bool> CheckIsDownloadError(const std::string& name) const;
  Rx::Observable<bool> CheckIsDownloadCanceled(const std::string& name) const;
  Rx::Observable<bool> CheckIsAlreadyLoaded(const std::string& name) const;
  // Waits for a bundle another request is loading.
  Rx::Observable<Bundle> WaitAssetBundleLoadCompleteAsObservable(const std::string& name);
  Rx::Observable<Bundle> LoadAssetBundleAsObservableInternal(const std::string& name, bool useCache, bool isManifest);

  std::shared_ptr<Engine::AssetBundleManifest> _assetBundleManifest;
  Rx::ReactiveDictionary<std::string, LoadedAssetBundle> _loadedAssetBundles;
  Rx::ReactiveDictionary<std::string, DownLoading> _downloadingAssetBundles;
  Rx::ReactiveDictionary<std::string, std::exception_ptr> _downloadingErrors;
  std::map<std::string, std::vector<std::string>> _assetBundleDependencies;

  AssetBundleManager();

 private:
  // The first bundle added under the name; fails when an error is recorded
  // for it or its download is replaced by a cancelled one.
  Rx::Observable<Bundle> WaitForLoadComplete(const std::string& name);
  // Starts the download of one bundle (no dependencies).
  void StartDownload(const std::string& name, bool useCache);
  void OnDownloaded(const std::string& name, Bundle bundle);
  // A request that stops waiting gives its reference of the download back;
  // the last one cancels the download.
  void ReleaseDownload(const std::string& name);
  void RecordError(const std::string& name, std::exception_ptr error);
  std::vector<std::string> Dependencies(const std::string& name);
  void Unload(const std::string& name, bool unloadAllLoadedObjects);

  std::map<std::string, uint64_t> _requests;  // running HTTP requests by bundle
  std::vector<Rx::Disposable> _subscriptions;
};

}  // namespace Vantel::AssetBundles
