// The guild's territory screens in the look test: the building page with
// every kind (owned, placed, damaged, locked), the building's status popup
// with member rows of long names and a foreign tag, the bank page both
// ways, the repair dock and its running repair, an occupation planet's
// information and the planet trade offers.
#include "looks.h"

#include <memory>
#include <vector>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "data/records/guild_war_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/occupation_planet_records.h"
#include "data/state/progress/occupation_planet_war.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/vector2int.h"
#include "ui/content/guild/guild_building/ui_guild_building.h"
#include "ui/content/guild/guild_building/ui_guild_building_info.h"
#include "ui/content/guild/guild_building/ui_guild_building_maintenance.h"
#include "ui/content/guild/guild_building/ui_guild_building_storage.h"
#include "ui/content/guild/guild_building/ui_popup_guild_building_status.h"
#include "ui/content/occupation_planet/ui_occupation_planet_trade_list.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_info.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"

namespace UiWidgetsTest {
namespace {

namespace TerritoryP = Zov::Data::Source::Packet;
namespace TerritoryGB = Zov::Scene::Ui::Content::Guild::GuildBuilding;
namespace TerritoryOP = Zov::Scene::Ui::Content::OccupationPlanet;

// The member's ships in the repair dock, a repair running or not.
void TerritoryDock(bool repairing) {
  // The ship chooser belongs to the field screens, so it is plugged into the maintenance page
  // through this seam. Setting it on each call does no harm, as the value is the same.
  TerritoryGB::MaintenanceSeamsOf().ShipChooser = &Zov::Scene::Ui::Content::Field::Depart::MakeMaintenanceShipChooser;
  // The keys 1101 to 1103 have to match the ship ids in the dock record below, where they are
  // written as strings.
  Zov::Table::Manager::unit_ship.LoadTable(
      R"([{"KEY":1101,"GRADE":1,"KIND":1,"REPAIR_TIME":10,"_NAME":300002},
          {"KEY":1102,"GRADE":2,"KIND":2,"REPAIR_TIME":20,"_NAME":300003},
          {"KEY":1103,"GRADE":3,"KIND":3,"REPAIR_TIME":30,"_NAME":300004}])",
      false);
  auto dock = std::make_shared<TerritoryP::GuildMaintenancePersonalStatus>();
  dock->max_accepted_ships_count = 30;
  // 12, 6 and 4 ships make 22 of the 30 accepted, so the dock is partly filled and has room for 8
  // more.
  dock->accepted_ships = {{"1101", 12}, {"1102", 6}, {"1103", 4}};
  // Without a repair, repair_ships and end_time keep the defaults of the new record.
  if (repairing) {
    dock->repair_ships = {{"1101", 1250}};
    // 93784 seconds is 1 day, 2 hours, 3 minutes and 4 seconds, so each part of the remaining time
    // has a different digit. Counting from the synchronized clock keeps the remaining time alike
    // whenever the test runs.
    dock->end_time = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()) + 93784;
  }
  auto resources = std::make_shared<TerritoryP::Resource>();
  resources->honor_point = 1'234'567;
  // The status, the resources and the cash are stored together, before the caller fills the page
  // with SetContent.
  Zov::Data::Manager::UpdateSourceData({dock, resources, std::make_shared<TerritoryP::Cash>(int64_t{950})});
}

// Loads five buildings of kinds 1 to 4, with two of kind 1. Of those, 1002 asks for far more than
// 1001: 30 members against 10, and 900000 power against 5000. The setups that need these rows call
// this themselves, because the building information look loads the same table with a row of its
// own.
void TerritoryBuildingRows() {
  Zov::Table::Manager::guild_building.LoadTable(
      R"([{"KEY":1001,"KIND":1,"HP":1000,"_NAME":101785,"GUILD_MEMBER":10,"GUILD_POWER":5000},
          {"KEY":1002,"KIND":1,"HP":1000,"_NAME":101785,"GUILD_MEMBER":30,"GUILD_POWER":900000,"GUILD_DONATE_TOTAL_LEVEL":40},
          {"KEY":2001,"KIND":2,"HP":800,"_NAME":102976},{"KEY":3001,"KIND":3,"HP":800,"_NAME":102955},
          {"KEY":4001,"KIND":4,"HP":600,"_NAME":102968}])",
      false);
}

