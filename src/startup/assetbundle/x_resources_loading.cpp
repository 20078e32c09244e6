// The loading side of the X framework's bundle manager: variant remapping,
// bundles loaded with their dependencies (downloaded first when the stored
// copy is not current), the asset requests that wait for them, unloading.
#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "core/util/debug/debug.h"
#include "platform/engine/asset_bundle.h"
#include "startup/assetbundle/asset_bundle_util.h"
#include "startup/assetbundle/x_resources.h"

namespace Zov::X {
namespace {

// An error that is set but empty counts as no error, so both states of the optional read as
// healthy.
bool HasError(const BundleInfo& info) { return info.error && !info.error->empty(); }

// Gives null when no load path has been chosen yet. Both loaders turn that null into the bundle's
// error, just as they do when the engine cannot open the file.
std::shared_ptr<Engine::AssetBundle> LoadFile(const BundleInfo& info) {
  if (!info.loadBundlePath || info.loadBundlePath->empty()) return nullptr;
  return Engine::AssetBundle::LoadFromFile(*info.loadBundlePath);
}

}  // namespace

// Names pass through unchanged outside patch mode and until the manifest is there. The loaders
// remap at every entry, so a name is often remapped twice (LoadAssetSync, then LoadBundleSync); a
// remapped name must therefore map to itself.
std::string XResources::RemapVariantName(const std::string& assetBundleName) const {
  if (!IsPatchMode || !_bundleManifest) return assetBundleName;
  return Assetbundle::AssetBundleUtil::RemapVariantName(assetBundleName, _bundleManifest->GetAllAssetBundlesWithVariant(),
                                           _activeVariants);
}

// Brings one bundle in with everything it depends on: download if the stored copy is not current,
// then each unloaded dependency through this same routine, then the bundle itself. It returns
// nothing; callers learn the outcome from the bundle and error fields, through
// GetLoadedAssetBundle.
Engine::Routine XResources::LoadBundleAsync(std::string bundle_name) {
  // Top-level locals and named arguments for awaited calls (GCC 12).
  std::shared_ptr<BundleInfo> dep;
  const std::string name = RemapVariantName(bundle_name);
  // Breaks dependency cycles. If A needs B and B needs A, loading A reserves A and starts B; B
  // reserves itself and asks for A, which returns here, so B loads first and A after it.
  if (std::find(_bundleReserveList.begin(), _bundleReserveList.end(), name) != _bundleReserveList.end()) co_return;
  const auto info = Find(name);
  if (!info) {
    Debug::LogError("XResources.LoadBundle Error. Not Exist BundleName = " + name);
    co_return;
  }
  for (const auto& op : _assetBundleLoadOperationWaitList) {
    if (op->bundle_name == name) co_return;  // that request's loader is under way
  }
  if (!isCached(*info)) {
    auto step = DownloadFile(info);
    co_await std::move(step);
  }
  for (const auto& dependency : info->dependencies) {
    dep = Find(dependency);
    if (!dep) {
      // An unknown dependency is logged and passed over, and the bundle still loads.
      // GetLoadedAssetBundle skips such names too, so the request does not wait for them.
      Debug::LogError("XResources.LoadBundle Error. Not Exist BundleName = " + dependency);
      continue;
    }
    if (dep->bundle) continue;
    // The name is added once for each dependency still unloaded. Repeats do no harm, since the
    // loaders only look for its presence.
    _bundleReserveList.push_back(name);
    auto step = LoadBundleAsync(dependency);
    co_await std::move(step);
  }
  auto last = LoadBundleInternal(name);
  co_await std::move(last);
}

Engine::Routine XResources::LoadBundleInternal(std::string bundle_name) {
  const std::string name = RemapVariantName(bundle_name);
  const auto info = Find(name);
  if (!info) co_return;
  // Clears the failure of an earlier try; GetLoadedAssetBundle would otherwise go on reporting it
  // after a good load.
  info->error.reset();
  if (info->bundle) co_return;
  // The engine loads bundles in the background: the result is taken a frame later.
  co_await Engine::WaitForNextFrame{};
  // Checked again because a synchronous load may have filled the bundle during the frame's wait;
  // the file must not be opened a second time.
  if (info->bundle) co_return;
  info->bundle = LoadFile(*info);
  if (!info->bundle) info->error = "LoadBundleInternal Failed!!!   " + info->bundle_name;
}

// The top-level entry: it empties the reserve list, so names left by an earlier load do not stop
// this one. The recursion goes through LoadbundleSyncInternal, which must keep the list.
std::shared_ptr<BundleInfo> XResources::LoadBundleSync(const std::string& bundle_name) {
  if (!IsPatchMode) return nullptr;
  _bundleReserveList.clear();
  return LoadbundleSyncInternal(bundle_name);
}

// Depth-first like LoadBundleAsync, but it never downloads: it opens whatever file the load path
// names. Null means an unknown name, a failed load, or a name already reserved further up the
// recursion.
std::shared_ptr<BundleInfo> XResources::LoadbundleSyncInternal(const std::string& bundle_name) {
  const std::string name = RemapVariantName(bundle_name);
  if (std::find(_bundleReserveList.begin(), _bundleReserveList.end(), name) != _bundleReserveList.end()) {
    return nullptr;
  }
  const auto info = Find(name);
  if (!info) return nullptr;
  for (const auto& dependency : info->dependencies) {
    const auto dep = Find(dependency);
    if (!dep || dep->bundle) continue;
    _bundleReserveList.push_back(name);
    // The result is not needed here. A dependency that fails keeps its own error, which
    // GetLoadedAssetBundle reports when the asset is asked for.
    LoadbundleSyncInternal(dependency);
  }
  return LoadBundleInternalSync(name);
}

std::shared_ptr<BundleInfo> XResources::LoadBundleInternalSync(const std::string& bundle_name) {
  const std::string name = RemapVariantName(bundle_name);
  const auto info = Find(name);
  if (!info) return nullptr;
  info->error.reset();
  if (info->bundle) return info;
  info->bundle = LoadFile(*info);
  if (!info->bundle) {
    info->error = "LoadBundleInternal Failed!!!   " + name;
    return nullptr;
  }
  return info;
}

// Has three outcomes: the bundle when it and its direct dependencies are loaded; null with a text
// in `error` when one failed or the name is unknown; null with an empty `error` while something is
// still unloaded. XAssetBundleLoadAssetAsync::Update relies on the last two staying distinct.
std::shared_ptr<BundleInfo> XResources::GetLoadedAssetBundle(const std::string& bundle_name, std::string& error) {
  const std::string name = RemapVariantName(bundle_name);
  const auto info = Find(name);
  if (!info) {
    error = "XResources.GetLoadedAssetBundle Error. Not Exist BundleName = " + name;
    Debug::LogError(error);
    return nullptr;
  }
  error.clear();
  for (const auto& dependency : info->dependencies) {
    const auto dep = Find(dependency);
    if (!dep) continue;  // the manifest lists dependencies among its own bundles only
    if (HasError(*dep)) {
      error = *dep->error;
      return nullptr;
    }
    if (!dep->bundle) return nullptr;
  }
  if (HasError(*info)) {
    error = *info->error;
    return nullptr;
  }
  return info->bundle ? info : nullptr;
}

std::shared_ptr<XAssetBundleLoadAssetOperation> XResources::LoadAssetSync(const std::string& bundle_name,
                                                                          const std::string& asset_name,
                                                                          Zov::Assetbundle::AssetType type) {
  const std::string name = RemapVariantName(bundle_name);
  if (!IsPatchMode) return std::make_shared<XAssetBundleLoadAssetNoPatch>(name, asset_name, type);
  // The result is dropped on purpose of the design below: the request asks GetLoadedAssetBundle
  // itself, so a failed load shows up there.
  LoadBundleSync(name);
  auto op = std::make_shared<XAssetBundleLoadAssetSync>(name, asset_name, type, this);
  _assetBundleLoadOperationWaitList.push_back(op);
  return op;
}

std::shared_ptr<XAssetBundleLoadAssetOperation> XResources::LoadAssetAsync(const std::string& bundle_name,
                                                                           const std::string& asset_name,
                                                                           Zov::Assetbundle::AssetType type) {
  const std::string name = RemapVariantName(bundle_name);
  if (!IsPatchMode) return std::make_shared<XAssetBundleLoadAssetNoPatch>(name, asset_name, type);
  // Done here and not in LoadBundleAsync, which calls itself for dependencies and would wipe the
  // names that guard against cycles.
  _bundleReserveList.clear();
  // The loader runs at once up to its first wait, before the request below
  // joins the wait list.
  StartCoroutine(LoadBundleAsync(name));
  // Were the request listed before the loader started, LoadBundleAsync would find it in the wait
  // list, take the load as under way and return without loading.
  auto op = std::make_shared<XAssetBundleLoadAssetAsync>(name, asset_name, type, this);
  _assetBundleLoadOperationWaitList.push_back(op);
  return op;
}

// A request whose Update returns true stays; false removes it. After a removal the index stands
// still, because the next request has moved into its place: with three requests, erasing index 1
// puts the third at index 1.
void XResources::PollWaitList() {
  for (size_t i = 0; i < _assetBundleLoadOperationWaitList.size();) {
    auto op = _assetBundleLoadOperationWaitList[i];
    if (op->Update()) {
      ++i;
    } else {
      _assetBundleLoadOperationWaitList.erase(_assetBundleLoadOperationWaitList.begin() + static_cast<ptrdiff_t>(i));
    }
  }
}

void XResources::UnloadAllBundle(bool unload_all_loaded) {
  if (!IsPatchMode) return;
  for (const auto& info : _bundleInfoList) {
    if (info->bundle) info->Unload(unload_all_loaded);
  }
}

void XResources::UnloadBundle(const std::string& bundle_name, bool unload_all_loaded, bool unload_dependencies) {
  if (!IsPatchMode) return;
  const auto info = Find(RemapVariantName(bundle_name));
  if (info) UnloadBundle(*info, unload_all_loaded, unload_dependencies);
}

// With unload_dependencies the walk covers indirect dependencies too. No use count is kept, so a
// dependency shared with another loaded bundle is unloaded as well; the caller decides whether
// that is acceptable.
void XResources::UnloadBundle(const BundleInfo& info, bool unload_all_loaded, bool unload_dependencies) {
  // Each bundle is visited once, so a dependency cycle ends the walk.
  std::set<std::string> visited;
  std::function<void(const BundleInfo&)> unload = [&](const BundleInfo& entry) {
    if (!visited.insert(entry.bundle_name).second) return;
    if (entry.bundle) const_cast<BundleInfo&>(entry).Unload(unload_all_loaded);
    // Tested after the entry's own unload, so the bundle asked for goes in either case.
    if (!unload_dependencies) return;
    for (const auto& dependency : entry.dependencies) {
      const auto dep = Find(RemapVariantName(dependency));
      if (dep) unload(*dep);
    }
  };
  unload(info);
}

// An unknown name counts as not cached.
bool XResources::isCached(const std::string& bundle_name) const {
  const auto info = Find(RemapVariantName(bundle_name));
  return info && isCached(*info);
}

// --- Requests ---

XAssetBundleLoadOperation::XAssetBundleLoadOperation(std::string bundle_name, std::string asset_name, XResources* res)
    : bundle_name(std::move(bundle_name)), asset_name(std::move(asset_name)), res(res) {}

// True asks PollWaitList to keep polling. With no bundle and no error the load is still going on;
// an error ends the polling, and so does a finished read, whose result is kept in `request`.
bool XAssetBundleLoadAssetAsync::Update() {
  if (request) return false;
  auto info = res->GetLoadedAssetBundle(bundle_name, error);
  if (!info) return error.empty();
  request = Zov::Assetbundle::ReadBundleAsset(info->bundle, asset_name, type);
  return false;
}

// Failure counts as done, so a caller waiting on this does not wait forever; Asset() then gives an
// empty asset.
bool XAssetBundleLoadAssetAsync::IsDone() const { return request ? true : !error.empty(); }

Zov::Assetbundle::LoadedAsset XAssetBundleLoadAssetAsync::Asset() const {
  return request ? *request : Zov::Assetbundle::LoadedAsset{};
}

// Nothing is kept between calls: each one looks the bundle up and reads the asset again, so after
// the bundle is unloaded the answer is empty.
Zov::Assetbundle::LoadedAsset XAssetBundleLoadAssetSync::Asset() const {
  if (!res) return {};
  auto info = res->GetLoadedAssetBundle(bundle_name, error);
  if (!info) return {};
  return Zov::Assetbundle::ReadBundleAsset(info->bundle, asset_name, type);
}

Zov::Assetbundle::LoadedAsset XAssetBundleLoadAssetNoPatch::Asset() const {
  return XAssetBundleCacheManager::LoadCacheAsset(bundle_name, asset_name);
}

const std::map<std::string, Zov::Assetbundle::LoadedAsset> XAssetBundleCacheManager::EditorBundleCacheList;

Zov::Assetbundle::LoadedAsset XAssetBundleCacheManager::LoadCacheAsset(const std::string&, const std::string&) {
  return {};
}

}  // namespace Zov::X
