/*
 * Runs a guild's repair dock: a page where accepted ships are chosen, paid for with guild points
 * and sent to repair, and a popup that counts down a running repair. SetContent and each change of
 * the dock record lead to RefreshShipList, which fills the ship chooser, applies the select mode
 * and then calls RefreshInfo. RefreshInfo works out the point need and the gold price and stores
 * both, and the click handlers compare balances with those stored values before they send a
 * request. The popup works apart from this and prices an early finish from its own timer.
 */
#include "ui/content/guild/guild_building/ui_guild_building_maintenance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <climits>
#include <limits>
#include <map>
#include <vector>
#include <utility>

#include "core/number/number.h"
#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/x/x_date_time.h"
#include "core/util/debug/debug.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/web_manager.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"
#include "platform/widgets/grid.h"
#include "ui/kit/x/xui_button.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

namespace {
using Vantel::Framework::Extension::SetShown;
using Vantel::Utility::Timer;
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;

#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The lambda is called on the spot, so both types are registered during static initialization. The
// macro turns each member name into its field name, so renaming a member also renames the field it
// is registered under.
const bool kGuildMaintenanceTypes = [] {
  using M = UiGuildBuildingMaintenance;
  Engine::TemplateTypes::Register<M>(M::FullName)
      .Inherits<UiPageForZov>()
      ZOV_FIELD(M, LabelStaticRequireShip) ZOV_FIELD(M, LabelRequireShip) ZOV_FIELD(M, LabelStaticSelectShip)
      ZOV_FIELD(M, LabelSelectShip) ZOV_FIELD(M, UiShipList) ZOV_FIELD(M, LabelEmpty) ZOV_FIELD(M, LabelConditionTitle)
      ZOV_FIELD(M, InfoNeedPoint) ZOV_FIELD(M, LabelNeedPoint) ZOV_FIELD(M, IconCheck) ZOV_FIELD(M, BtnSelect)
      ZOV_FIELD(M, InfoRepairing) ZOV_FIELD(M, LabelCompleteLeftTime) ZOV_FIELD(M, GridButton)
      ZOV_FIELD(M, BtnFastup) ZOV_FIELD(M, BtnRepair) ZOV_FIELD(M, BtnComplete);
  using P = UiPopupGuildMaintenance;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(P, labelTitle) ZOV_FIELD(P, buttonClose) ZOV_FIELD(P, labelStaticStatus) ZOV_FIELD(P, labelTime)
      ZOV_FIELD(P, labelStaticRepairShip) ZOV_FIELD(P, labelShipCount) ZOV_FIELD(P, buttonComplete)
      ZOV_FIELD(P, labelComplete) ZOV_FIELD(P, labelNeedCash) ZOV_FIELD(P, spriteCredit);
  return true;
}();
#undef ZOV_FIELD

// Reads 0 when there is no cash record, so a price above 0 then counts as too high while a price
// of 0 still passes.
int64_t MaintenanceGold() {
  auto cash = Zov::Data::Manager::Common::Cash();
  return cash ? cash->gold : 0;
}

int64_t MaintenanceGuildPoints() {
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources ? resources->honor_point : 0;
}

int64_t MaintenanceShipGrade(int32_t shipKey) {
  // A ship costs its grade; no row, or a grade below 0, costs nothing.
  const auto* row = Zov::Table::Manager::unit_ship.GetItem(shipKey);
  return row ? std::max<int64_t>(row->GRADE, 0) : 0;
}

// The label of the select button names the mode it stands in.
int32_t MaintenanceSelectModeText(UiGuildBuildingMaintenance::ESelect mode) {
  switch (mode) {
    case UiGuildBuildingMaintenance::ESelect::SelectAll: return 102522;
    case UiGuildBuildingMaintenance::ESelect::DeselectAll: return 102485;
    case UiGuildBuildingMaintenance::ESelect::SelectLimit: break;
  }
  return 101620;
}

// Grey is applied only to an enabled button; a disabled one keeps the grey state it had. A grey
// button stays enabled, so the click handlers check for an empty choice themselves.
void MaintenanceButtonOn(const Engine::Ref<XUIButton>& button, bool enabled, bool grey) {
  if (!button) return;
  button->SetEnable(enabled);
  if (enabled) button->SetGrayScale(grey);
}

void SendMaintenanceComplete(const std::string& dockId, bool useGold) {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::GuildMaintenanceRepairComplete>(dockId, useGold),
                               LockType::Delayed);
}
}  // namespace

