#pragma once
// The fund centre: its menu, the product list of each tab, and the actions on
// the tabs (bank, paid products, free rewards, continuous and record pay, the
// voyage log pass).
#include "data/records/commander_records.h"
#include "data/records/fund_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// ---- menu and lists -------------------------------------------------------------
// The tab lists share one path and one request; the class tells the product
// type of the answer and the record posted.
#define ZOV_FUND_LIST_CALL(Name_, Product, Record, ...)                                \
  ZOV_WEB_CALL(Name_, Normal, "/api/user/account/fund/list",                             \
               (RequestBase, (int32_t, event_id)),                                      \
               (ResponseBase, (List<Product>, fund_list, StartsEmpty)),                   \
               (event_id),                                                              \
               ZOV_POST(New<Packet::Record>(r.fund_list)) __VA_ARGS__)

ZOV_FUND_LIST_CALL(FundCenterAdvancedAuthList, FundAdvanceAuthProduct, FundCenterAdvanceAuthList)
ZOV_FUND_LIST_CALL(FundCenterAttendanceBookList, FundAttendanceBookProduct, FundCenterAttendanceBookList)
ZOV_FUND_LIST_CALL(FundCenterBankList, FundBankProduct, FundCenterBankList)
ZOV_FUND_LIST_CALL(FundCenterBeginnerPayList, FundCenterBeginnerPayProduct, FundCenterBeginnerPayList,
                   /* The event id of the beginner pay offer. */ static constexpr int32_t BeginnerPayEventId = 200004;)
ZOV_FUND_LIST_CALL(FundCenterBuildingList, FundBuildingProduct, FundCenterBuildingList)
ZOV_FUND_LIST_CALL(FundCenterContinuePayList, FundCenterContinuePayProduct, FundCenterContinueList)
ZOV_FUND_LIST_CALL(FundCenterDateBonusList, FundDateBonusProduct, FundCenterDateBonusList)
ZOV_FUND_LIST_CALL(FundCenterRecordPayList, FundRecordPayProduct, FundCenterRecordPayList)
ZOV_FUND_LIST_CALL(FundCenterVoyageLogList, FundCenterVoyageLogProduct, FundCenterVoyageLogList)

#undef ZOV_FUND_LIST_CALL

ZOV_WEB_CALL(FundCenterMenuAndReward, Normal, "/api/user/account/fund/menu_reward",
             (RequestBase),
             (ResponseBase, (List<std::string>, menu, StartsEmpty), (Dict<int64_t>, date, StartsEmpty),
              (List<std::string>, reward, StartsEmpty), (int32_t, menu_init)),
             (),
             ZOV_CUSTOM)

ZOV_WEB_CALL(FundCenterReward, Normal, "/api/user/account/fund/reward",
             (RequestBase),
             (ResponseBase, (List<std::string>, menu, StartsEmpty)),
             (),
             ZOV_CUSTOM)

// ---- bank ---------------------------------------------------------------------
// The sender reads the answer.
ZOV_WEB_CALL(FundCenterBuy, Normal, "/api/user/account/fund/bank/buy",
             (RequestBase, (int32_t, fund_key), (int32_t, gold)),
             (ResponseBase, (bool, result), (Ptr<Resource>, resource)),
             (fund_key, gold))

ZOV_WEB_CALL(FundCenterBankWithdraw, Normal, "/api/user/account/fund/bank/withdraw",
             (RequestBase, (int32_t, fund_key)),
             (ResponseBase, (bool, result), (int32_t, return_gold), (Ptr<Resource>, resource)),
             (fund_key),
             ZOV_POST(New<Packet::FundCenterBankWithdraw>(r.result, r.return_gold), IfPresent(r.resource)))

// ---- paid product -------------------------------------------------------------
ZOV_WEB_CALL_OPEN(FundCenterBmBuy, Normal, "/api/user/account/fund/bm/buy",
                  (RequestBase, (Str, ostype), (int32_t, event_id), (int32_t, item_key), (Str, receipt)),
                  (ResponseBase, (int32_t, result), (Ptr<Resource>, resource), (Ptr<Inventory>, inventory),
                   (Ptr<FundCenterProduct>, product), (Ptr<workbenchnet>, workbench)),
                  ())
  FundCenterBmBuy(Str ostype, int32_t id, int32_t event_id, Str receipt) {
    Send.ostype = std::move(ostype);
    Send.item_key = id;
    Send.event_id = event_id;
    Send.receipt = std::move(receipt);
  }
  ZOV_CUSTOM
};

// ---- free rewards: the sender reads the answers -------------------------------
ZOV_WEB_CALL(FundcenterAttendanceBookReceive, Normal, "/api/user/account/fund/attendance/receive",
             (RequestBase, (int32_t, fund_key), (Str, day)),
             (ResponseBase, (std::string, day)),
             (fund_key, day))

