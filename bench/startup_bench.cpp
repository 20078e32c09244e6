// The session start as the client runs it today (the development sequence),
// against the development server in this process on loopback, with the full
// sample table set: from the process start to the end of the session start
// (the sequence's Finish), and the share of the table step in it.
//
// With --lobby it times the client's whole start as zov-client runs it (the
// logo, the intro's gateway steps, the platform login, the session start and
// the switch to the home base) from the process start to the home base's
// LoadEnd, with the frame clock fixed at 1/30 s a frame as `zov-client
// --fast` has it (the timed waits of the logo and the popups count frames,
// not seconds), and the share of the table loading in it.
//
// With --lobby --frames N it goes on to time N frames of the home base as the
// client shows it after LoadEnd (the sample account's modules, the roaming
// ships and the HUD), each frame's time and heap allocations (at least the
// frames in which every carousel of the HUD turns once, and each that turns
// must have turned, or the run fails); with --field
// too, it then goes on to the galaxy map as `zov-client --field` does (the
// map button, the map's LoadEnd, the zones in view loaded, a fleet followed)
// over a galaxy of about 20,000 entities (the development server's most),
// crowded around the player's station so that the view holds about 205 of
// them with about 57 fleets under way, and times N frames of the map with its
// HUD following a fleet, then N more with the camera still. At the home base
// and on the map it prints the process's peak resident memory (VmHWM), with
// the resident memory once the development server had started, which the
// client's figure includes (the server runs in this process). With
// --settle SECONDS the game clock first runs that long, untimed, before the
// home base's frames and before the still camera's, so that the game's first
// answers to the server fall before the window.
//
// Run from the source folder (or with ZOV_SOURCE_DIR set); one start per
// process, so run it a few times and take the median:
//   for i in 1 2 3 4 5; do build/release/bench/startup_bench; done
//   for i in 1 2 3 4 5; do build/release/bench/startup_bench --lobby; done
//   build/release/bench/startup_bench --lobby --frames 600 --field
//   build/release/bench/startup_bench --lobby --frames 600 --field --settle 60
// With ZOV_SLOW_FRAMES=N each run of frames also prints its N slowest frames
// (wall clock, this thread's CPU time, allocations, structure changes) and
// the frame with the most CPU time.
// The table step is timed from the first table text asked for to the end of
// the step (the listeners registered after it are included, they are small);
// the tables are then loaded once more alone from the unpacked archive, as a
// check of the load's own time.
#include "alloc_counter.h"
#include "bench_errors.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>
#include <unistd.h>

#include "core/ui/ui_seam.h"
#include "data/tables/manager_decl.h"
#include "devserver/dev_server.h"
#include "net/auth_certification.h"
#include "net/auth_connection_service.h"
#include "net/auth_manager.h"
#include "net/socket/socket_manager.h"
#include "net/socket/tcp_network.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/net/http.h"
#include "data/tables/table_services.h"
#include "startup/client/client_run.h"
#include "startup/client/field_run.h"
#include "startup/client/run_clock.h"
#include "startup/mode/game_mode_manager.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/sector_manager.h"
#include "startup/session/dev_auth.h"
#include "startup/session/session_services.h"
#include "screens/store/promotion/ui_popup_promotion.h"
#include "ui/hud/briefing/ui_popup_daily_briefing.h"
#include "ui/hud/mainframe/banner_carousel.h"
#include "data/tables/game_config_table.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Seconds since this process started, from /proc (clock ticks, 10 ms steps).
double SinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1.0;
  size_t field = 3;  // the state, the first field after the name
  size_t at = close + 2;
  unsigned long long start = 0;
  while (at < text.size() && field < 22) {
    at = text.find(' ', at) + 1;
    ++field;
  }
  start = std::strtoull(text.c_str() + at, nullptr, 10);
  std::ifstream uptime_file("/proc/uptime");
  double uptime = 0.0;
  uptime_file >> uptime;
  return uptime - static_cast<double>(start) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

std::string SourceDir() {
  const char* dir = std::getenv("ZOV_SOURCE_DIR");
  return dir ? dir : ".";
}

