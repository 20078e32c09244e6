// Record mapping on honest input: the development server's own answers, every
// call of the catalogue that has a sample (the login snapshot, the map, the
// store, the guild... each into its call's response record), members in the
// order the server writes them, under the envelope it adds. Each list of an
// answer is repeated (a busy account's lists are long), and the whole set is
// taken as many times as makes 1-2 MB of answers, each copy its own bytes.
// Measured beside simdjson's parse of the same bodies (the limit), the parse
// with a walk of every value (the floor under any reader), and nlohmann-json's
// parse (what a C++ program would pick instead). The samples' relative times
// ("now+SECONDS") are resolved as the development server resolves them in
// every answer it sends, so the mapping reads numbers where the client reads
// numbers.
//
// Run from the source folder (or with ZOV_SOURCE_DIR set):
//   build/release/bench/call_answers_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench_ratios.h"
#include "tape_walk.h"
#include "core/x/x_json_parser.h"
#include "devserver/sample_times.h"
#include "net/protocol/call_registry.h"

namespace {

// Each list of a sample answer holds this many copies of its elements.
constexpr int kListCopies = 12;
// The answers' time (the envelope's "server_time").
constexpr int64_t kServerTime = 1766880000;

struct Answer {
  const Zov::X::RecordInfo* response = nullptr;
  std::string body;
};

std::filesystem::path SourceDir() {
  const char* dir = std::getenv("ZOV_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// Every list, at any depth, repeated kListCopies times.
void RepeatLists(nlohmann::ordered_json& j) {
  if (j.is_array()) {
    for (auto& e : j) RepeatLists(e);
    const nlohmann::ordered_json once = j;
    for (int c = 1; c < kListCopies; ++c) {
      for (const auto& e : once) j.push_back(e);
    }
  } else if (j.is_object()) {
    for (auto& [key, value] : j.items()) RepeatLists(value);
  }
}

const std::vector<Answer>& Answers() {
  static const std::vector<Answer> answers = [] {
    std::vector<Answer> out;
    const std::filesystem::path web = SourceDir() / "assets/devserver/web";
    size_t bytes = 0;
    for (const auto& call : Zov::Net::Web::Protocol::RegisteredCalls()) {
      if (call.path.empty() || !call.response) continue;
      std::ifstream in(web / (call.path.substr(1) + ".json"), std::ios::binary);
      if (!in) continue;
      std::stringstream text;
      text << in.rdbuf();
      nlohmann::ordered_json fields = nlohmann::ordered_json::parse(text.str(), nullptr, false);
      if (!fields.is_object()) continue;
      RepeatLists(fields);
      // The envelope as the server writes it, then the call's own members.
      nlohmann::ordered_json body = {{"server_time", kServerTime},
                                     {"user_id", "dev-user-0001"},
                                     {"status", 0},
                                     {"message", ""},
                                     {"extra", nlohmann::ordered_json::object()}};
      for (auto& [key, value] : fields.items()) body[key] = value;
      Zov::DevServer::ResolveSampleTimes(body, kServerTime);
      out.push_back({call.response, body.dump()});
      bytes += out.back().body.size();
    }
    if (out.empty()) {
      std::fprintf(stderr, "call answers: no sample found under %s (run from the source folder)\n",
                   web.string().c_str());
      std::exit(1);
    }
    const size_t calls = out.size();
    const size_t setBytes = bytes;
    while (bytes < 1200000) {
      for (size_t i = 0; i < calls; ++i) out.push_back(out[i]);
      bytes += setBytes;
    }
    std::fprintf(stderr, "call answers: %zu calls' answers, %zu in all, %.2f MB\n", calls, out.size(),
                 static_cast<double>(bytes) / 1e6);
    return out;
  }();
  return answers;
}

int64_t Bytes() {
  int64_t n = 0;
  for (const auto& a : Answers()) n += static_cast<int64_t>(a.body.size());
  return n;
}

void BM_AnswersSimdjsonParse(benchmark::State& state) {
  const auto& answers = Answers();
  simdjson::dom::parser parser;
  for (auto _ : state) {
    for (const auto& a : answers) {
      simdjson::dom::element root;
      auto error = parser.parse(a.body).get(root);
      benchmark::DoNotOptimize(error);
      benchmark::DoNotOptimize(root);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Bytes());
}
BENCHMARK(BM_AnswersSimdjsonParse);

void BM_AnswersSimdjsonParseAndWalk(benchmark::State& state) {
  const auto& answers = Answers();
  simdjson::dom::parser parser;
  for (auto _ : state) {
    for (const auto& a : answers) {
      simdjson::dom::element root;
      auto error = parser.parse(a.body).get(root);
      benchmark::DoNotOptimize(error);
      uint64_t sum = ZovBench::Walk(root);
      benchmark::DoNotOptimize(sum);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Bytes());
}
BENCHMARK(BM_AnswersSimdjsonParseAndWalk);

void BM_AnswersNlohmannParse(benchmark::State& state) {
  const auto& answers = Answers();
  for (auto _ : state) {
    for (const auto& a : answers) {
      nlohmann::json j = nlohmann::json::parse(a.body);
      benchmark::DoNotOptimize(j);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Bytes());
}
BENCHMARK(BM_AnswersNlohmannParse);

// What the client does with each answer: the call's response record read by
// the one generic mapper (the parse included).
void BM_AnswersRecordMapping(benchmark::State& state) {
  const auto& answers = Answers();
  Zov::X::XJsonActivator activator;
  for (auto _ : state) {
    for (const auto& a : answers) {
      auto record = Zov::X::detail::ReadOne(*a.response, a.body, &activator);
      benchmark::DoNotOptimize(record);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Bytes());
}
BENCHMARK(BM_AnswersRecordMapping);

}  // namespace

ZOV_BENCH_RATIOS_MAIN({"BM_AnswersRecordMapping", "BM_AnswersSimdjsonParse", "mapping / simdjson parse", 2.0},
                      {"BM_AnswersSimdjsonParseAndWalk", "BM_AnswersSimdjsonParse", "parse + bare walk / parse", 0.0},
                      {"BM_AnswersRecordMapping", "BM_AnswersSimdjsonParseAndWalk", "mapping / parse + bare walk",
                       0.0},
                      {"BM_AnswersRecordMapping", "BM_AnswersNlohmannParse", "mapping / nlohmann-json parse", 0.0})
