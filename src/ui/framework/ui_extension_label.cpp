/*
 * Writes texts, colours and handlers into labels, buttons and toggles, and drives the texts that
 * count down. Simple setters format a value and hand it to SetText, which skips a missing label,
 * while the DHMS setters build their text in a buffer reused by each thread. Live countdowns come
 * in two kinds: CountDown returns a started timer that the caller must keep and dispose, while
 * SetLeftTime stores its subscription on the label's own scene object. The tween helpers turn a
 * tweener's settings into a stream with the same timing.
 */
#include "ui/framework/ui_extension_label.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/number/number.h"
#include "core/field/field_config.h"
#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "core/util/scene/extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector2int.h"
#include "platform/rx/frame_sources.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/disposable_control_ui.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/ui_sound_event.h"
#include "ui/kit/x/xui_color_list.h"

namespace Zov::Scene::Ui::Extension {

void SetText(const LabelRef& label, const std::string& text) {
  if (label) label->text(text);
}

namespace {

// A handler that calls the action; an empty one throws when it runs (the
// list logs it), not when it is set.
std::function<void()> Calling(std::function<void()> action) {
  // The wrapper itself always holds a callable, so adding it succeeds even for an empty action.
  // The failure, std::bad_function_call, comes from the inner call.
  return [action = std::move(action)] { action(); };
}

// Opens a colour tag in the label's markup; "[-]" closes it.
constexpr const char* kRed = "[ff0000]";

}  // namespace

// ---- buttons and toggles ----

void ClearClickEvent(const Engine::Ref<Widgets::Button>& uiButton) {
  if (uiButton) uiButton->onClick.Clear();
}

// Handlers add up: binding the same action twice runs it twice per click. SetClickEvent is the
// form for code that binds again on each opening.
void AddClickEvent(const Engine::Ref<Widgets::Button>& uiButton, std::function<void()> onClick) {
  if (uiButton) uiButton->onClick.Add(Calling(std::move(onClick)));
}

void SetClickEvent(const Engine::Ref<Widgets::Button>& uiButton, std::function<void()> onClick) {
  // Clearing has to come first, or the new handler would be removed along with the old ones.
  ClearClickEvent(uiButton);
  AddClickEvent(uiButton, std::move(onClick));
}

void ClearToggleEvent(const Engine::Ref<Widgets::Toggle>& uiToggle) {
  if (uiToggle) uiToggle->onChange.Clear();
}

void SetChangeEvent(const Engine::Ref<Widgets::Toggle>& uiToggle, std::function<void()> onChange) {
  if (!uiToggle) return;
  uiToggle->onChange.Clear();
  uiToggle->onChange.Add(Calling(std::move(onChange)));
}

namespace {
// Gives an empty reference for a missing button as well as for a button without the component, so
// the three setters below need just one test.
Engine::Ref<DevKit_::UI_::UISound_::UISoundEvent> SoundOf(const Engine::Ref<Widgets::Button>& uiButton) {
  return uiButton ? uiButton->GetComponent<DevKit_::UI_::UISound_::UISoundEvent>()
                  : Engine::Ref<DevKit_::UI_::UISound_::UISoundEvent>();
}
}  // namespace

void SetCustomUISound(const Engine::Ref<Widgets::Button>& uiButton, int32_t audioKey) {
  if (auto sound = SoundOf(uiButton)) sound->SetCustomAudioKey(audioKey);
}

void ClearCustomUISound(const Engine::Ref<Widgets::Button>& uiButton) {
  if (auto sound = SoundOf(uiButton)) sound->ClearCustomAudioKey();
}

void SetEnableUISound(const Engine::Ref<Widgets::Button>& uiButton, bool isEnable) {
  if (auto sound = SoundOf(uiButton)) sound->SetEnable(isEnable);
}

// ---- label texts and colours ----

void SetLocalized(const LabelRef& label, int32_t str_key) {
  SetText(label, Zov::Table::Manager::str_table.GetText(str_key));
}

void SetLocalized(const std::vector<LabelRef>& labels, int32_t str_key) {
  // Looked up once, before the loop, so the labels share one text and a long list costs a single
  // table read.
  const std::string text = Zov::Table::Manager::str_table.GetText(str_key);
  for (const auto& label : labels) SetText(label, text);
}

void SetColor(const LabelRef& label, int32_t index) {
  if (label) label->color = XUIColorList::SharedColor(index);
}
// Entry 0 is also the one SetNeed and SetCountNeed use for a short count's markup. Changing the
// index here alone would make the two ways of showing a shortage differ.
void SetColorNotEnough(const LabelRef& label) { SetColor(label, 0); }
void SetColorNormal(const LabelRef& label) { SetColor(label, 1); }
void SetColorGreenEnough(const LabelRef& label) { SetColor(label, 7); }
void SetColorEnough(const LabelRef& label) { SetColor(label, 8); }

void SetColorEquipGrade(const LabelRef& label, int32_t grade) {
  if (label) label->color = GetGradeColor(grade);
}

void SetStringEquipGrade(const LabelRef& label, int32_t grade) {
  // The six grade names sit in consecutive rows: grade 1 reads 101495 and grade 6 reads 101500.
  // The range test keeps other grades from picking up unrelated texts.
  if (grade >= 1 && grade <= 6) SetLocalized(label, 101494 + grade);
}

Engine::Color GetGradeColor(int32_t grade) {
  if (grade < 1 || grade > 6) return Engine::Color::white();
  // The colour table is required to hold the grade rows; a missing one reads white.
  return GetHexColor(9 + grade);
}

Engine::Color ShipGradeColor(int32_t grade) {
  int32_t paired = 1;
  if (grade >= 2 && grade <= 9) {
    // Integer division makes the pairs: 4 / 2 + 1 and 5 / 2 + 1 both give 3. Grades outside 2 to
    // 10 keep the starting value 1, so the result stays within the 1 to 6 that GetGradeColor
    // accepts.
    paired = grade / 2 + 1;
  } else if (grade == 10) {
    paired = 6;
  }
  return GetGradeColor(paired);
}

Engine::Color GetHexColor(int32_t index) {
  const auto* row = Zov::Table::Manager::color_hex.GetItem(index);
  return row ? row->Color() : Engine::Color::white();
}

Engine::Color GetGuildAreaColor(int32_t guildColorIndex) {
  const auto config = Zov::FieldConfig::Instance();
  const int32_t start = config->GuildColorStartIndex;
  const int32_t end = config->GuildColorEndIndex;
  // The sum is made in 64 bits, so a huge index cannot overflow before it is held. std::max keeps
  // the upper bound from falling below the lower one, which std::clamp does not allow. With rows
  // 20 to 27, index 10 gives 30 and is held at 27, and index -3 gives 17 and is held at 20.
  const int64_t key = std::clamp<int64_t>(int64_t{guildColorIndex} + start, start, std::max(start, end));
  return GetHexColor(static_cast<int32_t>(key));
}

// ---- counts, needs and positions ----

void SetKMB(const LabelRef& label, int64_t num) { SetText(label, ToResourceText(num)); }

void SetKMB(const LabelRef& label, int64_t num, int64_t need) {
  const std::string text = ToResourceText(num);
  // Strictly below: an amount equal to the need stays uncoloured.
  SetText(label, num < need ? kRed + text + "[-]" : text);
}

void SetComma(const LabelRef& label, int64_t num) { SetText(label, ToNumberWithComma(num)); }

void SetComma(const LabelRef& label, int64_t num, int64_t need) {
  const std::string text = ToNumberWithComma(num);
  SetText(label, num < need ? std::string("[-]") + kRed + text : text);
}

void SetCount(const LabelRef& label, int64_t count, int32_t _type) { SetText(label, ToCount(count, _type)); }

// The result depends on the numbers alone, so it is valid even when the label is missing and
// nothing is shown.
bool SetNeed(const LabelRef& label, int64_t _count, int64_t _need, int32_t _type) {
  const std::string need = ToCount(_need, _type);
  if (_count < _need) {
    SetText(label, XUIColorList::SharedColorString(0) + need + "[-]");
    return false;
  }
  SetText(label, need);
  return true;
}

bool SetCountNeed(const LabelRef& label, int64_t _count, int64_t _need, int32_t _type) {
  // Set before the text because the markup colours only the count. The slash and the need take the
  // label's own colour, which an earlier SetColor may have changed. For 3 of 5, just the 3 is
  // tinted.
  if (label) label->color = Engine::Color::white();
  const std::string count = ToCount(_count, _type);
  const std::string need = ToCount(_need, _type);
  if (_count < _need) {
    SetText(label, XUIColorList::SharedColorString(0) + count + "[-]/" + need);
    return false;
  }
  SetText(label, count + "/" + need);
  return true;
}

void SetPosition(const LabelRef& label, const std::vector<int32_t>& location) {
  // at() throws std::out_of_range for a list with fewer than two entries, even if the label is
  // missing. Further entries are ignored.
  SetPosition(label, location.at(0), location.at(1));
}

void SetPosition(const LabelRef& label, const Engine::Vector2Int& location) {
  SetPosition(label, location.x, location.y);
}

void SetPosition(const LabelRef& label, int32_t x, int32_t y) {
  SetText(label, "X " + std::to_string(x) + " : Y " + std::to_string(y));
}

// ---- time labels ----

namespace {

// Rounds to whole milliseconds before turning to ticks, so 1.2344 seconds becomes 1234 ms.
Engine::TimeSpan SpanOfSeconds(double seconds) {
  // Seconds from outside (a report's age) may lie past any span: held at its end.
  return Engine::TimeSpan(
      Zov::Number::Multiply(Zov::Number::RoundToInt64(seconds * 1000.0), Engine::TimeSpan::TicksPerMillisecond));
}

// The remaining whole seconds of a timer, rounded up, never below zero.
int64_t RemainWholeSeconds(const Vantel::Utility::ITimerPtr& timer) {
  // With 0.2 seconds left this gives 1, so the text reaches zero only when the time has run out.
  // SetLeftTime cuts down instead, so the two kinds of countdown can differ by a second for the
  // same end.
  return Zov::Number::CeilToInt64(std::max(0.0, timer->RemainSeconds()));
}

// Shared body of the two timer-returning functions; `text` turns the remaining seconds into what
// is shown. The subscriber receives the timer as an argument instead of capturing it, since a
// captured pointer could keep the timer alive through its own subscription.
Vantel::Utility::ITimerPtr CountDown(const LabelRef& label, double endSeconds,
                                     std::function<std::string(int64_t seconds)> text) {
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  const int64_t end = Zov::Utility::Time::Extensions::SecondsToTick(endSeconds);
  auto timer = Vantel::Utility::Timer::Create(now, end, int64_t{0});
  // The subscription ends with the timer's stream, which the caller's
  // disposal of the timer ends.
  timer->ObservableOnEverySecond().Subscribe([label, text = std::move(text)](const Vantel::Utility::ITimerPtr& t) {
    SetText(label, text(RemainWholeSeconds(t)));
  });
  // Started after subscribing, so that no second can pass before the label listens.
  timer->Start();
  return timer;
}

// The day's text of a countdown ("{day}{text} hh:mm:ss").
constexpr int32_t kDhmsDayText = 104830;

// Writes digits without a temporary string. The 24 characters hold the longest int64_t, which
// takes 20 with its sign. Padding affects single digits only: 7 becomes 07, while 123 stays as it
// is.
void AppendNumber(std::string& out, int64_t value, bool twoDigits) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  if (twoDigits && end - digits < 2) out += '0';
  out.append(digits, end);
}

// ToDHMS's text written into `out`: a countdown's label is set once a
// second, and a kept `out` reuses its storage, so a running countdown
// allocates nothing.
void WriteDHMS(std::string& out, int64_t ticks, int32_t day, int32_t hours, int32_t minutes, int32_t seconds) {
  // clear() empties the text but in practice keeps its storage, which is what the reuse relies on.
  out.clear();
  // Tested before the parts are used, because a negative span yields negative hours, minutes and
  // seconds.
  if (ticks <= 0) {
    out += "00:00:00";
    return;
  }
  // Below one day the day part is left out entirely, so the text starts with the hours.
  if (day >= 1) {
    AppendNumber(out, day, false);
    out += Zov::Extension::ToLocalize(kDhmsDayText);
    out += ' ';
  }
  AppendNumber(out, hours, true);
  out += ':';
  AppendNumber(out, minutes, true);
  out += ':';
  AppendNumber(out, seconds, true);
}

// The text the label shows is written into this buffer and copied into the
// label's own (which keeps an equal text as it is).
std::string& DhmsText() {
  // One buffer per thread, overwritten by the next SetDHMS call there. A reference to it must not
  // be kept beyond the label's copy.
  thread_local std::string text;
  return text;
}

}  // namespace

