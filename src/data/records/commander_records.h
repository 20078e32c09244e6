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
  ZOV_RECORD_DECLARE(CommanderEquipPreset, Zov::X::XObject, "Zov.Data.Source.Packet.CommanderEquipPreset")
  ZOV_FIELDS(
    (std::string, preset_name)
    (Zov::X::Dict<std::string>, equip_info)
    (std::string, convergence)
    (std::string, battery))

  // A new preset on every call: empty name and keys, and the six equipment
  // parts "2301" to "2306", each with no item.
  static CommanderEquipPreset CommanderEquipPresetEmpty();
};

struct CommanderSkillSet : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommanderSkillSet, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderSkillSet")
  ZOV_FIELDS(
    (std::vector<int32_t>, skills)
    (int32_t, used_sp))
};

struct CommanderActiveSkillInformation : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CommanderActiveSkillInformation, Zov::X::XObject, "Zov.Data.Source.Packet.CommanderActiveSkillInformation")
  ZOV_FIELDS(
    (std::string, skill_key)
    (int64_t, start_time)
    (int64_t, end_time)
    (int64_t, reuse_possible_time))
};

struct CommanderSkillInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommanderSkillInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderSkillInfo")
  ZOV_FIELDS(
    (std::string, selected_skill_set)
    (Zov::X::Dict<CommanderSkillSet>, skill_set_list)
    (std::vector<CommanderActiveSkillInformation>, active_skill_info))

  // Whether any set has spent skill points.
  bool IsUsedSkillPoint() const;
};

struct Commander : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Commander, Zov::Data::SourceData, "Zov.Data.Source.Packet.Commander")
  ZOV_FIELDS(
    (int32_t, level)
    (std::string, nickname)
    (int32_t, exp)
    (std::string, character)
    (std::string, nation)
    (std::string, slogan)
    (int32_t, vip_grade)
    (int32_t, vip_exp)
    (int64_t, vip_end_time)
    (int64_t, vip_chat_time)
    (int64_t, vip_chat_price)
    (Zov::X::Dict<std::string>, equipment)
    (Zov::X::Dict<CommanderEquipPreset>, equip_preset)
    (std::shared_ptr<CommanderSkillInfo>, skill)
    (std::vector<std::string>, block_user_list)
    (std::vector<std::string>, owned_character))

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
    std::optional<Zov::X::Dict<std::string>> EquipmentList;
    std::optional<Zov::X::Dict<CommanderEquipPreset>> PresetEquipmentList;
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
  Commander& SetEquipments(const Zov::X::Dict<std::string>& equipments);
  Commander& AddOwnedCharacter(const std::string& character);
};

struct ActionPointStaticCps : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ActionPointStaticCps, Zov::X::XObject, "Zov.Data.Source.Packet.ActionPointStaticCps")
  ZOV_FIELDS(
    (float, value)
    (int64_t, start_time))
};

struct ActionPointDynamicCps : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ActionPointDynamicCps, Zov::X::XObject, "Zov.Data.Source.Packet.ActionPointDynamicCps")
  ZOV_FIELDS(
    (float, value)
    (int64_t, end_time))
};

struct ActionPoint : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ActionPoint, Zov::Data::SourceData, "Zov.Data.Source.Packet.ActionPoint")
  ZOV_FIELDS(
    (int64_t, last_charge_time)
    (int32_t, action_point)
    (ActionPointStaticCps, static_cps)
    (std::vector<ActionPointDynamicCps>, dynamic_cps_list)
    (double, remainder))
};

struct hero : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(hero, Zov::Data::SourceData, "Zov.Data.Source.Packet.hero")

  // Bits of `flags`; `depart` is set while the captain is away with a fleet.
  enum class HeroFlags : int32_t { normal = 0, depart = 2, dispose_module = 4 };

  ZOV_FIELDS(
    (std::string, hero_id)
    (int32_t, exp)
    (int32_t, flags)
    (int32_t, level)
    (int32_t, position)
    (std::string, hero_name)
    (std::string, custom_name)
    (Zov::X::Dict<int32_t>, skills)
    (Zov::X::Dict<std::string>, equips))
};

struct EquipItem : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(EquipItem, Zov::Data::SourceData, "Zov.Data.Source.Packet.EquipItem")
  ZOV_FIELDS(
    (std::string, id)
    (int32_t, item_key)
    (int32_t, grade)
    (std::string, equip_hero_id))
};

