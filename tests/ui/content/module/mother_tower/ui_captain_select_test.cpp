// The captain picker as the dispatch page and the preset editor use it: its
// order, the preselection of an empty slot, taps on rows moving one captain
// between the two slots, the closed sub slot, and what confirm and cancel hand back.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/module_records.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/module/mother_tower/ui_captain_select.h"
#include "ui/framework/ui_content_page.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"
#include "ui/widgets/icons/ui_icon_captain_skill.h"
#include "platform/widgets/box_collider.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_tables.h"
#include "ui/widgets/common/common_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Picker = Zov::Scene::Ui::Content::Module::MotherTower::UiCaptainSelect;
using Row = Zov::Scene::Ui::Content::Module::MotherTower::UiFrameCaptainSelectItem;

class CaptainSelectTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiCaptainSelect"});
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"DEPART_SUB_HERO_SLOT_OPEN","VALUE":"12"},{"KEY":"CMD","VALUE":"1.5"},{"KEY":"SPD","VALUE":"0.25"}])",
        false));
    // Grade, then star, then level decide the order: ada (grade 5), then
    // bo and cy of grade 3 (bo with more stars), then dee and eve (3 stars, eve higher).
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"bo","USE":1,"GRADE":3},{"KEY":"ada","USE":1,"GRADE":5},{"KEY":"cy","USE":1,"GRADE":3},
            {"KEY":"dee","USE":1,"GRADE":2},{"KEY":"eve","USE":1,"GRADE":2},{"KEY":"fay","USE":1,"GRADE":4}])",
        false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"bo_4","LIST_KEY":"bo","STAR":4},{"KEY":"ada_1","LIST_KEY":"ada","STAR":1},
            {"KEY":"cy_2","LIST_KEY":"cy","STAR":2},{"KEY":"dee_3","LIST_KEY":"dee","STAR":3},
            {"KEY":"eve_3","LIST_KEY":"eve","STAR":3},{"KEY":"fay_1","LIST_KEY":"fay","STAR":1}])",
        false));
    std::vector<P::hero> heroes;
    for (const auto& [base, list, level, away] :
         std::vector<std::tuple<const char*, const char*, int, bool>>{{"bo_4", "bo", 5, false},
                                                                      {"ada_1", "ada", 2, false},
                                                                      {"cy_2", "cy", 9, false},
                                                                      {"dee_3", "dee", 3, false},
                                                                      {"eve_3", "eve", 8, false},
                                                                      {"fay_1", "fay", 1, true}}) {
      P::hero h;
      h.hero_id = base;
      h.hero_name = list;
      h.level = level;
      h.flags = away ? static_cast<int32_t>(P::hero::HeroFlags::depart) : 0;
      heroes.push_back(h);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(heroes)});
    CommandCentre(12);
  }
  void TearDown() override {
    T::Manager::game_config.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::hero_status.dicData.Clear();
    T::Manager::hero_exp.dicData.Clear();
    T::Manager::skill_job_list.dicData.Clear();
    T::Manager::skill_hero.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void CommandCentre(int32_t level) {
    auto record = std::make_shared<P::commandcenter_module>();
    record->module_id = "cc";
    record->module_type = "commandcenter";
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  static bool NotAway(const Zov::Data::Target::DataHero::Hero& hero) { return !hero.IsDeparted(); }
  Ref<Picker> OpenPicker(const std::string& main, const std::string& sub, Picker::CaptainSlotType slot,
                         Picker::Filter filter = NotAway) {
    auto picker = Zov::UI_::OpenContent<Picker>();
    if (!picker) return picker;
    picker->SetCaptains(main, sub, slot, Picker::SortType::StatusATK, std::move(filter))
        .SetCategory(Picker::Category::Status)
        .SetOnSelected([this](const std::string& m, const std::string& s) { results.push_back({m, s}); });
    StepFrames(3);
    return picker;
  }
  static std::vector<std::string> Order(const Ref<Picker>& picker) {
    std::vector<std::string> keys;
    for (const auto& row : picker->VisibleItems()) keys.push_back(row->CaptainListKey());
    return keys;
  }
  static Ref<Row> RowOf(const Ref<Picker>& picker, const std::string& key) {
    for (const auto& row : picker->VisibleItems()) {
      if (row->CaptainListKey() == key) return row;
    }
    return {};
  }
  template <class W>
  static bool On(const Ref<W>& w) {
    return w && w->sceneObject()->activeInHierarchy();
  }
  void TapRow(const Ref<Picker>& picker, const std::string& key) {
    auto row = RowOf(picker, key);
    ASSERT_TRUE(row) << key;
    Tap(row->button);
  }
  using Keys = std::array<std::string, 2>;
  std::vector<std::pair<std::string, std::string>> results;
};

TEST_F(CaptainSelectTest, ListsFreeCaptainsByGradeStarAndLevelAndPreselectsAnEmptyMainSlot) {
  auto picker = OpenPicker("", "", Picker::CaptainSlotType::Main);
  ASSERT_TRUE(picker);
  // fay is away with a fleet: the filter leaves her out.
  EXPECT_EQ(Order(picker), (std::vector<std::string>{"ada", "bo", "cy", "eve", "dee"}));
  EXPECT_EQ(picker->SelectedCaptainListKeys(), (Keys{"ada", ""}));
  auto ada = RowOf(picker, "ada");
  EXPECT_TRUE(On(ada->markMain));
  EXPECT_TRUE(On(ada->markSelected));
  EXPECT_FALSE(On(ada->markSub));
  // The shell carries the slot's title and only a close button.
  auto shell = picker->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->Contents);
  EXPECT_EQ(shell->Contents->Title, Zov::Extension::ToLocalize(Picker::kTextMainTitle));
  // Command 6 x 1.5 and speed 10 x 0.25 as the status part shows them.
  EXPECT_TRUE(On(ada->widgetStatus));
  EXPECT_FALSE(On(ada->widgetSkill));
  EXPECT_EQ(ada->labelSpeed->text().rfind("+", 0), 0u);

  // Another tab shows that part on every row.
  Tap(picker->buttonTabs[2]);
  EXPECT_EQ(picker->CurrentCategory(), Picker::Category::Equipment);
  EXPECT_FALSE(On(ada->widgetStatus));
  EXPECT_TRUE(On(ada->widgetEquipment));

  // A filter that hides everyone leaves the slot empty; no filter lists fay too.
  Tap(picker->buttonCancel);
  auto none = OpenPicker("", "", Picker::CaptainSlotType::Main, [](const auto&) { return false; });
  EXPECT_TRUE(Order(none).empty());
  EXPECT_EQ(none->SelectedCaptainListKeys(), (Keys{"", ""}));
  Tap(none->buttonCancel);
  auto all = OpenPicker("", "", Picker::CaptainSlotType::Main, nullptr);
  EXPECT_EQ(Order(all).size(), 6u);
  EXPECT_TRUE(results.empty());
}

