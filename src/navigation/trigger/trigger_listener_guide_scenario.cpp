/*
 * Turns rows of the guidance tables into trigger conditions for the guide and scenario listeners,
 * and registers the built-in listener classes. Both constructors first collect trigger keys by
 * group, then add one condition for each sub row whose group exists. When a guide condition fires,
 * it waits a frame before playing its shortcut group and is reopened afterwards, while a scenario
 * condition adds its scenario at once. Registration has to come before a TriggerListenerGroup is
 * constructed, because the group copies the list of classes at that moment.
 */
#include <climits>
#include <map>
#include <vector>

#include "core/data/module_type.h"
#include "core/util/debug/debug.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/scenario.h"
#include "data/store/categories/tutorial.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/trigger/trigger_listeners.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Trigger::Listener {

namespace {
using Zov::Shortcut::Shortcut;

// Inverts a trigger table into group number to trigger keys, with the keys in table order. Rows
// with keys 101 and 102 in group 1 and key 205 in group 2 give {1: [101, 102], 2: [205]}. A group
// without rows has no entry, which is how the constructors detect a bad reference.
template <class Table, class GroupOf>
std::map<int32_t, std::vector<int32_t>> TriggerGroups(const Table& table, GroupOf groupOf) {
  std::map<int32_t, std::vector<int32_t>> groups;
  for (const auto& entry : table.dicData) groups[groupOf(*entry.value)].push_back(entry.value->TRIGGER_BASE);
  return groups;
}

// Without a command center the level counts as INT_MAX, so a guide stays off unless the configured
// maximum is INT_MAX too.
int32_t CommandCenterLevel() {
  auto commandCenter = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return commandCenter ? commandCenter->Level() : INT_MAX;
}

// After one frame: play the guide unless a shortcut or a tutorial guides the
// player already; either way the guide needs all its facts again afterwards.
void PlayGuide(const std::weak_ptr<TriggerCondition>& weakCondition, int32_t actionGroup) {
  // The listener owns the condition, so a failed lock means the listener is gone and there is
  // nothing left to play or reopen.
  auto condition = weakCondition.lock();
  if (!condition) return;
  if (Shortcut::IsRunningShortcut()) {
    std::string running;
    for (const std::string& name : Shortcut::RunningShortcuts()) running += (running.empty() ? "" : ", ") + name;
    ZOV_LOG("the guide of shortcut group {0} waits : shortcuts under way : {1}", actionGroup, running);
    condition->ReObserve({});
    return;
  }
  if (Zov::Data::Manager::Tutorial::IsRunning()) {
    condition->ReObserve({});
    return;
  }
  // Here the reopening is left to the callback given to RunGroup. It holds the condition weakly as
  // well, because the listeners may be replaced while the shortcuts are still running.
  Shortcut::RunGroup(actionGroup, [weakCondition] {
    if (auto played = weakCondition.lock()) played->ReObserve({});
  });
}
}  // namespace

TriggerListenerGuide::TriggerListenerGuide() {
  namespace Table = Zov::Table;
  const auto groups =
      TriggerGroups(Table::Manager::action_trigger, [](const auto& row) { return row.TUTORIAL_TRIGGER_GROUP; });
  for (const auto& entry : Table::Manager::action_sub.dicData) {
    const auto& sub = *entry.value;
    auto group = groups.find(sub.TUTORIAL_TRIGGER_GROUP);
    if (group == groups.end()) {
      Debug::LogErrorFormat("action_sub {0} : action_trigger has no TUTORIAL_TRIGGER_GROUP {1}, the guide is skipped", sub.KEY,
                            sub.TUTORIAL_TRIGGER_GROUP);
      continue;
    }
    TriggerCondition& condition = AddCondition();
    // Points to the condition AddCondition has just appended. The action is stored in that same
    // condition, so a shared pointer captured there would form a cycle and never be freed.
    std::weak_ptr<TriggerCondition> weakCondition = conditions().back();
    const int32_t actionGroup = sub.TUTORIAL_ACTION_GROUP;
    std::weak_ptr<Rx::CompositeDisposable> deferred = Routines();
    condition.AddTriggerByBaseKeys(group->second).SetOnAction([weakCondition, actionGroup, deferred](TriggerCondition&) {
      const int32_t maxLevel = Table::Manager::game_config.GetInt("TRIGGER_ACTION_MAX_LEVEL");
      // Read when the condition fires, so the current level counts: with a maximum of 10, a
      // command center at level 10 still gets the guide and one at level 11 doesn't.
      if (maxLevel >= CommandCenterLevel()) {
        if (auto owner = deferred.lock()) {
          // The timer is handed to the listener's routines, so retiring the listener within that
          // frame cancels the step. The busy checks in PlayGuide therefore see the state one frame
          // after the trigger.
          owner->Add(Rx::TimerFrame(1, Rx::FrameCountType::EndOfFrame).Subscribe([weakCondition, actionGroup](int64_t) {
            PlayGuide(weakCondition, actionGroup);
          }));
        }
      }
      return true;
    });
  }
}

TriggerListenerScenario::TriggerListenerScenario() {
  namespace Table = Zov::Table;
  const auto groups =
      TriggerGroups(Table::Manager::scenario_trigger, [](const auto& row) { return row.SCENARIO_TRIGGER_GROUP; });
  for (const auto& entry : Table::Manager::scenario_sub.dicData) {
    const auto& sub = *entry.value;
    auto group = groups.find(sub.SCENARIO_TRIGGER_GROUP);
    if (group == groups.end()) {
      Debug::LogErrorFormat("scenario_sub {0} : scenario_trigger has no SCENARIO_TRIGGER_GROUP {1}, the scenario is skipped",
                            sub.KEY, sub.SCENARIO_TRIGGER_GROUP);
      continue;
    }
    // Copied out of the row so that the action, which runs long after this loop, holds a plain
    // number instead of a reference into the table.
    const int32_t key = sub.KEY;
    AddCondition().AddTriggerByBaseKeys(group->second).SetOnAction([key](TriggerCondition&) {
      Zov::Data::Manager::Scenario::AddScenario(key);
      return true;
    });
  }
}

// The kOrder values decide the sequence in which listeners see a fact, not the order of these
// calls. Calling this again replaces the entries by class name and adds no duplicates.
void RegisterBuiltInListeners() {
  TriggerListenerGroup::RegisterListenerType({TriggerListenerTutorial::kClassName, TriggerListenerTutorial::kOrder,
                                              [] { return std::make_unique<TriggerListenerTutorial>(); }});
  TriggerListenerGroup::RegisterListenerType({TriggerListenerOrderedToast::kClassName, TriggerListenerOrderedToast::kOrder,
                                              [] { return std::make_unique<TriggerListenerOrderedToast>(); }});
  TriggerListenerGroup::RegisterListenerType({TriggerListenerGuide::kClassName, TriggerListenerGuide::kOrder,
                                              [] { return std::make_unique<TriggerListenerGuide>(); }});
  TriggerListenerGroup::RegisterListenerType({TriggerListenerScenario::kClassName, TriggerListenerScenario::kOrder,
                                              [] { return std::make_unique<TriggerListenerScenario>(); }});
}

}  // namespace Zov::Trigger::Listener
