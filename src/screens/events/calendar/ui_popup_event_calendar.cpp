/*
 * Fills the calendar popup from the client's event centre and the synchronized game clock.
 * InitializePage takes the widgets from the look and makes two pools, one for day headers and one
 * for event rows. OnOpen fills them once and then listens to the centre, and each change runs
 * OnUpdateEventInformation, which returns all the pooled items and lays them out anew.
 * CalendarEvents picks and sorts the events, while each row works out its own bar from the event's
 * start and end. The listening ends in Unbind, reached from OnClose and from the destructor.
 */
#include "screens/events/calendar/ui_popup_event_calendar.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "data/state/target_data.h"
#include "data/store/categories/event.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/kit/extension_methods.h"

namespace Zov::Scene::Ui::Content::Event::Calendar {

namespace {

using Zov::Data::Target::EveneCenter;
using Information = EveneCenter::InformationPtr;
// Seconds in a day; event times, the clock and the window are all reckoned in epoch seconds.
constexpr int64_t kDay = 86400;
// Days shown on each side of today, so the week has 2 * 3 + 1 = 7 columns. The bar's cell width in
// the row's Set divides by a literal 7 and has to change together with this.
constexpr int64_t kWindowDays = 3;

// The registrations run once, while the program's statics are set up; the bool exists only to
// carry them.
const bool kCalendarTypes = [] {
  using Engine::TemplateTypes;
  using Vantel::Framework::UI::UiFrame;
  TemplateTypes::Register<UiFrameDayOfTheWeekAndDate>(UiFrameDayOfTheWeekAndDate::FullName)
      .Inherits<UiFrame>()
      .Field("labelDayOfTheWeek", &UiFrameDayOfTheWeekAndDate::labelDayOfTheWeek)
      .Field("labelDate", &UiFrameDayOfTheWeekAndDate::labelDate);
  TemplateTypes::Register<UiFrameEventCalendarItem>(UiFrameEventCalendarItem::FullName)
      .Inherits<UiFrame>()
      .Field("labelEventTitle", &UiFrameEventCalendarItem::labelEventTitle)
      .Field("spriteIcon", &UiFrameEventCalendarItem::spriteIcon)
      .Field("widgetEventItem", &UiFrameEventCalendarItem::widgetEventItem)
      .Field("widgetEventArrow", &UiFrameEventCalendarItem::widgetEventArrow)
      .Field("spriteArrow", &UiFrameEventCalendarItem::spriteArrow)
      .Field("buttonEventItem", &UiFrameEventCalendarItem::buttonEventItem);
  // No fields are listed for the popup: its widgets are taken by name from the look in
  // InitializePage.
  TemplateTypes::Register<UiPopupEventCalendar>(UiPopupEventCalendar::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

// The midnight (universal time) of the day of an instant in epoch seconds.
// Held at the ends of the range: a server time may be anything.
int64_t CalendarDateOf(int64_t seconds) {
  // Division rounds toward zero, so an instant before 1970 needs one day less to reach its own
  // midnight: -1 gives 0 - 1 = -1, the day that starts at -86400. An exact -86400 has no remainder
  // and stays at -1.
  const int64_t days = seconds / kDay - (seconds % kDay < 0 ? 1 : 0);
  return Zov::Number::Multiply(days, kDay);
}

// Whole days from one midnight to a later one, none when it is earlier, and
// never more than the week the calendar shows.
int CalendarDaysBetween(int64_t from, int64_t to) {
  // A start before the first column gives a negative difference and becomes 0, so the bar then
  // begins at the edge. The upper bound is 7, the full width of the week.
  return static_cast<int>(std::clamp<int64_t>(Zov::Number::Subtract(to, from) / kDay, 0, 2 * kWindowDays + 1));
}

// Takes "#RRGGBB" and gives an opaque colour: "#00C3AE" reads as 0, 195, 174 and becomes about 0,
// 0.76, 0.68. A part that can't be read stays 0, so a malformed text ends up darker or black.
Engine::Color CalendarColor(const char* hex) {
  unsigned r = 0, g = 0, b = 0;
  std::sscanf(hex, "#%02x%02x%02x", &r, &g, &b);
  return Engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

int64_t CalendarNow() { return Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond()); }

}  // namespace

// ---- day header ----

UiFrameDayOfTheWeekAndDate::UiFrameDayOfTheWeekAndDate(const UiFrameDayOfTheWeekAndDate& other)
    : UiFrame(other), IUiFrameHandler(other), labelDayOfTheWeek(other.labelDayOfTheWeek), labelDate(other.labelDate) {}

UiFrameDayOfTheWeekAndDate::~UiFrameDayOfTheWeekAndDate() = default;

void UiFrameDayOfTheWeekAndDate::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelDayOfTheWeek), v(labelDate);
}

// Returns itself for chaining. Either label may be absent from the template and is then skipped.
UiFrameDayOfTheWeekAndDate& UiFrameDayOfTheWeekAndDate::Set(const Engine::DateTime& date) {
  (void)kCalendarTypes;
  // The weekday is computed from the calendar date alone; the time of day plays no part.
  const std::chrono::sys_days day{std::chrono::year{date.Year()} / date.Month() / date.Day()};
  if (labelDayOfTheWeek) labelDayOfTheWeek->text(DevKit_::ExtensionDayOfWeek::GetText(std::chrono::weekday{day}));
  // The remainders keep each number to two digits and at most a sign, so even the longest text,
  // "-99.-99", fills the eight bytes exactly with its terminator.
  char text[8];
  std::snprintf(text, sizeof text, "%02d.%02d", date.Month() % 100, date.Day() % 100);
  if (labelDate) labelDate->text(text);
  return *this;
}

// ---- row ----

UiFrameEventCalendarItem::UiFrameEventCalendarItem(const UiFrameEventCalendarItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      labelEventTitle(other.labelEventTitle),
      spriteIcon(other.spriteIcon),
      spriteArrow(other.spriteArrow),
      widgetEventItem(other.widgetEventItem),
      widgetEventArrow(other.widgetEventArrow),
      buttonEventItem(other.buttonEventItem) {}

UiFrameEventCalendarItem::~UiFrameEventCalendarItem() = default;

// A new Ref field of the row has to be added to this list as well, or the visitor never sees it.
void UiFrameEventCalendarItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelEventTitle), v(spriteIcon), v(spriteArrow), v(widgetEventItem), v(widgetEventArrow), v(buttonEventItem);
}

