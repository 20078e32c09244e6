// The guild research page and its popups as a member uses them: the page
// filled by the status answer, grade locks, the recommended group, cells that
// count down an upgrade, and the way from a cell to the donation popup, the
// donation itself, the upgrade popup and the recommendation buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/research/ui_guild_research.h"
#include "screens/guild/cooperation/research/ui_guild_research_donation_info.h"
#include "screens/guild/cooperation/research/ui_popup_guild_research_donation.h"
#include "screens/guild/cooperation/research/ui_popup_guild_research_donation_immediate.h"
#include "ui/widgets/message_box.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildResearchTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace R = Zov::Scene::Ui::Content::Guild::GuildResearch;
namespace RP = R::Popup;
using Engine::Ref;
using V = std::vector<std::string>;

// Drives the guild research page and its popups through faked server answers and checks labels,
// visibility, toasts and the calls sent. A test stores an answer for a path, opens the page or
// taps a widget, lets Settle() deliver the reply and then compares TakeCalls(), which is also
// called beforehand where earlier calls must not count. The page and the popups read the same
// records from the shared data manager, so a test can also change the state there directly. Times
// are offsets from kNow, to which SetUp sets the game clock, so RunFor() can carry an upgrade past
// its end.
constexpr int64_t kNow = 1'750'000'000;
constexpr const char* kStatus = "/api/guild/action/research/status";
constexpr const char* kInfo = "/api/guild/action/research/info";
constexpr const char* kDonate = "/api/guild/action/research/donate";

// Two grade-1 researches (5 stars of 100 points at level 0), one of grade 2.
constexpr const char* kSkills =
    R"([{"KEY":1,"_NAME":101661,"GRADE":1,"MAX_LEVEL":3,"EXP":100,"EXP_FACTOR":1,"EXP_DEVISION":5,"GP1":50,"GP2":10,"GP3":5,"_DESC1":101661,"VALUE":1.0},)"
    R"({"KEY":2,"_NAME":100335,"GRADE":1,"MAX_LEVEL":3,"EXP":100,"EXP_FACTOR":1,"EXP_DEVISION":5,"GP1":50,"GP2":10,"GP3":5,"_DESC1":100335,"VALUE":1.0},)"
    R"({"KEY":11,"_NAME":101939,"GRADE":2,"MAX_LEVEL":3,"EXP":200,"EXP_FACTOR":1,"EXP_DEVISION":5,"GP1":50,"GP2":10,"GP3":5,"_DESC1":101939,"VALUE":1.0}])";

// Builds one research record as the server sends it. The times are in seconds on the kNow scale,
// and leaving out the last arguments gives a research that is neither upgrading nor recommended.
// guild_id is written as a string and matches the guild 7 that Member() sets up.
std::string Research(int key, int level, int now, int max, int upgrading = 0, int recommended = 0, int64_t start = 0,
                     int64_t end = 0) {
  return "{\"research_key\":" + std::to_string(key) + ",\"guild_id\":\"7\",\"level\":" + std::to_string(level) +
         ",\"now_point\":" + std::to_string(now) + ",\"max_point\":" + std::to_string(max) +
         ",\"start_time\":" + std::to_string(start) + ",\"end_time\":" + std::to_string(end) +
         ",\"is_upgrading\":" + std::to_string(upgrading) + ",\"is_recommended\":" + std::to_string(recommended) + "}";
}

// Wraps the records into a successful status answer. An empty vector gives an empty list, the case
// of a guild that has not started any research; the default state supplies the honor points that
// the page shows as "12,345".
std::string Status(const std::vector<std::string>& researches, const std::string& state = R"({"honor_point":12345})") {
  std::string list;
  for (const auto& r : researches) list += (list.empty() ? "" : ",") + r;
  return R"({"status":0,"research_list":[)" + list + R"(],"research_state":)" + state + "}";
}

