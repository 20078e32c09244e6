// The rankings page as the player opens it: the two sections of leaderboards
// in rows of two, a choice running the leaderboard node of its kind, the
// leading guild (or "-" without one), and the title of another sector.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "field/world/sector_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/council/ranking/ui_ranking.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace RankingPageTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace R = Zov::Scene::Ui::Content::Ranking;
using V = std::vector<std::string>;

// Stands in for what surrounds the page: the account, the lobby question and the shortcut runner.
// A test sets a canned answer by request path, opens the page, then reads back the recorded calls,
// request bodies and runs.
class RankingPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiRanking", "MessageBox"});
    // The store is emptied before the account goes in; resetting after it would drop the server id
    // 3 that the first test expects in the request body.
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = 3;
    Zov::Data::Manager::UpdateSourceData({account});
    // Reads inLobby when the page asks, not now, so a test can still change it after SetUp.
    Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = [this] { return inLobby; };
    // Joins node and value with a space, so one run compares as one string.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      runs.push_back(node + " " + value);
    };
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<R::UiRanking> OpenPage() {
    auto page = Zov::UI_::OpenContent<R::UiRanking>(std::string());
    Settle();
    return page;
  }
  bool inLobby = true;
  V runs;
};

TEST_F(RankingPageTest, TheMenuListsBothSectionsAndAChoiceRunsItsLeaderboard) {
  // The guild name carries a markup tag on purpose, to show that it is escaped before it reaches
  // the label.
  answers["/api/ranking/guild/force"] =
      R"({"status":0,"server_id":3,"ranking_data":[{"rank":1,"guild_id":4,"guild_name":"[b]Top","guild_short_name":"TP","guild_emblem":"1"}]})";
  // Drops calls recorded so far, so the next check sees the page's own requests alone.
  TakeCalls();
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{"/api/ranking/guild/force"});
  EXPECT_NE(bodies.back().find(R"("server_id":3)"), std::string::npos) << bodies.back();
  ASSERT_EQ(page->Rows().size(), 3u) << "guilds: one row of two; commanders: two rows of two";
  std::vector<R::UiRanking::RankingType> kinds;
  for (const auto& row : page->Rows()) {
    for (const auto& item : row->uiframeItem) {
      // Hidden cells are skipped, so kinds holds what the player sees, in reading order.
      if (item->sceneObject()->activeSelf()) kinds.push_back(item->Type());
    }
  }
  using K = R::UiRanking::RankingType;
  EXPECT_EQ(kinds, (std::vector<K>{K::GuildForce, K::GuildKillCount, K::UserForce, K::UserKillCount,
                                   K::UserCommandCenterLevel, K::UserCommanderLevel}));
  // Row 1, cell 1 is index 1 * 2 + 1 = 3 in the list above, which is UserKillCount.
  Tap(page->Rows()[1]->uiframeItem[1]->buttonMove);
  EXPECT_EQ(runs, V{"Zov.Shortcut.Node.OpenUiRankingList UserKillCount"});
  // The opening bracket is written as "[[]", so the label shows the characters "[b]" instead of
  // turning the text bold.
  EXPECT_EQ(page->labelGuildName->text(), "[[]b]Top") << "the leading guild, as typed";
}

TEST_F(RankingPageTest, WithoutALeadingGuildTheNameIsADashAndAnotherSectorIsNamed) {
  // A successful answer with an empty list, so the dash comes from having no leader and not from a
  // failed request.
  answers["/api/ranking/guild/force"] = R"({"status":0,"server_id":8,"ranking_data":[]})";
  // Must be set before the page opens: outside the lobby the request names sector 8, in view,
  // instead of the account's server 3.
  inLobby = false;
  Zov::Scene::Field::Sector::Manager::CurrentLookAtSectorId(8);
  TakeCalls();
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{"/api/ranking/guild/force"});
  EXPECT_NE(bodies.back().find(R"("server_id":8)"), std::string::npos) << "the sector in view: " << bodies.back();
  EXPECT_EQ(page->Title(), Zov::Extension::ToLocalize(R::UiRanking::kTextTitle) + "#8");
  EXPECT_EQ(page->labelGuildName->text(), "-");
}

}  // namespace
}  // namespace RankingPageTest
