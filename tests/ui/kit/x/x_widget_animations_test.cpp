// Frame animations on the fake clock (the loop, the pause at the ends, ping-
// pong, once), the tween replay's random pauses, and the sprite counters.
#include "ui/kit/x/x_widget_animations.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/engine/mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;

// Steps of 1/8 s, exact in binary, so the smoothed frame time is exact too.
constexpr double kStep = 0.125;

class XAnimationsTest : public ZovTest::LoopFixture {
 protected:
  static Engine::Vector4 MainTexST(const Ref<Engine::MeshRenderer>& r) {
    return r->propertyBlock().GetVector(Engine::PropertyToID("_MainTex_ST"));
  }
};

// Three frames of half a second with a pause of one second. Looping, frame 2
// stands one and a half seconds (the pause, then one frame time); ping-pong
// pauses at both ends, going out and coming back; once never pauses and stops
// on frame 0.
TEST_F(XAnimationsTest, SpriteAnimationsPauseAtTheirEndsByWrapMode) {
  using Mode = XWidgetSpriteAnimation::EWrapMode;
  auto run = [](int frame, int eighths) { return std::vector<int>(static_cast<size_t>(eighths), frame); };
  auto join = [](std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  struct Case {
    Mode mode;
    std::vector<int> frames;  // after each step of 1/8 s
    bool playingAfter;
  } cases[] = {
      {Mode::Loop, join({run(0, 3), run(1, 4), run(2, 12), run(0, 1)}), true},
      {Mode::PingPong, join({run(0, 3), run(1, 4), run(2, 12), run(1, 4), run(0, 12), run(1, 1)}), true},
      {Mode::Once, join({run(0, 3), run(1, 4), run(2, 4), run(0, 9)}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto o = Engine::SceneObject::Create("Anim");
    auto sprite = o->AddComponent<Widgets::Sprite>();
    o->SetActive(false);
    auto anim = o->AddComponent<XWidgetSpriteAnimation>();
    anim->sprite = sprite;
    anim->sprite_list = {"f0", "f1", "f2"};
    anim->ani_time = 0.5f;
    anim->delay_time = 1.0f;
    anim->wrap_mode = c.mode;
    o->SetActive(true);
    std::vector<int> seen;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      StepFrame(kStep);
      seen.push_back(sprite->spriteName[1] - '0');
    }
    EXPECT_EQ(seen, c.frames);
    EXPECT_EQ(anim->is_play, c.playingAfter);
    Engine::Destroy(o);
  }
}

// An animation made after slow frames runs on the engine's smoothed time,
// which still remembers them, not on a mean of its own first frames: two
// short frames after 0.3 s frames count 0.244 + 0.199 s.
TEST_F(XAnimationsTest, AnimationsRunOnTheEnginesSmoothedFrameTime) {
  StepFrames(30, 0.3);
  auto o = Engine::SceneObject::Create("Anim");
  auto sprite = o->AddComponent<Widgets::Sprite>();
  auto anim = o->AddComponent<XWidgetSpriteAnimation>();
  anim->sprite = sprite;
  anim->sprite_list = {"f0", "f1", "f2"};
  anim->ani_time = 0.4f;
  StepFrame(0.02);
  EXPECT_EQ(sprite->spriteName, "f0");
  StepFrame(0.02);
  EXPECT_EQ(sprite->spriteName, "f1");
}

TEST_F(XAnimationsTest, TextureAnimationsWalkTheSheetByWrapMode) {
  struct Case {
    XTextureAnimation::EWrapMode mode;
    std::vector<int> frames;  // after each of eight steps
    bool playingAfter;
  } cases[] = {
      {XTextureAnimation::EWrapMode::PingPong, {1, 2, 3, 2, 1, 0, 1, 2}, true},
      {XTextureAnimation::EWrapMode::Loop, {1, 2, 3, 0, 1, 2, 3, 0}, true},
      {XTextureAnimation::EWrapMode::Once, {1, 2, 3, 0, 0, 0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto o = Engine::SceneObject::Create("Sheet");
    o->SetActive(false);
    auto renderer = o->AddComponent<Engine::MeshRenderer>();
    renderer->material = Engine::Material{"Fx", 3000};
    auto anim = o->AddComponent<XTextureAnimation>();
    anim->wrap_mode = c.mode;
    anim->ani_time = 0.25f;
    o->SetActive(true);
    StepFrame(kStep);
    EXPECT_EQ(MainTexST(renderer), Engine::Vector4(0.5f, 0.5f, 0, 0));
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
      StepFrames(2, kStep);
      // Frames run along a row first: frame = column + 2 * row.
      const Engine::Vector4 st = MainTexST(renderer);
      seen.push_back(static_cast<int>(st.z * 2 + 0.5f) + 2 * static_cast<int>(st.w * 2 + 0.5f));
    }
    EXPECT_EQ(seen, c.frames);
    EXPECT_EQ(anim->is_play, c.playingAfter);
    Engine::Destroy(o);
  }
}

TEST_F(XAnimationsTest, TheTweenReplaysAfterEachPause) {
  auto o = Engine::SceneObject::Create("Shine");
  auto tween = o->AddComponent<Widgets::TweenScale>();
  tween->duration = 5.0f;  // longer than the pause: restarted before it ends
  tween->enabled(false);
  o->SetActive(false);
  auto replay = o->AddComponent<XWidgetTweenAnimation>();
  replay->tweener = tween;
  replay->delay_min = 0.5f;
  o->SetActive(true);
  StepFrames(3, kStep);
  EXPECT_FALSE(tween->enabled());
  StepFrame(kStep);  // half a second: played
  EXPECT_TRUE(tween->enabled());
  StepFrames(3, kStep);
  const float before = tween->tweenFactor();
  EXPECT_GT(before, 0.0f);
  StepFrame(kStep);  // the next half second: from the beginning again
  EXPECT_LT(tween->tweenFactor(), before);

  // With a range the pauses are drawn in it.
  replay->delay_min = 1.0f;
  replay->delay_max = 2.0f;
  Engine::Random::InitState(7);
  for (int i = 0; i < 50; ++i) {
    replay->ResetDelay();
    EXPECT_GE(replay->cur_delay, 1.0f);
    EXPECT_LE(replay->cur_delay, 2.0f);
  }
}

TEST_F(XAnimationsTest, SpriteCountersIgnoreNumbersOutsideTheirLists) {
  auto gaugeObject = Engine::SceneObject::Create("Gauge");
  auto gauge = gaugeObject->AddComponent<XWidgetSpriteGauge>();
  for (int i = 0; i < 3; ++i) gauge->spriteList.push_back(Widgets::WidgetTools::AddWidget<Widgets::Sprite>(gaugeObject));
  auto shown = [&] {
    int n = 0;
    for (const auto& s : gauge->spriteList) n += s->sceneObject()->activeSelf() ? 1 : 0;
    return n;
  };
  struct Case {
    int num, shown;
  } cases[] = {{2, 2}, {0, 0}, {3, 3}, {4, 3}, {-1, 3}};
  for (const auto& c : cases) {
    gauge->SetNumber(c.num);
    EXPECT_EQ(shown(), c.shown) << c.num;
  }

  auto numberObject = Engine::SceneObject::Create("Digit");
  auto sprite = numberObject->AddComponent<Widgets::Sprite>();
  numberObject->transform()->localScale({2, 2, 1});
  auto number = numberObject->AddComponent<XWidgetSpriteNumber>();
  number->nameList = {"num_0", "num_1", "num_2"};
  ASSERT_EQ(number->sprite.Get(), sprite.Get());  // its own sprite
  number->SetNumber(1);
  EXPECT_EQ(sprite->spriteName, "num_1");
  EXPECT_EQ(numberObject->transform()->localScale(), Engine::Vector3(2, 2, 1));
  number->SetNumber(3);
  EXPECT_EQ(sprite->spriteName, "num_1");
}

}  // namespace
