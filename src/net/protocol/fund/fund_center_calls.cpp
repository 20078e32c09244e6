/*
 * Registers the fund centre calls and handles the answers that need more than the header's
 * one-line posts. Each OnSuccess here reads the parsed answer from Receive, builds records from it
 * and hands them over in a single Post. The handlers for menus and rewards build through Made, so
 * that a failed record ends them before anything is posted.
 */
#include "net/protocol/fund/fund_center_calls.h"

#include "net/protocol/call_registry.h"
#include "net/protocol/store/store_calls.h"

#include "core/ui/ui_seam.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterFundCenterCalls,
              FundCenterAdvancedAuthList,
              FundCenterAttendanceBookList,
              FundCenterBankList,
              FundCenterBeginnerPayList,
              FundCenterBuildingList,
              FundCenterContinuePayList,
              FundCenterDateBonusList,
              FundCenterRecordPayList,
              FundCenterVoyageLogList,
              FundCenterMenuAndReward,
              FundCenterReward,
              FundCenterBuy,
              FundCenterBankWithdraw,
              FundCenterBmBuy,
              FundcenterAttendanceBookReceive,
              FundcenterAuthReceive,
              FundcenterBeginnerReceive,
              FundcenterBuiildingReceive,
              FundcenterdatebonusReceive,
              FundcenterVoyageLogMissionReceive,
              FundcenterContinuePayReceive,
              FundcenterContinuePayComplete,
              FundcenterRecordPayReceive,
              FundcenterVoyageLogLevelBuy,
              FundcenterVoyageLogRewardReceive,
              FundcenterVoyageLogRewardReceiveAll,
              FundcenterVoyageLogRewardReceiveMax)

// The tabs are event ids sent as text; one that is no number fails the
// record, and nothing of the answer is posted.
void FundCenterMenuAndReward::OnSuccess() {
  const Response& r = *Receive;
  std::shared_ptr<Packet::FundCenterMenu> menu;
  std::shared_ptr<Packet::FundCenterReward> reward;
  // Both records are made before the one Post, so a reward that fails also holds back a menu that
  // was made well.
  if (!Made("menu", [&] { menu = New<Packet::FundCenterMenu>(r.menu, r.date, r.menu_init); })) return;
  if (!Made("reward", [&] { reward = New<Packet::FundCenterReward>(r.reward); })) return;
  Post({menu, reward});
}

void FundCenterReward::OnSuccess() {
  std::shared_ptr<Packet::FundCenterReward> reward;
  // The name given is "menu" because this answer carries its reward tabs in the field `menu`,
  // unlike the combined call, which has a separate `reward`.
  if (!Made("menu", [&] { reward = New<Packet::FundCenterReward>(Receive->menu); })) return;
  Post({reward});
}

namespace {

// Each attachment as one received item (its other columns dropped), in list
// order and unmerged, with no resource amounts.
template <typename TAttachment>
Ptr<Packet::NotifyReceiveItems> ReceivedAttachments(const List<TAttachment>& attachments) {
  // Two entries with ITEM_ID 7 and amounts 2 and 3 stay two items, "7" with 2 and "7" with 3; an
  // empty list gives a record without items.
  std::vector<Packet::Item> items;
  items.reserve(attachments.size());
  for (const auto& attachment : attachments) {
    Packet::Item item;
    item.item_id = DecimalText(attachment.ITEM_ID);
    item.amount = attachment.AMOUNT;
    items.push_back(std::move(item));
  }
  return New<Packet::NotifyReceiveItems>(std::move(items));
}

}  // namespace

void FundCenterBmBuy::OnSuccess() {
  const Response& r = *Receive;
  // One part present is enough to post. The toast below stands outside this test, so an answer
  // with only a result still reaches the player.
  if (r.resource || r.inventory || r.workbench) {
    Post({IfPresent(r.resource), IfPresent(r.inventory), IfPresent(r.workbench)});
  }
  ShowPurchaseResultToast(r.result);
}

void FundcenterContinuePayReceive::OnSuccess() {
  Post({New<Packet::Items>(Receive->items), ReceivedAttachments(Receive->attachments)});
}

void FundcenterContinuePayComplete::OnSuccess() {
  Post({New<Packet::Items>(Receive->items), ReceivedAttachments(Receive->attachments)});
}

// Unlike the continuous pay answers, this one also carries a resource, which goes out in the same
// Post as the items.
void FundcenterRecordPayReceive::OnSuccess() {
  Post({ReceivedAttachments(Receive->attachments), New<Packet::Items>(Receive->items), Receive->resource});
}

}  // namespace Zov::Net::Web::Protocol
