// The command ring: its layouts, the rebuild from the module, the refreshes
// while open and the input guide. The buttons' contents and actions are in
// ui_lobby_module_command_button.cpp.
#include "lobby/module/ui_lobby_module_command.h"

#include <algorithm>
#include <utility>

#include "core/util/debug/debug.h"
#include "data/records/task_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/base/task_data.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/categories/task.h"
#include "data/store/categories/tutorial.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"

namespace Zov::Scene::Ui::Content::Lobby {

namespace {
using Type = UiLobbyModuleCommandButton::Type;
constexpr int32_t kOpenSound = 301013;

// Registration happens as a side effect of initialising this constant, before any ring is created
// from a template. The field names are plain strings, so renaming a member here does not rename
// its field.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiLobbyModuleCommandMenu>(UiLobbyModuleCommandMenu::FullName)
      .Field("Buttons", &UiLobbyModuleCommandMenu::Buttons);
  Engine::TemplateTypes::Register<UiLobbyModuleCommand>(UiLobbyModuleCommand::FullName)
      .Inherits<UiHud>()
      .Field("MenuTypes", &UiLobbyModuleCommand::MenuTypes)
      .Field("widgetGuide", &UiLobbyModuleCommand::widgetGuide);
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<UiLobbyModuleCommand>();
  return true;
}();

// The module a task belongs to: a build-queue task names the module it works
// on, any other task its owner.
std::string TaskModuleId(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task) {
  // An empty id stands for no module. OnTaskChanged drops it, so a notice without a task does not
  // rebuild the ring.
  if (!task) return {};
  // The cast has to come before the general return: a queue slot is a TaskBase too, with an owner
  // id of its own, and that id would match the wrong module.
  if (auto slot = std::dynamic_pointer_cast<Zov::Data::Source::Packet::workslotTasknet>(task)) {
    return slot->related_module_id;
  }
  return task->owner_module_id;
}

// The arrow gives way to a running tutorial or shortcut. With no shortcut hook installed, the
// tutorial alone decides.
bool IsBlockedByOtherGuide() {
  if (Zov::Data::Manager::Tutorial::IsRunning()) return true;
  const auto& running = Zov::Scene::Lobby::LobbySeamsOf().IsRunningShortcut;
  return running && running();
}

float FrameDelta() { return static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime); }

// Whether a build queue can take an upgrade now.
bool IsAnyQueueFree() {
  // One slot that is present, available and not working is enough. With MU1 working and MU2
  // unavailable the answer is false, and ChooseGuide then passes over the upgrade button.
  auto benches = Zov::Data::Manager::Task::Workbenchs();
  if (!benches) return false;
  for (const auto& slot : {benches->MU1, benches->MU2}) {
    if (slot && slot->IsAvailable() && !slot->IsWorking()) return true;
  }
  return false;
}

bool HasDestroyedShip() {
  auto ships = Zov::Data::Manager::Common::Ships();
  if (!ships) return false;
  return std::any_of(ships->ship_list.begin(), ships->ship_list.end(),
                     [](const auto& ship) { return ship.destroyed > 0; });
}

// Decides whether a listed button is worth pointing at now. The upgrade needs a free queue and its
// requirements met, the repair needs a destroyed ship, and other types qualify by being in the
// ring. The null test on data must stay ahead of the calls on it.
bool Qualifies(Type type, const std::shared_ptr<Zov::Data::Target::ModuleData>& data) {
  switch (type) {
    case Type::ModuleUpgrade:
      return IsAnyQueueFree() && data && !data->IsUpgrading() && data->IsUpgradable() &&
             data->IsOkUpgradeRequireModule() && data->IsOkUpgradeRequireResource() &&
             data->IsOkUpgradeRequireItem1() && data->IsOkUpgradeRequireItem2();
    case Type::RepairShip:
      return HasDestroyedShip();
    default:
      return true;
  }
}
}  // namespace

// ---- the layout ----

UiLobbyModuleCommandMenu::UiLobbyModuleCommandMenu(const UiLobbyModuleCommandMenu& other)
    : Engine::Component(other), Buttons(other.Buttons), ButtonTypes(other.ButtonTypes) {}
UiLobbyModuleCommandMenu::~UiLobbyModuleCommandMenu() = default;

void UiLobbyModuleCommandMenu::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  for (auto& b : Buttons) v(b);
}

