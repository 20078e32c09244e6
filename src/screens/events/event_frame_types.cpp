/*
 * Keeps the registrations of the event screens' frame classes linked into the program and reports
 * any listed class that the template registry does not know. One function holds a table of
 * type_info addresses, looks up every entry in Engine::TemplateTypes, and then calls five sibling
 * functions that stand for other groups of event frames. The registrations themselves are made in
 * the files of the classes, as static initialisers that run at program start, so the lookup only
 * reads what they left. A class that is missing is logged and the run goes on.
 */
#include "screens/events/event_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "ui/content/event/center/ui_frame_event_list_item.h"
#include "screens/events/calendar/ui_popup_event_calendar.h"
#include "screens/events/center/ui_event_center.h"
#include "screens/events/center/ui_frame_banner_top.h"
#include "screens/events/center/ui_frame_event_list.h"
#include "screens/events/center/ui_frame_tab_item.h"
#include "screens/events/collectlegacy/ui_event_collect_legacy.h"
#include "screens/events/collectlegacy/ui_frame_collect_legacy_info.h"
#include "screens/events/collectlegacy/ui_frame_collect_legacy_special_mission.h"
#include "screens/events/collectlegacy/ui_frame_collect_reward_list.h"
#include "screens/events/collectlegacy/ui_frame_collect_reward_list_item.h"
#include "screens/events/darkzone/ui_dark_zone.h"
#include "screens/events/darkzone/ui_dark_zone_hall_of_honor.h"
#include "screens/events/darkzone/ui_dark_zone_main.h"
#include "screens/events/darkzone/ui_dark_zone_ranking.h"
#include "screens/events/darkzone/ui_dark_zone_record.h"
#include "screens/events/darkzone/ui_frame_record_list_item.h"
#include "screens/events/darkzone/ui_frame_challenge_list.h"
#include "screens/events/darkzone/ui_frame_dark_zone_result_information.h"
#include "screens/events/darkzone/ui_frame_dark_zone_result_prestige.h"
#include "screens/events/darkzone/ui_popup_dark_zone_result.h"
#include "screens/events/fleetinfo/ui_popup_fleet_info.h"
#include "screens/events/frame/ui_frame_banner.h"
#include "screens/events/frame/ui_frame_event_description_simple.h"
#include "screens/events/frame/ui_frame_event_unidentified_signal_reward_item.h"
#include "screens/events/frame/ui_frame_ranking.h"
#include "screens/events/frame/ui_frame_reward.h"
#include "screens/events/frame/ui_frame_reward_info_for_rescue_event.h"
#include "screens/events/frame/ui_frame_event_info.h"
#include "screens/events/frame/ui_frame_info.h"
#include "screens/events/frame/ui_frame_move.h"
#include "screens/events/frame/ui_frame_sector_page_banner.h"
#include "screens/events/frame/ui_frame_rebel_info.h"
#include "screens/events/frame/ui_frame_rebel_point_info.h"
#include "screens/events/frame/ui_frame_rebel_reward_info.h"
#include "screens/events/journeywar/ui_journey_war.h"
#include "screens/events/journeywar/ui_journey_war_ranking.h"
#include "screens/events/personal/personal_frame_types.h"
#include "screens/events/planet_war/planet_war_frame_types.h"
#include "screens/events/sectordefense/sector_defense_frame_types.h"
#include "screens/events/sectorproject/sector_project_frame_types.h"
#include "screens/events/popup/ui_event_get_point_popup.h"
#include "screens/events/popup/ui_event_ranking_popup.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "screens/events/reward/ui_progress_event_reward.h"
#include "screens/events/slot/event_progress.h"
#include "screens/events/slot/event_reward_item.h"
#include "screens/events/slot/ui_event_description_icon.h"
#include "screens/events/slot/ui_event_page_pair_text.h"
#include "screens/events/slot/ui_event_page_ranking.h"
#include "screens/events/slot/ui_event_page_ranking_item_slot.h"
#include "screens/events/slot/ui_event_page_reward_slot_item.h"
#include "screens/events/slot/ui_event_ranking_slot_item.h"
#include "screens/events/slot/ui_frame_point_item_slot.h"
#include "screens/events/timed_page_frame_types.h"

