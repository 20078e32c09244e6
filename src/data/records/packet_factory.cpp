#include "data/records/packet_factory.h"

#include <mutex>

#include "data/records/module_records.h"
#include "data/records/task_records.h"

namespace Zov::Data::Source::Packet {

void EnsurePacketRecordsRegistered() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterTaskRecords();
    RegisterModuleRecords();
  });
}

std::shared_ptr<Zov::X::XObject> CreateFamilyMember(const Zov::X::RecordInfo& base, std::string_view full_name) {
  EnsurePacketRecordsRegistered();
  const Zov::X::RecordInfo* found = Zov::X::FindRecord(full_name);
  if (!found) return base.Create();
  if (!found->IsA(base)) return nullptr;
  return found->Create();
}

const char* PolymorphicTypeKey(const Zov::X::RecordInfo& declared) {
  if (&declared == &ModuleBase::StaticRecordInfo()) return "module_type";
  if (&declared == &TaskBase::StaticRecordInfo()) return "task_type";
  return nullptr;
}

std::shared_ptr<Zov::X::XObject> CreatePolymorphicRecord(const Zov::X::RecordInfo& declared,
                                                         std::string_view type_text) {
  if (&declared == &ModuleBase::StaticRecordInfo()) return ModuleBase::CreateModule(type_text);
  if (&declared == &TaskBase::StaticRecordInfo()) return TaskBase::CreateTask(type_text);
  return declared.Create();
}

}  // namespace Zov::Data::Source::Packet
