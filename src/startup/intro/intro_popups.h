#pragma once
// What the intro's patch question asks of the patching: the size of the
// download. The question itself is a popup of the UI library
// (ui/content/intro/ui_popup_patch.h).
#include <cstdint>
#include <functional>

#include "platform/engine/routine.h"

namespace Zov::Scene::Intro {

// The bytes the asset bundles still have to download, plus the tutorial
// video's size when the video is missing (a HEAD request to the server
// status's movies address; -1 when it fails), handed to `onSize`.
Engine::Routine MeasurePatchDownload(std::function<void(int64_t bytes)> onSize);

// Gives the patch popup its measuring (kept when already installed).
void InstallIntroPopupServices();

}  // namespace Zov::Scene::Intro