// After each untimed frame of the start-up and the map's opening. The loop's
// clock runs 1/30 s a frame however short the frame, so on a busy or pinned
// core it runs far ahead of the server's threads: the socket's connect
// time-out (10 s on the loop's clock) could pass in a few hundred quick
// frames before the server in this process had run at all. While a connect
// is under way the loop waits for it in real time; otherwise it gives the
// server's threads the core between frames.
void LetTheServerRun() {
  auto& socket = Zov::Net::Socket::Manager::Transport();
  for (int waited = 0; socket.IsConnecting() && !socket.Connected() && waited < 2000; ++waited) {
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  if (Engine::Net::Http::ActiveCount() > 0) {
    Engine::Net::Http::Client().WaitForActivity(5);
  } else {
    ::sched_yield();
  }
}

// The process's resident memory from /proc/self/status: its peak so far
// (VmHWM) and now (VmRSS), in MB; the development server shares the process,
// so `server` (the resident memory once it had started) is printed beside them.
double StatusMegabytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(status, line)) {
    if (line.compare(0, prefix.size(), prefix) == 0) return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024.0;
  }
  return -1.0;
}

double g_serverResidentMb = 0.0;

void PrintMemory(const char* where) {
  std::printf("  peak resident memory %s: %.1f MB (resident now %.1f MB; %.1f MB once the server had started)\n", where,
              StatusMegabytes("VmHWM"), StatusMegabytes("VmRSS"), g_serverResidentMb);
}

struct FrameRun {
  int frames = 0;     // frames to time after LoadEnd (0: none)
  bool field = false;  // then go on to the galaxy map and time as many there
  // Seconds of the game clock stepped, untimed, before the home base's and the
  // still camera's frames: what lands in those first seconds (the home base's
  // first picture downloads, a work-bench task that finishes and its call to
  // the server) then falls before the window, and the window is the still frame.
  double settle = 0.0;
};

// Steps the loop on the fixed clock for `seconds`, untimed.
void StepUntimed(double seconds, Engine::FakeClock& clock) {
  for (int i = 0; i < static_cast<int>(seconds * 30.0); ++i) {
    clock.Advance(1.0 / 30.0);
    Engine::FrameLoop::Main().Step();
    LetTheServerRun();
  }
}

