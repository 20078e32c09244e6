#include "data/tables/x_json_table.h"

#include <string>
#include <vector>

#include "core/util/debug.h"
#include "core/x/json_value.h"

namespace Zov::Table::detail {
namespace {

// "Zov.Table.unit_shipTableItem" names the table "Zov.Table.unit_shipTable".
std::string TableName(const X::RecordInfo& row_info) {
  std::string name(row_info.FullName());
  constexpr std::string_view kItem = "Item";
  if (name.size() > kItem.size() && name.compare(name.size() - kItem.size(), kItem.size(), kItem) == 0) {
    name.resize(name.size() - kItem.size());
  }
  return name;
}

void LogRefused(const RowSink& sink, std::string_view reason) {
  Debug::LogErrorFormat("XJsonTable.LoadTable() {0}: {1}; the table keeps its rows.", TableName(*sink.row_info),
                        reason);
}

}  // namespace

bool LoadTableText(std::string_view json_text, bool is_add, const RowSink& sink) {
  if (json_text.empty()) return false;
  // Parse and check the whole text before any row changes.
  X::JsonDocument document;
  if (!document.Parse(json_text)) {
    LogRefused(sink, "the text is not JSON (" + document.Error() + ")");
    return false;
  }
  const X::JsonValue root = document.Root();
  if (!root.IsArray()) {
    LogRefused(sink, "the text is not a JSON array of rows");
    return false;
  }
  const std::vector<X::JsonValue> rows = root.Elements();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].IsObject()) {
      LogRefused(sink, "element " + std::to_string(i) + " is not a row object");
      return false;
    }
  }
  if (!is_add) {
    sink.clear(sink.table);
    sink.reserve(sink.table, rows.size());
  }
  size_t skipped = 0;
  for (const X::JsonValue& row : rows) {
    if (!sink.add(sink.table, row)) ++skipped;
  }
  if (skipped > 0) {
    Debug::LogErrorFormat("XJsonTable.LoadTable() {0}: {1} rows without {2} were skipped.", TableName(*sink.row_info),
                          skipped, sink.key_column);
  }
  return true;
}

void LogRepeatedKey(const X::RecordInfo& row_info, std::string_view key) {
  Debug::LogErrorFormat("XJsonTable.LoadTable() {0}: the rows repeat the key {1}; the table keeps its rows.",
                        TableName(row_info), key);
}

}  // namespace Zov::Table::detail
