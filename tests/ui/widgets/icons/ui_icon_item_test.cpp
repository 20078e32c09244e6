// The icon pool (one template load per pool life, idle icons reused without
// a reset, a fresh pool after a scene unload) and the item icon filled from
// fixture tables and the command centre's level.
#include "ui/widgets/icons/ui_icon_item.h"

#include <gtest/gtest.h>

#include <string>

#include "data/records/module_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "platform/engine/scene_manager.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "icon_fixture.h"

namespace IconsTest {
namespace {

using Engine::Ref;
using Zov::Data::EResourceType;
using Zov::Scene::Ui::UiIcon;
using Zov::Scene::Ui::UiIconItem;
namespace TTable = Zov::Table;

// Loads the item, use and blueprint rows that an item icon reads, and offers Take for tests that
// need a placed icon. The pool tests call UiIconItem::Get themselves and count template loads
// through loads, which goes up on each attempt, failed ones included.
class UiIconItemTest : public IconFixture {
 protected:
  void SetUp() override {
    IconFixture::SetUp();
    // 110501 and 119905 share CODE 1105, so a lookup by code has two candidates. 200301 and 200302
    // have the same LEVEL 5 with opposite conditions, MORE and LESS.
    ASSERT_TRUE(TTable::Manager::item_base.LoadTable(R"([
      {"KEY":110101,"CODE":1101,"GRADE":1},
      {"KEY":110501,"CODE":1105,"GRADE":5},
      {"KEY":119905,"CODE":1105,"GRADE":3},
      {"KEY":200301,"CODE":2003,"GRADE":3,"PROTECT":1,"LEVEL":5,"_THAN":"MORE"},
      {"KEY":200302,"CODE":2003,"GRADE":12,"LEVEL":5,"_THAN":"LESS"},
      {"KEY":370101,"CODE":3701,"GRADE":4}])",
                                                false));
    // The same TEXT_TYPE with "1h" and with "0": the first shows a value, the second hides the
    // value block.
    ASSERT_TRUE(TTable::Manager::item_use.LoadTable(R"([
      {"KEY":200301,"TEXT":"1h","TEXT_TYPE":1},
      {"KEY":200302,"TEXT":"0","TEXT_TYPE":1}])",
                                               false));
    // Two rows are made from blueprint 370101 and one from another. The expected pick is 380002:
    // not simply the first row, and not the last match.
    ASSERT_TRUE(TTable::Manager::item_captain_equip_info.LoadTable(R"([
      {"KEY":380001,"ITEM_2":370199},
      {"KEY":380002,"ITEM_2":370101},
      {"KEY":380003,"ITEM_2":370101}])",
                                                               false));
  }
  void TearDown() override {
    TTable::Manager::item_base.dicData.Clear();
    TTable::Manager::item_use.dicData.Clear();
    TTable::Manager::item_captain_equip_info.dicData.Clear();
    IconFixture::TearDown();
  }
  // A taken icon under the slot, as the slots place it.
  Ref<UiIconItem> Take() {
    // The handle is kept in the fixture so that a test can give the icon back later with
    // RestoreToPool. When none is available an empty reference is returned, which the tests check
    // before going on.
    handle = UiIconItem::Get();
    if (!handle) return {};
    auto icon = handle->Target();
    icon->sceneObject()->SetActive(true);
    // This also anchors the icon to the slot, which the test on anchors relies on.
    Zov::Scene::Ui::Utility::Extensions::SetParentFit(icon, slot->transform());
    return icon;
  }
  Zov::Scene::Ui::IconHandle<UiIconItem> handle;
};

