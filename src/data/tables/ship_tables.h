#pragma once
// Ship, research and fleet tables: the ship models (unit_ship), the automatic
// fleet set-up (team_autoset) and six tables that are loaded and kept as they
// are (ship_ability, shipmatch, shipautoset, shipresearch_list,
// laboratory_list, super_team). Columns: see data/tables/table_columns.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/table_columns.h"

namespace Zov::Table {

struct laboratory_listTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(laboratory_listTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, KIND)
    (ColumnText, ICON)
    (int32_t, NAME_, "_NAME")
    (int32_t, DESC_, "_DESC")
    (ColumnText, ABILITY)
    (int32_t, COUNT)
    (int32_t, RATE)
    (int32_t, VALUE1)
    (int32_t, VALUE2)
    (int32_t, LAB_KEY)
    (int32_t, LEVEL)
    (int32_t, PREVIOUS1)
    (int32_t, PREVIOUS2)
    (int32_t, PREVIOUS3)
    (int32_t, PREVIOUS4)
    (int32_t, PREVIOUS5)
    (int32_t, NEXT1)
    (int32_t, NEXT2)
    (int32_t, NEXT3)
    (int32_t, NEXT4)
    (int32_t, NEXT5)
    (int32_t, TIME)
    (int32_t, RESOURCES1)
    (int32_t, RESOURCES2)
    (int32_t, RESOURCES3)
    (int32_t, RESOURCES4)
    (int32_t, INF)
    (int32_t, POS))
  // The texts of _NAME and _DESC in the player's language.
  std::string NAME() const;
  std::string DESC() const;
};
class laboratory_listTable : public XJsonTable<int32_t, laboratory_listTableItem> {
  ZOV_TABLE_CLASS(laboratory_listTable)
};

ZOV_TABLE(shipautosetTable, shipautosetTableItem, std::string,
  (ColumnText, KEY)
  (int32_t, TYPE_11)
  (int32_t, TYPE_12)
  (int32_t, TYPE_21)
  (int32_t, TYPE_22)
  (int32_t, TYPE_31)
  (int32_t, TYPE_32)
  (int32_t, TYPE_41)
  (int32_t, TYPE_42))

struct shipmatchTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(shipmatchTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, BATTLE_ORDER)
    (int32_t, MAX)
    (int32_t, TYPE_11)
    (int32_t, TYPE_12)
    (int32_t, TYPE_21)
    (int32_t, TYPE_22)
    (int32_t, TYPE_31)
    (int32_t, TYPE_32)
    (int32_t, TYPE_41)
    (int32_t, TYPE_42))
};
class shipmatchTable : public XJsonTable<int32_t, shipmatchTableItem> {
 public:
  // Always 100: every ship deals its full damage to every target; no row is read.
  int32_t GetDamageRate(std::string_view attacker, int32_t target) const;
  ZOV_TABLE_CLASS(shipmatchTable)
};

ZOV_TABLE(shipresearch_listTable, shipresearch_listTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, NEED)
  (int32_t, NEXT)
  (int32_t, SHIP)
  (int32_t, GRADE)
  (int32_t, ICON)
  (int32_t, TIME)
  (int32_t, TEC)
  (int32_t, RESOURCES1)
  (int32_t, RESOURCES2)
  (int32_t, RESOURCES3)
  (int32_t, RESOURCES4)
  (int32_t, ITEM1)
  (int32_t, ITEM2)
  (int32_t, ITEM3)
  (int32_t, NUM1)
  (int32_t, NUM2)
  (int32_t, NUM3)
  (int32_t, INF))

