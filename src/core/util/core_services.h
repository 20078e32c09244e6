#pragma once
// What the core's helpers use of the layers above them: the client data
// store's options and account, the data tables' texts, the player's commander.
// The core sits below those layers, so each service is a hook that its owner
// installs at start-up. An empty hook answers a neutral value (below), so the
// core works alone in tools and tests. Reset with the other static state
// (Engine::StaticReset): the owners install their hooks again after a reset.
#include <cstdint>
#include <functional>
#include <string>

#include "core/util/game_enums.h"

namespace Zov {

struct CoreServices {
  // ---- The player's options (Zov.Data.Manager.Common.Option) ----
  // A push-alarm switch of the current options. Default: off.
  std::function<bool(Data::PushAlarmType flag)> pushAlarmIsOn;
  // Sets it; true when it changed. Default: nothing changes, false.
  std::function<bool(Data::PushAlarmType flag, bool isOn)> pushAlarmSet;
  // A system switch of the current options. Default: off.
  std::function<bool(Data::SystemOptionType flag)> systemIsOn;
  std::function<bool(Data::SystemOptionType flag, bool isOn)> systemSet;
  // The stored vertical-sync count (1, 2 or 4). Default: 1.
  std::function<int()> vsync;
  // Stores the count for a graphic level (2 -> 1, 1 -> 2, else 4). Default: nothing.
  std::function<void(int level)> setVsync;
  // The stored resolution setting (0 low, 1 high). Default: 0.
  std::function<int()> resolution;
  // Stores 1 for any non-zero value, else 0. Default: nothing.
  std::function<void(int value)> setResolution;
  // Change callbacks of the option target (Zov.Data.Manager.AddOnChangeTargetDataCallback
  // and RemoveOnChangeTargetDataCallback of Zov.Data.Target.Option): the store
  // calls `callback` on the main thread after each batch of records that
  // changed the options. One callback per owner; adding again replaces it.
  // Default: nothing is ever called.
  std::function<void(const void* owner, std::function<void()> callback)> addOnChangeOptionCallback;
  std::function<void(const void* owner)> removeOnChangeOptionCallback;

  // ---- The account (Zov.Data.Manager.Common.Account) ----
  // server_id of the player's account. Default: 0.
  std::function<int64_t()> accountServerId;
};

// The installed services (hooks left empty use their defaults).
CoreServices& GetCoreServices();

// Calls through the installed hook or the default.
namespace CoreService {
bool PushAlarmIsOn(Data::PushAlarmType flag);
bool PushAlarmSet(Data::PushAlarmType flag, bool isOn);
bool SystemIsOn(Data::SystemOptionType flag);
bool SystemSet(Data::SystemOptionType flag, bool isOn);
int Vsync();
void SetVsync(int level);
int Resolution();
void SetResolution(int value);
void AddOnChangeOptionCallback(const void* owner, std::function<void()> callback);
void RemoveOnChangeOptionCallback(const void* owner);
int64_t AccountServerId();
}  // namespace CoreService

}  // namespace Zov
