#include "data/records/socket/connection_messages.h"

// The record infos of connection_messages.h.
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::PROTOCOL_CONNECTED_RES)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::PROTOCOL_DISCONNECTED_RES)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::PONG)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::PING)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::PING_TO_SERVER)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::PONG_FROM_SERVER)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::REQUEST_LOGIN)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::RESPONSE_LOGIN)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::REQUEST_SEND_CHAT_MESSAGE)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::RESPONSE_SEND_CHAT_MESSAGE)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::REQUEST_MAP_ENTITIES)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::REQUEST_MAP_ENTITY_SEARCH)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::REQUEST_SHORT_CUT_LOCATION)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::ERROR_OCCURRED_NOTIFY)
ZOV_RECORD_DEFINE(Zov::Net::Socket::Protocol::ERROR_PACKET)
