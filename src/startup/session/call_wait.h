#pragma once
// The end of a web call that the session start waits on.
#include <functional>
#include <string>

namespace Zov::Net::Web {
class IProtocol;
}  // namespace Zov::Net::Web

namespace Zov::Startup {

// Whether the call has ended for a waiter: it completed; it was never queued
// (the web manager was disabled); or its request could not be built (an empty
// token, for one), so it was never sent and will never complete. That last is
// told to `onError` (when given) as "<call name> FailBuildRequest" on the poll
// that ends the wait.
bool CallEnded(const Net::Web::IProtocol& call, const std::function<void(const std::string&)>& onError);

}  // namespace Zov::Startup
