// The inventory driven as a player drives it: opened as a content screen,
// its tabs and items tapped, against fixture item tables, the client state
// and web calls answered by a fake transport.
#include <gtest/gtest.h>

#include "core/util/scene/extension.h"
#include "inventory_fixture.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_popups/ui_popup_exchange_item.h"
#include "ui/widgets/item_popups/ui_popup_reward.h"
#include "ui/widgets/item_popups/ui_popup_select_item.h"
#include "ui/widgets/item_popups/ui_popup_use_item.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/kit/element_slider.h"
#include "data/records/module_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "ui/kit/element_button.h"

namespace InventoryTest {
namespace {

using V = std::vector<std::string>;
using ItemPtrForTest = std::shared_ptr<Zov::Data::Target::Item>;

// KIND 11 resource, 12 speed-up, 14 march, 16 equipment (never listed), 19 box.
constexpr const char* kItems = R"([
  {"KEY":1101001,"KIND":11,"CODE":1101,"INVEN_BTN":3,"SORT":2,"_THAN":"MORE","LEVEL":0,"_NAME":100905},
  {"KEY":1101002,"KIND":11,"CODE":1101,"INVEN_BTN":3,"SORT":1,"_THAN":"MORE","LEVEL":0},
  {"KEY":1105001,"KIND":11,"CODE":1105,"INVEN_BTN":3,"SORT":3,"_THAN":"MORE","LEVEL":0},
  {"KEY":1102001,"KIND":11,"CODE":1102,"INVEN_BTN":3,"SORT":4,"_THAN":"MORE","LEVEL":0},
  {"KEY":1103001,"KIND":11,"CODE":1103,"INVEN_BTN":3,"SORT":5,"_THAN":"MORE","LEVEL":5},
  {"KEY":1201001,"KIND":12,"CODE":1201,"INVEN_BTN":1,"SORT":1,"_THAN":"MORE","LEVEL":0},
  {"KEY":1201002,"KIND":12,"CODE":1201,"INVEN_BTN":1,"SORT":1,"_THAN":"MORE","LEVEL":0},
  {"KEY":1401001,"KIND":14,"CODE":1401,"INVEN_BTN":99,"SHORT_CUT":7001,"SORT":1,"_THAN":"MORE","LEVEL":0},
  {"KEY":1601001,"KIND":16,"CODE":1601,"SORT":1,"_THAN":"MORE","LEVEL":0},
  {"KEY":1302001,"KIND":13,"CODE":1302,"INVEN_BTN":1,"SORT":1,"_THAN":"MORE","LEVEL":0},
  {"KEY":1901001,"KIND":19,"CODE":1901,"INVEN_BTN":5,"SORT":1,"_THAN":"LESS","LEVEL":3},
  {"KEY":1901002,"KIND":19,"CODE":1901,"INVEN_BTN":1,"SORT":2,"_THAN":"MORE","LEVEL":0},
  {"KEY":2201001,"KIND":22,"CODE":2201,"INVEN_BTN":4,"SORT":1,"_THAN":"MORE","LEVEL":0}])";
// 1102001 has no row here on purpose: the use-all test holds it to show that a resource without a
// use row is left out.
constexpr const char* kUses = R"([{"KEY":1101001,"VALUE":1000},{"KEY":1101002,"VALUE":500},
  {"KEY":1105001,"VALUE":10},{"KEY":1103001,"VALUE":10}])";

// Loads both fixture tables afresh for each test, so a test may load other rows over them without
// touching its neighbours. The static helpers read the page's own data and its live views, which
// lets a test compare what the grid holds with what it shows.
class InventoryPageTest : public InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    // A failed load here is fatal inside SetUp, and gtest then skips the test body, so no test
    // runs against half-loaded tables.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(kItems, false));
    ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(kUses, false));
  }
  // The item ids of each row the grid holds, a description as "d<column>".
  static std::vector<V> Grid(const Ref<Inv::UiInventory>& page) {
    // Rows and descriptions become the same kind of string list, so one comparison covers the
    // whole grid in order. A row of two items gives {"1101001", "1105001"}; a description pointing
    // at the fourth column gives {"d3"}. An entry of neither type is passed over.
    std::vector<V> out;
    for (const auto& entry : page->ItemDatas()) {
      if (auto row = std::dynamic_pointer_cast<Inv::UiRowItemData>(entry)) {
        V ids;
        for (const auto& item : row->Items) ids.push_back(std::to_string(item->Id));
        out.push_back(ids);
      } else if (auto d = std::dynamic_pointer_cast<Inv::UiDescriptionItemData>(entry)) {
        out.push_back({"d" + std::to_string(d->ItemIndexInRow)});
      }
    }
    return out;
  }
  // The index counts grid entries, not rows of items: an open description is an entry too and
  // moves the rows below it down by one. The result can be empty, so callers check it before use.
  static Ref<Inv::UiRowItemView> RowView(const Ref<Inv::UiInventory>& page, int index) {
    return page->Scroller()->GetActivatedItem(index).As<Inv::UiRowItemView>();
  }
  static Ref<Inv::UiDescriptionItemView> DescriptionView(const Ref<Inv::UiInventory>& page) {
    // The page reports -1 while no description is open; that must not reach the scroller as an
    // index, so an empty reference is returned instead.
    const int index = page->RowIndexOfItemDescription();
    return index < 0 ? Ref<Inv::UiDescriptionItemView>()
                     : page->Scroller()->GetActivatedItem(index).As<Inv::UiDescriptionItemView>();
  }
  // The button of the grid's item at (row entry, column).
  Ref<Widgets::Button> ItemButton(const Ref<Inv::UiInventory>& page, int entry, int column) {
    auto view = RowView(page, entry);
    // A short last row has fewer buttons than the grid has columns, so the column is checked
    // against the live buttons. The column must not be negative; tests that search for it assert
    // so before they call this.
    if (!view || column >= static_cast<int>(view->ActivatedItemButtons().size())) return {};
    return view->ActivatedItemButtons()[static_cast<size_t>(column)]->Button;
  }
  // More rows than the list shows at the screen's size.
  static constexpr int kManyItems = 40;
  // Appends to the list passed in rather than returning one, because the ASSERT macros work only
  // in functions that return void.
  static void LoadMany(std::vector<Held>& held, int64_t now);
  Ref<DevKit_::Toggle_::ElementToggle> TabToggle(const Ref<Inv::UiInventory>& page, int index) {
    // Toggles run from 0 (All) to 4 (Others), while the server numbers the same tabs from 1.
    return page->togglegroupTab->Toggles()[static_cast<size_t>(index)];
  }
};

