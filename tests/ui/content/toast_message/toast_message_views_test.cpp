// The facade's toast views as the toast page opens them from their asset
// templates: a lane's toasts join one open list of lines on the clock, each
// shown once; the data builders' texts; reward bursts side by side.
#include "ui/content/toast_message/toast_message_views.h"

#include <gtest/gtest.h>

#include "data/store/local/toast_message.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/item_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/hud/toast/toast_message_frame_scroll.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_toast_page.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

namespace Toast = Zov::Data::Local::ToastMessage;
namespace Views = Zov::Scene::Ui::Content::ToastMessage;
using Zov::UI_;

// Owns the opened toast page and the helpers that read it. The tests post toasts through the
// facade, step the clock, then read the lines on show, so the timings they expect follow from the
// settings loaded in SetUp.
class ToastViewsTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    // The string rows in these tests carry their text under "ENG", so the language is pinned here,
    // before any name is looked up.
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"TOAST_CENTER_ANI_TIME","VALUE":"1.5","TYPE":"float"},
            {"KEY":"TOAST_BOTTOM_ANI_TIME","VALUE":"1","TYPE":"float"}])",
        false));
    // The views are built from these templates, so they are installed before the page opens.
    InstallFrames({"ui_frame/UiToastPage", "ui_frame/ToastMessageCenterScroll", "ui_frame/ToastMessageBottomScroll",
                   "ui_frame/ToastMessageRewardItems"});
    page = Zov::Scene::Ui::UiToastPage::ToastView();
    ASSERT_TRUE(page);
  }
  // The text of every visible line of the open views of the class, oldest first.
  template <class TView>
  std::vector<std::string> Shown() {
    // Views come first and lines second, so two open frames of one class would give one flat list.
    // A test that cares about the number of frames has to ask GetOpenedAll itself.
    std::vector<std::string> out;
    for (const auto& view : page->GetOpenedAll<TView>()) {
      for (const auto& line : view->uiframeItemList->VisibleItems()) out.push_back(LineText(line));
    }
    return out;
  }
  // The item row is asked first, then the icon row, and the plain text label is the fallback. A
  // line with no active row would therefore also return the plain label's text.
  static std::string LineText(const Ref<Views::Frame::ToastMessageFrameScrollItem>& line) {
    if (line->widgetItem->sceneObject()->activeSelf()) return line->labelItemName->text();
    if (line->widgetIcon->sceneObject()->activeSelf()) return line->labelIconName->text();
    return line->labelText->text();
  }
  // What the lane's views show over `seconds`, one entry per change.
  template <class TView>
  std::vector<std::pair<double, std::vector<std::string>>> Watch(double seconds) {
    // The state before the first step is recorded at 0.0, so seen is never empty and back() below
    // is valid.
    std::vector<std::pair<double, std::vector<std::string>>> seen{{0.0, Shown<TView>()}};
    double t = 0;
    // The small margin absorbs the rounding of adding 0.05 again and again; without it a 4.5 s
    // watch could run a 91st step instead of stopping after 90.
    while (t < seconds - 1e-9) {
      StepFrame(0.05);
      t += 0.05;
      auto now = Shown<TView>();
      // The time noted is the end of the step in which the change was seen, so it can be up to one
      // step later than the change itself.
      if (now != seen.back().second) seen.emplace_back(t, now);
    }
    return seen;
  }

  Ref<Zov::Scene::Ui::UiToastPage> page;
};