// The calling thread's CPU time: a frame whose wall time is long but whose
// CPU time is not was waiting for the core, not working.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Steps `count` frames of the loop on the fixed clock, each timed alone, and
// prints the median, the 90th and 95th percentiles, the slowest and the heap
// allocations a frame. A frame in which the socket handed a packet over (a
// server notice, the keep-alive's answer) has something changing: its
// allocations are the packet's (its inflating, its record, what the record
// changes) and are counted apart, as are the frames with a web transfer
// under way (a picture downloaded and saved). In a still world the other frames should
// allocate nothing: the count of those that did is returned, with the frames
// that changed the scene's structure and their allocations. The server in
// this process answers on the loop's frames too, as it does for the start-up.
struct FrameCounts {
  int allocating = 0;  // still frames that allocated
  // The frames that changed the scene's structure: each one's place in the
  // run and its allocations.
  std::vector<std::pair<int, uint64_t>> restructured;
};
FrameCounts TimeFrames(const char* what, int count, Engine::FakeClock& clock) {
  std::vector<double> times;
  times.reserve(static_cast<size_t>(count));
  // ZOV_ALLOC_SAMPLES=N: keep the call stack of every N-th allocation of
  // these frames and print them (stderr) for addr2line.
  const char* sample = std::getenv("ZOV_ALLOC_SAMPLES");
  if (sample) ZovBench::StartSampling(std::strtoull(sample, nullptr, 10));
  const uint64_t structureBefore = Engine::SceneObject::structureVersion();
  const uint64_t before = ZovBench::Allocations();
  const uint64_t beforeAll = ZovBench::AllThreadsAllocations();
  // ZOV_SLOW_FRAMES=N: print the N slowest frames, each with its place in
  // the run and its own allocations and structure changes, to tell work
  // done in a frame (an answer handled, a pool grown) from a frame the
  // machine took away.
  const char* slow = std::getenv("ZOV_SLOW_FRAMES");
  struct FrameFacts {
    double seconds, cpuSeconds;  // the wall clock's, this thread's CPU time
    int index;
    uint64_t allocations, structureChanges;
  };
  std::vector<FrameFacts> facts;
  if (slow) facts.reserve(static_cast<size_t>(count));
  int allocating = 0;    // frames without a socket packet or web transfer that allocated
  int socketFrames = 0;  // frames that handled a socket packet or had a web transfer under way
  uint64_t socketAllocations = 0;
  // Frames whose scene structure changed (an object made, moved or gone:
  // a pool that grows, as the roaming ships' does when a ship of a kind is
  // sent while every ship of that kind already flies) are a change too.
  int restructuredFrames = 0;
  uint64_t restructuredAllocations = 0;
  FrameCounts counts;
  const auto& socket = Zov::Net::Socket::Manager::Transport();
  for (int i = 0; i < count; ++i) {
    // The server's threads get the core between frames, not in the middle
    // of a timed one, where they would count as the client's time.
    ::sched_yield();
    clock.Advance(1.0 / 30.0);
    const uint64_t allocationsAt = ZovBench::Allocations();
    const uint64_t packetsAt = socket.HandedOverCount();
    // A web transfer under way (an event picture the banner shows for the
    // first time, downloaded and saved) is something changing too.
    const bool transferAt = Engine::Net::Http::ActiveCount() > 0;
    const uint64_t structureAt = Engine::SceneObject::structureVersion();
    const double cpuAt = slow ? ThreadCpuSeconds() : 0.0;
    const Clock::time_point start = Clock::now();
    Engine::FrameLoop::Main().Step();
    times.push_back(Seconds(Clock::now() - start));
    const uint64_t made = ZovBench::Allocations() - allocationsAt;
    if (socket.HandedOverCount() != packetsAt || transferAt || Engine::Net::Http::ActiveCount() > 0) {
      ++socketFrames;
      socketAllocations += made;
    } else if (Engine::SceneObject::structureVersion() != structureAt) {
      ++restructuredFrames;
      restructuredAllocations += made;
      counts.restructured.emplace_back(i, made);
    } else if (made != 0) {
      ++allocating;
    }
    if (slow) {
      facts.push_back({times.back(), ThreadCpuSeconds() - cpuAt, i, ZovBench::Allocations() - allocationsAt,
                       Engine::SceneObject::structureVersion() - structureAt});
    }
  }
  if (slow) {
    // The frame that worked longest, whatever the wall clock says.
    const auto busiest = std::max_element(facts.begin(), facts.end(), [](const FrameFacts& a, const FrameFacts& b) {
      return a.cpuSeconds < b.cpuSeconds;
    });
    if (busiest != facts.end()) {
      std::printf("  the most CPU time of a frame: %.3f ms (frame %d, %.3f ms on the wall clock)\n",
                  busiest->cpuSeconds * 1e3, busiest->index, busiest->seconds * 1e3);
    }
    const size_t shown = std::min(facts.size(), static_cast<size_t>(std::max(1, std::atoi(slow))));
    std::partial_sort(facts.begin(), facts.begin() + static_cast<std::ptrdiff_t>(shown), facts.end(),
                      [](const FrameFacts& a, const FrameFacts& b) { return a.seconds > b.seconds; });
    for (size_t k = 0; k < shown; ++k) {
      std::printf("  slow frame %d: %.3f ms (%.3f ms of CPU time), %llu allocations, %llu structure changes\n",
                  facts[k].index, facts[k].seconds * 1e3, facts[k].cpuSeconds * 1e3,
                  static_cast<unsigned long long>(facts[k].allocations),
                  static_cast<unsigned long long>(facts[k].structureChanges));
    }
  }
  const uint64_t allocations = ZovBench::Allocations() - before;
  const uint64_t allocationsAll = ZovBench::AllThreadsAllocations() - beforeAll;
  const uint64_t structureChanges = Engine::SceneObject::structureVersion() - structureBefore;
  if (sample) {
    ZovBench::StopSampling();
    std::fprintf(stderr, "@@\n");
  }
  std::sort(times.begin(), times.end());
  auto at = [&](double q) { return times[std::min(times.size() - 1, static_cast<size_t>(q * times.size()))]; };
  const int stillFrames = count - socketFrames - restructuredFrames;
  const uint64_t changingAllocations = socketAllocations + restructuredAllocations;
  std::printf(
      "%s: %d frames, median %.3f ms, 90th percentile %.3f ms, 95th percentile %.3f ms, slowest %.3f ms, "
      "%.1f allocations a frame without a socket packet or web transfer (%d of %d such frames allocating; %.1f a "
      "frame with the server's threads), "
      "%d frames handling a socket packet or a web transfer (%llu allocations in all), %d frames changing the "
      "scene's structure (%llu allocations in all), %.1f structure changes a frame\n",
      what, count, at(0.5) * 1e3, at(0.9) * 1e3, at(0.95) * 1e3, times.back() * 1e3,
      stillFrames > 0 ? static_cast<double>(allocations - changingAllocations) / static_cast<double>(stillFrames) : 0.0,
      allocating, stillFrames, static_cast<double>(allocationsAll) / static_cast<double>(count), socketFrames,
      static_cast<unsigned long long>(socketAllocations), restructuredFrames,
      static_cast<unsigned long long>(restructuredAllocations), static_cast<double>(structureChanges) / static_cast<double>(count));
  for (const auto& [frame, made] : counts.restructured) {
    std::printf("  frame %d changed the scene's structure: %llu allocations\n", frame,
                static_cast<unsigned long long>(made));
  }
  counts.allocating = allocating;
  return counts;
}

