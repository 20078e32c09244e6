#pragma once
// Keyed countdown registries: one per feature (tasks, fleets, events, skills,
// time capsules, skins), each mapping a key of the feature to one timer on the
// game clock, with an optional local notification per key.
//
// - Adding a key that is present re-sets its timer (same object, no second
//   begin) instead of making a second one.
// - A timer that ends or is cancelled leaves its registry by itself, and its
//   notification is cancelled. The registry's own end and cancel handlers run
//   before any handler of a caller, so a caller's handler already sees the key
//   gone.
// - Every registry is released together (`TimerInstance::ReleaseAll`) at
//   start-up and when the player leaves a game mode; the next `Instance` makes
//   a fresh registry and runs its `Initialize` again.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/number/number.h"
#include "core/time/itimer.h"
#include "core/time/local_notification_seam.h"
#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "platform/engine/date_time.h"

namespace Zov {

class TimerInstance : public std::enable_shared_from_this<TimerInstance> {
 public:
  virtual ~TimerInstance() = default;
  virtual void Release() = 0;

  // Releases every registry, in the order they were made, and forgets them.
  static void ReleaseAll();
  // How many registries are alive (tests, diagnostics).
  static size_t InstanceCount();

 protected:
  // _timerInstances: every live registry, in order of creation.
  static std::vector<std::shared_ptr<TimerInstance>>& TimerInstances();
  static void Forget(const TimerInstance* instance);
};

template <class TKey, class T>
class GenericTimer : public TimerInstance {
 public:
  using ITimerPtr = Vantel::Utility::ITimerPtr;
  using Timers = std::vector<std::pair<TKey, ITimerPtr>>;

  // The registry's single instance, made (and initialised) on first use.
  static std::shared_ptr<T> Instance() {
    if (auto existing = InstanceSlot().lock()) return existing;
    for (const auto& instance : TimerInstances()) {
      if (auto typed = std::dynamic_pointer_cast<T>(instance)) {
        InstanceSlot() = typed;
        return typed;
      }
    }
    auto created = std::make_shared<T>();
    created->Initialize();
    TimerInstances().push_back(created);
    InstanceSlot() = created;
    return created;
  }

  // Every key with its timer, in the order the keys were added.
  const Timers& All() const { return _taskTimers; }

  // The key's timer, or null.
  ITimerPtr Get(const TKey& key) const {
    for (const auto& [k, timer] : _taskTimers) {
      if (k == key) return timer;
    }
    return nullptr;
  }

  bool IsWorking(const TKey& key) const {
    ITimerPtr timer = Get(key);
    return timer && timer->IsWorking();
  }

  // Span [start, end] in ticks since the epoch. An empty span gives the null
  // timer and leaves the key absent.
  ITimerPtr AddOrSet(const TKey& key, int64_t start, int64_t end) {
    if (ITimerPtr present = Get(key); present && !present->IsDisposed()) {
      present->Set(start, end);
      return present;
    }
    Remove(key);
    return Track(key, Vantel::Utility::Timer::Create(start, end, int64_t{0}));
  }

  // `duration` ticks from now.
  ITimerPtr AddOrSet(const TKey& key, int64_t duration) {
    if (ITimerPtr present = Get(key); present && !present->IsDisposed()) {
      const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
      present->Set(now, Zov::Number::Add(now, duration));
      return present;
    }
    Remove(key);
    return Track(key, Vantel::Utility::Timer::Create(duration, int64_t{0}, false));
  }

  // The forms above, then a notification for the timer's remaining time.
  ITimerPtr AddOrSet(const TKey& key, int64_t start, int64_t end, const std::string& notificationTitle,
                     const std::string& notificationMessage, int shortcutId) {
    ITimerPtr timer = AddOrSet(key, start, end);
    RegisterNotification(key, timer, notificationTitle, notificationMessage, shortcutId);
    return timer;
  }
  ITimerPtr AddOrSet(const TKey& key, int64_t duration, const std::string& notificationTitle,
                     const std::string& notificationMessage, int shortcutId) {
    ITimerPtr timer = AddOrSet(key, duration);
    RegisterNotification(key, timer, notificationTitle, notificationMessage, shortcutId);
    return timer;
  }

  // Epoch seconds, and durations in seconds (rounded to whole milliseconds).
  ITimerPtr AddOrSetWithSeconds(const TKey& key, int64_t start, int64_t end) {
    return AddOrSet(key, Vantel::Utility::Timer::SecondsToTick(start), Vantel::Utility::Timer::SecondsToTick(end));
  }
  ITimerPtr AddOrSetWithSeconds(const TKey& key, double duration) {
    return AddOrSet(key, Utility::Time::Extensions::SecondsToTick(duration));
  }
  ITimerPtr AddOrSetWithSeconds(const TKey& key, int64_t start, int64_t end, const std::string& notificationTitle,
                                const std::string& notificationMessage, int shordutId) {
    return AddOrSet(key, Vantel::Utility::Timer::SecondsToTick(start), Vantel::Utility::Timer::SecondsToTick(end),
                    notificationTitle, notificationMessage, shordutId);
  }
  ITimerPtr AddOrSetWithSeconds(const TKey& key, double duration, const std::string& notificationTitle,
                                const std::string& notificationMessage, int shordutId) {
    return AddOrSet(key, Utility::Time::Extensions::SecondsToTick(duration), notificationTitle, notificationMessage,
                    shordutId);
  }

