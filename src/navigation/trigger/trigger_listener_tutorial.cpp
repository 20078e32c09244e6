/*
 * Turns the tutorial tables into listener conditions. The constructor joins the trigger and
 * exception rows by group, then gives each usable tutorial_sub row a start condition and, where it
 * has exception groups, further conditions that apply while it runs. Starting sets the tutorial's
 * state to Running and runs its action group; the end of that group sets the state to End. The
 * state triggers tie the conditions together: "None" admits a start, "Running" admits an
 * exception.
 */
#include <map>
#include <vector>

#include "core/util/debug/debug.h"
#include "data/store/categories/tutorial.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/row_select.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/trigger/trigger_listeners.h"

namespace Zov::Trigger::Listener {

namespace {
using Zov::Data::Local::Trigger::TriggerType::TriggerTutorial;
using State = Zov::Data::Target::DataTutorial::TargetTutorial::State;
using Zov::Shortcut::Shortcut;

// What an action keeps of its `tutorial_sub` row (a copy: rows may be reloaded).
struct TutorialRow {
  int32_t key = 0;
  int32_t actionGroup = 0;
  std::string exceptionAction;
};

// The group ended, whatever its result: the tutorial ends.
std::function<void()> OnGroupEnd(int32_t key) {
  return [key] { Zov::Data::Manager::Tutorial::Data()->SetState(key, State::End, nullptr); };
}

bool StartAction(const TutorialRow& row) {
  // One tutorial at a time; the condition reopens and waits for its
  // completing fact again.
  if (Zov::Data::Manager::Tutorial::IsRunning()) return false;
  const int32_t group = row.actionGroup;
  const int32_t key = row.key;
  // The group is run from the callback given to SetState, and carries its own callback that sets
  // End. Both capture plain integers, so neither depends on the row's lifetime.
  Zov::Data::Manager::Tutorial::Data()->SetState(key, State::Running,
                                                 [group, key] { Shortcut::RunGroup(group, OnGroupEnd(key)); });
  return true;
}

// Stops the action group first, so that "restart" runs it afresh, with the same end callback as
// the first start. Any text other than "restart" or "end" does nothing beyond the stop.
bool ExceptionAction(const TutorialRow& row) {
  Shortcut::StopGroup(row.actionGroup);
  if (row.exceptionAction == "restart") {
    Shortcut::RunGroup(row.actionGroup, OnGroupEnd(row.key));
  } else if (row.exceptionAction == "end") {
    Zov::Data::Manager::Tutorial::Data()->SetState(row.key, State::End, nullptr);
  }
  return true;
}
}  // namespace

TriggerListenerTutorial::TriggerListenerTutorial() {
  namespace Table = Zov::Table;
  // Collects the trigger keys of each group: rows (5, 11) and (5, 12) become 5 -> {11, 12}.
  std::map<int32_t, std::vector<int32_t>> triggerGroups;
  for (const auto& entry : Table::Manager::tutorial_trigger.dicData) {
    triggerGroups[entry.value->TUTORIAL_TRIGGER_GROUP].push_back(entry.value->TRIGGER_BASE);
  }
  // The values here are trigger groups, not trigger keys, so an exception takes a second lookup in
  // triggerGroups below.
  std::map<int32_t, std::vector<int32_t>> exceptionGroups;
  for (const auto& entry : Table::Manager::tutorial_exception.dicData) {
    exceptionGroups[entry.value->GROUP].push_back(entry.value->TRIGGER_GROUP);
  }
  const auto rows = Table::detail::SortedRows(
      Table::Manager::tutorial_sub, [](const auto&) { return true; }, [](const auto& r) { return r.SORT; });
  for (const auto* sub : rows) {
    auto group = triggerGroups.find(sub->TUTORIAL_TRIGGER_GROUP);
    if (group == triggerGroups.end()) {
      Debug::LogErrorFormat("tutorial_sub {0} : tutorial_trigger has no TUTORIAL_TRIGGER_GROUP {1}, the tutorial is skipped",
                            sub->KEY, sub->TUTORIAL_TRIGGER_GROUP);
      // Leaves out the row's exception conditions as well, since they are added further down.
      continue;
    }
    TutorialRow row;
    row.key = sub->KEY;
    row.actionGroup = sub->TUTORIAL_ACTION_GROUP;
    row.exceptionAction = sub->EXCEPTION_ACTION;
    const std::string id = std::to_string(row.key);
    // The action captures the row by value because it runs long after this loop's local is gone.
    AddCondition()
        .AddTriggerByBaseKeys(group->second)
        .AddTriggerByType<TriggerTutorial>(id, {"None"})
        .SetOnAction([row](TriggerCondition&) { return StartAction(row); });

    auto exceptions = exceptionGroups.find(sub->EXCEPTION_TRIGGER_GROUP);
    // Group 0 means no exceptions. A group without rows is passed over silently, and the start
    // condition added above remains.
    if (sub->EXCEPTION_TRIGGER_GROUP == 0 || exceptions == exceptionGroups.end()) continue;
    for (int32_t exceptionTriggerGroup : exceptions->second) {
      auto triggers = triggerGroups.find(exceptionTriggerGroup);
      if (triggers == triggerGroups.end()) {
        Debug::LogErrorFormat("tutorial_exception {0} : tutorial_trigger has no TUTORIAL_TRIGGER_GROUP {1}, the exception is skipped",
                              sub->EXCEPTION_TRIGGER_GROUP, exceptionTriggerGroup);
        continue;
      }
      AddCondition()
          .AddTriggerByBaseKeys(triggers->second)
          .AddTriggerByType<TriggerTutorial>(id, {"Running"})
          .SetOnAction([row](TriggerCondition&) { return ExceptionAction(row); });
    }
  }
}

}  // namespace Zov::Trigger::Listener
