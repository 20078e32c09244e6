/*
 * Reads the manifest bundle and the bundle header from the patch server, works out which bundles
 * need fetching, and downloads them. InitAssetBundle runs the set-up: the manifest fills the
 * bundle list, then the header adds sizes and flags, and comparing it with the local header marks
 * entries for download. The manifest has to come first, since the later steps look entries up by
 * name in that list. GetDownloadList then gives the marked entries, and DownloadFile fetches one,
 * checks its bytes and writes the marker that isCached reads in a later run.
 */
#include "startup/assetbundle/x_resources.h"

#include <algorithm>
#include <utility>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "core/util/device/build_option.h"
#include "core/util/files/bundle_manifest_file.h"
#include "core/x/x_file_manager.h"
#include "core/x/x_json_parser.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/player_prefs.h"
#include "platform/net/http.h"
#include "core/util/game/bundle_define.h"
#include "startup/assetbundle/resources.h"

namespace Zov::X {

using Zov::Utility::Asset;

// One download's outcome: named, not file-local, since the routines' frames
// hold it.
struct XResourcesTransfer {
  // Written by the request's callbacks and polled by the routines. The ok, body and error fields
  // mean nothing until this one is set, while received grows during the transfer.
  bool done = false;
  bool ok = false;
  std::string body;
  std::string error;
  uint64_t received = 0;
};

namespace {

// Makes names from the server fit for a log line: at most 120 bytes, with each byte outside
// printable ASCII shown as a question mark. A name holding a line break thus cannot split the
// line.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, 120)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return out;
}

std::string StreamingFolder() { return Engine::Application::streamingAssetsPath(); }

}  // namespace

void BundleInfo::Unload(bool unload_all_loaded) {
  // DownloadFile calls this whether or not a bundle is loaded, so an empty handle has to be
  // accepted.
  if (!bundle) return;
  bundle->Unload(unload_all_loaded);
  bundle.reset();
}

bool CacheInfo::Save(const std::string& path, const std::string& hash) {
  CacheInfo info;
  info.hash = hash;
  return XFileManager::SaveCacheRecord(path, XJsonParser::ToJson(info));
}

// Text that does not parse gives null, which isCached treats like a missing marker.
std::shared_ptr<CacheInfo> CacheInfo::LoadByJson(const std::string& json) {
  std::shared_ptr<CacheInfo> info;
  if (!XJsonParser::ToObject(info, json)) return nullptr;
  return info;
}

bool CacheInfo::IsEqual(const BundleInfo& info) const { return hash == info.hash.ToString(); }

// Takes the part before the first dash: "a-b-c" gives "a", and a name without a dash gives an
// empty tag.
std::string XAssetBundleUtil::GetBundleTag(const std::string& bundle_name) {
  const size_t dash = bundle_name.find('-');
  return dash == std::string::npos ? std::string() : bundle_name.substr(0, dash);
}

// The reverse of GetBundleTag: an empty tag adds no dash, so an untagged name comes back
// unchanged.
std::string XAssetBundleUtil::MakeBundleName(const std::string& tag, const std::string& name) {
  return tag.empty() ? name : tag + "-" + name;
}

std::optional<std::string> XAssetBundleUtil::GetPlatformName() {
  return GetPlatformForAssetBundles(Engine::Application::platform());
}

// Platforms not listed give no name rather than a default one, so callers have to test the result.
std::optional<std::string> XAssetBundleUtil::GetPlatformForAssetBundles(Engine::RuntimePlatform platform) {
  switch (platform) {
    case Engine::RuntimePlatform::IPhonePlayer: return "iOS";
    case Engine::RuntimePlatform::Android: return "Android";
    case Engine::RuntimePlatform::WebGLPlayer: return "WebGL";
    case Engine::RuntimePlatform::OSXPlayer: return "OSX";
    case Engine::RuntimePlatform::WindowsPlayer: return "Windows";
    default: return std::nullopt;
  }
}

const std::vector<std::string>& XResources::ActiveVariants() {
  // An empty list stands for "not set" and is filled with the defaults on the next read. Setting
  // an empty list therefore brings the defaults back.
  if (_activeVariants.empty()) _activeVariants = BundleDefine::BundleVariants;
  return _activeVariants;
}

void XResources::ActiveVariants(std::vector<std::string> variants) { _activeVariants = std::move(variants); }

bool XResources::editor_patch_mode() { return Engine::PlayerPrefs::GetInt(kPatchModePreference) == 1; }
void XResources::editor_patch_mode(bool on) { Engine::PlayerPrefs::SetInt(kPatchModePreference, on ? 1 : 0); }

