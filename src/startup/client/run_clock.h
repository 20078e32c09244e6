#pragma once
// The clock a run's time-out counts on. By default the loop's real time since
// start-up; a runner whose loop clock runs ahead of real time (zov-client
// --fast, 1/30 s a frame however short the frame) gives the wall clock, since
// the servers it waits on keep real time: a fleet the server lands in ten
// seconds takes ten seconds, however many frames pass meanwhile.
#include <functional>

namespace Zov::Startup {

using RunClock = std::function<double()>;

// The clock's seconds; the loop's real time since start-up when it is empty.
double RunClockSeconds(const RunClock& clock);

// The end of a time-out of `seconds` from now on `clock`.
class RunDeadline {
 public:
  RunDeadline(RunClock clock, double seconds);
  bool Passed() const;

 private:
  RunClock clock_;
  double at_ = 0.0;
};

// Seconds on the process's monotonic clock: what --fast gives its runs.
double WallClockSeconds();

}  // namespace Zov::Startup
