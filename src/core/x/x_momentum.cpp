/*
 * Turns drag offsets into a velocity and lets it run out after the drag. Tick_On adds to the
 * velocity and damps it with one strength; Tick_Off damps it with the other and stores the
 * displacement in total. The float and vector classes follow the same steps but measure the
 * threshold differently.
 */
#include "core/x/x_momentum.h"

#include <cmath>

#include "core/x/x_math.h"

namespace {

// Zero, negative and NaN values leave the field alone, so Init cannot set a parameter to 0.
void ReplacePositive(float& field, float value) {
  if (value > 0.0f) field = value;
}

}  // namespace

XMomentumFloat::XMomentumFloat(float momentum_amount_, float threshold_, float dampen_strength_on_,
                               float dampen_strength_off_) {
  Init(momentum_amount_, threshold_, dampen_strength_on_, dampen_strength_off_);
}

void XMomentumFloat::Init(float momentum_amount_, float threshold_, float dampen_strength_on_,
                          float dampen_strength_off_) {
  ReplacePositive(momentum_amount, momentum_amount_);
  ReplacePositive(threshold, threshold_);
  ReplacePositive(dampen_strength_on, dampen_strength_on_);
  ReplacePositive(dampen_strength_off, dampen_strength_off_);
}

void XMomentumFloat::Reset() { velocity = 0.0f; }

void XMomentumFloat::Tick_On(float delta_time, float offset) {
  // This reduces to velocity + 0.67 x momentum_amount x offset: an offset of 10 with the amount
  // 0.35 adds 2.345.
  velocity = velocity + ((velocity + momentum_amount * offset) - velocity) * 0.67f;
  // Only the decay is wanted here; the returned displacement is dropped and total stays as it was.
  XMath::SpringDampen(velocity, dampen_strength_on, delta_time);
}

bool XMomentumFloat::Tick_Off(float delta_time) {
  // On a stop, total keeps the last displacement and velocity its small remainder, so callers must
  // go by the result, and a later Tick_On builds on that remainder unless Reset runs first.
  if (std::fabs(velocity) < threshold) return false;
  total = XMath::SpringDampen(velocity, dampen_strength_off, delta_time);
  return true;
}

XMomentumVector3::XMomentumVector3(float momentum_amount_, float threshold_, float dampen_strength_on_,
                                   float dampen_strength_off_) {
  Init(momentum_amount_, threshold_, dampen_strength_on_, dampen_strength_off_);
}

void XMomentumVector3::Init(float momentum_amount_, float threshold_, float dampen_strength_on_,
                            float dampen_strength_off_) {
  ReplacePositive(momentum_amount, momentum_amount_);
  ReplacePositive(threshold, threshold_);
  ReplacePositive(dampen_strength_on, dampen_strength_on_);
  ReplacePositive(dampen_strength_off, dampen_strength_off_);
}

void XMomentumVector3::Reset() { velocity = Engine::Vector3{}; }

void XMomentumVector3::Tick_On(float delta_time, Engine::Vector3 offset) {
  velocity = velocity + ((velocity + offset * momentum_amount) - velocity) * 0.67f;
  XMath::SpringDampen(velocity, dampen_strength_on, delta_time);
}

bool XMomentumVector3::Tick_Off(float delta_time) {
  // The default threshold of 18 is a squared length, so the glide ends below a speed of about
  // 4.24.
  if (velocity.sqrMagnitude() < threshold) return false;
  total = XMath::SpringDampen(velocity, dampen_strength_off, delta_time);
  return true;
}
