/*
 * Drives a progress bar and its label from a value in a range, either set by the game or read from
 * the clock. Set clamps the value and applies it at once, or leaves it to Update to slide there
 * over several frames. A time range instead takes the current time each frame until the bar is
 * full. Both paths end in Refresh, which redraws bar, text and colours, and both report their end
 * through onSlideEnd.
 */
#include "ui/kit/x/xui_progress.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/number/number.h"
#include "core/util/text/value_format.h"
#include "core/x/x_date_time.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/template.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/kit/x/xui_event_fields.h"
#include "ui/kit/x/xui_label.h"

namespace {

const bool kFields = [] {
  auto b = Engine::TemplateTypes::Register<XUIProgress>()
               .Inherits<XUIComponent>()
               .Field("progress", &XUIProgress::progress)
               .Field("label", &XUIProgress::label)
               .Field("label_type", &XUIProgress::label_type)
               .Field("slide_duration", &XUIProgress::slide_duration)
               .Custom("rate_color_list",
                       [](XUIProgress& p, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                         // Cleared first so that applying a template replaces the thresholds
                         // instead of adding to them.
                         p.rate_color_list.clear();
                         for (const std::string& entry : Engine::TemplateValueAs<std::vector<std::string>>(v, r)) {
                           const size_t space = entry.find(' ');
                           char* end = nullptr;
                           const std::string rate = entry.substr(0, space);
                           const float value = std::strtof(rate.c_str(), &end);
                           const auto color = space == std::string::npos
                                                  ? std::nullopt
                                                  : XUIColorList::FromHex(std::string_view(entry).substr(space + 1));
                           // The rate has to be a number down to its last character, so "0.3x
                           // FF0000" is refused. Emptiness needs its own test because strtof
                           // leaves end at the terminator for an empty string as well. An entry
                           // without a space has no colour and fails too.
                           if (rate.empty() || *end != '\0' || !color) {
                             throw Engine::TemplateError("colour threshold '" + entry + "' is not '<rate> RRGGBB'");
                           }
                           p.rate_color_list.push_back({value, *color});
                         }
                       });
  XUIEventFields::Bind(b, "onSlideEnd", [](XUIProgress& p) -> XUIEventCalls& { return p.onSlideEnd.calls; });
  return true;
}();

}  // namespace

void XUIProgress::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(progress);
  v(label);
  v(onSlideEnd.calls.targets);
}

int64_t XUIProgress::value() const { return Zov::Number::TruncToInt64(cur_value); }

void XUIProgress::Init(int64_t _min, int64_t _max, bool /*timepassed*/) {
  anim_target_value = -1;
  sliding_ = false;
  is_time_progress = false;
  min_value = _min;
  max_value = _max;
  cur_value = static_cast<double>(_min);
  // Also ends a countdown the label may still be running, since Set makes its text Normal.
  if (label) label->Set("");
  Refresh();
}

void XUIProgress::Init(const Engine::DateTime& _start, const Engine::DateTime& _end, bool timepassed) {
  min_value = XDateTime::DateTimeToEpoch(_start);
  max_value = XDateTime::DateTimeToEpoch(_end);
  cur_value = static_cast<double>(XDateTime::DateTimeToEpoch(XDateTime::Now()));
  // Refresh has no case for time_left: the label counts down by itself after SetTimeLeft, and
  // Refresh leaves its text alone.
  label_type = ELabelType::time_left;
  is_time_progress = timepassed;
  if (label) label->SetTimeLeft(_end);
  // A reversed range is over from the start. The flag is off before Refresh, so the event is not
  // raised there a second time.
  if (_start > _end) {
    onSlideEnd.Invoke();
    is_time_progress = false;
  }
  Refresh();
}

