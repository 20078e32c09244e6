// The private-message rooms and messages: the unread mark through list
// entries and arrivals, room titles and previews, and the room and message
// records.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/mail_records.h"
#include "data/state/social/chat_state.h"
#include "data/state/social/mail_targets.h"
#include "data/store/local/chat_param.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "platform/engine/date_time.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace TDataMessenger = Zov::Data::Target::DataMessenger;
namespace Chat = Zov::Data::Target::DataChat;

// One string plays several parts in the records built here: it is the room id, the account id and
// the nickname of its users. An expectation on "pilot" therefore fits a room's id as well as its
// title, and only the guild tag tells users apart further.
class MessengerStateTest : public ZovTest::LoopFixture {
 protected:
  // The string table is static and outlives a test, so the row the title test loads has to go
  // before the next test looks up a text.
  void TearDown() override {
    Zov::Table::Manager::str_table.dicData.Clear();
    LoopFixture::TearDown();
  }
  static std::shared_ptr<P::DataMessengerUser> User(const std::string& tag, const std::string& nick) {
    auto user = std::make_shared<P::DataMessengerUser>();
    user->AccountId = nick;
    user->GuildShortName = tag;
    user->NickName = nick;
    return user;
  }
  // An unread count of kUnknownUnread stands for an arrival: the room then gets no TargetUser, as
  // a single message names just its sender. Any other count gives a listed room with a partner
  // tagged ABC. SendTime is left alone, so rooms from here tie in the newest-first order unless a
  // test sets it.
  static P::DataMessengerRoom Room(const std::string& id, int32_t unread, const std::string& text = "hi") {
    P::DataMessengerRoom room;
    room.Id = id;
    room.Unread = unread;
    room.LastMessage = std::make_shared<P::DataMessengerMessage>();
    room.LastMessage->Id = id + "-last";
    room.LastMessage->Message = text;
    room.LastMessage->Sender = User("", id);
    if (unread != P::DataMessengerRoom::kUnknownUnread) room.TargetUser = User("ABC", id);
    return room;
  }
  // A set-and-add record updates or adds the rooms it names and leaves the others in place. Tests
  // that need rooms to drop out build a SourceMessengerRoomSet instead.
  static std::shared_ptr<P::SourceMessengerRoomSetAndAdd> Rooms(std::vector<P::DataMessengerRoom> rooms) {
    auto record = std::make_shared<P::SourceMessengerRoomSetAndAdd>();
    record->Data = std::move(rooms);
    return record;
  }
};

// One target goes through all the steps, so each count builds on the one before and the order of
// the steps matters. From 0, two arrivals count 1 and 2; a listing then puts 5 in place of the 2
// instead of adding to it, and a listed 0 marks the room read again.
TEST_F(MessengerStateTest, ListEntriesTakeTheServersUnreadCountAndAnArrivalAddsOne) {
  TDataMessenger::TargetMessengerRoom rooms;
  struct Step {
    const char* name;
    int32_t unread;  // -1: a room made from one arrived message
    int32_t count;
    bool read;
  };
  const Step steps[] = {
      {"listed, all read", 0, 0, true},
      {"a message arrives", -1, 1, false},
      {"another arrives", -1, 2, false},
      {"listed again", 5, 5, false},
      {"read on the server", 0, 0, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    EXPECT_TRUE(rooms.UpdateBy(Rooms({Room("pilot", step.unread)})));
    ASSERT_EQ(rooms.Informations().size(), 1u);
    EXPECT_EQ(rooms.Informations()[0]->UnreadCount, step.count);
    EXPECT_EQ(rooms.Informations()[0]->IsRead(), step.read);
  }
  EXPECT_EQ(rooms.Informations()[0]->TargetUser->GuildShortName, "ABC") << "an arrival keeps the partner";
}

TEST_F(MessengerStateTest, TitlesAndPreviewsAreCutAtCodePoints) {
  // The row is the text for the room whose id is GUILD. That room also has a partner tagged ABC
  // here, and the expected title "Guild" shows that the id outranks the partner's tag and name.
  Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":101814,"ENG":"Guild"}])", false);
  TDataMessenger::TargetMessengerRoom::Information room;
  room.Set(Room("pilot", 0));
  EXPECT_EQ(room.ListTitle(), "[ABC]pilot");
  room.TargetUser->GuildShortName.clear();
  EXPECT_EQ(room.ListTitle(), "pilot");
  room.Set(Room("GUILD", 0));
  EXPECT_EQ(room.ListTitle(), "Guild");

  const std::string thirty(30, 'a');
  const std::string accents = "\xC3\xA9";  // one code point, two bytes
  struct Case {
    std::string text, shown;
  };
  // The limit is 30 code points. Thirty-one letters lose the last one and gain the dots. In the
  // third case the accent is code point 30 but bytes 30 and 31, so a cut by bytes would split it.
  // Thirty accents take 60 bytes and still pass uncut.
  const Case cases[] = {
      {thirty, thirty},
      {thirty + "b", thirty + "..."},
      {std::string(29, 'a') + accents + "z", std::string(29, 'a') + accents + "..."},
      {[&] {
         std::string all;
         for (int i = 0; i < 30; ++i) all += accents;
         return all;
       }(),
       [&] {
         std::string all;
         for (int i = 0; i < 30; ++i) all += accents;
         return all;
       }()},
  };
  for (const auto& c : cases) {
    // The text is assigned straight to the field, so Set and the sender's parameter have no part
    // in what the preview shows.
    room.LastMessage = c.text;
    EXPECT_EQ(room.ListDescription(), c.shown) << c.text;
  }
}

