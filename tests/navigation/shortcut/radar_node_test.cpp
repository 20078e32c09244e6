// The radar page's node: the page opens titled with the radar's level and
// its name, or with only the name when the station has no radar, and the
// run ends at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/nodes/module_page_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "support/log_capture.h"
#include "screens/base/modules/radar/ui_module_radar.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace RadarNodeTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Page = Zov::Scene::Ui::Content::Module::Radar::UiModuleRadar;
namespace Node = Zov::Shortcut::Node;

// Fixture that empties the data store before and after each test. The case without a radar relies
// on that, and the radar registered later must not reach another test.
class RadarNodeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiModuleRadar"});
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

TEST_F(RadarNodeTest, TheRadarPageIsTitledWithTheRadarsLevelAndTheRunEndsAtOnce) {
  const std::string name = Zov::Extension::ToLocalize(Node::OpenUiModuleRadar::kTitle);
  struct Case {
    const char* name;
    int32_t level;  // -1: no radar
    std::string title;
  };
  // The order matters: the store is not reset between cases, so a radar registered by one would
  // still be there for the next. Without a radar the level part is empty but its separating space
  // stays, so the title is " " + name; level 5 gives "Lv.5 " + name.
  const std::vector<Case> cases = {
      {"no radar", -1, " " + name},
      {"a radar at level 5", 5, "Lv.5 " + name},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The -1 case skips this block and leaves the store without a radar record. Otherwise the
    // record goes in before the node is created, so the level is there when the title is made.
    if (c.level >= 0) {
      auto record = std::make_shared<Zov::Data::Source::Packet::radar_module>();
      record->module_id = "radar";
      record->module_type = "radar";
      record->level = c.level;
      Zov::Data::Manager::Module::Resister(record);
      Zov::Data::Manager::UpdateSourceData({record});
      StepFrames(2);
    }
    ZovTest::LogCapture logs;
    std::vector<ResultEndProcess> ends;
    // The node is made from its table key, not its class; the log check below proves that 30012
    // leads to the radar's node.
    Zov::Shortcut::Shortcut::CreateByDefineKey(30012)
        ->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r); })
        .Execute();
    // Checked before any frame is stepped, so it passes only if Execute itself reports the end.
    EXPECT_EQ(ends, std::vector<ResultEndProcess>{ResultEndProcess::Success}) << "ends in the frame it starts";
    EXPECT_TRUE(logs.Has("Zov.Shortcut.Node.OpenUiModuleRadar"));
    StepFrames(4);
    auto page = Zov::UI_::GetTopContent<Page>();
    ASSERT_TRUE(page);
    // The title label belongs to the content page around the radar page, so it is reached through
    // the parent.
    auto shell = page->ParentPage().As<Zov::Scene::Ui::UiContentPage>();
    ASSERT_TRUE(shell && shell->labelTitle);
    EXPECT_EQ(shell->labelTitle->text(), c.title);
    // Leaves the page, so that the next case does not find this one's on top with the old title.
    Zov::UI_::ContentRoot()->Back();
    StepFrames(4);
  }
}

}  // namespace
}  // namespace RadarNodeTest
