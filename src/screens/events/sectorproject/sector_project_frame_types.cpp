/*
 * Checks that the four sector project classes are known to the template registry and logs an error
 * for each one that is not. It registers nothing itself.
 */
#include "screens/events/sectorproject/sector_project_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/events/sectorproject/ui_event_sector_project.h"

namespace Zov::Scene::Ui::Content::Event {

void LinkSectorProjectFrameTypes() {
  static const std::type_info* const kTypes[] = {
      &typeid(SectorProject::UiEventSectorProject), &typeid(SectorProject::UiFrameMission), &typeid(SectorProject::UiFrameRank),
      &typeid(SectorProject::UiFrameMissionItem),
  };
  // A missing class does not stop the loop, so one run names every class that was left out.
  for (const std::type_info* type : kTypes) {
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Event
