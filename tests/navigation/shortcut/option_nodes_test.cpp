// The option nodes: the account page opens above the options page, which
// opens above a commander page, as the shortcut table chains them.
#include "navigation/shortcut/nodes/option_nodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/manager.h"
#include "navigation/shortcut/shortcut.h"
#include "support/log_capture.h"
#include "screens/commander/profile/ui_commander.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "screens/options/option_seams.h"
#include "screens/options/ui_option_account.h"
#include "screens/options/ui_option_main.h"
#include "ui/widgets/common/common_fixture.h"

namespace OptionNodesTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
namespace O = Zov::Scene::Ui::Content::Option;

// Fixture that swaps in login answers of its own: another login than guest exists, and the
// platform is not logged in. Both seams are reached through shared accessors and outlive a test,
// so TearDown has to undo them.
class OptionNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // The account node passes through three pages, so the commander page with its slot frames and
    // the options page are listed beside the account page.
    Open({"UiCommander", "UiFrameCommanderEquipSlot", "UiFrameCommanderNuclearSlot", "UiFrameCommanderBatterySlot",
          "UiOptionMain", "UiOptionAccountInfo", "UiOptionAccount"});
    // Kept before the next line overwrites it; in the other order TearDown would put the stub
    // back.
    keptLogin = Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest;
    Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest = [] { return true; };
    O::OptionSeamsOf().IsPlatformLoggedIn = [] { return false; };
  }
  void TearDown() override {
    Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest = keptLogin;
    // Returns every option seam to its default, not only the one SetUp set, so no copy of it is
    // kept.
    O::OptionSeamsOf() = {};
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Gives one entry for each end reported within the 25 frames. An empty list means an unknown
  // name or a run that has not ended by then.
  std::vector<std::string> Run(const std::string& node) {
    std::vector<std::string> ends;
    auto found = Shortcut::GetByFullName(node);
    // gtest's ASSERT macros need a void function, so a missing node is reported here and the
    // return below keeps it from being dereferenced.
    EXPECT_TRUE(found) << node;
    if (!found) return ends;
    found->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    StepFrames(25);
    return ends;
  }
  std::function<bool()> keptLogin;
};

TEST_F(OptionNodesTest, TheAccountNodeOpensTheCommanderTheOptionsAndTheAccountPagesInTurn) {
  ZovTest::LogCapture logs;
  // One "ok" although three pages open: the callback sits on the named node alone.
  EXPECT_EQ(Run("Zov.Shortcut.Node.OpenUiOptionAccount"), std::vector<std::string>{"ok"});
  EXPECT_TRUE(Zov::UI_::IsTopContent<O::UiOptionAccount>());
  // The check above sees only the top page. Counting in the root shows that the two pages beneath
  // are still open, and that each was opened once.
  auto root = Zov::UI_::OpenContentRoot();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetOpenedAll<O::UiOptionMain>().size(), 1u) << "the parent's step";
  EXPECT_EQ(root->GetOpenedAll<Zov::Scene::Ui::Content::Commander::UiCommander>().size(), 1u) << "and its parent's";
  EXPECT_TRUE(logs.Contains("Zov.Shortcut.Node.OpenUiOptionAccount")) << "the node logs its name";
}

}  // namespace
}  // namespace OptionNodesTest
