/*
 * Checks the HTTP service at three levels: form encoding alone, real transfers over loopback
 * sockets, and the service's own timing rules over a fake transport. In the loopback tests a
 * request is sent and the loop is pumped until its callback has stored the response, because
 * answers are delivered by the loop and not by Send. Sockets move in real time while the loop's
 * clock is faked, so a test that measures a deadline must control how far the clock moves while it
 * waits. The download tests add a folder and check the files left behind as well as the response.
 * The fake transport lets a test step single frames and see which one runs a callback.
 */
#include "platform/net/http.h"
#include "platform/net/sha1.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/engine/frame_loop.h"
#include "support/fake_http_client.h"
#include "support/http_pump.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"

namespace {

using Engine::Net::Http;
using Engine::Net::HttpMethod;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::HttpResult;
using ZovTest::LoopbackReply;

// A case is checked in both directions: the encoded text must match, and decoding it as the value
// of "k" must give the input back. A space becomes a plus, so a real plus has to be escaped as %2B
// or it would come back as a space. Bytes outside ASCII are escaped one at a time, which turns the
// two UTF-8 bytes of the last case into %C3%A9.
TEST(FormEncoding, EncodesLikeABrowserAndDecodesBack) {
  struct Case {
    std::string in;
    std::string encoded;
  };
  const std::vector<Case> cases = {
      {"abcXYZ019", "abcXYZ019"},
      {"-._*", "-._*"},
      {"a b", "a+b"},
      {"eyJhIjoxfQ==", "eyJhIjoxfQ%3D%3D"},
      {"+/=&%", "%2B%2F%3D%26%25"},
      {"\xC3\xA9", "%C3%A9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Engine::Net::FormUrlEncodeComponent(c.in), c.encoded) << c.in;
    const auto fields = Engine::Net::FormUrlDecode("k=" + c.encoded);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].second, c.in);
  }
  // An empty value keeps its equals sign, and names are encoded by the same rules as values.
  EXPECT_EQ(Engine::Net::FormUrlEncode({{"data", "a+b"}, {"x y", ""}}), "data=a%2Bb&x+y=");
  // Malformed escapes and empty pairs do not break decoding.
  const auto odd = Engine::Net::FormUrlDecode("a=%zz&&b&c=%4");
  // Splitting gives "a=%zz", an empty piece, "b" and "c=%4"; the empty piece is dropped, which
  // leaves three. An escape without two hex digits stays as written, and a name without an equals
  // sign still counts as a field.
  ASSERT_EQ(odd.size(), 3u);
  EXPECT_EQ(odd[0].second, "%zz");
  EXPECT_EQ(odd[1].first, "b");
  EXPECT_EQ(odd[2].second, "%4");
}

// Real transfers over loopback sockets, the loop's clock faked.
class HttpLoopbackTest : public ZovTest::LoopFixture {
 protected:
  // Gives an empty optional when no answer came within realSeconds of real time, so callers assert
  // on the result before they read it. The callback writes to a local through a reference, which
  // works because the pump keeps this frame alive until the answer is in.
  std::optional<HttpResponse> SendAndWait(HttpRequest request, double realSeconds = 10.0) {
    std::optional<HttpResponse> out;
    Http::Send(std::move(request), [&](const HttpResponse& r) { out = r; });
    EXPECT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return out.has_value(); }, realSeconds));
    return out;
  }
  HttpRequest Get(const std::string& path) {
    HttpRequest r;
    r.url = server_.BaseUrl() + path;
    // These seconds count on the loop's faked clock, not in real time, as the timeout test below
    // relies on.
    r.timeoutSeconds = 15;
    return r;
  }

  ZovTest::LoopbackHttpServer server_;
};

TEST_F(HttpLoopbackTest, FormPostArrivesAsSentAndAnswerComesBack) {
  server_.Handle("/api/echo", [](const ZovTest::RecordedRequest& req) {
    return LoopbackReply::Json("{\"got\":\"" + req.FormField("data") + "\"}");
  });
  // The value holds the characters that form encoding must escape: "+/==" travels as %2B%2F%3D%3D.
  // The handler reads the decoded field, so the echoed body shows the original text again while
  // the recorded request body shows the escaped one.
  auto r = SendAndWait(Engine::Net::MakeFormPost(server_.BaseUrl() + "/api/echo", {{"data", "ab+/=="}}, 15));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->result, HttpResult::Success);
  EXPECT_EQ(r->responseCode, 200);
  EXPECT_EQ(r->body, "{\"got\":\"ab+/==\"}");
  EXPECT_EQ(r->GetHeader("content-type"), "application/json");
  const auto reqs = server_.Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].path, "/api/echo");
  EXPECT_EQ(reqs[0].Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(reqs[0].body, "data=ab%2B%2F%3D%3D");
}

