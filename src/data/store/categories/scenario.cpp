/*
 * Holds the waiting scenarios and plays one on request. AddScenario and ActivateScenario never
 * edit the map themselves: they post a source record, and the UpdateBy overloads of the target
 * apply it. An entry stores just its key, and its module and shortcut group are read from the
 * table row at each call. Playing a scenario ends in two hooks, one for the activation reports and
 * one for the shortcut group.
 */
#include "data/store/categories/scenario.h"

#include "core/util/text/string_format.h"
#include "data/store/local/local_seams.h"
#include "data/store/managed_data.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target::Scenario {

const Zov::Table::scenario_subTableItem* ScenarioInformation::TableItem() const {
  return Zov::Table::Manager::scenario_sub.GetItem(MetaKey);
}

std::string ScenarioInformation::TargetId() const {
  const auto* row = TableItem();
  return row ? row->TARGET : std::string();
}

int32_t ScenarioInformation::ShortcutGroupKey() const {
  const auto* row = TableItem();
  return row ? row->SCENARIO_ACTION_GROUP : 0;
}

bool TargetScenario::UpdateBy(const std::shared_ptr<Source::Packet::SourceScenarioAdd>& source) {
  // A null record or a key already held leaves the map as it is, so adding key 7 twice gives true,
  // then false.
  if (!source || Contains(source->ScenarioSubMetaKey)) return false;
  ScenarioObjects[source->ScenarioSubMetaKey] = ScenarioInformation().Set(source->ScenarioSubMetaKey);
  return true;
}

bool TargetScenario::UpdateBy(const std::shared_ptr<Source::Packet::SourceScenarioRemove>& source) {
  return source && ScenarioObjects.erase(source->ScenarioSubMetaKey) != 0;
}

std::vector<TargetScenario::Entry> TargetScenario::Entries() const {
  std::vector<Entry> entries;
  // Copies the values out, so the list does not follow later adds or removals.
  for (const auto& held : ScenarioObjects) entries.push_back({held.first, held.second.ShortcutGroupKey(), held.second.TargetId()});
  return entries;
}

}  // namespace Zov::Data::Target::Scenario

namespace Zov::Data {

namespace TScenario = Target::Scenario;

void Manager::Scenario::Init() { ManagedData<TScenario::TargetScenario>::Create(std::make_shared<TScenario::TargetScenario>()); }

std::shared_ptr<TScenario::TargetScenario> Manager::Scenario::Data() { return GetTargetData<TScenario::TargetScenario>(); }

const TScenario::ScenarioInformation* Manager::Scenario::GetInformationByTargetId(const std::string& targetId) {
  const auto data = Data();
  if (!data) return nullptr;
  for (const auto& held : data->ScenarioObjects) {
    // The pointer leads into the map and is good only while that entry and its target live; do not
    // keep it across ActivateScenario for the same key.
    if (held.second.TargetId() == targetId) return &held.second;
  }
  return nullptr;
}

void Manager::Scenario::AddScenario(int32_t scenarioSubMetaKey) {
  UpdateSourceData(SourceDatas{std::make_shared<Source::Packet::SourceScenarioAdd>(scenarioSubMetaKey)});
}

void Manager::Scenario::ActivateScenario(int32_t scenarioSubMetaKey) {
  const auto data = Data();
  if (!data) return;
  const auto it = data->ScenarioObjects.find(scenarioSubMetaKey);
  if (it == data->ScenarioObjects.end()) return;
  // The entry leaves with the removal: keep what the last step needs.
  const int32_t group = it->second.ShortcutGroupKey();
  // Erasing the entry invalidates `it`, so the steps below use only the key and the saved group.
  UpdateSourceData(SourceDatas{std::make_shared<Source::Packet::SourceScenarioRemove>(scenarioSubMetaKey)});
  const std::string target = Zov::Text::Format("Scenario:{0}", scenarioSubMetaKey);
  // For key 12, "Scenario:12" is reported true and then false, so it ends as off.
  ZOV_CALL_SEAM(Local::LocalSeamsOf().ReportActivated, target, true);
  ZOV_CALL_SEAM(Local::LocalSeamsOf().ReportActivated, target, false);
  if (group != 0) {
    ZOV_CALL_SEAM(RunShortcutGroup(), std::to_string(group));
  }
}

std::function<void(const std::string&)>& Manager::Scenario::RunShortcutGroup() {
  // A function-local static is built on first use, so the hook can be reached during static
  // initialization, whatever order the source files are initialized in.
  static Engine::ResettableStatic<std::function<void(const std::string&)>> run(
      "Zov.Data.Manager.Scenario.RunShortcutGroup");
  return *run;
}

namespace {
void ListRunShortcutGroup(Engine::SeamGroup::Visitor& visitor) {
  // An empty std::function converts to false, so this shows whether a runner is installed.
  visitor.Member("RunShortcutGroup", static_cast<bool>(Manager::Scenario::RunShortcutGroup()));
}
const Engine::SeamGroup kRunShortcutGroupGroup("Zov::Data::Manager::Scenario", &ListRunShortcutGroup, 0, 0);
}  // namespace

}  // namespace Zov::Data
