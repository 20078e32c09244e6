#include "net/protocol/planet/occupation_planet_calls.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(GetOccupationPlanetList)
ZOV_WEB_DEFINE(GetOccupationPlanetInfo)
ZOV_WEB_DEFINE(GetOccupationPlanetAchievement)
ZOV_WEB_DEFINE(GetOccupationPlanetAreaInfo)
ZOV_WEB_DEFINE(GetOccupationPlanetBuildingFleets)
ZOV_WEB_DEFINE(GetOccupationPlanetEventSchedule)
ZOV_WEB_DEFINE(GetOccupationPlanetScore)
ZOV_WEB_DEFINE(GetOccupationPlanetTradeList)
ZOV_WEB_DEFINE(GetLastMoveTimeToArea)

}  // namespace Zov::Net::Web::Protocol
