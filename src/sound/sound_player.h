#pragma once
// The sound player: the one object that plays the game's sounds, made once
// by process start-up and kept across scene loads. It holds the container of
// the audio listener. Playing a sound joins it with the sound service.
#include "platform/engine/component.h"

namespace Zov::Sound::Content {

class SoundPlayer : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Sound.Content.SoundPlayer";
  // The names of the player's object and of its listener container.
  static constexpr const char* kObjectName = "SoundPlayer";
  static constexpr const char* kListenerContainerName = "AudioListener";

  // Makes the player's object (with its listener container) when there is
  // none, keeps it across scene loads and returns the player.
  static Engine::Ref<SoundPlayer> StartPlayer();
  // The live player; none before StartPlayer.
  static Engine::Ref<SoundPlayer> Instance();

  Engine::Ref<Engine::SceneObject> ListenerContainer() const { return listenerContainer_; }

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::SceneObject> listenerContainer_;
};

}  // namespace Zov::Sound::Content
