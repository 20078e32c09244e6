#pragma once
// The game's sound calls. A UI sound is played by its sound key; key 0 plays
// nothing. The sounds themselves join with the sound service: until then the
// keys asked for are kept, in order, for whoever checks what was played.
#include <cstdint>
#include <vector>

namespace Zov::Sound {

class SoundHelper {
 public:
  // Plays the UI sound of the key as an overlapping 2D sound.
  static void PlaySoundUI(int32_t soundKey);
  // The keys played since the last static reset, oldest first.
  static const std::vector<int32_t>& PlayedUI();
};

}  // namespace Zov::Sound