// Gives each test a fixed clock, small research and settings tables, a member with full
// permissions and a known purse. The helpers below treat a missing widget as not shown, so a check
// fails instead of crashing.
class GuildResearchTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildResearch", "UiPopupGuildResearchDonation", "UiPopupGuildResearchDonationProgress",
          "UiPopupGuildResearchDonationImmediate", "MessageBox"});
    // The countdowns run on the game clock, so it has to stand at kNow before a page opens;
    // otherwise an end such as kNow + 5 could already be over or lie far away.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(Zov::Table::Manager::skill_guild.LoadTable(kSkills, false));
    // 43200 s in total at 3600 s a donation make an allowance of 12 donations. There is a point
    // rate for button 2 but none for button 3, which a test below relies on.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"GUILD_DONATE_GRADE_2_OPEN_TOTAL_LEVEL","VALUE":"5","TYPE":"int"},)"
        R"({"KEY":"GUILD_DONATE_GRADE_3_OPEN_TOTAL_LEVEL","VALUE":"15","TYPE":"int"},)"
        R"({"KEY":"GUILD_DONATE_GRADE_4_OPEN_TOTAL_LEVEL","VALUE":"30","TYPE":"int"},)"
        R"({"KEY":"GUILD_DONATE_GRADE_5_OPEN_TOTAL_LEVEL","VALUE":"50","TYPE":"int"},)"
        R"({"KEY":"GUILD_DONATE_LIMIT_TOTAL_TIME","VALUE":"43200","TYPE":"int"},)"
        R"({"KEY":"GUILD_DONATE_LIMIT_TIME","VALUE":"3600","TYPE":"int"},)"
        R"({"KEY":"GUILD_DONATE_BTN2_POINT_RATE","VALUE":"2","TYPE":"int"},)"
        R"({"KEY":"GUILD_DONATE_LIMIT_RELEASE_CREDITS","VALUE":"200","TYPE":"int"}])",
        false));
    Member(5);
    // The 1,000 metal decide which donations can be paid: 100 or 800 are covered, 1,200 and 5,000
    // are not. The 500 cash cover the gold amounts that the instant donation asks for.
    auto r = std::make_shared<P::Resource>();
    r->metal.resource_type = "metal";
    r->metal.normal = 1000;
    Zov::Data::Manager::UpdateSourceData({r, std::make_shared<P::Cash>(500)});
  }
  void TearDown() override {
    // The tables and the data manager are static and outlive the fixture, so what a test loaded
    // would leak into the next one if it were not cleared here.
    Zov::Table::Manager::skill_guild.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The player as a member of rank `rank` who joined long ago; rank 5 holds
  // every permission, rank 1 none.
  static void Member(int rank) {
    // The account and the entry in the member list carry the same id, "me", which is what ties the
    // join time to the player. Calling this again replaces the earlier rank, as the test without
    // permission does after SetUp.
    auto account = std::make_shared<P::Account>();
    account->account_id = "me";
    P::AccountSummary me;
    me.account_id = "me";
    me.guild_join_time = static_cast<int32_t>(kNow - 100'000);
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->permissions = {0, 0, 0, 0};
    Zov::Data::Manager::UpdateSourceData({account, std::make_shared<P::MyGuild>(7, rank), guild,
                                          std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{me})});
  }
  Ref<R::UiGuildResearch> OpenPage(const std::string& status) {
    // The answer has to be in place before the page opens, because opening is what triggers the
    // status call; Settle() then delivers it and the page fills.
    answers[kStatus] = status;
    auto page = Zov::UI_::OpenContent<R::UiGuildResearch>(std::string("Guild research"));
    Settle();
    return page;
  }
  // Asks for activeInHierarchy, so a widget that is switched on itself still counts as hidden
  // under a hidden parent. A null reference counts as hidden too.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // A hidden group counts as folded whatever its toggle says, so an EXPECT_FALSE on this holds for
  // a group that is not shown at all.
  static bool Unfolded(const Ref<R::UiGuildResearchContainer>& c) {
    return Shown(c) && c->Toggle() && c->Toggle()->IsToggle();
  }
  static int ShownCount(const std::vector<Ref<Widgets::Widget>>& list) {
    int n = 0;
    for (const auto& w : list) n += Shown(w) ? 1 : 0;
    return n;
  }
  // Grade 0 stands for the recommended group, the others index Containers() without a check. An
  // index past the group's cells, or a missing group, gives a null reference, so a test that is
  // unsure of its cell has to check it first.
  Ref<R::UiGuildResearchItem> Cell(const Ref<R::UiGuildResearch>& page, int grade, size_t index) {
    auto c = grade == 0 ? page->uiframeRecommend : page->Containers()[static_cast<size_t>(grade)];
    return c && index < c->Items().size() ? c->Items()[index] : Ref<R::UiGuildResearchItem>();
  }
};

TEST_F(GuildResearchTest, AGuildWithoutResearchShowsGradeOneAtLevelZeroAndGradeTwoLocked) {
  // Does the steps of OpenPage() by hand, because the state between opening and the answer is what
  // it looks at first: the root is hidden and no call has been taken yet.
  answers[kStatus] = Status({});
  auto page = Zov::UI_::OpenContent<R::UiGuildResearch>(std::string("Guild research"));
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(page->widgetRoot)) << "hidden until the status answer fills it";
  ASSERT_EQ(TakeCalls(), V{});
  Settle();
  EXPECT_EQ(TakeCalls(), V{kStatus});
  ASSERT_TRUE(Shown(page->widgetRoot));
  auto c = page->Containers();
  EXPECT_FALSE(Shown(c[0])) << "no recommendation";
  EXPECT_TRUE(Unfolded(c[1]));
  EXPECT_TRUE(Shown(c[2]));
  EXPECT_TRUE(c[2]->IsLocked());
  EXPECT_FALSE(Unfolded(c[2]));
  // Just the next locked grade is shown as a goal; the grades behind it stay hidden.
  EXPECT_FALSE(Shown(c[3]));
  // Total level 0 against the 5 that the settings ask for grade 2.
  EXPECT_NE(c[2]->labelLock->text().find("0/5"), std::string::npos) << c[2]->labelLock->text();
  ASSERT_EQ(c[1]->Items().size(), 2u);
  auto cell = Cell(page, 1, 0);
  EXPECT_EQ(cell->labelLevel->text(), "Lv.0");
  EXPECT_EQ(ShownCount(cell->starEmpty), 5) << "EXP_DEVISION empty stars";
  EXPECT_EQ(ShownCount(cell->starFull), 0);
  EXPECT_EQ(page->labelHonor->text(), "12,345");
  // The sum of the levels over the sum of MAX_LEVEL: two grade-1 researches with 3 levels each
  // make 6.
  EXPECT_EQ(c[1]->labelValue[0]->text(), "0 / 6");
}

