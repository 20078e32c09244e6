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

struct ModuleBase : Zov::X::XObject, Zov::Data::ISourceData {
  ZOV_RECORD(ModuleBase, Zov::X::XObject, "Zov.Data.Source.Packet.ModuleBase")
  std::string module_id;
  std::string module_type;
  int32_t level = -1;
  bool is_lock = false;
  bool is_wreck = false;

  static void DescribeFields(Zov::X::Fields<ModuleBase>& f) {
    f("module_id", &ModuleBase::module_id)("module_type", &ModuleBase::module_type)("level", &ModuleBase::level)
     ("is_lock", &ModuleBase::is_lock)("is_wreck", &ModuleBase::is_wreck);
  }

  // Own type's full name, a dot and the module id.
  std::vector<std::string> DataKeys() const override { return {IdDataKey(*this, module_id)}; }

  Zov::Data::EModuleType ModuleType() const { return StringToModuleType(module_type); }
  // none for a null, empty or unknown text (names are exact, case included).
  static Zov::Data::EModuleType StringToModuleType(std::string_view text);

  // The class of a module object whose "module_type" is `module_type`: the class
  // named "Zov.Data.Source.Packet." + module_type + "_module" when it is a module,
  // null when that class is no module, a plain ModuleBase when no class has the name.
  static std::shared_ptr<Zov::X::XObject> CreateModule(std::string_view module_type);
};

struct commandcenter_module : ModuleBase {
  ZOV_RECORD(commandcenter_module, ModuleBase, "Zov.Data.Source.Packet.commandcenter_module")
  int32_t hp = 0;
  int32_t max_hp = 0;
  int64_t fire_start_time = 0;
  int64_t fire_end_time = 0;
  int64_t repair_reuse_wait_time = 0;
  int32_t fire_damage = 0;

  static void DescribeFields(Zov::X::Fields<commandcenter_module>& f) {
    f("hp", &commandcenter_module::hp)("max_hp", &commandcenter_module::max_hp)
     ("fire_start_time", &commandcenter_module::fire_start_time)
     ("fire_end_time", &commandcenter_module::fire_end_time)
     ("repair_reuse_wait_time", &commandcenter_module::repair_reuse_wait_time)
     ("fire_damage", &commandcenter_module::fire_damage);
  }
};

struct mine_module : ModuleBase {
  ZOV_RECORD(mine_module, ModuleBase, "Zov.Data.Source.Packet.mine_module")

  struct Pps : Zov::X::XObject {
    ZOV_RECORD(Pps, Zov::X::XObject, "Zov.Data.Source.Packet.mine_module.Pps")
    int64_t start_time = 0;
    double pps_base = 0;
    int32_t pps_buff = 0;

    static void DescribeFields(Zov::X::Fields<Pps>& f) {
      f("start_time", &Pps::start_time)("pps_base", &Pps::pps_base)("pps_buff", &Pps::pps_buff);
    }
  };

  struct BuffInfo : Zov::X::XObject {
    ZOV_RECORD(BuffInfo, Zov::X::XObject, "Zov.Data.Source.Packet.mine_module.BuffInfo")
    int32_t buff_value = 0;
    int64_t start_time = 0;
    int64_t end_time = 0;

    static void DescribeFields(Zov::X::Fields<BuffInfo>& f) {
      f("buff_value", &BuffInfo::buff_value)("start_time", &BuffInfo::start_time)
       ("end_time", &BuffInfo::end_time);
    }
  };

  std::string resource_type;
  int32_t platform_number = 0;
  std::string platform_id;
  int32_t slot_number = 0;
  std::vector<mine_module::Pps> pps_time_line;
  std::shared_ptr<mine_module::BuffInfo> buff_info;

  static void DescribeFields(Zov::X::Fields<mine_module>& f) {
    f("resource_type", &mine_module::resource_type)("platform_number", &mine_module::platform_number)
     ("platform_id", &mine_module::platform_id)("slot_number", &mine_module::slot_number)
     ("pps_time_line", &mine_module::pps_time_line)("buff_info", &mine_module::buff_info);
  }

  Zov::Data::EResourceType ResourceType() const { return Zov::Data::EnumExtension::ToResourceType(resource_type); }
};

