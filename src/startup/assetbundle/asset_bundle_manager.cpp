/*
 * Downloads asset bundles, counts the requests that use them and reads assets and scenes out of
 * them. The static loads work on one shared manager and remap a bundle's name to its active
 * variant first. A bundle's state lives in three observable dictionaries, for downloads, loaded
 * bundles and errors, and waiting requests are answered by changes to these rather than by direct
 * calls. The source directory or URL must be set before Initialize is subscribed, which loads the
 * manifest and then the CRC list; other bundles cannot be loaded until the manifest is there.
 */
#include "startup/assetbundle/asset_bundle_manager.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/util/debug/debug.h"
#include "core/util/device/target_platform.h"
#include "core/util/files/bundle_manifest_file.h"
#include "core/util/text/string_utility.h"
#include "core/x/json_value.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/resettable_static.h"
#include "platform/net/http.h"
#include "platform/engine/scene_manager.h"
#include "platform/rx/frame_sources.h"

namespace Vantel::AssetBundles {
namespace {

using Zov::Assetbundle::AssetType;
using Zov::Assetbundle::LoadedAsset;
using Bundle = AssetBundleManager::Bundle;

// The state shared by the whole class, in one struct so that it is reset together. An unset `crcs`
// means that no CRC list has been read, which is not the same as a list that was read but held no
// usable record.
struct Statics {
  AssetBundleManager::LogMode logMode = AssetBundleManager::LogMode::None;
  std::vector<std::string> activeVariants;
  std::string baseDownloadingURL;
  bool _isUsingStreamingAssetPath = false;
  std::shared_ptr<AssetBundleManager> instance;
  std::optional<std::map<std::string, uint32_t>> crcs;
};

Statics& S() {
  static Engine::ResettableStatic<Statics> state("Vantel.AssetBundles.AssetBundleManager");
  return *state;
}

constexpr const char* kClassName = "AssetBundleManager";

// The log mode is tested as bit flags, so the text is written only while the Error bit is set.
// Only the log depends on it: failures reach the observers either way.
void LogError(const std::string& text) {
  if (static_cast<int32_t>(S().logMode) & static_cast<int32_t>(AssetBundleManager::LogMode::Error)) {
    Debug::LogError("[" + std::string(kClassName) + "]" + text);
  }
}

std::exception_ptr Error(const std::string& text) { return std::make_exception_ptr(std::runtime_error(text)); }

std::vector<std::string> Split(const std::string& text, char separator) {
  return Zov::Utility::String::StringExtentions::Split(text, separator);
}

// Gives each subscriber the same error at once and leaves nothing to dispose. It serves methods
// that must return a stream but already know that it cannot succeed.
template <class T>
Rx::Observable<T> Fail(std::exception_ptr error) {
  return Rx::Create<T>([error](const Rx::ObserverPtr<T>& observer) {
    observer->OnError(error);
    return Rx::Disposable();
  });
}

// The value is captured when the stream is made; each subscriber gets that value and then the
// completion, within its Subscribe call.
template <class T>
Rx::Observable<T> Just(T value) {
  return Rx::Create<T>([value](const Rx::ObserverPtr<T>& observer) {
    observer->OnNext(value);
    observer->OnCompleted();
    return Rx::Disposable();
  });
}

}  // namespace

// --- The CRC list ---

std::string AssetBundleManager::AssetBundleInfo::AssetBundleInfoAssetName() {
  return "assetbundleinfos_" + Vantel::Utility::TargetPlatform::GetString();
}

bool AssetBundleManager::AssetBundleInfo::IsAssetBundleInfoLoaded() { return S().crcs.has_value(); }

// Replaces the CRC list only when the text reads as a non-empty array; anything else leaves the
// former list in place. Items without a string name or a whole-number CRC are skipped one by one,
// and of two records with the same name the later one wins.
void AssetBundleManager::AssetBundleInfo::LoadAssetBundleInfo(const std::optional<std::string>& textAsset) {
  if (!textAsset) return;
  Zov::X::JsonDocument document;
  if (!document.Parse(*textAsset)) return;
  const auto root = document.Root();
  if (!root.IsArray() || root.Size() == 0) return;
  std::map<std::string, uint32_t> records;
  for (const auto& item : root.Elements()) {
    if (!item.IsObject()) continue;
    const auto name = item.Find("AssetBundleName");
    const auto crc = item.Find("AssetBundleCRC");
    // A CRC is a whole number; one outside 32 bits is held at the range's
    // end rather than wrapped into another bundle's CRC.
    if (!name || !crc || !name->IsString() || crc->Kind() != Zov::X::JsonKind::Int64) continue;
    // For example, 4294967296 is held at 4294967295 and -5 at 0.
    records[std::string(name->GetString())] =
        static_cast<uint32_t>(std::clamp<int64_t>(crc->GetInt64(), 0, std::numeric_limits<uint32_t>::max()));
  }
  // Stored only when complete, so a lookup cannot meet a half-filled list. From here on the list
  // counts as loaded, even if its items were all skipped.
  S().crcs = std::move(records);
}

// The value 1 stands for "no CRC known", both when no list was read and when the bundle is not in
// it. StartDownload skips its check on that value, so the two places must agree on it.
uint32_t AssetBundleManager::AssetBundleInfo::GetAssetBundleCRC(const std::string& bundleName) {
  if (!S().crcs) return 1;
  auto it = S().crcs->find(bundleName);
  return it == S().crcs->end() ? 1 : it->second;
}

// --- Static entry points ---

AssetBundleManager::LogMode& AssetBundleManager::CurrentLogMode() { return S().logMode; }
std::vector<std::string>& AssetBundleManager::ActiveVariants() { return S().activeVariants; }
const std::string& AssetBundleManager::BaseDownloadingURL() { return S().baseDownloadingURL; }
bool AssetBundleManager::IsUsingStreamingAssetPath() { return S()._isUsingStreamingAssetPath; }

// Null until the first Initialize, so callers have to test it.
std::shared_ptr<AssetBundleManager> AssetBundleManager::Instance() { return S().instance; }

// Makes the manager at the call but starts loading on subscription. A second call keeps the
// manager with its loaded bundles and their counts, and reads the manifest and the CRC list again.
// The manifest's bundle is named after the platform.
Rx::Observable<bool> AssetBundleManager::Initialize() {
  if (!S().instance) S().instance = std::make_shared<AssetBundleManager>();
  return S().instance->InitializeAsObservable(Vantel::Utility::TargetPlatform::GetString());
}

// Tests what was really read, not whether Initialize has completed: that also completes when the
// CRC list is missing or does not parse, and this then stays false if no list was read before.
bool AssetBundleManager::IsInitialized() {
  return S().instance && S().instance->_assetBundleManifest && AssetBundleInfo::IsAssetBundleInfoLoaded();
}

// The path is appended as it stands, so it must bring its own separators. StartDownload later adds
// the platform folder, a slash and the bundle's name.
void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
  S()._isUsingStreamingAssetPath = true;
  S().baseDownloadingURL = Engine::Application::streamingAssetsPath() + relativePath;
}

