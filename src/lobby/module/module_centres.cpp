/*
 * Gives three home-base modules their own states, effects, ring buttons and main icons on top of
 * ModuleFix. The laboratory polls its research task from Update and steps through sub states,
 * while the command and control centres react to data callbacks that they add in Initalize and
 * remove in Clear or on destruction. Both centres keep their pooled effects and subscription flag
 * in a private Effects struct, and an effect handle is held exactly as long as the effect is
 * wanted. RegisterCentreModuleKinds makes the three types known to the template system.
 */
#include "lobby/module/module_centres.h"

#include "core/time/task_timer.h"
#include "core/util/game/game_enums.h"
#include "core/util/scene/extension.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "core/pool/object_pool.h"
#include "display/display_manager.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/smooth_delta_time.h"
#include "platform/engine/template.h"

namespace Zov::Scene::Lobby::Module {

namespace T = Zov::Data::Target;
using ButtonType = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;
using Zov::Data::ETaskType;

void RegisterCentreModuleKinds() {
  // The work sits in the initialiser of a function-local static, so repeated calls register the
  // types only once.
  static const bool registered = [] {
    using Engine::TemplateTypes;
    TemplateTypes::Register<ModuleLaboratory>(ModuleLaboratory::FullName).Inherits<ModuleFix>();
    TemplateTypes::Register<ModuleCommandCenter>(ModuleCommandCenter::FullName).Inherits<ModuleFix>();
    TemplateTypes::Register<ModuleControlcenter>(ModuleControlcenter::FullName).Inherits<ModuleFix>();
    return true;
  }();
  (void)registered;
}

namespace {
using CentrePooled = Zov::Scene::Display::DisplayManager::PooledPtr;

// Starts the pooled effect unless it plays.
void CentreStartEffect(CentrePooled& effect, const char* name) {
  // A held handle means the effect was already started, so callers may ask on every refresh
  // without stacking copies. Without a display manager the handle stays empty and the next call
  // tries again.
  if (effect) return;
  if (auto display = Zov::Scene::Display::DisplayManager::Instance()) {
    effect = display->PlayEffect(name, Engine::Ref<Engine::Transform>(), 0.0f);
  }
}

// Returns the effect to its pool when it plays.
void CentreReturnEffect(CentrePooled& effect) {
  if (!effect) return;
  effect->RestoreToPool();
  // Emptying the handle makes a second return do nothing, which lets Clear and the destructor both
  // call this.
  effect.reset();
}

double CentreFrameSeconds() { return Engine::FrameLoop::Main().Time().deltaTime; }
// The laboratory's waits count the smoothed frame time down.
double CentreSmoothFrameSeconds() { return Engine::SmoothDeltaTime(); }
}  // namespace

// ---- laboratory ----

void ModuleLaboratory::Update() {
  if (!IsEnableUpdateModuleState) return;
  // Time adds up only while updates are enabled, and the task is looked up once per full interval
  // rather than every frame. The reset drops any overshoot: with a limit of 1, 0.99 plus a 0.02
  // frame triggers a check and restarts from 0, not 0.01.
  _FindCoolTime += static_cast<float>(CentreFrameSeconds());
  if (_FindCoolTime < _FindCoolMAX) return;
  _FindCoolTime = 0.0f;
  UpdateStateTask(Zov::Data::Manager::Task::GetMain(moduleType, ETaskType::tech_research));
}

void ModuleLaboratory::UpdateStateTask(const std::shared_ptr<T::DataTask>& task) {
  // A task that disappears ends the cycle from any sub state, without passing through
  // WorkCompleted.
  if (!task) {
    SetState(ModuleSubState::Normal);
    return;
  }
  switch (SubState()) {
    case ModuleSubState::Normal:
      // Only a task with time left starts the cycle. One that has ended but still exists therefore
      // doesn't send the module back to Work after WorkCompleted has run out.
      if (!Zov::Extension::IsPassed(task->time_end)) SetState(ModuleSubState::Work);
      break;
    case ModuleSubState::Work:
      // One frame's time per check, not the second since the last.
      waitTime -= static_cast<float>(CentreSmoothFrameSeconds());
      // Sets the sub state alone, bypassing SetState, so ModuleFix::SetState isn't called for this
      // step. The wait of 1.0 shrinks by one smoothed frame per check: at 0.02 it takes about 50
      // checks.
      if (waitTime <= 0.0f) SubState(ModuleSubState::Working);
      break;
    case ModuleSubState::Working:
      if (Zov::Extension::IsPassed(task->time_end)) SetState(ModuleSubState::WorkCompleted);
      break;
    case ModuleSubState::WorkCompleted:
      waitTime -= static_cast<float>(CentreSmoothFrameSeconds());
      if (waitTime <= 0.0f) SetState(ModuleSubState::Normal);
      break;
    default: break;
  }
}

// Enters a sub state once: it stores it, prepares the wait or the polling flag, then passes the
// matching module state to ModuleFix. Asking for the current sub state returns first, so a running
// waitTime isn't restarted.
void ModuleLaboratory::SetState(ModuleSubState state) {
  if (state == SubState()) return;
  SubState(state);
  switch (state) {
    // Reaching Normal from another sub state stops the polling in Update until the flag is set
    // again.
    case ModuleSubState::Normal: IsEnableUpdateModuleState = false; break;
    case ModuleSubState::Work: waitTime = 1.0f; break;
    case ModuleSubState::WorkCompleted: waitTime = 2.0f; break;
    default: break;
  }
  ModuleFix::SetState(GetSubStateToAction(state), true, false);
}

void ModuleLaboratory::SetHudContents(UiLobbyModuleCommand& ring) {
  ring.SetNextButton(ButtonType::Research);
  // The two extra buttons appear only while the research timer is running; otherwise the ring gets
  // Research alone.
  if (Zov::TaskTimer::Instance()->IsWorking(Zov::TaskTimer::Key::TechResearch)) {
    ring.SetNextButton(ButtonType::ResearchAcc);
    ring.SetNextButton(ButtonType::ResearchAccWithGold);
  }
}

// ---- command centre ----

struct ModuleCommandCenter::Effects {
  CentrePooled _fireEffect;
  CentrePooled _shieldEffect;
  Zov::Data::Callback<T::StationBuffData> stationBuff;
  bool subscribed = false;
};

ModuleCommandCenter::ModuleCommandCenter() : _effects(std::make_unique<Effects>()) {}
// A copy gets fresh Effects, so it shares neither the running effects nor the subscription of the
// original. Its callback must be built for itself, because the callback captures its owner.
ModuleCommandCenter::ModuleCommandCenter(const ModuleCommandCenter& other)
    : ModuleFix(other), _effects(std::make_unique<Effects>()) {}
ModuleCommandCenter::~ModuleCommandCenter() {
  if (_effects->subscribed) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::StationBuffData>(_effects->stationBuff);
  }
  CentreReturnEffect(_effects->_fireEffect);
  CentreReturnEffect(_effects->_shieldEffect);
}