TEST_F(HttpLoopbackTest, StatusAbove400IsAnHttpErrorWithTheStatusLine) {
  server_.Handle("/boom", LoopbackReply::Text("broken", 500));
  auto r = SendAndWait(Get("/boom"));
  ASSERT_TRUE(r);
  // An error status is still a complete answer: code, status line and body reach the caller, who
  // can read the server's message from them.
  EXPECT_EQ(r->result, HttpResult::HttpError);
  EXPECT_EQ(r->responseCode, 500);
  EXPECT_EQ(r->error, "HTTP/1.1 500 Internal Server Error");
  EXPECT_EQ(r->body, "broken");

  // No handler is registered for this path, and the server answers that with 404.
  auto missing = SendAndWait(Get("/nothing-here"));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->result, HttpResult::HttpError);
  EXPECT_EQ(missing->responseCode, 404);
}

TEST_F(HttpLoopbackTest, SilentServerTimesOutOnTheLoopClockAndStopsPromptly) {
  server_.GoSilent();
  std::optional<HttpResponse> out;
  Http::Send(Get("/silent"), [&](const HttpResponse& r) { out = r; });
  // Frames without clock time until the request is on the server.
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return server_.RequestCount() == 1; }, 5.0, 0.0));
  // Because the wait above added no clock time, 14.9 and 0.1 seconds add up to exactly the 15 of
  // the request. If the wait had moved the clock, the timeout could fall before the check in
  // between.
  RunFor(14.9);
  EXPECT_FALSE(out.has_value());
  RunFor(0.1);
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(out->result, HttpResult::NetworkError);
  EXPECT_TRUE(out->timedOut);
  EXPECT_EQ(out->error, "Request timeout");
  // No status line arrived before the deadline, so the code stays 0.
  EXPECT_EQ(out->responseCode, 0);
  EXPECT_EQ(Http::ActiveCount(), 0u);

  // A second request is held too; stopping must not wait for it.
  Http::Send(Get("/silent"), [](const HttpResponse&) {});
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return server_.RequestCount() == 2; }, 5.0, 0.0));
  // Measured with the steady clock, since the faked loop clock would not show that Stop was
  // blocking.
  const auto start = std::chrono::steady_clock::now();
  server_.Stop();
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
}

TEST_F(HttpLoopbackTest, BrokenAnswersAreNetworkErrors) {
  struct Case {
    const char* name;
    LoopbackReply reply;
    long code;
  };
  // The expected code depends on how far the answer got. A cut body comes after its status line,
  // so the code is 200 although the result is a network error; a connection closed early never
  // delivers a status and leaves 0.
  const std::vector<Case> cases = {
      {"cut body", LoopbackReply::CutBody(std::string(1000, 'x'), 10), 200},
      {"closed early", LoopbackReply::CloseEarly(), 0},
  };
  for (const auto& c : cases) {
    server_.Handle("/broken", c.reply);
    auto r = SendAndWait(Get("/broken"));
    ASSERT_TRUE(r) << c.name;
    EXPECT_EQ(r->result, HttpResult::NetworkError) << c.name;
    EXPECT_EQ(r->responseCode, c.code) << c.name;
    EXPECT_FALSE(r->error.empty()) << c.name;
    // A broken connection has to be told apart from a missed deadline, though both are network
    // errors.
    EXPECT_FALSE(r->timedOut) << c.name;
  }
  // A released silent request closes unanswered.
  server_.Handle("/held", LoopbackReply::Silent());
  std::optional<HttpResponse> held;
  Http::Send(Get("/held"), [&](const HttpResponse& r) { held = r; });
  // The two cases above made one request each, so the held one is the third.
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return server_.RequestCount() == 3; }));
  server_.ReleaseSilent();
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return held.has_value(); }));
  EXPECT_EQ(held->result, HttpResult::NetworkError);
  EXPECT_FALSE(held->timedOut);
}

