#pragma once
// The engine's legacy clip animation as data: named clips with a length, one
// default clip, a state per clip (time, enabled, weight), playing and
// stopping, and sampling the current pose (counted, since nothing is drawn).
// Playing a clip rewinds its state and makes it the one playing; stopping
// rewinds every state. Each frame an enabled state's time moves on by the
// frame's time: a looping clip wraps at its length, any other stops there
// (rewound, as Stop leaves it).
//
// Clips come from code (AddClip) or from the template: an `AnimationClip`
// component on the animation's object or below it. Authored clips are read
// on first use, so a template's whole subtree is there when they are.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace Engine {

struct AnimationState {
  std::string name;
  float length = 0.0f;
  float time = 0.0f;
  float weight = 0.0f;
  bool enabled = false;
  bool loop = false;
};

// One clip of an animation. Template data.
class AnimationClip : public Component {
 public:
  std::string clipName;
  float length = 0.0f;
  bool loop = false;
};

class Animation : public Component {
 public:
  // Template data: the default clip's name ("" = none).
  std::string clip;

  // Adds a clip (or gives an existing one its new length and wrap).
  void AddClip(const std::string& name, float length, bool loop = false);
  bool HasClip(const std::string& name) const;
  // The state of a clip; none for a clip it does not have.
  AnimationState* operator[](const std::string& name);
  const std::vector<AnimationState>& states() const;
  std::vector<AnimationState>& states();
  // The length of the default clip; 0 when there is none or it has no such
  // clip.
  float DefaultClipLength() const;

  // Plays the default clip; false without one.
  bool Play();
  // Plays the named clip; false for a clip it does not have.
  bool Play(const std::string& name);
  void Stop();
  bool isPlaying() const { return !playing_.empty(); }
  const std::string& playing() const { return playing_; }
  // Applies the enabled states' pose to the object now.
  void Sample();
  int64_t sampleCount() const { return samples_; }

  // Moves the enabled states on by `deltaTime` seconds, as a frame of that
  // length does.
  void Update(float deltaTime);

 protected:
  void Update() override;

 private:
  // Adds the template's clips, once.
  void TakeAuthoredClips() const;

  mutable std::vector<AnimationState> states_;
  mutable bool authoredTaken_ = false;
  std::string playing_;
  int64_t samples_ = 0;
};

}  // namespace Engine
