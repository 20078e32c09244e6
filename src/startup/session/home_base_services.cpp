/*
 * Fills the lobby's seams so that lobby code can reach the module registry, the trigger hub, the
 * mode manager, the shortcut runner, the sound system and pages it does not call directly.
 * InstallHomeBaseServices runs once per InstallClientServices call, before the home base is
 * entered; the installed functions capture nothing and look up the current mode, node, page or
 * clip only when they are called. The two report functions only read: they walk the entered home
 * base's modules and flying ships and write what they find to the run report.
 */
#include "startup/session/home_base_services.h"

#include <memory>
#include <string>

#include "startup/mode/game_mode.h"
#include "data/state/state_seams.h"
#include "core/data/module_type.h"
#include "lobby/cinematic/scene_tutorial_cinematic.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/roaming/roaming_event.h"
#include "lobby/roaming/roaming_path.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/shortcut/shortcut_node.h"
#include "navigation/trigger/trigger.h"
#include "sound/sound.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "screens/base/popup/ui_popup_shorten_time.h"
#include "screens/base/module/locker/ui_locker_inventory.h"
#include "screens/base/modules/embassy/ui_defence_support.h"
#include "data/records/fleet_records.h"
#include "data/tables/to_localize.h"
#include "ui/framework/ui_facade.h"
#include "navigation/trigger/trigger_type.h"
#include "platform/engine/seam.h"
#include "startup/platform/platform.h"
#include "startup/client/run_report.h"
#include "startup/intro/intro_ui.h"
#include "startup/mode/game_mode_manager.h"
#include "display/map/qn_post_process_effect.h"
#include "field/world/se_camera.h"
#include "ui/content/lobby/ui_lobby.h"
#include "startup/preload/loaded_object.h"

