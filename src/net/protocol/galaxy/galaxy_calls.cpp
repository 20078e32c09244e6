#include "net/protocol/galaxy/galaxy_calls.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(GalaxyInfoList)
ZOV_WEB_DEFINE(GamaGuideComplete)
ZOV_WEB_DEFINE(GamaGuideReward)

}  // namespace Zov::Net::Web::Protocol
