// The hacking popups: payments into a system, the coin theft and the notice
// of a hacking that blocks an affair.
#include "screens/council/hacking/ui_popup_council_hacking.h"

#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/ui/ui_seam.h"
#include "core/time/council_timer.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/scene/extension.h"
#include "core/util/text/string_format.h"
#include "core/x/x_date_time.h"
#include "data/records/council_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/council.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/council/hacking/ui_council_hacking.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace HackPopX = Zov::Scene::Ui::Extension;
namespace HackPopW = Zov::Net::Web::Protocol;
using HackPopTimer = Zov::CouncilTimer;
using HackingPopup = UiPopupCouncilHacking;
using TheftPopup = UiPopupCouncilCoinHacking;
using ActivatePopup = UiPopupCouncilHackingActivate;

// Keys of the texts the three popups and their toasts use. The three theft texts match the
// outcomes told in OnClickConfirm.
constexpr int32_t kHackPopTextTitle = 101721;
constexpr int32_t kHackPopTextDuration = 101410;
constexpr int32_t kHackPopTextNeedCoin = 101786;
constexpr int32_t kHackPopTextNormalDesc = 101796;
constexpr int32_t kHackPopTextContribute = 101807;
constexpr int32_t kHackPopTextPerformed = 101840;
constexpr int32_t kHackPopTextNoCoins = 101759;
constexpr int32_t kHackPopTextGiven = 101760;
constexpr int32_t kHackPopTextConfirm = 100573;
constexpr int32_t kHackPopTextStolen = 101787;
constexpr int32_t kHackPopTextTheftFailed = 101788;
constexpr int32_t kHackPopTextTheftCaught = 101792;
constexpr int32_t kHackPopTextDemandOffice = 101866;
constexpr int32_t kHackPopTextPanopticonRuns = 101863;
constexpr int32_t kHackPopTextShutdownRuns = 101864;
// The same two hall keys the tab uses to tell its systems apart. They must stay equal to those, or
// a row and its popup would treat the same system differently.
constexpr int32_t kHackPanopticonKey = 103;
constexpr int32_t kHackShutdownKey = 102;

// A template because the parts are of different widget types, which have in common that they sit
// on a scene object. A part the template does not provide is skipped.
template <class T>
void ShowHackPart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// The kit button is handed on as a plain widget button, the type SetClickEvent takes. A missing
// button is skipped.
void OnHackClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> action) {
  if (button) HackPopX::SetClickEvent(Engine::Ref<Widgets::Button>(button.Get()), std::move(action));
}

// Without a resource store the balance counts as 0, so a payment above 0 ends in the no-coins
// toast and not in a request.
int64_t HackMyCoins() {
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources ? resources->noble_coin : 0;
}

bool HackPassed(int64_t epochSeconds) { return Zov::Extension::IsPassed(XDateTime::EpochToDateTime(epochSeconds)); }

// The council timer's every second written to the label as time left.
void FollowTimer(const HackPopTimer::InfoPtr& info, const Engine::Ref<Widgets::Label>& label,
                 Rx::CompositeDisposable& into) {
  // With no timer to follow, the label keeps its text and nothing is subscribed.
  if (!info || !info->timer) return;
  // Written once at the start, because the subscription speaks up on the timer's next second and
  // the label would show old text until then. Negative time left is shown as 0.
  HackPopX::SetDHMSFromSeconds(label, info->timer->RemainSeconds() > 0 ? info->timer->RemainSeconds() : 0.0);
  // The subscription belongs to the caller's container, and clearing that ends the updates. The
  // label is captured by value, as the ticks come long after this call has returned.
  into.Add(info->timer->ObservableOnEverySecond().Subscribe([label](const Vantel::Utility::ITimerPtr& t) {
    HackPopX::SetDHMSFromSeconds(label, t->RemainSeconds() > 0 ? t->RemainSeconds() : 0.0);
  }));
}

