#pragma once
// A test base that owns a fake clock, installs it in the main frame loop and
// steps frames exactly. Every static manager is brought back to a fresh state
// before and after each test.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"

namespace ZovTest {

class LoopFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Engine::FrameLoop& Loop() { return Engine::FrameLoop::Main(); }
  Engine::FakeClock& Clock() { return *clock_; }

  // Advances the clock by `dt` and runs one frame.
  void StepFrame(double dt = 0.02);
  void StepFrames(int count, double dt = 0.02);
  // Steps frames of `dt` until `seconds` of clock time have passed.
  void RunFor(double seconds, double dt = 0.02);

  std::shared_ptr<Engine::FakeClock> clock_;
};

}  // namespace ZovTest
