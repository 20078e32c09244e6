// The guild votes as a member reaches them from the management page: the
// tabs by the vote-management permission, the list's three groups and its
// countdown, the managers' deletion, the start form's checks and request,
// voting and the results, sharing, the participants and the translation.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "field/hud/ui_field_object_attachments.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/management/ui_guild_management.h"
#include "screens/guild/membership/vote/ui_guild_vote.h"
#include "screens/guild/membership/vote/ui_guild_vote_select.h"
#include "screens/guild/membership/vote/ui_guild_vote_start.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildVoteTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
namespace GV = Zov::Scene::Ui::Content::Guild::GuildVote;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;
using V = std::vector<std::string>;

// The cast comes before the shift: a plain int is too narrow to be shifted by 32, so the mask has
// to be 64 bits wide from the start.
constexpr int64_t kManageVote = int64_t{1} << 32;
// A fixed present moment. Votes are described by offsets from it, so which of them are running,
// and in what order, doesn't depend on the machine's clock.
constexpr int64_t kVoteNow = 1'800'000'000;

// The name is built from the id, so an expected text such as "Name boss" shows that a screen
// resolved the id to a member. The force value matters where members are sorted by attack power.
P::AccountSummary VoteMember(const std::string& id, int rank, int32_t force = 100) {
  P::AccountSummary m;
  m.account_id = id;
  m.name = "Name " + id;
  m.guild_rank = rank;
  m.force_value = force;
  m.level = 10;
  return m;
}

// An empty result is a participant who has not cast yet. A cast result is a string of choice
// numbers counted from 1, so "13" means choices 1 and 3. The time orders the votes already cast.
P::ParticipantInfo VoteEntry(const std::string& id, const std::string& result = "", int64_t time = 0) {
  P::ParticipantInfo p;
  p.account_id = id;
  p.vote_result = result;
  p.vote_time = time;
  return p;
}

// Exactly three choices are filled in, which is why the screens are expected to show three cells.
// The guild id matches the one Join sets up. The founder is an account id, shown by name when
// "boss" is among the members. Type 1 allows one choice, type 2 several.
P::GuildVoteInfo VoteOf(int32_t id, int64_t start, int64_t end, std::vector<P::ParticipantInfo> entries,
                        int32_t type = 1) {
  P::GuildVoteInfo vote;
  vote.id = id;
  vote.guild_id = 7;
  vote.title = "Vote " + std::to_string(id);
  vote.founder = "boss";
  vote.description = "About " + std::to_string(id);
  vote.item_1 = "One";
  vote.item_2 = "Two";
  vote.item_3 = "Three";
  vote.vote_type = type;
  vote.start_time = start;
  vote.end_time = end;
  vote.participant_list = std::move(entries);
  return vote;
}

class GuildVoteTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildManagement", "UiGuildVote", "UiGuildVoteSelect", "UiPopupGuildVoteParticipants"});
    // The values 1 to 3 are what the form sends as time_type; the third duration toggle is
    // expected to send 3.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"GUILD_VOTE_TIME_2H","VALUE":"1","TYPE":"int"},{"KEY":"GUILD_VOTE_TIME_8H","VALUE":"2","TYPE":"int"},)"
        R"({"KEY":"GUILD_VOTE_TIME_24H","VALUE":"3","TYPE":"int"}])",
        false));
    now = kVoteNow;
    // The current providers are copied and two of them replaced, so the others keep working. The
    // clock reads the fixture's field at each call, so a test moves time by changing it. What
    // Install hands back is kept for TearDown.
    auto providers = P::RecordContext::Current();
    providers.MyAccountId = [] { return std::string("me"); };
    providers.SynchronizedSecond = [this] { return static_cast<double>(now); };
    saved = P::RecordContext::Install(providers);
    savedTranslate = Zov::Scene::Ui::Content::Field::Hud::HudSeams().Translate;
    savedShortcut = Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo;
  }
  // The seams and providers are process-wide, and the installed clock holds a pointer to this
  // fixture. They are put back here so that no later test calls into an object that is gone.
  void TearDown() override {
    Zov::Scene::Ui::Content::Field::Hud::HudSeams().Translate = savedTranslate;
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = savedShortcut;
    P::RecordContext::Install(saved);
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Guild 7 with the player at `rank` under the mask, and these other members.
  void Join(int rank, int64_t mask, std::vector<P::AccountSummary> others = {}) {
    // The same guild and members go both into the server answers and straight into the store, so a
    // page that reads them again on opening finds the same data. Calling this a second time
    // replaces the answers, which lets one test change the player's permission.
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->name = "Dev";
    guild->rank_names = {"Recruit", "Member", "Officer", "Vice", "MASTER"};
    // There are five rank names but four masks: ranks 1 to 4 share the given mask, while the
    // master's rank, 5, has no entry of its own.
    guild->permissions = {mask, mask, mask, mask};
    // The player goes in front of the others. The parameter is a copy, so the caller's list stays
    // as it was.
    others.insert(others.begin(), VoteMember("me", rank));
    answers["/api/guild/info"] = R"({"status":0,"guild":)" + Zov::X::XJsonParser::ToJson(*guild) + "}";
    answers["/api/guild/members"] = R"({"status":0,"user_list":)" + Zov::X::XJsonParser::ToJson(others) + "}";
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::MyGuild>(7, rank), guild, std::make_shared<P::GuildMemberList>(others)});
  }
  // This sets what the next list request will be answered with and sends nothing itself. A later
  // call replaces the answer, so a test can change the list between two reads.
  void AnswerVotes(const std::vector<P::GuildVoteInfo>& votes) {
    answers["/api/guild/vote/list"] = R"({"status":0,"vote_list":)" + Zov::X::XJsonParser::ToJson(votes) + "}";
  }
  // As the player gets there: the management page's vote entry.
  Ref<GV::UiGuildVote> OpenVotes() {
    // A function that returns a value can't use the ASSERT macros, so this records a failure with
    // EXPECT and returns an empty reference. Callers have to test the result before using it.
    auto management = Zov::UI_::OpenContent<G::UiGuildManagement>(std::string("Management"));
    EXPECT_TRUE(management);
    if (!management) return {};
    Settle();
    StepFrames(25);
    Ref<G::UiGuildManagementItem> entry;
    // The entry is found by its label text, not by its position. The template cell is skipped
    // because it is not one of the page's entries.
    for (const auto& cell : management->sceneObject()->GetComponentsInChildren<G::UiGuildManagementItem>(false)) {
      if (cell != management->itemTemplate && cell->label->text() == ToLocalize(103398)) entry = cell;
    }
    EXPECT_TRUE(entry) << "the vote entry";
    if (!entry) return {};
    // Requests made while the management page opened are dropped here, so the first path a test
    // sees afterwards comes from the tap on the entry.
    TakeCalls();
    Tap(entry->button);
    Settle();
    StepFrames(25);
    auto page = Zov::UI_::GetTopContent<GV::UiGuildVote>();
    EXPECT_TRUE(page) << "the vote page is on top";
    return page;
  }
  Ref<GV::UiGuildVoteList> OpenList() {
    // With the vote-management permission the page opens on the start form, so the second tab has
    // to be tapped. Without it the list is already showing and no tap is made.
    auto page = OpenVotes();
    if (!page) return {};
    if (!page->frameList->sceneObject()->activeInHierarchy()) {
      Tap(page->toggleGroupTab->Toggles()[1]);
      Settle();
      StepFrames(5);
    }
    return page->frameList;
  }
  // The list's cells on screen, top first.
  static std::vector<Ref<GV::UiGuildVoteListItem>> Rows(const Ref<GV::UiGuildVoteList>& list) {
    // Both templates are left out, the normal one and the one for edit mode, because they may sit
    // among the children beside the real rows.
    std::vector<Ref<GV::UiGuildVoteListItem>> rows;
    for (const auto& row : list->sceneObject()->GetComponentsInChildren<GV::UiGuildVoteListItem>(false)) {
      if (row != list->itemTemplate && row != list->checkItemTemplate) rows.push_back(row);
    }
    // The order of children in the hierarchy need not be the order on screen, so the rows are
    // sorted by height. A larger y is higher up.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return a->transform()->position().y > b->transform()->position().y;
    });
    return rows;
  }
  static V Titles(const Ref<GV::UiGuildVoteList>& list) {
    V titles;
    for (const auto& row : Rows(list)) titles.push_back(row->labelTitle->text());
    return titles;
  }
  // TakeCalls empties the paths only: the bodies of the paths still held are the last ones.
  std::string LastBody(const std::string& path) const {
    // Paths and bodies are matched from their ends. With five bodies and two paths still held the
    // offset is 3, so path 1 belongs to body 4. After TakeCalls nothing is held and the answer is
    // "<not sent>", so a test must read the body first.
    const size_t offset = bodies.size() - calls.size();
    // The walk goes from the newest request to the oldest, so a path sent twice gives its latest
    // body. Testing before decrementing keeps the unsigned index from wrapping below zero.
    for (size_t i = calls.size(); i-- > 0;) {
      if (calls[i] == path) return bodies[offset + i];
    }
    return "<not sent>";
  }
  // The player drags the form until the control is inside its view.
  template <class T>
  void ScrollTo(const Ref<GV::UiGuildVoteStart>& form, const Ref<T>& target) {
    // The form is tried at 21 positions, from 0 to 1 in steps of 0.05, with two frames after each
    // so that the layout follows before positions are compared.
    auto panel = form->scrollMain->sceneObject()->GetComponent<Widgets::Panel>();
    for (int step = 0; step <= 20; ++step) {
      form->scrollMain->SetDragAmount(0.0f, static_cast<float>(step) / 20.0f, false);
      StepFrames(2);
      const auto corners = panel->worldCorners();
      const float y = target->transform()->position().y;
      // Corner 1 is at the top edge and corner 0 at the bottom. The margin of 60 keeps the control
      // clear of both, as its position is a single point and the control reaches beyond it.
      if (y < corners[1].y - 60 && y > corners[0].y + 60) return;
    }
    // This marks the test as failed but doesn't stop it, so the taps that follow still run.
    ADD_FAILURE() << target->sceneObject()->name() << " never scrolls into view";
  }
  // A button without a gray scaler counts as not grey.
  static bool Grey(const Ref<DevKit_::Button_::ElementButton>& button) {
    return button->grayScaler && button->grayScaler->isGray();
  }
  // The list is answered with this single vote, so the row to tap is certain. Any votes answered
  // earlier are replaced. The result is empty when the page, the row or the screen is missing.
  Ref<GV::UiGuildVoteSelect> OpenVote(const P::GuildVoteInfo& vote) {
    AnswerVotes({vote});
    auto list = OpenList();
    if (!list) return {};
    auto rows = Rows(list);
    EXPECT_EQ(rows.size(), 1u);
    if (rows.empty()) return {};
    Tap(rows[0]->button);
    StepFrames(25);
    auto screen = Zov::UI_::GetTopContent<GV::UiGuildVoteSelect>();
    EXPECT_TRUE(screen);
    return screen;
  }

  // The clock in whole seconds, read by the provider installed in SetUp. Stepping frames does not
  // move it; a test that needs both to pass has to advance both.
  int64_t now = kVoteNow;
  P::RecordContext::Providers saved;
  // The types are taken from the seams themselves, so the saved copies keep matching if a
  // signature changes.
  decltype(Zov::Scene::Ui::Content::Field::Hud::HudSeams().Translate) savedTranslate;
  decltype(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo) savedShortcut;
};

