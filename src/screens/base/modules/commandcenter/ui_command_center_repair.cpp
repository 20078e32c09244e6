// The command centre's repair page.
#include "screens/base/modules/commandcenter/ui_command_center_repair.h"

#include <cmath>
#include <optional>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "core/util/text/value_format.h"
#include "core/x/x_date_time.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/module_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget.h"
#include "ui/framework/desc_elements.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_lock.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::CommandCenter {

namespace {

using Zov::Extension::ToLocalize;
namespace W = Zov::Net::Web::Protocol;
using CommandCenterRepairPage = UiCommandCenterRepair;
using CommandCenterData = Zov::Data::Target::CommandCenterData;

// Drives a repair page that shows either a plain hit point view or a repair view, chosen from the
// command centre's stored data. InitializePage wires the buttons once and binds three data events,
// all of which lead to Refresh. Refresh drops the running timers, picks the view and hands a
// burning or damaged command centre to RefreshInternal, which fills in prices, colours and
// countdowns and starts new timers. When a fire or cool-down timer ends it calls Refresh again, so
// the page moves on without a server message. The click handlers only send requests and never
// change the display themselves.
const bool kRepairTypes = [] {
  Engine::TemplateTypes::Register<CommandCenterRepairPage>(CommandCenterRepairPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("WidgetMax", &CommandCenterRepairPage::WidgetMax)
      .Field("LabelTitleMax", &CommandCenterRepairPage::LabelTitleMax)
      .Field("LabelHpMax", &CommandCenterRepairPage::LabelHpMax)
      .Field("ButtonInfoMax", &CommandCenterRepairPage::ButtonInfoMax)
      .Field("LabelDescMax", &CommandCenterRepairPage::LabelDescMax)
      .Field("WidgetRepair", &CommandCenterRepairPage::WidgetRepair)
      .Field("LabelTitle", &CommandCenterRepairPage::LabelTitle)
      .Field("LabelHp", &CommandCenterRepairPage::LabelHp)
      .Field("ProgressHp", &CommandCenterRepairPage::ProgressHp)
      .Field("LabelDesc", &CommandCenterRepairPage::LabelDesc)
      .Field("ButtonInfo", &CommandCenterRepairPage::ButtonInfo)
      .Field("ToggleImmediate", &CommandCenterRepairPage::ToggleImmediate)
      .Field("ToggleRepair", &CommandCenterRepairPage::ToggleRepair)
      .Field("ButtonImmediateOff", &CommandCenterRepairPage::ButtonImmediateOff)
      .Field("ButtonRepairOff", &CommandCenterRepairPage::ButtonRepairOff)
      .Field("ButtonImmediateOn", &CommandCenterRepairPage::ButtonImmediateOn)
      .Field("ButtonRepairOn", &CommandCenterRepairPage::ButtonRepairOn)
      .Field("ButtonSuppress", &CommandCenterRepairPage::ButtonSuppress)
      .Field("ButtonRepairDisabled", &CommandCenterRepairPage::ButtonRepairDisabled);
  return true;
}();

// A null reference is skipped, so a template that lacks one of these widgets still works.
template <class W_>
void CommandCenterRepairSetShown(const Engine::Ref<W_>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Groups the digits and drops decimals, so 1234567 is shown in the form 1,234,567.
std::string Count(int64_t value) { return Zov::Text::FormatValues("{0:N0}", value); }

// Whether the gold balance covers `price`.
bool GoldCovers(int64_t price) {
  // A missing cash record counts as not enough gold, so the price is then drawn in the warning
  // colour instead of white.
  auto cash = Zov::Data::Manager::Common::Cash();
  return cash && cash->IsEnough(price);
}

// Both the wrapper and the toggle inside it can be absent, and either case leaves the call without
// effect.
void SetToggle(const Engine::Ref<ElementImpl::DescToggle>& toggle, bool on) {
  if (toggle && toggle->Toggle) toggle->Toggle->SetToggle(on, true);
}

const Engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Gives the formatter the one-argument shape that SetRemainTimeWithTimer takes, as FireText does
// for the fire.
std::optional<std::string> TimeText(int64_t seconds) { return Zov::Utility::String::Format::ToTimeText(seconds); }

// The fire's countdown text: text 103139 with the remaining time.
std::optional<std::string> FireText(int64_t seconds) {
  return Zov::Text::Format(ToLocalize(103139), Zov::Utility::String::Format::ToTimeText(seconds));
}

}  // namespace

// Copies the template fields only. The two cached labels and the timer list start empty, and
// InitializePage and Refresh fill them for the new page. A new template field has to be added
// here, in the registration above and in VisitReferences.
CommandCenterRepairPage::UiCommandCenterRepair(const UiCommandCenterRepair& other)
    : UiPageForZov(other), WidgetMax(other.WidgetMax), LabelTitleMax(other.LabelTitleMax),
      LabelHpMax(other.LabelHpMax), ButtonInfoMax(other.ButtonInfoMax), LabelDescMax(other.LabelDescMax),
      WidgetRepair(other.WidgetRepair), LabelTitle(other.LabelTitle), LabelHp(other.LabelHp),
      ProgressHp(other.ProgressHp), LabelDesc(other.LabelDesc), ButtonInfo(other.ButtonInfo),
      ToggleImmediate(other.ToggleImmediate), ToggleRepair(other.ToggleRepair),
      ButtonImmediateOff(other.ButtonImmediateOff), ButtonRepairOff(other.ButtonRepairOff),
      ButtonImmediateOn(other.ButtonImmediateOn), ButtonRepairOn(other.ButtonRepairOn),
      ButtonSuppress(other.ButtonSuppress), ButtonRepairDisabled(other.ButtonRepairDisabled) {}

CommandCenterRepairPage::~UiCommandCenterRepair() = default;

// Sets what stays fixed for the page's life: click handlers, static texts and event bindings.
// Whatever depends on the command centre's state is left to Refresh.
void CommandCenterRepairPage::InitializePage() {
  UiPageForZov::InitializePage();
  auto self = Engine::Ref<CommandCenterRepairPage>(this);
  // Takes a member function pointer so that one helper serves every clickable button; a button
  // missing from the template is passed over.
  auto bind = [self](const Engine::Ref<DescButton>& button, void (CommandCenterRepairPage::*action)()) {
    if (!button) return;
    button->SetEvent([self, action] {
      if (self) (self.Get()->*action)();
    });
  };
  bind(ButtonInfoMax, &CommandCenterRepairPage::OnClickInfo);
  bind(ButtonInfo, &CommandCenterRepairPage::OnClickInfo);
  bind(ButtonSuppress, &CommandCenterRepairPage::OnClickSuppress);
  bind(ButtonImmediateOn, &CommandCenterRepairPage::OnClickImmediate);
  bind(ButtonRepairOn, &CommandCenterRepairPage::OnClickRepair);
  if (LabelTitleMax) LabelTitleMax->Set(101939);
  if (LabelTitle) LabelTitle->Set(101939);
  if (LabelDescMax) LabelDescMax->Set(100364);
  if (ButtonSuppress) ButtonSuppress->SetName(100259);
  if (ToggleImmediate) ToggleImmediate->Set(100288);
  if (ToggleRepair) ToggleRepair->Set(100180);
  // These three only display a state, so they never take a click.
  for (const auto& button : {ButtonImmediateOff, ButtonRepairOff, ButtonRepairDisabled}) {
    if (button) button->IsEnabled(false);
  }
  // A starting position only; RefreshInternal sets this toggle again from NeedRepair.
  SetToggle(ToggleImmediate, true);
  _labelRepairTime = ButtonRepairOff ? ButtonRepairOff->LabelDesc() : Engine::Ref<Widgets::Label>();
  // RefreshInternal writes the ordinary repair's amount straight into this label, so it is looked
  // up once here.
  _labelRepairCost = ButtonRepairOn ? ButtonRepairOn->LabelDesc() : Engine::Ref<Widgets::Label>();
  // The event's payload is ignored and Refresh reads the store again, which lets three different
  // record types share one handler.
  auto refresh = [self](const auto&) {
    if (self) self->Refresh();
  };
  auto frame = Engine::Ref<UiFrame>(this);
  EventHandlerExtensions::BindModuleEvent(
      frame, Zov::Data::EModuleType::commandcenter,
      [refresh](const std::shared_ptr<Zov::Data::Target::ModuleData>& m) { refresh(m); }, EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CommandCenterHpUpdate>(
      frame, [refresh](const std::shared_ptr<Zov::Data::Target::CommandCenterHpUpdate>& u) { refresh(u); },
      EventBind::WakeUpAndSleep);
  // The gold balance changes also without a resource record (a purchase
  // answers with the cash alone): the prices' colours follow it.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CashData>(
      frame, [refresh](const std::shared_ptr<Zov::Data::Target::CashData>& c) { refresh(c); },
      EventBind::WakeUpAndSleep);
}

void CommandCenterRepairPage::OnOpen() {
  UiPageForZov::OnOpen();
  // Asks for a fresh record without locking input. No callback is passed: the page is redrawn
  // through the events bound in InitializePage, and until then it shows what the store already
  // holds.
  Zov::Net::Web::Manager::Send(std::make_shared<W::RefreshModule>(Zov::Data::EModuleType::commandcenter),
                               LockType::None);
}

void CommandCenterRepairPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Refresh();
}

void CommandCenterRepairPage::OnSleep() {
  // No countdown may go on calling Refresh while the page sleeps. OnWakeUp builds the timers again
  // from the current data.
  _disposables.Clear();
  UiPageForZov::OnSleep();
}

void CommandCenterRepairPage::Refresh() {
  // Has to come first, before any early return. Each pass adds new timers, and old ones left
  // running would pile up and each trigger a further Refresh.
  _disposables.Clear();
  auto commandCenter = Zov::Data::Manager::Module::GetUnique<CommandCenterData>();
  // Without a record the widgets are left as they are.
  if (!commandCenter) return;
  // A fire alone is enough for the repair view, so a command centre that needs no repair can still
  // be shown there with only the suppress action open.
  const bool repairView = commandCenter->IsFire() || commandCenter->NeedRepair();
  CommandCenterRepairSetShown(WidgetRepair, repairView);
  CommandCenterRepairSetShown(WidgetMax, !repairView);
  if (!repairView) {
    if (LabelHpMax) LabelHpMax->Text(Count(commandCenter->Hp) + "/" + Count(commandCenter->MaxHp));
    return;
  }
  RefreshInternal(*commandCenter);
}

// Expects a command centre that burns, needs repair or both. The fire part is drawn first, and the
// repair prices and cool-down follow only when there is damage.
void CommandCenterRepairPage::RefreshInternal(const CommandCenterData& cc) {
  const bool needRepair = cc.NeedRepair();
  SetToggle(ToggleImmediate, needRepair);
  // The ordinary repair toggle and the disabled button stand in for each other, so exactly one of
  // them is set active.
  CommandCenterRepairSetShown(ToggleRepair, needRepair);
  CommandCenterRepairSetShown(ButtonRepairDisabled, !needRepair);
  if (LabelHp) {
    // The colour mark covers the current hit points only: [-] ends it before the slash, so in 500
    // /2,000 just the 500 is tinted.
    LabelHp->Text(XUIColorList::SharedColorString(needRepair ? 0 : 8) + Count(cc.Hp) + "[-] /" + Count(cc.MaxHp));
  }
  // The casts keep the division from being done in integers, where 750 of 1000 would give 0 and
  // not 0.75. A maximum of zero shows an empty bar.
  if (ProgressHp) ProgressHp->value(cc.MaxHp > 0 ? static_cast<float>(cc.Hp) / static_cast<float>(cc.MaxHp) : 0.0f);

  const bool fire = cc.IsFire();
  const int64_t firePrice = Zov::Table::Manager::game_config.GetLong(kFirePrice);
  if (ButtonSuppress) {
    ButtonSuppress->IsEnabled(fire);
    ButtonSuppress->SetDesc(Count(firePrice));
    // Grey without a fire, white when the gold covers the price, and the warning colour when it
    // does not. The price itself is written in all three cases.
    ButtonSuppress->SetDescColor(!fire ? kGrey : (GoldCovers(firePrice) ? Engine::Color::white() : XUIColorList::SharedColor(0)));
  }
  CommandCenterRepairSetShown(LabelDesc, fire);
  auto self = Engine::Ref<CommandCenterRepairPage>(this);
  if (fire && LabelDesc) {
    const double end = static_cast<double>(XDateTime::DateTimeToEpoch(cc.FireEndTime()));
    if (auto timer = LabelDesc->SetRemainTimeWithTimer(end, FireText)) {
      // Both the timer and its end subscription go into the list, so the next Refresh or OnSleep
      // stops the two together.
      _disposables.Add(timer);
      // At the end of the countdown the view is chosen again: with no damage left to repair, the
      // page changes to the plain hit point view.
      _disposables.Add(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        if (self) self->Refresh();
      }));
    }
  }
  // From here on the code deals with repair costs and the cool-down, which mean nothing for a
  // command centre that only burns.
  if (!needRepair) return;

  const int64_t immediate = Zov::Data::Formula::CommandCenter::CalculateRepairImmediateCredit();
  if (ButtonImmediateOn) {
    ButtonImmediateOn->SetDesc(Count(immediate));
    ButtonImmediateOn->SetDescColor(GoldCovers(immediate) ? Engine::Color::white() : XUIColorList::SharedColor(0));
  }
  // Turns the synchronized tick into whole seconds, the unit of RepairCoolTime, rounding down. If
  // a second had 1000 ticks, tick 5999 would give 5.
  const int64_t now = Zov::Number::FloorToInt64(
      static_cast<double>(Vantel::Utility::Timer::SynchronizedTick()) / static_cast<double>(Vantel::Utility::Timer::SecondsToTick(int64_t{1})));
  // The end second itself counts as ready: with a cool time of 100 the repair is closed at 99 and
  // open at 100.
  const bool ready = cc.RepairCoolTime <= now;
  SetToggle(ToggleRepair, ready);
  if (ready) {
    if (_labelRepairCost) _labelRepairCost->text(Count(Zov::Table::Manager::game_config.GetLong(kRepairValue)));
    return;
  }
  // The cool-down counts down in the off-state button's own label; a second
  // timer turns the ordinary repair on at the very second it ends.
  if (ButtonRepairOff) {
    if (auto label = ButtonRepairOff->LabelDesc()) {
      auto desc = label->sceneObject()->GetComponent<DescLabel>();
      // A label with a DescLabel component counts down by itself. A bare label gets the remaining
      // time once, and that text stands until the next Refresh.
      if (desc) {
        if (auto timer = desc->SetRemainTimeWithTimer(static_cast<double>(cc.RepairCoolTime), TimeText)) _disposables.Add(timer);
      } else {
        label->text(Zov::Utility::String::Format::ToTimeText(cc.RepairCoolTime - now));
      }
    }
  }
  // Runs on the synchronized clock in ticks, so the cool time in seconds is converted first. It is
  // separate from the display timer because that one exists only if the label and its DescLabel
  // are there.
  auto cool = Vantel::Utility::Timer::Create(Vantel::Utility::Timer::SynchronizedTick(),
                                            Vantel::Utility::Timer::SecondsToTick(cc.RepairCoolTime), int64_t{0});
  _disposables.Add(cool->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->Refresh();
  }));
  _disposables.Add(cool);
  // Started last, once the end handler is subscribed and the timer is in the list, so its end
  // cannot be missed.
  cool->Start();
}

