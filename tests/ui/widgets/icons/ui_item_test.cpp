// The item slot forwarding to its one icon, the inventory button that gives
// its icon back whenever it is hidden, and the item and resource tooltips.
#include "ui/widgets/icons/ui_item.h"

#include <gtest/gtest.h>

#include <string>

#include "data/tables/core_text_services.h"
#include "data/tables/table_services.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/string_tables.h"
#include "icon_fixture.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace IconsTest {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Zov::Scene::Ui::UiIconItem;
using Zov::Scene::Ui::Content::UiItem;
using Zov::Scene::Ui::Content::Inventory::UiItemIconButton;
namespace TipExtensionUIItem = Zov::Scene::Ui::Content::ExtensionUIItem;
namespace TTable = Zov::Table;

// Each test starts from a slot object carrying a button and the UiItem under test, with a child
// icon root, all wired by hand. The string, config and item tables belong to the static Manager,
// so whatever SetUp loads there must be cleared in TearDown or it would reach later tests.
class UiItemTest : public IconFixture {
 protected:
  void SetUp() override {
    IconFixture::SetUp();
    // Keys 1 and 2 are the texts of item 42. Keys 100197 and 106435 are what the silver tooltip
    // reads for its name and description.
    ASSERT_TRUE(TTable::Manager::str_table.LoadTable(
        R"([{"KEY":1,"ENG":"Repair kit"},{"KEY":2,"ENG":"Repairs a ship."},
            {"KEY":100197,"ENG":"Silver"},{"KEY":106435,"ENG":"Mined on the moons."}])",
        false));
    TTable::TableServices().systemLanguage = [] { return std::string("ENG"); };
    TTable::InstallCoreTextServices();
    // The hold time is stored as text; the tooltip test expects it back as the number 3.
    ASSERT_TRUE(TTable::Manager::game_config.LoadTable(R"([{"KEY":"UI_TOOLTIP_HOLD_ON_TIME","VALUE":"3"}])", false));
    // Row 42 has a name, a description and grade 2. Row 110401, the item that "silver" stands for,
    // has no texts, so a silver tooltip cannot take its title from the item row.
    ASSERT_TRUE(TTable::Manager::item_base.LoadTable(
        R"([{"KEY":42,"CODE":2001,"GRADE":2,"_NAME":1,"_DESC":2},{"KEY":110401,"CODE":1104,"GRADE":4}])", false));
    // A slot as layouts place it: a button on the slot, an icon root with a widget.
    auto object = slot->sceneObject();
    object->AddComponent<Widgets::BoxCollider>();
    button = object->AddComponent<DevKit_::Button_::ElementButton>();
    auto root = SceneObject::Create("IconRoot");
    root->transform()->SetParent(object->transform(), false);
    rootWidget = root->AddComponent<Widgets::Widget>();
    // The collider starts disabled so that the tooltip test can tell that attaching a tooltip
    // switches it on.
    root->AddComponent<Widgets::BoxCollider>()->enabled(false);
    item = object->AddComponent<UiItem>();
    item->IconRoot = root->transform();
  }
  void TearDown() override {
    TTable::Manager::str_table.dicData.Clear();
    TTable::Manager::game_config.dicData.Clear();
    TTable::Manager::item_base.dicData.Clear();
    IconFixture::TearDown();
  }
  Ref<DevKit_::Button_::ElementButton> button;
  Ref<Widgets::Widget> rootWidget;
  Ref<UiItem> item;
};

