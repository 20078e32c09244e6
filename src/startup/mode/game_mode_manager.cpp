#include "startup/mode/game_mode_manager.h"

#include "platform/engine/resettable_static.h"
#include "startup/client/run_report.h"

namespace Zov::Scene::Mode {

namespace {
std::string& Last() {
  static Engine::ResettableStatic<std::string> last("Zov.Scene.Mode.GameModeManager");
  return *last;
}
}  // namespace

const char* GameModeTypeName(GameModeType mode) {
  switch (mode) {
    case GameModeType::None: return "None";
    case GameModeType::GameModeLobby: return "GameModeLobby";
    case GameModeType::GameModeField: return "GameModeField";
  }
  return "?";
}

void GameModeManager::LoadScene(const std::string& scene) {
  Last() = scene;
  Zov::Startup::RunReport::Reached("scene " + scene);
}

void GameModeManager::ChangeGameModeByScene(GameModeType mode) {
  Last() = GameModeTypeName(mode);
  Zov::Startup::RunReport::Reached(std::string("game mode ") + GameModeTypeName(mode));
}

const std::string& GameModeManager::Requested() { return Last(); }

}  // namespace Zov::Scene::Mode
