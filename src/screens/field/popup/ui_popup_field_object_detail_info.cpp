/*
 * Shows one field target in a popup: a resource planet, a wrecked ship, an occupied cell or a
 * planet trade. The static openers choose a view, and its setter hides all sections, shows the
 * ones it needs, writes the labels, places the fleet frame and wires the return button. Planet,
 * wreck and trade views can also run a countdown that redraws the labels and closes the popup when
 * it ends. A timer and its subscription group are shared by all views, so they must be set up
 * before WatchCountdown is called. Sleep and destruction both drop them through StopTimer.
 */
#include "screens/field/popup/ui_popup_field_object_detail_info.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/string_format.h"
#include "data/records/map_entity_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/tables/to_localize.h"
#include "field/structures/structures.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget.h"
#include "screens/field/fleets/ui_fleet_info.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/message_box.h"

namespace Zov::Scene::Ui::Content::Field::Popup {

namespace {
using DetailInfoPopup = UiPopupFieldObjectDetailInfo;
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;
namespace W = Zov::Net::Web::Protocol;

// Opens a colour run in label text, so the text that uses it must end the run with [-].
constexpr const char* kDetailInfoAmountColor = "[92C0FF]";

// The initializer runs once at program start, for its side effect of registering the type; the
// bool only gives it something to initialize. Each string is the key by which template data finds
// the member, so renaming a member here must not change its string.
const bool kTypes = [] {
  using V = DetailInfoPopup;
  Engine::TemplateTypes::Register<V>(V::FullName)
      .Inherits<PopupContent>()
      .Field("LabelTopTitle", &V::LabelTopTitle)
      .Field("BtnClose", &V::BtnClose)
      .Field("TargetInfo", &V::TargetInfo)
      .Field("LabelTargetName", &V::LabelTargetName)
      .Field("LabelTargetLocation", &V::LabelTargetLocation)
      .Field("TradeInfo", &V::TradeInfo)
      .Field("LabelPlanetName", &V::LabelPlanetName)
      .Field("LabelOwnerName", &V::LabelOwnerName)
      .Field("ProgressRemainTime", &V::ProgressRemainTime)
      .Field("LabelRemainTime", &V::LabelRemainTime)
      .Field("IconItemReward", &V::IconItemReward)
      .Field("LabelBonus", &V::LabelBonus)
      .Field("IconItemBonus", &V::IconItemBonus)
      .Field("ResourcePlanetDetailInfo", &V::ResourcePlanetDetailInfo)
      .Field("BtnBuff", &V::BtnBuff)
      .Field("LabelStaticResourceAmount", &V::LabelStaticResourceAmount)
      .Field("LabelResourceAmount", &V::LabelResourceAmount)
      .Field("LabelStaticHarvestAmount", &V::LabelStaticHarvestAmount)
      .Field("LabelHarvestAmount", &V::LabelHarvestAmount)
      .Field("LabelStaticHarvestSpeed", &V::LabelStaticHarvestSpeed)
      .Field("LabelHarvestSpeed", &V::LabelHarvestSpeed)
      .Field("LabelHarvestFleetInfoTitle", &V::LabelHarvestFleetInfoTitle)
      .Field("HarvestFleetInfoRoot", &V::HarvestFleetInfoRoot)
      .Field("RescueDetailInfo", &V::RescueDetailInfo)
      .Field("LabelStaticRemainAmount", &V::LabelStaticRemainAmount)
      .Field("LabelRemainAmount", &V::LabelRemainAmount)
      .Field("LabelStaticRescueAmount", &V::LabelStaticRescueAmount)
      .Field("LabelRescueAmount", &V::LabelRescueAmount)
      .Field("LabelStaticRescueSpeed", &V::LabelStaticRescueSpeed)
      .Field("LabelRescueSpeed", &V::LabelRescueSpeed)
      .Field("LabelRescueFleetInfoTitle", &V::LabelRescueFleetInfoTitle)
      .Field("RescueFleetInfoRoot", &V::RescueFleetInfoRoot)
      .Field("FieldOccupationDetailInfo", &V::FieldOccupationDetailInfo)
      .Field("LabelFleetInfoTitle", &V::LabelFleetInfoTitle)
      .Field("OccupationFleetInfoRoot", &V::OccupationFleetInfoRoot)
      .Field("ButtonReturn", &V::ButtonReturn);
  return true;
}();

// A missing label is skipped, so the setters can write to every label without testing whether the
// template supplies it.
void DetailInfoText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}
// The same null rule for the other label class, which takes its text through Set; overloading lets
// callers ignore which kind a field is.
void DetailInfoText(const Engine::Ref<XUILabel>& label, const std::string& text) {
  if (label) label->Set(text);
}

// The cell x 12, y 40 reads "[X 12 : Y 40]".
std::string DetailInfoLocation(Engine::Vector2Int cell) { return Zov::Text::Format("[X {0} : Y {1}]", cell.x, cell.y); }

// The remaining amount in its colour, then the planet's full amount.
std::string DetailInfoRemain(int64_t remain, int64_t total) {
  // With 1200 left of 5000 the text is "[92C0FF]1,200[-]/5,000": only the remaining amount is
  // coloured, because [-] ends the colour before the slash.
  return std::string(kDetailInfoAmountColor) + Extension::ToNumberWithComma(remain) + "[-]/" +
         Extension::ToNumberWithComma(total);
}
}  // namespace

