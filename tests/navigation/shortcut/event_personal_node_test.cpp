// The personal event's node after the event centre: without the command
// centre's data or the event's row it opens nothing and says which is
// missing; short of the event's level it tells the level; else it opens the
// page titled with the event's name, which asks for its data.
#include "navigation/shortcut/nodes/event_personal_nodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/shortcut.h"
#include "screens/events/personal/ui_event_personal.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventPersonalNodeTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using V = std::vector<std::string>;
using Page = Zov::Scene::Ui::Content::Event::UiEventPersonal;
namespace P = Zov::Data::Source::Packet;

// The first test supplies the node's needs one at a time, in the order the node checks them: the
// command centre, the event's row, then the level. After each step it compares the whole toast
// list, so both the reason and the number of toasts are fixed. The second test supplies everything
// at once and follows the opened page to its title and its web call. Run returns an empty list
// when the node refuses, because a refusal reports no end.
class EventPersonalNodeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventCenter", "UiEventPersonal"});
    Zov::Data::Manager::Reset();
  }
  void TearDown() override {
    // The event rows live outside the fixture; left in place, they would hide the missing-row case
    // from a test that runs later.
    Zov::Table::Manager::event_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Registers the module before sending it through the update, then gives the store two frames, so
  // the node run next finds the level.
  void CommandCentre(int32_t level) {
    auto record = std::make_shared<P::commandcenter_module>();
    record->module_id = "cc";
    record->module_type = "commandcenter";
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    StepFrames(2);
  }
  V Run() {
    V ends;
    auto node = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiEventPersonal");
    EXPECT_TRUE(node);
    if (!node) return ends;
    node->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    // Settling twice leaves room for work that the first round sets off, such as a page opened
    // after the event centre.
    Settle();
    Settle();
    return ends;
  }
};

TEST_F(EventPersonalNodeTest, MissingDataOrLevelOpensNothingAndSaysWhy) {
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(ui->toasts, V{"[DEV] command post module data is null"});
  // Toasts pile up in the list, so it is emptied after each step to let the next comparison see
  // only its own message.
  ui->toasts.clear();

  // Level 3 is enough to get past the missing-data check but stays below the 5 used later.
  CommandCentre(3);
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(ui->toasts, V{"[DEV] event_base has no key 101"});
  ui->toasts.clear();

  // With the row loaded, only the level is left to refuse: 3 is less than 5, and the toast names
  // the 5.
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":101,"_NAME":190101,"LEVEL":5}])", false));
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(ui->toasts, V{Zov::Text::Format(Zov::Extension::ToLocalize(102872), 5)});
  EXPECT_FALSE(Zov::UI_::GetTopContent<Page>());
}

TEST_F(EventPersonalNodeTest, AtTheLevelThePageOpensTitledAndAsksForItsData) {
  // Level 5 meets a requirement of 5 exactly, so the limit itself is allowed in.
  CommandCentre(5);
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":101,"_NAME":190101,"LEVEL":5}])", false));
  EXPECT_EQ(Run(), V{"ok"});
  EXPECT_TRUE(ui->toasts.empty());
  auto page = Zov::UI_::GetTopContent<Page>();
  ASSERT_TRUE(page);
  // The title label belongs to the shell around the page, so the test goes through the parent; the
  // cast gives null for another kind of parent, which the assertion catches.
  auto shell = page->ParentPage().As<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell);
  EXPECT_EQ(shell->labelTitle->text(), Zov::Extension::ToLocalize(190101));
  const auto calls = TakeCalls();
  // The call is looked for anywhere in the list, so other requests sent on the way do not matter.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "/api/user/event/personal/get"), calls.end());
}

}  // namespace
}  // namespace EventPersonalNodeTest
