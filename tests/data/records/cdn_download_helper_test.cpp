// A feature's content-network files against a loopback server: the CRC lists
// decide what is fetched, the local folder keeps what was fetched, and a
// failed file never stops the rest.
#include "data/records/cdn_download_helper.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/routine.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"

namespace cdn_test {

using Zov::Utility::CDN::CRCFileData;

// A list of the layout the features use: files and the version folder's time.
struct TestList : Zov::Utility::CDN::CDNBaseData {
  ZOV_RECORD_DECLARE(TestList, Zov::Utility::CDN::CDNBaseData, "ZovTest.CdnTestList")
  ZOV_FIELDS((std::string, time)(std::vector<CRCFileData>, data))

  CRCFileData* GetFileData(const std::string& name) override {
    for (auto& entry : data) {
      if (entry.file == name) return &entry;
    }
    return nullptr;
  }
  bool HasFileData(const std::string& name) override { return GetFileData(name) != nullptr; }
  std::vector<CRCFileData>* GetFileList() override { return &data; }
  std::optional<std::string> GetTime() override {
    return time.empty() ? std::nullopt : std::optional<std::string>(time);
  }
  void AddOrReplaceFileList(const CRCFileData& entry) override {
    if (auto* found = GetFileData(entry.file)) {
      found->crc = entry.crc;
    } else {
      data.push_back(entry);
    }
  }
};

}  // namespace cdn_test

ZOV_RECORD_DEFINE(cdn_test::TestList)

namespace {

using Helper = Zov::Utility::CDN::CDNDownloadHelper<cdn_test::TestList>;
using Zov::Utility::CDN::CDNInfo;
using ZovTest::LoopbackReply;

class CdnDownloadHelperTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("zov_cdn_" + std::to_string(::getpid()) + "_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Engine::Application::SetPersistentDataPath(dir_.string());
  }
  void TearDown() override {
    LoopFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  void ServeList(const std::string& json) { server_.Handle("/event/list.json", LoopbackReply::Json(json)); }
  CDNInfo Info() const { return CDNInfo(server_.BaseUrl() + "/event", "list.json", "ZOV_EVENT"); }
  void Init(Helper& helper) {
    auto handle = Engine::Routines::Start(helper.InitializeCDNInfo(Info(), [this](const std::string& e) {
      errors_.push_back(e);
    }));
    ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return !Engine::Routines::IsRunning(handle); }));
  }
  std::optional<std::vector<uint8_t>> Get(Helper& helper, const std::string& name) {
    std::optional<std::optional<std::vector<uint8_t>>> got;
    helper.GetFile(name).Subscribe([&](const std::optional<std::vector<uint8_t>>& bytes) { got = bytes; });
    EXPECT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return got.has_value(); }));
    return got.value_or(std::nullopt);
  }
  static std::string Text(const std::optional<std::vector<uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
  }
  size_t Requests(const std::string& path) const {
    size_t n = 0;
    for (const auto& r : server_.Requests()) n += r.path == path;
    return n;
  }

  std::filesystem::path dir_;
  std::vector<std::string> errors_;
  ZovTest::LoopbackHttpServer server_;
};

