#pragma once
// Audio sources and listeners as components.
//
// A source plays one clip: Play starts it from its beginning, the playback
// position (`time`, seconds) advances by the frame's unscaled time × pitch
// in the source's Update, and a clip that is not looping stops by itself at
// its end (`isPlaying` false, position 0). A looping clip wraps around. A
// source only advances while it is enabled on an active object; disabling it
// (or its object) stops it. Sources that do not ignore the listener's pause
// hold still while AudioListener::pause() is set.
//
// The spatial settings (spatial blend, priority, roll-off, distances,
// reverb-zone mix) are kept exactly as set; headless nothing is heard.
#include <memory>
#include <vector>

#include "platform/engine/component.h"

namespace Engine {

struct AudioClip;
class AudioMixerGroup;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
  bool loop = false;
  bool playOnAwake = true;
  bool ignoreListenerPause = false;
  float volume = 1.0f;
  float pitch = 1.0f;
  int priority = 128;
  float spatialBlend = 0.0f;
  float reverbZoneMix = 1.0f;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;

  bool isPlaying() const { return playing_; }
  // The playback position in seconds within the clip.
  float time() const { return static_cast<float>(time_); }
  void time(float seconds);

  // Starts the clip from its beginning; nothing without a clip or while the
  // source is not enabled on an active object.
  void Play();
  void Stop();

  // The sources that are playing now, in creation order.
  static std::vector<Ref<AudioSource>> Playing();

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool playing_ = false;
  double time_ = 0.0;
};

class AudioListener : public Component {
 public:
  // The pause of every source that does not ignore it.
  static bool pause();
  static void pause(bool value);
  // The master volume (1 at first).
  static float volume();
  static void volume(float value);
};

}  // namespace Engine