// ---- the ship chooser's seam ----

MaintenanceSeams& MaintenanceSeamsOf() {
  static Engine::ResettableStatic<MaintenanceSeams> seams("Zov.Scene.Ui.Content.Guild.GuildBuilding.MaintenanceSeams");
  return *seams;
}

namespace {

void ListMaintenanceSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = MaintenanceSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, ShipChooser);
}
const Engine::SeamGroup kMaintenanceSeamsGroup("Zov::Scene::Ui::Content::Guild::GuildBuilding::MaintenanceSeamsOf()",
                                               &ListMaintenanceSeams, sizeof(MaintenanceSeams),
                                               sizeof(std::function<void()>));

}  // namespace

// ---- the dock page ----

UiGuildBuildingMaintenance::UiGuildBuildingMaintenance() = default;

// Copies the widget references only. The chooser, the dock id, the dock record and the registered
// callback are not taken over, so a copy subscribes for itself in OnWakeUp and its destructor
// can't remove the callback of the page it came from.
UiGuildBuildingMaintenance::UiGuildBuildingMaintenance(const UiGuildBuildingMaintenance& other)
    : UiPageForZov(other), LabelStaticRequireShip(other.LabelStaticRequireShip),
      LabelRequireShip(other.LabelRequireShip), LabelStaticSelectShip(other.LabelStaticSelectShip),
      LabelSelectShip(other.LabelSelectShip), UiShipList(other.UiShipList), LabelEmpty(other.LabelEmpty),
      LabelConditionTitle(other.LabelConditionTitle), InfoNeedPoint(other.InfoNeedPoint),
      LabelNeedPoint(other.LabelNeedPoint), IconCheck(other.IconCheck), BtnSelect(other.BtnSelect),
      InfoRepairing(other.InfoRepairing), LabelCompleteLeftTime(other.LabelCompleteLeftTime),
      GridButton(other.GridButton), BtnFastup(other.BtnFastup), BtnRepair(other.BtnRepair),
      BtnComplete(other.BtnComplete) {}

UiGuildBuildingMaintenance::~UiGuildBuildingMaintenance() {
  if (_stateChanged) Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::GuildMaintenanceInfo>(_stateChanged);
}

void UiGuildBuildingMaintenance::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(LabelStaticRequireShip), v(LabelRequireShip), v(LabelStaticSelectShip), v(LabelSelectShip), v(UiShipList);
  v(LabelEmpty), v(LabelConditionTitle), v(InfoNeedPoint), v(LabelNeedPoint), v(IconCheck), v(BtnSelect);
  v(InfoRepairing), v(LabelCompleteLeftTime), v(GridButton), v(BtnFastup), v(BtnRepair), v(BtnComplete);
}

// Builds the chooser on first need through the seam and keeps it for later calls. The result is
// null when UiShipList is unset or the seam yields nothing, so callers test it, and after a null
// result the next call tries again. The remove handler is set here, once per chooser, while the
// change handler is put on and taken off by RefreshShipList and OnSleep.
MaintenanceShipChooser* UiGuildBuildingMaintenance::Chooser() {
  if (!_chooser && UiShipList) {
    _chooser = ZOV_CALL_SEAM(MaintenanceSeamsOf().ShipChooser, UiShipList);
    Engine::Ref<UiGuildBuildingMaintenance> self(this);
    if (_chooser) {
      _chooser->SetOnRemove([self](int32_t key, int32_t count) {
        if (self) self->OnClickRemove(key, count);
      });
    }
  }
  return _chooser.get();
}

