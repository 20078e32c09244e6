// Equipment icons and slots over fixture item, set and captain tables, the
// equipment inventory and the commander's level and worn pieces: the level
// colour rule, the worn mark, the captain piece's item block, set badge
// and wearer, and the keys a captain equipment slot's click reports.
#include "ui/widgets/icons/ui_icon_equip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/core_text_services.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "icon_fixture.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/kit/x/xui_color_list.h"

namespace IconsTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::UiIconEquip;
using Zov::Scene::Ui::UiIconEquipCaptain;
using Zov::Scene::Ui::Content::UiEquip;
using Zov::Scene::Ui::Content::UiEquipCaptain;
namespace TTable = Zov::Table;
using M = Zov::Data::Manager;

// Compares all four channels exactly, with no tolerance. That suits colours set from a constant or
// a shared list; a blended colour could miss by a rounding step.
bool SameColor(const Engine::Color& a, const Engine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Sets up item, set and captain rows, a commander of level 15 and an inventory of captain and
// commander pieces. Tests put pieces in with Hold, fill an icon by piece id or item key, and check
// the texts, frames and marks that come out.
class UiIconEquipTest : public IconFixture {
 protected:
  void SetUp() override {
    IconFixture::SetUp();
    // Levels 10 and 20 lie on either side of the commander's 15. The row with CODE 2401 is treated
    // as no commander piece, and the two 51xx rows serve the captain equipment.
    ASSERT_TRUE(TTable::Manager::item_base.LoadTable(R"([
      {"KEY":230101,"CODE":2301,"LEVEL":20},
      {"KEY":230601,"CODE":2306,"LEVEL":10},
      {"KEY":240101,"CODE":2401,"LEVEL":30},
      {"KEY":510001,"CODE":5101,"LEVEL":7},
      {"KEY":510002,"CODE":5102,"LEVEL":9}])",
                                                false));
    // Only 510001 has an info row, which leads through SET_KEY 7 to the set's icon. 510002 has
    // none and stands for a piece without a set.
    ASSERT_TRUE(TTable::Manager::item_captain_equip_info.LoadTable(R"([{"KEY":510001,"SET_KEY":7}])", false));
    ASSERT_TRUE(TTable::Manager::item_captain_equip_set.LoadTable(R"([{"KEY":7,"ICON":"icon_captain_equip_set_07"}])",
                                                             false));
    ASSERT_TRUE(TTable::Manager::hero_list.LoadTable(R"([{"KEY":"h_kira","ICON":"kira"}])", false));
    ASSERT_TRUE(TTable::Manager::str_table.LoadTable(R"([{"KEY":103026,"ENG":"Req. Lv.{0}"}])", false));
    TTable::TableServices().systemLanguage = [] { return std::string("ENG"); };
    TTable::InstallCoreTextServices();
    M::Reset();
    // Hold writes through this pointer, so an inventory is put in place when the reset store has
    // none.
    if (!M::Common::HeroInventory()) M::Common::SetHeroInventory(std::make_shared<Zov::Data::Target::HeroInventory>());
    M::Commander::Information()->level = 15;
  }
  void TearDown() override {
    TTable::Manager::item_base.dicData.Clear();
    TTable::Manager::item_captain_equip_info.dicData.Clear();
    TTable::Manager::item_captain_equip_set.dicData.Clear();
    TTable::Manager::hero_list.dicData.Clear();
    TTable::Manager::str_table.dicData.Clear();
    M::Reset();
    IconFixture::TearDown();
  }
  // The entry is made on first use and overwritten on a later call with the same id. It is taken
  // by reference; a copy would leave the inventory unchanged.
  static void Hold(const std::string& id, int32_t itemKey, int32_t grade) {
    auto& piece = M::Common::HeroInventory()->equips[id];
    piece.id = id;
    piece.item_key = itemKey;
    piece.grade = grade;
  }
};

