// The unidentified signal page as the player meets it: the record asked for
// as the page wakes and drawn once it answers, the reward rows alternating
// between their two templates and the first opening's scroll to the first
// claimable reward, the count to hand in held to what the player holds, the
// hand-in by tap (a refusal shows no notice), the countdowns to the event's
// end and to the price renewal on the game clock, a page closed while its
// answer is on the way, and reward rows reused from their pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/records/guild_records.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/ranking.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/auth_manager.h"
#include "net/net_seams.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/events/frame/ui_frame_event_unidentified_signal_reward_item.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "screens/events/timed_page_seams.h"
#include "screens/events/unidentifiedsignal/ui_event_unidentified_signal.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/common/common_fixture.h"

namespace UnidentifiedSignalTest {
namespace {

namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Event::UiEventUnidentifiedSignal;
using V = std::vector<std::string>;

constexpr const char* kInfoPath = "/api/user/period_event/unidentified_signal/info";
constexpr const char* kSubmitPath = "/api/user/period_event/unidentified_signal/submit";
constexpr const char* kRankingPath = "/api/user/period_event/unidentified_signal/ranking";
constexpr const char* kMemberPath = "/api/user/period_event/unidentified_signal/member_point";

class UnidentifiedSignalTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventUnidentifiedSignal", "UiEventRankingRewardPopup"});
    saved_ = Zov::Scene::Ui::Content::Event::TimedPageSeamsOf();
    // The council area's ranking list, as the start-up wiring opens it.
    Zov::Scene::Ui::Content::Event::TimedPageSeamsOf().OpenRankingList =
        [this](const Zov::Scene::Ui::Content::Event::TimedPageRankingList& content) { rankingLists.push_back(content); };
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(T::Manager::event_base.LoadTable(R"([{"KEY":118,"_NAME":190177}])", false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":190175}])", false));
    // Out of threshold order in the table: the rows follow the thresholds.
    ASSERT_TRUE(T::Manager::event_reward_point.LoadTable(
        R"([{"KEY":3,"EVENT_CODE":118,"POINT1":300,"REWARD_GROUP":1},{"KEY":1,"EVENT_CODE":118,"POINT1":100,"REWARD_GROUP":1},
            {"KEY":2,"EVENT_CODE":118,"POINT1":200,"REWARD_GROUP":1},{"KEY":9,"EVENT_CODE":104,"POINT1":50,"REWARD_GROUP":1}])",
        false));
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Event::TimedPageSeamsOf() = saved_;
    T::Manager::event_reward_rank.dicData.Clear();
    T::Manager::event_base.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::event_reward_point.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }
  // The record: points, taken reward keys, the price, the renewal and the
  // event's end (seconds from now), and the report items held.
  static std::string Record(int32_t point, const std::string& taken, int32_t price, int64_t renewalIn, int64_t endIn,
                            int32_t held) {
    return R"({"status":0,"event_info":{"event_id":"e-118","event_code":118,"start_time":)" +
           std::to_string(Now() - 3600) + R"(,"end_time":)" + std::to_string(Now() + endIn) + R"(,"point":)" +
           std::to_string(point) + R"(,"reward_index":[)" + taken + R"(],"now_price":)" + std::to_string(price) +
           R"(,"next_refresh_time":)" + std::to_string(Now() + renewalIn) +
           R"(,"submit_item_id":"11010001"},"item_info":{"item_id":"11010001","amount":)" + std::to_string(held) +
           R"(,"expire_time":0}})";
  }
  Ref<UiEventUnidentifiedSignal> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiEventUnidentifiedSignal>();
    Settle();
    return page;
  }
  template <class X>
  static bool Shown(const Ref<X>& x) {
    return x && x->sceneObject()->activeInHierarchy();
  }
  // The hand-in button as the player sees it: the colour its face is drawn
  // in is the neutral grey of a greyed button (its template colour is green).
  static bool SubmitDrawnGrey(const Ref<UiEventUnidentifiedSignal>& page) {
    const auto face = page->buttonSubmit ? page->buttonSubmit->sceneObject()->GetComponent<Widgets::Sprite>()
                                         : Ref<Widgets::Sprite>();
    if (!face) return false;
    const Engine::Color c = face->color;
    return std::abs(c.r - c.g) < 0.01f && std::abs(c.g - c.b) < 0.01f;
  }
  static std::vector<int32_t> Points(const Ref<UiEventUnidentifiedSignal>& page, size_t templateIndex) {
    std::vector<int32_t> points;
    for (const auto& item : page->VisibleRewardItems(templateIndex)) points.push_back(item->Point());
    return points;
  }

  Zov::Scene::Ui::Content::Event::TimedPageSeams saved_;
  std::vector<Zov::Scene::Ui::Content::Event::TimedPageRankingList> rankingLists;
};

