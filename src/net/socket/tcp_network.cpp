/*
 * Runs a TCP connection with one I/O thread per attempt, while the main thread drives time-outs
 * and pings. Connect() publishes an Attempt as the current one and starts its thread, which
 * connects, then loops over poll to receive frames into the receive queue and flush the send
 * buffer. Whoever ends the connection clears sock_ under stateLock_ and queues the closed notice
 * in the same step, so one connection yields one such notice. Stopped attempts stay in attempts_
 * until Reap() joins them, so Update() has to be called regularly.
 */
#include "net/socket/tcp_network.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

#include "core/util/debug/debug.h"
#include "platform/net/http.h"
#include "data/records/socket/connection_messages.h"
#include "net/socket/frame_cutter.h"
#include "net/socket/parser.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Net::Socket {

namespace {

// Absorbs floating-point rounding, so a deadline counts as reached when the clock reads a hair
// below it.
constexpr double kTimeEpsilon = 1e-6;

// The generator is shared by all callers and is not thread-safe by itself, hence the mutex around
// both draws.
std::string NewGuid() {
  static std::mutex mutex;
  static std::mt19937_64 random{std::random_device{}()};
  uint64_t hi = 0;
  uint64_t lo = 0;
  {
    std::lock_guard lock(mutex);
    hi = random();
    lo = random();
  }
  char text[40];
  // The 128 bits are split 32-16-16 from hi and 16-48 from lo, which makes 36 characters and a
  // terminator in the 40-byte array.
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xffff), static_cast<unsigned>(hi & 0xffff),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xffffffffffffULL));
  return text;
}

}  // namespace

// Shared by sock_, attempts_ and the thread's own lambda, so it outlives whichever lets go first.
// It owns both descriptors until Reap() closes them. The thread sets done as its last step, which
// tells Reap() that a join will not wait long.
struct TCPNetwork::Attempt {
  uint64_t id = 0;
  CustomAsyncState state;  // the socket and the attempt's identifier
  int wake = -1;           // eventfd that wakes the I/O thread
  sockaddr_storage addr{};
  socklen_t addrLen = 0;
  std::atomic<bool> stop{false};       // abandoned: the thread must end
  std::atomic<bool> connected{false};  // this attempt's connect completed
  std::atomic<bool> done{false};       // the thread has ended
  std::thread thread;
};

TCPNetwork::TCPNetwork(Clock clock)
    : clock_(std::move(clock)), sendBuffer_(new uint8_t[MAX_PACKET_SIZE]) {
  Protocol::PROTOCOL_CONNECTED_RES connected;
  connected.is_success = true;
  connected.code = 0;
  connected.msg = "";
  connectPacket_ = Protocol::PROTOCOL_CONNECTED_RES::MakePacket(connected);
  closePacket_ = Protocol::PROTOCOL_DISCONNECTED_RES::MakePacket();
  pingPacket_ = Protocol::PING_TO_SERVER::MakePacket();
}

// sock_ is cleared first, so a thread that fails during shutdown finds itself stale and queues no
// notice. All attempts are told to stop before the first join, which lets the threads wind down
// side by side.
TCPNetwork::~TCPNetwork() {
  {
    std::lock_guard lock(stateLock_);
    sock_.reset();
    connected_ = false;
    isConnecting_ = false;
  }
  for (auto& attempt : attempts_) StopAttempt(*attempt);
  Reap(true);
}

double TCPNetwork::Now() const {
  return clock_ ? clock_() : Engine::Net::TransportNow();
}

// Each notice is a fresh copy, so a receiver that alters its packet leaves the stored one intact.
TCPNetwork::PacketPtr TCPNetwork::SetConnectPacket() const { return std::make_shared<Packet>(connectPacket_); }
TCPNetwork::PacketPtr TCPNetwork::SetClosePacket() const { return std::make_shared<Packet>(closePacket_); }

bool TCPNetwork::Connected() const {
  std::lock_guard lock(stateLock_);
  return sock_ != nullptr && connected_;
}

