// The passive equipment set as another player's profile and the preset
// editor drive it: six slots filled from a dictionary of pieces or of ids,
// the empty slot's red-dot rule, the taps reported with their code, and the
// nuclear and battery items with their lock rules.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/commander/equipment/ui_commander_equipment.h"
#include "screens/commander/profile/ui_frame_commander_nuclear_item.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"

namespace CommanderEquipmentSetTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Commander;
using Engine::Ref;
using Code = T::item_baseTableItem::CodeType;
using Set = C::UiCommanderEquipment;

class EquipmentSetTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":230101,"KIND":23,"CODE":2301,"LEVEL":1},{"KEY":230205,"KIND":23,"CODE":2302,"LEVEL":5},
            {"KEY":230301,"KIND":23,"CODE":2303,"LEVEL":1},{"KEY":230430,"KIND":23,"CODE":2304,"LEVEL":30}])",
        false));
    Open({"UiCommanderEquipment"});
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    auto commander = std::make_shared<P::Commander>();
    commander->level = 10;
    commander->nickname = "Rook";
    Zov::Data::Manager::UpdateSourceData({commander});
    // The inventory: a worn weapon, a free armor, a free pants piece above
    // the commander's level and a worn helmet.
    P::HeroInventory inventory;
    for (const auto& [id, key, worn] : std::vector<std::tuple<const char*, int32_t, bool>>{
             {"w", 230101, true}, {"a", 230301, false}, {"p", 230430, false}, {"h", 230205, true}}) {
      P::EquipItem piece;
      piece.id = id;
      piece.item_key = key;
      piece.grade = 4;
      if (worn) piece.equip_hero_id = "commander";
      inventory.equips[id] = piece;
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
    StepFrames(2);
    set = Zov::UI_::Controllable()->OpenUiFrame<Set>(false);
    StepFrames(3);
  }
  void TearDown() override {
    set = {};
    T::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  void SetUpSet(bool reddot, bool level, bool lock) {
    set->Set([this](Code code) { taps.push_back(std::to_string(static_cast<int32_t>(code))); },
             [this] { taps.push_back("nuclear"); }, [this] { taps.push_back("battery"); }, reddot, level, lock);
  }
  static bool Dot(const Ref<Zov::Scene::Ui::Content::UiReddot>& reddot) {
    auto icon = reddot ? reddot->IconReddot() : Ref<Zov::Scene::Ui::UiIconReddot>();
    return icon && icon->spriteReddot && icon->spriteReddot->sceneObject()->activeInHierarchy() &&
           reddot->sceneObject()->activeInHierarchy();
  }
  // What one slot shows: its item key (0 for none), its level badge and its red dot.
  static std::string Slot(const Ref<C::UiFrameCommanderEquipmentItem>& slot) {
    auto icon = slot->item->IconItem();
    const int32_t key = icon && icon->sceneObject()->activeInHierarchy() ? icon->ItemKey() : 0;
    return std::to_string(key) + (slot->widgetLevel->sceneObject()->activeSelf() ? " " + slot->labelLevel->text() : "") +
           (Dot(slot->reddot) ? " dot" : "");
  }
  Ref<Set> set;
  std::vector<std::string> taps;
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(EquipmentSetTest, ShowsThePiecesOfADictionaryAndTheEmptySlotsRule) {
  ASSERT_TRUE(set);
  SetUpSet(true, true, false);
  Set::EquipItems pieces;
  P::EquipItem weapon;
  weapon.id = "x";
  weapon.item_key = 230101;
  weapon.grade = 6;
  pieces["2301"] = weapon;
  set->Refresh(&pieces, 0, 0);
  EXPECT_EQ(Slot(set->uiframeWeapon), "230101 Lv.1");
  EXPECT_EQ(Slot(set->uiframeArmor), "0 dot") << "a free armor the commander can wear";
  EXPECT_EQ(Slot(set->uiframePants), "0") << "the only pants need level 30";
  EXPECT_EQ(Slot(set->uiframeHelmet), "0") << "the only helmet is worn";
  EXPECT_EQ(Slot(set->uiframeGlove), "0");

  // Without the red-dot option an empty slot never shows one; without the
  // level option a piece shows no badge.
  SetUpSet(false, false, true);
  set->Refresh(&pieces, 0, 0);
  EXPECT_EQ(Slot(set->uiframeWeapon), "230101");
  EXPECT_EQ(Slot(set->uiframeArmor), "0");

  // No dictionary: every slot empty.
  SetUpSet(true, true, false);
  set->Refresh(static_cast<const Set::EquipItems*>(nullptr), 0, 0);
  EXPECT_EQ(Slot(set->uiframeWeapon), "0");
}

TEST_F(EquipmentSetTest, AnIdDictionaryReadsTheInventory) {
  ASSERT_TRUE(set);
  SetUpSet(false, true, false);
  Set::EquipIds ids;
  ids["2301"] = "w";
  ids["2303"] = "gone";  // not in the inventory: empty
  ids["2302"] = "";
  set->Refresh(&ids, 0, 0);
  EXPECT_EQ(Slot(set->uiframeWeapon), "230101 Lv.1");
  EXPECT_EQ(Slot(set->uiframeArmor), "0");
  EXPECT_EQ(Slot(set->uiframeHelmet), "0");

  // The player's own set: what the commander wears.
  Zov::X::Dict<std::string> worn;
  worn["2302"] = "h";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderEquipment>(worn)});
  set->Refresh();
  EXPECT_EQ(Slot(set->uiframeHelmet), "230205 Lv.5");
  EXPECT_EQ(Slot(set->uiframeWeapon), "0");
}

TEST_F(EquipmentSetTest, TapsReportTheirSlotAndTheSpecialItemsFollowTheLockRule) {
  ASSERT_TRUE(set);
  SetUpSet(false, true, false);
  set->Refresh(static_cast<const Set::EquipItems*>(nullptr), 0, 7);
  Tap(set->uiframeGlove->GetComponent<DevKit_::Button_::ElementButton>());
  Tap(set->uiframeNuclear->Button());
  Tap(set->uiframeBattery->Button());
  EXPECT_EQ(taps, (std::vector<std::string>{"2305", "nuclear", "battery"}));
  // Key 0 without the lock check: an open slot.
  EXPECT_TRUE(set->uiframeNuclear->spriteAdd->enabled());
  EXPECT_FALSE(set->uiframeNuclear->spriteLocked->enabled());
  EXPECT_FALSE(set->uiframeNuclear->spriteIcon->enabled());
  // The battery is locked for any key, and its button still takes taps.
  EXPECT_TRUE(set->uiframeBattery->spriteLocked->enabled());
  EXPECT_FALSE(set->uiframeBattery->spriteAdd->enabled());
  EXPECT_TRUE(set->uiframeBattery->Button()->isEnabled());

  // With the lock check and no nuclear module: locked, and the tap is refused.
  SetUpSet(false, true, true);
  set->Refresh(static_cast<const Set::EquipItems*>(nullptr), 0, 0);
  EXPECT_TRUE(set->uiframeNuclear->spriteLocked->enabled());
  EXPECT_FALSE(set->uiframeNuclear->Button()->isEnabled());
  // A convergence key shows its icon, even one without a row.
  set->Refresh(static_cast<const Set::EquipItems*>(nullptr), 4242, 0);
  EXPECT_TRUE(set->uiframeNuclear->spriteIcon->enabled());
  EXPECT_FALSE(set->uiframeNuclear->spriteLocked->enabled());
  EXPECT_TRUE(set->uiframeNuclear->Button()->isEnabled());
}

}  // namespace
}  // namespace CommanderEquipmentSetTest
