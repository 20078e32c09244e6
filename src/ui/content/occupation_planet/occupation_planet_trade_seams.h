#pragma once
// What the planet trade list asks of the fleet screens above it, installed by
// the start-up wiring: a trade that may go ahead is a fleet dispatch.
#include <functional>

namespace Zov::Data::Source::Packet {
struct OccupationPlanetTradeInfo;
}

namespace Zov::Scene::Ui::Content::OccupationPlanet {

struct OccupationPlanetTradeSeams {
  // Opens the fleet dispatch page for `offer` as a content page, titled
  // with text 106647.
  std::function<void(const Data::Source::Packet::OccupationPlanetTradeInfo& offer)> OpenTradeDispatch;
};

OccupationPlanetTradeSeams& OccupationPlanetTradeSeamsOf();

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
