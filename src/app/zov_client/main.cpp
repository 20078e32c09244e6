// zov-client: the headless game client. It runs the game's start-up on the
// frame loop: process start-up, the logo, intro and patch-and-login scenes,
// the platform login, the gateway, the session start and the hand-over to
// the game. With --dev it runs the development sequence instead: the server
// selection (this command line stands for the selection screen), the gateway
// authentication, the server status, the patch step and the session start,
// then keeps the session alive (web calls, socket pings and reconnects,
// timers) until it is interrupted or the given seconds have passed. One line
// per step; never a token.
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/auth_connection_service.h"
#include "net/auth_manager.h"
#include "core/ui/ui_seam.h"
#include "data/tables/table_services.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/net/http.h"
#include "core/util/text/iso_codes.h"
#include "platform/engine/clock.h"
#include "platform/engine/component.h"
#include "platform/engine/device.h"
#include "platform/engine/scene_manager.h"
#include "platform/draw/widget_drawing.h"
#include "platform/window/game_window.h"
#include "data/records/record_context.h"
#include "field/objects/field_object_manager.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/client/client_run.h"
#include "startup/client/dispatch_run.h"
#include "startup/client/field_run.h"
#include "startup/client/run_clock.h"
#include "startup/client/run_report.h"
#include "startup/client/script_run.h"
#include "startup/platform/sdk_settings.h"
#include "startup/session/dev_auth.h"
#include "startup/session/session_services.h"

namespace {

using Zov::Net::Auth::AuthConnectionService;
using Zov::Net::Auth::AuthManager;
using Zov::Net::Auth::DevAuth;
using State = DevAuth::DevAuthState;

// The signal that ended the run (SIGINT or SIGTERM), 0 while none came.
volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int signal) { g_interrupted = signal; }
volatile std::sig_atomic_t g_shotAsked = 0;
void OnShotSignal(int) { g_shotAsked = 1; }

const char* AuthStateName(AuthManager::AuthState state) {
  switch (state) {
    case AuthManager::AuthState::None: return "None";
    case AuthManager::AuthState::Table: return "Table";
    case AuthManager::AuthState::Network: return "Network";
    case AuthManager::AuthState::Account: return "Account";
    case AuthManager::AuthState::End: return "End";
  }
  return "?";
}

struct Options {
  std::string gateway;
  std::string data = Engine::Application::DefaultPersistentDataPath();
  std::optional<std::string> uuid;
  std::string serverType = "dev";
  std::optional<double> seconds;
  std::string resources = "assets/resources";
  std::string streaming = "assets";
  // How the headless UI answers a Yes/No box.
  Zov::Scene::Ui::Result answer = Zov::Scene::Ui::Result::No;
  // --no-patch: the built-in folders stand for the asset bundles.
  bool patch = true;
  bool dev = false;
  bool agreeTerms = false;
  // Lives on after the home base's LoadEnd until interrupted.
  bool stay = false;
  // Goes on to the galaxy map after the home base's LoadEnd.
  bool field = false;
  // --dispatch X:Y (with --field): sends a fleet to that cell and waits for its arrival.
  std::optional<Engine::Vector2Int> dispatch;
  bool fast = false;
  double timeout = 120.0;
  std::optional<std::string> locale;
  std::optional<std::string> language;
  std::optional<std::string> deviceId;
  std::optional<std::string> sdk;
  // --window: a window to play in, of this screen size.
  bool window = false;
  int windowWidth = Zov::Startup::kPhoneScreenWidth;
  int windowHeight = Zov::Startup::kPhoneScreenHeight;
  // --window-shot FILE: on SIGUSR1 the picture the window shows is written
  // there and stays on screen for two seconds, so that a screenshot of the
  // window taken then shows the same picture.
  std::optional<std::string> windowShot;
  // --window-find PATH: prints where the window shows that object once it
  // stands still and when it hides again, so a script can click it as a player
  // would and see the click's effect. "own-station" names the player's own
  // station on the galaxy map, one of many map objects of its name: it stands
  // still once the map's camera has settled on it.
  std::vector<std::string> windowFind;
  // --script FILE: the steps run once the game is reached (docs/architecture/scripted-runs.md).
  std::optional<std::string> script;
  std::vector<Zov::Startup::ScriptStep> scriptSteps;
};

