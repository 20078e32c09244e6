// The GameGuide category: chapters built from the guide tables on the first
// guide record, the server's chapter states, pages and reward items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/categories/game_guide.h"
#include "data/tables/core_text_services.h"
#include "data/tables/table_services.h"
#include "data/tables/manager_decl.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/string_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
using Book = Zov::Data::Target::GameGuide::Book;
using GuideState = Zov::Data::Target::GameGuide::State;
using PageType = Zov::Data::Target::GameGuide::PageType;
namespace Tbl = Zov::Table;

// The two guide rows stand in the order 20, 10, the reverse of their keys, so a test can tell
// table order from key order. Only chapter 20 leads to items: its REWARD 500 finds GROUP1 7000,
// which selects the item_group rows with CODE 7000. Chapter 10 names reward 501, and no row has
// that key.
class GameGuideCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ASSERT_TRUE(Tbl::Manager::str_table.LoadTable(
        R"([{"KEY":1,"ENG":"Fleets"},{"KEY":2,"ENG":"Mines"},{"KEY":3,"ENG":"Move your fleet"},{"KEY":4,"ENG":"Guide"}])",
        false));
    Tbl::TableServices().systemLanguage = [] { return std::string("ENG"); };
    Tbl::InstallCoreTextServices();
    ASSERT_TRUE(Tbl::Manager::event_guide.LoadTable(
        R"([{"KEY":20,"ICON":"ic_fleet","_DESC":1,"REWARD":500},{"KEY":10,"ICON":"ic_mine","_DESC":2,"REWARD":501}])",
        false));
    // Pages of chapter 20 in table order, whatever their SORT.
    ASSERT_TRUE(Tbl::Manager::event_guide_contents.LoadTable(
        R"([{"KEY":1,"STEP":20,"SORT":9,"TYPE":2,"_DESC":"img_fleet"},{"KEY":2,"STEP":10,"SORT":1,"TYPE":1,"_DESC":"2"},
            {"KEY":3,"STEP":20,"SORT":1,"TYPE":1,"_DESC":"3"}])",
        false));
    ASSERT_TRUE(Tbl::Manager::event_base.LoadTable(R"([{"KEY":117,"_NAME":4}])", false));
    ASSERT_TRUE(Tbl::Manager::item_group_reward.LoadTable(R"([{"KEY":500,"GROUP1":7000}])", false));
    // Three rows share CODE 7000. In key order they name items 999, 902 and 901, and item_base
    // below has no 999. Row 4 repeats item 901 under CODE 7001, so a lookup that ignored the code
    // would give an extra entry.
    ASSERT_TRUE(Tbl::Manager::item_group.LoadTable(
        R"([{"KEY":3,"CODE":7000,"ITEM":901,"NUM":5},{"KEY":1,"CODE":7000,"ITEM":999,"NUM":1},
            {"KEY":2,"CODE":7000,"ITEM":902,"NUM":2},{"KEY":4,"CODE":7001,"ITEM":901,"NUM":8}])",
        false));
    ASSERT_TRUE(Tbl::Manager::item_base.LoadTable(R"([{"KEY":901},{"KEY":902}])", false));
    Manager::Reset();
  }
  void TearDown() override {
    // This resets the table Manager, not the store's Manager that SetUp resets. The tables are
    // static, so their rows would otherwise stay loaded for the next test in the process.
    Tbl::Manager::Reset();
    LoopFixture::TearDown();
  }
  // The record is built from a pointer to the caller's dictionary. A braced argument is a
  // temporary that lives to the end of the full expression, so call this inside the
  // UpdateSourceData statement, as the tests do.
  static std::shared_ptr<P::GameGuideStates> States(const Zov::X::Dict<int32_t>& states) {
    return std::make_shared<P::GameGuideStates>(&states);
  }
};

TEST_F(GameGuideCategoryTest, TheFirstRecordBuildsEveryChapterWithItsPages) {
  EXPECT_TRUE(Manager::GameGuide::Books().empty());
  const Zov::X::Dict<int32_t> none;
  // An empty record is enough to build the books, because the chapters come from the tables.
  Manager::UpdateSourceData({std::make_shared<P::GameGuideRewards>(&none)});
  const auto& books = Manager::GameGuide::Books();
  ASSERT_EQ(books.size(), 2u);
  EXPECT_EQ(books[0]->MetaKey, 20);
  EXPECT_EQ(books[0]->Chapter, "20");
  EXPECT_EQ(books[0]->ListIconName, "ic_fleet");
  EXPECT_EQ(books[0]->Description, "Fleets");
  EXPECT_EQ(books[0]->State_, GuideState::None);
  ASSERT_EQ(books[0]->Pages.size(), 2u);
  // Pages are numbered from 1 within their chapter. The SORT values 9 and 1 would put these two
  // the other way round if they were used.
  EXPECT_EQ(books[0]->Pages[0].PageNumber, 1);
  EXPECT_EQ(books[0]->Pages[0].Type, PageType::Image);
  EXPECT_EQ(books[0]->Pages[0].Content, "img_fleet");
  EXPECT_EQ(books[0]->Pages[1].PageNumber, 2);
  // A text page's _DESC is a string key, here "3", while the image page above keeps its _DESC as
  // the image name.
  EXPECT_EQ(books[0]->Pages[1].Content, "Move your fleet");
  EXPECT_EQ(books[1]->Pages.size(), 1u);
  EXPECT_EQ(Manager::GameGuide::EventName(), "Guide");
}

TEST_F(GameGuideCategoryTest, StatesGoToTheirChaptersAndSurviveLaterRecords) {
  Manager::UpdateSourceData({States({{"10", 1}, {"99", 2}})});
  Manager::UpdateSourceData({States({{"20", 1}})});
  Manager::UpdateSourceData({States({{"20", 2}})});  // the later state wins
  const auto& books = Manager::GameGuide::Books();
  ASSERT_EQ(books.size(), 2u);  // no chapter for "99"
  EXPECT_EQ(books[0]->State_, GuideState::RewardReceived);
  // Chapter 10 was named only in the first of the three records, so a record changes the chapters
  // it lists and leaves the others as they were.
  EXPECT_EQ(books[1]->State_, GuideState::Complete);

  Manager::Reset();
  EXPECT_TRUE(Manager::GameGuide::Books().empty());
}

TEST_F(GameGuideCategoryTest, RewardItemsComeFromTheFirstGroupOnceAndSkipUnknownItems) {
  ZovTest::LogCapture log;
  Manager::UpdateSourceData({States({})});
  const Book& book = *Manager::GameGuide::Books()[0];
  EXPECT_EQ(book.RewardItems(), (std::vector<Book::RewardItem>{{902, 2}, {901, 5}}));  // by group row key
  EXPECT_TRUE(log.Contains("999"));
  // A fresh lookup could not give two items after this load: it would find one if the load
  // replaces the old rows and three if it adds to them.
  ASSERT_TRUE(Tbl::Manager::item_group.LoadTable(R"([{"KEY":1,"CODE":7000,"ITEM":902,"NUM":40}])", false));
  EXPECT_EQ(book.RewardItems().size(), 2u);  // kept from the first use
  EXPECT_TRUE(Manager::GameGuide::Books()[1]->RewardItems().empty());  // no reward row
}

}  // namespace
