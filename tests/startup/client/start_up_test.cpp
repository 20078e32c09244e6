// The real start-up end to end against the development server in this
// process (real HTTP and socket on loopback), on the loop's fake clock: the
// logo, the intro's gateway steps, the patch-and-login scene, the platform
// login over the stand-in SDK, the session start and the hand-over to the
// game, with the headless answer policy pressing the boxes.
#include <gtest/gtest.h>

#include "platform/engine/layers.h"
#include "platform/widgets/box_collider.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <optional>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "data/store/settings/system_data.h"
#include "devserver/dev_server.h"
#include "devserver/socket_server.h"
#include "devserver/web_api.h"
#include "net/auth_connection_service.h"
#include "net/socket/socket_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_manager.h"
#include "net/net_seams.h"
#include "platform/engine/seam.h"
#include "support/http_pump.h"
#include "support/hud_layout.h"
#include "platform/net/http.h"
#include "data/tables/table_services.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/assetbundle/resources.h"
#include "platform/engine/device.h"
#include "startup/client/client_run.h"
#include "startup/client/dispatch_run.h"
#include "startup/client/field_run.h"
#include "startup/client/run_report.h"
#include "startup/platform/platform.h"
#include "ui/framework/ui_roots.h"
#include "platform/engine/camera.h"
#include "ui/framework/ui_lock.h"
#include "platform/widgets/label.h"
#include "platform/widgets/button.h"
#include "platform/engine/input.h"
#include "ui/content/intro/ui_patch_skip.h"
#include "ui/hud/briefing/ui_popup_daily_briefing.h"
#include "screens/store/promotion/ui_popup_promotion.h"
#include "ui/kit/element_button.h"
#include "ui/content/intro/ui_popup_intro_alert.h"
#include "platform/engine/template.h"
#include "startup/mode/game_mode_manager.h"
#include "startup/mode/game_mode_field.h"
#include "field/world/se_camera_game_mod.h"
#include "platform/engine/screen.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/main/ui_field_main_buttons.h"
#include "data/records/map_entity_records.h"
#include "data/state/signal_records.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/records/socket/notice_messages.h"
#include "data/store/signal_targets.h"
#include "data/state/base/field_targets.h"
#include "field/objects/field_object_manager.h"
#include "field/objects/path.h"
#include "field/world/sector_manager.h"
#include "field/world/world_markers.h"
#include "field/world/se_camera_game_mod.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/animator.h"
#include "display/effect/fx_ui_frame_data.h"
#include "ui/framework/ui_lock.h"
#include "lobby/cinematic/ui_tutorial_cinematic.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/ui_wait.h"
#include "screens/progress/focus/ui_focus.h"
#include "core/util/scene/find.h"
#include "core/util/scene/find_scene_object.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/local/target_trigger.h"
#include "navigation/trigger/trigger_type.h"
#include "data/store/local_manager.h"
#include "data/records/event_records.h"
#include "net/protocol/mail/mail_calls.h"
#include "startup/mode/scene_transition.h"
#include "screens/events/darkzone/ui_popup_dark_zone_result.h"
#include "data/state/base/module_data.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/commander.h"
#include "data/tables/game_config_table.h"
#include "data/tables/map_tables.h"
#include "lobby/camera/se_camera_lobby.h"
#include "lobby/module/lobby_module.h"
#include "lobby/camera/se_camera_lobby_curve.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "lobby/module/ui_lobby_module_hud.h"
#include "platform/widgets/table.h"
#include "lobby/module/ui_lobby_module_state_icon.h"
#include "lobby/roaming/roaming_event.h"
#include "ui/hud/briefing/ui_popup_daily_briefing.h"
#include "lobby/roaming/roaming_path.h"
#include "platform/engine/screen.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "core/ui/ui_frame.h"
#include "support/widget_png.h"
#include "screens/base/lobby/ui_lobby_work_bench_frame.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"
#include "ui/hud/mainframe/ui_main_frame_package_banner.h"
#include "platform/widgets/ui_camera.h"
#include "ui/framework/ui_game_view_input.h"
#include "field/world/field_raycast.h"
#include "platform/engine/ray.h"
#include "platform/engine/shape_renderer.h"
#include "navigation/shortcut/focus_nodes.h"
#include "ui/content/fx/ui_screen_alarm.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_roots.h"
#include "platform/engine/camera.h"
#include "data/state/base/radar_data.h"
#include "data/records/fleet_records.h"
#include "navigation/shortcut/flow_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/galaxy/galaxy_calls.h"
#include "net/web_manager.h"
#include "startup/platform/attribution_helper.h"
#include "startup/preload/loaded_object.h"
#include "lobby/lobby_module_manager.h"
#include "data/tables/module_tables.h"
#include "data/records/module_records.h"
#include "data/state/state_seams.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "startup/platform/sdk_settings.h"
#include "startup/session/session_services.h"
#include "startup/ui/headless_ui.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Startup::RunReport;

std::string SourceDir() {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  return source ? source : ".";
}

// Whether a printed line names text `id` after its text: "(text ID)" or one
// of "(texts A, B)".
bool NamesText(const std::string& out, int32_t id) {
  const std::string wanted = std::to_string(id);
  for (size_t at = out.find("(text"); at != std::string::npos; at = out.find("(text", at + 1)) {
    const size_t end = out.find(')', at);
    if (end == std::string::npos) break;
    std::string list = out.substr(at + 1, end - at - 1);
    list = list.substr(list.find(' ') + 1);
    for (size_t from = 0; from <= list.size();) {
      const size_t comma = std::min(list.find(", ", from), list.size());
      if (list.substr(from, comma - from) == wanted) return true;
      from = comma + 2;
    }
  }
  return false;
}

constexpr const char* kCanaryToken = "CANARY-7f3a9c-TOKEN";

// A copy of the application's resources without one file (a path below the
// resources folder).
std::string ResourcesWithoutFile(const std::string& file) {
  const auto dir = std::filesystem::temp_directory_path() / ("zov-resources-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::copy(SourceDir() + "/assets/resources", dir, std::filesystem::copy_options::recursive);
  std::filesystem::remove(dir / file);
  return dir.string();
}

// A copy of the application's resources without one scene configuration asset.
std::string ResourcesWithout(const std::string& configAsset) {
  return ResourcesWithoutFile("scene_config/" + configAsset + ".json");
}

struct RunOptions {
  std::string sdkJson = "{}";
  bool agreeTerms = true;
  bool yes = false;
  bool refuseSelection = false;
  bool maintenance = false;
  std::string lastProvider;  // the provider stored from an earlier login
  std::string failPath;      // HTTP 500 on this path, failTimes times
  int failTimes = 1;
  bool patchMode = false;    // the real patch from the server's patch files
  std::function<void()> afterInstall;  // changes to the wiring (a missing asset)
  std::function<void()> eachFrame;     // what the player does between frames
  std::function<bool()> stop;          // ends the run early (as its time-out does)
};

// The look test's three screens: a phone, a tall phone with its notch and
// home bar, a tablet.
struct LookSize {
  int width, height;
  Engine::Rect safe;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
const LookSize kLookSizes[] = {{720, 1280, {0, 0, 720, 1280}},
                               {1080, 2340, {0, 102, 1080, 2340 - 102 - 132}},
                               {1536, 2048, {0, 0, 1536, 2048}}};

class StartUpTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    data_ = std::filesystem::temp_directory_path() /
            ("zov-start-up-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    Zov::DevServer::Options options;
    options.dataDir = SourceDir() + "/assets/devserver";
    ASSERT_TRUE(server_.Start(options)) << server_.Error();
  }
  void TearDown() override {
    Zov::Net::Socket::Manager::Disconnect();
    log_.reset();
    if (out_) std::fclose(out_);
    LoopFixture::TearDown();
    server_.Stop();
    std::filesystem::remove_all(data_);
    // A case that ran without one resource file leaves no copy behind.
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("zov-resources-" + std::to_string(::getpid())));
  }

  // One run of the client, as zov-client runs it, on a fresh process state
  // over the same data folder.
  int Run(const RunOptions& run) {
    Engine::PlayerPrefs::Save();
    KeepLog();
    Engine::StaticReset::ResetAll();
    log_ = std::make_unique<ZovTest::LogCapture>();
    Engine::FrameLoop::Main().SetClock(clock_);
    Engine::Application::SetPersistentDataPath(data_.string());
    Engine::Application::SetStreamingAssetsPath(SourceDir() + "/assets");
    Engine::Application::SetResourcesPath(SourceDir() + "/assets/resources");
    if (!run.lastProvider.empty()) Zov::Data::SystemData::SetLastLoginPlatform(run.lastProvider);
    server_.Api().SetRefuseAccountSelection(run.refuseSelection);
    server_.Api().SetMaintenance(run.maintenance);
    if (!run.failPath.empty()) server_.Api().FailNext(run.failPath, 500, run.failTimes);
    std::string error;
    auto settings = Zov::Platform::Sdk::ParseSdkSettings(run.sdkJson, &error);
    EXPECT_TRUE(settings) << error;
    Zov::Platform::Sdk::SetSdkSettings(settings);

    if (out_) std::fclose(out_);
    out_ = std::tmpfile();
    RunReport::SetOutput(out_);
    Zov::UI::SetSeam(std::make_shared<Zov::Startup::HeadlessUi>(
        run.yes ? Zov::Scene::Ui::Result::Yes : Zov::Scene::Ui::Result::No, out_, run.agreeTerms));
    Zov::Startup::ClientSetup setup;
    setup.patchMode = run.patchMode;
    setup.loadScene = [](const std::string&) {};
    Zov::Startup::InstallClient(setup);
    if (run.afterInstall) run.afterInstall();
    Zov::Table::TableServices().isLocalizing = [] { return true; };
    Zov::Net::Auth::AuthConnectionService::SetGatewayOverride(server_.WebUrl());

    Zov::Startup::StartUpOptions options;
    options.timeoutSeconds = 120;
    Zov::Startup::BeginStartUp(options);
    const auto realEnd = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    return Zov::Startup::RunStartUp(
        options,
        [this, &run] {
          if (run.eachFrame) run.eachFrame();
          clock_->Advance(1.0 / 30.0);
          Engine::FrameLoop::Main().Step();
          if (Engine::Net::Http::ActiveCount() > 0) Engine::Net::Http::Client().WaitForActivity(2);
        },
        [realEnd, &run] { return std::chrono::steady_clock::now() > realEnd || (run.stop && run.stop()); });
  }

  // Frames of the live session for `seconds` of the loop's clock.
  void Frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
      clock_->Advance(1.0 / 30.0);
      Engine::FrameLoop::Main().Step();
      if (Engine::Net::Http::ActiveCount() > 0) Engine::Net::Http::Client().WaitForActivity(2);
    }
  }

  // Frames until the web calls the session start sent without waiting have
  // all been answered and handled: nothing on the wire for two frames in a
  // row (a call is handled the frame after its answer, and a handler may
  // send the next). A test that changes the client state after the start-up
  // waits for this first, so that an answer a loaded machine delivers late
  // (the situation list, which replaces the approaches) cannot undo it.
  // Bounded in frames of the loop's clock.
  bool FramesUntilTheWebCallsAreAnswered(int maxFrames = 900) {
    int quiet = 0;
    for (int i = 0; i < maxFrames && quiet < 2; ++i) {
      clock_->Advance(1.0 / 30.0);
      Engine::FrameLoop::Main().Step();
      if (Engine::Net::Http::ActiveCount() == 0) {
        ++quiet;
        continue;
      }
      quiet = 0;
      Engine::Net::Http::Client().WaitForActivity(50);
    }
    return quiet >= 2;
  }

  // Frames of the live session until `done`, within `wallSeconds` of real
  // time: what waits on the development server's answers takes as many
  // frames as the machine's load makes it, so no count of frames is right.
  bool FramesUntil(const std::function<bool()>& done, double wallSeconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      clock_->Advance(1.0 / 30.0);
      Engine::FrameLoop::Main().Step();
      if (Engine::Net::Http::ActiveCount() > 0) Engine::Net::Http::Client().WaitForActivity(50);
    }
    return done();
  }

  // The galaxy map entered from where the session stands, and six frames for
  // its objects to settle; whether the map is the mode shown.
  bool EnterTheMap() {
    using Zov::Scene::Mode::GameModeManager;
    GameModeManager::ChangeGameModeWithEffect(Zov::Scene::Mode::EGameModeType::GameModeField);
    FramesUntil([] { return GameModeManager::IsGameModeField(); });
    Frames(6);
    return GameModeManager::IsGameModeField();
  }

  // Taps the close button of the popup the login opened on top (the daily
  // briefing, then the promotions that follow it) when a tap at its centre
  // reaches it, as a player does; whether either popup is open.
  bool TapTheLoginPopupsClose() {
    using Zov::Scene::Ui::Content::Popup::DailyBriefing::UiPopupDailyBriefing;
    using Zov::Scene::Ui::Content::Popup::Promotion::UiPopupPromotion;
    const auto shownClose = [](auto popup) {
      return popup && popup->sceneObject()->activeInHierarchy() && popup->buttonClose &&
                     popup->buttonClose->sceneObject()->activeInHierarchy()
                 ? popup->buttonClose->sceneObject()
                 : Engine::Ref<Engine::SceneObject>();
    };
    auto close = shownClose(Engine::FindObjectOfType<UiPopupDailyBriefing>());
    if (!close) close = shownClose(Engine::FindObjectOfType<UiPopupPromotion>());
    if (!close) return false;
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(close->transform()->position());
    const Engine::Vector2 at(p.x, p.y);
    const auto hits = Widgets::UiCamera::RaycastAll(at);
    if (!hits.empty() && hits.front().sceneObject == close) {
      Engine::Input::BeginTouch(0, at);
      Frames(1.0 / 30.0);
      Engine::Input::EndTouch(0, at);
      Frames(2.0 / 30.0);
    }
    return true;
  }

  // Closes what the login opens over the home base as a player does, each
  // by a tap on its close button: the daily briefing, then the promotions'
  // popup, which opens once their call has been answered. True when their
  // call is answered and neither popup has been open for a second.
  bool CloseTheLoginsPopups(double wallSeconds = 30) {
    int clearFrames = 0;
    return FramesUntil(
        [&] {
          const bool asked = CountOf(server_.Api().CallPaths(), "/api/user/account/store/bm/promotion/info") > 0;
          const bool open = TapTheLoginPopupsClose();
          clearFrames = !open && asked && Engine::Net::Http::ActiveCount() == 0 ? clearFrames + 1 : 0;
          return clearFrames >= 30;
        },
        wallSeconds);
  }

  // Frames until the notices queued behind the login's popups (the finished
  // time capsule's toast) have scrolled over the screen and gone.
  bool FramesUntilTheNoticesHaveGone() {
    namespace OT = Zov::Data::Local::OrderedToast;
    namespace Toasts = Zov::Data::Local::ToastMessage;
    return FramesUntil([] {
      const auto ordered = OT::OrderedToast::GetTarget();
      for (const auto& process : ordered ? ordered->Processes() : std::vector<OT::ProcessPtr>{}) {
        if (std::dynamic_pointer_cast<OT::Process::NotifyCompletedTimeCapsule>(process)) return false;
      }
      const auto lanes = Toasts::ToastMessage::GetTarget();
      if (lanes && !lanes->Messages().empty()) return false;
      return !Engine::FindObjectOfType<Zov::Scene::Ui::Content::ToastMessage::ScrollToastView>();
    });
  }

  // The drawn pieces of the main UI root on one of the look test's screens,
  // once a frame has laid them out there.
  std::vector<ZovTest::HudPiece> HudPiecesOn(const LookSize& size) {
    Engine::Screen::SetResolution(size.width, size.height);
    Engine::Screen::SetSafeArea(size.safe);
    Frames(1);
    auto root = Zov::UI_::Root();
    return root ? ZovTest::HudPieces(root->sceneObject(), root->UiCamera) : std::vector<ZovTest::HudPiece>{};
  }

  // The developer log's lines of every run so far.
  const std::vector<std::string>& Logged() {
    KeepLog();
    return logged_;
  }
  void KeepLog() {
    if (!log_) return;
    for (auto& line : log_->Texts()) logged_.push_back(line);
    log_.reset();
  }

  // Everything the run printed: step lines, boxes, toasts and popups.
  std::string Output() {
    std::fflush(out_);
    std::rewind(out_);
    std::ostringstream text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, out_)) > 0) text.write(buffer, static_cast<std::streamsize>(n));
    std::fseek(out_, 0, SEEK_END);
    return text.str();
  }

  static size_t CountOf(const std::vector<std::string>& paths, const std::string& path) {
    size_t n = 0;
    for (const auto& p : paths) n += p == path ? 1 : 0;
    return n;
  }

  Zov::DevServer::DevServer server_;
  std::filesystem::path data_;
  std::FILE* out_ = nullptr;
  std::unique_ptr<ZovTest::LogCapture> log_;
  std::vector<std::string> logged_;
};

TEST_F(StartUpTest, ReachesTheGameThenASecondRunSkipsWhatTheFirstStored) {
  RunOptions first;
  first.sdkJson = std::string(R"({"account": {"access_token": ")") + kCanaryToken + R"("}})";
  ASSERT_EQ(Run(first), 0) << Output();
  std::string out = Output();
  EXPECT_EQ(RunReport::Ended(), RunReport::End::Reached);
  EXPECT_NE(out.find("popup terms (answered all agree)"), std::string::npos) << out;
  EXPECT_NE(out.find("start game"), std::string::npos) << out;
  // The attribution service heard both start-up events.
  std::vector<std::string> events;
  for (const auto& event : Zov::Utility::AttributionPYM::AttributionHelper::SentEvents()) events.push_back(event.name);
  EXPECT_EQ(events, (std::vector<std::string>{"accept the terms", "data download complete"}));

  // The intro's calls in their order, then the platform's gateway login, then the session start.
  std::vector<std::string> calls = server_.Api().CallPaths();
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[0], "/gateway/status");
  EXPECT_EQ(calls[1], "/gateway/uuid/get");
  EXPECT_EQ(calls[2], "/gateway/authenticate/sdk");
  EXPECT_EQ(CountOf(calls, "/api/user/auth_select"), 1u);
  EXPECT_EQ(server_.Socket().LoggedIn(), 1);
  EXPECT_EQ(server_.Api().ArchiveDownloads(), 1);

  // The same data folder again: the stored UUID, agreement and tables are used.
  const size_t before = calls.size();
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  std::string second = Output();
  calls = server_.Api().CallPaths();
  std::vector<std::string> again(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end());
  EXPECT_EQ(CountOf(again, "/gateway/uuid/get"), 0u);
  EXPECT_EQ(second.find("popup terms"), std::string::npos) << second;
  EXPECT_EQ(server_.Api().ArchiveDownloads(), 1);

  // No token in any output or log line: the stand-in's canary, nor the
  // server's gateway and session tokens.
  std::string all = out + second;
  // The capture hears the log (a clean run may log nothing at all).
  Engine::LogSink::Write(Engine::LogLevel::Log, "probe");
  const auto& logged = Logged();
  EXPECT_EQ(logged.back(), "probe");
  for (const auto& line : logged) all += line + "\n";
  EXPECT_EQ(all.find(kCanaryToken), std::string::npos);
  EXPECT_EQ(all.find("gw-"), std::string::npos);
  EXPECT_EQ(all.find("session-"), std::string::npos);
}

// A failed gateway call of the intro gets the error reaction's retry box (the
// error-code row of network failures): its OK re-sends the same call, whose
// success moves the step on. Online, the no-connection alert is never shown.
TEST_F(StartUpTest, AFailedGatewayStepShowsTheRetryBoxAndTheRetriedCallGoesOn) {
  for (const char* path : {"/gateway/status", "/gateway/uuid/get"}) {
    SCOPED_TRACE(path);
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    const size_t before = CountOf(server_.Api().CallPaths(), path);
    RunOptions run;
    run.failPath = path;
    ASSERT_EQ(Run(run), 0) << Output();
    const std::string out = Output();
    EXPECT_NE(out.find("box ok: The network connection is unstable. Please try again.\n10001\n(1) (text 200001)"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("1000005"), std::string::npos) << out;
    EXPECT_EQ(CountOf(server_.Api().CallPaths(), path) - before, 2u);
  }
}

// A server that answers the status call with HTTP 500 for good: the retry box
// counts its retries up to the limit (3 without the setting), then the plain
// box sends the player back to patch and login. Four requests, not one every
// quarter second until the run gives up.
TEST_F(StartUpTest, AServerErrorAtTheIntroIsRetriedUpToTheLimitThenGoesBackToPatchAndLogin) {
  RunOptions run;
  run.failPath = "/gateway/status";
  run.failTimes = 1000;
  Run(run);
  const std::string out = Output();
  EXPECT_EQ(CountOf(server_.Api().CallPaths(), "/gateway/status"), 4u) << out;
  const std::string text = "The network connection is unstable. Please try again.\n10001";
  size_t at = 0;
  for (const char* count : {"(1)", "(2)", "(3)"}) {
    at = out.find("box ok: " + text + "\n" + count + " (text 200001)", at);
    ASSERT_NE(at, std::string::npos) << count << "\n" << out;
  }
  EXPECT_NE(out.find("box ok: " + text + " (text 200001)\n", at + 1), std::string::npos) << out;
  EXPECT_EQ(out.find("1000005"), std::string::npos) << out;
  EXPECT_NE(out.find("zov-client: scene patch"), std::string::npos) << out;
}

TEST_F(StartUpTest, BackToPatchAndLoginLogsInAgainAndReachesTheGameAgain) {
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  const size_t selections = CountOf(server_.Api().CallPaths(), "/api/user/auth_select");
  // What an error reaction does when the session must start over.
  ZOV_CALL_SEAM(Zov::Net::Seams().GoToPatchAndAuth);
  auto starts = [] {
    size_t n = 0;
    for (const auto& line : RunReport::Lines()) n += line == "start game";
    return n;
  };
  ASSERT_TRUE(ZovTest::PumpUntil(*clock_, [&starts] { return starts() == 2; }, 30.0, 1.0 / 30.0)) << Output();
  EXPECT_EQ(CountOf(server_.Api().CallPaths(), "/api/user/auth_select"), selections + 1);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "patch");
}

