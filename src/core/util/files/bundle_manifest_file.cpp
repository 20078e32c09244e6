#include "core/util/files/bundle_manifest_file.h"

#include <set>

#include "core/x/x_json_parser.h"

namespace Zov::Utility {

std::optional<Engine::AssetBundleManifest> BundleManifestFile::Read(std::string_view json, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<Engine::AssetBundleManifest> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (json.size() > kMaxManifestBytes) return fail("the manifest is too large");
  size_t start = json.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || json[start] != '[') return fail("the manifest is no JSON array");
  std::vector<Entry> entries;
  if (!Zov::X::XJsonParser::ToObject(entries, json)) return fail("the manifest does not parse");
  Engine::AssetBundleManifest manifest;
  std::set<std::string> seen;
  for (auto& entry : entries) {
    const auto hash = Engine::Hash128::Parse(entry.hash);
    if (!hash) return fail("bundle " + entry.name + ": the hash is no 128-bit hash");
    if (entry.size < 0) return fail("bundle " + entry.name + ": negative size");
    const size_t dot = entry.name.find('.');
    const std::string variant = dot == std::string::npos ? std::string() : entry.name.substr(dot + 1);
    if (entry.variant != variant) return fail("bundle " + entry.name + ": the variant is not its name's");
    if (!seen.insert(entry.name).second) return fail("bundle " + entry.name + " is listed twice");
    manifest.Add({entry.name, *hash, entry.size, entry.variant, std::move(entry.dependencies)});
  }
  return manifest;
}

std::string BundleManifestFile::Write(const Engine::AssetBundleManifest& manifest) {
  std::vector<Entry> entries;
  for (const auto& bundle : manifest.Entries()) {
    Entry entry;
    entry.name = bundle.name;
    entry.hash = bundle.hash.ToString();
    entry.size = bundle.size;
    entry.variant = bundle.variant;
    entry.dependencies = bundle.dependencies;
    entries.push_back(std::move(entry));
  }
  return Zov::X::XJsonParser::ToJson(entries);
}

}  // namespace Zov::Utility

ZOV_RECORD_DEFINE(Zov::Utility::BundleManifestFile::Entry)
