// The generators that watch the station's mines and the resources.
#include <cmath>
#include <memory>
#include <vector>

#include "core/number/number.h"
#include "data/state/base/common_targets.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/task.h"
#include "data/store/categories/module.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/manager.h"
#include "data/store/module_data_extension.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_generaters.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Trigger::Generater {

namespace {
namespace TT = Zov::Data::Local::Trigger::TriggerType;
namespace T = Zov::Data::Target;
using Data::EResourceType;
using Zov::TaskTimer;
using Zov::TaskTimerKey;
using Data::Manager;

// These four resources are the keys of every computed status map, which is why the timer callback
// can use at() on them without a check.
constexpr EResourceType kMineResources[] = {EResourceType::mineral, EResourceType::metal, EResourceType::gas,
                                            EResourceType::silver};

void Activated(const std::string& target, bool on) { Trigger::Update(std::make_shared<TT::TriggerActivated>(target, on)); }

void ReportGathering(EResourceType type, bool collectable) {
  Trigger::Update(std::make_shared<TT::TriggerActivated>("ResourceGathering:" + std::string(Data::ResourceTypeName(type)),
                                                         collectable));
}
}  // namespace

// GeneraterMineModuleData.

std::map<EResourceType, bool> GeneraterMineModuleData::ComputeMineStatus() {
  std::map<EResourceType, bool> status;
  for (EResourceType type : kMineResources) status[type] = false;
  // The setting is a percentage: 30 becomes 0.3, so a mine holding 350 of 1000 (0.35) counts and
  // one holding 250 (0.25) does not.
  const double rate = Table::Manager::game_config.GetFloat("MINE_GET_RESOURCE_RATE") * 0.01;
  for (const auto& mine : Manager::Module::GetAll<T::MineData>()) {
    if (!mine || mine->ResourceType == EResourceType::none) continue;
    auto entry = status.find(mine->ResourceType);
    // Mines of other resources are passed over, so the map keeps exactly its four keys.
    if (entry == status.end()) continue;
    // A level row that is null or of another type makes the cast null and the capacity 0. The
    // check that follows then skips the mine, which also keeps the division from a zero divisor.
    const auto* row = dynamic_cast<const Table::IModuleMine*>(mine->LevelItem());
    const int64_t maxStorable = row ? Data::Formula::Mine::CalculateMaxStorage(mine->ResourceType, row->MAX_()) : 0;
    // A mine that can store nothing is never full.
    if (maxStorable <= 0) continue;
    const double filled = mine->CurrentProducted() / static_cast<double>(maxStorable);
    // The first test matters when the setting is 100: a mine filled to exactly 1.0 is not above a
    // rate of 1.0 but still counts. One such mine is enough, since nothing sets the entry back to
    // false.
    if (filled >= 1.0 || filled > rate) entry->second = true;
  }
  return status;
}

GeneraterMineModuleData::GeneraterMineModuleData() {
  // The map serves as the first report and as the baseline for later comparisons. False values are
  // sent here too, so each resource has a starting fact.
  _mineModuleStatus = ComputeMineStatus();
  for (EResourceType type : kMineResources) ReportGathering(type, _mineModuleStatus[type]);
  _onMine = Data::MakeCallback<T::ModuleData>([this](const std::shared_ptr<T::ModuleData>&) { OnMineModuleUpdate(); });
  _onPlatform =
      Data::MakeCallback<T::ModuleData>([this](const std::shared_ptr<T::ModuleData>&) { OnMinePlatformModuleUpdate(); });
  Manager::Module::AddOnChangeCallbackAll(Data::EModuleType::mine, _onMine);
  Manager::Module::AddOnChangeCallbackAll(Data::EModuleType::mineplatform, _onPlatform);
}

GeneraterMineModuleData::~GeneraterMineModuleData() {
  // The pending timer's callback captures this, so it has to be cancelled before the object is
  // gone.
  _cancelable.Dispose();
  Manager::Module::RemoveOnChangeCallbackAll(Data::EModuleType::mine, _onMine);
  Manager::Module::RemoveOnChangeCallbackAll(Data::EModuleType::mineplatform, _onPlatform);
}

void GeneraterMineModuleData::OnMineModuleUpdate() {
  if (_cancelable) return;  // changes within the second fold into the pending computation
  // The first change starts the second and later ones do not push it back, so a steady stream of
  // changes cannot postpone the computation forever. Emptying the handle at the end lets the next
  // change start a new timer.
  _cancelable = Rx::Timer(1.0).Subscribe([this](const int64_t&) {
    const auto status = ComputeMineStatus();
    for (EResourceType type : kMineResources) {
      if (status.at(type) != _mineModuleStatus[type]) ReportGathering(type, status.at(type));
    }
    _mineModuleStatus = status;
    _cancelable = Rx::Disposable();
  });
}

void GeneraterMineModuleData::OnMinePlatformModuleUpdate() {
  // Again, so that a mine built on a new platform is watched too.
  Manager::Module::RemoveOnChangeCallbackAll(Data::EModuleType::mine, _onMine);
  // Paired with the removal before it; adding alone would repeat the registration already made in
  // the constructor.
  Manager::Module::AddOnChangeCallbackAll(Data::EModuleType::mine, _onMine);
}