// The skill tab lists the skills of the captain's row at the highest star
// (not the last row the table holds), each at the captain's level and with a
// tooltip; the equipment tab shows each slot worn, open or locked.
// Speeds and commands are table floats times a setting: past the integer
// range they show the range's end, never a wrapped negative number.
TEST_F(CaptainSelectTest, AStatusPastTheIntegerRangeShowsItsEnd) {
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"DEPART_SUB_HERO_SLOT_OPEN","VALUE":"12"},{"KEY":"CMD","VALUE":"10"},{"KEY":"SPD","VALUE":"10"}])",
      false));
  ASSERT_TRUE(T::Manager::hero_status.LoadTable(R"([{"KEY":"bo_05","SPD_4":4000000000000000000.0,"CMD_4":4000000000000000000.0}])", false));
  auto picker = OpenPicker("", "", Picker::CaptainSlotType::Main, nullptr);
  ASSERT_TRUE(picker);
  auto bo = RowOf(picker, "bo");
  ASSERT_TRUE(bo);
  EXPECT_EQ(bo->labelSpeed->text(), "+9223372036854775807" + Zov::Extension::ToLocalize(Row::kTextSpeedUnit));
  EXPECT_EQ(bo->labelCommand->text(), "+9223372036854775807");
}

TEST_F(CaptainSelectTest, TheSkillAndEquipmentTabsShowEachSkillAndSlot) {
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"5"},{"KEY":"HERO_EQUIP_SLOT_6_OPEN_LEVEL","VALUE":"30"}])", true));
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"ada_5","LIST_KEY":"ada","STAR":5,"ABILITY1":"sk_fire","ABILITY2":"sk_shield","ABILITY3":"none"},
          {"KEY":"ada_6","LIST_KEY":"ada","STAR":6,"ABILITY1":"sk_beyond"}])",
      true));
  ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":160101,"CODE":1601,"LEVEL":20}])", true));
  ASSERT_TRUE(T::Manager::skill_hero.LoadTable(
      R"([{"KEY":"sk_fire","ICON":"icon_hskill_atk","MAX_LEVEL":5},{"KEY":"sk_shield","ICON":"icon_hskill_def","MAX_LEVEL":5},
          {"KEY":"sk_beyond","ICON":"icon_hskill_atk","MAX_LEVEL":5}])",
      true));
  P::hero ada;
  ada.hero_id = "ada_1";
  ada.hero_name = "ada";
  ada.level = 2;
  ada.skills["sk_fire"] = 3;
  ada.equips["1601"] = "eq-blade";
  ada.equips["1603"] = "eq-unknown";  // not in the inventory
  P::EquipItem blade;
  blade.id = "eq-blade";
  blade.item_key = 160101;
  blade.equip_hero_id = "ada_1";
  P::HeroInventory inventory;
  inventory.equips["eq-blade"] = blade;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
  P::hero bo;
  bo.hero_id = "bo_4";
  bo.hero_name = "bo";
  bo.level = 5;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{ada, bo})});

  auto picker = OpenPicker("", "", Picker::CaptainSlotType::Main);
  ASSERT_TRUE(picker);
  auto row = RowOf(picker, "ada");
  ASSERT_TRUE(row);
  ASSERT_EQ(row->uiframeSkills.size(), 5u);
  ASSERT_EQ(row->uiframeEquipments.size(), 6u);
  Tap(picker->buttonTabs[1]);
  EXPECT_TRUE(On(row->widgetSkill));
  const auto& skills = row->uiframeSkills;
  ASSERT_TRUE(On(skills[0]) && On(skills[1]));
  for (size_t i = 2; i < 5; ++i) EXPECT_FALSE(On(skills[i])) << "\"none\" and the star-6 skill are not shown: " << i;
  EXPECT_EQ(skills[0]->captainSkill->SkillKey(), "sk_fire");
  EXPECT_EQ(skills[0]->captainSkill->SkillLevel(), 3);
  EXPECT_EQ(skills[1]->captainSkill->SkillKey(), "sk_shield");
  EXPECT_EQ(skills[1]->captainSkill->SkillLevel(), 0);
  for (size_t i = 0; i < 2; ++i) {
    auto root = skills[i]->captainSkill->IconRootWidget();
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->sceneObject()->GetComponent<Zov::Scene::Ui::Content::Tooltip::UiFrameTooltip>()) << i;
  }

  Tap(picker->buttonTabs[2]);
  EXPECT_TRUE(On(row->widgetEquipment));
  EXPECT_EQ(row->labelEquipmentTitle->text(), Zov::Extension::ToLocalize(Row::kTextEquipment));
  const auto& slots = row->uiframeEquipments;
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(static_cast<int32_t>(slots[i]->EquipCode()), 1601 + static_cast<int32_t>(i));
  // Worn: its level, no lock, touches on for the tooltip.
  EXPECT_TRUE(On(slots[0]->widgetLevel));
  EXPECT_FALSE(On(slots[0]->widgetLock));
  EXPECT_FALSE(On(slots[0]->spriteEmpty));
  EXPECT_EQ(slots[0]->labelLevel->text(), "Lv.20");
  ASSERT_TRUE(slots[0]->colliderRoot());
  EXPECT_TRUE(slots[0]->colliderRoot()->enabled());
  EXPECT_TRUE(slots[0]->widgetRoot->sceneObject()->GetComponent<Zov::Scene::Ui::Content::Tooltip::UiFrameTooltip>());
  // Worn under an id the inventory lacks: level 0.
  EXPECT_EQ(slots[2]->labelLevel->text(), "Lv.0");
  // Open and empty: the empty look, no level, no lock, no touches.
  EXPECT_TRUE(On(slots[1]->spriteEmpty));
  EXPECT_TRUE(On(slots[1]->spriteSilhouette));
  EXPECT_FALSE(On(slots[1]->widgetLevel));
  EXPECT_FALSE(On(slots[1]->widgetLock));
  EXPECT_FALSE(slots[1]->colliderRoot()->enabled());
  // Locked below its opening level: the lock and that level.
  EXPECT_FALSE(On(slots[5]->spriteEmpty));
  EXPECT_TRUE(On(slots[5]->widgetLock));
  EXPECT_TRUE(On(slots[5]->widgetLevel));
  EXPECT_EQ(slots[5]->labelLevel->text(), "Lv.30");
  EXPECT_FALSE(slots[5]->colliderRoot()->enabled());

  // A captain without a row at the highest star shows no skill.
  auto boRow = RowOf(picker, "bo");
  ASSERT_TRUE(boRow);
  for (const auto& cell : boRow->uiframeSkills) EXPECT_FALSE(On(cell));
}

