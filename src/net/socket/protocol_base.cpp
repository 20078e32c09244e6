/*
 * Packs a message record into a packet as gzipped JSON, and unpacks in two steps: PayloadText
 * inflates the payload, then ReadMessage builds the record from that text.
 */
#include "net/socket/protocol_base.h"

#include <stdexcept>

#include "core/x/x_json_parser.h"
#include "net/json_activator.h"
#include "net/socket/parser.h"

namespace Zov::Net::Socket::Protocol::detail {

Packet MakePacket(const ProtocolBase_& message) {
  // The writer walks the dynamic class's fields, so the message's own come after `type`.
  const std::string json = Zov::X::XJsonParser::ToJson(message);
  return Utility::Parser::MakePacket(message.type, json);
}

std::string PayloadText(const Packet& packet) {
  // Parser::MakePacket leaves the payload absent when it compresses past 65535 bytes; one present
  // but empty throws later, in the inflating.
  if (!packet._contents) throw std::invalid_argument("packet " + std::to_string(packet._msgid) + " has no payload");
  return Utility::Parser::ByteToString(*packet._contents);
}

std::shared_ptr<Zov::X::XObject> ReadMessage(const Zov::X::RecordInfo& type, const std::string& json) {
  JsonActivator activator;
  // The activator is lent by address and dies on return, so nothing may keep it.
  return Zov::X::detail::ReadOne(type, json, &activator);
}

}  // namespace Zov::Net::Socket::Protocol::detail

ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::ProtocolBase_)