TEST_F(CdnDownloadHelperTest, AFileIsFetchedOnlyWhenItsCrcChangedOrItsLocalCopyIsGone) {
  ServeList(R"({"data":[{"file":"a.png","crc":1}]})");
  server_.Handle("/event/a.png", LoopbackReply::Text("A1"));
  {
    Helper helper;
    Init(helper);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "ZOV_EVENT" / "list.json"));  // an empty local list
    EXPECT_EQ(Text(Get(helper, "a.png")), "A1");
    EXPECT_EQ(Text(Get(helper, "a.png")), "A1");  // from the folder
    EXPECT_EQ(Requests("/event/a.png"), 1u);
    EXPECT_EQ(Text(helper.GetFileDataSync("a.png")), "A1");
  }
  // The next start: a CRC that differs only in its upper 32 bits is a change.
  ServeList(R"({"data":[{"file":"a.png","crc":4294967297}]})");
  server_.Handle("/event/a.png", LoopbackReply::Text("A2"));
  {
    Helper helper;
    Init(helper);
    EXPECT_EQ(Text(Get(helper, "a.png")), "A2");
    EXPECT_EQ(Requests("/event/a.png"), 2u);
    std::filesystem::remove(dir_ / "ZOV_EVENT" / "a.png");
    EXPECT_EQ(Text(Get(helper, "a.png")), "A2");  // the same CRC, but the file was gone
    EXPECT_EQ(Requests("/event/a.png"), 3u);
    ZovTest::LogCapture log;
    EXPECT_EQ(Get(helper, "unknown.png"), std::nullopt);
    EXPECT_TRUE(log.Has("Invalid CDN File : " + server_.BaseUrl() + "/event/unknown.png"));
  }
}

TEST_F(CdnDownloadHelperTest, ReconcilingTheLocalListDeletesFilesTheServerNoLongerLists) {
  std::filesystem::create_directories(dir_ / "ZOV_EVENT");
  { std::ofstream(dir_ / "ZOV_EVENT" / "list.json") << R"({"data":[{"file":"old.png","crc":1},{"file":"kept.png","crc":2}]})"; }
  { std::ofstream(dir_ / "ZOV_EVENT" / "old.png") << "old"; }
  { std::ofstream(dir_ / "ZOV_EVENT" / "kept.png") << "kept"; }
  ServeList(R"({"data":[{"file":"kept.png","crc":2}]})");
  Helper helper;
  Init(helper);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "ZOV_EVENT" / "old.png"));
  EXPECT_TRUE(helper.HasFile("kept.png"));
  EXPECT_EQ(Text(Get(helper, "kept.png")), "kept");
  EXPECT_EQ(Requests("/event/kept.png"), 0u);
}

// Without a server list nothing is known to be obsolete: a list that could
// not be fetched or read deletes no local file.
TEST_F(CdnDownloadHelperTest, AFailedOrUnreadableServerListDeletesNoLocalFile) {
  for (const auto& reply : {LoopbackReply::Text("", 500), LoopbackReply::Text("not json")}) {
    std::filesystem::create_directories(dir_ / "ZOV_EVENT");
    { std::ofstream(dir_ / "ZOV_EVENT" / "list.json") << R"({"data":[{"file":"kept.png","crc":2}]})"; }
    { std::ofstream(dir_ / "ZOV_EVENT" / "kept.png") << "kept"; }
    server_.Handle("/event/list.json", reply);
    Helper helper;
    Init(helper);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "ZOV_EVENT" / "kept.png")) << reply.status;
    EXPECT_TRUE(helper.HasFile("kept.png")) << reply.status;
  }
}

// A device list that does not read is reported and left on disk as it is:
// the start-up neither writes an empty list over it nor deletes a file by it.
TEST_F(CdnDownloadHelperTest, AnUnreadableDeviceListIsReportedAndNotWrittenOver) {
  std::filesystem::create_directories(dir_ / "ZOV_EVENT");
  const std::string broken = R"({"data":[{"file":"kept.png","crc":2})";
  { std::ofstream(dir_ / "ZOV_EVENT" / "list.json") << broken; }
  { std::ofstream(dir_ / "ZOV_EVENT" / "kept.png") << "kept"; }
  ServeList(R"({"data":[{"file":"kept.png","crc":2}]})");
  ZovTest::LogCapture log;
  Helper helper;
  Init(helper);
  EXPECT_TRUE(log.Has("ZovTest.CdnTestList Json Paser error"));
  std::ifstream in(dir_ / "ZOV_EVENT" / "list.json");
  const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(now, broken);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "ZOV_EVENT" / "kept.png"));
}

