// The generators that watch tasks, mail categories and modules.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_generaters.h"
#include "platform/engine/application.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Trigger::Generater {

namespace {
namespace TT = Zov::Data::Local::Trigger::TriggerType;
using Data::ETaskType;
using Data::Manager;
namespace T = Zov::Data::Target;

// The module id of the last answer a response target keeps (empty: none).
template <class TRecord, class TTarget>
std::string AnsweredModuleId(const std::shared_ptr<TTarget>& answer) {
  // The conditional yields a value of its own, and binding it to the const reference keeps it
  // alive until the function returns. A null answer, an answer without a record and a record
  // without ModuleData all end in the empty string.
  const auto& record = answer ? answer->template Last<TRecord>() : nullptr;
  return record && record->ModuleData ? record->ModuleData->module_id : std::string();
}

// Shared way for the task and module generators to send an on/off fact. The target string names
// what was switched and `on` carries the new state; nothing is remembered here, so a repeated call
// sends the same fact again.
void TriggerGeneratersStoreActivated(const std::string& target, bool on) { Trigger::Update(std::make_shared<TT::TriggerActivated>(target, on)); }
}  // namespace

// GeneraterActivatedByTask.

GeneraterActivatedByTask::GeneraterActivatedByTask() {
  // A copy: the category refills its result list on the next call.
  const Manager::Task::Tasks tasks = Manager::Task::GetAll();
  // Seeds the facts for tasks that already exist, since the create notices subscribed to further
  // down report later tasks only. Build tasks found here get no per-frame watch; only OnTaskCreate
  // sets one up.
  for (const auto& task : tasks) {
    if (!task) continue;
    const char* target = nullptr;
    switch (task->TaskType()) {
      // A ship build under way at start-up counts as a repair.
      case ETaskType::build_ship:
      case ETaskType::repair_ship: target = TT::TriggerActivated::CAN_USE_ACCEL_REPAIR; break;
      case ETaskType::tech_research: target = TT::TriggerActivated::CAN_USE_ACCEL_RESEARCH; break;
      default: break;
    }
    // The target stays null for other task types, so they send nothing. A known type sends a fact
    // even when it is idle: a repair that is started and not completed gives true, while one not
    // yet started, or already completed, gives false.
    if (target) TriggerGeneratersStoreActivated(target, task->IsStarted() && !task->IsCompleted());
  }
  // Both callbacks are kept in members because Teardown has to hand the same objects back to the
  // manager to unsubscribe them.
  _onCreate = Data::MakeCallback<T::TaskCreateNotify>([this](const std::shared_ptr<T::TaskCreateNotify>& notice) { OnTaskCreate(notice); });
  _onDestroy =
      Data::MakeCallback<T::TaskDestroyNotify>([this](const std::shared_ptr<T::TaskDestroyNotify>& notice) { OnTaskDestroy(notice); });
  Manager::AddOnChangeTargetDataCallback<T::TaskCreateNotify>(_onCreate);
  Manager::AddOnChangeTargetDataCallback<T::TaskDestroyNotify>(_onDestroy);
  // The quit handler tears down while the application is ending, and the flag then keeps the
  // destructor from doing it a second time. The lambda holds a bare `this`, which is why the
  // destructor removes the listener before anything else.
  _quitListener = Engine::Application::AddQuitListener([this] {
    _isApplicationQuit = true;
    Teardown();
  });
}

GeneraterActivatedByTask::~GeneraterActivatedByTask() {
  Engine::Application::RemoveListener(_quitListener);
  if (!_isApplicationQuit) Teardown();
}

// Reached from the quit handler or from the destructor, whichever comes first; `_tornDown` turns a
// later call into a no-op. It must run before the object goes, because the callbacks and the frame
// watches all capture `this`.
void GeneraterActivatedByTask::Teardown() {
  if (_tornDown) return;
  _tornDown = true;
  Manager::RemoveOnChangeTargetDataCallback<T::TaskCreateNotify>(_onCreate);
  Manager::RemoveOnChangeTargetDataCallback<T::TaskDestroyNotify>(_onDestroy);
  // The watches are moved into a local map before they are disposed, so the loop walks a container
  // that no callback can reach through the member. The clear() is needed because a moved-from
  // container is valid but its content is unspecified.
  auto watches = std::move(_disposables);
  _disposables.clear();
  for (auto& entry : watches) entry.second.Dispose();
}

