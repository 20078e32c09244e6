// The packing half of the message base: declared with the message records,
// built with the socket client, because only the network core packs and reads
// packets and the payload codec is its own.
#include <stdexcept>
#include <string>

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

}  // namespace Zov::Net::Socket::Protocol::detail

