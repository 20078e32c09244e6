#pragma once
// The player's commander (with the builder that success handlers use to post
// it from the current state), other commanders, action points, captains and
// their equipment, recruitment results, and the inventory with its change and
// reward notices.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/skin_records.h"
#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {

struct CommanderEquipPreset : Zov::X::XObject {
  ZOV_RECORD(CommanderEquipPreset, Zov::X::XObject, "Zov.Data.Source.Packet.CommanderEquipPreset")
  std::string preset_name;
  std::map<std::string, std::string> equip_info;
  std::string convergence;
  std::string battery;

  static void DescribeFields(Zov::X::Fields<CommanderEquipPreset>& f) {
    f("preset_name", &CommanderEquipPreset::preset_name)("equip_info", &CommanderEquipPreset::equip_info)
     ("convergence", &CommanderEquipPreset::convergence)("battery", &CommanderEquipPreset::battery);
  }

  // A new preset on every call: empty name and keys, and the six equipment
  // parts "2301" to "2306", each with no item.
  static CommanderEquipPreset CommanderEquipPresetEmpty();
};

struct CommanderSkillSet : Zov::Data::SourceData {
  ZOV_RECORD(CommanderSkillSet, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderSkillSet")
  std::vector<int32_t> skills;
  int32_t used_sp = 0;

  static void DescribeFields(Zov::X::Fields<CommanderSkillSet>& f) {
    f("skills", &CommanderSkillSet::skills)("used_sp", &CommanderSkillSet::used_sp);
  }
};

struct CommanderActiveSkillInformation : Zov::X::XObject {
  ZOV_RECORD(CommanderActiveSkillInformation, Zov::X::XObject, "Zov.Data.Source.Packet.CommanderActiveSkillInformation")
  std::string skill_key;
  int64_t start_time = 0;
  int64_t end_time = 0;
  int64_t reuse_possible_time = 0;

  static void DescribeFields(Zov::X::Fields<CommanderActiveSkillInformation>& f) {
    f("skill_key", &CommanderActiveSkillInformation::skill_key)
     ("start_time", &CommanderActiveSkillInformation::start_time)
     ("end_time", &CommanderActiveSkillInformation::end_time)
     ("reuse_possible_time", &CommanderActiveSkillInformation::reuse_possible_time);
  }
};

struct CommanderSkillInfo : Zov::Data::SourceData {
  ZOV_RECORD(CommanderSkillInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderSkillInfo")
  std::string selected_skill_set;
  std::map<std::string, CommanderSkillSet> skill_set_list;
  std::vector<CommanderActiveSkillInformation> active_skill_info;

  static void DescribeFields(Zov::X::Fields<CommanderSkillInfo>& f) {
    f("selected_skill_set", &CommanderSkillInfo::selected_skill_set)
     ("skill_set_list", &CommanderSkillInfo::skill_set_list)
     ("active_skill_info", &CommanderSkillInfo::active_skill_info);
  }

  // Whether any set has spent skill points.
  bool IsUsedSkillPoint() const;
};

struct Commander : Zov::Data::SourceData {
  ZOV_RECORD(Commander, Zov::Data::SourceData, "Zov.Data.Source.Packet.Commander")
  int32_t level = 0;
  std::string nickname;
  int32_t exp = 0;
  std::string character;
  std::string nation;
  std::string slogan;
  int32_t vip_grade = 0;
  int32_t vip_exp = 0;
  int64_t vip_end_time = 0;
  int64_t vip_chat_time = 0;
  int64_t vip_chat_price = 0;
  std::map<std::string, std::string> equipment;
  std::map<std::string, CommanderEquipPreset> equip_preset;
  std::shared_ptr<CommanderSkillInfo> skill;
  std::vector<std::string> block_user_list;
  std::vector<std::string> owned_character;

