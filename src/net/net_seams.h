#pragma once
// Operations of other subsystems that the network core calls but cannot link:
// the client data store, the game modes and the shortcut navigation sit above
// it; the game clock and the socket manager are built by other work. Each
// owner installs its operation at start-up; until then a call does nothing and
// a query answers a neutral value.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/x/record.h"

namespace Zov::Net {

struct NetSeams {
  using Records = std::vector<std::shared_ptr<Zov::X::XObject>>;

  // Zov.Data.Manager.UpdateSourceData: applies the records (null elements are skipped).
  std::function<void(const Records&)> UpdateSourceData;
  // The user_id of the account held by the data store (Zov.Data.Manager.Common.Account).
  std::function<std::string()> AccountUserId;
  // Gives the account held by the data store a new user_id and stores it back
  // (the gateway authentication's answer names the user).
  std::function<void(const std::string&)> SetAccountUserId;
  // Vantel.Utility.Timer.Sync: the server time as ticks (100 ns) since 1970-01-01 UTC.
  std::function<void(int64_t)> TimerSync;
  // Zov.Scene.Mode.GameModeManager.GoToPatchAndAuth and GoToIntro.
  std::function<void()> GoToPatchAndAuth;
  std::function<void()> GoToIntro;
  // The build options' patch_type (Zov.Utility.Option.BuildOption.GetBuildOption):
  // the server set of the build, such as "dev" or "real".
  std::function<std::string()> BuildPatchType;
  // Zov.Net.Socket.Manager.Disconnect, with its IsAuthorized flag cleared.
  std::function<void()> SocketDisconnect;
  // Zov.Shortcut.Shortcut.GetByBaseKey and Execute: runs the shortcut of a
  // shortcut_base key when one is found.
  std::function<void(int)> RunShortcut;
};

// The installed operations (reset with the other static state).
NetSeams& Seams();

}  // namespace Zov::Net
