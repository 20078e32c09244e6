#pragma once
// What screens write into buttons, toggles and labels: click and change
// handlers, localised texts, colours, counts against needs, positions, time
// texts and live countdowns, and the timing of a tween as a stream. The texts
// themselves are those of ui_extension_text.h.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "platform/engine/date_time.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/rx/observable.h"
#include "platform/rx/scheduler.h"
#include "ui/widgets/payment.h"

namespace Engine {
struct Vector2Int;
}
namespace Widgets {
class Button;
class Label;
class Toggle;
class Tweener;
}  // namespace Widgets

namespace Zov::Scene::Ui::Extension {

using LabelRef = Engine::Ref<Widgets::Label>;

// ---- buttons and toggles ----

void ClearClickEvent(const Engine::Ref<Widgets::Button>& uiButton);
// Appends a handler; a handler of an empty action fails (logged) when clicked.
void AddClickEvent(const Engine::Ref<Widgets::Button>& uiButton, std::function<void()> onClick);
// The button runs only `onClick` from now on.
void SetClickEvent(const Engine::Ref<Widgets::Button>& uiButton, std::function<void()> onClick);
void ClearToggleEvent(const Engine::Ref<Widgets::Toggle>& uiToggle);
void SetChangeEvent(const Engine::Ref<Widgets::Toggle>& uiToggle, std::function<void()> onChange);

// The button's UI sound component (when it has one): the key it plays (0
// for the control's default sound), or whether it plays at all. A missing
// button or component changes nothing.
void SetCustomUISound(const Engine::Ref<Widgets::Button>& uiButton, int32_t audioKey);
void ClearCustomUISound(const Engine::Ref<Widgets::Button>& uiButton);
void SetEnableUISound(const Engine::Ref<Widgets::Button>& uiButton, bool isEnable);

// ---- label texts and colours ----

// The text as it stands; a missing label is skipped.
void SetText(const LabelRef& label, const std::string& text);
void SetLocalized(const LabelRef& label, int32_t str_key);
void SetLocalized(const std::vector<LabelRef>& labels, int32_t str_key);
void SetColor(const LabelRef& label, int32_t index);
void SetColorNotEnough(const LabelRef& label);
void SetColorNormal(const LabelRef& label);
void SetColorGreenEnough(const LabelRef& label);
void SetColorEnough(const LabelRef& label);
void SetColorEquipGrade(const LabelRef& label, int32_t grade);
// Grades 1 to 6 only; other grades leave the label as it is.
void SetStringEquipGrade(const LabelRef& label, int32_t grade);
// Grades 1 to 6: `color_hex` rows 10 to 15; white otherwise.
Engine::Color GetGradeColor(int32_t grade);
// The equipment grade colour of a ship grade (2-3: 2, 4-5: 3, 6-7: 4, 8-9: 5, 10: 6, else 1).
Engine::Color ShipGradeColor(int32_t grade);
// White when the `color_hex` row is missing.
Engine::Color GetHexColor(int32_t index);
// The row guildColorIndex + GuildColorStartIndex, held within the guild colour rows.
Engine::Color GetGuildAreaColor(int32_t guildColorIndex);

// ---- counts, needs and positions ----

void SetKMB(const LabelRef& label, int64_t num);
// Red ("[ff0000]" ... "[-]") when `num` is below `need`.
void SetKMB(const LabelRef& label, int64_t num, int64_t need);
void SetComma(const LabelRef& label, int64_t num);
void SetComma(const LabelRef& label, int64_t num, int64_t need);
void SetCount(const LabelRef& label, int64_t count, int32_t _type);
// Shows the need only, coloured by entry 0 when the count falls short; true when it does not.
bool SetNeed(const LabelRef& label, int64_t _count, int64_t _need, int32_t _type);
// "count/need", the count coloured by entry 0 when short; the label's own colour becomes white.
bool SetCountNeed(const LabelRef& label, int64_t _count, int64_t _need, int32_t _type);
// "X {0} : Y {1}"; the list holds at least x and y.
void SetPosition(const LabelRef& label, const std::vector<int32_t>& location);
void SetPosition(const LabelRef& label, const Engine::Vector2Int& location);
void SetPosition(const LabelRef& label, int32_t x, int32_t y);

// ---- time labels ----

void SetDHMS(const LabelRef& label, const Engine::DateTime& time);
void SetDHMS(const LabelRef& label, Engine::TimeSpan time);
void SetDHMSFromSeconds(const LabelRef& label, double seconds);
void SetDHMSFromTicks(const LabelRef& label, int64_t ticks);
void SetLeftDHMS(const LabelRef& label, const Engine::DateTime& time);
// `time` read as a moment in ticks from year 1, minus now.
void SetLeftDHMS(const LabelRef& label, Engine::TimeSpan time);
void SetLeftDHMSFromSeconds(const LabelRef& label, double seconds);
void SetLeftDHMSFromTicks(const LabelRef& label, int64_t ticks);
// A started game-clock timer to `endSeconds` (epoch seconds) whose every
// second shows the remaining time, hours not wrapped at a day. The caller
// owns it: disposing or stopping it ends the updates.
Vantel::Utility::ITimerPtr SetRemainTimeWithTimer(const LabelRef& label, double endSeconds);
// The same showing the credit cost of the remaining seconds.
Vantel::Utility::ITimerPtr SetRemainTimeToCreditWithTimer(const LabelRef& label, double endSeconds,
                                                          float creditPerSecond);

// ---- tween timing and parsing ----

Rx::Scheduler RxScheduler(const Widgets::Tweener& uiTweener);
// Delay plus duration, in seconds.
float RxDuration(const Widgets::Tweener& uiTweener);
Engine::TimeSpan RxTimeSpan(const Widgets::Tweener& uiTweener);
// One value when the tween has finished, on the tween's scheduler.
Rx::Observable<int64_t> RxTimer(const Widgets::Tweener& uiTweener);
// The text as a number with a point as decimal separator; std::invalid_argument
// when it is none.
float ParseToFloat(const std::string& data);

}  // namespace Zov::Scene::Ui::Extension