TEST_F(StartUpTest, ARefusedAccountSelectionStopsBeforeTheSocket) {
  RunOptions run;
  run.refuseSelection = true;
  EXPECT_EQ(Run(run), 2) << Output();
  const std::string out = Output();
  EXPECT_NE(out.find("AuthSelect Failed"), std::string::npos) << out;
  EXPECT_EQ(server_.Socket().Connections(), 0);
}

// Each way the platform and the gateway can end or divert the start-up.
struct PathCase {
  const char* name;
  RunOptions run;
  int exitCode;
  const char* shown;  // a text the run printed; empty: none required
};

TEST_F(StartUpTest, PlatformAndGatewayPathsEndAsTheyShould) {
  auto sdk = [](const char* json, const char* lastProvider = "", bool yes = false) {
    RunOptions run;
    run.sdkJson = json;
    run.lastProvider = lastProvider;
    run.yes = yes;
    return run;
  };
  RunOptions maintenance;
  maintenance.maintenance = true;
  const std::vector<PathCase> cases = {
      {"launch 302: a notice and no way on", sdk(R"({"launch": {"code": 302, "message": "update"}})"), 2, "302 update"},
      {"launch 301: the application quits", sdk(R"({"launch": {"code": 301}})"), 3, ""},
      {"a banned account refused: quit", sdk(R"({"errors": {"login_last": {"code": 7}}})", "google"), 3, "box yes/no"},
      {"a banned account, another sign-in with none to choose from: the guest",
       sdk(R"({"errors": {"login_last": {"code": 7}}})", "google", true), 0, "guest login"},
      {"a cancelled provider login falls back to the guest",
       sdk(R"({"errors": {"login_last": {"code": 3001}}})", "google"), 0, "login: guest"},
      {"withdrawal grace, Yes: cancelled and on", sdk(R"({"account": {"pending_withdrawal": true}})", "", true), 0,
       "box yes/no (answered yes)"},
      {"withdrawal grace, No: quit", sdk(R"({"account": {"pending_withdrawal": true}})"), 3, "box yes/no (answered no)"},
      {"maintenance: the gateway's window and no way on", maintenance, 2, "Maintenance"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int code = Run(c.run);
    const std::string out = Output();
    EXPECT_EQ(code, c.exitCode) << out;
    if (*c.shown) {
      EXPECT_NE(out.find(c.shown), std::string::npos) << out;
    }
    Zov::Net::Socket::Manager::Disconnect();
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
  }
}

// The first start on a device: the background plays on after the login, and
// the skip page on the main root offers "SKIP >>". The player's tap on it,
// through the UI camera, starts the game at once.
TEST_F(StartUpTest, ATapOnSkipStartsTheGameWithoutWaitingForTheBackground) {
  using Zov::Scene::Ui::Content::Intro::UiPatchSkip;
  RunOptions run;
  bool down = false, tapped = false, skipShown = false;
  Engine::Vector2 at;
  run.eachFrame = [&] {
    if (down) {
      Engine::Input::EndTouch(0, at);
      down = false;
      tapped = true;
      return;
    }
    if (tapped) return;
    auto root = Zov::UI_::Root();
    // The background plays on the loop's clock while the login waits on real
    // sockets: on a busy machine the background could reach its last frame
    // first and start the game with no skip to tap. Until the skip shows, a
    // frame waits for the answer of a call on its way before the clock moves.
    if (!skipShown && Engine::Net::Http::ActiveCount() > 0) Engine::Net::Http::Client().WaitForActivity(200);
    // The socket's answers come on threads of their own: while the session
    // start's lock is held, a frame also gives them some real time (the
    // background's frames last 90 loop frames each, so 40 ms a frame leaves
    // the login over ten seconds of a busy machine's time).
    if (!skipShown && Zov::Scene::Ui::Helper_::LoadingRefCount() > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    // Between two calls no lock is held while the socket's threads still
    // work: the frames, which take far less time than a loaded machine gives
    // those threads, give them a little real time too until the skip shows.
    else if (!skipShown)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto page = root ? root->GetOpened<UiPatchSkip>() : Engine::Ref<UiPatchSkip>();
    if (!page || !page->SkipButton() || !page->SkipButton()->sceneObject()->activeInHierarchy()) return;
    skipShown = true;
    // While a call of the session start is under way its lock takes the touch.
    if (Zov::Scene::Ui::Helper_::LoadingRefCount() > 0) return;
    ASSERT_EQ(page->labelSkip->processedText(), "SKIP >>");
    const Engine::Vector3 p = root->UiCamera->WorldToScreenPoint(page->SkipButton()->transform()->position());
    at = Engine::Vector2(p.x, p.y);
    Engine::Input::BeginTouch(0, at);
    down = true;
  };
  ASSERT_EQ(Run(run), 0) << Output();
  EXPECT_TRUE(tapped) << Output();
  const auto& lines = RunReport::Lines();
  const auto skip = std::find(lines.begin(), lines.end(), "skip tapped");
  ASSERT_NE(skip, lines.end()) << Output();
  ASSERT_NE(skip + 1, lines.end());
  EXPECT_EQ(*(skip + 1), "start game") << "the background did not have to end first";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("start game")), 1);
}

// Offline at the start: the retry box's OK (the answer policy's) checks the
// connection again, and the check shows the alert popup on the screen with
// its message and no button; the connection back, the check ends, the popup
// closes and the steps go on to the game.
TEST_F(StartUpTest, TheConnectionCheckShowsTheAlertWithoutAButtonUntilItEnds) {
  using Zov::Scene::Intro::UiPopupIntroAlert;
  RunOptions run;
  run.afterInstall = [] { Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable); };
  std::string shown;
  bool buttonShown = true, closedAfter = false;
  run.eachFrame = [&] {
    auto popup = Zov::UI_::GetPopUp<UiPopupIntroAlert>();
    if (shown.empty()) {
      if (!popup || !popup->sceneObject()->activeInHierarchy()) return;
      shown = popup->labelDesc->processedText();
      buttonShown = popup->button->sceneObject()->activeInHierarchy();
      Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
      return;
    }
    if (!popup) closedAfter = true;
  };
  ASSERT_EQ(Run(run), 0) << Output();
  EXPECT_EQ(RunReport::Ended(), RunReport::End::Reached);
  const std::string out = Output();
  EXPECT_TRUE(NamesText(out, 1000005)) << out;
  EXPECT_NE(shown.find("<1000006>"), std::string::npos) << shown;
  EXPECT_FALSE(buttonShown);
  EXPECT_TRUE(closedAfter);
}

// In patch mode the error-code table comes with the intro tables, after the
// server status: a failed status call has no row to react by, so the player is
// told that the server cannot be reached and may quit; one request, no repeat.
TEST_F(StartUpTest, InPatchModeAServerErrorAtTheIntroEndsInTheQuitAlertAfterOneRequest) {
  RunOptions run;
  run.patchMode = true;
  run.failPath = "/gateway/status";
  run.failTimes = 1000;
  Run(run);
  const std::string out = Output();
  EXPECT_EQ(CountOf(server_.Api().CallPaths(), "/gateway/status"), 1u) << out;
  EXPECT_TRUE(NamesText(out, 1000007)) << out;
  EXPECT_EQ(out.find("1000005"), std::string::npos) << out;
  EXPECT_TRUE(Engine::Application::isQuitRequested()) << out;
}

// Patch mode: the intro prepares the bundles from the server status, loads
// the table bundle (downloading it and what it depends on) and asks for the
// download's size, the patch scene downloads the rest and the tutorial video
// with one line per finished download and saves the header;
// the next start over the same folder asks nothing and downloads nothing.
TEST_F(StartUpTest, InPatchModeTheFirstRunPatchesAndTheSecondDownloadsNothing) {
  RunOptions run;
  run.patchMode = true;
  ASSERT_EQ(Run(run), 0) << Output();
  const std::string out = Output();
  EXPECT_EQ(RunReport::Ended(), RunReport::End::Reached);
  EXPECT_NE(out.find("popup patch (answered ok)"), std::string::npos) << out;
  EXPECT_NE(out.find("intro table bundle loaded, 2 downloads"), std::string::npos) << out;
  EXPECT_EQ(out.find("Test1"), std::string::npos) << out;  // no simulated patch
  std::vector<std::string> patchLines;
  for (const auto& line : RunReport::Lines()) {
    if (line.rfind("patch ", 0) == 0 && line.rfind("patch tip", 0) != 0) patchLines.push_back(line);
  }
  ASSERT_GE(patchLines.size(), 4u) << out;
  EXPECT_EQ(patchLines.front().rfind("patch start, ", 0), 0u) << out;
  const int downloads = std::atoi(patchLines.front().c_str() + std::string("patch start, ").size());
  EXPECT_GE(downloads, 1) << out;
  // One line per finished download, never one per byte report.
  EXPECT_EQ(patchLines.size(), static_cast<size_t>(downloads) + 3) << out;
  EXPECT_EQ(patchLines[patchLines.size() - 2], "patch finished") << out;
  EXPECT_EQ(patchLines.back(), "patch header saved") << out;
  EXPECT_NE(out.find("patch progress 100% "), std::string::npos) << out;
  for (const char* file : {"scene_config", "table", "tutorial_video.mp4"}) {
    EXPECT_TRUE(std::filesystem::exists(data_ / file)) << file;
    EXPECT_TRUE(std::filesystem::exists(data_ / (std::string(file) + ".info"))) << file;
  }
  const auto videoTime = std::filesystem::last_write_time(data_ / "tutorial_video.mp4");
  const auto tableTime = std::filesystem::last_write_time(data_ / "table");

  ASSERT_EQ(Run(run), 0) << Output();
  const std::string second = Output();
  EXPECT_EQ(RunReport::Ended(), RunReport::End::Reached);
  EXPECT_EQ(second.find("popup patch"), std::string::npos) << second;
  EXPECT_NE(second.find("intro table bundle loaded, 0 downloads"), std::string::npos) << second;
  EXPECT_EQ(second.find("patch start"), std::string::npos) << second;
  EXPECT_EQ(second.find("patch progress"), std::string::npos) << second;
  EXPECT_EQ(second.find("patch header saved"), std::string::npos) << "nothing new to save\n" << second;
  EXPECT_EQ(std::filesystem::last_write_time(data_ / "tutorial_video.mp4"), videoTime);
  EXPECT_EQ(std::filesystem::last_write_time(data_ / "table"), tableTime);
}

// Whether the run has printed a line that begins with `start`.
static bool Printed(const std::string& start) {
  for (const auto& line : RunReport::Lines()) {
    if (line.rfind(start, 0) == 0) return true;
  }
  return false;
}

// The threads of this process.
static size_t ThreadCount() {
  size_t n = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) n += task.is_directory() ? 1 : 0;
  return n;
}

// A run killed in the middle of the patch's downloads (a frame later each
// time, from the frame the patch started on, so that the kills fall in each
// download in turn) is run again over what it left: every rerun gets past
// the intro's patch step to the patch scene. The killed run is a child
// process forked while the server is stopped (a fork with another thread
// running may leave a lock of the allocator held for good); the child and
// the rerun each serve the same patch files.
TEST_F(StartUpTest, InPatchModeARunKilledDuringThePatchIsRunAgainPastThePatchStep) {
  const std::filesystem::path patchDir = data_.string() + "-patch";
  Zov::DevServer::Options options;
  options.dataDir = SourceDir() + "/assets/devserver";
  options.patchDir = patchDir.string();
  RunOptions run;
  run.patchMode = true;
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE("killed " + std::to_string(trial) + " frames after the patch started");
    Engine::StaticReset::ResetAll();
    server_.Stop();
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    ASSERT_EQ(ThreadCount(), 1u) << "a thread left running would be lost to the fork";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!server_.Start(options)) ::_exit(4);
      RunOptions killed = run;
      int frames = -1;
      killed.eachFrame = [&frames, trial] {
        if (frames < 0 && Printed("patch start")) frames = 0;
        if (frames >= 0 && frames++ == trial) ::raise(SIGKILL);
      };
      Run(killed);
      ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the first run ended before it was killed (exit "
                                     << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
    ASSERT_TRUE(server_.Start(options)) << server_.Error();
    RunOptions again = run;
    again.stop = [] { return Printed("intro done: loading the patch scene"); };
    Run(again);
    EXPECT_TRUE(Printed("intro done: loading the patch scene")) << Output();
  }
  std::filesystem::remove_all(patchDir);
}

// The served patch files of that name, as request paths.
static std::vector<std::string> PatchPaths(const std::string& patchDir, const std::string& name) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(patchDir)) {
    if (entry.is_regular_file() && entry.path().filename() == name) {
      paths.push_back("/patch/" + std::filesystem::relative(entry.path(), patchDir).generic_string());
    }
  }
  return paths;
}

// A video whose size cannot be asked leaves nothing to confirm: the intro goes
// on to the patch scene, whose patch fetches the video.
TEST_F(StartUpTest, InPatchModeAVideoOfUnknownSizeGoesOnToThePatch) {
  RunOptions run;
  run.patchMode = true;
  ASSERT_EQ(Run(run), 0) << Output();
  std::filesystem::remove(data_ / "tutorial_video.mp4");
  std::filesystem::remove(data_ / "tutorial_video.mp4.info");
  run.failPath = "/movies/tutorial_video.mp4";  // its HEAD
  ASSERT_EQ(Run(run), 0) << Output();
  const std::string out = Output();
  EXPECT_EQ(RunReport::Ended(), RunReport::End::Reached);
  EXPECT_NE(out.find("intro table bundle loaded, 0 downloads"), std::string::npos) << out;
  EXPECT_EQ(out.find("popup patch"), std::string::npos) << out;
  EXPECT_NE(out.find("intro done: loading the patch scene"), std::string::npos) << out;
  EXPECT_NE(out.find("patch finished"), std::string::npos) << out;
  EXPECT_TRUE(std::filesystem::exists(data_ / "tutorial_video.mp4"));
}

