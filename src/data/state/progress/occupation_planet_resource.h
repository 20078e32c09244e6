#pragma once
// The running production of one resource kind over a guild's occupied
// planets: an amount at a start time growing by a summed rate per second up
// to a cap. A plain value object; the guild's planet resource state owns four.
#include <cstdint>

namespace Zov::Data::Target {

class OccupationPlanetResource {
 public:
  int64_t start_amount = 0;
  int64_t start_time = 0;  // epoch seconds
  int64_t end_time = 0;    // epoch seconds: when the cap is reached
  float rate = 0.0f;       // per second
  int64_t max_amount = 0;

  // Start amount, start time, rate and cap to 0; the end time stays.
  void Clear();
  void AddPlanetData(int64_t amount, float planetRate);
  // Starts counting at `start` towards `max`: the end is start plus the
  // remaining amount over the rate, rounded up (the start itself without a rate).
  void Set(int64_t start, int64_t max);
  // The amount now on the game clock, capped; 0 without a rate.
  int64_t Current() const;
  bool IsFull() const { return rate > 0.0f && Current() >= max_amount; }

  int64_t StartTime() const { return start_time; }
  int64_t EndTime() const { return end_time; }
  float Rate() const { return rate; }
};

}  // namespace Zov::Data::Target
