/*
 * Works out, from the patch server's lists and the files on the device, which asset bundles must
 * be downloaded and where the others are read from. Control runs as a chain of coroutines:
 * InitAssetBundle fetches the bundle list and picks the set for this build, then BundleInitialize
 * reads the manifest and compares the headers. The steps share members such as _baseURL and
 * _serverBundleInfoList, so their order matters: the manifest step creates the entries that the
 * header step fills in and marks. Outcomes travel through a shared ok flag. After a finished patch
 * SaveHeaderInternal stores the header that the next preparation compares against.
 */
#include "startup/assetbundle/resources.h"

#include <algorithm>
#include <utility>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "core/util/device/build_option.h"
#include "core/util/files/bundle_manifest_file.h"
#include "core/util/text/string_utility.h"
#include "core/x/json_value.h"
#include "core/x/x_file_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/resettable_static.h"
#include "platform/net/http.h"
#include "startup/assetbundle/asset_bundle_util.h"
#include "core/util/game/bundle_define.h"

namespace Zov::Assetbundle {

using Zov::Utility::Asset;
using Zov::X::XFileManager;

namespace {

std::shared_ptr<Resources>& Current() {
  // On a reset std::exchange puts the new registry in place first and drops the old pointer at the
  // end of the statement, so code run by the old registry's destructor already finds the fresh one
  // here.
  static Engine::ResettableStatic<std::shared_ptr<Resources>> instance(
      "Zov.Assetbundle.Resources", [](std::shared_ptr<Resources>& value) { (void)std::exchange(value, std::make_shared<Resources>()); },
      std::make_shared<Resources>());
  return *instance;
}

// A running step keeps the registry it started on alive, also across a reset.
std::shared_ptr<Resources> Keep(Resources* self) {
  // An instance that has been replaced gets null and is not kept alive, so the routines call this
  // in their first line, before a suspension can let a reset in.
  const auto& current = Current();
  return current.get() == self ? current : nullptr;
}

// A server text for a log line: printable ASCII only, at most 120 characters.
std::string Printable(std::string_view text) {
  std::string out;
  // Each byte is judged by itself, so one multi-byte UTF-8 character becomes several question
  // marks. A text of 130 bytes gives 120 characters and the three dots.
  for (char c : text.substr(0, 120)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (text.size() > 120) out += "...";
  return out;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  return Zov::Utility::String::StringExtentions::Split(text, separator);
}

std::string PatchType() {
  const auto options = Zov::Utility::Option::BuildOption::GetBuildOption();
  // Without stored build options the patch type is the one a default-constructed OptionInfo
  // carries, so the addresses can still be built.
  return options ? options->patch_type : Zov::Utility::Option::BuildOptionData::OptionInfo().patch_type;
}

bool IsAppBundleBuild() {
  const auto options = Zov::Utility::Option::BuildOption::GetBuildOption();
  return options && options->build_aab;
}

std::string BuildVersionText() {
  const auto version = Zov::Utility::Option::BuildVersion::GetBuildVersion();
  return version ? version->build_version : std::string();
}

std::string Describe(const std::map<std::string, std::vector<std::string>>& list) {
  std::string text = "{";
  for (const auto& [build, versions] : list) {
    // A size above 1 means something follows the opening brace, so a comma is due. A build 1.0
    // with sets a and b reads {1.0: [a, b]}.
    if (text.size() > 1) text += ", ";
    text += Printable(build) + ": [";
    for (size_t i = 0; i < versions.size(); ++i) text += (i ? ", " : "") + Printable(versions[i]);
    text += "]";
  }
  return text + "}";
}

}  // namespace

// One fetch's outcome: named, not file-local, since the routine's frame holds
// it.
struct ResourcesFetchState {
  // Set by the HTTP callback and polled by the wait in Fetch; the other fields mean something once
  // this is true.
  bool done = false;
  bool ok = false;
  std::string body;
  std::string error;
};

// The reference does not keep the registry alive. Code that suspends and then goes on using it
// needs the pointer from Shared instead.
Resources& Resources::Instance() { return *Current(); }

std::shared_ptr<Resources> Resources::Shared(Resources* self) { return Keep(self); }

// Any stored value other than 1 reads as off.
bool Resources::editor_patch_mode() { return Engine::PlayerPrefs::GetInt(kPatchModePreference) == 1; }
void Resources::editor_patch_mode(bool on) { Engine::PlayerPrefs::SetInt(kPatchModePreference, on ? 1 : 0); }

const std::vector<std::string>& Resources::ActiveVariants() {
  if (_activeVariants.empty()) _activeVariants = BundleDefine::BundleVariants;
  return _activeVariants;
}

void Resources::ActiveVariants(std::vector<std::string> variants) { _activeVariants = std::move(variants); }

bool Resources::IsSafeBundleName(std::string_view name) {
  // Two dots are refused anywhere in the name, so a..b fails as well as a climb to the parent
  // folder.
  if (name.empty() || name.size() > 200 || name == "." || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    // Plain char may be signed; without the cast a byte of 0x80 or above could be negative, fall
    // below 0x20 and get a UTF-8 name refused.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7f) return false;
  }
  // A bundle file sits beside the registry's own files in the data folder: a
  // name that is one of them, or a bundle's marker or partial download,
  // would let the server overwrite it.
  for (std::string_view reserved : {"AssetBundleInfos.json", "PYMVersion.dat", "bundle_info.json",
                                    "background_downloads.txt"}) {
    // The list has to follow the files kept in the data folder: a new file there needs its name
    // here too. kBundleListFile is one of these names.
    if (name == reserved) return false;
  }
  for (std::string_view suffix : {".info", ".download"}) {
    // Bundle x is downloaded to x.download, so a bundle really named x.download would share that
    // file with it.
    if (name.ends_with(suffix)) return false;
  }
  return true;
}

bool Resources::IsSafeVersionName(std::string_view version) {
  if (version.empty() || version.size() > 100 || version.find("..") != std::string_view::npos) return false;
  for (char c : version) {
    // The version becomes a segment of the address built in GetPatchURL, where a slash, question
    // mark or percent sign would change its meaning. 1.0.3-b2 passes, 1/2 does not.
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

std::string Resources::BundlePath(const std::string& bundleName) {
  // A refused name gives an empty path, which callers must take as no file at all.
  if (!IsSafeBundleName(bundleName)) return {};
  return XFileManager::GetPersistentDataPath(bundleName);
}

std::string Resources::CachePath(const std::string& bundleName) {
  // The check runs on the bare bundle name, before the marker's extension is added.
  if (!IsSafeBundleName(bundleName)) return {};
  return XFileManager::GetPersistentDataPath(bundleName + CacheInfo::cache_info_ext);
}

// --- Fetching ---

Engine::Routine Resources::Fetch(std::string url, std::string what, std::shared_ptr<std::optional<std::string>> body) {
  // Held in the coroutine frame, so the registry outlives each suspension below even if a static
  // reset replaces it meanwhile.
  const auto keep = Keep(this);
  // One state for every try (a try ends before the next starts), and no
  // co_return inside the loop: both keep the coroutine frame simple.
  const auto state = std::make_shared<ResourcesFetchState>();
  // The wait doubles after each failed try: with five tries the pauses are 1, 2, 4 and 8 seconds,
  // 15 in all. If each try also uses up its 120 second deadline, the fetch gives up after about
  // 615 seconds.
  double wait = kFirstRetrySeconds;
  int attempt = 0;
  while (true) {
    // The state is cleared for each try; a done flag left from the last one would end the next
    // wait at once.
    ++attempt;
    *state = ResourcesFetchState{};
    Engine::Net::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = TimeOut;
    // The callback holds its own reference to the state, so an answer that arrives after the
    // routine is gone still writes to live memory.
    Engine::Net::Http::Send(std::move(request), [state](const Engine::Net::HttpResponse& response) {
      state->done = true;
      state->ok = response.isSuccess();
      state->body = response.body;
      state->error = response.isHttpError() ? "HTTP " + std::to_string(response.responseCode) : response.error;
    });
    // A named predicate, not a lambda in the co_await (see routine.h), over
    // a plain pointer: the frame owns the state.
    const ResourcesFetchState* pending = state.get();
    std::function<bool()> done = [pending] { return pending->done; };
    co_await Engine::WaitUntil(done);
    // The last try leaves before the log line and the pause; its failure is logged after the loop.
    // Five failed tries thus give five lines, 1/5 to 5/5, and no useless wait at the end.
    if (state->ok || attempt >= kMaxFetchTries) break;
    Debug::LogErrorFormat("{0} request failed ({1}/{2}): {3}", what, attempt, kMaxFetchTries, state->error);
    co_await Engine::WaitForSecondsRealtime(wait);
    wait *= 2;
  }
  // The state still holds the last try's outcome. The result goes through the caller's shared
  // optional: a value on success, none on failure, so an empty body still counts as an answer.
  if (state->ok) {
    *body = std::move(state->body);
  } else {
    Debug::LogErrorFormat("{0} request failed ({1}/{2}): {3}", what, attempt, kMaxFetchTries, state->error);
    *body = std::nullopt;
  }
}

// --- Preparation ---

Engine::Routine Resources::InitAssetBundle(std::string patch_url, std::string patch_list_url,
                                           std::string manifest_name, std::function<void(bool)> onManifestResult) {
  const auto keep = Keep(this);
  // A function object, not a lambda's own type: the routine's frame holds it.
  const std::function<void(const std::string&)> fail = [&onManifestResult](const std::string& why) {
    Debug::LogError("asset bundle preparation failed: " + why);
    if (onManifestResult) onManifestResult(false);
  };
  // Must be set before GetPatchURL, which builds on it.
  _patchURL = patch_url;
  // The manifest bundle of an earlier run is released first, so a run that stops early does not
  // leave it loaded.
  if (_mainAssetBundle) {
    _mainAssetBundle->Unload(true);
    _mainAssetBundle.reset();
  }
  auto ok = std::make_shared<bool>(false);
  {
    auto step = PatchBundleInfo(patch_list_url, ok);
    co_await std::move(step);
  }
  if (!*ok) {
    fail("no bundle list");
    co_return;
  }
  // False picks the newest entry of the build's list, its last one. It can be asked for only now,
  // as PatchBundleInfo has just filled the list.
  const auto base = GetPatchURL(false);
  // BundleInitialize and the manifest step take the name and the callback from these members, not
  // from parameters.
  _manifestBundleName = manifest_name;
  _onManifestResult = onManifestResult;
  if (!base) {
    fail("no bundle set for this build");
    co_return;
  }
  // Ends in a slash, so the later steps append plain file names to it.
  _baseURL = *base;
  // An app-bundle build would ask the app store for its asset pack here;
  // there is no such service on this machine, so the request stays none.
  {
    auto step = BundleInitialize(ok);
    co_await std::move(step);
  }
}

Engine::Routine Resources::PatchBundleInfo(std::string base_url, std::shared_ptr<bool> ok) {
  const auto keep = Keep(this);
  *ok = false;
  auto body = std::make_shared<std::optional<std::string>>();
  {
    // No separator is put between base_url and the patch type, so base_url has to bring its own.
    auto step = Fetch(base_url + PatchType() + "/Android/" + kBundleListFile, "bundle list", body);
    co_await std::move(step);
  }
  if (!*body) co_return;
  // The list is parsed from the body in memory, not from this copy, so a failed save does not stop
  // the preparation.
  XFileManager::Save(XFileManager::GetPersistentDataPath(kBundleListFile), std::string_view(**body));
  auto list = Asset::ReadBundleList(**body);
  if (!list) {
    Debug::LogError("the bundle list cannot be read");
    co_return;
  }
  // Replaced only after a good parse; on a failed fetch or an unreadable list the earlier one
  // stays.
  _serverPatchBundleInfo = std::move(*list);
  *ok = true;
}

Engine::Routine Resources::BundleInitialize(std::shared_ptr<bool> ok) {
  const auto keep = Keep(this);
  {
    auto step = GetAssetBundleManifest(ok);
    co_await std::move(step);
  }
  // The headers are compared only when the manifest step succeeded, since the comparison marks the
  // entries that step creates.
  if (*ok) {
    auto step = AssetBundleInfoInitialize(ok);
    co_await std::move(step);
  }
  if (!*ok) Debug::LogError("asset bundle preparation failed: the manifest or a header could not be read");
  // Called for success and failure alike. The member is not cleared, so running this routine again
  // reports to the same callback.
  if (_onManifestResult) _onManifestResult(*ok);
}

Engine::Routine Resources::GetAssetBundleManifest(std::shared_ptr<bool> ok) {
  const auto keep = Keep(this);
  *ok = false;
  // Others may still hold these shared entries, and clearing the list would not free those, so
  // each is unloaded explicitly. This happens before the fetch: if that fails, the list stays
  // empty.
  for (const auto& info : _serverBundleInfoList) info->Unload(true);
  _serverBundleInfoList.Clear();
  auto body = std::make_shared<std::optional<std::string>>();
  {
    auto step = Fetch(_baseURL + _manifestBundleName, "manifest bundle", body);
    co_await std::move(step);
  }
  if (!*body) co_return;
  std::string error;
  _mainAssetBundle = Engine::AssetBundle::LoadFromMemory(std::move(**body), &error);
  if (!_mainAssetBundle) {
    Debug::LogError("the manifest bundle cannot be read: " + error);
    co_return;
  }
  const auto text = _mainAssetBundle->LoadAsset(kManifestAssetName, &error);
  // When the asset itself is missing, the error text from LoadAsset is kept, so the log line below
  // fits both failures.
  auto manifest = text ? Zov::Utility::BundleManifestFile::Read(*text, &error) : std::nullopt;
  if (!manifest) {
    Debug::LogError("the manifest bundle holds no manifest: " + error);
    // Without a manifest RemapVariantName hands names back unchanged instead of using the variants
    // of an older set.
    _bundleManifest.reset();
    co_return;
  }
  _bundleManifest = std::make_shared<Engine::AssetBundleManifest>(std::move(*manifest));
  for (const auto& name : _bundleManifest->GetAllAssetBundles()) {
    // A refused name costs just that bundle; the rest of the set is still registered.
    if (!IsSafeBundleName(name)) {
      Debug::LogError("bundle name refused: " + Printable(name));
      continue;
    }
    // The entry is incomplete here: UpdateBundleInfo adds the size and the auto-download flag from
    // the header, and SetBundleLoadPath the load path and the download mark.
    auto info = std::make_shared<BundleInfo>();
    info->bundle_name = name;
    info->tag = AssetBundleUtil::GetBundleTag(name);
    info->url = _baseURL + name;
    info->hash = _bundleManifest->GetAssetBundleHash(name);
    info->dependencies = _bundleManifest->GetAllDependencies(name);
    _serverBundleInfoList.Add(std::move(info));
  }
  *ok = true;
}

// Makes sure a local header for this app build is on disk. One stored by the same build is kept if
// it reads; otherwise the header of the build's first bundle set is fetched and becomes the
// baseline for the comparison.
Engine::Routine Resources::InitializeHeaderInternal(std::shared_ptr<bool> ok) {
  const auto keep = Keep(this);
  *ok = false;
  const std::string headerPath = XFileManager::GetPersistentDataPath(Asset::ASSET_HEADER_FILE);
  const std::string versionPath = XFileManager::GetPersistentDataPath(Asset::ASSET_VERSION_FILE);
  const std::string buildVersion = BuildVersionText();
  const auto stored = XFileManager::LoadText(versionPath);
  // The version file names the build that the stored header belongs to; a missing file counts as
  // another build.
  const bool sameBuild = stored && *stored == buildVersion;
  const bool hasHeader = XFileManager::IsExists(headerPath);
  // After a change of build the old header is the record of which bundle files exist, so they are
  // deleted before it is overwritten. If the fetch below then fails, header and version stay as
  // they were and the next start repeats this.
  if (!sameBuild && hasHeader) {
    for (const auto& entry : Asset::Deserialize(headerPath)) {
      if (!IsSafeBundleName(entry.name)) continue;
      XFileManager::RemoveBundleFile(entry.name);
      XFileManager::RemoveCacheFile(entry.name);
    }
  }
  // A header that no longer reads (a damaged disk) is fetched again rather
  // than leaving every later start stuck on it.
  if (sameBuild && hasHeader && Asset::TryDeserialize(headerPath)) {
    *ok = true;
    co_return;
  }
  const auto first = GetPatchURL(true);
  if (!first) co_return;
  auto body = std::make_shared<std::optional<std::string>>();
  {
    auto step = Fetch(*first + Asset::ASSET_HEADER_FILE, "initial bundle header", body);
    co_await std::move(step);
  }
  if (!*body) co_return;
  // Checked before saving, so an unreadable answer does not replace the stored header.
  if (!Asset::TryDeserializeJson(**body)) {
    Debug::LogError("the initial bundle header cannot be read");
    co_return;
  }
  // The header goes first and the version last. If the version were written first and the process
  // ended in between, the next start would take the previous build's header for this build's.
  if (!XFileManager::Save(headerPath, std::string_view(**body)) || !XFileManager::Save(versionPath, buildVersion)) {
    co_return;
  }
  *ok = true;
}

Engine::Routine Resources::GetServerHeaderInternal(std::shared_ptr<std::vector<Asset::AssetInfos>> list,
                                                   std::shared_ptr<bool> ok) {
  const auto keep = Keep(this);
  *ok = false;
  auto body = std::make_shared<std::optional<std::string>>();
  {
    auto step = Fetch(_baseURL + Asset::ASSET_HEADER_FILE, "bundle header", body);
    co_await std::move(step);
  }
  if (!*body) co_return;
  auto entries = Asset::TryDeserializeJson(**body);
  if (!entries) {
    Debug::LogError("the bundle header cannot be read");
    co_return;
  }
  list->insert(list->end(), entries->begin(), entries->end());
  // Needs the entries made by GetAssetBundleManifest; header entries without one are logged and
  // left out.
  UpdateBundleInfo(*entries);
  *ok = true;
}

// Compares the local header with the server's and marks each bundle. For example, a bundle with
// local hash A and server hash B is offered for download, while one with A in both and an intact
// file is just given its path.
Engine::Routine Resources::AssetBundleInfoInitialize(std::shared_ptr<bool> ok) {
  const auto keep = Keep(this);
  {
    auto step = InitializeHeaderInternal(ok);
    co_await std::move(step);
  }
  if (!*ok) co_return;
  *ok = false;
  // Read back from disk, because the step above leaves its result there, whether kept or newly
  // fetched.
  const auto local = Asset::TryDeserialize(XFileManager::GetPersistentDataPath(Asset::ASSET_HEADER_FILE));
  if (!local) {
    Debug::LogError("the local bundle header cannot be read");
    co_return;
  }
  auto server = std::make_shared<std::vector<Asset::AssetInfos>>();
  {
    auto step = GetServerHeaderInternal(server, ok);
    co_await std::move(step);
  }
  if (!*ok) co_return;

  // Both maps point into the two vectors, which must not change while the maps are in use. emplace
  // keeps the first of duplicate names.
  std::map<std::string, const Asset::AssetInfos*> localByName;
  for (const auto& entry : *local) localByName.emplace(entry.name, &entry);
  std::map<std::string, const Asset::AssetInfos*> serverByName;
  for (const auto& entry : *server) serverByName.emplace(entry.name, &entry);
  const bool appBundle = IsAppBundleBuild();

  for (const auto& s : *server) {
    if (!IsSafeBundleName(s.name)) {
      Debug::LogError("bundle name refused: " + Printable(s.name));
      continue;
    }
    const std::string path = BundlePath(s.name);
    const bool present = XFileManager::IsExists(path);
    auto found = localByName.find(s.name);
    if (found == localByName.end()) {
      // A bundle new on the server is marked here only if it is flagged for automatic download;
      // otherwise its entry stays as the manifest step made it.
      if (s.auto_download) SetBundleLoadPath(s.name, path, true, false);
      continue;
    }
    const bool hashesDiffer = s.hash != found->second->hash;
    if (!s.auto_download) {
      // An optional bundle is renewed only if the player already has a copy and its hash changed;
      // an absent one is not forced on the device.
      if (hashesDiffer && present) SetBundleLoadPath(s.name, path, true, false);
      continue;
    }
    // The last argument but one merely allows a download. If a patch was interrupted after this
    // bundle was stored, the local header is still old, but the marker matches the entry and
    // SetBundleLoadPath skips a second download.
    if (hashesDiffer) {
      SetBundleLoadPath(s.name, path, true, false);
    } else if (present) {
      // The marker only says a download once finished; bytes that are not
      // the header's SHA-1 are no copy of the bundle, whatever it says.
      const bool damaged = XFileManager::GetSHA1Hash(path) != s.hash;
      // The marker must go before the call below; if it still matched, IsEqualCache would cancel
      // the download of the damaged file.
      if (damaged) XFileManager::RemoveCacheFile(s.name);
      SetBundleLoadPath(s.name, path, damaged, false);
    } else if (appBundle) {
      // Unchanged since the baseline and not in the data folder: in an app-bundle build it counts
      // as part of the store's asset pack, so it gets no path and no download.
      SetBundleLoadPath(s.name, "", false, true);
    } else {
      SetBundleLoadPath(s.name, path, true, false);
    }
  }
  for (const auto& l : *local) {
    // Bundles the server has dropped lose their file and marker. The names come from a stored
    // server file, so they are checked again before anything is deleted.
    if (serverByName.count(l.name) || !IsSafeBundleName(l.name)) continue;
    XFileManager::RemoveBundleFile(l.name);
    XFileManager::RemoveCacheFile(l.name);
  }
  *ok = true;
}

// Stores the current set's header as the new baseline. Run before the patch is complete, it would
// make bundles not yet fetched look unchanged at the next preparation.
Engine::Routine Resources::SaveHeaderInternal(std::shared_ptr<bool> ok) {
  const auto keep = Keep(this);
  // A caller that does not care about the outcome may pass null; a throwaway flag then keeps the
  // code below free of null checks.
  if (!ok) ok = std::make_shared<bool>(false);
  *ok = false;
  auto body = std::make_shared<std::optional<std::string>>();
  {
    auto step = Fetch(_baseURL + Asset::ASSET_HEADER_FILE, "bundle header", body);
    co_await std::move(step);
  }
  if (!*body) co_return;
  if (!Asset::TryDeserializeJson(**body)) {
    Debug::LogError("the bundle header cannot be read");
    co_return;
  }
  *ok = XFileManager::Save(XFileManager::GetPersistentDataPath(Asset::ASSET_HEADER_FILE), std::string_view(**body)) &&
        XFileManager::Save(XFileManager::GetPersistentDataPath(Asset::ASSET_VERSION_FILE), BuildVersionText());
}

// --- Queries ---

std::optional<std::string> Resources::GetPatchURL(bool first) {
  // For build 1.2.0 with sets a1, a2 and a3 and patch type T, first gives T/Android/1.2.0/a1/
  // after _patchURL, and otherwise the segment is a3. With a single set both calls give the same
  // folder.
  const std::string patchType = PatchType();
  const std::string buildVersion = BuildVersionText();
  auto it = _serverPatchBundleInfo.find(buildVersion);
  if (it == _serverPatchBundleInfo.end()) {
    Debug::LogError("not match server patch bunle info version : " + buildVersion + " patch version : " +
                    Describe(_serverPatchBundleInfo));
    return std::nullopt;
  }
  // Has to come before front() and back(), which are undefined on an empty vector.
  if (it->second.empty()) {
    Debug::LogError("build_version count zero : " + buildVersion + " patch version : " +
                    Describe(_serverPatchBundleInfo));
    return std::nullopt;
  }
  const std::string& version = first ? it->second.front() : it->second.back();
  if (!IsSafeVersionName(version)) {
    Debug::LogError("bundle version refused: " + Printable(version));
    return std::nullopt;
  }
  return _patchURL + patchType + "/Android/" + buildVersion + "/" + version + "/";
}

std::vector<std::shared_ptr<BundleInfo>> Resources::GetDownloadList() const {
  std::vector<std::shared_ptr<BundleInfo>> list;
  for (const auto& info : _serverBundleInfoList) {
    // is_cached is not looked at here; GetRemainDownloadList is the one that leaves out bundles
    // already stored.
    if (info->needDownload) list.push_back(info);
  }
  return list;
}

int Resources::GetPatchFileCount() const { return static_cast<int>(GetDownloadList().size()); }

int64_t Resources::GetNeedDownloadSize() const {
  // The sizes are the server header's: the sum holds at the end of the range.
  int64_t size = 0;
  for (const auto& info : GetDownloadList()) size = Zov::Number::Add(size, info->filesize);
  return size;
}

std::vector<std::shared_ptr<BundleInfo>> Resources::GetRemainDownloadList() const {
  std::vector<std::shared_ptr<BundleInfo>> list;
  for (const auto& info : _serverBundleInfoList) {
    if (info->needDownload && !info->is_cached) list.push_back(info);
  }
  return list;
}

// --- Synchronous operations ---

void Resources::UpdateBundleInfo(const std::vector<Asset::AssetInfos>& infos) {
  for (const auto& entry : infos) {
    const auto info = _serverBundleInfoList.Find(entry.name);
    // The manifest decides which bundles exist: a header entry it lacks is logged and skipped, not
    // added.
    if (!info) {
      Debug::LogError("bundle information not equal");
      continue;
    }
    info->autoDownload = entry.auto_download;
    info->filesize = entry.filesize;
  }
}

// Records where a bundle is loaded from and decides whether it must be downloaded: it has to be
// wanted, of an active variant and without a matching marker.
void Resources::SetBundleLoadPath(const std::string& bundleName, const std::string& loadPath, bool tryDownload,
                                  bool isStoreAssetDelivery) {
  const auto info = _serverBundleInfoList.Find(bundleName);
  if (!info) return;
  // This flag and isStreammingAsset are set before IsEqualCache runs below, since it reads both.
  info->isStoreAssetDelivery = isStoreAssetDelivery;
  info->loadBundlePath = loadPath;
  const std::string& streaming = Engine::Application::streamingAssetsPath();
  // Tests whether the path starts with the streaming folder. The check for an empty folder is
  // needed because an empty prefix matches every path.
  info->isStreammingAsset = !streaming.empty() && loadPath.rfind(streaming, 0) == 0;
  if (!IsActiveVariantsName(bundleName) || !tryDownload) {
    info->needDownload = false;
    return;
  }
  if (IsEqualCache(*info)) {
    info->needDownload = false;
    return;
  }
  info->needDownload = true;
  // The old marker goes before the download begins, so an interrupted one cannot pass for a
  // finished copy.
  XFileManager::RemoveCacheFile(bundleName);
}

bool Resources::IsActiveVariantsName(const std::string& assetBundleName) {
  const auto parts = Split(assetBundleName, '.');
  // A name without a dot has no variant and suits every setting. ui.hd is active when hd is in the
  // list; in ui.hd.x the second part, hd, still decides.
  if (parts.size() == 1) return true;
  const auto& active = ActiveVariants();
  return std::find(active.begin(), active.end(), parts[1]) != active.end();
}

bool Resources::IsEqualCache(const BundleInfo& info) const {
  // Bundles from the store pack or the streaming folder are not downloaded, so they count as up to
  // date without a marker.
  if (info.isStoreAssetDelivery || info.isStreammingAsset) return true;
  const std::string path = CachePath(info.bundle_name);
  if (path.empty()) return false;
  const auto text = XFileManager::LoadText(path);
  // A missing, unreadable or differing marker all lead to false, which at worst costs another
  // download.
  if (!text) return false;
  const auto cache = CacheInfo::LoadByJson(*text);
  return cache && cache->IsEqual(info);
}

std::string Resources::RemapVariantName(const std::string& assetBundleName) const {
  if (!IsPatchMode || !_bundleManifest) return assetBundleName;
  // Passes the variant list as it stands; the default list is filled in by ActiveVariants(), not
  // here.
  return AssetBundleUtil::RemapVariantName(assetBundleName, _bundleManifest->GetAllAssetBundlesWithVariant(),
                                           _activeVariants);
}

bool Resources::isCached(const std::string& assetBundleName) const {
  // Looks up the remapped name, so a request for one variant may be answered for another. The
  // marker is read from disk on each call; the entry's is_cached flag plays no part.
  const auto info = _serverBundleInfoList.Find(RemapVariantName(assetBundleName));
  return info && IsEqualCache(*info);
}

void Resources::SaveCacheFile(const std::string& bundleName, const std::string& hash,
                              const std::function<void(bool)>& callback) {
  const std::string path = CachePath(bundleName);
  // A refused bundle name gives an empty path and ends in the failure branch without touching the
  // disk.
  if (!path.empty() && CacheInfo::Save(path, hash)) {
    if (callback) callback(true);
    return;
  }
  Debug::LogErrorFormat("AssetBundle Cache Save failed. {0}   hash={1}   path={2}", Printable(bundleName), hash, path);
  if (callback) callback(false);
}

}  // namespace Zov::Assetbundle
