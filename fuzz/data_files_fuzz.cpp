// The JSON files the client reads from its data folder and the patch
// server, one target: the first byte picks the kind, the rest is the file.
// The bundle list, the bundle header, a bundle's cache record (".info"
// beside a download), the field configuration of the scene bundle and the
// set's manifest each read any bytes or refuse them, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/files/asset.h"
#include "core/util/files/bundle_manifest_file.h"
#include "platform/engine/log.h"
#include "startup/assetbundle/bundle_info.h"
#include "startup/assetbundle/field_config_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    Engine::LogSink::SetEcho(false);
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0:
      if (auto list = Zov::Utility::Asset::ReadBundleList(text)) {
        for (const auto& [set, versions] : *list) (void)versions.size();
      }
      break;
    case 1:
      (void)Zov::Utility::Asset::TryDeserializeJson(text);
      break;
    case 2:
      if (auto cache = Zov::Assetbundle::CacheInfo::LoadByJson(text)) (void)cache->hash.size();
      break;
    case 3:
      if (auto config = Zov::Assetbundle::ReadFieldConfig(text)) {
        (void)config->SizeOfSector();
        (void)config->SizeOfZone();
      }
      break;
    default: {
      std::string error;
      (void)Zov::Utility::BundleManifestFile::Read(text, &error);
      break;
    }
  }
  return 0;
}
