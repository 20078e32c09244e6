/*
 * Plays the server end of the client's framed protocol over real sockets, and offers ports that
 * hang or refuse. Test calls don't touch the connections: they queue closures and wake the poll
 * loop in Run, which reads, answers, accepts and closes. Received frames flow back through a list
 * under the same mutex as the queue, while the switches and counters are atomics. Within a pass
 * the order matters: commands, reads, accept, then the sweep that frees closed clients.
 */
#include "support/loopback_socket_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace ZovTest {

struct LoopbackSocketServer::Client {
  int fd = -1;
  int number = 0;
  std::vector<uint8_t> in;
  // Only marks the client; the sweep at the end of a Run pass closes and deletes it, so references
  // and poll indexes stay valid until then.
  bool closing = false;
};

namespace {

int ListenOn(int backlog, uint16_t* port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("loopback socket: socket failed");
  const int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, backlog) != 0) {
    ::close(fd);
    throw std::runtime_error("loopback socket: bind/listen failed");
  }
  socklen_t length = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
  *port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

std::vector<uint8_t> LoopbackSocketServer::Gzip(const std::string& text) {
  z_stream z{};
  // For zlib, 15 is the largest window, and adding 16 asks for a gzip header and trailer instead
  // of zlib's own.
  if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflateInit2");
  // Sized for the worst case, so one deflate call with Z_FINISH can take the whole input and no
  // loop is needed.
  std::vector<uint8_t> out(deflateBound(&z, text.size()) + 32);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate");
  return out;
}

std::string LoopbackSocketServer::Gunzip(const uint8_t* data, size_t size, bool* ok) {
  *ok = false;
  z_stream z{};
  if (inflateInit2(&z, 15 + 16) != Z_OK) return {};
  z.next_in = const_cast<Bytef*>(data);
  z.avail_in = static_cast<uInt>(size);
  std::string out;
  char buffer[4096];
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    rc = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
    // Caps the output at a little over 8 MiB (8 << 20 is 8388608 bytes); a stream still unfinished
    // there reports failure.
    if (out.size() > (8u << 20)) break;
  }
  inflateEnd(&z);
  *ok = rc == Z_STREAM_END;
  return out;
}

std::vector<uint8_t> LoopbackSocketServer::FrameBytes(uint16_t id, const std::vector<uint8_t>& payload) {
  // The size field has 16 bits, so a longer payload is cut to 65535 bytes. Size 300 goes out as 2C
  // 01 and id 1021 as FD 03, low byte first.
  const size_t size = std::min<size_t>(payload.size(), 0xffff);
  std::vector<uint8_t> out{static_cast<uint8_t>(size & 0xff), static_cast<uint8_t>(size >> 8),
                           static_cast<uint8_t>(id & 0xff), static_cast<uint8_t>(id >> 8)};
  out.insert(out.end(), payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(size));
  return out;
}

LoopbackSocketServer::LoopbackSocketServer() {
  listen_ = ListenOn(16, &port_);
  wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // Started last, because Run polls both descriptors from its first pass.
  thread_ = std::thread([this] { Run(); });
}

LoopbackSocketServer::~LoopbackSocketServer() {
  stop_ = true;
  Wake();
  // After the join no other thread touches clients_, so it can be freed here without a lock;
  // commands still queued are dropped.
  if (thread_.joinable()) thread_.join();
  for (Client* client : clients_) {
    ::close(client->fd);
    delete client;
  }
  ::close(listen_);
  ::close(wake_);
}

void LoopbackSocketServer::Wake() {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(wake_, &one, sizeof one);
}

void LoopbackSocketServer::Send(uint16_t id, const std::string& json) { SendRaw(MessageBytes(id, json)); }

void LoopbackSocketServer::SendRaw(std::vector<uint8_t> bytes) {
  {
    std::lock_guard lock(mutex_);
    commands_.push_back([this, bytes = std::move(bytes)] {
      // The connection is chosen when the command runs, not when it was queued. With none open the
      // bytes are dropped, so a test should first wait for HasClient.
      for (auto it = clients_.rbegin(); it != clients_.rend(); ++it) {
        if (!(*it)->closing) {
          Write(**it, bytes);
          return;
        }
      }
    });
  }
  Wake();
}

void LoopbackSocketServer::CloseClient() {
  {
    std::lock_guard lock(mutex_);
    commands_.push_back([this] {
      for (auto it = clients_.rbegin(); it != clients_.rend(); ++it) {
        if (!(*it)->closing) {
          (*it)->closing = true;
          return;
        }
      }
    });
  }
  Wake();
}

std::vector<LoopbackSocketServer::Frame> LoopbackSocketServer::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

size_t LoopbackSocketServer::ReceivedCount(uint16_t id) const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(std::count_if(received_.begin(), received_.end(), [id](const Frame& f) { return f.id == id; }));
}

void LoopbackSocketServer::ClearReceived() {
  std::lock_guard lock(mutex_);
  received_.clear();
}