TEST_F(UiIconItemTest, IconsArePooledPerClassAndTheTemplateIsLoadedOncePerPoolLife) {
  EXPECT_FALSE(UiIcon::HasIconPool());
  // The generic form neither makes a pool nor loads a template; UiIconItem::Get does both when
  // needed.
  EXPECT_EQ(UiIcon::Get<UiIconItem>(), nullptr) << "no pool yet";

  auto first = UiIconItem::Get();
  ASSERT_TRUE(first && first->Target());
  auto icon = first->Target();
  icon->sceneObject()->SetActive(true);
  // Gives the icon a key other than 0, so the later check for 0 shows that taking it has cleared
  // it.
  icon->Set(200301, 3);
  first->RestoreToPool();
  EXPECT_FALSE(icon->sceneObject()->activeSelf()) << "an idle icon is inactive";
  EXPECT_EQ(first->Target(), Ref<UiIconItem>()) << "a restored handle is empty";

  auto again = UiIconItem::Get();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Target().Get(), icon.Get()) << "the idle icon is taken again";
  EXPECT_EQ(again->Target()->ItemKey(), 0) << "taking puts the icon back as made";
  auto second = UiIconItem::Get();
  ASSERT_TRUE(second);
  EXPECT_NE(second->Target().Get(), icon.Get()) << "a new icon while the other is out";
  EXPECT_EQ(loads["UiIconItem"], 1);

  // A scene unload drops the pool: two takes afterwards load once.
  Engine::SceneManager::CreateScene("Extra");
  ASSERT_TRUE(Engine::SceneManager::UnloadScene("Extra"));
  EXPECT_FALSE(UiIcon::HasIconPool());
  // The first take loads the template again and the second one uses it, so two takes raise the
  // count by one, from 1 to 2.
  ASSERT_TRUE(UiIconItem::Get());
  ASSERT_TRUE(UiIconItem::Get());
  EXPECT_EQ(loads["UiIconItem"], 2);

  // Clearing keeps the pool but forgets the templates.
  UiIcon::ClearIconPool();
  EXPECT_TRUE(UiIcon::HasIconPool());
  EXPECT_EQ(UiIcon::Get<UiIconItem>(), nullptr);
  ASSERT_TRUE(UiIconItem::Get());
  EXPECT_EQ(loads["UiIconItem"], 3);
}

TEST_F(UiIconItemTest, AFailedTemplateLoadGivesNoneAndIsTriedAgain) {
  failLoads = true;
  EXPECT_EQ(UiIconItem::Get(), nullptr);
  EXPECT_EQ(UiIconItem::Get(), nullptr);
  // A failure is not remembered: each call tries again and is counted, so two failures and one
  // success make 3.
  EXPECT_EQ(loads["UiIconItem"], 2);
  failLoads = false;
  EXPECT_TRUE(UiIconItem::Get());
  EXPECT_EQ(loads["UiIconItem"], 3);
}

TEST_F(UiIconItemTest, AnIdleIconDestroyedWithItsParentIsPassedOver) {
  auto icon = Take();
  ASSERT_TRUE(icon);
  handle->RestoreToPool();  // idle, but still under the slot
  // The idle icon goes with its parent, and a frame is stepped so that the pool then holds a
  // reference to an object that is gone. The next take must give a live icon instead.
  Engine::Destroy(slot->sceneObject());
  StepFrame();
  auto fresh = UiIconItem::Get();
  ASSERT_TRUE(fresh && fresh->Target());
}

TEST_F(UiIconItemTest, TakingClearsTheAnchorsOfTheLastOwner) {
  auto icon = Take();
  ASSERT_TRUE(icon && icon->widget());
  // Checked first, so that the last line proves the anchors were taken off and had not simply been
  // missing from the start.
  EXPECT_TRUE(icon->widget()->isAnchored()) << "the slot fits its icon";
  handle->RestoreToPool();
  auto again = UiIconItem::Get();
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->Target()->widget()->isAnchored());
}