void UiGuildBuildingMaintenance::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<UiGuildBuildingMaintenance> self(this);
  Ext::SetText(LabelStaticRequireShip, ToLocalize(102752));
  Ext::SetText(LabelStaticSelectShip, ToLocalize(103266));
  Ext::SetText(LabelEmpty, ToLocalize(102956));
  Ext::SetText(LabelConditionTitle, ToLocalize(102957));
  if (BtnFastup) {
    BtnFastup->SetMainLabel(ToLocalize(100288));
    BtnFastup->SetEvent([self] {
      if (self) self->OnClickFastup();
    });
  }
  if (BtnRepair) {
    BtnRepair->SetMainLabel(ToLocalize(100180));
    BtnRepair->SetEvent([self] {
      if (self) self->OnClickButtonRepair();
    });
  }
  if (BtnComplete) {
    BtnComplete->SetMainLabel(ToLocalize(kTextRepairDone));
    BtnComplete->SetEvent([self] {
      if (self) self->OnClickButtonComplete();
    });
  }
  if (BtnSelect) {
    BtnSelect->SetEvent([self] {
      if (self) self->OnClickButtonSelect();
    });
  }
}

void UiGuildBuildingMaintenance::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // A second wake-up without a sleep in between must not register again: the first callback would
  // be overwritten here and could no longer be removed.
  if (_stateChanged) return;
  Engine::Ref<UiGuildBuildingMaintenance> self(this);
  _stateChanged = Data::MakeCallback<Data::Target::GuildMaintenanceInfo>(
      [self](const std::shared_ptr<Data::Target::GuildMaintenanceInfo>& state) {
        if (self) self->RefreshShipList(state);
      });
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::GuildMaintenanceInfo>(_stateChanged);
}

void UiGuildBuildingMaintenance::OnSleep() {
  if (_stateChanged) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::GuildMaintenanceInfo>(_stateChanged);
    // The reset matters as much as the removal: OnWakeUp takes a set callback as a registered one
    // and would not subscribe again.
    _stateChanged.reset();
  }
  if (_chooser) _chooser->SetOnChanged(nullptr);
  UiPageForZov::OnSleep();
}

void UiGuildBuildingMaintenance::SetContent(const std::string& dockId) {
  targetId = dockId;
  // Every opening starts with what the guild points pay for, whatever the
  // last one left the select button at.
  select_mode = ESelect::SelectLimit;
  // The mode has to be set before this call, which applies it to the chooser at once. A null
  // record is handled as an empty dock.
  RefreshShipList(Zov::Data::Manager::Guild::GuildMaintenanceInfo());
}

void UiGuildBuildingMaintenance::RefreshShipList(const std::shared_ptr<Data::Target::GuildMaintenanceInfo>& state) {
  _state = state;
  accept_current = 0;
  accept_capacity = state ? state->max_capacity : 0;
  std::vector<MaintenanceShipChooser::Entry> ships;
  if (state) {
    for (const auto& [key, count] : state->accepted_ships) {
      // Counted before the key is checked, so the total includes ships that get no entry: "101"
      // with 3 and "x" with 2 make accept_current 5, but the chooser receives only the three of
      // 101.
      accept_current += count;
      char* stop = nullptr;
      const long shipKey = std::strtol(key.c_str(), &stop, 10);
      // The key has to be a whole decimal number in 32-bit range: "12a" stops at the a, an empty
      // key has no digits, and a larger value would change in the cast below.
      if (key.empty() || *stop != '\0' || shipKey < INT32_MIN || shipKey > INT32_MAX) {
        ZOV_LOG_WARNING("{0}", "UiGuildBuildingMaintenance: accepted ship '" + key + "' is not a ship key; left out");
        continue;
      }
      ships.emplace_back(static_cast<int32_t>(shipKey), count);
    }
  }
  SetShown(LabelEmpty, accept_current < 1);
  if (auto* chooser = Chooser()) {
    // The change handler stays off while the chooser is refilled and the choice applied, so a
    // notification can't run RefreshInfo on half-built contents. RefreshInfo is called once below,
    // and the handler goes back on after it.
    chooser->SetOnChanged(nullptr);
    chooser->Initialize(std::move(ships), accept_capacity);
  }
  RefreshSelectList();
  RefreshInfo();
  if (_chooser) {
    Engine::Ref<UiGuildBuildingMaintenance> self(this);
    _chooser->SetOnChanged([self](int32_t total) {
      if (self) self->OnChangeShipListStatus(total);
    });
  }
}

