// The event calendar as the player meets it: the week around today in its
// day headers, the events whose period touches that week (and only those)
// in start order, each bar over the days its event runs inside the week, a
// data change building it again, and a row's tap closing the calendar and
// leading on to the event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/event_records.h"
#include "data/store/categories/event.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/events/calendar/ui_popup_event_calendar.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/extension_methods.h"
#include "screens/events/event_appearances.h"
#include "support/log_capture.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventCalendarTest {
namespace {

namespace Cal = Zov::Scene::Ui::Content::Event::Calendar;
namespace T = Zov::Table;
using Cal::UiPopupEventCalendar;
using Engine::Ref;

constexpr int64_t kDay = 86400;

struct Ev {
  int32_t code;
  int64_t startIn, endIn;
  int32_t bits = 256;
  int32_t sort = 0;
  int32_t notice = 0;
  bool absolute = false;  // startIn and endIn are epoch seconds, not offsets from now
};

class EventCalendarTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupEventCalendar"});
    appearances.Install();
    saved_ = Zov::Data::Local::LocalSeamsOf();
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      shortcuts.push_back(node + "=" + value);
    };
    now_ = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf() = saved_;
    T::Manager::event_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    appearances.Uninstall();
    CommonFixture::TearDown();
  }
  void Post(const std::vector<Ev>& events) {
    std::string rows = "[";
    auto lobby = std::make_shared<Zov::Data::Source::Packet::EveneLobby>();
    for (const auto& e : events) {
      if (rows.size() > 1) rows += ",";
      rows += "{\"KEY\":" + std::to_string(e.code) + ",\"PAGE_BIT\":" + std::to_string(e.bits) + ",\"_NAME\":190101" +
              ",\"SORT_EVENT\":" + std::to_string(e.sort) + ",\"VIEW_NOTICE\":" + std::to_string(e.notice) +
              ",\"CAL_ICON\":\"icon_" + std::to_string(e.code) + "\"}";
      auto& record = lobby->emplace_back();
      record.event_code = e.code;
      record.start_time = e.absolute ? e.startIn : now_ + e.startIn;
      record.end_time = e.absolute ? e.endIn : now_ + e.endIn;
    }
    ASSERT_TRUE(T::Manager::event_base.LoadTable(rows + "]", false));
    Zov::Data::Manager::UpdateSourceData({lobby});
  }
  static std::vector<int32_t> Codes(const Ref<UiPopupEventCalendar>& popup) {
    std::vector<int32_t> codes;
    for (const auto& row : popup->Rows()) codes.push_back(row->Event()->EventCode);
    return codes;
  }

  Zov::Data::Local::LocalSeams saved_;
  std::vector<std::string> shortcuts;
  int64_t now_ = 0;
  EventsTest::EventAppearances appearances;
};

TEST_F(EventCalendarTest, TheWeekShowsTheEventsThatTouchItInStartOrder) {
  Post({
      {1, -3 * kDay - 100, -3 * kDay},     // ended exactly at the window's start: not shown
      {2, 3 * kDay, 5 * kDay},             // starts exactly at the window's end: not shown
      {3, -7 * kDay, 7 * kDay},            // all seven days
      {4, kDay, 2 * kDay, 256, 5},         // from tomorrow
      {5, kDay, 2 * kDay, 256, 1},         // the same start, earlier in the table's order
      {6, 2 * kDay, 9 * kDay, 256, 0, 100},  // announced 100 s ahead: hidden as in the event centre
      {7, -kDay, kDay, 1},                 // not a calendar event
  });
  auto popup = OpenPopup<UiPopupEventCalendar>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(Codes(popup), (std::vector<int32_t>{3, 5, 4}));
  auto rows = popup->Rows();
  EXPECT_EQ(rows[0]->LeftDays(), 0);
  EXPECT_EQ(rows[0]->RightDays(), 0);
  EXPECT_EQ(rows[2]->LeftDays(), 4) << "its start date is four days after the window's first";
  EXPECT_EQ(rows[2]->RightDays(), 1);
  EXPECT_EQ(rows[0]->spriteArrow->color, (Engine::Color{0.0f, 195 / 255.0f, 174 / 255.0f, 1.0f})) << "running";
  EXPECT_EQ(rows[2]->spriteArrow->color, (Engine::Color{1.0f, 156 / 255.0f, 0.0f, 1.0f})) << "coming";
  EXPECT_EQ(rows[1]->spriteIcon->spriteName, "icon_5");
  // The bar is cut to the days it runs: the row's width less the free days.
  const int width = rows[2]->widgetEventItem->width();
  EXPECT_NEAR(rows[2]->widgetEventArrow->width(), width - 5 * (width / 7.0), 1.5);

  auto days = popup->Days();
  ASSERT_EQ(days.size(), 7u);
  const auto today = Vantel::Utility::Timer::ToEpochFromSeconds(now_);
  char text[8];
  std::snprintf(text, sizeof text, "%02d.%02d", today.Month(), today.Day());
  EXPECT_EQ(days[3]->labelDate->text(), text);
  const std::chrono::sys_days day{std::chrono::year{today.Year()} / today.Month() / today.Day()};
  EXPECT_EQ(days[3]->labelDayOfTheWeek->text(), DevKit_::ExtensionDayOfWeek::GetText(std::chrono::weekday{day}));
  EXPECT_FALSE(days[3]->labelDayOfTheWeek->text().empty());

  // A change of the event centre builds the rows again from the new data.
  Post({{8, -kDay, kDay}});
  StepFrames(2);
  EXPECT_EQ(Codes(popup), std::vector<int32_t>{8});
}

