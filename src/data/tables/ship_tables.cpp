/*
 * Answers questions about the rows of the ship family: localised texts, atlas names, sort points
 * and row lookups. The text getters pass a row's stored id to ToLocalize on each call and keep
 * nothing. ShipDepartPoint builds on KindPoint, so the SHIP_A to SHIP_D columns decide both. The
 * lookups walk dicData in table order and return pointers to the table's own rows, not copies. The
 * macros at the end define and instantiate the table classes.
 */
#include "data/tables/ship_tables.h"
#include "core/number/number.h"
#include "data/tables/manager_decl.h"

#include <iterator>
#include <string>

#include "core/util/debug/debug.h"
#include "data/tables/to_localize.h"

namespace Zov::Table {

std::string unit_shipTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }

std::string unit_shipTableItem::AtlasName() const {
  // With PREFAB "abc_01" and GRADE 7 the name is cut to "abc" and the result is "abc_0608". A
  // leading underscore leaves an empty name, so only the suffix remains.
  const size_t underscore = PREFAB.find('_');
  std::string name = underscore == std::string::npos ? PREFAB : PREFAB.substr(0, underscore);
  if (GRADE < 6) return name + "_0105";
  if (GRADE > 8) return name + "_0910";
  return name + "_0608";
}

std::string laboratory_listTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }
std::string laboratory_listTableItem::DESC() const { return Zov::Extension::ToLocalize(DESC_); }
std::string ship_abilityTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }

int32_t shipmatchTable::GetDamageRate(std::string_view /*attacker*/, int32_t /*target*/) const { return 100; }

// The two arrays are matched by index: keys[i] and points[i] must come from the same column
// number, so a new column pair goes into both at the same place.
std::vector<std::pair<int32_t, float>> team_autosetTableItem::AbilityPoints() const {
  const int32_t keys[] = {ABIL_K_1, ABIL_K_2, ABIL_K_3, ABIL_K_4, ABIL_K_5,
                          ABIL_K_6, ABIL_K_7, ABIL_K_8, ABIL_K_9, ABIL_K_10};
  const float points[] = {ABIL_P_1, ABIL_P_2, ABIL_P_3, ABIL_P_4, ABIL_P_5,
                          ABIL_P_6, ABIL_P_7, ABIL_P_8, ABIL_P_9, ABIL_P_10};
  std::vector<std::pair<int32_t, float>> out;
  for (size_t i = 0; i < std::size(keys); ++i) {
    // A gap does not end the list: keys 5, 0, 7 give two pairs, for 5 and 7.
    if (keys[i] <= 0) continue;
    bool repeated = false;
    for (const auto& pair : out) repeated = repeated || pair.first == keys[i];
    if (repeated) {
      // A row that names one ability twice: the first weight stands.
      ZOV_LOG_WARNING("team_autoset {0}: ability {1} repeated in ABIL_K_{2}", KEY, keys[i], i + 1);
      continue;
    }
    out.emplace_back(keys[i], points[i]);
  }
  return out;
}

// The columns are tested from the highest weight down, so a kind named in two of them gets the
// larger number.
int32_t team_autosetTableItem::KindPoint(std::string_view kind) const {
  if (kind == SHIP_A) return 4;
  if (kind == SHIP_B) return 3;
  if (kind == SHIP_C) return 2;
  if (kind == SHIP_D) return 1;
  return 0;
}

int32_t team_autosetTableItem::ShipDepartPoint(int32_t grade, int32_t kind) const {
  // If SHIP_A is "ship_2", kind 2 gives k = 4; grade 7 then makes 407 under "TYPE" and 704
  // otherwise. Under "TYPE" the kind outranks the grade only while grades stay within 0 to 99.
  const int32_t k = KindPoint("ship_" + std::to_string(kind));
  // The grade is a table number: the key is made in 64 bits and held to the int's range.
  const int64_t point = SHIP_PRIORITY == "TYPE" ? Number::Add(int64_t{k} * 100, grade)
                                                 : Number::Add(Number::Multiply(grade, 100), k);
  // A grade of 30000000 times 100 does not fit an int32_t and becomes 2147483647 instead of
  // wrapping to a negative sort value.
  return Number::ClampTo<int32_t>(point);
}

// TARGET is not the table's key, so this overload has to scan the rows.
team_autosetTableItem* team_autosetTable::GetItem(std::string_view targetType) const {
  for (const auto& entry : dicData) {
    if (entry.value->TYPE == "DEFAULT" && entry.value->TARGET == targetType) return entry.value;
  }
  return nullptr;
}

unit_shipTableItem* unit_shipTable::GetShipTableData(int32_t _kind, int32_t _grade) const {
  for (const auto& entry : dicData) {
    if (entry.value->KIND == _kind && entry.value->GRADE == _grade) return entry.value;
  }
  return nullptr;
}

std::vector<unit_shipTableItem*> unit_shipTable::GetShipTableData(KIND _kind) const {
  std::vector<unit_shipTableItem*> out;
  for (const auto& entry : dicData) {
    // KIND::MAX is not treated specially: it matches rows whose KIND is 5.
    if (entry.value->KIND == static_cast<int32_t>(_kind)) out.push_back(entry.value);
  }
  return out;
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(laboratory_listTable, laboratory_listTableItem, laboratory_list)
ZOV_TABLE_DEFINE(shipautosetTable, shipautosetTableItem, shipautoset)
ZOV_TABLE_DEFINE(shipmatchTable, shipmatchTableItem, shipmatch)
ZOV_TABLE_DEFINE(shipresearch_listTable, shipresearch_listTableItem, shipresearch_list)
ZOV_TABLE_DEFINE(ship_abilityTable, ship_abilityTableItem, ship_ability)
ZOV_TABLE_DEFINE(super_teamTable, super_teamTableItem, super_team)
ZOV_TABLE_DEFINE(team_autosetTable, team_autosetTableItem, team_autoset)
ZOV_TABLE_DEFINE(unit_shipTable, unit_shipTableItem, unit_ship)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, laboratory_listTableItem)
ZOV_TABLE_INSTANTIATE(std::string, shipautosetTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, shipmatchTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, shipresearch_listTableItem)
ZOV_TABLE_INSTANTIATE(std::string, ship_abilityTableItem)
ZOV_TABLE_INSTANTIATE(std::string, super_teamTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, team_autosetTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, unit_shipTableItem)
