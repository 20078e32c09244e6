#pragma once
// Player-to-player messaging: the private messenger's rooms and messages,
// megaphones, taking back and reporting chat messages, and sharing captains,
// equipment, vote results and reports into the chat.
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/mail_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// ---- private messenger ---------------------------------------------------------------
ZOV_WEB_CALL(MessengerGetRooms, Normal, "/api/user/account/private_message/get_recent",
             (RequestBase), (ResponseBase, (Dict<PacketMessengerRoom>, recent_message, StartsEmpty)), (),
             ZOV_CUSTOM)

ZOV_WEB_CALL_OPEN(MessengerGetMessages, Normal, "/api/user/account/private_message/get_list",
                  (RequestBase, (Str, target_account_id), (int64_t, time_before)),
                  (ResponseBase, (List<PacketMessengerMessage>, message_list, StartsEmpty)), ())
  // Asks for the messages before `time_stamp`.
  MessengerGetMessages(Str targetAccountId, int64_t time_stamp) {
    Send.target_account_id = std::move(targetAccountId);
    Send.time_before = time_stamp;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(MessengerSendMessage, Normal, "/api/user/account/private_message/send",
                  (RequestBase, (Str, target_account_id), (Str, contents), (Str, param)),
                  (ResponseBase, (Ptr<PacketMessengerMessage>, new_message)), ())
  MessengerSendMessage(Str room_id, Str content);
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(MessengerSendMessageGuild, Normal, "/api/user/account/private_message/guild_member",
                  (RequestBase, (List<int32_t>, rank_list), (Str, contents), (Str, param)),
                  (ResponseBase, (Ptr<PacketMessengerMessage>, new_message)), ())
  // Filed under the room "GUILD".
  MessengerSendMessageGuild(std::vector<int32_t> ranklist, Str content);
  ZOV_CUSTOM
};

ZOV_WEB_CALL(MessengerCancelMessage, Normal, "/api/user/account/private_message/cancel",
             (RequestBase, (Str, target_account_id), (Str, message_id)),
             (ResponseBase, (Ptr<PacketMessengerMessage>, new_message)), (target_account_id, message_id),
             ZOV_CUSTOM)

ZOV_WEB_CALL(MessengerLeaveRoom, Normal, "/api/user/account/private_message/leave",
             (RequestBase, (List<std::string>, target_account_ids)),
             (ResponseBase, (Dict<PacketMessengerRoom>, recent_message, StartsEmpty),
              (Dict<PacketBadge>, badge_list, StartsEmpty)),
             (target_account_ids),
             ZOV_POST(New<Packet::Badges>(r.badge_list), New<Packet::SourceMessengerRoomRemove>(Send.target_account_ids),
                      New<Packet::SourceMessengerRoomSet>(r.recent_message)))

ZOV_WEB_CALL(MessengerLockRoom, Normal, "/api/user/account/private_message/lock",
             (RequestBase, (Str, target_account_id), (bool, lock)), (ResponseBase, (bool, lock)),
             (target_account_id, lock),
             ZOV_POST(New<Packet::SourceMessengerRoomLock>(Send.target_account_id.value_or(""), r.lock)))

ZOV_WEB_CALL(MessengerReadRoom, Normal, "/api/user/account/private_message/check",
             (RequestBase, (Str, target_account_id)), (ResponseBase, (bool, result)), (target_account_id))

ZOV_WEB_CALL(MessengerReadRoomAll, Normal, "/api/user/account/private_message/read_all",
             (RequestBase), (ResponseBase, (Dict<PacketMessengerRoom>, recent_message, StartsEmpty)), (),
             ZOV_POST(New<Packet::SourceMessengerRoomSetAndAdd>(r.recent_message)))

// ---- chat --------------------------------------------------------------------------------
ZOV_WEB_CALL(BuyMegaphone, Normal, "/api/user/chat/buy_speaker",
             (RequestBase, (int32_t, item_id)), (ResponseBase, (Ptr<Item>, item), (Ptr<Resource>, resources)),
             (item_id), ZOV_POST(New<Packet::Items>(r.item.get()), r.resources))

ZOV_WEB_CALL(CancelChattingMessage, Normal, "/api/user/chat/delete_one",
             (RequestBase, (int32_t, chat_type), (Str, chat_id)),
             (ResponseBase, (Ptr<ChattingMessage_S>, chat_log), (std::string, chat_log_id)),
             (chat_type, chat_id), ZOV_CUSTOM)

ZOV_WEB_CALL(ChatUserAccuse, Normal, "/api/user/chat/accuse",
             (RequestBase, (Str, accuse_account_id), (Str, accuse_target_id), (Str, message_id), (int64_t, timestamp)),
             (ResponseBase), (accuse_account_id, accuse_target_id, message_id, timestamp))

// ---- sharing -------------------------------------------------------------------------------
ZOV_WEB_CALL(ShareCaptain, Normal, "/api/user/share/captain",
             (RequestBase, (Str, captain_id), (int32_t, guild)), (ResponseBase), (captain_id, guild))
ZOV_WEB_CALL(ShareEquipment, Normal, "/api/user/share/equip",
             (RequestBase, (Str, equip_id), (int32_t, guild)), (ResponseBase), (equip_id, guild), ZOV_CUSTOM)
ZOV_WEB_CALL(ShareGuildVoteResult, Normal, "/api/user/share/vote",
             (RequestBase, (int32_t, vote_id), (Str, filter_title)), (ResponseBase), (vote_id, filter_title))
ZOV_WEB_CALL(ShareReport, Normal, "/api/user/share/report",
             (RequestBase, (Str, report_id), (Str, category), (int32_t, guild)),
             (ResponseBase, (Ptr<Resource>, resources), (Ptr<PacketMailHeader>, message_header)),
             (report_id, category, guild), ZOV_CUSTOM)

}  // namespace Zov::Net::Web::Protocol