TEST_F(UiIconItemTest, CountsAndTierFrames) {
  auto icon = Take();
  ASSERT_TRUE(icon);
  // Zero keeps the count block but with an empty text, and -1 hides the block without touching the
  // label. 1500 is shortened to "1.5K" unless a format is given, which receives the full number;
  // an empty format counts as none.
  const struct {
    int64_t count;
    const char* format;  // null: none
    bool shown;
    const char* text;
  } counts[] = {
      {0, nullptr, true, ""},        {-1, nullptr, false, "-"},      {1500, nullptr, true, "1.5K"},
      {1500, "x{0}", true, "x1500"}, {1500, "", true, "1.5K"},       {7, nullptr, true, "7"},
  };
  for (const auto& c : counts) {
    // Init undoes the block hidden by the -1 case, and the "-" written next shows whether SetCount
    // touched the label at all.
    icon->Init();
    icon->labelCount->text("-");
    if (c.format) {
      icon->SetCount(c.count, std::string(c.format));
    } else {
      icon->SetCount(c.count);
    }
    EXPECT_EQ(Shown(icon->widgetCountRoot), c.shown) << c.count;
    EXPECT_EQ(icon->labelCount->text(), c.text) << c.count << " " << (c.format ? c.format : "(none)");
  }
  // The text form is shown as given, with no shortening.
  icon->SetCount("x 3 left");
  EXPECT_EQ(icon->labelCount->text(), "x 3 left");

  // Grades are padded to two digits, and 0 is raised to tier 01. Commander equipment differs here,
  // with a frame 00 for grade 0.
  const struct {
    int32_t grade;
    const char* sprite;
  } grades[] = {{0, "Bg_icontier_01"}, {3, "Bg_icontier_03"}, {7, "Bg_icontier_07"}, {10, "Bg_icontier_10"},
                {12, "Bg_icontier_12"}};
  for (const auto& g : grades) {
    icon->SetGrade(g.grade);
    EXPECT_EQ(icon->SpriteBackground->spriteName, g.sprite);
  }
  icon->Set(200302, 1);
  EXPECT_EQ(icon->SpriteBackground->spriteName, "Bg_icontier_12") << "the row's grade";
  icon->Set(999999, 1);
  EXPECT_EQ(icon->SpriteBackground->spriteName, "Bg_icontier_01") << "no row: tier 01";
  EXPECT_EQ(icon->TableItem(), nullptr);
}

TEST_F(UiIconItemTest, SetStartsFromAResetAndAddsTheRowsMarksAndValue) {
  auto icon = Take();
  ASSERT_TRUE(icon);
  icon->Set(200301, 2, true);
  EXPECT_TRUE(Shown(icon->SpriteIcon));
  EXPECT_TRUE(Shown(icon->widgetIconNew));
  EXPECT_TRUE(Shown(icon->widgetIconProtected)) << "PROTECT 1";
  EXPECT_TRUE(Shown(icon->widgetValueRoot));
  EXPECT_EQ(icon->labelValue->text(), "1h");
  // These marks come after Set because each fill starts from a reset and would wipe them.
  icon->SetIsLocked(true).Get()->SetIsTimeLimit(true);
  EXPECT_TRUE(Shown(icon->widgetLocked));

  // The next fill clears what the last one showed.
  icon->Set(200302);
  EXPECT_FALSE(Shown(icon->widgetIconNew));
  EXPECT_FALSE(Shown(icon->widgetIconProtected));
  EXPECT_FALSE(Shown(icon->widgetLocked));
  EXPECT_FALSE(Shown(icon->buttonItemLimit));
  EXPECT_FALSE(Shown(icon->widgetValueRoot)) << "TEXT 0 shows no value";
  EXPECT_FALSE(Shown(icon->widgetCountRoot)) << "no count in this form";

  // Key, count and new mark all come from the inventory entry, so no further arguments are needed.
  Zov::Data::Target::Item item{110101, 40, true};
  icon->Set(item);
  EXPECT_EQ(icon->ItemKey(), 110101);
  EXPECT_EQ(icon->labelCount->text(), "40");
  EXPECT_TRUE(Shown(icon->widgetIconNew));

  // The frame uses the grade passed, 9, and not the row's 3. The row's PROTECT mark is held back
  // too.
  icon->SetHideDetail(200301, 9);
  EXPECT_EQ(icon->SpriteBackground->spriteName, "Bg_icontier_09");
  EXPECT_FALSE(Shown(icon->widgetCountRoot));
  EXPECT_FALSE(Shown(icon->widgetIconProtected));

  // An empty icon keeps its frame and loses only the picture; SetLock further down then replaces
  // the frame with the lock.
  icon->SetEmpty();
  EXPECT_FALSE(Shown(icon->SpriteIcon));
  EXPECT_TRUE(Shown(icon->SpriteBackground));
  EXPECT_EQ(icon->SpriteBackground->spriteName, "Bg_icontier_01");
  icon->SetLock(true);
  EXPECT_TRUE(Shown(icon->widgetLocked));
  EXPECT_FALSE(Shown(icon->SpriteBackground));
}

