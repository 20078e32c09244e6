/*
 * Binds a home base module's scene object to its data record and turns changes in that record and
 * its tasks into one visible state. Initalize subscribes to the store; each callback ends in
 * RefreshModule, which re-reads the record, picks the next state (tasks before module data) and
 * hands it to SetState for the effect, listeners and HUD. Two remembered flags, locked and
 * wrecked, make one-time transitions such as docking appear once. HUDs and state icons are kept in
 * maps by index and opened on the module page. Clear or the destructor must end the subscriptions
 * that Initalize made.
 */
#include "lobby/module/lobby_module.h"

#include "core/util/scene/find.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>
#include <utility>

#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "data/store/categories/scenario.h"
#include "data/state/social/guild_targets.h"
#include "data/records/resource_type.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/data_helper.h"
#include "data/store/manager.h"
#include "lobby/camera/se_camera_lobby.h"
#include "display/fx/pivot_structure_effect.h"
#include "lobby/module/module_state_effect.h"
#include "ui/framework/ui_content_page.h"
#include "net/protocol/station/module_calls.h"
#include "net/web_manager.h"
#include "core/ui/ui_seam.h"
#include "data/tables/to_localize.h"
#include "platform/engine/seam.h"
#include "ui/framework/ui_facade.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "lobby/module/ui_lobby_module_hud.h"
#include "core/ui/ui_page.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/reactive_property.h"

