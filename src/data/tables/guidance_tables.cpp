/*
 * Gathers a row's numbered text columns into a list and finds the shortcut rows that belong to an
 * item. The column reader works from the row's field descriptions, so the trigger and shortcut
 * rows share it although they have different numbers of parameters. The item search walks the
 * loaded rows and keeps no index or other state between calls.
 */
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"

#include <algorithm>

namespace Zov::Table {

namespace detail {

// Works in two passes: it picks and sorts the field descriptions, then reads their values from the
// row. A blank column still gets its entry, so positions hold: with PARAMETER2 empty, PARAMETER3
// stays at index 2.
std::vector<std::string> TextColumnsByName(const jsonDynamicParser& row, std::string_view prefix) {
  std::vector<const X::FieldInfo*> columns;
  for (const X::FieldInfo& field : row.GetRecordInfo().Fields()) {
    // The kind test keeps out a column that has the prefix but is not text, since the values are
    // read as ColumnText below. A name shorter than the prefix yields a shorter substr and does
    // not match.
    if (field.Type().kind == X::TypeKind::Text && field.Name().substr(0, prefix.size()) == prefix) {
      columns.push_back(&field);
    }
  }
  // Names compare as text, not by number: PARAMETER10 would come before PARAMETER2, so the order
  // matches the numbering only while the suffixes have equally many digits.
  std::stable_sort(columns.begin(), columns.end(),
                   [](const X::FieldInfo* a, const X::FieldInfo* b) { return a->Name() < b->Name(); });
  std::vector<std::string> out;
  out.reserve(columns.size());
  for (const X::FieldInfo* field : columns) out.push_back(*field->As<ColumnText>(row));
  return out;
}

}  // namespace detail

// ITEM is not the table's key and may repeat, so this scans every row instead of looking one up.
// The list belongs to the caller but its pointers refer to the table's own rows; it is empty when
// no row matches.
std::vector<shortcut_acquireTableItem*> shortcut_acquireTable::GetShortcutKeys(int32_t item) const {
  std::vector<shortcut_acquireTableItem*> out;
  for (const auto& entry : dicData) {
    if (entry.value->ITEM == item) out.push_back(entry.value);
  }
  return out;
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(trigger_baseTable, trigger_baseTableItem, trigger_base)
ZOV_TABLE_DEFINE(trigger_defineTable, trigger_defineTableItem, trigger_define)
ZOV_TABLE_DEFINE(shortcut_baseTable, shortcut_baseTableItem, shortcut_base)
ZOV_TABLE_DEFINE(shortcut_defineTable, shortcut_defineTableItem, shortcut_define)
ZOV_TABLE_DEFINE(shortcut_gmTable, shortcut_gmTableItem, shortcut_gm)
ZOV_TABLE_DEFINE(shortcut_groupTable, shortcut_groupTableItem, shortcut_group)
ZOV_TABLE_DEFINE(shortcut_acquireTable, shortcut_acquireTableItem, shortcut_acquire)
ZOV_TABLE_DEFINE(tutorial_subTable, tutorial_subTableItem, tutorial_sub)
ZOV_TABLE_DEFINE(tutorial_triggerTable, tutorial_triggerTableItem, tutorial_trigger)
ZOV_TABLE_DEFINE(tutorial_exceptionTable, tutorial_exceptionTableItem, tutorial_exception)
ZOV_TABLE_DEFINE(tutorial_actionTable, tutorial_actionTableItem, tutorial_action)
ZOV_TABLE_DEFINE(tutorial_sceneTable, tutorial_sceneTableItem, tutorial_scene)
ZOV_TABLE_DEFINE(action_subTable, action_subTableItem, action_sub)
ZOV_TABLE_DEFINE(action_triggerTable, action_triggerTableItem, action_trigger)
ZOV_TABLE_DEFINE(scenario_subTable, scenario_subTableItem, scenario_sub)
ZOV_TABLE_DEFINE(scenario_triggerTable, scenario_triggerTableItem, scenario_trigger)
ZOV_TABLE_DEFINE(object_focusTable, object_focusTableItem, object_focus)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, action_subTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, action_triggerTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, object_focusTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, scenario_subTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, scenario_triggerTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, shortcut_acquireTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, shortcut_baseTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, shortcut_defineTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, shortcut_gmTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, shortcut_groupTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, trigger_baseTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, trigger_defineTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, tutorial_actionTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, tutorial_exceptionTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, tutorial_sceneTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, tutorial_subTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, tutorial_triggerTableItem)
