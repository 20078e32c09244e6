#pragma once
// A guild's occupied planets: giving one up, and placing or taking back a
// building on one.
#include "data/records/guild_records.h"
#include "net/protocol/ui_request.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

ZOV_UI_WEB_CALL_OPEN(DiscardOccupationPlanet, "/api/planet/discard",
                     (::Zov::Scene::Ui::RequestBase, (Str, planet_key)),
                     (ResponseBase, (bool, result)),
                     ())
  DiscardOccupationPlanet(Str planetKey, std::string uiGuild) : UiProtocol(std::move(uiGuild)) {
    Send.planet_key = std::move(planetKey);
  }
  explicit DiscardOccupationPlanet(Str planetKey) : DiscardOccupationPlanet(std::move(planetKey), std::string()) {}
};

// Posts the held guild with the answer's points; nothing when no guild is held.
ZOV_WEB_CALL(ArrangeOccupationPlanetBuilding, Normal, "/api/planet/building/arrange",
             (RequestBase, (Str, building_key), (Str, target_entity_id)),
             (ResponseBase, (bool, result), (int64_t, guild_point)),
             (building_key, target_entity_id),
             ZOV_CUSTOM)

ZOV_WEB_CALL(RetrieveOccupationPlanetBuilding, Normal, "/api/planet/building/retrieve",
             (RequestBase, (Str, target_entity_id)),
             (ResponseBase, (bool, result)),
             (target_entity_id))

}  // namespace Zov::Net::Web::Protocol
