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
  ZOV_RECORD(PacketBaseMail, Zov::X::XObject, "Zov.Data.Source.Packet.PacketBaseMail")
  std::string message_id;
  std::string message_type;
  int64_t send_time = 0;
  int64_t expired_time = 0;
  bool is_read = false;
  std::map<std::string, std::string> message_params;

  static void DescribeFields(Zov::X::Fields<PacketBaseMail>& f) {
    f("message_id", &PacketBaseMail::message_id)("message_type", &PacketBaseMail::message_type)
     ("send_time", &PacketBaseMail::send_time)("expired_time", &PacketBaseMail::expired_time)
     ("is_read", &PacketBaseMail::is_read)("message_params", &PacketBaseMail::message_params);
  }
};

// A mail in a list; `skin_data` holds the skins of the players it shows.
struct PacketMailHeader : PacketBaseMail {
  ZOV_RECORD(PacketMailHeader, PacketBaseMail, "Zov.Data.Source.Packet.PacketMailHeader")
  std::string title;
  bool is_recv = false;  // the attachments were taken
  int64_t share_time = 0;
  bool is_lock = false;
  std::vector<PacketSkinInformation> skin_data;

  static void DescribeFields(Zov::X::Fields<PacketMailHeader>& f) {
    f("title", &PacketMailHeader::title)("is_recv", &PacketMailHeader::is_recv)
     ("share_time", &PacketMailHeader::share_time)("is_lock", &PacketMailHeader::is_lock)
     ("skin_data", &PacketMailHeader::skin_data);
  }
};

// A whole mail: its text, attachments (item key to count) and report blocks.
struct PacketMailBody : PacketMailHeader {
  ZOV_RECORD(PacketMailBody, PacketMailHeader, "Zov.Data.Source.Packet.PacketMailBody")
  std::string context;
  std::map<std::string, int32_t> attachments;
  std::shared_ptr<ExtraData> extra_data;

  static void DescribeFields(Zov::X::Fields<PacketMailBody>& f) {
    f("context", &PacketMailBody::context)("attachments", &PacketMailBody::attachments)
     ("extra_data", &PacketMailBody::extra_data);
  }
};

// Mails of a category to set or add in the mailbox.
struct SourceMailSetAndAdd : Zov::Data::SourceData {
  ZOV_RECORD(SourceMailSetAndAdd, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMailSetAndAdd")
  std::string CategoryId;
  std::vector<std::shared_ptr<PacketBaseMail>> Data;
  bool IsShare = false;

  SourceMailSetAndAdd() = default;
  SourceMailSetAndAdd(std::string category_id, std::vector<std::shared_ptr<PacketBaseMail>> mails)
      : CategoryId(std::move(category_id)), Data(std::move(mails)) {}

  SourceMailSetAndAdd& SetShare(bool share) {
    IsShare = share;
    return *this;
  }

  static void DescribeFields(Zov::X::Fields<SourceMailSetAndAdd>& f) {
    f("CategoryId", &SourceMailSetAndAdd::CategoryId)("Data", &SourceMailSetAndAdd::Data, Zov::X::kNullCollection)
     ("IsShare", &SourceMailSetAndAdd::IsShare);
  }
};

// Mails to remove. A mailbox state accepts it, but nothing builds it.
struct SourceMailRemove : Zov::Data::SourceData {
  ZOV_RECORD(SourceMailRemove, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMailRemove")
  std::string CategoryId;
  bool IsRemoveAll = false;
  std::vector<std::string> MailsId;

  SourceMailRemove() = default;
  SourceMailRemove(std::string category_id, bool remove_all, std::vector<std::string> ids)
      : CategoryId(std::move(category_id)), IsRemoveAll(remove_all), MailsId(std::move(ids)) {}

  static void DescribeFields(Zov::X::Fields<SourceMailRemove>& f) {
    f("CategoryId", &SourceMailRemove::CategoryId)("IsRemoveAll", &SourceMailRemove::IsRemoveAll)
     ("MailsId", &SourceMailRemove::MailsId, Zov::X::kNullCollection);
  }
};

// Mails of a category with unclaimed normal and package attachments, and locked mails.
struct GetCategoryUnreceive : Zov::Data::SourceData {
  ZOV_RECORD(GetCategoryUnreceive, Zov::Data::SourceData, "Zov.Data.Source.Packet.GetCategoryUnreceive")
  std::string CategoryId;
  int32_t UnreceiveNormalAttachedMailCount = 0;
  int32_t UnreceivePackageAttachedMailCount = 0;
  int32_t LockMailCount = 0;

