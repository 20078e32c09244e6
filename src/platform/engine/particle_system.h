#pragma once
// A particle system as data: nothing is emitted or drawn, only whether it is
// alive. Play starts it; a system that does not loop dies `duration` seconds
// of game time after it started; Stop ends it at once. A system that plays
// on wake starts when its component wakes.
#include "platform/engine/component.h"

namespace Engine {

class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other)
      : Component(other), duration(other.duration), loop(other.loop), playOnAwake(other.playOnAwake) {}

  float duration = 5.0f;
  bool loop = false;
  bool playOnAwake = true;

  void Play();
  void Stop() { alive_ = false; }
  bool IsAlive() const { return alive_; }
  bool isPlaying() const { return alive_; }

 protected:
  void Awake() override {
    if (playOnAwake) Play();
  }
  void Update() override;

 private:
  bool alive_ = false;
  double started_ = 0.0;
};

}  // namespace Engine
