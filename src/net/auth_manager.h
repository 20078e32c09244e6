#pragma once
// The session start: the session's hooks on the web request manager (the
// input lock around every call, the game clock and the extra block after a
// successful one, the error reaction after a failed one) and the routine that
// fills the player's state after the gateway login.
//
// The hooks live in the network core. The routine reaches the call catalogue,
// the tables, the triggers and the platform, which sit above it: it is
// declared here, with the class, and defined in the start-up library
// (src/startup/session/sector_auth_routine.cpp); only what links zov_startup
// may call it.
#include <cstdint>
#include <functional>
#include <string>

#include "net/web_iprotocol.h"
#include "platform/engine/routine.h"

namespace Zov::Net::Auth {

class AuthManager {
 public:
  // The stage a progress report names.
  enum class AuthState : int32_t { None = 0, Table = 1, Network = 2, Account = 3, End = 4 };
  // A progress report: the stage and a value from 0 to 1. May be absent.
  using ProgressDelegate = std::function<void(AuthState state, float progress)>;
  using ErrorDelegate = std::function<void(const std::string& error)>;

  // The text given to the error callback when the account selection failed.
  static constexpr const char* kAuthSelectFailed = "AuthSelect Failed";

  // The session start, resumed by the frame loop: hooks, tables, listeners,
  // account selection, socket login, options, push registration, the guild,
  // then the first requests of the session and the first popups. Ends early
  // (with kAuthSelectFailed) only when the account selection failed.
  static Engine::Routine SectorAuthRoutine(ErrorDelegate onError, ProgressDelegate onProgress);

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
