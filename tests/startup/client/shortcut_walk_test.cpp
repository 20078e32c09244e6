// Every node class of the shortcut registry, run once in the real client:
// the start-up wiring, every screen library and the frame lists, against the
// development server's sample station. Each node, with a sample argument,
// opens its page or popup, or ends with the refusal its rules give for the
// sample station (a level-1 command centre, no guild), and logs no error line. A
// node that names a frame class nothing registers logs "is not built yet"
// and fails; so does a class of the registry that hands out no node.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/tables/table_services.h"
#include "data/tables/to_localize.h"
#include "devserver/dev_server.h"
#include "devserver/web_api.h"
#include "navigation/shortcut/flow_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "net/auth_connection_service.h"
#include "net/socket/socket_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/net/http.h"
#include "startup/client/client_run.h"
#include "startup/client/run_report.h"
#include "startup/mode/game_mode_manager.h"
#include "startup/platform/sdk_settings.h"
#include "startup/session/session_services.h"
#include "startup/ui/headless_ui.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "ui/framework/ui_facade.h"

namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;

std::string WalkSourceDir() {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  return source ? source : ".";
}

// A text of the string table up to its first place holder, so a formatted
// refusal is found by the part that does not depend on the numbers; without
// its text id, which the client prints at the end of the line.
std::string WalkTextHead(int32_t id) {
  const std::string text = Zov::Extension::ToLocalize(id);
  return text.substr(0, std::min(text.find('{'), text.find('<')));
}

// What one node must do with its sample argument: open the frame `frame`
// (the class name its object carries), or print the line holding `line`
// (a toast or a box), or ("-") refuse silently: nothing opens and the run
// never ends; a node with nothing to show ends with Success.
struct WalkRow {
  const char* typeId;
  std::vector<std::string> values;
  std::string frame;
  std::string line;
  // An error line of another area's sample data that this page logs (a
  // model, a picture or a table row the samples lack); any other fails.
  const char* sampleGap = nullptr;
  // What the world does after the run starts (the call a wait waits for).
  std::function<void()> after = nullptr;
};

class ShortcutWalkTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    data_ = std::filesystem::temp_directory_path() / ("zov-shortcut-walk-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    Zov::DevServer::Options options;
    options.dataDir = WalkSourceDir() + "/assets/devserver";
    ASSERT_TRUE(server_.Start(options)) << server_.Error();
  }
  void TearDown() override {
    Zov::Net::Socket::Manager::Disconnect();
    log_.reset();
    if (out_) std::fclose(out_);
    LoopFixture::TearDown();
    server_.Stop();
    std::filesystem::remove_all(data_);
  }

  // The client's start-up as zov-client runs it, to the home base's load end.
  int StartClient() {
    Engine::StaticReset::ResetAll();
    log_ = std::make_unique<ZovTest::LogCapture>();
    Engine::FrameLoop::Main().SetClock(clock_);
    Engine::Application::SetPersistentDataPath(data_.string());
    Engine::Application::SetStreamingAssetsPath(WalkSourceDir() + "/assets");
    Engine::Application::SetResourcesPath(WalkSourceDir() + "/assets/resources");
    std::string error;
    auto settings = Zov::Platform::Sdk::ParseSdkSettings("{}", &error);
    EXPECT_TRUE(settings) << error;
    Zov::Platform::Sdk::SetSdkSettings(settings);
    out_ = std::tmpfile();
    Zov::Startup::RunReport::SetOutput(out_);
    Zov::UI::SetSeam(std::make_shared<Zov::Startup::HeadlessUi>(Zov::Scene::Ui::Result::No, out_, true));
    Zov::Startup::ClientSetup setup;
    setup.loadScene = [](const std::string&) {};
    Zov::Startup::InstallClient(setup);
    Zov::Table::TableServices().isLocalizing = [] { return true; };
    Zov::Net::Auth::AuthConnectionService::SetGatewayOverride(server_.WebUrl());
    Zov::Startup::StartUpOptions options;
    options.timeoutSeconds = 120;
    Zov::Startup::BeginStartUp(options);
    const auto realEnd = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    return Zov::Startup::RunStartUp(
        options, [this] { Frame(); }, [realEnd] { return std::chrono::steady_clock::now() > realEnd; });
  }

  void Frame() {
    clock_->Advance(1.0 / 30.0);
    Engine::FrameLoop::Main().Step();
    if (Engine::Net::Http::ActiveCount() > 0) Engine::Net::Http::Client().WaitForActivity(20);
  }

  // Frames until `done` and nothing on the wire, or `seconds` of the loop's
  // clock (bounded in wall time too, for a loaded machine).
  void FramesUntilQuiet(const std::function<bool()>& done, double seconds) {
    const auto wallEnd = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int quiet = 0;
    for (int i = 0; i < static_cast<int>(seconds * 30) && std::chrono::steady_clock::now() < wallEnd; ++i) {
      Frame();
      quiet = Engine::Net::Http::ActiveCount() == 0 && done() ? quiet + 1 : 0;
      if (quiet >= 10) return;
    }
  }

  // The class names of the frames now open.
  static std::set<std::string> OpenFrames() {
    std::set<std::string> names;
    for (const auto& frame : Engine::FindObjectsOfType<Vantel::Framework::UI::UiFrame>()) {
      if (!frame || !frame->sceneObject()->activeInHierarchy()) continue;
      std::string name = frame->sceneObject()->name();
      const size_t clone = name.find("(Clone)");
      if (clone != std::string::npos) name.erase(clone);
      names.insert(name);
    }
    return names;
  }

  std::vector<std::string> OutputLines() {
    std::fflush(out_);
    std::rewind(out_);
    std::vector<std::string> lines;
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, out_)) lines.emplace_back(buffer);
    std::fseek(out_, 0, SEEK_END);
    return lines;
  }

  // Back on the home base's main page with nothing open.
  void BackHome() {
    Zov::UI_::CloseAllFocus();
    Zov::UI_::CloseAllPopUp();
    Zov::UI_::OpenMainPage();
    if (!Zov::Scene::Mode::GameModeManager::IsGameModeLobby()) {
      bool home = false;
      Shortcut::Create<Zov::Shortcut::Node::GoToLobby>()
          ->AddOnEndProcess([&home](ResultEndProcess) { home = true; })
          .Execute();
      FramesUntilQuiet([&home] { return home; }, 30);
      Zov::UI_::CloseAllPopUp();
    }
    FramesUntilQuiet([] { return true; }, 2);
  }

  Zov::DevServer::DevServer server_;
  std::filesystem::path data_;
  std::FILE* out_ = nullptr;
  std::unique_ptr<ZovTest::LogCapture> log_;
};

