#pragma once
// Guild, council and mail tables: guild attendance rewards, buildings,
// languages, permissions and missions; the council's affairs, positions and
// reward packages; mail categories, mail types and the chats a report may be
// shared into. Columns: see data/tables/table_columns.h.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/table_columns.h"

namespace Zov::Table {

// One council action; KIND puts it on the hacking or the affairs page.
struct council_hallTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(council_hallTableItem, int32_t,
    (int32_t, KEY)(int32_t, KIND)(int32_t, NAME_, "_NAME")(int32_t, PRIMARY)(int32_t, ICON)(int32_t, PRICE)
    (int32_t, ACTIVE_TIME)(int32_t, COOL_TIME)(int32_t, LIMIT)(int32_t, ABILITY_KEY)(int32_t, JOB1)(int32_t, JOB2)
    (int32_t, NEED_COUNT)(int32_t, DESC_, "_DESC"))
  // The key of the black-market trading affair.
  static constexpr int32_t BlakcMarketTrading = 205;
};
class council_hallTable : public XJsonTable<int32_t, council_hallTableItem> {
 public:
  enum class CouncillHallKind : int32_t { Hacking = 1, Affairs = 2 };
  // The rows of this KIND, in table order.
  std::vector<council_hallTableItem*> GetCouncilHallList(CouncillHallKind kind) const;
  ZOV_TABLE_CLASS(council_hallTable)
};

// One council position; KEY is a CouncilJob value.
struct council_jobTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(council_jobTableItem, int32_t,
    (int32_t, KEY)(int32_t, NAME_, "_NAME")(int32_t, ICON)(int32_t, ABILITY_KEY1)(int32_t, ABILITY_KEY2)
    (int32_t, ABILITY_KEY3)(int32_t, KIND))
  enum class CouncilJob : int32_t {
    consul = 1, elder = 2, judge = 3, inspector = 4, financier = 5, military = 6, executor = 7, scholar = 8,
    expert = 9, traitor = 10, wanted = 11, terrorist = 12, deserter = 13, remnant = 14, mercenary = 15,
    prisoner = 16, spy = 17, count = 18,
  };
  // The localised title of positions 1 to 17 (fixed text ids); the empty text otherwise.
  static std::string GetJobString(int32_t key);
  // The same for elder to spy; the empty text for consul and any other value.
  static std::string GetJobString(CouncilJob job);
  std::string GetJobString() const { return GetJobString(KEY); }
  // "[89CCFFFF]" for KEY 1 to 9, "[FF4545FF]" for 10 to 17, else the empty text.
  std::string GetJobColor() const;
  // The row of positions consul to spy, or null (no log).
  static council_jobTableItem* GetJobTableItem(CouncilJob job);
  // The row of keys 1 to 17, or null; another key logs
  // "GetJobTableItem : invalid council_job key".
  static council_jobTableItem* GetJobTableItem(int32_t key);
};
class council_jobTable : public XJsonTable<int32_t, council_jobTableItem> {
  ZOV_TABLE_CLASS(council_jobTable)
};

ZOV_TABLE(council_packageTable, council_packageTableItem, int32_t, (int32_t, KEY)(int32_t, NAME_, "_NAME")(int32_t, GROUP_REWARD)(int32_t, LIMIT))
ZOV_TABLE(guild_attendanceTable, guild_attendanceTableItem, int32_t,
  (int32_t, KEY)(int32_t, TYPE)(int32_t, KIND)(int32_t, NAME_, "_NAME")(int32_t, DESC_, "_DESC")(int32_t, POINT1)(int32_t, POINT2)
  (int32_t, POINT3)(int32_t, POINT4)(int32_t, POINT5)(int32_t, P1_R1)(int32_t, P2_R1)(int32_t, P3_R1)(int32_t, P4_R1)
  (int32_t, P5_R1)(int32_t, P1_R2)(int32_t, P2_R2)(int32_t, P3_R2)(int32_t, P4_R2)(int32_t, P5_R2)(int32_t, P1_R3)
  (int32_t, P2_R3)(int32_t, P3_R3)(int32_t, P4_R3)(int32_t, P5_R3)(int32_t, P1_R4)(int32_t, P2_R4)(int32_t, P3_R4)
  (int32_t, P4_R4)(int32_t, P5_R4)(int32_t, GROUP1)(int32_t, GROUP2)(int32_t, GROUP3)(int32_t, GROUP4)(int32_t, GROUP5))

