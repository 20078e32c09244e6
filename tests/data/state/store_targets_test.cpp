// The item stores: order and grouping, prices under the running discounts,
// the discount timers' refreshes, and which buff products a list shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/skin_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/store_targets.h"
#include "data/store/categories/store.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace Table = Zov::Table;

// Each test starts its clock at this second and writes discount times as offsets from it. A test
// loads the store tables, sends a product list with its discounts through the Manager, and reads
// products, prices and events back through Manager::Store. The inventory and buff stores also keep
// timers, so running the loop changes their prices without another record; held items and station
// buffs arrive as records of their own. Tables must be loaded before the list that refers to them.
constexpr int64_t kNow = 2'000'000'000;

class StoreTargetsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Manager::Reset();
  }
  // Gives only the item and the sale flag; prices and sort order come from the tables.
  static P::ProductInfo Info(int32_t item, int32_t sell = 1) {
    P::ProductInfo info;
    info.ITEM = item;
    info.IS_SELL = sell;
    return info;
  }
  // The items are a comma-separated list of ids saying whom the discount concerns, while the
  // prices map each id to its reduced price. The id stays unset, so tests that compare event ids
  // set it themselves.
  static P::DiscountInfo Discount(const std::string& items, int64_t start, int64_t end,
                                  std::map<int32_t, int32_t> prices) {
    P::DiscountInfo discount;
    discount.item_id = items;
    discount.start_time = start;
    discount.end_time = end;
    discount.discount_result = std::move(prices);
    return discount;
  }
};

TEST_F(StoreTargetsTest, ItemStorePricesFollowTheDiscountsAndTheirTimers) {
  // Rows 9 and 10 tie on SORT 5, so their keys must decide. KIND 7 has no category, which leaves
  // item 13 outside the grouped lists.
  ASSERT_TRUE(Table::Manager::store_common.LoadTable(
      R"([{"KEY":9,"KIND":1,"SORT":5,"ITEM":11,"CASH":100},{"KEY":10,"KIND":1,"SORT":5,"ITEM":12,"CASH":200},
          {"KEY":3,"KIND":1,"SORT":1,"ITEM":14,"CASH":10},{"KEY":4,"KIND":7,"ITEM":13,"CASH":50}])",
      false));
  int announced = 0;
  const auto onChange =
      Zov::Data::MakeCallback<T::StoreInventory>([&announced](const std::shared_ptr<T::StoreInventory>&) { ++announced; });
  Manager::AddOnChangeTargetDataCallback<T::StoreInventory>(onChange);
  auto record = std::make_shared<P::StoreInventoryProductList>(
      std::map<std::string, P::ProductInfo>{{"10", Info(12)}, {"9", Info(11)}, {"3", Info(14)}, {"4", Info(13)}},
      std::vector<P::DiscountInfo>{Discount("11", kNow - 1800, kNow + 1800, {{11, 80}}),
                                   Discount("11", kNow - 10, kNow + 5000, {{11, 70}}),   // later in the list wins
                                   Discount("12", kNow + 10, kNow + 20, {{12, 150}}),     // not begun yet
                                   Discount("14", kNow - 20, kNow - 10, {{14, 1}})});     // over
  Manager::UpdateSourceData({record});
  const auto store = Manager::Store::Inventory();
  // The KIND 1 rows land in the Recommend category.
  const auto& recommend = store->Categories().at(T::StoreInventory::StoreInventoryCategory::Kind::Recommend)->Products;
  std::vector<int32_t> order;
  for (const auto& product : recommend) order.push_back(product->key());
  EXPECT_EQ(order, (std::vector<int32_t>{14, 11, 12})) << "by SORT, then by row KEY";
  ASSERT_NE(store->GetProduct(13), nullptr) << "a kind without a category is still a product";
  EXPECT_EQ(store->GetProduct(11)->Price, 70);
  EXPECT_EQ(store->GetProduct(12)->Price, 200);
  EXPECT_EQ(store->GetProduct(14)->Price, 10);
  EXPECT_EQ(store->LastUpdateState, T::StoreInventory::State::UpdateList);

  announced = 0;
  // Passes kNow + 10, where the discount for item 12 begins: its price goes from 200 to 150
  // through the timer alone, and the state changes from UpdateList to Refresh.
  RunFor(10.5);
  EXPECT_EQ(store->GetProduct(12)->Price, 150) << "the discount's begin";
  EXPECT_EQ(store->LastUpdateState, T::StoreInventory::State::Refresh);
  EXPECT_GE(announced, 1);
  // The clock now stands 20.5 s after the start, past the discount's end at 20 s, so the table's
  // price returns.
  RunFor(10.0);
  EXPECT_EQ(store->GetProduct(12)->Price, 200) << "its end";
  // The callback refers to a local counter, so it has to be removed before the test returns.
  Manager::RemoveOnChangeTargetDataCallback<T::StoreInventory>(onChange);
}

