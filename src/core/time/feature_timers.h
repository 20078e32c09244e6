#pragma once
// The registries keyed by a plain number: commander skills (their active time
// and their cool-down), events (until their end, and until their start), time
// capsule slots and skins. Each has its own block of notification ids.
#include <cstdint>

#include "core/time/generic_timer.h"

namespace Zov {

// Cool-down of a commander skill after use; notifications only while the
// push-alarm switch system_skillalarm is on.
class CommanderActiveSkillCoolTimer : public GenericTimer<int32_t, CommanderActiveSkillCoolTimer> {
 public:
  void Initialize() override;
  void Release() override;
  bool FilterBy(const int32_t& key) override;
  int KeyToInt(const int32_t& key) override;
  // With system_skillalarm off, cancels every skill's notification.
  void OnUpdateOption();
};

// Active time of a commander skill.
class CommanderActiveSkillTimer : public GenericTimer<int32_t, CommanderActiveSkillTimer> {
 public:
  int KeyToInt(const int32_t& key) override;
};

// Time until an event ends, by event code.
class EventTimer : public GenericTimer<int32_t, EventTimer> {
 public:
  int KeyToInt(const int32_t& key) override;
};

// Time until an event starts, by event code.
class EventSoonTimer : public GenericTimer<int32_t, EventSoonTimer> {
 public:
  int KeyToInt(const int32_t& key) override;
};

// Time-box slots, by slot number.
class TimeCapsuleTimer : public GenericTimer<int32_t, TimeCapsuleTimer> {
 public:
  int KeyToInt(const int32_t& key) override;
};

// Skins, by skin key.
class SkinTimer : public GenericTimer<int32_t, SkinTimer> {
 public:
  int KeyToInt(const int32_t& key) override;
};

}  // namespace Zov
