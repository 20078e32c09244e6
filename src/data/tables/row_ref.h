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
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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

// Rows kept as a list past the statement that built it (a page's rows, a
// state's targets): each entry is a RowRef, read as the row of its key in the
// table as it is now. It reads like the vector of row pointers it replaces:
// indexing and iteration give `const Row*` (null for a key that left its
// table). Sort the rows as pointers before they are kept: each read of an
// entry is one look-up.
template <typename Row>
class RowRefList {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = const Row*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = const Row*;
    const_iterator() = default;
    explicit const_iterator(typename std::vector<RowRef<Row>>::const_iterator at) : at_(at) {}
    const Row* operator*() const { return at_->Get(); }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }
    bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

   private:
    typename std::vector<RowRef<Row>>::const_iterator at_;
  };

  RowRefList() = default;
  template <typename It>
  RowRefList(It first, It last) {
    assign(first, last);
  }
  template <typename R>
  RowRefList(const std::vector<R*>& rows) {
    assign(rows.begin(), rows.end());
  }
  template <typename R>
  RowRefList& operator=(const std::vector<R*>& rows) {
    assign(rows.begin(), rows.end());
    return *this;
  }

  template <typename It>
  void assign(It first, It last) {
    refs_.clear();
    for (; first != last; ++first) refs_.emplace_back(static_cast<const Row*>(*first));
  }
  void push_back(const Row* row) { refs_.emplace_back(row); }
  void clear() { refs_.clear(); }
  size_t size() const { return refs_.size(); }
  bool empty() const { return refs_.empty(); }
  const Row* operator[](size_t index) const { return refs_[index].Get(); }
  const_iterator begin() const { return const_iterator(refs_.begin()); }
  const_iterator end() const { return const_iterator(refs_.end()); }
  // Every entry's row as its table has it now, in order (null for a key gone).
  std::vector<const Row*> Rows() const { return std::vector<const Row*>(begin(), end()); }

 private:
  std::vector<RowRef<Row>> refs_;
};

}  // namespace Zov::Table