// Makes one fleet with all its ships under key 1101. The name and the tag are the same for every
// fleet, so rows differ by account, guild and ship count.
std::shared_ptr<TerritoryP::FleetInfo> TerritoryFleet(const std::string& id, int32_t guild, int32_t ships) {
  auto fleet = std::make_shared<TerritoryP::FleetInfo>();
  fleet->account_id = id;
  fleet->name = kLongText;
  fleet->guild_id = guild;
  // The tag starts with a bracketed colour code, which shows how a row treats such text inside a
  // guild's tag.
  fleet->guild_short_name = "[FF0000]LONG";
  fleet->departure_ships["1101"] = ships;
  return fleet;
}

void AddGuildTerritoryLooks(Looks& looks) {
  looks[typeid(TerritoryGB::UiGuildBuilding)] = {
      {"", [](const Ref<UiFrame>& f) {
         TerritoryBuildingRows();
         // Two buildings are listed although the table has five rows, so the page also meets kinds
         // with no building. The keys refer to the rows loaded above, and the hp_max values repeat
         // the HP of those rows.
         std::vector<TerritoryP::GuildBuildingInfo> list(2);
         list[0].building_key = "1001";
         list[0].kind = 1;
         // 640 of 1000 is 64 percent, the damaged case; the second building stands at its full
         // 600.
         list[0].hp = 640;
         list[0].hp_max = 1000;
         list[0].pos_x = 512;
         list[0].pos_y = 488;
         list[0].state = 2;
         list[1].building_key = "4001";
         list[1].kind = 4;
         list[1].hp = 600;
         list[1].hp_max = 600;
         // Only this building has an amount, and it is given no position.
         list[1].amount = 1250000;
         list[1].state = 16;
         Zov::Data::Manager::UpdateSourceData({std::make_shared<TerritoryP::GuildBuildingList>(list)});
         f.As<TerritoryGB::UiGuildBuilding>()->SetContent(Engine::Vector3(0, 0, 0));
       }},
  };
  looks[typeid(TerritoryGB::UiPopupGuildBuildingStatus)] = {
      {"fortress", [](const Ref<UiFrame>& f) {
         TerritoryBuildingRows();
         // A guild of its own with its permissions, so no later page of the
         // guild reads a guild without them.
         auto guild = std::make_shared<TerritoryP::Guild>();
         guild->guild_id = 7;
         guild->permissions = {-1, -1, -1, -1};
         // The membership and the guild share the id 7, which is also the guild of two of the
         // three fleets below.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<TerritoryP::MyGuild>(7, 5), guild});
         TerritoryGB::GuildBuildingStatusSource b;
         b.entityId = "gb-1";
         b.buildingKey = "1001";
         b.kind = 1;
         b.state = 16;
         b.own = true;
         b.posX = 512;
         b.posY = 488;
         b.maxHp = 1000;
         // alive and currentHp are functions, so the popup can ask for them again instead of
         // keeping a number. They capture nothing and stay valid after this setup returns.
         b.alive = [] { return true; };
         b.currentHp = [] { return int64_t{640}; };
         auto popup = f.As<TerritoryGB::UiPopupGuildBuildingStatus>();
         popup->SetContent(b);
         // The lead and the mate belong to guild 7, the foe to guild 9, so own and foreign rows
         // appear together.
         popup->SetFleetsInfo({TerritoryFleet("lead", 7, 1200), TerritoryFleet("mate", 7, 80000),
                               TerritoryFleet("foe", 9, 300)});
         // These figures have to be kept in step with the fleets by hand: 3 fleets, and 1200 +
         // 80000 + 300 = 81500 ships. The last number, 50000, is lower than that total.
         popup->SetMemberAndShipCount(3, 81500, 50000);
         // Takes the membership back to 0 so later looks do not start out as members of guild 7.
         // It comes last, so the popup is filled while the membership is still in the store.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<TerritoryP::MyGuild>(0, 0)});
       }},
      {"bank", [](const Ref<UiFrame>& f) {
         TerritoryBuildingRows();
         // This source leaves out the entity id, the position and both functions, so the look also
         // covers a building described by its plain values.
         TerritoryGB::GuildBuildingStatusSource b;
         b.buildingKey = "2001";
         b.kind = 2;
         b.state = 16;
         b.own = true;
         b.maxHp = 800;
         auto record = std::make_shared<TerritoryP::GuildStorageInfo>();
         record->account_id = "mate";
         record->name = kLongText;
         // The four amounts run from one digit to seven, and this one has a fraction, to show how
         // the columns cope with uneven widths.
         record->stock["mineral"] = 1234567.8;
         record->stock["gas"] = 99999;
         record->stock["metal"] = 5;
         record->stock["silver"] = 4200000;
         auto popup = f.As<TerritoryGB::UiPopupGuildBuildingStatus>();
         popup->SetContent(b);
         popup->SetGuildStorageInfo({record});
       }},
  };
  looks[typeid(TerritoryGB::UiGuildBuildingInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         // This row gives ABILITY1 and ABILITY3 but no ABILITY2, so there is a gap between the
         // abilities. Their values 11 and 12 are the keys of the skill rows loaded next.
         Zov::Table::Manager::guild_building.LoadTable(
             R"([{"KEY":1001,"KIND":1,"_NAME":101785,"_DESC":102957,"ABILITY1":11,"ABILITY3":12}])", false);
         Zov::Table::Manager::skill_etc.LoadTable(
             R"([{"KEY":11,"ABILITY_KEY":880900,"_NAME":102928,"VALUE":5,"_DESC1":102929},)"
             R"({"KEY":12,"ABILITY_KEY":880900,"_NAME":102936,"VALUE":1500,"_DESC1":102933}])",
             false);
         // The result of GetItem is dereferenced without a test, which relies on the row with key
         // 1001 loaded just above. Change both numbers together.
         f.As<TerritoryGB::UiGuildBuildingInfo>()->SetContent(*Zov::Table::Manager::guild_building.GetItem(1001));
       }},
  };
  looks[typeid(TerritoryGB::UiGuildBuildingStorage)] = {
      {"deposit", [](const Ref<UiFrame>& f) {
         TerritoryP::GuildStorageMyStockInfo stock;
         // The deposit look sets the last date's stock and the storage maximum; the withdrawal
         // look leaves both at their defaults and has a second resource instead.
         stock.last_date_stock = 1900;
         stock.stock_data["mineral"] = 25000;
         stock.storage_max_stock = 1000000;
         f.As<TerritoryGB::UiGuildBuildingStorage>()->SetContent(TerritoryGB::UiGuildBuildingStorage::ActionType::Save,
                                                                 "gb-2", Engine::Vector2Int(10, 20), stock);
       }},
      {"withdrawal", [](const Ref<UiFrame>& f) {
         TerritoryP::GuildStorageMyStockInfo stock;
         stock.stock_data["mineral"] = 25000;
         // A small amount beside the 25000 of mineral, so the two stocks differ in width.
         stock.stock_data["metal"] = 12;
         f.As<TerritoryGB::UiGuildBuildingStorage>()->SetContent(TerritoryGB::UiGuildBuildingStorage::ActionType::Return,
                                                                 "gb-2", Engine::Vector2Int(10, 20), stock);
       }},
  };
  looks[typeid(TerritoryGB::UiGuildBuildingMaintenance)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Both dock looks build the status record anew, so each states for itself whether a
         // repair is running.
         TerritoryDock(false);
         f.As<TerritoryGB::UiGuildBuildingMaintenance>()->SetContent("gb-3");
       }},
      {"repairing", [](const Ref<UiFrame>& f) {
         TerritoryDock(true);
         f.As<TerritoryGB::UiGuildBuildingMaintenance>()->SetContent("gb-3");
       }},
  };
  looks[typeid(TerritoryGB::UiPopupGuildMaintenance)] = {
      {"", [](const Ref<UiFrame>& f) {
         // This popup is handed its end time directly, not through the store. The values match the
         // running repair in TerritoryDock: the same 93784 seconds and the same 1250.
         const auto now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
         f.As<TerritoryGB::UiPopupGuildMaintenance>()->SetContents(now + 93784, 1250, nullptr);
       }},
  };
  looks[typeid(TerritoryOP::UiPopupOccupationPlanetInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Table::Manager::planet_etc.LoadTable(R"([{"KEY":"p1","_NAME":101785,"GRADE":3,"IS_TRADE":1,"X":100,"Y":100}])",
                                                   false);
         TerritoryP::occupation_planet_MapEntity planet;
         planet.id = "op-1";
         planet.planet_key = "p1";
         // The owner has to be created before its tag and name can be written through the pointer.
         planet.owner = std::make_shared<TerritoryP::Person>();
         planet.owner->guild_short_name = "[FF0000]LONG";
         planet.owner->guild_name = kLongText;
         auto popup = f.As<TerritoryOP::UiPopupOccupationPlanetInfo>();
         // The popup is filled from the map entity first; the details follow through
         // RefreshPlanetInfo.
         popup->SetContents(planet, "p1", TerritoryOP::UiPopupOccupationPlanetInfo::EState::normal);
         auto info = std::make_shared<Zov::Data::Target::OccupationPlanetInfo>();
         // The info gets its own copy of the entity, which outlives the local one. The copy still
         // shares the same owner object.
         info->MapEntity = std::make_shared<TerritoryP::occupation_planet_MapEntity>(planet);
         // Two hours from now, so the time still lies ahead when the popup is drawn.
         info->EventStateEndTime = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()) + 7200;
         popup->RefreshPlanetInfo(info);
       }},
  };
  looks[typeid(TerritoryOP::UiOccupationPlanetTradeList)] = {
      {"", [](const Ref<UiFrame>& f) {
         // p1 has 4 trade ports and p2 has 2. The first offer below has 3 of 4 available, the
         // second 0 of 2.
         Zov::Table::Manager::planet_etc.LoadTable(
             R"([{"KEY":"p1","_NAME":101785,"GRADE":3,"IS_TRADE":1,"X":100,"Y":100,"TRADE_PORT_COUNT":4},
                 {"KEY":"p2","_NAME":102976,"GRADE":5,"IS_TRADE":1,"X":900,"Y":40,"TRADE_PORT_COUNT":2}])",
             false);
         // Offers refer to these rows by trade_key, written as a string. The two differ in time,
         // 5400 against 600, and in which price column they fill.
         Zov::Table::Manager::planet_trade.LoadTable(
             R"([{"KEY":11,"LIMIT_COUNT":3,"TIME":5400,"PRICE_R2":500},{"KEY":12,"LIMIT_COUNT":1,"TIME":600,"PRICE_R1":90}])",
             false);
         std::vector<TerritoryP::OccupationPlanetTradeInfo> offers(2);
         offers[0].planet_key = "p1";
         offers[0].trade_key = "11";
         offers[0].guild_short_name = "[FF0000]LONG";
         offers[0].planet_avail_port_count = 3;
         offers[0].need_resource_info = std::make_shared<TerritoryP::TradeResourceInfo>();
         // Repeats the 500 of PRICE_R2 in trade row 11. The second offer gets neither resource
         // information nor a guild tag, which covers an offer without them.
         offers[0].need_resource_info->cost = 500;
         offers[0].need_resource_info->type = "metal";
         offers[0].need_resource_info->change = -1;
         offers[1].planet_key = "p2";
         offers[1].trade_key = "12";
         offers[1].planet_avail_port_count = 0;
         Zov::Data::Manager::UpdateSourceData(
             {std::make_shared<TerritoryP::OccupationPlanetTradeInfoList>(
                 offers, static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()) + 3600)});
         // Refresh is given nothing, so both tables and the offer list have to be in place first.
         f.As<TerritoryOP::UiOccupationPlanetTradeList>()->Refresh();
       }},
  };
}

// A function name without & turns into the same pointer, so this registers just as the form with &
// does.
const LookArea kGuildTerritoryLooks(AddGuildTerritoryLooks);

}  // namespace
}  // namespace UiWidgetsTest