// Nothing is put between the base and the patch type, so the base has to end with its own slash:
// "base/" and "live" give "base/live/Android/AssetBundle/". Without build options the type of a
// default OptionInfo is used.
std::string XResources::PatchURL(const std::string& base_url) {
  const auto options = Zov::Utility::Option::BuildOption::GetBuildOption();
  const std::string type = options ? options->patch_type : Zov::Utility::Option::BuildOptionData::OptionInfo().patch_type;
  return base_url + type + "/Android/AssetBundle/";
}

// The first match is the only one, because GetAssetBundleManifest refuses a name that is already
// listed.
std::shared_ptr<BundleInfo> XResources::Find(const std::string& name) const {
  for (const auto& info : _bundleInfoList) {
    if (info->bundle_name == name) return info;
  }
  return nullptr;
}

// The results come back through the shared pointers. On success the body is set and the error left
// untouched; on failure the body is empty and the error says why.
Engine::Routine XResources::Get(std::string url, std::shared_ptr<std::optional<std::string>> body,
                                std::shared_ptr<std::string> error) {
  const auto transfer = std::make_shared<XResourcesTransfer>();
  Engine::Net::HttpRequest request;
  request.url = url;
  // The callback shares ownership of the transfer, so a response that arrives after the routine's
  // frame is gone still has a place to write to.
  Engine::Net::Http::Send(std::move(request), [transfer](const Engine::Net::HttpResponse& response) {
    transfer->done = true;
    transfer->ok = response.isSuccess();
    transfer->body = response.body;
    // A status error is reported by its code, such as "HTTP 404"; any other failure uses the
    // response's own text.
    transfer->error = response.isHttpError() ? "HTTP " + std::to_string(response.responseCode) : response.error;
  });
  // A named predicate, not a lambda in the co_await (see routine.h), over a
  // plain pointer: the frame keeps the transfer alive.
  const XResourcesTransfer* pending = transfer.get();
  std::function<bool()> done = [pending] { return pending->done; };
  co_await Engine::WaitUntil(done);
  if (transfer->ok) {
    *body = std::move(transfer->body);
  } else {
    *body = std::nullopt;
    *error = transfer->error;
  }
}

Engine::Routine XResources::InitAssetBundle(std::string patch_url, std::string manifest_name) {
  // Set once the manifest bundle has been read, so a repeated call does nothing. A failed request
  // or an unreadable bundle leaves it empty, and a later call tries again.
  if (_mainAssetBundle) co_return;
  _baseURL = PatchURL(patch_url);
  _manifestBundleName = manifest_name;
  auto step = BundleInitialize();
  co_await std::move(step);
}

// The second step runs even when the first failed. The bundle list is then empty, so the lookups
// by name find nothing and no bundle is marked.
Engine::Routine XResources::BundleInitialize() {
  {
    auto step = GetAssetBundleManifest();
    co_await std::move(step);
  }
  auto step = AssetBundleInfoInitialize();
  co_await std::move(step);
}

Engine::Routine XResources::GetAssetBundleManifest() {
  auto body = std::make_shared<std::optional<std::string>>();
  auto error = std::make_shared<std::string>();
  {
    auto step = Get(_baseURL + _manifestBundleName, body, error);
    co_await std::move(step);
  }
  if (!*body) {
    Debug::LogError("manifest bundle request failed: " + *error);
    co_return;
  }
  std::string why;
  auto bundle = Engine::AssetBundle::LoadFromMemory(std::move(**body), &why);
  if (!bundle) {
    Debug::LogError("the manifest bundle cannot be read: " + why);
    co_return;
  }
  _mainAssetBundle = bundle;
  const auto text = bundle->LoadAsset(Engine::AssetBundleManifest::kAssetName, &why);
  auto manifest = text ? Zov::Utility::BundleManifestFile::Read(*text, &why) : std::nullopt;
  _bundleManifest = manifest ? std::make_shared<Engine::AssetBundleManifest>(std::move(*manifest)) : nullptr;
  if (!_bundleManifest) {
    Debug::LogError("the manifest bundle holds no manifest: " + why);
    co_return;
  }
  for (const auto& name : _bundleManifest->GetAllAssetBundles()) {
    // The names come from the server and are later used as file names in the persistent folder. A
    // refused or repeated one is logged and skipped, so the list holds each name once.
    if (!Zov::Assetbundle::Resources::IsSafeBundleName(name) || Find(name)) {
      Debug::LogError("bundle name refused: " + Printable(name));
      continue;
    }
    auto info = std::make_shared<BundleInfo>();
    info->bundle_name = name;
    info->tag = XAssetBundleUtil::GetBundleTag(name);
    info->hash = _bundleManifest->GetAssetBundleHash(name);
    info->url = _baseURL + name;
    info->dependencies = _bundleManifest->GetAllDependencies(name);
    _bundleInfoList.push_back(std::move(info));
  }
}

