#pragma once
// A listener condition: a list of triggers and an action. Every delivered
// fact is offered to every trigger; the moment every trigger holds, the
// condition becomes complete and runs its action. An action that answers true
// leaves the condition complete (unless it reopened it itself); one that
// answers false drops the triggers of the fact just offered and reopens it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "navigation/trigger/trigger_type.h"

namespace Zov::Trigger {

using Zov::Data::Local::Trigger::TriggerType::TriggerKind;
using Zov::Data::Local::Trigger::TriggerType::TriggerPtr;

class TriggerCondition {
 public:
  using Action = std::function<bool(TriggerCondition&)>;

  // One trigger per `trigger_base` key; a missing row is logged and skipped.
  TriggerCondition& AddTriggerByBaseKeys(const std::vector<int32_t>& keys);
  TriggerCondition& AddByDefineKey(int32_t defineKey, const std::string& target, const std::vector<std::string>& values);
  // A new object of the kind with the target and the values ("none" dropped);
  // nothing for an empty kind.
  TriggerCondition& AddTriggerByType(const TriggerKind* kind, const std::string& target,
                                     const std::vector<std::string>& values);
  template <class T>
  TriggerCondition& AddTriggerByType(const std::string& target, const std::vector<std::string>& values) {
    return AddTriggerByType(&T::StaticKind(), target, values);
  }
  TriggerCondition& AddTrigger(const TriggerPtr& trigger);

  // Replaces every action.
  TriggerCondition& SetOnAction(Action action);
  // The event: actions run in the order of adding; the last one's answer
  // counts. The id removes the action again.
  size_t AddOnAction(Action action);
  void RemoveOnAction(size_t id);

  const std::vector<TriggerPtr>& triggers() const { return _triggers; }
  bool IsComplete() const { return _isComplete; }

  // The kind of a type id; none for 0 and, logged, for an unknown id.
  static const TriggerKind* GetTriggerTypeByDefineKey(int32_t defineKey);

  // Offers the fact and runs the action when every trigger holds; true only
  // when the action ran and answered true.
  bool UpdateAndCheckAndRun(const TriggerPtr& fact);
  // Empty: every trigger forgets its fact; else the triggers of the same
  // target as one of the facts.
  void ClearInputData(const std::vector<TriggerPtr>& facts);
  // ClearInputData, then the condition is open again.
  void ReObserve(const std::vector<TriggerPtr>& facts);

 private:
  bool _isComplete = false;
  std::vector<std::pair<size_t, Action>> _onAction;
  size_t _nextActionId = 1;
  std::vector<TriggerPtr> _triggers;
};

using TriggerConditionPtr = std::shared_ptr<TriggerCondition>;

}  // namespace Zov::Trigger