void GeneraterActivatedByTask::OnTaskCreate(const std::shared_ptr<T::TaskCreateNotify>& notice) {
  const auto& record = notice ? notice->Last<Data::Source::Packet::OnTaskCreateNotify>() : nullptr;
  if (!record || !record->taskData) return;
  const auto& created = record->taskData;
  switch (created->TaskType()) {
    case ETaskType::build_ship: {
      const std::string taskId = created->task_id;
      const auto task = Manager::Task::Get(taskId);
      // Only a task the store still holds as unfinished is watched. The store's object is used
      // rather than the notice's record, because its completion state is what the watch reads
      // every frame.
      if (task && !task->IsCompleted()) {
        // A second create notice for the same id replaces the first watch. Without this step the
        // assignment below would overwrite the only handle to the earlier subscription, and it
        // could no longer be disposed from here.
        if (auto earlier = _disposables.find(taskId); earlier != _disposables.end()) {
          earlier->second.Dispose();
          _disposables.erase(earlier);
        }
        // Held weakly, so the watch doesn't keep a task alive that the store has dropped. A failed
        // lock() is also how the watch learns that the task is gone.
        std::weak_ptr<T::DataTaskBase> watched = task;
        // Checks the task once per frame until it completes or disappears, then removes itself.
        // The id is captured by value, as it is the key the watch later uses to find its own entry
        // in the map.
        _disposables[taskId] = Rx::EveryUpdate().Subscribe([this, taskId, watched](const int64_t&) {
          const auto current = watched.lock();
          if (current && !current->IsCompleted()) return;
          auto found = _disposables.find(taskId);
          if (found == _disposables.end()) return;
          // The handle is copied out first, since erasing the entry destroys the stored one.
          // Erasing before the emptiness test below also means that only other builds count there:
          // with two builds watched, the first to finish leaves one entry and sends nothing, and
          // the second leaves none and sends false.
          const Rx::Disposable watch = found->second;
          _disposables.erase(found);
          watch.Dispose();
          // A task that is gone (the store was reset) completed nothing.
          if (current && _disposables.empty()) TriggerGeneratersStoreActivated(TT::TriggerActivated::CAN_USE_ACCEL_BUILDSHIP, false);
        });
      }
      TriggerGeneratersStoreActivated(TT::TriggerActivated::CAN_USE_ACCEL_BUILDSHIP, true);
      break;
    }
    case ETaskType::repair_ship: TriggerGeneratersStoreActivated(TT::TriggerActivated::CAN_USE_ACCEL_REPAIR, true); break;
    case ETaskType::tech_research: TriggerGeneratersStoreActivated(TT::TriggerActivated::CAN_USE_ACCEL_RESEARCH, true); break;
    default: break;
  }
}

void GeneraterActivatedByTask::OnTaskDestroy(const std::shared_ptr<T::TaskDestroyNotify>& notice) {
  const auto& record = notice ? notice->Last<Data::Source::Packet::OnTaskDestroyNotify>() : nullptr;
  if (!record || !record->taskData) return;
  switch (record->taskData->TaskType()) {
    case ETaskType::build_ship: {
      // A build that ended is no longer watched: its cleared task would never
      // read as completed, and its watch would run every frame for good.
      if (auto found = _disposables.find(record->taskData->task_id); found != _disposables.end()) {
        // Same order as in the frame watch: copy the handle, erase the entry, then dispose, so the
        // map no longer lists the watch by the time it ends.
        const Rx::Disposable watch = found->second;
        _disposables.erase(found);
        watch.Dispose();
      }
      TriggerGeneratersStoreActivated(TT::TriggerActivated::CAN_USE_ACCEL_BUILDSHIP, false);
      break;
    }
    case ETaskType::repair_ship: TriggerGeneratersStoreActivated(TT::TriggerActivated::CAN_USE_ACCEL_REPAIR, false); break;
    case ETaskType::tech_research: TriggerGeneratersStoreActivated(TT::TriggerActivated::CAN_USE_ACCEL_RESEARCH, false); break;
    default: break;
  }
}

// GeneraterMailCategoryData.

GeneraterMailCategoryData::GeneraterMailCategoryData() {
  _callback = Data::MakeCallback<T::DataMail::TargetCategory>(
      [this](const std::shared_ptr<T::DataMail::TargetCategory>& categories) { OnChange(categories); });
  Manager::AddOnChangeTargetDataCallback<T::DataMail::TargetCategory>(_callback);
}

