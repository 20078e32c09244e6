#pragma once
// Reading a row's column by a name composed at run time ("ABILITY{0}",
// "CMD_{0}", "EFF{0}_FX" ...). The names are the wire names of the row's
// declared columns (data/tables/table_columns.h). A name that is no column of
// the asked type logs one error line naming the row class and the column,
// "<row class>: no column <name>", and gives 0 or the empty text.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/column_text.h"
#include "data/tables/x_json_table.h"

namespace Zov::Table {

struct RowColumns {
  // The column's value, or null when the row has no such column of that type (no log).
  static const int32_t* FindInt(const jsonDynamicParser& row, std::string_view name);
  static const float* FindFloat(const jsonDynamicParser& row, std::string_view name);
  static const ColumnText* FindText(const jsonDynamicParser& row, std::string_view name);

  // The column's value; 0 or the empty text with the error line when it is missing.
  static int32_t Int(const jsonDynamicParser& row, std::string_view name);
  static float Float(const jsonDynamicParser& row, std::string_view name);
  static std::string Text(const jsonDynamicParser& row, std::string_view name);

  // The error line for a missing column.
  static void LogMissing(const jsonDynamicParser& row, std::string_view name);
};

}  // namespace Zov::Table
