/*
 * Looks texts up by id in the shared `str_table` and can wrap the result in colour markup taken
 * from a `color_hex` row.
 */
#include "data/tables/to_localize.h"

#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/table_services.h"

namespace Zov::Extension {

std::string ToLocalize(int32_t id) { return Zov::Table::Manager::str_table.GetText(id, true); }

std::string ToLocalize(int32_t id, std::string_view language) {
  return Zov::Table::Manager::str_table.GetText(id, language, true);
}

std::string ToLocalize(int32_t id, int32_t colorKey) {
  std::string text = ToLocalize(id);
  const Zov::Table::color_hexTableItem* row = Zov::Table::Manager::color_hex.GetItem(colorKey);
  if (row == nullptr) return text;
  // With HEX_COLOR "FF0000" and the text "Hi" this gives "[FF0000]Hi[-]".
  return "[" + row->HEX_COLOR + "]" + text + "[-]";
}

}  // namespace Zov::Extension