TEST_F(GuildResearchTest, GradesOpenWithTheTotalLevel) {
  // Total 15: grades 2 and 3 open, grade 4 shown locked against 30.
  auto page = OpenPage(Status({Research(1, 3, 0, 0), Research(2, 2, 0, 500), Research(11, 10, 0, 0)}));
  ASSERT_TRUE(page);
  auto c = page->Containers();
  EXPECT_FALSE(c[2]->IsLocked());
  EXPECT_FALSE(Shown(c[2]->labelLock)) << "an open grade tells no lock";
  EXPECT_FALSE(c[3]->IsLocked());
  EXPECT_TRUE(Shown(c[4]));
  EXPECT_TRUE(c[4]->IsLocked());
  EXPECT_NE(c[4]->labelLock->text().find("15/30"), std::string::npos);
  EXPECT_FALSE(Shown(c[5]));
  // activeSelf looks at the label's own switch alone, not at whether its parents are shown.
  EXPECT_EQ(Cell(page, 1, 0)->labelMax->sceneObject()->activeSelf(), true) << "level 3 of 3";
  // Research 2 stands at level 2 of 3, which keeps grade 1 unfolded although research 1 is
  // complete.
  EXPECT_TRUE(Unfolded(c[1])) << "grade 1 still has research to do";
}

// The levels are the server's: a grade's level total is summed in 64 bits.
TEST_F(GuildResearchTest, AGradesLevelTotalOfHugeLevelsDoesNotWrap) {
  // Each level fits an int, but their sum of 4,000,000,000 is past 2,147,483,647 and would turn
  // negative in 32 bits. The levels are also far above MAX_LEVEL and are still shown as sent.
  auto page = OpenPage(Status({Research(1, 2'000'000'000, 0, 0), Research(2, 2'000'000'000, 0, 0)}));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Containers()[1]->labelValue[0]->text(), "4000000000 / 6");
}

TEST_F(GuildResearchTest, ARecommendedResearchComesFirstAndUnfolded) {
  // Research 2 belongs to grade 1, which would normally open unfolded. With a recommendation
  // present the recommended group takes that place and the grades start folded.
  auto page = OpenPage(Status({Research(2, 1, 250, 1000, 0, 1)}));
  ASSERT_TRUE(page);
  auto c = page->Containers();
  ASSERT_TRUE(Shown(c[0]));
  EXPECT_TRUE(Unfolded(c[0]));
  for (size_t g = 1; g < c.size(); ++g) EXPECT_FALSE(Unfolded(c[g])) << g;
  ASSERT_EQ(c[0]->Items().size(), 1u);
  auto cell = Cell(page, 0, 0);
  EXPECT_EQ(cell->ResearchKey(), 2);
  EXPECT_TRUE(Shown(cell->spriteRecommend));
  // Level 1: a star is 200 points, 1000 points are 5 stars, 250 one and a glow.
  EXPECT_EQ(ShownCount(cell->starEmpty), 5);
  EXPECT_EQ(ShownCount(cell->starFull), 1);
  EXPECT_EQ(ShownCount(cell->starGlow), 1);
}

TEST_F(GuildResearchTest, AnUpgradeCountsDownOnTheGameClockAndEnds) {
  // One upgrade ends 5 s ahead, the other ended 1 s ago, so both ways into the finished state are
  // covered: by the countdown running out and directly when the cell is filled.
  auto page = OpenPage(Status({Research(1, 1, 1000, 1000, 1, 0, kNow - 10, kNow + 5),
                               Research(2, 1, 1000, 1000, 1, 0, kNow - 100, kNow - 1)}));
  ASSERT_TRUE(page);
  auto running = Cell(page, 1, 0);
  auto ended = Cell(page, 1, 1);
  EXPECT_TRUE(Shown(ended->progressBar));
  EXPECT_FLOAT_EQ(ended->progressBar->value(), 1.0f);
  EXPECT_EQ(ended->labelTimer->text(), "Upgrade finished") << "already over when set: no countdown";
  ASSERT_TRUE(Shown(running->progressBar));
  EXPECT_FALSE(Shown(running->widgetStar));
  StepFrames(3);
  // rfind with position 0 matches at the start of the text alone, so this tests the prefix and
  // leaves the remaining time open.
  EXPECT_EQ(running->labelTimer->text().rfind("Upgrading ", 0), 0u) << running->labelTimer->text();
  // Six seconds carry the clock past the end at kNow + 5; the cell has to change its text by
  // itself, without a new status answer.
  RunFor(6);
  EXPECT_EQ(running->labelTimer->text(), "Upgrade finished");
}

TEST_F(GuildResearchTest, ALockedResearchOnlyToasts) {
  auto page = OpenPage(Status({}));
  ASSERT_TRUE(page);
  auto c = page->Containers();
  // A locked group starts folded, but it can still be unfolded, which is needed before its cell
  // can be tapped. The cell itself stays locked.
  Tap(c[2]->Toggle());
  auto cell = Cell(page, 2, 0);
  ASSERT_TRUE(cell && cell->IsLocked());
  TakeCalls();
  Tap(cell->Button());
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "a locked cell asks nothing";
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), "This research is not open yet.");
}

TEST_F(GuildResearchTest, FullPointsWhileAnotherUpgradesGiveAToastAndNoPopup) {
  // Research 1 has its full 1,000 points and is ready for an upgrade, while research 2 has one
  // running for another 500 s.
  auto page = OpenPage(Status({Research(1, 1, 1000, 1000), Research(2, 1, 0, 1000, 1, 0, kNow - 5, kNow + 500)}));
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(Cell(page, 1, 0)->Button());
  Settle();
  // The information call still goes out; the other upgrade stops the tap only after the answer,
  // before a popup opens.
  EXPECT_EQ(TakeCalls(), V{kInfo});
  EXPECT_NE(bodies.back().find(R"("research_key":1)"), std::string::npos) << bodies.back();
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), "Another research is being upgraded.");
  EXPECT_FALSE(Zov::UI_::GetPopUp<RP::UiPopupGuildResearchDonationProgress>());
  EXPECT_FALSE(Zov::UI_::GetPopUp<RP::UiPopupGuildResearchDonation>());
}

