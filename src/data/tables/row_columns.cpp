/*
 * Looks a row's column up by its wire name through the row's record info; the Find methods report
 * a miss as null, and the value methods build on them, adding the error line and a default.
 */
#include "data/tables/row_columns.h"

#include "core/util/debug/debug.h"

namespace Zov::Table {

namespace {
template <typename M>
const M* Find(const jsonDynamicParser& row, std::string_view name) {
  const X::FieldInfo* field = row.GetRecordInfo().FindField(name);
  // The type must match as well as the name: DICE1 of an item_drop row is an int32_t, so asking
  // for it as a float counts as missing.
  return field == nullptr ? nullptr : field->As<M>(row);
}
}  // namespace

const int32_t* RowColumns::FindInt(const jsonDynamicParser& row, std::string_view name) {
  return Find<int32_t>(row, name);
}
const float* RowColumns::FindFloat(const jsonDynamicParser& row, std::string_view name) {
  return Find<float>(row, name);
}
const ColumnText* RowColumns::FindText(const jsonDynamicParser& row, std::string_view name) {
  return Find<ColumnText>(row, name);
}

void RowColumns::LogMissing(const jsonDynamicParser& row, std::string_view name) {
  Debug::LogErrorFormat("{0}: no column {1}", row.GetRecordInfo().FullName(), name);
}

int32_t RowColumns::Int(const jsonDynamicParser& row, std::string_view name) {
  // Tests the pointer, not the value, so a column holding 0 is returned without a log.
  if (const int32_t* value = FindInt(row, name)) return *value;
  LogMissing(row, name);
  return 0;
}

float RowColumns::Float(const jsonDynamicParser& row, std::string_view name) {
  if (const float* value = FindFloat(row, name)) return *value;
  LogMissing(row, name);
  return 0.0f;
}

std::string RowColumns::Text(const jsonDynamicParser& row, std::string_view name) {
  if (const ColumnText* value = FindText(row, name)) return *value;
  LogMissing(row, name);
  return std::string();
}

}  // namespace Zov::Table
