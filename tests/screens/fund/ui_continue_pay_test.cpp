// Continue pay as the player meets it: the days with what was paid and what
// is still needed, a payout collected and the page asking again, the
// completion popup by the run's state, and the exchange refused without the
// exchange item.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <limits>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/fund_records.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/continue/ui_continue_pay.h"
#include "ui/kit/element_button.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_popups/ui_popup_exchange_item.h"

namespace ContinuePayTest {
namespace {

namespace C = Zov::Scene::Ui::Content::Module::FundCenter::ContinuePay;
namespace S = Zov::Scene::Ui::Content::StoreBM;
using Engine::Ref;
using V = std::vector<std::string>;

constexpr const char* kList = "/api/user/account/fund/list";
constexpr const char* kReceive = "/api/user/account/fund/continue_pay/receive";
constexpr const char* kComplete = "/api/user/account/fund/continue_pay/receive/complete";
constexpr const char* kReward = "/api/user/account/fund/reward";
constexpr int32_t kEvent = 200006;
constexpr int64_t kNow = 1'800'000'000;

// One day of the answer: paid is the credits one payout costs, max the payouts a day offers,
// record what was paid that day, and receipt the payouts still left. State 0 is still running, 1
// has a payout to collect and 2 is over.
struct Day {
  int day, paid, max, state, record, receipt;
};

// Each day carries two rewards of the same item. The accent flag reaches only the first of them,
// so the second is a plain one to compare with.
std::string Mission(const Day& d, bool accent) {
  return R"({"DAY":)" + std::to_string(d.day) + R"(,"PAID_GOLD":)" + std::to_string(d.paid) + R"(,"MAX_AMOUNT":)" +
         std::to_string(d.max) + R"(,"STATE":)" + std::to_string(d.state) + R"(,"RECORD_PAID_GOLD":)" +
         std::to_string(d.record) + R"(,"RECEIPT_AMOUNT":)" + std::to_string(d.receipt) +
         R"(,"ITEM":[{"COM_ID":1,"ITEM_ID":11010001,"AMOUNT":5,"ACCENT":)" + (accent ? "1" : "0") +
         R"(},{"COM_ID":2,"ITEM_ID":11010001,"AMOUNT":1,"ACCENT":0}]})";
}

// Only the first day is given an accented reward. The event ends 2 x 86400 + 3661 seconds after
// kNow, which the countdown shows as "2d 01:01:01". completeState drives the completion popup: 0
// is not complete, 1 is ready to collect.
std::string Product(const std::vector<Day>& days, int completeState) {
  std::string missions;
  for (size_t i = 0; i < days.size(); ++i) missions += (i ? "," : "") + Mission(days[i], i == 0);
  return R"({"status":0,"fund_list":[{"NAME":"Pay every day","BANNER":"continue_1","DESC":"","DETAIL":"Buy each day",)"
         R"("START_TIME":)" + std::to_string(kNow - 60) + R"(,"END_TIME":)" + std::to_string(kNow + 2 * 86400 + 3661) +
         R"(,"COMPLETE_STATE":)" + std::to_string(completeState) +
         R"(,"EXCHANGE_ITEM":11010009,"COMPLETE_REWARD":[{"COM_ID":9,"ITEM_ID":11010001,"AMOUNT":50,"ACCENT":1}],)"
         R"("MISSION":[)" + missions + "]}]}";
}

template <class C_>
bool Shown(const Ref<C_>& c) {
  return c && c->sceneObject()->activeInHierarchy();
}

// Tells whether a reward is highlighted, from the two effect widgets found by name under it. A
// missing widget, or one effect shown without the other, fails the test here as well as giving
// false.
bool Accented(const Ref<Zov::Scene::Ui::Content::UiItem>& item) {
  auto inner = item->transform()->Find("widget:fx_inner");
  auto outer = item->transform()->Find("widget:fx_outer");
  EXPECT_TRUE(inner && outer);
  const bool in = inner && inner->sceneObject()->activeInHierarchy();
  const bool out = outer && outer->sceneObject()->activeInHierarchy();
  EXPECT_EQ(in, out) << "both effects or neither";
  return in && out;
}

class ContinuePayTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiContinuePay", "UiPopupContinuePayTarget", "MessageBox"});
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":101939}])", false));
    // The clock is set in ticks of 100 nanoseconds, ten million to a second, while the answers
    // hold plain seconds. Fixing it at kNow makes the remaining time the same on each run.
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
    // Counts the visits to the package store instead of opening it. The lambda captures this
    // fixture, so TearDown must put the default seams back.
    S::StorePurchaseSeamsOf().OpenUiPackageStore = [this](const std::string&, int32_t) { ++storeRuns; };
    answers[kReward] = R"({"status":0,"menu":[]})";
  }
  void TearDown() override {
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<C::UiContinuePay> OpenPage() {
    auto page = Zov::UI_::OpenContent<C::UiContinuePay>(std::string("Continue"));
    EXPECT_TRUE(page);
    // Returns early so that a page that failed to open is not dereferenced; each test then stops
    // at its own ASSERT.
    if (!page) return page;
    page->SetContent(kEvent);
    Settle();
    return page;
  }
  // The day entries the list shows, in list order.
  std::vector<Ref<C::UiContinuePayItem>> Days(const Ref<C::UiContinuePay>& page) {
    std::vector<Ref<C::UiContinuePayItem>> shown;
    for (auto& day : page->scrollview->sceneObject()->GetComponentsInChildren<C::UiContinuePayItem>(false)) {
      // The page's scrollviewitemDay can be found among the same children, but it stands for no
      // day of the answer, so it is left out of the count.
      if (day != page->scrollviewitemDay) shown.push_back(day);
    }
    // The order of the children need not be the order on screen, so the entries are sorted by
    // height, topmost first. This makes days[0] the first day of the list.
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
      return a->transform()->localPosition().y > b->transform()->localPosition().y;
    });
    return shown;
  }
  int storeRuns = 0;
};

