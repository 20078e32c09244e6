/*
 * Runs background downloads against a loopback HTTP server and checks what survives a failed
 * transfer or a restart. A test starts a download or recovers one from the stored list, pumps the
 * loop until it stops running, then looks at the file on disk and at the requests the server saw.
 * The persistent data path is set to a fresh folder before a download starts, so the stored list
 * and the target files lie side by side there. ForgetForRestart plays the end of the process,
 * after which Current has to rebuild its list from disk.
 */
#include "platform/net/background_downloads.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/application.h"
#include "platform/net/http.h"
#include "support/http_pump.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"

namespace {

using Engine::Net::BackgroundDownloads;
using ZovTest::LoopbackReply;

class BackgroundDownloadsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The process id separates test processes that run at once, the test name separates tests
    // within one process.
    dir_ = std::filesystem::temp_directory_path() /
           ("zov_bg_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Engine::Application::SetPersistentDataPath(dir_.string());
    payload_.resize(300000);
    // The pattern repeats after 249 bytes, and 100000 is no multiple of 249, so a second copy of
    // the first 100000 bytes put after them would not match the payload.
    for (size_t i = 0; i < payload_.size(); ++i) payload_[i] = static_cast<char>(i * 41 % 249);
  }
  void TearDown() override {
    LoopFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string Url() const { return server_.BaseUrl() + "/bundles/big"; }
  std::string Target() const { return (dir_ / "big.download").string(); }

  std::filesystem::path dir_;
  std::string payload_;
  ZovTest::LoopbackHttpServer server_;
};

TEST_F(BackgroundDownloadsTest, AFailedDownloadStartedAgainContinuesFromItsPartialFile) {
  std::atomic<int> calls{0};
  server_.Handle("/bundles/big", [&](const ZovTest::RecordedRequest&) {
    return calls++ == 0 ? LoopbackReply::CutBody(payload_, 100000) : LoopbackReply::Text(payload_);
  });
  auto first = BackgroundDownloads::Start(Url(), Target());
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return !first->isRunning(); }));
  EXPECT_TRUE(first->isFailed());
  EXPECT_FALSE(first->error().empty());
  EXPECT_FALSE(std::filesystem::exists(Target()));
  // Releasing the failed download must leave its partial file in place, as the second Start below
  // continues from it.
  BackgroundDownloads::Release(first);
  EXPECT_TRUE(BackgroundDownloads::Current().empty());

  auto second = BackgroundDownloads::Start(Url(), Target());
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return !second->isRunning(); }));
  ASSERT_TRUE(second->isSucceeded()) << second->error();
  EXPECT_TRUE(Read(Target()) == payload_);
  EXPECT_FLOAT_EQ(second->progress(), 1.0f);
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  const std::string range = requests[1].Header("Range");
  ASSERT_EQ(range.rfind("bytes=", 0), 0u) << range;
  // Parsing stops at the dash, so "bytes=100000-" would give 100000. How much was stored before
  // the cut can vary, hence only a start above zero is required.
  EXPECT_GT(std::stoull(range.substr(6)), 0u);
}

TEST_F(BackgroundDownloadsTest, ALaterRunTakesOverTheDownloadsOfTheLastOne) {
  server_.Handle("/bundles/big", LoopbackReply::Silent());
  auto started = BackgroundDownloads::Start(Url(), Target());
  // Without this wait the restart could come before the transfer had reached the server, and the
  // request count at the end would not hold.
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return server_.RequestCount() == 1; }));
  BackgroundDownloads::ForgetForRestart();  // the process ends with the download running
  server_.ReleaseSilent();
  server_.Handle("/bundles/big", LoopbackReply::Text(payload_));

  const auto current = BackgroundDownloads::Current();
  ASSERT_EQ(current.size(), 1u);
  auto taken = current[0];
  // The download is a new object rebuilt from the stored url and path; the handle from before the
  // restart is not the one that goes on.
  EXPECT_NE(taken, started);
  EXPECT_EQ(taken->url(), Url());
  EXPECT_EQ(taken->path(), Target());
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return !taken->isRunning(); }));
  ASSERT_TRUE(taken->isSucceeded()) << taken->error();
  EXPECT_TRUE(Read(Target()) == payload_);

  // Its end is stored too: the run after that finds it finished, and a
  // release takes it off the list for good.
  BackgroundDownloads::ForgetForRestart();
  auto again = BackgroundDownloads::Current();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_TRUE(again[0]->isSucceeded());
  BackgroundDownloads::Release(again[0]);
  BackgroundDownloads::ForgetForRestart();
  EXPECT_TRUE(BackgroundDownloads::Current().empty());
  // One request was held and one came from the takeover. A third would mean that a stored finished
  // download was fetched again.
  EXPECT_EQ(server_.RequestCount(), 2u);
}

TEST_F(BackgroundDownloadsTest, TornOrForeignLinesOfTheStoredListAreSkipped) {
  {
    std::ofstream out(dir_ / BackgroundDownloads::kListFileName, std::ios::binary);
    // The four lines are one without tabs, one with an unknown mark, a finished record whose file
    // does not exist, and a record torn off before its path and line end.
    out << "garbage\nX\tu\tp\nS\t" << Url() << "\t" << (dir_ / "missing").string() << "\nR\t" << Url();
  }
  server_.Handle("/bundles/big", LoopbackReply::Text(payload_));
  const auto current = BackgroundDownloads::Current();
  // The finished download whose file is gone is fetched again; the rest is dropped.
  ASSERT_EQ(current.size(), 1u);
  EXPECT_EQ(current[0]->path(), (dir_ / "missing").string());
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return !current[0]->isRunning(); }));
  EXPECT_TRUE(current[0]->isSucceeded());
}

}  // namespace