// Copies the template fields only. The timer, its subscriptions, the fleet frame and the open
// message box are not carried over, so a copy cannot stop or close what belongs to the popup it
// came from. A new template field has to be added here as well as in kTypes and VisitReferences.
DetailInfoPopup::UiPopupFieldObjectDetailInfo(const UiPopupFieldObjectDetailInfo& other)
    : PopupContent(other),
      LabelTopTitle(other.LabelTopTitle), BtnClose(other.BtnClose), TargetInfo(other.TargetInfo),
      LabelTargetName(other.LabelTargetName), LabelTargetLocation(other.LabelTargetLocation),
      TradeInfo(other.TradeInfo), LabelPlanetName(other.LabelPlanetName), LabelOwnerName(other.LabelOwnerName),
      ProgressRemainTime(other.ProgressRemainTime), LabelRemainTime(other.LabelRemainTime),
      IconItemReward(other.IconItemReward), LabelBonus(other.LabelBonus), IconItemBonus(other.IconItemBonus),
      ResourcePlanetDetailInfo(other.ResourcePlanetDetailInfo), BtnBuff(other.BtnBuff),
      LabelStaticResourceAmount(other.LabelStaticResourceAmount), LabelResourceAmount(other.LabelResourceAmount),
      LabelStaticHarvestAmount(other.LabelStaticHarvestAmount), LabelHarvestAmount(other.LabelHarvestAmount),
      LabelStaticHarvestSpeed(other.LabelStaticHarvestSpeed), LabelHarvestSpeed(other.LabelHarvestSpeed),
      LabelHarvestFleetInfoTitle(other.LabelHarvestFleetInfoTitle), HarvestFleetInfoRoot(other.HarvestFleetInfoRoot),
      RescueDetailInfo(other.RescueDetailInfo), LabelStaticRemainAmount(other.LabelStaticRemainAmount),
      LabelRemainAmount(other.LabelRemainAmount), LabelStaticRescueAmount(other.LabelStaticRescueAmount),
      LabelRescueAmount(other.LabelRescueAmount), LabelStaticRescueSpeed(other.LabelStaticRescueSpeed),
      LabelRescueSpeed(other.LabelRescueSpeed), LabelRescueFleetInfoTitle(other.LabelRescueFleetInfoTitle),
      RescueFleetInfoRoot(other.RescueFleetInfoRoot), FieldOccupationDetailInfo(other.FieldOccupationDetailInfo),
      LabelFleetInfoTitle(other.LabelFleetInfoTitle), OccupationFleetInfoRoot(other.OccupationFleetInfoRoot),
      ButtonReturn(other.ButtonReturn) {}

// Subscriptions capture this popup, so they are dropped before its members go.
DetailInfoPopup::~UiPopupFieldObjectDetailInfo() { StopTimer(); }

void DetailInfoPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(LabelTopTitle), v(BtnClose), v(TargetInfo), v(LabelTargetName), v(LabelTargetLocation), v(TradeInfo);
  v(LabelPlanetName), v(LabelOwnerName), v(ProgressRemainTime), v(LabelRemainTime), v(IconItemReward);
  v(LabelBonus), v(IconItemBonus), v(ResourcePlanetDetailInfo), v(BtnBuff), v(LabelStaticResourceAmount);
  v(LabelResourceAmount), v(LabelStaticHarvestAmount), v(LabelHarvestAmount), v(LabelStaticHarvestSpeed);
  v(LabelHarvestSpeed), v(LabelHarvestFleetInfoTitle), v(HarvestFleetInfoRoot), v(RescueDetailInfo);
  v(LabelStaticRemainAmount), v(LabelRemainAmount), v(LabelStaticRescueAmount), v(LabelRescueAmount);
  v(LabelStaticRescueSpeed), v(LabelRescueSpeed), v(LabelRescueFleetInfoTitle), v(RescueFleetInfoRoot);
  v(FieldOccupationDetailInfo), v(LabelFleetInfoTitle), v(OccupationFleetInfoRoot), v(ButtonReturn);
  // These two are set at run time and are not registered template fields, but they are engine
  // references all the same and have to be visited with the others.
  v(ui_frame_fleet_info), v(_returnMsgBox);
}

