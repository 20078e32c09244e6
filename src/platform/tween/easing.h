#pragma once
// Easing functions: a progress of 0 .. 1 mapped to an eased progress that
// starts at 0 and ends at 1. The power families (quadratic to quintic) come
// in three kinds: In starts slowly, Out ends slowly, InOut does both.
namespace Tweening {

enum class Ease {
  Linear = 0,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
};

// `t` is clamped to 0 .. 1 first, so the ends are exact.
float Evaluate(Ease ease, float t);

}  // namespace Tweening
