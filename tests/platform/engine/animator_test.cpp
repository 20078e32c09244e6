// The animator as its controller's data: a state with a length and a next
// state moves on by itself once it has played that long, while the animator
// is enabled; other states play until told otherwise. Listeners hear each
// state entered.
#include "platform/engine/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Animator;
using Engine::AnimatorState;

class AnimatorTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto object = Engine::SceneObject::Create("effect");
    animator = object->AddComponent<Animator>();
    // start -> loop after 0.3 s on the animator's object; loop -> (none) on a child.
    auto start = object->AddComponent<AnimatorState>();
    start->stateName = "start";
    start->length = 0.3f;
    start->nextState = "loop";
    auto child = Engine::SceneObject::Create("states");
    child->transform()->SetParent(object->transform());
    auto loop = child->AddComponent<AnimatorState>();
    loop->stateName = "loop";
    loop->length = 1.0f;
    animator->AddStateListener([this](int32_t hash) { entered.push_back(hash); });
    StepFrame();
  }
  Engine::Ref<Animator> animator;
  std::vector<int32_t> entered;
};

TEST_F(AnimatorTest, AStateWithANextStateMovesOnAfterItsLength) {
  animator->Play("start");
  StepFrames(14, 0.02);  // 0.28 s
  EXPECT_EQ(animator->CurrentState(), "start");
  StepFrames(2, 0.02);
  EXPECT_EQ(animator->CurrentState(), "loop");
  EXPECT_EQ(entered, (std::vector<int32_t>{Animator::StringToHash("start"), Animator::StringToHash("loop")}));
  StepFrames(100, 0.02);
  EXPECT_EQ(animator->CurrentState(), "loop") << "a state without a next one plays on";
  EXPECT_EQ(entered.size(), 2u);
}

TEST_F(AnimatorTest, ADisabledAnimatorOrAStateWithoutAnEntryStaysPut) {
  animator->Play("start");
  animator->enabled(false);
  StepFrames(30, 0.02);
  EXPECT_EQ(animator->CurrentState(), "start");
  animator->enabled(true);
  StepFrame(0.02);
  EXPECT_EQ(animator->CurrentState(), "loop") << "its time kept running while disabled";

  animator->Play("other");
  StepFrames(30, 0.02);
  EXPECT_EQ(animator->CurrentState(), "other");
}

}  // namespace
