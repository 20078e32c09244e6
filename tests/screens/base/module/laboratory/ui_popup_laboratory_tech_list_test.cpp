// The level list of a technology group: one row per grade in grade order,
// each with its level text, its effect and its power gain.
#include <gtest/gtest.h>

#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/widgets/label.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_tech_list.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/widgets/common/common_fixture.h"

namespace TechListTest {
namespace {

using Zov::Scene::Ui::Content::Module::Laboratory::Popup::UiPopupLaboratoryTechList;

class TechListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupLaboratoryTechList"});
    // Rows out of grade order: the list follows the grades.
    ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(
        R"([{"KEY":1003,"GROUP":10,"GRADE":3,"CATEGORY":1,"INF":12000,"VALUE":1500},
            {"KEY":1001,"GROUP":10,"GRADE":1,"CATEGORY":1,"INF":5,"VALUE":10},
            {"KEY":1005,"GROUP":10,"GRADE":5,"CATEGORY":1,"INF":0,"VALUE":0},
            {"KEY":1002,"GROUP":10,"GRADE":2,"CATEGORY":1,"INF":50,"VALUE":20},
            {"KEY":1004,"GROUP":10,"GRADE":4,"CATEGORY":1,"INF":700,"VALUE":40000}])",
        false));
    Zov::Data::Manager::Common::Technology()->Initialize();
  }
  void TearDown() override {
    Zov::Table::Manager::skill_lab.dicData.Clear();
    CommonFixture::TearDown();
  }
};

TEST_F(TechListTest, OneRowPerGradeInGradeOrder) {
  auto popup = OpenPopup<UiPopupLaboratoryTechList>();
  ASSERT_TRUE(popup);
  auto* group = Zov::Data::Manager::Common::Technology()->Groups().Get(10).get();
  popup->Set(group);
  std::vector<std::string> levels, powers, effects;
  for (const auto& row : popup->Rows()) {
    levels.push_back(row->labelLevel->text());
    powers.push_back(row->labelPower->text());
    effects.push_back(row->labelName->text());
  }
  std::vector<std::string> expectedLevels;
  for (int g = 1; g <= 5; ++g) expectedLevels.push_back(Zov::Scene::Ui::Extension::ToLevel(g));
  EXPECT_EQ(levels, expectedLevels);
  // Each grade's own effect value, not one row's for all.
  EXPECT_EQ(effects, (std::vector<std::string>{"10", "20", "1,500", "40,000", "0"}));
  EXPECT_EQ(powers, (std::vector<std::string>{"+5", "+50", "+12,000", "+700", "+0"}));
  // Set again: the rows are rebuilt, not added.
  popup->Set(group);
  EXPECT_EQ(popup->Rows().size(), 5u);
}

}  // namespace
}  // namespace TechListTest
