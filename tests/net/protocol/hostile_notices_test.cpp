// Every socket message the client handles, its sample changed one field at a
// time (hostile_variants.h, a value of each other JSON type included): the
// message is processed as the socket manager hands it over, whatever a field
// holds, without a crash, a sanitizer report or an exception other than the
// handlers' own "no message" failure, and a message that could not be read
// whole is never posted. A value of another type that the message read with
// is one it took whole: the message reads as its sample does.
//
// The samples are the development server's where it sends the message (the
// chat greeting, the answers of a map request, a search and a shortcut, the
// page refresh); the others, which it never sends, are built from the
// message's record: its default values, each record it holds given, and each
// list and dictionary one element.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/x/record.h"
#include "core/x/x_json_parser.h"
#include "data/records/socket/connection_messages.h"
#include "data/records/socket/notice_messages.h"
#include "data/store/manager.h"
#include "devserver/chat_notices.h"
#include "devserver/galaxy.h"
#include "devserver/ui_refresh_notices.h"
#include "net/net_seams.h"
#include "net/protocol/devserver_fixture.h"
#include "net/protocol/hostile_variants.h"
#include "net/socket/notice_handling.h"
#include "net/socket/parser.h"
#include "net/socket/socket_manager.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"
#include "support/recording_web_calls.h"

