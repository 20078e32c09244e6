/*
 * Reads assets out of zip archives and answers queries about a list of bundles. Both loaders open
 * an archive and then run Index, which fills two parallel lists, extensionless names and archive
 * entry numbers; LoadAsset searches the first and reads through the second. The manifest keeps its
 * entries in a vector in the order they were added, with a map from name to position beside it.
 * Unloading drops the archive but keeps the names, so names can still be listed while reads fail.
 */
#include "platform/engine/asset_bundle.h"

#include "platform/engine/zip_archive.h"

namespace Engine {

bool Hash128::isValid() const {
  for (uint8_t b : bytes) {
    if (b != 0) return true;
  }
  return false;
}

std::string Hash128::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(32);
  for (uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 0xf];
  }
  return text;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
  if (text.size() != 32) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  Hash128 hash;
  for (size_t i = 0; i < 16; ++i) {
    const int high = digit(text[2 * i]);
    const int low = digit(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit is the high half, matching ToString: "a5" gives 10 * 16 + 5 = 165.
    hash.bytes[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return hash;
}

// A repeated name overwrites the entry in its old place, so the positions held in index_ stay
// right and the order does not change.
void AssetBundleManifest::Add(Entry entry) {
  // This must run before the entry is moved away, since it still reads the name; entries_.size()
  // is the position the push_back below will fill.
  auto [it, added] = index_.emplace(entry.name, entries_.size());
  if (added) {
    entries_.push_back(std::move(entry));
  } else {
    entries_[it->second] = std::move(entry);
  }
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& entry : entries_) names.push_back(entry.name);
  return names;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
  std::vector<std::string> names;
  for (const auto& entry : entries_) {
    if (!entry.variant.empty()) names.push_back(entry.name);
  }
  return names;
}

// The pointer leads into entries_, so a later Add may leave it dangling when the vector grows.
const AssetBundleManifest::Entry* AssetBundleManifest::Find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &entries_[it->second];
}

Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& name) const {
  const Entry* entry = Find(name);
  return entry ? entry->hash : Hash128{};
}

// Copies the stored list without following it further. An unlisted bundle and one without
// dependencies both give an empty list.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& name) const {
  const Entry* entry = Find(name);
  return entry ? entry->dependencies : std::vector<std::string>{};
}

// Defined here because destroying the unique_ptr needs the full ZipArchive type, which the header
// merely declares.
AssetBundle::~AssetBundle() = default;

bool AssetBundle::Index(std::string* error) {
  for (size_t i = 0; i < archive_->EntryCount(); ++i) {
    const std::string& name = archive_->EntryName(i);
    if (name.empty() || name.back() == '/') continue;
    if (!ZipArchive::IsSafeEntryName(name)) {
      if (error) *error = "the bundle holds an entry that is no asset path";
      return false;
    }
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    // A dot in a folder name is no extension: in "v1.2/icon" the dot is at 2 and the slash at 4,
    // so the whole name stays, while "ui/icon.png" becomes "ui/icon".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    // Both lists grow together, so one index serves both.
    assetNames_.push_back(hasExtension ? name.substr(0, dot) : name);
    assetEntries_.push_back(i);
  }
  return true;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string* error) {
  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  bundle->archive_ = ZipArchive::OpenFile(path, error);
  // The null check comes first because Index dereferences the archive.
  if (!bundle->archive_ || !bundle->Index(error)) return nullptr;
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string* error) {
  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  bundle->archive_ = ZipArchive::OpenMemory(std::move(bytes), error);
  if (!bundle->archive_ || !bundle->Index(error)) return nullptr;
  return bundle;
}

bool AssetBundle::Contains(std::string_view assetName) const {
  for (const auto& name : assetNames_) {
    if (name == assetName) return true;
  }
  return false;
}

std::optional<std::string> AssetBundle::LoadAsset(std::string_view assetName, std::string* error) const {
  if (!archive_) {
    if (error) *error = "the bundle is unloaded";
    return std::nullopt;
  }
  for (size_t i = 0; i < assetNames_.size(); ++i) {
    // The first match wins: "ui/a.png" and "ui/a.txt" are both named "ui/a", and the one earlier
    // in the archive is read.
    if (assetNames_[i] == assetName) return archive_->ReadEntry(assetEntries_[i], kMaxAssetBytes, error);
  }
  if (error) *error = "no such asset";
  return std::nullopt;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  (void)unloadAllLoadedObjects;
  archive_.reset();
}

}  // namespace Engine
