/*
 * Shows one time capsule slot as running, finished or waiting, and sends the reward request or
 * opens the speed-up popup from its buttons. Set stores the capsule's data and UpdateSlotState
 * picks the look from it, the clock and _timerEnded. While a capsule runs, the slot listens to a
 * countdown obtained from TimeCapsuleTimer; its end leads through OnEndTimer back to
 * UpdateSlotState. Each state change ends the old subscriptions before new ones are made, and
 * redraws the grade effect last, once the right widgets are active.
 */
#include "screens/events/slot/ui_time_capsule_slot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number/number.h"
#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/commander/store_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/categories/store.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/events/popup/ui_time_capsule_popup.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::Slot {

namespace {

using Zov::Data::Source::Packet::TimeBox;
using Zov::Extension::ToLocalize;

const bool kTimeCapsuleSlotTypes = [] {
  using Slot = UiTimeCapsuleSlot;
  Engine::TemplateTypes::Register<Slot>(Slot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelSlotName", &Slot::labelSlotName)
      .Field("widgetTimer", &Slot::widgetTimer)
      .Field("labelTimer", &Slot::labelTimer)
      .Field("labelTimeCapsuleLevel", &Slot::labelTimeCapsuleLevel)
      .Field("spriteCapsuleOff", &Slot::spriteCapsuleOff)
      .Field("spriteCapsuleOn", &Slot::spriteCapsuleOn)
      .Field("widgetPossibleState", &Slot::widgetPossibleState)
      .Field("labelPossible", &Slot::labelPossible)
      .Field("spriteRewardBox", &Slot::spriteRewardBox)
      .Field("widgetPossibleEffectPivot", &Slot::widgetPossibleEffectPivot)
      .Field("buttonReward", &Slot::buttonReward)
      .Field("labelReward", &Slot::labelReward)
      .Field("labelRewardGrade", &Slot::labelRewardGrade)
      .Field("widgetIngState", &Slot::widgetIngState)
      .Field("buttonSpeedUp", &Slot::buttonSpeedUp)
      .Field("labelSpeedUp", &Slot::labelSpeedUp)
      .Field("labelIng", &Slot::labelIng)
      .Field("widgetIngEffectPivot", &Slot::widgetIngEffectPivot)
      .Field("labelProgressTitle", &Slot::labelProgressTitle)
      .Field("labelProgress", &Slot::labelProgress)
      .Field("widgetWaitState", &Slot::widgetWaitState)
      .Field("labelEmpty", &Slot::labelEmpty);
  return true;
}();

template <class C>
void CapsuleSlotShow(const Engine::Ref<C>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

void CapsuleSlotText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

std::string CapsuleSlotItemName(int32_t itemId) {
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemId);
  return row ? row->NAME() : std::string();
}

// A zero time_box_origin_end means no capsule is under way, whatever time_box_end holds. Otherwise
// it runs until the clock passes time_box_end.
bool CapsuleSlotRunning(const TimeBox& box) {
  return box.time_box_origin_end != 0 && !Zov::Data::Target::IsPassedEpochSeconds(box.time_box_end);
}

}  // namespace

UiTimeCapsuleSlot::UiTimeCapsuleSlot(const UiTimeCapsuleSlot& other)
    : UiFrame(other),
      labelSlotName(other.labelSlotName),
      widgetTimer(other.widgetTimer),
      labelTimer(other.labelTimer),
      labelTimeCapsuleLevel(other.labelTimeCapsuleLevel),
      spriteCapsuleOff(other.spriteCapsuleOff),
      spriteCapsuleOn(other.spriteCapsuleOn),
      widgetPossibleState(other.widgetPossibleState),
      labelPossible(other.labelPossible),
      spriteRewardBox(other.spriteRewardBox),
      widgetPossibleEffectPivot(other.widgetPossibleEffectPivot),
      buttonReward(other.buttonReward),
      labelReward(other.labelReward),
      labelRewardGrade(other.labelRewardGrade),
      widgetIngState(other.widgetIngState),
      buttonSpeedUp(other.buttonSpeedUp),
      labelSpeedUp(other.labelSpeedUp),
      labelIng(other.labelIng),
      widgetIngEffectPivot(other.widgetIngEffectPivot),
      labelProgressTitle(other.labelProgressTitle),
      labelProgress(other.labelProgress),
      widgetWaitState(other.widgetWaitState),
      labelEmpty(other.labelEmpty) {}

// EndTimers is repeated here for a slot destroyed without OnDestroy; running it twice does no
// harm, as it leaves empty handles behind.
UiTimeCapsuleSlot::~UiTimeCapsuleSlot() { EndTimers(); }

void UiTimeCapsuleSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelSlotName), v(widgetTimer), v(labelTimer), v(labelTimeCapsuleLevel), v(spriteCapsuleOff), v(spriteCapsuleOn);
  v(widgetPossibleState), v(labelPossible), v(widgetPossibleEffectPivot), v(buttonReward), v(labelReward);
  v(widgetIngState), v(buttonSpeedUp), v(labelSpeedUp), v(labelIng), v(widgetIngEffectPivot), v(labelProgressTitle);
  v(labelProgress), v(widgetWaitState), v(labelEmpty);
  for (auto& sprite : spriteRewardBox) v(sprite);
  for (auto& label : labelRewardGrade) v(label);
}

