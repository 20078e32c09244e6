#pragma once
// The mailbox (headers and bodies, alarms, unread counts, unclaimed
// attachments), the one-to-one messenger (rooms, messages, the other player),
// the chat log and the friend invitation. Several of the posted records are
// commands to the mail, messenger and chat states (set, add, remove, lock).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guidance_records.h"
#include "data/records/mail_report_records.h"
#include "data/records/skin_records.h"
#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {

// What every mail has.
struct PacketBaseMail : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PacketBaseMail, Zov::X::XObject, "Zov.Data.Source.Packet.PacketBaseMail")
  ZOV_FIELDS(
    (std::string, message_id)
    (std::string, message_type)
    (int64_t, send_time)
    (int64_t, expired_time)
    (bool, is_read)
    (Zov::X::Dict<std::string>, message_params))
};

// A mail in a list; `skin_data` holds the skins of the players it shows.
struct PacketMailHeader : PacketBaseMail {
  ZOV_RECORD_DECLARE(PacketMailHeader, PacketBaseMail, "Zov.Data.Source.Packet.PacketMailHeader")
  ZOV_FIELDS(
    (std::string, title)
    (bool, is_recv)  // the attachments were taken
    (int64_t, share_time)
    (bool, is_lock)
    (std::vector<PacketSkinInformation>, skin_data))
};

// A whole mail: its text, attachments (item key to count) and report blocks.
struct PacketMailBody : PacketMailHeader {
  ZOV_RECORD_DECLARE(PacketMailBody, PacketMailHeader, "Zov.Data.Source.Packet.PacketMailBody")
  ZOV_FIELDS(
    (std::string, context)
    (Zov::X::Dict<int32_t>, attachments)
    (std::shared_ptr<ExtraData>, extra_data))
};

// Mails of a category to set or add in the mailbox.
struct SourceMailSetAndAdd : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceMailSetAndAdd, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMailSetAndAdd")

  SourceMailSetAndAdd() = default;
  SourceMailSetAndAdd(std::string category_id, std::vector<std::shared_ptr<PacketBaseMail>> mails)
      : CategoryId(std::move(category_id)), Data(std::move(mails)) {}

  SourceMailSetAndAdd& SetShare(bool share) {
    IsShare = share;
    return *this;
  }

  ZOV_FIELDS(
    (std::string, CategoryId)
    (std::vector<std::shared_ptr<PacketBaseMail>>, Data, Zov::X::kNullCollection)
    (bool, IsShare))
};

// Mails to remove. A mailbox state accepts it, but nothing builds it.
struct SourceMailRemove : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceMailRemove, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMailRemove")

  SourceMailRemove() = default;
  SourceMailRemove(std::string category_id, bool remove_all, std::vector<std::string> ids)
      : CategoryId(std::move(category_id)), IsRemoveAll(remove_all), MailsId(std::move(ids)) {}

  ZOV_FIELDS(
    (std::string, CategoryId)
    (bool, IsRemoveAll)
    (std::vector<std::string>, MailsId, Zov::X::kNullCollection))
};

// Mails of a category with unclaimed normal and package attachments, and locked mails.
struct GetCategoryUnreceive : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GetCategoryUnreceive, Zov::Data::SourceData, "Zov.Data.Source.Packet.GetCategoryUnreceive")

  GetCategoryUnreceive() = default;
  GetCategoryUnreceive(std::string category_id, const PacketCategoryCountInformation& counts)
      : CategoryId(std::move(category_id)), UnreceiveNormalAttachedMailCount(counts.normal),
        UnreceivePackageAttachedMailCount(counts.package), LockMailCount(counts.lock) {}

  ZOV_FIELDS(
    (std::string, CategoryId)
    (int32_t, UnreceiveNormalAttachedMailCount)
    (int32_t, UnreceivePackageAttachedMailCount)
    (int32_t, LockMailCount))
};

// A new mail: its id and category.
struct PacketMailAlarm : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PacketMailAlarm, Zov::X::XObject, "Zov.Data.Source.Packet.PacketMailAlarm")
  ZOV_FIELDS(
    (std::string, id)
    (std::string, category))
};

