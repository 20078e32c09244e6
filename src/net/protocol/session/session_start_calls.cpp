/*
 * Defines the five session-start calls declared in the header, one macro line per call.
 */
#include "net/protocol/session/session_start_calls.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(FleetInfoList)
ZOV_WEB_DEFINE(RefreshGetTime)
ZOV_WEB_DEFINE(RadarGetSituation)
ZOV_WEB_DEFINE(GuildInfo)
ZOV_WEB_DEFINE(RefreshGuild)

}  // namespace Zov::Net::Web::Protocol
