// The generators that watch the station's mines and the resources.
#include <memory>
#include <vector>

#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/manager.h"
#include "data/store/module_data_extension.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_generaters.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Trigger::Generater {

namespace {
namespace TT = Zov::Data::Local::Trigger::TriggerType;
namespace T = Zov::Data::Target;
using Data::EResourceType;
using Data::Manager;

constexpr EResourceType kMineResources[] = {EResourceType::mineral, EResourceType::metal, EResourceType::gas,
                                            EResourceType::silver};

void ReportGathering(EResourceType type, bool collectable) {
  Trigger::Update(std::make_shared<TT::TriggerActivated>("ResourceGathering:" + std::string(Data::ResourceTypeName(type)),
                                                         collectable));
}
}  // namespace

// GeneraterMineModuleData.

std::map<EResourceType, bool> GeneraterMineModuleData::ComputeMineStatus() {
  std::map<EResourceType, bool> status;
  for (EResourceType type : kMineResources) status[type] = false;
  const double rate = Table::Manager::game_config.GetFloat("MINE_GET_RESOURCE_RATE") * 0.01;
  for (const auto& mine : Manager::Module::GetAll<T::MineData>()) {
    if (!mine || mine->ResourceType == EResourceType::none) continue;
    auto entry = status.find(mine->ResourceType);
    if (entry == status.end()) continue;
    const auto* row = dynamic_cast<const Table::IModuleMine*>(mine->LevelItem());
    const int64_t maxStorable = row ? Data::Formula::Mine::CalculateMaxStorage(mine->ResourceType, row->MAX_()) : 0;
    // A mine that can store nothing is never full.
    if (maxStorable <= 0) continue;
    const double filled = mine->CurrentProducted() / static_cast<double>(maxStorable);
    if (filled >= 1.0 || filled > rate) entry->second = true;
  }
  return status;
}

GeneraterMineModuleData::GeneraterMineModuleData() {
  _mineModuleStatus = ComputeMineStatus();
  for (EResourceType type : kMineResources) ReportGathering(type, _mineModuleStatus[type]);
  _onMine = Data::MakeCallback<T::ModuleData>([this](const std::shared_ptr<T::ModuleData>&) { OnMineModuleUpdate(); });
  _onPlatform =
      Data::MakeCallback<T::ModuleData>([this](const std::shared_ptr<T::ModuleData>&) { OnMinePlatformModuleUpdate(); });
  Manager::Module::AddOnChangeCallbackAll(Data::EModuleType::mine, _onMine);
  Manager::Module::AddOnChangeCallbackAll(Data::EModuleType::mineplatform, _onPlatform);
}

GeneraterMineModuleData::~GeneraterMineModuleData() {
  _cancelable.Dispose();
  Manager::Module::RemoveOnChangeCallbackAll(Data::EModuleType::mine, _onMine);
  Manager::Module::RemoveOnChangeCallbackAll(Data::EModuleType::mineplatform, _onPlatform);
}

void GeneraterMineModuleData::OnMineModuleUpdate() {
  if (_cancelable) return;  // changes within the second fold into the pending computation
  _cancelable = Rx::Timer(1.0).Subscribe([this](const int64_t&) {
    const auto status = ComputeMineStatus();
    for (EResourceType type : kMineResources) {
      if (status.at(type) != _mineModuleStatus[type]) ReportGathering(type, status.at(type));
    }
    _mineModuleStatus = status;
    _cancelable = Rx::Disposable();
  });
}

void GeneraterMineModuleData::OnMinePlatformModuleUpdate() {
  // Again, so that a mine built on a new platform is watched too.
  Manager::Module::RemoveOnChangeCallbackAll(Data::EModuleType::mine, _onMine);
  Manager::Module::AddOnChangeCallbackAll(Data::EModuleType::mine, _onMine);
}

// GeneraterResourcesData.

GeneraterResourcesData::GeneraterResourcesData() {
  Report();
  _callback = Data::MakeCallback<T::Resources>([this](const std::shared_ptr<T::Resources>&) { Report(); });
  Manager::AddOnChangeTargetDataCallback<T::Resources>(_callback);
}

GeneraterResourcesData::~GeneraterResourcesData() { Manager::RemoveOnChangeTargetDataCallback<T::Resources>(_callback); }

void GeneraterResourcesData::Report() {
  const auto modules = Manager::Module::GetAll();
  for (const auto& module : modules) {
    if (!module) continue;
    // A mine platform by its type and number; a mine by its type, not its resource.
    std::string name(Data::ModuleTypeName(module->ModuleType()));
    if (auto platform = std::dynamic_pointer_cast<Data::Source::Packet::mineplatform_module>(module->ModuleBase())) {
      name += std::to_string(platform->platform_number);
    }
    Trigger::Update(std::make_shared<TT::TriggerOwned>("ModuleUpgradeNeedResource:" + name,
                                                       T::ModuleDataExtension::IsEnoughNeedResourceForUpgrade(*module)));
  }
}

}  // namespace Zov::Trigger::Generater