// An alarm as the mailbox keeps it.
struct DataMailAlarm : Zov::X::XObject {
  ZOV_RECORD_DECLARE(DataMailAlarm, Zov::X::XObject, "Zov.Data.Source.Packet.DataMailAlarm")

  DataMailAlarm() = default;
  explicit DataMailAlarm(const PacketMailAlarm& alarm) : CategoryName(alarm.category), MailId(alarm.id) {}

  ZOV_FIELDS(
    (std::string, CategoryName)
    (std::string, MailId))
};

// Replaces the mailbox's alarms.
struct SourceMailAlarmSet : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceMailAlarmSet, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMailAlarmSet")

  SourceMailAlarmSet() = default;
  explicit SourceMailAlarmSet(const std::vector<PacketMailAlarm>& alarms) : AlarmData(alarms.begin(), alarms.end()) {}

  ZOV_FIELDS(
    (std::vector<DataMailAlarm>, AlarmData, Zov::X::kNullCollection))
};

// Adds alarms to the mailbox's.
struct SourceMailAlarmAdd : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceMailAlarmAdd, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMailAlarmAdd")

  SourceMailAlarmAdd() = default;
  explicit SourceMailAlarmAdd(const std::vector<PacketMailAlarm>& alarms) : AlarmData(alarms.begin(), alarms.end()) {}

  ZOV_FIELDS(
    (std::vector<DataMailAlarm>, AlarmData, Zov::X::kNullCollection))
};

// Unread and total mails of a category.
struct PacketBadge : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PacketBadge, Zov::X::XObject, "Zov.Data.Source.Packet.PacketBadge")
  ZOV_FIELDS(
    (int32_t, unread)
    (int32_t, total))
};

// One category's counts.
struct Badge : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Badge, Zov::Data::SourceData, "Zov.Data.Source.Packet.Badge")

  Badge() = default;
  Badge(std::string category_key, const PacketBadge& badge)
      : CategoryMetaKey(std::move(category_key)), UnreadCount(badge.unread), TotalCount(badge.total) {}

  ZOV_FIELDS(
    (std::string, CategoryMetaKey)
    (int32_t, UnreadCount)
    (int32_t, TotalCount))
};

// Every category's counts.
struct Badges : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Badges, Zov::Data::SourceData, "Zov.Data.Source.Packet.Badges")

  Badges() = default;
  // One badge per entry, the key as category key, in the dictionary's order.
  explicit Badges(const Zov::X::Dict<PacketBadge>& badges);

  ZOV_FIELDS(
    (std::vector<Badge>, Data, Zov::X::kNullCollection))
};

// One private message.
struct PacketMessengerMessage : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PacketMessengerMessage, Zov::X::XObject, "Zov.Data.Source.Packet.PacketMessengerMessage")
  ZOV_FIELDS(
    (std::string, object_id)
    (std::string, account_id)
    (std::string, sender_name)
    (std::string, guild_short_name)
    (int32_t, vip)
    (std::string, profile_image)
    (std::string, param)
    (int64_t, time_stamp)
    (std::string, message)
    (int32_t, chat_type)
    (std::vector<PacketSkinInformation>, skin))
};

// The other player of a room.
struct PacketMessengerUserInformation : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PacketMessengerUserInformation, Zov::X::XObject, "Zov.Data.Source.Packet.PacketMessengerUserInformation")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, sender_name)
    (std::string, guild_short_name)
    (int32_t, vip)
    (std::string, profile_image)
    (std::string, param)
    (std::vector<PacketSkinInformation>, skin))
};

// A room. Rooms arrive as a JSON object keyed by room id.
struct PacketMessengerRoom : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PacketMessengerRoom, Zov::X::XObject, "Zov.Data.Source.Packet.PacketMessengerRoom")
  ZOV_FIELDS(
    (std::shared_ptr<PacketMessengerMessage>, last_message)
    (int32_t, unread_message_count)
    (std::shared_ptr<PacketMessengerUserInformation>, user_info)
    (bool, lock))
};

