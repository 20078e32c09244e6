/*
 * Keeps two registries: update events by record type name and containers by target type name.
 * Dispatch feeds records to the events under their key, and each event that reports a change then
 * notifies its container's callbacks. The list of target types outlives both registries, and Reset
 * rebuilds the containers from it. Operations on the registries go through EnsureCreated first, so
 * the first use builds the store.
 */
#include "data/store/local_manager.h"

#include <unordered_map>

#include "core/util/debug/debug.h"
#include "data/store/local_target_types.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"

namespace Zov::Data::Local {

namespace {

struct TargetType {
  std::string name;
  // Making a container also registers it and its update events, so the caller may ignore the
  // result.
  std::function<std::shared_ptr<ManagedData>()> make;
};

// The program's local target types, in registration order.
std::vector<TargetType>& TargetTypes() {
  static std::vector<TargetType> types;
  return types;
}

struct State {
  bool created = false;
  std::unordered_map<std::string, std::shared_ptr<std::vector<UpdateEventPtr>>> _sourceUpdaters;
  std::unordered_map<std::string, IManagedDataPtr> _managedDatas;
  // Registration order of the containers, for a reset that disposes them in order.
  std::vector<std::string> order;
};

State& S() {
  static State state;
  return state;
}

// Drops the registries without disposing the containers. The target types stay listed, and the
// cleared flag makes the next operation build everything again.
void Teardown() {
  State& s = S();
  s._sourceUpdaters.clear();
  s._managedDatas.clear();
  s.order.clear();
  s.created = false;
}

}  // namespace

// ManagedData.

ManagedData::UpdateEventByMethodInfo::UpdateEventByMethodInfo(UpdateEventPtr updateEvent, std::string sourceKey)
    : _updateEvent(std::move(updateEvent)), _sourceKey(std::move(sourceKey)) {
  if (!_sourceKey.empty()) Manager::ResisterUpdateEvent(_sourceKey, _updateEvent);
}

void ManagedData::UpdateEventByMethodInfo::Dispose() {
  // The empty key also marks a disposed entry, so a second call does nothing.
  if (_sourceKey.empty()) return;
  Manager::UnresisterUpdateEvent(_sourceKey, _updateEvent);
  // A dispatch in progress may still hold this event in its snapshot; clearing its functions makes
  // it skip the event.
  if (_updateEvent) _updateEvent->Dispose();
  _updateEvent.reset();
  _sourceKey.clear();
}

ManagedData::ManagedData(std::string targetDataType, ITargetDataPtr target)
    : _targetDataType(std::move(targetDataType)), _state(std::make_shared<State>()) {
  _state->target = std::move(target);
}

void ManagedData::State::Notify() {
  // Adding or removing a callback swaps in a new list, so this one stays intact while callbacks
  // run. A callback added meanwhile waits for the next notice, and one removed meanwhile is still
  // called in this round.
  const auto list = callbacks;
  if (list->empty()) return;
  const ITargetDataPtr current = target;
  for (const LocalCallback& callback : *list) (*callback)(current);
}

void ManagedData::AddEvent(std::function<bool(const std::shared_ptr<ISourceData>&)> update, std::string sourceKey) {
  const std::shared_ptr<State> state = _state;
  // The event captures the shared state, not the container, so it does not keep its owner alive in
  // a cycle.
  auto event = std::make_shared<UpdateEvent>(std::move(update), [state] { state->Notify(); });
  _updateEventByMethodInfoList.push_back(std::make_unique<UpdateEventByMethodInfo>(event, std::move(sourceKey)));
}

void ManagedData::SetValue(const ITargetDataPtr& value) {
  _state->target = value;
  _state->Notify();
}

void ManagedData::AddOnValidate(const LocalCallback& callback) {
  if (!callback) return;
  auto next = std::make_shared<std::vector<LocalCallback>>(*_state->callbacks);
  next->push_back(callback);
  _state->callbacks = std::move(next);
}

void ManagedData::RemoveOnValidate(const LocalCallback& callback) {
  const auto& list = *_state->callbacks;
  // Searches from the end, so of a callback added twice the later entry goes: A, B, A becomes A,
  // B.
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i] != callback) continue;
    auto next = std::make_shared<std::vector<LocalCallback>>(list);
    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
    _state->callbacks = std::move(next);
    return;
  }
}

void ManagedData::Dispose() {
  while (!_updateEventByMethodInfoList.empty()) {
    // Taken out of the list before it is disposed, so the loop always moves on.
    std::unique_ptr<UpdateEventByMethodInfo> first = std::move(_updateEventByMethodInfoList.front());
    _updateEventByMethodInfoList.erase(_updateEventByMethodInfoList.begin());
    first->Dispose();
  }
  Manager::UnresisterManagedData(_targetDataType);
  _state->callbacks = std::make_shared<const std::vector<LocalCallback>>();
}

