// Commander skill icons and their slot over a fixture skill table: the
// active and passive backgrounds, the new mark, the display states, a
// skill id without a row, and giving the icon back to the pool.
#include "ui/widgets/icons/ui_icon_commander_skill.h"

#include <gtest/gtest.h>

#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "icon_fixture.h"
#include "platform/widgets/sprite.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace IconsTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::UiIconCommanderSkill;
using Zov::Scene::Ui::Content::UiCommanderSkillIcon;
using UiCommanderSkillIconState = UiCommanderSkillIcon::IconState;
namespace TTable = Zov::Table;

// Loads three skill rows and puts one skill slot on the fixture's object, with that object as the
// parent of its icon. Tests fill the slot with SetIcon and then read the icon it holds. The row
// with ACTIVE 2 is neither active (1) nor passive (0).
class UiCommanderSkillTest : public IconFixture {
 protected:
  void SetUp() override {
    IconFixture::SetUp();
    ASSERT_TRUE(TTable::Manager::skill_commander.LoadTable(R"([
      {"KEY":101,"ICON":"skill_strike","ACTIVE":1},
      {"KEY":102,"ICON":"skill_armour","ACTIVE":0},
      {"KEY":103,"ICON":"skill_odd","ACTIVE":2}])",
                                                      false));
    skill = slot->sceneObject()->AddComponent<UiCommanderSkillIcon>();
    skill->IconRoot = slot->transform();
  }
  void TearDown() override {
    // The table is static, so its rows are dropped before the next test loads its own.
    TTable::Manager::skill_commander.dicData.Clear();
    IconFixture::TearDown();
  }
  Ref<UiCommanderSkillIcon> skill;
};

TEST_F(UiCommanderSkillTest, BackgroundsByKindAndTheDisplayStates) {
  struct Case {
    int32_t id;
    bool isNew;
    UiCommanderSkillIconState state;
    bool active, passive, gray, effect;
  } cases[] = {
      {101, true, UiCommanderSkillIconState::Enable, true, false, false, false},
      {102, false, UiCommanderSkillIconState::Disable, false, true, true, false},
      {101, false, UiCommanderSkillIconState::Activated, true, false, false, true},
      {102, true, UiCommanderSkillIconState::Cooltime, false, true, false, false},
      {103, false, UiCommanderSkillIconState::Enable, false, false, false, false},  // neither kind: neither background
  };
  for (const auto& c : cases) {
    // One slot goes through all the cases without a reset. Rows 101 and 102 alternate, so the
    // backgrounds must swap each time, the grey look of the second case must go in the third, and
    // the effect of the third in the fourth.
    skill->SetIcon(c.id, c.isNew, c.state);
    auto icon = skill->IconCommanderSkill();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->SkillId(), c.id);
    EXPECT_EQ(icon->spriteBgActiveSkill->enabled(), c.active) << c.id;
    EXPECT_EQ(icon->spriteBgNormalSkill->enabled(), c.passive) << c.id;
    EXPECT_EQ(icon->GrayScaleIcon()->isGray(), c.gray) << c.id;
    EXPECT_EQ(Shown(icon->widgetFxActiveOn), c.effect) << c.id;
    EXPECT_EQ(Shown(icon->widgetNewIcon), c.isNew) << c.id;
  }
  auto icon = skill->IconCommanderSkill();
  EXPECT_EQ(icon->SpriteIcon, icon->spriteSkillIcon);
  // The form without a state is enough to change the picture; the last case left "skill_odd" here.
  skill->SetIcon(102, false);
  EXPECT_EQ(icon->spriteSkillIcon->spriteName, "skill_armour");
  EXPECT_TRUE(icon->sceneObject()->activeSelf());
  EXPECT_EQ(icon->transform()->parent(), slot->transform());
}

TEST_F(UiCommanderSkillTest, AnIdWithoutARowShowsNothingOfTheLastSkillButTakesTheMarkAndState) {
  // Asking for the icon before any fill makes the slot take one, so its picture and background can
  // be noted as made.
  auto icon = skill->IconCommanderSkill();
  const std::string madePicture = icon->spriteSkillIcon->spriteName;
  const bool madeActiveBackground = icon->spriteBgActiveSkill->enabled();
  skill->SetIcon(101, false);
  ASSERT_EQ(icon->spriteSkillIcon->spriteName, "skill_strike");
  // Without a row the id reads 0 and the picture returns to the one noted, not to "skill_strike".
  // The new mark and the grey look depend on the arguments alone and are applied all the same.
  skill->SetIcon(999, true, UiCommanderSkillIconState::Disable);
  EXPECT_EQ(skill->SkillId(), 0);
  EXPECT_EQ(icon->spriteSkillIcon->spriteName, madePicture);
  EXPECT_EQ(icon->spriteBgActiveSkill->enabled(), madeActiveBackground);
  EXPECT_TRUE(Shown(icon->widgetNewIcon));
  EXPECT_TRUE(icon->GrayScaleIcon()->isGray());
}

TEST_F(UiCommanderSkillTest, ReleaseGivesTheIconBackAndAReusedIconStartsAsMade) {
  EXPECT_EQ(skill->SkillId(), 0) << "a new icon";
  skill->SetIcon(102, false);
  // This reference is held past Release so that the idle icon can be looked at and later compared.
  auto first = skill->IconCommanderSkill();
  skill->Release();
  EXPECT_FALSE(first->sceneObject()->activeSelf()) << "back in the pool";

  // SkillId is not a passive read: with no icon in hand it takes one. It finds the idle icon and
  // gets 0, not the 102 set before the release.
  EXPECT_EQ(skill->SkillId(), 0) << "reading the id takes the idle icon again, as made";
  EXPECT_EQ(skill->IconCommanderSkill().Get(), first.Get());
  EXPECT_TRUE(first->sceneObject()->activeSelf());

  // The first slot has its icon back by now, so a second slot cannot share it. A further icon is
  // made from the template already loaded, which keeps the load count at 1.
  auto other = Engine::SceneObject::Create("other")->AddComponent<UiCommanderSkillIcon>();
  EXPECT_EQ(other->SkillId(), 0) << "the pool is spent: a new icon";
  EXPECT_EQ(loads["UiIconCommanderSkill"], 1);
}

}  // namespace
}  // namespace IconsTest
