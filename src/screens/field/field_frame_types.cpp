/*
 * Checks that each frame class in a fixed list is known to the template registry, and logs an
 * error for one that is not. It only looks entries up and registers nothing itself, so the
 * registrations must have taken place before the call. No frame is created: the list holds type
 * identities, not objects.
 */
#include "screens/field/field_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"

#include "screens/field/bookmark/ui_popup_add_bookmark.h"
#include "screens/field/bookmark/ui_popup_bookmark.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/main/ui_field_search.h"
#include "screens/field/main/ui_field_main_buttons.h"
#include "screens/field/main/ui_field_main_side_frames.h"
#include "screens/field/galaxy/ui_change_sector.h"
#include "screens/field/galaxy/ui_galaxy_map.h"
#include "screens/field/popup/ui_popup_field_monster.h"
#include "screens/field/spacemap/ui_alliance_boomark.h"
#include "screens/field/spacemap/ui_occupation_planet.h"
#include "screens/field/spacemap/ui_space_grid.h"
#include "screens/field/spacemap/ui_space_map.h"
#include "screens/field/popup/ui_popup_field_object_detail_info.h"
#include "screens/field/popup/ui_popup_field_visit_object.h"
#include "screens/field/popup/ui_popup_pirate_resource_base_info.h"
#include "screens/field/countryflag/ui_country_flag_change.h"
#include "screens/field/mainframe/ui_field_main_frame.h"

namespace Zov::Scene::Ui::Content::Field {

void LinkFieldFrameTypes() {
  // typeid needs a complete class, which is why every header is included above rather than forward
  // declared. The stored pointers stay good because type_info objects live until the program ends.
  // A frame class that only templates name needs its header above and an entry here; without the
  // entry this loop cannot report a missing registration.
  static const std::type_info* const kTypes[] = {
      &typeid(Depart::UiDepartSetting),
      &typeid(Bookmark::UiPopupAddBookmark),
      &typeid(Bookmark::UiPopupAddBookmarkAlliance),
      &typeid(Bookmark::UiPopupBookmark),
      &typeid(Bookmark::UiPopupBookmarkItem),
      &typeid(UiFieldSearch), &typeid(UiFieldSearchList), &typeid(UiFieldSearchListItem),
      &typeid(ChangeSector::UiChangeSector), &typeid(ChangeSector::UiSelectSectorItem),
      &typeid(ChangeSector::UiSectorInfo), &typeid(GalaxyMap::UiGalaxyMap), &typeid(GalaxyMap::UiSector),
      &typeid(Popup::UiPopupFieldMonster), &typeid(UiFieldDropItem),
      &typeid(Popup::UiPopupFieldVisitObject), &typeid(CountryFlag::UiCountryFlagChange),
      &typeid(Popup::UiPopupFieldObjectDetailInfo), &typeid(Popup::UiPopupPirateResourceBaseInfo),
      &typeid(CountryFlag::UiFrameCountryFlagItem),
      &typeid(Main::UiFieldCoordinateFrame), &typeid(Main::UiFieldBookmarkButtonFrame),
      &typeid(Main::UiFieldSearchButtonFrame), &typeid(Main::UiHomeNavigation),
      &typeid(Main::UiFieldMainFrame),
      &typeid(SpaceMap::UiSpaceMap), &typeid(SpaceMap::UiSpaceGrid), &typeid(SpaceMap::UiOccupationPlanet),
      &typeid(SpaceMap::UiAllianceBoomark), &typeid(Main::UiFieldMapButtonFrame),
      &typeid(Main::UiFieldMainLeftFrame), &typeid(Main::UiFieldFleetInfoFrame),
      &typeid(Main::UiFieldMainRightFrame), &typeid(Main::UiFieldMainBottomFrame),
      &typeid(Main::UiToLobbyShortcut),
  };
  // Read, not just named: an array nothing reads is dropped by the optimiser,
  // and with it the only reference that links the classes' sources (their
  // template registrations) into the client.
  for (const std::type_info* type : kTypes) {
    // type_index wraps the type_info so that types are compared by identity, not by the address of
    // the type_info. A miss is logged and the loop goes on, so a single run names all missing
    // classes instead of stopping at the first.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Field