  GetCategoryUnreceive() = default;
  GetCategoryUnreceive(std::string category_id, const PacketCategoryCountInformation& counts)
      : CategoryId(std::move(category_id)), UnreceiveNormalAttachedMailCount(counts.normal),
        UnreceivePackageAttachedMailCount(counts.package), LockMailCount(counts.lock) {}

  static void DescribeFields(Zov::X::Fields<GetCategoryUnreceive>& f) {
    f("CategoryId", &GetCategoryUnreceive::CategoryId)
     ("UnreceiveNormalAttachedMailCount", &GetCategoryUnreceive::UnreceiveNormalAttachedMailCount)
     ("UnreceivePackageAttachedMailCount", &GetCategoryUnreceive::UnreceivePackageAttachedMailCount)
     ("LockMailCount", &GetCategoryUnreceive::LockMailCount);
  }
};

// A new mail: its id and category.
struct PacketMailAlarm : Zov::X::XObject {
  ZOV_RECORD(PacketMailAlarm, Zov::X::XObject, "Zov.Data.Source.Packet.PacketMailAlarm")
  std::string id;
  std::string category;

  static void DescribeFields(Zov::X::Fields<PacketMailAlarm>& f) {
    f("id", &PacketMailAlarm::id)("category", &PacketMailAlarm::category);
  }
};

// An alarm as the mailbox keeps it.
struct DataMailAlarm : Zov::X::XObject {
  ZOV_RECORD(DataMailAlarm, Zov::X::XObject, "Zov.Data.Source.Packet.DataMailAlarm")
  std::string CategoryName;
  std::string MailId;

  DataMailAlarm() = default;
  explicit DataMailAlarm(const PacketMailAlarm& alarm) : CategoryName(alarm.category), MailId(alarm.id) {}

  static void DescribeFields(Zov::X::Fields<DataMailAlarm>& f) {
    f("CategoryName", &DataMailAlarm::CategoryName)("MailId", &DataMailAlarm::MailId);
  }
};

// Replaces the mailbox's alarms.
struct SourceMailAlarmSet : Zov::Data::SourceData {
  ZOV_RECORD(SourceMailAlarmSet, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMailAlarmSet")
  std::vector<DataMailAlarm> AlarmData;

  SourceMailAlarmSet() = default;
  explicit SourceMailAlarmSet(const std::vector<PacketMailAlarm>& alarms) : AlarmData(alarms.begin(), alarms.end()) {}

  static void DescribeFields(Zov::X::Fields<SourceMailAlarmSet>& f) {
    f("AlarmData", &SourceMailAlarmSet::AlarmData, Zov::X::kNullCollection);
  }
};

// Adds alarms to the mailbox's.
struct SourceMailAlarmAdd : Zov::Data::SourceData {
  ZOV_RECORD(SourceMailAlarmAdd, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMailAlarmAdd")
  std::vector<DataMailAlarm> AlarmData;

  SourceMailAlarmAdd() = default;
  explicit SourceMailAlarmAdd(const std::vector<PacketMailAlarm>& alarms) : AlarmData(alarms.begin(), alarms.end()) {}

  static void DescribeFields(Zov::X::Fields<SourceMailAlarmAdd>& f) {
    f("AlarmData", &SourceMailAlarmAdd::AlarmData, Zov::X::kNullCollection);
  }
};

// Unread and total mails of a category.
struct PacketBadge : Zov::X::XObject {
  ZOV_RECORD(PacketBadge, Zov::X::XObject, "Zov.Data.Source.Packet.PacketBadge")
  int32_t unread = 0;
  int32_t total = 0;

