#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"

#include <algorithm>

namespace Zov::Table {

namespace detail {

std::vector<std::string> TextColumnsByName(const jsonDynamicParser& row, std::string_view prefix) {
  std::vector<const X::FieldInfo*> columns;
  for (const X::FieldInfo& field : row.GetRecordInfo().Fields()) {
    if (field.Type().kind == X::TypeKind::String && field.Name().substr(0, prefix.size()) == prefix) {
      columns.push_back(&field);
    }
  }
  std::stable_sort(columns.begin(), columns.end(),
                   [](const X::FieldInfo* a, const X::FieldInfo* b) { return a->Name() < b->Name(); });
  std::vector<std::string> out;
  out.reserve(columns.size());
  for (const X::FieldInfo* field : columns) out.push_back(*field->As<std::string>(row));
  return out;
}

}  // namespace detail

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
ZOV_TABLE_DEFINE(trigger_base)
ZOV_TABLE_DEFINE(trigger_define)
ZOV_TABLE_DEFINE(shortcut_base)
ZOV_TABLE_DEFINE(shortcut_define)
ZOV_TABLE_DEFINE(shortcut_gm)
ZOV_TABLE_DEFINE(shortcut_group)
ZOV_TABLE_DEFINE(shortcut_acquire)
ZOV_TABLE_DEFINE(tutorial_sub)
ZOV_TABLE_DEFINE(tutorial_trigger)
ZOV_TABLE_DEFINE(tutorial_exception)
ZOV_TABLE_DEFINE(tutorial_action)
ZOV_TABLE_DEFINE(tutorial_scene)
ZOV_TABLE_DEFINE(action_sub)
ZOV_TABLE_DEFINE(action_trigger)
ZOV_TABLE_DEFINE(scenario_sub)
ZOV_TABLE_DEFINE(scenario_trigger)
ZOV_TABLE_DEFINE(object_focus)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, action_sub)
ZOV_TABLE_INSTANTIATE(int32_t, action_trigger)
ZOV_TABLE_INSTANTIATE(int32_t, object_focus)
ZOV_TABLE_INSTANTIATE(int32_t, scenario_sub)
ZOV_TABLE_INSTANTIATE(int32_t, scenario_trigger)
ZOV_TABLE_INSTANTIATE(int32_t, shortcut_acquire)
ZOV_TABLE_INSTANTIATE(int32_t, shortcut_base)
ZOV_TABLE_INSTANTIATE(int32_t, shortcut_define)
ZOV_TABLE_INSTANTIATE(int32_t, shortcut_gm)
ZOV_TABLE_INSTANTIATE(int32_t, shortcut_group)
ZOV_TABLE_INSTANTIATE(int32_t, trigger_base)
ZOV_TABLE_INSTANTIATE(int32_t, trigger_define)
ZOV_TABLE_INSTANTIATE(int32_t, tutorial_action)
ZOV_TABLE_INSTANTIATE(int32_t, tutorial_exception)
ZOV_TABLE_INSTANTIATE(int32_t, tutorial_scene)
ZOV_TABLE_INSTANTIATE(int32_t, tutorial_sub)
ZOV_TABLE_INSTANTIATE(int32_t, tutorial_trigger)
