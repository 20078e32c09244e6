#pragma once
// The switch between the two game modes of a logged-in session: the home
// base (GameModeLobby) and the galaxy map (GameModeField). It owns the mode
// objects (made from their templates on first use, in the scene then
// active), loads a mode's scene or switches in place, and runs a mode's
// begin and end steps in a fixed order, posting the records the screens
// follow: HideMainUi, EndMode, LoadStart when a mode is left; ShowMainUi,
// StartMode and LoadEnd when one has been entered. A begin that cannot go on
// (no mode template, no mode page to show the main screen, no transition
// asset) logs the reason and ends the start-up run as a dead end instead of
// waiting for ever.
#include <memory>
#include <string>

#include "platform/engine/engine_event.h"
#include "platform/engine/object.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene {
struct SceneTransitionConfig;
}
namespace Zov::Scene::Display::Camera {
class SECameraGameMod;
class SECameraLobby;
}

namespace Zov::Scene::Mode {

class GameMode;
class GameModeLobby;
class GameModeField;

// The start-up's former name of the enumeration.
using GameModeType = EGameModeType;

class GameModeManager {
 public:
  // Plays the closing transition of the current mode, then switches.
  static void ChangeGameModeWithEffect(EGameModeType target);
  // Switches without loading a scene.
  static void ChangeGameMode(EGameModeType target);
  // Switches in the scene that is loaded and begins the mode without the
  // loading flight (the end of the opening cinematic).
  static void ChangeGameModeWithoutLoading(EGameModeType target);
  // Switches by loading the scene named after the target.
  static void ChangeGameModeByScene(EGameModeType target);
  // Loads a scene that is not a mode scene ("intro", "patch", ...).
  static void LoadScene(const std::string& scene);
  // Ends the running mode (its end step, its object deactivated) and the
  // manager's scene handlers: the first step of leaving the session.
  static void OnLeaveGameMode();
  // End the session for the intro or the patch-and-login scene: the notice
  // record while the session's data still exists, the mode's end, then the
  // teardown and the scene. A call made while one runs is ignored.
  static void GoToIntro();
  static void GoToPatchAndAuth();

  static Engine::Ref<GameMode> CurrentGameMode();
  static EGameModeType CurrentType();
  static bool IsGameModeLobby();
  static bool IsGameModeField();
  static Engine::Ref<Mode::GameModeLobby> GameModeLobby();
  static Engine::Ref<Mode::GameModeField> GameModeField();
  // The home base's camera; none outside the home base or when its camera is
  // of another kind.
  static Engine::Ref<Display::Camera::SECameraLobby> LobbyCamera();
  // The field mode's camera; none outside the field mode.
  static Engine::Ref<Display::Camera::SECameraGameMod> FieldCamera();
  // The transition asset, read on first use; none when it is missing.
  static std::shared_ptr<Zov::Scene::SceneTransitionConfig> SceneTransitionConfig();
  // Raised at the end of a begin, just before LoadEnd is posted.
  static Engine::EngineEvent<>& LoadingEnd();

  // What was asked last: a scene name, or the mode's name; empty for nothing.
  static const std::string& Requested();

  // The mode scenes (empty scenes the mode objects are made in) and the
  // built-in mode templates.
  static void RegisterModeScenes();
  static void RegisterBuiltInTemplates();
};

const char* GameModeTypeName(EGameModeType mode);

}  // namespace Zov::Scene::Mode