  // Stops the key's timer (cancel notices: the registry's, then the callers').
  void Cancel(const TKey& key) {
    if (ITimerPtr timer = Get(key)) timer->Stop();
  }
  // Ends the key's timer now (end notices: the registry's, then the callers').
  void Complete(const TKey& key) {
    if (ITimerPtr timer = Get(key)) timer->End();
  }

  // A notification for the remaining time of the key's current timer.
  void RegisterNotification(const TKey& key, const std::string& notificationTitle,
                            const std::string& notificationMessage, int shordutId) {
    if (ITimerPtr timer = Get(key)) {
      RegisterNotification(key, timer, notificationTitle, notificationMessage, shordutId);
    }
  }
  void RegisterNotification(const TKey& key, const ITimerPtr& timer, const std::string& notificationTitle,
                            const std::string& notificationMessage, int shordutId) {
    if (!timer) return;
    RegisterNotification(key, Engine::TimeSpan::FromTicks(timer->RemainTicks()), notificationTitle,
                         notificationMessage, shordutId);
  }
  // Nothing when the key is filtered out or 2 seconds or less remain.
  void RegisterNotification(const TKey& key, Engine::TimeSpan timeSpan, const std::string& notificationTitle,
                            const std::string& notificationMessage, int shorcutId) {
    if (!FilterBy(key)) return;
    if (timeSpan.Ticks() <= 2 * Engine::TimeSpan::TicksPerSecond) return;
    LocalNotificationSeam::Manager().RegisterNotification(KeyToInt(key), timeSpan, notificationTitle,
                                                          notificationMessage, shorcutId);
  }

  void CancelNotification(const TKey& key) { LocalNotificationSeam::Manager().CancelNotification(KeyToInt(key)); }

  // Cancels the notifications of every key present; keys and timers stay.
  void CancelAllNotification() {
    Timers present = _taskTimers;
    for (const auto& entry : present) CancelNotification(entry.first);
  }

  // Removes a present key and cancels its notification.
  void OnRemove(const TKey& key) {
    if (!Contains(key)) return;
    CancelNotification(key);
    Remove(key);
  }

  // Stops every timer (their cancel notices run), empties the registry and
  // forgets it, so the next Instance makes a new one.
  void Release() override {
    std::shared_ptr<TimerInstance> keep = shared_from_this();
    Timers present = _taskTimers;
    for (const auto& entry : present) {
      if (entry.second) entry.second->Stop();
    }
    _taskTimers.clear();
    if (InstanceSlot().lock().get() == this) InstanceSlot().reset();
    Forget(this);
  }

  // Run once right after the registry is made.
  virtual void Initialize() {}
  // Whether a notification may be scheduled for the key.
  virtual bool FilterBy(const TKey& /*key*/) { return true; }
  // The key's notification id.
  virtual int KeyToInt(const TKey& key) = 0;

 protected:
  Timers _taskTimers;

 private:
  // _instance (one per concrete registry); the live list owns the registry.
  static std::weak_ptr<T>& InstanceSlot() {
    static std::weak_ptr<T> slot;
    return slot;
  }

  bool Contains(const TKey& key) const {
    for (const auto& entry : _taskTimers) {
      if (entry.first == key) return true;
    }
    return false;
  }

  void Remove(const TKey& key) {
    std::erase_if(_taskTimers, [&](const auto& entry) { return entry.first == key; });
  }

  ITimerPtr Track(const TKey& key, ITimerPtr timer) {
    if (timer == Vantel::Utility::Timer::NullTimerInstance()) return timer;
    _taskTimers.emplace_back(key, timer);
    std::weak_ptr<TimerInstance> weak = weak_from_this();
    std::weak_ptr<Vantel::Utility::ITimer> tracked = timer;
    // Only while the key still holds this timer: a caller may run an old timer
    // again after the key got a new one.
    auto remove = [weak, tracked, key](const ITimerPtr&) {
      auto self = std::static_pointer_cast<GenericTimer>(weak.lock());
      if (self && self->Get(key) == tracked.lock()) self->OnRemove(key);
    };
    timer->ObservableOnEnd().Subscribe(remove);
    timer->ObservableOnCanceled().Subscribe(remove);
    timer->Start();
    return timer;
  }
};

}  // namespace Zov
