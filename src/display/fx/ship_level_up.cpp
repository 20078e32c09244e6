/*
 * Fills a level-up effect's name text and type icon from the ship's table row, and registers the
 * component so a template can set its two references by field name.
 */
#include "display/fx/ship_level_up.h"

#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/template.h"
#include "platform/engine/text_mesh.h"
#include "platform/widgets/sprite.h"

namespace Zov::Scene::Display::FX::Screen {

namespace {
const bool kShipLevelUpTypes = [] {
  Engine::TemplateTypes::Register<ShipLevelUp>(ShipLevelUp::FullName)
      .Field("ShipmarkSprite", &ShipLevelUp::ShipmarkSprite)
      .Field("ShipNameLabel", &ShipLevelUp::ShipNameLabel);
  return true;
}();
}  // namespace

ShipLevelUp::ShipLevelUp() { (void)kShipLevelUpTypes; }

void ShipLevelUp::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(ShipmarkSprite);
  v(ShipNameLabel);
}

// The two references are checked separately, so a scene may carry just one of them. A KIND of 3
// picks the sprite "icon_ship_type_3".
void ShipLevelUp::UpdateShip(int32_t ship_key) {
  const auto* row = Table::Manager::unit_ship.GetItem(ship_key);
  if (!row) return;
  if (ShipNameLabel) ShipNameLabel->text = row->NAME();
  if (ShipmarkSprite) ShipmarkSprite->spriteName = "icon_ship_type_" + std::to_string(row->KIND);
}

}  // namespace Zov::Scene::Display::FX::Screen
