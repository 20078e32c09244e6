#pragma once
// Waiting on real sockets from a test that owns the loop's clock: steps frames
// of a small fake time and lets the HTTP transport wait briefly for socket
// activity in between, until a condition holds or real time runs out.
#include <functional>

#include "platform/engine/clock.h"

namespace ZovTest {

// Steps frames (each advancing `clock` by `dt`) until `done` is true; false
// when `realSeconds` of real time passed first.
bool PumpUntil(Engine::FakeClock& clock, const std::function<bool()>& done, double realSeconds = 10.0,
               double dt = 0.001);

}  // namespace ZovTest
