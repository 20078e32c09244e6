/*
 * Keeps the dispatch page, its frames and the fleet popups around it in one table of type
 * information and checks that table against the template registry. The registrations are made
 * elsewhere, by static objects such as kDepartSettingTypes, so the check has to run after static
 * initialisation. A class that is not found is logged by its full name, and the loop goes on to
 * the next.
 */
#include "screens/field/dispatch/dispatch_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/dispatch/ui_depart_setting_panels.h"
#include "screens/field/dispatch/ui_depart_setting_sort_select.h"
#include "screens/field/dispatch/ui_frame_ship_list_setting.h"
#include "screens/field/dispatch/ui_popup_depart_power_up.h"
#include "screens/field/fleets/ui_field_use_fleet_boost_or_return_item.h"
#include "screens/field/fleets/ui_fleet.h"
#include "screens/field/fleets/ui_fleet_slot.h"
#include "screens/field/fleets/ui_popup_assemble_list.h"
#include "screens/field/fleets/ui_popup_depart_scout.h"
#include "screens/field/fleets/ui_fleet_info.h"
#include "ui/content/commander/ui_popup_captain_info.h"
#include "ui/content/module/mother_tower/ui_captain_select.h"

namespace Zov::Scene::Ui::Content::Field::Depart {

void LinkDispatchFrameTypes() {
  // Where a class's type information is emitted with its own source file, naming the class here
  // also makes the linker take that file out of a static library, together with the object that
  // registers it. The pointers stay valid because type_info objects live as long as the program.
  static const std::type_info* const kTypes[] = {
      &typeid(UiDepartSetting),           &typeid(UiPopupDepartPowerUp),
      &typeid(UiDepartSettingSortSelect), &typeid(UiPopupDepartSettingSortSelect),
      &typeid(UiFrameDepartSelectedCaptainItem), &typeid(UiDepartSettingDepartInfo),
      &typeid(UiDepartSettingTargetInfo),        &typeid(UiFrameShipListSetting),
      &typeid(Main::UiFleetSlot),                &typeid(Main::UiFleet),
      &typeid(UiFieldUseFleetBoostOrReturnItem), &typeid(Popup::UiPopupAssembleList),
      &typeid(Popup::UiPopupDepartScout),        &typeid(Popup::UiPopupFieldFleetInfo),
      &typeid(UiFrameFleetInfo),                 &typeid(Zov::Scene::Ui::Content::Popup::UiPopupCaptainInfo),
      &typeid(Module::MotherTower::UiCaptainSelect),
  };
  for (const std::type_info* type : kTypes) {
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Field::Depart