// A still world (the home base with its HUD and the popups that open on it,
// the map with the camera at rest) allocates nothing in a frame where
// nothing changes: what changes now and then on its own (a roaming ship sent
// on a new path, the promotions' carousel moving on, the keep-alive going
// out) reuses what it holds. One still frame that allocates fails the run;
// the frames that handled a socket packet or had a web transfer under way
// (the first showing of an event picture downloads it) and those that
// changed the scene's structure (a pool growing by an object it had too few
// of) are counted apart, but those that allocate are held to a few a run,
// each with a pool's growth by an object or two: more of them, or one that
// allocates more, is work a still world does, which the bound keeps from
// passing as a change. (A structure change that allocates nothing, an
// object moved or shown, is as still as any frame.)
constexpr int kMaxStructuralFrames = 2;
constexpr uint64_t kMaxStructuralAllocations = 200;

bool StillFramesAllocateNothing(const char* what, const FrameCounts& counts, int frames) {
  bool still = true;
  if (counts.allocating != 0) {
    std::fprintf(stderr,
                 "startup_bench: %s: %d of %d frames allocate with nothing changing; ZOV_ALLOC_SAMPLES=1 prints "
                 "where\n",
                 what, counts.allocating, frames);
    still = false;
  }
  const auto allocatingChanges = std::count_if(counts.restructured.begin(), counts.restructured.end(),
                                               [](const std::pair<int, uint64_t>& f) { return f.second > 0; });
  if (allocatingChanges > kMaxStructuralFrames) {
    std::fprintf(stderr,
                 "startup_bench: %s: %lld of %d frames change the scene's structure and allocate, more than %d\n",
                 what, static_cast<long long>(allocatingChanges), frames, kMaxStructuralFrames);
    still = false;
  }
  for (const auto& [frame, made] : counts.restructured) {
    if (made <= kMaxStructuralAllocations) continue;
    std::fprintf(stderr,
                 "startup_bench: %s: frame %d changes the scene's structure with %llu allocations, more than "
                 "%llu\n",
                 what, frame, static_cast<unsigned long long>(made),
                 static_cast<unsigned long long>(kMaxStructuralAllocations));
    still = false;
  }
  return still;
}

// The HUD's carousels as they stand: each one's turns so far, and whether it
// turns at all (more than one entry, not held on one).
struct Carousel {
  std::string name;
  int64_t turns;
  bool turning;
};
std::vector<Carousel> HudCarousels() {
  std::vector<Carousel> out;
  for (const auto* c : Zov::Scene::Ui::Content::MainFrame::CarouselTurns::Live()) {
    out.push_back({c->Name(), c->Turns(), c->Turning()});
  }
  return out;
}

