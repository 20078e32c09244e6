// The animation curve and the extension members that read it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/util/scene/extension.h"
#include "platform/engine/animation_curve.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
  // Flat tangents: the smoothstep between 0 and 10; slope 10 both ends: a straight line.
  const AnimationCurve flat({Keyframe(1, 0), Keyframe(3, 10)});
  const AnimationCurve line({Keyframe(0, 0, 10, 10), Keyframe(1, 10, 10, 10)});
  struct Case {
    const AnimationCurve* curve;
    float time;
    float expected;
  };
  // The uneven points pin down the formula: at 1.5 on the segment from 1 to 3 the fraction is
  // 0.25, so 3*0.0625 - 2*0.015625 = 0.15625, and times 10 gives 1.5625. A linear blend would give
  // 2.5 there, though both agree on 5 at time 2.
  const Case cases[] = {
      {&flat, -5, 0},   {&flat, 1, 0},      {&flat, 1.5f, 1.5625f}, {&flat, 2, 5},
      {&flat, 3, 10},   {&flat, 99, 10},    {&line, 0.25f, 2.5f},   {&line, 0.8f, 8},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-4f) << c.time;
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
  EXPECT_EQ(flat.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);  // no crash, the first value

  const float inf = std::numeric_limits<float>::infinity();
  // An infinite out tangent makes the segment a step: 1 holds until the next key's time, where 5
  // takes over at once.
  const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5)});
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1), 5.0f);
}

TEST(AnimationCurveTest, KeepsKeysSortedAndTimesDistinct) {
  AnimationCurve c({Keyframe(2, 20), Keyframe(0, 0), Keyframe(2, 99)});
  ASSERT_EQ(c.length(), 2);
  EXPECT_EQ(c.keys()[1].value, 20.0f);  // the first key given at a time stays
  // A successful add returns the index in the sorted list, here between the keys at 0 and 2.
  EXPECT_EQ(c.AddKey(1, 10), 1);
  EXPECT_EQ(c.AddKey(1, 11), -1);
  // NaN cannot be ordered among the times, so it is refused with -1 like a taken time.
  EXPECT_EQ(c.AddKey(std::numeric_limits<float>::quiet_NaN(), 1), -1);
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c.keys()[1].value, 10.0f);
}

TEST(ExtensionCurveTest, TimeLengthAndLastValueAreThoseOfTheLastKey) {
  EXPECT_EQ(Zov::Extension::GetTimeLength(AnimationCurve()), 0.0f);
  EXPECT_EQ(Zov::Extension::GetLastValue(AnimationCurve()), 0.0f);
  // Given in reverse, so the last key by time is the first one passed.
  const AnimationCurve c({Keyframe(2.5f, 7), Keyframe(0, 3)});
  EXPECT_EQ(Zov::Extension::GetTimeLength(c), 2.5f);
  EXPECT_EQ(Zov::Extension::GetLastValue(c), 7.0f);
}

}  // namespace
