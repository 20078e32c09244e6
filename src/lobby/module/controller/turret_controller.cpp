/*
 * Drives a turret through a cycle of sub-states: Normal at rest, Work while deploying, Working
 * while active, WorkCompleted while retracting, then Normal again. initalize binds it to a module
 * and its turret data; Update then runs the step of the current state. Normal and Working end by
 * the record's end_time, Work and WorkCompleted by counting waitTime down, and UpdateState makes
 * each change. Apart from the cycle, CheckTimer reports the end of a task timer to a callback
 * once.
 */
#include "lobby/module/controller/turret_controller.h"

#include <utility>

#include "core/time/itimer.h"
#include "core/util/scene/extension.h"
#include "lobby/module/module_state_effect.h"
#include "lobby/module/module_turret.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/smooth_delta_time.h"
#include "platform/engine/template.h"

namespace Zov::Scene::Lobby::Module::Controller {

namespace {
const bool kTurretControllerRegistered = [] {
  Engine::TemplateTypes::Register<TurretController>(TurretController::FullName)
      .Field("TurretType", &TurretController::TurretType)
      .Field("turret", &TurretController::turret);
  return true;
}();

// The smoothed frame time, which the deploy and retract waits count down.
float TurretFrameSeconds() { return static_cast<float>(Engine::SmoothDeltaTime()); }
}  // namespace

// A function other code can call to refer to this unit, whose static initializer does the
// registration.
void RegisterTurretControllerType() { (void)kTurretControllerRegistered; }

TurretController::TurretController() { (void)kTurretControllerRegistered; }
TurretController::TurretController(const TurretController& other)
    : Engine::Component(other), TurretType(other.TurretType), turret(other.turret) {}
// Ends the timer subscription even if OnDestroy didn't run.
TurretController::~TurretController() { _cancelableEnd.Dispose(); }

void TurretController::OnDestroy() { Clear(); }

// Takes a copy of the record, so later changes in the data show only after another read. The reset
// comes first: without data or a matching record, no old copy remains.
void TurretController::ReadRecord() {
  turret_info.reset();
  if (!turret_module_data) return;
  if (const auto* info = turret_module_data->GetTurretInfo(TurretType)) turret_info = *info;
}

void TurretController::initalize(const Engine::Ref<ModuleTurret>& module) {
  _module = module;
  // Gives null for a module whose data is of another type; ReadRecord then leaves no record and
  // Update does nothing.
  turret_module_data = module ? std::dynamic_pointer_cast<Zov::Data::Target::TurretData>(module->moduleData())
                              : nullptr;
  _stateEffect = GetComponent<ModuleStateEffect>();
  _CurState = ModuleSubState::Normal;
  ReadRecord();
  if (!turret_info) return;
  // The record exists but holds no data yet. Update stays idle until RefreshModule finds data and
  // clears _bWait.
  if (!turret_info->bHaveData) {
    _bWait = true;
    return;
  }
  _bWait = false;
  // Already active when the base opens: deployed at once.
  if (!Zov::Extension::IsPassed(turret_info->end_time)) UpdateState(ModuleSubState::Working);
}

void TurretController::Clear() {
  _cancelableEnd.Dispose();
  // Replaced by an empty Disposable because CheckTimer refuses to subscribe while this one tests
  // true.
  _cancelableEnd = Rx::Disposable();
  _callback = nullptr;
}

void TurretController::CheckTimer(Zov::TaskTimerKey key, std::function<void(int32_t)> callback) {
  auto timer = Zov::TaskTimer::Instance()->Get(key);
  // One subscription at a time: while one is held, a further call is ignored and its callback
  // dropped, until the timer ends or Clear runs.
  if (!timer || _cancelableEnd) return;
  _callback = std::move(callback);
  Engine::Ref<TurretController> self(this);
  _cancelableEnd = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (!self) return;
    // Callback and type go into locals first, because Clear empties _callback and drops the
    // subscription this handler runs from. Calling the callback last lets it call CheckTimer again
    // for a new timer.
    auto callback = std::move(self->_callback);
    const auto type = static_cast<int32_t>(self->TurretType);
    self->Clear();
    if (callback) callback(type);
  });
}

