// Getting into a guild as a player who never was in one: the HUD's guild
// button opens the first-join popup, its join button the entry page, a guild
// there its join page; the action button by join type and pending request,
// the join conditions, applying and cancelling, a refused join and a joined
// one that lands on the guild home page.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/system_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/entry/ui_guild_create_and_list.h"
#include "screens/guild/membership/entry/ui_guild_join_info.h"
#include "core/ui/template_file.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "screens/guild/membership/entry/ui_popup_guild_create.h"
#include "screens/guild/membership/entry/ui_guild_search.h"
#include "ui/widgets/icons/ui_item.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "screens/guild/membership/info/ui_guild_info.h"
#include "ui/hud/mainframe/ui_main_frame_corner_buttons.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace GuildJoinInfoTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
using Engine::Ref;
using V = std::vector<std::string>;

// Serialises the real packet record rather than a hand-written string, so the fake answers carry
// the field names the client parses. The id 12 matches the guild in the default list of SetUp. The
// force is 64 bits wide because the tests pass 5'000'000'000, which does not fit in 32.
std::string GuildJson(int joinType, int64_t joinForce) {
  P::Guild g;
  g.guild_id = 12;
  g.name = "Other";
  g.short_name = "OTH";
  g.join_type = joinType;
  g.join_force = joinForce;
  g.permissions = {0, 0, 0, 0};
  return Zov::X::XJsonParser::ToJson(g);
}

// Drives the real screens against canned server answers. `answers` maps a path to its reply,
// `TakeCalls` hands over the paths requested since it was last called, and `bodies` keeps growing
// over the whole test. An answer must be in place before the tap that sends its request.
class GuildJoinInfoTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // The screens a test may pass through, from the HUD to the guild home page. UiPopupGuildCreate
    // is among them although a test expects it not to open, so that its absence there comes from
    // the refusal.
    Open({"UiPopupGuildJoinInfo", "UiGuildCreateAndList", "UiGuildSearch", "UiGuildJoinInfo", "UiGuildInfoDetail",
          "UiGuildMain", "UiMainFrameGuild", "UiPopupGuildCreate", "MessageBox"});
    // The mission key 900 names the row that the reward tests load into `mission_main`; the two
    // must stay equal or the popup finds no reward.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"GUILD_JOIN_LEVEL","VALUE":"0"},{"KEY":"UI_POPUP_GUILD_FIRST_JOIN_MISSION_KEY","VALUE":"900"}])", false));
    // One guild by default, so cell index 0 on the entry page is guild 12. Tests needing another
    // cell replace this answer before opening the page.
    answers["/api/guild/list"] = R"({"status":0,"guild_list":[{"guild_id":12,"name":"Other","short_name":"OTH"}]})";
  }
  // The tables and the data store are static and outlive the fixture, so rows or a joined guild
  // left here would reach the next test.
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::mission_main.dicData.Clear();
    Zov::Table::Manager::error_code.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The HUD's guild button, the popup's join button, the guild's cell.
  Ref<G::UiGuildJoinInfo> OpenJoinPage(const std::string& guildJson) {
    // The helpers report with EXPECT and return an empty Ref, because gtest's ASSERT macros return
    // without a value and do not compile in a function that returns one. Callers assert on the
    // result.
    auto hud = Zov::UI_::Controllable()->OpenUiFrame<Zov::Scene::Ui::Content::MainFrame::UiMainFrameGuild>(false);
    EXPECT_TRUE(hud);
    if (!hud) return {};
    StepFrames(2);
    Tap(hud->buttonGuild);
    StepFrames(25);
    hud->Close();
    auto popup = Zov::UI_::GetPopUp<G::UiPopupGuildJoinInfo>();
    EXPECT_TRUE(popup) << "never in a guild: the first-join popup";
    if (!popup) return {};
    Tap(popup->buttonJoin);
    Settle();
    auto entry = Zov::UI_::GetTopContent<G::UiGuildCreateAndList>();
    EXPECT_TRUE(entry) << "the join button opens the entry page";
    if (!entry) return {};
    // Wraps the guild's JSON in the reply's envelope, giving {"status":0,"guild":{...}}, and taps
    // the first cell.
    return TapGuild(entry, 0, R"({"status":0,"guild":)" + guildJson + "}");
  }
  // A tap on the entry page's guild cell `index`, its information answered so.
  Ref<G::UiGuildJoinInfo> TapGuild(const Ref<G::UiGuildCreateAndList>& entry, int index, const std::string& answer) {
    auto cell = entry->Search()->scrollview->GetSceneObjectByIndex(index);
    EXPECT_TRUE(cell);
    if (!cell) return {};
    // Set before the tap, which sends the request. Emptying the call list as well means the
    // caller's next TakeCalls starts with what this tap caused.
    answers["/api/guild/info"] = answer;
    TakeCalls();
    Tap(cell->GetComponent<DevKit_::Button_::ElementButton>());
    Settle();
    return Zov::UI_::GetTopContent<G::UiGuildJoinInfo>();
  }
  // Accepts an empty Ref, which counts as not shown. `activeInHierarchy` is also false when a
  // parent is inactive, so a button under a hidden panel is not reported as visible.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Joins the names of all visible action buttons, so comparing with one word also proves the
  // other two are hidden: join and cancel together would give "joincancel". An empty string means
  // no action is offered.
  std::string Buttons(const Ref<G::UiGuildJoinInfo>& page) {
    return std::string(Shown(page->buttonJoin) ? "join" : "") + (Shown(page->buttonSignup) ? "apply" : "") +
           (Shown(page->buttonCancel) ? "cancel" : "");
  }
};