// Here the platform folder becomes part of the stored base, while in the directory case
// StartDownload adds it. With a platform named P, the path "base/" and the bundle "ui" give
// "base/P/ui"; without the slash at the end of the path the platform would run into "base".
void AssetBundleManager::SetSourceAssetBundleURL(const std::string& absolutePath) {
  S()._isUsingStreamingAssetPath = false;
  S().baseDownloadingURL = absolutePath + Vantel::Utility::TargetPlatform::GetString() + "/";
}

// The name's variant, loaded through the cache; a failure is logged with the
// bundle's name before it reaches the caller.
Rx::Observable<Bundle> AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName) {
  // The manager and the variant are settled at the call, while the load runs on subscription. Each
  // subscription that gets the bundle holds a reference of its own, which UnloadAssetBundle gives
  // back.
  auto manager = S().instance;
  if (!manager) return Fail<Bundle>(Error("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()"));
  const std::string name = RemapVariantName(assetBundleName);
  return Rx::Create<Bundle>([manager, name](const Rx::ObserverPtr<Bundle>& observer) {
    return manager->LoadAssetBundleAsObservableInternal(name, true, false)
        .Subscribe([observer](const Bundle& bundle) { observer->OnNext(bundle); },
                   [observer, name](std::exception_ptr error) {
                     LogError("Fail to load <" + name + ">.");
                     observer->OnError(error);
                   },
                   [observer] { observer->OnCompleted(); });
  });
}

// The bundle, then the asset from it, else from the alternative bundle, else
// the error "<asset> is not in [bundle].".
Rx::Observable<LoadedAsset> AssetBundleManager::LoadAsset(const std::string& assetBundleName,
                                                          const std::string& alternativeBundleName,
                                                          const std::string& assetName, AssetType type) {
  // The alternative bundle is tried only when the first one loaded but lacks the asset; a first
  // bundle that fails to load ends the request with its own error. The inner call names no further
  // alternative, so the search stops after two bundles.
  return Rx::Create<LoadedAsset>([=](const Rx::ObserverPtr<LoadedAsset>& observer) -> Rx::Disposable {
    auto fail = [observer, assetName, assetBundleName](std::exception_ptr error) {
      LogError("Fail to load <" + assetName + "> from <" + assetBundleName + ">.");
      observer->OnError(error);
    };
    // The alternative bundle's load joins the group, so disposing the request
    // cancels it too.
    auto group = std::make_shared<Rx::CompositeDisposable>();
    // Weak because the group holds the subscription whose callback would hold the group: with a
    // strong pointer the two would keep each other alive. The disposable returned at the end is
    // what owns the group.
    std::weak_ptr<Rx::CompositeDisposable> weakGroup = group;
    group->Add(LoadAssetBundle(assetBundleName)
                   .Subscribe(
                       [=](const Bundle& bundle) {
                         if (bundle && bundle->Contains(assetName)) {
                           observer->OnNext(Zov::Assetbundle::ReadBundleAsset(bundle, assetName, type));
                           observer->OnCompleted();
                         } else if (!alternativeBundleName.empty()) {
                           auto alternative =
                               LoadAsset(alternativeBundleName, "", assetName, type)
                                   .Subscribe([observer](const LoadedAsset& asset) { observer->OnNext(asset); }, fail,
                                              [observer] { observer->OnCompleted(); });
                           // When the first bundle is already loaded, this runs inside the
                           // Subscribe above, before its result has been added to the group. The
                           // group exists by then, so the alternative's load can join it in either
                           // case.
                           if (auto owner = weakGroup.lock()) owner->Add(alternative);
                         } else {
                           fail(Error("<" + assetName + "> is not in [" + assetBundleName + "]."));
                         }
                       },
                       fail));
    return Rx::Disposable::Create([group] { group->Dispose(); });
  });
}