namespace Zov::Scene::Ui::Content::Event {

// Call this once the program's static initialisers have run, for example from main or later. The
// order of static initialisers in different source files is not fixed, so a call from inside one
// of them could report a class whose registration simply has not run yet. Calling it twice does no
// harm: it changes nothing here, and a second call only repeats the same lookups and the same log
// lines.
void LinkEventFrameTypes() {
  // The typeid of a class needs its full definition, which is why this file includes the header of
  // every class it lists. With the usual ABI, the type_info of a class with virtual functions is
  // emitted where its first out-of-line virtual function is defined, so its address here pulls in
  // that object file together with the static registration beside it. A new frame class of these
  // screens needs its header above and an entry here. The order of the entries does not matter to
  // the check.
  static const std::type_info* const kTypes[] = {
      &typeid(Center::UiEventCenter),          &typeid(Center::UiFrameEventList),
      &typeid(Center::UiFrameEventListRow),    &typeid(Center::UiFrameEventListItem),
      &typeid(Center::UiFrameBannerTop),       &typeid(Center::UiFrameBannerTopItem),
      &typeid(Center::UiFrameBannerIndicator),  &typeid(Calendar::UiPopupEventCalendar),
      &typeid(Calendar::UiFrameEventCalendarItem), &typeid(Calendar::UiFrameDayOfTheWeekAndDate),
      &typeid(UiProgressEventReward),              &typeid(UiEventRewardItemBox),
      &typeid(Popup::UiEventRankingRewardPopup),   &typeid(Popup::UiEventRankingRewardSlot),
      &typeid(Frame::UiFrameBanner),               &typeid(DarkZone::UiPopupDarkZoneResult),
      &typeid(Slot::Items::EventRewardItem),
      &typeid(Slot::Items::EventProgress),             &typeid(Slot::Items::UiEventPagePairText),
      &typeid(Slot::Items::UiEventPageRankingItem),    &typeid(Slot::Items::UiEventPageRanking),
      &typeid(Slot::Items::UiEventPageRankingItemSlot), &typeid(Slot::Items::UiEventPageRankingAllItemSlot),
      &typeid(Slot::Items::UiEventRankingSlotItem),    &typeid(Slot::Items::UiFramePointItemSlot),
      &typeid(Slot::Items::UiFrameSectortPointItem),   &typeid(Popup::UiEventRankingPopup),
      &typeid(Popup::UiEventRankingSlot),              &typeid(Frame::UiFrameEventInfo),
      &typeid(Frame::UiFrameRebelInfo),                &typeid(Frame::UiFrameRebelPointInfo),
      &typeid(Frame::UiFrameRebelRewardInfo),          &typeid(Frame::UiFrameRebelRewardInfoItem),
      &typeid(DarkZone::UiDarkZoneMain),              &typeid(DarkZone::UiDarkZone),
      &typeid(DarkZone::UiFrameChallengeList),        &typeid(DarkZone::UiFrameChallengeListItem),
      &typeid(DarkZone::UiDarkZoneRanking),           &typeid(DarkZone::UiFrameRewardRankingList),
      &typeid(DarkZone::UiFrameRewardRankingListItem), &typeid(DarkZone::UiFrameDarkZoneMyUserRanking),
      &typeid(DarkZone::UiDarkZoneHallOfHonor),       &typeid(DarkZone::UiFrameHallOfHonorItem),
      &typeid(Popup::UiEventGetPointPopup),           &typeid(Popup::UiEventGetPointListItem),
      &typeid(DarkZone::UiDarkZoneRecord),            &typeid(DarkZone::UiFrameDarkZoneRecord),
      &typeid(DarkZone::UiFrameRecordListItem),       &typeid(DarkZone::UiFrameRecordUserInformation),
      &typeid(Slot::Items::UiEventPageRewardSlotItem), &typeid(Slot::Items::Item::UiEventDescriptionIcon),
      &typeid(JourneyWar::UiJourneyWar),              &typeid(JourneyWar::UiJourneyWarRewardItem),
      &typeid(JourneyWar::UiJourneyWarRanking),       &typeid(JourneyWar::UiJourneyWarRankingGradeItem),
      &typeid(DrakZone::UiPopupFleetInfo),            &typeid(DrakZone::UiPopupFleetInfoCommanderEquip),
      &typeid(DrakZone::UiPopupFleetInfoCaptain),     &typeid(DrakZone::UiPopupFleetInfoCaptainSkill),
      &typeid(DrakZone::UiPopupFleetInfoShip),        &typeid(UiFrameEventDescriptionSimple),
      &typeid(Frame::UiFrameReward),                  &typeid(Frame::UiFrameGrade),
      &typeid(Frame::UiFrameRanking),                 &typeid(Frame::UiFrameEventUnidentifiedSignalRewardItem),
      &typeid(JourneyWar::UiJourneyWarRankingRankGroup), &typeid(JourneyWar::UiJourneyWarRankingRankItem),
      &typeid(DarkZone::UiFrameDarkZoneResultInformation), &typeid(DarkZone::UiFrameDarkZoneResultPrestige),
      &typeid(Frame::UiFrameSectorPageBanner),        &typeid(Frame::UiFrameInfo),
      &typeid(Frame::UiFrameMove),                    &typeid(Center::UiFrameTabItem),
      &typeid(CollectLegacy::UiFrameCollectRewardListItem),
      &typeid(CollectLegacy::UiFrameCollectRewardList),
      &typeid(CollectLegacy::UiEventCollectLegacy),
      &typeid(CollectLegacy::UiFrameCollectLegacyInfo),
      &typeid(CollectLegacy::UiFrameCollectLegacySpecialMission),
      &typeid(CollectLegacy::UiFrameCollectLegacySpecialMissionList),
      &typeid(UiFrameRewardInfoForRescueEvent),
  };
  // Read, not just named: an array nothing reads is dropped by the optimiser,
  // and with it the only reference that links the classes' registrations.
  for (const std::type_info* type : kTypes) {
    // The registry is searched by std::type_index, the wrapper that lets a type_info serve as a
    // lookup key and compares the types rather than the pointers. A hit says only that the class
    // was registered; the fields it was registered with are not checked here.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      // A miss is logged and the loop goes on, so one run names all the missing classes instead of
      // stopping at the first. With three unregistered classes in the table, the log gets three
      // lines and the five calls below still run.
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
  // These five groups have no entries in the table above, so the calls are this function's only
  // tie to them. Leaving one out would drop that group's reference from here without any message,
  // because the loop can only report classes that it lists. They return nothing, so a problem in
  // one group does not hold back the next.
  LinkPlanetWarFrameTypes();
  LinkPersonalFrameTypes();
  LinkSectorDefenseFrameTypes();
  LinkTimedPageFrameTypes();
  LinkSectorProjectFrameTypes();
}

}  // namespace Zov::Scene::Ui::Content::Event
