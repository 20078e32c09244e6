// Record pay as the player meets it: the paid amount against the tiers on the
// gauge, the tier boxes in server order with their colours, the tier slots
// with the ones to collect first, a collection and its follow-up calls, and
// a collection refused once the event has ended.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/record/ui_record_pay.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/rewards/ui_reward_popups.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/common/common_fixture.h"

namespace RecordPayTest {
namespace {

namespace R = Zov::Scene::Ui::Content::Module::FundCenter::RecordPay;
namespace S = Zov::Scene::Ui::Content::StoreBM;
using Engine::Ref;
using V = std::vector<std::string>;
using GroupInfo = Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupRewardGroupInfo;

constexpr const char* kList = "/api/user/account/fund/list";
constexpr const char* kReceive = "/api/user/account/fund/record_pay/receive";
constexpr const char* kMenu = "/api/user/account/fund/menu_reward";
constexpr int32_t kEvent = 200005;
constexpr int64_t kNow = 1'800'000'000;

// One tier of the answer: paid is the total at which it is reached, and items is how many rewards
// it gets. State 0 is not reached, 1 can be collected and 2 has been collected.
struct Tier {
  int id, paid, state, items;
};

// Builds the answer for event record 77. The paid argument is the player's total, while each
// tier's PAID_GOLD is its own threshold. Unless a test gives another end, the event runs for one
// hour after kNow.
std::string Product(int paid, const std::vector<Tier>& tiers, int64_t end = kNow + 3600) {
  std::string list;
  for (size_t i = 0; i < tiers.size(); ++i) {
    std::string items;
    for (int k = 0; k < tiers[i].items; ++k) {
      // Rewards are numbered through their amounts, 1 upwards, and only the first of each tier is
      // accented.
      items += std::string(k ? "," : "") + R"({"COM_ID":1,"ITEM_ID":11010001,"AMOUNT":)" + std::to_string(k + 1) +
               R"(,"ACCENT":)" + (k == 0 ? "1" : "0") + "}";
    }
    list += std::string(i ? "," : "") + R"({"ID":)" + std::to_string(tiers[i].id) + R"(,"PAID_GOLD":)" +
            std::to_string(tiers[i].paid) + R"(,"GOLD_AMOUNT":500,"STATE":)" + std::to_string(tiers[i].state) +
            R"(,"ITEM":[)" + items + "]}";
  }
  return R"({"status":0,"fund_list":[{"ID":77,"START_DATE":)" + std::to_string(kNow - 60) + R"(,"END_DATE":)" +
         std::to_string(end) + R"(,"RECORD_PAID_GOLD":)" + std::to_string(paid) + R"(,"PRODUCT":[)" + list + "]}]}";
}

template <class C>
bool Shown(const Ref<C>& c) {
  return c && c->sceneObject()->activeInHierarchy();
}

class RecordPayTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiRecordPay", "UiPopupRewardGroupInfo", "MessageBox"});
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":101939}])", false));
    // The clock takes ticks of 100 nanoseconds, hence the factor of ten million on the seconds in
    // kNow.
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
    S::StorePurchaseSeamsOf().OpenUiPackageStore = [this](const std::string&, int32_t) { ++storeRuns; };
    answers[kMenu] = R"({"status":0,"menu":[],"reward":[]})";
  }
  void TearDown() override {
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<R::UiRecordPay> OpenPage() {
    auto page = Zov::UI_::OpenContent<R::UiRecordPay>(std::string("Record"));
    EXPECT_TRUE(page);
    if (!page) return page;
    page->SetContent(kEvent);
    Settle();
    return page;
  }
  int storeRuns = 0;
};

TEST_F(RecordPayTest, TheGaugeAndTheBoxesFollowThePaidAmountAndTheTiers) {
  // The steps between the tiers are uneven on purpose: 1000, 2000 and 3000 credits. The boxes
  // still stand 100 apart, so the gauge has to be worked out step by step and not from the total.
  const std::vector<Tier> tiers{{1, 1000, 2, 1}, {2, 3000, 0, 1}, {3, 6000, 0, 1}};
  struct Case {
    int paid;
    float gauge;
  };
  answers[kList] = Product(2000, tiers);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // 2000 paid is past the first box and halfway from 1000 to 3000: 100 + 100 x 1000 / 2000 = 150.
  // 6000 reaches the last box at 300, and 9000 must stay there instead of running off the gauge.
  for (const Case& c : {Case{2000, 150.f}, Case{6000, 300.f}, Case{9000, 300.f}, Case{0, 0.f}}) {
    answers[kList] = Product(c.paid, tiers);
    page->SetContent(kEvent);
    Settle();
    auto top = page->uiframeTop;
    ASSERT_EQ(top->Boxes().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(top->Boxes()[i]->transform()->localPosition().x, 100.f * static_cast<float>(i + 1));
    }
    EXPECT_EQ(top->widgetRewardBoxList->width(), 300);
    EXPECT_FLOAT_EQ(top->progressbarGauge->max(), 300.f);
    EXPECT_FLOAT_EQ(top->progressbarGauge->value(), c.gauge) << c.paid << " paid";
  }
  EXPECT_FLOAT_EQ(R::RecordPayGaugeValue({}, 500, 100), 0.f) << "no tiers: an empty gauge";
}

