#pragma once
// The base of every socket message class. A message is a record (its public
// fields are its JSON keys, the message id included as `type`) and a record
// for the client data store, whose data key is its class's full name.
//
//   struct PONG : ProtocolBase<PONG> {
//     ZOV_SOCKET_MESSAGE(PONG, PONG)
//   };
//   Packet p = PONG::MakePacket();                 // {"type":1010}
//   std::shared_ptr<PONG> m = PONG::ParsePacket(p);
#include <cstdint>
#include <memory>
#include <string>

#include "core/x/record.h"
#include "data/records/source_data.h"
#include "data/records/socket/packet.h"
#include "data/records/socket/packet_type.h"

namespace Zov::Net::Socket::Protocol {

// The non-generic base (ProtocolBase in the message model; C++ cannot give a
// class and a class template one name).
struct ProtocolBase_ : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ProtocolBase_, Zov::Data::SourceData, "Zov.Net.Socket.Protocol.ProtocolBase")
  ZOV_FIELDS((uint16_t, type))
};

namespace detail {
// The packing, defined with the socket client (zov_net): only the network core
// packs and reads packets, so a lower library that called these would fail to link.
// The JSON text of a message, packed as a packet of its `type`.
Packet MakePacket(const ProtocolBase_& message);
// The payload's JSON text; throws when the packet has no payload or it is no gzip stream.
std::string PayloadText(const Packet& packet);
// The message read from a JSON text (an object, or an array of exactly one);
// null otherwise, and when a record of it stopped filling at an error.
std::shared_ptr<Zov::X::XObject> ReadMessage(const Zov::X::RecordInfo& type, const std::string& json);
// The message in the packet: its payload's text read as ReadMessage reads it
// (PayloadText's errors thrown as they are). Built with the socket client.
std::shared_ptr<Zov::X::XObject> ReadPacket(const Zov::X::RecordInfo& type, const Packet& packet);
}  // namespace detail

template <typename T>
struct ProtocolBase : ProtocolBase_ {
  ProtocolBase() { type = static_cast<uint16_t>(T::kPacketType); }

  // The message with its default values.
  static Packet MakePacket() { return detail::MakePacket(T()); }
  static Packet MakePacket(const T& data) { return detail::MakePacket(data); }

  // The message in the packet, or null when its text is no JSON object (or
  // one-object array). A packet without payload, or a payload that is no gzip
  // stream, throws: the socket manager logs that and goes on.
  static std::shared_ptr<T> ParsePacket(const Packet& packet) {
    return std::static_pointer_cast<T>(detail::ReadPacket(T::StaticRecordInfo(), packet));
  }
};

}  // namespace Zov::Net::Socket::Protocol

// Declares a message class: its record (full name "Zov.Net.Socket.Protocol.<Class>")
// and its id in PacketType.
#define ZOV_SOCKET_MESSAGE(Class, Id)                                                                \
  ZOV_RECORD_DECLARE(Class, ::Zov::Net::Socket::Protocol::ProtocolBase_, "Zov.Net.Socket.Protocol." #Class) \
  static constexpr ::Zov::Net::Socket::Protocol::PacketType kPacketType =                            \
      ::Zov::Net::Socket::Protocol::PacketType::Id;