// A player as the messenger keeps it. Its skins are kept under the account id
// written twice.
struct DataMessengerUser : Zov::X::XObject {
  ZOV_RECORD_DECLARE(DataMessengerUser, Zov::X::XObject, "Zov.Data.Source.Packet.DataMessengerUser")

  DataMessengerUser() = default;
  // The message's sender.
  explicit DataMessengerUser(const PacketMessengerMessage& message);
  explicit DataMessengerUser(const PacketMessengerUserInformation& user);

  ZOV_FIELDS(
    (std::string, AccountId)
    (std::string, NickName)
    (std::string, GuildShortName)
    (int32_t, VIPGrade)
    (std::string, ProfileImage)
    (std::string, Param)
    (std::string, SkinAccountId))
};

struct DataMessengerMessage : Zov::X::XObject {
  ZOV_RECORD_DECLARE(DataMessengerMessage, Zov::X::XObject, "Zov.Data.Source.Packet.DataMessengerMessage")

  DataMessengerMessage() = default;
  DataMessengerMessage(std::string room_id, const PacketMessengerMessage& message);

  ZOV_FIELDS(
    (std::string, RoomId)
    (std::string, Id)
    (int32_t, ChatType)
    (int64_t, SendTime)
    (std::string, Message)
    (std::shared_ptr<DataMessengerUser>, Sender))
};

struct DataMessengerRoom : Zov::X::XObject {
  ZOV_RECORD_DECLARE(DataMessengerRoom, Zov::X::XObject, "Zov.Data.Source.Packet.DataMessengerRoom")
  static constexpr int32_t kUnknownUnread = -1;

  DataMessengerRoom() = default;
  DataMessengerRoom(std::string room_id, const PacketMessengerRoom& room);
  // A room known only from one message: no other player, unread unknown, not locked.
  DataMessengerRoom(std::string room_id, const PacketMessengerMessage& message);

  ZOV_FIELDS(
    (std::string, Id)
    (std::shared_ptr<DataMessengerUser>, TargetUser)
    (std::shared_ptr<DataMessengerMessage>, LastMessage)
    (int32_t, Unread)
    (bool, IsLock))
};

// Rooms to set or add.
struct SourceMessengerRoomSetAndAdd : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceMessengerRoomSetAndAdd, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMessengerRoomSetAndAdd")

  SourceMessengerRoomSetAndAdd() = default;
  // One room per entry, the key as room id, in the dictionary's order.
  explicit SourceMessengerRoomSetAndAdd(const Zov::X::Dict<PacketMessengerRoom>& rooms);
  // One room made from the message.
  SourceMessengerRoomSetAndAdd(const std::string& room_id, const PacketMessengerMessage& message);

  ZOV_FIELDS(
    (std::vector<DataMessengerRoom>, Data, Zov::X::kNullCollection))
};

// Rooms that replace the room list.
struct SourceMessengerRoomSet : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceMessengerRoomSet, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMessengerRoomSet")

  SourceMessengerRoomSet() = default;
  explicit SourceMessengerRoomSet(const Zov::X::Dict<PacketMessengerRoom>& rooms);

  ZOV_FIELDS(
    (std::vector<DataMessengerRoom>, Data, Zov::X::kNullCollection))
};

struct SourceMessengerRoomRemove : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceMessengerRoomRemove, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMessengerRoomRemove")

  SourceMessengerRoomRemove() = default;
  explicit SourceMessengerRoomRemove(std::vector<std::string> ids) : RoomIds(std::move(ids)) {}

  ZOV_FIELDS(
    (std::vector<std::string>, RoomIds, Zov::X::kNullCollection))
};

struct SourceMessengerRoomLock : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceMessengerRoomLock, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMessengerRoomLock")

  SourceMessengerRoomLock() = default;
  SourceMessengerRoomLock(std::string room_id, bool locked) : RoomId(std::move(room_id)), IsLock(locked) {}

  ZOV_FIELDS(
    (std::string, RoomId)
    (bool, IsLock))
};

