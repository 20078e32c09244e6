/*
 * Turns bundle kinds into bundle names and passes most of the work on to the Resources singleton,
 * while plain file downloads go to the Downloader held here. Patch mode, active variants and
 * loaded bundles are registry state, so every call reads them afresh rather than from a copy.
 * LoadStaticBundle branches on patch mode and therefore has to come after Initialize in a patched
 * run. Init connects the manager to the field configuration and the storage pools, which from then
 * on fetch their assets through it. Downloads are routines that the caller awaits, or that the
 * manager starts itself for the background variants.
 */
#include "startup/assetbundle/resource_manager.h"

#include <algorithm>
#include <vector>

#include "core/field/field_config.h"
#include "core/field/field_position.h"
#include "core/pool/storage.h"
#include "core/util/debug/debug.h"
#include "data/tables/helper.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_source.h"
#include "platform/engine/application.h"
#include "platform/engine/template.h"
#include "startup/assetbundle/field_config_asset.h"
#include "core/x/x_file_manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "net/net_seams.h"
#include "platform/engine/seam.h"
#include "startup/assetbundle/asset_bundle_load_operation.h"
#include "startup/assetbundle/bundle_info.h"
#include "startup/assetbundle/downloader.h"
#include "startup/assetbundle/resources.h"
#include "ui/framework/sprite_cache.h"

