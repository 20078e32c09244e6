/*
 * Answers look-ups on the battle and rate tables and turns the text columns of command_case rows
 * into numbers. The range look-ups walk the rows in dicData, while the battle_limit getters go by
 * key and have a fallback for a missing row. A command_case row parses each text on its first read
 * and keeps the result in the row. Names are read through two static parsers that another layer
 * must install first; until then a name reads as 0 and is tried again on the next read.
 */
#include "data/tables/battle_tables.h"

#include "data/tables/manager_decl.h"
#include "data/tables/table_convert.h"
#include "platform/engine/seam.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace Zov::Table {

battle_expectTableItem* battle_expectTable::GetItemByTypeAndPoint(int32_t level, int32_t kind, int32_t point) const {
  std::vector<battle_expectTableItem*> rows;
  for (const auto& entry : dicData) {
    if (entry.value->ENEMY_LEVEL == level && entry.value->ENEMY_KIND == kind) rows.push_back(entry.value);
  }
  if (rows.empty()) return nullptr;
  // The sort is stable so that rows of equal BP stay in row order. With BP 100, 300 and 200 the
  // order becomes 300, 200, 100: point 250 takes the row of 200, and point 50 falls through to the
  // row of 100.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->BP > b->BP; });
  for (auto* row : rows) {
    if (row->BP <= point) return row;
  }
  // Each row's BP is above the point here. If several share the lowest BP, this is the last of
  // them in row order, whereas the loop above takes the first of equals.
  return rows.back();
}

int32_t battle_limitTable::GetAP(std::string_view _key) const {
  const battle_limitTableItem* row = GetItem(_key);
  return row ? row->AP : 0;
}

float battle_limitTable::GetSpeedAdjust(std::string_view _key) const {
  const battle_limitTableItem* row = GetItem(_key);
  return row ? static_cast<float>(row->SPEED_ADJUST) : 100.0f;
}

bool battle_limitTable::GetNeedItem(std::string_view _key, int32_t& item_key, int32_t& num) const {
  const battle_limitTableItem* row = GetItem(_key);
  if (row == nullptr) return false;
  item_key = row->NEED_ITEM;
  num = row->NEED_NUM;
  return true;
}

// Both are null from constant initialization, before any dynamic initializer runs, so a parser
// installed during start-up is not overwritten.
command_caseTableItem::NameParser command_caseTableItem::CommandParser = nullptr;
command_caseTableItem::NameParser command_caseTableItem::TargetTypeParser = nullptr;

// The two parsers are seams: without them every named command reads None.
namespace {
// Used only for its size, which is handed to the seam group with the size of one parser. A new
// parser needs a member here and a Member call below to keep the two in step.
struct CommandCaseParsers {
  command_caseTableItem::NameParser CommandParser;
  command_caseTableItem::NameParser TargetTypeParser;
};
void ListCommandCaseParsers(Engine::SeamGroup::Visitor& visitor) {
  // The pointers are tested at each visit, so the report shows what is installed at that moment.
  visitor.Member("CommandParser", command_caseTableItem::CommandParser != nullptr);
  visitor.Member("TargetTypeParser", command_caseTableItem::TargetTypeParser != nullptr);
}
const Engine::SeamGroup kCommandCaseParsersGroup("Zov::Table::command_caseTableItem", &ListCommandCaseParsers,
                                                 sizeof(CommandCaseParsers),
                                                 sizeof(command_caseTableItem::NameParser));
}  // namespace

