// The crafting workshop's captain equipment frames in the look test.
#include "looks.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "screens/commander/captain_hall/ui_popup_captain_acquirable_alarm.h"
#include "screens/commander/captain_hall/ui_popup_captain_equipment.h"
#include "screens/base/modules/commandcenter/ui_command_center_captain_duty.h"
#include "screens/commander/captain_hall/ui_popup_captain_select_position.h"
#include "screens/commander/captain_hall/ui_popup_captain_skill_list.h"
#include "screens/commander/captain_hall/ui_popup_captain_star_up.h"
#include "screens/commander/captain_hall/ui_popup_captain_upgrade_skill.h"
#include "screens/commander/captain_hall/ui_popup_captain_use_exp_item.h"
#include "screens/commander/crafting/ui_crafting_captain_equip_category.h"
#include "screens/commander/crafting/ui_crafting_captain_production.h"
#include "screens/commander/crafting/ui_crafting_material_item.h"

namespace UiWidgetsTest {
namespace {

namespace CaptainCraftLooksC = Zov::Scene::Ui::Content::Module::Crafting;
namespace CaptainCraftLooksP = Zov::Data::Source::Packet;

// Loads the item, recipe, set, ability and config rows for the crafting frames, then sends the
// held materials. The rows refer to each other by number, so a key changed in one table must be
// changed in the others: recipe 16019901 has the key of its item, its SET_KEY 901 is a row of the
// set table, and the set's options name ability 99501.
void CaptainCraftLooksTables() {
  Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":17010003,"KIND":17,"CODE":1701,"GRADE":3,"_NAME":100200},{"KEY":17020001,"KIND":17,"CODE":1702,"GRADE":1,"_NAME":100201},
          {"KEY":19010001,"KIND":19,"CODE":1901,"GRADE":3,"_NAME":100200},
          {"KEY":16019901,"KIND":16,"CODE":1601,"LEVEL":1,"GRADE":1,"_NAME":100329},
          {"KEY":16029901,"KIND":16,"CODE":1602,"LEVEL":1,"GRADE":1,"_NAME":100330}])",
      true);
  // COMBINE_1 and COMBINE_2 match the CODE of a material, not its KEY. The first recipe wants two
  // of code 1701 from grade 2 up and one of 1702, and the held items below cover both: four of
  // 17010003 (grade 3) and one of 17020001. Its ITEM_1, 19010001, is not among the items sent. The
  // second recipe has a single material and no extra item.
  Zov::Table::Manager::item_captain_equip_info.LoadTable(
      R"([{"KEY":16019901,"SET_KEY":901,"COMBINE_1":1701,"COMBINE_1_MIN_GRADE":2,"COMBINE_1_NUM":2,"COMBINE_2":1702,
           "COMBINE_2_MIN_GRADE":1,"COMBINE_2_NUM":1,"ITEM_1":19010001,"ITEM_1_NUM":1,"R5":1000,"TIME":600},
          {"KEY":16029901,"SET_KEY":901,"COMBINE_1":1701,"COMBINE_1_MIN_GRADE":1,"COMBINE_1_NUM":1,"R5":100,"TIME":60}])",
      true);
  // The two sets differ in shape: 901 has options at 2 and 4 pieces, while 902 has only the first,
  // a higher LEVEL and a lower SORT. No recipe above points to 902.
  Zov::Table::Manager::item_captain_equip_set.LoadTable(
      R"([{"KEY":901,"SORT":5,"LEVEL":1,"_NAME":100201,"_DESC":100200,"OPTION_1_NUM":2,"OPTION_1_ABILITY":99501,"OPTION_1_VALUE":15,
           "OPTION_2_NUM":4,"OPTION_2_ABILITY":99501,"OPTION_2_VALUE":30},
          {"KEY":902,"SORT":3,"LEVEL":10,"_NAME":100200,"_DESC":100201,"OPTION_1_NUM":2,"OPTION_1_ABILITY":99501,"OPTION_1_VALUE":5}])",
      true);
  Zov::Table::Manager::ability_base.LoadTable(R"([{"KEY":99501,"_DESC1":100200,"_DESC2":0}])", true);
  // Config values are written as text even where they are numbers, such as "0.5", unlike the
  // numeric columns of the other tables.
  Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"EQUIP_OPTION_RATE_A","VALUE":"10"},
          {"KEY":"EQUIP_OPTION_RATE_B","VALUE":"10"},{"KEY":"GOLD_COST_PER_TITANIUM","VALUE":"0.5"},
          {"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"5"}])", true);
  std::vector<CaptainCraftLooksP::Item> held;
  // The loop reads a temporary vector, which the range-based for keeps alive until the loop ends.
  // The item id is text here but a number in the tables, so "17010003" must match KEY 17010003.
  for (const auto& [key, amount] : std::vector<std::pair<const char*, int>>{{"17010003", 4}, {"17020001", 1}}) {
    CaptainCraftLooksP::Item item;
    item.item_id = key;
    item.amount = amount;
    held.push_back(item);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<CaptainCraftLooksP::Items>(held)});
}