TEST_F(InventoryPageTest, OpeningAsksForTheInventoryAndListsTheAllTabSorted) {
  // The items are given out of order, so the expected list can come only from sorting. Three of
  // them share SORT 1 and fall back to id: 1101002, 1201001, 1201002. Then comes 1101001 with SORT
  // 2. 1601001 is equipment and 9999 has no table row.
  SetInventory({{1201002, 1}, {1101001, 5}, {1101002, 9}, {1601001, 1}, {1201001, 2}, {9999, 3}});
  auto page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/item/inventory/get_inventory",
                            "/api/user/account/item/inventory/reset_new_item tab 1"}))
      << "the inventory, then the All tab's new marks on the server";
  EXPECT_TRUE(page->IsInit());
  EXPECT_EQ(page->SelectedCategory(), Inv::InventoryTabType::All);
  // SORT first, then id; equipment and an item without a row are never listed.
  EXPECT_EQ(Grid(page), (std::vector<V>{{"1101002", "1201001", "1201002", "1101001"}}));
  auto row = RowView(page, 0);
  ASSERT_TRUE(row);
  ASSERT_EQ(row->ActivatedItemButtons().size(), 4u);
  // The last button shows the last id of the data row, so the views are bound in the same order as
  // the data.
  EXPECT_EQ(row->ActivatedItemButtons()[3]->IconItem()->ItemKey(), 1101001);
  EXPECT_EQ(page->labelTitle->text(), "Inventory");
  // Both faces of every tab carry its title, from the shipped string table.
  V on, off;
  for (const auto& tab : page->uiframeTabMenu) {
    on.push_back(tab->labelOn->text());
    off.push_back(tab->labelOff->text());
  }
  EXPECT_EQ(on, (V{"All", "Resources", "Speed-ups", "War", "Others"}));
  EXPECT_EQ(off, on);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "trigger UiInventory Open"), trace.end());
}

TEST_F(InventoryPageTest, AFailedInventoryCallLeavesTheGridEmpty) {
  // The call itself is answered, but with a non-zero status. The page must then stop: no items, no
  // initialised state, and no second call to reset new marks.
  answers["/api/user/account/item/inventory/get_inventory"] = R"({"status":7})";
  auto page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/item/inventory/get_inventory"}));
  EXPECT_FALSE(page->IsInit());
  EXPECT_TRUE(page->ItemDatas().empty());
}

// Back before the inventory's answer: the closed page takes no part in the
// answer, so the server is not told to clear new marks the player never saw.
TEST_F(InventoryPageTest, AnAnswerAfterBackChangesNothingAndClearsNoNewMarks) {
  SetInventory({{1101001, 5, 0, true}});
  // Copied before the entry is erased on the next line, because the same text is sent later as the
  // late answer.
  const std::string answer = answers["/api/user/account/item/inventory/get_inventory"];
  answers.erase("/api/user/account/item/inventory/get_inventory");
  // Takes over the answering for this test and must record paths itself, or TakeCalls would see
  // nothing. Returning nullopt leaves the inventory request open until Respond is called. Any
  // other call succeeds and is recorded, so a reset sent by mistake would show up in the final
  // check.
  http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    const std::string path = r.url.substr(r.url.find("/api"));
    calls.push_back(path);
    if (path == "/api/user/account/item/inventory/get_inventory") return std::nullopt;  // on its way
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  auto page = Open();
  ASSERT_TRUE(page);
  ASSERT_EQ(TakeCalls(), (V{"/api/user/account/item/inventory/get_inventory"}));
  Zov::UI_::ContentRoot()->Back();
  // The close has to be finished before the answer arrives, or the test would cover an open page
  // instead. The assertion on the Close trigger makes sure of that order.
  Run(0.3);
  ASSERT_NE(std::find(trace.begin(), trace.end(), "trigger UiInventory Close"), trace.end()) << "Back closed it";
  http->Respond(0, ZovTest::FakeHttpClient::Ok(answer));
  Run(0.5);
  EXPECT_TRUE(TakeCalls().empty());
  // The reference may already be empty once the page has closed; both that and a page that never
  // initialised are accepted.
  EXPECT_FALSE(page && page->IsInit());
}

