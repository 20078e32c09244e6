/*
 * Groups the planet query calls under one registration name. No handler bodies stand here, because
 * each call either posts from its declaration or leaves its answer to be read.
 */
#include "net/protocol/planet/occupation_planet_calls.h"

#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterOccupationPlanetCalls,
              GetOccupationPlanetList,
              GetOccupationPlanetInfo,
              GetOccupationPlanetAchievement,
              GetOccupationPlanetAreaInfo,
              GetOccupationPlanetBuildingFleets,
              GetOccupationPlanetEventSchedule,
              GetOccupationPlanetScore,
              GetOccupationPlanetTradeList,
              GetLastMoveTimeToArea)

}  // namespace Zov::Net::Web::Protocol