TEST_F(UiItemTest, TheSlotTakesOneIconAndReadsKeysAndResourceNames) {
  auto icon = item->IconItem();
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->sceneObject()->activeSelf());
  EXPECT_EQ(icon->transform()->parent(), item->IconRoot);
  EXPECT_EQ(item->IconRootWidget(), rootWidget);

  // The cases run in order on the same icon, so a refused id shows the result of the case before
  // it: "Silver" with 9 leaves item 110401 with count 7. Resource names match by exact case, and a
  // count of 0 blanks the label.
  const struct {
    const char* id;
    int64_t count;
    int32_t shown;  // the key shown afterwards
    const char* countText;
  } cases[] = {
      {"42", 3, 42, "3"},         {"silver", 7, 110401, "7"}, {"Silver", 9, 110401, "7"},
      {"forty", 9, 110401, "7"},  {"42", 0, 42, ""},
  };
  for (const auto& c : cases) {
    item->Set(std::string(c.id), c.count);
    EXPECT_EQ(icon->ItemKey(), c.shown) << c.id;
    EXPECT_EQ(icon->labelCount->text(), c.countText) << c.id;
  }
  item->Set(std::string("abc"));
  EXPECT_EQ(icon->ItemKey(), 42) << "a text that is no key changes nothing";
  // Digits are read as a key even without a count, and the whole count block is then hidden.
  item->Set(std::string("110401"));
  EXPECT_EQ(icon->ItemKey(), 110401);
  EXPECT_FALSE(Shown(icon->widgetCountRoot)) << "picture and tier frame only";
  // The grade passed in wins over the table: row 42 has grade 2, yet the frame drawn is tier 06.
  item->SetGrade(42, 6);
  EXPECT_EQ(icon->SpriteBackground->spriteName, "Bg_icontier_06");
  // Asking again hands back the same icon, and its template was loaded a single time over all the
  // calls above.
  EXPECT_EQ(item->IconItem().Get(), icon.Get());
  EXPECT_EQ(loads["UiIconItem"], 1);
}

TEST_F(UiItemTest, AClickGivesTheKeyShownAtTheClick) {
  std::vector<int32_t> clicked;
  // The handler is registered once, before the slot has an item, so the key has to be looked up at
  // the click and not captured here.
  item->OnClickAction([&clicked](int32_t key) { clicked.push_back(key); });
  item->SetCount(42, 1);
  button->onClick.Execute();
  item->Set(std::string("silver"), 5);
  button->onClick.Execute();
  // A cleared slot still reports its clicks, with key 0.
  item->Clear();
  button->onClick.Execute();
  EXPECT_EQ(clicked, (std::vector<int32_t>{42, 110401, 0}));

  bool longPress = false;
  item->OnClickLongAction([&longPress](bool down) { longPress = down; });
  ASSERT_TRUE(button->OnLongPressButton);
  button->OnLongPressButton(true);
  EXPECT_TRUE(longPress);

  // The slot switches a grey-scaler its icon has; it adds none.
  item->SetGrayScaler(true);
  // Asking the slot for grey has no effect while the icon has no scaler. The icon's own
  // SetGrayScaler adds the component, and from then on the slot can switch it off.
  EXPECT_FALSE(item->IconItem()->sceneObject()->GetComponent<XUIGrayScaler>());
  item->IconItem()->SetGrayScaler(true);
  item->SetGrayScaler(false);
  EXPECT_FALSE(item->IconItem()->sceneObject()->GetComponent<XUIGrayScaler>()->isGray());
}

TEST_F(UiItemTest, TheInventoryButtonHoldsAnIconOnlyWhileShown) {
  auto object = SceneObject::Create("cell");
  auto iconRoot = SceneObject::Create("IconRoot");
  iconRoot->transform()->SetParent(object->transform(), false);
  auto isNew = SceneObject::Create("IsNew");
  isNew->transform()->SetParent(object->transform(), false);
  auto cell = object->AddComponent<UiItemIconButton>();
  cell->Root = object;
  cell->IconRoot = iconRoot->transform();
  cell->IsNew = isNew;

  cell->SetActive(true);
  auto icon = cell->IconItem();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->transform()->parent(), iconRoot->transform());
  // Gives the icon a key, so that the later check for key 0 proves it was reset on its way through
  // the pool.
  icon->Set(42, 8);

  cell->SetActive(false);
  EXPECT_FALSE(object->activeSelf());
  // The reference taken earlier still points at the pooled object, which lets its hidden state be
  // read after the cell has let go of it.
  EXPECT_FALSE(icon->sceneObject()->activeSelf()) << "given back to the pool";
  cell->SetActive(true);
  auto again = cell->IconItem();
  ASSERT_TRUE(again);
  EXPECT_EQ(again.Get(), icon.Get()) << "the pool's idle icon";
  EXPECT_EQ(again->ItemKey(), 0) << "handed out as made; the row sets it again";
  EXPECT_TRUE(again->sceneObject()->activeSelf());

  // Disabling the button also gives the icon back and hides the new mark.
  cell->enabled(false);
  EXPECT_FALSE(isNew->activeSelf());
  EXPECT_FALSE(icon->sceneObject()->activeSelf());
  // Taking an icon directly from the pool yields the same object, which shows it was returned and
  // not merely hidden.
  auto other = UiIconItem::Get();
  ASSERT_TRUE(other);
  EXPECT_EQ(other->Target().Get(), icon.Get()) << "idle in the pool";
}

