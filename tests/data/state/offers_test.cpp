// The paid and free offers: package orders and the lists of the package
// screens, time boxes announced once, rewarded-ad limits, the nuclear
// plant's bonus and the item exchange counters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/state/ability_container.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/nuclear_buff.h"
#include "data/state/commander/store_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/store.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/system_tables.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;

// BUY_END_TIME is an int32_t, so this value must leave room for the offsets added to it: kNow + 60
// is still below 2,147,483,647.
constexpr int64_t kNow = 2'000'000'000;

// Fixture for the offers. Each test starts with the clock at kNow and a reset Manager, posts
// source records through Manager::UpdateSourceData and reads the result from the targets its
// categories hand out. Package and Category build the store records.
class OffersTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Manager::Reset();
  }
  // An end of 0 means the package does not run out: package 7 is still listed after package 8 has
  // ended. ORDER is left unset, as it comes from the categories.
  static P::PackageStoreProduct Package(int32_t id, int32_t popup, const char* icon, int32_t end = 0,
                                        const char* shortcut = "") {
    P::PackageStoreProduct product;
    product.ID = id;
    product.POPUP_TYPE = popup;
    product.ICON = icon;
    product.BUY_END_TIME = end;
    product.SHORTCUT = shortcut;
    return product;
  }
  // Each pair is a product ID and its ORDER within this category.
  static P::PackageStoreCategory Category(int32_t id, std::vector<std::pair<int32_t, int32_t>> shows) {
    P::PackageStoreCategory category;
    category.ID = id;
    for (const auto& [product, order] : shows) {
      P::PackageStoreCategoryItem item;
      item.SHOW_ID = product;
      item.ORDER = order;
      category.SHOW.push_back(item);
    }
    return category;
  }
};

TEST_F(OffersTest, PackagesTakeTheirFirstCategorysOrderAndTheScreensListThem) {
  const auto end = static_cast<int32_t>(kNow + 60);
  // Package 7 appears in both categories, with orders 3 and 9, and takes 3. The popup list is
  // sorted by order, so 8 (order 1) comes before 7 (order 3). Package 9 has POPUP_TYPE 1 and goes
  // to the main screen instead, while 10, with no icon and no category, stays off the popup list.
  Manager::UpdateSourceData({std::make_shared<P::PackageStoreProductList>(
      std::vector<P::PackageStoreCategory>{Category(1, {{7, 3}}), Category(2, {{7, 9}, {8, 1}, {9, 2}})},
      std::vector<P::PackageStoreProduct>{Package(7, 0, "a", 0, "go7"), Package(8, 0, "b", end), Package(9, 1, "c"),
                                          Package(10, 0, "")},
      kNow)});
  // This handle stays valid for the whole test: later updates change the object it points to.
  const auto store = Manager::Store::PackageStoreProduct();
  EXPECT_EQ(store->PakcageProductList[0].ORDER, 3) << "the earlier category's item";
  std::vector<int32_t> popups;
  for (const auto* product : store->GetShowPopupProducts()) popups.push_back(product->ID);
  EXPECT_EQ(popups, (std::vector<int32_t>{8, 7}));
  EXPECT_EQ(store->GetShowMainProduct()->ID, 9);
  EXPECT_TRUE(store->HasSpecialPackage());
  // Both categories show package 7, so the preferred one wins.
  EXPECT_EQ(store->FindCategory(std::string("go7"), 2), 2);
  EXPECT_EQ(store->FindCategory(8, 1), 2) << "the preferred category does not show it";
  // A shortcut that no package carries gives 0.
  EXPECT_EQ(store->FindCategory(std::string("nothing"), 1), 0);
  // A changed package keeps its order; an unknown one is ignored.
  auto bought = std::make_shared<P::PackageStoreProduct>(Package(7, 0, "a2"));
  // The posted record for 7 has no order of its own, so the held 3 must be carried over when the
  // rest is replaced. Package 99 must not be appended, which the size check below confirms.
  Manager::UpdateSourceData({bought, std::make_shared<P::PackageStoreProduct>(Package(99, 0, "x"))});
  EXPECT_EQ(store->PakcageProductList[0].ICON, "a2");
  EXPECT_EQ(store->PakcageProductList[0].ORDER, 3);
  EXPECT_EQ(store->PakcageProductList.size(), 4u);
  // One second past the end of package 8, without any new data: the list checks the end time
  // whenever it is asked.
  RunFor(61);
  popups.clear();
  for (const auto* product : store->GetShowPopupProducts()) popups.push_back(product->ID);
  EXPECT_EQ(popups, (std::vector<int32_t>{7})) << "an ended package leaves the list";
  EXPECT_FALSE(T::PackageStoreProductList().HasSpecialPackage());
}

