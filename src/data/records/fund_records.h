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
  ZOV_RECORD(FundCenterMenu, Zov::Data::SourceData, "Zov.Data.Source.Packet.FundCenterMenu")
  std::vector<int32_t> EventIds;
  std::map<std::string, int64_t> EventEndTimes;
  int32_t DefaultShowEventKey = 0;

  FundCenterMenu() = default;
  // Throws std::invalid_argument when a menu entry is no decimal integer.
  FundCenterMenu(const std::vector<std::string>& menu, std::map<std::string, int64_t> date, int32_t menu_init);

  static void DescribeFields(Zov::X::Fields<FundCenterMenu>& f) {
    f("EventIds", &FundCenterMenu::EventIds, Zov::X::kNullCollection)
     ("EventEndTimes", &FundCenterMenu::EventEndTimes, Zov::X::kNullCollection)
     ("DefaultShowEventKey", &FundCenterMenu::DefaultShowEventKey);
  }
};

// The tabs that have a reward to take.
struct FundCenterReward : Zov::Data::SourceData {
  ZOV_RECORD(FundCenterReward, Zov::Data::SourceData, "Zov.Data.Source.Packet.FundCenterReward")
  std::vector<int32_t> RewardEventIds;

  FundCenterReward() = default;
  // Throws std::invalid_argument when an entry is no decimal integer.
  explicit FundCenterReward(const std::vector<std::string>& reward);

  static void DescribeFields(Zov::X::Fields<FundCenterReward>& f) {
    f("RewardEventIds", &FundCenterReward::RewardEventIds, Zov::X::kNullCollection);
  }
};

// An advance pack.
struct FundAdvanceAuthProduct : Zov::X::XObject {
  ZOV_RECORD(FundAdvanceAuthProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundAdvanceAuthProduct")
  int32_t ID = 0;
  int32_t PRODUCT_KEY = 0;
  int32_t SHIP_TIME = 0;
  int32_t DRON_TIME = 0;
  int32_t IS_BUY = 0;
  int32_t LEFTOVER_DAY = 0;
  int32_t RECEIPT_COUNT = 0;
  int32_t ITEM = 0;
  int32_t REFRESH_ITEM = 0;
  int32_t DAILY_ITEM = 0;

  static void DescribeFields(Zov::X::Fields<FundAdvanceAuthProduct>& f) {
    f("ID", &FundAdvanceAuthProduct::ID)("PRODUCT_KEY", &FundAdvanceAuthProduct::PRODUCT_KEY)
     ("SHIP_TIME", &FundAdvanceAuthProduct::SHIP_TIME)("DRON_TIME", &FundAdvanceAuthProduct::DRON_TIME)
     ("IS_BUY", &FundAdvanceAuthProduct::IS_BUY)("LEFTOVER_DAY", &FundAdvanceAuthProduct::LEFTOVER_DAY)
     ("RECEIPT_COUNT", &FundAdvanceAuthProduct::RECEIPT_COUNT)("ITEM", &FundAdvanceAuthProduct::ITEM)
     ("REFRESH_ITEM", &FundAdvanceAuthProduct::REFRESH_ITEM)("DAILY_ITEM", &FundAdvanceAuthProduct::DAILY_ITEM);
  }
};

// A bank deposit that pays interest on gold.
struct FundBankProduct : Zov::X::XObject {
  ZOV_RECORD(FundBankProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundBankProduct")
  int32_t KEY = 0;
  std::string NAME;
  int64_t TIME = 0;
  int32_t INTEREST = 0;
  int32_t MIN_CREDIT = 0;
  int32_t MAX_CREDIT = 0;
  bool IS_BUY = false;
  bool IS_USE = false;
  bool IS_BUY_USE = false;
  int64_t END_TIME = 0;
  int32_t FUND_CREDIT = 0;

  static void DescribeFields(Zov::X::Fields<FundBankProduct>& f) {
    f("KEY", &FundBankProduct::KEY)("NAME", &FundBankProduct::NAME)("TIME", &FundBankProduct::TIME)
     ("INTEREST", &FundBankProduct::INTEREST)("MIN_CREDIT", &FundBankProduct::MIN_CREDIT)
     ("MAX_CREDIT", &FundBankProduct::MAX_CREDIT)("IS_BUY", &FundBankProduct::IS_BUY)
     ("IS_USE", &FundBankProduct::IS_USE)("IS_BUY_USE", &FundBankProduct::IS_BUY_USE)
     ("END_TIME", &FundBankProduct::END_TIME)("FUND_CREDIT", &FundBankProduct::FUND_CREDIT);
  }
};

struct BeginnerPayItem : Zov::X::XObject {
  ZOV_RECORD(BeginnerPayItem, Zov::X::XObject, "Zov.Data.Source.Packet.BeginnerPayItem")
  int32_t COM_ID = 0;
  int32_t ITEM_ID = 0;
  int32_t AMOUNT = 0;

