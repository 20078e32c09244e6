#pragma once
// Ship, research and fleet tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(laboratory_list, int32_t, (int32_t, KEY))
ZOV_TABLE(shipautoset, std::string, (std::string, KEY))
ZOV_TABLE(shipmatch, int32_t, (int32_t, KEY))
ZOV_TABLE(shipresearch_list, int32_t, (int32_t, KEY))
ZOV_TABLE(ship_ability, std::string, (std::string, KEY))
ZOV_TABLE(super_team, std::string, (std::string, KEY))
ZOV_TABLE(team_autoset, int32_t, (int32_t, KEY))
// One row per ship model: production and repair costs and combat values.
struct unit_shipTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(unit_shipTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, NAME_, "_NAME")
    (std::string, PREFAB)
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
    (std::string, ABILITY1)
    (std::string, ABILITY2)
    (std::string, ABILITY3)
    (std::string, TYPE_ICON))
  // The text of _NAME in the player's language.
  std::string NAME() const;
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
 ZOV_TABLE_CLASS(unit_ship)
};

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, laboratory_list)
ZOV_TABLE_EXTERN(std::string, shipautoset)
ZOV_TABLE_EXTERN(int32_t, shipmatch)
ZOV_TABLE_EXTERN(int32_t, shipresearch_list)
ZOV_TABLE_EXTERN(std::string, ship_ability)
ZOV_TABLE_EXTERN(std::string, super_team)
ZOV_TABLE_EXTERN(int32_t, team_autoset)
ZOV_TABLE_EXTERN(int32_t, unit_ship)
