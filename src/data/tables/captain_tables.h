#pragma once
// Captain tables: the captain list, the rows per captain and star, the status
// values per captain level, the experience curve and the lines of speech.
// Columns: see data/tables/table_columns.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(hero_awakeningTable, hero_awakeningTableItem, std::string, (ColumnText, KEY)(float, DICE))

struct hero_baseTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(hero_baseTableItem, std::string,
    (ColumnText, KEY)
    (ColumnText, LIST_KEY)
    (int32_t, STAR)
    (ColumnText, ABILITY1)
    (ColumnText, ABILITY2)
    (ColumnText, ABILITY3)
    (ColumnText, ABILITY4)
    (ColumnText, ABILITY5)
    (int32_t, NEED_ITEM)
    (int32_t, NEED_NUM))

  // The skill keys of ABILITY1 to ABILITY5 in column order, without the empty
  // ones and those that are exactly "none"; built on first use.
  const std::vector<std::string>& Skills() const;
  // The text column of this name; the empty text, with an error line, for a
  // name that is no column.
  std::string GetSkillKey(std::string_view column) const;
  // Index 0 to 4: ABILITY1 to ABILITY5; any other index the empty text.
  std::string GetSkillColumn(int32_t index) const;

 private:
  mutable std::vector<std::string> skills_;
  mutable bool skills_built_ = false;
};
class hero_baseTable : public XJsonTable<std::string, hero_baseTableItem> {
 public:
  static constexpr int32_t GetSkillColumnCount() { return 5; }
  // The row keyed "{listKey}_{star}"; null with an error line for an empty
  // list key or a missing row.
  hero_baseTableItem* GetItemByListKeyAndStar(std::string_view listKey, int32_t star) const;
  // A new list of the rows of this LIST_KEY in row order; null with an error
  // line for an empty list key.
  std::optional<std::vector<hero_baseTableItem*>> GetItemsByListKey(std::string_view listKey) const;
  ZOV_TABLE_CLASS(hero_baseTable)
};

// One row per captain level; three columns per captain grade 1 to 3.
struct hero_expTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW_KEYED(hero_expTableItem, int32_t, LEVEL,
    (int32_t, LEVEL)
    (int32_t, EXP_1)
    (int32_t, EXP_2)
    (int32_t, EXP_3)
    (int32_t, EXP_STACK_1)
    (int32_t, EXP_STACK_2)
    (int32_t, EXP_STACK_3)
    (int32_t, INF_1)
    (int32_t, INF_2)
    (int32_t, INF_3))

  // EXP_1..3, EXP_STACK_1..3 and INF_1..3 in grade order, built on first use.
  const std::vector<int32_t>& expList() const;
  const std::vector<int32_t>& expStackList() const;
  const std::vector<int32_t>& infList() const;
  // The grade's (1 to 3) entry of the list; 0 for another grade.
  int32_t GetExp(int32_t grade) const;
  int32_t GetExpStack(int32_t grade) const;
  int32_t GetINF(int32_t grade) const;

 private:
  void BuildLists() const;
  mutable std::vector<int32_t> exp_;
  mutable std::vector<int32_t> exp_stack_;
  mutable std::vector<int32_t> inf_;
  mutable bool lists_built_ = false;
};
class hero_expTable : public XJsonTable<int32_t, hero_expTableItem> {
 public:
  // The first row whose EXP of the grade is above 0 and whose range
  // [EXP_STACK - EXP, EXP_STACK) holds the experience; null with an error line
  // when none does.
  hero_expTableItem* GetItemByExpStack(int32_t grade, int32_t exp) const;
  ZOV_TABLE_CLASS(hero_expTable)
};

ZOV_TABLE(hero_linesTable, hero_linesTableItem, int32_t, (int32_t, KEY)(ColumnText, HERO_KEY)(int32_t, LINES_, "_LINES"))

struct hero_listTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(hero_listTableItem, std::string,
    (ColumnText, KEY)
    (int32_t, NAME_, "_NAME")
    (ColumnText, ICON)
    (int32_t, USE)
    (int32_t, GRADE)
    (int32_t, KIND)
    (int32_t, PACKAGE1)
    (int32_t, COUNT1)
    (int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2")
    (int32_t, COMMON_ITEM)
    (int32_t, NEED_ITEM)
    (int32_t, ARCHIVE))
  // The sector-achievement mission the captain belongs to.
  int32_t SectorAchievementKey() const { return ARCHIVE; }
};
class hero_listTable : public XJsonTable<std::string, hero_listTableItem> {
  ZOV_TABLE_CLASS(hero_listTable)
};