TEST_F(ToastViewsTest, ALanesToastsJoinOneListOnTheClockAndItsFrameClosesWhenTheLastLineHasFaded) {
  // All three are posted before a frame is stepped, so the first entry of the watch shows "First"
  // alone while the other two wait in the lane.
  for (const char* text : {"First", "Second", "Third"}) UI_::ShowToastMessage(text);
  UI_::ShowToastMessageBottom("Fleet back");
  EXPECT_EQ(Shown<Views::ToastMessageBottomScroll>(), (std::vector<std::string>{"Fleet back"})) << "lanes side by side";
  // The first line opened the frame alone, so it rises in 1 s; while more
  // wait, an addition rises in 0.5 s, and the next joins 0.05 s after it.
  // Each line stays 1.5 s, then fades in 1 s.
  const auto seen = Watch<Views::ToastMessageCenterScroll>(4.5);
  using Lines = std::vector<std::string>;
  // A line leaves 2.5 s after it joined (1.5 + 1), its rise running within that time: First 0 to
  // 2.5, Second 1.0 to 3.5. Third joins at 1.0 + 0.5 + 0.05 = 1.55 and is due out near 4.05, which
  // the tolerance below allows for.
  const std::pair<double, Lines> expected[] = {{0.0, {"First"}},
                                               {1.0, {"First", "Second"}},
                                               {1.55, {"First", "Second", "Third"}},
                                               {2.5, {"Second", "Third"}},
                                               {3.5, {"Third"}},
                                               {4.15, {}}};
  // The loop indexes expected by the size of seen, so a different number of changes has to stop
  // the test here.
  ASSERT_EQ(seen.size(), std::size(expected));
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    // Two steps of 0.05 s and a little rounding.
    EXPECT_NEAR(seen[i].first, expected[i].first, 0.11);
    EXPECT_EQ(seen[i].second, expected[i].second);
  }
  EXPECT_TRUE(page->GetOpenedAll<Views::ToastMessageCenterScroll>().empty()) << "closed with its last line";
  // An empty screen is not enough: a toast left counted in its lane would still be waiting for its
  // turn.
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::CenterScroll), 0);
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::BottomScroll), 0);
  EXPECT_TRUE(Shown<Views::ToastMessageBottomScroll>().empty());
}

TEST_F(ToastViewsTest, ALinePostedWhileTheListIsOpenJoinsItAndNoSecondFrameOpens) {
  UI_::ShowToastMessage("First");
  // By now the first line's rise of 1 s is over, but its 2.5 s are not, so the frame is still open
  // when the late line is posted.
  RunFor(1.2);
  UI_::ShowToastMessage("Late");
  RunFor(0.2);
  ASSERT_EQ(page->GetOpenedAll<Views::ToastMessageCenterScroll>().size(), 1u);
  EXPECT_EQ(Shown<Views::ToastMessageCenterScroll>(), (std::vector<std::string>{"First", "Late"}));
  // The late line joined at about 1.2 s and is gone by about 3.7 s; this runs the clock to 5.4 s.
  RunFor(4.0);
  EXPECT_TRUE(page->GetOpenedAll<Views::ToastMessageCenterScroll>().empty());
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::CenterScroll), 0);
}

TEST_F(ToastViewsTest, EachLineShowsTheRowOfItsKind) {
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":101,"_NAME":900101,"GRADE":7}])", false));
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":900101,"ENG":"Repair Kit"}])", true));
  // With 1.5 s the first line would have left at 2.5 s. Ten seconds keep it on show until the
  // fourth has joined, at about 2.1 s, so all four can be read together at 3 s.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"TOAST_CENTER_ANI_TIME","VALUE":"10","TYPE":"float"}])", false));
  UI_::ShowToastMessageItem(101, 3, "");
  // Item 555 has no row in the table: the count is still written, the name stays empty and the
  // grade sprite is that of tier 1.
  UI_::ShowToastMessageItem(555, 1, "");
  UI_::ShowToastMessageResource(3, 40, "");
  UI_::ShowToastMessage("Saved");
  RunFor(3.0);
  auto views = page->GetOpenedAll<Views::ToastMessageCenterScroll>();
  ASSERT_EQ(views.size(), 1u);
  const auto& lines = views[0]->uiframeItemList->VisibleItems();
  // Guards the indexing of the four cases below.
  ASSERT_EQ(lines.size(), 4u);
  struct Case {
    const char* row;
    const char* text;
    const char* grade;
  } cases[] = {{"item", "X 3   Repair Kit", "Bg_icontier_07"},
               {"item", "X 1   ", "Bg_icontier_01"},
               {"icon", "X 40   Gas", ""},
               {"text", "Saved", ""}};
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(cases[i].text);
    const auto& line = lines[i];
    // Asks in the same order as LineText but tells "none" apart from "text", so a line without an
    // active row fails here instead of passing as plain text.
    const std::string row = line->widgetItem->sceneObject()->activeSelf()   ? "item"
                            : line->widgetIcon->sceneObject()->activeSelf() ? "icon"
                            : line->widgetText->sceneObject()->activeSelf() ? "text"
                                                                            : "none";
    EXPECT_EQ(row, cases[i].row);
    EXPECT_EQ(LineText(line), cases[i].text);
    if (row == "item") {
      EXPECT_EQ(line->spriteItemGrade->spriteName, cases[i].grade);
      // The line takes its height from the row it shows.
      EXPECT_EQ(line->WidgetHeight(), line->widgetItem->height());
    }
    if (row == "icon") {
      EXPECT_FALSE(line->spriteIcon->spriteName.empty()) << "the resource's icon is set";
    }
  }
}

