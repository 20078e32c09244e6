/*
 * Registers the manufacture and crafting calls and handles those answers that start or end a task.
 * A new task is registered in the task category before it is posted with its create notice, and a
 * finished one is unregistered before its destroy notice. Adding and changing a manufacture item
 * share one template, while completing one can end a task and start the next in the same post. A
 * crafting that really ends also opens a result popup.
 */
#include "net/protocol/station/production_calls.h"

#include "data/state/base/task_data.h"
#include "data/store/categories/task.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "core/x/x_json_parser.h"
#include "net/protocol/call_registry.h"
#include "core/ui/ui_seam.h"
#include "net/protocol/handler_support.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterProductionCalls,
              ManufactureAdd,
              ManufactureChange,
              ManufactureDelete,
              ManufactureComplete,
              ManufactureCompose,
              ManufactureDissolve,
              ManufactureOpenSlot,
              ManufactureReceive,
              CraftingEquip,
              CraftingComplete,
              CraftingCombine,
              CraftingDissolve)

namespace {
using TaskCategory = Zov::Data::Manager::Task;
using Reason = Packet::OnTaskDestroyNotify::Reason;

// The result popup of a finished crafting: the first crafted equipment decides,
// by its item's code, between the commander and the captain popup.
void ShowCraftingResult(const Zov::X::Dict<Packet::EquipItem>& crafted) {
  const Packet::EquipItem* equip = crafted.empty() ? nullptr : &crafted.begin()->second;
  const auto* row = Zov::Table::Manager::item_base.GetItem(equip ? equip->item_key : 0);
  // An item key without a table row opens no popup, and neither does a row whose code is of
  // neither kind below.
  if (!row) return;
  if (Zov::Table::item_baseTableItem::isEquipCommanderCode(row->CODE)) {
    // The commander popup receives the whole equipment record as JSON, whereas the captain popup
    // receives only its id.
    UI::OpenPopup("Zov.Scene.Ui.Content.Module.Crafting.Popup.UiPopupCraftingComplete",
                  Zov::X::XJsonParser::ToJson(*equip), nullptr);
  } else if (Zov::Table::item_baseTableItem::isEquipCaptainCode(row->CODE)) {
    UI::OpenPopup("Zov.Scene.Ui.Content.Module.Crafting.Popup.UiPopupCraftingCaptainComplete", equip->id, nullptr);
  }
}

// Works for any response type that has module and task members. An answer without a task still
// posts the module, but leaves the task category untouched and sends no create notice.
template <typename TResponse>
void PostModuleAndTask(const TResponse& r) {
  if (r.task) {
    TaskCategory::Register(r.task);
    Post({r.module, r.task, New<Packet::OnTaskCreateNotify>(r.task)});
  } else {
    Post({r.module});
  }
}
}  // namespace

void ManufactureAdd::OnSuccess() { PostModuleAndTask(*Receive); }
void ManufactureChange::OnSuccess() { PostModuleAndTask(*Receive); }

void ManufactureComplete::OnSuccess() {
  const Response& r = *Receive;
  SourceDatas list;
  // The finished and the new task are tested separately. With both present the list holds five
  // entries: destroy notice, module, new task, gold and create notice. With neither it holds just
  // the module and the gold.
  if (r.complete_task) {
    TaskCategory::Unregister(r.complete_task->task_id);
    list.push_back(New<Packet::OnTaskDestroyNotify>(Reason::Completed, r.complete_task));
  }
  if (r.new_task) {
    // Comes after the unregistering above, so a new task that reused the finished one's id would
    // still end up registered.
    TaskCategory::Register(r.new_task);
    list.push_back(r.module);
    list.push_back(r.new_task);
    list.push_back(AnsweredGold(r.gold));
    list.push_back(New<Packet::OnTaskCreateNotify>(r.new_task));
  } else {
    list.push_back(r.module);
    list.push_back(AnsweredGold(r.gold));
  }
  UpdateSourceData(list);
}

void CraftingEquip::OnSuccess() {
  const Response& r = *Receive;
  // Both branches post the two inventories and the resources; the task and its create notice are
  // added only when the answer carries a task.
  if (r.task) {
    TaskCategory::Register(r.task);
    Post({r.hero_inventory, r.task, r.resources, New<Packet::OnTaskCreateNotify>(r.task), r.inventory});
  } else {
    Post({r.hero_inventory, r.resources, r.inventory});
  }
}

void CraftingComplete::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.task, "task")) return;
  const std::string taskId = r.task->task_id;
  // Here the task is only flagged as completed and stays registered. The early return also skips
  // the destroy notice and the result popup.
  if (r.complete_craft_task) {
    if (auto target = TaskCategory::Get(taskId)) target->SetIsCompleted(true);
    Post({r.resources, r.hero_inventory});
    return;
  }
  TaskCategory::Unregister(taskId);
  Post({r.resources, r.hero_inventory, New<Packet::OnTaskDestroyNotify>(Reason::Completed, r.task)});
  // Runs after the post, so the hero inventory has been handed over before the popup opens. The
  // popup's content comes from hero_equip, not from that inventory.
  ShowCraftingResult(r.hero_equip);
}

}  // namespace Zov::Net::Web::Protocol