namespace Zov::Scene::Ui::ExtensionUILabel {

using LabelRef = Engine::Ref<Widgets::Label>;

// A countdown to `time` written every second ("00:00:00" at once for the
// minimum date), with the format's {0} when one is given; `onEnd` runs at the
// first second with nothing left, which leaves the last text standing. The
// countdown is held by the label's DisposableControlUi: a second one replaces
// it, and disabling the label ends it.
LabelRef SetLeftTime(const LabelRef& label, const Engine::DateTime& time, const std::optional<std::string>& format,
                     std::function<void()> onEnd);
LabelRef SetLeftTime(const LabelRef& label, const Engine::DateTime& time, std::function<void()> onEnd);
// `time` in epoch seconds; `type` is not used.
LabelRef SetLeftTime(const LabelRef& label, int64_t time, int32_t type, std::function<void()> onEnd);
// Ends the label's running countdown.
LabelRef DisposeControl(const LabelRef& label);

// White when the payment kind's item can pay `price`, red otherwise. The
// template forms take the kind's one instance; a type that is no payment kind
// leaves the label as it is.
LabelRef SetPriceTextColor(const LabelRef& self, const IPaymentItem* item, int64_t price);
// The kind's price text (empty when there is none).
LabelRef SetPriceText(const LabelRef& self, const IPaymentItem* item, int64_t price);

template <class T>
LabelRef SetPriceTextColor(const LabelRef& self, int64_t price) {
  if constexpr (std::is_base_of_v<IPaymentItem, T>) {
    return SetPriceTextColor(self, Payment::Get<T>().get(), price);
  } else {
    return self;
  }
}
template <class T>
LabelRef SetPriceText(const LabelRef& self, int64_t price) {
  if constexpr (std::is_base_of_v<IPaymentItem, T>) {
    return SetPriceText(self, Payment::Get<T>().get(), price);
  } else {
    return self;
  }
}

}  // namespace Zov::Scene::Ui::ExtensionUILabel