void UiGuildBuildingMaintenance::RefreshSelectList() {
  auto* chooser = Chooser();
  if (!chooser) return;
  // The first two modes leave the choice to the chooser and don't look at the balance here, so the
  // need may come out above the points held; RefreshInfo then shows it in red and the repair
  // handlers refuse it.
  switch (select_mode) {
    case ESelect::DeselectAll: chooser->SelectClear(); return;
    case ESelect::SelectAll: chooser->MakeDefaultFormation(); return;
    case ESelect::SelectLimit: break;
  }
  // As many of each type, in list order, as the guild points still pay for.
  // A balance below 0 pays for nothing, like 0: only ships that cost nothing
  // are chosen, and the budget divided by a grade is never divided by 0
  // (a type is cut only when it costs more than the budget, so its grade is
  // above 0).
  int64_t budget = std::max<int64_t>(MaintenanceGuildPoints(), 0);
  std::map<int32_t, int32_t> formation;
  // With 100 points, five ships of grade 30 would cost 150, so 100 / 30 leaves three of them and
  // 10 points. Four ships of grade 2 then cost 8 and are all taken, leaving 2. A type that is cut
  // doesn't end the loop: cheaper types further down can still be chosen.
  for (const auto& [key, count] : chooser->Entries()) {
    int64_t n = count;
    const int64_t grade = MaintenanceShipGrade(key);
    if (n * grade > budget) n = budget / grade;
    // A type that gets nothing is still entered, with 0; SendRepair passes on only counts of 1 or
    // more. n is never raised above the 32-bit count it came from.
    formation[key] = static_cast<int32_t>(n);
    budget -= n * grade;
  }
  chooser->SetFormation(formation);
}

// Reads the chooser that exists and doesn't create one, so the method can be const. The count is
// widened first, so the product is formed in 64 bits. Three ships of grade 30 and four of grade 2
// need 3 * 30 + 4 * 2 = 98 points.
int64_t UiGuildBuildingMaintenance::CalcTotalNeedGuildPoint() const {
  if (!_chooser) return 0;
  int64_t need = 0;
  for (const auto& [key, count] : _chooser->Formation()) need += int64_t{count} * MaintenanceShipGrade(key);
  return need;
}