void SetDHMS(const LabelRef& label, const Engine::DateTime& time) {
  if (!label) return;
  std::string& text = DhmsText();
  // The parts are the date's own fields, not a split of elapsed ticks as in the span form below.
  WriteDHMS(text, time.Ticks(), time.Day(), time.Hour(), time.Minute(), time.Second());
  label->text(text);
}
void SetDHMS(const LabelRef& label, Engine::TimeSpan time) {
  if (!label) return;
  const int64_t t = time.Ticks();
  std::string& text = DhmsText();
  // Each part is divided and wrapped in 64 bits and narrowed only afterwards. A span of 93784
  // seconds gives 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds, shown as 1, the
  // day text and 02:03:04.
  WriteDHMS(text, t, static_cast<int32_t>(t / Engine::TimeSpan::TicksPerDay),
            static_cast<int32_t>((t / Engine::TimeSpan::TicksPerHour) % 24),
            static_cast<int32_t>((t / Engine::TimeSpan::TicksPerMinute) % 60),
            static_cast<int32_t>((t / Engine::TimeSpan::TicksPerSecond) % 60));
  label->text(text);
}
void SetDHMSFromSeconds(const LabelRef& label, double seconds) { SetDHMS(label, SpanOfSeconds(seconds)); }
void SetDHMSFromTicks(const LabelRef& label, int64_t ticks) { SetDHMS(label, Engine::TimeSpan(ticks)); }
// Writes the time left once; nothing refreshes it afterwards. Use SetLeftTime or
// SetRemainTimeWithTimer for a running text.
void SetLeftDHMS(const LabelRef& label, const Engine::DateTime& time) {
  SetDHMS(label, Zov::Extension::LeftTime(time));
}
void SetLeftDHMS(const LabelRef& label, Engine::TimeSpan time) { SetDHMS(label, Zov::Extension::LeftTime(time)); }
void SetLeftDHMSFromSeconds(const LabelRef& label, double seconds) { SetLeftDHMS(label, SpanOfSeconds(seconds)); }
void SetLeftDHMSFromTicks(const LabelRef& label, int64_t ticks) { SetLeftDHMS(label, Engine::TimeSpan(ticks)); }