TEST_F(StoreTargetsTest, BuffProductsShowBySaleHoldingsAndTheDepartList) {
  // Item 500 is off sale, 501 is on sale and on the depart list, and 502 is of another kind and
  // has no row in the item table.
  ASSERT_TRUE(Table::Manager::store_buff.LoadTable(
      R"([{"KEY":1,"KIND":2,"IS_SELL":0,"ITEM":500,"SORT":1,"DEPART":0},
          {"KEY":2,"KIND":2,"IS_SELL":1,"ITEM":501,"SORT":2,"DEPART":1},
          {"KEY":3,"KIND":1,"IS_SELL":1,"ITEM":502,"SORT":1}])",
      false));
  ASSERT_TRUE(Table::Manager::item_base.LoadTable(R"([{"KEY":500,"CASH":30},{"KEY":501,"CASH":40}])", false));
  Manager::UpdateSourceData({std::make_shared<P::StoreBuffProductList>(
      std::map<std::string, P::ProductInfo>{{"1", Info(500, 0)}, {"2", Info(501)}, {"3", Info(502)}},
      std::vector<P::DiscountInfo>{})});
  const auto store = Manager::Store::Buff();
  ASSERT_EQ(store->Categories().size(), 2u);
  EXPECT_EQ(store->Categories().begin()->first, 1);
  const auto& kind2 = *store->Categories().at(2);
  EXPECT_EQ(store->GetProduct(500)->Price, 30) << "the item's price";
  EXPECT_EQ(store->GetProduct(502)->Price, 0) << "no item row";
  using List = T::StoreBuff::List;
  // Only 501 shows at first, and it counts in both lists: being on the depart list does not take
  // it out of the normal one.
  EXPECT_EQ(kind2.GetShowItemCount(List::Normal), 1);
  EXPECT_EQ(kind2.GetShowItemCount(List::Depart), 1);
  P::Item held;
  // The record carries the item id as text, while the store looks the product up by number.
  held.item_id = "500";
  held.amount = 2;
  Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{held})});
  EXPECT_TRUE(store->GetProduct(500)->IsShow(List::Normal)) << "held, though not on sale";
  EXPECT_FALSE(store->GetProduct(500)->IsShow(List::Depart));
  // Holding item 500 raises the normal count from 1 to 2 without a new product list. The category
  // reference taken earlier stays usable because only a product list replaces the categories.
  EXPECT_EQ(kind2.GetShowItemCount(List::Normal), 2);
}