namespace Zov::Assetbundle {

// The header only forward-declares Downloader, and unique_ptr needs the complete type to destroy
// it. Constructor and destructor are therefore defined here, where downloader.h is included.
ResourceManager::ResourceManager() : _downloader(std::make_unique<Downloader>()) {}
ResourceManager::~ResourceManager() = default;

void ResourceManager::Initialize() { Resources::Instance().InitRes(); }

bool ResourceManager::IsPatchMode() const { return Resources::Instance().IsPatchMode; }

Resources& ResourceManager::resources() const { return Resources::Instance(); }

void ResourceManager::Update() { Resources::Instance().Update(); }

// The strings and the callback are taken by value because the routine can outlive the caller's
// arguments once it suspends.
Engine::Routine ResourceManager::InitAssetBundle(std::string patchURL, std::string patchListURL,
                                                 std::string manifestName, std::function<void(bool)> onResult) {
  // An empty patchListURL is not checked here and goes on to the registry as it is.
  if (patchURL.empty() || manifestName.empty()) {
    Debug::LogError("invalid patchURL : " + patchURL + " or manifestName : " + manifestName);
    co_return;
  }
  auto& res = Resources::Instance();
  // This replaces the whole list, so a language chosen earlier is lost: ActivateLanguageVariants
  // has to be called after this point, not before.
  res.ActiveVariants(std::vector<std::string>{"sd"});
  auto step = res.InitAssetBundle(std::move(patchURL), std::move(patchListURL), std::move(manifestName),
                                  std::move(onResult));
  co_await std::move(step);
}

// The variants are stored before the seam is called, so whatever the intro loads already resolves
// against them. ActivateLanguageVariants, by contrast, changes the list without leaving the
// current scene.
void ResourceManager::ActivateVariants(std::vector<std::string> variants) {
  Resources::Instance().ActiveVariants(std::move(variants));
  ZOV_CALL_SEAM(Zov::Net::Seams().GoToIntro);
}

// The common path of the ship, table and pool loads. A null result means that the kind has no
// bundle name, so callers check the operation before asking it for an asset.
std::shared_ptr<AssetBundleLoadOperation> ResourceManager::LoadAssets(BundleDefine::bundleKind kind,
                                                                      const std::string& assetName, bool bAsync,
                                                                      AssetType type) {
  const auto bundle = BundleDefine::BundleName(kind);
  if (!bundle) return nullptr;
  auto& res = Resources::Instance();
  return bAsync ? res.LoadAssetAsync(std::string(*bundle), assetName, type)
                : res.LoadAssetSync(std::string(*bundle), assetName, type);
}

// Null has two causes here: no unit_ship row for the id, or a kind without a bundle name.
std::shared_ptr<AssetBundleLoadOperation> ResourceManager::LoadAssetShip(BundleDefine::bundleKind kind,
                                                                         int32_t shipId, bool bAsync) {
  const auto* row = Zov::Table::Manager::unit_ship.GetItem(shipId);
  if (!row) return nullptr;
  return LoadAssets(kind, row->PREFAB, bAsync, AssetType::SceneObject);
}

std::shared_ptr<AssetBundleLoadOperation> ResourceManager::LoadAssetTable(const std::string& tableName, bool bAsync) {
  return LoadAssets(BundleDefine::bundleKind::table, tableName, bAsync, AssetType::TextAsset);
}

std::shared_ptr<BundleInfo> ResourceManager::LoadBundleSync(const std::string& bundleName) {
  return Resources::Instance().LoadBundleSync(bundleName);
}

std::shared_ptr<BundleInfo> ResourceManager::LoadBundleSync(BundleDefine::bundleKind kind) {
  const auto bundle = BundleDefine::BundleName(kind);
  return bundle ? LoadBundleSync(std::string(*bundle)) : nullptr;
}

Engine::Routine ResourceManager::LoadBundleAsync(std::string bundleName,
                                                 std::function<void(std::shared_ptr<BundleInfo>)> callback) {
  auto& res = Resources::Instance();
  // Holds a shared reference to the registry across the wait, since `res` alone would not keep it
  // alive while the routine is suspended.
  const auto keep = Resources::Shared(&res);
  {
    auto step = res.LoadBundleAsync(bundleName);
    co_await std::move(step);
  }
  std::string error;
  // The awaited step returns no bundle, so the outcome is looked up by name afterwards. The
  // callback runs even when the lookup finds nothing, and has to accept null.
  auto info = res.GetLoadedAssetBundle(bundleName, error);
  if (callback) callback(info);
}

Engine::Routine ResourceManager::LoadBundleAsync(BundleDefine::bundleKind kind,
                                                 std::function<void(std::shared_ptr<BundleInfo>)> callback) {
  const auto bundle = BundleDefine::BundleName(kind);
  // A kind without a bundle name ends the routine without calling back, unlike a bundle that is
  // not ready, which calls back with null. A caller must not wait on the callback alone.
  if (!bundle) co_return;
  const std::string name(*bundle);
  {
    auto step = LoadBundleAsync(name, callback);
    co_await std::move(step);
  }
}

// The short form unloads the most: the objects already loaded from the bundle and its dependencies
// go too. Use the overload by kind to keep either.
void ResourceManager::UnloadBundle(const std::string& bundleName) {
  Resources::Instance().UnloadBundle(bundleName, true, true);
}

void ResourceManager::UnloadBundle(BundleDefine::bundleKind kind, bool unloadAllLoadedObjects,
                                   bool unloadDependencies) {
  const auto bundle = BundleDefine::BundleName(kind);
  if (bundle) Resources::Instance().UnloadBundle(std::string(*bundle), unloadAllLoadedObjects, unloadDependencies);
}

std::shared_ptr<void> ResourceManager::loadAABAssetBundle(const std::string& bundleName) {
  return Resources::Instance().loadAABAssetBundle(bundleName);
}

// An empty path counts as no video and is not looked up. ResourcePatch adds one download to its
// total when this returns false.
bool ResourceManager::HasTutorialVideo() const {
  const std::string path = Zov::X::XFileManager::GetPersistentDataPath(Downloader::TutorialVideoName());
  return !path.empty() && Zov::X::XFileManager::IsExists(path);
}

int ResourceManager::GetPatchFileCount() const { return Resources::Instance().GetPatchFileCount(); }

std::vector<std::shared_ptr<BundleInfo>> ResourceManager::GetDownloadList() const {
  return Resources::Instance().GetDownloadList();
}

int64_t ResourceManager::GetNeedDownloadSize() const { return Resources::Instance().GetNeedDownloadSize(); }

void ResourceManager::CancelDownload() { Resources::Instance().CancelDownload(); }

Engine::Routine ResourceManager::SaveHeader(std::shared_ptr<std::optional<bool>> saved) {
  auto ok = std::make_shared<bool>(false);
  {
    auto step = Resources::Instance().SaveHeaderInternal(ok);
    co_await std::move(step);
  }
  // `saved` is written only here, after the step has ended. A caller that passes an empty optional
  // can thus tell "still running" (no value) from "failed" (false).
  if (saved) *saved = *ok;
}

Engine::Routine ResourceManager::DownloadBundleFile(std::shared_ptr<BundleInfo> info,
                                                    std::function<void(float)> onProgress,
                                                    std::function<void(bool)> onComplete) {
  {
    auto step = Resources::Instance().DownloadBundleFile(std::move(info), std::move(onProgress), std::move(onComplete));
    co_await std::move(step);
  }
}

void ResourceManager::DownloadBundleFileBackground(std::shared_ptr<BundleInfo> info,
                                                   std::function<void(bool)> onComplete) {
  // Nobody awaits this routine, so `onComplete` is the only way the caller learns how it ended.
  StartCoroutine(Resources::Instance().DownloadBundleFileBackground(std::move(info), std::move(onComplete)));
}

Engine::Routine ResourceManager::DownloadFile(std::string fileName, std::string url,
                                              std::function<void(float)> onProgress,
                                              std::function<void(bool)> onComplete) {
  auto step = _downloader->DownloadFile(std::move(fileName), std::move(url), std::move(onProgress),
                                        std::move(onComplete));
  co_await std::move(step);
}

void ResourceManager::DownloadFileBackground(std::string fileName, std::string url,
                                             std::function<void(bool)> onComplete) {
  StartCoroutine(_downloader->DownloadFileBackground(std::move(fileName), std::move(url), std::move(onComplete)));
}

Engine::Routine ResourceManager::GetFileSize(std::string url, std::function<void(int64_t)> onResult) {
  {
    auto step = _downloader->GetFileSize(std::move(url), std::move(onResult));
    co_await std::move(step);
  }
}

std::optional<std::string> ResourceManager::LoadText(BundleDefine::bundleKind kind, const std::string& assetName) const {
  const auto bundle = BundleDefine::BundleName(kind);
  if (!bundle) return std::nullopt;
  // Engine::Resources is the engine's store of built-in texts, not this namespace's Resources
  // registry. The text therefore comes from the same place with or without patch mode. Bundle name
  // "a" and asset "b" are read as "a/b".
  return Engine::Resources::LoadText(std::string(*bundle) + "/" + assetName);
}

void ResourceManager::Init() {
  // Registered before FieldConfig::Instance() is called below, so that the instance handed to
  // FieldPosition can already draw on the asset.
  Zov::FieldConfig::SetAssetLoader(&LoadFieldConfig);
  // Positions built until now used the default sizes: from here on they use
  // the configuration asset's.
  Zov::FieldPosition::SetFieldConfig(Zov::FieldConfig::Instance());
  Core_::Manager_::Storage_::Pool::SetBundleLoader([](int kind, const std::string& path) {
    // The pages' appearances are built-in resources, as the frames'
    // templates are: no bundle list holds "ui_appearance".
    if (static_cast<BundleDefine::bundleKind>(kind) == BundleDefine::bundleKind::ui_appearance) {
      return AssetBundleCacheManager::LoadCacheAsset("ui_appearance", path, AssetType::SceneObject).sceneObject;
    }
    // Loaded synchronously because the pool expects the object as the return value, with no later
    // callback to deliver it.
    auto op = ResourceManager::Instance()->LoadAssets(static_cast<BundleDefine::bundleKind>(kind), path, false,
                                                      AssetType::SceneObject);
    // A kind without a bundle name gives no operation, and the pool then receives an empty
    // reference.
    return op ? op->GetAsset<Engine::SceneObject>() : Engine::Ref<Engine::SceneObject>();
  });
}

}  // namespace Zov::Assetbundle

