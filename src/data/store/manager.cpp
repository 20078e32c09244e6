#include "data/store/manager.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/util/debug/debug.h"
#include "data/records/mail_records.h"
#include "data/records/mission_records.h"
#include "data/state/progress/attendance_info.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/categories.h"
#include "data/store/store_hooks.h"
#include "data/store/store_watch.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data {

StoreWatch storeWatch;

namespace {

// The events of one data key. `walking` counts the dispatches that are
// walking the list right now; while it is above 0 the list must not change.
struct EventList {
  std::vector<UpdateEventPtr> events;
  int walking = 0;
};

struct WalkGuard {
  explicit WalkGuard(EventList& list) : list_(list) { ++list_.walking; }
  ~WalkGuard() { --list_.walking; }
  WalkGuard(const WalkGuard&) = delete;
  WalkGuard& operator=(const WalkGuard&) = delete;

 private:
  EventList& list_;
};

struct State {
  bool created = false;
  // Lists are shared so that a dispatch keeps walking its list even when a
  // reset drops the registry under it.
  std::unordered_map<std::string, std::shared_ptr<EventList>> _sourceUpdaters;
  std::unordered_map<std::string, IManagedDataPtr> _managedDatas;
  std::vector<std::unique_ptr<Manager::IDataCategory>> _dataCategories;
};

State& S() {
  static State state;
  return state;
}

constexpr const char* kModifiedWhileWalked =
    "Collection was modified; the update events of a data key cannot change while that key is dispatched.";

void Teardown() {
  State& s = S();
  s._sourceUpdaters.clear();
  s._managedDatas.clear();
  s._dataCategories.clear();
  s.created = false;
}

}  // namespace

void Manager::EnsureCreated() {
  State& s = S();
  if (s.created) return;
  s.created = true;
  static const Engine::ResetRegistration reset("Zov.Data.Manager", &Teardown);
  detail::CreateCategories(s._dataCategories);
  detail::InstallStoreHooks();
}

const std::vector<std::unique_ptr<Manager::IDataCategory>>& Manager::DataCategories() {
  EnsureCreated();
  return S()._dataCategories;
}

void Manager::Reset() {
  EnsureCreated();
  State& s = S();
  s._sourceUpdaters.clear();
  s._managedDatas.clear();
  for (const auto& category : s._dataCategories) category->Reset();
}

void Manager::UpdateSourceData(const SourceDatas& records) {
  EnsureCreated();
  State& s = S();
  // The changed list of each depth (a change callback may post records of
  // its own) is kept between calls, so a record posted every frame makes none.
  // So are the key strings a record's keys are written into.
  thread_local std::vector<std::vector<UpdateEventPtr>> changedByDepth;
  thread_local std::vector<std::vector<std::string>> keysByDepth;
  thread_local size_t depth = 0;
  if (changedByDepth.size() <= depth) changedByDepth.resize(depth + 1);
  if (keysByDepth.size() <= depth) keysByDepth.resize(depth + 1);
  std::vector<UpdateEventPtr> changed;
  changed.swap(changedByDepth[depth]);
  std::vector<std::string> keys;
  keys.swap(keysByDepth[depth]);
  ++depth;
  struct Done {
    std::vector<UpdateEventPtr>& changed;
    std::vector<std::string>& keys;
    ~Done() {
      --depth;
      changed.clear();
      changed.swap(changedByDepth[depth]);
      keys.swap(keysByDepth[depth]);
    }
  } done{changed, keys};
  for (const SourceDataPtr& record : records) {
    if (!record) continue;
    if (storeWatch.posting) storeWatch.posting(record);
    record->WriteDataKeys(keys);
    // One bad record (a time beyond the calendar, a value a target cannot
    // take) is logged and skipped; the rest of the batch still applies and
    // every change it made is told. Changing a walked list is a fault of the
    // code, not of the record, and still stops the dispatch.
    std::string_view at;
    try {
      for (const std::string& key : keys) {
        at = key;
        auto found = s._sourceUpdaters.find(key);
        if (found == s._sourceUpdaters.end()) continue;
        const std::shared_ptr<EventList> list = found->second;
        WalkGuard guard(*list);
        for (size_t i = 0; i < list->events.size(); ++i) {
          const UpdateEventPtr event = list->events[i];
          if (!event || !event->UpdateData) continue;
          if (event->UpdateData(record) && std::find(changed.begin(), changed.end(), event) == changed.end()) {
            changed.push_back(event);
          }
        }
      }
    } catch (const InvalidOperationException&) {
      throw;
    } catch (const std::exception& error) {
      Debug::LogErrorFormat("Zov.Data.Manager: the record {0} was skipped: {1}", std::string(at), error.what());
    }
  }
  // One failing change callback (a screen meeting a time beyond the
  // calendar) is logged; the other changes of the batch are told all the same.
  for (const UpdateEventPtr& event : changed) {
    if (!event->OnUpdate) continue;
    try {
      event->OnUpdate();
    } catch (const InvalidOperationException&) {
      throw;
    } catch (const std::exception& error) {
      Debug::LogErrorFormat("Zov.Data.Manager: a change callback failed: {0}", error.what());
    }
  }
}

