/*
 * Fills fleet views from fleet records: a frame for one fleet, a popup row whose height follows
 * its content, a row with a countdown, and the popup that holds the growing rows. A fill first
 * hides the ship rows left from the last one, then shows the captains, then takes one ship row for
 * each ship entry through the shared TakeShipRow. The pools keep their rows between fills, so a
 * hidden row doubles as a free row. Layout comes after the rows are in place: at once in the
 * frame, on the next Update in the popup row, and on a toggle change in the countdown row.
 */
#include "screens/field/fleets/ui_fleet_info.h"

#include <charconv>

#include "core/util/scene/component_extension.h"
#include "data/records/commander_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/data_helper.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/module/control_center/ui_assemble_rows.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "core/time/timer.h"
#include "data/records/fleet_command.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "platform/widgets/grid.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/own_clones.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Field {

namespace {

using Frame = UiFrameFleetInfo;
using Item = Popup::UiPopupFieldFleetInfoItem;
using List = Popup::UiPopupFieldFleetInfo;
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;

// The lambda runs once during static initialisation, so the types are registered without a call
// from elsewhere. Each string is paired with the member it names; members filled at run time, such
// as widgetRoot and the row pools, are left out.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Frame>(Frame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("ScrollView", &Frame::ScrollView)
      .Field("ScrollTable", &Frame::ScrollTable)
      .Field("CaptainMain", &Frame::CaptainMain)
      .Field("CaptainSub", &Frame::CaptainSub)
      .Field("SampleShip", &Frame::SampleShip);
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<XUITableViewItem>()
      .Field("labelUserName", &Item::labelUserName)
      .Field("tableUserInfo", &Item::tableUserInfo)
      .Field("widgetCaptainInfo", &Item::widgetCaptainInfo)
      .Field("captainMain", &Item::captainMain)
      .Field("captainSub", &Item::captainSub)
      .Field("tableShipInfo", &Item::tableShipInfo)
      .Field("sampleShipInfo", &Item::sampleShipInfo);
  Engine::TemplateTypes::Register<Popup::UiFrameFleetInfoItem>(Popup::UiFrameFleetInfoItem::FullName)
      .Inherits<XUITableViewItem>()
      .Field("ProfileCommander", &Popup::UiFrameFleetInfoItem::ProfileCommander)
      .Field("LabelName", &Popup::UiFrameFleetInfoItem::LabelName)
      .Field("LabelStaticShipCount", &Popup::UiFrameFleetInfoItem::LabelStaticShipCount)
      .Field("LabelShipCount", &Popup::UiFrameFleetInfoItem::LabelShipCount)
      .Field("LabelState", &Popup::UiFrameFleetInfoItem::LabelState)
      .Field("LabelTime", &Popup::UiFrameFleetInfoItem::LabelTime)
      .Field("toggleArrow", &Popup::UiFrameFleetInfoItem::toggleArrow)
      .Field("GridMain", &Popup::UiFrameFleetInfoItem::GridMain)
      .Field("MainCaptain", &Popup::UiFrameFleetInfoItem::MainCaptain)
      .Field("SubCaptain", &Popup::UiFrameFleetInfoItem::SubCaptain)
      .Field("sampleShip", &Popup::UiFrameFleetInfoItem::sampleShip);
  Engine::TemplateTypes::Register<List>(List::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &List::labelTitle)
      .Field("buttonClose", &List::buttonClose)
      .Field("tableViewFleetInfo", &List::tableViewFleetInfo)
      .Field("buttonConfirm", &List::buttonConfirm)
      .Field("labelConfirm", &List::labelConfirm);
  return true;
}();

