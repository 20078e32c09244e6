/*
 * Checks at run time that the personal event's two frame classes are registered for templates;
 * naming their type information also ties this code to the source that registers them.
 */
#include "screens/events/personal/personal_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/events/personal/ui_event_personal.h"

namespace Zov::Scene::Ui::Content::Event {

void LinkPersonalFrameTypes() {
  static const std::type_info* const kTypes[] = {
      &typeid(UiEventPersonal),
      &typeid(UiFrameEventPersonalMission),
  };
  for (const std::type_info* type : kTypes) {
    // A missing class is only logged, so the loop goes on and reports the other too.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Event
