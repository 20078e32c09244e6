// The voyage log as the player meets it: the season asked for on opening,
// its level and experience, the reward tab with each side's state, a claim
// sent for an open reward and an item shown for a shut one, receive-all with
// the final reward at the top level, and the premium pass bought through the
// platform.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/fund_records.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "screens/fund/voyage/ui_voyage_log.h"
#include "screens/fund/voyage/ui_voyage_log_mission.h"
#include "screens/fund/voyage/ui_voyage_log_popups.h"
#include "data/records/task_records.h"
#include "ui/widgets/message_box.h"
#include "core/util/text/string_format.h"
#include "data/state/progress/mission_entry.h"
#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/framework/sprite_cache.h"
#include "platform/engine/template.h"
#include "core/ui/template_file.h"
#include <map>
#include <optional>
#include "ui/widgets/icons/ui_item.h"

namespace VoyageLogTest {
namespace {

namespace VL = Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog;
namespace S = Zov::Scene::Ui::Content::StoreBM;
namespace T = Zov::Table;
using Engine::Ref;
using VL::RewardState;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;

constexpr const char* kList = "/api/user/account/fund/list";
constexpr const char* kReceive = "/api/user/account/fund/voyagelog/reward/receive";
constexpr const char* kReceiveAll = "/api/user/account/fund/voyagelog/reward/receive/all";
constexpr const char* kReceiveMax = "/api/user/account/fund/voyagelog/reward/receive/max";
constexpr const char* kReward = "/api/user/account/fund/reward";
constexpr const char* kMenuReward = "/api/user/account/fund/menu_reward";
constexpr int32_t kEvent = 200009;
constexpr int64_t kNow = 1'800'000'000;

// Group 1: levels 1 to 3 (level 2 has no free reward), then the final row.
constexpr const char* kRows =
    R"([{"KEY":1,"GROUP":1,"KIND":1,"LEVEL":1,"FREE_REWARD_GROUP":10,"RAID_REWARD_GROUP":10,"EXP":100},)"
    R"({"KEY":2,"GROUP":1,"KIND":1,"LEVEL":2,"FREE_REWARD_GROUP":0,"RAID_REWARD_GROUP":10,"EXP":200},)"
    R"({"KEY":3,"GROUP":1,"KIND":1,"LEVEL":3,"FREE_REWARD_GROUP":10,"RAID_REWARD_GROUP":10,"EXP":300},)"
    R"({"KEY":4,"GROUP":1,"KIND":2,"LEVEL":4,"FREE_REWARD_GROUP":10,"RAID_REWARD_GROUP":10,"EXP":500}])";

// `reward` and `rewardPremium` are pasted as they are between the brackets, so they must be
// comma-separated reward keys, or empty for a side with nothing claimed. The end date lies 90,061
// seconds after kNow, which is 86,400 + 3,600 + 60 + 1: one day, one hour, one minute and one
// second, so each part of the time label has a value of its own to show.
std::string Season(int level, int exp, int premium, const std::string& reward, const std::string& rewardPremium) {
  return R"({"status":0,"fund_list":[{"ID":7,"GROUP":1,"END_DATE":)" + std::to_string(kNow + 90061) +
         R"(,"PRODUCT_KEY":9001,"LEVEL":)" + std::to_string(level) + R"(,"EXP":)" + std::to_string(exp) +
         R"(,"PREMIUM":)" + std::to_string(premium) + R"(,"WEEK":1,"MISSION":[],"REWARD":[)" + reward +
         R"(],"REWARD_PREMIUM":[)" + rewardPremium + "]}]}";
}

template <class C_>
bool Shown(const Ref<C_>& c) {
  // Null-safe: a missing widget reads as not shown, and so does one whose parent is inactive. A
  // negative check alone therefore does not prove that the widget exists.
  return c && c->sceneObject()->activeInHierarchy();
}

class VoyageLogTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The three reward tables form a chain: a reward row names group 10, group 10 names code 100,
  // and code 100 gives 5 of item 11010001. A missing link would leave the slots without an item,
  // so these tables have to be loaded before the page opens.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiVoyageLog", "FrameVoyageLogRewards", "MessageBox"});
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":101939}])", false));
    ASSERT_TRUE(T::Manager::mission_voyagelog_reward.LoadTable(kRows, false));
    ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(R"([{"KEY":10,"GROUP1":100}])", false));
    ASSERT_TRUE(T::Manager::item_group.LoadTable(R"([{"KEY":100001,"CODE":100,"ITEM":11010001,"NUM":5}])", false));
    // Ten million ticks make a second. The season's end date is written relative to the same kNow,
    // which is what makes the remaining time predictable.
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
    auto& seams = S::StorePurchaseSeamsOf();
    seams.GetPurchasePriceStringByCulture = [](int32_t key) { return "$" + std::to_string(key); };
    seams.BuyProductEventID = [this](int32_t key, int32_t eventId, int32_t id, std::function<void(bool)> done) {
      bought.push_back(std::to_string(key) + "/" + std::to_string(eventId) + "/" + std::to_string(id));
      // Holds back the platform's answer until the test runs it with success or failure. A later
      // purchase replaces the stored callback.
      receipt = std::move(done);
    };
    // Records each shortcut as its node name followed by its values, separated by spaces, instead
    // of running it, so opening an item's information can be checked as one string.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [this](const std::string& node,
                                                                        const std::vector<std::string>& values) {
      std::string run = node;
      for (const auto& v : values) run += " " + v;
      shortcuts.push_back(run);
    };
  }
  void TearDown() override {
    // Both sets of seams hold lambdas that capture `this`, and both outlive the fixture, so they
    // are cleared here first. The tables and the data manager are shared in the same way and would
    // carry rows into the next test.
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = nullptr;
    T::Manager::item_base.dicData.Clear();
    T::Manager::mission_voyagelog_reward.dicData.Clear();
    T::Manager::item_group_reward.dicData.Clear();
    T::Manager::item_group.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<VL::UiVoyageLog> OpenPage() {
    auto page = Zov::UI_::OpenContent<VL::UiVoyageLog>(std::string("Voyage"));
    EXPECT_TRUE(page);
    // The page is only touched when it opened; a null page goes back to the caller, whose
    // ASSERT_TRUE stops the test. The list answer must be in place before this call, since
    // SetContent asks for the season and Settle lets the answer arrive.
    if (!page) return page;
    page->SetContent(kEvent);
    Settle();
    return page;
  }
  // Gives an empty Ref when the page holds no reward frame, so callers assert on the result before
  // reading its widgets.
  Ref<VL::FrameVoyageLogRewards> Rewards(const Ref<VL::UiVoyageLog>& page) {
    auto frames = page->sceneObject()->GetComponentsInChildren<VL::FrameVoyageLogRewards>(false);
    return frames.empty() ? Ref<VL::FrameVoyageLogRewards>() : frames.front();
  }
  // The slot of list position `index`, built when in view.
  static Ref<VL::FrameVoyageLogRewardsItem> Slot(const Ref<VL::FrameVoyageLogRewards>& frame, int index) {
    // The scroll view keeps instances only for positions in view, so the search goes by Index and
    // not by place in the list. A position out of view gives an empty Ref; scroll to it with Focus
    // and step some frames before asking for it.
    for (const auto& item : frame->scrollview->ActivateItems()) {
      if (item.Index == index && item.Instance) return item.Instance.As<VL::FrameVoyageLogRewardsItem>();
    }
    return {};
  }
  std::vector<std::string> bought, shortcuts;
  std::function<void(bool)> receipt;
};

