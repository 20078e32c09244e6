#pragma once
// Keeps exactly one audio listener enabled: the one of the enabled container
// with the highest depth. Scenes bring containers of their own; the sound
// player's (depth 0) is there for the whole process.
#include <vector>

#include "platform/engine/component.h"

namespace Engine {
class AudioListener;
}

namespace Zov::Sound::ListenerContainer {

class AudioListenerContainer : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Sound.ListenerContainer.AudioListenerContainer";

  int Depth() const { return _depth; }
  void Depth(int value);
  // Elects the listener of the deepest enabled container.
  static void Refresh();
  void SetAudioListener(bool isEnable);
  Engine::Ref<Engine::AudioListener> Listener() const { return _listener; }
  // b's depth − a's depth: highest depth first.
  static int Sorting(const AudioListenerContainer& a, const AudioListenerContainer& b);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _depth = 0;
  Engine::Ref<Engine::AudioListener> _listener;
};

}  // namespace Zov::Sound::ListenerContainer