void DetailInfoPopup::InitializePage() {
  PopupContent::InitializePage();
  // The handlers below keep this reference and test it before use, since an event may still arrive
  // when the popup is gone.
  Engine::Ref<DetailInfoPopup> self(this);
  if (BtnClose) {
    BtnClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  // The button gets its caption but stays hidden, and no view in this code shows it again.
  if (BtnBuff) {
    BtnBuff->SetMainLabel(ToLocalize(102136));
    SetShown(BtnBuff, false);
  }
  // These captions are the same for every target, so they are written once here; the setters write
  // only the values and the top title.
  DetailInfoText(LabelStaticResourceAmount, ToLocalize(100905));
  DetailInfoText(LabelStaticHarvestAmount, ToLocalize(102971));
  DetailInfoText(LabelStaticHarvestSpeed, ToLocalize(102973));
  DetailInfoText(LabelHarvestFleetInfoTitle, ToLocalize(102552));
  DetailInfoText(LabelStaticRemainAmount, ToLocalize(106618));
  DetailInfoText(LabelStaticRescueAmount, ToLocalize(106629));
  DetailInfoText(LabelStaticRescueSpeed, ToLocalize(106619));
  DetailInfoText(LabelRescueFleetInfoTitle, ToLocalize(102552));
  DetailInfoText(LabelFleetInfoTitle, ToLocalize(102552));
  DetailInfoText(LabelBonus, ToLocalize(106644));
  if (ButtonReturn) ButtonReturn->SetMainLabel(ToLocalize(101643));

  // The frame is opened ahead of need. ShowFleet opens one itself if it finds none, so a view may
  // be filled whether or not this has run.
  OnWakeUpEvent.AddListener([self] {
    if (self) self->ui_frame_fleet_info = self->OpenUiFrame<UiFrameFleetInfo>(false);
  });
  // A sleeping popup must not go on redrawing its labels or close itself when the countdown ends.
  OnSleepEvent.AddListener([self] {
    if (self) self->StopTimer();
  });
  // A return question still open would outlive the popup it belongs to, so it is closed too. The
  // member is emptied before the box is closed, so code that runs during that close finds no box
  // left to handle.
  OnCloseEvent.AddListener([self] {
    if (!self || !self->_returnMsgBox) return;
    auto box = self->_returnMsgBox;
    self->_returnMsgBox = {};
    if (box->IsOpened()) box->Close();
  });
}

// Tests the target's type before opening anything, so an object of another kind, or an empty
// reference, leaves the screen unchanged.
void DetailInfoPopup::OpenFor(const Engine::Ref<Scene::Field::Object::FixedFieldObjectBase>& target) {
  auto planet = target.As<Scene::Field::Object::ResourcePlanet>();
  auto occupation = target.As<Scene::Field::Object::FieldOccupation>();
  if (!planet && !occupation) return;
  auto popup = Zov::UI_::OpenPopUp<DetailInfoPopup>(true, true);
  if (!popup) return;
  // A wreck is also a ResourcePlanet, so it has to be tested before the plain planet case or it
  // would get the harvest view.
  if (planet && planet->IsWreckedShip()) {
    popup->SetRescueShipWreckInfo(*planet.Get());
  } else if (planet) {
    popup->SetResourcePlanetInfo(*planet.Get());
  } else {
    popup->SetFieldOccupationInfo(*occupation.Get());
  }
}

void DetailInfoPopup::OpenForTrade(const Scene::Field::Object::TradeDetail& trade) {
  auto popup = Zov::UI_::OpenPopUp<DetailInfoPopup>(true, true);
  if (!popup) return;
  // Reward and bonus are passed as neighbouring pairs of the same types, as are the start and end
  // times, so the compiler will not notice a swapped order.
  popup->SetOccupationPlanetTradeInfo(trade.planetName, trade.ownerName, trade.startTime, trade.endTime, trade.rewardId,
                                      trade.rewardAmount, trade.bonusId, trade.bonusAmount, trade.targetId,
                                      trade.targetCell);
}

// May be called repeatedly or with nothing running, because both members are tested and then
// reset. WatchCountdown can be in the middle of subscribing when this runs, and detects it by the
// changed group.
void DetailInfoPopup::StopTimer() {
  if (_timer) _timer->Stop();
  _timer.reset();
  if (_cancelableTimerDispose) _cancelableTimerDispose->Clear();
  _cancelableTimerDispose.reset();
}

// Every setter calls this first and then shows its own sections, so a popup filled a second time
// keeps no section of the former view. A new section must be added here.
void DetailInfoPopup::ClearAll() {
  SetShown(TargetInfo, false);
  SetShown(TradeInfo, false);
  SetShown(ResourcePlanetDetailInfo, false);
  SetShown(FieldOccupationDetailInfo, false);
  SetShown(RescueDetailInfo, false);
}

// From one unit a minute up the fraction is cut: 0.5 a second gives 30 and reads "30/M", while
// 0.03 gives 1.8 and reads "1/M". Slower rates keep their fraction, as cutting them would show 0.
std::string DetailInfoPopup::RatePerMinute(float ratePerSecond) {
  const float perMinute = ratePerSecond * 60.0f;
  if (perMinute >= 1.0f) return Extension::ToNumberWithComma(Zov::Number::TruncToInt64(perMinute)) + "/M";
  // Seven significant digits, the precision a single-precision value holds:
  // 0.01 a second reads 0.6, not 0.59999996.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(perMinute));
  return std::string(buffer) + "/M";
}

// Prepares the timer and an empty group, and must come before WatchCountdown. Clearing the old
// group stops the former target's callback from writing into the same labels.
void DetailInfoPopup::StartCountdown(int64_t startTime, int64_t endTime) {
  Vantel::Utility::Timer::SetOrCreateFromSeconds(_timer, startTime, endTime);
  if (_cancelableTimerDispose) _cancelableTimerDispose->Clear();
  _cancelableTimerDispose = std::make_shared<Rx::CompositeDisposable>();
}

// Draws once at once, then on each timer update, and closes the popup at the end. It does nothing
// without a timer and a group.
void DetailInfoPopup::WatchCountdown(const std::function<void(const Vantel::Utility::ITimerPtr&)>& show) {
  // Held here: a countdown already over ends during its subscription, and
  // the popup it closes drops its own timer and subscriptions.
  auto timer = _timer;
  // The local copy keeps the group alive for the AddTo calls even if StopTimer resets the member
  // in between.
  auto group = _cancelableTimerDispose;
  if (!timer || !group) return;
  Engine::Ref<DetailInfoPopup> self(this);
  // Fills the labels straight away instead of leaving them stale until the first update. Whatever
  // the callback reads must therefore be set before this method is called.
  show(timer);
  timer->ObservableOnUpdate().Subscribe(show).AddTo(*group);
  timer->ObservableOnEnd()
      .Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        if (self) self->Close();
      })
      .AddTo(*group);
  // If the popup closed during the subscription, StopTimer has already cleared the group, but the
  // subscription returned afterwards was still added to it. A changed member reveals this, and
  // Dispose drops the late one.
  if (group != _cancelableTimerDispose) group->Dispose();
}

