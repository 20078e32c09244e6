#include "platform/engine/frame_loop.h"
#include "platform/engine/smooth_delta_time.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <utility>

#include "platform/engine/log.h"

namespace Engine {

namespace {
// The main loop's smoothed frame duration: each frame moves it a fifth of the
// way to that frame's delta; the first frame sets it. Only the main loop
// (the first loop made, by Main) writes it: a loop a test makes beside it
// leaves it alone.
double g_smoothDeltaTime = 0.0;
const FrameLoop* g_smoothDeltaLoop = nullptr;
constexpr double kSmoothDeltaWeight = 0.2;
}  // namespace

double SmoothDeltaTime() { return g_smoothDeltaTime; }

FrameLoop& FrameLoop::Main() {
  static FrameLoop loop;
  static const bool kMainLoopKnown = (g_smoothDeltaLoop = &loop, true);
  (void)kMainLoopKnown;
  return loop;
}

FrameLoop::FrameLoop() : clock_(std::make_shared<SteadyClock>()) { Reset(); }

namespace {
bool IsSmoothDeltaLoop(const FrameLoop* loop) { return loop == g_smoothDeltaLoop; }
}  // namespace

void FrameLoop::SetClock(std::shared_ptr<Clock> clock) {
  clock_ = clock ? std::move(clock) : std::make_shared<SteadyClock>();
  Reset();
}

FrameLoop::Handle FrameLoop::Add(Phase phase, Callback callback, int order, bool once, bool system) {
  const int p = static_cast<int>(phase);
  Handle h = next_handle_++;
  // Only the list being walked takes additions through the pending list: a
  // subscription or a post made while its phase runs starts with the next run,
  // and a post for a phase that already ran this frame goes straight to its
  // list, so it runs in the next frame (through the pending list it would wait
  // for the run after that).
  const bool defer = current_phase_ == p;
  auto& target = defer ? pending_[p] : phases_[p];
  target.push_back(
      Entry{h, order, next_seq_++, std::make_shared<const Callback>(std::move(callback)), once, false, system});
  if (!defer) {
    std::stable_sort(target.begin(), target.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
  }
  return h;
}

FrameLoop::Handle FrameLoop::Subscribe(Phase phase, Callback callback, int order) {
  return Add(phase, std::move(callback), order, false, false);
}

FrameLoop::Handle FrameLoop::SubscribeSystem(Phase phase, Callback callback, int order) {
  return Add(phase, std::move(callback), order, false, true);
}

void FrameLoop::Post(Phase phase, Callback callback, int order) {
  Add(phase, std::move(callback), order, true, false);
}

void FrameLoop::Unsubscribe(Handle handle) {
  for (int p = 0; p < 4; ++p) {
    for (auto& e : phases_[p]) {
      if (e.handle == handle) e.removed = true;
    }
    for (auto& e : pending_[p]) {
      if (e.handle == handle) e.removed = true;
    }
  }
}

size_t FrameLoop::CallbackCount(Phase phase) const {
  const int p = static_cast<int>(phase);
  size_t count = 0;
  for (const auto& e : phases_[p]) count += e.removed ? 0 : 1;
  for (const auto& e : pending_[p]) count += e.removed ? 0 : 1;
  return count;
}

void FrameLoop::RunPhase(Phase phase) {
  const int p = static_cast<int>(phase);
  current_phase_ = p;
  // Walk by index: entries added during the walk go to pending_ and the vector
  // itself is not resized while we walk it.
  for (size_t i = 0; i < phases_[p].size(); ++i) {
    Entry& e = phases_[p][i];
    if (e.removed) continue;
    if (e.once) e.removed = true;
    try {
      // Held: the callback may unsubscribe itself, or a nested step may
      // move the list, and we must not run a destroyed std::function.
      const std::shared_ptr<const Callback> cb = e.callback;
      (*cb)();
    } catch (const std::exception& ex) {
      LogSink::Write(LogLevel::Exception, std::string("Unhandled exception in frame loop: ") + ex.what());
    } catch (...) {
      LogSink::Write(LogLevel::Exception, "Unhandled exception in frame loop");
    }
  }
  auto& list = phases_[p];
  list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.removed; }), list.end());
  if (!pending_[p].empty()) {
    for (auto& e : pending_[p]) {
      if (!e.removed) list.push_back(std::move(e));
    }
    pending_[p].clear();
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
      return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
  }
  current_phase_ = -1;
}

