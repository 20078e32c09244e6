// Another player's captain, as the chat hands it over by name: the header,
// each skill once at its unlock star with its level or its unlock
// condition, the maximum-level mark, the six slots (an id without detail
// left empty), and the parts reused when it opens again.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_popup_captain_other_info.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace CaptainOtherInfoTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace MP = Zov::Scene::Ui::Content::Module::MotherTower::Popup;
using Engine::Ref;
using Zov::Extension::ToLocalize;

class CaptainOtherInfoTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainOtherInfo"});
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // Star 1 has atk and fire, star 3 adds guard; the captain shown is at
    // star 3 with atk at its top level (3) and fire, not guard.
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"rin","USE":1,"GRADE":3,"KIND":1,"_NAME":100200}])", false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"rin_1","LIST_KEY":"rin","STAR":1,"ABILITY1":"atk","ABILITY2":"fire","ABILITY3":"none"},
            {"KEY":"rin_3","LIST_KEY":"rin","STAR":3,"ABILITY1":"guard","ABILITY2":"atk","ABILITY3":"none"}])",
        false));
    ASSERT_TRUE(T::Manager::skill_hero.LoadTable(
        R"([{"KEY":"atk","_NAME":100331,"MAX_LEVEL":3},{"KEY":"fire","_NAME":100337,"MAX_LEVEL":1},
            {"KEY":"guard","_NAME":100335,"MAX_LEVEL":5}])",
        false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":160107,"KIND":16,"CODE":1601,"LEVEL":7}])", false));
  }
  void TearDown() override {
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::skill_hero.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  static P::OtherHero Shared() {
    P::OtherHero hero;
    hero.hero_id = "rin_3";
    hero.level = 12;
    hero.skills["atk"] = 3;
    hero.skills["fire"] = 1;
    hero.equips["1601"] = "w1";
    hero.equips["1603"] = "lost";
    P::EquipItem weapon;
    weapon.id = "w1";
    weapon.item_key = 160107;
    weapon.grade = 2;
    hero.equipment_detail["w1"] = weapon;
    return hero;
  }
  // Opened as the chat opens it: by class name, the captain sent by name.
  Ref<MP::UiPopupCaptainOtherInfo> OpenShared(const P::OtherHero& hero = Shared()) {
    auto type = Zov::UI_::FrameClassByName(MP::UiPopupCaptainOtherInfo::FullName);
    if (!type) return {};
    auto popup = Zov::UI_::OpenPopUp(*type, false, true);
    if (!popup) return {};
    Engine::Messages::Send(popup->sceneObject(), "SetContent", hero);
    StepFrames(25);
    return popup.As<MP::UiPopupCaptainOtherInfo>();
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(CaptainOtherInfoTest, TheSharedCaptainShowsItsSkillsByUnlockStarAndItsSlots) {
  auto popup = OpenShared();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->uiframeInfo->labelName->text(), ToLocalize(100200));
  EXPECT_EQ(popup->uiframeInfo->labelLevel->text(), "Lv.12");
  size_t lit = 0;
  for (const auto& star : popup->uiframeInfo->spriteStars) lit += star->enabled() ? 1 : 0;
  EXPECT_EQ(lit, 3u);

  struct Row {
    std::string name;
    std::string condition;
    bool maxMark;
  };
  std::vector<Row> shown;
  for (const auto& skill : popup->Skills()) {
    shown.push_back({skill->labelName->text(), skill->labelCondition->text(), skill->labelMaxLevel->enabled()});
  }
  ASSERT_EQ(shown.size(), 3u) << "each skill once";
  EXPECT_EQ(shown[0].name, "Lv.3 " + ToLocalize(100331));
  EXPECT_TRUE(shown[0].maxMark) << "atk is at its top level";
  EXPECT_EQ(shown[1].name, "Lv.1 " + ToLocalize(100337));
  EXPECT_FALSE(shown[1].maxMark) << "a skill whose top is level 1 shows no mark";
  EXPECT_EQ(shown[1].condition, "");
  EXPECT_EQ(shown[2].name, "Lv.1 " + ToLocalize(100335)) << "guard, not held, at level 1, comes last (star 3)";
  EXPECT_EQ(shown[2].condition, "Unlocked at 3 stars");

  const auto& cells = popup->uiframeEquip->uiframeEquipItems;
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_TRUE(Shown(cells[0]->widgetLevel)) << "the weapon";
  EXPECT_EQ(cells[0]->labelLevel->text(), "Lv.7");
  EXPECT_FALSE(Shown(cells[2]->widgetLevel)) << "an id without detail stays empty";
  EXPECT_FALSE(Shown(cells[5]->widgetLevel));

  // Opened again, the same parts come back from the pools.
  const auto first = popup->Skills().front();
  Engine::Messages::Send(popup->sceneObject(), "SetContent", Shared());
  StepFrames(2);
  ASSERT_EQ(popup->Skills().size(), 3u);
  bool reused = false;
  for (const auto& skill : popup->Skills()) reused = reused || skill == first;
  EXPECT_TRUE(reused);
  EXPECT_EQ(popup->Titles().size(), 2u);
}

// A captain without its rows (no base row, or a base row whose list has no
// row) leaves every header text empty, the level too, and lists no skill;
// the titles and the slots still show.
TEST_F(CaptainOtherInfoTest, ACaptainWithoutItsRowsLeavesTheHeaderEmpty) {
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"rin_1","LIST_KEY":"rin","STAR":1,"ABILITY1":"atk"},{"KEY":"lost_1","LIST_KEY":"lost","STAR":2,"ABILITY1":"atk"}])",
      false));
  for (const char* id : {"gone_9", "lost_1"}) {
    SCOPED_TRACE(id);
    auto hero = Shared();
    hero.hero_id = id;
    auto popup = OpenShared(hero);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->uiframeInfo->labelName->text(), "");
    EXPECT_EQ(popup->uiframeInfo->labelLevel->text(), "");
    EXPECT_EQ(popup->uiframeInfo->labelKind->text(), "");
    EXPECT_EQ(popup->Titles().size(), 2u);
    EXPECT_EQ(popup->uiframeEquip->uiframeEquipItems.size(), 6u);
    EXPECT_TRUE(Shown(popup->uiframeEquip));
    popup->Close();
    StepFrames(25);
  }
}

}  // namespace
}  // namespace CaptainOtherInfoTest
