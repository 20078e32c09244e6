/*
 * Runs a poll loop on one thread that owns every client connection and the galaxy's progress.
 * Other threads hand work in through two queues under one mutex, and an eventfd cuts the poll
 * short when a notice is queued. Each round first appends notices and fleet messages to the output
 * buffers of logged-in connections, then accepts, reads, answers and sends. Start must open the
 * sockets before the thread runs, and Stop must join the thread before closing them.
 */
#include "devserver/socket_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "devserver/chat_notices.h"
#include "devserver/galaxy.h"

#include "net/socket/frame_cutter.h"
#include "data/records/socket/packet.h"
#include "data/records/socket/packet_type.h"
#include "net/socket/parser.h"

namespace Zov::DevServer {
namespace {

using Json = nlohmann::ordered_json;
using Zov::Net::Socket::Packet;
using Zov::Net::Socket::Utility::Parser;

constexpr uint16_t kRequestLogin = 1020;
constexpr uint16_t kResponseLogin = 1021;
constexpr uint16_t kClientPing = 1012;
constexpr uint16_t kClientPong = 1013;
constexpr uint16_t kRequestMapEntities = 1060;
constexpr uint16_t kRequestMapSearch = 1080;
constexpr uint16_t kResponseMapSearch = 1081;
constexpr uint16_t kResponseShortcut = 1091;
constexpr uint16_t kRequestSendChat = 1050;
constexpr uint16_t kRequestShortcut = 1090;
// A connection that sends this much without a whole frame is dropped.
constexpr size_t kMaxPending = 1u << 20;

// One client's state, touched only by the server thread and so without a lock. `in` keeps the
// bytes of a frame not yet complete, `out` the bytes the socket has not yet taken. Nothing closes
// fd on destruction: Run does it.
struct Connection {
  int fd = -1;
  std::vector<uint8_t> in;
  std::vector<uint8_t> out;
  bool loggedIn = false;
  std::string accountId;
};

int64_t ChatNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::vector<uint8_t> Frame(uint16_t id, const Json& json) {
  return Parser::PacketToByte(Parser::MakePacket(id, json.dump()));
}

}  // namespace

// Defined here because the header only declares Galaxy, and unique_ptr needs the complete type to
// delete it. Stop must come first: destroying a joinable std::thread ends the program.
SocketServer::~SocketServer() { Stop(); }

void SocketServer::SetGalaxy(std::unique_ptr<Galaxy> galaxy) { galaxy_ = std::move(galaxy); }

// Does not wake the thread, so a request may wait for the poll time-out of 200 ms; QueueNotice
// does wake it.
void SocketServer::QueueDispatch(std::string request) {
  std::lock_guard<std::mutex> lock(dispatchMutex_);
  dispatches_.push_back(std::move(request));
}

void SocketServer::QueueNotice(uint16_t id, std::string json) {
  {
    std::lock_guard<std::mutex> lock(dispatchMutex_);
    notices_.emplace_back(id, std::move(json));
  }
  // Wakes the server thread, which drains the counter.
  const uint64_t one = 1;
  if (wake_ >= 0 && ::write(wake_, &one, sizeof one) < 0) {
    // The thread also wakes on its poll time-out.
  }
}

namespace {
int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

bool SocketServer::Start(const std::string& host, int port, CheckToken check, bool log) {
  // A second Start ends the earlier run first. The accepted, login and map request counters are
  // not reset, so they add up over restarts.
  Stop();
  check_ = std::move(check);
  log_ = log;
  listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  const int one = 1;
  if (listen_ < 0 || ::inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1 ||
      ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0 ||
      ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 16) != 0) {
    error_ = "cannot listen for sockets on " + host + ":" + std::to_string(port);
    if (listen_ >= 0) ::close(listen_);
    listen_ = -1;
    return false;
  }
  // With port 0 the system picks the port at bind; reading the address back is how Port() learns
  // the real number.
  socklen_t length = sizeof addr;
  ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &length);
  port_ = ntohs(addr.sin_port);
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  // Must be cleared before the thread starts, or Run would see the flag of an earlier Stop and
  // return at once.
  stop_ = false;
  thread_ = std::thread([this] { Run(); });
  return true;
}