// Like the loads below, it names no alternative bundle, so an asset missing from the bundle is an
// error at once.
Rx::Observable<LoadedAsset> AssetBundleManager::LoadTemplate(const std::string& bundle, const std::string& asset) {
  return LoadAsset(bundle, "", asset, AssetType::SceneObject);
}

Rx::Observable<LoadedAsset> AssetBundleManager::LoadPrefab(const std::string& bundle, const std::string& asset) {
  return LoadTemplate(bundle, asset);
}

Rx::Observable<LoadedAsset> AssetBundleManager::LoadTextAsset(const std::string& bundle, const std::string& asset) {
  return LoadAsset(bundle, "", asset, AssetType::TextAsset);
}

Rx::Observable<LoadedAsset> AssetBundleManager::LoadSprite(const std::string& bundle, const std::string& asset) {
  return LoadAsset(bundle, "", asset, AssetType::Sprite);
}

Rx::Observable<LoadedAsset> AssetBundleManager::LoadAudioClip(const std::string& bundle, const std::string& asset) {
  return LoadAsset(bundle, "", asset, AssetType::AudioClip);
}

// Looks only in bundles that are already loaded, first the named one and then the alternative, and
// starts no download. It takes no reference, so an earlier load has to keep the bundle. A missing
// manager, bundle or asset gives an empty result, not an error.
LoadedAsset AssetBundleManager::LoadAssetImmediately(const std::string& assetBundleName,
                                                     const std::string& alternativeBundleName,
                                                     const std::string& assetName, AssetType type) {
  auto manager = S().instance;
  if (!manager) return {};
  for (const auto& name : {assetBundleName, alternativeBundleName}) {
    if (name.empty()) continue;
    const auto loaded = manager->GetAssetBundle(name);
    if (loaded && loaded->AssetBundle && loaded->AssetBundle->Contains(assetName)) {
      return Zov::Assetbundle::ReadBundleAsset(loaded->AssetBundle, assetName, type);
    }
  }
  return {};
}

namespace {

Engine::LoadSceneMode ModeOf(bool isAdditive) {
  return isAdditive ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single;
}

// The level's bundle, loaded; fails when the bundle does not hold the level.
Rx::Observable<Bundle> BundleWithLevel(const std::string& assetBundleName, const std::string& levelName) {
  // Passes the bundle on only when it holds the level, so the scene loads that follow need no test
  // of their own. The reference taken by LoadAssetBundle stays after the scene has loaded, until
  // UnloadAssetBundle is called for the bundle.
  return Rx::Create<Bundle>([assetBundleName, levelName](const Rx::ObserverPtr<Bundle>& observer) {
    auto fail = [observer, assetBundleName, levelName](std::exception_ptr error) {
      LogError("Fail to load <" + levelName + "> from <" + assetBundleName + ">.");
      observer->OnError(error);
    };
    return AssetBundleManager::LoadAssetBundle(assetBundleName)
        .Subscribe(
            [observer, assetBundleName, levelName, fail](const Bundle& bundle) {
              if (!bundle || !bundle->Contains(levelName)) {
                fail(Error("<" + levelName + "> is not in [" + assetBundleName + "]."));
                return;
              }
              observer->OnNext(bundle);
              observer->OnCompleted();
            },
            fail);
  });
}

}  // namespace

Rx::Observable<bool> AssetBundleManager::LoadLevel(const std::string& assetBundleName, const std::string& levelName,
                                                   bool isAdditive) {
  return Rx::Create<bool>([=](const Rx::ObserverPtr<bool>& observer) {
    return BundleWithLevel(assetBundleName, levelName)
        .Subscribe(
            [observer, levelName, isAdditive](const Bundle&) {
              const Engine::Scene scene = Engine::SceneManager::LoadScene(levelName, ModeOf(isAdditive));
              // The scene load reports failure by an invalid scene; it becomes an error here, so a
              // subscriber sees either true or an error.
              if (!scene.IsValid()) {
                observer->OnError(Error("<" + levelName + "> could not be loaded."));
                return;
              }
              observer->OnNext(true);
              observer->OnCompleted();
            },
            [observer](std::exception_ptr error) { observer->OnError(error); });
  });
}

Rx::Observable<std::shared_ptr<Engine::AsyncOperation>> AssetBundleManager::LoadLevelAsyncOperation(
    const std::string& assetBundleName, const std::string& levelName, bool isAdditive, bool allowSceneActivation,
    std::function<void(float)> onProgress) {
  using Operation = std::shared_ptr<Engine::AsyncOperation>;
  // Emits the running operation once per frame, so that a subscriber can read its progress or
  // change it, and completes in the frame that finds it done. The bundle is loaded first; until
  // then nothing is emitted.
  return Rx::Create<Operation>([=](const Rx::ObserverPtr<Operation>& observer) -> Rx::Disposable {
    auto group = std::make_shared<Rx::CompositeDisposable>();
    std::weak_ptr<Rx::CompositeDisposable> weakGroup = group;
    group->Add(BundleWithLevel(assetBundleName, levelName)
                   .Subscribe(
                       [=](const Bundle&) {
                         Operation operation = Engine::SceneManager::LoadSceneAsync(levelName, ModeOf(isAdditive));
                         if (!operation) {
                           observer->OnError(Error("<" + levelName + "> could not be loaded."));
                           return;
                         }
                         // When this is false, nothing below turns it on later: the subscriber has
                         // to do so on the operation it receives.
                         operation->allowSceneActivation = allowSceneActivation;
                         // Followed once per frame, from the frame after the start.
                         auto follow = std::make_shared<Rx::SerialDisposable>();
                         // The callback holds `follow`, which in turn holds the callback's
                         // subscription; the Dispose after completion breaks that cycle. The group
                         // gets `follow` as well, so disposing the request stops the frame updates
                         // before the scene is done.
                         follow->Set(Rx::EveryUpdate().Subscribe([observer, operation, onProgress,
                                                                  follow](int64_t) {
                           if (onProgress) onProgress(operation->progress);
                           // Emitted before the test for the end, so the finished operation is
                           // seen too. LoadLevelAsyncObservable needs that to give its final true.
                           observer->OnNext(operation);
                           if (!operation->isDone) return;
                           observer->OnCompleted();
                           follow->Dispose();
                         }));
                         if (auto owner = weakGroup.lock()) owner->Add(follow);
                       },
                       [observer](std::exception_ptr error) { observer->OnError(error); }));
    return Rx::Disposable::Create([group] { group->Dispose(); });
  });
}

