// The occupation-planet war page in the look test: its point blocks and the
// information frame with a status (points, a rank and the defence rate),
// and the point shop with its goods rows.
#include "looks.h"

#include <memory>

#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "screens/events/planet_war/ui_event_occupation_planet_war.h"
#include "screens/events/planet_war/ui_event_occupation_planet_war_shop.h"

namespace UiWidgetsTest {
namespace {

namespace PlanetWarLooksE = Zov::Scene::Ui::Content::Event;

void PlanetWarLooksStatus() {
  auto status = std::make_shared<Zov::Data::Source::Packet::EventStructureForOccupationPlanetWar>();
  status->event_code = 8;
  status->occupy_point = 1234567;
  status->occupy_planet_event_pps = 2.5f;
  status->occupy_store_point = 1500;
  status->store_alarm = true;
  status->my_ranking_info = std::make_shared<Zov::Data::Source::Packet::RankingOccupationPlanetWar>();
  status->my_ranking_info->rank = 12;
  Zov::Data::Manager::UpdateSourceData({status});
}

void AddPlanetWarLooks(Looks& looks) {
  looks[typeid(PlanetWarLooksE::OccupationPlanet::UiEventOccupationPlanetWar)] = {
      {"", [](const Ref<UiFrame>&) { PlanetWarLooksStatus(); }},
  };
  looks[typeid(PlanetWarLooksE::OccupationPlanet::UiEventOccupationPlanetWarShop)] = {
      {"", [](const Ref<UiFrame>&) {
         // A limited row, an affordable one and one dearer than the points.
         Zov::Table::Manager::store_planet_war.LoadTable(
             R"([{"KEY":1,"TYPE":2,"ITEM":11010001,"LIMIT":5,"POINT":300},)"
             R"({"KEY":2,"TYPE":1,"ITEM":11010001,"POINT":1000},{"KEY":3,"TYPE":1,"ITEM":11010001,"POINT":50000}])",
             true);
         PlanetWarLooksStatus();
       }},
  };
  looks[typeid(PlanetWarLooksE::UiFrameEventOccupationPlanetWarInformation)] = {
      {"", [](const Ref<UiFrame>&) { PlanetWarLooksStatus(); }},
  };
}

const LookArea kPlanetWarLookArea(&AddPlanetWarLooks);

}  // namespace
}  // namespace UiWidgetsTest