TEST_F(OffersTest, FinishedTimeBoxesAreAnnouncedOnceAndRunningOnesCountDown) {
  auto ui = ZovTest::RecordingUi::Install();
  auto box = [](int32_t slot, int32_t gained, int64_t end, int64_t originEnd) {
    P::TimeBox b;
    b.slot = slot;
    b.gained = gained;
    b.time_box_end = end;
    b.time_box_origin_end = originEnd;
    return b;
  };
  // Slots 1 and 2 are finished and not collected, slot 3 has 30 s left, and slot 4 is finished but
  // already collected, so it must not be announced.
  Manager::UpdateSourceData({std::make_shared<P::TimeBoxList>(std::vector<P::TimeBox>{
      box(1, 0, kNow - 5, kNow - 5), box(2, 0, kNow - 1, kNow - 1), box(3, 0, kNow + 30, kNow + 30),
      box(4, 1, kNow - 5, kNow - 5)})});
  const auto boxes = Manager::Store::TimeBoxListData();
  // The capsule timers are keyed by slot, and only a box that is still running gets one.
  EXPECT_TRUE(Zov::TimeCapsuleTimer::Instance()->IsWorking(3));
  ASSERT_TRUE(Zov::TimeCapsuleTimer::Instance()->Get(3));
  EXPECT_DOUBLE_EQ(Zov::TimeCapsuleTimer::Instance()->Get(3)->DurationSeconds(), 30.0) << "from now to the box's end";
  EXPECT_FALSE(Zov::TimeCapsuleTimer::Instance()->IsWorking(1));
  boxes->ShowCompletedNotify();
  // The second call finds slots 1 and 2 already in CompletedSlots and must stay silent.
  boxes->ShowCompletedNotify();
  EXPECT_EQ(ui->toasts.size(), 1u) << "two finished boxes, one toast, once";
  EXPECT_EQ(boxes->CompletedSlots, (std::vector<int32_t>{1, 2}));
  // A collected box leaves the announced slots.
  Manager::UpdateSourceData({std::make_shared<P::TimeBoxList>(std::vector<P::TimeBox>{box(1, 1, kNow - 5, kNow - 5)})});
  EXPECT_EQ(boxes->CompletedSlots, (std::vector<int32_t>{2}));
}

// An ad shows while its view count is below DAILY_LIMIT and its last_time has passed. The
// recruitment ad also needs the free recruitments to be used up.
TEST_F(OffersTest, RewardedAdsFollowTheirDailyLimitAndTheFreeRecruitment) {
  ASSERT_TRUE(Zov::Table::Manager::ad_ui.LoadTable(
      R"([{"KEY":"SHORTEN_TIME_AD","DAILY_LIMIT":2},{"KEY":"CAPTAIN_GACHA_FREE_AD","DAILY_LIMIT":1},
          {"KEY":"MANUFACTURE_AD","DAILY_LIMIT":0}])",
      false));
  const auto ads = Manager::Common::AdData();
  EXPECT_TRUE(ads->ShouldShowShortenAd()) << "no views yet";
  EXPECT_FALSE(ads->ShouldShowManufactureAd()) << "a limit of 0";
  Zov::Data::Source::AdData seen;
  // Two views reach the limit of 2, so the count alone hides this ad; its last_time is already
  // past.
  seen.count = 2;
  seen.last_time = kNow - 1;
  Zov::Data::Source::AdData later;
  // The reverse case: no views against a limit of 1, but a last_time 100 s ahead. Running 101 s is
  // enough to bring the ad back.
  later.count = 0;
  later.last_time = kNow + 100;
  Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::AdInfo>(
      std::map<std::string, Zov::Data::Source::AdData>{{"SHORTEN_TIME_AD", seen}, {"CAPTAIN_GACHA_FREE_AD", later}})});
  EXPECT_EQ(ads->ShortenPopupAdViewCount(), 2);
  EXPECT_FALSE(ads->ShouldShowShortenAd());
  EXPECT_FALSE(ads->ShouldShowGachaAd()) << "its time has not passed";
  RunFor(101);
  EXPECT_TRUE(ads->ShouldShowGachaAd());
  Manager::UpdateSourceData({std::make_shared<P::Gacha>(1, 0, 0)});
  EXPECT_FALSE(ads->ShouldShowGachaAd()) << "a free recruitment is left";
}