// Reads the whole text as a decimal id. "1203" gives 1203, while "", "12a" and a number too large
// for int32_t give 0, because a parse that fails or stops before the end is rejected.
int32_t ShipId(const std::string& text) {
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

// Shows a captain row for the record, or hides it; whether it is shown.
bool ShowCaptain(const Engine::Ref<CaptainRow>& row, const std::shared_ptr<Data::Source::Packet::hero>& captain) {
  // A missing record and a record with an empty hero_id both count as no captain.
  const bool shown = captain && !captain->hero_id.empty();
  SetShown(row, shown);
  if (shown && row) row->Set(captain->hero_id, captain->level, false);
  // The result describes the record, not the row: it is also true when the captain is valid but
  // the row reference is null.
  return shown;
}

// The first hidden row of the pool, else a copy of the sample under `parent`.
Engine::Ref<ShipRow> TakeShipRow(std::vector<Engine::Ref<ShipRow>>& pool, const Engine::Ref<ShipRow>& sample,
                                 const Engine::Ref<Engine::Transform>& parent) {
  // A row counts as free when its own active flag is off; a hidden parent does not matter. Callers
  // therefore activate each row right after taking it, or the next call could hand out the same
  // row again.
  for (const auto& row : pool) {
    if (row && !row->sceneObject()->activeSelf()) {
      DevKit_::UI_::HandOutOwnClone(row);
      return row;
    }
  }
  // Without a sample the pool cannot grow, and callers skip a ship for which they get an empty
  // reference.
  if (!sample) return {};
  auto row = Engine::Instantiate(sample, parent);
  if (!row) return {};
  row->transform()->localScale(Engine::Vector3{1, 1, 1});
  // Once in the pool, the copy is found by the next clear and reported by the view's
  // VisitReferences.
  pool.push_back(row);
  DevKit_::UI_::HandOutOwnClone(row);
  return row;
}

}  // namespace

// ---- one fleet in a frame ------------------------------------------------------------------

Frame::UiFrameFleetInfo(const UiFrameFleetInfo& other)
    : UiFrame(other),
      ScrollView(other.ScrollView),
      ScrollTable(other.ScrollTable),
      CaptainMain(other.CaptainMain),
      CaptainSub(other.CaptainSub),
      SampleShip(other.SampleShip) {}

// Reports the rows cloned at run time along with the fields that come from the template.
void Frame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(ScrollView), v(ScrollTable), v(CaptainMain), v(CaptainSub), v(SampleShip);
  for (auto& row : ShipInfoList) v(row);
}

void Frame::Awake() {
  UiFrame::Awake();
  // The sample serves only as a source for copies. It is not in ShipInfoList, so ClearAll does not
  // touch it and it has to be hidden here.
  if (SampleShip) SampleShip->sceneObject()->SetActive(false);
}

Engine::Ref<Frame> Frame::SetParent(const Engine::Ref<Engine::Component>& parent) {
  // A null parent leaves the frame where it is; the frame is returned either way, so calls can be
  // chained.
  if (parent) Utility::Extensions::SetParentFit(Engine::Ref<Engine::Component>(this), parent->transform());
  return Engine::Ref<Frame>(this);
}

Engine::Ref<ShipRow> Frame::NewShip() {
  // Without a table the rows go directly under the frame itself.
  return TakeShipRow(ShipInfoList, SampleShip, ScrollTable ? ScrollTable->transform() : transform());
}

void Frame::ClearAll() {
  SetShown(CaptainMain, false);
  SetShown(CaptainSub, false);
  // Parked rows stay in the list, so a fleet with fewer ships than the last one leaves the surplus
  // there for later fills.
  for (const auto& row : ShipInfoList) DevKit_::UI_::ParkOwnClone(row);
}

// Can be called again for another fleet: ClearAll comes first so that no ship row of the previous
// fleet remains and its rows are free to be taken again.
Engine::Ref<Frame> Frame::SetFleetInfo(const Data::Target::Fleet& fleet) {
  ClearAll();
  ShowCaptain(CaptainMain, fleet.Captain());
  ShowCaptain(CaptainSub, fleet.SubCaptain());
  for (const auto& [key, count] : Data::Helper::GetSortedShipListByGrade(fleet.Ships())) {
    if (auto row = NewShip()) {
      // Must happen before the next NewShip, which looks for inactive rows.
      row->sceneObject()->SetActive(true);
      row->Set(ShipId(key), count);
    }
  }
  // The table is laid out once, after the last row is active, and the scroll view is reset after
  // that so it works from the new layout.
  if (ScrollTable) ScrollTable->Reposition();
  if (ScrollView) ScrollView->ResetPosition();
  return Engine::Ref<Frame>(this);
}

// ---- the fleets of one path ------------------------------------------------------------------