namespace {
// A repair raises one input lock of its own, lowered when the call completes.
// The lock is held by the completion callback itself: when the page closes
// before the answer and its callback is dropped with the opening, the lock
// goes with it instead of locking every touch for good.
void CommandCenterRepairSend(const Vantel::Framework::UI::Opening& opening, bool immediate) {
  // Shared so that copies of the callback refer to one lock. The local pointer ends with this
  // function, leaving the callback as the holder.
  auto lock = std::make_shared<Helper_::Lock>(LockType::Delayed);
  Zov::Scene::Ui::SendFor(opening, std::make_shared<W::CommandCenterRepair>(immediate),
                          [lock](W::CommandCenterRepair&) { lock->Release(); }, nullptr, nullptr, LockType::Delayed);
}
}  // namespace

void CommandCenterRepairPage::OnClickInfo() { Zov::UI_::OpenHelpList(kHelpList); }

void CommandCenterRepairPage::OnClickImmediate() {
  // Worked out again at the click, so the box asks for the present price and not the one last
  // drawn.
  const int64_t price = Zov::Data::Formula::CommandCenter::CalculateRepairImmediateCredit();
  Zov::UI_::OpenConfirmCreditOrStore(
      price,
      [owner = Engine::Ref<Engine::Component>(this)](Result result) {
        // The opening is looked up only after a Yes, from the page that was captured, and any
        // other answer sends nothing.
        if (result != Result::Yes) return;
        CommandCenterRepairSend(Vantel::Framework::UI::Opening::Of(owner), true);
      },
      std::nullopt, true, true);
}

