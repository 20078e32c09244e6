/*
 * Forwards each call to the pooled sound held in a shared state, and does nothing when that state
 * holds none. The constructor registers a stopped callback that clears the state's reference,
 * which empties every copy of the handle together.
 */
#include "sound/audio_handler.h"

#include "platform/engine/scene_object.h"
#include "sound/audio.h"

namespace Zov::Sound {

// The name is kept apart from the sound, so AudioName still answers after the sound has stopped.
struct AudioHandler::State {
  std::string _audioName;
  Engine::Ref<Zov::Sound::Component::Audio> _audio;
};

AudioHandler::AudioHandler() : _state(std::make_shared<State>()) {}

AudioHandler::AudioHandler(const Engine::Ref<Zov::Sound::Component::Audio>& audio) : AudioHandler() {
  if (!audio) return;
  _state->_audioName = audio->name();
  _state->_audio = audio;
  // The sound stores this callback while the state refers to the sound; a weak pointer avoids a
  // cycle between them and lets the state go once the last handle is gone.
  std::weak_ptr<State> state = _state;
  // Registered at construction, so callbacks added later through this handle run after it and
  // already find the handle empty.
  audio->AddOnStoped([state] {
    if (auto s = state.lock()) s->_audio = {};
  });
}

AudioHandler::AudioHandler(const Engine::Ref<Zov::Sound::Component::Audio>& audio, const std::string& clipName)
    : AudioHandler(audio) {
  // Replaces the object name set by the delegated constructor, whether or not there is a sound.
  _state->_audioName = clipName;
}

bool AudioHandler::CheckOnAudioPool() const { return !_state->_audio; }
const std::string& AudioHandler::AudioName() const { return _state->_audioName; }
Engine::Ref<Zov::Sound::Component::Audio> AudioHandler::Audio() const { return _state->_audio; }

float AudioHandler::GetAudioClipLength() const {
  auto audio = _state->_audio;
  return audio ? audio->AudioClipLength() : 0.0f;
}

AudioHandler& AudioHandler::SetLoop(bool loop) {
  if (auto audio = _state->_audio) audio->SetLoop(loop);
  return *this;
}
AudioHandler& AudioHandler::SetAudioVolume(float volume) {
  if (auto audio = _state->_audio) audio->SetAudioVolume(volume);
  return *this;
}
AudioHandler& AudioHandler::SetGroupNumber(int number) {
  if (auto audio = _state->_audio) audio->SetGroupNumber(number);
  return *this;
}
AudioHandler& AudioHandler::SetTimeFadeInOnStart(float time) {
  if (auto audio = _state->_audio) audio->SetTimeFadeInOnStart(time);
  return *this;
}
AudioHandler& AudioHandler::SetTimeFadeOutOnEnd(float time) {
  if (auto audio = _state->_audio) audio->SetTimeFadeOutOnEnd(time);
  return *this;
}
AudioHandler& AudioHandler::AddOnStoped(Callback callback, CallbackId* id) {
  // On an empty handle the callback is dropped and never runs. Real ids start at 1, so 0 can't
  // match one.
  CallbackId added = 0;
  if (auto audio = _state->_audio) added = audio->AddOnStoped(std::move(callback));
  if (id != nullptr) *id = added;
  return *this;
}
AudioHandler& AudioHandler::RemoveOnStoped(CallbackId id) {
  if (auto audio = _state->_audio) audio->RemoveOnStoped(id);
  return *this;
}
AudioHandler& AudioHandler::SetTraceTarget(const Engine::Ref<Engine::Transform>& target) {
  if (auto audio = _state->_audio) audio->SetTraceTarget(target);
  return *this;
}

void AudioHandler::Play() {
  if (auto audio = _state->_audio) audio->Play();
}
void AudioHandler::PlayOverlap(int playMaxCount, bool isStopOldAudios) {
  // The local reference matters: a refused sound stops inside this call, and its stopped callback
  // clears the state's own reference while the method is still running.
  if (auto audio = _state->_audio) audio->PlayOverlap(playMaxCount, isStopOldAudios);
}
void AudioHandler::PlayAttenuate() {
  if (auto audio = _state->_audio) audio->PlayAttenuate();
}
void AudioHandler::Stop(float delay, float fade_out_time) {
  if (auto audio = _state->_audio) audio->Stop(delay, fade_out_time);
}
void AudioHandler::Stop(std::function<bool()> condition, float delay, float fade_out_time) {
  // Can likewise empty the handle before returning, when the condition already holds and there is
  // no delay.
  if (auto audio = _state->_audio) audio->Stop(std::move(condition), delay, fade_out_time);
}

}  // namespace Zov::Sound