// The tap is bound once per row, not per event. OnClick reads _event at the moment of the tap, so
// a row reused from the pool for another event needs no new binding.
void UiFrameEventCalendarItem::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiFrameEventCalendarItem> self(this);
  if (buttonEventItem) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonEventItem, [self] {
      if (self) self->OnClick();
    });
  }
}

UiFrameEventCalendarItem& UiFrameEventCalendarItem::SetOnClose(std::function<void()> onClose) {
  _onClose = std::move(onClose);
  return *this;
}

// Rows are reused, so everything an earlier event left must be overwritten. A null event clears
// the title, the icon and the day counts and leaves the bar as it was.
UiFrameEventCalendarItem& UiFrameEventCalendarItem::Set(const Information& event) {
  _event = event;
  if (labelEventTitle) labelEventTitle->text(event ? event->Name() : std::string());
  if (spriteIcon) spriteIcon->spriteName = event ? event->CalendarIcon : std::string();
  _leftDays = _rightDays = 0;
  if (!event) return *this;
  const int64_t now = CalendarNow();
  // Both ends are midnights, so that whole columns are counted. With today as day 100 the week
  // runs from day 97 to day 103; an event from day 99 to day 101 leaves 2 days free on the left
  // and 2 on the right, and its bar covers 3 columns.
  const int64_t first = CalendarDateOf(now - kWindowDays * kDay);
  const int64_t last = CalendarDateOf(now + kWindowDays * kDay);
  _leftDays = CalendarDaysBetween(first, CalendarDateOf(event->StartTime));
  _rightDays = CalendarDaysBetween(CalendarDateOf(event->EndTime), last);
  if (widgetEventArrow && widgetEventItem) {
    // The bar hangs on the row's own edges, the right offset being negative to go inward. In a row
    // 700 wide a cell is 100, so 2 free days on each side give 200 and -200. The products are cut
    // to whole units only after multiplying, so the cell's fraction isn't lost once per day.
    const double cell = widgetEventItem->width() / 7.0;
    widgetEventArrow->SetAnchor(widgetEventItem->transform(), static_cast<int>(_leftDays * cell), 0,
                                -static_cast<int>(_rightDays * cell), 0);
  }
  if (spriteArrow) spriteArrow->color = CalendarColor(event->IsIng() ? kColorIng : kColorOther);
  return *this;
}

