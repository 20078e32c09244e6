// The war detail popup's orders: participants by their kills, a
// participant's known ships with kind 3 last and the higher grade first, and
// a slot's whole height.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/records/fleet_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "core/ui/template_file.h"
#include "platform/engine/template.h"
#include "screens/mail/reports/mail_war_detail_keys.h"

namespace MailWarDetailKeysTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Scene::Ui::Content::Mail::PopupWarDetail;

// Loads the ship table that gives the tests their kinds and grades, anew for each test and from
// the source tree's assets. The tests pass hand-made war details and components to the popup's
// code and check the order or the height that comes out. The table is a static shared by the whole
// process, so TearDown clears what SetUp loaded.
class MailWarDetailKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without ZOV_SOURCE_DIR the path is relative to the working directory, so the tests must then
    // be started from the source root. A failed load is fatal: GoogleTest skips the test body but
    // still runs TearDown.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/assets/tables/unit_ship.txt");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(text.str(), false));
  }
  void TearDown() override { Zov::Table::Manager::unit_ship.dicData.Clear(); }
  static P::WarDetailShipInfo Kills(int32_t kill) {
    P::WarDetailShipInfo s;
    s.kill = kill;
    return s;
  }
};

TEST_F(MailWarDetailKeysTest, ShipsAreKnownOnesKindThreeLastThenHigherGradeFirst) {
  // Sample ships (kind/grade): 1101 1/1, 1103 1/3, 2101 2/1, 2102 2/2, 3101 3/1, 4101 4/1.
  P::WarDetail d;
  // All the kill counts are equal, so they can't decide the order. 1103 passes 1101 because grade
  // 3 goes before grade 1, and 4101 passes 3101 although 4 is the larger kind. "9999" is a number
  // without a row and "x" is no number; both drop out, which leaves six of the eight.
  d.ship_data = {{"3101", Kills(1)}, {"2101", Kills(1)}, {"4101", Kills(1)}, {"1101", Kills(1)},
                 {"2102", Kills(1)}, {"9999", Kills(1)}, {"x", Kills(1)},    {"1103", Kills(1)}};
  std::vector<int32_t> keys;
  for (const auto& ship : W::WarDetailShips(d)) keys.push_back(ship.row->KEY);
  EXPECT_EQ(keys, (std::vector<int32_t>{1103, 1101, 2102, 2101, 4101, 3101}))
      << "unknown ids left out; kinds 1, 2, 4, then 3; within a kind the higher grade first";
}

TEST_F(MailWarDetailKeysTest, ParticipantsCompareByTheirKillsAndASlotTakesAWholeHeight) {
  P::WarDetail many, few;
  // The two counts add up to 4,000,000,000. A 32-bit sum would wrap to -294,967,296 and put this
  // participant behind the one with 7 kills.
  many.ship_data = {{"1101", Kills(2'000'000'000)}, {"1102", Kills(2'000'000'000)}};
  few.ship_data = {{"1101", Kills(7)}};
  EXPECT_GT(W::WarDetailCompareByKill(many, few), 0) << "sums past 2^31 still order";
  EXPECT_LT(W::WarDetailCompareByKill(few, many), 0);
  EXPECT_EQ(W::WarDetailCompareByKill(few, few), 0);

  auto object = Engine::SceneObject::Create("slot");
  auto widget = object->AddComponent<Widgets::Widget>();
  // The collider isn't handed to the slot. It sits on the widget's object, and the slot has to
  // reach it from there.
  auto collider = object->AddComponent<Widgets::BoxCollider>();
  auto spriteObject = Engine::SceneObject::Create("sprite");
  auto sprite = spriteObject->AddComponent<Widgets::Sprite>();
  W::UiMailAutoHeight::UiMailHeightSlot slot{widget, sprite};
  // The fraction is cut off, not rounded: 120.9 gives 120. The collider's size is a float, yet it
  // must get the whole 120 too, or it would differ from the widget.
  slot.Setheight(120.9f);
  EXPECT_EQ(widget->height(), 120);
  EXPECT_EQ(sprite->height(), 120);
  EXPECT_FLOAT_EQ(collider->size.y, 120.0f) << "the collider follows the widget";
  W::UiMailAutoHeight::UiMailHeightSlot{}.Setheight(50.0f);  // neither piece: nothing to size
  Engine::ObjectOps::DestroyImmediate(object);
  Engine::ObjectOps::DestroyImmediate(spriteObject);
}