TEST_F(GuildVoteTest, TheTabsFollowTheVoteManagementPermission) {
  Join(1, kManageVote);
  auto page = OpenVotes();
  ASSERT_TRUE(page);
  // OpenVotes cleared the earlier requests just before its tap, so the front path is the first one
  // the entry caused.
  EXPECT_EQ(TakeCalls().front(), "/api/guild/members") << "the entry reads the members before the page opens";
  EXPECT_TRUE(page->frameStart->sceneObject()->activeInHierarchy()) << "a manager lands on the start form";
  EXPECT_FALSE(page->buttonBlockStart->sceneObject()->activeSelf());
  page->Close();
  StepFrames(25);

  // The same player joins again with an empty mask, which replaces both the stored guild and the
  // answers. The first page was closed beforehand, so the next one is opened under the new
  // permission.
  Join(1, 0);
  page = OpenVotes();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->frameList->sceneObject()->activeInHierarchy()) << "a member lands on the list";
  EXPECT_FALSE(page->frameStart->sceneObject()->activeInHierarchy());
  // The blocking button stands in for the closed tab: a touch on it gives a message and leaves the
  // list showing.
  Tap(page->buttonBlockStart);
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103712));
  EXPECT_FALSE(page->frameStart->sceneObject()->activeInHierarchy()) << "the start tab stays closed";
}

TEST_F(GuildVoteTest, TheListGroupsVotesToCastThenCastThenEnded) {
  // The player is an ordinary member here, and "boss" is in the guild so that the founder's id can
  // be turned into a name.
  Join(1, 0, {VoteMember("boss", 5)});
  // Running, not voted: by start, newest first (4 has no entry for the player).
  // Running, voted: by the player's vote time, newest first. Ended: by end, newest first.
  std::vector<P::GuildVoteInfo> votes{
      VoteOf(1, kVoteNow - 500, kVoteNow - 10, {VoteEntry("me", "1", kVoteNow - 600)}),
      VoteOf(2, kVoteNow - 300, kVoteNow + 900, {VoteEntry("me", "2", kVoteNow - 50)}),
      VoteOf(3, kVoteNow - 200, kVoteNow + 900, {VoteEntry("me"), VoteEntry("boss", "1")}),
      VoteOf(4, kVoteNow - 100, kVoteNow + 900, {VoteEntry("boss")}),
      VoteOf(5, kVoteNow - 400, kVoteNow + 900, {VoteEntry("me", "13", kVoteNow - 20)}),
      VoteOf(6, kVoteNow - 900, kVoteNow - 5, {VoteEntry("me")}),
  };
  // Index 3 is vote 4. Its founder is now an id that no member has, which leads to the text
  // "None".
  votes[3].founder = "gone";
  AnswerVotes(votes);
  auto list = OpenList();
  ASSERT_TRUE(list);
  // Votes 4 and 3 started 100 and 200 seconds ago, 5 and 2 were cast 20 and 50 seconds ago, and 6
  // and 1 ended 5 and 10 seconds ago. Vote 6 was never cast by the player but has ended, so it
  // belongs to the last group.
  EXPECT_EQ(Titles(list), (V{"Vote 4", "Vote 3", "Vote 5", "Vote 2", "Vote 6", "Vote 1"}));
  auto rows = Rows(list);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0]->labelFounder->text(), "None") << "the founder left the guild";
  EXPECT_EQ(rows[1]->labelFounder->text(), "Name boss");
  // Vote 3 has two participants and one of them, "boss", has a result, hence 1 of 2.
  EXPECT_EQ(rows[1]->labelParticipants->text(), "1 / 2");
  EXPECT_EQ(rows[1]->labelStatus->text(), "[56CEFFFF]" + ToLocalize(100547) + "[-]");
  EXPECT_EQ(rows[2]->labelStatus->text(), "[FFA400FF]" + ToLocalize(100548) + "[-]");
  EXPECT_EQ(rows[4]->labelStatus->text(), "[FF2222FF]" + ToLocalize(100549) + "[-]");
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // prefix. The time behind it is not compared because the countdown changes it.
  EXPECT_EQ(rows[1]->labelTime->text().rfind(ToLocalize(101636) + " ", 0), 0u) << rows[1]->labelTime->text();
  EXPECT_FALSE(list->labelEmpty->sceneObject()->activeSelf());
  EXPECT_FALSE(list->buttonManagement->sceneObject()->activeSelf()) << "no deleting without the permission";
}

