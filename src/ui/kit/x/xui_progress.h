#pragma once
// The X framework's progress bar over a 64-bit range, with an optional X
// label. As a time bar it runs from a start to an end time (epoch seconds),
// follows the device clock every frame and raises `onSlideEnd` once when
// full; as a value bar it shows a value in its range, sliding toward a new
// value when `slide_duration` is above 0. Colour thresholds tint the bar and
// the label by how full it is.
//
// An empty range (min equal to max) reads as a full bar: the fill has no
// other sensible value, a time bar whose start is its end is over, and a
// slide in it ends at its next step. A slide moves max_value units per
// slide_duration, so in a range ending at 0 it lands on its target at once.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/engine/math.h"
#include "ui/kit/x/xui_component.h"

namespace Widgets {
class ProgressBar;
}
class XUILabel;

class XUIProgress : public XUIComponent {
 public:
  struct ColorSet {
    float rate = 0;  // a fill fraction 0..1
    Engine::Color color = Engine::Color::white();
  };
  enum class ELabelType { none = 0, cur_max = 1, percent = 2, count0 = 3, count1 = 4, count2 = 5, time_left = 6 };

  XUIProgress() = default;
  XUIProgress(const XUIProgress& other) = default;

  Engine::Ref<Widgets::ProgressBar> progress;
  Engine::Ref<XUILabel> label;
  ELabelType label_type = ELabelType::none;
  float slide_duration = 0;
  // Applied in order: every entry whose rate is at or above the fill; the
  // last of them decides. In template data a list of strings "<rate> RRGGBB"
  // (or RRGGBBAA), e.g. "0.6 FFFF00".
  std::vector<ColorSet> rate_color_list;
  XUIEvent<> onSlideEnd;
  int64_t min_value = 0;
  int64_t max_value = 0;
  double cur_value = 0;
  // The running slide's target; -1 once it ended. A range below 0 has
  // negative targets, so whether a slide runs is kept apart (sliding_).
  double anim_target_value = 0;
  bool is_time_progress = false;

  int64_t value() const;
  // A value bar at `_min`; the third argument has no effect.
  void Init(int64_t _min, int64_t _max, bool timepassed);
  // A time bar from `_start` to `_end`; `timepassed` follows the clock.
  void Init(const Engine::DateTime& _start, const Engine::DateTime& _end, bool timepassed);
  // Clamped to the range; slides or jumps by `slide_duration`.
  void Set(int64_t _val);
  void SetLabel(const std::string& text);
  void SetProgressColor(Engine::Color color);
  void Refresh();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;

 private:
  float Rate() const;

  bool sliding_ = false;
};
