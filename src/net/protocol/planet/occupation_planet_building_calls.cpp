/*
 * Groups three planet building calls under one registration name and handles the arrange answer,
 * whose points reach the client through a posted guild copy.
 */
#include "net/protocol/planet/occupation_planet_building_calls.h"

#include "core/util/debug/logs.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterOccupationPlanetBuildingCalls,
              DiscardOccupationPlanet,
              ArrangeOccupationPlanetBuilding,
              RetrieveOccupationPlanetBuilding)

void ArrangeOccupationPlanetBuilding::OnSuccess() {
  auto guild = ClientState::GuildCopy();
  if (!guild) {
    Zov::Utility::Log::Logs::LogErrorFormat("{0}.OnSuccess: no guild is held; nothing posted", Name());
    return;
  }
  // The points are overwritten, not added to: 500 held and 420 answered gives 420.
  guild->point = Receive->guild_point;
  Post({guild});
}

}  // namespace Zov::Net::Web::Protocol