TEST_F(GuildVoteTest, TwoSecondsAfterAVoteEndsTheListIsReadAgainAndTheVoteEnds) {
  Join(1, 0);
  // The list answer stays the same for the whole test, so the vote's move to the ended group has
  // to come from the clock passing its end time.
  auto vote = VoteOf(1, kVoteNow - 100, kVoteNow + 3, {VoteEntry("me")});
  AnswerVotes({vote, VoteOf(2, kVoteNow - 50, kVoteNow + 900, {VoteEntry("me")})});
  auto list = OpenList();
  ASSERT_TRUE(list);
  EXPECT_EQ(Titles(list), (V{"Vote 2", "Vote 1"}));
  TakeCalls();
  now += 3;
  // The countdown started as the list opened, about a second ago.
  for (int i = 0; i < 150; ++i) StepFrame(0.02);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "/api/guild/vote/list"), 0) << "not before two seconds past the end";
  // The end is 3 seconds after opening, so the new read is due at 5. About one second went by
  // while opening; the 150 frames of 0.02 add 3, reaching about 4, and these 100 frames add 2
  // more, reaching about 6.
  for (int i = 0; i < 100; ++i) StepFrame(0.02);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "/api/guild/vote/list"), 1);
  // The clock now stands at 5 seconds after the opening, 2 past the end, so the answer just asked
  // for is handled with the vote clearly over.
  now += 2;
  Settle();
  auto rows = Rows(list);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->labelTitle->text(), "Vote 1");
  EXPECT_EQ(rows[1]->labelStatus->text(), "[FF2222FF]" + ToLocalize(100549) + "[-]");
}

TEST_F(GuildVoteTest, AManagerDeletesChosenVotesAndANewListLeavesEditMode) {
  Join(1, kManageVote);
  // Start times falling from vote 1 to vote 3 fix the rows in that order, so row 1 is vote 2.
  AnswerVotes({VoteOf(1, kVoteNow - 10, kVoteNow + 900, {}), VoteOf(2, kVoteNow - 20, kVoteNow + 900, {}),
               VoteOf(3, kVoteNow - 30, kVoteNow + 900, {})});
  auto list = OpenList();
  ASSERT_TRUE(list);
  ASSERT_TRUE(list->buttonManagement->sceneObject()->activeInHierarchy());
  Tap(list->buttonManagement);
  ASSERT_TRUE(list->IsEditMode());
  auto rows = Rows(list);
  ASSERT_EQ(rows.size(), 3u);
  auto check = rows[1].As<GV::UiGuildVoteListCheckItem>();
  ASSERT_TRUE(check) << "edit mode shows the check cells";
  Tap(check->toggleCheck);
  EXPECT_EQ(list->Selected(), (std::vector<int32_t>{2}));

  // A failed deletion stays in edit mode and reads no list.
  answers["/api/guild/vote/delete"] = R"({"status":1})";
  Tap(list->buttonDelete);
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message, ToLocalize(100550));
  // The paths are cleared after the box appears and before it is answered, so what follows shows
  // exactly what the confirmation sent.
  TakeCalls();
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/vote/delete"});
  EXPECT_TRUE(list->IsEditMode());

  Tap(list->buttonSelectAll);
  // Vote 2 was chosen earlier and keeps its place; the missing ones are added behind it in list
  // order. The selection is therefore 2, 1, 3 and not the order on screen, and the request carries
  // it the same way.
  EXPECT_EQ(list->Selected(), (std::vector<int32_t>{2, 1, 3}));
  answers["/api/guild/vote/delete"] = R"({"status":0,"vote_id_list":[2,1,3]})";
  // The list read after the deletion will be empty, so the empty label has to appear.
  AnswerVotes({});
  Tap(list->buttonDelete);
  ui->CloseLast(Result::Yes);
  Settle();
  // The body is looked up before TakeCalls on the next check, because it can't be found once the
  // paths are cleared.
  EXPECT_NE(LastBody("/api/guild/vote/delete").find(R"("vote_id_list":[2,1,3])"), std::string::npos)
      << LastBody("/api/guild/vote/delete");
  EXPECT_EQ(TakeCalls(), (V{"/api/guild/vote/delete", "/api/guild/vote/list"}));
  EXPECT_FALSE(list->IsEditMode());
  EXPECT_TRUE(list->Selected().empty());
  EXPECT_TRUE(list->labelEmpty->sceneObject()->activeSelf());
}

