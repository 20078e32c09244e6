#pragma once
// Small helpers of bundle names and of the bundle build's platform folder.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/application.h"

namespace Zov::Assetbundle {

class AssetBundleUtil {
 public:
  static constexpr const char* AssetBundlesOutputPath = "AssetBundles";

  // The folder name of the running platform's bundle build.
  static std::optional<std::string> GetPlatformName();
  // "iOS", "Android", "WebGL", "OSX", "Windows"; none for any other platform,
  // except the Linux player: this headless client reads the Android bundle
  // build, the one the patch addresses name.
  static std::optional<std::string> GetPlatformForAssetBundles(Engine::RuntimePlatform platform);
  // The text before the first "-"; empty when the name has none.
  static std::string GetBundleTag(const std::string& bundle_name);
  // The name alone for an empty tag, else "{tag}-{name}".
  static std::string MakeBundleName(const std::string& tag, const std::string& name);
  // The manifest's variant of the bundle that the earliest active variant
  // names (a variant not active ranks after every active one); the name as
  // it is when the manifest lists no variant of it. Both registries remap so.
  static std::string RemapVariantName(const std::string& assetBundleName, const std::vector<std::string>& bundlesWithVariant,
                                      const std::vector<std::string>& activeVariants);
};

}  // namespace Zov::Assetbundle