// With rows, the height is Baseheight + Addheight + the top widgets' heights + lines * (vertical
// padding + sample row height). Lines are the rows divided by the table's columns, rounded up. So
// 5 rows in 2 columns make 3 lines and 100 + 7 + 30 + 3 * 45 = 272, and 2 rows make 182.
TEST_F(MailWarDetailKeysTest, AnAutoHeightAddsOneRowHeightPerLineOfEachKindOfRow) {
  auto object = Engine::SceneObject::Create("auto");
  auto sized = object->AddComponent<Widgets::Widget>();
  auto autoHeight = object->AddComponent<W::UiMailAutoHeight>();
  auto rowObject = Engine::SceneObject::Create("row");
  auto row = rowObject->AddComponent<Widgets::Widget>();
  row->height(40);
  auto table = rowObject->AddComponent<Widgets::Table>();
  table->columns = 2;
  table->padding = Engine::Vector2(0, 5);
  auto topObject = Engine::SceneObject::Create("top");
  auto top = topObject->AddComponent<Widgets::Widget>();
  top->height(30);
  autoHeight->Baseheight = 100;
  autoHeight->Addheight = 7;
  autoHeight->ASlot.widget = sized;
  autoHeight->TopUiWidgets = {top};
  autoHeight->SampleUiWidget = row;
  autoHeight->_Table = table;
  struct Case {
    int32_t rows, sub;
    int height;
  } const cases[] = {
      {0, 9, 100},                        // no rows: the base alone, whatever the second kind
      {5, 0, 100 + 7 + 30 + 3 * (5 + 40)},  // 5 rows in 2 columns: three lines
      {2, 0, 100 + 7 + 30 + 1 * (5 + 40)},
  };
  // One component goes through the cases in turn, from 100 to 272 and back to 182, so each call
  // has to work the height out anew and not add to the last one.
  for (const auto& c : cases) {
    autoHeight->ReSetPosition(c.rows, c.sub);
    EXPECT_EQ(sized->height(), c.height) << c.rows << " rows";
  }
  // A one-line table (0 columns) puts every row side by side: one line.
  table->columns = 0;
  // This component has no base, extra height or top widgets, so the single line is all there is: 5
  // + 40 = 45. It has no slot widget either, so the result is read from Height().
  auto fresh = Engine::SceneObject::Create("fresh")->AddComponent<W::UiMailAutoHeight>();
  fresh->SampleUiWidget = row;
  fresh->_Table = table;
  fresh->ReSetPosition(4, 0);
  EXPECT_FLOAT_EQ(fresh->Height(), 45.0f) << "not a division by zero";
  // The last object was never kept in a variable of its own and is reached through its component.
  for (auto o : {object, rowObject, topObject, fresh->sceneObject()}) Engine::ObjectOps::DestroyImmediate(o);
}

// A template places the sized slot: its widget and sprite are written by
// name, like every other reference of the component.
TEST_F(MailWarDetailKeysTest, ATemplateWritesTheSizedSlotOfAnAutoHeight) {
  // The dotted field names reach into the nested slot, and each "ref" names a child object and the
  // component type wanted on it.
  const char* text = R"({"name": "auto", "components": [
      {"type": "Widgets.Widget"},
      {"type": "Zov.Scene.Ui.Content.Mail.PopupWarDetail.UiMailAutoHeight", "fields": {
        "Baseheight": 120,
        "ASlot.widget": {"ref": "slot", "type": "Widgets.Widget"},
        "ASlot.sprite": {"ref": "back", "type": "Widgets.Sprite"}}}],
    "children": [
      {"name": "slot", "components": [{"type": "Widgets.Widget"}]},
      {"name": "back", "components": [{"type": "Widgets.Sprite"}]}]})";
  auto node = Vantel::Framework::TemplateFile::Read(text, "auto");
  ASSERT_TRUE(node);
  auto file = std::make_shared<Engine::Template>(std::move(*node));
  auto object = file->Instantiate();
  ASSERT_TRUE(object);
  auto autoHeight = object->GetComponent<W::UiMailAutoHeight>();
  ASSERT_TRUE(autoHeight);
  ASSERT_TRUE(autoHeight->ASlot.widget);
  ASSERT_TRUE(autoHeight->ASlot.sprite);
  // Zero rows take the path that needs no sample row or table, neither of which the template sets.
  // The base of 120 then shows up on both children, which proves that the references lead to the
  // instantiated objects.
  autoHeight->ReSetPosition(0, 0);
  EXPECT_EQ(autoHeight->ASlot.widget->height(), 120);
  EXPECT_EQ(autoHeight->ASlot.sprite->height(), 120);
  Engine::ObjectOps::DestroyImmediate(object);
}

}  // namespace
}  // namespace MailWarDetailKeysTest
