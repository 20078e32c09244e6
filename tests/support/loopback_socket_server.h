#pragma once
// A socket server on 127.0.0.1 that speaks the client's frames (size LE u16,
// id LE u16, gzip JSON payload), with switches for the failure paths: go
// silent, refuse logins, close connections, send partial or raw frames. Its
// gzip is zlib's own, independent of the client's packing code.
//
// One thread runs the listener and every connection; the test thread's calls
// are handed to it, so no descriptor is shared between threads.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ZovTest {

class LoopbackSocketServer {
 public:
  struct Frame {
    int connection = 0;  // 1 for the first connection accepted
    uint16_t id = 0;
    uint16_t size = 0;
    bool decoded = false;  // the payload was a gzip stream
    std::string json;      // its text when decoded
  };

  LoopbackSocketServer();
  ~LoopbackSocketServer();
  LoopbackSocketServer(const LoopbackSocketServer&) = delete;
  LoopbackSocketServer& operator=(const LoopbackSocketServer&) = delete;

  uint16_t Port() const { return port_; }

  // Automatic answers (on by default): REQUEST_LOGIN (1020) gets RESPONSE_LOGIN
  // (1021) with `result` = the login result; PING_TO_SERVER (1012) gets
  // PONG_FROM_SERVER (1013).
  void SetLoginResult(bool result) { loginResult_ = result; }
  void SetAnswerLogin(bool on) { answerLogin_ = on; }
  void SetAnswerPing(bool on) { answerPing_ = on; }
  // No automatic answer at all while set.
  void GoSilent(bool on) { silent_ = on; }
  // Accepted connections are closed at once while set.
  void SetCloseOnAccept(bool on) { closeOnAccept_ = on; }

  // Connections accepted so far, and whether one is open now.
  int ConnectionCount() const { return connections_.load(); }
  bool HasClient() const { return hasClient_.load(); }

  // To the newest open connection: one frame of `json`, gzip-compressed.
  void Send(uint16_t id, const std::string& json);
  // To the newest open connection: these bytes as they are.
  void SendRaw(std::vector<uint8_t> bytes);
  // Closes the newest open connection.
  void CloseClient();

  // Every frame received, in arrival order.
  std::vector<Frame> Received() const;
  size_t ReceivedCount(uint16_t id) const;
  void ClearReceived();

  // Encoding helpers.
  static std::vector<uint8_t> Gzip(const std::string& text);
  static std::string Gunzip(const uint8_t* data, size_t size, bool* ok);
  static std::vector<uint8_t> FrameBytes(uint16_t id, const std::vector<uint8_t>& payload);
  static std::vector<uint8_t> MessageBytes(uint16_t id, const std::string& json) {
    return FrameBytes(id, Gzip(json));
  }

 private:
  struct Client;
  void Run();
  void Wake();
  void HandleFrames(Client& client);
  void Write(Client& client, const std::vector<uint8_t>& bytes);

  int listen_ = -1;
  int wake_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> loginResult_{true};
  std::atomic<bool> answerLogin_{true};
  std::atomic<bool> answerPing_{true};
  std::atomic<bool> silent_{false};
  std::atomic<bool> closeOnAccept_{false};
  std::atomic<int> connections_{0};
  std::atomic<bool> hasClient_{false};

  mutable std::mutex mutex_;
  std::vector<std::function<void()>> commands_;  // run on the server thread
  std::vector<Frame> received_;
  std::vector<Client*> clients_;  // server thread only
  std::thread thread_;
};

// A port on 127.0.0.1 whose connects never complete: its listener's accept
// queue is full and it accepts nothing, so new connection requests go
// unanswered until the client gives up.
class HangingPort {
 public:
  HangingPort();
  ~HangingPort();
  HangingPort(const HangingPort&) = delete;
  HangingPort& operator=(const HangingPort&) = delete;
  uint16_t Port() const { return port_; }

 private:
  int listen_ = -1;
  std::vector<int> fillers_;
  uint16_t port_ = 0;
};

// A port on 127.0.0.1 with no listener (connects are refused).
uint16_t ClosedPort();

}  // namespace ZovTest
