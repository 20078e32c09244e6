/*
 * Handles the answers of the speed-up family, box items and work-bench items, and registers the
 * inventory calls. For a speed-up, the base class's OnSuccess runs UpdateSourceDatas first, then
 * collects the spent items, module and task records, and posts everything as one update with the
 * member's own records last. An UpdateSourceDatas that returns false therefore stops the handler
 * before any task is unregistered.
 */
#include "net/protocol/inventory/inventory_calls.h"

#include "data/state/signal_records.h"
#include "data/store/categories/task.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/handler_support.h"

namespace Zov::Net::Web::Protocol {

// The speed-ups take the spent items or an advertisement flag: the default
// call spends no items.
#define ZOV_INVENTORY_ACC_DEFAULT(Name_)                                          \
  template <>                                                                     \
  std::shared_ptr<IProtocol> DefaultCall<Name_>() {                               \
    return std::make_shared<Name_>(Str{}, Zov::X::Dict<int32_t>{});      \
  }
// The dictionary argument selects the item constructor over the advertisement one, so item_data is
// an empty dictionary and ad is false. C++ requires these specializations to be declared before
// any use that would instantiate the general template.
ZOV_INVENTORY_ACC_DEFAULT(InventoryAccWorkbench)
ZOV_INVENTORY_ACC_DEFAULT(InventoryAccRepairShip)
ZOV_INVENTORY_ACC_DEFAULT(InventoryAccTechResearch)
ZOV_INVENTORY_ACC_DEFAULT(InventoryAccCraftEquip)
ZOV_INVENTORY_ACC_DEFAULT(InventoryBuildShip)
#undef ZOV_INVENTORY_ACC_DEFAULT

ZOV_WEB_CALLS(RegisterInventoryCalls,
              InventoryAccWorkbench,
              InventoryAccRepairShip,
              InventoryAccTechResearch,
              InventoryAccCraftEquip,
              InventoryBuildShip,
              InventoryGetInventory,
              InventoryResetNewItem,
              InventoryBoxItemUse,
              InventoryNormalUse,
              InventoryResourceUseAll,
              InventoryResourceUseMany,
              InventoryShipProduceItemUse,
              InventoryShipProduceMaxIncrease,
              InventoryCombination,
              InventoryWorkbenchUse)

SourceDataPtr FinishTask(const std::shared_ptr<Packet::TaskBase>& task) {
  // The task must not be null here; FinishingTask checks that, and calls this only once the answer
  // says the task is completed.
  Zov::Data::Manager::Task::Unregister(task->task_id);
  return New<Packet::OnTaskDestroyNotify>(Packet::OnTaskDestroyNotify::Reason::Completed, task);
}

bool InventoryAccWorkbench::UpdateSourceDatas(SourceDatas& list) {
  list.push_back(Receive->workbench);
  return true;
}

bool InventoryAccRepairShip::UpdateSourceDatas(SourceDatas& list) {
  list.push_back(New<Packet::Ships>(Receive->ships));
  return true;
}

bool InventoryAccTechResearch::UpdateSourceDatas(SourceDatas& list) {
  const Response& r = *Receive;
  // A missing or still running task is no failure: returning true lets the spent items and the
  // running task be posted without a research notice.
  if (!r.task || !r.is_completed) return true;
  auto research = std::dynamic_pointer_cast<Packet::tech_researchTaskNet>(r.task);
  // A finished task of another type casts to null, and returning false here leaves it registered.
  if (!Need(research, "task (a research task)")) return false;
  list.push_back(New<Packet::UpdateResearch>(Packet::UpdateResearch::State::Complete, research->research_key));
  return true;
}

bool InventoryAccCraftEquip::UpdateSourceDatas(SourceDatas& list) {
  list.push_back(Receive->hero_inventory);
  return true;
}

// There is no own record to add, but the result must be true, or the base class would post neither
// the spent items nor the task.
bool InventoryBuildShip::UpdateSourceDatas(SourceDatas&) { return true; }

void InventoryBoxItemUse::OnSuccess() {
  const Response& r = *Receive;
  auto reward = New<Zov::Data::Source::ItemReward>();
  reward->RewardItems = r.reward;
  Post({New<Packet::Items>(r.item_list), reward});
}

void InventoryWorkbenchUse::OnSuccess() {
  const Response& r = *Receive;
  // The branch follows the constructor used, not the answer: InventoryWorkbenchUse(12, 3) spends
  // items and posts item_info, while the forms taking gold post the answered gold.
  if (Send.is_use_gold) {
    Post({r.workbench, AnsweredGold(r.gold)});
  } else {
    Post({r.workbench, New<Packet::Items>(r.item_info.get())});
  }
}

}  // namespace Zov::Net::Web::Protocol

// The record infos of inventory_calls.h.
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::wire::InventoryAcc::Request)
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::wire::InventoryAcc::Response)
