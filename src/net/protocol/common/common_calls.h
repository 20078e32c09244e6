#pragma once
// The smaller families: common services, content other players shared in
// chat, chat history and the megaphone, skins, the tutorial state, the
// refreshes of ships and of the station after an attack, and one module.
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guidance_records.h"
#include "data/records/guild_records.h"
#include "data/records/mail_records.h"
#include "data/records/module_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/state/local_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// The chat message type of a scout report shared in the guild chat.
inline constexpr int32_t kGuildScoutReportShareMessageType = 1004;

// ---- common services ------------------------------------------------------
// `coupon_code` is sent as null.
ZOV_WEB_CALL(CommonAdGet, Normal, "/api/common/advertising/get",
             (RequestBase, (Str, coupon_code)),
             (ResponseBase, (Dict<Zov::Data::Source::AdData>, advertising, StartsEmpty)),
             (),
             ZOV_POST(New<Zov::Data::Source::AdInfo>(r.advertising)))

// The caller reads `title`.
ZOV_WEB_CALL(CommonUseCoupon, Normal, "/api/common/coupon/use",
             (RequestBase, (Str, coupon_code)),
             (ResponseBase, (std::string, title)),
             (coupon_code))

ZOV_WEB_CALL(CommonUserFind, Normal, "/api/common/user/find",
             (RequestBase, (Str, name), (bool, no_guild)),
             (ResponseBase, (Ptr<AccountSummary>, user_info)),
             (name, no_guild))

ZOV_WEB_CALL(CommonMultipleUserInfo, Normal, "/api/common/multiple_user_info",
             (RequestBase, (List<std::string>, account_ids)),
             (ResponseBase, (List<AccountSummary>, user_infos, StartsEmpty)),
             (account_ids))

ZOV_WEB_CALL(GetDailyBriefing, Normal, "/api/common/daily_briefing/get",
             (RequestBase),
             (ResponseBase, (Ptr<SourceDailyBriefing>, briefing, StartsEmpty), (bool, do_not_show)),
             (),
             ZOV_POST(r.briefing, New<Packet::SourceDailyBriefingNotShowToday>(r.do_not_show)))

ZOV_WEB_CALL(OffDailyBriefing, Normal, "/api/common/daily_briefing/off",
             (RequestBase),
             (ResponseBase, (bool, do_not_show)),
             (),
             ZOV_POST(New<Packet::SourceDailyBriefingNotShowToday>(r.do_not_show)))

// The caller reads the two levels.
ZOV_WEB_CALL(GetMonsterSpawnMaxLevel, Normal, "/api/common/server_achievement/spawn_max_level/get",
             (RequestBase),
             (ResponseBase, (int32_t, pirate_spawn_level), (int32_t, fcamp_spawn_level)),
             ())

// ---- shared content -------------------------------------------------------
ZOV_WEB_CALL(GetSharedCaptainInfo, Normal, "/api/user/share/captain/view",
             (RequestBase, (Str, account_id), (Str, captain_id)),
             (ResponseBase, (Ptr<OtherHero>, captain)),
             (account_id, captain_id))

ZOV_WEB_CALL(GetSharedGuildVoteResult, Normal, "/api/user/share/vote/view",
             (RequestBase, (int32_t, vote_id)),
             (ResponseBase, (Ptr<GuildVoteInfo>, vote)),
             (vote_id))

ZOV_WEB_CALL_OPEN(GetSharedReportInfo, Normal, "/api/user/share/report/view",
                  (RequestBase, (Str, account_id), (Str, report_id), (Str, category)),
                  (ResponseBase, (Ptr<PacketMailBody>, report)),
                  ())
  // A scout report shared in the guild chat is asked for as "scout", any other as "battle".
  GetSharedReportInfo(Str account_id, Str report_id, int32_t message_type) {
    Send.account_id = std::move(account_id);
    Send.report_id = std::move(report_id);
    Send.category = message_type == kGuildScoutReportShareMessageType ? "scout" : "battle";
  }
  ZOV_CUSTOM
};

// ---- chat -----------------------------------------------------------------
ZOV_WEB_CALL_OPEN(GetPrevChattingMessage, Normal, "/api/user/chat/get",
                  (RequestBase, (int32_t, chat_type), (int64_t, chat_data_index)),
                  (ResponseBase, (List<ChattingMessage_S>, chat_logs, StartsEmpty), (int64_t, chat_data_index)),
                  (chat_type, chat_data_index))
  ZOV_CUSTOM
};

