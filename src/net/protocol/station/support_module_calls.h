#pragma once
// The nuclear module (batteries, convergences and catalysts), the black
// market, the broadcast centre and the command centre.
#include <string>

#include "data/records/commander_records.h"
#include "data/records/module_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "net/protocol/handler_support.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// A nuclear call whose last path segment is the name of its action, read
// each time the path is read.
template <typename TProtocol, typename TRequest, typename TResponse>
class NuclearActionCall : public WebCall<TProtocol, TRequest, TResponse, ProtocolType::Normal> {
 public:
  std::string Url() const override { return std::string("/api/user/station/nuclear/") + ActionName(); }

 protected:
  virtual const char* ActionName() const = 0;
};

#define ZOV_NUCLEAR_ACTION_CALL(Name_, KeyField, Name0, Name1, Res)                                \
  ZOV_WEB_CALL_ON_OPEN(NuclearActionCall, Name_, (RequestBase, (Str, KeyField), (Str, module_id)), Res, ()) \
    enum class eAction : int32_t { Name0 = 0, Name1 = 1 };                                          \
    Name_(eAction action, int32_t item_key, Str module_id) : Name_(action, DecimalText(item_key), std::move(module_id)) {} \
    Name_(eAction action, Str item_key, Str module_id) : _action(action) {                         \
      Send.KeyField = std::move(item_key);                                                          \
      Send.module_id = std::move(module_id);                                                        \
    }                                                                                               \
    eAction Action() const { return _action; }                                                      \
                                                                                                    \
   protected:                                                                                       \
    const char* ActionName() const override { return _action == eAction::Name1 ? #Name1 : #Name0; } \
                                                                                                    \
   private:                                                                                         \
    eAction _action;                                                                                \
                                                                                                    \
   public:

ZOV_NUCLEAR_ACTION_CALL(NuclearBattery, battery_item_key, set_battery, release_battery,
                        (ResponseBase, (Ptr<nuclear_module>, module)))
  ZOV_POST(r.module)
};

ZOV_NUCLEAR_ACTION_CALL(NuclearConvergence, convergence_key, set_convergence, release_convergence,
                        (ResponseBase, (Ptr<nuclear_module>, module)))
  ZOV_POST(r.module)
};

ZOV_NUCLEAR_ACTION_CALL(NuclearCatalyst, item_key, buy_catalyst, sell_catalyst,
                        (ResponseBase, (Ptr<Resource>, resources), (Ptr<nuclear_module>, module)))
  ZOV_POST(r.resources, r.module)
};
#undef ZOV_NUCLEAR_ACTION_CALL

ZOV_WEB_CALL_OPEN(NuclearBuybattery, Normal, "/api/user/station/nuclear/buy_battery",
                  (RequestBase, (Str, battery_item_key), (Str, module_id)),
                  (ResponseBase, (Ptr<Resource>, resources), (Ptr<nuclear_module>, module)), ())
  NuclearBuybattery(Str module_id, int32_t item_key) {
    Send.battery_item_key = DecimalText(item_key);
    Send.module_id = std::move(module_id);
  }
  ZOV_POST(r.resources, r.module)
};

ZOV_WEB_CALL_OPEN(NuclearResetBattery, Normal, "/api/user/station/nuclear/reset_battery",
                  (RequestBase, (Str, grade), (Str, module_id)),
                  (ResponseBase, (Ptr<nuclear_module>, module), (Ptr<Resource>, resources)), ())
  NuclearResetBattery(int32_t grade, Str module_id) {
    Send.grade = DecimalText(grade);
    Send.module_id = std::move(module_id);
  }
  ZOV_POST(r.resources, r.module)
};

#define ZOV_NUCLEAR_CONVERGENCE_CALL(Name_, Path)                                              \
  ZOV_WEB_CALL_OPEN(Name_, Normal, Path, (RequestBase, (Str, convergence_key), (Str, module_id)), \
                    (ResponseBase, (Ptr<nuclear_module>, module), (Ptr<Resource>, resources)), ()) \
    Name_(int32_t item_key, Str module_id) {                                                   \
      Send.convergence_key = DecimalText(item_key);                                            \
      Send.module_id = std::move(module_id);                                                   \
    }                                                                                          \
    ZOV_POST(r.module, r.resources)                                                            \
  };
ZOV_NUCLEAR_CONVERGENCE_CALL(NuclearConvergenceUnlock, "/api/user/station/nuclear/unlock_convergence")
ZOV_NUCLEAR_CONVERGENCE_CALL(NuclearbuyAllCatalyst, "/api/user/station/nuclear/buy_all_catalyst")
#undef ZOV_NUCLEAR_CONVERGENCE_CALL

// ---- black market -----------------------------------------------------------------
ZOV_WEB_CALL(BlackMarketRenewal, Normal, "/api/user/station/blackmarket/renewal",
             (RequestBase, (Str, module_id)),
             (ResponseBase, (Ptr<blackmarket_module>, module), (int64_t, gold)),
             (module_id),
             ZOV_POST(r.module, AnsweredGold(r.gold)))

ZOV_WEB_CALL(BlackMarketTrade, Normal, "/api/user/station/blackmarket/trade",
             (RequestBase, (Str, module_id), (int32_t, slot_num)),
             (ResponseBase, (Ptr<blackmarket_module>, module), (Ptr<Item>, item_info), (Ptr<Resource>, resources)),
             (module_id, slot_num),
             ZOV_POST(r.module, r.resources, New<Packet::Items>(r.item_info.get())))

// ---- broadcast centre -------------------------------------------------------------
ZOV_WEB_CALL(BroadcastCenterGet, Normal, "/api/user/station/broadcast_center/get",
             (RequestBase),
             (ResponseBase, (Ptr<BroadcastCenterInfo>, broadcast_center_info)),
             (),
             ZOV_POST(r.broadcast_center_info))

ZOV_WEB_CALL(BroadcastCenterReceiveReward, Normal, "/api/user/station/broadcast_center/receive/reward",
             (RequestBase, (int32_t, reward_key)),
             (ResponseBase, (Ptr<BroadcastCenterInfo>, broadcast_center_info), (List<Item>, item_info, StartsEmpty),
              (Dict<int32_t>, reward, StartsEmpty)),
             (reward_key),
             ZOV_POST(r.broadcast_center_info, New<Packet::Items>(r.item_info),
                      New<Packet::NotifyReceiveItems>(&r.reward)))

// ---- command centre ---------------------------------------------------------------
ZOV_WEB_CALL_OPEN(CommandCenterRepair, Normal, "/api/user/station/commandcenter/repair",
                  (RequestBase, (Str, module_id), (bool, is_immediate)),
                  (ResponseBase, (Ptr<Resource>, resource), (Ptr<ModuleBase>, module)), ())
  explicit CommandCenterRepair(bool isImmediate) {
    Send.module_id = CommandCenterModuleId();
    Send.is_immediate = isImmediate;
  }
  ZOV_POST(r.resource, r.module)
};

ZOV_WEB_CALL_OPEN(CommandCenterSuppressFire, Normal, "/api/user/station/commandcenter/suppress_fire",
                  (RequestBase, (Str, module_id)),
                  (ResponseBase, (Ptr<Resource>, resource), (Ptr<ModuleBase>, module)), ())
  CommandCenterSuppressFire() { Send.module_id = CommandCenterModuleId(); }
  ZOV_POST(r.resource, r.module)
};

}  // namespace Zov::Net::Web::Protocol
