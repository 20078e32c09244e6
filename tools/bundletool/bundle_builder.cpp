/*
 * Packs asset folders into zip bundles and writes beside them the manifest, the header and the
 * list that lead a client to the set. The build version is settled first, because it names the
 * output folder; that folder is then cleared and the sources are handled one by one: read the
 * folder, write the zip, hash the written file. The same hash and size go into the header and the
 * manifest, so both are written only after the loop. The helpers report failure through an error
 * string, which ends the build and reaches the caller with the name of the bundle or step.
 */
#include "bundletool/bundle_builder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/util/files/asset.h"
#include "core/util/files/bundle_manifest_file.h"
#include "core/x/x_file_manager.h"
#include "core/x/x_json_parser.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/zip_archive.h"

namespace Zov::BundleTool {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// An empty file counts as read and gives an empty string: inserting an empty buffer sets the
// failbit of text, so a check of that stream would refuse such files.
bool ReadFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = std::move(text).str();
  return true;
}

// The folder a file goes to, made when missing; false with the reason when it
// cannot be.
bool MakeFolderOf(const fs::path& path, std::string& error) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // The error code decides, not the return value: create_directories also returns false when the
  // folder was there already.
  if (!ec) return true;
  error = "the folder " + path.parent_path().string() + " cannot be made (" + ec.message() + ")";
  return false;
}

bool WriteFile(const fs::path& path, const std::string& bytes, std::string& error) {
  if (!MakeFolderOf(path, error)) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << bytes;
  // Closing flushes the buffered bytes, so a full disk may show only here; the stream is tested
  // once more afterwards.
  if (out) out.close();
  if (out) return true;
  error = path.string() + " cannot be written (" + std::strerror(errno) + ")";
  return false;
}

// Every file below the folder, relative to it, in name order.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Zip entry names need forward slashes and no leading folder: assets/ui/a/b.png below
    // assets/ui becomes a/b.png.
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  // The directory iterator promises no order; without the sort the same files could give a zip
  // with other bytes.
  std::sort(files.begin(), files.end());
  return files;
}

bool WriteZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries, std::string& error) {
  if (!MakeFolderOf(path, error)) return false;
  auto writer = Engine::ZipWriter::Create(path.string(), 9, "", &error);
  if (!writer) return false;
  for (const auto& [name, bytes] : entries) {
    if (!writer->AddFile(name, bytes)) {
      error = writer->Error();
      return false;
    }
  }
  // Closing is a step that can fail on its own, so a zip counts as written only once it succeeds.
  if (!writer->Close()) {
    error = writer->Error();
    return false;
  }
  return true;
}

// Every bundle a bundle needs, direct and indirect, in first-reached order.
std::vector<std::string> AllDependencies(const std::string& name, const std::map<std::string, BundleSource>& byName) {
  // Walks the dependencies breadth first. If a needs b and c, and b needs d, the result is b, c,
  // d.
  std::vector<std::string> all;
  // The bundle itself counts as seen, so a cycle that leads back to it neither lists it nor keeps
  // the loop running.
  std::set<std::string> seen{name};
  std::vector<std::string> stack{name};
  while (!stack.empty()) {
    // Taken from the front, so the vector serves as a queue; taking from the back would change the
    // order of the result.
    const std::string current = stack.front();
    stack.erase(stack.begin());
    auto it = byName.find(current);
    // A dependency that is no known source stays in the result but leads no further.
    if (it == byName.end()) continue;
    for (const auto& dependency : it->second.dependencies) {
      if (seen.insert(dependency).second) {
        all.push_back(dependency);
        stack.push_back(dependency);
      }
    }
  }
  return all;
}

}  // namespace

bool ReadBundleSources(const std::string& assetsDir, std::vector<BundleSource>& sources, std::string& error) {
  std::string text;
  if (!ReadFile(fs::path(assetsDir) / "bundles.json", text)) {
    error = "no bundles.json in " + assetsDir;
    return false;
  }
  const Json json = Json::parse(text, nullptr, false);
  // Parsing runs without exceptions, so broken text gives a discarded value, which this check
  // refuses along with valid JSON of another kind.
  if (!json.is_array()) {
    error = "bundles.json is no JSON array";
    return false;
  }
  for (const auto& item : json) {
    if (!item.is_object() || !item.contains("name") || !item.contains("folder")) {
      error = "a bundle of bundles.json has no name or folder";
      return false;
    }
    BundleSource source;
    source.name = item.value("name", "");
    source.folder = item.value("folder", "");
    source.autoDownload = item.value("auto_download", true);
    if (item.contains("dependencies")) source.dependencies = item["dependencies"].get<std::vector<std::string>>();
    // Sources are appended to what the caller passed in, and those read before a bad item stay
    // there on failure.
    sources.push_back(std::move(source));
  }
  return true;
}

BuildResult BuildPatchFiles(const BuildOptions& options) {
  std::vector<BundleSource> sources;
  BuildResult result;
  // The result starts with ok false, so returning it with the error filled in is enough to report
  // the failure.
  if (!ReadBundleSources(options.assetsDir, sources, result.error)) return result;
  return BuildPatchFiles(options, sources);
}

