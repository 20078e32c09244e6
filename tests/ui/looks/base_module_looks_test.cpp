// The home base's module pages in the look test: the upgrade page of a radar
// with a required module met, one resource short and its next-level lines,
// the same radar at its top level, and the research wrap-up popup of a
// research a quarter done.
#include <memory>

#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/task_data.h"
#include "data/state/base/technology_data.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "looks.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "screens/base/module/information/ui_popup_building_information.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_progress.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_research.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_tech_list.h"
#include "screens/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "screens/base/module/laboratory/ui_laboratory.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_wrap_up.h"
#include "screens/base/module/manufacture/popup/ui_popup_manufacture.h"
#include "screens/base/module/locker/ui_locker_inventory.h"
#include "screens/base/module/manufacture/popup/ui_popup_manufacture_process.h"
#include "screens/base/module/manufacture/ui_module_manufacture_production.h"
#include "screens/base/module/ship_factory/popup/ui_popup_ship_factory_detail_info.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_production.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_progress.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_tier_upgrade.h"
#include "screens/base/module/ship_factory/ui_ship_tier_info.h"
#include "screens/base/module/ui_module_upgrade.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Content::Module::Information::UiPopupBuildingInformation;
using Zov::Scene::Ui::Content::Module::UiModuleUpgrade;
using Zov::Scene::Ui::Content::Module::Laboratory::Popup::UiPopupLaboratoryComplete;
using Zov::Scene::Ui::Content::Module::Laboratory::Popup::UiPopupLaboratoryProgress;
using Zov::Scene::Ui::Content::Module::Laboratory::Popup::UiPopupLaboratoryResearch;
using Zov::Scene::Ui::Content::Module::Laboratory::Popup::UiPopupLaboratoryTechList;
using Zov::Scene::Ui::Content::Module::Laboratory::TechTree::UiLaboratoryTechTree;
using Zov::Scene::Ui::Content::Module::Laboratory::UiLaboratory;
using Zov::Scene::Ui::Content::Module::Laboratory::UiLaboratoryCategory;
using Zov::Scene::Ui::Content::Module::Laboratory::UiIconLaboratoryCategory;
using Zov::Scene::Ui::Content::Module::Laboratory::Popup::UiPopupLaboratoryWrapUp;
using Zov::Scene::Ui::Content::Module::ShipFactory::UiModuleShipFactoryProduction;
using Zov::Scene::Ui::Content::Module::ShipFactory::UiModuleShipFactoryProgress;
using Zov::Scene::Ui::Content::Module::Manufacture::Popup::UiPopupManufactureResearchCheck;
using Zov::Scene::Ui::Content::Module::Manufacture::Popup::UiPopupManufactureUseGold;
using Zov::Scene::Ui::Content::Module::Manufacture::Popup::UiPopupManufactureProcess;
using Zov::Scene::Ui::Content::Module::Manufacture::UiModuleManufactureProduction;


// Stands up one module of packet type R, so that a look can fetch it again with Module::Get(id). R
// must have module_id, module_type and level, and nothing checks that it fits the type string. The
// level picks the table row: "radar" at level 4 goes with the row "radar_04", so that row has to
// be loaded by the look as well. Looks reuse an id with another level: "look-radar" is 4, 6 or 2
// depending on the look.
template <class R>
void LookModule(const std::string& id, const std::string& type, int32_t level) {
  auto record = std::make_shared<R>();
  record->module_id = id;
  record->module_type = type;
  record->level = level;
  // The record is registered first and its data sent second; the mine, manufacture and task
  // records further down keep the same order.
  Zov::Data::Manager::Module::Resister(record);
  Zov::Data::Manager::UpdateSourceData({record});
}

// Rows of their own keys, added to whatever the other looks loaded.
void ModuleTables() {
  namespace T = Zov::Table;
  // The last argument true adds the rows to the table instead of replacing what it holds. The
  // managers are static and shared by the looks, so a replacing load here would take away rows
  // that others put in.
  T::Manager::module_base.LoadTable(R"([{"KEY":"commandcenter","UPGRADE":1,"_NAME":100001},
                                        {"KEY":"radar","UPGRADE":1,"_NAME":100002,"_DESC1":100003}])",
                                    true);
  T::Manager::module_commandcenter.LoadTable(R"([{"KEY":"commandcenter_05"},{"KEY":"commandcenter_06"}])", true);
  // The level 4 row holds what the upgrade page has to show: 5400 seconds, two costs, one required
  // module and a search range of 14, against 18 in the level 5 row. "radar_06" is the last key,
  // which makes level 6 the top one.
  T::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_04","TIME":5400,"RESOURCES1":125000,"RESOURCES3":42000,"NEED_MODULE1":"commandcenter_05",
           "NEED_MODULE2":"none","SEARCH_RANGE":14},
          {"KEY":"radar_05","SEARCH_RANGE":18},{"KEY":"radar_06"}])",
      true);
  // Level 5 matches the "commandcenter_05" that "radar_04" asks for, so the requirement is met. A
  // lower level here would turn the default upgrade look into one with an unmet requirement.
  LookModule<P::commandcenter_module>("look-cc", "commandcenter", 5);
  // The stock is chosen against the costs of "radar_04": 125000 is more than either amount held,
  // 42000 is less than both, so exactly one resource falls short. Raising the mineral to 125000 or
  // more would lose that case.
  auto r = std::make_shared<P::Resource>();
  r->mineral.resource_type = "mineral";
  r->mineral.normal = 98000;
  r->gas.resource_type = "gas";
  r->gas.normal = 60000;
  r->gold = 1200;
  Zov::Data::Manager::UpdateSourceData({r});
}

