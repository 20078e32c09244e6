#pragma once
// The player's inventory: reading it, new-item marks, boxes, ordinary,
// resource, ship-production and work-bench items, combinations, and the
// speed-up family that spends items (or a watched advertisement) on a task.
#include <map>
#include <string>

#include "core/data/module_type.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// ---- the speed-up family ---------------------------------------------------------
namespace wire::InventoryAcc {
using namespace ::Zov::Data::Source::Packet;
struct Request : RequestBase {
  ZOV_RECORD_DECLARE(Request, RequestBase, "Zov.Net.Web.Protocol.InventoryAcc+Request")
  ZOV_FIELDS(
    (Str, task_id)
    (Str, task_type)
    // Absent (written as null) for an advertisement speed-up.
    (Dict<int32_t>, item_data, Zov::X::kNullCollection)
    (bool, ad))
};
struct Response : ResponseBase {
  ZOV_RECORD_DECLARE(Response, ResponseBase, "Zov.Net.Web.Protocol.InventoryAcc+Response")
  ZOV_FIELDS(
    (Dict<Item>, item_info)
    (Ptr<TaskBase>, task)
    (Ptr<ModuleBase>, module)
    (bool, is_completed))
};
}  // namespace wire::InventoryAcc

// Shared by the members: the path ends in the member's accType; the handler
// posts the spent items, the module, the member's task records and its own
// records, in one update. The own records are made first: an answer that
// lacks what they need changes no task registration.
template <typename TProtocol, typename TRequest, typename TResponse>
class InventoryAcc : public WebCall<TProtocol, TRequest, TResponse, ProtocolType::Normal> {
 public:
  std::string Url() const override { return std::string("/api/user/account/item/inventory/accelerator/") + accType(); }
  void OnSuccess() override {
    const TResponse& r = *this->Receive;
    SourceDatas own;
    if (!UpdateSourceDatas(own)) return;
    SourceDatas list;
    list.push_back(New<Packet::Items>(r.item_info));
    if (r.module) list.push_back(r.module);
    if (!UpdateTask(list)) return;
    list.insert(list.end(), own.begin(), own.end());
    UpdateSourceData(list);
  }

 protected:
  virtual const char* accType() const = 0;
  virtual const char* taskType() const = 0;
  // Each answers false when the answer lacks what it needs (nothing is
  // posted, and the call is an unreadable answer).
  virtual bool UpdateSourceDatas(SourceDatas& list) = 0;
  virtual bool UpdateTask(SourceDatas& list) = 0;

  // The task, when the answer carries one.
  bool PlainTask(SourceDatas& list) {
    if (this->Receive->task) list.push_back(this->Receive->task);
    return true;
  }
  // The task while it runs; once finished, it is unregistered and its end
  // notice takes its place.
  bool FinishingTask(SourceDatas& list);
  void Fill(Str taskId, Zov::X::Dict<int32_t> items) {
    this->Send.task_id = std::move(taskId);
    this->Send.task_type = std::string(taskType());
    this->Send.item_data = std::move(items);
    this->Send.ad = false;
  }
  void Fill(Str taskId, bool ad) {
    this->Send.task_id = std::move(taskId);
    this->Send.task_type = std::string(taskType());
    this->Send.ad = ad;
  }
};

// Unregisters the finished task and returns its end notice.
SourceDataPtr FinishTask(const std::shared_ptr<Packet::TaskBase>& task);

template <typename TProtocol, typename TRequest, typename TResponse>
bool InventoryAcc<TProtocol, TRequest, TResponse>::FinishingTask(SourceDatas& list) {
  const auto& r = *this->Receive;
  if (!r.task) return true;
  if (!r.is_completed) {
    list.push_back(r.task);
  } else {
    list.push_back(FinishTask(r.task));
  }
  return true;
}