Engine::Routine XResources::SaveHeaderInternal() {
  auto body = std::make_shared<std::optional<std::string>>();
  auto error = std::make_shared<std::string>();
  {
    auto step = Get(_baseURL + Asset::ASSET_HEADER_FILE, body, error);
    co_await std::move(step);
  }
  if (!*body) {
    Debug::LogError("bundle header request failed: " + *error);
    co_return;
  }
  // A body that is no header would stand as the local header for good (it
  // is never rewritten once it exists).
  if (!Asset::TryDeserializeJson(**body)) {
    Debug::LogError("the bundle header cannot be read");
    co_return;
  }
  // The text is saved as it was received; parsing it above only served as a test.
  XFileManager::Save(XFileManager::GetPersistentDataPath(Asset::ASSET_HEADER_FILE), std::string_view(**body));
}

Engine::Routine XResources::GetServerHeaderInternal() {
  auto body = std::make_shared<std::optional<std::string>>();
  auto error = std::make_shared<std::string>();
  {
    auto step = Get(_baseURL + Asset::ASSET_HEADER_FILE, body, error);
    co_await std::move(step);
  }
  if (!*body) {
    Debug::LogError("bundle header request failed: " + *error);
    co_return;
  }
  auto entries = Asset::TryDeserializeJson(**body);
  if (!entries) {
    Debug::LogError("the bundle header cannot be read");
    co_return;
  }
  _serverAssetBundleInfo = std::move(*entries);
  // Set only after the header was parsed, so AssetBundleInfoInitialize can tell a header with no
  // entries from one that never came.
  _serverHeaderRead = true;
  UpdateBundleInfo(_serverAssetBundleInfo);
}

// On a first run the local header has just been fetched from the same place, so the two normally
// agree. Bundles are then marked because isCached finds no marker for them, not because their
// hashes differ.
Engine::Routine XResources::AssetBundleInfoInitialize() {
  const std::string headerPath = XFileManager::GetPersistentDataPath(Asset::ASSET_HEADER_FILE);
  if (!XFileManager::IsExists(headerPath)) {
    auto step = SaveHeaderInternal();
    co_await std::move(step);
  }
  const auto local = Asset::Deserialize(headerPath);
  // Reset for each run, so a header read earlier does not hide a failed request now.
  _serverHeaderRead = false;
  {
    auto step = GetServerHeaderInternal();
    co_await std::move(step);
  }
  // Without a server header nothing is known to be obsolete or changed: the
  // stored bundles stay as they are and nothing is marked for download.
  if (!_serverHeaderRead) co_return;
  std::map<std::string, const Asset::AssetInfos*> localByName;
  // emplace keeps the first entry of a repeated name. Both maps point into the vectors, so neither
  // vector may change until the loops below are done.
  for (const auto& entry : local) localByName.emplace(entry.name, &entry);
  std::map<std::string, const Asset::AssetInfos*> serverByName;
  for (const auto& entry : _serverAssetBundleInfo) serverByName.emplace(entry.name, &entry);

  for (const auto& s : _serverAssetBundleInfo) {
    if (!Zov::Assetbundle::Resources::IsSafeBundleName(s.name)) {
      Debug::LogError("bundle name refused: " + Printable(s.name));
      continue;
    }
    const std::string stored = XFileManager::GetPersistentDataPath(s.name);
    auto found = localByName.find(s.name);
    if (found == localByName.end()) {
      // A bundle the local header does not know is marked only if it downloads automatically;
      // otherwise its entry is left as it is.
      if (s.auto_download) SetBundleLoadPath(s.name, stored, true);
      continue;
    }
    const bool differ = s.hash != found->second->hash;
    if (s.auto_download && differ) {
      SetBundleLoadPath(s.name, stored, true);
    } else if (s.auto_download) {
      const std::string probe = StreamingFolder() + "/AssetBundle/" + s.name;
      {
        auto step = isFileExsistCaching(probe);
        co_await std::move(step);
      }
      if (isFileExsistForAndroid(probe)) {
        SetBundleLoadPath(s.name, StreamingFolder() + "/" + s.name, false);
      } else {
        SetBundleLoadPath(s.name, stored, true);
      }
    } else if (differ && XFileManager::IsExists(stored)) {
      // The bundle does not download automatically, but an outdated copy is stored, so it is
      // marked to be refreshed. Without a stored copy it is left alone.
      SetBundleLoadPath(s.name, stored, true);
    }
  }
  for (const auto& l : local) {
    // Bundles the server no longer lists lose their file and marker. The name is checked here as
    // well, since it decides which files get deleted.
    if (serverByName.count(l.name) || !Zov::Assetbundle::Resources::IsSafeBundleName(l.name)) continue;
    XFileManager::RemoveBundleFile(l.name);
    XFileManager::RemoveCacheFile(l.name);
  }
}

