#pragma once
// The client data store: the process-wide copy of the game state.
//
// Every change arrives as records (`ISourceData`) through one entry,
// `UpdateSourceData`. The store hands each record to the update events
// registered under the record's data keys; each event belongs to a container
// (data/store/managed_data.h) that owns one target and answers whether the
// record changed it. Once every record of the call has been applied, each
// event that reported a change runs its on-update action once, in the order
// in which the events first reported a change, so a screen always sees the
// state after the whole answer.
//
// Beside the dispatch the store keeps a registry from target key to container
// (read, replace, subscribe) and its 27 feature categories, which create the
// containers and give the features typed accessors. Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/records/source_data.h"
#include "data/state/target_data.h"

namespace Zov::Data::Source::Packet {
struct AttendanceConsecutive;
struct sAttendance;
struct FriendInfo;
struct FriendInvite;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Data::Target {
class AttendanceInfo;
class FriendInviteInfo;
}  // namespace Zov::Data::Target

namespace Zov::Data {

// Raised when a dispatch would change the list of update events it is walking.
class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

using SourceDataPtr = std::shared_ptr<ISourceData>;
using SourceDatas = std::vector<SourceDataPtr>;

// One registration in the store: `UpdateData` applies a record and answers
// "changed"; `OnUpdate` runs once per dispatch after a change. Events are
// compared by identity (the shared object).
struct UpdateEvent {
  std::function<bool(const SourceDataPtr&)> UpdateData;
  std::function<void()> OnUpdate;

  UpdateEvent() = default;
  UpdateEvent(std::function<bool(const SourceDataPtr&)> updateData, std::function<void()> onUpdate)
      : UpdateData(std::move(updateData)), OnUpdate(std::move(onUpdate)) {}
};
using UpdateEventPtr = std::shared_ptr<UpdateEvent>;

template <class... TTarget>
class IManagedData;

// A container of one target.
template <>
class IManagedData<> {
 public:
  virtual ~IManagedData() = default;
  // The current target (may be empty).
  virtual ITargetDataPtr Data() const = 0;
  // Replaces the target: an object of another target class leaves it empty.
  // The change callbacks run at once.
  virtual void SetData(const ITargetDataPtr& data) = 0;
  virtual void AddCallback(const Callback<ITargetData<>>& callback) = 0;
  virtual void RemoveCallback(const Callback<ITargetData<>>& callback) = 0;
  // Unregisters the container's update events and its registry entry, and
  // drops its callbacks. The target stays valid for whoever holds it.
  virtual void Dispose() = 0;
  virtual const std::string& Key() const = 0;
};

namespace detail {

struct ManagedState;

// Everything a container does, for every target class at once: the key, the
// held target (as the target interface, with the same object seen as the
// container's target class beside it), the change callbacks, the update events
// and their dispatch. Compiled once (managed_data.cpp); the typed containers
// only hand it plain functions that know their classes, so a container class
// costs the compiler a few one-line functions, no lambdas and no virtual
// functions of its own.
class ManagedDataCore : public IManagedData<> {
 public:
  // Applies one record to the held target, given as the container's target
  // class; true when the target changed.
  using UpdateFunction = bool (*)(void* target, const SourceDataPtr& record);
  // The target as the container's target class, or null when it is not one.
  using ViewFunction = void* (*)(ITargetData<>* target);
  // Calls one change callback (the function object it was added with) with the
  // held target.
  using CallFunction = void (*)(const void* callback, const ITargetDataPtr& target, void* view);

  // One update event of the container and the data keys it is registered under.
  struct UpdateEventByMethodInfo {
    UpdateEventPtr _updateEvent;
    std::vector<std::string> _sourceKeys;
  };

  // Takes ownership of a new container and registers it in the store under
  // its key (a taken key keeps its container). One owner type for every
  // container class; the typed forms alias it.
  static std::shared_ptr<ManagedDataCore> Enter(ManagedDataCore* made);

  ManagedDataCore(const ManagedDataCore&) = delete;
  ManagedDataCore& operator=(const ManagedDataCore&) = delete;
  ~ManagedDataCore() override;

  ITargetDataPtr Data() const final;
  void SetData(const ITargetDataPtr& data) final;
  void AddCallback(const Callback<ITargetData<>>& callback) final;
  void RemoveCallback(const Callback<ITargetData<>>& callback) final;
  void Dispose() final;
  const std::string& Key() const final;

