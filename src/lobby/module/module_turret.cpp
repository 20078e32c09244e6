/*
 * Gives one module several turrets, each with its own icon and HUD plate beside the module's own.
 * Position ties everything together: turret i uses the i-th record in the module's data and slot i
 * + 1, while slot 0 belongs to the module. Initalize registers for changes of the module's record,
 * and each change refreshes the base and then the turrets. OnOpenSubState draws the turret slots
 * and starts their countdowns, whose callbacks redraw a single slot through RefreshHudState. Clear
 * undoes the registration.
 */
#include "lobby/module/module_turret.h"

#include "core/util/game/game_enums.h"
#include "core/util/scene/extension.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "lobby/module/controller/turret_controller.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "lobby/module/ui_lobby_module_hud.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "core/ui/ui_page.h"

namespace Zov::Scene::Lobby::Module {

namespace {
using TurretButtonType = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;
using TurretHud = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud;
using Controller::TurretController;
}  // namespace

// The static runs the registration once, however often this is called. The controller type is
// registered before the module whose turret_list refers to it.
void RegisterTurretKind() {
  static const bool registered = [] {
    Controller::RegisterTurretControllerType();
    Engine::TemplateTypes::Register<ModuleTurret>(ModuleTurret::FullName)
        .Inherits<ModuleFix>()
        .Field("turret_list", &ModuleTurret::turret_list);
    return true;
  }();
  (void)registered;
}

// An empty watchedId means nothing is registered. The id is stored so that removal uses the one
// the callback was added under, even if ModuleId() has changed since.
struct ModuleTurret::Watch {
  Zov::Data::Callback<Zov::Data::Target::ModuleData> ownRecord;
  std::string watchedId;
};

ModuleTurret::ModuleTurret() : _watch(std::make_unique<Watch>()) {}
// The clone gets a fresh Watch, so it is registered for nothing until its own Initalize.
ModuleTurret::ModuleTurret(const ModuleTurret& other)
    : ModuleFix(other), turret_list(other.turret_list), _watch(std::make_unique<Watch>()) {}
ModuleTurret::~ModuleTurret() {
  if (!_watch->watchedId.empty()) Zov::Data::Manager::Module::RemoveOnChangeCallback(_watch->watchedId, _watch->ownRecord);
}

// Any base state other than Normal takes precedence. Otherwise one running turret is enough for
// Work: with one end_time passed and another 30 seconds ahead the module is working, and it is
// Normal once all have passed.
ModuleState ModuleTurret::NextStateByModuleData() {
  const ModuleState byBase = ModuleFix::NextStateByModuleData();
  if (byBase != ModuleState::Normal) return byBase;
  auto data = std::dynamic_pointer_cast<Zov::Data::Target::TurretData>(moduleData());
  if (!data || !data->turret_list) return byBase;
  for (const auto& info : *data->turret_list) {
    if (!Zov::Extension::IsPassed(info.end_time)) return ModuleState::Work;
  }
  return ModuleState::Normal;
}

// Can be called again with another id: the callback is built once and moved from the old id to the
// new one.
void ModuleTurret::Initalize(const std::string& moduleId) {
  ModuleFix::Initalize(moduleId);
  if (!_watch->ownRecord) {
    Engine::Ref<ModuleTurret> self(this);
    _watch->ownRecord = Zov::Data::MakeCallback<Zov::Data::Target::ModuleData>(
        [self](const std::shared_ptr<Zov::Data::Target::ModuleData>& changed) {
          if (self) self->OnRefreshModule(changed);
        });
  }
  // Must come before watchedId is overwritten, or the old registration could no longer be found
  // and removed.
  if (!_watch->watchedId.empty()) Zov::Data::Manager::Module::RemoveOnChangeCallback(_watch->watchedId, _watch->ownRecord);
  _watch->watchedId = ModuleId();
  if (!_watch->watchedId.empty()) Zov::Data::Manager::Module::AddOnChangeCallback(_watch->watchedId, _watch->ownRecord);
  Engine::Ref<ModuleTurret> self(this);
  for (const auto& turret : turret_list) {
    if (turret) turret->initalize(self);
  }
}

void ModuleTurret::OnRefreshModule(const std::shared_ptr<Zov::Data::Target::ModuleData>&) { RefreshModule(); }

// Turrets and registration are released before the base is cleared, the reverse of Initalize.
// Emptying watchedId keeps the destructor from removing the callback a second time.
void ModuleTurret::Clear() {
  for (const auto& turret : turret_list) {
    if (turret) turret->Clear();
  }
  if (!_watch->watchedId.empty()) Zov::Data::Manager::Module::RemoveOnChangeCallback(_watch->watchedId, _watch->ownRecord);
  _watch->watchedId.clear();
  ModuleFix::Clear();
}

void ModuleTurret::RefreshModule() {
  ModuleFix::RefreshModule();
  for (const auto& turret : turret_list) {
    if (turret) turret->RefreshModule();
  }
}

Engine::Ref<LobbyModule::BaseStateIcon> ModuleTurret::OnOpenSubState(const Engine::Ref<BaseStateIcon>& opened) {
  // A locked module shows no turret slots; the main states listed below skip them too. The icon
  // passed in is returned unchanged on every path.
  if (_isCurrentLocked) return opened;
  switch (MainState()) {
    case ModuleState::None:
    case ModuleState::NormalZoomIn:
    case ModuleState::NormalZoomOut:
    case ModuleState::Docking:
    case ModuleState::WreckRemove: return opened;
    default: break;
  }
  auto data = std::dynamic_pointer_cast<Zov::Data::Target::TurretData>(moduleData());
  Engine::Ref<ModuleTurret> self(this);
  for (size_t i = 0; i < turret_list.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    // Runs even for an empty turret entry, because RefreshHudState then closes that slot.
    RefreshHudState(index);
    const auto& turret = turret_list[i];
    if (!turret || !(turret->IsOpenState() || turret->IsCoolState())) continue;
    // The i-th record's countdown: the records come in ability order.
    const bool hasRecord = data && data->turret_list && i < data->turret_list->size();
    // A turret beyond the end of the records gets the key None: with two records, the turret at
    // index 2 has no countdown of its own.
    const TaskTimerKey key = hasRecord ? (*data->turret_list)[i].TimerKey() : TaskTimerKey::None;
    turret->CheckTimer(key, [self, index](int32_t) {
      if (self) self->RefreshHudState(index);
    });
  }
  return opened;
}

// Brings one slot in line with its turret: open shows icon and plate, cooling shows the plate
// alone, anything else, including an empty entry, shows neither. An index out of range is ignored.
void ModuleTurret::RefreshHudState(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= turret_list.size()) return;
  // Slot 0 is the module's own, so turret 0 draws in slot 1.
  const int32_t pivot = index + 1;
  const auto& turret = turret_list[static_cast<size_t>(index)];
  const bool open = turret && turret->IsOpenState();
  const bool cool = turret && turret->IsCoolState();
  if (open) {
    auto data = std::dynamic_pointer_cast<Zov::Data::Target::TurretData>(moduleData());
    if (data && data->turret_list && static_cast<size_t>(index) < data->turret_list->size()) {
      const int32_t type = Zov::Data::Target::TurretInfoExtension::IconType((*data->turret_list)[static_cast<size_t>(index)]);
      OpenModuleState(pivot, static_cast<StateIcon::ModuleType>(type));
    }
    // Closing before opening makes the plate start afresh with the turret's present state.
    CloseHud(pivot);
    OpenHud(pivot);
  } else if (cool) {
    CloseStateIcon(pivot);
    CloseHud(pivot);
    OpenHud(pivot);
  } else {
    CloseHud(pivot);
    CloseStateIcon(pivot);
  }
}

