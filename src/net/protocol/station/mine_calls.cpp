/*
 * Registers the mine calls and handles the answers that need more than a plain post. Each handler
 * gathers the returned records and any notices in one ordered list and hands it to
 * UpdateSourceData in a single step. Building and destroying share one helper, which works out
 * from the work bench which task was started.
 */
#include "net/protocol/station/mine_calls.h"

#include "data/state/signal_records.h"
#include "data/store/categories/module.h"
#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterMineCalls,
              MinePlatformUnlock,
              Minebuild,
              Minedestroy,
              Minemove,
              MineGatherResource,
              MineInstallDrone,
              MineProductBoostBuff)

namespace {

namespace Signals = Zov::Data::Source;

// The resource, the mine and the work bench, then the notices of the
// work-bench slot that serves the mine (MU1 first), when it holds a task.
template <typename TResponse>
void PostMineBuild(const TResponse& r) {
  SourceDatas list{r.resource, r.module, r.workbench};
  const Packet::workslotTasknet* slot = nullptr;
  if (r.workbench && r.module) {
    if (r.workbench->MU1.related_module_id == r.module->module_id) {
      slot = &r.workbench->MU1;
    } else if (r.workbench->MU2.related_module_id == r.module->module_id) {
      slot = &r.workbench->MU2;
    }
  }
  // An empty task id marks a slot with no task, so only the records are sent. If MU2 serves the
  // mine with a "destroy" task, the list gains the destroy request, then the create notice.
  if (slot && !slot->task_id.empty()) {
    if (slot->task_type == "upgrade") {
      list.push_back(New<Signals::ResponseModuleUpgradeRequest>(r.module));
    } else if (slot->task_type == "destroy") {
      list.push_back(New<Signals::ResponseModuleDestroyRequest>(r.module));
    }
    // The notice gets its own copy of the slot, because the slot is a member of the work bench and
    // not a separately owned record.
    list.push_back(New<Packet::OnTaskCreateNotify>(New<Packet::workslotTasknet>(*slot)));
  }
  UpdateSourceData(list);
}

}  // namespace

void MinePlatformUnlock::OnSuccess() {
  const Response& r = *Receive;
  // Mines enter the module store before the update goes out; null entries are skipped.
  for (const auto& mine : r.mine_modules) {
    if (mine) Zov::Data::Manager::Module::Resister(mine);
  }
  SourceDatas list{r.platform_module, New<Signals::ResponseModuleUpgradeComplete>(r.platform_module)};
  for (const auto& mine : r.mine_modules) list.push_back(mine);
  UpdateSourceData(list);
}

void Minebuild::OnSuccess() { PostMineBuild(*Receive); }
void Minedestroy::OnSuccess() { PostMineBuild(*Receive); }

void MineGatherResource::OnSuccess() {
  const Response& r = *Receive;
  SourceDatas list{r.resource};
  for (const auto& module : r.modules) list.push_back(module);
  // The gather notice follows the resource and module records it refers to.
  list.push_back(New<Packet::OnMineGatherNotify>(r.resource, r.modules, r.gather_info));
  UpdateSourceData(list);
}

void MineProductBoostBuff::OnSuccess() {
  const Response& r = *Receive;
  SourceDatas list{r.resource};
  for (const auto& module : r.modules) list.push_back(module);
  // The item record is added only when the answer names a used item.
  if (r.use_item) list.push_back(New<Packet::Items>(r.use_item.get()));
  UpdateSourceData(list);
}

}  // namespace Zov::Net::Web::Protocol