TEST_F(HttpLoopbackTest, SlowAnswerWithinTheDeadlineSucceeds) {
  server_.Handle("/slow", LoopbackReply::Slow(LoopbackReply::Json("{}"), 0.2));
  auto r = SendAndWait(Get("/slow"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->result, HttpResult::Success);
  EXPECT_EQ(r->body, "{}");
}

TEST_F(HttpLoopbackTest, UnreachableServerAndForeignSchemesFail) {
  // The inner block destroys the server before the request is sent, so the URL points to a port
  // that was valid a moment ago and has no listener of this test any more.
  HttpRequest closed;
  {
    ZovTest::LoopbackHttpServer gone;
    closed.url = gone.BaseUrl() + "/x";
  }
  auto r = SendAndWait(closed);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->result, HttpResult::NetworkError);

  HttpRequest file;
  // A scheme other than HTTP has to end as a network error, and the empty body shows that no local
  // file was read through it.
  file.url = "file:///etc/hostname";
  auto f = SendAndWait(file);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->result, HttpResult::NetworkError);
  EXPECT_TRUE(f->body.empty());
}

TEST_F(HttpLoopbackTest, HeadGivesTheContentLength) {
  server_.Handle("/bundle.bin", LoopbackReply::Text(std::string(12345, 'b')));
  HttpRequest head = Get("/bundle.bin");
  head.method = HttpMethod::Head;
  auto r = SendAndWait(head);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->result, HttpResult::Success);
  // The length is taken from the answer's header, since a HEAD answer carries no body: 12345 is
  // reported while zero bytes are stored.
  EXPECT_EQ(r->contentLength, 12345);
  EXPECT_TRUE(r->body.empty());
  EXPECT_EQ(server_.Requests().at(0).method, "HEAD");
}

TEST_F(HttpLoopbackTest, BodyAboveTheLimitFails) {
  server_.Handle("/big", LoopbackReply::Text(std::string(5000, 'z')));
  HttpRequest req = Get("/big");
  // 5000 bytes meet a limit of 1000, so the transfer fails instead of handing over a shortened
  // body as a success. Whether the bytes read so far are kept is left open, but they may not
  // exceed the limit.
  req.maxBodyBytes = 1000;
  auto r = SendAndWait(req);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->result, HttpResult::NetworkError);
  EXPECT_EQ(r->error, "Response body exceeds 1000 bytes");
  EXPECT_TRUE(r->body.empty() || r->body.size() <= 1000);
}

class HttpDownloadTest : public HttpLoopbackTest {
 protected:
  void SetUp() override {
    HttpLoopbackTest::SetUp();
    // ctest runs each test in its own process, several at once: the process id
    // keeps two of them out of each other's folder (a seed taken from the clock
    // and a heap address can both repeat between processes started together).
    dir_ = std::filesystem::temp_directory_path() /
           ("zov_http_test_" + std::to_string(::getpid()) + "_" +
            std::to_string(reinterpret_cast<uintptr_t>(this)));
    // The folder is removed but not created here. A test that needs it beforehand creates it, and
    // the first download test relies on the transfer to make the missing folders.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    HttpLoopbackTest::TearDown();
  }
  static std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Counts direct entries only, so a subfolder counts as one whatever it holds. The folder must
  // exist, or the iterator throws.
  size_t FilesIn() const {
    size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir_)) ++n;
    return n;
  }
  std::filesystem::path dir_;
};