// An event that runs from the start to the end of time (a bad record) covers
// the whole week: its bar keeps no free day on either side.
TEST_F(EventCalendarTest, AnEventFromTheStartToTheEndOfTimeCoversTheWholeWeek) {
  Post({{9, INT64_MIN, INT64_MAX, 256, 0, 0, true}});
  auto popup = OpenPopup<UiPopupEventCalendar>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(Codes(popup), std::vector<int32_t>{9});
  const auto rows = popup->Rows();
  EXPECT_EQ(rows[0]->LeftDays(), 0);
  EXPECT_EQ(rows[0]->RightDays(), 0);
}

TEST_F(EventCalendarTest, ARowsTapClosesTheCalendarAndLeadsOnToItsEvent) {
  Post({{11, -kDay, kDay}, {12, kDay, 2 * kDay}});
  auto popup = OpenPopup<UiPopupEventCalendar>();
  ASSERT_TRUE(popup);
  auto rows = popup->Rows();
  ASSERT_EQ(rows.size(), 2u);
  Tap(rows[1]->buttonEventItem);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(shortcuts, std::vector<std::string>{"Zov.Shortcut.Node.ClickEvent=12"});

  // Closed, the calendar follows no more changes.
  Post({{13, -kDay, kDay}});
  StepFrames(2);
  EXPECT_EQ(popup->Rows().size(), 2u);
  popup = OpenPopup<UiPopupEventCalendar>();
  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());
}


// The popup's widgets are the named ones of its "event_calendar" look, made
// below the popup; without that look it is logged and lists nothing.
TEST_F(EventCalendarTest, ItsWidgetsAreThoseOfItsLook) {
  Post({{11, -kDay, kDay}});
  auto popup = OpenPopup<UiPopupEventCalendar>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(appearances.asked, std::vector<std::string>{"event_calendar"});
  ASSERT_TRUE(popup->buttonClose && popup->gridEventList && popup->uiscrollviewEventList);
  EXPECT_EQ(popup->Get<DevKit_::Button_::ElementButton>("buttonClose").Get(), popup->buttonClose.Get());
  EXPECT_EQ(popup->Get<Widgets::ScrollView>("uiscrollviewEventList").Get(), popup->uiscrollviewEventList.Get());
  EXPECT_EQ(popup->GetArray<Widgets::Grid>("gridDayOfTheWeekAndDate").size(), 1u);
  EXPECT_TRUE(popup->buttonClose->transform()->IsChildOf(popup->transform()));
  ASSERT_EQ(popup->Rows().size(), 1u);
  EXPECT_TRUE(popup->Rows()[0]->transform()->IsChildOf(popup->gridEventList->transform()));
}

TEST_F(EventCalendarTest, WithoutItsLookTheCalendarIsLoggedAndListsNothing) {
  appearances.refused.insert(UiPopupEventCalendar::kAppearance);
  ZovTest::LogCapture log;
  Post({{11, -kDay, kDay}});
  auto popup = OpenPopup<UiPopupEventCalendar>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(log.Has("UIAppearanceLoader: no appearance template 'event_calendar'"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "one line for the missing look";
  EXPECT_FALSE(popup->buttonClose);
  EXPECT_TRUE(popup->Rows().empty());
  Post({{12, -kDay, kDay}});
  StepFrames(2);
  EXPECT_TRUE(popup->Rows().empty());
}

}  // namespace
}  // namespace EventCalendarTest
