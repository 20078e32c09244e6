#include "startup/assetbundle/asset_bundle_util.h"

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

}  // namespace Zov::Assetbundle
