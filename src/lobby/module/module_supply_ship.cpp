/*
 * Runs a docking ship through Normal, Work, Working and WorkCompleted, timed by the record's
 * next_time. NextStateByModuleData picks the state from the record, the clock and the current main
 * state; UpdateState applies it, shows or hides the ship and books a one-shot timer that calls
 * RefreshModule. Separately, RefreshModule subscribes to the shared Supplyship countdown, which
 * feeds the remaining-time text and, at its end, the reward icon. While the record is Locked,
 * command center changes are watched too, and a finished one makes the module ask the server for
 * its record again.
 */
#include "lobby/module/module_supply_ship.h"

#include "ui/framework/ui_facade.h"

#include "core/pool/storage.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/game/bundle_define.h"
#include "core/util/scene/extension.h"
#include "core/x/x_util_scene.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "lobby/module/controller/se_lobby_module_shipyard_ship.h"
#include "net/protocol/common/common_calls.h"
#include "net/web_manager.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Lobby::Module {

namespace T = Zov::Data::Target;
using Condition = T::SupplyShipData::Condition;
using Controller::SELobbyModuleShipyard_Ship;

void RegisterSupplyShipKind() {
  static const bool registered = [] {
    Engine::TemplateTypes::Register<ModuleSupplyShip>(ModuleSupplyShip::FullName)
        .Inherits<ModuleFixFake>()
        .Field("_textMeshRemainTime", &ModuleSupplyShip::_textMeshRemainTime)
        .Field("_pivotShip", &ModuleSupplyShip::_pivotShip)
        .Field("_workDuration", &ModuleSupplyShip::_workDuration)
        .Field("_workCompleteDuration", &ModuleSupplyShip::_workCompleteDuration);
    return true;
  }();
  (void)registered;
}

// pendingState is the single booked state change, timer the countdown subscriptions. The
// commandCenters callback is kept because removal needs the same object that was added, and
// commandCentersWatched keeps adding and removing paired.
struct ModuleSupplyShip::Watches {
  Rx::Disposable pendingState;
  Rx::CompositeDisposable timer;
  Zov::Data::Callback<T::ModuleData> commandCenters;
  bool commandCentersWatched = false;
};

ModuleSupplyShip::ModuleSupplyShip() : _watches(std::make_unique<Watches>()) {}
// Only the template fields are copied. The clone gets its own Watches and starts without ship,
// record or remembered time, so it never disposes or removes what the source has subscribed.
ModuleSupplyShip::ModuleSupplyShip(const ModuleSupplyShip& other)
    : ModuleFixFake(other),
      _textMeshRemainTime(other._textMeshRemainTime),
      _pivotShip(other._pivotShip),
      _workDuration(other._workDuration),
      _workCompleteDuration(other._workCompleteDuration),
      _watches(std::make_unique<Watches>()) {}

ModuleSupplyShip::~ModuleSupplyShip() {
  _watches->pendingState.Dispose();
  _watches->timer.Clear();
  if (_watches->commandCentersWatched) {
    Zov::Data::Manager::Module::RemoveOnChangeCallbackAll(Zov::Data::EModuleType::commandcenter,
                                                          _watches->commandCenters);
  }
}

