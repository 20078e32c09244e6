#pragma once
// The session's hooks on the web request manager: the input lock around every
// call, the game clock and the extra block after a successful one, and the
// error reaction after a failed one. The session start installs them.
#include "net/web_iprotocol.h"

namespace Zov::Net::Auth {

class AuthManager {
 public:
  // Subscribes the three hooks (once: a second call does not add them again).
  static void InitializeNetEvents();
  static void ClearNetEvents();

  // With a lock type other than None: one input-lock request of that type.
  static void OnPreProtocol(Web::IProtocol& call);
  // A successful call: the game clock follows a server_time above 0, then the
  // extra block goes to the data store (a null block as a null element).
  static void OnReceivedProtocol(Web::IProtocol& call);
  // Ends the call's lock request; a failed call gets its error reaction (code
  // 10001 for HTTP and network failures).
  static void OnCompleteProtocol(Web::IProtocol& call);

  // The code of the reaction to HTTP and network failures.
  static constexpr int kNetworkErrorCode = 10001;
};

}  // namespace Zov::Net::Auth
