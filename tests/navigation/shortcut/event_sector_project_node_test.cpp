// The sector project event's node after the event centre: it opens the page
// untitled (the page titles its shell), and with the page on top it only ends.
#include "navigation/shortcut/nodes/event_sector_project_nodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/manager.h"
#include "navigation/shortcut/shortcut.h"
#include "screens/events/sectorproject/ui_event_sector_project.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace SectorProjectNodeTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using Page = Zov::Scene::Ui::Content::Event::SectorProject::UiEventSectorProject;

// Run executes the node by its full name, settles twice and returns how it ended. The one test
// runs it twice on the same screen and compares the page handles, since both runs end with the
// same "ok" and the result alone cannot show whether a second page was opened. The data store is
// reset after the test.
class SectorProjectNodeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventCenter", "UiEventSectorProject"});
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  std::vector<std::string> Run() {
    std::vector<std::string> ends;
    auto node = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiEventSectorProject");
    EXPECT_TRUE(node);
    // A missing factory is reported above, and the return keeps the null node from being used.
    if (!node) return ends;
    node->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    Settle();
    Settle();
    return ends;
  }
};

TEST_F(SectorProjectNodeTest, ItOpensThePageOnceAndWithThePageOnTopOnlyEnds) {
  EXPECT_EQ(Run(), std::vector<std::string>{"ok"});
  auto page = Zov::UI_::GetTopContent<Page>();
  ASSERT_TRUE(page);
  // The first page is deliberately left open, because this run needs it on top.
  EXPECT_EQ(Run(), std::vector<std::string>{"ok"});
  EXPECT_EQ(Zov::UI_::GetTopContent<Page>(), page) << "no second page";
}

}  // namespace
}  // namespace SectorProjectNodeTest