// A listed file that cannot be fetched is reported and saves nothing; the run
// goes on with the other files.
TEST_F(CdnDownloadHelperTest, DownloadingEveryChangedFileGoesOnPastAFailedOne) {
  ServeList(R"({"data":[{"file":"a.bin","crc":1},{"file":"b.bin","crc":2},{"file":"c.bin","crc":3}]})");
  server_.Handle("/event/a.bin", LoopbackReply::Text("A"));
  server_.Handle("/event/b.bin", LoopbackReply::Text("", 500));
  server_.Handle("/event/c.bin", LoopbackReply::Text("C"));
  Helper helper;
  Init(helper);
  std::vector<float> progress;
  ZovTest::LogCapture log;
  auto handle = Engine::Routines::Start(helper.DownloadAllFileData([&](float p) { progress.push_back(p); }));
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return !Engine::Routines::IsRunning(handle); }));
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress[0], 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(progress[2], 1.0f);
  EXPECT_EQ(Text(helper.GetFileDataSync("a.bin")), "A");
  EXPECT_EQ(helper.GetFileDataSync("b.bin"), std::nullopt);
  EXPECT_EQ(Text(helper.GetFileDataSync("c.bin")), "C");
  const std::string failure = "CDN File error " + server_.BaseUrl() + "/event/b.bin error = no bytes";
  EXPECT_TRUE(log.Has(failure));
  EXPECT_EQ(errors_, std::vector<std::string>{failure});
  // The failed file is still to fetch; the others are not.
  EXPECT_FALSE(helper.CDNLocalData()->HasFileData("b.bin"));
  EXPECT_TRUE(helper.CDNLocalData()->HasFileData("c.bin"));
}

// A file that cannot be written (a folder stands in its place) stays out of
// the local list; once the place is free the next run fetches it.
TEST_F(CdnDownloadHelperTest, AFileThatCouldNotBeWrittenIsFetchedAgainByTheNextRun) {
  ServeList(R"({"data":[{"file":"a.bin","crc":1},{"file":"b.bin","crc":2}]})");
  server_.Handle("/event/a.bin", LoopbackReply::Text("A"));
  server_.Handle("/event/b.bin", LoopbackReply::Text("B"));
  Helper helper;
  Init(helper);
  std::filesystem::create_directories(dir_ / "ZOV_EVENT" / "a.bin" / "in-the-way");
  auto run = [&] {
    auto handle = Engine::Routines::Start(helper.DownloadAllFileData(nullptr));
    ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return !Engine::Routines::IsRunning(handle); }));
  };
  run();
  EXPECT_FALSE(helper.CDNLocalData()->HasFileData("a.bin"));
  EXPECT_TRUE(helper.CDNLocalData()->HasFileData("b.bin"));
  std::filesystem::remove_all(dir_ / "ZOV_EVENT" / "a.bin");
  run();
  EXPECT_EQ(Requests("/event/a.bin"), 2u);
  EXPECT_EQ(Requests("/event/b.bin"), 1u);
  EXPECT_EQ(Text(helper.GetFileDataSync("a.bin")), "A");
  EXPECT_TRUE(helper.CDNLocalData()->HasFileData("a.bin"));
}

TEST_F(CdnDownloadHelperTest, BeforeInitialisationNothingIsReadAndNamesLeavingTheFolderAreRefused) {
  Helper helper;
  ZovTest::LogCapture log;
  EXPECT_FALSE(helper.HasFile("a.png"));
  EXPECT_EQ(helper.GetFileDataSync("a.png"), std::nullopt);
  EXPECT_EQ(helper.GetFileTextSync("a.png"), std::nullopt);
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error), (std::vector<std::string>{"Not CDN Initialized", "Not CDN Initialized"}));

  ServeList(R"({"data":[{"file":"../escape.png","crc":1}]})");
  server_.Handle("/event/../escape.png", LoopbackReply::Text("x"));
  Init(helper);
  helper.SaveFile("../escape.png", {1, 2, 3});
  EXPECT_FALSE(std::filesystem::exists(dir_ / "escape.png"));
  EXPECT_FALSE(helper.HasFile("../escape.png"));
}

}  // namespace