TEST_F(HttpDownloadTest, GetToFileReportsProgressAndRenamesAtTheEnd) {
  std::string payload(3 * 1024 * 1024, '\0');
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 131 % 251);
  server_.Handle("/table.zip", LoopbackReply::Text(payload));
  HttpRequest req = Get("/table.zip");
  const auto target = dir_ / "sub" / "table.zip";
  req.downloadPath = target.string();
  // Zero cannot mean a limit of no bytes here, as the 3 MiB payload is expected to arrive whole.
  req.maxBodyBytes = 0;

  std::vector<std::pair<uint64_t, int64_t>> progress;
  std::optional<HttpResponse> out;
  Http::Send(
      req, [&](const HttpResponse& r) { out = r; },
      [&](uint64_t got, int64_t total) {
        progress.emplace_back(got, total);
        // Nothing appears under the final name before the transfer is done.
        EXPECT_FALSE(std::filesystem::exists(target));
      });
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return out.has_value(); }));
  ASSERT_EQ(out->result, HttpResult::Success);
  // With a download path the bytes go to the file and the body stays empty; receivedBytes still
  // tells how many came.
  EXPECT_TRUE(out->body.empty());
  EXPECT_EQ(out->receivedBytes, payload.size());
  EXPECT_EQ(ReadFile(target), payload);
  EXPECT_EQ(FilesIn(), 1u);  // only "sub": no temporary left
  ASSERT_FALSE(progress.empty());
  // The count must grow strictly from call to call, so a poll that brought nothing new may not
  // report progress. The last report has to equal the full size, or a progress bar would stop
  // short of its end.
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i].first, progress[i - 1].first);
  EXPECT_EQ(progress.back().first, payload.size());
  EXPECT_EQ(progress.back().second, static_cast<int64_t>(payload.size()));
}

TEST_F(HttpDownloadTest, FailedDownloadLeavesTheOldFileAndNoTemporary) {
  std::filesystem::create_directories(dir_);
  // The target already has content, which would show if a failed transfer truncated or replaced
  // it.
  const auto target = dir_ / "data.bin";
  { std::ofstream(target) << "old"; }
  struct Case {
    const char* name;
    LoopbackReply reply;
  };
  const std::vector<Case> cases = {
      {"http error", LoopbackReply::Text("nope", 404)},
      {"cut body", LoopbackReply::CutBody(std::string(50000, 'n'), 100)},
  };
  for (const auto& c : cases) {
    server_.Handle("/data.bin", c.reply);
    HttpRequest req = Get("/data.bin");
    req.downloadPath = target.string();
    auto r = SendAndWait(req);
    ASSERT_TRUE(r) << c.name;
    EXPECT_FALSE(r->isSuccess()) << c.name;
    EXPECT_EQ(ReadFile(target), "old") << c.name;
    // The one entry is the old file itself; a temporary left in the folder would make it two.
    EXPECT_EQ(FilesIn(), 1u) << c.name;
  }
}

// A resumable download keeps what arrived before a cut and asks for the rest
// with a range; an error answer never lands in the partial file.
TEST_F(HttpDownloadTest, ResumableDownloadContinuesAfterACutWithARange) {
  std::string payload(200000, '\0');
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 37 % 253);
  std::atomic<int> calls{0};
  server_.Handle("/big.bin", [&](const ZovTest::RecordedRequest&) {
    // The counter outlives the single request, so the same URL gives three answers in turn: an
    // error page, a body cut at 60000 of 200000 bytes, then the payload.
    const int n = calls++;
    if (n == 0) return LoopbackReply::Text("busy", 500);
    if (n == 1) return LoopbackReply::CutBody(payload, 60000);
    return LoopbackReply::Text(payload);
  });
  const auto target = dir_ / "big.bin";
  const auto partial = std::filesystem::path(Engine::Net::PartialDownloadPath(target.string()));
  HttpRequest req = Get("/big.bin");
  req.downloadPath = target.string();
  req.resume = true;
  req.maxBodyBytes = 0;

  auto first = SendAndWait(req);  // the error page does not become file bytes
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isHttpError());
  // A missing partial file and an empty one are both fine. If the four bytes of "busy" were
  // stored, the next attempt would ask for the range from byte 4 and put the error text at the
  // head of the file.
  EXPECT_TRUE(!std::filesystem::exists(partial) || std::filesystem::file_size(partial) == 0);

  auto second = SendAndWait(req);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->isNetworkError());
  ASSERT_TRUE(std::filesystem::exists(partial));
  // How many of the 60000 bytes reached the disk before the cut is not fixed, so the checks below
  // use the measured size.
  const auto kept = std::filesystem::file_size(partial);
  EXPECT_GT(kept, 0u);
  EXPECT_LE(kept, 60000u);
  EXPECT_TRUE(ReadFile(partial) == payload.substr(0, kept));
  EXPECT_FALSE(std::filesystem::exists(target));

  auto third = SendAndWait(req);
  ASSERT_TRUE(third);
  ASSERT_TRUE(third->isSuccess()) << third->error;
  EXPECT_EQ(third->resumedFrom, kept);
  // Both numbers describe the whole file and not just the last transfer. With 60000 bytes kept,
  // the third answer carries 140000, yet both must say 200000.
  EXPECT_EQ(third->receivedBytes, payload.size());
  EXPECT_EQ(third->contentLength, static_cast<int64_t>(payload.size()));
  EXPECT_TRUE(ReadFile(target) == payload);
  EXPECT_FALSE(std::filesystem::exists(partial));
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 3u);
  // The failed first attempt stored nothing, so the second has no position to continue from and
  // asks without a range.
  EXPECT_EQ(requests[1].Header("Range"), "");
  EXPECT_EQ(requests[2].Header("Range"), "bytes=" + std::to_string(kept) + "-");
}

