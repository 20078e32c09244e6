/*
 * Keeps the playback state of sound sources and the pause and volume shared by all listeners. Play
 * and Stop set the playing flag and reset the position, Update moves the position by frame time,
 * and Playing collects the sources whose flag is set. Decoded samples are not touched here: the
 * end of a clip comes from its length alone.
 */
#include "platform/engine/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio_clip.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"

namespace Engine {

namespace {
struct AudioListenerState {
  bool pause = false;
  float volume = 1.0f;
};
AudioListenerState& ListenerStateOf() {
  static ResettableStatic<AudioListenerState> state("Engine.AudioListener");
  return *state;
}
}  // namespace

bool AudioListener::pause() { return ListenerStateOf().pause; }
void AudioListener::pause(bool value) { ListenerStateOf().pause = value; }
float AudioListener::volume() { return ListenerStateOf().volume; }
void AudioListener::volume(float value) { ListenerStateOf().volume = value; }

void AudioSource::time(float seconds) {
  const float length = clip ? clip->length() : 0.0f;
  // Without a clip, or with one that cannot be read, the length is 0 and so is the position.
  time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(length));
}

// Calling it on a source that is already playing starts it over.
void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  playing_ = true;
  time_ = 0.0;
}

void AudioSource::Stop() {
  playing_ = false;
  time_ = 0.0;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (!playing_) return;
  if (!clip) {
    Stop();
    return;
  }
  // The playing flag stays set during a pause, so playback resumes from the same position.
  if (AudioListener::pause() && !ignoreListenerPause) return;
  const double length = clip->length();
  time_ += FrameLoop::Main().Time().unscaledDeltaTime * std::max(0.0f, pitch);
  if (time_ < length) return;
  // A length of 0 must not reach fmod, which would give NaN; such a source stops even when
  // looping.
  if (loop && length > 0.0) {
    // Keeps the overshoot so that loops stay in time: 2.03 s into a 2 s clip becomes 0.03 s.
    time_ = std::fmod(time_, length);
  } else {
    Stop();
  }
}

std::vector<Ref<AudioSource>> AudioSource::Playing() {
  std::vector<Ref<AudioSource>> out;
  for (auto& source : FindObjectsOfType<AudioSource>()) {
    if (source->isPlaying()) out.push_back(source);
  }
  return out;
}

}  // namespace Engine
