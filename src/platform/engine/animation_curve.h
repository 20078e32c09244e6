#pragma once
// A curve of keys over time, evaluated by cubic Hermite interpolation between
// neighbouring keys: each key has a time, a value and the slopes on its left
// (inTangent) and right (outTangent). Before the first key the curve holds the
// first value, after the last key the last value. An infinite tangent on
// either side of a segment makes it a step: the left key's value until the
// next key.
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  Keyframe() = default;
  Keyframe(float time_, float value_) : time(time_), value(value_) {}
  Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time. Of keys with one time the first given stays.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // The keys sorted by time.
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

  // Adds a key in time order and returns its index; -1 (nothing added) when a
  // key with that time exists.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

  // 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace Engine
