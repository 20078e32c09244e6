/*
 * Keeps the sector's addresses and passes the game address on through SetGameUrl; storing comes
 * first, because the seam call reads the stored copy.
 */
#include "data/store/gateway_targets.h"

#include "data/store/store_calls.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

bool GatewayAuthenticate::UpdateBy(const std::shared_ptr<Source::Packet::GatewayAuthenticate>& source) {
  server_url = source->server_url;
  ZOV_CALL_SEAM(Calls().SetGameUrl, server_url.game_url);
  return true;
}

}  // namespace Zov::Data::Target

// The record infos of gateway_targets.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::HelpUrl)
