// The guild's occupation planet page in the look test: the sample guild's
// three planets in two grades, the colour popup with the guild's colour,
// the status list's first grade with a planet at war and a quiet one, and
// the information popup's score and planet list popups.
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/guild_war_records.h"
#include "data/records/occupation_planet_records.h"
#include "data/records/person.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_list.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_status.h"
#include "screens/guild/planets/ui_guild_occupation_planet.h"
#include "screens/guild/planets/ui_occupation_planet_status_list.h"

namespace UiWidgetsTest {
namespace {

namespace PlanetLooksG = Zov::Scene::Ui::Content::Guild::GuildOccupationPlanet;

// The sample planets, added to whatever planet rows the look test holds.
void PlanetLooksRows() {
  // Testing one key is enough because the three rows are loaded together. Several setups can
  // therefore call this in any order without loading the rows twice, and they come back if the
  // table has since lost them. A row added below is covered by the same test.
  if (Zov::Table::Manager::planet_etc.GetItem(std::string("planet_g2_1"))) return;
  // The adjacent raw strings join into one JSON text, so the comma at the end of a piece is part
  // of the data. Two rows have grade 2 and one has grade 5, and the first row alone carries
  // abilities.
  Zov::Table::Manager::planet_etc.LoadTable(
      R"([{"KEY":"planet_g2_1","_NAME":196901,"GRADE":2,"X":120,"Y":88,"ABILITY1":2001,"ABILITY2":2002,)"
      R"("ICON":"icon_occupation_planet_g02"},{"KEY":"planet_g2_2","_NAME":196902,"GRADE":2,"X":131,"Y":64,)"
      R"("ICON":"icon_occupation_planet_g02"},{"KEY":"planet_g5_1","_NAME":196903,"GRADE":5,"X":200,"Y":210,)"
      R"("ICON":"icon_occupation_planet_g05"}])",
      true);
}

void AddGuildPlanetLooks(Looks& looks) {
  // The rows are loaded first, then the list that names them by key, and Refresh comes last
  // because it takes no data itself.
  looks[typeid(PlanetLooksG::UiGuildOccupationPlanet)] = {
      {"", [](const Ref<UiFrame>& f) {
         PlanetLooksRows();
         Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::GuildOccupationPlanetList>(
             std::vector<std::string>{"planet_g2_1", "planet_g2_2", "planet_g5_1"})});
         f.As<PlanetLooksG::UiGuildOccupationPlanet>()->Refresh();
       }},
  };
  // This setup leaves the frame untouched and just fills the store.
  looks[typeid(Zov::Scene::Ui::Content::OccupationPlanet::UiOccupationPlanetStatusList)] = {
      {"", [](const Ref<UiFrame>&) {
         namespace PlanetLooksP = Zov::Data::Source::Packet;
         PlanetLooksRows();
         PlanetLooksP::OccupationPlanetGradeStatus grade;
         grade.grade = 1;
         // The counts are written by hand and have to agree with the list below: two planets, of
         // which one, held, has an occupant.
         grade.occupation_planet_count = 2;
         grade.occupant_count = 1;
         PlanetLooksP::OccupationPlanetStatus held;
         held.planet_key = "planet_g2_1";
         held.flags = 4096;
         // Fixed numbers instead of clock times, so the term is the same on every run.
         held.conquer_term.start_time = 1;
         held.conquer_term.end_time = 2;
         // The occupant is held by pointer and has to be created before its names are written. The
         // quiet planet is given none, which shows the row without an occupant.
         held.occupant = std::make_shared<PlanetLooksP::Person>();
         held.occupant->guild_short_name = "RVL";
         held.occupant->guild_name = "Rivals of the Long Name Alliance";
         PlanetLooksP::OccupationPlanetStatus quiet;
         quiet.planet_key = "planet_g2_2";
         grade.occupation_planet_list = {held, quiet};
         Zov::Data::Manager::UpdateSourceData(
             {std::make_shared<PlanetLooksP::OccupationPlanetGradeStatusList>(
                 std::vector<PlanetLooksP::OccupationPlanetGradeStatus>{grade})});
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::OccupationPlanet::UiPopupOccupationPlanetStatus)] = {
      {"", [](const Ref<UiFrame>& f) {
         namespace PlanetLooksP = Zov::Data::Source::Packet;
         PlanetLooksP::OccupationPlanetScore now, before;
         // Guild 7 has twice the occupied time of guild 77, 7200 against 3600, so the two score
         // rows differ clearly.
         now.guild_id = 7, now.guild_short_name = "DEV", now.guild_name = "Dev Guild", now.occupied_time = 7200;
         before.guild_id = 77, before.guild_short_name = "RVL", before.occupied_time = 3600;
         before.guild_name = "Rivals of the Long Name Alliance";
         std::vector<PlanetLooksP::OccupationPlanetScore> scores{now, before};
         // The 7 passed here is the guild_id of the first score, so one row matches it and the
         // other does not.
         f.As<Zov::Scene::Ui::Content::OccupationPlanet::UiPopupOccupationPlanetStatus>()->SetContents(scores, 7);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::OccupationPlanet::UiPopupOccupationPlanetList)] = {
      {"", [](const Ref<UiFrame>& f) {
         namespace PlanetLooksP = Zov::Data::Source::Packet;
         std::vector<PlanetLooksP::OccupationPlanetAchievement> reached(2);
         reached[0].achievement_key = "121001";
         reached[1].achievement_key = "121002";
         // The planet rows have to be in the table before the popup is filled.
         PlanetLooksRows();
         auto popup = f.As<Zov::Scene::Ui::Content::OccupationPlanet::UiPopupOccupationPlanetList>();
         popup->SetContens(reached);
         // The size is checked before index 1 is read, and the group pointer before it is used.
         // With fewer than two groups the popup is still shown, just with nothing opened here.
         if (!popup->groups.empty() && popup->groups.size() > 1 && popup->groups[1]) popup->groups[1]->SetOpen(true);
       }},
  };
  // No record is stored for this popup here, so its content rests on what SetContent finds by
  // itself.
  looks[typeid(PlanetLooksG::UiPopupPlanetColorSetting)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<PlanetLooksG::UiPopupPlanetColorSetting>()->SetContent(); }},
  };
}

// Passes the function above to the look test, which is how these setups become known to it.
const LookArea kGuildPlanetLookArea(&AddGuildPlanetLooks);

}  // namespace
}  // namespace UiWidgetsTest
