#pragma once
// The nuclear module's chosen convergence and battery item, and the bonuses
// they give (an ability container).
#include <cstdint>
#include <memory>

#include "data/state/ability_container.h"
#include "data/state/local_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

class NuclearBuff : public ITargetData<Source::NuclearBuff>, public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.NuclearBuff";

  int32_t ConvergenceKey = 0;  // 0: none
  int32_t BatteryItemKey = 0;  // 0: none

  // Takes both keys (an empty or non-numeric text reads as 0); a change
  // clears this container's cached answers first.
  bool UpdateBy(const std::shared_ptr<Source::NuclearBuff>& source) override;

  // The abilities of the convergence's skill_buffsp_list row and of the
  // battery's skill_buffsp2_list row whose ability_base row is exactly the asked one.
  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;
};

}  // namespace Zov::Data::Target