  static void DescribeFields(Zov::X::Fields<Commander>& f) {
    f("level", &Commander::level)("nickname", &Commander::nickname)("exp", &Commander::exp)
     ("character", &Commander::character)("nation", &Commander::nation)("slogan", &Commander::slogan)
     ("vip_grade", &Commander::vip_grade)("vip_exp", &Commander::vip_exp)
     ("vip_end_time", &Commander::vip_end_time)("vip_chat_time", &Commander::vip_chat_time)
     ("vip_chat_price", &Commander::vip_chat_price)("equipment", &Commander::equipment)
     ("equip_preset", &Commander::equip_preset)("skill", &Commander::skill)
     ("block_user_list", &Commander::block_user_list)("owned_character", &Commander::owned_character);
  }

  // What the client state holds of the commander and the VIP grade, as the
  // builder reads it. The commander state lives above the records, so it hands
  // this over through an installed source (see InstallTargetDataSource).
  struct TargetData {
    int32_t Level = 0;
    std::string Nickname;
    int64_t Experience = 0;
    std::string Character;
    std::string Nation;
    std::string TextProfile;
    std::vector<std::string> PurchasedCharacters;
    // Absent before the commander equipment state took its first update.
    std::optional<std::map<std::string, std::string>> EquipmentList;
    std::optional<std::map<std::string, CommanderEquipPreset>> PresetEquipmentList;
    std::shared_ptr<CommanderSkillInfo> SkillSourceData;
    std::vector<std::string> BlockListSourceData;
    int32_t VIPGrade = 0;
    int32_t VIPExperience = 0;
    // The VIP information's end time; absent when there is no VIP information.
    std::optional<int64_t> VipEndTime;
  };
  using TargetDataSource = std::function<TargetData()>;
  // Replaces the source SetDefaultByTargetData() reads; returns the previous one.
  static TargetDataSource InstallTargetDataSource(TargetDataSource source);

  // Builders: each changes the record and returns it, so calls chain.
  // Fills the record from the installed source (an empty state without one).
  Commander& SetDefaultByTargetData();
  Commander& SetDefaultByTargetData(const TargetData& state);
  Commander& SetLevel(int32_t value);
  Commander& SetNickname(const std::string& value);
  Commander& SetExperience(int32_t value);
  Commander& SetCharacter(const std::string& value);
  Commander& SetNation(const std::string& value);
  Commander& SetTextProfile(const std::string& value);
  Commander& SetVIPGrade(int32_t value);
  Commander& SetVIPExperience(int32_t value);
  Commander& SetVIPVIPEndTime(int32_t value);
  Commander& SetEquipments(const std::string& part, const std::string& item);
  Commander& SetEquipments(const std::map<std::string, std::string>& equipments);
  Commander& AddOwnedCharacter(const std::string& character);
};

struct ActionPointStaticCps : Zov::X::XObject {
  ZOV_RECORD(ActionPointStaticCps, Zov::X::XObject, "Zov.Data.Source.Packet.ActionPointStaticCps")
  float value = 0;
  int64_t start_time = 0;

  static void DescribeFields(Zov::X::Fields<ActionPointStaticCps>& f) {
    f("value", &ActionPointStaticCps::value)("start_time", &ActionPointStaticCps::start_time);
  }
};

struct ActionPointDynamicCps : Zov::X::XObject {
  ZOV_RECORD(ActionPointDynamicCps, Zov::X::XObject, "Zov.Data.Source.Packet.ActionPointDynamicCps")
  float value = 0;
  int64_t end_time = 0;

  static void DescribeFields(Zov::X::Fields<ActionPointDynamicCps>& f) {
    f("value", &ActionPointDynamicCps::value)("end_time", &ActionPointDynamicCps::end_time);
  }
};

struct ActionPoint : Zov::Data::SourceData {
  ZOV_RECORD(ActionPoint, Zov::Data::SourceData, "Zov.Data.Source.Packet.ActionPoint")
  int64_t last_charge_time = 0;
  int32_t action_point = 0;
  ActionPointStaticCps static_cps;
  std::vector<ActionPointDynamicCps> dynamic_cps_list;
  double remainder = 0;

