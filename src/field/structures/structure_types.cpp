/*
 * Registers the field map's structure classes with the engine's template registry under their
 * FullName strings, so that templates can refer to them by name. The work runs once, as the
 * initialiser of a namespace-scope constant, and LinkStructureTypes merely refers to that
 * constant.
 */
#include "field/structures/council_turret_controller.h"
#include "field/structures/field_stand_in_look.h"
#include "field/structures/fixed_field_object.h"
#include "field/structures/occupation_planet_building.h"
#include "field/structures/station.h"
#include "field/structures/structures.h"
#include "platform/engine/shape_renderer.h"
#include "platform/engine/template.h"

namespace Zov::Scene::Field::Object {

namespace {
template <class T>
void RegisterStructure() {
  Engine::TemplateTypes::Register<T>(T::FullName).template Inherits<FieldObject>();
}

const bool kStructureTypes = [] {
  RegisterStructure<Station>();
  RegisterStructure<RevolutionStation>();
  RegisterStructure<GuildFlag>();
  RegisterStructure<ResourcePlanet>();
  RegisterStructure<FieldOccupation>();
  RegisterStructure<CenterCouncil>();
  RegisterStructure<CouncilTurret>();
  RegisterStructure<OccupationPlanet>();
  RegisterStructure<OccupationPlanetBuilding>();
  RegisterStructure<GuildBuilding>();
  RegisterStructure<PirateResourceBase>();
  RegisterStructure<FreeCamp>();
  RegisterStructure<EventCamp>();
  RegisterStructure<Monster>();
  RegisterStructure<VisitObject>();
  Engine::TemplateTypes::Register<RotateNpc>(RotateNpc::FullName);
  // The sample map objects' stand-in look rides on their template.
  Engine::TemplateTypes::Register<FieldStandInLook>(FieldStandInLook::FullName);
  Engine::ShapeRenderer::Link();
  Engine::TemplateTypes::Register<CouncilTurretController>(CouncilTurretController::FullName)
      .Field("cannon", &CouncilTurretController::cannon);
  return true;
}();
}  // namespace

// Calling this does no work of its own. The reference from another translation unit keeps a
// static-library linker from dropping this object file, and with it the initialiser above.
void LinkStructureTypes() { (void)kStructureTypes; }

}  // namespace Zov::Scene::Field::Object
