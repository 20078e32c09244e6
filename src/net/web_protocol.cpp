#include "net/web_protocol.h"

namespace Zov::Net::Web::detail {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  // Drop template arguments, then the namespaces and enclosing classes.
  if (const size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  if (const size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

void LogStateChange(const std::string& name, ProtocolState state, const std::string& error) {
  if (error.empty()) {
    Zov::Utility::Log::Logs::LogErrorFormat("Protocol::{0} - {1}", name, ProtocolStateName(state));
  } else {
    Zov::Utility::Log::Logs::LogErrorFormat("Protocol::{0} = {1}, error = {2}", name, ProtocolStateName(state), error);
  }
}

Outcome JudgeTransport(const Engine::Net::HttpResponse& response) {
  const std::string text =
      Zov::Text::Format("Code:{0} Text:{1}", static_cast<int64_t>(response.responseCode), response.error);
  if (response.isNetworkError()) return Outcome{ProtocolState::ErrorNetwork, text, false};
  if (response.isHttpError()) return Outcome{ProtocolState::ErrorHttp, text, false};
  return Outcome{ProtocolState::Responsed, "", true};
}

}  // namespace Zov::Net::Web::detail
