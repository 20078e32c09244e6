#pragma once
// The asset-bundle registry, as far as this client uses it so far: the active
// bundle variants (a bundle name's text after its first "."). Patch mode is
// off, so no bundle list, manifest or header is ever read. Reset with the
// other static state.
#include <string>
#include <vector>

namespace Zov::Assetbundle {

class Resources {
 public:
  // The active variants; an empty set is first replaced by the game's bundle
  // variants (BundleDefine::BundleVariants).
  static const std::vector<std::string>& ActiveVariants();
  static void ActiveVariants(std::vector<std::string> variants);
};

}  // namespace Zov::Assetbundle
