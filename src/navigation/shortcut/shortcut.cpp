/*
 * Finds shortcut nodes by type id, class name or table key and runs them singly or as ordered
 * groups. All state sits in one RunnerState, whose registry and group lists are built on first
 * use. Single lookups share one cached node per type, while a group gets fresh nodes so that two
 * steps of the same type keep their own values. Group steps are chained through end callbacks, and
 * a run id lets a callback tell whether its run is still the group's current one.
 */
#include "navigation/shortcut/shortcut.h"

#include "core/x/x_util.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "core/util/debug/debug.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Shortcut {

namespace {

struct GroupRunState {
  uint64_t runId = 0;
  std::vector<Shortcut::NodePtr> nodes;
};

struct RunnerState {
  std::vector<std::string> runningShortcuts;
  bool registryBuilt = false;
  std::map<std::string, const Shortcut::NodeType*> shortcutNodeTypes;
  std::map<std::string, const Shortcut::NodeType*> byFullName;
  // The shared nodes of the single lookups, one for each type id, made on first request.
  std::map<std::string, Shortcut::NodePtr> shortcutNodes;
  bool groupsBuilt = false;
  std::map<int32_t, std::vector<int32_t>> group;
  std::map<int32_t, std::vector<Shortcut::NodePtr>> runningShortcutGroup;
  // The current run of each group. An entry is added and removed together with the one in
  // runningShortcutGroup; a group without an entry has no current run.
  std::map<int32_t, uint64_t> runIds;
  // Runs that a newer run of their group replaced in the list, by run id:
  // held until their step under way ends.
  std::map<uint64_t, std::vector<Shortcut::NodePtr>> replacedRuns;
  uint64_t nextRunId = 1;
  std::function<void(IShortcutNodeHandle&)> onProcessStart;
  std::function<void(IShortcutNodeHandle&)> onProcessEnd;
};

RunnerState& State() {
  // Never destroyed at exit: a node that goes with the other statics (held by
  // a call still under way) gives up its entry in the running list.
  static Engine::ResettableStatic<RunnerState, Engine::StaticLifetime::NeverEnds> state("Zov.Shortcut.Shortcut");
  return *state;
}

RunnerState& Registry() {
  RunnerState& state = State();
  if (!state.registryBuilt) {
    state.registryBuilt = true;
    // Both maps keep pointers to entries of this table, so it has to outlive them and must not be
    // resized.
    state.shortcutNodeTypes = Shortcut::BuildRegistry(Shortcut::NodeTypeTable());
    // Filled from the registry, not from the table, so a type refused for a duplicate id cannot be
    // found by its class name either.
    for (const auto& [id, type] : state.shortcutNodeTypes) state.byFullName[type->fullName] = type;
  }
  return state;
}

std::optional<int32_t> WholeNumber(const std::string& text) { return XUtil::TryParseInvariantInt(text); }

// An empty id, an unknown id and a type without a make function all end the same way: one logged
// error and null.
const Shortcut::NodeType* TypeOf(const std::string& typeId) {
  RunnerState& state = Registry();
  auto it = state.shortcutNodeTypes.find(typeId);
  if (typeId.empty() || it == state.shortcutNodeTypes.end() || !it->second->make) {
    Debug::LogErrorFormat("{0} : there is no node handle for this id", typeId);
    return nullptr;
  }
  return it->second;
}

// Callers of the same type id get the same object, cleared at each lookup. Set its values after
// fetching it, and do not fetch the type again while those values are still needed.
Shortcut::NodePtr Cached(const Shortcut::NodeType& type) {
  auto& node = State().shortcutNodes[type.typeId];
  if (!node) node = type.make();
  node->Clear();
  return node;
}

Shortcut::NodePtr Fresh(const Shortcut::NodeType& type) {
  Shortcut::NodePtr node = type.make();
  node->Clear();
  return node;
}

// Gives the node of a shortcut_base row its six values.
Shortcut::NodePtr WithRow(Shortcut::NodePtr node, const Table::shortcut_baseTableItem& row) {
  if (node) node->SetValues(row.Parameters());
  return node;
}

// Built once from the table, then reused until the state is reset. Steps are sorted by ORDER, and
// the stable sort keeps equal ORDERs as they were read: the pairs (2, 30), (1, 10), (2, 20) give
// the base keys 10, 30, 20.
const std::map<int32_t, std::vector<int32_t>>& Groups() {
  RunnerState& state = State();
  if (!state.groupsBuilt) {
    state.groupsBuilt = true;
    std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> ordered;
    for (const auto& entry : Table::Manager::shortcut_group.dicData) {
      ordered[entry.value->GROUP].emplace_back(entry.value->ORDER, entry.value->SHORTCUT_BASE);
    }
    for (auto& [group, steps] : ordered) {
      std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      auto& keys = state.group[group];
      for (const auto& step : steps) keys.push_back(step.second);
    }
  }
  return state.group;
}

// False both when a newer run has taken the group over and when the group was stopped, since
// stopping removes its id.
bool IsCurrentRun(int32_t group, uint64_t runId) {
  auto it = State().runIds.find(group);
  return it != State().runIds.end() && it->second == runId;
}

// StopGroup ends whichever run is current, so an older run must pass this check first or it would
// stop its successor.
void StopRun(int32_t group, uint64_t runId) {
  if (IsCurrentRun(group, runId)) Shortcut::StopGroup(group);
}

}  // namespace