namespace Zov::Assetbundle {

// Can be called again: in patch mode it asks for the table bundle anew and replaces the one set
// before, while outside patch mode a folder that is already set stays.
void ResourceManager::LoadStaticBundle() {
  if (IsPatchMode()) {
    // The tables read the downloaded table bundle (after the unpacked table
    // archive, which still comes first). A bundle that does not load leaves
    // the tables without a bundle, as a missing bundle does: the built-in
    // folder is the stand-in outside patch mode only.
    const auto info = LoadBundleSync(BundleDefine::bundleKind::table);
    // Null is passed on deliberately, so a failed load also clears a bundle set by an earlier
    // call.
    Zov::Table::TableSource::SetBundle(info ? info->bundle : nullptr);
    Zov::Table::TableSource::SetBundleFolder(std::string());
  } else if (Zov::Table::TableSource::BundleFolder().empty()) {
    Zov::Table::TableSource::SetBundleFolder(Engine::Application::streamingAssetsPath() + "/tables");
  }
  Zov::Scene::Ui::SpriteCache::Initialize();
}

}  // namespace Zov::Assetbundle

namespace Zov::Assetbundle {

// With {"sd", "eng"} active, {"eng", "deu"} supported and "deu" asked for, "eng" is removed and
// the list becomes {"sd", "deu"}. Asking for "deu" again gives the same list, since the old entry
// is taken out before the new one is added. `language` should be in the supported list, because
// only listed languages are removed by the next call.
void ResourceManager::ActivateLanguageVariants(const std::string& language) {
  const auto supported = Zov::Table::Helper::stringAlert().SupportedLanguages();
  if (!supported) {
    Debug::LogError("invalid supported language");
    return;
  }
  // Edits a copy and stores it in one step at the end, so the registry never holds a list without
  // a language in between.
  std::vector<std::string> variants = Resources::Instance().ActiveVariants();
  variants.erase(std::remove_if(variants.begin(), variants.end(),
                                [&](const std::string& variant) {
                                  return std::find(supported->begin(), supported->end(), variant) != supported->end();
                                }),
                 variants.end());
  variants.push_back(language);
  Resources::Instance().ActiveVariants(std::move(variants));
}

// Compares the whole text, case included: "SD" does not match "sd".
bool ResourceManager::IsActiveVariants(const std::string& variant) const {
  const auto& variants = Resources::Instance().ActiveVariants();
  return std::find(variants.begin(), variants.end(), variant) != variants.end();
}

}  // namespace Zov::Assetbundle
