#pragma once
// The gateway login of a device account, as the default platform and the
// development sequence send it.
#include <string>

#include "net/protocol/gateway/gateway_calls.h"

namespace Zov::Platform {

// The device UUID, provider "device", the device settings' locale ("US" when
// the device has none) and interface language (a three-letter code such as
// "ENG"), and force_flag; every other text empty.
Zov::Net::Web::Protocol::GatewayAuthenticate::Request DeviceGatewayRequest();

// A UUID typed on the development screen names any account, and the device
// login (force_flag) takes whichever account it names: only the development
// sequence of a development build may send one.
class TypedUUID {
 public:
  // The development screen's apply button: the typed text becomes the device
  // UUID (stored) once it may log in, at once or when Allow comes after.
  static void Apply(const std::string& uuid);
  // The development sequence allows a typed UUID for the rest of the process.
  static void Allow();
  // False (with one error line) when the held UUID was typed and typing was
  // not allowed, or the build is not a development build.
  static bool MayLogin();
  // Why a typed UUID may not log in, the cause first; empty when it may (not
  // typed, or typed in the development sequence of a debug build).
  static std::string Refusal();
  // The same for the given facts: a UUID typed, the development sequence
  // allowing it, a debug build.
  static std::string RefusalOf(bool typed, bool allowed, bool debugBuild);
};

}  // namespace Zov::Platform
