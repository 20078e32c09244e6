#pragma once
// One-place column declarations for table rows. A row class lists its columns
// once, as a sequence of (type, member) or (type, member, "WIRE") entries; the
// macro makes each a public field (initially 0, 0.0 or the empty text), lists
// them in declaration order as the row's record fields (the row filler walks
// that list), and gives GetKey.
//
//   struct unit_shipTableItem : XJsonTableItem<int32_t> {
//     ZOV_TABLE_ROW(unit_shipTableItem, int32_t,
//       (int32_t, KEY)
//       (int32_t, NAME_, "_NAME")   // a column C++ cannot spell keeps its wire name
//       (ColumnText, PREFAB)
//       (float, DEF))
//     // helpers and caches of the row follow; private members are never filled
//   };
//
// A table without helpers of its own declares row and table in one go:
//
//   ZOV_TABLE(popup_sortTable, popup_sortTableItem, int32_t, (int32_t, KEY)(int32_t, SORT))
//
// and its family's source file defines the row once:
// ZOV_TABLE_DEFINE(popup_sortTable, popup_sortTableItem, popup_sort)
// (ZOV_TABLE_ROW_DEFINE(unit_shipTableItem) for a row declared by hand).
//
// Column types are int32_t, float, double and ColumnText, the text column
// (data/tables/column_text.h): every text column is declared as ColumnText,
// spelt out in each entry, so the member's type is the one written there. A
// load stores a row's texts in the table's own block and the column borrows
// them; a copy of a column is always its own. (std::string still fills, for
// rows made outside the tables, but holds a heap text per row.) Entries must
// not contain a top-level comma inside the type (use an alias).
#include <cstdint>
#include <string>

#include "core/x/record.h"
#include "data/tables/column_text.h"
#include "data/tables/x_json_table.h"

#define ZOV_TABLE_PP_CAT(a, b) ZOV_TABLE_PP_CAT_I(a, b)
#define ZOV_TABLE_PP_CAT_I(a, b) a##b
#define ZOV_TABLE_PP_FIRST(a, ...) a

// The wire name of an entry: its third element when given, else the member's spelling.
#define ZOV_TABLE_COLUMN_WIRE(member, ...) ZOV_TABLE_PP_FIRST(__VA_ARGS__ __VA_OPT__(, ) #member)
#define ZOV_TABLE_COLUMN_MEMBER(type, member, ...) type member{};
#define ZOV_TABLE_COLUMN_FIELD(type, member, ...) f(ZOV_TABLE_COLUMN_WIRE(member, __VA_ARGS__), &ZovTableRow::member);

// Walks a sequence (a)(b)(c) without a length limit: A and B call each other,
// and the name left after the last element is pasted into an empty macro.
#define ZOV_TABLE_MEMBERS_A(...) ZOV_TABLE_COLUMN_MEMBER(__VA_ARGS__) ZOV_TABLE_MEMBERS_B
#define ZOV_TABLE_MEMBERS_B(...) ZOV_TABLE_COLUMN_MEMBER(__VA_ARGS__) ZOV_TABLE_MEMBERS_A
#define ZOV_TABLE_MEMBERS_A_END
#define ZOV_TABLE_MEMBERS_B_END
#define ZOV_TABLE_FIELDS_A(...) ZOV_TABLE_COLUMN_FIELD(__VA_ARGS__) ZOV_TABLE_FIELDS_B
#define ZOV_TABLE_FIELDS_B(...) ZOV_TABLE_COLUMN_FIELD(__VA_ARGS__) ZOV_TABLE_FIELDS_A
#define ZOV_TABLE_FIELDS_A_END
#define ZOV_TABLE_FIELDS_B_END

#define ZOV_TABLE_COLUMN_MEMBERS(columns) ZOV_TABLE_PP_CAT(ZOV_TABLE_MEMBERS_A columns, _END)
#define ZOV_TABLE_COLUMN_FIELDS(columns) ZOV_TABLE_PP_CAT(ZOV_TABLE_FIELDS_A columns, _END)

