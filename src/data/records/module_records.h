/*
 * Declares the data classes for station modules and for the notices about them. A module's
 * "module_type" text selects its class through ModuleBase::CreateModule, which relies on the full
 * names given to ZOV_RECORD_DECLARE, so a class name, its name string and the type text must
 * agree. Shared state such as the id, level and lock flag sits in ModuleBase, and derived classes
 * add their own fields where they have some. Notices hold modules by shared pointer, so a receiver
 * sees the same object as the sender.
 */
#pragma once
// Modules of the player's station: the common base with one class per module
// kind, named by the kind followed by "_module", and the notices that carry
// modules. Each module is posted under its own key, so each module's client
// state receives only its own record.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/module_type.h"
#include "data/records/commander_records.h"
#include "data/records/resource_type.h"
#include "data/records/source_data.h"
#include "data/records/task_records.h"

namespace Zov::Data::Source::Packet {

// Can be created by itself: it stands in for a module whose type has no class, keeping the common
// fields and the type text. Code that handles modules must therefore not assume that each object
// is of a derived class.
struct ModuleBase : Zov::X::XObject, Zov::Data::ISourceData {
  // The full name is also the first part of the data key. A mine_module with module_id "17" gets
  // the key "Zov.Data.Source.Packet.mine_module.17", so module_id must be set before the keys are
  // written. level starts at -1, which keeps an unset level apart from level 0.
  ZOV_RECORD_DECLARE(ModuleBase, Zov::X::XObject, "Zov.Data.Source.Packet.ModuleBase")
  ZOV_FIELDS(
    (std::string, module_id)
    (std::string, module_type)
    (int32_t, level, -1)
    (bool, is_lock)
    (bool, is_wreck))

  // Own type's full name, a dot and the module id.
  void WriteDataKeys(std::vector<std::string>& keys) const override { WriteIdDataKey(keys, *this, module_id); }

  // Parses the text on each call, so it follows later changes to module_type. It also works on a
  // plain ModuleBase, where the C++ class does not tell the kind.
  Zov::Data::EModuleType ModuleType() const { return StringToModuleType(module_type); }
  // none for a null, empty or unknown text (names are exact, case included).
  static Zov::Data::EModuleType StringToModuleType(std::string_view text);

  // The class of a module object whose "module_type" is `module_type`: the class
  // named "Zov.Data.Source.Packet." + module_type + "_module" when it is a module,
  // null when that class is no module, a plain ModuleBase when no class has the name.
  static std::shared_ptr<Zov::X::XObject> CreateModule(std::string_view module_type);
};

// The hit point and fire fields are not in ModuleBase, so code that holds a base pointer has to
// cast before reading them.
struct commandcenter_module : ModuleBase {
  ZOV_RECORD_DECLARE(commandcenter_module, ModuleBase, "Zov.Data.Source.Packet.commandcenter_module")
  ZOV_FIELDS(
    (int32_t, hp)
    (int32_t, max_hp)
    (int64_t, fire_start_time)
    (int64_t, fire_end_time)
    (int64_t, repair_reuse_wait_time)
    (int32_t, fire_damage))
};

// The nested types come before the field list because the fields name them.
struct mine_module : ModuleBase {
  ZOV_RECORD_DECLARE(mine_module, ModuleBase, "Zov.Data.Source.Packet.mine_module")

  struct Pps : Zov::X::XObject {
    // The name joins outer and inner type with a dot, not with "::"; a lookup by full name needs
    // this spelling.
    ZOV_RECORD_DECLARE(Pps, Zov::X::XObject, "Zov.Data.Source.Packet.mine_module.Pps")
    ZOV_FIELDS(
      (int64_t, start_time)
      (double, pps_base)
      (int32_t, pps_buff))
  };