const char kUsage[] =
    "usage: zov-client [--gateway URL] [--data DIR] [--server-type dev|alpha|test|qa] [--seconds N]\n"
    "                  [--resources DIR] [--streaming-assets DIR] [--locale CC] [--language LLL]\n"
    "                  [--device-id TEXT] [--sdk FILE] [--agree-terms] [--yes] [--answer yes|no]\n"
    "                  [--stay] [--field [--dispatch X:Y]] [--script FILE]\n"
    "                  [--fast] [--timeout SECONDS] [--no-patch] [--dev [--uuid TEXT]] [--help]\n"
    "                  [--window [--window-size WxH] [--window-shot FILE] [--window-find PATH]...]\n";

// What --help adds to the usage: what the program does and each option.
const char kHelp[] =
    "\n"
    "The game client, headless unless --window is given. It runs the game's real start-up against a\n"
    "gateway (the logo, the intro, the patch, the login and the session start) to the home base,\n"
    "printing one line per step, and exits 0 there. Tokens are never printed.\n"
    "\n"
    "Servers and folders:\n"
    "  --gateway URL           the gateway's address (default: the dev address of\n"
    "                          Scene/AuthConnectionService.json in the resources)\n"
    "  --server-type TYPE      the server set: dev (default), alpha, test or qa\n"
    "  --data DIR              the persistent data folder (downloads, preferences); it must be writable\n"
    "  --resources DIR         the built-in resources (default assets/resources)\n"
    "  --streaming-assets DIR  the streaming-assets folder (default assets)\n"
    "  --no-patch              no patching: the built-in folders stand for the asset bundles\n"
    "The device:\n"
    "  --locale CC             the device's country, such as US or KR\n"
    "  --language LLL          the device's language in three letters, such as ENG or KOR\n"
    "  --device-id TEXT        the device's identifier\n"
    "  --sdk FILE              what the stand-in platform SDK answers (launch status, accounts, errors)\n"
    "How boxes are answered:\n"
    "  --agree-terms           the terms popup is answered with all agreed (else it stays open)\n"
    "  --yes                   Yes/No boxes are answered Yes (default No)\n"
    "  --answer yes|no         the same as --yes, or the default\n"
    "After the home base is reached:\n"
    "  --seconds N             the session lives N seconds more\n"
    "  --stay                  the session lives until the process is interrupted\n"
    "  --field                 goes on to the galaxy map, follows a moving fleet for three seconds\n"
    "  --dispatch X:Y          (with --field) sends a fleet to cell X:Y and waits for its arrival\n"
    "  --script FILE           runs the steps of FILE (taps, waits, expected lines) and exits with its verdict\n"
    "Time:\n"
    "  --fast                  the loop's clock runs 1/30 s per frame without waiting\n"
    "  --timeout SECONDS       the longest wait for each stage, in real seconds (default 120)\n"
    "Development sequence:\n"
    "  --dev                   server selection, gateway authentication, status, patch, session start,\n"
    "                          then the session lives on (until --seconds pass or it is interrupted)\n"
    "  --uuid TEXT             (with --dev) logs in as the account of this UUID\n"
    "A window (SDL2):\n"
    "  --window                shows the game in a window and plays it with the mouse and keys;\n"
    "                          the session lives until the window closes (with --script, --field or\n"
    "                          --dispatch, until their steps end, as headless); needs a display\n"
    "  --window-size WxH       the window's screen size in pixels (default 720x1280)\n"
    "  --window-shot FILE      on SIGUSR1 the window's picture is written to FILE (PNG)\n"
    "  --window-find PATH      prints where the window shows the object at PATH once it stands still\n"
    "                          (again when it settles elsewhere), and when it hides; 'own-station'\n"
    "                          is the player's own station on the galaxy map\n"
    "  --help, -h              this text\n"
    "\n"
    "Exit codes: 0 the game was reached, or the run was stopped with Ctrl-C (SIGINT); 1 a failed step\n"
    "of --dev or no display for --window;\n"
    "2 a box that leaves no way on, or a bad command line; 3 the application quit; 4 a time-out;\n"
    "5 a refused dispatch or a failed script step.\n";

