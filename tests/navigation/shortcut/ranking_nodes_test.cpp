// The leaderboard node as the rankings page and event pages run it: each
// kind asks for its ranking of the player's sector in the home base and
// opens the leaderboard with that kind's captions; a kind given by name or
// by number reads the same; no kind, or a failed request, opens nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "field/world/sector_manager.h"
#include "navigation/shortcut/nodes/ranking_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/widgets/label.h"
#include "screens/council/ranking/ui_ranking_list.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace RankingNodesTest {
namespace {

using Zov::Extension::ToLocalize;
using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using V = std::vector<std::string>;
namespace P = Zov::Data::Source::Packet;
using LeaderboardPage = Zov::Scene::Ui::Content::Ranking::UiRankingList;

class RankingNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiRankingList", "MessageBox"});
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = [] { return true; };
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = 3;
    Zov::Data::Manager::UpdateSourceData({account});
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  V Run(const std::string& value) {
    V ends;
    auto node = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiRankingList");
    EXPECT_TRUE(node);
    if (!node) return ends;
    node->SetValues({value})
        .AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    Settle();
    return ends;
  }
};

TEST_F(RankingNodesTest, EachKindAsksForItsRankingOfTheOwnSectorAndOpensTheLeaderboard) {
  struct Case {
    const char* value;
    const char* path;
    int32_t column, type;
  };
  const Case cases[] = {
      {"GuildForce", "/api/ranking/guild/force", 101925, 103114},
      {"2", "/api/ranking/guild/kill_count", 102777, 103115},
      {"UserForce", "/api/ranking/user/force", 101925, 103116},
      {"UserKillCount", "/api/ranking/user/kill_count", 102777, 103117},
      {"4", "/api/ranking/user/kill_count", 102777, 103117},
      {"UserCommanderLevel", "/api/ranking/user/commander_level", 103123, 103119},
      {"6", "/api/ranking/user/command_center_level", 100001, 103118},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    answers[c.path] = R"({"status":0,"server_id":3,"ranking_data":[{"rank":1,"guild_id":1,"account_id":"a","name":"Ann"}]})";
    TakeCalls();
    EXPECT_EQ(Run(c.value), V{"ok"});
    EXPECT_EQ(TakeCalls(), V{c.path});
    EXPECT_NE(bodies.back().find(R"("server_id":3)"), std::string::npos) << bodies.back();
    auto page = Zov::UI_::GetTopContent<LeaderboardPage>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->labelColumnValue->text(), ToLocalize(c.column));
    EXPECT_EQ(page->labelRankType->text(), ToLocalize(c.type));
    page->Close();
    StepFrames(2);
  }
}

// The rankings are of the sector in view in the field, and of the player's
// own sector in the home base or when no sector is in view.
TEST_F(RankingNodesTest, TheRequestCarriesTheSectorInViewInTheFieldAndTheOwnOneElsewhere) {
  const struct {
    const char* name;
    bool lobby;
    int32_t viewed;
    const char* sent;
  } cases[] = {
      {"the field, another sector in view", false, 8, R"("server_id":8)"},
      {"the field, no sector in view", false, -1, R"("server_id":3)"},
      {"the home base, a sector still in view", true, 8, R"("server_id":3)"},
  };
  answers["/api/ranking/user/force"] = R"({"status":0,"server_id":3,"ranking_data":[]})";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool lobby = c.lobby;
    Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = [lobby] { return lobby; };
    Zov::Scene::Field::Sector::Manager::CurrentLookAtSectorId(c.viewed);
    TakeCalls();
    EXPECT_EQ(Run("UserForce"), V{"ok"});
    ASSERT_EQ(TakeCalls(), V{"/api/ranking/user/force"});
    EXPECT_NE(bodies.back().find(c.sent), std::string::npos) << bodies.back();
    if (auto page = Zov::UI_::GetTopContent<LeaderboardPage>()) page->Close();
    StepFrames(2);
  }
  Zov::Scene::Field::Sector::Manager::CurrentLookAtSectorId(-1);
}

TEST_F(RankingNodesTest, NoKindOrAFailedRequestOpensNothing) {
  TakeCalls();
  Run("");  // no kind fails its inspection: nothing is asked for
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_FALSE(Zov::UI_::GetTopContent<LeaderboardPage>());
  answers["/api/ranking/user/force"] = R"({"status":-1})";
  EXPECT_EQ(Run("UserForce"), V{"fail"});
  EXPECT_FALSE(Zov::UI_::GetTopContent<LeaderboardPage>());
}

}  // namespace
}  // namespace RankingNodesTest
