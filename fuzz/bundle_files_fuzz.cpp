// Files that arrive from the patch server: bundles (zip archives), the
// manifest inside the manifest bundle, and the bundle header. Each must take
// any bytes without a crash, and a read never yields more than its bound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/files/asset.h"
#include "core/util/files/bundle_manifest_file.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/zip_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  (void)Zov::Utility::BundleManifestFile::Read(bytes, &error);
  (void)Zov::Utility::Asset::TryDeserializeJson(bytes);
  if (auto archive = Engine::ZipArchive::OpenMemory(bytes, &error)) {
    for (size_t i = 0; i < archive->EntryCount() && i < 16; ++i) {
      (void)Engine::ZipArchive::IsSafeEntryName(archive->EntryName(i));
      const auto entry = archive->ReadEntry(i, 1 << 20, &error);
      if (entry && entry->size() > (1u << 20)) __builtin_trap();
    }
  }
  if (auto bundle = Engine::AssetBundle::LoadFromMemory(bytes, &error)) {
    for (const auto& name : bundle->GetAllAssetNames()) {
      if (auto text = bundle->LoadAsset(name, &error)) (void)Zov::Utility::BundleManifestFile::Read(*text, &error);
      break;
    }
  }
  return 0;
}