TEST_F(ContinuePayTest, EachDayShowsPaidAndNeededCreditsAndTheButtonOfItsState) {
  // Day 1 has all three payouts left. Day 2 has none: 300 x (3 - 0 + 1) - 1300 is -100, which the
  // label must show as 0. Day 3 is over, so its text names no sums at all.
  answers[kList] = Product({{1, 300, 3, 0, 120, 3}, {2, 300, 3, 0, 1300, 0}, {3, 300, 3, 2, 900, 0}}, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_NE(bodies.back().find(R"("event_id":200006)"), std::string::npos) << bodies.back();
  EXPECT_TRUE(Shown(page->widgetRoot));
  EXPECT_EQ(page->labelRemainTime->text(), "2d 01:01:01");
  EXPECT_TRUE(Shown(page->spriteAchievementClose));
  EXPECT_FALSE(Shown(page->spriteAchievementOpen));
  const auto days = Days(page);
  ASSERT_EQ(days.size(), 3u);

  // 300 x (3 - 3 + 1) - 120: the first payout still open.
  EXPECT_EQ(days[0]->labelDay->text(), "Day 1");
  EXPECT_EQ(days[0]->labelDesc->text(), "Paid today 120 / 180 credits to the next reward");
  EXPECT_EQ(days[0]->labelRemain->text(), "Payouts left 3/3");
  EXPECT_TRUE(Shown(days[0]->buttonMoveOn));
  EXPECT_FALSE(Shown(days[0]->buttonMoveOff));
  EXPECT_FALSE(Shown(days[0]->buttonMoveReceive));
  Tap(days[0]->buttonMoveOn);
  EXPECT_EQ(storeRuns, 1) << "the way to the package store";

  // No payout left: the closed button, and a need below zero shows 0.
  EXPECT_EQ(days[1]->labelDesc->text(), "Paid today 1,300 / 0 credits to the next reward");
  EXPECT_TRUE(Shown(days[1]->buttonMoveOff));
  EXPECT_FALSE(Shown(days[1]->buttonMoveOn));
  // The count has to stay at 1 from the tap on the first day. A second visit would mean the closed
  // button still carries the open one's action.
  Tap(days[1]->buttonMoveOff);
  EXPECT_EQ(storeRuns, 1) << "the closed button does nothing";

  EXPECT_EQ(days[2]->labelDesc->text(), "This day's rewards are over.");
  EXPECT_TRUE(Shown(days[2]->buttonMoveOff));

  // The rewards of a day, the highlighted one with both effects.
  ASSERT_EQ(days[0]->Rewards().size(), 2u);
  EXPECT_TRUE(Accented(days[0]->Rewards()[0]));
  EXPECT_FALSE(Accented(days[0]->Rewards()[1]));
  ASSERT_EQ(days[1]->Rewards().size(), 2u);
  EXPECT_FALSE(Accented(days[1]->Rewards()[0])) << "a reused widget drops the last day's highlight";
}

TEST_F(ContinuePayTest, ANeedPastTwoToTheThirtyOneIsCountedInSixtyFourBits) {
  // The sum is tested on a bare record, with no page. It is PAID_GOLD x (MAX_AMOUNT -
  // RECEIPT_AMOUNT + 1) - RECORD_PAID_GOLD, here 2,000,000,000 x 2 - 1, which is past what 32 bits
  // can hold.
  Zov::Data::Source::Packet::ContinuePayMission mission;
  mission.PAID_GOLD = 2'000'000'000;
  mission.MAX_AMOUNT = 3;
  mission.RECEIPT_AMOUNT = 2;
  mission.RECORD_PAID_GOLD = 1;
  EXPECT_EQ(C::ContinuePayNeed(mission), int64_t{3'999'999'999});
  // At the ends of the 32-bit fields the need stays in range: held, not wrapped.
  mission.PAID_GOLD = std::numeric_limits<int32_t>::min();
  mission.MAX_AMOUNT = std::numeric_limits<int32_t>::max();
  mission.RECEIPT_AMOUNT = std::numeric_limits<int32_t>::min();
  mission.RECORD_PAID_GOLD = std::numeric_limits<int32_t>::max();
  // The factor is 2147483647 + 2147483648 + 1 = 2^32, and times -2^31 that gives -2^63, the lowest
  // 64-bit value. Taking RECORD_PAID_GOLD off as well would go below it, so 64 bits alone are not
  // enough here. The result counts as a need below zero and comes out as 0.
  EXPECT_EQ(C::ContinuePayNeed(mission), 0);
}

// A day entry handed out again for a day of a state it does not know shows
// no button of the day it showed before: its collect would claim that day.
TEST_F(ContinuePayTest, ADayOfAnUnknownStateKeepsNoButtonOfTheDayItShowedBefore) {
  answers[kList] = Product({{1, 300, 3, 1, 300, 3}}, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto days = Days(page);
  ASSERT_EQ(days.size(), 1u);
  ASSERT_TRUE(Shown(days[0]->buttonMoveReceive));
  // State 7 is none of the known ones. Everything else stays as it was, so a collect button still
  // showing could only be left over from the earlier drawing.
  answers[kList] = Product({{1, 300, 3, 7, 300, 3}}, 0);
  page->SetContent(kEvent);
  Settle();
  // The entries are looked up again after each redraw, because the list may hand out other widgets
  // for the same days.
  days = Days(page);
  ASSERT_EQ(days.size(), 1u);
  EXPECT_FALSE(Shown(days[0]->buttonMoveReceive));
  EXPECT_FALSE(Shown(days[0]->buttonMoveOn));
  EXPECT_EQ(days[0]->labelDesc->text(), "");
}

TEST_F(ContinuePayTest, ACollectedPayoutAsksForTheMarksAndTheListAgainAndAFailedOneKeepsTheButton) {
  answers[kList] = Product({{1, 300, 3, 1, 300, 3}}, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto days = Days(page);
  ASSERT_EQ(days.size(), 1u);
  EXPECT_FALSE(Shown(days[0]->buttonMoveOn));
  EXPECT_FALSE(Shown(days[0]->buttonMoveOff));
  ASSERT_TRUE(Shown(days[0]->buttonMoveReceive));

  // Status 1 stands for a refusal. The button must stay so that the player can try again, and
  // neither the marks nor the list may be asked for.
  answers[kReceive] = R"({"status":1})";
  TakeCalls();
  Tap(days[0]->buttonMoveReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kReceive}) << "a refused collection asks for nothing more";
  EXPECT_TRUE(Shown(days[0]->buttonMoveReceive));

  answers[kReceive] = R"({"status":0,"attachments":[],"items":{}})";
  // The new list has to be in place before the tap, because the page asks for it by itself once
  // the collection succeeds. It holds one payout less and state 0, so the checks below can only
  // pass on a page that was redrawn.
  answers[kList] = Product({{1, 300, 3, 0, 300, 2}}, 0);
  Tap(days[0]->buttonMoveReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kReceive, kReward, kList}));
  // Three calls followed the tap, so the collection's body is the third from the end.
  EXPECT_NE(bodies[bodies.size() - 3].find(R"("day":1)"), std::string::npos) << bodies[bodies.size() - 3];
  days = Days(page);
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0]->labelRemain->text(), "Payouts left 2/3");
  EXPECT_TRUE(Shown(days[0]->buttonMoveOn));
}

