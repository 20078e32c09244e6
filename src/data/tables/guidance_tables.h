#pragma once
// Guidance tables: the triggers that watch game facts, the shortcuts that
// navigate in chains of steps, the tutorials, guides and story scenarios that
// triggers start, the story-scene lines, the focus targets and the ways to
// obtain an item. The tables link to one another by key columns; the trigger
// and shortcut machinery reads them.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/table_columns.h"

namespace Zov::Table {

namespace detail {
// The text columns whose names begin with `prefix`, in the order of their names.
std::vector<std::string> TextColumnsByName(const jsonDynamicParser& row, std::string_view prefix);
}  // namespace detail

// One watched condition: a trigger kind (DEFINE_KEY), a target and parameters.
struct trigger_baseTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(trigger_baseTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, DEFINE_KEY)
    (ColumnText, TARGET)
    (ColumnText, PARAMETER1)
    (ColumnText, PARAMETER2)
    (ColumnText, PARAMETER3)
    (ColumnText, PARAMETER4)
    (ColumnText, PARAMETER5))
  // PARAMETER1 to PARAMETER5, in the order of their names.
  std::vector<std::string> Parameters() const { return detail::TextColumnsByName(*this, "PARAMETER"); }
};
class trigger_baseTable : public XJsonTable<int32_t, trigger_baseTableItem> {
  ZOV_TABLE_CLASS(trigger_baseTable)
};

ZOV_TABLE(trigger_defineTable, trigger_defineTableItem, int32_t,
  (int32_t, KEY)
  (ColumnText, TYPE)
  (ColumnText, TARGET)
  (ColumnText, PARAMETER1)
  (ColumnText, PARAMETER2)
  (ColumnText, PARAMETER3)
  (ColumnText, PARAMETER4)
  (ColumnText, PARAMETER5))

// One navigation step: a shortcut node kind (DEFINE_KEY) and its parameters.
struct shortcut_baseTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(shortcut_baseTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, DEFINE_KEY)
    (ColumnText, PARAMETER1)
    (ColumnText, PARAMETER2)
    (ColumnText, PARAMETER3)
    (ColumnText, PARAMETER4)
    (ColumnText, PARAMETER5)
    (ColumnText, PARAMETER6))
  // PARAMETER1 to PARAMETER6, in the order of their names.
  std::vector<std::string> Parameters() const { return detail::TextColumnsByName(*this, "PARAMETER"); }
};
class shortcut_baseTable : public XJsonTable<int32_t, shortcut_baseTableItem> {
  ZOV_TABLE_CLASS(shortcut_baseTable)
};

ZOV_TABLE(shortcut_defineTable, shortcut_defineTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, KIND)
  (ColumnText, DESC)
  (ColumnText, PARAMETER1)
  (ColumnText, PARAMETER2)
  (ColumnText, PARAMETER3)
  (ColumnText, PARAMETER4)
  (ColumnText, PARAMETER5))

ZOV_TABLE(shortcut_gmTable, shortcut_gmTableItem, int32_t,
  (int32_t, KEY)
  (ColumnText, MEMO)
  (int32_t, DEFINE_KEY)
  (ColumnText, PARAMETER1)
  (ColumnText, PARAMETER2)
  (ColumnText, PARAMETER3)
  (ColumnText, PARAMETER4))

ZOV_TABLE(shortcut_groupTable, shortcut_groupTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, GROUP)
  (int32_t, SHORTCUT_BASE)
  (int32_t, ORDER))

struct shortcut_acquireTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(shortcut_acquireTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, ITEM)
    (ColumnText, ICON)
    (int32_t, DESC_, "_DESC")
    (int32_t, SHORT_CUT_TYPE)
    (int32_t, SHORTCUT))
};
class shortcut_acquireTable : public XJsonTable<int32_t, shortcut_acquireTableItem> {
 public:
  // A new list of every row whose ITEM is `item`, in row order.
  std::vector<shortcut_acquireTableItem*> GetShortcutKeys(int32_t item) const;
 ZOV_TABLE_CLASS(shortcut_acquireTable)
};

