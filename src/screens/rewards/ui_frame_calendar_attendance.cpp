// The calendar attendance frame, its three blocks and their reward cells.
#include "screens/rewards/ui_frame_calendar_attendance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/records/mission_records.h"
#include "data/store/categories/mission.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/own_clones.h"
#include "ui/kit/x/xui_label.h"
#include "screens/rewards/ui_frame_horizontal_attendance.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
namespace P = Zov::Data::Source::Packet;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using CalendarCell = SlotItem::UiCalendarAttendanceItem;
using CalendarCells = SlotItem::UiCalendarCells;
using CalendarGrid = SlotItem::UICalendarSlot;
using CalendarTotal = SlotItem::UICalendarAttendanceAccumulateSlot;
using CalendarRun = SlotItem::UICalendarAttendanceContinuousSlot;
using CalendarFrame = UiFrameCalendarAttendance;
using CalendarState = CalendarCell::State;

// Runs during static initialisation, as a side effect of setting the constant. The base
// UiCalendarCells is registered before the three blocks that name it in Inherits, so keep that
// order when adding a block.
const bool kCalendarAttendanceTypes = [] {
  TemplateTypes::Register<CalendarCell>(CalendarCell::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteItemIcon", &CalendarCell::spriteItemIcon)
      .Field("spriteGradebg", &CalendarCell::spriteGradebg)
      .Field("spriteGradelight", &CalendarCell::spriteGradelight)
      .Field("labelItemcount", &CalendarCell::labelItemcount)
      .Field("Daylabel", &CalendarCell::Daylabel)
      .Field("button", &CalendarCell::button)
      .Field("next_arrow", &CalendarCell::next_arrow)
      .Field("widgetDisable", &CalendarCell::widgetDisable)
      .Field("widgetEnable", &CalendarCell::widgetEnable)
      .Field("widgetComplete", &CalendarCell::widgetComplete)
      .Field("widgetHighlight", &CalendarCell::widgetHighlight);
  // Registered under a literal name, unlike its neighbours, which use their FullName. Its
  // ScrollView and sample fields reach the three blocks below through Inherits and are not listed
  // there again.
  TemplateTypes::Register<CalendarCells>("Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiCalendarCells")
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("ScrollView", &CalendarCells::ScrollView)
      .Field("sample", &CalendarCells::sample);
  TemplateTypes::Register<CalendarGrid>(CalendarGrid::FullName)
      .Inherits<CalendarCells>()
      .Field("title", &CalendarGrid::title)
      .Field("_Grid", &CalendarGrid::_Grid);
  TemplateTypes::Register<CalendarTotal>(CalendarTotal::FullName)
      .Inherits<CalendarCells>()
      .Field("title", &CalendarTotal::title)
      .Field("progressbarQuestProgress", &CalendarTotal::progressbarQuestProgress)
      .Field("progressbarForeground", &CalendarTotal::progressbarForeground)
      .Field("progressbarBackground", &CalendarTotal::progressbarBackground)
      .Field("ParenTransform", &CalendarTotal::ParenTransform);
  TemplateTypes::Register<CalendarRun>(CalendarRun::FullName)
      .Inherits<CalendarCells>()
      .Field("title", &CalendarRun::title)
      .Field("day", &CalendarRun::day)
      .Field("help", &CalendarRun::help)
      .Field("table", &CalendarRun::table);
  TemplateTypes::Register<CalendarFrame>(CalendarFrame::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &CalendarFrame::widgetRoot)
      .Field("_ContinuousSlot", &CalendarFrame::_ContinuousSlot)
      .Field("_AccumulateSlot", &CalendarFrame::_AccumulateSlot)
      .Field("_Calendar", &CalendarFrame::_Calendar);
  // The payload is the event id alone, so SetContent can be the handler directly, with no
  // unpacking step.
  Engine::Messages::Register<CalendarFrame, std::string>("SetContent", &CalendarFrame::SetContent);
  return true;
}();

template <class C>
void CalendarShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Every cell of the frame claims the same way; the answer redraws the frame.
void CalendarClaim(const std::string& eventId, int32_t type, int32_t day) {
  // Used as the callback of the cells in all three blocks. It needs no frame or cell: the event
  // id, reward type and day passed by the clicked cell identify the claim.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<W::RewardCustomAttendanceReward>(eventId, type, day), nullptr,
      [](W::RewardCustomAttendanceReward&) {
        // The answer's contents are not read here. A second request follows instead, sent with
        // LockType::None while the claim itself uses LockType::Delayed. The clicked cell keeps its
        // state until Set runs on it again.
        Net::Web::Manager::Send(std::make_shared<W::LobbyCheck>(), LockType::None);
      },
      nullptr, LockType::Delayed);
}

