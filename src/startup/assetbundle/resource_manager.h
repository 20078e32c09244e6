#pragma once
// The process-wide entry to asset bundles: owns the bundle registry
// (Resources) and the file downloader, loads assets by bundle kind, and runs
// the registry's downloads as routines on its own scene object.
//
// Patch mode is switched on by Initialize, which the start-up wiring calls
// when the build's server set asks for it (not with --no-patch). Outside patch
// mode every asset is read from the built-in templates and text resources,
// and the table bundle is the folder "tables" of the streaming assets.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pool/x_singleton_scene_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "startup/assetbundle/asset_bundle_load_operation.h"
#include "core/util/game/bundle_define.h"

namespace Zov::Assetbundle {

class BundleInfo;
class Downloader;
class Resources;

class ResourceManager : public XSingletonSceneObject<ResourceManager> {
 public:
  static constexpr const char* FullName = "Zov.Assetbundle.ResourceManager";

  ResourceManager();
  ~ResourceManager() override;

  // Switches the registry's patch mode on.
  void Initialize();
  bool IsPatchMode() const;
  Resources& resources() const;
  Downloader& downloader() const { return *_downloader; }

  // Prepares the registry (its active variants become {"sd"}) and reports
  // through `onResult`; an empty patch address or manifest name logs an error
  // and never reports.
  Engine::Routine InitAssetBundle(std::string patchURL, std::string patchListURL, std::string manifestName,
                                  std::function<void(bool)> onResult);
  // Sets the active variants, then goes back to the intro.
  void ActivateVariants(std::vector<std::string> variants);

  // The load of an asset of a bundle kind; none when the kind lies beyond the
  // bundle table. The flag asks for an asynchronous load.
  std::shared_ptr<AssetBundleLoadOperation> LoadAssets(BundleDefine::bundleKind kind, const std::string& assetName,
                                                       bool bAsync, AssetType type = AssetType::SceneObject);
  // The template of a ship's unit_ship row (its PREFAB); none without a row.
  std::shared_ptr<AssetBundleLoadOperation> LoadAssetShip(BundleDefine::bundleKind kind, int32_t shipId, bool bAsync);
  // A table's text asset from the table bundle.
  std::shared_ptr<AssetBundleLoadOperation> LoadAssetTable(const std::string& tableName, bool bAsync);
  std::shared_ptr<BundleInfo> LoadBundleSync(const std::string& bundleName);
  std::shared_ptr<BundleInfo> LoadBundleSync(BundleDefine::bundleKind kind);
  // Loads the bundle (downloading it when its stored copy is not current),
  // then calls back with the loaded bundle, or none while it is not ready.
  Engine::Routine LoadBundleAsync(std::string bundleName, std::function<void(std::shared_ptr<BundleInfo>)> callback);
  Engine::Routine LoadBundleAsync(BundleDefine::bundleKind kind,
                                  std::function<void(std::shared_ptr<BundleInfo>)> callback);
  void UnloadBundle(const std::string& bundleName);
  void UnloadBundle(BundleDefine::bundleKind kind, bool unloadAllLoadedObjects, bool unloadDependencies);
  std::shared_ptr<void> loadAABAssetBundle(const std::string& bundleName);

  // The text of a data asset of a bundle kind: the built-in text resource
  // "<bundle name>/<asset name>"; none when the kind lies beyond the bundle
  // table or the resource is missing.
  std::optional<std::string> LoadText(BundleDefine::bundleKind kind, const std::string& assetName) const;

  // Whether "tutorial_video.mp4" lies in the persistent data folder.
  bool HasTutorialVideo() const;
  int GetPatchFileCount() const;
  std::vector<std::shared_ptr<BundleInfo>> GetDownloadList() const;
  int64_t GetNeedDownloadSize() const;
  void CancelDownload();
  // Saves the current set's header as the local one; `saved` (when given)
  // learns whether it was fetched, read and written.
  Engine::Routine SaveHeader(std::shared_ptr<std::optional<bool>> saved = nullptr);

  Engine::Routine DownloadBundleFile(std::shared_ptr<BundleInfo> info, std::function<void(float)> onProgress,
                                     std::function<void(bool)> onComplete);
  // Starts the background download as a routine of the manager and returns at once.
  void DownloadBundleFileBackground(std::shared_ptr<BundleInfo> info, std::function<void(bool)> onComplete);
  Engine::Routine DownloadFile(std::string fileName, std::string url, std::function<void(float)> onProgress,
                               std::function<void(bool)> onComplete);
  void DownloadFileBackground(std::string fileName, std::string url, std::function<void(bool)> onComplete);
  Engine::Routine GetFileSize(std::string url, std::function<void(int64_t)> onResult);

  // Loads the static bundles: in patch mode the tables read the downloaded
  // "table" bundle; without patch mode the table bundle is the folder
  // "tables" of the streaming assets (unless one is set already). Then the
  // sprite cache indexes the icon atlas bundles.
  void LoadStaticBundle();

  // Makes `language` (a three-letter code) the one language among the active
  // variants: every language of the alert table's supported list is taken
  // out, other variants ("sd") stay. Without such a list: an error line and
  // nothing changes.
  void ActivateLanguageVariants(const std::string& language);
  // Whether one active variant equals the text.
  bool IsActiveVariants(const std::string& variant) const;

  // Lets the storage pools' bundle loader and the field configuration's
  // asset loader reach this manager.
  void Init() override;

 protected:
  // Advances the registry's asset requests.
  void Update() override;

 private:
  std::unique_ptr<Downloader> _downloader;
};

}  // namespace Zov::Assetbundle
