/*
 * Exercises the mail, badge, alarm, messenger, chat and friend invitation records. Raw packets are
 * read from JSON or filled by hand, then handed to the records that the client works with, and the
 * tests check how ids, counts and players are carried over. Messenger rooms get the closest look,
 * since they can be built from a full room list or from a single message, and the two give
 * different results. A small helper record supplies the room list in its JSON form.
 */
#include "data/records/mail_records.h"

#include <gtest/gtest.h>

#include "record_test_support.h"

namespace Zov::Data::Source::Packet {
// Rooms arrive as an object keyed by room id, as the room-list answers carry them.
struct RoomsHolderForTest : Zov::X::XObject {
  // Gives the helper its type name and base, so that Read can handle it like the real records.
  ZOV_RECORD(RoomsHolderForTest, Zov::X::XObject, "Zov.Test.RoomsHolder")
  std::map<std::string, PacketMessengerRoom> recent_message;
  // Registers the single field under its JSON name. Without this the reader would have no link
  // from "recent_message" to the map.
  static void DescribeFields(Zov::X::Fields<RoomsHolderForTest>& f) {
    f("recent_message", &RoomsHolderForTest::recent_message);
  }
};
}  // namespace Zov::Data::Source::Packet

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

TEST(MailRecordsJsonTest, MailBodyWithHeaderFieldsAttachmentsAndReport) {
  auto mail = Read<PacketMailBody>(R"({"message_id": "m1", "message_type": "report", "send_time": 10,
      "expired_time": 99, "is_read": true, "message_params": {"name": "x"}, "title": "t", "is_recv": false,
      "share_time": 3, "is_lock": true, "skin_data": [{"skin_key": "5", "account_id": "a", "apply": true}],
      "context": "body", "attachments": {"1001": 2},
      "extra_data": {"scout_info": {"level": 4}}})");
  EXPECT_EQ(mail->message_params.at("name"), "x");
  EXPECT_TRUE(mail->is_lock);
  ASSERT_EQ(mail->skin_data.size(), 1u);
  EXPECT_EQ(mail->attachments.at("1001"), 2);
  // Both levels are pointers and are checked in turn before the value inside is read.
  ASSERT_NE(mail->extra_data, nullptr);
  ASSERT_NE(mail->extra_data->scout_info, nullptr);
  // The scouting block carries just a level, so the hit points keep the marker for a value that
  // was not revealed instead of falling to 0.
  EXPECT_EQ(mail->extra_data->scout_info->command_center_hp, kNotRevealed);

  SourceMailSetAndAdd set("report", {mail});
  // Sharing is off after construction; SetShare turns it on and returns the record, so the call
  // can be chained.
  EXPECT_FALSE(set.IsShare);
  EXPECT_TRUE(set.SetShare(true).IsShare);
  // The set still holds the full mail: the cast would give null, and the body text would be lost,
  // if just the header part had been copied.
  EXPECT_EQ(std::dynamic_pointer_cast<PacketMailBody>(set.Data[0])->context, "body");
  EXPECT_EQ(set.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.SourceMailSetAndAdd"});
}

TEST(MailRecordsTest, CountsBadgesAndAlarms) {
  // The three counts differ, so a swap between normal, package and lock would show below.
  PacketCategoryCountInformation counts;
  counts.normal = 3;
  counts.package = 1;
  counts.lock = 2;
  GetCategoryUnreceive unreceive("system", counts);
  EXPECT_EQ(unreceive.CategoryId, "system");
  EXPECT_EQ(unreceive.UnreceiveNormalAttachedMailCount, 3);
  EXPECT_EQ(unreceive.UnreceivePackageAttachedMailCount, 1);
  EXPECT_EQ(unreceive.LockMailCount, 2);

  // The element type is spelled out because a bare pair of braces would not say which constructor
  // is meant.
  EXPECT_TRUE(Badges(std::map<std::string, PacketBadge>{}).Data.empty());
  PacketBadge badge;
  badge.unread = 4;
  badge.total = 9;
  Badges badges({{"1", badge}, {"2", PacketBadge()}});
  ASSERT_EQ(badges.Data.size(), 2u);
  // The map key becomes the category key of the badge, and the map's ordering puts "1" ahead of
  // "2". The second badge has zero counts and is still listed.
  EXPECT_EQ(badges.Data[0].CategoryMetaKey, "1");
  EXPECT_EQ(badges.Data[0].UnreadCount, 4);
  EXPECT_EQ(badges.Data[0].TotalCount, 9);

  PacketMailAlarm alarm;
  alarm.id = "m5";
  alarm.category = "guild";
  SourceMailAlarmAdd add({alarm});
  ASSERT_EQ(add.AlarmData.size(), 1u);
  // The packet's category and id arrive under the names CategoryName and MailId.
  EXPECT_EQ(add.AlarmData[0].CategoryName, "guild");
  EXPECT_EQ(add.AlarmData[0].MailId, "m5");
  // The same alarm twice gives two entries, so duplicates are not filtered out here.
  EXPECT_EQ(SourceMailAlarmSet({alarm, alarm}).AlarmData.size(), 2u);
}