// Tells three states apart from _state: nothing under repair, a repair still running, and a repair
// whose end time has been reached. The click handlers read _needPoint and _fastupCost as stored
// here without working them out again, so this has to run after a change of the choice or of the
// record.
void UiGuildBuildingMaintenance::RefreshInfo() {
  auto* chooser = Chooser();
  Ext::SetText(LabelRequireShip, Zov::Text::FormatValues("{0:N0} / {1:N0}", accept_current, int64_t{accept_capacity}));
  Ext::SetComma(LabelSelectShip, chooser ? chooser->TotalCount() : 0);
  const bool repairing = _state && !_state->repair_ships.empty();
  if (!repairing) {
    SetShown(InfoRepairing, false);
    SetShown(InfoNeedPoint, true);
    if (BtnSelect) BtnSelect->SetMainLabel(ToLocalize(MaintenanceSelectModeText(select_mode)));
    const int64_t points = MaintenanceGuildPoints();
    if (chooser && !chooser->Entries().empty()) {
      _needPoint = CalcTotalNeedGuildPoint();
      // Equal amounts are enough: a need of 98 with 98 points is shown in green. The check mark
      // also wants a need above 0, so choosing nothing, or only ships that cost nothing, shows
      // green without the mark.
      if (points < _needPoint) {
        Ext::SetText(LabelNeedPoint, Zov::Text::Format("[ff0000]{0}[-]/{1}", _needPoint, points));
        SetShown(IconCheck, false);
      } else {
        Ext::SetText(LabelNeedPoint, Zov::Text::Format("[00FFA6]{0}[-]/{1}", _needPoint, points));
        SetShown(IconCheck, _needPoint > 0);
      }
      MaintenanceButtonOn(BtnSelect, true, false);
      MaintenanceButtonOn(BtnRepair, true, false);
      const auto formation = chooser->Formation();
      const int32_t seconds = Zov::Data::Formula::Maintenance::CalculateRepairTime(&formation);
      if (BtnRepair) {
        // With time to wait, the button is given the moment the repair would end, counted from
        // now, and not a duration.
        if (seconds > 0) {
          BtnRepair->SetSubLabelTime(0, ::XDateTime::Now().AddSeconds(static_cast<double>(seconds)), 0);
        } else {
          BtnRepair->SetSubLabel(0, "00:00:00", false);
        }
      }
      // Priced from the full repair time of the current choice, as nothing has started yet; once a
      // repair runs, the price follows the time left.
      _fastupCost = Zov::Data::Formula::Common::CalculateTimeToCredit(seconds);
      MaintenanceButtonOn(BtnFastup, true, false);
      if (BtnFastup) BtnFastup->SetSubLabelNeed(0, MaintenanceGold(), _fastupCost, 1);
    } else {
      _needPoint = 0;
      _fastupCost = 0;
      Ext::SetText(LabelNeedPoint, Zov::Text::Format("0 / {0}", points));
      SetShown(IconCheck, false);
      MaintenanceButtonOn(BtnSelect, true, true);
      // Enabled but grey: a click still reaches the handler, which answers an empty choice with a
      // toast.
      MaintenanceButtonOn(BtnFastup, true, true);
      if (BtnFastup) BtnFastup->SetSubLabel(0, "0", false);
      MaintenanceButtonOn(BtnRepair, true, true);
      if (BtnRepair) BtnRepair->SetSubLabel(0, "00:00:00", false);
    }
    MaintenanceButtonOn(BtnComplete, false, false);
  } else {
    SetShown(InfoNeedPoint, false);
    SetShown(InfoRepairing, true);
    MaintenanceButtonOn(BtnRepair, false, false);
    // The fraction is cut off so that whole seconds are compared. With an end time of 1000, 999.9
    // reads as 999 and leaves one second, while 1000 counts as finished.
    const int64_t now = Zov::Number::TruncToInt64(Timer::SynchronizedSecond());
    if (now >= _state->end_time) {
      _fastupCost = 0;
      Ext::SetText(LabelCompleteLeftTime, ToLocalize(kTextRepairDone));
      MaintenanceButtonOn(BtnComplete, true, false);
      MaintenanceButtonOn(BtnFastup, false, false);
    } else {
      const int64_t left = _state->end_time - now;
      // The price is worked out from a 32-bit number of seconds, so a longer wait is held at the
      // largest value and doesn't wrap in the cast.
      _fastupCost = Zov::Data::Formula::Common::CalculateTimeToCredit(
          static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max())));
      MaintenanceButtonOn(BtnFastup, true, false);
      if (BtnFastup) BtnFastup->SetSubLabelNeed(0, MaintenanceGold(), _fastupCost, 1);
      Ext::SetText(LabelCompleteLeftTime, "[8DE7FF]" + ToLocalize(102958) + ":[-]" +
                                              Ext::ToDHMS(Engine::TimeSpan::FromSecondsWhole(left)));
      MaintenanceButtonOn(BtnComplete, false, false);
    }
  }
  if (GridButton) GridButton->Reposition();
}

void UiGuildBuildingMaintenance::OnClickButtonSelect() {
  switch (select_mode) {
    case ESelect::SelectLimit: OnChangeSelectMode(ESelect::SelectAll); break;
    case ESelect::SelectAll: OnChangeSelectMode(ESelect::DeselectAll); break;
    case ESelect::DeselectAll: OnChangeSelectMode(ESelect::SelectLimit); break;
  }
}

void UiGuildBuildingMaintenance::OnChangeSelectMode(ESelect mode) {
  if (mode == select_mode) return;
  select_mode = mode;
  RefreshSelectList();
  RefreshInfo();
}

// The total isn't needed, since RefreshInfo reads the count and the formation from the chooser.
void UiGuildBuildingMaintenance::OnChangeShipListStatus(int32_t /*total*/) { RefreshInfo(); }

void UiGuildBuildingMaintenance::OnDisuseShip(int32_t /*shipKey*/, int32_t /*count*/) {}

