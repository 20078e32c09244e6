// Captain skill icons and slots over fixture skill and captain tables and
// the player's captains: the picture and upgrade deco by row, the lock and
// grey rule of the player's own captains, the keys a click reports, and
// the skill tooltip on the slot.
#include "ui/widgets/icons/ui_icon_captain_skill.h"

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
#include "data/tables/core_text_services.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "icon_fixture.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace IconsTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::UiIconCaptainSkill;
using Zov::Scene::Ui::Content::ExtensionUiCaptainSkill;
using Zov::Scene::Ui::Content::UiCaptainSkill;
namespace TTable = Zov::Table;

// Puts the collider, the button and the skill slot on the one slot object, which is also the
// slot's icon root. A test can therefore execute the button's handlers directly and look for the
// tooltip on that same object.
class UiCaptainSkillTest : public IconFixture {
 protected:
  void SetUp() override {
    IconFixture::SetUp();
    // The level counts drive the upgrade deco: s_fire with 5 can be upgraded, s_calm with 1
    // cannot.
    ASSERT_TRUE(TTable::Manager::skill_hero.LoadTable(R"([
      {"KEY":"s_fire","ICON":"skill_fire","MAX_LEVEL":5,"_NAME":900001},
      {"KEY":"s_calm","ICON":"skill_calm","MAX_LEVEL":1,"_NAME":900002},
      {"KEY":"s_spare","ICON":"skill_spare","MAX_LEVEL":3}])",
                                                 false));
    // h_kira_3 names s_fire in ABILITY2 but s_spare only in ABILITY5, so the two keys show which
    // columns tie a skill to a captain.
    ASSERT_TRUE(TTable::Manager::hero_base.LoadTable(R"([
      {"KEY":"h_kira_3","LIST_KEY":"h_kira","ABILITY1":"","ABILITY2":"s_fire","ABILITY5":"s_spare"},
      {"KEY":"h_lone_1","LIST_KEY":"h_lone","ABILITY1":"s_calm"}])",
                                                false));
    ASSERT_TRUE(TTable::Manager::str_table.LoadTable(R"([{"KEY":900001,"ENG":"Firestorm"}])", false));
    TTable::TableServices().systemLanguage = [] { return std::string("ENG"); };
    TTable::InstallCoreTextServices();
    // The captains live in shared data rather than in the fixture, so they are reset here and
    // again in TearDown; one test's captains must not decide another's locks.
    Zov::Data::Manager::Reset();
    slot->sceneObject()->AddComponent<Widgets::BoxCollider>();
    button = slot->sceneObject()->AddComponent<Widgets::Button>();
    skill = slot->sceneObject()->AddComponent<UiCaptainSkill>();
    skill->IconRoot = slot->transform();
  }
  void TearDown() override {
    TTable::Manager::str_table.dicData.Clear();
    TTable::Manager::skill_hero.dicData.Clear();
    TTable::Manager::hero_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    IconFixture::TearDown();
  }
  // A captain of the player's with the skills it has learned.
  static std::shared_ptr<Zov::Data::Source::Packet::hero> Own(const std::string& key, bool acquired,
                                                             std::vector<std::string> learned) {
    // The hero is built on this record and the record is returned, so a test can teach a captain a
    // skill later without adding a second captain.
    auto record = std::make_shared<Zov::Data::Source::Packet::hero>();
    record->hero_id = key;
    record->level = 1;
    for (const auto& s : learned) record->skills[s] = 1;
    auto hero = std::make_shared<Zov::Data::Target::DataHero::Hero>(record);
    hero->IsAccquired(acquired);
    Zov::Data::Manager::Common::HeroList()->Heroes.push_back(hero);
    return record;
  }
  // True only when the lock is shown and the icon is grey. False can therefore still mean that one
  // of the two is on, which is why a caller expecting an unlocked icon also checks the lock sprite
  // by itself.
  bool Locked() {
    auto icon = skill->IconCaptainSkill();
    return Shown(icon->spriteLock) && icon->GrayScaler()->isGray();
  }
  Ref<Widgets::Button> button;
  Ref<UiCaptainSkill> skill;
};

TEST_F(UiCaptainSkillTest, TheIconDrawsTheRowAndTheUpgradeDeco) {
  auto handle = UiIconCaptainSkill::Get();
  ASSERT_TRUE(handle && handle->Target());
  auto icon = handle->Target();
  EXPECT_EQ(icon->SpriteIcon, icon->spriteSkillIcon);
  EXPECT_EQ(icon->SpriteBackground, icon->spriteBg);
  ASSERT_TRUE(icon->GrayScaler());

  icon->SetCaptainSkill("s_fire");
  EXPECT_EQ(icon->SkillKey(), "s_fire");
  EXPECT_EQ(icon->spriteSkillIcon->spriteName, "skill_fire");
  // The deco has two switches: its object stays active for any known skill, while the sprite's
  // enabled flag tells whether the skill has more than one level. With no skill the object itself
  // is hidden.
  EXPECT_TRUE(Shown(icon->spriteUpgradeSkillDeco));
  EXPECT_TRUE(icon->spriteUpgradeSkillDeco->enabled()) << "five levels: upgradable";

  icon->SetCaptainSkill("s_calm");
  EXPECT_TRUE(Shown(icon->spriteUpgradeSkillDeco));
  EXPECT_FALSE(icon->spriteUpgradeSkillDeco->enabled()) << "one level: no deco";

  // Runs after a valid skill was drawn, so both the empty key and a key without a row must clear
  // the old picture, deco and key.
  for (const char* key : {"", "nothing"}) {
    icon->SetCaptainSkill(key);
    EXPECT_EQ(icon->SkillKey(), "") << key;
    EXPECT_FALSE(Shown(icon->spriteSkillIcon)) << key;
    EXPECT_FALSE(Shown(icon->spriteUpgradeSkillDeco)) << key;
  }
  // The icon holds no skill at this point: lock and grey are set on their own and do not depend on
  // a key.
  icon->SetShowLockIcon(true)->SetGrayScale(true);
  EXPECT_TRUE(Shown(icon->spriteLock));
  EXPECT_TRUE(icon->GrayScaler()->isGray());
}

