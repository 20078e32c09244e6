// The inventory (whole lists, change lists, new marks, owned-code facts),
// resources and gold with their gather notices, and the receipt notices.
#include "data/state/base/inventory_targets.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using Zov::Data::EResourceType;
using Zov::Data::Manager;

// An expire time of 0 stands for no expiry.
P::Item Record(const std::string& id, int32_t amount, int64_t expire = 0) {
  P::Item item;
  item.item_id = id;
  item.amount = amount;
  item.expire_time = expire;
  return item;
}

// Wraps items as a change list, which touches only the items it names, in contrast to
// P::Inventory, which carries the whole stock.
std::shared_ptr<P::Items> Change(std::vector<P::Item> list) { return std::make_shared<P::Items>(std::move(list)); }

// A resource's total is the sum of both parts, so Stock(100, 20) counts as 120.
P::ResourceItem Stock(int64_t normal, int64_t protection = 0) {
  P::ResourceItem item;
  item.normal = normal;
  item.protection = protection;
  return item;
}

class InventoryTargetsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Codes 1701 (two rows), 1702, an equipment code that is never reported,
    // and a row of code 0.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":1,"KIND":17,"CODE":1701},{"KEY":2,"KIND":17,"CODE":1701},{"KEY":3,"KIND":13,"CODE":1702},)"
        R"({"KEY":4,"KIND":16,"CODE":1601},{"KEY":5,"KIND":13,"CODE":0}])",
        false));
    // Each fact becomes the code with a sign: "1701+" for a code now held, "1701-" for one that is
    // not.
    Zov::Data::StateSeamsOf().ReportTriggerOwned = [this](const std::string& target, bool owned) {
      facts.push_back(target + (owned ? "+" : "-"));
    };
  }
  std::vector<std::string> facts;
};

TEST_F(InventoryTargetsTest, ChangeListsMarkRisesNewKeepTheFlagOnFallsAndRemoveAtZero) {
  T::Inventory inventory;
  auto whole = std::make_shared<P::Inventory>();
  whole->items = {{"1", Record("1", 3)}, {"3", Record("3", 5)}};
  // For a whole list the new marks come from this list alone, so item 1 is unmarked although the
  // inventory was empty before.
  whole->is_new_list = {"3"};
  EXPECT_TRUE(inventory.UpdateBy(whole));
  EXPECT_FALSE(inventory.GetItem(1)->IsNew);
  EXPECT_TRUE(inventory.GetItem(3)->IsNew);

  inventory.GetItem(3)->IsNew = false;  // a screen has shown it
  // Four rules meet in one list: a rise marks the item new, a fall keeps the flag it had, an
  // unparsable id is dropped without spoiling the rest, and an item not held before starts as new.
  // The flag of item 3 was cleared above so that a fall which wrongly set it would show.
  EXPECT_TRUE(inventory.UpdateBy(Change({Record("1", 5), Record("3", 2), Record("x", 9), Record("4", 1)})));
  EXPECT_TRUE(inventory.GetItem(1)->IsNew);   // 3 -> 5
  EXPECT_FALSE(inventory.GetItem(3)->IsNew);  // 5 -> 2 keeps the old flag
  EXPECT_EQ(inventory.GetItemCount(3), 2);
  EXPECT_TRUE(inventory.GetItem(4)->IsNew);   // not held before
  EXPECT_EQ(inventory.Items.size(), 3u);      // "x" is no number

  // An amount of 0 takes the item out instead of leaving an entry with count 0; a missing item
  // then answers 0 to GetItemCount.
  EXPECT_TRUE(inventory.UpdateBy(Change({Record("1", 0), Record("77", 0)})));
  EXPECT_FALSE(inventory.HasItem(1));
  EXPECT_EQ(inventory.GetItemCount(1), 0);
  EXPECT_FALSE(inventory.UpdateBy(Change({})));  // nothing to announce

  // Marks only items that are held: 3 gets its flag back, while 99 is not created by being named.
  EXPECT_TRUE(inventory.UpdateBy(std::make_shared<P::InventoryNewItems>(std::vector<int32_t>{3, 99})));
  EXPECT_TRUE(inventory.GetItem(3)->IsNew);
  EXPECT_EQ(inventory.GetItem(99), nullptr);
}