// Reduces the operation to its isDone state: false for each frame still loading, then one true,
// then the completion.
Rx::Observable<bool> AssetBundleManager::LoadLevelAsyncObservable(const std::string& assetBundleName,
                                                                  const std::string& levelName, bool isAdditive,
                                                                  std::function<void(float)> onProgress) {
  return Rx::Create<bool>([=](const Rx::ObserverPtr<bool>& observer) {
    return LoadLevelAsyncOperation(assetBundleName, levelName, isAdditive, true, onProgress)
        .Subscribe(
            [observer](const std::shared_ptr<Engine::AsyncOperation>& operation) { observer->OnNext(operation->isDone); },
            [observer](std::exception_ptr error) { observer->OnError(error); },
            [observer] { observer->OnCompleted(); });
  });
}

Rx::Disposable AssetBundleManager::LoadLevelAsync(const std::string& assetBundleName, const std::string& levelName,
                                                  bool isAdditive, std::function<void()> onComplete,
                                                  std::function<void(float)> onProgress) {
  // The flag lets onComplete run at most once, even if a finished state were emitted again. A
  // failure ends in the empty error handler without calling onComplete; a caller that must react
  // to it subscribes to LoadLevelAsyncObservable instead.
  auto called = std::make_shared<bool>(false);
  return LoadLevelAsyncObservable(assetBundleName, levelName, isAdditive, std::move(onProgress))
      .Subscribe(
          [onComplete, called](bool done) {
            if (!done || *called) return;
            *called = true;
            if (onComplete) onComplete();
          },
          [](std::exception_ptr) {});
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllLoadedObjects) {
  auto manager = S().instance;
  if (!manager) return;
  const std::string name = RemapVariantName(assetBundleName);
  manager->Unload(name, unloadAllLoadedObjects);
  auto it = manager->_assetBundleDependencies.find(name);
  if (it == manager->_assetBundleDependencies.end()) return;
  // Copied because the erase destroys the stored list. The names were remapped when they were
  // recorded for the load, so they match the loaded entries even if the active variants have
  // changed since.
  const auto dependencies = it->second;
  manager->_assetBundleDependencies.erase(it);
  for (const auto& dependency : dependencies) manager->Unload(dependency, unloadAllLoadedObjects);
}

// Searches the bundles that have a variant for one with the same base name. When active variants
// are set, only the first of them counts: with "hd" first, "ui" becomes "ui.hd", but stays "ui" if
// there is only "ui.sd". A remapped name maps to itself, so a method may remap a name its caller
// has remapped already. Before the manifest is read the name comes back unchanged.
std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) {
  auto manager = S().instance;
  if (!manager || !manager->_assetBundleManifest) return assetBundleName;
  const auto& active = S().activeVariants;
  const std::string base = Split(assetBundleName, '.').front();
  int bestRank = INT_MAX;
  std::string best;
  for (const auto& candidate : manager->_assetBundleManifest->GetAllAssetBundlesWithVariant()) {
    const auto parts = Split(candidate, '.');
    if (parts.size() < 2 || parts.front() != base) continue;
    if (!active.empty() && parts[1] != active.front()) continue;
    const auto at = std::find(active.begin(), active.end(), parts[1]);
    // With no active variants each candidate ranks INT_MAX - 1, just below the starting INT_MAX.
    // The first one listed is therefore taken, and later ones of equal rank do not replace it.
    const int rank = at == active.end() ? INT_MAX - 1 : static_cast<int>(at - active.begin());
    if (rank < bestRank) {
      bestRank = rank;
      best = candidate;
    }
  }
  return best.empty() ? assetBundleName : best;
}

// --- Per manager ---

AssetBundleManager::AssetBundleManager() {
  // Every recorded error ends its download as failed.
  _subscriptions.push_back(_downloadingErrors.ObserveAdd().Subscribe(
      [this](const Rx::DictionaryAddEvent<std::string, std::exception_ptr>& e) {
        LogError("Assetbundle Download Error : <" + e.Key + "> " + Engine::ErrorText(e.Value));
        DownLoading entry;
        if (_downloadingAssetBundles.TryGetValue(e.Key, entry)) {
          // Marked as failed before it is removed, so observers of the entry learn why it goes.
          // WaitForLoadComplete passes over this change: it reacts to a replacement only when that
          // is a cancel, and takes failures from the error dictionary.
          entry.EndReason = DownloadEndReason::Failed;
          _downloadingAssetBundles.Set(e.Key, entry);
          _downloadingAssetBundles.Remove(e.Key);
        }
      }));
}