// A first factory of level 3 (grades 1 to 3 of 4) and the research module
// that sets how many ships one order may hold.
void FactoryTables() {
  namespace T = Zov::Table;
  // The stock and the command centre are not set here, so the looks call ModuleTables before this
  // function.
  T::Manager::module_base.LoadTable(R"([{"KEY":"shipfactory_1","UPGRADE":1,"_NAME":100005},
                                        {"KEY":"shipresearch","UPGRADE":1}])",
                                    true);
  // Only the levels where the grade matters have rows. The factory registered below is level 3 and
  // so reads grade 3; grade 4 first appears at level 6, which is what a locked tier can refer to.
  T::Manager::module_shipfactory_1.LoadTable(
      R"([{"KEY":"shipfactory_1_03","GRADE":3},{"KEY":"shipfactory_1_06","GRADE":4}])", true);
  // The row key ends in 02 because the research module below is registered at level 2; change one
  // and the other has to follow.
  T::Manager::module_shipresearch.LoadTable(R"([{"KEY":"shipresearch_02","MAX_NUM":120}])", true);
  // One ship for each grade from 1 to 4, with cost and time rising. Against the grade 3 factory
  // the first three are open and 880204 is the one beyond reach.
  T::Manager::unit_ship.LoadTable(R"([{"KEY":880201,"GRADE":1,"KIND":1,"RESOURCES1":120,"TIME":12,"_NAME":300002},
                                      {"KEY":880202,"GRADE":2,"KIND":1,"RESOURCES1":240,"TIME":18,"_NAME":300004},
                                      {"KEY":880203,"GRADE":3,"KIND":1,"RESOURCES1":480,"TIME":30,"_NAME":300002},
                                      {"KEY":880204,"GRADE":4,"KIND":1,"RESOURCES1":960,"TIME":60,"_NAME":300004}])",
                                  true);
  LookModule<P::shipfactory_1_module>("look-f1", "shipfactory_1", 3);
  LookModule<P::shipresearch_module>("look-sr", "shipresearch", 2);
}

// The sample ships with icons, two ship skills and a grade-2 factory row.
void LookDetailShips() {
  namespace T = Zov::Table;
  // Only the table row is added and no factory module is registered, since the popup is handed the
  // row itself.
  T::Manager::module_shipfactory_1.LoadTable(R"([{"KEY":"shipfactory_1_02","GRADE":2}])", true);
  // Both skills point to ability 880900, which the next load supplies; the laboratory looks load
  // the same row for their technologies.
  T::Manager::skill_ship.LoadTable(R"([{"KEY":"look-s1","_NAME":100560,"ICON":"none","ABILITY_KEY":880900},
                                       {"KEY":"look-s2","_NAME":101661,"ICON":"none","ABILITY_KEY":880900}])",
                                   true);
  T::Manager::ability_base.LoadTable(
      R"([{"KEY":880900,"ABILITY":"team_max_ship","TYPE":"all","TARGET":"none"}])", true);
  // The three ships cover different fillings of the ability places: 1101 has the first only, 1102
  // the first and third with a gap between, and 1103 the first and second. Their grades 1, 2 and 3
  // straddle the grade 2 factory row.
  T::Manager::unit_ship.LoadTable(
      R"([{"KEY":1101,"GRADE":1,"KIND":1,"_NAME":300002,"INF":15.5,"HP":1200,"ATK":300,"DEF":4.5,"LOADGE":2000,
           "SPEED":120,"COST":1.5,"ABILITY1":"look-s1","ABILITY2":"none","ABILITY3":"none"},
          {"KEY":1102,"GRADE":2,"KIND":1,"_NAME":300004,"INF":32.25,"HP":2600,"ATK":640,"DEF":8,"LOADGE":4500,
           "SPEED":115,"COST":2.75,"ABILITY1":"look-s1","ABILITY2":"none","ABILITY3":"look-s2"},
          {"KEY":1103,"GRADE":3,"KIND":1,"_NAME":300003,"INF":70,"HP":5400,"ATK":1320,"DEF":12.5,"LOADGE":9000,
           "SPEED":110,"COST":5,"ABILITY1":"look-s1","ABILITY2":"look-s2","ABILITY3":"none"}])",
      true);
  // The ships held are of key 1102, the same ship that the "single" look opens.
  P::Ship ship;
  ship.ship_id = 1102;
  ship.anchor = 40;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Ships>(std::vector<P::Ship>{ship})});
}