TEST_F(GuildVoteTest, TheFormStartsEmptyAndOnlyAllowsACompleteVote) {
  // The player is the master, the single member of rank 5, so choosing the master's rank alone
  // gives one participant.
  Join(5, kManageVote, {VoteMember("a", 2), VoteMember("b", 2), VoteMember("c", 1)});
  auto page = OpenVotes();
  ASSERT_TRUE(page);
  auto form = page->frameStart;
  ASSERT_TRUE(form->sceneObject()->activeInHierarchy());
  ASSERT_EQ(form->Choices().size(), 2u);
  // Two choices are the minimum, so neither of them can be removed. With a third choice the remove
  // buttons appear on all of them.
  for (const auto& choice : form->Choices()) EXPECT_FALSE(choice->buttonRemove->sceneObject()->activeSelf());
  EXPECT_EQ(form->toggleGroupType->SelectIndex(), 0);
  EXPECT_EQ(form->toggleGroupDuration->SelectIndex(), 0);
  EXPECT_EQ(form->GetVoteList(), V{"me"}) << "only the master's rank is chosen";
  EXPECT_EQ(form->labelParticipantsCount->text(), "1");
  EXPECT_TRUE(Grey(form->buttonStart));

  Type(form->inputTitle, "Title");
  Type(form->inputDescription, "Text");
  Type(form->Choices()[0]->input, "Yes");
  Type(form->Choices()[1]->input, "No");
  EXPECT_TRUE(Grey(form->buttonStart)) << "one chosen member is not enough";

  // The containers run from the highest rank down: index 0 is rank 5, so index 3 is rank 2, the
  // rank of "a" and "b".
  auto rank2 = form->containers[3];
  ScrollTo(form, rank2->toggleFold);
  Tap(rank2->toggleFold);
  Tap(rank2->toggleRank);
  EXPECT_EQ(form->GetVoteList(), (V{"me", "a", "b"}));
  EXPECT_EQ(form->labelParticipantsCount->text(), "3");
  EXPECT_FALSE(Grey(form->buttonStart));
  // Unchoosing one member unchecks the rank and keeps the other one.
  ScrollTo(form, rank2->Items()[0]->toggleVote);
  Tap(rank2->Items()[0]->toggleVote);
  EXPECT_FALSE(rank2->toggleRank->IsToggle());
  EXPECT_EQ(form->GetVoteList(), (V{"me", "b"}));
  // The master and "b" remain, and two participants are enough to start.
  EXPECT_FALSE(Grey(form->buttonStart));

  ScrollTo(form, form->buttonAdd);
  Tap(form->buttonAdd);
  EXPECT_TRUE(Grey(form->buttonStart)) << "the new choice is empty";
  for (const auto& choice : form->Choices()) EXPECT_TRUE(choice->buttonRemove->sceneObject()->activeSelf());
  Type(form->Choices()[2]->input, "   ");
  EXPECT_TRUE(Grey(form->buttonStart)) << "a blank choice counts as empty";
  ScrollTo(form, form->Choices()[2]->buttonRemove);
  Tap(form->Choices()[2]->buttonRemove);
  EXPECT_EQ(form->Choices().size(), 2u);
  EXPECT_FALSE(Grey(form->buttonStart));
  // From two choices, the first four calls reach six and the last two change nothing. The method
  // is called directly, so the limit is tested in the form itself and not just through the greyed
  // button.
  for (int i = 0; i < 6; ++i) form->AddItem();
  EXPECT_EQ(form->Choices().size(), 6u) << "six choices at most";
  EXPECT_TRUE(Grey(form->buttonAdd));
}

// The form is set afresh at every showing: the master's rank, still on from
// the last showing, chooses the master again.
TEST_F(GuildVoteTest, TheFormChoosesTheMasterAgainAfterATabChange) {
  Join(5, kManageVote, {VoteMember("a", 2)});
  AnswerVotes({});
  auto page = OpenVotes();
  ASSERT_TRUE(page);
  auto form = page->frameStart;
  for (int showing = 0; showing < 3; ++showing) {
    SCOPED_TRACE(showing);
    ASSERT_TRUE(form->sceneObject()->activeInHierarchy());
    EXPECT_EQ(form->GetVoteList(), V{"me"});
    EXPECT_EQ(form->labelParticipantsCount->text(), "1");
    EXPECT_TRUE(form->containers[0]->toggleRank->IsToggle());
    // Going to the list and back hides and shows the form once per round. The next round checks
    // that the master is chosen exactly once, neither lost nor doubled.
    Tap(page->toggleGroupTab->Toggles()[1]);
    Settle();
    Tap(page->toggleGroupTab->Toggles()[0]);
    Settle();
  }
}