  static void DescribeFields(Zov::X::Fields<ActionPoint>& f) {
    f("last_charge_time", &ActionPoint::last_charge_time)("action_point", &ActionPoint::action_point)
     ("static_cps", &ActionPoint::static_cps)("dynamic_cps_list", &ActionPoint::dynamic_cps_list)
     ("remainder", &ActionPoint::remainder);
  }
};

struct hero : Zov::Data::SourceData {
  ZOV_RECORD(hero, Zov::Data::SourceData, "Zov.Data.Source.Packet.hero")

  // Bits of `flags`; `depart` is set while the captain is away with a fleet.
  enum class HeroFlags : int32_t { normal = 0, depart = 2, dispose_module = 4 };

  std::string hero_id;
  int32_t exp = 0;
  int32_t flags = 0;
  int32_t level = 0;
  int32_t position = 0;
  std::string hero_name;
  std::string custom_name;
  std::map<std::string, int32_t> skills;
  std::map<std::string, std::string> equips;

  static void DescribeFields(Zov::X::Fields<hero>& f) {
    f("hero_id", &hero::hero_id)("exp", &hero::exp)("flags", &hero::flags)("level", &hero::level)
     ("position", &hero::position)("hero_name", &hero::hero_name)("custom_name", &hero::custom_name)
     ("skills", &hero::skills)("equips", &hero::equips);
  }
};

struct EquipItem : Zov::Data::SourceData {
  ZOV_RECORD(EquipItem, Zov::Data::SourceData, "Zov.Data.Source.Packet.EquipItem")
  std::string id;
  int32_t item_key = 0;
  int32_t grade = 0;
  std::string equip_hero_id;

  static void DescribeFields(Zov::X::Fields<EquipItem>& f) {
    f("id", &EquipItem::id)("item_key", &EquipItem::item_key)("grade", &EquipItem::grade)
     ("equip_hero_id", &EquipItem::equip_hero_id);
  }
};

struct HeroInventory : Zov::Data::SourceData {
  ZOV_RECORD(HeroInventory, Zov::Data::SourceData, "Zov.Data.Source.Packet.HeroInventory")
  std::map<std::string, EquipItem> equips;

  static void DescribeFields(Zov::X::Fields<HeroInventory>& f) {
    f("equips", &HeroInventory::equips);
  }
};

struct ScoutOtherHero : Zov::X::XObject {
  ZOV_RECORD(ScoutOtherHero, Zov::X::XObject, "Zov.Data.Source.Packet.ScoutOtherHero")
  int32_t level = 0;
  std::map<std::string, int32_t> skill;

  static void DescribeFields(Zov::X::Fields<ScoutOtherHero>& f) {
    f("level", &ScoutOtherHero::level)("skill", &ScoutOtherHero::skill);
  }
};

struct Item : Zov::X::XObject {
  ZOV_RECORD(Item, Zov::X::XObject, "Zov.Data.Source.Packet.Item")
  std::string item_id;
  int32_t amount = 0;
  int64_t expire_time = 0;

