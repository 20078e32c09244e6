// The stores' price and credit figures as the slots show them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/records/skin_records.h"
#include "screens/store/credit/ui_store_credit.h"
#include "screens/store/purchase/store_purchase.h"
#include "screens/store/resource/ui_resource_store.h"

namespace StorePricesTest {
namespace {

namespace S = Zov::Scene::Ui::Content::StoreBM;
namespace P = Zov::Data::Source::Packet;

TEST(StorePrices, TheReferencePriceIsCutTowardZero) {
  struct Case {
    float price;
    int32_t salePer;
    int64_t shown;
  };
  const Case cases[] = {
      {1.99f, 300, 5},          // 5.97
      {1.99f, 0, 0},
      {0.99f, 100, 0},          // 0.99: below one unit
      {4.99f, 1000, 49},        // 49.9
      {99999.99f, 20000, 19999998},  // beyond 2^24 the float's own rounding shows
      {-1.5f, 100, -1},         // toward zero, not down
      {1e20f, 100, INT64_MAX},  // a server price past 64 bits holds at the end
      {-1e20f, 100, INT64_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price << " x " << c.salePer << "%");
    EXPECT_EQ(S::ReferencePrice(c.price, c.salePer), c.shown);
  }
}

TEST(StorePrices, TheFirstPurchaseBonusCountsOnlyBeforeTheFirstPurchase) {
  struct Case {
    int32_t buy, bonusType;
    int64_t credited;
    int32_t explanation;
  };
  const Case cases[] = {
      {0, 1, 1'500, 102023}, {0, 2, 1'500, 102024}, {0, 3, 1'000, 0}, {0, 0, 1'000, 0}, {1, 1, 1'000, 0}, {1, 2, 1'000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "BUY " << c.buy << " BONUS_TYPE " << c.bonusType);
    P::CreditStoreProduct p;
    p.CREDIT = 1'000;
    p.BONUS_CREDIT = 500;
    p.BUY = c.buy;
    p.BONUS_TYPE = c.bonusType;
    EXPECT_EQ(S::CreditedAmount(p), c.credited);
    EXPECT_EQ(S::CreditBonusText(p), c.explanation);
  }
  // Two amounts near the 32-bit limit add up in 64 bits.
  P::CreditStoreProduct big;
  big.CREDIT = 2'000'000'000;
  big.BONUS_CREDIT = 2'000'000'000;
  big.BONUS_TYPE = 1;
  EXPECT_EQ(S::CreditedAmount(big), 4'000'000'000);
}

// The resource store's protected capacity: the percentage part in single
// precision, cut toward zero (10% of 20,000 is 1,999.9998 there).
TEST(StorePrices, TheProtectedCapacityCutsTheSinglePrecisionPercentage) {
  struct Case {
    int64_t safe;
    float flat, percent;
    int64_t capacity;
  };
  const Case cases[] = {
      {20'000, 1'000, 10, 22'999}, {20'000, 1'000, 50, 31'000}, {20'000, 0, 0, 20'000}, {20'000, 2.9f, 0, 20'002},
      // Bonuses past the range hold the capacity at its end; a bonus that is
      // not a number adds nothing.
      {20'000, 1e30f, 0, std::numeric_limits<int64_t>::max()},
      {20'000, 0, 1e30f, std::numeric_limits<int64_t>::max()},
      {20'000, 9e18f, 9e18f, std::numeric_limits<int64_t>::max()},
      {20'000, std::numeric_limits<float>::quiet_NaN(), 0, 20'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.safe << " + " << c.flat << " + " << c.percent << "%");
    EXPECT_EQ(Zov::Scene::Ui::Content::Store::Resource::ResourceStoreProtectedCapacity(c.safe, c.flat, c.percent),
              c.capacity);
  }
}

}  // namespace
}  // namespace StorePricesTest
