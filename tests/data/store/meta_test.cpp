// The Meta category against a loopback content network: the version check,
// the download of the table archive, its installation and the stored versions.
#include "data/store/categories/meta.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/store/gateway_targets.h"
#include "data/store/settings/system_data.h"
#include "data/store/table_archive.h"
#include "data/store/zip_writer.h"
#include "platform/engine/application.h"
#include "platform/engine/routine.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"

namespace {

namespace fs = std::filesystem;
using Zov::Data::Manager;
using Zov::Data::SystemData;
using Zov::Data::TableArchive;

using StoreTest::ReadFile;

std::string ZipBytes(const fs::path& scratch, const std::vector<std::pair<std::string, std::string>>& entries) {
  StoreTest::WriteZip(scratch.string(), entries);
  return ReadFile(scratch);
}

class MetaTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    base = fs::temp_directory_path() / ("zov_meta_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "persistent");
    Engine::Application::SetPersistentDataPath((base / "persistent").string());
    server = std::make_unique<ZovTest::LoopbackHttpServer>();
  }
  void TearDown() override {
    server.reset();
    LoopFixture::TearDown();
    Engine::Application::SetPersistentDataPath("");
    fs::remove_all(base);
  }

  void Serve(const std::string& version, const std::vector<std::pair<std::string, std::string>>& entries) {
    ZovTest::LoopbackReply reply;
    reply.body = ZipBytes(base / "scratch.zip", entries);
    reply.contentType = "application/zip";
    server->Handle("/tables/" + version + ".zip", reply);
  }
  void Gateway(const std::string& version, const std::string& subVersion) {
    Manager::UpdateSourceData(
        {std::make_shared<Zov::Data::Source::Packet::MetaCDN>(server->BaseUrl() + "/tables", version, subVersion)});
  }
  // Runs the version check to its end; true when it ended with an error.
  bool Check() {
    auto done = std::make_shared<bool>(false);
    auto failed = std::make_shared<bool>(false);
    auto run = [](Manager::Meta::OnError onError, Manager::Meta::OnProgress onProgress, std::shared_ptr<bool> done,
                  std::shared_ptr<bool> failed) -> Engine::Routine {
      try {
        co_await Manager::Meta::InitializeServerMeta(std::move(onError), std::move(onProgress));
      } catch (const std::exception&) {
        *failed = true;
      }
      *done = true;
    };
    Engine::Routines::Start(run([this](const std::string& e) { errors.push_back(e); },
                                [this](float p) { progress.push_back(p); }, done, failed));
    EXPECT_TRUE(ZovTest::PumpUntil(Clock(), [done] { return *done; }));
    return *failed;
  }
  fs::path Folder() const { return TableArchive::Folder(); }

  fs::path base;
  std::unique_ptr<ZovTest::LoopbackHttpServer> server;
  std::vector<std::string> errors;
  std::vector<float> progress;
};

TEST_F(MetaTest, NothingIsRequestedWhenBothStoredVersionsMatch) {
  SystemData::SetLastMetaVersion("v1");
  SystemData::SetLastMetaSubVersion("3");
  Gateway("v1", "3");
  EXPECT_FALSE(Check());
  EXPECT_EQ(server->RequestCount(), 0u);
  EXPECT_TRUE(progress.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(MetaTest, TheFirstRunDownloadsInstallsAndStoresBothVersions) {
  Serve("v1", {{"item_base.txt", "[{\"KEY\":1}]"}});
  Gateway("v1", "1");
  EXPECT_FALSE(Check());
  EXPECT_EQ(server->RequestCount(), 1u);
  EXPECT_EQ(server->Requests()[0].path, "/tables/v1.zip");
  EXPECT_EQ(ReadFile(Folder() / "item_base.txt"), "[{\"KEY\":1}]");
  EXPECT_TRUE(fs::exists(Folder() / "v1.zip"));
  EXPECT_EQ(SystemData::LastMetaVersion(), "v1");
  EXPECT_EQ(SystemData::LastMetaSubVersion(), "1");
  EXPECT_EQ(progress, (std::vector<float>{1.0f}));
  EXPECT_EQ(Manager::Meta::GetTable("item_base"), "[{\"KEY\":1}]");
}

TEST_F(MetaTest, ANewSubVersionIsDownloadedAgainUnderTheSameName) {
  Serve("v1", {{"a.txt", "first"}});
  Gateway("v1", "1");
  Check();
  Serve("v1", {{"a.txt", "second"}});
  Gateway("v1", "2");
  EXPECT_FALSE(Check());
  EXPECT_EQ(server->RequestCount(), 2u);
  EXPECT_EQ(ReadFile(Folder() / "a.txt"), "second");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "v1.zip"}));
  EXPECT_EQ(SystemData::LastMetaSubVersion(), "2");
}

