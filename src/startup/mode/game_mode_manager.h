#pragma once
// The game mode manager, as far as the start-up reaches it: the patch-and-
// login scene hands the logged-in game to it, either to the opening cinematic
// or to the home base. Entering a mode (its scene, its load steps) comes with
// the game modes; until then a request is recorded and reported as the end
// of the start-up.
#include <cstdint>
#include <string>

namespace Zov::Scene::Mode {

enum class GameModeType : int32_t { None = 0, GameModeLobby = 1, GameModeField = 2 };

class GameModeManager {
 public:
  // Loads a scene of its own (the opening cinematic).
  static void LoadScene(const std::string& scene);
  // Changes to the mode by loading its scene.
  static void ChangeGameModeByScene(GameModeType mode);

  // What was asked last: a scene name, or the mode's name; empty for nothing.
  static const std::string& Requested();
};

const char* GameModeTypeName(GameModeType mode);

}  // namespace Zov::Scene::Mode