// The calendar is closed before the shortcut leads on. _event is still read after that, so the
// closing path must not clear the row. A row without an event passes "-1" as its code.
void UiFrameEventCalendarItem::OnClick() {
  if (_onClose) _onClose();
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kClickEventNode),
                std::to_string(_event ? _event->EventCode : -1));
}

// ---- popup ----

struct UiPopupEventCalendar::Bindings {
  // Kept because removing the callback from the manager takes the same handle that was added.
  Zov::Data::Callback<EveneCenter> center;
};

// Pools and bindings are not copied: a copy makes its own in InitializePage and OnOpen, and so
// never unbinds the callback of the popup it came from.
UiPopupEventCalendar::UiPopupEventCalendar(const UiPopupEventCalendar& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      gridDayOfTheWeekAndDate(other.gridDayOfTheWeekAndDate),
      gridEventList(other.gridEventList),
      uiframeDayOfTheWeekAndDate(other.uiframeDayOfTheWeekAndDate),
      uiframeEventItem(other.uiframeEventItem),
      uiscrollviewEventList(other.uiscrollviewEventList),
      _appearanceLoader(other._appearanceLoader) {}

UiPopupEventCalendar::~UiPopupEventCalendar() { Unbind(); }

void UiPopupEventCalendar::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(gridDayOfTheWeekAndDate), v(gridEventList), v(uiframeDayOfTheWeekAndDate), v(uiframeEventItem);
  v(uiscrollviewEventList), v(_appearanceLoader);
}

Engine::Ref<DevKit_::UI_::_Appearance::UIAppearance> UiPopupEventCalendar::Appearance() {
  return DevKit_::UI_::_Appearance::LoadAppearanceOn(*this, _appearanceLoader, kAppearance);
}

void UiPopupEventCalendar::InitializePage() {
  PopupContent::InitializePage();
  (void)kCalendarTypes;
  // The look's widgets; without the look (the loader logs it) the popup
  // shows only its frame.
  if (const auto look = Appearance()) {
    buttonClose = look->Get<DevKit_::Button_::ElementButton>("buttonClose");
    gridDayOfTheWeekAndDate = look->Get<Widgets::Grid>("gridDayOfTheWeekAndDate");
    uiframeDayOfTheWeekAndDate = look->Get<UiFrameDayOfTheWeekAndDate>("uiframeDayOfTheWeekAndDate");
    gridEventList = look->Get<Widgets::Grid>("gridEventList");
    uiframeEventItem = look->Get<UiFrameEventCalendarItem>("uiframeEventItem");
    uiscrollviewEventList = look->Get<Widgets::ScrollView>("uiscrollviewEventList");
  }
  if (uiframeDayOfTheWeekAndDate) {
    // The frame from the look is only the pattern for the pool; left active, it would show as an
    // extra header beside the pooled ones.
    uiframeDayOfTheWeekAndDate->sceneObject()->SetActive(false);
    _dayPool = std::make_shared<Utility::UiFrameItemPool<UiFrameDayOfTheWeekAndDate>>(uiframeDayOfTheWeekAndDate);
  }
  if (uiframeEventItem) {
    uiframeEventItem->sceneObject()->SetActive(false);
    _rowPool = std::make_shared<Utility::UiFrameItemPool<UiFrameEventCalendarItem>>(uiframeEventItem);
  }
  Engine::Ref<UiPopupEventCalendar> self(this);
  if (buttonClose) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonClose, [self] {
      if (self) self->Close();
    });
  }
}

