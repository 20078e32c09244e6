#pragma once
// Crafting recipe and equipment-set tables: the recipes of materials and
// commander equipment, the recipes of captain equipment, and the captain and
// commander equipment sets with their set bonuses. Columns: see
// data/tables/table_columns.h.
//
// The checks against the player's inventory (CheckCombineKey, ShouldCrafting,
// ShouldCraftingWithEquip, ExistShouldCraft) are defined by the data store
// (data/store/crafting_checks.cpp), which holds the inventory; the tables sit
// below it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/sector_achievement_contents_item.h"
#include "core/x/ordered_map.h"
#include "data/tables/table_columns.h"

namespace Zov::Data::Target {
struct Item;
}  // namespace Zov::Data::Target
namespace Zov::Data::Source::Packet {
struct EquipItem;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Table {

using InventoryItemList = std::vector<std::shared_ptr<Zov::Data::Target::Item>>;

// The crafting recipes of materials and commander equipment. COMBINEn is a
// material item code (0: no nth material), NUMn its count; RESULT the item made.
struct item_combineTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(item_combineTableItem, int32_t,
    (int32_t, KEY)(int32_t, TYPE)(int32_t, KIND)(int32_t, STEP)(int32_t, RESULT)(int32_t, R5)(int32_t, NEED_EQUIP)
    (int32_t, STEP_MIN)(int32_t, STEP_MAX)(int32_t, COMBINE1)(int32_t, NUM1)(int32_t, COMBINE2)(int32_t, NUM2)
    (int32_t, COMBINE3)(int32_t, NUM3)(int32_t, COMBINE4)(int32_t, NUM4)(int32_t, TIME)(int32_t, ASEMBLE)
    (int32_t, STACK))
  // How many of COMBINE1 to COMBINE4 are not 0.
  int32_t CombineCount() const;
  // Index 0 to 3: COMBINE1 to COMBINE4 (NUM1 to NUM4); 0 and the error line
  // "Combine table out of range" for another index.
  int32_t GetCombineKey(int32_t index) const;
  int32_t GetCombineValue(int32_t index) const;
  // The int column of this name, 0 when there is none.
  int32_t GetIntItemValue(std::string_view column) const;

  // Clears `satisfied` when no element of the list is a material of the code
  // held `needCount` times or more; never sets it.
  void CheckCombineKey(const std::vector<int32_t>& materialKeys, int32_t combineCode, int32_t needCount,
                       bool& satisfied) const;
  void CheckCombineKey(const InventoryItemList& materials, int32_t combineCode, int32_t needCount,
                       bool& satisfied) const;
  // Whether every used material is held; false for a missing list.
  bool ShouldCrafting(const std::vector<int32_t>* materialKeys) const;
  bool ShouldCrafting(const InventoryItemList* materials) const;
  // With a result of a level other than 1, some equip must be of the previous
  // level or of the result's level; then ShouldCrafting over the materials.
  bool ShouldCraftingWithEquip(const InventoryItemList* materials,
                               const Zov::X::OrderedMap<std::string, Zov::Data::Source::Packet::EquipItem>& equips) const;
};
class item_combineTable : public XJsonTable<int32_t, item_combineTableItem> {
 public:
  // The rows of this KIND in row order.
  std::vector<item_combineTableItem*> GetItemListByKind(int32_t kind) const;
  // The first row whose RESULT is the item, or null.
  item_combineTableItem* GetItemByRESULT(int32_t result) const;
  ZOV_TABLE_CLASS(item_combineTable)
};

// The crafting recipes of captain equipment: COMBINE_n a material code with
// its lowest grade and count, ITEM_n a part item with its count (0: unused).
struct item_captain_equip_infoTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(item_captain_equip_infoTableItem, int32_t,
    (int32_t, KEY)(int32_t, SET_KEY)(int32_t, COMBINE_1)(int32_t, COMBINE_1_MIN_GRADE)(int32_t, COMBINE_1_NUM)
    (int32_t, COMBINE_2)(int32_t, COMBINE_2_MIN_GRADE)(int32_t, COMBINE_2_NUM)(int32_t, ITEM_1)(int32_t, ITEM_1_NUM)
    (int32_t, ITEM_2)(int32_t, ITEM_2_NUM)(int32_t, TIME)(int32_t, R5)(int32_t, ASEMBLE))
  // How many of COMBINE_1 and COMBINE_2 (ITEM_1 and ITEM_2) are not 0.
  int32_t GetMaterialCount() const;
  int32_t GetPartItemCount() const;
  // The columns "COMBINE_{index + 1}", "COMBINE_{index + 1}_MIN_GRADE", "COMBINE_{index + 1}_NUM",
  // "ITEM_{index + 1}" and "ITEM_{index + 1}_NUM".
  int32_t GetMaterialItemCode(int32_t index) const;
  int32_t GetMaterialMinGrade(int32_t index) const;
  int32_t GetMaterialNeedCount(int32_t index) const;
  int32_t GetPartItemKey(int32_t index) const;
  int32_t GetPartItemNeedCount(int32_t index) const;
  // The int column of this name; 0 with an error line for a name that is no column.
  int32_t GetIntValue(std::string_view column) const;
  // Every part held as often as needed, and for every material some held
  // material item of its code, count and grade.
  bool ShouldCrafting() const;
};
class item_captain_equip_infoTable : public XJsonTable<int32_t, item_captain_equip_infoTableItem> {
 public:
  // The rows of this SET_KEY in row order.
  std::vector<item_captain_equip_infoTableItem*> GetInfoList(int32_t setKey) const;
  // Whether some row can be crafted now.
  bool ExistShouldCraft() const;
  ZOV_TABLE_CLASS(item_captain_equip_infoTable)
};

