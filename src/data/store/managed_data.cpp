#include "data/store/managed_data.h"

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "core/util/debug/debug.h"
#include "data/store/store_watch.h"

namespace Zov::Data::detail {

// Named, not file-local: the container's shared state, which has linkage,
// holds them.
struct Subscription {
  std::shared_ptr<const void> callback;
  ManagedDataCore::CallFunction call;
};

using Subscriptions = std::vector<Subscription>;

namespace {

void CallInterface(const void* callback, const ITargetDataPtr& target, void*) {
  (*static_cast<const OnChange<ITargetData<>>*>(callback))(target);
}

}  // namespace

// What a container shares with its update events.
struct ManagedState {
  // The container's key, for the log.
  std::string key;
  ITargetDataPtr target;
  // `target` as the container's target class; null exactly when `target` is.
  void* view = nullptr;
  // The change callbacks. Replaced as a whole on every add and remove, so a
  // notification under way calls the callbacks that were subscribed when it
  // began.
  std::shared_ptr<const Subscriptions> OnValueUpdatedEvent = std::make_shared<const Subscriptions>();

  // Tells every change callback, in subscription order (nothing without one).
  void OnValueUpdated() const {
    const std::shared_ptr<const Subscriptions> list = OnValueUpdatedEvent;
    if (list->empty()) return;
    // Every callback of one notification sees the target held when it began.
    const ITargetDataPtr current = target;
    void* const currentView = view;
    // One failing callback is logged; the others are told all the same.
    for (const Subscription& entry : *list) {
      try {
        entry.call(entry.callback.get(), current, currentView);
      } catch (const InvalidOperationException&) {
        throw;
      } catch (const std::exception& error) {
        Debug::LogErrorFormat("Zov.Data.Manager: a change callback of {0} failed: {1}", key, error.what());
      }
    }
  }

  bool Apply(ManagedDataCore::UpdateFunction update, const SourceDataPtr& record) const {
    // Kept alive while it updates, even if an update replaces it.
    const ITargetDataPtr current = target;
    if (!current) return false;
    const bool changed = update(view, record);
    if (changed && storeWatch.applied) storeWatch.applied(key);
    return changed;
  }
};

ManagedDataCore::ManagedDataCore(std::string key, ViewFunction viewOf, ITargetDataPtr target, void* view)
    : _key(std::move(key)), _viewOf(viewOf), _state(std::make_shared<ManagedState>()) {
  _state->key = _key;
  _state->target = std::move(target);
  _state->view = _state->target ? view : nullptr;
}

ManagedDataCore::~ManagedDataCore() = default;

std::shared_ptr<ManagedDataCore> ManagedDataCore::Enter(ManagedDataCore* made) {
  std::shared_ptr<ManagedDataCore> owner(made);
  Manager::ResisterManagedData(owner->Key(), owner);
  return owner;
}

const std::string& ManagedDataCore::Key() const { return _key; }

ITargetDataPtr ManagedDataCore::Data() const { return _state->target; }

const ITargetDataPtr& ManagedDataCore::HeldTarget() const { return _state->target; }

void* ManagedDataCore::HeldView() const { return _state->view; }

void ManagedDataCore::Store(ITargetDataPtr target, void* view) {
  _state->view = target ? view : nullptr;
  _state->target = std::move(target);
  _state->OnValueUpdated();
}

void ManagedDataCore::SetData(const ITargetDataPtr& data) {
  void* view = data ? _viewOf(data.get()) : nullptr;
  Store(view ? data : nullptr, view);
}

void ManagedDataCore::Subscribe(std::shared_ptr<const void> callback, CallFunction call) {
  if (!callback) return;
  auto next = std::make_shared<Subscriptions>(*_state->OnValueUpdatedEvent);
  next->push_back(Subscription{std::move(callback), call});
  _state->OnValueUpdatedEvent = std::move(next);
}

void ManagedDataCore::Unsubscribe(const void* callback) {
  if (!callback) return;
  // The last subscription of that callback goes first, as a multicast delegate removes it.
  const Subscriptions& list = *_state->OnValueUpdatedEvent;
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i].callback.get() != callback) continue;
    auto next = std::make_shared<Subscriptions>(list);
    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
    _state->OnValueUpdatedEvent = std::move(next);
    return;
  }
}

void ManagedDataCore::AddCallback(const Callback<ITargetData<>>& callback) { Subscribe(callback, &CallInterface); }

void ManagedDataCore::RemoveCallback(const Callback<ITargetData<>>& callback) { Unsubscribe(callback.get()); }

size_t ManagedDataCore::CallbackCount() const { return _state->OnValueUpdatedEvent->size(); }


UpdateEventPtr ManagedDataCore::MakeUpdateEvent(UpdateFunction update) const {
  const std::shared_ptr<const ManagedState> state = _state;
  return std::make_shared<UpdateEvent>(
      [state, update](const SourceDataPtr& record) { return state->Apply(update, record); },
      [state] { state->OnValueUpdated(); });
}

void ManagedDataCore::Follow(std::vector<std::string> dataKeys, UpdateEventPtr event) {
  Manager::ResisterUpdateEvent(dataKeys, event);
  _followed.push_back(UpdateEventByMethodInfo{std::move(event), std::move(dataKeys)});
}

void ManagedDataCore::Dispose() {
  while (!_followed.empty()) {
    UpdateEventByMethodInfo first = std::move(_followed.front());
    _followed.erase(_followed.begin());
    Manager::UnresisterUpdateEvent(first._sourceKeys, first._updateEvent);
  }
  // Its key may already name the container that replaced it.
  if (Manager::GetManagedData(_key).get() == this) Manager::UnresisterManagedData(_key);
  _state->OnValueUpdatedEvent = std::make_shared<const Subscriptions>();
}

}  // namespace Zov::Data::detail
