/*
 * Looks up the frame classes of the guild building screens by their type information and logs
 * those that the template registry does not hold; naming them in the table ties this unit to their
 * headers.
 */
#include "screens/guild/buildings/buildings_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/guild/buildings/ui_guild_building_upgrade.h"

namespace Zov::Scene::Ui::Content::Guild {

void LinkGuildBuildingsFrameTypes() {
  namespace U = GuildUpgrade;
  static const std::type_info* const kTypes[] = {
      &typeid(U::UiGuildBuildingUpgrade),
      &typeid(U::UiPopupGuildBuildingContributeRecord),
      &typeid(U::UiFrameGuildBuildingContributeRecordItem),
      &typeid(U::UiGuildBuildingInformation),
      &typeid(U::UiPopupGuildBuildingUpgrade),
  };
  for (const std::type_info* type : kTypes) {
    // A class that is not found is logged and the loop goes on, so one call reports all the gaps.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Guild