void UiLobbyModuleCommandMenu::SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData,
                                          const std::vector<CommandButtonData>& buttons) {
  // The counts are compared before a button is touched, so a mismatch keeps the old types and
  // contents in step. RefreshButtons chooses a layout by its position, so the error shows up when
  // entry i of MenuTypes does not hold i + 1 buttons.
  if (Buttons.size() != buttons.size()) {
    Debug::LogError("type count mismatch.");
    return;
  }
  ButtonTypes.resize(Buttons.size(), Type::Info);
  for (size_t i = 0; i < Buttons.size(); ++i) {
    // The type is recorded even where the button reference is empty, so that index i means the
    // same button in both lists.
    ButtonTypes[i] = buttons[i].type;
    if (Buttons[i]) Buttons[i]->SetContent(moduleData, buttons[i].type, buttons[i].values);
  }
}

// Both sizes bound the search because ButtonTypes stays empty until the first SetContent, while
// Buttons comes filled from the template.
Engine::Ref<UiLobbyModuleCommandButton> UiLobbyModuleCommandMenu::GetButton(Type type) const {
  for (size_t i = 0; i < Buttons.size() && i < ButtonTypes.size(); ++i) {
    if (ButtonTypes[i] == type) return Buttons[i];
  }
  return {};
}

// ---- the ring ----

struct UiLobbyModuleCommand::Bindings {
  // The two upgrade answers are bound from open to close, the two task notices from wake-up to
  // sleep. OnDestroy disposes all four.
  std::shared_ptr<IEventHandler> upgradeRequest;
  std::shared_ptr<IEventHandler> upgradeComplete;
  std::shared_ptr<IEventHandler> taskCreate;
  std::shared_ptr<IEventHandler> taskDestroy;
};

// The position in this list is the rank ChooseGuide compares, lower being better: RepairShip is 0,
// ModuleUpgrade 2 and CaptainList 8. A type left out is not recommended at all.
const std::vector<Type>& UiLobbyModuleCommand::RECOMMENDED_ORDERS() {
  static const std::vector<Type> orders{Type::RepairShip, Type::RepairShipAcc, Type::ModuleUpgrade,
                                        Type::BuildAcc,   Type::ProduceShip,   Type::ProduceShipAcc,
                                        Type::Research,   Type::ResearchAcc,   Type::CaptainList};
  return orders;
}

// Only the template's fields are copied. Module, buttons, bindings and routines start empty and
// _initialised is false, so the copy's own Awake binds handlers that act on the copy.
UiLobbyModuleCommand::UiLobbyModuleCommand(const UiLobbyModuleCommand& other)
    : UiHud(other), MenuTypes(other.MenuTypes), widgetGuide(other.widgetGuide) {}
UiLobbyModuleCommand::UiLobbyModuleCommand() = default;
// Defined here because Bindings is complete only in this source: the unique_ptr cannot destroy it
// from the header's forward declaration.
UiLobbyModuleCommand::~UiLobbyModuleCommand() = default;

// Hands the visitor the references from the template and also the module set while the ring runs.
// A Ref member added to the class has to be visited here as well.
void UiLobbyModuleCommand::VisitReferences(Engine::ReferenceVisitor& v) {
  UiHud::VisitReferences(v);
  for (auto& m : MenuTypes) v(m);
  v(widgetGuide);
  v(_lobbyModule);
}

void UiLobbyModuleCommand::Awake() {
  (void)kTypes;
  UiHud::Awake();
  // A second Awake must not bind the events or add the sound and close listeners again.
  if (_initialised) return;
  _initialised = true;
  Engine::Ref<UiLobbyModuleCommand> self(this);
  const Engine::Ref<Vantel::Framework::UI::UiFrame> frame(this);
  _bindings = std::make_unique<Bindings>();
  // Either upgrade answer rebuilds the ring without its payload being read, whereas the task
  // notices below are first matched against the ring's module.
  auto refresh = [self](const auto&) {
    if (self) self->RefreshButtons();
  };
  _bindings->upgradeRequest = EventHandlerExtensions::BindEvent<Zov::Data::Target::OnResponseModuleUpgradeRequest>(
      frame, refresh, EventBind::OpenAndClose);
  _bindings->upgradeComplete = EventHandlerExtensions::BindEvent<Zov::Data::Target::OnResponseModuleUpgradeComplete>(
      frame, refresh, EventBind::OpenAndClose);
  _bindings->taskCreate = EventHandlerExtensions::BindEvent<Zov::Data::Target::TaskCreateNotify>(
      frame,
      [self](const std::shared_ptr<Zov::Data::Target::TaskCreateNotify>& notice) {
        if (self && notice) self->OnTaskChanged(TaskModuleId(notice->taskData()));
      },
      EventBind::WakeUpAndSleep);
  _bindings->taskDestroy = EventHandlerExtensions::BindEvent<Zov::Data::Target::TaskDestroyNotify>(
      frame,
      [self](const std::shared_ptr<Zov::Data::Target::TaskDestroyNotify>& notice) {
        if (self && notice) self->OnTaskChanged(TaskModuleId(notice->taskData()));
      },
      EventBind::WakeUpAndSleep);
  OnOpenEvent.AddListener([] { Zov::Data::PlaySoundUI(kOpenSound); });
  OnCloseEvent.AddListener([self] {
    if (self) self->OnClosed();
  });
  if (widgetGuide) widgetGuide->sceneObject()->SetActive(false);
}

