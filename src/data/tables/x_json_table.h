#pragma once
// The base types of every data table and row.
//
// - `jsonDynamicParser`: the row filler. A row's columns are its record fields
//   (see data/tables/table_columns.h); `dynamaicParser` copies a row object's
//   members into them by column name, converting by the column's type.
// - `XJsonTableItem<T>`: the base of every row class; `GetKey` gives the key.
// - `XJsonTable<T_KEY,T_ITEM>`: the base of every table class: the rows in file
//   order in `dicData`, looked up by key.
//
// A table text is parsed whole before any row changes: a text that is not a
// JSON array of objects leaves the table as it was and logs one error line.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/x/record.h"
#include "core/x/json_value.h"

class jsonDynamicParser : public Zov::X::XObject {
  ZOV_RECORD(jsonDynamicParser, Zov::X::XObject, "jsonDynamicParser")

  // Fills the columns from a row object by column name, in declaration order:
  // a missing or null member leaves the column as it is; a value that cannot be
  // converted logs one error line and leaves the column as it is. `log` changes
  // nothing. Rows that keep members beyond their columns override this and call
  // the base.
  virtual void dynamaicParser(const Zov::X::JsonValue& row, bool log);

  // Every column as (name, value) in declaration order: texts as they are,
  // numbers in their invariant text form (the inverse of filling).
  std::vector<std::pair<std::string, std::string>> ExportTable() const;
  // The row as the JSON object text of its columns.
  std::string ExportJson() const;
};

template <typename T>
class XJsonTableItem : public jsonDynamicParser {
  ZOV_RECORD(XJsonTableItem, jsonDynamicParser, "XJsonTableItem")
  virtual T GetKey() const = 0;
};

namespace Zov::Table {

// Rows by key in insertion order. A row stored under a key that is already
// present replaces the old row at the old row's position.
template <typename K, typename V>
class TableDictionary {
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Index = std::conditional_t<std::is_same_v<K, std::string>,
                                   std::unordered_map<std::string, size_t, StringHash, std::equal_to<>>,
                                   std::unordered_map<K, size_t>>;

 public:
  using LookupKey = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;
  struct Entry {
    K key;
    std::unique_ptr<V> value;
  };
  using const_iterator = typename std::vector<Entry>::const_iterator;

  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  // The row at a position of the insertion order.
  V* At(size_t position) const { return position < entries_.size() ? entries_[position].value.get() : nullptr; }

  V* Find(LookupKey key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : entries_[it->second].value.get();
  }
  bool ContainsKey(LookupKey key) const { return index_.find(key) != index_.end(); }

  void Set(K key, std::unique_ptr<V> value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      entries_[it->second].value = std::move(value);
      return;
    }
    index_.emplace(key, entries_.size());
    entries_.push_back(Entry{std::move(key), std::move(value)});
  }
  // Adds a row under a new key; false (and nothing changes) when the key is present.
  bool Add(K key, std::unique_ptr<V> value) {
    if (ContainsKey(key)) return false;
    Set(std::move(key), std::move(value));
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  void Reserve(size_t count) {
    entries_.reserve(count);
    index_.reserve(count);
  }

 private:
  std::vector<Entry> entries_;
  Index index_;
};

// What the table manager and the tools need of any table.
class ITable {
 public:
  ITable() = default;
  ITable(const ITable&) = default;
  ITable(ITable&&) = default;
  ITable& operator=(const ITable&) = default;
  ITable& operator=(ITable&&) = default;
  virtual ~ITable() = default;
  // Fills the table from a table file's text (see XJsonTable::LoadTable).
  virtual bool LoadTable(std::string_view json_text, bool is_add) = 0;
  virtual size_t RowCount() const = 0;
  // The row class ("Zov.Table.unit_shipTableItem").
  virtual const X::RecordInfo& RowInfo() const = 0;
  // The table as a JSON array of its rows, in row order.
  virtual std::string ExportJson() const = 0;
};

namespace detail {

// How the text loader reaches one table without knowing its types.
struct RowSink {
  void* table;
  const X::RecordInfo* row_info;
  const char* key_column;
  void (*clear)(void* table);
  void (*reserve)(void* table, size_t rows);
  // Makes a row from a row object and stores it under its key; false when the
  // row was skipped (a text-keyed row without its key).
  bool (*add)(void* table, const X::JsonValue& row);
};

// Parses a table text and, when it is a JSON array of objects, replaces (or,
// with is_add, extends) the table's rows from it. See XJsonTable::LoadTable.
bool LoadTableText(std::string_view json_text, bool is_add, const RowSink& sink);

// Whether the row object has a member of this name that is not null.
bool HasValue(const X::JsonValue& row, std::string_view name);
// The value as text: strings as they are, numbers in their invariant form
// (12, 1.5), booleans True or False, null as the empty text, arrays and
// objects as JSON.
std::string ValueText(const X::JsonValue& value);

// Logs that a list of rows repeated a key and was refused.
void LogRepeatedKey(const X::RecordInfo& row_info, std::string_view key);

std::string ExportRowsJson(const std::vector<const jsonDynamicParser*>& rows);
std::string ExportRowJson(const jsonDynamicParser& row);

template <typename K>
std::string KeyText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else {
    return std::to_string(key);
  }
}

}  // namespace detail
}  // namespace Zov::Table

