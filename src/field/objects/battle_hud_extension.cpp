// The battle card of an object HUD, coloured by how the viewer stands to
// the record's owner.
#include "data/records/map_entity_records.h"
#include "field/structures/fixed_field_object.h"
#include "ui/field/hud/ui_field_object_hud.h"
#include "ui/field/hud/ui_fleet_hud.h"

namespace Zov::Scene::Field::Object {

Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent> FieldObjectExtension::IFF(
    const Engine::Ref<ObjectHud>& hud, const Zov::Data::Source::Packet::IMapEntityWithOwner* recordWithOwner) {
  using Zov::Scene::Ui::Content::Field::Hud::IFF;
  if (!hud) return {};
  // Without an owner record the object counts as an enemy.
  IFF iff = IFF::Enemy;
  if (recordWithOwner && recordWithOwner->IsMine()) {
    iff = IFF::Me;
  } else if (recordWithOwner && recordWithOwner->IsAlliance()) {
    iff = IFF::Ally;
  }
  return hud->SetIFF(iff);
}

}  // namespace Zov::Scene::Field::Object