Rx::Observable<bool> AssetBundleManager::InitializeAsObservable(const std::string& manifestAssetBundleName) {
  return Rx::Create<bool>([this, manifestAssetBundleName](const Rx::ObserverPtr<bool>& observer) -> Rx::Disposable {
    // Loaded without the CRC check and without dependencies, because the list and the manifest
    // that these need are not there yet.
    return LoadAssetBundleAsObservableInternal(manifestAssetBundleName, false, true)
        .Subscribe(
            [this, observer](const Bundle& manifestBundle) {
              std::string error;
              const auto text = manifestBundle ? manifestBundle->LoadAsset(Engine::AssetBundleManifest::kAssetName)
                                               : std::nullopt;
              auto manifest = text ? Zov::Utility::BundleManifestFile::Read(*text, &error) : std::nullopt;
              if (!manifest) {
                observer->OnError(Error("the manifest does not read: " + error));
                return;
              }
              // Must be stored before the next load, which is refused while there is no manifest.
              // The CRC list's own bundle is then loaded without a CRC check, as the list is still
              // inside it.
              _assetBundleManifest = std::make_shared<Engine::AssetBundleManifest>(std::move(*manifest));
              LoadAssetBundleAsObservableInternal(AssetBundleInfo::AssetBundleInfoBundleName, false, false)
                  .Subscribe(
                      [observer](const Bundle& infoBundle) {
                        AssetBundleInfo::LoadAssetBundleInfo(
                            infoBundle ? infoBundle->LoadAsset(AssetBundleInfo::AssetBundleInfoAssetName())
                                       : std::nullopt);
                        observer->OnNext(true);
                        observer->OnCompleted();
                      },
                      [observer](std::exception_ptr e) { observer->OnError(e); });
            },
            [observer](std::exception_ptr e) { observer->OnError(e); });
  });
}

// Tells only whether there is an entry, so a cancelled download still counts until its entry
// leaves. This query and the ones below remap the name themselves and can be given the plain
// bundle name.
bool AssetBundleManager::IsDownloading(const std::string& name) const {
  return _downloadingAssetBundles.ContainsKey(RemapVariantName(name));
}
bool AssetBundleManager::IsLoaded(const std::string& name) const {
  return _loadedAssetBundles.ContainsKey(RemapVariantName(name));
}
bool AssetBundleManager::IsError(const std::string& name) const {
  return _downloadingErrors.ContainsKey(RemapVariantName(name));
}

std::optional<AssetBundleManager::DownLoading> AssetBundleManager::GetDownloading(const std::string& name) const {
  DownLoading entry;
  if (!_downloadingAssetBundles.TryGetValue(RemapVariantName(name), entry)) return std::nullopt;
  return entry;
}

// Returns a copy of the entry and adds no reference, so the bundle in it can be unloaded by others
// while the caller still holds the copy.
std::optional<AssetBundleManager::LoadedAssetBundle> AssetBundleManager::GetAssetBundle(const std::string& name) const {
  LoadedAssetBundle entry;
  if (!_loadedAssetBundles.TryGetValue(RemapVariantName(name), entry)) return std::nullopt;
  return entry;
}

std::exception_ptr AssetBundleManager::GetDownloadingError(const std::string& name) const {
  std::exception_ptr error;
  _downloadingErrors.TryGetValue(RemapVariantName(name), error);
  return error;
}

// Cancels for all requests waiting on the download, whatever its count: replacing the entry makes
// each WaitForLoadComplete on that name fail. The name is used as given, without a remap. A name
// that is not downloading, or is already cancelled, is left alone.
void AssetBundleManager::CancelDownload(const std::string& name) {
  DownLoading entry;
  if (!_downloadingAssetBundles.TryGetValue(name, entry) || entry.EndReason == DownloadEndReason::Canceled) return;
  // The final 1 goes to the progress that the transfer has been reporting to, before a fresh entry
  // takes the old one's place.
  entry.DownloadProgress->Report(1.0f);
  DownLoading canceled;
  canceled.EndReason = DownloadEndReason::Canceled;
  canceled.ReferencedCount = -1;
  _downloadingAssetBundles.Set(name, canceled);
  // The transfer ends here: an aborted request never calls back, so the
  // cancelled entry leaves on the next frame, when a transfer's end would be
  // seen, unless a new load has replaced it by then.
  auto request = _requests.find(name);
  // A bundle being read from the local directory has no transfer to abort; its cancelled entry
  // stays until that read ends and removes it.
  if (request == _requests.end()) return;
  Engine::Net::Http::Abort(request->second);
  _requests.erase(request);
  std::weak_ptr<AssetBundleManager> self;
  // The posted step must not touch a manager that is gone by the next frame, so it carries a weak
  // pointer to test. Only the shared instance can supply one; any other manager removes the entry
  // at once instead of posting.
  if (S().instance.get() == this) self = S().instance;
  auto leave = [this, self, name, owned = !self.expired()] {
    if (owned && self.expired()) return;
    DownLoading current;
    if (_downloadingAssetBundles.TryGetValue(name, current) && current.EndReason == DownloadEndReason::Canceled) {
      _downloadingAssetBundles.Remove(name);
    }
  };
  if (!self.expired()) {
    Engine::FrameLoop::Main().Post(Engine::Phase::Update, std::move(leave));
  } else {
    leave();
  }
}

