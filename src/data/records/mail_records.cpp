/*
 * Converts mail and messenger packets into the records that are posted and kept, and registers
 * this group of record types. Packets keyed by a dictionary become vectors, with each key carried
 * into its element. A room builds its last message and that message builds its sender, so the room
 * id is handed down from the outermost constructor.
 */
#include "data/records/mail_records.h"

#include <utility>

namespace Zov::Data::Source::Packet {

namespace {
// PacketMessengerRoom has no id field, so the dictionary key is the only source of the room id and
// must be passed on here. Both dictionary constructors below use this, so equal input gives equal
// rooms whether the record sets or adds. An empty dictionary gives an empty vector.
std::vector<DataMessengerRoom> RoomsOf(const Zov::X::Dict<PacketMessengerRoom>& rooms) {
  std::vector<DataMessengerRoom> out;
  out.reserve(rooms.size());
  for (const auto& [id, room] : rooms) out.emplace_back(id, room);
  return out;
}
}  // namespace

Badges::Badges(const Zov::X::Dict<PacketBadge>& badges) {
  Data.reserve(badges.size());
  // PacketBadge holds just two counts; without the key they could not be matched to a category. An
  // entry "a" with unread 2 and total 5 becomes a Badge with "a", 2 and 5.
  for (const auto& [key, badge] : badges) Data.emplace_back(key, badge);
}

// The skin id is the account id joined to itself, so "42" gives "4242". The packet's own skin list
// is not copied into this record.
DataMessengerUser::DataMessengerUser(const PacketMessengerMessage& message)
    : AccountId(message.account_id), NickName(message.sender_name), GuildShortName(message.guild_short_name),
      VIPGrade(message.vip), ProfileImage(message.profile_image), Param(message.param),
      SkinAccountId(message.account_id + message.account_id) {}

// Must build SkinAccountId exactly as the message constructor does, or one player would get
// different skin ids as a room's target and as a sender.
DataMessengerUser::DataMessengerUser(const PacketMessengerUserInformation& user)
    : AccountId(user.account_id), NickName(user.sender_name), GuildShortName(user.guild_short_name),
      VIPGrade(user.vip), ProfileImage(user.profile_image), Param(user.param),
      SkinAccountId(user.account_id + user.account_id) {}

// Each message gets its own sender object, so a change to one sender does not reach other messages
// by the same player.
DataMessengerMessage::DataMessengerMessage(std::string room_id, const PacketMessengerMessage& message)
    : RoomId(std::move(room_id)), Id(message.object_id), ChatType(message.chat_type), SendTime(message.time_stamp),
      Message(message.message), Sender(std::make_shared<DataMessengerUser>(message)) {}

DataMessengerRoom::DataMessengerRoom(std::string room_id, const PacketMessengerRoom& room)
    : Id(std::move(room_id)), Unread(room.unread_message_count), IsLock(room.lock) {
  // Either part may be absent from the packet; its pointer then stays null, so readers must check
  // TargetUser and LastMessage before use.
  if (room.user_info) TargetUser = std::make_shared<DataMessengerUser>(*room.user_info);
  // Uses Id because room_id was already moved from in the initialiser list.
  if (room.last_message) LastMessage = std::make_shared<DataMessengerMessage>(Id, *room.last_message);
}

// Unread becomes -1, which keeps "not known" apart from 0, a room with nothing unread. The sender
// can be reached through LastMessage, while TargetUser stays null.
DataMessengerRoom::DataMessengerRoom(std::string room_id, const PacketMessengerMessage& message)
    : Id(std::move(room_id)), Unread(kUnknownUnread), IsLock(false) {
  LastMessage = std::make_shared<DataMessengerMessage>(Id, message);
}

SourceMessengerRoomSetAndAdd::SourceMessengerRoomSetAndAdd(const Zov::X::Dict<PacketMessengerRoom>& rooms)
    : Data(RoomsOf(rooms)) {}

SourceMessengerRoomSetAndAdd::SourceMessengerRoomSetAndAdd(const std::string& room_id,
                                                           const PacketMessengerMessage& message) {
  Data.emplace_back(room_id, message);
}

SourceMessengerRoomSet::SourceMessengerRoomSet(const Zov::X::Dict<PacketMessengerRoom>& rooms)
    : Data(RoomsOf(rooms)) {}

SourceMessengerMessageSetAndAdd::SourceMessengerMessageSetAndAdd(const std::string& room_id,
                                                                 const std::vector<PacketMessengerMessage>& messages) {
  Data.reserve(messages.size());
  // Repeated object ids are not merged here, and an empty list adds no messages.
  for (const auto& message : messages) Data.emplace_back(room_id, message);
}

// Lists the same types in the same order as the ZOV_RECORD_DEFINE block below, so a new record
// goes into both.
void RegisterMailRecords() {
  using namespace Zov::X;
  RegisterRecord<PacketBaseMail>();
  RegisterRecord<PacketMailHeader>();
  RegisterRecord<PacketMailBody>();
  RegisterRecord<SourceMailSetAndAdd>();
  RegisterRecord<SourceMailRemove>();
  RegisterRecord<GetCategoryUnreceive>();
  RegisterRecord<PacketMailAlarm>();
  RegisterRecord<DataMailAlarm>();
  RegisterRecord<SourceMailAlarmSet>();
  RegisterRecord<SourceMailAlarmAdd>();
  RegisterRecord<PacketBadge>();
  RegisterRecord<Badge>();
  RegisterRecord<Badges>();
  RegisterRecord<PacketMessengerMessage>();
  RegisterRecord<PacketMessengerUserInformation>();
  RegisterRecord<PacketMessengerRoom>();
  RegisterRecord<DataMessengerUser>();
  RegisterRecord<DataMessengerMessage>();
  RegisterRecord<DataMessengerRoom>();
  RegisterRecord<SourceMessengerRoomSetAndAdd>();
  RegisterRecord<SourceMessengerRoomSet>();
  RegisterRecord<SourceMessengerRoomRemove>();
  RegisterRecord<SourceMessengerRoomLock>();
  RegisterRecord<SourceMessengerMessageSetAndAdd>();
  RegisterRecord<SourceMessengerMessageRemove>();
  RegisterRecord<ChattingMessage_S>();
  RegisterRecord<ChattingMessages>();
  RegisterRecord<FriendInfo>();
  RegisterRecord<FriendInvite>();
  RegisterRecord<NotifyFriendInvitationMission>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of mail_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketBaseMail)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketMailHeader)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketMailBody)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceMailSetAndAdd)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceMailRemove)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GetCategoryUnreceive)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketMailAlarm)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DataMailAlarm)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceMailAlarmSet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceMailAlarmAdd)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketBadge)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Badge)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Badges)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketMessengerMessage)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketMessengerUserInformation)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketMessengerRoom)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DataMessengerUser)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DataMessengerMessage)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DataMessengerRoom)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceMessengerRoomSetAndAdd)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceMessengerRoomSet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceMessengerRoomRemove)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceMessengerRoomLock)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceMessengerMessageSetAndAdd)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceMessengerMessageRemove)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ChattingMessage_S)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ChattingMessages)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FriendInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FriendInvite)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::NotifyFriendInvitationMission)
