#include "startup/client/field_run.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "data/state/base/field_entities.h"
#include "data/store/categories/field.h"
#include "field/objects/field_object_manager.h"
#include "field/objects/path.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/sector_manager.h"
#include "navigation/shortcut/flow_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"
#include "startup/client/run_report.h"
#include "startup/mode/game_mode_field.h"
#include "startup/mode/game_mode_manager.h"

namespace Zov::Startup {

namespace {
namespace Object = Zov::Scene::Field::Object;
namespace Sector = Zov::Scene::Field::Sector;
using Zov::Scene::Mode::GameModeManager;

// Steps frames until `done`; false at the deadline or on `stop`.
bool StepUntil(const std::function<bool()>& done, double until, const std::function<void()>& frame,
               const std::function<bool()>& stop, const char* waitingFor) {
  const auto& time = Engine::FrameLoop::Main().Time();
  while (!done()) {
    if (time.realtimeSinceStartup >= until || (stop && stop())) {
      RunReport::Step(std::string("field: timed out waiting for ") + waitingFor + "; last step: " +
                      RunReport::LastStep());
      return false;
    }
    frame();
  }
  return true;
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
  const double until = time.realtimeSinceStartup + options.timeoutSeconds;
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