// Messages of one room.
struct SourceMessengerMessageSetAndAdd : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceMessengerMessageSetAndAdd, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceMessengerMessageSetAndAdd")

  SourceMessengerMessageSetAndAdd() = default;
  // One message per element, in order, each with the room id.
  SourceMessengerMessageSetAndAdd(const std::string& room_id, const std::vector<PacketMessengerMessage>& messages);

  ZOV_FIELDS(
    (std::vector<DataMessengerMessage>, Data, Zov::X::kNullCollection))
};

struct SourceMessengerMessageRemove : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceMessengerMessageRemove, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMessengerMessageRemove")

  SourceMessengerMessageRemove() = default;
  explicit SourceMessengerMessageRemove(std::vector<std::string> ids) : MessageIds(std::move(ids)) {}

  ZOV_FIELDS(
    (std::vector<std::string>, MessageIds, Zov::X::kNullCollection))
};

// One chat message of the log.
struct ChattingMessage_S : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ChattingMessage_S, Zov::X::XObject, "Zov.Data.Source.Packet.ChattingMessage_S")
  ZOV_FIELDS(
    (int64_t, timestamp)
    (std::string, object_id)
    (int32_t, chat_type)
    (std::string, account_id)
    (std::string, message)
    (std::string, guild_short_name)
    (int32_t, guild_position)
    (std::string, profile_image)
    (std::string, sender_name)
    (std::string, param)
    (std::string, language)
    (std::string, nation)
    (int32_t, vip)
    (int32_t, deleted)  // the sender withdrew it
    (std::vector<PacketSkinInformation>, skin))
};

// A page of the chat log.
struct ChattingMessages : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ChattingMessages, Zov::Data::SourceData, "Zov.Data.Source.Packet.ChattingMessages")

  ChattingMessages() = default;
  ChattingMessages(std::vector<ChattingMessage_S> messages, int64_t index)
      : message_list(std::move(messages)), log_index(index) {}

  ZOV_FIELDS(
    (std::vector<ChattingMessage_S>, message_list)
    (int64_t, log_date)
    (int64_t, log_index))
};

// One invited or inviting player.
struct FriendInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FriendInfo, Zov::X::XObject, "Zov.Data.Source.Packet.FriendInfo")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, user_id)
    (int32_t, commandcenter_level)
    (std::string, nickname)
    (std::string, character)
    (std::string, guild_short_name)
    (int64_t, force_value)
    (int64_t, server_id))
};

// The player's inviter, the players invited, the invitation code, and the
// invitation reward steps to show and already taken.
struct FriendInvite : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(FriendInvite, Zov::Data::SourceData, "Zov.Data.Source.Packet.FriendInvite")

  FriendInvite() = default;
  // What the client-state friend invitation holds (its code, invitation list,
  // inviter, alarm list and reward steps).
  FriendInvite(std::string code, std::vector<FriendInfo> invited, std::shared_ptr<FriendInfo> mentor,
               std::vector<std::string> alarms, std::vector<std::string> reward_steps)
      : mentor_info(std::move(mentor)), invitation_list(std::move(invited)), invitation_code(std::move(code)),
        reward_alarm_list(std::move(alarms)), invite_gain_reward_step(std::move(reward_steps)) {}

  ZOV_FIELDS(
    (std::shared_ptr<FriendInfo>, mentor_info)
    (std::vector<FriendInfo>, invitation_list)
    (std::string, invitation_code)
    (std::vector<std::string>, reward_alarm_list)
    (std::vector<std::string>, invite_gain_reward_step))
};

// The invitation missions by key.
struct NotifyFriendInvitationMission : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(NotifyFriendInvitationMission, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.NotifyFriendInvitationMission")

  NotifyFriendInvitationMission() = default;
  explicit NotifyFriendInvitationMission(Zov::X::Dict<InvitationMission> missions)
      : mission_list(std::move(missions)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<InvitationMission>, mission_list, Zov::X::kNullCollection))
};

void RegisterMailRecords();

}  // namespace Zov::Data::Source::Packet