void SocketServer::Stop() {
  if (thread_.joinable()) {
    stop_ = true;
    const uint64_t one = 1;
    if (::write(wake_, &one, sizeof one) < 0) {
      // The thread also wakes on its poll time-out.
    }
    // Joined before the descriptors are closed, since Run still polls them. After that they are -1
    // and the thread is no longer joinable, so a further Stop changes nothing.
    thread_.join();
  }
  if (listen_ >= 0) ::close(listen_);
  if (wake_ >= 0) ::close(wake_);
  listen_ = wake_ = -1;
  port_ = 0;
}

void SocketServer::Run() {
  std::vector<std::unique_ptr<Connection>> connections;
  while (!stop_) {
    std::vector<pollfd> fds;
    fds.push_back({listen_, POLLIN, 0});
    fds.push_back({wake_, POLLIN, 0});
    for (const auto& c : connections) {
      // POLLOUT is asked for only while bytes wait: an idle socket is nearly always writable, and
      // poll would then return at once every round.
      fds.push_back({c->fd, static_cast<short>(POLLIN | (c->out.empty() ? 0 : POLLOUT)), 0});
    }
    // On failure, such as an interrupting signal, the loop starts over and tests stop_ again. The
    // 200 ms limit also keeps the fleets moving when no client sends anything.
    if (::poll(fds.data(), fds.size(), 200) < 0) continue;
    if (fds[1].revents & POLLIN) {
      uint64_t count = 0;
      // One read returns the whole count and resets it: three queued notices may give a count of 3
      // and a single wake, and the swap below takes all three.
      if (::read(wake_, &count, sizeof count) < 0) {
        // Nothing to drain: another wake read it.
      }
    }
    // The notices that the web side's answers led to.
    {
      std::vector<std::pair<uint16_t, std::string>> notices;
      {
        std::lock_guard<std::mutex> lock(dispatchMutex_);
        // Swapping keeps the lock short: the frames are built after it is released, so callers of
        // QueueNotice do not wait for that.
        notices.swap(notices_);
      }
      for (const auto& [id, json] : notices) {
        auto bytes = Parser::PacketToByte(Parser::MakePacket(id, json));
        for (auto& c : connections) {
          if (c->loggedIn) c->out.insert(c->out.end(), bytes.begin(), bytes.end());
        }
      }
    }
    // The player's dispatches set off and arrive before the galaxy's own fleets move on.
    if (galaxy_) {
      std::vector<std::string> pending;
      {
        std::lock_guard<std::mutex> lock(dispatchMutex_);
        pending.swap(dispatches_);
      }
      // Called every round, even with nothing pending, so that dispatches already under way can go
      // on.
      for (const auto& [id, json] : galaxy_->AdvanceDispatches(pending, NowSeconds())) {
        auto bytes = Frame(id, json);
        for (auto& c : connections) {
          if (c->loggedIn) c->out.insert(c->out.end(), bytes.begin(), bytes.end());
        }
      }
    }
    // Fleets that arrived are replaced; every logged-in client hears of it.
    if (galaxy_) {
      for (const auto& [id, json] : galaxy_->Advance(NowSeconds())) {
        auto bytes = Frame(id, json);
        for (auto& c : connections) {
          if (c->loggedIn) c->out.insert(c->out.end(), bytes.begin(), bytes.end());
        }
      }
    }
    if (fds[0].revents & POLLIN) {
      // One connection is accepted per round; others stay in the listen backlog, and poll reports
      // the listener again.
      const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (fd >= 0) {
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        connections.push_back(std::move(c));
        ++accepted_;
      }
    }
    // fds was built before the accept, so the new connection, appended last, has no entry yet and
    // is served from the next round. Entry i belongs to connection i - 2, after the listener and
    // the wake descriptor.
    for (size_t i = 2; i < fds.size(); ++i) {
      Connection& c = *connections[i - 2];
      bool close = (fds[i].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
      if (fds[i].revents & POLLIN) {
        uint8_t buffer[16384];
        // At most 16384 bytes per connection and round, so one busy client cannot hold up the
        // others; poll reports the rest again.
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
          close = true;
        } else {
          c.in.insert(c.in.end(), buffer, buffer + n);
        }
      }
      std::vector<std::shared_ptr<Packet>> packets;
      const size_t used = Zov::Net::Socket::CutFrames(c.in.data(), c.in.size(), packets);
      // Only the bytes of whole frames are removed; the start of an unfinished one stays for the
      // next recv.
      c.in.erase(c.in.begin(), c.in.begin() + static_cast<std::ptrdiff_t>(used));
      if (c.in.size() > kMaxPending) close = true;
      for (const auto& packet : packets) {
        Json message;
        if (packet->_contents) {
          try {
            // With exceptions off, bad JSON gives a discarded value, and a throwing conversion
            // gives null; neither is an object.
            message = Json::parse(Parser::ByteToString(*packet->_contents), nullptr, false);
          } catch (const std::exception&) {
            message = Json();
          }
        }
        if (packet->_msgid == kRequestLogin) {
          const std::string token = message.is_object() ? message.value("auth_code", std::string()) : std::string();
          std::string userId;
          // The token's user must also be the one the message names: a token of user A sent with
          // the user_id of B is refused.
          const bool ok = check_ && check_(token, &userId) && message.value("user_id", std::string()) == userId;
          // A refused login also logs out a connection that was logged in before.
          c.loggedIn = ok;
          if (ok) ++loggedIn_;
          const std::string account = message.is_object() ? message.value("account_id", std::string()) : "";
          auto bytes = Frame(kResponseLogin, Json{{"type", kResponseLogin},
                                                  {"id", account},
                                                  {"result", ok},
                                                  {"message", ok ? "" : "invalid session"}});
          c.out.insert(c.out.end(), bytes.begin(), bytes.end());
          if (log_) std::fprintf(stderr, "zov-devserver: socket login %s\n", ok ? "accepted" : "refused");
          if (ok) {
            c.accountId = account;
            for (const auto& [id, json] : ChatGreeting(ChatNow())) {
              auto notice = Frame(id, json);
              c.out.insert(c.out.end(), notice.begin(), notice.end());
            }
          }
        } else if (packet->_msgid == kRequestMapEntities && c.loggedIn && galaxy_) {
          const auto answer = galaxy_->AnswerMapRequest(message);
          ++mapRequests_;
          for (const auto& [id, json] : answer) {
            auto bytes = Frame(id, json);
            c.out.insert(c.out.end(), bytes.begin(), bytes.end());
          }
          if (log_) std::fprintf(stderr, "zov-devserver: map request answered with %zu messages\n", answer.size());
        } else if (packet->_msgid == kRequestMapSearch && c.loggedIn && galaxy_) {
          auto bytes = Frame(kResponseMapSearch, galaxy_->AnswerSearch(message));
          c.out.insert(c.out.end(), bytes.begin(), bytes.end());
          if (log_) std::fprintf(stderr, "zov-devserver: map search answered\n");
        } else if (packet->_msgid == kRequestShortcut && c.loggedIn && galaxy_ && answerShortcuts_) {
          auto bytes = Frame(kResponseShortcut, galaxy_->AnswerShortcut(message));
          c.out.insert(c.out.end(), bytes.begin(), bytes.end());
          if (log_) std::fprintf(stderr, "zov-devserver: map shortcut answered\n");
        } else if (packet->_msgid == kRequestSendChat && c.loggedIn) {
          // The echo goes to the sender alone, not to the other clients. The sequence is raised
          // first, so the first line gets 1.
          for (const auto& [id, json] : ChatEcho(message, c.accountId, ChatNow(), ++chatSequence_)) {
            auto bytes = Frame(id, json);
            c.out.insert(c.out.end(), bytes.begin(), bytes.end());
          }
          if (log_) std::fprintf(stderr, "zov-devserver: chat line echoed\n");
        } else if (packet->_msgid == kClientPing) {
          auto bytes = Frame(kClientPong, Json{{"type", kClientPong}});
          c.out.insert(c.out.end(), bytes.begin(), bytes.end());
        }
      }
      if (!c.out.empty() && !close) {
        // Tried without waiting for POLLOUT, so answers leave in the round that made them. If 3000
        // of 5000 bytes are taken, the other 2000 stay in `out` and the next poll asks for
        // POLLOUT.
        const ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n > 0) {
          c.out.erase(c.out.begin(), c.out.begin() + n);
        } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
          close = true;
        }
      }
      if (close) {
        ::close(c.fd);
        // Only marked here: erasing inside the loop would shift the connections against their fds
        // entries.
        c.fd = -1;
      }
    }
    std::erase_if(connections, [](const std::unique_ptr<Connection>& c) { return c->fd < 0; });
  }
  for (const auto& c : connections) ::close(c->fd);
}

}  // namespace Zov::DevServer