// Like the two checks below, this answers for the moment of the call. A stream that is kept and
// subscribed later still gives the old answer.
Rx::Observable<bool> AssetBundleManager::CheckIsDownloadError(const std::string& name) const {
  return Just(IsError(name));
}

// True only while the cancelled entry is still there: it goes on a later frame, or sooner when a
// new load replaces it.
Rx::Observable<bool> AssetBundleManager::CheckIsDownloadCanceled(const std::string& name) const {
  const auto entry = GetDownloading(name);
  return Just(entry.has_value() && entry->EndReason == DownloadEndReason::Canceled);
}

Rx::Observable<bool> AssetBundleManager::CheckIsAlreadyLoaded(const std::string& name) const { return Just(IsLoaded(name)); }

// Only watches: it starts no download and takes no reference. For a bundle that nobody has asked
// for, it waits until someone does.
Rx::Observable<Bundle> AssetBundleManager::WaitAssetBundleLoadCompleteAsObservable(const std::string& assetBundleName) {
  // Decided when subscribed: a wait made while the bundle downloads and
  // subscribed after it loaded gets the bundle at once.
  return Rx::Create<Bundle>([this, assetBundleName](const Rx::ObserverPtr<Bundle>& observer) -> Rx::Disposable {
    const std::string name = RemapVariantName(assetBundleName);
    const auto entry = GetDownloading(name);
    Rx::Observable<Bundle> source;
    if (IsError(name) || (entry && entry->EndReason == DownloadEndReason::Canceled)) {
      source = Fail<Bundle>(Error(name + " is error or canceled."));
    } else if (const auto loaded = GetAssetBundle(name)) {
      source = Just(loaded->AssetBundle);
    } else {
      source = WaitForLoadComplete(name);
    }
    return source.Subscribe([observer](const Bundle& bundle) { observer->OnNext(bundle); },
                            [observer](std::exception_ptr error) {
                              LogError(Engine::ErrorText(error));
                              observer->OnError(error);
                            },
                            [observer] { observer->OnCompleted(); });
  });
}

// Listens to three dictionaries at once. A new loaded entry gives the bundle, while a new error or
// a replacement marked as cancelled gives an error, and the first of them ends the wait. It sees
// changes and not the present state, so it has to be subscribed before the download can finish.
Rx::Observable<Bundle> AssetBundleManager::WaitForLoadComplete(const std::string& name) {
  return Rx::Create<Bundle>([this, name](const Rx::ObserverPtr<Bundle>& observer) -> Rx::Disposable {
    auto group = std::make_shared<Rx::CompositeDisposable>();
    auto ended = std::make_shared<bool>(false);
    // After the answer, the flag turns away an event that still reaches one of the three
    // callbacks, and the Dispose takes them all off their dictionaries.
    auto end = [group, ended] {
      *ended = true;
      group->Dispose();
    };
    group->Add(_loadedAssetBundles.ObserveAdd().Subscribe(
        [observer, name, end, ended](const Rx::DictionaryAddEvent<std::string, LoadedAssetBundle>& e) {
          if (*ended || e.Key != name) return;
          observer->OnNext(e.Value.AssetBundle);
          observer->OnCompleted();
          end();
        }));
    group->Add(_downloadingErrors.ObserveAdd().Subscribe(
        [observer, name, end, ended](const Rx::DictionaryAddEvent<std::string, std::exception_ptr>& e) {
          if (*ended || e.Key != name) return;
          observer->OnError(e.Value);
          end();
        }));
    group->Add(_downloadingAssetBundles.ObserveReplace().Subscribe(
        [observer, name, end, ended](const Rx::DictionaryReplaceEvent<std::string, DownLoading>& e) {
          if (*ended || e.Key != name || e.NewValue.EndReason != DownloadEndReason::Canceled) return;
          observer->OnError(Error(name + " is error or canceled."));
          end();
        }));
    return Rx::Disposable::Create([group] { group->Dispose(); });
  });
}

// Asks the manifest and keeps the answer, so that the load and UnloadAssetBundle work with the
// same names. Dependencies that remap to the same variant are listed once, because the load takes
// one reference for each name in the list. An empty list is not stored.
std::vector<std::string> AssetBundleManager::Dependencies(const std::string& name) {
  auto it = _assetBundleDependencies.find(name);
  if (it != _assetBundleDependencies.end()) return it->second;
  std::vector<std::string> dependencies;
  if (_assetBundleManifest) {
    for (const auto& dependency : _assetBundleManifest->GetAllDependencies(name)) {
      const std::string remapped = RemapVariantName(dependency);
      if (std::find(dependencies.begin(), dependencies.end(), remapped) == dependencies.end()) {
        dependencies.push_back(remapped);
      }
    }
  }
  if (!dependencies.empty()) _assetBundleDependencies[name] = dependencies;
  return dependencies;
}

