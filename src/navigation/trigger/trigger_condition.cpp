/*
 * Collects triggers and, when a fact is delivered, tests them together and runs the stored
 * actions. The adders all end in the same list, whether they start from table keys, a type id, a
 * kind or a finished object, and they return the condition so that calls can be chained. Facts
 * enter through UpdateAndCheckAndRun, which raises the complete flag; while it is up, further
 * facts are ignored until a false answer or ReObserve lowers it.
 */
#include "navigation/trigger/trigger_condition.h"

#include "core/util/debug/debug.h"
#include "data/tables/guidance_tables.h"
#include "navigation/trigger/trigger.h"

namespace Zov::Trigger {

TriggerCondition& TriggerCondition::AddTriggerByBaseKeys(const std::vector<int32_t>& keys) {
  for (int32_t key : keys) {
    const auto* row = Trigger::TriggerBaseRow(key);
    if (!row) {
      Debug::LogErrorFormat("trigger_base has no such KEY : {0}", key);
      continue;
    }
    // The lookup logs an unknown type id and passes over 0 silently; either way only this key is
    // dropped and the remaining keys still load.
    const TriggerKind* kind = GetTriggerTypeByDefineKey(row->DEFINE_KEY);
    if (!kind) continue;
    AddTriggerByType(kind, row->TARGET, Trigger::GetTriggerBaseTableValues(key));
  }
  return *this;
}

TriggerCondition& TriggerCondition::AddByDefineKey(int32_t defineKey, const std::string& target,
                                                   const std::vector<std::string>& values) {
  return AddTriggerByType(GetTriggerTypeByDefineKey(defineKey), target, values);
}

TriggerCondition& TriggerCondition::AddTriggerByType(const TriggerKind* kind, const std::string& target,
                                                     const std::vector<std::string>& values) {
  if (!kind) return *this;
  TriggerPtr trigger = kind->make();
  trigger->SetTarget(target);
  trigger->SetValues(values);
  _triggers.push_back(std::move(trigger));
  return *this;
}

TriggerCondition& TriggerCondition::AddTrigger(const TriggerPtr& trigger) {
  if (trigger) _triggers.push_back(trigger);
  return *this;
}

TriggerCondition& TriggerCondition::SetOnAction(Action action) {
  _onAction.clear();
  if (action) _onAction.emplace_back(_nextActionId++, std::move(action));
  return *this;
}

size_t TriggerCondition::AddOnAction(Action action) {
  // Ids start at 1, so the 0 returned for an empty action never names an entry, and
  // RemoveOnAction(0) removes nothing.
  if (!action) return 0;
  _onAction.emplace_back(_nextActionId, std::move(action));
  return _nextActionId++;
}

void TriggerCondition::RemoveOnAction(size_t id) {
  std::erase_if(_onAction, [id](const auto& entry) { return entry.first == id; });
}

const TriggerKind* TriggerCondition::GetTriggerTypeByDefineKey(int32_t defineKey) {
  if (defineKey == 0) return nullptr;
  const auto& category = Trigger::TriggerCategory();
  auto it = category.find(std::to_string(defineKey));
  if (it == category.end()) {
    Debug::LogErrorFormat("no implemented trigger type has the type id : {0}", defineKey);
    return nullptr;
  }
  return it->second;
}

bool TriggerCondition::UpdateAndCheckAndRun(const TriggerPtr& fact) {
  if (_isComplete || !fact) return false;
  // Every trigger gets the fact before the first check, because checking stops at the first
  // trigger that fails and the later ones would miss the fact.
  for (const TriggerPtr& trigger : _triggers) trigger->Offer(fact);
  for (const TriggerPtr& trigger : _triggers) {
    if (!trigger->Check()) return false;
  }
  // Raised before the actions run, so a fact delivered from inside an action returns at once
  // instead of running them again. Without actions the condition stays complete, although the call
  // returns false.
  _isComplete = true;
  if (_onAction.empty()) return false;
  // A copy: an action may change the list of actions while it runs.
  const auto actions = _onAction;
  bool answer = false;
  for (const auto& entry : actions) answer = entry.second(*this);
  if (answer) {
    for (const TriggerPtr& trigger : _triggers) trigger->Clear();
    return true;
  }
  for (const TriggerPtr& trigger : _triggers) {
    if (trigger->IsSameTarget(*fact)) trigger->Clear();
  }
  _isComplete = false;
  return false;
}

void TriggerCondition::ClearInputData(const std::vector<TriggerPtr>& facts) {
  for (const TriggerPtr& trigger : _triggers) {
    // Only an empty list clears everything; a list holding nothing but null facts clears nothing.
    if (facts.empty()) {
      trigger->Clear();
      continue;
    }
    for (const TriggerPtr& fact : facts) {
      if (fact && trigger->IsSameTarget(*fact)) {
        trigger->Clear();
        break;
      }
    }
  }
}

void TriggerCondition::ReObserve(const std::vector<TriggerPtr>& facts) {
  ClearInputData(facts);
  _isComplete = false;
}

}  // namespace Zov::Trigger
