#include "startup/start/ui_sound_event_player.h"

#include <string>

#include "data/state/state_seams.h"
#include "platform/engine/scene_object.h"
#include "sound/sound_player.h"
#include "ui/kit/ui_sound_event.h"

namespace Zov::Scene {

namespace {

// Toggles of the kit and tab buttons sound as toggles; their classes are
// told by name, so this does not wait for either to be linked here.
bool SoundsAsToggle(const DevKit_::UI_::UISound_::UISoundEvent& event) {
  Engine::Ref<Engine::SceneObject> object = event.sceneObject();
  if (!object) return false;
  for (const auto& c : object->GetComponents<Engine::Component>()) {
    const std::string name = Engine::TypeFullName(typeid(*c.Get()));
    if (name == "DevKit_.Toggle_.ElementToggle" || name == "XUITabButton") return true;
  }
  return false;
}

}  // namespace

void PlayUISoundEvent(DevKit_::UI_::UISound_::UISoundEvent& event, int audioKey) {
  int key = audioKey;
  using Sound::Content::SoundPlayer;
  if (key == 0) key = SoundsAsToggle(event) ? SoundPlayer::kDefaultToggleSoundKey : SoundPlayer::kDefaultElementSoundKey;
  Data::PlaySoundUI(key);
}

void InstallUISoundEventPlayer() { DevKit_::UI_::UISound_::UISoundEvent::SetFunctionPlayAudio(&PlayUISoundEvent); }

}  // namespace Zov::Scene
