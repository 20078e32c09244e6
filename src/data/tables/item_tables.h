#pragma once
// Item catalogue tables: item_base (every item, with its kinds and category
// codes) and the small tables that add facts to particular items. Columns: see
// data/tables/table_columns.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_columns.h"

namespace Zov::Table {

// One row per item.
struct item_baseTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(item_baseTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, KIND)
    (int32_t, CODE)
    (int32_t, INVEN_BTN)
    (int32_t, SHORT_CUT)
    (int32_t, PROTECT)
    (int32_t, FOCUS)
    (int32_t, LEVEL)
    (ColumnText, THAN_, "_THAN")
    (int32_t, GRADE)
    (int32_t, SORT)
    (int32_t, CASH)
    (int32_t, LIMIT)
    (int32_t, NAME_, "_NAME")
    (int32_t, DESC_, "_DESC")
    (int32_t, DESC_ETC_, "_DESC_ETC"))

  enum class KindType : int32_t {
    None = 0, StoreBuff = 10, Resource = 11, Acceleration = 12, General = 13, March = 14, Recall = 15,
    Equipment = 16, Material = 17, Buff = 18, Box = 19, Teleport = 20, Etc = 21, Bribe = 22,
    CommanderEquipment = 23, SkinPiece = 24, Blueprint = 25, ShipBox = 26, SkinLimit = 27, EtcPart = 28,
    ModuleTicket = 29, ModuleUpgrade = 30, CaptainTicket = 31, GuildGift = 32, ShipBuildIncrease = 33,
    MaterialCaptain = 37, Skin = 38,
  };
  enum class AccelerationType : int32_t {
    None = 0, Common = 1, Building = 2, Research = 3, ShipProduce = 4, ShipRepair = 5, Crafting = 6,
  };
  enum class InventoryUseType : int32_t {
    None = 0, Use = 1, UseDefaultOne = 2, UseDefaultMax = 3, Composite = 4, UseOnSelect = 5, Shortcut = 99,
    Count = 100,
  };
  enum class InventoryTabType : int32_t { None = 0, All = 1, Resource = 2, Acceleration = 3, War = 4, Etc = 5, Count = 6 };
  enum class Grade : int32_t { Grade1 = 1, Grade2 = 2, Grade3 = 3, Grade4 = 4, Grade5 = 5, Grade6 = 6 };
  enum class CodeType : int32_t {
    None = 0,
    ResourceMineral = 1101, ResourceMetal = 1102, ResourceGas = 1103, ResourceSilver = 1104, ResourceGold = 1105,
    ResourceTitanium = 1106, ResourceMoonstone = 1107, ResourceVictoryToken = 1108, ResourceNobleCoin = 1109,
    AccTime = 1201,
    CommanderActionPoint = 1301, HeroExp = 1302, VIPExperience = 1303, VIPActivator = 1304, Workbench = 1305,
    CommanderExperience = 1312, CommanderResetSkillPoint = 1313, CommanderChangeAppearance = 1314,
    CaptainWeapon = 1601, CaptainHelmet = 1602, CaptainArmor = 1603, CaptainPants = 1604, CaptainGloves = 1605,
    CaptainAccessory = 1606,
    Material1 = 1701, Material2 = 1702, Material3 = 1703, Material4 = 1704, Material5 = 1705, Material6 = 1706,
    Material7 = 1707, Material8 = 1708, Material9 = 1709, Material10 = 1710, Material11 = 1711, Material12 = 1712,
    ProductBoost = 1807,
    Box = 1901, BoxWithSelect = 1902, BoxWithRewardRandom = 1903, BoxWithReward = 1904,
    RandomTeleport = 2001, AdvancedTeleport = 2002, GuildTeleport = 2002,
    HeroPeice1 = 2101, HeroPeice2 = 2102, HeroPeice3 = 2103,
    CommanderWeapon = 2301, CommanderHelmet = 2302, CommanderArmor = 2303, CommanderPants = 2304,
    CommanderGloves = 2305, CommanderAccessory = 2306,
    ExchangeTicket = 2901,
    GachaTicketNormal = 3101, GachaTicketAdvanced = 3102,
    ScoutReport = 3401,
  };

  // The equipment codes of captains and of commanders, in this order.
  static const std::vector<int32_t>& equipCaptainCodeArray();
  static const std::vector<int32_t>& equipCommanderCodeArray();

  // The texts of _NAME and _DESC in the player's language; for a ship item
  // (KIND 2) with an item_ship row, _DESC is a format whose {0} is that row's
  // ATK, SPD, LOADGE, AVOID or ACC by its KIND 1, 2, 3, 4 or any other.
  std::string NAME() const;
  std::string DESC() const;
  KindType Kind() const { return static_cast<KindType>(KIND); }
  CodeType ItemCodeType() const { return static_cast<CodeType>(CODE); }
  // INVEN_BTN when it is 1 to 5 or 99, else None.
  InventoryUseType UseInInventoryType() const;
  // The inventory tab by KIND: none for equipment and materials, Resource,
  // Acceleration, War (march, buff, teleport, ship build) or Etc.
  InventoryTabType TabInInventoryType() const;
  // CODE modulo 100 for an acceleration item (KIND 12), else None.
  AccelerationType ItemAccelerationType() const;
  bool IsAccelerationType(AccelerationType type) const { return ItemAccelerationType() == type; }
  bool IsAnyAccelerationType(const std::vector<AccelerationType>& types) const;
  bool IsCaptainEquip() const { return CODE >= 1601 && CODE <= 1606; }
  bool IsCommanderEquip() const { return CODE >= 2301 && CODE <= 2306; }
  static bool isEquipCaptainCode(int32_t code);
  static bool isEquipCommanderCode(int32_t code);
  // The texts 101495 to 101500 for grades 1 to 6; the empty text otherwise.
  static std::string GradeToString(int32_t grade);
  // The item_base rows of key KEY - 1 and KEY + 1 (a material's grades have
  // consecutive keys), or null.
  item_baseTableItem* GetPrevMaterialGradelItem() const;
  item_baseTableItem* GetNextGradeMaterialItem() const;
  // From this row back through the previous keys to the first of GRADE 1;
  // null when a previous row is missing.
  const item_baseTableItem* MaterialBaseGradeItem() const;
  // An item_base row of the target key exists and its CODE is combineCode.
  static bool IsEqualMaterial(int32_t combineCode, int32_t targetMaterialKey);
  bool IsMaxGrade() const { return GRADE > 5; }
  bool IsMinGrade() const { return GRADE < 2; }
  bool IsMinLevel() const { return LEVEL == 1; }
  // The previous equipment level: 1 for LEVEL 1 and 5, else LEVEL - 5.
  int32_t GetEquipPrevLevel() const {
    // Held at the bottom of the range: a level there has no level five below.
    return LEVEL == 5 || LEVEL == 1 ? 1 : LEVEL < INT32_MIN + 5 ? INT32_MIN : LEVEL - 5;
  }
  // _THAN "MORE": level >= LEVEL; "LESS": level <= LEVEL; anything else false.
  bool IsAvailableLevel(int32_t level) const;
};
class item_baseTable : public XJsonTable<int32_t, item_baseTableItem> {
 public:
  using CodeType = item_baseTableItem::CodeType;
  using KindType = item_baseTableItem::KindType;
  // New lists of the rows of this code (or kind) and, where given, grade, in row order.
  std::vector<item_baseTableItem*> GetItemList(CodeType code, int32_t grade) const;
  std::vector<item_baseTableItem*> GetItemList(CodeType code) const;
  std::vector<item_baseTableItem*> GetItemList(KindType kind) const;
  std::vector<item_baseTableItem*> GetItemList(KindType kind, int32_t grade) const;
  // The first row of this code, or null.
  item_baseTableItem* GetItemCodeFirst(int32_t code) const;
  item_baseTableItem* GetItemCodeFirst(CodeType code) const { return GetItemCodeFirst(static_cast<int32_t>(code)); }
  // A row of this key exists and its CODE (KIND) is the argument.
  bool EqualCode(int32_t key, CodeType code) const;
  bool EqualKind(int32_t key, KindType kind) const;
  ZOV_TABLE_CLASS(item_baseTable)
};

