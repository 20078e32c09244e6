// The laboratory page opened by its class with the laboratory module, driven
// by taps from a category to its tree, from a tree icon to the popup that
// fits the group, and from there to the research request.
#include <gtest/gtest.h>

#include <memory>

#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "ui/base/module/laboratory/popup/ui_popup_laboratory_progress.h"
#include "ui/base/module/laboratory/popup/ui_popup_laboratory_research.h"
#include "ui/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "ui/base/module/laboratory/ui_laboratory.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace LaboratoryTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace LLaboratory = Zov::Scene::Ui::Content::Module::Laboratory;
using Engine::Ref;

// Gives each test the same small laboratory: group 10 with two grades in category 1, group 20 with
// one grade in category 2, one laboratory module and one owned technology.
class LaboratoryTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiLaboratory", "UiLaboratoryCategory", "UiLaboratoryTechTree", "UiPopupLaboratoryResearch",
          "UiPopupLaboratoryProgress", "UiPopupLaboratoryComplete", "MessageBox"});
    // A fixed clock lets a test write task times around 1'000'000 seconds and know the exact
    // progress they give.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
    ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(
        R"([{"KEY":1001,"GROUP":10,"GRADE":1,"CATEGORY":1},{"KEY":1002,"GROUP":10,"GRADE":2,"CATEGORY":1},
            {"KEY":2001,"GROUP":20,"GRADE":1,"CATEGORY":2}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::skill_lab_preview.LoadTable(
        R"([{"KEY":1,"CATEGORY":1,"ORDER":1,"GROUP1":10},{"KEY":2,"CATEGORY":2,"ORDER":1,"GROUP1":20}])", false));
    // The tables are filled before this call and the module and the owned keys are posted after
    // it; keep new rows and records in that order.
    Zov::Data::Manager::Common::Technology()->Initialize();
    auto lab = std::make_shared<P::laboratory_module>();
    lab->module_id = "lab";
    lab->module_type = "laboratory";
    lab->level = 1;
    Zov::Data::Manager::Module::Resister(lab);
    Zov::Data::Manager::UpdateSourceData({lab});
    // Owning 1001 is what makes 1002 the next grade of group 10, while group 20 has nothing owned.
    const std::vector<int32_t> owned{1001};
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OwnedTechnologies>(&owned)});
  }
  void TearDown() override {
    // The tables are static and outlive the fixture, so their rows would otherwise still be there
    // for the next test.
    Zov::Table::Manager::skill_lab.dicData.Clear();
    Zov::Table::Manager::skill_lab_preview.dicData.Clear();
    CommonFixture::TearDown();
  }
};

TEST_F(LaboratoryTest, FromACategoryToTheTreeToTheResearchRequestByTaps) {
  auto type = Zov::UI_::FrameClassByName(LLaboratory::UiLaboratory::FullName);
  ASSERT_TRUE(type);
  // The page gets the module that SetUp registered under the id "lab"; the cast to the page's type
  // is checked below before anything is tapped.
  auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(Zov::Data::Manager::Module::Get("lab")))
                  .As<LLaboratory::UiLaboratory>();
  StepFrames(3);
  ASSERT_TRUE(page && page->IsOpened());
  auto categories = page->GetTop().As<LLaboratory::UiLaboratoryCategory>();
  ASSERT_TRUE(categories);
  // One icon for each of the two categories in the preview table.
  ASSERT_EQ(categories->Icons().size(), 2u);
  // Group 10 has 1 of its 2 grades: the first category is half done.
  EXPECT_EQ(categories->Icons()[0]->labelPercentage->text(), "50%");
  Tap(categories->Icons()[0]);

  auto tree = page->GetTop().As<LLaboratory::TechTree::UiLaboratoryTechTree>();
  ASSERT_TRUE(tree) << "the category's tree is on top";
  // The preview row of category 1 names group 10 alone, so its tree has a single icon.
  ASSERT_EQ(tree->Icons().size(), 1u);
  Tap(tree->Icons()[0]);

  auto popup = Zov::UI_::GetPopUp<LLaboratory::Popup::UiPopupLaboratoryResearch>();
  ASSERT_TRUE(popup) << "a researchable group opens the research popup";
  EXPECT_EQ(popup->TechGroup->Id(), 10);
  StepFrames(25);
  // Empties the record of calls, so that the list compared below holds only what the research
  // button sends.
  TakeCalls();
  Tap(popup->ButtonResearch);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/tech_laboratory/start_research"});
  // The request carries the key of the grade to be gained, 1002, and not the owned 1001 or the
  // group's id 10.
  EXPECT_NE(bodies.back().find(R"("research_key":1002)"), std::string::npos) << bodies.back();
}

}  // namespace
}  // namespace LaboratoryTest

namespace LaboratoryTest {
namespace {

// The router by the group's state, and the gold finish of a running research
// through the wrap-up popup.
TEST_F(LaboratoryTest, EachGroupGoesToThePopupOfItsState) {
  namespace Popup = LLaboratory::Popup;
  auto* tech = Zov::Data::Manager::Common::Technology().get();
  // Researchable: the research popup.
  LLaboratory::UiLaboratory::ControlTechPopup(tech->Groups().Get(10).get());
  StepFrames(3);
  EXPECT_TRUE(Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryResearch>());

  // Researching (its next grade is under research): the progress popup, the research popup closed.
  auto record = std::make_shared<P::tech_researchTaskNet>();
  record->task_id = "t";
  record->task_type = "tech_research";
  record->owner_module_id = "lab";
  // Started 600 seconds ago with 1800 still to go: 600 / 2400 is the 0.25 expected of the progress
  // bar.
  record->time_start = 1'000'000 - 600;
  record->time_end = 1'000'000 + 1800;
  record->origin_end_time = 1'000'000 + 1800;
  // This key ties the task to group 10, as it is the grade after the owned 1001.
  record->research_key = 1002;
  Zov::Data::Manager::Task::Register(record);
  Zov::Data::Manager::UpdateSourceData({record});
  LLaboratory::UiLaboratory::ControlTechPopup(tech->Groups().Get(10).get());
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryResearch>());
  auto progress = Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryProgress>();
  ASSERT_TRUE(progress);
  EXPECT_NEAR(progress->progressbar->value(), 0.25f, 0.01f) << "10 of 40 minutes";

  // Complete: the complete popup, the progress popup closed.
  const std::vector<int32_t> owned{1001, 1002};
  // The test does not withdraw the research task first; owning both grades of the group is what is
  // expected to make it complete.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OwnedTechnologies>(&owned)});
  LLaboratory::UiLaboratory::ControlTechPopup(tech->Groups().Get(10).get());
  StepFrames(3);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryProgress>());
  auto complete = Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryComplete>();
  ASSERT_TRUE(complete);
  EXPECT_EQ(complete->LabelLevelValue->text(), "2");
}

}  // namespace
}  // namespace LaboratoryTest
