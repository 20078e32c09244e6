#include "net/protocol/account/auth_select.h"

#include "core/x/x_date_time.h"
#include "net/auth_certification.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"

namespace Zov::Net::Web::Protocol {

AuthSelect::AuthSelect() {
  Send.device_id = Engine::SystemInfo::deviceUniqueIdentifier();
  // The build's version text (the build options hold no other version yet).
  Send.client_version = Engine::Application::version();
  Send.uuid = Zov::Net::Auth::AuthCertification::UUID();
}

void ApplySessionStart(int64_t serverTime, const std::string& accessToken) {
  ::XDateTime::Init(::XDateTime::EpochToDateTime(serverTime));
  Manager::SetAccessToken(accessToken);
}

}  // namespace Zov::Net::Web::Protocol