TEST(VoyageLogRewardRules, EachSideOpensByLevelIsClaimedWhenListedAndTheFinalOneNeverCloses) {
  // This test runs without the fixture, so it loads the reward table itself and clears it at the
  // end. The entries in `rewards` come from that table, so it must stay loaded until the last
  // check.
  ASSERT_TRUE(T::Manager::mission_voyagelog_reward.LoadTable(kRows, false));
  std::vector<VL::VoyageRewardData> rewards;
  // The flag marks the final reward and is true for key 4 alone, the row of KIND 2. The rules
  // treat that entry differently from the levels.
  for (int key = 1; key <= 4; ++key) rewards.push_back({T::Manager::mission_voyagelog_reward.GetItem(key), key == 4});
  VL::VoyageSeason season;
  season.GROUP = 1;
  // At level 2, keys 1 and 2 are within reach and key 3 is not. Key 1 is claimed on the free side
  // and key 2 on the premium side, so a rule that mixed up the two claim lists would fail on both
  // keys.
  season.LEVEL = 2;
  season.EXP = 120;
  season.REWARD = {1};
  season.REWARD_PREMIUM = {2};
  // Each case sets the pass and the experience, then names the reward key and the state expected
  // on the free and the premium side. The final reward opens by experience and not by level: key 4
  // is ready at 500 experience although the season is still at level 2. Key 2 is ready on the free
  // side although its row has no free reward group, so the state alone does not tell whether there
  // is something to show.
  struct Case {
    int premium, exp, key;
    RewardState normal, special;
  } cases[] = {
      {0, 120, 1, RewardState::complete, RewardState::processing},        // no pass: premium shut
      {1, 120, 1, RewardState::complete, RewardState::readyToReward},
      {1, 120, 2, RewardState::readyToReward, RewardState::complete},
      {1, 120, 3, RewardState::processing, RewardState::processing},      // level not reached
      {1, 120, 4, RewardState::processing, RewardState::processing},      // final: too little experience
      {1, 500, 4, RewardState::readyToReward, RewardState::readyToReward},
      {0, 500, 4, RewardState::readyToReward, RewardState::processing},
      {1, 120, 99, RewardState::processing, RewardState::processing},     // no such entry
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    season.PREMIUM = c.premium;
    season.EXP = c.exp;
    EXPECT_EQ(VL::VoyageNormalRewardState(season, rewards, c.key), c.normal);
    EXPECT_EQ(VL::VoyageSpecialRewardState(season, rewards, c.key), c.special);
  }
  // Key 4 is now listed as claimed, which would make a level's reward complete. The final reward
  // stays ready as long as the experience reaches its 500.
  season.REWARD = {4};
  season.EXP = 500;
  EXPECT_EQ(VL::VoyageNormalRewardState(season, rewards, 4), RewardState::readyToReward) << "never complete";
  T::Manager::mission_voyagelog_reward.dicData.Clear();
}

