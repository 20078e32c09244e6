#pragma once
// The handle on one pooled sound. It is never null but may be empty: it
// never had a sound (no clip), or its sound has stopped. An empty handle
// ignores every operation, so a caller may keep one and stop it at any time
// without checking it first; once its sound stops the handle forgets the
// pooled object, so it never reaches a sound given to someone else since.
// Copies of a handle share one state: all empty together.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/object.h"

namespace Engine {
class Transform;
}
namespace Zov::Sound::Component {
class Audio;
}

namespace Zov::Sound {

class AudioHandler {
 public:
  using Callback = std::function<void()>;
  using CallbackId = uint64_t;

  // An empty handle with no name.
  AudioHandler();
  // On a sound (its object's name), or empty when there is none.
  explicit AudioHandler(const Engine::Ref<Zov::Sound::Component::Audio>& audio);
  // On a sound or none, remembering a clip name (the name of a clip that
  // could not be loaded).
  AudioHandler(const Engine::Ref<Zov::Sound::Component::Audio>& audio, const std::string& clipName);

  bool IsOnAudioPool() const { return CheckOnAudioPool(); }
  bool CheckOnAudioPool() const;
  // The pooled object's name, or the clip name given.
  const std::string& AudioName() const;
  float GetAudioClipLength() const;
  // The sound while it is in use; none once the handle is empty.
  Engine::Ref<Zov::Sound::Component::Audio> Audio() const;

  AudioHandler& SetLoop(bool loop);
  AudioHandler& SetAudioVolume(float volume);
  AudioHandler& SetGroupNumber(int number);
  AudioHandler& SetTimeFadeInOnStart(float time);
  AudioHandler& SetTimeFadeOutOnEnd(float time);
  // The id names the callback for RemoveOnStoped (0 on an empty handle).
  AudioHandler& AddOnStoped(Callback callback, CallbackId* id = nullptr);
  AudioHandler& RemoveOnStoped(CallbackId id);
  AudioHandler& SetTraceTarget(const Engine::Ref<Engine::Transform>& target);

  void Play();
  void PlayOverlap(int playMaxCount, bool isStopOldAudios);
  void PlayAttenuate();
  void Stop(float delay, float fade_out_time);
  void Stop(std::function<bool()> condition, float delay, float fade_out_time);
  // Whether both are copies of one handle (they share what they hold).
  bool SameAs(const AudioHandler& other) const { return _state == other._state; }

 private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace Zov::Sound
