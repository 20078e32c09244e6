#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/widget.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using Tweening::Ease;
using namespace Widgets;

class TweenTest : public ZovTest::LoopFixture {};

TEST(EasingTest, EveryEaseRunsFromZeroToOneAndKeepsItsShape) {
  const std::vector<Ease> all = {Ease::Linear,  Ease::InSine,   Ease::OutSine,   Ease::InOutSine, Ease::InQuad,
                                 Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic,
                                 Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, Ease::InQuint, Ease::OutQuint,
                                 Ease::InOutQuint};
  for (Ease e : all) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(Tweening::Evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(Tweening::Evaluate(e, 1.0f), 1.0f);
    EXPECT_EQ(Tweening::Evaluate(e, -3.0f), 0.0f);  // clamped
    EXPECT_EQ(Tweening::Evaluate(e, 7.0f), 1.0f);
    float last = 0.0f;
    for (int i = 1; i <= 20; ++i) {  // never goes back
      const float v = Tweening::Evaluate(e, i / 20.0f);
      EXPECT_GE(v, last);
      last = v;
    }
  }
  // Values that show which side is slow.
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {{Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
               {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InQuint, 0.5f, 0.03125f},
               {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InOutQuint, 0.5f, 0.5f}, {Ease::InOutSine, 0.5f, 0.5f}};
  for (const auto& c : cases) EXPECT_NEAR(Tweening::Evaluate(c.ease, c.t), c.expected, 1e-6f) << static_cast<int>(c.ease);
}

TEST_F(TweenTest, TweenerStepsExactlyForwardBackAndReset) {
  auto o = SceneObject::Create("Bar");
  auto w = o->AddComponent<Widget>();
  auto tw = o->AddComponent<TweenHeight>();
  tw->from = 0;
  tw->to = 200;
  tw->duration = 1.0f;
  tw->delay = 0.5f;
  int finished = 0;
  tw->onFinished.Add([&] {
    ++finished;
    EXPECT_EQ(Tweener::current(), tw.Get());
  });

  StepFrame(0.25);  // inside the delay: nothing moves
  EXPECT_EQ(w->height(), 100);
  StepFrame(0.5);  // 0.25 past the delay
  EXPECT_FLOAT_EQ(tw->tweenFactor(), 0.25f);
  EXPECT_EQ(w->height(), 50);
  StepFrame(0.5);
  EXPECT_EQ(w->height(), 150);
  StepFrame(0.5);  // past the end: exactly the end value, once
  EXPECT_EQ(w->height(), 200);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tw->enabled());
  StepFrames(3);
  EXPECT_EQ(finished, 1);

  // Back: from where it stands, with the delay again.
  tw->PlayReverse();
  StepFrame(0.5);
  EXPECT_EQ(w->height(), 200);
  StepFrame(0.25);
  EXPECT_EQ(w->height(), 150);
  StepFrame(1.0);
  EXPECT_EQ(w->height(), 0);
  EXPECT_EQ(finished, 2);

  // Reset goes to the start of the direction played last, at once.
  tw->PlayForward();
  tw->ResetToBeginning();
  EXPECT_EQ(w->height(), 0);
  tw->PlayReverse();
  tw->ResetToBeginning();
  EXPECT_EQ(w->height(), 200);
  // Finish jumps to the end and finishes now.
  tw->Finish();
  EXPECT_EQ(w->height(), 0);
  EXPECT_EQ(finished, 3);
}

TEST_F(TweenTest, TweenersMoveTheirPropertyWithEasingAndTimeScale) {
  auto o = SceneObject::Create("Item");
  auto w = o->AddComponent<Widget>();
  auto pos = o->AddComponent<TweenPosition>();
  pos->from = {0, 0, 0};
  pos->to = {100, -40, 0};
  pos->method = Ease::InQuad;
  auto alpha = o->AddComponent<TweenAlpha>();
  alpha->from = 1.0f;
  alpha->to = 0.0f;
  alpha->ignoreTimeScale = false;  // follows the game's time scale
  // The colour tween writes alpha too, so it works on a widget of its own.
  auto tint = SceneObject::Create("Tint");
  auto tintWidget = tint->AddComponent<Widget>();
  auto color = tint->AddComponent<TweenColor>();
  color->from = Engine::Color{1, 0, 0, 1};
  color->to = Engine::Color{0, 0, 1, 1};
  auto scale = o->AddComponent<TweenScale>();
  scale->from = {1, 1, 1};
  scale->to = {3, 3, 1};
  scale->style = Tweener::Style::PingPong;
  auto width = o->AddComponent<TweenWidth>();
  width->from = 10;
  width->to = 20;
  width->style = Tweener::Style::Loop;

  // Frames of a quarter second: scaled frame time is capped at a third.
  Loop().MutableTime().timeScale = 0.5;
  StepFrames(2, 0.25);
  EXPECT_EQ(o->transform()->localPosition(), (Vector3{25, -10, 0}));  // 0.5 eased in: 0.25
  EXPECT_FLOAT_EQ(w->alpha(), 0.75f);                                  // half the time passed for it
  EXPECT_FLOAT_EQ(tintWidget->color.r, 0.5f);
  EXPECT_FLOAT_EQ(tintWidget->color.b, 0.5f);
  EXPECT_EQ(o->transform()->localScale(), (Vector3{2, 2, 1}));
  EXPECT_EQ(width->value(), 15);
  StepFrames(3, 0.25);  // 1.25 s: ping-pong turned at the end, loop started over
  EXPECT_EQ(o->transform()->localScale(), (Vector3{2.5f, 2.5f, 1}));
  EXPECT_EQ(scale->direction(), -1);
  EXPECT_FLOAT_EQ(width->tweenFactor(), 0.25f);
  EXPECT_TRUE(scale->enabled());
  EXPECT_FALSE(pos->enabled());
  EXPECT_EQ(o->transform()->localPosition(), (Vector3{100, -40, 0}));
}