  static void DescribeFields(Zov::X::Fields<PacketBadge>& f) {
    f("unread", &PacketBadge::unread)("total", &PacketBadge::total);
  }
};

// One category's counts.
struct Badge : Zov::Data::SourceData {
  ZOV_RECORD(Badge, Zov::Data::SourceData, "Zov.Data.Source.Packet.Badge")
  std::string CategoryMetaKey;
  int32_t UnreadCount = 0;
  int32_t TotalCount = 0;

  Badge() = default;
  Badge(std::string category_key, const PacketBadge& badge)
      : CategoryMetaKey(std::move(category_key)), UnreadCount(badge.unread), TotalCount(badge.total) {}

  static void DescribeFields(Zov::X::Fields<Badge>& f) {
    f("CategoryMetaKey", &Badge::CategoryMetaKey)("UnreadCount", &Badge::UnreadCount)
     ("TotalCount", &Badge::TotalCount);
  }
};

// Every category's counts.
struct Badges : Zov::Data::SourceData {
  ZOV_RECORD(Badges, Zov::Data::SourceData, "Zov.Data.Source.Packet.Badges")
  std::vector<Badge> Data;

  Badges() = default;
  // One badge per entry, the key as category key, in the dictionary's order.
  explicit Badges(const std::map<std::string, PacketBadge>& badges);

  static void DescribeFields(Zov::X::Fields<Badges>& f) { f("Data", &Badges::Data, Zov::X::kNullCollection); }
};

// One private message.
struct PacketMessengerMessage : Zov::X::XObject {
  ZOV_RECORD(PacketMessengerMessage, Zov::X::XObject, "Zov.Data.Source.Packet.PacketMessengerMessage")
  std::string object_id;
  std::string account_id;
  std::string sender_name;
  std::string guild_short_name;
  int32_t vip = 0;
  std::string profile_image;
  std::string param;
  int64_t time_stamp = 0;
  std::string message;
  int32_t chat_type = 0;
  std::vector<PacketSkinInformation> skin;

  static void DescribeFields(Zov::X::Fields<PacketMessengerMessage>& f) {
    using M = PacketMessengerMessage;
    f("object_id", &M::object_id)("account_id", &M::account_id)("sender_name", &M::sender_name)
     ("guild_short_name", &M::guild_short_name)("vip", &M::vip)("profile_image", &M::profile_image)
     ("param", &M::param)("time_stamp", &M::time_stamp)("message", &M::message)("chat_type", &M::chat_type)
     ("skin", &M::skin);
  }
};

// The other player of a room.
struct PacketMessengerUserInformation : Zov::X::XObject {
  ZOV_RECORD(PacketMessengerUserInformation, Zov::X::XObject, "Zov.Data.Source.Packet.PacketMessengerUserInformation")
  std::string account_id;
  std::string sender_name;
  std::string guild_short_name;
  int32_t vip = 0;
  std::string profile_image;
  std::string param;
  std::vector<PacketSkinInformation> skin;

  static void DescribeFields(Zov::X::Fields<PacketMessengerUserInformation>& f) {
    using U = PacketMessengerUserInformation;
    f("account_id", &U::account_id)("sender_name", &U::sender_name)("guild_short_name", &U::guild_short_name)
     ("vip", &U::vip)("profile_image", &U::profile_image)("param", &U::param)("skin", &U::skin);
  }
};

// A room. Rooms arrive as a JSON object keyed by room id.
struct PacketMessengerRoom : Zov::X::XObject {
  ZOV_RECORD(PacketMessengerRoom, Zov::X::XObject, "Zov.Data.Source.Packet.PacketMessengerRoom")
  std::shared_ptr<PacketMessengerMessage> last_message;
  int32_t unread_message_count = 0;
  std::shared_ptr<PacketMessengerUserInformation> user_info;
  bool lock = false;

  static void DescribeFields(Zov::X::Fields<PacketMessengerRoom>& f) {
    f("last_message", &PacketMessengerRoom::last_message)
     ("unread_message_count", &PacketMessengerRoom::unread_message_count)("user_info", &PacketMessengerRoom::user_info)
     ("lock", &PacketMessengerRoom::lock);
  }
};

// A player as the messenger keeps it. Its skins are kept under the account id
// written twice.
struct DataMessengerUser : Zov::X::XObject {
  ZOV_RECORD(DataMessengerUser, Zov::X::XObject, "Zov.Data.Source.Packet.DataMessengerUser")
  std::string AccountId;
  std::string NickName;
  std::string GuildShortName;
  int32_t VIPGrade = 0;
  std::string ProfileImage;
  std::string Param;
  std::string SkinAccountId;

