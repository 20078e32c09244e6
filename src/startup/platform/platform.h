#pragma once
// The one static facade to the game-platform services: it holds one platform
// implementation for the whole process and runs the account flows of the
// account page and the opening cinematic (login with another provider, bind
// and unbind), which share one login lock.
#include <functional>
#include <string>

#include "startup/platform/platform_interface.h"

namespace Zov::Platform {

class Platform {
 public:
  using BindResult = std::function<void(bool success, const Error::ErrorCodePtr& error)>;

  // The held implementation (so spelled); none before the first initialisation.
  static Interface::IPlatformInterfacePtr CurrnetPlatform();
  // The device builds' entry: holds the SDK adapter (over the stand-in SDK
  // and the process's SDK settings) when none is held, then initialises the
  // held one.
  static void InitializeSdk(const Interface::Receive& callback);
  // The development login's entry: holds a default platform when none is
  // held, then initialises the held one.
  static void InitializeDefault(const Interface::Receive& callback);
  static bool IsInitialized();

  static void AuthLogin(const std::string& provider);
  static void AuthTutorialLogin(const std::string& provider);
  // Nothing (and no result) while another login or bind flow waits.
  static void AuthBind(const std::string& provider, BindResult onResult);
  static void AuthUnbind(const std::string& provider, BindResult onResult);
  // Asks the player (Yes/No), then starts the platform withdrawal with its
  // grace period and tells the server; once the server agreed and the
  // player closed the notice, the application quits.
  static void RequestWithdrawal();
  // Starts over with a new guest account after asking the player; refused
  // for an account that has no provider besides the guest mapping, which
  // would be lost.
  static void RequestCreate();

  static bool IsLoginLocked();
};

}  // namespace Zov::Platform
