#pragma once
// The trade offers at the ports of the sector's occupied planets and the
// player's own trades of the current period, which the Common category holds
// and the planet trade pages read.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records/occupation_planet_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

// The offers, ordered by their planets' area numbers.
class OccupationPlanetTradeInfoList : public TargetOf<Source::Packet::OccupationPlanetTradeInfoList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OccupationPlanetTradeInfoList";

  std::vector<Source::Packet::OccupationPlanetTradeInfo> TradeInfoList;
  int64_t TradeListResetTime = 0;

  // A list of more than one offer replaces the held one; a single offer
  // replaces the held offer of its planet or is added. Either way the list is
  // then ordered by the planet_etc AREA_NUM of each offer's planet (a planet
  // without a row goes last; equal areas keep their order).
  bool UpdateBy(const std::shared_ptr<Source::Packet::OccupationPlanetTradeInfoList>& source) override;
  void ClearAll() { TradeInfoList.clear(); }
};

// The player's trades in the current period.
class OccupationPlanetTradingHistory : public TargetOf<Source::Packet::MyTradeHistory> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OccupationPlanetTradingHistory";

  int32_t TradeCount = 0;
  std::vector<Source::Packet::TradeHistory> TradeHistory;

  bool UpdateBy(const std::shared_ptr<Source::Packet::MyTradeHistory>& source) override;
  // The count of the first entry of that offer; 0 without one.
  int32_t GetTodayTradeCount(const std::string& tradeKey) const;
  // "TRADE_SLOT_BASE_NUMBER" less the trades made (negative past the limit).
  int32_t LeftTradeSlotCount() const;
};

}  // namespace Zov::Data::Target
