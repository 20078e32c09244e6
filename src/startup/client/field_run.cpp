#include "startup/client/field_run.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "data/state/base/field_entities.h"
#include "data/store/categories/field.h"
#include "field/objects/field_object_manager.h"
#include "field/objects/path.h"
#include "field/structures/fixed_field_object.h"
#include "data/records/record_context.h"
#include "data/state/base/common_targets.h"
#include "data/state/signal_records.h"
#include "data/store/categories/common.h"
#include "data/store/categories/mission.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "field/command/ui_field_command.h"
#include "field/command/ui_field_object_command.h"
#include "field/hud/ui_field_object_hud.h"
#include "ui/framework/ui_facade.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/sector_manager.h"
#include "navigation/shortcut/flow_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"
#include "startup/client/run_report.h"
#include "startup/mode/game_mode_field.h"
#include "startup/mode/game_mode_manager.h"
#include "screens/field/mainframe/ui_field_main_frame.h"

namespace Zov::Startup {

namespace {
namespace Object = Zov::Scene::Field::Object;
namespace Sector = Zov::Scene::Field::Sector;
using Zov::Scene::Mode::GameModeManager;

// Steps frames until `done`; false at the deadline or on `stop`.
bool StepUntil(const std::function<bool()>& done, const Zov::Startup::RunDeadline& until,
               const std::function<void()>& frame, const std::function<bool()>& stop, const char* waitingFor) {
  while (!done()) {
    if (until.Passed() || (stop && stop())) {
      RunReport::Step(std::string("field: timed out waiting for ") + waitingFor + "; last step: " +
                      RunReport::LastStep());
      return false;
    }
    frame();
  }
  return true;
}

// The kinds on a ring's shown menu, by name.
std::string RingLine(const Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommand>& ring) {
  using Button = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommandButton;
  auto menu = ring && ring->IsOpened() ? ring->ShownMenu() : nullptr;
  if (!menu) return "no buttons";
  std::string line;
  for (auto kind : menu->ButtonTypes()) line += (line.empty() ? "" : ", ") + std::string(Button::TypeName(kind));
  return line;
}

// Taps the player's own station as the field camera reports a tap (a hide,
// then a show with the object) and prints its command menu; then taps the
// ground twice, the first tap closing the menu and the second opening the
// empty-cell command beside the station, and prints that. The field HUD's
// main frame routes both.
void TapOwnStationAndEmptyCell(const std::function<void()>& frame) {
  namespace Src = Zov::Data::Source;
  const std::string me = Zov::Data::Source::Packet::RecordContext::MyAccountId();
  auto found = Object::Manager::Find(me).As<Object::FixedFieldObjectBase>();
  if (!found) {
    RunReport::Step("field: the player's station is not in view");
    return;
  }
  auto main = Zov::UI_::GameMain();
  if (!main) {
    RunReport::Step("field: the field HUD's main frame is not open");
    return;
  }
  auto tapObject = std::make_shared<Src::ShowFieldCommand>();
  tapObject->Selected = found;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Src::HideFieldCommand>(), tapObject});
  for (int i = 0; i < 3; ++i) frame();
  RunReport::Step("field: tap on the own station " + me + ": command menu " + RingLine(found->OpenedCommand()));

  // A cell the player can see and tap on the upright phone screen: the ring
  // of a cell out of view stays hidden.
  auto at = found->FieldPosition();
  Zov::FieldPosition cell(at.SectorId, at.LocationInSector.x + 2, at.LocationInSector.y);
  for (int tap = 0; tap < 2; ++tap) {
    auto tapGround = std::make_shared<Src::ShowFieldCommand>();
    tapGround->FieldPosition = cell;
    Zov::Data::Manager::UpdateSourceData({tapGround});
    for (int i = 0; i < 3; ++i) frame();
  }
  auto page = main->FieldCommand();
  std::string shown;
  if (page) {
    shown = RingLine(page->Command());
  } else {
    // The map areas the player has not opened take no command; say which.
    const int32_t area = Sector::FieldPositionExtension::GetAreaId(cell);
    auto history = Zov::Data::Manager::Mission::GetSectorAchievementAreaHistory(cell.SectorId);
    shown = "refused (" + (area < 0 ? std::string("the cell lies in no map area")
                                    : "map area " + std::to_string(area) + " is not open") +
            (history ? std::string(")") : std::string("; the sector's open areas are not known)"));
  }
  RunReport::Step("field: tap on the empty cell " + std::to_string(cell.LocationInSector.x) + ":" +
                  std::to_string(cell.LocationInSector.y) + ": empty-cell command " + shown);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Src::HideFieldCommand>()});
  for (int i = 0; i < 3; ++i) frame();
}

