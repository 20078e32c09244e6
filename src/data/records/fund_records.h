#pragma once
// The fund centre: the tab menu, the tabs with a reward waiting, and one offer
// list per tab (bank, beginner packs, date-bonus packs, building fund,
// attendance books, spending rewards, continuous payment, advance packs, the
// voyage log). Offer records keep the server's upper-case field names.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/mission_records.h"
#include "data/records/source_data.h"
#include "data/records/task_records.h"

namespace Zov::Data::Source::Packet {

// The tabs: event ids in menu order, each tab's end time and the tab shown first.
struct FundCenterMenu : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(FundCenterMenu, Zov::Data::SourceData, "Zov.Data.Source.Packet.FundCenterMenu")

  FundCenterMenu() = default;
  // Throws std::invalid_argument when a menu entry is no decimal integer.
  FundCenterMenu(const std::vector<std::string>& menu, Zov::X::Dict<int64_t> date, int32_t menu_init);

  ZOV_FIELDS(
    (std::vector<int32_t>, EventIds, Zov::X::kNullCollection)
    (Zov::X::Dict<int64_t>, EventEndTimes, Zov::X::kNullCollection)
    (int32_t, DefaultShowEventKey))
};

// The tabs that have a reward to take.
struct FundCenterReward : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(FundCenterReward, Zov::Data::SourceData, "Zov.Data.Source.Packet.FundCenterReward")

  FundCenterReward() = default;
  // Throws std::invalid_argument when an entry is no decimal integer.
  explicit FundCenterReward(const std::vector<std::string>& reward);

  ZOV_FIELDS(
    (std::vector<int32_t>, RewardEventIds, Zov::X::kNullCollection))
};

// An advance pack.
struct FundAdvanceAuthProduct : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FundAdvanceAuthProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundAdvanceAuthProduct")
  ZOV_FIELDS(
    (int32_t, ID)
    (int32_t, PRODUCT_KEY)
    (int32_t, SHIP_TIME)
    (int32_t, DRON_TIME)
    (int32_t, IS_BUY)
    (int32_t, LEFTOVER_DAY)
    (int32_t, RECEIPT_COUNT)
    (int32_t, ITEM)
    (int32_t, REFRESH_ITEM)
    (int32_t, DAILY_ITEM))
};

// A bank deposit that pays interest on gold.
struct FundBankProduct : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FundBankProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundBankProduct")
  ZOV_FIELDS(
    (int32_t, KEY)
    (std::string, NAME)
    (int64_t, TIME)
    (int32_t, INTEREST)
    (int32_t, MIN_CREDIT)
    (int32_t, MAX_CREDIT)
    (bool, IS_BUY)
    (bool, IS_USE)
    (bool, IS_BUY_USE)
    (int64_t, END_TIME)
    (int32_t, FUND_CREDIT))
};

struct BeginnerPayItem : Zov::X::XObject {
  ZOV_RECORD_DECLARE(BeginnerPayItem, Zov::X::XObject, "Zov.Data.Source.Packet.BeginnerPayItem")
  ZOV_FIELDS(
    (int32_t, COM_ID)
    (int32_t, ITEM_ID)
    (int32_t, AMOUNT))
};

// A beginner pack.
struct FundCenterBeginnerPayProduct : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FundCenterBeginnerPayProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundCenterBeginnerPayProduct")
  ZOV_FIELDS(
    (int32_t, ID)
    (std::string, NAME)
    (std::string, BANNER)
    (std::string, DESC)
    (int32_t, SEND_TYPE)
    (int32_t, STATE)
    (int32_t, LEFTOVER_GOLD)
    (int64_t, END_TIME)
    (std::vector<BeginnerPayItem>, ITEM))

  bool ShouldRecieve() const { return STATE == 1; }
};

// A pack paid once that gives a daily reward for `DAYS` days.
struct FundDateBonusProduct : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FundDateBonusProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundDateBonusProduct")

  // The value of `TAG`.
  enum class Tag : int32_t { None = 0, New = 1, Hot = 2, BigSale = 3 };

  struct Item : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Item, Zov::X::XObject, "Zov.Data.Source.Packet.FundDateBonusProduct.Item")
    ZOV_FIELDS(
      (int32_t, COM_ID)
      (int32_t, ITEM_ID)
      (int32_t, AMOUNT))
  };

  ZOV_FIELDS(
    (int32_t, ID)
    (std::string, NAME)
    (std::string, DESC)
    (std::string, BANNER)
    (int32_t, PRODUCT_KEY)
    (int32_t, TAG)
    (int32_t, IS_BUY)
    (int32_t, LEFTOVER_DAY)
    (int32_t, RECEIPT_COUNT)
    (int32_t, DAYS)
    (std::vector<FundDateBonusProduct::Item>, ITEM)
    (std::vector<FundDateBonusProduct::Item>, REFRESH_ITEM))

  bool IsBuyProduct() const { return IS_BUY == 1; }
};