namespace Popup {

// Besides the ship rows, the root widget, its original height and the pending flag are not copied.
// The copy starts with their defaults and looks up its own root in Awake or SetContent.
Item::UiPopupFieldFleetInfoItem(const UiPopupFieldFleetInfoItem& other)
    : XUITableViewItem(other),
      labelUserName(other.labelUserName),
      tableUserInfo(other.tableUserInfo),
      widgetCaptainInfo(other.widgetCaptainInfo),
      captainMain(other.captainMain),
      captainSub(other.captainSub),
      tableShipInfo(other.tableShipInfo),
      sampleShipInfo(other.sampleShipInfo) {}

void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  XUITableViewItem::VisitReferences(v);
  v(labelUserName), v(tableUserInfo), v(widgetCaptainInfo), v(captainMain), v(captainSub), v(tableShipInfo);
  v(sampleShipInfo), v(widgetRoot);
  for (auto& row : ship_list) v(row);
}

void Item::Awake() {
  XUITableViewItem::Awake();
  widgetRoot = sceneObject()->GetComponent<Widgets::Widget>();
  // Remembers the height before any content is added. SetContent starts from this value, so
  // filling the row twice does not add the heights of both fills.
  widgetRootHeightOrigin = widgetRoot ? widgetRoot->height() : 0;
  if (sampleShipInfo) sampleShipInfo->sceneObject()->SetActive(false);
  // The ship table's new layout moves the row's own table, then the list's.
  Engine::Ref<Item> self(this);
  if (tableShipInfo) {
    tableShipInfo->onReposition.AddListener([self] {
      if (self && self->tableUserInfo) self->tableUserInfo->Reposition();
    });
  }
  if (tableUserInfo) {
    // The owner is read when the listener runs, not when it is added, so the row need not belong
    // to a list yet during Awake.
    tableUserInfo->onReposition.AddListener([self] {
      if (self && self->owner) self->owner->Reposition();
    });
  }
}

void Item::Update() {
  XUITableViewItem::Update();
  // SetContent only raises the flag, so several fills before one Update lead to a single layout
  // pass.
  if (!needReposition) return;
  needReposition = false;
  Reposition();
}

Engine::Ref<ShipRow> Item::NewShip() {
  return TakeShipRow(ship_list, sampleShipInfo, tableShipInfo ? tableShipInfo->transform() : transform());
}

// Starts the chain set up in Awake: ship table, then the row's own table, then the owner's list.
void Item::Reposition() {
  if (tableShipInfo) tableShipInfo->Reposition();
}

void Item::OnRemove() {
  XUITableViewItem::OnRemove();
  // The ship rows are parked, not dropped, so the row can reuse them if it is filled again.
  for (const auto& row : ship_list) DevKit_::UI_::ParkOwnClone(row);
}

// Works out the full height of the row from the fleet, applies it to the root widget, then fills
// the ship rows and leaves the layout to Update. For example, with an original height of 100, a
// captain block of 80 with padding 10, and 5 ships in rows of 120 with padding 5, the height is
// 100 + 90 + 3 * 125 = 565.
void Item::SetContent(const Data::Target::Fleet& fleet) {
  // Covers a call made before Awake found the widget. The original height has to be read here,
  // before this method changes it. With no widget at all, nothing is filled.
  if (!widgetRoot) {
    widgetRoot = sceneObject()->GetComponent<Widgets::Widget>();
    if (!widgetRoot) return;
    widgetRootHeightOrigin = widgetRoot->height();
  }
  int height = widgetRootHeightOrigin;
  for (const auto& row : ship_list) DevKit_::UI_::ParkOwnClone(row);
  // Player text: the owner's guild tag and name as typed.
  if (labelUserName) labelUserName->text(Widgets::EscapeMarkup(fleet.OwnerName()));
  const bool main = ShowCaptain(captainMain, fleet.Captain());
  const bool sub = ShowCaptain(captainSub, fleet.SubCaptain());
  // One captain is enough to keep the block visible, and its height is added once whether one or
  // both are shown.
  SetShown(widgetCaptainInfo, main || sub);
  if ((main || sub) && widgetCaptainInfo) {
    height += widgetCaptainInfo->height() + static_cast<int>(tableUserInfo ? tableUserInfo->padding.y : 0.0f);
  }
  const auto ships = Data::Helper::GetSortedShipListByGrade(fleet.Ships());
  const auto sampleWidget =
      sampleShipInfo ? sampleShipInfo->sceneObject()->GetComponent<Widgets::Widget>() : Engine::Ref<Widgets::Widget>();
  // Measured from the sample, not from a pooled row, so it also works before the first row exists.
  // The fractional part of the padding is cut off.
  const int rowHeight = (sampleWidget ? sampleWidget->height() : kDefaultShipRowHeight) +
                        static_cast<int>(tableShipInfo ? tableShipInfo->padding.y : 0.0f);
  // Two ship rows a line.
  height += static_cast<int>((ships.size() + 1) / 2) * rowHeight;
  widgetRoot->height(height);
  for (const auto& [key, count] : ships) {
    if (auto row = NewShip()) {
      row->sceneObject()->SetActive(true);
      row->Set(ShipId(key), count);
    }
  }
  needReposition = true;
}

