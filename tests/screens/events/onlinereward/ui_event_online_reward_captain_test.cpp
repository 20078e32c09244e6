// The online reward captain page as the player meets it: the check sent as
// the page wakes and the three frames drawn from its answer (the items held
// against the captain's need, the captain's skills, the steps in their
// states), the step's countdown ending on the game clock and making it
// claimable, the claim by tap with its fields (a refusal changes nothing),
// and the last step's claim followed by one lobby check.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/events/onlinereward/ui_event_online_reward_captain.h"
#include "screens/events/reward/ui_progress_event_reward.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace OnlineRewardCaptainTest {
namespace {

namespace T = Zov::Table;
namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Event::UiEventOnlineRewardCaptain;
using Row = Zov::Scene::Ui::Content::Event::UiOnlineRewardEventRewardListViewItem;
using State = Row::State;
using V = std::vector<std::string>;

// The paths serve two purposes: they key the prepared answers by request, and they are the entries
// TakeCalls gives back, so a test compares the calls in order and number.
constexpr const char* kCheckPath = "/api/user/reward/keeping/check";
constexpr const char* kRewardPath = "/api/user/reward/keeping/reward";
constexpr const char* kLobbyPath = "/api/user/reward/lobby/check";

// Each test sets the answer for a path before the step that makes the page ask for it. The tables
// hold one captain with three star rows and four steps of kind 1, next to rows of another list and
// another kind that must stay out of what the page draws.
class OnlineRewardCaptainTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventOnlineRewardCaptain"});
    // Items put into the store by one test would otherwise count towards the amount held in the
    // next.
    Zov::Data::Manager::Reset();
    // The seam is shared by the whole process, so the old function is kept before it is replaced
    // and TearDown puts it back.
    saved_ = Zov::Data::StateSeamsOf().SendOnlineRewardCheck;
    // As the start-up wiring does: the countdown's end asks again.
    Zov::Data::StateSeamsOf().SendOnlineRewardCheck = [] {
      Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::OnlineRewardCaptainCheck>(),
                                   Zov::Scene::Ui::LockType::Delayed);
    };
    // The value "oc" ties the tables together: it is the LIST_KEY of the captain's rows in
    // hero_base and the KEY of its name in hero_list. Without this setting the page has no captain
    // to draw, which the last test relies on.
    ASSERT_TRUE(T::Manager::event_config.LoadTable(R"([{"KEY":"ONLINE_CAPTAIN_REWARD","VALUE":"oc"}])", false));
    // Stars out of order in the table; equal stars keep the table's order.
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"oc_3","LIST_KEY":"oc","STAR":3,"ABILITY1":"s1","ABILITY2":"s2","ABILITY3":"s3","ABILITY4":"none","NEED_ITEM":21010001,"NEED_NUM":400},
            {"KEY":"oc_1","LIST_KEY":"oc","STAR":1,"ABILITY1":"s1","NEED_ITEM":21010001,"NEED_NUM":120},
            {"KEY":"other","LIST_KEY":"x","STAR":0,"ABILITY1":"s9","NEED_ITEM":1,"NEED_NUM":50},
            {"KEY":"oc_2","LIST_KEY":"oc","STAR":2,"ABILITY1":"s1","ABILITY2":"s2","NEED_ITEM":21010001,"NEED_NUM":200}])",
        false));
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"oc","_NAME":190179}])", false));
    // The rows stand in the order 3, 1, 4, 2, so a page that kept table order would fail the state
    // checks. The row of KIND 2 must not appear, since the record names kind 1.
    ASSERT_TRUE(T::Manager::event_online_reward.LoadTable(
        R"([{"KEY":13,"KIND":1,"STEP":3,"TIME":600,"_DESC":190183,"REWARD_GROUP":0},
            {"KEY":11,"KIND":1,"STEP":1,"TIME":600,"_DESC":190181,"REWARD_GROUP":0},
            {"KEY":14,"KIND":1,"STEP":4,"TIME":600,"_DESC":190184,"REWARD_GROUP":0},
            {"KEY":12,"KIND":1,"STEP":2,"TIME":600,"_DESC":190182,"REWARD_GROUP":0},
            {"KEY":21,"KIND":2,"STEP":1,"TIME":600,"_DESC":190181,"REWARD_GROUP":0}])",
        false));
  }
  void TearDown() override {
    Zov::Data::StateSeamsOf().SendOnlineRewardCheck = saved_;
    T::Manager::event_config.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::event_online_reward.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Whole seconds, cut down from the synchronized clock, since the record carries its end time as
  // an integer.
  static int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }
  // The record: the current step, the steps taken and when the step becomes
  // claimable (`endIn` seconds from now; 0 for none).
  static std::string Record(int32_t step, const std::string& taken, int64_t endIn, const std::string& extra = "") {
    // A step that is already claimable is sent as a plain 0, not as the current time. Record(2,
    // "1,4", 300) gives step 2, reward_index [1,4] and an end 300 seconds ahead. The text in
    // `extra` goes in right after the array, so it has to begin with its own comma.
    return R"({"status":0,"event_id":"o-1","event_kind":1,"keep_end_time":)" +
           std::to_string(endIn == 0 ? 0 : Now() + endIn) + R"(,"step":)" + std::to_string(step) +
           R"(,"reward_index":[)" + taken + "]" + extra + "}";
  }
  // Settling here means the check has been answered when the page is returned. A test that needs
  // the time before the answer calls OpenContent itself.
  Ref<UiEventOnlineRewardCaptain> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiEventOnlineRewardCaptain>();
    Settle();
    return page;
  }
  // The states come in row order, so the entry at index i belongs to step i + 1.
  static std::vector<State> States(const Ref<UiEventOnlineRewardCaptain>& page) {
    std::vector<State> states;
    for (const auto& row : page->uiframeRewardInfo->Rows()) states.push_back(row->CurrentState());
    return states;
  }
  // Rows are fetched again for each look, and an index past the end gives a null reference that
  // the caller can assert on.
  static Ref<Row> RowAt(const Ref<UiEventOnlineRewardCaptain>& page, size_t i) {
    const auto rows = page->uiframeRewardInfo->Rows();
    return i < rows.size() ? rows[i] : Ref<Row>();
  }
  // A null reference counts as not shown, so a skill slot without an object reads the same as a
  // hidden one.
  template <class X>
  static bool Shown(const Ref<X>& x) {
    return x && x->sceneObject()->activeInHierarchy();
  }

  std::function<void()> saved_;
};

