#include "net/protocol/web_call.h"

#include <charconv>

#include "core/util/debug/logs.h"
#include "data/store/manager.h"
#include "net/web_unanswered.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Net::Web::Protocol {

namespace {

SourceDataSink& Sink() {
  static Engine::ResettableStatic<SourceDataSink> sink("Zov.Net.Web.Protocol.SourceDataSink");
  return *sink;
}

}  // namespace

void SetSourceDataSink(SourceDataSink sink) { Sink() = std::move(sink); }

void UpdateSourceData(const SourceDatas& records) {
  // An empty record standing in for a field the answer did not carry holds
  // no state of the player; posting it would zero what the store holds.
  SourceDatas answered;
  answered.reserve(records.size());
  for (const SourceDataPtr& record : records) {
    // The cast to const void* gives the address of the whole object, whichever base the pointer
    // names, so the lookup goes by object identity. Null records are kept and passed on.
    if (!record || !Zov::Net::Web::UnansweredRecords::Holds(dynamic_cast<const void*>(record.get()))) {
      answered.push_back(record);
    }
  }
  // The sink is consulted after the filter, so it receives the same list the store would have got,
  // and the store is then left untouched.
  if (Sink()) {
    Sink()(answered);
    return;
  }
  Zov::Data::Manager::UpdateSourceData(answered);
}

void Post(std::initializer_list<Slot> slots) {
  SourceDatas records;
  records.reserve(slots.size());
  for (const Slot& slot : slots) {
    // Skipped slots vanish while null ones keep their place: a record, a null and a skipped slot
    // give two elements.
    if (!slot.skip) records.push_back(slot.record);
  }
  UpdateSourceData(records);
}

std::string DecimalText(int64_t value) { return std::to_string(value); }

std::optional<int32_t> ParseInt32(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars accepts a minus but no leading plus, so the plus is removed here: " +42 "
  // gives 42.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "42x" stops at the x and gives nullopt, as does "2147483648",
  // which is out of range.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

void LogMissingField(std::string_view call, std::string_view field) {
  Zov::Utility::Log::Logs::LogErrorFormat("{0}.OnSuccess: the answer has no {1}; nothing posted", std::string(call),
                                          std::string(field));
}

void LogUnreadableField(std::string_view call, std::string_view field, std::string_view why) {
  Zov::Utility::Log::Logs::LogErrorFormat("{0}.OnSuccess: the answer's {1} cannot be read ({2}); nothing posted",
                                          std::string(call), std::string(field), std::string(why));
}

}  // namespace Zov::Net::Web::Protocol
