#pragma once
// The bundle header: the JSON array "AssetBundleInfos.json" of one entry per
// bundle file (name, SHA-1 as 40 upper-case hexadecimal digits, size in
// bytes, whether it is downloaded without being asked for), and the version
// marker beside the local copy.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/x/record.h"

namespace Zov::Utility {

class Asset {
 public:
  struct AssetInfos : Zov::X::XObject {
    ZOV_RECORD_DECLARE(AssetInfos, Zov::X::XObject, "Zov.Utility.Asset.AssetInfos")
    ZOV_FIELDS(
      (std::string, name)
      (std::string, hash)
      (int64_t, filesize)
      (bool, auto_download))
  };

  static constexpr const char* ASSET_HEADER_FILE = "AssetBundleInfos.json";
  static constexpr const char* ASSET_VERSION_FILE = "PYMVersion.dat";
  // A header larger than this is not read.
  static constexpr uint64_t kMaxHeaderBytes = 16ull << 20;

  // The file's SHA-1 and length. False (hash empty, size 0) when the file
  // cannot be opened or read.
  static bool GetSHA1Hash(const std::string& path, std::string& hash, int64_t& fileSize);

  // Writes the list as the header's JSON array, replacing the file.
  static bool Serialize(const std::string& path, const std::vector<AssetInfos>& list);
  // The header in the file; empty when it is missing or does not parse.
  static std::vector<AssetInfos> Deserialize(const std::string& path);
  static std::vector<AssetInfos> DeserializeJson(std::string_view text);
  // The same, telling an unreadable header (none) from an empty one.
  static std::optional<std::vector<AssetInfos>> TryDeserializeJson(std::string_view text);
  static std::optional<std::vector<AssetInfos>> TryDeserialize(const std::string& path);

  // The patch server's bundle list ("bundle_info.json"): each bundle set's
  // name with its versions (what is not a text is skipped); none when the
  // text is no JSON object.
  static std::optional<std::map<std::string, std::vector<std::string>>> ReadBundleList(std::string_view text);
};

}  // namespace Zov::Utility