// A wrong command line: the problem and the usage on standard error, exit 2.
int Usage(const char* problem) {
  std::fprintf(stderr, "zov-client: %s\n%s", problem, kUsage);
  return 2;
}

// The loop's clock with --fast: 1/30 s per frame, however long the frame took.
std::shared_ptr<Engine::FakeClock> g_fastClock;

// The window with --window; none headless.
std::unique_ptr<Engine::GameWindow> g_window;
std::optional<std::string> g_windowShot;
// Real time until which the window keeps the picture it wrote.
std::chrono::steady_clock::time_point g_holdUntil{};
// The objects whose window position is printed when they show and hide.
// An object counts as shown once it has stood still for a few frames, so a
// script clicks it where it stays, not where an opening popup's tween or a
// settling camera passes it; one that moves and settles again is printed
// again at its new place.
struct WindowFind {
  std::string path;
  bool shown = false;
  std::optional<std::pair<int, int>> at;
  int steadyFrames = 0;
};
constexpr int kWindowFindSteadyFrames = 10;
std::vector<WindowFind> g_windowFind;
constexpr const char* kOwnStationFind = "own-station";

// Where the window shows a watched object now: the player's own station by
// its entity (the account's id), any other object by its path.
std::optional<std::pair<int, int>> WindowPointOfFind(const WindowFind& find) {
  if (find.path != kOwnStationFind) return g_window->WindowPointOf(find.path);
  if (!Zov::Scene::Field::Object::Manager::IsEntered()) return std::nullopt;
  const auto station = Zov::Scene::Field::Object::Manager::Find(Zov::Data::Source::Packet::RecordContext::MyAccountId());
  return station ? g_window->WindowPointOf(station->sceneObject()) : std::nullopt;
}

// The window's picture goes out after the frame, and its input in for the next.
void WindowFrame() {
  if (!g_window) return;
  const auto now = std::chrono::steady_clock::now();
  // A picture asked for is the frame of the moment, drawn now even while an
  // earlier picture is held: a script that goes on to the next page within
  // the hold gets that page, not the last one again.
  const bool shotAsked = g_shotAsked && g_windowShot;
  if (shotAsked) {
    g_window->Present(0.0);
  } else if (now >= g_holdUntil) {
    g_window->Present();
  }
  g_window->PlaySound();
  if (shotAsked) {
    g_shotAsked = 0;
    // Written whole, then renamed, so a reader never sees half a picture.
    const std::string part = *g_windowShot + ".part";
    if (g_window->Shown().WritePng(part) && std::rename(part.c_str(), g_windowShot->c_str()) == 0) {
      g_holdUntil = now + std::chrono::seconds(2);
      std::printf("zov-client: window picture written\n");
    } else {
      std::printf("zov-client: window picture not written to %s\n", g_windowShot->c_str());
    }
  }
  for (auto& find : g_windowFind) {
    const auto at = WindowPointOfFind(find);
    if (!at) {
      if (find.shown) std::printf("zov-client: window hides %s\n", find.path.c_str());
      find.shown = false;
      find.at.reset();
      find.steadyFrames = 0;
      continue;
    }
    if (find.at == at) {
      ++find.steadyFrames;
    } else {
      // Moved: a place printed before no longer holds until it settles.
      find.at = at;
      find.steadyFrames = 0;
    }
    if (find.steadyFrames == kWindowFindSteadyFrames) {
      std::printf("zov-client: window shows %s at %d %d\n", find.path.c_str(), at->first, at->second);
      find.shown = true;
    }
  }
  g_window->PumpEvents();
}

