#pragma once
// The containers of the client data store. A container owns one target,
// registers itself in the store under a target key, registers update events
// under the data keys of the records that feed the target, forwards each
// matching record to the target's `UpdateBy`, and runs its change callbacks
// when the store's dispatch reports a change.
//
//   ManagedData<TTarget, TSource>          fed by one record type
//   ManagedData<TTarget, TSource1, TSource2> fed by two (two update events)
//   ManagedData<TTarget>                   fed by the record types the target
//                                          lists (`TargetOf<...>::Sources`),
//                                          one update event per type
//
// Containers are made with `Create` (the constructor forms of the design) and
// held by `std::shared_ptr`; the store's registry holds one reference. The
// target and the callbacks live in a shared state that the update events also
// hold, so a container dropped from the registry without `Dispose` still
// follows its records until the next store reset, as the module and task
// categories expect.
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/store/manager.h"

namespace Zov::Data {

namespace detail {

// The target and the change callbacks of one container.
template <class TTarget>
struct ManagedState {
  struct Entry {
    const void* identity;
    OnChange<TTarget> call;
  };

  std::shared_ptr<TTarget> value;
  // Replaced as a whole on every add and remove, so a notification under way
  // calls the callbacks that were subscribed when it began.
  std::shared_ptr<const std::vector<Entry>> callbacks = std::make_shared<const std::vector<Entry>>();

  void Notify() {
    const auto list = callbacks;
    if (list->empty()) return;
    const std::shared_ptr<TTarget> current = value;
    for (const Entry& entry : *list) entry.call(current);
  }
  void Add(const void* identity, OnChange<TTarget> call) {
    if (!identity) return;
    auto next = std::make_shared<std::vector<Entry>>(*callbacks);
    next->push_back(Entry{identity, std::move(call)});
    callbacks = std::move(next);
  }
  void Remove(const void* identity) {
    // The last subscription of that callback goes first, as a multicast delegate removes it.
    const auto& list = *callbacks;
    for (size_t i = list.size(); i-- > 0;) {
      if (list[i].identity != identity) continue;
      auto next = std::make_shared<std::vector<Entry>>(list);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      callbacks = std::move(next);
      return;
    }
  }
  void Clear() { callbacks = std::make_shared<const std::vector<Entry>>(); }
};

// What every form shares: the key, the state and the IManagedData operations.
template <class TTarget>
class ManagedDataBase : public IManagedData<TTarget> {
 public:
  using IManagedData<TTarget>::AddCallback;
  using IManagedData<TTarget>::RemoveCallback;

  const std::string& Key() const override { return _key; }

  std::shared_ptr<TTarget> Value() const override { return _state->value; }
  void SetValue(const std::shared_ptr<TTarget>& value) override {
    _state->value = value;
    _state->Notify();
  }

  ITargetDataPtr Data() const override { return _state->value; }
  void SetData(const ITargetDataPtr& data) override { SetValue(std::dynamic_pointer_cast<TTarget>(data)); }

  void AddCallback(const Callback<TTarget>& callback) override {
    if (!callback) return;
    _state->Add(callback.get(), [callback](const std::shared_ptr<TTarget>& v) { (*callback)(v); });
  }
  void RemoveCallback(const Callback<TTarget>& callback) override {
    if (callback) _state->Remove(callback.get());
  }
  void AddCallback(const Callback<ITargetData<>>& callback) override {
    if (!callback) return;
    _state->Add(callback.get(), [callback](const std::shared_ptr<TTarget>& v) { (*callback)(v); });
  }
  void RemoveCallback(const Callback<ITargetData<>>& callback) override {
    if (callback) _state->Remove(callback.get());
  }

  // The number of change callbacks (tests, diagnostics).
  size_t CallbackCount() const { return _state->callbacks->size(); }

 protected:
  ManagedDataBase(std::string key, std::shared_ptr<TTarget> target)
      : _key(std::move(key)), _state(std::make_shared<ManagedState<TTarget>>()) {
    _state->value = std::move(target);
  }