TEST_F(OnlineRewardCaptainTest, TheCheckDrawsTheItemsTheCaptainAndTheStepsInTheirStates) {
  P::Item held;
  held.item_id = "21010001";
  held.amount = 60;
  // The items go in before the page opens, so the amount is already there when the check's answer
  // draws the frames.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{held})});
  // Step 4 is listed as taken although step 2 is the current one, to show that the taken list wins
  // over a step's place after the current one.
  answers[kCheckPath] = Record(2, "1,4", 300);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{kCheckPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})");
  EXPECT_TRUE(Shown(page->widgetRoot));

  // The first captain by stars: 60 of its 120 items, a box per full 50.
  const auto& point = page->uiframePointInfo;
  EXPECT_EQ(point->labelCount->text(), "[E0E0E0]60[-][FF9500]/120[-]");
  EXPECT_EQ(point->spriteItem->spriteName, "21010001");
  // 120 holds two full fifties, giving boxes at 50 and 100; the remaining 20 adds none.
  EXPECT_EQ(point->progressReward->RewardPointList(),
            (Zov::Scene::Ui::Content::Event::UiProgressEventReward::PointList{{0, 50}, {1, 100}}));
  EXPECT_EQ(point->labelInfo->text(), ToLocalize(102639));

  // The last captain's name and skills, one more star each.
  const auto& captain = page->uiframeCaptainInfo;
  EXPECT_EQ(captain->labelCaptainName->text(), ToLocalize(190179));
  ASSERT_EQ(captain->skillInfos.size(), 5u);
  V skills;
  for (const auto& skill : captain->skillInfos) skills.push_back(Shown(skill) ? skill->SkillKey() : "-");
  // The skills come from the three-star row: its fourth ability is "none" and it has no fifth, so
  // the last two of the five slots stay hidden.
  EXPECT_EQ(skills, (V{"s1", "s2", "s3", "-", "-"}));
  // Indexes count from 0: the skill at index 2 lights the stars at 0 to 2 and leaves the one at 3
  // unlit, while the skill at index 0 already leaves the star at 1 unlit.
  EXPECT_EQ(captain->skillInfos[2]->spriteStars[2]->spriteName, "Img_starbg_02") << "the third skill: three stars lit";
  EXPECT_EQ(captain->skillInfos[2]->spriteStars[3]->spriteName, "Img_starbg_03");
  EXPECT_EQ(captain->skillInfos[0]->spriteStars[1]->spriteName, "Img_starbg_03");

  // Steps by STEP of the kind; a taken step after the current one is taken.
  EXPECT_EQ(States(page), (std::vector<State>{State::Complete, State::Process, State::Lock, State::Complete}));
  auto current = RowAt(page, 1);
  EXPECT_EQ(current->labelStep->text(), Zov::Text::Format(ToLocalize(101483), 2));
  EXPECT_EQ(current->labelTitle->text(), ToLocalize(190182));
  EXPECT_TRUE(Shown(current->widgetRemainTime));
  EXPECT_FALSE(Shown(current->buttonReceive));
  EXPECT_EQ(page->uiframeRewardInfo->FocusRow(), current);
  // Taken and locked rows share the same cover widgets and differ by text, sprite and overlay, so
  // all three are checked for both.
  EXPECT_EQ(RowAt(page, 0)->labelDisable->text(), ToLocalize(101551));
  EXPECT_EQ(RowAt(page, 0)->spriteDisable->spriteName, "btn_bm_05");
  EXPECT_TRUE(Shown(RowAt(page, 0)->spriteOverlay));
  EXPECT_EQ(RowAt(page, 2)->labelDisable->text(), ToLocalize(100917));
  EXPECT_EQ(RowAt(page, 2)->spriteDisable->spriteName, "btn_bm_04");
  EXPECT_FALSE(Shown(RowAt(page, 2)->spriteOverlay));
}