// Reads the whole file into the cache under its path, without waiting for a frame.
// isFileExsistForAndroid looks only at this cache, so this has to run first for the same path.
Engine::Routine XResources::isFileExsistCaching(std::string url) {
  if (!StreammingAssetsBundleCache) StreammingAssetsBundleCache = std::make_unique<std::map<std::string, std::vector<uint8_t>>>();
  // The packaged copies are files of the streaming-assets folder, read in place.
  (*StreammingAssetsBundleCache)[url] = XFileManager::LoadByte(url).value_or(std::vector<uint8_t>{});
  co_return;
}

bool XResources::isFileExsistForAndroid(const std::string& url) const {
  if (!StreammingAssetsBundleCache) {
    Debug::LogError("fileExsistCache is null");
    return false;
  }
  auto it = StreammingAssetsBundleCache->find(url);
  // A file that could not be read was cached as empty bytes, so both a missing and an empty file
  // count as absent.
  return it != StreammingAssetsBundleCache->end() && !it->second.empty();
}

void XResources::UpdateBundleInfo(const std::vector<Asset::AssetInfos>& infos) {
  for (const auto& entry : infos) {
    const auto info = Find(entry.name);
    // A header entry that the manifest does not name is logged and skipped; no entry is created
    // for it.
    if (!info) {
      Debug::LogError("bundle information not equal");
      continue;
    }
    info->autoDownload = entry.auto_download;
    // This size later caps the download, is compared with the received bytes and goes into the
    // total of GetNeedDownloadSize.
    info->filesize = entry.filesize;
  }
}

void XResources::SetBundleLoadPath(const std::string& bundleName, const std::string& loadPath, bool tryDownload) {
  const auto info = Find(bundleName);
  if (!info) return;
  // The path has to be set before the next line, because isCached reads it to choose where to
  // look.
  info->loadBundlePath = loadPath;
  info->needDownload = IsActiveVariantsName(bundleName) && tryDownload && !isCached(*info);
}

// The variant is the part between the first and second dot: "ui.hd" and "ui.hd.x" both give "hd".
// A name without a dot has no variant and counts as active.
bool XResources::IsActiveVariantsName(const std::string& assetBundleName) {
  const size_t first = assetBundleName.find('.');
  if (first == std::string::npos) return true;
  const size_t second = assetBundleName.find('.', first + 1);
  const std::string variant =
      assetBundleName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  const auto& active = ActiveVariants();
  return std::find(active.begin(), active.end(), variant) != active.end();
}

// For a stored bundle the marker alone decides: one that is missing, unreadable or holds another
// hash means not cached. The bundle file itself is not opened.
bool XResources::isCached(const BundleInfo& info) const {
  const std::string path = info.loadBundlePath.value_or("");
  const std::string& streaming = StreamingFolder();
  // The folder must not be empty for this test, since every path starts with an empty prefix.
  if (!streaming.empty() && path.rfind(streaming, 0) == 0) return isFileExsistForAndroid(path);
  if (!Zov::Assetbundle::Resources::IsSafeBundleName(info.bundle_name)) return false;
  const auto text = XFileManager::LoadText(XFileManager::GetPersistentDataPath(info.bundle_name + CacheInfo::cache_info_ext));
  if (!text) return false;
  const auto cache = CacheInfo::LoadByJson(*text);
  return cache && cache->IsEqual(info);
}

int XResources::GetPatchFileCount() const { return static_cast<int>(GetDownloadList().size()); }

