#pragma once
// The commander: appearance, nation, names, level and experience, other
// commanders and blocking, skills, and the lists kept per commander.
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/guild_flag.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/state/local_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// A new Commander record filled from the current commander state, changed by
// `change` (the setters in the order the handler applies them).
template <typename F>
Ptr<Packet::Commander> CommanderPatch(F&& change) {
  auto commander = New<Packet::Commander>();
  commander->SetDefaultByTargetData();
  change(*commander);
  return commander;
}

ZOV_WEB_CALL(CommanderBuyCharacter, Normal, "/api/commander/character/purchase_character",
             (RequestBase, (Str, character), (int32_t, price)),
             (ResponseBase, (std::string, character), (Ptr<Resource>, resources)),
             (character, price),
             ZOV_POST(CommanderPatch([&](Packet::Commander& c) { c.SetCharacter(r.character).AddOwnedCharacter(r.character); }),
                      r.resources))

ZOV_WEB_CALL(CommanderCharacterChange, Normal, "/api/commander/character/change",
             (RequestBase, (Str, character), (bool, use_gold), (int32_t, price)),
             (ResponseBase, (std::string, character), (Ptr<Resource>, resources), (Ptr<Item>, item_info)),
             (character, use_gold, price),
             ZOV_POST(CommanderPatch([&](Packet::Commander& c) { c.SetCharacter(r.character); }), r.resources,
                      New<Packet::Items>(r.item_info.get())))

ZOV_WEB_CALL(CommanderNationChange, Normal, "/api/commander/nation/change",
             (RequestBase, (Str, change_value)),
             (ResponseBase, (std::string, changed_value)),
             (change_value),
             ZOV_POST(CommanderPatch([&](Packet::Commander& c) { c.SetNation(r.changed_value); })))

ZOV_WEB_CALL(CommanderNicknameChange, Normal, "/api/commander/nickname/change",
             (RequestBase, (Str, nickname), (bool, use_item)),
             (ResponseBase, (std::string, nickname), (Ptr<Item>, item), (Ptr<Resource>, resources)),
             (nickname, use_item),
             ZOV_POST(New<Packet::SourceCommanderNicknameChange>(r.nickname), New<Packet::Items>(r.item.get()),
                      r.resources))

ZOV_WEB_CALL(CommanderTextProfileChange, Normal, "/api/commander/slogan/change",
             (RequestBase, (Str, slogan), (int64_t, price)),
             (ResponseBase, (std::string, slogan), (Ptr<Resource>, resources)),
             (slogan, price),
             ZOV_POST(CommanderPatch([&](Packet::Commander& c) { c.SetTextProfile(r.slogan); }), r.resources))

ZOV_WEB_CALL(CommanderExpUseItem, Normal, "/api/commander/exp/use_item",
             (RequestBase, (Dict<int32_t>, item_info)),
             (ResponseBase, (int32_t, exp), (int32_t, level), (List<Item>, item_info, StartsEmpty)),
             (item_info),
             ZOV_POST(CommanderPatch([&](Packet::Commander& c) { c.SetLevel(r.level).SetExperience(r.exp); }),
                      New<Packet::Items>(r.item_info)))

// Not sent by the client.
ZOV_WEB_CALL(CommanderLevelUpCheck, Normal, "/api/commander/level_up/check",
             (RequestBase),
             (ResponseBase, (int32_t, checked_level), (int32_t, now_level)),
             (),
             ZOV_POST(New<Packet::CommanderLevelUpCheck>(r.checked_level)))

ZOV_WEB_CALL(CommanderLevelUpUpdate, Normal, "/api/commander/level_up/update",
             (RequestBase, (int32_t, checked_level)),
             (ResponseBase, (int32_t, check_level), (int32_t, before_level)),
             (checked_level),
             ZOV_POST(New<Packet::CommanderLevelUpUpdate>(r.check_level, r.before_level)))

// An answer without battle_info posts an empty record.
ZOV_WEB_CALL(CommanderGetBattleState, Normal, "/api/commander/battle_stat",
             (RequestBase),
             (ResponseBase, (Ptr<BattleInformation>, battle_info)),
             (),
             ZOV_POST(r.battle_info ? r.battle_info : New<Packet::BattleInformation>()))

