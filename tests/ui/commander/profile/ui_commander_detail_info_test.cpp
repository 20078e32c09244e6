// The commander's detail page as the commander page's detail button opens
// it: the information block, the life and battle tabs (every opening starts
// on life), and the ability rows with their show rule and units.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/commander/profile/ui_commander.h"
#include "ui/commander/profile/ui_commander_detail_info.h"
#include "ui/commander/profile/ui_frame_commander_info.h"
#include "ui/commander/profile/ui_frame_info_list.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderDetailTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Detail = Zov::Scene::Ui::Content::Commander::UiCommanderDetailInfo;
using Zov::Extension::ToLocalize;

class CommanderDetailTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // Two life rows (one shown only with a bonus) and one battle row; the
    // ability rows give the units.
    ASSERT_TRUE(T::Manager::detail_info.LoadTable(
        R"([{"KEY":1,"KIND":1,"_NAME":100448,"ABILITY_KEY":10,"_DESC2":100111,"SHOW":0},
            {"KEY":2,"KIND":1,"_NAME":100334,"ABILITY_KEY":10,"_DESC2":0,"SHOW":1},
            {"KEY":3,"KIND":2,"_NAME":100334,"ABILITY_KEY":10,"_DESC2":0,"SHOW":0}])",
        false));
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(R"([{"KEY":10,"TYPE":"1","ABILITY":"1","TARGET":"0"}])", false));
    Open({"UiCommander", "UiCommanderDetailInfo"});
    auto commander = std::make_shared<P::Commander>();
    commander->level = 4;
    commander->nickname = "Rook";
    commander->nation = "KR";
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  }
  void TearDown() override {
    T::Manager::detail_info.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<Detail> OpenFromTheCommanderPage() {
    auto page = Zov::UI_::OpenContent<Zov::Scene::Ui::Content::Commander::UiCommander>();
    StepFrames(25);
    if (!page) return {};
    Tap(page->buttonDetailInfo);
    StepFrames(25);
    return Zov::UI_::GetTopContent<Detail>();
  }
  static std::vector<std::string> Rows(const Ref<Detail>& detail) {
    std::vector<std::string> rows;
    for (const auto& row : detail->frameInfoList->Rows()) {
      rows.push_back(row->labelTitle->text() + " = " + row->labelValue->text() + " (" +
                     std::to_string(row->Lines().size()) + " lines)");
    }
    return rows;
  }
};

TEST_F(CommanderDetailTest, TheDetailButtonOpensThePageOnTheLifeTab) {
  auto detail = OpenFromTheCommanderPage();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->labelAbilityInfoTitle->text(), ToLocalize(100447));
  EXPECT_EQ(detail->labelMenuOn.at(0)->text(), ToLocalize(100448));
  EXPECT_EQ(detail->labelMenuOff.at(1)->text(), ToLocalize(100334));
  EXPECT_EQ(detail->uiframeCommanderInfo->labelUserName->text(), "Rook");
  EXPECT_EQ(detail->uiframeCommanderInfo->labelLevel->text(), "4");
  // No source gives anything: the row shown at any total says 0 and its unit,
  // the row shown only with a bonus is left out.
  EXPECT_EQ(Rows(detail), (std::vector<std::string>{ToLocalize(100448) + " = 0 " + ToLocalize(100111) + " (0 lines)"}));

  auto battle = detail->togglegroupMenu->transform()->Find("tabBattle");
  ASSERT_TRUE(battle);
  Tap(battle->sceneObject()->GetComponent<DevKit_::Toggle_::ElementToggle>());
  EXPECT_EQ(Rows(detail), (std::vector<std::string>{ToLocalize(100334) + " = 0  (0 lines)"}));

  // Opened again, the page starts on the life tab.
  detail->Close();
  StepFrames(25);
  detail = OpenFromTheCommanderPage();
  ASSERT_TRUE(detail);
  EXPECT_EQ(Rows(detail).size(), 1u);
  EXPECT_EQ(Rows(detail).front().rfind(ToLocalize(100448), 0), 0u);
}

}  // namespace
}  // namespace CommanderDetailTest