// One frame of the loop; waits a little for network activity so that the
// loop neither spins nor delays answers. With --fast the frame's time is
// fixed and only the network is waited for.
void Frame() {
  if (g_fastClock) g_fastClock->Advance(1.0 / 30.0);
  Engine::FrameLoop::Main().Step();
  WindowFrame();
  if (!g_fastClock) {
    Engine::Net::Http::Client().WaitForActivity(10);
  } else if (Engine::Net::Http::ActiveCount() > 0) {
    Engine::Net::Http::Client().WaitForActivity(5);
  }
}

// Says once why a run asked to patch starts from the built-in folders.
void ReportPatchMode(const Options& options) {
  if (options.patch && !Zov::Assetbundle::ResourceManager::Instance()->IsPatchMode()) {
    std::printf("zov-client: patch mode off: the %s servers serve no patch files\n", options.serverType.c_str());
  }
}

// Presses what the selection screen offers: the typed UUID, then the server set.
void Select(Zov::Net::Web::Utility::DevSelectNetwork& screen, const Options& options) {
  if (options.uuid) {
    screen.UUID = *options.uuid;
    screen.ApplyUUID();
  }
  if (options.serverType == "alpha") {
    screen.OnAlpha();
  } else if (options.serverType == "test") {
    screen.OnTest();
  } else if (options.serverType == "qa") {
    screen.OnQA();
  } else {
    screen.OnDev();
  }
}

// What the client does, call by call: the path and the outcome only. A call
// that got no answer says why first, as the connection told it, before the
// box its failure opens takes it for a server that cannot be reached.
void ReportWebCalls() {
  Zov::Net::Web::Manager::OnReceivedProtocol().Add([](Zov::Net::Web::IProtocol& call) {
    if (call.State() != Zov::Net::Web::ProtocolState::ErrorNetwork) return;
    std::string error = call.ResponseMessage();
    if (const size_t text = error.find("Text:"); text != std::string::npos) error.erase(0, text + 5);
    std::printf("zov-client: web %s got no answer: %s\n", call.Name().c_str(),
                error.empty() ? "the connection failed" : error.c_str());
  });
  Zov::Net::Web::Manager::OnCompleteProtocol().Add([](Zov::Net::Web::IProtocol& call) {
    std::printf("zov-client: web %s %s\n", call.Name().c_str(), Zov::Net::Web::ProtocolStateName(call.State()));
  });
}

