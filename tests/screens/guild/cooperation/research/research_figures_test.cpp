// The research numbers: stars of a research's points, and the two offers of
// the instant donation with their caps, rounding and minimum gold.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "screens/guild/cooperation/research/research_figures.h"

namespace ResearchFiguresTest {
namespace {

namespace R = Zov::Scene::Ui::Content::Guild::GuildResearch;

// Checks the star counter and the donation quote as plain arithmetic, with no page or server
// involved. The star cases feed points, a maximum, the price of a star and the slots, and expect
// counts that stay within the slots, plus the index of the glowing star or -1 for none. The quote
// tests start from Base(), change the few inputs that matter and quote again, so a cap that moves
// the count must also move the points, the time, the gold and the resource.
TEST(ResearchFigures, StarsFollowThePointsAndStayInTheSlots) {
  struct Case {
    const char* what;
    int64_t now, max, unit;
    int32_t slots;
    int32_t empty, full, glow;
  } cases[] = {
      {"nothing collected: no glow", 0, 500, 100, 5, 5, 0, -1},
      {"part of a star: glow on the first", 50, 500, 100, 5, 5, 0, 0},
      {"two and a half stars", 250, 500, 100, 5, 5, 2, 2},
      {"full: every star, no glow", 500, 500, 100, 5, 5, 5, -1},
      {"more stars than slots are cut", 900, 1000, 100, 5, 5, 5, -1},
      {"negative points count as none", -300, -100, 100, 5, 0, 0, 0},
      {"a unit of 0 shows no star", 10, 500, 0, 5, 0, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const R::ResearchStars s = R::CountResearchStars(c.now, c.max, c.unit, c.slots);
    EXPECT_EQ(s.empty, c.empty);
    EXPECT_EQ(s.full, c.full);
    EXPECT_EQ(s.glow, c.glow);
  }
  // The unit is the first two arguments multiplied by the third plus one: 100 x 3 x (2 + 1) = 900,
  // and 2,000,000 x 2,000 x 2 = 8,000,000,000.
  EXPECT_EQ(R::ResearchStarUnit(100, 3, 2), 900);
  EXPECT_EQ(R::ResearchStarUnit(2'000'000, 2'000, 1), int64_t{8'000'000'000}) << "64-bit unit";
  EXPECT_EQ(R::ResearchStarUnit(2'147'483'647, 2'147'483'647, 2'147'483'647), std::numeric_limits<int64_t>::max())
      << "held at the end of the range, not wrapped";
}

// These inputs sit exactly on the limit: 10 donations of 50 points lead from 0 to 500, and 36000 s
// is 10 x limitTime. A little more in ableValue or nowPoint therefore brings the cap into play.
R::InstantDonationInput Base() {
  R::InstantDonationInput in;
  in.nowPoint = 0;
  in.maxPoint = 500;
  in.gp1 = 50;
  in.gp2 = 10;
  in.ableValue = 10;
  in.ableTime = 36000;
  in.limitTime = 3600;
  in.cost = 300;
  in.highRate = 0.8;
  in.priceSale = 1.5;
  in.creditsPerSecond = 0.01;
  return in;
}

TEST(ResearchFigures, TheNormalCountIsCappedOnlyWhenItWouldPassTheMaximum) {
  auto in = Base();
  auto q = R::QuoteInstantDonation(in);
  EXPECT_EQ(q.normalCount, 10) << "10 x 50 reaches 500 exactly: kept";
  EXPECT_EQ(q.normalResearchPoint, 500);
  EXPECT_EQ(q.normalHonorPoint, 100);
  EXPECT_EQ(q.normalResource, 3000);
  EXPECT_EQ(q.normalGold, 360) << "the time allowance priced per second";

  // 12 x 50 = 600 passes 500, so the cap applies; without it 43200 s at 0.01 would cost 432 gold.
  in.ableValue = 12;
  in.ableTime = 43200;
  q = R::QuoteInstantDonation(in);
  EXPECT_EQ(q.normalCount, 10) << "(500 - 0) / 50";
  EXPECT_EQ(q.normalGold, 360) << "priced on the capped time 3600 x 10, not 43200";
}

TEST(ResearchFigures, TheHighEfficiencyTimeIsTheNormalOnesUnlessItIsCappedToo) {
  auto in = Base();
  in.ableValue = 12;
  in.ableTime = 43200;
  // 0.8 x 12 x 50 = 480 stays below 500: m keeps 12, the time stays the
  // normal capped 36000.
  auto q = R::QuoteInstantDonation(in);
  EXPECT_EQ(q.highCount, 12);
  EXPECT_EQ(q.highResearchPoint, 480);
  EXPECT_EQ(q.highHonorPoint, 96);
  EXPECT_EQ(q.highGold, 360);
  EXPECT_EQ(q.highResource, 5400) << "1.5 x 300 x 12";

  in.highRate = 1.5;  // 900 passes 500: m = trunc(500 / 75) = 6, time 3600 x 6
  q = R::QuoteInstantDonation(in);
  EXPECT_EQ(q.highCount, 6);
  EXPECT_EQ(q.highResearchPoint, 450);
  EXPECT_EQ(q.highGold, 216);
  EXPECT_EQ(q.highResource, 2700);
}

TEST(ResearchFigures, GoldIsNeverZeroAndRealPricesAreCutTowardsZero) {
  auto in = Base();
  // (500 - 490) / 50 truncates to 0, and so does the high offer's 10 / 40, which leaves 0 s to
  // price.
  in.nowPoint = 490;  // one donation would pass the maximum: nothing to donate
  auto q = R::QuoteInstantDonation(in);
  EXPECT_EQ(q.normalCount, 0);
  EXPECT_EQ(q.normalResource, 0);
  EXPECT_EQ(q.normalGold, 1) << "no time at all still costs 1 gold";
  EXPECT_EQ(q.highCount, 0);
  EXPECT_EQ(q.highGold, 1);

  in = Base();
  in.creditsPerSecond = 0.00001;  // 0.36 gold
  in.priceSale = 1.5;
  in.cost = 333;
  // Three donations bring 150 points, below the cap, so the count stays 3 and the time stays 36000
  // s.
  in.ableValue = 3;
  q = R::QuoteInstantDonation(in);
  EXPECT_EQ(q.normalGold, 1);
  EXPECT_EQ(q.highResource, 1498) << "1.5 x 333 x 3 = 1498.5";
}

TEST(ResearchFigures, LargeServerPricesDoNotWrapAndNoPointsDoNotDivideByZero) {
  auto in = Base();
  in.cost = 2'000'000'000;
  auto q = R::QuoteInstantDonation(in);
  EXPECT_EQ(q.normalResource, int64_t{20'000'000'000});

  in = Base();
  // The cap divides the points left by the points of one donation, which is zero here.
  in.gp1 = 0;
  in.nowPoint = 600;  // already past the maximum: the cap is due
  q = R::QuoteInstantDonation(in);
  EXPECT_EQ(q.normalCount, 0);
  EXPECT_EQ(q.highCount, 0);
  EXPECT_EQ(q.normalGold, 1);
}

}  // namespace
}  // namespace ResearchFiguresTest
