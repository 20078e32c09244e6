// The bank page and its product slots.
#include "screens/fund/bank/ui_bank.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/time/task_timer.h"
#include "core/ui/ui_frame_extension.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/records/resource_type.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/bank/ui_popup_invest.h"
#include "ui/kit/element_button.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/framework/ui_send.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter::Bank {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using BankSlot = UiBankSlot;
using BankPage = UiBank;
using Button = UiBankSlot::ButtonType;

// Lists the bank's deposit products, one slot each, and lets the player invest, view a running
// deposit or collect it. SetContent and OnWakeUp request the list, and the list event runs Draw,
// which finds the product holding a deposit and passes its key to each slot. The slot derives its
// button state from that key and the shared banking timer. Collecting sends a withdrawal and then
// refreshes, while a separate withdraw event shows the effect and toast. A slot's timer
// subscription has to end before the slot is parked or filled again.
constexpr int32_t kBankTextNotice = 101671;
constexpr int32_t kBankHelpList = 30060012;
constexpr const char* kBankWithdrawEffect = "fx_ui_common_resources_item_get_e01";

// Registers both classes as a side effect of static initialization. The names stand beside the
// members they fill, and a new template reference also has to go into the copy constructor and
// VisitReferences.
const bool kBankTypes = [] {
  Engine::TemplateTypes::Register<BankSlot>(BankSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &BankSlot::labelTitle)
      .Field("spriteIcon", &BankSlot::spriteIcon)
      .Field("labelNamePeriod", &BankSlot::labelNamePeriod)
      .Field("labelPeriod", &BankSlot::labelPeriod)
      .Field("labelNameRate", &BankSlot::labelNameRate)
      .Field("labelRate", &BankSlot::labelRate)
      .Field("buttonSituation", &BankSlot::buttonSituation)
      .Field("spriteSituation", &BankSlot::spriteSituation)
      .Field("labelSituation", &BankSlot::labelSituation)
      .Field("widgetFxProgress", &BankSlot::widgetFxProgress);
  Engine::TemplateTypes::Register<BankPage>(BankPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &BankPage::widgetRoot)
      .Field("labelBanner", &BankPage::labelBanner)
      .Field("buttonInfomation", &BankPage::buttonInfomation)
      .Field("uiscrollviewItemScroll", &BankPage::uiscrollviewItemScroll)
      .Field("uiframeBankSlotSample", &BankPage::uiframeBankSlotSample)
      .Field("tableItemRoot", &BankPage::tableItemRoot)
      .Field("widgetFxPivot", &BankPage::widgetFxPivot);
  return true;
}();

template <class C>
void BankShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// The follow-up is optional and runs only if the call reports success, so a failed list request
// ends the chain. The request is tied to no open page.
void BankSendList(int32_t eventId, LockType lock, std::function<void()> onSuccess = nullptr) {
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<W::FundCenterBankList>(eventId),
      [onSuccess = std::move(onSuccess)](W::FundCenterBankList& call) {
        if (call.IsSuccess() && onSuccess) onSuccess();
      },
      nullptr, nullptr, lock);
}

// Asks for the resource part alone, not for a full refresh.
void BankRefreshResources() {
  Net::Web::Manager::Send(std::make_shared<W::Refresh>(static_cast<int32_t>(W::Refresh::Flag::Resource)), LockType::None);
}

}  // namespace

// Returns the deposit plus its interest, not the interest alone, with the fraction cut off. A
// credit of 150 at 5 percent makes 157.5 and returns 157. A total that is not finite returns 0.
int64_t AccruedAmount(int64_t credit, int32_t interestPercent) {
  const float rate = static_cast<float>(interestPercent) / 100.0f;
  const float total = static_cast<float>(credit) + rate * static_cast<float>(credit);
  if (!std::isfinite(total)) return 0;
  return Zov::Number::TruncToInt64(total);
}

// The first product with a positive credit is the one holding the deposit; 0 means there is none.
// Credits of 0 for key 11 and 500 for key 12 give 12.
int32_t FundingKey(const std::vector<P::FundBankProduct>& products) {
  for (const auto& p : products) {
    if (p.FUND_CREDIT > 0) return p.KEY;
  }
  return 0;
}

// ---- slot ----

