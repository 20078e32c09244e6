// The beginner offer as the player meets it: in its popup over the package
// store (collecting there moves to the fund centre) and as the fund centre's
// page (the missing credits, the collect call and what it delivered).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/beginner/ui_beginner_pay.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "screens/rewards/ui_reward_popups.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/common/common_fixture.h"

namespace BeginnerPayTest {
namespace {

namespace B = Zov::Scene::Ui::Content::Module::FundCenter::BeginnerPay;
namespace S = Zov::Scene::Ui::Content::StoreBM;
using Engine::Ref;
using V = std::vector<std::string>;

// These paths serve both as keys into the fixture's answers and as the values expected from
// TakeCalls, so a test stubs a call and checks it with one constant.
constexpr const char* kList = "/api/user/account/fund/list";
constexpr const char* kReceive = "/api/user/account/fund/beginner/receive";
// In seconds: the offers' ends are written as offsets from it, and SetUp multiplies it by
// 10'000'000 to give the timer 100 ns ticks.
constexpr int64_t kNow = 1'800'000'000;

// Builds a successful list answer holding one offer. The ID 31 is what the collect call has to
// send back as its fund_key. Both ITEM entries carry the same ITEM_ID with counts 5 and 1, so a
// page showing two rows proves that equal items are not merged.
std::string Offer(int state, int sendType, int leftover, int64_t end) {
  return R"({"status":0,"fund_list":[{"ID":31,"NAME":"Starter offer","BANNER":"beginner_1","DESC":"Buy credits","SEND_TYPE":)" +
         std::to_string(sendType) + R"(,"STATE":)" + std::to_string(state) + R"(,"LEFTOVER_GOLD":)" +
         std::to_string(leftover) + R"(,"END_TIME":)" + std::to_string(end) +
         R"(,"ITEM":[{"ITEM_ID":11010001,"AMOUNT":5},{"ITEM_ID":11010001,"AMOUNT":1}]}]})";
}

// A null reference counts as not shown, so a test that expects false also passes when the widget
// is missing. Because activeInHierarchy looks at the parents too, a widget under a hidden root is
// not shown either.
template <class C>
bool Shown(const Ref<C>& c) {
  return c && c->sceneObject()->activeInHierarchy();
}

// Replaces the two ways out of the page, to the fund centre and to the credit store, with
// recorders, so a test can see that the player was sent there without those screens being opened.
class BeginnerPayTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiBeginnerPay", "UiPopupBeginnerPay", "UiPopupBeginnerPayBuyComplete", "UiPopupItemInfo", "MessageBox"});
    // The one item that Offer hands out; without its row the rewards would have no name to look
    // up.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":101939}])", false));
    // Fixes the clock the countdowns are measured against, which is what lets the tests compare
    // their text to the second.
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
    // Both lambdas capture this fixture object, so they must not outlive the test; TearDown
    // replaces them.
    S::StorePurchaseSeamsOf().OpenUiBeginnerPay = [this](int32_t id) { fundCentreRuns.push_back(id); };
    S::StorePurchaseSeamsOf().OpenUiCreditStore = [this] { ++creditStoreRuns; };
  }
  void TearDown() override {
    // A default-constructed set of seams drops the lambdas that point at this object before it is
    // destroyed.
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    // The table and the data manager are global, so rows and records left here would be seen by
    // the next test.
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Keeps the ids and not just a count, so a test can check which event the fund centre was opened
  // for.
  std::vector<int32_t> fundCentreRuns;
  int creditStoreRuns = 0;
};

// Covers the popup in both states: state 1 offers the collect button, state 0 with credits missing
// offers confirm. In each case the page's own button has to close the popup around it.
TEST_F(BeginnerPayTest, InThePopupCollectingMovesToTheFundCentreAndConfirmClosesEverything) {
  answers[kList] = Offer(1, 2, 0, kNow + 3600);
  auto popup = OpenPopup<B::UiPopupBeginnerPay>();
  ASSERT_TRUE(popup);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kList});
  // The test passes no event id when it opens the popup, so the 200004 in the request comes from
  // the popup itself.
  EXPECT_NE(bodies.back().find(R"("event_id":200004)"), std::string::npos) << bodies.back();
  auto page = popup->Page();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->IsPopupCall());
  EXPECT_EQ(popup->labelTitle->text(), "Beginner offer");
  EXPECT_TRUE(Shown(page->buttonRecieve)) << "ready: only the collect button";
  EXPECT_FALSE(Shown(page->buttonMove));
  EXPECT_FALSE(Shown(page->buttonConfirm));
  ASSERT_EQ(page->Items().size(), 2u);

  Tap(page->buttonRecieve);
  Settle();
  // The earlier TakeCalls emptied the record, so an empty result here means the tap itself sent
  // nothing.
  EXPECT_EQ(TakeCalls(), V{}) << "no collect call from the popup";
  EXPECT_EQ(fundCentreRuns, std::vector<int32_t>{200004});
  // Closing is spread over frames, so IsOpened is read only after enough of them have run.
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened()) << "the page's close closes the popup";

  // Not ready: the popup offers the confirm button in place of the credit store.
  answers[kList] = Offer(0, 2, 12'500, kNow + 3600);
  // The new answer has to be in place before this opening, since the popup asks for the list as it
  // opens.
  popup = OpenPopup<B::UiPopupBeginnerPay>();
  Settle();
  page = popup->Page();
  EXPECT_FALSE(Shown(page->buttonMove));
  ASSERT_TRUE(Shown(page->buttonConfirm));
  EXPECT_EQ(page->labelCreditInfo->text(), "Buy 12,500 more credits to earn the rewards.");
  Tap(page->buttonConfirm);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

// Each opening asks for the offer once, the first as every later one: the
// page's last event does not come back with it.
TEST_F(BeginnerPayTest, EachOpeningOfTheOfferAsksForItsListOnce) {
  answers[kList] = Offer(0, 2, 100, kNow + 3600);
  // Repeating the opening is the point: a handler left over from an earlier one would show up as a
  // second list call in a later round. TakeCalls empties the record each time, so every round is
  // compared with its own calls only.
  for (int opening = 1; opening <= 3; ++opening) {
    auto popup = OpenPopup<B::UiPopupBeginnerPay>();
    ASSERT_TRUE(popup);
    Settle();
    EXPECT_EQ(TakeCalls(), V{kList}) << "popup opening " << opening;
    Tap(popup->buttonClose);
    StepFrames(25);
    ASSERT_FALSE(popup->IsOpened());
  }
  // The same check for the page outside its popup, where SetContent is called by the test and the
  // page is closed directly.
  for (int opening = 1; opening <= 2; ++opening) {
    auto page = Zov::UI_::OpenContent<B::UiBeginnerPay>(std::string("Beginner"));
    ASSERT_TRUE(page);
    page->SetContent(200004, false);
    Settle();
    EXPECT_EQ(TakeCalls(), V{kList}) << "fund centre opening " << opening;
    page->Close();
    StepFrames(25);
  }
}

TEST_F(BeginnerPayTest, TheFundCentrePageShowsWhatIsMissingAndCollectsOnce) {
  // The end lies 5 h, 3 min and 2 s ahead, which gives the 0d 05:03:02 expected below. SEND_TYPE 1
  // takes the mail text even though 12,500 credits are missing.
  answers[kList] = Offer(0, 1, 12'500, kNow + 5 * 3600 + 3 * 60 + 2);
  auto page = Zov::UI_::OpenContent<B::UiBeginnerPay>(std::string("Beginner"));
  ASSERT_TRUE(page);
  page->SetContent(200004, false);
  Settle();
  EXPECT_EQ(page->labelCreditInfo->text(), "The rewards come by mail once you buy credits.") << "SEND_TYPE 1";
  EXPECT_EQ(page->labelTime->text(), "Ends in 0d 05:03:02") << "the day form also for no whole day";
  ASSERT_TRUE(Shown(page->buttonMove));
  Tap(page->buttonMove);
  EXPECT_EQ(creditStoreRuns, 1);

  // The same page is filled a second time, now ready to collect and with an end 10 s in the past:
  // the timer goes away, but the reward can still be collected.
  answers[kList] = Offer(1, 2, 0, kNow - 10);
  page->SetContent(200004, false);
  Settle();
  EXPECT_FALSE(Shown(page->widgetTimer)) << "the end has passed";
  ASSERT_TRUE(Shown(page->buttonRecieve));
  answers[kReceive] = R"({"status":0,"item":[{"COM_ID":1,"ITEM_ID":11010001,"AMOUNT":5}]})";
  // Discards the list calls made so far, so that the first call taken after the tap is the collect
  // call.
  TakeCalls();
  Tap(page->buttonRecieve);
  Settle();
  const auto calls = TakeCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], kReceive);
  // TakeCalls does not empty bodies, so the body of calls[0] is found by counting back from the
  // end: with two calls taken, it is the second to last.
  EXPECT_NE(bodies[bodies.size() - calls.size()].find(R"("fund_key":31)"), std::string::npos);
  // Searched for anywhere among the calls, so the test does not fix its place after the collect
  // call.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "/api/user/account/fund/menu_reward"), calls.end());
  StepFrames(25);
  auto done = Zov::UI_::GetPopUp<B::UiPopupBeginnerPayBuyComplete>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->labelDesc1->text(), "Starter offer");
  // The popup lists what the collect answer delivered, one item, and not the two entries of the
  // offer.
  ASSERT_EQ(done->Items().size(), 1u);
  EXPECT_EQ(done->Items()[0].AMOUNT, 5);
}