// A product a screen still holds outlives the list that made it: the next
// record replaces every category, and the old product must not reach freed
// memory through its category.
TEST_F(StoreTargetsTest, AHeldBuffProductsCategoryLinkSurvivesTheNextList) {
  ASSERT_TRUE(Table::Manager::store_buff.LoadTable(
      R"([{"KEY":1,"KIND":2,"IS_SELL":1,"ITEM":500,"SORT":1},{"KEY":2,"KIND":3,"IS_SELL":1,"ITEM":501,"SORT":1}])",
      false));
  // Builds a fresh record with the same content each time, so the second update differs from the
  // first in nothing but its arrival.
  const auto list = [] {
    return std::make_shared<P::StoreBuffProductList>(
        std::map<std::string, P::ProductInfo>{{"1", Info(500)}, {"2", Info(501)}}, std::vector<P::DiscountInfo>{});
  };
  Manager::UpdateSourceData({list()});
  const auto store = Manager::Store::Buff();
  const auto held = store->GetProduct(500);
  ASSERT_NE(held, nullptr);
  // The link is weak: it has to be locked for use, and the product does not keep its category
  // alive.
  ASSERT_NE(held->Category.lock(), nullptr);
  EXPECT_EQ(held->Category.lock()->key, 2);
  // Even an identical list replaces the categories. The test holds the old product, but nothing
  // holds its old category any more.
  Manager::UpdateSourceData({list()});
  EXPECT_EQ(held->Category.lock(), nullptr) << "its list is gone";
  const auto current = store->GetProduct(501);
  ASSERT_NE(current->Category.lock(), nullptr);
  EXPECT_EQ(current->Category.lock()->key, 3);
  // The link must lead to the very object in the store's map, not to a copy with the same key.
  EXPECT_EQ(current->Category.lock(), store->Categories().at(3));
}

TEST_F(StoreTargetsTest, BuffProductsFindTheirHeldItemAndRunningBuff) {
  // Three products of one kind with SORT 1, 2 and 3, so that which product counts as first is
  // unambiguous.
  ASSERT_TRUE(Table::Manager::store_buff.LoadTable(
      R"([{"KEY":1,"KIND":2,"IS_SELL":1,"ITEM":500,"SORT":1},
          {"KEY":2,"KIND":2,"IS_SELL":1,"ITEM":501,"SORT":2},
          {"KEY":3,"KIND":2,"IS_SELL":1,"ITEM":502,"SORT":3}])",
      false));
  ASSERT_TRUE(Table::Manager::item_base.LoadTable(R"([{"KEY":500},{"KEY":501},{"KEY":502}])", false));
  Manager::UpdateSourceData({std::make_shared<P::StoreBuffProductList>(
      std::map<std::string, P::ProductInfo>{{"1", Info(500)}, {"2", Info(501)}, {"3", Info(502)}},
      std::vector<P::DiscountInfo>{})});
  const auto store = Manager::Store::Buff();
  const auto& kind2 = *store->Categories().at(2);
  ASSERT_NE(kind2.TableItem(), nullptr);
  EXPECT_EQ(kind2.TableItem()->KEY, 1) << "the row of the first product";
  EXPECT_EQ(kind2.ActivateBuff(), nullptr) << "no buff runs";
  EXPECT_EQ(store->GetProduct(500)->Item(), nullptr) << "not held";

  P::Item held;
  held.item_id = "500";
  held.amount = 2;
  Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{held})});
  // The product finds its held item although the inventory record came after the product list.
  ASSERT_NE(store->GetProduct(500)->Item(), nullptr);
  EXPECT_EQ(store->GetProduct(500)->Item()->Count, 2);

  // Buffs from the second and third products run: the category's is the second's.
  const auto buff = [](const char* id, int32_t item) {
    P::StationBuff record;
    record.id = id;
    record.start_time = kNow - 10;
    record.end_time = kNow + 100;
    record.use_item_id = item;
    return record;
  };
  // The list names b3 before b2, so an answer taken from record order would be b3. The category
  // goes through its products in order instead, and reaches 501 before 502.
  Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{buff("b3", 502), buff("b2", 501)})});
  EXPECT_EQ(store->GetProduct(500)->Buff(), nullptr);
  ASSERT_NE(store->GetProduct(501)->Buff(), nullptr);
  EXPECT_EQ(store->GetProduct(501)->Buff()->key(), "b2");
  ASSERT_NE(kind2.ActivateBuff(), nullptr);
  EXPECT_EQ(kind2.ActivateBuff(), store->GetProduct(501)->Buff());
}

