/*
 * Turns a module's record, its tasks and the camera's zoom into the state it shows, and turns a
 * tap into a help request, a completion, an unlock or the command ring. UpdateState asks NextState
 * and hands the answer to SetState; ended tasks and upgrade notices set a completion state
 * directly instead. ModuleFix judges a locked module by the modules its upgrade requires,
 * ModuleFixFake by the command centre's level. Initalize and Clear form a pair in ModuleFix,
 * adding and removing the upgrade callback, while in ModuleFixFake Initalize alone rearms the
 * unlock request.
 */
#include "lobby/module/module_fix.h"

#include <algorithm>
#include <limits>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/data_helper.h"
#include "data/store/manager.h"
#include "data/tables/helper.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "lobby/camera/se_camera_lobby.h"
#include "lobby/module/module_state_effect.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"
#include "ui/hud/effects/ui_hud_effect.h"

namespace Zov::Scene::Lobby::Module {

using Zov::Data::EModuleType;
using Zov::Data::ETaskType;
using ButtonType = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;
using UpgradeCompleteNotice = Zov::Data::Target::OnResponseModuleUpgradeComplete;

namespace {
// The page an unbuilt module opens on a tap.
constexpr const char* kModuleFixUpgradePage = "Zov.Scene.Ui.Content.Module.UiModuleUpgrade";
// The rise of power and experience over a module whose upgrade completed.
constexpr const char* kModuleFixUpgradeGainEffect = "fx_ui_common_resources_item_get_e02";

// The registration is a side effect of initialising this constant, so it runs once; the value
// itself carries nothing.
const bool kModuleKindsRegistered = [] {
  Engine::TemplateTypes::Register<ModuleFix>(ModuleFix::FullName).Inherits<LobbyModule>();
  Engine::TemplateTypes::Register<ModuleFixFake>(ModuleFixFake::FullName).Inherits<LobbyModule>();
  return true;
}();

}  // namespace

// The two base kinds are already registered by the constant above, and naming it here only marks
// it as used. Derived kinds follow because they name those two as their parents, as
// RegisterSmallModuleKinds does.
void RegisterModuleKinds() {
  (void)kModuleKindsRegistered;
  RegisterShipFactoryKind();
  RegisterMaintenanceKind();
  RegisterSmallModuleKinds();
  RegisterCentreModuleKinds();
  RegisterMineModuleKinds();
  RegisterSupplyShipKind();
  RegisterTurretKind();
}

// Zoom matters just for the module the camera has selected; without a camera, or with another
// module selected, the base state stands.
ModuleState ModuleFix::NextState() {
  const ModuleState state = LobbyModule::NextState();
  auto camera = Display::Camera::SECameraLobby::Instance();
  const std::string id = ModuleId();
  if (!camera || !camera->IsSelectModule(id)) return state;
  return GetStateByCameraFocus(state, camera->IsModuleZoomState(id));
}

ModuleState ModuleFix::GetStateByCameraFocus(ModuleState state, bool isZoomed) const {
  switch (state) {
    // The zoom-out look is passed through once. With MainState at NormalZoomIn and the zoom gone
    // this gives NormalZoomOut; asked again from NormalZoomOut it gives plain Normal.
    case ModuleState::Normal:
      if (!IsShipFactory(ModuleType())) return ModuleState::Normal;
      if (isZoomed) return ModuleState::NormalZoomIn;
      return MainState() == ModuleState::NormalZoomIn ? ModuleState::NormalZoomOut : ModuleState::Normal;
    // The two locked states have no zoom-out look, so they fall straight back to their plain form.
    case ModuleState::AbleOpen:
      return isZoomed ? ModuleState::AbleOpenZoomIn : ModuleState::AbleOpen;
    case ModuleState::NotOpen:
      return isZoomed ? ModuleState::NotOpenZoomIn : ModuleState::NotOpen;
    default:
      return state;
  }
}

// Refines a base answer of NotOpen and passes every other answer through, so a built or busy
// module is not judged by its requirements.
ModuleState ModuleFix::NextStateByModuleData() {
  const ModuleState byBase = LobbyModule::NextStateByModuleData();
  if (byBase != ModuleState::NotOpen) return byBase;
  const auto& data = moduleData();
  if (!data) return ModuleState::NotOpen;
  if (data->IsUpgradable() && data->IsOkUpgradeRequireModule()) return ModuleState::AbleOpen;
  // The first unmet requirement decides alone; later keys are not looked at. If none is unmet the
  // name stays empty and the module remains NotOpen, since it failed the upgradable test for
  // another reason.
  std::string missing;
  for (const auto& key : data->UpgradeRequireModuleKeys()) {
    if (!Zov::Data::Target::ModuleData::CheckUpgradeRequireModule(key)) {
      missing = key;
      break;
    }
  }
  EModuleType type = EModuleType::none;
  int32_t level = 0;
  Zov::Data::EResourceType resource{};
  if (missing.empty() || !Zov::Data::Helper::ParseModuleKey(missing, type, level, resource)) return ModuleState::NotOpen;
  // One level short of the required module: the opening is in sight.
  int32_t highest = -1;
  // With level 5 required and modules at 3 and 4, highest is 4 and 5 == 4 + 1 gives
  // NotOpenCompleted; with 3 as the highest it stays NotOpen. Owning none leaves -1, which the
  // check for highest >= 0 keeps from matching a required level of 0.
  for (const auto& module : Zov::Data::Manager::Module::GetAll(type)) {
    if (module) highest = std::max(highest, module->Level());
  }
  return highest >= 0 && level == highest + 1 ? ModuleState::NotOpenCompleted : ModuleState::NotOpen;
}

// The per-frame flag is recomputed only when SetState reports true, so a refused state leaves it
// as it was.
void ModuleFix::UpdateState() {
  if (!moduleData()) return;
  if (SetState(NextState(), true, false)) IsEnableUpdateModuleState = IsEnableUpdateState();
}

void ModuleFix::Initalize(const std::string& moduleId) {
  LobbyModule::Initalize(moduleId);
  // A second Initalize without a Clear between keeps the existing callback; adding another would
  // play each completion twice.
  if (_upgradeCompleteCallback) return;
  Engine::Ref<ModuleFix> self(this);
  auto callback = Zov::Data::MakeCallback<UpgradeCompleteNotice>([self](const std::shared_ptr<UpgradeCompleteNotice>& notice) {
    if (self && notice) self->OnModuleUpgradeComplete(*notice);
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<UpgradeCompleteNotice>(callback);
  _upgradeCompleteCallback = callback;
}

void ModuleFix::UpdateStateEffect() {
  if (module_state_effect) module_state_effect->UpdateState(MainState(), true, 0.0f, 0.0f, false);
}

void ModuleFix::OnUpgradeCompleteState() { SetState(ModuleState::UpgradeCompleted, true, false); }

// Notices arrive by type and not by module, so the id comparison picks out this module's own. The
// level in the notice is the one just reached.
void ModuleFix::OnModuleUpgradeComplete(const UpgradeCompleteNotice& notice) {
  const auto& base = notice.ModuleData();
  const auto& data = moduleData();
  if (!base || !data || base->module_id != ModuleId()) return;
  auto* now = data->GetModuleTableItem(base->level);
  // A level at the bottom of its range (the server's) has no level below.
  auto* before = base->level > std::numeric_limits<int32_t>::min() ? data->GetModuleTableItem(base->level - 1) : nullptr;
  // The gain is the difference between two table rows, with a missing row counted as 0. A row of
  // 1200 at level 5 over 900 at level 4 shows 300. Widening the first term keeps the subtraction
  // in 64 bits.
  const int64_t force = static_cast<int64_t>(now ? now->INF_() : 0) - (before ? before->INF_() : 0);
  const int32_t nowExp = now ? now->EXP_() : 0;
  const int32_t beforeExp = before ? before->EXP_() : 0;
  // Without a rise in power no effect plays, even if experience grew; the completion state below
  // is set either way.
  if (force > 0) {
    using Gain = Zov::Effect::EffectFrame::FrameData::FxUiCommonResourcesItemGetE02;
    using Animation = Zov::Effect::EffectFrame::Frames::EffectAnimation;
    auto effect = Zov::Effect::EffectFrame::EffectPool::Get<Animation::PlayData>(kModuleFixUpgradeGainEffect, true);
    auto play = std::make_shared<Animation::PlayData>();
    // Equal experience in both rows selects the look that shows power alone.
    play->_startStateName = nowExp == beforeExp ? Gain::kStateForceOnly : Gain::kStateForceAndExperience;
    effect->SetPlayData(play);
    // Two 32-bit values can differ by more than 32 bits hold, so the difference is taken in 64
    // bits and clamped.
    if (auto gain = effect->GetEffectFrameData<Gain>()) gain->SetForce(force).SetExperience(Zov::Number::ClampTo<int32_t>(int64_t{nowExp} - beforeExp));
    auto root = Zov::UI_::OpenRoot3dEffectRoot();
    auto page = root ? root->OpenUiFrame<Zov::Scene::Ui::Content::HudEffect::UiHudEffect>(false)
                     : Engine::Ref<Zov::Scene::Ui::Content::HudEffect::UiHudEffect>();
    if (page) page->PlayHudEffect(effect, HudPivot());
  }
  OnUpgradeCompleteState();
}

// Without a record the base refresh is all that happens, as icon and HUD are drawn from the
// record.
void ModuleFix::RefreshModule() {
  LobbyModule::RefreshModule();
  if (!moduleData()) return;
  OpenStateIcon();
  OpenHud(0);
}

Engine::Ref<LobbyModule::BaseStateIcon> ModuleFix::OnOpenMainState(const Engine::Ref<BaseStateIcon>&) {
  return OpenTaskState(0, Zov::Data::ETaskType::upgrade);
}

void ModuleFix::OnUpdateTaskDestroyNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task,
                                          int32_t reason) {
  // The refresh goes first because it applies the state from the record; run afterwards, it could
  // replace the completion state that GetStateByTaskNotify sets.
  RefreshModule();
  GetStateByTaskNotify(task, reason);
}

void ModuleFix::OnUpdateGuildSupportableTask() { OpenStateIcon(); }

void ModuleFix::GetStateByTaskNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task,
                                     int32_t reason) {
  if (!task) return;
  // A cancelled task has no completion to show, so it leaves before the finished state is looked
  // up.
  if (reason == static_cast<int32_t>(Zov::Data::Source::Packet::OnTaskDestroyNotify::Reason::Canceled)) {
    RefreshModule();
    return;
  }
  // A finished task shows its completion (held, then the module refreshes).
  const ModuleState finished = GetStateByTaskType(task->TaskType(), true);
  if (finished != ModuleState::None) SetState(finished, true, false);
}

// The callback is held as a pointer to void and must be cast back to its own type to be removed.
// Resetting it afterwards lets the next Initalize subscribe again.
void ModuleFix::Clear() {
  if (_upgradeCompleteCallback) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<UpgradeCompleteNotice>(
        std::static_pointer_cast<const Zov::Data::OnChange<UpgradeCompleteNotice>>(_upgradeCompleteCallback));
    _upgradeCompleteCallback.reset();
  }
  SubState(ModuleSubState::Normal);
  IsEnableUpdateModuleState = false;
  LobbyModule::Clear();
}

