/*
 * Holds the one shared set of functions through which the trade list opens a fleet dispatch. It is
 * built on the first call and handed out by reference, so installer and caller reach the same
 * object, and a static group lists its single member for visitors.
 */
#include "ui/content/occupation_planet/occupation_planet_trade_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::OccupationPlanet {

OccupationPlanetTradeSeams& OccupationPlanetTradeSeamsOf() {
  static Engine::ResettableStatic<OccupationPlanetTradeSeams> seams(
      "Zov.Scene.Ui.Content.OccupationPlanet.OccupationPlanetTradeSeams");
  return *seams;
}

namespace {

void ListOccupationPlanetTradeSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = OccupationPlanetTradeSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, OpenTradeDispatch);
}
const Engine::SeamGroup kOccupationPlanetTradeSeamsGroup(
    "Zov::Scene::Ui::Content::OccupationPlanet::OccupationPlanetTradeSeamsOf()", &ListOccupationPlanetTradeSeams,
    sizeof(OccupationPlanetTradeSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