void UiGuildBuildingMaintenance::OnClickRemove(int32_t shipKey, int32_t count) {
  auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupSlider>();
  if (!popup) return;
  const auto* row = Zov::Table::Manager::unit_ship.GetItem(shipKey);
  const std::string name = row ? ToLocalize(row->NAME_) : std::to_string(shipKey);
  // The slider runs from 1 to the count and starts at the count, so confirming without moving it
  // asks for all of them: for 7 ships it offers 1 to 7 and sends 7.
  popup->SetAutoClose(true)
      ->SetLabelTitle(ToLocalize(kTextNotice))
      ->SetLabelContents(Zov::Text::Format(ToLocalize(kTextScrap), name))
      ->SetButtonLeftLabel(ToLocalize(101654))
      ->SetButtonRightText(ToLocalize(102472))
      ->SetSliderContentsMinMaxValue(1, count)
      ->SetSliderContentsValue(count);
  // The dock id is copied into the handler, so the request names the dock the popup was opened for
  // even if SetContent has since given the page another one. The page itself isn't captured, so
  // the handler doesn't depend on it still existing.
  const std::string dockId = targetId;
  popup->AddOnButtonRightClick([dockId, shipKey](int32_t chosen) {
    Zov::Net::Web::Manager::Send(
        std::make_shared<Zov::Net::Web::Protocol::GuildMaintenanceDisuseShip>(dockId, std::to_string(shipKey), chosen),
        LockType::Delayed);
  });
}

void UiGuildBuildingMaintenance::OnClickButtonRepair() {
  auto* chooser = Chooser();
  // An empty choice has to be caught first, because its need of 0 would pass the points check.
  if (!chooser || chooser->TotalCount() < 1) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextNothingChosen));
    return;
  }
  // Compares the balance at the moment of the click with the need stored by RefreshInfo. Falling
  // short sends nothing; Yes in the box starts the shortcut for earning points.
  if (MaintenanceGuildPoints() < _needPoint) {
    Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextNotice), ToLocalize(kTextPointsShort),
                                 [](Zov::Scene::Ui::Result result) {
                                   if (result != Zov::Scene::Ui::Result::Yes) return;
                                   ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutByPush,
                                                 kShortcutEarnPoints);
                                 },
                                 ToLocalize(kTextToResearch));
    return;
  }
  SendRepair(false);
}

void UiGuildBuildingMaintenance::SendRepair(bool useGold) {
  Zov::X::Dict<int32_t> ships;
  if (_chooser) {
    for (const auto& [key, count] : _chooser->Formation()) {
      // Types chosen with 0 ships stay out of the request, whose keys are the ship keys as text: 3
      // of 101 and 0 of 102 send only "101" with 3.
      if (count >= 1) ships[std::to_string(key)] = count;
    }
  }
  Zov::Net::Web::Manager::Send(
      std::make_shared<Zov::Net::Web::Protocol::GuildMaintenanceRepairShip>(targetId, std::move(ships), useGold),
      LockType::Delayed);
  Close();
}

// Serves two cases with one button. While a repair runs, gold ends it early and guild points play
// no part. Otherwise the choice passes the same checks as a normal repair and then the gold check,
// before SendRepair starts it with gold. Gold is checked last, so a player short of both hears
// about the points first.
void UiGuildBuildingMaintenance::OnClickFastup() {
  const bool repairing = _state && !_state->repair_ships.empty();
  if (repairing) {
    if (MaintenanceGold() < _fastupCost) {
      Zov::UI_::OpenInduceGoldStorePopup(nullptr);
      return;
    }
    SendMaintenanceComplete(targetId, true);
    Close();
    return;
  }
  auto* chooser = Chooser();
  if (!chooser || chooser->TotalCount() < 1) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextNothingChosen));
    return;
  }
  if (MaintenanceGuildPoints() < _needPoint) {
    Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextNotice), ToLocalize(kTextPointsShort),
                                 [](Zov::Scene::Ui::Result result) {
                                   if (result != Zov::Scene::Ui::Result::Yes) return;
                                   ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutByPush,
                                                 kShortcutEarnPoints);
                                 },
                                 ToLocalize(kTextToResearch));
    return;
  }
  if (MaintenanceGold() < _fastupCost) {
    Zov::UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  SendRepair(true);
}

void UiGuildBuildingMaintenance::OnClickButtonComplete() {
  // The page stays: the answer's dock record refreshes it.
  SendMaintenanceComplete(targetId, false);
}

// ---- the running repair ----

