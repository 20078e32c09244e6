#pragma once
// The sector council's timed measures: per server (sector) and kind of
// measure, the measure's active span, the cool-time after it, and a timer for
// each. No notifications; the table lives for the whole process and is not
// part of the release of the keyed registries. Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "core/time/itimer.h"

namespace Zov {

class CouncilTimer {
 public:
  enum class CouncilTimerKey : int32_t {
    PanopticonSystem = 0,
    SystemShutdown = 1,
    ResourceSupply = 2,
    MilitaryDemonstration = 3,
    EncourageDevelopment = 4,
    TechnologyDevelopment = 5,
    BlackMarketTrading = 6,
    RepairCraftsman = 7,
    WideAreaProtection = 8,
    ForceTransfer = 9,
    RapidSupport = 10,
    HarborClosure = 11,
    ConcentratedProtection = 12,
    ProductionPromotion = 13,
    Tranking = 14,
    QuestionBox = 15,
    Count = 16,  // no measure
  };

  class CouncilTimerInfo {
   public:
    CouncilTimerInfo(int64_t start, int64_t end, int64_t cooltimeEnd)
        : start(start), end(end), cooltimeEnd(cooltimeEnd) {}

    Vantel::Utility::ITimerPtr timer;          // counts the active span
    Vantel::Utility::ITimerPtr cooltimeTimer;  // counts the cool-time
    int64_t start;        // ticks since the epoch
    int64_t end;          // ticks since the epoch
    int64_t cooltimeEnd;  // ticks since the epoch; 0: no cool-time

    // The span has passed and a cool-time end is set and has not passed.
    bool IsCooltime() const;
  };
  using InfoPtr = std::shared_ptr<CouncilTimerInfo>;

  // A server id of -1 stands for the player's own server.
  static constexpr int64_t kOwnServer = -1;

  // The council table's key to the kind: 102 PanopticonSystem, 103
  // SystemShutdown, 201..214 the kinds 2..15; anything else Count.
  static CouncilTimerKey KeyToCouncilTimerKey(int Key);
  // The entry, made or updated, with both timers started; null for Count.
  static InfoPtr AddOrSet(int64_t serverId, CouncilTimerKey key, int64_t start, int64_t end, int64_t cooltimeEnd);
  static InfoPtr Get(CouncilTimerKey key, int64_t server_Id);
  // Stops (cancels and disposes) both timers and removes the entry.
  static bool Remove(CouncilTimerKey key, int64_t server_Id);
  // True while the entry's end has not passed; false without an entry.
  static bool IsActiveCouncilTimer(CouncilTimerKey key, int64_t server_Id);
  // The entry's timer has more than 0 seconds remaining.
  static bool IsActiveCouncilTimer(const InfoPtr& councilTimer);
  static bool IsActiveCooltimeCouncilTimer(const InfoPtr& councilTimer);
  // Which of two competing measures counts now, or Count.
  static CouncilTimerKey GetActiveCouncilTimer(CouncilTimerKey key1, CouncilTimerKey key2, int64_t server_id);

 private:
  static InfoPtr AddOrSetInternal(int key, int64_t serverId, int64_t start, int64_t end, int64_t cooltimeEnd);
  static void AddOrSetInternalTimer(const InfoPtr& info);
  static InfoPtr GetInternal(int key, int64_t serverId);
  static bool RemoveInternal(int key, int64_t serverId);
  static int64_t ResolveServer(int64_t serverId);
};

}  // namespace Zov
