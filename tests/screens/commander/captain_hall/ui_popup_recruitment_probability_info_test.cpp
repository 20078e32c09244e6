// The recruitment drop rates: an item that several rows (or both codes of a
// recruitment) can give is listed once with the summed chance, strongest
// grades first; chances show at most four decimals without trailing zeros;
// grades without a colour label draw white; items without a row are left out.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/commander/captain_hall/ui_popup_recruitment_probability_info.h"
#include "ui/widgets/common/common_fixture.h"

namespace RecruitmentProbabilityTest {
namespace {

namespace T = Zov::Table;
using Engine::Ref;
using Info = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupRecruitmentProbabilityInfo;
using List = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiFrameScrollViewProbabilityList;
using Row = Zov::Scene::Ui::Content::Module::MotherTower::UiFrameScrollViewItemProbability;

class RecruitmentProbabilityTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupRecruitmentProbabilityInfo"});
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":31,"GRADE":3,"_NAME":500013},{"KEY":52,"GRADE":5,"_NAME":500015},{"KEY":53,"GRADE":5,"_NAME":500017},
            {"KEY":90,"GRADE":0,"_NAME":500013},{"KEY":12,"GRADE":1,"_NAME":500015}])",
        false));
    // Item 31 under both normal codes; 52 and 53 of grade 5 (53 from the lower
    // code); item 77 has no row; 12 only in the advanced recruitment.
    ASSERT_TRUE(T::Manager::item_gacha.LoadTable(
        R"([{"KEY":1,"CODE":11,"ITEM":52,"SHOW_DICE":2.5},{"KEY":2,"CODE":10,"ITEM":31,"SHOW_DICE":10.25},
            {"KEY":3,"CODE":10,"ITEM":53,"SHOW_DICE":1.123456},{"KEY":4,"CODE":11,"ITEM":31,"SHOW_DICE":4.75},
            {"KEY":5,"CODE":10,"ITEM":77,"SHOW_DICE":5},{"KEY":6,"CODE":11,"ITEM":90,"SHOW_DICE":3},
            {"KEY":7,"CODE":12,"ITEM":12,"SHOW_DICE":100}])",
        false));
  }
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::item_gacha.dicData.Clear();
    CommonFixture::TearDown();
  }
};

TEST_F(RecruitmentProbabilityTest, EachItemIsListedOnceWithItsSummedChanceStrongestFirst) {
  auto popup = OpenPopup<Info>();
  ASSERT_TRUE(popup);
  popup->SetContent(true);
  StepFrames(3);
  EXPECT_EQ(popup->labelTitle->text(), Zov::Extension::ToLocalize(Info::kTextNormal));
  const auto& list = popup->probabilityList;
  std::vector<std::pair<int32_t, double>> shown;
  for (const auto& info : list->Informations()) shown.emplace_back(info.ItemKey, info.Dice);
  // Grade 5 first (the lower code's first), then grade 3 summed over both codes, then grade 0.
  ASSERT_EQ(shown.size(), 4u) << "item 77 has no item row";
  EXPECT_EQ(shown[0].first, 53);
  EXPECT_EQ(shown[1].first, 52);
  EXPECT_EQ(shown[2].first, 31);
  EXPECT_DOUBLE_EQ(shown[2].second, 15.0);
  EXPECT_EQ(shown[3].first, 90);

  // The drawn rows: the chance text and the grade's colour (white without one).
  std::map<std::string, Engine::Color> drawn;
  for (const auto& row : list->GetComponentsInChildren<Row>()) {
    if (row.Get() == list->itemTemplate.Get() || !row->sceneObject()->activeInHierarchy()) continue;
    drawn[row->labelProbability->text()] = row->labelProbability->color;
  }
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn.count("1.1235%"), 1u);
  EXPECT_EQ(drawn.count("2.5%"), 1u);
  EXPECT_EQ(drawn.count("15%"), 1u);
  ASSERT_EQ(drawn.count("3%"), 1u);
  EXPECT_EQ(drawn["2.5%"], list->GetGradeColor(5));
  EXPECT_NE(list->GetGradeColor(5), Engine::Color::white()) << "grade 5 has its colour";
  EXPECT_EQ(drawn["3%"], Engine::Color::white()) << "grade 0 has no colour label";
  EXPECT_EQ(list->GetGradeColor(7), Engine::Color::white());

  popup->SetContent(false);
  StepFrames(3);
  EXPECT_EQ(popup->labelTitle->text(), Zov::Extension::ToLocalize(Info::kTextAdvanced));
  ASSERT_EQ(popup->probabilityList->Informations().size(), 1u);
  EXPECT_EQ(popup->probabilityList->Informations()[0].ItemKey, 12);
}

TEST_F(RecruitmentProbabilityTest, ChancesShowAtMostFourDecimalsWithoutTrailingZeros) {
  struct Case {
    double dice;
    const char* text;
  };
  // 1/32 and 3/32 are exact midpoints at the fourth decimal: each goes to its
  // even neighbour.
  for (const auto& c : std::vector<Case>{{12.5, "12.5%"}, {3, "3%"}, {0.123449, "0.1234%"}, {0.00004, "0%"},
                                          {33.33333, "33.3333%"}, {0.03125, "0.0312%"}, {0.09375, "0.0938%"}}) {
    EXPECT_EQ(List::ProbabilityText(c.dice), c.text) << c.dice;
  }
}

// Made, the popup is titled for no recruitment until it is given one; both
// the close and the confirm button close it.
TEST_F(RecruitmentProbabilityTest, TheConfirmAndTheCloseButtonCloseThePopup) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "confirm" : "close");
    auto popup = OpenPopup<Info>();
    ASSERT_TRUE(popup);
    if (confirm) {
      EXPECT_EQ(popup->labelTitle->text(), Zov::Extension::ToLocalize(Info::kTextTitleDefault));
    }
    EXPECT_EQ(popup->labelConfirm->text(), Zov::Extension::ToLocalize(Info::kTextConfirm));
    popup->SetContent(false);
    StepFrames(3);
    Tap(confirm ? popup->buttonConfirm : popup->buttonClose);
    StepFrames(25);
    EXPECT_FALSE(popup->IsOpened());
  }
}

}  // namespace
}  // namespace RecruitmentProbabilityTest