TEST_F(StoreTargetsTest, ResourceProductsGroupByKindWithTheFirstNamedProductsEvent) {
  // Item 700 is sold by rows 1 and 3, so a discount naming it has two candidates. SORT puts row 3
  // (1) ahead of row 1 (2), although row 1 has the lower key.
  ASSERT_TRUE(Table::Manager::store_resource.LoadTable(
      R"([{"KEY":1,"KIND":2,"ITEM":700,"SORT":2},
          {"KEY":2,"KIND":2,"ITEM":701,"SORT":1},
          {"KEY":3,"KIND":3,"ITEM":700,"SORT":1}])",
      false));
  const auto discount = [](int32_t id, const std::string& items, int64_t start, int64_t end, std::map<int32_t, int32_t> prices) {
    auto info = Discount(items, start, end, std::move(prices));
    info.id = id;
    return info;
  };
  // Item 999 in the first discount is sold by no row and is passed over without spoiling the rest
  // of the list. Discounts 6 and 8 both concern 701, to show which one stays, and 9 ended a second
  // ago.
  Manager::UpdateSourceData({std::make_shared<P::StoreResourceProductList>(
      Zov::X::Dict<P::ProductInfo>{{"1", Info(700)}, {"2", Info(701)}, {"3", Info(700)}},
      std::vector<P::DiscountInfo>{discount(5, "700,999", kNow - 10, kNow + 10, {{700, 50}}),
                                   discount(6, "701", kNow - 10, kNow + 10, {{701, 20}}),
                                   discount(8, "701", kNow, kNow, {{701, 15}}),  // both ends count
                                   discount(9, "700", kNow - 20, kNow - 1, {{700, 1}})})});
  const auto store = Manager::Store::Resource();
  const auto kind = [](int32_t k) { return static_cast<Zov::Data::EResourceType>(k); };
  // Lists the products of one kind by their keys in the record, in the store's order.
  const auto keys = [&store](Zov::Data::EResourceType k) {
    std::vector<std::string> out;
    for (const auto& product : store->Products.at(k)) out.push_back(product->MetaKey);
    return out;
  };
  ASSERT_EQ(store->Products.size(), 2u);
  EXPECT_EQ(keys(kind(2)), (std::vector<std::string>{"2", "1"})) << "by SORT";
  EXPECT_EQ(keys(kind(3)), (std::vector<std::string>{"3"}));
  // Item 700 names the first product in sorted order that sells it: row 3.
  const auto& row3 = store->Products.at(kind(3))[0];
  ASSERT_NE(row3->Event_, nullptr);
  EXPECT_EQ(row3->Event_->Id, 5);
  EXPECT_EQ(row3->Event_->DiscountPrice, 50);
  // Row 1 sells 700 as well but gets no event: discount 5 went to row 3 alone, and discount 9 is
  // over.
  EXPECT_EQ(store->Products.at(kind(2))[1]->Event_, nullptr) << "the passed discount attaches nothing";
  const auto& row2 = store->Products.at(kind(2))[0];
  ASSERT_NE(row2->Event_, nullptr);
  // Discount 8 starts and ends at kNow, so it counts only because both end points belong to its
  // time.
  EXPECT_EQ(row2->Event_->Id, 8) << "a later discount replaces the event";
  EXPECT_EQ(row2->Event_->DiscountPrice, 15);

  // The next record empties every list; a kind it lacks keeps an empty list.
  Manager::UpdateSourceData({std::make_shared<P::StoreResourceProductList>(
      Zov::X::Dict<P::ProductInfo>{{"1", Info(700)}}, std::vector<P::DiscountInfo>{})});
  const auto again = Manager::Store::Resource();
  ASSERT_EQ(again->Products.count(kind(3)), 1u);
  EXPECT_TRUE(again->Products.at(kind(3)).empty());
  EXPECT_EQ(again->Products.at(kind(2)).size(), 1u);
  // Events belong to the discounts of one record: row 1 comes back without one.
  EXPECT_EQ(again->Products.at(kind(2))[0]->Event_, nullptr);
}