// ---- a fleet of the pirate resource base --------------------------------------------------------

using BaseRow = UiFrameFleetInfoItem;

BaseRow::UiFrameFleetInfoItem(const UiFrameFleetInfoItem& other)
    : XUITableViewItem(other),
      ProfileCommander(other.ProfileCommander),
      LabelName(other.LabelName),
      LabelStaticShipCount(other.LabelStaticShipCount),
      LabelShipCount(other.LabelShipCount),
      LabelState(other.LabelState),
      LabelTime(other.LabelTime),
      toggleArrow(other.toggleArrow),
      GridMain(other.GridMain),
      MainCaptain(other.MainCaptain),
      SubCaptain(other.SubCaptain),
      sampleShip(other.sampleShip) {}

// Ends the timer and its subscriptions even if the row is destroyed without OnRemove.
BaseRow::~UiFrameFleetInfoItem() { StopTimer(); }

void BaseRow::VisitReferences(Engine::ReferenceVisitor& v) {
  XUITableViewItem::VisitReferences(v);
  v(ProfileCommander), v(LabelName), v(LabelStaticShipCount), v(LabelShipCount), v(LabelState), v(LabelTime);
  v(toggleArrow), v(GridMain), v(MainCaptain), v(SubCaptain), v(sampleShip);
  for (auto& row : _pooledShipList) v(row);
}

void BaseRow::Awake() {
  XUITableViewItem::Awake();
  if (LabelStaticShipCount) LabelStaticShipCount->text(ToLocalize(kTextShipCount));
  if (LabelState) LabelState->text(ToLocalize(kTextState));
  if (sampleShip) sampleShip->sceneObject()->SetActive(false);
}

// The subscriptions go first, so nothing the timer sends while stopping can reach the labels.
// Calling this with no timer running is fine: Set does so on the first fill.
void BaseRow::StopTimer() {
  _disposableUpdate.Dispose();
  _disposableUpdate = {};
  _disposableEnd.Dispose();
  _disposableEnd = {};
  if (remain_timer) remain_timer->Stop();
  remain_timer.reset();
}

void BaseRow::ClearAll() {
  SetShown(MainCaptain, false);
  SetShown(SubCaptain, false);
  for (const auto& row : _pooledShipList) DevKit_::UI_::ParkOwnClone(row);
}

void BaseRow::OnRemove() {
  ClearAll();
  StopTimer();
  if (toggleArrow) toggleArrow->Set(false);
}

