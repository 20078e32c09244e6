#include "data/records/module_records.h"

#include <array>
#include <utility>

#include "data/records/packet_factory.h"

namespace Zov::Data {

namespace {
constexpr std::array<std::pair<std::string_view, EModuleType>, 37> kModuleTypeNames{{
    {"none", EModuleType::none},
    {"commandcenter", EModuleType::commandcenter},
    {"exchange", EModuleType::exchange},
    {"shipresearch", EModuleType::shipresearch},
    {"market", EModuleType::market},
    {"maintenance", EModuleType::maintenance},
    {"storage", EModuleType::storage},
    {"crafting", EModuleType::crafting},
    {"radar", EModuleType::radar},
    {"turret", EModuleType::turret},
    {"mothertower", EModuleType::mothertower},
    {"embassy", EModuleType::embassy},
    {"manufacture", EModuleType::manufacture},
    {"laboratory", EModuleType::laboratory},
    {"quiz", EModuleType::quiz},
    {"shipmanagement", EModuleType::shipmanagement},
    {"controlcenter", EModuleType::controlcenter},
    {"shelter", EModuleType::shelter},
    {"harbor", EModuleType::harbor},
    {"supplyship", EModuleType::supplyship},
    {"shipfactory_1", EModuleType::shipfactory_1},
    {"shipfactory_2", EModuleType::shipfactory_2},
    {"shipfactory_3", EModuleType::shipfactory_3},
    {"shipfactory_4", EModuleType::shipfactory_4},
    {"blackmarket", EModuleType::blackmarket},
    {"nuclear", EModuleType::nuclear},
    {"adventuregate", EModuleType::adventuregate},
    {"dragontower", EModuleType::dragontower},
    {"mineplatform", EModuleType::mineplatform},
    {"mine", EModuleType::mine},
    {"fundcenter", EModuleType::fundcenter},
    {"eventcenter", EModuleType::eventcenter},
    {"rewardcenter", EModuleType::rewardcenter},
    {"rank", EModuleType::rank},
    {"sectorarchive", EModuleType::sectorarchive},
    {"broadcenter", EModuleType::broadcenter},
    {"max", EModuleType::max},
}};
}  // namespace

bool TryParseModuleType(std::string_view text, EModuleType& value) {
  for (const auto& [name, member] : kModuleTypeNames) {
    if (name == text) {
      value = member;
      return true;
    }
  }
  return false;
}

std::string_view ModuleTypeName(EModuleType value) {
  for (const auto& [name, member] : kModuleTypeNames) {
    if (member == value) return name;
  }
  return {};
}

}  // namespace Zov::Data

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
