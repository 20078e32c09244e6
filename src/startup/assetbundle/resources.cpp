#include "startup/assetbundle/resources.h"

#include <utility>

#include "platform/engine/frame_loop.h"
#include "startup/assetbundle/bundle_define.h"

namespace Zov::Assetbundle {

namespace {

std::vector<std::string>& Active() {
  static Engine::ResettableStatic<std::vector<std::string>> variants("Zov.Assetbundle.Resources");
  return *variants;
}

}  // namespace

const std::vector<std::string>& Resources::ActiveVariants() {
  auto& variants = Active();
  if (variants.empty()) variants = BundleDefine::BundleVariants;
  return variants;
}

void Resources::ActiveVariants(std::vector<std::string> variants) { Active() = std::move(variants); }

}  // namespace Zov::Assetbundle
