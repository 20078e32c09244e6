// Table loading against raw parsing of the same bytes: the sample table set
// (assets/tables, run from the source folder or with ZOV_SOURCE_DIR set) and
// generated large tables, each loaded with LoadTable and parsed by simdjson
// alone. For the sample set, floors between them: the parse with a bare walk
// of every value, and the walk with the rows any loader must make; each once
// through the parsed tree and once through the one-pass reader.
// Throughput is in bytes of table text per second.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "bench_ratios.h"
#include <nlohmann/json.hpp>
#include <algorithm>
#include <climits>
#include <cstdint>

#include "tape_walk.h"
#include "core/x/record.h"
#include "core/x/json_value.h"
#include "data/tables/column_text.h"
#include "data/tables/manager_decl.h"
#include "data/tables/one_pass_loader.h"
#include "data/tables/x_json_table.h"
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
    std::vector<TableText> out;
    out.push_back({"unit_ship", ShipRows(40u << 20)});
    out.push_back({"string", StringRows(20u << 20)});
    // The same room as a text read from a file, given where the texts stay.
    for (auto& t : out) t.text.reserve(t.text.size() + Zov::X::JsonDocument::kPadding);
    return out;
  }();
  return set;
}

// About 60 MB made of the real sample tables: every table's rows repeated
// (the same number of times for every table, so the set keeps the sample's mix
// of columns, types and texts), members in the tables' own order. A row's
// first member, where it is an integer key, is moved by the table's key span
// each copy, so the keys stay unique as the load expects them.
const std::vector<TableText>& RealLargeSet() {
  static const std::vector<TableText> set = [] {
    size_t sampleBytes = 0;
    for (const auto& t : SampleSet()) sampleBytes += t.text.size();
    const size_t copies = sampleBytes ? (60u << 20) / sampleBytes : 0;
    std::vector<TableText> out;
    for (const auto& t : SampleSet()) {
      auto rows = nlohmann::ordered_json::parse(t.text, nullptr, false);
      if (!rows.is_array()) continue;
      int64_t low = INT64_MAX, high = INT64_MIN;
      for (const auto& row : rows) {
        if (!row.is_object() || row.empty() || !row.begin()->is_number_integer()) continue;
        low = std::min(low, row.begin()->get<int64_t>());
        high = std::max(high, row.begin()->get<int64_t>());
      }
      const int64_t span = high >= low ? high - low + 1 : 0;
      const bool moveKeys = span > 0 && high + span * static_cast<int64_t>(copies) < INT32_MAX;
      nlohmann::ordered_json big = nlohmann::ordered_json::array();
      for (size_t c = 0; c < copies; ++c) {
        for (auto row : rows) {
          if (moveKeys && row.is_object() && !row.empty() && row.begin()->is_number_integer()) {
            *row.begin() = row.begin()->get<int64_t>() + span * static_cast<int64_t>(c);
          }
          big.push_back(std::move(row));
        }
      }
      out.push_back({t.name, big.dump()});
      out.back().text.reserve(out.back().text.size() + Zov::X::JsonDocument::kPadding);
    }
    return out;
  }();
  return set;
}

size_t TotalBytes(const std::vector<TableText>& set) {
  size_t bytes = 0;
  for (const auto& t : set) bytes += t.text.size();
  return bytes;
}

void Quiet() { Engine::LogSink::SetEcho(false); }

// `fresh`: each pass loads into empty tables, as the client's start does (it
// loads each table once); the previous pass's rows are destroyed outside the
// timing. Otherwise each pass is a reload, which destroys them inside it.
// `warm_scope`: one load scope for the whole run, its parser grown by one
// untimed pass first, so that the passes parse as the warm floor does; this
// separates the load's own work from the growth of a new scope's parser,
// which every pass of the others (and the client's one start) pays.
void LoadSet(benchmark::State& state, const std::vector<TableText>& set, bool fresh = false,
             bool warm_scope = false) {
  Quiet();
  if (set.empty()) {
    state.SkipWithError("no table texts (run from the source folder or set ZOV_SOURCE_DIR)");
    return;
  }
  // The tables are found once: the manager's load walks its list, it never looks names up.
  std::vector<Zov::Table::ITable*> tables;
  for (const auto& t : set) tables.push_back(Manager::Find(t.name));
  std::optional<Zov::Table::TableLoadScope> kept;
  if (warm_scope) {
    kept.emplace();
    for (size_t i = 0; i < set.size(); ++i) benchmark::DoNotOptimize(tables[i]->LoadTable(set[i].text, false));
  }
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      for (Zov::Table::ITable* table : tables) table->ResetTable();
      state.ResumeTiming();
    }
    std::optional<Zov::Table::TableLoadScope> scope;  // a new one per pass, as the table manager loads
    if (!kept) scope.emplace();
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
  // The warm floor is warmed the same way before every measurement: one
  // untimed pass sizes the reused parser for the set's largest text, whatever
  // ran before it in this process.
  if (warm) {
    for (const auto& p : padded) {
      simdjson::dom::element root;
      auto error = warm_parser.parse(p).get(root);
      benchmark::DoNotOptimize(error);
    }
  }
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