// The load behind the public ones. A loaded bundle gains a reference and answers at once; a
// recorded error answers with that error and no new attempt; otherwise the request joins the
// running download or starts one. The bundle is handed on only when it and the dependencies this
// request asks for have all come, in whatever order.
Rx::Observable<Bundle> AssetBundleManager::LoadAssetBundleAsObservableInternal(const std::string& name, bool useCache,
                                                                               bool isManifest) {
  return Rx::Create<Bundle>([this, name, useCache, isManifest](const Rx::ObserverPtr<Bundle>& observer) -> Rx::Disposable {
    // The manifest's own bundle is exempt, or it could never be loaded.
    if (!isManifest && !_assetBundleManifest) {
      observer->OnError(Error("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()"));
      return Rx::Disposable();
    }
    // The bundle's own state: loaded, failed, downloading, or not yet, which
    // starts its download below.
    LoadedAssetBundle loaded;
    if (_loadedAssetBundles.TryGetValue(name, loaded)) {
      // `loaded` is a local copy, so the raised count has to be written back.
      ++loaded.ReferencedCount;
      _loadedAssetBundles.Set(name, loaded);
      observer->OnNext(loaded.AssetBundle);
      observer->OnCompleted();
      return Rx::Disposable();
    }
    std::exception_ptr recorded;
    if (_downloadingErrors.TryGetValue(name, recorded)) {
      observer->OnError(recorded);
      return Rx::Disposable();
    }
    // Every request waiting for a download holds one reference of it. A
    // cancelled entry (it leaves a frame after the cancel) is no download to
    // wait for: the bundle is downloaded anew.
    bool started = false;
    bool holds = true;
    DownLoading running;
    if (_downloadingAssetBundles.TryGetValue(name, running) && running.EndReason != DownloadEndReason::Canceled) {
      if (running.EndReason == DownloadEndReason::NotYet) {
        ++running.ReferencedCount;
        _downloadingAssetBundles.Set(name, running);
      } else {
        holds = false;  // a download ending right now
      }
    } else {
      started = true;
    }
    // Shared by the callbacks and the disposable below, so that the reference is given up only
    // once: when the bundle arrives, when it fails or when the request leaves early.
    auto holding = std::make_shared<bool>(holds);
    // A bundle whose download starts here loads its dependencies with it; a
    // request that joins a running download only waits for it.
    const auto dependencies = isManifest || !started ? std::vector<std::string>{} : Dependencies(name);
    // Counts the bundle itself and each dependency. With two dependencies it starts at 3, and the
    // third arrival brings it to 0 and emits the bundle.
    auto pending = std::make_shared<size_t>(dependencies.size() + 1);
    auto failed = std::make_shared<bool>(false);
    auto bundle = std::make_shared<Bundle>();
    auto group = std::make_shared<Rx::CompositeDisposable>();
    auto arrive = [observer, pending, failed, bundle] {
      if (*failed || --*pending > 0) return;
      observer->OnNext(*bundle);
      observer->OnCompleted();
    };
    // Only the first failure is passed on, and arrivals after it are ignored, so the observer gets
    // either the bundle or a single error.
    auto fail = [observer, failed](std::exception_ptr error) {
      if (*failed) return;
      *failed = true;
      observer->OnError(error);
    };
    // The bundle's arrival takes this request's reference over into the
    // loaded entry; its failure ends the download the reference was for.
    group->Add(WaitForLoadComplete(name).Subscribe(
        [bundle, arrive, holding](const Bundle& b) {
          *holding = false;
          *bundle = b;
          arrive();
        },
        [fail, holding](std::exception_ptr error) {
          *holding = false;
          fail(error);
        }));
    // The dependencies one after another: each is asked for once the one
    // before it has come. The step holds itself only weakly; the
    // subscription's end lets it go.
    auto requestFrom = std::make_shared<std::function<void(size_t)>>();
    std::weak_ptr<std::function<void(size_t)>> weakRequest = requestFrom;
    *requestFrom = [this, dependencies, useCache, group, arrive, fail, weakRequest](size_t index) {
      // Stops after the last dependency, and also when the request has been disposed, so a request
      // that has left asks for nothing more.
      if (index >= dependencies.size() || group->IsDisposed()) return;
      group->Add(LoadAssetBundleAsObservableInternal(dependencies[index], useCache, false)
                     .Subscribe(
                         [arrive, weakRequest, index](const Bundle&) {
                           // Counted before the next one is asked for. A dependency that is
                           // already loaded answers inside its Subscribe, so the chain can run to
                           // its end within the first call.
                           arrive();
                           if (auto next = weakRequest.lock()) (*next)(index + 1);
                         },
                         fail));
    };
    (*requestFrom)(0);
    // Comes last because a read from the local directory finishes inside this call: if the wait
    // above were not subscribed by then, it would miss the loaded entry. With that source the
    // dependencies have been read before the bundle itself.
    if (started) StartDownload(name, useCache);
    return Rx::Disposable::Create([this, group, name, holding, requestFrom] {
      // Goes first to end the wait, so that a cancel caused by ReleaseDownload does not come back
      // to this observer as an error. It also drops the dependency requests still under way, and
      // each of those gives back its own reference.
      group->Dispose();
      // Leaving before the bundle came gives the reference back; the
      // download ends when the last request waiting for it has left.
      if (!*holding) return;
      *holding = false;
      ReleaseDownload(name);
    });
  });
}