// The intro lets the patch on only when the downloads fit the free space:
// one byte short ends in the storage box with nothing downloaded after the
// table bundle; exactly enough goes on.
TEST_F(StartUpTest, InPatchModeTheDownloadsMustFitTheFreeSpace) {
  struct Case {
    const char* name;
    int64_t spare;  // free space beyond the download's size
    int exitCode;
  };
  for (const Case& c : {Case{"one byte short", -1, 2}, Case{"exactly enough", 0, 0}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    RunOptions run;
    run.patchMode = true;
    const int64_t spare = c.spare;
    run.afterInstall = [spare] {
      Engine::SystemInfo::SetAvailableStorage(
          [spare] { return Zov::Assetbundle::ResourceManager::Instance()->GetNeedDownloadSize() + spare; });
    };
    EXPECT_EQ(Run(run), c.exitCode) << Output();
    const std::string out = Output();
    // The table bundle and what it depends on come before the check.
    EXPECT_TRUE(std::filesystem::exists(data_ / "table"));
    EXPECT_TRUE(std::filesystem::exists(data_ / "scene_config"));
    if (c.exitCode == 2) {
      EXPECT_EQ(RunReport::Ended(), RunReport::End::DeadEnd);
      EXPECT_TRUE(NamesText(out, 100516)) << out;
      EXPECT_EQ(out.find("popup patch"), std::string::npos) << out;
      EXPECT_EQ(out.find("patch start"), std::string::npos) << out;
      EXPECT_FALSE(std::filesystem::exists(data_ / "scene_gamemodelobby"));
      EXPECT_FALSE(std::filesystem::exists(data_ / "tutorial_video.mp4"));
    } else {
      EXPECT_EQ(out.find("100516"), std::string::npos) << out;
      EXPECT_NE(out.find("popup patch (answered ok)"), std::string::npos) << out;
      EXPECT_NE(out.find("Additional game data will be downloaded. Download size:"), std::string::npos) << out;
      EXPECT_TRUE(std::filesystem::exists(data_ / "scene_gamemodelobby"));
    }
  }
}

// A bundle download that fails asks whether to patch again: Yes patches again
// and the run goes on; No ends in the alert box.
TEST_F(StartUpTest, InPatchModeAFailedDownloadAsksToPatchAgain) {
  const auto paths = PatchPaths(server_.PatchDir(), "scene_gamemodelobby");
  ASSERT_FALSE(paths.empty());
  for (bool again : {true, false}) {
    SCOPED_TRACE(again ? "Yes" : "No");
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    RunOptions run;
    run.patchMode = true;
    run.yes = again;
    run.afterInstall = [this, &paths] {
      for (const auto& path : paths) server_.Api().FailNext(path, 500, 1);
    };
    const int code = Run(run);
    const std::string out = Output();
    EXPECT_TRUE(NamesText(out, 102186)) << out;
    if (again) {
      EXPECT_EQ(code, 0) << out;
      EXPECT_EQ(RunReport::Ended(), RunReport::End::Reached);
      EXPECT_TRUE(std::filesystem::exists(data_ / "scene_gamemodelobby"));
      EXPECT_NE(out.find("patch header saved"), std::string::npos) << out;
    } else {
      EXPECT_EQ(code, 2) << out;
      EXPECT_EQ(RunReport::Ended(), RunReport::End::DeadEnd);
      EXPECT_TRUE(NamesText(out, 1000007)) << out;
      EXPECT_FALSE(std::filesystem::exists(data_ / "scene_gamemodelobby"));
      EXPECT_EQ(out.find("patch header saved"), std::string::npos) << out;
    }
  }
}

// A bundle list the server cannot give ends the intro in the alert box of a
// failed preparation, before any patch.
TEST_F(StartUpTest, InPatchModeAFailedBundleListEndsInTheAlertBox) {
  std::string listPath;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(server_.PatchDir())) {
    if (entry.path().filename() == "bundle_info.json") {
      listPath = "/patch/" + std::filesystem::relative(entry.path(), server_.PatchDir()).generic_string();
    }
  }
  ASSERT_FALSE(listPath.empty());
  RunOptions run;
  run.patchMode = true;
  run.failPath = listPath;
  run.failTimes = Zov::Assetbundle::Resources::kMaxFetchTries;  // every try of the fetch
  EXPECT_EQ(Run(run), 2) << Output();
  const std::string out = Output();
  EXPECT_EQ(RunReport::Ended(), RunReport::End::DeadEnd);
  EXPECT_TRUE(NamesText(out, 1000007)) << out;
  EXPECT_EQ(out.find("patch start"), std::string::npos) << out;
  EXPECT_EQ(out.find("popup patch"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(data_ / "scene_config"));
}

// A data folder the client cannot write fails the bundle preparation, whose
// box says the server cannot be reached: the box the player sees, its line
// and the runner's last line say why, the cause first.
TEST_F(StartUpTest, InPatchModeADataFolderThatCannotBeWrittenIsNamedInTheBoxAndTheLastLine) {
  const std::filesystem::path file = data_ / "a-file";
  { std::ofstream(file) << "not a folder"; }
  RunOptions run;
  run.patchMode = true;
  run.afterInstall = [&file] { Engine::Application::SetPersistentDataPath((file / "data").string()); };
  std::string shown;
  run.eachFrame = [&shown] {
    auto box = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::MessageBox>();
    if (shown.empty() && box && box->sceneObject()->activeInHierarchy()) shown = box->labelMessage->text();
  };
  EXPECT_EQ(Run(run), 2) << Output();
  const std::string out = Output();
  const std::string cause = "the data folder " + (file / "data").string() + " cannot be made (Not a directory)";
  EXPECT_EQ(shown.rfind("The data folder " + (file / "data").string() + " cannot be made (Not a directory).\n\n", 0),
            0u)
      << shown;
  EXPECT_NE(shown.find("<1000007>"), std::string::npos) << shown;
  // The cause first, then what the box and the run took it for.
  EXPECT_NE(out.find("zov-client: box ok: " + cause +
                     ", so the box says: The server cannot be reached. Please restart the game. (text 1000007)\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("stopped: " + cause + ", so the asset bundles could not be prepared\n"), std::string::npos) << out;
}

TEST_F(StartUpTest, WithoutTheTermsAgreedTheRunTimesOutAtTheTerms) {
  RunOptions run;
  run.agreeTerms = false;
  EXPECT_EQ(Run(run), 4) << Output();
  EXPECT_NE(RunReport::LastStep().find("CHECK_TERMS"), std::string::npos) << RunReport::LastStep();
}

// The lines of `text` that hold `part`, in order, each after the one before.
static bool InOrder(const std::string& text, const std::vector<std::string>& parts, std::string* missing) {
  size_t at = 0;
  for (const auto& part : parts) {
    at = text.find(part, at);
    if (at == std::string::npos) {
      *missing = part;
      return false;
    }
    at += part.size();
  }
  return true;
}

TEST_F(StartUpTest, TheRunEntersTheHomeBaseAndEndsAtItsLoadEnd) {
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  const std::string out = Output();
  std::string missing;
  EXPECT_TRUE(InOrder(out, {"start game", "trigger Loading", "trigger Loading", "scene GameModeLobby",
                            "trigger Lobby", "posted ShowMainUi, StartMode", "posted LoadEnd",
                            "reached the home base (LoadEnd)"},
                      &missing))
      << "missing or out of order: " << missing << "\n" << out;
  EXPECT_TRUE(Zov::Scene::Mode::GameModeManager::IsGameModeLobby());
  // The home base's begin requests, each once (the last ones may still be on
  // their way when the run ends).
  for (int i = 0; i < 300 && CountOf(server_.Api().CallPaths(), "/api/user/account/store/time_box/status") == 0; ++i) {
    Frames(0.1);
  }
  const auto calls = server_.Api().CallPaths();
  EXPECT_EQ(CountOf(calls, "/api/user/account/refresh/module"), 3u);
  for (const char* path : {"/api/user/account/refresh/hero_inventory", "/api/user/achievement/popup_list/get",
                           "/api/user/account/store/time_box/status"}) {
    EXPECT_EQ(CountOf(calls, path), 1u) << path;
  }
  // The time-box answer queues the completed-capsule notice among the home
  // base's ordered notices (the popups before it wait for the player).
  namespace OT = Zov::Data::Local::OrderedToast;
  const auto queued = [] {
    const auto toasts = OT::OrderedToast::GetTarget();
    if (!toasts) return 0;
    int n = 0;
    for (const auto& process : toasts->Processes()) {
      n += std::dynamic_pointer_cast<OT::Process::NotifyCompletedTimeCapsule>(process) != nullptr;
    }
    return n;
  };
  for (int i = 0; i < 100 && queued() == 0; ++i) Frames(0.1);
  EXPECT_EQ(queued(), 1);
}

// A development build asks the store for its products like any other: the
// home base's product load gets the stand-in store's list, so the prices are
// there and no error box waits among the home base's ordered notices.
TEST_F(StartUpTest, AtTheHomeBaseADevelopmentBuildLoadsTheStoresProductsWithoutABox) {
  RunOptions run;
  run.sdkJson = R"({"products": [{"product_id": "store_inapp_1", "price": 0.99, "currency": "USD", "price_text": "$0.99"}]})";
  ASSERT_EQ(Run(run), 0) << Output();
  ASSERT_NE(Output().find("reached the home base (LoadEnd)"), std::string::npos) << Output();
  const auto price = [] {
    auto platform = Zov::Platform::Platform::CurrnetPlatform();
    auto info = platform ? platform->GetPurchaseInfo() : nullptr;
    return info ? info->GetPurchasePriceStringByCulture(1) : std::string();
  };
  EXPECT_TRUE(FramesUntil([&] { return price() == "$0.99"; })) << price();
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered());
  namespace OT = Zov::Data::Local::OrderedToast;
  const auto toasts = OT::OrderedToast::GetTarget();
  if (toasts) {
    for (const auto& process : toasts->Processes()) {
      EXPECT_EQ(std::dynamic_pointer_cast<OT::Process::OpenMessageboxOk>(process), nullptr) << "an error box is queued";
    }
  }
  EXPECT_EQ(Output().find("box ok"), std::string::npos) << Output();
}

TEST_F(StartUpTest, AMissingModeTemplateOrTransitionAssetStopsTheRunWithItsReason) {
  struct Case {
    const char* name;
    std::function<void()> afterInstall;
    const char* reason;
  };
  const Case cases[] = {
      {"no GameModeLobby template",
       [] { Engine::TemplateResources::Register("GameModeLobby", Engine::TemplateBuilder("GameModeLobby").Make()); },
       "the mode template GameModeLobby is missing"},
      {"no transition asset", [] { Engine::Application::SetResourcesPath(ResourcesWithout("SceneTransitionConfig")); },
       "the transition asset SceneTransitionConfig is missing"},
      {"no home-base page to answer the main screen's show",
       [] { Engine::Application::SetResourcesPath(ResourcesWithoutFile("ui_frame/UiLobby.json")); },
       "the mode page of GameModeLobby did not open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions run;
    run.afterInstall = c.afterInstall;
    EXPECT_EQ(Run(run), 2) << Output();
    EXPECT_EQ(RunReport::EndText().find(c.reason), 0u) << RunReport::EndText();
    bool logged = false;
    for (const auto& line : Logged()) logged = logged || line.find(c.reason) != std::string::npos;
    EXPECT_TRUE(logged);
    Zov::Net::Socket::Manager::Disconnect();
  }
}

TEST_F(StartUpTest, AResumeRefreshesReconnectsOrGoesToTheIntroByTheTimeAway) {
  using Refresh = Zov::Net::Web::Protocol::Refresh;
  using Flag = Refresh::Flag;
  const int32_t resumeFlags = static_cast<int32_t>(Flag::Task) | static_cast<int32_t>(Flag::Workbench) |
                              static_cast<int32_t>(Flag::FirstKill) | static_cast<int32_t>(Flag::StationLocation) |
                              static_cast<int32_t>(Flag::GuildRank);
  // What a socket login refreshes, also the login the resume posts for a
  // connection it kept.
  const int32_t loginFlags = static_cast<int32_t>(Flag::Resource) | static_cast<int32_t>(Flag::Ship) |
                             static_cast<int32_t>(Flag::Fleet) | static_cast<int32_t>(Flag::Captain);
  struct Case {
    const char* name;
    double away;
    int newConnections;
    int resumeRefreshes;
    bool intro;  // back to the intro, then logged in and in the home base again
    bool unauthorised = false;  // the socket may not log in again: the reconnect fails at once
    int loginRefreshes = 1;     // checked without the intro only
  };
  const Case cases[] = {
      {"30 s: the connection is kept", 30, 0, 1, false},
      {"40 s exactly: still kept", 40, 0, 1, false},
      {"50 s: dropped and made again first", 50, 1, 1, false},
      {"50 s, the socket not authorised: the refresh still goes", 50, 0, 1, false, true, 0},
      {"over an hour: the web session expired, back to the intro", 3700, 1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Run(RunOptions{}), 0) << Output();
    // A first call answered after the pause would renew the web session
    // (its time comes from the loop's clock) and skew what the away time decides.
    ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered()) << Output();
    auto flags = std::make_shared<std::vector<int32_t>>();
    auto guildFlags = std::make_shared<std::vector<int32_t>>();
    Zov::Net::Web::Manager::OnCompleteProtocol().Add([flags, guildFlags](Zov::Net::Web::IProtocol& call) {
      if (auto* refresh = dynamic_cast<Refresh*>(&call)) flags->push_back(refresh->Send.refresh_flag);
      if (auto* guild = dynamic_cast<Zov::Net::Web::Protocol::RefreshGuild*>(&call)) {
        guildFlags->push_back(guild->Send.refresh_flag);
      }
    });
    const int connections = server_.Socket().Connections();
    const auto loadEnds = [this] {
      const std::string out = Output();
      size_t n = 0;
      for (size_t at = out.find("posted LoadEnd"); at != std::string::npos; at = out.find("posted LoadEnd", at + 1)) ++n;
      return n;
    };
    auto resumed = std::make_shared<int>(0);
    const auto onResumed = std::make_shared<Zov::Data::UpdateEvent>(
        [resumed](const Zov::Data::SourceDataPtr&) { return ++*resumed, false; }, [] {});
    Zov::Data::Manager::ResisterUpdateEvent(Zov::Data::Source::ApplicationResumed().DataKeys(), onResumed);
    if (c.unauthorised) Zov::Net::Socket::Manager::IsAuthorized(false);
    Frames(1);
    Engine::Application::RaiseApplicationPause(true);
    clock_->Advance(c.away);
    Engine::FrameLoop::Main().Step();  // the first frame back reads the clock
    Engine::Application::RaiseApplicationPause(false);
    // The development server's refresh answer names no guild: the guild is
    // asked for in full (info, buildings, war, support) after each resume.
    using GuildFlag = Zov::Net::Web::Protocol::RefreshGuild::Flag;
    const int32_t guildInfo = static_cast<int32_t>(GuildFlag::Info) | static_cast<int32_t>(GuildFlag::GuildBuilding) |
                              static_cast<int32_t>(GuildFlag::War) | static_cast<int32_t>(GuildFlag::Support);
    // The refreshes and the way back through the intro wait on the server's
    // answers: wait by the wall's clock for the end state, then a few frames
    // more so that a refresh sent twice would be seen.
    FramesUntil([&] {
      const bool refreshed = std::count(flags->begin(), flags->end(), resumeFlags) >= c.resumeRefreshes &&
                             std::count(guildFlags->begin(), guildFlags->end(), guildInfo) >= c.resumeRefreshes;
      return refreshed && (c.intro ? loadEnds() >= 2u : *resumed >= 1);
    });
    Frames(3);
    EXPECT_EQ(std::count(guildFlags->begin(), guildFlags->end(), guildInfo), c.resumeRefreshes);
    EXPECT_EQ(server_.Socket().Connections() - connections, c.newConnections);
    EXPECT_EQ(loadEnds(), c.intro ? 2u : 1u) << Output();
    if (!c.intro) {
      EXPECT_EQ(*resumed, 1);
      EXPECT_EQ(std::count(flags->begin(), flags->end(), loginFlags), c.loginRefreshes);
      EXPECT_EQ(std::count(flags->begin(), flags->end(), resumeFlags), 1);
    }
    if (c.intro) {
      EXPECT_NE(Output().find("session left for the intro scene"), std::string::npos);
    }
    Zov::Net::Socket::Manager::Disconnect();
  }
}

// A pause in the map ends its per-step sector update with the mode's other
// subscriptions; the resume's notice starts it again, once: after the resume
// a second of frames runs as many updates as one before the pause.
TEST_F(StartUpTest, APauseInTheMapStopsTheSectorUpdateAndTheResumeStartsItAgainOnce) {
  using Zov::Scene::Field::Sector::Manager;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered()) << Output();
  ASSERT_TRUE(EnterTheMap()) << Output();
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered()) << Output();
  const auto updatesIn = [this](double seconds) {
    const int64_t before = Manager::UpdateCount();
    Frames(seconds);
    return Manager::UpdateCount() - before;
  };
  const int64_t running = updatesIn(1);
  ASSERT_GT(running, 0);
  auto resumed = std::make_shared<int>(0);
  const auto onResumed = std::make_shared<Zov::Data::UpdateEvent>(
      [resumed](const Zov::Data::SourceDataPtr&) { return ++*resumed, false; }, [] {});
  Zov::Data::Manager::ResisterUpdateEvent(Zov::Data::Source::ApplicationResumed().DataKeys(), onResumed);

  Engine::Application::RaiseApplicationPause(true);
  EXPECT_EQ(updatesIn(1), 0);
  Engine::Application::RaiseApplicationPause(false);
  ASSERT_TRUE(FramesUntil([resumed] { return *resumed >= 1; })) << Output();
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered()) << Output();
  EXPECT_EQ(updatesIn(1), running);
  EXPECT_EQ(*resumed, 1);
  Zov::Net::Socket::Manager::Disconnect();
}

// A switch to the galaxy map and back, as a screen asks for it, posts the
// leaving and the entering records in their order and ends each entry at its
// LoadEnd, with the mode current and the field world entered only while the
// map is shown.
// Both ways home of the field camera (after a fleet leaves, and the field
// HUD's home button) stop a glide under way first: otherwise the glide's
// steps carry the camera off the way to the station.
TEST_F(StartUpTest, SendingTheFieldCameraHomeStopsTheGlideUnderWay) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::Mode::EGameModeType;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  ASSERT_TRUE(CloseTheLoginsPopups()) << Output();
  GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeField);
  FramesUntil([] { return GameModeManager::IsGameModeField(); });
  Frames(2);
  auto camera = GameModeManager::FieldCamera();
  ASSERT_TRUE(camera) << Output();
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"after a dispatch", [] { Zov::Scene::Ui::Content::Field::Depart::DepartSeams().moveCameraToHome(); }},
      {"the home button", [] { Zov::Scene::Ui::Content::Field::Main::HomeNavigationSeams().moveToStation(); }}};
  for (const auto& [name, sendHome] : ways) {
    SCOPED_TRACE(name);
    // A quick swipe over the middle of the map, let go: the map glides on.
    const Engine::Vector2 from(Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.6f);
    Engine::Input::BeginTouch(0, from);
    Frames(1.0 / 30.0);
    for (int i = 1; i <= 4; ++i) {
      Engine::Input::MoveTouch(0, from + Engine::Vector2(0, 60.0f * static_cast<float>(i)));
      Frames(1.0 / 30.0);
    }
    Engine::Input::EndTouch(0, from + Engine::Vector2(0, 240));
    Frames(1.0 / 30.0);
    ASSERT_TRUE(camera->IsGliding()) << "the swipe set the map gliding";
    sendHome();
    EXPECT_FALSE(camera->IsGliding());
    Frames(3);
  }
}

TEST_F(StartUpTest, AFieldSwitchAndBackEntersEachModeInTheRecordsOrder) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::Mode::EGameModeType;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  const size_t atLobby = Output().size();
  const size_t errorsAtLobby = log_->Texts(Engine::LogLevel::Error).size();
  GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeField);
  FramesUntil([] { return GameModeManager::IsGameModeField(); });
  Frames(6);
  ASSERT_TRUE(GameModeManager::IsGameModeField()) << Output();
  EXPECT_FALSE(GameModeManager::IsGameModeLobby());
  EXPECT_TRUE(Zov::Scene::Field::Sector::Manager::IsEntered());
  EXPECT_TRUE(Zov::Scene::Field::Object::Manager::IsEntered());
  EXPECT_GT(Zov::Scene::Field::Sector::Manager::UpdateCount(), 0);
  EXPECT_TRUE(GameModeManager::FieldCamera());
  EXPECT_FALSE(GameModeManager::LobbyCamera()) << "no home-base camera outside the home base";
  ASSERT_TRUE(GameModeManager::GameModeField());
  ASSERT_TRUE(GameModeManager::GameModeField()->path_manager) << "the mode's route lines";
  EXPECT_EQ(GameModeManager::GameModeField()->path_manager->transform()->parent(),
            GameModeManager::GameModeField()->transform());
  std::string toField = Output().substr(atLobby);
  std::string missing;
  EXPECT_TRUE(InOrder(toField, {"posted HideMainUi, EndMode, LoadStart", "trigger Loading", "trigger Field",
                                "posted ShowMainUi, StartMode", "posted LoadEnd"},
                      &missing))
      << "missing or out of order: " << missing << "\n" << toField;
  EXPECT_EQ(CountOf(server_.Api().CallPaths(), "/api/portal_server/galaxy_info_list"), 1u);

  const size_t atField = Output().size();
  GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeLobby);
  FramesUntil([] { return GameModeManager::IsGameModeLobby(); });
  Frames(6);
  EXPECT_TRUE(GameModeManager::IsGameModeLobby()) << Output();
  EXPECT_FALSE(Zov::Scene::Field::Sector::Manager::IsEntered());
  EXPECT_FALSE(Zov::Scene::Field::Object::Manager::IsEntered());
  const std::string toLobby = Output().substr(atField);
  EXPECT_TRUE(InOrder(toLobby, {"posted HideMainUi, EndMode, LoadStart", "trigger Loading", "trigger Lobby",
                                "posted ShowMainUi, StartMode", "posted LoadEnd"},
                      &missing))
      << "missing or out of order: " << missing << "\n" << toLobby;
  // No error of the modes on the way (the home base's own screens add theirs
  // meanwhile, without these words).
  const auto errors = log_->Texts(Engine::LogLevel::Error);
  std::vector<std::string> ofTheModes;
  for (size_t i = errorsAtLobby; i < errors.size(); ++i) {
    for (const char* word : {"Field", "GameMode", "Camera", "Transition", "Unloading"}) {
      if (errors[i].find(word) != std::string::npos) {
        ofTheModes.push_back(errors[i]);
        break;
      }
    }
  }
  EXPECT_EQ(ofTheModes, std::vector<std::string>{});
}

// The map's begin waits for the galaxy list on a first entry; a switch back
// to the home base during that wait ends the map's begin with its mode, so
// the answer, arriving later, enters none of the map's managers.
TEST_F(StartUpTest, ASwitchWhileTheMapWaitsForTheGalaxyListEndsTheMapsBegin) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::Mode::EGameModeType;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered());
  struct Asked {
    bool asked = false;
    bool noServersYet = false;
  };
  auto asked = std::make_shared<Asked>();
  const auto watch = Zov::Net::Web::Manager::OnPreProtocol().Add([asked](Zov::Net::Web::IProtocol& call) {
    if (asked->asked || !dynamic_cast<Zov::Net::Web::Protocol::GalaxyInfoList*>(&call)) return;
    asked->asked = true;
    asked->noServersYet = Zov::Data::Manager::Field::ServerInfos()->empty();
  });
  GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeField);
  ASSERT_TRUE(FramesUntil([asked] { return asked->asked; })) << Output();
  Zov::Net::Web::Manager::OnPreProtocol().Remove(watch);
  ASSERT_TRUE(asked->noServersYet) << "the begin waits for this answer";
  ASSERT_FALSE(Zov::Scene::Field::Sector::Manager::IsEntered());

  // The departure's end, as the shortcut home takes it while the map loads.
  GameModeManager::ChangeGameMode(EGameModeType::GameModeLobby);
  ASSERT_TRUE(FramesUntil([] { return GameModeManager::IsGameModeLobby(); })) << Output();
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered());
  Frames(6);
  EXPECT_FALSE(Zov::Data::Manager::Field::ServerInfos()->empty()) << "the galaxy list was answered";
  EXPECT_TRUE(GameModeManager::IsGameModeLobby());
  EXPECT_FALSE(Zov::Scene::Field::Sector::Manager::IsEntered());
  EXPECT_FALSE(Zov::Scene::Field::Object::Manager::IsEntered());
  EXPECT_EQ(Zov::Scene::Field::Sector::Manager::UpdateCount(), 0);
}

// The galaxy list on the way to the map: a session's first entry waits for
// it before it enters the sector, and asks nothing more after the begin; a
// later entry waits for nothing and refreshes the list in the background
// once the map is up.
TEST_F(StartUpTest, TheFirstMapEntryWaitsForTheGalaxyListAndALaterOneRefreshesItAfterwards) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::Mode::EGameModeType;
  constexpr const char* kGalaxy = "/api/portal_server/galaxy_info_list";
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered());
  ASSERT_TRUE(Zov::Data::Manager::Field::ServerInfos()->empty()) << "no galaxy known before the first entry";
  ASSERT_EQ(CountOf(server_.Api().CallPaths(), kGalaxy), 0u);

  server_.Api().HoldAnswers(kGalaxy, true);
  size_t mark = Output().size();
  GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeField);
  ASSERT_TRUE(FramesUntil([this, kGalaxy] { return CountOf(server_.Api().CallPaths(), kGalaxy) == 1; })) << Output();
  Frames(2);
  EXPECT_FALSE(Zov::Scene::Field::Sector::Manager::IsEntered()) << "the begin waits for the galaxy list";
  EXPECT_EQ(Output().find("trigger Field", mark), std::string::npos);
  server_.Api().HoldAnswers(kGalaxy, false);
  ASSERT_TRUE(FramesUntil([] { return Zov::Scene::Field::Sector::Manager::IsEntered(); })) << Output();
  ASSERT_TRUE(FramesUntil([this, mark] { return Output().find("posted LoadEnd", mark) != std::string::npos; }))
      << Output();
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered());
  EXPECT_FALSE(Zov::Data::Manager::Field::ServerInfos()->empty());
  EXPECT_EQ(CountOf(server_.Api().CallPaths(), kGalaxy), 1u) << "the first entry asks once";

  GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeLobby);
  ASSERT_TRUE(FramesUntil([] { return GameModeManager::IsGameModeLobby(); })) << Output();
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered());

  // A later entry: the map comes up while the refresh is still on its way.
  server_.Api().HoldAnswers(kGalaxy, true);
  mark = Output().size();
  GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeField);
  ASSERT_TRUE(FramesUntil([this, kGalaxy] { return CountOf(server_.Api().CallPaths(), kGalaxy) == 2; })) << Output();
  const std::string entry = Output().substr(mark);
  EXPECT_NE(entry.find("trigger Field"), std::string::npos) << "asked before the begin ended\n" << entry;
  ASSERT_TRUE(FramesUntil([] { return Zov::Scene::Field::Sector::Manager::IsEntered(); })) << Output();
  server_.Api().HoldAnswers(kGalaxy, false);
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered());
  EXPECT_EQ(CountOf(server_.Api().CallPaths(), kGalaxy), 2u);
  EXPECT_TRUE(GameModeManager::IsGameModeField());
}