// The cast holds only while both enums give these four names the same numbers; a sub-state added
// here needs a matching ModuleState value.
ModuleState ModuleFix::GetSubStateToAction(ModuleSubState subState) {
  switch (subState) {
    case ModuleSubState::Normal:
    case ModuleSubState::Work:
    case ModuleSubState::Working:
    case ModuleSubState::WorkCompleted: return static_cast<ModuleState>(subState);
    default: return ModuleState::None;
  }
}

// One tap does one thing, tried in this order: upgrade page, guild help, free completion, ring. A
// step that acts returns, so the later ones wait for another tap.
void ModuleFix::SelectInternal(bool isOpenCommand) {
  const auto& data = moduleData();
  if (!data || data->ModuleType() == EModuleType::none) return;
  // An unbuilt, idle module opens its upgrade page; the page's shell binds
  // it to the record.
  if (!data->IsConstructed() && !data->IsUpgrading()) {
    if (auto page = Zov::UI_::FrameClassByName(kModuleFixUpgradePage)) {
      Zov::UI_::OpenContent(*page, Zov::UI_::ContentDataOf(data));
    }
    return;
  }
  const std::string id = data->ModuleId();
  // A copy: a guild answer may change the list.
  const auto tasks = Zov::Data::Manager::Task::GetAll(id);
  for (const auto& task : tasks) {
    if (!task || task->IsCompleted() || !task->IsGuildSupportType()) continue;
    // A task that already has a support id has been asked for, so the next task gets its turn.
    if (!Zov::Data::Manager::Guild::IsGuildSupportAvailable() || task->HasSupportId()) continue;
    if (task->TaskType() == ETaskType::upgrade) {
      auto timer = task->TaskTimer();
      const double remain = timer ? timer->RemainSeconds() : 0.0;
      // An upgrade inside the free window needs no help: with 200 seconds left and a window of 300
      // it is skipped here, and CheckUpgradeFreeTime takes it below. A missing timer counts as 0
      // seconds left.
      if (remain <= static_cast<double>(Zov::Data::Helper::CalcConstructFreeTime())) continue;
    }
    // The call for help is told whatever is open.
    using Call = Net::Web::Protocol::GuildActionCallSupport;
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this), std::make_shared<Call>(task->TaskId()),
                             [](Call& call, const Vantel::Framework::UI::Opening&) {
                               if (call.Receive && call.Receive->result) {
                                 Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(101393));
                               }
                             });
    return;
  }
  if (CheckUpgradeFreeTime()) return;
  if (isOpenCommand) OpenCommand();
}

