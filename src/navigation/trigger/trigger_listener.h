#pragma once
// Listeners and the listener group. A listener owns the conditions it builds
// when it is made; the group makes the listeners anew at every sector login,
// in a fixed order, and shows every delivered fact to each of them.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "navigation/trigger/trigger_condition.h"
#include "platform/rx/disposable.h"

namespace Zov::Trigger::Listener {

class BaseTriggerListener {
 public:
  virtual ~BaseTriggerListener();
  // The class name, for logs.
  virtual std::string Name() const = 0;
  std::vector<TriggerConditionPtr>& conditions() { return _condition; }
  // Every condition in list order, each with the same fact.
  void CheckAndRun(const TriggerPtr& fact);
  // Every condition drops all its facts and is open again.
  void ConditionReObserve();
  // The group has replaced this listener: what it started (a deferred step)
  // ends now, although the object outlives the delivery under way.
  void Retire();

 protected:
  TriggerCondition& AddCondition();
  // What the listener starts that outlives an action (a step deferred by a
  // frame); it ends when the listener is retired or destroyed.
  std::weak_ptr<Rx::CompositeDisposable> Routines() const { return _routines; }

 private:
  std::vector<TriggerConditionPtr> _condition;
  std::shared_ptr<Rx::CompositeDisposable> _routines = std::make_shared<Rx::CompositeDisposable>();
};

// A listener class as the group knows it: its name, its order (a class
// without one sorts last) and its constructor, which builds its conditions.
struct TriggerListenerOptionAttribute {
  std::string className;
  int Order = INT_MAX;
  std::function<std::unique_ptr<BaseTriggerListener>()> make;
};

}  // namespace Zov::Trigger::Listener

namespace Zov::Trigger {

class TriggerListenerGroup {
 public:
  TriggerListenerGroup();
  ~TriggerListenerGroup();
  TriggerListenerGroup(const TriggerListenerGroup&) = delete;
  TriggerListenerGroup& operator=(const TriggerListenerGroup&) = delete;

  // Makes the listeners anew and subscribes the group once to the trigger
  // target, after every listener is built.
  void Run();
  // The change callback of the trigger target.
  void TriggerUpdate();
  void AllResetAndReObserve();
  void ResetAndReObserve(const std::string& className);

  const std::vector<std::unique_ptr<Listener::BaseTriggerListener>>& Listeners() const { return _listeners; }
  const std::vector<Listener::TriggerListenerOptionAttribute>& ListenerTypes() const { return _triggerListenerTypeTypes; }

  // Adds a listener class to the program's list (a class of the same name is
  // replaced); the order is fixed when a group is made.
  static void RegisterListenerType(Listener::TriggerListenerOptionAttribute type);

 private:
  void Unsubscribe();

  std::vector<Listener::TriggerListenerOptionAttribute> _triggerListenerTypeTypes;
  std::vector<std::unique_ptr<Listener::BaseTriggerListener>> _listeners;
  std::vector<std::unique_ptr<Listener::BaseTriggerListener>> _retired;
  uint64_t _generation = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  Zov::Data::Local::LocalCallback _callback;
};

}  // namespace Zov::Trigger
