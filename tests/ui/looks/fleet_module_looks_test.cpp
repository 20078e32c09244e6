// The fleet and support module pages in the look test: the radar with a
// hostile and a friendly row, its detail pages with an assemble's rows and a
// transport's amounts, the harbour with docked ships and a fleet out, the
// preset list and creator, the rename popup, the shelter's store and release
// pages and the supply ship during its premium period.
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/x/x_date_time.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/ship_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "looks.h"
#include "screens/base/modules/harbour/ui_harbor_preset_creater.h"
#include "screens/base/modules/harbour/ui_module_harbor.h"
#include "screens/base/modules/harbour/ui_popup_harbor_fleet_select.h"
#include "screens/base/modules/radar/ui_module_radar.h"
#include "screens/base/modules/radar/ui_module_radar_detail.h"
#include "screens/base/modules/shelter/ui_shelter.h"
#include "screens/base/modules/supplyship/ui_popup_supply_ship.h"
#include "ui/framework/ui_facade.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace Radar = Zov::Scene::Ui::Content::Module::Radar;
namespace Harbor = Zov::Scene::Ui::Content::Module::Harbor;
namespace Shelter = Zov::Scene::Ui::Content::Module::Shelter;
using Zov::Scene::Ui::Content::Module::SupplyShip::UiPopupSupplyShip;

int64_t Now() { return XDateTime::DateTimeToEpoch(XDateTime::Now()); }

void FleetTables() {
  // Ships of the sample tables, whose icons the placeholder atlases hold.
  Zov::Table::Manager::unit_ship.LoadTable(
      R"([{"KEY":1101,"GRADE":1,"KIND":1,"COST":1.5,"LOADGE":100,"INF":1.5,"SPEED":12,"_NAME":300001,"PREFAB":"scout_01"},
          {"KEY":1102,"GRADE":2,"KIND":1,"COST":2.5,"LOADGE":120,"INF":3,"SPEED":12,"_NAME":300002,"PREFAB":"scout_02"}])",
      true);
  P::Ship a;
  a.ship_id = 1101;
  a.anchor = 1200;
  a.sailing = 300;
  P::Ship b;
  b.ship_id = 1102;
  b.anchor = 45;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Ships>(std::vector<P::Ship>{a, b})});
}

P::Situation Situation(int32_t command, int32_t troops, const std::string& name) {
  P::Situation s;
  s.event_id = "look-" + std::to_string(command);
  s.event_command = command;
  s.start_point = {120, 340};
  s.destination = {125, 338};
  s.time_started = Now() - 60;
  s.time_complete = Now() + 540;
  s.event_end_time = s.time_complete;
  s.total_ship = 125000;
  s.total_troops = troops;
  s.commander_lv = 35;
  s.name = name;
  s.guild_id = 9;
  s.guild_short_name = "ABC";
  return s;
}

std::vector<P::FleetInfo> Fleets(int n) {
  std::vector<P::FleetInfo> fleets(static_cast<size_t>(n));
  for (auto& f : fleets) {
    f.name = "A commander with a long name";
    f.guild_short_name = "ABC";
    f.commander_level = 33;
    f.departure_ships.insert_or_assign("1101", 4200);
    f.departure_ships.insert_or_assign("1102", 800);
    f.transport_resources.insert_or_assign("mineral", 125000.5);
    f.transport_resources.insert_or_assign("gas", 300.0);
  }
  return fleets;
}

template <class R>
void Module(const std::string& id, const std::string& type, int32_t level) {
  auto record = std::make_shared<R>();
  record->module_id = id;
  record->module_type = type;
  record->level = level;
  Zov::Data::Manager::Module::Resister(record);
  Zov::Data::Manager::UpdateSourceData({record});
}