TEST_F(VoyageLogTest, OpeningShowsTheSeasonAndTheRewardTabWithEachSidesState) {
  // Level 2 with 30 experience, no pass, and key 1 claimed on the free side. Between them, the
  // first three slots then show a claimed reward, a shut premium side, a level without a free
  // reward and a level not yet reached.
  answers[kList] = Season(2, 30, 0, "1", "");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), kList);
  EXPECT_NE(bodies.front().find(R"("event_id":200009)"), std::string::npos) << bodies.front();
  EXPECT_TRUE(Shown(page->widgetRoot));
  EXPECT_EQ(page->labelLevel->text(), "2");
  // The second number is the EXP of the row of the current level: key 2 asks for 200.
  EXPECT_EQ(page->labelExp->text(), "30/200");
  // The 90,061 seconds left split into 1 day and 01:01:01; the day part is put in front with its
  // own localized unit.
  EXPECT_EQ(page->labelTime->text(), Zov::Text::Format(ToLocalize(103198), "1" + ToLocalize(104830) + " 01:01:01"));
  EXPECT_TRUE(Shown(page->buttonLevelBuy));
  auto frame = Rewards(page);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->labelBuyPremiumPrice->text(), "$9001");
  EXPECT_TRUE(Shown(frame->buttonBuyPremium));
  // Three levels and the final row share one list, so the final reward sits at position 3.
  ASSERT_EQ(frame->scrollview->ItemCount(), 4);

  auto first = Slot(frame, 0);
  ASSERT_TRUE(first);
  EXPECT_TRUE(Shown(first->widgetNormalReceived)) << "key 1 is claimed";
  EXPECT_TRUE(Shown(first->widgetSpecialLock)) << "no pass";
  EXPECT_TRUE(Shown(first->labelLevel));
  EXPECT_EQ(first->labelLevel->text(), Zov::Text::Format(ToLocalize(103219), 1));
  auto second = Slot(frame, 1);
  ASSERT_TRUE(second);
  // The row's FREE_REWARD_GROUP is 0, so the slot shows its "none" widget in place of an item,
  // though the level itself has been reached.
  EXPECT_TRUE(Shown(second->widgetNormalNone)) << "level 2 has no free reward";
  EXPECT_FALSE(Shown(second->itemNormal));
  auto third = Slot(frame, 2);
  ASSERT_TRUE(third);
  EXPECT_TRUE(Shown(third->widgetNormalLock));
  // Level 3 is above the season's level 2, so the number moves to the locked label and the normal
  // one is hidden.
  EXPECT_TRUE(Shown(third->labelLevelLock));
  EXPECT_FALSE(Shown(third->labelLevel));
}

// A season end at the bottom of its range (a bad record) shows no time left
// and keeps the page working, not a wrapped difference.
TEST_F(VoyageLogTest, ASeasonEndAtTheBottomOfItsRangeShowsNoTimeLeft) {
  std::string season = Season(2, 30, 0, "1", "");
  const std::string end = R"("END_DATE":)" + std::to_string(kNow + 90061);
  // This is the lowest 64-bit value. Taking the current time from it leaves the signed range, and
  // a wrapped result would look like an enormous time left.
  season.replace(season.find(end), end.size(), R"("END_DATE":-9223372036854775808)");
  answers[kList] = season;
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelTime->text(), Zov::Text::Format(ToLocalize(103198), "00:00:00"));
  // More than a second passes, so the label is checked again after the clock has moved on and not
  // just as first drawn.
  RunFor(1.5);
  EXPECT_EQ(page->labelTime->text(), Zov::Text::Format(ToLocalize(103198), "00:00:00"));
}

TEST_F(VoyageLogTest, AnOpenRewardIsClaimedAndTheSeasonAskedAgainWhileAShutOneShowsItsItem) {
  // Level 3 is the highest level row, the pass is owned and key 1 is claimed on both sides. Keys 2
  // and 3 stay open, while 30 experience keeps the final reward shut.
  answers[kList] = Season(3, 30, 1, "1", "1");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto frame = Rewards(page);
  ASSERT_TRUE(frame);
  EXPECT_FALSE(Shown(page->buttonLevelBuy)) << "the top level";
  EXPECT_FALSE(Shown(frame->buttonBuyPremium)) << "the pass is owned";
  EXPECT_TRUE(Shown(frame->widgetBottom));
  auto third = Slot(frame, 2);
  ASSERT_TRUE(third);
  ASSERT_TRUE(Shown(third->widgetSpecialOpen));
  TakeCalls();
  Tap(third->itemSpecial);
  Settle();
  // Fatal on purpose: the next line counts back from the end of `bodies` and needs all three
  // requests to be there. The claim goes first; the season and the marks are asked for after its
  // answer.
  ASSERT_EQ(TakeCalls(), (V{kReceive, kList, kReward}));
  const std::string claim = bodies[bodies.size() - 3];
  // The claim names the reward row by its key and the side by the premium flag: key 3, premium 1.
  EXPECT_NE(claim.find(R"("reward_key":3)"), std::string::npos) << claim;
  EXPECT_NE(claim.find(R"("premium":1)"), std::string::npos) << claim;

  // The final reward with too little experience: the item's information.
  frame->scrollview->Focus(3, DevKit_::ScrollView_::ElementScrollView::Location::Back);
  StepFrames(2);
  auto last = Slot(frame, 3);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->labelLevel->text(), Zov::Text::Format(ToLocalize(103220), 4));
  EXPECT_TRUE(Shown(last->widgetNormalLock));
  Tap(last->itemNormal);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  // A tap on a shut reward sends nothing to the server. It opens the information of the item
  // behind reward group 10, with the amount 5 from the group's row.
  EXPECT_EQ(shortcuts, V{"Zov.Shortcut.Node.OpenUiPopupPackageItemInfo 11010001 5"});
}

// The season and the marks follow a claimed reward also when the player
// leaves the page before the claim's answer.
TEST_F(VoyageLogTest, AClaimedRewardStillRefreshesTheSeasonWhenThePageClosedBeforeItsAnswer) {
  answers[kList] = Season(3, 30, 1, "1", "1");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto frame = Rewards(page);
  ASSERT_TRUE(frame);
  auto third = Slot(frame, 2);
  ASSERT_TRUE(third && Shown(third->widgetSpecialOpen));
  // Holds the claim's answer back, so that the page can be closed while the request is still on
  // its way. It has to be set before the tap that sends the claim.
  unanswered.insert(kReceive);
  TakeCalls();
  Tap(third->itemSpecial);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kReceive});
  page->Close();
  StepFrames(3);
  // The test means nothing unless the page is really closed before the answer comes, so this is
  // fatal.
  ASSERT_FALSE(page->IsOpened());
  // The claim is the latest request, so its index is the last one. Answering it now must still
  // bring the re-list and the marks, which therefore cannot hang on the page being open.
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kList, kReward}));
}