TEST_F(InventoryPageTest, ATabTapFiltersResetsItsNewMarksAndShowsTheUseAllBarOnResources) {
  // The fields of a held item are id, count, expiry time (0 for none) and the new flag. Only the
  // speed-up is new, so just the tab at index 2 may carry the mark.
  SetInventory({{1101001, 5}, {1201001, 2, 0, true}, {1401001, 1}, {1105001, 1}, {2201001, 1}});
  auto page = Open();
  ASSERT_TRUE(page);
  // Drops the calls made while opening, so the comparison in the loop sees just what each tap
  // sends.
  TakeCalls();
  EXPECT_TRUE(page->uiframeTabMenu[2]->spriteNewIcon->sceneObject()->activeSelf()) << "a new speed-up";
  EXPECT_FALSE(page->uiframeTabMenu[1]->spriteNewIcon->sceneObject()->activeSelf());
  // The All tab is already selected when the page opens, so it comes last and each tap is a real
  // change of tab. The bar is expected on Resources alone, not on All, although All lists
  // resources too.
  struct Case {
    int toggle;
    V items;
    bool bar;
  } cases[] = {
      {1, {"1101001", "1105001"}, true},
      {2, {"1201001"}, false},
      {3, {"1401001"}, false},
      {4, {"2201001"}, false},
      {0, {"1101001", "1201001", "1401001", "1105001", "2201001"}, false},
  };
  // Taken from the last tab, which is not selected after opening, so it is the colour of a tab at
  // rest.
  const Engine::Color normal = TabToggle(page, 4)->GetComponent<Widgets::Sprite>()->color;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toggle);
    Tap(TabToggle(page, c.toggle));
    // The server's number is one above the toggle's index: tapping toggle 1 resets tab 2.
    EXPECT_EQ(TakeCalls(), (V{"/api/user/account/item/inventory/reset_new_item tab " + std::to_string(c.toggle + 1)}));
    // The tab left behind can be tapped again and looks it (the first one was
    // switched off before the page woke).
    for (int i = 0; i < 5; ++i) {
      if (i == c.toggle) continue;
      EXPECT_TRUE(TabToggle(page, i)->button->isEnabled()) << i;
      EXPECT_EQ(TabToggle(page, i)->GetComponent<Widgets::Sprite>()->color, normal) << i;
    }
    V shown;
    for (const auto& item : page->ItemsInCategory()) shown.push_back(std::to_string(item->Id));
    // Both lists are sorted because this test is about which items a tab holds; their order is
    // checked in the opening test.
    std::sort(shown.begin(), shown.end());
    V want = c.items;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(shown, want);
    EXPECT_EQ(page->widgetUseAllSafty->sceneObject()->activeSelf(), c.bar);
    // While the bar is shown the list's bottom edge is raised by the bar's height, and it must
    // drop back to 0 on the other tabs.
    EXPECT_EQ(page->widgetInventory->bottomAnchor.absolute, c.bar ? page->widgetUseAllSafty->height() : 0);
  }
  EXPECT_FALSE(Zov::Data::Manager::Common::Inventory()->GetItem(1201001)->IsNew)
      << "leaving the speed-up tab cleared its items' new flag on the client";
  EXPECT_FALSE(page->uiframeTabMenu[2]->spriteNewIcon->sceneObject()->activeSelf());
}

TEST_F(InventoryPageTest, TheUseAllButtonCountsOnlyUsableSafeResources) {
  // Gold, a resource without a use row and one above the command centre's level are left out.
  SetInventory({{1101001, 5}, {1101002, 3}, {1105001, 1}, {1102001, 4}, {1103001, 2}});
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(TabToggle(page, 1));
  std::vector<std::pair<int32_t, int32_t>> eligible;
  for (const auto& [id, count] : page->SafeResourceItems()) eligible.emplace_back(id, count);
  // 1101002 has SORT 1 and 1101001 has SORT 2, so they come out the other way round from how they
  // were given.
  EXPECT_EQ(eligible, (std::vector<std::pair<int32_t, int32_t>>{{1101002, 3}, {1101001, 5}})) << "in grid order";
  EXPECT_TRUE(page->buttonUseAllSaftyResource->isEnabled());

  // An empty inventory is pushed straight into the client state, with no tap and no web call. The
  // page has to notice the change by itself and refresh both the grid and the bar's button.
  Zov::Data::Manager::UpdateSourceData(Zov::Data::SourceDatas{std::make_shared<Zov::Data::Source::Packet::Inventory>()});
  Run(0.1);
  EXPECT_TRUE(page->ItemsInCategory().empty()) << "the inventory change refreshed the grid";
  EXPECT_TRUE(page->ItemDatas().empty());
  EXPECT_FALSE(page->buttonUseAllSaftyResource->isEnabled()) << "no rows, no eligible items";
}

TEST_F(InventoryPageTest, SelectingOpensTheDescriptionUnderTheRowAndAgainClosesIt) {
  std::vector<Held> nine;
  // Nine items with consecutive ids and the same SORT, so the sort falls back to id and the item
  // at index i is 1101001 + i.
  for (int i = 0; i < 9; ++i) nine.push_back({1101001 + i, i + 1});
  std::string rows = "[";
  for (int i = 0; i < 9; ++i) {
    rows += (i ? "," : "") + std::string(R"({"KEY":)") + std::to_string(1101001 + i) +
            R"(,"KIND":11,"CODE":1101,"INVEN_BTN":3,"SORT":1,"_THAN":"MORE","LEVEL":0,"_NAME":100905})";
  }
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(rows + "]", false));
  SetInventory(nine);
  auto page = Open();
  ASSERT_TRUE(page);
  ASSERT_EQ(Grid(page).size(), 3u) << "9 items in 4 columns: 4, 4 and 1";
  EXPECT_EQ(Grid(page)[2].size(), 1u);
  EXPECT_EQ(RowView(page, 2)->ActivatedItemButtons().size(), 1u) << "a short row shows only its buttons";

  Tap(ItemButton(page, 1, 0));
  // The index counts items across the whole tab: row 1 of four columns, column 0, gives 1 * 4 + 0
  // = 4. The description goes in right under that row as entry 2 and pushes the one-item row to
  // entry 3.
  EXPECT_EQ(page->SelectedItemIndex(), 4);
  EXPECT_EQ(page->RowIndexOfItemDescription(), 2);
  EXPECT_EQ(Grid(page)[2], (V{"d0"}));
  // SelectedIndex is the column within its own row, not the index within the tab, so it is 0 here
  // while the page reports 4.
  EXPECT_EQ(std::dynamic_pointer_cast<Inv::UiRowItemData>(page->ItemDatas()[1])->SelectedIndex, 0);
  EXPECT_TRUE(RowView(page, 1)->ActivatedItemButtons()[0]->Selected->activeSelf());

  Tap(ItemButton(page, 1, 3));
  // Row 1, column 3 gives 1 * 4 + 3 = 7. The description stays at entry 2, since the row is the
  // same; just its pointer moves.
  EXPECT_EQ(page->SelectedItemIndex(), 7);
  EXPECT_EQ(Grid(page)[2], (V{"d3"})) << "another item of the row moves the pointer";
  auto description = DescriptionView(page);
  ASSERT_TRUE(description);
  ASSERT_GE(description->Points().size(), 4u);
  // There is a pointer for each column, and the one under the tapped item must be the sole active
  // one among the four.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(description->Points()[i]->Point->activeSelf(), i == 3) << i;
  EXPECT_EQ(description->labelName->text(), "Resources");

  Tap(ItemButton(page, 1, 3));
  EXPECT_EQ(page->SelectedItemIndex(), -1);
  EXPECT_EQ(page->RowIndexOfItemDescription(), -1);
  EXPECT_EQ(Grid(page).size(), 3u) << "tapping the selected item closes its description";
}

