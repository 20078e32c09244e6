// The bank's deposit popup.
#include "screens/fund/bank/ui_popup_invest.h"

#include <functional>
#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/bank/ui_bank.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_slider.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter::Bank {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using InvestPopup = UiPopupInvest;

// Both message boxes of the popup, the one for missing credits and the question before an early
// withdrawal, take their title from this text.
constexpr int32_t kInvestTextNotice = 101671;

// The lambda runs once, while this translation unit's statics are initialized; the bool exists
// only to carry it. Each string names the template entry that fills the member beside it, so the
// spelling has to match the template. A new reference member belongs here, in the copy constructor
// and in VisitReferences alike.
const bool kInvestPopupTypes = [] {
  Engine::TemplateTypes::Register<InvestPopup>(InvestPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &InvestPopup::buttonClose)
      .Field("labelTitle", &InvestPopup::labelTitle)
      .Field("labelFundName", &InvestPopup::labelFundName)
      .Field("labelPeriodName", &InvestPopup::labelPeriodName)
      .Field("labelPeriod", &InvestPopup::labelPeriod)
      .Field("labelRateName", &InvestPopup::labelRateName)
      .Field("labelRate", &InvestPopup::labelRate)
      .Field("labelInAmountName", &InvestPopup::labelInAmountName)
      .Field("labelInAmount", &InvestPopup::labelInAmount)
      .Field("labelAcAmountName", &InvestPopup::labelAcAmountName)
      .Field("labelAcAmount", &InvestPopup::labelAcAmount)
      .Field("widgetInfo", &InvestPopup::widgetInfo)
      .Field("labelRemainTimeName", &InvestPopup::labelRemainTimeName)
      .Field("labelRemainTime", &InvestPopup::labelRemainTime)
      .Field("progressbarRemainTime", &InvestPopup::progressbarRemainTime)
      .Field("buttonCancel", &InvestPopup::buttonCancel)
      .Field("labelCancel", &InvestPopup::labelCancel)
      .Field("widgetInvest", &InvestPopup::widgetInvest)
      .Field("labelInvestInfo", &InvestPopup::labelInvestInfo)
      .Field("sliderCredit", &InvestPopup::sliderCredit)
      .Field("labelCredit", &InvestPopup::labelCredit)
      .Field("buttonGetCredit", &InvestPopup::buttonGetCredit)
      .Field("labelGetCredit", &InvestPopup::labelGetCredit)
      .Field("buttonInvest", &InvestPopup::buttonInvest)
      .Field("labelInvest", &InvestPopup::labelInvest);
  return true;
}();

// Takes an unbound reference quietly, so a template lacking one of the optional parts still works
// with the rest.
template <class C>
void InvestShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Read from the store at each call and not kept, so the slider check and the later press both see
// the balance of their own moment. With no cash record the balance counts as 0, and a positive
// amount is then not affordable.
int64_t InvestCredits() {
  auto cash = Zov::Data::Manager::Common::Cash();
  return cash ? int64_t{cash->gold} : 0;
}

// The list again, then (on its success) the popup closes and the player's
// resources are refreshed: the end of a deposit and of an early withdrawal.
// The refresh finishes whatever is open, so the call goes for no opening; the
// close belongs to this opening of the popup alone, not to a later one.
void InvestReloadAndClose(const Engine::Ref<InvestPopup>& self, int32_t eventId) {
  // Kept apart from the request so that it can be wrapped on its own below: the wrapped form does
  // nothing once the opening it was made for is over.
  std::function<void()> close = [self] {
    if (self) self->Close();
  };
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<W::FundCenterBankList>(eventId),
      [close = Zov::Scene::Ui::WhileOpen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()), close)](
          W::FundCenterBankList& call) {
        // A failed list leaves the popup open and the resources as they were, although the deposit
        // or the withdrawal before it has already succeeded.
        if (!call.IsSuccess()) return;
        close();
        Net::Web::Manager::Send(std::make_shared<W::Refresh>(static_cast<int32_t>(W::Refresh::Flag::Resource)),
                                LockType::None);
      },
      nullptr, nullptr, LockType::Delayed);
}

}  // namespace