std::string DemandOffices(const Zov::Table::council_hallTableItem& row) {
  return Zov::Table::council_jobTableItem::GetJobString(row.JOB1) + " " +
         Zov::Table::council_jobTableItem::GetJobString(row.JOB2);
}

// One constant registers all three popups, though the payment popup's InitializePage is the one
// that names it. The strings are the names templates bind the members by, so they follow the
// templates, spelling included.
const bool kHackingPopupTypes = [] {
  Engine::TemplateTypes::Register<HackingPopup>(HackingPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &HackingPopup::labelTitle)
      .Field("buttonClose", &HackingPopup::buttonClose)
      .Field("labelItemName", &HackingPopup::labelItemName)
      .Field("labelItemInfo", &HackingPopup::labelItemInfo)
      .Field("labelDuration", &HackingPopup::labelDuration)
      .Field("labelDurationTime", &HackingPopup::labelDurationTime)
      .Field("spriteIcon", &HackingPopup::spriteIcon)
      .Field("labelNeedCoinValue", &HackingPopup::labelNeedCoinValue)
      .Field("labelNeedCoin", &HackingPopup::labelNeedCoin)
      .Field("labelPerfomed", &HackingPopup::labelPerfomed)
      .Field("widgetNormal", &HackingPopup::widgetNormal)
      .Field("labelCurrentContribution", &HackingPopup::labelCurrentContribution)
      .Field("labelNeedContribution", &HackingPopup::labelNeedContribution)
      .Field("progressbar", &HackingPopup::progressbar)
      .Field("labelNormalDesc", &HackingPopup::labelNormalDesc)
      .Field("buttonContribution01", &HackingPopup::buttonContribution01)
      .Field("labelContribution", &HackingPopup::labelContribution)
      .Field("labelContribution01Value", &HackingPopup::labelContribution01Value)
      .Field("buttonContribution02", &HackingPopup::buttonContribution02)
      .Field("labelContribution02Value", &HackingPopup::labelContribution02Value);
  Engine::TemplateTypes::Register<TheftPopup>(TheftPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &TheftPopup::labelTitle)
      .Field("buttonClose", &TheftPopup::buttonClose)
      .Field("labelDesc", &TheftPopup::labelDesc)
      .Field("spriteIcon", &TheftPopup::spriteIcon)
      .Field("labelItemName", &TheftPopup::labelItemName)
      .Field("buttonConfirm", &TheftPopup::buttonConfirm)
      .Field("labelConfirm", &TheftPopup::labelConfirm)
      .Field("labelNeedNovelCoinValue", &TheftPopup::labelNeedNovelCoinValue)
      .Field("labelNeedNovelCoin", &TheftPopup::labelNeedNovelCoin);
  Engine::TemplateTypes::Register<ActivatePopup>(ActivatePopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &ActivatePopup::labelTitle)
      .Field("buttonClose", &ActivatePopup::buttonClose)
      .Field("labelItemName", &ActivatePopup::labelItemName)
      .Field("labelItemInfo", &ActivatePopup::labelItemInfo)
      .Field("labelDuration", &ActivatePopup::labelDuration)
      .Field("labelDurationTime", &ActivatePopup::labelDurationTime)
      .Field("spriteIcon", &ActivatePopup::spriteIcon)
      .Field("labelNeedCoinValue", &ActivatePopup::labelNeedCoinValue)
      .Field("labelNeedCoin", &ActivatePopup::labelNeedCoin)
      .Field("widgetActive", &ActivatePopup::widgetActive)
      .Field("labelDemandOffice", &ActivatePopup::labelDemandOffice)
      .Field("labelDemandOfficeValue", &ActivatePopup::labelDemandOfficeValue)
      .Field("labelActiveDesc", &ActivatePopup::labelActiveDesc)
      .Field("labelActiveTime", &ActivatePopup::labelActiveTime);
  return true;
}();

}  // namespace

// ---- payment popup ----