struct HeroInventory : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(HeroInventory, Zov::Data::SourceData, "Zov.Data.Source.Packet.HeroInventory")
  ZOV_FIELDS(
    (Zov::X::Dict<EquipItem>, equips))
};

struct ScoutOtherHero : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ScoutOtherHero, Zov::X::XObject, "Zov.Data.Source.Packet.ScoutOtherHero")
  ZOV_FIELDS(
    (int32_t, level)
    (Zov::X::Dict<int32_t>, skill))
};

struct Item : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Item, Zov::X::XObject, "Zov.Data.Source.Packet.Item")
  ZOV_FIELDS(
    (std::string, item_id)
    (int32_t, amount)
    (int64_t, expire_time))
};

// The commander's equipment after a change: part to equipment unique id.
struct CommanderEquipment : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommanderEquipment, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderEquipment")

  CommanderEquipment() = default;
  explicit CommanderEquipment(Zov::X::Dict<std::string> info) : commander_equip_info(std::move(info)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<std::string>, commander_equip_info, Zov::X::kNullCollection))
};

// All equipment presets after a change, by preset id.
struct CommanderEquipmentPreset : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommanderEquipmentPreset, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderEquipmentPreset")

  CommanderEquipmentPreset() = default;
  explicit CommanderEquipmentPreset(Zov::X::Dict<CommanderEquipPreset> info) : equip_info(std::move(info)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<CommanderEquipPreset>, equip_info, Zov::X::kNullCollection))
};

struct CommanderActiveSkillInformationList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommanderActiveSkillInformationList, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.CommanderActiveSkillInformationList")

  CommanderActiveSkillInformationList() = default;
  explicit CommanderActiveSkillInformationList(std::vector<CommanderActiveSkillInformation> list)
      : activeSkillInfoList(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<CommanderActiveSkillInformation>, activeSkillInfoList, Zov::X::kNullCollection))
};

// The skill set the player switched to.
struct CommanderActiveSkillPreset : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommanderActiveSkillPreset, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderActiveSkillPreset")

  CommanderActiveSkillPreset() = default;
  CommanderActiveSkillPreset(std::string selected, std::shared_ptr<CommanderSkillSet> set)
      : selected_skill_set(std::move(selected)), skill_set(std::move(set)) {}

  ZOV_FIELDS(
    (std::string, selected_skill_set)
    (std::shared_ptr<CommanderSkillSet>, skill_set))
};

// A commander's battle statistics.
struct BattleInformation : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(BattleInformation, Zov::Data::SourceData, "Zov.Data.Source.Packet.BattleInformation")
  ZOV_FIELDS(
    (int32_t, win)
    (int32_t, lose)
    (int32_t, attack_success)
    (int32_t, attack_fail)
    (int32_t, scout)
    (int32_t, defence_success)
    (int32_t, destroy_ship_count)
    (int32_t, ships_destroyed)
    (int32_t, ships_repaired))
};

// Another player's commander. It is posted together with a skin view built
// from `skin`.
struct CommanderOther : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommanderOther, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderOther")

  struct Information : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Information, Zov::X::XObject, "Zov.Data.Source.Packet.CommanderOther.Information")
    ZOV_FIELDS(
      (std::string, nickname)
      (int32_t, level)
      (int32_t, exp)
      (std::string, nation)
      (std::string, slogan)
      (std::string, character)
      (int32_t, guild_id)
      (int64_t, server_id)
      (int32_t, force_value)
      (int32_t, destroyed_ship_count)
      (std::string, guild_short_name)
      (Zov::X::Dict<std::string>, equipment)  // part to equipment unique id
      (Zov::X::Dict<EquipItem>, equipment_detail)  // unique id to the item
      (int32_t, equipment_view)  // 1: others may see the equipment
      (std::shared_ptr<BattleInformation>, battle_info)
      (std::string, profile_image)
      (int32_t, convergence)
      (int32_t, battery))
  };

  ZOV_FIELDS(
    (std::string, account_id)
    (std::shared_ptr<CommanderOther::Information>, commander)
    (std::vector<PacketSkinInformation>, skin))
};

struct CommanderUpdateBlockList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommanderUpdateBlockList, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderUpdateBlockList")

  CommanderUpdateBlockList() = default;
  explicit CommanderUpdateBlockList(std::vector<std::string> list) : block_list(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<std::string>, block_list, Zov::X::kNullCollection))
};