TEST_F(UiCaptainSkillTest, MySkillsLockOnlyWhileARecruitedCaptainHasNotLearnedThem) {
  // Kira is recruited but has learned nothing, and the captain with s_calm is not recruited. Only
  // the first should lock a skill.
  auto kira = Own("h_kira_3", true, {});
  Own("h_lone_1", false, {});

  struct Case {
    const char* key;
    bool locked;
    const char* why;
  } cases[] = {
      {"s_fire", true, "recruited, not learned"},
      {"s_calm", false, "the captain is not recruited"},
      {"s_spare", false, "the fifth ability column names no skill of a captain"},
      {"", false, "no key"},
  };
  // One slot goes through all the cases, and the locked one comes first, so the later ones also
  // prove that an earlier lock and grey look are taken off.
  for (const auto& c : cases) {
    skill->SetMyCaptainSkill(c.key, 2);
    EXPECT_EQ(Locked(), c.locked) << c.why;
    EXPECT_EQ(Shown(skill->IconCaptainSkill()->spriteLock), c.locked) << c.why;
    EXPECT_TRUE(skill->sceneObject()->activeSelf()) << c.why;
  }
  // Changes the record the listed captain was built on. The slot is then set again, and that call
  // finds the skill learned.
  kira->skills["s_fire"] = 1;
  skill->SetMyCaptainSkill("s_fire", 2);
  EXPECT_FALSE(Locked()) << "learned now";
  // Five sets on the slot asked the loader for the icon once.
  EXPECT_EQ(loads["UiIconCaptainSkill"], 1);
}

TEST_F(UiCaptainSkillTest, OtherSkillsTakeTheFlagsAsGivenAndAClickReportsTheKeyAndLevel) {
  std::vector<std::string> clicks;
  skill->SetClickAction([&clicks](const std::string& key, int32_t level) {
    clicks.push_back(key + "/" + std::to_string(level));
  });
  // The last two arguments are lock and grey, in that order. This call turns on only the first and
  // the next call only the second, so neither may imply the other.
  skill->SetOtherCaptainSkill("s_fire", 4, true, false);
  auto icon = skill->IconCaptainSkill();
  EXPECT_TRUE(Shown(icon->spriteLock));
  EXPECT_FALSE(icon->GrayScaler()->isGray());
  button->onClick.Execute();

  // Unlike the icon, which drops a key it finds no row for, the slot keeps it. Nothing is clicked
  // in this step, so "unknown" is missing from the clicks expected at the end.
  skill->SetOtherCaptainSkill("unknown", 2, false, true);
  EXPECT_EQ(skill->SkillKey(), "unknown") << "the key form keeps the key as given";
  EXPECT_FALSE(Shown(icon->spriteSkillIcon));
  EXPECT_TRUE(icon->GrayScaler()->isGray());
  // The typed null picks the overload that takes a table row.
  skill->SetOtherCaptainSkill(static_cast<const TTable::skill_heroTableItem*>(nullptr), 3, false, false);
  EXPECT_EQ(skill->SkillKey(), "") << "no row, no key";
  button->onClick.Execute();

  skill->SetEmpty();
  EXPECT_FALSE(skill->sceneObject()->activeSelf());
  EXPECT_EQ(skill->SkillKey(), "");
  EXPECT_EQ(skill->SkillLevel(), 0);
  // Executes the handlers directly, so the hidden slot still reports: the click action outlives
  // SetEmpty and gets the empty key and level 0.
  button->onClick.Execute();
  // Each entry is key, slash, level at the time of the click: "/3" comes from the null row set
  // with level 3, "/0" from the emptied slot.
  EXPECT_EQ(clicks, (std::vector<std::string>{"s_fire/4", "/3", "/0"}));
  EXPECT_EQ(skill->IconCaptainSkill().Get(), icon.Get()) << "the slot keeps its icon";
}

TEST_F(UiCaptainSkillTest, TheTooltipGoesOnTheIconRootWidget) {
  auto tooltip = ExtensionUiCaptainSkill::AttachTooltip(skill, "s_fire", 3);
  ASSERT_TRUE(tooltip);
  EXPECT_EQ(tooltip->sceneObject(), slot->sceneObject());
  // The title joins the level passed in with the skill's name, found through its row: s_fire has
  // _NAME 900001, whose ENG text is Firestorm.
  EXPECT_EQ(tooltip->title(), "Lv.3 Firestorm");
  EXPECT_TRUE(tooltip->instanceShow());
  // A null slot gives a null tooltip.
  EXPECT_FALSE(ExtensionUiCaptainSkill::AttachTooltip(Ref<UiCaptainSkill>(), "s_fire", 3));

  // The slot here is valid and has an icon root, but that root carries no widget, so this refusal
  // comes from the root and not from a missing slot.
  auto bare = Engine::SceneObject::Create("bare")->AddComponent<UiCaptainSkill>();
  bare->IconRoot = Engine::SceneObject::Create("no widget")->transform();
  EXPECT_FALSE(ExtensionUiCaptainSkill::AttachTooltip(bare, "s_fire", 3)) << "no widget on the icon root";
}

}  // namespace
}  // namespace IconsTest
