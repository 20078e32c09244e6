#pragma once
// Game settings: one named setting per row, its value written as text. The
// readers never fail: a missing key or a value that does not parse reads as 0,
// 0.0, false or the empty text.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/table_columns.h"

namespace Zov::Table {

struct game_configTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(game_configTableItem, std::string,
    (ColumnText, KEY)
    (ColumnText, VALUE)
    (ColumnText, TYPE))
};

class game_configTable : public XJsonTable<std::string, game_configTableItem> {
 public:
  // VALUE as a decimal 32-bit integer (white space around it and a leading sign allowed).
  int32_t GetInt(std::string_view key) const;
  // VALUE as a decimal 64-bit integer, same rules.
  int64_t GetLong(std::string_view key) const;
  // VALUE as an invariant decimal (sign, decimal point, exponent; no thousands separators).
  float GetFloat(std::string_view key) const;
  // The same in double precision: for a rate multiplied into a whole price,
  // where a single-precision 0.01 times 14,400 cuts to 143 instead of 144.
  double GetDouble(std::string_view key) const;
  // VALUE as it is; the empty text when there is no row.
  std::string GetString(std::string_view key) const;
  // Whether GetInt of the key is above 0 (a text such as true reads as false).
  bool Is(std::string_view key) const { return GetInt(key) > 0; }
 ZOV_TABLE_CLASS(game_configTable)
};

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(std::string, game_configTableItem)