// Looks up the player's fleet by target id and moves the single fleet frame under the slot of the
// current view. With no fleet list or no match it returns before touching the frame.
void DetailInfoPopup::ShowFleet(const Engine::Ref<Widgets::Widget>& slot, const std::string& targetId) {
  auto slots = Data::Manager::Common::FleetInfoList();
  auto fleet = slots ? slots->GetFleet(targetId) : nullptr;
  if (!fleet) return;
  if (!ui_frame_fleet_info) ui_frame_fleet_info = OpenUiFrame<UiFrameFleetInfo>(false);
  if (!ui_frame_fleet_info) return;
  if (slot) ui_frame_fleet_info->SetParent(slot);
  ui_frame_fleet_info->SetFleetInfo(*fleet);
}

// The button only asks; the request goes out when the question is answered with Ok. Each view
// supplies its own question and its own request.
void DetailInfoPopup::SetReturn(int32_t messageTextId, std::function<void()> send) {
  if (!ButtonReturn) return;
  Engine::Ref<DetailInfoPopup> self(this);
  ButtonReturn->SetEvent([self, messageTextId, send] {
    if (!self) return;
    // The box is remembered so that the close listener can close it together with the popup.
    self->_returnMsgBox = Zov::UI_::OpenMessageBoxOk(
        ToLocalize(kTextReturnTitle), ToLocalize(messageTextId), [self, send](Result result) {
          if (result != Result::Ok) return;
          // Sent before the popup is tested, so a confirmed return goes out even if the popup has
          // gone meanwhile.
          if (send) send();
          if (!self) return;
          // Forgotten before Close, so the close listener does not try to close the box that is
          // just delivering this answer.
          self->_returnMsgBox = {};
          self->Close();
        });
  });
}