  static void DescribeFields(Zov::X::Fields<BeginnerPayItem>& f) {
    f("COM_ID", &BeginnerPayItem::COM_ID)("ITEM_ID", &BeginnerPayItem::ITEM_ID)("AMOUNT", &BeginnerPayItem::AMOUNT);
  }
};

// A beginner pack.
struct FundCenterBeginnerPayProduct : Zov::X::XObject {
  ZOV_RECORD(FundCenterBeginnerPayProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundCenterBeginnerPayProduct")
  int32_t ID = 0;
  std::string NAME;
  std::string BANNER;
  std::string DESC;
  int32_t SEND_TYPE = 0;
  int32_t STATE = 0;
  int32_t LEFTOVER_GOLD = 0;
  int64_t END_TIME = 0;
  std::vector<BeginnerPayItem> ITEM;

  static void DescribeFields(Zov::X::Fields<FundCenterBeginnerPayProduct>& f) {
    f("ID", &FundCenterBeginnerPayProduct::ID)("NAME", &FundCenterBeginnerPayProduct::NAME)
     ("BANNER", &FundCenterBeginnerPayProduct::BANNER)("DESC", &FundCenterBeginnerPayProduct::DESC)
     ("SEND_TYPE", &FundCenterBeginnerPayProduct::SEND_TYPE)("STATE", &FundCenterBeginnerPayProduct::STATE)
     ("LEFTOVER_GOLD", &FundCenterBeginnerPayProduct::LEFTOVER_GOLD)
     ("END_TIME", &FundCenterBeginnerPayProduct::END_TIME)("ITEM", &FundCenterBeginnerPayProduct::ITEM);
  }

  bool ShouldRecieve() const { return STATE == 1; }
};

// A pack paid once that gives a daily reward for `DAYS` days.
struct FundDateBonusProduct : Zov::X::XObject {
  ZOV_RECORD(FundDateBonusProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundDateBonusProduct")

  // The value of `TAG`.
  enum class Tag : int32_t { None = 0, New = 1, Hot = 2, BigSale = 3 };

  struct Item : Zov::X::XObject {
    ZOV_RECORD(Item, Zov::X::XObject, "Zov.Data.Source.Packet.FundDateBonusProduct.Item")
    int32_t COM_ID = 0;
    int32_t ITEM_ID = 0;
    int32_t AMOUNT = 0;

    static void DescribeFields(Zov::X::Fields<Item>& f) {
      f("COM_ID", &Item::COM_ID)("ITEM_ID", &Item::ITEM_ID)("AMOUNT", &Item::AMOUNT);
    }
  };

  int32_t ID = 0;
  std::string NAME;
  std::string DESC;
  std::string BANNER;
  int32_t PRODUCT_KEY = 0;
  int32_t TAG = 0;
  int32_t IS_BUY = 0;
  int32_t LEFTOVER_DAY = 0;
  int32_t RECEIPT_COUNT = 0;
  int32_t DAYS = 0;
  std::vector<FundDateBonusProduct::Item> ITEM;
  std::vector<FundDateBonusProduct::Item> REFRESH_ITEM;

  static void DescribeFields(Zov::X::Fields<FundDateBonusProduct>& f) {
    f("ID", &FundDateBonusProduct::ID)("NAME", &FundDateBonusProduct::NAME)("DESC", &FundDateBonusProduct::DESC)
     ("BANNER", &FundDateBonusProduct::BANNER)("PRODUCT_KEY", &FundDateBonusProduct::PRODUCT_KEY)
     ("TAG", &FundDateBonusProduct::TAG)("IS_BUY", &FundDateBonusProduct::IS_BUY)
     ("LEFTOVER_DAY", &FundDateBonusProduct::LEFTOVER_DAY)("RECEIPT_COUNT", &FundDateBonusProduct::RECEIPT_COUNT)
     ("DAYS", &FundDateBonusProduct::DAYS)("ITEM", &FundDateBonusProduct::ITEM)
     ("REFRESH_ITEM", &FundDateBonusProduct::REFRESH_ITEM);
  }

  bool IsBuyProduct() const { return IS_BUY == 1; }
};

// The building fund, whose missions are mission records.
struct FundBuildingProduct : Zov::X::XObject {
  ZOV_RECORD(FundBuildingProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundBuildingProduct")
  int32_t ID = 0;
  int32_t PRODUCT_KEY = 0;
  int32_t IS_BUY = 0;
  std::vector<Mission> MISSION;

  static void DescribeFields(Zov::X::Fields<FundBuildingProduct>& f) {
    f("ID", &FundBuildingProduct::ID)("PRODUCT_KEY", &FundBuildingProduct::PRODUCT_KEY)
     ("IS_BUY", &FundBuildingProduct::IS_BUY)("MISSION", &FundBuildingProduct::MISSION);
  }

  bool IsBuyProduct() const { return IS_BUY == 1; }
  // Every mission complete (flags 3); true without missions.
  bool IsCompleteAllMissions() const;
};

// An attendance book.
struct FundAttendanceBookProduct : Zov::X::XObject {
  ZOV_RECORD(FundAttendanceBookProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundAttendanceBookProduct")

  // The value of an item's `STATE`.
  enum class State : int32_t { Lock = 0, ReadyToReward = 1, Complete = 2 };

  struct Item : Zov::X::XObject {
    ZOV_RECORD(Item, Zov::X::XObject, "Zov.Data.Source.Packet.FundAttendanceBookProduct.Item")
    int32_t COM_ID = 0;
    int32_t ITEM_ID = 0;
    int32_t AMOUNT = 0;
    int32_t STATE = 0;

    static void DescribeFields(Zov::X::Fields<Item>& f) {
      f("COM_ID", &Item::COM_ID)("ITEM_ID", &Item::ITEM_ID)("AMOUNT", &Item::AMOUNT)("STATE", &Item::STATE);
    }
  };

  int32_t ID = 0;
  int32_t PRODUCT_KEY = 0;
  std::string NAME;
  std::string DESC;
  std::string BANNER;
  int32_t IS_BUY = 0;
  int64_t END_TIME = 0;
  std::vector<FundAttendanceBookProduct::Item> ITEM;

  static void DescribeFields(Zov::X::Fields<FundAttendanceBookProduct>& f) {
    f("ID", &FundAttendanceBookProduct::ID)("PRODUCT_KEY", &FundAttendanceBookProduct::PRODUCT_KEY)
     ("NAME", &FundAttendanceBookProduct::NAME)("DESC", &FundAttendanceBookProduct::DESC)
     ("BANNER", &FundAttendanceBookProduct::BANNER)("IS_BUY", &FundAttendanceBookProduct::IS_BUY)
     ("END_TIME", &FundAttendanceBookProduct::END_TIME)("ITEM", &FundAttendanceBookProduct::ITEM);
  }

  // Some item is ready to reward.
  bool IsLeftReward() const;
};

// A spending-reward event: the gold paid in its window and its reward steps.
struct FundRecordPayProduct : Zov::X::XObject {
  ZOV_RECORD(FundRecordPayProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundRecordPayProduct")

  // The value of a step's `STATE`.
  enum class State : int32_t { Process = 0, ReadyToReward = 1, Complete = 2 };

  struct Item : Zov::X::XObject {
    ZOV_RECORD(Item, Zov::X::XObject, "Zov.Data.Source.Packet.FundRecordPayProduct.Item")
    int32_t COM_ID = 0;
    int32_t ITEM_ID = 0;
    int32_t AMOUNT = 0;
    int32_t ACCENT = 0;  // 1: shown highlighted

    static void DescribeFields(Zov::X::Fields<Item>& f) {
      f("COM_ID", &Item::COM_ID)("ITEM_ID", &Item::ITEM_ID)("AMOUNT", &Item::AMOUNT)("ACCENT", &Item::ACCENT);
    }
  };

  struct Product : Zov::X::XObject {
    ZOV_RECORD(Product, Zov::X::XObject, "Zov.Data.Source.Packet.FundRecordPayProduct.Product")
    int32_t ID = 0;
    int32_t PAID_GOLD = 0;
    int32_t GOLD_AMOUNT = 0;
    int32_t STATE = 0;
    std::vector<FundRecordPayProduct::Item> ITEM;

    static void DescribeFields(Zov::X::Fields<Product>& f) {
      f("ID", &Product::ID)("PAID_GOLD", &Product::PAID_GOLD)("GOLD_AMOUNT", &Product::GOLD_AMOUNT)
       ("STATE", &Product::STATE)("ITEM", &Product::ITEM);
    }
  };

  int32_t ID = 0;
  int64_t START_DATE = 0;
  int64_t END_DATE = 0;
  int32_t RECORD_PAID_GOLD = 0;
  std::vector<FundRecordPayProduct::Product> PRODUCT;

  static void DescribeFields(Zov::X::Fields<FundRecordPayProduct>& f) {
    f("ID", &FundRecordPayProduct::ID)("START_DATE", &FundRecordPayProduct::START_DATE)
     ("END_DATE", &FundRecordPayProduct::END_DATE)("RECORD_PAID_GOLD", &FundRecordPayProduct::RECORD_PAID_GOLD)
     ("PRODUCT", &FundRecordPayProduct::PRODUCT);
  }

  // The first step with that id, or null.
  const FundRecordPayProduct::Product* GetProduct(int32_t productId) const;
  // True when END_DATE is 0 or lies before the game clock's now.
  bool IsPassed() const;
};

struct ContinuePayItem : Zov::X::XObject {
  ZOV_RECORD(ContinuePayItem, Zov::X::XObject, "Zov.Data.Source.Packet.ContinuePayItem")
  int32_t COM_ID = 0;
  int32_t ITEM_ID = 0;
  int32_t AMOUNT = 0;
  int32_t ACCENT = 0;

