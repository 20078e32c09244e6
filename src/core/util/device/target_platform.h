#pragma once
// The platform's name in asset-bundle folder and list names.
#include <string>

#include "platform/engine/application.h"

namespace Vantel::Utility {

class TargetPlatform {
 public:
  // The name of the running platform.
  static std::string GetString();
  // "OSX", "Windows", "iOS", "Android", "WebGL"; empty (no name) for any other.
  static std::string GetString(Engine::RuntimePlatform platform);
};

}  // namespace Vantel::Utility
