#include "net/protocol/station/support_module_calls.h"

#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

// The nuclear actions take their item key as a number or as a text, so the
// default call is spelt out: the first action, no key, no module.
template <>
std::shared_ptr<IProtocol> DefaultCall<NuclearBattery>() {
  return std::make_shared<NuclearBattery>(NuclearBattery::eAction{}, Str{}, Str{});
}
template <>
std::shared_ptr<IProtocol> DefaultCall<NuclearConvergence>() {
  return std::make_shared<NuclearConvergence>(NuclearConvergence::eAction{}, Str{}, Str{});
}
template <>
std::shared_ptr<IProtocol> DefaultCall<NuclearCatalyst>() {
  return std::make_shared<NuclearCatalyst>(NuclearCatalyst::eAction{}, Str{}, Str{});
}

ZOV_WEB_CALLS(RegisterSupportModuleCalls,
              NuclearBattery,
              NuclearConvergence,
              NuclearCatalyst,
              NuclearBuybattery,
              NuclearResetBattery,
              NuclearConvergenceUnlock,
              NuclearbuyAllCatalyst,
              BlackMarketRenewal,
              BlackMarketTrade,
              BroadcastCenterGet,
              BroadcastCenterReceiveReward,
              CommandCenterRepair,
              CommandCenterSuppressFire)

}  // namespace Zov::Net::Web::Protocol