  // The number of change callbacks (tests, diagnostics).
  size_t CallbackCount() const;

 protected:
  // `view` is `target` as the container's target class.
  ManagedDataCore(std::string key, ViewFunction viewOf, ITargetDataPtr target, void* view);

  const ITargetDataPtr& HeldTarget() const;
  void* HeldView() const;
  // Holds the target and runs the change callbacks with it.
  void Store(ITargetDataPtr target, void* view);

  // Callbacks are told in the order they were added. Removing goes by identity
  // (the callback object) and takes its latest subscription. A null callback
  // is ignored.
  void Subscribe(std::shared_ptr<const void> callback, CallFunction call);
  void Unsubscribe(const void* callback);

  // A new update event that applies records through `update` to whatever
  // target the container holds when the record comes, and runs the change
  // callbacks once per dispatch that changed it. The event shares the held
  // target and the callbacks, not the container: a container dropped without
  // Dispose keeps following its records until the store is reset.
  UpdateEventPtr MakeUpdateEvent(UpdateFunction update) const;
  // Registers the event under the keys; Dispose unregisters the followed
  // events in registration order.
  void Follow(std::vector<std::string> dataKeys, UpdateEventPtr event);
  // The followed events, in registration order.
  const std::vector<UpdateEventByMethodInfo>& Followed() const { return _followed; }

 private:
  std::string _key;
  ViewFunction _viewOf;
  std::shared_ptr<ManagedState> _state;
  std::vector<UpdateEventByMethodInfo> _followed;
};

template <class TTarget>
void* ViewAs(ITargetData<>* target) {
  return dynamic_cast<TTarget*>(target);
}

template <class TTarget>
void CallAs(const void* callback, const ITargetDataPtr& target, void* view) {
  (*static_cast<const OnChange<TTarget>*>(callback))(std::shared_ptr<TTarget>(target, static_cast<TTarget*>(view)));
}

}  // namespace detail

// A container of one target class: the typed face of the core. Made only by
// the container forms of data/store/managed_data.h.
template <class TTarget>
class IManagedData<TTarget> : public detail::ManagedDataCore {
 public:
  using detail::ManagedDataCore::AddCallback;
  using detail::ManagedDataCore::RemoveCallback;

  std::shared_ptr<TTarget> Value() const {
    return std::shared_ptr<TTarget>(this->HeldTarget(), static_cast<TTarget*>(this->HeldView()));
  }
  // Stores the target and runs the change callbacks with it (also for the
  // object already held).
  void SetValue(const std::shared_ptr<TTarget>& value) { this->Store(value, value.get()); }
  void AddCallback(const Callback<TTarget>& callback) { this->Subscribe(callback, &detail::CallAs<TTarget>); }
  void RemoveCallback(const Callback<TTarget>& callback) { this->Unsubscribe(callback.get()); }

 protected:
  IManagedData(std::string key, const std::shared_ptr<TTarget>& target)
      : detail::ManagedDataCore(std::move(key), &detail::ViewAs<TTarget>, target, target.get()) {}
};

using IManagedDataPtr = std::shared_ptr<IManagedData<>>;

class Manager {
 public:
  // A feature category: `Init` makes fresh targets in fresh containers (which
  // register themselves), `Reset` starts over.
  class IDataCategory {
   public:
    virtual ~IDataCategory() = default;
    virtual void Init() = 0;
    virtual void Reset() = 0;
  };

  // The 27 categories, in creation order.
  class Common;
  class Ability;
  class Achievement;
  class Commander;
  class Council;
  class Event;
  class Field;
  class FullSceneEffect;
  class FundCenter;
  class GameGuide;
  class Guild;
  class Mail;
  class Messenger;
  class Meta;
  class Mission;
  class Module;
  class Ranking;
  class Reddot;
  class Skin;
  class Store;
  class Task;
  class Tutorial;
  class VIP;
  class Chapter;
  class GameViewInput;
  class Scenario;
  class ConditionalUI;

  // Posted when the player opens a push or local notification.
  struct NotificationShortcutData;
  // The table file list in the content network's list layout (meta_data.h).
  class MetaData;

