#include "data/records/packet_factory.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/records/fleet_records.h"
#include "data/records/fund_records.h"
#include "data/records/guidance_records.h"
#include "data/records/guild_records.h"
#include "data/records/guild_war_records.h"
#include "data/records/mail_records.h"
#include "data/records/mail_report_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/mission_records.h"
#include "data/records/module_records.h"
#include "data/records/occupation_planet_records.h"
#include "data/records/path_records.h"
#include "data/records/person.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/records/term.h"

namespace Zov::Data::Source::Packet {

void EnsurePacketRecordsRegistered() {
  static std::once_flag once;
  std::call_once(once, [] {
    Zov::X::RegisterRecord<Term>();
    RegisterPersonRecords();
    RegisterSkinRecords();
    RegisterCommanderRecords();
    RegisterCouncilRecords();
    RegisterTaskRecords();
    RegisterModuleRecords();
    RegisterMissionRecords();
    RegisterGuidanceRecords();
    RegisterAccountRecords();
    RegisterEventRecords();
    RegisterFleetRecords();
    RegisterGuildWarRecords();
    RegisterGuildRecords();
    RegisterMailReportRecords();
    RegisterMailRecords();
    RegisterFundRecords();
    RegisterOccupationPlanetRecords();
    RegisterMapEntityRecords();
    RegisterPathRecords();
    Zov::X::RegisterRecord<Zov::Data::Source::GuildFlag>();
  });
}

std::shared_ptr<Zov::X::XObject> CreateFamilyMember(const Zov::X::RecordInfo& base, std::string_view full_name) {
  EnsurePacketRecordsRegistered();
  const Zov::X::RecordInfo* found = Zov::X::FindRecord(full_name);
  if (!found) return base.Create();
  if (!found->IsA(base)) return nullptr;
  return found->Create();
}

std::shared_ptr<Zov::X::XObject> CreateFamilyMemberOfType(const Zov::X::RecordInfo& base, std::string_view type,
                                                          std::string_view suffix) {
  // Only classes found are kept (a registered class stays registered); a type
  // without a class searches again each time, as it may be registered later.
  struct Known {
    const Zov::X::RecordInfo* base;
    std::string type;
    std::string suffix;
    const Zov::X::RecordInfo* found;
  };
  constexpr size_t kKept = 64;
  thread_local std::vector<Known> known;
  for (const Known& k : known) {
    if (k.base == &base && k.type == type && k.suffix == suffix) {
      return k.found->IsA(base) ? k.found->Create() : nullptr;
    }
  }
  std::string name = "Zov.Data.Source.Packet.";
  name += type;
  name += suffix;
  EnsurePacketRecordsRegistered();
  const Zov::X::RecordInfo* found = Zov::X::FindRecord(name);
  if (!found) return base.Create();
  if (known.size() < kKept) known.push_back({&base, std::string(type), std::string(suffix), found});
  return found->IsA(base) ? found->Create() : nullptr;
}

const char* PolymorphicTypeKey(const Zov::X::RecordInfo& declared) {
  if (&declared == &ModuleBase::StaticRecordInfo()) return "module_type";
  if (&declared == &TaskBase::StaticRecordInfo()) return "task_type";
  if (&declared == &MapEntity::StaticRecordInfo()) return "type";
  return nullptr;
}

std::shared_ptr<Zov::X::XObject> CreatePolymorphicRecord(const Zov::X::RecordInfo& declared,
                                                         std::string_view type_text) {
  if (&declared == &ModuleBase::StaticRecordInfo()) return ModuleBase::CreateModule(type_text);
  if (&declared == &TaskBase::StaticRecordInfo()) return TaskBase::CreateTask(type_text);
  if (&declared == &MapEntity::StaticRecordInfo()) return MapEntity::CreateMapEntity(type_text);
  return declared.Create();
}

std::shared_ptr<Zov::X::XObject> CreatePacketRecord(const Zov::X::RecordInfo& declared,
                                                    const Zov::X::JsonValue& json_dic) {
  const char* key = PolymorphicTypeKey(declared);
  if (!key) return declared.Create();
  auto value = json_dic.Find(key);
  if (!value) throw std::runtime_error(std::string("The given key '") + key + "' was not present in the object.");
  if (!value->IsString()) throw std::runtime_error(std::string("The value of '") + key + "' is not a string.");
  return CreatePolymorphicRecord(declared, value->GetString());
}

}  // namespace Zov::Data::Source::Packet
