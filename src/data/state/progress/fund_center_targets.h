#pragma once
// Client-state targets of the fund centre that the FundCenter category holds:
// one per offer list, the menu with its event countdowns, the reward marks,
// the bank's deposit and withdrawal results, and the voyage-log pass queries.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/records/fund_records.h"
#include "data/state/target_data.h"
#include "data/tables/row_ref.h"

namespace Zov::Table {
struct mission_voyagelog_rewardTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

namespace FundDetail {
namespace P = Zov::Data::Source::Packet;

// A product list holds the last record's products. Records bring new product
// objects every time and the lists are compared by identity, as the fund
// pages expect: two lists count as the same only when both are empty, so an
// unchanged non-empty list still reports a change and redraws its page.
template <class TRecord>
class FundList : public TargetOf<TRecord> {
 public:
  using Product = typename decltype(TRecord::fund_list)::value_type;
  const std::vector<Product>& Products() const { return _products; }
  bool UpdateBy(const std::shared_ptr<TRecord>& source) override {
    static const std::vector<Product> kNone;
    const auto& incoming = source ? source->fund_list : kNone;
    if (_products.empty() && incoming.empty()) return false;
    _products = incoming;
    OnProducts();
    return true;
  }
  // The first product, or null.
  const Product* First() const { return _products.empty() ? nullptr : &_products.front(); }

 protected:
  virtual void OnProducts() {}
  std::vector<Product> _products;
};
}  // namespace FundDetail

#define ZOV_FUND_LIST_TARGET(Name, Record)                            \
  class Name : public FundDetail::FundList<FundDetail::P::Record> {   \
   public:                                                            \
    static constexpr const char* FullName = "Zov.Data.Target." #Name; \
  };

ZOV_FUND_LIST_TARGET(OnFundCenterDateBonusList, FundCenterDateBonusList)
ZOV_FUND_LIST_TARGET(OnFundCenterBuildingList, FundCenterBuildingList)

#undef ZOV_FUND_LIST_TARGET

class OnFundCenterAttendanceBookList : public FundDetail::FundList<FundDetail::P::FundCenterAttendanceBookList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFundCenterAttendanceBookList";
  // The first product with that ID, or null.
  const FundDetail::P::FundAttendanceBookProduct* GetProductByProductId(int32_t id) const {
    for (const auto& product : _products) {
      if (product.ID == id) return &product;
    }
    return nullptr;
  }
};

class OnFundCenterBankList : public FundDetail::FundList<FundDetail::P::FundCenterBankList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFundCenterBankList";
  // A deposit that can be taken out: credits in it and its end reached.
  bool IsFundCompleted() const;

 protected:
  // Times the first running deposit with the Banking task timer.
  void OnProducts() override;
};

class OnFundCenterAdvanceAuthList : public FundDetail::FundList<FundDetail::P::FundCenterAdvanceAuthList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFundCenterAdvanceAuthList";
  const FundDetail::P::FundAdvanceAuthProduct* GetFundAdvancedAuth() const { return First(); }
};

class OnFundCenterBeginnerPayList : public FundDetail::FundList<FundDetail::P::FundCenterBeginnerPayList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFundCenterBeginnerPayList";
  const FundDetail::P::FundCenterBeginnerPayProduct* GetFundBeginnerPay() const { return First(); }
};

class OnFundCenterContinuePayList : public FundDetail::FundList<FundDetail::P::FundCenterContinueList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFundCenterContinuePayList";
  const FundDetail::P::FundCenterContinuePayProduct* GetFundProduct() const { return First(); }
};

class OnFundCenterRecordPayList : public FundDetail::FundList<FundDetail::P::FundCenterRecordPayList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFundCenterRecordPayList";
  const FundDetail::P::FundRecordPayProduct* GetRecordPayProduct(int32_t id) const;
};

class OnFundCenterVoyageLogList : public FundDetail::FundList<FundDetail::P::FundCenterVoyageLogList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFundCenterVoyageLogList";
  struct VoyageRewardData {
    Zov::Table::RowRef<Zov::Table::mission_voyagelog_rewardTableItem> tableItem;
    bool isLastReward = false;
  };

  const FundDetail::P::FundCenterVoyageLogProduct* GetFundCenterVoyageLog() const { return First(); }
  // The group's level rows in table order, then its last reward (a null row
  // when the group has none); empty without a product.
  std::vector<VoyageRewardData> GetMissionReward() const;
  // A level reward waits, or the repeating last reward can be taken (never
  // for a group without a last-reward row).
  bool HasReward() const;
  // The level of the first waiting level reward; 0 for none.
  int32_t GetRewardLevel() const;
  // A voyage-log mission (of the week) is ready to reward.
  bool HasRecieveRewardMission() const;
  bool HasRecieveRewardMission(int32_t week) const;
};

class OnFundCenterMenu : public TargetOf<FundDetail::P::FundCenterMenu> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFundCenterMenu";
  std::optional<std::vector<int32_t>> EventIds;
  Zov::X::Dict<int64_t> EventEndTimes;
  int32_t DefaultShowEventId = 0;
  // Takes a menu that differs; either way every entry's event countdown runs
  // to its end time, or is cancelled without one.
  bool UpdateBy(const std::shared_ptr<FundDetail::P::FundCenterMenu>& source) override;
};

class OnFundCenterReward : public TargetOf<FundDetail::P::FundCenterReward> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFundCenterReward";
  std::optional<std::vector<int32_t>> EventIds;
  bool UpdateBy(const std::shared_ptr<FundDetail::P::FundCenterReward>& source) override;
};

class OnFundCenterBankBuy : public TargetOf<FundDetail::P::FundCenterBankBuy> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFundCenterBankBuy";
  bool result = false;
  std::shared_ptr<FundDetail::P::Resource> resource;
  bool UpdateBy(const std::shared_ptr<FundDetail::P::FundCenterBankBuy>& source) override;
};

class OnFundCenterBankWithdraw : public TargetOf<FundDetail::P::FundCenterBankWithdraw> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnFundCenterBankWithdraw";
  bool result = false;
  int32_t return_gold = 0;
  bool UpdateBy(const std::shared_ptr<FundDetail::P::FundCenterBankWithdraw>& source) override;
};

}  // namespace Zov::Data::Target