void AddFleetModuleLooks(Looks& looks) {
  // The situations come as the server's answer does: through the store,
  // which makes an approach of each (so the ignore-all button shows under
  // the list) and hands the list to the open page.
  const auto answer = [](std::vector<P::Situation> situations) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SituationList>(std::move(situations))});
  };
  looks[typeid(Radar::UiModuleRadar)] = {
      {"", [answer](const Ref<UiFrame>&) {
         Module<P::radar_module>("look-radar", "radar", 6);
         answer({Situation(301, 1, "A raider with a very long name indeed"), Situation(302, 1, "Friend")});
       }},
      {"empty", [answer](const Ref<UiFrame>&) { answer({}); }},
      // More than the list shows at once, dragged to its last row above the
      // button.
      {"many", [answer](const Ref<UiFrame>&) {
         std::vector<P::Situation> many;
         for (int i = 0; i < 8; ++i) {
           many.push_back(Situation(i % 2 == 0 ? 301 : 302, 1, i % 2 == 0 ? "Raider" : "Friend"));
           many.back().event_id = "look-many-" + std::to_string(i);
         }
         answer(std::move(many));
       }},
  };
  looks[typeid(Radar::UiModuleRadarDetailAttack)] = {
      {"", [](const Ref<UiFrame>& f) {
         FleetTables();
         Module<P::radar_module>("look-radar", "radar", 13);
         f.As<Radar::UiModuleRadarDetailAttack>()->SetContent(Situation(301, 3, "Raider"), Fleets(3));
       }},
  };
  looks[typeid(Radar::UiModuleRadarDetailSupport)] = {
      {"", [](const Ref<UiFrame>& f) {
         FleetTables();
         f.As<Radar::UiModuleRadarDetailSupport>()->SetContent(Situation(303, 1, "Friend"), Fleets(1));
       }},
  };
  looks[typeid(Harbor::UiModuleHarbor)] = {
      {"", [](const Ref<UiFrame>& f) {
         FleetTables();
         P::FleetInfo fleet;
         fleet.fleet_id = "look-fleet";
         fleet.event_command = 101;
         fleet.departure_ships.insert_or_assign("1101", 300);
         Zov::Data::Manager::UpdateSourceData(
             {std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{fleet})});
         f.As<Harbor::UiModuleHarbor>()->SetContent();
       }},
  };
  looks[typeid(Harbor::UiPopupHarborFleetSelect)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Three preset slots of its own, whatever the looks before it loaded.
         Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"TEAM_PRESET_MAX_BASE_VALUE","VALUE":"3"}])", true);
         std::vector<P::FleetPreset> presets(2);
         presets[0].preset_number = 0;
         presets[0].fleet_name = "Vanguard";
         presets[1].preset_number = 1;
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FleetPresetList>(presets, 3)});
         f.As<Harbor::UiPopupHarborFleetSelect>()->Refresh();
       }},
  };
  // The shell opens its store page itself.
  looks[typeid(Shelter::UiShelter)] = {{"", Nothing}};
  looks[typeid(Harbor::UiHarborPresetCreater)] = {
      {"", [](const Ref<UiFrame>& f) {
         FleetTables();
         P::FleetPreset preset;
         preset.preset_number = 1;
         preset.fleet_name = "Vanguard of the outer ring";
         preset.departure_ships.insert_or_assign("1101", 40);
         f.As<Harbor::UiHarborPresetCreater>()->SetContent(preset);
       }},
  };
  looks[typeid(Harbor::UiPopupHarborFleetNameSet)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Harbor::UiPopupHarborFleetNameSet>()->SetContent("Vanguard", 1, nullptr); }},
  };
  looks[typeid(Shelter::UiShelterRelease)] = {
      {"", [](const Ref<UiFrame>& f) {
         FleetTables();
         Zov::X::Dict<int32_t> kept;
         kept.insert_or_assign("1101", 400);
         kept.insert_or_assign("1102", 20);
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ShelterShips>(kept)});
         if (auto data = Zov::Data::Manager::Common::ShelterShips()) f.As<Shelter::UiShelterRelease>()->Refresh(*data);
       }},
  };
  looks[typeid(Shelter::UiShelterHouse)] = {
      {"", [](const Ref<UiFrame>& f) {
         FleetTables();
         Zov::Table::Manager::module_shelter.LoadTable(R"([{"KEY":"shelter_03","MAX_SHIP":500}])", true);
         Module<P::shelter_module>("look-shelter", "shelter", 3);
         f.As<Shelter::UiShelterHouse>()->Refresh(true);
       }},
  };
  looks[typeid(UiPopupSupplyShip)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The game clock and the date clock agree, as they do once the
         // server's time is in.
         Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(Now()));
         auto record = std::make_shared<P::supplyship_module>();
         record->module_id = "look-supply";
         record->module_type = "supplyship";
         record->level = 1;
         record->next_time = Now() + 3600;
         record->premium_time = Now() + 86400;
         Zov::Data::Manager::Module::Resister(record);
         Zov::Data::Manager::UpdateSourceData({record});
         f.As<UiPopupSupplyShip>()->SetContent(
             Zov::UI_::ContentDataOf(Zov::Data::Manager::Module::Get("look-supply")));
       }},
  };
}

const LookArea kFleetModuleLooks(AddFleetModuleLooks);

}  // namespace
}  // namespace UiWidgetsTest
