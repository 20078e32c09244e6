/*
 * Checks that the listed event page and frame classes are known to Engine::TemplateTypes, and logs
 * an error for each one that is not. It registers nothing itself: UiTimeCapsule, for one,
 * registers in the initialiser of a constant in its own source file.
 */
#include "screens/events/timed_page_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/events/abandonedfactory/ui_event_abandoned_factory_pages.h"
#include "screens/events/adventuregate/ui_adventure_gate.h"
#include "screens/events/adventuregate/ui_event_item.h"
#include "screens/events/communitypage/ui_event_community_page.h"
#include "screens/events/councilwar/ui_event_council_war.h"
#include "screens/events/general/ui_event_gernal_pages.h"
#include "screens/events/nocturnfesta/ui_nocturn_festa_store.h"
#include "screens/events/onlinereward/ui_event_online_reward_captain.h"
#include "screens/events/popup/ui_time_capsule_popup.h"
#include "screens/events/rebel/ui_event_rebel_strikes_back_pages.h"
#include "screens/events/rescueprisoner/ui_event_rescue_prisoner.h"
#include "screens/events/rescuesignal/ui_event_rescue_signal.h"
#include "screens/events/sector/ui_event_sector_pages.h"
#include "screens/events/slot/ui_time_capsule_slot.h"
#include "screens/events/timecapsule/ui_time_capsule.h"
#include "screens/events/unidentifiedsignal/ui_event_unidentified_signal.h"

namespace Zov::Scene::Ui::Content::Event {

// Only reports: a class that is not found does not stop the loop, so one call names all the gaps.
void LinkTimedPageFrameTypes() {
  // Naming a class with typeid refers to its type information. Where that is emitted beside the
  // class's own methods, the reference also makes a linker take that object file out of a static
  // library, and its registering constant with it. A new frame class of these pages therefore
  // needs a line here as well as its own registration.
  static const std::type_info* const kTimedPageTypes[] = {
      &typeid(AdventureGate::UiAdventureGate),
      &typeid(AdventureGate::UiEventItem),
      &typeid(CommunityPage::UiEventCommunityPage),
      &typeid(CommunityPage::UiEventCommunityPageRewardItem),
      &typeid(UiEventCouncilWar),
      &typeid(NocturnFesta::UiNocturnFestaStore),
      &typeid(NocturnFesta::UiNocturnFestaStoreItem),
      &typeid(UiEventRescuePrisoner),
      &typeid(UiEventRebelStrikesBackPages),
      &typeid(UiEventGernalPages),
      &typeid(UiEventSectorPages),
      &typeid(RescueSignal::UiEventRescueSignal),
      &typeid(RescueSignal::UiFrameRescueSignalReward),
      &typeid(TimeCapsule::UiTimeCapsule),
      &typeid(Slot::UiTimeCapsuleSlot),
      &typeid(Popup::UiTimeCapsulePopup),
      &typeid(UiEventAbandonedFactoryPages),
      &typeid(UiEventUnidentifiedSignal),
      &typeid(UiEventOnlineRewardCaptain),
      &typeid(UiFrameOnlineRewardEventPointInfo),
      &typeid(UiFrameOnlineRewardEventCaptainInfo),
      &typeid(UiFrameOnlineRewardEventRewardInfo),
      &typeid(UiOnlineRewardEventRewardListViewItem),
      &typeid(UiScrollViewItemSkillInfo),
  };
  for (const std::type_info* type : kTimedPageTypes) {
    // type_info objects cannot be copied, so the lookup goes through type_index, the standard
    // wrapper made for use as a key.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Event
