// The map structures' services as the started client installs them: a scout
// command opens the scout popup filled from the object, and its confirmation
// runs the object's own scout action.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/fleet_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "field/structures/station.h"
#include "field/structures/structures_fixture.h"
#include "platform/widgets/player_text.h"
#include "startup/session/structure_services.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/fleets/ui_popup_depart_scout.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"

namespace StructureServicesTest {
namespace {

using StructuresTest::StructuresFixture;
namespace P = StructuresTest::P;
namespace Object = StructuresTest::Object;
using StructuresTest::Kind;
using Scout = Zov::Scene::Ui::Content::Field::Popup::UiPopupDepartScout;

class StructureServicesTest : public StructuresFixture {
 protected:
  std::vector<std::string> ExtraFrames() const override { return {"UiPopupDepartScout"}; }
  void SetUp() override {
    StructuresFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"3"}])",
                                                           false));
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{})});
    // The client's own scout popups in place of the fixture's recorders.
    Object::StructureSeams().OpenDepartScout = nullptr;
    Object::StructureSeams().OpenDepartScoutFor = nullptr;
    Zov::Startup::InstallStructureServices();
  }
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    StructuresFixture::TearDown();
  }
};

TEST_F(StructureServicesTest, AStationsScoutCommandOpensThePopupWhoseConfirmationScoutsIt) {
  auto e = Entity<P::station_MapEntity>("station", "x-1", 1, 120, 340);
  e->owner = Person("x-1", "Rival", 7, "AL");
  e->level = 12;
  auto station = Show<Object::Station>(e);
  ASSERT_TRUE(station);
  station->Selected(true);
  StepFrames(2);
  TapButton(Kind::scouting);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<Scout>();
  ASSERT_TRUE(popup) << "the scout popup opens";
  ASSERT_TRUE(popup->IsOpened());
  ASSERT_TRUE(popup->LabelName && popup->LabelName->label);
  EXPECT_EQ(popup->LabelName->label->text(), Widgets::EscapeMarkup(station->Name()))
      << "the object's name, its guild's tag with it";
  EXPECT_NE(station->Name(), e->Name());
  ASSERT_TRUE(popup->LabelCoordinates && popup->LabelCoordinates->label);
  EXPECT_EQ(popup->LabelCoordinates->label->text(), "X : 120 Y : 340");
  TakeCalls();
  Tap(popup->BtnScout->button);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/depart_scout"});
  EXPECT_NE(LastBody().find(R"("target_entity_id":"x-1")"), std::string::npos) << LastBody();
}

// The kinds that name their target themselves (an occupant with its tag, a
// base's name card) fill the popup's explicit form; its confirmation runs
// their scout action.
TEST_F(StructureServicesTest, AScoutWithItsTargetGivenOutrightShowsThatNameAndCell) {
  int scouts = 0;
  Object::StructureSeams().OpenDepartScoutFor("x-1", "[RV] Rival", Engine::Vector2Int{5, 6}, "", false,
                                              [&scouts] { ++scouts; });
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<Scout>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelName->label->text(), Widgets::EscapeMarkup("[RV] Rival"));
  EXPECT_EQ(popup->LabelCoordinates->label->text(), "X : 5 Y : 6");
  Tap(popup->BtnScout->button);
  Settle();
  EXPECT_EQ(scouts, 1);
}

// The assemble popup's hand-over, as the started client installs it: the
// dispatch page opens titled for the assemble, with the object as its target
// and the chosen waiting time.
class AssembleServiceTest : public StructureServicesTest {
 protected:
  std::vector<std::string> ExtraFrames() const override {
    return {"UiPopupDepartScout", "UiDepartSetting", "UiPopupDepartPowerUp", "UiDepartSettingSortSelect",
            "UiPopupDepartSettingSortSelect", "UiFrameDepartSelectedCaptainItem", "UiDepartSettingDepartInfo",
            "UiDepartSettingTargetInfo", "UiCaptainSelect", "UiFrameItemList"};
  }
  void SetUp() override {
    Object::StructureSeams().OpenDepartAssembleCreate = nullptr;
    StructureServicesTest::SetUp();
    Object::StructureSeams().OpenDepartAssembleCreate = nullptr;
    Zov::Startup::InstallStructureServices();
  }
};

TEST_F(AssembleServiceTest, TheHandOverOpensTheDispatchPageOnTheTargetWithTheWaitingTime) {
  auto e = Entity<P::station_MapEntity>("station", "x-1", 1, 120, 340);
  e->owner = Person("x-1", "Rival", 9);
  auto station = Show<Object::Station>(e);
  ASSERT_TRUE(station);
  ASSERT_TRUE(Object::StructureSeams().OpenDepartAssembleCreate);
  Object::StructureSeams().OpenDepartAssembleCreate(101662, station, 1800);
  StepFrames(3);
  auto page = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting>();
  ASSERT_TRUE(page) << "the dispatch page opens as a content page";
  EXPECT_EQ(page->assemble_wait_time, 1800);
}

}  // namespace
}  // namespace StructureServicesTest