// A reward counts as reached whether it still waits to be claimed or has been claimed already. The
// grid and the run block use this to choose the cell to scroll to.
bool CalendarReached(CalendarState state) { return state == CalendarState::Enable || state == CalendarState::Complete; }

}  // namespace

// ---- reward cell ----

CalendarCell::UiCalendarAttendanceItem(const UiCalendarAttendanceItem& other)
    : UiFrame(other), spriteItemIcon(other.spriteItemIcon), spriteGradebg(other.spriteGradebg),
      spriteGradelight(other.spriteGradelight), labelItemcount(other.labelItemcount), Daylabel(other.Daylabel),
      button(other.button), next_arrow(other.next_arrow), widgetDisable(other.widgetDisable),
      widgetEnable(other.widgetEnable), widgetComplete(other.widgetComplete), widgetHighlight(other.widgetHighlight) {}

void CalendarCell::Awake() {
  UiFrame::Awake();
  Engine::Ref<CalendarCell> self(this);
  // Wired once for the life of the cell. OnClick reads the fields at click time, so a cell reused
  // for another reward needs no new handler.
  X::SetClickEvent(button, [self] { if (self) self->OnClick(); });
}

// Cells are reused from one fill to the next, so this has to overwrite whatever the last reward
// left. The stored fields serve OnClick later; the rest is drawn at once.
void CalendarCell::Set(eType type, const std::string& event_id, int32_t day, State istate, int32_t itemId,
                       int32_t itemCount, bool highlight, Callback icallback) {
  _type = type;
  _event_id = event_id;
  _day = day;
  _state = istate;
  _itemId = itemId;
  _itemCount = itemCount;
  _Callback = std::move(icallback);
  // A day of zero or less leaves the label text untouched. Day 7 gives "7" followed by the
  // localised suffix.
  if (day > 0 && Daylabel) X::SetText(Daylabel, std::to_string(day) + ToLocalize(104830));
  // With no table row for the item, the icon and both grade sprites keep what they showed before.
  if (const auto* row = Zov::Table::Manager::item_base.GetItem(itemId)) {
    X::SetIconItem(spriteItemIcon, itemId);
    char grade[16];
    // Two digits with a leading zero, to match the sprite names: grade 3 gives Bg_icontier_03 and
    // grade 12 gives Bg_icontier_12. The buffer has room for the longest 32-bit number, and
    // snprintf would cut a longer one.
    std::snprintf(grade, sizeof grade, "%02d", row->GRADE);
    if (spriteGradebg) spriteGradebg->spriteName = std::string("Bg_icontier_") + grade;
    if (spriteGradelight) spriteGradelight->spriteName = std::string("Bg_iconlight_") + grade;
  }
  // A count of zero or less does not clear the label; the earlier text stays.
  if (itemCount > 0) X::SetText(labelItemcount, X::ToNumberWithComma(itemCount));
  // The state is compared with one value per widget, so at most one of the three is visible, and
  // switching the others off clears what a reused cell showed before.
  CalendarShow(widgetDisable, istate == State::Disable);
  CalendarShow(widgetEnable, istate == State::Enable);
  CalendarShow(widgetComplete, istate == State::Complete);
  // A claimed reward loses its highlight even when the event data marks it as highlighted.
  CalendarShow(widgetHighlight, istate != State::Complete && highlight);
}

// Set does not touch the arrow. The run block calls this after Set for each cell it fills; the
// other two blocks never do.
void CalendarCell::SetNextArrow(bool bShow) { CalendarShow(next_arrow, bShow); }

void CalendarCell::OnClick() {
  // A claimable cell claims and never opens the item popup, even when no callback is stored. A
  // cell still out of reach shows its item instead, and a completed one ignores the click.
  if (_state == State::Enable) {
    if (_Callback) _Callback(_event_id, static_cast<int32_t>(_type), _day);
    return;
  }
  if (_state == State::Disable) {
    if (auto popup = UI_::OpenPopUp<PopUp::UiPopupItemInfo>()) popup->SetContents(_itemId, _itemCount);
  }
}

