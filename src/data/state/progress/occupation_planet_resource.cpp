#include "data/state/progress/occupation_planet_resource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number/number.h"
#include "core/time/timer.h"

namespace Zov::Data::Target {

namespace {

// The whole part of a value as a 64-bit integer, the nearest end for one
// beyond the range and 0 for one that is not a number.
int64_t Whole(double value) { return Zov::Number::TruncToInt64(value); }

int64_t SaturatingAdd(int64_t a, int64_t b) { return Zov::Number::Add(a, b); }

}  // namespace

void OccupationPlanetResource::Clear() {
  start_amount = 0;
  start_time = 0;
  rate = 0.0f;
  max_amount = 0;
}

void OccupationPlanetResource::AddPlanetData(int64_t amount, float planetRate) {
  start_amount = SaturatingAdd(start_amount, amount);
  rate += planetRate;
}

void OccupationPlanetResource::Set(int64_t start, int64_t max) {
  start_time = start;
  max_amount = max;
  if (rate > 0.0f) {
    const float seconds = static_cast<float>(static_cast<double>(max) - static_cast<double>(start_amount)) / rate;
    end_time = SaturatingAdd(start, Whole(std::ceil(static_cast<double>(seconds))));
  } else {
    end_time = start;
  }
}

int64_t OccupationPlanetResource::Current() const {
  if (rate <= 0.0f) return 0;
  const double elapsed = Vantel::Utility::Timer::SynchronizedSecond() - static_cast<double>(start_time);
  return std::min(max_amount, SaturatingAdd(start_amount, Whole(elapsed * static_cast<double>(rate))));
}

}  // namespace Zov::Data::Target
