/*
 * Registers the station module calls and turns the answers of the custom ones into posts of source
 * data. A handler reads the answer from Receive, gathers its records together with the signals and
 * notices derived from them, and hands them over in one post. ShipBuild registers a new task
 * before posting it, while TaskCancel and ShipComplete unregister a task before its destroy notice
 * goes out. The other calls have their whole handling in the header and need only the registration
 * here.
 */
#include "net/protocol/station/module_calls.h"

#include "data/state/base/task_data.h"
#include "data/state/signal_records.h"
#include "data/store/categories/task.h"
#include "data/tables/to_localize.h"
#include "core/util/text/string_format.h"
#include "net/protocol/call_registry.h"
#include "core/ui/ui_seam.h"
#include "platform/engine/enum_names.h"
#include "net/protocol/handler_support.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterModuleCalls,
              ModuleUnlock,
              ModuleUpgrade,
              ModuleWreckRemove,
              ModuleComplete,
              TaskCancel,
              CheckPlatform,
              ShipBuild,
              ShipComplete,
              ShelterShipMove,
              CommandCenterLevelUpUpdate)

namespace {
using TaskCategory = Zov::Data::Manager::Task;
using Reason = Packet::OnTaskDestroyNotify::Reason;
namespace Signals = Zov::Data::Source;
}  // namespace

void ModuleUpgrade::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.module, "module")) return;
  SourceDatas list;
  list.push_back(r.resource);
  // The work-bench slot of this module: MU1 first.
  const Packet::workslotTasknet* slot = nullptr;
  // The slot stays null when the answer has no work-bench or neither slot names this module. If
  // MU2 alone carries its id, the slot points at MU2.
  if (r.workbench) {
    if (r.workbench->MU1.related_module_id == r.module->module_id) {
      slot = &r.workbench->MU1;
    } else if (r.workbench->MU2.related_module_id == r.module->module_id) {
      slot = &r.workbench->MU2;
    }
  }
  // A filled task_id means a timed job is under way, and this test comes before the gold one: an
  // occupied slot posts a create notice even if gold was used.
  if (slot && !slot->task_id.empty()) {
    if (slot->task_type == "upgrade") {
      list.push_back(New<Signals::ResponseModuleUpgradeRequest>(r.module));
    } else if (slot->task_type == "destroy") {
      list.push_back(New<Signals::ResponseModuleDestroyRequest>(r.module));
    }
    // The slot is a plain pointer into the work-bench record, so the notice is given its own copy.
    // Task types other than the two above get this notice without a request signal.
    list.push_back(New<Packet::OnTaskCreateNotify>(New<Packet::workslotTasknet>(*slot)));
  } else if (_isUseGold) {
    // With no running task, gold means the upgrade finished at once, so the completion signal
    // replaces the create notice. Without gold, neither is posted.
    list.push_back(New<Signals::ResponseModuleUpgradeComplete>(r.module));
  }
  if (!r.item_list.empty()) list.push_back(New<Packet::Items>(r.item_list));
  list.push_back(r.workbench);
  list.push_back(r.module);
  UpdateSourceData(list);
}

void ModuleComplete::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.complete_task, "complete_task")) return;
  SourceDatas list;
  list.push_back(r.resource);
  if (r.complete_task->task_type == "upgrade") {
    list.push_back(New<Signals::ResponseModuleUpgradeComplete>(r.module));
  } else if (r.complete_task->task_type == "destroy") {
    list.push_back(New<Signals::ResponseModuleDestroyComplete>(r.module));
  }
  // Posted for every task type, including one that matched neither signal above.
  list.push_back(New<Packet::OnTaskDestroyNotify>(Reason::Completed, r.complete_task));
  list.push_back(r.workbench);
  list.push_back(r.module);
  UpdateSourceData(list);
}

TaskCancel::TaskCancel(Str task_id, Zov::Data::ETaskType task_type) {
  Send.task_id = std::move(task_id);
  // The request carries text, so an enum value without a name is sent as an empty string.
  Send.task_type = std::string(Engine::EnumToName(task_type).value_or(""));
}

void TaskCancel::OnSuccess() {
  const Response& r = *Receive;
  SourceDatas list{r.workbench, r.resource};
  // The work-bench and resource are posted in either case; only the unregistering and the destroy
  // notice depend on the answer naming the cancelled task.
  if (r.canceled_task) {
    TaskCategory::Unregister(r.canceled_task->task_id);
    list.push_back(New<Packet::OnTaskDestroyNotify>(Reason::Canceled, r.canceled_task));
  }
  UpdateSourceData(list);
}

void ShipBuild::OnSuccess() {
  const Response& r = *Receive;
  SourceDatas list;
  if (r.task) {
    TaskCategory::Register(r.task);
    list.push_back(r.task);
    list.push_back(New<Packet::OnTaskCreateNotify>(r.task));
  }
  list.push_back(r.resource);
  if (r.ship) list.push_back(r.ship);
  // Posted with 0 on every success, whether or not the answer started a task.
  list.push_back(New<Packet::UsedShipProduceMaxIncreaseItem>(0));
  UpdateSourceData(list);
}

void ShipComplete::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.task, "task")) return;
  const std::string taskId = r.task->task_id;
  // This answer only marks the task: it stays registered, and neither a destroy notice nor a toast
  // follows. Get can come back empty, hence the test before the flag is set.
  if (r.complete_build_ship_task) {
    if (auto target = TaskCategory::Get(taskId)) target->SetIsCompleted(true);
    Post({AnsweredGold(r.gold)});
    return;
  }
  TaskCategory::Unregister(taskId);
  Post({r.module, r.ship, New<Packet::OnTaskDestroyNotify>(Reason::Completed, r.task), AnsweredGold(r.gold)});
  // The task is already unregistered and the post made, so an answer without a ship loses only the
  // toast.
  if (!NeedForToast(Name(), r.ship)) return;
  Zov::UI::ShowToastMessageBottomShip(
      r.ship->ship_id, Zov::Text::Format(Zov::Extension::ToLocalize(100913), ShipModelName(r.ship->ship_id)));
}

}  // namespace Zov::Net::Web::Protocol