// Item 500 is discounted from the start until 10 s, and item 501 from 10 s to 20 s, so one moment
// has to raise one price and lower the other.
TEST_F(StoreTargetsTest, BuffPricesFollowTheirDiscountTimersUntilTheNextRecord) {
  ASSERT_TRUE(Table::Manager::store_buff.LoadTable(
      R"([{"KEY":1,"KIND":2,"IS_SELL":1,"ITEM":500,"SORT":1},{"KEY":2,"KIND":2,"IS_SELL":1,"ITEM":501,"SORT":2}])",
      false));
  ASSERT_TRUE(Table::Manager::item_base.LoadTable(R"([{"KEY":500,"CASH":30},{"KEY":501,"CASH":40}])", false));
  int announced = 0;
  const auto onChange =
      Zov::Data::MakeCallback<T::StoreBuff>([&announced](const std::shared_ptr<T::StoreBuff>&) { ++announced; });
  Manager::AddOnChangeTargetDataCallback<T::StoreBuff>(onChange);
  Manager::UpdateSourceData({std::make_shared<P::StoreBuffProductList>(
      std::map<std::string, P::ProductInfo>{{"1", Info(500)}, {"2", Info(501)}},
      std::vector<P::DiscountInfo>{Discount("500", kNow - 10, kNow + 10, {{500, 20}}),
                                   Discount("501", kNow + 10, kNow + 20, {{501, 25}})})});
  const auto store = Manager::Store::Buff();
  EXPECT_EQ(store->GetProduct(500)->Price, 20);
  // The discount for 501 has not begun, so the item's own price of 40 holds.
  EXPECT_EQ(store->GetProduct(501)->Price, 40);
  EXPECT_EQ(store->LastUpdateState, T::StoreBuff::State::UpdateList);
  // One discount ends where the next begins: both timers end in one frame,
  // and whichever runs last must not bring the ended price back.
  announced = 0;
  RunFor(10.5);
  EXPECT_EQ(store->GetProduct(500)->Price, 30) << "the first discount's end";
  EXPECT_EQ(store->GetProduct(501)->Price, 25) << "the second's begin";
  EXPECT_EQ(store->LastUpdateState, T::StoreBuff::State::Refresh);
  EXPECT_GE(announced, 1);

  // A new record stops the old timers: the second discount's end changes nothing.
  Manager::UpdateSourceData({std::make_shared<P::StoreBuffProductList>(
      std::map<std::string, P::ProductInfo>{{"1", Info(500)}, {"2", Info(501)}},
      std::vector<P::DiscountInfo>{Discount("501", kNow - 10, kNow + 1000, {{501, 5}})})});
  EXPECT_EQ(store->LastUpdateState, T::StoreBuff::State::UpdateList);
  EXPECT_EQ(store->GetProduct(501)->Price, 5);
  // Runs to 20.5 s, past the old end. A timer left over from the first list would show up as a
  // Refresh state, even if the price came out the same.
  RunFor(10.0);
  EXPECT_EQ(store->GetProduct(501)->Price, 5);
  EXPECT_EQ(store->LastUpdateState, T::StoreBuff::State::UpdateList);
  Manager::RemoveOnChangeTargetDataCallback<T::StoreBuff>(onChange);
}

