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
// Run from the source folder (or with ZOV_SOURCE_DIR set); one start per
// process, so run it a few times and take the median:
//   for i in 1 2 3 4 5; do build/release/bench/startup_bench; done
//   for i in 1 2 3 4 5; do build/release/bench/startup_bench --lobby; done
// The table step is timed from the first table text asked for to the end of
// the step (the listeners registered after it are included, they are small);
// the tables are then loaded once more alone from the unpacked archive, as a
// check of the load's own time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/ui/ui_seam.h"
#include "data/tables/manager_decl.h"
#include "devserver/dev_server.h"
#include "net/auth_certification.h"
#include "net/auth_connection_service.h"
#include "net/auth_manager.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/net/http.h"
#include "data/tables/table_services.h"
#include "startup/client/client_run.h"
#include "startup/session/dev_auth.h"
#include "startup/session/session_services.h"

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

// The real start-up to the home base's LoadEnd; the tables are timed from the
// first table text asked for to the last one handed over.
int RunToLobby(double atMain, Clock::time_point mainStart, Zov::DevServer::DevServer& server) {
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
  const Clock::time_point runStart = Clock::now();
  int64_t frames = 0;
  Zov::Startup::BeginStartUp(run);
  const int code = Zov::Startup::RunStartUp(
      run,
      [&] {
        fast->Advance(1.0 / 30.0);
        Engine::FrameLoop::Main().Step();
        ++frames;
        if (Engine::Net::Http::ActiveCount() > 0) Engine::Net::Http::Client().WaitForActivity(5);
      },
      [&] { return Seconds(Clock::now() - runStart) > 60.0; });
  const Clock::time_point end = Clock::now();
  Zov::Net::Socket::Manager::Disconnect();
  if (code != 0 || !tablesFrom) {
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
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const double atMain = SinceProcessStart();
  const bool toLobby = argc > 1 && std::string(argv[1]) == "--lobby";
  const Clock::time_point mainStart = Clock::now();
  Engine::LogSink::SetEcho(false);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("zov-startup-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  Engine::Application::SetPersistentDataPath(data.string());
  Engine::Application::SetStreamingAssetsPath(SourceDir() + "/assets");
  Engine::Application::SetResourcesPath(SourceDir() + "/assets/resources");

  Zov::DevServer::DevServer server;
  Zov::DevServer::Options options;
  options.dataDir = SourceDir() + "/assets/devserver";
  if (!server.Start(options)) {
    std::fprintf(stderr, "startup_bench: the development server did not start: %s\n", server.Error().c_str());
    return 1;
  }

  if (toLobby) {
    const int code = RunToLobby(atMain, mainStart, server);
    server.Stop();
    std::filesystem::remove_all(data);
    return code;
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
  return 0;
}