BankSlot::UiBankSlot() { (void)kBankTypes; }
// Copies the template references only. The product, state and timer subscription stay with the
// source, so two slots do not share one subscription.
BankSlot::UiBankSlot(const UiBankSlot& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelNamePeriod(other.labelNamePeriod),
      labelPeriod(other.labelPeriod), labelNameRate(other.labelNameRate), labelRate(other.labelRate),
      labelSituation(other.labelSituation), spriteIcon(other.spriteIcon), spriteSituation(other.spriteSituation),
      buttonSituation(other.buttonSituation), widgetFxProgress(other.widgetFxProgress) {}
// Ends the subscription so that the banking timer does not keep a callback for a slot that is
// gone.
BankSlot::~UiBankSlot() { Release(); }

void BankSlot::Awake() {
  UiFrame::Awake();
  // These two captions are the same for each product, so they are set once here and not in Set.
  X::SetLocalized(labelNamePeriod, 102349);
  X::SetLocalized(labelNameRate, 102350);
}

// Leaves an empty subscription behind, so it can be called again with nothing to end.
void BankSlot::Release() {
  _cancelableFundTimer.Dispose();
  _cancelableFundTimer = Rx::Disposable();
}

void BankSlot::Set(int32_t eventId, int32_t fundingKey, const P::FundBankProduct& product) {
  // A reused slot may still be listening for the end of the timer on behalf of its former product,
  // and would turn to COMPLETE under the new one.
  Release();
  _eventId = eventId;
  // Kept as a copy because the popup and Collect need the product later, when the button is
  // tapped.
  _fundProduct = product;
  // Title, period and rate come from the bank table, not from the product. Without a row they are
  // emptied, so a reused slot keeps no old text.
  const auto* row = Zov::Table::Manager::store_bank.GetItem(product.KEY);
  X::SetText(labelTitle, row ? row->NAME() : std::string());
  X::SetText(labelPeriod, row ? X::ToShortDHMS(Engine::TimeSpan::FromSecondsWhole(row->TIME)) : std::string());
  X::SetText(labelRate, row ? std::to_string(row->INTEREST) + "%" : std::string());
  // LOCK remains when another product holds the deposit: with funding key 12, the slot for key 11
  // stays locked.
  Button state = Button::LOCK;
  if (fundingKey < 1) {
    // With no deposit anywhere, IS_BUY_USE decides between investing and the button that leads to
    // the credit store.
    state = product.IS_BUY_USE ? Button::INVESTMENT : Button::RELEASE;
  } else if (fundingKey == product.KEY) {
    auto timers = Zov::TaskTimer::Instance();
    auto timer = timers ? timers->Get(Zov::TaskTimer::Key::Banking) : nullptr;
    // A timer that is missing or no longer running means the deposit can be collected.
    if (timer && timer->IsWorking()) {
      state = Button::ING;
      Engine::Ref<BankSlot> self(this);
      // Switches the button as soon as the timer ends, without waiting for a new list.
      _cancelableFundTimer = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        if (self) self->SetButton(Button::COMPLETE);
      });
    } else {
      state = Button::COMPLETE;
    }
  }
  SetButton(state);
}

