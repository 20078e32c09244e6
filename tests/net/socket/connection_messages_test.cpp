// Message classes to packets and back: the JSON each one writes, what reading
// accepts, and the data key a posted message carries.
#include "data/records/socket/connection_messages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "net/socket/parser.h"

namespace {

using namespace Zov::Net::Socket::Protocol;
using Zov::Net::Socket::Packet;
using Zov::Net::Socket::Utility::Parser;

// The packet must hold a payload, because the optional contents are read without a check.
std::string Json(const Packet& packet) { return Parser::ByteToString(*packet._contents); }

TEST(ConnectionMessagesTest, PacketsCarryTheirIdAndTheirFieldsWithTypeFirst) {
  EXPECT_EQ(Json(PONG::MakePacket()), "{\"type\":1010}");
  EXPECT_EQ(PONG::MakePacket()._msgid, 1010);
  EXPECT_EQ(Json(PING_TO_SERVER::MakePacket()), "{\"type\":1012}");
  EXPECT_EQ(Json(PROTOCOL_DISCONNECTED_RES::MakePacket()), "{\"type\":2}");

  // The expected text is compared whole, so the order in which the fields are written matters as
  // much as their values.
  REQUEST_LOGIN login;
  login.account_id = "acc-7";
  login.user_id = "user-9";
  login.auth_code = "token";
  const Packet packet = REQUEST_LOGIN::MakePacket(login);
  EXPECT_EQ(packet._msgid, 1020);
  EXPECT_EQ(Json(packet), "{\"type\":1020,\"account_id\":\"acc-7\",\"user_id\":\"user-9\",\"auth_code\":\"token\"}");

  REQUEST_MAP_ENTITIES area;
  area.server_id = 3;
  // The four setters fill one nested field, written as the min corner and then the max corner,
  // each as x, y.
  area.min_x(10);
  area.min_y(20);
  area.max_x(30);
  area.max_y(40);
  EXPECT_EQ(Json(REQUEST_MAP_ENTITIES::MakePacket(area)),
            "{\"type\":1060,\"server_id\":3,\"location\":[[10,20],[30,40]]}");
}

TEST(ConnectionMessagesTest, AShortcutWithoutAPositionSendsANullLocation) {
  REQUEST_SHORT_CUT_LOCATION none;
  none.entity_id = "e1";
  EXPECT_EQ(Json(REQUEST_SHORT_CUT_LOCATION::MakePacket(none)),
            "{\"type\":1090,\"location\":null,\"entity_id\":\"e1\"}");
  // The entity id left unset is written as an empty string, unlike the position, which becomes
  // null.
  REQUEST_SHORT_CUT_LOCATION at;
  at.location = {5, 6};
  EXPECT_EQ(Json(REQUEST_SHORT_CUT_LOCATION::MakePacket(at)), "{\"type\":1090,\"location\":[5,6],\"entity_id\":\"\"}");
}

// An array counts only with exactly one object in it. Text that is not such a message gives a null
// pointer, not an exception.
TEST(ConnectionMessagesTest, ParsePacketReadsAnObjectOrAOneObjectArrayInAnyKeyOrder) {
  const struct {
    std::string json;
    bool read;
  } cases[] = {
      {"{\"message\":\"ok\",\"result\":true,\"id\":\"x\",\"type\":1021}", true},
      {"[{\"result\":true,\"id\":\"x\"}]", true},
      {"[]", false},
      {"[{\"result\":true},{\"result\":true}]", false},
      {"42", false},
      {"not json", false},
      {"", false},
  };
  for (const auto& c : cases) {
    const auto message = RESPONSE_LOGIN::ParsePacket(Parser::MakePacket(1021, c.json));
    EXPECT_EQ(message != nullptr, c.read) << c.json;
    if (message) {
      EXPECT_TRUE(message->result);
      EXPECT_EQ(message->id, "x");
      // The array row carries no type in its JSON, so this 1021 is the one the message class
      // starts with.
      EXPECT_EQ(message->type, 1021);
    }
  }
}

// A missing payload and undecodable bytes throw unrelated exception types, so a caller has to
// catch both. Both differ from decodable text that is not JSON, which gives null.
TEST(ConnectionMessagesTest, APacketWithoutAReadablePayloadThrows) {
  EXPECT_THROW(RESPONSE_LOGIN::ParsePacket(Packet(1021, 0)), std::invalid_argument);
  Packet garbage(1021, 3);
  garbage._contents = std::vector<uint8_t>{1, 2, 3};
  EXPECT_THROW(RESPONSE_LOGIN::ParsePacket(garbage), std::runtime_error);
}

TEST(ConnectionMessagesTest, AMessageIsASourceRecordKeyedByItsFullName) {
  const RESPONSE_LOGIN answer;
  EXPECT_EQ(answer.type, 1021);
  // The key is the dotted full name, namespaces included, not the bare class name.
  EXPECT_EQ(answer.DataKeys(), std::vector<std::string>{"Zov.Net.Socket.Protocol.RESPONSE_LOGIN"});
  EXPECT_EQ(PONG_FROM_SERVER().type, 1013);
  EXPECT_EQ(PONG_FROM_SERVER::StaticRecordInfo().Base()->FullName(), "Zov.Net.Socket.Protocol.ProtocolBase");
}

}  // namespace
