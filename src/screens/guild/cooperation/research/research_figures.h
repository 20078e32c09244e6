#pragma once
// The numbers the research screens show, as pure functions: the stars of a
// research's points and the two offers of the instant donation. Kept apart
// from the frames so the rounding and the caps are tested on their own.
#include <cstdint>

namespace Zov::Scene::Ui::Content::Guild::GuildResearch {

// Points of one star at this level: EXP x EXP_FACTOR x (level + 1), in 64 bits.
int64_t ResearchStarUnit(int32_t exp, int32_t expFactor, int32_t level);

// How many star slots show an empty star, how many a full one, and which slot
// glows (the one after the last full star while the points are neither 0 nor
// full; -1 for none). A unit of 0 or less shows no star rather than dividing
// by it; negative counts show none.
struct ResearchStars {
  int32_t empty = 0;
  int32_t full = 0;
  int32_t glow = -1;
};
ResearchStars CountResearchStars(int64_t nowPoint, int64_t maxPoint, int64_t unit, int32_t slots);

// What the instant donation needs to know.
struct InstantDonationInput {
  int32_t nowPoint = 0;
  int32_t maxPoint = 0;
  int32_t gp1 = 0;  // research points of one donation
  int32_t gp2 = 0;  // honor points of one donation
  int32_t ableValue = 0;  // donations the allowance still holds
  int32_t ableTime = 0;   // seconds of donation time it still holds
  int32_t limitTime = 0;  // seconds of donation time one donation uses
  int64_t cost = 0;       // resource cost of one donation
  double highRate = 0;    // point multiplier of the high-efficiency donation
  double priceSale = 0;   // resource price multiplier of the high-efficiency donation
  double creditsPerSecond = 0;
};

// Both offers. The normal count is capped so the points do not pass the
// maximum (reaching it exactly keeps the count); the high-efficiency count is
// capped on its multiplied points. Each gold cost is the donation time priced
// per second, cut towards zero, and never less than 1.
struct InstantDonationQuote {
  int32_t normalCount = 0;
  int64_t normalResearchPoint = 0;
  int64_t normalHonorPoint = 0;
  int64_t normalResource = 0;
  int64_t normalGold = 0;
  int32_t highCount = 0;
  int64_t highResearchPoint = 0;
  int64_t highHonorPoint = 0;
  int64_t highResource = 0;  // the real price cut towards zero
  int64_t highGold = 0;
};
InstantDonationQuote QuoteInstantDonation(const InstantDonationInput& in);

}  // namespace Zov::Scene::Ui::Content::Guild::GuildResearch
