// The leaderboard page as the player reads it: the ranked commanders with
// medals for the first three and "N th" below, the player's own row at the
// bottom ("1000+" outside the list, "-" without an entry), another sector's
// list titled with its id and without the own row, a guild ranking offering
// the guild search to a player without a guild, and a smaller list reusing
// the rows of the last without leftovers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/guild_records.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/ranking.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/council/ranking/ui_ranking_list.h"
#include "ui/guild/membership/info/ui_guild_info.h"
#include "ui/kit/element_button.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace RankingListTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace R = Zov::Scene::Ui::Content::Ranking;
using Zov::Extension::ToLocalize;

// Puts the player in sector 3, posts rankings as if the server had sent them and opens the page on
// what the data manager then holds. A ranking has to be posted before Show, which passes on the
// data it is given.
class RankingListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiRankingList", "MessageBox", "UiGuildInfo", "UiGuildInfoDetail"});
    // The data manager is shared by the whole program, so entries of an earlier test are dropped
    // before this one's account goes in.
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    // The trigger reports are replaced by functions that take any arguments and do nothing.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    // The own sector: a ranking posted for 3 is the player's own, one posted for 9 is another's.
    account->server_id = 3;
    Zov::Data::Manager::UpdateSourceData({account});
  }
  // The data is dropped while the base fixture is still up.
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The account id is made from the name, so "P2" becomes "acc-P2", the id a tap on that row is
  // later expected to send.
  static P::RankingUserForce User(int32_t rank, const std::string& name, int64_t force) {
    P::RankingUserForce e;
    e.rank = rank;
    e.account_id = "acc-" + name;
    e.name = name;
    e.force_value = force;
    return e;
  }
  // A null mine means the player has no entry in the ranking.
  static void PostUsers(int64_t server, int count, std::shared_ptr<P::RankingUserForce> mine) {
    std::vector<P::RankingUserForce> list;
    // Ranks start at 1 and the force drops by one per rank, so the first row holds 10,000,000,000
    // - 1 = 9,999,999,999, too large for 32 bits.
    for (int i = 1; i <= count; ++i) list.push_back(User(i, "P" + std::to_string(i), 10'000'000'000 - i));
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::RankingInfo<P::RankingUserForce>>(server, list, mine)});
  }
  Ref<R::UiRankingList> Show(const std::shared_ptr<Zov::Data::Target::Ranking::IRanking>& data) {
    auto page = Zov::UI_::OpenContent<R::UiRankingList>(std::string());
    // A page that failed to open is returned as null, for the caller's ASSERT_TRUE to report.
    if (page) page->SetData(data, "Power", "", "Attack ranking");
    StepFrames(2);
    return page;
  }
  template <class C>
  static bool Shown(const Ref<C>& c) {
    return c && c->sceneObject()->activeInHierarchy();
  }
};

TEST_F(RankingListTest, RanksShowAsMedalsThenNumbersAndTheOwnRowSitsAtTheBottom) {
  // Rank 0 stands for an entry outside the list; it is what the own row turns into "1000+".
  PostUsers(3, 25, std::make_shared<P::RankingUserForce>(User(0, "me", 5)));
  auto page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  const auto& rows = page->frameRankingList->VisibleUserItems();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_TRUE(Shown(rows[0]->spriteMedalIcon));
  EXPECT_FALSE(Shown(rows[0]->labelRank));
  // Row 20 holds rank 21, well past the three medals. Its suffix is "th" as for the other numbers,
  // not "st".
  EXPECT_FALSE(Shown(rows[20]->spriteMedalIcon));
  EXPECT_EQ(rows[20]->labelRank->text(), "21");
  EXPECT_EQ(rows[20]->labelRankSuffix->text(), "th");
  EXPECT_EQ(rows[0]->labelValue->text(), "9,999,999,999") << "a 64-bit value with digit groups";
  EXPECT_EQ(page->ShownTitle(), ToLocalize(R::UiRankingList::kTextTitle)) << "the own sector";
  ASSERT_TRUE(Shown(page->uiframeMyUserRanking));
  EXPECT_EQ(page->uiframeMyUserRanking->labelRank->text(), "1000+") << "ranked outside the list";
  EXPECT_FALSE(Shown(page->uiframeMyGuildRanking));
  EXPECT_EQ(page->labelColumnValue->text(), "Power");
  EXPECT_TRUE(Shown(page->labelRankType));
}

TEST_F(RankingListTest, AnotherSectorIsTitledWithItsIdAndHasNoOwnRow) {
  // The player belongs to sector 3, so this ranking is a foreign one.
  PostUsers(9, 3, nullptr);
  auto page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->ShownTitle(), ToLocalize(R::UiRankingList::kTextTitle) + "#9");
  // The container of the own row is hidden as a whole, not filled with dashes as it is in the own
  // sector.
  EXPECT_FALSE(Shown(page->widgetMyRanking));
}

