/*
 * Turns the module's repair_ship task into a sub-state, drives the child animation from it and
 * refreshes the module when ship data changes. UpdateState picks the sub-state from the task's
 * completion and age; the SubState setter plays it and, for a finished repair, starts a timer back
 * to Normal. That timer and the ship subscription live in Watches and end in Clear or the
 * destructor. The other overrides read the data store to decide what a tap sends, what the ring
 * offers and which badge opens.
 */
#include "lobby/module/module_maintenance.h"

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/scene/extension.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/state/social/guild_targets.h"
#include "data/state/base/ship_targets.h"
#include "core/time/itimer.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/data_helper.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "lobby/module/module_state_effect.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Lobby::Module {

namespace T = Zov::Data::Target;
using Zov::Data::ETaskType;
using ButtonType = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;

namespace {
// The first seconds of a repair play its start; a finished repair shows for as long.
constexpr double kMaintenanceStageSeconds = 5.0;
}  // namespace

void RegisterMaintenanceKind() {
  static const bool registered = [] {
    Engine::TemplateTypes::Register<ModuleMaintenance>(ModuleMaintenance::FullName).Inherits<ModuleFix>();
    return true;
  }();
  (void)registered;
}

// The ship callback is stored because removal takes the same object that was added;
// shipsSubscribed keeps adds and removes paired.
struct ModuleMaintenance::Watches {
  Rx::Disposable subStateEnd;
  Zov::Data::Callback<T::ShipData> ships;
  bool shipsSubscribed = false;
};

ModuleMaintenance::ModuleMaintenance() : _watches(std::make_unique<Watches>()) {}
// A copy starts with empty Watches of its own, so it hears no ship changes until its own Initalize
// runs, and destroying it leaves the source's timer and subscription alone.
ModuleMaintenance::ModuleMaintenance(const ModuleMaintenance& other)
    : ModuleFix(other), _watches(std::make_unique<Watches>()) {}

ModuleMaintenance::~ModuleMaintenance() {
  _watches->subStateEnd.Dispose();
  if (_watches->shipsSubscribed) Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::ShipData>(_watches->ships);
}

// The first repair_ship task alone decides the sub-state. With no such task the sub-state stays as
// it is, so a finished repair still on show ends by its own timer.
void ModuleMaintenance::UpdateState() {
  if (!moduleData()) return;
  for (const auto& task : Zov::Data::Manager::Task::GetAll(ModuleId())) {
    if (!task || task->TaskType() != ETaskType::repair_ship) continue;
    if (task->IsCompleted()) {
      SubState(ModuleSubState::WorkCompleted);
    } else {
      // Ticks are 100 ns units: a difference of 30,000,000 gives 3.0 s and Work, one of 80,000,000
      // gives 8.0 s and Working.
      const double since =
          static_cast<double>(Vantel::Utility::Timer::SynchronizedTick() - task->StartTicks) / 10'000'000.0;
      SubState(since < kMaintenanceStageSeconds ? ModuleSubState::Work : ModuleSubState::Working);
    }
    break;
  }
  // The child animation belongs to the sub-state.
  if (SetState(NextState(), false, false)) IsEnableUpdateModuleState = IsEnableUpdateState();
}

void ModuleMaintenance::SubState(ModuleSubState value) {
  // Repeated calls with the same value must stop here, otherwise each one would restart the
  // animation and the five-second timer.
  if (value == SubState()) return;
  ModuleFix::SubState(value);
  if (module_state_effect) {
    const auto& child = module_state_effect->ChildModuleStateEffect();
    if (child && !child->IsFlagBanChangeState()) {
      // The cast carries the bare number over, so a ModuleSubState value must equal the
      // ModuleState whose animation it should play.
      child->UpdateState(static_cast<ModuleState>(value), true, 0.0f, 0.0f, true);
    }
  }
  // An old timer must not outlive its sub-state. With WorkCompleted at 0 s, Work at 2 s and
  // WorkCompleted again at 4 s, the first timer would end the second showing after one second.
  _watches->subStateEnd.Dispose();
  _watches->subStateEnd = Rx::Disposable();
  if (value != ModuleSubState::WorkCompleted) return;
  Engine::Ref<ModuleMaintenance> self(this);
  _watches->subStateEnd = Rx::Timer(kMaintenanceStageSeconds).Subscribe([self](const int64_t&) {
    if (self && self->SubState() == ModuleSubState::WorkCompleted) self->SubState(ModuleSubState::Normal);
  });
}

