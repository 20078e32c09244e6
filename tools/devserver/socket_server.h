#pragma once
// The development server's socket side: the sector's socket server on
// loopback, speaking the client's frames (size LE u16, id LE u16, gzip JSON).
// It answers the socket login (accepted only with a token that selected the
// account on the web side), the client's pings and its map requests (from
// the galaxy), sends the galaxy's fleet notices to logged-in clients, and
// pings nobody. One thread serves the listener and every connection.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Zov::DevServer {

class Galaxy;

class SocketServer {
 public:
  // Answers whether a login's token may log in, and gives its user.
  using CheckToken = std::function<bool(const std::string& token, std::string* userId)>;

  SocketServer() = default;
  ~SocketServer();
  SocketServer(const SocketServer&) = delete;
  SocketServer& operator=(const SocketServer&) = delete;

  // The map the server answers map requests from and whose fleets it moves
  // (set before Start; none: map requests get no answer).
  void SetGalaxy(std::unique_ptr<Galaxy> galaxy);
  // Listens on host:port (0: any free port); false with Error() otherwise.
  bool Start(const std::string& host, int port, CheckToken check, bool log);
  void Stop();
  int Port() const { return port_; }
  const std::string& Error() const { return error_; }
  // Connections accepted and logins accepted so far.
  int Connections() const { return accepted_.load(); }
  int LoggedIn() const { return loggedIn_.load(); }
  // Map requests answered so far.
  int MapRequests() const { return mapRequests_.load(); }
  // A depart call's request JSON, set off as a fleet at the next step (any thread).
  void QueueDispatch(std::string request);
  // A notice (message id and JSON) for every logged-in client, sent at once (any thread).
  void QueueNotice(uint16_t id, std::string json);
  // Whether shortcuts to a map position are answered (the default); a test
  // that drives the field camera's moves itself holds them back (any thread).
  void SetAnswerShortcuts(bool answer) { answerShortcuts_ = answer; }

 private:
  void Run();

  int listen_ = -1;
  int wake_ = -1;
  int port_ = 0;
  bool log_ = false;
  CheckToken check_;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::atomic<int> loggedIn_{0};
  std::atomic<bool> answerShortcuts_{true};
  std::atomic<int> mapRequests_{0};
  int64_t chatSequence_ = 0;  // the server thread's own count of echoed chat lines
  std::unique_ptr<Galaxy> galaxy_;
  std::mutex dispatchMutex_;
  std::vector<std::string> dispatches_;
  std::vector<std::pair<uint16_t, std::string>> notices_;  // under dispatchMutex_
  std::thread thread_;
  std::string error_;
};

}  // namespace Zov::DevServer
