#pragma once
// One frame of the socket protocol: a little-endian 16-bit payload size, a
// little-endian 16-bit message id and the payload (a gzip stream of the
// message's JSON text). Frames follow each other on the stream with nothing
// between them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Zov::Net::Socket {

struct Packet {
  static constexpr int PACKET_HEADER_SIZE = 4;
  // A payload is kept only when its size is from 1 to this value.
  static constexpr int kMaxKeptPayload = 32766;

  uint16_t _size = 0;   // payload bytes announced by the header
  uint16_t _msgid = 0;  // message id
  std::optional<std::vector<uint8_t>> _contents;  // the payload, absent when not kept

  Packet() = default;
  Packet(uint16_t msgid, uint16_t size) : _size(size), _msgid(msgid) {}

  // Copies `size` bytes from `data + start` when 0 < size < 32767; otherwise
  // the payload stays absent.
  void SetData(const uint8_t* data, size_t start, int size);
};

}  // namespace Zov::Net::Socket