TEST_F(GuildJoinInfoTest, TheActionButtonFollowsTheJoinTypeAndThePendingRequest) {
  // Type 2 offers no button at all while no request is pending.
  for (const auto& [joinType, expected] : std::vector<std::pair<int, std::string>>{{0, "join"}, {1, "apply"}, {2, ""}}) {
    SCOPED_TRACE(joinType);
    auto page = OpenJoinPage(GuildJson(joinType, 0));
    ASSERT_TRUE(page);
    EXPECT_NE(bodies.back().find(R"("target_guild_id":12)"), std::string::npos) << bodies.back();
    EXPECT_EQ(Buttons(page), expected);
    // Applied: the cancel button whatever the join type.
    P::GuildSummary applied;
    // Only the id is filled in, since the page has to recognise its own guild by it. The reuse
    // test below sends id 40 to show that a different id does not count.
    applied.guild_id = 12;
    // Goes straight into the data store, without a server answer, so the button has to follow the
    // store's change while the page is open.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildJoinRequest>(std::vector<P::GuildSummary>{applied})});
    StepFrames(2);
    EXPECT_EQ(Buttons(page), "cancel");
    Zov::UI_::OpenMainPage();
    StepFrames(3);
    // Drops the pending request; otherwise the next join type would start out showing "cancel"
    // instead of its own button.
    Zov::Data::Manager::Reset();
  }
}