// The rows of the walk, in the order they are walked: one node each. The
// refusals' texts come from the string table, so the rows are made once the
// client has started.
std::vector<WalkRow> WalkRows() {
  // A refusal is named by the head of its text (before the first number).
  const auto refusal = [](int32_t id) { return WalkTextHead(id); };
  // The web call the protocol wait (100001) waits for: the refresh node's.
  const auto sendRefresh = [] { Shortcut::CreateByDefineKey("10003")->SetValues({"StationBuffList"}).Execute(); };
  return {
      // The sample ship factory's build (an hour from the login) is under
      // way: a busy factory is selected, not opened.
      {"30045", {"shipfactory_1", "1"}, "UiLobbyModuleCommand", ""},
      // Scenes and flow.
      {"10001", {}, "", ""},
      {"10002", {}, "", ""},
      {"10003", {"StationBuffList"}, "", ""},
      {"10005", {"TutorialCinematic_01"}, "", ""},
      // Home-base modules and the map.
      {"20001", {"module-storage-1"}, "UiLobbyModuleCommand", ""},
      // The map comes first; the development server does not answer the
      // socket's shortcut location, so the camera move that ends it never comes.
      {"20002", {"10", "10"}, "UiFieldMain", ""},
      {"20003", {"1", "1"}, "", ""},
      {"20004", {"11", "0", "0"}, "UiFocus", ""},
      {"20009", {"1", "10", "10"}, "", ""},
      {"20011", {"storage"}, "", ""},
      {"20012", {}, "UiLobbyModuleCommand", ""},
      {"20013", {"storage", "ModuleUpgrade"}, "UiFocusObject", ""},
      {"20014", {"storage"}, "", ""},
      // Module pages, the commander and the captains.
      {"30001", {"module-storage-1"}, "", "is being upgraded"},  // the sample storage is upgrading
      {"30002", {}, "UiCommander", ""},
      {"30003", {}, "UiVIP", ""},
      {"30004", {"1"}, "", refusal(106437)},  // no laboratory: "none" reaches the module choice
      {"30005", {"mineral", "100"}, "UiResourceStore", ""},
      {"30006", {}, "UiGuildMain", ""},
      {"30007", {}, "UiCaptainGacha", ""},
      {"30008", {"1001"}, "UiCaptainList", ""},
      {"30009", {"1001"}, "UiCaptainInfo", "", "CaptainModel.Load Fail"},
      {"30010", {"101", "0", "1"}, "UiPopupEpisode", ""},
      {"30011", {}, "UiMailMain", ""},
      {"30012", {}, "UiModuleRadar", ""},
      {"30013", {}, "-", ""},  // not in a guild
      {"30017", {}, "UiPopupCommanderNicknameChange", ""},
      {"30018", {}, "UiCommanderChangeAppearance", "", "CommanderModel.Load Fail"},
      {"30020", {}, "", ""},
      {"30021", {}, "-", ""},
      {"30022", {}, "", refusal(104655)},
      {"30023", {}, "-", ""},
      {"30026", {}, "UiEventCenter", ""},
      {"30027", {}, "UiFundCenter", ""},
      {"30028", {}, "", ""},
      {"30029", {"0.5"}, "UiWait", ""},
      {"30030", {}, "UiGuildCreateAndList", ""},
      {"30031", {}, "UiVIPStore", ""},
      {"30032", {}, "UiOptionAccount", ""},
      {"30033", {"1"}, "UiInventoryStore", ""},
      {"30034", {"1"}, "UiBank", ""},
      {"30035", {"field_search_1", "field_search_1", "1"}, "UiFieldSearch", ""},
      {"30036", {"1"}, "UiTermBonus", ""},
      {"30037", {"1"}, "UiAdvanceAuth", ""},
      {"30038", {"1"}, "UiBeginnerPay", ""},
      {"30039", {"1"}, "UiAttendanceBook", ""},
      {"30040", {"1"}, "UiConstruction", ""},
      {"30041", {"1"}, "UiRecordPay", ""},
      {"30042", {"1"}, "UiContinuePay", ""},
      {"30046", {}, "UiStorePackage", ""},
      {"30047", {"system"}, "UiMailList", ""},
      {"30048", {}, "", "there is no selectable module"},  // no black market
      {"30049", {"room-1"}, "UiMessenger", ""},
      {"30050", {"mail-system-5"}, "UiPopupMail", ""},
      {"30051", {"1"}, "-", ""},  // no fund centre on top
      {"30052", {"1", "http://help.example"}, "UiPopupWebview", ""},
      {"30053", {}, "", refusal(100815)},
      {"30054", {}, "UiRanking", ""},
      {"30055", {"1"}, "UiCommandCenterCaptainDuty", ""},
      {"30056", {"1"}, "UiVoyageLog", ""},
      {"30057", {"12010001"}, "UiInventory", ""},
      {"30058", {"10", "Depart", "1"}, "UiCommandCenterBuff", ""},
      {"30059", {}, "", refusal(106437)},
      {"30060", {}, "UiStoreCredit", ""},
      {"30061", {"CommanderWeapon"}, "UiCraftingCommanderEquipCategory", ""},
      {"30062", {}, "UiCraftingCaptainEquipCategory", ""},
      {"30063", {}, "UiModuleRewardCenter", ""},
      {"30064", {"1"}, "-", ""},  // no manufacture
      {"30065", {}, "UiSpaceMap", ""},
      {"30066", {"missing.mp4"}, "", ""},
      {"30067", {"True"}, "", ""},
      {"30068", {}, "", "there is no module data"},  // no sector archive
      {"30069", {"12010001"}, "UiInventory", ""},
      {"30070", {"1"}, "UiSectorAchievementMissions", ""},
      {"30071", {"1"}, "", refusal(101559)},
      {"30072", {"101"}, "UiPopupChapterScenario", ""},
      {"30073", {}, "UiPopupChapterIntro", ""},
      {"30074", {"1"}, "", ""},
      {"30075", {}, "UiPopupChapterMission", ""},
      {"30076", {}, "-", ""},
      {"30077", {}, "", ""},
      {"30078", {}, "", ""},
      {"30079", {"UserForce"}, "UiRankingList", ""},
      {"30080", {"True"}, "UiPopupPromotion", ""},
      {"30081", {}, "UiAchievement", ""},
      {"30082", {"100001"}, "", "box ok: " + refusal(100001)},
      {"30083", {"True"}, "UiPopupDailyBriefing", ""},
      {"30084", {"https://help.example/page", "Help"}, "UiPopupWebview", ""},
      {"30085", {}, "", ""},
      {"30086", {}, "", ""},
      {"40005", {"1"}, "", ""},
      {"40006", {"1"}, "", "box ok: " + refusal(100815)},
      {"40008", {"1"}, "UiChangeSector", ""},
      {"50001", {"ForceTutorial", "End"}, "", ""},
      // Event pages.
      {"60001", {}, "UiEventPersonal", ""},
      {"60002", {"104"}, "UiEventRescuePrisoner", ""},
      {"60003", {}, "UiEventGernalPages", ""},
      {"60004", {}, "UiEventGernalPages", ""},
      {"60005", {}, "UiEventGernalPages", ""},
      {"60006", {}, "UiJourneyWar", ""},
      {"60007", {}, "UiEventSectorPages", ""},
      {"60008", {}, "UiDarkZoneMain", ""},
      {"60009", {}, "UiEventAbandonedFactoryPages", ""},
      {"60010", {}, "UiEventRebelStrikesBackPages", ""},
      {"60011", {}, "UiGuideBookList", ""},
      {"60012", {}, "UiEventCommunityPage", ""},
      {"60013", {}, "UiEventUnidentifiedSignal", ""},
      {"60014", {}, "UiEventOccupationPlanetWar", "", "Invalid CDN File"},
      {"60015", {}, "UiEventCouncilWar", ""},
      {"60016", {"1"}, "UiEventCollectLegacy", ""},
      {"60017", {}, "UiEventOccupationPlanetWarShop", "", "Invalid CDN File"},
      {"60018", {}, "UiEventSectorDefense", ""},
      {"60019", {}, "UiEventSectorProject", ""},
      {"60023", {"1"}, "UiEventRescueSignal", ""},
      {"70001", {}, "", "box yes/no (answered no): " + refusal(101671)},
      {"80001", {"23010001"}, "", ""},  // no workshop on top: nothing changes
      {"90001", {"tutorial_start"}, "", ""},
      {"100001", {"Refresh"}, "", "", nullptr, sendRefresh},
      // Named nodes, run from code only.
      {"FindBuildedModule", {"module-storage-1"}, "", ""},
      {"MissionRecommandSelect", {}, "", ""},
      {"OpenUiBroadcastCenter", {}, "", "box ok: " + refusal(102780)},
      {"OpenUiChatting", {"Guild"}, "UiChatting", ""},
      {"OpenUiEventCalendar", {}, "UiPopupEventCalendar", ""},
      {"OpenUiExchange", {}, "", "there is no selectable module"},
      {"OpenUiExchangeSupply", {"account-2"}, "", refusal(104655)},
      {"OpenUiGuildSupport", {}, "-", ""},
      {"OpenUiHarbor", {}, "UiModuleHarbor", ""},
      {"OpenUiMainternance", {}, "UiMaintenanceRepair", ""},
      {"OpenUiOptionMain", {}, "UiOptionMain", ""},
      {"OpenUiPopupAddBookmark", {"10", "12", "Near"}, "UiPopupAddBookmark", ""},
      {"OpenUiPopupPackageItemInfo", {"12010001", "2"}, "UiPopupItemInfo", ""},
      {"OpenUiShelter", {}, "", "there is no selectable module"},
      {"OpenUiTurret", {"1"}, "UiModuleTurret", "", "no skill_turret row"},
      {"OpenWebView", {"https://help.example/page", "Help"}, "", ""},
      {"SendMailReceiveItem", {"system", "mail-system-5"}, "", ""},
      // Last: back to the home base from the opening cinematic.
      {"10006", {}, "", ""},
  };
}