void UiLobbyModuleCommand::OnDestroy() {
  StopDetectingTouch();
  if (_bindings) {
    for (auto* h : {&_bindings->upgradeRequest, &_bindings->upgradeComplete, &_bindings->taskCreate,
                    &_bindings->taskDestroy}) {
      if (*h) (*h)->Dispose();
    }
  }
  UiHud::OnDestroy();
}

// The order matters. The module is stored first because RefreshButtons asks it for the buttons,
// and the touch watch starts last because it reads the module's level and leads to a guide that
// needs the type ChooseGuide has picked.
Engine::Ref<UiLobbyModuleCommand> UiLobbyModuleCommand::ShowCommandMenu(
    const Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule>& module) {
  _lobbyModule = module;
  // A frame opened before it woke has missed its binding events: the ring is
  // open now, so its refreshes are bound.
  if (_bindings) {
    for (auto* h : {&_bindings->upgradeRequest, &_bindings->upgradeComplete, &_bindings->taskCreate,
                    &_bindings->taskDestroy}) {
      // The IsBind test keeps a handler that the frame's own events have already bound from being
      // bound twice.
      if (*h && !(*h)->IsBind()) (*h)->Bind();
    }
  }
  if (module) Set(module->HudPivot(), module->HudOffset());
  RefreshButtons();
  if (module) module->OnSelect(true);
  StartDetectingTouch();
  return Engine::Ref<UiLobbyModuleCommand>(this);
}

// Only collects the request. No widget changes until RefreshButtons knows the final count and can
// pick the layout.
void UiLobbyModuleCommand::SetNextButton(ButtonType type, std::vector<Value> values) {
  _buttonTypes.push_back(CommandButtonData{type, std::move(values)});
}

std::vector<UiLobbyModuleCommand::ButtonType> UiLobbyModuleCommand::ButtonTypes() const {
  std::vector<ButtonType> types;
  types.reserve(_buttonTypes.size());
  for (const auto& button : _buttonTypes) types.push_back(button.type);
  return types;
}

void UiLobbyModuleCommand::RefreshButtons() {
  // The module appends through SetNextButton, so without this clear each refresh would add its
  // buttons to the previous ones.
  _buttonTypes.clear();
  if (_lobbyModule) _lobbyModule->SetCommandUI(*this);
  const size_t n = _buttonTypes.size();
  const auto data = _lobbyModule ? _lobbyModule->moduleData() : nullptr;
  for (size_t i = 0; i < MenuTypes.size(); ++i) {
    const auto& menu = MenuTypes[i];
    if (!menu) continue;
    // Three buttons show entry 2 and hide the others. With no buttons, or more than the largest
    // layout holds, no entry matches and all layouts are hidden.
    const bool shown = n == i + 1;
    menu->sceneObject()->SetActive(shown);
    if (shown) menu->SetContent(data, _buttonTypes);
  }
  ChooseGuide();
}

void UiLobbyModuleCommand::ChooseGuide() {
  const auto data = _lobbyModule ? _lobbyModule->moduleData() : nullptr;
  const auto& orders = RECOMMENDED_ORDERS();
  std::optional<size_t> bestRank;
  _guideCommandType.reset();
  for (const auto& button : _buttonTypes) {
    const auto it = std::find(orders.begin(), orders.end(), button.type);
    if (it == orders.end() || !Qualifies(button.type, data)) continue;
    // For a ring of Info, ProduceShip and ModuleUpgrade, Info is not listed, ProduceShip takes
    // rank 4, and ModuleUpgrade replaces it with rank 2 if it qualifies. Otherwise ProduceShip
    // stays.
    const size_t rank = static_cast<size_t>(it - orders.begin());
    // Equal ranks keep the collection order: only a better rank replaces.
    if (!bestRank || rank < *bestRank) {
      bestRank = rank;
      _guideCommandType = button.type;
    }
  }
}

void UiLobbyModuleCommand::OnTaskChanged(const std::string& moduleId) {
  // The task notices can arrive while the ring is closed. OnClosed has dropped the module by then,
  // so they end here.
  if (!_lobbyModule || moduleId.empty() || moduleId != _lobbyModule->ModuleId()) return;
  RefreshButtons();
}

