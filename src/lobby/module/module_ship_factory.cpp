/*
 * Steps a factory through a small state machine driven by its main task, and keeps one ship model
 * on the stand to match. Update picks a handler by sub-state: a task moves Normal to Work,
 * readiness moves Work to Working, and the end of the task or a confirmed intermediate completion
 * hands the model to the launch and returns to Normal. BuildShip starts a coroutine that loads the
 * model, with is_loading_ship keeping a second load from starting meanwhile. Taps only send
 * requests; the sub-state changes later, when the answer or the task's removal arrives.
 */
#include "lobby/module/module_ship_factory.h"

#include <string>
#include <utility>

#include "core/util/scene/extension.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/task.h"
#include "lobby/module/controller/se_lobby_module_shipyard_ship.h"
#include "lobby/module/controller/se_lobby_module_shipyard_ship_launch.h"
#include "lobby/module/module_state_effect.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "net/protocol/station/module_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Lobby::Module {

namespace T = Zov::Data::Target;
using Controller::SELobbyModuleShipyard_Ship;
using Zov::Data::ETaskType;
using ButtonType = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;

// The function-local static runs the registration on the first call only, so calling this
// repeatedly is harmless. The two fields named here are the ones a template can set.
void RegisterShipFactoryKind() {
  static const bool registered = [] {
    Engine::TemplateTypes::Register<ModuleShipFactory>(ModuleShipFactory::FullName)
        .Inherits<ModuleFix>()
        .Field("pivot_ship", &ModuleShipFactory::pivot_ship)
        .Field("ship_launch", &ModuleShipFactory::ship_launch);
    return true;
  }();
  (void)registered;
}

namespace {

// A null task counts as not finished, so callers may pass the result of a lookup directly.
bool ShipFactoryTaskFinished(const std::shared_ptr<T::DataTask>& task) {
  return task && Zov::Extension::IsPassed(task->time_end);
}
}  // namespace

ModuleShipFactory::ModuleShipFactory() = default;

// A clone takes the stand, the launch and the wait time, but not the model or the loading and
// cancel flags. Copying the model reference would make two factories destroy or launch the same
// object.
ModuleShipFactory::ModuleShipFactory(const ModuleShipFactory& other)
    : ModuleFix(other), pivot_ship(other.pivot_ship), ship_launch(other.ship_launch), waitTime(other.waitTime) {}

ModuleShipFactory::~ModuleShipFactory() = default;

// The cast yields null for an upgrade task or no task at all, so both give false.
bool ModuleShipFactory::IsMiddleComplete(const std::shared_ptr<T::DataTask>& task) {
  auto build = std::dynamic_pointer_cast<T::build_shipTask>(task);
  return build && build->IsMiddleComplete();
}

// The lookup goes by module type and can return other work, such as the factory's own upgrade;
// that is filtered out here so it doesn't move UpdateNormal to Work.
std::shared_ptr<T::DataTask> ModuleShipFactory::ShipTask() const {
  auto task = Zov::Data::Manager::Task::GetMain(moduleType);
  if (std::dynamic_pointer_cast<T::build_shipTask>(task) || std::dynamic_pointer_cast<T::upgrade_shipTask>(task)) {
    return task;
  }
  return nullptr;
}

bool ModuleShipFactory::IsReady(const std::shared_ptr<T::DataTask>& task) {
  return ShipFactoryTaskFinished(task) || IsMiddleComplete(task);
}

// The flag is cleared on both enabling and disabling. If a load were cut short with it still set,
// BuildShip would return early on each later call and no model would appear.
void ModuleShipFactory::OnEnable() {
  ModuleFix::OnEnable();
  is_loading_ship = false;
}

void ModuleShipFactory::OnDisable() {
  is_loading_ship = false;
  ModuleFix::OnDisable();
}

void ModuleShipFactory::Update() { UpdateEachFrame(); }

void ModuleShipFactory::UpdateEachFrame() {
  if (!IsEnableUpdateModuleState) return;
  // During the cancel pause the handlers below are skipped, so a task that still exists can't put
  // the model back while the cancel plays.
  if (bCancelWorkShip) {
    waitTime -= static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
    if (waitTime <= 0.0f) {
      bCancelWorkShip = false;
      SetState(ModuleSubState::Normal);
    }
    return;
  }
  switch (SubState()) {
    case ModuleSubState::Normal: UpdateNormal(); break;
    case ModuleSubState::Work: UpdateBuild(); break;
    case ModuleSubState::Working: UpdateBuilding(); break;
    case ModuleSubState::WorkCompleted: UpdateBuildEnd(); break;
    default: break;
  }
}

void ModuleShipFactory::SetState(ModuleSubState state) {
  // The handlers run each frame, so a repeated state must end here or the base's state change
  // would be issued again and again.
  if (state == SubState()) return;
  // The sub-state is stored before the model and the base are told, so code they call already
  // reads the new value.
  SubState(state);
  if (ship) ship->SetState(state);
  ModuleFix::SetState(GetSubStateToAction(state), true, true);
}

