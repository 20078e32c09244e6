#pragma once
// Where the frame loop reads time. Production uses a steady clock; tests inject
// a fake one and advance it exactly, so no test ever sleeps for a time-out.
#include <memory>

namespace Engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds on a monotonic scale; only differences matter.
  virtual double Seconds() const = 0;
};

class SteadyClock final : public Clock {
 public:
  double Seconds() const override;
};

class FakeClock final : public Clock {
 public:
  explicit FakeClock(double start = 0.0) : now_(start) {}
  double Seconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_;
};

}  // namespace Engine