  static void DescribeFields(Zov::X::Fields<Item>& f) {
    f("item_id", &Item::item_id)("amount", &Item::amount)("expire_time", &Item::expire_time);
  }
};

// The commander's equipment after a change: part to equipment unique id.
struct CommanderEquipment : Zov::Data::SourceData {
  ZOV_RECORD(CommanderEquipment, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderEquipment")
  std::map<std::string, std::string> commander_equip_info;

  CommanderEquipment() = default;
  explicit CommanderEquipment(std::map<std::string, std::string> info) : commander_equip_info(std::move(info)) {}

  static void DescribeFields(Zov::X::Fields<CommanderEquipment>& f) {
    f("commander_equip_info", &CommanderEquipment::commander_equip_info, Zov::X::kNullCollection);
  }
};

// All equipment presets after a change, by preset id.
struct CommanderEquipmentPreset : Zov::Data::SourceData {
  ZOV_RECORD(CommanderEquipmentPreset, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderEquipmentPreset")
  std::map<std::string, CommanderEquipPreset> equip_info;

  CommanderEquipmentPreset() = default;
  explicit CommanderEquipmentPreset(std::map<std::string, CommanderEquipPreset> info) : equip_info(std::move(info)) {}

  static void DescribeFields(Zov::X::Fields<CommanderEquipmentPreset>& f) {
    f("equip_info", &CommanderEquipmentPreset::equip_info, Zov::X::kNullCollection);
  }
};

struct CommanderActiveSkillInformationList : Zov::Data::SourceData {
  ZOV_RECORD(CommanderActiveSkillInformationList, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.CommanderActiveSkillInformationList")
  std::vector<CommanderActiveSkillInformation> activeSkillInfoList;

  CommanderActiveSkillInformationList() = default;
  explicit CommanderActiveSkillInformationList(std::vector<CommanderActiveSkillInformation> list)
      : activeSkillInfoList(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<CommanderActiveSkillInformationList>& f) {
    f("activeSkillInfoList", &CommanderActiveSkillInformationList::activeSkillInfoList, Zov::X::kNullCollection);
  }
};

// The skill set the player switched to.
struct CommanderActiveSkillPreset : Zov::Data::SourceData {
  ZOV_RECORD(CommanderActiveSkillPreset, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderActiveSkillPreset")
  std::string selected_skill_set;
  std::shared_ptr<CommanderSkillSet> skill_set;

  CommanderActiveSkillPreset() = default;
  CommanderActiveSkillPreset(std::string selected, std::shared_ptr<CommanderSkillSet> set)
      : selected_skill_set(std::move(selected)), skill_set(std::move(set)) {}

  static void DescribeFields(Zov::X::Fields<CommanderActiveSkillPreset>& f) {
    f("selected_skill_set", &CommanderActiveSkillPreset::selected_skill_set)
     ("skill_set", &CommanderActiveSkillPreset::skill_set);
  }
};

// A commander's battle statistics.
struct BattleInformation : Zov::Data::SourceData {
  ZOV_RECORD(BattleInformation, Zov::Data::SourceData, "Zov.Data.Source.Packet.BattleInformation")
  int32_t win = 0;
  int32_t lose = 0;
  int32_t attack_success = 0;
  int32_t attack_fail = 0;
  int32_t scout = 0;
  int32_t defence_success = 0;
  int32_t destroy_ship_count = 0;
  int32_t ships_destroyed = 0;
  int32_t ships_repaired = 0;