// Runs from Set and again when the timer ends. Each call sets the whole look and replaces or
// clears the tap handler, so nothing of the former state remains.
void BankSlot::SetButton(ButtonType type) {
  _state = type;
  struct Look {
    const char* sprite;
    int32_t text;
    bool fx;
  };
  // This look serves both INVESTMENT and LOCK, which differ only in the grey tint and the tap
  // handler.
  Look look{"btn_small_02", 102351, false};
  if (type == Button::ING) look = {"btn_small_03", 102084, true};
  if (type == Button::COMPLETE) look = {"btn_small_04", 101875, true};
  if (type == Button::RELEASE) look = {"btn_small_02", 102791, false};
  if (spriteSituation) spriteSituation->spriteName = look.sprite;
  X::SetLocalized(labelSituation, look.text);
  BankShow(widgetFxProgress, look.fx);
  // Set for each state, so the tint also comes off when a locked slot is reused.
  if (buttonSituation) buttonSituation->SetGrayScaler(type == Button::LOCK);
  Engine::Ref<BankSlot> self(this);
  switch (type) {
    case Button::INVESTMENT:
    case Button::ING: {
      // One popup serves both states: a running deposit opens it for information, a free product
      // for investing.
      const auto mode = type == Button::ING ? UiPopupInvest::eType::eInfo : UiPopupInvest::eType::eInvest;
      // The mode is fixed when the handler is bound, but the event id and product are read from
      // the slot at the tap.
      X::SetClickEvent(buttonSituation, [self, mode] {
        if (!self) return;
        if (auto popup = UI_::OpenPopUp<UiPopupInvest>()) popup->SetContens(self->_eventId, mode, self->_fundProduct);
      });
      break;
    }
    case Button::COMPLETE:
      X::SetClickEvent(buttonSituation, [self] { if (self) self->Collect(); });
      break;
    case Button::RELEASE:
      // Needs nothing from the slot, so it captures no reference. Only a Yes opens the credit
      // store; any other answer does nothing.
      X::SetClickEvent(buttonSituation, [] {
        Zov::UI::OpenMessageBoxYesNo(
            ToLocalize(kBankTextNotice), ToLocalize(101610),
            [](Zov::Scene::Ui::Result result) {
              if (result == Zov::Scene::Ui::Result::Yes) Zov::Scene::Ui::Content::StoreBM::OpenUiCreditStore();
            },
            ToLocalize(102791), ToLocalize(101654), true, true);
      });
      break;
    case Button::LOCK:
      // Without this a slot taken from the pool would still react with the handler of its last
      // state.
      X::ClearClickEvent(buttonSituation);
      break;
  }
}

void BankSlot::Collect() {
  // The callback gets the id by value, so it does not need the slot to still exist.
  const int32_t eventId = _eventId;
  // The same refresh chain as a deposit's: it finishes whatever is open.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<W::FundCenterBankWithdraw>(_fundProduct.KEY),
      [eventId](W::FundCenterBankWithdraw& call) {
        // A failed withdrawal refreshes nothing.
        if (!call.IsSuccess()) return;
        Net::Web::Manager::Send(std::make_shared<W::FundCenterReward>(), LockType::None);
        // The resources are requested only after the list call succeeds, while the reward request
        // above goes out without waiting for either.
        BankSendList(eventId, LockType::Delayed, [] { BankRefreshResources(); });
      },
      nullptr, nullptr, LockType::Delayed);
}

void BankSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // The labels share one type and can go through a loop of pointers; the other references differ
  // and are visited one by one.
  for (auto* ref : {&labelTitle, &labelNamePeriod, &labelPeriod, &labelNameRate, &labelRate, &labelSituation}) v(*ref);
  v(spriteIcon);
  v(spriteSituation);
  v(buttonSituation);
  v(widgetFxProgress);
}

// ---- page ----

BankPage::UiBank() { (void)kBankTypes; }
// The pool and the active slots are not copied, so a copied page starts without any and makes its
// own.
BankPage::UiBank(const UiBank& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), widgetFxPivot(other.widgetFxPivot),
      labelBanner(other.labelBanner), buttonInfomation(other.buttonInfomation),
      uiscrollviewItemScroll(other.uiscrollviewItemScroll), uiframeBankSlotSample(other.uiframeBankSlotSample),
      tableItemRoot(other.tableItemRoot) {}

void BankPage::InitializePage() {
  UiPageForZov::InitializePage();
  // Hidden until a list arrives and Draw shows it. The sample slot below stays hidden, as only its
  // clones are displayed.
  BankShow(widgetRoot, false);
  BankShow(uiframeBankSlotSample, false);
  X::SetLocalized(labelBanner, 102344);
  X::SetClickEvent(buttonInfomation, [] { UI_::OpenHelpList(kBankHelpList); });
  Engine::Ref<BankPage> self(this);
  // Two events drive the page: a new list redraws the slots, and a withdrawal shows what was
  // collected.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnFundCenterBankList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Draw(); }, EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnFundCenterBankWithdraw>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->OnWithdraw(); }, EventBind::WakeUpAndSleep);
}

void BankPage::SetContent(int32_t eventId) {
  _eventId = eventId;
  // An id below 1 is still stored, which also keeps OnWakeUp from sending a request.
  if (eventId < 1) return;
  BankSendList(eventId, LockType::None);
}

void BankPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Waking again asks for a fresh list. Before SetContent has given an id there is nothing to ask
  // for.
  if (_eventId >= 1) BankSendList(_eventId, LockType::None);
}

void BankPage::OnClose() {
  ReleaseSlots();
  // Forgetting the id means a later wake sends nothing until SetContent is called again.
  _eventId = 0;
  UiPageForZov::OnClose();
}