// A base state other than Normal wins, after NotOpen has been put through the unlock conditions.
// The rest depends on the state the module is in now, so the same record can give different
// answers at different steps of the cycle.
ModuleState ModuleSupplyShip::NextStateByModuleData() {
  ModuleState state = LobbyModule::NextStateByModuleData();
  if (state == ModuleState::NotOpen) state = NextStateByUnlockCondition();
  if (state != ModuleState::Normal) return state;
  auto data = std::dynamic_pointer_cast<T::SupplyShipData>(moduleData());
  if (!data || data->condition == Condition::Completed) return ModuleState::Normal;
  const double left = Zov::Extension::LeftSeconds(data->next_time);
  auto arriving = [&] { return left < 1.0 ? ModuleState::Working : ModuleState::Work; };
  switch (MainState()) {
    case ModuleState::Normal:
    // UpdateState aims its timer at the moment left equals _workDuration; the extra second accepts
    // a timer that fires a little early. With the default 15, 15.8 seconds left gives Work, 16.2
    // stays Normal and 0.9 goes straight to Working.
    case ModuleState::Docking: return left <= _workDuration + 1.0 ? arriving() : ModuleState::Normal;
    case ModuleState::Work: return arriving();
    // The clock plays no part here. If 12:00 was remembered on entering Normal and the record now
    // says 16:00, the ship departs; while both say 12:00 it stays docked.
    case ModuleState::Working:
      // The reward was collected: the server moved the next supply.
      return data->next_time != _lastRewarableTime ? ModuleState::WorkCompleted : ModuleState::Working;
    case ModuleState::WorkCompleted: {
      const double since = (Vantel::Utility::Timer::Now() - StateChangedTime()).TotalSeconds();
      // The same one-second margin: with the default 10, the departure counts as over from 9
      // seconds after the state changed, and the timer booked in UpdateState fires at about 10.
      return since >= _workCompleteDuration - 1.0 ? ModuleState::Normal : ModuleState::WorkCompleted;
    }
    // Any other main state goes through Normal first. If the supply is already due, Normal books a
    // one-frame wait and the next computation moves on to Working.
    default: return ModuleState::Normal;
  }
}

// Books the next state computation, replacing the one already booked, so at most one is pending.
// Zero or negative seconds are allowed and mean the next frame.
void ModuleSupplyShip::SetPendingTimer(double seconds) {
  _watches->pendingState.Dispose();
  Engine::Ref<ModuleSupplyShip> self(this);
  auto fire = [self](const int64_t&) {
    if (self) self->RefreshModule();
  };
  // A second-based wait runs on real time; a wait already over takes a frame.
  _watches->pendingState = seconds > 0.0
                               ? Rx::Timer(seconds, Rx::Scheduler::MainThreadIgnoreTimeScale).Subscribe(fire)
                               : Rx::TimerFrame(1).Subscribe(fire);
}

void ModuleSupplyShip::UpdateState() {
  _supplyShipData = std::dynamic_pointer_cast<T::SupplyShipData>(moduleData());
  // The first record after Initalize supplies the remembered time, so the comparison made in
  // Working has a starting value even before Normal has been entered.
  if (!_isStarted && _supplyShipData) {
    _lastRewarableTime = _supplyShipData->next_time;
    _isStarted = true;
  }
  if (!moduleData()) return;
  // A false result ends the update here: the ship stays as it is and the pending timer keeps its
  // original due time.
  if (!SetState(NextState(), true, false)) return;
  auto showShip = [this] {
    if (_pivotShip) _pivotShip->sceneObject()->SetActive(true);
    Ship();
  };
  switch (MainState()) {
    // The ship is away. The next_time stored here is the supply this cycle waits for, and Working
    // later compares the record with it. With 100 seconds left and a _workDuration of 15, the
    // timer fires in 85. A completed supply returns before anything is stored or booked.
    case ModuleState::Normal: {
      if (_pivotShip) _pivotShip->sceneObject()->SetActive(false);
      if (!_supplyShipData || _supplyShipData->condition == Condition::Completed) return;
      _lastRewarableTime = _supplyShipData->next_time;
      SetPendingTimer(Zov::Extension::LeftSeconds(_supplyShipData->next_time) - _workDuration);
      break;
    }
    // Counts down to the remembered time, not the record's current one, to end the approach.
    case ModuleState::Work:
      showShip();
      SetPendingTimer(Zov::Extension::LeftSeconds(_lastRewarableTime));
      break;
    // No timer is booked: only a changed next_time ends this state, and it is noticed when the
    // state is next computed.
    case ModuleState::Working: showShip(); break;
    case ModuleState::WorkCompleted:
      showShip();
      SetPendingTimer(_workCompleteDuration);
      break;
    default: _watches->pendingState.Dispose(); break;
  }
}

