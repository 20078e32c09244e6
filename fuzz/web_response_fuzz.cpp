// Web answers come from the network: reading any body into a response record
// (modules and tasks by their type field included), its event alarms and a
// form body must take any bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/records/web_envelope.h"
#include "platform/engine/log.h"
#include "platform/net/http.h"

namespace {

struct FuzzResponse : Zov::Net::Web::ResponseBase {
  ZOV_RECORD(FuzzResponse, Zov::Net::Web::ResponseBase, "ZovFuzz.FuzzResponse")
  std::shared_ptr<Zov::Data::Source::Packet::ModuleBase> module;
  std::vector<std::shared_ptr<Zov::Data::Source::Packet::ModuleBase>> modules;
  std::map<std::string, std::shared_ptr<Zov::Data::Source::Packet::TaskBase>> tasks;
  static void DescribeFields(Zov::X::Fields<FuzzResponse>& f) {
    f("module", &FuzzResponse::module)("modules", &FuzzResponse::modules)("tasks", &FuzzResponse::tasks);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    Engine::LogSink::SetEcho(false);
    return true;
  }();
  (void)quiet;
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  if (auto response = Zov::Net::Web::BuildResponse<FuzzResponse>(body)) {
    if (response->extra) (void)Zov::Net::Web::GetEventAlarmList(*response->extra);
  }
  (void)Engine::Net::FormUrlDecode(body);
  return 0;
}