void BankPage::ReleaseSlots() {
  for (auto& slot : _activatedBankSlots) {
    if (!slot) continue;
    // Ended before parking, or the timer could still change the button of a slot waiting in the
    // pool.
    slot->Release();
    DevKit_::UI_::ParkOwnClone(slot);
    _bankSlotPool.push_back(slot);
  }
  _activatedBankSlots.clear();
}

void BankPage::Draw() {
  auto list = Zov::Data::Manager::FundCenter::BankList();
  // Without a list the page stays as it is, hidden if it was not drawn before.
  if (!list) return;
  BankShow(widgetRoot, true);
  // Returns the current slots to the pool first, so that the loop below can reuse them instead of
  // making new ones.
  ReleaseSlots();
  // Found once for the whole list, because each slot needs to know whether some other product
  // holds the deposit.
  const int32_t funding = FundingKey(list->Products());
  for (const auto& product : list->Products()) {
    Engine::Ref<BankSlot> slot;
    // Clones are made only when the pool is empty, so their number follows the longest list shown
    // so far.
    if (!_bankSlotPool.empty()) {
      slot = _bankSlotPool.back();
      _bankSlotPool.pop_back();
    } else if (uiframeBankSlotSample && tableItemRoot) {
      slot = Engine::Instantiate(uiframeBankSlotSample, tableItemRoot->transform());
      if (slot) slot->transform()->localScale(Engine::Vector3(1, 1, 1));
    }
    if (!slot) continue;
    DevKit_::UI_::HandOutOwnClone(slot);
    // Slots leave the pool from its end, so each is moved to the last place to follow the product
    // order.
    slot->transform()->SetAsLastSibling();
    slot->Set(_eventId, funding, product);
    _activatedBankSlots.push_back(slot);
  }
  // Laid out before the scroll below, which needs the first slot's final position.
  if (tableItemRoot) tableItemRoot->Reposition();
  if (!_activatedBankSlots.empty()) {
    // Back to the first slot even when it is still in view.
    ExtensionUIScrollView::SmoothFocusRestrictPanel(uiscrollviewItemScroll, _activatedBankSlots.front()->transform(), false,
                                                    ExtensionUIScrollView::Location::Front);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

// The collected credits fly in as an effect at the page's pivot, and a toast
// tells how many came back and whether the deposit had matured.
void BankPage::OnWithdraw() {
  auto withdraw = Zov::Data::Manager::GetTargetData<Zov::Data::Target::OnFundCenterBankWithdraw>();
  // With no credits returned there is neither effect nor toast.
  if (!withdraw || withdraw->return_gold == 0) return;
  namespace Fx = Zov::Effect::EffectFrame;
  auto effect = Fx::EffectPool::Get<Fx::Frames::EffectAnimation::PlayData>(kBankWithdrawEffect, true);
  // The effect is optional: if it cannot be had or there is no pivot, the toast below still
  // appears.
  if (effect && effect->IsValid() && widgetFxPivot) {
    effect->SetParent(widgetFxPivot->transform());
    effect->Play();
    if (auto frame = effect->GetEffectFrameData<Fx::FrameData::FxUiCommonResourcesItemGetE01>()) {
      frame->SetIcon(withdraw->return_gold, static_cast<int32_t>(Zov::Data::EResourceType::gold));
    }
  }
  // For 1500 credits the text starts with "X 1,500", followed by the name of the resource and a
  // message chosen by whether the deposit had matured.
  const std::string text = "X " + X::ToNumberWithComma(int64_t{withdraw->return_gold}) + "   " +
                           Zov::Data::EnumExtension::ToText(Zov::Data::EResourceType::gold) + " " +
                           ToLocalize(withdraw->result ? 102307 : 102946);
  UI_::ShowToastMessageResource(static_cast<int32_t>(Zov::Data::EResourceType::gold), withdraw->return_gold, text);
}

void BankPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(widgetFxPivot);
  v(labelBanner);
  v(buttonInfomation);
  v(uiscrollviewItemScroll);
  v(uiframeBankSlotSample);
  v(tableItemRoot);
  // A slot is in one of these two lists at a time, so both are visited to cover them all.
  for (auto& slot : _bankSlotPool) v(slot);
  for (auto& slot : _activatedBankSlots) v(slot);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::Bank
