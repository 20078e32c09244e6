/*
 * Routes typed facts into the local store and builds facts from table rows. Reporters installed by
 * StartListener, and direct callers, end in Update, which wraps each fact in a SourceTriggerUpdate
 * for the store's manager. Keys go through FromBaseKeys, which joins a row's type id, target and
 * parameters into one fact. The groups, shared kind objects, cached parameters and quit flag sit
 * in one resettable state, while the kind registry is built once and outlives resets. After the
 * quit flag is set, Update and both start methods do nothing.
 */
#include "navigation/trigger/trigger.h"

#include "core/util/debug/debug.h"
#include "core/util/scene/scene_object_id.h"
#include "data/state/state_seams.h"
#include "data/store/categories/scenario.h"
#include "data/store/categories/tutorial.h"
#include "data/store/local/local_seams.h"
#include "data/store/local_manager.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Trigger {

namespace {
namespace Local = Zov::Data::Local;
using Local::Trigger::Source::SourceTriggerUpdate;
using Local::Trigger::TriggerType::TriggerActivated;

struct HubState {
  bool isApplicationQuit = false;
  // The hub is no component: it hears the quit through the application's notice.
  uint64_t quitListener = 0;
  std::unique_ptr<TriggerListenerGroup> groupListener;
  std::unique_ptr<TriggerGeneraterGroup> groupGenerater;
  // One shared kind object per type id, filled on demand by GetByDefineKey and rewritten for each
  // row that uses it.
  std::map<std::string, TriggerPtr> triggerNodes;
  std::map<int32_t, std::vector<std::string>> triggerBaseTableValues;
};

void InstallSceneObjectReporter() {
  Zov::Utility::SceneObjectID::ComponentSceneObjectID::SetTriggerReporter([](const std::string& target, bool activation) {
    Trigger::Update(std::make_shared<TriggerActivated>(target, activation));
  });
}

// The client-state targets below this library report level facts through their seam.
void InstallStateReporter() {
  // Like the other reporters here, this makes a new fact instead of borrowing the shared kind
  // object, so a report raised in the middle of a delivery leaves the fact being delivered
  // unchanged.
  Zov::Data::StateSeamsOf().ReportTriggerLevel = [](const std::string& target, int32_t level) {
    Trigger::Update(std::make_shared<Zov::Data::Local::Trigger::TriggerType::TriggerLevel>(target, level));
  };
  Zov::Data::StateSeamsOf().ReportTriggerActivated = [](const std::string& target, bool activated) {
    Trigger::Update(std::make_shared<TriggerActivated>(target, activated));
  };
  Zov::Data::StateSeamsOf().ReportTriggerOwned = [](const std::string& target, bool owned) {
    Trigger::Update(std::make_shared<Zov::Data::Local::Trigger::TriggerType::TriggerOwned>(target, owned));
  };
  Zov::Data::StateSeamsOf().ReportTriggerMissionState = [](const std::string& target, int32_t state) {
    using Zov::Data::Local::Trigger::TriggerType::TriggerMissionState;
    Trigger::Update(std::make_shared<TriggerMissionState>(target, static_cast<TriggerMissionState::MissionState>(state)));
  };
  Zov::Data::Manager::Tutorial::Calls().ReportTutorial = [](const std::string& id, const std::string& stateName) {
    Trigger::Update(std::make_shared<Zov::Data::Local::Trigger::TriggerType::TriggerTutorial>(id, stateName));
  };
  // The ordered popup processes hold back while a tutorial runs.
  Zov::Data::Local::LocalSeamsOf().IsTutorialRunning = [] { return Zov::Data::Manager::Tutorial::IsRunning(); };
  // The store's switches (full-screen effect, guild joined, unlocked
  // interface, scenarios) report their facts here, and a played scenario
  // runs its shortcut group.
  Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string& target, bool activated) {
    Trigger::Update(std::make_shared<TriggerActivated>(target, activated));
  };
  Zov::Data::Manager::Scenario::RunShortcutGroup() = [](const std::string& group) {
    Zov::Shortcut::Shortcut::RunGroup(group, nullptr);
  };
}

// The reset callback destroys the listener group, then the generater group, while the flags and
// maps still hold their old values; only then is the rest replaced. Afterwards quitListener is 0
// again, so the next StartListener registers for the quit once more, and the groups are made anew
// when next asked for.
HubState& State() {
  static Engine::ResettableStatic<HubState> state("Zov.Trigger.Trigger", [](HubState& s) {
    s.groupListener.reset();
    s.groupGenerater.reset();
    s = HubState{};
    // The reporter hook is reset with the marker's own static state; a
    // reset never registers new resets.
  });
  return *state;
}

// Returns null, after logging, for an empty or unknown id, so callers must test the result before
// calling make.
const TriggerKind* FindKind(const std::string& typeId) {
  if (typeId.empty()) {
    Debug::LogError("the trigger type id is empty or missing");
    return nullptr;
  }
  const auto& category = Trigger::TriggerCategory();
  auto it = category.find(typeId);
  if (it == category.end()) {
    Debug::LogErrorFormat("{0} : no trigger type exists for this type id", typeId);
    return nullptr;
  }
  return it->second;
}
}  // namespace

