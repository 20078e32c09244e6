// The attendance book as the player meets it: one tab per book from two
// books on, the chosen book's days with their states, a claim of a ready day
// then the books and the menu again, the item of any other day, the buy bar
// while a book is not bought, and the day the list centres.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/records/fund_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/attendance/ui_attendance_book.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/common/common_fixture.h"

namespace AttendanceBookTest {
namespace {

namespace AB = Zov::Scene::Ui::Content::Module::FundCenter::AttendanceBook;
namespace S = Zov::Scene::Ui::Content::StoreBM;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;

constexpr const char* kList = "/api/user/account/fund/list";
constexpr const char* kReceive = "/api/user/account/fund/attendance/receive";
constexpr const char* kMenuReward = "/api/user/account/fund/menu_reward";
// Whole seconds since the epoch, the unit END_TIME uses in the book records below.
constexpr int64_t kNow = 1'800'000'000;

// Builds one entry of fund_list. Days are numbered from 1 in the order of the states, and each
// day's amount is ten times its number: states {2, 1, 0} give days 1 to 3 with amounts 10, 20 and
// 30. Different amounts let a test tell from an item shortcut which day was tapped.
std::string Book(int id, int isBuy, const std::vector<int>& states) {
  std::string days;
  for (size_t i = 0; i < states.size(); ++i) {
    days += std::string(i ? "," : "") + R"({"COM_ID":)" + std::to_string(i + 1) +
            R"(,"ITEM_ID":11010001,"AMOUNT":)" + std::to_string(10 * (i + 1)) + R"(,"STATE":)" +
            std::to_string(states[i]) + "}";
  }
  // The product key is the text 700 followed by the id, so book 2 gets 7002. The end lies 3661
  // seconds after kNow, which a bought book's title shows as 01:01:01.
  return R"({"ID":)" + std::to_string(id) + R"(,"PRODUCT_KEY":700)" + std::to_string(id) + R"(,"NAME":"Book )" +
         std::to_string(id) + R"(","DESC":"Daily","BANNER":"book","IS_BUY":)" + std::to_string(isBuy) +
         R"(,"END_TIME":)" + std::to_string(kNow + 3661) + R"(,"ITEM":[)" + days + "]}";
}

// A null reference counts as not shown. The check uses activeInHierarchy, so a widget under a
// hidden parent is not shown either, whatever its own flag says.
template <class C_>
bool Shown(const Ref<C_>& c) {
  return c && c->sceneObject()->activeInHierarchy();
}

// Opens the page over faked answers and replaces the purchase and shortcut seams with recorders,
// so a test reads what the page asked for as plain strings.
class AttendanceBookTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiAttendanceBook"});
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":101939}])", false));
    // The clock counts units of 100 ns, so the seconds are multiplied by ten million; the product,
    // 1.8e16, fits in 64 bits.
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
    auto& seams = S::StorePurchaseSeamsOf();
    seams.GetPurchasePriceStringByCulture = [](int32_t key) { return "$" + std::to_string(key); };
    // The purchase stays pending: its callback is kept in receipt, and the test decides when and
    // how the store answers.
    seams.BuyProductEventID = [this](int32_t key, int32_t eventId, int32_t id, std::function<void(bool)> done) {
      bought.push_back(std::to_string(key) + "/" + std::to_string(eventId) + "/" + std::to_string(id));
      receipt = std::move(done);
    };
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [this](const std::string& node,
                                                                        const std::vector<std::string>& values) {
      std::string run = node;
      for (const auto& v : values) run += " " + v;
      shortcuts.push_back(run);
    };
  }
  // The seams are shared by the whole test program and their lambdas hold this fixture's address,
  // so they must be cleared before the fixture is destroyed.
  void TearDown() override {
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = nullptr;
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The answer has to be in place before SetContent, which makes the page ask for the list. A page
  // that fails to open is reported with EXPECT, because ASSERT cannot be used in a function that
  // returns a value; callers assert the result themselves.
  Ref<AB::UiAttendanceBook> OpenPage(const std::string& books) {
    answers[kList] = R"({"status":0,"fund_list":[)" + books + "]}";
    auto page = Zov::UI_::OpenContent<AB::UiAttendanceBook>(std::string("Book"));
    EXPECT_TRUE(page);
    if (page) page->SetContent(200003);
    Settle();
    return page;
  }
  // Purchases are recorded as key/event/book id, shortcuts as the node followed by its values,
  // separated by spaces.
  std::vector<std::string> bought, shortcuts;
  std::function<void(bool)> receipt;
};