void UiPopupEventCalendar::OnOpen() {
  PopupContent::OnOpen();
  // The first fill is done by hand, since the callback added below answers to changes of the
  // centre.
  OnUpdateEventInformation();
  // Drops a binding left from an earlier opening; overwriting _bindings would lose the handle
  // needed to remove it.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  Engine::Ref<UiPopupEventCalendar> self(this);
  _bindings->center = Zov::Data::MakeCallback<EveneCenter>([self](const std::shared_ptr<EveneCenter>&) {
    if (self) self->OnUpdateEventInformation();
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
}

void UiPopupEventCalendar::OnClose() {
  Unbind();
  PopupContent::OnClose();
}

// Does nothing when not bound, so closing and then destroying the popup is fine.
void UiPopupEventCalendar::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  _bindings.reset();
}

// Takes the time as an argument and touches no widget, so the choice of events depends only on the
// centre, the events' own state and nowSeconds.
std::vector<Information> UiPopupEventCalendar::CalendarEvents(const std::shared_ptr<EveneCenter>& center,
                                                              int64_t nowSeconds) {
  std::vector<Information> events;
  if (!center) return events;
  // The window is counted from the current second, not from midnight.
  const int64_t viewMin = nowSeconds - kWindowDays * kDay;
  const int64_t viewMax = nowSeconds + kWindowDays * kDay;
  for (const auto& event : center->Events()) {
    if (!event || (event->FlagForView & kViewCalendar) == 0 || !event->IsEventCenterListView()) continue;
    // Both comparisons are strict: an event that ended exactly three days ago or starts exactly
    // three days from now is left out. One that spans the whole window passes, though neither of
    // its ends lies inside.
    if (event->EndTime > viewMin && event->StartTime < viewMax) events.push_back(event);
  }
  // Earliest start first, then the table's order; events equal in both keep the order of the
  // centre.
  std::stable_sort(events.begin(), events.end(), [](const Information& a, const Information& b) {
    if (a->StartTime != b->StartTime) return a->StartTime < b->StartTime;
    return a->SortOrderEvent < b->SortOrderEvent;
  });
  return events;
}

// Empty until InitializePage has found the row pattern and made the pool.
std::vector<Engine::Ref<UiFrameEventCalendarItem>> UiPopupEventCalendar::Rows() const {
  return _rowPool ? _rowPool->PopItem() : std::vector<Engine::Ref<UiFrameEventCalendarItem>>{};
}

std::vector<Engine::Ref<UiFrameDayOfTheWeekAndDate>> UiPopupEventCalendar::Days() const {
  return _dayPool ? _dayPool->PopItem() : std::vector<Engine::Ref<UiFrameDayOfTheWeekAndDate>>{};
}

void UiPopupEventCalendar::OnUpdateEventInformation() {
  const int64_t now = CalendarNow();
  if (_dayPool) {
    // All headers go back before any is taken, so a rebuild reuses them instead of adding seven
    // more.
    _dayPool->PushAll();
    const Engine::Ref<Engine::Component> parent =
        gridDayOfTheWeekAndDate ? gridDayOfTheWeekAndDate.As<Engine::Component>() : Engine::Ref<Engine::Component>();
    for (int64_t x = -kWindowDays; x <= kWindowDays; ++x) {
      auto day = _dayPool->Pop(parent);
      if (!day) continue;
      // The pool may hand items out in another order than last time; moving each to the end makes
      // the order of the children follow the loop, oldest day first.
      day->transform()->SetAsLastSibling();
      day->Set(Vantel::Utility::Timer::ToEpochFromSeconds(now + x * kDay));
    }
    if (gridDayOfTheWeekAndDate) gridDayOfTheWeekAndDate->Reposition();
  }
  if (_rowPool) {
    _rowPool->PushAll();
    const Engine::Ref<Engine::Component> parent =
        gridEventList ? gridEventList.As<Engine::Component>() : Engine::Ref<Engine::Component>();
    Engine::Ref<UiPopupEventCalendar> self(this);
    for (const auto& event : CalendarEvents(Zov::Data::Manager::Event::EventCenter(), now)) {
      auto row = _rowPool->Pop(parent);
      if (!row) continue;
      row->transform()->SetAsLastSibling();
      // The row gets a closing function, as it knows nothing of the popup that holds it.
      row->Set(event).SetOnClose([self] {
        if (self) self->Close();
      });
    }
    if (gridEventList) gridEventList->Reposition();
  }
  if (uiscrollviewEventList) uiscrollviewEventList->ResetPosition();
  // Comes last, when the items taken from the pools are already in place under the popup.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

}  // namespace Zov::Scene::Ui::Content::Event::Calendar
