// Table loading against raw parsing of the same bytes: the sample table set
// (assets/tables, run from the source folder or with ZOV_SOURCE_DIR set) and
// generated large tables, each loaded with LoadTable and parsed by simdjson
// alone. Throughput is in bytes of table text per second.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench_ratios.h"
#include "core/x/json_value.h"
#include "data/tables/manager.h"
#include "data/tables/table_source.h"
#include "platform/engine/log.h"

namespace {

namespace fs = std::filesystem;
using Zov::Table::Manager;

struct TableText {
  std::string name;
  std::string text;
};

std::string SourceDir() {
  const char* dir = std::getenv("ZOV_SOURCE_DIR");
  return dir ? dir : ".";
}

// The texts as the client reads them (TableSource::GetTable: with room after
// each text for the parser's look-ahead, so a load copies nothing).
const std::vector<TableText>& SampleSet() {
  static const std::vector<TableText> set = [] {
    std::vector<TableText> out;
    const fs::path folder = fs::path(SourceDir()) / "assets" / "tables";
    Zov::Table::TableSource::SetBundleFolder(folder.string());
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (entry.path().extension() != ".txt") continue;
      const std::string name = entry.path().stem().string();
      out.push_back({name, Zov::Table::TableSource::GetTable(name)});
    }
    Zov::Table::TableSource::Reset();
    return out;
  }();
  return set;
}

// The same room for a generated text.
std::string WithRoom(std::string text) {
  text.reserve(text.size() + Zov::X::JsonDocument::kPadding);
  return text;
}

// About `bytes` of unit_ship rows with every column.
std::string ShipRows(size_t bytes) {
  std::string out = "[";
  for (int i = 0; out.size() < bytes; ++i) {
    if (i) out += ",\n";
    out += "{\"KEY\":" + std::to_string(100000 + i) + ",\"_NAME\":" + std::to_string(300000 + i % 100) +
           ",\"PREFAB\":\"ship_" + std::to_string(i % 50) +
           "_model\",\"TIME\":120,\"RESOURCES1\":500,\"RESOURCES2\":400,\"RESOURCES3\":100,\"RESOURCES4\":0,"
           "\"GRADE\":" + std::to_string(1 + i % 6) + ",\"KIND\":" + std::to_string(1 + i % 4) +
           ",\"BATTLE_TYPE\":11,\"CHECK\":0,\"REPAIR1\":10,\"REPAIR2\":8,\"REPAIR3\":2,\"REPAIR4\":0,"
           "\"REPAIR_TIME\":30,\"HP\":1200,\"DEF\":12.5,\"ATK\":85,\"SPEED\":9,\"CRI\":0.05,\"CRD\":150,"
           "\"LOADGE\":300,\"GET_POINT1\":0,\"GET_POINT2\":0,\"INF\":6.25,\"COST\":0.4,\"ABILITY1\":\"ship_atk_01\","
           "\"ABILITY2\":\"none\",\"ABILITY3\":\"none\",\"TYPE_ICON\":\"icon_ship_type_1\"}";
  }
  return out + "]";
}

// About `bytes` of language rows (every member kept as text besides the columns).
std::string StringRows(size_t bytes) {
  std::string out = "[";
  for (int i = 0; out.size() < bytes; ++i) {
    if (i) out += ",\n";
    out += "{\"KEY\":" + std::to_string(1000000 + i) +
           ",\"KOR\":\"\xea\xb2\x8c\xec\x9e\x84 \xed\x85\x8d\xec\x8a\xa4\xed\x8a\xb8 " + std::to_string(i) +
           "\",\"ENG\":\"Game text number " + std::to_string(i) + " with a few more words\",\"RUS\":\"\xd0\xa2\xd0\xb5"
           "\xd0\xba\xd1\x81\xd1\x82 " + std::to_string(i) + "\"}";
  }
  return out + "]";
}

const std::vector<TableText>& LargeSet() {
  static const std::vector<TableText> set = [] {
    std::vector<TableText> out;  // moved in, not copied from a list, so the room stays
    out.push_back({"unit_ship", WithRoom(ShipRows(40u << 20))});
    out.push_back({"string", WithRoom(StringRows(20u << 20))});
    return out;
  }();
  return set;
}

