#pragma once
// The bundle manifest as its bundle stores it: the asset
// "AssetBundleManifest", a JSON array with one object per bundle in manifest
// order (name, hash as 32 hexadecimal digits, size, variant, dependencies).
// The bundle tool writes it; the registry reads it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/x/record.h"
#include "platform/engine/asset_bundle.h"

namespace Zov::Utility {

class BundleManifestFile {
 public:
  struct Entry : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Entry, Zov::X::XObject, "Zov.Utility.BundleManifestFile.Entry")
    ZOV_FIELDS(
      (std::string, name)
      (std::string, hash)
      (int64_t, size)
      (std::string, variant)
      (std::vector<std::string>, dependencies))
  };

  static constexpr uint64_t kMaxManifestBytes = 16ull << 20;

  // None (with the reason) when the text is no manifest: not an array of
  // entries, a hash that is no 32 hexadecimal digits, a negative size, a
  // variant that is not the text after the name's first ".", or a name listed
  // twice. Names are checked by the registry, which knows what it may store.
  static std::optional<Engine::AssetBundleManifest> Read(std::string_view json, std::string* error);
  static std::string Write(const Engine::AssetBundleManifest& manifest);
};

}  // namespace Zov::Utility