TEST_F(GuildVoteTest, StartingSendsTheFormOnOneLineAndSwitchesToTheList) {
  Join(5, kManageVote, {VoteMember("a", 4), VoteMember("c", 1)});
  auto page = OpenVotes();
  ASSERT_TRUE(page);
  auto form = page->frameStart;
  // The title holds a tab and a line break, which the request must drop: it becomes
  // "Battlenight?". The description may span several lines and keeps its break. The first choice
  // is joined to "Friday" in the same way.
  Type(form->inputTitle, "Battle\tnight\r\n?");
  Type(form->inputDescription, "Line one\nLine two");
  Type(form->Choices()[0]->input, "Fri\nday");
  Type(form->Choices()[1]->input, "Sunday");
  Tap(form->toggleGroupType->Toggles()[1]);
  Tap(form->toggleGroupDuration->Toggles()[2]);
  Tap(form->toggleOption);
  // Index 4 is rank 1 and index 1 is rank 4, so "c" is chosen before "a". The request still lists
  // "me", "a", "c", by rank and not by the order of the taps.
  for (size_t at : {4u, 1u}) {
    ScrollTo(form, form->containers[at]->toggleFold);
    Tap(form->containers[at]->toggleFold);
    Tap(form->containers[at]->toggleRank);
  }
  ScrollTo(form, form->buttonStart);

  answers["/api/guild/vote/create"] = R"({"status":1})";
  TakeCalls();
  Tap(form->buttonStart);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/vote/create"});
  EXPECT_TRUE(form->sceneObject()->activeInHierarchy()) << "a failed start stays on the form";
  // The title is stripped for the request alone. The input keeps the typed text, so a second
  // attempt starts from the same form.
  EXPECT_EQ(form->inputTitle->Value(), "Battle\tnight\r\n?") << "with everything typed";

  auto created = VoteOf(9, kVoteNow, kVoteNow + 7200, {VoteEntry("me")});
  answers["/api/guild/vote/create"] = R"({"status":0,"vote_info":)" + Zov::X::XJsonParser::ToJson(created) + "}";
  AnswerVotes({created});
  Tap(form->buttonStart);
  Settle();
  const std::string body = LastBody("/api/guild/vote/create");
  // Toggles count from 0 and the sent numbers from 1: the second type is sent as 2 and the third
  // duration as 3. In these raw strings \n is a backslash and a letter, which is how JSON writes
  // the line break.
  for (const char* field : {R"("title":"Battlenight?")", R"("description":"Line one\nLine two")", R"("item_1":"Friday")",
                            R"("item_2":"Sunday")", R"("vote_type":2)", R"("show_option":1)", R"("time_type":3)",
                            R"("members":["me","a","c"])"}) {
    EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
  }
  EXPECT_NE(body.find(R"("item_3":null)"), std::string::npos) << "no choice beyond the two: " << body;
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(100545));
  EXPECT_TRUE(page->frameList->sceneObject()->activeInHierarchy()) << "the page moves to the list";
  EXPECT_EQ(Titles(page->frameList), V{"Vote 9"});
}

// Voting needs three things together: an entry for the player, no result in it, and an end still
// ahead. The first case meets them, and each of the others breaks one. Otherwise the screen shows
// results.
TEST_F(GuildVoteTest, TheScreenVotesOnlyForAParticipantWhoHasNotVotedInARunningVote) {
  struct Case {
    const char* name;
    std::vector<P::ParticipantInfo> entries;
    int64_t end;
    bool voting;
  };
  const Case cases[] = {
      {"not voted, running", {VoteEntry("me"), VoteEntry("x", "1")}, kVoteNow + 60, true},
      {"no entry, running", {VoteEntry("x", "1")}, kVoteNow + 60, false},
      {"voted, running", {VoteEntry("me", "3"), VoteEntry("x", "13")}, kVoteNow + 60, false},
      {"not voted, ended", {VoteEntry("me"), VoteEntry("x", "1")}, kVoteNow - 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Join(1, 0);
    auto screen = OpenVote(VoteOf(1, kVoteNow - 100, c.end, c.entries));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->IsResultMode(), !c.voting);
    EXPECT_EQ(screen->buttonVote->sceneObject()->activeSelf(), c.voting);
    EXPECT_FALSE(screen->buttonShare->sceneObject()->activeSelf()) << "no sharing without the permission";
    EXPECT_EQ(screen->VoteItems().size(), c.voting ? 3u : 0u) << "three choices, the empty ones left out";
    EXPECT_EQ(screen->ResultItems().size(), c.voting ? 0u : 3u);
    if (!c.voting) {
      // Choice 1 is in "1" and "13"; choice 3 in "3" and "13".
      const int32_t total = static_cast<int32_t>(c.entries.size());
      V counts;
      for (const auto& cell : screen->ResultItems()) counts.push_back(cell->labelCount->text());
      const bool voted = c.entries[0].vote_result == "3";
      EXPECT_EQ(counts, (V{std::string(voted ? "1" : "1") + "/" + std::to_string(total), "0/" + std::to_string(total),
                           std::string(voted ? "2" : "0") + "/" + std::to_string(total)}));
    }
    screen->Close();
    StepFrames(25);
  }
}

// A vote's end at either end of its range (a bad record): the list and the
// screen open, the far end counts down from a very long time, the near one is
// an ended vote.
TEST_F(GuildVoteTest, AVoteEndAtTheEndsOfItsRangeOpensAsAnEndedOrAVeryLongVote) {
  const std::string left = ToLocalize(101636) + " ";
  const struct {
    int64_t end;
    bool running;
    // The far end is shown as a capped time, not as its real distance: 10675199 days, 2 hours, 48
    // minutes and 5 seconds are 922,337,203,685 seconds, far below INT64_MAX. At the other end, a
    // plain subtraction of the present from INT64_MIN would overflow.
    std::string status;
  } cases[] = {{INT64_MIN, false, ""}, {INT64_MAX, true, left + "10675199d 02:48:05"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    Join(1, 0);
    auto screen = OpenVote(VoteOf(1, kVoteNow - 100, c.end, {VoteEntry("x", "1")}));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->IsResultMode(), true);
    EXPECT_EQ(screen->labelStatus->text(), c.status);
    // Running for more than a second lets the countdown tick, so the check after it covers the
    // updated text and not just the first one.
    RunFor(1.5);
    EXPECT_EQ(screen->labelStatus->text().rfind(left, 0) == 0, c.running) << screen->labelStatus->text();
    screen->Close();
    StepFrames(25);
  }
}

