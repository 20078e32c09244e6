// The get-point popup from its template: one line per row of the event and
// mission by KEY with its points, and a box that grows by a line's height
// per line past the first up to ten lines (one line shorter with none).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/events/popup/ui_event_get_point_popup.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventGetPointPopupTest {
namespace {

namespace Pop = Zov::Scene::Ui::Content::Event::Popup;
namespace T = Zov::Table;

class EventGetPointPopupTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventGetPointPopup"});
    std::string rows = "[";
    // Event 101, mission 15001: keys 30 down to 16 (15 rows), given out of order.
    for (int key = 30; key >= 16; --key) {
      if (rows.size() > 1) rows += ",";
      rows += R"({"KEY":)" + std::to_string(key) + R"(,"EVENT_CODE":101,"MISSION_CODE":15001,"POINT":)" +
              std::to_string(key * 1000) + R"(,"_DESC2":190112})";
    }
    // Mission 15002: three rows; another event's row of the same mission.
    rows += R"(,{"KEY":3,"EVENT_CODE":101,"MISSION_CODE":15002,"POINT":1500,"_DESC2":190112},
               {"KEY":1,"EVENT_CODE":101,"MISSION_CODE":15002,"POINT":5,"_DESC2":190112},
               {"KEY":2,"EVENT_CODE":101,"MISSION_CODE":15002,"POINT":20,"_DESC2":190112},
               {"KEY":4,"EVENT_CODE":109,"MISSION_CODE":15002,"POINT":7,"_DESC2":190112}])";
    ASSERT_TRUE(T::Manager::event_get_point.LoadTable(rows, false));
  }
  void TearDown() override {
    T::Manager::event_get_point.dicData.Clear();
    CommonFixture::TearDown();
  }
  static std::vector<std::string> Points(const Engine::Ref<Pop::UiEventGetPointPopup>& popup) {
    std::vector<std::string> out;
    for (const auto& item : popup->listView->ItemList()) {
      out.push_back(item.As<Pop::UiEventGetPointListItem>()->labelPoint->text());
    }
    return out;
  }
};

TEST_F(EventGetPointPopupTest, LinesFollowTheirKeysAndTheBoxGrowsUpToTenLines) {
  auto popup = OpenPopup<Pop::UiEventGetPointPopup>();
  ASSERT_TRUE(popup);
  const int origin = popup->WidgetHeightOrigin();
  const int cell = static_cast<int>(popup->listView->scroll_grid->cellHeight);
  ASSERT_GT(cell, 0);

  popup->SetContents(101, 15002);
  EXPECT_EQ(Points(popup), (std::vector<std::string>{"5", "20", "1,500"})) << "by KEY, this event only";
  EXPECT_EQ(popup->widgetHeight->height(), origin + 2 * cell);
  EXPECT_EQ(popup->labelTitle->text(), Zov::Extension::ToLocalize(100719));
  EXPECT_EQ(popup->spriteBackground->spriteName, "personal_15002");

  popup->SetContents(101, 15001);
  EXPECT_EQ(popup->listView->ItemList().size(), 15u) << "the earlier lines are gone";
  EXPECT_EQ(popup->widgetHeight->height(), origin + 9 * cell) << "ten lines at most; the rest scroll";

  popup->SetContents(101, 99999);
  EXPECT_TRUE(popup->listView->ItemList().empty());
  EXPECT_EQ(popup->widgetHeight->height(), origin - cell);

  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());
}

}  // namespace
}  // namespace EventGetPointPopupTest
