#pragma once
// Every benchmark program fails when its run logs an error: a figure taken
// over a path that failed (a conversion that threw, a screen built half, a
// call that timed out) measures the failure, not the path. The watch counts
// the error, exception and assert lines of the engine's log, prints the first
// few as they come (the rest only counted, so a failing loop does not drown
// the table), and the program's exit code says whether any came.
//
//   int main(int argc, char** argv) {
//     ZovBench::WatchErrors();
//     ... run ...
//     return ZovBench::ErrorVerdict(0);
//   }
//
// or ZOV_BENCH_MAIN() in place of BENCHMARK_MAIN(). A benchmark that silences
// the log sets the echo off and leaves the listener in place.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "platform/engine/log.h"

namespace ZovBench {

inline std::atomic<long>& ErrorLines() {
  static std::atomic<long> count{0};
  return count;
}

inline constexpr long kErrorLinesShown = 5;

inline void WatchErrors() {
  ErrorLines() = 0;
  Engine::LogSink::SetListener([](Engine::LogLevel level, const std::string& text) {
    if (level == Engine::LogLevel::Log || level == Engine::LogLevel::Warning) return;
    const long n = ++ErrorLines();
    if (n <= kErrorLinesShown) {
      std::fprintf(stderr, "[%s] %s\n", Engine::LogLevelName(level), text.c_str());
    }
  });
}

// `code` when the run logged no error line; otherwise 1, with the count.
inline int ErrorVerdict(int code) {
  Engine::LogSink::SetListener(nullptr);
  const long n = ErrorLines().load();
  if (n == 0) return code;
  std::fprintf(stderr, "benchmark failed: %ld error line%s logged during the run (the first %ld shown above)\n", n,
               n == 1 ? "" : "s", n < kErrorLinesShown ? n : kErrorLinesShown);
  return 1;
}

inline int RunWatched(int argc, char** argv) {
  WatchErrors();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return ErrorVerdict(0);
}

}  // namespace ZovBench

#define ZOV_BENCH_MAIN() \
  int main(int argc, char** argv) { return ZovBench::RunWatched(argc, argv); }