  // Unlike a Pps entry, which has a start alone, a buff carries both its start and its end.
  struct BuffInfo : Zov::X::XObject {
    ZOV_RECORD_DECLARE(BuffInfo, Zov::X::XObject, "Zov.Data.Source.Packet.mine_module.BuffInfo")
    ZOV_FIELDS(
      (int32_t, buff_value)
      (int64_t, start_time)
      (int64_t, end_time))
  };

  // pps_time_line holds its entries by value, so an entry cannot be null, while buff_info is a
  // pointer and has to be checked. resource_type stays text here and is converted on each
  // ResourceType call.
  ZOV_FIELDS(
    (std::string, resource_type)
    (int32_t, platform_number)
    (std::string, platform_id)
    (int32_t, slot_number)
    (std::vector<mine_module::Pps>, pps_time_line)
    (std::shared_ptr<mine_module::BuffInfo>, buff_info))

  Zov::Data::EResourceType ResourceType() const { return Zov::Data::EnumExtension::ToResourceType(resource_type); }
};

// platform_number has the same name and type as the field in mine_module, where it stands beside
// platform_id and slot_number.
struct mineplatform_module : ModuleBase {
  ZOV_RECORD_DECLARE(mineplatform_module, ModuleBase, "Zov.Data.Source.Packet.mineplatform_module")
  ZOV_FIELDS(
    (int32_t, platform_number))
};

// Not a module: it has no module_id and writes no data key, and is reached through the
// turret_module that holds it.
struct turretData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(turretData, Zov::X::XObject, "Zov.Data.Source.Packet.turretData")
  ZOV_FIELDS(
    (std::string, turret_name)
    (int64_t, start_time)
    (int64_t, end_time)
    (int64_t, cool_end_time))
};

// The list owns its turretData values, so copying the module copies them too.
struct turret_module : ModuleBase {
  ZOV_RECORD_DECLARE(turret_module, ModuleBase, "Zov.Data.Source.Packet.turret_module")
  ZOV_FIELDS(
    (std::vector<turretData>, turret_abilities))
};

// task is declared as the concrete task record, not as TaskBase, so FamilyOf finds no family for
// it and its class does not depend on a "task_type" text. Both pointers can be null.
struct manufacture_module : ModuleBase {
  ZOV_RECORD_DECLARE(manufacture_module, ModuleBase, "Zov.Data.Source.Packet.manufacture_module")
  ZOV_FIELDS(
    (std::shared_ptr<manufactureTaskNet>, task)
    (std::shared_ptr<HeroInventory>, hero_inventory)
    (std::vector<int32_t>, reserve_items)
    (std::vector<int32_t>, complete_items)
    (int32_t, reserve_slot_count))
};

// As in manufacture_module, the declared task type fixes the class, and the pointer may be null.
struct laboratory_module : ModuleBase {
  ZOV_RECORD_DECLARE(laboratory_module, ModuleBase, "Zov.Data.Source.Packet.laboratory_module")
  ZOV_FIELDS(
    (std::shared_ptr<tech_researchTaskNet>, task))
};

// One start and end pair serves the module as a whole; the ships entries are plain numbers without
// times of their own.
struct shelter_module : ModuleBase {
  ZOV_RECORD_DECLARE(shelter_module, ModuleBase, "Zov.Data.Source.Packet.shelter_module")
  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, ships)
    (int64_t, start_time)
    (int64_t, end_time))
};

// condition and first are integers, unlike the flag is_next, so they can hold more than two
// values.
struct supplyship_module : ModuleBase {
  ZOV_RECORD_DECLARE(supplyship_module, ModuleBase, "Zov.Data.Source.Packet.supplyship_module")
  ZOV_FIELDS(
    (int64_t, next_time)
    (bool, is_next)
    (Zov::X::Dict<int32_t>, reward_items)
    (int32_t, condition)
    (int64_t, premium_time)
    (int32_t, first))
};

struct quiz_module : ModuleBase {
  ZOV_RECORD_DECLARE(quiz_module, ModuleBase, "Zov.Data.Source.Packet.quiz_module")
  ZOV_FIELDS(
    (int64_t, reset_time)
    (int32_t, reward_count))
};

