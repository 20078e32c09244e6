/*
 * Holds the table of calls the guild building page makes to the map above it, and registers a
 * lister that shows its members to the engine's seam visitor.
 */
#include "ui/content/guild/guild_building/guild_building_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

GuildBuildingSeams& GuildBuildingSeamsOf() {
  static Engine::ResettableStatic<GuildBuildingSeams> seams("Zov.Scene.Ui.Content.Guild.GuildBuilding.GuildBuildingSeams");
  return *seams;
}

namespace {

void ListGuildBuildingSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = GuildBuildingSeamsOf();
  // A call added to the struct needs its own line here, or the visitor is not shown it.
  ZOV_SEAM_MEMBER(visitor, seams, StartStructurePlacement);
}
const Engine::SeamGroup kGuildBuildingSeamsGroup(
    "Zov::Scene::Ui::Content::Guild::GuildBuilding::GuildBuildingSeamsOf()", &ListGuildBuildingSeams,
    sizeof(GuildBuildingSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
