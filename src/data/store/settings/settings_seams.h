#pragma once
// What the device settings call above the store: the asset bundles' language
// variants live with the start-up subsystem and the scene changes with the
// game modes; the start-up wiring installs both; until then a call does
// nothing. Reset with the other static state.
#include <functional>
#include <string>

namespace Zov::Data {

struct SettingsSeams {
  // Zov.Assetbundle.ResourceManager.ActivateLanguageVariants: makes the
  // bundles of that language code the active variants.
  std::function<void(const std::string& language)> ActivateLanguageVariants;
  // Zov.Scene.Mode.GameModeManager.GoToPatchAndAuth: back to the patch and
  // authentication scene, after the interface language changed.
  std::function<void()> GoToPatchAndAuth;
};

SettingsSeams& SettingsSeamsOf();

}  // namespace Zov::Data
