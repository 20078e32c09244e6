/*
 * Checks that the nuclear store, popup and battery frame classes are registered for templates, and
 * logs an error for one that is not. Registration itself happens elsewhere, in static initialisers
 * such as those of the popup sources.
 */
#include "screens/nuclear/nuclear_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/nuclear/battery/ui_nuclear_battery_equip.h"
#include "screens/nuclear/battery/ui_nuclear_battery_market.h"
#include "screens/nuclear/battery/ui_nuclear_battery_parts.h"
#include "screens/nuclear/popup/ui_popup_battery.h"
#include "screens/nuclear/popup/ui_popup_nuclear_resource_store.h"
#include "screens/nuclear/store/ui_money.h"
#include "screens/nuclear/store/ui_nuclear_resource_store.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

// Has to run after static initialisation, since the order of initialisers across source files is
// not defined. Where a class's type_info is emitted beside its out-of-line virtual functions,
// naming it with typeid also makes the linker take that object file from a static library, and
// with it the registration.
void LinkNuclearFrameTypes() {
  static const std::type_info* const kTypes[] = {
      &typeid(ResourceStore::UiNuclearResourceStore),
      &typeid(UiNuclearStoreItemSlot),
      &typeid(ResourceStore::UiMoney),
      &typeid(PopUp::UiPopupNuclearResourceStore),
      &typeid(PopUp::UiPopupNuclearBuy),
      &typeid(PopUp::UiPopupBatteryBuy),
      &typeid(PopUp::UiPopupBatteryReset),
      &typeid(PopUp::UiPopupBatteryMove),
      &typeid(UiNuclearBatteryEquip),
      &typeid(UiNuclearAbiltiesSlots),
      &typeid(UiNuclearAbiltiesSlotItem),
      &typeid(UiNuclearBlockSlot),
      &typeid(UiNuclearPartSlot),
      &typeid(UiNuclearPartItemSlot),
      &typeid(UiIconBuyItem),
      &typeid(UiNuclearBatteryMarket),
      &typeid(UiNuclearMarketSlot),
  };
  for (const std::type_info* type : kTypes) {
    // A missing class is only logged and the loop goes on, so one run reports the full list. A new
    // frame class is checked only once it is added to the table above.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