TEST_F(MessengerStateTest, TheLastMessageIsRenderedByItsSendersParameter) {
  // The added "!" makes rendered text differ from the raw text, so the test can tell whether the
  // parameter was used.
  class Shouting : public Zov::Data::Local::ChattingMessage::Source::IChatParam {
   public:
    std::string ParseMessage(const std::string& content) override { return content + "!"; }
    bool IsGMMessage() const override { return false; }
  };
  Chat::Seams().ParseParam = [](Chat::MessageType type, const std::string& text)
      -> std::shared_ptr<Chat::IChatParam> {
    if (type != Chat::MessageType::PersonalChattingGuildVote || text.empty()) return nullptr;
    return std::make_shared<Shouting>();
  };
  Chat::Seams().ParseMessage = [](const Chat::IChatParam& param, const std::string& content) -> std::optional<std::string> {
    // ParseMessage is not const while the seam hands over a const reference. The cast is allowed
    // because the object behind it was created non-const by make_shared.
    return const_cast<Chat::IChatParam&>(param).ParseMessage(content);
  };
  auto room = Room("pilot", 0, "vote");
  room.LastMessage->ChatType = static_cast<int32_t>(Chat::MessageType::PersonalChattingGuildVote);
  room.LastMessage->Sender->Param = R"({"vote":1})";
  TDataMessenger::TargetMessengerRoom::Information info;
  EXPECT_EQ(info.Set(room).LastMessage, "vote!");
  // The same info is set again, so the plain "vote" also proves that the rendered "vote!" of the
  // first call is not kept. With empty text the parser above gives null.
  room.LastMessage->Sender->Param.clear();
  EXPECT_EQ(info.Set(room).LastMessage, "vote") << "no parameter: the text as it came";
}