  static void DescribeFields(Zov::X::Fields<ContinuePayItem>& f) {
    f("COM_ID", &ContinuePayItem::COM_ID)("ITEM_ID", &ContinuePayItem::ITEM_ID)("AMOUNT", &ContinuePayItem::AMOUNT)
     ("ACCENT", &ContinuePayItem::ACCENT);
  }
};

// One day's payment mission.
struct ContinuePayMission : Zov::X::XObject {
  ZOV_RECORD(ContinuePayMission, Zov::X::XObject, "Zov.Data.Source.Packet.ContinuePayMission")
  int32_t DAY = 0;
  int32_t PAID_GOLD = 0;
  int32_t MAX_AMOUNT = 0;
  int32_t STATE = 0;
  int32_t RECORD_PAID_GOLD = 0;
  int32_t RECEIPT_AMOUNT = 0;
  std::vector<ContinuePayItem> ITEM;

  static void DescribeFields(Zov::X::Fields<ContinuePayMission>& f) {
    f("DAY", &ContinuePayMission::DAY)("PAID_GOLD", &ContinuePayMission::PAID_GOLD)
     ("MAX_AMOUNT", &ContinuePayMission::MAX_AMOUNT)("STATE", &ContinuePayMission::STATE)
     ("RECORD_PAID_GOLD", &ContinuePayMission::RECORD_PAID_GOLD)
     ("RECEIPT_AMOUNT", &ContinuePayMission::RECEIPT_AMOUNT)("ITEM", &ContinuePayMission::ITEM);
  }
};

// A continuous-payment event: its daily payment missions and the reward for all of them.
struct FundCenterContinuePayProduct : Zov::X::XObject {
  ZOV_RECORD(FundCenterContinuePayProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundCenterContinuePayProduct")
  std::string NAME;
  std::string BANNER;
  std::string DESC;
  std::string DETAIL;
  int32_t START_TIME = 0;
  int32_t END_TIME = 0;
  int32_t COMPLETE_STATE = 0;
  int32_t EXCHANGE_ITEM = 0;
  std::vector<ContinuePayItem> COMPLETE_REWARD;
  std::vector<ContinuePayMission> MISSION;

  static void DescribeFields(Zov::X::Fields<FundCenterContinuePayProduct>& f) {
    f("NAME", &FundCenterContinuePayProduct::NAME)("BANNER", &FundCenterContinuePayProduct::BANNER)
     ("DESC", &FundCenterContinuePayProduct::DESC)("DETAIL", &FundCenterContinuePayProduct::DETAIL)
     ("START_TIME", &FundCenterContinuePayProduct::START_TIME)("END_TIME", &FundCenterContinuePayProduct::END_TIME)
     ("COMPLETE_STATE", &FundCenterContinuePayProduct::COMPLETE_STATE)
     ("EXCHANGE_ITEM", &FundCenterContinuePayProduct::EXCHANGE_ITEM)
     ("COMPLETE_REWARD", &FundCenterContinuePayProduct::COMPLETE_REWARD)
     ("MISSION", &FundCenterContinuePayProduct::MISSION);
  }
};

// The voyage log pass.
struct FundCenterVoyageLogProduct : Zov::X::XObject {
  ZOV_RECORD(FundCenterVoyageLogProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundCenterVoyageLogProduct")
  int32_t ID = 0;
  int32_t GROUP = 0;
  int64_t END_DATE = 0;
  int32_t PRODUCT_KEY = 0;
  int32_t LEVEL = 0;
  int32_t EXP = 0;
  int32_t PREMIUM = 0;
  int32_t WEEK = 0;
  std::vector<VoyageMission> MISSION;
  std::vector<int32_t> REWARD;          // levels whose normal reward was taken
  std::vector<int32_t> REWARD_PREMIUM;  // levels whose premium reward was taken

  static void DescribeFields(Zov::X::Fields<FundCenterVoyageLogProduct>& f) {
    f("ID", &FundCenterVoyageLogProduct::ID)("GROUP", &FundCenterVoyageLogProduct::GROUP)
     ("END_DATE", &FundCenterVoyageLogProduct::END_DATE)("PRODUCT_KEY", &FundCenterVoyageLogProduct::PRODUCT_KEY)
     ("LEVEL", &FundCenterVoyageLogProduct::LEVEL)("EXP", &FundCenterVoyageLogProduct::EXP)
     ("PREMIUM", &FundCenterVoyageLogProduct::PREMIUM)("WEEK", &FundCenterVoyageLogProduct::WEEK)
     ("MISSION", &FundCenterVoyageLogProduct::MISSION)("REWARD", &FundCenterVoyageLogProduct::REWARD)
     ("REWARD_PREMIUM", &FundCenterVoyageLogProduct::REWARD_PREMIUM);
  }
};

// A received item of the beginner, date-bonus and spending-reward receipts.
struct FundCenterItem : Zov::X::XObject {
  ZOV_RECORD(FundCenterItem, Zov::X::XObject, "Zov.Data.Source.Packet.FundCenterItem")
  int32_t COM_ID = 0;
  int32_t ITEM_ID = 0;
  int32_t AMOUNT = 0;