const std::map<std::string, const TriggerKind*>& Trigger::TriggerCategory() {
  // The kinds are compiled in: the registry is the same for the whole process.
  static const std::map<std::string, const TriggerKind*> category = [] {
    std::map<std::string, const TriggerKind*> map;
    // Gathers the class names under each id, because the map below drops later duplicates. If
    // classes A and B both have id "7", the map holds A and the log names "A, B".
    std::map<std::string, std::vector<std::string>> classesById;
    for (const TriggerKind* kind : Local::Trigger::TriggerType::AllKinds()) {
      classesById[kind->typeId].push_back(kind->className);
      map.emplace(kind->typeId, kind);  // the first class keeps the id
    }
    for (const auto& [id, classes] : classesById) {
      if (classes.size() < 2) continue;
      std::string names;
      for (const std::string& name : classes) names += (names.empty() ? "" : ", ") + name;
      Debug::LogErrorFormat("trigger types with the same type id {0} : {1}", id, names);
    }
    return map;
  }();
  return category;
}

// Makes the group on first use. A hub reset destroys it, so fetch the reference each time instead
// of storing it.
TriggerListenerGroup& Trigger::GroupListener() {
  HubState& state = State();
  if (!state.groupListener) state.groupListener = std::make_unique<TriggerListenerGroup>();
  return *state.groupListener;
}

TriggerGeneraterGroup& Trigger::GroupGenerater() {
  HubState& state = State();
  if (!state.groupGenerater) state.groupGenerater = std::make_unique<TriggerGeneraterGroup>();
  return *state.groupGenerater;
}

// May be called repeatedly: the quit listener is added only while its id is 0, and the reporter
// hooks are simply assigned again. The hooks are set before Run, so facts reported while the
// listeners start already have a route to Update.
void Trigger::StartListener() {
  if (State().isApplicationQuit) return;
  if (State().quitListener == 0) {
    State().quitListener = Engine::Application::AddQuitListener([] { Trigger::OnApplicationQuit(); });
  }
  InstallSceneObjectReporter();
  InstallStateReporter();
  GroupListener().Run();
}

void Trigger::StartGenerater() {
  if (State().isApplicationQuit) return;
  GroupGenerater().Run();
}

void Trigger::ResetListenerAll() { GroupListener().AllResetAndReObserve(); }

void Trigger::OnApplicationQuit() { State().isApplicationQuit = true; }

void Trigger::Update(const std::vector<TriggerPtr>& facts) {
  if (State().isApplicationQuit) return;
  // The facts may be the shared kind objects that a nested report changes:
  // copy the array, deliver each fact as it is now.
  const std::vector<TriggerPtr> copy = facts;
  for (const TriggerPtr& fact : copy) {
    if (!fact) continue;
    // One fact per call, so the store handles it before the next is wrapped.
    Local::Manager::UpdateSourceData<SourceTriggerUpdate>({std::make_shared<SourceTriggerUpdate>(fact)});
  }
}

void Trigger::UpdateByBaseKey(const std::vector<int32_t>& keys) { Update(GetByBaseKey(keys)); }

std::vector<TriggerPtr> Trigger::GetByBaseKey(const std::vector<int32_t>& keys) { return FromBaseKeys(keys, true); }

std::vector<TriggerPtr> Trigger::CreateByBaseKey(const std::vector<int32_t>& keys) { return FromBaseKeys(keys, false); }

// The result can be shorter than the keys, so positions do not correspond: for {0, 7, 8} with no
// row 7, it holds just the fact of row 8. Zero is skipped silently as "no trigger", while a
// missing row or unknown type is logged and skipped.
std::vector<TriggerPtr> Trigger::FromBaseKeys(const std::vector<int32_t>& keys, bool shared) {
  std::vector<TriggerPtr> facts;
  for (int32_t key : keys) {
    if (key == 0) continue;
    const Zov::Table::trigger_baseTableItem* row = TriggerBaseRow(key);
    if (!row) {
      Debug::LogErrorFormat("trigger_base has no row with the KEY : {0}", key);
      continue;
    }
    TriggerPtr fact = shared ? GetByDefineKey(row->DEFINE_KEY) : CreateByDefineKey(row->DEFINE_KEY);
    if (!fact) {
      Debug::LogErrorFormat("no trigger definition with the DEFINE_KEY : {0}", row->DEFINE_KEY);
      continue;
    }
    // Both are written every time, because a shared object still carries the target and values of
    // the row it served before.
    fact->SetTarget(row->TARGET);
    fact->SetValues(GetTriggerBaseTableValues(key));
    facts.push_back(std::move(fact));
  }
  return facts;
}

TriggerPtr Trigger::GetByDefineKey(const std::string& typeId) {
  const TriggerKind* kind = FindKind(typeId);
  if (!kind) return nullptr;
  // The unknown id has already returned, so indexing the map adds no slot for it. A new slot
  // starts null and is filled at once; later calls return the same object until the hub is reset.
  TriggerPtr& node = State().triggerNodes[typeId];
  if (!node) node = kind->make();
  return node;
}

TriggerPtr Trigger::CreateByDefineKey(const std::string& typeId) {
  const TriggerKind* kind = FindKind(typeId);
  return kind ? kind->make() : nullptr;
}

const Zov::Table::trigger_baseTableItem* Trigger::TriggerBaseRow(int32_t key) {
  return Zov::Table::Manager::trigger_base.GetItem(key);
}

// A missing row is cached too, as an empty list, so a row that appears later is not seen until the
// hub is reset. The returned reference stays valid while other keys are added, since std::map does
// not move its elements, but a reset ends it.
const std::vector<std::string>& Trigger::GetTriggerBaseTableValues(int32_t key) {
  auto& values = State().triggerBaseTableValues;
  auto it = values.find(key);
  if (it != values.end()) return it->second;
  const Zov::Table::trigger_baseTableItem* row = TriggerBaseRow(key);
  return values.emplace(key, row ? row->Parameters() : std::vector<std::string>{}).first->second;
}

}  // namespace Zov::Trigger