ZOV_WEB_CALL_OPEN(CommanderOtherInformation, Normal, "/api/commander/other_commander/info",
                  (RequestBase, (Str, target_account_id), (int64_t, server_id)),
                  (ResponseBase, (Ptr<CommanderOther>, commander_info)),
                  (target_account_id, server_id))
  // The player's own sector, read as a 32-bit value.
  explicit CommanderOtherInformation(Str target_account_id);
  ZOV_CUSTOM
};

ZOV_WEB_CALL(CommanderBlockUser, Normal, "/api/commander/block_user",
             (RequestBase, (bool, is_add), (Str, target_account_id)),
             (ResponseBase, (List<std::string>, block_list, StartsEmpty)),
             (is_add, target_account_id),
             ZOV_POST(New<Packet::CommanderUpdateBlockList>(r.block_list)))

ZOV_WEB_CALL(CommanderBlockUserDetailList, Normal, "/api/commander/block_user/detail",
             (RequestBase),
             (ResponseBase, (List<CommanderBlockUserInfo>, user_list, StartsEmpty),
              (List<PacketSkinInformation>, skin_data, StartsEmpty)),
             (),
             ZOV_CUSTOM)

// Not sent by the client.
ZOV_WEB_CALL(CommanderSkillInfo, Normal, "/api/commander/skill/info",
             (RequestBase),
             (ResponseBase, (Ptr<Packet::CommanderSkillInfo>, skill)),
             (),
             ZOV_POST(r.skill))

ZOV_WEB_CALL(CommanderSkillLearn, Normal, "/api/commander/skill/learn",
             (RequestBase, (List<int32_t>, skill_list)),
             (ResponseBase, (Ptr<CommanderSkillSet>, skill_set),
              (List<CommanderActiveSkillInformation>, active_skill_info, StartsEmpty)),
             (skill_list),
             ZOV_POST(r.skill_set, New<Packet::CommanderActiveSkillInformationList>(r.active_skill_info)))

ZOV_WEB_CALL(CommanderSkillActive, Normal, "/api/commander/skill/active",
             (RequestBase, (Str, skill_key)),
             (ResponseBase, (List<CommanderActiveSkillInformation>, active_skill_info, StartsEmpty),
              (Ptr<Resource>, resources)),
             (skill_key),
             ZOV_POST(New<Packet::CommanderActiveSkillInformationList>(r.active_skill_info), r.resources))

ZOV_WEB_CALL(CommanderSkillChangeSet, Normal, "/api/commander/skill/change_set",
             (RequestBase, (Str, skill_set_num)),
             (ResponseBase, (std::string, selected_skill_set), (Ptr<CommanderSkillSet>, skill_set),
              (Ptr<Resource>, resources)),
             (skill_set_num),
             ZOV_POST(New<Packet::CommanderActiveSkillPreset>(r.selected_skill_set, r.skill_set), r.resources))

ZOV_WEB_CALL(CommanderSkillReset, Normal, "/api/commander/skill/reset",
             (RequestBase, (List<std::string>, skill_set_num), (bool, use_gold)),
             (ResponseBase, (Ptr<Packet::CommanderSkillInfo>, commander_skill), (Ptr<Item>, item_info),
              (Ptr<Resource>, resources)),
             (skill_set_num, use_gold),
             ZOV_POST(r.commander_skill, New<Packet::Items>(r.item_info.get()), r.resources))

// The caller reads the text.
ZOV_WEB_CALL(GetFavoriteCoordinate, Normal, "/api/commander/favorite_coordinate/get",
             (RequestBase),
             (ResponseBase, (std::string, favorite_coordinate_string)),
             ())

// Posts the flag list and a map-entity add notice with one flag entity per flag.
ZOV_WEB_CALL(GetGuildFlagList, Normal, "/api/commander/guild_flag/get",
             (RequestBase),
             (ResponseBase, (List<::Zov::Data::Source::GuildFlag>, guild_flags, StartsEmpty)),
             (),
             ZOV_CUSTOM)

}  // namespace Zov::Net::Web::Protocol
