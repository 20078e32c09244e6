// The registry's downloads and loads: bundle files fetched into the
// persistent data folder (crash-safe), bundles loaded with their
// dependencies, and the asset requests that wait for them.
#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "core/util/debug/debug.h"
#include "core/x/x_file_manager.h"
#include "platform/engine/asset_bundle.h"
#include "platform/net/background_downloads.h"
#include "startup/assetbundle/foreground_download.h"
#include "startup/assetbundle/resources.h"

namespace Zov::Assetbundle {

using Zov::X::XFileManager;

namespace {

// std::tolower is defined only for unsigned char values and EOF, so the cast is needed for bytes
// above 127 where char is signed.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The manifest hash is the first 128 bits of the bundle file's SHA-1.
bool MatchesManifest(const BundleInfo& info, const std::string& path, const std::string& written) {
  // The size is compared first because that needs no hashing. A filesize of 0 or less switches
  // this test off and leaves the hash to decide.
  if (info.filesize > 0 && XFileManager::GetFileSize(path) != info.filesize) return false;
  // A digest handed in by the caller saves reading the file again; an empty one makes the file be
  // hashed here.
  const std::string sha1 = written.empty() ? XFileManager::GetSHA1Hash(path) : written;
  // A full SHA-1 is 40 hex digits, and the first 32 of them are the 128 bits compared. Asking for
  // 40 also turns down an empty digest. Only the digest is lowered, so the match relies on
  // ToString giving lower-case digits.
  return sha1.size() == 40 && Lower(sha1.substr(0, 32)) == info.hash.ToString();
}

// The function-local static is built on first use, and the reference lets the setter replace the
// hook in place.
std::function<void(std::string_view)>& StoreStageHook() {
  static std::function<void(std::string_view)> hook;
  return hook;
}

// Tells the hook how far a store has got: "verified", then "renamed", then "marked". Without a
// hook it does nothing.
void Stage(std::string_view stage) {
  if (StoreStageHook()) StoreStageHook()(stage);
}

// The error is written before the callback runs, so the callback can already read it from the
// bundle.
void Fail(BundleInfo& info, std::function<void(bool)>& onComplete) {
  info.error = "AssetBundle Download failed = " + info.bundle_name;
  if (onComplete) onComplete(false);
}

}  // namespace

// --- Downloads ---

void Resources::SetStoreStageHookForTests(std::function<void(std::string_view)> hook) {
  StoreStageHook() = std::move(hook);
}

// The temporary file sits beside the final one, so the later rename stays within one folder. An
// empty path stays empty instead of becoming a bare ".download"; the download routines test for
// that to refuse a name.
std::string Resources::DownloadPath(const std::string& bundleName) {
  const std::string path = BundlePath(bundleName);
  return path.empty() ? path : path + ".download";
}

// Turns a finished temporary file into a cached bundle. A stop before the rename leaves the target
// as it was and a stop after it leaves the new file, but in both cases there is no marker, so the
// bundle is fetched again. On a mismatch or a failed rename the temporary file is deleted.
bool Resources::StoreDownloadedBundle(BundleInfo& info, const std::string& downloadedPath, const std::string& sha1) {
  const std::string& name = info.bundle_name;
  const std::string target = BundlePath(name);
  const std::string hashText = info.hash.ToString();
  // The marker goes first: until the new one is written the bundle counts as
  // not cached, whatever happens in between.
  XFileManager::RemoveCacheFile(name);
  // The target is tested first, so a refused name costs no hashing.
  const bool matches = !target.empty() && MatchesManifest(info, downloadedPath, sha1);
  // The loaded copy is let go before its file is replaced, but only once the new bytes match: a
  // bad download leaves the loaded bundle in use.
  if (matches && info.bundle) info.Unload(true);
  if (matches) Stage("verified");
  // The rename is tried only for matching bytes, so a mismatching file never reaches the target
  // path. Both failures share the clean-up below.
  if (!matches || !XFileManager::Rename(downloadedPath, target, true)) {
    XFileManager::Delete(downloadedPath);
    info.error = "AssetBundle Save failed";
    info.is_cached = false;
    info.needDownload = true;
    Debug::LogErrorFormat("AssetBundle Save failed. {0}   hash={1}   path={2}", name, hashText, target);
    return false;
  }
  Stage("renamed");
  // The flag is read straight after the call, so SaveCacheFile has to run its callback before it
  // returns. A callback that never comes counts as a failed save.
  bool saved = false;
  SaveCacheFile(name, hashText, [&](bool ok) { saved = ok; });
  if (saved) Stage("marked");
  info.is_cached = saved;
  info.needDownload = !saved;
  // ProcessDownload compares against this exact text, so the two places have to change together.
  info.error = saved ? std::string() : std::string("AssetBundle Cache Save failed");
  return saved;
}

Engine::Routine Resources::DownloadBundleFile(std::shared_ptr<BundleInfo> info, std::function<void(float)> onProgress,
                                              std::function<void(bool)> onComplete) {
  {
    auto step = DownloadBundleInternal(std::move(info), std::move(onProgress), std::move(onComplete));
    co_await std::move(step);
  }
}

// Fetches the bundle in the foreground to its temporary path and hands the file to
// StoreDownloadedBundle. A callback that was given is called once, whichever way the routine
// finishes: with false for a refused name or a failed transfer, otherwise with the result of the
// store.
Engine::Routine Resources::DownloadBundleInternal(std::shared_ptr<BundleInfo> info,
                                                  std::function<void(float)> onProgress,
                                                  std::function<void(bool)> onComplete) {
  // Held until the routine ends, because members are used again after the waits.
  const auto keep = Shared(this);
  const std::string temp = DownloadPath(info->bundle_name);
  if (temp.empty()) {  // a refused name (logged)
    Fail(*info, onComplete);
    co_return;
  }
  // The marker is removed before the file, so a stop between the two leaves a file without a
  // marker and not a marker without its file. The old copy is given up before the transfer starts,
  // so a failed download leaves no stored bundle.
  XFileManager::RemoveCacheFile(info->bundle_name);
  XFileManager::Delete(BundlePath(info->bundle_name));
  // The header gives the size: a server cannot fill the disk past it.
  const uint64_t cap = info->filesize > 0 ? static_cast<uint64_t>(info->filesize) : 0;
  // A negative size has become a cap of 0 by now; a plain cast would have wrapped it to a huge
  // unsigned number.
  auto request = ForegroundDownload::Start(info->url, temp, cap);
  // CancelDownload reaches the running transfer through this member.
  _engineWebRequest = request;
  auto ok = std::make_shared<bool>(false);
  {
    auto step = ForegroundDownload::Follow(request, onProgress, TimeOut, ok);
    co_await std::move(step);
  }
  // Cleared only while it still holds this request: during the wait CancelDownload may have
  // emptied it or another download may have put its own request there.
  if (_engineWebRequest == request) _engineWebRequest.reset();
  if (!*ok) {
    // Unlike the background path, a failed foreground transfer keeps no partial file.
    XFileManager::Delete(temp);
    XFileManager::RemoveCacheFile(info->bundle_name);
    Fail(*info, onComplete);
    co_return;
  }
  const bool stored = StoreDownloadedBundle(*info, temp, request->response().sha1);
  if (onComplete) onComplete(stored);
}

Engine::Routine Resources::DownloadBundleFileBackground(std::shared_ptr<BundleInfo> info,
                                                        std::function<void(bool)> onComplete) {
  {
    auto step = DownloadBundleBackgroundInternal(std::move(info), std::move(onComplete));
    co_await std::move(step);
  }
}

// Joins a background transfer that already exists for the same URL, or starts one, and leaves the
// rest to ProcessDownload. The marker is dropped only when a new transfer starts.
Engine::Routine Resources::DownloadBundleBackgroundInternal(std::shared_ptr<BundleInfo> info,
                                                            std::function<void(bool)> onComplete) {
  const auto keep = Shared(this);
  const std::string temp = DownloadPath(info->bundle_name);
  if (temp.empty()) {
    Fail(*info, onComplete);
    co_return;
  }
  std::shared_ptr<Engine::Net::BackgroundDownload> download;
  // Matching by URL keeps a second transfer from being started for the same bundle. The loop runs
  // to the end, so the last match is the one taken.
  for (const auto& current : Engine::Net::BackgroundDownloads::Current()) {
    if (current->url() == info->url) download = current;
  }
  if (!download) {
    XFileManager::RemoveCacheFile(info->bundle_name);
    download = Engine::Net::BackgroundDownloads::Start(info->url, temp);
  }
  {
    auto step = ProcessDownload(download, std::move(info), std::move(onComplete));
    co_await std::move(step);
  }
}

// Looks at the transfer once a frame, with no time limit of its own. A failure removes the stored
// bundle and its marker, while a success goes through the same checks and steps as a foreground
// download.
Engine::Routine Resources::ProcessDownload(std::shared_ptr<Engine::Net::BackgroundDownload> download,
                                           std::shared_ptr<BundleInfo> info, std::function<void(bool)> onComplete) {
  const auto keep = Shared(this);
  while (download->isRunning()) co_await Engine::WaitForNextFrame{};
  bool ok = false;
  if (download->isFailed()) {
    // The partial file stays with the service: a later download continues it.
    XFileManager::Delete(BundlePath(info->bundle_name));
    XFileManager::RemoveCacheFile(info->bundle_name);
    info->error = "AssetBundle Download failed = " + info->bundle_name;
  } else {
    info->error.clear();
    ok = StoreDownloadedBundle(*info, download->path(), download->sha1());
    // A file that was stored but could not be marked is left without an error, because
    // GetLoadedAssetBundle takes any error text as a failed load. The callback still gets false
    // and needDownload stays set.
    if (!ok && info->error == "AssetBundle Cache Save failed") info->error.clear();
  }
  // Released before the callback runs, so the callback finds the transfer already handed back.
  Engine::Net::BackgroundDownloads::Release(download);
  if (onComplete) onComplete(ok);
}

// Reaches the foreground transfer only; background ones go on. A second call finds the member
// empty and does nothing.
void Resources::CancelDownload() {
  if (_engineWebRequest) _engineWebRequest->Release();
  _engineWebRequest.reset();
}

// --- Loads ---

Engine::Routine Resources::LoadBundleAsync(std::string bundle_name) {
  const auto keep = Shared(this);
  // Top-level locals only, and named arguments for awaited calls (GCC 12).
  std::function<void(float)> noProgress;
  std::function<void(bool)> noCompletion;
  std::shared_ptr<BundleInfo> dep;
  const std::string name = RemapVariantName(bundle_name);
  if (std::find(_bundleReserveList.begin(), _bundleReserveList.end(), name) != _bundleReserveList.end()) co_return;
  const auto info = _serverBundleInfoList.Find(name);
  if (!info) {
    Debug::LogError("resources.LoadBundle Error. Not Exist BundleName = " + name);
    co_return;
  }
  for (const auto& op : _assetBundleLoadOperationWaitList) {
    if (op->BundleName() == name) co_return;  // already being loaded for an asset
  }
  // The outcome of the download is not tested here: LoadBundleInternal clears the error it left
  // and records the result of the load instead.
  if (!IsEqualCache(*info)) {
    auto step = DownloadBundleInternal(info, noProgress, noCompletion);
    co_await std::move(step);
  }
  for (const auto& dependency : info->dependencies) {
    dep = _serverBundleInfoList.Find(dependency);
    if (!dep) {
      Debug::LogError("resources.LoadBundle Error. Not Exist BundleName = " + dependency);
      // An unknown dependency is logged and passed over; the others and the bundle itself are
      // still loaded.
      continue;
    }
    if (dep->bundle) continue;
    _bundleReserveList.push_back(name);
    {
      auto step = LoadBundleAsync(dependency);
      co_await std::move(step);
    }
  }
  {
    auto step = LoadBundleInternal(name);
    co_await std::move(step);
  }
}

Engine::Routine Resources::LoadBundleInternal(std::string bundle_name) {
  const auto keep = Shared(this);
  const std::string name = RemapVariantName(bundle_name);
  const auto info = _serverBundleInfoList.Find(name);
  if (!info) co_return;
  // Cleared before the early return below, since an old error on a loaded bundle would make
  // GetLoadedAssetBundle refuse it and the bundles that depend on it.
  info->error.clear();
  if (info->bundle) co_return;
  // The engine loads bundles in the background: the result is taken a frame later.
  co_await Engine::WaitForNextFrame{};
  // Asked a second time because another load may have filled the bundle in during the frame that
  // was waited.
  if (info->bundle) co_return;
  // A load path set on the bundle wins over the default one. If both are empty the bundle stays
  // null and the error is set, without calling LoadFromFile.
  const std::string path = info->loadBundlePath.empty() ? BundlePath(name) : info->loadBundlePath;
  info->bundle = path.empty() ? nullptr : Engine::AssetBundle::LoadFromFile(path);
  if (!info->bundle) info->error = "LoadBundleInternal Failed!!!   " + name;
}

std::shared_ptr<BundleInfo> Resources::LoadBundleSync(const std::string& bundle_name) {
  if (!IsPatchMode) return nullptr;
  // The list belongs to one top-level call. Names left from an earlier load would make
  // LoadbundleSyncInternal return null for them.
  _bundleReserveList.clear();
  return LoadbundleSyncInternal(bundle_name);
}

std::shared_ptr<BundleInfo> Resources::LoadbundleSyncInternal(const std::string& bundle_name) {
  const std::string name = RemapVariantName(bundle_name);
  // Ends dependency cycles. If A needs B and B needs A, A is listed and B entered; B is listed and
  // A entered again, which returns null here. B is then loaded, and A after it.
  if (std::find(_bundleReserveList.begin(), _bundleReserveList.end(), name) != _bundleReserveList.end()) {
    return nullptr;
  }
  const auto info = _serverBundleInfoList.Find(name);
  if (!info) return nullptr;
  for (const auto& dependency : info->dependencies) {
    const auto dep = _serverBundleInfoList.Find(dependency);
    if (!dep || dep->bundle) continue;
    _bundleReserveList.push_back(name);
    // The result is not needed: a dependency that fails keeps the error in its own entry, where
    // GetLoadedAssetBundle looks for it.
    LoadbundleSyncInternal(dependency);
  }
  return LoadBundleInternalSync(name);
}

// Gives an entry only when its bundle is loaded, so a caller need not test both. A failed load
// leaves its reason in the entry's error.
std::shared_ptr<BundleInfo> Resources::LoadBundleInternalSync(const std::string& bundle_name) {
  const std::string name = RemapVariantName(bundle_name);
  const auto info = _serverBundleInfoList.Find(name);
  if (!info) return nullptr;
  info->error.clear();
  if (info->bundle) return info;
  const std::string path = info->loadBundlePath.empty() ? BundlePath(name) : info->loadBundlePath;
  info->bundle = path.empty() ? nullptr : Engine::AssetBundle::LoadFromFile(path);
  if (!info->bundle) {
    info->error = "LoadBundleInternal Failed!!!   " + name;
    return nullptr;
  }
  return info;
}

// There are three outcomes to tell apart. An entry means that the bundle and its known
// dependencies are loaded; null with an error text means that one of them failed; null with an
// empty error means that something is not loaded yet and the caller may ask again.
std::shared_ptr<BundleInfo> Resources::GetLoadedAssetBundle(const std::string& bundle_name, std::string& error) {
  const std::string name = RemapVariantName(bundle_name);
  const auto info = _serverBundleInfoList.Find(name);
  if (!info) {
    error = "resources.GetLoadedAssetBundle Error. Not Exist BundleName = " + name;
    Debug::LogError(error);
    return nullptr;
  }
  error.clear();
  for (const auto& dependency : info->dependencies) {
    const auto dep = _serverBundleInfoList.Find(dependency);
    if (!dep) continue;  // the manifest lists dependencies among its own bundles only
    if (!dep->error.empty()) {
      error = dep->error;
      return nullptr;
    }
    if (!dep->bundle) return nullptr;
  }
  if (!info->error.empty()) {
    error = info->error;
    return nullptr;
  }
  return info->bundle ? info : nullptr;
}

std::shared_ptr<AssetBundleLoadOperation> Resources::LoadAssetSync(const std::string& bundle_name,
                                                                   const std::string& asset_name, AssetType type) {
  const std::string name = RemapVariantName(bundle_name);
  if (!IsPatchMode) return std::make_shared<AssetBundleLoadAssetNoPatch>(name, asset_name, type);
  // The result is not looked at: the caller gets a request even when the load failed.
  LoadBundleSync(name);
  auto op = std::make_shared<AssetBundleLoadAssetSync>(name, asset_name, type, Shared(this));
  _assetBundleLoadOperationWaitList.push_back(op);
  return op;
}

std::shared_ptr<AssetBundleLoadOperation> Resources::LoadAssetAsync(const std::string& bundle_name,
                                                                    const std::string& asset_name, AssetType type) {
  const std::string name = RemapVariantName(bundle_name);
  if (!IsPatchMode) return std::make_shared<AssetBundleLoadAssetNoPatch>(name, asset_name, type);
  // The bundle loads at once; only the asset itself is read asynchronously.
  LoadBundleSync(name);
  auto op = std::make_shared<AssetBundleLoadAssetAsync>(name, asset_name, type, Shared(this));
  _assetBundleLoadOperationWaitList.push_back(op);
  return op;
}

void Resources::Update() {
  // An index is used because an operation's Update may append to the list, which would invalidate
  // iterators. After an erase the index stays: with a, b, c and b finished at 1, the list becomes
  // a, c and 1 is now c.
  for (size_t i = 0; i < _assetBundleLoadOperationWaitList.size();) {
    // The copied pointer keeps the operation alive while it runs, even if the list changes.
    auto op = _assetBundleLoadOperationWaitList[i];
    if (op->Update()) {
      ++i;
    } else {
      _assetBundleLoadOperationWaitList.erase(_assetBundleLoadOperationWaitList.begin() + static_cast<ptrdiff_t>(i));
    }
  }
}

void Resources::UnloadAllBundle(bool unload_all_loaded) {
  if (!IsPatchMode) return;
  for (const auto& info : _serverBundleInfoList) {
    if (info->bundle) info->Unload(unload_all_loaded);
  }
}

void Resources::UnloadBundle(const std::string& bundle_name, bool unload_all_loaded, bool unload_dependencies) {
  if (!IsPatchMode) return;
  const auto info = _serverBundleInfoList.Find(RemapVariantName(bundle_name));
  if (info) UnloadBundle(*info, unload_all_loaded, unload_dependencies);
}

void Resources::UnloadBundle(const BundleInfo& info, bool unload_all_loaded, bool unload_dependencies) {
  // The walk remembers the bundles it visited, so a dependency cycle ends.
  std::set<std::string> visited;
  // A std::function, so that the lambda can call itself by name. The recursion goes as deep as the
  // longest chain of bundles not visited before.
  std::function<void(const BundleInfo&)> unload = [&](const BundleInfo& entry) {
    // The insert reports false for a name already seen: with A needing B and B needing A, the
    // second visit to A returns here.
    if (!visited.insert(entry.bundle_name).second) return;
    // Dropping const is defined only while the entry itself is not a const object, as with the
    // entries the registry holds through shared_ptr<BundleInfo>.
    if (entry.bundle) const_cast<BundleInfo&>(entry).Unload(unload_all_loaded);
    if (!unload_dependencies) return;
    for (const auto& dependency : entry.dependencies) {
      const auto dep = _serverBundleInfoList.Find(RemapVariantName(dependency));
      if (dep) unload(*dep);
    }
  };
  unload(info);
}

std::shared_ptr<void> Resources::loadAABAssetBundle(const std::string&) { return nullptr; }

}  // namespace Zov::Assetbundle