UiPopupGuildMaintenance::UiPopupGuildMaintenance(const UiPopupGuildMaintenance& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      labelStaticStatus(other.labelStaticStatus), labelTime(other.labelTime),
      labelStaticRepairShip(other.labelStaticRepairShip), labelShipCount(other.labelShipCount),
      buttonComplete(other.buttonComplete), labelComplete(other.labelComplete), labelNeedCash(other.labelNeedCash),
      spriteCredit(other.spriteCredit) {}

// Covers a popup destroyed without OnSleep; after an earlier StopTimer there is no timer left to
// stop.
UiPopupGuildMaintenance::~UiPopupGuildMaintenance() { StopTimer(); }

void UiPopupGuildMaintenance::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(labelStaticStatus), v(labelTime), v(labelStaticRepairShip), v(labelShipCount);
  v(buttonComplete), v(labelComplete), v(labelNeedCash), v(spriteCredit);
}

void UiPopupGuildMaintenance::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupGuildMaintenance> self(this);
  Ext::SetText(labelTitle, ToLocalize(kTextTitle));
  Ext::SetText(labelStaticStatus, ToLocalize(kTextStatus));
  Ext::SetText(labelStaticRepairShip, ToLocalize(kTextShips));
  Ext::SetText(labelComplete, ToLocalize(kTextFinish));
  Ext::SetIconResource(spriteCredit, Zov::Data::EResourceType::gold);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  if (buttonComplete) {
    buttonComplete->onClick.Set([self] {
      if (!self) return;
      // The price is worked out again at the click, because the time left has gone on falling
      // since the popup opened.
      if (MaintenanceGold() < self->FinishCost()) {
        Zov::UI_::OpenInduceGoldStorePopup(nullptr);
        return;
      }
      // The finish runs while the popup is still up; only then does it close.
      auto finish = self->_finish;
      // Called through a local copy, so the function stays alive even if it leads to _finish being
      // replaced or the popup being destroyed. The popup is tested again afterwards for the same
      // reason.
      if (finish) finish();
      if (self) self->Close();
    });
  }
}

// The subscriptions go before the timer is stopped, so an event raised by stopping finds no
// handler that would call Close. Once the timer is reset, the time left counts as 0.
void UiPopupGuildMaintenance::StopTimer() {
  disposables.Clear();
  if (repair_timer) repair_timer->Stop();
  repair_timer.reset();
}

void UiPopupGuildMaintenance::OnSleep() {
  StopTimer();
  PopupContent::OnSleep();
}

// No timer, or one past its end, counts as 0 seconds, and 59.8 seconds left are priced as 59. The
// price label and the check on the complete button both use this method, so they follow one rule.
int32_t UiPopupGuildMaintenance::FinishCost() const {
  const double left = repair_timer ? repair_timer->RemainSeconds() : 0.0;
  // Whole seconds held to what the price takes: a repair ending further away
  // than that costs the longest time's price, as the dock page asks.
  return Zov::Data::Formula::Common::CalculateTimeToCredit(Zov::Number::FloorToInt32(std::max(0.0, left)));
}

void UiPopupGuildMaintenance::ShowRemaining() {
  const double left = repair_timer ? repair_timer->RemainSeconds() : 0.0;
  Ext::SetDHMSFromSeconds(labelTime, std::max(0.0, left));
  Ext::SetNeed(labelNeedCash, MaintenanceGold(), FinishCost(), 1);
}

Engine::Ref<UiPopupGuildMaintenance> UiPopupGuildMaintenance::SetContents(int64_t endTime, int64_t shipCount,
                                                                        std::function<void()> finish) {
  Engine::Ref<UiPopupGuildMaintenance> self(this);
  // Lets the popup be filled again while it is open: with the old subscriptions still in place,
  // each tick would be handled twice.
  disposables.Clear();
  const int64_t now = Zov::Number::TruncToInt64(Timer::SynchronizedSecond());
  Timer::SetOrCreateFromSeconds(repair_timer, now, endTime);
  _finish = std::move(finish);
  Ext::SetCount(labelShipCount, shipCount, 1);
  // Fills the time and the price at once, without waiting for the timer's first tick.
  ShowRemaining();
  if (repair_timer) {
    disposables.Add(repair_timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->ShowRemaining();
    }));
    // The repair is done: there is nothing left to follow.
    disposables.Add(repair_timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      // Running out only closes the popup; _finish is called from the complete button alone.
      if (self) self->Close();
    }));
  }
  return self;
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