void UiTimeCapsuleSlot::Awake() {
  UiFrame::Awake();
  (void)kTimeCapsuleSlotTypes;
  // These texts don't depend on the capsule, so they are written once here and UpdateSlotState
  // only shows or hides the parts around them.
  CapsuleSlotText(labelEmpty, ToLocalize(kTextEmpty));
  CapsuleSlotText(labelReward, ToLocalize(kTextReward));
  CapsuleSlotText(labelSpeedUp, ToLocalize(kTextSpeedUp));
  CapsuleSlotText(labelPossible, ToLocalize(kTextPossible));
  CapsuleSlotText(labelIng, ToLocalize(kTextIng));
  const auto* closed = Zov::Table::Manager::item_base.GetItemCodeFirst(kClosedCapsuleItemCode);
  Zov::Scene::Ui::Extension::SetIconItem(spriteCapsuleOff, closed ? closed->KEY : 0);
  const Engine::Ref<UiTimeCapsuleSlot> self(this);
  if (buttonReward) {
    buttonReward->onClick.Set([self] {
      // The capsule is read at click time, so the request carries the slot number of the latest
      // Set; after Release there is none and the click is ignored.
      if (!self || !self->_timeBoxInformation) return;
      Zov::Net::Web::Manager::Send(
          std::make_shared<Zov::Net::Web::Protocol::TimeBoxReward>(self->_timeBoxInformation->slot, false),
          Zov::Scene::Ui::LockType::Delayed);
    });
  }
  if (buttonSpeedUp) {
    buttonSpeedUp->onClick.Set([self] {
      if (!self || !self->_timeBoxInformation) return;
      // A local copy keeps the data steady while the popup opens, even if this slot is set again
      // or released meanwhile.
      const TimeBox info = *self->_timeBoxInformation;
      if (auto popup = Zov::UI_::OpenPopUp<Popup::UiTimeCapsulePopup>()) popup->SetContens(info);
    });
  }
}

void UiTimeCapsuleSlot::OnEnable() {
  UiFrame::OnEnable();
  // An effect is created only under a pivot active in the hierarchy. A slot filled while its frame
  // was hidden has none yet, so enabling the frame tries again.
  RefreshGradeEffect();
}

void UiTimeCapsuleSlot::OnDestroy() {
  EndTimers();
  KillGradeEffect();
  UiFrame::OnDestroy();
}

// Drops all subscriptions, but stops only _notifyTimer, which this slot created. The countdown
// came from TimeCapsuleTimer and is left running.
void UiTimeCapsuleSlot::EndTimers() {
  _cancelableTimer.Dispose();
  _cancelableTimer = {};
  _cancelableEndTimer.Dispose();
  _cancelableEndTimer = {};
  _cancelableNotify.Dispose();
  _cancelableNotify = {};
  if (_notifyTimer) _notifyTimer->Stop();
  _notifyTimer.reset();
}

void UiTimeCapsuleSlot::KillGradeEffect() {
  if (_effectHandlerGrade) _effectHandlerGrade->Kill();
  _effectHandlerGrade.reset();
}

