// The preset editor as the preset list's change button opens it: a slot tap
// opens the chooser (pieces within the commander's level, worn first, the
// first one highlighted), its choice lands in the working copy, the effects
// of the whole preset are summed by ability, and only the save sends
// anything, with the exact fields of the working copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/module_records.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/commander/equipment/ui_commander_equipment.h"
#include "screens/commander/equipment/ui_popup_commander_equipment_preset.h"
#include "screens/commander/equipment/ui_popup_commander_equipment_preset_change_equip.h"
#include "screens/commander/profile/ui_frame_commander_buttons.h"
#include "screens/commander/profile/ui_frame_commander_nuclear_item.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderPresetEditorTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Commander;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Editor = C::UiPopupCommanderEquipmentPresetChangeEquip;
using Chooser = C::UiPopupCommanderEquipmentPresetChangeEquipPreview;

constexpr const char* kSave = "/api/commander/equip/preset/save";

class PresetEditorTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiFrameCommanderPresetButton", "UiPopupCommanderEquipmentPreset", "UiPopupCommanderEquipmentPresetChangeEquip",
          "UiPopupCommanderEquipmentPresetChangeEquipPreview"});
    // Weapons of level 1, 5 and 30 (above the commander's 10) and a helmet.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":230101,"KIND":23,"CODE":2301,"LEVEL":1},{"KEY":230105,"KIND":23,"CODE":2301,"LEVEL":5},
            {"KEY":230130,"KIND":23,"CODE":2301,"LEVEL":30},{"KEY":230205,"KIND":23,"CODE":2302,"LEVEL":5}])",
        false));
    // Attack (ability 7) on the weapons and the helmet, defence (8) on the helmet only.
    ASSERT_TRUE(T::Manager::skill_equip.LoadTable(
        R"([{"KEY":1,"ITEM_KEY":230101,"ABILITY_KEY":7,"VALUE":"A1","_DESC1":100331,"_DESC2":100332},
            {"KEY":2,"ITEM_KEY":230105,"ABILITY_KEY":7,"VALUE":"A1","_DESC1":100331,"_DESC2":100332},
            {"KEY":3,"ITEM_KEY":230205,"ABILITY_KEY":7,"VALUE":"A2","_DESC1":100331,"_DESC2":100332},
            {"KEY":4,"ITEM_KEY":230205,"ABILITY_KEY":8,"VALUE":"A1","_DESC1":100337,"_DESC2":0}])",
        false));
    ASSERT_TRUE(T::Manager::skill_equip_value.LoadTable(
        R"([{"KEY":1002,"A1":1.25,"A2":2.5},{"KEY":1003,"A1":3.5,"A2":4}])", false));
    // Convergences 41 (can be activated), 42 (locked) and 43 (active); each adds attack.
    ASSERT_TRUE(T::Manager::skill_buffsp.LoadTable(
        R"([{"KEY":900,"ABILITY_KEY":7,"VALUE":10,"_DESC1":100331,"_DESC2":100332},
            {"KEY":901,"ABILITY_KEY":9,"VALUE":5,"_DESC1":100340}])",
        false));
    ASSERT_TRUE(T::Manager::skill_buffsp_list.LoadTable(
        R"([{"KEY":41,"ICON":4100,"ABILITY1":900},{"KEY":42,"ICON":4200,"LOCK":1,"ABILITY1":901},
            {"KEY":43,"ICON":4300,"ABILITY1":901}])",
        false));
    auto commander = std::make_shared<P::Commander>();
    commander->level = 10;
    P::HeroInventory inventory;
    for (const auto& [id, key, grade, worn] : std::vector<std::tuple<const char*, int32_t, int32_t, bool>>{
             {"w-low", 230101, 3, false}, {"w-mid", 230105, 2, false}, {"w-high", 230130, 6, false},
             {"w-worn", 230101, 2, true}, {"h-1", 230205, 3, false}}) {
      P::EquipItem piece;
      piece.id = id;
      piece.item_key = key;
      piece.grade = grade;
      if (worn) piece.equip_hero_id = "commander";
      inventory.equips[id] = piece;
    }
    Zov::Data::Manager::UpdateSourceData({commander, std::make_shared<P::HeroInventory>(inventory)});
    StepFrames(2);
  }
  void TearDown() override {
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    T::Manager::item_base.dicData.Clear();
    T::Manager::skill_equip.dicData.Clear();
    T::Manager::skill_equip_value.dicData.Clear();
    T::Manager::skill_buffsp.dicData.Clear();
    T::Manager::skill_buffsp_list.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  void Nuclear() {
    auto module = std::make_shared<P::nuclear_module>();
    module->module_id = "n";
    module->module_type = "nuclear";
    module->level = 1;
    module->convergence = "43";
    Zov::Data::Manager::Module::Arrange({module});
    Zov::Data::Manager::UpdateSourceData({module});
    StepFrames(2);
  }
  void Store(const P::CommanderEquipPreset& preset) {
    Zov::X::Dict<P::CommanderEquipPreset> presets;
    presets["1"] = preset;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderEquipmentPreset>(presets)});
    StepFrames(2);
  }
  Ref<Editor> OpenEditor() {
    auto button = Zov::UI_::Controllable()->OpenUiFrame<C::Frame::UiFrameCommanderPresetButton>(false);
    StepFrames(3);
    if (!button) return {};
    Tap(button->buttonEquipSetting);
    StepFrames(25);
    auto list = Zov::UI_::GetTopPopup<C::UiPopupCommanderEquipmentPreset>();
    if (!list) return {};
    Tap(list->uiframePreset1->buttonChange);
    StepFrames(25);
    TakeCalls();
    return Zov::UI_::GetTopPopup<Editor>();
  }
  Ref<Chooser> TapSlot(const Ref<Vantel::Framework::UI::UiFrame>& slot) {
    Tap(slot->GetComponent<DevKit_::Button_::ElementButton>());
    StepFrames(25);
    return Zov::UI_::GetTopPopup<Chooser>();
  }
  static std::vector<std::string> Candidates(const Ref<Chooser>& chooser) {
    std::vector<std::string> ids;
    for (const auto& entry : chooser->VisibleItems()) {
      ids.push_back(entry->EquipId().empty() ? std::to_string(entry->ConvergenceKey()) : entry->EquipId());
    }
    return ids;
  }
  static std::vector<std::pair<std::string, std::string>> Lines(const Ref<Editor>& editor) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& item : editor->scrollview->ActivateItems()) {
      auto line = item.Instance.As<C::UiPopupCommanderEquipmentPresetChangeEffectItem>();
      if (line) lines.emplace_back(line->labelSkillEffect->text(), line->labelSkillValue->text());
    }
    return lines;
  }
};

