#pragma once
// Captains: recruitment, names, experience, skills, equipment and pieces.
#include "data/records/commander_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// Not sent by the client.
ZOV_WEB_CALL(HeroGet, Normal, "/api/user/account/hero/get_have_heroes",
             (RequestBase),
             (ResponseBase, (Ptr<Packet::Heroes>, hero)),
             (),
             ZOV_POST(r.hero))

ZOV_WEB_CALL(HeroChangeName, Normal, "/api/user/account/hero/change_name",
             (RequestBase, (Str, hero_id), (Str, custom_name)),
             (ResponseBase, (int32_t, change_count), (Ptr<Packet::hero>, hero), (Ptr<Resource>, resources)),
             (hero_id, custom_name),
             ZOV_POST(r.hero, r.resources))

// The caller reads `change_count`.
ZOV_WEB_CALL(HeroGetChangeNameCount, Normal, "/api/user/account/hero/get_change_count",
             (RequestBase),
             (ResponseBase, (int32_t, change_count)),
             ())

ZOV_WEB_CALL_OPEN(HeroAddExp, Normal, "/api/user/account/hero/hero_add_exp",
                  (RequestBase, (Str, hero_id), (int32_t, item_id), (int32_t, amount), (int32_t, before_level),
                   (int32_t, before_exp_stack)),
                  (ResponseBase, (Ptr<Packet::hero>, hero), (int32_t, item_id), (int32_t, current_amount)),
                  ())
  // Also takes the captain's level and experience as the client holds them
  // now (0 and 0 for a captain it does not hold).
  HeroAddExp(std::string heroId, int32_t itemId, int32_t amount);
  ZOV_CUSTOM
};

ZOV_WEB_CALL(HeroLevelUpSkill, Normal, "/api/user/account/hero/level_up_skill",
             (RequestBase, (Str, hero_id), (Str, skill_id)),
             (ResponseBase, (Ptr<Packet::hero>, hero), (std::string, item_id), (int32_t, current_amount)),
             (hero_id, skill_id),
             ZOV_CUSTOM)

ZOV_WEB_CALL_OPEN(HeroEquip, Normal, "/api/user/account/hero/equip",
                  (RequestBase, (Str, item_id), (Str, hero_id)),
                  (ResponseBase, (Ptr<Packet::hero>, hero), (Ptr<EquipItem>, equip), (Ptr<Packet::hero>, unequip_captain),
                   (Ptr<EquipItem>, release_equipment_item)),
                  ())
  HeroEquip(Str hero_id, Str item_id) {
    Send.hero_id = std::move(hero_id);
    Send.item_id = std::move(item_id);
  }
  ZOV_POST(r.hero, r.equip, IfPresent(r.unequip_captain), IfPresent(r.release_equipment_item))
};

ZOV_WEB_CALL(HeroExchangePieces, Normal, "/api/user/account/hero/exchange_pieces",
             (RequestBase, (Str, common_piece_id), (int32_t, common_piece_count), (Str, target_captain_name)),
             (ResponseBase, (List<Item>, change_item_list, StartsEmpty)),
             (common_piece_id, common_piece_count, target_captain_name),
             ZOV_POST(New<Packet::Items>(r.change_item_list)))

ZOV_WEB_CALL(HeroGetGachaStatus, Normal, "/api/user/account/hero/gacha/status",
             (RequestBase),
             (ResponseBase, (int32_t, captain_gacha_free_count), (int32_t, captain_gacha_max_free_count),
              (int64_t, captain_gacha_cool_start_time), (int64_t, captain_gacha_cool_end_time)),
             (),
             ZOV_POST(New<Packet::Gacha>(r.captain_gacha_free_count, r.captain_gacha_cool_start_time,
                                         r.captain_gacha_cool_end_time)))

ZOV_WEB_CALL(HeroGacha, Normal, "/api/user/account/hero/hero_gacha",
             (RequestBase, (bool, use_free_count), (int32_t, item_id), (int32_t, use_count)),
             (ResponseBase, (List<ResultItem>, result_item, StartsEmpty), (Ptr<Item>, item_info),
              (int32_t, captain_gacha_free_count), (int64_t, captain_gacha_cool_start_time),
              (int64_t, captain_gacha_cool_end_time)),
             (use_free_count, item_id, use_count),
             ZOV_CUSTOM)

ZOV_WEB_CALL(HeroFreeTicketReset, Normal, "/api/user/account/hero/free_ticket/reset",
             (RequestBase),
             (ResponseBase, (int32_t, free_ticket)),
             (),
             ZOV_CUSTOM)

}  // namespace Zov::Net::Web::Protocol
