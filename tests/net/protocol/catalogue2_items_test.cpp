// The item, laboratory, captain and fleet calls of the catalogue: name, path,
// kind and request keys.
#include "net/protocol/catalogue2_support.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/protocol/planet/occupation_planet_calls2.h"
#include "net/protocol/station/laboratory_calls.h"

namespace {

using namespace Zov::Net::Web::Protocol;
using ZovTest::Call;
using ZovTest::Catalogue2Test;
// Built during static initialisation, so code in another file must not ask for the rows before
// main starts, when this string may not exist yet. Inside the unnamed namespace it does not clash
// with the s of the sibling files.
const std::string s;
// A bare {} has no type from which a template could deduce its parameter, so the empty map needs a
// name. The four accelerator rows with item_data use it; InventoryBuildShip lists the same keys
// but is made with a bool instead.
const std::map<std::string, int32_t> noItems;
// Resource amounts are 64-bit, item counts 32-bit. The two map types do not convert into each
// other, so this cannot be folded into noItems.
const std::map<std::string, int64_t> noAmounts;
// DepartTransport takes its destination as a list of integers, while DepartScout, DepartVisit and
// DepartGuildStorage pass a FieldPoint under the same key. The key alone does not tell which type
// a constructor expects.
const std::vector<int32_t> noPoint;
// This has to be a macro that expands to a literal: CreateAssembleBattle joins it to a second
// literal at compile time, which a const char* variable could not do. The appended part must start
// with its own comma, or the last key would become departureShipsassemble_wait_time. Six keys here
// plus two there give that row eight. Like any macro it ignores the namespace and stays defined to
// the end of the file.
#define DISPATCH "hero_id,giantWarship,destination,target_type,target_entity_id,departureShips"

}  // namespace

