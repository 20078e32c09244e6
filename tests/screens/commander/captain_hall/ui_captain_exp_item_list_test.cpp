// Feeding experience items to a captain: the captain's level and experience,
// the owned experience items in the shop's order (unlisted ones last), the
// use button refused at the level cap, and the experience notice that
// toasts the gain, shows a level-up and closes the page once nothing more
// can be fed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/commander/captain_hall/ui_captain_exp_item_list.h"
#include "ui/content/fx/ui_popup_captain_level_up.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace CaptainExpItemListTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace MT = Zov::Scene::Ui::Content::Module::MotherTower;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Page = MT::UiCaptainExpItemList;
using Row = MT::UiFrameScrollViewItemExp;

// Runs the page against hand-made tables and a small store, then drives it by taps and by packets
// given to the data manager. SetUp fills both before a page opens, OpenPage shows a captain by its
// list key, Rows and Keys read the list back, and Notice delivers an experience gain. The tables
// are static and outlive a test, so TearDown has to empty what SetUp loaded.
class CaptainExpItemListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The store is reset before the tables and packets go in, so each test starts from the same two
  // captains and four items. An ASSERT that fails here ends SetUp, and the test body is then
  // skipped.
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiCaptainExpItemList", "UiPopupShortcutAcquire", "UiPopupCaptainLevelUp"});
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"rin","USE":1,"GRADE":1,"_NAME":510001},{"KEY":"top","USE":1,"GRADE":1,"_NAME":100201}])", false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"rin_2","LIST_KEY":"rin","STAR":2},{"KEY":"top_2","LIST_KEY":"top","STAR":2}])", false));
    // Both captains are of star 2, so the cap for both is level 10: rin at level 4 can still be
    // fed, top at level 10 cannot.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"5"},{"KEY":"HERO_LEVEL_MAX_STAR_2","VALUE":"10"}])", false));
    // Level 4 needs 2,000 within the level; 5,000 in all to reach level 5.
    ASSERT_TRUE(T::Manager::hero_exp.LoadTable(
        R"([{"LEVEL":4,"EXP_1":2000,"EXP_STACK_1":5000},{"LEVEL":10,"EXP_1":9000,"EXP_STACK_1":60000}])", false));
    // The level-up popup reads the statistics of both levels.
    ASSERT_TRUE(T::Manager::hero_status.LoadTable(R"([{"KEY":"top_09","_CMD_2":100},{"KEY":"top_10","_CMD_2":120}])", false));
    // Three experience items and a piece; the shop lists 13020002 before 13020001, not 13020003.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":13020001,"KIND":13,"CODE":1302,"_NAME":100200},{"KEY":13020002,"KIND":13,"CODE":1302,"_NAME":100201},
            {"KEY":13020003,"KIND":13,"CODE":1302,"_NAME":100203},{"KEY":21000005,"KIND":21}])",
        false));
    // SORT puts 13020002 (10) before 13020001 (20), the reverse of their key order, so a list
    // sorted by key would fail the order test.
    ASSERT_TRUE(T::Manager::store_consume.LoadTable(
        R"([{"KEY":1,"ITEM":13020001,"SORT":20},{"KEY":2,"ITEM":13020002,"SORT":10}])", false));
    // The first value is the base key, which carries the star, and the second is the list key.
    // Pages are opened by list key, while the experience notice names the base key.
    std::vector<P::hero> heroes;
    for (const auto& [base, list, level, exp] :
         std::vector<std::tuple<const char*, const char*, int, int>>{{"rin_2", "rin", 4, 4200}, {"top_2", "top", 10, 60000}}) {
      P::hero h;
      h.hero_id = base;
      h.hero_name = list;
      h.level = level;
      h.exp = exp;
      heroes.push_back(h);
    }
    // The held items are in neither key order nor shop order, and the piece 21000005 has the
    // largest amount, so the list has to filter and sort by itself.
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::Heroes>(heroes),
         std::make_shared<P::Items>(Held({{13020003, 1}, {13020001, 5}, {21000005, 9}, {13020002, 2}}))});
    StepFrames(2);
  }
  // Empties the seven tables SetUp loads. A table added to SetUp needs its line here too, or its
  // rows stay for the tests that run afterwards.
  void TearDown() override {
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::hero_exp.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::store_consume.dicData.Clear();
    T::Manager::hero_status.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Turns pairs of key and amount into item packets. An amount of 0 is kept as an item, which is
  // how a test says that a stack was used up.
  static std::vector<P::Item> Held(const std::vector<std::pair<int32_t, int32_t>>& counts) {
    std::vector<P::Item> items;
    for (const auto& [key, amount] : counts) {
      P::Item item;
      item.item_id = std::to_string(key);
      item.amount = amount;
      items.push_back(item);
    }
    return items;
  }
  // Gives the captain after the page is opened, then steps enough frames for the list to be
  // filled. The result is null when the page did not open, so callers assert it first.
  Ref<Page> OpenPage(const std::string& listKey) {
    auto page = Zov::UI_::OpenContent<Page>(ToLocalize(Page::kTextTitle));
    if (page) page->SetContent(listKey);
    StepFrames(25);
    return page;
  }
  // Takes the table's items in their order and leaves out inactive ones and those of another
  // class, so a row that is switched off does not count as shown.
  static std::vector<Ref<Row>> Rows(const Ref<Page>& page) {
    std::vector<Ref<Row>> rows;
    for (const auto& item : page->uiframeList->tableView->ItemList()) {
      if (auto row = item.As<Row>(); row && row->sceneObject()->activeSelf()) rows.push_back(row);
    }
    return rows;
  }
  static std::vector<int32_t> Keys(const Ref<Page>& page) {
    std::vector<int32_t> keys;
    for (const auto& row : Rows(page)) keys.push_back(row->ItemKey());
    return keys;
  }
  // The gain is carried by the packet itself, as the level and experience before and after; the
  // captain in the store is not changed by this helper.
  void Notice(const std::string& heroId, int beforeLevel, int beforeExp, int level, int exp) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::NotifyHeroAddExp>(heroId, beforeLevel, beforeExp, level, exp)});
    StepFrames(25);
  }
};