  // The static constructor: makes the registries and the 27 categories (each
  // initialised) on first use, and installs the store's hooks in the layers
  // below (the network's record entry, the table loader's archive steps).
  // Every operation calls it; it does nothing once done.
  static void EnsureCreated();

  // Clears both registries, then resets every category in creation order.
  // Callbacks added before stay on the discarded containers and never fire.
  static void Reset();

  // The dispatch. Null entries are skipped.
  static void UpdateSourceData(const SourceDatas& records);

  // The event is appended to each key's list unless that list already holds
  // it. Refused with InvalidOperationException while the key's list is being
  // walked by a dispatch.
  static void ResisterUpdateEvent(const std::vector<std::string>& dataKeys, const UpdateEventPtr& updateEvent);
  // Removes the first occurrence under each key that has a list; an emptied
  // list stays. Refused like registration while the list is walked.
  static void UnresisterUpdateEvent(const std::vector<std::string>& dataKeys, const UpdateEventPtr& updateEvent);

  // A free key takes the container; a taken key only with `isReplace`.
  static void ResisterManagedData(const std::string& key, const IManagedDataPtr& managedData, bool isReplace = false);
  static void UnresisterManagedData(const std::string& key);
  static IManagedDataPtr GetManagedData(const std::string& key);
  // The container's target, or null when no container has the key.
  static ITargetDataPtr GetTargetData(const std::string& key);
  template <class TTarget>
  static std::shared_ptr<TTarget> GetTargetData(const std::string& key) {
    return std::dynamic_pointer_cast<TTarget>(GetTargetData(key));
  }
  template <class TTarget>
  static std::shared_ptr<TTarget> GetTargetData() {
    return GetTargetData<TTarget>(FullNameOf<TTarget>());
  }

  // Sets the typed value of the container under the key (its callbacks run at
  // once). Nothing for a free key; an error line when the container holds
  // another target class.
  template <class TTarget>
  static void SetTargetData(const std::string& key, const std::shared_ptr<TTarget>& target) {
    IManagedDataPtr data = GetManagedData(key);
    if (!data) return;
    if (auto typed = std::dynamic_pointer_cast<IManagedData<TTarget>>(data)) {
      typed->SetValue(target);
    } else {
      ReportWrongTargetType(key, FullNameOf<TTarget>());
    }
  }

  // Subscribes to the container under the key when it holds TTarget; nothing
  // otherwise. The forms without a key use the target's full name.
  template <class TTarget>
  static void AddOnChangeTargetDataCallback(const std::string& key, const Callback<TTarget>& callback) {
    if (auto typed = std::dynamic_pointer_cast<IManagedData<TTarget>>(GetManagedData(key))) typed->AddCallback(callback);
  }
  template <class TTarget>
  static void AddOnChangeTargetDataCallback(const Callback<TTarget>& callback) {
    AddOnChangeTargetDataCallback<TTarget>(FullNameOf<TTarget>(), callback);
  }
  template <class TTarget>
  static void RemoveOnChangeTargetDataCallback(const std::string& key, const Callback<TTarget>& callback) {
    if (auto typed = std::dynamic_pointer_cast<IManagedData<TTarget>>(GetManagedData(key))) {
      typed->RemoveCallback(callback);
    }
  }
  template <class TTarget>
  static void RemoveOnChangeTargetDataCallback(const Callback<TTarget>& callback) {
    RemoveOnChangeTargetDataCallback<TTarget>(FullNameOf<TTarget>(), callback);
  }

  // A new attendance record holding the target's board and consecutive
  // counts, with `my_data` replaced by the given one.
  static std::shared_ptr<Source::Packet::sAttendance> ToSourceAttendanceInfo(
      const Target::AttendanceInfo& target, std::shared_ptr<Source::Packet::AttendanceConsecutive> myData);
  // A new friend-invitation record holding the target's code, invitation
  // list, reward alarms and reward steps, with the given mentor.
  static std::shared_ptr<Source::Packet::FriendInvite> ToSourceFriendInviteData(
      const Target::FriendInviteInfo& target, std::shared_ptr<Source::Packet::FriendInfo> mentor);

  // The categories in creation order (tests, diagnostics).
  static const std::vector<std::unique_ptr<IDataCategory>>& DataCategories();

 private:
  static void ReportWrongTargetType(const std::string& key, const char* requested);
};

}  // namespace Zov::Data