// A whole turn is moved by its angles: 0 to -360 about z goes round once per
// loop, where the two ends alone are one orientation.
TEST_F(TweenTest, ARotationTweenTurnsByItsAnglesAndStartsOverFromItsBeginning) {
  auto o = SceneObject::Create("Spinner");
  auto spin = o->AddComponent<TweenRotation>();
  spin->to = {0, 0, -360};
  spin->style = Tweener::Style::Loop;
  auto z = [&o] { return o->transform()->localEulerAngles().z; };
  const struct {
    double step;
    float z;
  } steps[] = {{0.25, 270}, {0.25, 180}, {0.25, 90}, {0.5, 270}};  // the last one past a loop's end
  for (const auto& s : steps) {
    StepFrame(s.step);
    EXPECT_NEAR(z(), s.z, 0.01f) << "after " << s.step;
  }
  EXPECT_TRUE(spin->enabled()) << "a loop runs on";
  spin->ResetToBeginning();
  EXPECT_NEAR(o->transform()->localRotation().w, 1.0f, 1e-5f) << "back at its first angle at once";
  EXPECT_FLOAT_EQ(spin->tweenFactor(), 0.0f);
}

TEST_F(TweenTest, ValueTweenStartsFromTheCurrentValueAndCompletesOnce) {
  auto o = SceneObject::Create("Grid");
  o->transform()->localPosition({0, 100, 0});
  std::vector<std::string> trace;
  auto tween = Tweening::Tween::LocalMoveY(o->transform(), 300.0f, 0.5f)
                   .SetEase(Ease::Linear)
                   .SetDelay(0.5f)
                   .OnUpdate([&] { trace.push_back("update " + std::to_string(int(o->transform()->localPosition().y))); })
                   .OnComplete([&] { trace.push_back("complete"); });
  o->transform()->localPosition({0, 200, 0});  // moved before the tween starts: it starts from here
  StepFrames(4, 0.25);
  EXPECT_EQ(trace, (std::vector<std::string>{"update 250", "update 300", "complete"}));
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Tweening::ActiveTweenCount(), 0u);

  // Kill with completion writes the end value and completes; a plain kill does neither.
  float value = 0.0f;
  int completed = 0;
  auto a = Tweening::Tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 2.0f)
               .OnComplete([&] { ++completed; });
  StepFrame(0.25);
  EXPECT_FLOAT_EQ(value, 1.25f);
  a.Kill(true);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completed, 1);
  auto b = Tweening::Tween::To([&] { return value; }, [&](float v) { value = v; }, 0.0f, 1.0f)
               .OnComplete([&] { ++completed; });
  b.Kill();
  StepFrames(5);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ValueTweenDiesWithItsObjectAndHonoursTimeScale) {
  auto o = SceneObject::Create("Row");
  auto tween = Tweening::Tween::LocalMoveX(o->transform(), 100.0f, 1.0f);
  Engine::Destroy(o);
  StepFrames(3);
  EXPECT_FALSE(tween.IsActive());

  float scaled = 0.0f, unscaled = 0.0f;
  Tweening::Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
  Tweening::Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f).SetUpdate(true);
  Loop().MutableTime().timeScale = 0.5;
  StepFrame(0.25);
  EXPECT_FLOAT_EQ(scaled, 0.125f);
  EXPECT_FLOAT_EQ(unscaled, 0.25f);
}

TEST_F(TweenTest, SequenceRunsItsStepsInTurnAndKillsTheRunningOne) {
  auto label = SceneObject::Create("Count");
  label->transform()->localScale({2, 2, 1});
  std::vector<std::string> trace;
  int frame = 0;
  auto counter = Loop().Subscribe(Engine::Phase::LateUpdate, [&] { ++frame; });
  auto sequence = Tweening::Sequence::Create()
                      .Append(Tweening::Tween::Scale(label->transform(), {1, 1, 1}, 0.2f).SetEase(Ease::OutQuad))
                      .AppendInterval(1.0f)
                      .AppendCallback([&] { trace.push_back("callback at " + std::to_string(frame)); })
                      .OnComplete([&] { trace.push_back("complete at " + std::to_string(frame)); });
  StepFrames(2, 0.05);  // the scale moves from the sequence's first frame
  EXPECT_NEAR(label->transform()->localScale().x, 2.0f - Tweening::Evaluate(Ease::OutQuad, 0.5f), 1e-4f);
  StepFrames(3, 0.05);
  EXPECT_EQ(label->transform()->localScale(), (Vector3{1, 1, 1}));
  StepFrames(17, 0.05);  // the second's wait is not over yet
  EXPECT_TRUE(trace.empty());
  StepFrames(6, 0.05);
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0].substr(0, 12), "callback at ");
  EXPECT_EQ(trace[1], "complete at " + trace[0].substr(12));
  EXPECT_FALSE(sequence.IsActive());
  Loop().Unsubscribe(counter);

  // A kill stops the running tween where it stands; the steps after it never run.
  float value = 0.0f;
  bool called = false;
  auto s2 = Tweening::Sequence::Create()
                .Append(Tweening::Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f))
                .AppendCallback([&] { called = true; });
  StepFrames(2, 0.25);
  s2.Kill();
  StepFrames(8, 0.25);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FALSE(called);
  EXPECT_EQ(Tweening::ActiveTweenCount(), 0u);
}

}  // namespace