bool ModuleFix::CheckUpgradeFreeTime() {
  auto benches = Zov::Data::Manager::Task::Workbenchs();
  auto slot = benches ? benches->GetSlot(ModuleId()) : nullptr;
  if (!slot || slot->TaskType() != ETaskType::upgrade || !slot->IsFreeTime()) return false;
  // Set during the Select made from the answer below. Reporting false then lets that selection go
  // on instead of sending again.
  if (_reselectingAfterFreeCompletion) return false;
  Engine::Ref<ModuleFix> self(this);
  Zov::Scene::Ui::SendFor(self, std::make_shared<Net::Web::Protocol::ModuleComplete>(slot->TaskId(), false),
                          nullptr, [self](Net::Web::Protocol::ModuleComplete&) {
                            if (!self || !self->moduleData()) return;
                            // An answer that leaves the task running must not
                            // start the same request again.
                            self->_reselectingAfterFreeCompletion = true;
                            self->Select(false);
                            // Select can run arbitrary module code, so the reference is tested
                            // again before the flag is cleared.
                            if (self) self->_reselectingAfterFreeCompletion = false;
                          });
  return true;
}

// Button order is the order of these calls: Info, then build or upgrade buttons, then the kind's
// own list.
void ModuleFix::SetCommandMenu(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring) {
  ring.SetNextButton(ButtonType::Info);
  const auto& data = moduleData();
  bool otherWork = false;    // a task that is neither an upgrade nor a demolition
  bool construction = false;  // an upgrade or a demolition
  for (const auto& task : Zov::Data::Manager::Task::GetAll(ModuleId())) {
    if (!task) continue;
    const bool build = task->TaskType() == ETaskType::upgrade || task->TaskType() == ETaskType::destroy;
    construction = construction || build;
    otherWork = otherWork || !build;
  }
  const bool multiTask = data && data->IsAllowMultiTask();
  // A task other than construction, such as research, hides the upgrade and speed-up buttons
  // unless the record allows several tasks at once.
  if (!otherWork || multiTask) {
    if (construction) {
      ring.SetNextButton(ButtonType::BuildAcc);
      ring.SetNextButton(ButtonType::BuildAccWithGold);
    } else if (auto* table = data ? data->GetModuleTable() : nullptr) {
      auto* top = table->MaxLevelItem();
      const int32_t topLevel = top ? Zov::Table::Helper::GetLevelFromModuleKey(top->KEY_()) : 0;
      // With a top row of level 30, a module at 29 gets the upgrade button and one at 30 does not.
      // A top level below 1 means no usable top row, and the button is offered.
      if (topLevel < 1 || topLevel > data->Level()) ring.SetNextButton(ButtonType::ModuleUpgrade);
    }
  }
  // A running upgrade that blocks the module selects the extra list; running research, or an
  // upgrade on a module allowing several tasks, keeps the regular one.
  if (!data || !data->IsConstructed() || (construction && !multiTask)) {
    SetExtraHudContents(ring);
  } else {
    SetHudContents(ring);
  }
}