void FrameLoop::Step() {
  const double now = clock_->Seconds();
  double unscaled = now - last_seconds_;
  if (unscaled < 0) unscaled = 0;
  last_seconds_ = now;
  double clamped = std::min(unscaled, time_.maximumDeltaTime);

  time_.frameCount += 1;
  time_.realtimeSinceStartup = now - start_seconds_;
  time_.unscaledDeltaTime = unscaled;
  time_.unscaledTime += unscaled;
  const double scaled = clamped * time_.timeScale;

  // Fixed steps catch up with the scaled time of this frame.
  fixed_accumulator_ += scaled;
  const double fixed = time_.fixedDeltaTime;
  const double frame_start_time = time_.time;
  while (fixed > 0 && fixed_accumulator_ + 1e-9 >= fixed) {
    fixed_accumulator_ -= fixed;
    time_.fixedTime += fixed;
    time_.inFixedStep = true;
    time_.deltaTime = fixed;
    time_.time = time_.fixedTime;
    time_.timeSinceLevelLoad = time_.time - level_load_time_;
    RunPhase(Phase::FixedUpdate);
  }
  time_.inFixedStep = false;
  time_.time = frame_start_time + scaled;
  time_.deltaTime = scaled;
  time_.timeSinceLevelLoad = time_.time - level_load_time_;
  if (IsSmoothDeltaLoop(this)) {
    g_smoothDeltaTime =
        time_.frameCount <= 1 ? scaled : g_smoothDeltaTime + (scaled - g_smoothDeltaTime) * kSmoothDeltaWeight;
  }
  RunPhase(Phase::Update);
  RunPhase(Phase::LateUpdate);
  RunPhase(Phase::EndOfFrame);
}

void FrameLoop::Reset() {
  for (int p = 0; p < 4; ++p) {
    for (auto* list : {&phases_[p], &pending_[p]}) {
      list->erase(std::remove_if(list->begin(), list->end(), [](const Entry& e) { return !e.system; }),
                  list->end());
    }
  }
  const double fixed = time_.fixedDeltaTime > 0 ? time_.fixedDeltaTime : 0.02;
  time_ = TimeState{};
  time_.fixedDeltaTime = fixed;
  if (IsSmoothDeltaLoop(this)) g_smoothDeltaTime = 0.0;
  start_seconds_ = clock_->Seconds();
  last_seconds_ = start_seconds_;
  fixed_accumulator_ = 0.0;
  level_load_time_ = 0.0;
  current_phase_ = -1;
}

namespace {
struct ResetEntry {
  std::string name;
  std::function<void()> reset;
};
// Never destroyed: static objects that go away while the program ends may
// still register on their way out.
std::vector<ResetEntry>& Resets() {
  static auto* r = new std::vector<ResetEntry>();
  return *r;
}
}  // namespace

void StaticReset::Register(const std::string& name, std::function<void()> reset) {
  // The replaced function is destroyed only after the list is no longer
  // touched: its captured state may itself register on destruction.
  std::function<void()> replaced;
  {
    auto& r = Resets();
    bool found = false;
    for (size_t i = 0; i < r.size(); ++i) {
      if (r[i].name == name) {
        replaced = std::exchange(r[i].reset, std::move(reset));
        found = true;
        break;
      }
    }
    if (!found) r.push_back(ResetEntry{name, std::move(reset)});
  }
}

void StaticReset::ResetAll() {
  // A reset may register another manager's reset (it touches that manager for
  // the first time), which grows the list: walk a copy, newest first.
  const std::vector<ResetEntry> snapshot = Resets();
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    if (it->reset) it->reset();
  }
}

}  // namespace Engine