ZOV_WEB_CALL(FundcenterAuthReceive, Normal, "/api/user/account/fund/auth/receive",
             (RequestBase, (int32_t, fund_key)),
             (ResponseBase, (int32_t, item), (bool, receipt_count)),
             (fund_key))

ZOV_WEB_CALL(FundcenterBeginnerReceive, Normal, "/api/user/account/fund/beginner/receive",
             (RequestBase, (int32_t, fund_key)),
             (ResponseBase, (List<FundCenterItem>, item, StartsEmpty)),
             (fund_key))

ZOV_WEB_CALL(FundcenterBuiildingReceive, Normal, "/api/user/account/fund/building/receive",
             (RequestBase, (int32_t, fund_key), (Str, mission_id)),
             (ResponseBase, (std::string, mission_id)),
             (fund_key, mission_id))

ZOV_WEB_CALL(FundcenterdatebonusReceive, Normal, "/api/user/account/fund/datebonus/receive",
             (RequestBase, (int32_t, fund_key)),
             (ResponseBase, (List<FundCenterItem>, item, StartsEmpty), (bool, receipt_count)),
             (fund_key))

ZOV_WEB_CALL(FundcenterVoyageLogMissionReceive, Normal, "/api/user/account/fund/voyagelog/mission/receive",
             (RequestBase, (int32_t, mission_id)),
             (ResponseBase, (bool, result)),
             (mission_id))

// ---- continuous pay and record pay --------------------------------------------
#define ZOV_FUND_CONTINUE_PAY_RESPONSE \
  (ResponseBase, (List<ContinuePayItem>, attachments, StartsEmpty), (Dict<int32_t>, items, StartsEmpty))

ZOV_WEB_CALL(FundcenterContinuePayReceive, Normal, "/api/user/account/fund/continue_pay/receive",
             (RequestBase, (int32_t, day)),
             ZOV_FUND_CONTINUE_PAY_RESPONSE,
             (day),
             ZOV_CUSTOM)

ZOV_WEB_CALL(FundcenterContinuePayComplete, Normal, "/api/user/account/fund/continue_pay/receive/complete",
             (RequestBase),
             ZOV_FUND_CONTINUE_PAY_RESPONSE,
             (),
             ZOV_CUSTOM)

#undef ZOV_FUND_CONTINUE_PAY_RESPONSE

ZOV_WEB_CALL(FundcenterRecordPayReceive, Normal, "/api/user/account/fund/record_pay/receive",
             (RequestBase, (int32_t, show_id), (int32_t, product_id)),
             (ResponseBase, (List<FundCenterItem>, attachments, StartsEmpty), (Dict<int32_t>, items, StartsEmpty),
              (Ptr<Resource>, resource)),
             (show_id, product_id),
             ZOV_CUSTOM)

// ---- voyage log ---------------------------------------------------------------
// `level_up` is the level the pass is raised to.
ZOV_WEB_CALL(FundcenterVoyageLogLevelBuy, Normal, "/api/user/account/fund/voyagelog/level/buy",
             (RequestBase, (int32_t, level_up)),
             (ResponseBase, (bool, result), (Ptr<Resource>, resource)),
             (level_up),
             ZOV_POST(r.resource))

#define ZOV_FUND_VOYAGE_POST \
  ZOV_POST(New<Packet::NotifyReceiveItems>(&r.attachments), New<Packet::Items>(r.items))

// `premium` is 1 for the premium reward of the level, 0 for the free one.
ZOV_WEB_CALL(FundcenterVoyageLogRewardReceive, Normal, "/api/user/account/fund/voyagelog/reward/receive",
             (RequestBase, (int32_t, reward_key), (int32_t, premium)),
             (ResponseBase, (Dict<int32_t>, attachments, StartsEmpty), (Dict<int32_t>, items, StartsEmpty)),
             (reward_key, premium),
             ZOV_FUND_VOYAGE_POST)

ZOV_WEB_CALL(FundcenterVoyageLogRewardReceiveAll, Normal, "/api/user/account/fund/voyagelog/reward/receive/all",
             (RequestBase),
             (ResponseBase, (Dict<int32_t>, attachments, StartsEmpty), (Dict<int32_t>, items, StartsEmpty)),
             (),
             ZOV_FUND_VOYAGE_POST)

// The reward of the last level; the sender reads `count`.
ZOV_WEB_CALL(FundcenterVoyageLogRewardReceiveMax, Normal, "/api/user/account/fund/voyagelog/reward/receive/max",
             (RequestBase),
             (ResponseBase, (int32_t, count), (Dict<int32_t>, attachments, StartsEmpty),
              (Dict<int32_t>, items, StartsEmpty)),
             (),
             ZOV_FUND_VOYAGE_POST)

#undef ZOV_FUND_VOYAGE_POST

}  // namespace Zov::Net::Web::Protocol
