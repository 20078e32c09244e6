// The home base's fleet and defence pages in the look test: an assemble with
// three fleets and room to join (one row unfolded to its captain and ships),
// the own station's defence supporters, another station's supporters with
// the join button, and a page of the support history.
#include <memory>

#include "core/x/x_date_time.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "looks.h"
#include "screens/base/module/module_page_seams.h"
#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/tables/game_config_table.h"
#include "data/tables/module_tables.h"
#include "screens/base/modules/commandcenter/ui_command_center_captain_duty.h"
#include "screens/base/modules/commandcenter/ui_command_center_repair.h"
#include "data/records/account_records.h"
#include "data/tables/skill_tables.h"
#include "screens/base/modules/controlcenter/ui_assemble_status.h"
#include "screens/base/modules/embassy/ui_defence_support.h"
#include "screens/base/modules/exchange/ui_exchange_supply.h"
#include "screens/base/modules/exchange/ui_module_exchange.h"
#include "data/records/guild_records.h"
#include "data/tables/battle_tables.h"
#include "screens/base/modules/maintenance/ui_maintenance_repair.h"
#include "screens/base/modules/turret/ui_module_turret.h"
#include "screens/base/modules/commandcenter/ui_command_center_buff.h"
#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/tables/item_tables.h"
#include "data/tables/store_tables.h"
#include "data/records/task_records.h"
#include "ui/kit/x/xui_table_view.h"
#include "ui/kit/x/xui_toggle_button.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace CC = Zov::Scene::Ui::Content::Module::ControlCenter;
namespace E = Zov::Scene::Ui::Content::Module::Embassy;

// Loads the rows that LookFleet's data points at: ships 1101 and 2101, and a hero linked in two
// steps, where hero_base "look-hero" carries the LIST_KEY "look-list" and hero_list holds the name
// id under that key. A key changed here must change in LookFleet too.
void FleetTables() {
  namespace T = Zov::Table;
  T::Manager::unit_ship.LoadTable(R"([{"KEY":1101,"GRADE":1,"KIND":1,"_NAME":300002},
                                      {"KEY":2101,"GRADE":2,"KIND":1,"_NAME":300004}])",
                                  true);
  T::Manager::hero_base.LoadTable(R"([{"KEY":"look-hero","LIST_KEY":"look-list","GRADE":3}])", true);
  T::Manager::hero_list.LoadTable(R"([{"KEY":"look-list","_NAME":100001}])", true);
}

// Returns the fleet by value, so a caller can put it straight into a list or wrap it in a shared
// pointer. The fleet id is built from the account, so two fleets made for one account would share
// an id. a and b are the counts of ships 1101 and 2101.
P::FleetInfo LookFleet(const std::string& account, const std::string& name, int64_t start, int32_t a, int32_t b,
                       bool captain) {
  P::FleetInfo f;
  f.fleet_id = "look-fleet-" + account;
  f.account_id = account;
  f.name = name;
  f.start_time = start;
  // Each fleet ends one hour after its start: begun at now - 500 it ends at now + 3100, and with
  // start 0 it ends at 3600.
  f.end_time = start + 3600;
  f.departure_ships["1101"] = a;
  // A zero count leaves the second ship out of the map instead of listing it with 0, so b = 0
  // gives a fleet with one kind of ship.
  if (b) f.departure_ships["2101"] = b;
  // Without a captain the pointer is not assigned here. With one, hero_id has to match the KEY of
  // the hero_base row in FleetTables.
  if (captain) {
    f.captain = std::make_shared<P::hero>();
    f.captain->hero_id = "look-hero";
    f.captain->level = 24;
  }
  return f;
}

