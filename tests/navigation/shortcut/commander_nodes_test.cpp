// The commander's nodes as the HUD's commander button and the shortcut table
// run them: the commander page, and the nickname popup above a commander
// page of its own (the parent never looks for one already open).
#include "navigation/shortcut/nodes/commander_nodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/shortcut.h"
#include "support/log_capture.h"
#include "screens/commander/profile/ui_commander.h"
#include "screens/commander/profile/ui_commander_change_appearance.h"
#include "screens/commander/profile/ui_popup_commander_nickname_change.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderNodesTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using Page = Zov::Scene::Ui::Content::Commander::UiCommander;
using Nickname = Zov::Scene::Ui::Content::Commander::UiPopupCommanderNicknameChange;

// Run finds a node by its full name, executes it and lets 25 frames pass before handing back how
// it ended. OpenPages counts the commander pages open under the content root, including those
// covered by another page, which is how the tests tell a newly opened page from a reused one. The
// top content and top popup then show what ended up above them. Each test starts with no commander
// page, so the expected counts build only on the nodes it has run.
class CommanderNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiCommander", "UiFrameCommanderEquipSlot", "UiFrameCommanderNuclearSlot", "UiFrameCommanderBatterySlot",
          "UiPopupCommanderNicknameChange", "UiCommanderChangeAppearance"});
  }
  void TearDown() override {
    // The nickname test leaves its popup open, so popups are closed and given two frames before
    // the store is emptied.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  std::vector<std::string> Run(const std::string& node) {
    std::vector<std::string> ends;
    auto found = Shortcut::GetByFullName(node);
    EXPECT_TRUE(found) << node;
    // Run returns a value, and gtest's fatal assertions need a void function, so the missing node
    // is reported above and the early return avoids using a null pointer.
    if (!found) return ends;
    found->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    StepFrames(25);
    return ends;
  }
  static size_t OpenPages() {
    size_t n = 0;
    // Without a content root the count stays 0 instead of failing.
    if (auto root = Zov::UI_::OpenContentRoot()) n = root->GetOpenedAll<Page>().size();
    return n;
  }
};

TEST_F(CommanderNodesTest, TheCommanderNodeOpensThePageEveryRun) {
  EXPECT_EQ(Run("Zov.Shortcut.Node.OpenUiCommander"), std::vector<std::string>{"ok"});
  EXPECT_TRUE(Zov::UI_::IsTopContent<Page>());
  EXPECT_EQ(OpenPages(), 1u);
  // The second run meets a commander page already on top; a node that refreshed it would leave the
  // count at 1.
  EXPECT_EQ(Run("Zov.Shortcut.Node.OpenUiCommander"), std::vector<std::string>{"ok"});
  EXPECT_EQ(OpenPages(), 2u) << "no refresh: the page opens again";
}

// The plain node opens the first page and the nickname node adds the second before its popup, so
// the count is 2. Had the nickname node reused the open page, it would still be 1.
TEST_F(CommanderNodesTest, TheNicknameNodeOpensACommanderPageThenThePopupAboveIt) {
  // The capture starts before either node runs, so the line logged during execution is in it.
  ZovTest::LogCapture logs;
  Run("Zov.Shortcut.Node.OpenUiCommander");
  EXPECT_EQ(Run("Zov.Shortcut.Node.OpenUiCommanderNickname"), std::vector<std::string>{"ok"});
  EXPECT_EQ(OpenPages(), 2u) << "the parent's step ran too";
  EXPECT_TRUE(Zov::UI_::GetTopPopup<Nickname>());
  EXPECT_TRUE(logs.Contains("Zov.Shortcut.Node.OpenUiCommanderNickname")) << "the node logs its name";
}

TEST_F(CommanderNodesTest, TheAppearanceNodeOpensItsPageAboveACommanderPage) {
  using Appearance = Zov::Scene::Ui::Content::Commander::UiCommanderChangeAppearance;
  ZovTest::LogCapture logs;
  EXPECT_EQ(Run("Zov.Shortcut.Node.OpenUiCommanderAppearance"), std::vector<std::string>{"ok"});
  EXPECT_TRUE(Zov::UI_::IsTopContent<Appearance>());
  // No commander page was opened beforehand, so this one must come from the appearance node
  // itself.
  EXPECT_EQ(OpenPages(), 1u) << "the commander page under it";
  EXPECT_TRUE(logs.Contains("Zov.Shortcut.Node.OpenUiCommanderAppearance")) << "the node logs its name";
}

}  // namespace
}  // namespace CommanderNodesTest
