/*
 * Holds the table through which the dock page reaches its ship chooser, and registers its lister
 * with the engine's seam groups.
 */
#include "ui/content/guild/guild_building/maintenance_ship_chooser.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

// The table is built on the first call, so it can be filled whatever order the files' globals are
// initialised in.
MaintenanceSeams& MaintenanceSeamsOf() {
  static Engine::ResettableStatic<MaintenanceSeams> seams("Zov.Scene.Ui.Content.Guild.GuildBuilding.MaintenanceSeams");
  return *seams;
}

namespace {

void ListMaintenanceSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = MaintenanceSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, ShipChooser);
}
const Engine::SeamGroup kMaintenanceSeamsGroup("Zov::Scene::Ui::Content::Guild::GuildBuilding::MaintenanceSeamsOf()",
                                               &ListMaintenanceSeams, sizeof(MaintenanceSeams),
                                               sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