// The label shows progress within the level. Level 4 ends at 5,000 in all and is 2,000 long, so it
// starts at 3,000, and rin's 4,200 is 1,200 into it. Row 1 is 13020001, of which five are held.
TEST_F(CaptainExpItemListTest, TheCaptainAndItsItemsInTheShopOrder) {
  auto page = OpenPage("rin");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelLevel->text(), "Lv.4");
  EXPECT_EQ(page->labelExp->text(), "1,200/2,000");
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{13020002, 13020001, 13020003})) << "by the shop's sort, unlisted last";
  const auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1]->labelCount->text(), "5");
  EXPECT_EQ(rows[1]->labelName->text(), ToLocalize(100200));
  EXPECT_FALSE(page->labelEmpty->sceneObject()->activeSelf());

  // An unknown captain leaves the captain part as it was.
  page->SetContent("nobody");
  EXPECT_EQ(page->labelLevel->text(), "Lv.4");
  EXPECT_EQ(page->labelExp->text(), "1,200/2,000");
}

TEST_F(CaptainExpItemListTest, AtTheLevelCapAnItemIsRefused) {
  auto page = OpenPage("top");
  ASSERT_TRUE(page);
  const auto rows = Rows(page);
  ASSERT_FALSE(rows.empty());
  Tap(rows[0]->buttonUse);
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(Row::kTextMaxLevel));
}