TEST_F(UiIconEquipTest, CommanderEquipmentLevelColourWornMarkAndFrame) {
  Hold("e1", 230101, 3);
  Hold("e2", 230601, 0);
  Hold("e3", 240101, 12);
  // Worn pieces are kept by item code as text, with the piece id as the value: e2 is item 230601,
  // whose CODE is 2306.
  M::Commander::CommanderEquipment()->equipmentItems["2306"] = "e2";
  auto handle = UiIconEquip::Get();
  ASSERT_TRUE(handle && handle->Target());
  auto icon = handle->Target();
  // A colour set by hand, which tells "left alone" from "set". It is put back before each case, or
  // e3 would be compared with the colour that e2 left.
  const Engine::Color untouched(0.1f, 0.2f, 0.3f, 1.0f);

  struct Case {
    // Grade 0 gives frame 00 for a held piece, whereas a piece that is not held falls back to 01,
    // as checked after the loop.
    const char* id;
    const char* level;
    int colour;  // -1: the label keeps its colour
    bool worn;
    const char* frame;
  } cases[] = {
      {"e1", "Req. Lv.20", 0, false, "Bg_icontier_03"},  // above the commander's 15: not enough
      {"e2", "Req. Lv.10", 8, true, "Bg_icontier_00"},   // below: enough; worn
      {"e3", "Req. Lv.30", -1, false, "Bg_icontier_12"}, // no commander piece
  };
  for (const auto& c : cases) {
    icon->labelLevel->color = untouched;
    // The new mark is switched on by hand, so the check below proves that the fill hides it.
    icon->spriteIconNew->sceneObject()->SetActive(true);
    icon->SetCommanderEquip(c.id);
    EXPECT_EQ(icon->labelLevel->text(), c.level) << c.id;
    EXPECT_TRUE(SameColor(icon->labelLevel->color, c.colour < 0 ? untouched : XUIColorList::SharedColor(c.colour)))
        << c.id;
    EXPECT_EQ(Shown(icon->widgetMounting), c.worn) << c.id;
    EXPECT_EQ(icon->SpriteBackground->spriteName, c.frame) << c.id;
    EXPECT_FALSE(Shown(icon->spriteIconNew)) << c.id;
    EXPECT_TRUE(icon->sceneObject()->activeSelf()) << c.id;
  }
  // The edge of the rule: required level 20 against commander level 20 counts as enough. The icon
  // is filled again after the change so that it compares with the new level.
  M::Commander::Information()->level = 20;
  icon->SetCommanderEquip("e1");
  EXPECT_TRUE(SameColor(icon->labelLevel->color, XUIColorList::SharedColor(8))) << "at the level: enough";

  // An id missing from the inventory clears the text and the picture, so nothing of e1 stays.
  icon->SetCommanderEquip("not held");
  EXPECT_EQ(icon->labelLevel->text(), "");
  EXPECT_EQ(icon->SpriteIcon->spriteName, "");
  EXPECT_EQ(icon->SpriteBackground->spriteName, "Bg_icontier_01");
}

TEST_F(UiIconEquipTest, TheCommanderSlotTakesItsIconWhenCreated) {
  Hold("e1", 230101, 3);
  // Adding the component to an active object wakes it at once, so its root and icon are there
  // before SetEquipment is called.
  auto equip = slot->sceneObject()->AddComponent<UiEquip>();
  EXPECT_EQ(equip->IconRoot, slot->transform()) << "its own transform when none is set";
  auto icon = equip->IconItem();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->transform()->parent(), slot->transform());
  equip->SetEquipment("e1");
  EXPECT_EQ(icon->labelLevel->text(), "Req. Lv.20");
  EXPECT_EQ(equip->IconItem().Get(), icon.Get());
}

// A layout may set a slot that sits in a hidden panel and has not woken yet:
// the icon it takes then goes under the slot all the same, and waking later
// takes no second one (the first would stay drawn wherever it was left).
TEST_F(UiIconEquipTest, ACommanderSlotSetBeforeItWakesKeepsOneIconUnderItself) {
  Hold("e1", 230101, 3);
  // The object is hidden before the component is added; the other way round, the slot would wake
  // during AddComponent and the case would not arise.
  slot->sceneObject()->SetActive(false);
  auto equip = slot->sceneObject()->AddComponent<UiEquip>();
  equip->SetEquipment("e1");
  auto icon = equip->IconItem();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->transform()->parent(), slot->transform());
  EXPECT_EQ(icon->labelLevel->text(), "Req. Lv.20");

  slot->sceneObject()->SetActive(true);
  EXPECT_EQ(equip->IconItem().Get(), icon.Get()) << "waking keeps the icon it has";
  // Comparing pointers would miss a second icon left somewhere else; counting the icons finds it.
  EXPECT_EQ(Engine::FindObjectsOfType<UiIconEquip>().size(), 1u) << "one icon shown";
}