ModuleState ModuleFixFake::NextStateByModuleData() {
  const ModuleState byBase = LobbyModule::NextStateByModuleData();
  if (byBase != ModuleState::NotOpen) return byBase;
  return NextStateByUnlockCondition();
}

// For an unlock level of 10, a command centre at 10 gives AbleOpen, at 9 NotOpenCompleted and at 8
// NotOpen. A record of another type, or no command centre, counts as locked.
ModuleState ModuleFixFake::NextStateByUnlockCondition() {
  auto fake = std::dynamic_pointer_cast<Zov::Data::Target::ModuleFixFakeData>(moduleData());
  auto center = Zov::Data::Manager::Module::GetUnique(EModuleType::commandcenter);
  if (!fake || !center) return ModuleState::NotOpen;
  const int32_t unlockLevel = fake->FakeModuleUnlockLevel();
  if (center->Level() >= unlockLevel) return ModuleState::AbleOpen;
  if (center->Level() + 1 == unlockLevel) return ModuleState::NotOpenCompleted;
  return ModuleState::NotOpen;
}

void ModuleFixFake::UpdateState() {
  if (!moduleData()) return;
  if (SetState(NextState(), true, false)) IsEnableUpdateModuleState = IsEnableUpdateState();
}

void ModuleFixFake::Initalize(const std::string& moduleId) {
  // Forgotten before the base binding, so a request made from there on is kept and not wiped.
  _unlockProtocol.reset();
  LobbyModule::Initalize(moduleId);
}