bool TCPNetwork::Connect(const std::string& ip, int port) {
  {
    std::lock_guard lock(stateLock_);
    // The address is not compared: a call with another ip or port while a connection exists
    // returns true and changes nothing. Call Disconnect() first to switch servers.
    if (sock_ || isConnecting_) return true;
  }
  Reap(false);

  // A new connection starts clean, whatever the last one left behind.
  {
    std::lock_guard lock(sendLock_);
    isSend_ = false;
    sendPending_ = false;
    sendCompleteOffset_ = 0;
    sendWriteOffset_ = 0;
    sendQue_.Clear();
  }
  clientPing_ = false;
  runRecvChecker_ = false;
  // Attempt ids start at 1, so 0 matches none and the silence watch starts afresh for the next
  // connection.
  watchedAttempt_ = 0;
  connectDeadline_.reset();
  // Drops packets of the previous connection that were not yet taken, a waiting closed notice
  // included.
  recvQue_.Clear();

  // A numeric address first, else a host name; the first address found.
  addrinfo* found = nullptr;
  if (port >= 1 && port <= 65535) {
    const std::string service = std::to_string(port);
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    if (getaddrinfo(ip.c_str(), service.c_str(), &hints, &found) != 0) {
      found = nullptr;
      hints.ai_flags = AI_NUMERICSERV;
      // This lookup may query a name server and holds up the calling thread until it answers or
      // gives up.
      if (getaddrinfo(ip.c_str(), service.c_str(), &hints, &found) != 0) found = nullptr;
    }
  }
  if (!found) {
    // No attempt can start; it counts as a failed one so that the reconnect
    // rules see it (otherwise nothing would ever retry).
    Debug::LogError("[TCPNetwork] Connect: the socket address cannot be resolved");
    PushRecvQueueFirst(SetClosePacket());
    return false;
  }

  auto attempt = std::make_shared<Attempt>();
  std::memcpy(&attempt->addr, found->ai_addr, found->ai_addrlen);
  attempt->addrLen = found->ai_addrlen;
  attempt->state.sock = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
  freeaddrinfo(found);
  attempt->wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (attempt->state.sock < 0 || attempt->wake < 0) {
    Debug::LogError(std::string("[TCPNetwork] Connect: no socket: ") + std::strerror(errno));
    if (attempt->state.sock >= 0) ::close(attempt->state.sock);
    if (attempt->wake >= 0) ::close(attempt->wake);
    PushRecvQueueFirst(SetClosePacket());
    return false;
  }
  attempt->state.uuid = NewGuid();

  {
    // The attempt must be current before its thread starts: RunAttempt() compares itself with
    // sock_ and would otherwise take itself for abandoned.
    std::lock_guard lock(stateLock_);
    attempt->id = nextAttemptId_++;
    sockUuid_ = attempt->state.uuid;
    sock_ = attempt;
    connected_ = false;
    isConnecting_ = true;
  }
  connectDeadline_ = Now() + TIMEOUT_SECONDS;
  deadlineAttempt_ = attempt->id;
  attempts_.push_back(attempt);
  // The lambda uses the raw this pointer, which stays valid because the destructor joins every
  // thread in attempts_.
  attempt->thread = std::thread([this, attempt] { RunAttempt(attempt); });
  return true;
}

void TCPNetwork::Disconnect() {
  std::shared_ptr<Attempt> attempt;
  {
    std::lock_guard lock(stateLock_);
    // Without a current attempt nothing is queued, so a second call adds no second notice.
    if (!sock_) return;
    attempt = std::move(sock_);
    sock_.reset();
    connected_ = false;
    isConnecting_ = false;
    // Queued while stateLock_ is held: the I/O thread checks sock_ under the same lock, so it can
    // add no frame afterwards. Frames queued earlier remain behind the notice.
    PushRecvQueueFirst(SetClosePacket());
  }
  runRecvChecker_ = false;
  StopAttempt(*attempt);
}

void TCPNetwork::StopAttempt(Attempt& attempt) {
  // Set before the wake-up, so the woken thread sees it. The eventfd keeps its count, so a wake-up
  // sent before the thread reaches poll is not lost.
  attempt.stop = true;
  // Shutting a connected socket down ends a receive in progress; the eventfd
  // wakes a thread that waits for a connect or for room to send.
  if (attempt.connected) ::shutdown(attempt.state.sock, SHUT_RDWR);
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(attempt.wake, &one, sizeof one);
}

// Safe to call for an attempt that has already been replaced, since only the one still in sock_
// clears the state and queues a notice.
void TCPNetwork::FailCurrent(const std::shared_ptr<Attempt>& attempt, [[maybe_unused]] const char* reason) {
  bool current = false;
  {
    std::lock_guard lock(stateLock_);
    current = sock_ == attempt;
    if (current) {
      sock_.reset();
      connected_ = false;
      isConnecting_ = false;
      PushRecvQueueFirst(SetClosePacket());
    }
  }
  StopAttempt(*attempt);
  if (current) ZOV_LOG_WARNING("[TCPNetwork] connection ended: {0}", reason);
}

