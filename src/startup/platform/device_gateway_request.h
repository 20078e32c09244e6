#pragma once
// The gateway login of a device account, as the default platform and the
// development sequence send it.
#include "net/protocol/gateway/gateway_calls.h"

namespace Zov::Platform {

// The device UUID, provider "device", the device settings' locale ("US" when
// the device has none) and interface language (a three-letter code such as
// "ENG"), and force_flag; every other text empty.
Zov::Net::Web::Protocol::GatewayAuthenticate::Request DeviceGatewayRequest();

}  // namespace Zov::Platform