TEST_F(VoyageLogTest, ReceiveAllAtTheTopLevelTakesTheFinalRewardToo) {
  // Level 3 is the top level, and 600 experience is past the final row's 500, so the final reward
  // is open as well. Nothing is claimed yet on either side.
  answers[kList] = Season(3, 600, 1, "", "");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto frame = Rewards(page);
  ASSERT_TRUE(frame);
  TakeCalls();
  Tap(frame->buttonReceiveAll);
  Settle();
  // The final reward has a call of its own, sent after receive-all. The season is asked for once,
  // after both, and not after each.
  EXPECT_EQ(TakeCalls(), (V{kReceiveAll, kReceiveMax, kList, kReward}));

  // Below the top level only receive-all goes, then the re-list.
  answers[kList] = Season(2, 600, 1, "", "");
  // Setting the content again makes the open page ask for the season with the new answer. The
  // reward frame stays the same one, so `frame` is used again below.
  page->SetContent(kEvent);
  Settle();
  TakeCalls();
  Tap(frame->buttonReceiveAll);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kReceiveAll, kList, kReward}));
}

// The receive-all bar takes its height off the list's view while there is
// something to claim; once the last reward is taken the view reaches down to
// the frame's foot again.
TEST_F(VoyageLogTest, TheListsViewReachesTheFootOnceNothingIsLeftToClaim) {
  // At level 1 without the pass, the free reward of key 1 is the only one open, so a single claim
  // empties the bar.
  answers[kList] = Season(1, 0, 0, "", "");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto frame = Rewards(page);
  ASSERT_TRUE(frame && frame->scrollview && frame->scrollview->ScrollView());
  auto panel = frame->scrollview->ScrollView()->panel();
  ASSERT_TRUE(panel);
  auto root = frame->transform();
  // Corners are in world space; turning them into the frame's own space makes the heights
  // comparable and independent of the screen's scale. Larger y is higher up.
  auto local = [&](Engine::Vector3 world) { return root->InverseTransformPoint(world).y; };
  // Corner 0 is the bottom left and corner 1 the top left, which is enough for the two heights.
  auto viewBottom = [&] { return local(panel->worldCorners()[0]); };
  auto viewTop = [&] { return local(panel->worldCorners()[1]); };
  ASSERT_TRUE(Shown(frame->widgetBottom)) << "level 1's free reward is open";
  // The bar's top and the view's top are measured now, while the bar is up; once it is hidden they
  // serve as the reference for the new layout.
  const float barTop = local(frame->widgetBottom->worldCorners()[1]);
  const float top = viewTop();
  EXPECT_GE(viewBottom(), barTop - 0.5f) << "the bar is not under the list";

  answers[kReceiveAll] = R"({"status":0})";
  // The list answer changes before the tap, because receive-all is followed by a re-list. That
  // answer has key 1 claimed, which leaves nothing open and hides the bar.
  answers[kList] = Season(1, 0, 0, "1", "");
  Tap(frame->buttonReceiveAll);
  Settle();
  StepFrames(2);
  EXPECT_FALSE(Shown(frame->widgetBottom));
  // The margin of 30 units keeps rounding from passing for a real change: the edge has to drop
  // well below where the bar began.
  EXPECT_LT(viewBottom(), barTop - 30.0f) << "the view takes the bar's place";
  EXPECT_FLOAT_EQ(viewTop(), top) << "the top edge stays";
}

TEST_F(VoyageLogTest, ThePremiumPassIsBoughtThroughThePlatformAndOnlyASuccessAsksAgain) {
  answers[kList] = Season(1, 0, 0, "", "");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto frame = Rewards(page);
  ASSERT_TRUE(frame);
  TakeCalls();
  Tap(frame->buttonBuyPremium);
  // Product key 9001, event 200009 and the season's ID 7, in the order in which the purchase hook
  // gets them.
  EXPECT_EQ(bought, V{"9001/200009/7"});
  ASSERT_TRUE(receipt);
  receipt(false);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a failed purchase changes nothing";
  Tap(frame->buttonBuyPremium);
  ASSERT_TRUE(receipt);
  // The server's answer turns to an owned pass before the success is reported, so the re-list
  // started by that success finds it. The page learns of the pass from the season list.
  answers[kList] = Season(1, 0, 1, "", "");
  receipt(true);
  Settle();
  // A purchase refreshes the menu's marks, where a claim asks for the fund's own reward marks.
  EXPECT_EQ(TakeCalls(), (V{kList, kMenuReward}));
  EXPECT_FALSE(Shown(frame->buttonBuyPremium));
}

}  // namespace
}  // namespace VoyageLogTest