// Forty resource items (1101001 onwards, one SORT), ten rows of four; the
// last one expires 30 seconds from now.
void InventoryPageTest::LoadMany(std::vector<Held>& held, int64_t now) {
  std::string rows = "[";
  for (int i = 0; i < kManyItems; ++i) {
    rows += (i ? "," : "") + std::string(R"({"KEY":)") + std::to_string(1101001 + i) +
            R"(,"KIND":11,"CODE":1101,"INVEN_BTN":3,"SORT":1,"_THAN":"MORE","LEVEL":0})";
    // The expiring item is the last one, so its removal shifts none of the items before it. The
    // remaining 39 still fill ten rows, the last with three items.
    held.push_back({1101001 + i, 1, i == kManyItems - 1 ? now + 30 : 0});
  }
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(rows + "]", false));
}

TEST_F(InventoryPageTest, TheDescriptionTakesItsViewsHeightAndIsScrolledIntoSightOnlyWhenHidden) {
  std::vector<Held> held;
  LoadMany(held, NowSeconds());
  SetInventory(held);
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(TabToggle(page, 1));
  ASSERT_EQ(Grid(page).size(), static_cast<size_t>(kManyItems / 4));
  auto scroller = page->Scroller();
  const int rowHeight = scroller->ItemViewSize().y;
  // The list shows some whole rows and a bit of the next: with row 1 at the
  // top, the last whole one has a description under it that runs past the
  // bottom edge.
  const int wholeRows = static_cast<int>(scroller->ScrollViewSize()) / rowHeight;
  // The whole-row count is rounded down. With a list 700 high and rows of 160 it would be 4: with
  // row 1 at the top, rows 1 to 4 are whole, and a description under row 4 has just 60 left to
  // show itself in.
  ASSERT_GE(wholeRows, 2);
  ASSERT_LT(wholeRows + 1, kManyItems / 4) << "the list shows every row";
  struct Case {
    int top;
    int row;
    bool scrolls;
  } cases[] = {{0, 0, false}, {1, wholeRows, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // Both cases start from the top before scrolling to their own row, so the second does not
    // depend on where the first left the list.
    scroller->ResetScrollPosition();
    scroller->ScrollTo(c.top);
    Run(0.1);
    // Read after the scroll has settled and before the tap, so a difference later on comes from
    // opening the description.
    const float before = scroller->ScrollPosition();
    Tap(ItemButton(page, c.row, 1));
    // Leaves time for the frame in which the view is measured and for the scroll that may follow.
    Run(1.0);
    auto description = DescriptionView(page);
    ASSERT_TRUE(description);
    const int height = description->Widget()->height();
    // If the real height equalled the default, the size checks below would pass even when the view
    // was never measured.
    ASSERT_NE(height, 146) << "the template's view is taller than the default";
    // The description is the entry just below its row, hence row + 1. Its measured height must
    // reach both the entry and the scroller, while ordinary rows keep the row height.
    EXPECT_EQ(page->ItemDatas()[static_cast<size_t>(c.row + 1)]->Size, height) << "measured after a frame";
    EXPECT_EQ(scroller->DescriptionHight, height);
    EXPECT_EQ(page->ItemDatas()[0]->Size, rowHeight);
    if (c.scrolls) {
      EXPECT_GT(scroller->ScrollPosition(), before) << "brought up to show the description whole";
    } else {
      EXPECT_FLOAT_EQ(scroller->ScrollPosition(), before) << "already whole on screen";
    }
    Tap(ItemButton(page, c.row, 1));  // closes it
  }
}

TEST_F(InventoryPageTest, AnExpiryRefreshKeepsTheGridWhereThePlayerScrolledIt) {
  std::vector<Held> held;
  LoadMany(held, NowSeconds());
  SetInventory(held);
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(TabToggle(page, 1));
  ASSERT_EQ(page->ItemsInCategory().size(), static_cast<size_t>(kManyItems));
  auto scroller = page->Scroller();
  scroller->ScrollTo(3);
  Run(0.2);
  const float scrolled = scroller->ScrollPosition();
  // A position of 0 would make the final comparison pass even if the refresh threw the list back
  // to the top.
  ASSERT_GT(scrolled, 0.0f);
  // The item was set to expire 30 seconds after the start, and some time has passed since, so
  // another 30 seconds is sure to go beyond its expiry.
  Run(30.0);
  EXPECT_EQ(page->ItemsInCategory().size(), static_cast<size_t>(kManyItems - 1)) << "the expiring item left";
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), scrolled);
}

