#pragma once
// The client's socket logged in to a loopback server, for a test that steps
// its own frame loop: the socket's address and login seams set, the
// connection made and the login waited for, the frames received so far
// dropped, so that the test reads only what its own steps send.
#include <chrono>
#include <functional>

namespace ZovTest {

class LoopbackSocketServer;

// Runs `step` (one frame) until `done` holds, with a short sleep between
// frames for the socket's own threads; false once `limit` has passed.
bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(5));

// Logs the socket in to `server`. The records its packets post go to the data
// store when `postRecords`, else nowhere. False when no login came in time.
bool LogInToLoopbackSocket(LoopbackSocketServer& server, const std::function<void()>& step, bool postRecords);

}  // namespace ZovTest
