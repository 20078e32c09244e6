#pragma once
// The game's sound calls by sound key. A key names a `sound_base` row (clip
// name, play type, volume), looked up in the preloaded sound data first and
// then in the table; `sound_group` rows make the music's playlists and
// `sound_voice` maps a text key to its spoken line. Key 0, an unknown key or
// a clip that does not load gives an empty handle, which plays nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sound/audio_handler.h"
#include "sound/sound_types.h"

namespace Engine {
struct AudioClip;
class Transform;
}  // namespace Engine
namespace Zov::Table {
struct sound_groupTableItem;
}
namespace Zov::Sound::Component {
class PreloadedSoundAsset;
}

namespace Zov::Sound {

class SoundHelper {
 public:
  // The preloaded sound data, read on first use (again at the next use for
  // as long as it does not read).
  static std::shared_ptr<Zov::Sound::Component::PreloadedSoundAsset> PreloadedSoundData();
  // Replaces the preloaded data (a content tool, tests).
  static void SetPreloadedSoundData(std::shared_ptr<Zov::Sound::Component::PreloadedSoundAsset> asset);

  // A handle for the key, not yet playing; never null.
  static AudioHandler GetAudio(int32_t key, SourceType sourceType, bool onlySearchPreloadeData);
  static std::shared_ptr<Engine::AudioClip> GetAudioClip(int32_t key, bool onlySearchPreloadeData);
  // The group's rows (preloaded data first, else the table), in load order;
  // none when there are none.
  static std::optional<std::vector<Table::sound_groupTableItem>> GetSoundGroupItemsByGroup(int32_t group,
                                                                                           bool onlySearchPreloadeData);

  // Plays the UI sound of the key as a 2D sound: no limit on copies, no loop.
  static AudioHandler PlaySoundUI(int32_t audioKey);
  // With maxCount ≥ 1 a further copy of the clip is refused while maxCount
  // copies are in use.
  static AudioHandler PlaySoundUI(int32_t audioKey, int maxCount, bool isLoop);
};

class Extension {
 public:
  // Plays the voice line of a text key (positioned on the target when one is
  // given); none when the text has no voice line.
  static std::optional<AudioHandler> PlayVoiceSound(int32_t stringKey, const Engine::Ref<Engine::Transform>& target3DVoice);
};

}  // namespace Zov::Sound