ModuleState ModuleCommandCenter::NextStateByModuleData() {
  // The cast gives null for a missing record or one of another type, and the rules of ModuleFix
  // then decide. A fire outranks whatever they would choose.
  auto center = std::dynamic_pointer_cast<T::CommandCenterData>(moduleData());
  if (center && center->IsFire()) return ModuleState::Fire;
  return ModuleFix::NextStateByModuleData();
}

void ModuleCommandCenter::Initalize(const std::string& moduleId) {
  ModuleFix::Initalize(moduleId);
  // Initalize may run again without a Clear in between. The base still binds the new id, but the
  // callback must not be added twice.
  if (_effects->subscribed) return;
  // The callback is built once and kept, so that the same one is handed to both the add and the
  // remove call, also after a Clear and a new Initalize.
  if (!_effects->stationBuff) {
    Engine::Ref<ModuleCommandCenter> self(this);
    _effects->stationBuff = Zov::Data::MakeCallback<T::StationBuffData>([self](const std::shared_ptr<T::StationBuffData>&) {
      if (self) self->OnStationBuffData();
    });
  }
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::StationBuffData>(_effects->stationBuff);
  _effects->subscribed = true;
}

void ModuleCommandCenter::Clear() {
  ModuleFix::Clear();
  CentreReturnEffect(_effects->_fireEffect);
  CentreReturnEffect(_effects->_shieldEffect);
  cur_state = EState::None;
  if (_effects->subscribed) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::StationBuffData>(_effects->stationBuff);
    _effects->subscribed = false;
  }
}