// The donation popup shows the button states the information call brings: a
// refused call opens no popup over the states of an earlier research.
TEST_F(GuildResearchTest, ARefusedInformationCallOpensNoPopup) {
  // The two cells would lead to different popups: research 1 with 10 of 1,000 points to the
  // donation, research 2 with full points to the upgrade. The refusal has to stop both ways.
  auto page = OpenPage(Status({Research(1, 1, 10, 1000), Research(2, 1, 1000, 1000)}));
  ASSERT_TRUE(page);
  answers[kInfo] = R"({"status":1})";
  for (size_t index : {size_t{0}, size_t{1}}) {
    SCOPED_TRACE(index);
    TakeCalls();
    Tap(Cell(page, 1, index)->Button());
    Settle();
    // Popups open over several frames, so the check waits long enough for a wrongly opened one to
    // show up.
    StepFrames(25);
    EXPECT_EQ(TakeCalls(), V{kInfo});
    EXPECT_FALSE(Zov::UI_::GetPopUp<RP::UiPopupGuildResearchDonation>());
    EXPECT_FALSE(Zov::UI_::GetPopUp<RP::UiPopupGuildResearchDonationProgress>());
  }
}

// Adds the way into the donation popup. The tests that need a state the cell would not lead to
// open the popup directly and hand it a record instead.
class GuildResearchDonationTest : public GuildResearchTest {
 protected:
  // The donation popup of research 1, opened from its cell; the information
  // answer gives the button states.
  Ref<RP::UiPopupGuildResearchDonation> OpenDonation(const std::string& record, const std::string& buttons) {
    // The record has to be research 1 with points still missing, since the first cell of grade 1
    // is tapped and full points lead to the upgrade popup. A page that fails to open gives a null
    // reference, which the caller's ASSERT catches.
    auto page = OpenPage(Status({record}));
    if (!page) return {};
    answers[kInfo] = R"({"status":0,"button_info":)" + buttons + "}";
    Tap(Cell(page, 1, 0)->Button());
    Settle();
    StepFrames(25);
    return Zov::UI_::GetPopUp<RP::UiPopupGuildResearchDonation>();
  }
};

// Button 1 can be paid from the 1,000 metal of SetUp, button 2 cannot, and button 3 has no state
// at all.
constexpr const char* kButtons =
    R"({"button_state_1":{"type":"metal","value":100},"button_state_2":{"type":"metal","value":5000}})";

TEST_F(GuildResearchDonationTest, AButtonWithoutServerStateIsGreyAndUnpriced) {
  auto popup = OpenDonation(Research(1, 0, 100, 500), kButtons);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->Research().now_point, 100);
  EXPECT_EQ(popup->uiframeButton3->labelCost->text(), "???");
  EXPECT_FALSE(Shown(popup->uiframeButton3->spriteResource));
  EXPECT_EQ(popup->uiframeButton1->labelResearchPoint->text(), "50");
  // GP1 is 50 and the setting for button 2 is 2, so it shows 100. Button 1 shows the plain 50.
  EXPECT_EQ(popup->uiframeButton2->labelResearchPoint->text(), "100") << "GP1 x the button's rate";
  EXPECT_EQ(popup->uiframeButton3->labelResearchPoint->text(), "0") << "no rate setting for button 3";
  // Position 0 means that the text starts with the price; what may follow it is left open.
  EXPECT_EQ(popup->uiframeButton1->labelCost->text().find("100"), 0u) << popup->uiframeButton1->labelCost->text();
  TakeCalls();
  Tap(popup->uiframeButton3->button);
  Settle();
  EXPECT_EQ(TakeCalls(), V{});
}

// The server takes a button's state away while the popup is open, and the
// popup is opened again without it: the grey "???" button donates nothing at
// the price it showed before.
TEST_F(GuildResearchDonationTest, AButtonWhoseServerStateWentAwayDonatesNothing) {
  // All three buttons start with a price the player can pay, so a later tap without a call can
  // come only from the missing state, not from a lack of metal.
  const std::string all =
      R"({"button_state_1":{"type":"metal","value":100},"button_state_2":{"type":"metal","value":200},)"
      R"("button_state_3":{"type":"metal","value":300}})";
  auto popup = OpenDonation(Research(1, 0, 100, 500), all);
  ASSERT_TRUE(popup);
  ASSERT_NE(popup->uiframeButton3->labelCost->text(), "???");
  P::ResearchButtonData first;
  first.type = "metal";
  first.value = 100;
  Zov::X::Dict<P::ResearchButtonData> left;
  left["button_state_1"] = first;
  // The new set replaces the old one as a whole: buttons 2 and 3 lose their state because they are
  // missing from it, not because something marks them as removed.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildResearchButtonState>(std::move(left))});
  StepFrames(3);
  ASSERT_EQ(popup->uiframeButton3->labelCost->text(), "???");
  TakeCalls();
  for (const auto& frame : {popup->uiframeButton2, popup->uiframeButton3}) {
    Tap(frame->button);
    Settle();
    EXPECT_EQ(TakeCalls(), V{}) << "a button the server no longer prices";
  }

  ASSERT_TRUE(popup->Close());
  StepFrames(25);
  // The pool hands out the same object, so anything the popup remembered from its first opening
  // would still be in it. That is what the next tap checks.
  auto again = OpenPopup<RP::UiPopupGuildResearchDonation>();
  ASSERT_EQ(again.Get(), popup.Get()) << "the pooled popup";
  again->SetContent(*Zov::Data::Manager::Guild::GuildResearch()->GetData(1));
  Tap(again->uiframeButton3->button);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "the popup opened again keeps no earlier price";
  // The counter-check: a call here shows that the silence of the other buttons is due to their
  // missing state and not to taps being blocked.
  Tap(again->uiframeButton1->button);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kDonate}) << "a priced button still donates";
}

