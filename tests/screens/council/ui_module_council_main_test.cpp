// The council hub's header as the player sees it: the sector, both coin
// counts and the consul, or while there is none the consul election of the
// guild holding the centre council, which only that guild's master can act on.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/guild_records.h"
#include "data/records/task_records.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/content/council/ui_council_gather_noble_coin_item.h"
#include "ui/content/council/ui_module_council_main.h"
#include "screens/council/ui_popup_guild_member_search.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "support/recording_ui.h"

namespace CouncilHubTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Content::Council::UiModuleCouncilMain;
using V = std::vector<std::string>;

// The hub is opened on this sector while the account set up below belongs to server 3, so a
// request body holding 12 shows that the hub sends the sector it was opened for and not the
// player's own.
constexpr int64_t kSector = 12;
// The player's own guild wherever a test posts a MyGuild record; kGuild + 1 serves as a guild that
// is not the player's.
constexpr int32_t kGuild = 7;

// A null reference counts as not shown, and so does a part under an inactive ancestor. A false
// result therefore does not prove that the part exists.
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->sceneObject()->activeInHierarchy();
}

class CouncilHubTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The order matters: the base fixture comes first, then the table, then the store is emptied and
  // the account and coins are posted. Records posted before the Reset would be lost.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleCouncilMain", "UiPopupGuildMemberSearch", "UiCouncilAssembly"});
    // The threshold the consul search works against. The member test below places players at
    // levels 9 and 10, one on each side of it, so changing the value here changes which of them is
    // refused.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"ASSEMBLY_APPOINT_LEVEL","VALUE":"10","TYPE":"int"}])", false));
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    // The two report hooks are replaced by lambdas that accept whatever arguments they are given
    // and do nothing, so trigger reports have no effect in these tests.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = 3;
    auto resources = std::make_shared<P::Resource>();
    // The value lies above 2,147,483,647, the largest signed 32-bit number, so a narrowing to
    // int32_t on the way to the label would show up as a different text.
    resources->noble_coin = 3'000'000'000;  // past 32 bits
    Zov::Data::Manager::UpdateSourceData({account, resources});
  }
  // The store is reached through static calls and outlives the fixture object, so it is emptied
  // here to keep this test's records from the next one.
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Builds the record without posting it; OpenHub does that. With withConsul false the consul
  // pointer stays null, which is the state in which the header turns to the election.
  static std::shared_ptr<P::CouncilInfo> Council(bool withConsul) {
    auto council = std::make_shared<P::CouncilInfo>();
    council->server_id = kSector;
    // The name starts with a markup tag on purpose: if the header did not escape it, the label
    // would not match the escaped text the first test expects.
    council->server_name = "[b]Vega";
    council->server_flag = "KR";
    council->noble_coin = 1'234'567;
    if (withConsul) {
      council->consul = std::make_shared<P::AccountSummary>();
      council->consul->account_id = "acc-consul";
      council->consul->name = "Olga";
      council->consul->guild_short_name = "ST";
      council->consul->profile_image = "7";
    }
    return council;
  }
  // The hub as the opener leaves it: the sector's record held, then opened on it.
  Ref<UiModuleCouncilMain> OpenHub(const std::shared_ptr<P::CouncilInfo>& council) {
    // A null council posts nothing, so the hub opens on a sector the store knows nothing about.
    // The record has to go in before SetContent for the hub to find it on opening.
    if (council) Zov::Data::Manager::UpdateSourceData({council});
    auto hub = Zov::UI_::OpenContent<UiModuleCouncilMain>(std::string("Council"));
    if (hub) hub->SetContent(kSector);
    Settle();
    return hub;
  }
  // The occupation the server answers from now on, and posts at once.
  void Occupy(int64_t guild, int64_t electionEnd, int64_t conquerEnd = 0) {
    // The clock is read once so that both start times rest on the same second. An end of 0 also
    // gives a start of 0, meaning no such period; an end of now + 3600 gives a period that began
    // ten seconds ago and still runs.
    const int64_t now = Now();
    const int64_t electionStart = electionEnd ? now - 10 : 0;
    const int64_t conquerStart = conquerEnd ? now - 10 : 0;
    // Opening the hub requests the occupation, so the prepared answer carries the same values as
    // the record posted below. With differing values the reply could replace the state the test
    // has just set up.
    answers["/api/council/occupy_info"] =
        R"({"status":0,"guild_id":)" + std::to_string(guild) + R"(,"account_id":"acc-occupant","conquer_start_time":)" +
        std::to_string(conquerStart) + R"(,"conquer_end_time":)" + std::to_string(conquerEnd) +
        R"(,"election_start_time":)" + std::to_string(electionStart) + R"(,"election_end_time":)" +
        std::to_string(electionEnd) + "}";
    // The constructor takes the election times before the conquest times, the reverse of their
    // order in the JSON above. All four are int64_t, so the compiler would not notice a swap.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CouncilOccupyInfo>(
        guild, "acc-occupant", electionStart, electionEnd, conquerStart, conquerEnd)});
  }
  // Uses the synchronized clock, cut to whole seconds, so an end time computed from it may lie up
  // to a second nearer than its offset says.
  static int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }
};