  DataMessengerUser() = default;
  // The message's sender.
  explicit DataMessengerUser(const PacketMessengerMessage& message);
  explicit DataMessengerUser(const PacketMessengerUserInformation& user);

  static void DescribeFields(Zov::X::Fields<DataMessengerUser>& f) {
    f("AccountId", &DataMessengerUser::AccountId)("NickName", &DataMessengerUser::NickName)
     ("GuildShortName", &DataMessengerUser::GuildShortName)("VIPGrade", &DataMessengerUser::VIPGrade)
     ("ProfileImage", &DataMessengerUser::ProfileImage)("Param", &DataMessengerUser::Param)
     ("SkinAccountId", &DataMessengerUser::SkinAccountId);
  }
};

struct DataMessengerMessage : Zov::X::XObject {
  ZOV_RECORD(DataMessengerMessage, Zov::X::XObject, "Zov.Data.Source.Packet.DataMessengerMessage")
  std::string RoomId;
  std::string Id;
  int32_t ChatType = 0;
  int64_t SendTime = 0;
  std::string Message;
  std::shared_ptr<DataMessengerUser> Sender;

  DataMessengerMessage() = default;
  DataMessengerMessage(std::string room_id, const PacketMessengerMessage& message);

  static void DescribeFields(Zov::X::Fields<DataMessengerMessage>& f) {
    f("RoomId", &DataMessengerMessage::RoomId)("Id", &DataMessengerMessage::Id)
     ("ChatType", &DataMessengerMessage::ChatType)("SendTime", &DataMessengerMessage::SendTime)
     ("Message", &DataMessengerMessage::Message)("Sender", &DataMessengerMessage::Sender);
  }
};

struct DataMessengerRoom : Zov::X::XObject {
  ZOV_RECORD(DataMessengerRoom, Zov::X::XObject, "Zov.Data.Source.Packet.DataMessengerRoom")
  static constexpr int32_t kUnknownUnread = -1;

  std::string Id;
  std::shared_ptr<DataMessengerUser> TargetUser;
  std::shared_ptr<DataMessengerMessage> LastMessage;
  int32_t Unread = 0;
  bool IsLock = false;

  DataMessengerRoom() = default;
  DataMessengerRoom(std::string room_id, const PacketMessengerRoom& room);
  // A room known only from one message: no other player, unread unknown, not locked.
  DataMessengerRoom(std::string room_id, const PacketMessengerMessage& message);