size_t TotalBytes(const std::vector<TableText>& set) {
  size_t bytes = 0;
  for (const auto& t : set) bytes += t.text.size();
  return bytes;
}

void Quiet() {
  Engine::LogSink::SetEcho(false);
  Engine::LogSink::SetListener(nullptr);
}

void LoadSet(benchmark::State& state, const std::vector<TableText>& set) {
  Quiet();
  if (set.empty()) {
    state.SkipWithError("no table texts (run from the source folder or set ZOV_SOURCE_DIR)");
    return;
  }
  // The tables are found once: the manager's load walks its list, it never looks names up.
  std::vector<Zov::Table::ITable*> tables;
  for (const auto& t : set) tables.push_back(Manager::Find(t.name));
  for (auto _ : state) {
    Zov::Table::TableLoadScope scope;  // as the table manager loads
    for (size_t i = 0; i < set.size(); ++i) {
      bool ok = tables[i]->LoadTable(set[i].text, false);
      benchmark::DoNotOptimize(ok);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(TotalBytes(set)));
}

// simdjson alone on the same bytes (already padded). Warm: one parser for the
// whole run; cold: a new parser per pass over the set, as a table load pass has.
void SimdjsonSet(benchmark::State& state, const std::vector<TableText>& set, bool warm) {
  simdjson::dom::parser warm_parser;
  std::vector<simdjson::padded_string> padded;
  for (const auto& t : set) padded.emplace_back(t.text);
  for (auto _ : state) {
    simdjson::dom::parser cold_parser;
    simdjson::dom::parser& parser = warm ? warm_parser : cold_parser;
    for (const auto& p : padded) {
      simdjson::dom::element root;
      auto error = parser.parse(p).get(root);
      benchmark::DoNotOptimize(error);
      benchmark::DoNotOptimize(root);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(TotalBytes(set)));
}

// The JSON facade's parse alone (simdjson plus the game's number rule), one
// document per pass over the set.
void FacadeSet(benchmark::State& state, const std::vector<TableText>& set) {
  for (auto _ : state) {
    Zov::X::JsonDocument document;
    for (const auto& t : set) {
      bool ok = document.Parse(t.text);
      benchmark::DoNotOptimize(ok);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(TotalBytes(set)));
}

void BM_LoadSampleSet(benchmark::State& state) { LoadSet(state, SampleSet()); }
void BM_SimdjsonSampleSet(benchmark::State& state) { SimdjsonSet(state, SampleSet(), true); }
void BM_SimdjsonColdSampleSet(benchmark::State& state) { SimdjsonSet(state, SampleSet(), false); }
void BM_FacadeSampleSet(benchmark::State& state) { FacadeSet(state, SampleSet()); }
void BM_LoadLargeSet(benchmark::State& state) { LoadSet(state, LargeSet()); }
void BM_SimdjsonLargeSet(benchmark::State& state) { SimdjsonSet(state, LargeSet(), true); }
void BM_SimdjsonColdLargeSet(benchmark::State& state) { SimdjsonSet(state, LargeSet(), false); }
void BM_FacadeLargeSet(benchmark::State& state) { FacadeSet(state, LargeSet()); }

BENCHMARK(BM_LoadSampleSet);
BENCHMARK(BM_SimdjsonSampleSet);
BENCHMARK(BM_SimdjsonColdSampleSet);
BENCHMARK(BM_FacadeSampleSet);
BENCHMARK(BM_LoadLargeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonLargeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonColdLargeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FacadeLargeSet)->Unit(benchmark::kMillisecond);

}  // namespace

ZOV_BENCH_RATIOS_MAIN({"BM_LoadSampleSet", "BM_SimdjsonSampleSet", "sample set: load / simdjson parse", 2.0},
                      {"BM_LoadSampleSet", "BM_FacadeSampleSet", "sample set: load / facade parse", 0.0},
                      {"BM_LoadLargeSet", "BM_SimdjsonColdLargeSet", "60 MB set: load / simdjson cold parse", 2.0},
                      {"BM_LoadLargeSet", "BM_SimdjsonLargeSet", "60 MB set: load / simdjson warm parse", 0.0},
                      {"BM_LoadLargeSet", "BM_FacadeLargeSet", "60 MB set: load / facade parse", 0.0})
