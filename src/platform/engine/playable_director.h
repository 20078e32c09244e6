#pragma once
// A timeline's player as data: nothing is animated, only its time. While
// playing, its time runs on the scaled frame time up to its duration, where it
// holds (still playing) until stopped. Stop ends it and raises `stopped`.
#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"

namespace Engine {

class PlayableDirector : public Component {
 public:
  PlayableDirector() = default;
  PlayableDirector(const PlayableDirector& other)
      : Component(other), initialTime(other.initialTime), duration(other.duration), playOnAwake(other.playOnAwake) {}

  double initialTime = 0;
  double duration = 0;
  bool playOnAwake = false;
  double time = 0;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }

  EngineEvent<PlayableDirector&> stopped;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool playing_ = false;
};

}  // namespace Engine
