#include "startup/session/field_ui_services.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/field/field_position.h"
#include "navigation/shortcut/field_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/seam.h"
#include "startup/mode/field_camera_home.h"
#include "startup/mode/game_mode_field.h"
#include "startup/mode/game_mode_manager.h"
#include "screens/field/galaxy/ui_galaxy_map.h"
#include "navigation/shortcut/flow_nodes.h"
#include "screens/field/main/ui_field_main_buttons.h"
#include "screens/field/main/ui_field_main_side_frames.h"
#include "screens/field/main/ui_field_search.h"
#include "screens/field/mainframe/ui_field_main_frame.h"
#include "screens/field/popup/ui_popup_field_monster.h"
#include "sound/audio_handler.h"
#include "sound/sound_helper.h"
#include "data/state/base/common_targets.h"
#include "data/state/signal_records.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "field/world/se_camera_game_mod.h"

namespace Zov::Startup {

void InstallFieldUiServices() {
  using Zov::Scene::Mode::GameModeManager;
  auto& seams = Zov::Shortcut::ShortcutSeamsOf();
  // Outside the field there is no map to search or move on: the step still
  // ends, so a chain never hangs on a mode change that did not happen.
  Engine::KeepOrInstall(seams.SendSearch, [](const std::string& mainType, int32_t level, const std::string& subType,
                                            std::function<void()> onComplete) {
    auto field = GameModeManager::GameModeField();
    if (!field) {
      if (onComplete) onComplete();
      return;
    }
    field->SendSearch(mainType, level, subType, std::move(onComplete));
  });
  Engine::KeepOrInstall(seams.SendShortCut, [](int32_t serverId, int32_t x, int32_t y, const std::string& entityId,
                                              std::function<void()> onComplete) {
    auto field = GameModeManager::GameModeField();
    if (!field) {
      if (onComplete) onComplete();
      return;
    }
    field->SendShortCut(serverId, x, y, entityId, std::move(onComplete));
  });
  Engine::KeepOrInstall(seams.MoveCamera, [](int32_t serverId, int32_t x, int32_t y, float duration, bool select) {
    if (auto field = GameModeManager::GameModeField()) {
      field->SmoothMoveAndSelectTarget(Zov::FieldPosition(serverId, x, y), duration, select);
    }
  });
  // The field HUD switches the current mode's camera on when it opens.
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Field::Main::FieldMainFrameSeams().SetCameraActive, [](bool active) {
    if (auto mode = GameModeManager::CurrentGameMode()) mode->SetCameraActive(active);
  });
  // The home navigation reads the field camera and moves it back to the station.
  auto& home = Zov::Scene::Ui::Content::Field::Main::HomeNavigationSeams();
  Engine::KeepOrInstall(home.fieldCamera, [] { return GameModeManager::FieldCamera(); });
  Engine::KeepOrInstall(home.moveToStation, [] { Zov::Scene::Mode::MoveFieldCameraToStation(); });
  // A sector tile of the galaxy map moves the camera to the sector's centre.
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Field::GalaxyMap::GalaxyMapSeams().moveCameraToSector,
                        [](int32_t serverId) {
                          auto camera = GameModeManager::FieldCamera();
                          if (!camera) return;
                          camera->MoveToTarget(Zov::FieldPosition(serverId, 600, 600).WorldPosition, false);
                        });
  // The field's home-base button runs the cached node that changes mode.
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Field::Main::ToLobbySeams().goToLobby, [] {
    if (auto node = Zov::Shortcut::Shortcut::Get<Zov::Shortcut::Node::GoToLobby>()) node->Execute();
  });
  // The field's map button runs the cached space-map node.
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Field::Main::MapButtonSeams().openSpaceMap, [] {
    if (auto node = Zov::Shortcut::Shortcut::Get<Zov::Shortcut::Node::OpenUiSpaceMap>()) node->Execute();
  });
  // The field's search button opens the popup through a fresh node, with the
  // kind last used.
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Field::FieldSearchSeams().open, [] {
    auto node = Zov::Shortcut::Shortcut::Create<Zov::Shortcut::Node::OpenUiFieldSearch>();
    if (!node) return;
    node->SetMainType("");
    node->Execute();
  });
  // The popup's search button runs the cached search node.
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Field::FieldSearchSeams().search,
                        [](const std::string& mainType, const std::string& subType, int32_t level) {
                          auto node = Zov::Shortcut::Shortcut::Get<Zov::Shortcut::Node::SearchFieldObject>();
                          if (!node) return;
                          node->SetSearchInfo(mainType, subType, level);
                          node->Execute();
                        });
  // A hostile target's popup speaks with the target's own sound, or with
  // the voice line of its description; the popup stops it with a fade.
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Field::Popup::FieldMonsterSeams().playVoice,
                        [](int32_t voiceKey, int32_t descriptionKey) -> std::function<void(float, float)> {
                          std::optional<Zov::Sound::AudioHandler> voice;
                          if (voiceKey != 0) {
                            voice = Zov::Sound::SoundHelper::PlaySoundUI(voiceKey);
                          } else {
                            voice = Zov::Sound::Extension::PlayVoiceSound(descriptionKey, {});
                          }
                          if (!voice || voice->CheckOnAudioPool()) return nullptr;  // nothing plays
                          return [handler = *voice](float delay, float fadeOut) mutable { handler.Stop(delay, fadeOut); };
                        });
}

}  // namespace Zov::Startup