#define ZOV_INVENTORY_ACC(Name_, Acc, TaskTypeText, OwnField, TaskForm, Own)                              \
  namespace wire::Name_ {                                                                                 \
  using namespace ::Zov::Data::Source::Packet;                                                           \
  struct Request : wire::InventoryAcc::Request {                                                          \
    ZOV_RECORD_DECLARE(Request, wire::InventoryAcc::Request, "Zov.Net.Web.Protocol." #Name_ "+Request")   \
  };                                                                                                      \
  struct Response : wire::InventoryAcc::Response {                                                        \
    ZOV_RECORD_DECLARE(Response, wire::InventoryAcc::Response, "Zov.Net.Web.Protocol." #Name_ "+Response") \
    ZOV_WEB_FIELD_DECL(OwnField)                                                                          \
    template <typename F>                                                                                 \
    static void DescribeFields(F& f) {                                                                    \
      ZOV_WEB_FIELD_RES(OwnField)                                                                         \
    }                                                                                                     \
  };                                                                                                      \
  }                                                                                                       \
  class Name_ : public InventoryAcc<Name_, wire::Name_::Request, wire::Name_::Response> {                 \
   public:                                                                                                \
    Name_(Str taskId, Zov::X::Dict<int32_t> items) { Fill(std::move(taskId), std::move(items)); } \
    Name_(Str taskId, bool ad) { Fill(std::move(taskId), ad); }                                           \
                                                                                                          \
   protected:                                                                                             \
    const char* accType() const override { return Acc; }                                                  \
    const char* taskType() const override { return TaskTypeText; }                                        \
    bool UpdateTask(SourceDatas& list) override { return TaskForm(list); }                                \
    bool UpdateSourceDatas(SourceDatas& list) override;                                                   \
  };

ZOV_INVENTORY_ACC(InventoryAccWorkbench, "workbench", "upgrade", (Ptr<workbenchnet>, workbench), FinishingTask, )
ZOV_INVENTORY_ACC(InventoryAccRepairShip, "repair_ship", "repair_ship", (List<Ship>, ships, StartsEmpty),
                  FinishingTask, )
ZOV_INVENTORY_ACC(InventoryAccTechResearch, "tech_research", "tech_research", (int32_t, research_id),
                  FinishingTask, )
ZOV_INVENTORY_ACC(InventoryAccCraftEquip, "craft_equip", "crafting", (Ptr<HeroInventory>, hero_inventory),
                  PlainTask, )
ZOV_INVENTORY_ACC(InventoryBuildShip, "build_ship", "build_ship", (Ptr<Ships>, ships), PlainTask, )
#undef ZOV_INVENTORY_ACC

// ---- the other item calls ----------------------------------------------------------
ZOV_WEB_CALL(InventoryGetInventory, Normal, "/api/user/account/item/inventory/get_inventory",
             (RequestBase),
             (ResponseBase, (Ptr<Inventory>, inventory)),
             (),
             ZOV_POST(r.inventory))

ZOV_WEB_CALL_OPEN(InventoryResetNewItem, Normal, "/api/user/account/item/inventory/reset_new_item",
                  (RequestBase, (int32_t, tab_index)),
                  (ResponseBase, (List<int32_t>, is_new_list, StartsEmpty)),
                  ())
  explicit InventoryResetNewItem(int32_t tabindex = 1) { Send.tab_index = tabindex; }
  ZOV_POST(New<Packet::InventoryNewItems>(r.is_new_list))
};

ZOV_WEB_CALL_OPEN(InventoryBoxItemUse, Normal, "/api/user/account/item/inventory/box_item/use",
                  (RequestBase, (Str, item_id), (int32_t, item_count), (Str, selected_item)),
                  (ResponseBase, (Dict<int32_t>, reward, StartsEmpty), (List<Item>, item_list, StartsEmpty)),
                  ())
  // A selected item below 1 means none: the empty text.
  InventoryBoxItemUse(int32_t itemId, int32_t itemCount, int32_t selectedItemId = -1) {
    Send.item_id = DecimalText(itemId);
    Send.item_count = itemCount;
    Send.selected_item = selectedItemId < 1 ? std::string() : DecimalText(selectedItemId);
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(InventoryNormalUse, Normal, "/api/user/account/item/inventory/normal/use",
                  (RequestBase, (Str, item_id), (int32_t, item_count)),
                  (ResponseBase, (Ptr<Item>, use_item), (Ptr<Resource>, resources),
                   (List<StationBuff>, station_buff_list, StartsEmpty), (Ptr<ModuleBase>, change_module)),
                  ())
  InventoryNormalUse(int32_t itemId, int32_t itemCount) {
    Send.item_id = DecimalText(itemId);
    Send.item_count = itemCount;
  }
  ZOV_POST(New<Packet::Items>(r.use_item.get()), r.resources, New<Packet::StationBuffs>(r.station_buff_list),
           r.change_module)
};

ZOV_WEB_CALL_OPEN(InventoryResourceUseAll, Normal, "/api/user/account/item/inventory/resource/use_all",
                  (RequestBase, (Str, resource_type)),
                  (ResponseBase, (Ptr<Inventory>, inventory), (Ptr<Resource>, resources), (std::string, resource_type),
                   (int32_t, quantity)),
                  ())
  explicit InventoryResourceUseAll(Zov::Data::EResourceType type) {
    Send.resource_type = std::string(Zov::Data::ResourceTypeName(type));
  }
  ZOV_POST(r.inventory, r.resources)
};