// One blocked player.
struct CommanderBlockUserInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CommanderBlockUserInfo, Zov::X::XObject, "Zov.Data.Source.Packet.CommanderBlockUserInfo")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, guild_short_name)
    (std::string, profile_image)
    (std::string, name))
};

struct CommanderBlockDetailList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommanderBlockDetailList, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderBlockDetailList")

  CommanderBlockDetailList() = default;
  explicit CommanderBlockDetailList(std::vector<CommanderBlockUserInfo> list) : block_detail_list(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<CommanderBlockUserInfo>, block_detail_list, Zov::X::kNullCollection))
};

// The commander level the server recorded at the last reward level-up check.
struct CommanderLevelUpCheck : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommanderLevelUpCheck, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderLevelUpCheck")

  CommanderLevelUpCheck() = default;
  explicit CommanderLevelUpCheck(int32_t level) : checked_level(level) {}

  ZOV_FIELDS(
    (int32_t, checked_level))
};

struct CommanderLevelUpUpdate : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommanderLevelUpUpdate, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommanderLevelUpUpdate")

  CommanderLevelUpUpdate() = default;
  CommanderLevelUpUpdate(int32_t check, int32_t before) : check_level(check), before_level(before) {}

  ZOV_FIELDS(
    (int32_t, check_level)
    (int32_t, before_level))
};

// Posted by the client-state action points when a charge or a bonus end is due.
struct ActionPointCharge : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ActionPointCharge, Zov::Data::SourceData, "Zov.Data.Source.Packet.ActionPointCharge")
};

// The whole captain list.
struct Heroes : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Heroes, Zov::Data::SourceData, "Zov.Data.Source.Packet.Heroes")

  Heroes() = default;
  explicit Heroes(std::vector<hero> list) : heroes(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<hero>, heroes, Zov::X::kNullCollection))
};

// Another player's shared captain.
struct OtherHero : Zov::X::XObject {
  ZOV_RECORD_DECLARE(OtherHero, Zov::X::XObject, "Zov.Data.Source.Packet.OtherHero")
  ZOV_FIELDS(
    (std::string, hero_id)
    (int32_t, level)
    (Zov::X::Dict<int32_t>, skills)
    (Zov::X::Dict<std::string>, equips)
    (Zov::X::Dict<EquipItem>, equipment_detail))
};

struct EquipItemList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(EquipItemList, Zov::Data::SourceData, "Zov.Data.Source.Packet.EquipItemList")

  EquipItemList() = default;
  explicit EquipItemList(std::vector<EquipItem> list) : equipItemList(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<EquipItem>, equipItemList, Zov::X::kNullCollection))
};

// One captain recruitment result. `ITEM` and `NUM` are decimal texts; a
// result whose texts are no numbers shows an empty slot.
struct ResultItem : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ResultItem, Zov::X::XObject, "Zov.Data.Source.Packet.ResultItem")
  ZOV_FIELDS(
    (std::string, KEY)
    (std::string, ITEM)
    (std::string, NUM)
    (std::string, EFX)  // "1": the reveal plays the special effect
    (int32_t, amount)
    (std::string, OPEN_EFX)
    (int32_t, expire_time))
};

struct HeroGachaResult : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(HeroGachaResult, Zov::Data::SourceData, "Zov.Data.Source.Packet.HeroGachaResult")

  HeroGachaResult() = default;
  explicit HeroGachaResult(std::vector<ResultItem> list) : result_items(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<ResultItem>, result_items, Zov::X::kNullCollection))
};

// Free recruitments left and the free recruitment's cooldown.
struct Gacha : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Gacha, Zov::Data::SourceData, "Zov.Data.Source.Packet.Gacha")

  Gacha() = default;
  Gacha(int32_t free_count, int64_t cool_start, int64_t cool_end)
      : captain_gacha_free_count(free_count), captain_gacha_cool_start_time(cool_start),
        captain_gacha_cool_end_time(cool_end) {}

  ZOV_FIELDS(
    (int32_t, captain_gacha_free_count)
    (int64_t, captain_gacha_cool_start_time)
    (int64_t, captain_gacha_cool_end_time))
};

