/*
 * Routes each helper call to a function stored in one process-wide CoreServices, or answers a
 * neutral value when that function is empty. Each wrapper looks its hook up afresh, so a hook
 * installed or cleared between two calls counts from the next one. The setters without a result
 * simply do nothing when their hook is empty.
 */
#include "core/util/core_services.h"

#include <utility>

#include "platform/engine/frame_loop.h"

namespace Zov {

CoreServices& GetCoreServices() {
  // Allocated once and never deleted, so references to it stay valid; a reset assigns a fresh
  // struct in place, which empties every hook.
  static CoreServices* services = [] {
    auto* s = new CoreServices();
    Engine::StaticReset::Register("Zov.CoreServices", [] { GetCoreServices() = CoreServices(); });
    return s;
  }();
  return *services;
}

namespace CoreService {

bool PushAlarmIsOn(Data::PushAlarmType flag) {
  auto& hook = GetCoreServices().pushAlarmIsOn;
  return hook ? hook(flag) : false;
}

bool PushAlarmSet(Data::PushAlarmType flag, bool isOn) {
  auto& hook = GetCoreServices().pushAlarmSet;
  return hook ? hook(flag, isOn) : false;
}

bool SystemIsOn(Data::SystemOptionType flag) {
  auto& hook = GetCoreServices().systemIsOn;
  return hook ? hook(flag) : false;
}

bool SystemSet(Data::SystemOptionType flag, bool isOn) {
  auto& hook = GetCoreServices().systemSet;
  return hook ? hook(flag, isOn) : false;
}

int Vsync() {
  auto& hook = GetCoreServices().vsync;
  return hook ? hook() : 1;
}

void SetVsync(int level) {
  if (auto& hook = GetCoreServices().setVsync) hook(level);
}

int Resolution() {
  auto& hook = GetCoreServices().resolution;
  return hook ? hook() : 0;
}

void SetResolution(int value) {
  if (auto& hook = GetCoreServices().setResolution) hook(value);
}

void AddOnChangeOptionCallback(const void* owner, std::function<void()> callback) {
  // Without a hook the callback is dropped, not kept for a hook installed later.
  if (auto& hook = GetCoreServices().addOnChangeOptionCallback) hook(owner, std::move(callback));
}

void RemoveOnChangeOptionCallback(const void* owner) {
  if (auto& hook = GetCoreServices().removeOnChangeOptionCallback) hook(owner);
}

int64_t AccountServerId() {
  auto& hook = GetCoreServices().accountServerId;
  return hook ? hook() : 0;
}

}  // namespace CoreService
}  // namespace Zov