// One kind of guild building; ABILITY1 to ABILITY5 are its ability keys (0: none).
struct guild_buildingTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(guild_buildingTableItem, int32_t,
    (int32_t, KEY)(int32_t, NAME_, "_NAME")(int32_t, DESC_, "_DESC")(int32_t, KIND)(int32_t, MAX_BUILD)
    (int32_t, INIT_RESOURCE)(int32_t, SIZE)(int32_t, HP)(ColumnText, IMAGE)(ColumnText, PREFAB_NAME)
    (int32_t, BUILDING)(int32_t, GUILD_MEMBER)(int32_t, GUILD_POWER)(int32_t, GUILD_DONATE_TOTAL_LEVEL)
    (int32_t, ABILITY1)(int32_t, ABILITY2)(int32_t, ABILITY3)(int32_t, ABILITY4)(int32_t, ABILITY5))
  // Those of ABILITY1 to ABILITY5 above 0, in column order.
  std::vector<int32_t> GetAbilityList() const;
};
class guild_buildingTable : public XJsonTable<int32_t, guild_buildingTableItem> {
 public:
  // The rows of this KIND, in table order.
  std::vector<guild_buildingTableItem*> GetItemList(int32_t kind) const;
  ZOV_TABLE_CLASS(guild_buildingTable)
};

ZOV_TABLE(guild_languageTable, guild_languageTableItem, std::string, (ColumnText, KEY)(int32_t, NAME_, "_NAME"))
// A permission's bit in the guild's permission masks is its row's position in table order.
ZOV_TABLE(guild_permissionTable, guild_permissionTableItem, int32_t,
  (int32_t, KEY)(int32_t, NAME_, "_NAME")(int32_t, R4)(int32_t, R3)(int32_t, R2)(int32_t, R1)(int32_t, DISPLAY)
  (int32_t, INDEX))

struct guild_questTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(guild_questTableItem, int32_t,
    (int32_t, KEY)(int32_t, NAME_, "_NAME")(int32_t, DICE)(int32_t, GRADE)(int32_t, TIME)(int32_t, R1)(int32_t, R2)
    (int32_t, R3)(int32_t, R4)(int32_t, COOP_R1)(int32_t, COOP_R2)(int32_t, COOP_R3)(int32_t, COOP_R4)
    (int32_t, GROUP)(int32_t, COOP_GROUP)(int32_t, ICON))
  std::string NAME() const;
};
class guild_questTable : public XJsonTable<int32_t, guild_questTableItem> {
  ZOV_TABLE_CLASS(guild_questTable)
};

ZOV_TABLE(mail_baseTable, mail_baseTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, KIND)
  (ColumnText, CATEGORY)
  (int32_t, KIND_STRING)
  (int32_t, CATEGORY_STRING)
  (ColumnText, ICON)
  (ColumnText, BANNER)
  (int32_t, SORT)
  (int32_t, VIEW_BIT)
  (ColumnText, LIST_BANNER))
ZOV_TABLE(mail_normalTable, mail_normalTableItem, std::string,
  (ColumnText, KEY)(ColumnText, OPEN_TYPE)(ColumnText, CATEGORY)(ColumnText, ICON)(int32_t, LIST_TITLE)
  (int32_t, LIST_DESC)(ColumnText, BANNER)(int32_t, POPUP_TITLE)(int32_t, POPUP_CONTENT)(ColumnText, ALARM_TYPE)
  (int32_t, BLOCK_RECEIPT)(int32_t, EVENT_CODE)(int32_t, SHORT_CUT_TYPE)(int32_t, SHORT_CUT))

// SHARE_BIT: the chats a mail of type KEY may be shared into.
struct mail_shareTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(mail_shareTableItem, std::string, (ColumnText, KEY)(int32_t, SHARE_BIT))
  // SHARE_BIT as mail_shareTable::ShareType flags.
  auto ShareBit() const;
};
class mail_shareTable : public XJsonTable<std::string, mail_shareTableItem> {
 public:
  // Flags: 1 sector chat, 2 guild chat (3 both).
  enum class ShareType : int32_t { None = 0, SectorChat = 1, GuildChat = 2 };
  ZOV_TABLE_CLASS(mail_shareTable)
};
inline auto mail_shareTableItem::ShareBit() const { return static_cast<mail_shareTable::ShareType>(SHARE_BIT); }

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, council_hallTableItem)
ZOV_TABLE_EXTERN(int32_t, council_jobTableItem)
ZOV_TABLE_EXTERN(int32_t, council_packageTableItem)
ZOV_TABLE_EXTERN(int32_t, guild_attendanceTableItem)
ZOV_TABLE_EXTERN(int32_t, guild_buildingTableItem)
ZOV_TABLE_EXTERN(std::string, guild_languageTableItem)
ZOV_TABLE_EXTERN(int32_t, guild_permissionTableItem)
ZOV_TABLE_EXTERN(int32_t, guild_questTableItem)
ZOV_TABLE_EXTERN(int32_t, mail_baseTableItem)
ZOV_TABLE_EXTERN(std::string, mail_normalTableItem)
ZOV_TABLE_EXTERN(std::string, mail_shareTableItem)