HackingPopup::UiPopupCouncilHacking(const UiPopupCouncilHacking& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      labelItemName(other.labelItemName), labelItemInfo(other.labelItemInfo), labelDuration(other.labelDuration),
      labelDurationTime(other.labelDurationTime), spriteIcon(other.spriteIcon),
      labelNeedCoinValue(other.labelNeedCoinValue), labelNeedCoin(other.labelNeedCoin),
      labelPerfomed(other.labelPerfomed), widgetNormal(other.widgetNormal),
      labelCurrentContribution(other.labelCurrentContribution), labelNeedContribution(other.labelNeedContribution),
      progressbar(other.progressbar), labelNormalDesc(other.labelNormalDesc),
      buttonContribution01(other.buttonContribution01), labelContribution(other.labelContribution),
      labelContribution01Value(other.labelContribution01Value), buttonContribution02(other.buttonContribution02),
      labelContribution02Value(other.labelContribution02Value) {}

// Ends the countdown's updates, which would otherwise go on writing to the label. The container
// does not exist until a running system has been shown.
HackingPopup::~UiPopupCouncilHacking() {
  if (_cancelableUpdate) _cancelableUpdate->Clear();
}

void HackingPopup::InitializePage() {
  PopupContent::InitializePage();
  (void)kHackingPopupTypes;
  // The base part runs on every call. What follows would bind the event again if repeated.
  if (_built) return;
  _built = true;
  Engine::Ref<HackingPopup> self(this);
  OnHackClick(buttonClose, [self] {
    if (self) self->Close();
  });
  HackPopX::SetLocalized(labelTitle, kHackPopTextTitle);
  HackPopX::SetLocalized(labelDuration, kHackPopTextDuration);
  HackPopX::SetLocalized(labelNeedCoin, kHackPopTextNeedCoin);
  HackPopX::SetLocalized(labelNormalDesc, kHackPopTextNormalDesc);
  HackPopX::SetLocalized(labelContribution, kHackPopTextContribute);
  HackPopX::SetLocalized(labelPerfomed, kHackPopTextPerformed);
  // The button labels read the same two config entries that RefreshData reads for the amounts to
  // pay, so the price shown and the price charged come from one source.
  HackPopX::SetText(labelContribution01Value, HackPopX::ToNumberWithComma(Zov::Table::Manager::game_config.GetInt(
                                                  "COIN_CONTRIBUTE_ABILITY1")));
  HackPopX::SetText(labelContribution02Value, HackPopX::ToNumberWithComma(Zov::Table::Manager::game_config.GetInt(
                                                  "COIN_CONTRIBUTE_ABILITY2")));
  // RefreshData comes first, as Refresh prints the points it has gathered. The handler also
  // rewrites the bar and may start the countdown, so the popup can turn from paying to running
  // while it is open.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CouncilHackingInfo>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (!self) return;
        self->RefreshData();
        self->Refresh();
      },
      EventBind::OpenAndClose);
}

// The request is sent without callbacks. The popup shows what it already knows and catches up
// through the CouncilHackingInfo event bound in InitializePage.
void HackingPopup::OnOpen() {
  PopupContent::OnOpen();
  // The systems' progress is the server's: fresh each time the popup opens.
  Net::Web::Manager::Send(std::make_shared<HackPopW::CouncilHackingInfo>(_serverId), nullptr, nullptr, nullptr,
                               LockType::Delayed);
}

// A sleeping popup needs no countdown. It is taken up again by the next RefreshData that finds the
// system running.
void HackingPopup::OnSleep() {
  if (_cancelableUpdate) _cancelableUpdate->Clear();
  PopupContent::OnSleep();
}

// The row is stored first, because both refreshes read it. They come in this order since Refresh
// prints what RefreshData collects.
void HackingPopup::SetContent(const Zov::Table::council_hallTableItem& item) {
  _item = &item;
  RefreshData();
  Refresh();
}