// Sets up the research that the laboratory looks share and returns its task as the data layer
// holds it. A look that wants further technologies must load its skill_lab rows before calling
// this, because the technology tree is initialized in here and the look then asks it for its
// groups. Callers that need only the tree drop the result.
std::shared_ptr<Zov::Data::Target::tech_researchTask> LookResearch() {
  // The technologies' icons come from their ability.
  Zov::Table::Manager::ability_base.LoadTable(
      R"([{"KEY":880900,"ABILITY":"team_max_ship","TYPE":"all","TARGET":"none"}])", true);
  // The researched technology is grade 3 of group 88030, and looks reach it through that group
  // number, not through its key 880301.
  Zov::Table::Manager::skill_lab.LoadTable(R"([{"KEY":880301,"GROUP":88030,"GRADE":3,"CATEGORY":1,"ABILITY_KEY":880900,"_NAME":100004}])",
                                          true);
  // This comes after both table loads, so that the tree is set up with the rows in place.
  Zov::Data::Manager::Common::Technology()->Initialize();
  LookModule<P::laboratory_module>("look-lab", "laboratory", 3);
  // Task times are in whole seconds while the timer counts ticks, so the tick is divided by the
  // ticks of one second.
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick() / Vantel::Utility::Timer::SecondsToTick(int64_t{1});
  auto record = std::make_shared<P::tech_researchTaskNet>();
  record->task_id = "look-research";
  record->task_type = "tech_research";
  record->owner_module_id = "look-lab";
  // 1800 seconds have passed and 5400 remain, so 1800 of 7200 is a quarter. The times are relative
  // to the present, which keeps the share the same whenever the look runs. The original end equals
  // the end, meaning that no time has been brought forward.
  record->time_start = now - 1800;
  record->time_end = now + 5400;
  record->origin_end_time = now + 5400;
  record->research_key = 880301;
  Zov::Data::Manager::Task::Register(record);
  Zov::Data::Manager::UpdateSourceData({record});
  // The record sent above is a packet; the popups work with the target object, which is looked up
  // by the task id and type.
  return Zov::Data::Manager::GetTargetData<Zov::Data::Target::tech_researchTask>("look-research");
}

