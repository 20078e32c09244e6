#include "core/util/cdn/downloader.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"

namespace {

using Zov::Utility::CDN::Downloader;
using ZovTest::LoopbackReply;

class CdnDownloaderTest : public ZovTest::LoopFixture {
 protected:
  std::string Url(const std::string& path) const { return server_.BaseUrl() + path; }
  // Requests `path` under `name`; the file lands in the returned slot.
  std::shared_ptr<std::optional<Downloader::File>> Request(const std::string& path, const std::string& name,
                                                           Downloader::ProgressCallback progress = nullptr,
                                                           Downloader::ErrorCallback error = nullptr,
                                                           int retryCount = 3) {
    auto slot = std::make_shared<std::optional<Downloader::File>>();
    Downloader::Get(Url(path), name, retryCount, std::move(progress), std::move(error))
        .Subscribe([slot](const Downloader::File& file) { *slot = file; });
    return slot;
  }
  static std::string Text(const std::optional<Downloader::File>& file) {
    return file && file->Text() ? *file->Text() : std::string("<none>");
  }

  ZovTest::LoopbackHttpServer server_;
};

TEST_F(CdnDownloaderTest, FilesComeOneAtATimeInRequestOrder) {
  server_.Handle("/a", LoopbackReply::Slow(LoopbackReply::Text("A"), 0.05));
  server_.Handle("/b", LoopbackReply::Text("B"));
  server_.Handle("/c", LoopbackReply::Text("C"));
  std::vector<std::string> heard;
  auto a = Request("/a", "a.png");
  auto b = Request("/b", "b.png");
  auto c = Request("/c", "c.png");
  EXPECT_EQ(server_.RequestCount(), 0u);  // nothing goes out before the frame poll
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return c->has_value(); }));
  EXPECT_EQ(Text(*a), "A");
  EXPECT_EQ(Text(*b), "B");
  EXPECT_EQ(Text(*c), "C");
  EXPECT_EQ((*a)->Name, "a.png");
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].path, "/a");
  EXPECT_EQ(requests[1].path, "/b");
  EXPECT_EQ(requests[2].path, "/c");
  EXPECT_EQ(server_.MaxConcurrent(), 1u);
  EXPECT_TRUE(Downloader::Queue().empty());
  EXPECT_FALSE(Downloader::IsDownloading());
}

// Requests share a download by address. Sharing by file name alone would hand
// the second caller the first address's bytes.
TEST_F(CdnDownloaderTest, RequestsShareADownloadByAddressNotByFileName) {
  server_.Handle("/v1/list.json", LoopbackReply::Text("one"));
  server_.Handle("/v2/list.json", LoopbackReply::Text("two"));
  auto first = Request("/v1/list.json", "list.json");
  auto same = Request("/v1/list.json", "list.json");
  auto other = Request("/v2/list.json", "list.json");
  EXPECT_EQ(Downloader::Queue().size(), 2u);
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return other->has_value(); }));
  EXPECT_EQ(Text(*first), "one");
  EXPECT_EQ(Text(*same), "one");
  EXPECT_EQ(Text(*other), "two");
  EXPECT_EQ(server_.RequestCount(), 2u);

  // After it finished, the same address downloads again.
  auto later = Request("/v1/list.json", "list.json");
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return later->has_value(); }));
  EXPECT_EQ(server_.RequestCount(), 3u);
}

TEST_F(CdnDownloaderTest, AFailedRequestGivesAFileWithoutBytesAndTheQueueGoesOn) {
  ZovTest::LogCapture log;
  server_.Handle("/broken", LoopbackReply::Text("", 500));
  server_.Handle("/fine", LoopbackReply::Text("ok"));
  std::optional<std::vector<uint8_t>> bytes = std::vector<uint8_t>{1};
  bool completed = false;
  Downloader::Get(Url("/broken"), "broken.png", 3, nullptr, [&](const std::optional<std::vector<uint8_t>>& b) {
    bytes = b;
    completed = true;
  });
  auto fine = Request("/fine", "fine.png");
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return fine->has_value(); }));
  EXPECT_TRUE(completed);
  EXPECT_FALSE(bytes.has_value());
  EXPECT_EQ(Text(*fine), "ok");
  bool logged = false;
  for (const auto& line : log.Texts(Engine::LogLevel::Error)) {
    if (line.rfind("Zov.Utility.CDN.Downloader:broken.png:", 0) == 0) logged = true;
  }
  EXPECT_TRUE(logged);
}

// An error raised while a download is followed is retried up to the request's
// count; after the last try the head leaves the queue, so later files still come.
TEST_F(CdnDownloaderTest, ADownloadThatKeepsFailingLeavesTheQueue) {
  server_.Handle("/big", LoopbackReply::Text(std::string(400000, 'x')));
  server_.Handle("/next", LoopbackReply::Text("next"));
  int errors = 0;
  auto big = Request(
      "/big", "big.bin", [](float) { throw std::runtime_error("progress sink broke"); },
      [&](std::exception_ptr) { ++errors; }, 1);
  auto next = Request("/next", "next.bin");
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return next->has_value(); }));
  ASSERT_TRUE(big->has_value());
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE((*big)->Bytes.has_value());
  EXPECT_EQ(Text(*next), "next");
  EXPECT_TRUE(Downloader::Queue().empty());
}

TEST(CdnDownloaderFile, TextDecodesTheBytesAndAFileWithoutBytesHasNone) {
  Downloader::File file;
  EXPECT_FALSE(file.Text().has_value());
  const std::string utf8 = "\xED\x95\x9C guide";
  file.Bytes = std::vector<uint8_t>(utf8.begin(), utf8.end());
  EXPECT_EQ(file.Text(), utf8);
}

}  // namespace
