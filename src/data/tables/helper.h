#pragma once
// Zov::Table::Helper: the `string_alert` table (the start-up screens' texts,
// loaded from the built-in resources before the table archive exists) and the
// look-ups that reach into several tables. Two extension classes add a
// text-keyed item look-up and the cost of a module upgrade after bonuses.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/data/module_type.h"
#include "data/tables/captain_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/string_tables.h"

namespace Zov::Table {

class Helper {
 public:
  // The built-in resource that holds string_alert.
  static constexpr const char* kStringAlertResource = "String/string_alert";

  // The string_alert table: on the first call created and loaded from the
  // built-in resource (is_add false) and kept for the process; a missing
  // resource leaves it empty.
  static string_alertTable& stringAlert();

  static item_option_rateTableItem* GetOptionRateTableItem(int32_t key);
  // The hero_base row whose text key is the decimal form of `key`.
  static hero_baseTableItem* GetHeroTableItem(int32_t key);
  // 0 for an empty key; else the level the module-key parser reads from it, 0
  // when it fails.
  static int32_t GetLevelFromModuleKey(std::string_view key);
  // shipfactory_1 to shipfactory_4: module_shipfactory_1 to _4; null otherwise.
  static IModuleShipFactoryTable* GetModuleShipFactoryTable(Data::EModuleType type);
  // The ship-factory row keyed "<type>_<level:00>" (shipfactory_2_07); null otherwise.
  static IModuleShipFactoryTableItem* GetModuleShipFactoryTableItem(Data::EModuleType type, int32_t level);
  // The lowest level from 0 to 30 whose row's GRADE is at least `shipGrade`
  // (a level without a row is passed over); 0 when none qualifies and for
  // every type that is no ship factory.
  static int32_t GetModuleShipFactoryAbleProductionMinGrade(Data::EModuleType type, int32_t shipGrade);
  // The unit_ship rows of the factory's ship kind (KIND1 to KIND4), in row
  // order; none for a type that is no ship factory.
  static std::optional<std::vector<unit_shipTableItem*>> GetShipList(Data::EModuleType type);
  // The first ship of GetShipList whose KEY is `unit_key`, or null.
  static unit_shipTableItem* GetShip(Data::EModuleType type, int32_t unit_key);
  static guild_questTableItem* GetGuilQuestItem(int32_t key);

  // Forgets string_alert (tests; registered with Engine::StaticReset).
  static void Reset();

 private:
  static std::unique_ptr<string_alertTable> _stringAlert;
};

// The resource cost of an upgrade from a module level row after the player's
// reductions.
struct IModuleCommonTableItemExtension {
  // The row's _RESOURCES1 (mineral), _RESOURCES2 (metal), _RESOURCES3 (gas) or
  // _RESOURCES4 (silver) lowered by the const_resource_down bonus for all
  // resources plus the one for that resource; 0 for other resources and for an
  // amount of 0 or less.
  static int64_t GetNeedResourceForUpgrade(const IModuleCommonTableItem& item, Data::EResourceType type);
};

}  // namespace Zov::Table