// A captain equipment set: OPTION_n_NUM pieces unlock the nth bonus (ability
// key and value). ARCHIVE is the sector achievement that opens the set.
struct item_captain_equip_setTableItem : XJsonTableItem<int32_t>, Data::Target::ISectorAchievementContentsItem {
  ZOV_TABLE_ROW(item_captain_equip_setTableItem, int32_t,
    (int32_t, KEY)(int32_t, SORT)(int32_t, LEVEL)(int32_t, NAME_, "_NAME")(int32_t, DESC_, "_DESC")
    (ColumnText, ICON)(int32_t, OPTION_1_NUM)(int32_t, OPTION_1_ABILITY)(int32_t, OPTION_1_VALUE)
    (int32_t, OPTION_2_NUM)(int32_t, OPTION_2_ABILITY)(int32_t, OPTION_2_VALUE)(int32_t, OPTION_3_NUM)
    (int32_t, OPTION_3_ABILITY)(int32_t, OPTION_3_VALUE)(int32_t, ARCHIVE))

  struct Option {
    int32_t PieceCount = 0;
    int32_t AbilityKey = 0;  // 0: no bonus in this place
    int32_t AbilityValue = 0;
    // A bonus that `pieces` worn pieces of the set turn on.
    bool IsReachedBy(int32_t pieces) const { return AbilityKey != 0 && PieceCount <= pieces; }
  };
  // The three set bonuses in order; built on first use.
  const std::vector<Option>& Options() const;
  // The columns "OPTION_{index + 1}_NUM", "_ABILITY" and "_VALUE".
  int32_t GetOptionPieceCount(int32_t index) const;
  int32_t GetOptionAbilityKey(int32_t index) const;
  int32_t GetOptionAbilityValue(int32_t index) const;
  int32_t GetIntValue(std::string_view column) const;
  // ICON with "icon_captain_equip_set" made "icon_captain_equip_set_small";
  // cached once ICON is not empty (the empty text before).
  const std::string& IconSmall() const;
  int32_t SectorAchievementKey() const override { return ARCHIVE; }

 private:
  mutable std::vector<Option> options_;
  mutable bool options_built_ = false;
  mutable std::string icon_small_;
};
class item_captain_equip_setTable : public XJsonTable<int32_t, item_captain_equip_setTableItem> {
  ZOV_TABLE_CLASS(item_captain_equip_setTable)
};

// The same layouts for commander equipment; nothing reads them yet.
ZOV_TABLE(item_commander_equip_infoTable, item_commander_equip_infoTableItem, int32_t,
  (int32_t, KEY)(int32_t, SET_KEY)(int32_t, COMBINE_1)(int32_t, COMBINE_1_MIN_GRADE)(int32_t, COMBINE_1_NUM)
  (int32_t, COMBINE_2)(int32_t, COMBINE_2_MIN_GRADE)(int32_t, COMBINE_2_NUM)(int32_t, ITEM_1)(int32_t, ITEM_1_NUM)
  (int32_t, ITEM_2)(int32_t, ITEM_2_NUM)(int32_t, TIME)(int32_t, R5)(int32_t, ASEMBLE))
ZOV_TABLE(item_commander_equip_setTable, item_commander_equip_setTableItem, int32_t,
  (int32_t, KEY)(int32_t, SORT)(int32_t, LEVEL)(int32_t, NAME_, "_NAME")(int32_t, DESC_, "_DESC")
  (ColumnText, ICON)(int32_t, OPTION_1_NUM)(int32_t, OPTION_1_ABILITY)(int32_t, OPTION_1_VALUE)
  (int32_t, OPTION_2_NUM)(int32_t, OPTION_2_ABILITY)(int32_t, OPTION_2_VALUE)(int32_t, OPTION_3_NUM)
  (int32_t, OPTION_3_ABILITY)(int32_t, OPTION_3_VALUE))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, item_captain_equip_infoTableItem)
ZOV_TABLE_EXTERN(int32_t, item_captain_equip_setTableItem)
ZOV_TABLE_EXTERN(int32_t, item_combineTableItem)
ZOV_TABLE_EXTERN(int32_t, item_commander_equip_infoTableItem)
ZOV_TABLE_EXTERN(int32_t, item_commander_equip_setTableItem)