  // The update function of one record type: applies a record of that type
  // (or a subclass) to the current target.
  template <class TSource>
  static std::function<bool(const SourceDataPtr&)> UpdateFunction(const std::shared_ptr<ManagedState<TTarget>>& state) {
    static_assert(std::is_base_of_v<ITargetData<TSource>, TTarget>, "the target does not accept this record type");
    return [state](const SourceDataPtr& record) -> bool {
      auto source = std::dynamic_pointer_cast<TSource>(record);
      if (!source) return false;
      const std::shared_ptr<TTarget> target = state->value;
      if (!target) return false;
      return static_cast<ITargetData<TSource>&>(*target).UpdateBy(source);
    };
  }
  static std::function<void()> NotifyFunction(const std::shared_ptr<ManagedState<TTarget>>& state) {
    return [state] { state->Notify(); };
  }

  void UnregisterSelf() {
    Manager::UnresisterManagedData(_key);
    _state->Clear();
  }

  std::string _key;
  std::shared_ptr<ManagedState<TTarget>> _state;
};

template <class TSource>
std::vector<std::string> KeysOf() {
  return {std::string(FullNameOf<TSource>())};
}

}  // namespace detail

template <class TTarget, class... TSource>
class ManagedData;

// Fed by one record type.
template <class TTarget, class TSource>
class ManagedData<TTarget, TSource> : public detail::ManagedDataBase<TTarget> {
  using Base = detail::ManagedDataBase<TTarget>;

 public:
  using Ptr = std::shared_ptr<ManagedData>;

  // (target key, target): no update event is registered; only Value writes notify.
  static Ptr Create(std::string key, std::shared_ptr<TTarget> target) {
    Ptr made(new ManagedData(std::move(key), std::move(target)));
    Manager::ResisterManagedData(made->Key(), made);
    return made;
  }
  static Ptr Create(std::string key) { return Create(std::move(key), std::shared_ptr<TTarget>()); }
  // (target key, data keys, target).
  static Ptr Create(std::string key, std::vector<std::string> dataKeys, std::shared_ptr<TTarget> target) {
    Ptr made = Create(std::move(key), std::move(target));
    made->RegisterSourceKeys(std::move(dataKeys));
    return made;
  }
  static Ptr Create(std::string key, std::vector<std::string> dataKeys) {
    return Create(std::move(key), std::move(dataKeys), std::shared_ptr<TTarget>());
  }
  // (target key, record, target): the record's data keys; the record is not applied.
  static Ptr Create(std::string key, const ISourceData& record, std::shared_ptr<TTarget> target) {
    return Create(std::move(key), record.DataKeys(), std::move(target));
  }
  static Ptr Create(std::string key, const ISourceData& record) {
    return Create(std::move(key), record, std::shared_ptr<TTarget>());
  }
  // (): target key and data key are the full names of the target and record classes.
  static Ptr Create() { return Create(std::shared_ptr<TTarget>()); }
  // (target): the same, holding the target (no callback runs).
  static Ptr Create(std::shared_ptr<TTarget> target) {
    return Create(std::string(FullNameOf<TTarget>()), detail::KeysOf<TSource>(), std::move(target));
  }


  void Dispose() override {
    if (!SourceKeys.empty()) Manager::UnresisterUpdateEvent(SourceKeys, UpdateEvent);
    this->UnregisterSelf();
  }

 protected:
  ManagedData(std::string key, std::shared_ptr<TTarget> target) : Base(std::move(key), std::move(target)) {
    UpdateEvent = std::make_shared<Zov::Data::UpdateEvent>(Base::template UpdateFunction<TSource>(this->_state),
                                                 Base::NotifyFunction(this->_state));
  }
  void RegisterSourceKeys(std::vector<std::string> dataKeys) {
    SourceKeys = std::move(dataKeys);
    Manager::ResisterUpdateEvent(SourceKeys, UpdateEvent);
  }


 public:
  // The data keys its update event is registered under (empty: none).
  std::vector<std::string> SourceKeys;
  // Its registration: update function and on-update action.
  UpdateEventPtr UpdateEvent;
};

// Fed by two record types, with one update event for each: told at most twice
// per dispatch.
template <class TTarget, class TSource1, class TSource2>
class ManagedData<TTarget, TSource1, TSource2> : public ManagedData<TTarget, TSource1> {
  using Base1 = ManagedData<TTarget, TSource1>;

 public:
  using Ptr = std::shared_ptr<ManagedData>;