void TurretController::RefreshModule() {
  if (_module) {
    if (auto data = std::dynamic_pointer_cast<Zov::Data::Target::TurretData>(_module->moduleData())) {
      // Data of another type doesn't replace the data already held.
      turret_module_data = std::move(data);
    }
  }
  if (turret_module_data) ReadRecord();
  // Only the wait flag changes here; the next Update picks up the new record and makes any state
  // change.
  _bWait = !turret_info || !turret_info->bHaveData;
}

// Answers from the local copy, and false without a record.
bool TurretController::IsOpenState() const { return turret_info && turret_info->IsOpenState(); }
bool TurretController::IsCoolState() const { return turret_info && turret_info->IsCoolState(); }

void TurretController::UpdateState(ModuleSubState state) {
  // Asking for the current state again doesn't restart its animation.
  if (state == _CurState) return;
  switch (state) {
    case ModuleSubState::Normal: {
      const auto data = _module ? _module->moduleData() : nullptr;
      // At rest the turret object shows only if the module is constructed.
      if (turret) turret->SetActive(data && data->IsConstructed());
      break;
    }
    case ModuleSubState::Work:
      if (_stateEffect) {
        _stateEffect->UpdateState(ModuleState::Work, true, 0.0f, 0.0f, false);
        // Read after the state effect has switched, so it is the length of the animation just
        // started. With 1.5 and frames of 0.5, UpdateWork moves on in its third call.
        waitTime = _stateEffect->GetCurrentAnimationTime(0);
      }
      break;
    case ModuleSubState::Working:
      // No wait is set: this state lasts until end_time passes.
      if (_stateEffect) _stateEffect->UpdateState(ModuleState::Working, true, 0.0f, 0.0f, true);
      break;
    case ModuleSubState::WorkCompleted:
      if (_stateEffect) {
        _stateEffect->UpdateState(ModuleState::WorkCompleted, true, 0.0f, 0.0f, false);
        waitTime = _stateEffect->GetCurrentAnimationTime(0);
      }
      break;
    default: break;
  }
  _CurState = state;
}

void TurretController::Update() {
  // Nothing advances, waitTime included, while the record is missing or the module has its state
  // updates turned off.
  if (_bWait || !turret_info || !_module || !_module->IsEnableUpdateModuleState) return;
  switch (_CurState) {
    case ModuleSubState::Normal: UpdateNormal(); break;
    case ModuleSubState::Work: UpdateWork(); break;
    case ModuleSubState::Working: UpdateWoring(); break;
    case ModuleSubState::WorkCompleted: UpdateCompleted(); break;
    default: break;
  }
}

void TurretController::UpdateNormal() {
  // The local copy may be old, so it is read again before end_time is judged; an end time still
  // ahead starts the deployment.
  ReadRecord();
  if (turret_info && !Zov::Extension::IsPassed(turret_info->end_time)) UpdateState(ModuleSubState::Work);
}

void TurretController::UpdateWork() {
  waitTime -= TurretFrameSeconds();
  if (waitTime <= 0.0f) UpdateState(ModuleSubState::Working);
}

void TurretController::UpdateWoring() {
  // Reading again each frame means an end time moved later keeps the turret active, without a new
  // deployment.
  ReadRecord();
  if (turret_info && Zov::Extension::IsPassed(turret_info->end_time)) UpdateState(ModuleSubState::WorkCompleted);
}

void TurretController::UpdateCompleted() {
  waitTime -= TurretFrameSeconds();
  // Back in Normal, the next Update checks end_time again, so a turret activated during the
  // retraction deploys anew.
  if (waitTime <= 0.0f) UpdateState(ModuleSubState::Normal);
}

void TurretController::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(turret);
  v(_stateEffect);
  v(_module);
}

}  // namespace Zov::Scene::Lobby::Module::Controller
