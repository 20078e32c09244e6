// The guide book's, the sector achievement page's and the help pages' nodes:
// the guide list opens as it is; the sector achievement page only behind a
// sector archive; a help key opens its page in the web view at the address
// of its row (the key and base in one value as the facade writes them, or
// in two slots), the web page node opens the same popup, and a key without
// a row refuses with a log line.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/action_nodes.h"
#include "navigation/shortcut/nodes/guide_nodes.h"
#include "platform/engine/screen.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/content/intro/ui_popup_webview.h"
#include "navigation/shortcut/shortcut.h"
#include "support/log_capture.h"
#include "support/recording_ui.h"
#include "ui/framework/ui_facade.h"
#include "screens/progress/guide/ui_guide_book_list.h"
#include "screens/rewards/ui_sector_achievement.h"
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
    Open({"UiGuideBookList", "UiPopupRewardInformation", "UiSectorAchievement", "UiPopupWebview"});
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

TEST_F(GuideNodesTest, AHelpKeyOrAWebNodeOpensThePagePopupAndItsCloseButtonDestroysTheView) {
  using Zov::Scene::Ui::Content::Intro::UiPopupWebview;
  const std::string title = Zov::Extension::ToLocalize(105870);
  struct Case {
    const char* what;
    std::function<int()> run;
    std::string title;
    std::string addressStart;  // empty: the address is refused and the view stays hidden
  };
  const std::vector<Case> cases = {
      {"help key and base in one value", [this] { N::OpenHelpList n; n.SetValues({"30060035|http://help.example"}); return Run(n); },
       title, "http://help.example/help/sector_"},
      {"help key and base in two slots", [this] { N::OpenHelpList n; n.SetValues({"30060035", "http://help.example"}); return Run(n); },
       title, "http://help.example/help/sector_"},
      {"web page node", [this] { N::OpenWebViewPopup n; n.SetURL("https://news.example/a").SetTitle("News"); return Run(n); },
       "News", "https://news.example/a"},
      {"web page node, not a web address", [this] { N::OpenWebViewPopup n; n.SetURL("javascript:alert(1)").SetTitle(""); return Run(n); },
       "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.run(), 1);
    StepFrames(25);
    auto popup = Zov::UI_::GetPopUp<UiPopupWebview>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(popup->labelTitle->text(), c.title) << "a reopened popup keeps no earlier title";
    auto view = popup->webView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->visible(), !c.addressStart.empty());
    if (!c.addressStart.empty()) {
      EXPECT_EQ(view->url().rfind(c.addressStart, 0), 0u) << view->url();
      if (c.addressStart.find("help") != std::string::npos) {
        EXPECT_EQ(view->url().substr(view->url().size() - 5), ".html") << "the file type in lower case";
      }
      // The view covers the page area: inside the screen, its margins leave the area's own size.
      const auto m = view->margins();
      const int w = Engine::Screen::width(), h = Engine::Screen::height();
      EXPECT_GT(m.left, 0);
      EXPECT_GT(m.top, 0);
      EXPECT_GT(m.right, 0);
      EXPECT_GT(m.bottom, 0);
      EXPECT_NEAR(w - m.left - m.right, popup->widgetWebview->width(), 2);
      EXPECT_NEAR(h - m.top - m.bottom, popup->widgetWebview->height(), 2);
    }
    auto viewObject = view->sceneObject();
    Tap(popup->buttonClose);
    StepFrames(25);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_FALSE(viewObject) << "the view goes with the popup";
  }
  EXPECT_TRUE(pages.empty()) << "the platform's own web view is not used";

  ZovTest::LogCapture logs;
  N::OpenHelpList missing;
  missing.SetHelpListTableKey(99).SetBaseURL("http://help.example");
  EXPECT_EQ(Run(missing), 0);
  EXPECT_FALSE(Zov::UI_::GetPopUp<UiPopupWebview>() && Zov::UI_::GetPopUp<UiPopupWebview>()->IsOpened());
  EXPECT_TRUE(logs.Contains("Zov.Shortcut.Node.OpenHelpList : no help_list row for the key 99")) << "named in the log";
}

}  // namespace
}  // namespace GuideNodesTest
