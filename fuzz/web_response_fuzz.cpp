// Web answers come from the network: reading any body into a response record
// (modules and tasks by their type field included), its event alarms and a
// form body must take any bytes. What a successful answer's modules and
// tasks are then given to is run too, as the calls' success handlers run it:
// the station's modules arranged in the store and each task registered
// there (and taken out again after each input, so nothing piles up and the
// leak check stays on). The body is mutated as an answer as well as byte by
// byte: fields null, left out, at their types' ends, arrays for records.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/records/web_envelope.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "json_answer_mutator.h"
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

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  return ZovFuzz::MutateJsonAnswer(data, size, maxSize, seed, 0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    Engine::LogSink::SetEcho(false);
    return true;
  }();
  (void)quiet;
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  if (auto response = Zov::Net::Web::BuildResponse<FuzzResponse>(body)) {
    if (response->extra) (void)Zov::Net::Web::GetEventAlarmList(*response->extra);
    if (response->status == 0) {
      std::vector<std::shared_ptr<Zov::Data::Source::Packet::ModuleBase>> modules = response->modules;
      if (response->module) modules.push_back(response->module);
      Zov::Data::Manager::Module::Arrange(modules);
      for (const auto& entry : response->tasks) {
        if (entry.second) (void)Zov::Data::Manager::Task::Register(entry.second);
      }
      Zov::Data::Manager::Module::Arrange({});
      Zov::Data::Manager::Task::UnresisterAll();
    }
  }
  (void)Engine::Net::FormUrlDecode(body);
  return 0;
}