// The client sent on to the galaxy map (zov-client --field): the map
// button's shortcut, the map's LoadEnd, a map request for the zones in view
// answered by the development server's galaxy, one field object per entity
// in view, the taps on the own station and on an empty cell routed by the
// field HUD, and the camera following a moving fleet.
TEST_F(StartUpTest, TheClientSentToTheMapLoadsOneObjectPerEntityInViewAndFollowsAFleet) {
  namespace Field = Zov::Scene::Field;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  const size_t atLobby = Output().size();
  const auto realEnd = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  Zov::Startup::FieldRunOptions field;
  const int code = Zov::Startup::RunField(
      field,
      [this] {
        clock_->Advance(1.0 / 30.0);
        Engine::FrameLoop::Main().Step();
        if (Engine::Net::Http::ActiveCount() > 0) Engine::Net::Http::Client().WaitForActivity(2);
        // The socket's answers come on their own thread.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      },
      [realEnd] { return std::chrono::steady_clock::now() > realEnd; });
  const std::string toField = Output().substr(atLobby);
  ASSERT_EQ(code, 0) << toField;
  std::string missing;
  EXPECT_TRUE(InOrder(toField, {"field: the map button of the home base", "posted LoadEnd", "field: LoadEnd",
                                "field objects loaded", "field: tap on the own station dev-account-1: command menu view",
                                "empty-cell command hide_planet_area", "field: followed fleet"},
                      &missing))
      << "missing or out of order: " << missing << "\n" << toField;
  EXPECT_GE(server_.SocketMapRequests(), 1);
  EXPECT_EQ(Field::Sector::Manager::LastVisibleEntityCount(), Field::Object::Manager::ActivatedObjects().size());
  EXPECT_GT(Field::Object::Manager::ActivatedObjects().size(), 0u);
  EXPECT_NE(toField.find("the camera 0.00 units off it"), std::string::npos) << toField;
  for (const auto& line : log_->Texts(Engine::LogLevel::Error)) {
    EXPECT_EQ(line.find("Zov.Scene.Field.Object.Manager"), std::string::npos) << line;
  }
}

// zov-client --fast runs the loop's clock ahead of real time, while the
// development server lands a dispatched fleet after its trip in real
// seconds: the dispatch run's time-out counts on the clock its runner gives
// (the wall clock), so the run waits for the server's arrival instead of
// timing out after its seconds of the fast clock have passed in a fraction
// of that. The trip takes what the dispatch page estimated, far or near.
// As in the client, nobody closes what the login opened: the home base's
// queue of notices goes on over the map, and a popup that comes over the
// dispatch page (here one more promotions popup, opened as the page settles)
// is closed by its close button as a player closes it, and the run goes on.
// A run in a window leaves the page up for a player to see before it departs.
TEST_F(StartUpTest, AFastLoopClockWaitsForTheServersArrivalOnTheWallClock) {
  using Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting;
  using Zov::Scene::Ui::Content::Popup::Promotion::UiPopupPromotion;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  const auto realEnd = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  const auto stop = [realEnd] { return std::chrono::steady_clock::now() > realEnd; };
  Zov::Startup::FieldRunOptions field;
  field.followSeconds = 0.5;
  ASSERT_EQ(Zov::Startup::RunField(
                field,
                [this] {
                  clock_->Advance(1.0 / 30.0);
                  Engine::FrameLoop::Main().Step();
                  if (Engine::Net::Http::ActiveCount() > 0) Engine::Net::Http::Client().WaitForActivity(2);
                },
                stop),
            0)
      << Output();
  // The seconds a line of the run gives after `before` and up to " s".
  const auto secondsAfter = [](const std::string& out, const std::string& before) -> int64_t {
    const size_t at = out.find(before);
    if (at == std::string::npos) return -1;
    return std::stoll(out.substr(at + before.size()));
  };
  struct Trip {
    Engine::Vector2Int cell;
    double showPageSeconds;
  };
  std::vector<int64_t> trips;
  for (const Trip& trip : {Trip{{105, 100}, 0.0}, Trip{{123, 343}, 2.0}}) {
    const std::string where = std::to_string(trip.cell.x) + ":" + std::to_string(trip.cell.y);
    const size_t atField = Output().size();
    Zov::Startup::DispatchRunOptions dispatch;
    dispatch.cell = trip.cell;
    dispatch.showPageSeconds = trip.showPageSeconds;
    // Thirty seconds: twice the longer trip on the wall clock, and passed on
    // the fast clock after 150 frames.
    dispatch.timeoutSeconds = 30;
    dispatch.deadlineClock = Zov::Startup::WallClockSeconds;
    int frames = 0;
    // Game-clock seconds from the page's first frame on top to the frame
    // after the preset's tap, when the run prints the ships chosen.
    double shownFor = -1.0, pageAt = -1.0, loop = 0.0;
    const int code = Zov::Startup::RunDispatch(
        dispatch,
        [&] {
          if (++frames == 2 && trips.empty()) Zov::UI_::OpenPopUp<UiPopupPromotion>();
          if (pageAt < 0 && Zov::UI_::GetTopContent<UiDepartSetting>()) pageAt = loop;
          if (pageAt >= 0 && shownFor < 0 && Output().find("ships chosen for", atField) != std::string::npos) {
            shownFor = loop - pageAt;
          }
          clock_->Advance(0.2);
          loop += 0.2;
          Engine::FrameLoop::Main().Step();
          if (Engine::Net::Http::ActiveCount() > 0) Engine::Net::Http::Client().WaitForActivity(2);
        },
        stop);
    const std::string out = Output().substr(atField);
    EXPECT_EQ(code, 0) << out;
    // The page's battle power is the chosen ships': the preset's ten of ship
    // 1101, each of attack 20, defence 1.5 and hull 300 in the sample tables,
    // at the sample settings' weights of 1.
    EXPECT_NE(out.find("dispatch: 10 of 20 ships chosen for " + where + ", battle power 3,215, travel time "),
              std::string::npos)
        << out;
    const int64_t estimate = secondsAfter(out, "battle power 3,215, travel time ");
    const int64_t arriving = secondsAfter(out, "left for " + where + ", arriving in ");
    EXPECT_GT(estimate, 0) << out;
    EXPECT_EQ(arriving, estimate) << "the server's trip is the page's estimate: " << out;
    EXPECT_NE(out.find("arrived at " + where), std::string::npos) << out;
    // A second of settling, then what the run was asked to leave it up for;
    // the first trip's page also waits for the popup over it to close.
    EXPECT_GE(shownFor, 1.0 + trip.showPageSeconds) << where;
    if (!trips.empty()) {
      EXPECT_LT(shownFor, 1.0 + trip.showPageSeconds + 1.5) << where;
    }
    if (trips.empty()) {
      EXPECT_NE(
          out.find("dispatch: the popup UiPopupPromotion(Clone) came over the first preset; closed with its buttonClose"),
          std::string::npos)
          << out;
    }
    trips.push_back(estimate);
  }
  ASSERT_EQ(trips.size(), 2u);
  EXPECT_GT(trips[0], trips[1]) << "the far cell takes longer";
}

// A popup over the dispatch page that a player could not close (its close
// button hidden) stops the run at once, naming it, instead of waiting out
// the run's time-out behind it; no depart request goes out.
TEST_F(StartUpTest, APopupThatCannotBeClosedOverTheDispatchPageStopsTheRunAtOnce) {
  using Zov::Scene::Ui::Content::Popup::Promotion::UiPopupPromotion;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  ASSERT_TRUE(CloseTheLoginsPopups()) << Output();
  const auto realEnd = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  const auto stop = [realEnd] { return std::chrono::steady_clock::now() > realEnd; };
  Zov::Startup::FieldRunOptions field;
  field.followSeconds = 0.5;
  ASSERT_EQ(Zov::Startup::RunField(field, [this] { Frames(1.0 / 30.0); }, stop), 0) << Output();
  const size_t atField = Output().size();
  const size_t departsBefore = CountOf(server_.Api().CallPaths(), "/api/user/account/battle/depart_team");
  Zov::Startup::DispatchRunOptions dispatch;
  dispatch.cell = {105, 100};
  dispatch.timeoutSeconds = 30;
  dispatch.deadlineClock = Zov::Startup::WallClockSeconds;
  const double started = Zov::Startup::WallClockSeconds();
  const int code = Zov::Startup::RunDispatch(
      dispatch,
      [this] {
        if (!Zov::UI_::GetPopUp<UiPopupPromotion>()) {
          auto popup = Zov::UI_::OpenPopUp<UiPopupPromotion>(false, false);
          if (popup && popup->buttonClose) popup->buttonClose->sceneObject()->SetActive(false);
        }
        Frames(0.2);
      },
      stop);
  const std::string out = Output().substr(atField);
  EXPECT_EQ(code, 5) << out;
  EXPECT_NE(out.find("dispatch: the first preset is covered by the popup UiPopupPromotion(Clone), which shows no close button"),
            std::string::npos)
      << out;
  EXPECT_LT(Zov::Startup::WallClockSeconds() - started, 10.0) << "the run does not wait out its time-out";
  EXPECT_EQ(CountOf(server_.Api().CallPaths(), "/api/user/account/battle/depart_team"), departsBefore);
}

// The field camera's moves: each ends once (its end step lowers the silent
// lock it raised and turns the sector updates on again), whether its last
// stage, its time-out or a newer move ends it; the records posted follow the
// target's kind.
TEST_F(StartUpTest, FieldCameraMovesEndOnceAndPostWhatTheTargetAsks) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::Mode::EGameModeType;
  namespace Field = Zov::Scene::Field;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeField);
  FramesUntil([] { return GameModeManager::IsGameModeField(); });
  Frames(6);
  auto mode = GameModeManager::GameModeField();
  ASSERT_TRUE(mode) << Output();
  ASSERT_TRUE(mode->IsReady());

  struct Seen {
    int showCommand = 0, hideCommand = 0, hideMark = 0, showMark = 0;
  };
  auto seen = std::make_shared<Seen>();
  auto show = Zov::Data::MakeCallback<Zov::Data::Target::OnShowFieldCommand>(
      [seen](const std::shared_ptr<Zov::Data::Target::OnShowFieldCommand>&) { ++seen->showCommand; });
  auto hide = Zov::Data::MakeCallback<Zov::Data::Target::OnHideFieldCommand>(
      [seen](const std::shared_ptr<Zov::Data::Target::OnHideFieldCommand>&) { ++seen->hideCommand; });
  auto hideMark = Zov::Data::MakeCallback<Zov::Data::Target::OnHideFieldSelectMark>(
      [seen](const std::shared_ptr<Zov::Data::Target::OnHideFieldSelectMark>&) { ++seen->hideMark; });
  auto showMark = Zov::Data::MakeCallback<Zov::Data::Target::OnShowFieldSelectMark>(
      [seen](const std::shared_ptr<Zov::Data::Target::OnShowFieldSelectMark>&) { ++seen->showMark; });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnShowFieldCommand>(show);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hide);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldSelectMark>(hideMark);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnShowFieldSelectMark>(showMark);

  // The moves below are driven here; the server's answers to the shortcuts
  // sent for their completions would start moves of their own.
  server_.Socket().SetAnswerShortcuts(false);
  const int32_t locks = Zov::Scene::Ui::Helper_::LoadingRefCount();
  auto completions = std::make_shared<int>(0);
  const auto entity = [](const std::string& id, const std::string& type) {
    auto e = std::make_shared<Zov::Data::Source::Packet::MapEntity>();
    e->id = id;
    e->type = type;
    e->server_id = 1;
    e->location = {10, 20};
    return e;
  };
  const auto settled = [&] {
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), locks);
    EXPECT_TRUE(Field::Sector::Manager::IsUpdateFlagOn(Field::Sector::UpdateFlag::Object));
    EXPECT_TRUE(Field::Sector::Manager::IsUpdateFlagOn(Field::Sector::UpdateFlag::SyncServer));
  };

  {
    SCOPED_TRACE("an entity: glide, mark for the delay, then its command menu");
    *seen = Seen();
    // The player's own station as the server sends it: the map keeps its
    // object while it is in view (the server's answers for the zones in view
    // hold it).
    mode->SendShortCut(1, 120, 340, "dev-account-1", [completions] { ++*completions; });
    auto station = entity("dev-account-1", "station");
    station->location = {120, 340};
    // Two cells a side, as the server sends it: a structure stands at the
    // centre of its footprint.
    station->entity_size = 2;
    auto sent = std::make_shared<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
    sent->entities = {station};
    Zov::Data::Manager::UpdateSourceData({sent});
    mode->SmoothMoveAndSelectTarget(station, 0.5f, 0.75f, true);
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), locks + 1);
    Frames(2);
    EXPECT_EQ(seen->hideCommand, 1);
    // The mark for the delay, then the field HUD's mark of the object it selected.
    EXPECT_EQ(seen->showMark, 2);
    EXPECT_EQ(seen->showCommand, 1);
    EXPECT_EQ(*completions, 1);
    auto object = Field::Object::Manager::Find("dev-account-1");
    ASSERT_TRUE(object);
    const auto look = GameModeManager::FieldCamera()->GetLookPosition();
    EXPECT_NEAR(look.x, object->transform()->position().x, 1e-3);
    EXPECT_NEAR(look.z, object->transform()->position().z, 1e-3);
    settled();
  }
  {
    SCOPED_TRACE("an object that never appears ends at the time-out, once");
    *seen = Seen();
    mode->SendShortCut(1, 1, 1, "ghost", [completions] { ++*completions; });
    // Entities are made only while the field is entered; leave the object
    // manager for this move so nothing is made.
    Field::Object::Manager::OnLeave();
    mode->SmoothMoveAndSelectTarget(entity("ghost", "station"), 0.5f, 0.5f, true);
    Field::Object::Manager::OnEnter();
    Frames(2.9);
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), locks + 1);
    Frames(0.2);
    EXPECT_EQ(*completions, 2);
    Frames(1);
    EXPECT_EQ(*completions, 2);
    EXPECT_EQ(seen->showCommand, 0);
    settled();
  }
  {
    SCOPED_TRACE("a second move cancels the first, whose end step runs once");
    *seen = Seen();
    mode->SendShortCut(1, 1, 1, "a", [completions] { ++*completions; });
    mode->SmoothMoveAndSelectTarget(Zov::FieldPosition(1, 5, 5), 1.0f, true);
    mode->SmoothMoveAndSelectTarget(Zov::FieldPosition(1, 6, 6), 0.2f, false);
    EXPECT_EQ(*completions, 3);
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), locks + 1);
    Frames(2);
    EXPECT_EQ(seen->hideCommand, 2);
    EXPECT_EQ(seen->showCommand, 0);  // the second asked for no selection
    EXPECT_EQ(*completions, 3);
    settled();
  }
  {
    SCOPED_TRACE("a cell of a negative sector hides the menu and moves nothing");
    *seen = Seen();
    const auto before = GameModeManager::FieldCamera()->GetLookPosition();
    mode->SmoothMoveAndSelectTarget(Zov::FieldPosition(-1, 5, 5), 0.2f, true);
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), locks);
    Frames(1);
    EXPECT_EQ(seen->hideCommand, 1);
    EXPECT_EQ(seen->showCommand, 0);
    EXPECT_EQ(GameModeManager::FieldCamera()->GetLookPosition().x, before.x);
  }
  {
    SCOPED_TRACE("leaving the field mid-move ends the move once");
    mode->SendShortCut(1, 1, 1, "b", [completions] { ++*completions; });
    mode->SmoothMoveAndSelectTarget(Zov::FieldPosition(1, 7, 7), 1.0f, true);
    GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeLobby);
    FramesUntil([] { return GameModeManager::IsGameModeLobby(); });
    Frames(6);
    EXPECT_EQ(*completions, 4);
    settled();
  }
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnShowFieldCommand>(show);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hide);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldSelectMark>(hideMark);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnShowFieldSelectMark>(showMark);
}

// A moving fleet that the camera already follows is selected where it is: no
// glide and no hidden command menu; its mark shows for the delay, then its
// command menu opens. Without a delay an entity gets no mark: the command menu
// opens right after the glide.
TEST_F(StartUpTest, AFollowedFleetIsSelectedWithoutAGlideAndNoDelayMeansNoMark) {
  using Zov::Scene::Mode::GameModeManager;
  namespace Field = Zov::Scene::Field;
  namespace T = Zov::Data::Target;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  ASSERT_TRUE(EnterTheMap()) << Output();
  auto mode = GameModeManager::GameModeField();
  ASSERT_TRUE(mode && mode->IsReady());
  Engine::Ref<Field::Object::Path> fleet;
  FramesUntil([&] {
    for (const auto& object : Field::Object::Manager::ActivatedObjects()) {
      auto path = object.As<Field::Object::Path>();
      if (path && path->EntityData() && path->EntityData()->type == "path" && path->IsSelectable()) fleet = path;
    }
    return static_cast<bool>(fleet);
  });
  ASSERT_TRUE(fleet) << "a fleet in view of the sample map";
  server_.Socket().SetAnswerShortcuts(false);

  struct Seen {
    int showCommand = 0, hideCommand = 0, showMark = 0;
  };
  auto seen = std::make_shared<Seen>();
  auto show = Zov::Data::MakeCallback<T::OnShowFieldCommand>(
      [seen](const std::shared_ptr<T::OnShowFieldCommand>&) { ++seen->showCommand; });
  auto hide = Zov::Data::MakeCallback<T::OnHideFieldCommand>(
      [seen](const std::shared_ptr<T::OnHideFieldCommand>&) { ++seen->hideCommand; });
  auto mark = Zov::Data::MakeCallback<T::OnShowFieldSelectMark>(
      [seen](const std::shared_ptr<T::OnShowFieldSelectMark>&) { ++seen->showMark; });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnShowFieldCommand>(show);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnHideFieldCommand>(hide);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnShowFieldSelectMark>(mark);
  const int32_t locks = Zov::Scene::Ui::Helper_::LoadingRefCount();

  {
    SCOPED_TRACE("the followed fleet");
    auto camera = GameModeManager::FieldCamera();
    ASSERT_TRUE(camera);
    camera->SetFollowTarget(fleet->Followable());
    Frames(0.5);
    mode->SmoothMoveAndSelectTarget(fleet->EntityData(), 0.5f, 0.5f, true);
    Frames(0.3);
    EXPECT_EQ(seen->hideCommand, 0) << "a followed fleet keeps its menu";
    EXPECT_GE(seen->showMark, 1) << "its mark shows for the delay";
    EXPECT_EQ(seen->showCommand, 0) << "not before the delay";
    Frames(0.5);
    EXPECT_GE(seen->showCommand, 1);
    EXPECT_TRUE(camera->FollowTarget()) << "still followed";
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), locks);
  }
  {
    SCOPED_TRACE("an entity without a delay");
    *seen = Seen();
    auto station = std::make_shared<Zov::Data::Source::Packet::MapEntity>();
    station->id = "dev-account-1";
    station->type = "station";
    station->server_id = 1;
    station->location = {120, 340};
    station->entity_size = 2;
    auto sent = std::make_shared<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
    sent->entities = {station};
    Zov::Data::Manager::UpdateSourceData({sent});
    mode->SmoothMoveAndSelectTarget(station, 0.5f, 0.0f, true);
    Frames(0.4);
    EXPECT_EQ(seen->showCommand, 0) << "not during the glide";
    Frames(0.3);
    EXPECT_GE(seen->hideCommand, 1) << "the station was not followed";
    EXPECT_EQ(seen->showMark, 1) << "only the field HUD's mark of the object it selected";
    EXPECT_EQ(seen->showCommand, 1);
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), locks);
  }
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnShowFieldCommand>(show);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnHideFieldCommand>(hide);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnShowFieldSelectMark>(mark);
}

// The shortcut nodes that change the mode do it through the manager: each
// ends with Success once its mode has begun, and a second GoToLobby in the
// home base ends at once without a switch.
TEST_F(StartUpTest, GoToFieldAndGoToLobbySwitchThroughTheModeManager) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Shortcut::ResultEndProcess;
  using Zov::Shortcut::Shortcut;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  auto results = std::make_shared<std::vector<ResultEndProcess>>();
  Shortcut::Get<Zov::Shortcut::Node::GoToField>()
      ->AddOnEndProcess([results](ResultEndProcess r) { results->push_back(r); })
      .Execute();
  Frames(6);
  EXPECT_TRUE(GameModeManager::IsGameModeField()) << Output();
  ASSERT_EQ(results->size(), 1u);
  EXPECT_EQ(results->back(), ResultEndProcess::Success);
  Shortcut::Get<Zov::Shortcut::Node::GoToLobby>()
      ->AddOnEndProcess([results](ResultEndProcess r) { results->push_back(r); })
      .Execute();
  Frames(6);
  EXPECT_TRUE(GameModeManager::IsGameModeLobby()) << Output();
  ASSERT_EQ(results->size(), 2u);
  EXPECT_EQ(results->back(), ResultEndProcess::Success);
  const size_t before = Output().size();
  Shortcut::Get<Zov::Shortcut::Node::GoToLobby>()
      ->AddOnEndProcess([results](ResultEndProcess r) { results->push_back(r); })
      .Execute();
  Frames(1);
  ASSERT_EQ(results->size(), 3u);
  EXPECT_EQ(Output().find("posted HideMainUi", before), std::string::npos);
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());

  // Leaving the opening cinematic enters the home base without the loading
  // flight: one "Loading", the show, then LoadEnd from the show's end.
  Shortcut::Get<Zov::Shortcut::Node::GoToField>()->Execute();
  Frames(6);
  ASSERT_TRUE(GameModeManager::IsGameModeField());
  const size_t atField = Output().size();
  Shortcut::Get<Zov::Shortcut::Node::GoToCinematicToLobby>()
      ->AddOnEndProcess([results](ResultEndProcess r) { results->push_back(r); })
      .Execute();
  ASSERT_EQ(results->size(), 4u);
  Frames(6);
  EXPECT_TRUE(GameModeManager::IsGameModeLobby()) << Output();
  const std::string noLoading = Output().substr(atField);
  std::string missing;
  EXPECT_TRUE(InOrder(noLoading, {"trigger Loading", "trigger Lobby", "posted ShowMainUi, StartMode", "posted LoadEnd"},
                      &missing))
      << "missing or out of order: " << missing << "\n" << noLoading;
  size_t loadings = 0;
  for (size_t at = noLoading.find("trigger Loading"); at != std::string::npos;
       at = noLoading.find("trigger Loading", at + 1)) {
    ++loadings;
  }
  EXPECT_EQ(loadings, 1u);
  EXPECT_EQ(noLoading.find("scene GameModeLobby"), std::string::npos);
}

