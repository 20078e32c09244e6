#include "data/store/gateway_targets.h"

#include "net/web_manager.h"

namespace Zov::Data::Target {

bool GatewayAuthenticate::UpdateBy(const std::shared_ptr<Source::Packet::GatewayAuthenticate>& source) {
  server_url = source->server_url;
  Net::Web::Manager::SetGameUrl(server_url.game_url);
  return true;
}

}  // namespace Zov::Data::Target

// The record infos of gateway_targets.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::HelpUrl)