// Each reward of the list tells about its own item, also on a row the list
// reuses for another entry.
TEST_F(BeginnerPayTest, EachRewardOpensTheInformationOfItsItemAndCount) {
  // Two items with different names, and below with different counts, so a row tied to the wrong
  // entry gives a visibly wrong popup.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":11010001,"_NAME":101939},{"KEY":11010002,"_NAME":100560}])", false));
  answers[kList] = R"({"status":0,"fund_list":[{"ID":31,"NAME":"Starter offer","STATE":0,"END_TIME":1900000000,)"
                   R"("ITEM":[{"ITEM_ID":11010001,"AMOUNT":5},{"ITEM_ID":11010002,"AMOUNT":3}]}]})";
  auto page = Zov::UI_::OpenContent<B::UiBeginnerPay>(std::string("Beginner"));
  ASSERT_TRUE(page);
  page->SetContent(200004, false);
  Settle();
  StepFrames(3);
  using RewardInfo = Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupItemInfo;
  // The information's item icon comes from its template of the assets, kept for the pool.
  static std::shared_ptr<Engine::Template> iconTemplate;
  // The static pointer keeps the template alive after the lambda returns its prototype. The bundle
  // kind is ignored, and the first name that loads decides the template for every later call. A
  // failed load gives an empty reference.
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
    if (!iconTemplate) iconTemplate = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return iconTemplate ? iconTemplate->Prototype() : Ref<Engine::SceneObject>();
  };
  // Goes through the rows backwards, so the second popup has to replace the name and count left by
  // the first.
  for (int index : {1, 0}) {
    SCOPED_TRACE(index);
    Ref<B::UiBeginnerPayItem> row;
    // Rows are matched by their Index, since the order of the active items need not be that of the
    // list.
    for (const auto& entry : page->scrollview->ActivateItems()) {
      if (entry.Index == index && entry.Instance) row = entry.Instance.As<B::UiBeginnerPayItem>();
    }
    ASSERT_TRUE(row && row->item);
    Tap(row->item);
    StepFrames(25);
    auto info = Zov::UI_::GetPopUp<RewardInfo>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->labelItemName->text(), Zov::Extension::ToLocalize(index == 0 ? 101939 : 100560));
    auto icon = info->itemIcon ? info->itemIcon->IconItem() : Ref<Zov::Scene::Ui::UiIconItem>();
    ASSERT_TRUE(icon && icon->labelCount);
    EXPECT_EQ(icon->labelCount->text(), index == 0 ? "5" : "3");
    info->Close();
    StepFrames(25);
  }
  // Ends the replacement, which is global and would otherwise serve this template to later tests.
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
}

