#include "startup/assetbundle/asset_bundle_util.h"

#include <algorithm>
#include <climits>

#include "core/util/text/string_utility.h"

namespace Zov::Assetbundle {

std::optional<std::string> AssetBundleUtil::GetPlatformName() {
  return GetPlatformForAssetBundles(Engine::Application::platform());
}

std::optional<std::string> AssetBundleUtil::GetPlatformForAssetBundles(Engine::RuntimePlatform platform) {
  switch (platform) {
    case Engine::RuntimePlatform::IPhonePlayer: return "iOS";
    case Engine::RuntimePlatform::Android: return "Android";
    case Engine::RuntimePlatform::WebGLPlayer: return "WebGL";
    case Engine::RuntimePlatform::OSXPlayer: return "OSX";
    case Engine::RuntimePlatform::WindowsPlayer: return "Windows";
    case Engine::RuntimePlatform::LinuxPlayer: return "Android";
    default: return std::nullopt;
  }
}

std::string AssetBundleUtil::GetBundleTag(const std::string& bundle_name) {
  const size_t dash = bundle_name.find('-');
  return dash == std::string::npos ? std::string() : bundle_name.substr(0, dash);
}

std::string AssetBundleUtil::MakeBundleName(const std::string& tag, const std::string& name) {
  return tag.empty() ? name : tag + "-" + name;
}

std::string AssetBundleUtil::RemapVariantName(const std::string& assetBundleName,
                                              const std::vector<std::string>& bundlesWithVariant,
                                              const std::vector<std::string>& activeVariants) {
  using Zov::Utility::String::StringExtentions;
  const std::string base = StringExtentions::Split(assetBundleName, '.').front();
  int bestRank = INT_MAX;
  std::string best;
  for (const auto& name : bundlesWithVariant) {
    const auto parts = StringExtentions::Split(name, '.');
    if (parts.front() != base || parts.size() < 2) continue;
    const auto at = std::find(activeVariants.begin(), activeVariants.end(), parts[1]);
    const int rank = at == activeVariants.end() ? INT_MAX - 1 : static_cast<int>(at - activeVariants.begin());
    if (rank < bestRank) {
      bestRank = rank;
      best = name;
    }
  }
  return best.empty() ? assetBundleName : best;
}

}  // namespace Zov::Assetbundle
