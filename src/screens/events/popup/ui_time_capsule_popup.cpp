/*
 * Shows one running time box with a progress bar and the credits that opening it now costs, and
 * sends the request that opens it. SetContens keeps the box and starts a timer; on each tick
 * needgold is worked out again from the seconds left, and SetNeesCredit redraws the label when the
 * number has moved. A tap on the speed-up button pays by the last needgold, not by a fresh one.
 * StopTimer runs before a refill, on close and on destruction, so no subscription outlives the box
 * it was made for.
 */
#include "screens/events/popup/ui_time_capsule_popup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/x/x_date_time.h"
#include "core/x/x_util.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_progress.h"

namespace Zov::Scene::Ui::Content::Event::Popup {

namespace {

using Zov::Extension::ToLocalize;

// Registration happens as a side effect of initialising this constant. A new widget reference has
// to be added here, in the copy constructor and in VisitReferences alike.
const bool kTimeCapsulePopupTypes = [] {
  using Popup = UiTimeCapsulePopup;
  Engine::TemplateTypes::Register<Popup>(Popup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &Popup::buttonClose)
      .Field("labelTitle", &Popup::labelTitle)
      .Field("spriteItemIcon", &Popup::spriteItemIcon)
      .Field("labelItemName", &Popup::labelItemName)
      .Field("labelTime", &Popup::labelTime)
      .Field("progressTime", &Popup::progressTime)
      .Field("buttonSpeedUp", &Popup::buttonSpeedUp)
      .Field("labelSpeedUp", &Popup::labelSpeedUp)
      .Field("labelCredit", &Popup::labelCredit);
  return true;
}();

// Entries of the shared colour list: short of credits, and enough.
constexpr int kTimeCapsulePopupColorShort = 0;
constexpr int kTimeCapsulePopupColorEnough = 8;

// A missing cash record counts as 0 credits, so a positive cost then shows as short.
int64_t TimeCapsulePopupGold() {
  const auto cash = Zov::Data::Manager::Common::Cash();
  return cash ? cash->gold : 0;
}

}  // namespace

// Copies the widget references and nothing else: the copy has no box, no timer and no
// subscriptions until its own SetContens.
UiTimeCapsulePopup::UiTimeCapsulePopup(const UiTimeCapsulePopup& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      spriteItemIcon(other.spriteItemIcon),
      labelItemName(other.labelItemName),
      labelTime(other.labelTime),
      progressTime(other.progressTime),
      buttonSpeedUp(other.buttonSpeedUp),
      labelSpeedUp(other.labelSpeedUp),
      labelCredit(other.labelCredit) {}

UiTimeCapsulePopup::~UiTimeCapsulePopup() { StopTimer(); }

void UiTimeCapsulePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(labelTitle), v(spriteItemIcon), v(labelItemName), v(labelTime), v(progressTime);
  v(buttonSpeedUp), v(labelSpeedUp), v(labelCredit);
}

void UiTimeCapsulePopup::Awake() {
  PopupContent::Awake();
  (void)kTimeCapsulePopupTypes;
  const Engine::Ref<UiTimeCapsulePopup> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  if (labelTitle) labelTitle->text(ToLocalize(kTextTitle));
  if (labelSpeedUp) labelSpeedUp->text(ToLocalize(kTextSpeedUp));
  if (labelTime) labelTime->text(ToLocalize(kTextTime));
  if (progressTime) {
    // The bar's end and the timer's end in SetContens can both ask for the close. The IsOpened
    // test keeps the later one from closing again.
    progressTime->onSlideEnd.AddListener([self] {
      if (self && self->IsOpened()) self->Close();
    });
  }
  if (buttonSpeedUp) {
    buttonSpeedUp->onClick.Set([self] {
      if (self) self->OnClickSpeedUp();
    });
  }
}

void UiTimeCapsulePopup::OnClose() {
  StopTimer();
  PopupContent::OnClose();
}

// Can run with nothing started: the timer is tested first, and both disposables are left empty for
// the next SetContens.
void UiTimeCapsulePopup::StopTimer() {
  if (_Timer) _Timer->Stop();
  _Timer.reset();
  _disposableTimerUpdate.Dispose();
  _disposableTimerUpdate = {};
  _disposableTimerEnd.Dispose();
  _disposableTimerEnd = {};
}

// Part seconds are rounded up, so 59.2 seconds left are priced as 60. With no timer, or one past
// its end, the price is that of 0 seconds.
int64_t UiTimeCapsulePopup::NeedGoldNow() const {
  const double remain = _Timer ? std::max(0.0, _Timer->RemainSeconds()) : 0.0;
  return Zov::Data::Formula::Common::CalculateTimeToCredit(Zov::Number::CeilToInt32(remain));
}

void UiTimeCapsulePopup::SetContens(const Zov::Data::Source::Packet::TimeBox& info) {
  // The earlier box's timer has to go first, or its end would close the popup while it shows the
  // new box.
  StopTimer();
  _info = info;
  // A popup opened again shows its cost afresh, even when it is the same.
  _needCoind = -1;
  const auto* item = Zov::Table::Manager::item_base.GetItem(info.origin_item);
  Zov::Scene::Ui::Extension::SetIconItem(spriteItemIcon, info.origin_item);
  if (labelItemName) labelItemName->text(item ? item->NAME() : std::string());
  if (progressTime) {
    progressTime->Init(XDateTime::EpochToDateTime(info.time_box_start), XDateTime::EpochToDateTime(info.time_box_end),
                       true);
  }
  _Timer = Vantel::Utility::Timer::CreateFromSeconds(info.time_box_start, info.time_box_end, int64_t{0});
  _Timer->Start();
  // Priced at once, so the label does not wait for the first tick.
  needgold = NeedGoldNow();
  SetNeesCredit(needgold);
  const Engine::Ref<UiTimeCapsulePopup> self(this);
  _disposableTimerUpdate = _Timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (!self) return;
    self->needgold = self->NeedGoldNow();
    self->SetNeesCredit(self->needgold);
  });
  _disposableTimerEnd = _Timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self && self->IsOpened()) self->Close();
  });
}