// The join page is reused: opened for a second guild whose information
// fails, it shows nothing of the first guild and offers no action, so no tap
// joins the guild seen before, not even after a request-list change.
TEST_F(GuildJoinInfoTest, AReusedJoinPageKeepsNothingOfTheLastGuild) {
  // The order of the list decides the cell index: guild 12 is cell 0 and guild 13 is cell 1.
  answers["/api/guild/list"] =
      R"({"status":0,"guild_list":[{"guild_id":12,"name":"Other","short_name":"OTH"},)"
      R"({"guild_id":13,"name":"Gone","short_name":"GON"}]})";
  auto page = OpenJoinPage(GuildJson(0, 0));
  ASSERT_TRUE(page);
  ASSERT_EQ(Buttons(page), "join");
  ASSERT_TRUE(page->Detail() && page->Detail()->IsOpened());
  // The back button belongs to the surrounding content page and not to the join page, so it is
  // looked up by its scene path.
  auto back = Engine::SceneObject::Find("UiContentPage(Clone)/buttonBack");
  ASSERT_TRUE(back);
  Tap(back->transform());
  StepFrames(25);
  ASSERT_FALSE(page->IsOpened());
  auto entry = Zov::UI_::GetTopContent<G::UiGuildCreateAndList>();
  ASSERT_TRUE(entry) << "back on the entry page";

  // A failing status with no guild in the reply: whatever the page shows from here on can only be
  // left over from guild 12.
  auto reused = TapGuild(entry, 1, R"({"status":1})");
  ASSERT_TRUE(reused);
  // Compares object identity. With a fresh page object the checks below would pass without testing
  // any leftovers.
  ASSERT_EQ(reused.Get(), page.Get()) << "the page object comes back from the pool";
  EXPECT_NE(bodies.back().find(R"("target_guild_id":13)"), std::string::npos) << bodies.back();
  EXPECT_FALSE(reused->ShownGuild());
  EXPECT_EQ(Buttons(reused), "");
  EXPECT_FALSE(reused->Detail() && reused->Detail()->IsOpened()) << "no detail of the guild seen before";

  // Guild 40 is neither of the two guilds opened, so the change refreshes the page without giving
  // it a reason to show "cancel".
  P::GuildSummary other;
  other.guild_id = 40;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildJoinRequest>(std::vector<P::GuildSummary>{other})});
  StepFrames(2);
  EXPECT_EQ(Buttons(reused), "") << "a request-list change before the answer shows nothing";
  TakeCalls();
  // A touch where each action button sits.
  for (const auto& button : {reused->buttonJoin, reused->buttonSignup, reused->buttonCancel}) {
    ASSERT_TRUE(button);
    // The buttons are hidden, so raw touches are sent at the screen points where they would be,
    // which catches one that is invisible but still reacts.
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(button->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(3);
  }
  Settle();
  const V sent = TakeCalls();
  // Counts the two action paths only, because a touch at these points may set off unrelated
  // requests.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "/api/guild/join"), 0);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "/api/guild/request/cancel_join"), 0);
}

TEST_F(GuildJoinInfoTest, AFreeJoinChecksThePowerThenLandsOnTheHomePage) {
  // A force far above what the test player has, so the client's own check must stop the join.
  auto page = OpenJoinPage(GuildJson(0, 5'000'000'000));
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(page->buttonJoin);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "below the guild's power: nothing sent";
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), "You do not meet this guild's conditions.");
  // A guild without conditions takes the player in.
  Zov::UI_::OpenMainPage();
  StepFrames(3);
  page = OpenJoinPage(GuildJson(0, 0));
  ASSERT_TRUE(page);
  // The reply's `join_status` decides the outcome: 2 means joined, and 1, used further down, means
  // an application was filed.
  answers["/api/guild/join"] = R"({"status":0,"join_status":2,"guild":)" + GuildJson(0, 0) + "}";
  TakeCalls();
  Tap(page->buttonJoin);
  Settle();
  const V sent = TakeCalls();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), "/api/guild/join");
  // The last `sent.size()` bodies belong to the calls just taken, so this index is the body of the
  // first of them. With 9 bodies and 3 calls it is 6, the join request.
  EXPECT_NE(bodies[bodies.size() - sent.size()].find(R"("target_guild_id":12)"), std::string::npos);
  auto mine = Zov::Data::Manager::Guild::MyGuild();
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->guild_id, 12);
  EXPECT_EQ(mine->guild_rank, 1);
  EXPECT_TRUE(Zov::UI_::GetTopContent<G::GuildMain::UiGuildMain>()) << "the guild home page";
  EXPECT_FALSE(page->IsOpened());
  // Searches all the toasts, since landing on the home page may add others after this one.
  EXPECT_NE(std::find(ui->toasts.begin(), ui->toasts.end(), "You joined Other."), ui->toasts.end());
}

