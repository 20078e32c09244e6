#include "data/records/socket/protocol_base.h"

#include "core/x/x_json_parser.h"
#include "data/records/json_activator.h"

namespace Zov::Net::Socket::Protocol::detail {

// MakePacket and PayloadText are built with the socket client
// (net/socket/protocol_base_packing.cpp): the payload codec is the network core's.

std::shared_ptr<Zov::X::XObject> ReadMessage(const Zov::X::RecordInfo& type, const std::string& json) {
  JsonActivator activator;
  return Zov::X::detail::ReadOne(type, json, &activator);
}

}  // namespace Zov::Net::Socket::Protocol::detail

ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::ProtocolBase_)