TEST_F(OnlineRewardCaptainTest, TheStepsCountdownEndsOnTheClockAndTheStepBecomesClaimable) {
  answers[kCheckPath] = Record(2, "1", 3);
  auto page = OpenPage();
  TakeCalls();
  auto current = RowAt(page, 1);
  ASSERT_TRUE(current);
  const std::string before = current->labelRemainTime->text();
  EXPECT_FALSE(before.empty());
  // 1.5 seconds are enough for the text to change once, yet stay inside the 3 seconds of the
  // countdown.
  RunFor(1.5, 0.1);
  EXPECT_NE(current->labelRemainTime->text(), before) << "the countdown moves every second";
  // The new answer has to be in place before the countdown ends. 1.5 seconds have passed and the
  // next 2.5 bring the total to 4, beyond the 3 of the record.
  answers[kCheckPath] = Record(2, "1", 0);
  RunFor(2.5, 0.1);
  Settle();
  // This request goes through the seam set in SetUp. Comparing the whole list also shows that the
  // end asks once and not on every later frame.
  EXPECT_EQ(TakeCalls(), V{kCheckPath}) << "the countdown's end asks again";
  EXPECT_EQ(States(page), (std::vector<State>{State::Complete, State::ReadyToReward, State::Lock, State::Lock}));
  EXPECT_TRUE(Shown(RowAt(page, 1)->buttonReceive));
  EXPECT_FALSE(Shown(RowAt(page, 1)->widgetRemainTime));
}

TEST_F(OnlineRewardCaptainTest, AClaimSendsItsKindAndStepAndARefusalChangesNothing) {
  answers[kCheckPath] = Record(2, "1", 0);
  auto page = OpenPage();
  // The opening check is taken off the list here, so the comparisons below see only what the claim
  // sends.
  TakeCalls();
  answers[kRewardPath] = R"({"status":1001})";
  Tap(RowAt(page, 1)->buttonReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kRewardPath}) << "no lobby check after a refusal";
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":"","event_kind":1,"reward_step":2})");
  EXPECT_EQ(States(page), (std::vector<State>{State::Complete, State::ReadyToReward, State::Lock, State::Lock}));

  // The accepted claim answers with a full record, and the rows follow it: step 2 is now in the
  // taken list, and step 3 is current with 600 seconds to wait, hence in process and not
  // claimable.
  answers[kRewardPath] = Record(3, "1,2", 600, R"(,"reward":{"11010001":5})");
  Tap(RowAt(page, 1)->buttonReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kRewardPath}) << "a further step: no lobby check";
  EXPECT_EQ(States(page), (std::vector<State>{State::Complete, State::Complete, State::Process, State::Lock}));
}