// The instant donation from the donation popup's instant button. Research 1
// has 400 points to go (50 a donation) and the allowance holds 12 donations
// of an hour: the normal offer is capped to 8 donations (8 h of time), the
// high one (x2 points) to 4 (4 h); gold is 0.01 a second, the high resource
// price x3. Metal: 800 of the 1,000 owned are donated at once, the high
// offer's 1,200 are short. Gold: the normal offer asks the time's gold
// (288), not the resource's 80; the high one its 144 on top of 120. The
// setting's 0.01 is the decimal written: 14,400 s of it are 144 gold, not
// the 143 a single-precision 0.01 gives.
TEST_F(GuildResearchDonationTest, TheInstantDonationPaysByItsResourceOrAsksForGold) {
  // Loaded with true, so these settings join those of SetUp; the allowance of 12 donations still
  // comes from the 43200 and 3600 there.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"GUILD_DONATE_INSTANT_HIGH_RATE","VALUE":"2","TYPE":"float"},)"
      R"({"KEY":"GUILD_DONATE_INSTANT_HIGH_RATE_PRICE_SALE","VALUE":"3","TYPE":"float"},)"
      R"({"KEY":"GUILD_DONATE_INSTANT_CREDITS_PER_SECOND","VALUE":"0.01","TYPE":"float"}])",
      true));
  constexpr const char* kInstant = "/api/guild/action/research/instant_donate";
  // The price per donation comes from button 1's state. An empty gold text belongs to an offer
  // that must not ask for gold; totalGold is the time's gold plus, for a price in gold, the
  // resource: 144 + 10 x 3 x 4 = 264.
  struct Case {
    const char* type;
    int value;
    bool normalAsksGold;
    const char* normalGold;
    bool highLacks;
    const char* highGold;
    const char* totalGold;
  };
  const Case cases[] = {
      {"metal", 100, false, "", true, "", "144"},
      {"gold", 10, true, "288", false, "144", "264"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto donation = OpenDonation(Research(1, 0, 100, 500), R"({"button_state_1":{"type":")" + std::string(c.type) +
                                                               R"(","value":)" + std::to_string(c.value) + "}}");
    ASSERT_TRUE(donation);
    Tap(donation->buttonInstant);
    StepFrames(25);
    auto popup = Zov::UI_::GetPopUp<RP::UiPopupGuildResearchDonationImmediate>();
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(popup->labelNormalResearchPoint->text(), "400");
    EXPECT_EQ(popup->labelHighResearchPoint->text(), "400");
    EXPECT_EQ(popup->labelHighTotalGold->text(), c.totalGold);

    // High efficiency: short of a resource it only offers the store; else
    // it asks for its gold, and a refusal keeps the popup.
    using Box = Zov::Scene::Ui::Content::Popup::MessageBox;
    // The high offer is tried first because the normal one succeeds and closes the popup; in the
    // other order there would be nothing left to tap.
    TakeCalls();
    Tap(popup->buttonHighDonate);
    StepFrames(25);
    // Neither case may send the donation yet: one is stopped by the missing metal, the other waits
    // for the player to confirm the gold.
    EXPECT_EQ(TakeCalls(), V{});
    auto box = Zov::UI_::GetTopPopup<Box>();
    ASSERT_TRUE(box && box->IsOpened());
    if (c.highLacks) {
      EXPECT_FALSE(Shown(box->buttonGold)) << "the lack-of-resource box, no gold asked";
      Tap(box->buttonClose);
    } else {
      ASSERT_TRUE(Shown(box->buttonGold));
      EXPECT_EQ(box->labelGoldCount->text(), c.highGold);
      answers[kInstant] = R"({"status":-1})";
      Tap(box->buttonGold);
      Settle();
      ASSERT_EQ(TakeCalls(), V{kInstant});
      EXPECT_NE(bodies.back().find(R"("is_high_efficiency":true)"), std::string::npos) << bodies.back();
    }
    StepFrames(25);
    EXPECT_TRUE(popup->IsOpened()) << "nothing donated, or a refused donation, keeps the popup";

    // Normal: gold as the resource asks the time's gold; a resource the
    // player holds is donated at once. Success closes the popup.
    answers[kInstant] = R"({"status":0})";
    Tap(popup->buttonNormalDonate);
    StepFrames(25);
    // Gold goes through the confirmation box first. Metal takes no branch here, because the tap
    // above has already sent the donation: 100 x 8 = 800 of the 1,000 owned.
    if (c.normalAsksGold) {
      EXPECT_EQ(TakeCalls(), V{});
      box = Zov::UI_::GetTopPopup<Box>();
      ASSERT_TRUE(box && box->IsOpened() && Shown(box->buttonGold));
      EXPECT_EQ(box->labelGoldCount->text(), c.normalGold);
      Tap(box->buttonGold);
    }
    Settle();
    ASSERT_EQ(TakeCalls(), V{kInstant}) << "a held resource needs no confirmation";
    EXPECT_NE(bodies.back().find(R"("is_high_efficiency":false)"), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find(R"("research_key":1)"), std::string::npos) << bodies.back();
    StepFrames(25);
    EXPECT_FALSE(popup->IsOpened());
    // Closes the donation popup as well, so that the next case opens it afresh with its own price.
    donation->Close();
    StepFrames(25);
  }
}

