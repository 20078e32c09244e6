/*
 * Advances the frame loop on fake time while the steady clock bounds the wait in real time.
 */
#include "support/http_pump.h"

#include <chrono>

#include "platform/engine/frame_loop.h"
#include "platform/net/http.h"

namespace ZovTest {

bool PumpUntil(Engine::FakeClock& clock, const std::function<bool()>& done, double realSeconds, double dt) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    clock.Advance(dt);
    Engine::FrameLoop::Main().Step();
    // Checked again so that a condition met by this frame skips the socket wait.
    if (done()) break;
    if (Engine::Net::Http::ActiveCount() > 0) Engine::Net::Http::Client().WaitForActivity(1);
  }
  return true;
}

}  // namespace ZovTest