TEST_F(CouncilHubTest, TheHeaderShowsTheSectorBothCoinCountsAndTheConsul) {
  // Drops the calls recorded so far, so that the list compared below begins with the opening of
  // the hub.
  TakeCalls();
  auto hub = OpenHub(Council(true));
  ASSERT_TRUE(hub && hub->IsOpened());
  // The council, its occupation, then the first tab's log of the own sector.
  EXPECT_EQ(TakeCalls(),
            (V{"/api/council/information/get", "/api/council/occupy_info", "/api/council/activity_log"}));
  // The front body belongs to the first of the three requests, the one for the council itself.
  EXPECT_NE(bodies.front().find(R"("server_id":12)"), std::string::npos) << bodies.front();
  EXPECT_EQ(hub->labelServerNameValue->text(), Widgets::EscapeMarkup("[b]Vega") + "#12") << "typed names stay text";
  EXPECT_EQ(hub->labelServerNovelCoinValue->text(), "1,234,567");
  EXPECT_EQ(hub->labelPersonalNovelCoinValue->text(), "3,000,000,000");
  EXPECT_EQ(hub->labelPersonalNovelCoin->text(), "My noble coins");
  EXPECT_EQ(hub->labelServerNovelCoin->text(), "Noble coin");
  EXPECT_EQ(hub->labelConsulName->text(), Widgets::EscapeMarkup("[ST]Olga")) << "tag and name, no separator";
  // With a consul in the record the portrait takes the place of the symbol, and no appointment is
  // offered.
  EXPECT_TRUE(Shown(hub->commanderConsul));
  EXPECT_FALSE(Shown(hub->spriteIconSymbol));
  EXPECT_FALSE(Shown(hub->buttonAppointmentConsul));

  // A change of the player's coins reaches the header without a new request.
  auto resources = std::make_shared<P::Resource>();
  // The new record has a different amount and is posted while the hub stays open. Nothing calls
  // SetContent again, so the label can change only through the hub following the store.
  resources->noble_coin = 5;
  Zov::Data::Manager::UpdateSourceData({resources});
  StepFrames(2);
  EXPECT_EQ(hub->labelPersonalNovelCoinValue->text(), "5");
}

TEST_F(CouncilHubTest, WithoutTheSectorsRecordTheHeaderStaysAsItWas) {
  auto hub = OpenHub(nullptr);
  ASSERT_TRUE(hub && hub->IsOpened());
  EXPECT_EQ(hub->labelServerNameValue->text(), "-");
  // Neither a council nor an occupation was posted, so there is no end time to count down to.
  EXPECT_FALSE(hub->RunningTimer());
}

// The hub opened again for another sector whose record has not come shows
// nothing of the last sector: not its name, its coins or its consul, whether
// it was still open or closed in between.
TEST_F(CouncilHubTest, OpenedForAnotherSectorWithoutItsRecordTheHubShowsNothingOfTheLast) {
  // The request succeeds but brings no council, so the missing record stays missing even after the
  // reply.
  answers["/api/council/information/get"] = R"({"status":0})";
  for (const bool closeFirst : {false, true}) {
    SCOPED_TRACE(closeFirst ? "closed in between" : "still open");
    // Each pass first fills the header with sector 12 and checks that it did. Without that, the
    // later checks for leftovers could pass on a header that had never been filled.
    auto hub = OpenHub(Council(true));
    ASSERT_TRUE(hub && hub->IsOpened());
    ASSERT_EQ(hub->labelServerNameValue->text(), Widgets::EscapeMarkup("[b]Vega") + "#12");
    if (closeFirst) {
      hub->Close();
      StepFrames(2);
    }
    auto again = Zov::UI_::OpenContent<UiModuleCouncilMain>(std::string("Council"));
    ASSERT_TRUE(again);
    // Sector 13 has no record while the one for sector 12 is still in the store, so the hub must
    // look up the new sector and not keep whatever it found last.
    again->SetContent(kSector + 1);
    Settle();
    // The name must be the exact placeholder, while the coins and the consul are only required to
    // differ from the last sector's values.
    EXPECT_EQ(again->labelServerNameValue->text(), "-");
    EXPECT_NE(again->labelServerNovelCoinValue->text(), "1,234,567");
    EXPECT_NE(again->labelConsulName->text(), Widgets::EscapeMarkup("[ST]Olga"));
    again->Close();
    StepFrames(2);
  }
}