// A captain wearing a weapon of set 901, with a free one of a higher level
// and one worn by another captain.
void CaptainLooksHeroTables() {
  // The crafting tables come first because the captain rows below lean on them: item 17010003 is
  // the NEED_ITEM of the star and of the skill, and ability 99501 is the skill's ABILITY_KEY.
  CaptainCraftLooksTables();
  Zov::Table::Manager::hero_list.LoadTable(
      R"([{"KEY":"lookcpt_a","USE":1,"GRADE":3,"_NAME":100200},{"KEY":"lookcpt_b","USE":1,"GRADE":3,"_NAME":100201}])",
      true);
  // Only lookcpt_a has a star 2 row and a skill. That row has NEED_NUM 10 for item 17010003, of
  // which four are held, so the star-up look shows a captain short of material. The other captain
  // has just the star 1 row.
  Zov::Table::Manager::hero_base.LoadTable(
      R"([{"KEY":"lookcpt_a_1","LIST_KEY":"lookcpt_a","STAR":1,"ABILITY1":"lookcpt_skill"},{"KEY":"lookcpt_b_1","LIST_KEY":"lookcpt_b","STAR":1},
          {"KEY":"lookcpt_a_2","LIST_KEY":"lookcpt_a","STAR":2,"NEED_ITEM":17010003,"NEED_NUM":10}])",
      true);
  Zov::Table::Manager::skill_hero.LoadTable(
      R"([{"KEY":"lookcpt_skill","_NAME":100201,"ABILITY_KEY":99501,"MAX_LEVEL":3,"NEED_ITEM":17010003}])", true);
  // This row joins the skill by the same KEY. NEED_NUM_1 is 5, one more than the four pieces held.
  Zov::Table::Manager::skill_hero_skill_need_num.LoadTable(R"([{"KEY":"lookcpt_skill","NEED_NUM_1":5}])", true);
}

// Loads the tables, then sends the pieces and the captains who wear them. Wearing is written on
// both sides: a piece names its captain in equip_hero_id, and the captain names the piece in
// equips. The two lists below must agree, or a piece would be worn according to one record and
// free according to the other.
void CaptainLooksHeroes() {
  CaptainLooksHeroTables();
  CaptainCraftLooksP::HeroInventory inventory;
  // All three pieces are the same item and differ in grade and wearer. An empty wearer marks the
  // free piece, whose grade 6 is above the worn one's 4, while the other captain's piece has grade
  // 2.
  for (const auto& [id, grade, wearer] : std::vector<std::tuple<const char*, int, const char*>>{
           {"look-worn", 4, "lookcpt_a"}, {"look-free", 6, ""}, {"look-other", 2, "lookcpt_b"}}) {
    CaptainCraftLooksP::EquipItem piece;
    piece.id = id;
    piece.item_key = 16019901;
    piece.grade = grade;
    piece.equip_hero_id = wearer;
    inventory.equips[id] = piece;
  }
  std::vector<CaptainCraftLooksP::hero> heroes;
  // Each captain carries two keys: hero_id is the row of the current star ("lookcpt_a_1") and
  // hero_name is the list key ("lookcpt_a"). The wearer of a piece is given by list key.
  for (const auto& [base, list, worn] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"lookcpt_a_1", "lookcpt_a", "look-worn"}, {"lookcpt_b_1", "lookcpt_b", "look-other"}}) {
    CaptainCraftLooksP::hero h;
    h.hero_id = base;
    h.hero_name = list;
    h.level = 10;
    // The slot is the CODE of item 16019901 written as text. The equipment look asks for the same
    // slot with the number 1601.
    h.equips["1601"] = worn;
    h.skills["lookcpt_skill"] = 1;
    heroes.push_back(h);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<CaptainCraftLooksP::HeroInventory>(inventory),
                                        std::make_shared<CaptainCraftLooksP::Heroes>(heroes)});
}

// Fills the equipment popup from the captain as the store holds it, not from the record built
// above, so the data has to be sent before the lookup.
void CaptainEquipmentLook(const Ref<UiFrame>& f) {
  CaptainLooksHeroes();
  auto list = Zov::Data::Manager::Common::HeroList();
  // Either lookup may give null. The popup is then left unfilled, since SetContent takes the
  // captain by reference and a null must not be dereferenced.
  auto hero = list ? list->GetHeroByHeroListKey("lookcpt_a") : nullptr;
  if (hero) f.As<Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainEquipment>()->SetContent(*hero, 1601);
}

