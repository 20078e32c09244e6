#pragma once
// Momentum of a dragged quantity: while the drag goes on, each frame's offset
// feeds the velocity (Tick_On); after it ends, the velocity glides out on a
// spring and Tick_Off gives the displacement of each frame until it is slow
// enough to stop. The home-base and game-mode cameras glide with these.
#include "platform/engine/math.h"

class XMomentumFloat {
 public:
  float velocity = 0.0f;
  float total = 0.0f;  // displacement of the last Tick_Off
  float momentum_amount = 0.35f;
  float threshold = 0.01f;  // Tick_Off stops below this absolute velocity
  float dampen_strength_on = 12.0f;
  float dampen_strength_off = 5.0f;

  XMomentumFloat() = default;
  // The defaults, each replaced by its argument when that is greater than 0.
  XMomentumFloat(float momentum_amount, float threshold, float dampen_strength_on, float dampen_strength_off);

  // Each argument greater than 0 replaces the current value; others are ignored.
  void Init(float momentum_amount, float threshold, float dampen_strength_on, float dampen_strength_off);
  // Velocity to zero; total is kept.
  void Reset();
  void Tick_On(float delta_time, float offset);
  // False (and nothing changes) once the velocity is below the threshold;
  // otherwise total is this frame's displacement and the result is true.
  bool Tick_Off(float delta_time);
};

class XMomentumVector3 {
 public:
  Engine::Vector3 velocity;
  Engine::Vector3 total;
  float momentum_amount = 0.35f;
  float threshold = 18.0f;  // compared with the squared length of the velocity
  float dampen_strength_on = 12.0f;
  float dampen_strength_off = 5.0f;

  XMomentumVector3() = default;
  XMomentumVector3(float momentum_amount, float threshold, float dampen_strength_on, float dampen_strength_off);

  void Init(float momentum_amount, float threshold, float dampen_strength_on, float dampen_strength_off);
  void Reset();
  void Tick_On(float delta_time, Engine::Vector3 offset);
  bool Tick_Off(float delta_time);
};