// A look-up of item_base by a key written as text.
struct item_base_Extension {
  // The row whose key the text reads as (a decimal 32-bit integer), or null.
  static item_baseTableItem* GetItem(const item_baseTable& table, std::string_view key);
};

// _DESC of item_code is a plain text, not a text id.
ZOV_TABLE(item_codeTable, item_codeTableItem, int32_t, (int32_t, KEY)(ColumnText, DESC_, "_DESC"))
ZOV_TABLE(item_limitTable, item_limitTableItem, int32_t, (int32_t, KEY)(int32_t, TYPE)(int32_t, EVENT_CODE)(int32_t, TIME)(int32_t, SWAP_ITEM))
ZOV_TABLE(item_megaphoneTable, item_megaphoneTableItem, int32_t,
  (int32_t, KEY)(ColumnText, PREFAB_NAME)(int32_t, NAME_, "_NAME")(int32_t, ITEM))
ZOV_TABLE(item_optionTable, item_optionTableItem, int32_t, (int32_t, KEY)(int32_t, SLOT1)(int32_t, SLOT2)(int32_t, SLOT3)(int32_t, SLOT4))
ZOV_TABLE(item_option_baseTable, item_option_baseTableItem, int32_t,
  (int32_t, KEY)(int32_t, RESOURCE1)(int32_t, RESOURCE2)(int32_t, RESOURCE3)(int32_t, RESOURCE4))

struct item_option_groupTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(item_option_groupTableItem, int32_t,
    (int32_t, KEY)(ColumnText, ABILITY_101)(ColumnText, ABILITY_102)(ColumnText, ABILITY_103))
};
class item_option_groupTable : public XJsonTable<int32_t, item_option_groupTableItem> {
 public:
  // ABILITY_101, _102 or _103 of the item's row by the group; the empty text
  // for a missing row or another group.
  std::string GetOption(int32_t item_key, int32_t ability_group) const;
  ZOV_TABLE_CLASS(item_option_groupTable)
};

