#pragma once
// A particle system as data: nothing is emitted or drawn, only whether it is
// emitting and whether particles are still alive. Play starts emission; a
// system that does not loop stops emitting `duration` seconds of game time
// after it started; its last particles live `startLifetime` seconds more
// (0: they die with the emission, so it dies at `duration`). Stop ends the
// emission (the particles finish their life) or, with StopEmittingAndClear,
// clears them at once. A system that plays on wake starts when it wakes.
// "With children" calls reach every system below this one's object too.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

enum class ParticleSystemGradientMode { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3, RandomColor = 4 };

// A colour or a random pick between two colours.
struct MinMaxGradient {
  ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
  Color colorMin{1, 1, 1, 1};
  Color colorMax{1, 1, 1, 1};
  Color color() const { return colorMax; }
};

class ParticleSystem : public Component {
 public:
  ParticleSystem();
  ParticleSystem(const ParticleSystem& other)
      : Component(other),
        duration(other.duration),
        loop(other.loop),
        playOnAwake(other.playOnAwake),
        startLifetime(other.startLifetime),
        startColor(other.startColor),
        startSize3D(other.startSize3D),
        startSize(other.startSize),
        startSizeX(other.startSizeX),
        startSizeY(other.startSizeY),
        startSizeZ(other.startSizeZ),
        startSpeed(other.startSpeed),
        startSizeRandomBetweenConstants(other.startSizeRandomBetweenConstants),
        startSizeConstantMin(other.startSizeConstantMin),
        startSizeConstantMax(other.startSizeConstantMax),
        shapeScale(other.shapeScale),
        shapeRadius(other.shapeRadius) {}

  // Template data.
  float duration = 5.0f;
  bool loop = false;
  bool playOnAwake = true;
  float startLifetime = 0.0f;
  MinMaxGradient startColor;
  bool startSize3D = false;
  float startSize = 1.0f;
  float startSizeX = 1.0f;
  float startSizeY = 1.0f;
  float startSizeZ = 1.0f;
  float startSpeed = 5.0f;
  // The start size as a random pick between two constants (a tool's bake
  // sets it); off: `startSize` alone.
  bool startSizeRandomBetweenConstants = false;
  float startSizeConstantMin = 1.0f;
  float startSizeConstantMax = 1.0f;
  // The emission shape: its scale per axis and its radius.
  Vector3 shapeScale{1.0f, 1.0f, 1.0f};
  float shapeRadius = 1.0f;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emitting, or particles still alive.
  bool IsAlive(bool withChildren = true) const;
  bool isPlaying() const { return emitting_; }
  bool isEmitting() const;
  bool isStopped() const { return !IsAlive(false); }
  // 1 while particles live, else 0: no particle is simulated one by one.
  int particleCount() const { return IsAlive(false) ? 1 : 0; }

 protected:
  void Awake() override {
    if (playOnAwake) PlaySelf();
  }
  void Update() override;

 private:
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior stopBehavior);
  bool AliveSelf() const;

  bool emitting_ = false;
  double started_ = 0.0;
  // When the last particles die; below 0 when none are left.
  double particlesUntil_ = -1.0;
};

}  // namespace Engine
