/*
 * Signs the client's socket in to a local server by setting the seams for address, user and
 * records, authorising the manager and stepping the caller's frames until a connect notice
 * arrives. The seams are not restored here, so they stay set after the return.
 */
#include "support/socket_login.h"

#include <memory>
#include <string>
#include <thread>

#include "data/store/manager.h"
#include "net/net_seams.h"
#include "net/socket/socket_manager.h"
#include "net/socket/socket_seams.h"
#include "support/loopback_socket_server.h"

namespace ZovTest {

bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done,
               std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  // The condition is checked before the clock, so one that already holds returns true without a
  // step, even with a limit of zero.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    step();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return true;
}

bool LogInToLoopbackSocket(LoopbackSocketServer& server, const std::function<void()>& step, bool postRecords) {
  auto& store = Zov::Net::Socket::Store();
  store.TcpUrl = [] { return std::string("127.0.0.1"); };
  const auto port = static_cast<int32_t>(server.Port());
  // The port is captured by value, so this function does not refer to the server later.
  store.TcpPort = [port] { return port; };
  Zov::Net::Seams().AccountUserId = [] { return std::string("user-1"); };
  if (postRecords) {
    Zov::Net::Seams().UpdateSourceData = [](const Zov::Net::NetSeams::Records& records) {
      Zov::Data::SourceDatas sources;
      for (const auto& r : records) sources.push_back(std::dynamic_pointer_cast<Zov::Data::ISourceData>(r));
      Zov::Data::Manager::UpdateSourceData(sources);
    };
  } else {
    Zov::Net::Seams().UpdateSourceData = [](const Zov::Net::NetSeams::Records&) {};
  }
  Zov::Net::Socket::Manager::IsAuthorized(true);
  // Shared with the subscription, which is not ended here and may still fire after a timeout has
  // returned; a local bool would be gone by then.
  auto connected = std::make_shared<bool>(false);
  Zov::Net::Socket::Manager::ObservableConnect().Subscribe([connected](const bool& ok) { *connected = ok; });
  if (!PumpUntil(step, [connected] { return *connected; })) return false;
  server.ClearReceived();
  return true;
}

}  // namespace ZovTest
