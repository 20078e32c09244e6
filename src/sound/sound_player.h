#pragma once
// The sound player: joins the sound service to the game. Made once by
// process start-up before the first scene and kept for the whole process,
// on the object "SoundPlayer" with the background music player and the
// audio listener container of depth 0.
//
// It installs the service's loaders (built-in clips under "Sound/Clips/",
// else the `sound` bundle, `sound_voice` for voices; the mixer
// "Sound/Mixer/Master"; a play type's group is named after it), applies the
// music and effect options, and follows scene loads, game modes and fleets
// to choose the music: intro or patch scene → Intro; the home base → Lobby,
// or LobbyBattle while a fleet is in battle; the galaxy map → FieldBattle,
// else FieldScout while a fleet scouts, else Field.
//
// A full scene load stops the effect, cinematic and voice sounds and frees
// the clips no sound plays; going back to the intro or the patch scene
// stops the music and every sound and frees every clip not kept loaded.
#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "sound/bgm_player.h"

namespace Engine {
struct Scene;
enum class LoadSceneMode;
}  // namespace Engine

namespace Zov::Sound::ListenerContainer {
class AudioListenerContainer;
}

namespace Zov::Sound::Content {

class SoundPlayer : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Sound.Content.SoundPlayer";
  // The name of the player's object.
  static constexpr const char* kObjectName = "SoundPlayer";
  // The cross-fade of game-mode music changes, in seconds.
  static constexpr float FADE_TIME = 5.0f;
  // Default sound keys of interface elements without a key of their own.
  static constexpr int kDefaultElementSoundKey = 301001;
  static constexpr int kDefaultToggleSoundKey = 301002;

  SoundPlayer();
  ~SoundPlayer() override;

  // Makes the player when there is none, keeps it across scene loads and
  // returns it.
  static Engine::Ref<SoundPlayer> StartPlayer();
  // The same as StartPlayer: the player, made on first use.
  static Engine::Ref<SoundPlayer> Instance();

  Engine::Ref<ListenerContainer::AudioListenerContainer> ListenerContainer() const { return listenerContainer_; }
  Engine::Ref<BGMPlayer> BgmPlayer() const { return _bgmPlayer; }

  // Re-reads the options and renews the data-store subscriptions.
  void ResetSoundPlayer();
  // Chooses and plays the game mode's music.
  void RefreshGameModeBGM();
  void OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode loadSceneMode);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Subscriptions;
  void OnUpdateByOptionData();
  void OnUpdateByOnGoToIntroSceneData();
  void OnUpdateByOnGoToPatchSceneData();
  void OnUpdateByOnEndModeData();
  void OnUpdateByOnLoadEndData();
  void OnUpdateFieldSlot();

  Engine::Ref<BGMPlayer> _bgmPlayer;
  Engine::Ref<ListenerContainer::AudioListenerContainer> listenerContainer_;
  bool _isOnFxOption = true;
  bool _isOnBgmOption = true;
  std::shared_ptr<Subscriptions> _subscriptions;
};

}  // namespace Zov::Sound::Content