// Amounts from the server at the ends of their range are measured without
// wrapping: halfway between the two tiers is half the second box's length.
TEST(RecordPayGauge, TiersAtTheEndsOfTheirRangeAreMeasuredWithoutWrapping) {
  std::vector<R::RecordPayTier> tiers(2);
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot be
  // written as one plain int literal.
  tiers[0].PAID_GOLD = -2147483647 - 1;
  tiers[1].PAID_GOLD = 2147483647;
  // The tiers are 2^32 - 1 apart, which a signed 32-bit difference cannot hold. 0 lies 2^31 above
  // the lower one, as good as half, so the gauge stands at 100 + 50. One credit below the upper
  // tier is already about 200.
  EXPECT_NEAR(R::RecordPayGaugeValue(tiers, 0, 100), 150.f, 0.01f);
  EXPECT_NEAR(R::RecordPayGaugeValue(tiers, 2147483646, 100), 200.f, 0.01f);
}

// An event's end at either end of its range (a bad record) shows no time left
// or a very long one, and the countdown runs on.
TEST_F(RecordPayTest, AnEndAtTheEndsOfItsRangeShowsNoTimeOrALongOne) {
  const struct {
    int64_t end;
    // The long text is the largest 64-bit count of 100-nanosecond ticks: 922,337,203,685 seconds,
    // or 10675199 days and 02:48:05. An end further off than that is held at this span.
    const char* left;
  } cases[] = {{INT64_MIN, "00:00:00"}, {INT64_MAX, "10675199d 02:48:05"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    answers[kList] = Product(2000, {{1, 1000, 2, 1}}, c.end);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->uiframeTop->labelLeftTime->text(), c.left);
    // Long enough for the countdown to pass a full second. Both texts must stay the same, as the
    // time left is still beyond the limit it is held at.
    RunFor(1.5);
    EXPECT_EQ(page->uiframeTop->labelLeftTime->text(), c.left);
    // Closed before the next case, so that each end is met by a fresh opening.
    page->Close();
    StepFrames(25);
  }
}

TEST_F(RecordPayTest, ReadyTiersAreListedFirstWhileTheBoxesKeepServerOrder) {
  // The state sent by the server decides, not the sum: the 3,000 tier is ready although only 2,500
  // is paid. The slots therefore run 3,000, then 2,000 and 4,000 as sent, and the collected 1,000
  // last.
  answers[kList] = Product(2500, {{1, 1000, 2, 1}, {2, 2000, 0, 8}, {3, 3000, 1, 3}, {4, 4000, 0, 2}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->uiframeTop->labelCurrentRecordPay->text(), "[54C8EE]Credits paid [FFFFFF]2,500[-][-]");
  const auto& slots = page->Slots();
  ASSERT_EQ(slots.size(), 4u);
  std::vector<std::string> shown;
  for (const auto& slot : slots) shown.push_back(slot->labelRecordPay->text());
  EXPECT_EQ(shown, (V{"[87D2FF]Pay [FFFFFF]3,000[-] credits in total[-]", "[87D2FF]Pay [FFFFFF]2,000[-] credits in total[-]",
                      "[87D2FF]Pay [FFFFFF]4,000[-] credits in total[-]", "[87D2FF]Pay [FFFFFF]1,000[-] credits in total[-]"}));
  EXPECT_TRUE(Shown(slots[0]->buttonReceive));
  EXPECT_FALSE(Shown(slots[0]->buttonMove));
  EXPECT_TRUE(Shown(slots[1]->buttonMove));
  EXPECT_TRUE(Shown(slots[3]->widgetComplete));
  EXPECT_FALSE(Shown(slots[3]->buttonMove));
  EXPECT_FALSE(Shown(slots[3]->buttonReceive));

  // A slot grows by one reward row per full line of rewards.
  const int perLine = slots[1]->gridRewards->maxPerLine;
  const int row = slots[1]->widgetRewards->height();
  // Guards the divisions below against a grid with no line length.
  ASSERT_GT(perLine, 0);
  // The division drops the remainder, so only full lines count. With five to a line, for instance,
  // 8 / 5 adds one row and the single reward of the last slot adds none.
  EXPECT_EQ(slots[1]->GetComponent<Widgets::Widget>()->height(), slots[1]->DefaultHeight() + row * (8 / perLine));
  EXPECT_EQ(slots[3]->GetComponent<Widgets::Widget>()->height(), slots[3]->DefaultHeight() + row * (1 / perLine));
  ASSERT_EQ(slots[1]->Rewards().size(), 8u);
  EXPECT_TRUE(Shown(slots[1]->Rewards()[0]->widgetFxOuter));
  EXPECT_FALSE(Shown(slots[1]->Rewards()[1]->widgetFxOuter));

  const auto& boxes = page->uiframeTop->Boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0]->labelPoint->text(), "1,000") << "boxes in server order";
  EXPECT_TRUE(Shown(boxes[0]->widgetBoxEmpty));
  EXPECT_TRUE(Shown(boxes[1]->widgetBoxLock));
  EXPECT_TRUE(Shown(boxes[2]->widgetBoxOpen));
  EXPECT_TRUE(Shown(boxes[2]->widgetFxBoxOpen));
  // A box's colour runs from start to end by its share of the largest tier: 4,000 of 4,000 gives
  // the end colour itself, and 2,000 of 4,000 the midpoint.
  const Engine::Color end(249 / 255.f, 221 / 255.f, 41 / 255.f, 1.f);
  const Engine::Color start(251 / 255.f, 129 / 255.f, 20 / 255.f, 1.f);
  EXPECT_EQ(boxes[3]->labelPoint->color, end) << "the largest tier takes the end colour";
  EXPECT_EQ(boxes[3]->spriteIconArrow->color, end);
  EXPECT_EQ(boxes[1]->labelPoint->color, Engine::Color::Lerp(start, end, 0.5f)) << "half of it: the midpoint";

  // A tier not reached leads to the package store.
  answers[kList] = Product(0, {{5, 1000, 0, 1}});
  page->SetContent(kEvent);
  Settle();
  // The slots are read from the page again after the new answer, which holds a single tier.
  ASSERT_EQ(page->Slots().size(), 1u);
  Tap(page->Slots()[0]->buttonMove);
  EXPECT_EQ(storeRuns, 1);
}