// Collects the system's points and times from the store, wires the pay buttons and decides whether
// the popup shows the payment part or the countdown. It runs on SetContent and again on each
// hacking event, so it has to cope with being repeated.
void HackingPopup::RefreshData() {
  // Starts from empty data, so that points and times of a system shown earlier do not remain when
  // the store has no record.
  _hackingData = Zov::Data::Target::CouncilHackingData();
  if (!_item) return;
  const auto& item = *_item;
  auto hacking = Zov::Data::Manager::Council::CouncilHackingInfo();
  auto info = hacking ? hacking->Get(_serverId) : nullptr;
  Engine::Ref<HackingPopup> self(this);
  // Read before the handlers are made and captured by value, so each button pays the amount fixed
  // at this refresh.
  const int32_t amount1 = Zov::Table::Manager::game_config.GetInt("COIN_CONTRIBUTE_ABILITY1");
  const int32_t amount2 = Zov::Table::Manager::game_config.GetInt("COIN_CONTRIBUTE_ABILITY2");
  // Stands for no system until the key below picks one.
  HackPopTimer::CouncilTimerKey kind = HackPopTimer::CouncilTimerKey::Count;
  if (item.KEY == kHackPanopticonKey || item.KEY == kHackShutdownKey) {
    const bool panopticon = item.KEY == kHackPanopticonKey;
    kind = panopticon ? HackPopTimer::CouncilTimerKey::PanopticonSystem : HackPopTimer::CouncilTimerKey::SystemShutdown;
    // Without a record the data stays at its defaults, but the buttons below are still wired.
    if (info) {
      _hackingData.point = panopticon ? info->panopticon_point : info->shutdown_point;
      _hackingData.start_time = panopticon ? info->panopticon_start_time : info->shutdown_start_time;
      _hackingData.end_time = panopticon ? info->panopticon_end_time : info->shutdown_end_time;
    }
    // The buttons are wired for the two systems alone, which is what lets Pay treat every key but
    // the first as the shutdown.
    OnHackClick(buttonContribution01, [self, amount1] {
      if (self) self->Pay(amount1);
    });
    OnHackClick(buttonContribution02, [self, amount2] {
      if (self) self->Pay(amount2);
    });
  }
  HackPopX::SetLocalized(labelItemName, item.NAME_);
  HackPopX::SetLocalized(labelItemInfo, item.DESC_);
  CouncilAbilityIconExtension::SetCouncilSkillIcon(spriteIcon, item);
  HackPopX::SetText(labelNeedCoinValue, HackPopX::ToNumberWithComma(item.NEED_COUNT));

  // A finished system takes payments again once its cool-down is over too. With an end time of
  // 10,000 and a COOL_TIME of 600, the payment part returns when 10,600 has passed, not at 10,000.
  if (HackPassed(Zov::Number::Add(_hackingData.end_time, item.COOL_TIME))) {
    ShowHackPart(labelPerfomed, false);
    ShowHackPart(widgetNormal, true);
    // While the system is idle, this label tells how long it would run. The same label carries the
    // countdown once it does.
    HackPopX::SetText(labelDurationTime, HackPopX::ToDHMS(Engine::TimeSpan::FromSecondsWhole(item.ACTIVE_TIME)));
  } else if (HackPassed(_hackingData.start_time) && !HackPassed(_hackingData.end_time)) {
    // The system has started and not yet ended, so the payment part gives way to the notice that
    // it is running.
    ShowHackPart(labelPerfomed, true);
    ShowHackPart(widgetNormal, false);
    // This branch runs again on every hacking event while the system is active. Dropping the old
    // subscription first keeps a single one writing to the label.
    if (_cancelableUpdate) _cancelableUpdate->Clear();
    _cancelableUpdate = std::make_shared<Rx::CompositeDisposable>();
    FollowTimer(HackPopTimer::Get(kind, _serverId), labelDurationTime, *_cancelableUpdate);
  }
  if (progressbar) {
    progressbar->SetMinMax(0, item.NEED_COUNT);
    // The bar takes 32-bit values, so larger point counts are held at the end of that range. The
    // label written by Refresh shows the full 64-bit number.
    progressbar->SetValue(Zov::Number::ClampTo<int32_t>(_hackingData.point));
  }
}