  static void DescribeFields(Zov::X::Fields<BattleInformation>& f) {
    f("win", &BattleInformation::win)("lose", &BattleInformation::lose)
     ("attack_success", &BattleInformation::attack_success)("attack_fail", &BattleInformation::attack_fail)
     ("scout", &BattleInformation::scout)("defence_success", &BattleInformation::defence_success)
     ("destroy_ship_count", &BattleInformation::destroy_ship_count)
     ("ships_destroyed", &BattleInformation::ships_destroyed)("ships_repaired", &BattleInformation::ships_repaired);
  }
};

// Another player's commander. It is posted together with a skin view built
// from `skin`.
struct CommanderOther : Zov::Data::SourceData {
  ZOV_RECORD(CommanderOther, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderOther")

  struct Information : Zov::X::XObject {
    ZOV_RECORD(Information, Zov::X::XObject, "Zov.Data.Source.Packet.CommanderOther.Information")
    std::string nickname;
    int32_t level = 0;
    int32_t exp = 0;
    std::string nation;
    std::string slogan;
    std::string character;
    int32_t guild_id = 0;
    int64_t server_id = 0;
    int32_t force_value = 0;
    int32_t destroyed_ship_count = 0;
    std::string guild_short_name;
    std::map<std::string, std::string> equipment;         // part to equipment unique id
    std::map<std::string, EquipItem> equipment_detail;   // unique id to the item
    int32_t equipment_view = 0;                          // 1: others may see the equipment
    std::shared_ptr<BattleInformation> battle_info;
    std::string profile_image;
    int32_t convergence = 0;
    int32_t battery = 0;

    static void DescribeFields(Zov::X::Fields<Information>& f) {
      f("nickname", &Information::nickname)("level", &Information::level)("exp", &Information::exp)
       ("nation", &Information::nation)("slogan", &Information::slogan)("character", &Information::character)
       ("guild_id", &Information::guild_id)("server_id", &Information::server_id)
       ("force_value", &Information::force_value)("destroyed_ship_count", &Information::destroyed_ship_count)
       ("guild_short_name", &Information::guild_short_name)("equipment", &Information::equipment)
       ("equipment_detail", &Information::equipment_detail)("equipment_view", &Information::equipment_view)
       ("battle_info", &Information::battle_info)("profile_image", &Information::profile_image)
       ("convergence", &Information::convergence)("battery", &Information::battery);
    }
  };

  std::string account_id;
  std::shared_ptr<CommanderOther::Information> commander;
  std::vector<PacketSkinInformation> skin;

  static void DescribeFields(Zov::X::Fields<CommanderOther>& f) {
    f("account_id", &CommanderOther::account_id)("commander", &CommanderOther::commander)
     ("skin", &CommanderOther::skin);
  }
};

struct CommanderUpdateBlockList : Zov::Data::SourceData {
  ZOV_RECORD(CommanderUpdateBlockList, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderUpdateBlockList")
  std::vector<std::string> block_list;

  CommanderUpdateBlockList() = default;
  explicit CommanderUpdateBlockList(std::vector<std::string> list) : block_list(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<CommanderUpdateBlockList>& f) {
    f("block_list", &CommanderUpdateBlockList::block_list, Zov::X::kNullCollection);
  }
};

// One blocked player.
struct CommanderBlockUserInfo : Zov::X::XObject {
  ZOV_RECORD(CommanderBlockUserInfo, Zov::X::XObject, "Zov.Data.Source.Packet.CommanderBlockUserInfo")
  std::string account_id;
  std::string guild_short_name;
  std::string profile_image;
  std::string name;

  static void DescribeFields(Zov::X::Fields<CommanderBlockUserInfo>& f) {
    f("account_id", &CommanderBlockUserInfo::account_id)("guild_short_name", &CommanderBlockUserInfo::guild_short_name)
     ("profile_image", &CommanderBlockUserInfo::profile_image)("name", &CommanderBlockUserInfo::name);
  }
};

struct CommanderBlockDetailList : Zov::Data::SourceData {
  ZOV_RECORD(CommanderBlockDetailList, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderBlockDetailList")
  std::vector<CommanderBlockUserInfo> block_detail_list;

  CommanderBlockDetailList() = default;
  explicit CommanderBlockDetailList(std::vector<CommanderBlockUserInfo> list) : block_detail_list(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<CommanderBlockDetailList>& f) {
    f("block_detail_list", &CommanderBlockDetailList::block_detail_list, Zov::X::kNullCollection);
  }
};

// The commander level the server recorded at the last reward level-up check.
struct CommanderLevelUpCheck : Zov::Data::SourceData {
  ZOV_RECORD(CommanderLevelUpCheck, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderLevelUpCheck")
  int32_t checked_level = 0;

  CommanderLevelUpCheck() = default;
  explicit CommanderLevelUpCheck(int32_t level) : checked_level(level) {}

  static void DescribeFields(Zov::X::Fields<CommanderLevelUpCheck>& f) {
    f("checked_level", &CommanderLevelUpCheck::checked_level);
  }
};

struct CommanderLevelUpUpdate : Zov::Data::SourceData {
  ZOV_RECORD(CommanderLevelUpUpdate, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderLevelUpUpdate")
  int32_t check_level = 0;
  int32_t before_level = 0;

  CommanderLevelUpUpdate() = default;
  CommanderLevelUpUpdate(int32_t check, int32_t before) : check_level(check), before_level(before) {}

  static void DescribeFields(Zov::X::Fields<CommanderLevelUpUpdate>& f) {
    f("check_level", &CommanderLevelUpUpdate::check_level)("before_level", &CommanderLevelUpUpdate::before_level);
  }
};

// Posted by the client-state action points when a charge or a bonus end is due.
struct ActionPointCharge : Zov::Data::SourceData {
  ZOV_RECORD(ActionPointCharge, Zov::Data::SourceData, "Zov.Data.Source.Packet.ActionPointCharge")
};

// The whole captain list.
struct Heroes : Zov::Data::SourceData {
  ZOV_RECORD(Heroes, Zov::Data::SourceData, "Zov.Data.Source.Packet.Heroes")
  std::vector<hero> heroes;