TEST_F(PresetEditorTest, AnEmptyPresetGetsTheFirstCandidateAndSavesEveryCode) {
  auto editor = OpenEditor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->labelTitle->text(), ToLocalize(103227));
  EXPECT_TRUE(editor->EffectList().empty());
  EXPECT_TRUE(Lines(editor).empty());

  auto chooser = TapSlot(editor->uiframeCommanderEquipment->uiframeWeapon.As<Vantel::Framework::UI::UiFrame>());
  ASSERT_TRUE(chooser);
  // The level-30 weapon is never offered; worn first, then the higher level.
  EXPECT_EQ(Candidates(chooser), (std::vector<std::string>{"w-worn", "w-mid", "w-low"}));
  // The first one is highlighted with its effects: grade 2 of A1 with its unit.
  ASSERT_EQ(chooser->EffectList().size(), 1u);
  EXPECT_EQ(chooser->EffectList()[0].effect, ToLocalize(100331));
  EXPECT_EQ(chooser->EffectList()[0].value, "1.25" + ToLocalize(100332));
  EXPECT_TRUE(TakeCalls().empty()) << "nothing is sent before the save";

  // Highlighting another candidate, then choosing it.
  Tap(chooser->VisibleItems()[1]);
  EXPECT_EQ(chooser->EffectList()[0].value, "1.25" + ToLocalize(100332)) << "w-mid is grade 2 too";
  Tap(chooser->VisibleItems()[2]);
  EXPECT_EQ(chooser->EffectList()[0].value, "3.5" + ToLocalize(100332));
  Tap(chooser->buttonSelect);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Chooser>());
  EXPECT_EQ(editor->PresetEquip().at("2301"), "w-low");
  EXPECT_EQ(Lines(editor), (std::vector<std::pair<std::string, std::string>>{
                               {ToLocalize(100331), "3.5" + ToLocalize(100332)}}));

  answers[kSave] = R"({"status":0,"equip_preset":{"1":{"preset_name":"","equip_info":{"2301":"w-low"}}}})";
  Tap(editor->buttonSave);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kSave}));
  EXPECT_NE(bodies.back().find(
                R"("preset_number":1,"preset_name":"","equip_id_2301":"w-low","equip_id_2302":"","equip_id_2303":"",)"
                R"("equip_id_2304":"","equip_id_2305":"","equip_id_2306":"","convergence":"0","battery":"0")"),
            std::string::npos)
      << bodies.back();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103297)}));
  EXPECT_TRUE(Zov::UI_::GetPopUp<Editor>()) << "the editor stays open";
}