// An offer's end at either end of its range (a bad record) counts down as no
// time left or a very long one, and the page keeps running.
TEST_F(BeginnerPayTest, AnEndAtTheEndsOfItsRangeShowsNoTimeOrALongOne) {
  // INT64_MAX 100 ns ticks are 922,337,203,685 s, or 10,675,199 days and 10,085 s, which is the
  // 02:48:05 expected. The countdown is therefore held at the longest span the ticks can express,
  // while an end at INT64_MIN gives zero and hides the timer.
  const struct {
    int64_t end;
    bool timerShown;
    const char* text;
  } cases[] = {
      {INT64_MIN, false, "Ends in 0d 00:00:00"},
      {INT64_MAX, true, "Ends in 10675199d 02:48:05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    answers[kList] = Offer(0, 2, 100, c.end);
    auto page = Zov::UI_::OpenContent<B::UiBeginnerPay>(std::string("Beginner"));
    ASSERT_TRUE(page);
    page->SetContent(200004, false);
    Settle();
    EXPECT_EQ(Shown(page->widgetTimer), c.timerShown);
    EXPECT_EQ(page->labelTime->text(), c.text);
    // Lets the countdown tick. The text must not move: the far end is still beyond the longest
    // span after 1.5 s, and the past one stays at zero.
    RunFor(1.5);
    EXPECT_EQ(page->labelTime->text(), c.text);
    page->Close();
    StepFrames(25);
  }
}

// The answer itself succeeds with status 0; only its list is empty, so this is the case of no
// offer and not of a failed call.
TEST_F(BeginnerPayTest, AnAnswerWithoutAnOfferLeavesThePageHidden) {
  answers[kList] = R"({"status":0,"fund_list":[]})";
  auto page = Zov::UI_::OpenContent<B::UiBeginnerPay>(std::string("Beginner"));
  ASSERT_TRUE(page);
  page->SetContent(200004, false);
  Settle();
  EXPECT_FALSE(Shown(page->widgetRoot));
}

}  // namespace
}  // namespace BeginnerPayTest
