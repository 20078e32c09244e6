/*
 * Gathers look-ups that start from a module type, a key or a text and end in a row of one of the
 * manager's tables. The ship-factory look-ups build on each other: the type picks a table, type
 * and level pick a row in it, and the production search walks those rows by level. The ship
 * look-ups likewise go from type to ship kind to a single ship. string_alert is the exception,
 * since this class owns it, loads it on first use and drops it on Reset. Inputs that fit nothing
 * give null, no list or 0.
 */
#include "data/tables/helper.h"

#include <string>

#include "data/tables/captain_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_convert.h"
#include "data/tables/table_services.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Table {

// Null means not loaded yet; stringAlert fills it and Reset empties it again.
std::unique_ptr<string_alertTable> Helper::_stringAlert;


string_alertTable& Helper::stringAlert() {
  if (!_stringAlert) {
    // A local static is built once, so a reload after Reset does not register a second time.
    static const Engine::ResetRegistration reset("Zov.Table.Helper", &Helper::Reset);
    // The table is stored before the text is sought, so a missing resource is not tried again on
    // later calls until Reset.
    _stringAlert = std::make_unique<string_alertTable>();
    if (std::optional<std::string> text = Engine::Resources::LoadText(kStringAlertResource)) {
      _stringAlert->LoadTable(*text, false);
    }
  }
  return *_stringAlert;
}

// This destroys the table, so references taken from stringAlert must not be used afterwards.
void Helper::Reset() { _stringAlert.reset(); }

item_option_rateTableItem* Helper::GetOptionRateTableItem(int32_t key) { return Manager::item_option_rate.GetItem(key); }

hero_baseTableItem* Helper::GetHeroTableItem(int32_t key) { return Manager::hero_base.GetItem(std::to_string(key)); }

int32_t Helper::GetLevelFromModuleKey(std::string_view key) {
  if (key.empty()) return 0;
  Data::ModuleKeyParts parts;
  if (!Data::ParseModuleKey(key, parts)) return 0;
  return parts.level;
}

IModuleShipFactoryTable* Helper::GetModuleShipFactoryTable(Data::EModuleType type) {
  switch (type) {
    case Data::EModuleType::shipfactory_1: return &Manager::module_shipfactory_1;
    case Data::EModuleType::shipfactory_2: return &Manager::module_shipfactory_2;
    case Data::EModuleType::shipfactory_3: return &Manager::module_shipfactory_3;
    case Data::EModuleType::shipfactory_4: return &Manager::module_shipfactory_4;
    default: return nullptr;
  }
}

IModuleShipFactoryTableItem* Helper::GetModuleShipFactoryTableItem(Data::EModuleType type, int32_t level) {
  IModuleShipFactoryTable* table = GetModuleShipFactoryTable(type);
  if (table == nullptr) return nullptr;
  return table->GetKeyItem(ModuleLevelKey(type, level));
}

int32_t Helper::GetModuleShipFactoryAbleProductionMinGrade(Data::EModuleType type, int32_t shipGrade) {
  if (GetModuleShipFactoryTable(type) == nullptr) return 0;
  for (int32_t level = 0; level <= 30; ++level) {
    IModuleShipFactoryTableItem* row = GetModuleShipFactoryTableItem(type, level);
    // The result is a level, not a grade. If levels 1 to 3 have GRADE 1 and level 4 has GRADE 2, a
    // shipGrade of 2 gives 4.
    if (row != nullptr && row->GRADE_() >= shipGrade) return level;
  }
  return 0;
}

std::optional<std::vector<unit_shipTableItem*>> Helper::GetShipList(Data::EModuleType type) {
  unit_shipTable::KIND kind;
  switch (type) {
    case Data::EModuleType::shipfactory_1: kind = unit_shipTable::KIND::KIND1; break;
    case Data::EModuleType::shipfactory_2: kind = unit_shipTable::KIND::KIND2; break;
    case Data::EModuleType::shipfactory_3: kind = unit_shipTable::KIND::KIND3; break;
    case Data::EModuleType::shipfactory_4: kind = unit_shipTable::KIND::KIND4; break;
    // No value says the type builds no ships, which callers can tell apart from a list that is
    // empty.
    default: return std::nullopt;
  }
  return Manager::unit_ship.GetShipTableData(kind);
}

unit_shipTableItem* Helper::GetShip(Data::EModuleType type, int32_t unit_key) {
  std::optional<std::vector<unit_shipTableItem*>> ships = GetShipList(type);
  if (!ships) return nullptr;
  for (unit_shipTableItem* ship : *ships) {
    if (ship->KEY == unit_key) return ship;
  }
  return nullptr;
}

guild_questTableItem* Helper::GetGuilQuestItem(int32_t key) { return Manager::guild_quest.GetItem(key); }

item_baseTableItem* item_base_Extension::GetItem(const item_baseTable& table, std::string_view key) {
  int32_t value = 0;
  // Without this test a failed parse could go on to look up a key the text never named.
  if (Convert::ParseInt32(key, value) != Convert::ParseResult::Ok) return nullptr;
  return table.GetItem(value);
}

int64_t IModuleCommonTableItemExtension::GetNeedResourceForUpgrade(const IModuleCommonTableItem& item,
                                                                     Data::EResourceType type) {
  const float all = Service::AbilityGet("const_resource_down", "all");
  int32_t amount = 0;
  const char* target = nullptr;
  switch (type) {
    case Data::EResourceType::mineral: amount = item.RESOURCES1_(); target = "r1"; break;
    case Data::EResourceType::metal: amount = item.RESOURCES2_(); target = "r2"; break;
    case Data::EResourceType::gas: amount = item.RESOURCES3_(); target = "r3"; break;
    case Data::EResourceType::silver: amount = item.RESOURCES4_(); target = "r4"; break;
    default: return 0;
  }
  // Leaves before the second bonus is read, so a free resource never reaches the cost calculation.
  if (amount <= 0) return 0;
  // The two bonuses are added and applied in one step, not one after the other: 3 for all and 2
  // for this resource are passed on as 5.
  return Service::CalcConstructResource(amount, all + Service::AbilityGet("const_resource_down", target));
}

}  // namespace Zov::Table
