#include "core/util/device/target_platform.h"

namespace Vantel::Utility {

std::string TargetPlatform::GetString() { return GetString(Engine::Application::platform()); }

std::string TargetPlatform::GetString(Engine::RuntimePlatform platform) {
  switch (platform) {
    case Engine::RuntimePlatform::OSXPlayer: return "OSX";
    case Engine::RuntimePlatform::WindowsPlayer: return "Windows";
    case Engine::RuntimePlatform::IPhonePlayer: return "iOS";
    case Engine::RuntimePlatform::Android: return "Android";
    case Engine::RuntimePlatform::WebGLPlayer: return "WebGL";
    default: return std::string();
  }
}

}  // namespace Vantel::Utility
