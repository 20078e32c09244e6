/*
 * Brings the field camera home in a fixed order: hide command, input reset, then the smooth move.
 */
#include "startup/mode/field_camera_home.h"

#include <memory>

#include "data/state/base/common_targets.h"
#include "data/state/signal_records.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "field/world/se_camera_game_mod.h"
#include "startup/mode/game_mode_field.h"
#include "startup/mode/game_mode_manager.h"

namespace Zov::Scene::Mode {

void MoveFieldCameraToStation() {
  auto field = GameModeManager::GameModeField();
  auto camera = GameModeManager::FieldCamera();
  if (!GameModeManager::IsGameModeField() || !field || !camera) return;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::HideFieldCommand>()});
  camera->OnResetInput();
  // With no station in the store the camera stays where it is, although the hide command and the
  // input reset have already gone out.
  if (const auto station = Zov::Data::Manager::Common::Station()) {
    field->SmoothMoveAndSelectTarget(station->Position(), 1.0f, false);
  }
}

}  // namespace Zov::Scene::Mode