BuildResult BuildPatchFiles(const BuildOptions& options, const std::vector<BundleSource>& sources) {
  BuildResult result;
  // Returns a copy of the result as it stands, so the caller also sees the build version and the
  // bundles finished before the failure.
  auto fail = [&](std::string why) {
    result.ok = false;
    result.error = std::move(why);
    return result;
  };
  result.buildVersion = options.buildVersion;
  if (result.buildVersion.empty()) {
    std::string text;
    if (!ReadFile(fs::path(options.assetsDir) / "resources" / "BuildVersion.json", text)) {
      return fail("no resources/BuildVersion.json in " + options.assetsDir);
    }
    const Json json = Json::parse(text, nullptr, false);
    // value() throws on anything but an object, hence the check first; broken JSON ends up as an
    // empty version and fails below.
    result.buildVersion = json.is_object() ? json.value("build_version", "") : "";
    if (result.buildVersion.empty()) return fail("BuildVersion.json names no build version");
  }
  const fs::path platformDir = fs::path(options.outDir) / options.patchType / "Android";
  const fs::path setDir = platformDir / result.buildVersion / options.setVersion;
  // With the default options and build version 1.2.3 this is dev/Android/1.2.3/1.
  result.setFolder = setDir.lexically_relative(options.outDir).generic_string();
  std::error_code ec;
  // Clears what an earlier run left in this set, or bundles since dropped from the sources would
  // stay beside the new ones.
  fs::remove_all(setDir, ec);

  std::map<std::string, BundleSource> byName;
  for (const auto& source : sources) byName[source.name] = source;

  Engine::AssetBundleManifest manifest;
  std::vector<Zov::Utility::Asset::AssetInfos> header;
  for (const auto& source : sources) {
    const fs::path folder = fs::path(options.assetsDir) / source.folder;
    // Must come before FilesBelow, whose iterator throws on a missing folder.
    if (!fs::is_directory(folder, ec)) return fail("bundle " + source.name + ": no folder " + folder.string());
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& file : FilesBelow(folder)) {
      std::string bytes;
      if (!ReadFile(folder / file, bytes)) return fail("cannot read " + (folder / file).string());
      entries.emplace_back(file, std::move(bytes));
    }
    const fs::path bundlePath = setDir / source.name;
    std::string error;
    if (!WriteZip(bundlePath, entries, error)) return fail("bundle " + source.name + ": " + error);
    Zov::Utility::Asset::AssetInfos info;
    info.name = source.name;
    // Hash and size are those of the finished zip, not of the assets in it, so this has to follow
    // WriteZip.
    if (!Zov::Utility::Asset::GetSHA1Hash(bundlePath.string(), info.hash, info.filesize)) {
      return fail("cannot hash " + bundlePath.string());
    }
    info.auto_download = source.autoDownload;
    header.push_back(info);

    Engine::AssetBundleManifest::Entry entry;
    entry.name = source.name;
    // 128 bits are 32 hex digits, so the manifest takes the first 32 digits of the longer SHA-1
    // text; the header keeps the whole of it.
    entry.hash = *Engine::Hash128::Parse(info.hash.substr(0, 32));
    entry.size = info.filesize;
    const size_t dot = source.name.find('.');
    // The variant is what follows the first dot: ui.hd gives hd, and a name without a dot has
    // none.
    entry.variant = dot == std::string::npos ? std::string() : source.name.substr(dot + 1);
    entry.dependencies = AllDependencies(source.name, byName);
    manifest.Add(std::move(entry));
    result.bundles.push_back(source.name);
  }
  std::string error;
  // The manifest bundle is a zip with a single JSON entry. It is not added to result.bundles, so
  // it does not count among the bundles reported.
  if (!WriteZip(setDir / options.manifestName,
                {{std::string(Engine::AssetBundleManifest::kAssetName) + ".json",
                  Zov::Utility::BundleManifestFile::Write(manifest)}},
                error)) {
    return fail("manifest bundle: " + error);
  }
  if (!WriteFile(setDir / Zov::Utility::Asset::ASSET_HEADER_FILE, Zov::X::XJsonParser::ToJson(header), error)) {
    return fail("the header: " + error);
  }
  Json list = Json::object();
  // The list is written anew with this one set, as in {"1.2.3":["1"]}; sets of other versions may
  // remain on disk but are no longer named.
  list[result.buildVersion] = Json::array({options.setVersion});
  if (!WriteFile(platformDir / "bundle_info.json", list.dump(), error)) return fail("the bundle list: " + error);

  // The sample video: a fixed byte pattern, so that its size and hash never change.
  std::string video(options.videoBytes, '\0');
  // The bytes run 7, 138, 13 (269 & 0xff) and so on. As 131 is odd, the pattern goes through the
  // 256 byte values before it repeats.
  for (size_t i = 0; i < video.size(); ++i) video[i] = static_cast<char>((i * 131 + 7) & 0xff);
  if (!WriteFile(fs::path(options.outDir) / "movies" / "tutorial_video.mp4", video, error)) {
    return fail("the tutorial video: " + error);
  }
  result.ok = true;
  return result;
}

}  // namespace Zov::BundleTool
