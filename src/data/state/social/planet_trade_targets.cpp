/*
 * Applies server records to the two planet trade targets. Offers are merged by planet key and then
 * sorted by table area, while the trade history is replaced whole by each record; the per-offer
 * count and the remaining slots are worked out on request from what the last record left.
 */
#include "data/state/social/planet_trade_targets.h"

#include <algorithm>
#include <limits>

#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;

bool OccupationPlanetTradeInfoList::UpdateBy(const std::shared_ptr<P::OccupationPlanetTradeInfoList>& source) {
  // An empty list fails this test too, so it keeps the held offers and only renews the reset time.
  // When one list names a planet twice, the later offer wins.
  if (source->trade_list.size() > 1) TradeInfoList.clear();
  for (const P::OccupationPlanetTradeInfo& offer : source->trade_list) {
    const auto held = std::find_if(TradeInfoList.begin(), TradeInfoList.end(),
                                   [&offer](const P::OccupationPlanetTradeInfo& h) { return h.planet_key == offer.planet_key; });
    if (held != TradeInfoList.end()) {
      *held = offer;
    } else {
      TradeInfoList.push_back(offer);
    }
  }
  const auto area = [](const P::OccupationPlanetTradeInfo& offer) {
    const Table::planet_etcTableItem* row = Table::Manager::planet_etc.GetItem(offer.planet_key);
    return row ? row->AREA_NUM : std::numeric_limits<int32_t>::max();
  };
  std::stable_sort(TradeInfoList.begin(), TradeInfoList.end(),
                   [&area](const P::OccupationPlanetTradeInfo& a, const P::OccupationPlanetTradeInfo& b) {
                     return area(a) < area(b);
                   });
  TradeListResetTime = source->reset_time;
  return true;
}

bool OccupationPlanetTradingHistory::UpdateBy(const std::shared_ptr<P::MyTradeHistory>& source) {
  TradeCount = source->trade_count;
  TradeHistory = source->trade_history;
  return true;
}

int32_t OccupationPlanetTradingHistory::GetTodayTradeCount(const std::string& tradeKey) const {
  for (const P::TradeHistory& entry : TradeHistory) {
    if (entry.trade_key == tradeKey) return entry.count;
  }
  return 0;
}

int32_t OccupationPlanetTradingHistory::LeftTradeSlotCount() const {
  // Counts from the record's own trade_count, not from the history entries: a base of 5 with 3
  // trades made leaves 2.
  return Table::Manager::game_config.GetInt("TRADE_SLOT_BASE_NUMBER") - TradeCount;
}

}  // namespace Zov::Data::Target
