// The desktop pointer as the tools read it: buttons held from the next
// frame, movement and wheel as per-frame axes cleared at the frame's end.
#include "platform/engine/desktop_input.h"

#include <gtest/gtest.h>

#include "platform/engine/animator.h"
#include "platform/engine/animator_layers.h"
#include "platform/engine/scene_object.h"
#include "support/loop_fixture.h"

namespace {

class DesktopInputTest : public ZovTest::LoopFixture {};

TEST_F(DesktopInputTest, ButtonsHoldFromTheNextFrameAndTheAxesLastOneFrame) {
  Engine::Mouse::MoveTo({100, 100});
  // Ends the frame that holds the jump to (100, 100), so that movement is not counted in the
  // frames measured below.
  StepFrame();
  Engine::Mouse::PressButton(1);
  Engine::Mouse::MoveTo({130, 80});
  Engine::Mouse::Scroll(-2);
  EXPECT_FALSE(Engine::Mouse::GetMouseButton(1)) << "not before the next frame";
  StepFrame();
  // Read inside the frame, as a component's update would.
  float x = 0, y = 0, wheel = 0;
  bool held = false;
  // The axes are cleared when the frame ends, so they have to be sampled from a callback inside
  // it; reading them after StepFrame would give zero.
  Engine::FrameLoop::Main().Post(Engine::Phase::Update, [&] {
    held = Engine::Mouse::GetMouseButton(1);
    x = Engine::Mouse::GetAxis("Mouse X");
    y = Engine::Mouse::GetAxis("Mouse Y");
    wheel = Engine::Mouse::GetAxis("Mouse ScrollWheel");
  });
  // The frame before has used up the move to (130, 80), so this one sees 10 pixels across and none
  // down: 10 / 10 = 1 unit on X and 0 on Y.
  Engine::Mouse::MoveTo({140, 80});
  StepFrame();
  EXPECT_TRUE(held);
  EXPECT_FLOAT_EQ(x, 1.0f) << "ten pixels a unit";
  EXPECT_FLOAT_EQ(y, 0.0f);
  EXPECT_FLOAT_EQ(wheel, 0.0f) << "the wheel of the frame before is gone";
  EXPECT_FLOAT_EQ(Engine::Mouse::GetAxis("Mouse X"), 0.0f) << "cleared at the frame's end";
  EXPECT_EQ(Engine::Mouse::mousePosition().x, 140.0f);
  // A button number never pressed reads as up, and an axis the mouse does not supply reads as
  // zero; neither is an error.
  EXPECT_FALSE(Engine::Mouse::GetMouseButton(7));
  EXPECT_FLOAT_EQ(Engine::Mouse::GetAxis("Horizontal"), 0.0f);
}

TEST_F(DesktopInputTest, AnimatorLayersListTheirStatesAndCountFromTheHighestIndex) {
  auto object = Engine::SceneObject::Create("model");
  auto animator = object->AddComponent<Engine::Animator>();
  for (const char* name : {"idle", "wave"}) object->AddComponent<Engine::AnimatorState>()->stateName = name;
  // Without a layer component there is still the base layer, so the count starts at 1.
  EXPECT_EQ(Engine::AnimatorLayers::layerCount(*animator.Get()), 1);
  auto upper = object->AddComponent<Engine::AnimatorLayer>();
  // The count is the highest index plus one, here 1 + 1 = 2.
  upper->index = 1;
  upper->states = {"wave"};
  EXPECT_EQ(Engine::AnimatorLayers::layerCount(*animator.Get()), 2);
  const auto states = Engine::AnimatorLayers::States(*animator.Get());
  // "wave" is claimed by the upper layer and is listed there alone, which leaves "idle" on layer
  // 0; two states give two entries, not three.
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].layer, 0);
  EXPECT_EQ(states[1].stateName, "wave");
  EXPECT_EQ(states[1].layer, 1);
}

}  // namespace