TEST_F(ToastViewsTest, TheDataBuildersWriteTheLinesText) {
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":101,"_NAME":900101}])", false));
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":900101,"ENG":"Repair Kit"}])", true));
  using Centre = Views::ToastMessageCenterScroll::Data;
  using Bottom = Views::ToastMessageBottomScroll::Data;
  // The text is held as a string of its own because each builder is a temporary, gone before the
  // loop reads the case.
  struct Case {
    const char* name;
    std::string text;
    const char* expected;
  } cases[] = {
      {"item, count 0: the name alone", Centre().SetItem(101, 0, "").text, "Repair Kit"},
      {"item with a count", Centre().SetItem(101, 1500, "").text, "X 1,500   Repair Kit"},
      {"item without a row", Bottom().SetItem(999, 2, "").text, "X 2   "},
      {"item with a description", Bottom().SetItem(101, 2, "Kits").text, "Kits"},
      {"resource, count 0 still written", Centre().SetResource(3, 0, "").text, "X 0   Gas"},
      {"resource with a description", Centre().SetResource(3, 9, "Gas found").text, "Gas found"},
      {"ship: the description as it stands", Bottom().SetShip(3001, "").text, ""},
  };
  // A description replaces the whole text, count included. Without one, an item drops the count at
  // 0 while a resource still writes "X 0", and a ship gets no text made up for it.
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST_F(ToastViewsTest, RewardBurstsOverlapAndTheirCloseMovesOnlyTheirOwnLane) {
  // A toast waiting in the centre lane (posted while no toast page showed it)
  // is not moved on by a burst that closes.
  struct Waiting : Toast::IToastData {};
  Toast::ToastMessage::RegisterView<Waiting>("ToastViewsTest.Waiting", Toast::ToastCategory::Center);
  // The page has to be closed before the toast is posted, or the toast would not be left waiting
  // in its lane.
  ASSERT_TRUE(page->Close());
  Toast::ToastMessage::AddMessage(std::make_shared<Waiting>());
  page = UI_::Root()->UncontrollerbleLayer->OpenUiFrame<Zov::Scene::Ui::UiToastPage>(false);
  ASSERT_TRUE(page);
  // Each call has one amount that is not zero, which is why each burst shows a single entry.
  UI_::ShowToastReceiveItems(std::vector<std::pair<std::string, int32_t>>{}, 1200, 0, 0, 0);
  UI_::ShowToastReceiveItems(std::vector<std::pair<std::string, int32_t>>{}, 0, 0, 40, 0);
  auto bursts = page->GetOpenedAll<Views::ToastMessageRewardItems>();
  ASSERT_EQ(bursts.size(), 2u) << "both bursts at once";
  for (const auto& burst : bursts) EXPECT_EQ(burst->VisibleItems().size(), 1u);
  // The count is already 0 while both bursts are still open; had the first held its lane until it
  // closed, the second would have had to wait.
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::OverlapEffect), 0) << "each moved its lane on as it opened";
  // One entry: 0.3 s to appear, 2 s on show, 1 s to leave.
  RunFor(3.2);
  // An entry lasts 0.3 + 2 + 1 = 3.3 s, so both are still open at 3.2 s and gone at 3.5 s.
  EXPECT_EQ(page->GetOpenedAll<Views::ToastMessageRewardItems>().size(), 2u);
  RunFor(0.3);
  EXPECT_TRUE(page->GetOpenedAll<Views::ToastMessageRewardItems>().empty());
  // Still the one toast posted before the bursts: their closing took nothing from this lane.
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::Center), 1);
}

}  // namespace
}  // namespace UiWidgetsTest