// A download that asks for its SHA-1 gets the digest of the whole file,
// taken as the bytes were written: the same for a file sent at once, one
// continued after a cut (the stored bytes counted) and one whose range the
// server ignored (the stored bytes dropped).
TEST_F(HttpDownloadTest, TheFilesSha1IsTakenAsItIsWrittenAlsoAcrossAResume) {
  std::string payload(300000, '\0');
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 53 % 241);
  // The reference digest is made from the payload in memory in one go. A SHA-1 has 20 bytes, hence
  // 40 hex digits.
  Engine::Net::Sha1 whole;
  whole.Update(payload.data(), payload.size());
  const std::string expected = whole.Final();
  ASSERT_EQ(expected.size(), 40u);
  struct Case {
    const char* name;
    bool cutFirst;      // the first answer is cut, the second continues it
    bool ignoreRange;   // the second answer is the whole body again (200)
  };
  const Case cases[] = {
      {"at once", false, false},
      {"continued after a cut", true, false},
      {"started over by a server that ignores ranges", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for every case, so that files from one case cannot turn the first request of the
    // next into a resume.
    std::filesystem::remove_all(dir_);
    std::atomic<int> calls{0};
    server_.Handle("/bundle.bin", [&](const ZovTest::RecordedRequest& request) {
      const int n = calls++;
      if (c.cutFirst && n == 0) return LoopbackReply::CutBody(payload, 70000);
      // This answer ignores the range, so the client must notice that the bytes start at zero
      // again. Appending them to the stored part would give a file that is too long.
      if (c.ignoreRange && !request.Header("Range").empty()) return LoopbackReply::WholeIgnoringRange(payload);
      return LoopbackReply::Text(payload);  // a range is answered with the bytes asked for
    });
    HttpRequest req = Get("/bundle.bin");
    req.downloadPath = (dir_ / "bundle.bin").string();
    req.resume = true;
    req.sha1 = true;
    req.maxBodyBytes = 0;
    if (c.cutFirst) {
      auto cut = SendAndWait(req);
      ASSERT_TRUE(cut);
      EXPECT_TRUE(cut->isNetworkError());
      // An incomplete file gets no digest, so a caller cannot take the hash of a fragment for that
      // of the file.
      EXPECT_TRUE(cut->sha1.empty());
    }
    auto done = SendAndWait(req);
    ASSERT_TRUE(done);
    ASSERT_TRUE(done->isSuccess()) << done->error;
    // Only the middle case continues. The first has nothing stored, and in the last one the stored
    // bytes are dropped, which puts the start back to zero.
    EXPECT_EQ(done->resumedFrom > 0, c.cutFirst && !c.ignoreRange);
    EXPECT_TRUE(ReadFile(dir_ / "bundle.bin") == payload);
    // In the last case the hash has to start over together with the file, or the bytes stored
    // before the cut would be counted twice.
    EXPECT_EQ(done->sha1, expected);
  }
}

// The service over a fake transport: deadlines, ordering and re-entrance.
class HttpServiceTest : public ZovTest::LoopFixture {
 protected:
  static HttpRequest Req(std::string url, double timeout = 0) {
    HttpRequest r;
    r.url = std::move(url);
    r.timeoutSeconds = timeout;
    return r;
  }
  void SetUp() override {
    LoopFixture::SetUp();
    // From here on requests go to the fake and not to a socket. It keeps them in the order they
    // were sent, so a test refers to them by index.
    fake_ = ZovTest::FakeHttpClient::Install();
  }
  std::shared_ptr<ZovTest::FakeHttpClient> fake_;
};

