/*
 * Checks at run time that the six frame classes of the planet war's screens are registered for
 * templates. Naming their type information ties this code to the sources that define them.
 */
#include "screens/events/planet_war/planet_war_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/events/planet_war/ui_event_occupation_planet_war.h"
#include "screens/events/planet_war/ui_event_occupation_planet_war_shop.h"

namespace Zov::Scene::Ui::Content::Event {

void LinkPlanetWarFrameTypes() {
  // The pointers can be kept in a static array because type_info objects live until the program
  // ends. A new frame class has to be added by hand.
  static const std::type_info* const kTypes[] = {
      &typeid(OccupationPlanet::UiEventOccupationPlanetWar),
      &typeid(UiFrameEventOccupationPlanetWarInformation),
      &typeid(UiFrameEventOccupationPlanetWarGetPointPage),
      &typeid(UiFrameEventOccupationPlanetWarGetPointItem),
      &typeid(OccupationPlanet::UiEventOccupationPlanetWarShop),
      &typeid(UiFrameEventOccupationPlanetWarShopItem),
  };
  for (const std::type_info* type : kTypes) {
    // Logs and goes on, so one run reports every missing class.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Event
