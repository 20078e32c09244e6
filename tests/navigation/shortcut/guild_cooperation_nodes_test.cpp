// The guild cooperation nodes as a table row or a banner runs them: the
// mission page behind its gate (membership, the command centre's level, the
// time since joining) and opened on the sub page its slot names; the store
// refused outside a guild before any request; the research page opened
// without a request and, while on top, only asked for its status again.
#include "navigation/shortcut/nodes/guild_cooperation_nodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/module_records.h"
#include "data/store/manager.h"
#include "data/store/categories/module.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/shortcut.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/mission/ui_guild_mission.h"
#include "screens/guild/cooperation/mission/ui_guild_mission_cooperation.h"
#include "screens/guild/cooperation/mission/ui_guild_mission_progress.h"
#include "screens/guild/cooperation/research/ui_guild_research.h"
#include "screens/guild/cooperation/store/ui_guild_store.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildCooperationNodesTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using Zov::Extension::ToLocalize;
namespace Node = Zov::Shortcut::Node;
namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Guild::GuildMission;
using V = std::vector<std::string>;

// The fixed present of these tests, in seconds. It fits in 32 bits, so the cast of the join time
// in Member loses nothing.
constexpr int64_t kNow = 1'750'000'000;
// These paths serve both as keys of the prepared answers and as the text compared with the
// recorded calls, so they must match the requested paths exactly.
constexpr const char* kQuestStatus = "/api/guild/action/quest/status";
constexpr const char* kStoreInfo = "/api/guild/action/store/info";
constexpr const char* kResearchStatus = "/api/guild/action/research/status";

// Fixture for nodes that depend on guild membership, the command centre's level and the clock.
// Member() sets the player's state, Run() executes a node and counts how it ended, and the tests
// compare the toasts, the requests sent and the page on top.
class GuildCooperationNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildMission", "UiGuildMissionAccept", "UiGuildMissionProgress", "UiGuildMissionCooperation",
          "UiGuildResearch", "UiGuildStore", "MessageBox"});
    // The clock is set to kNow, so a join time computed from kNow lies a known number of seconds
    // in the past.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    // The gate's two limits: level 5, and 7200 seconds, two hours, since joining. The cases below
    // are chosen around these values.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"GUILD_QUEST_OPEN_LEVEL","VALUE":"5","TYPE":"int"},)"
        R"({"KEY":"GUILD_QUEST_UNAVAILABLE_TIME","VALUE":"7200","TYPE":"int"}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"commandcenter","UPGRADE":1}])", false));
    // Holds rows for levels 4 and 5, the two command centre levels the tests use.
    ASSERT_TRUE(Zov::Table::Manager::module_commandcenter.LoadTable(
        R"([{"KEY":"commandcenter_4"},{"KEY":"commandcenter_5"}])", false));
    answers[kQuestStatus] = R"({"status":0,"quest_list":[],"quest_left_count":1,"quest_my_list":[],"quest_help_list":[]})";
    answers[kStoreInfo] = R"({"status":0})";
    answers[kResearchStatus] = R"({"status":0})";
  }
  // The tables are shared between tests, so the ones loaded here are emptied again, shortcut_base
  // by loading an empty list.
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::module_base.dicData.Clear();
    Zov::Table::Manager::module_commandcenter.dicData.Clear();
    Zov::Table::Manager::shortcut_base.LoadTable("[]", false);
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // A member of guild 7 (none for 0) who joined `joinedAgo` seconds ago,
  // with a command centre of `level`.
  static void Member(int32_t guild, int64_t joinedAgo, int32_t level) {
    // The id "me" links the account to its entry in the guild's member list, which is where the
    // join time is stored.
    auto account = std::make_shared<P::Account>();
    account->account_id = "me";
    P::AccountSummary me;
    me.account_id = "me";
    // Joined 3600 seconds ago gives 1,749,996,400.
    me.guild_join_time = static_cast<int32_t>(kNow - joinedAgo);
    auto cc = std::make_shared<P::commandcenter_module>();
    cc->module_id = "cc";
    cc->module_type = "commandcenter";
    cc->level = level;
    Zov::Data::Manager::Module::Resister(cc);
    // Account, command centre, guild and member list go in as one update. Calling Member again in
    // the same test switches the player to the new state.
    Zov::Data::Manager::UpdateSourceData({account, cc, std::make_shared<P::MyGuild>(guild, 1),
                                          std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{me})});
  }
  // 1 for a success, 100 for a failure, 0 when the run never ended.
  int Run(Zov::Shortcut::BaseShortcutNode& node) {
    // The outcomes are added up, so a result of 1 also proves a single end: two successes would
    // give 2, a success and a failure 101.
    int ends = 0;
    node.AddOnEndProcess([&ends](ResultEndProcess r) { ends += r == ResultEndProcess::Success ? 1 : 100; }).Execute();
    Settle();
    StepFrames(4);
    return ends;
  }
  static bool Sent(const V& calls, const char* path) { return std::find(calls.begin(), calls.end(), path) != calls.end(); }
};