void UiTimeCapsuleSlot::Set(const TimeBox& info, int32_t itemNumber) {
  _timeBoxInformation = info;
  // The flag belongs to the previous capsule; left set, it would make a new running capsule look
  // finished.
  _timerEnded = false;
  _itemNumber = itemNumber;
  // A slot number of 0 falls back to the position given by the caller: slot 0 with itemNumber 3 is
  // named with 3, slot 2 with 2.
  CapsuleSlotText(labelSlotName, Zov::Text::Format(ToLocalize(kTextSlotName), info.slot != 0 ? info.slot : itemNumber));
  UpdateSlotState();
}

// Forgets the capsule and its timers without redrawing; the widgets change at the next update.
void UiTimeCapsuleSlot::Release() {
  _timeBoxInformation.reset();
  _timerEnded = false;
  _timeCapsuleItem = nullptr;
  EndTimers();
}

// The running and the finished capsule show the same name, icon and grade.
void UiTimeCapsuleSlot::ShowCapsule(const TimeBox& info) {
  // The row may be null for an unknown key, in which case the grade text is empty and the tier
  // sprite falls back to 1. A GRADE of 3 gives "icon_timecapsule_tier_03". RefreshGradeEffect
  // reads this same pointer later.
  _timeCapsuleItem = Zov::Table::Manager::item_timebox.GetItem(info.key);
  CapsuleSlotText(labelTimeCapsuleLevel, CapsuleSlotItemName(info.origin_item));
  CapsuleSlotShow(spriteCapsuleOn, true);
  Zov::Scene::Ui::Extension::SetIconItem(spriteCapsuleOn, info.origin_item);
  const std::string grade = _timeCapsuleItem ? ToLocalize(_timeCapsuleItem->DESC_) : std::string();
  for (const auto& label : labelRewardGrade) CapsuleSlotText(label, grade);
  const std::string sprite =
      Zov::Text::FormatValues("icon_timecapsule_tier_{0:00}", _timeCapsuleItem ? _timeCapsuleItem->GRADE : 1);
  for (const auto& box : spriteRewardBox) {
    if (box) box->spriteName = sprite;
  }
}

void UiTimeCapsuleSlot::UpdateSlotState() {
  // Ending the timers first keeps an earlier capsule's countdown from writing into the new state.
  // Everything is then hidden, so each branch below needs to show only its own parts.
  EndTimers();
  CapsuleSlotShow(widgetPossibleState, false);
  CapsuleSlotShow(widgetIngState, false);
  CapsuleSlotShow(widgetWaitState, false);
  CapsuleSlotShow(widgetTimer, false);
  CapsuleSlotShow(spriteCapsuleOff, false);
  CapsuleSlotShow(spriteCapsuleOn, false);
  // _timerEnded outranks the clock: the countdown can end slightly before time_box_end passes, and
  // without the flag the slot would go back to running.
  if (_timeBoxInformation && !_timerEnded && CapsuleSlotRunning(*_timeBoxInformation)) {
    const TimeBox& info = *_timeBoxInformation;
    ShowCapsule(info);
    CapsuleSlotShow(widgetIngState, true);
    CapsuleSlotShow(widgetTimer, true);
    if (const auto timer = Zov::TimeCapsuleTimer::Instance()->Get(info.slot)) {
      const Engine::Ref<UiTimeCapsuleSlot> self(this);
      auto show = [self](const Vantel::Utility::ITimerPtr& t) {
        if (!self || !t) return;
        const double remain = std::max(0.0, t->RemainSeconds());
        Zov::Scene::Ui::Extension::SetDHMSFromSeconds(self->labelTimer, remain);
        if (!self->labelProgress) return;
        // A missing row or a TIME of 0 or less gives no total to divide by, so the percentage is
        // left blank while the remaining time is still shown.
        if (!self->_timeCapsuleItem || self->_timeCapsuleItem->TIME <= 0) {
          self->labelProgress->text("");
          return;
        }
        const double time = self->_timeCapsuleItem->TIME;
        // With TIME 3600 and 900 seconds left, 1 - 900/3600 gives 75%. The min keeps a remainder
        // above TIME at 0% instead of a negative value, and flooring holds 99.9 at 99% until the
        // time is really up.
        const int64_t percent = Zov::Number::FloorToInt64((1.0 - std::min(time, remain) / time) * 100.0);
        self->labelProgress->text(Zov::Text::Format("{0}%", percent));
      };
      // Called once by hand so the labels are right at once instead of waiting for the timer's
      // first update.
      show(timer);
      _cancelableTimer = timer->ObservableOnUpdate().Subscribe(show);
      _cancelableEndTimer = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        if (self) self->OnEndTimer();
      });
    } else {
      // No countdown to write them: a reused frame keeps nothing of its last capsule.
      CapsuleSlotText(labelProgress, std::string());
      CapsuleSlotText(labelTimer, std::string());
    }
    // Must follow the show calls above, because the effect's pivot is chosen by which widget is
    // active.
    RefreshGradeEffect();
    return;
  }
  // Finished needs a capsule that was started and has not been collected. Once gained is 1, the
  // slot drops to the waiting look below, even though its end time has passed.
  const bool finished = _timeBoxInformation && _timeBoxInformation->time_box_origin_end != 0 &&
                        _timeBoxInformation->gained != 1 &&
                        (_timerEnded || Zov::Data::Target::IsPassedEpochSeconds(_timeBoxInformation->time_box_end));
  if (finished) {
    ShowCapsule(*_timeBoxInformation);
    CapsuleSlotShow(widgetPossibleState, true);
    RefreshGradeEffect();
    return;
  }
  // Reached with no capsule, one never started or one already collected; the name and box sprites
  // are overwritten so a reused frame doesn't show the last capsule's.
  CapsuleSlotText(labelTimeCapsuleLevel, std::string());
  CapsuleSlotShow(spriteCapsuleOff, true);
  for (const auto& box : spriteRewardBox) {
    if (box) box->spriteName = "icon_timecapsule_tier_02";
  }
  CapsuleSlotShow(widgetWaitState, true);
  RefreshGradeEffect();
}