void LoopbackSocketServer::Write(Client& client, const std::vector<uint8_t>& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE, which
    // by default kills the test process. send may take only part of the bytes; the loop offers the
    // rest.
    const ssize_t n = ::send(client.fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd p{client.fd, POLLOUT, 0};
        ::poll(&p, 1, 100);
        continue;
      }
      client.closing = true;
      return;
    }
    sent += static_cast<size_t>(n);
  }
}

void LoopbackSocketServer::HandleFrames(Client& client) {
  size_t start = 0;
  while (client.in.size() - start >= 4) {
    const uint16_t size = static_cast<uint16_t>(client.in[start] | (client.in[start + 1] << 8));
    const uint16_t id = static_cast<uint16_t>(client.in[start + 2] | (client.in[start + 3] << 8));
    // With 10 bytes buffered and a size of 20, 24 are needed, so parsing stops and the bytes stay
    // in `in` until more arrive.
    if (client.in.size() - start < 4u + size) break;
    Frame frame;
    frame.connection = client.number;
    frame.id = id;
    frame.size = size;
    if (size > 0) frame.json = Gunzip(client.in.data() + start + 4, size, &frame.decoded);
    start += 4u + size;
    {
      // Recorded before any answer goes out, so a test that has seen the answer finds the frame in
      // Received; silent mode records too.
      std::lock_guard lock(mutex_);
      received_.push_back(frame);
    }
    if (silent_) continue;
    if (id == 1020 && answerLogin_) {
      Write(client, MessageBytes(1021, std::string("{\"type\":1021,\"id\":\"login\",\"result\":") +
                                           (loginResult_ ? "true" : "false") + ",\"message\":\"\"}"));
    } else if (id == 1012 && answerPing_) {
      Write(client, MessageBytes(1013, "{\"type\":1013}"));
    }
  }
  client.in.erase(client.in.begin(), client.in.begin() + static_cast<std::ptrdiff_t>(start));
}

void LoopbackSocketServer::Run() {
  std::vector<pollfd> fds;
  while (!stop_) {
    fds.clear();
    fds.push_back({listen_, POLLIN, 0});
    fds.push_back({wake_, POLLIN, 0});
    for (Client* client : clients_) fds.push_back({client->fd, POLLIN, 0});
    const int n = ::poll(fds.data(), fds.size(), 200);
    if (stop_) break;
    if (n < 0 && errno != EINTR) break;
    if (fds[1].revents & POLLIN) {
      // Reading resets the eventfd to zero; left unread, it would make every later poll return at
      // once.
      uint64_t count = 0;
      [[maybe_unused]] const ssize_t r = ::read(wake_, &count, sizeof count);
    }
    std::vector<std::function<void()>> commands;
    {
      std::lock_guard lock(mutex_);
      // Taken out under the lock but run without it, so a blocking send doesn't hold up test
      // threads.
      commands.swap(commands_);
    }
    for (auto& command : commands) command();
    // Client i was polled at index i + 2, after the listener and the wake descriptor. clients_
    // must not change between the poll and this loop, or the indexes would point at the wrong
    // connection; hence accept and sweep come later.
    for (size_t i = 0; i < clients_.size(); ++i) {
      Client& client = *clients_[i];
      if (client.closing || !(fds.size() > i + 2 && (fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR)))) continue;
      uint8_t buffer[65536];
      const ssize_t got = ::recv(client.fd, buffer, sizeof buffer, 0);
      if (got <= 0) {
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        client.closing = true;
        continue;
      }
      client.in.insert(client.in.end(), buffer, buffer + got);
      HandleFrames(client);
    }
    if (fds[0].revents & POLLIN) {
      const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) {
        auto* client = new Client;
        client->fd = fd;
        client->number = ++connections_;
        client->closing = closeOnAccept_;
        clients_.push_back(client);
      }
    }
    // Closed connections go; the newest open one is the one tests talk to.
    for (auto it = clients_.begin(); it != clients_.end();) {
      if ((*it)->closing) {
        ::shutdown((*it)->fd, SHUT_RDWR);
        ::close((*it)->fd);
        delete *it;
        it = clients_.erase(it);
      } else {
        ++it;
      }
    }
    // Set after the accept and the sweep, so ConnectionCount can already be 1 while HasClient is
    // still false.
    hasClient_ = !clients_.empty();
  }
}

HangingPort::HangingPort() {
  listen_ = ListenOn(0, &port_);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port_);
  // Fill the accept queue (it holds backlog + 1); later requests are dropped.
  for (int i = 0; i < 3; ++i) {
    // Non-blocking, so a connect that gets no answer returns at once rather than hanging the
    // constructor.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    [[maybe_unused]] const int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    fillers_.push_back(fd);
  }
  ::usleep(50 * 1000);
}

HangingPort::~HangingPort() {
  for (int fd : fillers_) ::close(fd);
  ::close(listen_);
}

uint16_t ClosedPort() {
  uint16_t port = 0;
  // Binding to a port the kernel picks finds one that was free, with no fixed number to clash; the
  // listener is closed before the number is returned.
  const int fd = ListenOn(1, &port);
  ::close(fd);
  return port;
}

}  // namespace ZovTest