void ModuleShipFactory::UpdateNormal() {
  if (auto task = ShipTask()) {
    // A task that is already ready when first seen, for example after the home base is entered
    // late, goes straight to Working without passing through Work.
    SetState(IsReady(task) ? ModuleSubState::Working : ModuleSubState::Work);
    return;
  }
  const auto& data = moduleData();
  // The upgrade page shows the factory with its stand as it is.
  if (data && data->IsConstructed() && !IsZoomState() && ship) DestroyShip();
}

void ModuleShipFactory::UpdateBuild() {
  auto task = Zov::Data::Manager::Task::GetMain(moduleType);
  if (task) {
    // The key stays 0 when the main task is neither a ship build nor a ship upgrade. BuildShip(0)
    // then removes a model with another key, and the load routine ends without creating one.
    int32_t key = 0;
    if (auto build = std::dynamic_pointer_cast<T::build_shipTask>(task)) {
      key = build->unit_key;
    } else if (auto upgrade = std::dynamic_pointer_cast<T::upgrade_shipTask>(task)) {
      key = upgrade->upgrade_unit_key;
    }
    BuildShip(key);
    if (ShipFactoryTaskFinished(task) || IsMiddleComplete(task)) SetState(ModuleSubState::Working);
    return;
  }
  // With the task gone before it was seen as ready there is nothing to launch, so the factory just
  // returns to Normal, where UpdateNormal clears the stand.
  if (!bCancelWorkShip) SetState(ModuleSubState::Normal);
}

// Asking for the model here too covers a factory that entered Working directly, with no model
// loaded in Work. There is no exit to Normal in this step; that comes through UpdateBuildEnd.
void ModuleShipFactory::UpdateBuilding() {
  auto task = Zov::Data::Manager::Task::GetMain(moduleType);
  if (auto build = std::dynamic_pointer_cast<T::build_shipTask>(task)) {
    BuildShip(build->unit_key);
  } else if (auto upgrade = std::dynamic_pointer_cast<T::upgrade_shipTask>(task)) {
    BuildShip(upgrade->upgrade_unit_key);
  }
}

void ModuleShipFactory::UpdateBuildEnd() {
  if (ship) {
    ship->SetState(ModuleSubState::WorkCompleted);
    auto launched = ship;
    // The launch owns the model from here and removes it at its end.
    ship = Engine::Ref<SELobbyModuleShipyard_Ship>();
    if (ship_launch) {
      ship_launch->Play(moduleData() ? moduleData()->ModuleType() : moduleType, launched);
    } else {
      // With no launch component nobody else would remove the model, so it is destroyed here.
      Engine::Destroy(launched->sceneObject());
    }
  }
  SetState(ModuleSubState::Normal);
}

void ModuleShipFactory::BuildShip(int32_t ship_key) {
  // Called each frame with the current key: a matching model is kept, while one of another key is
  // removed first. With key 7 on the stand and 9 requested, 7 goes now and 9 is loaded.
  if (ship && ship->ship_key != ship_key) DestroyShip();
  if (ship || is_loading_ship) return;
  is_loading_ship = true;
  // The coroutine is started only on an object active in the scene. Otherwise the flag is lowered
  // again so that a later frame can retry.
  if (!sceneObject() || !sceneObject()->activeInHierarchy()) {
    is_loading_ship = false;
    return;
  }
  StartCoroutine(LoadShipRoutine(ship_key));
}

Engine::Routine ModuleShipFactory::LoadShipRoutine(int32_t ship_key) {
  if (ship_key <= 0) {
    DestroyShip();
    is_loading_ship = false;
    co_return;
  }
  // The old model is remembered and destroyed only after the new one stands, so a swap made
  // through this routine leaves no empty stand.
  auto previous = ship;
  is_loading_ship = true;
  // The template comes from the ship bundle; a frame passes as the load does.
  auto source = SELobbyModuleShipyard_Ship::LoadTemplate(ship_key);
  co_await Engine::WaitForNextFrame();
  // A factory without a build stand puts the model at its own transform.
  auto model = SELobbyModuleShipyard_Ship::Create(source, pivot_ship ? pivot_ship : transform(), ship_key);
  if (!model) {
    // Each way out lowers the flag; here a failed creation lets the next BuildShip try again.
    is_loading_ship = false;
    co_return;
  }
  ship = model;
  auto instance = model->sceneObject();
  model->EnableShadow(true);
  model->EnableEffect(true);
  // The sub-state may have moved on during the awaited frame, so the model takes the one current
  // now.
  model->SetState(SubState());
  // The model never takes touches: the factory does.
  if (auto collider = instance->transform()->GetComponentInChildren<Widgets::BoxCollider>(true)) {
    collider->enabled(false);
  }
  is_loading_ship = false;
  if (previous && previous != ship) Engine::Destroy(previous->sceneObject());
  co_await Engine::WaitForNextFrame();
}