// The player's guild at login: a player in a guild gets the guild's
// information (then its refresh) and the guild's flags on the map; a player
// in none asks for neither.
TEST_F(StartUpTest, APlayerInAGuildGetsTheGuildInfoAndTheGuildFlagsAtLogin) {
  struct Case {
    int guild;
    size_t calls;
  };
  for (const Case& c : {Case{0, 0u}, Case{5, 1u}}) {
    SCOPED_TRACE("guild " + std::to_string(c.guild));
    server_.Api().PatchAnswers("/api/user/auth_select",
                               R"({"account":{"guild_id":)" + std::to_string(c.guild) + R"(,"guild_rank":1}})");
    const size_t before = server_.Api().CallPaths().size();
    ASSERT_EQ(Run(RunOptions{}), 0) << Output();
    Frames(2);
    const auto all = server_.Api().CallPaths();
    const std::vector<std::string> calls(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_EQ(CountOf(calls, "/api/guild/info"), c.calls);
    EXPECT_EQ(CountOf(calls, "/api/commander/guild_flag/get"), c.calls);
    EXPECT_EQ(CountOf(calls, "/api/user/account/refresh_guild/flag"), c.calls);
    Zov::Net::Socket::Manager::Disconnect();
  }
  server_.Api().PatchAnswers("/api/user/auth_select", "");
}

// A field entry in a guild tells the map about the guild's flags: a notice of
// added entities (sequence 0) with one flag entity per flag the login got;
// without a guild there is no such notice.
TEST_F(StartUpTest, AFieldEntryInAGuildAddsItsFlagsToTheMap) {
  server_.Api().PatchAnswers("/api/commander/guild_flag/get",
                             R"({"guild_flags":[{"x_pos":3,"y_pos":4,"flag_key":1,"guild_id":5,"account_id":"me"}]})");
  // Flag entities told by added-entities notices of sequence 0, counted as they come.
  size_t flagsTold = 0;
  auto count = Zov::Data::MakeCallback<Zov::Data::Target::OnAddFieldEntities>(
      [&flagsTold](const std::shared_ptr<Zov::Data::Target::OnAddFieldEntities>& added) {
        if (!added || added->SeqId != 0) return;
        for (const auto& entity : added->Entities) {
          flagsTold += std::dynamic_pointer_cast<Zov::Data::Source::Packet::guildflag_MapEntity>(entity) != nullptr;
        }
      });
  for (const auto& [guild, flags] : {std::pair{0, size_t{0}}, std::pair{5, size_t{1}}}) {
    SCOPED_TRACE("guild " + std::to_string(guild));
    server_.Api().PatchAnswers("/api/user/auth_select",
                               R"({"account":{"guild_id":)" + std::to_string(guild) + R"(,"guild_rank":1}})");
    ASSERT_EQ(Run(RunOptions{}), 0) << Output();
    ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered());
    // Counted from here, so the login's own flag notice is left out.
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnAddFieldEntities>(count);
    flagsTold = 0;
    ASSERT_TRUE(EnterTheMap()) << Output();
    EXPECT_EQ(flagsTold, flags);
    Zov::Net::Socket::Manager::Disconnect();
  }
  server_.Api().PatchAnswers("/api/user/auth_select", "");
  server_.Api().PatchAnswers("/api/commander/guild_flag/get", "");
}

// An answer whose error row is of the restart type (13) leaves the session:
// the box is answered, the client goes to the intro with the socket
// disconnected and both stores made anew, and logs in again to the home base.
TEST_F(StartUpTest, ARestartErrorGoesToTheIntroResetsTheSessionAndTheNextLoginReachesTheHomeBase) {
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  Frames(1);
  ASSERT_TRUE(Zov::Net::Socket::Manager::IsConnected());
  const auto station = Zov::Data::Manager::Common::Station();
  const int connections = server_.Socket().Connections();
  server_.Api().RefuseNext("/api/user/account/refresh/flag", 40000);
  using Refresh = Zov::Net::Web::Protocol::Refresh;
  Zov::Net::Web::Manager::Send(std::make_shared<Refresh>(std::vector<Refresh::Flag>{Refresh::Flag::Task}),
                               Zov::Scene::Ui::LockType::None);
  bool disconnected = false;
  bool reset = false;
  for (int i = 0; i < 600 && Output().find("session left for the intro scene") == std::string::npos; ++i) {
    Frames(1.0 / 30.0);
  }
  // Checked on the frame the session is left, before the next login.
  disconnected = !Zov::Net::Socket::Manager::IsAuthorized();
  reset = Zov::Data::Manager::Common::Station() != station;
  EXPECT_NE(Output().find("session left for the intro scene"), std::string::npos) << Output();
  EXPECT_TRUE(disconnected);
  EXPECT_TRUE(reset);
  // The second login waits on the server's answers, which keep the wall's
  // time: wait for its entry by that clock, then a few seconds more so that a
  // third entry would be seen.
  const auto countLoadEnds = [this] {
    const std::string text = Output();
    size_t n = 0;
    for (size_t at = text.find("posted LoadEnd"); at != std::string::npos; at = text.find("posted LoadEnd", at + 1)) ++n;
    return n;
  };
  FramesUntil([&] { return countLoadEnds() >= 2; });
  Frames(5);
  const std::string out = Output();
  const size_t loadEnds = countLoadEnds();
  EXPECT_EQ(loadEnds, 2u) << out;
  // The intro scene is loaded by the mode manager: a "Loading" location, then
  // the scene; its load begins no mode (the left mode's object went with its
  // scene), so the next entry is the second login's.
  std::string missing;
  EXPECT_TRUE(InOrder(out, {"session left for the intro scene", "trigger Loading", "scene intro", "start game",
                            "posted LoadEnd"},
                      &missing))
      << "missing or out of order: " << missing << "\n" << out;
  EXPECT_EQ(server_.Socket().Connections() - connections, 1);
  EXPECT_TRUE(Zov::Scene::Mode::GameModeManager::IsGameModeLobby());
}

// The Wait node ends at once and leaves the waiting to the overlay it opens
// on the guide page, which closes itself after the node's duration.
TEST_F(StartUpTest, TheWaitNodeEndsAtOnceAndItsOverlayClosesAfterTheDuration) {
  using Zov::Scene::Ui::Content::UiWait;
  using Zov::Shortcut::ResultEndProcess;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  const size_t errorsBefore = log_->Texts(Engine::LogLevel::Error).size();
  std::vector<ResultEndProcess> ends;
  Zov::Shortcut::Shortcut::Get<Zov::Shortcut::Node::Wait>()
      ->SetDuration(1.5f)
      .AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); })
      .Execute();
  EXPECT_EQ(ends, (std::vector<ResultEndProcess>{ResultEndProcess::Success}));
  EXPECT_TRUE(Zov::UI_::IsOpenedGuideContent<UiWait>());
  Frames(1.3);
  EXPECT_TRUE(Zov::UI_::IsOpenedGuideContent<UiWait>());
  Frames(0.4);
  EXPECT_FALSE(Zov::UI_::IsOpenedGuideContent<UiWait>());
  const auto errors = log_->Texts(Engine::LogLevel::Error);
  for (size_t i = errorsBefore; i < errors.size(); ++i) {
    EXPECT_EQ(errors[i].find("Wait"), std::string::npos) << errors[i];
    EXPECT_EQ(errors[i].find("Guide"), std::string::npos) << errors[i];
  }
}

// A findable marker on a home-base module, as the focus rows name it
// ("ModuleObject", the module type).
class ModuleMarker : public Engine::Component,
                     public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::ModuleObject> {
 public:
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string&, const std::string& id) override {
    return id == "commandcenter" ? sceneObject() : Engine::Ref<Engine::SceneObject>();
  }
};

// FocusModule in the home base: the camera goes to the module through the
// MoveModule row, then the FocusObject row's overlay highlights it; the tap
// on it ends the focus and then the node.
TEST_F(StartUpTest, FocusModuleMovesTheCameraThenFocusesTheModuleAndEndsOnTheTap) {
  using Zov::Scene::Ui::Content::Focus::UiFocus;
  using Zov::Shortcut::ResultEndProcess;
  namespace Table = Zov::Table;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  ASSERT_TRUE(Zov::Scene::Mode::GameModeManager::IsGameModeLobby());
  // A popup that a late answer opens would be the last trigger fact.
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered());
  auto center = std::make_shared<Zov::Data::Source::Packet::commandcenter_module>();
  center->module_id = "cc-focus";
  center->module_type = "commandcenter";
  center->level = 3;
  Zov::Data::Manager::Module::Resister(center);
  Zov::Data::Manager::UpdateSourceData({center});
  auto data = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  ASSERT_TRUE(data);
  auto object = Engine::SceneObject::Create("commandcenter");
  auto module = object->AddComponent<Zov::Scene::Lobby::Module::LobbyModule>();
  module->SetModuleData(data);
  object->AddComponent<ModuleMarker>();
  // What a tap on the module hits: the focus square is traced from it.
  object->layer(Engine::LayerMask::NameToLayer("ModuleCollider"));
  object->AddComponent<Widgets::BoxCollider>()->size = Engine::Vector3{10, 10, 10};
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<ModuleMarker>();
  // The home base's own rig: it reports its arrival on the next frame.
  auto camera = Zov::Scene::Mode::GameModeManager::LobbyCamera().As<Zov::Scene::Display::Camera::SECameraLobby_Curve>();
  ASSERT_TRUE(camera);
  ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(
      R"([{"KEY":990001,"DEFINE_KEY":20011,"PARAMETER1":"commandcenter","PARAMETER2":"1"},
          {"KEY":990002,"DEFINE_KEY":20004,"PARAMETER1":"990077","PARAMETER2":"8","PARAMETER3":"0"}])",
      true));
  // This focus row alone: the sample tutorial's own focus on the command centre would come first.
  ASSERT_TRUE(Table::Manager::object_focus.LoadTable(
      R"([{"KEY":990001,"GROUP":990077,"OBJECT_ID":"commandcenter","OBJECT_TYPE":"ModuleObject"}])", false));

  // The last trigger fact, as "type target value".
  auto lastFact = [] {
    const auto held = Zov::Data::Local::Manager::GetManagedData("Zov.Data.Local.Trigger.Target.TargetTrigger");
    auto target = held ? std::dynamic_pointer_cast<Zov::Data::Local::Trigger::Target::TargetTrigger>(held->Value())
                       : nullptr;
    if (!target || !target->Trigger) return std::string();
    const auto& fact = *target->Trigger;
    return fact.TypeID() + " " + fact.Target() + " " + (fact.Values().empty() ? "" : fact.Values().front());
  };
  std::vector<ResultEndProcess> ends;
  std::string factAtEnd;
  Zov::Shortcut::Shortcut::Get<Zov::Shortcut::Node::FocusModule>()
      ->SetModuleType(Zov::Data::EModuleType::commandcenter)
      .AddOnEndProcess([&](ResultEndProcess r) {
        ends.push_back(r);
        factAtEnd = lastFact();
      })
      .Execute();
  EXPECT_EQ(camera->state_click().click_object, module);
  EXPECT_EQ(camera->cur_state(), Zov::Scene::Display::Camera::SECameraLobby::EState::MoveTo);
  Frames(0.1);
  EXPECT_EQ(lastFact(), "100008 990077 Start") << "the camera arrived, every target found: the focus starts";
  auto focus = Zov::UI_::GetOpenedAllGuideContent(std::type_index(typeid(UiFocus)));
  ASSERT_TRUE(focus && focus->size() == 1u);
  auto overlay = focus->front().As<UiFocus>();
  EXPECT_EQ(overlay->group(), 990077);
  EXPECT_TRUE(overlay->isFindAllFocusObject());
  EXPECT_TRUE(Zov::UI::IsOpenedFocus());
  EXPECT_TRUE(ends.empty()) << "the node waits for the tap";
  EXPECT_TRUE(Zov::Shortcut::Shortcut::IsRunningShortcut());

  // A module has no button of its own: its focus object's touch completes the step.
  overlay->OnClickTarget(0, 0);
  Frames(0.1);
  EXPECT_EQ(ends, (std::vector<ResultEndProcess>{ResultEndProcess::Success}));
  EXPECT_EQ(factAtEnd, "100008 990077 End");
  EXPECT_FALSE(Zov::UI::IsOpenedFocus());
  // The login's daily briefing may still be open and running (the command
  // centre above unlocked it): only the focus's own run must have ended.
  const auto& running = Zov::Shortcut::Shortcut::RunningShortcuts();
  EXPECT_EQ(std::count(running.begin(), running.end(), "Zov.Shortcut.Node.FocusModule"), 0);
}

// CloseAllUI closes an open focus overlay, which reports Fail to its node.
TEST_F(StartUpTest, CloseAllUIClosesTheFocusOverlayWithFail) {
  using Zov::Shortcut::ResultEndProcess;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  std::vector<ResultEndProcess> ends;
  Zov::Shortcut::Shortcut::Get<Zov::Shortcut::Node::FocusObject>()
      ->SetGroupKey(990078)
      .SetFocusOptions(0)
      .AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); })
      .Execute();
  ASSERT_TRUE(Zov::UI::IsOpenedFocus()) << "a search without a limit once keeps the overlay open";
  Zov::Shortcut::Shortcut::Get<Zov::Shortcut::Node::CloseAllUI>()->Execute();
  EXPECT_FALSE(Zov::UI::IsOpenedFocus());
  EXPECT_EQ(ends, (std::vector<ResultEndProcess>{ResultEndProcess::Fail}));
}

// A field shortcut answered while the galaxy map is still beginning waits
// for the map's LoadEnd, then moves to its cell and opens the cell's menu,
// and is cleared.
TEST_F(StartUpTest, AFieldShortcutThatArrivesWhileTheMapBeginsIsAppliedAfterItsLoadEnd) {
  using Zov::Scene::Mode::GameModeManager;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  struct Shown {
    bool readyWhenShown = false;
    std::optional<Zov::FieldPosition> cell;
    int count = 0;
  };
  auto shown = std::make_shared<Shown>();
  auto show = Zov::Data::MakeCallback<Zov::Data::Target::OnShowFieldCommand>(
      [shown](const std::shared_ptr<Zov::Data::Target::OnShowFieldCommand>& t) {
        ++shown->count;
        auto field = GameModeManager::GameModeField();
        shown->readyWhenShown = field && field->IsReady();
        if (t && t->Data()) shown->cell = t->Data()->FieldPosition;
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnShowFieldCommand>(show);
  GameModeManager::ChangeGameModeWithEffect(Zov::Scene::Mode::EGameModeType::GameModeField);
  auto answer = std::make_shared<Zov::Net::Socket::Protocol::RESPONSE_SHORT_CUT_LOCATION>();
  answer->location = {3, 4};
  Zov::Data::Manager::UpdateSourceData({answer});
  ASSERT_TRUE(Zov::Data::Manager::Field::Shortcut()->IsOn());
  Frames(6);
  ASSERT_TRUE(GameModeManager::IsGameModeField()) << Output();
  EXPECT_EQ(shown->count, 1);
  EXPECT_TRUE(shown->readyWhenShown);
  ASSERT_TRUE(shown->cell);
  EXPECT_EQ(shown->cell->LocationInSector.x, 3);
  EXPECT_EQ(shown->cell->LocationInSector.y, 4);
  EXPECT_FALSE(Zov::Data::Manager::Field::Shortcut()->IsOn());
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnShowFieldCommand>(show);
}

// The login queue's promotion run asks for the banners once the briefing is
// closed and shows the sample's two in their popup, which a tap on its close
// button closes; entering the home base tells the finished time capsules.
// Neither leaves an error line behind.
TEST_F(StartUpTest, TheLoginQueuesPromotionAndTimeCapsuleStepsRunWithoutAnErrorLine) {
  using Zov::Scene::Ui::Content::Popup::DailyBriefing::UiPopupDailyBriefing;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  const std::string promotionPath = "/api/user/account/store/bm/promotion/info";
  // The queue shows the daily briefing first; the player closes it.
  const auto briefing = [] { return Zov::UI_::GetPopUp<UiPopupDailyBriefing>(); };
  ASSERT_TRUE(FramesUntil([&] {
    auto popup = briefing();
    return popup && popup->buttonClose && popup->buttonClose->sceneObject()->activeInHierarchy() &&
           Zov::Scene::Ui::Helper_::LoadingRefCount() == 0;
  })) << Output();
  EXPECT_EQ(CountOf(server_.Api().CallPaths(), promotionPath), 0u) << "the promotions wait for the briefing";
  auto root = Zov::UI_::Root();
  ASSERT_TRUE(root && root->UiCamera);
  const Engine::Vector3 p = root->UiCamera->WorldToScreenPoint(briefing()->buttonClose->transform()->position());
  const Engine::Vector2 at(p.x, p.y);
  Engine::Input::BeginTouch(0, at);
  Frames(1.0 / 30.0);
  Engine::Input::EndTouch(0, at);
  ASSERT_TRUE(FramesUntil([&] { return CountOf(server_.Api().CallPaths(), promotionPath) > 0; })) << Output();
  EXPECT_FALSE(briefing());
  using Zov::Scene::Ui::Content::Popup::Promotion::UiPopupPromotion;
  const auto promotions = [] { return Zov::UI_::GetPopUp<UiPopupPromotion>(); };
  ASSERT_TRUE(FramesUntil([&] { return promotions() && promotions()->IsOpened(); })) << Output();
  EXPECT_EQ(promotions()->Banners().size(), 2u);
  ASSERT_TRUE(CloseTheLoginsPopups()) << Output();
  EXPECT_FALSE(promotions() && promotions()->IsOpened());
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered()) << Output();
  Frames(1);
  EXPECT_EQ(CountOf(server_.Api().CallPaths(), promotionPath), 1u) << Output();
  std::vector<std::string> named;
  for (const auto& line : log_->Texts(Engine::LogLevel::Error)) {
    if (line.find("Promotion") != std::string::npos || line.find("TimeCapsule") != std::string::npos) {
      named.push_back(line);
    }
  }
  EXPECT_TRUE(named.empty()) << named.front();
}

// Entering the galaxy map with a fleet on its way to the station opens the
// screen alarm once; without one it stays closed.
TEST_F(StartUpTest, AnApproachingFleetOpensTheScreenAlarmWhenTheMapBegins) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::Ui::Content::Fx::Screen::UiScreenAlarm;
  using Notify = Zov::Data::Source::Packet::RadarNotify;
  const auto alarms = [] {
    auto layer = Zov::UI_::Uncontrollerble();
    return layer ? layer->GetOpenedAll(std::type_index(typeid(UiScreenAlarm))).size() : size_t{0};
  };
  struct Case {
    const char* name;
    Notify::Type type;
    size_t opened;
  };
  for (const Case& c : {Case{"nothing approaches", Notify::Type::none, 0u}, Case{"an attack", Notify::Type::attack, 1u},
                        Case{"a scout", Notify::Type::scout, 1u}}) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Run(RunOptions{}), 0) << Output();
    ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered()) << Output();
    if (c.type != Notify::Type::none) {
      auto notify = std::make_shared<Notify>();
      notify->event_type = c.type;
      notify->event_end_time = 4102444800;  // far ahead: the countdown does not end it
      Zov::Data::Manager::Common::ApproachInfo()->AddApproachNotify("approach-1", notify);
    }
    ASSERT_TRUE(EnterTheMap()) << Output();
    EXPECT_EQ(alarms(), c.opened);
    Zov::Net::Socket::Manager::Disconnect();
  }
}

// A map search answered by the development server: one that finds nothing
// hides the command menu and completes at once; one that finds an entity
// moves there and completes when the move ends, with the entity on the map.
TEST_F(StartUpTest, AMapSearchEndsAtOnceWhenItFoundNothingAndAfterTheMoveWhenItFoundAnEntity) {
  using Zov::Scene::Mode::GameModeManager;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  EnterTheMap();
  auto mode = GameModeManager::GameModeField();
  ASSERT_TRUE(mode) << Output();
  auto hides = std::make_shared<int>(0);
  auto hide = Zov::Data::MakeCallback<Zov::Data::Target::OnHideFieldCommand>(
      [hides](const std::shared_ptr<Zov::Data::Target::OnHideFieldCommand>&) { ++*hides; });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hide);
  auto completions = std::make_shared<int>(0);
  // The sample galaxy's monsters are of levels 1 and 2.
  mode->SendSearch("monster", 30, "none", [completions] { ++*completions; });
  ASSERT_TRUE(FramesUntil([completions] { return *completions == 1; })) << Output();
  EXPECT_EQ(*hides, 1);
  Frames(0.3);
  EXPECT_EQ(*completions, 1) << "one answer, one completion";

  auto found = std::make_shared<std::string>();
  auto onFound = Zov::Data::MakeCallback<Zov::Data::Target::OnSearchInField>(
      [found](const std::shared_ptr<Zov::Data::Target::OnSearchInField>& t) {
        if (t && t->Entity) *found = t->Entity->id;
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnSearchInField>(onFound);
  mode->SendSearch("monster", 2, "", [completions] { ++*completions; });
  ASSERT_TRUE(FramesUntil([found] { return !found->empty(); })) << Output();
  EXPECT_EQ(*completions, 1);  // still gliding
  ASSERT_TRUE(FramesUntil([completions] { return *completions == 2; })) << Output();
  EXPECT_TRUE(Zov::Scene::Field::Object::Manager::Find(*found)) << *found;
  // "none" in any letter case sends no resource type: the server would
  // otherwise look for monsters of a resource named "NONE" and find none.
  found->clear();
  mode->SendSearch("monster", 2, "NONE", [completions] { ++*completions; });
  ASSERT_TRUE(FramesUntil([found] { return !found->empty(); })) << Output();
  ASSERT_TRUE(FramesUntil([completions] { return *completions == 3; })) << Output();
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnSearchInField>(onFound);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hide);
}