struct mineplatform_module : ModuleBase {
  ZOV_RECORD(mineplatform_module, ModuleBase, "Zov.Data.Source.Packet.mineplatform_module")
  int32_t platform_number = 0;

  static void DescribeFields(Zov::X::Fields<mineplatform_module>& f) {
    f("platform_number", &mineplatform_module::platform_number);
  }
};

struct turretData : Zov::X::XObject {
  ZOV_RECORD(turretData, Zov::X::XObject, "Zov.Data.Source.Packet.turretData")
  std::string turret_name;
  int64_t start_time = 0;
  int64_t end_time = 0;
  int64_t cool_end_time = 0;

  static void DescribeFields(Zov::X::Fields<turretData>& f) {
    f("turret_name", &turretData::turret_name)("start_time", &turretData::start_time)
     ("end_time", &turretData::end_time)("cool_end_time", &turretData::cool_end_time);
  }
};

struct turret_module : ModuleBase {
  ZOV_RECORD(turret_module, ModuleBase, "Zov.Data.Source.Packet.turret_module")
  std::vector<turretData> turret_abilities;

  static void DescribeFields(Zov::X::Fields<turret_module>& f) {
    f("turret_abilities", &turret_module::turret_abilities);
  }
};

struct manufacture_module : ModuleBase {
  ZOV_RECORD(manufacture_module, ModuleBase, "Zov.Data.Source.Packet.manufacture_module")
  std::shared_ptr<manufactureTaskNet> task;
  std::shared_ptr<HeroInventory> hero_inventory;
  std::vector<int32_t> reserve_items;
  std::vector<int32_t> complete_items;
  int32_t reserve_slot_count = 0;

  static void DescribeFields(Zov::X::Fields<manufacture_module>& f) {
    f("task", &manufacture_module::task)("hero_inventory", &manufacture_module::hero_inventory)
     ("reserve_items", &manufacture_module::reserve_items)
     ("complete_items", &manufacture_module::complete_items)
     ("reserve_slot_count", &manufacture_module::reserve_slot_count);
  }
};

struct laboratory_module : ModuleBase {
  ZOV_RECORD(laboratory_module, ModuleBase, "Zov.Data.Source.Packet.laboratory_module")
  std::shared_ptr<tech_researchTaskNet> task;

  static void DescribeFields(Zov::X::Fields<laboratory_module>& f) {
    f("task", &laboratory_module::task);
  }
};

struct shelter_module : ModuleBase {
  ZOV_RECORD(shelter_module, ModuleBase, "Zov.Data.Source.Packet.shelter_module")
  std::map<std::string, int32_t> ships;
  int32_t start_time = 0;
  int32_t end_time = 0;

  static void DescribeFields(Zov::X::Fields<shelter_module>& f) {
    f("ships", &shelter_module::ships)("start_time", &shelter_module::start_time)
     ("end_time", &shelter_module::end_time);
  }
};

struct supplyship_module : ModuleBase {
  ZOV_RECORD(supplyship_module, ModuleBase, "Zov.Data.Source.Packet.supplyship_module")
  int64_t next_time = 0;
  bool is_next = false;
  std::map<std::string, int32_t> reward_items;
  int32_t condition = 0;
  int64_t premium_time = 0;
  int32_t first = 0;

  static void DescribeFields(Zov::X::Fields<supplyship_module>& f) {
    f("next_time", &supplyship_module::next_time)("is_next", &supplyship_module::is_next)
     ("reward_items", &supplyship_module::reward_items)("condition", &supplyship_module::condition)
     ("premium_time", &supplyship_module::premium_time)("first", &supplyship_module::first);
  }
};

struct quiz_module : ModuleBase {
  ZOV_RECORD(quiz_module, ModuleBase, "Zov.Data.Source.Packet.quiz_module")
  int64_t reset_time = 0;
  int32_t reward_count = 0;

  static void DescribeFields(Zov::X::Fields<quiz_module>& f) {
    f("reset_time", &quiz_module::reset_time)("reward_count", &quiz_module::reward_count);
  }
};

struct blackmarket_module : ModuleBase {
  ZOV_RECORD(blackmarket_module, ModuleBase, "Zov.Data.Source.Packet.blackmarket_module")

