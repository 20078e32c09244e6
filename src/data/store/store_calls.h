#pragma once
// The web calls that the store's own targets send, and what they set in the
// web request manager. The network sits above the store, so the catalogue and
// the start-up wiring install each operation here at start-up; until then a
// call does nothing. Reset with the other static state.
#include <cstdint>
#include <functional>
#include <string>

namespace Zov::Data {

struct StoreCalls {
  // Zov.Net.Web.Protocol.RefreshGetTime ("/api/user/account/refresh/get_time"),
  // lock level Delayed, no callbacks; its answer posts the next RefreshTime record.
  std::function<void()> RefreshGetTime;
  // Zov.Net.Web.Protocol.GetStationLocation ("/api/user/station/location/get"),
  // lock level Delayed, no callbacks.
  std::function<void()> GetStationLocation;
  // Zov.Net.Web.Protocol.CouncilAbilityUse ("/api/council/ability/use") aimed
  // at a player: (server id, ability key as decimal text, target account id),
  // lock level Delayed, only a completion callback, told whether it succeeded.
  std::function<void(int64_t, const std::string&, const std::string&, std::function<void(bool)>)> CouncilAbilityUse;
  // Zov.Net.Web.Manager.SetGameUrl: where the game server's calls go, from
  // the gateway's answer.
  std::function<void(const std::string& url)> SetGameUrl;
};

StoreCalls& Calls();

}  // namespace Zov::Data
