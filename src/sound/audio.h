#pragma once
// One pooled sound: the component on a pooled object with an engine audio
// source. It sets the source up for one use, plays it, keeps its volume as
// volume × intensity × fade factor × attenuation, runs the fade-in and
// fade-out curves, limits or attenuates overlapping copies of one clip,
// stops after a delay with a fade-out and follows a moving target. When it
// stops it runs its stopped callbacks once, in the order they were added:
// the first, added by the sound service, puts the object back in its pool.
//
// Setters return the component, so calls chain. Main thread only; the
// routines run at the end of each frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "sound/sound_types.h"

namespace Engine {
struct AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace Zov::Sound::Storage {
class AudioStorage;
}

namespace Zov::Sound::Component {

// A fade curve, driven by a source's playback position (seconds within the
// clip) or, without a source, by the game clock.
class AudioFader {
 public:
  float CurrentValue = 0.0f;

  void SetFade(const Engine::Ref<Engine::AudioSource>& source, float startValue, float endValue, float startLength,
               float endLength);
  void SetFadeWithSeconds(float startValue, float endValue, float startTime, float endTime);
  bool IsWorking() const;
  float UpdateValue();

 private:
  float Position() const;
  Engine::Ref<Engine::AudioSource> _source;
  bool _hasSource = false;
  float _startValue = 0.0f;
  float _endValue = 0.0f;
  float _startTime = 0.0f;
  float _endTime = 0.0f;
};

class Audio : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Sound.Component.Audio";
  static constexpr int ATTENUATE_MAX_COUNT = 12;
  static constexpr float ATTENUATE_INIT_VOLUME = 0.6f;

  using Callback = std::function<void()>;
  // Names one added stopped callback, for RemoveOnStoped.
  using CallbackId = uint64_t;

  PlayType AudioPlayType = PlayType::bgm;
  SourceType AudioSourceType = SourceType::Source2D;
  int GroupNumber = 0;

  Audio& Reset(Storage::AudioStorage* storage_audio, PlayType play_type, SourceType source_type,
               const std::shared_ptr<Engine::AudioClip>& audio_clip,
               const std::shared_ptr<Engine::AudioMixerGroup>& aduio_mixer_group, float audio_intensity);

  Audio& SetLoop(bool loop);
  Audio& SetAudioVolume(float value);
  Audio& SetAudioIntensity(float value);
  Audio& SetAudioAttenuate(float value);
  Audio& SetFadeFactor(float value);
  Audio& SetGroupNumber(int number);
  Audio& SetTraceTarget(const Engine::Ref<Engine::Transform>& target);
  Audio& SetTimeFadeInOnStart(float time);
  Audio& SetTimeFadeOutOnEnd(float time);

  void Play();
  void PlayOverlap(int play_max_count, bool isStopOldAudios);
  void PlayAttenuate();
  void Stop(float delay, float fade_out_time);
  void Stop(std::function<bool()> condition, float delay, float fade_out_time);

  CallbackId AddOnStoped(Callback callback);
  void RemoveOnStoped(CallbackId id);

  float audioVolume() const { return _cachedAudioVolume; }
  float audioIntensity() const { return _cachedAudioIntensity; }
  float fadeFactor() const { return _cachedFadeFactor; }
  float attenuate() const { return _cachedAttenuate; }
  float totalVolume() const;
  bool IsStop() const { return _isStop; }
  std::string AudioClipName() const;
  float AudioClipLength() const;
  Engine::Ref<Engine::AudioSource> Source();

  // The rate of the geometric fade of older copies (computed once).
  static float AttenuateRate();
  static float CalculateAttenuateRate(int maxCount, float initVolume);
  static float NewtonMethod(const std::function<float(float)>& function, const std::function<float(float)>& derivative,
                            float initX, int maxLoop);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 private:
  void InternalPlay();
  void InternalStop();
  static void RefreshAudioVolumnForAttenuate(const Engine::Ref<Storage::AudioStorage>& storage,
                                             const std::string& clipName, int groupNumber);
  void StopRoutine();
  void KeepRoutine(Engine::RoutineHandle handle);
  void ApplyVolume();
  void FollowTarget();
  Engine::Routine RoutineStopByEndAudio();
  Engine::Routine RoutineStopByCondition(std::function<bool()> condition, float delay, float fade_out_time);

  Engine::Ref<Engine::AudioSource> _cachedAudioSource;
  Engine::RoutineHandle _routineStop;
  std::vector<std::pair<CallbackId, Callback>> _onStoped;
  CallbackId _nextCallbackId = 0;
  Engine::Ref<Storage::AudioStorage> _storage;
  bool _isStop = false;
  Engine::Ref<Engine::Transform> _traceTarget;
  AudioFader _fadeIn;
  AudioFader _fadeOut;
  float _cachedAudioVolume = 1.0f;
  float _cachedAudioIntensity = 1.0f;
  float _cachedFadeFactor = 0.0f;
  float _cachedAttenuate = 1.0f;
};

}  // namespace Zov::Sound::Component