// Naming the constant ties the constructor to the registration above.
InvestPopup::UiPopupInvest() { (void)kInvestPopupTypes; }
// Copies just the references bound from the template. The event, the product, the bounds, the rate
// and the countdown keep their declared defaults, so a copy shows nothing valid until SetContens
// has run on it.
InvestPopup::UiPopupInvest(const UiPopupInvest& other)
    : PopupContent(other), buttonClose(other.buttonClose), buttonCancel(other.buttonCancel),
      buttonGetCredit(other.buttonGetCredit), buttonInvest(other.buttonInvest), labelTitle(other.labelTitle),
      labelFundName(other.labelFundName), labelPeriodName(other.labelPeriodName), labelPeriod(other.labelPeriod),
      labelRateName(other.labelRateName), labelRate(other.labelRate), labelInAmountName(other.labelInAmountName),
      labelInAmount(other.labelInAmount), labelAcAmountName(other.labelAcAmountName),
      labelAcAmount(other.labelAcAmount), labelRemainTimeName(other.labelRemainTimeName),
      labelRemainTime(other.labelRemainTime), labelCancel(other.labelCancel), labelInvestInfo(other.labelInvestInfo),
      labelCredit(other.labelCredit), labelGetCredit(other.labelGetCredit), labelInvest(other.labelInvest),
      widgetInfo(other.widgetInfo), widgetInvest(other.widgetInvest),
      progressbarRemainTime(other.progressbarRemainTime), sliderCredit(other.sliderCredit) {}
// Covers a popup destroyed without passing through OnClose; the countdown's callback must not go
// on for it.
InvestPopup::~UiPopupInvest() { EndCountdown(); }

// Wires what stays the same for each product: the fixed texts and the button handlers. Whatever
// depends on the product or the mode is left to SetContens. The handlers capture a reference and
// test it when they run, since the popup may be gone by then.
void InvestPopup::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<InvestPopup> self(this);
  if (sliderCredit && sliderCredit->Input()) {
    // Every button of the popup, the slider's own steps included, keeps the
    // typed amount when it takes the focus from the input.
    sliderCredit->Input()->AddFocusButton(
        sceneObject()->GetComponentsInChildren<DevKit_::Button_::ElementButton>(true));
  }
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetLocalized(labelTitle, 102353);
  X::SetLocalized(labelCancel, 100902);
  X::SetLocalized(labelPeriodName, 102349);
  X::SetLocalized(labelRateName, 102350);
  X::SetLocalized(labelInAmountName, 102351);
  X::SetLocalized(labelAcAmountName, 102355);
  X::SetLocalized(labelRemainTimeName, 101636);
  X::SetLocalized(labelGetCredit, 102358);
  // The same text as labelInAmountName, so a change to that entry shows on the button and on the
  // amount's caption.
  X::SetLocalized(labelInvest, 102351);
  X::SetClickEvent(buttonInvest, [self] { if (self) self->Invest(); });
  X::SetClickEvent(buttonCancel, [self] { if (self) self->CancelDeposit(); });
  // The popup closes before the store opens, so the store doesn't come up over a half-made
  // deposit. The store opens even when the popup itself is already gone.
  X::SetClickEvent(buttonGetCredit, [self] {
    if (self) self->Close();
    Zov::Scene::Ui::Content::StoreBM::OpenUiCreditStore();
  });
  // The slider drives the whole preview through OnSliderChange: both amounts, the colour and the
  // state of the invest button.
  if (sliderCredit) sliderCredit->AddOnChange([self](int64_t v) { if (self) self->OnSliderChange(v); });
}

// May be called with no countdown running, as SetContens does at its start in either mode. The
// fresh Disposable leaves the member empty for the next subscription.
void InvestPopup::EndCountdown() {
  _cancelableFundTimer.Dispose();
  _cancelableFundTimer = Rx::Disposable();
}

// The countdown ends before the base class closes the popup, so no tick writes to labels that are
// being put away.
void InvestPopup::OnClose() {
  EndCountdown();
  PopupContent::OnClose();
}

// Fills what both modes share, from the table row of the product's key. SetContens has to store
// the product first, and the slider may only be set up afterwards because its bounds and the rate
// come from here. With no row the texts are empty and the interest and both bounds are 0.
void InvestPopup::FillCommon() {
  const auto* row = Zov::Table::Manager::store_bank.GetItem(_fundProduct.KEY);
  X::SetText(labelFundName, row ? row->NAME() : std::string());
  X::SetText(labelPeriod, row ? X::ToShortDHMS(Engine::TimeSpan::FromSecondsWhole(row->TIME)) : std::string());
  X::SetText(labelRate, row ? std::to_string(row->INTEREST) + "%" : std::string());
  const int32_t interest = row ? row->INTEREST : 0;
  // INTEREST is a whole percentage: 5 is shown as "5%" and kept here as 0.05 for the slider's
  // preview.
  rate = static_cast<float>(interest) / 100.0f;
  // The two amounts describe the deposit already held. They stand in the info mode; in the invest
  // mode OnSliderChange overwrites them with the chosen amount.
  X::SetText(labelInAmount, X::ToNumberWithComma(int64_t{_fundProduct.FUND_CREDIT}));
  X::SetText(labelAcAmount, X::ToNumberWithComma(AccruedAmount(_fundProduct.FUND_CREDIT, interest)));
  min_credit = row ? row->MIN_CREDIT : 0;
  max_credit = row ? row->MAX_CREDIT : 0;
}