// A captain that reaches its level cap while the page is open (a change of
// the captain list, the items unchanged) has its use refused from then on.
TEST_F(CaptainExpItemListTest, ACaptainThatReachesItsCapWhileOpenIsRefusedAtTheNextUse) {
  // The page and its rows are made while rin is at level 4, so the refusal below has to come from
  // the level at the time of the tap.
  auto page = OpenPage("rin");
  ASSERT_TRUE(page);
  std::vector<P::hero> heroes;
  for (const char* base : {"rin_2", "top_2"}) {
    P::hero h;
    h.hero_id = base;
    // The list key is the first three letters of the base key: "rin_2" gives "rin".
    h.hero_name = std::string(base).substr(0, 3);
    h.level = 10;
    h.exp = 60000;
    heroes.push_back(h);
  }
  // Only the captains are posted. The three rows are still expected afterwards, since the items
  // did not change.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(heroes)});
  StepFrames(25);
  EXPECT_EQ(page->labelLevel->text(), "Lv.10");
  const auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 3u);
  Tap(rows[0]->buttonUse);
  StepFrames(25);
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(Row::kTextMaxLevel));
  // The popup is known to the row by name, so its class is looked up first and then asked for
  // among the open popups.
  if (const auto type = Zov::UI_::FrameClassByName(Row::kUsePopup)) {
    EXPECT_FALSE(Zov::UI_::GetPopUp(*type)) << "no count popup opens";
  }
}

TEST_F(CaptainExpItemListTest, NoItemShowsTheEmptyTextAndTheMoveButtonWhereToGetOne) {
  // The stacks are posted with amount 0 before the page opens: an item that is known but used up
  // must not get a row.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::Items>(Held({{13020001, 0}, {13020002, 0}, {13020003, 0}}))});
  auto page = OpenPage("rin");
  ASSERT_TRUE(page);
  EXPECT_TRUE(Keys(page).empty());
  EXPECT_TRUE(page->labelEmpty->sceneObject()->activeSelf());
  EXPECT_EQ(page->labelEmpty->text(), ToLocalize(Page::kTextEmpty));
  Tap(page->buttonMove);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>());
}

TEST_F(CaptainExpItemListTest, TheExperienceNoticeToastsTheGainAndClosesThePageWhenNothingMoreCanBeFed) {
  // Items left and below the cap: the page stays.
  auto page = OpenPage("rin");
  ASSERT_TRUE(page);
  // The toast is worked out from the notice alone: 4,500 - 3,000 = 1,500. The store still has rin
  // at 4,200, which would give 300. The level is 4 before and after, so no level-up popup is
  // expected.
  Notice("rin_2", 4, 3000, 4, 4500);
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), "Experience +1,500");
  EXPECT_TRUE(page->IsOpened());
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Fx::CaptainLevelUp::UiPopupCaptainLevelUp>());

  // The last item used up: the page closes after its toast.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::Items>(Held({{13020001, 0}, {13020002, 0}, {13020003, 0}}))});
  // The empty stacks must arrive before the notice, because the notice is what makes the page look
  // whether anything is left to feed.
  StepFrames(2);
  Notice("rin_2", 4, 4500, 4, 4600);
  EXPECT_EQ(ui->toasts.back(), "Experience +100");
  EXPECT_FALSE(page->IsOpened());
}

// Going from 9 to 10 reaches the cap of star 2, so the page closes although eight experience items
// are still held. The gain is 60,000 - 50,000 = 10,000, and the popup uses the status rows top_09
// and top_10.
TEST_F(CaptainExpItemListTest, ALevelUpToTheCapShowsItsPopupAndClosesThePageWithItemsLeft) {
  auto page = OpenPage("top");
  ASSERT_TRUE(page);
  Notice("top_2", 9, 50000, 10, 60000);
  EXPECT_EQ(ui->toasts.back(), "Experience +10,000");
  EXPECT_TRUE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Fx::CaptainLevelUp::UiPopupCaptainLevelUp>());
  EXPECT_FALSE(page->IsOpened());
}

}  // namespace
}  // namespace CaptainExpItemListTest