ShortcutSeams& ShortcutSeamsOf() {
  static Engine::ResettableStatic<ShortcutSeams> seams("Zov.Shortcut.ShortcutSeams");
  return *seams;
}

namespace {
void ListShortcutSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = ShortcutSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, ChangeGameMode);
  ZOV_SEAM_MEMBER(visitor, seams, OpenURL);
  ZOV_SEAM_MEMBER(visitor, seams, Share);
  ZOV_SEAM_MEMBER(visitor, seams, GoToLobbyScene);
  ZOV_SEAM_MEMBER(visitor, seams, SendSearch);
  ZOV_SEAM_MEMBER(visitor, seams, SendShortCut);
  ZOV_SEAM_MEMBER(visitor, seams, MoveCamera);
}
const Engine::SeamGroup kShortcutSeamsGroup("Zov::Shortcut::ShortcutSeamsOf()", &ListShortcutSeams,
                                            sizeof(ShortcutSeams), sizeof(std::function<void()>));
}  // namespace

std::map<std::string, const Shortcut::NodeType*> Shortcut::BuildRegistry(const std::vector<NodeType>& table) {
  std::map<std::string, const NodeType*> registry;
  for (const NodeType& type : table) {
    // emplace leaves an existing entry alone, so of two types with the same id the first in the
    // table stays.
    auto [it, added] = registry.emplace(type.typeId, &type);
    if (!added) {
      Debug::LogErrorFormat("a node with the same type id exists : {0} : kept {1} : refused {2}", type.typeId,
                            it->second->fullName, type.fullName);
    }
  }
  return registry;
}

Shortcut::NodePtr Shortcut::GetByDefineKey(const std::string& typeId) {
  const NodeType* type = TypeOf(typeId);
  return type ? Cached(*type) : nullptr;
}

Shortcut::NodePtr Shortcut::CreateByDefineKey(const std::string& typeId) {
  const NodeType* type = TypeOf(typeId);
  return type ? Fresh(*type) : nullptr;
}

Shortcut::NodePtr Shortcut::GetByFullName(const std::string& fullName) {
  RunnerState& state = Registry();
  auto it = state.byFullName.find(fullName);
  if (it == state.byFullName.end() || !it->second->make) {
    Debug::LogErrorFormat("{0} : there is no node handle for this class", fullName);
    return nullptr;
  }
  return Cached(*it->second);
}

// Key 0 and a key without a row both give null without a log, unlike CreateByBaseKey, which logs
// the missing row. The numeric DEFINE_KEY is turned into text to match the type ids, 30046
// becoming "30046", so a type whose id is a word cannot be reached from a row.
Shortcut::NodePtr Shortcut::GetByBaseKey(int32_t baseKey) {
  if (baseKey == 0) return nullptr;
  const auto* row = Table::Manager::shortcut_base.GetItem(baseKey);
  if (!row) return nullptr;
  return WithRow(GetByDefineKey(std::to_string(row->DEFINE_KEY)), *row);
}

Shortcut::NodePtr Shortcut::GetByBaseKey(const std::string& baseKey) {
  const auto number = WholeNumber(baseKey);
  if (!number) {
    Debug::LogErrorFormat("the key entered in the base-key lookup is wrong, check and fix it : {0}", baseKey);
    return nullptr;
  }
  return GetByBaseKey(*number);
}

Shortcut::NodePtr Shortcut::CreateByBaseKey(int32_t baseKey) {
  if (baseKey == 0) return nullptr;
  const auto* row = Table::Manager::shortcut_base.GetItem(baseKey);
  if (!row) {
    Debug::LogErrorFormat("shortcut_base has no row with the key {0}", baseKey);
    return nullptr;
  }
  return WithRow(CreateByDefineKey(std::to_string(row->DEFINE_KEY)), *row);
}

Shortcut::NodePtr Shortcut::CreateByBaseKey(const std::string& baseKey) {
  const auto number = WholeNumber(baseKey);
  if (!number) {
    Debug::LogErrorFormat("the key entered in the base-key lookup is wrong, check and fix it : {0}", baseKey);
    return nullptr;
  }
  return CreateByBaseKey(*number);
}

void Shortcut::RunShortcut(int32_t shortCutType, int32_t shortCut) {
  // Type 2 means a group; any other value is taken as a single base key.
  if (shortCutType == 2) {
    RunGroup(shortCut, nullptr);
    return;
  }
  if (auto node = GetByBaseKey(shortCut)) node->Execute();
}

void Shortcut::RunShortcutByPush(int32_t baseKey) {
  if (auto node = GetByBaseKey(baseKey)) node->Execute();
}

