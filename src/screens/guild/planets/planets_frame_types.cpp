/*
 * Checks that five guild planet frame classes are registered for templates and logs an error for
 * each one that is not. It registers nothing itself, so it has to run after the registrations have
 * been made.
 */
#include "screens/guild/planets/planets_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/guild/planets/ui_guild_occupation_planet.h"
#include "screens/guild/planets/ui_occupation_planet_status_list.h"

namespace Zov::Scene::Ui::Content::Guild {

void LinkGuildPlanetsFrameTypes() {
  namespace G = GuildOccupationPlanet;
  static const std::type_info* const kTypes[] = {
      &typeid(G::UiGuildOccupationPlanet),
      &typeid(G::UiGuildOccupationPlanetItem),
      &typeid(G::UiPopupPlanetColorSetting),
      &typeid(OccupationPlanet::UiOccupationPlanetStatusList),
      &typeid(OccupationPlanet::UiFrameOccupationPlanetStatusItem),
  };
  for (const std::type_info* type : kTypes) {
    // A missing class does not stop the loop, so one run names all the gaps.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Guild
