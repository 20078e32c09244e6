#pragma once
// The socket transport: one TCP connection to the sector's socket server at a
// time, reused for the life of the process.
//
// Threads: each connection attempt has its own I/O thread (connect, receive,
// send on a non-blocking socket). It cuts received bytes into frames and
// appends them to the locked receive queue; everything else (connect
// time-out, silence watch, sends, taking packets off the queue) runs on the
// main thread, in Update(), against the clock the transport was given. An
// attempt that is abandoned (time-out, disconnect, failure) has its thread
// woken at once and joined on a later Update or at destruction; its late
// completions never touch the current connection.
//
// Every failure ends the same way: the disconnected notice (message 2) at the
// front of the receive queue, the socket shut down and forgotten.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/socket/la_queue.h"
#include "data/records/socket/packet.h"

namespace Zov::Net::Socket {

// The state given to an attempt's operations: its socket and its identifier.
struct CustomAsyncState {
  int sock = -1;
  std::string uuid;
};

class TCPNetwork {
 public:
  // Seconds on a monotonic scale; only differences matter.
  using Clock = std::function<double()>;
  using PacketPtr = std::shared_ptr<Packet>;

  static constexpr int MAX_PACKET_SIZE = 32767;   // send buffer, and each receive
  static constexpr int BUFFER_FACTOR = 64;        // receive buffer = 64 receives
  static constexpr int MAX_RECV_POP_COUNT = 4;    // packets per hand-over
  static constexpr int TIMEOUT_SECONDS = 10;      // connect time-out
  static constexpr int kRecvCheckSeconds = 5;     // the silence watch's period
  static constexpr int kClientPingSeconds = 16;   // silence before the client ping
  static constexpr int kDropSeconds = 31;         // silence before an unanswered ping drops the connection

  // `clock` drives the connect time-out and the silence watch; null reads the
  // transports' clock (Engine::Net::TransportNow: the main frame loop's real
  // time since start-up unless the run set another).
  explicit TCPNetwork(Clock clock = nullptr);
  // Abandons every attempt and joins their threads.
  ~TCPNetwork();
  TCPNetwork(const TCPNetwork&) = delete;
  TCPNetwork& operator=(const TCPNetwork&) = delete;

  // Starts a connection attempt to `ip` (numeric address or host name) and
  // `port`. True at once when a socket exists or an attempt is under way. An
  // address that cannot be resolved (or a port outside 1..65535) gives false
  // and counts as a failed attempt (disconnected notice).
  bool Connect(const std::string& ip, int port);
  // When a socket exists: the disconnected notice at the front of the
  // receive queue, and the socket shut down.
  void Disconnect();
  // A socket exists and its connect completed.
  bool Connected() const;
  bool IsConnecting() const { return isConnecting_.load(); }

  // Frames and sends a packet. Refused (false, an error line) when the frame
  // does not fit the 32,767-byte send buffer or its payload is missing;
  // dropped (false, a warning) when no connection is open. Frames that do not
  // fit behind the bytes still waiting wait in order in the send queue.
  bool Send(const Packet& packet);

  // The receive queue is not empty.
  bool HasData() const { return recvQue_.Count() > 0; }
  size_t QueueCount() const { return recvQue_.Count(); }
  // Up to MAX_RECV_POP_COUNT packets from the front of the receive queue, in
  // order (the same list object every time, refilled by each call).
  const std::vector<PacketPtr>& GetQueueData();
  // How many packets GetQueueData has handed over, all told (a frame
  // benchmark tells a frame that handled a packet from a still one).
  uint64_t HandedOverCount() const { return handedOver_; }

  // Main thread, once per frame: the connect time-out, the silence watch
  // (client ping, drop) and the joining of finished attempt threads.
  void Update();

  // Whether a client ping is out and unanswered.
  bool ClientPing() const { return clientPing_; }
  // The identifier of the current (or last) attempt; empty before the first.
  const std::string& SockUuid() const { return sockUuid_; }
  // Attempt threads not yet joined.
  size_t ThreadCount() const { return attempts_.size(); }

 private:
  struct Attempt;

  void RunAttempt(const std::shared_ptr<Attempt>& attempt);
  void IoLoop(const std::shared_ptr<Attempt>& attempt);
  bool FlushSend(const std::shared_ptr<Attempt>& attempt);
  // Ends `attempt` when it is the current one: notice, shutdown, forgotten.
  // A stale attempt is only stopped. Any thread.
  void FailCurrent(const std::shared_ptr<Attempt>& attempt, const char* reason);
  // Stops an attempt's thread (shutdown and wake-up); any thread.
  static void StopAttempt(Attempt& attempt);
  void PushRecvQueueFirst(PacketPtr packet) { recvQue_.EnqueueFirst(std::move(packet)); }
  void PushRecvQueue(PacketPtr packet) { recvQue_.Enqueue(std::move(packet)); }
  PacketPtr SetConnectPacket() const;
  PacketPtr SetClosePacket() const;
  void Reap(bool all);
  double Now() const;

  Clock clock_;
  Packet connectPacket_;  // made once: the notices are the same every time
  Packet closePacket_;
  Packet pingPacket_;  // the keep-alive, the same every time

  // Guards the current attempt and its transitions; the flags are atomic so
  // that the main thread reads them without the lock.
  mutable std::mutex stateLock_;
  std::shared_ptr<Attempt> sock_;  // _sock: the current attempt
  std::atomic<bool> connected_{false};
  std::atomic<bool> isConnecting_{false};
  std::atomic<uint64_t> recvFrames_{0};  // bumped by the I/O thread per receive that cut frames
  uint64_t nextAttemptId_ = 1;
  std::string sockUuid_;

  Utility::LAQueue<PacketPtr> recvQue_;
  std::vector<PacketPtr> tempPacketBuff_;
  uint64_t handedOver_ = 0;  // main thread only

  // _send_lock: the send buffer, its offsets, the two flags and the queue order.
  std::mutex sendLock_;
  std::unique_ptr<uint8_t[]> sendBuffer_;
  int sendCompleteOffset_ = 0;
  int sendWriteOffset_ = 0;
  bool isSend_ = false;
  bool sendPending_ = false;
  Utility::LAQueue<std::shared_ptr<std::vector<uint8_t>>> sendQue_;

  // Main thread only.
  std::vector<std::shared_ptr<Attempt>> attempts_;  // threads to join
  std::optional<double> connectDeadline_;
  uint64_t deadlineAttempt_ = 0;
  uint64_t watchedAttempt_ = 0;  // the attempt the silence watch runs for (0: none)
  bool runRecvChecker_ = false;  // _run_recv_checker
  double lastRecvTime_ = 0.0;    // _last_recv_time
  double nextCheckTime_ = 0.0;
  uint64_t seenRecvFrames_ = 0;
  bool clientPing_ = false;  // _client_ping
};

}  // namespace Zov::Net::Socket