TEST_F(HttpServiceTest, CallbacksRunInTheFramePollNeverInsideSend) {
  fake_->SetResponder([](const HttpRequest& r) { return ZovTest::FakeHttpClient::Ok("answer:" + r.url); });
  std::vector<std::string> got;
  Http::Send(Req("a"), [&](const HttpResponse& r) {
    got.push_back(r.body);
    // Starting another request from a completion works; it is answered on a later poll.
    Http::Send(Req("b"), [&](const HttpResponse& r2) { got.push_back(r2.body); });
  });
  // Send has returned without an answer, so a caller can finish its own setup after Send before
  // its callback can run.
  EXPECT_TRUE(got.empty());
  StepFrame();
  EXPECT_EQ(got, (std::vector<std::string>{"answer:a"}));
  StepFrame();
  EXPECT_EQ(got, (std::vector<std::string>{"answer:a", "answer:b"}));
}

TEST_F(HttpServiceTest, DeadlineAbortsTheTransportAndAbortSilencesTheCallback) {
  int timeouts = 0;
  bool abortedCalled = false;
  Http::Send(Req("slow", 15), [&](const HttpResponse& r) {
    EXPECT_TRUE(r.timedOut);
    ++timeouts;
  });
  const auto id = Http::Send(Req("gone", 15),
                             [&](const HttpResponse&) { abortedCalled = true; });
  Http::Abort(id);
  // Aborting reaches the transport at once, without waiting for a frame, and the request keeps its
  // place in the list.
  EXPECT_TRUE(fake_->Requests()[1].aborted);
  // Stops just short of the 15 seconds, so that the single frame after it is the one that crosses
  // the deadline.
  RunFor(14.98);
  EXPECT_EQ(timeouts, 0);
  StepFrame();
  EXPECT_EQ(timeouts, 1);
  EXPECT_TRUE(fake_->Requests()[0].aborted);
  // An answer arriving after the deadline is not delivered twice.
  fake_->Respond(0, ZovTest::FakeHttpClient::Ok("late"));
  StepFrames(3);
  EXPECT_EQ(timeouts, 1);
  EXPECT_FALSE(abortedCalled);
}

// A run whose loop clock races ahead of the servers' time gives the
// transports the wall clock: the loop's seconds then never time a request out.
TEST_F(HttpServiceTest, DeadlinesCountOnTheTransportClockOnceARunSetsOne) {
  // The clock starts far from the loop's time, so the deadline lies at 515 and mixing up the two
  // clocks would show.
  double wall = 500.0;
  Engine::Net::SetTransportClock([&] { return wall; });
  // The clock function refers to the local variable wall, so it must not stay installed after the
  // test returns. This object is declared later than wall and is destroyed first, which clears the
  // clock in time on every way out.
  struct Restore {
    ~Restore() { Engine::Net::SetTransportClock({}); }
  } restore;
  int timeouts = 0;
  Http::Send(Req("slow", 15), [&](const HttpResponse& r) { timeouts += r.timedOut ? 1 : 0; });
  // 60 loop seconds are four times the timeout, but the wall clock has not moved. The steps below
  // take it to 514.9 and then to 515.1, past the deadline.
  RunFor(60);
  EXPECT_EQ(timeouts, 0);
  wall += 14.9;
  StepFrame();
  EXPECT_EQ(timeouts, 0);
  wall += 0.2;
  StepFrame();
  EXPECT_EQ(timeouts, 1);
  // Setting an empty function hands the time back to the loop's real-time clock.
  Engine::Net::SetTransportClock({});
  EXPECT_DOUBLE_EQ(Engine::Net::TransportNow(), Engine::FrameLoop::Main().Time().realtimeSinceStartup);
}

TEST_F(HttpServiceTest, ResetAbortsWhatIsRunning) {
  bool called = false;
  Http::Send(Req("x"), [&](const HttpResponse&) { called = true; });
  EXPECT_EQ(Http::ActiveCount(), 1u);
  // A reset drops running requests silently: the transport is told to abort, but the callback is
  // not called even with a failure, as what it refers to may be going away too.
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(Http::ActiveCount(), 0u);
  EXPECT_TRUE(fake_->Requests()[0].aborted);
  EXPECT_FALSE(called);
}

}  // namespace
