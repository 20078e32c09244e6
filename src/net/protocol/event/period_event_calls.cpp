/*
 * Registers the period event calls and handles the four answers that need more than a plain post.
 * The two rankings go through PostRanking, shared with the other event calls. The store purchase
 * works out its own received-items notice from the store table, while the festa exchange shows a
 * toast and then posts.
 */
#include "net/protocol/event/period_event_calls.h"

#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/event/event_calls.h"
#include "core/ui/ui_seam.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterPeriodEventCalls,
              EventOccupationPlanetWarStatus,
              EventOccupationPlanetWarRanking,
              EventOccupationPlanetWarStoreBuy,
              EventOccupationPlanetWarToggleStoreAlarm,
              EventNocturnFestaStoreInfo,
              EventNocturnFestaExchangeEventItem,
              EventUnidentifiedSignalInfo,
              EventUnidentifiedSignalSubmit,
              EventUnidentifiedSignalReward,
              EventUnidentifiedSignalRankingGuild,
              EventUnidentifiedSignalRankingGuildMemberPoint)

void EventOccupationPlanetWarRanking::OnSuccess() {
  const Response& r = *Receive;
  PostRanking("RankingOccupationPlanetWar", r.skin_data,
              New<Packet::RankingInfo<Packet::RankingOccupationPlanetWar>>(r.ranking_data, r.my_ranking));
}

void EventOccupationPlanetWarStoreBuy::OnSuccess() {
  const Response& r = *Receive;
  // The received-items display shows the bought quantity of the row's item,
  // and only when the answer lists that item.
  Ptr<Packet::NotifyReceiveItems> received;
  // Three checks must pass before a notice is built: the key parses, the table has its row, and
  // the answer lists the row's item. With store key 3, a row whose ITEM is 501 and quantity 5, the
  // notice holds {"501": 5}; otherwise received stays null.
  if (auto key = ParseInt32(Send.store_key.value_or(""))) {
    if (const auto* row = Zov::Table::Manager::store_planet_war.GetItem(*key)) {
      const std::string item = DecimalText(row->ITEM);
      if (r.buy_item_list.count(item)) {
        const Zov::X::Dict<int32_t> bought{{item, Send.quantity}};
        received = New<Packet::NotifyReceiveItems>(&bought);
      }
    }
  }
  Post({r.user_event_data, New<Packet::Items>(r.buy_item_list), received});
}

void EventNocturnFestaExchangeEventItem::OnSuccess() {
  const Response& r = *Receive;
  // The toast is raised before the post, from reward_info; the holdings come from item_info.
  Zov::UI::ShowToastReceiveItems(&r.reward_info, 0, 0, 0, 0);
  Post({r.event_info, New<Packet::Items>(r.item_info)});
}

// Member points use a record of their own instead of RankingInfo.
void EventUnidentifiedSignalRankingGuildMemberPoint::OnSuccess() {
  const Response& r = *Receive;
  PostRanking("RankingUnidentifiedSignalMemberPoint", r.skin_data,
              New<Packet::RankingUnidentifiedSignalMemberPointInfo>(r.member_point_data, r.my_point));
}

}  // namespace Zov::Net::Web::Protocol