// KEY is "{list key}_{level:D2}". The float columns are the six stats (plain,
// then one block per star 1 to 5); the int columns with a leading "_" are
// whole-number display values of the same stats, not text ids.
struct hero_statusTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(hero_statusTableItem, std::string,
    (ColumnText, KEY)
    (float, CMD)
    (float, CHA)
    (float, DEV)
    (float, ATK)
    (float, DEF)
    (float, SPD)
    (int32_t, CMD_, "_CMD")
    (int32_t, CHA_, "_CHA")
    (int32_t, DEV_, "_DEV")
    (int32_t, ATK_, "_ATK")
    (int32_t, DEF_, "_DEF")
    (int32_t, SPD_, "_SPD")
    (float, CMD_1)
    (float, CHA_1)
    (float, DEV_1)
    (float, ATK_1)
    (float, DEF_1)
    (float, SPD_1)
    (int32_t, CMD_1_, "_CMD_1")
    (int32_t, CHA_1_, "_CHA_1")
    (int32_t, DEV_1_, "_DEV_1")
    (int32_t, ATK_1_, "_ATK_1")
    (int32_t, DEF_1_, "_DEF_1")
    (int32_t, SPD_1_, "_SPD_1")
    (float, CMD_2)
    (float, CHA_2)
    (float, DEV_2)
    (float, ATK_2)
    (float, DEF_2)
    (float, SPD_2)
    (int32_t, CMD_2_, "_CMD_2")
    (int32_t, CHA_2_, "_CHA_2")
    (int32_t, DEV_2_, "_DEV_2")
    (int32_t, ATK_2_, "_ATK_2")
    (int32_t, DEF_2_, "_DEF_2")
    (int32_t, SPD_2_, "_SPD_2")
    (float, CMD_3)
    (float, CHA_3)
    (float, DEV_3)
    (float, ATK_3)
    (float, DEF_3)
    (float, SPD_3)
    (int32_t, CMD_3_, "_CMD_3")
    (int32_t, CHA_3_, "_CHA_3")
    (int32_t, DEV_3_, "_DEV_3")
    (int32_t, ATK_3_, "_ATK_3")
    (int32_t, DEF_3_, "_DEF_3")
    (int32_t, SPD_3_, "_SPD_3")
    (float, CMD_4)
    (float, CHA_4)
    (float, DEV_4)
    (float, ATK_4)
    (float, DEF_4)
    (float, SPD_4)
    (int32_t, CMD_4_, "_CMD_4")
    (int32_t, CHA_4_, "_CHA_4")
    (int32_t, DEV_4_, "_DEV_4")
    (int32_t, ATK_4_, "_ATK_4")
    (int32_t, DEF_4_, "_DEF_4")
    (int32_t, SPD_4_, "_SPD_4")
    (float, CMD_5)
    (float, CHA_5)
    (float, DEV_5)
    (float, ATK_5)
    (float, DEF_5)
    (float, SPD_5)
    (int32_t, CMD_5_, "_CMD_5")
    (int32_t, CHA_5_, "_CHA_5")
    (int32_t, DEV_5_, "_DEV_5")
    (int32_t, ATK_5_, "_ATK_5")
    (int32_t, DEF_5_, "_DEF_5")
    (int32_t, SPD_5_, "_SPD_5"))

  // The float column "CMD_{star}" (CHA, DEV, ATK, DEF, SPD likewise); 0 with an
  // error line for a star outside 1 to 5.
  float GetCMD(int32_t star) const;
  float GetCHA(int32_t star) const;
  float GetDEV(int32_t star) const;
  float GetATK(int32_t star) const;
  float GetDEF(int32_t star) const;
  float GetSPD(int32_t star) const;
  // The int column "_CMD_{star}" and so on.
  int32_t GetIntCMD(int32_t star) const;
  int32_t GetIntCHA(int32_t star) const;
  int32_t GetIntDEV(int32_t star) const;
  int32_t GetIntATK(int32_t star) const;
  int32_t GetIntDEF(int32_t star) const;
  int32_t GetIntSPD(int32_t star) const;
  // The float (int) column of this name; 0 with an error line for a name that is no column.
  float GetStatValue(std::string_view column) const;
  int32_t GetStatIntValue(std::string_view column) const;
};
class hero_statusTable : public XJsonTable<std::string, hero_statusTableItem> {
 public:
  // The row keyed "{listKey}_{level:D2}"; null (silently) for an empty list key or a missing row.
  hero_statusTableItem* GetItemByListKeyAndLevel(std::string_view listKey, int32_t level) const;
  ZOV_TABLE_CLASS(hero_statusTable)
};

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(std::string, hero_awakeningTableItem)
ZOV_TABLE_EXTERN(std::string, hero_baseTableItem)
ZOV_TABLE_EXTERN(int32_t, hero_expTableItem)
ZOV_TABLE_EXTERN(int32_t, hero_linesTableItem)
ZOV_TABLE_EXTERN(std::string, hero_listTableItem)
ZOV_TABLE_EXTERN(std::string, hero_statusTableItem)