// Who sees the appointment during an election: only the master of the guild
// holding the centre council, and only while the election runs.
TEST_F(CouncilHubTest, OnlyTheOccupyingGuildsMasterSeesTheRunningElection) {
  // One viewer and one occupation. Rank 5 is the master, and endFromNow is in seconds relative to
  // the clock, with a negative value for an election that has ended.
  struct Case {
    const char* what;
    int32_t rank;
    int64_t occupyingGuild;
    int64_t endFromNow;
    bool offered;
  };
  // The first row meets all the conditions and each later row breaks exactly one: the rank, the
  // guild or the time. A failing row thus points to the condition that is no longer checked.
  const Case cases[] = {
      {"the occupying guild's master", 5, kGuild, 3600, true},
      {"an officer of that guild", 4, kGuild, 3600, false},
      {"the master of another guild", 5, kGuild + 1, 3600, false},
      {"an election that is over", 5, kGuild, -5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(kGuild, c.rank)});
    // For the last row this gives a start at now - 10 and an end at now - 5, an election that did
    // take place but is over, as opposed to none at all.
    Occupy(c.occupyingGuild, Now() + c.endFromNow);
    auto hub = OpenHub(Council(false));
    ASSERT_TRUE(hub && hub->IsOpened());
    // These three hold in every row: without a consul the symbol stands in for the portrait and
    // the name is empty, whether or not the viewer may appoint.
    EXPECT_FALSE(Shown(hub->commanderConsul));
    EXPECT_TRUE(Shown(hub->spriteIconSymbol));
    EXPECT_EQ(hub->labelConsulName->text(), "");
    EXPECT_EQ(Shown(hub->buttonAppointmentConsul), c.offered);
    if (c.offered) {
      EXPECT_EQ(hub->labelAppointmentConsul->text(), "Appoint consul");
      EXPECT_FALSE(hub->labelAppointmentConsulTimeleft->text().empty());
    }
    // Closes the hub and lets a few frames pass, so the next row starts from a fresh opening with
    // its own rank and occupation.
    hub->Close();
    StepFrames(3);
  }
}

TEST_F(CouncilHubTest, TheElectionsEndAsksForTheCouncilAgainAndTheConquestsEndForTheOccupation) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(kGuild, 5)});
  Occupy(kGuild, Now() + 2);
  auto hub = OpenHub(Council(false));
  ASSERT_TRUE(hub && hub->RunningTimer());
  const std::string before = hub->labelAppointmentConsulTimeleft->text();
  TakeCalls();
  // A little more than one second, so at least one whole-second step falls inside it and the label
  // has to change.
  RunFor(1.1);
  EXPECT_NE(hub->labelAppointmentConsulTimeleft->text(), before) << "counted down each second";
  // Together with the 1.1 seconds above this makes 3.1, past the end set two seconds ahead. The
  // list below holds a single entry, so the end must ask exactly once.
  RunFor(2);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/council/information/get"});

  // A conquest runs without a label; its end asks for the occupation, and
  // the appointment button is not offered meanwhile.
  Occupy(kGuild + 1, 0, Now() + 2);
  StepFrames(2);
  EXPECT_FALSE(Shown(hub->buttonAppointmentConsul));
  ASSERT_TRUE(hub->RunningTimer());
  TakeCalls();
  // The prepared answer still carries the same conquest end, which has passed by the time the
  // request is made. A hub that restarted its countdown on an expired end would ask again and
  // lengthen the list.
  RunFor(3);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/council/occupy_info"}) << "once: the answer at the end starts no new countdown";
}