// Untimed frames until each turning carousel of the HUD has shown every
// entry once (at most two minutes of the game clock): the first showing of
// an entry loads what it shows (an event picture downloaded, saved and
// decoded), which is a change, not a still frame's work. Answers the seconds.
double ShowEveryEntryOnce(Engine::FakeClock& clock) {
  const std::vector<Carousel> start = HudCarousels();
  auto shownAll = [&start] {
    for (const auto* c : Zov::Scene::Ui::Content::MainFrame::CarouselTurns::Live()) {
      const auto was = std::find_if(start.begin(), start.end(), [&](const Carousel& s) { return s.name == c->Name(); });
      if (c->Turning() && c->Turns() - (was != start.end() ? was->turns : 0) < c->Entries()) return false;
    }
    return true;
  };
  int frames = 0;
  for (; frames < 120 * 30 && !shownAll(); ++frames) {
    clock.Advance(1.0 / 30.0);
    Engine::FrameLoop::Main().Step();
    LetTheServerRun();
  }
  return frames / 30.0;
}

// Frames enough for the HUD's slowest carousel to turn once, with a second
// to spare: fewer would time a home base whose banners never moved.
int FramesForEveryTurn(int frames) {
  const auto& config = Zov::Table::Manager::game_config;
  double longest = 0.0;
  for (const char* key : {"POPUP_ICON_CHANGE_TIME", "FINANCE_CENTER_BANNER_CHANGE_TIME",
                          "PROMOTION_POPUP_ICON_CHANGE_TIME", "EVENT_CENTER_BANNER_CHANGE_TIME"}) {
    longest = std::max(longest, static_cast<double>(config.GetFloat(key)));
  }
  return std::max(frames, static_cast<int>(std::ceil((longest + 1.0) * 30.0)));
}

// Each carousel of the HUD that turns took a turn in the frames just timed
// (`before` was taken at their start): what a turn does was measured.
bool EveryCarouselTurned(const char* what, const std::vector<Carousel>& before) {
  const std::vector<Carousel> after = HudCarousels();
  bool all = true;
  for (const Carousel& now : after) {
    const auto was = std::find_if(before.begin(), before.end(), [&](const Carousel& c) { return c.name == now.name; });
    const int64_t turns = now.turns - (was != before.end() ? was->turns : 0);
    std::printf("  %s: %lld turns%s\n", now.name.c_str(), static_cast<long long>(turns),
                now.turning ? "" : " (holds still)");
    if (now.turning && turns < 1) {
      std::fprintf(stderr, "startup_bench: %s: %s did not turn within the frames\n", what, now.name.c_str());
      all = false;
    }
  }
  return all;
}