void Manager::ResisterUpdateEvent(const std::vector<std::string>& dataKeys, const UpdateEventPtr& updateEvent) {
  EnsureCreated();
  State& s = S();
  for (const std::string& key : dataKeys) {
    std::shared_ptr<EventList>& list = s._sourceUpdaters[key];
    if (!list) list = std::make_shared<EventList>();
    if (std::find(list->events.begin(), list->events.end(), updateEvent) != list->events.end()) continue;
    if (list->walking > 0) throw InvalidOperationException(kModifiedWhileWalked);
    list->events.push_back(updateEvent);
  }
}

void Manager::UnresisterUpdateEvent(const std::vector<std::string>& dataKeys, const UpdateEventPtr& updateEvent) {
  EnsureCreated();
  State& s = S();
  for (const std::string& key : dataKeys) {
    auto found = s._sourceUpdaters.find(key);
    if (found == s._sourceUpdaters.end()) continue;
    EventList& list = *found->second;
    auto at = std::find(list.events.begin(), list.events.end(), updateEvent);
    if (at == list.events.end()) continue;
    if (list.walking > 0) throw InvalidOperationException(kModifiedWhileWalked);
    list.events.erase(at);
  }
}

void Manager::ResisterManagedData(const std::string& key, const IManagedDataPtr& managedData, bool isReplace) {
  EnsureCreated();
  auto& registry = S()._managedDatas;
  auto found = registry.find(key);
  if (found == registry.end()) {
    registry.emplace(key, managedData);
  } else if (isReplace) {
    found->second = managedData;
  }
}

std::vector<std::pair<std::string, ITargetDataPtr>> HeldTargets() {
  Manager::EnsureCreated();
  std::vector<std::pair<std::string, ITargetDataPtr>> held;
  held.reserve(S()._managedDatas.size());
  for (const auto& [key, data] : S()._managedDatas) {
    if (ITargetDataPtr target = data ? data->Data() : nullptr) held.emplace_back(key, std::move(target));
  }
  std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return held;
}

void Manager::UnresisterManagedData(const std::string& key) {
  EnsureCreated();
  S()._managedDatas.erase(key);
}

IManagedDataPtr Manager::GetManagedData(const std::string& key) {
  EnsureCreated();
  auto& registry = S()._managedDatas;
  auto found = registry.find(key);
  return found == registry.end() ? nullptr : found->second;
}

ITargetDataPtr Manager::GetTargetData(const std::string& key) {
  IManagedDataPtr data = GetManagedData(key);
  return data ? data->Data() : nullptr;
}

void Manager::ReportWrongTargetType(const std::string& key, const char* requested) {
  Debug::LogErrorFormat("Zov.Data.Manager.SetTargetData: the container {0} does not hold {1}", key, requested);
}

std::shared_ptr<Source::Packet::sAttendance> Manager::ToSourceAttendanceInfo(
    const Target::AttendanceInfo& target, std::shared_ptr<Source::Packet::AttendanceConsecutive> myData) {
  auto record = std::make_shared<Source::Packet::sAttendance>(target.my_data, target.attendance);
  record->my_data = std::move(myData);
  return record;
}

std::shared_ptr<Source::Packet::FriendInvite> Manager::ToSourceFriendInviteData(
    const Target::FriendInviteInfo& target, std::shared_ptr<Source::Packet::FriendInfo> mentor) {
  auto record = std::make_shared<Source::Packet::FriendInvite>(
      target.InvitationCode, target.InvitationList, target.MentorInformation, target.RewardAlarmList,
      target.invite_gain_reward_step);
  record->mentor_info = std::move(mentor);
  return record;
}

}  // namespace Zov::Data