TEST_F(PresetEditorTest, EffectsAreSummedByAbilityAndReleaseSendsNoPiece) {
  Nuclear();
  P::CommanderEquipPreset stored = P::CommanderEquipPreset::CommanderEquipPresetEmpty();
  stored.preset_name = "Raid";
  stored.equip_info["2301"] = "w-low";
  stored.equip_info["2302"] = "h-1";
  stored.equip_info["2303"] = "gone";  // not in the inventory: no effect, an empty slot
  stored.convergence = "41";
  Store(stored);
  auto editor = OpenEditor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->PresetNuclear(), 41);
  // Attack: 3.5 (weapon, grade 3) + 4 (helmet, grade 3) + 10 (convergence) in one line, in
  // the place of its first piece, under the name the convergence gives it last (all its texts).
  const std::string convergenceName = T::Manager::skill_buffsp.GetItem(900)->DESC();
  EXPECT_EQ(Lines(editor), (std::vector<std::pair<std::string, std::string>>{
                               {convergenceName, "17.5" + ToLocalize(100332)}, {ToLocalize(100337), "3.5"}}));

  Tap(editor->buttonRelease);
  EXPECT_TRUE(Lines(editor).empty());
  EXPECT_TRUE(TakeCalls().empty());
  answers[kSave] = R"({"status":-1})";
  Tap(editor->buttonSave);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kSave}));
  const std::string& body = bodies.back();
  // No code is held: every piece goes as none.
  EXPECT_NE(body.find(R"("preset_number":1,"preset_name":"Raid","equip_id_2301":null,"equip_id_2302":null,)"
                      R"("equip_id_2303":null,"equip_id_2304":null,"equip_id_2305":null,"equip_id_2306":null,)"
                      R"("convergence":"0","battery":"0")"),
            std::string::npos)
      << body;
  // A refused save shows no toast of its own and keeps the working copy.
  EXPECT_TRUE(ui->toasts.empty() || ui->toasts.back() != ToLocalize(103297));
  EXPECT_TRUE(editor->PresetEquip().empty());
}

TEST_F(PresetEditorTest, TheNuclearSlotOffersUsableConvergencesAndTheBatteryOnlyAToast) {
  Nuclear();
  P::CommanderEquipPreset stored = P::CommanderEquipPreset::CommanderEquipPresetEmpty();
  stored.convergence = "41";
  Store(stored);
  auto editor = OpenEditor();
  ASSERT_TRUE(editor);
  Tap(editor->uiframeCommanderEquipment->uiframeBattery->Button());
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Chooser>());
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(102780)}));

  auto chooser = TapSlot(editor->uiframeCommanderEquipment->uiframeNuclear.As<Vantel::Framework::UI::UiFrame>());
  ASSERT_TRUE(chooser);
  // 42 is locked; 43 is the active one, 41 can be activated.
  EXPECT_EQ(Candidates(chooser), (std::vector<std::string>{"41", "43"}));
  ASSERT_EQ(chooser->EffectList().size(), 1u);
  EXPECT_EQ(chooser->EffectList()[0].value, "10");
  Tap(chooser->VisibleItems()[1]);
  Tap(chooser->buttonSelect);
  StepFrames(25);
  EXPECT_EQ(editor->PresetNuclear(), 43);
  EXPECT_EQ(Lines(editor), (std::vector<std::pair<std::string, std::string>>{{ToLocalize(100340), "5.0"}}));

  // The chooser reopened for a slot without candidates hands back nothing, which changes nothing.
  chooser = TapSlot(editor->uiframeCommanderEquipment->uiframeGlove.As<Vantel::Framework::UI::UiFrame>());
  ASSERT_TRUE(chooser);
  EXPECT_TRUE(chooser->VisibleItems().empty()) << "the pooled entries of the last list are parked";
  Tap(chooser->buttonSelect);
  StepFrames(25);
  EXPECT_EQ(editor->PresetNuclear(), 43);
  EXPECT_EQ(editor->PresetEquip().count("2305"), 1u);
  EXPECT_EQ(editor->PresetEquip().at("2305"), "");
}

