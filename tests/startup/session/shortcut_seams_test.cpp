// The shortcut seams as start-up installs them: an opened notification's key
// waits for the next load end and then runs its node; the notices', the
// client state's and the network's shortcuts reach the runner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "data/state/signal_records.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/store/push_shortcut.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "field/structures/fixed_field_object.h"
#include "navigation/shortcut/field_nodes.h"
#include "navigation/shortcut/nodes/fleet_module_nodes.h"
#include "navigation/shortcut/nodes/status_page_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "net/net_seams.h"
#include "startup/session/session_services.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"
#include "core/util/text/string_format.h"
#include "data/tables/game_config_table.h"
#include "data/tables/to_localize.h"

namespace {

using Zov::Shortcut::Shortcut;
namespace Table = Zov::Table;

class ShortcutSeamsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Startup::InstallClientServices();
    // Each key's node waits for a web call, so a run shows in the running list.
    ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(
        R"([{"KEY":70,"DEFINE_KEY":100001,"PARAMETER1":"RewardCall"},{"KEY":71,"DEFINE_KEY":100001,"PARAMETER1":"Call"}])",
        false));
    ASSERT_TRUE(Table::Manager::shortcut_group.LoadTable(R"([{"KEY":1,"GROUP":5,"ORDER":1,"SHORTCUT_BASE":71}])", false));
  }
  void TearDown() override {
    Table::Manager::shortcut_base.dicData.Clear();
    Table::Manager::shortcut_group.dicData.Clear();
    LoopFixture::TearDown();
  }
  static const std::string kWait;
};
const std::string ShortcutSeamsTest::kWait = "Zov.Shortcut.Node.WaitForProtocolComplete";

TEST_F(ShortcutSeamsTest, AnOpenedNotificationsShortcutRunsAtTheNextLoadEnd) {
  using Zov::Data::Manager;
  Manager::UpdateSourceData({std::make_shared<Manager::NotificationShortcutData>(70)});
  EXPECT_FALSE(Shortcut::IsRunningShortcut());
  Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  EXPECT_EQ(Shortcut::RunningShortcuts(), (std::vector<std::string>{kWait}));
  // Once only.
  Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  EXPECT_EQ(Shortcut::RunningShortcuts().size(), 1u);
}

TEST_F(ShortcutSeamsTest, TheNoticesTheStatesAndTheNetworksShortcutsReachTheRunner) {
  struct Case {
    const char* name;
    std::function<void()> run;
    std::vector<std::string> running;
    const char* log;
  };
  const std::vector<Case> cases = {
      {"a notice's node set to a value",
       [] { Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo(kWait, "Call"); }, {kWait}, nullptr},
      {"a notice's node of a class the registry lacks",
       [] { Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo("Zov.Shortcut.Node.OpenUiNoSuchPage", "3"); }, {},
       "Zov.Shortcut.Node.OpenUiNoSuchPage : there is no node handle for this class"},
      {"a mission's group", [] { Zov::Data::RunShortcut(2, 5); }, {kWait}, nullptr},
      {"a mission's base key", [] { Zov::Data::RunShortcut(1, 71); }, {kWait}, nullptr},
      {"an error code's base key", [] { Zov::Net::Seams().RunShortcut(71); }, {kWait}, nullptr},
  };
  for (const auto& c : cases) {
    Shortcut::StopGroup(5);
    Shortcut::RunningShortcuts().clear();
    ZovTest::LogCapture logs;
    c.run();
    EXPECT_EQ(Shortcut::RunningShortcuts(), c.running) << c.name;
    if (c.log) {
      EXPECT_TRUE(logs.Contains(c.log)) << c.name;
    }
  }
  // A queued popup's node that cannot be had ends its wait at once.
  int ended = 0;
  Zov::Data::Local::LocalSeamsOf().RunShortcutNode("Zov.Shortcut.Node.OpenUiNoSuchPage", false, [&] { ++ended; });
  EXPECT_EQ(ended, 1);
}

