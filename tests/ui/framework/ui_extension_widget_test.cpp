// Tooltips attached to widgets: the texts each form builds from the tables
// and the captain equipment store, and what attaching does to the widget.
#include "ui/framework/ui_extension_widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/core_text_services.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/widget.h"
#include "support/loop_fixture.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"

namespace {

namespace Tip = Zov::Scene::Ui::ExtensionUIWidget;
using Engine::Ref;
using Engine::SceneObject;

// Builds one widget with a collider for each test, along with the smallest set of tables that
// gives each tooltip form a text.
class TooltipTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    namespace T = Zov::Table;
    ASSERT_TRUE(T::Manager::str_table.LoadTable(
        R"([{"KEY":1,"ENG":"Laser"},{"KEY":2,"ENG":"A red laser."},{"KEY":3,"ENG":"Hull set"},
            {"KEY":4,"ENG":"%"},{"KEY":5,"ENG":"Attack up"},{"KEY":105037,"ENG":"{0} pieces:"}])",
        false));
    T::TableServices().systemLanguage = [] { return std::string("ENG"); };
    T::InstallCoreTextServices();
    // The hold time is stored as text; the item tooltip reports it as the number 3.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"UI_TOOLTIP_HOLD_ON_TIME","VALUE":"3"}])", false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":7001,"LEVEL":5,"_NAME":1,"_DESC":2}])", false));
    // _DESC2 is the unit after a bonus: ability 600 adds "%", while 601 has none and shows a bare
    // number.
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(R"([{"KEY":600,"_DESC2":4},{"KEY":601,"_DESC2":0}])", false));
    // Each option pairs a piece count with an ability and a value. The counts 2, 4 and 6 rise, and
    // the tooltip lists them in this order.
    ASSERT_TRUE(T::Manager::item_captain_equip_set.LoadTable(
        R"([{"KEY":9,"LEVEL":2,"_NAME":3,"OPTION_1_NUM":2,"OPTION_1_ABILITY":600,"OPTION_1_VALUE":5,
             "OPTION_2_NUM":4,"OPTION_2_ABILITY":601,"OPTION_2_VALUE":12,
             "OPTION_3_NUM":6,"OPTION_3_ABILITY":600,"OPTION_3_VALUE":20}])",
        false));
    // VALUE is not a number but the name of a column in skill_equip_value, where the 7.5 is found.
    ASSERT_TRUE(T::Manager::skill_equip.LoadTable(
        R"([{"KEY":1,"ITEM_KEY":7001,"VALUE":"A1","_DESC1":5}])", false));
    ASSERT_TRUE(T::Manager::skill_equip_value.LoadTable(R"([{"KEY":1003,"A1":7.5}])", false));
    widget = SceneObject::Create("icon")->AddComponent<Widgets::Widget>();
    collider = widget->sceneObject()->AddComponent<Widgets::BoxCollider>();
    // Starts disabled so that the later check on enabled() proves that attaching switched it on.
    collider->enabled(false);
  }
  Ref<Widgets::Widget> widget;
  Ref<Widgets::BoxCollider> collider;
};

TEST_F(TooltipTest, AttachingKeepsTheTextsOnTheWidgetAndLetsItTakePresses) {
  // An empty widget gives an empty tooltip reference, so callers have to test the result before
  // using it.
  EXPECT_FALSE(Tip::AttachTooltip(Ref<Widgets::Widget>(), "t", "m"));

  auto tip = Tip::AttachTooltip(widget, "Title", "Text");
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->title(), "Title");
  EXPECT_EQ(tip->mainText(), "Text");
  // Plain texts show at once with no hold time, whereas the item form below waits 3 and is not
  // instant.
  EXPECT_EQ(tip->remainTime(), 0);
  EXPECT_TRUE(tip->instanceShow());
  EXPECT_TRUE(collider->enabled());
  // Attaching again overwrites the one component.
  EXPECT_EQ(Tip::AttachTooltipItem(widget, 7001, false), tip);
  EXPECT_EQ(tip->title(), "Laser");
  EXPECT_EQ(tip->mainText(), "A red laser.");
  EXPECT_EQ(tip->remainTime(), 3);
  EXPECT_FALSE(tip->instanceShow());
  Tip::AttachTooltipItem(widget, 1);  // no such item
  // A failed lookup clears the old texts; otherwise the widget would go on showing "Laser" for an
  // item that does not exist.
  EXPECT_EQ(tip->title(), "");
  EXPECT_EQ(tip->mainText(), "");
}

TEST_F(TooltipTest, TheSetTooltipListsTheBonusesThePiecesReach) {
  struct Case {
    int pieces;
    std::string text;
  };
  // A bonus counts once its number is reached: with 4 pieces, 2 and 4 are listed and 6 is not. One
  // piece reaches none, so the text is empty.
  for (const auto& c : std::vector<Case>{{1, ""},
                                         {4, "2 pieces: 5%\n4 pieces: 12\n"},
                                         {6, "2 pieces: 5%\n4 pieces: 12\n6 pieces: 20%\n"}}) {
    auto tip = Tip::AttachTooltipEquipSetEffect(widget, 9, c.pieces);
    // The title does not depend on the pieces and is there even when no bonus is.
    EXPECT_EQ(tip->title(), "Lv.2 Hull set");
    EXPECT_EQ(tip->mainText(), c.text) << c.pieces;
  }
  auto missing = Tip::AttachTooltipEquipSetEffect(widget, 10, 6);
  EXPECT_EQ(missing->title(), "");
  EXPECT_EQ(missing->mainText(), "");
}

TEST_F(TooltipTest, TheEquipmentTooltipReadsThePieceFromTheCaptainStore) {
  // Attaching still returns a component here, only with an empty title, so the result can be used
  // directly.
  EXPECT_EQ(Tip::AttachTooltipEquip(widget, "e1")->title(), "");  // not in the store

  auto store = std::make_shared<Zov::Data::Source::Packet::HeroInventory>();
  Zov::Data::Source::Packet::EquipItem piece;
  piece.id = "e1";
  piece.item_key = 7001;
  piece.grade = 3;
  store->equips["e1"] = piece;
  // The store must be published before the tooltip is attached again, because the texts are built
  // at that moment.
  Zov::Data::Manager::UpdateSourceData({store});
  auto tip = Tip::AttachTooltipEquip(widget, "e1");
  // Level 5 comes from the item's table row; the piece's grade 3 affects only the bonus value.
  EXPECT_EQ(tip->title(), "Lv.5 Laser");
  EXPECT_EQ(tip->mainText(), "Attack up 7.5\n");
}

}  // namespace
