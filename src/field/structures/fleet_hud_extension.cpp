// The fleet HUD root's openers for the map's fleets: nothing outside the
// field mode, where the root is absent.
#include "field/structures/fixed_field_object.h"
#include "data/records/map_entity_records.h"
#include "platform/engine/transform.h"
#include "field/hud/ui_fleet_hud.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Field::Object {

namespace {
using Zov::Scene::Ui::Content::Field::UiFieldFleetHudRoot;
using Zov::Scene::Ui::Content::Field::Hud::UiFleetHud;

// Looked up anew on every call instead of being kept, so the openers below must test the result
// before they use it.
Engine::Ref<UiFieldFleetHudRoot> FleetHudRoot() { return UI_::FieldFleetHudRoot().As<UiFieldFleetHudRoot>(); }
}  // namespace

Engine::Ref<UiFleetHud> FieldObjectExtension::FleetHud(const std::string& fleetId,
                                                       const Engine::Ref<Engine::Transform>& pivot,
                                                       Engine::Vector3 offset) {
  auto root = FleetHudRoot();
  // An empty id would name no fleet, so it is refused here just like a missing root; the caller
  // gets an empty reference and has to check for it.
  if (!root || fleetId.empty()) return {};
  auto hud = root->OpenFleetHud(fleetId);
  // The target is set on every call, so calling again with another pivot or offset moves the HUD
  // to it.
  if (hud) hud->SetTarget(pivot, offset);
  return hud;
}

Engine::Ref<UiFleetHud> FieldObjectExtension::FleetHud(const IFieldObjectIdentifier& identifier,
                                                       const Engine::Ref<Engine::Transform>& pivot,
                                                       Engine::Vector3 offset) {
  return FleetHud(identifier.Id, pivot, offset);
}

void FieldObjectExtension::CloseFleetHud(const std::string& fleetId) {
  if (auto root = FleetHudRoot()) root->CloseFleetHudItem(fleetId);
}

void FieldObjectExtension::CloseFleetHud(const IFieldObjectIdentifier& identifier) { CloseFleetHud(identifier.Id); }

Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent> FieldObjectExtension::IFF(
    const Engine::Ref<UiFleetHud>& hud, const Zov::Data::Source::Packet::IMapEntityWithOwner* recordWithOwner) {
  using Zov::Scene::Ui::Content::Field::Hud::IFF;
  if (!hud) return {};
  // Enemy is the starting value and stays when there is no record. IsMine is asked before
  // IsAlliance, so an object for which both hold is shown as Me and not as Ally.
  IFF iff = IFF::Enemy;
  if (recordWithOwner && recordWithOwner->IsMine()) {
    iff = IFF::Me;
  } else if (recordWithOwner && recordWithOwner->IsAlliance()) {
    iff = IFF::Ally;
  }
  hud->SetIFF(iff);
  // Taken after SetIFF, so the caller gets the content that is current once the relation is set.
  return hud->CurrentHudContent();
}

}  // namespace Zov::Scene::Field::Object