TEST_F(MessengerStateTest, RoomsAreNewestFirstAndRoomsOfOneSecondKeepTheirOrder) {
  TDataMessenger::TargetMessengerRoom rooms;
  auto At = [](const std::string& id, int64_t sent) {
    auto room = Room(id, 0);
    room.LastMessage->SendTime = sent;
    return room;
  };
  auto Order = [&rooms] {
    std::vector<std::string> ids;
    for (const auto& room : rooms.Informations()) ids.push_back(room->Id);
    return ids;
  };
  // The two rooms sent at 200 share a rank and must stay in the order of the record, which an
  // unstable sort would not guarantee.
  rooms.UpdateBy(Rooms({At("old", 100), At("new", 300), At("tie-1", 200), At("tie-2", 200)}));
  EXPECT_EQ(Order(), (std::vector<std::string>{"new", "tie-1", "tie-2", "old"}));
  rooms.UpdateBy(Rooms({At("old", 400)}));
  EXPECT_EQ(Order(), (std::vector<std::string>{"old", "new", "tie-1", "tie-2"})) << "a fresh message lifts its room";
  auto complete = std::make_shared<P::SourceMessengerRoomSet>();
  // The complete list names tie-2 before tie-1, yet tie-1 stays ahead: rooms already held keep
  // their order among equals. The rooms it doesn't name, old and new, are gone, and late comes
  // last with 50.
  complete->Data = {At("tie-2", 200), At("late", 50), At("tie-1", 200)};
  rooms.UpdateBy(complete);
  EXPECT_EQ(Order(), (std::vector<std::string>{"tie-1", "tie-2", "late"}));
}

TEST_F(MessengerStateTest, APrivateMessageBecomesAnUnreadChatBubbleOfItsSender) {
  class Voting : public Zov::Data::Local::ChattingMessage::Source::IChatParam {
   public:
    std::string ParseMessage(const std::string& content) override { return content; }
    bool IsGMMessage() const override { return false; }
  };
  std::vector<std::string> parsed;
  // Each call is noted as type and text, and a parameter is returned for any input. A null param
  // in a bubble can then only mean that no parser result was taken.
  Chat::Seams().ParseParam = [&parsed](Chat::MessageType type, const std::string& text)
      -> std::shared_ptr<Chat::IChatParam> {
    parsed.push_back(std::to_string(static_cast<int>(type)) + ":" + text);
    return std::make_shared<Voting>();
  };
  P::DataMessengerMessage record;
  record.Id = "m7";
  record.RoomId = "pilot";
  record.ChatType = static_cast<int32_t>(Chat::MessageType::PersonalChattingGuildVote);
  record.SendTime = 1'700'000'000;
  record.Message = "come";
  record.Sender = User("ABC", "pilot");
  record.Sender->ProfileImage = "face";
  record.Sender->VIPGrade = 4;
  record.Sender->Param = R"({"vote":1})";
  TDataMessenger::TargetMessengerMessage::Information info;
  info.Set(record);

  for (bool isNew : {true, false}) {
    SCOPED_TRACE(isNew);
    // Drops whatever was noted earlier, so the expectation at the end of the loop counts just the
    // one parse made while this bubble was built.
    parsed.clear();
    const Chat::Message bubble(info, isNew);
    EXPECT_EQ(bubble.id, "m7");
    EXPECT_EQ(bubble.isNew, isNew);
    EXPECT_FALSE(bubble.isRead);
    EXPECT_EQ(bubble.messageType, Chat::MessageType::PersonalChattingGuildVote);
    EXPECT_EQ(bubble.content, "come");
    EXPECT_EQ(bubble.time, info.SendTime);
    EXPECT_EQ(bubble.accountID, "pilot");
    EXPECT_EQ(bubble.guildShortName, "ABC");
    EXPECT_EQ(bubble.profileImage, "face");
    EXPECT_EQ(bubble.senderName, "pilot");
    EXPECT_EQ(bubble.VIP, 4);
    EXPECT_EQ(bubble.guildPosition, 0);
    EXPECT_TRUE(bubble.language.empty() && bubble.nation.empty());
    EXPECT_FALSE(bubble.isSendFail || bubble.isCancel || bubble.isShowTranslated);
    EXPECT_NE(bubble.param, nullptr);
    EXPECT_EQ(parsed, (std::vector<std::string>{"6001:{\"vote\":1}"})) << "parsed by the message's type";
  }
  // Without a sender there is no account and no parameter text, and the bubble must still be built
  // from the rest of the message.
  info.Sender = nullptr;
  const Chat::Message unsent(info, false);
  EXPECT_TRUE(unsent.accountID.empty());
  EXPECT_EQ(unsent.param, nullptr);
}

