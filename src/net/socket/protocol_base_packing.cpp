// The packing half of the message base: declared with the message records,
// built with the socket client, because only the network core packs and reads
// packets and the payload codec is its own.
#include <stdexcept>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/socket/protocol_base.h"
#include "net/socket/parser.h"

namespace Zov::Net::Socket::Protocol::detail {

Packet MakePacket(const ProtocolBase_& message) {
  // The writer walks the dynamic class's fields, so the message's own come after `type`.
  const std::string json = Zov::X::XJsonParser::ToJson(message);
  return Utility::Parser::MakePacket(message.type, json);
}

std::string PayloadText(const Packet& packet) {
  if (!packet._contents) throw std::invalid_argument("packet " + std::to_string(packet._msgid) + " has no payload");
  return Utility::Parser::ByteToString(*packet._contents);
}

std::shared_ptr<Zov::X::XObject> ReadPacket(const Zov::X::RecordInfo& type, const Packet& packet) {
  if (!packet._contents) throw std::invalid_argument("packet " + std::to_string(packet._msgid) + " has no payload");
  // Each thread inflates its payloads into one kept text, so a packet costs
  // no text of its own; the records copy what they keep. A read started
  // while the kept text is in use (none does today: the records are filled
  // before anything else runs) inflates into a text of its own.
  struct KeptPayload {
    std::string text;
    bool busy = false;
  };
  thread_local KeptPayload kept;
  if (kept.busy) return ReadMessage(type, PayloadText(packet));
  struct Lease {
    KeptPayload& kept;
    explicit Lease(KeptPayload& k) : kept(k) { kept.busy = true; }
    ~Lease() {
      // An unusually large payload gives its room back.
      constexpr size_t kKeptRoom = 64u << 10;
      if (kept.text.capacity() > kKeptRoom) std::string().swap(kept.text);
      kept.busy = false;
    }
  } lease(kept);
  const std::vector<uint8_t>& bytes = *packet._contents;
  Utility::Parser::ByteToString(bytes.data(), bytes.size(), kept.text);
  return ReadMessage(type, kept.text);
}

}  // namespace Zov::Net::Socket::Protocol::detail