  Heroes() = default;
  explicit Heroes(std::vector<hero> list) : heroes(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<Heroes>& f) { f("heroes", &Heroes::heroes, Zov::X::kNullCollection); }
};

// Another player's shared captain.
struct OtherHero : Zov::X::XObject {
  ZOV_RECORD(OtherHero, Zov::X::XObject, "Zov.Data.Source.Packet.OtherHero")
  std::string hero_id;
  int32_t level = 0;
  std::map<std::string, int32_t> skills;
  std::map<std::string, std::string> equips;
  std::map<std::string, EquipItem> equipment_detail;

  static void DescribeFields(Zov::X::Fields<OtherHero>& f) {
    f("hero_id", &OtherHero::hero_id)("level", &OtherHero::level)("skills", &OtherHero::skills)
     ("equips", &OtherHero::equips)("equipment_detail", &OtherHero::equipment_detail);
  }
};

struct EquipItemList : Zov::Data::SourceData {
  ZOV_RECORD(EquipItemList, Zov::Data::SourceData, "Zov.Data.Source.Packet.EquipItemList")
  std::vector<EquipItem> equipItemList;

  EquipItemList() = default;
  explicit EquipItemList(std::vector<EquipItem> list) : equipItemList(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<EquipItemList>& f) {
    f("equipItemList", &EquipItemList::equipItemList, Zov::X::kNullCollection);
  }
};

// One captain recruitment result. `ITEM` and `NUM` are decimal texts; a
// result whose texts are no numbers shows an empty slot.
struct ResultItem : Zov::X::XObject {
  ZOV_RECORD(ResultItem, Zov::X::XObject, "Zov.Data.Source.Packet.ResultItem")
  std::string KEY;
  std::string ITEM;
  std::string NUM;
  std::string EFX;  // "1": the reveal plays the special effect
  int32_t amount = 0;
  std::string OPEN_EFX;
  int32_t expire_time = 0;

  static void DescribeFields(Zov::X::Fields<ResultItem>& f) {
    f("KEY", &ResultItem::KEY)("ITEM", &ResultItem::ITEM)("NUM", &ResultItem::NUM)("EFX", &ResultItem::EFX)
     ("amount", &ResultItem::amount)("OPEN_EFX", &ResultItem::OPEN_EFX)("expire_time", &ResultItem::expire_time);
  }
};

struct HeroGachaResult : Zov::Data::SourceData {
  ZOV_RECORD(HeroGachaResult, Zov::Data::SourceData, "Zov.Data.Source.Packet.HeroGachaResult")
  std::vector<ResultItem> result_items;

