// The development sequence end to end: the client's gateway login, server
// status, table archive, account selection, socket login and first requests
// against the development server, run in this process on loopback while the
// test owns the loop's clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include <unistd.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/table_source.h"
#include "devserver/dev_server.h"
#include "devserver/socket_server.h"
#include "net/auth_certification.h"
#include "net/auth_connection_service.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "data/tables/to_localize.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/assetbundle/resources.h"
#include "startup/session/dev_auth.h"
#include "startup/session/session_services.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Net::Auth::DevAuth;
using DevAuthState = DevAuth::DevAuthState;

std::string SourceDir() {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  return source ? source : ".";
}

class DevSequenceTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    data_ = std::filesystem::temp_directory_path() /
            ("zov-dev-sequence-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    Engine::Application::SetPersistentDataPath(data_.string());
    Engine::Application::SetStreamingAssetsPath(SourceDir() + "/assets");
    Engine::Application::SetResourcesPath(SourceDir() + "/assets/resources");
  }
  void TearDown() override {
    Zov::Net::Socket::Manager::Disconnect();
    LoopFixture::TearDown();
    server_.Stop();
    std::filesystem::remove_all(data_);
  }

  void StartServer(bool refuseSelection, const std::string& patchDir = {}, int bundleListStatus = 0,
                   int64_t announcedVideoBytes = 0) {
    Zov::DevServer::Options options;
    options.bundleListStatus = bundleListStatus;
    options.announcedVideoBytes = announcedVideoBytes;
    options.dataDir = SourceDir() + "/assets/devserver";
    options.patchDir = patchDir;
    options.refuseAccountSelection = refuseSelection;
    ASSERT_TRUE(server_.Start(options)) << server_.Error();
    Zov::Net::Auth::AuthConnectionService::SetGatewayOverride(server_.WebUrl());
    Zov::Net::Auth::AuthCertification::UUID("dev-device");
    Zov::Startup::InstallClientServices();
  }

  // Runs the sequence, choosing the dev servers on the selection screen,
  // until it finished or stopped in a state.
  void RunSequence() {
    auto object = Engine::SceneObject::Create("DevAuth");
    dev_ = object->AddComponent<DevAuth>();
    dev_->BeginDev([this](bool ok) { finished_ = ok; });
    ASSERT_TRUE(ZovTest::PumpUntil(
        Clock(),
        [this] {
          for (auto& screen : Engine::FindObjectsOfType<Zov::Net::Web::Utility::DevSelectNetwork>()) {
            if (!screen->_isClicked) screen->OnDev();
          }
          return finished_.has_value() || !dev_->LastFailure().empty();
        },
        30.0));
  }

  // A failed patch is printed and the sequence goes on to the end, with no box
  // in the way: the developer starts on the bundles at hand.
  void ExpectFinishedAfterTheFailedPatch(const ZovTest::LogCapture& log, const std::string& failure) {
    ASSERT_EQ(finished_, std::optional<bool>(true)) << dev_->LastFailure();
    EXPECT_EQ(dev_->cur_state, DevAuthState::Finish);
    EXPECT_TRUE(dev_->LastFailure().empty());
    EXPECT_TRUE(ui_->boxes.empty());
    // The line names what failed; a failed download adds the patch's own text.
    const auto errors = log.Texts(Engine::LogLevel::Error);
    const std::string head = "Patch failed: " + failure, tail = "; the sequence goes on";
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [&](const std::string& line) {
                             return line.rfind(head, 0) == 0 && line.size() >= head.size() + tail.size() &&
                                    line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
                           }),
              errors.end())
        << ::testing::PrintToString(errors);
  }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
  Zov::DevServer::DevServer server_;
  std::filesystem::path data_;
  Engine::Ref<DevAuth> dev_;
  std::optional<bool> finished_;
};

TEST_F(DevSequenceTest, ReachesFinishWithTheTablesLoadedAndTheSocketLoggedIn) {
  StartServer(false);
  RunSequence();
  ASSERT_EQ(finished_, std::optional<bool>(true)) << dev_->LastFailure();
  EXPECT_EQ(dev_->cur_state, DevAuthState::Finish);
  EXPECT_TRUE(dev_->LastFailure().empty());

  // The gateway chose the development server and handed out its game address.
  EXPECT_TRUE(Zov::Net::Auth::AuthConnectionService::Instance().isInitNetwork);
  EXPECT_EQ(Zov::Net::Web::Manager::GameUrl(), server_.WebUrl());
  // The table archive was downloaded and unpacked, and the tables read from it.
  EXPECT_TRUE(std::filesystem::exists(data_ / "ZOV_TABLE" / "game_config.txt"));
  EXPECT_GT(Zov::Table::Manager::error_code.dicData.Count(), 0u);
  // The session's token (the account selection's) logged the socket in.
  EXPECT_EQ(Zov::Net::Web::Manager::AccessToken().rfind("session-", 0), 0u);
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [] { return Zov::Net::Socket::Manager::IsLogedIn(); }));
  EXPECT_EQ(server_.Socket().Connections(), 1);
  EXPECT_EQ(server_.Socket().LoggedIn(), 1);
  // Every first request was answered: nothing waits in the web queue and no
  // error reaction was shown.
  // The answers travel over real loopback sockets, so a loaded machine may
  // still have the last of them in flight when the socket logs in.
  EXPECT_TRUE(ZovTest::PumpUntil(Clock(), [this] { return ui_->lockLevel == Zov::Scene::Ui::LockType::None; }));
  EXPECT_TRUE(ui_->boxes.empty());
  EXPECT_EQ(Zov::Startup::SessionStart().QueuedPopups().front(), "OpenUiPopupDailyBriefing");
}