Vantel::Utility::ITimerPtr SetRemainTimeWithTimer(const LabelRef& label, double endSeconds) {
  return CountDown(label, endSeconds, [](int64_t seconds) {
    return Zov::Utility::String::Format::ToTimeText(seconds, Zov::Utility::String::Format::Time::HMS);
  });
}

Vantel::Utility::ITimerPtr SetRemainTimeToCreditWithTimer(const LabelRef& label, double endSeconds,
                                                          float creditPerSecond) {
  return CountDown(label, endSeconds, [creditPerSecond](int64_t seconds) {
    // The formula gets a 32-bit count, so a very distant end is held at INT32_MAX instead of
    // wrapping to a negative number. As the seconds arrive rounded up, a started second is priced
    // as a whole one.
    const auto whole = static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX));
    return ToNumberWithComma(Zov::Data::Formula::Common::CalculateTimeToCreditPerSecond(whole, creditPerSecond));
  });
}

// ---- tween timing and parsing ----

Rx::Scheduler RxScheduler(const Widgets::Tweener& uiTweener) {
  // Ignoring the time scale wins when a tweener has both flags set.
  if (uiTweener.ignoreTimeScale) return Rx::Scheduler::MainThreadIgnoreTimeScale;
  if (uiTweener.useFixedUpdate) return Rx::Scheduler::MainThreadFixedUpdate;
  return Rx::Scheduler::MainThread;
}