struct ship_abilityTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(ship_abilityTableItem, std::string,
    (ColumnText, KEY)
    (int32_t, NAME_, "_NAME")
    (ColumnText, ICON)
    (ColumnText, ABILITY)
    (int32_t, KIND)
    (int32_t, TARGET)
    (int32_t, RATE)
    (int32_t, VALUE)
    (int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2"))
  // The text of _NAME in the player's language.
  std::string NAME() const;
};
class ship_abilityTable : public XJsonTable<std::string, ship_abilityTableItem> {
  ZOV_TABLE_CLASS(ship_abilityTable)
};

ZOV_TABLE(super_teamTable, super_teamTableItem, std::string,
  (ColumnText, KEY)
  (int32_t, TYPE)
  (int32_t, USE)
  (int32_t, ITEM)
  (int32_t, NUM))

// The weights by which the client picks a captain and orders the ships when it
// fills a fleet for a target by itself.
struct team_autosetTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(team_autosetTableItem, int32_t,
    (int32_t, KEY)
    (ColumnText, TYPE)
    (ColumnText, TARGET)
    (float, CMD_P)
    (float, ATK_P)
    (float, DEF_P)
    (float, SPD_P)
    (int32_t, ABIL_K_1)
    (int32_t, ABIL_K_2)
    (int32_t, ABIL_K_3)
    (int32_t, ABIL_K_4)
    (int32_t, ABIL_K_5)
    (int32_t, ABIL_K_6)
    (int32_t, ABIL_K_7)
    (int32_t, ABIL_K_8)
    (int32_t, ABIL_K_9)
    (int32_t, ABIL_K_10)
    (float, ABIL_P_1)
    (float, ABIL_P_2)
    (float, ABIL_P_3)
    (float, ABIL_P_4)
    (float, ABIL_P_5)
    (float, ABIL_P_6)
    (float, ABIL_P_7)
    (float, ABIL_P_8)
    (float, ABIL_P_9)
    (float, ABIL_P_10)
    (ColumnText, SHIP_PRIORITY)
    (ColumnText, SHIP_A)
    (ColumnText, SHIP_B)
    (ColumnText, SHIP_C)
    (ColumnText, SHIP_D))
  // TARGET equals targetType.
  bool Equals(std::string_view targetType) const { return TARGET == targetType; }
  // A new list, on every read, of (ability key, weight) for ABIL_K_n above 0,
  // n from 1 to 10. A repeated key keeps its first weight (logged).
  std::vector<std::pair<int32_t, float>> AbilityPoints() const;
  // 4 for SHIP_A, 3 for SHIP_B, 2 for SHIP_C, 1 for SHIP_D, else 0.
  int32_t KindPoint(std::string_view kind) const;
  // With k the KindPoint of "ship_<kind>": k * 100 + grade when SHIP_PRIORITY
  // is "TYPE", else grade * 100 + k.
  int32_t ShipDepartPoint(int32_t grade, int32_t kind) const;
};
class team_autosetTable : public XJsonTable<int32_t, team_autosetTableItem> {
 public:
  using XJsonTable::GetItem;
  // Among the rows of TYPE "DEFAULT", in row order, the first whose TARGET is
  // targetType; null when none.
  team_autosetTableItem* GetItem(std::string_view targetType) const;
  ZOV_TABLE_CLASS(team_autosetTable)
};

// One row per ship model: production and repair costs and combat values.
struct unit_shipTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(unit_shipTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, NAME_, "_NAME")
    (ColumnText, PREFAB)
    (int32_t, TIME)
    (int32_t, RESOURCES1)
    (int32_t, RESOURCES2)
    (int32_t, RESOURCES3)
    (int32_t, RESOURCES4)
    (int32_t, GRADE)
    (int32_t, KIND)
    (int32_t, BATTLE_TYPE)
    (int32_t, CHECK)
    (int32_t, REPAIR1)
    (int32_t, REPAIR2)
    (int32_t, REPAIR3)
    (int32_t, REPAIR4)
    (int32_t, REPAIR_TIME)
    (int32_t, HP)
    (float, DEF)
    (int32_t, ATK)
    (int32_t, SPEED)
    (float, CRI)
    (int32_t, CRD)
    (int32_t, LOADGE)
    (int32_t, GET_POINT1)
    (int32_t, GET_POINT2)
    (float, INF)
    (float, COST)
    (ColumnText, ABILITY1)
    (ColumnText, ABILITY2)
    (ColumnText, ABILITY3)
    (ColumnText, TYPE_ICON))
  // The text of _NAME in the player's language.
  std::string NAME() const;
  // The texture atlas of the ship: PREFAB up to its first underscore (all of
  // it without one) and "_0105" below grade 6, "_0910" above grade 8, "_0608"
  // otherwise.
  std::string AtlasName() const;
};
class unit_shipTable : public XJsonTable<int32_t, unit_shipTableItem> {
 public:
  enum class KIND : int32_t { KIND1 = 1, KIND2 = 2, KIND3 = 3, KIND4 = 4, MAX = 5 };
  // The first row, in row order, of this kind and grade; null when none.
  unit_shipTableItem* GetShipTableData(int32_t _kind, int32_t _grade) const;
  unit_shipTableItem* GetShipTableData(KIND _kind, int32_t _grade) const {
    return GetShipTableData(static_cast<int32_t>(_kind), _grade);
  }
  // A new list of every row of this kind, in row order.
  std::vector<unit_shipTableItem*> GetShipTableData(KIND _kind) const;
 ZOV_TABLE_CLASS(unit_shipTable)
};

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, laboratory_listTableItem)
ZOV_TABLE_EXTERN(std::string, shipautosetTableItem)
ZOV_TABLE_EXTERN(int32_t, shipmatchTableItem)
ZOV_TABLE_EXTERN(int32_t, shipresearch_listTableItem)
ZOV_TABLE_EXTERN(std::string, ship_abilityTableItem)
ZOV_TABLE_EXTERN(std::string, super_teamTableItem)
ZOV_TABLE_EXTERN(int32_t, team_autosetTableItem)
ZOV_TABLE_EXTERN(int32_t, unit_shipTableItem)
