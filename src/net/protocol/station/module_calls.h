#pragma once
// The station itself: unlocking, upgrading and clearing modules, completing
// a work-bench task, cancelling a task, ship production, the shelter, the
// missions of a mine platform and the command-centre level-up notice.
#include <map>

#include "core/util/game/game_enums.h"
#include "data/records/commander_records.h"
#include "data/records/mission_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALL(ModuleUnlock, Normal, "/api/user/station/module/unlock",
             (RequestBase, (Str, module_id)),
             (ResponseBase, (Ptr<ModuleBase>, module)),
             (module_id),
             ZOV_POST(r.module))

ZOV_WEB_CALL_OPEN(ModuleUpgrade, Normal, "/api/user/station/module/upgrade",
                  (RequestBase, (int32_t, is_use_gold), (Str, module_id)),
                  (ResponseBase, (Ptr<ModuleBase>, module), (Ptr<Resource>, resource),
                   (Dict<std::string>, reward, StartsEmpty), (Ptr<workbenchnet>, workbench, StartsEmpty),
                   (List<Item>, item_list, StartsEmpty)),
                  ())
  ModuleUpgrade(Str moduleId, bool isUseGold) : _isUseGold(isUseGold) {
    Send.module_id = std::move(moduleId);
    Send.is_use_gold = isUseGold ? 1 : 0;
  }
  ZOV_CUSTOM

 private:
  bool _isUseGold = false;
};

ZOV_WEB_CALL(ModuleWreckRemove, Normal, "/api/user/station/module/clear_wreck",
             (RequestBase, (Str, module_id)),
             (ResponseBase, (Ptr<ModuleBase>, module)),
             (module_id),
             ZOV_POST(r.module))

ZOV_WEB_CALL_OPEN(ModuleComplete, Normal, "/api/user/station/workbench/complete",
                  (RequestBase, (int32_t, is_use_gold), (Str, task_id)),
                  (ResponseBase, (int32_t, gold_flag), (Ptr<TaskBase>, complete_task), (Ptr<ModuleBase>, module),
                   (Ptr<Resource>, resource), (Dict<std::string>, reward, StartsEmpty),
                   (Ptr<workbenchnet>, workbench, StartsEmpty)),
                  ())
  ModuleComplete(Str taskId, bool isUseGold) {
    Send.task_id = std::move(taskId);
    Send.is_use_gold = isUseGold ? 1 : 0;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(TaskCancel, Normal, "/api/user/station/task/cancel",
                  (RequestBase, (Str, task_id), (Str, task_type)),
                  (ResponseBase, (Ptr<workbenchnet>, workbench), (Ptr<TaskBase>, canceled_task),
                   (Ptr<Resource>, resource)),
                  ())
  // The type travels as its member name ("upgrade").
  TaskCancel(Str task_id, Zov::Data::ETaskType task_type);
  ZOV_CUSTOM
};

ZOV_WEB_CALL(CheckPlatform, Normal, "/api/user/station/module/check_platform",
             (RequestBase, (Str, module_id)),
             (ResponseBase, (List<Mission>, mission_list, StartsEmpty)),
             (module_id),
             ZOV_POST(New<Packet::PlatformMissionData>(r.mission_list)))

ZOV_WEB_CALL_OPEN(ShipBuild, Normal, "/api/user/station/ship/build",
                  (RequestBase, (Str, ship_id), (int32_t, ship_count), (Str, module_id), (int32_t, is_use_gold)),
                  (ResponseBase, (Ptr<Resource>, resource), (Ptr<TaskBase>, task), (Ptr<Ship>, ship)),
                  ())
  // The unit_ship key travels as decimal text.
  ShipBuild(int32_t unitKey, Str moduleId, int32_t unitCount, bool isUseGold) {
    Send.ship_id = DecimalText(unitKey);
    Send.ship_count = unitCount;
    Send.module_id = std::move(moduleId);
    Send.is_use_gold = isUseGold ? 1 : 0;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(ShipComplete, Normal, "/api/user/station/ship/complete",
                  (RequestBase, (int32_t, is_use_gold), (Str, task_id)),
                  (ResponseBase, (Ptr<Ship>, ship), (Ptr<ModuleBase>, module), (Ptr<TaskBase>, task),
                   (Ptr<TaskBase>, complete_build_ship_task), (int64_t, gold)),
                  ())
  ShipComplete(Str taskId, bool isUseGold) {
    Send.task_id = std::move(taskId);
    Send.is_use_gold = isUseGold ? 1 : 0;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(ShelterShipMove, Normal, "/api/user/station/shelter/move_ship",
                  (RequestBase, (bool, is_inbound), (Dict<int32_t>, ship_data), (int32_t, set_time_type),
                   (Str, module_id)),
                  (ResponseBase, (Dict<int32_t>, shelter_ships, StartsEmpty), (List<Ship>, ships, StartsEmpty),
                   (Ptr<Resource>, resources, StartsEmpty), (int32_t, start_time), (int32_t, end_time)),
                  ())
  // Ship keys travel as decimal text.
  ShelterShipMove(Str moduleId, bool isInbound, const Zov::X::IntDict<int32_t>& shipData, int32_t setTimeType) {
    Send.module_id = std::move(moduleId);
    Send.is_inbound = isInbound;
    for (const auto& [key, count] : shipData) Send.ship_data[DecimalText(key)] = count;
    Send.set_time_type = setTimeType;
  }
  ZOV_POST(r.resources, New<Packet::ShelterShips>(r.shelter_ships, r.start_time, r.end_time),
           New<Packet::Ships>(r.ships))
};

ZOV_WEB_CALL(CommandCenterLevelUpUpdate, Normal, "/api/command_center/level_up/update",
             (RequestBase, (int32_t, checked_level)),
             (ResponseBase, (int32_t, check_level), (int32_t, before_level)),
             (checked_level),
             ZOV_POST(New<Packet::CommandCenterLevelUpUpdate>(r.check_level, r.before_level)))

}  // namespace Zov::Net::Web::Protocol