namespace {
// A member name through the installed parser, or a decimal number as the
// tables read integers (white space and a sign allowed); 0 otherwise. Nothing
// when the name can only be read by a parser that is not installed yet: the
// row then parses again on its next read instead of keeping None for good.
std::optional<int32_t> ParseCommand(const std::string& text) {
  int32_t value = 0;
  // The parser goes first, so a member name wins; text it rejects may still be a decimal number.
  if (command_caseTableItem::CommandParser && command_caseTableItem::CommandParser(text, value)) return value;
  if (Convert::ParseInt32(text, value) == Convert::ParseResult::Ok) return value;
  if (!command_caseTableItem::CommandParser) return std::nullopt;
  // With a parser installed the text is known to name nothing, so this 0 is final and the caller
  // keeps it.
  return 0;
}

// Keeps a parsed value; 0 while the parser is missing, not kept.
int32_t Keep(int32_t& stored, const std::optional<int32_t>& parsed) {
  if (!parsed) return 0;
  stored = *parsed;
  return stored;
}
}  // namespace

int32_t command_caseTableItem::StartCommand() {
  // The marker doubles as "not parsed", so a text that yields this very value is simply parsed
  // again on each read.
  if (_startCommand != kCommandNotParsed) return _startCommand;
  return Keep(_startCommand, ParseCommand(START_COMMAND));
}

int32_t command_caseTableItem::ActionCommand() {
  if (_actionCommand != kCommandNotParsed) return _actionCommand;
  return Keep(_actionCommand, ParseCommand(ACTION_COMMAND));
}

int32_t command_caseTableItem::TargetType() {
  if (_targetType != kTargetNotParsed) return _targetType;
  std::optional<int32_t> parsed;
  // Unlike the commands, there is no decimal fallback. Without a parser the optional stays empty,
  // and Keep returns 0 without storing it.
  if (TargetTypeParser) {
    // Lower case is made on a copy, so the row's own column keeps its spelling.
    std::string lower = BATTLE_LIMIT_KEY;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    int32_t value = 0;
    parsed = TargetTypeParser(lower, value) ? value : 0;
  }
  return Keep(_targetType, parsed);
}

float explore_rateTable::GetRateByBattlePoint(int32_t point) const {
  const explore_rateTableItem* last = nullptr;
  for (const auto& entry : dicData) {
    last = entry.value;
    // Rows are taken as they come, without sorting, so the result depends on BP rising in row
    // order. With BP 100, 200 and 300, point 150 or 200 takes the row of 200, and point 400 ends
    // with the last row.
    if (entry.value->BP >= point) return entry.value->ADD_RATE;
  }
  return last ? last->ADD_RATE : 0.0f;
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(battle_expectTable, battle_expectTableItem, battle_expect)
ZOV_TABLE_DEFINE(battle_limitTable, battle_limitTableItem, battle_limit)
ZOV_TABLE_DEFINE(command_baseTable, command_baseTableItem, command_base)
ZOV_TABLE_DEFINE(command_caseTable, command_caseTableItem, command_case)
ZOV_TABLE_DEFINE(exchange_rateTable, exchange_rateTableItem, exchange_rate)
ZOV_TABLE_DEFINE(explore_rateTable, explore_rateTableItem, explore_rate)
ZOV_TABLE_DEFINE(resource_infoTable, resource_infoTableItem, resource_info)
ZOV_TABLE_DEFINE(resource_planetTable, resource_planetTableItem, resource_planet)
ZOV_TABLE_DEFINE(roamer_listTable, roamer_listTableItem, roamer_list)
ZOV_TABLE_DEFINE(roamer_pathTable, roamer_pathTableItem, roamer_path)
ZOV_TABLE_DEFINE(roamer_string_groupTable, roamer_string_groupTableItem, roamer_string_group)
ZOV_TABLE_DEFINE(wrecked_ship_rewardTable, wrecked_ship_rewardTableItem, wrecked_ship_reward)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, battle_expectTableItem)
ZOV_TABLE_INSTANTIATE(std::string, battle_limitTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, command_baseTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, command_caseTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, exchange_rateTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, explore_rateTableItem)
ZOV_TABLE_INSTANTIATE(std::string, resource_infoTableItem)
ZOV_TABLE_INSTANTIATE(std::string, resource_planetTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, roamer_listTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, roamer_pathTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, roamer_string_groupTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, wrecked_ship_rewardTableItem)