// The building fund, whose missions are mission records.
struct FundBuildingProduct : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FundBuildingProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundBuildingProduct")
  ZOV_FIELDS(
    (int32_t, ID)
    (int32_t, PRODUCT_KEY)
    (int32_t, IS_BUY)
    (std::vector<Mission>, MISSION))

  bool IsBuyProduct() const { return IS_BUY == 1; }
  // Every mission complete (flags 3); true without missions.
  bool IsCompleteAllMissions() const;
};

// An attendance book.
struct FundAttendanceBookProduct : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FundAttendanceBookProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundAttendanceBookProduct")

  // The value of an item's `STATE`.
  enum class State : int32_t { Lock = 0, ReadyToReward = 1, Complete = 2 };

  struct Item : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Item, Zov::X::XObject, "Zov.Data.Source.Packet.FundAttendanceBookProduct.Item")
    ZOV_FIELDS(
      (int32_t, COM_ID)
      (int32_t, ITEM_ID)
      (int32_t, AMOUNT)
      (int32_t, STATE))
  };

  ZOV_FIELDS(
    (int32_t, ID)
    (int32_t, PRODUCT_KEY)
    (std::string, NAME)
    (std::string, DESC)
    (std::string, BANNER)
    (int32_t, IS_BUY)
    (int64_t, END_TIME)
    (std::vector<FundAttendanceBookProduct::Item>, ITEM))

  // Some item is ready to reward.
  bool IsLeftReward() const;
};

// A spending-reward event: the gold paid in its window and its reward steps.
struct FundRecordPayProduct : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FundRecordPayProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundRecordPayProduct")

  // The value of a step's `STATE`.
  enum class State : int32_t { Process = 0, ReadyToReward = 1, Complete = 2 };

  struct Item : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Item, Zov::X::XObject, "Zov.Data.Source.Packet.FundRecordPayProduct.Item")
    ZOV_FIELDS(
      (int32_t, COM_ID)
      (int32_t, ITEM_ID)
      (int32_t, AMOUNT)
      (int32_t, ACCENT))  // 1: shown highlighted
  };

  struct Product : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Product, Zov::X::XObject, "Zov.Data.Source.Packet.FundRecordPayProduct.Product")
    ZOV_FIELDS(
      (int32_t, ID)
      (int32_t, PAID_GOLD)
      (int32_t, GOLD_AMOUNT)
      (int32_t, STATE)
      (std::vector<FundRecordPayProduct::Item>, ITEM))
  };

  ZOV_FIELDS(
    (int32_t, ID)
    (int64_t, START_DATE)
    (int64_t, END_DATE)
    (int32_t, RECORD_PAID_GOLD)
    (std::vector<FundRecordPayProduct::Product>, PRODUCT))

  // The first step with that id, or null.
  const FundRecordPayProduct::Product* GetProduct(int32_t productId) const;
  // True when END_DATE is 0 or lies before the game clock's now.
  bool IsPassed() const;
};

struct ContinuePayItem : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ContinuePayItem, Zov::X::XObject, "Zov.Data.Source.Packet.ContinuePayItem")
  ZOV_FIELDS(
    (int32_t, COM_ID)
    (int32_t, ITEM_ID)
    (int32_t, AMOUNT)
    (int32_t, ACCENT))
};

// One day's payment mission.
struct ContinuePayMission : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ContinuePayMission, Zov::X::XObject, "Zov.Data.Source.Packet.ContinuePayMission")
  ZOV_FIELDS(
    (int32_t, DAY)
    (int32_t, PAID_GOLD)
    (int32_t, MAX_AMOUNT)
    (int32_t, STATE)
    (int32_t, RECORD_PAID_GOLD)
    (int32_t, RECEIPT_AMOUNT)
    (std::vector<ContinuePayItem>, ITEM))
};