namespace Zov::Startup {

void InstallHomeBaseServices() {
  using Engine::KeepOrInstall;
  Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
  // A task's own clock (a ship build's middle stage) asks its module's object
  // to show the module again.
  KeepOrInstall(Data::StateSeamsOf().RefreshLobbyModule, [](const std::shared_ptr<Data::Target::ModuleData>& data) {
    Scene::Lobby::Module::Manager::RefreshLobbyModule(data);
  });
  auto& lobby = Scene::Lobby::LobbySeamsOf();
  KeepOrInstall(lobby.GetModuleObject, [](const std::string& assetName) {
    return Scene::PreLoad::LoadedObject::Module::GetModule(assetName);
  });
  KeepOrInstall(lobby.AddModuleObject, [](const std::string& assetName, const Engine::Ref<Engine::SceneObject>& object) {
    Scene::PreLoad::LoadedObject::Module::AddModule(assetName, object);
  });
  // Removal goes through LoadedObject itself rather than its Module part, and its result is handed
  // back to the caller.
  KeepOrInstall(lobby.RemoveModuleObject,
                [](const std::string& assetName) { return Scene::PreLoad::LoadedObject::Remove(assetName); });
  KeepOrInstall(lobby.ReportLocated, [](const std::string& place) {
    Trigger::Trigger::Update(std::make_shared<Data::Local::Trigger::TriggerType::TriggerLocated>(place));
  });
  // Only the selection is sent. The module pages' ReportTriggerSelect follows it with "none"; here
  // the target stays the last selection reported until another one is sent.
  KeepOrInstall(lobby.ReportSelect, [](const std::string& target) {
    Trigger::Trigger::Update(std::make_shared<Data::Local::Trigger::TriggerType::TriggerSelect>(target));
  });
  using Scene::Mode::GameModeManager;
  KeepOrInstall(lobby.ChangeToLobbyWithoutLoading, [] {
    GameModeManager::ChangeGameModeWithoutLoading(Scene::Mode::EGameModeType::GameModeLobby);
  });
  KeepOrInstall(lobby.GoToPatchAndAuth, [] { GameModeManager::GoToPatchAndAuth(); });
  KeepOrInstall(lobby.AuthTutorialLogin,
                [](const std::string& provider) { Zov::Platform::Platform::AuthTutorialLogin(provider); });
  // The home base's HUD wakes the mode's camera and gives it its bloom.
  KeepOrInstall(Scene::Ui::Content::Lobby::Main::LobbyMainFrameSeams().ActivateModeCamera, [] {
    // The mode is looked up on each call because it changes during the session. Without one there
    // is no camera to wake.
    auto mode = GameModeManager::CurrentGameMode();
    if (!mode) return;
    // This comes before the mode_camera check, so a mode without that object is still told to
    // activate its camera; only the bloom is left out.
    mode->SetCameraActive(true);
    if (!mode->mode_camera) return;
    auto camera = mode->mode_camera->GetComponent<Scene::Display::Camera::SECamera>();
    if (camera && camera->effect) camera->effect->SetEffect(::QNPostProcessEffect::bloomOrBlur::BLOOM);
  });
  KeepOrInstall(lobby.ReleaseMainUiRoot, [] { Scene::Ui::Content::Intro::ReleaseMainUiRoot(); });
  // True means the node was found and started, not that it has ended. For an unknown name the
  // answer is false and onEnd is not called, unlike LocalSeams' RunShortcutNode, which then calls
  // it at once; a caller here must go on by the return value.
  KeepOrInstall(lobby.RunShortcutNode, [](const std::string& nodeFullName, std::function<void()> onEnd) {
    auto node = Shortcut::Shortcut::GetByFullName(nodeFullName);
    if (!node) return false;
    // Added before Execute, so that a node which ends while it executes still reaches onEnd. The
    // node's result is dropped: onEnd cannot tell how the node ended.
    if (onEnd) node->AddOnEndProcess([onEnd = std::move(onEnd)](Shortcut::ResultEndProcess) { onEnd(); });
    node->Execute();
    return true;
  });
  // The same function serves the module pages' OpenShortenTime, so a change to its signature or
  // its return value touches both seams.
  KeepOrInstall(lobby.OpenShortenTime, &Scene::Ui::Content::Popup::ShortenTime::UiPopupShortenTime::OpenFor);
  KeepOrInstall(lobby.OpenLockerInventory, [](int32_t lockerType) {
    using Scene::Ui::Content::Locker::UiLockerInventory;
    auto page = UI_::OpenContent<UiLockerInventory>(Extension::ToLocalize(UiLockerInventory::kTextTitle));
    // The number is cast without a range check, so callers must pass a value of
    // LockerInventoryType.
    if (page) page->SetContent(static_cast<Scene::Ui::Content::Locker::LockerInventoryType>(lockerType));
  });
  // The title is a text key, turned into the shown text here. The field's structures open the same
  // page with target, guild and owner details; this seam has only the supporter list to give.
  KeepOrInstall(lobby.OpenOwnDefenceSupport,
                [](int32_t title, std::shared_ptr<std::vector<Data::Source::Packet::FleetInfo>> supporters) {
                  using Scene::Ui::Content::Module::Embassy::UiDefenceSupport;
                  auto page = UI_::OpenContent<UiDefenceSupport>(Extension::ToLocalize(title));
                  if (page) page->SetContent(std::move(supporters), true, {});
                });
  KeepOrInstall(lobby.IsRunningShortcut, [] { return Shortcut::Shortcut::IsRunningShortcut(); });
  // Answers false when the clip cannot be found, and true once playback has been asked for.
  KeepOrInstall(lobby.PlayCinematicAudio,
                [](const std::string& clipName, bool loop, float volume, float fadeIn, int overlapCount) {
                  using Zov::Sound::PlayType;
                  using Zov::Sound::SourceType;
                  using Zov::Sound::Sound;
                  auto clip = Sound::GetAudioClip(PlayType::cinematic, clipName);
                  if (!clip) return false;
                  auto handler = Sound::GetAudio(PlayType::cinematic, SourceType::Source2D, clip, nullptr);
                  // Loop, volume and fade-in are set before playing, since the fade belongs to the
                  // start of the sound.
                  handler.SetLoop(loop).SetAudioVolume(volume).SetTimeFadeInOnStart(fadeIn);
                  // A count below 1 means plain playback: 0 goes to Play(), while 3 goes to
                  // PlayOverlap(3, false).
                  if (overlapCount < 1) {
                    handler.Play();
                  } else {
                    handler.PlayOverlap(overlapCount, false);
                  }
                  return true;
                });
  // Stops by name because PlayCinematicAudio returns only a bool: its caller holds no handler,
  // just the clip name it passed in.
  KeepOrInstall(lobby.StopAudioByClipName, [](const std::string& clipName, float fadeOut) {
    Sound::Sound::StopAllAudioByClipName(clipName, fadeOut);
  });
}

// A line reads "home base: module", then the id, the type name and the state name, separated by
// spaces. Empty entries are skipped, so there can be fewer lines than entries in the manager's
// map.
void ReportHomeBaseModules() {
  for (const auto& [id, module] : Scene::Lobby::Module::Manager::LobbyModules()) {
    if (!module) continue;
    RunReport::Step("home base: module " + id + " " + std::string(Data::ModuleTypeName(module->ModuleType())) + " " +
                    std::string(Scene::Lobby::Module::ModuleStateName(module->MainState())));
  }
}

void ReportRoamingShips() {
  // Asked before Instance(), so that without a roaming event the function ends with no lines.
  if (!Scene::Lobby::Roaming::Event::IsValid()) return;
  for (const auto& ship : Scene::Lobby::Roaming::Event::Instance()->FlyingRoamers()) {
    if (!ship) continue;
    // The search for the path starts at the ship's parent, so a RoamingPath on the ship itself
    // does not count. A ship without a parent gets an empty reference and is reported with "no
    // path", as is one whose parents carry none.
    auto path = ship->transform()->parent() ? ship->transform()->parent()->GetComponentInParent<Scene::Lobby::Roaming::RoamingPath>()
                                            : Engine::Ref<Scene::Lobby::Roaming::RoamingPath>();
    RunReport::Step("home base: roaming ship " + ship->sceneObject()->name() + " on " +
                    (path ? path->PoolKey() : std::string("no path")));
  }
}

}  // namespace Zov::Startup