TEST_F(GuildResearchDonationTest, ADonationThatFillsThePointsHandsOverToTheUpgrade) {
  // One donation on button 1 brings 50 points, so 450 becomes exactly 500 of 500.
  auto popup = OpenDonation(Research(1, 0, 450, 500), kButtons);
  ASSERT_TRUE(popup);
  // The popup takes the new points from the research in this answer. The honor rises by GP2:
  // 12,345 + 10 = 12,355.
  answers[kDonate] = R"({"status":0,"research":)" + Research(1, 0, 500, 500) + R"(,"research_state":{"honor_point":12355},"gold":500})";
  TakeCalls();
  Tap(popup->uiframeButton1->button);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kDonate});
  const std::string& body = bodies.back();
  // The call names the price the player saw as well as the button, both taken from button_state_1.
  for (const char* field : {R"("research_key":1)", R"("button_num":1)", R"("resource_type":"metal")",
                            R"("resource_num":100)"}) {
    EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
  }
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  auto upgrade = Zov::UI_::GetPopUp<RP::UiPopupGuildResearchDonationProgress>();
  ASSERT_TRUE(upgrade);
  EXPECT_EQ(upgrade->Research().now_point, 500);
  // Rank 5 from SetUp holds the permission to start upgrades.
  EXPECT_TRUE(Shown(upgrade->widgetPromote)) << "the master may start it";
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_NE(ui->toasts[ui->toasts.size() - 1].find("50"), std::string::npos);
}

TEST_F(GuildResearchDonationTest, ARefusedDonationOrAShortResourceChangesNothing) {
  auto popup = OpenDonation(Research(1, 0, 100, 500), kButtons);
  ASSERT_TRUE(popup);
  answers[kDonate] = R"({"status":-1})";
  TakeCalls();
  // Counted beforehand, because toasts pile up in the list and earlier ones must not be mistaken
  // for a donation toast.
  const size_t toasts = ui->toasts.size();
  Tap(popup->uiframeButton1->button);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kDonate});
  EXPECT_TRUE(popup->IsOpened());
  // The points move with the server's answer and not with the tap, so a refusal leaves nothing to
  // take back.
  EXPECT_EQ(popup->Research().now_point, 100);
  EXPECT_EQ(ui->toasts.size(), toasts) << "no donation toast for a refusal";

  Tap(popup->uiframeButton2->button);  // 5,000 metal, 1,000 owned
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "short of metal: the lack-of-resource box, no donation";
  EXPECT_TRUE(popup->IsOpened());
}

// The popup closed and opened again for research 2 before research 1's
// donation was answered: that answer still toasts, but the popup keeps
// research 2 (whose key its next donation names).
TEST_F(GuildResearchDonationTest, ALateDonationAnswerLeavesThePopupReopenedForAnotherResearch) {
  // Both researches need a record, since the popup is later filled with research 2 straight from
  // the data manager.
  auto page = OpenPage(Status({Research(1, 0, 100, 500), Research(2, 0, 300, 500)}));
  ASSERT_TRUE(page);
  answers[kInfo] = R"({"status":0,"button_info":)" + std::string(kButtons) + "}";
  Tap(Cell(page, 1, 0)->Button());
  Settle();
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<RP::UiPopupGuildResearchDonation>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->Research().research_key, 1);
  // Keeps the donation request open, so its answer can be given by hand after the popup has
  // changed its research.
  unanswered.insert(kDonate);
  TakeCalls();
  Tap(popup->uiframeButton1->button);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kDonate});
  // The donation is the latest request at this point. Its index has to be taken now, before
  // another request could move the end of the list.
  const size_t held = http->Requests().size() - 1;
  ASSERT_TRUE(popup->Close());
  StepFrames(25);
  // The donation's lock keeps the cells from taps: the popup is opened again
  // for research 2 as the cell's answer opens it.
  auto again = OpenPopup<RP::UiPopupGuildResearchDonation>();
  ASSERT_EQ(again.Get(), popup.Get()) << "the pool hands the same popup out";
  auto list = Zov::Data::Manager::Guild::GuildResearch();
  ASSERT_TRUE(list && list->GetData(2));
  again->SetContent(*list->GetData(2));
  ASSERT_EQ(again->Research().research_key, 2);
  const size_t toasts = ui->toasts.size();
  // A successful answer for research 1 with 150 points arrives while the popup shows research 2.
  // Written into the popup unchecked, it would make the next donation go to the wrong research.
  http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0,"research":)" + Research(1, 0, 150, 500) + "}"));
  Settle();
  EXPECT_GT(ui->toasts.size(), toasts) << "the donation is still confirmed to the player";
  EXPECT_EQ(again->Research().research_key, 2) << "research 1's answer is not the reopened popup's";
  // Still the 300 points that research 2 had in the status answer, not the 150 from the late one.
  EXPECT_EQ(again->Research().now_point, 300);
}