// A continuous-payment event: its daily payment missions and the reward for all of them.
struct FundCenterContinuePayProduct : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FundCenterContinuePayProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundCenterContinuePayProduct")
  ZOV_FIELDS(
    (std::string, NAME)
    (std::string, BANNER)
    (std::string, DESC)
    (std::string, DETAIL)
    (int32_t, START_TIME)
    (int32_t, END_TIME)
    (int32_t, COMPLETE_STATE)
    (int32_t, EXCHANGE_ITEM)
    (std::vector<ContinuePayItem>, COMPLETE_REWARD)
    (std::vector<ContinuePayMission>, MISSION))
};

// The voyage log pass.
struct FundCenterVoyageLogProduct : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FundCenterVoyageLogProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundCenterVoyageLogProduct")
  ZOV_FIELDS(
    (int32_t, ID)
    (int32_t, GROUP)
    (int64_t, END_DATE)
    (int32_t, PRODUCT_KEY)
    (int32_t, LEVEL)
    (int32_t, EXP)
    (int32_t, PREMIUM)
    (int32_t, WEEK)
    (std::vector<VoyageMission>, MISSION)
    (std::vector<int32_t>, REWARD)  // levels whose normal reward was taken
    (std::vector<int32_t>, REWARD_PREMIUM))  // levels whose premium reward was taken
};

// A received item of the beginner, date-bonus and spending-reward receipts.
struct FundCenterItem : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FundCenterItem, Zov::X::XObject, "Zov.Data.Source.Packet.FundCenterItem")
  ZOV_FIELDS(
    (int32_t, COM_ID)
    (int32_t, ITEM_ID)
    (int32_t, AMOUNT))
};

// The product of a fund purchase.
struct FundCenterProduct : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FundCenterProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundCenterProduct")
  ZOV_FIELDS(
    (int32_t, KEY)
    (int32_t, CREDIT))
};

// The offer lists: each holds one call's `fund_list`.
#define ZOV_FUND_LIST(Name, Offer)                                                          \
  struct Name : Zov::Data::SourceData {                                                     \
    ZOV_RECORD_DECLARE(Name, Zov::Data::SourceData, "Zov.Data.Source.Packet." #Name)        \
    ZOV_FIELDS((std::vector<Offer>, fund_list, Zov::X::kNullCollection))                    \
                                                                                            \
    Name() = default;                                                                       \
    explicit Name(std::vector<Offer> list) : fund_list(std::move(list)) {}                  \
  };
ZOV_FUND_LIST(FundCenterAdvanceAuthList, FundAdvanceAuthProduct)
ZOV_FUND_LIST(FundCenterBankList, FundBankProduct)
ZOV_FUND_LIST(FundCenterBeginnerPayList, FundCenterBeginnerPayProduct)
ZOV_FUND_LIST(FundCenterDateBonusList, FundDateBonusProduct)
ZOV_FUND_LIST(FundCenterBuildingList, FundBuildingProduct)
ZOV_FUND_LIST(FundCenterAttendanceBookList, FundAttendanceBookProduct)
ZOV_FUND_LIST(FundCenterRecordPayList, FundRecordPayProduct)
ZOV_FUND_LIST(FundCenterContinueList, FundCenterContinuePayProduct)
ZOV_FUND_LIST(FundCenterVoyageLogList, FundCenterVoyageLogProduct)
#undef ZOV_FUND_LIST

// A bank withdrawal's result; the handler posts the player's resources after it.
struct FundCenterBankWithdraw : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(FundCenterBankWithdraw, Zov::Data::SourceData, "Zov.Data.Source.Packet.FundCenterBankWithdraw")

  FundCenterBankWithdraw() = default;
  FundCenterBankWithdraw(bool ok, int32_t gold) : result(ok), return_gold(gold) {}

  ZOV_FIELDS(
    (bool, result)
    (int32_t, return_gold))
};

// A deposit's result. A client-state object accepts it, but nothing posts it.
struct FundCenterBankBuy : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(FundCenterBankBuy, Zov::Data::SourceData, "Zov.Data.Source.Packet.FundCenterBankBuy")

  FundCenterBankBuy() = default;
  FundCenterBankBuy(bool ok, std::shared_ptr<Resource> resources) : result(ok), resource(std::move(resources)) {}

  ZOV_FIELDS(
    (bool, result)
    (std::shared_ptr<Resource>, resource))
};

void RegisterFundRecords();

}  // namespace Zov::Data::Source::Packet