TEST_F(UnidentifiedSignalTest, TheRecordDrawsThePageAndTheFirstOpeningScrollsToTheFirstClaimableReward) {
  answers[kInfoPath] = Record(250, "1", 1500, 3600, 86400, 12);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{kInfoPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})");
  EXPECT_TRUE(Shown(page->widgetRoot));
  EXPECT_EQ(page->labelSubmitInfo->text(), Zov::Text::Format(ToLocalize(103971), "[FF9600]1,500[-]"));
  EXPECT_EQ(page->labelCurrentPoint->text(), "[9099A5]" + ToLocalize(103970) + ": [-][FF9D1D]250[-]");
  EXPECT_EQ(page->labelCurrentCount->text(), "[8B9EB4]" + ToLocalize(104441) + ": [-][C8D8EA]12[-]");
  EXPECT_EQ(page->labelReportItemName->text(), ToLocalize(190175));
  EXPECT_TRUE(Shown(page->widgetSubmit));
  EXPECT_FALSE(Shown(page->widgetEmptyReport));
  EXPECT_FALSE(SubmitDrawnGrey(page));
  // Rows by threshold, alternating between the two templates.
  EXPECT_EQ(Points(page, 0), (std::vector<int32_t>{100, 300}));
  EXPECT_EQ(Points(page, 1), (std::vector<int32_t>{200}));
  ASSERT_TRUE(page->FocusedRewardItem());
  EXPECT_EQ(page->FocusedRewardItem()->Point(), 200) << "100 is taken: 200 is the first to claim";
  // The renewal comes before the end: its countdown shows.
  EXPECT_TRUE(Shown(page->widgetRefreshPrice));
  EXPECT_FALSE(Shown(page->widgetEndTime));
  EXPECT_FALSE(Shown(page->labelProcessing));
}

TEST_F(UnidentifiedSignalTest, TheCountToHandInStaysBetweenOneAndWhatIsHeldAndTheHandInSendsIt) {
  answers[kInfoPath] = Record(250, "1", 1500, 3600, 86400, 12);
  auto page = OpenPage();
  TakeCalls();
  const struct {
    const char* typed;
    int32_t count;
  } cases[] = {{"999", 12}, {"5", 5}, {"abc", 5}, {"0", 1}, {"-3", 1}, {"12", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(page->inputSubmitCount, c.typed);
    EXPECT_EQ(page->CurrentSubmitCount(), c.count);
    EXPECT_EQ(page->labelSubmitCount->text(), std::to_string(c.count));
    EXPECT_EQ(page->labelPredictedPoint->text(), Zov::Scene::Ui::Extension::ToNumberWithComma(int64_t{c.count} * 1500));
  }
  Tap(page->buttonMin);
  EXPECT_EQ(page->CurrentSubmitCount(), 1);
  Tap(page->buttonMax);
  EXPECT_EQ(page->CurrentSubmitCount(), 12);

  // The session's web hooks, as the client installs them at sign-in: they
  // show a refused call's error (here a code the error table has no row for).
  struct Hooks {
    Hooks() : kept(Zov::Net::Seams().UpdateSourceData) {
      Zov::Net::Seams().UpdateSourceData = [](const Zov::Net::NetSeams::Records&) {};
      Zov::Net::Auth::AuthManager::InitializeNetEvents();
    }
    ~Hooks() {
      Zov::Net::Auth::AuthManager::ClearNetEvents();
      Zov::Net::Seams().UpdateSourceData = kept;
    }
    decltype(Zov::Net::NetSeams::UpdateSourceData) kept;
  } hooks;
  answers[kSubmitPath] = R"({"status":1001})";
  Tap(page->buttonSubmit);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kSubmitPath});
  EXPECT_EQ(bodies.back(),
            R"({"access_token":"tok","user_id":"","item_id":"11010001","item_count":12,"submit_price":1500})");
  EXPECT_TRUE(ui->toasts.empty()) << "a refused hand-in shows no notice";
  ASSERT_FALSE(ui->BoxMessages().empty());
  EXPECT_NE(ui->BoxMessages().back().find("1001"), std::string::npos) << "the server's code is shown";
  EXPECT_EQ(page->CurrentSubmitCount(), 12) << "and changes nothing shown";

  answers[kSubmitPath] = Record(18250, "1", 1500, 3600, 86400, 0);
  Tap(page->buttonSubmit);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kSubmitPath});
  EXPECT_EQ(ui->toasts, V{ToLocalize(103975)});
  EXPECT_EQ(page->labelCurrentPoint->text(), "[9099A5]" + ToLocalize(103970) + ": [-][FF9D1D]18,250[-]");
  EXPECT_TRUE(Shown(page->widgetEmptyReport)) << "nothing left to hand in";
}