TEST_F(InventoryTargetsTest, ItemsKeepTheirExpiryAsADate) {
  auto never = T::Inventory::ToTargetItem(Record("7", 1, 0), false);
  EXPECT_EQ(never->ExpireTime, Engine::DateTime::MinValue());
  // The value is above 2,147,483,647, so an expiry squeezed through a signed 32-bit integer would
  // come out as another date.
  auto dated = T::Inventory::ToTargetItem(Record("7", 1, 4'102'444'800), true);  // beyond 32-bit seconds
  EXPECT_EQ(dated->ExpireTime, Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{4'102'444'800}));
  EXPECT_TRUE(dated->IsNew);
}

TEST_F(InventoryTargetsTest, OwnedFactsCoverEveryCodeOnceThenOnlyChanges) {
  T::Inventory inventory;
  // The first update reports held and missing codes alike, in ascending order, so the listener
  // starts from a full picture. Item 5 is held and has code 0, and the fact still reads "0-".
  inventory.UpdateBy(Change({Record("1", 1), Record("4", 1), Record("5", 1)}));
  // The equipment code 1601 is never reported; code 0 never counts as held.
  EXPECT_EQ(facts, (std::vector<std::string>{"0-", "1701+", "1702-"}));
  facts.clear();
  // Items 1 and 2 share code 1701. The facts are about codes, so a second row of a code already
  // held changes nothing.
  inventory.UpdateBy(Change({Record("2", 1)}));  // the same code again
  EXPECT_TRUE(facts.empty());
  // Both rows of 1701 have to go before the code is reported as lost; item 3 brings 1702 in the
  // same update, and each change is reported once.
  inventory.UpdateBy(Change({Record("1", 0), Record("2", 0), Record("3", 1)}));
  EXPECT_EQ(facts, (std::vector<std::string>{"1701-", "1702+"}));

  EXPECT_TRUE(inventory.HasItemByCode(Zov::Table::item_baseTableItem::CodeType::ResourceMineral) == false);
  EXPECT_TRUE(inventory.HasItemByCode(1702));
  // A direct question about code 0 is answered from the items held, here item 5, and so differs
  // from the reported fact.
  EXPECT_TRUE(inventory.HasItemByCode(0));
  EXPECT_EQ(inventory.GetItems(Zov::Table::item_baseTableItem::CodeType::CaptainWeapon).size(), 1u);
  // Items 3, 4 and 5 are held at this point, with KIND 13 and 16, and none of them is a material.
  // Adding item 2 of KIND 17 and item 8, which has no row, brings the count to one.
  EXPECT_TRUE(inventory.GetMaterialItems().empty());
  inventory.UpdateBy(Change({Record("2", 4), Record("8", 1)}));
  ASSERT_EQ(inventory.GetMaterialItems().size(), 1u);
  EXPECT_TRUE(inventory.HasItemByCode(0));  // item 8 has no row
}

TEST_F(InventoryTargetsTest, ResourcesAnswerByTypeAndOnlySpendableTypesCanBeEnough) {
  Manager::Reset();
  auto record = std::make_shared<P::Resource>();
  record->mineral = Stock(100, 20);
  record->titanium = 5;
  record->victory_token = 9;
  record->gold = 3'000'000'000;
  Manager::UpdateSourceData({record});
  auto resources = Manager::Common::Resources();
  // The gold follows the cash target, which took it from the nested cash record.
  EXPECT_EQ(Manager::Common::Cash()->gold, 3'000'000'000);
  EXPECT_EQ(resources->GetTotal(EResourceType::gold), 3'000'000'000);
  EXPECT_EQ(resources->GetTotal(EResourceType::mineral), 120);
  EXPECT_EQ(resources->GetNormal(EResourceType::mineral), 100);
  // Gold is not split into a normal and a protected part, so the normal amount is 0 even though
  // the total is not.
  EXPECT_EQ(resources->GetNormal(EResourceType::gold), 0);
  EXPECT_EQ(resources->GetTotal(EResourceType::victory_token), 9);

  struct Case {
    EResourceType type;
    int64_t need;
    bool enough;
  };
  // Mineral is compared by its total of 100 + 20, so 120 is enough and 121 is not. Victory tokens
  // fail even for a need of 0 with 9 in stock, because the type cannot be spent. A negative need
  // is refused, so a miscalculated price does not pass as affordable.
  const Case cases[] = {{EResourceType::mineral, 120, true},      {EResourceType::mineral, 121, false},
                        {EResourceType::titanium, 5, true},       {EResourceType::victory_token, 0, false},
                        {EResourceType::gold, 3'000'000'000, true}, {EResourceType::mineral, -1, false},
                        {EResourceType::none, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(resources->IsEnough(c.type, c.need), c.enough) << static_cast<int>(c.type);
  EXPECT_TRUE(resources->IsEnough(std::string("gold"), 1));
  // Type names are matched by exact case.
  EXPECT_FALSE(resources->IsEnough(std::string("Gold"), 1));
  EXPECT_FALSE(resources->IsEnough(std::string("victory_token"), 0));
  EXPECT_FALSE(Manager::Common::Cash()->IsEnough(-1));
}

TEST_F(InventoryTargetsTest, AResourceOpensAtTheCommandCentreLevelItsMineNeeds) {
  // The needed level is read from the end of the module name: "commandcenter_07" means level 7, so
  // 6 is too low and 7 opens the resource. Titanium has no such mine to wait for and is open at
  // level 0.
  ASSERT_TRUE(Zov::Table::Manager::module_mine_3.LoadTable(R"([{"KEY":"mine_3_00","NEED_MODULE1":"commandcenter_07"}])",
                                                           false));
  EXPECT_FALSE(T::Resources::IsOpenResource(EResourceType::gas, 6));
  EXPECT_TRUE(T::Resources::IsOpenResource(EResourceType::gas, 7));
  EXPECT_TRUE(T::Resources::IsOpenResource(EResourceType::titanium, 0));
}

TEST_F(InventoryTargetsTest, GatherNoticesReportTheChangeSinceTheLastRecord) {
  Manager::Reset();
  auto first = std::make_shared<P::Resource>();
  first->mineral = Stock(1'000);
  first->gold = 50;
  // There is no earlier record to compare with, so the first one sets the baseline and reports 0,
  // not a gain of 1,000.
  Manager::UpdateSourceData({first});
  auto gather = Manager::GetTargetData<T::OnResourcesGatherNotify>();
  auto credit = Manager::GetTargetData<T::OnCreditGatherNotify>();
  ASSERT_TRUE(gather && credit);
  EXPECT_EQ(gather->GetGatherValue(EResourceType::mineral), 0);
  EXPECT_EQ(credit->GatherCredit, 0);

  auto second = std::make_shared<P::Resource>();
  second->mineral = Stock(1'200, 50);
  second->contribution_point = 4;
  second->gold = 20;
  Manager::UpdateSourceData({second});
  // The protected part counts too: 1,200 + 50 against 1,000 gives 250. Contribution points were
  // absent before, so all 4 are a gain. Gold went from 50 to 20, and the credit notice keeps the
  // loss as a negative number.
  EXPECT_EQ(gather->GetGatherValue(EResourceType::mineral), 250);
  EXPECT_EQ(gather->GetGatherValue(EResourceType::contribution_point), 4);
  EXPECT_EQ(credit->GatherCredit, -30);

  ZovTest::LogCapture log;
  // Gold has its own notice, so this one has no entry for it; it logs the type and answers 0.
  EXPECT_EQ(gather->GetGatherValue(EResourceType::gold), 0);
  EXPECT_TRUE(log.Has("OnResourcesGatherNotify.GetGatherValue - no change data for resource type 10"));

  // A change past the 64-bit range is held at its ends instead of wrapping.
  auto low = std::make_shared<P::Resource>();
  // From -5 x 10^18 to 5 x 10^18 is a change of 10^19, past the 64-bit maximum of about 9.22 x
  // 10^18. Plain subtraction would overflow, and a wrapped result would turn the gain into a loss.
  // The coin runs the other way to test the lower end.
  low->titanium = -5'000'000'000'000'000'000;
  low->noble_coin = 5'000'000'000'000'000'000;
  low->gold = -5'000'000'000'000'000'000;
  Manager::UpdateSourceData({low});
  auto high = std::make_shared<P::Resource>();
  high->titanium = 5'000'000'000'000'000'000;
  high->noble_coin = -5'000'000'000'000'000'000;
  high->gold = 5'000'000'000'000'000'000;
  Manager::UpdateSourceData({high});
  EXPECT_EQ(gather->GetGatherValue(EResourceType::titanium), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(gather->GetGatherValue(EResourceType::noble_coin), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(credit->GatherCredit, std::numeric_limits<int64_t>::max());
}

TEST_F(InventoryTargetsTest, ReceiptNoticesKeepTheLastNonEmptyReceipt) {
  T::OnNotifyReceiveItems received;
  auto items = std::make_shared<P::NotifyReceiveItems>(std::vector<P::Item>{Record("1", 2)}, 10);
  EXPECT_TRUE(received.UpdateBy(items));
  // A receipt with nothing in it returns false and leaves the last one standing, so the items and
  // the mineral of the first receipt can still be read.
  EXPECT_FALSE(received.UpdateBy(std::make_shared<P::NotifyReceiveItems>()));
  ASSERT_EQ(received.ReceiveItems.size(), 1u);
  EXPECT_EQ(received.ReceiveMineral, 10);
  // One amount above 0 makes a receipt count even without items. It then replaces the earlier
  // receipt as a whole, which empties the item list.
  EXPECT_TRUE(received.UpdateBy(std::make_shared<P::NotifyReceiveItems>(std::vector<P::Item>{}, 0, 0, 0, 4)));
  EXPECT_TRUE(received.ReceiveItems.empty());
  EXPECT_EQ(received.ReceiveSilver, 4);

  T::OnItemReward reward;
  auto granted = std::make_shared<Zov::Data::Source::ItemReward>();
  granted->RewardItems = {{"11", 2}, {"12", 1}};
  EXPECT_TRUE(reward.UpdateBy(granted));
  ASSERT_EQ(reward.RewardItems.size(), 2u);
  // The string ids of the record become numbers, and rewards are not marked new.
  EXPECT_EQ(reward.RewardItems[0].Id, 11);
  EXPECT_FALSE(reward.RewardItems[0].IsNew);

  T::OnShipCoastNotify cost;
  auto extra = std::make_shared<Zov::Net::Web::Extra>();
  // Above the 32-bit range, so the cost has to stay 64 bits wide all the way to the notice.
  extra->ship_cost = 5'000'000'000;
  EXPECT_TRUE(cost.UpdateBy(extra));
  EXPECT_EQ(cost.ShipCoast, 5'000'000'000);
}

}  // namespace
