#pragma once
// The web calls that the store's own targets send. The web call catalogue
// sits above the store, so it installs each call here at start-up; until then
// a call does nothing. Reset with the other static state.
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
};

StoreCalls& Calls();

}  // namespace Zov::Data