// The marks and the list follow a collected payout also when the player
// leaves the page before the collection's answer.
TEST_F(ContinuePayTest, ACollectedPayoutStillRefreshesTheMarksWhenThePageClosedBeforeItsAnswer) {
  answers[kList] = Product({{1, 300, 3, 1, 300, 3}}, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto days = Days(page);
  ASSERT_EQ(days.size(), 1u);
  // Holds back only the collection's answer; the marks and the list are still answered at once
  // when they are asked for.
  unanswered.insert(kReceive);
  TakeCalls();
  Tap(days[0]->buttonMoveReceive);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kReceive});
  page->Close();
  StepFrames(3);
  ASSERT_FALSE(page->IsOpened());
  // The collection was the last request sent, so it is the last index. It is answered only after
  // the page is known to be closed, which is the order this test is about.
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(R"({"status":0,"attachments":[],"items":{}})"));
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kReward, kList}));
}

TEST_F(ContinuePayTest, TheCompletionPopupFollowsTheRunsState) {
  // The run's state is 1, ready to collect, although the single day is over. The popup's buttons
  // go by COMPLETE_STATE and not by the state of the days.
  answers[kList] = Product({{1, 300, 3, 2, 900, 0}}, 1);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(page->spriteAchievementClose));
  EXPECT_TRUE(Shown(page->spriteAchievementOpen));
  Tap(page->buttonAchievement);
  // Gives the popup time to finish opening before its buttons are read and tapped. The same wait
  // follows each opening and closing below.
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<C::UiPopupContinuePayTarget>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), "Completion reward");
  EXPECT_TRUE(Shown(popup->buttonRecieve));
  EXPECT_FALSE(Shown(popup->buttonMoveOn));
  EXPECT_FALSE(Shown(popup->buttonMoveOff));
  ASSERT_EQ(popup->Rewards().size(), 1u);
  EXPECT_TRUE(Accented(popup->Rewards()[0]));

  answers[kComplete] = R"({"status":0,"attachments":[],"items":{}})";
  TakeCalls();
  Tap(popup->buttonRecieve);
  Settle();
  // Only the claim itself goes out here. The popup switches to the closed button without a new
  // list, which is asked for later, when the popup closes.
  EXPECT_EQ(TakeCalls(), V{kComplete});
  EXPECT_TRUE(Shown(popup->buttonMoveOff));
  EXPECT_FALSE(Shown(popup->buttonRecieve));

  Tap(popup->buttonClose);
  StepFrames(25);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kList}) << "the page on top again asks for its list";

  // Not complete yet: the way to the package store, which closes the popup.
  answers[kList] = Product({{1, 300, 3, 0, 0, 3}}, 0);
  page->SetContent(kEvent);
  Settle();
  Tap(page->buttonAchievement);
  StepFrames(25);
  // The popup was closed in between, so it is looked up again rather than used through the old
  // reference.
  popup = Zov::UI_::GetPopUp<C::UiPopupContinuePayTarget>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Shown(popup->buttonMoveOn));
  EXPECT_FALSE(Shown(popup->buttonRecieve));
  Tap(popup->buttonMoveOn);
  StepFrames(25);
  EXPECT_EQ(storeRuns, 1);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(ContinuePayTest, TheExchangeWithoutTheExchangeItemIsRefusedWithAToast) {
  answers[kList] = Product({{1, 300, 3, 0, 0, 3}}, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->buttonExchange);
  // Stops the test if there was no toast, since back() on an empty vector is undefined.
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), "You hold no exchange item.");
  EXPECT_FALSE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupExchangeItem>());
}

