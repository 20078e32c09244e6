/*
 * Chooses and creates the record class for data whose real type is named by a text inside it.
 * FamilyOf tells whether a declared type is one of three such bases (modules, tasks, map
 * entities); if so, the text goes through the family's create function to FamilyClassOfType, which
 * builds a full name and searches the registry. Other declared types are created directly.
 * Registration has to come before a search, so the searching functions call
 * EnsurePacketRecordsRegistered themselves.
 */
#include "data/records/packet_factory.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/x/name_compare.h"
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

// Safe to call repeatedly and from several threads: later callers wait until the first has
// finished. If a registration throws, the next call runs the whole list again. The functions
// called inside must not call back into this one, as re-entering the same once_flag can deadlock.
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

// Takes a complete name and keeps no cache. An unknown name gives a plain base object, while a
// known class outside the family gives null.
std::shared_ptr<Zov::X::XObject> CreateFamilyMember(const Zov::X::RecordInfo& base, std::string_view full_name) {
  EnsurePacketRecordsRegistered();
  const Zov::X::RecordInfo* found = Zov::X::FindRecord(full_name);
  if (!found) return base.Create();
  if (!found->IsA(base)) return nullptr;
  return found->Create();
}

// Null arises only when the class found is not a base; an unknown type still yields an object of
// the base.
std::shared_ptr<Zov::X::XObject> CreateFamilyMemberOfType(const Zov::X::RecordInfo& base, std::string_view type,
                                                          std::string_view suffix) {
  const Zov::X::RecordInfo* made = FamilyClassOfType(base, type, suffix);
  return made ? made->Create() : nullptr;
}

const Zov::X::RecordInfo* FamilyClassOfType(const Zov::X::RecordInfo& base, std::string_view type,
                                            std::string_view suffix, bool* found_class) {
  // Set before the cache is searched, so a hit reports true, even one whose stored answer is null.
  if (found_class) *found_class = true;
  // Only classes found are kept (a registered class stays registered); a type
  // without a class searches again each time, as it may be registered later.
  // Whether the class found is a `base` is settled when it is kept.
  struct Known {
    const Zov::X::RecordInfo* base;
    std::string type;
    std::string suffix;
    const Zov::X::RecordInfo* made;  // null when the class found is no `base`
  };
  // Bounds both memory and the linear scan. Once 64 entries are kept, further types still resolve
  // correctly through the registry.
  constexpr size_t kKept = 64;
  // One list per thread, so no lock is needed.
  thread_local std::vector<Known> known;
  for (const Known& k : known) {
    // Base and suffix are compared too, as the same type text can occur in more than one family.
    if (k.base == &base && Zov::X::SameName(k.type, type) && Zov::X::SameName(k.suffix, suffix)) {
      return k.made;
    }
  }
  std::string name = "Zov.Data.Source.Packet.";
  name += type;
  name += suffix;
  EnsurePacketRecordsRegistered();
  const Zov::X::RecordInfo* found = Zov::X::FindRecord(name);
  if (!found) {
    if (found_class) *found_class = false;
    // With "abc" and "_module", and no such class registered, the caller gets ModuleBase and
    // found_class false, a sign that the answer may change later.
    return &base;
  }
  const Zov::X::RecordInfo* made = found->IsA(base) ? found : nullptr;
  if (known.size() < kKept) known.push_back({&base, std::string(type), std::string(suffix), made});
  return made;
}

const PolymorphicFamily* FamilyOf(const Zov::X::RecordInfo& declared) {
  // Looked up for every record the activator is asked for: the bases are
  // fetched once, not three calls per record.
  static const PolymorphicFamily families[] = {
      {&ModuleBase::StaticRecordInfo(), "module_type", &ModuleBase::CreateModule,
       {"module_type",
        [](std::string_view text, bool* lasting) {
          // lasting receives found_class, telling the caller whether the answer can be kept.
          return FamilyClassOfType(ModuleBase::StaticRecordInfo(), text, "_module", lasting);
        }}},
      {&TaskBase::StaticRecordInfo(), "task_type", &TaskBase::CreateTask,
       {"task_type",
        [](std::string_view text, bool* lasting) {
          return FamilyClassOfType(TaskBase::StaticRecordInfo(), text, "TaskNet", lasting);
        }}},
      {&MapEntity::StaticRecordInfo(), "type", &MapEntity::CreateMapEntity,
       {"type",
        [](std::string_view text, bool* lasting) {
          return FamilyClassOfType(MapEntity::StaticRecordInfo(), text, "_MapEntity", lasting);
        }}},
  };
  for (const PolymorphicFamily& family : families) {
    // Matches by address and only the base itself: ModuleBase has a family, but mine_module does
    // not and is created directly.
    if (family.base == &declared) return &family;
  }
  return nullptr;
}

const char* PolymorphicTypeKey(const Zov::X::RecordInfo& declared) {
  const PolymorphicFamily* family = FamilyOf(declared);
  return family ? family->key : nullptr;
}

std::shared_ptr<Zov::X::XObject> CreatePolymorphicRecord(const Zov::X::RecordInfo& declared,
                                                         std::string_view type_text) {
  const PolymorphicFamily* family = FamilyOf(declared);
  return family ? family->create(type_text) : declared.Create();
}

std::shared_ptr<Zov::X::XObject> CreatePacketRecord(const Zov::X::RecordInfo& declared,
                                                    const Zov::X::JsonValue& json_dic) {
  const PolymorphicFamily* family = FamilyOf(declared);
  if (!family) return declared.Create();
  auto value = json_dic.Find(family->key);
  if (!value) {
    // A missing key is an error, unlike an unknown type text, which falls back to the base.
    throw std::runtime_error(std::string("The given key '") + family->key + "' was not present in the object.");
  }
  // A JSON null also ends here, since the key is present but its value is no string.
  if (!value->IsString()) throw std::runtime_error(std::string("The value of '") + family->key + "' is not a string.");
  return family->create(value->GetString());
}

}  // namespace Zov::Data::Source::Packet