// GeneraterResourcesData.

GeneraterResourcesData::GeneraterResourcesData() {
  Report();
  _callback = Data::MakeCallback<T::Resources>([this](const std::shared_ptr<T::Resources>&) { Report(); });
  Manager::AddOnChangeTargetDataCallback<T::Resources>(_callback);
}

GeneraterResourcesData::~GeneraterResourcesData() { Manager::RemoveOnChangeTargetDataCallback<T::Resources>(_callback); }

void GeneraterResourcesData::Report() {
  // Held as a copy, because a report may run actions that change the modules during the loop.
  // Unlike the mine status, no last value is kept: each change of the resources sends a fact for
  // every module, changed or not.
  const auto modules = Manager::Module::GetAll();
  for (const auto& module : modules) {
    if (!module) continue;
    // A mine platform by its type and number; a mine by its type, not its resource.
    std::string name(Data::ModuleTypeName(module->ModuleType()));
    if (auto platform = std::dynamic_pointer_cast<Data::Source::Packet::mineplatform_module>(module->ModuleBase())) {
      name += std::to_string(platform->platform_number);
    }
    Trigger::Update(std::make_shared<TT::TriggerOwned>("ModuleUpgradeNeedResource:" + name,
                                                       T::ModuleDataExtension::IsEnoughNeedResourceForUpgrade(*module)));
  }
}

// GeneraterWorkBenchData.

namespace {
// What the generator reads of a work-bench slot.
struct Slot {
  std::shared_ptr<T::WorkBenchSlotTask> task;
  // Null when the slot has no task or the task's record is of another type. The slot then has 0
  // paid seconds and no free time, and a paid slot is not available.
  std::shared_ptr<Data::Source::Packet::workslotTasknet> record;
  bool paid = false;
  TaskTimerKey timerKey = TaskTimerKey::None;

  Data::ETaskType Type() const { return task ? task->TaskType() : Data::ETaskType::none; }
  std::shared_ptr<T::ModuleData> Module() const {
    const std::string id = task ? task->BindModuleId() : std::string();
    return id.empty() ? nullptr : Manager::Module::Get(id);
  }
  // Seconds to the paid end, rounded to the nearest (halves to even).
  int64_t PaidRemainSeconds() const {
    if (!record) return 0;
    // Examples: 2.5 seconds give 2 and 0.5 gives 0, so Refresh, which asks for more than 0, treats
    // a unit with half a second left as expired.
    const double left = static_cast<double>(record->paid_workbench_end_time) - Vantel::Utility::Timer::SynchronizedSecond();
    return Zov::Number::RoundEvenToInt64(left);
  }
  bool IsAvailable() const {
    return !paid || (record && static_cast<double>(record->paid_workbench_end_time) > Vantel::Utility::Timer::SynchronizedSecond());
  }
  // An upgrade whose remaining time is within the free construction time.
  bool IsFreeTime() const {
    // Removals never have free time. With 300 free seconds, 300 left is inside and 301 is not; an
    // end time already past gives a negative rest and is inside as well.
    if (Type() != Data::ETaskType::upgrade || !record) return false;
    const double left = static_cast<double>(record->time_end) - Vantel::Utility::Timer::SynchronizedSecond();
    return left <= Data::Formula::Common::CalcConstructFreeTime();
  }
};

std::vector<Slot> SlotsOf(const std::shared_ptr<T::WorkBenchData>& workbench) {
  std::vector<Slot> slots;
  if (!workbench) return slots;
  for (const auto& task : {workbench->MU1, workbench->MU2}) {
    Slot slot;
    slot.task = task;
    slot.record = task ? std::dynamic_pointer_cast<Data::Source::Packet::workslotTasknet>(task->Record()) : nullptr;
    // The second slot is the paid one unless its record says otherwise.
    slot.paid = slot.record ? slot.record->workbench_type == 1 : task == workbench->MU2;
    slot.timerKey = slot.paid ? TaskTimerKey::WorkBench_2 : TaskTimerKey::WorkBench_1;
    slots.push_back(slot);
  }
  return slots;
}

std::string WorkBenchModuleName(const T::ModuleData& module) {
  // A mine goes by its resource, every other module by its type; a platform's number is not added
  // here.
  if (auto mine = dynamic_cast<const T::MineData*>(&module)) return std::string(Data::ResourceTypeName(mine->ResourceType));
  return std::string(Data::ModuleTypeName(module.ModuleType()));
}
}  // namespace

GeneraterWorkBenchData::GeneraterWorkBenchData() {
  // The current state is reported before the subscription exists, so later calls come only from
  // changes of the work bench.
  Refresh(Manager::Task::Workbenchs());
  _callback = Data::MakeCallback<T::WorkBenchData>([this](const std::shared_ptr<T::WorkBenchData>& bench) { Refresh(bench); });
  Manager::AddOnChangeTargetDataCallback<T::WorkBenchData>(_callback);
}