TEST_F(ContinuePayTest, AnAnswerWithoutAProductShowsOnlyTheEmptyPage) {
  // The status is a success with nothing in the list, which is a different case from a refused
  // call: the page opens but must not read a first product.
  answers[kList] = R"({"status":0,"fund_list":[]})";
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Days(page).empty());
}

// Redrawn while open (back on top after the completion popup), the day list
// keeps its place; opened again, it starts at the first day, not where the
// last opening left it.
TEST_F(ContinuePayTest, TheDayListKeepsItsPlaceWhileOpenAndStartsAtTheFirstDayWhenOpenedAgain) {
  std::vector<Day> days;
  // Twelve days are more than the view shows at once, so the list can really be scrolled. All are
  // in state 0 with nothing paid.
  for (int d = 1; d <= 12; ++d) days.push_back({d, 300, 3, 0, 0, 3});
  answers[kList] = Product(days, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto drag = page->scrollview->sceneObject()->GetComponent<Widgets::ScrollView>();
  ASSERT_TRUE(drag);
  // Dragged to the end of what it shows, again and again: the next rows come in each time.
  for (int drag_ = 0; drag_ < 12; ++drag_) {
    drag->SetDragAmount(0, 1, false);
    // The frames let the list bring in further rows, so the next drag to the end reaches further
    // than the last one.
    StepFrames(2);
  }
  const int scrolledTo = page->scrollview->FirstViewIndex();
  // If the list had never moved, the comparison after the redraw would hold at 0 and prove
  // nothing.
  ASSERT_GT(scrolledTo, 0) << "more days than the view holds";

  Tap(page->buttonAchievement);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<C::UiPopupContinuePayTarget>();
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->buttonClose);
  StepFrames(25);
  Settle();
  // The list call shows that the page did redraw; without it, an unchanged place would say nothing
  // about redrawing.
  ASSERT_EQ(TakeCalls(), V{kList});
  EXPECT_EQ(page->scrollview->FirstViewIndex(), scrolledTo) << "redrawn in the same opening";

  page->Close();
  Settle();
  auto again = OpenPage();
  // It must be the same page object, still carrying its old scroll position. A new page would
  // start at the first day in any case.
  ASSERT_EQ(again, page) << "the pool hands the same page out again";
  EXPECT_EQ(again->scrollview->FirstViewIndex(), 0);
  const auto shown = Days(again);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front()->labelDay->text(), "Day 1");
}

}  // namespace
}  // namespace ContinuePayTest