void CalendarCell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteItemIcon);
  v(spriteGradebg);
  v(spriteGradelight);
  v(labelItemcount);
  v(Daylabel);
  v(button);
  for (auto* widget : {&next_arrow, &widgetDisable, &widgetEnable, &widgetComplete, &widgetHighlight}) v(*widget);
}

// ---- shared cells ----

CalendarCells::UiCalendarCells(const UiCalendarCells& other)
    : UiFrame(other), ScrollView(other.ScrollView), sample(other.sample) {}

// Must come before the NextCell calls of a fill. It parks every existing cell, so those beyond the
// new reward count stay parked, and it clears the focus so that an event with nothing reached does
// not scroll to a cell of the previous fill.
void CalendarCells::BeginFill() {
  _index = 0;
  _focus = {};
  for (auto& cell : itembox_list) DevKit_::UI_::ParkOwnClone(cell);
}

// Hands out cells in list order, using existing ones before cloning the sample. With three cells
// in the list, a fill of five rewards reuses three and clones two. The result can be empty, so
// callers test it.
Engine::Ref<CalendarCell> CalendarCells::NextCell(const Engine::Ref<Engine::Transform>& parent) {
  Engine::Ref<CalendarCell> cell;
  if (_index < itembox_list.size()) {
    cell = itembox_list[_index];
  } else if (sample) {
    cell = Engine::Instantiate(sample->sceneObject())->GetComponent<CalendarCell>();
    // The parent applies to a new clone alone; a reused cell stays where it was first attached.
    // Position and scale are reset after attaching, so the clone starts at the parent's origin at
    // normal size.
    if (cell && parent) {
      cell->transform()->SetParent(parent, false);
      cell->transform()->localPosition(Engine::Vector3{0, 0, 0});
      cell->transform()->localScale(Engine::Vector3{1, 1, 1});
    }
    // Stored even when the clone has no cell component, which keeps the list in step with _index.
    itembox_list.push_back(cell);
  }
  ++_index;
  // The counterpart of the parking in BeginFill; without it a reused cell would stay parked.
  DevKit_::UI_::HandOutOwnClone(cell);
  return cell;
}

std::vector<Engine::Ref<CalendarCell>> CalendarCells::ShownCells() const {
  std::vector<Engine::Ref<CalendarCell>> out;
  // Both bounds are needed: with no sample, NextCell still advances _index without adding a cell,
  // so _index can run past the end of the list.
  for (size_t i = 0; i < _index && i < itembox_list.size(); ++i) out.push_back(itembox_list[i]);
  return out;
}

void CalendarCells::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(ScrollView);
  v(sample);
  // Covers parked cells too, not just those of the current fill.
  for (auto& cell : itembox_list) v(cell);
  v(_focus);
}

// ---- main grid ----

CalendarGrid::UICalendarSlot(const UICalendarSlot& other) : UiCalendarCells(other), title(other.title), _Grid(other._Grid) {}

void CalendarGrid::Awake() {
  UiCalendarCells::Awake();
  // The sample serves just as the source of clones, so it is hidden before any cells are shown.
  CalendarShow(sample, false);
}

