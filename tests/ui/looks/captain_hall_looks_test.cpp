// Looks of the captain hall's list and information pages over the sample
// captain tables, with a few captains held.
#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "looks.h"

#include <functional>

#include "ui/framework/ui_framework_seams.h"
#include "screens/commander/captain_hall/ui_captain_info.h"
#include "screens/commander/captain_hall/ui_captain_list.h"
#include "screens/commander/captain_hall/ui_popup_captain_mount_equip.h"
#include "screens/commander/captain_hall/ui_popup_captain_other_info.h"
#include "data/tables/item_tables.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace MT = Zov::Scene::Ui::Content::Module::MotherTower;

// Seven captains of mixed grades, four of them held.
void CaptainHallLookData() {
  namespace T = Zov::Table;
  // The tables are put together as JSON text, seven captains with two star rows each, so 14 base
  // rows. Grades follow 1 + i % 5 and run 1, 2, 3, 4, 5, 1, 2, which shows every grade from 1 to 5
  // at least once.
  std::string lists = "[";
  std::string bases = "[";
  for (int i = 0; i < 7; ++i) {
    const std::string key = "look" + std::to_string(i);
    const std::string sep = i ? "," : "";
    lists += sep + R"({"KEY":")" + key + R"(","USE":1,"GRADE":)" + std::to_string(1 + i % 5) +
             R"(,"_NAME":510001,"_DESC1":510002,"_DESC2":510002,"ICON":"hero_1001"})";
    for (int star = 1; star <= 2; ++star) {
      // A comma goes before each row but the very first, where i is 0 and star is 1. Testing i
      // alone would leave out the comma between look0_1 and look0_2 and break the JSON.
      bases += std::string(i || star > 1 ? "," : "") + R"({"KEY":")" + key + "_" + std::to_string(star) +
               R"(","LIST_KEY":")" + key + R"(","STAR":)" + std::to_string(star) +
               R"(,"ABILITY1":"none","ABILITY2":"none","ABILITY3":"none","ABILITY4":"none","ABILITY5":"none","NEED_ITEM":21010001,"NEED_NUM":10})";
    }
  }
  T::Manager::hero_list.LoadTable(lists + "]", true);
  T::Manager::hero_base.LoadTable(bases + "]", true);
  std::vector<P::hero> heroes;
  // Captains look0 to look3 are held, each at star 1, with levels 3 to 6. Only look1 has a
  // position, 2. The other three captains exist in the tables alone.
  for (int i = 0; i < 4; ++i) {
    P::hero h;
    h.hero_id = "look" + std::to_string(i) + "_1";
    h.hero_name = "look" + std::to_string(i);
    h.level = 3 + i;
    h.position = i == 1 ? 2 : 0;
    heroes.push_back(h);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(heroes)});
}

void AddCaptainHallLooks(Looks& looks) {
  looks[typeid(MT::UiCaptainList)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         CaptainHallLookData();
         f.As<MT::UiCaptainList>()->RefreshHeroList();
       }},
  };
  looks[typeid(MT::Popup::UiPopupCaptainMountEquip)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         CaptainHallLookData();
         // The piece's item_key must have this row. The shared captain data holds no items, so the
         // look brings its own.
         Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":160199,"KIND":16,"CODE":1601,"LEVEL":1,"_NAME":500013}])", true);
         P::HeroInventory inventory;
         P::EquipItem piece;
         piece.id = "look-piece";
         piece.item_key = 160199;
         piece.grade = 2;
         // The map key, the piece's id and the id given to SetEquipItem are the same text, which
         // is how the popup can find the piece.
         inventory.equips[piece.id] = piece;
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
         f.As<MT::Popup::UiPopupCaptainMountEquip>()->SetEquipItem("look-piece");
       }},
  };
  looks[typeid(MT::Popup::UiPopupCaptainOtherInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         CaptainHallLookData();
         // This captain is passed to the popup directly and never sent to the store. It differs
         // from the held look2 on purpose of comparison: star row 2 and level 14 here, star row 1
         // and level 5 there.
         P::OtherHero hero;
         hero.hero_id = "look2_2";
         hero.level = 14;
         f.As<MT::Popup::UiPopupCaptainOtherInfo>()->SetContent(hero);
       }},
  };
  looks[typeid(MT::UiCaptainInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         CaptainHallLookData();
         // No illustration is in the sample bundles: its load is left waiting.
         auto& load = Zov::Scene::Ui::FrameworkSeamsOf().LoadTemplateAsync;
         // A copy, not a reference: load refers to the shared function itself, so the old value
         // must be saved before it is overwritten.
         const auto kept = load;
         load = [](int32_t, const std::string&, std::function<void(const Ref<Engine::SceneObject>&)>) {};
         f.As<MT::UiCaptainInfo>()->SetHeroListKey("look1");
         load = kept;
       }},
      {"not held", [](const Ref<UiFrame>& f) {
         IconTemplates();
         CaptainHallLookData();
         // No illustration is in the sample bundles: its load is left waiting.
         auto& load = Zov::Scene::Ui::FrameworkSeamsOf().LoadTemplateAsync;
         const auto kept = load;
         load = [](int32_t, const std::string&, std::function<void(const Ref<Engine::SceneObject>&)>) {};
         // look5 has its table rows but lies past the four held captains, so the page has no
         // record of it to show. The steps around the call are those of the held look.
         f.As<MT::UiCaptainInfo>()->SetHeroListKey("look5");
         load = kept;
       }},
  };
}

// Nothing else in this file calls AddCaptainHallLooks, so the three fillers and both information
// looks depend on this object.
const LookArea kCaptainHallLooks(AddCaptainHallLooks);

}  // namespace
}  // namespace UiWidgetsTest
