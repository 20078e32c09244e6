// The sector achievement mission list's node: its value opens the list at a
// sub group, scrolled to a mission ("mission:<id>"), or, for anything else,
// at the first group.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/nodes/progress_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/rewards/ui_sector_achievement_missions.h"
#include "ui/widgets/common/common_fixture.h"

namespace SectorAchievementNodesTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Page = Zov::Scene::Ui::Content::Module::SectorAchievement::UiSectorAchievementMissions;
using Node = Zov::Shortcut::Node::OpenUiSectorAchievementMissions;

class SectorAchievementNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiSectorAchievementMissions", "UiIconItem"});
    // Group 1 has the sub groups 20 and 10 and group 2 has 40 and 50, in that row order. Because
    // 20 stands before 10, a list sorted by sub group number would give other tab indexes than the
    // ones expected below.
    ASSERT_TRUE(Zov::Table::Manager::mission_sector_achievement.LoadTable(
        R"([{"KEY":11,"LIST":1,"GROUP_1":1,"GROUP_2":20},{"KEY":21,"LIST":1,"GROUP_1":1,"GROUP_2":10},)"
        R"({"KEY":41,"LIST":1,"GROUP_1":2,"GROUP_2":40},{"KEY":42,"LIST":1,"GROUP_1":2,"GROUP_2":50}])",
        false));
  }
  void TearDown() override {
    Zov::Table::Manager::mission_sector_achievement.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

TEST_F(SectorAchievementNodesTest, TheValueChoosesTheGroupsTheListOpensAt) {
  // The tabs are positions among the toggles, not group numbers: "10" is the second sub group of
  // the first group, so 0 and 1, while "mission:41" reaches 1 and 0 through its row's groups 2 and
  // 40.
  struct Case {
    std::string value;
    int mainTab, subTab;
  };
  const std::vector<Case> cases = {
      {"", 0, 0},       {"0", 0, 0},          {"10", 0, 1},          {"50", 1, 1},          {"abc", 0, 0},
      {"mission:41", 1, 0}, {"mission:21", 0, 1}, {"mission:0", 0, 0}, {"mission:x", 0, 0}, {"mission:999", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    auto node = std::make_shared<Node>();
    node->SetValues(std::vector<std::string>{c.value});
    int ok = 0;
    // A success adds 1 and a failure 100, so the sum is 1 just for a single successful end; two
    // successful ends would give 2.
    node->AddOnEndProcess([&ok](ResultEndProcess r) { ok += r == ResultEndProcess::Success ? 1 : 100; }).Execute();
    StepFrames(6);
    EXPECT_EQ(ok, 1);
    auto root = Zov::UI_::OpenContentRoot();
    ASSERT_TRUE(root);
    auto pages = root->GetOpenedAll<Page>();
    ASSERT_FALSE(pages.empty());
    // The loop does not close its pages, so the page of the current case is taken from the end of
    // the list.
    const auto& page = pages.back();
    EXPECT_EQ(page->togglegroupMenu->SelectIndex(), c.mainTab);
    EXPECT_EQ(page->togglegroupSubMenuList->SelectIndex(), c.subTab);
    // The node opens the page untitled; the page titles its shell.
    auto shell = page->ParentPage().As<Zov::Scene::Ui::UiContentPage>();
    ASSERT_TRUE(shell && shell->labelTitle);
    EXPECT_EQ(shell->labelTitle->text(), Zov::Extension::ToLocalize(Page::kTextTitle));
  }
  // Both setters write slot 0, so the later call replaces the earlier value. The table has no sub
  // group 30: the setter stores the number as text without looking it up.
  auto node = std::make_shared<Node>();
  node->SetMissionKey(42);
  EXPECT_EQ(node->ValueText(0), "mission:42");
  node->SetSubGroup(30);
  EXPECT_EQ(node->ValueText(0), "30");
}

}  // namespace
}  // namespace SectorAchievementNodesTest