TEST_F(InventoryPageTest, TheGridFitsItsColumnsToTheListsWidth) {
  auto page = Open();
  ASSERT_TRUE(page);
  auto scroller = page->Scroller();
  ASSERT_TRUE(scroller && scroller->ScrollRect);
  // A stand-alone list of the same kind, its width set by hand.
  auto o = Engine::SceneObject::Create("List");
  // A list outside the page, so nothing but this test sets its width.
  auto rect = o->AddComponent<Widgets::Widget>();
  auto list = o->AddComponent<Inv::UiiInventoryScroller>();
  list->ScrollRect = rect;
  // The expected figures agree with cells of at most 160 and at least min columns. 820 holds five
  // cells of 160. 600 holds three, so the minimum of four applies and each cell becomes 600 / 4 =
  // 150. 300 holds one, so the minimum of two gives 300 / 2 = 150.
  struct Case {
    int width, min, columns, cell, row;
  } cases[] = {
      {720, 4, 4, 160, 160},  // four slots fit exactly
      {600, 4, 4, 150, 150},  // narrower: the cells shrink, the columns stay
      {820, 4, 5, 160, 160},  // wider: one more column
      {300, 2, 2, 150, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    rect->width(c.width);
    EXPECT_EQ(list->UpdateView(c.min), c.columns);
    EXPECT_EQ(list->ItemCountInRow(), c.columns);
    EXPECT_EQ(list->ItemViewSize().x, c.cell);
    EXPECT_EQ(list->ItemViewSize().y, c.row);
  }
  // The list does not belong to the page, so the test that created it also removes it.
  Engine::Destroy(o);
}

TEST_F(InventoryPageTest, TheUseButtonFitsTheItemAndThePressStartsItsFlow) {
  SetInventory({{1401001, 1}, {1302001, 1}, {2201001, 1}, {1901001, 1}, {1201001, 2}});
  auto page = Open();
  ASSERT_TRUE(page);
  // The label and the flow both follow the item's row. 1401001 carries SHORT_CUT 7001 and runs
  // that shortcut; 1302001 goes to the captain list although its label is the plain "Use"; the
  // exchange item runs no shortcut at all.
  struct Case {
    int toggle;
    int32_t item;
    const char* label;
    V shortcuts;
  } cases[] = {
      {3, 1401001, "Go", {"shortcut 7001"}},
      {4, 1302001, "Use", {"Zov.Shortcut.Node.OpenUiCaptainList()"}},
      {4, 2201001, "Exchange", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Tap(TabToggle(page, c.toggle));
    // Each tab used here holds no more than three of the items, so the index within the tab is
    // also the column in row 0.
    int column = -1;
    for (size_t i = 0; i < page->ItemsInCategory().size(); ++i) {
      if (page->ItemsInCategory()[i]->Id == c.item) column = static_cast<int>(i);
    }
    ASSERT_GE(column, 0);
    Tap(ItemButton(page, 0, column));
    auto description = DescriptionView(page);
    ASSERT_TRUE(description);
    EXPECT_EQ(description->labelUse->text(), c.label);
    EXPECT_FALSE(description->uibuttonUseAll->sceneObject()->activeSelf());
    // Cleared right before the press, so the comparison sees just what this button ran.
    shortcuts.clear();
    Tap(description->uibuttonUse);
    EXPECT_EQ(shortcuts, c.shortcuts);
    Tap(ItemButton(page, 0, column));  // closes the description again
  }
}

TEST_F(InventoryPageTest, UsingAnItemSendsItsCallAndTheAnswerChangesTheStateAndTheGrid) {
  SetInventory({{1901002, 2}, {2201001, 1}});
  // The answer takes the box from 2 held to 1 and brings in 1101001, which the player did not
  // hold, with an amount of 5. The reward record repeats the new item; it feeds the reward popup
  // checked at the end.
  answers["/api/user/account/item/inventory/box_item/use"] =
      R"({"status":0,"reward":{"1101001":5},"item_list":[{"item_id":"1901002","amount":1},)"
      R"({"item_id":"1101001","amount":5}]})";
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(TabToggle(page, 4));
  ASSERT_EQ(page->ItemsInCategory().size(), 2u);
  ASSERT_EQ(page->ItemsInCategory()[1]->Id, 1901002) << "SORT 2";
  Tap(ItemButton(page, 0, 1));
  auto description = DescriptionView(page);
  ASSERT_TRUE(description);
  EXPECT_EQ(description->labelUse->text(), "Use");
  Tap(description->uibuttonUse);
  auto popup = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupUseItemSingle>();
  ASSERT_TRUE(popup) << "the facade's one-item use popup";
  // Drops the earlier calls, so the next check proves that pressing the popup's button sends
  // exactly one request.
  TakeCalls();
  Tap(popup->buttonUse);
  Run(0.2);
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/item/inventory/box_item/use"}));
  auto inventory = Zov::Data::Manager::Common::Inventory();
  EXPECT_EQ(inventory->GetItemCount(1901002), 1);
  EXPECT_EQ(inventory->GetItemCount(1101001), 5);
  // The grid follows: the box's count on its button, and the new resource marks its tab.
  ASSERT_EQ(page->ItemsInCategory().size(), 2u);
  // The tab still has two items, since the resource gained belongs to another tab; what changes
  // here is the box's count.
  EXPECT_EQ(page->ItemsInCategory()[1]->Count, 1);
  EXPECT_EQ(page->RowIndexOfItemDescription(), -1) << "the refresh closed the description";
  EXPECT_TRUE(page->uiframeTabMenu[1]->spriteNewIcon->sceneObject()->activeSelf());
  // The answer's reward record opens the reward list with what the box gave.
  auto reward = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupItemReward>();
  ASSERT_TRUE(reward);
  ASSERT_EQ(reward->Icons().size(), 1u);
  EXPECT_EQ(reward->Icons()[0]->ItemKey(), 1101001);
}

TEST_F(InventoryPageTest, EachUseTypeOpensItsPopupWithTheItem) {
  // Etc items, one per way of using; a choice box gives a pick of two rewards,
  // a bribe swaps into a speed-up.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":1903001,"KIND":19,"CODE":1903,"INVEN_BTN":5,"SORT":1,"_THAN":"MORE","LEVEL":0},
          {"KEY":1904001,"KIND":19,"CODE":1904,"INVEN_BTN":4,"SORT":2,"_THAN":"MORE","LEVEL":0},
          {"KEY":3101001,"KIND":31,"CODE":3101,"INVEN_BTN":1,"SORT":3,"_THAN":"MORE","LEVEL":0},
          {"KEY":1905001,"KIND":19,"CODE":1905,"INVEN_BTN":2,"SORT":4,"_THAN":"MORE","LEVEL":0},
          {"KEY":1906001,"KIND":19,"CODE":1906,"INVEN_BTN":1,"SORT":5,"_THAN":"MORE","LEVEL":0},
          {"KEY":1907001,"KIND":19,"CODE":1907,"SORT":6,"_THAN":"MORE","LEVEL":0}])",
      true));
  // Loaded with true, as the item rows above are, and the rows from SetUp remain: 2201001 comes
  // from there and is still listed and tapped below.
  ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(R"([{"KEY":1903001,"VALUE":40}])", true));
  // The choice box finds its rewards in steps. Its use row holds VALUE 40, reward row 40 names
  // group 70, and two rows here have CODE 70, so the select popup offers two buttons.
  ASSERT_TRUE(Zov::Table::Manager::item_group.LoadTable(
      R"([{"KEY":1,"CODE":70,"ITEM":1101001,"NUM":1},{"KEY":2,"CODE":70,"ITEM":1201001,"NUM":5}])", false));
  ASSERT_TRUE(Zov::Table::Manager::item_group_reward.LoadTable(R"([{"KEY":40,"GROUP1":70}])", false));
  // The single swap row is for 2201001, which gives its popup one element. 1904001 has the same
  // INVEN_BTN 4 but no swap row, so its press opens nothing.
  ASSERT_TRUE(Zov::Table::Manager::item_swap.LoadTable(
      R"([{"KEY":900,"ITEM_KEY":2201001,"ITEM_NUM":1,"RESULT_KEY":1201001,"RESULT_NUM":1,"LIMIT":0}])", false));
  SetInventory({{2201001, 3}, {1903001, 2}, {1904001, 1}, {3101001, 1}, {1905001, 4}, {1906001, 1}, {1907001, 1}});
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(TabToggle(page, 4));
  namespace P = Zov::Scene::Ui::Content::Popup;
  // INVEN_BTN picks the way of using: 5 selects, 4 exchanges, 2 asks for a count and 1 uses a
  // single item. 3101001 also has 1, yet it goes to a shortcut instead of a popup.
  struct Case {
    int32_t item;
    const char* popup;  // the popup that opens, "" for none
    V shortcuts;
  } cases[] = {
      {1903001, "select", {}},
      {2201001, "exchange", {}},
      {1904001, "", {}},  // put together, but no bribe: nothing to do
      {3101001, "", {"Zov.Shortcut.Node.OpenUiCaptainGacha()"}},
      {1905001, "count", {}},
      {1906001, "single", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    int column = -1, row = -1;
    for (size_t i = 0; i < page->ItemsInCategory().size(); ++i) {
      if (page->ItemsInCategory()[i]->Id != c.item) continue;
      // Seven items take two rows of four. 1905001 is sixth in the held list but fifth once
      // sorted, index 4, which is row 1, column 0.
      row = static_cast<int>(i) / 4;
      column = static_cast<int>(i) % 4;
    }
    ASSERT_GE(column, 0);
    Tap(ItemButton(page, row, column));
    auto description = DescriptionView(page);
    ASSERT_TRUE(description);
    shortcuts.clear();
    Tap(description->uibuttonUse);
    EXPECT_EQ(shortcuts, c.shortcuts);
    const std::string popup = c.popup;
    // All four popups are looked up after each press, so a wrong one opening beside the right one
    // fails as well.
    auto select = Zov::UI_::GetPopUp<P::UiPopupSelectItem>();
    auto exchange = Zov::UI_::GetPopUp<P::UiPopupExchangeItem>();
    auto count = Zov::UI_::GetPopUp<P::UiPopupUseItem>();
    auto single = Zov::UI_::GetPopUp<P::UiPopupUseItemSingle>();
    EXPECT_EQ(static_cast<bool>(select), popup == "select");
    EXPECT_EQ(static_cast<bool>(exchange), popup == "exchange");
    EXPECT_EQ(static_cast<bool>(count), popup == "count");
    EXPECT_EQ(static_cast<bool>(single), popup == "single");
    if (select) {
      EXPECT_EQ(select->ItemButtons().size(), 2u) << "the box's rewards to choose from";
    }
    if (exchange) {
      EXPECT_EQ(exchange->Elements().size(), 1u) << "the bribe's swap";
    }
    if (count) {
      EXPECT_EQ(count->HeldItem()->Id, c.item);
      // Four are held, yet the slider starts at 1 and not at the full amount.
      EXPECT_EQ(count->slider->value(), 1) << "one by default";
    }
    if (single) {
      EXPECT_EQ(single->HeldItem()->Id, c.item);
    }
    // A popup left open would still be found by the lookups of the next case.
    Zov::UI_::CloseAllPopUp();
    Run(0.1);
    // The next case counts entries as rows. A description left under row 0 would occupy entry 1,
    // and the second row of items would then be at entry 2.
    Tap(ItemButton(page, row, column));  // closes the description again
  }
  // An item without a use has no use button.
  const auto& items = page->ItemsInCategory();
  // 1907001 is the one row without INVEN_BTN. It sorts last, at index 6, so it is tapped at row 1,
  // column 2.
  const auto at = std::find_if(items.begin(), items.end(), [](const auto& item) { return item->Id == 1907001; });
  ASSERT_NE(at, items.end());
  const int index = static_cast<int>(at - items.begin());
  Tap(ItemButton(page, index / 4, index % 4));
  ASSERT_TRUE(DescriptionView(page));
  EXPECT_FALSE(DescriptionView(page)->uibuttonUse->sceneObject()->activeSelf());
}