namespace VoyageLogMissionTest {
namespace {

namespace VL = Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog;
namespace T = Zov::Table;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;

constexpr const char* kList = "/api/user/account/fund/list";
constexpr const char* kMission = "/api/user/account/fund/voyagelog/mission/receive";
constexpr const char* kReceiveAll = "/api/user/account/fund/voyagelog/reward/receive/all";
constexpr const char* kReward = "/api/user/account/fund/reward";
constexpr int64_t kNow = 1'800'000'000;

// Three weeks; the season has opened two and owns the pass. 503 was
// completed before the pass was bought.
constexpr const char* kMissionRows =
    R"([{"KEY":501,"KIND":10,"GROUP":1,"MISSION_WEEK":1,"VALUE":10,"BASE_POINT":1000,"ADD_POINT":500,"_DESC1":101939},)"
    R"({"KEY":502,"KIND":10,"GROUP":1,"MISSION_WEEK":1,"VALUE":20,"BASE_POINT":100,"ADD_POINT":50,"_DESC1":101939},)"
    R"({"KEY":503,"KIND":10,"GROUP":1,"MISSION_WEEK":2,"VALUE":5,"BASE_POINT":100,"ADD_POINT":50,"_DESC1":101939},)"
    R"({"KEY":504,"KIND":10,"GROUP":1,"MISSION_WEEK":3,"VALUE":5,"BASE_POINT":100,"ADD_POINT":50,"_DESC1":101939}])";

// `firstFlags` is the state of mission 501, written into the JSON as a bare number. As the tests
// show, 1 is under way, 2 is ready to claim and 3 is done. Mission 502 comes before 501, so "ready
// first" needs sorting, and 504 is ready in week 3, which is past the season's WEEK of 2.
std::string SeasonWithMissions(const std::string& firstFlags) {
  return R"({"status":0,"fund_list":[{"ID":7,"GROUP":1,"END_DATE":)" + std::to_string(kNow + 9000) +
         R"(,"PRODUCT_KEY":9001,"LEVEL":1,"EXP":0,"PREMIUM":1,"WEEK":2,"REWARD":[],"REWARD_PREMIUM":[],"MISSION":[)"
         R"({"mission_id":"502","value":3,"flags":1,"goal":20,"premium_flag":0,"week":1},)"
         R"({"mission_id":"501","value":10,"flags":)" + firstFlags + R"(,"goal":10,"premium_flag":0,"week":1},)"
         R"({"mission_id":"503","value":5,"flags":3,"goal":5,"premium_flag":0,"week":2},)"
         R"({"mission_id":"504","value":5,"flags":2,"goal":5,"premium_flag":0,"week":3}]}]})";
}

template <class C_>
bool Shown(const Ref<C_>& c) {
  return c && c->sceneObject()->activeInHierarchy();
}

class VoyageLogMissionTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiVoyageLog", "FrameVoyageLogRewards", "FrameVoyageLogMission", "MessageBox"});
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":101939}])", false));
    // One level and the final row are enough for the page to open here; no reward groups are
    // given, since these tests do not look at reward items.
    ASSERT_TRUE(T::Manager::mission_voyagelog_reward.LoadTable(
        R"([{"KEY":1,"GROUP":1,"KIND":1,"LEVEL":1,"EXP":100},{"KEY":2,"GROUP":1,"KIND":2,"LEVEL":2,"EXP":500}])", false));
    ASSERT_TRUE(T::Manager::mission_voyagelog.LoadTable(kMissionRows, false));
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
  }
  void TearDown() override {
    // These tables are shared by all tests in the program, so they are emptied before the next one
    // loads its own.
    T::Manager::item_base.dicData.Clear();
    T::Manager::mission_voyagelog_reward.dicData.Clear();
    T::Manager::mission_voyagelog.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The page opened on its season, then the mission tab tapped.
  Ref<VL::FrameVoyageLogMission> OpenMissions() {
    auto page = Zov::UI_::OpenContent<VL::UiVoyageLog>(std::string("Voyage"));
    EXPECT_TRUE(page);
    if (!page) return {};
    page->SetContent(200009);
    Settle();
    const auto& tabs = page->toggleGroupTab->Toggles();
    EXPECT_EQ(tabs.size(), 2u);
    // The size check above does not stop the function, so this return keeps tabs[1] from reading
    // past the end.
    if (tabs.size() < 2) return {};
    Tap(tabs[1]);
    auto frames = page->sceneObject()->GetComponentsInChildren<VL::FrameVoyageLogMission>(false);
    EXPECT_FALSE(frames.empty());
    return frames.empty() ? Ref<VL::FrameVoyageLogMission>() : frames.front();
  }
  static Ref<VL::FrameVoyageLogMissionItem> Slot(const Ref<VL::FrameVoyageLogMission>& frame, int index) {
    // As on the reward tab, only positions in view have an instance, so the match goes by Index
    // and the result may be an empty Ref.
    for (const auto& item : frame->scrollview->ActivateItems()) {
      if (item.Index == index && item.Instance) return item.Instance.As<VL::FrameVoyageLogMissionItem>();
    }
    return {};
  }
  // The index counts from 0, so index 0 is week 1. A position past the shown toggles gives an
  // empty Ref.
  static Ref<VL::FrameVoyageLogMissionToggle> Week(const Ref<VL::FrameVoyageLogMission>& frame, int index) {
    const auto& toggles = frame->toggleGroupWeek->Toggles();
    if (index >= static_cast<int>(toggles.size()) || !toggles[static_cast<size_t>(index)]) return {};
    return toggles[static_cast<size_t>(index)]->sceneObject()->GetComponent<VL::FrameVoyageLogMissionToggle>();
  }
};