// Writes the two figures beside the bar. It reads _hackingData, not the store, so after new server
// data RefreshData must run first.
void HackingPopup::Refresh() {
  HackPopX::SetText(labelCurrentContribution, HackPopX::ToNumberWithComma(_hackingData.point));
  HackPopX::SetText(labelNeedContribution, HackPopX::ToNumberWithComma(_item ? _item->NEED_COUNT : 0));
}

void HackingPopup::Pay(int32_t amount) {
  if (!_item) return;
  // Spares a request that could not be paid. Exactly the amount is enough: 100 coins cover a
  // payment of 100.
  if (HackMyCoins() < amount) {
    Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kHackPopTextNoCoins));
    return;
  }
  const int32_t server = _serverId;
  // The parameter is generic because the two payment calls are different types with the same
  // handling. The amount and server are captured by value, so the handler does not reach into the
  // popup when the answer comes.
  auto done = [amount, server](auto& call) {
    if (call.IsSuccess()) {
      // The amount fills the {0} of the localized text. The new points are not added up here; the
      // popup takes them from the hacking event.
      Zov::UI::ShowToastMessage(Zov::Text::Format(Zov::Extension::ToLocalize(kHackPopTextGiven), amount));
      return;
    }
    // A refused payment may mean the state moved on: read it again.
    Net::Web::Manager::Send(std::make_shared<HackPopW::CouncilHackingInfo>(server), nullptr, nullptr, nullptr,
                                 LockType::Delayed);
  };
  // Each system has its own call. The std::function around the handler names the call type, which
  // the generic lambda leaves open.
  if (_item->KEY == kHackPanopticonKey) {
    Zov::Scene::Ui::SendFor(*this, std::make_shared<HackPopW::CouncilHackingPanopticon>(_serverId, amount),
                                 std::function<void(HackPopW::CouncilHackingPanopticon&)>(done), nullptr, nullptr,
                                 LockType::Delayed);
  } else {
    // Reached for the shutdown key, as RefreshData gives the pay buttons a handler for these two
    // systems and no others.
    Zov::Scene::Ui::SendFor(*this, std::make_shared<HackPopW::CouncilHackingShutdown>(_serverId, amount),
                                 std::function<void(HackPopW::CouncilHackingShutdown&)>(done), nullptr, nullptr,
                                 LockType::Delayed);
  }
}

void HackingPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* ref : {&labelTitle, &labelItemName, &labelItemInfo, &labelDuration, &labelDurationTime,
                    &labelNeedCoinValue, &labelNeedCoin, &labelPerfomed, &labelCurrentContribution,
                    &labelNeedContribution, &labelNormalDesc, &labelContribution01Value, &labelContribution02Value}) {
    v(*ref);
  }
  // This member is a group of labels under one field name, so it is walked on its own and not
  // listed with the single labels above.
  for (auto& label : labelContribution) v(label);
  v(buttonClose);
  v(spriteIcon);
  v(widgetNormal);
  v(progressbar);
  v(buttonContribution01);
  v(buttonContribution02);
}

// ---- theft popup ----

TheftPopup::UiPopupCouncilCoinHacking(const UiPopupCouncilCoinHacking& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose), labelDesc(other.labelDesc),
      spriteIcon(other.spriteIcon), labelItemName(other.labelItemName), buttonConfirm(other.buttonConfirm),
      labelConfirm(other.labelConfirm), labelNeedNovelCoinValue(other.labelNeedNovelCoinValue),
      labelNeedNovelCoin(other.labelNeedNovelCoin) {}

// Sets what does not depend on the hall row. The row's name, text and icon come with SetContent.
void TheftPopup::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  Engine::Ref<TheftPopup> self(this);
  OnHackClick(buttonClose, [self] {
    if (self) self->Close();
  });
  HackPopX::SetLocalized(labelTitle, kHackPopTextTitle);
  HackPopX::SetLocalized(labelNeedNovelCoin, kHackPopTextNeedCoin);
  // Read once and kept. The label, the balance check and the request all use this value, so the
  // player is asked for what was shown.
  _perCost = Zov::Table::Manager::game_config.GetInt("THEFT_COIN");
  HackPopX::SetText(labelNeedNovelCoinValue, std::to_string(_perCost));
}