TEST_F(GuildResearchDonationTest, OverTheLimitEveryButtonOffersToLiftItFirst) {
  auto popup = OpenDonation(Research(1, 0, 100, 500), kButtons);
  ASSERT_TRUE(popup);
  auto state = std::make_shared<P::GuildResearchState>();
  state->start_time = static_cast<int32_t>(kNow - 100);
  // Past the 43200 s of GUILD_DONATE_LIMIT_TOTAL_TIME, with an end time still 600 s ahead, so the
  // limit is in force.
  state->accumulated_time = 50'000;
  state->end_time = static_cast<int32_t>(kNow + 600);
  Zov::Data::Manager::UpdateSourceData({state});
  StepFrames(3);
  EXPECT_TRUE(Shown(popup->widgetTime));
  TakeCalls();
  // Emptied before the tap so that the count of 1 below covers this tap alone.
  ui->boxes.clear();
  Tap(popup->uiframeButton1->button);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "nothing donated";
  ASSERT_EQ(ui->boxes.size(), 1u) << "the offer to lift the limit";
}

// The donation time: none for a player who never donated; a count-down to
// the end of the used-up time, which hides itself at its end.
TEST_F(GuildResearchDonationTest, TheDonationTimeShowsOnlyWhileItRuns) {
  auto popup = OpenDonation(Research(1, 0, 100, 500), kButtons);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Shown(popup->widgetTime)) << "never donated: start_time 0";
  auto state = std::make_shared<P::GuildResearchState>();
  state->start_time = static_cast<int32_t>(kNow - 100);
  // The time ends at start_time + accumulated_time = kNow - 100 + 103, three seconds from now. The
  // waits of 1.1 s and 3 s fall on either side of that end.
  state->accumulated_time = 103;
  Zov::Data::Manager::UpdateSourceData({state});
  StepFrames(3);
  ASSERT_TRUE(Shown(popup->widgetTime));
  RunFor(1.1);
  EXPECT_FALSE(popup->labelTime->text().empty()) << "the remaining seconds";
  RunFor(3);
  EXPECT_FALSE(Shown(popup->widgetTime)) << "hidden at the end";
  EXPECT_EQ(popup->labelTime->text(), "");
}

TEST_F(GuildResearchDonationTest, AtMaximumLevelNoDonationIsOffered) {
  // The table's top level, and a server's level at the end of the int's
  // range, past the top: its next level is counted without wrapping.
  struct Case {
    int32_t level;
    const char* next;
  };
  // INT32_MAX + 1 does not fit the level's type, so the next level has to be worked out in a wider
  // one: 2147483648, not a negative number.
  for (const Case& c : {Case{3, "4"}, Case{INT32_MAX, "2147483648"}}) {
    SCOPED_TRACE(c.level);
    auto page = OpenPage(Status({Research(1, c.level, 0, 0)}));
    ASSERT_TRUE(page);
    // Opened and filled directly from the stored record, without the cell and its information
    // call.
    auto popup = OpenPopup<RP::UiPopupGuildResearchDonation>();
    ASSERT_TRUE(popup);
    auto list = Zov::Data::Manager::Guild::GuildResearch();
    ASSERT_TRUE(list && list->GetData(1));
    popup->SetContent(*list->GetData(1));
    EXPECT_FALSE(Shown(popup->uiframeInfo->widgetNext));
    EXPECT_EQ(popup->uiframeInfo->labelNextValue->text(), c.next);
    if (c.level == 3) {
      EXPECT_FALSE(Shown(popup->widgetBottom));
      EXPECT_TRUE(Shown(popup->labelEmpty));
      EXPECT_FALSE(Shown(popup->uiframeInfo->buttonRecommend)) << "nothing to recommend at the top";
    }
    // Popup and page are both closed, so the next level starts from a newly opened page and status
    // answer.
    popup->Close();
    page->Close();
    StepFrames(3);
  }
}

// A research not started takes its maximum from the table: EXP x EXP_FACTOR x
// EXP_DEVISION, in 64 bits and held to the record's range.
TEST_F(GuildResearchDonationTest, ATablesLargeMaximumIsHeldToTheRecordsRange) {
  struct Case {
    int32_t exp, factor, division;
    int32_t max;
  };
  // 100000 x 100000 x 5 = 50,000,000,000 fits 64 bits and is held only at the record's int. The
  // third row, about 2 to the power of 93, passes 64 bits as well, so the product itself must not
  // wrap before it is held.
  const Case cases[] = {
      {100, 1, 5, 500},
      {100000, 100000, 5, INT32_MAX},
      {2147483647, 2147483647, 2147483647, INT32_MAX},
      {-100000, 100000, 5, INT32_MIN},
  };
  auto popup = OpenPopup<RP::UiPopupGuildResearchDonation>();
  ASSERT_TRUE(popup);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exp);
    // Each round loads the table anew with the same key 41, so the popup has to read the current
    // row and not one from the round before.
    ASSERT_TRUE(Zov::Table::Manager::skill_guild.LoadTable(
        R"([{"KEY":41,"_NAME":101661,"GRADE":1,"MAX_LEVEL":3,"EXP":)" + std::to_string(c.exp) + R"(,"EXP_FACTOR":)" +
            std::to_string(c.factor) + R"(,"EXP_DEVISION":)" + std::to_string(c.division) +
            R"(,"GP1":50,"GP2":10,"GP3":5,"_DESC1":101661,"VALUE":1.0}])",
        false));
    // Takes the key instead of a record: no server record exists for this research, so the popup
    // builds one from the table.
    popup->SetContent(41);
    EXPECT_EQ(popup->Research().max_point, c.max);
  }
}