// Shared by planets and wrecks, which differ only in title, section, labels, fleet slot and
// question.
void DetailInfoPopup::SetPlanetView(const Scene::Field::Object::ResourcePlanet& planet, bool rescue) {
  ClearAll();
  SetShown(TargetInfo, true);
  target_type = TargetType::ResourcePlanet;
  DetailInfoText(LabelTopTitle, ToLocalize(rescue ? kTextTitleRescue : kTextTitlePlanet));
  SetShown(rescue ? RescueDetailInfo : ResourcePlanetDetailInfo, true);
  DetailInfoText(LabelTargetName, Extension::ToLevel(planet.Level()) + " " + planet.Name());
  DetailInfoText(LabelTargetLocation, DetailInfoLocation(planet.FieldPosition().LocationInSector));
  // The base from which each redraw subtracts the gathered amount. It has to be set before
  // WatchCountdown, whose first draw reads it.
  start_amount = planet.CurrentAmount();

  auto entity = planet.MapEntity();
  // Amounts, speed and countdown are written only when an account is recorded on the target.
  if (entity && !entity->AccountId().empty()) {
    StartCountdown(planet.HarvestStartTime(), planet.HarvestEndTime());
    const float rate = planet.MiningPerSecond();
    const int64_t total = planet.TotalAmount();
    Engine::Ref<DetailInfoPopup> self(this);
    // Rate and total are captured by value because the callback outlives the planet reference
    // passed in.
    auto show = [self, rate, total, rescue](const Vantel::Utility::ITimerPtr& timer) {
      if (!self || !timer) return;
      // Cut toward zero, never rounded: a part of a unit is not gathered yet.
      const int64_t gathered = Zov::Number::TruncToInt64(timer->PassedSeconds() * static_cast<double>(rate));
      // With a start amount of 1000 and 0.5 a second, 91 seconds give 45.5, cut to 45, so 955
      // remain. The smallest 64-bit value has no positive counterpart, so negating it would
      // overflow; the largest value is added instead.
      const int64_t remain = gathered == std::numeric_limits<int64_t>::min()
                                 ? Zov::Number::Add(self->start_amount, std::numeric_limits<int64_t>::max())
                                 : Zov::Number::Add(self->start_amount, -gathered);
      if (rescue) {
        DetailInfoText(self->LabelRemainAmount, DetailInfoRemain(remain, total));
        if (self->LabelRescueAmount) self->LabelRescueAmount->SetCount(gathered, 1);
      } else {
        DetailInfoText(self->LabelResourceAmount, DetailInfoRemain(remain, total));
        DetailInfoText(self->LabelHarvestAmount, Extension::ToNumberWithComma(gathered));
      }
    };
    DetailInfoText(rescue ? LabelRescueSpeed : LabelHarvestSpeed, RatePerMinute(rate));
    WatchCountdown(show);
  }
  const std::string id = entity ? entity->id : std::string();
  ShowFleet(rescue ? RescueFleetInfoRoot : HarvestFleetInfoRoot, id);
  // Planets and wrecks send the same request; the id is copied into the callback, which runs long
  // after this method returns.
  SetReturn(rescue ? kTextReturnRescue : kTextReturnHarvest,
            [id] { Zov::Net::Web::Manager::Send(std::make_shared<W::HarvestFleetReturn>(id)); });
}

Engine::Ref<DetailInfoPopup> DetailInfoPopup::SetResourcePlanetInfo(const Scene::Field::Object::ResourcePlanet& planet) {
  SetPlanetView(planet, false);
  return Engine::Ref<DetailInfoPopup>(this);
}

Engine::Ref<DetailInfoPopup> DetailInfoPopup::SetRescueShipWreckInfo(const Scene::Field::Object::ResourcePlanet& planet) {
  SetPlanetView(planet, true);
  return Engine::Ref<DetailInfoPopup>(this);
}