TEST_F(RecordPayTest, BoxesOpenTheRewardListOrCollectByTheirState) {
  answers[kList] = Product(2500, {{1, 1000, 2, 1}, {2, 2000, 1, 2}, {3, 3000, 0, 3}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // A copy of the box references, used for the taps made before anything is collected.
  const auto boxes = page->uiframeTop->Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  TakeCalls();

  Tap(boxes[0]);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "a collected tier's box does nothing";
  EXPECT_FALSE(Zov::UI_::GetPopUp<GroupInfo>());

  Tap(boxes[2]);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetPopUp<GroupInfo>()) << "a tier not reached shows its rewards";
  // The rewards shown come from the list the page already has, so opening them sends nothing.
  EXPECT_EQ(TakeCalls(), V{});
  // The popup is closed first, so that the next tap is made on the page alone.
  Zov::UI_::CloseAllPopUp();
  StepFrames(25);

  answers[kReceive] = R"({"status":0,"attachments":[],"items":{}})";
  Tap(page->uiframeTop->Boxes()[1]);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kReceive, kList, kMenu}));
  // The claim is the first of three calls. It names the event record by its ID 77 and the tier by
  // its own ID 2, not by the tier's place in the list.
  EXPECT_NE(bodies[bodies.size() - 3].find(R"("show_id":77)"), std::string::npos) << bodies[bodies.size() - 3];
  EXPECT_NE(bodies[bodies.size() - 3].find(R"("product_id":2)"), std::string::npos);
}

TEST_F(RecordPayTest, ACollectionAfterTheEventEndedOrAFailedOneSendsNoFollowUp) {
  // The event ended one second before kNow, but its tier is still in state 1, so the receive
  // button is there to tap. The end has to be checked at the tap itself.
  answers[kList] = Product(2500, {{2, 2000, 1, 2}}, kNow - 1);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->uiframeTop->labelLeftTime->text(), "00:00:00");
  ASSERT_EQ(page->Slots().size(), 1u);
  TakeCalls();
  Tap(page->Slots()[0]->buttonReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "past its end: nothing is sent";

  // The same tier in an event that is still running. Now the claim does go out, and it is the
  // refusal that must keep the list and the menu from being asked for.
  answers[kList] = Product(2500, {{2, 2000, 1, 2}});
  page->SetContent(kEvent);
  Settle();
  TakeCalls();
  answers[kReceive] = R"({"status":1})";
  Tap(page->Slots()[0]->buttonReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kReceive});
  EXPECT_TRUE(Shown(page->Slots()[0]->buttonReceive));
}

}  // namespace
}  // namespace RecordPayTest
