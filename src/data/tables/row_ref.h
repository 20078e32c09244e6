#pragma once
// A table row kept past the statement that looked it up.
//
// Every table is cleared and its rows freed when the tables are loaded again
// (each session start, a test's reload), so a row pointer kept in a member or
// a static dangles from then on. A RowRef keeps the row's table and key and
// the generation of the table's rows it last saw: while the table is
// unchanged it gives the same row at the cost of one comparison; once the
// table has been loaded, cleared or reset it looks the key up again and gives
// the row of that key in the table as it is now, or null when the key is gone.
//
// It reads like the pointer it replaces: made from a row pointer (null
// included), `->`, `*`, a test for null and a conversion to `const Row*` for
// passing on. A row's table is found from the row's class (each row class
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
#include <type_traits>
#include <utility>

#include "data/tables/table_list.h"

template <typename T>
class XJsonTableItem;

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
  // From a row's XJsonTableItem base to the row class itself.
  using Cast = const void* (*)(const void* base);
  // `row` is the row itself; `base` the same row as its XJsonTableItem base.
  void Bind(const ITable* table, int32_t key, const void* row, const void* base, Cast cast);
  void Bind(const ITable* table, std::string key, const void* row, const void* base, Cast cast);
  void Unbind();
  // The table's current row of the key, as the row class, or null.
  const void* Resolve() const;

 private:
  const ITable* table_ = nullptr;
  Cast cast_ = nullptr;
  bool text_key_ = false;
  int32_t int_key_ = 0;
  std::string text_key_value_;
  mutable const void* row_ = nullptr;
  mutable uint64_t generation_ = 0;  // 0: not yet compared with the table
};

template <typename Row>
class RowRef : public RowRefCore {
 public:
  RowRef() = default;
  RowRef(std::nullptr_t) {}
  RowRef(const Row* row) { Assign(TableOfRow(row), row); }
  // A row of a table other than its class's own (tests' local tables).
  RowRef(const ITable& table, const Row* row) { Assign(table, row); }

  // The row of the key in its table as it is now, or null.
  const Row* Get() const { return static_cast<const Row*>(Resolve()); }
  operator const Row*() const { return Get(); }
  const Row* operator->() const { return Get(); }
  const Row& operator*() const { return *Get(); }
  void Reset() { Unbind(); }

 private:
  template <typename R>
  using KeyOf = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<const R&>().GetKey())>>;

  void Assign(const ITable& table, const Row* row) {
    if (row == nullptr) return;
    using Base = XJsonTableItem<KeyOf<Row>>;
    Bind(&table, row->GetKey(), row, static_cast<const Base*>(row), &FromBase);
  }
  static const void* FromBase(const void* base) {
    using Base = XJsonTableItem<KeyOf<Row>>;
    return static_cast<const Row*>(static_cast<const Base*>(base));
  }
};

}  // namespace Zov::Table
