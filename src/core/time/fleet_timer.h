#pragma once
// Countdowns of fleets, keyed by fleet id. Notifications only while the
// push-alarm switch produce_fleetreturn is on; the id is a hash of the fleet
// id text in the fleet block of notification ids.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/generic_timer.h"

namespace Zov {

class FleetTimer : public GenericTimer<std::string, FleetTimer> {
 public:
  // The same text gives the same value in every run (FNV-1a, 32 bits).
  static uint32_t HashFleetId(std::string_view fleetId);

  void Initialize() override;
  void Release() override;
  bool FilterBy(const std::string& key) override;
  int KeyToInt(const std::string& key) override;
  // With produce_fleetreturn off, cancels every fleet's notification (the
  // timers keep running).
  void OnUpdateOption();
};

}  // namespace Zov