  struct ItemData : Zov::X::XObject {
    ZOV_RECORD(ItemData, Zov::X::XObject, "Zov.Data.Source.Packet.blackmarket_module.ItemData")
    int32_t KEY = 0;
    int32_t ITEM = 0;
    int32_t NUM = 0;
    int32_t KIND = 0;
    int32_t LEVEL = 0;
    int32_t SELL_TYPE = 0;

    static void DescribeFields(Zov::X::Fields<ItemData>& f) {
      f("KEY", &ItemData::KEY)("ITEM", &ItemData::ITEM)("NUM", &ItemData::NUM)("KIND", &ItemData::KIND)
       ("LEVEL", &ItemData::LEVEL)("SELL_TYPE", &ItemData::SELL_TYPE);
    }
  };

  struct BlackMarketItem : Zov::X::XObject {
    ZOV_RECORD(BlackMarketItem, Zov::X::XObject, "Zov.Data.Source.Packet.blackmarket_module.BlackMarketItem")
    std::shared_ptr<blackmarket_module::ItemData> item_data;
    int32_t discount_rate = 0;
    int32_t original_price = 0;
    int32_t discount_price = 0;
    std::string resource_type;
    bool sold_out = false;

    static void DescribeFields(Zov::X::Fields<BlackMarketItem>& f) {
      f("item_data", &BlackMarketItem::item_data)("discount_rate", &BlackMarketItem::discount_rate)
       ("original_price", &BlackMarketItem::original_price)("discount_price", &BlackMarketItem::discount_price)
       ("resource_type", &BlackMarketItem::resource_type)("sold_out", &BlackMarketItem::sold_out);
    }
  };

  std::string last_time;
  int64_t next_refresh_time = 0;
  int32_t free_refresh_count = 0;
  int32_t paid_refresh_count = 0;
  int32_t refresh_credit_value = 0;
  std::vector<blackmarket_module::BlackMarketItem> black_market_items;

  static void DescribeFields(Zov::X::Fields<blackmarket_module>& f) {
    f("last_time", &blackmarket_module::last_time)("next_refresh_time", &blackmarket_module::next_refresh_time)
     ("free_refresh_count", &blackmarket_module::free_refresh_count)
     ("paid_refresh_count", &blackmarket_module::paid_refresh_count)
     ("refresh_credit_value", &blackmarket_module::refresh_credit_value)
     ("black_market_items", &blackmarket_module::black_market_items);
  }
};

struct nuclear_module : ModuleBase {
  ZOV_RECORD(nuclear_module, ModuleBase, "Zov.Data.Source.Packet.nuclear_module")
  std::string battery_item_key;
  std::string convergence;
  std::vector<std::string> unlocked_convergence;
  std::map<std::string, int32_t> catalysts;
  std::map<std::string, int32_t> paid_battery_buffs;

  static void DescribeFields(Zov::X::Fields<nuclear_module>& f) {
    f("battery_item_key", &nuclear_module::battery_item_key)("convergence", &nuclear_module::convergence)
     ("unlocked_convergence", &nuclear_module::unlocked_convergence)("catalysts", &nuclear_module::catalysts)
     ("paid_battery_buffs", &nuclear_module::paid_battery_buffs);
  }
};

struct exchangeResourceData : Zov::X::XObject {
  ZOV_RECORD(exchangeResourceData, Zov::X::XObject, "Zov.Data.Source.Packet.exchangeResourceData")
  int64_t gold = 0;
  int32_t value = 0;

  static void DescribeFields(Zov::X::Fields<exchangeResourceData>& f) {
    f("gold", &exchangeResourceData::gold)("value", &exchangeResourceData::value);
  }
};

struct exchange_module : ModuleBase {
  ZOV_RECORD(exchange_module, ModuleBase, "Zov.Data.Source.Packet.exchange_module")
  int32_t exchange_count = 0;
  int32_t free_count = 0;
  int32_t item_free_count = 0;
  std::map<std::string, exchangeResourceData> resource_values;

  static void DescribeFields(Zov::X::Fields<exchange_module>& f) {
    f("exchange_count", &exchange_module::exchange_count)("free_count", &exchange_module::free_count)
     ("item_free_count", &exchange_module::item_free_count)
     ("resource_values", &exchange_module::resource_values);
  }
};