// Ties frame types to named looks. A look that needs data loads it inside its own lambda just
// before filling the frame, so it does not rest on which look ran earlier. Assigning to
// looks[typeid(...)] replaces the whole list for that type, so two looks of one frame have to
// stand in the same assignment.
void AddCaptainCraftingLooks(Looks& looks) {
  // The captain skill list has its look with the recruitment screens.
  looks[typeid(Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainSelectPosition)] = {
      {"", [](const Ref<UiFrame>& f) {
         CaptainLooksHeroes();
         f.As<Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainSelectPosition>()->SetCaptainList(
             7, "lookcpt_b", nullptr);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainUpgradeSkill)] = {
      {"", [](const Ref<UiFrame>& f) {
         CaptainLooksHeroes();
         // This popup is given the key of the star row, "lookcpt_a_1", where the star-up and
         // experience popups below take the list key "lookcpt_a".
         f.As<Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainUpgradeSkill>()->SetContent(
             "lookcpt_a_1", "lookcpt_skill", 1, 1);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainAcquirableAlarm)] = {
      {"", [](const Ref<UiFrame>& f) {
         CaptainLooksHeroes();
         f.As<Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainAcquirableAlarm>()->SetHeroListKeys(
             {"lookcpt_a", "lookcpt_b"});
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainShare)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainShare>()->SetContent("lookcpt_a");
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainUseExpItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         CaptainLooksHeroes();
         // The item_use row is loaded only for this look, as the shared tables have none. Its KEY
         // must be the item passed to SetContent, which is also one of the held materials.
         Zov::Table::Manager::item_use.LoadTable(R"([{"KEY":17010003,"VALUE":100}])", true);
         f.As<Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainUseExpItem>()->SetContent("lookcpt_a",
                                                                                                           17010003);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainStarUp)] = {
      {"", [](const Ref<UiFrame>& f) {
         CaptainLooksHeroes();
         // The captain is held at star 1, so the star 2 row of the tables is the next step.
         f.As<Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainStarUp>()->SetContent("lookcpt_a");
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainEquipment)] = {
      {"", CaptainEquipmentLook},
  };
  looks[typeid(CaptainCraftLooksC::UiCraftingMaterialItem)] = {
      {"short", [](const Ref<UiFrame>& f) {
         CaptainCraftLooksTables();
         // The amounts 1200 and 45 are passed by hand and are unrelated to the four pieces held.
         // The gap between them gives the look its name.
         f.As<CaptainCraftLooksC::UiCraftingMaterialItem>()->SetMaterialItem(17010003, 1200, 45, 0, nullptr);
       }},
      {"locked", [](const Ref<UiFrame>& f) { f.As<CaptainCraftLooksC::UiCraftingMaterialItem>()->SetLock(); }},
  };
  looks[typeid(CaptainCraftLooksC::UiCraftingCaptainEquipCategory)] = {
      {"", [](const Ref<UiFrame>& f) {
         CaptainCraftLooksTables();
         // Refresh takes no arguments, so what this look supplies is the tables: the sets 901 and
         // 902 with their different levels and sort values.
         f.As<CaptainCraftLooksC::UiCraftingCaptainEquipCategory>()->Refresh();
       }},
  };
  looks[typeid(CaptainCraftLooksC::UiCraftingCaptainEquipSet)] = {
      {"", [](const Ref<UiFrame>& f) {
         CaptainCraftLooksTables();
         // Set 901 is the one with both options filled. The row is fetched after the load, when it
         // is in the table.
         f.As<CaptainCraftLooksC::UiCraftingCaptainEquipSet>()->SetInformation(
             Zov::Table::Manager::item_captain_equip_set.GetItem(901));
       }},
  };
  looks[typeid(CaptainCraftLooksC::UiCraftingCaptainProduction)] = {
      {"", [](const Ref<UiFrame>& f) {
         CaptainCraftLooksTables();
         // Item 16019901 has the fuller recipe, two materials and an extra item, against the
         // single material of "one" below.
         f.As<CaptainCraftLooksC::UiCraftingCaptainProduction>()->SetCombineItem(
             Zov::Table::Manager::item_base.GetItem(16019901));
       }},
      {"one", [](const Ref<UiFrame>& f) {
         CaptainCraftLooksTables();
         f.As<CaptainCraftLooksC::UiCraftingCaptainProduction>()->SetCombineItem(
             Zov::Table::Manager::item_base.GetItem(16029901));
       }},
  };
}

// The function is handed over while the program's static objects are built, so it should not count
// on objects of other source files being ready at that moment.
const LookArea kCaptainCraftingLooks(AddCaptainCraftingLooks);

}  // namespace
}  // namespace UiWidgetsTest
