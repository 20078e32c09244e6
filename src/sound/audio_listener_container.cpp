/*
 * Elects which container's audio listener is on. Containers join one shared list when enabled and
 * leave it when disabled; both steps, and a change of depth, end in Refresh, which sorts the list
 * and switches the listeners to match. Awake supplies the listener that is switched.
 */
#include "sound/audio_listener_container.h"

#include <algorithm>

#include "platform/engine/audio_source.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"

namespace Zov::Sound::ListenerContainer {

namespace {
std::vector<Engine::Ref<AudioListenerContainer>>& EnabledListenerContainers() {
  static Engine::ResettableStatic<std::vector<Engine::Ref<AudioListenerContainer>>> containers(
      "Zov.Sound.ListenerContainer.AudioListenerContainer");
  return *containers;
}
}  // namespace

void AudioListenerContainer::Depth(int value) {
  if (value == _depth) return;
  _depth = value;
  Refresh();
}

int AudioListenerContainer::Sorting(const AudioListenerContainer& a, const AudioListenerContainer& b) {
  // Positive when b is deeper: with a at 0 and b at 5 it is 5, so a sorts after b.
  return b._depth - a._depth;
}

void AudioListenerContainer::Refresh() {
  auto& containers = EnabledListenerContainers();
  // Empty references must go first, because the sort dereferences the elements. Equal depths keep
  // their present order, so a newcomer does not displace an equal one.
  std::erase_if(containers, [](const auto& c) { return !c; });
  std::stable_sort(containers.begin(), containers.end(),
                   [](const auto& a, const auto& b) { return Sorting(*a.Get(), *b.Get()) < 0; });
  for (size_t i = 0; i < containers.size(); ++i) containers[i]->SetAudioListener(i == 0);
}

void AudioListenerContainer::SetAudioListener(bool isEnable) {
  if (_listener) _listener->enabled(isEnable);
}

void AudioListenerContainer::Awake() {
  _listener = GetComponent<Engine::AudioListener>();
  if (!_listener) _listener = sceneObject()->AddComponent<Engine::AudioListener>();
}

void AudioListenerContainer::OnEnable() {
  EnabledListenerContainers().push_back(Engine::Ref<AudioListenerContainer>(this));
  Refresh();
}

void AudioListenerContainer::OnDisable() {
  std::erase_if(EnabledListenerContainers(), [this](const auto& c) { return c.Unchecked() == this; });
  Refresh();
}

void AudioListenerContainer::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_listener); }

}  // namespace Zov::Sound::ListenerContainer