struct item_option_listTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(item_option_listTableItem, std::string,
    (ColumnText, KEY)
    (float, BASE)
    (float, FACTOR1)
    (float, FACTOR2)
    (float, PANALTY)
    (int32_t, NAME_, "_NAME")
    (int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2"))
  std::string NAME() const;
  std::string DESC1() const;
  std::string DESC2() const;
};
class item_option_listTable : public XJsonTable<std::string, item_option_listTableItem> {
  ZOV_TABLE_CLASS(item_option_listTable)
};

struct item_option_rateTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(item_option_rateTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, STEP1)
    (int32_t, STEP2)
    (int32_t, STEP3)
    (int32_t, STEP4)
    (int32_t, STEP5)
    (int32_t, STEP6))
  // STEP1 + ... + STEP6.
  float GetTotal() const {
    // In 64 bits: six steps near the int's end would wrap.
    return static_cast<float>(int64_t{STEP1} + STEP2 + STEP3 + STEP4 + STEP5 + STEP6);
  }
};
class item_option_rateTable : public XJsonTable<int32_t, item_option_rateTableItem> {
 public:
  // STEP1 to STEP(gap + 1) of the row keyed by the gap, for gap 1 to 5; 0 for
  // any other gap, and 0 with an error line for a missing row.
  int32_t GetTotalValue(int32_t gap) const;
  ZOV_TABLE_CLASS(item_option_rateTable)
};

ZOV_TABLE(item_random_creditTable, item_random_creditTableItem, int32_t,
  (int32_t, KEY)(int32_t, KIND)(int32_t, MAX_USER)(int32_t, MIN_CREDIT)(int32_t, MAX_CREDIT)
  (int32_t, LIMIT_CREDIT_MIN)(int32_t, LIMIT_CREDIT_MAX)(int32_t, TIMER))
ZOV_TABLE(item_shipTable, item_shipTableItem, int32_t,
  (int32_t, KEY)(int32_t, KIND)(int32_t, GRADE)(int32_t, ATK)(int32_t, SPD)(int32_t, LOADGE)(int32_t, AVOID)
  (int32_t, ACC)(int32_t, GET_POINT))
ZOV_TABLE(item_swapTable, item_swapTableItem, int32_t,
  (int32_t, KEY)(int32_t, ITEM_KEY)(int32_t, ITEM_NUM)(int32_t, RESULT_KEY)(int32_t, RESULT_NUM)(int32_t, LIMIT))
ZOV_TABLE(item_timeboxTable, item_timeboxTableItem, int32_t,
  (int32_t, KEY)(int32_t, ITEM)(int32_t, GRADE)(float, DICE)(int32_t, TIME)(int32_t, REWARD_GROUP)
  (ColumnText, EFX)(int32_t, DESC_, "_DESC"))
ZOV_TABLE(item_upgradeTable, item_upgradeTableItem, int32_t,
  (int32_t, KEY)(int32_t, GRADE)(int32_t, R1)(int32_t, R2)(int32_t, R3)(int32_t, R4)(int32_t, STACK1)
  (int32_t, STACK2)(int32_t, STACK3)(int32_t, STACK4)(int32_t, DICE1)(int32_t, DICE2)(int32_t, DICE3))

struct item_useTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(item_useTableItem, int32_t,
    (int32_t, KEY)(int32_t, KIND)(int32_t, VALUE)(ColumnText, TEXT)(int32_t, TEXT_TYPE))
  enum class Use_Type : int32_t { Accelerate = 1, ResourceBox = 2, WorkBenchTimeAdd = 3, Accelerate_Ship = 4 };
};
class item_useTable : public XJsonTable<int32_t, item_useTableItem> {
  ZOV_TABLE_CLASS(item_useTable)
};

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, item_baseTableItem)
ZOV_TABLE_EXTERN(int32_t, item_codeTableItem)
ZOV_TABLE_EXTERN(int32_t, item_limitTableItem)
ZOV_TABLE_EXTERN(int32_t, item_megaphoneTableItem)
ZOV_TABLE_EXTERN(int32_t, item_optionTableItem)
ZOV_TABLE_EXTERN(int32_t, item_option_baseTableItem)
ZOV_TABLE_EXTERN(int32_t, item_option_groupTableItem)
ZOV_TABLE_EXTERN(std::string, item_option_listTableItem)
ZOV_TABLE_EXTERN(int32_t, item_option_rateTableItem)
ZOV_TABLE_EXTERN(int32_t, item_random_creditTableItem)
ZOV_TABLE_EXTERN(int32_t, item_shipTableItem)
ZOV_TABLE_EXTERN(int32_t, item_swapTableItem)
ZOV_TABLE_EXTERN(int32_t, item_timeboxTableItem)
ZOV_TABLE_EXTERN(int32_t, item_upgradeTableItem)
ZOV_TABLE_EXTERN(int32_t, item_useTableItem)