// Returns the current model if it is already the right variant, otherwise replaces it. Premium
// applies while premium_time has not passed. The result can be empty when there is no record yet
// or the asset fails to load.
Engine::Ref<SELobbyModuleShipyard_Ship> ModuleSupplyShip::Ship() {
  if (!_supplyShipData) return _ship;
  const bool premium = !Zov::Extension::IsPassed(_supplyShipData->premium_time);
  const std::string name = premium ? "supplyship_02" : "supplyship_01";
  // The object's name records which variant it is, so the name assigned after instantiation must
  // stay equal to the asset name; otherwise each call would rebuild the ship.
  if (_ship && _ship->sceneObject()->name() == name) return _ship;
  if (_ship) Engine::Destroy(_ship->sceneObject());
  // Emptied before loading, so a failed load leaves no reference to the destroyed model and the
  // next call tries again.
  _ship = {};
  auto source =
      Core_::Manager_::Storage_::Pool::LoadBundleAsset(static_cast<int>(::BundleDefine::bundleKind::lobbymodule), name);
  if (!source) return {};
  auto instance = XUtil::Instantiate(source, _pivotShip ? _pivotShip : transform());
  if (!instance) return {};
  instance->SetActive(true);
  auto model = instance->GetComponent<SELobbyModuleShipyard_Ship>();
  if (!model) model = instance->AddComponent<SELobbyModuleShipyard_Ship>();
  instance->name(name);
  instance->layer(Engine::LayerMask::NameToLayer("Module"));
  instance->transform()->localPosition(Engine::Vector3{});
  instance->transform()->localRotation(Engine::Quaternion::identity());
  model->EnableShadow(false);
  model->EnableEffect(false);
  _ship = model;
  return _ship;
}

// Resets _isStarted so the next UpdateState takes its starting time from the record of the new id.
// Command centers are watched only for a Locked supply, and the flag stops a repeated call from
// adding the callback twice.
void ModuleSupplyShip::Initalize(const std::string& moduleId) {
  ModuleFixFake::Initalize(moduleId);
  _isStarted = false;
  auto data = std::dynamic_pointer_cast<T::SupplyShipData>(moduleData());
  if (!data || data->condition != Condition::Locked || _watches->commandCentersWatched) return;
  if (!_watches->commandCenters) {
    Engine::Ref<ModuleSupplyShip> self(this);
    _watches->commandCenters = Zov::Data::MakeCallback<T::ModuleData>([self](const std::shared_ptr<T::ModuleData>& changed) {
      if (self) self->OnModuleData(changed);
    });
  }
  Zov::Data::Manager::Module::AddOnChangeCallbackAll(Zov::Data::EModuleType::commandcenter, _watches->commandCenters);
  _watches->commandCentersWatched = true;
}

// Ends the watch and the timers but keeps the callback object, so a later Initalize can register
// it again.
void ModuleSupplyShip::Clear() {
  ModuleFixFake::Clear();
  if (_watches->commandCentersWatched) {
    Zov::Data::Manager::Module::RemoveOnChangeCallbackAll(Zov::Data::EModuleType::commandcenter,
                                                          _watches->commandCenters);
    _watches->commandCentersWatched = false;
  }
  _watches->pendingState.Dispose();
  _watches->timer.Clear();
}

// The argument is a command center's record, while the supply ship's own comes from moduleData().
// Changes during an upgrade, or after the supply is unlocked, send no request.
void ModuleSupplyShip::OnModuleData(const std::shared_ptr<T::ModuleData>& changed) {
  auto data = std::dynamic_pointer_cast<T::SupplyShipData>(moduleData());
  if (!changed || changed->ModuleType() != Zov::Data::EModuleType::commandcenter || changed->IsUpgrading()) return;
  if (!data || data->condition != Condition::Locked) return;
  // The server's fresh record may unlock the supply ship.
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GetModule>(ModuleId()),
                          Net::Web::Manager::LockType::None);
}