void CalendarGrid::SetContents(const T::AttendanceInfo& info) {
  const auto& received = info.reward_index_list;
  if (title) {
    // Today's reward counts as taken when the received list holds the current day total. With a
    // total of 5, a list of 1 to 5 starts the countdown, and a list of 1 to 4 shows the fixed
    // text.
    if (std::find(received.begin(), received.end(), info.cumulative) != received.end()) {
      const Engine::DateTime now = Vantel::Utility::Timer::Now();
      title->SetTextFormat(ToLocalize(102288));
      // Today's midnight plus 86400 seconds is the next midnight: at 14:30 on the 31st the target
      // is 00:00 on the 1st, 9 hours 30 minutes away. Adding seconds to the date lets it roll over
      // month and year ends.
      title->SetTimeLeft(Engine::DateTime(now.Year(), now.Month(), now.Day(), 0, 0, 0, 0, now.Kind()).AddSeconds(86400));
    } else {
      title->Set(ToLocalize(101387));
    }
  }
  BeginFill();
  // The attendance data may be missing. The id is then empty and the loop is skipped, which leaves
  // the grid with its cells parked.
  const std::string eventId = info.attendance ? info.attendance->id : std::string();
  if (info.attendance) {
    for (const auto& reward : info.attendance->main_reward_list) {
      // The grid is optional, and an empty transform makes NextCell leave a new clone unattached.
      auto cell = NextCell(_Grid ? _Grid->transform() : Engine::Ref<Engine::Transform>());
      if (!cell) continue;
      const CalendarState state = T::AttendanceInfo::GetState(info.cumulative, reward.day_count, received);
      cell->Set(CalendarCell::eType::Main, eventId, reward.day_count, state, reward.id, reward.amount,
                reward.highlight == 1, CalendarClaim);
      // Overwritten at each reached reward, so the last one in list order wins.
      if (CalendarReached(state)) _focus = cell;
    }
  }
  // The layout has to be settled before the scroll below, which works from the focused cell's
  // transform.
  if (_Grid) _Grid->Reposition();
  if (_focus) {
    ExtensionUIScrollView::SmoothFocusRestrictPanel(ScrollView, _focus->transform(), false,
                                                    ExtensionUIScrollView::Location::Front);
  } else if (ScrollView) {
    // With nothing reached the view goes back to its start and does not stay where the last event
    // left it.
    ScrollView->ResetPosition();
  }
}

void CalendarGrid::VisitReferences(Engine::ReferenceVisitor& v) {
  UiCalendarCells::VisitReferences(v);
  v(title);
  v(_Grid);
}

// ---- bonus by days in total ----

CalendarTotal::UICalendarAttendanceAccumulateSlot(const UICalendarAttendanceAccumulateSlot& other)
    : UiCalendarCells(other), title(other.title), progressbarQuestProgress(other.progressbarQuestProgress),
      progressbarForeground(other.progressbarForeground), progressbarBackground(other.progressbarBackground),
      ParenTransform(other.ParenTransform) {}

void CalendarTotal::Awake() {
  UiCalendarCells::Awake();
  // SetContents gives the bar fractions of the reward count, such as 2 of 5 as 0.4, so its range
  // has to be 0 to 1.
  if (progressbarQuestProgress) progressbarQuestProgress->SetMinMax(0.0f, 1.0f);
}