struct fundcenter_module : ModuleBase {
  ZOV_RECORD(fundcenter_module, ModuleBase, "Zov.Data.Source.Packet.fundcenter_module")

  struct fundItem : Zov::X::XObject {
    ZOV_RECORD(fundItem, Zov::X::XObject, "Zov.Data.Source.Packet.fundcenter_module.fundItem")
    int32_t KEY = 0;
    int64_t start_time = 0;
    int64_t end_time = 0;
    int32_t fund_credit = 0;
    bool locked = false;

    static void DescribeFields(Zov::X::Fields<fundItem>& f) {
      f("KEY", &fundItem::KEY)("start_time", &fundItem::start_time)("end_time", &fundItem::end_time)
       ("fund_credit", &fundItem::fund_credit)("locked", &fundItem::locked);
    }
  };

  std::map<std::string, fundcenter_module::fundItem> fund_list;

  static void DescribeFields(Zov::X::Fields<fundcenter_module>& f) {
    f("fund_list", &fundcenter_module::fund_list);
  }
};

struct shipfactory_module : ModuleBase {
  ZOV_RECORD(shipfactory_module, ModuleBase, "Zov.Data.Source.Packet.shipfactory_module")
};

struct shipfactory_1_module : shipfactory_module {
  ZOV_RECORD(shipfactory_1_module, shipfactory_module, "Zov.Data.Source.Packet.shipfactory_1_module")
};

struct shipfactory_2_module : shipfactory_module {
  ZOV_RECORD(shipfactory_2_module, shipfactory_module, "Zov.Data.Source.Packet.shipfactory_2_module")
};

struct shipfactory_3_module : shipfactory_module {
  ZOV_RECORD(shipfactory_3_module, shipfactory_module, "Zov.Data.Source.Packet.shipfactory_3_module")
};

struct shipfactory_4_module : shipfactory_module {
  ZOV_RECORD(shipfactory_4_module, shipfactory_module, "Zov.Data.Source.Packet.shipfactory_4_module")
};

struct shipresearch_module : ModuleBase {
  ZOV_RECORD(shipresearch_module, ModuleBase, "Zov.Data.Source.Packet.shipresearch_module")
};

struct storage_module : ModuleBase {
  ZOV_RECORD(storage_module, ModuleBase, "Zov.Data.Source.Packet.storage_module")
};

struct maintenance_module : ModuleBase {
  ZOV_RECORD(maintenance_module, ModuleBase, "Zov.Data.Source.Packet.maintenance_module")
};

struct mothertower_module : ModuleBase {
  ZOV_RECORD(mothertower_module, ModuleBase, "Zov.Data.Source.Packet.mothertower_module")
};

struct radar_module : ModuleBase {
  ZOV_RECORD(radar_module, ModuleBase, "Zov.Data.Source.Packet.radar_module")
};

struct shipmanagement_module : ModuleBase {
  ZOV_RECORD(shipmanagement_module, ModuleBase, "Zov.Data.Source.Packet.shipmanagement_module")
};

struct controlcenter_module : ModuleBase {
  ZOV_RECORD(controlcenter_module, ModuleBase, "Zov.Data.Source.Packet.controlcenter_module")
};

struct crafting_module : ModuleBase {
  ZOV_RECORD(crafting_module, ModuleBase, "Zov.Data.Source.Packet.crafting_module")
};

struct embassy_module : ModuleBase {
  ZOV_RECORD(embassy_module, ModuleBase, "Zov.Data.Source.Packet.embassy_module")
};

struct harbor_module : ModuleBase {
  ZOV_RECORD(harbor_module, ModuleBase, "Zov.Data.Source.Packet.harbor_module")
};

struct market_module : ModuleBase {
  ZOV_RECORD(market_module, ModuleBase, "Zov.Data.Source.Packet.market_module")
};

struct adventuregate_module : ModuleBase {
  ZOV_RECORD(adventuregate_module, ModuleBase, "Zov.Data.Source.Packet.adventuregate_module")
};