void XUIProgress::Set(int64_t _val) {
  if (_val > max_value) {
    _val = max_value;
  } else if (_val < min_value) {
    _val = min_value;
  }
  if (slide_duration > 0) {
    // cur_value stays where it is, so the Refresh below still draws the old value; Update does the
    // moving.
    anim_target_value = static_cast<double>(_val);
    sliding_ = true;
  } else {
    cur_value = static_cast<double>(_val);
  }
  Refresh();
}

void XUIProgress::SetLabel(const std::string& text) {
  if (label) label->Set(text);
}

void XUIProgress::SetProgressColor(Engine::Color color) {
  if (progress && progress->foregroundWidget) progress->foregroundWidget->color = color;
}

float XUIProgress::Rate() const {
  // An empty range is a full bar, never 0/0.
  if (max_value == min_value) return 1.0f;
  // Subtracts in double and narrows afterwards. Near 1700000000, a size usual for epoch seconds,
  // neighbouring floats are 128 apart, so narrowing first would make a time bar jump. The result
  // is not clamped here.
  const auto numerator = static_cast<float>(cur_value - static_cast<double>(min_value));
  const auto denominator = static_cast<float>(static_cast<double>(max_value) - static_cast<double>(min_value));
  return numerator / denominator;
}

void XUIProgress::Refresh() {
  if (progress) {
    const float rate = Rate();
    progress->Set(rate, true);
    if (is_time_progress && rate >= 1.0f) {
      onSlideEnd.Invoke();
      // Stops the clock updates, so a full bar reports its end once.
      is_time_progress = false;
    }
  }
  if (label) {
    switch (label_type) {
      case ELabelType::cur_max:
        // The label's template gets the current value as argument 0 and the maximum as 1, e.g.
        // "{0}/{1}".
        label->SetParamsOf(Zov::Number::TruncToInt64(cur_value), max_value);
        break;
      case ELabelType::percent:
        if (progress) label->Set(Zov::Text::FormatValues("{0:#0.##}%", progress->value() * 100.0f));
        break;
      case ELabelType::count0:
      case ELabelType::count1:
      case ELabelType::count2:
        // Maps the three count types to number styles 0, 1 and 2, which needs their enumerators to
        // be consecutive.
        label->SetCount(Zov::Number::TruncToInt32(cur_value), static_cast<int>(label_type) - static_cast<int>(ELabelType::count0));
        break;
      default:
        break;
    }
  }
  if (progress) {
    for (const ColorSet& set : rate_color_list) {
      // There is no break, so the last entry not below the bar's value wins and thresholds should
      // be listed from high to low. With 1.0, 0.5 and 0.2, a bar at 0.3 ends with the colour of
      // 0.5. Above all thresholds the colour stays as it was.
      if (set.rate < progress->value()) continue;
      SetProgressColor(set.color);
      if (label) label->SetColor(set.color);
    }
  }
}

void XUIProgress::Update() {
  if (slide_duration > 0 && sliding_) {
    const double target = anim_target_value;
    const float direction = cur_value > target ? -1.0f : 1.0f;
    const auto dt = static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
    // slide_duration is the time for max_value units, not for each slide. With a maximum of 100
    // and 2 seconds, a frame of 0.1 seconds moves 5 units, and going from 20 to 70 takes one
    // second.
    const float step = direction / slide_duration * (dt * static_cast<float>(max_value));
    cur_value += step;
    // The speed is max_value units per slide_duration: a range ending at 0
    // would step by nothing for ever, so the slide lands on its target; in an
    // empty range the target is the only value, so it is over as well.
    if (max_value == 0 || max_value == min_value || (step > 0 && cur_value > target) ||
        (step < 0 && cur_value < target)) {
      // The slide is settled before the event runs, so a listener may call Set and start the next
      // one.
      anim_target_value = -1;
      sliding_ = false;
      cur_value = target;
      onSlideEnd.Invoke();
    }
    Refresh();
  }
  if (is_time_progress) {
    cur_value = static_cast<double>(XDateTime::DateTimeToEpoch(XDateTime::Now()));
    Refresh();
  }
}