int64_t XResources::GetNeedDownloadSize() const {
  // The sizes are the server header's: the sum holds at the end of the range.
  int64_t size = 0;
  for (const auto& info : GetDownloadList()) {
    size = Zov::Number::Add(size, info->filesize);
    // Asking for the size also removes the marker of each listed bundle, so despite the const this
    // is no plain read. The bundles count as not cached until DownloadFile writes new markers.
    XFileManager::RemoveCacheFile(info->bundle_name);
  }
  return size;
}

std::vector<std::shared_ptr<BundleInfo>> XResources::GetDownloadList() const {
  std::vector<std::shared_ptr<BundleInfo>> list;
  for (const auto& info : _bundleInfoList) {
    if (info->needDownload) list.push_back(info);
  }
  return list;
}

Engine::Routine XResources::DownloadFile(std::shared_ptr<BundleInfo> info) {
  {
    auto step = PatchBundleInternal(info);
    co_await std::move(step);
  }
  // Done after the new file has been written, so the next load opens that file and not the old
  // copy.
  info->Unload(true);
  if (info->is_cached) {
    // The marker is written after the file; the other way round, a stop in between would leave a
    // marker for bytes that were never stored.
    CacheInfo::Save(XFileManager::GetPersistentDataPath(info->bundle_name + CacheInfo::cache_info_ext),
                    info->hash.ToString());
    info->needDownload = false;
  }
}

Engine::Routine XResources::PatchBundleInternal(std::shared_ptr<BundleInfo> info) {
  // Restarts are a loop rather than a nested call: a stall that repeats for
  // hours must not grow the stack of routines.
  bool restart = true;
  while (restart) {
    restart = false;
    // Each attempt gets its own transfer, so a late callback from an aborted request writes to the
    // old one and cannot pass for this attempt's answer.
    auto transfer = std::make_shared<XResourcesTransfer>();
    Engine::Net::HttpRequest request;
    request.url = info->url;
    // The header tells the size; more bytes than that are no bundle of it.
    if (info->filesize > 0) request.maxBodyBytes = static_cast<uint64_t>(info->filesize);
    // The id is kept so that a stalled request can be aborted before the next one starts.
    const Engine::Net::HttpRequestId id = Engine::Net::Http::Send(
        std::move(request),
        [transfer](const Engine::Net::HttpResponse& response) {
          transfer->done = true;
          transfer->ok = response.isSuccess();
          transfer->body = response.body;
          transfer->error = response.isHttpError() ? "HTTP " + std::to_string(response.responseCode) : response.error;
        },
        [transfer](uint64_t received, int64_t) { transfer->received = received; });
    uint64_t progress = 0;
    double stall = 0.0;
    // The limit applies to the time without new bytes, not to the whole download: any progress
    // sets the count back to zero, so a slow but steady transfer is not cut off.
    while (!transfer->done && stall < TimeOut) {
      co_await Engine::WaitForNextFrame{};
      if (transfer->received > progress) {
        progress = transfer->received;
        stall = 0.0;
      } else {
        // Unscaled time, so slowing or pausing the game's clock does not hold the time-out back.
        stall += Engine::FrameLoop::Main().Time().unscaledDeltaTime;
      }
    }
    // Tests for the answer and not for the time, so a response that arrives in the very frame the
    // limit is reached is still used.
    if (!transfer->done) {
      Engine::Net::Http::Abort(id);
      restart = true;
      continue;
    }
    // A request that failed with an answer ends the routine; only a stall starts another attempt.
    if (!transfer->ok) {
      Debug::LogError("AssetBundle is error !!!   " + info->bundle_name + "    error = " + transfer->error);
      break;
    }
    // Stored and marked only when the bytes are the bundle the manifest names.
    const std::string sha = XFileManager::GetSHA1HashString(transfer->body);
    const auto hash = Engine::Hash128::Parse(sha.substr(0, 32));
    // A digest that does not parse counts as a mismatch. The length is compared only when the
    // header gave a size above 0.
    if (!hash || !(*hash == info->hash) ||
        (info->filesize > 0 && static_cast<int64_t>(transfer->body.size()) != info->filesize)) {
      Debug::LogError("AssetBundle is error !!!   " + info->bundle_name + "    error = the bytes do not match the manifest");
      break;
    }
    // The flag is set only after the save succeeded; DownloadFile reads it to decide whether to
    // write the marker.
    if (XFileManager::Save(XFileManager::GetPersistentDataPath(info->bundle_name), std::string_view(transfer->body))) {
      info->is_cached = true;
    }
  }
}

}  // namespace Zov::X

ZOV_RECORD_DEFINE(Zov::X::CacheInfo)