// The game's start-up; the session lives on for --seconds after it reached the game.
int RunStartUp(const Options& options) {
  Zov::Startup::ClientSetup setup;
  setup.serverType = options.serverType;
  setup.yesNoAnswer = options.answer;
  setup.agreeTerms = options.agreeTerms;
  setup.patchMode = options.patch;
  // A window has set the screen to its own size already.
  if (g_window) setup.screen.reset();
  setup.loadScene = [](const std::string& scene) {
    std::printf("zov-client: session left, back to the %s scene\n", scene.c_str());
  };
  Zov::Startup::InstallClient(setup);
  ReportPatchMode(options);
  // Headless, each text carries its string-table id, so a printed line names
  // its text; a player in the window reads the texts alone.
  Zov::Table::TableServices().isLocalizing = [] { return !g_window; };
  if (!options.gateway.empty()) AuthConnectionService::SetGatewayOverride(options.gateway);
  ReportWebCalls();
  // The fast clock runs ahead of the servers' time, so the time-outs count
  // real seconds then; else the loop's clock is real time already.
  const Zov::Startup::RunClock deadlineClock =
      options.fast ? Zov::Startup::RunClock(Zov::Startup::WallClockSeconds) : Zov::Startup::RunClock();
  Zov::Startup::StartUpOptions run;
  run.timeoutSeconds = options.timeout;
  run.deadlineClock = deadlineClock;
  Zov::Startup::BeginStartUp(run);
  int code = Zov::Startup::RunStartUp(run, [] { Frame(); std::fflush(stdout); }, [] { return g_interrupted != 0; });
  if (code == 0 && options.field) {
    Zov::Startup::FieldRunOptions field;
    field.timeoutSeconds = options.timeout;
    field.deadlineClock = deadlineClock;
    code = Zov::Startup::RunField(field, [] { Frame(); std::fflush(stdout); }, [] { return g_interrupted != 0; });
    if (code == 0 && options.dispatch) {
      Zov::Startup::DispatchRunOptions dispatch;
      dispatch.cell = *options.dispatch;
      dispatch.timeoutSeconds = options.timeout;
      dispatch.deadlineClock = deadlineClock;
      // In a window the page stays up long enough to be seen before it departs.
      if (options.window) dispatch.showPageSeconds = 2.0;
      code = Zov::Startup::RunDispatch(dispatch, [] { Frame(); std::fflush(stdout); }, [] { return g_interrupted != 0; });
    }
  }
  if (code == 0 && options.script) {
    Zov::Startup::ScriptRunOptions script;
    code = Zov::Startup::RunScript(options.scriptSteps, script, [] { Frame(); std::fflush(stdout); },
                                   [] { return g_interrupted != 0; });
  }
  // A window to play in stays open until it is closed (or the given seconds
  // pass); a window run of steps (--script, --field, --dispatch) ends where
  // its steps end, with their verdict, as a headless one does, unless --stay
  // keeps it.
  const bool playing = options.window && !options.script && !options.field;
  if (code == 0 && (options.seconds || options.stay || playing)) {
    const auto& time = Engine::FrameLoop::Main().Time();
    const double end = options.seconds ? time.realtimeSinceStartup + *options.seconds : -1.0;
    while (!g_interrupted && !Engine::Application::isQuitRequested() && (end < 0 || time.realtimeSinceStartup < end)) {
      Frame();
      std::fflush(stdout);
    }
  }
  Zov::Net::Socket::Manager::Disconnect();
  std::fflush(stdout);
  // Ctrl-C is the user ending the run, whichever step it cut short: that is
  // no time-out. A termination (SIGTERM, as a time limit sends it) keeps the
  // code of the step it stopped, so a run cut short never reads as passed.
  if (g_interrupted == SIGINT && code == static_cast<int>(Zov::Startup::ExitCode::TimedOut)) {
    std::printf("zov-client: stopped by the user\n");
    code = 0;
  }
  return code;
}