// What a join means for the player does not wait on the join page: with the
// page gone before the answer came, the application's toast still shows, and
// a join still lands on the guild's home page.
TEST_F(GuildJoinInfoTest, AJoinsAnswerActsAfterTheJoinPageHasClosed) {
  // One row per join status: whether the home page must open, and the only toast allowed.
  struct Case {
    int joinStatus;
    bool home;
    std::string toast;
  };
  for (const auto& c : {Case{2, true, "You joined Other."}, Case{1, false, "Your application was sent."},
                        Case{0, false, G::UiGuildJoinInfo::kStatusZeroToast}}) {
    SCOPED_TRACE(c.joinStatus);
    auto page = OpenJoinPage(GuildJson(0, 0));
    ASSERT_TRUE(page);
    // Leaves the join request pending, so that the test can choose the moment of its answer.
    unanswered.insert("/api/guild/join");
    Tap(page->buttonJoin);
    Settle();
    // The join is expected to be the latest request; the assertion after it guards the index
    // before the reply is sent to it.
    const size_t held = http->Requests().size() - 1;
    ASSERT_NE(http->Requests()[held].request.url.find("/api/guild/join"), std::string::npos);
    // Everything closes before the answer comes (a notice, a reconnection).
    Zov::UI_::OpenMainPage();
    StepFrames(3);
    ASSERT_FALSE(page->IsOpened());
    // Clears earlier toasts, so the exact comparison below covers only what the late answer
    // produced.
    ui->toasts.clear();
    // The guild is in the reply for every status, so its mere presence must not open the home
    // page; only `join_status` 2 may.
    http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0,"join_status":)" + std::to_string(c.joinStatus) +
                                                    R"(,"guild":)" + GuildJson(0, 0) + "}"));
    Settle();
    EXPECT_EQ(static_cast<bool>(Zov::UI_::GetTopContent<G::GuildMain::UiGuildMain>()), c.home);
    EXPECT_EQ(ui->toasts, V{c.toast});
    unanswered.clear();
    Zov::UI_::OpenMainPage();
    StepFrames(3);
    // The first case leaves the player in a guild, and the HUD button would then no longer lead to
    // the first-join popup the next case needs.
    Zov::Data::Manager::Reset();
  }
}

TEST_F(GuildJoinInfoTest, ApplyingThenCancellingTurnsTheButtonEachWay) {
  // The same force that blocks a free join in the power test, so an application going through
  // shows that signing up skips that check.
  auto page = OpenJoinPage(GuildJson(1, 5'000'000'000));
  ASSERT_TRUE(page);
  answers["/api/guild/join"] = R"({"status":0,"join_status":1})";
  // The application's own answer names no guild. The list read after it is what turns the button,
  // so it has to contain guild 12 before the tap.
  answers["/api/guild/request/guild_list"] = R"({"status":0,"guild_list":[{"guild_id":12}]})";
  Tap(page->buttonSignup);  // no client-side check
  Settle();
  EXPECT_EQ(ui->toasts.back(), "Your application was sent.");
  EXPECT_EQ(Buttons(page), "cancel") << "after the request list's answer";
  answers["/api/guild/request/cancel_join"] = R"({"status":0,"result":true})";
  // Emptied before the cancel tap, as the client reads the list again right after the
  // cancellation.
  answers["/api/guild/request/guild_list"] = R"({"status":0,"guild_list":[]})";
  TakeCalls();
  Tap(page->buttonCancel);
  Settle();
  const V sent = TakeCalls();
  // The order matters: reading the list before the cancellation is through would bring the old
  // application back. Further calls after these two are allowed.
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], "/api/guild/request/cancel_join");
  EXPECT_NE(bodies[bodies.size() - sent.size()].find(R"("target_guild_id":12)"), std::string::npos);
  EXPECT_EQ(sent[1], "/api/guild/request/guild_list");
  EXPECT_EQ(ui->toasts.back(), "Cancelled.");
  EXPECT_EQ(Buttons(page), "apply");
}

TEST_F(GuildJoinInfoTest, AJoinRefusedBecauseTheGuildChangedReloadsIt) {
  // The table is keyed by the positive code, while the server sends the same number negated as its
  // status.
  ASSERT_TRUE(Zov::Table::Manager::error_code.LoadTable(R"([{"KEY":45010,"MSG_TYPE":20}])", false));
  auto page = OpenJoinPage(GuildJson(0, 0));
  ASSERT_TRUE(page);
  answers["/api/guild/join"] = R"({"status":-45010})";
  // Discards the information request made by opening the page, so the single one counted below is
  // the reload.
  TakeCalls();
  Tap(page->buttonJoin);
  Settle();
  EXPECT_NE(std::find(ui->toasts.begin(), ui->toasts.end(), "The guild changed; look at it again."), ui->toasts.end());
  const V sent = TakeCalls();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "/api/guild/info"), 1) << "the guild read again";
  EXPECT_FALSE(Zov::Data::Manager::Guild::IsGuildJoined());
}

