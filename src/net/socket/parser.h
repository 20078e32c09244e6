#pragma once
// Packing of socket payloads: JSON text as UTF-8, gzip-compressed at level 6,
// and back. Payloads come from the network, so unpacking is bounded: a payload
// that inflates past kMaxDecompressedBytes is refused before that much is
// allocated.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/socket/packet.h"

namespace Zov::Net::Socket::Utility {

class Parser {
 public:
  using Bytes = std::vector<uint8_t>;

  static constexpr int kCompressionLevel = 6;
  static constexpr size_t kCopyBufferSize = 512;
  // The most bytes one payload may inflate to.
  static constexpr size_t kMaxDecompressedBytes = size_t{4} << 20;

  // The text's UTF-8 bytes, gzip-compressed.
  static Bytes StringToByte(std::string_view text);
  // The payload gunzipped, as UTF-8 text. Throws std::runtime_error for bytes
  // that are no gzip stream and std::length_error past the size bound.
  static std::string ByteToString(const Bytes& bytes);
  static std::string ByteToString(const uint8_t* data, size_t size);
  // The same into `text`, emptied first: its room is kept, so a buffer used
  // for every payload allocates only when a payload outgrows it.
  static void ByteToString(const uint8_t* data, size_t size, std::string& text);

  static Bytes CompressGZip(const uint8_t* data, size_t size);
  static Bytes CompressGZip(const Bytes& bytes) { return CompressGZip(bytes.data(), bytes.size()); }
  // Every gzip member of the input, inflated and joined (errors as ByteToString).
  static Bytes DecompressGZip(const uint8_t* data, size_t size, size_t maxBytes = kMaxDecompressedBytes);
  static Bytes DecompressGZip(const Bytes& bytes) { return DecompressGZip(bytes.data(), bytes.size()); }

  // A packet of message `id` whose payload is the compressed JSON text. The
  // size field holds the compressed length (65535 at most); a payload longer
  // than a packet can keep is left absent, and such a packet is refused by Send.
  static Packet MakePacket(uint16_t id, std::string_view json);
  // Header and payload laid out as on the wire.
  static Bytes PacketToByte(const Packet& packet);
  // The same into `out`, which has room for the header and the payload.
  static void PacketToByte(const Packet& packet, uint8_t* out);

  // Traffic logging hooks; they do nothing (payloads are never logged).
  static void LogSend(uint16_t, std::string_view) {}
  static void LogRecv(uint16_t, std::string_view) {}
};

}  // namespace Zov::Net::Socket::Utility
