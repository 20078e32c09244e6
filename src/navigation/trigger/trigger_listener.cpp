#include "navigation/trigger/trigger_listener.h"

#include <algorithm>

#include "platform/engine/frame_loop.h"

namespace Zov::Trigger::Listener {

BaseTriggerListener::~BaseTriggerListener() { _routines->Dispose(); }

void BaseTriggerListener::Retire() { _routines->Dispose(); }

void BaseTriggerListener::CheckAndRun(const TriggerPtr& fact) {
  // By index: the list is never changed while a fact is delivered, but an
  // action may deliver nested facts to this same listener.
  for (size_t i = 0; i < _condition.size(); ++i) {
    TriggerConditionPtr condition = _condition[i];
    condition->UpdateAndCheckAndRun(fact);
  }
}

void BaseTriggerListener::ConditionReObserve() {
  for (const TriggerConditionPtr& condition : _condition) condition->ReObserve({});
}

TriggerCondition& BaseTriggerListener::AddCondition() {
  _condition.push_back(std::make_shared<TriggerCondition>());
  return *_condition.back();
}

}  // namespace Zov::Trigger::Listener

namespace Zov::Trigger {

namespace {
using Zov::Data::Local::Trigger::Target::TargetTrigger;
namespace Local = Zov::Data::Local;

std::vector<Listener::TriggerListenerOptionAttribute>& RegisteredTypes() {
  static Engine::ResettableStatic<std::vector<Listener::TriggerListenerOptionAttribute>> types(
      "Zov.Trigger.TriggerListenerGroup.types");
  return *types;
}

}  // namespace

void TriggerListenerGroup::RegisterListenerType(Listener::TriggerListenerOptionAttribute type) {
  auto& types = RegisteredTypes();
  auto it = std::find_if(types.begin(), types.end(), [&](const auto& t) { return t.className == type.className; });
  if (it != types.end()) {
    *it = std::move(type);
  } else {
    types.push_back(std::move(type));
  }
}

TriggerListenerGroup::TriggerListenerGroup() : _triggerListenerTypeTypes(RegisteredTypes()) {
  std::stable_sort(_triggerListenerTypeTypes.begin(), _triggerListenerTypeTypes.end(),
                   [](const auto& a, const auto& b) { return a.Order < b.Order; });
  // The store may outlive the group (static resets run in any order): the
  // callback checks that the group is still there, and the destructor does
  // not reach into the store.
  auto alive = _alive;
  _callback = Zov::Data::MakeCallback<Local::ITargetData<>>([this, alive](const Local::ITargetDataPtr&) {
    if (*alive) TriggerUpdate();
  });
}

TriggerListenerGroup::~TriggerListenerGroup() { *_alive = false; }

void TriggerListenerGroup::Unsubscribe() { Local::Manager::RemoveOnChangeTargetDataCallback<TargetTrigger>(_callback); }

void TriggerListenerGroup::Run() {
  // An action may start the group anew while a fact is being delivered: the
  // old listeners stay alive until the next run but receive nothing more, and
  // nothing they started acts in the session that begins now.
  ++_generation;
  _retired = std::move(_listeners);
  _listeners.clear();
  for (const auto& listener : _retired) listener->Retire();
  Unsubscribe();
  for (const auto& type : _triggerListenerTypeTypes) {
    if (!type.make) continue;
    if (auto listener = type.make()) _listeners.push_back(std::move(listener));
  }
  Local::Manager::AddOnChangeTargetDataCallback<TargetTrigger>(_callback);
}

void TriggerListenerGroup::TriggerUpdate() {
  auto target = Local::Manager::GetTargetData<TargetTrigger>();
  if (!target || !target->Trigger) return;
  // The fact is read once: a nested delivery replaces the target's fact.
  const TriggerPtr fact = target->Trigger;
  const uint64_t generation = _generation;
  for (size_t i = 0; i < _listeners.size() && generation == _generation; ++i) _listeners[i]->CheckAndRun(fact);
}

void TriggerListenerGroup::AllResetAndReObserve() {
  for (const auto& listener : _listeners) listener->ConditionReObserve();
}

void TriggerListenerGroup::ResetAndReObserve(const std::string& className) {
  for (const auto& listener : _listeners) {
    if (listener->Name() == className) {
      listener->ConditionReObserve();
      return;
    }
  }
}

}  // namespace Zov::Trigger