GeneraterMailCategoryData::~GeneraterMailCategoryData() {
  Manager::RemoveOnChangeTargetDataCallback<T::DataMail::TargetCategory>(_callback);
}

// Reports a category only when its unread count rises above the remembered one. A first sighting
// just records the count: 3 sends nothing, a later 5 sends MailUnreadAdd, and a drop to 2 is
// silent.
void GeneraterMailCategoryData::OnChange(const std::shared_ptr<T::DataMail::TargetCategory>& categories) {
  if (!categories) return;
  // A copy: a report may run actions that change the categories.
  const auto informations = categories->Informations();
  for (const auto& category : informations) {
    if (!category) continue;
    auto remembered = _categoryUnreadMailCount.find(category->CategoryId);
    if (remembered != _categoryUnreadMailCount.end() && remembered->second < category->UnreadCount) {
      Trigger::Update(std::make_shared<TT::TriggerTiming>(category->CategoryId, TT::TriggerTiming::TimingType::MailUnreadAdd));
    }
    // Written on falls as well as rises, so the baseline follows the count down: after 5 and then
    // 2, a new count of 3 is again a rise. The id is looked up afresh instead of writing through
    // `remembered`, which may be end() or may have been affected by actions the report ran.
    _categoryUnreadMailCount[category->CategoryId] = category->UnreadCount;
  }
}

// GeneraterModuleData.

GeneraterModuleData::GeneraterModuleData() {
  // Sends the starting facts for every module before any subscription exists, and fills
  // `_moduleStates`, so later changes are compared with a known state.
  const auto modules = Manager::Module::GetAll();
  for (const auto& module : modules) {
    Refresh(module);
    Active(module);
    RefreshModuleState(module);
  }
  // Starts one past `none` and stops before `max`, so neither end marker gets a subscription.
  for (int32_t type = static_cast<int32_t>(Data::EModuleType::none) + 1; type < static_cast<int32_t>(Data::EModuleType::max);
       ++type) {
    // A plain data change updates only the activation and state facts. The level and upgrade facts
    // come from Refresh, which the four response callbacks below call.
    auto callback = Data::MakeCallback<T::ModuleData>([this](const std::shared_ptr<T::ModuleData>& module) {
      Active(module);
      RefreshModuleState(module);
    });
    Manager::Module::AddOnChangeCallbackAll(static_cast<Data::EModuleType>(type), callback);
    // The callback is registered first and only then moved into the map, because it is empty after
    // the move. The destructor needs the type and the callback together to unsubscribe.
    _moduleCallbacks.emplace(static_cast<Data::EModuleType>(type), std::move(callback));
  }
  _onUpgradeRequest = Data::MakeCallback<T::OnResponseModuleUpgradeRequest>([this](const std::shared_ptr<T::OnResponseModuleUpgradeRequest>& answer) {
    RefreshByModuleId(AnsweredModuleId<Data::Source::ResponseModuleUpgradeRequest>(answer));
  });
  // A completed upgrade refreshes the answered module and then checks the state of all modules.
  // RefreshModuleState drops unchanged states, so the full pass sends facts only for those that
  // differ.
  _onUpgradeComplete = Data::MakeCallback<T::OnResponseModuleUpgradeComplete>([this](const std::shared_ptr<T::OnResponseModuleUpgradeComplete>& answer) {
    RefreshByModuleId(AnsweredModuleId<Data::Source::ResponseModuleUpgradeComplete>(answer));
    RefreshAllModuleStates();
  });
  _onDestroyRequest = Data::MakeCallback<T::OnResponseModuleDestroyRequest>([this](const std::shared_ptr<T::OnResponseModuleDestroyRequest>& answer) {
    RefreshByModuleId(AnsweredModuleId<Data::Source::ResponseModuleDestroyRequest>(answer));
  });
  _onDestroyComplete = Data::MakeCallback<T::OnResponseModuleDestroyComplete>([this](const std::shared_ptr<T::OnResponseModuleDestroyComplete>& answer) {
    RefreshByModuleId(AnsweredModuleId<Data::Source::ResponseModuleDestroyComplete>(answer));
    RefreshAllModuleStates();
  });
  Manager::AddOnChangeTargetDataCallback<T::OnResponseModuleUpgradeRequest>(_onUpgradeRequest);
  Manager::AddOnChangeTargetDataCallback<T::OnResponseModuleUpgradeComplete>(_onUpgradeComplete);
  Manager::AddOnChangeTargetDataCallback<T::OnResponseModuleDestroyRequest>(_onDestroyRequest);
  Manager::AddOnChangeTargetDataCallback<T::OnResponseModuleDestroyComplete>(_onDestroyComplete);
}

