#pragma once
// The mailbox: new-mail notices and badges, paging through a category,
// reading, locking, deleting, attachments, and report details.
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/mail_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// The meta key of a mail category: the KEY, as decimal text, of the first
// "mail_base" row whose CATEGORY is `categoryId`; the empty text when none is.
std::string MailCategoryMetaKey(const std::string& categoryId);

// ---- notices and badges ---------------------------------------------------
ZOV_WEB_CALL(MailAlarm, Normal, "/api/user/account/message/get_notify",
             (RequestBase),
             (ResponseBase, (List<PacketMailAlarm>, notify_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::SourceMailAlarmSet>(r.notify_list)))

ZOV_WEB_CALL(MailGetCategorys, Normal, "/api/user/account/message/get_badges",
             (RequestBase),
             (ResponseBase, (Dict<PacketBadge>, badge_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::Badges>(r.badge_list)))

// ---- paging -----------------------------------------------------------------
ZOV_WEB_CALL_OPEN(MailGetList, Normal, "/api/user/account/message/get_messages",
                  (RequestBase, (Str, category_name), (Str, page)),
                  (ResponseBase, (List<PacketMailHeader>, messages, StartsEmpty),
                   (Ptr<PacketCategoryCountInformation>, unrecv)),
                  ())
  // Page 0 is the first.
  MailGetList(Str category_id, int32_t page) {
    Send.category_name = std::move(category_id);
    Send.page = DecimalText(page);
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(MailGetListReport, Normal, "/api/user/account/message/get_reports",
                  (RequestBase, (Str, category_name), (Str, page)),
                  (ResponseBase, (List<PacketMailBody>, messages, StartsEmpty)),
                  ())
  MailGetListReport(Str category_id, int32_t page) {
    Send.category_name = std::move(category_id);
    Send.page = DecimalText(page);
  }
  ZOV_CUSTOM
};

// ---- reading, locking and attachments --------------------------------------
ZOV_WEB_CALL_OPEN(MailRead, Normal, "/api/user/account/message/read_message",
                  (RequestBase, (Str, category_name), (Str, message_id), (bool, is_read)),
                  (ResponseBase, (Ptr<PacketMailBody>, read_message), (Ptr<PacketBadge>, badge)),
                  ())
  MailRead(Str category_id, Str message_id, bool is_read_check) {
    Send.category_name = std::move(category_id);
    Send.message_id = std::move(message_id);
    Send.is_read = is_read_check;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(MailLock, Normal, "/api/user/account/message/lock_message",
                  (RequestBase, (Str, category_name), (Str, message_id), (bool, is_lock)),
                  (ResponseBase, (Ptr<PacketMailBody>, lock_message)),
                  ())
  MailLock(Str category_id, Str message_id, bool is_lock) {
    Send.category_name = std::move(category_id);
    Send.message_id = std::move(message_id);
    Send.is_lock = is_lock;
  }
  ZOV_CUSTOM
};

#define ZOV_MAIL_RECEIVE_RESPONSE                                                           \
  (ResponseBase, (Ptr<Resource>, resource), (Dict<int32_t>, items, StartsEmpty),             \
   (Dict<int32_t>, attachments, StartsEmpty), (Ptr<PacketBadge>, badge))

ZOV_WEB_CALL_OPEN(MailReceiveItem, Normal, "/api/user/account/message/receive_attachments",
                  (RequestBase, (Str, category_name), (List<std::string>, message_ids)),
                  ZOV_MAIL_RECEIVE_RESPONSE,
                  ())
  MailReceiveItem(Str type, std::string message_id) {
    Send.category_name = std::move(type);
    Send.message_ids = {std::move(message_id)};
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL(MailReadAllAndReceiveItem, Normal, "/api/user/account/message/recv_all_messages",
             (RequestBase, (Str, category_name)),
             ZOV_MAIL_RECEIVE_RESPONSE,
             (category_name),
             ZOV_CUSTOM)

#undef ZOV_MAIL_RECEIVE_RESPONSE

// ---- deleting ---------------------------------------------------------------
// The caller reads the deleted ids.
ZOV_WEB_CALL_OPEN(MailRemove, Normal, "/api/user/account/message/delete_messages",
                  (RequestBase, (Str, category_name), (bool, all_delete), (List<std::string>, message_ids)),
                  (ResponseBase, (List<std::string>, message_ids, StartsEmpty), (Ptr<PacketBadge>, badge),
                   (int32_t, page)),
                  ())
  // Each takes the category's meta key. The whole category:
  explicit MailRemove(Str category_meta_key) : MailRemove(std::move(category_meta_key), true, {}) {}
  MailRemove(Str category_meta_key, std::string message_id)
      : MailRemove(std::move(category_meta_key), false, {std::move(message_id)}) {}
  MailRemove(Str category_meta_key, std::vector<std::string> message_ids)
      : MailRemove(std::move(category_meta_key), false, std::move(message_ids)) {}
  MailRemove(Str category_meta_key, bool all_delete, std::vector<std::string> message_ids) {
    Send.category_name = std::move(category_meta_key);
    Send.all_delete = all_delete;
    Send.message_ids = std::move(message_ids);
  }
  ZOV_CUSTOM
};

// Not sent by the client.
ZOV_WEB_CALL(MailRemoveAll, Normal, "/api/user/account/message/delete_all_messages",
             (RequestBase, (Str, category_name)),
             (ResponseBase, (int32_t, page), (Ptr<PacketBadge>, badge)),
             (category_name),
             ZOV_CUSTOM)

// ---- report details and scouting --------------------------------------------
// The battle report's ship page reads `details`.
ZOV_WEB_CALL(MailGetBattleDetails, Normal, "/api/user/account/message/get_details",
             (RequestBase, (Str, category_name), (Str, message_id)),
             (ResponseBase, (List<WarDetail>, details, StartsEmpty)),
             (category_name, message_id))

// The scout dispatch popup reads the answer.
ZOV_WEB_CALL(MailGetLatestScoutMessageID, Normal, "/api/user/account/message/get_latest_scout",
             (RequestBase, (int32_t, pos_x), (int32_t, pos_y)),
             (ResponseBase, (std::string, message_id), (int64_t, send_time)),
             (pos_x, pos_y))

}  // namespace Zov::Net::Web::Protocol