// The real start-up to the home base's LoadEnd; the tables are timed from the
// first table text asked for to the last one handed over.
int RunToLobby(double atMain, Clock::time_point mainStart, Zov::DevServer::DevServer& server, const FrameRun& after) {
  auto fast = std::make_shared<Engine::FakeClock>();
  Engine::FrameLoop::Main().SetClock(fast);
  Zov::Startup::ClientSetup setup;
  setup.agreeTerms = true;
  setup.loadScene = [](const std::string&) {};
  Zov::Startup::InstallClient(setup);
  Zov::Table::TableServices().isLocalizing = [] { return true; };
  Zov::Net::Auth::AuthConnectionService::SetGatewayOverride(server.WebUrl());
  std::optional<Clock::time_point> tablesFrom;
  Clock::time_point tablesTo;
  size_t tableBytes = 0;
  auto& hooks = Zov::Table::Manager::Hooks();
  auto getTable = hooks.getTable;
  hooks.getTable = [&](const std::string& name) {
    if (!tablesFrom) tablesFrom = Clock::now();
    std::string text = getTable(name);
    tableBytes += text.size();
    tablesTo = Clock::now();
    return text;
  };
  Zov::Startup::StartUpOptions run;
  run.timeoutSeconds = 120;
  // The time-outs count real seconds: the loop's clock runs ahead of them.
  run.deadlineClock = Zov::Startup::WallClockSeconds;
  const Clock::time_point runStart = Clock::now();
  int64_t frames = 0;
  Zov::Startup::BeginStartUp(run);
  const int code = Zov::Startup::RunStartUp(
      run,
      [&] {
        fast->Advance(1.0 / 30.0);
        Engine::FrameLoop::Main().Step();
        ++frames;
        LetTheServerRun();
      },
      [&] { return Seconds(Clock::now() - runStart) > 60.0; });
  const Clock::time_point end = Clock::now();
  if (code != 0 || !tablesFrom) {
    Zov::Net::Socket::Manager::Disconnect();
    std::fprintf(stderr, "startup_bench: the start-up did not reach the home base (exit %d)\n", code);
    return 1;
  }
  const double total = atMain + Seconds(end - mainStart);
  const double tables = Seconds(tablesTo - *tablesFrom);
  std::printf("start-up (process start to the home base's LoadEnd): %.3f s\n", total);
  std::printf("  before main: %.3f s; server start and client set-up: %.3f s; start-up run: %.3f s (%lld frames)\n",
              atMain, Seconds(runStart - mainStart), Seconds(end - runStart), static_cast<long long>(frames));
  std::printf("  table loading: %.3f s, %.1f %% of the start-up (%zu tables, %.2f MB)\n", tables,
              100.0 * tables / total, Zov::Table::Manager::Tables().size(), static_cast<double>(tableBytes) / 1e6);
  PrintMemory("at the home base");
  int result = 0;
  if (after.frames > 0) {
    // The first boxes of the home base settle before the frames are timed.
    for (int i = 0; i < 60; ++i) {
      fast->Advance(1.0 / 30.0);
      Engine::FrameLoop::Main().Step();
    }
    if (after.settle > 0) StepUntimed(after.settle, *fast);
    std::printf("  every HUD carousel's entries shown once, untimed: %.1f s of the game clock\n",
                ShowEveryEntryOnce(*fast));
    const int homeFrames = FramesForEveryTurn(after.frames);
    const std::vector<Carousel> carousels = HudCarousels();
    const bool still = StillFramesAllocateNothing(
        "the home base's frames", TimeFrames("home base frames", homeFrames, *fast), homeFrames);
    if (!EveryCarouselTurned("the home base's frames", carousels) || !still) result = 1;
    // The briefing closed as its close button does: the home base's queue
    // of notices opens the promotions' popup next, whose carousel fills
    // its bar every frame.
    if (auto briefing = Engine::FindObjectOfType<Zov::Scene::Ui::Content::Popup::DailyBriefing::UiPopupDailyBriefing>()) {
      briefing->Close();
      StepUntimed(std::max(2.0, after.settle / 10.0), *fast);
      const auto popup = Engine::FindObjectOfType<Zov::Scene::Ui::Content::Popup::Promotion::UiPopupPromotion>();
      const bool promotions = static_cast<bool>(popup);
      // The popup's own carousel shows each of its offers once, untimed, as
      // the HUD's did above: an offer's first showing wakes the parts of its
      // indicator for the first time, which records them once for the
      // popup's later hand-outs; a still frame after that allocates nothing.
      if (popup) {
        const double turn = Zov::Table::Manager::game_config.GetFloat("PROMOTION_POPUP_ICON_CHANGE_TIME");
        StepUntimed(static_cast<double>(popup->Banners().size()) * turn + 1.0, *fast);
      }
      std::printf("home base, the briefing closed%s:\n", promotions ? ", the promotions' popup open" : "");
      const std::vector<Carousel> underPopup = HudCarousels();
      const bool stillUnderPopup =
          StillFramesAllocateNothing("the home base's frames with the promotions' popup",
                                     TimeFrames("home base frames, promotions", homeFrames, *fast), homeFrames);
      if (!EveryCarouselTurned("the home base's frames with the promotions' popup", underPopup) || !stillUnderPopup) {
        result = 1;
      }
    }
    PrintMemory("after the home base's frames");
  }
  if (after.field) {
    Zov::Startup::FieldRunOptions field;
    field.deadlineClock = Zov::Startup::WallClockSeconds;
    const int fieldCode = Zov::Startup::RunField(
        field,
        [&] {
          fast->Advance(1.0 / 30.0);
          Engine::FrameLoop::Main().Step();
          LetTheServerRun();
        },
        [] { return false; });
    if (fieldCode != 0) {
      std::fprintf(stderr, "startup_bench: the galaxy map did not settle (exit %d)\n", fieldCode);
      result = 1;
    } else if (after.frames > 0) {
      const auto inView = [] {
        namespace S = Zov::Scene::Field::Sector;
        const Engine::Rect view = S::Manager::LastObjectViewRect();
        std::printf("  in view (%.0f by %.0f cells at %.0f, %.0f): %zu entities, %zu fleets under way\n", view.width,
                    view.height, view.x, view.y, S::Manager::LastVisibleEntityCount(),
                    S::Manager::LastVisibleEntityCount("path"));
      };
      inView();
      PrintMemory("on the map");
      TimeFrames("galaxy map frames, following a fleet", after.frames, *fast);
      inView();
      // The camera let go where it is, its view settled, still: the same
      // crowd in view with nothing of the camera's own changing.
      if (auto camera = Zov::Scene::Mode::GameModeManager::FieldCamera()) camera->SetFollowTarget(nullptr);
      for (int i = 0; i < 300; ++i) {
        fast->Advance(1.0 / 30.0);
        Engine::FrameLoop::Main().Step();
        LetTheServerRun();
      }
      if (after.settle > 0) StepUntimed(after.settle, *fast);
      std::printf("galaxy map, camera still:\n");
      inView();
      if (!StillFramesAllocateNothing("the galaxy map's frames, camera still",
                                      TimeFrames("galaxy map frames, camera still", after.frames, *fast),
                                      after.frames)) {
        result = 1;
      }
      inView();
      PrintMemory("after the map's frames");
    }
  }
  Zov::Net::Socket::Manager::Disconnect();
  return result;
}

