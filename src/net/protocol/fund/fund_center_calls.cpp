#include "net/protocol/fund/fund_center_calls.h"

#include "net/protocol/store/store_calls.h"

#include "core/ui/ui_seam.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(FundCenterAdvancedAuthList)
ZOV_WEB_DEFINE(FundCenterAttendanceBookList)
ZOV_WEB_DEFINE(FundCenterBankList)
ZOV_WEB_DEFINE(FundCenterBeginnerPayList)
ZOV_WEB_DEFINE(FundCenterBuildingList)
ZOV_WEB_DEFINE(FundCenterContinuePayList)
ZOV_WEB_DEFINE(FundCenterDateBonusList)
ZOV_WEB_DEFINE(FundCenterRecordPayList)
ZOV_WEB_DEFINE(FundCenterVoyageLogList)
ZOV_WEB_DEFINE(FundCenterMenuAndReward)
ZOV_WEB_DEFINE(FundCenterReward)
ZOV_WEB_DEFINE(FundCenterBuy)
ZOV_WEB_DEFINE(FundCenterBankWithdraw)
ZOV_WEB_DEFINE(FundCenterBmBuy)
ZOV_WEB_DEFINE(FundcenterAttendanceBookReceive)
ZOV_WEB_DEFINE(FundcenterAuthReceive)
ZOV_WEB_DEFINE(FundcenterBeginnerReceive)
ZOV_WEB_DEFINE(FundcenterBuiildingReceive)
ZOV_WEB_DEFINE(FundcenterdatebonusReceive)
ZOV_WEB_DEFINE(FundcenterVoyageLogMissionReceive)
ZOV_WEB_DEFINE(FundcenterContinuePayReceive)
ZOV_WEB_DEFINE(FundcenterContinuePayComplete)
ZOV_WEB_DEFINE(FundcenterRecordPayReceive)
ZOV_WEB_DEFINE(FundcenterVoyageLogLevelBuy)
ZOV_WEB_DEFINE(FundcenterVoyageLogRewardReceive)
ZOV_WEB_DEFINE(FundcenterVoyageLogRewardReceiveAll)
ZOV_WEB_DEFINE(FundcenterVoyageLogRewardReceiveMax)

namespace {

// Each attachment as one received item (its other columns dropped), in list
// order and unmerged, with no resource amounts.
template <typename TAttachment>
Ptr<Packet::NotifyReceiveItems> ReceivedAttachments(const List<TAttachment>& attachments) {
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

void FundcenterRecordPayReceive::OnSuccess() {
  Post({ReceivedAttachments(Receive->attachments), New<Packet::Items>(Receive->items), Receive->resource});
}

}  // namespace Zov::Net::Web::Protocol