void ModuleCommandCenter::RefreshModule() {
  ModuleFix::RefreshModule();
  // Forgetting the last state lets the next SetState apply it again, even if it is the same one as
  // before the refresh.
  cur_state = EState::None;
  // The callback reports changes only, so the shield is also evaluated here to pick up a buff that
  // is already active.
  OnStationBuffData();
  auto center = std::dynamic_pointer_cast<T::CommandCenterData>(moduleData());
  if (center && center->IsFire()) {
    CentreStartEffect(_effects->_fireEffect, "fx_lobby_fire_damage");
  } else {
    CentreReturnEffect(_effects->_fireEffect);
  }
}

void ModuleCommandCenter::OnStationBuffData() {
  namespace A = Zov::Data::Ability;
  if (Zov::Data::Manager::Ability::IsActivate(A::Key::shield, A::Type::all, A::Target::none)) {
    CentreStartEffect(_effects->_shieldEffect, "fx_lobby_commandcenter_shield_e01");
  } else {
    CentreReturnEffect(_effects->_shieldEffect);
  }
}

// Start applies Work but records Loop, so a Loop request straight after it returns early. Working
// is applied when Loop arrives from another state, such as None after a refresh. End records None,
// which leaves the module ready for a new Start.
void ModuleCommandCenter::SetState(EState state) {
  if (state == cur_state) return;
  cur_state = state;
  switch (state) {
    case EState::Start:
      ModuleFix::SetState(ModuleState::Work, true, false);
      cur_state = EState::Loop;
      break;
    case EState::Loop: ModuleFix::SetState(ModuleState::Working, true, false); break;
    case EState::End:
      ModuleFix::SetState(ModuleState::WorkCompleted, true, false);
      cur_state = EState::None;
      break;
    default: break;
  }
}

// This and the shield query report whether a pooled effect is held, not how far it has played.
bool ModuleCommandCenter::IsFireEffectPlaying() const { return static_cast<bool>(_effects->_fireEffect); }
bool ModuleCommandCenter::IsShieldEffectPlaying() const { return static_cast<bool>(_effects->_shieldEffect); }

void ModuleCommandCenter::SetHudContents(UiLobbyModuleCommand& ring) {
  ring.SetNextButton(ButtonType::StationRepair);
  const auto& data = moduleData();
  // The level comparison is inclusive: if the table held 5, level 5 would show the button and
  // level 4 would not. Without a record the button is left out.
  if (data && data->Level() >= Zov::Table::Manager::game_config.GetInt("OPEN_CONTENTS_JOB_1")) {
    ring.SetNextButton(ButtonType::CaptainPosition);
  }
  ring.SetNextButton(ButtonType::StationBuff);
}

// ---- control centre ----

struct ModuleControlcenter::Effects {
  CentrePooled _assembleEffect;
  Zov::Data::Callback<T::GuildBattleInfo> battleInfo;
  bool subscribed = false;
};

ModuleControlcenter::ModuleControlcenter() : _effects(std::make_unique<Effects>()) {}
ModuleControlcenter::ModuleControlcenter(const ModuleControlcenter& other)
    : ModuleFix(other), _effects(std::make_unique<Effects>()) {}
ModuleControlcenter::~ModuleControlcenter() {
  if (_effects->subscribed) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::GuildBattleInfo>(_effects->battleInfo);
  }
  CentreReturnEffect(_effects->_assembleEffect);
}

