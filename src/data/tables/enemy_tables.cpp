/*
 * Works out what callers ask of enemy and planet rows beyond the stored columns: localized texts,
 * group strength, fleet contents and the resource behind a trade offer. A group names its fleets
 * by key, so its strength runs from the key list through Manager::enemy_list to each fleet's
 * DepartShips and on to the battle services. A dialogue row likewise holds codes, which
 * Manager::enemy_group_dialogue_group turns into lines. Both of those tables must hold their rows
 * before such calls, or the strength comes out as 0 and the lines as empty texts. Results are
 * computed at each call and not stored here.
 */
#include "data/tables/enemy_tables.h"
#include "core/number/number.h"
#include "data/tables/manager_decl.h"

#include <initializer_list>

#include "core/util/debug/debug.h"
#include "data/tables/row_columns.h"
#include "data/tables/row_select.h"
#include "data/tables/table_services.h"
#include "data/tables/to_localize.h"

namespace Zov::Table {

using Zov::Extension::ToLocalize;

// NAME_ is an integer code, not a text; it is turned into the text at each call.
std::string enemy_ggroupTableItem::NAME() const { return ToLocalize(NAME_); }
std::string enemy_groupTableItem::NAME() const { return ToLocalize(NAME_); }

// Repeated keys are kept, so a fleet named in two columns counts twice in BattlePoint.
std::vector<std::string> enemy_groupTableItem::GetGroupKeyList() const {
  std::vector<std::string> keys;
  // Pointers spare a copy of each text; the order written here is the order of the result.
  for (const ColumnText* group : {&GROUP_1, &GROUP_2, &GROUP_3, &GROUP_4, &GROUP_5, &GROUP_6, &GROUP_7, &GROUP_8,
                                   &GROUP_9, &GROUP_10, &GROUP_11, &GROUP_12, &GROUP_13, &GROUP_14, &GROUP_15}) {
    if (*group != "none") keys.push_back(*group);
  }
  return keys;
}

int64_t enemy_groupTableItem::BattlePoint() const {
  int64_t total = 0;
  for (const std::string& key : GetGroupKeyList()) {
    const enemy_listTableItem* fleet = Manager::enemy_list.GetItem(key);
    if (fleet == nullptr) continue;
    // Each fleet is cut on its own before it is added: two fleets worth 10.7 each give 20, not 21.
    const float point = Service::CalcOtherFleetBattlePoint(fleet->DepartShips(), HERO_CODE, "", 0);
    // Cut toward zero through the number helpers: a value past 64 bits is held, a NaN counts 0.
    total = Number::Add(total, Number::TruncToInt64(point));
  }
  return total;
}

std::string enemy_groupTable::GetPrefabName(std::string_view key) const {
  const enemy_groupTableItem* row = GetItem(key);
  return row != nullptr ? row->PREFAB : std::string();
}

int32_t enemy_groupTable::GetRewardPoint(std::string_view) const { return 0; }

// KIND and LEVEL are not the table's key, so this tests rows instead of using GetItem.
enemy_groupTableItem* enemy_groupTable::GetItemByKindLevel(int32_t kind, int32_t level) const {
  return detail::FirstRow(*this, [&](const enemy_groupTableItem& r) { return r.KIND == kind && r.LEVEL == level; });
}

// BATTLE_START is a CODE shared by several rows, not a row key. Two calls may give different
// lines, so a caller that shows one line twice has to keep the returned text.
std::string enemy_group_dialogueTableItem::BattleStart() const {
  return Manager::enemy_group_dialogue_group.GetString(BATTLE_START);
}
std::string enemy_group_dialogueTableItem::Skill() const { return Manager::enemy_group_dialogue_group.GetString(SKILL); }
std::string enemy_group_dialogueTableItem::Battle() const {
  return Manager::enemy_group_dialogue_group.GetString(BATTLE_ING);
}
std::string enemy_group_dialogueTableItem::BattleEndWin() const {
  return Manager::enemy_group_dialogue_group.GetString(BATTLE_END_WIN);
}
std::string enemy_group_dialogueTableItem::BattleEndLose() const {
  return Manager::enemy_group_dialogue_group.GetString(BATTLE_END_LOSE);
}

std::string enemy_group_dialogue_groupTable::GetString(int32_t code) const {
  const std::vector<enemy_group_dialogue_groupTableItem*> lines =
      detail::SelectRows(*this, [code](const enemy_group_dialogue_groupTableItem& r) { return r.CODE == code; });
  // This has to come before the pick: the fallback index 0 below needs at least one line.
  if (lines.empty()) {
    Debug::LogErrorFormat("enemy_group_dialogue_group: no line of code {0}", code);
    return std::string();
  }
  int index = Service::RandomRange(0, static_cast<int>(lines.size()));
  // Whatever the random call returns, the subscript stays inside the list: with 3 lines, 0 to 2
  // pass and a 3 or a negative number becomes 0.
  if (index < 0 || static_cast<size_t>(index) >= lines.size()) index = 0;
  return ToLocalize(lines[static_cast<size_t>(index)]->DIALOGUE_);
}

namespace {

// Reads a numbered column by its name. Callers count from 0 and the columns from 1, so index 0
// with the prefix "NUM" reads NUM1 and index 7 reads NUM8.
int32_t IndexedColumn(const enemy_listTableItem& row, const char* prefix, int32_t index) {
  const std::string name = prefix + std::to_string(index + 1);
  if (index >= 0 && index < 8) {
    if (const int32_t* value = RowColumns::FindInt(row, name)) return *value;
  }
  // Reached for an index outside 0 to 7 and for a name the row has no integer column for.
  RowColumns::LogMissing(row, name);
  return 0;
}

}  // namespace

// The prefixes must match the column names exactly: SLOT_ has an underscore, NUM has none.
int32_t enemy_listTableItem::GetSlot(int32_t index) const { return IndexedColumn(*this, "SLOT_", index); }
int32_t enemy_listTableItem::GetNum(int32_t index) const { return IndexedColumn(*this, "NUM", index); }

// Unlike GetSlot this neither checks the range nor logs; an empty optional is the only sign that
// no text column was found.
std::optional<std::string> enemy_listTableItem::GetSlotKey(int32_t index) const {
  if (const ColumnText* text = RowColumns::FindText(*this, "SLOT_" + std::to_string(index + 1))) {
    return *text;
  }
  return std::nullopt;
}

std::map<int32_t, int32_t> enemy_listTableItem::DepartShips() const {
  std::map<int32_t, int32_t> ships;
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t ship = GetSlot(i);
    const int32_t count = GetNum(i);
    // A ship seen for the first time starts at 0 through operator[]. With ship 101 in slot 1 (5)
    // and slot 3 (7), the map ends with 101 at 12. Testing both values first keeps empty slots
    // from leaving entries in the map.
    if (ship > 0 && count > 0) ships[ship] = Number::ClampTo<int32_t>(Number::Add(ships[ship], count));
  }
  return ships;
}