TEST_F(UnidentifiedSignalTest, HoldingNoReportItemHidesTheHandInAndAGreyedPressSendsNothing) {
  answers[kInfoPath] = Record(0, "", 30, 3600, 86400, 0);
  auto page = OpenPage();
  TakeCalls();
  EXPECT_FALSE(Shown(page->widgetSubmit));
  EXPECT_TRUE(Shown(page->widgetEmptyReport));
  EXPECT_EQ(page->CurrentSubmitCount(), 1);
  EXPECT_TRUE(SubmitDrawnGrey(page));
  Tap(page->buttonSubmit);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_FALSE(page->FocusedRewardItem()) << "nothing to claim, nothing to scroll to";
}

TEST_F(UnidentifiedSignalTest, AnEventEndingBeforeTheRenewalCountsDownToItsEndOnTheClock) {
  answers[kInfoPath] = Record(0, "", 30, 3600, 3, 1);
  auto page = OpenPage();
  TakeCalls();
  EXPECT_TRUE(Shown(page->widgetEndTime));
  EXPECT_FALSE(Shown(page->widgetRefreshPrice));
  EXPECT_FALSE(Shown(page->labelProcessing));
  EXPECT_NE(page->labelEndTime->text(), Zov::Text::Format(ToLocalize(101562), "00:00:00"));
  RunFor(4.0, 0.1);
  EXPECT_EQ(page->labelEndTime->text(), Zov::Text::Format(ToLocalize(101562), "00:00:00"));
}

TEST_F(UnidentifiedSignalTest, ThePassingRenewalGreysTheHandInAndAsksEverySecondUntilTheServerMovesIt) {
  answers[kInfoPath] = Record(0, "", 30, 2, 86400, 3);
  auto page = OpenPage();
  TakeCalls();
  EXPECT_FALSE(SubmitDrawnGrey(page));
  RunFor(2.5, 0.1);
  EXPECT_EQ(TakeCalls(), V{kInfoPath}) << "the renewal time asks for the new price";
  EXPECT_TRUE(Shown(page->labelProcessing));
  EXPECT_TRUE(SubmitDrawnGrey(page));
  RunFor(1.2, 0.1);
  EXPECT_EQ(TakeCalls(), V{kInfoPath}) << "the answer kept the old renewal: one more a second later";
  answers[kInfoPath] = Record(0, "", 40, 3600, 86400, 3);
  RunFor(2.0, 0.1);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kInfoPath});
  RunFor(3.0, 0.1);
  EXPECT_TRUE(TakeCalls().empty()) << "the new renewal stops the asking";
  EXPECT_FALSE(Shown(page->labelProcessing));
  EXPECT_FALSE(SubmitDrawnGrey(page));
}

// The page closed while a hand-in is out: the server takes the items all the
// same, and the player is still told.
TEST_F(UnidentifiedSignalTest, AHandInAnsweredAfterThePageClosedIsStillTold) {
  answers[kInfoPath] = Record(250, "1", 1500, 3600, 86400, 12);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  unanswered.insert(kSubmitPath);
  Tap(page->buttonSubmit);
  ASSERT_EQ(TakeCalls(), V{kSubmitPath});
  page->Close();
  StepFrames(25);
  unanswered.clear();
  ui->toasts.clear();
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(Record(18250, "1", 1500, 3600, 86400, 0)));
  Settle();
  EXPECT_EQ(ui->toasts, V{ToLocalize(103975)});
}

