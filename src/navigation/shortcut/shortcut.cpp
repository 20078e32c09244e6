#include "navigation/shortcut/shortcut.h"

#include <charconv>
#include <memory>

#include "core/util/debug/debug.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Shortcut {

namespace {
struct RunnerState {
  std::vector<std::string> runningShortcuts;
  std::map<int32_t, Shortcut::GroupRun> runningGroups;
  std::map<int32_t, uint64_t> runIds;
  std::vector<Shortcut::GroupRun> groupRuns;
  uint64_t nextRunId = 1;
};

RunnerState& State() {
  static Engine::ResettableStatic<RunnerState> state("Zov.Shortcut.Shortcut");
  return *state;
}

bool HasGroup(int32_t group) {
  for (const auto& entry : Zov::Table::Manager::shortcut_group.dicData) {
    if (entry.value->GROUP == group) return true;
  }
  return false;
}
}  // namespace

void Shortcut::RunGroup(int32_t group, std::function<void()> onGroupComplete) {
  if (!HasGroup(group)) {
    Debug::LogErrorFormat("shortcut_group GROUP has no value {0}, check the table", group);
    return;
  }
  RunnerState& state = State();
  const uint64_t runId = state.nextRunId++;
  GroupRun run;
  run.group = group;
  run.End = [group, runId, onGroupComplete = std::move(onGroupComplete)] {
    auto it = State().runIds.find(group);
    if (it == State().runIds.end() || it->second != runId) return;
    if (onGroupComplete) onGroupComplete();
    // The callback may have started the group anew: stop only this run.
    auto again = State().runIds.find(group);
    if (again != State().runIds.end() && again->second == runId) StopGroup(group);
  };
  // A second run of a running group replaces the record; its steps would run
  // side by side, but the stop at the end goes by group number.
  state.runIds[group] = runId;
  state.runningGroups[group] = run;
  state.groupRuns.push_back(run);
}

void Shortcut::RunGroup(const std::string& group, std::function<void()> onGroupComplete) {
  int32_t number = 0;
  const char* first = group.data();
  const char* last = first + group.size();
  auto [end, ec] = std::from_chars(first, last, number);
  if (group.empty() || ec != std::errc() || end != last) {
    Debug::LogErrorFormat("the group value to compare with shortcut_group GROUP is wrong : {0}", group);
    return;
  }
  RunGroup(number, std::move(onGroupComplete));
}

void Shortcut::StopGroup(int32_t group) {
  RunnerState& state = State();
  state.runningGroups.erase(group);
  state.runIds.erase(group);
}

bool Shortcut::IsRunningShortcut() { return !State().runningShortcuts.empty(); }

std::vector<std::string>& Shortcut::RunningShortcuts() { return State().runningShortcuts; }

const std::map<int32_t, Shortcut::GroupRun>& Shortcut::RunningShortcutGroup() { return State().runningGroups; }

const std::vector<Shortcut::GroupRun>& Shortcut::GroupRuns() { return State().groupRuns; }

}  // namespace Zov::Shortcut