// No captain enters here and the service differs from the one in
// enemy_groupTableItem::BattlePoint, so a group's strength need not equal the sum of its fleets'
// values.
int32_t enemy_listTableItem::BattlePoint() const { return Service::CalculateBattlePower(DepartShips()); }

// Nothing is added up: R1 0, R2 500 and R3 300 give 500.
int32_t pirate_resource_planetTableItem::TotalAmount() const {
  for (int32_t amount : {R1, R2, R3, R4}) {
    if (amount > 0) return amount;
  }
  return 0;
}

std::string planet_etcTableItem::NAME() const { return ToLocalize(NAME_); }

std::string planet_etcTable::GetPrefabName(std::string_view key) const {
  const planet_etcTableItem* row = GetItem(key);
  return row != nullptr ? row->PREFAB : std::string();
}

namespace {

// Indexed by the positions FirstPositive returns, so the order must follow the R1 to R4 and credit
// lists below. Prices have four columns and never reach "gold".
constexpr const char* kResourceNames[] = {"mineral", "metal", "gas", "silver", "gold"};

// The position (0 based) of the first value above 0, or -1.
int FirstPositive(std::initializer_list<int32_t> values) {
  int position = 0;
  for (int32_t value : values) {
    // Zero and negative values are both passed over: 0, 0, 30, 5 gives position 2.
    if (value > 0) return position;
    ++position;
  }
  return -1;
}

}  // namespace

std::string planet_tradeTableItem::NeedResource() const {
  const int at = FirstPositive({PRICE_R1, PRICE_R2, PRICE_R3, PRICE_R4});
  return at >= 0 ? kResourceNames[at] : "";
}