// The walk in a few parts, each its own client run from the start over the
// sample station: one run of every node took over two minutes under the
// sanitizers, the longest case of the suite by far, where the parts run side
// by side in the suite's shards. A part walks its rows in their order.
constexpr size_t kWalkParts = 4;

class ShortcutWalkPart : public ShortcutWalkTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(ShortcutWalkPart, EveryNodeOfTheRegistryOpensItsPageOrGivesItsRefusal) {
  ASSERT_EQ(StartClient(), 0);
  FramesUntilQuiet([] { return true; }, 10);
  BackHome();

  const std::vector<WalkRow> rows = WalkRows();
  const size_t part = GetParam();
  const size_t from = rows.size() * part / kWalkParts;
  const size_t to = rows.size() * (part + 1) / kWalkParts;
  const bool report = std::getenv("ZOV_WALK_REPORT") != nullptr;
  for (size_t at = from; at < to; ++at) {
    const WalkRow& row = rows[at];
    SCOPED_TRACE(std::string("node ") + row.typeId);
    auto node = Shortcut::CreateByDefineKey(row.typeId);
    ASSERT_TRUE(node) << "the registry hands out no node for " << row.typeId;
    const auto before = OpenFrames();
    const size_t linesBefore = OutputLines().size();
    const size_t errorsBefore = log_->Texts(Engine::LogLevel::Error).size();
    std::vector<ResultEndProcess> ends;
    node->SetValues(row.values);
    node->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r); });
    node->Execute();
    if (row.after) row.after();
    const std::string want = row.frame;
    FramesUntilQuiet([&] { return !ends.empty() || (want.size() > 1 && OpenFrames().count(want)); }, 5);

    std::vector<std::string> opened;
    for (const auto& name : OpenFrames()) {
      if (!before.count(name)) opened.push_back(name);
    }
    const auto lines = OutputLines();
    std::vector<std::string> printed(lines.begin() + static_cast<std::ptrdiff_t>(std::min(linesBefore, lines.size())),
                                     lines.end());
    const auto errorsNow = log_->Texts(Engine::LogLevel::Error);
    std::vector<std::string> errors;
    for (size_t i = errorsBefore; i < errorsNow.size(); ++i) {
      if (row.sampleGap && errorsNow[i].find(row.sampleGap) != std::string::npos) continue;
      errors.push_back(errorsNow[i]);
    }
    std::ostringstream seen;
    seen << row.typeId << " ends:";
    for (auto e : ends) seen << ' ' << (e == ResultEndProcess::Success ? "Success" : "Fail");
    seen << " opened:";
    for (const auto& name : opened) seen << ' ' << name;
    seen << " printed:";
    for (const auto& line : printed) seen << " [" << line.substr(0, line.size() - (line.empty() ? 0 : 1)) << "]";
    seen << " errors:";
    for (const auto& line : errors) seen << " [" << line << "]";
    if (report) std::printf("WALK %s\n", seen.str().c_str());

    EXPECT_TRUE(errors.empty()) << seen.str();
    if (row.frame == "-") {
      EXPECT_TRUE(ends.empty() && opened.empty()) << "expected a silent refusal; " << seen.str();
    } else if (!row.frame.empty()) {
      EXPECT_TRUE(std::find(opened.begin(), opened.end(), row.frame) != opened.end())
          << "expected " << row.frame << " to open; " << seen.str();
    } else if (!row.line.empty()) {
      bool found = false;
      for (const auto& line : printed) found = found || line.find(row.line) != std::string::npos;
      EXPECT_TRUE(found) << "expected a line with \"" << row.line << "\"; " << seen.str();
    } else {
      EXPECT_EQ(ends, std::vector<ResultEndProcess>{ResultEndProcess::Success}) << seen.str();
    }
    node->Clear();
    BackHome();
  }
  if (part + 1 < kWalkParts) return;
  // Every class of the registry is walked by one of the parts, each with a
  // node to hand out.
  std::set<std::string> walked;
  for (const auto& row : rows) walked.insert(row.typeId);
  for (const auto& type : Shortcut::NodeTypeTable()) {
    EXPECT_TRUE(walked.count(type.typeId)) << type.fullName << " is not walked";
    EXPECT_TRUE(type.make) << type.fullName << " has no factory";
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, ShortcutWalkPart, ::testing::Range<size_t>(0, kWalkParts),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::to_string(info.param + 1) + "of" + std::to_string(kWalkParts);
                         });

}  // namespace