TEST_F(CouncilHubTest, ClosingTheHubStopsItsCountdown) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(kGuild, 5)});
  Occupy(kGuild, Now() + 2);
  auto hub = OpenHub(Council(false));
  // The timer has to be running before the close; otherwise the check after it would hold for a
  // hub that never counted.
  ASSERT_TRUE(hub && hub->RunningTimer());
  hub->Close();
  StepFrames(3);
  EXPECT_FALSE(hub->RunningTimer());
  TakeCalls();
  // Three seconds run past the election's end, the moment at which an open hub asks for the
  // council.
  RunFor(3);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "a closed hub asks for nothing";
}

// The master picks the consul from the guild's members: one below the
// appointment level only toasts; another is appointed after Yes, once the
// popup closed.
TEST_F(CouncilHubTest, TheMasterAppointsAConsulFromTheMemberSearchAfterYes) {
  using Zov::Scene::Ui::Content::Council::UiPopupGuildMemberSearch;
  auto guild = std::make_shared<P::Guild>();
  guild->guild_id = kGuild;
  // Ranks count from 1 and this list from 0: rank 1 reads "Cadet" at index 0 and rank 5 reads
  // "Master" at index 4.
  guild->rank_names = {"Cadet", "Member", "Officer", "Vice", "Master"};
  guild->permissions = {-1, -1, -1, -1};
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(kGuild, 5), guild});
  // The list holds one member of rank 5, two of rank 1 and three of rank 2, which gives the
  // folding check an even and an odd group. Levels 9 and 10 sit on either side of the threshold,
  // and one name carries markup for the question's escaping.
  answers["/api/guild/members"] =
      R"({"status":0,"user_list":[{"account_id":"acc-me","name":"Me","guild_rank":5,"level":30},)"
      R"({"account_id":"acc-low","name":"Low","guild_rank":1,"level":9},)"
      R"({"account_id":"acc-ok","name":"[i]Ok","guild_rank":1,"level":10},)"
      R"({"account_id":"acc-o1","name":"O1","guild_rank":2,"level":10},)"
      R"({"account_id":"acc-o2","name":"O2","guild_rank":2,"level":10},)"
      R"({"account_id":"acc-o3","name":"O3","guild_rank":2,"level":10}]})";
  // An hour leaves the election running through all the steps below, so its end sends no request
  // into the checked lists.
  Occupy(kGuild, Now() + 3600);
  auto hub = OpenHub(Council(false));
  ASSERT_TRUE(hub && Shown(hub->buttonAppointmentConsul));
  TakeCalls();
  Tap(hub->buttonAppointmentConsul);
  StepFrames(25);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/members"});
  EXPECT_NE(bodies.back().find(R"("target_guild_id":7)"), std::string::npos) << bodies.back();
  auto popup = Zov::UI_::GetPopUp<UiPopupGuildMemberSearch>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_TRUE(Shown(popup->togglegroup)) << "the groups show once the members arrived";
  ASSERT_EQ(popup->uiframeRank5->Items().size(), 1u);
  ASSERT_EQ(popup->uiframeRank1->Items().size(), 2u);
  ASSERT_FALSE(popup->uiframeRank1->labelRankNames.empty());
  EXPECT_NE(popup->uiframeRank1->labelRankNames[0]->text().find("Cadet"), std::string::npos)
      << popup->uiframeRank1->labelRankNames[0]->text();
  // Two members a line: two unfold to one row's height, three to two.
  ASSERT_TRUE(popup->uiframeSample && popup->uiframeRank1->widgetUnfoldBg && popup->uiframeRank2->widgetUnfoldBg);
  // The expected heights come from the sample row and not from fixed numbers, so the check
  // survives a change of layout. Three members at two a line need two lines, hence 2 * rowHeight.
  const int rowHeight = popup->uiframeSample->sceneObject()->GetComponent<Widgets::Widget>()->height();
  ASSERT_GT(rowHeight, 0);
  EXPECT_EQ(popup->uiframeRank1->widgetUnfoldBg->height(), rowHeight);
  EXPECT_EQ(popup->uiframeRank2->widgetUnfoldBg->height(), 2 * rowHeight);
  // The group is switched on before any of its rows is tapped.
  popup->uiframeRank1->SetToggle(true);
  StepFrames(3);

  // Searches the rank 1 group only and returns a null reference for an id that is not there, so
  // callers that go straight to ->button must pass a rank 1 member.
  auto rowOf = [&](const std::string& id) {
    for (const auto& row : popup->uiframeRank1->Items()) {
      if (row->MemberData().account_id == id) return row;
    }
    return Ref<Zov::Scene::Ui::Content::Guild::GuildMember::UiGuildMemberBase>();
  };
  Tap(rowOf("acc-low")->button);
  EXPECT_EQ(ui->toasts, V{"This member's level is too low to be appointed"});
  EXPECT_TRUE(ui->boxes.empty());

  // Level 10 equals the threshold and is accepted, so the limit is inclusive.
  Tap(rowOf("acc-ok")->button);
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes.back().message, "Appoint " + Widgets::EscapeMarkup("[i]Ok") + " as consul?");
  // Answering No leaves the popup open with its rows in place, which lets the same member be
  // tapped again below.
  ui->CloseLast(Zov::Scene::Ui::Result::No);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "No appoints nobody";
  EXPECT_TRUE(popup->IsOpened());

  Tap(rowOf("acc-ok")->button);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(TakeCalls(), V{"/api/council/appointment/consul"});
  EXPECT_NE(bodies.back().find(R"("account_id":"acc-ok")"), std::string::npos) << bodies.back();
  // The sector is the hub's 12 and not the account's server 3, so the appointment goes to the
  // council being viewed.
  EXPECT_NE(bodies.back().find(R"("server_id":12)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("council_position":1)"), std::string::npos) << bodies.back();
}

