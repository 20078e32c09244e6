/*
 * Checks where the client's gateway address comes from: a JSON template under the resources
 * folder, an override set on the service class, or neither. The fixture points the engine's
 * resources path at a folder of its own. Obtaining the service instance loads the configuration,
 * so a test writes its template first, then calls InitService and reads the result from the web
 * manager. The remaining tests cover the server type parsed from the patch-type seam and the
 * device id kept in the preferences.
 */
#include "net/auth_connection_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "net/auth_certification.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/player_prefs.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Net::Auth::AuthConnectionService;
using ServerType = AuthConnectionService::ServerType;
using WebMgr = Zov::Net::Web::Manager;

class ConnectionServiceTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("zov_conn_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Scene");
    previous_ = Engine::Application::resourcesPath();
    Engine::Application::SetResourcesPath(dir_.string());
  }
  void TearDown() override {
    // The resources path is shared by the whole process, so it is put back before the folder it
    // points at is deleted.
    Engine::Application::SetResourcesPath(previous_);
    std::filesystem::remove_all(dir_);
    LoopFixture::TearDown();
  }
  void WriteTemplate(const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // service reads it.
    std::ofstream(dir_ / "Scene" / "AuthConnectionService.json") << text;
  }
  std::filesystem::path dir_;
  std::string previous_;
};

TEST_F(ConnectionServiceTest, GatewayComesFromTheConfigurationOrTheCommandLine) {
  WriteTemplate(R"({"aos_server_group":{"dev":{"gateway_url":"http://dev.example"},
                   "test":{"gateway_url":"http://test.example"},"alpha":{"gateway_url":""}},
                   "ios_server_group":{"test":{"gateway_url":"http://other.example"}}})");
  auto& service = AuthConnectionService::Instance();
  EXPECT_FALSE(service.isInitNetwork);
  service.InitService(ServerType::test);
  EXPECT_TRUE(service.isInitNetwork);
  EXPECT_EQ(service.server_type, ServerType::test);
  // Both groups have a test entry; getting test.example and not other.example shows that
  // aos_server_group is the one read here.
  EXPECT_EQ(WebMgr::GatewayUrl(), "http://test.example");
  // An empty configured address leaves the previous one in place.
  service.InitService(ServerType::alpha);
  EXPECT_EQ(WebMgr::GatewayUrl(), "http://test.example");
  // A value outside the enumeration reads the dev entry.
  service.server_type = static_cast<ServerType>(42);
  EXPECT_EQ(service.serverInfo().gateway_url, "http://dev.example");

  AuthConnectionService::SetGatewayOverride("http://127.0.0.1:9999");
  service.InitService(ServerType::dev);
  // The override wins although the dev entry has an address of its own.
  EXPECT_EQ(WebMgr::GatewayUrl(), "http://127.0.0.1:9999");
}

TEST_F(ConnectionServiceTest, MissingConfigurationGivesEmptyAddresses) {
  ZovTest::LogCapture log;
  auto& service = AuthConnectionService::Instance();
  EXPECT_TRUE(log.Contains("AuthConnectionService: no readable configuration"));
  service.InitService(ServerType::dev);
  EXPECT_EQ(WebMgr::GatewayUrl(), "");
}

TEST_F(ConnectionServiceTest, TheShippedConfigurationReads) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");  // set by ctest
  if (source == nullptr) GTEST_SKIP() << "ZOV_SOURCE_DIR is not set";
  Engine::Application::SetResourcesPath(std::string(source) + "/assets/resources");
  ZovTest::LogCapture log;
  auto& service = AuthConnectionService::Instance();
  // The capture starts before the instance is obtained, so a complaint made while loading would
  // show here.
  EXPECT_TRUE(log.Texts().empty());
  EXPECT_FALSE(service.aos_server_group.dev.gateway_url.empty());
}

TEST_F(ConnectionServiceTest, ServerTypeFollowsTheBuildsPatchType) {
  ZovTest::LogCapture log;
  Zov::Net::Seams().BuildPatchType = [] { return std::string("public_alpha"); };
  EXPECT_EQ(AuthConnectionService::GetServerType(), ServerType::public_alpha);
  EXPECT_TRUE(AuthConnectionService::IsServerType(ServerType::public_alpha));
  EXPECT_TRUE(log.Texts().empty());
  // This text names no enumerator, so the result falls back to dev and the parse error is logged.
  Zov::Net::Seams().BuildPatchType = [] { return std::string("Real"); };
  EXPECT_EQ(AuthConnectionService::GetServerType(), ServerType::dev);
  EXPECT_TRUE(log.Has("invalid server type parse error"));
}

TEST_F(ConnectionServiceTest, DeviceUuidLivesInThePreferences) {
  using Zov::Net::Auth::AuthCertification;
  EXPECT_EQ(AuthCertification::UUID(), "");
  AuthCertification::UUID("abc-123");
  EXPECT_EQ(AuthCertification::UUID(), "abc-123");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("Zov.Certification.UUID"), "abc-123");
}

}  // namespace
