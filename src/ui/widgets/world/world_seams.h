#pragma once
// What the model view and the world-following HUDs ask of the libraries
// above the UI (the home base's ship behaviour, the game modes), installed by
// the start-up wiring.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine/object.h"
#include "platform/rx/observable.h"
#include "platform/rx/unit.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Zov::Scene::Ui::Content {

// What a follower reads of the current game mode when it starts following.
struct GameModeView {
  // The engine camera that draws the mode; may be none.
  Engine::Ref<Engine::Camera> game_camera;
  // One value a frame, after the mode's camera has moved.
  Rx::Observable<Rx::Unit> OnCameraUpdated;
  // The mode's depth scale from the game camera's viewport to the UI camera's.
  float ViewportProjectionValue = 0.0f;
};

struct WorldSeams {
  // Adds the home base's ship behaviour to a ship model made for a stage:
  // its ship key, shadow and effect off, the normal state.
  std::function<void(const Engine::Ref<Engine::SceneObject>& instance, int32_t shipKey)> AddLobbyShipBehaviour;
  // The current game mode's view, or none when no game mode runs.
  std::function<std::optional<GameModeView>()> CurrentGameMode;
};

WorldSeams& WorldSeamsOf();

}  // namespace Zov::Scene::Ui::Content