struct NotifyHeroAddExp : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(NotifyHeroAddExp, Zov::Data::SourceData, "Zov.Data.Source.Packet.NotifyHeroAddExp")

  NotifyHeroAddExp() = default;
  NotifyHeroAddExp(std::string id, int32_t before_lv, int32_t before_exp, int32_t current_lv, int32_t current_exp)
      : hero_id(std::move(id)), before_level(before_lv), before_exp_stack(before_exp), current_level(current_lv),
        current_exp_stack(current_exp) {}

  ZOV_FIELDS(
    (std::string, hero_id)
    (int32_t, before_level)
    (int32_t, before_exp_stack)
    (int32_t, current_level)
    (int32_t, current_exp_stack))
};

struct NotifyHeroStarUp : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(NotifyHeroStarUp, Zov::Data::SourceData, "Zov.Data.Source.Packet.NotifyHeroStarUp")

  NotifyHeroStarUp() = default;
  explicit NotifyHeroStarUp(std::shared_ptr<hero> promoted) : result_hero(std::move(promoted)) {}

  ZOV_FIELDS(
    (std::shared_ptr<hero>, result_hero))
};

struct NotifyHeroUpgradeSkill : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(NotifyHeroUpgradeSkill, Zov::Data::SourceData, "Zov.Data.Source.Packet.NotifyHeroUpgradeSkill")

  NotifyHeroUpgradeSkill() = default;
  explicit NotifyHeroUpgradeSkill(std::string id) : skill_id(std::move(id)) {}

  ZOV_FIELDS(
    (std::string, skill_id))
};

// Posted when the captain list opens, to clear the marks of newly upgradable skills.
struct ReadHeroNewUpgradableSkill : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ReadHeroNewUpgradableSkill, Zov::Data::SourceData, "Zov.Data.Source.Packet.ReadHeroNewUpgradableSkill")
};

// A set of changed inventory entries. `items` is never absent: every way of
// building it that is given nothing gives an empty list.
struct Items : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Items, Zov::Data::SourceData, "Zov.Data.Source.Packet.Items")

  Items() = default;
  explicit Items(std::vector<Item> list) : items(std::move(list)) {}
  // The list's elements in order; an absent list gives none.
  explicit Items(const std::vector<Item>* list);
  // The one item; an absent item gives none.
  explicit Items(const Item* one);
  // The dictionary's values, in its order.
  explicit Items(const Zov::X::Dict<Item>& by_key);
  // One new item per pair: the key as item id, the value as amount, no expiry.
  explicit Items(const Zov::X::Dict<int32_t>& amounts);

  ZOV_FIELDS(
    (std::vector<Item>, items, Zov::X::kNullCollection))
};

// The whole inventory by item key, and the keys of items not yet seen.
struct Inventory : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Inventory, Zov::Data::SourceData, "Zov.Data.Source.Packet.Inventory")
  ZOV_FIELDS(
    (Zov::X::Dict<Item>, items)
    (std::vector<std::string>, is_new_list))
};

struct InventoryNewItems : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(InventoryNewItems, Zov::Data::SourceData, "Zov.Data.Source.Packet.InventoryNewItems")

  InventoryNewItems() = default;
  explicit InventoryNewItems(std::vector<int32_t> keys) : NewItems(std::move(keys)) {}

  ZOV_FIELDS(
    (std::vector<int32_t>, NewItems, Zov::X::kNullCollection))
};

// A notice of what the player just received, for the reward display. It holds
// properties only, no fields. An absent dictionary given to a constructor
// gives an absent item sequence.
struct NotifyReceiveItems : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(NotifyReceiveItems, Zov::Data::SourceData, "Zov.Data.Source.Packet.NotifyReceiveItems")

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
  explicit NotifyReceiveItems(const Zov::X::Dict<Item>* by_key, int32_t mineral = 0, int32_t metal = 0,
                              int32_t gas = 0, int32_t silver = 0);
  // One new item per pair, with the four amounts given.
  NotifyReceiveItems(const Zov::X::Dict<int32_t>* amounts, int32_t mineral, int32_t metal, int32_t gas,
                     int32_t silver);
  // One new item per pair (the resource keys included), and the four amounts
  // read from the keys "mineral", "metal", "gas" and "silver" (0 when missing).
  explicit NotifyReceiveItems(const Zov::X::Dict<int32_t>* amounts);
};

void RegisterCommanderRecords();

}  // namespace Zov::Data::Source::Packet
