/*
 * Computes star counts and donation offers from plain numbers, keeping no state between calls.
 * Products of table and server numbers are formed in 64 bits or in double, and the counts are
 * narrowed at the end. ResearchStarUnit gives the unit that CountResearchStars divides by, while
 * QuoteInstantDonation works out the normal offer first and then the high-efficiency one from the
 * same input.
 */
#include "screens/guild/cooperation/research/research_figures.h"

#include "core/number/number.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zov::Scene::Ui::Content::Guild::GuildResearch {

namespace {

// A real figure cut towards zero, held inside 64 bits.
int64_t ResearchTrunc(double value) { return std::isinf(value) ? 0 : Zov::Number::TruncToInt64(value); }

int64_t GoldForSeconds(double creditsPerSecond, int64_t seconds) {
  const int64_t gold = ResearchTrunc(creditsPerSecond * static_cast<double>(seconds));
  // A price cut to 0 becomes 1: 0.01 per second for 50 seconds is 0.5, cut to 0, so 1 is asked.
  return gold == 0 ? 1 : gold;
}

}  // namespace

int64_t ResearchStarUnit(int32_t exp, int32_t expFactor, int32_t level) {
  // Table numbers and the server's level: held at the ends of the range.
  return Zov::Number::Multiply(Zov::Number::Multiply(exp, expFactor), int64_t{level} + 1);
}

ResearchStars CountResearchStars(int64_t nowPoint, int64_t maxPoint, int64_t unit, int32_t slots) {
  ResearchStars stars;
  if (unit <= 0 || slots <= 0) return stars;
  const auto inSlots = [&](int64_t points) {
    // Clamped while still 64 bits wide, so a huge quotient cannot wrap when it is narrowed.
    return static_cast<int32_t>(std::clamp<int64_t>(points / unit, 0, slots));
  };
  stars.empty = inSlots(maxPoint);
  stars.full = inSlots(nowPoint);
  // Slots count from 0, so the number of full stars is also the index of the next one: 250 of 500
  // points at 100 a star fill slots 0 and 1 and let slot 2 glow.
  if (nowPoint != 0 && nowPoint != maxPoint && stars.full < slots) stars.glow = stars.full;
  return stars;
}

InstantDonationQuote QuoteInstantDonation(const InstantDonationInput& in) {
  InstantDonationQuote q;
  int64_t time = in.ableTime;
  const int64_t room = int64_t{in.maxPoint} - in.nowPoint;

  // Where a cap is due but a donation gives no points, no donation is
  // offered rather than dividing by zero.
  int64_t n = in.ableValue;
  if (int64_t{in.maxPoint} < int64_t{in.nowPoint} + n * in.gp1) {
    // With 90 of 100 points, 3 per donation and 5 allowed, 105 would pass the maximum: the 10
    // points left hold 3 donations, which bring 9 points and use 3 times limitTime.
    n = in.gp1 > 0 ? room / in.gp1 : 0;
    time = int64_t{in.limitTime} * n;
  }
  q.normalCount = static_cast<int32_t>(n);
  q.normalResource = n * in.cost;
  q.normalGold = GoldForSeconds(in.creditsPerSecond, time);
  q.normalResearchPoint = n * in.gp1;
  q.normalHonorPoint = n * in.gp2;

  int64_t m = in.ableValue;
  const double perDonation = in.highRate * static_cast<double>(in.gp1);
  if (static_cast<double>(in.nowPoint) + in.highRate * static_cast<double>(m * in.gp1) >
      static_cast<double>(in.maxPoint)) {
    // The same figures at a rate of 2 give 6 points per donation, and 10 / 6 is cut to 1 donation.
    m = perDonation != 0 ? ResearchTrunc(static_cast<double>(room) / perDonation) : 0;
    time = int64_t{in.limitTime} * m;
  }
  q.highCount = static_cast<int32_t>(std::clamp<int64_t>(m, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
  q.highResearchPoint = ResearchTrunc(in.highRate * static_cast<double>(m * in.gp1));
  q.highHonorPoint = ResearchTrunc(in.highRate * static_cast<double>(m * in.gp2));
  q.highGold = GoldForSeconds(in.creditsPerSecond, time);
  q.highResource = ResearchTrunc(in.priceSale * static_cast<double>(in.cost) * static_cast<double>(m));
  return q;
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildResearch
