/*
 * Checks that the catalyst and convergence screens' classes can be found in the template registry,
 * and refers to each class so that its code is linked. It registers nothing itself and only
 * reports what is absent.
 */
#include "screens/nuclear/catalyst/catalyst_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"

#include "screens/nuclear/catalyst/ui_catalytic_slot.h"
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_main.h"
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_market.h"
#include "screens/nuclear/catalyst/ui_popup_catalytic_buy_sell.h"
#include "screens/nuclear/convergence/ui_nuclear_catalytic_detail_info.h"
#include "screens/nuclear/convergence/ui_nuclear_favorites.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

void LinkNuclearCatalystFrameTypes() {
  // Taking typeid needs the complete class, hence the includes above. A new screen class named by
  // a template list needs its entry here too.
  static const std::type_info* const kTypes[] = {
      &typeid(Catalytic::UiCatalyticSlot),
      &typeid(Catalytic::UiCatalyticSlotItem),
      &typeid(Catalytic::UiCatalyticDeailSlotItem),
      &typeid(PopUp::UiPopupCatalyticBuySell),
      &typeid(UiNuclearCatalyticMain),
      &typeid(UiNuclearCatalyticInfo),
      &typeid(UiNuclearCatalyticMarket),
      &typeid(Catalytic::UiNuclearMarketPharchase),
      &typeid(Catalytic::UiNuclearMarketPharchaseSlot),
      &typeid(Catalytic::UiNuclearMarketSell),
      &typeid(Catalytic::UiNuclearMarketSellSlot),
      &typeid(PopUp::UiPopupCatalyticMove),
      &typeid(UiNuclearCatalyticDetailInfo),
      &typeid(UiNuclearFavorites),
      &typeid(UiFrameNuclearFavoriteAdd),
  };
  for (const std::type_info* type : kTypes) {
    // The lookup relies on registrations having run already, so this belongs after static
    // initialisation. A failed lookup is logged and the loop goes on, so one run reports every
    // unregistered class.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
