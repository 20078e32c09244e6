// The catalyst and convergence screens in the look test: the catalyst page
// with its crafting tab (an active convergence, a grade unfolded with a row
// of each state), the market tab with its sale tiles, the detail page of a
// convergence short of a catalyst and of a locked one, the favourites with
// two cards, and the catalyst question and the moon-stone popup.
#include "looks.h"

#include <memory>
#include <string>

#include "data/records/module_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/string_tables.h"
#include "ui/kit/element_toggle.h"
#include "screens/nuclear/catalyst/nuclear_catalyst_common.h"
#include "screens/nuclear/catalyst/ui_catalytic_slot.h"
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_main.h"
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_market.h"
#include "screens/nuclear/catalyst/ui_popup_catalytic_buy_sell.h"
#include "screens/nuclear/convergence/ui_nuclear_catalytic_detail_info.h"
#include "screens/nuclear/convergence/ui_nuclear_favorites.h"

namespace UiWidgetsTest {
namespace {

namespace NuclearLooksN = Zov::Scene::Ui::Content::Module::Nuclear;
namespace NuclearLooksP = Zov::Data::Source::Packet;

// Convergences of grade 1 in every state, their catalysts and prices, and
// the module with one of them active and a few catalysts held.
void NuclearLooksState() {
  namespace TB = Zov::Table;
  // The pages draw their icons as they open, before they are filled.
  IconTemplates();
  // These rows come first because the tables below hold only keys into them: NAME, _NAME, _DESC1
  // and a non-zero _DESC2 each point to a 9907xx row here. A new name or ability line below needs
  // its text added here as well.
  TB::Manager::str_table.LoadTable(
      R"([{"KEY":990701,"ENG":"Bulwark of the Long Night"},{"KEY":990702,"ENG":"Lance"},{"KEY":990703,"ENG":"Aegis"},)"
      R"({"KEY":990704,"ENG":"Hull armour"},{"KEY":990705,"ENG":"%"},{"KEY":990706,"ENG":"Red shard"},)"
      R"({"KEY":990707,"ENG":"Blue shard"},{"KEY":990708,"ENG":"Gold shard"}])",
      true);
  // Three convergences of grade 1 that differ in what they ask for: 9701 takes two catalysts, 9702
  // one, and 9703 is the row with LOCK set and a PRICE. PARTS values are keys of item_base and
  // ABILITY values are keys of skill_buffsp, so those tables have to hold matching rows.
  TB::Manager::skill_buffsp_list.LoadTable(
      R"([{"KEY":9701,"NAME":990701,"ICON":7,"GRADE":1,"LOCK":0,"PARTS1":97001,"PARTS2":97002,"ABILITY1":9701,"ABILITY2":9702},)"
      R"({"KEY":9702,"NAME":990702,"ICON":8,"GRADE":1,"LOCK":0,"PARTS1":97001,"ABILITY1":9701},)"
      R"({"KEY":9703,"NAME":990703,"ICON":9,"GRADE":1,"LOCK":1,"PRICE":1234567,"PARTS1":97003,"ABILITY1":9702}])",
      true);
  // One ability has a fraction and the "%" row behind it, the other a whole number and 0 in place
  // of a unit text. The keys 9701 and 9702 are abilities here; the same numbers mean convergences
  // in the table above and sale rows in store_parts.
  TB::Manager::skill_buffsp.LoadTable(
      R"([{"KEY":9701,"VALUE":12.5,"_DESC1":990704,"_DESC2":990705},{"KEY":9702,"VALUE":300,"_DESC1":990704,"_DESC2":0}])", true);
  TB::Manager::item_base.LoadTable(
      R"([{"KEY":97001,"KIND":28,"GRADE":1,"_NAME":990706},{"KEY":97002,"KIND":28,"GRADE":1,"_NAME":990707},)"
      R"({"KEY":97003,"KIND":28,"GRADE":1,"_NAME":990708}])",
      true);
  // ITEM links a sale row to its catalyst in item_base. The three VALUEs run from two digits to
  // eight, so the tiles are drawn with short and long figures.
  TB::Manager::store_parts.LoadTable(
      R"([{"KEY":9701,"SORT":1,"ITEM":97001,"VALUE":125050},{"KEY":9702,"SORT":2,"ITEM":97002,"VALUE":50},)"
      R"({"KEY":9703,"SORT":3,"ITEM":97003,"VALUE":99999999}])",
      true);
  auto module = std::make_shared<NuclearLooksP::nuclear_module>();
  module->module_id = "look-nuclear";
  module->module_type = "nuclear";
  module->level = 1;
  // The record names tables' rows by text while the tables use numbers: "9702" is the convergence
  // with KEY 9702, and the catalysts map is keyed by the item's KEY in the same way. 97003 has no
  // entry, so the catalyst that 9703 asks for is not held at all.
  module->convergence = "9702";
  module->catalysts["97001"] = 3;
  module->catalysts["97002"] = 1;
  // The module is registered under its id before the update below sends the same record;
  // NuclearLooksModule in nuclear_looks_test.cpp keeps the same order.
  Zov::Data::Manager::Module::Resister(module);
  auto resources = std::make_shared<NuclearLooksP::Resource>();
  // The balance lies between the figures of store_parts: above 125,050 and 50, but 1,234,567 below
  // the 99,999,999 of catalyst 97003.
  resources->moon_stone = 98'765'432;
  // The favourites are the convergence with two catalysts and the locked one; the active 9702 is
  // left out. These two records are what gives the favourites page its two cards.
  Zov::Data::Manager::UpdateSourceData({module, resources, std::make_shared<NuclearLooksP::AddNuclearFavorite>(9701),
                                        std::make_shared<NuclearLooksP::AddNuclearFavorite>(9703)});
  // The history can be null, and then this step is skipped. Otherwise the highest open grade
  // becomes 1, the grade of all three convergences above; rows of a higher grade would need this
  // number raised too.
  if (auto history = Zov::Data::Manager::Mission::SectorAchievementHistory()) history->MaxOpenGradeConvergence = 1;
}

// Each entry pairs a page type with its looks. NuclearLooksState, given last, fills the tables and
// the store before the page opens, while the function in second place works on the frame already
// open.
void AddNuclearCatalystLooks(Looks& looks) {
  looks[typeid(NuclearLooksN::UiNuclearCatalyticMain)] = {{"", Nothing, Where::AsListed, NuclearLooksState}};
  looks[typeid(NuclearLooksN::UiNuclearCatalyticInfo)] = {
      {"", Nothing, Where::AsListed, NuclearLooksState},
      {"unfolded",
       [](const Ref<UiFrame>& f) {
         IconTemplates();
         auto crafting = f.As<NuclearLooksN::UiNuclearCatalyticInfo>();
         // Index 1 is read next, so the list needs two categories. With fewer, the look stays
         // folded like the unnamed one and does not fail.
         if (crafting->CategoryList().size() < 2) return;
         auto grade = crafting->CategoryList()[1];
         grade->Toggle()->SetToggle(true, true);
       },
       Where::AsListed, NuclearLooksState}};
  looks[typeid(NuclearLooksN::UiNuclearCatalyticMarket)] = {
      {"", [](const Ref<UiFrame>&) { IconTemplates(); }, Where::AsListed, NuclearLooksState},
      {"sale",
       [](const Ref<UiFrame>& f) {
         IconTemplates();
         auto market = f.As<NuclearLooksN::UiNuclearCatalyticMarket>();
         // The tab is changed by showing and hiding the two pages directly. Both calls are needed:
         // without the first, the purchase page would keep the state it opened with beside the
         // sale page.
         NuclearLooksN::Catalytic::NuclearShow(market->uiframePurchasePage, false);
         NuclearLooksN::Catalytic::NuclearShow(market->uiframeSellPage, true);
       },
       Where::AsListed, NuclearLooksState}};
  // The two looks differ only in the key: 9701 has LOCK 0 and two catalysts, of which the module
  // holds three and one, while 9703 has LOCK 1 and a catalyst the module lacks.
  looks[typeid(NuclearLooksN::UiNuclearCatalyticDetailInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         f.As<NuclearLooksN::UiNuclearCatalyticDetailInfo>()->SetConvergenceKey(9701, false);
       }, Where::AsListed, NuclearLooksState},
      {"locked", [](const Ref<UiFrame>& f) {
         IconTemplates();
         f.As<NuclearLooksN::UiNuclearCatalyticDetailInfo>()->SetConvergenceKey(9703, false);
       }, Where::AsListed, NuclearLooksState}};
  looks[typeid(NuclearLooksN::UiNuclearFavorites)] = {{"", [](const Ref<UiFrame>&) { IconTemplates(); }, Where::AsListed, NuclearLooksState}};
  using BuySell = NuclearLooksN::PopUp::UiPopupCatalyticBuySell;
  // The buy look takes 97001, held three times and listed at 125,050; the sell look takes 97002,
  // of which the module holds a single one, listed at 50.
  looks[typeid(BuySell)] = {
      {"", [](const Ref<UiFrame>& f) { IconTemplates(); f.As<BuySell>()->SetContents(BuySell::eType::eBUY, 97001); },
       Where::AsListed, NuclearLooksState},
      {"sell", [](const Ref<UiFrame>& f) { IconTemplates(); f.As<BuySell>()->SetContents(BuySell::eType::eSELL, 97002); },
       Where::AsListed, NuclearLooksState}};
  // The one entry here without NuclearLooksState: no tables or module are prepared for it, and
  // nothing is done to the popup once it is open.
  looks[typeid(NuclearLooksN::PopUp::UiPopupCatalyticMove)] = {{"", Nothing}};
}

// Constructing this object at program start hands the function above to the look test. No other
// code here refers to it, so without it none of these looks would be known.
const LookArea kNuclearCatalystLooks(AddNuclearCatalystLooks);

}  // namespace
}  // namespace UiWidgetsTest
