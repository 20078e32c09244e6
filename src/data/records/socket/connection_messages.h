#pragma once
// The messages of the connection itself: the two notices the transport makes
// on the device, ping and pong both ways, the login, the client's requests
// with their direct answers, and the error messages.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/socket/protocol_base.h"

namespace Zov::Net::Socket::Protocol {

// Made by the transport when a connect succeeds; never travels.
struct PROTOCOL_CONNECTED_RES : ProtocolBase<PROTOCOL_CONNECTED_RES> {
  ZOV_SOCKET_MESSAGE(PROTOCOL_CONNECTED_RES, PROTOCOL_CONNECTED_RES)
  ZOV_FIELDS(
    (bool, is_success)
    (int32_t, code)
    (std::string, msg))
};

// Made by the transport when a connection ends or an attempt fails; never travels.
struct PROTOCOL_DISCONNECTED_RES : ProtocolBase<PROTOCOL_DISCONNECTED_RES> {
  ZOV_SOCKET_MESSAGE(PROTOCOL_DISCONNECTED_RES, PROTOCOL_DISCONNECTED_RES)
};

// The client's answer to the server's PING.
struct PONG : ProtocolBase<PONG> {
  ZOV_SOCKET_MESSAGE(PONG, PONG)
};

struct PING : ProtocolBase<PING> {
  ZOV_SOCKET_MESSAGE(PING, PING)
};

// The client's own ping, sent by the silence watch.
struct PING_TO_SERVER : ProtocolBase<PING_TO_SERVER> {
  ZOV_SOCKET_MESSAGE(PING_TO_SERVER, CLIENT_PING)
};

// The server's answer to PING_TO_SERVER; its arrival alone resets the silence.
struct PONG_FROM_SERVER : ProtocolBase<PONG_FROM_SERVER> {
  ZOV_SOCKET_MESSAGE(PONG_FROM_SERVER, CLINET_PONG)
};

struct REQUEST_LOGIN : ProtocolBase<REQUEST_LOGIN> {
  ZOV_SOCKET_MESSAGE(REQUEST_LOGIN, REQUEST_LOGIN)
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, user_id)
    (std::string, auth_code))  // the web access token
};

struct RESPONSE_LOGIN : ProtocolBase<RESPONSE_LOGIN> {
  ZOV_SOCKET_MESSAGE(RESPONSE_LOGIN, RESPONSE_LOGIN)
  ZOV_FIELDS(
    (std::string, id)
    (bool, result)
    (std::string, message))
};

struct REQUEST_SEND_CHAT_MESSAGE : ProtocolBase<REQUEST_SEND_CHAT_MESSAGE> {
  ZOV_SOCKET_MESSAGE(REQUEST_SEND_CHAT_MESSAGE, REQUEST_SEND_CHAT_MESSAGE)
  ZOV_FIELDS(
    (int32_t, chat_type)  // a Zov.Data.Target.DataChat.MessageType value
    (std::string, message)
    (std::string, profile_image)
    (std::string, param))  // the JSON text of a chat parameter object
};

struct RESPONSE_SEND_CHAT_MESSAGE : ProtocolBase<RESPONSE_SEND_CHAT_MESSAGE> {
  ZOV_SOCKET_MESSAGE(RESPONSE_SEND_CHAT_MESSAGE, RESPONSE_SEND_CHAT_MESSAGE)
  ZOV_FIELDS(
    (int32_t, result))  // 1 and more: the reason the chat is prohibited
};

// The map entities of a rectangle of cells of one sector.
struct REQUEST_MAP_ENTITIES : ProtocolBase<REQUEST_MAP_ENTITIES> {
  ZOV_SOCKET_MESSAGE(REQUEST_MAP_ENTITIES, REQUEST_MAP_ENTITIES)

  void min_x(int32_t value) { location[0][0] = value; }
  void min_y(int32_t value) { location[0][1] = value; }
  void max_x(int32_t value) { location[1][0] = value; }
  void max_y(int32_t value) { location[1][1] = value; }

  ZOV_FIELDS(
    (int32_t, server_id)
    // [[min_x, min_y], [max_x, max_y]]; an array, never read from JSON.
    (std::vector<std::vector<int32_t>>, location, (std::vector<std::vector<int32_t>>{{0, 0}, {0, 0}}), Zov::X::kNullCollection))
};

struct REQUEST_MAP_ENTITY_SEARCH : ProtocolBase<REQUEST_MAP_ENTITY_SEARCH> {
  ZOV_SOCKET_MESSAGE(REQUEST_MAP_ENTITY_SEARCH, REQUEST_MAP_ENTITY_SEARCH)
  ZOV_FIELDS(
    (std::vector<int32_t>, location, Zov::X::kNullCollection)  // [x, y]; not created, so null until set
    (int32_t, entity_level)
    (std::string, entity_type)
    // None (written as null) for a kind without a sub type.
    (std::optional<std::string>, resource_type))
};

struct REQUEST_SHORT_CUT_LOCATION : ProtocolBase<REQUEST_SHORT_CUT_LOCATION> {
  ZOV_SOCKET_MESSAGE(REQUEST_SHORT_CUT_LOCATION, REQUEST_SHORT_CUT_LOCATION)
  ZOV_FIELDS(
    (std::vector<int32_t>, location, Zov::X::kNullCollection)  // [x, y], or null (written while empty)
    (std::string, entity_id))
};

struct ERROR_OCCURRED_NOTIFY : ProtocolBase<ERROR_OCCURRED_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ERROR_OCCURRED_NOTIFY, ERROR_OCCURRED_NOTIFY)
  ZOV_FIELDS(
    (int32_t, error_code))
};

struct ERROR_PACKET : ProtocolBase<ERROR_PACKET> {
  ZOV_SOCKET_MESSAGE(ERROR_PACKET, ERROR_PACKET)
  ZOV_FIELDS(
    (std::string, error_message)
    (int32_t, error_code))
};

}  // namespace Zov::Net::Socket::Protocol
