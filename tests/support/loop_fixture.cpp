/*
 * Drives the main frame loop from a fake clock starting at 1000 seconds, so tests choose each
 * frame's time.
 */
#include "support/loop_fixture.h"

#include <cmath>

namespace ZovTest {

void LoopFixture::SetUp() {
  Engine::StaticReset::ResetAll();
  clock_ = std::make_shared<Engine::FakeClock>(1000.0);
  Engine::FrameLoop::Main().SetClock(clock_);
}

void LoopFixture::TearDown() {
  Engine::StaticReset::ResetAll();
  Engine::FrameLoop::Main().SetClock(nullptr);
}

void LoopFixture::StepFrame(double dt) {
  clock_->Advance(dt);
  Engine::FrameLoop::Main().Step();
}

void LoopFixture::StepFrames(int count, double dt) {
  for (int i = 0; i < count; ++i) StepFrame(dt);
}

void LoopFixture::RunFor(double seconds, double dt) {
  // Rounds because 0.3 / 0.1 comes out just below 3 in doubles and truncation would lose a frame.
  const int frames = static_cast<int>(std::llround(seconds / dt));
  StepFrames(frames, dt);
}

}  // namespace ZovTest
