#include "net/protocol/gateway/gateway_option_calls.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE_IN(Option::Push, Get)
ZOV_WEB_DEFINE_IN(Option::Push, Update)
ZOV_WEB_DEFINE_IN(Option::System, Get)
ZOV_WEB_DEFINE_IN(Option::System, Update)
ZOV_WEB_DEFINE_IN(Option::Platform, Get)
ZOV_WEB_DEFINE(GatewayUserOptionGet)
ZOV_WEB_DEFINE(GatewayUserOptionUpdate)

}  // namespace Zov::Net::Web::Protocol