// The header and the status part: the level as a plain number under its
// title, one star per star, the position or flag icon, and the figures with
// thousands separators.
TEST_F(CaptainSelectTest, TheHeaderAndStatusShowLevelStarsPositionAndGroupedFigures) {
  ASSERT_TRUE(T::Manager::hero_status.LoadTable(R"([{"KEY":"bo_05","_ATK_4":1234567,"_DEF_4":45678}])", false));
  ASSERT_TRUE(T::Manager::hero_exp.LoadTable(R"([{"LEVEL":5,"INF_3":2500000}])", false));
  ASSERT_TRUE(T::Manager::skill_job_list.LoadTable(R"([{"KEY":2,"ICON":"job_gunner"}])", false));
  std::vector<P::hero> heroes(3);
  for (auto& [h, base, list, level, position, flags] :
       std::vector<std::tuple<P::hero*, const char*, const char*, int, int, int>>{
           {&heroes[0], "bo_4", "bo", 5, 2, 0}, {&heroes[1], "cy_2", "cy", 9, 0, 2}, {&heroes[2], "eve_3", "eve", 8, 0, 0}}) {
    h->hero_id = base;
    h->hero_name = list;
    h->level = level;
    h->position = position;
    h->flags = flags;
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(heroes)});
  auto picker = OpenPicker("", "", Picker::CaptainSlotType::Main, nullptr);
  ASSERT_TRUE(picker);
  auto bo = RowOf(picker, "bo");
  ASSERT_TRUE(bo);
  EXPECT_EQ(bo->labelLevel->text(), "5");
  EXPECT_EQ(bo->labelLevelTitle->text(), Zov::Extension::ToLocalize(Row::kTextLevel));
  EXPECT_EQ(bo->labelCommandTitle->text(), Zov::Extension::ToLocalize(Row::kTextCommand));
  EXPECT_EQ(bo->labelAttackTitle->text(), Zov::Extension::ToLocalize(Row::kTextAttack));
  EXPECT_EQ(bo->labelDefenceTitle->text(), Zov::Extension::ToLocalize(Row::kTextDefence));
  EXPECT_EQ(bo->labelSpeedTitle->text(), Zov::Extension::ToLocalize(Row::kTextSpeed));
  EXPECT_EQ(bo->labelPower->text(), "+2,500,000");
  EXPECT_EQ(bo->labelAttack->text(), "+1,234,567");
  EXPECT_EQ(bo->labelDefence->text(), "+45,678");
  ASSERT_EQ(bo->spriteStars.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(On(bo->spriteStars[i]), i < 4) << "4 stars, star " << i;
  EXPECT_TRUE(On(bo->spritePosition));
  EXPECT_EQ(bo->spritePosition->spriteName, "job_gunner");
  // Away with a fleet and holding no position: no icon; at home: the flag's icon.
  EXPECT_FALSE(On(RowOf(picker, "cy")->spritePosition));
  auto eve = RowOf(picker, "eve");
  EXPECT_TRUE(On(eve->spritePosition));
  EXPECT_EQ(eve->spritePosition->spriteName, "icon_commander_normal");
  EXPECT_EQ(eve->labelLevel->text(), "8");

  // A row reused for another captain keeps nothing of the last one.
  P::hero dee;
  dee.hero_id = "dee_3";
  dee.hero_name = "dee";
  dee.level = 3;
  dee.flags = 2;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{dee})});
  StepFrames(2);
  ASSERT_EQ(picker->VisibleItems().size(), 1u);
  auto reused = picker->VisibleItems()[0];
  EXPECT_EQ(reused->CaptainListKey(), "dee");
  EXPECT_EQ(reused->labelLevel->text(), "3");
  EXPECT_EQ(reused->labelAttack->text(), "+0");
  EXPECT_EQ(reused->labelPower->text(), "+0");
  EXPECT_FALSE(On(reused->spritePosition));
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(On(reused->spriteStars[i]), i < 3) << i;
}