  static void DescribeFields(Zov::X::Fields<DataMessengerRoom>& f) {
    f("Id", &DataMessengerRoom::Id)("TargetUser", &DataMessengerRoom::TargetUser)
     ("LastMessage", &DataMessengerRoom::LastMessage)("Unread", &DataMessengerRoom::Unread)
     ("IsLock", &DataMessengerRoom::IsLock);
  }
};

// Rooms to set or add.
struct SourceMessengerRoomSetAndAdd : Zov::Data::SourceData {
  ZOV_RECORD(SourceMessengerRoomSetAndAdd, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMessengerRoomSetAndAdd")
  std::vector<DataMessengerRoom> Data;

  SourceMessengerRoomSetAndAdd() = default;
  // One room per entry, the key as room id, in the dictionary's order.
  explicit SourceMessengerRoomSetAndAdd(const std::map<std::string, PacketMessengerRoom>& rooms);
  // One room made from the message.
  SourceMessengerRoomSetAndAdd(const std::string& room_id, const PacketMessengerMessage& message);

  static void DescribeFields(Zov::X::Fields<SourceMessengerRoomSetAndAdd>& f) {
    f("Data", &SourceMessengerRoomSetAndAdd::Data, Zov::X::kNullCollection);
  }
};

// Rooms that replace the room list.
struct SourceMessengerRoomSet : Zov::Data::SourceData {
  ZOV_RECORD(SourceMessengerRoomSet, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMessengerRoomSet")
  std::vector<DataMessengerRoom> Data;

  SourceMessengerRoomSet() = default;
  explicit SourceMessengerRoomSet(const std::map<std::string, PacketMessengerRoom>& rooms);

  static void DescribeFields(Zov::X::Fields<SourceMessengerRoomSet>& f) {
    f("Data", &SourceMessengerRoomSet::Data, Zov::X::kNullCollection);
  }
};

struct SourceMessengerRoomRemove : Zov::Data::SourceData {
  ZOV_RECORD(SourceMessengerRoomRemove, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMessengerRoomRemove")
  std::vector<std::string> RoomIds;

  SourceMessengerRoomRemove() = default;
  explicit SourceMessengerRoomRemove(std::vector<std::string> ids) : RoomIds(std::move(ids)) {}

  static void DescribeFields(Zov::X::Fields<SourceMessengerRoomRemove>& f) {
    f("RoomIds", &SourceMessengerRoomRemove::RoomIds, Zov::X::kNullCollection);
  }
};

struct SourceMessengerRoomLock : Zov::Data::SourceData {
  ZOV_RECORD(SourceMessengerRoomLock, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMessengerRoomLock")
  std::string RoomId;
  bool IsLock = false;

  SourceMessengerRoomLock() = default;
  SourceMessengerRoomLock(std::string room_id, bool locked) : RoomId(std::move(room_id)), IsLock(locked) {}

  static void DescribeFields(Zov::X::Fields<SourceMessengerRoomLock>& f) {
    f("RoomId", &SourceMessengerRoomLock::RoomId)("IsLock", &SourceMessengerRoomLock::IsLock);
  }
};

// Messages of one room.
struct SourceMessengerMessageSetAndAdd : Zov::Data::SourceData {
  ZOV_RECORD(SourceMessengerMessageSetAndAdd, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceMessengerMessageSetAndAdd")
  std::vector<DataMessengerMessage> Data;

  SourceMessengerMessageSetAndAdd() = default;
  // One message per element, in order, each with the room id.
  SourceMessengerMessageSetAndAdd(const std::string& room_id, const std::vector<PacketMessengerMessage>& messages);

  static void DescribeFields(Zov::X::Fields<SourceMessengerMessageSetAndAdd>& f) {
    f("Data", &SourceMessengerMessageSetAndAdd::Data, Zov::X::kNullCollection);
  }
};

struct SourceMessengerMessageRemove : Zov::Data::SourceData {
  ZOV_RECORD(SourceMessengerMessageRemove, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceMessengerMessageRemove")
  std::vector<std::string> MessageIds;

  SourceMessengerMessageRemove() = default;
  explicit SourceMessengerMessageRemove(std::vector<std::string> ids) : MessageIds(std::move(ids)) {}

  static void DescribeFields(Zov::X::Fields<SourceMessengerMessageRemove>& f) {
    f("MessageIds", &SourceMessengerMessageRemove::MessageIds, Zov::X::kNullCollection);
  }
};

// One chat message of the log.
struct ChattingMessage_S : Zov::X::XObject {
  ZOV_RECORD(ChattingMessage_S, Zov::X::XObject, "Zov.Data.Source.Packet.ChattingMessage_S")
  int64_t timestamp = 0;
  std::string object_id;
  int32_t chat_type = 0;
  std::string account_id;
  std::string message;
  std::string guild_short_name;
  int32_t guild_position = 0;
  std::string profile_image;
  std::string sender_name;
  std::string param;
  std::string language;
  std::string nation;
  int32_t vip = 0;
  int32_t deleted = 0;  // the sender withdrew it
  std::vector<PacketSkinInformation> skin;