TEST_F(RankingListTest, WithoutAnEntryTheOwnRowShowsDashes) {
  // The own sector without an entry: the row keeps its place, and both rank and value read "-".
  PostUsers(3, 2, nullptr);
  auto page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->uiframeMyUserRanking->labelRank->text(), "-");
  EXPECT_EQ(page->uiframeMyUserRanking->labelValue->text(), "-");
}

TEST_F(RankingListTest, AGuildRankingOffersTheGuildSearchToAPlayerWithoutAGuild) {
  std::vector<P::RankingGuildForce> list(2);
  list[0].rank = 1;
  list[0].guild_id = 4;
  // A name that looks like a colour tag, to see that the label does not take it for one.
  list[0].guild_name = "[ff0000]Red";
  list[0].guild_short_name = "RD";
  list[0].master_name = "Boss";
  list[1].rank = 2;
  list[1].guild_id = 5;
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::RankingInfo<P::RankingGuildForce>>(3, list, nullptr)});
  auto page = Show(Zov::Data::Manager::Ranking::GuildForce());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->frameRankingList->VisibleGuildItems().size(), 2u);
  EXPECT_TRUE(page->frameRankingList->VisibleUserItems().empty());
  // The offer to join takes the place of the own guild's row, which stays hidden.
  EXPECT_TRUE(Shown(page->uiframeGuildJoin));
  EXPECT_FALSE(Shown(page->uiframeMyGuildRanking));
  const std::string name = page->frameRankingList->VisibleGuildItems()[0]->labelNickname->text();
  // Each opening bracket is written as "[[]", so the label prints it instead of reading a tag.
  // Finding the text at position 0 tests the start of the label alone; what follows the line break
  // is left open.
  EXPECT_EQ(name.rfind("[[]RD][[]ff0000]Red\n", 0), 0u) << "a guild's name is shown as typed: " << name;
}

// A row of another sector's ranking asks for that sector's guild or
// commander, and the guild's page shows the guild the answer brought.
TEST_F(RankingListTest, ARowOfAnotherSectorAsksForThatSectorsGuildOrCommander) {
  std::vector<P::RankingGuildForce> guilds(1);
  guilds[0].rank = 1;
  guilds[0].guild_id = 4;
  guilds[0].guild_name = "Red";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::RankingInfo<P::RankingGuildForce>>(9, guilds, nullptr)});
  auto page = Show(Zov::Data::Manager::Ranking::GuildForce());
  ASSERT_TRUE(page);
  // The answer has to be in place before the tap that asks for it.
  answers["/api/guild/info"] = R"({"status":0,"guild":{"guild_id":4,"server_id":9,"guild_name":"Red","short_name":"RD"}})";
  // Empties the record of calls made so far, so the comparison below sees just what the tap sent.
  TakeCalls();
  Tap(page->frameRankingList->VisibleGuildItems().at(0)->buttonBg);
  Settle();
  StepFrames(25);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/guild/info"});
  // The id sent is that of the ranked sector, not the player's own 3; guild 4 of another sector
  // would be a different guild.
  EXPECT_NE(bodies.back().find(R"("server_id":9)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("target_guild_id":4)"), std::string::npos) << bodies.back();
  auto info = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Guild::UiGuildInfo>();
  ASSERT_TRUE(info && info->IsOpened());
  // The detail and its guild are checked before the id is read through them.
  ASSERT_TRUE(info->Detail() && info->Detail()->GuildData()) << "the page is given the guild, not left empty";
  EXPECT_EQ(info->Detail()->GuildData()->guild_id, 4);
  info->Close();
  StepFrames(25);

  PostUsers(9, 2, nullptr);
  page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  // A status other than 0, with no commander in it: this half looks at the request alone.
  answers["/api/commander/other_commander/info"] = R"({"status":4})";
  TakeCalls();
  // Index 1 is rank 2, the commander "P2".
  Tap(page->frameRankingList->VisibleUserItems().at(1)->buttonBg);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/other_commander/info"});
  EXPECT_NE(bodies.back().find(R"("target_account_id":"acc-P2")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("server_id":9)"), std::string::npos) << "the ranked sector: " << bodies.back();
}

TEST_F(RankingListTest, ASmallerListReusesTheRowsWithoutLeftovers) {
  PostUsers(3, 12, nullptr);
  auto page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->frameRankingList->VisibleUserItems().size(), 12u);
  // The page is closed before the shorter list is posted, so the second opening starts with twelve
  // rows already made.
  page->Close();
  StepFrames(2);
  PostUsers(3, 4, nullptr);
  page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  const auto& rows = page->frameRankingList->VisibleUserItems();
  ASSERT_EQ(rows.size(), 4u);
  int shownRows = 0;
  // Searches every row object in the scene rather than the page's own list, which would not reveal
  // a row left visible from the longer ranking.
  for (const auto& row : Engine::FindObjectsOfType<R::UiFrameRankingUserItem>()) {
    if (row->sceneObject()->activeInHierarchy()) ++shownRows;
  }
  EXPECT_EQ(shownRows, 4) << "no row of the longer list stays on show";
  EXPECT_EQ(rows[3]->labelRank->text(), "4");
}

}  // namespace
}  // namespace RankingListTest