// The texts are replaced on each call, so the popup can be given another row. The cost is not part
// of the row and stays as InitializePage read it.
void TheftPopup::SetContent(const Zov::Table::council_hallTableItem& data) {
  HackPopX::SetLocalized(labelItemName, data.NAME_);
  HackPopX::SetLocalized(labelDesc, data.DESC_);
  HackPopX::SetLocalized(labelConfirm, kHackPopTextConfirm);
  CouncilAbilityIconExtension::SetCouncilSkillIcon(spriteIcon, data);
  Engine::Ref<TheftPopup> self(this);
  OnHackClick(buttonConfirm, [self] {
    if (self) self->OnClickConfirm();
  });
}

void TheftPopup::OnClickConfirm() {
  // Checked at the click and not when the popup opens, because the balance may have changed in
  // between.
  if (HackMyCoins() < _perCost) {
    Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kHackPopTextNoCoins));
    return;
  }
  // Used by the second handler alone, which closes the popup. The first takes just the server
  // number, so the outcome can be told without the popup.
  Engine::Ref<TheftPopup> self(this);
  const int32_t server = _serverId;
  // The theft's outcome is told, and a caught theft is written to the
  // assembly's log, which is read again from its start, whatever is open.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<HackPopW::CouncilHackingSteal>(_serverId, _perCost),
      [server](HackPopW::CouncilHackingSteal& call, const Vantel::Framework::UI::Opening&) {
        // The result is part of the answer's body, so without a successful answer that has one
        // there is nothing to tell.
        if (!call.IsSuccess() || !call.Receive) return;
        // Result 1 is a theft that brought coins, with the amount put into the text, 2 one that
        // failed and 3 one that was caught. Other values show no toast.
        switch (call.Receive->result) {
          case 1:
            Zov::UI::ShowToastMessage(
                Zov::Text::Format(Zov::Extension::ToLocalize(kHackPopTextStolen), call.Receive->result_noble_coin));
            break;
          case 2:
            Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kHackPopTextTheftFailed));
            break;
          case 3:
            Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kHackPopTextTheftCaught));
            break;
          default:
            break;
        }
        // Results 1 and 2 end here. A caught theft goes on to fetch the log.
        if (call.Receive->result != 3) return;
        Net::Web::Manager::Send(std::make_shared<HackPopW::CouncilActivityLog>(0, server), nullptr, nullptr,
                                nullptr, LockType::Delayed);
      },
      [self](HackPopW::CouncilHackingSteal& call) {
        // A refused theft changes nothing: the popup stays for another try.
        if (call.IsSuccess() && call.Receive) self->Close();
      });
}

// The base comes first, then the labels in a loop over their addresses, then the members of other
// types.
void TheftPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* ref : {&labelTitle, &labelDesc, &labelItemName, &labelConfirm, &labelNeedNovelCoinValue,
                    &labelNeedNovelCoin}) {
    v(*ref);
  }
  v(buttonClose);
  v(spriteIcon);
  v(buttonConfirm);
}

// ---- blocking-hacking popup ----

