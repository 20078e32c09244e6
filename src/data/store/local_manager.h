#pragma once
// The device-local data store: state that never comes from a server (the
// toast queue, the ordered popup queue, the chat state, the trigger facts).
// It follows the record-to-target pattern of the client data store but keeps
// its own registries: one container per local target type, made afresh at
// every reset, and a dispatch keyed by the declared record type of the call.
//
// Local target types are registered once for the program
// (`RegisterTargetType<T>()`, or the built-in list in local_target_types.cpp);
// each gets its container at every reset. Main thread only.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/state/target_data.h"

namespace Zov::Data::Local {

// Marker of a local record. A record class that derives from another local
// record names it as `LocalSourceBase` (see GetSourceTypes).
class ISourceData {
 public:
  virtual ~ISourceData() = default;
};

template <class... TSource>
class ITargetData;

// Marker of a local target.
template <>
class ITargetData<> {
 public:
  virtual ~ITargetData() = default;
};

template <class TSource>
class ITargetData<TSource> : public virtual ITargetData<> {
 public:
  virtual bool UpdateBy(const std::shared_ptr<TSource>& source) = 0;
};

// A local target of several record types, in the order it declares them.
template <class... TSource>
class TargetOf : public ITargetData<TSource>... {
 public:
  using Sources = Zov::Data::TypeList<TSource...>;
  using ITargetData<TSource>::UpdateBy...;
};

using ITargetDataPtr = std::shared_ptr<ITargetData<>>;
using LocalCallback = Zov::Data::Callback<ITargetData<>>;

struct UpdateEvent {
  std::function<bool(const std::shared_ptr<ISourceData>&)> UpdateData;
  std::function<void()> OnUpdate;

  UpdateEvent() = default;
  UpdateEvent(std::function<bool(const std::shared_ptr<ISourceData>&)> updateData, std::function<void()> onUpdate)
      : UpdateData(std::move(updateData)), OnUpdate(std::move(onUpdate)) {}
  // Clears both fields: the dispatch skips a disposed event.
  void Dispose() {
    UpdateData = nullptr;
    OnUpdate = nullptr;
  }
};
using UpdateEventPtr = std::shared_ptr<UpdateEvent>;

class IManagedData {
 public:
  virtual ~IManagedData() = default;
  virtual ITargetDataPtr Value() const = 0;
  virtual void SetValue(const ITargetDataPtr& value) = 0;
  // The event `OnValidate`: add and remove a change callback.
  virtual void AddOnValidate(const LocalCallback& callback) = 0;
  virtual void RemoveOnValidate(const LocalCallback& callback) = 0;
  virtual void Dispose() = 0;
};
using IManagedDataPtr = std::shared_ptr<IManagedData>;

// The one container of a local target type.
class ManagedData : public IManagedData, public std::enable_shared_from_this<ManagedData> {
 public:
  // One accepted record type of the target.
  class UpdateEventByMethodInfo {
   public:
    UpdateEventByMethodInfo(UpdateEventPtr updateEvent, std::string sourceKey);
    // Unregisters and disposes the event; nothing for an empty key.
    void Dispose();
    const std::string& SourceKey() const { return _sourceKey; }

   private:
    UpdateEventPtr _updateEvent;
    std::string _sourceKey;
  };

  // Makes the container of TTarget with a fresh target and registers it and
  // its update events (one per record type the target lists).
  template <class TTarget>
  static std::shared_ptr<ManagedData> Create();

  ITargetDataPtr Value() const override { return _state->target; }
  void SetValue(const ITargetDataPtr& value) override;
  void AddOnValidate(const LocalCallback& callback) override;
  void RemoveOnValidate(const LocalCallback& callback) override;
  void Dispose() override;

  const std::string& TargetDataType() const { return _targetDataType; }
  size_t CallbackCount() const { return _state->callbacks->size(); }

 private:
  struct State {
    ITargetDataPtr target;
    std::shared_ptr<const std::vector<LocalCallback>> callbacks = std::make_shared<const std::vector<LocalCallback>>();
    void Notify();
  };

  ManagedData(std::string targetDataType, ITargetDataPtr target);
  template <class TTarget, class... TSource>
  void AddEvents(Zov::Data::TypeList<TSource...>);
  void AddEvent(std::function<bool(const std::shared_ptr<ISourceData>&)> update, std::string sourceKey);

  std::string _targetDataType;
  std::shared_ptr<State> _state;
  std::vector<std::unique_ptr<UpdateEventByMethodInfo>> _updateEventByMethodInfoList;
};

class Manager {
 public:
  // The static constructor (runs Reset once); every operation calls it.
  static void EnsureCreated();

  // Disposes every container, clears both registries and makes one fresh
  // container for every registered local target type.
  static void Reset();

  // The dispatch: every record is keyed by the declared type TSource, also a
  // record of a subclass.
  template <class TSource>
  static void UpdateSourceData(const std::vector<std::shared_ptr<TSource>>& records) {
    std::vector<std::shared_ptr<ISourceData>> erased(records.begin(), records.end());
    Dispatch(Zov::Data::FullNameOf<TSource>(), erased);
  }