void ModuleShipFactory::DestroyShip() {
  if (!ship) return;
  Engine::Destroy(ship->sceneObject());
  ship = Engine::Ref<SELobbyModuleShipyard_Ship>();
}

void ModuleShipFactory::MidComplete() { UpdateBuildEnd(); }

// The sub-state is written directly instead of through SetState, which would send the Normal
// action to the base and replace the cancel animation just started.
void ModuleShipFactory::CancelWorkShip() {
  bCancelWorkShip = true;
  if (!module_state_effect) return;
  module_state_effect->UpdateState(ModuleState::WorkCancel, true, 0.0f, 0.0f, false);
  DestroyShip();
  SubState(ModuleSubState::Normal);
  waitTime = 3.0f;
}

void ModuleShipFactory::SelectInternal(bool isOpenCommand) {
  auto task = Zov::Data::Manager::Task::GetMain(moduleType);
  auto build = std::dynamic_pointer_cast<T::build_shipTask>(task);
  // A finished build is tested before the intermediate completion, since one task can satisfy both
  // and the full completion must win.
  if (build && ShipFactoryTaskFinished(task)) {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::ShipComplete>(build->TaskId(), false),
                            Net::Web::Manager::LockType::Delayed);
    return;
  }
  if (build && build->IsMiddleComplete()) {
    Engine::Ref<ModuleShipFactory> self(this);
    Zov::Scene::Ui::SendFor(self, std::make_shared<Net::Web::Protocol::ShipUpgradeMidComplete>(build->TaskId()), nullptr,
                            [self](Net::Web::Protocol::ShipUpgradeMidComplete&) {
                              // The launch waits for the server's answer. The captured reference
                              // is tested first because the factory may be gone by then.
                              if (self) self->UpdateBuildEnd();
                            });
    return;
  }
  auto upgrade = std::dynamic_pointer_cast<T::upgrade_shipTask>(task);
  if (upgrade && ShipFactoryTaskFinished(task)) {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::ShipUpgradeComplete>(upgrade->TaskId(), false),
                            Net::Web::Manager::LockType::Delayed);
    return;
  }
  // Only when nothing is ready to collect does a tap reach the base's selection.
  ModuleFix::SelectInternal(isOpenCommand);
}

void ModuleShipFactory::OnUpdateTaskDestroyNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task,
                                                  int32_t reason) {
  ModuleFix::OnUpdateTaskDestroyNotify(task, reason);
  // Only a task that was ready ends in a launch. One removed during Work, as by a cancel, leaves
  // the sub-state alone and UpdateBuild returns it to Normal.
  if (SubState() == ModuleSubState::Working) UpdateBuildEnd();
}

void ModuleShipFactory::OnZoomIn() {
  // While a ship is in work the zoom isn't passed to the base, so it can't replace the working
  // look.
  if (SubState() == ModuleSubState::Normal) ModuleFix::OnZoomIn();
}

void ModuleShipFactory::OnZoomOut() {
  if (SubState() == ModuleSubState::Normal) ModuleFix::OnZoomOut();
  // Steps at once instead of at the next Update, so a model kept during the zoom is re-examined
  // right away.
  UpdateEachFrame();
}

void ModuleShipFactory::SetHudContents(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring) {
  bool shipWork = false;
  // Looks through the tasks of this module's id, not only the main one, so ship work is found even
  // beside another task.
  for (const auto& task : Zov::Data::Manager::Task::GetAll(ModuleId())) {
    if (task && (task->TaskType() == ETaskType::build_ship || task->TaskType() == ETaskType::upgrade_ship)) {
      shipWork = true;
    }
  }
  if (!shipWork) {
    ring.SetNextButton(ButtonType::ProduceShip);
    return;
  }
  ring.SetNextButton(ButtonType::ProduceShipProgress);
  ring.SetNextButton(ButtonType::ProduceShipAcc);
  ring.SetNextButton(ButtonType::ProduceShipAccWithGold);
}

void ModuleShipFactory::VisitReferences(Engine::ReferenceVisitor& v) {
  ModuleFix::VisitReferences(v);
  v(pivot_ship);
  v(ship_launch);
  v(ship);
}

// The build first, then the ship upgrade, then the factory's own upgrade.
Engine::Ref<LobbyModule::BaseStateIcon> ModuleShipFactory::OnOpenMainState(const Engine::Ref<BaseStateIcon>&) {
  // The first icon that opens wins, so at most one is shown; the last attempt's result is returned
  // even when empty.
  if (auto icon = OpenTaskState(0, Zov::Data::ETaskType::build_ship)) return icon;
  if (auto icon = OpenTaskState(0, Zov::Data::ETaskType::upgrade_ship)) return icon;
  return OpenTaskState(0, Zov::Data::ETaskType::upgrade);
}

}  // namespace Zov::Scene::Lobby::Module