// Can be called again on the same popup for another product, which is why the old countdown goes
// first: left running, it would keep writing the previous deposit's time and close the popup at
// the previous end.
void InvestPopup::SetContens(int32_t eventId, eType mode, const P::FundBankProduct& product) {
  EndCountdown();
  _eventId = eventId;
  _fundProduct = product;
  FillCommon();
  if (mode == eType::eInfo) {
    InvestShow(widgetInfo, true);
    InvestShow(widgetInvest, false);
    const int64_t end = Engine::TimeSpan::SaturatedTicksOfSeconds(product.END_TIME);
    // The record holds the end and the length, so the start is derived. With END_TIME 10000 and
    // TIME 3600 the bar runs from 6400 to 10000, and at 8200 it stands halfway with 1800 seconds
    // left.
    const int64_t start = Engine::TimeSpan::SaturatedTicksOfSeconds(Zov::Number::Subtract(product.END_TIME, product.TIME));
    if (progressbarRemainTime) progressbarRemainTime->SetMinMax(start, end);
    // Shown at once, because the interval below gives its first value only after a full second.
    ShowRemaining(start, end);
    const int64_t left = end - Vantel::Utility::Timer::SynchronizedTick();
    Engine::Ref<InvestPopup> self(this);
    // The deposit's time is over: the bank shows it ready to collect.
    const auto over = [self, eventId] {
      self->EndCountdown();
      if (self->IsOpened()) self->Close();
      Net::Web::Manager::Send(std::make_shared<W::FundCenterBankList>(eventId), LockType::Delayed);
    };
    // Opened at or after the end (the slot's timer and the server's clock
    // part by a fraction of a second): nothing to count down, and an early
    // withdrawal must not stay on offer.
    if (left <= 0) {
      over();
      return;
    }
    // Each tick reads the synchronized clock again instead of counting ticks down, so a late or
    // missed tick doesn't shift the end. The label is refreshed before the check, so it reaches
    // zero before the popup closes.
    _cancelableFundTimer = Rx::Interval(1.0).Subscribe([self, start, end, over](const int64_t&) {
      if (!self) return;
      self->ShowRemaining(start, end);
      if (Vantel::Utility::Timer::SynchronizedTick() >= end) over();
    });
    // The info mode ends here; the slider below belongs to a new deposit only.
    return;
  }
  InvestShow(widgetInfo, false);
  InvestShow(widgetInvest, true);
  // The slider starts at the product's minimum, which is also the value previewed on the next
  // line.
  if (sliderCredit) sliderCredit->SetMinMaxValue(min_credit, max_credit, min_credit, true);
  // Called directly so that the amounts and the button match the minimum even when no slider is
  // bound.
  OnSliderChange(min_credit);
  InvestShow(buttonInvest, true);
  X::SetText(labelInvestInfo, Zov::Text::Format(ToLocalize(101187), X::ToNumberWithComma(min_credit),
                                        X::ToNumberWithComma(max_credit)));
}

// Works on absolute ticks. The time left is held at 0 once the end has passed, so the label never
// shows a negative time, while the bar takes the current time itself because its range is start to
// end.
void InvestPopup::ShowRemaining(int64_t startTicks, int64_t endTicks) {
  (void)startTicks;
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  const int64_t left = endTicks > now ? endTicks - now : 0;
  X::SetText(labelRemainTime, X::ToDHMS(Engine::TimeSpan::FromTicks(left)));
  if (progressbarRemainTime) progressbarRemainTime->SetValue(now);
}