// A row reused for a captain without skills or pieces clears both parts.
TEST_F(CaptainSelectTest, AReusedRowClearsTheLastCaptainsSkillsAndPieces) {
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"5"}])", true));
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"ada_5","LIST_KEY":"ada","STAR":5,"ABILITY1":"sk_fire","ABILITY2":"sk_shield"}])", true));
  P::hero ada;
  ada.hero_id = "ada_1";
  ada.hero_name = "ada";
  ada.level = 2;
  ada.equips["1601"] = "eq-blade";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{ada})});
  auto picker = OpenPicker("", "", Picker::CaptainSlotType::Main);
  ASSERT_TRUE(picker);
  auto row = RowOf(picker, "ada");
  ASSERT_TRUE(row);
  Tap(picker->buttonTabs[1]);
  EXPECT_TRUE(On(row->uiframeSkills[0]));
  EXPECT_TRUE(row->uiframeEquipments[0]->colliderRoot()->enabled());

  P::hero bo;
  bo.hero_id = "bo_4";
  bo.hero_name = "bo";
  bo.level = 5;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{bo})});
  StepFrames(2);
  ASSERT_EQ(picker->VisibleItems().size(), 1u);
  EXPECT_EQ(picker->VisibleItems()[0], row) << "the pooled row is reused";
  EXPECT_EQ(row->CaptainListKey(), "bo");
  for (const auto& cell : row->uiframeSkills) EXPECT_FALSE(On(cell));
  Tap(picker->buttonTabs[2]);
  const auto& weapon = row->uiframeEquipments[0];
  EXPECT_FALSE(weapon->colliderRoot()->enabled());
  EXPECT_TRUE(On(weapon->spriteEmpty));
  EXPECT_FALSE(On(weapon->widgetLevel));
}