ZOV_WEB_CALL_OPEN(InventoryResourceUseMany, Normal, "/api/user/account/item/inventory/resource/use_multiple",
                  (RequestBase, (IntDict<int32_t>, item_data)),
                  (ResponseBase, (Ptr<Resource>, resources), (List<Item>, item_info, StartsEmpty)),
                  ())
  explicit InventoryResourceUseMany(Zov::X::IntDict<int32_t> items) { Send.item_data = std::move(items); }
  ZOV_POST(r.resources, New<Packet::Items>(r.item_info))
};

ZOV_WEB_CALL_OPEN(InventoryShipProduceItemUse, Normal, "/api/user/account/item/inventory/ship_produce/use",
                  (RequestBase, (Str, item_id), (int32_t, item_count)),
                  (ResponseBase, (List<Ship>, ships, StartsEmpty), (Ptr<Item>, item_info)),
                  ())
  InventoryShipProduceItemUse(int32_t itemId, int32_t itemCount) {
    Send.item_id = DecimalText(itemId);
    Send.item_count = itemCount;
  }
  ZOV_POST(New<Packet::Items>(r.item_info.get()), New<Packet::Ships>(r.ships))
};

ZOV_WEB_CALL_OPEN(InventoryShipProduceMaxIncrease, Normal,
                  "/api/user/account/item/inventory/ship_produce_max_increase",
                  (RequestBase, (Str, item_id), (int32_t, item_count)),
                  (ResponseBase, (Ptr<Item>, item_info), (int64_t, ship_produce_max_increase_buff)),
                  ())
  InventoryShipProduceMaxIncrease(int32_t item_id, int32_t item_count) {
    Send.item_id = DecimalText(item_id);
    Send.item_count = item_count;
  }
  ZOV_POST(New<Packet::Items>(r.item_info.get()),
           New<Packet::UsedShipProduceMaxIncreaseItem>(r.ship_produce_max_increase_buff))
};

ZOV_WEB_CALL_OPEN(InventoryCombination, Normal, "/api/user/account/item/inventory/combination",
                  (RequestBase, (Str, combination_key), (int32_t, exchange_count)),
                  (ResponseBase, (List<Item>, item_info, StartsEmpty), (Dict<int32_t>, item_exchange_info, StartsEmpty)),
                  ())
  InventoryCombination(int32_t combination_key, int32_t exchange_count) {
    Send.combination_key = DecimalText(combination_key);
    Send.exchange_count = exchange_count;
  }
  ZOV_POST(New<Packet::Items>(r.item_info), New<Packet::ItemExchangeInfo>(r.item_exchange_info))
};

ZOV_WEB_CALL_OPEN(InventoryWorkbenchUse, Normal, "/api/user/account/item/inventory/workbench/use",
                  (RequestBase, (int32_t, item_id), (int32_t, item_count), (bool, is_use_gold),
                   (Str, target_module_id), (int64_t, client_use_gold)),
                  (ResponseBase, (Ptr<workslotTasknet>, workbench), (Ptr<Item>, item_info), (int64_t, gold)),
                  ())
  InventoryWorkbenchUse(int32_t itemId, int32_t itemCount) {
    Send.is_use_gold = false;
    Send.item_id = itemId;
    Send.item_count = itemCount;
  }
  explicit InventoryWorkbenchUse(int64_t gold) {
    Send.is_use_gold = true;
    Send.client_use_gold = gold;
  }
  InventoryWorkbenchUse(Str targetModuleId, int32_t gold) {
    Send.target_module_id = std::move(targetModuleId);
    Send.is_use_gold = true;
    Send.client_use_gold = gold;
  }
  ZOV_CUSTOM
};

}  // namespace Zov::Net::Web::Protocol