// Fills the row for one fleet and may be called again on a row in use. It replaces the previous
// ships and countdown, and leaves the ship grid folded.
Engine::Ref<BaseRow> BaseRow::Set(const Data::Source::Packet::FleetInfo& fleetInfo,
                                  std::function<void()> callbackToggleChange) {
  Engine::Ref<BaseRow> self(this);
  ClearAll();
  if (ProfileCommander) ProfileCommander->Set(fleetInfo.profile_image);
  const auto account = Data::Manager::Common::Account();
  // With no account loaded, no fleet counts as the player's own.
  const bool mine = account && account->IsMe(fleetInfo.account_id);
  // The prefix stays outside EscapeMarkup so that it keeps working as markup, while the typed name
  // is shown literally.
  if (LabelName) LabelName->text((mine ? "[B1FF2E]" : "[A0CFFA]") + Widgets::EscapeMarkup(fleetInfo.name));
  int64_t total = 0;
  // Sums ships, not kinds: entries of 3 and 4 give 7.
  for (const auto& [key, count] : fleetInfo.departure_ships) total += count;
  if (LabelShipCount) LabelShipCount->text(Extension::ToCount(total, 1));

  // The old countdown has to end before a new state is chosen, or it would keep writing to the
  // labels on behalf of the previous fleet.
  StopTimer();
  using Commands = Data::Source::Packet::path_MapEntityCommandExtension;
  // Both conditions must hold. A fleet on a moving command whose end_time equals the current
  // second has arrived, so it shows the state label and gets no timer.
  const bool outbound = Commands::IsMovingCommand(fleetInfo.FleetCommand()) &&
                        Vantel::Utility::Timer::SynchronizedSecond() < static_cast<double>(fleetInfo.end_time);
  SetShown(LabelState, !outbound);
  SetShown(LabelTime, outbound);
  if (outbound) {
    remain_timer = Vantel::Utility::Timer::CreateFromSeconds(fleetInfo.start_time, fleetInfo.end_time, int64_t{0});
    if (remain_timer) {
      remain_timer->Start();
      // Remaining ticks are held at zero or above, so a late update cannot show a negative time.
      auto show = [self](const Vantel::Utility::ITimerPtr& t) {
        if (self && t && self->LabelTime) Extension::SetDHMSFromTicks(self->LabelTime, std::max<int64_t>(0, t->RemainTicks()));
      };
      // Writes the time at once, so the label does not show old text until the first one-second
      // update.
      show(remain_timer);
      _disposableUpdate = remain_timer->ObservableOnEverySecond().Subscribe(show);
      // On arrival the labels swap back to what a fleet that is not outbound shows, without
      // another Set.
      _disposableEnd = remain_timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        if (!self) return;
        SetShown(self->LabelState, true);
        SetShown(self->LabelTime, false);
      });
    }
  }
  ShowCaptain(MainCaptain, fleetInfo.captain);
  ShowCaptain(SubCaptain, fleetInfo.sub_captain);
  // The record's own order, not sorted.
  for (const auto& [key, count] : fleetInfo.departure_ships) {
    // Rows can be taken while the grid is folded, since the free test looks at the row's own flag
    // and not at its parent.
    if (auto row = TakeShipRow(_pooledShipList, sampleShip, GridMain ? GridMain->transform() : transform())) {
      row->sceneObject()->SetActive(true);
      row->Set(ShipId(key), count);
    }
  }
  if (toggleArrow) {
    toggleArrow->Set(false);
    toggleArrow->SetChangeEvent([self, callbackToggleChange](XUIToggleButton& toggle) {
      // The grid is shown and laid out before the callback runs, so the owner's list can measure
      // the row in its new state.
      if (!self) return;
      SetShown(self->GridMain, toggle.value());
      if (self->GridMain) self->GridMain->Reposition();
      if (callbackToggleChange) callbackToggleChange();
    });
  }
  // Matches the toggle, which was just set to off.
  SetShown(GridMain, false);
  return self;
}

void List::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(tableViewFleetInfo), v(buttonConfirm), v(labelConfirm);
}

void List::InitializePage() {
  PopupContent::InitializePage();
  if (labelTitle) labelTitle->text(ToLocalize(kTextTitle));
  if (labelConfirm) labelConfirm->text(ToLocalize(kTextConfirm));
  Engine::Ref<List> self(this);
  // Both buttons do the same: they close the popup.
  for (const auto& button : {buttonClose, buttonConfirm}) {
    if (!button) continue;
    button->onClick.Set([self] {
      if (self) self->Close();
    });
  }
}

void List::OnSleep() {
  PopupContent::OnSleep();
  // SetContent only adds rows, so the list is emptied here; otherwise the next opening would show
  // the old fleets above the new ones.
  if (tableViewFleetInfo) tableViewFleetInfo->RemoveAll();
}

// Appends one row per fleet in the given order and skips null entries. Calling it twice without
// OnSleep in between adds to the list.
void List::SetContent(const std::vector<std::shared_ptr<Data::Target::Fleet>>& fleets) {
  if (!tableViewFleetInfo) return;
  for (const auto& fleet : fleets) {
    if (!fleet) continue;
    if (auto row = tableViewFleetInfo->NewItem().As<Item>()) {
      row->sceneObject()->SetActive(true);
      row->SetContent(*fleet);
    }
  }
}

}  // namespace Popup
}  // namespace Zov::Scene::Ui::Content::Field
