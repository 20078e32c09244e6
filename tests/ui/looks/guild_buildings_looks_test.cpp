// The guild building contribution screens in the look test: the page with
// the sample player's resources on its sliders, the record popup's rows and
// the two pages that hold nothing yet.
#include "looks.h"

#include <memory>

#include "data/records/task_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "screens/guild/buildings/ui_guild_building_upgrade.h"

namespace UiWidgetsTest {
namespace {

namespace BuildingsLooksU = Zov::Scene::Ui::Content::Guild::GuildUpgrade;

void AddGuildBuildingsLooks(Looks& looks) {
  looks[typeid(BuildingsLooksU::UiGuildBuildingUpgrade)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto r = std::make_shared<Zov::Data::Source::Packet::Resource>();
         r->mineral.resource_type = "mineral";
         r->mineral.normal = 1'250'000;
         r->gas.resource_type = "gas";
         r->gas.normal = 4'200;
         Zov::Data::Manager::UpdateSourceData({r});
         if (auto held = Zov::Data::Manager::Common::Resources()) {
           f.As<BuildingsLooksU::UiGuildBuildingUpgrade>()->OnResource(*held);
         }
       }},
  };
  looks[typeid(BuildingsLooksU::UiPopupGuildBuildingContributeRecord)] = {{"", &Nothing}};
  looks[typeid(BuildingsLooksU::UiGuildBuildingInformation)] = {{"", &Nothing}};
  looks[typeid(BuildingsLooksU::UiPopupGuildBuildingUpgrade)] = {{"", &Nothing}};
}

const LookArea kGuildBuildingsLookArea(&AddGuildBuildingsLooks);

}  // namespace
}  // namespace UiWidgetsTest