TEST_F(UiItemTest, ItemTooltipsGoOnTheSlotUnlessAttachedToTheIconItself) {
  item->SetCount(42, 1);
  auto icon = item->IconItem();
  // With the icon alone, the key comes from the icon, the tooltip goes on the parent widget and it
  // shows at once. The third argument attaches it to the icon itself and the fourth sets
  // instanceShow.
  auto onSlot = TipExtensionUIItem::AttachTooltip(icon);
  ASSERT_TRUE(onSlot);
  EXPECT_EQ(onSlot->sceneObject(), rootWidget->sceneObject());
  EXPECT_EQ(onSlot->title(), "Repair kit") << "the icon's own row";
  EXPECT_EQ(onSlot->mainText(), "Repairs a ship.");
  EXPECT_EQ(onSlot->remainTime(), 3);
  EXPECT_TRUE(onSlot->instanceShow());
  // Attaching enabled the collider that SetUp left off.
  EXPECT_TRUE(rootWidget->GetComponent<Widgets::BoxCollider>()->enabled());

  auto onIcon = TipExtensionUIItem::AttachTooltip(icon, 999, true, false);
  ASSERT_TRUE(onIcon);
  EXPECT_EQ(onIcon->sceneObject(), icon->sceneObject());
  // An unknown key such as 999 still yields a tooltip, with empty texts.
  EXPECT_EQ(onIcon->title(), "") << "no row";
  EXPECT_FALSE(onIcon->instanceShow());

  auto loose = UiIconItem::Get()->Target();
  // Detaching the icon leaves no parent widget to carry the tooltip, so it falls back to the
  // icon's own object.
  loose->transform()->SetParent(Engine::Ref<Engine::Transform>(), false);
  auto onLoose = TipExtensionUIItem::AttachTooltip(loose, 42, false, true);
  ASSERT_TRUE(onLoose);
  EXPECT_EQ(onLoose->sceneObject(), loose->sceneObject()) << "no parent widget: on the icon";
  EXPECT_EQ(TipExtensionUIItem::AttachTooltip(Ref<UiIconItem>()), Ref<Zov::Scene::Ui::Content::Tooltip::UiFrameTooltip>());

  // The overload for a slot has no choice of target, so its third argument is instanceShow.
  auto bySlot = TipExtensionUIItem::AttachTooltip(item, 42, false);
  ASSERT_TRUE(bySlot);
  EXPECT_EQ(bySlot->sceneObject(), rootWidget->sceneObject());
  EXPECT_FALSE(bySlot->instanceShow());
}

TEST_F(UiItemTest, ResourceTooltipsKeepTheDisplayTimeTheyHad) {
  // This first call sets the display time to 3; the resource call below changes the texts and
  // leaves that time alone.
  auto first = TipExtensionUIItem::AttachTooltip(item, 42);
  ASSERT_TRUE(first);
  auto silver = TipExtensionUIItem::AttachTooltipResource(item, "silver");
  ASSERT_TRUE(silver);
  EXPECT_EQ(silver.Get(), first.Get()) << "one tooltip per widget";
  EXPECT_EQ(silver->title(), "Silver");
  EXPECT_EQ(silver->mainText(), "Mined on the moons.");
  EXPECT_EQ(silver->remainTime(), 3) << "kept from before";

  auto titanium = TipExtensionUIItem::AttachTooltipResource(item, "titanium", false);
  ASSERT_TRUE(titanium);
  // No strings are loaded for titanium, so its texts are empty, yet the tooltip exists. A name in
  // the wrong case, as in the last check, gives a null reference instead.
  EXPECT_EQ(titanium->title(), "");
  EXPECT_EQ(titanium->mainText(), "");
  EXPECT_EQ(TipExtensionUIItem::AttachTooltipResource(item, "Silver"), Ref<Zov::Scene::Ui::Content::Tooltip::UiFrameTooltip>());
}

}  // namespace
}  // namespace IconsTest