// Each season list redraws the week toggles: a season of fewer weeks hides
// the toggles it does not need, and a longer one shows them again before it
// makes new ones, one toggle per week in week order.
TEST_F(VoyageLogMissionTest, EachSeasonShowsOneToggleForEachOfItsWeeks) {
  // Cuts the closing bracket off the shared rows and appends two more groups. Group 2 has a single
  // mission in week 1, group 3 a single one in week 4.
  ASSERT_TRUE(T::Manager::mission_voyagelog.LoadTable(
      std::string(kMissionRows).substr(0, std::string(kMissionRows).size() - 1) +
          R"(,{"KEY":601,"KIND":10,"GROUP":2,"MISSION_WEEK":1,"VALUE":5,"BASE_POINT":1,"ADD_POINT":1,"_DESC1":101939},)"
          R"({"KEY":701,"KIND":10,"GROUP":3,"MISSION_WEEK":4,"VALUE":5,"BASE_POINT":1,"ADD_POINT":1,"_DESC1":101939}])",
      false));
  // The page opens on group 1, whose three weeks make the first three toggles. The later numbers
  // of made toggles build on this.
  answers[kList] = SeasonWithMissions("1");
  auto frame = OpenMissions();
  ASSERT_TRUE(frame);
  // Starts from the usual answer and changes only the season's group, which picks the mission rows
  // that decide the number of weeks.
  const auto season = [](int group) {
    std::string list = SeasonWithMissions("1");
    const std::string from = R"("GROUP":1)";
    list.replace(list.find(from), from.size(), R"("GROUP":)" + std::to_string(group));
    return list;
  };
  struct Season {
    int group;
    size_t weeks, made;
  };
  // The weeks run up to the highest MISSION_WEEK of the group, so group 3 gets four toggles from
  // its one mission in week 4. Going from 3 weeks to 1 makes none, going to 4 makes one more, and
  // going back to 3 hides one: 3, 4 and 4 made in all.
  for (const auto& [group, weeks, made] : std::vector<Season>{{2, 1, 3}, {3, 4, 4}, {1, 3, 4}}) {
    SCOPED_TRACE(group);
    answers[kList] = season(group);
    // Sent directly, without touching the page, to show that the open tab redraws whenever a
    // season list arrives.
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::FundCenterVoyageLogList>(200009));
    Settle();
    const auto& shown = frame->toggleGroupWeek->Toggles();
    ASSERT_EQ(shown.size(), weeks);
    for (size_t i = 0; i < weeks; ++i) {
      auto week = Week(frame, static_cast<int>(i));
      ASSERT_TRUE(week);
      EXPECT_TRUE(shown[i]->sceneObject()->activeInHierarchy());
      EXPECT_EQ(week->labelDesc[0]->text(), Zov::Text::Format(ToLocalize(103635), static_cast<int>(i) + 1));
    }
    // Members(true) counts the hidden toggles too, unlike Toggles(), which gives just those in
    // use.
    EXPECT_EQ(frame->toggleGroupWeek->Members(true).size(), made) << "never more toggles than the longest season";
  }
}

TEST_F(VoyageLogMissionTest, TheTabOpensOnTheWeekOfTheFirstReadyMissionWithLockedAndMarkedWeeks) {
  // With 501 ready in week 1 and 504 ready in week 3, the tab has to pick the earlier week.
  answers[kList] = SeasonWithMissions("2");
  auto frame = OpenMissions();
  ASSERT_TRUE(frame);
  ASSERT_EQ(frame->toggleGroupWeek->Toggles().size(), 3u) << "one toggle per week of the group";
  for (int i = 0; i < 3; ++i) {
    auto week = Week(frame, i);
    ASSERT_TRUE(week) << i;
    EXPECT_EQ(week->labelDesc[0]->text(), Zov::Text::Format(ToLocalize(103635), i + 1));
  }
  EXPECT_FALSE(Shown(Week(frame, 0)->spriteLock[0]));
  EXPECT_TRUE(Shown(Week(frame, 2)->spriteLock[0])) << "the season opened two weeks";
  EXPECT_FALSE(frame->toggleGroupWeek->Toggles()[2]->sceneObject()->GetComponent<Widgets::Button>()->isEnabled());
  EXPECT_TRUE(Shown(Week(frame, 2)->spriteReddot)) << "a locked week still shows its waiting mission";
  // The marks follow the missions' state and not the lock: 501 marks week 1 and 504 marks week 3,
  // while 503 is already done and leaves week 2 without one.
  EXPECT_TRUE(Shown(Week(frame, 0)->spriteReddot));
  EXPECT_FALSE(Shown(Week(frame, 1)->spriteReddot));

  EXPECT_EQ(frame->CurrentWeek(), 1);
  ASSERT_EQ(frame->Missions().size(), 2u);
  EXPECT_EQ(frame->Missions()[0]->MissionId, 501) << "ready first";
  auto ready = Slot(frame, 0);
  ASSERT_TRUE(ready);
  EXPECT_TRUE(Shown(ready->buttonReceive));
  EXPECT_FALSE(Shown(ready->buttonGoto));
  EXPECT_EQ(ready->labelValue->text(), "10/10");
  // Base and extra points of row 501, 1000 and 500, shown apart and with thousands separators.
  EXPECT_EQ(ready->labelPoint->text(), Zov::Text::Format(ToLocalize(103639), "1,000", "500")) << "with the pass";
  auto open = Slot(frame, 1);
  ASSERT_TRUE(open);
  EXPECT_TRUE(Shown(open->buttonGoto));
  EXPECT_FALSE(Shown(open->buttonReceive));

  // Week 2: the mission completed before the pass keeps its base points.
  Tap(frame->toggleGroupWeek->Toggles()[1]);
  EXPECT_EQ(frame->CurrentWeek(), 2);
  auto done = Slot(frame, 0);
  ASSERT_TRUE(done);
  EXPECT_TRUE(Shown(done->buttonDone));
  EXPECT_TRUE(Shown(done->labelCompletePoint));
  EXPECT_FALSE(Shown(done->labelPoint));
  // Row 503 offers 100 and 50 more. Its premium_flag is 0, so the label says 100 and not 150,
  // although the season owns the pass by now.
  EXPECT_EQ(done->labelCompletePoint->text(), "100");
}