ActivatePopup::UiPopupCouncilHackingActivate(const UiPopupCouncilHackingActivate& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      labelItemName(other.labelItemName), labelItemInfo(other.labelItemInfo), labelDuration(other.labelDuration),
      labelDurationTime(other.labelDurationTime), spriteIcon(other.spriteIcon),
      labelNeedCoinValue(other.labelNeedCoinValue), labelNeedCoin(other.labelNeedCoin),
      widgetActive(other.widgetActive), labelDemandOffice(other.labelDemandOffice),
      labelDemandOfficeValue(other.labelDemandOfficeValue), labelActiveDesc(other.labelActiveDesc),
      labelActiveTime(other.labelActiveTime) {}

// The countdown's subscription must not outlive the popup whose label it writes. The container is
// null if SetContent never got as far as making one.
ActivatePopup::~UiPopupCouncilHackingActivate() {
  if (_cancelabelUpdate) _cancelabelUpdate->Clear();
}

void ActivatePopup::InitializePage() {
  PopupContent::InitializePage();
  // Keeps the close button and the fixed texts to a single setup, while the base part runs on
  // every call.
  if (_built) return;
  _built = true;
  Engine::Ref<ActivatePopup> self(this);
  OnHackClick(buttonClose, [self] {
    if (self) self->Close();
  });
  HackPopX::SetLocalized(labelTitle, kHackPopTextTitle);
  HackPopX::SetLocalized(labelDuration, kHackPopTextDuration);
  HackPopX::SetLocalized(labelNeedCoin, kHackPopTextNeedCoin);
  HackPopX::SetLocalized(labelDemandOffice, kHackPopTextDemandOffice);
}

// Stops the countdown on closing and not just in the destructor, since the object may live on
// after it is closed. The next SetContent starts a new one.
void ActivatePopup::OnClose() {
  if (_cancelabelUpdate) _cancelabelUpdate->Clear();
  PopupContent::OnClose();
}

// The type picks the timer and the notice text, while the item supplies icon, name, duration and
// offices. The two are not compared here, so the caller has to pass the row that belongs to the
// type.
void ActivatePopup::SetContent(HackingType type, const Zov::Table::council_hallTableItem* item) {
  // Stays null for any other type. FollowTimer then returns at once and the time label is left as
  // it is.
  HackPopTimer::InfoPtr timer;
  if (type == HackingType::Panopticon) {
    timer = HackPopTimer::Get(HackPopTimer::CouncilTimerKey::PanopticonSystem, _serverId);
    HackPopX::SetLocalized(labelActiveDesc, kHackPopTextPanopticonRuns);
  } else if (type == HackingType::SystemShutdown) {
    timer = HackPopTimer::Get(HackPopTimer::CouncilTimerKey::SystemShutdown, _serverId);
    HackPopX::SetLocalized(labelActiveDesc, kHackPopTextShutdownRuns);
  }
  // Checked before the first use of the item. The countdown of an earlier call is still in place
  // at this point, as it is replaced further down.
  if (!item) {
    Debug::LogError("invalid hacking type");
    return;
  }
  CouncilAbilityIconExtension::SetCouncilSkillIcon(spriteIcon, *item);
  HackPopX::SetLocalized(labelItemName, item->NAME_);
  HackPopX::SetLocalized(labelItemInfo, item->DESC_);
  // Systems without a duration hide both the caption and the value. Both are switched on every
  // call, so a timed row after an untimed one shows them again.
  const bool timed = item->ACTIVE_TIME >= 1;
  ShowHackPart(labelDuration, timed);
  ShowHackPart(labelDurationTime, timed);
  // This is the system's full running time from the table and does not count down. The time left
  // goes to labelActiveTime.
  if (timed) HackPopX::SetDHMSFromSeconds(labelDurationTime, item->ACTIVE_TIME);
  // Shows the names of the row's two offices, JOB1 and JOB2, with a space between them.
  HackPopX::SetText(labelDemandOfficeValue, DemandOffices(*item));
  // Ends the countdown of the row shown before. Without it two timers would write to the same
  // label by turns.
  if (_cancelabelUpdate) _cancelabelUpdate->Clear();
  _cancelabelUpdate = std::make_shared<Rx::CompositeDisposable>();
  FollowTimer(timer, labelActiveTime, *_cancelabelUpdate);
}

// Mirrors the Ref members of the class. The subscription container is not an engine reference and
// is left out.
void ActivatePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* ref : {&labelTitle, &labelItemName, &labelItemInfo, &labelDuration, &labelDurationTime,
                    &labelNeedCoinValue, &labelNeedCoin, &labelDemandOffice, &labelDemandOfficeValue,
                    &labelActiveDesc, &labelActiveTime}) {
    v(*ref);
  }
  v(buttonClose);
  v(spriteIcon);
  v(widgetActive);
}

}  // namespace Zov::Scene::Ui::Content::Council
