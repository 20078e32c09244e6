// The guild management page as the home page's options button opens it: the
// entries a plain member, an assistant and the master see, the count of
// votes still to cast, and leaving the guild from its last entry.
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
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "screens/guild/membership/management/ui_guild_management.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildManagementTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;
using V = std::vector<std::string>;

// Gives each test a player with the account id me in guild 7, whose rank, rights and position it
// picks through Join, and opens the page by the home page's button.
class GuildManagementTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildMain", "UiGuildManagement"});
    // Only the account id is replaced in a copy of the current providers, so the others keep
    // working. Install hands back the set it replaced, which TearDown needs.
    auto providers = P::RecordContext::Current();
    // The same id is used for the member made in Join and for the votes, which is how the records
    // recognise the player among others.
    providers.MyAccountId = [] { return std::string("me"); };
    saved = P::RecordContext::Install(providers);
  }
  // The providers outlive the test, so the earlier set goes back in before the data is reset.
  void TearDown() override {
    P::RecordContext::Install(saved);
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Sets the player's membership and has to run before the page is opened. The mask goes into all
  // four slots, so a test need not care which slot belongs to the rank. The position is separate
  // from the rank: 0 is none, 3 the assistant.
  void Join(int rank, int64_t mask, int position = 0) {
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->name = "Dev";
    guild->emblem = "2";
    guild->permissions = {mask, mask, mask, mask};
    P::AccountSummary me;
    me.account_id = "me";
    me.name = "Me";
    me.guild_rank = rank;
    me.guild_position = position;
    // The server answers with the same guild as the one stored, so a read during the opening keeps
    // the rights chosen here.
    answers["/api/guild/info"] = R"({"status":0,"guild":)" + Zov::X::XJsonParser::ToJson(*guild) + "}";
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, rank), guild,
                                          std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{me})});
  }
  // May be called several times in one test, after a new Join and once the earlier page is closed.
  // It returns an empty reference if the home page does not open, so callers ASSERT the result.
  Ref<G::UiGuildManagement> OpenFromHome() {
    auto home = Zov::UI_::OpenContent<G::GuildMain::UiGuildMain>(std::string("Guild"));
    EXPECT_TRUE(home);
    if (!home) return {};
    StepFrames(25);
    Tap(home->buttonOption);
    Settle();
    StepFrames(25);
    auto page = Zov::UI_::GetTopContent<G::UiGuildManagement>();
    EXPECT_TRUE(page);
    return page;
  }
  // The labels of the entries' cells as the list shows them.
  // The cells on screen, top first.
  static std::vector<Ref<G::UiGuildManagementItem>> Cells(const Ref<G::UiGuildManagement>& page) {
    // The template cell is skipped by identity, as it is a component under the page but stands for
    // no entry.
    std::vector<Ref<G::UiGuildManagementItem>> cells;
    for (const auto& cell : page->sceneObject()->GetComponentsInChildren<G::UiGuildManagementItem>(false)) {
      if (cell != page->itemTemplate) cells.push_back(cell);
    }
    // The order in which the components are found is not taken for the order on screen. A higher y
    // is nearer the top, so the cells are sorted by falling y, and back() is the lowest cell.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
      return a->transform()->position().y > b->transform()->position().y;
    });
    return cells;
  }
  static V Labels(const Ref<G::UiGuildManagement>& page) {
    V labels;
    for (const auto& cell : Cells(page)) labels.push_back(cell->label->text());
    return labels;
  }
  // The entries' labels; the last entry's text is the cell's.
  static V EntryLabels(const Ref<G::UiGuildManagement>& page) {
    // Reads the page's entries rather than its cells, so entries outside the view are included.
    // The leaving or disbanding entry is written as a marker, because its text is set on the cell.
    V labels;
    for (const auto& entry : page->Entries()) labels.push_back(entry.isGuildRemove ? "<last>" : entry.localizeButtonLabel);
    return labels;
  }
  static V Expected(std::initializer_list<int32_t> ids) {
    V texts;
    for (int32_t id : ids) texts.push_back(ToLocalize(id));
    return texts;
  }

  P::RecordContext::Providers saved;
};

// The plain member's seven entries are the base. The assistant gets 101298 in front of them, and
// the master gets 101298, 103395, 103396 and 101413 besides, which makes eleven with the last one.
TEST_F(GuildManagementTest, TheEntriesFollowTheMembersRightsAndTheLastOneIsLeaveOrDisband) {
  Join(1, 0);
  auto page = OpenFromHome();
  ASSERT_TRUE(page);
  EXPECT_EQ(Labels(page), Expected({101300, 101397, 103398, 103346, 103399, 103393, 101305}));
  page->Close();
  StepFrames(25);

  Join(1, 0, 3);  // the assistant position opens the settings
  page = OpenFromHome();
  ASSERT_TRUE(page);
  EXPECT_EQ(Labels(page), Expected({101298, 101300, 101397, 103398, 103346, 103399, 103393, 101305}));
  page->Close();
  StepFrames(25);

  // The mask is 0 here too, so the additional entries come from the master's rank and not from
  // rights in the guild record.
  Join(5, 0);
  page = OpenFromHome();
  ASSERT_TRUE(page);
  // Longer than the view: the list holds eleven entries, the last one disbands.
  auto all = Expected({101298, 101300, 103395, 103396, 101397, 101413, 103398, 103346, 103399, 103393});
  all.push_back("<last>");
  EXPECT_EQ(EntryLabels(page), all);
  // Scrolling to the end brings the last entry into view, and a few frames later its cell can be
  // read. Without it, back() would be the lowest cell of the first view.
  page->scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Back);
  StepFrames(3);
  EXPECT_EQ(Labels(page).back(), ToLocalize(101304));
}

