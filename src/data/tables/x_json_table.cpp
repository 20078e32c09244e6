#include "data/tables/x_json_table.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "core/util/debug.h"
#include "core/x/json_value.h"

namespace Zov::Table {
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

void LogRefused(const X::RecordInfo& row_info, std::string_view reason) {
  Debug::LogErrorFormat("XJsonTable.LoadTable() {0}: {1}; the table keeps its rows.", TableName(row_info), reason);
}

std::string KeyText(int32_t key) { return std::to_string(key); }
const std::string& KeyText(const std::string& key) { return key; }

}  // namespace

template <typename K>
typename TableStore<K>::Row* TableStore<K>::FindRow(LookupKey key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : entries_[it->second].value.get();
}

template <typename K>
void TableStore<K>::Set(K key, std::unique_ptr<Row> value) {
  auto it = index_.find(key);
  if (it != index_.end()) {
    entries_[it->second].value = std::move(value);
    return;
  }
  index_.emplace(key, entries_.size());
  entries_.push_back(Entry{std::move(key), std::move(value)});
}

template <typename K>
void TableStore<K>::Clear() {
  entries_.clear();
  index_.clear();
}

template <typename K>
void TableStore<K>::Reserve(size_t count) {
  entries_.reserve(count);
  index_.reserve(count);
}

template <typename K>
bool XJsonTableBase<K>::LoadTable(std::string_view json_text, bool is_add) {
  if (json_text.empty()) return false;
  // Parse and check the whole text before any row changes.
  X::JsonDocument document;
  if (!document.Parse(json_text)) {
    LogRefused(RowInfo(), "the text is not JSON (" + document.Error() + ")");
    return false;
  }
  const X::JsonValue root = document.Root();
  if (!root.IsArray()) {
    LogRefused(RowInfo(), "the text is not a JSON array of rows");
    return false;
  }
  const std::vector<X::JsonValue> objects = root.Elements();
  for (size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i].IsObject()) {
      LogRefused(RowInfo(), "element " + std::to_string(i) + " is not a row object");
      return false;
    }
  }
  TableStore<K>& rows = Rows();
  if (!is_add) {
    rows.Clear();
    rows.Reserve(objects.size());
  }
  size_t skipped = 0;
  for (const X::JsonValue& object : objects) {
    if constexpr (std::is_same_v<K, std::string>) {
      // A text key cannot be missing from the dictionary; such a row is skipped.
      if (!detail::HasValue(object, KeyColumn())) {
        ++skipped;
        continue;
      }
    }
    std::unique_ptr<XJsonTableItem<K>> row = NewRow();
    row->dynamaicParser(object, false);
    K key = row->GetKey();
    rows.Set(std::move(key), std::move(row));
  }
  if (skipped > 0) {
    Debug::LogErrorFormat("XJsonTable.LoadTable() {0}: {1} rows without {2} were skipped.", TableName(RowInfo()),
                          skipped, KeyColumn());
  }
  return true;
}

template <typename K>
bool XJsonTableBase<K>::LoadRows(std::vector<std::unique_ptr<XJsonTableItem<K>>> list, bool is_add) {
  TableStore<K>& rows = Rows();
  std::unordered_set<K> seen;
  for (const auto& row : list) {
    if (!row) continue;
    K key = row->GetKey();
    if ((is_add && rows.ContainsKey(key)) || !seen.insert(key).second) {
      Debug::LogErrorFormat("XJsonTable.LoadTable() {0}: the rows repeat the key {1}; the table keeps its rows.",
                            TableName(RowInfo()), KeyText(key));
      return false;
    }
  }
  if (!is_add) rows.Clear();
  for (auto& row : list) {
    if (!row) continue;
    K key = row->GetKey();
    rows.Set(std::move(key), std::move(row));
  }
  return true;
}

template <typename K>
std::string XJsonTableBase<K>::ExportJson() const {
  std::string out = "[";
  bool first = true;
  for (const auto& entry : Rows().Entries()) {
    if (!first) out.push_back(',');
    first = false;
    out += detail::ExportRowJson(*entry.value);
  }
  out.push_back(']');
  return out;
}

template class TableStore<int32_t>;
template class TableStore<std::string>;
template class XJsonTableBase<int32_t>;
template class XJsonTableBase<std::string>;

}  // namespace Zov::Table
