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
// forms are thin typed shells: the state, the callbacks, the update events and
// their dispatch are the non-template core's (`detail::ManagedDataCore`,
// manager.h), and a form adds only its `Create` forms, its fields and one
// plain update function per record type (`detail::UpdateAs`). The target and
// the callbacks live in a state that the update events share, so a container
// dropped from the registry without `Dispose` would still follow its records
// until the next store reset: the module and task categories dispose each
// container they replace or remove.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/store/manager.h"

namespace Zov::Data {

namespace detail {

// The update function of one record type: applies a record of that type (or a
// subclass) to the target, which the core hands over as the container's
// target class.
template <class TTarget, class TSource>
bool UpdateAs(void* target, const SourceDataPtr& record) {
  static_assert(std::is_base_of_v<ITargetData<TSource>, TTarget>, "the target does not accept this record type");
  auto source = std::dynamic_pointer_cast<TSource>(record);
  if (!source) return false;
  return static_cast<ITargetData<TSource>&>(*static_cast<TTarget*>(target)).UpdateBy(source);
}

template <class TSource>
std::vector<std::string> KeysOf() {
  return {std::string(FullNameOf<TSource>())};
}

}  // namespace detail

template <class TTarget, class... TSource>
class ManagedData;

// Fed by one record type.
template <class TTarget, class TSource>
class ManagedData<TTarget, TSource> : public IManagedData<TTarget> {
 public:
  using Ptr = std::shared_ptr<ManagedData>;

  // (target key, target): no update event is registered; only Value writes notify.
  static Ptr Create(std::string key, std::shared_ptr<TTarget> target) {
    auto* made = new ManagedData(std::move(key), target);
    return Ptr(detail::ManagedDataCore::Enter(made), made);
  }
  static Ptr Create(std::string key) { return Create(std::move(key), std::shared_ptr<TTarget>()); }
  // (target key, data keys, target).
  static Ptr Create(std::string key, std::vector<std::string> dataKeys, std::shared_ptr<TTarget> target) {
    Ptr made = Create(std::move(key), std::move(target));
    made->FollowSourceKeys(std::move(dataKeys));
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

  // The data keys its update event is registered under (empty: none).
  std::vector<std::string> SourceKeys;
  // Its registration: update function and on-update action.
  UpdateEventPtr UpdateEvent;

 protected:
  ManagedData(std::string key, const std::shared_ptr<TTarget>& target)
      : IManagedData<TTarget>(std::move(key), target),
        UpdateEvent(this->MakeUpdateEvent(&detail::UpdateAs<TTarget, TSource>)) {}

  void FollowSourceKeys(std::vector<std::string> dataKeys) {
    SourceKeys = std::move(dataKeys);
    this->Follow(SourceKeys, UpdateEvent);
  }
};

// Fed by two record types, with one update event for each: told at most twice
// per dispatch.
template <class TTarget, class TSource1, class TSource2>
class ManagedData<TTarget, TSource1, TSource2> : public ManagedData<TTarget, TSource1> {
 public:
  using Ptr = std::shared_ptr<ManagedData>;

  static Ptr Create(std::string key, std::vector<std::string> dataKeys1, std::vector<std::string> dataKeys2,
                    std::shared_ptr<TTarget> target) {
    auto* raw = new ManagedData(std::move(key), target);
    Ptr made(detail::ManagedDataCore::Enter(raw), raw);
    made->FollowSourceKeys(std::move(dataKeys1));
    made->SourceKeys2 = std::move(dataKeys2);
    made->Follow(made->SourceKeys2, made->UpdateBySource2);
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

  std::vector<std::string> SourceKeys2;
  UpdateEventPtr UpdateBySource2;

 protected:
  ManagedData(std::string key, const std::shared_ptr<TTarget>& target)
      : ManagedData<TTarget, TSource1>(std::move(key), target),
        UpdateBySource2(this->MakeUpdateEvent(&detail::UpdateAs<TTarget, TSource2>)) {}
};

// Fed by the record types the target lists (`TTarget::Sources`), with one
// update event per type, registered in the listed order: told at most once
// per record type per dispatch.
template <class TTarget>
class ManagedData<TTarget> : public IManagedData<TTarget> {
 public:
  using Ptr = std::shared_ptr<ManagedData>;
  // One accepted record type: its update event and its source keys.
  using UpdateEventByMethodInfo = detail::ManagedDataCore::UpdateEventByMethodInfo;

  // (): a fresh target made by the container.
  static Ptr Create() { return Create(std::make_shared<TTarget>()); }
  static Ptr Create(std::shared_ptr<TTarget> target) {
    auto* raw = new ManagedData(target);
    Ptr made(detail::ManagedDataCore::Enter(raw), raw);
    made->FollowAll(typename TTarget::Sources{});
    return made;
  }

  // Emptied by Dispose.
  const std::vector<UpdateEventByMethodInfo>& UpdateEvents() const { return this->Followed(); }

 private:
  explicit ManagedData(const std::shared_ptr<TTarget>& target)
      : IManagedData<TTarget>(std::string(FullNameOf<TTarget>()), target) {}

  template <class... TSource>
  void FollowAll(TypeList<TSource...>) {
    (this->Follow(detail::KeysOf<TSource>(), this->MakeUpdateEvent(&detail::UpdateAs<TTarget, TSource>)), ...);
  }
};

// Assigns the container's current value to itself, so its change callbacks
// run again with the unchanged value (every container form alike). Nothing for
// no container.
template <class TTarget>
void SendValueUpdated(IManagedData<TTarget>& data) {
  data.SetValue(data.Value());
}
template <class TContainer>
requires std::is_base_of_v<IManagedData<>, TContainer>
void SendValueUpdated(const std::shared_ptr<TContainer>& data) {
  if (data) data->SetValue(data->Value());
}

}  // namespace Zov::Data