void CalendarTotal::SetContents(const T::AttendanceInfo& info) {
  X::SetText(title, Zov::Text::Format(ToLocalize(101020), info.cumulative));
  // This block hides its sample at the first fill and not in Awake; the check skips the call once
  // it is hidden.
  if (sample && sample->sceneObject()->activeSelf()) CalendarShow(sample, false);
  BeginFill();
  // The conditional yields a temporary vector, a copy when there is attendance data, and the const
  // reference keeps it alive to the end of the function.
  const auto& rewards = info.attendance ? info.attendance->sub_reward_list : std::vector<P::AttendanceReward>{};
  const int n = static_cast<int>(rewards.size());
  if (auto cellWidget = sample ? sample->sceneObject()->GetComponent<Widgets::Widget>() : Engine::Ref<Widgets::Widget>()) {
    // The bar is made as long as the row of cells: five cells of width 100 give 500 plus five
    // times ADD_WIDTH. When the sample has no widget to measure, the present sizes stay.
    const int width = n * (cellWidget->width() + ADD_WIDTH);
    if (progressbarQuestProgress) {
      if (auto bar = progressbarQuestProgress->sceneObject()->GetComponent<Widgets::Widget>()) bar->width(width);
    }
    // Measured before either width changes, so the foreground keeps its overhang. If it is 110
    // wide over a background of 100, a new width of 600 makes it 610.
    const int excess =
        progressbarForeground && progressbarBackground ? progressbarForeground->width() - progressbarBackground->width() : 0;
    if (progressbarForeground) progressbarForeground->width(width + excess);
    if (progressbarBackground) progressbarBackground->width(width);
    if (progressbarQuestProgress) {
      // The anchors are updated after all the widths are set, so none of them is worked out from a
      // size about to change.
      if (auto bar = progressbarQuestProgress->sceneObject()->GetComponent<Widgets::Widget>()) bar->UpdateAnchors();
    }
    if (progressbarForeground) progressbarForeground->UpdateAnchors();
    if (progressbarBackground) progressbarBackground->UpdateAnchors();
  }
  const std::string eventId = info.attendance ? info.attendance->id : std::string();
  int reached = 0;
  // k counts from 1 because it is also the numerator of the bar position; the list index is k - 1.
  for (int k = 1; k <= n; ++k) {
    const auto& reward = rewards[static_cast<size_t>(k - 1)];
    auto cell = NextCell(ParenTransform);
    if (!cell) continue;
    // Compares the day total directly, so a claimed reward and an unclaimed one both move the bar.
    // The last reached one sets the focus and the count.
    if (info.cumulative >= reward.day_count) {
      _focus = cell;
      reached = k;
    }
    const CalendarState state = T::AttendanceInfo::GetState(info.cumulative, reward.day_count, info.sub_reward_index_list);
    cell->Set(CalendarCell::eType::Sub, eventId, reward.day_count, state, reward.id, reward.amount,
              reward.highlight == 1, CalendarClaim);
    if (progressbarQuestProgress) {
      // Cells sit at equal steps whatever their day counts: with four rewards, at 0.25, 0.5, 0.75
      // and 1. This relies on the bar width set above, and it replaces x alone, keeping y and z.
      const float x = progressbarQuestProgress->GetPositionByValue(static_cast<float>(k) / static_cast<float>(n));
      const auto p = cell->transform()->localPosition();
      cell->transform()->localPosition(Engine::Vector3{x, p.y, p.z});
    }
  }
  // Guards the division; with no rewards the bar keeps its last value.
  if (n > 0) {
    const float value = static_cast<float>(reached) / static_cast<float>(n);
    // _percent remembers the last value drawn, so a redraw with the same progress leaves the bar
    // alone. Going from 2 to 3 of 5 is a step of 0.2 and passes the threshold.
    if (std::abs(value - _percent) > 0.01f) {
      if (progressbarQuestProgress) progressbarQuestProgress->SetValue(std::min(value, 1.0f));
      _percent = value;
    }
  }
  // Unlike the other two blocks, this one does not reset the scroll position when nothing is
  // reached.
  if (_focus) {
    ExtensionUIScrollView::SmoothFocusRestrictPanel(ScrollView, _focus->transform(), false,
                                                    ExtensionUIScrollView::Location::Center);
  }
}

void CalendarTotal::VisitReferences(Engine::ReferenceVisitor& v) {
  UiCalendarCells::VisitReferences(v);
  v(title);
  v(progressbarQuestProgress);
  v(progressbarForeground);
  v(progressbarBackground);
  v(ParenTransform);
}

// ---- bonus by the longest run ----

CalendarRun::UICalendarAttendanceContinuousSlot(const UICalendarAttendanceContinuousSlot& other)
    : UiCalendarCells(other), title(other.title), day(other.day), help(other.help), table(other.table) {}

void CalendarRun::Awake() {
  UiCalendarCells::Awake();
  CalendarShow(sample, false);
  Engine::Ref<CalendarRun> self(this);
  X::SetClickEvent(help, [self] {
    // The info stays empty until SetContents has run, so an early click on help does nothing. It
    // is read at click time, so the popup gets what the latest fill stored.
    if (!self || !self->_info) return;
    if (auto popup = UI_::OpenPopUp<PopUp::UiEventAttendancePopup>()) popup->SetContents(*self->_info);
  });
}

