// The guide book's, the sector achievement page's and the help pages' nodes:
// the guide list opens as it is; the sector achievement page only behind a
// sector archive; a help key opens its page in the web view at the address
// of its row (the key and base in one value as the facade writes them, or
// in two slots), and a key without a row refuses with a log line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/nodes/guide_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "support/log_capture.h"
#include "support/recording_ui.h"
#include "ui/framework/ui_facade.h"
#include "ui/progress/guide/ui_guide_book_list.h"
#include "ui/rewards/ui_sector_achievement.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuideNodesTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
namespace N = Zov::Shortcut::Node;
using V = std::vector<std::string>;

class GuideNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuideBookList", "UiPopupRewardInformation", "UiSectorAchievement"});
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(Zov::Table::Manager::help_list.LoadTable(
        R"([{"KEY":30060035,"URL":"help/sector_{0}","TITLE":105870,"FILE_TYPE":"HTML"}])", false));
    auto& seams = Zov::Shortcut::ShortcutSeamsOf();
    kept = seams.OpenURL;
    seams.OpenURL = [this](const std::string& url, const std::string& title) { pages.push_back(title + " " + url); };
  }
  void TearDown() override {
    Zov::Shortcut::ShortcutSeamsOf().OpenURL = kept;
    Zov::Table::Manager::help_list.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Runs the node; 1 for a success, 100 for a failure, 0 for no end.
  int Run(Zov::Shortcut::BaseShortcutNode& node) {
    int ends = 0;
    node.AddOnEndProcess([&ends](ResultEndProcess r) { ends += r == ResultEndProcess::Success ? 1 : 100; }).Execute();
    StepFrames(8);
    return ends;
  }
  decltype(Zov::Shortcut::ShortcutSeams::OpenURL) kept;
  V pages;
};

TEST_F(GuideNodesTest, TheGuideListOpensAndTheSectorAchievementPageWaitsForItsArchive) {
  N::OpenUiGuideBookList guide;
  EXPECT_EQ(Run(guide), 1);
  EXPECT_TRUE(Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Guide::UiGuideBookList>());

  // No sector archive held: the parent check refuses and nothing opens.
  N::OpenUiSectorAchievement sector;
  EXPECT_EQ(Run(sector), 0);
  EXPECT_FALSE(Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Module::SectorAchievement::UiSectorAchievement>());
  EXPECT_EQ(ui->toasts, V{"FindBuildedModule : there is no module data : "});
}

TEST_F(GuideNodesTest, AHelpKeyOpensItsPageAndAKeyWithoutARowRefuses) {
  const std::string title = Zov::Extension::ToLocalize(105870);
  struct Case {
    const char* what;
    std::vector<std::string> values;
  };
  for (const Case& c : {Case{"key and base in one value", {"30060035|http://help.example"}},
                        Case{"key and base in two slots", {"30060035", "http://help.example"}}}) {
    SCOPED_TRACE(c.what);
    pages.clear();
    N::OpenHelpList node;
    node.SetValues(c.values);
    EXPECT_EQ(Run(node), 1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].rfind(title + " http://help.example/help/sector_", 0), 0u) << pages[0];
    EXPECT_EQ(pages[0].substr(pages[0].size() - 5), ".html") << "the file type in lower case";
  }

  pages.clear();
  ZovTest::LogCapture logs;
  N::OpenHelpList missing;
  missing.SetHelpListTableKey(99).SetBaseURL("http://help.example");
  EXPECT_EQ(Run(missing), 0);
  EXPECT_TRUE(pages.empty());
  EXPECT_TRUE(logs.Contains("Zov.Shortcut.Node.OpenHelpList : no help_list row for the key 99")) << "named in the log";
}

}  // namespace
}  // namespace GuideNodesTest