  template <class TTarget>
  static std::shared_ptr<TTarget> GetTargetData() {
    IManagedDataPtr data = GetManagedData(GetKey<TTarget>());
    return data ? std::dynamic_pointer_cast<TTarget>(data->Value()) : nullptr;
  }
  template <class TTarget>
  static void SetTargetData(const std::shared_ptr<TTarget>& target) {
    if (IManagedDataPtr data = GetManagedData(GetKey<TTarget>())) data->SetValue(target);
  }
  template <class TTarget>
  static void AddOnChangeTargetDataCallback(const LocalCallback& callback) {
    if (IManagedDataPtr data = GetManagedData(GetKey<TTarget>())) data->AddOnValidate(callback);
  }
  template <class TTarget>
  static void RemoveOnChangeTargetDataCallback(const LocalCallback& callback) {
    if (IManagedDataPtr data = GetManagedData(GetKey<TTarget>())) data->RemoveOnValidate(callback);
  }

  static void ResisterUpdateEvent(const std::string& dataKey, const UpdateEventPtr& updateEvent);
  static void UnresisterUpdateEvent(const std::string& dataKey, const UpdateEventPtr& updateEvent);
  // The last registration of a type wins.
  static void ResisterManagedData(const std::string& targetType, const IManagedDataPtr& managedData);
  template <class TTarget>
  static void ResisterManagedData(const IManagedDataPtr& managedData) {
    ResisterManagedData(GetKey<TTarget>(), managedData);
  }
  static void UnresisterManagedData(const std::string& targetType);
  template <class TTarget>
  static void UnresisterManagedData() {
    UnresisterManagedData(GetKey<TTarget>());
  }
  static IManagedDataPtr GetManagedData(const std::string& dataKey);
  template <class TTarget>
  static IManagedDataPtr GetManagedData() {
    return GetManagedData(GetKey<TTarget>());
  }
  template <class T>
  static std::string GetKey() {
    return Zov::Data::FullNameOf<T>();
  }

  // The record class and its bases that are local records, from the most
  // basic one down to the class itself (full names).
  template <class TSource>
  static std::vector<std::string> GetSourceTypes() {
    std::vector<std::string> types;
    CollectSourceTypes<TSource>(types);
    return types;
  }

  // Calls the callback with the target as TTarget (null for another class).
  // Whatever the callback throws is logged, naming the callback's method and
  // the class that declares it, and thrown again.
  template <class TTarget>
  static void Invoke(const std::function<void(const std::shared_ptr<TTarget>&)>& callback, const ITargetDataPtr& target,
                     std::string_view declaringClass = {}, std::string_view method = {}) {
    if (!callback) return;
    try {
      callback(std::dynamic_pointer_cast<TTarget>(target));
    } catch (...) {
      ReportCallbackError(declaringClass, method);
      throw;
    }
  }

  // Adds a local target type to the program's list (kept across resets; a
  // type already listed is not added again). Its container comes with the
  // next reset.
  template <class TTarget>
  static void RegisterTargetType() {
    static_assert(std::is_default_constructible_v<TTarget>, "a local target needs a parameterless constructor");
    RegisterTargetType(GetKey<TTarget>(), [] { return ManagedData::Create<TTarget>(); });
  }

 private:
  static void Dispatch(const std::string& key, const std::vector<std::shared_ptr<ISourceData>>& records);
  static void RegisterTargetType(const std::string& name, std::function<std::shared_ptr<ManagedData>()> make);
  // Inside the catch block: the exception's text, then the callback to check.
  static void ReportCallbackError(std::string_view declaringClass, std::string_view method);

  template <class TSource>
  static void CollectSourceTypes(std::vector<std::string>& types) {
    if constexpr (requires { typename TSource::LocalSourceBase; }) {
      using Base = typename TSource::LocalSourceBase;
      if constexpr (std::is_base_of_v<ISourceData, Base> && !std::is_same_v<Base, ISourceData>) {
        CollectSourceTypes<Base>(types);
      }
    }
    types.push_back(Zov::Data::FullNameOf<TSource>());
  }
};

template <class TTarget>
std::shared_ptr<ManagedData> ManagedData::Create() {
  std::shared_ptr<ManagedData> made(new ManagedData(Manager::GetKey<TTarget>(), std::make_shared<TTarget>()));
  Manager::ResisterManagedData(made->_targetDataType, made);
  made->AddEvents<TTarget>(typename TTarget::Sources{});
  return made;
}

template <class TTarget, class... TSource>
void ManagedData::AddEvents(Zov::Data::TypeList<TSource...>) {
  const std::shared_ptr<State> state = _state;
  (AddEvent(
       [state](const std::shared_ptr<ISourceData>& record) -> bool {
         auto source = std::dynamic_pointer_cast<TSource>(record);
         auto target = std::dynamic_pointer_cast<TTarget>(state->target);
         if (!source || !target) return false;
         return static_cast<ITargetData<TSource>&>(*target).UpdateBy(source);
       },
       Zov::Data::FullNameOf<TSource>()),
   ...);
}

}  // namespace Zov::Data::Local