void ModuleSupplyShip::RefreshModule() {
  ModuleFixFake::RefreshModule();
  auto data = std::dynamic_pointer_cast<T::SupplyShipData>(moduleData());
  if (data) {
    // Once unlocked, the supply no longer depends on the command centers, so their watch is
    // dropped.
    if (data->condition != Condition::Locked && _watches->commandCentersWatched) {
      Zov::Data::Manager::Module::RemoveOnChangeCallbackAll(Zov::Data::EModuleType::commandcenter,
                                                            _watches->commandCenters);
      _watches->commandCentersWatched = false;
    }
    if (!Zov::Extension::IsPassed(data->next_time)) {
      // No reward waits while the ship is on its way.
      CloseStateIcon(0);
      auto timer = Zov::TaskTimer::Instance()->Get(Zov::TaskTimer::Key::Supplyship);
      if (!timer) return;
      // Old subscriptions go first; otherwise each refresh would add another set of handlers to
      // the shared timer.
      _watches->timer.Clear();
      Engine::Ref<ModuleSupplyShip> self(this);
      auto ended = [self](const Vantel::Utility::ITimerPtr&) {
        if (self) self->OnWaitTimeEnd();
      };
      // Cancelling and ending are handled alike: both close the wait through OnWaitTimeEnd.
      _watches->timer.Add(timer->ObservableOnCanceled().Subscribe(ended));
      _watches->timer.Add(timer->ObservableOnEnd().Subscribe(ended));
      _watches->timer.Add(timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
        if (self && self->_textMeshRemainTime && t) {
          self->_textMeshRemainTime->text = Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan(t->RemainTicks()));
        }
      }));
      return;
    }
  }
  // Reached when next_time has passed, or when there is no supply record at all.
  OnWaitTimeEnd();
}

// RefreshState drops the countdown subscriptions before the fixed text is set, so no later tick
// writes a time over it.
void ModuleSupplyShip::OnWaitTimeEnd() {
  RefreshState();
  if (_textMeshRemainTime) _textMeshRemainTime->text = Zov::Extension::ToLocalize(100316);
}

// The wait is over: the reward icon shows while the supply is open.
void ModuleSupplyShip::RefreshState() {
  // Closed first, so that an icon from an earlier state does not remain when the supply is not
  // Opened.
  CloseStateIcon(0);
  auto data = std::dynamic_pointer_cast<T::SupplyShipData>(moduleData());
  if (data && data->condition == Condition::Opened) OpenModuleState(0, StateIcon::ModuleType::supply_ship_reward);
  _watches->timer.Clear();
}

// A completed supply has nothing left to offer, so the tap shows a toast and the popup is not
// opened.
void ModuleSupplyShip::OnSelectInternal(bool) {
  auto data = std::dynamic_pointer_cast<T::SupplyShipData>(moduleData());
  if (data && data->condition == Condition::Completed) {
    Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(102339));
    return;
  }
  // The popup lives with the module pages, a rung above: found by its name
  // and handed the module's data.
  if (auto type = Zov::UI_::FrameClassByName("Zov.Scene.Ui.Content.Module.SupplyShip.UiPopupSupplyShip")) {
    if (auto popup = Zov::UI_::OpenPopUp(*type, false, true)) popup->SetContent(Zov::UI_::ContentDataOf(moduleData()));
  }
}

void ModuleSupplyShip::VisitReferences(Engine::ReferenceVisitor& v) {
  ModuleFixFake::VisitReferences(v);
  v(_textMeshRemainTime);
  v(_pivotShip);
  v(_ship);
}

// Replaces the icon passed in with the reward icon in slot 0 when the supply is Opened. The clock
// is not consulted here; RefreshModule closes that slot while next_time lies ahead.
Engine::Ref<LobbyModule::BaseStateIcon> ModuleSupplyShip::OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) {
  auto data = std::dynamic_pointer_cast<T::SupplyShipData>(moduleData());
  if (data && data->condition == Condition::Opened) return OpenModuleState(0, StateIcon::ModuleType::supply_ship_reward);
  return opened;
}

}  // namespace Zov::Scene::Lobby::Module
