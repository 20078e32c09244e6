#pragma once
// Commander and skin tables: the commander's experience curve and
// appearances; the skins, their groups, categories, kinds and set abilities.
// Columns: see data/tables/table_columns.h.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

// One row per commander level: EXP is what the level spans, EXP_STACK the
// cumulative experience at which it ends; SP and SP_STACK its skill points.
struct commander_expTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW_KEYED(commander_expTableItem, int32_t, LEVEL,
    (int32_t, LEVEL)(int32_t, EXP)(int32_t, SP)(int32_t, EXP_STACK)(int32_t, SP_STACK)(int32_t, INF)(int32_t, REWARD))
};
class commander_expTable : public XJsonTable<int32_t, commander_expTableItem> {
 public:
  // The first row with EXP of 1 or more whose range [EXP_STACK - EXP,
  // EXP_STACK) holds the experience; null with an error line when none does.
  commander_expTableItem* GetItemByExpStack(int64_t exp) const;
  ZOV_TABLE_CLASS(commander_expTable)
};

ZOV_TABLE(commander_listTable, commander_listTableItem, std::string,
  (ColumnText, KEY)(int32_t, NAME_, "_NAME")(ColumnText, PROFILE_IMAGE)(ColumnText, THUMBNAIL_IMAGE)
  (int32_t, CREDIT_NUM)(int32_t, PRICE)(int32_t, DEFAULT))
// ABILITY_KEY is an ability_base key.
ZOV_TABLE(skin_abilityTable, skin_abilityTableItem, int32_t,
  (int32_t, KEY)(int32_t, GROUP)(int32_t, ABILITY_KEY)(float, VALUE)(int32_t, DESC1_, "_DESC1")
  (int32_t, DESC2_, "_DESC2"))
// GROUP is the skin_group key the skin belongs to.
ZOV_TABLE(skin_baseTable, skin_baseTableItem, int32_t,
  (int32_t, KEY)(int32_t, NAME_, "_NAME")(int32_t, DESC_, "_DESC")(int32_t, CATEGORY)(int32_t, GROUP)
  (int32_t, SET_NUM)(int32_t, KIND)(ColumnText, PREVIEW_IMAGE)(ColumnText, PREVIEW)(ColumnText, PREFAB)
  (int32_t, TIME)(int32_t, ABILITY)(int32_t, CHECK_ITEM))
// DEFUALT is spelled so in the table files.
ZOV_TABLE(skin_categoryTable, skin_categoryTableItem, int32_t, (int32_t, KEY)(ColumnText, ICON)(int32_t, NAME_, "_NAME")(int32_t, DEFUALT))
ZOV_TABLE(skin_groupTable, skin_groupTableItem, int32_t,
  (int32_t, KEY)(int32_t, NAME_, "_NAME")(int32_t, DESC_, "_DESC")(int32_t, CATEGORY)(int32_t, KIND)
  (int32_t, SET_NUM)(ColumnText, PREVIEW_IMAGE)(ColumnText, PREVIEW)(ColumnText, PREFAB)(int32_t, ICON)
  (int32_t, ABILITY))
// CATEGORY is a skin_category key.
ZOV_TABLE(skin_kindTable, skin_kindTableItem, int32_t,
  (int32_t, KEY)(int32_t, CATEGORY)(int32_t, NAME_, "_NAME")(ColumnText, RESOURCE_NAME)(ColumnText, ICON))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, commander_expTableItem)
ZOV_TABLE_EXTERN(std::string, commander_listTableItem)
ZOV_TABLE_EXTERN(int32_t, skin_abilityTableItem)
ZOV_TABLE_EXTERN(int32_t, skin_baseTableItem)
ZOV_TABLE_EXTERN(int32_t, skin_categoryTableItem)
ZOV_TABLE_EXTERN(int32_t, skin_groupTableItem)
ZOV_TABLE_EXTERN(int32_t, skin_kindTableItem)
