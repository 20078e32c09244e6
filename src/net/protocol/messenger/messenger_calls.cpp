/*
 * Builds the requests for outgoing private messages and turns the answers of the messenger, chat
 * and share calls into records for Post. Room ids mostly come from the request in Send, because
 * the message answers are filed under the room that was asked for. Skins are gathered and posted
 * before the rooms or messages they belong to. An answer without its message or log entry ends the
 * step early with nothing posted.
 */
#include "net/protocol/messenger/messenger_calls.h"

#include "data/tables/to_localize.h"
#include "net/protocol/call_registry.h"
#include "net/socket/socket_seams.h"
#include "core/ui/ui_seam.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterMessengerCalls,
              MessengerGetRooms,
              MessengerGetMessages,
              MessengerSendMessage,
              MessengerSendMessageGuild,
              MessengerCancelMessage,
              MessengerLeaveRoom,
              MessengerLockRoom,
              MessengerReadRoom,
              MessengerReadRoomAll,
              BuyMegaphone,
              CancelChattingMessage,
              ChatUserAccuse,
              ShareCaptain,
              ShareEquipment,
              ShareGuildVoteResult,
              ShareReport)

namespace {

using Skins = std::vector<Packet::DataSkinInformation>;

// The skins with an account id, each under its account id followed by `suffix`.
void AddSkins(Skins& out, const std::string& suffix, const std::vector<Packet::PacketSkinInformation>& skins) {
  // Skins without an account id are skipped, so out may stay empty even when skins is not; callers
  // choose between PostSkins and PostSkinsIfAny with that in mind.
  for (const auto& skin : skins) {
    if (!skin.account_id.empty()) out.emplace_back(suffix, skin);
  }
}

// The skins go first, in an update of their own, so the messenger screens
// find the senders' skins when they refresh.
void PostSkins(Skins skins) { Post({New<Packet::SourceViewSkins>(std::move(skins))}); }
void PostSkinsIfAny(Skins skins) {
  if (!skins.empty()) PostSkins(std::move(skins));
}

// The text is made by a function held in the socket store; while none is set there, the param is
// the empty text and the message can still be built.
std::string ChatParam(const std::string& content) {
  const auto& make = Zov::Net::Socket::Store().MakeChatParam;
  return make ? make(content) : std::string();
}

}  // namespace

void MessengerGetRooms::OnSuccess() {
  const Response& r = *Receive;
  Skins skins;
  for (const auto& [roomId, room] : r.recent_message) {
    // A room without user_info adds no skins but is still posted with the others below.
    if (room.user_info) AddSkins(skins, roomId, room.user_info->skin);
  }
  PostSkinsIfAny(std::move(skins));
  Post({New<Packet::SourceMessengerRoomSetAndAdd>(r.recent_message)});
}

void MessengerGetMessages::OnSuccess() {
  const Response& r = *Receive;
  // A room needs a last message; an empty page changes nothing.
  if (r.message_list.empty()) return;
  // Finds the newest message without relying on the order of the page. The comparison is >=, so
  // the later entry wins a tie: time stamps 5, 9, 9 give the third message. The pointer refers
  // into the response's list, which must not change until the copy below is made.
  const Packet::PacketMessengerMessage* last = &r.message_list.front();
  for (const auto& message : r.message_list) {
    if (message.time_stamp >= last->time_stamp) last = &message;
  }
  const std::string roomId = Send.target_account_id.value_or("");
  // A one-room update made from the page itself: fetching messages sets the unread count to 0 and
  // makes the newest message of this page the room's last one.
  Zov::X::Dict<Packet::PacketMessengerRoom> rooms;
  Packet::PacketMessengerRoom& room = rooms[roomId];
  room.unread_message_count = 0;
  room.last_message = std::make_shared<Packet::PacketMessengerMessage>(*last);

  Skins skins;
  for (const auto& message : r.message_list) AddSkins(skins, message.object_id, message.skin);
  PostSkinsIfAny(std::move(skins));
  // The room and its messages go out in one Post, with the room record listed first.
  Post({New<Packet::SourceMessengerRoomSetAndAdd>(rooms),
        New<Packet::SourceMessengerMessageSetAndAdd>(roomId, r.message_list)});
}

MessengerSendMessage::MessengerSendMessage(Str room_id, Str content) {
  Send.target_account_id = std::move(room_id);
  // Must come before the move below, which would leave content without its text. A null content is
  // treated as empty text here, while contents itself stays null.
  Send.param = ChatParam(content.value_or(""));
  Send.contents = std::move(content);
}

void MessengerSendMessage::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.new_message, "new_message")) return;
  // Any skin entry makes the skin update, even when none has an account and
  // it carries nothing.
  if (!r.new_message->skin.empty()) {
    Skins skins;
    AddSkins(skins, r.new_message->object_id, r.new_message->skin);
    PostSkins(std::move(skins));
  }
  // The answer holds a single message, so it is wrapped in a list of one for the same record that
  // MessengerGetMessages posts.
  Post({New<Packet::SourceMessengerMessageSetAndAdd>(Send.target_account_id.value_or(""),
                                                      std::vector<Packet::PacketMessengerMessage>{*r.new_message})});
}

MessengerSendMessageGuild::MessengerSendMessageGuild(std::vector<int32_t> ranklist, Str content) {
  Send.rank_list = std::move(ranklist);
  // As in MessengerSendMessage, the param is made while content still holds its text.
  Send.param = ChatParam(content.value_or(""));
  Send.contents = std::move(content);
}

void MessengerSendMessageGuild::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.new_message, "new_message")) return;
  // The request names ranks rather than a room, so the room id is fixed here. No skins are posted
  // for this message.
  Post({New<Packet::SourceMessengerMessageSetAndAdd>("GUILD", std::vector<Packet::PacketMessengerMessage>{*r.new_message})});
}

void MessengerCancelMessage::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.new_message, "new_message")) return;
  // The message is removed by the object_id in the answer, not by the message_id that was sent.
  Post({New<Packet::SourceMessengerMessageRemove>(std::vector<std::string>{r.new_message->object_id})});
}

void CancelChattingMessage::OnSuccess() {
  const Response& r = *Receive;
  if (!r.chat_log) return;
  Post({New<Packet::ChattingMessages>(std::vector<Packet::ChattingMessage_S>{*r.chat_log}, -1)});
}

// The answer carries nothing of its own, so the player is only shown a localized notice.
void ShareEquipment::OnSuccess() { Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(105851)); }

void ShareReport::OnSuccess() {
  const Response& r = *Receive;
  if (!r.message_header) return;
  // The header is copied into a shared object to fit the list of base mails, and filed under the
  // category sent with the request.
  Post({r.resources, New<Packet::SourceMailSetAndAdd>(Send.category.value_or(""),
                                                      std::vector<std::shared_ptr<Packet::PacketBaseMail>>{
                                                          std::make_shared<Packet::PacketMailHeader>(*r.message_header)})});
}

}  // namespace Zov::Net::Web::Protocol