namespace {

namespace SP = Zov::Net::Socket::Protocol;
using ZovTest::Json;
using Zov::X::RecordInfo;
using Zov::X::TypeKind;
using Zov::X::TypeOps;

constexpr size_t kFieldsPerMessage = 128;

// A value for one element of a list or dictionary, or a field a record holds.
Json SampleValue(const TypeOps& type, int depth);

// A record's own JSON, every record it holds given and each of its lists
// and dictionaries one element.
Json SampleRecord(const RecordInfo& info, int depth) {
  auto record = info.Create();
  Json json = Json::parse(Zov::X::XJsonParser::ToJson(record), nullptr, false);
  if (!json.is_object() || depth > 4) return json;
  for (const Zov::X::FieldInfo& field : info.Fields()) {
    const TypeOps& type = field.Type();
    Json& value = json[std::string(field.Name())];
    if ((type.kind == TypeKind::RecordPtr && value.is_null()) || type.kind == TypeKind::Record) {
      value = SampleRecord(type.record(), depth + 1);
    } else if (type.kind == TypeKind::String && value == "") {
      value = "1";  // texts that carry numbers (ids, counts) read as one
    } else if (type.kind == TypeKind::List && value.is_array() && value.empty()) {
      value = Json::array({SampleValue(*type.inner, depth + 1)});
    } else if (type.kind == TypeKind::Map && type.key->kind == TypeKind::String && value.is_object() &&
               value.empty()) {
      value = Json::object({{"1", SampleValue(*type.inner, depth + 1)}});
    }
  }
  return json;
}

Json SampleValue(const TypeOps& type, int depth) {
  switch (type.kind) {
    case TypeKind::Record:
    case TypeKind::RecordPtr: return SampleRecord(type.record(), depth);
    case TypeKind::List: return Json::array({SampleValue(*type.inner, depth + 1)});
    case TypeKind::String: return "1";
    case TypeKind::Bool: return true;
    case TypeKind::Map: return Json::object();
    default: return 1;
  }
}

// One message class: its record and its packet id.
struct Message {
  const RecordInfo* info;
  uint16_t id;
};

template <typename... T>
std::vector<Message> Messages() {
  return {Message{&T::StaticRecordInfo(), static_cast<uint16_t>(T::kPacketType)}...};
}

// Every message the server sends to the client (the requests and pings the
// client sends are not among them); the test checks that every handled id is.
std::vector<Message> ServerMessages() {
  using namespace SP;
  return Messages<RESPONSE_LOGIN, RESPONSE_SEND_CHAT_MESSAGE, ERROR_PACKET, RESPONSE_MAP_ENTITIES,
                  RESPONSE_MAP_ENTITIES_END, RESPONSE_MAP_ENTITY_SEARCH, RESPONSE_SHORT_CUT_LOCATION,
                  INSTANCE_MESSAGE_NOTIFY, ASSEMBLE_MEMBER_CHANGE_NOTIFY, CHAT_MESSAGE_NOTIFY, MAP_ENTITIES_ADD_NOTIFY,
                  MAP_ENTITIES_REMOVE_NOTIFY, STATION_ENTITY_MOVE_START_NOTIFY, STATION_ENTITY_MOVE_END_NOTIFY,
                  FLEET_INFO_UPDATE_NOTIFY, STATION_LOCATION_UPDATE_NOTIFY, ATTACK_STATION_NOTIFY,
                  MONSTER_FIRST_KILL_NOTIFY, ATTACK_COUNCIL_TURRET_NOTIFY, COUNCIL_POSITION_CHANGE_NOTIFY,
                  REFRESH_MISSION_NOTIFY, REFRESH_DAILY_MISSION_NOTIFY, REFRESH_ACHIEVEMENT_NOTIFY,
                  REFRESH_PERSONAL_EVENT_NOTIFY, REFRESH_SEVEN_DAYS_MISSION_NOTIFY, API_COUNCIL_ABILITY_NOTIFY,
                  REFRESH_UI_OPEN_NOTIFY, MAIL_NOTIFY, ARRIVE_PRIVATE_MESSAGE_NOTIFY, YOU_VE_GOT_MAIL_ALARM_NOTIFY,
                  CALL_GUILD_SUPPORT_NOTIFY, RECEIVE_SUPPORT, GUILD_REFRESH_NOTIFY, GUILD_MAINTENANCE_NOTIFY,
                  GUILD_FLAG_NOTIFY, CAUTION_APPROACH_NOTIFY, YOU_RE_UNDER_ATTACK_NOTIFY, CANCEL_APPROACH_NOTIFY,
                  ARRIVE_DEFENSE_SUPPORT_NOTIFY, ARRIVE_SCOUT_NOTIFY, PERSONAL_TEXT_MESSAGE_NOTIFY,
                  COUNCIL_CONQUER_UPDATE, SYSTEM_NOTICE_MESSAGE_NOTIFY, OCCUPATION_PLANET_AREA_UPDATE_NOTIFY,
                  OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY, GUILD_EVENT_NOTIFY, GUILD_POSITION_CHANGE_NOTIFY,
                  GUILD_WAR_EVENT_NOTIFY, UPDATE_GUILD_INFO_NOTIFY, REFRESH_INFO_NOTIFY, PACKAGE_POPUP, REFRESH_EVENT,
                  COMPLETE_VOYAGELOG_MISSION, SERVER_ACHIEVEMENT_UPDATE, CHAPTER_MISSION_UPDATE, UI_REFRESH_NOTIFY,
                  SPAWN_POPUP_NOTIFY>();
}

// The ids the socket manager reads itself rather than through the notices.
const std::set<uint16_t> kManagerIds = {static_cast<uint16_t>(SP::PacketType::RESPONSE_LOGIN),
                                        static_cast<uint16_t>(SP::PacketType::RESPONSE_SEND_CHAT_MESSAGE),
                                        static_cast<uint16_t>(SP::PacketType::ERROR_PACKET)};

// The development server's own messages, by id (the first of each).
std::map<uint16_t, Json> DevServerSamples() {
  std::map<uint16_t, Json> samples;
  auto keep = [&](uint16_t id, const Json& json) { samples.emplace(id, json); };
  for (const auto& [id, json] : Zov::DevServer::ChatGreeting(1'700'000'000)) keep(id, json);
  auto settings = Zov::DevServer::Galaxy::ReadSettings(ZovTest::DevServerDataDir());
  Zov::DevServer::Galaxy galaxy(settings, 1'700'000'000);
  const int x = settings.accountX;
  const int y = settings.accountY;
  const Json area = {{"server_id", settings.accountSector}, {"location", {{x - 20, y - 20}, {x + 20, y + 20}}}};
  const Json near = {{"location", {x, y}}, {"entity_level", 1}, {"entity_type", "station"}};
  for (const auto& [id, json] : galaxy.AnswerMapRequest(area)) keep(id, json);
  keep(static_cast<uint16_t>(SP::PacketType::RESPONSE_MAP_ENTITY_SEARCH), galaxy.AnswerSearch(near));
  keep(static_cast<uint16_t>(SP::PacketType::RESPONSE_SHORT_CUT_LOCATION), galaxy.AnswerShortcut(near));
  for (const auto& [id, json] : galaxy.Advance(1'700'100'000)) keep(id, json);
  if (auto refresh = Zov::DevServer::UiRefreshNotice("/api/user/account/battle/defence_support_return",
                                                     Json{{"ui_gid", "page-1"}})) {
    keep(refresh->first, refresh->second);
  }
  return samples;
}

class HostileNoticesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    calls_ = ZovTest::RecordingWebCalls::Install();
    // Posted to the data store too, so that its targets take what the messages hold.
    Zov::Net::Seams().UpdateSourceData = [this](const Zov::Net::NetSeams::Records& records) {
      Zov::Data::SourceDatas sources;
      for (const auto& record : records) {
        posted_ += record ? 1 : 0;
        sources.push_back(std::dynamic_pointer_cast<Zov::Data::ISourceData>(record));
      }
      Zov::Data::Manager::UpdateSourceData(sources);
    };
  }
  // The message as the socket manager hands it over: what a handler throws
  // ends that packet alone (the manager logs it and goes on).
  std::string Process(uint16_t id, const std::string& json) {
    try {
      Zov::Net::Socket::Manager::ProcessPacket(Zov::Net::Socket::Utility::Parser::MakePacket(id, json));
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
  std::shared_ptr<ZovTest::RecordingWebCalls> calls_;
  size_t posted_ = 0;  // records posted (a null one the store skips is none)
};

TEST_F(HostileNoticesTest, EveryHandledMessageSurvivesEachFieldNullMissingOrAtItsEnds) {
  const std::vector<Message> messages = ServerMessages();
  // Every id the client handles has its message here.
  std::set<uint16_t> listed;
  for (const Message& message : messages) listed.insert(message.id);
  for (uint32_t id = 0; id <= 0xFFFF; ++id) {
    if (Zov::Net::Socket::IsNoticeId(static_cast<uint16_t>(id))) {
      EXPECT_TRUE(listed.count(id)) << id;
    }
  }
  const std::map<uint16_t, Json> fromServer = DevServerSamples();
  ZovTest::LogCapture log;
  size_t variants = 0;
  size_t serverSamples = 0;
  // The values of another type: all of them, those read as no message, and
  // those the message took whole.
  size_t typed = 0;
  size_t typedUnread = 0;
  size_t typedTaken = 0;
  for (const Message& message : messages) {
    SCOPED_TRACE(std::string(message.info->ShortName()));
    ASSERT_TRUE(Zov::Net::Socket::IsNoticeId(message.id) || kManagerIds.count(message.id));
    const auto server = fromServer.find(message.id);
    if (server != fromServer.end()) ++serverSamples;
    const std::string sample = (server != fromServer.end() ? server->second : SampleRecord(*message.info, 0)).dump();
    log.Clear();
    EXPECT_EQ(Process(message.id, sample), "") << sample;
    for (const ZovTest::Variant& variant : ZovTest::VariantsOf(sample, *message.info, kFieldsPerMessage)) {
      SCOPED_TRACE(variant.what);
      ++variants;
      log.Clear();
      posted_ = 0;
      const std::string thrown = Process(message.id, variant.body);
      bool fillEnded = false;
      for (const std::string& line : log.Texts()) {
        if (line.rfind("XJsonUtil.Parse. Exception.", 0) == 0) fillEnded = true;
      }
      if (!thrown.empty()) {
        // The failures a handler gives, which end that packet alone and post
        // nothing: a payload that is no (whole) message, a record it needs
        // missing, a number sent as text that is none.
        const bool designed = thrown.find("is no message object") != std::string::npos ||
                              thrown.find(": no ") != std::string::npos ||
                              thrown.rfind("not an integer", 0) == 0;
        EXPECT_TRUE(designed) << thrown;
        EXPECT_EQ(posted_, 0u) << "a handler that failed posted " << posted_ << " records";
      }
      if (fillEnded) {
        EXPECT_EQ(posted_, 0u) << "a message not read whole is not posted";
      }
      if (variant.same.empty()) continue;
      ++typed;
      const auto read = Zov::Net::Socket::Protocol::detail::ReadMessage(*message.info, variant.body);
      if (!read) {
        ++typedUnread;
        EXPECT_EQ(posted_, 0u) << "a message read as none posted " << posted_ << " records";
        continue;
      }
      ++typedTaken;
      const auto same = Zov::Net::Socket::Protocol::detail::ReadMessage(*message.info, variant.same);
      ASSERT_NE(same, nullptr);
      EXPECT_EQ(Zov::X::XJsonParser::ToJson(read), Zov::X::XJsonParser::ToJson(same))
          << "a value of another type was read and posted otherwise: lost";
    }
  }
  std::cout << messages.size() << " messages (" << serverSamples << " from the development server's samples), "
            << variants << " changed messages; " << typed << " of them a value of another type: " << typedUnread
            << " read as no message, " << typedTaken << " taken whole\n";
}

}  // namespace