// The columns of a row whose key is the column KEY.
#define ZOV_TABLE_ROW(Self, KeyType, columns) ZOV_TABLE_ROW_KEYED(Self, KeyType, KEY, columns)

// The columns of a row whose key is another column (commander_exp is keyed by LEVEL).
#define ZOV_TABLE_ROW_KEYED(Self, KeyType, KeyMember, columns)   \
  ZOV_RECORD_DECLARE(Self, ::XJsonTableItem<KeyType>, "Zov.Table." #Self) \
  using ZovTableRow = Self;                                      \
  Self() = default;                                              \
  /* a row filled at once from a row object */                   \
  explicit Self(const ::Zov::X::JsonValue& row) { dynamaicParser(row, true); } \
  ZOV_TABLE_COLUMN_MEMBERS(columns)                              \
  template <typename ZovFields>                                  \
  static void DescribeFields(ZovFields& f) {                     \
    ZOV_TABLE_COLUMN_FIELDS(columns)                             \
  }                                                              \
  KeyType GetKey() const override { return KeyMember; }          \
  static constexpr const char* KeyColumn = #KeyMember;

// Every table is defined once, in its family's source file, inside namespace
// Zov::Table: ZOV_TABLE_DEFINE(popup_sortTable, popup_sortTableItem, popup_sort)
// defines the row record of popup_sortTableItem, the manager's field
// Manager::popup_sort and the table's ResetTable (only `string` is held under
// another name: ZOV_TABLE_DEFINE(stringTable, stringTableItem, str_table)). A
// row class that no manager field holds is defined with
// ZOV_TABLE_ROW_DEFINE(RowClass). Only there is the column list compiled, so
// the headers stay cheap to include. Every class is named in full, never pasted
// from a stem, so a search for the class lands on its declaration.
#define ZOV_TABLE_ROW_DEFINE(RowClass) ZOV_RECORD_DEFINE(RowClass)
#define ZOV_TABLE_DEFINE(TableClass, RowClass, field) \
  ZOV_RECORD_DEFINE(RowClass)                         \
  TableClass Manager::field;                          \
  void TableClass::ResetTable() { *this = TableClass(); }

// Last in the body of every table class written by hand, given that class:
// declares the table's ResetTable (defined by ZOV_TABLE_DEFINE). Being the
// class's first virtual defined out of line, it also keeps the class's virtual
// table in the family's source file.
#define ZOV_TABLE_CLASS(TableClass) \
 public:                            \
  void ResetTable() override;

// After the family header's namespace, one line per table, given its row class:
// the table's XJsonTable specialisation is instantiated only in the family's
// source file (ZOV_TABLE_INSTANTIATE there, at global scope), never where the
// header is included.
#define ZOV_TABLE_EXTERN(KeyType, RowClass) extern template class XJsonTable<KeyType, ::Zov::Table::RowClass>;
#define ZOV_TABLE_INSTANTIATE(KeyType, RowClass) template class XJsonTable<KeyType, ::Zov::Table::RowClass>;

// A table with no operations of its own: its table class and its row class,
// both spelled in full (the table's name in the archive is the stem,
// "popup_sort" for popup_sortTable, as table_list.h lists it).
#define ZOV_TABLE(TableClass, RowClass, KeyType, columns) ZOV_TABLE_KEYED(TableClass, RowClass, KeyType, KEY, columns)

#define ZOV_TABLE_KEYED(TableClass, RowClass, KeyType, KeyMember, columns) \
  struct RowClass : ::XJsonTableItem<KeyType> {                            \
    ZOV_TABLE_ROW_KEYED(RowClass, KeyType, KeyMember, columns)             \
  };                                                                       \
  class TableClass : public ::XJsonTable<KeyType, RowClass> {              \
    ZOV_TABLE_CLASS(TableClass)                                            \
  };