// The parse with the reused parser, then every value's type and payload read
// once: no row, no name, no conversion.
void WalkSet(benchmark::State& state, const std::vector<TableText>& set) {
  simdjson::dom::parser parser;
  std::vector<simdjson::padded_string> padded;
  for (const auto& t : set) padded.emplace_back(t.text);
  for (auto _ : state) {
    for (const auto& p : padded) {
      simdjson::dom::element root;
      auto error = parser.parse(p).get(root);
      benchmark::DoNotOptimize(error);
      uint64_t sum = ZovBench::Walk(root);
      benchmark::DoNotOptimize(sum);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(TotalBytes(set)));
}

// What a loader reaches of a table besides its public face: the row store, the
// row class's factory and the key column, the same virtual calls LoadTable
// makes. Reached through a pointer to member formed in a derived class, so the
// table header stays as it is.
template <typename K>
struct TableParts : Zov::Table::XJsonTableBase<K> {
  using Base = Zov::Table::XJsonTableBase<K>;
  using Store = Zov::Table::TableStore<K>;
  static Store& RowsOf(Base& table) {
    return (table.*static_cast<Store& (Base::*)()>(&TableParts::Rows))();
  }
  static typename Store::RowPtr NewRowOf(const Base& table, Zov::Table::RowArena& arena) {
    return (table.*(&TableParts::NewRow))(arena);
  }
  static const char* KeyColumnOf(const Base& table) { return (table.*(&TableParts::KeyColumn))(); }
};

// One table of the set as the rows floor sees it: its manager object, its key
// field, and for each row object the position of its key member (found before
// the timing: the floor matches no name), -1 for none.
template <typename K>
struct FloorTable {
  Zov::Table::XJsonTableBase<K>* table = nullptr;
  const Zov::X::FieldInfo* key = nullptr;
  std::vector<int> key_member;
};

template <typename K>
bool PrepareFloor(Zov::Table::ITable* table, std::string_view text, FloorTable<K>& out) {
  out.table = dynamic_cast<Zov::Table::XJsonTableBase<K>*>(table);
  if (out.table == nullptr) return false;
  const char* column = TableParts<K>::KeyColumnOf(*out.table);
  out.key = out.table->RowInfo().FindField(column);
  if (out.key == nullptr) return false;
  if constexpr (std::is_same_v<K, std::string>) {
    // Text keys are text columns.
    if (&out.key->Type() != &Zov::X::TypeOpsOf<Zov::Table::ColumnText>()) return false;
  } else if (&out.key->Type() != &Zov::X::TypeOpsOf<K>()) {
    return false;
  }
  simdjson::dom::parser parser;
  simdjson::dom::array rows;
  if (parser.parse(simdjson::padded_string(text)).get(rows)) return false;
  for (simdjson::dom::element row : rows) {
    int at = -1, i = 0;
    for (auto member : simdjson::dom::object(row)) {
      const bool fits = std::is_same_v<K, int32_t> ? member.value.is_int64() : member.value.is_string();
      if (member.key == column && fits) at = i;
      ++i;
    }
    out.key_member.push_back(at);
  }
  return true;
}

// The least any loader of these tables does beyond the walk, with no member
// matched and no value converted: the table's rows cleared as a reload clears
// them (their destructors run, the arena is given back), the store reserved
// for the text's rows, each row made by its class's factory in the table's own
// row memory, its key member given the key's value from the text (a text-keyed
// row without a key is not made, as a load skips it), the key read back from
// the row and the row put in the key index under it. What it leaves out is the
// loader's own work: the checks of the text's shape, each member's column
// found by name, every value converted and checked into its column, the
// language rows' member copies, the error lines.
template <typename K>
void MakeRows(FloorTable<K>& floor, simdjson::dom::array objects, uint64_t& sum) {
  auto& rows = TableParts<K>::RowsOf(*floor.table);
  rows.Clear();
  rows.Reserve(objects.size());
  size_t index = 0;
  for (simdjson::dom::element object : objects) {
    const int key_member = floor.key_member[index++];
    typename TableParts<K>::Store::RowPtr row;
    if (std::is_same_v<K, int32_t> || key_member >= 0) row = TableParts<K>::NewRowOf(*floor.table, rows.Arena());
    int i = 0;
    for (auto member : simdjson::dom::object(object)) {
      sum += member.key.size() + ZovBench::Walk(member.value);
      if (i++ != key_member) continue;
      void* key = floor.key->Get(*row);
      if constexpr (std::is_same_v<K, int32_t>) {
        *static_cast<int32_t*>(key) = static_cast<int32_t>(int64_t(member.value.get_int64()));
      } else {
        static_cast<Zov::Table::ColumnText*>(key)->StoreLoaded(std::string_view(member.value.get_string()), rows.Arena());
      }
    }
    if (!row) continue;
    K key = row->GetKey();
    rows.Set(std::move(key), std::move(row));
  }
}

// The tables of a set ready for a rows floor: each keyed by number or by text.
struct FloorEntry {
  FloorTable<int32_t> by_number;
  FloorTable<std::string> by_text;
};

bool PrepareFloorSet(benchmark::State& state, const std::vector<TableText>& set, std::vector<FloorEntry>& tables) {
  tables.resize(set.size());
  for (size_t i = 0; i < set.size(); ++i) {
    Zov::Table::ITable* table = Manager::Find(set[i].name);
    if (!PrepareFloor(table, set[i].text, tables[i].by_number) && !PrepareFloor(table, set[i].text, tables[i].by_text)) {
      state.SkipWithError(("no key column to fill in " + set[i].name).c_str());
      return false;
    }
  }
  return true;
}

void RowsFloorSet(benchmark::State& state, const std::vector<TableText>& set) {
  Quiet();
  std::vector<FloorEntry> tables;
  if (!PrepareFloorSet(state, set, tables)) return;
  simdjson::dom::parser parser;
  std::vector<simdjson::padded_string> padded;
  for (const auto& t : set) padded.emplace_back(t.text);
  for (auto _ : state) {
    uint64_t sum = 0;
    for (size_t i = 0; i < padded.size(); ++i) {
      simdjson::dom::array objects;
      auto error = parser.parse(padded[i]).get(objects);
      benchmark::DoNotOptimize(error);
      if (tables[i].by_number.table != nullptr) {
        MakeRows(tables[i].by_number, objects, sum);
      } else {
        MakeRows(tables[i].by_text, objects, sum);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(TotalBytes(set)));
  Manager::Reset();  // the tables hold rows of default columns: leave them fresh
}

// The one-pass reader over the same bytes: every value read once as it is
// met (ZovBench::WalkOnePassRows), one reused parser, no tree.
void OnePassWalkSet(benchmark::State& state, const std::vector<TableText>& set) {
  simdjson::ondemand::parser parser;
  std::vector<simdjson::padded_string> padded;
  for (const auto& t : set) padded.emplace_back(t.text);
  for (auto _ : state) {
    for (const auto& p : padded) {
      simdjson::ondemand::document document;
      uint64_t sum = 0;
      if (!parser.iterate(p).get(document)) sum = ZovBench::WalkOnePassRows(document);
      benchmark::DoNotOptimize(sum);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(TotalBytes(set)));
}

// The loader's scanner over the same bytes (each text read in place, with
// its room): every member's name and value read, no plan, no row.
void ScanWalkSet(benchmark::State& state, const std::vector<TableText>& set) {
  for (auto _ : state) {
    for (const auto& t : set) {
      size_t members = Zov::Table::OnePassScanWalk(t.text.data(), t.text.size());
      benchmark::DoNotOptimize(members);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(TotalBytes(set)));
}

// MakeRows through the one-pass reader: the same rows made, each row's
// members read as the reader meets them.
template <typename K>
void MakeRowsOnePass(FloorTable<K>& floor, simdjson::ondemand::array objects, size_t count, uint64_t& sum) {
  auto& rows = TableParts<K>::RowsOf(*floor.table);
  rows.Clear();
  rows.Reserve(count);
  size_t index = 0;
  for (auto element : objects) {
    simdjson::ondemand::object object;
    if (element.get_object().get(object) || index >= floor.key_member.size()) return;
    const int key_member = floor.key_member[index++];
    typename TableParts<K>::Store::RowPtr row;
    if (std::is_same_v<K, int32_t> || key_member >= 0) row = TableParts<K>::NewRowOf(*floor.table, rows.Arena());
    int i = 0;
    for (auto member : object) {
      std::string_view name;
      simdjson::ondemand::value value;
      if (member.unescaped_key().get(name) || member.value().get(value)) return;
      sum += name.size();
      if (i++ != key_member) {
        sum += ZovBench::WalkOnePassValue(value);
        continue;
      }
      void* key = floor.key->Get(*row);
      if constexpr (std::is_same_v<K, int32_t>) {
        int64_t number = 0;
        if (value.get_int64().get(number)) return;
        *static_cast<int32_t*>(key) = static_cast<int32_t>(number);
      } else {
        std::string_view text;
        if (value.get_string().get(text)) return;
        static_cast<Zov::Table::ColumnText*>(key)->StoreLoaded(text, rows.Arena());
      }
    }
    if (!row) continue;
    K key = row->GetKey();
    rows.Set(std::move(key), std::move(row));
  }
}

void OnePassRowsFloorSet(benchmark::State& state, const std::vector<TableText>& set) {
  Quiet();
  std::vector<FloorEntry> tables;
  if (!PrepareFloorSet(state, set, tables)) return;
  simdjson::ondemand::parser parser;
  std::vector<simdjson::padded_string> padded;
  for (const auto& t : set) padded.emplace_back(t.text);
  for (auto _ : state) {
    uint64_t sum = 0;
    for (size_t i = 0; i < padded.size(); ++i) {
      simdjson::ondemand::document document;
      simdjson::ondemand::array objects;
      if (parser.iterate(padded[i]).get(document) || document.get_array().get(objects)) continue;
      if (tables[i].by_number.table != nullptr) {
        MakeRowsOnePass(tables[i].by_number, objects, tables[i].by_number.key_member.size(), sum);
      } else {
        MakeRowsOnePass(tables[i].by_text, objects, tables[i].by_text.key_member.size(), sum);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(TotalBytes(set)));
  Manager::Reset();  // the tables hold rows of default columns: leave them fresh
}

void BM_LoadSampleSet(benchmark::State& state) { LoadSet(state, SampleSet()); }
void BM_OnePassWalkSampleSet(benchmark::State& state) { OnePassWalkSet(state, SampleSet()); }
void BM_ScanWalkSampleSet(benchmark::State& state) { ScanWalkSet(state, SampleSet()); }
void BM_OnePassRowsFloorSampleSet(benchmark::State& state) { OnePassRowsFloorSet(state, SampleSet()); }
void BM_OnePassWalkRealLargeSet(benchmark::State& state) { OnePassWalkSet(state, RealLargeSet()); }
void BM_WalkSampleSet(benchmark::State& state) { WalkSet(state, SampleSet()); }
void BM_RowsFloorSampleSet(benchmark::State& state) { RowsFloorSet(state, SampleSet()); }
void BM_SimdjsonSampleSet(benchmark::State& state) { SimdjsonSet(state, SampleSet(), true); }
void BM_SimdjsonColdSampleSet(benchmark::State& state) { SimdjsonSet(state, SampleSet(), false); }
void BM_FacadeSampleSet(benchmark::State& state) { FacadeSet(state, SampleSet()); }
void BM_LoadLargeSet(benchmark::State& state) { LoadSet(state, LargeSet()); }
void BM_SimdjsonLargeSet(benchmark::State& state) { SimdjsonSet(state, LargeSet(), true); }
void BM_SimdjsonColdLargeSet(benchmark::State& state) { SimdjsonSet(state, LargeSet(), false); }
void BM_FacadeLargeSet(benchmark::State& state) { FacadeSet(state, LargeSet()); }
void BM_LoadRealLargeSet(benchmark::State& state) { LoadSet(state, RealLargeSet()); }
void BM_LoadRealLargeSetFresh(benchmark::State& state) { LoadSet(state, RealLargeSet(), true); }
void BM_LoadRealLargeSetFreshWarmScope(benchmark::State& state) { LoadSet(state, RealLargeSet(), true, true); }
void BM_SimdjsonColdRealLargeSet(benchmark::State& state) { SimdjsonSet(state, RealLargeSet(), false); }
void BM_SimdjsonRealLargeSet(benchmark::State& state) { SimdjsonSet(state, RealLargeSet(), true); }

BENCHMARK(BM_LoadSampleSet);
BENCHMARK(BM_WalkSampleSet);
BENCHMARK(BM_RowsFloorSampleSet);
BENCHMARK(BM_OnePassWalkSampleSet);
BENCHMARK(BM_ScanWalkSampleSet);
BENCHMARK(BM_OnePassRowsFloorSampleSet);
BENCHMARK(BM_SimdjsonSampleSet);
BENCHMARK(BM_SimdjsonColdSampleSet);
BENCHMARK(BM_FacadeSampleSet);
BENCHMARK(BM_LoadLargeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonLargeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonColdLargeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FacadeLargeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRealLargeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRealLargeSetFresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRealLargeSetFreshWarmScope)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonColdRealLargeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonRealLargeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnePassWalkRealLargeSet)->Unit(benchmark::kMillisecond);

}  // namespace

ZOV_BENCH_RATIOS_MAIN({"BM_LoadSampleSet", "BM_SimdjsonSampleSet", "sample set: load / simdjson parse", 2.0},
                      {"BM_LoadSampleSet", "BM_FacadeSampleSet", "sample set: load / facade parse", 0.0},
                      {"BM_WalkSampleSet", "BM_SimdjsonSampleSet", "sample set: parse + bare walk / parse", 0.0},
                      {"BM_RowsFloorSampleSet", "BM_SimdjsonSampleSet", "sample set: parse + walk + rows made / parse",
                       0.0},
                      {"BM_LoadSampleSet", "BM_RowsFloorSampleSet", "sample set: load / parse + walk + rows made", 0.0},
                      {"BM_OnePassWalkSampleSet", "BM_SimdjsonSampleSet", "sample set: one-pass walk / parse", 0.0},
                      {"BM_OnePassRowsFloorSampleSet", "BM_SimdjsonSampleSet",
                       "sample set: one-pass walk + rows made / parse", 0.0},
                      {"BM_ScanWalkSampleSet", "BM_SimdjsonSampleSet", "sample set: the loader's scanner walk / parse", 0.0},
                      {"BM_LoadLargeSet", "BM_SimdjsonColdLargeSet", "60 MB set: load / simdjson cold parse", 2.0},
                      {"BM_LoadLargeSet", "BM_SimdjsonLargeSet", "60 MB set: load / simdjson warm parse", 0.0},
                      {"BM_LoadLargeSet", "BM_FacadeLargeSet", "60 MB set: load / facade parse", 0.0},
                      {"BM_LoadRealLargeSet", "BM_SimdjsonColdRealLargeSet",
                       "60 MB of the sample tables: load / simdjson cold parse", 2.0},
                      {"BM_LoadRealLargeSet", "BM_SimdjsonRealLargeSet",
                       "60 MB of the sample tables: load / simdjson warm parse", 2.0},
                      {"BM_LoadRealLargeSetFresh", "BM_SimdjsonRealLargeSet",
                       "60 MB of the sample tables, into empty tables: load / warm parse", 2.0},
                      {"BM_LoadRealLargeSetFresh", "BM_SimdjsonColdRealLargeSet",
                       "60 MB of the sample tables, into empty tables: load / cold parse", 0.0},
                      {"BM_LoadRealLargeSetFreshWarmScope", "BM_SimdjsonRealLargeSet",
                       "the same with the scope's parser grown: load / warm parse", 0.0},
                      {"BM_OnePassWalkRealLargeSet", "BM_SimdjsonRealLargeSet",
                       "60 MB of the sample tables: one-pass walk / warm parse", 0.0})