  static Ptr Create(std::string key, std::vector<std::string> dataKeys1, std::vector<std::string> dataKeys2,
                    std::shared_ptr<TTarget> target) {
    Ptr made(new ManagedData(std::move(key), std::move(target)));
    Manager::ResisterManagedData(made->Key(), made);
    made->RegisterSourceKeys(std::move(dataKeys1));
    made->SourceKeys2 = std::move(dataKeys2);
    Manager::ResisterUpdateEvent(made->SourceKeys2, made->UpdateBySource2);
    return made;
  }
  static Ptr Create(std::string key, std::vector<std::string> dataKeys1, std::vector<std::string> dataKeys2) {
    return Create(std::move(key), std::move(dataKeys1), std::move(dataKeys2), std::shared_ptr<TTarget>());
  }
  static Ptr Create(std::string key, const ISourceData& record1, const ISourceData& record2,
                    std::shared_ptr<TTarget> target) {
    return Create(std::move(key), record1.DataKeys(), record2.DataKeys(), std::move(target));
  }
  static Ptr Create(std::string key, const ISourceData& record1, const ISourceData& record2) {
    return Create(std::move(key), record1, record2, std::shared_ptr<TTarget>());
  }
  static Ptr Create() { return Create(std::shared_ptr<TTarget>()); }
  static Ptr Create(std::shared_ptr<TTarget> target) {
    return Create(std::string(FullNameOf<TTarget>()), detail::KeysOf<TSource1>(), detail::KeysOf<TSource2>(),
                  std::move(target));
  }


  void Dispose() override {
    if (!SourceKeys2.empty()) Manager::UnresisterUpdateEvent(SourceKeys2, UpdateBySource2);
    Base1::Dispose();
  }

 protected:
  ManagedData(std::string key, std::shared_ptr<TTarget> target) : Base1(std::move(key), std::move(target)) {
    UpdateBySource2 = std::make_shared<Zov::Data::UpdateEvent>(
        detail::ManagedDataBase<TTarget>::template UpdateFunction<TSource2>(this->_state),
        detail::ManagedDataBase<TTarget>::NotifyFunction(this->_state));
  }


 public:
  std::vector<std::string> SourceKeys2;
  UpdateEventPtr UpdateBySource2;
};

// Fed by the record types the target lists (`TTarget::Sources`), with one
// update event per type, registered in the listed order: told at most once
// per record type per dispatch.
template <class TTarget>
class ManagedData<TTarget> : public detail::ManagedDataBase<TTarget> {
  using Base = detail::ManagedDataBase<TTarget>;

 public:
  using Ptr = std::shared_ptr<ManagedData>;

  // One accepted record type: its update event and its source keys.
  struct UpdateEventByMethodInfo {
    UpdateEventPtr _updateEvent;
    std::vector<std::string> _sourceKeys;
  };

  // (): a fresh target made by the container.
  static Ptr Create() { return Create(std::make_shared<TTarget>()); }
  static Ptr Create(std::shared_ptr<TTarget> target) {
    Ptr made(new ManagedData(std::move(target)));
    Manager::ResisterManagedData(made->Key(), made);
    made->RegisterAll(typename TTarget::Sources{});
    return made;
  }

  const std::vector<UpdateEventByMethodInfo>& UpdateEvents() const { return _updateEventByMethodInfoList; }

  void Dispose() override {
    while (!_updateEventByMethodInfoList.empty()) {
      UpdateEventByMethodInfo first = std::move(_updateEventByMethodInfoList.front());
      _updateEventByMethodInfoList.erase(_updateEventByMethodInfoList.begin());
      Manager::UnresisterUpdateEvent(first._sourceKeys, first._updateEvent);
    }
    this->UnregisterSelf();
  }

 private:
  explicit ManagedData(std::shared_ptr<TTarget> target)
      : Base(std::string(FullNameOf<TTarget>()), std::move(target)) {}

  template <class... TSource>
  void RegisterAll(TypeList<TSource...>) {
    (RegisterOne<TSource>(), ...);
  }
  template <class TSource>
  void RegisterOne() {
    UpdateEventByMethodInfo info{
        std::make_shared<Zov::Data::UpdateEvent>(Base::template UpdateFunction<TSource>(this->_state),
                                                 Base::NotifyFunction(this->_state)),
        detail::KeysOf<TSource>()};
    Manager::ResisterUpdateEvent(info._sourceKeys, info._updateEvent);
    _updateEventByMethodInfoList.push_back(std::move(info));
  }

  std::vector<UpdateEventByMethodInfo> _updateEventByMethodInfoList;
};

}  // namespace Zov::Data