size_t VisibleObjects() {
  size_t n = 0;
  for (const auto& object : Object::Manager::ActivatedObjects()) {
    if (object && object->EntityData()) ++n;
  }
  return n;
}
}  // namespace

int RunField(const FieldRunOptions& options, const std::function<void()>& frame, const std::function<bool()>& stop) {
  const auto& time = Engine::FrameLoop::Main().Time();
  const RunDeadline until(options.deadlineClock, options.timeoutSeconds);
  constexpr int kTimedOut = 4;

  RunReport::Step("field: the map button of the home base");
  auto node = Zov::Shortcut::Shortcut::Get<Zov::Shortcut::Node::GoToField>();
  if (!node) {
    RunReport::Step("field: the field shortcut is not registered");
    return kTimedOut;
  }
  node->Execute();
  if (!StepUntil(
          [] {
            auto mode = GameModeManager::GameModeField();
            return GameModeManager::IsGameModeField() && mode && mode->IsReady();
          },
          until, frame, stop, "the map's LoadEnd")) {
    return kTimedOut;
  }
  RunReport::Step("field: LoadEnd");

  // Settled: the sector in view is known, its zones were requested, every
  // answer was applied and every entity in view has its object.
  if (!StepUntil(
          [] {
            return Sector::Manager::CurrentLookAtSectorId() >= 0 && !Object::Manager::RefreshedZoneIds().empty() &&
                   Object::Manager::ReservedRequestAreaCount() == 0 && Object::Manager::WaitForLoadCount() == 0 &&
                   Sector::Manager::LastVisibleEntityCount() > 0 &&
                   Sector::Manager::LastVisibleEntityCount() == VisibleObjects();
          },
          until, frame, stop, "the entities in view")) {
    return kTimedOut;
  }
  const auto entities = Zov::Data::Manager::Field::Entities();
  RunReport::Step("field: sector " + std::to_string(Sector::Manager::CurrentLookAtSectorId()) + ", " +
                  std::to_string(Object::Manager::RefreshedZoneIds().size()) + " zones requested, " +
                  std::to_string(entities ? entities->Entities().size() : 0) + " entities held, " +
                  std::to_string(Sector::Manager::LastVisibleEntityCount()) + " in view, " +
                  std::to_string(VisibleObjects()) + " field objects loaded");

  // Follow a fleet in view: the camera keeps its look point on it as it moves.
  Engine::Ref<Object::Path> fleet;
  for (const auto& object : Object::Manager::ActivatedObjects()) {
    if (auto path = object.As<Object::Path>(); path && path->EntityData()) {
      fleet = path;
      break;
    }
  }
  // The boxes the mode's first answers open are answered first: a tap on the
  // UI closes the map's command menu and stops the camera following.
  const double quiet = time.realtimeSinceStartup + 1.0;
  StepUntil([&] { return time.realtimeSinceStartup >= quiet; }, until, frame, stop, "the first boxes");
  TapOwnStationAndEmptyCell(frame);
  auto camera = GameModeManager::FieldCamera();
  if (!fleet || !camera) {
    RunReport::Step("field: no fleet in view to follow");
    return 0;
  }
  camera->SetFollowTarget(fleet->Followable());
  const auto from = fleet->transform()->position();
  const double followEnd = time.realtimeSinceStartup + options.followSeconds;
  StepUntil([&] { return time.realtimeSinceStartup >= followEnd || !fleet; }, until, frame, stop, "the fleet");
  if (!fleet) {
    RunReport::Step("field: the followed fleet left");
    return 0;
  }
  const auto to = fleet->transform()->position();
  const auto look = camera->GetLookPosition();
  if (!camera->FollowTarget()) RunReport::Step("field: the camera stopped following the fleet");
  const float moved = std::hypot(to.x - from.x, to.z - from.z) * Zov::FieldPosition::InvGridSize();
  // The camera follows the fleet's ships (its follow pivot), which trail
  // the path's point a little.
  const auto pivot = fleet->FollowPivot();
  const auto followed = pivot ? pivot->position() : to;
  const float off = std::hypot(look.x - followed.x, look.z - followed.z);
  char line[256];
  std::snprintf(line, sizeof line, "field: followed fleet %s for %.1f s: it moved %.2f cells, the camera %.2f units off it",
                fleet->Id.c_str(), options.followSeconds, static_cast<double>(moved), static_cast<double>(off));
  RunReport::Step(line);
  return 0;
}

}  // namespace Zov::Startup