TEST_F(InventoryPageTest, AnItemTheCommandCentreLevelDoesNotAllowExplainsWhyInRed) {
  SetInventory({{1901001, 1}});
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(TabToggle(page, 4));
  Tap(ItemButton(page, 0, 0));
  auto description = DescriptionView(page);
  ASSERT_TRUE(description);
  // LEVEL 3 and "LESS" with no command centre (level 0) is allowed; the level
  // rule is the row's, so a "LESS" row below its level takes the button.
  EXPECT_TRUE(description->uibuttonUse->isEnabled());

  // The row changes from "LESS" to "MORE" while the page is open. With no command centre the level
  // is 0, which is below 3, so the same item is now refused.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":1901001,"KIND":19,"CODE":1901,"INVEN_BTN":5,"SORT":1,"_THAN":"MORE","LEVEL":3}])", false));
  // The open description was built from the old row. The first tap closes it and the second opens
  // it again, which makes it read the new one.
  Tap(ItemButton(page, 0, 0));
  Tap(ItemButton(page, 0, 0));
  description = DescriptionView(page);
  ASSERT_TRUE(description);
  EXPECT_FALSE(description->uibuttonUse->isEnabled());
  const std::string text = description->labelDescription->text();
  // Searched for rather than compared whole, because the reason is added after the item's own
  // text, set off by a blank line and wrapped in colour tags.
  EXPECT_NE(text.find("\n\n[FF5252FF]Needs Command Center level 3 or higher[-]"), std::string::npos) << text;
}