// A shortcut to a map position answered by the development server: the
// camera glides to the cell asked for, selects what stands there and the
// shortcut ends once, when the move ends.
TEST_F(StartUpTest, AShortcutToAMapPositionIsAnsweredAndEndsAfterTheMoveToIt) {
  using Zov::Scene::Mode::GameModeManager;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  EnterTheMap();
  auto mode = GameModeManager::GameModeField();
  ASSERT_TRUE(mode) << Output();
  auto completions = std::make_shared<int>(0);
  // The player's own station stands on this cell of the sample galaxy.
  mode->SendShortCut(1, 120, 340, std::string(), [completions] { ++*completions; });
  ASSERT_TRUE(FramesUntil([completions] { return *completions == 1; }, 10)) << Output();
  auto object = Zov::Scene::Field::Object::Manager::Find("dev-account-1");
  ASSERT_TRUE(object);
  const auto look = GameModeManager::FieldCamera()->GetLookPosition();
  EXPECT_NEAR(look.x, object->transform()->position().x, 1e-3);
  EXPECT_NEAR(look.z, object->transform()->position().z, 1e-3);
  Frames(0.5);
  EXPECT_EQ(*completions, 1) << "one answer, one completion";
}

// The station's command centre at a level, in place of the sample's.
void AddCommandCenter(int32_t level) {
  auto center = std::make_shared<Zov::Data::Source::Packet::commandcenter_module>();
  center->module_id = "module-commandcenter-1";
  center->module_type = "commandcenter";
  center->level = level;
  Zov::Data::Manager::Module::Resister(center);
  Zov::Data::Manager::UpdateSourceData({center});
}

// A home-base entry recommends a guild only to a player without one whose
// command centre has the configured level, on a roll within the configured
// chance (99: every roll).
TEST_F(StartUpTest, AHomeBaseEntryRecommendsAGuildOnlyWithoutOneAndAtTheLevel) {
  using Zov::Scene::Mode::GameModeManager;
  namespace OT = Zov::Data::Local::OrderedToast;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  std::ifstream in(SourceDir() + "/assets/tables/game_config.txt");
  const std::string config((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto configured = [&](const char* level) {
    std::string text = config;
    const auto set = [&text](const std::string& key, const std::string& value) {
      const std::string from = "{\"KEY\": \"" + key + "\", \"VALUE\": \"";
      const size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << key;
      const size_t end = text.find('"', at + from.size());
      text.replace(at + from.size(), end - at - from.size(), value);
    };
    set("GUILD_AD_MSG_DICE1", "99");
    set("GUILD_AD_COMMAND_CENTER_LV", level);
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(text, false));
  };
  const auto recommendations = [] {
    const auto toasts = OT::OrderedToast::GetTarget();
    int n = 0;
    if (!toasts) return n;
    for (const auto& process : toasts->Processes()) {
      n += std::dynamic_pointer_cast<OT::Process::OpenUiGuildRecommend>(process) != nullptr;
    }
    n += std::dynamic_pointer_cast<OT::Process::OpenUiGuildRecommend>(toasts->CurrentProcess()) != nullptr;
    return n;
  };
  struct Case {
    const char* what;
    int32_t guild;
    const char* level;  // the sample's command centre is at level 1
    int added;
  };
  for (const Case& c : {Case{"no guild, at the level", 0, "1", 1}, Case{"in a guild", 5, "1", 0},
                        Case{"no guild, below the level", 0, "2", 0}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(EnterTheMap()) << Output();
    configured(c.level);
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::MyGuild>(c.guild, 1)});
    const int before = recommendations();
    GameModeManager::ChangeGameModeWithEffect(Zov::Scene::Mode::EGameModeType::GameModeLobby);
    FramesUntil([] { return GameModeManager::IsGameModeLobby(); });
    Frames(6);
    ASSERT_TRUE(GameModeManager::IsGameModeLobby()) << Output();
    EXPECT_EQ(recommendations() - before, c.added);
  }
}

// A commander level the server has not counted as checked (it changed while
// the player was away) plays the level-up on the next home-base entry even
// without the level-up flag; a checked level plays nothing.
TEST_F(StartUpTest, AnUncheckedCommanderLevelPlaysTheLevelUpOnTheNextHomeBaseEntry) {
  using Zov::Scene::Mode::GameModeManager;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  // The level-up asks the server which levels it gained since the last check.
  const auto levelUpCalls = [this] { return CountOf(server_.Api().CallPaths(), "/api/commander/level_up/update"); };
  const int32_t level = Zov::Data::Manager::Commander::Level();
  for (const auto& [checked, added] : {std::pair{level, size_t{0}}, std::pair{level - 1, size_t{1}}}) {
    SCOPED_TRACE(checked);
    ASSERT_TRUE(EnterTheMap()) << Output();
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::CommanderLevelUpCheck>(checked)});
    ASSERT_FALSE(Zov::Data::Manager::Commander::LevelUpReward()->CheckAndClearLevelUpFlag()) << "no flag raised";
    const size_t before = levelUpCalls();
    GameModeManager::ChangeGameModeWithEffect(Zov::Scene::Mode::EGameModeType::GameModeLobby);
    FramesUntil([] { return GameModeManager::IsGameModeLobby(); });
    ASSERT_TRUE(GameModeManager::IsGameModeLobby()) << Output();
    FramesUntil([&] { return levelUpCalls() > before; }, 3.0);
    EXPECT_EQ(levelUpCalls() - before, added);
  }
}

// What the home base answers while it is shown: the shield sounds only when
// the shield comes on or goes off, the sound of a fleet on event command 999
// and no other, and a finished upgrade toasts the module's name.
TEST_F(StartUpTest, TheHomeBaseAnswersItsNoticesOnlyWhenTheyChangeSomething) {
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  auto sounds = std::make_shared<std::vector<int32_t>>();
  // Only the modes' own sounds; the station's effects play theirs as well.
  Zov::Data::StateSeamsOf().PlaySoundUI = [sounds](int32_t key) {
    if (key >= 406237 && key <= 406240) sounds->push_back(key);
  };
  namespace P = Zov::Data::Source::Packet;
  const auto buff = [](const char* id, int32_t abilityRow) {
    P::StationBuff b;
    b.id = id;
    b.ability_key = abilityRow;  // row 1 is an attack bonus, row 2 the shield
    b.end_time = 4102444800;
    return b;
  };
  const auto buffs = [](std::vector<P::StationBuff> list) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::move(list))});
  };
  const auto fleet = [](int32_t command) {
    auto notice = std::make_shared<Zov::Net::Socket::Protocol::FLEET_INFO_UPDATE_NOTIFY>();
    notice->fleet_info = std::make_shared<P::FleetInfo>();
    notice->fleet_info->fleet_id = "fleet-1";
    notice->fleet_info->event_command = command;
    Zov::Data::Manager::UpdateSourceData({notice});
  };
  struct Case {
    const char* name;
    std::function<void()> post;
    std::vector<int32_t> sounds;
  };
  const Case cases[] = {
      {"the shield comes on", [&] { buffs({buff("b1", 2)}); }, {406239}},
      {"a second buff, the shield still on", [&] { buffs({buff("b1", 2), buff("b2", 1)}); }, {}},
      {"the shield ends", [&] { buffs({buff("b2", 1)}); }, {406240}},
      {"a fleet on event command 999", [&] { fleet(999); }, {406238}},
      {"a fleet on another command", [&] { fleet(1); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sounds->clear();
    c.post();
    Frames(0.1);
    EXPECT_EQ(*sounds, c.sounds);
  }

  AddCommandCenter(3);
  const auto center = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  ASSERT_TRUE(center);
  const auto* row = center->GetBaseTableItem();
  ASSERT_TRUE(row && row->NAME_ != 0);
  auto upgraded = std::make_shared<P::ModuleBase>();
  upgraded->module_id = center->ModuleId();
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::ResponseModuleUpgradeComplete>(upgraded)});
  Frames(0.1);
  const std::string out = Output();
  const size_t toast = out.rfind("toast");
  ASSERT_NE(toast, std::string::npos) << out;
  const std::string name = row->NAME().substr(0, row->NAME().find('<'));  // the text, its id printed after the line
  EXPECT_NE(out.find(name + " upgraded", toast), std::string::npos) << out.substr(toast);
  Zov::Data::StateSeamsOf().PlaySoundUI = nullptr;
}

// The home base shows the base map and, under its colony root, the colonies
// the command centre's level has reached, and hides both when it is left.
TEST_F(StartUpTest, TheHomeBaseHangsItsColoniesUnderTheMapsColonyRoot) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::PreLoad::LoadedObject;
  // A station without the sample's command centre.
  server_.Api().PatchAnswers("/api/user/auth_select", R"({"station":{"modules":{"module-commandcenter-1":null}}})");
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  // The sample lobby bundle's map, with kolonie/root under it, is shown from
  // the first entry; without a command centre no colony is.
  auto map = LoadedObject::Get(::BundleDefine::bundleKind::lobby, "map", "map");
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->activeSelf());
  auto kolonie = Zov::Utility::Find::FindChildRecursively(map->transform(), "kolonie");
  ASSERT_TRUE(kolonie);
  auto root = kolonie->Find("root");
  ASSERT_TRUE(root);
  ASSERT_TRUE(GameModeManager::GameModeLobby());
  EXPECT_TRUE(GameModeManager::GameModeLobby()->ActivatedKolonies().empty());
  ASSERT_TRUE(EnterTheMap()) << Output();
  AddCommandCenter(1);
  GameModeManager::ChangeGameModeWithEffect(Zov::Scene::Mode::EGameModeType::GameModeLobby);
  FramesUntil([] { return GameModeManager::IsGameModeLobby(); });
  Frames(6);
  ASSERT_TRUE(GameModeManager::IsGameModeLobby()) << Output();
  auto lobby = GameModeManager::GameModeLobby();
  ASSERT_TRUE(lobby);
  ASSERT_EQ(lobby->ActivatedKolonies().size(), 1u);
  auto colony = lobby->ActivatedKolonies()[0];
  ASSERT_TRUE(colony);
  EXPECT_EQ(colony, LoadedObject::Get(::BundleDefine::bundleKind::lobby, "obj_kolonie_1", "obj_kolonie_1"));
  EXPECT_EQ(colony->transform()->parent(), root);
  EXPECT_TRUE(colony->activeSelf());
  EXPECT_TRUE(map->activeSelf());
  EXPECT_TRUE(Zov::Scene::Lobby::Module::Manager::IsActivated());
  // Leaving hides them; the next home base makes the map again.
  ASSERT_TRUE(EnterTheMap()) << Output();
  EXPECT_FALSE(Zov::Scene::Lobby::Module::Manager::IsActivated());
  EXPECT_FALSE(colony->activeSelf());
  EXPECT_FALSE(map->activeSelf());

  // Colonies of levels 1, 5 and 6 under a command centre of level 5: the
  // first two (both rows name the one sample colony).
  ASSERT_TRUE(Zov::Table::Manager::obj_kolonie.LoadTable(
      R"([{"KEY":1,"KOLONIE":"obj_kolonie_1","COMMAND_CENTER_LV":1},{"KEY":2,"KOLONIE":"obj_kolonie_1","COMMAND_CENTER_LV":5},
          {"KEY":3,"KOLONIE":"obj_kolonie_1","COMMAND_CENTER_LV":6}])",
      false));
  server_.Api().PatchAnswers("/api/user/account/refresh/module", R"({"module":{"level":5}})");
  AddCommandCenter(5);
  GameModeManager::ChangeGameModeWithEffect(Zov::Scene::Mode::EGameModeType::GameModeLobby);
  FramesUntil([] { return GameModeManager::IsGameModeLobby(); });
  Frames(6);
  ASSERT_TRUE(GameModeManager::GameModeLobby()) << Output();
  EXPECT_EQ(Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter)->Level(), 5);
  EXPECT_EQ(GameModeManager::GameModeLobby()->ActivatedKolonies().size(), 2u);
  server_.Api().PatchAnswers("/api/user/account/refresh/module", "");
  server_.Api().PatchAnswers("/api/user/auth_select", "");
}

// The resume refresh's answer asks for more: a first kill it carries is
// cleared on the server, and a built supply ship is read again before the
// resume is reported.
TEST_F(StartUpTest, AResumeClearsACarriedFirstKillAndRereadsTheSupplyShipBeforeItEnds) {
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  auto ship = std::make_shared<Zov::Data::Source::Packet::supplyship_module>();
  ship->module_id = "supplyship-1";
  ship->module_type = "supplyship";
  ship->level = 1;
  Zov::Data::Manager::Module::Resister(ship);
  Zov::Data::Manager::UpdateSourceData({ship});
  server_.Api().PatchAnswers("/api/user/account/refresh/flag",
                             R"({"refresh_info":{"first_kill":{"enemy_group_key":"pirate-1","reward_items":{}}}})");
  const auto count = [this](const char* path) { return CountOf(server_.Api().CallPaths(), path); };
  const size_t modulesBefore = count("/api/user/account/get/module");
  auto modulesAtResumed = std::make_shared<std::vector<size_t>>();
  auto resumed = Zov::Data::MakeCallback<Zov::Data::Target::OnApplicationResumed>(
      [&, modulesAtResumed](const std::shared_ptr<Zov::Data::Target::OnApplicationResumed>&) {
        modulesAtResumed->push_back(count("/api/user/account/get/module"));
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnApplicationResumed>(resumed);
  Frames(1);
  Engine::Application::RaiseApplicationPause(true);
  clock_->Advance(30);
  Engine::FrameLoop::Main().Step();
  Engine::Application::RaiseApplicationPause(false);
  Frames(5);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnApplicationResumed>(resumed);
  server_.Api().PatchAnswers("/api/user/account/refresh/flag", "");
  EXPECT_EQ(count("/api/user/account/refresh/remove_first_kill_info"), 1u);
  EXPECT_EQ(count("/api/user/account/get/module"), modulesBefore + 1);
  EXPECT_EQ(*modulesAtResumed, std::vector<size_t>{modulesBefore + 1});

  // First-kill information without a group key is carried all the same.
  server_.Api().PatchAnswers("/api/user/account/refresh/flag",
                             R"({"refresh_info":{"first_kill":{"enemy_group_key":"","reward_items":{}}}})");
  Engine::Application::RaiseApplicationPause(true);
  clock_->Advance(30);
  Engine::FrameLoop::Main().Step();
  Engine::Application::RaiseApplicationPause(false);
  Frames(5);
  server_.Api().PatchAnswers("/api/user/account/refresh/flag", "");
  EXPECT_EQ(count("/api/user/account/refresh/remove_first_kill_info"), 2u);
}

// The resume's refresh names the player's guild: left while away (0), the
// guild's map flags go and no guild call follows; the same guild is refreshed
// without its info; another guild is read whole, with its chat history.
TEST_F(StartUpTest, AResumeFollowsTheGuildTheRefreshNames) {
  using GuildFlag = Zov::Net::Web::Protocol::RefreshGuild::Flag;
  const auto flagsOf = [](std::initializer_list<GuildFlag> flags) {
    int32_t all = 0;
    for (GuildFlag f : flags) all |= static_cast<int32_t>(f);
    return all;
  };
  const int32_t partial = flagsOf({GuildFlag::GuildBuilding, GuildFlag::War, GuildFlag::Support});
  const int32_t whole = flagsOf({GuildFlag::Info, GuildFlag::GuildBuilding, GuildFlag::War, GuildFlag::Support});
  struct Case {
    int held;
    int named;
    std::vector<int32_t> guildRefreshes;  // the resume's guild refreshes, by their flags
    size_t chatReads;
    size_t flagsLeft;
  };
  const Case cases[] = {
      {5, 0, {}, 0u, 0u},
      {5, 5, {partial}, 0u, 1u},
      {5, 7, {whole}, 1u, 1u},
      {0, 0, {}, 0u, 0u},
  };
  server_.Api().PatchAnswers("/api/commander/guild_flag/get",
                             R"({"guild_flags":[{"x_pos":3,"y_pos":4,"flag_key":1,"guild_id":5,"account_id":"me"}]})");
  for (const Case& c : cases) {
    SCOPED_TRACE("held " + std::to_string(c.held) + ", named " + std::to_string(c.named));
    server_.Api().PatchAnswers("/api/user/auth_select",
                               R"({"account":{"guild_id":)" + std::to_string(c.held) + R"(,"guild_rank":1}})");
    ASSERT_EQ(Run(RunOptions{}), 0) << Output();
    ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered()) << Output();
    const auto flags = Zov::Data::Manager::Field::GuildFlags();
    ASSERT_TRUE(flags);
    ASSERT_EQ(flags->GuildFlagList.size(), c.held != 0 ? 1u : 0u);
    server_.Api().PatchAnswers("/api/user/account/refresh/flag",
                               R"({"refresh_info":{"account":[)" + std::to_string(c.named) + "]}}");
    auto guildRefreshes = std::make_shared<std::vector<int32_t>>();
    Zov::Net::Web::Manager::OnCompleteProtocol().Add([guildRefreshes](Zov::Net::Web::IProtocol& call) {
      if (auto* guild = dynamic_cast<Zov::Net::Web::Protocol::RefreshGuild*>(&call)) {
        guildRefreshes->push_back(guild->Send.refresh_flag);
      }
    });
    const size_t chatBefore = CountOf(server_.Api().CallPaths(), "/api/user/chat/get");
    Frames(1);
    Engine::Application::RaiseApplicationPause(true);
    clock_->Advance(30);
    Engine::FrameLoop::Main().Step();
    Engine::Application::RaiseApplicationPause(false);
    ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered()) << Output();
    Frames(3);
    EXPECT_EQ(*guildRefreshes, c.guildRefreshes);
    EXPECT_EQ(CountOf(server_.Api().CallPaths(), "/api/user/chat/get") - chatBefore, c.chatReads);
    EXPECT_EQ(flags->GuildFlagList.size(), c.held != 0 ? c.flagsLeft : 0u);
    Zov::Net::Socket::Manager::Disconnect();
  }
  server_.Api().PatchAnswers("/api/user/account/refresh/flag", "");
  server_.Api().PatchAnswers("/api/user/auth_select", "");
  server_.Api().PatchAnswers("/api/commander/guild_flag/get", "");
}

// The home base opens the screen alarm for an approach that arrives while it
// is shown, and its pages close when it is left: the map begins without it.
TEST_F(StartUpTest, TheHomeBasesScreenAlarmOpensForAnApproachAndClosesWithTheHomeBase) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::Ui::Content::Fx::Screen::UiScreenAlarm;
  using Notify = Zov::Data::Source::Packet::RadarNotify;
  const auto alarms = [] {
    auto layer = Zov::UI_::Uncontrollerble();
    return layer ? layer->GetOpenedAll(std::type_index(typeid(UiScreenAlarm))).size() : size_t{0};
  };
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  ASSERT_EQ(alarms(), 0u);
  const auto approach = [](const char* id) {
    auto notify = std::make_shared<Notify>();
    notify->event_id = id;
    notify->event_type = Notify::Type::attack;
    notify->event_end_time = 4102444800;  // far ahead: the countdown does not end it
    return notify;
  };
  namespace P = Zov::Data::Source::Packet;
  // The home base's own calls answered first: a late answer of the radar's
  // situation (none approaching, on the server) would close the alarm that
  // the records below open.
  const auto quiet = [] {
    return Engine::Net::Http::ActiveCount() == 0 && Zov::Scene::Ui::Helper_::LoadingRefCount() == 0;
  };
  int quietFrames = 0;
  FramesUntil([&] { return (quietFrames = quiet() ? quietFrames + 1 : 0) >= 5; });
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::AddRadarNotify>(approach("approach-1"))});
  // Waited for by the wall's clock, like the session's other waits: on a
  // busy machine the alarm has been seen to need more than three frames.
  EXPECT_TRUE(FramesUntil([&] { return alarms() == 1u; }, 20));
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::AddRadarNotify>(approach("approach-2"))});
  Frames(0.5);
  EXPECT_EQ(alarms(), 1u) << "one alarm at a time";

  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::DeleteRadarNotify>(approach("approach-1")),
                                        std::make_shared<P::DeleteRadarNotify>(approach("approach-2"))});
  GameModeManager::ChangeGameModeWithEffect(Zov::Scene::Mode::EGameModeType::GameModeField);
  ASSERT_TRUE(FramesUntil([] { return GameModeManager::IsGameModeField(); })) << Output();
  EXPECT_EQ(alarms(), 0u);
}

// The transition object of a mode scene is hidden while a mode is shown; the
// departure shows it when its animation ends, and the next mode hides it
// again before it is shown. Every switch frees what it left a frame before
// the next mode begins.
TEST_F(StartUpTest, TheDeparturesTransitionObjectShowsOnlyBetweenTheModes) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::Mode::EGameModeType;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  auto marker = Engine::FindObjectOfType<Zov::Scene::Loading::SceneTransition>(true);
  ASSERT_TRUE(marker);
  auto transition = marker->sceneObject();
  EXPECT_FALSE(transition->activeSelf());
  const size_t atLobby = Output().size();
  GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeField);
  bool shown = false;
  int64_t shownFrame = -1;
  int64_t beganFrame = -1;
  FramesUntil([&] {
    if (!shown && transition && transition->activeSelf()) {
      shown = true;
      shownFrame = Engine::FrameLoop::Main().Time().frameCount;
    }
    return GameModeManager::IsGameModeField();
  });
  beganFrame = Engine::FrameLoop::Main().Time().frameCount;
  Frames(2);
  ASSERT_TRUE(GameModeManager::IsGameModeField()) << Output();
  EXPECT_TRUE(shown) << "the departure's end shows the transition object";
  EXPECT_GE(beganFrame - shownFrame, 1) << "the end of the frame, then the release, then the mode";
  ASSERT_TRUE(transition);
  EXPECT_FALSE(transition->activeSelf());
  EXPECT_TRUE(FramesUntil([&] { return Output().find("posted LoadEnd", atLobby) != std::string::npos; }))
      << "the field mode loads to its end";
}