// The array and the list must keep the same order, since the position found in one indexes the
// other. With PRICE_R3 at 40 as the first positive price the position is 2, and NeedResource names
// "gas" for the same offer.
int32_t planet_tradeTableItem::NeedAmount() const {
  const int32_t values[] = {PRICE_R1, PRICE_R2, PRICE_R3, PRICE_R4};
  const int at = FirstPositive({PRICE_R1, PRICE_R2, PRICE_R3, PRICE_R4});
  return at >= 0 ? values[at] : 0;
}

// REWARD_CREDIT stands fifth, at position 4, which is "gold".
std::string planet_tradeTableItem::RewardResource() const {
  const int at = FirstPositive({REWARD_R1, REWARD_R2, REWARD_R3, REWARD_R4, REWARD_CREDIT});
  return at >= 0 ? kResourceNames[at] : "";
}

// A resource wins over an item: with REWARD_R2 200 and REWARD_ITEM_COUNT 3 the result is 200. When
// RewardResource is empty, the count returned here belongs to RewardItemKey.
int32_t planet_tradeTableItem::RewardItemCount() const {
  const int32_t values[] = {REWARD_R1, REWARD_R2, REWARD_R3, REWARD_R4, REWARD_CREDIT};
  const int at = FirstPositive({REWARD_R1, REWARD_R2, REWARD_R3, REWARD_R4, REWARD_CREDIT});
  return at >= 0 ? values[at] : REWARD_ITEM_COUNT;
}

std::string planet_tradeTableItem::BonusResource() const {
  const int at = FirstPositive({BONUS_R1, BONUS_R2, BONUS_R3, BONUS_R4, BONUS_CREDIT});
  return at >= 0 ? kResourceNames[at] : "";
}

// Read together with BonusResource: an empty name there means this number counts BonusItemKey
// pieces.
int32_t planet_tradeTableItem::BonusItemCount() const {
  const int32_t values[] = {BONUS_R1, BONUS_R2, BONUS_R3, BONUS_R4, BONUS_CREDIT};
  const int at = FirstPositive({BONUS_R1, BONUS_R2, BONUS_R3, BONUS_R4, BONUS_CREDIT});
  return at >= 0 ? values[at] : BONUS_ITEM_COUNT;
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(enemy_defense_event_groupTable, enemy_defense_event_groupTableItem, enemy_defense_event_group)
ZOV_TABLE_DEFINE(enemy_ggroupTable, enemy_ggroupTableItem, enemy_ggroup)
ZOV_TABLE_DEFINE(enemy_groupTable, enemy_groupTableItem, enemy_group)
ZOV_TABLE_DEFINE(enemy_group_dialogueTable, enemy_group_dialogueTableItem, enemy_group_dialogue)
ZOV_TABLE_DEFINE(enemy_group_dialogue_groupTable, enemy_group_dialogue_groupTableItem, enemy_group_dialogue_group)
ZOV_TABLE_DEFINE(enemy_listTable, enemy_listTableItem, enemy_list)
ZOV_TABLE_DEFINE(enemy_list_devTable, enemy_list_devTableItem, enemy_list_dev)
ZOV_TABLE_DEFINE(enemy_statusTable, enemy_statusTableItem, enemy_status)
ZOV_TABLE_DEFINE(pirate_resource_planetTable, pirate_resource_planetTableItem, pirate_resource_planet)
ZOV_TABLE_DEFINE(planet_buildingTable, planet_buildingTableItem, planet_building)
ZOV_TABLE_DEFINE(planet_etcTable, planet_etcTableItem, planet_etc)
ZOV_TABLE_DEFINE(planet_tradeTable, planet_tradeTableItem, planet_trade)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, enemy_defense_event_groupTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, enemy_ggroupTableItem)
ZOV_TABLE_INSTANTIATE(std::string, enemy_groupTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, enemy_group_dialogueTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, enemy_group_dialogue_groupTableItem)
ZOV_TABLE_INSTANTIATE(std::string, enemy_listTableItem)
ZOV_TABLE_INSTANTIATE(std::string, enemy_list_devTableItem)
ZOV_TABLE_INSTANTIATE(std::string, enemy_statusTableItem)
ZOV_TABLE_INSTANTIATE(std::string, pirate_resource_planetTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, planet_buildingTableItem)
ZOV_TABLE_INSTANTIATE(std::string, planet_etcTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, planet_tradeTableItem)
