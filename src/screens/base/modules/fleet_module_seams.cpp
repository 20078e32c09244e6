/*
 * Holds the single table of functions that module pages call in higher layers, passes share
 * requests to the function installed there, and lists its members for a seam group.
 */
#include "screens/base/modules/fleet_module_seams.h"

#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Module {

FleetModuleSeamsT& FleetModuleSeams() {
  // Built on first use, so static initialisers elsewhere can already reach it.
  static FleetModuleSeamsT seams;
  return seams;
}

void ShareByKey(const std::string& shareKey) { ZOV_CALL_SEAM(FleetModuleSeams().Share, shareKey); }

namespace {

void ListFleetModuleSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = FleetModuleSeams();
  ZOV_SEAM_MEMBER(visitor, seams, Share);
}
const Engine::SeamGroup kFleetModuleSeamsGroup("Zov::Scene::Ui::Content::Module::FleetModuleSeams()",
                                               &ListFleetModuleSeams, sizeof(FleetModuleSeamsT),
                                               sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Module
