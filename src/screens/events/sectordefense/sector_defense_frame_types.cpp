/*
 * Checks that the page and row classes of sector defence are registered for templates, and
 * registers nothing itself. A missing class is logged and the loop goes on, so one call reports
 * both.
 */
#include "screens/events/sectordefense/sector_defense_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/events/sectordefense/ui_event_sector_defense.h"

namespace Zov::Scene::Ui::Content::Event {

void LinkSectorDefenseFrameTypes() {
  static const std::type_info* const kTypes[] = {
      &typeid(SectorDefense::UiEventSectorDefense),
      &typeid(SectorDefense::UiFrameItem),
  };
  for (const std::type_info* type : kTypes) {
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Event
