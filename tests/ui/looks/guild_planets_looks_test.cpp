// The guild's occupation planet page in the look test: the sample guild's
// three planets in two grades, and the colour popup with the guild's colour.
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/guild_war_records.h"
#include "data/store/manager.h"
#include "ui/guild/planets/ui_guild_occupation_planet.h"

namespace UiWidgetsTest {
namespace {

namespace PlanetLooksG = Zov::Scene::Ui::Content::Guild::GuildOccupationPlanet;

void AddGuildPlanetLooks(Looks& looks) {
  looks[typeid(PlanetLooksG::UiGuildOccupationPlanet)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::GuildOccupationPlanetList>(
             std::vector<std::string>{"planet_g2_1", "planet_g2_2", "planet_g5_1"})});
         f.As<PlanetLooksG::UiGuildOccupationPlanet>()->Refresh();
       }},
  };
  looks[typeid(PlanetLooksG::UiPopupPlanetColorSetting)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<PlanetLooksG::UiPopupPlanetColorSetting>()->SetContent(); }},
  };
}

const LookArea kGuildPlanetLookArea(&AddGuildPlanetLooks);

}  // namespace
}  // namespace UiWidgetsTest