// Data nests three deep: the module lists BlackMarketItem values, and each of those points to an
// ItemData. The types are declared innermost first, as each one is named by the next.
struct blackmarket_module : ModuleBase {
  ZOV_RECORD_DECLARE(blackmarket_module, ModuleBase, "Zov.Data.Source.Packet.blackmarket_module")

  struct ItemData : Zov::X::XObject {
    // The upper-case names belong to the field list; changing their case to match the other
    // records would change the names the list carries.
    ZOV_RECORD_DECLARE(ItemData, Zov::X::XObject, "Zov.Data.Source.Packet.blackmarket_module.ItemData")
    ZOV_FIELDS(
      (int32_t, KEY)
      (int32_t, ITEM)
      (int32_t, NUM)
      (int32_t, KIND)
      (int32_t, LEVEL)
      (int32_t, SELL_TYPE))
  };

  // The rate and both prices are stored side by side and nothing here derives one from another, so
  // code that changes one must also set the others. item_data can be null.
  struct BlackMarketItem : Zov::X::XObject {
    ZOV_RECORD_DECLARE(BlackMarketItem, Zov::X::XObject, "Zov.Data.Source.Packet.blackmarket_module.BlackMarketItem")
    ZOV_FIELDS(
      (std::shared_ptr<blackmarket_module::ItemData>, item_data)
      (int32_t, discount_rate)
      (int32_t, original_price)
      (int32_t, discount_price)
      (std::string, resource_type)
      (bool, sold_out))
  };

  // last_time is text while next_refresh_time is a number, so the two cannot be compared without a
  // conversion.
  ZOV_FIELDS(
    (std::string, last_time)
    (int64_t, next_refresh_time)
    (int32_t, free_refresh_count)
    (int32_t, paid_refresh_count)
    (int32_t, refresh_credit_value)
    (std::vector<blackmarket_module::BlackMarketItem>, black_market_items))
};

// Nothing here keeps convergence within unlocked_convergence; code that sets either one has to
// keep them in step.
struct nuclear_module : ModuleBase {
  ZOV_RECORD_DECLARE(nuclear_module, ModuleBase, "Zov.Data.Source.Packet.nuclear_module")
  ZOV_FIELDS(
    (std::string, battery_item_key)
    (std::string, convergence)
    (std::vector<std::string>, unlocked_convergence)
    (Zov::X::Dict<int32_t>, catalysts)
    (Zov::X::Dict<int32_t>, paid_battery_buffs))
};

// gold is 64 bits wide and value 32, so copying gold into a variable of value's type can lose its
// upper part.
struct exchangeResourceData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(exchangeResourceData, Zov::X::XObject, "Zov.Data.Source.Packet.exchangeResourceData")
  ZOV_FIELDS(
    (int64_t, gold)
    (int32_t, value))
};

struct exchange_module : ModuleBase {
  ZOV_RECORD_DECLARE(exchange_module, ModuleBase, "Zov.Data.Source.Packet.exchange_module")
  ZOV_FIELDS(
    (int32_t, exchange_count)
    (int32_t, free_count)
    (int32_t, item_free_count)
    (Zov::X::Dict<exchangeResourceData>, resource_values))
};

// The funds are held by value in a dictionary, and each fund also has a KEY field of its own
// inside the entry.
struct fundcenter_module : ModuleBase {
  ZOV_RECORD_DECLARE(fundcenter_module, ModuleBase, "Zov.Data.Source.Packet.fundcenter_module")

  struct fundItem : Zov::X::XObject {
    ZOV_RECORD_DECLARE(fundItem, Zov::X::XObject, "Zov.Data.Source.Packet.fundcenter_module.fundItem")
    ZOV_FIELDS(
      (int32_t, KEY)
      (int64_t, start_time)
      (int64_t, end_time)
      (int32_t, fund_credit)
      (bool, locked))
  };

