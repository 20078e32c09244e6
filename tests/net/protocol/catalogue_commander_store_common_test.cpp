// The commander, store, hero and common calls, each built with default arguments: its name, path, kind and
// the keys of its request JSON, in order, as the server expects them (the
// base fields first, then the call's own in declaration order).
#include <gtest/gtest.h>

#include "net/protocol/catalogue_rows.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/protocol/common/common_calls.h"

namespace {

using namespace Zov::Net::Web::Protocol;
using ZovTest::CatalogueRow;
using ZovTest::Make;

constexpr auto N = Zov::Net::Web::ProtocolType::Normal;
#define BASE "access_token,user_id"

class CommanderStoreCatalogueTest : public ZovTest::CatalogueFixture {};

}  // namespace

std::vector<ZovTest::CatalogueRow> ZovTest::CommanderStoreCatalogueRows() {
  return {
      // Commander
      {"CommanderBuyCharacter", Make<CommanderBuyCharacter>(decltype(CommanderBuyCharacter::Request::character){}, decltype(CommanderBuyCharacter::Request::price){}), "/api/commander/character/purchase_character", N, BASE ",character,price"},
      {"CommanderCharacterChange", Make<CommanderCharacterChange>(decltype(CommanderCharacterChange::Request::character){}, decltype(CommanderCharacterChange::Request::use_gold){}, decltype(CommanderCharacterChange::Request::price){}), "/api/commander/character/change", N, BASE ",character,use_gold,price"},
      {"CommanderNationChange", Make<CommanderNationChange>(decltype(CommanderNationChange::Request::change_value){}), "/api/commander/nation/change", N, BASE ",change_value"},
      {"CommanderNicknameChange", Make<CommanderNicknameChange>(decltype(CommanderNicknameChange::Request::nickname){}, decltype(CommanderNicknameChange::Request::use_item){}), "/api/commander/nickname/change", N, BASE ",nickname,use_item"},
      {"CommanderTextProfileChange", Make<CommanderTextProfileChange>(decltype(CommanderTextProfileChange::Request::slogan){}, decltype(CommanderTextProfileChange::Request::price){}), "/api/commander/slogan/change", N, BASE ",slogan,price"},
      {"CommanderExpUseItem", Make<CommanderExpUseItem>(decltype(CommanderExpUseItem::Request::item_info){}), "/api/commander/exp/use_item", N, BASE ",item_info"},
      {"CommanderLevelUpCheck", Make<CommanderLevelUpCheck>(), "/api/commander/level_up/check", N, BASE},
      {"CommanderLevelUpUpdate", Make<CommanderLevelUpUpdate>(decltype(CommanderLevelUpUpdate::Request::checked_level){}), "/api/commander/level_up/update", N, BASE ",checked_level"},
      {"CommanderGetBattleState", Make<CommanderGetBattleState>(), "/api/commander/battle_stat", N, BASE},
      {"CommanderOtherInformation", Make<CommanderOtherInformation>(decltype(CommanderOtherInformation::Request::target_account_id){}, decltype(CommanderOtherInformation::Request::server_id){}), "/api/commander/other_commander/info", N, BASE ",target_account_id,server_id"},
      {"CommanderBlockUser", Make<CommanderBlockUser>(decltype(CommanderBlockUser::Request::is_add){}, decltype(CommanderBlockUser::Request::target_account_id){}), "/api/commander/block_user", N, BASE ",is_add,target_account_id"},
      {"CommanderBlockUserDetailList", Make<CommanderBlockUserDetailList>(), "/api/commander/block_user/detail", N, BASE},
      {"CommanderSkillInfo", Make<CommanderSkillInfo>(), "/api/commander/skill/info", N, BASE},
      {"CommanderSkillLearn", Make<CommanderSkillLearn>(decltype(CommanderSkillLearn::Request::skill_list){}), "/api/commander/skill/learn", N, BASE ",skill_list"},
      {"CommanderSkillActive", Make<CommanderSkillActive>(decltype(CommanderSkillActive::Request::skill_key){}), "/api/commander/skill/active", N, BASE ",skill_key"},
      {"CommanderSkillChangeSet", Make<CommanderSkillChangeSet>(decltype(CommanderSkillChangeSet::Request::skill_set_num){}), "/api/commander/skill/change_set", N, BASE ",skill_set_num"},
      {"CommanderSkillReset", Make<CommanderSkillReset>(decltype(CommanderSkillReset::Request::skill_set_num){}, decltype(CommanderSkillReset::Request::use_gold){}), "/api/commander/skill/reset", N, BASE ",skill_set_num,use_gold"},
      {"GetFavoriteCoordinate", Make<GetFavoriteCoordinate>(), "/api/commander/favorite_coordinate/get", N, BASE},
      {"GetGuildFlagList", Make<GetGuildFlagList>(), "/api/commander/guild_flag/get", N, BASE},
      // Commander equipment, presets and VIP
      {"CommanderEquip", Make<CommanderEquip>(decltype(CommanderEquip::Request::equip_code){}, decltype(CommanderEquip::Request::equip_id){}), "/api/commander/equip/equip", N, BASE ",equip_code,equip_id"},
      {"CommanderUnequip", Make<CommanderUnequip>(decltype(CommanderUnequip::Request::equip_code){}, decltype(CommanderUnequip::Request::equip_id){}), "/api/commander/equip/un_equip", N, BASE ",equip_code,equip_id"},
      {"CommanderEquipPresetSave", Make<CommanderEquipPresetSave>(decltype(CommanderEquipPresetSave::Request::preset_number){}, decltype(CommanderEquipPresetSave::Request::preset_name){}, decltype(CommanderEquipPresetSave::Request::equip_id_2301){}, decltype(CommanderEquipPresetSave::Request::equip_id_2302){}, decltype(CommanderEquipPresetSave::Request::equip_id_2303){}, decltype(CommanderEquipPresetSave::Request::equip_id_2304){}, decltype(CommanderEquipPresetSave::Request::equip_id_2305){}, decltype(CommanderEquipPresetSave::Request::equip_id_2306){}, decltype(CommanderEquipPresetSave::Request::convergence){}, decltype(CommanderEquipPresetSave::Request::battery){}), "/api/commander/equip/preset/save", N, BASE ",preset_number,preset_name,equip_id_2301,equip_id_2302,equip_id_2303,equip_id_2304,equip_id_2305,equip_id_2306,convergence,battery"},
      {"CommanderEquipPresetApply", Make<CommanderEquipPresetApply>(decltype(CommanderEquipPresetApply::Request::preset_number){}), "/api/commander/equip/preset/apply", N, BASE ",preset_number"},
      {"CommanderEquipPresetOpenChargedSlot", Make<CommanderEquipPresetOpenChargedSlot>(decltype(CommanderEquipPresetOpenChargedSlot::Request::preset_name){}, decltype(CommanderEquipPresetOpenChargedSlot::Request::price){}), "/api/commander/equip/preset/open_charged_slot", N, BASE ",preset_name,price"},
      {"CommanderGetFleetPresets", Make<CommanderGetFleetPresets>(), "/api/commander/get_fleet_presets", N, BASE},
      {"CommanderSetFleetPresets", Make<CommanderSetFleetPresets>(decltype(CommanderSetFleetPresets::Request::fleet_number){}, decltype(CommanderSetFleetPresets::Request::fleet_name){}, decltype(CommanderSetFleetPresets::Request::hero_ids){}, decltype(CommanderSetFleetPresets::Request::giantWarship){}, decltype(CommanderSetFleetPresets::Request::departureShips){}), "/api/commander/set_fleet_preset", N, BASE ",fleet_number,fleet_name,hero_ids,giantWarship,departureShips"},
      {"VIPGetPrivilegeInfo", Make<VIPGetPrivilegeInfo>(), "/api/commander/vip_privilege/info", N, BASE},
      {"VIPGetFreeBox", Make<VIPGetFreeBox>(), "/api/commander/vip_privilege/free_box", N, BASE},
      {"VIPCheckPurchaseSpecialPackage", Make<VIPCheckPurchaseSpecialPackage>(decltype(VIPCheckPurchaseSpecialPackage::Request::box_key){}), "/api/commander/vip_privilege/special_package/check", N, BASE ",box_key"},
      {"VIPUseItem", Make<VIPUseItem>(decltype(VIPUseItem::Request::item_id){}, decltype(VIPUseItem::Request::item_count){}), "/api/commander/vip/use_item", N, BASE ",item_id,item_count"},
      {"VIPSetCheckTime", Make<VIPSetCheckTime>(decltype(VIPSetCheckTime::Request::check_time){}), "/api/commander/vip/set_vip_check_time", N, BASE ",check_time"},
      // Store
      {"StoreProductList", Make<StoreProductList>(Packet::EStoreType{}), "/api/user/account/store/product/list", N, BASE ",store_type"},
      {"StoreProductBuy", Make<StoreProductBuy>(decltype(StoreProductBuy::Request::store_type){}, decltype(StoreProductBuy::Request::meta_key){}, decltype(StoreProductBuy::Request::item_id){}, decltype(StoreProductBuy::Request::count){}, decltype(StoreProductBuy::Request::price){}), "/api/user/account/store/product/buy", N, BASE ",store_type,meta_key,item_id,count,price"},
      {"StoreVIPProductList", Make<StoreVIPProductList>(), "/api/user/account/store/vip_product/list", N, BASE},
      {"StoreVIPProductBuy", Make<StoreVIPProductBuy>(Str{}, int32_t{}, int32_t{}, int32_t{}), "/api/user/account/store/vip_product/buy", N, BASE ",meta_key,item_id,count,price"},
      {"StoreProductCheck", Make<StoreProductCheck>(Packet::StoreTypePacket{}, int64_t{}), "/api/user/account/store/bm/product/check", N, BASE ",store_type,time"},
      {"PackageStoreProductList", Make<PackageStoreProductList>(), "/api/user/account/store/bm/product/list", N, BASE ",store_type"},
      {"StoreProductInfo", Make<StoreProductInfo>(decltype(StoreProductInfo::Request::show_id){}), "/api/user/account/store/bm/product/package/info", N, BASE ",show_id"},
      {"PackageFreeboxReceive", Make<PackageFreeboxReceive>(), "/api/user/account/store/bm/product/package/free_box/receive", N, BASE},
      {"PackageStoreProductBuy", Make<PackageStoreProductBuy>(Str{}, int32_t{}, Str{}), "/api/user/account/store/bm/product/buy", N, BASE ",ostype,store_type,item_key,receipt"},
      {"VIPSpecialPackageProductBuy", Make<VIPSpecialPackageProductBuy>(Str{}, int32_t{}, Str{}), "/api/user/account/store/bm/product/buy", N, BASE ",ostype,store_type,item_key,receipt"},
      {"CommonCheckBillNonConsume", Make<CommonCheckBillNonConsume>(decltype(CommonCheckBillNonConsume::Request::ostype){}), "/api/common/check/bill/non_consume", N, BASE ",ostype"},
      {"GetPromotionInformations", Make<GetPromotionInformations>(), "/api/user/account/store/bm/promotion/info", N, BASE},
      // Captains
      {"HeroGet", Make<HeroGet>(), "/api/user/account/hero/get_have_heroes", N, BASE},
      {"HeroChangeName", Make<HeroChangeName>(decltype(HeroChangeName::Request::hero_id){}, decltype(HeroChangeName::Request::custom_name){}), "/api/user/account/hero/change_name", N, BASE ",hero_id,custom_name"},
      {"HeroGetChangeNameCount", Make<HeroGetChangeNameCount>(), "/api/user/account/hero/get_change_count", N, BASE},
      {"HeroAddExp", Make<HeroAddExp>(std::string{}, int32_t{}, int32_t{}), "/api/user/account/hero/hero_add_exp", N, BASE ",hero_id,item_id,amount,before_level,before_exp_stack"},
      {"HeroLevelUpSkill", Make<HeroLevelUpSkill>(decltype(HeroLevelUpSkill::Request::hero_id){}, decltype(HeroLevelUpSkill::Request::skill_id){}), "/api/user/account/hero/level_up_skill", N, BASE ",hero_id,skill_id"},
      {"HeroEquip", Make<HeroEquip>(Str{}, Str{}), "/api/user/account/hero/equip", N, BASE ",item_id,hero_id"},
      {"HeroExchangePieces", Make<HeroExchangePieces>(decltype(HeroExchangePieces::Request::common_piece_id){}, decltype(HeroExchangePieces::Request::common_piece_count){}, decltype(HeroExchangePieces::Request::target_captain_name){}), "/api/user/account/hero/exchange_pieces", N, BASE ",common_piece_id,common_piece_count,target_captain_name"},
      {"HeroGetGachaStatus", Make<HeroGetGachaStatus>(), "/api/user/account/hero/gacha/status", N, BASE},
      {"HeroGacha", Make<HeroGacha>(decltype(HeroGacha::Request::use_free_count){}, decltype(HeroGacha::Request::item_id){}, decltype(HeroGacha::Request::use_count){}), "/api/user/account/hero/hero_gacha", N, BASE ",use_free_count,item_id,use_count"},
      {"HeroFreeTicketReset", Make<HeroFreeTicketReset>(), "/api/user/account/hero/free_ticket/reset", N, BASE},
      // Common, share, chat, skin, tutorial and refresh
      {"CommonAdGet", Make<CommonAdGet>(), "/api/common/advertising/get", N, BASE ",coupon_code"},
      {"CommonUseCoupon", Make<CommonUseCoupon>(decltype(CommonUseCoupon::Request::coupon_code){}), "/api/common/coupon/use", N, BASE ",coupon_code"},
      {"CommonUserFind", Make<CommonUserFind>(decltype(CommonUserFind::Request::name){}, decltype(CommonUserFind::Request::no_guild){}), "/api/common/user/find", N, BASE ",name,no_guild"},
      {"CommonMultipleUserInfo", Make<CommonMultipleUserInfo>(decltype(CommonMultipleUserInfo::Request::account_ids){}), "/api/common/multiple_user_info", N, BASE ",account_ids"},
      {"GetDailyBriefing", Make<GetDailyBriefing>(), "/api/common/daily_briefing/get", N, BASE},
      {"OffDailyBriefing", Make<OffDailyBriefing>(), "/api/common/daily_briefing/off", N, BASE},
      {"GetMonsterSpawnMaxLevel", Make<GetMonsterSpawnMaxLevel>(), "/api/common/server_achievement/spawn_max_level/get", N, BASE},
      {"GetSharedCaptainInfo", Make<GetSharedCaptainInfo>(decltype(GetSharedCaptainInfo::Request::account_id){}, decltype(GetSharedCaptainInfo::Request::captain_id){}), "/api/user/share/captain/view", N, BASE ",account_id,captain_id"},
      {"GetSharedGuildVoteResult", Make<GetSharedGuildVoteResult>(decltype(GetSharedGuildVoteResult::Request::vote_id){}), "/api/user/share/vote/view", N, BASE ",vote_id"},
      {"GetSharedReportInfo", Make<GetSharedReportInfo>(Str{}, Str{}, int32_t{}), "/api/user/share/report/view", N, BASE ",account_id,report_id,category"},
      {"GetPrevChattingMessage", Make<GetPrevChattingMessage>(decltype(GetPrevChattingMessage::Request::chat_type){}, decltype(GetPrevChattingMessage::Request::chat_data_index){}), "/api/user/chat/get", N, BASE ",chat_type,chat_data_index"},
      {"UseMegaphone", Make<UseMegaphone>(decltype(UseMegaphone::Request::item_id){}, decltype(UseMegaphone::Request::message){}), "/api/user/chat/speaker", N, BASE ",item_id,message"},
      {"SkinGetList", Make<SkinGetList>(), "/api/user/skin/list", N, BASE},
      {"SkinActivate", Make<SkinActivate>(int32_t{}), "/api/user/skin/activate", N, BASE ",item_id"},
      {"SkinApply", Make<SkinApply>(int32_t{}), "/api/user/skin/apply", N, BASE ",skin_key"},
      {"SkinGetDetail", Make<SkinGetDetail>(decltype(SkinGetDetail::Request::skin_group){}, decltype(SkinGetDetail::Request::kind){}), "/api/user/skin/detail", N, BASE ",skin_group,kind"},
      {"TutorialGet", Make<TutorialGet>(), "/api/user/tutorial/get", N, BASE},
      {"TutorialSet", Make<TutorialSet>(decltype(TutorialSet::Request::tutorial_id){}, decltype(TutorialSet::Request::flag){}), "/api/user/tutorial/set", N, BASE ",tutorial_id,flag"},
      {"TutorialDelete", Make<TutorialDelete>(), "/api/user/tutorial/delete", N, BASE},
      {"TutorialFirstReward", Make<TutorialFirstReward>(), "/api/user/tutorial/first_tutorial_reward", N, BASE},
      {"ShipInfoRefresh", Make<ShipInfoRefresh>(), "/api/user/account/refresh/ship_info", N, BASE},
      {"StationAttackInfo", Make<StationAttackInfo>(), "/api/user/account/refresh/station_attack_info", N, BASE},
      {"GetModule", Make<GetModule>(int64_t{}), "/api/user/account/get/module", N, BASE ",module_id"},
  };
}

namespace {

TEST_F(CommanderStoreCatalogueTest, CommanderStoreHeroAndCommonCallsHaveTheirPathKindAndRequestKeys) {
  ZovTest::CheckCatalogueRows(ZovTest::CommanderStoreCatalogueRows());
}

}  // namespace