TEST_F(GuildResearchDonationTest, AThirdRecommendationIsRefusedOnTheClient) {
  // Researches 2 and 11 are already recommended, which uses up the two places before research 1 is
  // tried.
  auto page = OpenPage(Status({Research(1, 0, 100, 500), Research(2, 1, 0, 1000, 0, 1), Research(11, 0, 0, 500, 0, 1)}));
  ASSERT_TRUE(page);
  answers[kInfo] = std::string(R"({"status":0,"button_info":)") + kButtons + "}";
  // The recommended group is the one unfolded here, so the cell of research 1 is out of reach
  // until grade 1 is unfolded by hand.
  ASSERT_FALSE(Unfolded(page->uiframeR1));
  Tap(page->uiframeR1->Toggle());
  ASSERT_TRUE(Unfolded(page->uiframeR1)) << "the player unfolds grade 1";
  Tap(Cell(page, 1, 0)->Button());
  Settle();
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<RP::UiPopupGuildResearchDonation>();
  ASSERT_TRUE(popup);
  auto info = popup->uiframeInfo;
  ASSERT_TRUE(Shown(info->buttonRecommend));
  // The gauge shows the progress inside the current star: a star is 500 / 5 = 100 points, and 100
  // points fill the first one and leave 0 for the next.
  EXPECT_EQ(info->labelGauge->text(), "0 / 100") << "500 / EXP_DEVISION; 100 points are one whole star";
  TakeCalls();
  Tap(info->buttonRecommend);
  Settle();
  // The refusal comes from the records the client already holds, so no recommendation call is
  // sent.
  EXPECT_EQ(TakeCalls(), V{});
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), "At most two researches can be recommended.");
}

// An officer starts the upgrade of a research with full points; the answer
// turns the popup to the running upgrade, its end offers the completion, and
// the completion closes the popup.
TEST_F(GuildResearchDonationTest, AnOfficerStartsTheUpgradeAndCompletesItAtItsEnd) {
  using Zov::Extension::ToLocalize;
  auto page = OpenPage(Status({Research(1, 0, 500, 500)}));
  ASSERT_TRUE(page);
  auto popup = OpenPopup<RP::UiPopupGuildResearchDonationProgress>();
  ASSERT_TRUE(popup);
  popup->SetContent(*Zov::Data::Manager::Guild::GuildResearch()->GetData(1));
  ASSERT_TRUE(Shown(popup->widgetPromote));
  // The description follows the state of the upgrade: one text while it can be started, another
  // while it runs, a third once its time is over. The checks below go through them in that order.
  EXPECT_EQ(popup->labelDescription->text(), ToLocalize(102644));
  // With all stars filled there is no next star to show as 0 / 100, so the gauge stays at the full
  // one.
  EXPECT_EQ(popup->uiframeInfo->labelGauge->text(), "100 / 100") << "full points show number / number";

  answers["/api/guild/action/research/upgrade"] =
      R"({"status":0,"research":)" + Research(1, 0, 500, 500, 1, 0, kNow, kNow + 3) + "}";
  TakeCalls();
  // The same button starts the upgrade and later completes it; which call it sends depends on the
  // state the popup is in at the tap.
  Tap(popup->buttonPromote);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/research/upgrade"});
  EXPECT_NE(bodies.back().find(R"("research_key":1)"), std::string::npos) << bodies.back();
  StepFrames(3);
  EXPECT_FALSE(Shown(popup->widgetPromote)) << "the upgrade runs";
  EXPECT_EQ(popup->labelDescription->text(), ToLocalize(102645));

  // Passes the end at kNow + 3. The popup offers the completion from its own countdown, without a
  // further call.
  RunFor(4);
  ASSERT_TRUE(Shown(popup->widgetPromote)) << "its time has run out";
  EXPECT_EQ(popup->labelDescription->text(), ToLocalize(102640));
  // The finished research comes back at level 1 with no points and a maximum of 1,000: 5 stars of
  // 100 x 1 x (1 + 1) = 200.
  answers["/api/guild/action/research/upgrade_complete"] =
      R"({"status":0,"research":)" + Research(1, 1, 0, 1000) + "}";
  Tap(popup->buttonPromote);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/research/upgrade_complete"});
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(GuildResearchDonationTest, WithoutThePermissionTheUpgradePopupOnlyTellsTheState) {
  // Replaces the rank 5 of SetUp before the page and the popup read the permissions.
  Member(1);
  auto page = OpenPage(Status({Research(1, 1, 1000, 1000, 1, 0, kNow - 10, kNow + 3)}));
  ASSERT_TRUE(page);
  auto popup = OpenPopup<RP::UiPopupGuildResearchDonationProgress>();
  ASSERT_TRUE(popup);
  popup->SetContent(*Zov::Data::Manager::Guild::GuildResearch()->GetData(1));
  EXPECT_FALSE(Shown(popup->widgetPromote));
  EXPECT_EQ(popup->labelDescription->text(), "The upgrade is under way.");
  // The upgrade is over at kNow + 3, but without the permission its end changes the text alone and
  // brings no button.
  RunFor(4);
  EXPECT_EQ(popup->labelDescription->text(), "A guild officer can run the upgrade.") << "refreshed at the timer's end";
  EXPECT_FALSE(Shown(popup->widgetPromote));
}

}  // namespace
}  // namespace GuildResearchTest