TEST(AttendanceBookRules, TheListCentresTheFirstReadyDayElseTheLastClaimedOne) {
  AB::AttendanceProduct book;
  for (int i = 1; i <= 5; ++i) {
    AB::AttendanceDay day;
    day.COM_ID = i;
    // Days 1 to 3 are claimed (2), day 4 is ready (1) and day 5 is shut (0).
    day.STATE = i <= 3 ? 2 : (i == 4 ? 1 : 0);
    book.ITEM.push_back(day);
  }
  EXPECT_EQ(AB::AttendanceFocusDay(book, 5), 1) << "not bought";
  book.IS_BUY = 1;
  EXPECT_EQ(AB::AttendanceFocusDay(book, 5), 4);
  // Index 3 is day 4. With days 1 to 4 claimed and none ready the answer is 4 again, now by the
  // rule for claimed days.
  book.ITEM[3].STATE = 2;
  EXPECT_EQ(AB::AttendanceFocusDay(book, 5), 4) << "the last claimed day";
  // With three slots day 4 has no slot to centre, so the focus falls back to day 1.
  EXPECT_EQ(AB::AttendanceFocusDay(book, 3), 1) << "beyond the slots";
  for (auto& day : book.ITEM) day.STATE = 0;
  EXPECT_EQ(AB::AttendanceFocusDay(book, 5), 1);
}

TEST_F(AttendanceBookTest, TwoBooksShowTabsAndAReadyDayIsClaimed) {
  auto page = OpenPage(Book(1, 1, {2, 1, 0}) + "," + Book(2, 0, {0, 0}));
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->widgetTabBar));
  const auto tabs = page->TabButtons();
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_EQ(tabs[0]->labelName[0]->text(), "Book 1");
  EXPECT_EQ(page->SelectedProductId(), 1);
  EXPECT_EQ(page->labelTitle->text(), Zov::Text::Format(ToLocalize(101562), "01:01:01"));
  ASSERT_EQ(page->Slots().size(), 3u);
  EXPECT_TRUE(Shown(page->Slots()[0]->widgetComplete));
  EXPECT_TRUE(Shown(page->Slots()[1]->widgetAvailable));
  EXPECT_EQ(page->Slots()[1]->labelDay->text(), Zov::Text::Format(ToLocalize(102284), 2));
  EXPECT_FALSE(Shown(page->widgetBottom)) << "bought";

  // Drops the calls made while opening, so the next check sees the claim's calls alone.
  TakeCalls();
  Tap(page->Slots()[1]);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kReceive, kList, kMenuReward}));
  // The claim was the first of the last three requests, so its body is third from the end.
  const std::string claim = bodies[bodies.size() - 3];
  EXPECT_NE(claim.find(R"("fund_key":1)"), std::string::npos) << claim;
  EXPECT_NE(claim.find(R"("day":"2")"), std::string::npos) << claim;
  EXPECT_EQ(ui->toasts, V{ToLocalize(101928)});
  EXPECT_EQ(page->SelectedProductId(), 1) << "the re-list keeps the book";

  // A shut day shows its item.
  Tap(page->Slots()[2]);
  EXPECT_TRUE(TakeCalls().empty());
  // The 30 is day 3's amount, which shows that the tapped day's own item was opened.
  EXPECT_EQ(shortcuts, V{"Zov.Shortcut.Node.OpenUiPopupPackageItemInfo 11010001 30"});

  // The second book: not bought, the buy bar with its price.
  Tap(tabs[1]);
  EXPECT_EQ(page->SelectedProductId(), 2);
  EXPECT_EQ(page->labelTitle->text(), ToLocalize(101022));
  EXPECT_TRUE(Shown(page->widgetBottom));
  EXPECT_EQ(page->labelPrice->text(), "$7002");
  Tap(page->buttonBuy);
  EXPECT_EQ(bought, V{"7002/200003/2"});
  ASSERT_TRUE(receipt);
  receipt(true);
  Settle();
  // Calls were last taken after the item tap, so this also proves that choosing the tab and
  // pressing buy sent no request of their own before the receipt.
  EXPECT_EQ(TakeCalls(), (V{kList, kMenuReward}));
}