// onGroupComplete is not called when the group is unknown or one of its steps gives no node,
// because both cases return before the run exists.
void Shortcut::RunGroup(int32_t group, std::function<void()> onGroupComplete) {
  const auto& groups = Groups();
  auto found = groups.find(group);
  if (found == groups.end()) {
    Debug::LogErrorFormat("shortcut_group GROUP has no value {0}, check the table", group);
    return;
  }
  // An earlier run of the group is not stopped: its step under way finishes,
  // but the run ids below keep its ends from moving or stopping this run.
  // A group with a step that gives no node would run on with a hole, so it
  // does not start at all.
  std::vector<NodePtr> nodes;
  for (int32_t key : found->second) {
    auto node = CreateByBaseKey(key);
    if (!node) {
      Debug::LogErrorFormat("shortcut_group GROUP {0}: the step of base key {1} gives no node; the group does not start",
                            group, key);
      return;
    }
    nodes.push_back(std::move(node));
  }
  RunnerState& state = State();
  const uint64_t runId = state.nextRunId++;
  if (auto old = state.runningShortcutGroup.find(group); old != state.runningShortcutGroup.end()) {
    // The old id has to be read before the next lines overwrite it. Moving the nodes here keeps
    // the old run's step alive, since the running list was their owner.
    state.replacedRuns[state.runIds[group]] = std::move(old->second);
  }
  state.runIds[group] = runId;
  // This copy keeps the nodes alive after the function returns; the chain callbacks hold only weak
  // pointers.
  state.runningShortcutGroup[group] = nodes;
  auto complete = std::make_shared<std::function<void()>>(std::move(onGroupComplete));
  auto finish = [group, runId, complete] {
    // If run 5 is replaced by run 6, the end of run 5's step lands here: the ids differ, so its
    // held nodes are dropped and neither the callback nor the stop happens.
    if (!IsCurrentRun(group, runId)) {
      State().replacedRuns.erase(runId);
      return;
    }
    // The callback may stop the group or start it anew: the stop after it
    // ends only this run.
    auto callback = *complete;
    if (callback) callback();
    StopRun(group, runId);
  };
  if (nodes.empty()) {
    finish();
    return;
  }
  // Links each step to the next, leaving out the last. With steps A, B and C, Success from A
  // executes B; any other result from B goes to finish, so C is skipped, yet onGroupComplete still
  // runs and is not told of the failure.
  for (size_t i = 0; i + 1 < nodes.size(); ++i) {
    std::weak_ptr<BaseShortcutNode> next = nodes[i + 1];
    nodes[i]->AddOnEndProcess([group, runId, next, finish](ResultEndProcess result) {
      if (!IsCurrentRun(group, runId)) {
        State().replacedRuns.erase(runId);
        return;
      }
      if (result == ResultEndProcess::Success) {
        if (auto node = next.lock()) node->Execute();
      } else {
        finish();
      }
    });
  }
  // The last step ends the group whatever its result.
  nodes.back()->AddOnEndProcess([finish](ResultEndProcess) { finish(); });
  // Starting comes after all callbacks are attached, because a node may call EndProcess from
  // within its own Process and the chain must be in place by then.
  nodes.front()->Execute();
}

void Shortcut::RunGroup(const std::string& group, std::function<void()> onGroupComplete) {
  const auto number = WholeNumber(group);
  if (!number) {
    Debug::LogErrorFormat("the group value to compare with shortcut_group GROUP is wrong : {0}", group);
    return;
  }
  RunGroup(*number, std::move(onGroupComplete));
}

// Both entries are removed before the nodes are cleared, so a callback that fires meanwhile finds
// no current run. The local vector keeps the nodes alive through the loop. Stopping does not call
// onGroupComplete and leaves replaced runs alone.
void Shortcut::StopGroup(int32_t group) {
  RunnerState& state = State();
  auto it = state.runningShortcutGroup.find(group);
  if (it == state.runningShortcutGroup.end()) return;
  std::vector<NodePtr> nodes = std::move(it->second);
  state.runningShortcutGroup.erase(it);
  state.runIds.erase(group);
  for (const auto& node : nodes) node->Clear();
}

bool Shortcut::IsRunningShortcut() { return !State().runningShortcuts.empty(); }

// Returns the live list by reference, so changes made by a caller decide what IsRunningShortcut
// reports.
std::vector<std::string>& Shortcut::RunningShortcuts() { return State().runningShortcuts; }

const std::map<int32_t, std::vector<Shortcut::NodePtr>>& Shortcut::RunningShortcutGroup() {
  return State().runningShortcutGroup;
}

// A single slot, as is the one for the end: assigning a new function replaces the previous
// listener.
std::function<void(IShortcutNodeHandle&)>& Shortcut::OnProcessStart() { return State().onProcessStart; }
std::function<void(IShortcutNodeHandle&)>& Shortcut::OnProcessEnd() { return State().onProcessEnd; }

}  // namespace Zov::Shortcut
