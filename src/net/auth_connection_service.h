#pragma once
// Knows which server set the build belongs to and gives its gateway address to
// the web request manager. The addresses are configuration: the resource
// "Scene/AuthConnectionService" (assets/resources/Scene/AuthConnectionService.json)
// holds them per server type, and an address given on the command line
// replaces the configured one.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/x/record.h"
#include "platform/engine/enum_names.h"

namespace Zov::Net::Auth {

class AuthConnectionService : public Zov::X::XObject {
  ZOV_RECORD_DECLARE(AuthConnectionService, Zov::X::XObject, "Zov.Net.Auth.AuthConnectionService")

  // The same names as the build options' patch type.
  enum class ServerType : int32_t { dev = 0, alpha = 1, qa = 2, beta = 3, real = 4, test = 5, public_alpha = 6 };

  struct ServerInfo : Zov::X::XObject {
    ZOV_RECORD_DECLARE(ServerInfo, Zov::X::XObject, "Zov.Net.Auth.AuthConnectionService.ServerInfo")
    // Whether the servers of this type serve patch files: patch mode is on
    // only for a build whose server type has them.
    ZOV_FIELDS(
      (std::string, gateway_url)
      (bool, patch_mode))
  };

  struct ServerInfoGroup : Zov::X::XObject {
    ZOV_RECORD_DECLARE(ServerInfoGroup, Zov::X::XObject, "Zov.Net.Auth.AuthConnectionService.ServerInfoGroup")
    ZOV_FIELDS(
      (ServerInfo, dev)
      (ServerInfo, alpha)
      (ServerInfo, qa)
      (ServerInfo, beta)
      (ServerInfo, real)
      (ServerInfo, test)
      (ServerInfo, public_alpha))
    const ServerInfo& Get(ServerType type) const;
  };

  static constexpr const char* kTemplate = "Scene/AuthConnectionService";

  ZOV_FIELDS(
    (ServerType, server_type, ServerType::dev)
    (ServerInfoGroup, aos_server_group)
    (ServerInfoGroup, ios_server_group)  // the Android build does not read it
    (bool, isInitNetwork))

  // The service, made from its template on first use (a missing or unreadable
  // template gives empty addresses and an error line).
  static AuthConnectionService& Instance();
  static bool HasInstance();

  // The build options' patch type parsed as a server type (exact name); dev
  // with the error "invalid server type parse error" when it does not parse.
  static ServerType GetServerType();
  static bool IsServerType(ServerType type);
  // The configured `patch_mode` of the type's server set.
  static bool IsPatchServer(ServerType type);

  // The command line's gateway address; InitService gives it to the web
  // request manager in place of the configured one. Empty: none.
  static void SetGatewayOverride(std::string url);
  static const std::string& GatewayOverride();

  // The entry of aos_server_group for server_type (dev for a value outside the enumeration).
  const ServerInfo& serverInfo() const;
  // Stores the type, marks the network chosen and sets the gateway address.
  void InitService(ServerType type);
};

}  // namespace Zov::Net::Auth

template <>
struct Engine::EnumNames<Zov::Net::Auth::AuthConnectionService::ServerType> {
  using T = Zov::Net::Auth::AuthConnectionService::ServerType;
  static constexpr std::pair<T, std::string_view> entries[] = {
      {T::dev, "dev"},   {T::alpha, "alpha"}, {T::qa, "qa"},
      {T::beta, "beta"}, {T::real, "real"},   {T::test, "test"},
      {T::public_alpha, "public_alpha"}};
};