// Puts a level 5 command centre with 5000 max hp into the store. fireFor and coolFor are lengths
// in seconds from now, and 0 means no fire or no cooldown. The repair looks use it for their two
// states, and the exchange looks call it with full hp and both zeros.
void LookCommandCenter(int32_t hp, int64_t fireFor, int64_t coolFor) {
  namespace T = Zov::Table;
  T::Manager::module_base.LoadTable(R"([{"KEY":"commandcenter","UPGRADE":1,"_NAME":100001}])", true);
  T::Manager::module_commandcenter.LoadTable(R"([{"KEY":"commandcenter_05"}])", true);
  T::Manager::game_config.LoadTable(
      R"([{"KEY":"CENTER_FIRE_SUPPRESSION","VALUE":"300"},{"KEY":"CENTER_REPAIR_VALUE","VALUE":"1500"},
          {"KEY":"IMMEDIATE_COMMIT_BASE_PRICE","VALUE":"10"},{"KEY":"IMMEDIATE_COMMIT_REPAIR_VALUE_PRICE","VALUE":"0.5"}])",
      true);
  // The timer counts ticks while the record's times are in seconds, so the tick is divided by the
  // ticks of one second; the integer division drops the fraction.
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick() / Vantel::Utility::Timer::SecondsToTick(int64_t{1});
  auto record = std::make_shared<P::commandcenter_module>();
  record->module_id = "look-cc";
  record->module_type = "commandcenter";
  record->level = 5;
  record->hp = hp;
  record->max_hp = 5000;
  // The fire fields are filled together or not at all: 600 gives a fire that starts now and ends
  // at now + 600, and 0 leaves all three at their defaults.
  if (fireFor > 0) {
    record->fire_start_time = now;
    record->fire_end_time = now + fireFor;
    record->fire_damage = 1;
  }
  // The cooldown is stored as a point in time, not a length: 1800 becomes now + 1800, while 0
  // stays a plain 0 instead of turning into the present moment.
  record->repair_reuse_wait_time = coolFor ? now + coolFor : 0;
  Zov::Data::Manager::Module::Resister(record);
  Zov::Data::Manager::UpdateSourceData({record});
}