// With all false, just the threads that have ended are joined, so a frame is not held up. With all
// true it waits for each thread, so every attempt must have been stopped beforehand.
void TCPNetwork::Reap(bool all) {
  for (auto it = attempts_.begin(); it != attempts_.end();) {
    Attempt& attempt = **it;
    if (!all && !attempt.done) {
      ++it;
      continue;
    }
    if (attempt.thread.joinable()) attempt.thread.join();
    // Only here, once the thread is gone, are the descriptors closed, so no
    // other thread can meet a reused descriptor number.
    if (attempt.state.sock >= 0) ::close(attempt.state.sock);
    if (attempt.wake >= 0) ::close(attempt.wake);
    attempt.state.sock = -1;
    attempt.wake = -1;
    it = attempts_.erase(it);
  }
}

// A non-blocking connect normally returns EINPROGRESS. The thread then waits without a time limit
// of its own; Update() enforces the time-out by stopping the attempt.
void TCPNetwork::RunAttempt(const std::shared_ptr<Attempt>& attempt) {
  const int fd = attempt->state.sock;
  int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&attempt->addr), attempt->addrLen);
  if (rc != 0 && errno != EINPROGRESS) {
    FailCurrent(attempt, std::strerror(errno));
    attempt->done = true;
    return;
  }
  if (rc != 0) {
    pollfd fds[2] = {{fd, POLLOUT, 0}, {attempt->wake, POLLIN, 0}};
    for (;;) {
      const int n = ::poll(fds, 2, -1);
      if (attempt->stop) {
        attempt->done = true;
        return;
      }
      if (n < 0 && errno == EINTR) continue;
      // Any event on the socket ends the wait, errors included; SO_ERROR below then tells success
      // (0) from failure.
      if (n < 0 || fds[0].revents != 0) break;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error != 0) {
      FailCurrent(attempt, std::strerror(error));
      attempt->done = true;
      return;
    }
  }
  {
    std::lock_guard lock(stateLock_);
    // The lock settles a race with the time-out: either Update() cleared sock_ first and the
    // thread leaves here, or connected_ is set first and Update() lets the attempt live.
    if (sock_ != attempt) {
      // Abandoned while connecting (time-out, disconnect): its socket goes,
      // the current attempt is left alone.
      attempt->done = true;
      return;
    }
    attempt->connected = true;
    connected_ = true;
    isConnecting_ = false;
    // Queued before IoLoop() receives anything, so the connected notice comes ahead of the
    // connection's first frame.
    PushRecvQueue(SetConnectPacket());
  }
  IoLoop(attempt);
  attempt->done = true;
}

void TCPNetwork::IoLoop(const std::shared_ptr<Attempt>& attempt) {
  const int fd = attempt->state.sock;
  ReceiveBuffer buffer;
  std::vector<PacketPtr> cut;
  while (!attempt->stop) {
    bool wantWrite = false;
    {
      std::lock_guard lock(sendLock_);
      // POLLOUT is requested only while bytes wait. An idle socket is nearly always writable, so
      // asking for it constantly would make poll return at once and the loop spin.
      wantWrite = isSend_ && sendWriteOffset_ > sendCompleteOffset_;
    }
    pollfd fds[2] = {{fd, static_cast<short>(POLLIN | (wantWrite ? POLLOUT : 0)), 0}, {attempt->wake, POLLIN, 0}};
    const int n = ::poll(fds, 2, -1);
    if (attempt->stop) return;
    if (n < 0) {
      if (errno == EINTR) continue;
      FailCurrent(attempt, std::strerror(errno));
      return;
    }
    if (fds[1].revents & POLLIN) {
      uint64_t count = 0;
      // Reading resets the eventfd counter; left set, it would make every later poll return
      // immediately. Several wake-ups collapse into one read.
      [[maybe_unused]] const ssize_t got = ::read(attempt->wake, &count, sizeof count);
    }
    // Hang-ups and errors also go through recv, whose result gives the reason for the end.
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      const size_t space = buffer.WriteSpace();
      // Checked before recv, because a receive of zero bytes returns 0 and would look like a close
      // by the server.
      if (space == 0) {
        FailCurrent(attempt, "Packet recv fail.");
        return;
      }
      const ssize_t got = ::recv(fd, buffer.WriteArea(), space, 0);
      if (got == 0) {
        FailCurrent(attempt, "closed by the server");
        return;
      }
      if (got < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
        FailCurrent(attempt, std::strerror(errno));
        return;
      }
      cut.clear();
      const auto result = buffer.Commit(static_cast<size_t>(got), cut);
      if (result == ReceiveBuffer::Result::Failed) {
        FailCurrent(attempt, "Packet recv fail.");
        return;
      }
      if (result == ReceiveBuffer::Result::Frames) {
        std::lock_guard lock(stateLock_);
        // The connection may have been dropped while recv ran; its frames must not reach the queue
        // of the next one.
        if (sock_ != attempt) return;
        for (auto& packet : cut) recvQue_.Enqueue(std::move(packet));
        // Counts receives, not frames: three frames cut from one receive add 1. The silence watch
        // only looks for a change.
        recvFrames_.fetch_add(1);
      }
    }
    if (fds[0].revents & POLLOUT) {
      if (!FlushSend(attempt)) {
        FailCurrent(attempt, std::strerror(errno));
        return;
      }
    }
  }
}