Engine::Ref<DetailInfoPopup> DetailInfoPopup::SetFieldOccupationInfo(
    const Scene::Field::Object::FieldOccupation& occupation) {
  ClearAll();
  SetShown(TargetInfo, true);
  target_type = TargetType::FieldOccupation;
  DetailInfoText(LabelTopTitle, ToLocalize(kTextTitleOccupation));
  SetShown(FieldOccupationDetailInfo, true);
  // A target without a name of its own shows the id of the player's account, and an empty name if
  // there is no account either.
  std::string name = occupation.Name();
  if (name.empty()) {
    auto account = Data::Manager::Common::Account();
    if (account) name = account->user_id;
  }
  // Escaped so that square brackets in a name are shown as text and not read as colour tags.
  DetailInfoText(LabelTargetName, Widgets::EscapeMarkup(name));
  const auto cell = occupation.FieldPosition().LocationInSector;
  DetailInfoText(LabelTargetLocation, DetailInfoLocation(cell));
  auto entity = occupation.MapEntity();
  const std::string id = entity ? entity->id : std::string();
  ShowFleet(OccupationFleetInfoRoot, id);
  // This view has no countdown, so the popup stays until it is closed or the return is confirmed.
  // The request needs the cell as well as the id.
  SetReturn(kTextReturnHarvest, [id, cell] {
    Zov::Net::Web::Manager::Send(std::make_shared<W::FieldOccupationReturn>(id, W::FieldPoint{cell.x, cell.y}));
  });
  return Engine::Ref<DetailInfoPopup>(this);
}

Engine::Ref<DetailInfoPopup> DetailInfoPopup::SetOccupationPlanetTradeInfo(
    const std::string& planetName, const std::string& ownerName, int64_t startTime, int64_t endTime,
    const std::string& rewardItemId, int64_t rewardAmount, const std::string& bonusItemId, int64_t bonusAmount,
    const std::string& targetId, Engine::Vector2Int targetPosition) {
  ClearAll();
  SetShown(TradeInfo, true);
  DetailInfoText(LabelTopTitle, ToLocalize(kTextTitleTrade));
  DetailInfoText(LabelPlanetName, planetName);
  DetailInfoText(LabelOwnerName, ownerName);

  // Unlike StartCountdown this makes a new timer each time, so the old one is stopped first and
  // the new one started explicitly.
  if (_timer) _timer->Stop();
  _timer = Vantel::Utility::Timer::CreateFromSeconds(startTime, endTime, int64_t{0});
  if (_timer) _timer->Start();
  if (_cancelableTimerDispose) _cancelableTimerDispose->Clear();
  _cancelableTimerDispose = std::make_shared<Rx::CompositeDisposable>();
  Engine::Ref<DetailInfoPopup> self(this);
  const double term = static_cast<double>(Zov::Number::Subtract(endTime, startTime));
  auto show = [self, term](const Vantel::Utility::ITimerPtr& timer) {
    if (!self || !timer) return;
    // Clamped at zero so an overdue trade neither shows negative time nor pushes the bar past
    // full. For a term of 3600 seconds with 900 remaining the bar stands at 0.75.
    const double remain = std::max(0.0, timer->RemainSeconds());
    // A term of no length is over at once.
    if (self->ProgressRemainTime) self->ProgressRemainTime->value(term > 0 ? static_cast<float>(1.0 - remain / term) : 1.0f);
    Extension::SetDHMSFromSeconds(self->LabelRemainTime, remain);
  };
  WatchCountdown(show);
  if (IconItemReward) IconItemReward->Set(rewardItemId, rewardAmount);
  if (IconItemBonus) IconItemBonus->Set(bonusItemId, bonusAmount);
  // The trade view borrows the occupation section to hold its fleet, so two sections are visible
  // together here.
  SetShown(FieldOccupationDetailInfo, true);
  ShowFleet(OccupationFleetInfoRoot, targetId);
  // Uses the same request as an occupied cell, built from the trade's target id and cell, but asks
  // a different question.
  SetReturn(kTextReturnTrade, [targetId, targetPosition] {
    Zov::Net::Web::Manager::Send(std::make_shared<W::FieldOccupationReturn>(
        targetId, W::FieldPoint{targetPosition.x, targetPosition.y}));
  });
  return Engine::Ref<DetailInfoPopup>(this);
}

}  // namespace Zov::Scene::Ui::Content::Field::Popup