// Manager.

void Manager::EnsureCreated() {
  State& s = S();
  if (s.created) return;
  // Must be set before Reset, which calls EnsureCreated itself and would otherwise recurse without
  // end.
  s.created = true;
  static const Engine::ResetRegistration reset("Zov.Data.Local.Manager", &Teardown);
  // Has to come before Reset, which makes containers just for the types already listed.
  detail::RegisterBuiltInLocalTargetTypes();
  Reset();
}

void Manager::Reset() {
  EnsureCreated();
  State& s = S();
  // Dispose removes the container from the map and the order list, so the loop runs over a copy,
  // which also keeps each container alive until it is done.
  std::vector<IManagedDataPtr> snapshot;
  for (const std::string& name : s.order) {
    auto found = s._managedDatas.find(name);
    if (found != s._managedDatas.end() && found->second) snapshot.push_back(found->second);
  }
  for (const IManagedDataPtr& data : snapshot) data->Dispose();
  s._sourceUpdaters.clear();
  s._managedDatas.clear();
  s.order.clear();
  // A copy, so a type registered while containers are being made cannot disturb this loop.
  const std::vector<TargetType> types = TargetTypes();
  for (const TargetType& type : types) type.make();
}

void Manager::Dispatch(const std::string& key, const std::vector<std::shared_ptr<ISourceData>>& records) {
  EnsureCreated();
  State& s = S();
  std::vector<UpdateEventPtr> changed;
  for (const auto& record : records) {
    // Looked up anew for each record, because an update function may change the registry.
    auto found = s._sourceUpdaters.find(key);
    if (found == s._sourceUpdaters.end()) continue;
    // A snapshot: a registration made by an update function counts from the next record.
    const std::vector<UpdateEventPtr> events = *found->second;
    for (const UpdateEventPtr& event : events) {
      if (!event->UpdateData) continue;
      // UpdateData comes first in the condition, so it runs for each record even if the event is
      // already listed. Three records that change one target thus give three updates but one
      // notice.
      if (event->UpdateData(record) && std::find(changed.begin(), changed.end(), event) == changed.end()) {
        changed.push_back(event);
      }
    }
  }
  for (const UpdateEventPtr& event : changed) {
    // An earlier callback may have disposed this event, which leaves OnUpdate empty.
    if (event->OnUpdate) event->OnUpdate();
  }
}

void Manager::ResisterUpdateEvent(const std::string& dataKey, const UpdateEventPtr& updateEvent) {
  EnsureCreated();
  auto& list = S()._sourceUpdaters[dataKey];
  if (!list) list = std::make_shared<std::vector<UpdateEventPtr>>();
  if (std::find(list->begin(), list->end(), updateEvent) == list->end()) list->push_back(updateEvent);
}

void Manager::UnresisterUpdateEvent(const std::string& dataKey, const UpdateEventPtr& updateEvent) {
  EnsureCreated();
  auto& map = S()._sourceUpdaters;
  auto found = map.find(dataKey);
  if (found == map.end()) return;
  auto& list = *found->second;
  auto at = std::find(list.begin(), list.end(), updateEvent);
  if (at != list.end()) list.erase(at);
}

void Manager::ResisterManagedData(const std::string& targetType, const IManagedDataPtr& managedData) {
  EnsureCreated();
  State& s = S();
  // A type registered again keeps its place in the order; just its container is replaced.
  if (s._managedDatas.find(targetType) == s._managedDatas.end()) s.order.push_back(targetType);
  s._managedDatas[targetType] = managedData;
}

void Manager::UnresisterManagedData(const std::string& targetType) {
  EnsureCreated();
  State& s = S();
  // The map and the order list hold the same names, so a successful erase means the find succeeds.
  if (s._managedDatas.erase(targetType) > 0) s.order.erase(std::find(s.order.begin(), s.order.end(), targetType));
}

IManagedDataPtr Manager::GetManagedData(const std::string& dataKey) {
  EnsureCreated();
  auto& map = S()._managedDatas;
  auto found = map.find(dataKey);
  return found == map.end() ? nullptr : found->second;
}

void Manager::RegisterTargetType(const std::string& name, std::function<std::shared_ptr<ManagedData>()> make) {
  auto& types = TargetTypes();
  for (const TargetType& type : types) {
    // The first registration of a name wins, unlike containers, where the last one does.
    if (type.name == name) return;
  }
  types.push_back(TargetType{name, std::move(make)});
}

void Manager::ReportCallbackError(std::string_view declaringClass, std::string_view method) {
  Debug::LogError(Engine::CurrentExceptionText());
  Debug::LogErrorFormat("Check the method {0} of {1}.", method.empty() ? "(unnamed)" : method,
                        declaringClass.empty() ? "(unnamed)" : declaringClass);
}

}  // namespace Zov::Data::Local
