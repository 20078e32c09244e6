// A ship's level-up effect names the ship and shows its type's icon; a key
// the ship table lacks leaves what it showed.
#include "display/fx/ship_level_up.h"

#include <gtest/gtest.h>

#include "data/tables/manager.h"
#include "data/tables/ship_tables.h"
#include "data/tables/string_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_mesh.h"
#include "platform/widgets/sprite.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Display::FX::Screen::ShipLevelUp;

// Fills the shared string and ship tables with one row each, then calls UpdateShip with a key that
// exists and one that doesn't, reading the label and the sprite after each call.
class ShipLevelUpTest : public ZovTest::LoopFixture {};

TEST_F(ShipLevelUpTest, ShowsTheShipsNameAndTypeIconAndKeepsThemForAnUnknownShip) {
  Zov::Table::Manager::str_table.LoadTable(R"([{"KEY": 900001, "ENG": "Corvette"}])", false);
  // _NAME is a key into the string table loaded above, so 900001 is shown as "Corvette"; KIND 2
  // becomes the ending of "icon_ship_type_2".
  Zov::Table::Manager::unit_ship.LoadTable(R"([{"KEY": 1201, "_NAME": 900001, "KIND": 2}])", false);
  auto object = Engine::SceneObject::Create("fx_ship_lvup");
  auto effect = object->AddComponent<ShipLevelUp>();
  effect->ShipNameLabel = object->AddComponent<Engine::TextMesh>();
  effect->ShipmarkSprite = Engine::SceneObject::Create("mark")->AddComponent<Widgets::Sprite>();

  effect->UpdateShip(1201);
  EXPECT_EQ(effect->ShipNameLabel->text, "Corvette") << "the name in the player's language, not its id";
  EXPECT_EQ(effect->ShipmarkSprite->spriteName, "icon_ship_type_2");

  // No row has key 9999, so both widgets must still hold what the call with 1201 gave them.
  effect->UpdateShip(9999);
  EXPECT_EQ(effect->ShipNameLabel->text, "Corvette");
  EXPECT_EQ(effect->ShipmarkSprite->spriteName, "icon_ship_type_2");
}

}  // namespace
