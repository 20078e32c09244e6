#include "sound/sound_player.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"

namespace Zov::Sound::Content {

namespace {
Engine::Ref<SoundPlayer>& Current() {
  static Engine::ResettableStatic<Engine::Ref<SoundPlayer>> current("Zov.Sound.Content.SoundPlayer");
  return *current;
}
}  // namespace

Engine::Ref<SoundPlayer> SoundPlayer::StartPlayer() {
  if (Current()) return Current();
  Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(kObjectName);
  Engine::DontDestroyOnLoad(object);
  Engine::Ref<Engine::SceneObject> listener = Engine::SceneObject::Create(kListenerContainerName);
  listener->transform()->SetParent(object->transform());
  Engine::Ref<SoundPlayer> player = object->AddComponent<SoundPlayer>();
  player->listenerContainer_ = listener;
  Current() = player;
  return player;
}

Engine::Ref<SoundPlayer> SoundPlayer::Instance() { return Current(); }

void SoundPlayer::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(listenerContainer_); }

void SoundPlayer::OnDestroy() {
  if (Current().Get() == this) Current() = {};
}

}  // namespace Zov::Sound::Content