// A coin theft plays both badges: green "(+N)" shrinking from twice its
// size, red "(-N)", each hidden again after its second; a new change
// restarts the badge with its amount and 0 only ends the running one.
TEST_F(CouncilHubTest, ACoinTheftFlashesBothBadgesForASecond) {
  using Zov::Scene::Ui::Content::Council::UiCouncilGatherNobleCoinItem;
  auto hub = OpenHub(Council(true));
  ASSERT_TRUE(hub && hub->uiframeServerGatherCoin && hub->uiframePersonalGatherCoin);
  // Both badges are bound from the start but hidden until a change arrives.
  EXPECT_FALSE(Shown(hub->uiframeServerGatherCoin));
  EXPECT_FALSE(Shown(hub->uiframePersonalGatherCoin));

  // The third argument is the amount the badges show. One notification drives both: the council's
  // badge takes it as a loss and the player's as a gain.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OnNotifyCouncilHackingGatherResource>(1, 100, 1'234'567)});
  StepFrames(2);
  auto council = hub->uiframeServerGatherCoin;
  auto personal = hub->uiframePersonalGatherCoin;
  ASSERT_TRUE(Shown(council) && Shown(personal));
  EXPECT_EQ(council->labelGather->text(), "(-1,234,567)");
  EXPECT_EQ(council->labelGather->color.r, 1.0f);
  EXPECT_EQ(council->labelGather->color.g, 0.0f);
  EXPECT_EQ(personal->labelGather->text(), "(+1,234,567)");
  EXPECT_EQ(personal->labelGather->color.g, 1.0f);
  EXPECT_EQ(personal->labelGather->color.r, 0.0f);
  EXPECT_LT(personal->labelGather->transform()->localScale().x, 2.0f) << "shrinking";
  // The shrink from 2 to 1 is finished by now, while the badge itself is still being held.
  RunFor(0.3);
  EXPECT_FLOAT_EQ(personal->labelGather->transform()->localScale().x, 1.0f);
  EXPECT_TRUE(Shown(personal)) << "held for a second";

  // A new amount during the hold starts over from twice the size.
  personal->PlayGatherAnimation(-5);
  EXPECT_EQ(personal->labelGather->text(), "(-5)");
  EXPECT_FLOAT_EQ(personal->labelGather->transform()->localScale().x, 2.0f);
  EXPECT_TRUE(personal->IsPlaying());
  // Long enough for the restarted badge as well as for the council's, which has been running since
  // the notification.
  RunFor(1.5);
  EXPECT_FALSE(Shown(personal));
  EXPECT_FALSE(Shown(council));
  EXPECT_FLOAT_EQ(personal->labelGather->transform()->localScale().x, 2.0f) << "ready for the next change";

  // A running change is needed first, so that the 0 below has something to end; it must end at
  // once, as no frame is stepped in between.
  personal->PlayGatherAnimation(40);
  ASSERT_TRUE(personal->IsPlaying());
  personal->PlayGatherAnimation(0);
  EXPECT_FALSE(personal->IsPlaying());
  EXPECT_FALSE(Shown(personal)) << "0 ends the running change and shows nothing";
}

}  // namespace
}  // namespace CouncilHubTest
