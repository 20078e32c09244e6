#pragma once
// The commander and account calls outside the snapshot and refreshes:
// action-point items, the beginner's sector move, bookmarks and guild flags,
// achievements, the force record, roaming-ship rewards, time boxes, the
// profile image, withdrawal and the quiz.
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/guidance_records.h"
#include "data/records/mission_records.h"
#include "data/records/skin_records.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// A response that is itself a record for the data store, keyed by its type's
// full name.
struct SourceResponseBase : ResponseBase, Zov::Data::ISourceData {
  ZOV_RECORD_DECLARE(SourceResponseBase, ResponseBase, "Zov.Net.Web.Protocol.SourceResponseBase")
  void WriteDataKeys(std::vector<std::string>& keys) const override {
    Zov::Data::WriteOneDataKey(keys, GetRecordInfo().FullName());
  }
};

ZOV_WEB_CALL(CommanderActionPointUseItem, Normal, "/api/commander/action_point/use_item",
             (RequestBase, (Str, item_id), (int32_t, item_count)),
             (ResponseBase, (Ptr<ActionPoint>, action_point), (Ptr<Item>, item_info)),
             (item_id, item_count),
             ZOV_POST(r.action_point, New<Packet::Items>(r.item_info.get())))

ZOV_WEB_CALL(CommanderBeginnerMoveSector, Normal, "/api/commander/beginner_move_sector",
             (RequestBase, (Str, account_id), (Str, server_id)),
             (ResponseBase, (bool, result)),
             (account_id, server_id))

ZOV_WEB_CALL(SetFavoriteCoordinate, Normal, "/api/commander/favorite_coordinate/set",
             (RequestBase, (Str, favorite_coordinate_string)),
             (ResponseBase, (std::string, favorite_coordinate_string)),
             (favorite_coordinate_string))

ZOV_WEB_CALL(SetGuildFlag, Normal, "/api/commander/guild_flag/set",
             (RequestBase, (int32_t, x_pos), (int32_t, y_pos), (int32_t, flag_key), (Str, flag_desc)),
             (ResponseBase),
             (x_pos, y_pos, flag_key, flag_desc))

// A removed flag shows a toast; nothing is posted.
ZOV_WEB_CALL(RemoveGuildFlag, Normal, "/api/commander/guild_flag/remove",
             (RequestBase, (int32_t, x_pos), (int32_t, y_pos)),
             (ResponseBase, (bool, result)),
             (x_pos, y_pos),
             ZOV_CUSTOM)

ZOV_WEB_CALL(AchievementClear, Normal, "/api/commander/achievement/clear",
             (RequestBase, (Str, achievement_key)),
             (ResponseBase, (Ptr<Achievement>, achievement_item_info, StartsEmpty), (int32_t, achievement_clear_count),
              (Ptr<Resource>, resources)),
             (achievement_key),
             ZOV_POST(New<Packet::ClearAchievement>(r.achievement_item_info, r.achievement_clear_count), r.resources))

ZOV_WEB_CALL(AchievementInfo, Normal, "/api/commander/achievement/info",
             (RequestBase),
             (ResponseBase, (Ptr<AchievementDatas>, achievement_info, StartsEmpty)),
             (),
             ZOV_POST(r.achievement_info))

ZOV_WEB_CALL_OPEN(RecordMaxForceGet, Normal, "/api/common/record/get",
                  (RequestBase, (Str, record_key)),
                  (ResponseBase, (std::string, record_key), (int32_t, record)),
                  ())
  RecordMaxForceGet() { Send.record_key = std::string("force_max"); }
  ZOV_CUSTOM
};

ZOV_WEB_CALL(RoamerReward, Normal, "/api/common/roamer/reward",
             (RequestBase, (Str, roamer_key)),
             (ResponseBase, (Dict<int32_t>, reward_info, StartsEmpty), (List<Item>, item_info, StartsEmpty),
              (int32_t, roamer_touch_count)),
             (roamer_key),
             ZOV_POST(New<Packet::Items>(r.item_info), New<Packet::RoamerReward>(r.reward_info),
                      New<Packet::RoamerRewardCount>(r.roamer_touch_count),
                      New<Packet::NotifyReceiveItems>(&r.reward_info)))

ZOV_WEB_CALL(TimeBoxGet, Normal, "/api/user/account/store/time_box/status",
             (RequestBase),
             (ResponseBase, (List<TimeBox>, time_box, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::TimeBoxList>(r.time_box)))

ZOV_WEB_CALL(TimeBoxReward, Normal, "/api/user/account/store/time_box/reward",
             (RequestBase, (int32_t, slot), (bool, is_use_gold)),
             (ResponseBase, (List<TimeBox>, time_box, StartsEmpty), (Dict<int32_t>, reward, StartsEmpty),
              (Dict<Item>, reward_list, StartsEmpty), (Ptr<Resource>, resources, StartsEmpty)),
             (slot, is_use_gold),
             ZOV_POST(New<Packet::Items>(r.reward_list), New<Packet::NotifyReceiveItems>(&r.reward),
                      New<Packet::TimeBoxList>(r.time_box), r.resources))

ZOV_WEB_CALL_ON_OPEN(AccountPathCall, AccountChangeProfileImage,
                     (RequestBase, (Str, profile_image), (Str, type)),
                     (SourceResponseBase, (std::string, profile_image), (std::string, profile_type)),
                     ())
  // Always the captain-image kind.
  explicit AccountChangeProfileImage(Str image) {
    Send.profile_image = std::move(image);
    Send.type = std::string("hero_image");
  }
  ZOV_CUSTOM

 protected:
  const char* Tail() const override { return "/account/change_profile_image"; }
};

ZOV_WEB_CALL(AccountManageWithdraw, Normal, "/api/user/account/manage/withdraw",
             (RequestBase),
             (ResponseBase, (bool, result)),
             ())

ZOV_WEB_CALL(AccountManageWithdrawCheck, Normal, "/api/user/account/manage/withdraw/check",
             (RequestBase),
             (ResponseBase, (bool, result)),
             ())

// The quiz state the server sends back; the client never reads it.
struct QuizState : Zov::X::XObject {
  ZOV_RECORD_DECLARE(QuizState, Zov::X::XObject, "Zov.Net.Web.Protocol.QuizState")
};

// The quiz calls share one path; only their request bodies differ.
ZOV_WEB_CALL_ON_OPEN(AccountPathCall, QuizReward,
                     (RequestBase, (Str, quiz_key), (int32_t, answer)),
                     (ResponseBase, (Ptr<QuizState>, quiz_status, StartsEmpty), (Dict<int32_t>, items, StartsEmpty),
                      (Dict<int32_t>, change_items, StartsEmpty), (Ptr<QuizState>, resources), (bool, result)),
                     (quiz_key, answer))

 protected:
  const char* Tail() const override { return "/account/quiz/reward"; }
};

ZOV_WEB_CALL_ON_OPEN(AccountPathCall, QuizStatus,
                     (RequestBase),
                     (ResponseBase, (Ptr<QuizState>, quiz_status, StartsEmpty)),
                     ())

 protected:
  const char* Tail() const override { return "/account/quiz/reward"; }
};

}  // namespace Zov::Net::Web::Protocol