  HeroGachaResult() = default;
  explicit HeroGachaResult(std::vector<ResultItem> list) : result_items(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<HeroGachaResult>& f) {
    f("result_items", &HeroGachaResult::result_items, Zov::X::kNullCollection);
  }
};

// Free recruitments left and the free recruitment's cooldown.
struct Gacha : Zov::Data::SourceData {
  ZOV_RECORD(Gacha, Zov::Data::SourceData, "Zov.Data.Source.Packet.Gacha")
  int32_t captain_gacha_free_count = 0;
  int64_t captain_gacha_cool_start_time = 0;
  int64_t captain_gacha_cool_end_time = 0;

  Gacha() = default;
  Gacha(int32_t free_count, int64_t cool_start, int64_t cool_end)
      : captain_gacha_free_count(free_count), captain_gacha_cool_start_time(cool_start),
        captain_gacha_cool_end_time(cool_end) {}

  static void DescribeFields(Zov::X::Fields<Gacha>& f) {
    f("captain_gacha_free_count", &Gacha::captain_gacha_free_count)
     ("captain_gacha_cool_start_time", &Gacha::captain_gacha_cool_start_time)
     ("captain_gacha_cool_end_time", &Gacha::captain_gacha_cool_end_time);
  }
};

struct NotifyHeroAddExp : Zov::Data::SourceData {
  ZOV_RECORD(NotifyHeroAddExp, Zov::Data::SourceData, "Zov.Data.Source.Packet.NotifyHeroAddExp")
  std::string hero_id;
  int32_t before_level = 0;
  int32_t before_exp_stack = 0;
  int32_t current_level = 0;
  int32_t current_exp_stack = 0;

  NotifyHeroAddExp() = default;
  NotifyHeroAddExp(std::string id, int32_t before_lv, int32_t before_exp, int32_t current_lv, int32_t current_exp)
      : hero_id(std::move(id)), before_level(before_lv), before_exp_stack(before_exp), current_level(current_lv),
        current_exp_stack(current_exp) {}

  static void DescribeFields(Zov::X::Fields<NotifyHeroAddExp>& f) {
    f("hero_id", &NotifyHeroAddExp::hero_id)("before_level", &NotifyHeroAddExp::before_level)
     ("before_exp_stack", &NotifyHeroAddExp::before_exp_stack)("current_level", &NotifyHeroAddExp::current_level)
     ("current_exp_stack", &NotifyHeroAddExp::current_exp_stack);
  }
};

struct NotifyHeroStarUp : Zov::Data::SourceData {
  ZOV_RECORD(NotifyHeroStarUp, Zov::Data::SourceData, "Zov.Data.Source.Packet.NotifyHeroStarUp")
  std::shared_ptr<hero> result_hero;

  NotifyHeroStarUp() = default;
  explicit NotifyHeroStarUp(std::shared_ptr<hero> promoted) : result_hero(std::move(promoted)) {}

  static void DescribeFields(Zov::X::Fields<NotifyHeroStarUp>& f) { f("result_hero", &NotifyHeroStarUp::result_hero); }
};

struct NotifyHeroUpgradeSkill : Zov::Data::SourceData {
  ZOV_RECORD(NotifyHeroUpgradeSkill, Zov::Data::SourceData, "Zov.Data.Source.Packet.NotifyHeroUpgradeSkill")
  std::string skill_id;

  NotifyHeroUpgradeSkill() = default;
  explicit NotifyHeroUpgradeSkill(std::string id) : skill_id(std::move(id)) {}

  static void DescribeFields(Zov::X::Fields<NotifyHeroUpgradeSkill>& f) {
    f("skill_id", &NotifyHeroUpgradeSkill::skill_id);
  }
};

// Posted when the captain list opens, to clear the marks of newly upgradable skills.
struct ReadHeroNewUpgradableSkill : Zov::Data::SourceData {
  ZOV_RECORD(ReadHeroNewUpgradableSkill, Zov::Data::SourceData, "Zov.Data.Source.Packet.ReadHeroNewUpgradableSkill")
};

// A set of changed inventory entries. `items` is never absent: every way of
// building it that is given nothing gives an empty list.
struct Items : Zov::Data::SourceData {
  ZOV_RECORD(Items, Zov::Data::SourceData, "Zov.Data.Source.Packet.Items")
  std::vector<Item> items;