void UiTimeCapsuleSlot::OnEndTimer() {
  // Set before UpdateSlotState, which relies on it to choose the finished state even if the clock
  // lags behind the countdown.
  _timerEnded = true;
  if (auto list = Zov::Data::Manager::Store::TimeBoxListData()) list->ShowCompletedNotify();
  UpdateSlotState();
  // The notice counts a capsule once the clock is past its end: when the
  // countdown ended a step early, it is asked again a second later (it shows
  // at most once per capsule).
  if (_timeBoxInformation && !Zov::Data::Target::IsPassedEpochSeconds(_timeBoxInformation->time_box_end)) {
    // Created after UpdateSlotState on purpose, since that call runs EndTimers and would have
    // stopped it. Kept in a member so a later Set, Release or destruction can cancel it.
    _notifyTimer = Vantel::Utility::Timer::CreateFromSeconds(int64_t{1}, int64_t{0}, false);
    _notifyTimer->Start();
    // The callback touches only the store's list, so it needs no reference to this slot.
    _cancelableNotify = _notifyTimer->ObservableOnEnd().Subscribe([](const Vantel::Utility::ITimerPtr&) {
      if (auto list = Zov::Data::Manager::Store::TimeBoxListData()) list->ShowCompletedNotify();
    });
  }
}

// Replaces the grade effect. The old one is killed first, so a state without an active pivot or a
// known capsule row ends with no effect. The finished pivot is tried before the running one.
void UiTimeCapsuleSlot::RefreshGradeEffect() {
  KillGradeEffect();
  Engine::Ref<Widgets::Widget> pivot;
  if (widgetPossibleEffectPivot && widgetPossibleEffectPivot->sceneObject()->activeInHierarchy()) {
    pivot = widgetPossibleEffectPivot;
  } else if (widgetIngEffectPivot && widgetIngEffectPivot->sceneObject()->activeInHierarchy()) {
    pivot = widgetIngEffectPivot;
  }
  if (!_timeCapsuleItem || !pivot) return;
  using Zov::Effect::EffectFrame::EffectPool;
  auto effect = EffectPool::Get<Zov::Effect::EffectFrame::Frames::EffectParticlePlayData>(
      Zov::Text::FormatValues("fx_ui_uitimecapsule_grad_{0:00}", _timeCapsuleItem->GRADE), true);
  // Only a valid effect is parented, played and stored, so the handle that KillGradeEffect later
  // uses refers to an effect this slot started.
  if (!effect || !effect->IsValid()) return;
  effect->SetParent(pivot->transform());
  effect->Play();
  _effectHandlerGrade = effect;
}

}  // namespace Zov::Scene::Ui::Content::Event::Slot
