#include "sound/sound_helper.h"

#include "platform/engine/resettable_static.h"

namespace Zov::Sound {

namespace {
// Bounded: a long session keeps only the latest keys.
constexpr size_t kMaxKept = 256;

std::vector<int32_t>& Played() {
  static Engine::ResettableStatic<std::vector<int32_t>> played("Zov.Sound.SoundHelper");
  return *played;
}
}  // namespace

void SoundHelper::PlaySoundUI(int32_t soundKey) {
  if (soundKey == 0) return;
  auto& played = Played();
  if (played.size() >= kMaxKept) played.erase(played.begin());
  played.push_back(soundKey);
}

const std::vector<int32_t>& SoundHelper::PlayedUI() { return Played(); }

}  // namespace Zov::Sound