Engine::Ref<Engine::SceneObject> UiLobbyModuleCommand::FindSceneObject(const std::string&, const std::string& id) {
  if (!IsOpened()) return {};
  // Walks the enumeration from 0 to its last value and compares names. A type added after
  // PlanetResourceTrade is not found until this bound moves with it.
  for (int32_t v = 0; v <= static_cast<int32_t>(Type::PlanetResourceTrade); ++v) {
    if (Zov::Scene::Ui::Content::Lobby::ButtonTypeName(static_cast<Type>(v)) == id) {
      return FindButtonSceneObject(static_cast<Type>(v));
    }
  }
  return {};
}

Engine::Ref<Engine::SceneObject> UiLobbyModuleCommand::FindButtonSceneObject(ButtonType type) const {
  for (const auto& menu : MenuTypes) {
    // Only the first active layout is searched, because the hidden ones may still hold types from
    // an earlier build.
    if (!menu || !menu->sceneObject()->activeSelf()) continue;
    auto button = menu->GetButton(type);
    return button ? button->sceneObject() : Engine::Ref<Engine::SceneObject>();
  }
  return {};
}

bool UiLobbyModuleCommand::IsTouched() { return Engine::Input::touchCount() > 0; }

void UiLobbyModuleCommand::StartDetectingTouch() {
  StopDetectingTouch();
  const auto data = _lobbyModule ? _lobbyModule->moduleData() : nullptr;
  if (!data) return;
  // The limit itself is included: with a limit of 5, a module of level 5 still gets the arrow and
  // one of level 6 does not.
  if (data->Level() > Zov::Table::Manager::game_config.GetInt("SELECT_MODULE_ARROW_MARK_LEVEL")) return;
  _touchWatch = StartCoroutine(TouchWatch());
}

void UiLobbyModuleCommand::StopDetectingTouch() {
  // The arrow is hidden here too, because a stopped Guide does not reach its own closing lines.
  if (widgetGuide) widgetGuide->sceneObject()->SetActive(false);
  if (_touchWatch) StopCoroutine(*_touchWatch);
  if (_guide) StopCoroutine(*_guide);
  _touchWatch.reset();
  _guide.reset();
}

Engine::Routine UiLobbyModuleCommand::TouchWatch() {
  float wait = Zov::Table::Manager::game_config.GetFloat("SELECT_MODULE_ARROW_MARK_LATENCY_TIME");
  // A latency of zero or less skips the wait and goes straight to the guide, without testing for a
  // touch here.
  if (wait > 0) {
    for (;;) {
      co_await Engine::WaitForNextFrame{};
      wait -= FrameDelta();
      // Tested before the time runs out, so a touch in the very last frame still cancels the
      // arrow.
      if (IsTouched() || IsBlockedByOtherGuide()) {
        _touchWatch.reset();
        co_return;
      }
      if (wait <= 0) break;
    }
  }
  _touchWatch.reset();
  _guide = StartCoroutine(Guide());
}

Engine::Routine UiLobbyModuleCommand::Guide() {
  if (!_guideCommandType || !widgetGuide) {
    _guide.reset();
    co_return;
  }
  widgetGuide->sceneObject()->SetActive(true);
  // The type is fixed for this showing. If a refresh recommends another button, the arrow goes
  // away instead of jumping to it.
  const ButtonType shown = *_guideCommandType;
  float remain = static_cast<float>(Zov::Table::Manager::game_config.GetInt("SELECT_MODULE_ARROW_MARK_HOLDING_TIME"));
  bool first = true;
  for (;;) {
    // The first pass is not charged for a frame that passed before the arrow appeared. A holding
    // time of 0 still ends in that pass.
    if (!first) remain -= FrameDelta();
    first = false;
    if (!(remain > 0) || IsTouched() || IsBlockedByOtherGuide() || !_guideCommandType || *_guideCommandType != shown) {
      break;
    }
    // Looked up again each frame, since a refresh may have switched to another layout or dropped
    // the button.
    auto button = FindButtonSceneObject(shown);
    if (!button) break;
    widgetGuide->transform()->position(button->transform()->position());
    co_await Engine::WaitForNextFrame{};
  }
  widgetGuide->sceneObject()->SetActive(false);
  _guide.reset();
}

// The module is released last: it has to be told that it is no longer selected, and from then on
// task notices find no module to match.
void UiLobbyModuleCommand::OnClosed() {
  if (_lobbyModule) _lobbyModule->OnSelect(false);
  _guideCommandType.reset();
  StopDetectingTouch();
  _lobbyModule = {};
}

}  // namespace Zov::Scene::Ui::Content::Lobby