GeneraterWorkBenchData::~GeneraterWorkBenchData() {
  Manager::RemoveOnChangeTargetDataCallback<T::WorkBenchData>(_callback);
  _dronActivatedDisposable.Dispose();
  // The map is moved out and emptied before the first Dispose, so nothing reached from there can
  // alter the map being walked. The clear() is needed because a moved-from map has no guaranteed
  // content.
  auto watches = std::move(_canUseEccelDisposables);
  _canUseEccelDisposables.clear();
  for (auto& entry : watches) entry.second.Dispose();
}

// Works everything out again from the given work bench, at the start and on each change, without
// comparing with earlier reports. A null work bench yields no slots: the DRONE fact goes out as
// false and the other two steps do nothing.
void GeneraterWorkBenchData::Refresh(const std::shared_ptr<T::WorkBenchData>& workbench) {
  const std::vector<Slot> slots = SlotsOf(workbench);

  // 1. The paid construction unit.
  const Slot* paidSlot = nullptr;
  for (const Slot& slot : slots) {
    if (slot.PaidRemainSeconds() > 0) {
      paidSlot = &slot;
      break;
    }
  }
  Activated(TT::TriggerActivated::DRONE, paidSlot && paidSlot->IsAvailable());
  if (paidSlot) {
    if (auto timer = TaskTimer::Instance()->Get(TaskTimerKey::PaidWorkBenchSlotRemain)) {
      // The earlier subscription is dropped first, so repeated refreshes leave one report at the
      // timer's end instead of one per refresh.
      _dronActivatedDisposable.Dispose();
      _dronActivatedDisposable = timer->ObservableOnEnd().Subscribe(
          [](const Vantel::Utility::ITimerPtr&) { Activated(TT::TriggerActivated::DRONE, false); });
    }
  }

  // 2. What can still be sped up: constructions first, else removals.
  auto report = [&slots](Data::ETaskType type, const char* all, const char* kind) {
    // The result tells the caller whether a task of this type is still outside its free time; if
    // none is, no fact is sent at all.
    bool any = false;
    for (const Slot& slot : slots) {
      if (slot.Type() == type && !slot.IsFreeTime()) any = true;
    }
    if (!any) return false;
    Activated(all, true);
    for (const Slot& slot : slots) {
      if (slot.Type() != type) continue;
      if (const auto module = slot.Module()) {
        Activated(std::string(TT::TriggerActivated::CAN_USE_ACCEL) + kind + std::string(Data::ModuleTypeName(module->ModuleType())),
                  true);
      }
    }
    return true;
  };
  // Removals are looked at only when no upgrade is outside its free time. With one such upgrade
  // and one removal running, only the upgrade facts go out.
  if (!report(Data::ETaskType::upgrade, TT::TriggerActivated::CAN_USE_ACCEL_BUILDING_UPGRADE, "Upgrade:")) {
    report(Data::ETaskType::destroy, TT::TriggerActivated::CAN_USE_ACCEL_BUILDING_DESTROY, "Destroy:");
  }

  // 3. Watch each slot until its free time begins.
  for (const Slot& slot : slots) {
    const auto module = slot.Module();
    if (!module || slot.IsFreeTime()) continue;
    const bool upgrade = slot.Type() == Data::ETaskType::upgrade;
    const std::string target =
        std::string(TT::TriggerActivated::CAN_USE_ACCEL) + (upgrade ? "Upgrade:" : "Destroy:") + WorkBenchModuleName(*module);
    const int32_t key = static_cast<int32_t>(slot.timerKey);
    // Refresh runs on every change, so the slot's earlier watch is ended before a new one takes
    // its key; otherwise both would keep running each frame.
    if (auto earlier = _canUseEccelDisposables.find(key); earlier != _canUseEccelDisposables.end()) {
      earlier->second.Dispose();
      _canUseEccelDisposables.erase(earlier);
    }
    // Copied because the slot list ends with this call while the watch lives on. The copy shares
    // the record, and IsFreeTime reads the clock again on each frame: an upgrade with 420 seconds
    // left and 300 free ones triggers after about 120.
    const Slot watched = slot;
    _canUseEccelDisposables[key] = Rx::EveryUpdate().Subscribe([this, watched, key, upgrade, target](const int64_t&) {
      if (!watched.IsFreeTime()) return;
      auto found = _canUseEccelDisposables.find(key);
      if (found == _canUseEccelDisposables.end()) return;
      // The handle is copied out so that it outlives the erased entry and can still be disposed.
      // Erasing before the test below makes an empty map mean that this was the last watch.
      const Rx::Disposable watch = found->second;
      _canUseEccelDisposables.erase(found);
      watch.Dispose();
      // Example: with two upgrades watched, the first to reach its free time turns off only its
      // own target; the second empties the map and turns off the shared upgrade fact as well,
      // before its own.
      if (_canUseEccelDisposables.empty()) {
        Activated(upgrade ? TT::TriggerActivated::CAN_USE_ACCEL_BUILDING_UPGRADE : TT::TriggerActivated::CAN_USE_ACCEL_BUILDING_DESTROY,
                  false);
      }
      Activated(target, false);
    });
  }
}

}  // namespace Zov::Trigger::Generater