  Items() = default;
  explicit Items(std::vector<Item> list) : items(std::move(list)) {}
  // The list's elements in order; an absent list gives none.
  explicit Items(const std::vector<Item>* list);
  // The one item; an absent item gives none.
  explicit Items(const Item* one);
  // The dictionary's values, in its order.
  explicit Items(const std::map<std::string, Item>& by_key);
  // One new item per pair: the key as item id, the value as amount, no expiry.
  explicit Items(const std::map<std::string, int32_t>& amounts);

  static void DescribeFields(Zov::X::Fields<Items>& f) { f("items", &Items::items, Zov::X::kNullCollection); }
};

// The whole inventory by item key, and the keys of items not yet seen.
struct Inventory : Zov::Data::SourceData {
  ZOV_RECORD(Inventory, Zov::Data::SourceData, "Zov.Data.Source.Packet.Inventory")
  std::map<std::string, Item> items;
  std::vector<std::string> is_new_list;

  static void DescribeFields(Zov::X::Fields<Inventory>& f) {
    f("items", &Inventory::items)("is_new_list", &Inventory::is_new_list);
  }
};

struct InventoryNewItems : Zov::Data::SourceData {
  ZOV_RECORD(InventoryNewItems, Zov::Data::SourceData, "Zov.Data.Source.Packet.InventoryNewItems")
  std::vector<int32_t> NewItems;

  InventoryNewItems() = default;
  explicit InventoryNewItems(std::vector<int32_t> keys) : NewItems(std::move(keys)) {}

  static void DescribeFields(Zov::X::Fields<InventoryNewItems>& f) {
    f("NewItems", &InventoryNewItems::NewItems, Zov::X::kNullCollection);
  }
};

// A notice of what the player just received, for the reward display. It holds
// properties only, no fields. An absent dictionary given to a constructor
// gives an absent item sequence.
struct NotifyReceiveItems : Zov::Data::SourceData {
  ZOV_RECORD(NotifyReceiveItems, Zov::Data::SourceData, "Zov.Data.Source.Packet.NotifyReceiveItems")

  std::optional<std::vector<Item>> ReceiveItems;
  int32_t ReceiveMineral = 0;
  int32_t ReceiveMetal = 0;
  int32_t ReceiveGas = 0;
  int32_t ReceiveSilver = 0;

  NotifyReceiveItems() = default;
  // The items of a reward group: for each group of its item_group_reward row,
  // the item_group rows of that code by ascending key; an empty list for a key
  // of 0 or a missing row.
  explicit NotifyReceiveItems(int32_t rewardGroupKey, int32_t mineral = 0, int32_t metal = 0, int32_t gas = 0,
                              int32_t silver = 0);
  explicit NotifyReceiveItems(std::vector<Item> items, int32_t mineral = 0, int32_t metal = 0, int32_t gas = 0,
                              int32_t silver = 0);
  // The dictionary's values; absent gives an absent sequence.
  explicit NotifyReceiveItems(const std::map<std::string, Item>* by_key, int32_t mineral = 0, int32_t metal = 0,
                              int32_t gas = 0, int32_t silver = 0);
  // One new item per pair, with the four amounts given.
  NotifyReceiveItems(const std::map<std::string, int32_t>* amounts, int32_t mineral, int32_t metal, int32_t gas,
                     int32_t silver);
  // One new item per pair (the resource keys included), and the four amounts
  // read from the keys "mineral", "metal", "gas" and "silver" (0 when missing).
  explicit NotifyReceiveItems(const std::map<std::string, int32_t>* amounts);
};

void RegisterCommanderRecords();

}  // namespace Zov::Data::Source::Packet