float RxDuration(const Widgets::Tweener& uiTweener) { return uiTweener.delay + uiTweener.duration; }

Engine::TimeSpan RxTimeSpan(const Widgets::Tweener& uiTweener) { return SpanOfSeconds(RxDuration(uiTweener)); }

// Delay, duration and scheduler are read when this is called, so later changes to the tweener do
// not move the stream. A delay of 0.2 and a duration of 0.3 give 0.5 seconds.
Rx::Observable<int64_t> RxTimer(const Widgets::Tweener& uiTweener) {
  return Rx::Timer(RxTimeSpan(uiTweener).TotalSeconds(), RxScheduler(uiTweener));
}

// Brings the text into the form std::from_chars accepts, then insists that all of it is used. "
// +1,234.5 " loses its blanks, its plus sign and its comma and is read as 1234.5.
float ParseToFloat(const std::string& data) {
  std::string_view text(data);
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // std::from_chars takes a leading minus but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Group separators may stand in the whole part, as the invariant culture's parse allows.
  std::string digits(text);
  // The whole part ends at the first point or exponent mark, or at the end of the text when there
  // is neither. Commas after it stay in place, so "1.2,3" is refused by the check below.
  const size_t whole = std::min(digits.find_first_of(".eE"), digits.size());
  digits.erase(std::remove(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(whole), ','),
               digits.begin() + static_cast<std::ptrdiff_t>(whole));
  float value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // std::from_chars stops quietly at the first character it cannot use, so "12abc" would pass as
  // 12 without the comparison of `end`. A number too large for a float, such as 1e99, throws here
  // as well.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw std::invalid_argument("Input string was not in a correct format.");
  }
  return value;
}

}  // namespace Zov::Scene::Ui::Extension