// A store reset replaces the item and buff store targets; a screen may still
// hold an old one, whose discount timers then run on, and must not announce
// the targets that replaced theirs.
TEST_F(StoreTargetsTest, ADiscountTimerOfAReplacedStoreAnnouncesNothing) {
  ASSERT_TRUE(Table::Manager::store_buff.LoadTable(R"([{"KEY":1,"KIND":2,"IS_SELL":1,"ITEM":500,"SORT":1}])", false));
  ASSERT_TRUE(Table::Manager::store_common.LoadTable(R"([{"KEY":9,"KIND":1,"SORT":5,"ITEM":11,"CASH":100}])", false));
  ASSERT_TRUE(Table::Manager::item_base.LoadTable(R"([{"KEY":500,"CASH":30}])", false));
  Manager::UpdateSourceData({std::make_shared<P::StoreBuffProductList>(
      std::map<std::string, P::ProductInfo>{{"1", Info(500)}},
      std::vector<P::DiscountInfo>{Discount("500", kNow - 10, kNow + 10, {{500, 20}})})});
  Manager::UpdateSourceData({std::make_shared<P::StoreInventoryProductList>(
      std::map<std::string, P::ProductInfo>{{"9", Info(11)}},
      std::vector<P::DiscountInfo>{Discount("11", kNow - 10, kNow + 10, {{11, 70}})})});
  // Holding the old targets keeps them, and their pending discount ends at 10 s, alive across the
  // reset.
  const auto oldBuff = Manager::Store::Buff();
  const auto oldInventory = Manager::Store::Inventory();
  ASSERT_EQ(oldBuff->GetProduct(500)->Price, 20);
  Manager::Reset();
  int announced = 0;
  const auto onBuff = Zov::Data::MakeCallback<T::StoreBuff>([&](const std::shared_ptr<T::StoreBuff>&) { ++announced; });
  const auto onInventory =
      Zov::Data::MakeCallback<T::StoreInventory>([&](const std::shared_ptr<T::StoreInventory>&) { ++announced; });
  // Registered after the reset and by target type, so a call could only concern the new targets,
  // which have received no record.
  Manager::AddOnChangeTargetDataCallback<T::StoreBuff>(onBuff);
  Manager::AddOnChangeTargetDataCallback<T::StoreInventory>(onInventory);
  // Passes the end of both old discounts at 10 s, when their timers come due.
  RunFor(11.0);
  EXPECT_EQ(announced, 0);
  EXPECT_NE(Manager::Store::Buff(), oldBuff);
  Manager::RemoveOnChangeTargetDataCallback<T::StoreBuff>(onBuff);
  Manager::RemoveOnChangeTargetDataCallback<T::StoreInventory>(onInventory);
}

// Half a second into a discount's last second: the prices (whole seconds)
// still count it as running, so its end must still be watched, or the
// discounted price would stay until the next list.
TEST_F(StoreTargetsTest, ADiscountInItsLastSecondStillEnds) {
  ASSERT_TRUE(Table::Manager::store_buff.LoadTable(R"([{"KEY":1,"KIND":2,"IS_SELL":1,"ITEM":500,"SORT":1}])", false));
  ASSERT_TRUE(Table::Manager::item_base.LoadTable(R"([{"KEY":500,"CASH":30}])", false));
  ASSERT_TRUE(Table::Manager::store_common.LoadTable(R"([{"KEY":9,"KIND":1,"SORT":5,"ITEM":11,"CASH":100}])", false));
  // Adds half a second in ticks, so a whole second is 10,000,000 ticks. The clock reads kNow + 0.5
  // while whole-second comparisons still see kNow.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow) + 5'000'000);
  Manager::UpdateSourceData({std::make_shared<P::StoreBuffProductList>(
      std::map<std::string, P::ProductInfo>{{"1", Info(500)}},
      std::vector<P::DiscountInfo>{Discount("500", kNow - 10, kNow, {{500, 20}})})});
  Manager::UpdateSourceData({std::make_shared<P::StoreInventoryProductList>(
      std::map<std::string, P::ProductInfo>{{"9", Info(11)}},
      std::vector<P::DiscountInfo>{Discount("11", kNow - 10, kNow, {{11, 70}})})});
  const auto buff = Manager::Store::Buff();
  const auto inventory = Manager::Store::Inventory();
  EXPECT_EQ(buff->GetProduct(500)->Price, 20);
  EXPECT_EQ(inventory->GetProduct(11)->Price, 70);
  // Moves the clock to 1.5 s, into the next whole second, where both the buff and the inventory
  // store must be back at their normal prices.
  RunFor(1.0);
  EXPECT_EQ(buff->GetProduct(500)->Price, 30);
  EXPECT_EQ(inventory->GetProduct(11)->Price, 100);
}