// Sends what the socket accepts and returns false just for a real error. With 300 bytes waiting
// and 200 accepted, sendCompleteOffset_ becomes 200; the next writable event sends the other 100
// and both offsets return to 0.
bool TCPNetwork::FlushSend(const std::shared_ptr<Attempt>& attempt) {
  std::lock_guard lock(sendLock_);
  // A stale attempt never touches the buffer of the connection after it.
  if (attempt->stop || !isSend_ || sendWriteOffset_ <= sendCompleteOffset_) return true;
  const ssize_t sent = ::send(attempt->state.sock, sendBuffer_.get() + sendCompleteOffset_,
                              static_cast<size_t>(sendWriteOffset_ - sendCompleteOffset_), MSG_NOSIGNAL);
  if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  sendCompleteOffset_ += static_cast<int>(sent);
  if (sendCompleteOffset_ == sendWriteOffset_) {
    sendCompleteOffset_ = 0;
    sendWriteOffset_ = 0;
    isSend_ = false;
    // sendPending_ stays set while queued frames are loaded one by one. With A and B queued, one
    // completion loads A, the next loads B, and the one after finds the queue empty and clears the
    // flag.
    if (sendPending_) {
      // One queued frame per completion; later frames keep queueing behind.
      std::shared_ptr<std::vector<uint8_t>> frame;
      if (!sendQue_.TryDequeue(frame)) {
        sendPending_ = false;
      } else if (!frame->empty()) {
        // Fits without a check here, as Send() refuses frames larger than the buffer before they
        // can be queued.
        std::memcpy(sendBuffer_.get(), frame->data(), frame->size());
        sendWriteOffset_ = static_cast<int>(frame->size());
        isSend_ = true;
      }
    }
  }
  return true;
}

// True means the frame was accepted into the buffer or the queue, not that it has left the
// machine.
bool TCPNetwork::Send(const Packet& packet) {
  const int length = packet._size + Packet::PACKET_HEADER_SIZE;
  // The frame carries exactly the payload its size field gives.
  const bool payloadMissing = (packet._contents ? packet._contents->size() : 0) != packet._size;
  if (length > MAX_PACKET_SIZE || payloadMissing) {
    Debug::LogErrorFormat("[TCPNetwork] Send refused: message {0} needs a frame of {1} bytes, the send buffer holds {2}",
                          packet._msgid, length, MAX_PACKET_SIZE);
    return false;
  }
  std::shared_ptr<Attempt> attempt;
  {
    std::lock_guard lock(stateLock_);
    if (sock_ && connected_) attempt = sock_;
  }
  if (!attempt) {
    ZOV_LOG_WARNING("[TCPNetwork] Send: not connected, message {0} dropped", packet._msgid);
    return false;
  }
  bool wake = false;
  {
    std::lock_guard lock(sendLock_);
    // With 32,000 bytes written, a 1,000-byte frame would reach 33,000 and is queued. A 10-byte
    // frame after it would fit but queues too, or it would overtake. No wake-up is needed: a frame
    // that fits an empty buffer can only overflow behind bytes already being sent.
    if (sendPending_ || sendWriteOffset_ + length > MAX_PACKET_SIZE) {
      sendPending_ = true;
      sendQue_.Enqueue(std::make_shared<std::vector<uint8_t>>(Utility::Parser::PacketToByte(packet)));
    } else {
      // Laid out straight into the send buffer: a send with room asks the
      // heap for nothing.
      Utility::Parser::PacketToByte(packet, sendBuffer_.get() + sendWriteOffset_);
      sendWriteOffset_ += length;
      // Only the step from idle to sending wakes the thread; while isSend_ is set, its loop
      // already waits for the socket to take more.
      if (!isSend_) {
        isSend_ = true;
        wake = true;
      }
    }
  }
  if (wake) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(attempt->wake, &one, sizeof one);
  }
  return true;
}

