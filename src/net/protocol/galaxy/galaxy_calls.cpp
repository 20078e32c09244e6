/*
 * Registers the galaxy list and guide book calls, whose answers the header's declarations post.
 */
#include "net/protocol/galaxy/galaxy_calls.h"

#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterGalaxyCalls,
              GalaxyInfoList,
              GamaGuideComplete,
              GamaGuideReward)

}  // namespace Zov::Net::Web::Protocol