// A forced run reaches the node: the player's own tap on a locked briefing
// says the unlock level, while the queue's unforced run stays silent.
TEST_F(ShortcutSeamsTest, AForcedRunOfANodeReachesTheNodesForceSlot) {
  auto ui = ZovTest::RecordingUi::Install();
  ASSERT_TRUE(Table::Manager::game_config.LoadTable(
      R"([{"KEY":"DAILY_BRIEFING_COMMAND_CENTER_LV","VALUE":"5","TYPE":"int"}])", false));
  const std::string node = "Zov.Shortcut.Node.OpenUiDailyBriefing";
  int ended = 0;
  Zov::Data::Local::LocalSeamsOf().RunShortcutNode(node, false, [&] { ++ended; });
  EXPECT_TRUE(ui->toasts.empty());
  Zov::Data::Local::LocalSeamsOf().RunShortcutNode(node, true, [&] { ++ended; });
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{Zov::Text::Format(Zov::Extension::ToLocalize(106715), 5)}));
  EXPECT_EQ(ended, 2);
  Table::Manager::game_config.dicData.Clear();
}


// A structure's shortcut run reaches its node with the run's arguments: the
// guild battle page its sort and target, the field search its kind and level.
// The nodes are the runner's cached ones, so the ones held here are the ones run.
TEST_F(ShortcutSeamsTest, AStructuresRunGivesItsNodeTheSortTargetAndSearchLevel) {
  namespace Object = Zov::Scene::Field::Object;
  namespace Node = Zov::Shortcut::Node;
  const auto& run = Object::StructureSeams().RunShortcut;
  ASSERT_TRUE(run);
  ASSERT_TRUE(Table::Manager::field_search.LoadTable(
      R"([{"KEY":7,"LIST_TYPE":1,"MAIN_TYPE":"resource_planet","SUB_TYPE":"metal","_NAME":1,"ICON":""}])", false));

  auto battle = Shortcut::GetByFullName("Zov.Shortcut.Node.Guild.OpenUiGuildBattle");
  ASSERT_TRUE(battle);
  Object::ShortcutRun toBattle;
  toBattle.node = "Zov.Shortcut.Node.Guild.OpenUiGuildBattle";
  toBattle.name = "gb-7";
  toBattle.values = {static_cast<int64_t>(Node::Guild::OpenUiGuildBattle::SortType::Target)};
  run(toBattle);
  EXPECT_EQ(battle->ValueText(0), "Target");
  EXPECT_EQ(battle->ValueText(1), "gb-7");

  // The bookmark of a cell gets its place and suggested name, a guild mate's
  // supply its account.
  auto bookmark = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiPopupAddBookmark");
  ASSERT_TRUE(bookmark);
  Object::ShortcutRun toBookmark;
  toBookmark.node = "Zov.Shortcut.Node.OpenUiPopupAddBookmark";
  toBookmark.position = Zov::FieldPosition(1, 12, 34);
  toBookmark.name = "Camp Lv3";
  run(toBookmark);
  EXPECT_EQ(bookmark->ValueText(0), "12");
  EXPECT_EQ(bookmark->ValueText(1), "34");
  EXPECT_EQ(bookmark->ValueText(2), "Camp Lv3");
  auto supply = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiExchangeSupply");
  ASSERT_TRUE(supply);
  Object::ShortcutRun toSupply;
  toSupply.node = "Zov.Shortcut.Node.OpenUiExchangeSupply";
  toSupply.name = "acc-9";
  run(toSupply);
  EXPECT_EQ(supply->ValueText(0), "acc-9");

  struct Case {
    const char* name;
    const char* mainType;
    const char* subType;
    std::string key, level;  // the node's slots; a kind without a row keeps its texts only
  };
  const std::vector<Case> cases{
      {"a kind of the search table", "resource_planet", "metal", "7", "12"},
      {"a kind without a row", "monster", "none", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = Shortcut::GetByFullName("Zov.Shortcut.Node.SearchFieldObject");
    auto search = std::dynamic_pointer_cast<Node::SearchFieldObject>(node);
    ASSERT_TRUE(search);
    Object::ShortcutRun toSearch;
    toSearch.node = "Zov.Shortcut.Node.SearchFieldObject";
    toSearch.name = c.mainType;
    toSearch.subType = c.subType;
    toSearch.values = {12};
    run(toSearch);
    EXPECT_EQ(search->ValueText(0), c.key);
    EXPECT_EQ(search->ValueText(1), c.level);
    if (c.key.empty()) {
      EXPECT_EQ(search->MainType(), c.mainType);
      EXPECT_EQ(search->SubType(), c.subType);
    }
  }
  Table::Manager::field_search.dicData.Clear();
}

}  // namespace