TEST_F(MetaTest, ANewVersionDeletesTheOldArchiveAndKeepsTablesItLacks) {
  Serve("v1", {{"a.txt", "old"}, {"b.txt", "only in v1"}});
  Gateway("v1", "1");
  Check();
  Serve("v2", {{"a.txt", "new"}});
  Gateway("v2", "1");
  EXPECT_FALSE(Check());
  EXPECT_FALSE(fs::exists(Folder() / "v1.zip"));
  EXPECT_TRUE(fs::exists(Folder() / "v2.zip"));
  EXPECT_EQ(ReadFile(Folder() / "a.txt"), "new");
  EXPECT_EQ(ReadFile(Folder() / "b.txt"), "only in v1");
  EXPECT_EQ(SystemData::LastMetaVersion(), "v2");
}

TEST_F(MetaTest, ACorruptArchiveIsReportedOnceAndChangesNothing) {
  Serve("v1", {{"a.txt", "old"}});
  Gateway("v1", "1");
  Check();
  ZovTest::LogCapture log;
  server->Handle("/tables/v2.zip", ZovTest::LoopbackReply::Text("this is not a zip"));
  Gateway("v2", "1");
  EXPECT_FALSE(Check());
  EXPECT_EQ(errors, (std::vector<std::string>{"v2.zip Meta zip unzip error"}));
  EXPECT_TRUE(log.Has("v2.zip Meta zip unzip error"));
  EXPECT_EQ(SystemData::LastMetaVersion(), "v1");
  EXPECT_EQ(Manager::Meta::GetTable("a"), "old");
  EXPECT_EQ(progress, (std::vector<float>{1.0f}));  // only the first install
}

TEST_F(MetaTest, AnHttpErrorIsAnUnpackErrorWithoutRetry) {
  Gateway("v1", "1");  // no handler: 404
  EXPECT_FALSE(Check());
  EXPECT_EQ(server->RequestCount(), 1u);
  EXPECT_EQ(errors, (std::vector<std::string>{"v1.zip Meta zip unzip error"}));
  EXPECT_EQ(SystemData::LastMetaVersion(), "");
}

TEST_F(MetaTest, NetworkFailuresAreRetriedThenEndTheCheckWithAnError) {
  server->Handle("/tables/v1.zip", ZovTest::LoopbackReply::CloseEarly());
  Gateway("v1", "1");
  EXPECT_TRUE(Check());
  const std::string retry = server->BaseUrl() + "/tables/v1.zip Meta zip download error Retry......";
  EXPECT_EQ(errors, std::vector<std::string>(1 + Manager::Meta::kDownloadRetryCount, retry));
  EXPECT_EQ(server->RequestCount(), 1u + Manager::Meta::kDownloadRetryCount);
  EXPECT_FALSE(fs::exists(TableArchive::DownloadPath()));
}

TEST_F(MetaTest, AVersionThatIsNotAPlainFileNameIsNeverRequested) {
  Gateway("../../etc/v1", "1");
  EXPECT_FALSE(Check());
  EXPECT_EQ(server->RequestCount(), 0u);
  EXPECT_EQ(errors, (std::vector<std::string>{"Meta zip version is not a plain file name"}));
}

TEST_F(MetaTest, WithoutAGatewayRecordTheCheckEndsAtOnce) {
  ZovTest::LogCapture log;
  EXPECT_FALSE(Check());
  EXPECT_TRUE(log.Has("Zov.Data.Manager.Meta.InitializeServerMeta: no content-network record"));
}

}  // namespace
