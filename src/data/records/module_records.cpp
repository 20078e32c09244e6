/*
 * Turns module type text into an enum value or a record object, and enrols the module records so
 * they can be found by name. The two conversions start from the same text but work separately:
 * StringToModuleType asks the enum parser, while CreateModule builds a class name and looks it up
 * among the registered records. RegisterModuleRecords fills that lookup and is run by
 * EnsurePacketRecordsRegistered before a search. The ZOV_RECORD_DEFINE lines at the end cover the
 * same types as the registrations, so a new record needs both.
 */
#include "data/records/module_records.h"

#include <array>
#include <utility>

#include "data/records/packet_factory.h"

namespace Zov::Data::Source::Packet {

// Depends on the enum's names alone, so a type can have a record class and still give none here,
// or have an enum value and no class.
Zov::Data::EModuleType ModuleBase::StringToModuleType(std::string_view text) {
  Zov::Data::EModuleType value = Zov::Data::EModuleType::none;
  // The empty check comes first, so the parser is not called for empty text. A failed parse
  // returns the constant rather than value, so the result does not depend on what the parser left
  // in it.
  if (text.empty() || !Zov::Data::TryParseModuleType(text, value)) return Zov::Data::EModuleType::none;
  return value;
}

// Passes the family's base and suffix to the shared factory. "mine" becomes
// "Zov.Data.Source.Packet.mine_module" and gives a mine_module; "shipfactory_1" gives a
// shipfactory_1_module. Callers must be ready for a null result.
std::shared_ptr<Zov::X::XObject> ModuleBase::CreateModule(std::string_view module_type) {
  return CreateFamilyMemberOfType(ModuleBase::StaticRecordInfo(), module_type, "_module");
}

// A module class left out of this list is not found by name, so CreateModule falls back to a plain
// ModuleBase and the fields of the class have no place in the object.
void RegisterModuleRecords() {
  using namespace Zov::X;
  // The base that CreateModule's results are checked against; it is also the class made when a
  // type has no class of its own.
  RegisterRecord<ModuleBase>();
  RegisterRecord<commandcenter_module>();
  RegisterRecord<mine_module>();
  // Nested records are registered separately from the module that holds them, under a name with a
  // dot between outer and inner type.
  RegisterRecord<mine_module::Pps>();
  RegisterRecord<mine_module::BuffInfo>();
  RegisterRecord<mineplatform_module>();
  RegisterRecord<turret_module>();
  // An element of turret_module's list rather than a module; its name lacks the "_module" suffix,
  // so no module type text leads to it.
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
  // The parent of the four numbered factories below. Each of the five is registered, as a lookup
  // matches one full name and does not try a parent's.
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
  // From here on the records are notices, which do not derive from ModuleBase and are not made
  // through CreateModule.
  RegisterRecord<OnAddMine>();
  RegisterRecord<OnDestroyMine>();
  RegisterRecord<OnMineGatherNotify>();
  RegisterRecord<CommandCenterLevelUpCheck>();
  RegisterRecord<CommandCenterLevelUpUpdate>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of module_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ModuleBase)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::commandcenter_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::mine_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::mine_module::Pps)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::mine_module::BuffInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::mineplatform_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::turretData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::turret_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::manufacture_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::laboratory_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::shelter_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::supplyship_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::quiz_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::blackmarket_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::blackmarket_module::ItemData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::blackmarket_module::BlackMarketItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::nuclear_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::exchangeResourceData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::exchange_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::fundcenter_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::fundcenter_module::fundItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::shipfactory_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::shipfactory_1_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::shipfactory_2_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::shipfactory_3_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::shipfactory_4_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::shipresearch_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::storage_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::maintenance_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::mothertower_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::radar_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::shipmanagement_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::controlcenter_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::crafting_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::embassy_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::harbor_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::market_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::adventuregate_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::dragontower_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::rewardcenter_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::broadcenter_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::eventcenter_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::rank_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::sectorarchive_module)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnAddMine)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnDestroyMine)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnMineGatherNotify)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommandCenterLevelUpCheck)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommandCenterLevelUpUpdate)
