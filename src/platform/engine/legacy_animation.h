#pragma once
// The engine's legacy clip animation as data: named clips with a length, one
// default clip, a state per clip (time, enabled, weight), playing and
// stopping, and sampling the current pose (counted, since nothing is drawn).
// Playing a clip rewinds its state and makes it the one playing; stopping
// rewinds every state.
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
};

class Animation : public Component {
 public:
  // Template data: the default clip's name ("" = none).
  std::string clip;

  // Adds a clip (or gives an existing one its new length).
  void AddClip(const std::string& name, float length);
  bool HasClip(const std::string& name) const;
  // The state of a clip; none for a clip it does not have.
  AnimationState* operator[](const std::string& name);
  const std::vector<AnimationState>& states() const { return states_; }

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

 private:
  std::vector<AnimationState> states_;
  std::string playing_;
  int64_t samples_ = 0;
};

}  // namespace Engine