TEST_F(UiIconEquipTest, CaptainEquipmentItemBlockSetBadgeAndWearer) {
  auto handle = UiIconEquipCaptain::Get();
  ASSERT_TRUE(handle && handle->Target());
  auto icon = handle->Target();

  // The badge is found in three steps: item 510001, its info row with SET_KEY 7, and the set's
  // icon_captain_equip_set_07. The name drawn is the small form, with "small_" put in before the
  // number.
  icon->SetEquipItem(510001, 4);
  EXPECT_TRUE(Shown(icon->widgetEquipItem));
  EXPECT_EQ(icon->labelLevel->text(), "Lv.7");
  EXPECT_EQ(icon->spriteBg->spriteName, "Bg_icontier_04");
  EXPECT_TRUE(Shown(icon->widgetSetInformation));
  EXPECT_EQ(icon->spriteSetIcon->spriteName, "icon_captain_equip_set_small_07");

  icon->SetEquipItem(510002, 2);
  EXPECT_TRUE(Shown(icon->widgetEquipItem));
  EXPECT_FALSE(Shown(icon->widgetSetInformation)) << "no info row: no set";

  // With no item row the block is hidden and the frame falls back to tier 01; the grade of 6 that
  // was passed is not used.
  icon->SetEquipItem(999999, 6);
  EXPECT_FALSE(Shown(icon->widgetEquipItem));
  EXPECT_EQ(icon->spriteBg->spriteName, "Bg_icontier_01");

  icon->SetMount("h_kira", true);
  EXPECT_TRUE(Shown(icon->widgetMounting));
  EXPECT_EQ(icon->spriteIconCaptain->spriteName, "icon_captain_kira");
  icon->SetMount("h_kira", false);
  EXPECT_FALSE(Shown(icon->widgetMounting));
  // The wearer's key wins over the flag: an empty key hides the block even when true is passed.
  icon->SetMount("", true);
  EXPECT_FALSE(Shown(icon->widgetMounting)) << "no wearer";
  icon->SetNewIcon(true);
  EXPECT_TRUE(Shown(icon->spriteIconNew));
}

TEST_F(UiIconEquipTest, CaptainEquipmentSlotWornBlockAndClickKeys) {
  slot->sceneObject()->AddComponent<Widgets::BoxCollider>();
  auto button = slot->sceneObject()->AddComponent<Widgets::Button>();
  auto equip = slot->sceneObject()->AddComponent<UiEquipCaptain>();
  equip->IconRoot = slot->transform();
  std::vector<std::string> clicks;
  // Id, item key and grade are joined in one string, so the final comparison checks all three for
  // every click.
  equip->SetClickAction([&clicks](const std::string& id, int32_t key, int32_t grade) {
    clicks.push_back(id + "/" + std::to_string(key) + "/" + std::to_string(grade));
  });

  equip->SetEquip("c1", 510001, 3, "h_kira");
  auto icon = equip->IconEquipCaptain();
  ASSERT_TRUE(icon);
  EXPECT_FALSE(Shown(icon->widgetMounting)) << "the plain form keeps the worn block hidden";
  EXPECT_EQ(icon->spriteIconCaptain->spriteName, "icon_captain_kira") << "the portrait is set all the same";
  button->onClick.Execute();

  Zov::Data::Source::Packet::EquipItem record;
  record.id = "c2";
  record.item_key = 510002;
  record.grade = 5;
  record.equip_hero_id = "h_kira";
  // Same wearer as before, but this form shows the worn block that the plain one keeps hidden.
  equip->SetEquip(&record);
  EXPECT_TRUE(Shown(icon->widgetMounting)) << "the record form shows it";
  EXPECT_FALSE(Shown(icon->spriteIconNew));
  button->onClick.Execute();

  // A null record resets the keys to an empty id, item 0 and grade 1, which the next click reports
  // as "/0/1".
  equip->SetEquipWithMountCheckIcon(nullptr);
  EXPECT_FALSE(Shown(icon->widgetMounting));
  button->onClick.Execute();

  // The slot is filled again first; otherwise the last click would find the keys already reset by
  // the null record and prove nothing about SetEmpty.
  equip->SetEquip("c1", 510001, 3, "");
  equip->SetEmpty();
  EXPECT_FALSE(equip->sceneObject()->activeSelf());
  // SetEmpty has switched the object off, so it is switched on again before the click. That does
  // not bring the old keys back.
  equip->sceneObject()->SetActive(true);
  button->onClick.Execute();
  EXPECT_EQ(clicks, (std::vector<std::string>{"c1/510001/3", "c2/510002/5", "/0/1", "/0/1"}));
  EXPECT_EQ(equip->IconEquipCaptain().Get(), icon.Get());
  EXPECT_EQ(loads["UiIconEquipCaptain"], 1);
}

}  // namespace
}  // namespace IconsTest