// Two separate tests. The bounds decide whether the button is shown, the balance whether it is
// enabled. With bounds 1000 to 50000 and 3000 credits, a value of 5000 leaves the button visible
// but disabled and colours the amount as not enough; a value of exactly 3000 is affordable.
void InvestPopup::OnSliderChange(int64_t value) {
  const int64_t credits = InvestCredits();
  if (value < min_credit || value > max_credit) {
    InvestShow(buttonInvest, false);
  } else {
    InvestShow(buttonInvest, true);
    if (buttonInvest) buttonInvest->isEnabled(credits >= value);
  }
  if (credits < value) {
    X::SetColorNotEnough(labelCredit);
  } else {
    X::SetColorGreenEnough(labelCredit);
  }
  X::SetText(labelInAmount, X::ToNumberWithComma(value));
  X::SetText(labelCredit, X::ToNumberWithComma(value));
  // The same sum as AccruedAmount, in single precision and cut toward zero, so the preview agrees
  // with the amount shown for a running deposit. At 25% a value of 1001 gives 1251.25 and is shown
  // as 1,251.
  const float total = static_cast<float>(value) + rate * static_cast<float>(value);
  X::SetText(labelAcAmount, X::ToNumberWithComma(Zov::Number::TruncToInt64(total)));
}

// Checks the balance again, because the button's state was set at the last slider change and the
// credits may have moved since.
void InvestPopup::Invest() {
  const int64_t amount = sliderCredit ? sliderCredit->value() : 0;
  const int64_t credits = InvestCredits();
  if (credits < amount) {
    // Names the shortfall, not the price: an amount of 5000 with 3200 credits reports 1,800.
    Zov::UI::OpenMessageBoxOk(ToLocalize(kInvestTextNotice),
                              Zov::Text::Format(ToLocalize(102420), X::ToNumberWithComma(amount - credits)), nullptr);
    return;
  }
  // The slider keeps to the row's bounds, which are 32-bit; a value outside
  // them hides the button, so the amount sent always fits.
  if (amount < min_credit || amount > max_credit) return;
  Engine::Ref<InvestPopup> self(this);
  // Copied out so that the answer reloads the list of the event this deposit was made for, even if
  // the popup has been given other content by then.
  const int32_t eventId = _eventId;
  // The bank's list and the resources are read again after an investment
  // whatever is open; only the close is the popup's (InvestReloadAndClose).
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::FundCenterBuy>(_fundProduct.KEY, static_cast<int32_t>(amount)),
      std::function<void(W::FundCenterBuy&, const Vantel::Framework::UI::Opening&)>([self, eventId](W::FundCenterBuy& call, const Vantel::Framework::UI::Opening&) {
        // On failure nothing follows: the popup stays open with the chosen amount.
        if (call.IsSuccess()) InvestReloadAndClose(self, eventId);
      }),
      nullptr, nullptr, nullptr, LockType::Delayed);
}

void InvestPopup::CancelDeposit() {
  Engine::Ref<InvestPopup> self(this);
  const int32_t eventId = _eventId;
  // The key is taken before the question is asked. SetContens could replace the product while the
  // box is open, and the answer must withdraw the deposit the player was asked about.
  const int32_t key = _fundProduct.KEY;
  Zov::UI::OpenMessageBoxYesNo(
      ToLocalize(kInvestTextNotice), ToLocalize(102359),
      [self, eventId, key](Zov::Scene::Ui::Result result) {
        // Any result other than Yes leaves the deposit untouched.
        if (result != Zov::Scene::Ui::Result::Yes) return;
        Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
            std::make_shared<W::FundCenterBankWithdraw>(key),
            std::function<void(W::FundCenterBankWithdraw&, const Vantel::Framework::UI::Opening&)>(
                [self, eventId](W::FundCenterBankWithdraw& call, const Vantel::Framework::UI::Opening&) {
                  // Ends the same way as an investment: list again, popup closed, resources
                  // refreshed.
                  if (call.IsSuccess()) InvestReloadAndClose(self, eventId);
                }),
            nullptr, nullptr, nullptr, LockType::Delayed);
      },
      ToLocalize(100902), ToLocalize(101654), true, true);
}

// Reports each engine reference the popup holds. One added to the class but not here would be
// unknown to whoever walks the references.
void InvestPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* ref : {&buttonClose, &buttonCancel, &buttonGetCredit, &buttonInvest}) v(*ref);
  for (auto* ref : {&labelTitle, &labelFundName, &labelPeriodName, &labelPeriod, &labelRateName, &labelRate,
                    &labelInAmountName, &labelInAmount, &labelAcAmountName, &labelAcAmount, &labelRemainTimeName,
                    &labelRemainTime, &labelCancel, &labelInvestInfo, &labelCredit, &labelGetCredit, &labelInvest}) {
    v(*ref);
  }
  v(widgetInfo);
  v(widgetInvest);
  v(progressbarRemainTime);
  v(sliderCredit);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::Bank