// The battle report of a dark-zone fight is read as its zone's mail, and its
// result popup opens with the read mail's id.
TEST_F(StartUpTest, ADarkZoneResultReadsItsReportAndOpensTheResultWithTheMailsId) {
  using Zov::Scene::Ui::Content::Event::DarkZone::UiPopupDarkZoneResult;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  namespace P = Zov::Data::Source::Packet;
  using Zov::Data::Target::EventDarkZoneType;
  auto categories = std::make_shared<std::vector<std::string>>();
  Zov::Net::Web::Manager::OnCompleteProtocol().Add([categories](Zov::Net::Web::IProtocol& call) {
    if (auto* read = dynamic_cast<Zov::Net::Web::Protocol::MailRead*>(&call)) {
      categories->push_back(read->Send.category_name.value_or("") + " " + read->Send.message_id.value_or(""));
    }
  });
  // A deep zone's report is read from its own category; the sample answers it
  // with a mail that holds no battle, so the result opens on that mail's id
  // with nothing to replay.
  {
    auto result = std::make_shared<P::OnDarkZoneBattleResult>();
    result->dark_zone_type = EventDarkZoneType::Deep;
    result->report_id = "report-2";
    Zov::Data::Manager::UpdateSourceData({result});
    for (int i = 0; i < 30; ++i) Frames(1.0 / 30.0);
    EXPECT_EQ(*categories, std::vector<std::string>{"dark_zone_deep_battle report-2"});
    auto popup = Zov::UI_::GetTopPopup<UiPopupDarkZoneResult>();
    ASSERT_TRUE(popup) << Output();
    EXPECT_EQ(popup->MessageId(), "message-1");
    EXPECT_FALSE(popup->EffectFrameData());
  }
  // The sample's normal zone report holds a battle to replay.
  struct Case {
    EventDarkZoneType type;
    const char* read;
  };
  for (const Case& c : {Case{EventDarkZoneType::Normal, "dark_zone_battle mail-darkzone-2"}}) {
    SCOPED_TRACE(c.read);
    categories->clear();
    Zov::UI_::CloseAllPopUp();
    auto result = std::make_shared<P::OnDarkZoneBattleResult>();
    result->dark_zone_type = c.type;
    result->report_id = std::string(c.read).substr(std::string(c.read).rfind(' ') + 1);
    Zov::Data::Manager::UpdateSourceData({result});
    for (int i = 0; i < 60 && !Zov::UI_::GetTopPopup<UiPopupDarkZoneResult>(); ++i) Frames(1.0 / 30.0);
    EXPECT_EQ(*categories, std::vector<std::string>{c.read});
    auto popup = Zov::UI_::GetTopPopup<UiPopupDarkZoneResult>();
    ASSERT_TRUE(popup) << Output();
    EXPECT_EQ(popup->MessageId(), "mail-darkzone-2");
    // The replay plays at the scene root far below everything else, from its
    // start state, and goes back to its pool with the popup.
    auto battle = popup->EffectFrameData();
    ASSERT_TRUE(battle) << Output();
    auto replay = battle->sceneObject();
    EXPECT_FALSE(replay->transform()->parent());
    EXPECT_FLOAT_EQ(replay->transform()->position().y, UiPopupDarkZoneResult::kBattleEffectDepth);
    EXPECT_TRUE(replay->activeInHierarchy());
    EXPECT_EQ(battle->MyShips().size(), 3u) << "the sample replay's fleets are wired";
    EXPECT_EQ(battle->EnemyShips().size(), 3u);
    auto animator = replay->GetComponent<Engine::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->CurrentState(), UiPopupDarkZoneResult::kBattleStartState);
    Zov::UI_::CloseAllPopUp();
    Frames(1.0 / 30.0);
    EXPECT_FALSE(popup && popup->EffectFrameData());
    EXPECT_FALSE(replay->activeInHierarchy()) << "back in its pool";
  }
}

// Quitting from a mode stops the socket; the process then ends through the
// runner's loop, which reads the quit request, not at once.
TEST_F(StartUpTest, QuittingFromAModeStopsTheSocketAndLeavesTheEndToTheRunner) {
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  Frames(1);
  ASSERT_TRUE(Zov::Net::Socket::Manager::IsConnected());
  Engine::Application::Quit();
  EXPECT_FALSE(Zov::Net::Socket::Manager::IsConnected());
  EXPECT_FALSE(Zov::Net::Socket::Manager::IsLogedIn());
  EXPECT_TRUE(Engine::Application::isQuitRequested());
}


// The home base's main screen shows after the record's delay and says once
// that it is shown, after both of its slides have ended.
TEST_F(StartUpTest, TheMainScreenShowsAfterItsDelayAndSaysOnceThatItIsShown) {
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  struct Case {
    float delay;
  };
  for (const Case& c : {Case{0.0f}, Case{2.5f}}) {
    SCOPED_TRACE(c.delay);
    auto finished = std::make_shared<int>(0);
    auto show = std::make_shared<Zov::Data::Source::ShowMainUi>();
    show->Delay = c.delay;
    show->OnFinished = [finished] { ++*finished; };
    Zov::Data::Manager::UpdateSourceData({show});
    if (c.delay > 0) {
      Frames(c.delay - 0.1);
      EXPECT_EQ(*finished, 0) << "nothing before the delay";
    }
    Frames(2.0);
    EXPECT_EQ(*finished, 1);
    Frames(2.0);
    EXPECT_EQ(*finished, 1) << "once";
  }
}

// A switch with the departure reloads the mode's scene below 3100 MB of
// system memory, which destroys the left mode's object; at 3100 MB and more
// it switches in place and keeps it.
TEST_F(StartUpTest, TheDepartureReloadsTheSceneOnlyBelow3100MegabytesOfMemory) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::Mode::EGameModeType;
  struct Case {
    int memory;
    bool reloads;
  };
  for (const Case& c : {Case{3099, true}, Case{3100, false}}) {
    SCOPED_TRACE(c.memory);
    ASSERT_EQ(Run(RunOptions{}), 0) << Output();
    Engine::SystemInfo::SetSystemMemorySize(c.memory);
    Engine::Ref<Zov::Scene::Mode::GameModeLobby> lobby = GameModeManager::GameModeLobby();
    ASSERT_TRUE(lobby);
    const size_t atLobby = Output().size();
    GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeField);
    FramesUntil([] { return GameModeManager::IsGameModeField(); });
    Frames(6);
    ASSERT_TRUE(GameModeManager::IsGameModeField()) << Output();
    const std::string toField = Output().substr(atLobby);
    EXPECT_EQ(toField.find("scene GameModeField") != std::string::npos, c.reloads) << toField;
    EXPECT_EQ(static_cast<bool>(lobby), !c.reloads) << "the left mode's object goes with its scene";
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), c.reloads ? "GameModeField" : "GameModeLobby");
    Zov::Net::Socket::Manager::Disconnect();
  }
}

// Below 3100 MB a switch reloads the scene and destroys the mode left, with
// the environment graphics parented to it. Their registry entries go with
// them, so the mode entered next loads its graphics again instead of finding
// a dead entry that keeps it without them for the rest of the session.
TEST_F(StartUpTest, AModeDestroyedByASceneSwitchLeavesNoDeadEntryOfItsEnvironment) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::Mode::EGameModeType;
  using Zov::Scene::PreLoad::LoadedObject;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  Engine::SystemInfo::SetSystemMemorySize(3099);
  auto lobby = GameModeManager::GameModeLobby();
  ASSERT_TRUE(lobby);
  auto lobbyGraphic = Engine::SceneObject::Create("root_lobby_graphic");
  LoadedObject::Add("root_lobby_graphic", lobbyGraphic, lobby->transform());
  ASSERT_TRUE(LoadedObject::Contains("root_lobby_graphic"));

  GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeField);
  FramesUntil([] { return GameModeManager::IsGameModeField(); });
  Frames(6);
  ASSERT_TRUE(GameModeManager::IsGameModeField()) << Output();
  ASSERT_FALSE(lobby) << "the scene switch took the home base's mode object";
  EXPECT_FALSE(lobbyGraphic) << "and its environment with it";
  EXPECT_FALSE(LoadedObject::Contains("root_lobby_graphic"));

  auto field = GameModeManager::GameModeField();
  ASSERT_TRUE(field);
  auto fieldGraphic = Engine::SceneObject::Create("root_field_graphic");
  LoadedObject::Add("root_field_graphic", fieldGraphic, field->transform());
  GameModeManager::ChangeGameModeWithEffect(EGameModeType::GameModeLobby);
  FramesUntil([] { return GameModeManager::IsGameModeLobby(); });
  Frames(6);
  ASSERT_TRUE(GameModeManager::IsGameModeLobby()) << Output();
  ASSERT_FALSE(field);
  EXPECT_FALSE(fieldGraphic);
  EXPECT_FALSE(LoadedObject::Contains("root_field_graphic"));
  Zov::Net::Socket::Manager::Disconnect();
}

// The running home base as the player's finger meets it: its camera rig
// draws the station, a tap on a module's place on the screen picks the module
// through its touch box and opens its command ring, a tap on a roaming ship
// asks for the ship's touch reward, and a tap on the empty ground only closes
// the ring.
TEST_F(StartUpTest, ATapOnTheHomeBaseOpensTheTappedModulesRingAndTouchesTheTappedShip) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  ASSERT_TRUE(GameModeManager::IsGameModeLobby());
  auto rig = GameModeManager::LobbyCamera();
  ASSERT_TRUE(rig) << "the home base's mode carries its camera rig";
  ASSERT_TRUE(rig.As<Zov::Scene::Display::Camera::SECameraLobby_Curve>());
  ASSERT_TRUE(rig->game_camera);
  EXPECT_EQ(Zov::Scene::Display::Camera::SECameraLobby::Instance(), rig);
  // The client runs on an upright phone screen, the shape the corner menus
  // are laid out for: the build queues keep to the left half of the screen,
  // the package banner to the right half, and neither covers the middle.
  EXPECT_EQ(Engine::Screen::width(), 720);
  EXPECT_EQ(Engine::Screen::height(), 1280);
  const auto startUpScreenSpan = [](const Engine::Ref<Engine::SceneObject>& object) {
    float x0 = 1e9f, x1 = -1e9f;
    for (const auto& widget : object->GetComponentsInChildren<Widgets::Widget>()) {
      for (const auto& corner : widget->worldCorners()) {
        const float x = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(corner).x;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
      }
    }
    return std::make_pair(x0, x1);
  };
  int cornerItems = 0;
  float queuesLeft = 1e9f;
  for (const auto& slot : Engine::FindObjectsOfType<Zov::Scene::Ui::Content::Lobby::Main::UiLobbyWorkBenchSlot>()) {
    if (!slot->sceneObject()->activeInHierarchy()) continue;
    ++cornerItems;
    const auto [left, right] = startUpScreenSpan(slot->sceneObject());
    queuesLeft = std::min(queuesLeft, left);
    EXPECT_GE(left, 0);
    EXPECT_LE(right, Engine::Screen::width() * 0.6f) << "a build queue";
  }
  EXPECT_LE(queuesLeft, Engine::Screen::width() / 4.0f) << "the build queues start by the left side";
  using Zov::Scene::Ui::Content::MainFrame::UiMainFrameTopRightMenu;
  for (const auto& menu : Engine::FindObjectsOfType<UiMainFrameTopRightMenu>()) {
    for (const auto& row : menu->Rows()) {
      if (row.UIType != typeid(Zov::Scene::Ui::Content::MainFrame::UiMainFramePackageBanner) || !row.Widget ||
          !row.Widget->sceneObject()->activeInHierarchy()) {
        continue;
      }
      ++cornerItems;
      const auto [left, right] = startUpScreenSpan(row.Widget->sceneObject());
      EXPECT_GE(left, Engine::Screen::width() / 2.0f) << "the package banner";
      EXPECT_LE(right, Engine::Screen::width());
    }
  }
  EXPECT_GE(cornerItems, 3) << "two build queues and the package banner show";
  const auto screenOf = [&rig](const Engine::Vector3& world) {
    const Engine::Vector3 p = rig->game_camera->WorldToScreenPoint(world);
    return Engine::Vector2(p.x, p.y);
  };
  const auto tap = [this](Engine::Vector2 at) {
    Engine::Input::BeginTouch(0, at);
    Frames(1.0 / 30.0);
    Engine::Input::EndTouch(0, at);
    Frames(2.0 / 30.0);
  };
  // Nothing but the game view takes a touch there (no widget of the main
  // screen, no ring button or plate of the 3D interface), and no call's lock
  // holds the touches.
  const auto onTheBase = [](Engine::Vector2 at) {
    if (Zov::Scene::Ui::Helper_::LoadingRefCount() > 0) return false;
    const auto hits = Widgets::UiCamera::RaycastAll(at);
    return hits.size() == 1 && hits.front().sceneObject &&
           hits.front().sceneObject->GetComponent<Zov::Scene::Ui::UiGameViewInput>();
  };
  // What the login opened over the base goes first: the daily briefing and
  // the promotions the player closes, the boxes the answer policy taps.
  ASSERT_TRUE(CloseTheLoginsPopups()) << Output();
  // The base counts as uncovered once nothing has covered the point for a
  // second: what the login queues next (a box the answer policy taps) can
  // open a few frames after the popups close.
  const auto uncover = [&](Engine::Vector2 at) {
    int clearFrames = 0;
    return FramesUntil([&] {
      clearFrames = onTheBase(at) ? clearFrames + 1 : 0;
      if (clearFrames >= 30) return true;
      if (clearFrames == 0) TapTheLoginPopupsClose();
      return false;
    });
  };
  const auto openRing = [] {
    for (const auto& ring : Engine::FindObjectsOfType<UiLobbyModuleCommand>()) {
      if (ring && ring->IsOpened()) return ring;
    }
    return Engine::Ref<UiLobbyModuleCommand>();
  };

  // The empty ground beyond the station, the first such place in view.
  Engine::Vector2 ground = screenOf(Engine::Vector3(-90, 0, 60));
  for (float x = -90; x <= 90 && (ground.x < 20 || ground.x > Engine::Screen::width() - 20); x += 15) {
    ground = screenOf(Engine::Vector3(x, 0, 60));
  }
  for (const char* id : {"module-maintenance-1", "module-shipfactory_1-1"}) {
    SCOPED_TRACE(id);
    auto module = Zov::Scene::Lobby::Module::Manager::GetModule(std::string(id));
    ASSERT_TRUE(module);
    const Engine::Vector2 at = screenOf(module->transform()->position() + Engine::Vector3(0, 2, 0));
    ASSERT_GT(at.x, 0);
    ASSERT_LT(at.x, Engine::Screen::width()) << "the rig's view holds the station";
    ASSERT_TRUE(uncover(at)) << Output();
    tap(at);
    auto ring = openRing();
    ASSERT_TRUE(ring) << Output();
    EXPECT_EQ(ring->Module(), module);
    // What the ring asks the server for goes out under its lock first.
    Frames(0.5);
  }

  // A tap on the ground closes the ring and opens nothing.
  ASSERT_TRUE(uncover(ground)) << ground.x << "," << ground.y << " " << [&] {
    std::string names;
    for (const auto& hit : Widgets::UiCamera::RaycastAll(ground)) names += hit.sceneObject ? hit.sceneObject->name() + ";" : "?;";
    return names;
  }();
  tap(ground);
  EXPECT_TRUE(FramesUntil([&] { return !openRing(); }, 5));

  // A roaming ship, tapped where it flies.
  ASSERT_TRUE(Zov::Scene::Lobby::Roaming::Event::IsValid());
  const auto ships = Zov::Scene::Lobby::Roaming::Event::Instance()->FlyingRoamers();
  ASSERT_FALSE(ships.empty());
  auto ship = ships.front();
  // Where the ship is when the waits above end depends on how many frames
  // they took, and its path crosses the station: a tap that reaches a module
  // in front of it instead is made again where the ship has flown on.
  const auto rewards = [this] { return CountOf(server_.Api().CallPaths(), "/api/common/roamer/reward"); };
  for (int attempt = 0; attempt < 3 && rewards() == 0; ++attempt) {
    ASSERT_TRUE(FramesUntil([&] { return onTheBase(screenOf(ship->transform()->position())); }))
        << "the ship flies where no widget covers it";
    const Engine::Vector2 at = screenOf(ship->transform()->position());
    Engine::Input::BeginTouch(0, at);
    Frames(1.0 / 30.0);
    Engine::Input::EndTouch(0, screenOf(ship->transform()->position()));
    FramesUntil([&] { return rewards() > 0 || openRing(); }, 10);
    if (auto ring = openRing()) {
      tap(ground);
      FramesUntil([&] { return !openRing(); }, 5);
    }
  }
  EXPECT_EQ(rewards(), 1) << Output();
}

}  // namespace

namespace {

// A new account (its opening tutorial not started) meets the opening
// cinematic after the login: its pages open, the story's first timeline
// plays from the located fact, and its end claims the first reward, shows it
// and, once the box is answered, enters the home base.
TEST_F(StartUpTest, ANewAccountPlaysTheOpeningCinematicToItsEndAndLandsInTheHomeBase) {
  using Zov::Scene::Mode::GameModeManager;
  namespace Main = Zov::Scene::Ui::Content::TutorialCinematic::Main;
  server_.Api().SetNewAccount(true);
  bool sawPages = false;
  RunOptions run;
  run.eachFrame = [&sawPages] {
    auto layer = Zov::UI_::Controllable();
    if (layer && layer->GetOpened<Main::UiTutorialCinematic>() && layer->GetOpened<Main::UiTutorialCinematicMain>()) {
      sawPages = true;
    }
  };
  Run(run);
  ASSERT_TRUE(FramesUntil([] { return GameModeManager::IsGameModeLobby(); }, 60)) << Output();
  const std::string out = Output();
  EXPECT_NE(out.find("scene TutorialCinematic"), std::string::npos) << out;
  EXPECT_TRUE(sawPages) << "the cinematic's two pages were on screen";
  EXPECT_EQ(CountOf(server_.Api().CallPaths(), "/api/user/tutorial/first_tutorial_reward"), 1u);
  std::string missing;
  EXPECT_TRUE(InOrder(out, {"scene TutorialCinematic", "trigger Lobby"}, &missing)) << missing << "\n" << out;
  for (const auto& line : Logged()) EXPECT_EQ(line.find("is not installed"), std::string::npos) << line;
}

}  // namespace