TEST_F(DevSequenceTest, TheStartLoadsEveryTableOfTheArchiveWithoutATableError) {
  ZovTest::LogCapture log;
  StartServer(false);
  RunSequence();
  ASSERT_EQ(finished_, std::optional<bool>(true)) << dev_->LastFailure();
  // The archive carries the whole catalogue, and every table has its rows.
  for (const auto& table : Zov::Table::Manager::Tables()) {
    EXPECT_TRUE(std::filesystem::exists(data_ / "ZOV_TABLE" / (std::string(table.name) + ".txt"))) << table.name;
    EXPECT_GT(table.table->RowCount(), 0u) << table.name;
  }
  // No line of the table loader, the row filler or the table source, and no
  // error line at all.
  for (const std::string& line : log.Texts()) {
    EXPECT_EQ(line.find("XJsonTable."), std::string::npos) << line;
    EXPECT_EQ(line.find("jsonDynamicParser()"), std::string::npos) << line;
    EXPECT_EQ(line.find("TableSource"), std::string::npos) << line;
    EXPECT_EQ(line.find("테이블"), std::string::npos) << line;
  }
  for (const std::string& line : log.Texts(Engine::LogLevel::Error)) ADD_FAILURE() << line;
}

TEST_F(DevSequenceTest, ARefusedAccountSelectionEndsInErrorWithoutASocketAttempt) {
  StartServer(true);
  RunSequence();
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [this] { return finished_.has_value(); }));
  EXPECT_EQ(finished_, std::optional<bool>(false));
  EXPECT_EQ(dev_->cur_state, DevAuthState::Error);
  EXPECT_EQ(dev_->LastFailure(), "AuthSelect Failed");
  RunFor(5.0, 0.05);
  EXPECT_EQ(server_.Socket().Connections(), 0);
  EXPECT_FALSE(Zov::Net::Socket::Manager::IsAuthorized());
}


// In patch mode the patch step downloads what the data folder lacks (the
// bundles of the development server's header and the tutorial video) with a
// cache marker each; a second run over the same folder downloads nothing.
TEST_F(DevSequenceTest, InPatchModeTheFirstRunPatchesAndTheSecondDownloadsNothing) {
  StartServer(false);
  Zov::Assetbundle::ResourceManager::Instance()->Initialize();
  std::vector<std::string> lines;
  auto listen = [&lines](DevAuth& dev) {
    dev.onPatchProgress = [&lines](int32_t state, int32_t total, int32_t current, const std::string& name, float p) {
      if (state == 0) lines.push_back("start " + std::to_string(total));
      if (state == 1 && !name.empty() && p >= 1.0f) lines.push_back(std::to_string(current) + " " + name);
    };
  };
  auto object = Engine::SceneObject::Create("DevAuth");
  dev_ = object->AddComponent<DevAuth>();
  listen(*dev_.Get());
  dev_->BeginDev([this](bool ok) { finished_ = ok; });
  ASSERT_TRUE(ZovTest::PumpUntil(
      Clock(),
      [this] {
        for (auto& screen : Engine::FindObjectsOfType<Zov::Net::Web::Utility::DevSelectNetwork>()) {
          if (!screen->_isClicked) screen->OnDev();
        }
        return finished_.has_value() || !dev_->LastFailure().empty();
      },
      30.0));
  ASSERT_EQ(finished_, std::optional<bool>(true)) << dev_->LastFailure();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "start 29");
  for (const char* file : {"scene_config", "table", "scene_gamemodelobby", "scene_gamemodefield", "lobby", "lobbymodule",
                           "lobbyship", "timeline", "worldobject", "fieldobjects", "fieldmapobject_config",
                           "fieldmapobject_occupation_planet_field", "atlas_lobbyship", "atlas_fieldobjects",
                           "atlas_fieldobjects_station", "sound", "sound_voice", "ui_atlas_icon_item",
                           "ui_atlas_icon_module", "ui_atlas_icon_ship", "ui_atlas_icon_commander", "fieldobjects_station",
                           "effects_prefabs",
                           "ui_skin", "ui_skin_skin_base", "ui_skin_skin_nametag", "ui_skin_skin_profile", "ui_skin_skin_chat",
                           "tutorial_video.mp4"}) {
    EXPECT_TRUE(std::filesystem::exists(data_ / file)) << file;
    EXPECT_TRUE(std::filesystem::exists(data_ / (std::string(file) + ".info"))) << file;
  }
  EXPECT_TRUE(Zov::Assetbundle::Resources::Instance().isCached("table"));
  EXPECT_TRUE(ui_->boxes.empty());

  // The next start over the same folder.
  Zov::Net::Socket::Manager::Disconnect();
  lines.clear();
  finished_.reset();
  dev_->clear();
  dev_->BeginDev([this](bool ok) { finished_ = ok; });
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [this] { return finished_.has_value() || !dev_->LastFailure().empty(); }, 30.0));
  ASSERT_EQ(finished_, std::optional<bool>(true)) << dev_->LastFailure();
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(Zov::Assetbundle::Resources::Instance().GetDownloadList().empty());
}


