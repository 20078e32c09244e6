/*
 * Gives the world widgets two things from the layers above them: a shipyard behaviour on a ship
 * model, and a view of the running game mode's camera. The view is built afresh on each request.
 */
#include "startup/session/world_services.h"

#include <optional>

#include "lobby/module/controller/se_lobby_module_shipyard_ship.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/rx/frame_sources.h"
#include "startup/mode/game_mode.h"
#include "startup/mode/game_mode_manager.h"
#include "ui/widgets/world/world_seams.h"

namespace Zov::Startup {

void InstallWorldServices() {
  auto& seams = Scene::Ui::Content::WorldSeamsOf();
  Engine::KeepOrInstall(seams.AddLobbyShipBehaviour, [](const Engine::Ref<Engine::SceneObject>& instance,
                                                        int32_t shipKey) {
    using Scene::Lobby::Module::Controller::SELobbyModuleShipyard_Ship;
    if (!instance) return;
    auto ship = instance->AddComponent<SELobbyModuleShipyard_Ship>();
    // The key is set before SetState, so the behaviour already knows its ship when it enters the
    // state.
    ship->ship_key = shipKey;
    ship->EnableShadow(false);
    ship->EnableEffect(false);
    ship->SetState(Scene::Lobby::Module::ModuleSubState::Normal);
  });
  Engine::KeepOrInstall(seams.CurrentGameMode, []() -> std::optional<Scene::Ui::Content::GameModeView> {
    const auto mode = Scene::Mode::GameModeManager::CurrentGameMode();
    // An empty optional tells the caller that no mode is running, which a default view could not
    // express.
    if (!mode) return std::nullopt;
    Scene::Ui::Content::GameModeView view;
    // The camera is read once for this view, so a caller has to ask again after the mode changes.
    view.game_camera = mode->RenderCamera();
    // The mode cameras move in their late update; the frame source's late
    // update runs after the components'.
    view.OnCameraUpdated = Rx::EveryLateUpdate().AsUnitObservable();
    view.ViewportProjectionValue = mode->ViewportProjectionValue;
    return view;
  });
}

}  // namespace Zov::Startup
