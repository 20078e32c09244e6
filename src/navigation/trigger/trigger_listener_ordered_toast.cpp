/*
 * Builds the conditions that wake the ordered toast queue: a page, popup or focus overlay opening
 * or closing, a tutorial ending, and the command centre module's level. They share one action,
 * which asks the queue for its next step and then observes its own condition again.
 */
#include <vector>

#include "data/store/local/ordered_toast.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "navigation/trigger/trigger_listeners.h"

namespace Zov::Trigger::Listener {

namespace {
namespace TT = Zov::Data::Local::Trigger::TriggerType;

const std::vector<std::string>& TargetUis() {
  // The generic page and popup targets and the tutorial focus overlay page.
  static const std::vector<std::string> targetUis{TT::TriggerUI::PAGE, TT::TriggerUI::POPUP, "UiFocus"};
  return targetUis;
}

// Wakes the queue and stays open for the next such fact.
bool WakeQueue(TriggerCondition& condition) {
  Zov::Data::Local::OrderedToast::OrderedToast::NextProcess();
  condition.ReObserve({});
  return true;
}
}  // namespace

TriggerListenerOrderedToast::TriggerListenerOrderedToast() {
  for (const std::string& target : TargetUis()) {
    for (const char* state : {"Open", "Close"}) {
      AddCondition().AddTriggerByType<TT::TriggerUI>(target, {state}).SetOnAction(WakeQueue);
    }
  }
  for (const auto& entry : Zov::Table::Manager::tutorial_sub.dicData) {
    AddCondition().AddTriggerByType<TT::TriggerTutorial>(std::to_string(entry.value->KEY), {"End"}).SetOnAction(WakeQueue);
  }
  // "High" is a strict comparison in TriggerLevel::Check, so level 1 needs its own "Equals"
  // condition. Together the two cover every level from 1 up: 1 matches the first, 2 the second.
  AddCondition().AddTriggerByType<TT::TriggerLevel>("Module:commandcenter", {"1", "Equals"}).SetOnAction(WakeQueue);
  AddCondition().AddTriggerByType<TT::TriggerLevel>("Module:commandcenter", {"1", "High"}).SetOnAction(WakeQueue);
}

}  // namespace Zov::Trigger::Listener