  ZOV_FIELDS(
    (Zov::X::Dict<fundcenter_module::fundItem>, fund_list))
};

// Adds no fields, but groups the factories: a cast to shipfactory_module succeeds for the four
// numbered classes as well as for this one.
struct shipfactory_module : ModuleBase {
  ZOV_RECORD_DECLARE(shipfactory_module, ModuleBase, "Zov.Data.Source.Packet.shipfactory_module")
};

// Names shipfactory_module as its parent both in C++ and in the record declaration. The chain must
// lead to ModuleBase, since CreateModule returns null for a class that fails the IsA check. The
// next three classes follow the same pattern.
struct shipfactory_1_module : shipfactory_module {
  ZOV_RECORD_DECLARE(shipfactory_1_module, shipfactory_module, "Zov.Data.Source.Packet.shipfactory_1_module")
};

struct shipfactory_2_module : shipfactory_module {
  ZOV_RECORD_DECLARE(shipfactory_2_module, shipfactory_module, "Zov.Data.Source.Packet.shipfactory_2_module")
};

struct shipfactory_3_module : shipfactory_module {
  ZOV_RECORD_DECLARE(shipfactory_3_module, shipfactory_module, "Zov.Data.Source.Packet.shipfactory_3_module")
};

struct shipfactory_4_module : shipfactory_module {
  ZOV_RECORD_DECLARE(shipfactory_4_module, shipfactory_module, "Zov.Data.Source.Packet.shipfactory_4_module")
};

// From here to sectorarchive_module the classes add no fields. They still matter: each gives its
// modules a distinct type and data key, where a missing class would make them plain ModuleBase
// objects keyed under that name.
struct shipresearch_module : ModuleBase {
  ZOV_RECORD_DECLARE(shipresearch_module, ModuleBase, "Zov.Data.Source.Packet.shipresearch_module")
};

struct storage_module : ModuleBase {
  ZOV_RECORD_DECLARE(storage_module, ModuleBase, "Zov.Data.Source.Packet.storage_module")
};

struct maintenance_module : ModuleBase {
  ZOV_RECORD_DECLARE(maintenance_module, ModuleBase, "Zov.Data.Source.Packet.maintenance_module")
};

struct mothertower_module : ModuleBase {
  ZOV_RECORD_DECLARE(mothertower_module, ModuleBase, "Zov.Data.Source.Packet.mothertower_module")
};

struct radar_module : ModuleBase {
  ZOV_RECORD_DECLARE(radar_module, ModuleBase, "Zov.Data.Source.Packet.radar_module")
};

struct shipmanagement_module : ModuleBase {
  ZOV_RECORD_DECLARE(shipmanagement_module, ModuleBase, "Zov.Data.Source.Packet.shipmanagement_module")
};

struct controlcenter_module : ModuleBase {
  ZOV_RECORD_DECLARE(controlcenter_module, ModuleBase, "Zov.Data.Source.Packet.controlcenter_module")
};

struct crafting_module : ModuleBase {
  ZOV_RECORD_DECLARE(crafting_module, ModuleBase, "Zov.Data.Source.Packet.crafting_module")
};

struct embassy_module : ModuleBase {
  ZOV_RECORD_DECLARE(embassy_module, ModuleBase, "Zov.Data.Source.Packet.embassy_module")
};

struct harbor_module : ModuleBase {
  ZOV_RECORD_DECLARE(harbor_module, ModuleBase, "Zov.Data.Source.Packet.harbor_module")
};

struct market_module : ModuleBase {
  ZOV_RECORD_DECLARE(market_module, ModuleBase, "Zov.Data.Source.Packet.market_module")
};

struct adventuregate_module : ModuleBase {
  ZOV_RECORD_DECLARE(adventuregate_module, ModuleBase, "Zov.Data.Source.Packet.adventuregate_module")
};