// A discount ending at the top of its range (a bad record) runs on: its end
// is watched without overflowing the second after it.
TEST_F(StoreTargetsTest, ADiscountEndingAtTheEndOfItsRangeRunsOn) {
  ASSERT_TRUE(Table::Manager::store_buff.LoadTable(R"([{"KEY":1,"KIND":2,"IS_SELL":1,"ITEM":500,"SORT":1}])", false));
  ASSERT_TRUE(Table::Manager::item_base.LoadTable(R"([{"KEY":500,"CASH":30}])", false));
  Manager::UpdateSourceData({std::make_shared<P::StoreBuffProductList>(
      std::map<std::string, P::ProductInfo>{{"1", Info(500)}},
      std::vector<P::DiscountInfo>{Discount("500", kNow - 10, INT64_MAX, {{500, 20}})})});
  const auto buff = Manager::Store::Buff();
  EXPECT_EQ(buff->GetProduct(500)->Price, 20);
  // Gives a wrongly computed end time the chance to fire: it would bring the price back to 30
  // within these two seconds.
  RunFor(2.0);
  EXPECT_EQ(buff->GetProduct(500)->Price, 20);
}

// Item ids in a discount list are read strictly: blanks around an id are
// allowed, an id with anything else attached names no item at all.
TEST_F(StoreTargetsTest, DiscountItemIdsAreReadAsWholeNumbersOnly) {
  ASSERT_TRUE(Table::Manager::store_resource.LoadTable(
      R"([{"KEY":1,"KIND":2,"SORT":1},{"KEY":2,"KIND":2,"SORT":2},{"KEY":3,"KIND":2,"SORT":3}])", false));
  // The prices include item 12, so only the reading of "12x" can keep its event away. The product
  // with item 0 catches a reader that turns a malformed id into 0.
  Manager::UpdateSourceData({std::make_shared<P::StoreResourceProductList>(
      Zov::X::Dict<P::ProductInfo>{{"1", Info(1002)}, {"2", Info(12)}, {"3", Info(0)}},
      std::vector<P::DiscountInfo>{Discount(" 1002,12x", kNow - 10, kNow + 10, {{1002, 5}, {12, 6}})})});
  const auto store = Manager::Store::Resource();
  const auto& kind = store->Products.at(static_cast<Zov::Data::EResourceType>(2));
  ASSERT_EQ(kind.size(), 3u);
  EXPECT_NE(kind[0]->Event_, nullptr) << "\" 1002\" is item 1002";
  EXPECT_EQ(kind[1]->Event_, nullptr) << "\"12x\" is not item 12";
  EXPECT_EQ(kind[2]->Event_, nullptr) << "nor any other";
}

TEST_F(StoreTargetsTest, ConsumableDiscountsAttachToEveryItemTheyName) {
  // These rows are found by the item id, which equals the row's KEY; the record's own keys a, b
  // and c match no row.
  ASSERT_TRUE(Table::Manager::store_consume.LoadTable(
      R"([{"KEY":21,"KIND":1,"SORT":2},{"KEY":22,"KIND":1,"SORT":1},{"KEY":23,"KIND":2,"SORT":1}])", false));
  Manager::UpdateSourceData({std::make_shared<P::StoreConsumeProductList>(
      std::map<std::string, P::ProductInfo>{{"a", Info(21)}, {"b", Info(22)}, {"c", Info(23)}},
      std::vector<P::DiscountInfo>{Discount("21,22,99", kNow - 1, kNow + 1, {{21, 5}, {22, 6}})})});
  const auto store = Manager::Store::Consume();
  const auto& mineral = store->Products.at(static_cast<Zov::Data::EResourceType>(1));
  ASSERT_EQ(mineral.size(), 2u);
  // Item 22 comes first because its SORT is 1 and that of 21 is 2, the reverse of their order in
  // the record.
  EXPECT_EQ(mineral[0]->ProductInfo.ITEM, 22);
  ASSERT_NE(mineral[0]->Event_, nullptr);
  EXPECT_EQ(mineral[0]->Event_->DiscountPrice, 6);
  EXPECT_EQ(mineral[1]->Event_->DiscountPrice, 5);
  EXPECT_EQ(store->Products.at(static_cast<Zov::Data::EResourceType>(2))[0]->Event_, nullptr);
}

}  // namespace