TEST_F(MessengerStateTest, RoomAndMessageRecordsKeepWhatTheyDoNotName) {
  TDataMessenger::TargetMessengerRoom rooms;
  TDataMessenger::TargetMessengerMessage messages;
  ZovTest::LogCapture log;
  P::DataMessengerRoom noLast = Room("x", 0);
  noLast.LastMessage = nullptr;
  auto first = Room("a", 0);
  auto second = Room("a", 3);
  // No send times are set, so the rooms stay in record order: b at index 0 and a at index 1. The
  // later record for a overwrites the earlier count of 0 with 3.
  rooms.UpdateBy(Rooms({Room("b", 0), noLast, first, second}));
  ASSERT_EQ(rooms.Informations().size(), 2u) << "a room without a last message is skipped";
  EXPECT_EQ(rooms.Informations()[1]->UnreadCount, 3) << "the second record of one room wins";
  EXPECT_FALSE(log.Texts().empty());

  auto set = std::make_shared<P::SourceMessengerMessageSetAndAdd>();
  for (const char* room : {"a", "b"}) {
    P::DataMessengerMessage message;
    message.Id = std::string("m-") + room;
    message.RoomId = room;
    message.Sender = User("", room);
    set->Data.push_back(message);
  }
  set->Data.push_back(P::DataMessengerMessage());  // no id, room or sender
  messages.UpdateBy(set);
  EXPECT_EQ(messages.Informations().size(), 2u);

  auto complete = std::make_shared<P::SourceMessengerRoomSet>();
  complete->Data = {Room("a", 0)};
  EXPECT_TRUE(rooms.UpdateBy(complete));
  ASSERT_EQ(rooms.Informations().size(), 1u);
  EXPECT_EQ(rooms.Informations()[0]->Id, "a");
  EXPECT_EQ(messages.Informations().size(), 2u) << "a room the list drops keeps its messages";

  // Locking an unknown room still answers true, but it must neither add a room nor lock the one
  // that is held.
  EXPECT_TRUE(rooms.UpdateBy(std::make_shared<P::SourceMessengerRoomLock>("missing", true)));
  EXPECT_FALSE(rooms.Informations()[0]->IsLock);
  // The removal names a room, not a message: the message target drops what belongs to room b and
  // keeps m-a.
  auto removal = std::make_shared<P::SourceMessengerRoomRemove>(std::vector<std::string>{"b"});
  messages.UpdateBy(removal);
  EXPECT_EQ(messages.Informations().size(), 1u);
}

// Times read in the device's zone: the room list's moment in the shared
// 12-hour form, a message's on the 24-hour clock.
TEST_F(MessengerStateTest, SendTimesReadInTheDevicesTimeZone) {
  // The fake clock supplies the zone, nine hours ahead of UTC, so the expected texts don't depend
  // on the machine running the test. 13:00:05 UTC reads as 22:00:05, shown as PM 10:00:05.
  Engine::WallClock::SetFake(Engine::DateTime(2026, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc),
                             Engine::TimeSpan::FromHoursWhole(9));
  const int64_t sent = 1'767'272'405;  // 2026-01-01 13:00:05 UTC
  TDataMessenger::TargetMessengerRoom rooms;
  auto room = Room("a", 0);
  room.LastMessage->SendTime = sent;
  rooms.UpdateBy(Rooms({room}));
  ASSERT_EQ(rooms.Informations().size(), 1u);
  EXPECT_EQ(rooms.Informations()[0]->LastMessageSendTimeText(), "2026/01/01 PM 10:00:05");

  TDataMessenger::TargetMessengerMessage messages;
  auto set = std::make_shared<P::SourceMessengerMessageSetAndAdd>();
  P::DataMessengerMessage message;
  message.Id = "m";
  message.RoomId = "a";
  message.Sender = User("", "a");
  // Eleven hours after 22:00:05 in the zone is 09:00:05 on the next day, so both the date and the
  // hour have to be converted.
  message.SendTime = sent + 11 * 3600;  // past midnight in the zone
  set->Data.push_back(message);
  messages.UpdateBy(set);
  ASSERT_EQ(messages.Informations().size(), 1u);
  EXPECT_EQ(messages.Informations()[0]->SendTimeText(), "2026/01/02 09:00:05");
}

}  // namespace
