// The store's update takes whatever the server sends: records of any server
// class with any field values (times beyond the calendar, negative counts,
// ids without a table row, empty lists). A batch of such records must never
// crash or escape the update; a record a target cannot take is logged and
// skipped.
//
// Input: one record per line, "<class full name>=<JSON of its fields>". A
// name the registry does not know picks a class by its hash, so mutated
// names still reach some record class.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/x/record_registry.h"
#include "core/x/x_json_parser.h"
#include "data/records/packet_factory.h"
#include "data/records/source_data.h"
#include "data/store/manager.h"
#include "platform/engine/log.h"

namespace {

// Every registered record class whose instances are store records.
const std::vector<const Zov::X::RecordInfo*>& StoreRecordClasses() {
  static const std::vector<const Zov::X::RecordInfo*> classes = [] {
    Engine::LogSink::SetEcho(false);
    Zov::Data::Source::Packet::EnsurePacketRecordsRegistered();
    Zov::Data::Manager::EnsureCreated();
    std::vector<const Zov::X::RecordInfo*> found;
    for (const Zov::X::RecordInfo* info : Zov::X::RegisteredRecords()) {
      auto made = info->Create();
      if (made && std::dynamic_pointer_cast<Zov::Data::ISourceData>(made)) found.push_back(info);
    }
    return found;
  }();
  return classes;
}

const Zov::X::RecordInfo* StoreRecordClass(std::string_view name) {
  const auto& classes = StoreRecordClasses();
  if (classes.empty()) return nullptr;
  for (const Zov::X::RecordInfo* info : classes) {
    if (info->FullName() == name) return info;
  }
  return classes[std::hash<std::string_view>{}(name) % classes.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kMaxRecordsOfBatch = 32;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  Zov::Data::SourceDatas batch;
  while (!input.empty() && batch.size() < kMaxRecordsOfBatch) {
    const size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    const size_t split = line.find('=');
    if (split == std::string_view::npos) continue;
    const Zov::X::RecordInfo* info = StoreRecordClass(line.substr(0, split));
    if (!info) break;
    auto record = Zov::X::detail::ReadOne(*info, line.substr(split + 1), nullptr);
    if (auto source = std::dynamic_pointer_cast<Zov::Data::ISourceData>(record)) batch.push_back(std::move(source));
  }
  Zov::Data::Manager::UpdateSourceData(batch);
  // Each input starts from a fresh store, so a crash replays from its input alone.
  Zov::Data::Manager::Reset();
  return 0;
}