namespace Zov::Scene::Lobby::Module {

namespace T = Zov::Data::Target;
namespace P = Zov::Data::Source::Packet;
using Zov::Data::EModuleType;
using Zov::Data::ETaskType;

namespace {

// The page whose opening zooms the camera onto its module.
constexpr const char* kLobbyModuleUpgradePage = "Zov.Scene.Ui.Content.Module.UiModuleUpgrade";

// New icons take their place in the drawing order under the 3D contents root.
void AdjustStateIconDepths() {
  // Without the module page there is nothing to order. The walk starts at the page's parent when
  // it has one, so the page's siblings are put in order together with it.
  auto page = Zov::Scene::Lobby::Module::Manager::UiLobbyModule();
  if (!page) return;
  auto root = page->transform()->parent() ? page->transform()->parent() : page->transform();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(root);
}

// The module's zoom targets, one text per entry: "<pivot> <field of view>",
// the pivot a path of the template's objects ("." is the root). A pivot's
// look (its PivotStructureEffect) is taken from it when the module wakes.
void LobbyModuleZoomInfoListOf(LobbyModule& module, const Engine::TemplateValue& value,
                               const Engine::TemplateResolver& resolver) {
  // Entries are collected here and moved into the module only at the end, so an entry that throws
  // leaves the module's previous list untouched.
  std::vector<CameraZoomInfo> list;
  for (const std::string& entry : Engine::TemplateValueAs<std::vector<std::string>>(value, resolver)) {
    auto fail = [&entry](const std::string& why) {
      throw Engine::TemplateError("zoom target '" + entry + "' " + why + ": it is '<pivot> <field of view>'");
    };
    // The first space splits the entry: "cam/near 45" gives the path "cam/near" and the text "45".
    // A path therefore cannot contain a space, since "cam near 45" would leave "near 45", which is
    // no number.
    const size_t space = entry.find(' ');
    if (space == std::string::npos || space == 0) fail("has no pivot and field of view");
    const std::string path = entry.substr(0, space);
    const std::string fovText = entry.substr(space + 1);
    char* end = nullptr;
    const float fov = std::strtof(fovText.c_str(), &end);
    // strtof stops at the first character it cannot use, so *end rejects trailing text such as
    // "45deg". The range test is written as a negation so that NaN, which fails both comparisons,
    // is rejected too; 0 and 180 themselves are out.
    if (fovText.empty() || *end != '\0' || !(fov > 0.0f && fov < 180.0f)) {
      fail("has no field of view between 0 and 180");
    }
    CameraZoomInfo info;
    info.camera_zoom_fov = fov;
    // "." becomes the empty path, which stands for the template's root object.
    info.camera_zoom_pivot =
        resolver.Resolve(Engine::TemplateRef{path == "." ? std::string() : path, "Engine.Transform"})
            .As<Engine::Transform>();
    if (!info.camera_zoom_pivot) fail("names no object of the template");
    list.push_back(std::move(info));
  }
  module.zoom_info_list = std::move(list);
}

// Runs during static initialisation, so the class and its template fields are registered before
// any code asks for them by name. The zoom list goes through its own parser because each entry is
// text that has to be split and resolved.
const bool kLobbyModuleRegistered = [] {
  Engine::TemplateTypes::Register<LobbyModule>(LobbyModule::FullName)
      .Field("moduleType", &LobbyModule::moduleType)
      .Field("camera_offset", &LobbyModule::camera_offset)
      .Field("module_state_effect", &LobbyModule::module_state_effect)
      .Field("state_pivots", &LobbyModule::state_pivots)
      .Field("hud_pivots", &LobbyModule::hud_pivots)
      .Field("construction_site_pivot", &LobbyModule::construction_site_pivot)
      .Custom("zoom_info_list", &LobbyModuleZoomInfoListOf);
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<LobbyModule>();
  return true;
}();

// The selection sound of each module type, by type minus one; 0 is silence.
constexpr std::array<int32_t, 35> kSelectSounds = {
    303005, 303022, 303013, 303028, 303015, 303007, 303021, 303023, 303024, 303016, 303017, 303020,
    303019, 0,      303012, 303018, 303025, 303014, 303027, 303008, 303009, 303010, 303011, 303030,
    303033, 303026, 0,      0,      303006, 303029, 303032, 303031, 301051, 301052, 301050};

}  // namespace

int32_t LobbyModule::GetAudioKeySelectModule(EModuleType type) {
  // Type 1 reads index 0 and gives 303005, type 14 reads index 13 and gives 0. A type below 1 or
  // above 35 falls outside the table and is silent as well, so callers test the result for 0 and
  // not the type.
  const auto index = static_cast<int32_t>(type) - 1;
  return index >= 0 && index < static_cast<int32_t>(kSelectSounds.size()) ? kSelectSounds[static_cast<size_t>(index)]
                                                                          : 0;
}

// The store's callbacks are removed by identity, so each is made once and kept.
struct LobbyModule::Subscriptions {
  Zov::Data::Callback<T::ModuleData> moduleData;
  Zov::Data::Callback<T::ModuleData> buildCondition;
  Zov::Data::Callback<T::DataTask> task;
  Zov::Data::Callback<T::TaskCreateNotify> taskCreate;
  Zov::Data::Callback<T::TaskDestroyNotify> taskDestroy;
  Zov::Data::Callback<T::GuildSupport> guildSupport;
  // The id the moduleData callback was registered under. ModuleId() turns empty when the store
  // drops the record, so removal has to use this copy.
  std::string moduleId;
  // True from the end of Initalize's registrations until Unsubscribe. The struct itself outlives
  // Clear so that the same callbacks can be registered again.
  bool subscribed = false;
};

LobbyModule::LobbyModule() : _reactiveModuleState(std::make_unique<Rx::ReactiveProperty<ModuleState>>(ModuleState::None)) {
  (void)kLobbyModuleRegistered;
}

// Copies what the template sets and the HUD offset. Record, subscriptions, HUDs and icons are not
// taken over, and the copy gets a reactive state of its own starting at None, so listeners of the
// source do not hear the copy.
LobbyModule::LobbyModule(const LobbyModule& other)
    : LobbyModuleBase(other),
      ITouchableObject(other),
      moduleType(other.moduleType),
      camera_offset(other.camera_offset),
      zoom_info_list(other.zoom_info_list),
      module_state_effect(other.module_state_effect),
      state_pivots(other.state_pivots),
      hud_pivots(other.hud_pivots),
      construction_site_pivot(other.construction_site_pivot),
      _reactiveModuleState(std::make_unique<Rx::ReactiveProperty<ModuleState>>(ModuleState::None)),
      _hudOffset(other._hudOffset) {}

LobbyModule::~LobbyModule() {
  // A destroyed object must not be called back by the store.
  if (_subscriptions && _subscriptions->subscribed) Unsubscribe();
  // The listener captures this, so it must not outlive the object.
  if (_stateChangedTimeSubscription) _stateChangedTimeSubscription->Dispose();
}

// The plain field is written before the listeners are told, so a listener that reads the module's
// state already sees the new one.
void LobbyModule::MainState(ModuleState state) {
  _mainState = state;
  _reactiveModuleState->SetValue(state);
}

Rx::Disposable LobbyModule::SubscribeModuleState(std::function<void(ModuleState)> onState) {
  return _reactiveModuleState->Subscribe([onState = std::move(onState)](const ModuleState& state) {
    if (onState) onState(state);
  });
}

void LobbyModule::Awake() {
  AddToLoadedModules();
  OnAwake();
}

void LobbyModule::AddToLoadedModules() {
  // A module without a type has no asset name to be listed under, so it is not announced to the
  // lobby.
  if (moduleType == EModuleType::none) return;
  ZOV_CALL_SEAM(LobbySeamsOf().AddModuleObject, Zov::Data::EnumExtension::ModuleAssetName(moduleType), sceneObject());
}

void LobbyModule::OnAwake() {
  MainState(ModuleState::None);
  // The supply ship reads how long the module has shown its state.
  if (!_stateChangedTimeSubscription) {
    _stateChangedTimeSubscription = std::make_unique<Rx::Disposable>(
        SubscribeModuleState([this](ModuleState) { _stateChangedTime = Vantel::Utility::Timer::Now(); }));
  }
  // The fallback target for a module whose template lists none: the module's own transform with a
  // field of view of 60 and no effect. GetZoomInfo hands it out when zoom_info_list is empty.
  _defaultZoomPivot._effect = {};
  _defaultZoomPivot.camera_zoom_fov = 60.0f;
  _defaultZoomPivot.camera_zoom_pivot = transform();
  for (auto& zoom : zoom_info_list) {
    if (zoom.camera_zoom_pivot) zoom._effect = zoom.camera_zoom_pivot->GetComponent<Display::FX::PivotStructureEffect>();
  }
  // The pivots are anchors only.
  for (const auto& pivot : hud_pivots) {
    // Hiding the objects does not affect their transforms, which HUDs and icons still use as
    // positions.
    if (pivot) pivot->sceneObject()->SetActive(false);
  }
  for (const auto& pivot : state_pivots) {
    if (pivot) pivot->sceneObject()->SetActive(false);
  }
}

// Replaces the record and lists the module under its id. The remembered locked and wrecked flags
// are not touched here; they are read in UpdateModuleData when it binds the first record.
void LobbyModule::SetModuleData(std::shared_ptr<T::ModuleData> data) {
  _moduleData = std::move(data);
  if (_moduleData && !_moduleData->ModuleId().empty()) Manager::AddModule(_moduleData->ModuleId(), Engine::Ref<LobbyModule>(this), false);
}

std::string LobbyModule::ModuleId() const { return _moduleData ? _moduleData->ModuleId() : std::string(); }

// The type according to the bound record, max while there is none. It is separate from the
// moduleType field, which the template sets and which is known before any record is bound.
EModuleType LobbyModule::ModuleType() const { return _moduleData ? _moduleData->ModuleType() : EModuleType::max; }

Engine::Ref<Engine::Transform> LobbyModule::HudPivot() const {
  if (!hud_pivots.empty() && hud_pivots.front()) return hud_pivots.front();
  return transform();
}

Engine::Ref<Engine::Transform> LobbyModule::FxPivot() {
  // The search through the children runs once. When no child has the name, the module's own
  // transform is cached instead, so the search is not repeated on later calls.
  if (!_fxPivot) {
    _fxPivot = Zov::Utility::Find::FindChildRecursively(transform(), "fx_pivot");
    if (!_fxPivot) _fxPivot = transform();
  }
  return _fxPivot;
}

// Adds the offset to the pivot's world position axis by axis: a pivot at (2, 0, 5) with offset (0,
// 1, -3) gives (2, 1, 2). The offset does not turn with the module.
Engine::Vector3 LobbyModule::CameraClickPosition() const {
  auto pivot = HudPivot();
  const Engine::Vector3 at = pivot ? pivot->position() : Engine::Vector3{};
  return Engine::Vector3{at.x + camera_offset.x, at.y + camera_offset.y, at.z + camera_offset.z};
}

void LobbyModule::IsInScenario(bool value) {
  _isInScenario = value;
  // Leaving the scenario also drops its key, so an old scenario cannot be started from a later
  // icon; -1 means none.
  if (!value) _scenarioSubMetaKey = -1;
}

bool LobbyModule::IsEnableUpdateState() const {
  switch (_mainState) {
    case ModuleState::None:
    case ModuleState::Normal:
    case ModuleState::NormalZoomIn:
    case ModuleState::NormalZoomOut:
    case ModuleState::Docking:
    case ModuleState::WreckRemove: return false;
    default: return true;
  }
}

// Not a pure query: the docking case clears _isCurrentLocked. Asking twice for the same running
// upgrade can therefore give two different answers, so it should be asked once per refresh.
ModuleState LobbyModule::GetStateByTaskType(ETaskType type, bool isCompleted) {
  switch (type) {
    case ETaskType::upgrade:
      if (isCompleted) return ModuleState::UpgradeCompleted;
      // The module was locked when bound and the record has since been unlocked while its upgrade
      // task runs. The first call gives Docking and clears the flag, the next one gives
      // Upgradeing.
      if (_isCurrentLocked && _moduleData && !_moduleData->IsLock()) {
        _isCurrentLocked = false;
        return ModuleState::Docking;
      }
      return ModuleState::Upgradeing;
    case ETaskType::destroy: return isCompleted ? ModuleState::DestroyCompleted : ModuleState::Destroying;
    case ETaskType::build_ship:
    // Ship building and ship upgrades stay in Work even when completed; the four task types below
    // switch to WorkCompleted.
    case ETaskType::upgrade_ship: return ModuleState::Work;
    case ETaskType::repair_ship:
    case ETaskType::manufacture:
    case ETaskType::crafting:
    case ETaskType::tech_research: return isCompleted ? ModuleState::WorkCompleted : ModuleState::Work;
    default: return ModuleState::None;
  }
}

// The first task in list order that maps to a state decides. Tasks of types without a state of
// their own give None and are passed over, as are empty entries.
ModuleState LobbyModule::NextStateByTaskData() {
  const std::string id = ModuleId();
  if (id.empty()) return ModuleState::None;
  // A copy: a state rule may not change the list, but a callback it reaches might.
  const auto tasks = Zov::Data::Manager::Task::GetAll(id);
  for (const auto& task : tasks) {
    if (!task) continue;
    const auto state = GetStateByTaskType(task->TaskType(), task->IsCompleted());
    if (state != ModuleState::None) return state;
  }
  return ModuleState::None;
}

// Walks a module that was bound locked through its opening, one step per call. A wreck gives Wreck
// until the record stops reporting it, then WreckRemove once, then NotOpen while the record is
// locked, then Docking once, and Normal from there on. Each one-time step clears its flag, so
// calling this has an effect.
ModuleState LobbyModule::NextStateByModuleData() {
  // The remembered flag decides and not the record: a module that was open when bound goes
  // straight to Normal.
  if (!_isCurrentLocked) return ModuleState::Normal;
  if (_isCurrentWrecked && _moduleData && _moduleData->IsWreckable()) {
    if (_moduleData->IsWreck()) return ModuleState::Wreck;
    _isCurrentWrecked = false;
    return ModuleState::WreckRemove;
  }
  if (_moduleData && _moduleData->IsLock()) return ModuleState::NotOpen;
  _isCurrentLocked = false;
  return ModuleState::Docking;
}

ModuleState LobbyModule::NextState() {
  const auto byTask = NextStateByTaskData();
  return byTask != ModuleState::None ? byTask : NextStateByModuleData();
}

void LobbyModule::UpdateState() {
  // Without a record the state stays as it is, also when the store has just dropped the record.
  if (!_moduleData) return;
  SetState(NextState(), true, false);
}

// Returns true only when the state really changed. The effect is asked first, because it can
// refuse the change; in that case neither the state nor the listeners are touched.
bool LobbyModule::SetState(ModuleState state, bool isIncludeChild, bool isForce) {
  if (state == _mainState && !isForce) return false;
  if (module_state_effect) {
    // While the effect bans changes the module keeps its old state. The callback given to the
    // effect in Initalize refreshes the module afterwards, which computes the state again.
    if (module_state_effect->IsFlagBanChangeState()) return false;
    module_state_effect->UpdateState(state, isIncludeChild, 0.0f, 0.0f, isForce);
  }
  const ModuleState previous = _mainState;
  MainState(state);
  // A forced call with the current state has replayed the effect and set the reactive state by
  // now. It stops here so that HUDs are not closed and no trigger is reported for a change that
  // did not happen.
  if (state == previous) return false;
  if (state == ModuleState::Docking || state == ModuleState::UpgradeCompleted || state == ModuleState::WreckRemove) {
    CloseAllHud();
  }
  if (state == ModuleState::WreckRemove) {
    // Uses GetHud directly because OpenHud gives nothing in this state. It must follow CloseAllHud
    // above, which would otherwise close the wreck HUD at once.
    if (auto hud = GetHud(0)) {
      const auto pivot = !hud_pivots.empty() && hud_pivots.front() ? hud_pivots.front() : transform();
      hud->SetWreck(pivot, HudOffset(), kWreckRemoveSeconds);
    }
  }
  // The module has just left WreckRemove, whatever state follows. The trigger is switched on and
  // straight off again, so it acts as a pulse and does not stay active.
  if (previous == ModuleState::WreckRemove) {
    const std::string target = "EndWreckRemove:" + std::string(Zov::Data::ModuleTypeName(moduleType));
    Zov::Data::ReportTriggerActivated(target, true);
    Zov::Data::ReportTriggerActivated(target, false);
  }
  return true;
}

void LobbyModule::UpdateModuleData(const std::string& moduleId) {
  auto record = Zov::Data::Manager::Module::Get(moduleId);
  // Once bound, the object follows the store's record for the id, none when
  // the store dropped it, and keeps the flags it remembered at the first bind.
  if (!_moduleData && record) {
    _isCurrentLocked = record->IsLock();
    _isCurrentWrecked = record->IsWreck();
  }
  _moduleData = record;
  // Passes the argument and not ModuleId(), which is empty when the record has just been dropped;
  // the tasks still have to be compared under the old id.
  FollowTasks(moduleId);
}

void LobbyModule::FollowTasks(const std::string& moduleId) {
  // Only a subscribed module follows its tasks: a refresh after Clear (a late
  // listener or timer) must not leave callbacks that nothing removes.
  if (!_subscriptions || !_subscriptions->subscribed) return;
  const auto& tasks = Zov::Data::Manager::Task::GetAll(moduleId);
  // Brings the followed ids in line with the store: with A, B, C followed and tasks A, C, D
  // present, B loses its callback here and D gains one below. Running from the back keeps the
  // indexes still to visit valid when an entry is erased.
  for (size_t i = _taskIds.size(); i-- > 0;) {
    const bool still = std::any_of(tasks.begin(), tasks.end(),
                                   [&](const auto& task) { return task && task->TaskId() == _taskIds[i]; });
    if (still) continue;
    // The id is read from the list, so the callback has to be removed before the entry is erased.
    Zov::Data::Manager::Task::RemoveOnChangeCallback(_taskIds[i], _subscriptions->task);
    _taskIds.erase(_taskIds.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (const auto& task : tasks) {
    // An id already followed is skipped, so the same task does not get the callback twice.
    if (!task || std::find(_taskIds.begin(), _taskIds.end(), task->TaskId()) != _taskIds.end()) continue;
    _taskIds.push_back(task->TaskId());
    Zov::Data::Manager::Task::AddOnChangeCallback(task->TaskId(), _subscriptions->task);
  }
}

void LobbyModule::OnUpdateModuleData(const std::shared_ptr<T::ModuleData>& changed) {
  if (changed && changed->ModuleId() == ModuleId()) RefreshModule();
}
void LobbyModule::OnUpdateModuleDataForBuildCondition() { RefreshModule(); }
void LobbyModule::OnUpdateTask() { RefreshModule(); }

void LobbyModule::Initalize(const std::string& moduleId) {
  // A module can be bound again without a Clear. The old registrations have to go first, while the
  // stored ids they were made under are still there.
  if (_subscriptions && _subscriptions->subscribed) Unsubscribe();
  _scenarioSubMetaKey = -1;
  _isInScenario = false;
  // Made on the first bind only. Later binds register these same objects, which is what lets
  // Unsubscribe remove them by identity.
  if (!_subscriptions) {
    _subscriptions = std::make_unique<Subscriptions>();
    Engine::Ref<LobbyModule> self(this);
    _subscriptions->moduleData = Zov::Data::MakeCallback<T::ModuleData>([self](const std::shared_ptr<T::ModuleData>& changed) {
      if (self) self->OnUpdateModuleData(changed);
    });
    _subscriptions->buildCondition = Zov::Data::MakeCallback<T::ModuleData>([self](const std::shared_ptr<T::ModuleData>&) {
      if (self) self->OnUpdateModuleDataForBuildCondition();
    });
    _subscriptions->task = Zov::Data::MakeCallback<T::DataTask>([self](const std::shared_ptr<T::DataTask>&) {
      if (self) self->OnUpdateTask();
    });
    _subscriptions->taskCreate =
        Zov::Data::MakeCallback<T::TaskCreateNotify>([self](const std::shared_ptr<T::TaskCreateNotify>& notice) {
          if (self) self->OnTaskCreateNotify(notice);
        });
    _subscriptions->taskDestroy =
        Zov::Data::MakeCallback<T::TaskDestroyNotify>([self](const std::shared_ptr<T::TaskDestroyNotify>& notice) {
          if (self) self->OnTaskDestroyNotify(notice);
        });
    _subscriptions->guildSupport = Zov::Data::MakeCallback<T::GuildSupport>([self](const std::shared_ptr<T::GuildSupport>&) {
      if (self) self->OnUpdateGuildSupportableTask();
    });
  }
  // Reads the record and, on the first bind, the flags. Its call to FollowTasks does nothing yet,
  // because subscribed is still false at this point.
  UpdateModuleData(moduleId);
  if (module_state_effect) {
    Engine::Ref<LobbyModule> self(this);
    // A hold outlives Clear: its end refreshes only a module still bound, or a
    // cleared object would follow its old module's tasks again.
    module_state_effect->Initalize([self] {
      if (self && self->_subscriptions && self->_subscriptions->subscribed) self->RefreshModule();
    });
    module_state_effect->ReStart();
  }
  auto& subs = *_subscriptions;
  subs.moduleId = ModuleId();
  Zov::Data::Manager::Module::AddOnChangeCallback(subs.moduleId, subs.moduleData);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::TaskCreateNotify>(subs.taskCreate);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::TaskDestroyNotify>(subs.taskDestroy);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::GuildSupport>(subs.guildSupport);
  // Has to be set before FollowTasks, which returns early for a module that is not subscribed.
  subs.subscribed = true;
  FollowTasks(moduleId);

  // A locked module also watches the modules it waits for, so that it refreshes when one of them
  // changes. Only the type of the first unmet requirement is watched.
  _moduleTypeForBuildCondition = EModuleType::none;
  if (_moduleData && _moduleData->IsLock()) {
    for (const auto& key : _moduleData->UpgradeRequireModuleKeys()) {
      if (T::ModuleData::CheckUpgradeRequireModule(key)) continue;
      EModuleType type = EModuleType::none;
      int32_t level = 0;
      Zov::Data::EResourceType resource{};
      if (Zov::Data::Helper::ParseModuleKey(key, type, level, resource) && type != EModuleType::none) {
        _moduleTypeForBuildCondition = type;
        Zov::Data::Manager::Module::AddOnChangeCallbackAll(type, subs.buildCondition);
      }
      // Ends the loop at the first unmet requirement even when its key could not be parsed; in
      // that case no type is watched and _moduleTypeForBuildCondition stays none.
      break;
    }
  }
}

// Needs _subscriptions to exist; the callers check that and the subscribed flag. Every removal
// uses the id or type remembered at registration, not the current record, which may have changed
// or gone since.
void LobbyModule::Unsubscribe() {
  auto& subs = *_subscriptions;
  if (_moduleTypeForBuildCondition != EModuleType::none) {
    Zov::Data::Manager::Module::RemoveOnChangeCallbackAll(_moduleTypeForBuildCondition, subs.buildCondition);
  }
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::TaskCreateNotify>(subs.taskCreate);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::TaskDestroyNotify>(subs.taskDestroy);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::GuildSupport>(subs.guildSupport);
  Zov::Data::Manager::Module::RemoveOnChangeCallback(subs.moduleId, subs.moduleData);
  for (const auto& id : _taskIds) Zov::Data::Manager::Task::RemoveOnChangeCallback(id, subs.task);
  _taskIds.clear();
  subs.subscribed = false;
}

void LobbyModule::OnSelect(bool isSelect) {
  _isSelected = isSelect;
  if (module_state_effect) module_state_effect->OnSelect(isSelect);
}

// Ends the binding but keeps the record and the callback objects: ModuleId() still answers
// afterwards, and Initalize can bind the module again. Unsubscribing comes first so that no store
// callback refreshes the module while it is being reset.
void LobbyModule::Clear() {
  if (_subscriptions && _subscriptions->subscribed) Unsubscribe();
  MainState(ModuleState::None);
  if (module_state_effect) module_state_effect->Clear();
  // A module left behind keeps no plate or badge on the HUD page.
  CloseAllStateIcon();
  CloseAllHud();
}

void LobbyModule::RefreshModule() {
  // Taken as a copy, because UpdateModuleData may replace the record it came from with none.
  const std::string id = ModuleId();
  if (id.empty()) return;
  UpdateModuleData(id);
  // Once the module is unlocked, or its record is gone, the requirement no longer matters and its
  // watch is removed. Setting the type to none keeps Unsubscribe from removing it a second time.
  if (_moduleTypeForBuildCondition != EModuleType::none && (!_moduleData || !_moduleData->IsLock())) {
    if (_subscriptions) {
      Zov::Data::Manager::Module::RemoveOnChangeCallbackAll(_moduleTypeForBuildCondition, _subscriptions->buildCondition);
    }
    _moduleTypeForBuildCondition = EModuleType::none;
  }
  UpdateState();
}

bool LobbyModule::IsRelatedTask(const std::shared_ptr<P::TaskBase>& task) const {
  if (!task) return false;
  const std::string id = ModuleId();
  // A task belongs to the module that owns it. A work slot task can also name a second module,
  // which then reacts to it as well.
  if (task->owner_module_id == id) return true;
  auto slot = std::dynamic_pointer_cast<P::workslotTasknet>(task);
  return slot && slot->related_module_id == id;
}

void LobbyModule::OnTaskCreateNotify(const std::shared_ptr<T::TaskCreateNotify>& notice) {
  auto task = notice ? notice->taskData() : nullptr;
  if (!IsRelatedTask(task) || !_subscriptions) return;
  // FollowTasks may have met the task already in a refresh that came before this notice, so the id
  // is checked before the callback is added.
  if (std::find(_taskIds.begin(), _taskIds.end(), task->task_id) == _taskIds.end()) {
    _taskIds.push_back(task->task_id);
    Zov::Data::Manager::Task::AddOnChangeCallback(task->task_id, _subscriptions->task);
  }
  OnUpdateTaskCreateNotify(task);
}

void LobbyModule::OnTaskDestroyNotify(const std::shared_ptr<T::TaskDestroyNotify>& notice) {
  auto task = notice ? notice->taskData() : nullptr;
  if (!IsRelatedTask(task) || !_subscriptions) return;
  auto held = std::find(_taskIds.begin(), _taskIds.end(), task->task_id);
  if (held != _taskIds.end()) {
    _taskIds.erase(held);
    // Uses the id from the notice, since the iterator is no longer valid after the erase.
    Zov::Data::Manager::Task::RemoveOnChangeCallback(task->task_id, _subscriptions->task);
  }
  // Runs for every related task, also for one whose id was not being followed any more.
  OnUpdateTaskDestroyNotify(task, static_cast<int32_t>(notice->reason()));
}

void LobbyModule::OnTouch() { Select(true); }

// onCameraEnd is only handed to the lobby camera. When the selection is refused, or there is no
// camera, it is not called from here.
void LobbyModule::Select(bool isOpenCommand, std::function<void()> onCameraEnd) {
  // Both states play a transition that a selection must not interrupt.
  if (_mainState == ModuleState::Docking || _mainState == ModuleState::WreckRemove) return;
  if (!_moduleData || !_moduleData->IsInteractable()) return;
  if (auto camera = Display::Camera::SECameraLobby::Instance()) {
    camera->MoveTo(Engine::Ref<LobbyModule>(this), std::move(onCameraEnd));
  }
  // The camera has moved already, but a wreck offers its removal in place of a command: no
  // selection sound, no count and no selection report.
  if (_isCurrentWrecked) {
    RequestWreckRemove();
    return;
  }
  if (isOpenCommand) {
    const int32_t sound = GetAudioKeySelectModule(ModuleType());
    if (sound != 0) Zov::Data::PlaySoundUI(sound);
  }
  ++_selectCount;
  SelectInternal(isOpenCommand);
  // The reported name depends on the type: "Module:" and the type name as a rule, the resource
  // name in its place for a mine, and the type name followed by the number for a platform, so
  // platform 3 ends in ":3".
  std::string target = "Module:" + std::string(Zov::Data::ModuleTypeName(ModuleType()));
  if (ModuleType() == EModuleType::mine) {
    auto mine = std::dynamic_pointer_cast<T::MineData>(_moduleData);
    target = "Module:" + (mine ? std::string(Zov::Data::ResourceTypeName(mine->ResourceType)) : std::string());
  } else if (ModuleType() == EModuleType::mineplatform) {
    auto platform = std::dynamic_pointer_cast<T::mineplatformData>(_moduleData);
    target += ":" + std::to_string(platform ? platform->platform_number : 0);
  }
  ZOV_CALL_SEAM(LobbySeamsOf().ReportSelect, target);
  // Follows directly on the real target, so that the module does not remain the last one reported.
  ZOV_CALL_SEAM(LobbySeamsOf().ReportSelect, std::string("none"));
}

void LobbyModule::RequestWreckRemove() {
  auto benches = Zov::Data::Manager::Task::Workbenchs();
  const auto slots = benches ? benches->WorkBenchSlotDatas() : std::vector<std::shared_ptr<T::WorkBenchSlotTask>>{};
  // No free slot, also when the player has no bench slot at all (a bench the
  // player lacks is no slot): there is no bench to offer then either.
  const bool allWorking = std::all_of(slots.begin(), slots.end(), [](const auto& slot) {
    return !slot || slot->IsWorking();
  });
  if (allWorking) {
    Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(101958));
    return;
  }
  const bool firstEmpty = benches && benches->MU1 && benches->MU1->IsEmpty();
  const bool secondAvailable = benches && benches->MU2 && benches->MU2->IsAvailable();
  // Some slot is idle, yet the first is not empty and the second is not available, so the player
  // is shown the workbench and no request is sent.
  if (!firstEmpty && !secondAvailable) {
    Zov::UI_::ProcessOpenWorkbench();
    return;
  }
  Zov::Data::PlaySoundUI(301062);
  // Nothing changes locally. The module turns to WreckRemove when a refresh finds that its record
  // no longer reports a wreck.
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::ModuleWreckRemove>(ModuleId()),
                          Net::Web::Manager::LockType::Delayed);
}

void LobbyModule::SelectInternal(bool) {}

void LobbyModule::SetCommandUI(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring) {
  if (_moduleData) SetCommandMenu(ring);
}

void LobbyModule::OpenCommand() {
  ++_commandOpenCount;
  // The ring lives on its root page of the 3D contents root; without that
  // page (no UI in this run) the request stays counted only.
  auto root = Zov::UI_::OpenRoot3dModuleCommandRoot(false);
  if (!root) return;
  auto ring = root->OpenUiFrame<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand>(false);
  if (ring) ring->ShowCommandMenu(Engine::Ref<LobbyModule>(this));
}

// Gives the HUD of an index, reusing the one in the map and opening a new one otherwise. The
// result is empty while the module page is missing or closed, so callers have to check it.
Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud> LobbyModule::GetHud(int32_t index) {
  using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud;
  auto page = Manager::UiLobbyModule();
  if (!page || !page->IsOpened()) return {};
  auto it = _lobbyModuleHuds.find(index);
  if (it != _lobbyModuleHuds.end() && it->second) {
    it->second->OnOpen();
    return it->second;
  }
  auto hud = page->OpenNewUiFrame<UiLobbyModuleHud>(false);
  if (hud) _lobbyModuleHuds[index] = hud;
  return hud;
}

Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud> LobbyModule::OpenHud(int32_t index) {
  // The states in which SetState closes the HUDs; opening one here would undo that.
  if (_mainState == ModuleState::Docking || _mainState == ModuleState::UpgradeCompleted ||
      _mainState == ModuleState::WreckRemove) {
    return {};
  }
  auto hud = GetHud(index);
  if (!hud) return hud;
  Engine::Ref<Engine::Transform> target;
  // While the module counts as locked, the construction site takes the HUD for every index.
  // Otherwise the index picks a pivot, and an index outside the list, or an empty entry, falls
  // back to the module itself.
  if (_isCurrentLocked && construction_site_pivot) {
    target = construction_site_pivot;
  } else if (index >= 0 && static_cast<size_t>(index) < hud_pivots.size()) {
    target = hud_pivots[static_cast<size_t>(index)];
  }
  hud->Set(target ? target : transform(), HudOffset(), ModuleId());
  return hud;
}

// Only looks the HUD up and opens nothing, so the result can be empty or a HUD that is already
// closed.
Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud> LobbyModule::FindHud(int32_t index) const {
  auto it = _lobbyModuleHuds.find(index);
  return it != _lobbyModuleHuds.end() ? it->second : Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud>();
}

Engine::Ref<Engine::SceneObject> LobbyModule::FindSceneObject(const std::string&, const std::string& id) {
  // The id is matched against the type name of the bound record, and the first argument is not
  // used. An empty id is turned away before the comparison.
  if (id.empty() || id != Zov::Data::ModuleTypeName(ModuleType())) return {};
  return sceneObject();
}

void LobbyModule::CloseHud(int32_t index) {
  auto it = _lobbyModuleHuds.find(index);
  if (it == _lobbyModuleHuds.end()) return;
  // The reference is copied and the entry erased before closing, so code that runs inside Close no
  // longer finds this HUD in the map.
  auto hud = it->second;
  _lobbyModuleHuds.erase(it);
  if (hud && hud->IsOpened()) hud->Close();
}

void LobbyModule::CloseAllHud() {
  // The map is emptied before any HUD closes, so a Close that reaches back into this module cannot
  // disturb the loop. The clear is needed because a moved-from map has no guaranteed content.
  auto huds = std::move(_lobbyModuleHuds);
  _lobbyModuleHuds.clear();
  for (auto& [index, hud] : huds) {
    if (hud && hud->IsOpened()) hud->Close();
  }
}

// ---- state icons ----

Engine::Ref<Engine::Transform> LobbyModule::StatePivot(int32_t pivot) {
  // An index outside the list and an empty entry both end at the module's own transform, so an
  // icon has a place to stand even when the template sets no pivots.
  if (pivot >= 0 && static_cast<size_t>(pivot) < state_pivots.size() && state_pivots[static_cast<size_t>(pivot)]) {
    return state_pivots[static_cast<size_t>(pivot)];
  }
  return transform();
}

Engine::Ref<LobbyModule::BaseStateIcon> LobbyModule::GetStateIcon(int32_t pivot) const {
  auto it = _stateIcons.find(pivot);
  return it != _stateIcons.end() ? it->second : Engine::Ref<BaseStateIcon>();
}

void LobbyModule::CloseStateIcon(int32_t pivot) {
  auto it = _stateIcons.find(pivot);
  if (it == _stateIcons.end()) return;
  auto icon = it->second;
  _stateIcons.erase(it);
  if (icon && icon->IsOpened()) icon->Close();
}

void LobbyModule::CloseAllStateIcon() {
  // Emptied first for the same reason as the HUDs in CloseAllHud.
  auto icons = std::move(_stateIcons);
  _stateIcons.clear();
  for (auto& [pivot, icon] : icons) {
    if (icon && icon->IsOpened()) icon->Close();
  }
}

// Puts the new icon into the map without closing an older one at that pivot. Callers run
// CloseStateIcon first, or the older icon would stay open with nothing here left to close it.
Engine::Ref<LobbyModule::StateIcon> LobbyModule::NewStateIcon(int32_t pivot) {
  Zov::Scene::Ui::Content::Lobby::RegisterStateIconFrames();
  auto page = Manager::UiLobbyModule();
  if (!page || !page->IsOpened()) return {};
  auto icon = page->OpenNewUiFrame<StateIcon>(false);
  if (icon) _stateIcons[pivot] = icon;
  return icon;
}

Engine::Ref<LobbyModule::BaseStateIcon> LobbyModule::OpenStateIcon() {
  CloseStateIcon(0);
  Engine::Ref<BaseStateIcon> opened;
  if (IsInScenario()) {
    if (auto icon = NewStateIcon(0)) {
      // The click handler keeps the key by value, so it still starts this scenario if the module's
      // key is reset to -1 while the icon is open.
      const int32_t key = _scenarioSubMetaKey;
      icon->SetInScenario(StatePivot(0), [key] { Zov::Data::Manager::Scenario::ActivateScenario(key); });
      AdjustStateIconDepths();
      opened = icon;
    }
  }
  // A locked module shows the scenario icon at most. An open one always gets its sub states, but
  // the main state only outside a scenario, because both would use the same pivot.
  if (_isCurrentLocked) return opened;
  OnOpenSubState({});
  if (!IsInScenario()) return OnOpenMainState(opened);
  return opened;
}

Engine::Ref<LobbyModule::StateIcon> LobbyModule::OpenTaskState(int32_t pivot, ETaskType type) {
  // Closing comes before the checks, so the pivot is left empty when the task is gone or its icon
  // is held back during docking.
  CloseStateIcon(pivot);
  if (type == ETaskType::upgrade && _mainState == ModuleState::Docking) return {};
  auto task = Zov::Data::Manager::Task::Get(ModuleId(), type);
  if (!task) return {};
  auto icon = NewStateIcon(pivot);
  if (!icon) return icon;
  icon->SetContent(StatePivot(pivot), task);
  AdjustStateIconDepths();
  return icon;
}

Engine::Ref<LobbyModule::StateIcon> LobbyModule::OpenModuleState(int32_t pivot, StateIcon::ModuleType type) {
  CloseStateIcon(pivot);
  auto icon = NewStateIcon(pivot);
  if (!icon) return icon;
  icon->SetContent(StatePivot(pivot), type, _moduleData);
  AdjustStateIconDepths();
  return icon;
}

Engine::Ref<LobbyModule::StateIcon> LobbyModule::OpenEtcState(int32_t pivot, StateIcon::EtcType type) {
  CloseStateIcon(pivot);
  auto icon = NewStateIcon(pivot);
  if (!icon) return icon;
  icon->SetContent(StatePivot(pivot), type);
  AdjustStateIconDepths();
  return icon;
}

Engine::Ref<LobbyModule::StateIcon> LobbyModule::OpenStateDefault(int32_t pivot, const std::string& key,
                                                                  const std::string& iconName, int32_t shortcutKey,
                                                                  const std::vector<std::string>* values) {
  CloseStateIcon(pivot);
  auto icon = NewStateIcon(pivot);
  if (!icon) return icon;
  icon->SetContent(StatePivot(pivot), key, iconName, shortcutKey, values);
  AdjustStateIconDepths();
  return icon;
}

Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleStateIconMine> LobbyModule::OpenMineStateIcon(int32_t pivot) {
  using MineIcon = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleStateIconMine;
  Zov::Scene::Ui::Content::Lobby::RegisterStateIconFrames();
  auto page = Manager::UiLobbyModule();
  if (!page || !page->IsOpened()) return {};
  // Closes the old icon only after the page is known to be open; with the page closed, the icon at
  // this pivot stays as it is.
  CloseStateIcon(pivot);
  auto icon = page->OpenNewUiFrame<MineIcon>(false);
  if (!icon) return icon;
  _stateIcons[pivot] = icon;
  icon->SetContent(StatePivot(pivot), _moduleData);
  return icon;
}

bool LobbyModule::IsZoomState() const {
  // A module without a record counts as zoomed. With one, the answer is true only while the
  // upgrade page is open on the content page.
  if (!_moduleData) return true;
  auto root = Zov::UI_::ContentRoot();
  if (!root) return false;
  auto page = root->GetOpened<Zov::Scene::Ui::UiContentPage>();
  if (!page) return false;
  const auto upgradePage = Zov::UI_::FrameClassByName(kLobbyModuleUpgradePage);
  return upgradePage && page->GetOpened(*upgradePage);
}

// Does not return null: an empty list gives the default target, and an index outside the list
// gives the first entry, so index 5 with two entries reads entry 0. The pointer leads into this
// module and is valid only while the list is unchanged.
const CameraZoomInfo* LobbyModule::GetZoomInfo(int32_t index) const {
  if (zoom_info_list.empty()) return &_defaultZoomPivot;
  if (index < 0 || index >= static_cast<int32_t>(zoom_info_list.size())) return &zoom_info_list.front();
  return &zoom_info_list[static_cast<size_t>(index)];
}

void LobbyModule::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(module_state_effect);
  for (auto& pivot : state_pivots) v(pivot);
  for (auto& pivot : hud_pivots) v(pivot);
  for (auto& [index, hud] : _lobbyModuleHuds) v(hud);
  for (auto& [pivot, icon] : _stateIcons) v(icon);
  v(construction_site_pivot);
  for (auto& zoom : zoom_info_list) {
    v(zoom._effect);
    v(zoom.camera_zoom_pivot);
  }
  v(_defaultZoomPivot.camera_zoom_pivot);
}

}  // namespace Zov::Scene::Lobby::Module

namespace Zov::Scene::Lobby::Module {

std::string_view ModuleStateName(ModuleState state) {
  // Read by the numeric value of the state, so the names have to stay in the order of the enum: 0
  // is "None" and 21 is "WreckRemove". Any value outside 0 to 21 gives "MAX".
  static constexpr std::array<std::string_view, 22> kNames = {
      "None",     "Normal",           "NormalZoomIn", "NormalZoomOut",  "Fire",       "NotOpen",
      "NotOpenZoomIn", "NotOpenCompleted", "Docking",  "AbleOpen",       "AbleOpenZoomIn", "Upgradeing",
      "UpgradeCompleted", "Destroying", "DestroyCompleted", "Work",     "Working",    "WorkCompleted",
      "WorkCancel", "Select",          "Wreck",        "WreckRemove"};
  const auto index = static_cast<int32_t>(state);
  return index >= 0 && index < static_cast<int32_t>(kNames.size()) ? kNames[static_cast<size_t>(index)] : "MAX";
}

}  // namespace Zov::Scene::Lobby::Module