// The countdown stops while a page covers the screen and starts again from
// the time left when it is on top again, up to the vote's end.
TEST_F(GuildVoteTest, TheCountdownStartsAgainWhenTheScreenIsOnTopAgain) {
  Join(1, 0);
  auto screen = OpenVote(VoteOf(1, kVoteNow - 100, kVoteNow + 60, {VoteEntry("x", "1")}));
  ASSERT_TRUE(screen);
  const std::string left = ToLocalize(101636) + " ";
  EXPECT_EQ(screen->labelStatus->text(), left + "00:00:59");
  auto over = Zov::UI_::OpenContent<G::UiGuildManagement>(std::string("Management"));
  ASSERT_TRUE(over);
  Settle();
  ASSERT_NE(Zov::UI_::GetTopContent<GV::UiGuildVoteSelect>(), screen) << "covered";
  // The frames and the clock are moved by the same 20 seconds, since neither drives the other. The
  // text then goes from 59 to 39 seconds, worked out anew from the clock.
  RunFor(20.0);
  now += 20;
  over->Close();
  Settle();
  ASSERT_EQ(Zov::UI_::GetTopContent<GV::UiGuildVoteSelect>(), screen);
  EXPECT_EQ(screen->labelStatus->text(), left + "00:00:39");
  // The clock stays still here, yet the text falls by two seconds: once started, the countdown
  // follows frame time. The 40 seconds after that outlast the 37 still shown.
  RunFor(2.0);
  EXPECT_EQ(screen->labelStatus->text(), left + "00:00:37");
  RunFor(40.0);
  EXPECT_EQ(screen->labelStatus->text().find(left), std::string::npos) << "the end: " << screen->labelStatus->text();
}

TEST_F(GuildVoteTest, CastingSendsTheChosenNumbersAndClosesTheScreen) {
  Join(1, 0);
  // Type 2 allows several choices, so the toggles must not switch each other off.
  auto screen = OpenVote(VoteOf(4, kVoteNow - 100, kVoteNow + 60, {VoteEntry("me")}, 2));
  ASSERT_TRUE(screen);
  TakeCalls();
  Tap(screen->buttonVote);
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(100554));
  EXPECT_TRUE(TakeCalls().empty()) << "nothing chosen, nothing sent";

  Tap(screen->VoteItems()[0]->toggle);
  Tap(screen->VoteItems()[2]->toggle);
  EXPECT_TRUE(screen->VoteItems()[0]->toggle->IsToggle()) << "several choices stay on together";
  answers["/api/guild/vote/voting"] = R"({"status":1})";
  Tap(screen->buttonVote);
  Settle();
  // Toggles 0 and 2 are choices 1 and 3, joined into the string "13" without a separator.
  EXPECT_NE(LastBody("/api/guild/vote/voting").find(R"("vote_result":"13")"), std::string::npos);
  EXPECT_EQ(TakeCalls(), V{"/api/guild/vote/voting"});
  EXPECT_TRUE(Zov::UI_::GetTopContent<GV::UiGuildVoteSelect>()) << "a failed vote leaves the screen open";

  answers["/api/guild/vote/voting"] = R"({"status":0})";
  // The toggles are not touched again: after the failed attempt the same choices are still on, so
  // the vote can simply be sent once more.
  Tap(screen->buttonVote);
  Settle();
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetTopContent<GV::UiGuildVoteSelect>());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(100553));
}

TEST_F(GuildVoteTest, AOneChoiceVoteKeepsOneToggleOn) {
  Join(1, 0);
  auto screen = OpenVote(VoteOf(4, kVoteNow - 100, kVoteNow + 60, {VoteEntry("me")}, 1));
  ASSERT_TRUE(screen);
  Tap(screen->VoteItems()[0]->toggle);
  // With type 1 the second tap moves the choice: the first toggle goes off without being touched.
  Tap(screen->VoteItems()[1]->toggle);
  EXPECT_FALSE(screen->VoteItems()[0]->toggle->IsToggle());
  EXPECT_TRUE(screen->VoteItems()[1]->toggle->IsToggle());
}