struct dragontower_module : ModuleBase {
  ZOV_RECORD_DECLARE(dragontower_module, ModuleBase, "Zov.Data.Source.Packet.dragontower_module")
};

struct rewardcenter_module : ModuleBase {
  ZOV_RECORD_DECLARE(rewardcenter_module, ModuleBase, "Zov.Data.Source.Packet.rewardcenter_module")
};

struct broadcenter_module : ModuleBase {
  ZOV_RECORD_DECLARE(broadcenter_module, ModuleBase, "Zov.Data.Source.Packet.broadcenter_module")
};

struct eventcenter_module : ModuleBase {
  ZOV_RECORD_DECLARE(eventcenter_module, ModuleBase, "Zov.Data.Source.Packet.eventcenter_module")
};

struct rank_module : ModuleBase {
  ZOV_RECORD_DECLARE(rank_module, ModuleBase, "Zov.Data.Source.Packet.rank_module")
};

struct sectorarchive_module : ModuleBase {
  ZOV_RECORD_DECLARE(sectorarchive_module, ModuleBase, "Zov.Data.Source.Packet.sectorarchive_module")
};

// A mine was built.
struct OnAddMine : Zov::Data::SourceData {
  // The field is typed as mine_module, so a receiver reads the mine's own fields without a cast; a
  // default-made notice holds null.
  ZOV_RECORD_DECLARE(OnAddMine, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnAddMine")
  ZOV_FIELDS(
    (std::shared_ptr<mine_module>, MineModuleData))
};

// A mine was removed.
struct OnDestroyMine : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnDestroyMine, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnDestroyMine")
  ZOV_FIELDS(
    (std::shared_ptr<mine_module>, MineModuleData))
};

// Built by the client after the mine gathering call: the resources after it,
// the mines touched and the gathered amount per resource name.
struct OnMineGatherNotify : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnMineGatherNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnMineGatherNotify")

  OnMineGatherNotify() = default;
  // Takes its arguments by value and moves them into the fields, so a caller that moves its lists
  // in avoids copying them. Declaring this constructor suppresses the implicit default one, which
  // is why that is spelled out above.
  OnMineGatherNotify(std::shared_ptr<Resource> resources, std::vector<std::shared_ptr<ModuleBase>> mines,
                     Zov::X::Dict<int32_t> gathered)
      : resource(std::move(resources)), modules(std::move(mines)), gather_info(std::move(gathered)) {}

  // modules holds base pointers, so a receiver that needs mine fields has to cast each entry.
  ZOV_FIELDS(
    (std::shared_ptr<Resource>, resource)
    (std::vector<std::shared_ptr<ModuleBase>>, modules, Zov::X::kNullCollection)
    (Zov::X::Dict<int32_t>, gather_info, Zov::X::kNullCollection))
};

struct CommandCenterLevelUpCheck : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommandCenterLevelUpCheck, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommandCenterLevelUpCheck")

  CommandCenterLevelUpCheck() = default;
  // explicit keeps a bare level number from turning into a notice by accident.
  explicit CommandCenterLevelUpCheck(int32_t level) : checked_level(level) {}

  ZOV_FIELDS(
    (int32_t, checked_level))
};

struct CommandCenterLevelUpUpdate : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CommandCenterLevelUpUpdate, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommandCenterLevelUpUpdate")

  CommandCenterLevelUpUpdate() = default;
  // Both arguments are int32_t, so swapping them still compiles. CommandCenterLevelUpUpdate(5, 4)
  // stores check_level 5 and before_level 4.
  CommandCenterLevelUpUpdate(int32_t check, int32_t before) : check_level(check), before_level(before) {}

  ZOV_FIELDS(
    (int32_t, check_level)
    (int32_t, before_level))
};

// Must cover each record declared above; a new module needs its struct here plus a registration
// and a ZOV_RECORD_DEFINE line in the source file.
void RegisterModuleRecords();

}  // namespace Zov::Data::Source::Packet
