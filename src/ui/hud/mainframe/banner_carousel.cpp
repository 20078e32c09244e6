/*
 * Advances a banner index on a timer and asks its owner to centre on that entry. Turn centres the
 * current entry, sets the due time and subscribes to the frame updates; Tick moves on once that
 * time has come and calls Turn again. Reset stops the turning and takes a new count, so Turn must
 * be called afterwards to start it. Each carousel also enters itself in a shared list of live ones
 * through CarouselTurns.
 */
#include "ui/hud/mainframe/banner_carousel.h"

#include <algorithm>
#include <utility>

#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/frame_loop.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {
std::vector<const CarouselTurns*>& LiveCarousels() {
  static std::vector<const CarouselTurns*> live;
  return live;
}
}  // namespace

// Keeps the pointers and not their values, so the counters must live as long as this entry.
CarouselTurns::CarouselTurns(const char* name, const int64_t* turns, const bool* turning,
                             std::function<int()> entries)
    : name_(name), turns_(turns), turning_(turning), entries_(std::move(entries)) {
  LiveCarousels().push_back(this);
}

CarouselTurns::~CarouselTurns() {
  auto& live = LiveCarousels();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

const std::vector<const CarouselTurns*>& CarouselTurns::Live() { return LiveCarousels(); }

BannerCarousel::BannerCarousel(const char* name, std::function<void(int index)> centerOn, const char* periodKey)
    : centerOn_(std::move(centerOn)), periodKey_(periodKey), listed_(name, &turns_, &turning_, [this] { return count_; }) {}

// Frame callbacks share the alive flag; once it reads false they no longer call Tick.
BannerCarousel::~BannerCarousel() {
  *alive_ = false;
  turning_ = false;
  inTick_ = false;
  Unsubscribe();
}

void BannerCarousel::Reset(int count) {
  Stop();
  count_ = std::max(0, count);
  // Keeps the place where it still exists: index 4 with a new count of 3 becomes 2, and no entries
  // give 0.
  index_ = count_ > 0 ? std::min(index_, count_ - 1) : 0;
  reported_.assign(static_cast<size_t>(count_), false);
}

// True once for each entry after a Reset. A negative index is refused before the cast, which would
// turn it into a huge number.
bool BannerCarousel::FirstShowing(int index) {
  if (index < 0 || static_cast<size_t>(index) >= reported_.size() || reported_[static_cast<size_t>(index)]) {
    return false;
  }
  reported_[static_cast<size_t>(index)] = true;
  return true;
}

void BannerCarousel::Turn() {
  Stop();
  if (count_ < 1) return;
  if (centerOn_) centerOn_(index_);
  const auto& time = Engine::FrameLoop::Main().Time();
  // A missing setting reads 0: the next frame.
  const double period = static_cast<double>(Table::Manager::game_config.GetFloat(periodKey_));
  // A negative period counts as 0. At time 10 with a period of 3 the next turn is due at 13.
  due_ = time.time + std::max(0.0, period);
  startFrame_ = time.frameCount;
  turning_ = true;
  if (tick_) return;
  std::shared_ptr<bool> alive = alive_;
  tick_ = Rx::EveryUpdate().Subscribe([this, alive](const int64_t&) {
    if (*alive) Tick();
  });
}

void BannerCarousel::Tick() {
  const auto& now = Engine::FrameLoop::Main().Time();
  // The frame test holds the next turn back to a later frame even when the period is 0; the small
  // margin absorbs rounding in the times.
  if (!turning_ || now.frameCount <= startFrame_ || now.time < due_ - 1e-6) return;
  // Three entries run 0, 1, 2, 0. A single entry turns onto itself and still counts as a turn.
  index_ = index_ + 1 >= count_ ? 0 : index_ + 1;
  ++turns_;
  // The banner's centring may end the banner itself: the flag outlives it.
  std::shared_ptr<bool> alive = alive_;
  inTick_ = true;
  Turn();
  if (!*alive) return;
  inTick_ = false;
  if (!turning_) Unsubscribe();
}

void BannerCarousel::Stop() {
  turning_ = false;
  // A turn of the carousel's own tick keeps the subscription for the next
  // turn; the tick lets it go when no new turn was started.
  if (!inTick_) Unsubscribe();
}

void BannerCarousel::Unsubscribe() {
  // The member is emptied before Dispose, so a call that leads back here finds nothing left to
  // dispose.
  Rx::Disposable running = tick_;
  tick_ = Rx::Disposable();
  running.Dispose();
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
