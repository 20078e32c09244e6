#pragma once
// What the sound player asks of the start-up above it: the synchronous load
// of a clip from an asset bundle of a kind. Start-up installs it; unset, a
// clip that is not built in reads as missing and the seam is reported.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
struct AudioClip;
}

namespace Zov::Sound {

struct SoundSeams {
  // The clip `assetName` of the bundle of kind `bundleKind`, or none.
  std::function<std::shared_ptr<Engine::AudioClip>(int32_t bundleKind, const std::string& assetName)>
      LoadBundleAudioClip;
};

SoundSeams& SoundSeamsOf();

}  // namespace Zov::Sound