TEST(MailRecordsJsonTest, RoomsFromTheRoomListKeepTheirIdsAndPlayers) {
  auto holder = Read<RoomsHolderForTest>(R"({"recent_message": {
      "acc9": {"last_message": {"object_id": "o1", "account_id": "acc9", "sender_name": "Nine", "vip": 3,
                                "time_stamp": 50, "message": "hi", "chat_type": 1},
               "unread_message_count": 2, "lock": true,
               "user_info": {"account_id": "acc9", "sender_name": "Nine", "guild_short_name": "XY", "vip": 3,
                             "skin": [{"skin_key": "1", "account_id": "acc9"}]}},
      "acc4": {"unread_message_count": 0}}})");
  // The room id exists just as the map key, not inside the room packet, so the constructor needs
  // the whole map to give each room its Id.
  SourceMessengerRoomSetAndAdd rooms(holder->recent_message);
  ASSERT_EQ(rooms.Data.size(), 2u);
  // The JSON names acc9 first, but acc4 sorts before it, which puts acc9 at index 1.
  const auto& nine = rooms.Data[1];  // std::map orders the room ids
  EXPECT_EQ(nine.Id, "acc9");
  EXPECT_EQ(nine.Unread, 2);
  EXPECT_TRUE(nine.IsLock);
  ASSERT_NE(nine.TargetUser, nullptr);
  EXPECT_EQ(nine.TargetUser->NickName, "Nine");
  // The skin owner key is the account id followed by a second id, which for this player is again
  // "acc9".
  EXPECT_EQ(nine.TargetUser->SkinAccountId, "acc9acc9");
  ASSERT_NE(nine.LastMessage, nullptr);
  // The last message has no room id of its own in the JSON; it takes the id of the room that holds
  // it.
  EXPECT_EQ(nine.LastMessage->RoomId, "acc9");
  EXPECT_EQ(nine.LastMessage->SendTime, 50);
  EXPECT_EQ(nine.LastMessage->Sender->VIPGrade, 3);
  const auto& four = rooms.Data[0];
  // A room without user_info or last_message leaves both pointers null, so code that shows a room
  // has to check them first.
  EXPECT_EQ(four.TargetUser, nullptr);
  EXPECT_EQ(four.LastMessage, nullptr);
  EXPECT_EQ(SourceMessengerRoomSet(holder->recent_message).Data.size(), 2u);
}

TEST(MailRecordsTest, RoomFromOneMessageHasNoPlayerAndUnknownUnread) {
  PacketMessengerMessage message;
  message.object_id = "o7";
  message.account_id = "A";
  message.sender_name = "Ay";
  message.time_stamp = 9;
  // A single message tells nothing about the room's other state, so the room is built with no
  // player and unlocked.
  SourceMessengerRoomSetAndAdd one("A", message);
  ASSERT_EQ(one.Data.size(), 1u);
  // -1 marks the unread count as unknown, which keeps it apart from 0, a room with nothing unread.
  EXPECT_EQ(one.Data[0].Unread, -1);
  EXPECT_EQ(one.Data[0].TargetUser, nullptr);
  EXPECT_FALSE(one.Data[0].IsLock);
  ASSERT_NE(one.Data[0].LastMessage, nullptr);
  EXPECT_EQ(one.Data[0].LastMessage->Id, "o7");
  // Built from a message alone, the key is the account id written twice: "A" gives "AA".
  EXPECT_EQ(DataMessengerUser(message).SkinAccountId, "AA");

  SourceMessengerMessageSetAndAdd messages("A", {message, message});
  ASSERT_EQ(messages.Data.size(), 2u);
  // The room id passed to the constructor is given to the messages, here seen on the second one,
  // along with a sender taken from the packet.
  EXPECT_EQ(messages.Data[1].RoomId, "A");
  EXPECT_EQ(messages.Data[1].Sender->NickName, "Ay");
}

