#pragma once
// Lets the UI's sprite cache read the icon atlas bundles through the
// resource manager.

namespace Zov::Assetbundle {

// Installs the sprite cache's seams (those already set are kept).
void InstallSpriteCacheLoader();

}  // namespace Zov::Assetbundle