TEST_F(GuildVoteTest, AManagerSharesTheResultToTheGuildChat) {
  Join(1, kManageVote);
  std::vector<std::string> shortcuts;
  // Opening the chat is recorded instead of carried out. The seam refers to the local list by
  // reference, and TearDown puts the former one back.
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [&shortcuts](const std::string& node, const std::string& value) {
    shortcuts.push_back(node + " " + value);
  };
  // The vote has ended and the player has cast, so the screen shows results, and the permission
  // makes the share button appear.
  auto vote = VoteOf(5, kVoteNow - 100, kVoteNow - 1, {VoteEntry("me", "1")});
  auto screen = OpenVote(vote);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->buttonShare->sceneObject()->activeSelf());
  answers["/api/user/share/vote"] = R"({"status":1})";
  Tap(screen->buttonShare);
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message, ToLocalize(103940));
  TakeCalls();
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/user/share/vote"});
  EXPECT_TRUE(shortcuts.empty()) << "a failed share opens no chat";
  answers["/api/user/share/vote"] = R"({"status":0})";
  Tap(screen->buttonShare);
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_NE(LastBody("/api/user/share/vote").find(R"("vote_id":5)"), std::string::npos);
  EXPECT_NE(LastBody("/api/user/share/vote").find(R"("filter_title":"Vote 5")"), std::string::npos);
  // A single entry in the record shows that the failed share added nothing and the successful one
  // opened the guild chat once.
  EXPECT_EQ(shortcuts, V{"Zov.Shortcut.Node.OpenUiChatting Guild"});
}

TEST_F(GuildVoteTest, TheParticipantsAreListedByAttackPower) {
  Join(1, 0, {VoteMember("weak", 1, 10), VoteMember("strong", 2, 900), VoteMember("mid", 3, 500)});
  // "mid" is in the guild but not in the vote, so it is not listed. "left" has an entry but is
  // neither a member nor in the vote's own list, so there is nothing to show for it.
  auto vote = VoteOf(6, kVoteNow - 100, kVoteNow - 1, {VoteEntry("weak"), VoteEntry("strong"), VoteEntry("left")});
  auto former = VoteMember("former", 1, 500);
  vote.other_list.push_back(former);
  auto screen = OpenVote(vote);
  ASSERT_TRUE(screen);
  Tap(screen->buttonParticipants);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<GV::UiPopupGuildVoteParticipants>();
  ASSERT_TRUE(popup);
  V names;
  for (const auto& row : popup->Rows()) names.push_back(row->labelName->text());
  // The attack powers are 900, 500 and 10. "former" is not in the guild and is placed by the power
  // stored with the vote.
  EXPECT_EQ(names, (V{"Name strong", "Name former", "Name weak"})) << "members not in the guild come from the vote";
  EXPECT_EQ(popup->Rows()[0]->labelPowerValue->text(), "900");
  Tap(popup->buttonConfirm);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetTopPopup<GV::UiPopupGuildVoteParticipants>());
}

TEST_F(GuildVoteTest, TheTopRightButtonTranslatesAndTheSecondTouchRestoresTheTexts) {
  Join(1, 0);
  std::vector<std::string> asked;
  std::function<void(const std::string&)> reply;
  // The reply is kept and not called at once, so the translation stays pending until the test
  // answers. That makes room for a second touch in between.
  Zov::Scene::Ui::Content::Field::Hud::HudSeams().Translate =
      [&](const std::string& text, std::function<void(const std::string&)> done) {
        asked.push_back(text);
        reply = std::move(done);
      };
  auto screen = OpenVote(VoteOf(7, kVoteNow - 100, kVoteNow - 1, {VoteEntry("me", "1")}));
  ASSERT_TRUE(screen);
  screen->OnClickContentPageRightTopButton();
  screen->OnClickContentPageRightTopButton();  // still translating: nothing happens
  ASSERT_EQ(asked.size(), 1u);
  // The title, the description and the filled choices go out as one text, each in its own span
  // with a full stop added, so a single request covers the whole screen.
  EXPECT_EQ(asked[0], "<span>Vote 7.</span><span>About 7.</span><span>One.</span><span>Two.</span><span>Three.</span>");
  // The parts of the answer are separated by slashes and put back by position: first the title,
  // then the description, then the choices in order.
  reply("Titel/Ueber/Eins/Zwei/Drei");
  EXPECT_EQ(screen->labelTitle->text(), "Titel");
  EXPECT_EQ(screen->labelDescription->text(), "Ueber");
  EXPECT_EQ(screen->ResultItems()[2]->labelText->text(), "Drei");
  screen->OnClickContentPageRightTopButton();
  EXPECT_FALSE(screen->IsTranslateMode());
  EXPECT_EQ(screen->labelTitle->text(), "Vote 7");
  EXPECT_EQ(screen->ResultItems()[2]->labelText->text(), "Three");
}

TEST_F(GuildVoteTest, TheBadgeCountsRunningVotesStillToCast) {
  Join(1, 0);
  // Vote 1 alone counts: vote 2 has been cast, vote 3 has no entry for the player, and vote 4 has
  // ended. The badge is stricter than the list here, which places a running vote without an entry
  // among those still to cast.
  AnswerVotes({VoteOf(1, kVoteNow - 10, kVoteNow + 90, {VoteEntry("me")}),
               VoteOf(2, kVoteNow - 10, kVoteNow + 90, {VoteEntry("me", "1")}),
               VoteOf(3, kVoteNow - 10, kVoteNow + 90, {VoteEntry("x")}),
               VoteOf(4, kVoteNow - 10, kVoteNow - 1, {VoteEntry("me")})});
  auto page = OpenVotes();
  ASSERT_TRUE(page);
  Settle();
  ASSERT_TRUE(page->spriteReddot->sceneObject()->activeSelf());
  EXPECT_EQ(page->labelReddot->text(), "1");
}

}  // namespace
}  // namespace GuildVoteTest
