#pragma once
// Cutting the received byte stream into frames. Pure code over bytes, with no
// socket behind it, so it is tested and fuzzed on its own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/records/socket/packet.h"

namespace Zov::Net::Socket {

// Cuts every whole frame from the front of `data` (header, then as many
// payload bytes as the header announces) and appends one packet per frame to
// `out`, in stream order. A payload is kept only when its size is 1 to 32,766
// (Packet::SetData); larger or empty frames are still consumed, so the stream
// stays in step. Returns the bytes consumed; what is left is the start of a
// frame still incomplete.
size_t CutFrames(const uint8_t* data, size_t length, std::vector<std::shared_ptr<Packet>>& out);

// The receive buffer of one connection: bytes not yet cut into frames stay at
// its front, each receive appends at most kReadSize bytes behind them.
class ReceiveBuffer {
 public:
  static constexpr size_t kReadSize = 32767;                // MAX_PACKET_SIZE
  static constexpr size_t kCapacity = kReadSize * 64;       // MAX_PACKET_SIZE x BUFFER_FACTOR
  static constexpr int kMaxReadsWithoutFrame = 64;          // the 65th such read fails

  enum class Result {
    Waiting,  // no frame completed yet; post the next receive
    Frames,   // at least one frame was cut
    Failed,   // too many receives without a frame, or no room for another receive
  };

  ReceiveBuffer();

  // Where the next receive writes, and how much it may write: kReadSize, or 0
  // when the buffer cannot hold that much more (the receive must not be posted).
  uint8_t* WriteArea() { return data_.get() + held_; }
  size_t WriteSpace() const { return kCapacity - held_ >= kReadSize ? kReadSize : 0; }

  // Accounts for `received` bytes written at WriteArea, cuts the frames now
  // complete into `out` and keeps the rest at the front.
  Result Commit(size_t received, std::vector<std::shared_ptr<Packet>>& out);

  void Reset();
  size_t Held() const { return held_; }
  int FailCount() const { return failCount_; }

 private:
  std::unique_ptr<uint8_t[]> data_;
  size_t held_ = 0;    // _recv_write_offset
  int failCount_ = 0;  // _recv_fail_count
};

}  // namespace Zov::Net::Socket
