#pragma once
// Records what a timer publishes, with the loop's real time of each event.
#include <cmath>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "platform/engine/frame_loop.h"
#include "platform/rx/disposable.h"

namespace TimerTest {

struct Event {
  std::string kind;  // begin, update, second, end, paused, canceled
  double at;         // realtimeSinceStartup
};

class TimerRecorder {
 public:
  explicit TimerRecorder(const Vantel::Utility::ITimerPtr& timer) { Attach(timer); }
  ~TimerRecorder() { subscriptions_.Dispose(); }

  void Attach(const Vantel::Utility::ITimerPtr& timer) {
    Add(timer->ObservableOnBegin(), "begin");
    Add(timer->ObservableOnUpdate(), "update");
    Add(timer->ObservableOnEverySecond(), "second");
    Add(timer->ObservableOnEnd(), "end");
    Add(timer->ObservableOnPaused(), "paused");
    Add(timer->ObservableOnCanceled(), "canceled");
  }

  int Count(const std::string& kind) const {
    int n = 0;
    for (const auto& e : events) n += e.kind == kind ? 1 : 0;
    return n;
  }
  // Time of the first event of the kind, or -1.
  double FirstAt(const std::string& kind) const {
    for (const auto& e : events) {
      if (e.kind == kind) return e.at;
    }
    return -1.0;
  }
  // The kinds in order, updates left out.
  std::vector<std::string> Milestones() const {
    std::vector<std::string> out;
    for (const auto& e : events) {
      if (e.kind != "update" && e.kind != "second") out.push_back(e.kind);
    }
    return out;
  }

  std::vector<Event> events;

 private:
  void Add(const Rx::Observable<Vantel::Utility::ITimerPtr>& stream, std::string kind) {
    subscriptions_.Add(stream.Subscribe([this, kind](const Vantel::Utility::ITimerPtr&) {
      events.push_back({kind, Engine::FrameLoop::Main().Time().realtimeSinceStartup});
    }));
  }
  Rx::CompositeDisposable subscriptions_;
};

}  // namespace TimerTest
