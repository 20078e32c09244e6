#pragma once
// A table row kept past the statement that looked it up.
//
// Every table is cleared and its rows freed when the tables are loaded again
// (each session start, a test's reload), so a row pointer kept in a member or
// a static dangles from then on. A RowRef keeps the row's table and key and
// looks the key up whenever it is read: it gives the row of that key in the
// table as it is now, or null when the key is gone.
//
// It reads like the pointer it replaces: made from a row pointer (null
// included), `->`, `*`, a test for null and a conversion to `const Row*` for
// passing on (each of them one look-up; keep the pointer in a local for a
// run of reads). A row's table is found from the row's class (each row class
// belongs to one table of data/tables/table_list.h); a row that is not its
// table's row of that key (one made by hand) is kept by its key alone.
// Headers may name, copy and read a RowRef of a row class that is only
// declared: the row class must be complete only where a RowRef is made from
// a row.
//
// Keep a row pointer in a local for the length of one operation; keep a RowRef
// anywhere it outlives it (scripts/check-row-pointers.py refuses the rest).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/tables/table_list.h"

template <typename K, typename I>
class XJsonTable;

namespace Zov::Table {

class ITable;

// The table each row class belongs to (defined beside the tables, in
// data/tables/manager.cpp).
#define ZOV_ROW_REF_TABLE_OF(name, TableClass, field) \
  struct TableClass##Item;                            \
  const ITable& TableOfRow(const TableClass##Item*);
ZOV_TABLE_LIST(ZOV_ROW_REF_TABLE_OF)
#undef ZOV_ROW_REF_TABLE_OF

// The part of RowRef that does not depend on the row class.
class RowRefCore {
 public:
  // Whether a row was given (it may since have left its table).
  bool IsSet() const { return table_ != nullptr; }

 protected:
  // The table's row of a key, as the row class, or null.
  using FindInt = const void* (*)(const ITable& table, int32_t key);
  using FindText = const void* (*)(const ITable& table, std::string_view key);
  void Bind(const ITable* table, int32_t key, FindInt find);
  void Bind(const ITable* table, std::string key, FindText find);
  void Unbind();
  // The table's current row of the key, as the row class, or null.
  const void* Resolve() const;

 private:
  const ITable* table_ = nullptr;
  FindInt find_int_ = nullptr;
  FindText find_text_ = nullptr;
  int32_t int_key_ = 0;
  std::string text_key_;
};

template <typename Row>
class RowRef : public RowRefCore {
 public:
  RowRef() = default;
  RowRef(std::nullptr_t) {}
  RowRef(const Row* row) {
    if (row != nullptr) Assign(TableOfRow(row), row);
  }
  // A row of a table other than its class's own (tests' local tables).
  RowRef(const ITable& table, const Row* row) {
    if (row != nullptr) Assign(table, row);
  }

  // The row of the key in its table as it is now, or null.
  const Row* Get() const { return static_cast<const Row*>(Resolve()); }
  operator const Row*() const { return Get(); }
  const Row* operator->() const { return Get(); }
  const Row& operator*() const { return *Get(); }
  void Reset() { Unbind(); }

 private:
  template <typename R>
  using KeyOf = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<const R&>().GetKey())>>;

  template <typename K>
  static const void* Find(const ITable& table, std::conditional_t<std::is_same_v<K, int32_t>, int32_t, std::string_view> key) {
    // Every table of a row class is an XJsonTable of that class.
    const Row* row = static_cast<const XJsonTable<K, Row>&>(table).GetItem(key);
    return row;
  }
  void Assign(const ITable& table, const Row* row) {
    using K = KeyOf<Row>;
    Bind(&table, row->GetKey(), &Find<K>);
  }
};

}  // namespace Zov::Table