TEST_F(CaptainSelectTest, TapsMoveOneCaptainBetweenTheSlotsAndConfirmHandsBothKeys) {
  auto picker = OpenPicker("bo", "cy", Picker::CaptainSlotType::Sub);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->SelectedCaptainListKeys(), (Keys{"bo", "cy"}));
  // The captain of the edited slot, tapped again, leaves it.
  TapRow(picker, "cy");
  EXPECT_EQ(picker->SelectedCaptainListKeys(), (Keys{"bo", ""}));
  // The main captain, tapped while the sub slot is edited, moves there.
  TapRow(picker, "bo");
  EXPECT_EQ(picker->SelectedCaptainListKeys(), (Keys{"", "bo"}));
  EXPECT_TRUE(On(RowOf(picker, "bo")->markSub));
  EXPECT_FALSE(On(RowOf(picker, "bo")->markMain));
  TapRow(picker, "eve");
  EXPECT_EQ(picker->SelectedCaptainListKeys(), (Keys{"", "eve"}));

  Tap(picker->buttonSelect);
  EXPECT_FALSE(picker->IsOpened());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], (std::pair<std::string, std::string>{"", "eve"}));

  // Cancel never answers.
  auto again = OpenPicker("bo", "", Picker::CaptainSlotType::Main);
  TapRow(again, "ada");
  Tap(again->buttonCancel);
  EXPECT_FALSE(again->IsOpened());
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(CaptainSelectTest, AClosedSubSlotStaysEmptyAndIgnoresTaps) {
  CommandCentre(11);
  auto picker = OpenPicker("bo", "cy", Picker::CaptainSlotType::Sub);
  ASSERT_TRUE(picker);
  // The sub key is dropped and not preselected while its slot is closed.
  EXPECT_EQ(picker->SelectedCaptainListKeys(), (Keys{"bo", ""}));
  TapRow(picker, "ada");
  TapRow(picker, "bo");
  EXPECT_EQ(picker->SelectedCaptainListKeys(), (Keys{"bo", ""}));
  Tap(picker->buttonSelect);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], (std::pair<std::string, std::string>{"bo", ""}));
}

TEST_F(CaptainSelectTest, ACaptainListChangeRedrawsTheRowsKeepingTheChoice) {
  auto picker = OpenPicker("cy", "", Picker::CaptainSlotType::Main);
  ASSERT_TRUE(picker);
  P::hero gil;
  gil.hero_id = "bo_4";
  gil.hero_name = "bo";
  gil.level = 5;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{gil})});
  StepFrames(2);
  EXPECT_EQ(Order(picker), std::vector<std::string>{"bo"});
  EXPECT_EQ(picker->SelectedCaptainListKeys(), (Keys{"cy", ""}));
  // Reused rows are laid out in the new order, the first at the top.
  P::hero ada;
  ada.hero_id = "ada_1";
  ada.hero_name = "ada";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{gil, ada})});
  StepFrames(2);
  ASSERT_EQ(Order(picker), (std::vector<std::string>{"ada", "bo"}));
  EXPECT_GT(picker->VisibleItems()[0]->transform()->position().y, picker->VisibleItems()[1]->transform()->position().y);
  // A player's own captain name reaches the label as text, never as markup.
  P::hero named = gil;
  named.custom_name = "[ff0000]Red";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{named})});
  StepFrames(2);
  ASSERT_EQ(picker->VisibleItems().size(), 1u);
  EXPECT_NE(picker->VisibleItems()[0]->labelName->text(), "[ff0000]Red");
}

}  // namespace
