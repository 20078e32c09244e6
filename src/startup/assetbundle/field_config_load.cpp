// The field configuration's loading from the resource manager, apart from its
// reading (field_config_asset.cpp), which needs nothing of the bundles and is
// fuzzed on its own.
#include <string>

#include "core/util/game/bundle_define.h"
#include "startup/assetbundle/field_config_asset.h"
#include "startup/assetbundle/resource_manager.h"

namespace Zov::Assetbundle {

std::shared_ptr<FieldConfig> LoadFieldConfig(std::string_view bundleKind, std::string_view assetName) {
  if (bundleKind != FieldConfig::kBundleKind) return nullptr;
  const auto text = ResourceManager::Instance()->LoadText(BundleDefine::bundleKind::scene_config, std::string(assetName));
  if (!text) return nullptr;
  return ReadFieldConfig(*text);
}

}  // namespace Zov::Assetbundle
