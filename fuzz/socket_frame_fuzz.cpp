// Socket bytes come from the network: the frame cutter over any byte stream,
// cut into reads of any sizes, and every frame's payload unpacked and read as
// the message its id names (the notice handlers included, with nothing
// installed behind their seams). Must never crash, leak or hang.
//
// Input: the first byte picks the mode. Below 0x80 the rest is the raw stream
// and the first byte sets the read sizes. From 0x80 on the rest is a message id
// (2 bytes, little-endian) and a JSON text, which is packed as the server would
// pack it, so that the JSON reading of every message class is reached too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/socket/connection_messages.h"
#include "net/socket/frame_cutter.h"
#include "net/socket/notice_handling.h"
#include "net/socket/parser.h"
#include "platform/engine/log.h"

namespace {

using Zov::Net::Socket::Packet;
using Zov::Net::Socket::ReceiveBuffer;
namespace P = Zov::Net::Socket::Protocol;

void Read(const Packet& packet) {
  try {
    switch (static_cast<P::PacketType>(packet._msgid)) {
      case P::PacketType::PROTOCOL_CONNECTED_RES: (void)P::PROTOCOL_CONNECTED_RES::ParsePacket(packet); break;
      case P::PacketType::RESPONSE_LOGIN: (void)P::RESPONSE_LOGIN::ParsePacket(packet); break;
      case P::PacketType::RESPONSE_SEND_CHAT_MESSAGE: (void)P::RESPONSE_SEND_CHAT_MESSAGE::ParsePacket(packet); break;
      case P::PacketType::ERROR_PACKET: (void)P::ERROR_PACKET::ParsePacket(packet); break;
      default: Zov::Net::Socket::ProcessNotice(packet); break;
    }
  } catch (const std::exception&) {
    // A payload that cannot be read fails its handler; the manager logs that.
  }
}

void Feed(const uint8_t* data, size_t size, uint8_t seed) {
  static ReceiveBuffer buffer;
  buffer.Reset();
  std::vector<std::shared_ptr<Packet>> packets;
  size_t at = 0;
  uint32_t state = seed | 1u;
  while (at < size) {
    state = state * 1103515245u + 12345u;
    size_t n = 1 + (state >> 16) % 700;
    if (n > size - at) n = size - at;
    if (n > buffer.WriteSpace()) return;
    std::memcpy(buffer.WriteArea(), data + at, n);
    at += n;
    packets.clear();
    const auto result = buffer.Commit(n, packets);
    for (const auto& p : packets) Read(*p);
    if (result == ReceiveBuffer::Result::Failed) return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    Engine::LogSink::SetEcho(false);
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  if (mode < 0x80) {
    Feed(data + 1, size - 1, mode);
    return 0;
  }
  if (size < 3) return 0;
  const uint16_t id = static_cast<uint16_t>(data[1] | (data[2] << 8));
  const std::string_view json(reinterpret_cast<const char*>(data + 3), size - 3);
  const Packet packet = Zov::Net::Socket::Utility::Parser::MakePacket(id, json);
  if (!packet._contents) return 0;
  const auto bytes = Zov::Net::Socket::Utility::Parser::PacketToByte(packet);
  Feed(bytes.data(), bytes.size(), mode);
  return 0;
}