TEST_F(OffersTest, TheNuclearBonusSumsItsRowsAndKeepsItsCacheForTheSameKeys) {
  namespace Table = Zov::Table;
  // Only ability 600 is defined. Row 3 of skill_buffsp points to 601, so its value of 9 must not
  // enter the ship_atk sum.
  ASSERT_TRUE(Table::Manager::ability_base.LoadTable(
      R"([{"KEY":600,"TYPE":"ship","ABILITY":"ship_atk","TARGET":"all"}])", false));
  ASSERT_TRUE(Table::Manager::skill_buffsp.LoadTable(
      R"([{"KEY":1,"ABILITY_KEY":600,"VALUE":3},{"KEY":2,"ABILITY_KEY":600,"VALUE":4},{"KEY":3,"ABILITY_KEY":601,"VALUE":9}])",
      false));
  // Key 5 leads to rows 1 and 3, key 8 in the second list to row 2. Together they give 3 + 4 = 7
  // for ship_atk.
  ASSERT_TRUE(Table::Manager::skill_buffsp_list.LoadTable(R"([{"KEY":5,"ABILITY1":1,"ABILITY2":3}])", false));
  ASSERT_TRUE(Table::Manager::skill_buffsp2_list.LoadTable(R"([{"KEY":8,"ABILITY1":2}])", false));
  auto& buff = *Manager::Ability::NuclearBuff();
  using Cache = Zov::Data::IAbilityContainerExtension;
  using K = Zov::Data::Ability::Key;
  using Ty = Zov::Data::Ability::Type;
  using Tg = Zov::Data::Ability::Target;
  // UpdateBy returns true when the keys differ from the held ones, which is also when the cached
  // sums are rebuilt.
  EXPECT_TRUE(buff.UpdateBy(std::make_shared<Zov::Data::Source::NuclearBuff>("5", "8")));
  EXPECT_FLOAT_EQ(Cache::GetCachedAbilityValue(buff, K::ship_atk, Ty::ship, Tg::all), 7.0f);
  // The same keys change nothing: the cached sum stays, though a row changed meanwhile.
  Table::Manager::skill_buffsp.GetItem(1)->VALUE = 100;
  EXPECT_FALSE(buff.UpdateBy(std::make_shared<Zov::Data::Source::NuclearBuff>("5", "8")));
  EXPECT_FLOAT_EQ(Cache::GetCachedAbilityValue(buff, K::ship_atk, Ty::ship, Tg::all), 7.0f);
  // Restored before the keys change, because the rebuild that follows reads the row again. Row 1
  // is then the only one adding to ship_atk, which gives 3.
  Table::Manager::skill_buffsp.GetItem(1)->VALUE = 3;
  EXPECT_TRUE(buff.UpdateBy(std::make_shared<Zov::Data::Source::NuclearBuff>("5", "")));
  EXPECT_FLOAT_EQ(Cache::GetCachedAbilityValue(buff, K::ship_atk, Ty::ship, Tg::all), 3.0f);
}

TEST_F(OffersTest, ItemExchangeCountsByNumericKey) {
  const auto exchange = Manager::Common::ItemExchangeInfo();
  // No value means that nothing has arrived yet, which differs from an empty map.
  EXPECT_FALSE(exchange->ExchangeInfo.has_value());
  Manager::UpdateSourceData(
      {std::make_shared<P::ItemExchangeInfo>(std::map<std::string, int32_t>{{"12", 3}, {"x", 1}})});
  ASSERT_TRUE(exchange->ExchangeInfo.has_value());
  // The keys arrive as text and are held as numbers: "12" becomes 12, while "x" is not a number
  // and is dropped without spoiling the rest.
  EXPECT_EQ(exchange->ExchangeInfo->size(), 1u);
  EXPECT_EQ(exchange->ExchangeInfo->at(12), 3);
}

}  // namespace
