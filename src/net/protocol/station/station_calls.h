#pragma once
// The player's station: moving it, its location, the exchange, the supply
// ship, turret abilities, the station's fund, and the home base's ship jobs
// (discarding, repairs, upgrades).
#include "core/util/game/game_enums.h"
#include "data/records/commander_records.h"
#include "data/records/module_records.h"
#include "data/records/fleet_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"
#include "platform/engine/vector2int.h"

namespace Zov::Net::Web::Protocol {

// ---- location -----------------------------------------------------------------
ZOV_WEB_CALL(GetStationLocation, Normal, "/api/user/station/location/get",
             (RequestBase),
             (ResponseBase, (List<int32_t>, location, StartsEmpty)),
             (),
             ZOV_CUSTOM)

ZOV_WEB_CALL_OPEN(StationMove, Normal, "/api/user/station/module/move",
                  (RequestBase, (List<int32_t>, move_location, StartsEmpty), (Str, item_id), (bool, is_random),
                   (bool, is_gold)),
                  (ResponseBase, (List<int32_t>, move_location, StartsEmpty), (Ptr<Item>, use_item),
                   (Ptr<Resource>, resources, StartsEmpty)),
                  ())
  StationMove(Engine::Vector2Int pos, Str itemID, bool isRandom) : StationMove(pos, std::move(itemID), false, isRandom) {}
  StationMove(Engine::Vector2Int pos, Str itemID, bool isGold, bool isRandom) {
    Send.move_location.push_back(pos.x);
    Send.move_location.push_back(pos.y);
    Send.item_id = std::move(itemID);
    Send.is_random = isRandom;
    Send.is_gold = isGold;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(StationMoveToGuildArea, Normal, "/api/user/station/module/move_to_planet",
                  (RequestBase, (List<int32_t>, move_location, StartsEmpty)),
                  (ResponseBase, (List<int32_t>, move_location, StartsEmpty), (int64_t, last_move_time)),
                  ())
  explicit StationMoveToGuildArea(Engine::Vector2Int pos) {
    Send.move_location.push_back(pos.x);
    Send.move_location.push_back(pos.y);
  }
  ZOV_CUSTOM
};

// ---- modules ------------------------------------------------------------------
ZOV_WEB_CALL(ExchangeResource, Normal, "/api/user/station/exchange/resource",
             (RequestBase, (Str, module_id), (int32_t, resource_type)),
             (ResponseBase, (Ptr<ModuleBase>, module), (std::string, resource_type), (int32_t, exchange_value),
              (int32_t, multiple), (Ptr<Resource>, resources)),
             (module_id, resource_type),
             ZOV_POST(r.module, r.resources))

ZOV_WEB_CALL(SupplyShipReceive, Normal, "/api/user/station/supplyship/receive",
             (RequestBase),
             (ResponseBase, (Ptr<supplyship_module>, supply_ship), (List<Item>, receive_items, StartsEmpty),
              (Dict<int32_t>, reward_info, StartsEmpty)),
             (),
             ZOV_POST(r.supply_ship, New<Packet::Items>(r.receive_items), New<Packet::NotifyReceiveItems>(&r.reward_info)))

ZOV_WEB_CALL_OPEN(TurretUse, Normal, "/api/user/station/turret/use",
                  (RequestBase, (Str, module_id), (Str, turret_type)),
                  (ResponseBase, (Ptr<Resource>, resource), (Ptr<turret_module>, module)),
                  ())
  // The ability is sent by its name ("TURRET_ABILITY_2").
  TurretUse(Str module_id, Zov::Data::eTurret_Type turret_type);
  ZOV_POST(r.resource, r.module)
};

// Not sent by the client.
ZOV_WEB_CALL_OPEN(Fundcenter_join, Normal, "/api/user/station/fundcenter/join",
                  (RequestBase, (Str, fund_key), (Str, module_id), (Str, gold)),
                  (ResponseBase, (Ptr<Resource>, resource), (Ptr<fundcenter_module>, module)),
                  ())
  Fundcenter_join(Str module_id, int32_t fund_key, int32_t gold) {
    Send.module_id = std::move(module_id);
    Send.fund_key = DecimalText(fund_key);
    Send.gold = DecimalText(gold);
  }
  ZOV_POST(r.resource, r.module)
};