  static void DescribeFields(Zov::X::Fields<FundCenterItem>& f) {
    f("COM_ID", &FundCenterItem::COM_ID)("ITEM_ID", &FundCenterItem::ITEM_ID)("AMOUNT", &FundCenterItem::AMOUNT);
  }
};

// The product of a fund purchase.
struct FundCenterProduct : Zov::X::XObject {
  ZOV_RECORD(FundCenterProduct, Zov::X::XObject, "Zov.Data.Source.Packet.FundCenterProduct")
  int32_t KEY = 0;
  int32_t CREDIT = 0;

  static void DescribeFields(Zov::X::Fields<FundCenterProduct>& f) {
    f("KEY", &FundCenterProduct::KEY)("CREDIT", &FundCenterProduct::CREDIT);
  }
};

// The offer lists: each holds one call's `fund_list`.
#define ZOV_FUND_LIST(Name, Offer)                                                          \
  struct Name : Zov::Data::SourceData {                                                     \
    ZOV_RECORD(Name, Zov::Data::SourceData, "Zov.Data.Source.Packet." #Name)                \
    std::vector<Offer> fund_list;                                                           \
                                                                                            \
    Name() = default;                                                                       \
    explicit Name(std::vector<Offer> list) : fund_list(std::move(list)) {}                  \
                                                                                            \
    static void DescribeFields(Zov::X::Fields<Name>& f) {                                   \
      f("fund_list", &Name::fund_list, Zov::X::kNullCollection);                            \
    }                                                                                       \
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
  ZOV_RECORD(FundCenterBankWithdraw, Zov::Data::SourceData, "Zov.Data.Source.Packet.FundCenterBankWithdraw")
  bool result = false;
  int32_t return_gold = 0;

  FundCenterBankWithdraw() = default;
  FundCenterBankWithdraw(bool ok, int32_t gold) : result(ok), return_gold(gold) {}

  static void DescribeFields(Zov::X::Fields<FundCenterBankWithdraw>& f) {
    f("result", &FundCenterBankWithdraw::result)("return_gold", &FundCenterBankWithdraw::return_gold);
  }
};

// A deposit's result. A client-state object accepts it, but nothing posts it.
struct FundCenterBankBuy : Zov::Data::SourceData {
  ZOV_RECORD(FundCenterBankBuy, Zov::Data::SourceData, "Zov.Data.Source.Packet.FundCenterBankBuy")
  bool result = false;
  std::shared_ptr<Resource> resource;

  FundCenterBankBuy() = default;
  FundCenterBankBuy(bool ok, std::shared_ptr<Resource> resources) : result(ok), resource(std::move(resources)) {}

  static void DescribeFields(Zov::X::Fields<FundCenterBankBuy>& f) {
    f("result", &FundCenterBankBuy::result)("resource", &FundCenterBankBuy::resource);
  }
};

void RegisterFundRecords();

}  // namespace Zov::Data::Source::Packet
