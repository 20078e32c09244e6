#pragma once
// Client-state targets of the fund centre that the FundCenter category holds:
// one per offer list, the menu, the rewardable marker and the bank's buy and
// withdraw answers. Each keeps the last record of its type; the fund-centre
// features give them the rest of their behaviour.
#include "data/records/fund_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

#define ZOV_FUND_TARGET(Name, Record)                                  \
  class Name : public RecordKeeper<Zov::Data::Source::Packet::Record> { \
   public:                                                             \
    static constexpr const char* FullName = "Zov.Data.Target." #Name;  \
  };

ZOV_FUND_TARGET(OnFundCenterMenu, FundCenterMenu)
ZOV_FUND_TARGET(OnFundCenterBankList, FundCenterBankList)
ZOV_FUND_TARGET(OnFundCenterAdvanceAuthList, FundCenterAdvanceAuthList)
ZOV_FUND_TARGET(OnFundCenterBeginnerPayList, FundCenterBeginnerPayList)
ZOV_FUND_TARGET(OnFundCenterContinuePayList, FundCenterContinueList)
ZOV_FUND_TARGET(OnFundCenterDateBonusList, FundCenterDateBonusList)
ZOV_FUND_TARGET(OnFundCenterBuildingList, FundCenterBuildingList)
ZOV_FUND_TARGET(OnFundCenterAttendanceBookList, FundCenterAttendanceBookList)
ZOV_FUND_TARGET(OnFundCenterRecordPayList, FundCenterRecordPayList)
ZOV_FUND_TARGET(OnFundCenterVoyageLogList, FundCenterVoyageLogList)
ZOV_FUND_TARGET(OnFundCenterReward, FundCenterReward)
ZOV_FUND_TARGET(OnFundCenterBankBuy, FundCenterBankBuy)
ZOV_FUND_TARGET(OnFundCenterBankWithdraw, FundCenterBankWithdraw)

#undef ZOV_FUND_TARGET

}  // namespace Zov::Data::Target
