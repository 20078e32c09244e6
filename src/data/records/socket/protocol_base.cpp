#include "data/records/socket/protocol_base.h"

#include "core/x/json_fill_errors.h"
#include "core/x/x_json_parser.h"
#include "data/records/json_activator.h"

namespace Zov::Net::Socket::Protocol::detail {

// MakePacket and PayloadText are built with the socket client
// (net/socket/protocol_base_packing.cpp): the payload codec is the network core's.

std::shared_ptr<Zov::X::XObject> ReadMessage(const Zov::X::RecordInfo& type, const std::string& json) {
  JsonActivator activator;
  const uint64_t ended = Zov::X::detail::FillsEnded();
  const uint64_t notTaken = Zov::X::detail::ValuesNotTaken();
  auto message = Zov::X::detail::ReadOne(type, json, &activator);
  // A message one of whose records stopped filling at an error (the mapper
  // logged the field), or one of whose fields came in a type it does not take,
  // is not whole: those fields would pass their starting values off as the
  // server's. It reads as no message.
  if (Zov::X::detail::FillsEnded() != ended || Zov::X::detail::ValuesNotTaken() != notTaken) return nullptr;
  return message;
}

}  // namespace Zov::Net::Socket::Protocol::detail

ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::ProtocolBase_)