// Each case breaks one condition and keeps the other two. 100,000 seconds is well past the 7200
// required, level 4 is one short of 5, and 3600 seconds is half the wait.
TEST_F(GuildCooperationNodesTest, TheMissionGateRefusesWithItsToastAndSendsNothing) {
  struct Case {
    const char* what;
    int32_t guild;
    int64_t joinedAgo;
    int32_t level;
    int32_t text;
  } cases[] = {
      {"not in a guild", 0, 100'000, 5, 100815},
      {"the command centre below the open level", 7, 100'000, 4, 102181},
      {"joined an hour ago of the two it takes", 7, 3600, 5, 102164},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Member(c.guild, c.joinedAgo, c.level);
    ui->toasts.clear();
    // Drops the calls recorded so far, so the check below sees only what the node sends.
    TakeCalls();
    // The result is ignored on purpose: this test fixes the toast, the requests and the page, not
    // whether a refused run reports an end.
    Run(*Shortcut::Create<Node::Guild::OpenUiGuildMission>());
    EXPECT_FALSE(Sent(TakeCalls(), kQuestStatus));
    ASSERT_EQ(ui->toasts.size(), 1u);
    const std::string text = ToLocalize(c.text);
    // The toast may have its placeholders filled in, so only the text before the first '{' is
    // compared: "Level {0} needed" would give "Level ". Without a '{', find returns npos and min
    // falls back to the whole text.
    const std::string head = text.substr(0, std::min(text.find('{'), text.size()));
    // rfind with position 0 tests whether the toast starts with `head`.
    EXPECT_EQ(ui->toasts.back().rfind(head, 0), 0u) << ui->toasts.back() << " is not text " << c.text;
    EXPECT_FALSE(Zov::UI_::GetTopContent<M::UiGuildMission>());
  }
}

// The slot names a sub page by its exact member name or its number; any
// other text opens the acceptance tab.
TEST_F(GuildCooperationNodesTest, TheMissionPageOpensOnTheSubPageItsSlotNames) {
  // Passes the three conditions of the gate, so the tab depends on the slot alone.
  Member(7, 100'000, 5);
  struct Case {
    int32_t key;
    const char* slot;
    bool progress;
  } cases[] = {{6001, "progress", true}, {6002, "1", true}, {6003, "Progress", false}, {6004, "", false}};
  std::string rows;
  for (const auto& c : cases) {
    // Builds one table row per case with the slot text as PARAMETER1, such as
    // {"KEY":6001,"DEFINE_KEY":30053,"PARAMETER1":"progress",...}. A comma goes before each row
    // but the first.
    rows += std::string(rows.empty() ? "" : ",") + R"({"KEY":)" + std::to_string(c.key) +
            R"(,"DEFINE_KEY":30053,"PARAMETER1":")" + c.slot +
            R"(","PARAMETER2":"","PARAMETER3":"","PARAMETER4":"","PARAMETER5":"","PARAMETER6":""})";
  }
  ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable("[" + rows + "]", false));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    TakeCalls();
    // Created from the table row, so the way from PARAMETER1 to the node is tested along with the
    // node.
    auto node = Shortcut::CreateByBaseKey(c.key);
    ASSERT_TRUE(node);
    EXPECT_EQ(Run(*node), 1);
    EXPECT_TRUE(Sent(TakeCalls(), kQuestStatus));
    auto page = Zov::UI_::GetTopContent<M::UiGuildMission>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->tabGroup);
    // Tab 1 is progress and tab 0 acceptance. "Progress" with a capital lands on 0 because the
    // name must match exactly, and so does the empty slot.
    EXPECT_EQ(page->tabGroup->SelectIndex(), c.progress ? 1 : 0);
    if (c.progress) {
      EXPECT_TRUE(page->GetOpened<M::UiGuildMissionProgress>()) << "the progress tab opened its frame";
    }
  }
}

TEST_F(GuildCooperationNodesTest, TheStoreOutsideAGuildToastsAndAsksNothing) {
  Member(0, 100'000, 5);
  TakeCalls();
  Run(*Shortcut::Create<Node::Guild::OpenUiGuildStore>());
  // Taking the calls also empties the record, so the comparison after the second run covers that
  // run alone.
  EXPECT_TRUE(TakeCalls().empty());
  // Compares the full list, so a second toast would fail too.
  EXPECT_EQ(ui->toasts, V{ToLocalize(104655)});
  EXPECT_FALSE(Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Guild::GuildStore::UiGuildStore>());

  // The same test goes on as a member, which shows that the refusal came from the missing guild.
  Member(7, 100'000, 5);
  EXPECT_EQ(Run(*Shortcut::Create<Node::Guild::OpenUiGuildStore>()), 1);
  EXPECT_EQ(TakeCalls(), V{kStoreInfo});
  EXPECT_TRUE(Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Guild::GuildStore::UiGuildStore>());
}

TEST_F(GuildCooperationNodesTest, TheResearchPageOpensWithoutARequestAndOnTopOnlyAsksItsStatus) {
  using Research = Zov::Scene::Ui::Content::Guild::GuildResearch::UiGuildResearch;
  Member(0, 100'000, 5);
  Run(*Shortcut::Create<Node::Guild::OpenUiGuildResearch>());
  EXPECT_FALSE(Zov::UI_::GetTopContent<Research>()) << "outside a guild: silently nothing";
  EXPECT_TRUE(ui->toasts.empty());

  Member(7, 100'000, 5);
  // Removes whatever the first run and the change of membership recorded, before the opening is
  // measured.
  TakeCalls();
  EXPECT_EQ(Run(*Shortcut::Create<Node::Guild::OpenUiGuildResearch>()), 1);
  auto page = Zov::UI_::GetTopContent<Research>();
  ASSERT_TRUE(page);
  // Kept in a variable, because a second TakeCalls would no longer return these calls.
  const auto opening = TakeCalls();
  EXPECT_TRUE(std::count(opening.begin(), opening.end(), kResearchStatus) <= 1)
      << "the node itself asks nothing; the page may ask once as it opens";

  TakeCalls();
  EXPECT_EQ(Run(*Shortcut::Create<Node::Guild::OpenUiGuildResearch>()), 1);
  // With the page already on top, exactly one request is expected, and nothing besides it.
  EXPECT_EQ(TakeCalls(), V{kResearchStatus});
  EXPECT_EQ(Zov::UI_::GetTopContent<Research>(), page) << "not opened again";
}

}  // namespace
}  // namespace GuildCooperationNodesTest