// The development server's data folder with a larger galaxy: a copy of the
// sample data whose galaxy settings hold about 20,000 entities in the
// account's sector, with a crowd of 440 and 135 fleets under way (trips of
// 10 to 20 minutes, so none arrives while the frames are timed) within 6
// cells of 118, 348 beside the account's station (120, 340). The phone's
// upright screen shows about 6 by 12 cells around the fleet the map run
// follows (the crowd's first, at about 122, 344, the same every run: the
// seed is fixed): the view holds about 205 entities, 57 of them fleets
// under way.
std::string LargeGalaxyData(const std::filesystem::path& under) {
  const std::filesystem::path dir = under / "devserver";
  std::filesystem::create_directories(under);
  std::filesystem::copy(SourceDir() + "/assets/devserver", dir, std::filesystem::copy_options::recursive);
  std::ofstream(dir / "galaxy.json") << R"({"seed": 49, "sectors": [1], "stations_per_sector": 5000,
  "planets_per_sector": 5000, "monsters_per_sector": 5000, "camps_per_sector": 4500, "fleets_per_sector": 0,
  "near_center": [118, 348], "near_radius": 6, "near_entities": 440, "near_fleets": 135,
  "fleet_min_seconds": 600, "fleet_max_seconds": 1200})";
  return dir.string();
}

}  // namespace