// Each list of books redraws the tabs: fewer books hide the tabs they do not
// need, and more show them again before any is made.
TEST_F(AttendanceBookTest, EachListShowsOneTabPerBookAndMakesOnlyTheMissingOnes) {
  auto page = OpenPage(Book(1, 1, {2}) + "," + Book(2, 0, {0}) + "," + Book(3, 0, {0}));
  ASSERT_TRUE(page);
  // Each case gives the book ids of the next list and the number of toggles that must exist after
  // it. Two books show two tabs while the third toggle stays hidden in the group; three books use
  // it again.
  for (const auto& [ids, made] : std::vector<std::pair<std::vector<int>, size_t>>{{{1, 2}, 3}, {{1, 2, 3}, 3}}) {
    std::string books;
    for (int id : ids) books += (books.empty() ? "" : ",") + Book(id, 0, {0});
    answers[kList] = R"({"status":0,"fund_list":[)" + books + "]}";
    page->SetContent(200003);
    Settle();
    const auto tabs = page->TabButtons();
    ASSERT_EQ(tabs.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(tabs[i]->IdInTab, ids[i]);
    EXPECT_EQ(page->toggleGroupTab->Members(true).size(), made) << "never more tabs than the longest list";
  }
}

// A bought book's end at either end of its range (a bad record) shows no time
// left or a very long one, and its countdown runs on.
TEST_F(AttendanceBookTest, ABoughtBooksEndAtTheEndsOfItsRangeShowsNoTimeOrALongOne) {
  const struct {
    int64_t end;
    // The long time is 922337203685 seconds, the most whole seconds a signed 64-bit count of 100
    // ns units can hold. The time left stays at that limit, so it reads the same after the
    // countdown has run for 1.5 seconds.
    const char* left;
  } cases[] = {{INT64_MIN, "00:00:00"}, {INT64_MAX, "10675199d 02:48:05"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    std::string book = Book(1, 1, {2, 0});
    // This text must match what Book writes, character for character; otherwise find returns npos
    // and replace throws.
    const std::string end = R"("END_TIME":)" + std::to_string(kNow + 3661);
    book.replace(book.find(end), end.size(), R"("END_TIME":)" + std::to_string(c.end));
    auto page = OpenPage(book);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->labelTitle->text(), Zov::Text::Format(ToLocalize(101562), c.left));
    RunFor(1.5);
    EXPECT_EQ(page->labelTitle->text(), Zov::Text::Format(ToLocalize(101562), c.left));
    page->Close();
    StepFrames(25);
  }
}

TEST_F(AttendanceBookTest, OneBookShowsNoTabsAndAReadyDayHidesTheBuyBar) {
  // Day 1 is ready in a book that is not bought, the one combination here where the purchase flag
  // alone would show the buy bar.
  auto page = OpenPage(Book(5, 0, {1, 0}));
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(page->widgetTabBar));
  EXPECT_EQ(page->SelectedProductId(), 5);
  ASSERT_EQ(page->Slots().size(), 2u);
  EXPECT_FALSE(Shown(page->widgetBottom)) << "a claimable day hides the bar even unbought";
}

// The banner sits under the tab bar while there are tabs and takes the bar's
// place when a single book is left; the day list always starts under the
// banner, down to the buy bar or the page's foot.
TEST_F(AttendanceBookTest, TheBannerMovesUpToTheTabBarsTopWhenOneBookIsLeft) {
  // Neither book is bought or has a ready day, so the buy bar is up and the list's lower edge can
  // be measured against it.
  auto page = OpenPage(Book(1, 0, {0, 0}) + "," + Book(2, 0, {0}));
  ASSERT_TRUE(page);
  auto root = page->widgetRoot->transform();
  // Sides are taken relative to the page's root, so edges of different widgets compare directly.
  // Index 1 is the top edge and index 3 the bottom, with y growing upwards.
  auto top = [&](const auto& w) { return w->GetSides(root)[1].y; };
  auto bottom = [&](const auto& w) { return w->GetSides(root)[3].y; };
  ASSERT_TRUE(Shown(page->widgetTabBar));
  // Measured now, because the second half compares the banner with the place the bar held before
  // it was hidden.
  const float barTop = top(page->widgetTabBar), barBottom = bottom(page->widgetTabBar);
  // A bar without height would let the banner pass the later check without having moved.
  ASSERT_LT(barBottom, barTop);
  EXPECT_FLOAT_EQ(top(page->widgetBanner), barBottom);
  EXPECT_FLOAT_EQ(top(page->widgetBanner) - bottom(page->widgetBanner), 140.0f);
  EXPECT_FLOAT_EQ(top(page->widgetItemList), bottom(page->widgetBanner));
  EXPECT_FLOAT_EQ(bottom(page->widgetItemList), bottom(page->widgetRoot) + page->widgetBottom->height())
      << "down to the buy bar";

  // The single book left is bought, so this one list takes away both the tab bar and the buy bar.
  answers[kList] = R"({"status":0,"fund_list":[)" + Book(3, 1, {2, 0}) + "]}";
  page->SetContent(200003);
  Settle();
  EXPECT_FALSE(Shown(page->widgetTabBar));
  EXPECT_EQ(page->SelectedProductId(), 3);
  EXPECT_FLOAT_EQ(top(page->widgetBanner), barTop) << "moved up into the bar's place";
  EXPECT_FLOAT_EQ(top(page->widgetBanner) - bottom(page->widgetBanner), 140.0f);
  EXPECT_FLOAT_EQ(top(page->widgetItemList), bottom(page->widgetBanner));
  EXPECT_FALSE(Shown(page->widgetBottom));
  EXPECT_FLOAT_EQ(bottom(page->widgetItemList), bottom(page->widgetRoot)) << "no buy bar: to the foot";
}

}  // namespace
}  // namespace AttendanceBookTest