TEST_F(GuildJoinInfoTest, OneFirstJoinRewardSitsInTheTableThatDoesNotScroll) {
  // Key 900 is the mission named in SetUp. Its one resource, CREDIT 50, yields one cell reading
  // "Gold 50".
  ASSERT_TRUE(Zov::Table::Manager::mission_main.LoadTable(R"([{"KEY":900,"CREDIT":50}])", false));
  auto popup = OpenPopup<G::UiPopupGuildJoinInfo>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->VisibleItems().size(), 1u);
  EXPECT_EQ(popup->VisibleItems()[0]->transform()->parent(), popup->tableReward->transform());
  EXPECT_EQ(popup->VisibleItems()[0]->labelName->text(), "Gold 50");
  size_t shown = 0;
  // Counts visible labels rather than the size of the list, which may also hold hidden ones.
  for (const auto& l : popup->labelBenefits) shown += Shown(l) ? 1 : 0;
  EXPECT_EQ(shown, 4u) << "every benefit line the popup knows, and no more";
  // Opened again: the same cells, made once.
  popup->Close();
  StepFrames(3);
  auto again = OpenPopup<G::UiPopupGuildJoinInfo>();
  ASSERT_TRUE(again);
  // A popup that added its cells on each opening would report 2 here.
  EXPECT_EQ(again->VisibleItems().size(), 1u);
}

// The mission's reward group follows its resources as item cells, and a
// player who may not found a guild is told what founding takes.
TEST_F(GuildJoinInfoTest, RewardItemsFollowTheResourcesAndTheCreateButtonExplainsARefusal) {
  // The rows form a chain: mission 900 has REWARD 40, reward row 40 has GROUP1 70, and the group
  // row with CODE 70 gives item 101, three of them. Break one link and only the gold cell is left.
  ASSERT_TRUE(Zov::Table::Manager::item_group.LoadTable(R"([{"KEY":1,"CODE":70,"ITEM":101,"NUM":3}])", false));
  ASSERT_TRUE(Zov::Table::Manager::item_group_reward.LoadTable(R"([{"KEY":40,"GROUP1":70}])", false));
  ASSERT_TRUE(Zov::Table::Manager::mission_main.LoadTable(R"([{"KEY":900,"CREDIT":50,"REWARD":40}])", false));
  auto popup = OpenPopup<G::UiPopupGuildJoinInfo>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->VisibleItems().size(), 2u);
  EXPECT_EQ(popup->VisibleItems()[0]->labelName->text(), "Gold 50");
  EXPECT_TRUE(Shown(popup->VisibleItems()[1]->item)) << "the reward group's item";
  EXPECT_FALSE(Shown(popup->VisibleItems()[1]->spriteResource));
  // The cell's own count label stays blank even though the group gives three.
  EXPECT_EQ(popup->VisibleItems()[1]->labelCount->text(), "");

  // The refusal below is only reached by a player who may not found a guild, so that is
  // established first.
  ASSERT_FALSE(Zov::Data::Manager::Guild::IsAbleGuildCreateCondition());
  Tap(popup->buttonCreate);
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message, Zov::Extension::ToLocalize(101718));
  EXPECT_TRUE(popup->IsOpened()) << "no founding: the popup stays";
  EXPECT_FALSE(Zov::UI_::GetPopUp<G::UiPopupGuildCreate>());
  // The shared TearDown does not empty these two tables, so the test that fills them does.
  Zov::Table::Manager::item_group.dicData.Clear();
  Zov::Table::Manager::item_group_reward.dicData.Clear();
}