void CommandCenterRepairPage::OnClickRepair() {
  // Unlike the immediate repair, this is sent straight away with no confirmation box.
  CommandCenterRepairSend(Vantel::Framework::UI::Opening::Of(*this), false);
}

void CommandCenterRepairPage::OnClickSuppress() {
  Zov::UI_::OpenConfirmCreditOrStore(
      Zov::Table::Manager::game_config.GetLong(kFirePrice),
      [](Result result) {
        if (result != Result::Yes) return;
        // Sent without an opening and without capturing the page, so the request does not depend
        // on the page still being open.
        Zov::Net::Web::Manager::Send(std::make_shared<W::CommandCenterSuppressFire>(), LockType::Delayed);
      },
      ToLocalize(100262), true, true);
}

void CommandCenterRepairPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(WidgetMax);
  v(WidgetRepair);
  // Goes through pointers so that the visitor receives the members themselves and not copies of
  // the references.
  for (auto* r : {&LabelTitleMax, &LabelHpMax, &LabelDescMax, &LabelTitle, &LabelHp, &LabelDesc}) v(*r);
  v(ProgressHp);
  for (auto* r : {&ButtonInfoMax, &ButtonInfo, &ButtonImmediateOff, &ButtonRepairOff, &ButtonImmediateOn,
                  &ButtonRepairOn, &ButtonSuppress, &ButtonRepairDisabled}) {
    v(*r);
  }
  v(ToggleImmediate);
  v(ToggleRepair);
  v(_labelRepairTime);
  v(_labelRepairCost);
}

}  // namespace Zov::Scene::Ui::Content::Module::CommandCenter