namespace {

// The home base's HUD as a player meets it, at the look test's three screen
// sizes: no drawn piece of one frame covers a piece of another (the corner
// menus, the build queues, the banners and the bottom-left menu keep apart),
// no piece leaves the screen, and no HUD tile lies over a module's plate or
// over the middle of what is drawn for a module. The drawings stay under the
// build folder.
TEST_F(StartUpTest, TheHomeBasesHudKeepsItsFramesApartAndOnTheScreenAtEverySize) {
  using Zov::Scene::Mode::GameModeManager;
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  ASSERT_TRUE(GameModeManager::IsGameModeLobby());
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered());
  // The briefing and the promotions the login opens are closed, as a player
  // closes them.
  ASSERT_TRUE(CloseTheLoginsPopups()) << Output();
  // The notices queued behind the briefing scroll over the middle of the
  // screen for their few seconds; they are no piece of the HUD's layout,
  // which is measured once they have gone.
  ASSERT_TRUE(FramesUntilTheNoticesHaveGone());
  Frames(2);
  for (const LookSize& size : kLookSizes) {
    const std::string at = size.Name();
    SCOPED_TRACE(at);
    const auto pieces = HudPiecesOn(size);
    auto root = Zov::UI_::Root();
    ASSERT_TRUE(root);
    ASSERT_FALSE(pieces.empty());
    std::vector<std::string> faults = ZovTest::HudLayoutFaults(pieces, {size.width, size.height, size.safe});
    // A module the station's camera shows is tapped where it stands: no HUD
    // piece may lie over that point, or the player cannot reach the module.
    auto rig = GameModeManager::LobbyCamera();
    ASSERT_TRUE(rig && rig->game_camera);
    int modulesInView = 0;
    for (const auto& [id, module] : Zov::Scene::Lobby::Module::Manager::LobbyModules()) {
      if (!module || !module->sceneObject()->activeInHierarchy()) continue;
      const Engine::Vector3 p = rig->game_camera->WorldToScreenPoint(module->transform()->position() + Engine::Vector3(0, 2, 0));
      if (p.x < size.safe.x || p.x > size.safe.x + size.safe.width || p.y < size.safe.y ||
          p.y > size.safe.y + size.safe.height) {
        continue;
      }
      ++modulesInView;
      for (const ZovTest::HudPiece& piece : pieces) {
        if (p.x > piece.x0 && p.x < piece.x1 && p.y > piece.y0 && p.y < piece.y1) {
          faults.push_back(ZovTest::HudFrameName(piece.frame) + "/" + piece.name + " covers module " + id + " at " +
                           std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
        }
      }
      // What is drawn for the module, the middle of its shape (the box of
      // the points halfway from its middle to its corners), lies in the free
      // part of the screen: no HUD tile lies over it.
      auto shape = module->sceneObject()->GetComponentInChildren<Engine::ShapeRenderer>();
      if (!shape || shape->LocalOutline().empty()) continue;
      std::vector<Engine::Vector3> corners;
      Engine::Vector3 middle{0, 0, 0};
      for (const auto& corner : shape->LocalOutline()) {
        corners.push_back(shape->transform()->TransformPoint(corner));
        middle = middle + corners.back() * (1.0f / static_cast<float>(shape->LocalOutline().size()));
      }
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (const auto& corner : corners) {
        const Engine::Vector3 q = rig->game_camera->WorldToScreenPoint((middle + corner) * 0.5f);
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
      }
      const float touching = 2.0f * static_cast<float>(size.height) / 1280.0f;
      for (const ZovTest::HudPiece& piece : pieces) {
        const bool backdrop = piece.x0 <= 0 && piece.y0 <= 0 && piece.x1 >= size.width && piece.y1 >= size.height;
        const float w = std::min(x1, piece.x1) - std::max(x0, piece.x0), h = std::min(y1, piece.y1) - std::max(y0, piece.y0);
        if (!backdrop && w > touching && h > touching) {
          faults.push_back(ZovTest::HudFrameName(piece.frame) + "/" + piece.name + " lies over what is drawn for module " +
                           id + " (" + std::to_string(int(x0)) + "," + std::to_string(int(y0)) + " to " +
                           std::to_string(int(x1)) + "," + std::to_string(int(y1)) + ")");
        }
      }
    }
    EXPECT_GE(modulesInView, 4) << "the station's modules are in view";
    // The modules' world plates (name and level, timers, state badges) as
    // the first framing shows them: no two plates of different modules'
    // frames may lie over each other, and a plate on the screen is whole.
    if (auto root3d = Zov::UI_::Root3d()) {
      std::vector<ZovTest::HudPiece> plates;
      for (auto& piece : ZovTest::HudPieces(root3d->sceneObject(), root3d->UiCamera)) {
        if (piece.frame.As<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud>() ||
            piece.frame.As<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleStateIcon>()) {
          plates.push_back(std::move(piece));
        }
      }
      EXPECT_FALSE(plates.empty()) << "the modules show their plates";
      const auto box = [](const ZovTest::HudPiece& p) {
        return "(" + std::to_string(int(p.x0)) + "," + std::to_string(int(p.y0)) + " to " + std::to_string(int(p.x1)) +
               "," + std::to_string(int(p.y1)) + ")";
      };
      const float touching = 2.0f * static_cast<float>(size.height) / 1280.0f;
      for (size_t i = 0; i < plates.size(); ++i) {
        const auto& a = plates[i];
        const bool onScreen = a.x1 > 0 && a.y1 > 0 && a.x0 < size.width && a.y0 < size.height;
        if (onScreen && (a.x0 < -1 || a.y0 < -1 || a.x1 > size.width + 1 || a.y1 > size.height + 1)) {
          faults.push_back("plate " + ZovTest::HudFrameName(a.frame) + "/" + a.name + " is cut by the screen edge " + box(a));
        }
        for (size_t j = i + 1; j < plates.size(); ++j) {
          const auto& b = plates[j];
          if (a.frame == b.frame) continue;
          const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0), h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
          if (w > touching && h > touching) {
            faults.push_back("plate " + ZovTest::HudFrameName(a.frame) + "/" + a.name + " " + box(a) + " covers " +
                             ZovTest::HudFrameName(b.frame) + "/" + b.name + " " + box(b));
          }
        }
      }
      // A plate is read where it stands: no tile of the HUD (a menu, a build
      // queue, a banner) may lie over a plate's name, level or timer.
      for (const auto& plate : plates) {
        for (const ZovTest::HudPiece& tile : pieces) {
          const bool backdrop = tile.x0 <= 0 && tile.y0 <= 0 && tile.x1 >= size.width && tile.y1 >= size.height;
          const float w = std::min(plate.x1, tile.x1) - std::max(plate.x0, tile.x0);
          const float h = std::min(plate.y1, tile.y1) - std::max(plate.y0, tile.y0);
          if (!backdrop && w > touching && h > touching) {
            faults.push_back(ZovTest::HudFrameName(tile.frame) + "/" + tile.name + " " + box(tile) + " covers plate " +
                             ZovTest::HudFrameName(plate.frame) + "/" + plate.name + " " + box(plate));
          }
        }
      }
      // Inside one plate the rows (countdowns, then name and level) stack:
      // none lies over another.
      for (const auto& hud : root3d->sceneObject()->GetComponentsInChildren<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud>()) {
        if (!hud->sceneObject()->activeInHierarchy() || !hud->tableContent) continue;
        std::vector<ZovTest::HudPiece> rows;
        const auto table = hud->tableContent->transform();
        for (int i = 0; i < table->childCount(); ++i) {
          auto row = table->GetChild(i)->GetComponent<Widgets::Widget>();
          ZovTest::HudPiece piece{hud, row ? row->sceneObject()->name() : std::string(), 0, 0, 0, 0};
          if (row && row->isVisible() && ZovTest::ShownBox(row, root3d->UiCamera, piece.x0, piece.y0, piece.x1, piece.y1)) {
            rows.push_back(piece);
          }
        }
        for (size_t i = 0; i < rows.size(); ++i) {
          for (size_t j = i + 1; j < rows.size(); ++j) {
            const auto& a = rows[i];
            const auto& b = rows[j];
            const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0), h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            if (w > touching && h > touching) {
              faults.push_back("plate " + (hud->ModuleId().empty() ? std::string("of no module") : hud->ModuleId()) + ": row " + a.name + " " + box(a) + " covers row " + b.name +
                               " " + box(b));
            }
          }
        }
      }
      ZovTest::WriteDrawing(root3d->sceneObject(), "home_base_plates_" + at);
    }
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    for (const auto& fault : faults) ADD_FAILURE() << fault;
    ZovTest::WriteDrawing(root->sceneObject(), "home_base_hud_" + at);
  }
}

}  // namespace

namespace {

// Every module of the sample home base as a player reaches it, on a phone,
// a tall phone and a tablet, the camera at its first framing: the middle of
// the module lies on the screen, a tap on what is drawn for it (its middle, else
// the first of four points halfway to its corners that no HUD tile covers)
// opens that module's own ring with the buttons its state gives, each of them
// reached by a tap at its visible centre, or, for the unbuilt radar, its
// upgrade page.
TEST_F(StartUpTest, EveryModuleOfTheSampleBaseLiesOnTheScreenAndATapOnItOpensItsOwnRing) {
  using Zov::Scene::Mode::GameModeManager;
  using Zov::Scene::Ui::Content::Lobby::ButtonTypeName;
  using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand;
  // What each module of the sample station offers in its state: a ring's
  // buttons in order, or the page a tap opens.
  struct Expected {
    std::string ring;
    const char* page = nullptr;
  };
  const std::map<std::string, Expected> expected = {
      {"commandcenter", {"Info ModuleUpgrade StationRepair CaptainPosition StationBuff"}},
      // Upgrading: the construction's speed-ups take the upgrade's place.
      {"storage", {"Info BuildAcc BuildAccWithGold"}},
      // Building ships (the factory may upgrade meanwhile): the production's
      // progress, speed-up and gold finish.
      {"shipfactory_1", {"Info ModuleUpgrade ProduceShipProgress ProduceShipAcc ProduceShipAccWithGold"}},
      // Repairing ships, one task at a time: no upgrade offered.
      {"maintenance", {"Info RepairShipAcc RepairShipAccWithGold"}},
      {"turret", {"Info ModuleUpgrade TurretManagement"}},
      // Without a guild.
      {"embassy", {"Info ModuleUpgrade GuildJoin Congress"}},
      {"crafting", {"Info ModuleUpgrade Craft CraftCaptain EquipmentInventory"}},
      // Not built yet: its upgrade page opens.
      {"radar", {"", "Zov.Scene.Ui.Content.Module.UiModuleUpgrade"}},
  };
  const auto openRing = [] {
    for (const auto& ring : Engine::FindObjectsOfType<UiLobbyModuleCommand>()) {
      if (ring && ring->IsOpened()) return ring;
    }
    return Engine::Ref<UiLobbyModuleCommand>();
  };
  // A finger there reaches the base: the game view behind the HUD takes it.
  const auto onTheBase = [](Engine::Vector2 at) {
    const auto hits = Widgets::UiCamera::RaycastAll(at);
    return !hits.empty() && hits.front().sceneObject &&
           hits.front().sceneObject->GetComponent<Zov::Scene::Ui::UiGameViewInput>();
  };
  const auto tap = [this](Engine::Vector2 at) {
    Engine::Input::BeginTouch(0, at);
    Frames(1.0 / 30.0);
    Engine::Input::EndTouch(0, at);
    Frames(1);
  };
  for (const LookSize& size : kLookSizes) {
    const std::string at = size.Name();
    SCOPED_TRACE(at);
    // A phone's screen keeps its size: the client starts on it, each time
    // against the development account as it was.
    if (&size != &kLookSizes[0]) {
      server_.Stop();
      Zov::DevServer::Options options;
      options.dataDir = SourceDir() + "/assets/devserver";
      ASSERT_TRUE(server_.Start(options)) << server_.Error();
    }
    RunOptions run;
    run.afterInstall = [&size] { Engine::Screen::SetResolution(size.width, size.height); };
    ASSERT_EQ(Run(run), 0) << Output();
    // The start-up may lower the rendering resolution (a graphics option):
    // the notch and the home bar keep their share of the screen.
    const float sx = static_cast<float>(Engine::Screen::width()) / static_cast<float>(size.width);
    const float sy = static_cast<float>(Engine::Screen::height()) / static_cast<float>(size.height);
    const Engine::Rect safe(size.safe.x * sx, size.safe.y * sy, size.safe.width * sx, size.safe.height * sy);
    Engine::Screen::SetSafeArea(safe);
    ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered());
    ASSERT_TRUE(CloseTheLoginsPopups()) << Output();
    ASSERT_TRUE(FramesUntilTheNoticesHaveGone());
    auto rig = GameModeManager::LobbyCamera();
    ASSERT_TRUE(rig && rig->game_camera);
    const auto inSafeArea = [&safe](const Engine::Vector3& p) {
      return p.z > 0 && p.x >= safe.x && p.x <= safe.x + safe.width && p.y >= safe.y && p.y <= safe.y + safe.height;
    };
    int checked = 0;
    for (const auto& [id, module] : Zov::Scene::Lobby::Module::Manager::LobbyModules()) {
      if (!module || !module->sceneObject()->activeInHierarchy()) continue;
      const std::string name = module->sceneObject()->name();
      const std::string kind = name.substr(0, name.find('('));
      const auto wanted = expected.find(kind);
      if (wanted == expected.end()) continue;
      SCOPED_TRACE(kind);
      ++checked;
      rig->ResetCamera();
      Frames(0.2);
      // A module that docks (opened by the server just now) takes no touch
      // until it has docked.
      using Zov::Scene::Lobby::Module::ModuleState;
      FramesUntil([&] { return module->MainState() != ModuleState::Docking; }, 10);
      auto shape = module->sceneObject()->GetComponentInChildren<Engine::ShapeRenderer>();
      ASSERT_TRUE(shape);
      std::vector<Engine::Vector3> corners;
      Engine::Vector3 middle{0, 0, 0};
      for (const auto& corner : shape->LocalOutline()) {
        corners.push_back(shape->transform()->TransformPoint(corner));
        middle = middle + corners.back() * (1.0f / static_cast<float>(shape->LocalOutline().size()));
      }
      EXPECT_TRUE(inSafeArea(rig->game_camera->WorldToScreenPoint(middle))) << "the module is drawn on the screen";
      std::vector<Engine::Vector3> points{middle};
      for (const auto& corner : corners) points.push_back((middle + corner) * 0.5f);
      std::optional<Engine::Vector2> point;
      for (const auto& world : points) {
        const Engine::Vector3 p = rig->game_camera->WorldToScreenPoint(world);
        if (inSafeArea(p) && onTheBase(Engine::Vector2(p.x, p.y))) {
          point = Engine::Vector2(p.x, p.y);
          break;
        }
      }
      if (!point) {
        ADD_FAILURE() << "no HUD-free part of what is drawn for the module lies on the screen";
        continue;
      }
      // A roaming ship flying over the point takes the touch: the tap waits
      // until none is in the way, and one that flew in during the tap is
      // waited out and the tap made again.
      const auto ray = rig->game_camera->ScreenPointToRay(Engine::Vector3(point->x, point->y, 0));
      const uint32_t roamers = 1u << Engine::LayerMask::NameToLayer("Roamer");
      const auto roamerInTheWay = [&] { return !Zov::Scene::Field::Physics::RaycastAll(ray, 5000, roamers).empty(); };
      Engine::Ref<UiLobbyModuleCommand> ring;
      for (int attempt = 0; attempt < 3; ++attempt) {
        FramesUntil([&] { return !roamerInTheWay(); }, 10);
        tap(*point);
        // What the tap asks the server for is answered first.
        FramesUntilTheWebCallsAreAnswered();
        ring = openRing();
        if (ring || wanted->second.page || !roamerInTheWay()) break;
      }
      if (wanted->second.page) {
        const auto page = Zov::UI_::FrameClassByName(wanted->second.page);
        EXPECT_FALSE(ring);
        EXPECT_TRUE(page && Zov::UI_::IsTopContent(*page)) << wanted->second.page;
        if (auto close = Engine::SceneObject::Find("UiContentPage(Clone)/buttonClose")) {
          const Engine::Vector3 c = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(close->transform()->position());
          tap(Engine::Vector2(c.x, c.y));
        }
        continue;
      }
      ASSERT_TRUE(ring) << "tapped at " << point->x << "," << point->y << " on " << [&] {
        std::string names;
        for (const auto& hit : Widgets::UiCamera::RaycastAll(*point)) names += hit.sceneObject ? hit.sceneObject->name() + ";" : "?;";
        if (auto r3 = Zov::UI_::Root3d()) {
          for (const auto& hit : r3->UiCamera->GetComponent<Widgets::UiCamera>()->Raycast(*point)) names += " 3d:" + (hit.sceneObject ? hit.sceneObject->name() : std::string("?"));
        }
        for (const auto& hit : Zov::Scene::Field::Physics::RaycastAll(rig->game_camera->ScreenPointToRay(Engine::Vector3(point->x, point->y, 0)), 5000, 0xffffffffu)) names += " world:" + (hit.collider ? hit.collider->sceneObject()->name() : std::string("?"));
        return names;
      }() << "\n" << Output();
      EXPECT_EQ(ring->Module(), module) << "the ring of " << ring->Module()->sceneObject()->name();
      std::string types;
      for (const auto type : ring->ButtonTypes()) types += (types.empty() ? "" : " ") + std::string(ButtonTypeName(type));
      EXPECT_EQ(types, wanted->second.ring);
      // Every button the ring shows is reached by a tap at its visible
      // centre: on the screen, and the first thing there is the button, no
      // HUD tile and no other frame.
      Frames(1.0 / 30.0);
      auto camera3d = Zov::UI_::Root3d() ? Zov::UI_::Root3d()->UiCamera : Engine::Ref<Engine::Camera>();
      ASSERT_TRUE(camera3d);
      int shownButtons = 0;
      for (const auto& menu : ring->MenuTypes) {
        if (!menu || !menu->sceneObject()->activeInHierarchy()) continue;
        for (size_t i = 0; i < menu->Buttons.size() && i < menu->ButtonTypes.size(); ++i) {
          const auto& button = menu->Buttons[i];
          if (!button || !button->Button || !button->Button->sceneObject()->activeInHierarchy()) continue;
          auto widget = button->Button->sceneObject()->GetComponent<Widgets::Widget>();
          float x0, y0, x1, y1;
          if (!widget || !ZovTest::ShownBox(widget, camera3d, x0, y0, x1, y1)) continue;
          ++shownButtons;
          const std::string name(ButtonTypeName(menu->ButtonTypes[i]));
          const Engine::Vector2 centre((x0 + x1) / 2, (y0 + y1) / 2);
          if (!inSafeArea(Engine::Vector3(centre.x, centre.y, 1))) {
            ADD_FAILURE() << "ring button " << name << " lies off the screen at " << centre.x << "," << centre.y;
            continue;
          }
          // The game view hands a tap on to the 3D interface under it.
          auto hits = Widgets::UiCamera::RaycastAll(centre);
          if (!hits.empty() && hits.front().sceneObject &&
              hits.front().sceneObject->GetComponent<Zov::Scene::Ui::UiGameViewInput>()) {
            hits = camera3d->GetComponent<Widgets::UiCamera>()->Raycast(centre);
          }
          const auto first = hits.empty() ? Engine::Ref<Engine::SceneObject>() : hits.front().sceneObject;
          if (!first || !(first == button->Button->sceneObject() ||
                          first->transform()->IsChildOf(button->Button->transform()))) {
            const auto frame = first ? first->GetComponentInParent<Vantel::Framework::UI::UiFrame>()
                                     : Engine::Ref<Vantel::Framework::UI::UiFrame>();
            ADD_FAILURE() << "ring button " << name << " at " << int(centre.x) << "," << int(centre.y) << " is covered by "
                          << (frame ? ZovTest::HudFrameName(frame) + "/" : std::string())
                          << (first ? first->name() : std::string("nothing"));
          }
        }
      }
      EXPECT_EQ(shownButtons, static_cast<int>(ring->ButtonTypes().size())) << "the ring shows each of its buttons";
      Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Lobby::CloseLobbyModuleCommand>()});
      Frames(0.5);
    }
    EXPECT_EQ(checked, static_cast<int>(expected.size())) << "every listed module of the sample base";
  }
}

}  // namespace

namespace {

// The galaxy map under its own HUD, at the look test's three screens: the
// profile, the four corner menus with their rows, the way back to the base,
// and the map's own coordinate label and its map, bookmark and search
// buttons, each reached by a tap at its centre; nothing of the home base's
// own HUD (build queues, the chapter, the way to the map), and the tiles
// keep apart and on the screen.
TEST_F(StartUpTest, TheMapShowsTheFieldsOwnHudAndOnlyThatAtEverySize) {
  ASSERT_EQ(Run(RunOptions{}), 0) << Output();
  ASSERT_TRUE(FramesUntilTheWebCallsAreAnswered());
  ASSERT_TRUE(CloseTheLoginsPopups()) << Output();
  ASSERT_TRUE(FramesUntilTheNoticesHaveGone());
  ASSERT_TRUE(EnterTheMap()) << Output();
  Frames(2);
  // The map's own frames, which the player needs to find a place.
  const std::set<std::string> required = {"UiFieldCoordinateFrame", "UiFieldMapButtonFrame",
                                          "UiFieldBookmarkButtonFrame", "UiFieldSearchButtonFrame",
                                          "UiToLobbyShortcut", "UiProfile", "UiMainFrameBottomLeft"};
  // What the map's HUD may hold besides: the profile's pieces and the rows
  // of the menus both modes share (with the items of their banners).
  std::set<std::string> allowed = {"UiFrameProfileButton", "UiIconProfile", "UiIconReddot",
                                   "UiMainFrameTopRightMenu", "UiMainFrameTopLeftButtons",
                                   "UiMainFrameBottomRightMenu", "UiMainFrameCaptain", "UiMainFrameChat",
                                   "UiMainFrameGuild", "UiMainFrameItem", "UiMainFrameMail",
                                   "UiMainFrameMissionShortcut", "UiMainFrameEventCenterButton",
                                   "UiMainFrameCouncilWarButton", "UiMainFramePackageBanner",
                                   "UiMainFrameFundBanner", "UiMainFrameRewardCenterBanner", "UiMainFrameVIP",
                                   "UiMainFrameEventBanner", "UiStationBuffFrame", "uiframeBannerItem",
                                   "uiframePackageItem", "uiframeRecommandReward", "UiFieldMainLeftFrame",
                                   "UiFieldMainRightFrame", "UiFieldMainBottomFrame", "UiHomeNavigation",
                                   "UiFieldFleetInfoFrame"};
  allowed.insert(required.begin(), required.end());
  for (const LookSize& size : kLookSizes) {
    SCOPED_TRACE(size.Name());
    const auto pieces = HudPiecesOn(size);
    auto root = Zov::UI_::Root();
    ASSERT_TRUE(root);
    std::set<std::string> shown;
    for (const auto& piece : pieces) shown.insert(ZovTest::HudFrameName(piece.frame));
    for (const auto& name : shown) EXPECT_TRUE(allowed.count(name)) << name << " is no piece of the map's HUD";
    for (const auto& name : required) EXPECT_TRUE(shown.count(name)) << name << " is not shown on the map";
    for (const auto& fault : ZovTest::HudLayoutFaults(pieces, {size.width, size.height, size.safe})) {
      ADD_FAILURE() << fault;
    }
    for (const char* path : {"UiFieldCoordinateFrame(Clone)/buttonCoordination", "UiFieldMapButtonFrame(Clone)/buttonMap",
                             "UiFieldBookmarkButtonFrame(Clone)/widgetRoot/buttonBookmark",
                             "UiFieldSearchButtonFrame(Clone)/widgetRoot/buttonSearch"}) {
      auto button = Engine::SceneObject::Find(path);
      if (!button) {
        ADD_FAILURE() << path << " is not there";
        continue;
      }
      const Engine::Vector3 p = root->UiCamera->WorldToScreenPoint(button->transform()->position());
      const auto hits = Widgets::UiCamera::RaycastAll(Engine::Vector2(p.x, p.y));
      EXPECT_TRUE(!hits.empty() && hits.front().sceneObject == button)
          << path << " is covered by " << (hits.empty() ? std::string("nothing") : hits.front().sceneObject->name());
    }
    ZovTest::WriteDrawing(root->sceneObject(), "field_hud_" + size.Name());
  }
}

}  // namespace
