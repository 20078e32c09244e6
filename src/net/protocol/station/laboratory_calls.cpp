/*
 * Registers the laboratory and captain calls, and turns the answers for starting and completing a
 * research into task-store changes and posted updates.
 */
#include "net/protocol/station/laboratory_calls.h"

#include "data/store/categories/task.h"
#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterLaboratoryCalls,
              LaboratoryGetList,
              LaboratoryStartResearch,
              LaboratoryCompleteResearch,
              HeroPosition,
              HeroRelease,
              HeroUpgradeStar)

namespace {
using State = Packet::UpdateResearch::State;
}  // namespace

void LaboratoryStartResearch::OnSuccess() {
  const Response& r = *Receive;
  // A nonzero research is already finished, so no task is registered: 1201 posts Complete for 1201
  // plus the resources.
  if (r.research != 0) {
    Post({New<Packet::UpdateResearch>(State::Complete, r.research), r.resources});
    return;
  }
  if (!r.task) return;
  // Registered before posting, so receivers of the create notice can find the task in the store.
  Zov::Data::Manager::Task::Register(r.task);
  Post({r.task, New<Packet::UpdateResearch>(State::Start, r.task->research_key),
        New<Packet::OnTaskCreateNotify>(r.task), r.resources});
}

void LaboratoryCompleteResearch::OnSuccess() {
  const Response& r = *Receive;
  // Without a task, nothing is unregistered or posted.
  if (!Need(r.task, "task")) return;
  Zov::Data::Manager::Task::Unregister(r.task->task_id);
  Post({New<Packet::UpdateResearch>(State::Complete, r.research),
        New<Packet::OnTaskDestroyNotify>(Packet::OnTaskDestroyNotify::Reason::Completed, r.task), r.resources});
}

}  // namespace Zov::Net::Web::Protocol