GeneraterModuleData::~GeneraterModuleData() {
  for (const auto& [type, callback] : _moduleCallbacks) Manager::Module::RemoveOnChangeCallbackAll(type, callback);
  Manager::RemoveOnChangeTargetDataCallback<T::OnResponseModuleUpgradeRequest>(_onUpgradeRequest);
  Manager::RemoveOnChangeTargetDataCallback<T::OnResponseModuleUpgradeComplete>(_onUpgradeComplete);
  Manager::RemoveOnChangeTargetDataCallback<T::OnResponseModuleDestroyRequest>(_onDestroyRequest);
  Manager::RemoveOnChangeTargetDataCallback<T::OnResponseModuleDestroyComplete>(_onDestroyComplete);
}

// Sends the level fact and the upgrade fact for one module. A null module, which is what a failed
// lookup by id would pass in, or one without base data is logged and sends neither.
void GeneraterModuleData::Refresh(const std::shared_ptr<T::ModuleData>& module) {
  if (!module || !module->ModuleBase()) {
    Debug::LogError("GeneraterModuleData: module data empty");
    return;
  }
  const std::string target = "Module:" + ModuleTriggerName(*module);
  Trigger::Update(std::make_shared<TT::TriggerLevel>(target, module->Level()));
  // The level the next upgrade reaches; the server's level is held at the
  // top of its range rather than wrapping to the lowest.
  const int32_t next = Zov::Number::ClampTo<int32_t>(int64_t{module->Level()} + 1);
  // Sent whether or not an upgrade is running; the flag tells the two apart. A module at level 7
  // sends level 7 above, and here level 8 with true while upgrading or false while idle.
  Trigger::Update(std::make_shared<TT::TriggerUpgrade>(target, next, module->IsUpgrading()));
}

// On only if the module is interactable, not locked and not a wreck. Unlike RefreshModuleState it
// keeps no memory, so each call sends a fact even when the value is the same.
void GeneraterModuleData::Active(const std::shared_ptr<T::ModuleData>& module) {
  if (!module) return;
  const bool on = module->IsInteractable() && !module->IsLock() && !module->IsWreck();
  TriggerGeneratersStoreActivated("Module:" + std::string(Data::ModuleTypeName(module->ModuleType())), on);
}

// Sends a module's state only when it differs from the last one sent. The tests run in order of
// precedence: not interactable wins over wreck, and wreck over locked or unconstructed. An
// interactable wreck that is also locked is therefore Wreck, and an unlocked but unconstructed
// module is Constructable.
void GeneraterModuleData::RefreshModuleState(const std::shared_ptr<T::ModuleData>& module) {
  if (!module) return;
  const auto type = module->ModuleType();
  // These two types never get a state fact, nor an entry in `_moduleStates`.
  if (type == Data::EModuleType::mine || type == Data::EModuleType::mineplatform) return;
  using State = TT::TriggerModuleState::ModuleState;
  State state = State::Constructed;
  if (!module->IsInteractable()) {
    state = State::None;
  } else if (module->IsWreck()) {
    state = State::Wreck;
  } else if (module->IsLock() || !module->IsConstructed()) {
    state = State::Constructable;
  }
  const std::string name(Data::ModuleTypeName(type));
  // The memory is keyed by type name, not by module id, so modules of one type share a single
  // remembered state.
  auto last = _moduleStates.find(name);
  if (last != _moduleStates.end() && last->second == state) return;
  // Stored before the fact is sent: if an action leads back here with the module unchanged, the
  // comparison above already matches and the fact isn't sent twice.
  _moduleStates[name] = state;
  Trigger::Update(std::make_shared<TT::TriggerModuleState>(name, state));
}

void GeneraterModuleData::RefreshByModuleId(const std::string& moduleId) { Refresh(Manager::Module::Get(moduleId)); }

void GeneraterModuleData::RefreshAllModuleStates() {
  const auto modules = Manager::Module::GetAll();
  for (const auto& module : modules) RefreshModuleState(module);
}

}  // namespace Zov::Trigger::Generater