// Downloads that would not fit the free space of the data folder are not
// started; the sequence goes on.
TEST_F(DevSequenceTest, DownloadsLargerThanTheFreeSpaceAreSkippedAndTheSequenceGoesOn) {
  ZovTest::LogCapture log;
  const auto patchDir = data_.parent_path() / (data_.filename().string() + "-patch");
  std::filesystem::remove_all(patchDir);
  StartServer(false, patchDir.string());
  // The header promises a table bundle of 4 PB.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(patchDir)) {
    if (entry.path().filename() != "AssetBundleInfos.json") continue;
    std::ifstream in(entry.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::regex size(R"(("name"\s*:\s*"table"[^}]*"filesize"\s*:\s*)\d+)");
    ASSERT_TRUE(std::regex_search(text, size)) << text;
    std::ofstream(entry.path(), std::ios::trunc) << std::regex_replace(text, size, "$014000000000000000");
  }
  Zov::Assetbundle::ResourceManager::Instance()->Initialize();
  RunSequence();
  ExpectFinishedAfterTheFailedPatch(log, "not enough free space for the downloads");
  EXPECT_FALSE(std::filesystem::exists(data_ / "table"));
  EXPECT_FALSE(std::filesystem::exists(data_ / "scene_config"));
  server_.Stop();
  std::filesystem::remove_all(patchDir);
}

// The tutorial video counts too when it is not here yet: small bundles and a
// video larger than the free space are not downloaded either.
TEST_F(DevSequenceTest, AMissingVideoLargerThanTheFreeSpaceIsSkippedAndTheSequenceGoesOn) {
  ZovTest::LogCapture log;
  StartServer(false, {}, 0, int64_t{4} << 50);
  Zov::Assetbundle::ResourceManager::Instance()->Initialize();
  RunSequence();
  ExpectFinishedAfterTheFailedPatch(log, "not enough free space for the downloads");
  EXPECT_FALSE(std::filesystem::exists(data_ / "tutorial_video.mp4"));
  EXPECT_FALSE(std::filesystem::exists(data_ / "table"));
}

// A patch server that fails the bundle list: after the back-off nothing is
// downloaded, and the sequence goes on.
TEST_F(DevSequenceTest, AFailingBundleListIsPrintedAndTheSequenceGoesOn) {
  ZovTest::LogCapture log;
  StartServer(false, {}, 500);
  Zov::Assetbundle::ResourceManager::Instance()->Initialize();
  RunSequence();
  ExpectFinishedAfterTheFailedPatch(log, "the asset bundles could not be prepared");
  EXPECT_FALSE(std::filesystem::exists(data_ / "table"));
  EXPECT_FALSE(std::filesystem::exists(data_ / "AssetBundleInfos.json"));
}

// A patch with a failed download goes on; the header is not saved, so the
// next start fetches the missing file again.
TEST_F(DevSequenceTest, AFailedDownloadGoesOnAndTheNextStartRetries) {
  ZovTest::LogCapture log;
  const auto patchDir = data_.parent_path() / (data_.filename().string() + "-patch");
  std::filesystem::remove_all(patchDir);
  StartServer(false, patchDir.string());
  // The table bundle disappears from the server after the header was built.
  std::filesystem::path table;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(patchDir)) {
    if (entry.path().filename() == "table") table = entry.path();
  }
  ASSERT_FALSE(table.empty());
  const auto aside = patchDir / "table.aside";
  std::filesystem::rename(table, aside);
  Zov::Assetbundle::ResourceManager::Instance()->Initialize();
  RunSequence();
  ExpectFinishedAfterTheFailedPatch(log, "a download failed: ");
  EXPECT_FALSE(std::filesystem::exists(data_ / "table.info"));
  finished_.reset();

  // The file is back on the server: the next start fetches it and goes on.
  std::filesystem::rename(aside, table);
  Zov::Net::Socket::Manager::Disconnect();
  dev_->clear();
  dev_->BeginDev([this](bool ok) { finished_ = ok; });
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [this] { return finished_.has_value() || !dev_->LastFailure().empty(); }, 30.0));
  ASSERT_EQ(finished_, std::optional<bool>(true)) << dev_->LastFailure();
  EXPECT_TRUE(Zov::Assetbundle::Resources::Instance().isCached("table"));
  server_.Stop();
  std::filesystem::remove_all(patchDir);
}

}  // namespace
