#include "net/protocol/station/support_module_calls.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(NuclearBattery)
ZOV_WEB_DEFINE(NuclearConvergence)
ZOV_WEB_DEFINE(NuclearCatalyst)
ZOV_WEB_DEFINE(NuclearBuybattery)
ZOV_WEB_DEFINE(NuclearResetBattery)
ZOV_WEB_DEFINE(NuclearConvergenceUnlock)
ZOV_WEB_DEFINE(NuclearbuyAllCatalyst)
ZOV_WEB_DEFINE(BlackMarketRenewal)
ZOV_WEB_DEFINE(BlackMarketTrade)
ZOV_WEB_DEFINE(BroadcastCenterGet)
ZOV_WEB_DEFINE(BroadcastCenterReceiveReward)
ZOV_WEB_DEFINE(CommandCenterRepair)
ZOV_WEB_DEFINE(CommandCenterSuppressFire)

}  // namespace Zov::Net::Web::Protocol
