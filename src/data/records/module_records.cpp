#include "data/records/module_records.h"

#include <array>
#include <utility>

#include "data/records/packet_factory.h"

namespace Zov::Data::Source::Packet {

Zov::Data::EModuleType ModuleBase::StringToModuleType(std::string_view text) {
  Zov::Data::EModuleType value = Zov::Data::EModuleType::none;
  if (text.empty() || !Zov::Data::TryParseModuleType(text, value)) return Zov::Data::EModuleType::none;
  return value;
}

std::shared_ptr<Zov::X::XObject> ModuleBase::CreateModule(std::string_view module_type) {
  std::string name = "Zov.Data.Source.Packet.";
  name += module_type;
  name += "_module";
  return CreateFamilyMember(ModuleBase::StaticRecordInfo(), name);
}

void RegisterModuleRecords() {
  using namespace Zov::X;
  RegisterRecord<ModuleBase>();
  RegisterRecord<commandcenter_module>();
  RegisterRecord<mine_module>();
  RegisterRecord<mine_module::Pps>();
  RegisterRecord<mine_module::BuffInfo>();
  RegisterRecord<mineplatform_module>();
  RegisterRecord<turret_module>();
  RegisterRecord<turretData>();
  RegisterRecord<manufacture_module>();
  RegisterRecord<laboratory_module>();
  RegisterRecord<shelter_module>();
  RegisterRecord<supplyship_module>();
  RegisterRecord<quiz_module>();
  RegisterRecord<blackmarket_module>();
  RegisterRecord<blackmarket_module::BlackMarketItem>();
  RegisterRecord<blackmarket_module::ItemData>();
  RegisterRecord<nuclear_module>();
  RegisterRecord<exchange_module>();
  RegisterRecord<exchangeResourceData>();
  RegisterRecord<fundcenter_module>();
  RegisterRecord<fundcenter_module::fundItem>();
  RegisterRecord<shipfactory_module>();
  RegisterRecord<shipfactory_1_module>();
  RegisterRecord<shipfactory_2_module>();
  RegisterRecord<shipfactory_3_module>();
  RegisterRecord<shipfactory_4_module>();
  RegisterRecord<shipresearch_module>();
  RegisterRecord<storage_module>();
  RegisterRecord<maintenance_module>();
  RegisterRecord<mothertower_module>();
  RegisterRecord<radar_module>();
  RegisterRecord<shipmanagement_module>();
  RegisterRecord<controlcenter_module>();
  RegisterRecord<crafting_module>();
  RegisterRecord<embassy_module>();
  RegisterRecord<harbor_module>();
  RegisterRecord<market_module>();
  RegisterRecord<adventuregate_module>();
  RegisterRecord<dragontower_module>();
  RegisterRecord<rewardcenter_module>();
  RegisterRecord<broadcenter_module>();
  RegisterRecord<eventcenter_module>();
  RegisterRecord<rank_module>();
  RegisterRecord<sectorarchive_module>();
  RegisterRecord<OnAddMine>();
  RegisterRecord<OnDestroyMine>();
  RegisterRecord<OnMineGatherNotify>();
  RegisterRecord<CommandCenterLevelUpCheck>();
  RegisterRecord<CommandCenterLevelUpUpdate>();
}

}  // namespace Zov::Data::Source::Packet
