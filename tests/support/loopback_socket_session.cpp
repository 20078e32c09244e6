/*
 * Binds the shared login and waiting helpers to one server and one frame step of 0.02, so that a
 * test calls Connect first and then waits through Pump or Received.
 */
#include "support/loopback_socket_session.h"

#include "net/socket/socket_manager.h"
#include "support/socket_login.h"

namespace ZovTest {

bool LoopbackSocketSession::Connect() {
  return LogInToLoopbackSocket(server, [this] { _step(0.02); }, false);
}

void LoopbackSocketSession::Disconnect() { Zov::Net::Socket::Manager::Disconnect(); }

bool LoopbackSocketSession::Pump(const std::function<bool()>& done) {
  return PumpUntil([this] { _step(0.02); }, done);
}

std::vector<std::string> LoopbackSocketSession::Received(int32_t id, size_t expected) {
  std::vector<std::string> out;
  // The list is rebuilt at each check because the server's whole record is read again; after a
  // timeout it may hold fewer than `expected`.
  Pump([&] {
    out.clear();
    for (const auto& frame : server.Received()) {
      if (frame.id == id && frame.decoded) out.push_back(frame.json);
    }
    return out.size() >= expected;
  });
  return out;
}

}  // namespace ZovTest
