// The nuclear module's battery and resource screens in the look test: the
// battery page with a battery of six ability lines and nine owned ones (two
// grid rows) and without one, the market on its first grade, the resource
// store of moon stones with items, and the purchase, reset, notice and
// use-all popups.
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "data/records/commander_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "looks.h"
#include "screens/nuclear/battery/ui_nuclear_battery_equip.h"
#include "screens/nuclear/battery/ui_nuclear_battery_market.h"
#include "screens/nuclear/popup/ui_popup_battery.h"
#include "screens/nuclear/popup/ui_popup_nuclear_resource_store.h"
#include "screens/nuclear/store/ui_nuclear_resource_store.h"

namespace UiWidgetsTest {
namespace {

namespace NuclearLooksN = Zov::Scene::Ui::Content::Module::Nuclear;
namespace NuclearLooksP = Zov::Data::Source::Packet;

// Batteries 880001 to 880009 over grades 1 to 3, the first with six ability
// lines; names and lines from rows the string table has.
void NuclearLooksTables() {
  // The rows are assembled as JSON text in a loop, since key, grade and price all follow from the
  // battery's number.
  std::string rows = "[";
  for (int i = 1; i <= 9; ++i) {
    // Integer division puts three batteries in each grade: for i = 4 the row gets KEY 880004,
    // GRADE 1 + 3 / 3 = 2 and PRICE 6000. The comma goes before every row but the first, which
    // keeps the array valid. Battery 1 reaches six lines by alternating the two abilities loaded
    // below. The std::string around the first piece is required, as two plain literals cannot be
    // joined with +.
    rows +=
        (i > 1 ? "," : "") + std::string(R"({"KEY":)") + std::to_string(880000 + i) +
        R"(,"PREVIOUS":0,"_NAME":103007,"ICON":200037,"GRADE":)" + std::to_string(1 + (i - 1) / 3) + R"(,"PRICE":)" +
        std::to_string(1500 * i) +
        (i == 1
             ? R"(,"ABILITY1":880101,"ABILITY2":880102,"ABILITY3":880101,"ABILITY4":880102,"ABILITY5":880101,"ABILITY6":880102})"
             : R"(,"ABILITY1":880101})");
  }
  rows += "]";
  Zov::Table::Manager::skill_buffsp2_list.LoadTable(rows, true);
  // Both abilities the battery rows refer to: a positive fraction with a second text, and a
  // negative whole number without one. Battery 880001 shows each of them three times.
  Zov::Table::Manager::skill_buffsp.LoadTable(
      R"([{"KEY":880101,"VALUE":12.5,"_DESC1":100480,"_DESC2":100111},{"KEY":880102,"VALUE":-3,"_DESC1":100480,"_DESC2":0}])",
      true);
  // Two grades of one item. Their keys return in item_use below and, as text, in the inventory of
  // the moon_stone look, so a changed key has to be changed in all three places.
  Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":1107001,"KIND":11,"CODE":1107,"GRADE":1,"_NAME":102870},)"
                                           R"({"KEY":1107002,"KIND":11,"CODE":1107,"GRADE":2,"_NAME":102870}])",
                                           true);
  Zov::Table::Manager::item_use.LoadTable(R"([{"KEY":1107001,"VALUE":100},{"KEY":1107002,"VALUE":1000}])", true);
}

// Loads the tables, then stores a module with the given battery and returns the store's
// ModuleData, not the record built here. The battery is named by its key as text, and an empty
// string stands for no battery. Callers that need only the stored state drop the result.
std::shared_ptr<Zov::Data::Target::ModuleData> NuclearLooksModule(const std::string& equipped) {
  NuclearLooksTables();
  auto module = std::make_shared<NuclearLooksP::nuclear_module>();
  module->module_id = "look-nuclear";
  module->module_type = "nuclear";
  module->level = 1;
  module->battery_item_key = equipped;
  // All nine batteries are owned whichever one is equipped, so 880001 and 880002 are valid choices
  // for the callers, and the look without a battery still has a full grid.
  for (int i = 1; i <= 9; ++i) module->paid_battery_buffs[std::to_string(880000 + i)] = 1;
  Zov::Data::Manager::Module::Resister(module);
  Zov::Data::Manager::UpdateSourceData({module});
  auto resources = std::make_shared<NuclearLooksP::Resource>();
  resources->victory_token = 1'234'567;
  resources->moon_stone = 1'234'567;
  Zov::Data::Manager::UpdateSourceData({resources});
  // The id has to be the one set as module_id above, because the lookup goes by that text.
  return Zov::Data::Manager::Module::Get("look-nuclear");
}

void AddNuclearLooks(Looks& looks) {
  using Equip = NuclearLooksN::UiNuclearBatteryEquip;
  // The module is stored by the last function, before the page opens, and fetched again by id for
  // SetContent. Storing it in the first function would be too late for what the page reads as it
  // wakes. The lambda around NuclearLooksModule supplies the battery's key and discards the
  // returned module.
  looks[typeid(Equip)] = {
      // The page takes the module as it wakes; the opener's call follows.
      {"equipped",
       [](const Ref<UiFrame>& f) { f.As<Equip>()->SetContent(Zov::Data::Manager::Module::Get("look-nuclear")); },
       Where::AsListed, [] { NuclearLooksModule("880001"); }},
      {"none",
       [](const Ref<UiFrame>& f) { f.As<Equip>()->SetContent(Zov::Data::Manager::Module::Get("look-nuclear")); },
       Where::AsListed, [] { NuclearLooksModule(""); }},
  };
  using Market = NuclearLooksN::UiNuclearBatteryMarket;
  // The argument is evaluated before the call, so the tables and the store are filled by the time
  // SetContent runs. Battery 880002 falls in grade 1, since 1 + (2 - 1) / 3 is 1, and has a single
  // ability line.
  looks[typeid(Market)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Market>()->SetContent(NuclearLooksModule("880002")); }},
  };
  using Store = NuclearLooksN::ResourceStore::UiNuclearResourceStore;
  looks[typeid(Store)] = {
      {"moon_stone",
       [](const Ref<UiFrame>& f) {
         IconTemplates();
         // Called for its side effects: it loads the item tables and sets the balance of 1,234,567
         // moon stones, both before the page gets its content.
         NuclearLooksModule("");
         f.As<Store>()->SetContent(Zov::Data::EResourceType::moon_stone);
         // The inventory the page asks for as it opens.
         auto inventory = std::make_shared<NuclearLooksP::Inventory>();
         // The ids are the text forms of the two item_base keys, so each entry finds its name and
         // its item_use value.
         for (const char* id : {"1107001", "1107002"}) {
           NuclearLooksP::Item item;
           item.item_id = id;
           item.amount = 12;
           // The map key repeats item_id; the two have to stay the same text.
           inventory->items[id] = item;
         }
         // Sent after SetContent on purpose: the page is already open with its resource chosen
         // when the items arrive, and has to fill its list from the update.
         Zov::Data::Manager::UpdateSourceData({inventory});
       }},
      {"empty",
       [](const Ref<UiFrame>& f) {
         f.As<Store>()->SetContent(Zov::Data::EResourceType::victory_token);
         // An inventory without items still answers the page, which then has nothing to list.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<NuclearLooksP::Inventory>()});
       }},
  };
  using UseAll = NuclearLooksN::PopUp::UiPopupNuclearResourceStore;
  // From here down the popups get everything they show through SetContents, so no tables or module
  // are prepared for them.
  looks[typeid(UseAll)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<UseAll>()->SetContents(Zov::Data::EResourceType::moon_stone, 1'234'567); }},
  };
  using StoneBuy = NuclearLooksN::PopUp::UiPopupNuclearBuy;
  looks[typeid(StoneBuy)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<StoneBuy>()->SetContents(kLongText, kLongText, 1'234'567); }},
  };
  using Buy = NuclearLooksN::PopUp::UiPopupBatteryBuy;
  // The same popup under two types, with its own price for each; the texts are the same, so what
  // differs between the pictures comes from the type and the figure.
  looks[typeid(Buy)] = {
      {"plain",
       [](const Ref<UiFrame>& f) { f.As<Buy>()->SetContents(Buy::eType::eNORMAL, kLongText, kLongText, 2500); }},
      {"coins",
       [](const Ref<UiFrame>& f) { f.As<Buy>()->SetContents(Buy::eType::eMONEY, kLongText, kLongText, 12345); }},
  };
  using Reset = NuclearLooksN::PopUp::UiPopupBatteryReset;
  looks[typeid(Reset)] = {{"", [](const Ref<UiFrame>& f) { f.As<Reset>()->SetContents(kLongText, kLongText); }}};
  using Move = NuclearLooksN::PopUp::UiPopupBatteryMove;
  looks[typeid(Move)] = {{"", [](const Ref<UiFrame>& f) { f.As<Move>()->SetContents(kLongText, kLongText); }}};
}

// Registers the looks above as the program starts; the function is not named anywhere else here.
const LookArea kNuclearLooks(AddNuclearLooks);

}  // namespace
}  // namespace UiWidgetsTest