TEST_F(VoyageLogMissionTest, AClaimAsksToCollectTheLevelRewardsOnlyWhenTheServerSaysSo) {
  answers[kList] = SeasonWithMissions("2");
  auto frame = OpenMissions();
  ASSERT_TRUE(frame);
  // `result` true is the server's word that level rewards are waiting to be collected; it alone
  // decides between the box and an immediate re-list.
  answers[kMission] = R"({"status":0,"result":true})";
  TakeCalls();
  Tap(Slot(frame, 0)->buttonReceive);
  Settle();
  // Only the claim has gone out: while the box waits for an answer, the re-list is held back.
  EXPECT_EQ(TakeCalls(), V{kMission});
  EXPECT_NE(bodies.back().find(R"("mission_id":501)"), std::string::npos) << bodies.back();
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(104449));
  // Gives the box some frames to finish opening before its button is tapped.
  StepFrames(25);
  Tap(box->buttonOk);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kReceiveAll, kList, kReward}));
  EXPECT_EQ(frame->CurrentWeek(), 1) << "the shown week stays";

  answers[kMission] = R"({"status":0,"result":false})";
  // The list answer still has 501 as ready, so the first slot offers its receive button again
  // after the re-list.
  Tap(Slot(frame, 0)->buttonReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kMission, kList, kReward})) << "no box, the re-list at once";
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>());
}

}  // namespace
}  // namespace VoyageLogMissionTest

namespace VoyageLogPopupsTest {
namespace {

namespace VL = Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog;
namespace T = Zov::Table;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;

constexpr const char* kList = "/api/user/account/fund/list";
constexpr const char* kBuy = "/api/user/account/fund/voyagelog/level/buy";
constexpr const char* kReward = "/api/user/account/fund/reward";
constexpr int64_t kNow = 1'800'000'000;

// Levels 1 to 3; level 1 previews both tracks, level 2 only the premium one
// (it has no free reward), level 3 none.
constexpr const char* kPopupRows =
    R"([{"KEY":1,"GROUP":1,"KIND":1,"LEVEL":1,"FREE_REWARD_GROUP":10,"RAID_REWARD_GROUP":20,"EXP":100,"CREDIT":1500000000,"REWARD_PREVIEW":1},)"
    R"({"KEY":2,"GROUP":1,"KIND":1,"LEVEL":2,"FREE_REWARD_GROUP":0,"RAID_REWARD_GROUP":20,"EXP":200,"CREDIT":1500000000,"REWARD_PREVIEW":1},)"
    R"({"KEY":3,"GROUP":1,"KIND":1,"LEVEL":3,"FREE_REWARD_GROUP":10,"RAID_REWARD_GROUP":20,"EXP":300,"CREDIT":700,"REWARD_PREVIEW":0},)"
    R"({"KEY":4,"GROUP":1,"KIND":2,"LEVEL":4,"EXP":500}])";

class VoyageLogPopupsTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiVoyageLog", "FrameVoyageLogRewards", "UiPopupVoyageBuy", "UiPopupVoyageLevel", "MessageBox", "UiIconItem"});
    // Item 11010002 has no name on purpose, so the preview has to fall back to the item's key.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":101939},{"KEY":11010002}])", false));
    // The icon pool loads its template as start-up wires it.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Engine::Ref<Engine::SceneObject>();
      // A reference into the map, so a template is loaded once per name and then reused. A load
      // that fails leaves the entry empty and is tried again on the next request.
      auto& t = iconTemplates[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Engine::Ref<Engine::SceneObject>();
    };
    ASSERT_TRUE(T::Manager::mission_voyagelog_reward.LoadTable(kPopupRows, false));
    ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(R"([{"KEY":10,"GROUP1":100},{"KEY":20,"GROUP1":200}])", false));
    // Group 10, the free side, gives 5 of item 11010001 and group 20, the premium side, gives 2 of
    // item 11010002. Different items let a check tell the two tracks apart.
    ASSERT_TRUE(T::Manager::item_group.LoadTable(
        R"([{"KEY":100001,"CODE":100,"ITEM":11010001,"NUM":5},{"KEY":200001,"CODE":200,"ITEM":11010002,"NUM":2}])", false));
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
  }
  void TearDown() override {
    // The hook captures `this` and uses the fixture's map, so it must be gone before the fixture
    // is.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    T::Manager::item_base.dicData.Clear();
    T::Manager::mission_voyagelog_reward.dicData.Clear();
    T::Manager::item_group_reward.dicData.Clear();
    T::Manager::item_group.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Owns the loaded templates for the length of a test, as the hook hands out only their
  // prototypes.
  std::map<std::string, std::shared_ptr<Engine::Template>> iconTemplates;
  Ref<VL::UiVoyageLog> OpenPage(int level) {
    answers[kList] = R"({"status":0,"fund_list":[{"ID":7,"GROUP":1,"END_DATE":)" + std::to_string(kNow + 100) +
                     R"(,"PRODUCT_KEY":9001,"LEVEL":)" + std::to_string(level) +
                     R"(,"EXP":0,"PREMIUM":0,"WEEK":1,"MISSION":[],"REWARD":[],"REWARD_PREMIUM":[]}]})";
    auto page = Zov::UI_::OpenContent<VL::UiVoyageLog>(std::string("Voyage"));
    EXPECT_TRUE(page);
    if (page) page->SetContent(200009);
    Settle();
    return page;
  }
};