  static void DescribeFields(Zov::X::Fields<ChattingMessage_S>& f) {
    using C = ChattingMessage_S;
    f("timestamp", &C::timestamp)("object_id", &C::object_id)("chat_type", &C::chat_type)
     ("account_id", &C::account_id)("message", &C::message)("guild_short_name", &C::guild_short_name)
     ("guild_position", &C::guild_position)("profile_image", &C::profile_image)("sender_name", &C::sender_name)
     ("param", &C::param)("language", &C::language)("nation", &C::nation)("vip", &C::vip)("deleted", &C::deleted)
     ("skin", &C::skin);
  }
};

// A page of the chat log.
struct ChattingMessages : Zov::Data::SourceData {
  ZOV_RECORD(ChattingMessages, Zov::Data::SourceData, "Zov.Data.Source.Packet.ChattingMessages")
  std::vector<ChattingMessage_S> message_list;
  int64_t log_date = 0;
  int64_t log_index = 0;

  ChattingMessages() = default;
  ChattingMessages(std::vector<ChattingMessage_S> messages, int64_t index)
      : message_list(std::move(messages)), log_index(index) {}

  static void DescribeFields(Zov::X::Fields<ChattingMessages>& f) {
    f("message_list", &ChattingMessages::message_list)("log_date", &ChattingMessages::log_date)
     ("log_index", &ChattingMessages::log_index);
  }
};

// One invited or inviting player.
struct FriendInfo : Zov::X::XObject {
  ZOV_RECORD(FriendInfo, Zov::X::XObject, "Zov.Data.Source.Packet.FriendInfo")
  std::string account_id;
  std::string user_id;
  int32_t commandcenter_level = 0;
  std::string nickname;
  std::string character;
  std::string guild_short_name;
  int64_t force_value = 0;
  int64_t server_id = 0;

  static void DescribeFields(Zov::X::Fields<FriendInfo>& f) {
    f("account_id", &FriendInfo::account_id)("user_id", &FriendInfo::user_id)
     ("commandcenter_level", &FriendInfo::commandcenter_level)("nickname", &FriendInfo::nickname)
     ("character", &FriendInfo::character)("guild_short_name", &FriendInfo::guild_short_name)
     ("force_value", &FriendInfo::force_value)("server_id", &FriendInfo::server_id);
  }
};

// The player's inviter, the players invited, the invitation code, and the
// invitation reward steps to show and already taken.
struct FriendInvite : Zov::Data::SourceData {
  ZOV_RECORD(FriendInvite, Zov::Data::SourceData, "Zov.Data.Source.Packet.FriendInvite")
  std::shared_ptr<FriendInfo> mentor_info;
  std::vector<FriendInfo> invitation_list;
  std::string invitation_code;
  std::vector<std::string> reward_alarm_list;
  std::vector<std::string> invite_gain_reward_step;

  FriendInvite() = default;
  // What the client-state friend invitation holds (its code, invitation list,
  // inviter, alarm list and reward steps).
  FriendInvite(std::string code, std::vector<FriendInfo> invited, std::shared_ptr<FriendInfo> mentor,
               std::vector<std::string> alarms, std::vector<std::string> reward_steps)
      : mentor_info(std::move(mentor)), invitation_list(std::move(invited)), invitation_code(std::move(code)),
        reward_alarm_list(std::move(alarms)), invite_gain_reward_step(std::move(reward_steps)) {}

  static void DescribeFields(Zov::X::Fields<FriendInvite>& f) {
    f("mentor_info", &FriendInvite::mentor_info)("invitation_list", &FriendInvite::invitation_list)
     ("invitation_code", &FriendInvite::invitation_code)("reward_alarm_list", &FriendInvite::reward_alarm_list)
     ("invite_gain_reward_step", &FriendInvite::invite_gain_reward_step);
  }
};

// The invitation missions by key.
struct NotifyFriendInvitationMission : Zov::Data::SourceData {
  ZOV_RECORD(NotifyFriendInvitationMission, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.NotifyFriendInvitationMission")
  std::map<std::string, InvitationMission> mission_list;

  NotifyFriendInvitationMission() = default;
  explicit NotifyFriendInvitationMission(std::map<std::string, InvitationMission> missions)
      : mission_list(std::move(missions)) {}

  static void DescribeFields(Zov::X::Fields<NotifyFriendInvitationMission>& f) {
    f("mission_list", &NotifyFriendInvitationMission::mission_list, Zov::X::kNullCollection);
  }
};

void RegisterMailRecords();

}  // namespace Zov::Data::Source::Packet
