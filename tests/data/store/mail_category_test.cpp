// The Mail and Messenger categories: listing by location, ordering, cache
// removals and room removal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/categories/mail.h"
#include "data/store/categories/messenger.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
using DataMailFlag = Zov::Data::Target::DataMail::ViewLocationBitFlag;
namespace P = Zov::Data::Source::Packet;

// Checks the Mail and Messenger categories of the static store from the outside. Each test builds
// packets with the helpers here, sends them through UpdateSourceData and reads the result back
// through the category lookups. SetUp loads the table rows the packets refer to before it resets
// the store, and TearDown clears those rows again. The helpers fill in just the fields that the
// lookups, the ordering and the removals depend on.
class MailCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Categories come from mail_base (badges name them by KEY); mails need
    // their type's mail_normal row.
    Zov::Table::Manager::mail_base.LoadTable(
        R"([{"KEY":1,"CATEGORY":"default","SORT":1},{"KEY":2,"CATEGORY":"dark","SORT":2},
            {"KEY":3,"CATEGORY":"both","SORT":3},{"KEY":4,"CATEGORY":"none","SORT":4}])",
        false);
    Zov::Table::Manager::mail_normal.LoadTable(R"([{"KEY":"notice"}])", false);
    Manager::Reset();
  }
  void TearDown() override {
    // The tables are static and outlive the test, so rows left here would be visible to whatever
    // runs next.
    Zov::Table::Manager::mail_base.dicData.Clear();
    Zov::Table::Manager::mail_normal.dicData.Clear();
    LoopFixture::TearDown();
  }
  static std::shared_ptr<P::PacketBaseMail> Mail(const std::string& id, int64_t sent) {
    auto mail = std::make_shared<P::PacketBaseMail>();
    mail->message_id = id;
    // Must equal the KEY of the mail_normal row loaded in SetUp.
    mail->message_type = "notice";
    mail->send_time = sent;
    return mail;
  }
  static P::DataMessengerMessage Message(const std::string& room, const std::string& id, int64_t sent) {
    P::DataMessengerMessage message;
    message.RoomId = room;
    message.Id = id;
    message.SendTime = sent;
    message.Sender = std::make_shared<P::DataMessengerUser>();  // a message without a sender is skipped
    return message;
  }
  static P::DataMessengerRoom Room(const std::string& id, int64_t last) {
    P::DataMessengerRoom room;
    room.Id = id;
    // The room's recency is read from its last message, so the time goes there; that message needs
    // no id of its own.
    room.LastMessage = std::make_shared<P::DataMessengerMessage>(Message(id, "", last));
    return room;
  }
};

TEST_F(MailCategoryTest, CategoriesAreListedWhenAllTheirFlagsAreAsked) {
  EXPECT_FALSE(Manager::Mail::IsNew());
  auto badges = std::make_shared<P::Badges>();
  for (const char* id : {"1", "2", "3", "4"}) {
    P::Badge badge;
    // Ids 1 to 4 are the KEY values of mail_base and stand for default, dark, both and none in
    // that order.
    badge.CategoryMetaKey = id;
    badges->Data.push_back(badge);
  }
  // Index 1 is the badge of KEY 2, the dark category. Its unread count is the one set here, and
  // IsNew turns from false to true with this update.
  badges->Data[1].UnreadCount = 2;
  Manager::UpdateSourceData({badges});
  EXPECT_TRUE(Manager::Mail::IsNew());
  // The lookup returns the store's own category object, so flags written through it are seen by
  // the listings below. The category none is left as it was made.
  Manager::Mail::GetCategoryByCategoryId("default")->ViewLocationBitFlag = DataMailFlag::Default;
  Manager::Mail::GetCategoryByCategoryId("dark")->ViewLocationBitFlag = DataMailFlag::DrakZone;
  Manager::Mail::GetCategoryByCategoryId("both")->ViewLocationBitFlag = DataMailFlag::Default | DataMailFlag::DrakZone;

  auto ids = [](const std::vector<std::shared_ptr<Manager::Mail::Category>>& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c->CategoryId);
    return out;
  };
  // A category is listed when the asked flags cover all of its own. Asking for Default leaves out
  // both, which also needs DrakZone, while none asks for nothing and is always covered.
  EXPECT_EQ(ids(Manager::Mail::GetCategorysByView(DataMailFlag::Default)), (std::vector<std::string>{"default", "none"}));
  EXPECT_EQ(ids(Manager::Mail::GetCategorysByView(DataMailFlag::Default | DataMailFlag::DrakZone)),
            (std::vector<std::string>{"default", "dark", "both", "none"}));
  EXPECT_EQ(Manager::Mail::GetCategoryByCategoryId("missing"), nullptr);
}