// The colour is chosen together with the number, so an unchanged cost leaves both alone. A balance
// equal to the cost is enough: 500 credits against 500 take the enough colour, 499 the short one.
void UiTimeCapsulePopup::SetNeesCredit(int64_t credit) {
  if (credit == _needCoind) return;
  _needCoind = credit;
  if (!labelCredit) return;
  labelCredit->SetColor(TimeCapsulePopupGold() < credit ? kTimeCapsulePopupColorShort : kTimeCapsulePopupColorEnough);
  labelCredit->Set(XUtil::GetStrNumberWithKMB(credit));
}

void UiTimeCapsulePopup::OnClickSpeedUp() {
  if (!_info) return;
  // Both values are copied before Close, so the branches below read nothing from the popup.
  const int32_t slot = _info->slot;
  const int64_t need = needgold;
  // The popup goes first in every case: what follows stands on its own.
  Close();
  if (TimeCapsulePopupGold() >= need) {
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::TimeBoxReward>(slot, true),
                                 Zov::Scene::Ui::LockType::Delayed);
  } else if (Zov::Table::Manager::game_config.GetInt("CBT_VERSION_TYPE") == 1) {
    Zov::UI_::OpenMessageBoxOk(ToLocalize(kTextNotEnough));
  } else {
    // Yes leads to the credit store; another result just ends the message box.
    Zov::UI_::OpenMessageBoxYesNo(
        ToLocalize(kTextTitle), ToLocalize(kTextNotEnough),
        [](Zov::Scene::Ui::Result result) {
          if (result == Zov::Scene::Ui::Result::Yes) Zov::UI_::OpenGoldStore();
        },
        ToLocalize(kTextGoToStore), ToLocalize(kTextCancel), true, true, 0, 0);
  }
}

}  // namespace Zov::Scene::Ui::Content::Event::Popup
