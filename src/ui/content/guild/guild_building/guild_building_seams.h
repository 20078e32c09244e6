#pragma once
// What the guild building page asks of the galaxy map above it, installed by
// the start-up wiring: the map is a rung above the screens that open it.
#include <functional>

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

struct GuildBuildingSeams {
  // Places the structure the field structure information holds: on the map
  // at its camera's look position, back on the main screen; without a map
  // camera, the way to the map instead.
  std::function<void()> StartStructurePlacement;
};

GuildBuildingSeams& GuildBuildingSeamsOf();

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