int main(int argc, char** argv) {
  const double atMain = SinceProcessStart();
  bool toLobby = false;
  FrameRun after;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--lobby") {
      toLobby = true;
    } else if (arg == "--field") {
      after.field = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      after.frames = std::max(0, std::atoi(argv[++i]));
    } else if (arg == "--settle" && i + 1 < argc) {
      after.settle = std::max(0.0, std::atof(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: startup_bench [--lobby [--frames N] [--field] [--settle SECONDS]]\n");
      return 2;
    }
  }
  if ((after.field || after.frames > 0 || after.settle > 0) && !toLobby) {
    std::fprintf(stderr, "startup_bench: --frames, --field and --settle go with --lobby\n");
    return 2;
  }
  const Clock::time_point mainStart = Clock::now();
  Engine::LogSink::SetEcho(false);
  ZovBench::WatchErrors();
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("zov-startup-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  Engine::Application::SetPersistentDataPath(data.string());
  Engine::Application::SetStreamingAssetsPath(SourceDir() + "/assets");
  Engine::Application::SetResourcesPath(SourceDir() + "/assets/resources");

  Zov::DevServer::DevServer server;
  Zov::DevServer::Options options;
  options.dataDir = SourceDir() + "/assets/devserver";
  if (after.field) {
    std::filesystem::create_directories(data);
    options.dataDir = LargeGalaxyData(data.parent_path() / (data.filename().string() + "-server"));
    options.assetsDir = SourceDir() + "/assets";
    options.tablesDir = SourceDir() + "/assets/tables";
  }
  if (!server.Start(options)) {
    std::fprintf(stderr, "startup_bench: the development server did not start: %s\n", server.Error().c_str());
    return 1;
  }
  g_serverResidentMb = StatusMegabytes("VmRSS");

  if (toLobby) {
    const int code = RunToLobby(atMain, mainStart, server, after);
    server.Stop();
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(data.parent_path() / (data.filename().string() + "-server"));
    return ZovBench::ErrorVerdict(code);
  }

  Zov::Startup::ClientSetup setup;
  setup.serverType = "dev";
  Zov::Startup::InstallClient(setup);
  Zov::Net::Auth::AuthConnectionService::SetGatewayOverride(server.WebUrl());
  Zov::Net::Auth::AuthCertification::UUID("bench-device");

  // The table step: from the first table text asked for to the next step.
  std::optional<Clock::time_point> tablesFrom;
  std::optional<Clock::time_point> tablesTo;
  size_t tableBytes = 0;
  auto& hooks = Zov::Table::Manager::Hooks();
  auto getTable = hooks.getTable;
  hooks.getTable = [&](const std::string& name) {
    if (!tablesFrom) tablesFrom = Clock::now();
    std::string text = getTable(name);
    tableBytes += text.size();
    return text;
  };

  auto object = Engine::SceneObject::Create("DevAuth");
  auto dev = object->AddComponent<Zov::Net::Auth::DevAuth>();
  // Each state of the development sequence as it is reached, for the breakdown.
  std::vector<std::pair<std::string, Clock::time_point>> states;
  auto noteState = [&] {
    const char* name = Zov::Net::Auth::DevAuthStateName(dev->cur_state);
    if (states.empty() || states.back().first != name) states.emplace_back(name, Clock::now());
  };
  dev->onSessionProgress = [&](Zov::Net::Auth::AuthManager::AuthState state, float) {
    if (state == Zov::Net::Auth::AuthManager::AuthState::Network && tablesFrom && !tablesTo) tablesTo = Clock::now();
  };
  std::optional<bool> finished;
  const Clock::time_point sequenceStart = Clock::now();
  dev->BeginDev([&finished](bool ok) { finished = ok; });
  while (!finished && dev->LastFailure().empty() && Seconds(Clock::now() - sequenceStart) < 60.0) {
    Engine::FrameLoop::Main().Step();
    Engine::Net::Http::Client().WaitForActivity(1);
    noteState();
    for (auto& screen : Engine::FindObjectsOfType<Zov::Net::Web::Utility::DevSelectNetwork>()) {
      if (!screen->_isClicked) screen->OnDev();
    }
  }
  const Clock::time_point end = Clock::now();
  if (!finished || !*finished || !tablesFrom || !tablesTo) {
    std::fprintf(stderr, "startup_bench: the session start did not finish: %s\n", dev->LastFailure().c_str());
    return 1;
  }
  const double total = atMain + Seconds(end - mainStart);
  const double tables = Seconds(*tablesTo - *tablesFrom);

  // The same tables once more, alone, from the unpacked archive.
  const Clock::time_point reloadStart = Clock::now();
  Zov::Table::Manager::LoadAllTables();
  const double reload = Seconds(Clock::now() - reloadStart);

  std::printf("start-up (process start to the end of the session start): %.3f s\n", total);
  std::printf("  before main: %.3f s; server start and client set-up: %.3f s; sequence: %.3f s\n", atMain,
              Seconds(sequenceStart - mainStart), Seconds(end - sequenceStart));
  std::printf("  states reached (s after the sequence began):");
  for (const auto& [name, at] : states) std::printf(" %s %.3f", name.c_str(), Seconds(at - sequenceStart));
  std::printf("\n");
  std::printf("  table step: %.3f s, %.1f %% of the start-up (%zu tables, %.2f MB)\n", tables,
              100.0 * tables / total, Zov::Table::Manager::Tables().size(), static_cast<double>(tableBytes) / 1e6);
  std::printf("  the same tables loaded again alone: %.3f s (%.1f %% of the start-up)\n", reload,
              100.0 * reload / total);
  Zov::Net::Socket::Manager::Disconnect();
  server.Stop();
  std::filesystem::remove_all(data);
  return ZovBench::ErrorVerdict(0);
}