namespace Zov::Scene::Ui::ExtensionUILabel {

using Zov::Scene::Ui::Extension::ToDHMS;

LabelRef SetLeftTime(const LabelRef& label, const Engine::DateTime& time, const std::optional<std::string>& format,
                     std::function<void()> onEnd) {
  // Holds its own copy of the format, because the countdown goes on using it after this call has
  // returned.
  auto shown = [format](const std::string& text) {
    return format ? Zov::Text::Format(*format, text) : text;
  };
  if (!label) return label;
  // For the minimum date the text is written once, no countdown is started and `onEnd` does not
  // run.
  if (time == Engine::DateTime::MinValue()) {
    label->text(shown("00:00:00"));
    return label;
  }
  auto holder = label->sceneObject()->GetOrAddComponent<DisposableControlUi>();
  // The first value comes at once and the rest a second apart. Each one measures the time left
  // anew from the clock, so a late tick cannot make the text drift. A time already past fails the
  // first TakeWhile test, and `onEnd` then runs with no text written.
  auto countdown = Rx::Timer(0.0, 1.0)
                       .Select([time](const int64_t&) { return Zov::Extension::LeftTime(time); })
                       .TakeWhile([](const Engine::TimeSpan& left) { return left > Engine::TimeSpan::Zero(); })
                       .Subscribe(
                           [label, shown](const Engine::TimeSpan& left) {
                             // Whole seconds, cut down: 2.98 seconds left shows 00:00:02.
                             const auto whole = Engine::TimeSpan::FromSecondsWhole(left.Ticks() /
                                                                                   Engine::TimeSpan::TicksPerSecond);
                             // Tested on each tick, as the label may be gone by then.
                             if (label) label->text(shown(ToDHMS(whole)));
                           },
                           [onEnd = std::move(onEnd)] {
                             // Reached when TakeWhile completes the stream. Replacing or disposing
                             // the countdown is no completion and does not run it.
                             if (onEnd) onEnd();
                           });
  holder->Cancelable(std::move(countdown));
  return label;
}

LabelRef SetLeftTime(const LabelRef& label, const Engine::DateTime& time, std::function<void()> onEnd) {
  return SetLeftTime(label, time, std::nullopt, std::move(onEnd));
}

LabelRef SetLeftTime(const LabelRef& label, int64_t time, int32_t /*type*/, std::function<void()> onEnd) {
  return SetLeftTime(label, Vantel::Utility::Timer::ToEpochFromSecondsHeld(time), std::nullopt, std::move(onEnd));
}

LabelRef DisposeControl(const LabelRef& label) {
  if (!label) return label;
  // An empty disposable takes the countdown's place, which ends it and leaves the last text
  // standing. The holder is only looked up, not added: without one, no countdown of SetLeftTime is
  // running.
  if (auto holder = label->sceneObject()->GetComponent<DisposableControlUi>()) holder->Cancelable(Rx::Disposable());
  return label;
}

LabelRef SetPriceTextColor(const LabelRef& self, const IPaymentItem* item, int64_t price) {
  // A missing item counts as unable to pay and gives red.
  if (self) self->color = item && item->IsAvailableForPurchase(price) ? Engine::Color::white() : Engine::Color(1, 0, 0);
  return self;
}

LabelRef SetPriceText(const LabelRef& self, const IPaymentItem* item, int64_t price) {
  if (self) self->text(item ? item->GetPriceText(price).value_or("") : "");
  return self;
}

}  // namespace Zov::Scene::Ui::ExtensionUILabel
