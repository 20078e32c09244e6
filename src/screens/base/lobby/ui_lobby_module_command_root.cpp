/*
 * Wires the home-base pages that stand on the contents root and gathers the registration of their
 * template classes. While the command page is in use, a close signal from the data layer leads to
 * CloseCommands, and the closing of the page itself is sent back to the data layer as a record for
 * other frames. The module page hands its declutter component a callback that names the areas to
 * keep free.
 */
#include "screens/base/lobby/ui_lobby_module_command_root.h"

#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "lobby/module/ui_lobby_module_state_icon.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "screens/base/lobby/ui_lobby_mine_move.h"
#include "screens/base/lobby/ui_lobby_station_state.h"
#include "screens/base/lobby/ui_lobby_work_bench_frame.h"
#include "screens/base/lobby/ui_to_field_shortcut.h"
#include "screens/base/popup/ui_popup_product_with_accelerate.h"
#include "screens/base/popup/ui_task_state_popup.h"
#include "ui/content/lobby/ui_lobby.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/world/ui_hud_declutter.h"

namespace Zov::Scene::Ui::Content::Lobby {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiLobbyModuleCommandRoot>(UiLobbyModuleCommandRoot::FullName)
      .Inherits<UiPageForZov>();
  Engine::TemplateTypes::Register<UiLobbyModule>(UiLobbyModule::FullName).Inherits<UiPageForZov>();
  Engine::TemplateTypes::Register<UiLobbyRoamer>(UiLobbyRoamer::FullName).Inherits<UiPageForZov>();
  Engine::TemplateTypes::Register<UiLobbyModuleState>(UiLobbyModuleState::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>();
  return true;
}();
}  // namespace

// Reading kTypes ties callers to this source, so its static registrations are linked in even from
// a static library; the calls below do the same job for the neighbouring frames.
void RegisterLobbyHudFrames() {
  (void)kTypes;
  Main::RegisterStationStateFrames();
  Main::RegisterWorkBenchFrames();
  RegisterMineMoveFrames();
  Main::RegisterToFieldShortcut();
  RegisterStateIconFrames();
  Popup::TaskState::RegisterTaskStateFrames();
  Popup::ShortenTime::RegisterProductWithAccelerateFrames();
  RegisterHudDeclutter();
}

UiLobbyModuleCommandRoot::~UiLobbyModuleCommandRoot() = default;
UiLobbyModule::~UiLobbyModule() = default;
UiLobbyRoamer::~UiLobbyRoamer() = default;

void UiLobbyModule::InitializePage() {
  UiPageForZov::InitializePage();
  if (auto declutter = sceneObject()->GetComponent<UiHudDeclutter>()) {
    // The two frames are looked up inside the callback, not here, so one that opens after this
    // page is still found and one that is absent is skipped.
    declutter->KeepClearOf = [](std::vector<Engine::Ref<Engine::Transform>>& roots) {
      if (auto main = UI_::LobbyMain()) roots.push_back(main->transform());
      if (auto root = UI_::LobbyRoot()) roots.push_back(root->transform());
    };
  }
}

void UiLobbyModuleCommandRoot::InitializePage() {
  (void)kTypes;
  UiPageForZov::InitializePage();
  Engine::Ref<UiLobbyModuleCommandRoot> self(this);
  _closeHandler = EventHandlerExtensions::BindEvent<Zov::Data::Target::Lobby::OnCloseLobbyModuleCommand>(
      Engine::Ref<Vantel::Framework::UI::UiFrame>(this),
      [self](const std::shared_ptr<Zov::Data::Target::Lobby::OnCloseLobbyModuleCommand>&) {
        if (self) self->CloseCommands();
      },
      EventBind::OpenAndClose);
  // The station-state frames listen for the ring's end.
  OnCloseEvent.AddListener([] {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LobbyModuleCommandClosed>()});
  });
}

void UiLobbyModuleCommandRoot::CloseCommands() {
  CloseAllUiFrame<UiLobbyModuleCommand>();
  // The mine-type choice is a frame of its own class, closed by its class name.
  if (auto type = UI_::FindFrameClass(kSelectMineTypeClass)) {
    // GetOpened hands out one frame at a time, so the loop runs until it finds none. A refused
    // close also ends it, since the same frame could otherwise come back forever.
    for (;;) {
      auto frame = GetOpened(*type);
      if (!frame || !CloseUiFrame(frame)) break;
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Lobby
