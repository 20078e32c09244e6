/*
 * Splits received bytes into packets and keeps the unfinished tail at the buffer's front, where
 * the next receive continues it.
 */
#include "net/socket/frame_cutter.h"

#include <cstring>

namespace Zov::Net::Socket {

size_t CutFrames(const uint8_t* data, size_t length, std::vector<std::shared_ptr<Packet>>& out) {
  constexpr size_t header = Packet::PACKET_HEADER_SIZE;
  size_t start = 0;
  while (length - start >= header) {
    // Little-endian: bytes 2C 01 announce 300 payload bytes, header not included.
    const uint16_t size = static_cast<uint16_t>(data[start] | (data[start + 1] << 8));
    const uint16_t id = static_cast<uint16_t>(data[start + 2] | (data[start + 3] << 8));
    // A partial frame is left unconsumed, so start never passes length and the subtraction cannot
    // wrap.
    if (length - start < header + size) break;
    auto packet = std::make_shared<Packet>(id, size);
    packet->SetData(data, start + header, size);
    out.push_back(std::move(packet));
    start += header + size;
  }
  return start;
}

ReceiveBuffer::ReceiveBuffer() : data_(new uint8_t[kCapacity]) {}

ReceiveBuffer::Result ReceiveBuffer::Commit(size_t received, std::vector<std::shared_ptr<Packet>>& out) {
  const size_t total = held_ + received;
  size_t consumed = 0;
  if (total >= Packet::PACKET_HEADER_SIZE) consumed = CutFrames(data_.get(), total, out);
  held_ = total - consumed;
  if (consumed > 0) {
    // The tail may overlap its destination, so memcpy would not do.
    if (held_ > 0) std::memmove(data_.get(), data_.get() + consumed, held_);
    failCount_ = 0;
    return Result::Frames;
  }
  // A cut frame resets this count, so only consecutive reads add up.
  ++failCount_;
  if (failCount_ > kMaxReadsWithoutFrame || WriteSpace() == 0) return Result::Failed;
  return Result::Waiting;
}

void ReceiveBuffer::Reset() {
  held_ = 0;
  failCount_ = 0;
}

}  // namespace Zov::Net::Socket