// Only a vote that names the player and has no result from him yet may count. The three votes
// cover one such case and the two that must be left out.
TEST_F(GuildManagementTest, TheVoteEntryCountsTheVotesStillToCast) {
  Join(1, 0);
  // Two open votes name the player, one of them already cast; a third does not name him.
  std::vector<P::GuildVoteInfo> votes(3);
  // Vote 1 names me with no result and counts; vote 2 names me with the result 1 and is already
  // cast; vote 3 names only other. The number expected is therefore 1.
  for (size_t i = 0; i < votes.size(); ++i) {
    votes[i].id = static_cast<int32_t>(i) + 1;
    votes[i].end_time = 4'000'000'000;
    P::ParticipantInfo who;
    who.account_id = i == 2 ? "other" : "me";
    who.vote_result = i == 1 ? "1" : "";
    votes[i].participant_list.push_back(who);
  }
  // The page reads the votes again as it fills itself.
  answers["/api/user/account/refresh_guild/flag"] =
      R"({"status":0,"refresh_info":{"vote_list":)" + Zov::X::XJsonParser::ToJson(votes) + "}}";
  auto page = OpenFromHome();
  ASSERT_TRUE(page);
  // Index 2 is read next, so a shorter list has to stop the test. For a plain member the vote
  // entry is third, after 101300 and 101397.
  ASSERT_GE(page->Entries().size(), 3u);
  EXPECT_EQ(page->Entries()[2].localizeButtonLabel, ToLocalize(103398));
  EXPECT_EQ(page->Entries()[2].number, 1);
}

TEST_F(GuildManagementTest, LeavingAsksThenEmptiesTheGuildAndReturnsToTheMainScreen) {
  Join(2, 0);
  auto page = OpenFromHome();
  ASSERT_TRUE(page);
  const auto cells = Cells(page);
  ASSERT_FALSE(cells.empty());
  // A plain member's seven entries are read without scrolling, so the lowest cell is already the
  // leaving entry.
  EXPECT_EQ(cells.back()->label->text(), ToLocalize(101305));
  // The opening's calls are dropped here, so the single call expected later is the one sent after
  // Yes.
  TakeCalls();
  Tap(cells.back()->button);
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message, ToLocalize(101316));
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/leave"});
  EXPECT_EQ(ui->mainPageOpened, 1);
  EXPECT_EQ(ui->toasts.back(), ToLocalize(101317));
  EXPECT_FALSE(Zov::Data::Manager::Guild::IsGuildJoined()) << "the leave answer empties the guild state";
}

// Answers No first and Yes second on the same open page, so the test also shows that a refusal
// leaves the entry usable.
TEST_F(GuildManagementTest, TheMasterDisbandsFromTheLastEntryAfterYes) {
  Join(5, 0);
  auto page = OpenFromHome();
  ASSERT_TRUE(page);
  // The master's list is longer than the view, so the last entry has to be scrolled in before its
  // cell can be tapped.
  page->scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Back);
  StepFrames(3);
  const auto cells = Cells(page);
  ASSERT_FALSE(cells.empty());
  ASSERT_EQ(cells.back()->label->text(), ToLocalize(101304));
  TakeCalls();
  Tap(cells.back()->button);
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message, ToLocalize(101313));
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "No sends nothing";
  // The same cell is tapped again. The log was emptied by the check before, so the one call found
  // below belongs to this Yes.
  Tap(cells.back()->button);
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/remove"});
  EXPECT_EQ(ui->mainPageOpened, 1);
  EXPECT_EQ(ui->toasts.back(), ToLocalize(101315));
}

// Rights granted while the page is open show at once; a refresh that fails
// keeps the entries it showed.
TEST_F(GuildManagementTest, NewRightsRebuildTheOpenListAndAFailedRefreshKeepsIt) {
  Join(1, 0);
  auto page = OpenFromHome();
  ASSERT_TRUE(page);
  const V plain = Expected({101300, 101397, 103398, 103346, 103399, 103393, 101305});
  ASSERT_EQ(Labels(page), plain);
  // A new record with the same id 7 stands for a change arriving from the server while the page is
  // open.
  auto guild = std::make_shared<P::Guild>();
  guild->guild_id = 7;
  guild->name = "Dev";
  // The enum value is the number of the bit, not the mask, so 1 is shifted by it in 64 bits.
  const int64_t emblem = int64_t{1} << static_cast<int>(Zov::Data::Target::GuildPermission::CHANGE_EMBLEM);
  guild->permissions = {emblem, 0, 0, 0};
  // Only the guild is updated. The player's rank stays 1, and the right was put in the first slot,
  // so the one new entry, 101413, appears between 101397 and 103398.
  Zov::Data::Manager::UpdateSourceData({guild});
  Settle();
  StepFrames(3);
  EXPECT_EQ(Labels(page), Expected({101300, 101397, 101413, 103398, 103346, 103399, 103393, 101305}));
  // The rank refresh fails: the list stays as it was.
  answers["/api/user/account/refresh/flag"] = R"({"status":-1})";
  // A copy is changed, so the record handed over earlier stays as it was. The right is taken away
  // again: a rebuilt list would lose 101413, and its staying is what shows that the failed refresh
  // left the list alone.
  guild = std::make_shared<P::Guild>(*guild);
  guild->permissions = {0, 0, 0, 0};
  Zov::Data::Manager::UpdateSourceData({guild});
  Settle();
  StepFrames(3);
  EXPECT_EQ(Labels(page), Expected({101300, 101397, 101413, 103398, 103346, 103399, 103393, 101305}));
}

}  // namespace
}  // namespace GuildManagementTest