TEST_F(VoyageLogPopupsTest, TheLevelsBoughtSumTheirCreditsIn64BitsAndTheirRewardsPerItem) {
  // Arguments are the group, the level now and the level to reach. Rows above the first level up
  // to and including the second are summed: levels 1 and 2 cost 1,500,000,000 each, from 2 to 3
  // costs only row 3's 700, and equal levels cost nothing.
  EXPECT_EQ(VL::VoyageLevelBuyPrice(1, 0, 2), 3'000'000'000) << "past 2^31";
  EXPECT_EQ(VL::VoyageLevelBuyPrice(1, 2, 3), 700);
  EXPECT_EQ(VL::VoyageLevelBuyPrice(1, 3, 3), 0);
  // By level, the premium reward before the free one; one entry per item.
  const auto rewards = VL::VoyageLevelBuyRewards(1, 0, 3);
  ASSERT_EQ(rewards.size(), 2u);
  // The premium side gives 2 at each of the three levels, so 6. The free side gives 5 at levels 1
  // and 3 and nothing at level 2, so 10.
  EXPECT_EQ(rewards[0], (std::pair<int32_t, int64_t>{11010002, 6}));
  EXPECT_EQ(rewards[1], (std::pair<int32_t, int64_t>{11010001, 10}));
}

TEST_F(VoyageLogPopupsTest, BuyingALevelAsksForTheCreditsAndSendsTheLevelToReach) {
  auto r = std::make_shared<Zov::Data::Source::Packet::Resource>();
  // More than the 700 credits that level 3 costs, so the purchase is not held up by the balance.
  r->gold = 100'000;
  Zov::Data::Manager::UpdateSourceData({r});
  auto page = OpenPage(2);
  ASSERT_TRUE(page);
  Tap(page->buttonLevelBuy);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<VL::UiPopupVoyageBuy>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelCurrentLevel->text(), "02");
  EXPECT_EQ(popup->labelTargetLevel->text(), "03") << "one level below the top: the slider opens at 1";
  EXPECT_EQ(popup->labelPrice->text(), "700");
  // Level 3 gives one item on each track. Both are listed although this season has no pass.
  ASSERT_EQ(popup->Icons().size(), 2u);
  TakeCalls();
  Tap(popup->buttonBuy);
  StepFrames(25);
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the credit box";
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  // The answer must be ready before the box is confirmed, since that tap is what sends the
  // purchase.
  answers[kBuy] = R"({"status":0,"result":true})";
  Tap(box->buttonGold);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kBuy, kList, kReward}));
  // The value sent is the level to reach, 3, and not the number of levels bought, which is 1.
  EXPECT_NE(bodies[bodies.size() - 3].find(R"("level_up":3)"), std::string::npos) << bodies[bodies.size() - 3];
  EXPECT_FALSE(Zov::UI_::GetTopPopup<VL::UiPopupVoyageBuy>()) << "closed after the purchase";
}

TEST_F(VoyageLogPopupsTest, ThePreviewListsTheMarkedRowsOfItsTrack) {
  auto page = OpenPage(1);
  ASSERT_TRUE(page);
  auto frames = page->sceneObject()->GetComponentsInChildren<VL::FrameVoyageLogRewards>(false);
  ASSERT_FALSE(frames.empty());
  for (const bool premium : {false, true}) {
    SCOPED_TRACE(premium);
    Tap(premium ? frames.front()->buttonPremium : frames.front()->buttonNormal);
    StepFrames(25);
    auto popup = Zov::UI_::GetTopPopup<VL::UiPopupVoyageLevel>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->labelTrack->text(), ToLocalize(premium ? 103322 : 103321));
    // Rows 1 and 2 are marked for preview. Row 2 has no free reward group, so the free track lists
    // one line and the premium track two.
    ASSERT_EQ(popup->Previewed().size(), premium ? 2u : 1u);
    Ref<VL::UiPopupVoyageLevelItem> first;
    for (const auto& item : popup->scrollview->ActivateItems()) {
      // Picked by Index, so the check does not depend on the order in which the list gives its
      // instances.
      if (item.Index == 0) first = item.Instance.As<VL::UiPopupVoyageLevelItem>();
    }
    ASSERT_TRUE(first);
    EXPECT_EQ(first->labelName->text(), premium ? "11010002" : ToLocalize(101939)) << "no name: the key";
    EXPECT_EQ(first->labelCount->text(), premium ? "2" : "5");
    EXPECT_EQ(first->labelLevel->text(), Zov::Text::Format(ToLocalize(103219), 1));
    Tap(popup->buttonOk);
    StepFrames(25);
    // The first popup has to be gone, or the next round could find it on top and check the wrong
    // track.
    EXPECT_FALSE(Zov::UI_::GetTopPopup<VL::UiPopupVoyageLevel>());
  }
}

// The tables are loaded again at each session start: a preview line drawn
// again for a row the tables no longer hold shows nothing, nothing of the row
// it last showed.
TEST_F(VoyageLogPopupsTest, APreviewLineWhoseRowLeftTheTablesShowsNothing) {
  auto page = OpenPage(1);
  ASSERT_TRUE(page);
  auto frames = page->sceneObject()->GetComponentsInChildren<VL::FrameVoyageLogRewards>(false);
  ASSERT_FALSE(frames.empty());
  Tap(frames.front()->buttonPremium);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<VL::UiPopupVoyageLevel>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->Previewed().size(), 2u);
  // Empties the table while the popup is still open with two premium lines drawn from it.
  ASSERT_TRUE(T::Manager::mission_voyagelog_reward.LoadTable("[]", false));
  // The list draws its lines again, as a scroll does.
  popup->scrollview->RefreshContents();
  for (const auto& item : popup->scrollview->ActivateItems()) {
    auto line = item.Instance.As<VL::UiPopupVoyageLevelItem>();
    ASSERT_TRUE(line);
    // An empty text, not the old one: each line must clear its labels when its row cannot be
    // found.
    EXPECT_EQ(line->labelName->text(), "") << item.Index;
    EXPECT_EQ(line->labelCount->text(), "") << item.Index;
    EXPECT_EQ(line->labelLevel->text(), "") << item.Index;
  }
}

}  // namespace
}  // namespace VoyageLogPopupsTest
