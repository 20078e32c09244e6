// Record mapping against simdjson's parse alone of the same bytes: a response
// of a few thousand module records, each with nested lists and a task.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bench_ratios.h"
#include "tape_walk.h"
#include "core/x/json_value.h"
#include "core/x/x_json_parser.h"

namespace {

struct Production : Zov::X::XObject {
  ZOV_RECORD(Production, Zov::X::XObject, "Zov.Bench.Production")
  int32_t item_key = 0;
  int64_t amount = 0;
  double rate = 0.0;
  static void DescribeFields(Zov::X::Fields<Production>& f) {
    f("item_key", &Production::item_key)("amount", &Production::amount)("rate", &Production::rate);
  }
};

struct Task : Zov::X::XObject {
  ZOV_RECORD(Task, Zov::X::XObject, "Zov.Bench.Task")
  std::string task_type;
  int64_t start_time = 0;
  int64_t end_time = 0;
  std::vector<int32_t> targets;
  static void DescribeFields(Zov::X::Fields<Task>& f) {
    f("task_type", &Task::task_type)("start_time", &Task::start_time)("end_time", &Task::end_time)(
        "targets", &Task::targets);
  }
};

struct Module : Zov::X::XObject {
  ZOV_RECORD(Module, Zov::X::XObject, "Zov.Bench.Module")
  int64_t id = 0;
  int32_t level = -1;
  std::string module_type;
  bool is_active = false;
  float hp_ratio = 0.0f;
  std::vector<int32_t> location;
  std::vector<Production> production;
  std::shared_ptr<Task> task;
  std::map<std::string, int32_t> buffs;
  static void DescribeFields(Zov::X::Fields<Module>& f) {
    f("id", &Module::id)("level", &Module::level)("module_type", &Module::module_type)("is_active",
                                                                                      &Module::is_active)(
        "hp_ratio", &Module::hp_ratio)("location", &Module::location)("production", &Module::production)(
        "task", &Module::task)("buffs", &Module::buffs);
  }
};

struct Response : Zov::X::XObject {
  ZOV_RECORD(Response, Zov::X::XObject, "Zov.Bench.Response")
  int64_t server_time = 0;
  std::string user_id;
  int32_t status = 0;
  std::string message;
  std::vector<std::shared_ptr<Module>> modules;
  static void DescribeFields(Zov::X::Fields<Response>& f) {
    f("server_time", &Response::server_time)("user_id", &Response::user_id)("status", &Response::status)(
        "message", &Response::message)("modules", &Response::modules);
  }
};

std::string MakeResponse(int modules) {
  std::string s = R"({"server_time":1700000000,"user_id":"u-123456","status":0,"message":"","modules":[)";
  for (int i = 0; i < modules; ++i) {
    if (i) s += ',';
    s += R"({"id":)" + std::to_string(1000000 + i) + R"(,"level":)" + std::to_string(i % 30) +
         R"(,"module_type":"harbor","is_active":true,"hp_ratio":0.75,"location":[)" + std::to_string(i % 97) + "," +
         std::to_string(i % 89) + R"(],"production":[)";
    for (int p = 0; p < 4; ++p) {
      if (p) s += ',';
      s += R"({"item_key":)" + std::to_string(20000 + p) + R"(,"amount":)" + std::to_string(i * 10 + p) +
           R"(,"rate":1.25})";
    }
    s += R"(],"task":{"task_type":"build","start_time":1700000000,"end_time":1700003600,"targets":[1,2,3]},)"
         R"("buffs":{"speed":5,"cost":-3},"unknown_member":"ignored"})";
  }
  s += "]}";
  return s;
}

const std::string& Text() {
  static const std::string text = MakeResponse(3000);
  return text;
}

void BM_SimdjsonParseOnly(benchmark::State& state) {
  const std::string& text = Text();
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    auto error = parser.parse(text).get(root);
    benchmark::DoNotOptimize(error);
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SimdjsonParseOnly);

// The floor under any mapping: the parse, then every value's type and payload
// read once (a walk of the tape), making no record.
using ZovBench::Walk;

// The parse, then every value of its tape read once; answers the root.
simdjson::dom::element ParseAndWalk(simdjson::dom::parser& parser, const std::string& text) {
  simdjson::dom::element root;
  auto error = parser.parse(text).get(root);
  benchmark::DoNotOptimize(error);
  uint64_t sum = Walk(root);
  benchmark::DoNotOptimize(sum);
  return root;
}

void BM_SimdjsonParseAndWalk(benchmark::State& state) {
  const std::string& text = Text();
  simdjson::dom::parser parser;
  for (auto _ : state) benchmark::DoNotOptimize(ParseAndWalk(parser, text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SimdjsonParseAndWalk);

// The parse and walk with the records the mapping must make on top, filled by
// hand from the known layout of the answer (no name matched, no value
// converted): the allocations and stores alone, the least any mapping of this
// answer into these records costs.
void BM_SimdjsonParseWalkAndMake(benchmark::State& state) {
  const std::string& text = Text();
  simdjson::dom::parser parser;
  for (auto _ : state) {
    const simdjson::dom::element root = ParseAndWalk(parser, text);
    auto response = std::make_shared<Response>();
    simdjson::dom::array modules(root["modules"].value_unsafe());
    response->modules.reserve(modules.size());
    for (simdjson::dom::element m : modules) {
      auto module = std::make_shared<Module>();
      module->module_type = "harbor";
      module->location.reserve(2);
      module->location.push_back(1);
      module->location.push_back(2);
      module->production.reserve(4);
      for (int p = 0; p < 4; ++p) module->production.emplace_back().amount = p;
      module->task = std::make_shared<Task>();
      module->task->task_type = "build";
      module->task->targets = {1, 2, 3};
      module->buffs.try_emplace("speed", 5);
      module->buffs.try_emplace("cost", -3);
      benchmark::DoNotOptimize(m);
      response->modules.push_back(std::move(module));
    }
    benchmark::DoNotOptimize(response);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SimdjsonParseWalkAndMake);

// What a C++ program would write instead of a generic mapper, for the
// reference: the same records filled by hand, member by member by name, over
// nlohmann-json's tree and over simdjson's DOM (no type registry, no
// reflection, no range checks).
std::shared_ptr<Module> HandModule(const nlohmann::json& m) {
  auto module = std::make_shared<Module>();
  module->id = m.value("id", int64_t{0});
  module->level = m.value("level", -1);
  module->module_type = m.value("module_type", std::string());
  module->is_active = m.value("is_active", false);
  module->hp_ratio = m.value("hp_ratio", 0.0f);
  if (auto it = m.find("location"); it != m.end()) module->location = it->get<std::vector<int32_t>>();
  if (auto it = m.find("production"); it != m.end()) {
    module->production.reserve(it->size());
    for (const auto& p : *it) {
      auto& out = module->production.emplace_back();
      out.item_key = p.value("item_key", 0);
      out.amount = p.value("amount", int64_t{0});
      out.rate = p.value("rate", 0.0);
    }
  }
  if (auto it = m.find("task"); it != m.end() && it->is_object()) {
    module->task = std::make_shared<Task>();
    module->task->task_type = it->value("task_type", std::string());
    module->task->start_time = it->value("start_time", int64_t{0});
    module->task->end_time = it->value("end_time", int64_t{0});
    if (auto t = it->find("targets"); t != it->end()) module->task->targets = t->get<std::vector<int32_t>>();
  }
  if (auto it = m.find("buffs"); it != m.end()) {
    for (const auto& [key, value] : it->items()) module->buffs.try_emplace(key, value.get<int32_t>());
  }
  return module;
}

void BM_NlohmannHandMapping(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    const nlohmann::json root = nlohmann::json::parse(text);
    auto response = std::make_shared<Response>();
    response->server_time = root.value("server_time", int64_t{0});
    response->user_id = root.value("user_id", std::string());
    response->status = root.value("status", 0);
    response->message = root.value("message", std::string());
    const auto& modules = root.at("modules");
    response->modules.reserve(modules.size());
    for (const auto& m : modules) response->modules.push_back(HandModule(m));
    benchmark::DoNotOptimize(response);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_NlohmannHandMapping);

template <typename T>
T Get(simdjson::dom::element e, const char* key, T fallback) {
  T value;
  return e[key].get(value) == simdjson::SUCCESS ? value : fallback;
}

std::vector<int32_t> IntList(simdjson::dom::element e, const char* key) {
  std::vector<int32_t> out;
  simdjson::dom::array list;
  if (e[key].get(list) != simdjson::SUCCESS) return out;
  out.reserve(list.size());
  for (simdjson::dom::element v : list) out.push_back(static_cast<int32_t>(int64_t(v.get_int64())));
  return out;
}

std::shared_ptr<Response> SimdjsonHandMap(simdjson::dom::parser& parser, const std::string& text) {
  simdjson::dom::element root;
  if (parser.parse(text).get(root) != simdjson::SUCCESS) return nullptr;
  auto response = std::make_shared<Response>();
  response->server_time = Get<int64_t>(root, "server_time", 0);
  response->user_id = std::string(Get<std::string_view>(root, "user_id", {}));
  response->status = static_cast<int32_t>(Get<int64_t>(root, "status", 0));
  response->message = std::string(Get<std::string_view>(root, "message", {}));
  simdjson::dom::array modules(root["modules"].value_unsafe());
  response->modules.reserve(modules.size());
  for (simdjson::dom::element m : modules) {
    auto module = std::make_shared<Module>();
    module->id = Get<int64_t>(m, "id", 0);
    module->level = static_cast<int32_t>(Get<int64_t>(m, "level", -1));
    module->module_type = std::string(Get<std::string_view>(m, "module_type", {}));
    module->is_active = Get<bool>(m, "is_active", false);
    module->hp_ratio = static_cast<float>(Get<double>(m, "hp_ratio", 0.0));
    module->location = IntList(m, "location");
    simdjson::dom::array production;
    if (m["production"].get(production) == simdjson::SUCCESS) {
      module->production.reserve(production.size());
      for (simdjson::dom::element p : production) {
        auto& out = module->production.emplace_back();
        out.item_key = static_cast<int32_t>(Get<int64_t>(p, "item_key", 0));
        out.amount = Get<int64_t>(p, "amount", 0);
        out.rate = Get<double>(p, "rate", 0.0);
      }
    }
    simdjson::dom::element task;
    if (m["task"].get(task) == simdjson::SUCCESS && task.is_object()) {
      module->task = std::make_shared<Task>();
      module->task->task_type = std::string(Get<std::string_view>(task, "task_type", {}));
      module->task->start_time = Get<int64_t>(task, "start_time", 0);
      module->task->end_time = Get<int64_t>(task, "end_time", 0);
      module->task->targets = IntList(task, "targets");
    }
    simdjson::dom::object buffs;
    if (m["buffs"].get(buffs) == simdjson::SUCCESS) {
      for (auto member : buffs) {
        module->buffs.try_emplace(std::string(member.key), static_cast<int32_t>(int64_t(member.value.get_int64())));
      }
    }
    response->modules.push_back(std::move(module));
  }
  return response;
}

// The hand-written mapping and the generic one below are warmed alike before
// their timing: one untimed pass each, so that the parser's buffers are sized
// and the allocator has handed out and taken back one answer's records before
// either is timed, whatever ran before it in this process.
void BM_SimdjsonHandMapping(benchmark::State& state) {
  const std::string& text = Text();
  simdjson::dom::parser parser;
  if (!SimdjsonHandMap(parser, text)) state.SkipWithError("parse");
  for (auto _ : state) {
    auto response = SimdjsonHandMap(parser, text);
    if (!response) state.SkipWithError("parse");
    benchmark::DoNotOptimize(response);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SimdjsonHandMapping);

// The same parse with the reading rules applied (the number-form check).
void BM_JsonDocumentParse(benchmark::State& state) {
  const std::string& text = Text();
  Zov::X::JsonDocument doc;
  for (auto _ : state) {
    bool ok = doc.Parse(text);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_JsonDocumentParse);

void BM_RecordMapping(benchmark::State& state) {
  const std::string& text = Text();
  Zov::X::XJsonActivator activator;
  {
    std::shared_ptr<Response> warm;
    if (!Zov::X::XJsonParser::ToObject(warm, text, &activator)) state.SkipWithError("mapping");
  }
  for (auto _ : state) {
    std::shared_ptr<Response> response;
    bool ok = Zov::X::XJsonParser::ToObject(response, text, &activator);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(response);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RecordMapping);

void BM_RecordWriting(benchmark::State& state) {
  std::shared_ptr<Response> response;
  Zov::X::XJsonParser::ToObject(response, Text());
  size_t bytes = 0;
  for (auto _ : state) {
    std::string written = Zov::X::XJsonParser::ToJson(*response);
    bytes = written.size();
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_RecordWriting);

}  // namespace

// Mapping at least half of simdjson's parse alone (a ratio of 2x) and within
// 1.2x of the same records mapped by hand over simdjson; writing at least
// 300 MB/s. The parse and walk beside the parse shows how much of the
// goal's room a walk that makes nothing already takes, and with the records
// made, how much is left for the mapping's own work.
ZOV_BENCH_RATIOS_MAIN({"BM_RecordMapping", "BM_SimdjsonParseOnly", "mapping / simdjson parse", 2.0},
                      {"BM_SimdjsonParseAndWalk", "BM_SimdjsonParseOnly", "parse + bare walk / simdjson parse", 0.0},
                      {"BM_RecordMapping", "BM_SimdjsonParseAndWalk", "mapping / parse + bare walk", 0.0},
                      {"BM_SimdjsonParseWalkAndMake", "BM_SimdjsonParseOnly", "parse + walk + records made / parse",
                       0.0},
                      {"BM_JsonDocumentParse", "BM_SimdjsonParseOnly", "facade parse / simdjson parse", 0.0},
                      {"BM_RecordMapping", "BM_SimdjsonHandMapping", "mapping / hand-written over simdjson", 1.2},
                      {"BM_RecordMapping", "BM_NlohmannHandMapping", "mapping / hand-written over nlohmann-json",
                       0.0},
                      {"BM_RecordWriting", nullptr, "writing records (MB/s, goal the least)", 300.0})
