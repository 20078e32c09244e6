#pragma once
// The messages of the connection itself: the two notices the transport makes
// on the device, ping and pong both ways, the login, the client's requests
// with their direct answers, and the error messages.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/socket/protocol_base.h"

namespace Zov::Net::Socket::Protocol {

// Made by the transport when a connect succeeds; never travels.
struct PROTOCOL_CONNECTED_RES : ProtocolBase<PROTOCOL_CONNECTED_RES> {
  ZOV_SOCKET_MESSAGE(PROTOCOL_CONNECTED_RES, PROTOCOL_CONNECTED_RES)
  bool is_success = false;
  int32_t code = 0;
  std::string msg;
  static void DescribeFields(Zov::X::Fields<PROTOCOL_CONNECTED_RES>& f) {
    f("is_success", &PROTOCOL_CONNECTED_RES::is_success)("code", &PROTOCOL_CONNECTED_RES::code)
     ("msg", &PROTOCOL_CONNECTED_RES::msg);
  }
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
  std::string account_id;
  std::string user_id;
  std::string auth_code;  // the web access token
  static void DescribeFields(Zov::X::Fields<REQUEST_LOGIN>& f) {
    f("account_id", &REQUEST_LOGIN::account_id)("user_id", &REQUEST_LOGIN::user_id)
     ("auth_code", &REQUEST_LOGIN::auth_code);
  }
};

struct RESPONSE_LOGIN : ProtocolBase<RESPONSE_LOGIN> {
  ZOV_SOCKET_MESSAGE(RESPONSE_LOGIN, RESPONSE_LOGIN)
  std::string id;
  bool result = false;
  std::string message;
  static void DescribeFields(Zov::X::Fields<RESPONSE_LOGIN>& f) {
    f("id", &RESPONSE_LOGIN::id)("result", &RESPONSE_LOGIN::result)("message", &RESPONSE_LOGIN::message);
  }
};

struct REQUEST_SEND_CHAT_MESSAGE : ProtocolBase<REQUEST_SEND_CHAT_MESSAGE> {
  ZOV_SOCKET_MESSAGE(REQUEST_SEND_CHAT_MESSAGE, REQUEST_SEND_CHAT_MESSAGE)
  int32_t chat_type = 0;  // a Zov.Data.Target.DataChat.MessageType value
  std::string message;
  std::string profile_image;
  std::string param;  // the JSON text of a chat parameter object
  static void DescribeFields(Zov::X::Fields<REQUEST_SEND_CHAT_MESSAGE>& f) {
    f("chat_type", &REQUEST_SEND_CHAT_MESSAGE::chat_type)("message", &REQUEST_SEND_CHAT_MESSAGE::message)
     ("profile_image", &REQUEST_SEND_CHAT_MESSAGE::profile_image)("param", &REQUEST_SEND_CHAT_MESSAGE::param);
  }
};

struct RESPONSE_SEND_CHAT_MESSAGE : ProtocolBase<RESPONSE_SEND_CHAT_MESSAGE> {
  ZOV_SOCKET_MESSAGE(RESPONSE_SEND_CHAT_MESSAGE, RESPONSE_SEND_CHAT_MESSAGE)
  int32_t result = 0;  // 1 and more: the reason the chat is prohibited
  static void DescribeFields(Zov::X::Fields<RESPONSE_SEND_CHAT_MESSAGE>& f) {
    f("result", &RESPONSE_SEND_CHAT_MESSAGE::result);
  }
};

// The map entities of a rectangle of cells of one sector.
struct REQUEST_MAP_ENTITIES : ProtocolBase<REQUEST_MAP_ENTITIES> {
  ZOV_SOCKET_MESSAGE(REQUEST_MAP_ENTITIES, REQUEST_MAP_ENTITIES)
  int32_t server_id = 0;
  // [[min_x, min_y], [max_x, max_y]]; an array, never read from JSON.
  std::vector<std::vector<int32_t>> location{{0, 0}, {0, 0}};

  void min_x(int32_t value) { location[0][0] = value; }
  void min_y(int32_t value) { location[0][1] = value; }
  void max_x(int32_t value) { location[1][0] = value; }
  void max_y(int32_t value) { location[1][1] = value; }

  static void DescribeFields(Zov::X::Fields<REQUEST_MAP_ENTITIES>& f) {
    f("server_id", &REQUEST_MAP_ENTITIES::server_id)("location", &REQUEST_MAP_ENTITIES::location,
                                                     Zov::X::kNullCollection);
  }
};

struct REQUEST_MAP_ENTITY_SEARCH : ProtocolBase<REQUEST_MAP_ENTITY_SEARCH> {
  ZOV_SOCKET_MESSAGE(REQUEST_MAP_ENTITY_SEARCH, REQUEST_MAP_ENTITY_SEARCH)
  std::vector<int32_t> location;  // [x, y]; not created, so null until set
  int32_t entity_level = 0;
  std::string entity_type;
  std::string resource_type;
  static void DescribeFields(Zov::X::Fields<REQUEST_MAP_ENTITY_SEARCH>& f) {
    f("location", &REQUEST_MAP_ENTITY_SEARCH::location, Zov::X::kNullCollection)
     ("entity_level", &REQUEST_MAP_ENTITY_SEARCH::entity_level)("entity_type", &REQUEST_MAP_ENTITY_SEARCH::entity_type)
     ("resource_type", &REQUEST_MAP_ENTITY_SEARCH::resource_type);
  }
};

struct REQUEST_SHORT_CUT_LOCATION : ProtocolBase<REQUEST_SHORT_CUT_LOCATION> {
  ZOV_SOCKET_MESSAGE(REQUEST_SHORT_CUT_LOCATION, REQUEST_SHORT_CUT_LOCATION)
  std::vector<int32_t> location;  // [x, y], or null (written while empty)
  std::string entity_id;
  static void DescribeFields(Zov::X::Fields<REQUEST_SHORT_CUT_LOCATION>& f) {
    f("location", &REQUEST_SHORT_CUT_LOCATION::location, Zov::X::kNullCollection)
     ("entity_id", &REQUEST_SHORT_CUT_LOCATION::entity_id);
  }
};

struct ERROR_OCCURRED_NOTIFY : ProtocolBase<ERROR_OCCURRED_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ERROR_OCCURRED_NOTIFY, ERROR_OCCURRED_NOTIFY)
  int32_t error_code = 0;
  static void DescribeFields(Zov::X::Fields<ERROR_OCCURRED_NOTIFY>& f) {
    f("error_code", &ERROR_OCCURRED_NOTIFY::error_code);
  }
};

struct ERROR_PACKET : ProtocolBase<ERROR_PACKET> {
  ZOV_SOCKET_MESSAGE(ERROR_PACKET, ERROR_PACKET)
  std::string error_message;
  int32_t error_code = 0;
  static void DescribeFields(Zov::X::Fields<ERROR_PACKET>& f) {
    f("error_message", &ERROR_PACKET::error_message)("error_code", &ERROR_PACKET::error_code);
  }
};

}  // namespace Zov::Net::Socket::Protocol