TEST(MailRecordsJsonTest, ChatLogAndFriendInvitation) {
  auto page = Read<ChattingMessages>(R"({"log_index": 12, "message_list": [
      {"timestamp": 1, "object_id": "c1", "chat_type": 2, "message": "yo", "deleted": 1,
       "skin": [{"skin_key": "3", "account_id": "p"}]}]})");
  ASSERT_EQ(page->message_list.size(), 1u);  // created by the record, so read
  EXPECT_EQ(page->message_list[0].deleted, 1);
  // The skin key is text in the packet and SkinKey converts it to a number, so "3" gives 3.
  EXPECT_EQ(page->message_list[0].skin[0].SkinKey(), 3);
  EXPECT_EQ(page->log_index, 12);
  // Builds a page by hand around one existing message. The index -1 is stored unchanged, and the
  // date, which is not given, stays 0.
  ChattingMessages withdrawn({page->message_list[0]}, -1);
  EXPECT_EQ(withdrawn.log_index, -1);
  EXPECT_EQ(withdrawn.log_date, 0);

  auto invite = Read<FriendInvite>(R"({"mentor_info": {"account_id": "m", "force_value": 7000000000},
      "invitation_list": [{"account_id": "f1", "commandcenter_level": 5}], "invitation_code": "CODE",
      "reward_alarm_list": ["1"], "invite_gain_reward_step": ["2", "3"]})");
  // The mentor block is a pointer and is tested before use. Its force value of 7000000000 needs a
  // 64-bit field.
  ASSERT_NE(invite->mentor_info, nullptr);
  EXPECT_EQ(invite->mentor_info->force_value, 7000000000);
  EXPECT_EQ(invite->invitation_list[0].commandcenter_level, 5);
  EXPECT_EQ(invite->invite_gain_reward_step, (std::vector<std::string>{"2", "3"}));
  // The record rebuilt from the held state is tested where the state is
  // (event_mission_category_test.cpp).
}

TEST(MailRecordsTest, DataKeysAreTheFullNames) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {GetCategoryUnreceive().DataKeys(), "Zov.Data.Source.Packet.GetCategoryUnreceive"},
      {SourceMailAlarmSet().DataKeys(), "Zov.Data.Source.Packet.SourceMailAlarmSet"},
      {Badge().DataKeys(), "Zov.Data.Source.Packet.Badge"},
      {Badges().DataKeys(), "Zov.Data.Source.Packet.Badges"},
      {SourceMessengerRoomSetAndAdd().DataKeys(), "Zov.Data.Source.Packet.SourceMessengerRoomSetAndAdd"},
      {SourceMessengerRoomLock("r", true).DataKeys(), "Zov.Data.Source.Packet.SourceMessengerRoomLock"},
      {SourceMessengerMessageRemove({"o"}).DataKeys(), "Zov.Data.Source.Packet.SourceMessengerMessageRemove"},
      {ChattingMessages().DataKeys(), "Zov.Data.Source.Packet.ChattingMessages"},
      {FriendInvite().DataKeys(), "Zov.Data.Source.Packet.FriendInvite"},
      {NotifyFriendInvitationMission().DataKeys(), "Zov.Data.Source.Packet.NotifyFriendInvitationMission"},
  };
  // A record whose key differs from its full name, or that reports more than one key, fails here.
  for (const auto& [keys, expected] : cases) EXPECT_EQ(keys, std::vector<std::string>{expected});
}

}  // namespace