TEST_F(UnidentifiedSignalTest, AnAnswerAfterThePageClosedShowsNothingAndRowsComeBackFromTheirPools) {
  answers[kInfoPath] = Record(250, "1", 30, 3600, 86400, 12);
  auto page = Zov::UI_::OpenContent<UiEventUnidentifiedSignal>();
  ASSERT_TRUE(page);
  page->Close();  // before the answer is in
  Settle();
  EXPECT_EQ(TakeCalls(), V{kInfoPath});
  EXPECT_FALSE(Shown(page->widgetRoot)) << "the closed page drew nothing";
  EXPECT_TRUE(page->VisibleRewardItems(0).empty());

  page = OpenPage();
  ASSERT_EQ(page->VisibleRewardItems(0).size(), 2u);
  ASSERT_EQ(page->VisibleRewardItems(1).size(), 1u);
  const auto first = page->VisibleRewardItems(0);
  const auto second = page->VisibleRewardItems(1);
  EXPECT_TRUE(second.front()->IsReadyToReward());
  // The hand-in's answer takes all three rewards: the rows come back from
  // their pools, redrawn.
  answers[kSubmitPath] = Record(250, "1,2,3", 30, 3600, 86400, 11);
  Tap(page->buttonSubmit);
  Settle();
  // A pool gives back the last row it took first.
  EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), page->VisibleRewardItems(0).begin(),
                                  page->VisibleRewardItems(0).end()))
      << "the pooled rows, not new ones";
  EXPECT_EQ(page->VisibleRewardItems(1), second);
  EXPECT_EQ(page->PooledRewardItemCount(0), 0u);
  EXPECT_FALSE(second.front()->IsReadyToReward()) << "the reused row shows its new state";

  page->Close();
  Settle();
  EXPECT_EQ(page->PooledRewardItemCount(0), 2u) << "a sleeping page keeps its rows in their pools";
  EXPECT_EQ(page->PooledRewardItemCount(1), 1u);
  for (const auto& item : first) EXPECT_FALSE(Shown(item));
}

TEST_F(UnidentifiedSignalTest, TheGuildRankingOpensTheRankingListWithTheEventsCaptionsAndButtons) {
  ASSERT_TRUE(T::Manager::event_reward_rank.LoadTable(
      R"([{"KEY":1,"EVENT_CODE":104,"CODE":9},{"KEY":2,"EVENT_CODE":118,"CODE":77},{"KEY":3,"EVENT_CODE":118,"CODE":78}])",
      false));
  answers[kInfoPath] = Record(250, "1", 30, 3600, 86400, 12);
  auto page = OpenPage();
  TakeCalls();
  answers[kRankingPath] = R"({"status":0,"ranking_data":[],"server_id":1})";
  Tap(page->buttonGuildRanking);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kRankingPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})");
  ASSERT_EQ(rankingLists.size(), 1u) << "the ranking's answer opens the list";
  const auto guilds = rankingLists[0];
  EXPECT_EQ(guilds.data, std::static_pointer_cast<Zov::Data::Target::Ranking::IRanking>(
                             Zov::Data::Manager::Ranking::RankingUnidentifiedSignalGuild()));
  EXPECT_EQ(guilds.columnValueName, ToLocalize(101547));
  EXPECT_EQ(guilds.pageTitle, "");
  EXPECT_EQ(guilds.rankingTypeName, "");
  EXPECT_EQ(guilds.bottomButtonText, ToLocalize(101549));
  EXPECT_TRUE(guilds.showMyGuildButton);
  EXPECT_EQ(guilds.myGuildButtonText, ToLocalize(103979));

  // The list's my-guild button: nothing outside a guild, the members' points inside one.
  guilds.onClickMyGuildButton();
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  auto guild = std::make_shared<Zov::Data::Source::Packet::Guild>();
  guild->guild_id = 7;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::MyGuild>(7, 5), guild});
  answers[kMemberPath] = R"({"status":0,"member_point_data":[]})";
  guilds.onClickMyGuildButton();
  Settle();
  EXPECT_EQ(TakeCalls(), V{kMemberPath});
  ASSERT_EQ(rankingLists.size(), 2u);
  EXPECT_EQ(rankingLists[1].pageTitle, ToLocalize(103979));
  EXPECT_EQ(rankingLists[1].columnValueName, ToLocalize(101547));
  EXPECT_FALSE(rankingLists[1].showMyGuildButton);

  // The list's bottom button: the rewards of the event's first reward-rank row.
  guilds.onClickBottomButton();
  StepFrames(25);
  auto rewards = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Event::Popup::UiEventRankingRewardPopup>();
  ASSERT_TRUE(rewards);
  EXPECT_EQ(rewards->labelTitle->text(), ToLocalize(101576));
}

}  // namespace
}  // namespace UnidentifiedSignalTest