// Not sent by the client.
ZOV_WEB_CALL_OPEN(Fundcenter_withdraw, Normal, "/api/user/station/fundcenter/withdraw",
                  (RequestBase, (Str, fund_key), (Str, module_id)),
                  (ResponseBase, (Ptr<Resource>, resource), (Ptr<fundcenter_module>, module), (int32_t, return_gold)),
                  ())
  Fundcenter_withdraw(Str module_id, int32_t fund_key) {
    Send.module_id = std::move(module_id);
    Send.fund_key = DecimalText(fund_key);
  }
  ZOV_POST(r.resource, r.module)
};

// ---- ship jobs ----------------------------------------------------------------
ZOV_WEB_CALL_OPEN(ShipDisuse, Normal, "/api/user/station/ship/disuse",
                  (RequestBase, (int32_t, state), (Str, ship_id), (int32_t, disuse_count)),
                  (ResponseBase, (Ptr<Ship>, ship)),
                  ())
  ShipDisuse(bool isDestroyed, int32_t shipId, int32_t disuseCount) {
    Send.state = isDestroyed ? 1 : 0;
    Send.ship_id = DecimalText(shipId);
    Send.disuse_count = disuseCount;
  }
  ZOV_POST(r.ship)
};

ZOV_WEB_CALL_OPEN(ShipRepairProduce, Normal, "/api/user/station/ship/repair/request",
                  (RequestBase, (Str, module_id), (int32_t, is_use_gold), (Dict<int32_t>, ship_data, StartsEmpty)),
                  (ResponseBase, (Ptr<Resource>, resource), (Ptr<TaskBase>, task), (List<Ship>, ships, StartsEmpty)),
                  ())
  // `shipData`: ship key to count.
  ShipRepairProduce(Str moduleId, const Zov::X::IntDict<int32_t>& shipData, bool isUseGold) {
    Send.module_id = std::move(moduleId);
    for (const auto& [key, count] : shipData) Send.ship_data[DecimalText(key)] = count;
    Send.is_use_gold = isUseGold ? 1 : 0;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL(ShipRepairComplete, Normal, "/api/user/station/ship/repair/complete",
             (RequestBase, (Str, task_id), (bool, is_use_gold)),
             (ResponseBase, (List<Ship>, ships, StartsEmpty), (Ptr<TaskBase>, complete_task), (Ptr<Resource>, resource)),
             (task_id, is_use_gold),
             ZOV_CUSTOM)

ZOV_WEB_CALL_OPEN(ShipUpgrade, Normal, "/api/user/station/ship/upgrade",
                  (RequestBase, (Str, ship_id), (Str, upgrade_ship_id), (int32_t, ship_count), (Str, module_id),
                   (int32_t, is_use_gold)),
                  (ResponseBase, (Ptr<Resource>, resource), (Ptr<TaskBase>, task), (Ptr<Ship>, ship)),
                  ())
  ShipUpgrade(int32_t unitKey, int32_t upgradeUnitKey, Str moduleId, int32_t unitCount, bool isUseGold) {
    Send.ship_id = DecimalText(unitKey);
    Send.upgrade_ship_id = DecimalText(upgradeUnitKey);
    Send.module_id = std::move(moduleId);
    Send.ship_count = unitCount;
    Send.is_use_gold = isUseGold ? 1 : 0;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(ShipUpgradeComplete, Normal, "/api/user/station/ship/upgrade/complete",
                  (RequestBase, (int32_t, is_use_gold), (Str, task_id)),
                  (ResponseBase, (Ptr<Ship>, ship), (Ptr<TaskBase>, task), (Ptr<TaskBase>, complete_build_ship_task),
                   (int64_t, gold)),
                  ())
  ShipUpgradeComplete(Str taskId, bool isUseGold) {
    Send.task_id = std::move(taskId);
    Send.is_use_gold = isUseGold ? 1 : 0;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL(ShipUpgradeMidComplete, Normal, "/api/user/station/ship/complete/mid",
             (RequestBase, (Str, task_id)),
             (ResponseBase, (Ptr<Ship>, ship), (Ptr<TaskBase>, task)),
             (task_id),
             ZOV_CUSTOM)

}  // namespace Zov::Net::Web::Protocol