template <typename T_KEY, typename T_ITEM>
class XJsonTable : public Zov::Table::ITable {
  static_assert(std::is_same_v<T_KEY, int32_t> || std::is_same_v<T_KEY, std::string>,
                "table keys are int or text");
  static_assert(std::is_base_of_v<XJsonTableItem<T_KEY>, T_ITEM>, "rows derive from XJsonTableItem<T_KEY>");

 public:
  using KeyType = T_KEY;
  using ItemType = T_ITEM;
  using Dictionary = Zov::Table::TableDictionary<T_KEY, T_ITEM>;
  using LookupKey = typename Dictionary::LookupKey;

  // The rows by key, in file order.
  Dictionary dicData;

  // Fills the table from a table file's text. False, with the rows untouched,
  // when the text is empty or is not a JSON array of objects (the latter logs
  // one error line). Otherwise, unless `is_add`, the rows are cleared first;
  // each row object becomes a row stored under its key, a repeated key
  // replacing the earlier row in place; true.
  bool LoadTable(std::string_view json_text, bool is_add) override {
    Zov::Table::detail::RowSink sink{this, &T_ITEM::StaticRecordInfo(), T_ITEM::KeyColumn, &ClearRows, &ReserveRows,
                                     &AddRow};
    return Zov::Table::detail::LoadTableText(json_text, is_add, sink);
  }

  // Fills the table from rows made elsewhere, in list order; unless `is_add`
  // the rows are cleared first. A key that repeats within the list or (with
  // is_add) an existing row refuses the whole list: false and an error line,
  // the table untouched.
  bool LoadTable(std::vector<std::unique_ptr<T_ITEM>> rows, bool is_add) {
    std::unordered_map<T_KEY, bool> seen;
    for (const auto& row : rows) {
      if (!row) continue;
      T_KEY key = row->GetKey();
      if ((is_add && dicData.ContainsKey(key)) || !seen.emplace(key, true).second) {
        Zov::Table::detail::LogRepeatedKey(T_ITEM::StaticRecordInfo(), Zov::Table::detail::KeyText(key));
        return false;
      }
    }
    if (!is_add) dicData.Clear();
    for (auto& row : rows) {
      if (!row) continue;
      T_KEY key = row->GetKey();
      dicData.Set(std::move(key), std::move(row));
    }
    return true;
  }

  // The row with this key, or null.
  T_ITEM* GetItem(LookupKey key) const { return dicData.Find(key); }
  T_ITEM* operator[](LookupKey key) const { return dicData.Find(key); }
  bool IsExist(LookupKey key) const { return dicData.ContainsKey(key); }

  size_t RowCount() const override { return dicData.Count(); }
  const Zov::X::RecordInfo& RowInfo() const override { return T_ITEM::StaticRecordInfo(); }
  std::string ExportJson() const override {
    std::vector<const jsonDynamicParser*> rows;
    rows.reserve(dicData.Count());
    for (const auto& e : dicData) rows.push_back(e.value.get());
    return Zov::Table::detail::ExportRowsJson(rows);
  }

 private:
  static void ClearRows(void* table) { static_cast<XJsonTable*>(table)->dicData.Clear(); }
  static void ReserveRows(void* table, size_t rows) { static_cast<XJsonTable*>(table)->dicData.Reserve(rows); }
  static bool AddRow(void* table, const Zov::X::JsonValue& object) {
    auto& self = *static_cast<XJsonTable*>(table);
    if constexpr (std::is_same_v<T_KEY, std::string>) {
      // A text key cannot be missing from the dictionary; such a row is skipped.
      if (!Zov::Table::detail::HasValue(object, T_ITEM::KeyColumn)) return false;
    }
    auto row = std::make_unique<T_ITEM>();
    row->dynamaicParser(object, false);
    T_KEY key = row->GetKey();
    self.dicData.Set(std::move(key), std::move(row));
    return true;
  }
};