TEST_F(UiIconItemTest, ABlueprintShowsTheMadeEquipmentUnderAFaintDecoAndANormalItemHidesBoth) {
  // The atlas also holds 380001, the equipment of the other blueprint, so its picture is there and
  // only the ITEM_2 match keeps it from being drawn.
  AddAtlas("icon_item_1", {"icon_captain_equip_blueprint", "380001", "380002", "200301"});
  auto icon = Take();
  ASSERT_TRUE(icon);
  icon->Set(370101);
  EXPECT_EQ(icon->SpriteIcon->spriteName, "icon_captain_equip_blueprint");
  auto sub = icon->SubIcon();
  auto deco = icon->SubDeco();
  ASSERT_TRUE(sub && deco);
  EXPECT_EQ(sub->sceneObject()->name(), "sprite:sub_icon");
  EXPECT_EQ(deco->sceneObject()->name(), "sprite:sub_deco");
  EXPECT_TRUE(Shown(sub));
  EXPECT_TRUE(Shown(deco));
  EXPECT_EQ(deco->spriteName, "icon_captain_equip_blueprint");
  // An alpha of 84 out of 255, about 0.33, lets the equipment show through. The tolerance allows
  // for float rounding.
  EXPECT_NEAR(deco->alpha(), 84.0f / 255.0f, 1e-6);
  // The first row made from this blueprint, in table order.
  EXPECT_EQ(sub->spriteName, "380002");
  EXPECT_EQ(sub->atlas, icon->SpriteIcon->atlas);
  // The drawing order is picture, equipment, deco. It is checked by depth, and the two added
  // sprites must also be the first and the last child of the picture.
  EXPECT_EQ(sub->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(deco->transform()->GetSiblingIndex(), icon->SpriteIcon->transform()->childCount() - 1);
  EXPECT_LT(icon->SpriteIcon->depth(), sub->depth());
  EXPECT_LT(sub->depth(), deco->depth());
  // The equipment is inset by 12 on the left and on the right, hence the opposite signs, while the
  // deco's top edge has no offset.
  EXPECT_EQ(sub->leftAnchor.absolute, 12);
  EXPECT_EQ(sub->rightAnchor.absolute, -12);
  EXPECT_EQ(deco->topAnchor.absolute, 0);

  icon->Set(200301);
  EXPECT_FALSE(Shown(sub));
  EXPECT_FALSE(Shown(deco));
  EXPECT_EQ(icon->SubIcon().Get(), sub.Get()) << "kept for the icon's life";
}

TEST_F(UiIconItemTest, ResourcesAreDrawnAsTheirItemsWithoutCountBackground) {
  auto icon = Take();
  ASSERT_TRUE(icon);
  // Gives the icon a known key, so that a name which is not accepted can be seen to leave it
  // alone. Names are matched by case: "Gold" fails and "gold" works.
  icon->Set(200301, 9);
  icon->SetResource("Gold", 5);
  EXPECT_EQ(icon->ItemKey(), 200301) << "a name that is no member changes nothing";

  icon->SetResource("gold", 5);
  EXPECT_EQ(icon->ItemKey(), 110501);
  EXPECT_EQ(icon->labelCount->text(), "5");
  EXPECT_FALSE(Shown(icon->spriteCountBg));
  EXPECT_FALSE(Shown(icon->SpriteBackground)) << "no tier frame";

  // Nothing is found to draw for this resource, so the key is 0 and the picture hidden, yet the
  // amount is still shown.
  icon->SetResource(EResourceType::titanium, 12);
  EXPECT_EQ(icon->ItemKey(), 0);
  EXPECT_FALSE(Shown(icon->SpriteIcon)) << "no picture";
  EXPECT_TRUE(Shown(icon->widgetCountRoot));
  EXPECT_EQ(icon->labelCount->text(), "12");

  // The key is turned into a resource by its CODE: 119905 has 1105, which is gold, and gold is
  // drawn as 110501. A code that is no resource ends in key 0.
  icon->SetResource(119905, 3);  // an item of the gold code
  EXPECT_EQ(icon->ItemKey(), 110501);
  icon->SetResource(200301, 3);  // no resource code
  EXPECT_EQ(icon->ItemKey(), 0);
  EXPECT_FALSE(Shown(icon->SpriteIcon));
}

TEST_F(UiIconItemTest, TheLockMarkFollowsTheCommandCentreLevel) {
  auto icon = Take();
  ASSERT_TRUE(icon);
  Zov::Data::Manager::Reset();
  auto centre = std::make_shared<Zov::Data::Source::Packet::commandcenter_module>();
  centre->module_id = "cc";
  centre->module_type = "commandcenter";
  centre->level = 4;
  // The module is registered before its data is sent to the store. The loop below changes the same
  // shared record and sends it again for each level.
  Zov::Data::Manager::Module::Resister(centre);
  Zov::Data::Manager::UpdateSourceData({centre});

  // Level 5 itself meets both conditions: MORE 5 is open from 5 upwards and LESS 5 up to and
  // including 5. An item without a row or without a condition is locked even at level 30.
  const struct {
    int32_t item;
    int32_t level;
    bool locked;
  } cases[] = {
      {200301, 4, true}, {200301, 5, false},  // MORE 5
      {200302, 5, false}, {200302, 6, true},  // LESS 5
      {999999, 30, true},                     // no row
      {110101, 30, true},                     // no condition
  };
  for (const auto& c : cases) {
    centre->level = c.level;
    Zov::Data::Manager::UpdateSourceData({centre});
    // Set resets the lock mark, so ShowIsLocked has to come after it.
    icon->Set(c.item);
    icon->ShowIsLocked();
    EXPECT_EQ(Shown(icon->widgetLocked), c.locked) << c.item << " at " << c.level;
  }
  // The fixture's own TearDown clears tables but not the store, so the command centre is removed
  // here.
  Zov::Data::Manager::Reset();
}

TEST_F(UiIconItemTest, GreyLookClickAndLongPress) {
  auto icon = Take();
  ASSERT_TRUE(icon);
  // Asking for normal colour adds no component. The first grey request adds it, and from then on
  // the same one is switched on and off.
  icon->SetGrayScaler(false);
  EXPECT_FALSE(icon->sceneObject()->GetComponent<XUIGrayScaler>()) << "no grey-scaler before a grey request";
  icon->SetGrayScaler(true);
  auto grey = icon->sceneObject()->GetComponent<XUIGrayScaler>();
  ASSERT_TRUE(grey);
  EXPECT_TRUE(grey->isGray());
  icon->SetGrayScaler(false);
  EXPECT_FALSE(grey->isGray());

  int clicks = 0;
  icon->SetClickAction([&clicks] { ++clicks; });
  // The second call replaces the first handler, so one click gives 10; both together would give
  // 11.
  icon->SetClickAction([&clicks] { clicks += 10; });
  auto button = icon->sceneObject()->GetComponent<Widgets::Button>();
  ASSERT_TRUE(button);
  button->onClick.Execute();
  EXPECT_EQ(clicks, 10) << "the handlers are replaced";

  bool pressed = false;
  // Long presses go through ElementButton, not through the plain button's onClick. Its callback is
  // called directly here, so no time has to pass.
  icon->SetClickLongAction([&pressed](bool down) { pressed = down; });
  auto element = icon->sceneObject()->GetComponent<DevKit_::Button_::ElementButton>();
  ASSERT_TRUE(element && element->OnLongPressButton);
  element->OnLongPressButton(true);
  EXPECT_TRUE(pressed);
}

}  // namespace
}  // namespace IconsTest