TEST_F(InventoryPageTest, ALessThanRowAboveItsLevelSaysSoInRed) {
  // A command centre of level 5 against "LESS" 3: too high for the box.
  namespace P = Zov::Data::Source::Packet;
  auto center = std::make_shared<P::commandcenter_module>();
  center->module_id = "cc";
  center->module_type = "commandcenter";
  center->level = 5;
  // The module is registered and its data published before the page opens, so the level is already
  // 5 when the description asks for it.
  Zov::Data::Manager::Module::Resister(center);
  Zov::Data::Manager::UpdateSourceData({center});
  SetInventory({{1901001, 1}});
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(TabToggle(page, 4));
  Tap(ItemButton(page, 0, 0));
  auto description = DescriptionView(page);
  ASSERT_TRUE(description);
  EXPECT_FALSE(description->uibuttonUse->isEnabled());
  const std::string text = description->labelDescription->text();
  EXPECT_NE(text.find("\n\n[FF5252FF]Needs Command Center level 3 or lower[-]"), std::string::npos) << text;
}

TEST_F(InventoryPageTest, AProductionBoostItemPointsAtTheMineItWouldBoost) {
  namespace P = Zov::Data::Source::Packet;
  // 180703 boosts gas (offset 3); 180700 names no resource.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":180703,"KIND":18,"CODE":1807,"INVEN_BTN":1,"SORT":1,"_THAN":"MORE","LEVEL":0},
          {"KEY":180700,"KIND":18,"CODE":1807,"INVEN_BTN":1,"SORT":2,"_THAN":"MORE","LEVEL":0}])",
      true));
  struct Mine {
    const char* id;
    int level;
    int64_t boostEnd;  // 0: no boost
  };
  // Makes the given mines the player's whole set of modules. An empty list clears it, which the
  // last case relies on to get rid of the mines of the case before.
  auto arrange = [](const std::vector<Mine>& list) {
    std::vector<std::shared_ptr<P::ModuleBase>> modules;
    for (const auto& m : list) {
      auto mine = std::make_shared<P::mine_module>();
      mine->module_id = m.id;
      mine->module_type = "mine";
      mine->level = m.level;
      mine->resource_type = "gas";
      // A mine without a boost keeps buff_info null. With one, the boost starts at 0 and so is
      // already running.
      if (m.boostEnd) {
        mine->buff_info = std::make_shared<P::mine_module::BuffInfo>();
        mine->buff_info->start_time = 0;
        mine->buff_info->end_time = m.boostEnd;
      }
      modules.push_back(mine);
    }
    Zov::Data::Manager::Module::Arrange(modules);
    Zov::Data::Manager::UpdateSourceData(Zov::Data::SourceDatas(modules.begin(), modules.end()));
  };
  // Far enough ahead that no boost runs out while the test is running.
  const int64_t later = NowSeconds() + 1000;
  // In the first case m4 has the highest level but is boosted, so m2 and m3 tie at level 5 and the
  // earlier one wins. In the second the levels do not count: the boosts end 300, 100 and 200
  // seconds after the common time, so m2 is first.
  struct Case {
    const char* name;
    std::vector<Mine> mines;
    const char* target;  // "" for none
  } cases[] = {
      {"the highest idle mine, the first of equals", {{"m1", 2, 0}, {"m2", 5, 0}, {"m3", 5, 0}, {"m4", 9, later}}, "m2"},
      {"all boosted: the boost that ends first", {{"m1", 2, later + 300}, {"m2", 5, later + 100}, {"m3", 7, later + 200}},
       "m2"},
      {"no mine of the resource", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    arrange(c.mines);
    auto mine = Inv::ProductBoostTargetMine(180703);
    EXPECT_EQ(mine ? mine->ModuleId() : "", c.target);
  }
  EXPECT_FALSE(Inv::ProductBoostTargetMine(180700)) << "no resource, no mine";

  // The description's button: to the mine when there is one, else disabled.
  SetInventory({{180703, 2}, {180700, 1}});
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(TabToggle(page, 3));
  ASSERT_EQ(page->ItemsInCategory().size(), 2u);
  // The loop ended with no mines, so the first set is put back before the description is opened;
  // its target is m2.
  arrange(cases[0].mines);
  Tap(ItemButton(page, 0, 0));
  auto description = DescriptionView(page);
  ASSERT_TRUE(description);
  EXPECT_TRUE(description->uibuttonUse->isEnabled());
  shortcuts.clear();
  Tap(description->uibuttonUse);
  EXPECT_EQ(shortcuts, (V{"Zov.Shortcut.Node.SelectModule(m2)"}));
  EXPECT_FALSE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupUseItemSingle>()) << "no use popup";
  // With a description already open, tapping the other item of the same row moves the selection
  // there. The view is fetched again before its button is checked.
  Tap(ItemButton(page, 0, 1));
  description = DescriptionView(page);
  ASSERT_TRUE(description);
  EXPECT_FALSE(description->uibuttonUse->isEnabled()) << "a boost of no resource";
}