struct dragontower_module : ModuleBase {
  ZOV_RECORD(dragontower_module, ModuleBase, "Zov.Data.Source.Packet.dragontower_module")
};

struct rewardcenter_module : ModuleBase {
  ZOV_RECORD(rewardcenter_module, ModuleBase, "Zov.Data.Source.Packet.rewardcenter_module")
};

struct broadcenter_module : ModuleBase {
  ZOV_RECORD(broadcenter_module, ModuleBase, "Zov.Data.Source.Packet.broadcenter_module")
};

struct eventcenter_module : ModuleBase {
  ZOV_RECORD(eventcenter_module, ModuleBase, "Zov.Data.Source.Packet.eventcenter_module")
};

struct rank_module : ModuleBase {
  ZOV_RECORD(rank_module, ModuleBase, "Zov.Data.Source.Packet.rank_module")
};

struct sectorarchive_module : ModuleBase {
  ZOV_RECORD(sectorarchive_module, ModuleBase, "Zov.Data.Source.Packet.sectorarchive_module")
};

// A mine was built.
struct OnAddMine : Zov::Data::SourceData {
  ZOV_RECORD(OnAddMine, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnAddMine")
  std::shared_ptr<mine_module> MineModuleData;

  static void DescribeFields(Zov::X::Fields<OnAddMine>& f) {
    f("MineModuleData", &OnAddMine::MineModuleData);
  }
};

// A mine was removed.
struct OnDestroyMine : Zov::Data::SourceData {
  ZOV_RECORD(OnDestroyMine, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnDestroyMine")
  std::shared_ptr<mine_module> MineModuleData;

  static void DescribeFields(Zov::X::Fields<OnDestroyMine>& f) {
    f("MineModuleData", &OnDestroyMine::MineModuleData);
  }
};

// Built by the client after the mine gathering call: the resources after it,
// the mines touched and the gathered amount per resource name.
struct OnMineGatherNotify : Zov::Data::SourceData {
  ZOV_RECORD(OnMineGatherNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnMineGatherNotify")
  std::shared_ptr<Resource> resource;
  std::vector<std::shared_ptr<ModuleBase>> modules;
  std::map<std::string, int32_t> gather_info;

  OnMineGatherNotify() = default;
  OnMineGatherNotify(std::shared_ptr<Resource> resources, std::vector<std::shared_ptr<ModuleBase>> mines,
                     std::map<std::string, int32_t> gathered)
      : resource(std::move(resources)), modules(std::move(mines)), gather_info(std::move(gathered)) {}

  static void DescribeFields(Zov::X::Fields<OnMineGatherNotify>& f) {
    f("resource", &OnMineGatherNotify::resource)
     ("modules", &OnMineGatherNotify::modules, Zov::X::kNullCollection)
     ("gather_info", &OnMineGatherNotify::gather_info, Zov::X::kNullCollection);
  }
};

struct CommandCenterLevelUpCheck : Zov::Data::SourceData {
  ZOV_RECORD(CommandCenterLevelUpCheck, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommandCenterLevelUpCheck")
  int32_t checked_level = 0;

  CommandCenterLevelUpCheck() = default;
  explicit CommandCenterLevelUpCheck(int32_t level) : checked_level(level) {}

  static void DescribeFields(Zov::X::Fields<CommandCenterLevelUpCheck>& f) {
    f("checked_level", &CommandCenterLevelUpCheck::checked_level);
  }
};

struct CommandCenterLevelUpUpdate : Zov::Data::SourceData {
  ZOV_RECORD(CommandCenterLevelUpUpdate, Zov::Data::SourceData, "Zov.Data.Source.Packet.CommandCenterLevelUpUpdate")
  int32_t check_level = 0;
  int32_t before_level = 0;

  CommandCenterLevelUpUpdate() = default;
  CommandCenterLevelUpUpdate(int32_t check, int32_t before) : check_level(check), before_level(before) {}

  static void DescribeFields(Zov::X::Fields<CommandCenterLevelUpUpdate>& f) {
    f("check_level", &CommandCenterLevelUpUpdate::check_level)
     ("before_level", &CommandCenterLevelUpUpdate::before_level);
  }
};

void RegisterModuleRecords();

}  // namespace Zov::Data::Source::Packet