// AssembleAttackList is the one row here whose path names a user. That path is put together each
// time it is read, from the user id held at that moment, so the row matches only while the id is
// user-1.
std::vector<ZovTest::CallRow> ZovTest::ItemCallRows() {
  // Five rows use this list whole, with nothing joined to it, so a plain pointer is enough where
  // DISPATCH needs a literal.
  const char* acc = "task_id,task_type,item_data,ad";
  // Keys stand in the order the request declares its fields, base fields first, which is why
  // ui_gid leads in rows such as AccelerateFleet and DiscardOccupationPlanet. Arguments follow the
  // constructor instead: DepartGuildStorage lists is_retrieve first but passes its bool last. The
  // counts may differ too, as in InventoryWorkbenchUse with five keys for two arguments.
  return {
      Call<InventoryAccWorkbench>("InventoryAccWorkbench", "/api/user/account/item/inventory/accelerator/workbench", acc, s, noItems),
      Call<InventoryAccRepairShip>("InventoryAccRepairShip", "/api/user/account/item/inventory/accelerator/repair_ship", acc, s, noItems),
      Call<InventoryAccTechResearch>("InventoryAccTechResearch", "/api/user/account/item/inventory/accelerator/tech_research", acc, s, noItems),
      Call<InventoryAccCraftEquip>("InventoryAccCraftEquip", "/api/user/account/item/inventory/accelerator/craft_equip", acc, s, noItems),
      Call<InventoryBuildShip>("InventoryBuildShip", "/api/user/account/item/inventory/accelerator/build_ship", acc, s, true),
      Call<InventoryGetInventory>("InventoryGetInventory", "/api/user/account/item/inventory/get_inventory", ""),
      Call<InventoryResetNewItem>("InventoryResetNewItem", "/api/user/account/item/inventory/reset_new_item", "tab_index", 1),
      Call<InventoryBoxItemUse>("InventoryBoxItemUse", "/api/user/account/item/inventory/box_item/use", "item_id,item_count,selected_item", 1, 1),
      Call<InventoryNormalUse>("InventoryNormalUse", "/api/user/account/item/inventory/normal/use", "item_id,item_count", 1, 1),
      Call<InventoryResourceUseAll>("InventoryResourceUseAll", "/api/user/account/item/inventory/resource/use_all", "resource_type", Zov::Data::EResourceType::gas),
      Call<InventoryResourceUseMany>("InventoryResourceUseMany", "/api/user/account/item/inventory/resource/use_multiple", "item_data", std::map<int32_t, int32_t>{}),
      Call<InventoryShipProduceItemUse>("InventoryShipProduceItemUse", "/api/user/account/item/inventory/ship_produce/use", "item_id,item_count", 1, 1),
      Call<InventoryShipProduceMaxIncrease>("InventoryShipProduceMaxIncrease", "/api/user/account/item/inventory/ship_produce_max_increase", "item_id,item_count", 1, 1),
      Call<InventoryCombination>("InventoryCombination", "/api/user/account/item/inventory/combination", "combination_key,exchange_count", 1, 1),
      Call<InventoryWorkbenchUse>("InventoryWorkbenchUse", "/api/user/account/item/inventory/workbench/use", "item_id,item_count,is_use_gold,target_module_id,client_use_gold", 1, 1),
      Call<LaboratoryGetList>("LaboratoryGetList", "/api/user/account/tech_laboratory/get_list", ""),
      Call<LaboratoryStartResearch>("LaboratoryStartResearch", "/api/user/account/tech_laboratory/start_research", "research_key,is_use_gold,module_id", s, 1, false),
      Call<LaboratoryCompleteResearch>("LaboratoryCompleteResearch", "/api/user/account/tech_laboratory/complete", "task_id,task_type,is_use_gold", s, s, false),
      Call<HeroPosition>("HeroPosition", "/api/user/account/hero/set_position", "hero_id,position", s, 1),
      Call<HeroRelease>("HeroRelease", "/api/user/account/hero/release", "item_id,hero_id", s, s),
      Call<HeroUpgradeStar>("HeroUpgradeStar", "/api/user/account/hero/upgrade_star", "hero_id", s),
      Call<DepartTeam>("DepartTeam", "/api/user/account/battle/depart_team", DISPATCH, DepartTeam::Request{}),
      Call<DefenceSupport>("DefenceSupport", "/api/user/account/battle/defence_support", DISPATCH, DefenceSupport::Request{}),
      Call<CreateAssembleBattle>("CreateAssembleBattle", "/api/user/account/battle/create_assemble_battle", DISPATCH ",assemble_wait_time,is_attack", CreateAssembleBattle::Request{}),
      Call<AssembleJoin>("AssembleJoin", "/api/user/account/battle/assemble_join", "target_event_id,hero_id,giantWarship,departureShips", AssembleJoin::Request{}),
      Call<DepartPlanetTrade>("DepartPlanetTrade", "/api/user/account/battle/depart_planet_trade", "hero_id,giantWarship,target_entity_id,departureShips,trade_key,need_resource_type,need_resource_value", DepartPlanetTrade::Request{}),
      Call<DepartScout>("DepartScout", "/api/user/account/battle/depart_scout", "destination,target_entity_id", FieldPoint{}, s),
      Call<DepartVisit>("DepartVisit", "/api/user/account/battle/depart_visit", "destination,target_entity_id", FieldPoint{}, s),
      Call<DepartTransport>("DepartTransport", "/api/user/account/battle/depart_transport", "destination,target_entity_id,transport_resources", noPoint, s, noAmounts),
      Call<DepartGuildStorage>("DepartGuildStorage", "/api/user/account/battle/depart_guild_storage", "is_retrieve,destination,target_entity_id,transport_resources", s, FieldPoint{}, noAmounts, false),
      Call<AccelerateFleet>("AccelerateFleet", "/api/user/account/battle/accelerate_fleet", "ui_gid,path_entity_id,item_id,ad", AccelerateFleet::Request{}),
      Call<ReturnFleet>("ReturnFleet", "/api/user/account/battle/return_fleet", "path_entity_id,item_id", s, s),
      Call<DefenceSupportReturn>("DefenceSupportReturn", "/api/user/account/battle/defence_support_return", "ui_gid,target_entity_id,target_account_id", s, s, s),
      Call<FieldOccupationReturn>("FieldOccupationReturn", "/api/user/account/battle/field_occupation_return", "target_entity_id,location", s, FieldPoint{}),
      Call<AssembleDismiss>("AssembleDismiss", "/api/user/account/battle/assemble_fleet_dismiss", "event_id", s),
      Call<BanishAssembleMember>("BanishAssembleMember", "/api/user/account/battle/assemble_fleet_return", "ui_gid,event_id,fleet_id", s, s),
      Call<AssembleAttackList>("AssembleAttackList", "/api/user/user-1/account/mpvp/attack/list", "account_id", s),
      Call<FleetInfoList>("FleetInfoList", "/api/user/account/battle/get_fleet_list", ""),
      Call<RadarGetSituation>("RadarGetSituation", "/api/user/account/battle/get_situation", ""),
      Call<RadarGetDetailSituation>("RadarGetDetailSituation", "/api/user/account/battle/get_detail_situation", "event_id", s),
      Call<DiscardOccupationPlanet>("DiscardOccupationPlanet", "/api/planet/discard", "ui_gid,planet_key", s),
      Call<ArrangeOccupationPlanetBuilding>("ArrangeOccupationPlanetBuilding", "/api/planet/building/arrange", "building_key,target_entity_id", s, s),
      Call<RetrieveOccupationPlanetBuilding>("RetrieveOccupationPlanetBuilding", "/api/planet/building/retrieve", "target_entity_id", s),
  };
}

namespace {

// The catalogue2 files share one fixture class from the support header, so their tests form a
// single suite. GoogleTest fails a suite whose tests use different fixture classes, so a file must
// not define its own Catalogue2Test, and test names must differ between the files.
TEST_F(Catalogue2Test, ItemLaboratoryAndFleetCallsHaveTheirPathsAndRequestKeys) {
  // Building the rows inside the test body means that the fixture is already set up and the
  // constants above exist.
  ZovTest::CheckRows(ZovTest::ItemCallRows());
}

}  // namespace