// A save the server refuses keeps the player's edits: the chosen weapon
// stays in the slot and in the effects, no saved toast shows, and the next
// save sends the same choice.
TEST_F(PresetEditorTest, ARefusedSaveKeepsTheEditsForTheNextTry) {
  auto editor = OpenEditor();
  ASSERT_TRUE(editor);
  auto chooser = TapSlot(editor->uiframeCommanderEquipment->uiframeWeapon.As<Vantel::Framework::UI::UiFrame>());
  ASSERT_TRUE(chooser);
  Tap(chooser->VisibleItems()[2]);
  Tap(chooser->buttonSelect);
  StepFrames(25);
  const std::vector<std::pair<std::string, std::string>> chosen{{ToLocalize(100331), "3.5" + ToLocalize(100332)}};
  ASSERT_EQ(Lines(editor), chosen);

  answers[kSave] = R"({"status":1})";
  Tap(editor->buttonSave);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kSave}));
  EXPECT_EQ(std::count(ui->toasts.begin(), ui->toasts.end(), ToLocalize(103297)), 0);
  EXPECT_TRUE(Zov::UI_::GetPopUp<Editor>());
  EXPECT_EQ(editor->PresetEquip().at("2301"), "w-low");
  EXPECT_EQ(Lines(editor), chosen);

  answers[kSave] = R"({"status":0})";
  Tap(editor->buttonSave);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kSave}));
  EXPECT_NE(bodies.back().find(R"("equip_id_2301":"w-low")"), std::string::npos) << bodies.back();
  EXPECT_EQ(std::count(ui->toasts.begin(), ui->toasts.end(), ToLocalize(103297)), 1);
}

// A piece chosen in the chooser but gone from the inventory by the time the
// choice is made (sold, decomposed) is ignored: the slot keeps its piece,
// the effects stay, and the save sends the working copy as it was, with an
// unowned piece the preset already held kept as stored.
TEST_F(PresetEditorTest, AChosenPieceNoLongerOwnedIsIgnored) {
  P::CommanderEquipPreset stored = P::CommanderEquipPreset::CommanderEquipPresetEmpty();
  stored.equip_info["2301"] = "w-low";
  stored.equip_info["2303"] = "gone";
  Store(stored);
  auto editor = OpenEditor();
  ASSERT_TRUE(editor);
  const std::vector<std::pair<std::string, std::string>> before{{ToLocalize(100331), "3.5" + ToLocalize(100332)}};
  ASSERT_EQ(Lines(editor), before) << "only the owned weapon counts";

  auto chooser = TapSlot(editor->uiframeCommanderEquipment->uiframeWeapon.As<Vantel::Framework::UI::UiFrame>());
  ASSERT_TRUE(chooser);
  ASSERT_EQ(Candidates(chooser), (std::vector<std::string>{"w-worn", "w-mid", "w-low"}));
  Tap(chooser->VisibleItems()[1]);
  ASSERT_EQ(chooser->EffectList().size(), 1u);
  EXPECT_EQ(chooser->EffectList()[0].value, "1.25" + ToLocalize(100332)) << "w-mid highlighted";

  // w-mid leaves the inventory while the chooser is open.
  P::HeroInventory inventory;
  inventory.equips = Zov::Data::Manager::Common::HeroInventory()->equips;
  ASSERT_EQ(inventory.equips.erase("w-mid"), 1u);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
  StepFrames(2);
  Tap(chooser->buttonSelect);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Chooser>());
  EXPECT_EQ(editor->PresetEquip().at("2301"), "w-low");
  EXPECT_EQ(Lines(editor), before);

  answers[kSave] = R"({"status":0})";
  Tap(editor->buttonSave);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kSave}));
  EXPECT_NE(bodies.back().find(R"("equip_id_2301":"w-low","equip_id_2302":"","equip_id_2303":"gone",)"),
            std::string::npos)
      << bodies.back();
}

}  // namespace
}  // namespace CommanderPresetEditorTest