Engine::Ref<TurretHud> ModuleTurret::OpenHud(int32_t index) {
  // The module's own plate keeps every module's rules (none while docking,
  // the construction site while locked).
  if (index == 0) return ModuleFix::OpenHud(0);
  // Turret plates live on the lobby module page; while it is missing or not open the result is
  // empty.
  auto page = Manager::UiLobbyModule();
  if (!page || !page->IsOpened()) return {};
  auto hud = GetHud(index);
  if (!hud) return hud;
  // A slot without a pivot of its own falls back to the module's HudPivot().
  Engine::Ref<Engine::Transform> target;
  if (index > 0 && static_cast<size_t>(index) < hud_pivots.size()) target = hud_pivots[static_cast<size_t>(index)];
  // Turns the slot back into a turret type, so slot 3 gives type value 2. The order of turret_list
  // therefore has to follow the values of eTurret_Type.
  hud->SetTurret(target ? target : HudPivot(), HudOffset(), ModuleId(),
                 static_cast<Zov::Data::eTurret_Type>(index - 1));
  return hud;
}

void ModuleTurret::SetHudContents(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring) {
  ring.SetNextButton(TurretButtonType::TurretManagement);
}

// Only sends the request; no turret, icon or plate is changed here.
void ModuleTurret::Use(Zov::Data::eTurret_Type type) {
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::TurretUse>(ModuleId(), type),
                          Net::Web::Manager::LockType::Delayed);
}

void ModuleTurret::VisitReferences(Engine::ReferenceVisitor& v) {
  ModuleFix::VisitReferences(v);
  // Goes through the list by reference, so the visitor receives the stored entries themselves and
  // not copies.
  for (auto& turret : turret_list) v(turret);
}

}  // namespace Zov::Scene::Lobby::Module
