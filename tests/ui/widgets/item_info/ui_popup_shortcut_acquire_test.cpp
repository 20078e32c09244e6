// The where-to-get popup: its rows from a fixture table, and a row's button
// leaving every popup before it runs the way's shortcut.
#include <gtest/gtest.h>

#include "../widgets_fixture.h"
#include "data/state/state_seams.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire;
using Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquireitem;

// Item 500 has three ways (the middle one without a destination), item 600
// one; the descriptions are string-table texts.
constexpr const char* kWays = R"([
  {"KEY": 1, "ITEM": 500, "ICON": "icon_store", "_DESC": 100001, "SHORT_CUT_TYPE": 1, "SHORTCUT": 41},
  {"KEY": 2, "ITEM": 600, "ICON": "icon_mission", "_DESC": 100003, "SHORT_CUT_TYPE": 2, "SHORTCUT": 7},
  {"KEY": 3, "ITEM": 500, "ICON": "icon_event", "_DESC": 100003, "SHORT_CUT_TYPE": 1, "SHORTCUT": 0},
  {"KEY": 4, "ITEM": 500, "ICON": "icon_mission", "_DESC": 100003, "SHORT_CUT_TYPE": 2, "SHORTCUT": 9}
])";

// The fixture swaps the run-shortcut seam for a recorder, so a test reads from the trace both
// which shortcut a row's button ran and whether a popup page still stood at that moment. What the
// popup lists is read back from the scroll view's live cells, which is why each change of content
// is followed by two stepped frames before the rows are compared.
class UiPopupShortcutAcquireTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::shortcut_acquire.LoadTable(kWays, false));
    // The suffix makes the order testable: the test compares whole lines, so a shortcut run while
    // a popup page remains would read "shortcut 1 41 (popups open)" and not equal "shortcut 1 41".
    Zov::Data::StateSeamsOf().RunShortcut = [this](int32_t type, int32_t value) {
      Trace("shortcut " + std::to_string(type) + " " + std::to_string(value) + (PopupPage() ? " (popups open)" : ""));
    };
    InstallFrames({"ui_frame/UiPopupShortcutAcquire"});
  }
  void TearDown() override {
    // The table is static and outlives the test, so its rows are replaced by none here.
    Zov::Table::Manager::shortcut_acquire.LoadTable("[]", false);
    WidgetsFixture::TearDown();
  }
  Ref<UiPopupShortcutAcquire> Open(int32_t item) {
    auto popup = OpenPopup<UiPopupShortcutAcquire>();
    // A popup that failed to open is returned as an empty reference, for the caller's ASSERT_TRUE
    // to report.
    if (popup) popup->SetContent(item);
    StepFrames(2);
    return popup;
  }
  // The live rows by index: what each shows.
  static std::vector<std::string> Rows(const Ref<UiPopupShortcutAcquire>& popup) {
    std::vector<std::pair<int, std::string>> rows;
    for (const auto& a : popup->scrollview->ActivateItems()) {
      auto row = a.Instance.As<UiPopupShortcutAcquireitem>();
      // Cells of another type and cells hidden in the hierarchy are skipped, so one kept from a
      // longer list does not count as a row.
      if (!row || !row->sceneObject()->activeInHierarchy()) continue;
      const bool button = row->buttonMove->sceneObject()->activeSelf();
      rows.emplace_back(a.Index, row->spriteIcon->spriteName + " | " + row->labelDesc->text() + " | " +
                                     (button ? row->labelMove->text() : "no button"));
    }
    // The order in which the scroll view hands out its cells is not relied on; the index in each
    // pair decides.
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
  // Finds the cell by its index in the popup's list, not by table key; the result is empty when no
  // live cell has that index.
  Ref<UiPopupShortcutAcquireitem> Row(const Ref<UiPopupShortcutAcquire>& popup, int index) {
    for (const auto& a : popup->scrollview->ActivateItems()) {
      if (a.Index == index) return a.Instance.As<UiPopupShortcutAcquireitem>();
    }
    return {};
  }
};

TEST_F(UiPopupShortcutAcquireTest, ListsTheItemsWaysInTableOrderAndReplacesThemForAnotherItem) {
  auto popup = Open(500);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), "Notice");
  EXPECT_EQ(popup->labelDesc->text(), "You can get this item in the ways below.");
  EXPECT_EQ(popup->labelAcquirePath->text(), "Where to get it");
  EXPECT_FALSE(popup->scrollviewitem->sceneObject()->activeSelf());  // the row template stays hidden
  // A way without a destination keeps its description and has no button.
  EXPECT_EQ(Rows(popup), (V{"icon_store | Command Center | Go", "icon_event | Radar | no button",
                           "icon_mission | Radar | Go"}));

  // The open popup is refilled without closing: three rows must shrink to one, and a cell left
  // showing from item 500 would turn up in Rows.
  popup->SetContent(600);
  StepFrames(2);
  EXPECT_EQ(Rows(popup), (V{"icon_mission | Radar | Go"}));
  popup->SetContent(700);  // an item without ways
  StepFrames(2);
  EXPECT_TRUE(popup->List().empty());
  EXPECT_EQ(popup->scrollview->ItemCount(), 0);
  EXPECT_TRUE(Rows(popup).empty());
}

TEST_F(UiPopupShortcutAcquireTest, ARowsButtonClosesEveryPopupThenRunsItsShortcut) {
  struct Case {
    int32_t item;
    int row;
    const char* shortcut;
  };
  // Row numbers count within the item's own ways: row 2 of item 500 is the table row with KEY 4,
  // hence type 2 and value 9. Row 1 is left out because it has no button.
  const Case cases[] = {{500, 0, "shortcut 1 41"}, {500, 2, "shortcut 2 9"}, {600, 0, "shortcut 2 7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortcut);
    // A second popup lies underneath, so closing just the tapped one would leave a page open and
    // fail the checks below.
    auto below = OpenPopup<UiFrameworkTest::PopupA>();
    auto popup = Open(c.item);
    ASSERT_TRUE(popup);
    auto row = Row(popup, c.row);
    ASSERT_TRUE(row);
    // Drops what opening the popups traced, so the lines read after the tap come from the tap.
    Take();
    Tap(row->buttonMove);
    V shortcuts;
    for (const auto& line : Take()) {
      if (line.rfind("shortcut", 0) == 0) shortcuts.push_back(line);
    }
    EXPECT_EQ(shortcuts, V{c.shortcut});  // run once, with no popup left open
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_FALSE(below->IsOpened());
    EXPECT_FALSE(PopupPage());
  }
}

}  // namespace
}  // namespace UiWidgetsTest
