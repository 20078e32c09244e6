// The clip animation as template data stepped by the frame loop: clips are
// read from the template, the default clip's length is known, an enabled
// state moves on with the frames, a looping clip wraps and any other stops
// at its end.
#include "platform/engine/legacy_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Animation;
using Engine::AnimationClip;

class LegacyAnimationTest : public ZovTest::LoopFixture {
 protected:
  // A model whose clips are authored: "idle" (2 s, looping) on the model,
  // "hit" (0.5 s) on a child, as a template lays them out.
  static Engine::Ref<Animation> Model(const std::string& defaultClip) {
    Engine::TemplateBuilder parts("parts");
    parts.Add<AnimationClip>({{"clipName", "hit"}, {"length", 0.5}});
    Engine::TemplateBuilder model("model");
    model.Add<Animation>({{"clip", defaultClip}})
        .Add<AnimationClip>({{"clipName", "idle"}, {"length", 2.0}, {"loop", true}})
        .Child(parts);
    auto object = model.Make()->Instantiate();
    return object ? object->GetComponent<Animation>() : Engine::Ref<Animation>();
  }
};

TEST_F(LegacyAnimationTest, TheTemplatesClipsAreItsStatesAndTheDefaultClipGivesTheLength) {
  struct Case {
    const char* defaultClip;
    float length;
  };
  for (const Case& c : {Case{"idle", 2.0f}, Case{"hit", 0.5f}, Case{"", 0.0f}, Case{"walk", 0.0f}}) {
    SCOPED_TRACE(c.defaultClip);
    auto anim = Model(c.defaultClip);
    ASSERT_TRUE(anim);
    ASSERT_EQ(anim->states().size(), 2u);
    EXPECT_TRUE(anim->HasClip("idle"));
    EXPECT_TRUE(anim->HasClip("hit"));
    ASSERT_NE((*anim.Get())["idle"], nullptr);
    EXPECT_TRUE((*anim.Get())["idle"]->loop);
    EXPECT_FALSE((*anim.Get())["hit"]->loop);
    EXPECT_FLOAT_EQ(anim->DefaultClipLength(), c.length);
  }
  // A clip given in code first keeps its own length.
  Engine::TemplateBuilder model("model");
  model.Add<Animation>({{"clip", "idle"}}).Add<AnimationClip>({{"clipName", "idle"}, {"length", 2.0}});
  auto object = model.Make()->Instantiate();
  auto anim = object->GetComponent<Animation>();
  anim->AddClip("idle", 3.0f);
  EXPECT_EQ(anim->states().size(), 1u);
  EXPECT_FLOAT_EQ(anim->DefaultClipLength(), 3.0f);
}

TEST_F(LegacyAnimationTest, TheFramesMoveThePlayingClipOnALoopWrapsAndAnEndedClipStopsRewound) {
  auto anim = Model("idle");
  ASSERT_TRUE(anim);
  ASSERT_TRUE(anim->Play("idle"));
  StepFrames(10, 0.1);
  EXPECT_NEAR((*anim.Get())["idle"]->time, 1.0f, 1e-4);
  StepFrames(15, 0.1);
  EXPECT_NEAR((*anim.Get())["idle"]->time, 0.5f, 1e-4) << "2.5 s into a 2 s loop";
  EXPECT_EQ(anim->playing(), "idle");

  ASSERT_TRUE(anim->Play("hit"));
  EXPECT_FALSE((*anim.Get())["idle"]->enabled);
  const float idleTime = (*anim.Get())["idle"]->time;
  StepFrames(4, 0.1);
  EXPECT_NEAR((*anim.Get())["hit"]->time, 0.4f, 1e-4);
  EXPECT_FLOAT_EQ((*anim.Get())["idle"]->time, idleTime) << "a state not playing stays where it is";
  StepFrames(2, 0.1);
  EXPECT_FALSE((*anim.Get())["hit"]->enabled);
  EXPECT_FLOAT_EQ((*anim.Get())["hit"]->time, 0.0f);
  EXPECT_FALSE(anim->isPlaying());

  // A disabled component does not move on.
  ASSERT_TRUE(anim->Play("idle"));
  anim->enabled(false);
  StepFrames(3, 0.1);
  EXPECT_FLOAT_EQ((*anim.Get())["idle"]->time, 0.0f);
}

}  // namespace
