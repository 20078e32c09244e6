#pragma once
// The turning of a HUD banner's entries (the fund banner's offers, the
// package banner's products): which entry sits in the middle, and a turn to
// the next one every period, read anew on each turn, on the game clock. One
// frame subscription serves turn after turn, so a turning banner asks
// nothing of the heap: a turn is due once the period has run (none: the next
// frame), and never in the frame that started the wait. Each entry of a list
// is reported once, at its first showing, not once every period.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/rx/disposable.h"

namespace Zov::Scene::Ui::Content::MainFrame {

// A HUD carousel as the benchmark reads it: its name, the turns it has taken,
// whether it is turning and how many entries it turns through, read from its
// owner. Every live one is
// listed (registered while it lives), so the home base's frames can be
// checked to have seen each turning carousel turn.
class CarouselTurns {
 public:
  CarouselTurns(const char* name, const int64_t* turns, const bool* turning, std::function<int()> entries);
  ~CarouselTurns();
  CarouselTurns(const CarouselTurns&) = delete;
  CarouselTurns& operator=(const CarouselTurns&) = delete;

  const char* Name() const { return name_; }
  int64_t Turns() const { return *turns_; }
  bool Turning() const { return *turning_; }
  int Entries() const { return entries_ ? entries_() : 0; }
  static const std::vector<const CarouselTurns*>& Live();

 private:
  const char* name_;
  const int64_t* turns_;
  const bool* turning_;
  std::function<int()> entries_;
};

class BannerCarousel {
 public:
  // `centerOn` puts entry i in the middle; the game setting `periodKey` (a
  // float) gives the seconds to the next turn, read on every turn. `name`
  // (a text that lives on) is the banner's.
  BannerCarousel(const char* name, std::function<void(int index)> centerOn, const char* periodKey);
  ~BannerCarousel();
  BannerCarousel(const BannerCarousel&) = delete;
  BannerCarousel& operator=(const BannerCarousel&) = delete;

  // A new list of `count` entries: nothing turning, the index kept within
  // the list, every entry's first showing still to report.
  void Reset(int count);
  int Count() const { return count_; }
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  // True once per entry of the list: its first showing, to report.
  bool FirstShowing(int index);

  // Centres the entry at Index() now and turns on from there, every period.
  void Turn();
  // No more turns (also from inside a turn).
  void Stop();
  bool IsTurning() const { return turning_; }
  // Turns taken since the carousel was made.
  int64_t Turns() const { return turns_; }

 private:
  void Tick();
  void Unsubscribe();

  std::function<void(int)> centerOn_;
  const char* periodKey_;
  int count_ = 0;
  int index_ = 0;
  std::vector<bool> reported_;
  bool turning_ = false;
  bool inTick_ = false;
  double due_ = 0.0;
  int64_t startFrame_ = 0;
  int64_t turns_ = 0;
  Rx::Disposable tick_;
  // False once the carousel is gone: a tick already under way stops there.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  CarouselTurns listed_;
};

// The carousel `held` of `banner`, made on first use: it centres through the
// banner's `centerOn` while the banner lives.
template <class TBanner>
BannerCarousel& BannerCarouselOf(std::unique_ptr<BannerCarousel>& held, TBanner* banner,
                                 void (TBanner::*centerOn)(int), const char* periodKey) {
  if (!held) {
    Engine::Ref<TBanner> self(banner);
    held = std::make_unique<BannerCarousel>(
        TBanner::FullName,
        [self, centerOn](int index) {
          if (self) (self.Get()->*centerOn)(index);
        },
        periodKey);
  }
  return *held;
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
