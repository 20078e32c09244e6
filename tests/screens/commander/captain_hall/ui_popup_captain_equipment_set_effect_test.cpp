// The active sets popup: most pieces first whatever the SORT, each set's
// options in their reached (on) or unreached (off) look, and the frames
// going back to the pool when the popup is filled again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/manager.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "captain_pieces.h"
#include "screens/commander/captain_hall/ui_frame_captain_equipment_set_effect.h"
#include "ui/content/module/mother_tower/ui_frame_captain_equipment_slot.h"
#include "ui/kit/ui_helper.h"
#include "ui/widgets/common/common_fixture.h"

namespace CaptainSetEffectTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using SetPopup = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainEquipmentSetEffect;
using Zov::Extension::ToLocalize;

class CaptainSetEffectTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainEquipmentSetEffect"});
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"rin","USE":1,"GRADE":3}])", false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(R"([{"KEY":"rin_1","LIST_KEY":"rin","STAR":1}])", false));
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(R"([{"KEY":9001,"_DESC1":100331,"_DESC2":0}])", false));
    // Set 1 (SORT 1): options at 2 and 4 pieces; set 2 (SORT 9): one option at 2 pieces.
    ASSERT_TRUE(T::Manager::item_captain_equip_set.LoadTable(
        R"([{"KEY":1,"SORT":1,"LEVEL":5,"_NAME":102984,"OPTION_1_NUM":2,"OPTION_1_ABILITY":9001,"OPTION_1_VALUE":5,
             "OPTION_2_NUM":4,"OPTION_2_ABILITY":9001,"OPTION_2_VALUE":8},
            {"KEY":2,"SORT":9,"LEVEL":5,"_NAME":105045,"OPTION_1_NUM":2,"OPTION_1_ABILITY":9001,"OPTION_1_VALUE":3}])",
        false));
    ASSERT_TRUE(T::Manager::item_captain_equip_info.LoadTable(R"([{"KEY":161001,"SET_KEY":1},{"KEY":162001,"SET_KEY":2}])", false));
  }
  void TearDown() override {
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    T::Manager::item_captain_equip_set.dicData.Clear();
    T::Manager::item_captain_equip_info.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // rin wearing pieces of the given item keys in slot order.
  std::shared_ptr<Zov::Data::Target::DataHero::Hero> Wearing(const std::vector<int32_t>& keys) {
    P::HeroInventory inventory;
    P::hero h;
    h.hero_id = "rin_1";
    h.hero_name = "rin";
    h.level = 30;
    CaptainHallTest::WearPieces(h, inventory, keys, "rin");
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::HeroInventory>(inventory), std::make_shared<P::Heroes>(std::vector<P::hero>{h})});
    return Zov::Data::Manager::Common::HeroList()->GetHeroByHeroListKey("rin");
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(CaptainSetEffectTest, MostPiecesComeFirstAndUnreachedOptionsShowTheirOffLook) {
  auto hero = Wearing({161001, 161001, 161001, 162001, 162001});
  ASSERT_TRUE(hero);
  auto popup = OpenPopup<SetPopup>();
  ASSERT_TRUE(popup);
  popup->SetHero(*hero);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(SetPopup::kTextTitle));
  ASSERT_EQ(popup->Visible().size(), 2u);
  const auto three = popup->Visible()[0];
  const auto two = popup->Visible()[1];
  EXPECT_EQ(three->labelName->text(), ToLocalize(102984)) << "3 pieces before the SORT 9 set of 2";
  EXPECT_EQ(three->labelLevel->text(), "Lv.5");
  EXPECT_TRUE(Shown(three->widgetOn[0]));
  EXPECT_FALSE(Shown(three->widgetOff[0]));
  EXPECT_FALSE(Shown(three->widgetOn[1])) << "4 pieces are not reached";
  EXPECT_TRUE(Shown(three->widgetOff[1]));
  EXPECT_EQ(three->labelTitleOff[1]->text(), Zov::Text::Format(ToLocalize(105037), 4));
  EXPECT_EQ(three->labelValueOn[0]->text(), "5");
  EXPECT_FALSE(Shown(three->widgetPart[2])) << "a set of two options";
  EXPECT_FALSE(Shown(popup->uiframeSetInformation)) << "the template stays hidden";

  // Filled again: the frames go back to the pool first.
  auto fewer = Wearing({162001, 162001});
  popup->SetHero(*fewer);
  ASSERT_EQ(popup->Visible().size(), 1u);
  EXPECT_EQ(popup->Visible()[0]->labelName->text(), ToLocalize(105045));
  const auto* reused = popup->Visible()[0].Get();
  EXPECT_TRUE(reused == three.Get() || reused == two.Get()) << "a pooled frame is reused";
  EXPECT_FALSE(Shown(reused == three.Get() ? two : three)) << "the other waits in the pool, hidden";

  // One piece of a set whose bonuses start at two: no set is on.
  auto one = Wearing({162001});
  popup->SetHero(*one);
  EXPECT_TRUE(popup->Visible().empty());
}


// The slot and set frames are frames of the element kit: a template names
// them by the "uiframe" prefix, as it names every other frame of the hall.
TEST_F(CaptainSetEffectTest, TheSlotAndSetFramesAreNamedAsKitFrames) {
  namespace MT = Zov::Scene::Ui::Content::Module::MotherTower;
  auto holder = Engine::SceneObject::Create("frames");
  const std::vector<std::pair<const char*, Ref<Engine::Component>>> frames = {
      {"slot", holder->AddComponent<MT::UiFrameCaptainEquipmentSlot>().As<Engine::Component>()},
      {"slots", holder->AddComponent<MT::UiFrameCaptainEquipmentSlots>().As<Engine::Component>()},
      {"set strip", holder->AddComponent<MT::UiFrameCaptainEquipmentSetEffect>().As<Engine::Component>()},
      {"one set", holder->AddComponent<MT::UiFrameCaptainEquipmentSetInformation>().As<Engine::Component>()},
  };
  for (const auto& [name, frame] : frames) {
    ASSERT_TRUE(frame) << name;
    EXPECT_EQ(DevKit_::UI_::UIHelper::GetPrefixTextByType(*frame.Get()), std::optional<std::string>("uiframe")) << name;
  }
}

}  // namespace
}  // namespace CaptainSetEffectTest