TEST_F(OnlineRewardCaptainTest, TheLastStepsClaimIsFollowedByOneLobbyCheck) {
  answers[kCheckPath] = Record(4, "1,2,3", 0);
  auto page = OpenPage();
  TakeCalls();
  // Once all steps are taken the record names step 0, which matches no row; this is why no row has
  // the focus below.
  answers[kRewardPath] = Record(0, "1,2,3,4", 0, R"(,"reward":{"11010001":5})");
  Tap(RowAt(page, 3)->buttonReceive);
  Settle();
  // The lobby check goes out only after the claim has been answered, so there is a second exchange
  // to wait for.
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kRewardPath, kLobbyPath}));
  EXPECT_EQ(States(page), (std::vector<State>{State::Complete, State::Complete, State::Complete, State::Complete}));
  EXPECT_FALSE(page->uiframeRewardInfo->FocusRow());
  // Every step taken: each row shows its taken cover and no receive button.
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto row = RowAt(page, i);
    ASSERT_TRUE(row);
    EXPECT_FALSE(Shown(row->buttonReceive));
    EXPECT_TRUE(Shown(row->widgetDisable));
    EXPECT_TRUE(Shown(row->spriteOverlay));
    EXPECT_EQ(row->labelDisable->text(), ToLocalize(101551));
  }
}

// What the last step's answer means for the player is not the page's: the
// lobby check follows it also when the page was closed before it came.
TEST_F(OnlineRewardCaptainTest, TheLastStepsLobbyCheckFollowsItsAnswerAlsoAfterThePageClosed) {
  answers[kCheckPath] = Record(4, "1,2,3", 0);
  auto page = OpenPage();
  TakeCalls();
  // The claim's answer is held until the page has closed.
  http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
  Tap(RowAt(page, 3)->buttonReceive);
  ASSERT_TRUE(page->Close());
  StepFrames(2);
  // The claim is the newest request at this point, so the last index picks it. Its answer arrives
  // with the page already closed.
  http->Respond(http->Requests().size() - 1,
                ZovTest::FakeHttpClient::Ok(Record(0, "1,2,3,4", 0, R"(,"reward":{"11010001":5})")));
  Settle();
  Settle();
  ASSERT_FALSE(http->Requests().empty());
  // Only the end of the address is compared, because the request holds the full one.
  EXPECT_TRUE(http->Requests().back().request.url.ends_with(kLobbyPath)) << http->Requests().back().request.url;
}

TEST_F(OnlineRewardCaptainTest, WithoutTheCaptainSettingOnlyTheRootShowsAndAnAnswerAfterSleepingDrawsNothing) {
  T::Manager::event_config.dicData.Clear();
  answers[kCheckPath] = Record(2, "1", 0);
  auto page = OpenPage();
  EXPECT_TRUE(Shown(page->widgetRoot));
  EXPECT_EQ(page->uiframePointInfo->labelCount->text(), "") << "the frames keep what they had: nothing";
  EXPECT_FALSE(page->uiframeRewardInfo->FocusRow());

  // The setting is put back so that the empty label below is owed to the closing and not to a
  // missing captain.
  ASSERT_TRUE(T::Manager::event_config.LoadTable(R"([{"KEY":"ONLINE_CAPTAIN_REWARD","VALUE":"oc"}])", false));
  page = Zov::UI_::OpenContent<UiEventOnlineRewardCaptain>();
  page->Close();  // before the answer is in
  Settle();
  EXPECT_FALSE(Shown(page->widgetRoot));
  EXPECT_EQ(page->uiframePointInfo->labelCount->text(), "") << "the closed page drew nothing";
}

}  // namespace
}  // namespace OnlineRewardCaptainTest