// Most of this body lists looks: each entry pairs a state's name with a lambda that loads its
// tables, publishes its records and fills the frame when the look is drawn. The trigger handler
// and the duty tables below are the exception, being set up at once.
void AddFleetModuleLooks(Looks& looks) {
  // The pages report their choices to the trigger hub, which takes nothing here.
  auto& select = Zov::Scene::Ui::Content::Module::ModulePageSeams().ReportTriggerSelect;
  // select is a reference, so the assignment lands in the seam itself. A handler that is already
  // there is kept.
  if (!select) select = [](const std::string&) {};
  using Duty = Zov::Scene::Ui::Content::Module::CommandCenter::UiCommandCenterCaptainDuty;
  {
    // The rows are made at the page's first opening, from what the tables
    // hold then: the duty rows go in before any frame opens.
    namespace T = Zov::Table;
    // GROUP joins the two tables: both skill_job rows belong to group 2, the group of duty 880502.
    // SORT runs against the KEY order, so the second row carries the lower sort value.
    T::Manager::skill_job_list.LoadTable(
        R"([{"KEY":880501,"_NAME":100001,"GROUP":1,"NEED_INF":150000,"SORT":2},
            {"KEY":880502,"_NAME":100002,"GROUP":2,"NEED_INF":100,"SORT":1}])",
        true);
    T::Manager::skill_job.LoadTable(
        R"([{"KEY":880511,"GROUP":2,"VALUE":1.5,"_DESC1":100003},{"KEY":880512,"GROUP":2,"VALUE":12,"_DESC1":100004}])",
        true);
  }
  looks[typeid(Duty)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         // The 2000 lies between the two NEED_INF values of the duty rows, 100 and 150000, so the
         // two duties fall on different sides of it.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::UpdateRecordMaxForce>(2000)});
         f.As<Duty>()->Refresh();
       }},
  };
  using Zov::Scene::Ui::Content::Module::Exchange::UiModuleExchange;
  // Makes the fill for one exchange state. The inner lambda copies count and free, because the
  // outer call has long returned when the look runs and a reference to its parameters would
  // dangle.
  auto exchange = [](int32_t count, int32_t free) {
    return [count, free](const Ref<UiFrame>& f) {
      namespace T = Zov::Table;
      // Comes first because it loads module_base and game_config itself; the exchange's own rows
      // for those two tables are loaded after it.
      LookCommandCenter(5000, 0, 0);
      T::Manager::module_base.LoadTable(R"([{"KEY":"exchange","UPGRADE":1}])", true);
      // The key's ending follows the module's level in two digits: level 3 below goes with
      // "exchange_03". The command centre, turret and maintenance rows pair with their records in
      // the same way.
      T::Manager::module_exchange.LoadTable(
          R"([{"KEY":"exchange_03","NEED_R1":1,"NEED_R2":1,"NEED_R3":3,"NEED_R4":5,"NEED_R5":15}])", true);
      T::Manager::game_config.LoadTable(R"([{"KEY":"EXCHANGE_LIMIT_DICE","VALUE":"10"}])", true);
      auto record = std::make_shared<P::exchange_module>();
      record->module_id = "look-ex";
      record->module_type = "exchange";
      record->level = 3;
      record->exchange_count = count;
      record->free_count = free;
      const char* names[] = {"mineral", "metal", "gas", "silver", "titanium"};
      for (int i = 0; i < 5; ++i) {
        P::exchangeResourceData d;
        // Values and prices grow by equal steps so that the five rows differ: mineral gets 12500
        // for 120 gold, titanium 62500 for 600.
        d.value = 12500 * (i + 1);
        d.gold = 120 * (i + 1);
        record->resource_values[names[i]] = d;
      }
      // The record is registered and published before the page is filled, since SetContent is
      // handed what Module::Get finds under the same id, "look-ex".
      Zov::Data::Manager::Module::Resister(record);
      Zov::Data::Manager::UpdateSourceData({record});
      f.As<UiModuleExchange>()->SetContent(Zov::Data::Manager::Module::Get("look-ex"));
    };
  };
  // The three states differ only in their counts: two free exchanges left, none left after 4
  // exchanges, and 10 exchanges, which equals the EXCHANGE_LIMIT_DICE value loaded above.
  looks[typeid(UiModuleExchange)] = {{"", exchange(0, 2)}, {"gold", exchange(4, 0)}, {"limit", exchange(10, 0)}};
  using Zov::Scene::Ui::Content::Module::Exchange::UiExchangeSupply;
  looks[typeid(UiExchangeSupply)] = {
      {"", [](const Ref<UiFrame>& f) {
         namespace T = Zov::Table;
         // The same key as in the exchange looks, but with the supply columns; each look loads the
         // columns its own page is to show.
         T::Manager::module_exchange.LoadTable(R"([{"KEY":"exchange_03","MAX_SUPPLY":50000,"FEE":10,"SPEED":2}])", true);
         T::Manager::resource_info.LoadTable(
             R"([{"KEY":"mineral","LOD":1},{"KEY":"metal","LOD":1},{"KEY":"gas","LOD":2},{"KEY":"silver","LOD":4}])", true);
         auto record = std::make_shared<P::exchange_module>();
         record->module_id = "look-ex";
         record->module_type = "exchange";
         record->level = 3;
         Zov::Data::Manager::Module::Resister(record);
         P::AccountSummary mate;
         mate.account_id = "look-mate";
         mate.name = "Mara of the Long Reach Fleet";
         mate.level = 10;
         mate.exchange_level = 1;
         mate.location = {120, 88};
         // The own exchange and the guild's member list go out in one update. The page is then
         // given only the member's account id, so "look-mate" has to be the id of a member in that
         // list.
         Zov::Data::Manager::UpdateSourceData(
             {record, std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{mate})});
         f.As<UiExchangeSupply>()->SetContent("look-mate");
       }},
  };
  using Zov::Scene::Ui::Content::Module::Turret::UiModuleTurret;
  // A turret whose first skill is in the state given (ready, active, cooling).
  auto turret = [](int state) {
    return [state](const Ref<UiFrame>& f) {
      namespace T = Zov::Table;
      T::Manager::module_base.LoadTable(R"([{"KEY":"turret","UPGRADE":1}])", true);
      // TURRET1 to TURRET3 hold the keys of the three skill_turret rows loaded next, 11 to 13, so
      // the two tables must be changed together.
      T::Manager::module_turret.LoadTable(
          R"([{"KEY":"turret_03","USE1":12000,"USE2":8000,"USE3":5000,"USE4":900000000,"EFFECT_TIME":20,
               "TURRET1":11,"TURRET2":12,"TURRET3":13}])",
          true);
      T::Manager::skill_turret.LoadTable(
          R"([{"KEY":11,"_NAME":100194,"VALUE":15,"_DESC1":100195,"_DESC2":100196},
              {"KEY":12,"_NAME":100195,"VALUE":10,"_DESC1":100195,"_DESC2":100196},
              {"KEY":13,"_NAME":100196,"VALUE":5,"_DESC1":100195,"_DESC2":100196}])",
          true);
      T::Manager::game_config.LoadTable(
          R"([{"KEY":"TURRET_BUFF_ACTIVE_TIME","VALUE":"3600"},{"KEY":"TURRET_BUFF_COOL_TIME","VALUE":"7200"}])", true);
      const int64_t now = Vantel::Utility::Timer::SynchronizedTick() / Vantel::Utility::Timer::SecondsToTick(int64_t{1});
      auto record = std::make_shared<P::turret_module>();
      record->module_id = "look-turret";
      record->module_type = "turret";
      record->level = 3;
      for (int i = 0; i < 3; ++i) {
        P::turretData d;
        d.turret_name = "TURRET_ABILITY_" + std::to_string(i + 1);
        // Only the first skill follows state. Started at now - 600 it runs until now + 3720;
        // started at now - 5000 it ended at now - 680 and cools until now + 6520. Any other skill
        // started at now - 20000, so its cooldown ended at now - 8480 and it is ready.
        const int64_t start = i == 0 && state == 1 ? now - 600 : i == 0 && state == 2 ? now - 5000 : now - 20000;
        d.start_time = start;
        // 4320 is the active time of 3600 plus 20 percent, in line with EFFECT_TIME 20 in the
        // turret row; the 7200 added for the cooldown equals TURRET_BUFF_COOL_TIME. The numbers
        // are written out here, so they don't follow a change in the tables.
        d.end_time = start + 4320;
        d.cool_end_time = start + 4320 + 7200;
        record->turret_abilities.push_back(d);
      }
      Zov::Data::Manager::Module::Resister(record);
      Zov::Data::Manager::UpdateSourceData({record});
      f.As<UiModuleTurret>()->SetContent(Zov::Data::Manager::Module::Get("look-turret"), 0);
    };
  };
  looks[typeid(UiModuleTurret)] = {{"", turret(0)}, {"active", turret(1)}, {"cooling", turret(2)}};
  using Zov::Scene::Ui::Content::Module::CommandCenter::UiCommandCenterBuff;
  // The buff store: attack (a buff running, unfolded), departure count and shield.
  auto stationBuffs = [](bool unfold) {
    return [unfold](const Ref<UiFrame>& f) {
      namespace T = Zov::Table;
      IconTemplates();
      // Each row's ITEM must have a row in item_base, which gives its name and price. Two rows
      // share KIND 1 and are told apart by SORT.
      T::Manager::store_buff.LoadTable(
          R"([{"KEY":501,"KIND":1,"IS_SELL":1,"ITEM":100194,"SORT":1,"_DESC1":100194,"_DESC2":100195,"DEPART":1},
              {"KEY":502,"KIND":1,"IS_SELL":1,"ITEM":100195,"SORT":2,"_DESC1":100194,"_DESC2":100195,"DEPART":1},
              {"KEY":503,"KIND":10,"IS_SELL":1,"ITEM":100196,"SORT":1,"_DESC1":100196,"_DESC2":100195,"DEPART":1},
              {"KEY":504,"KIND":5,"IS_SELL":1,"ITEM":100197,"SORT":1,"_DESC1":100197,"_DESC2":100195,"DEPART":0}])",
          true);
      T::Manager::item_base.LoadTable(
          R"([{"KEY":100194,"_NAME":100194,"CASH":300},{"KEY":100195,"_NAME":100195,"CASH":1500},
              {"KEY":100196,"_NAME":100196,"CASH":800},{"KEY":100197,"_NAME":100197,"CASH":200}])",
          true);
      Zov::X::Dict<P::ProductInfo> products;
      for (int i = 0; i < 4; ++i) {
        P::ProductInfo info;
        // Walks the keys and items in step: product "501" sells 100194 and "504" sells 100197, the
        // same pairs as in the store_buff rows.
        info.ITEM = 100194 + i;
        products[std::to_string(501 + i)] = info;
      }
      const int64_t now = Vantel::Utility::Timer::SynchronizedTick() / Vantel::Utility::Timer::SecondsToTick(int64_t{1});
      P::StationBuff buff;
      buff.id = "look-buff";
      buff.use_item_id = 100194;
      // The running buff comes from item 100194, the one row 501 sells. It is 600 seconds old with
      // 3000 to go, an hour in all.
      buff.start_time = now - 600;
      buff.end_time = now + 3000;
      P::Item held;
      held.item_id = "100194";
      held.amount = 3;
      // Cash of 1000 lies above the prices 200, 300 and 800 and below 1500, so the one item priced
      // at 1500 costs more than is held. Item 100194 is also owned three times. All of it is
      // published before the page is set up.
      Zov::Data::Manager::UpdateSourceData(
          {std::make_shared<P::Cash>(1000), std::make_shared<P::Items>(std::vector<P::Item>{held}),
           std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{buff}),
           std::make_shared<P::StoreBuffProductList>(products, std::vector<P::DiscountInfo>{})});
      auto page = f.As<UiCommandCenterBuff>();
      page->Set(Zov::Scene::Ui::Content::Module::CommandCenter::StoreBuffList::Normal).Focus(1, unfold, nullptr);
    };
  };
  looks[typeid(UiCommandCenterBuff)] = {{"", stationBuffs(false)}, {"unfolded", stationBuffs(true)}};
  using Zov::Scene::Ui::Content::Module::Maintenance::UiMaintenanceRepair;
  looks[typeid(UiMaintenanceRepair)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         FleetTables();
         namespace T = Zov::Table;
         T::Manager::module_base.LoadTable(R"([{"KEY":"maintenance","UPGRADE":1}])", true);
         T::Manager::module_maintenance.LoadTable(R"([{"KEY":"maintenance_02","MAX_SHIP":40}])", true);
         auto record = std::make_shared<P::maintenance_module>();
         record->module_id = "look-mt";
         record->module_type = "maintenance";
         record->level = 2;
         Zov::Data::Manager::Module::Resister(record);
         std::vector<P::Ship> ships(2);
         ships[0].ship_id = 1101;
         // The destroyed ships add up to 42, two more than the MAX_SHIP of 40 in the maintenance
         // row. Both ids have their rows in FleetTables.
         ships[0].destroyed = 30;
         ships[1].ship_id = 2101;
         ships[1].destroyed = 12;
         Zov::Data::Manager::UpdateSourceData({record, std::make_shared<P::Ships>(std::move(ships))});
         f.As<UiMaintenanceRepair>()->OnWakeUp();
       }},
      {"empty", [](const Ref<UiFrame>& f) {
         // An empty list is published and the rows are rebuilt through RefreshShipList alone.
         // Unlike the look above, this one loads no tables and registers no module.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Ships>(std::vector<P::Ship>{})});
         f.As<UiMaintenanceRepair>()->RefreshShipList(UiMaintenanceRepair::ESelect::Keep);
       }},
  };
  using CC_Repair = Zov::Scene::Ui::Content::Module::CommandCenter::UiCommandCenterRepair;
  // CC names the ControlCenter namespace in this file, so the command centre's repair page gets an
  // alias of its own. The first look has full hp and no timers; the burning one has 3100 of 5000
  // hp, a fire of 600 seconds and a cooldown of 1800.
  looks[typeid(CC_Repair)] = {
      {"", [](const Ref<UiFrame>& f) {
         LookCommandCenter(5000, 0, 0);
         f.As<CC_Repair>()->Refresh();
       }},
      {"burning", [](const Ref<UiFrame>& f) {
         LookCommandCenter(3100, 600, 1800);
         f.As<CC_Repair>()->Refresh();
       }},
  };
  looks[typeid(CC::UiAssembleStatus)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         FleetTables();
         const int64_t now = XDateTime::DateTimeToEpoch(XDateTime::Now());
         auto assemble = std::make_shared<P::AssembleInfo>();
         assemble->id = "look-assemble";
         assemble->account_id = "look-owner";
         // Three fleets join below, so two of the five places stay open. Their ships come to
         // 15400, 8000 and 3700, together 27100 of the 100000 allowed.
         assemble->max_member_count = 5;
         assemble->max_ship_count = 100000;
         // The assembly is a third of the way through, 600 of its 1800 seconds. The fleets start
         // at now - 500 and later, so each one joins after the assembly began.
         assemble->time_started = now - 600;
         assemble->time_complete = now + 1200;
         assemble->destination = {412, 388};
         // target_info and attacker_info are pointers and need an object before a field can be
         // set. The attacker's stays at its defaults.
         assemble->target_info = std::make_shared<P::AssembleInfo::TargetInfo>();
         assemble->target_info->target_type = "station";
         assemble->target_info->target_exists = true;
         assemble->target_info->name = "Orion Watch";
         assemble->target_info->guild_short_name = "NOVA";
         assemble->attacker_info = std::make_shared<P::AssembleInfo::AttackerInfo>();
         CC::UiAssembleStatus::FleetList fleets{
             std::make_shared<P::FleetInfo>(LookFleet("look-owner", "Captain Vey", now - 500, 12000, 3400, true)),
             std::make_shared<P::FleetInfo>(LookFleet("look-b", "Mara of the Long Reach Fleet", now - 400, 8000, 0, false)),
             std::make_shared<P::FleetInfo>(LookFleet("look-c", "Tess", now - 300, 2500, 1200, true))};
         auto page = f.As<CC::UiAssembleStatus>();
         page->SetContent(fleets, assemble);
         // The rows can be reached only once SetContent has filled the list. Row 0 is the owner's
         // fleet, which has a captain and both kinds of ship, so unfolding it shows both parts.
         // The cast gives null for a row of another type, and then nothing is unfolded.
         if (auto row = page->ListView->GetItem(0).As<CC::UiAssembleStatusItem>()) row->BtnArrow->Set(true);
       }},
  };
  looks[typeid(E::UiDefenceSupport)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         FleetTables();
         // This list holds the fleets themselves, not pointers to them as the assemble page's list
         // does. Start 0 will do here, as the look sets no clock.
         auto list = std::make_shared<E::UiDefenceSupport::FleetList>(E::UiDefenceSupport::FleetList{
             LookFleet("look-a", "Captain Vey", 0, 300, 0, true), LookFleet("look-b", "Mara", 0, 1200, 400, false)});
         f.As<E::UiDefenceSupport>()->SetContent(list, true, {});
       }},
      {"other", [](const Ref<UiFrame>& f) {
         IconTemplates();
         FleetTables();
         auto list = std::make_shared<E::UiDefenceSupport::FleetList>(
             E::UiDefenceSupport::FleetList{LookFleet("look-a", "Captain Vey", 0, 1500, 0, true)});
         // The longer overload names the station being defended: its id, guild, name, position and
         // type. The one fleet brings 1500 ships, fewer than the 2000 passed here.
         f.As<E::UiDefenceSupport>()->SetContent(list, "look-target", "NOVA", "Orion Watch", {412, 388}, "station",
                                                 2000, false);
       }},
  };
  looks[typeid(E::UiDefenceSupportHistory)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         std::vector<P::GuildBattleSupportHistory> entries;
         for (int i = 0; i < 6; ++i) {
           P::GuildBattleSupportHistory e;
           // The index keeps the ids apart, while all six entries share one account. Names
           // alternate between short and long, ships rise from 1200 to 7200, and each entry is an
           // hour later than the one before, so the newest comes last.
           e.id = "look-h" + std::to_string(i);
           e.account_id = "look-a";
           e.name = i % 2 ? "Mara of the Long Reach Fleet" : "Tess";
           e.ship_count = 1200 * (i + 1);
           e.time = 1'700'000'000 + i * 3600;
           entries.push_back(e);
         }
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildBattleSupportHistoryList>(entries)});
         auto popup = f.As<E::UiDefenceSupportHistory>();
         // The list is built only after the history has been published, starting at its front. A
         // popup without a scroll view is left as it is.
         if (popup->scrollview) popup->scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
       }},
  };
}

// Hands the function to LookArea while the program's globals are constructed, so nothing has to
// call it by name. The unnamed namespace keeps the object local to this file.
const LookArea kFleetModuleLooks(AddFleetModuleLooks);

}  // namespace
}  // namespace UiWidgetsTest
