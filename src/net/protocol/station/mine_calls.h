#pragma once
// The station's mines and mine platforms: unlocking a platform, building,
// destroying and moving mines, gathering, drones and production boosts.
#include "core/data/module_type.h"
#include "data/records/commander_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALL(MinePlatformUnlock, Normal, "/api/user/station/module/unlock_platform",
             (RequestBase, (Str, module_id)),
             (ResponseBase, (Ptr<ModuleBase>, platform_module), (List<Ptr<mine_module>>, mine_modules, StartsEmpty)),
             (module_id),
             ZOV_CUSTOM)

#define ZOV_MINE_BUILD(Name_, Path)                                                                 \
  ZOV_WEB_CALL_OPEN(Name_, Normal, Path, (RequestBase, (Str, module_id), (Str, resource_type), (int32_t, is_use_gold)), \
                    (ResponseBase, (Ptr<Resource>, resource), (Ptr<workbenchnet>, workbench, StartsEmpty),        \
                     (Ptr<mine_module>, module)),                                                   \
                    ())                                                                             \
    Name_(Str moduleId, Str resource_type, bool isUseGold) {                                        \
      Send.module_id = std::move(moduleId);                                                         \
      Send.resource_type = std::move(resource_type);                                                \
      Send.is_use_gold = isUseGold ? 1 : 0;                                                         \
    }                                                                                               \
    ZOV_CUSTOM                                                                                      \
  };
ZOV_MINE_BUILD(Minebuild, "/api/user/station/mine/build")
ZOV_MINE_BUILD(Minedestroy, "/api/user/station/mine/destroy")
#undef ZOV_MINE_BUILD

ZOV_WEB_CALL_OPEN(Minemove, Normal, "/api/user/station/mine/move",
                  (RequestBase, (Str, mine_module_id), (Str, move_module_id)),
                  (ResponseBase, (Ptr<Packet::mine_module>, mine_module), (Ptr<Packet::mine_module>, move_module),
                   (Ptr<Resource>, resources)),
                  ())
  Minemove(Str module_id, Str target_module_id) {
    Send.mine_module_id = std::move(module_id);
    Send.move_module_id = std::move(target_module_id);
  }
  ZOV_POST(r.mine_module, r.move_module, r.resources)
};

ZOV_WEB_CALL_OPEN(MineGatherResource, Normal, "/api/user/station/mine/gather",
                  (RequestBase, (Str, resource_type), (Str, module_id)),
                  (ResponseBase, (List<Ptr<ModuleBase>>, modules, StartsEmpty), (Ptr<Resource>, resource),
                   (Dict<int32_t>, gather_info, StartsEmpty)),
                  ())
  MineGatherResource(Str resource_type, Str module_id) {
    Send.resource_type = std::move(resource_type);
    Send.module_id = std::move(module_id);
  }
  // Every mine of the type; no module id.
  explicit MineGatherResource(Zov::Data::EResourceType type) {
    Send.resource_type = std::string(Zov::Data::ResourceTypeName(type));
  }
  // One mine; no resource type.
  explicit MineGatherResource(Str module_id) { Send.module_id = std::move(module_id); }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(MineInstallDrone, Normal, "/api/user/station/mine/install_drone",
                  (RequestBase, (Dict<int32_t>, installed_drone, StartsEmpty)),
                  (ResponseBase, (Ptr<ModuleBase>, module)),
                  ())
  MineInstallDrone(int32_t mineralDrone, int32_t metalDrone, int32_t gasDrone, int32_t silverDrone) {
    Send.installed_drone["mineral"] = mineralDrone;
    Send.installed_drone["metal"] = metalDrone;
    Send.installed_drone["gas"] = gasDrone;
    Send.installed_drone["silver"] = silverDrone;
  }
  ZOV_POST(r.module)
};

ZOV_WEB_CALL_OPEN(MineProductBoostBuff, Normal, "/api/user/station/mine/buff",
                  (RequestBase, (Str, resource_type), (Str, module_id), (bool, use_gold), (Str, item_id),
                   (int32_t, use_count)),
                  (ResponseBase, (Ptr<Item>, use_item), (Ptr<Resource>, resource),
                   (List<Ptr<mine_module>>, modules, StartsEmpty)),
                  ())
  MineProductBoostBuff(Str resource_type, Str module_id, bool use_gold, Str item_id, int32_t use_count) {
    Send.resource_type = std::move(resource_type);
    Send.module_id = std::move(module_id);
    Send.use_gold = use_gold;
    Send.item_id = std::move(item_id);
    Send.use_count = use_count;
  }
  MineProductBoostBuff(Zov::Data::EResourceType type, Str module_id, bool use_gold, int32_t item_id,
                       int32_t use_count)
      : MineProductBoostBuff(std::string(Zov::Data::ResourceTypeName(type)), std::move(module_id), use_gold,
                             DecimalText(item_id), use_count) {}
  MineProductBoostBuff(Zov::Data::EResourceType type, bool use_gold, int32_t item_id, int32_t use_count)
      : MineProductBoostBuff(type, std::string(), use_gold, item_id, use_count) {}
  ZOV_CUSTOM
};

}  // namespace Zov::Net::Web::Protocol