// With ten packets waiting, successive calls return 4, 4 and 2. Each call overwrites the list, so
// a caller must finish with or copy it before calling again.
const std::vector<TCPNetwork::PacketPtr>& TCPNetwork::GetQueueData() {
  tempPacketBuff_.clear();
  PacketPtr packet;
  while (tempPacketBuff_.size() < static_cast<size_t>(MAX_RECV_POP_COUNT) && recvQue_.TryDequeue(packet)) {
    tempPacketBuff_.push_back(std::move(packet));
  }
  handedOver_ += tempPacketBuff_.size();
  return tempPacketBuff_;
}

void TCPNetwork::Update() {
  const double now = Now();
  Reap(false);

  // The connect time-out: an attempt still not connected after 10 seconds fails.
  if (connectDeadline_ && now + kTimeEpsilon >= *connectDeadline_) {
    connectDeadline_.reset();
    std::shared_ptr<Attempt> timedOut;
    {
      std::lock_guard lock(stateLock_);
      // The deadline is not cancelled on success, so it still fires later. The id and connected_
      // tests then make it harmless to an open or newer connection.
      if (sock_ && sock_->id == deadlineAttempt_ && !connected_) {
        timedOut = std::move(sock_);
        sock_.reset();
        isConnecting_ = false;
        PushRecvQueueFirst(SetClosePacket());
      }
    }
    if (timedOut) {
      StopAttempt(*timedOut);
      ZOV_LOG_WARNING("[TCPNetwork] connect timed out after {0} seconds", TIMEOUT_SECONDS);
    }
  }

  // The silence watch of the current connection.
  std::shared_ptr<Attempt> current;
  {
    std::lock_guard lock(stateLock_);
    if (sock_ && connected_) current = sock_;
  }
  if (!current) {
    runRecvChecker_ = false;
    return;
  }
  // The first Update() that sees a new connection starts its watch, so silence is measured from
  // that moment and not from the connect itself.
  if (watchedAttempt_ != current->id) {
    watchedAttempt_ = current->id;
    runRecvChecker_ = true;
    lastRecvTime_ = now;
    nextCheckTime_ = now + kRecvCheckSeconds;
    seenRecvFrames_ = recvFrames_.load();
    clientPing_ = false;
  }
  if (!runRecvChecker_) return;
  const uint64_t frames = recvFrames_.load();
  if (frames != seenRecvFrames_) {
    // Any complete frame, the server's pong included, ends the silence.
    seenRecvFrames_ = frames;
    lastRecvTime_ = now;
    clientPing_ = false;
  }
  // Checks run every 5 seconds, and those missed in a long frame are skipped: with the next check
  // at 105 and the time at 118, it moves to 120.
  if (now + kTimeEpsilon < nextCheckTime_) return;
  while (nextCheckTime_ <= now + kTimeEpsilon) nextCheckTime_ += kRecvCheckSeconds;

  const double silence = std::floor(now - lastRecvTime_ + kTimeEpsilon);
  // For a watch started at 100 with no frames, the check at 120 sees 20 seconds and pings, and the
  // one at 135 sees 35 and drops. Without a ping out, even a 40-second stall leads to a ping
  // first, and the drop waits for a later check.
  const bool drop = silence >= kDropSeconds && clientPing_;
  if (drop) {
    {
      std::lock_guard lock(stateLock_);
      // The I/O thread may have ended the connection since it was read above; its notice is then
      // already queued.
      if (sock_ != current) return;
      sock_.reset();
      connected_ = false;
      isConnecting_ = false;
      PushRecvQueueFirst(SetClosePacket());
    }
    runRecvChecker_ = false;
    StopAttempt(*current);
    ZOV_LOG_WARNING("[TCPNetwork] no frame for {0} seconds after a ping: connection dropped", silence);
    return;
  }
  if (silence >= kDropSeconds || (silence >= kClientPingSeconds && !clientPing_)) {
    // Set whether or not Send() succeeds. Only a new frame or a new connection clears it.
    clientPing_ = true;
    Send(pingPacket_);
  }
}

}  // namespace Zov::Net::Socket
