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
      {"a notice's page node not built yet",
       [] { Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo("Zov.Shortcut.Node.OpenUiMailList", "3"); }, {},
       "Zov.Shortcut.Node.OpenUiMailList : there is no node handle for this class"},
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
  Zov::Data::Local::LocalSeamsOf().RunShortcutNode("Zov.Shortcut.Node.OpenUiPopupPromotion", false, [&] { ++ended; });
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

}  // namespace
