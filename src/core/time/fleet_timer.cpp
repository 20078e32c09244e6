/*
 * Derives notification ids from string fleet ids by hashing them, and ties the notifications to
 * the produce_fleetreturn switch.
 */
#include "core/time/fleet_timer.h"

#include "core/time/notification_ids.h"
#include "core/util/game/core_services.h"
#include "core/util/game/option_extension.h"

namespace Zov {

// 32-bit FNV-1a, wrapping modulo 2^32; an empty id gives the starting value 2166136261. Unlike
// std::hash, the result does not depend on the standard library.
uint32_t FleetTimer::HashFleetId(std::string_view fleetId) {
  uint32_t hash = 2166136261u;
  // Unsigned, because a negative char would sign-extend and flip the hash's upper bits too.
  for (unsigned char c : fleetId) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

void FleetTimer::Initialize() {
  std::weak_ptr<TimerInstance> weak = weak_from_this();
  CoreService::AddOnChangeOptionCallback(this, [weak] {
    if (auto self = std::static_pointer_cast<FleetTimer>(weak.lock())) self->OnUpdateOption();
  });
}

void FleetTimer::Release() {
  CoreService::RemoveOnChangeOptionCallback(this);
  GenericTimer::Release();
}

bool FleetTimer::FilterBy(const std::string&) { return OptionExtension::IsOn(Data::PushAlarmType::produce_fleetreturn); }

int FleetTimer::KeyToInt(const std::string& key) {
  return NotificationIds::Make(NotificationIds::Block::Fleet, HashFleetId(key));
}

void FleetTimer::OnUpdateOption() {
  if (OptionExtension::IsOn(Data::PushAlarmType::produce_fleetreturn)) return;
  CancelAllNotification();
}

}  // namespace Zov