ZOV_TABLE(tutorial_subTable, tutorial_subTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, TUTORIAL_TRIGGER_GROUP)
  (int32_t, TUTORIAL_ACTION_GROUP)
  (int32_t, RESTART)
  (int32_t, SORT)
  (int32_t, EXCEPTION_TRIGGER_GROUP)
  (ColumnText, EXCEPTION_ACTION))

ZOV_TABLE(tutorial_triggerTable, tutorial_triggerTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, TUTORIAL_TRIGGER_GROUP)
  (int32_t, TRIGGER_BASE))

ZOV_TABLE(tutorial_exceptionTable, tutorial_exceptionTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, GROUP)
  (int32_t, TRIGGER_GROUP))

ZOV_TABLE(tutorial_actionTable, tutorial_actionTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, TUTORIAL_ACTION_GROUP)
  (int32_t, SHORTCUT_BASE)
  (int32_t, ORDER))

ZOV_TABLE(tutorial_sceneTable, tutorial_sceneTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, GROUP)
  (ColumnText, CHAR_RES_TYPE)
  (ColumnText, CHAR_RES)
  (int32_t, POSITION)
  (int32_t, NAME_HEXCOLOR)
  (int32_t, STRING_NAME)
  (int32_t, STRING_SUB)
  (int32_t, ORDER))

ZOV_TABLE(action_subTable, action_subTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, TUTORIAL_TRIGGER_GROUP)
  (int32_t, TUTORIAL_ACTION_GROUP))

ZOV_TABLE(action_triggerTable, action_triggerTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, TUTORIAL_TRIGGER_GROUP)
  (int32_t, TRIGGER_BASE))

ZOV_TABLE(scenario_subTable, scenario_subTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, SCENARIO_TRIGGER_GROUP)
  (int32_t, SCENARIO_ACTION_GROUP)
  (ColumnText, TARGET))

ZOV_TABLE(scenario_triggerTable, scenario_triggerTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, SCENARIO_TRIGGER_GROUP)
  (int32_t, TRIGGER_BASE))

ZOV_TABLE(object_focusTable, object_focusTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, GROUP)
  (ColumnText, EFF_RES_NAME)
  (ColumnText, OBJECT_ID)
  (ColumnText, OBJECT_TYPE)
  (int32_t, DESC)
  (int32_t, SHORTCUT)
  (int32_t, SHORTCUT_TYPE)
  (int32_t, IS_NEXT_BUTTON))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, action_subTableItem)
ZOV_TABLE_EXTERN(int32_t, action_triggerTableItem)
ZOV_TABLE_EXTERN(int32_t, object_focusTableItem)
ZOV_TABLE_EXTERN(int32_t, scenario_subTableItem)
ZOV_TABLE_EXTERN(int32_t, scenario_triggerTableItem)
ZOV_TABLE_EXTERN(int32_t, shortcut_acquireTableItem)
ZOV_TABLE_EXTERN(int32_t, shortcut_baseTableItem)
ZOV_TABLE_EXTERN(int32_t, shortcut_defineTableItem)
ZOV_TABLE_EXTERN(int32_t, shortcut_gmTableItem)
ZOV_TABLE_EXTERN(int32_t, shortcut_groupTableItem)
ZOV_TABLE_EXTERN(int32_t, trigger_baseTableItem)
ZOV_TABLE_EXTERN(int32_t, trigger_defineTableItem)
ZOV_TABLE_EXTERN(int32_t, tutorial_actionTableItem)
ZOV_TABLE_EXTERN(int32_t, tutorial_exceptionTableItem)
ZOV_TABLE_EXTERN(int32_t, tutorial_sceneTableItem)
ZOV_TABLE_EXTERN(int32_t, tutorial_subTableItem)
ZOV_TABLE_EXTERN(int32_t, tutorial_triggerTableItem)