void ModuleFixFake::RefreshModule() {
  LobbyModule::RefreshModule();
  const auto& data = moduleData();
  // An automatic unlock returns before icon and HUD are opened; they come with a later refresh
  // that finds another state.
  if (MainState() == ModuleState::AbleOpen && data && data->IsAutoUnlock()) {
    RequestUnlock();
    return;
  }
  if (!data) return;
  OpenStateIcon();
  OpenHud(0);
}

// The stored request doubles as the mark that one was sent, which is what HasRequestedUnlock
// reports. An unbound module has no id to send.
void ModuleFixFake::RequestUnlock() {
  // Once per entry, also after a failure: the answer's record unlocks it.
  if (_unlockProtocol || ModuleId().empty()) return;
  _unlockProtocol = std::make_shared<Net::Web::Protocol::ModuleUnlock>(ModuleId());
  Net::Web::Manager::Send(_unlockProtocol, Net::Web::Manager::LockType::Delayed);
}

void ModuleFixFake::SelectInternal(bool isOpenCommand) {
  const auto& data = moduleData();
  // A tap on a locked facility ends here even when RequestUnlock declines to send a second time,
  // so OnSelectInternal is not reached while the lock holds.
  if (data && data->IsInteractable() && data->IsLock()) {
    RequestUnlock();
    return;
  }
  OnSelectInternal(isOpenCommand);
}

void ModuleFixFake::OnSelectInternal(bool isOpenCommand) {
  const auto& data = moduleData();
  if (isOpenCommand && data && data->IsConstructed()) OpenCommand();
}

}  // namespace Zov::Scene::Lobby::Module