int Run(const Options& options) {
  // Set when the session was left (back to the intro or to patch and login):
  // the start sequence runs again.
  bool startAgain = false;
  Zov::Startup::ClientSetup setup;
  setup.serverType = options.serverType;
  setup.yesNoAnswer = options.answer;
  setup.patchMode = options.patch;
  if (g_window) setup.screen.reset();
  setup.startAgain = [&startAgain] { startAgain = true; };
  Zov::Startup::InstallClient(setup);
  ReportPatchMode(options);
  // Texts carry their string-table id, so each printed box names its text.
  // Headless, each text carries its string-table id, so a printed line names
  // its text; a player in the window reads the texts alone.
  Zov::Table::TableServices().isLocalizing = [] { return !g_window; };
  if (!options.gateway.empty()) AuthConnectionService::SetGatewayOverride(options.gateway);

  ReportWebCalls();

  auto object = Engine::SceneObject::Create("DevAuth");
  auto dev = object->AddComponent<DevAuth>();
  State shown = State::None;
  auto showState = [&shown, dev] {
    if (dev->cur_state == shown) return;
    shown = dev->cur_state;
    std::printf("zov-client: %s\n", Zov::Net::Auth::DevAuthStateName(shown));
    if (shown == State::ServerAuth) {
      std::printf("zov-client: gateway %s\n", Zov::Net::Web::Manager::GatewayUrl().c_str());
    }
  };
  dev->onSessionProgress = [showState](AuthManager::AuthState state, float value) {
    showState();
    std::printf("zov-client: session start %s %.2f\n", AuthStateName(state), static_cast<double>(value));
  };
  dev->onSessionError = [](const std::string& error) { std::printf("zov-client: session start error: %s\n", error.c_str()); };
  // One line per patch step: the start, each finished download, the end.
  auto lastPatchLine = std::make_shared<std::string>();
  dev->onPatchProgress = [lastPatchLine](int32_t state, int32_t total, int32_t current, const std::string& name,
                                         float progress) {
    char line[512];
    if (state == 0) {
      std::snprintf(line, sizeof line, "zov-client: patch start, %d downloads", total);
    } else if (state == 2) {
      std::snprintf(line, sizeof line, "zov-client: patch finished");
    } else if (!name.empty() && progress >= 1.0f) {
      std::snprintf(line, sizeof line, "zov-client: patch %d/%d %s", current + 1, total, name.c_str());
    } else {
      return;
    }
    if (*lastPatchLine == line) return;
    *lastPatchLine = line;
    std::printf("%s\n", line);
  };

  const auto& time = Engine::FrameLoop::Main().Time();
  const double end = options.seconds ? time.realtimeSinceStartup + *options.seconds : -1.0;
  auto timeLeft = [&time, end] { return end < 0 || time.realtimeSinceStartup < end; };
  bool loggedIn = false;
  auto showLogin = [&loggedIn] {
    if (Zov::Net::Socket::Manager::IsLogedIn() == loggedIn) return;
    loggedIn = !loggedIn;
    std::printf("zov-client: socket %s\n", loggedIn ? "logged in" : "not logged in");
  };
  for (;;) {
    startAgain = false;
    dev->clear();
    std::optional<bool> finished;
    dev->BeginDev([&finished](bool ok) { finished = ok; });
    while (!finished && !g_interrupted && !startAgain) {
      Frame();
      showState();
      for (auto& screen : Engine::FindObjectsOfType<Zov::Net::Web::Utility::DevSelectNetwork>()) {
        if (!screen->_isClicked) Select(*screen.Get(), options);
      }
      if (!dev->LastFailure().empty()) {
        std::printf("zov-client: stopped: %s\n", dev->LastFailure().c_str());
        if (dev->LastFailure().find("ErrorNetwork") != std::string::npos) {
          std::printf("zov-client: the gateway %s cannot be reached\n", Zov::Net::Web::Manager::GatewayUrl().c_str());
        }
        return 1;
      }
      showLogin();
      std::fflush(stdout);
    }
    if (startAgain) {
      std::printf("zov-client: session left, starting again\n");
      continue;
    }
    if (g_interrupted) {
      std::printf("zov-client: interrupted in %s\n", Zov::Net::Auth::DevAuthStateName(dev->cur_state));
      return 1;
    }
    showState();
    if (!*finished) {
      std::printf("zov-client: stopped: %s\n",
                  dev->LastFailure().empty() ? "the sequence ended in Error" : dev->LastFailure().c_str());
      return 1;
    }

    // The session lives on: calls, socket pings and reconnects, timers.
    while (!g_interrupted && !Engine::Application::isQuitRequested() && timeLeft() && !startAgain) {
      Frame();
      showLogin();
      std::fflush(stdout);
    }
    if (startAgain && !g_interrupted && timeLeft()) {
      std::printf("zov-client: session left, starting again\n");
      continue;
    }
    break;
  }
  std::printf("zov-client: session ended after %.1f s\n", time.realtimeSinceStartup);
  Zov::Net::Socket::Manager::Disconnect();
  if (Engine::Application::isQuitRequested()) return Engine::Application::quitExitCode();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      // Asked for, not a mistake: standard output and success.
      std::fputs(kUsage, stdout);
      std::fputs(kHelp, stdout);
      return 0;
    } else if (arg == "--gateway" && hasValue) {
      options.gateway = argv[++i];
    } else if (arg == "--data" && hasValue) {
      options.data = argv[++i];
    } else if (arg == "--uuid" && hasValue) {
      options.uuid = argv[++i];
    } else if (arg == "--dev") {
      options.dev = true;
    } else if (arg == "--stay") {
      options.stay = true;
    } else if (arg == "--field") {
      options.field = true;
    } else if (arg == "--dispatch" && hasValue) {
      std::string problem;
      options.dispatch = Zov::Startup::ParseDispatchCell(argv[++i], &problem);
      if (!options.dispatch) return Usage(("--dispatch " + problem).c_str());
    } else if (arg == "--agree-terms") {
      options.agreeTerms = true;
    } else if (arg == "--yes") {
      options.answer = Zov::Scene::Ui::Result::Yes;
    } else if (arg == "--fast") {
      options.fast = true;
    } else if (arg == "--timeout" && hasValue) {
      char* end = nullptr;
      const double seconds = std::strtod(argv[++i], &end);
      if (!end || *end != '\0' || !(seconds > 0)) return Usage("--timeout takes a number of seconds");
      options.timeout = seconds;
    } else if (arg == "--locale" && hasValue) {
      options.locale = argv[++i];
    } else if (arg == "--language" && hasValue) {
      options.language = argv[++i];
    } else if (arg == "--device-id" && hasValue) {
      options.deviceId = argv[++i];
    } else if (arg == "--sdk" && hasValue) {
      options.sdk = argv[++i];
    } else if (arg == "--server-type" && hasValue) {
      options.serverType = argv[++i];
      if (options.serverType != "dev" && options.serverType != "alpha" && options.serverType != "test" &&
          options.serverType != "qa") {
        return Usage("--server-type takes dev, alpha, test or qa");
      }
    } else if (arg == "--seconds" && hasValue) {
      char* end = nullptr;
      const double seconds = std::strtod(argv[++i], &end);
      if (!end || *end != '\0' || !(seconds >= 0)) return Usage("--seconds takes a number of seconds");
      options.seconds = seconds;
    } else if (arg == "--window") {
      options.window = true;
    } else if (arg == "--window-size" && hasValue) {
      const std::string size = argv[++i];
      char* end = nullptr;
      const long w = std::strtol(size.c_str(), &end, 10);
      long h = 0;
      if (end != nullptr && *end == 'x') {
        const char* rest = end + 1;
        h = std::strtol(rest, &end, 10);
        if (end == rest) h = 0;
      }
      if (end == nullptr || *end != '\0' || w < 64 || h < 64 || w > 8192 || h > 8192) {
        return Usage("--window-size takes WIDTHxHEIGHT in pixels, such as 720x1280");
      }
      options.windowWidth = static_cast<int>(w);
      options.windowHeight = static_cast<int>(h);
    } else if (arg == "--window-find" && hasValue) {
      options.windowFind.push_back(argv[++i]);
    } else if (arg == "--window-shot" && hasValue) {
      options.windowShot = argv[++i];
    } else if (arg == "--script" && hasValue) {
      options.script = argv[++i];
    } else if (arg == "--no-patch") {
      options.patch = false;
    } else if (arg == "--resources" && hasValue) {
      options.resources = argv[++i];
    } else if (arg == "--streaming-assets" && hasValue) {
      options.streaming = argv[++i];
    } else if (arg == "--answer" && hasValue) {
      const std::string answer = argv[++i];
      if (answer != "yes" && answer != "no") return Usage("--answer takes yes or no");
      options.answer = answer == "yes" ? Zov::Scene::Ui::Result::Yes : Zov::Scene::Ui::Result::No;
    } else {
      return Usage(("unknown or incomplete argument " + arg).c_str());
    }
  }
  Engine::Application::SetPersistentDataPath(options.data);
  Engine::Application::SetStreamingAssetsPath(options.streaming);
  Engine::Application::SetResourcesPath(options.resources);
  // A typed UUID logs into any account: only the development sequence takes it.
  if (options.uuid && !options.dev) return Usage("--uuid needs --dev");
  // The device's locale: its language (three letters) and its country.
  if (options.locale || options.language) {
    std::string language = Engine::SystemInfo::localeLanguageIso3();
    if (options.language) language = *options.language;
    std::string alpha2 = Zov::Utility::ISO::ISOLanguage::GetISOAlpha3TOAlpha2(language);
    for (auto& c : alpha2) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (alpha2.empty()) return Usage("--language takes a three-letter language code such as ENG or KOR");
    const std::string country = options.locale ? *options.locale : Engine::SystemInfo::localeCountry();
    Engine::SystemInfo::SetLocale(alpha2 + (country.empty() ? "" : "_" + country));
  }
  if (options.deviceId) Engine::SystemInfo::SetDeviceUniqueIdentifier(*options.deviceId);
  if (options.sdk) {
    std::string error;
    if (!Zov::Platform::Sdk::LoadSdkSettingsFile(*options.sdk, &error)) {
      return Usage(("--sdk " + *options.sdk + ": " + error).c_str());
    }
  }
  if (options.fast) {
    g_fastClock = std::make_shared<Engine::FakeClock>();
    Engine::FrameLoop::Main().SetClock(g_fastClock);
    // Thousands of fast frames pass in a real second: the transports'
    // time-outs (a web call's, the socket's connect and ping watch) keep the
    // servers' real seconds, or a server slowed by a loaded machine would
    // look silent and its connection be dropped.
    Engine::Net::SetTransportClock(Zov::Startup::WallClockSeconds);
  }
  if ((options.windowShot || !options.windowFind.empty() || options.windowWidth != Zov::Startup::kPhoneScreenWidth ||
       options.windowHeight != Zov::Startup::kPhoneScreenHeight) &&
      !options.window) {
    return Usage("--window-size, --window-shot and --window-find need --window");
  }
  if (options.dispatch && !options.field) return Usage("--dispatch needs --field");
  if (options.script) {
    if (options.dev) return Usage("--script runs after the game's start-up, not with --dev");
    std::string error;
    auto steps = Zov::Startup::LoadScriptFile(*options.script, &error);
    if (!steps) return Usage(("--script " + error).c_str());
    options.scriptSteps = std::move(*steps);
    // Everything printed goes through the script's line keeper too, so its
    // checks read what a person reading the output reads.
    if (std::FILE* tee = Zov::Startup::TeeOutput(stdout)) {
      stdout = tee;
      Zov::Startup::RunReport::SetOutput(stdout);
    }
  }
  if (options.window) {
    Engine::GameWindow::Settings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    std::string error;
    g_window = Engine::GameWindow::Open(settings, error);
    if (!g_window) {
      std::fprintf(stderr, "zov-client: --window: %s\n", error.c_str());
      return 1;
    }
    g_windowShot = options.windowShot;
    for (const std::string& path : options.windowFind) g_windowFind.emplace_back().path = path;
    if (g_windowShot) std::signal(SIGUSR1, OnShotSignal);
    std::printf("zov-client: window %dx%d\n", options.windowWidth, options.windowHeight);
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  const int result = options.dev ? Run(options) : RunStartUp(options);
  Engine::PlayerPrefs::Save();
  g_window.reset();
  std::fflush(stdout);
  return result;
}