// Fills the map from a frame's type to its looks, each a variant name with a function that
// prepares the frame. The empty name is the plain look. The functions run later, on a frame that
// is already made, so each loads its own tables and records inside its body instead of relying on
// work done here.
void AddBaseModuleLooks(Looks& looks) {
  // The pages tell the trigger hub (which takes nothing here) what they show.
  auto& report = Zov::Data::StateSeamsOf().ReportTriggerActivated;
  // Both seams are taken by reference, so the assignment reaches the shared object, and they are
  // filled only when empty: a handler set elsewhere stays in force. An empty std::function would
  // throw when a page calls it.
  if (!report) report = [](const std::string&, bool) {};
  auto& level = Zov::Data::StateSeamsOf().ReportTriggerLevel;
  if (!level) level = [](const std::string&, int32_t) {};
  looks[typeid(UiModuleUpgrade)] = {
      {"", [](const Ref<UiFrame>& f) {
         ModuleTables();
         // At level 4 the page has both a current row and a next one, so the search range can be
         // compared as 14 to 18.
         LookModule<P::radar_module>("look-radar", "radar", 4);
         f.As<UiModuleUpgrade>()->SetContent(Zov::Data::Manager::Module::Get("look-radar"));
       }},
      {"max", [](const Ref<UiFrame>& f) {
         ModuleTables();
         // Level 6 is the last radar row that ModuleTables loads, so there is no next level to
         // compare with or to pay for.
         LookModule<P::radar_module>("look-radar", "radar", 6);
         f.As<UiModuleUpgrade>()->SetContent(Zov::Data::Manager::Module::Get("look-radar"));
       }},
  };
  // A radar's wide description column over three levels, the current one
  // marked; an idle mine with its demolish and move actions; an exchange
  // whose eight columns scroll sideways.
  looks[typeid(UiPopupBuildingInformation)] = {
      {"", [](const Ref<UiFrame>& f) {
         // This supplies the radar's name and description. Its radar rows for levels 4 to 6 do not
         // stay: the load that follows passes false and leaves just levels 1 to 3, which gives the
         // popup its three lines.
         ModuleTables();
         // The radar's rows in level order (the upgrade look's rows come back
         // in place when it loads them again).
         Zov::Table::Manager::module_radar.LoadTable(
             R"([{"KEY":"radar_01","SEARCH_RANGE":6,"INF":800,"_DESC":100002},
                 {"KEY":"radar_02","SEARCH_RANGE":8,"INF":1200,"_DESC":100004},
                 {"KEY":"radar_03","SEARCH_RANGE":10,"INF":1900,"_DESC":100002}])",
             false);
         // Level 2 is the middle of the three rows, so the mark on the current level has a line
         // above and a line below it.
         LookModule<P::radar_module>("look-radar", "radar", 2);
         f.As<UiPopupBuildingInformation>()->SetModuleId("look-radar");
       }},
      {"mine", [](const Ref<UiFrame>& f) {
         namespace T = Zov::Table;
         // The mine's rows are keyed "mine_2" although the module type is plain "mine"; the record
         // below also names the resource, "metal".
         T::Manager::module_base.LoadTable(R"([{"KEY":"mine_2","_NAME":101278,"_DESC_SUB":100002}])", true);
         T::Manager::module_mine_2.LoadTable(
             R"([{"KEY":"mine_2_01","PRODUCTION":0.25,"MAX":4000,"TIME":600,"INF":20},
                 {"KEY":"mine_2_02","PRODUCTION":0.5,"MAX":9000,"TIME":1800,"INF":45},
                 {"KEY":"mine_2_03","PRODUCTION":0.9,"MAX":15000,"TIME":3600,"INF":80}])",
             true);
         // Config values are written as strings, even when they hold a number.
         T::Manager::game_config.LoadTable(R"([{"KEY":"DEMOLISH_TIME_RATE","VALUE":"50"}])", true);
         // Built by hand because LookModule sets only id, type and level, and a mine also needs
         // its resource type before it is registered. Level 2 is again the middle of three rows.
         auto record = std::make_shared<P::mine_module>();
         record->module_id = "look-mine";
         record->module_type = "mine";
         record->resource_type = "metal";
         record->level = 2;
         Zov::Data::Manager::Module::Resister(record);
         Zov::Data::Manager::UpdateSourceData({record});
         f.As<UiPopupBuildingInformation>()->SetModuleId("look-mine");
       }},
      {"wide", [](const Ref<UiFrame>& f) {
         Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"exchange","_NAME":102980}])", true);
         // Eight value columns besides the key, from FREE to INF, are what make the table wider
         // than the popup. Taking columns away could leave nothing to scroll.
         Zov::Table::Manager::module_exchange.LoadTable(
             R"([{"KEY":"exchange_01","FREE":3,"R1":1000,"R2":800,"R3":600,"R4":100,"MAX_SUPPLY":50000,"FEE":12,"INF":300},
                 {"KEY":"exchange_02","FREE":4,"R1":1500,"R2":1200,"R3":900,"R4":150,"MAX_SUPPLY":90000,"FEE":10,"INF":650}])",
             true);
         LookModule<P::exchange_module>("look-exchange", "exchange", 1);
         f.As<UiPopupBuildingInformation>()->SetModuleId("look-exchange");
       }},
  };
  looks[typeid(UiModuleShipFactoryProduction)] = {
      {"", [](const Ref<UiFrame>& f) {
         // ModuleTables goes first for the stock that the build costs are held against;
         // FactoryTables then adds the factory and its ships.
         ModuleTables();
         FactoryTables();
         f.As<UiModuleShipFactoryProduction>()->SetContent(Zov::Data::Manager::Module::Get("look-f1"), -1);
       }},
      {"locked", [](const Ref<UiFrame>& f) {
         ModuleTables();
         FactoryTables();
         f.As<UiModuleShipFactoryProduction>()->SetContent(Zov::Data::Manager::Module::Get("look-f1"), -1);
         // Counting from zero, place 3 is the fourth ship, 880204 of grade 4, one above what the
         // level 3 factory allows. It is centred after SetContent, which gives the page the
         // factory first.
         f.As<UiModuleShipFactoryProduction>()->SetCenter(3);
       }},
  };
  // 40 waiting tier-1 ships turned into the grade-3 factory's own tier.
  looks[typeid(Zov::Scene::Ui::Content::Module::ShipFactory::UiModuleShipFactoryTierUpgrade)] = {
      {"", [](const Ref<UiFrame>& f) {
         ModuleTables();
         FactoryTables();
         // The ships held have the same key as the row passed to SetContent below. Grade 1 to the
         // factory's grade 3 leaves a real step between the source and the target tier.
         P::Ship ship;
         ship.ship_id = 880201;
         ship.anchor = 40;
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Ships>(std::vector<P::Ship>{ship})});
         f.As<Zov::Scene::Ui::Content::Module::ShipFactory::UiModuleShipFactoryTierUpgrade>()->SetContent(
             Zov::Data::Manager::Module::Get("look-f1"), Zov::Table::Manager::unit_ship.GetItem(880201));
       }},
  };
  // Nothing is set up, so the frame is shown just as it opens.
  looks[typeid(Zov::Scene::Ui::Content::Module::ShipFactory::Popup::UiPopupShipProperty)] = {{"", [](const Ref<UiFrame>&) {}}};
  // Three tiers of a grade-2 factory with icons, the third locked, the first
  // centred; and one ship alone with 40 waiting, as the harbour opens it.
  looks[typeid(Zov::Scene::Ui::Content::Module::ShipFactory::Popup::UiPopupShipFactoryDetailInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         LookDetailShips();
         std::vector<Zov::Table::unit_shipTableItem*> list;
         // The rows are fetched only after LookDetailShips has loaded them. The factory row passed
         // below has grade 2, so of these three only 1103, with grade 3, lies above it.
         for (int32_t key : {1101, 1102, 1103}) list.push_back(Zov::Table::Manager::unit_ship.GetItem(key));
         f.As<Zov::Scene::Ui::Content::Module::ShipFactory::Popup::UiPopupShipFactoryDetailInfo>()->SetContent(
             Zov::Table::Manager::module_shipfactory_1.GetItem("shipfactory_1_02"), list,
             Zov::Table::Manager::unit_ship.GetItem(1101));
       }},
      {"single", [](const Ref<UiFrame>& f) {
         LookDetailShips();
         // This overload takes a ship alone, with no factory row and no list, so there is no grade
         // to lock it against.
         f.As<Zov::Scene::Ui::Content::Module::ShipFactory::Popup::UiPopupShipFactoryDetailInfo>()->SetContent(
             Zov::Table::Manager::unit_ship.GetItem(1102));
       }},
  };
  // A tier above the factory's grade: greyed and marked locked.
  looks[typeid(Zov::Scene::Ui::Content::Module::ShipFactory::Popup::UiShipFactoryDetailInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         ModuleTables();
         FactoryTables();
         f.As<Zov::Scene::Ui::Content::Module::ShipFactory::Popup::UiShipFactoryDetailInfo>()->SetShipData(
             Zov::Data::Manager::Module::Get("look-f1"), Zov::Table::Manager::unit_ship.GetItem(880204));
       }},
  };
  // A build of 25 tier-3 ships a quarter done, ten minutes already brought forward.
  looks[typeid(UiModuleShipFactoryProgress)] = {
      {"", [](const Ref<UiFrame>& f) {
         ModuleTables();
         FactoryTables();
         // In seconds, as in LookResearch, since the task record takes the same unit.
         const int64_t now = Vantel::Utility::Timer::SynchronizedTick() / Vantel::Utility::Timer::SecondsToTick(int64_t{1});
         auto record = std::make_shared<P::build_shipTaskNet>();
         record->task_id = "look-build";
         record->task_type = "build_ship";
         record->owner_module_id = "look-f1";
         // 1200 of 4800 seconds have passed, which is a quarter. The original end lies 600 seconds
         // after the present one, and that difference is the ten minutes brought forward.
         record->time_start = now - 1200;
         record->time_end = now + 3600;
         record->origin_end_time = now + 4200;
         record->unit_key = 1103;  // a sample ship with an icon
         // Loaded here as well as in LookDetailShips, so that this look does not depend on the
         // other having run before it.
         Zov::Table::Manager::unit_ship.LoadTable(R"([{"KEY":1103,"GRADE":3,"KIND":1,"_NAME":300003}])", true);
         record->unit_count = 25;
         Zov::Data::Manager::Task::Register(record);
         Zov::Data::Manager::UpdateSourceData({record});
         // The page is given the factory and not the task; the task is tied to it only through
         // owner_module_id, which must therefore equal "look-f1".
         f.As<UiModuleShipFactoryProgress>()->SetContent(Zov::Data::Manager::Module::Get("look-f1"));
       }},
  };
  // A part in production, one queued, one slot open and empty, the rest locked.
  looks[typeid(UiModuleManufactureProduction)] = {
      {"", [](const Ref<UiFrame>& f) {
         namespace T = Zov::Table;
         // Three parts with a code each, one for each role: 881701 is being made, 881702 is
         // queued, and 881703 is neither.
         T::Manager::item_base.LoadTable(
             R"([{"KEY":881701,"KIND":17,"GRADE":1,"CODE":8817,"_NAME":100004},
                 {"KEY":881702,"KIND":17,"GRADE":1,"CODE":8818,"_NAME":100004},
                 {"KEY":881703,"KIND":17,"GRADE":1,"CODE":8819,"_NAME":100004}])",
             true);
         T::Manager::game_config.LoadTable(R"([{"KEY":"MAKE_PARTS_SLOT_DEFAULT","VALUE":"5"}])", true);
         // LookModule does not serve here because the queue has to be in the record before it is
         // sent. Two reserve slots with one queued item leave exactly one slot open and empty.
         auto module = std::make_shared<P::manufacture_module>();
         module->module_id = "look-mf";
         module->module_type = "manufacture";
         module->level = 1;
         module->reserve_items = {881702};
         module->reserve_slot_count = 2;
         Zov::Data::Manager::Module::Resister(module);
         Zov::Data::Manager::UpdateSourceData({module});
         const int64_t now = Vantel::Utility::Timer::SynchronizedTick() / Vantel::Utility::Timer::SecondsToTick(int64_t{1});
         auto task = std::make_shared<P::manufactureTaskNet>();
         task->task_id = "look-make";
         task->task_type = "manufacture";
         task->owner_module_id = "look-mf";
         task->item_key = 881701;
         // 300 of 1200 seconds have passed, a quarter again, with nothing brought forward.
         task->time_start = now - 300;
         task->time_end = now + 900;
         task->origin_end_time = now + 900;
         Zov::Data::Manager::Task::Register(task);
         Zov::Data::Manager::UpdateSourceData({task});
         // The second argument is a part's CODE, not its KEY: 8819 belongs to 881703, the part
         // that is neither in production nor queued.
         f.As<UiModuleManufactureProduction>()->SetContent(Zov::Data::Manager::Module::Get("look-mf"), 8819);
       }},
  };
  looks[typeid(UiPopupLaboratoryResearch)] = {
      {"", [](const Ref<UiFrame>& f) {
         ModuleTables();
         // Grade 1 of group 88040 names 880301 as its predecessor, the very technology that
         // LookResearch puts under way. Its costs of 90000 and 30000 can be held against the stock
         // from ModuleTables.
         Zov::Table::Manager::skill_lab.LoadTable(
             R"([{"KEY":880401,"GROUP":88040,"GRADE":1,"CATEGORY":1,"ABILITY_KEY":880900,"LEVEL":4,"PREVIOUS1":880301,"RESOURCES1":90000,
                  "RESOURCES3":30000,"TIME":5400,"_NAME":100004},
                 {"KEY":880402,"GROUP":88040,"GRADE":2,"CATEGORY":1,"ABILITY_KEY":880900,"_NAME":100004}])",
             true);
         // Called after the load above, so that group 88040 is in the tree when the next line asks
         // for it.
         LookResearch();
         f.As<UiPopupLaboratoryResearch>()->Set(Zov::Data::Manager::Common::Technology()->Groups().Get(88040).get());
       }},
  };
  looks[typeid(UiLaboratoryTechTree)] = {
      {"", [](const Ref<UiFrame>& f) {
         ModuleTables();
         // Category 88 of four groups over three lines, the middle line with an empty place.
         Zov::Table::Manager::skill_lab.LoadTable(
             R"([{"KEY":880501,"GROUP":88051,"GRADE":1,"CATEGORY":88,"ABILITY_KEY":880900,"_NAME":100004,"_CATEGORY_NAME":100003},
                 {"KEY":880502,"GROUP":88051,"GRADE":2,"CATEGORY":88,"ABILITY_KEY":880900,"_NAME":100004},
                 {"KEY":880601,"GROUP":88052,"GRADE":1,"CATEGORY":88,"ABILITY_KEY":880900,"PREVIOUS1":880501,"_NAME":100004,"RECOMMEND":1},
                 {"KEY":880701,"GROUP":88053,"GRADE":1,"CATEGORY":88,"ABILITY_KEY":880900,"PREVIOUS1":880501,"_NAME":100004},
                 {"KEY":880801,"GROUP":88054,"GRADE":1,"CATEGORY":88,"ABILITY_KEY":880900,"PREVIOUS1":880601,"_NAME":100004}])",
             true);
         // The preview rows place the groups: ORDER gives the line, GROUP1 to GROUP3 the places in
         // it, and -1 leaves a place empty. The predecessors above make the branches, with 88051
         // leading to both 88052 and 88053, and 88052 leading on to 88054.
         Zov::Table::Manager::skill_lab_preview.LoadTable(
             R"([{"KEY":88001,"CATEGORY":88,"ORDER":1,"GROUP1":88051},
                 {"KEY":88002,"CATEGORY":88,"ORDER":2,"GROUP1":88052,"GROUP2":-1,"GROUP3":88053},
                 {"KEY":88003,"CATEGORY":88,"ORDER":3,"GROUP1":88054}])",
             true);
         LookResearch();
         // Owning 880501 gives the tree mixed states. Group 88051 has one of its two grades, the
         // groups 88052 and 88053 have their predecessor, and 88054 still waits for 880601. The
         // list is a named local because the packet's constructor takes its address.
         const std::vector<int32_t> owned{880501};
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OwnedTechnologies>(&owned)});
         f.As<UiLaboratoryTechTree>()->Set(Zov::Data::Manager::Common::Technology()->Categories().Get(88).get());
       }},
  };
  looks[typeid(UiPopupLaboratoryTechList)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Three grades of one group give the list three lines; INF goes from four digits to five,
         // so the column is seen with unequal widths. The ability the rows refer to is loaded by
         // LookResearch just after.
         Zov::Table::Manager::skill_lab.LoadTable(
             R"([{"KEY":880901,"GROUP":88090,"GRADE":1,"CATEGORY":1,"ABILITY_KEY":880900,"_NAME":100004,"INF":1200},
                 {"KEY":880902,"GROUP":88090,"GRADE":2,"CATEGORY":1,"ABILITY_KEY":880900,"_NAME":100004,"INF":2400},
                 {"KEY":880903,"GROUP":88090,"GRADE":3,"CATEGORY":1,"ABILITY_KEY":880900,"_NAME":100004,"INF":12000}])",
             true);
         LookResearch();
         f.As<UiPopupLaboratoryTechList>()->Set(Zov::Data::Manager::Common::Technology()->Groups().Get(88090).get());
       }},
  };
  // The page opens its categories itself; the categories read the technology tree when they open.
  looks[typeid(UiLaboratory)] = {{"", [](const Ref<UiFrame>&) { LookResearch(); }}};
  looks[typeid(UiLaboratoryCategory)] = {{"", [](const Ref<UiFrame>&) { LookResearch(); }}};
  looks[typeid(UiIconLaboratoryCategory)] = {{"", [](const Ref<UiFrame>& f) {
                                                LookResearch();
                                                // Takes just the first category, whichever it is,
                                                // because the icon needs one and the look does not
                                                // care which. With no categories the loop does
                                                // nothing and the icon stays unset.
                                                for (const auto& category :
                                                     Zov::Data::Manager::Common::Technology()->Categories()) {
                                                  f.As<UiIconLaboratoryCategory>()->Set(category.get());
                                                  break;
                                                }
                                              }}};
  // A technology icon in the tree's detailed form and in the plain form of the popups.
  auto techIcon = [](bool detail) {
    // The flag is captured by value, since techIcon has long returned by the time the look runs.
    return [detail](const Ref<UiFrame>& f) {
      LookResearch();
      auto icon = f.As<Zov::Scene::Ui::Content::Module::Laboratory::TechTree::UiIconTech>();
      // The form and the timer are chosen before Set hands over the group. Group 88030 holds the
      // running research, so the detailed icon has a time to show.
      icon->SetDetail(detail).SetShowTimer(detail).Set(Zov::Data::Manager::Common::Technology()->Groups().Get(88030).get());
    };
  };
  looks[typeid(Zov::Scene::Ui::Content::Module::Laboratory::TechTree::UiIconTech)] = {{"", techIcon(true)},
                                                                                     {"plain", techIcon(false)}};
  // A branch in colour and greyed (its needing group has no grade yet).
  looks[typeid(Zov::Scene::Ui::Content::Module::Laboratory::TechTree::UiBranchTech)] = {
      {"", [](const Ref<UiFrame>&) {}},
      {"grey", [](const Ref<UiFrame>& f) {
         auto branch = f.As<Zov::Scene::Ui::Content::Module::Laboratory::TechTree::UiBranchTech>();
         // Only the scaler is switched, no technology is set. The pointer is tested because a
         // branch without a scaler would otherwise be a null access.
         if (branch->GrayScaler) branch->GrayScaler->SetGrayScale(true);
       }}};
  // The research of the shared look fixture is a quarter done.
  looks[typeid(UiPopupLaboratoryProgress)] = {
      {"", [](const Ref<UiFrame>& f) {
         LookResearch();
         f.As<UiPopupLaboratoryProgress>()->Set(Zov::Data::Manager::Common::Technology()->Groups().Get(88030).get());
       }},
  };
  looks[typeid(UiPopupLaboratoryComplete)] = {
      {"", [](const Ref<UiFrame>& f) {
         LookResearch();
         // 880301 is the technology LookResearch was researching, now reported as owned. It is
         // sent after LookResearch, which initializes the tree that the popup's group comes from.
         const std::vector<int32_t> owned{880301};
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OwnedTechnologies>(&owned)});
         f.As<UiPopupLaboratoryComplete>()->Set(Zov::Data::Manager::Common::Technology()->Groups().Get(88030).get());
       }},
  };
  looks[typeid(UiPopupManufactureResearchCheck)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Everything the popup shows comes in as arguments, so no tables or records are needed.
         // The long text tries out how the message wraps.
         f.As<UiPopupManufactureResearchCheck>()->SetContents(kLongText, "OK", "Go", "Lv.3 Parts", nullptr);
       }},
  };
  looks[typeid(UiPopupManufactureUseGold)] = {
      {"", [](const Ref<UiFrame>& f) {
         // These times stay in ticks, unlike the seconds in the task records. One minute of four
         // has passed, so the bar stands at a quarter.
         const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
         const int64_t minute = Vantel::Utility::Timer::SecondsToTick(int64_t{60});
         f.As<UiPopupManufactureUseGold>()->SetContents(kLongText, "Finish", 1250, 0, now - minute, now + 3 * minute,
                                                        nullptr);
       }},
  };
  // A part's six grades, some held: the compose tab on grade 2 (two places
  // filled of four), and the break-down tab of the top grade.
  auto processPart = [](int grade) {
    // Returns the preparing function for one grade, which is captured by value as it outlives this
    // call. Grades 1 to 6 have rows; any other number would ask for a key that is not loaded here.
    return [grade](const Ref<UiFrame>& f) {
      namespace T = Zov::Table;
      std::string rows = "[";
      for (int g = 1; g <= 6; ++g) {
        // For g = 1 this appends {"KEY":881751,"KIND":17,"CODE":8875,"_NAME":100004,"GRADE":1},
        // and from g = 2 on a comma comes first. The std::string in the middle is needed because
        // two character pointers cannot be added.
        rows += (g > 1 ? "," : "") + std::string(R"({"KEY":)") + std::to_string(881750 + g) +
                R"(,"KIND":17,"CODE":8875,"_NAME":100004,"GRADE":)" + std::to_string(g) + "}";
      }
      T::Manager::item_base.LoadTable(rows + "]", true);
      T::Manager::game_config.LoadTable(R"([{"KEY":"MAKE_PARTS_COMPOSE_NEED_NUM","VALUE":"4"}])", true);
      auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
      // Two pieces of grade 2 against the four that composing needs fill two of the four places.
      // The three pieces of grade 6 give the break-down tab something to work on.
      for (const auto& [key, count] : std::vector<std::pair<int32_t, int32_t>>{{881751, 37}, {881752, 2}, {881756, 3}}) {
        auto item = std::make_shared<Zov::Data::Target::Item>();
        item->Id = key;
        item->Count = count;
        inventory->Items[key] = item;
      }
      // The inventory is built whole and set directly, not sent as a packet, so what the popup
      // counts is just this list.
      Zov::Data::Manager::Common::SetInventory(inventory);
      // The same sum as in the row keys: grade 2 gives 881752 and grade 6 gives 881756, both of
      // them held above.
      f.As<UiPopupManufactureProcess>()->SetContent(T::Manager::item_base.GetItem(881750 + grade));
    };
  };
  // The locker's material tab with parts of three grades and a captain material.
  auto lockerHeld = [] {
    namespace T = Zov::Table;
    // Three rows of KIND 17 share one code and differ in grade, and the fourth is of KIND 37. The
    // four grades 1, 3, 6 and 4 are all different, so sorting by grade has only one right order.
    T::Manager::item_base.LoadTable(
        R"([{"KEY":881761,"KIND":17,"CODE":8876,"GRADE":1,"_NAME":100004},
            {"KEY":881763,"KIND":17,"CODE":8876,"GRADE":3,"_NAME":100004},
            {"KEY":881766,"KIND":17,"CODE":8876,"GRADE":6,"_NAME":100004},
            {"KEY":883701,"KIND":37,"CODE":8837,"GRADE":4,"_NAME":100004}])",
        true);
    auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
    // The counts run from one digit to three, which shows the number on an icon at different
    // widths. Each key must have a row in the load above.
    for (const auto& [key, count] : std::vector<std::pair<int32_t, int32_t>>{
             {881761, 120}, {881763, 8}, {881766, 1}, {883701, 35}}) {
      auto item = std::make_shared<Zov::Data::Target::Item>();
      item->Id = key;
      item->Count = count;
      inventory->Items[key] = item;
    }
    Zov::Data::Manager::Common::SetInventory(inventory);
  };
  namespace Lk = Zov::Scene::Ui::Content::Locker;
  // The helper is captured by value, because it is a local of this function and the look runs
  // after the function has ended.
  looks[typeid(Lk::UiLockerInventory)] = {{"", [lockerHeld](const Ref<UiFrame>& f) {
                                             lockerHeld();
                                             f.As<Lk::UiLockerInventory>()->SetContent(Lk::LockerInventoryType::Material);
                                           }}};
  looks[typeid(Lk::UiLockerMaterials)] = {{"", [lockerHeld](const Ref<UiFrame>& f) {
                                             lockerHeld();
                                             f.As<Lk::UiLockerMaterials>()->SetContent(Lk::LockerInventorySort::HighGrade);
                                           }}};
  // Two commander pieces (one worn) and two captain pieces (one worn).
  auto equipsHeld = [] {
    Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":230101,"KIND":23,"CODE":2301,"GRADE":2,"_NAME":100004},
            {"KEY":230201,"KIND":23,"CODE":2302,"GRADE":3,"_NAME":100004},
            {"KEY":160101,"KIND":16,"CODE":1601,"GRADE":2,"_NAME":100004},
            {"KEY":160201,"KIND":16,"CODE":1602,"GRADE":4,"_NAME":100004}])",
        true);
    // The list and the two arrays below run in step, and the loop takes its length from the list.
    // Adding a piece means changing the size and both arrays together, or the loop reads past
    // their ends.
    std::vector<Zov::Data::Source::Packet::EquipItem> list(4);
    const char* ids[] = {"look-c1", "look-c2", "look-k1", "look-k2"};
    const int32_t keys[] = {230101, 230201, 160101, 160201};
    for (size_t i = 0; i < list.size(); ++i) {
      list[i].id = ids[i];
      list[i].item_key = keys[i];
      // This is the grade of the piece itself, 1 to 4 in list order, and it is separate from the
      // GRADE of the item's row: "look-c1" has 1 here and 2 in the table.
      list[i].grade = static_cast<int32_t>(i) + 1;
      // The odd places carry a wearer, so "look-c2" and "look-k2" are worn: one piece of each
      // kind, as the list has two of KIND 23 followed by two of KIND 16.
      list[i].equip_hero_id = i % 2 ? "look-wearer" : "";
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::EquipItemList>(list)});
  };
  looks[typeid(Lk::UiLockerEquips)] = {{"", [equipsHeld](const Ref<UiFrame>& f) {
                                          equipsHeld();
                                          f.As<Lk::UiLockerEquips>()->SetContent(Lk::LockerInventorySort::Type);
                                        }}};
  looks[typeid(Lk::UiLockerEquipsCaptain)] = {{"", [equipsHeld](const Ref<UiFrame>& f) {
                                                 equipsHeld();
                                                 // This frame is given its sort type alone; the
                                                 // pieces must already have been sent by equipsHeld.
                                                 f.As<Lk::UiLockerEquipsCaptain>()->SetSortType(
                                                     Lk::LockerInventorySort::EquipmentSet);
                                               }}};
  // Both looks are named and there is no plain one, because the popup needs a part. Grade 2 has a
  // higher grade to be composed into, while grade 6 is the last.
  looks[typeid(UiPopupManufactureProcess)] = {{"compose", processPart(2)}, {"break-down", processPart(6)}};
  // Here the result of LookResearch is used: this popup takes the running task itself, where the
  // progress popup takes the technology's group.
  looks[typeid(UiPopupLaboratoryWrapUp)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<UiPopupLaboratoryWrapUp>()->Set(LookResearch()); }},
  };
}

// Its constructor runs at program start and is handed the function. Nothing else names
// AddBaseModuleLooks, which is local to this unit, so without this object none of the looks above
// would be added.
const LookArea kBaseModuleLooks(AddBaseModuleLooks);

}  // namespace
}  // namespace UiWidgetsTest
