#pragma once
// The commander, action points, captains, equipment and items as the other
// records of the server carry them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

void RegisterCommanderRecords();

}  // namespace Zov::Data::Source::Packet