TEST_F(InventoryPageTest, AnExpiringItemCountsDownAndLeavesTheGridJustBeforeItExpires) {
  // 1101002 has SORT 1 and so sits in column 0, before the item that never expires. Column 0 is
  // therefore the one whose countdown is watched.
  SetInventory({{1101001, 5}, {1101002, 1, NowSeconds() + 90}});
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(TabToggle(page, 1));
  ASSERT_EQ(page->ItemsInCategory().size(), 2u);
  Tap(ItemButton(page, 0, 0));
  auto description = DescriptionView(page);
  ASSERT_TRUE(description);
  ASSERT_TRUE(description->labelTime->sceneObject()->activeSelf());
  const std::string first = description->labelTime->text();
  // rfind with position 0 matches at the very start or not at all, so this checks the prefix and
  // leaves the remaining time open.
  EXPECT_EQ(first.rfind("Time left ", 0), 0u) << first;
  Run(2.0);
  EXPECT_NE(description->labelTime->text(), first) << "rewritten every second";

  Tap(ItemButton(page, 0, 0));  // closes it
  const ItemPtrForTest expiring = page->ItemsInCategory()[0];
  // The item leaves the grid 0.5 seconds before it expires, and this stops 0.2 seconds short of
  // that. With 87 seconds left it runs 86.3; the next 0.4 reaches 86.7, just past the change at
  // 86.5.
  Run(Zov::Extension::LeftSeconds(expiring->ExpireTime) - 0.5 - 0.2);
  EXPECT_EQ(page->ItemsInCategory().size(), 2u) << "not yet";
  Run(0.4);
  EXPECT_EQ(page->ItemsInCategory().size(), 1u) << "half a second before its expiry";
  EXPECT_EQ(page->ItemsInCategory()[0]->Id, 1101001);
}

TEST_F(InventoryPageTest, NavigationSelectsAnItemOnItsTabAndTheStoreSideAnswersFalse) {
  SetInventory({{1101001, 5}, {1201001, 2}});
  auto page = Open();
  ASSERT_TRUE(page);
  V results;
  // The item is also listed under All, where the page stands now, but navigation goes to the
  // item's own tab. It is alone there, so its index is 0.
  shell->SelectItemInInventory(1201001, [&](bool found) { results.push_back(found ? "found" : "missing"); });
  Run(0.2);
  EXPECT_EQ(results, (V{"found"}));
  EXPECT_EQ(page->SelectedCategory(), Inv::InventoryTabType::Acceleration);
  EXPECT_EQ(page->togglegroupTab->SelectIndex(), 2);
  EXPECT_EQ(page->SelectedItemIndex(), 0);
  ASSERT_TRUE(DescriptionView(page));

  // The row view is findable by the item, for the guides' pointers.
  auto found = Zov::Scene::FindSceneObject::FindSceneObject::Get("1201001", "Item");
  ASSERT_TRUE(found);
  // The lookup takes the item id as text and must return the very object of the live button, not
  // another one bound to the same item.
  EXPECT_EQ(found.Get(), RowView(page, 0)->ActivatedItemButtons()[0]->sceneObject().Get());
  EXPECT_FALSE(Zov::Scene::FindSceneObject::FindSceneObject::Get("1101001", "Item")) << "not on this tab";

  shell->CloseAllUiFrame();
  shell->FocusInventory(1101001, [&](bool found) { results.push_back(found ? "found" : "missing"); });
  // No time is run between the request and this check, so the callback has to be called before
  // FocusInventory returns.
  EXPECT_EQ(results, (V{"found", "missing"})) << "at once, without the item sub page";
}

// Equipment belongs to no tab: a guide pointing at a piece finds it nowhere,
// and the grid never lists the pieces of no tab for it.
TEST_F(InventoryPageTest, NavigationToAnItemOfNoTabListsNoSuchItems) {
  SetInventory({{1101001, 5}, {1601001, 1}});
  auto page = Open();
  ASSERT_TRUE(page);
  // Moves away from All first. The page opens on All, so without this tap the checks below could
  // not tell a switch back to it from no change at all.
  Tap(TabToggle(page, 1));
  V results;
  shell->SelectItemInInventory(1601001, [&](bool found) { results.push_back(found ? "found" : "missing"); });
  Run(0.2);
  EXPECT_EQ(results, (V{"missing"}));
  EXPECT_EQ(page->SelectedCategory(), Inv::InventoryTabType::All);
  EXPECT_EQ(page->togglegroupTab->SelectIndex(), 0);
  EXPECT_EQ(Grid(page), (std::vector<V>{{"1101001"}}));
  EXPECT_EQ(page->SelectedItemIndex(), -1);
}

TEST_F(InventoryPageTest, ClosingClearsTheShownNewFlagsAndReportsTheClose) {
  SetInventory({{1101001, 5, 0, true}});
  auto page = Open();
  ASSERT_TRUE(page);
  Zov::UI_::ContentRoot()->Back();
  Run(0.1);
  // No tab was changed here: closing alone has to clear the flags of the items on the tab being
  // shown.
  EXPECT_FALSE(Zov::Data::Manager::Common::Inventory()->GetItem(1101001)->IsNew);
  EXPECT_FALSE(page->IsInit());
  EXPECT_NE(std::find(trace.begin(), trace.end(), "trigger UiInventory Close"), trace.end());
}

}  // namespace
}  // namespace InventoryTest
