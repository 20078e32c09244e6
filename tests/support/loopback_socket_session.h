#pragma once
// The client's game socket signed in to a loopback server, for the tests that
// check what the client sends over it: the socket is pointed at the server
// and signed in, frames are stepped (by the test's own loop) while the real
// socket works, and the server's decoded frames of a packet type are read
// back once they have come.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/loopback_socket_server.h"

namespace ZovTest {

class LoopbackSocketSession {
 public:
  // `step` runs one frame of the test's loop (`dt` seconds of its clock).
  using Step = std::function<void(double dt)>;
  explicit LoopbackSocketSession(Step step) : _step(std::move(step)) {}
  LoopbackSocketSession(const LoopbackSocketSession&) = delete;
  LoopbackSocketSession& operator=(const LoopbackSocketSession&) = delete;

  // Points the socket at the server, signs in as "user-1" and waits for the
  // connection; false when it did not come. What the server received while
  // connecting is forgotten.
  bool Connect();
  // Disconnects the client's socket.
  void Disconnect();
  // Steps frames until `done` holds; false after five seconds of real time.
  bool Pump(const std::function<bool()>& done);
  // The decoded frames of packet type `id` the server has received, as JSON
  // texts, once `expected` of them have come (or the time has run out).
  std::vector<std::string> Received(int32_t id, size_t expected);

  LoopbackSocketServer server;

 private:
  Step _step;
};

}  // namespace ZovTest
