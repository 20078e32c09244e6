#pragma once
// Asset bundles of this client: a bundle is a zip archive of one asset folder
// (templates, texts, tables, images), its assets named by their paths in the
// folder without the extension. The bundle set's manifest lists every bundle
// with its 128-bit hash, byte size, variant and dependencies; it travels as
// the asset "AssetBundleManifest" of a bundle of its own.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ZipArchive;

// A bundle's 128-bit content hash. Its text form is 32 lower-case
// hexadecimal digits; all zeros reads as invalid. The bundle tool takes it
// from the first 128 bits of the bundle file's SHA-1, so a stored file can be
// checked against its manifest.
struct Hash128 {
  std::array<uint8_t, 16> bytes{};

  bool isValid() const;
  std::string ToString() const;
  // None unless the text is exactly 32 hexadecimal digits.
  static std::optional<Hash128> Parse(std::string_view text);
  bool operator==(const Hash128&) const = default;
};

class AssetBundleManifest {
 public:
  struct Entry {
    std::string name;
    Hash128 hash;
    int64_t size = 0;
    std::string variant;                    // the text after the name's first "."; empty without one
    std::vector<std::string> dependencies;  // every bundle it needs, direct and indirect
  };

  // The asset name under which a manifest bundle holds its manifest.
  static constexpr const char* kAssetName = "AssetBundleManifest";

  void Add(Entry entry);
  const std::vector<Entry>& Entries() const { return entries_; }

  // Every bundle, in manifest order.
  std::vector<std::string> GetAllAssetBundles() const;
  // The bundles that carry a variant, in manifest order.
  std::vector<std::string> GetAllAssetBundlesWithVariant() const;
  // An all-zero hash for a bundle the manifest does not list.
  Hash128 GetAssetBundleHash(const std::string& name) const;
  std::vector<std::string> GetAllDependencies(const std::string& name) const;
  const Entry* Find(const std::string& name) const;

 private:
  std::vector<Entry> entries_;
  std::map<std::string, size_t> index_;
};

// A loaded bundle: the archive kept open for reading its assets.
class AssetBundle {
 public:
  // Bounds of one asset read, whatever the archive declares.
  static constexpr uint64_t kMaxAssetBytes = 256ull << 20;

  ~AssetBundle();
  // Null (with the reason) when the file or bytes are no readable bundle.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string* error = nullptr);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string* error = nullptr);

  // Asset names: entry paths without their extension, folders left out.
  const std::vector<std::string>& GetAllAssetNames() const { return assetNames_; }
  bool Contains(std::string_view assetName) const;
  // The asset's bytes; none when it is missing, unreadable or too large.
  std::optional<std::string> LoadAsset(std::string_view assetName, std::string* error = nullptr) const;

  // Closes the archive. The flag asks to destroy what was loaded from the
  // bundle too; loaded assets here are copies, so there is nothing to destroy.
  void Unload(bool unloadAllLoadedObjects);
  bool IsLoaded() const { return archive_ != nullptr; }

 private:
  AssetBundle() = default;
  bool Index(std::string* error);
  std::unique_ptr<ZipArchive> archive_;
  std::vector<std::string> assetNames_;
  std::vector<size_t> assetEntries_;  // the entry of each asset name
};

}  // namespace Engine
