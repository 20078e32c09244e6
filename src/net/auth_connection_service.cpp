/*
 * Picks the server set and hands its gateway address to the web request manager. The service
 * object is created on first use from a resource template, and InitService then stores the server
 * type and passes on either the configured address or the command line's. The build's own server
 * type is read separately from the build options, without touching the service object.
 */
#include "net/auth_connection_service.h"

#include <memory>

#include "core/util/debug/debug.h"
#include "core/x/x_json_parser.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Net::Auth {
namespace {

// The override sits beside the instance, not inside it, so it can be set before the service exists
// and without creating it.
struct ServiceState {
  std::shared_ptr<AuthConnectionService> instance;
  std::string gatewayOverride;
};

ServiceState& State() {
  static Engine::ResettableStatic<ServiceState> state("Zov.Net.Auth.AuthConnectionService");
  return *state;
}

std::shared_ptr<AuthConnectionService> FromTemplate() {
  std::shared_ptr<AuthConnectionService> service;
  const auto text = Engine::Resources::LoadText(AuthConnectionService::kTemplate);
  if (!text || !Zov::X::XJsonParser::ToObject(service, *text)) {
    // Appended in place: joined temporaries draw g++ 12's false -Warray-bounds at -O2.
    std::string line("AuthConnectionService: no readable configuration \"");
    line.append(AuthConnectionService::kTemplate).append("\"");
    Debug::LogError(line);
    // A missing text and a failed parse both end here, so callers still get a service, with
    // default fields.
    service = std::make_shared<AuthConnectionService>();
  }
  // Chosen at run time, never by the template.
  service->server_type = AuthConnectionService::ServerType::dev;
  service->isInitNetwork = false;
  return service;
}

}  // namespace

const AuthConnectionService::ServerInfo& AuthConnectionService::ServerInfoGroup::Get(ServerType type) const {
  switch (type) {
    case ServerType::alpha: return alpha;
    case ServerType::qa: return qa;
    case ServerType::beta: return beta;
    case ServerType::real: return real;
    case ServerType::test: return test;
    case ServerType::public_alpha: return public_alpha;
    // dev leaves the switch to share the final return with values outside the enumeration. Having
    // no default label lets the compiler warn about an unhandled new type.
    case ServerType::dev: break;
  }
  return dev;
}

AuthConnectionService& AuthConnectionService::Instance() {
  ServiceState& s = State();
  if (!s.instance) s.instance = FromTemplate();
  return *s.instance;
}

bool AuthConnectionService::HasInstance() { return State().instance != nullptr; }

// Asks the build options on each call and ignores the server_type field, which InitService may
// have set to something else.
AuthConnectionService::ServerType AuthConnectionService::GetServerType() {
  const std::string patchType = ZOV_CALL_SEAM(Seams().BuildPatchType);
  if (auto type = Engine::EnumFromName<ServerType>(patchType)) return *type;
  Debug::LogError("invalid server type parse error");
  return ServerType::dev;
}

bool AuthConnectionService::IsServerType(ServerType type) { return GetServerType() == type; }

// Creates the service if needed, as the flag comes from the template. It looks up the given type,
// not the current one.
bool AuthConnectionService::IsPatchServer(ServerType type) { return Instance().aos_server_group.Get(type).patch_mode; }

void AuthConnectionService::SetGatewayOverride(std::string url) { State().gatewayOverride = std::move(url); }
const std::string& AuthConnectionService::GatewayOverride() { return State().gatewayOverride; }

const AuthConnectionService::ServerInfo& AuthConnectionService::serverInfo() const {
  return aos_server_group.Get(server_type);
}

void AuthConnectionService::InitService(ServerType type) {
  // Must come before serverInfo(), which selects its entry by this field.
  server_type = type;
  isInitNetwork = true;
  const std::string& commandLine = GatewayOverride();
  // For qa without an override this is the qa entry's gateway_url. The override is read only at
  // this point, so one set later takes effect at the next InitService; it replaces the address but
  // not patch_mode.
  Web::Manager::SetGatewayUrl(commandLine.empty() ? serverInfo().gateway_url : commandLine);
}

}  // namespace Zov::Net::Auth

// The record infos of auth_connection_service.h.
ZOV_RECORD_DEFINE(Zov::Net::Auth::AuthConnectionService)
ZOV_RECORD_DEFINE(Zov::Net::Auth::AuthConnectionService::ServerInfo)

// The record infos of auth_connection_service.h.
ZOV_RECORD_DEFINE(Zov::Net::Auth::AuthConnectionService::ServerInfoGroup)
