/*
 * Fills the hooks through which the dispatch, rally, guild dock, planet trade and travelling-fleet
 * screens reach pages, popups, the field camera and the ads controller. InstallDispatchServices
 * opens nothing itself: it links the dispatch frame types, then hands each hook a function that
 * runs when a screen calls it. Those functions capture nothing from the installer, so what they
 * need comes in as arguments or is looked up at the time of the call. The ones that open a page or
 * popup check that they got one before giving it content.
 */
#include "startup/session/dispatch_services.h"

#include <memory>

#include "data/state/base/common_targets.h"
#include "data/state/signal_records.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "field/world/se_camera_game_mod.h"
#include "platform/engine/seam.h"
#include "startup/mode/field_camera_home.h"
#include "startup/mode/game_mode_field.h"
#include "startup/mode/game_mode_manager.h"
#include "startup/platform/google_mobile_ads_controller.h"
#include "data/records/occupation_planet_records.h"
#include "ui/content/guild/guild_building/ui_guild_building_maintenance.h"
#include "ui/content/occupation_planet/ui_occupation_planet_trade_list.h"
#include "screens/field/dispatch/dispatch_frame_types.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "field/objects/path.h"
#include "screens/field/fleets/ui_field_use_fleet_boost_or_return_item.h"
#include "screens/field/fleets/ui_fleet_info.h"
#include "screens/field/fleets/ui_popup_assemble_list.h"
#include "screens/base/modules/controlcenter/ui_assemble_status.h"
#include "data/records/fleet_records.h"
#include "data/tables/to_localize.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Startup {

void InstallDispatchServices() {
  // This link step stands outside KeepOrInstall, so it runs on every call of the installer, ahead
  // of the hooks.
  Zov::Scene::Ui::Content::Field::Depart::LinkDispatchFrameTypes();
  using Zov::Scene::Mode::GameModeManager;
  // Only on the map: the home base has a camera of its own.
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Field::Depart::DepartSeams().moveCameraToHome,
                        [] { Zov::Scene::Mode::MoveFieldCameraToStation(); });
  // The fleet list's status button and the rally list's join open the rally's status page.
  Engine::KeepOrInstall(
      Zov::Scene::Ui::Content::Field::Popup::AssembleStatusSeams().OpenAssembleStatus,
      [](const std::vector<Zov::Data::Source::Packet::FleetInfo>& fleets,
         std::shared_ptr<Zov::Data::Source::Packet::AssembleInfo> rally, bool closeContent) {
        using Zov::Scene::Ui::Content::Module::ControlCenter::UiAssembleStatus;
        constexpr int32_t kTitle = 101662;
        const std::string title = Zov::Extension::ToLocalize(kTitle);
        // Both branches open the same page type under the same title; closeContent only decides
        // whether EContentType::close is passed along.
        auto page = closeContent ? Zov::UI_::OpenContent<UiAssembleStatus>(title, Zov::UI_::EContentType::close)
                                 : Zov::UI_::OpenContent<UiAssembleStatus>(title);
        if (!page) return;
        UiAssembleStatus::FleetList members;
        members.reserve(fleets.size());
        // The page's list holds shared pointers while the caller passes plain records by const
        // reference, so each record is copied into an object of its own. The list therefore does
        // not point into the caller's vector, which may go away after the call. An empty vector
        // still opens the page, with an empty list.
        for (const auto& fleet : fleets) members.push_back(std::make_shared<Zov::Data::Source::Packet::FleetInfo>(fleet));
        page->SetContent(members, std::move(rally));
      });
  // The guild repair dock page chooses its ships with the formation widget.
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Guild::GuildBuilding::MaintenanceSeamsOf().ShipChooser,
                        &Zov::Scene::Ui::Content::Field::Depart::MakeMaintenanceShipChooser);
  // A planet trade that may go ahead is a fleet dispatch to the planet.
  Engine::KeepOrInstall(
      Zov::Scene::Ui::Content::OccupationPlanet::OccupationPlanetTradeSeamsOf().OpenTradeDispatch,
      [](const Zov::Data::Source::Packet::OccupationPlanetTradeInfo& offer) {
        using Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting;
        constexpr int32_t kTitle = 106647;
        // The offer is handed over only once the page exists; when none opens, the call ends
        // without effect.
        if (auto page = Zov::UI_::OpenContent<UiDepartSetting>(Zov::Extension::ToLocalize(kTitle))) {
          page->SetTargetForOccupationPlanetTrade(offer);
        }
      });
  // A travelling fleet's menu opens the fleet screens' popups.
  auto& path = Zov::Scene::Field::Object::PathSeams();
  Engine::KeepOrInstall(path.OpenFleetInfo, [](const std::vector<std::shared_ptr<Zov::Data::Target::Fleet>>& fleets) {
    auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldFleetInfo>(false, true);
    if (popup) popup->SetContent(fleets);
  });
  Engine::KeepOrInstall(path.OpenBoostOrReturn,
                        [](const std::string& id, std::optional<std::pair<Engine::DateTime, Engine::DateTime>> times) {
                          using Zov::Scene::Ui::Content::Field::UiFieldUseFleetBoostOrReturnItem;
                          auto popup = Zov::UI_::OpenPopUp<UiFieldUseFleetBoostOrReturnItem>(true, true);
                          if (!popup) return;
                          // The two times travel as one optional pair, so a caller gives both or
                          // neither, and that picks the SetContent overload.
                          if (times) {
                            popup->SetContent(id, times->first, times->second);
                          } else {
                            popup->SetContent(id);
                          }
                        });
  // The result crosses this hook as a plain int32_t, so callers get the numeric value of
  // AdResultType and must compare against those numbers.
  Engine::KeepOrInstall(Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd,
                        [](std::function<void(int32_t)> onResult) {
                          using Ads = Zov::Utility::Ads::GoogleMobileAdsController;
                          auto ads = Ads::Instance();
                          // Without a controller the caller is answered at once with AdLoadFail,
                          // before this call returns; a screen waiting for a result would
                          // otherwise get none.
                          if (!ads) {
                            if (onResult) onResult(static_cast<int32_t>(Ads::AdResultType::AdLoadFail));
                            return;
                          }
                          // onResult is captured by copy because it is a local of the outer
                          // function and must outlive it if the result comes later. It is tested
                          // before use since calling an empty std::function throws.
                          ads->WatchAd([onResult](Ads::AdResultType result) {
                            if (onResult) onResult(static_cast<int32_t>(result));
                          });
                        });
}

}  // namespace Zov::Startup