// The first-join popup from a layout whose reward cell is turned and scaled.
class GuildJoinRewardLayoutTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // Alters the layout's prototype before handing it to `Open`, so the popup is built from the
  // changed cell. The assets are found under ZOV_SOURCE_DIR, or under the working directory when
  // that is not set.
  void SetUp() override {
    CommonFixture::SetUp();
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    auto layout = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiPopupGuildJoinInfo");
    ASSERT_TRUE(layout);
    auto prototype = layout->Prototype<G::UiPopupGuildJoinInfo>();
    ASSERT_TRUE(prototype && prototype->rewardTemplate);
    prototype->rewardTemplate->transform()->localScale(Engine::Vector3(2, 2, 1));
    prototype->rewardTemplate->transform()->localRotation(Engine::Quaternion::Euler(0, 0, 30));
    Open({"MessageBox"}, {layout});
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"UI_POPUP_GUILD_FIRST_JOIN_MISSION_KEY","VALUE":"900"}])", false));
  }
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::mission_main.dicData.Clear();
    CommonFixture::TearDown();
  }
};

// Each reward cell sits at its table's origin unturned and unscaled, in the
// table that does not scroll and in the one that does.
TEST_F(GuildJoinRewardLayoutTest, RewardCellsTakeTheDefaultPlacementWhateverTheLayoutsCellCarries) {
  // Experience, two resources and credit give one cell each, four in all.
  ASSERT_TRUE(Zov::Table::Manager::mission_main.LoadTable(
      R"([{"KEY":900,"GET_EXP":10,"RESOURCE1":500,"RESOURCE2":400,"CREDIT":50}])", false));
  auto popup = OpenPopup<G::UiPopupGuildJoinInfo>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->VisibleItems().size(), 4u);
  for (const auto& item : popup->VisibleItems()) {
    const auto cell = item->transform();
    EXPECT_EQ(cell->localScale(), Engine::Vector3(1, 1, 1));
    // The w of a rotation is the cosine of half its angle: 1 for no turn, about 0.966 for the
    // layout's 30 degrees, well outside the tolerance.
    EXPECT_NEAR(cell->localRotation().w, 1.0f, 1e-6f);
  }
}

TEST_F(GuildJoinInfoTest, FourFirstJoinRewardsGoToTheScrollingTable) {
  ASSERT_TRUE(Zov::Table::Manager::mission_main.LoadTable(
      R"([{"KEY":900,"GET_EXP":10,"RESOURCE1":500,"RESOURCE2":400,"CREDIT":50}])", false));
  auto popup = OpenPopup<G::UiPopupGuildJoinInfo>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->VisibleItems().size(), 4u);
  for (const auto& cell : popup->VisibleItems()) {
    EXPECT_EQ(cell->transform()->parent(), popup->tableRewardScroll->transform());
  }
  // Cells follow the order experience, first resource, second resource, credit, so index 1 is
  // RESOURCE1.
  EXPECT_EQ(popup->VisibleItems()[1]->labelName->text(), "Mineral 500");
  // Scrolled, then a box answered over the popup: the list stays where the
  // player left it; opened again, it starts at its start.
  auto list = popup->scrollviewReward;
  ASSERT_TRUE(list);
  // The scroll axis comes from the layout, so the test asks for it and then measures and moves
  // along that axis only.
  const bool across = list->canMoveHorizontally();
  ASSERT_TRUE(across || list->canMoveVertically());
  const auto along = [across](const Ref<Widgets::ScrollView>& view) {
    const Engine::Vector3 at = view->transform()->localPosition();
    return across ? at.x : at.y;
  };
  const float start = along(list);
  list->MoveRelative(across ? Engine::Vector3(-40, 0, 0) : Engine::Vector3(0, 40, 0));
  const float scrolled = along(list);
  // Without a real move the comparisons below would hold for a list that never scrolls.
  ASSERT_NE(scrolled, start);
  CloseABoxOver<Zov::Scene::Ui::Content::Popup::MessageBox>();
  EXPECT_EQ(along(list), scrolled);
  popup->Close();
  StepFrames(25);
  auto again = OpenPopup<G::UiPopupGuildJoinInfo>();
  ASSERT_TRUE(again);
  // Compared with the position measured before scrolling, so an offset kept from the last opening
  // would show.
  EXPECT_EQ(along(again->scrollviewReward), start);
}

}  // namespace
}  // namespace GuildJoinInfoTest
