// The captain status popup: six values for any captain, and for an acquired
// one what four of them do (command rounded down, the others to one decimal
// with the unit), with a missing scale reading 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "screens/commander/captain_hall/ui_popup_captain_status.h"
#include "ui/widgets/common/common_fixture.h"

namespace CaptainStatusTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Status = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainStatus;
using Zov::Extension::ToLocalize;

// Fixture with two captains in the tables and one in the store. rin is posted as a hero record and
// so counts as acquired, while vex has table rows but no record. Both tests read from this one
// setup.
class CaptainStatusTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainStatus"});
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"rin","USE":1,"GRADE":3},{"KEY":"vex","USE":1,"GRADE":2}])", false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"rin_1","LIST_KEY":"rin","STAR":1},{"KEY":"vex_1","LIST_KEY":"vex","STAR":1}])", false));
    // Level 4 of rin: command 7.9 after scaling, speed 12.34, attack 12, defence unscaled.
    ASSERT_TRUE(T::Manager::hero_status.LoadTable(
        R"([{"KEY":"rin_04","CMD_1":7.9,"SPD_1":6.17,"ATK_1":4,"DEF_1":5,"_CMD_1":1234,"_SPD_1":61,"_ATK_1":40,"_DEF_1":50,"_CHA_1":7,"_DEV_1":8},
            {"KEY":"vex_01","_CMD_1":2500}])",
        false));
    // Scales that multiply the unprefixed stats of the level row: CMD 7.9 x 1 = 7.9, SPD 6.17 x 2
    // = 12.34, ATK 4 x 3 = 12. There is no DEF row on purpose, so DEF_1 of 5 must come out as 0.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"CMD","VALUE":"1"},{"KEY":"SPD","VALUE":"2"},{"KEY":"ATK","VALUE":"3"}])", false));
    // hero_id names the hero_base row, hero_name the hero_list row, and level 4 leads to the
    // status row rin_04, so the three must stay in step with the JSON above.
    P::hero rin;
    rin.hero_id = "rin_1";
    rin.hero_name = "rin";
    rin.level = 4;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{rin})});
  }
  void TearDown() override {
    // The tables are static and outlive the fixture, so rows left here would reach tests that run
    // later in the same process.
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::hero_status.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Reads the labels in order. A null label becomes "?", so a missing one fails the comparison at
  // its place instead of crashing the test.
  static std::vector<std::string> Texts(const std::vector<Engine::Ref<Widgets::Label>>& labels) {
    std::vector<std::string> out;
    for (const auto& l : labels) out.push_back(l ? l->text() : "?");
    return out;
  }
};

TEST_F(CaptainStatusTest, AnAcquiredCaptainShowsWhatItsStatsDo) {
  auto popup = OpenPopup<Status>();
  ASSERT_TRUE(popup);
  auto hero = Zov::Data::Manager::Common::HeroList()->GetHeroByHeroListKey("rin");
  ASSERT_TRUE(hero && hero->IsAccquired());
  popup->SetContent(hero.get());
  EXPECT_EQ(popup->labelName->text(), ToLocalize(Status::kTextName));
  // These are the underscored columns of rin_04, unscaled, with thousands grouped: _CMD_1 of 1234
  // reads " : 1,234".
  EXPECT_EQ(Texts(popup->labelValue), (std::vector<std::string>{" : 1,234", " : 61", " : 40", " : 50", " : 7", " : 8"}));
  const std::string unit = ToLocalize(Status::kTextSpeedUnit);
  // 7.9 drops to "7" without a unit, 12.34 becomes "12.3", and a whole 12 shows no ".0". The last
  // two values have no description and stay empty.
  EXPECT_EQ(Texts(popup->labelDescriptionValue),
            (std::vector<std::string>{"7", "12.3" + unit, "12" + unit, "0" + unit, "", ""}))
      << "command rounded down; DEF has no scale";
  EXPECT_EQ(popup->labelDescription[0]->text(), ToLocalize(100968));
  EXPECT_EQ(popup->labelDescription[4]->text(), "");
}

TEST_F(CaptainStatusTest, ACaptainNotAcquiredOrNoneShowsValuesOnly) {
  auto popup = OpenPopup<Status>();
  ASSERT_TRUE(popup);
  auto vex = Zov::Data::Manager::Common::HeroList()->GetHeroByHeroListKey("vex");
  // The lookup finds vex although no record was posted, so being in the list does not mean being
  // acquired.
  ASSERT_TRUE(vex);
  popup->SetContent(vex.get());
  EXPECT_EQ(popup->labelValue[0]->text(), " : 2,500");
  EXPECT_EQ(Texts(popup->labelDescription), (std::vector<std::string>(6, "")));
  EXPECT_EQ(Texts(popup->labelDescriptionValue), (std::vector<std::string>(6, "")));
  // Same open popup: the 2,500 drawn for vex must give way to 0 when there is no captain.
  popup->SetContent(nullptr);
  EXPECT_EQ(Texts(popup->labelValue), (std::vector<std::string>(6, " : 0")));
}

}  // namespace
}  // namespace CaptainStatusTest