ZOV_WEB_CALL(UseMegaphone, Normal, "/api/user/chat/speaker",
             (RequestBase, (int32_t, item_id), (Str, message)),
             (ResponseBase, (Ptr<Item>, use_item), (Ptr<Resource>, resources)),
             (item_id, message),
             ZOV_POST(New<Packet::Items>(r.use_item.get()), r.resources))

// ---- skins ----------------------------------------------------------------
// The player's own applied skins, under the player's own account id.
Ptr<Packet::SourceViewSkins> OwnSkinView(const List<Packet::PacketSkinInformation>& skins);

ZOV_WEB_CALL(SkinGetList, Normal, "/api/user/skin/list",
             (RequestBase),
             (ResponseBase, (List<PacketSkinInformation>, activate_skin_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::SourceSkinMine>(r.activate_skin_list), OwnSkinView(r.activate_skin_list)))

ZOV_WEB_CALL_OPEN(SkinActivate, Normal, "/api/user/skin/activate",
                  (RequestBase, (Str, item_id)),
                  (ResponseBase, (Ptr<Item>, item_info),
                   (List<PacketSkinInformation>, activate_skin_list, StartsEmpty)),
                  ())
  explicit SkinActivate(int32_t item_id) { Send.item_id = DecimalText(item_id); }
  ZOV_POST(New<Packet::Items>(r.item_info.get()), New<Packet::SourceSkinMine>(r.activate_skin_list),
           OwnSkinView(r.activate_skin_list))
};

ZOV_WEB_CALL_OPEN(SkinApply, Normal, "/api/user/skin/apply",
                  (RequestBase, (Str, skin_key)),
                  (ResponseBase, (List<PacketSkinInformation>, activate_skin_list, StartsEmpty)),
                  ())
  explicit SkinApply(int32_t skin_key) { Send.skin_key = DecimalText(skin_key); }
  ZOV_POST(New<Packet::SourceSkinMine>(r.activate_skin_list), OwnSkinView(r.activate_skin_list))
};

// Not sent by the client.
ZOV_WEB_CALL(SkinGetDetail, Normal, "/api/user/skin/detail",
             (RequestBase, (Str, skin_group), (Str, kind)),
             (ResponseBase, (Ptr<Item>, item_info), (Dict<PacketSkinInformation>, activate_skin)),
             (skin_group, kind))

// ---- tutorial -------------------------------------------------------------
// Not sent by the client.
ZOV_WEB_CALL(TutorialGet, Normal, "/api/user/tutorial/get",
             (RequestBase),
             (ResponseBase, (List<PacketTutorial>, tutorial_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::SourceSetTurorials>(r.tutorial_list)))

ZOV_WEB_CALL_OPEN(TutorialSet, Normal, "/api/user/tutorial/set",
                  (RequestBase, (Str, tutorial_id), (int32_t, flag)),
                  (ResponseBase, (Ptr<PacketTutorial>, result)),
                  (tutorial_id, flag))
  ZOV_CUSTOM
};

// Not sent by the client.
ZOV_WEB_CALL(TutorialDelete, Normal, "/api/user/tutorial/delete",
             (RequestBase),
             (ResponseBase, (bool, result)),
             ())

ZOV_WEB_CALL(TutorialFirstReward, Normal, "/api/user/tutorial/first_tutorial_reward",
             (RequestBase),
             (ResponseBase, (Dict<int32_t>, reward, StartsEmpty), (List<Item>, item_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::Items>(r.item_list)))

// ---- refreshes and modules --------------------------------------------------
// Not sent by the client.
ZOV_WEB_CALL(ShipInfoRefresh, Normal, "/api/user/account/refresh/ship_info",
             (RequestBase),
             (ResponseBase, (List<Ship>, ships, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::Ships>(r.ships)))

ZOV_WEB_CALL(StationAttackInfo, Normal, "/api/user/account/refresh/station_attack_info",
             (RequestBase),
             (ResponseBase, (Ptr<Resource>, resources), (List<Ship>, ships, StartsEmpty), (Ptr<Station>, station)),
             (),
             ZOV_CUSTOM)

ZOV_WEB_CALL_OPEN(GetModule, Normal, "/api/user/account/get/module",
                  (RequestBase, (Str, module_id)),
                  (ResponseBase, (Ptr<ModuleBase>, module)),
                  ())
  explicit GetModule(int64_t moduleId) { Send.module_id = DecimalText(moduleId); }
  explicit GetModule(std::string moduleId) { Send.module_id = std::move(moduleId); }
  ZOV_POST(r.module)
};

}  // namespace Zov::Net::Web::Protocol