void ModuleControlcenter::Initalize(const std::string& moduleId) {
  ModuleFix::Initalize(moduleId);
  if (_effects->subscribed) return;
  if (!_effects->battleInfo) {
    Engine::Ref<ModuleControlcenter> self(this);
    _effects->battleInfo = Zov::Data::MakeCallback<T::GuildBattleInfo>([self](const std::shared_ptr<T::GuildBattleInfo>&) {
      if (self) self->OnChangeBattleInfo();
    });
  }
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::GuildBattleInfo>(_effects->battleInfo);
  _effects->subscribed = true;
}

void ModuleControlcenter::Clear() {
  // The effect and the subscription go before the base clears, so a battle change during the
  // base's Clear no longer reaches this module.
  CentreReturnEffect(_effects->_assembleEffect);
  if (_effects->subscribed) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::GuildBattleInfo>(_effects->battleInfo);
    _effects->subscribed = false;
  }
  ModuleFix::Clear();
}

void ModuleControlcenter::OnChangeBattleInfo() {
  // The icon is reopened on every battle change, since its rule also depends on enemy rallies. The
  // effect follows HasWaitingAssemble alone: with only an enemy rally waiting, the icon shows and
  // the effect is returned.
  OpenStateIcon();
  auto battle = Zov::Data::Manager::Guild::GuildBattleInfo();
  if (battle && battle->HasWaitingAssemble()) {
    CentreStartEffect(_effects->_assembleEffect, "fx_lobby_controlcenter_assemble_progress_e01");
  } else {
    CentreReturnEffect(_effects->_assembleEffect);
  }
}

bool ModuleControlcenter::IsAssembleEffectPlaying() const { return static_cast<bool>(_effects->_assembleEffect); }

void ModuleControlcenter::SetHudContents(UiLobbyModuleCommand& ring) {
  // The ring gets exactly one button, chosen by guild membership at the time of the call.
  ring.SetNextButton(Zov::Data::Manager::Guild::IsGuildJoined() ? ButtonType::GuildBattleInfo : ButtonType::GuildJoin);
}

void ModuleControlcenter::SetExtraHudContents(UiLobbyModuleCommand& ring) { SetHudContents(ring); }

// ---- the main icons ----

Engine::Ref<LobbyModule::BaseStateIcon> ModuleLaboratory::OnOpenMainState(const Engine::Ref<BaseStateIcon>&) {
  // Research is tried first, and upgrade only if no research icon opened. Both use pivot 0, where
  // opening one closes the other, so the order sets the priority.
  if (auto icon = OpenTaskState(0, ETaskType::tech_research)) return icon;
  return OpenTaskState(0, ETaskType::upgrade);
}

Engine::Ref<LobbyModule::BaseStateIcon> ModuleCommandCenter::OnOpenMainState(const Engine::Ref<BaseStateIcon>&) {
  auto centre = std::dynamic_pointer_cast<T::CommandCenterData>(moduleData());
  if (centre && centre->NeedRepair()) {
    // If the repair icon can't be opened, control falls through to the upgrade icon instead of
    // returning an empty result.
    if (auto icon = OpenModuleState(0, StateIcon::ModuleType::station_need_repair)) return icon;
  }
  return OpenTaskState(0, ETaskType::upgrade);
}

// A waiting rally, the guild's or an enemy's; the upgrade never shows here.
Engine::Ref<LobbyModule::BaseStateIcon> ModuleControlcenter::OnOpenMainState(const Engine::Ref<BaseStateIcon>&) {
  const auto data = moduleData();
  auto battle = Zov::Data::Manager::Guild::GuildBattleInfo();
  // The module must be bound and at least level 1: at level 0 a waiting rally opens no icon.
  // Missing battle data also gives the empty result.
  if (data && data->Level() >= 1 && battle && (battle->HasWaitingAssemble() || battle->HasEnemyWaitingAssemble())) {
    return OpenEtcState(0, StateIcon::EtcType::assemble_exist);
  }
  return {};
}

}  // namespace Zov::Scene::Lobby::Module
