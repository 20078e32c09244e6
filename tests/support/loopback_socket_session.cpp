#include "support/loopback_socket_session.h"

#include <chrono>
#include <thread>

#include "net/net_seams.h"
#include "net/socket/socket_manager.h"
#include "net/socket/socket_seams.h"

namespace ZovTest {

bool LoopbackSocketSession::Connect() {
  auto& store = Zov::Net::Socket::Store();
  store.TcpUrl = [] { return std::string("127.0.0.1"); };
  store.TcpPort = [this] { return static_cast<int32_t>(server.Port()); };
  Zov::Net::Seams().AccountUserId = [] { return std::string("user-1"); };
  Zov::Net::Seams().UpdateSourceData = [](const Zov::Net::NetSeams::Records&) {};
  Zov::Net::Socket::Manager::IsAuthorized(true);
  bool connected = false;
  Zov::Net::Socket::Manager::ObservableConnect().Subscribe([&connected](const bool& ok) { connected = ok; });
  const bool done = Pump([&connected] { return connected; });
  server.ClearReceived();
  return done;
}

void LoopbackSocketSession::Disconnect() { Zov::Net::Socket::Manager::Disconnect(); }

bool LoopbackSocketSession::Pump(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    _step(0.02);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return true;
}

std::vector<std::string> LoopbackSocketSession::Received(int32_t id, size_t expected) {
  std::vector<std::string> out;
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
