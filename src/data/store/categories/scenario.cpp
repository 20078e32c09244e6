#include "data/store/categories/scenario.h"

#include <algorithm>

#include "data/store/managed_data.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data::Target::DataScenario {

bool TargetScenario::Contains(int32_t key) const {
  return std::any_of(_entries.begin(), _entries.end(), [key](const Entry& e) { return e.Key == key; });
}

bool TargetScenario::UpdateBy(const std::shared_ptr<Source::Packet::SourceScenarioAdd>& source) {
  if (!source || Contains(source->ScenarioSubMetaKey)) return false;
  Entry entry;
  entry.Key = source->ScenarioSubMetaKey;
  // A copy of what the list needs: a table reload must not leave it dangling.
  if (const auto* row = Zov::Table::Manager::scenario_sub.GetItem(entry.Key)) {
    entry.ActionGroup = row->SCENARIO_ACTION_GROUP;
    entry.Target = row->TARGET;
  }
  _entries.push_back(std::move(entry));
  return true;
}

bool TargetScenario::UpdateBy(const std::shared_ptr<Source::Packet::SourceScenarioRemove>& source) {
  if (!source) return false;
  const int32_t key = source->ScenarioSubMetaKey;
  auto it = std::find_if(_entries.begin(), _entries.end(), [key](const Entry& e) { return e.Key == key; });
  if (it == _entries.end()) return false;
  _entries.erase(it);
  return true;
}

}  // namespace Zov::Data::Target::DataScenario

namespace Zov::Data {

namespace T = Target::DataScenario;

void Manager::Scenario::Init() { ManagedData<T::TargetScenario>::Create(std::make_shared<T::TargetScenario>()); }

std::shared_ptr<T::TargetScenario> Manager::Scenario::Data() { return GetTargetData<T::TargetScenario>(); }

void Manager::Scenario::AddScenario(int32_t scenarioKey) {
  UpdateSourceData(SourceDatas{std::make_shared<Source::Packet::SourceScenarioAdd>(scenarioKey)});
}

}  // namespace Zov::Data
