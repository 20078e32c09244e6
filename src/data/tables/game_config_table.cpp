/*
 * Turns the text of a named setting into a number or a string: each reader looks the row up by
 * key, parses VALUE where a number is wanted, and falls back to zero or empty text.
 */
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"

#include "data/tables/table_convert.h"

namespace Zov::Table {

int32_t game_configTable::GetInt(std::string_view key) const {
  const game_configTableItem* row = GetItem(key);
  int32_t value = 0;
  // The null test comes first because the same condition goes on to read row->VALUE. A failed
  // parse answers a literal 0 instead of value, so nothing the parser may have left there reaches
  // the caller.
  if (row == nullptr || Convert::ParseInt32(row->VALUE, value) != Convert::ParseResult::Ok) return 0;
  return value;
}

int64_t game_configTable::GetLong(std::string_view key) const {
  const game_configTableItem* row = GetItem(key);
  int64_t value = 0;
  if (row == nullptr || Convert::ParseInt64(row->VALUE, value) != Convert::ParseResult::Ok) return 0;
  return value;
}

float game_configTable::GetFloat(std::string_view key) const {
  const game_configTableItem* row = GetItem(key);
  float value = 0;
  if (row == nullptr || Convert::ParseFloat(row->VALUE, value, false) != Convert::ParseResult::Ok) return 0;
  return value;
}

double game_configTable::GetDouble(std::string_view key) const {
  const game_configTableItem* row = GetItem(key);
  double value = 0;
  if (row == nullptr || Convert::ParseDouble(row->VALUE, value, false) != Convert::ParseResult::Ok) return 0;
  return value;
}

std::string game_configTable::GetString(std::string_view key) const {
  const game_configTableItem* row = GetItem(key);
  // A row with an empty VALUE and a missing row give the same result.
  return row ? row->VALUE : std::string();
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(game_configTable, game_configTableItem, game_config)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(std::string, game_configTableItem)
