#include "net/protocol/gateway/gateway_option_calls.h"

#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterGatewayOptionCalls,
              Option::Push::Get,
              Option::Push::Update,
              Option::System::Get,
              Option::System::Update,
              Option::Platform::Get,
              GatewayUserOptionGet,
              GatewayUserOptionUpdate)

}  // namespace Zov::Net::Web::Protocol