void ModuleMaintenance::OnUpgradeCompleteState() { SetState(ModuleState::UpgradeCompleted, false, false); }

void ModuleMaintenance::Initalize(const std::string& moduleId) {
  ModuleFix::Initalize(moduleId);
  // Initalize can run again without a Clear in between and still subscribes once; after a Clear
  // the existing callback is reused.
  if (!_watches->shipsSubscribed) {
    if (!_watches->ships) {
      Engine::Ref<ModuleMaintenance> self(this);
      _watches->ships = Zov::Data::MakeCallback<T::ShipData>([self](const std::shared_ptr<T::ShipData>&) {
        if (self) self->OnRecvShipData();
      });
    }
    Zov::Data::Manager::AddOnChangeTargetDataCallback<T::ShipData>(_watches->ships);
    _watches->shipsSubscribed = true;
  }
}

void ModuleMaintenance::OnRecvShipData() { RefreshModule(); }

// The subscription and the timer end before the base clears, so neither acts on a cleared module.
// Resetting the flag lets the next Initalize subscribe again.
void ModuleMaintenance::Clear() {
  if (_watches->shipsSubscribed) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::ShipData>(_watches->ships);
    _watches->shipsSubscribed = false;
  }
  _watches->subStateEnd.Dispose();
  _watches->subStateEnd = Rx::Disposable();
  ModuleFix::Clear();
}

void ModuleMaintenance::SelectInternal(bool isOpenCommand) {
  auto repair = std::dynamic_pointer_cast<T::repair_shipTask>(
      Zov::Data::Manager::Task::GetMain(moduleType, ETaskType::repair_ship));
  // The end time decides here, not IsCompleted. A passed one sends the completion and returns, so
  // that tap does not reach the base selection.
  if (repair && Zov::Extension::IsPassed(repair->time_end)) {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::ShipRepairComplete>(repair->TaskId(), false),
                            Net::Web::Manager::LockType::Delayed);
    return;
  }
  ModuleFix::SelectInternal(isOpenCommand);
}

void ModuleMaintenance::SetHudContents(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring) {
  if (Zov::TaskTimer::Instance()->IsWorking(Zov::TaskTimer::Key::ShipRepair)) {
    ring.SetNextButton(ButtonType::RepairShipAcc);
    ring.SetNextButton(ButtonType::RepairShipAccWithGold);
  } else {
    ring.SetNextButton(ButtonType::RepairShip);
  }
  auto guild = Zov::Data::Manager::Guild::GuildMaintenanceButton();
  if (guild && guild->button_active) ring.SetNextButton(ButtonType::GuildRepairShip);
}

Engine::Ref<LobbyModule::BaseStateIcon> ModuleMaintenance::OnOpenMainState(const Engine::Ref<BaseStateIcon>&) {
  const std::string id = ModuleId();
  const bool inGuild = Zov::Data::Manager::Guild::IsGuildJoined();
  if (auto upgrade = Zov::Data::Manager::Task::Get(id, ETaskType::upgrade)) {
    auto timer = upgrade->TaskTimer();
    // If the free time were 300 s, an upgrade with 240 s left would count as inside and show its
    // badge even without a guild. A missing timer counts as not inside.
    const bool inside = timer && timer->RemainSeconds() <= Zov::Data::Helper::CalcConstructFreeTime();
    if (inside || (inGuild && !upgrade->HasSupportId())) return OpenTaskState(0, ETaskType::upgrade);
  }
  auto repair = Zov::Data::Manager::Task::Get(id, ETaskType::repair_ship);
  if (repair && inGuild && !repair->HasSupportId()) return OpenTaskState(0, ETaskType::repair_ship);
  int64_t destroyed = 0;
  if (const auto ships = Zov::Data::Manager::Common::Ships()) {
    for (const auto& ship : ships->ship_list) destroyed += ship.destroyed;
  }
  // A queued repair has not started: the ships still wait for one.
  if (destroyed > 0 && (!repair || !repair->IsStarted())) {
    return OpenModuleState(0, StateIcon::ModuleType::ship_need_repair);
  }
  // Reached with no destroyed ships, or with a repair already started; the upgrade is asked for
  // whether or not such a task was found above.
  return OpenTaskState(0, ETaskType::upgrade);
}

}  // namespace Zov::Scene::Lobby::Module
