#pragma once
// A benchmark main that prints, after the usual table, each measured path
// beside its limit in the same run: the throughputs of both and their ratio.
// With --benchmark_repetitions=N the medians are compared (the machine is
// shared, so single runs vary); without, the one run of each.
//
//   ZOV_BENCH_RATIOS_MAIN({"BM_LoadSampleSet", "BM_SimdjsonSampleSet", "load vs simdjson parse", 2.0})
//
// A ratio is limit / path (how many times slower the path is); `goal` is the
// largest ratio the path aims at (0: none), printed beside it. Without a limit
// the path's own rate is printed against `goal` as the least rate.
#include <benchmark/benchmark.h>

#include "bench_errors.h"

#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace ZovBench {

struct Ratio {
  const char* path;
  const char* limit;  // null: the path against an absolute goal (its rate's unit)
  const char* label;
  double goal;  // the largest acceptable limit/path ratio, or the least rate without a limit; 0 for none
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool aggregate = run.run_type == Run::RT_Aggregate;
      if (aggregate && run.aggregate_name != "median") continue;
      const std::string name = run.run_name.function_name;
      double rate = 0.0;
      const char* unit = "";
      if (auto it = run.counters.find("bytes_per_second"); it != run.counters.end()) {
        rate = it->second.value / 1e6;
        unit = "MB/s";
      } else if (auto items = run.counters.find("items_per_second"); items != run.counters.end()) {
        rate = items->second.value / 1e3;
        unit = "k/s";
      }
      if (rate <= 0.0) continue;
      // A median replaces the single runs of the same benchmark.
      if (aggregate || !medians_.count(name)) rates_[name] = {rate, unit};
      if (aggregate) medians_[name] = true;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    char line[256];
    std::snprintf(line, sizeof line, "\n%-44s %14s %14s %8s %6s\n", "path against its limit (this run)", "path",
                  "limit", "ratio", "goal");
    out << line;
    for (const Ratio& ratio : ratios_) {
      auto path = rates_.find(ratio.path);
      if (path == rates_.end()) continue;
      if (ratio.limit == nullptr) {
        std::snprintf(line, sizeof line, "%-44s %9.1f %-4s %14s %8s %6.0f%s\n", ratio.label, path->second.rate,
                      path->second.unit, "-", "-", ratio.goal, path->second.rate < ratio.goal ? "  not met" : "");
        out << line;
        continue;
      }
      auto limit = rates_.find(ratio.limit);
      if (limit == rates_.end()) continue;
      const double times = limit->second.rate / path->second.rate;
      char goal[16] = "-";
      if (ratio.goal > 0.0) std::snprintf(goal, sizeof goal, "%.2fx", ratio.goal);
      std::snprintf(line, sizeof line, "%-44s %9.1f %-4s %9.1f %-4s %7.2fx %6s%s\n", ratio.label,
                    path->second.rate, path->second.unit, limit->second.rate, limit->second.unit, times, goal,
                    ratio.goal > 0.0 && times > ratio.goal ? "  not met" : "");
      out << line;
    }
    out.flush();
  }

 private:
  struct Rate {
    double rate;
    const char* unit;
  };
  std::vector<Ratio> ratios_;
  std::map<std::string, Rate> rates_;
  std::map<std::string, bool> medians_;
};

inline int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios) {
  WatchErrors();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return ErrorVerdict(0);
}

}  // namespace ZovBench

#define ZOV_BENCH_RATIOS_MAIN(...) \
  int main(int argc, char** argv) { return ZovBench::RunWithRatios(argc, argv, {__VA_ARGS__}); }
