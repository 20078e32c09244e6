/*
 * One routine at a time runs for each sound, setting the fade factor every frame and deciding when
 * the sound ends. Reset begins each use: it puts the clip on the source, clears the stopped mark
 * and rebuilds both faders. A play call then starts the routine that watches playback, and Stop
 * swaps it for one that counts down a delay. Every ending goes through InternalStop, after which
 * play and stop calls do nothing until the next Reset. Overlap limits and attenuation reach other
 * components through the storage's list of copies sharing a clip name and group.
 */
#include "sound/audio.h"

#include <algorithm>
#include <cmath>

#include "core/util/debug/debug.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "sound/audio_storage.h"

namespace Zov::Sound::Component {

// ---------------------------------------------------------------- fader

void AudioFader::SetFade(const Engine::Ref<Engine::AudioSource>& source, float startValue, float endValue,
                         float startLength, float endLength) {
  _source = source;
  // Remembered apart from the reference, so a fader whose source has gone reads position 0 and
  // counts as not working, rather than switching to the game clock.
  _hasSource = true;
  _startValue = startValue;
  _endValue = endValue;
  _startTime = startLength;
  _endTime = endLength;
  CurrentValue = startValue;
}

void AudioFader::SetFadeWithSeconds(float startValue, float endValue, float startTime, float endTime) {
  _source = {};
  _hasSource = false;
  _startValue = startValue;
  _endValue = endValue;
  _startTime = startTime;
  _endTime = endTime;
  CurrentValue = startValue;
}

float AudioFader::Position() const {
  if (_hasSource) return _source ? _source->time() : 0.0f;
  return static_cast<float>(Engine::FrameLoop::Main().Time().time);
}

bool AudioFader::IsWorking() const {
  if (_hasSource && (!_source || !_source->isPlaying())) return false;
  // A playback fade that spans no time (the default fade-out, at the clip's
  // length) never runs: the position just before a loop wraps reads as the
  // length itself, and the sound would fall silent there.
  if (_hasSource && _startTime >= _endTime) return false;
  const float t = Position();
  return _startTime <= t && t <= _endTime;
}

// Interpolates linearly and holds the end values outside the span: a fade-in over 0 to 2 seconds
// gives 0.25 at 0.5 and stays at 1 after 2. An empty span yields the end value at once, which also
// keeps the division below from dividing by zero.
float AudioFader::UpdateValue() {
  if (_startTime >= _endTime || _startValue == _endValue) {
    CurrentValue = _endValue;
  } else {
    const float f = std::clamp((Position() - _startTime) / (_endTime - _startTime), 0.0f, 1.0f);
    CurrentValue = _startValue + (_endValue - _startValue) * f;
  }
  return CurrentValue;
}

// ---------------------------------------------------------------- audio

Engine::Ref<Engine::AudioSource> Audio::Source() {
  // Found on first use and added if the object has none. Without a scene object the result can
  // still be null, so callers test it.
  if (!_cachedAudioSource) {
    _cachedAudioSource = GetComponent<Engine::AudioSource>();
    if (!_cachedAudioSource && sceneObject()) _cachedAudioSource = sceneObject()->AddComponent<Engine::AudioSource>();
  }
  return _cachedAudioSource;
}

float Audio::totalVolume() const {
  return _cachedAudioVolume * _cachedAudioIntensity * _cachedFadeFactor * _cachedAttenuate;
}

void Audio::ApplyVolume() {
  if (auto source = Source()) source->volume = totalVolume();
}

std::string Audio::AudioClipName() const {
  // Reads only the cached source, so the name is empty until Source() has run once, and again
  // after a stop has cleared the clip.
  return _cachedAudioSource && _cachedAudioSource->clip ? _cachedAudioSource->clip->name : std::string();
}

float Audio::AudioClipLength() const {
  return _cachedAudioSource && _cachedAudioSource->clip ? _cachedAudioSource->clip->length() : 0.0f;
}

Audio& Audio::Reset(Storage::AudioStorage* storage_audio, PlayType play_type, SourceType source_type,
                    const std::shared_ptr<Engine::AudioClip>& audio_clip,
                    const std::shared_ptr<Engine::AudioMixerGroup>& aduio_mixer_group, float audio_intensity) {
  _storage = Engine::Ref<Storage::AudioStorage>(storage_audio);
  AudioPlayType = play_type;
  AudioSourceType = source_type;
  _cachedAudioVolume = 1.0f;
  _cachedAudioIntensity = audio_intensity;
  _cachedFadeFactor = 0.0f;  // silent until it plays
  _cachedAttenuate = 1.0f;
  // This call also fills the cached source that AudioClipLength reads further down; the clip has
  // to be assigned before that length is taken.
  auto source = Source();
  if (source) {
    source->clip = audio_clip;
    source->outputAudioMixerGroup = aduio_mixer_group;
    source->pitch = 1.0f;
    source->playOnAwake = false;
    source->loop = false;
    // Effects and voices hold still while the game is paused; music and
    // cinematic tracks play on.
    source->ignoreListenerPause = play_type == PlayType::bgm || play_type == PlayType::cinematic;
    source->priority = 128;
    source->reverbZoneMix = 1.0f;
    if (source_type == SourceType::Source3D) {
      source->spatialBlend = 1.0f;
      source->rolloffMode = Engine::AudioRolloffMode::Linear;
      source->minDistance = 70.0f;
      source->maxDistance = 200.0f;
    } else {
      source->spatialBlend = 0.0f;
    }
  }
  ApplyVolume();
  _isStop = false;
  GroupNumber = 0;
  _traceTarget = {};
  StopRoutine();
  const float length = AudioClipLength();
  // With start and end both 0 this fade-in gives 1 on the routine's first step, so a sound without
  // a fade goes from silent to full as soon as it plays.
  _fadeIn.SetFade(source, 0.0f, 1.0f, 0.0f, 0.0f);
  _fadeIn.CurrentValue = 0.0f;
  _fadeOut.SetFade(source, 1.0f, 0.0f, length, length);
  return *this;
}

Audio& Audio::SetLoop(bool loop) {
  if (auto source = Source()) source->loop = loop;
  return *this;
}
Audio& Audio::SetAudioVolume(float value) {
  _cachedAudioVolume = value;
  ApplyVolume();
  return *this;
}
Audio& Audio::SetAudioIntensity(float value) {
  _cachedAudioIntensity = value;
  ApplyVolume();
  return *this;
}
Audio& Audio::SetAudioAttenuate(float value) {
  _cachedAttenuate = value;
  ApplyVolume();
  return *this;
}
Audio& Audio::SetFadeFactor(float value) {
  _cachedFadeFactor = value;
  ApplyVolume();
  return *this;
}
Audio& Audio::SetGroupNumber(int number) {
  GroupNumber = number;
  return *this;
}
Audio& Audio::SetTraceTarget(const Engine::Ref<Engine::Transform>& target) {
  _traceTarget = target;
  return *this;
}
Audio& Audio::SetTimeFadeInOnStart(float time) {
  _fadeIn.SetFade(Source(), 0.0f, 1.0f, 0.0f, time);
  return *this;
}
Audio& Audio::SetTimeFadeOutOnEnd(float time) {
  // Needs the clip already in place. For a 10 second clip and a time of 3 the fade covers 7 to 10,
  // giving a factor of 0.5 at 8.5.
  const float length = AudioClipLength();
  _fadeOut.SetFade(Source(), 1.0f, 0.0f, length - time, length);
  return *this;
}

Audio::CallbackId Audio::AddOnStoped(Callback callback) {
  // Ids start at 1 and keep counting across Reset, so an id left from an earlier use doesn't match
  // a later callback. An empty callback still gets an id, but nothing is stored for it.
  const CallbackId id = ++_nextCallbackId;
  if (callback) _onStoped.emplace_back(id, std::move(callback));
  return id;
}

void Audio::RemoveOnStoped(CallbackId id) {
  std::erase_if(_onStoped, [id](const auto& entry) { return entry.first == id; });
}

void Audio::FollowTarget() {
  if (_traceTarget) transform()->position(_traceTarget->position());
}

void Audio::StopRoutine() {
  if (_routineStop.IsValid()) StopCoroutine(_routineStop);
  _routineStop = {};
}

void Audio::KeepRoutine(Engine::RoutineHandle handle) {
  // A routine whose first step already stopped the sound has ended; by then
  // a stopped callback may have started this object's next use, whose
  // routine is the one to keep.
  if (Engine::Routines::IsRunning(handle)) _routineStop = handle;
}

void Audio::Play() {
  if (_isStop) return;
  InternalPlay();
}

void Audio::InternalPlay() {
  ZOV_LOG("{0}", "Sound: play " + name());
  // Moves to the target before playback starts, so the first audible moment already comes from the
  // right place.
  FollowTarget();
  if (auto source = Source()) source->Play();
  StopRoutine();
  KeepRoutine(StartCoroutine(RoutineStopByEndAudio()));
}

void Audio::PlayOverlap(int play_max_count, bool isStopOldAudios) {
  if (_isStop) return;
  // A limit below 1 means no limit.
  if (play_max_count >= 1 && _storage) {
    auto copies = _storage->GetPopAudiosByGroupNumberAndClipName(AudioClipName(), GroupNumber);
    const int n = static_cast<int>(copies.size());
    if (n > play_max_count) {
      if (!isStopOldAudios) {
        InternalStop();  // refused: it never plays
        return;
      }
      // The oldest copies go; this one, whatever its age, is the one asked
      // to play and is never among them.
      int excess = n - play_max_count;
      // With a limit of 3 and 4 copies listed, the excess is 1 and the first other copy in the
      // list is stopped. The list is a local copy, so the stopped callbacks can change the storage
      // without disturbing this loop.
      for (auto& copy : copies) {
        if (excess == 0) break;
        if (!copy || copy.Get() == this) continue;
        copy->InternalStop();
        --excess;
      }
    }
  }
  InternalPlay();
}

void Audio::PlayAttenuate() {
  if (_isStop) return;
  // Name and group are captured by value because InternalStop clears the clip and zeroes
  // GroupNumber before the stopped callback below needs them.
  const std::string clipName = AudioClipName();
  const int group = GroupNumber;
  RefreshAudioVolumnForAttenuate(_storage, clipName, group);
  // The storage takes the stopped copy back first, so only the copies left
  // are counted.
  auto storage = _storage;
  AddOnStoped([storage, clipName, group] { RefreshAudioVolumnForAttenuate(storage, clipName, group); });
  InternalPlay();
}

// Shares a total level of 1 among the copies, the last in the list being loudest. With a rate of
// about 0.4, three copies get roughly 0.096, 0.24 and 0.664, in list order. Beyond twelve copies,
// those at the front get 0.
void Audio::RefreshAudioVolumnForAttenuate(const Engine::Ref<Storage::AudioStorage>& storage,
                                           const std::string& clipName, int groupNumber) {
  if (!storage) return;
  auto copies = storage->GetPopAudiosByGroupNumberAndClipName(clipName, groupNumber);
  const size_t n = copies.size();
  if (n == 0) return;
  if (n == 1) {
    copies[0]->SetAudioAttenuate(1.0f);
    return;
  }
  const float p = AttenuateRate();
  float left = 1.0f - ATTENUATE_INIT_VOLUME;
  float power = 1.0f;
  for (size_t k = 1; k < n; ++k) {
    power *= p;
    const float value = k <= static_cast<size_t>(ATTENUATE_MAX_COUNT - 1) ? ATTENUATE_INIT_VOLUME * power : 0.0f;
    copies[n - 1 - k]->SetAudioAttenuate(value);
    left -= value;
  }
  // The newest copy takes whatever the others left over, on top of its base 0.6. The clamp absorbs
  // rounding that would push the remainder just below zero.
  copies[n - 1]->SetAudioAttenuate(std::max(0.0f, left) + ATTENUATE_INIT_VOLUME);
}

float Audio::AttenuateRate() {
  static const float rate = CalculateAttenuateRate(ATTENUATE_MAX_COUNT, ATTENUATE_INIT_VOLUME);
  return rate;
}

// Solves initVolume * (1 + p + ... + p^(maxCount-1)) = 1 for p, using the closed form of the
// geometric sum. For 12 copies and 0.6 the sum must be 1.6667, which gives p of about 0.4. The
// closed form divides by 1 - p, so p must not reach 1; the search starts at 0.9, above the root.
float Audio::CalculateAttenuateRate(int maxCount, float initVolume) {
  const float n = static_cast<float>(maxCount);
  const float target = 1.0f / initVolume;
  auto f = [n, target](float p) { return (1.0f - std::pow(p, n)) / (1.0f - p) - target; };
  auto df = [n](float p) {
    return (1.0f - std::pow(p, n)) / (1.0f - p) / (1.0f - p) - n * std::pow(p, n - 1.0f) / (1.0f - p);
  };
  return NewtonMethod(f, df, 0.9f, 100);
}

float Audio::NewtonMethod(const std::function<float(float)>& function, const std::function<float(float)>& derivative,
                          float initX, int maxLoop) {
  float x = initX;
  for (int i = 0; i < maxLoop; ++i) {
    const float fx = function(x);
    if (-1e-5f < fx && fx < 1e-5f) break;
    x = x - fx / derivative(x);
  }
  return x;
}

void Audio::Stop(float delay, float fade_out_time) { Stop(nullptr, delay, fade_out_time); }

void Audio::Stop(std::function<bool()> condition, float delay, float fade_out_time) {
  if (_isStop) return;
  // Replaces whichever routine was running, so a second Stop before the end restarts the count
  // with its own condition, delay and fade.
  StopRoutine();
  KeepRoutine(StartCoroutine(RoutineStopByCondition(std::move(condition), delay, fade_out_time)));
}

Engine::Routine Audio::RoutineStopByEndAudio() {
  while (true) {
    auto source = Source();
    if (!source || !source->isPlaying()) {
      InternalStop();
      co_return;
    }
    // Inside the closing window the fade-out sets the level; elsewhere the fade-in does, resting
    // at 1 once its span has passed.
    SetFadeFactor(_fadeOut.IsWorking() ? _fadeOut.UpdateValue() : _fadeIn.UpdateValue());
    FollowTarget();
    co_await Engine::WaitForEndOfFrame{};
  }
}

// Time counts down only in frames where the condition holds; an empty condition always holds. With
// a delay of 2 and a fade of 0.5, the fade starts after 1.5 counted seconds and the sound ends at
// 2. The condition can be called twice in one frame, so it should have no side effects.
Engine::Routine Audio::RoutineStopByCondition(std::function<bool()> condition, float delay, float fade_out_time) {
  float remaining = delay;
  bool fadeStarted = fade_out_time == 0.0f;
  float beforeFade = delay - fade_out_time;
  bool first = true;
  while (true) {
    // The first pass runs before any frame has gone by, so no time is subtracted. With no delay
    // and a true condition the sound stops on that pass.
    if (!first && (!condition || condition())) {
      const float dt = static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
      remaining -= dt;
      beforeFade -= dt;
    }
    first = false;
    if ((!condition || condition()) && remaining <= 0.0f) {
      InternalStop();
      co_return;
    }
    if (!fadeStarted && beforeFade <= 0.0f) {
      fadeStarted = true;
      const float now = static_cast<float>(Engine::FrameLoop::Main().Time().time);
      const float from = _cachedFadeFactor;
      // Starts from the current level and shortens the time in proportion, keeping the slope of a
      // full fade: from 0.4 with a 0.5 second fade it takes 0.2 seconds. The fader now runs on the
      // game clock instead of the playback position.
      _fadeOut.SetFadeWithSeconds(from, 0.0f, now, now + from * fade_out_time);
    }
    if (_fadeOut.IsWorking() || (fadeStarted && fade_out_time > 0.0f)) {
      // Once the stop's fade has begun the level follows it, and stays
      // silent after its end instead of at the last frame's level.
      SetFadeFactor(_fadeOut.UpdateValue());
    } else if (_fadeIn.IsWorking()) {
      SetFadeFactor(_fadeIn.UpdateValue());
    }
    FollowTarget();
    co_await Engine::WaitForEndOfFrame{};
  }
}

void Audio::InternalStop() {
  // The sound is marked stopped, silenced and its routine ended before any
  // stopped callback runs: the first callback hands the object back to the
  // pool, and a later one may take it out again for a new sound, which this
  // stop must not touch.
  _isStop = true;
  GroupNumber = 0;
  StopRoutine();
  if (auto source = Source()) {
    source->Stop();
    source->clip = nullptr;
  }
  // Taken out of the member first, so each callback runs once and one added during the loop
  // belongs to the object's next use.
  auto callbacks = std::move(_onStoped);
  _onStoped.clear();
  for (auto& entry : callbacks) entry.second();
}

void Audio::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(_cachedAudioSource);
  visitor(_traceTarget);
  visitor(_storage);
}

}  // namespace Zov::Sound::Component