TEST_F(MailCategoryTest, CachedMailsAreNewestFirstAndRemovalsChangeTheCacheQuietly) {
  // Mails a and c share the time 10 with b between them, so the listing must sort by time and
  // still keep a ahead of c.
  Manager::UpdateSourceData({std::make_shared<P::SourceMailSetAndAdd>(
                                 "c1", std::vector<std::shared_ptr<P::PacketBaseMail>>{Mail("a", 10), Mail("b", 30), Mail("c", 10)}),
                             std::make_shared<P::SourceMailSetAndAdd>(
                                 "c2", std::vector<std::shared_ptr<P::PacketBaseMail>>{Mail("d", 50)})});
  std::vector<std::string> order;
  for (const auto& mail : Manager::Mail::GetMailByCategoryId("c1")) order.push_back(mail->Id);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));  // equal times keep the cache order
  EXPECT_EQ(Manager::Mail::GetMailCacheCountByCategoryId("c1"), 3);
  EXPECT_EQ(Manager::Mail::GetMailById("d")->CategoryId, "c2");

  int notified = 0;
  auto callback = Zov::Data::MakeCallback<Zov::Data::Target::DataMail::TargetMail>(
      [&](const std::shared_ptr<Zov::Data::Target::DataMail::TargetMail>&) { ++notified; });
  Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::DataMail::TargetMail>(callback);
  // The return value is the number of mails removed: a and c match, and b with time 30 stays.
  EXPECT_EQ(Manager::Mail::RemoveMailAll([](const Manager::Mail::CachedMail& m) { return m.SendTimeSeconds == 10; }), 2);
  EXPECT_EQ(Manager::Mail::RemoveMailByCategoryId("c2"), 1);
  EXPECT_EQ(Manager::Mail::GetMailCacheCountByCategoryId("c1"), 1);
  // Three mails are gone by now and the callback has not run. Code that shows the cache cannot
  // rely on a change callback to learn of these removals.
  EXPECT_EQ(notified, 0);

  std::vector<P::DataMailAlarm> alarms(3);
  alarms[0].MailId = "";
  alarms[1].MailId = "m1";
  // Two alarms share an id, so removing m1 must take both and bring the three alarms down to the
  // one with the empty id.
  alarms[2].MailId = "m1";
  auto set = std::make_shared<P::SourceMailAlarmSet>();
  set->AlarmData = alarms;
  Manager::UpdateSourceData({set});
  Manager::Mail::RemoveMailAlarm("");  // an empty id removes nothing, not even empty-id alarms
  EXPECT_EQ(Manager::Mail::MailAlarms().size(), 3u);
  Manager::Mail::RemoveMailAlarm("m1");
  EXPECT_EQ(Manager::Mail::MailAlarms().size(), 1u);
}

TEST_F(MailCategoryTest, RoomsByRecencyMessagesByTimeAndARoomRemovalDropsBoth) {
  auto rooms = std::make_shared<P::SourceMessengerRoomSet>();
  // Rooms r1 and r3 tie at 100 and are expected in the order given, after r2 with 300.
  rooms->Data = {Room("r1", 100), Room("r2", 300), Room("r3", 100)};
  auto messages = std::make_shared<P::SourceMessengerMessageSetAndAdd>();
  // For r1 the times are 20, 10 and 10. Ascending order puts m2 last although it came first, and
  // the tie leaves m1 ahead of m4.
  messages->Data = {Message("r1", "m2", 20), Message("r1", "m1", 10), Message("r2", "m3", 5), Message("r1", "m4", 10)};
  Manager::UpdateSourceData({rooms, messages});

  std::vector<std::string> order;
  for (const auto& room : Manager::Messenger::GetRecentRooms()) order.push_back(room->Id);
  EXPECT_EQ(order, (std::vector<std::string>{"r2", "r1", "r3"}));
  order.clear();
  for (const auto& message : Manager::Messenger::GetMessagesByRoomId("r1")) order.push_back(message->Id);
  EXPECT_EQ(order, (std::vector<std::string>{"m1", "m4", "m2"}));
  EXPECT_TRUE(Manager::Messenger::ExistRoomById("r2"));

  Manager::UpdateSourceData({std::make_shared<P::SourceMessengerRoomRemove>(std::vector<std::string>{"r1"})});
  EXPECT_FALSE(Manager::Messenger::ExistRoomById("r1"));
  EXPECT_EQ(Manager::Messenger::GetRoomById("r1"), nullptr);
  EXPECT_TRUE(Manager::Messenger::GetMessagesByRoomId("r1").empty());
  // The removal took the three messages of r1 along with the room; m3 of r2 is the one left.
  EXPECT_EQ(Manager::Messenger::Messages().size(), 1u);

  Manager::Reset();
  EXPECT_FALSE(Manager::Messenger::ExistRoom());
  EXPECT_TRUE(Manager::Mail::MailAlarms().empty());
}

}  // namespace
