#include "data/state/base/module_data.h"

#include "data/tables/module_tables.h"

#include "data/state/local_records.h"
#include "data/state/state_seams.h"

namespace Zov::Data::Target {

Table::IModuleCommonTableItem* ModuleData::LevelItem() const {
  if (!_moduleBase) return nullptr;
  EResourceType resource = EResourceType::none;
  if (auto mine = std::dynamic_pointer_cast<Source::Packet::mine_module>(_moduleBase)) resource = mine->ResourceType();
  return Table::GetModuleLevelItem(_moduleType, resource, Level());
}

void ModuleData::SetModuleBase(const std::shared_ptr<Source::Packet::ModuleBase>& record) {
  _moduleBase = record;
  _moduleType = record ? record->ModuleType() : EModuleType::none;
}

bool nuclearData::UpdateBy(const std::shared_ptr<Source::Packet::nuclear_module>& source) {
  SetModuleBase(source);
  PostToStore({std::make_shared<Source::NuclearBuff>(source->convergence, source->battery_item_key)});
  return true;
}

}  // namespace Zov::Data::Target

#include <algorithm>

#include "data/state/base/module_targets.h"

namespace Zov::Data::Target {

bool NuclearFavorites::UpdateBy(const std::shared_ptr<Source::Packet::AddNuclearFavorite>& source) {
  bool changed = false;
  for (int32_t key : source->add_convergence_keys) {
    if (std::find(ConvergenceKeys.begin(), ConvergenceKeys.end(), key) != ConvergenceKeys.end()) continue;
    ConvergenceKeys.push_back(key);
    changed = true;
  }
  return changed;
}

bool NuclearFavorites::UpdateBy(const std::shared_ptr<Source::Packet::RemoveNuclearFavorite>& source) {
  const size_t before = ConvergenceKeys.size();
  for (int32_t key : source->remove_convergence_keys) std::erase(ConvergenceKeys, key);
  return ConvergenceKeys.size() != before;
}

}  // namespace Zov::Data::Target