void CalendarRun::SetContents(const T::AttendanceInfo& info) {
  // The help popup's data comes from the mission store and not from the argument, while the cells
  // below are drawn from the argument.
  _info = Zov::Data::Manager::Mission::AttendanceInfo();
  BeginFill();
  const std::string eventId = info.attendance ? info.attendance->id : std::string();
  const auto& rewards = info.attendance ? info.attendance->sub_reward_list : std::vector<P::AttendanceReward>{};
  for (size_t i = 0; i < rewards.size(); ++i) {
    const auto& reward = rewards[i];
    auto cell = NextCell(table ? table->transform() : Engine::Ref<Engine::Transform>());
    if (!cell) continue;
    const CalendarState state =
        T::AttendanceInfo::GetState(info.max_consecutive, reward.day_count, info.sub_reward_index_list);
    cell->Set(CalendarCell::eType::Sub, eventId, reward.day_count, state, reward.id, reward.amount,
              reward.highlight == 1, CalendarClaim);
    // Arrows link neighbours, so the last cell has none: three rewards give true, true, false.
    // Passing false matters as well, because a reused cell may have had an arrow in a longer list.
    cell->SetNextArrow(i + 1 < rewards.size());
    if (CalendarReached(state)) _focus = cell;
  }
  // Lays out the cells before the scroll below uses the focused one's position.
  if (table) table->Reposition();
  if (_focus) {
    ExtensionUIScrollView::SmoothFocusRestrictPanel(ScrollView, _focus->transform(), false,
                                                    ExtensionUIScrollView::Location::Center);
  } else if (ScrollView) {
    ScrollView->ResetPosition();
  }
  // The title takes the longest run from my_data, or 0 when that is missing, and the day label
  // shows the current run.
  X::SetText(title, Zov::Text::Format(ToLocalize(101776), info.my_data ? info.my_data->max_consecutive : 0));
  X::SetText(day, std::to_string(info.consecutive) + ToLocalize(104830));
}

void CalendarRun::VisitReferences(Engine::ReferenceVisitor& v) {
  UiCalendarCells::VisitReferences(v);
  v(title);
  v(day);
  v(help);
  v(table);
}

// ---- frame ----

CalendarFrame::UiFrameCalendarAttendance(const UiFrameCalendarAttendance& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), _ContinuousSlot(other._ContinuousSlot),
      _AccumulateSlot(other._AccumulateSlot), _Calendar(other._Calendar) {}

void CalendarFrame::InitializePage() {
  UiPageForZov::InitializePage();
  if (_built) return;
  _built = true;
  // Hidden until attendance data arrives, so the template's placeholder content does not show in
  // the meantime.
  CalendarShow(widgetRoot, false);
  Engine::Ref<CalendarFrame> self(this);
  // Bound once thanks to the guard above. This event is how data reaches the frame: SetContent
  // only sends a request, and the drawing starts in OnAttendance.
  EventHandlerExtensions::BindEvent<T::AttendanceInfo>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<T::AttendanceInfo>& info) {
        if (self && info) self->OnAttendance(*info);
      },
      EventBind::WakeUpAndSleep);
}

void CalendarFrame::OnSleep() {
  // Hidden again on sleep, so after the next wake-up the old event stays out of sight until new
  // data arrives.
  CalendarShow(widgetRoot, false);
  UiPageForZov::OnSleep();
}

void CalendarFrame::SetContent(std::string eventId) {
  _Event_id = std::move(eventId);
  // Uses the member, because the parameter has just been moved from. Nothing is drawn here.
  Net::Web::Manager::Send(std::make_shared<W::RewardCustomAttendanceCheck>(_Event_id), LockType::Delayed);
}

void CalendarFrame::OnAttendance(const T::AttendanceInfo& info) {
  CalendarShow(widgetRoot, true);
  // The id in the data replaces the requested one, and becomes empty when the data has no
  // attendance part.
  _Event_id = info.attendance ? info.attendance->id : std::string();
  // Type 2 selects the block by total days. Other types, and missing attendance data, fall to the
  // run block, which then fills no cells.
  const bool byTotal = info.attendance && info.attendance->sub_reward_type == 2;
  // The two bonus blocks share one place in the flow: exactly one is switched on and filled, so
  // the hidden one keeps its old contents.
  CalendarShow(_AccumulateSlot, byTotal);
  CalendarShow(_ContinuousSlot, !byTotal);
  if (byTotal) {
    if (_AccumulateSlot) _AccumulateSlot->SetContents(info);
  } else if (_ContinuousSlot) {
    _ContinuousSlot->SetContents(info);
  }
  // The main grid is filled for both bonus types.
  if (_Calendar) _Calendar->SetContents(info);
  // Comes last, after the blocks have been switched and their new cells cloned, so the adjustment
  // works on the finished tree.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(transform());
}

// The blocks are visited as single Refs; each reports its own cells in its own VisitReferences.
void CalendarFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(_ContinuousSlot);
  v(_AccumulateSlot);
  v(_Calendar);
}

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
