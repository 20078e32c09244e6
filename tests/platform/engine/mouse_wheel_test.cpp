// The desktop wheel's turn: kept for the frame it came and the next, taken
// once, and forgotten when nobody took it in time.
#include "platform/engine/mouse_wheel.h"

#include <gtest/gtest.h>

#include "support/loop_fixture.h"

namespace {

class MouseWheelTest : public ZovTest::LoopFixture {};

TEST_F(MouseWheelTest, ATurnIsTakenOnceAndOnlyWhileItIsFresh) {
  Engine::MouseWheel::Turn(Engine::Vector2(10, 20), 2.0f);
  ASSERT_TRUE(Engine::MouseWheel::Pending());
  EXPECT_EQ(Engine::MouseWheel::Position(), Engine::Vector2(10, 20));
  StepFrame();
  EXPECT_FLOAT_EQ(Engine::MouseWheel::Take(), 2.0f);
  EXPECT_TRUE(Engine::MouseWheel::Taken());
  EXPECT_FALSE(Engine::MouseWheel::Pending());
  EXPECT_FLOAT_EQ(Engine::MouseWheel::Take(), 0.0f) << "taken once";

  Engine::MouseWheel::Turn(Engine::Vector2(0, 0), -1.0f);
  EXPECT_FALSE(Engine::MouseWheel::Taken()) << "a new turn is nobody's yet";
  StepFrames(2);
  EXPECT_FALSE(Engine::MouseWheel::Pending()) << "an old turn is not the player's now";
  EXPECT_FLOAT_EQ(Engine::MouseWheel::Take(), 0.0f);
  EXPECT_FALSE(Engine::MouseWheel::Taken());

  Engine::MouseWheel::Turn(Engine::Vector2(0, 0), 0.0f);
  EXPECT_FALSE(Engine::MouseWheel::Pending()) << "no notch, no turn";
}

}  // namespace
