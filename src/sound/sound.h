#pragma once
// The process-wide sound service: one component on the object
// "[Singleton] Sound", kept across scene loads. It hands out pooled sounds
// behind handles and keeps what all sounds share: the clips loaded by name
// (a miss remembered as none), the master mixer, the mixer group of each
// play type (a miss remembered for the life of the process) and a volume
// intensity per play type (1 at first). It knows no file locations: clips,
// the mixer and the group paths come through three loaders that the sound
// player installs. At scene changes, Release frees the audio data of clips
// that no sound in use plays.
//
// Stop and release requests before the service has woken, or after it has
// been disabled, are ignored. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "sound/audio_handler.h"
#include "sound/audio_sequence.h"
#include "sound/sound_types.h"

namespace Engine {
struct AudioClip;
class AudioMixer;
class AudioMixerGroup;
}  // namespace Engine

namespace Zov::Sound::Storage {
class AudioStorage;
}

namespace Zov::Sound {

class Sound : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Sound.Sound";
  static constexpr const char* kObjectName = "[Singleton] Sound";

  using delegateLoadAudioClip = std::function<std::shared_ptr<Engine::AudioClip>(PlayType, const std::string&)>;
  using delegateLoadAudioMixer = std::function<std::shared_ptr<Engine::AudioMixer>()>;
  using delegateGetAudioMixerGroupPath = std::function<std::optional<std::string>(PlayType)>;

  static Engine::Ref<Sound> Instance();
  // Whether the service exists and is awake (tests and start-up checks).
  static bool IsAwake();

  static AudioHandler GetAudio(PlayType play_type, SourceType source_type, const std::string& clip_name);
  static AudioHandler GetAudio(PlayType play_type, SourceType source_type,
                               const std::shared_ptr<Engine::AudioClip>& clip,
                               const std::shared_ptr<Engine::AudioMixerGroup>& group);
  static std::shared_ptr<Engine::AudioClip> GetAudioClip(PlayType play_type, const std::string& clip_name);
  static std::shared_ptr<Engine::AudioMixer> GetAudioMixer();
  static std::shared_ptr<Engine::AudioMixerGroup> GetAudioMixerGroup(PlayType play_type);
  static void StopAllAudioByClipName(const std::string& clip_name, float fade_out_time);
  static void StopAllAudioByPlayType(PlayType play_type);
  static AudioSequenceHandler GetAudioSequence();
  static void Release(bool isStopPlayingAudio);
  static void SetAudioIntensity(PlayType play_type, float intensity);
  static void SetFuctionLoadAudioClip(delegateLoadAudioClip function);
  static void SetFunctionLoadAudioMixer(delegateLoadAudioMixer function);
  static void SetFunctionGetAudioMixerGroupPath(delegateGetAudioMixerGroupPath function);

  std::map<std::string, std::shared_ptr<Engine::AudioClip>>& LoadedClips() { return _cacheedLoadedClips; }
  std::map<PlayType, std::shared_ptr<Engine::AudioMixerGroup>>& LoadedAudioMixerGroups() {
    return _cachedLoadedAudioMixerGroups;
  }
  std::map<PlayType, float>& AudioIntensity();
  Engine::Ref<Storage::AudioStorage> StorageAudio();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Storage::AudioStorage> _cachedStorageAudio;
  std::map<std::string, std::shared_ptr<Engine::AudioClip>> _cacheedLoadedClips;
  std::shared_ptr<Engine::AudioMixer> _audioMixer;
  std::map<PlayType, std::shared_ptr<Engine::AudioMixerGroup>> _cachedLoadedAudioMixerGroups;
  delegateLoadAudioClip _functionLoadAudioClip;
  delegateLoadAudioMixer _functionLoadAudioMixer;
  delegateGetAudioMixerGroupPath _functionGetAudioMixerGroupPath;
  std::map<PlayType, float> _cachedAudioIntensity;
};

}  // namespace Zov::Sound
