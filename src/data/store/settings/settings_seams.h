#pragma once
// What the device settings call above the store: the asset bundles' language
// variants live with the start-up subsystem, which installs the operation at
// start-up; until then a call does nothing. Reset with the other static state.
#include <functional>
#include <string>

namespace Zov::Data {

struct SettingsSeams {
  // Zov.Assetbundle.ResourceManager.ActivateLanguageVariants: makes the
  // bundles of that language code the active variants.
  std::function<void(const std::string& language)> ActivateLanguageVariants;
};

SettingsSeams& SettingsSeamsOf();

}  // namespace Zov::Data
