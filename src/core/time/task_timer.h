#pragma once
// Countdowns of timed tasks (work benches, ship production, research, ...),
// keyed by the kind of task. A key's notification id is the key's number; a
// key with a push-alarm switch gets a notification only while that switch is on.
#include <cstdint>
#include <optional>

#include "core/time/generic_timer.h"
#include "core/util/game/game_enums.h"

namespace Zov {

// Declared beside the registry because a class cannot name its own nested
// type in its base list; `TaskTimer::Key` is this enumeration.
enum class TaskTimerKey : int32_t {
  None = 0,
  WorkBench_1 = 1,
  WorkBench_2 = 2,
  PaidWorkBenchSlotRemain = 3,
  CommandCenterRepairCoolTime = 4,
  ShipRepair = 5,
  Relic = 6,
  TechResearch = 7,
  Supplyship = 8,
  HousingShips = 9,
  ProduceShip_1 = 10,
  ProduceShip_2 = 11,
  ProduceShip_3 = 12,
  ProduceShip_4 = 13,
  Manufacture = 14,
  Crafting = 15,
  UpdateQuiz = 16,
  Turret_1 = 17,
  Turret_2 = 18,
  Turret_3 = 19,
  CaptainFreeTicket = 20,
  VipEnd = 21,
  VipFreeBox = 22,
  Banking = 23,
  ActionPointCharge = 24,
  ActionPointBuffEnd = 25,
  DarkZoneExploreCoolTime = 26,
  BlackMarketRefresh = 27,
  RefreshTime = 28,
  OnlineRewardNextRewardTime = 29,
  Count = 30,
};

class TaskTimer : public GenericTimer<TaskTimerKey, TaskTimer> {
 public:
  using Key = TaskTimerKey;

  // The push-alarm switch that must be on for the key's notification; none
  // for keys that are always allowed.
  static std::optional<Data::PushAlarmType> PushAlarmOf(Key key);

  void Initialize() override;
  void Release() override;
  bool FilterBy(const Key& key) override;
  int KeyToInt(const Key& key) override;
  // Run when the options change: cancels the notifications of the keys whose
  // switch is off (their timers keep running).
  void OnUpdateOption();
};

}  // namespace Zov