// Enters the name as downloading, then reads it from the local directory within the call or
// requests it over HTTP. Both ways report through OnDownloaded or RecordError.
void AssetBundleManager::StartDownload(const std::string& name, bool useCache) {
  DownLoading entry;
  // An entry found here is a cancelled one, since a load joins any other. The fresh value takes
  // the cancel mark away, and the removal that CancelDownload posted then leaves the entry in
  // place.
  if (_downloadingAssetBundles.ContainsKey(name)) {
    _downloadingAssetBundles.Set(name, entry);  // a retry: "Download AssetBundle<{0}> is retryed."
  } else {
    _downloadingAssetBundles.Add(name, entry);
  }
  if (S()._isUsingStreamingAssetPath) {
    std::string error;
    auto bundle = Engine::AssetBundle::LoadFromFile(
        S().baseDownloadingURL + Vantel::Utility::TargetPlatform::GetString() + "/" + name, &error);
    if (bundle) {
      OnDownloaded(name, std::move(bundle));
    } else {
      RecordError(name, Error(error));
    }
    return;
  }
  Engine::Net::HttpRequest request;
  request.url = S().baseDownloadingURL + name;
  request.maxBodyBytes = Engine::AssetBundle::kMaxAssetBytes;
  auto progress = entry.DownloadProgress;
  _requests[name] = Engine::Net::Http::Send(
      std::move(request),
      [this, name, useCache](const Engine::Net::HttpResponse& response) {
        // The transfer is over, so its handle goes before any result is reported: an observer that
        // cancels from here on finds no finished request to abort.
        _requests.erase(name);
        DownLoading current;
        // A cancelled entry takes no result, not even an error. Its waiters were told at the
        // cancel, and a recorded error would answer later loads of the name as well.
        if (_downloadingAssetBundles.TryGetValue(name, current) && current.EndReason == DownloadEndReason::Canceled) {
          _downloadingAssetBundles.Remove(name);
          return;
        }
        if (!response.isSuccess()) {
          RecordError(name, Error(response.error));
          return;
        }
        if (useCache) {
          // The cached download checks the bundle's CRC when the list has one.
          const uint32_t expected = AssetBundleInfo::GetAssetBundleCRC(name);
          // Computed over the body as received, before a bundle is built from it. An expected
          // value of 1 means that no CRC is known, so only another value can fail the comparison;
          // a mismatch is recorded like a failed download.
          const uint32_t actual = static_cast<uint32_t>(crc32(
              0L, reinterpret_cast<const Bytef*>(response.body.data()), static_cast<uInt>(response.body.size())));
          if (expected != 1 && expected != actual) {
            RecordError(name, Error("CRC mismatch for " + name));
            return;
          }
        }
        std::string error;
        auto bundle = Engine::AssetBundle::LoadFromMemory(response.body, &error);
        if (!bundle) {
          RecordError(name, Error(error));
          return;
        }
        OnDownloaded(name, std::move(bundle));
      },
      [progress](uint64_t received, int64_t total) {
        // Without a positive total there is no share to work out, and the test also keeps zero out
        // of the division. As an example, 512 of 2048 bytes report 0.25.
        if (total > 0) progress->Report(static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
      });
}

// Moves a bundle from the downloads to the loaded ones. The entry decides and not the arrival:
// with no entry, or with one that was cancelled or failed, the bundle is dropped.
void AssetBundleManager::OnDownloaded(const std::string& name, Bundle bundle) {
  DownLoading entry;
  if (!_downloadingAssetBundles.TryGetValue(name, entry)) return;  // "{0} is downloaded started abnormaly."
  if (entry.EndReason == DownloadEndReason::NotYet) {
    entry.EndReason = DownloadEndReason::Completed;
    // Shown as completed before it leaves, so a request made by an observer of this change sees a
    // download that is ending and adds no count to it.
    _downloadingAssetBundles.Set(name, entry);
  }
  if (entry.EndReason == DownloadEndReason::Completed) {
    // Loaded first, then the download ends: a load asked for as the entry
    // leaves finds the bundle instead of downloading it again.
    // One reference for every request that waited for it.
    _loadedAssetBundles.Set(name, LoadedAssetBundle{std::move(bundle), std::max(entry.ReferencedCount, 1)});
    _downloadingAssetBundles.Remove(name);
  } else {
    _downloadingAssetBundles.Remove(name);  // cancelled or failed: the bundle is not kept
  }
}

// Called when a request leaves before its bundle has come. With a count of 2 the first to leave
// brings it to 1 and the download goes on; the second brings it to 0 and cancels it. A download
// that has already ended is left alone.
void AssetBundleManager::ReleaseDownload(const std::string& name) {
  DownLoading entry;
  if (!_downloadingAssetBundles.TryGetValue(name, entry) || entry.EndReason != DownloadEndReason::NotYet) return;
  if (--entry.ReferencedCount > 0) {
    _downloadingAssetBundles.Set(name, entry);
    return;
  }
  CancelDownload(name);
}

// Writing the error is enough: the constructor's subscription then ends the download, and
// WaitForLoadComplete passes the error to the waiting requests. The error stays recorded, so a
// later load of the name fails with it at once.
void AssetBundleManager::RecordError(const std::string& name, std::exception_ptr error) {
  _downloadingErrors.Set(name, error);
}

// Ends a running download of the name, then takes one reference off the loaded bundle. A count of
// 2 becomes 1 and the bundle stays; a count of 1 becomes 0 and the bundle goes. A name that is not
// loaded needs nothing more.
void AssetBundleManager::Unload(const std::string& name, bool unloadAllLoadedObjects) {
  CancelDownload(name);
  LoadedAssetBundle loaded;
  if (!_loadedAssetBundles.TryGetValue(name, loaded)) return;
  if (--loaded.ReferencedCount > 0) {
    _loadedAssetBundles.Set(name, loaded);
    return;
  }
  // The flag matters only in the call that gives back the last reference; what earlier calls
  // passed has no effect.
  if (loaded.AssetBundle) loaded.AssetBundle->Unload(unloadAllLoadedObjects);
  _loadedAssetBundles.Remove(name);
}

}  // namespace Vantel::AssetBundles
