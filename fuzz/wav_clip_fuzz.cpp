// Sound files that arrive in asset bundles: the WAV reader must take any
// bytes without a crash, and never decode more samples than the header's
// frames allow or the bytes hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/audio_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<float> samples;
  if (auto info = Engine::ReadWav(bytes, &samples)) {
    if (samples.size() != info->frames * static_cast<uint64_t>(info->channels)) __builtin_trap();
    if (samples.size() > size) __builtin_trap();
    for (float s : samples) {
      if (!(s >= -1.0f && s <= 1.0f)) __builtin_trap();
    }
  }
  Engine::AudioClip clip("fuzz", bytes);
  if (clip.length() < 0.0f) __builtin_trap();
  clip.LoadAudioData();
  clip.UnloadAudioData();
  return 0;
}
