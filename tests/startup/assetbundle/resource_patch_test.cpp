// The patch run over a fake transport that writes each answer to its file,
// as the real one does: the order of the downloads, the progress reports the
// patch page hears, one failure among several, and the tutorial video.
#include "startup/assetbundle/resource_patch.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/x/x_file_manager.h"
#include "data/records/account_records.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/application.h"
#include "platform/engine/routine.h"
#include "platform/net/http.h"
#include "startup/assetbundle/bundle_info.h"
#include "startup/assetbundle/downloader.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/assetbundle/resources.h"
#include "startup/intro/intro_popups.h"
#include "ui/content/intro/ui_popup_patch.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Assetbundle::BundleInfo;
using Zov::Assetbundle::ResourcePatch;
using Zov::Assetbundle::Resources;
using Zov::X::XFileManager;
using Progress = ResourcePatch::Progress;

// The same size and seed give the same bytes in each run, so a hash taken from them fits what the
// fake server writes later. With seed 3 the values begin 3, 20, 37. Bundle passes the length of
// the name as seed.
std::string PatchBytes(size_t size, int seed) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 17 + static_cast<size_t>(seed)) % 253);
  return bytes;
}

struct Report {
  Progress state;
  int32_t total;
  int32_t current;
  std::string name;
  float progress;
};

// Runs patches with no network: Bundle fills both the registry and served_, the responder answers
// from served_, and Patch drives the loop frame by frame. Tests that need other answers replace
// the responder.
class ResourcePatchTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The process id keeps two test processes that run at once in different folders. Tests of one
    // process can get the same path, so leftovers are removed before the folder is made.
    dir_ = std::filesystem::temp_directory_path() /
           ("zov_patch_" + std::to_string(::getpid()) + "_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Engine::Application::SetPersistentDataPath(dir_.string());
    Resources::Instance().IsPatchMode = true;
    fake_ = ZovTest::FakeHttpClient::Install();
    // Answers as the real transport does: a download's body becomes its file.
    fake_->SetResponder([this](const Engine::Net::HttpRequest& request) -> std::optional<Engine::Net::HttpResponse> {
      // An address missing from served_ gets HTTP 500; this is how a bundle added with
      // served=false fails.
      auto it = served_.find(request.url);
      if (it == served_.end()) return ZovTest::FakeHttpClient::HttpError(500, "HTTP/1.1 500 Internal Server Error");
      if (!request.downloadPath.empty()) {
        std::ofstream(request.downloadPath, std::ios::binary) << it->second;
      }
      auto ok = ZovTest::FakeHttpClient::Ok("");
      // The answer's own body stays empty because the bytes went to the file, so the size has to
      // be given through these two counts.
      ok.receivedBytes = it->second.size();
      ok.contentLength = static_cast<int64_t>(it->second.size());
      return ok;
    });
  }
  void TearDown() override {
    LoopFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }

  // Registers a bundle that is already marked for download and, if served, puts matching bytes
  // behind its address, so a patch can start without a preparation.
  void Bundle(const std::string& name, size_t size, bool served = true) {
    const std::string bytes = PatchBytes(size, static_cast<int>(name.size()));
    auto info = std::make_shared<BundleInfo>();
    info->bundle_name = name;
    // A Hash128 holds 16 bytes, which is 32 hex digits, so the 40 digits of the SHA-1 are cut to
    // their first 32.
    info->hash = *Engine::Hash128::Parse(XFileManager::GetSHA1HashString(bytes).substr(0, 32));
    info->filesize = static_cast<int64_t>(size);
    info->url = "http://patch/" + name;
    info->needDownload = true;
    Resources::Instance()._serverBundleInfoList.Add(info);
    if (served) served_[info->url] = bytes;
  }
  // With the file in place the patch asks for no video, so a test sees the requests for its
  // bundles alone.
  void VideoOnDevice() { std::ofstream(dir_ / "tutorial_video.mp4") << "video"; }

  // Runs a patch to its callback; the reports the listener heard.
  std::vector<Report> Patch(std::optional<std::pair<bool, std::string>>& result) {
    std::vector<Report> reports;
    auto patch = ResourcePatch::Create();
    Engine::Routines::Start(patch->BeginPatch(
        [&](bool ok, const std::string& message) {
          EXPECT_FALSE(result.has_value()) << "the patch ends once";
          result = std::make_pair(ok, message);
        },
        [&](Progress state, int32_t total, int32_t current, const std::string& name, float progress) {
          reports.push_back(Report{state, total, current, name, progress});
        }));
    // The limit of 200 frames keeps a patch that never ends from hanging the test; the result then
    // stays empty for the caller to notice.
    for (int i = 0; i < 200 && !result; ++i) StepFrame();
    StepFrames(3);
    return reports;
  }
  std::vector<std::string> RequestedUrls() const {
    std::vector<std::string> urls;
    for (const auto& r : fake_->Requests()) urls.push_back(r.request.url);
    return urls;
  }

  std::filesystem::path dir_;
  std::shared_ptr<ZovTest::FakeHttpClient> fake_;
  std::map<std::string, std::string> served_;
};

// 10485760 bytes is 10 * 1024 * 1024. At this size big goes to the background and starts first;
// mid, one byte smaller, stays in the foreground queue and comes last there, after the bundles of
// 100 and 300 bytes.
TEST_F(ResourcePatchTest, LargeBundlesStartInTheBackgroundFirstThenTheRestOneByOneSmallestFirst) {
  Bundle("mid", 10485759);
  Bundle("big", 10485760);
  Bundle("small", 300);
  Bundle("tiny", 100);
  VideoOnDevice();
  std::optional<std::pair<bool, std::string>> result;
  const auto reports = Patch(result);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, std::make_pair(true, std::string()));
  EXPECT_EQ(RequestedUrls(), (std::vector<std::string>{"http://patch/big", "http://patch/tiny", "http://patch/small",
                                                        "http://patch/mid"}));
  EXPECT_TRUE(fake_->Requests()[0].request.resume);   // the background service's download
  EXPECT_FALSE(fake_->Requests()[1].request.resume);  // foreground ones
  for (const auto& info : Resources::Instance()._serverBundleInfoList) {
    EXPECT_TRUE(info->is_cached) << info->bundle_name << ": " << info->error;
    EXPECT_TRUE(Resources::Instance().isCached(info->bundle_name)) << info->bundle_name;
  }
  ASSERT_GE(reports.size(), 3u);
  EXPECT_EQ(reports.front().state, Progress::PatchStart);
  EXPECT_EQ(reports.front().total, 4);
  EXPECT_EQ(reports.back().state, Progress::PatchFinish);
  // The closing report carries no count: its total is 0, not the 4 of the first report.
  EXPECT_EQ(reports.back().total, 0);
  // Each finished download is told once at 1.0 with the count before it.
  std::vector<std::tuple<int32_t, std::string>> finished;
  for (size_t i = 1; i + 1 < reports.size(); ++i) {
    EXPECT_EQ(reports[i].state, Progress::PatchUpdate);
    if (!reports[i].name.empty() && reports[i].progress == 1.0f) finished.emplace_back(reports[i].current, reports[i].name);
  }
  // Equal pairs are tolerated: sorting puts them side by side, and unique keeps one of them.
  std::sort(finished.begin(), finished.end());
  finished.erase(std::unique(finished.begin(), finished.end()), finished.end());
  ASSERT_EQ(finished.size(), 4u);
  // The sort went by count first, so the four entries must read 0, 1, 2, 3; a count used twice or
  // left out fails here.
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(std::get<0>(finished[static_cast<size_t>(i)]), i);
}

// The sizes 100, 200 and 300 put broken in the middle, so one download ends before the failure and
// one starts after it.
TEST_F(ResourcePatchTest, OneFailedDownloadStillWaitsForTheOthersAndEndsWithTheFailureText) {
  Bundle("first", 100);
  Bundle("broken", 200, /*served=*/false);
  Bundle("last", 300);
  VideoOnDevice();
  ZovTest::LogCapture log;
  std::optional<std::pair<bool, std::string>> result;
  Patch(result);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->first);
  EXPECT_EQ(result->second, Zov::Extension::ToLocalize(102996));
  EXPECT_EQ(fake_->Requests().size(), 3u);
  // The 1 is the count of downloads that came before broken, out of 3.
  EXPECT_TRUE(log.Has("Patch Download Fail broken 1 / 3"));
  EXPECT_TRUE(Resources::Instance().isCached("last"));
  EXPECT_FALSE(Resources::Instance().isCached("broken"));
}

// No bundle is registered and the video is on the device, so even the start and finish reports are
// left out.
TEST_F(ResourcePatchTest, WithNothingToDownloadThePatchEndsAtOnceWithoutReports) {
  VideoOnDevice();
  std::optional<std::pair<bool, std::string>> result;
  const auto reports = Patch(result);
  EXPECT_EQ(result, std::make_pair(true, std::string()));
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(fake_->Requests().empty());
}

TEST_F(ResourcePatchTest, AMissingVideoComesFromTheMoviesAddressWithItsHashAsCacheRecord) {
  auto status = std::make_shared<Zov::Data::Source::Packet::ServerStatus>();
  status->movies_url = "http://cdn/movies";
  // The movies address is read from the stored server status, so it has to be in the store before
  // the patch starts.
  Zov::Data::Manager::UpdateSourceData({status});
  served_["http://cdn/movies/tutorial_video.mp4"] = "the video bytes";
  std::optional<std::pair<bool, std::string>> result;
  const auto reports = Patch(result);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->first);
  EXPECT_EQ(RequestedUrls(), std::vector<std::string>{"http://cdn/movies/tutorial_video.mp4"});
  ASSERT_FALSE(reports.empty());
  // The video counts as a download like a bundle: with no bundle registered the total is 1.
  EXPECT_EQ(reports.front().total, 1);
  EXPECT_TRUE(Zov::Assetbundle::ResourceManager::Instance()->HasTutorialVideo());
  std::ifstream marker(dir_ / "tutorial_video.mp4.info");
  std::string text((std::istreambuf_iterator<char>(marker)), std::istreambuf_iterator<char>());
  // The video's marker holds the whole SHA-1 of 40 digits, not the 32 that a bundle's hash is cut
  // to.
  EXPECT_EQ(text, "{\"hash\":\"" + XFileManager::GetSHA1HashString("the video bytes") + "\"}");
}


// The stall rule counts only time without progress: a download whose progress
// keeps rising, however slowly, outlives 120 s; one that stops rising then
// fails 120 s later.
TEST_F(ResourcePatchTest, TheStallLimitCountsOnlyTimeWithoutProgress) {
  fake_->SetResponder(nullptr);  // answers come from the test
  Bundle("slow", 1000);
  auto info = Resources::Instance()._serverBundleInfoList.Find("slow");
  std::optional<bool> done;
  Engine::Routines::Start(Resources::Instance().DownloadBundleFile(info, nullptr, [&](bool ok) { done = ok; }));
  StepFrame();
  ASSERT_EQ(fake_->Requests().size(), 1u);
  // 200 s go well past the limit of 120 s, yet the file has reached just 200 of its 1000 bytes.
  for (int second = 1; second <= 200; ++second) {  // one byte every second
    fake_->Progress(0, static_cast<uint64_t>(second), 1000);
    RunFor(1.0, 0.25);
  }
  EXPECT_FALSE(done.has_value());
  // The last byte came one second before the loop above ended, so this brings the pause to about
  // 120 s, and the next 2 s carry it past the limit.
  RunFor(119.0, 0.25);
  EXPECT_FALSE(done.has_value());
  RunFor(2.0, 0.25);
  EXPECT_EQ(done, false);
  EXPECT_EQ(info->error, "AssetBundle Download failed = slow");
  // Giving up must also stop the request, or the transport would go on with a download nobody
  // waits for.
  EXPECT_TRUE(fake_->Requests()[0].aborted);
}

// Three results to keep apart: the header's number, 0 when a good answer has no Content-Length,
// and -1 for an error. 123456789012 does not fit in 32 bits, so a narrower type on the way would
// show.
TEST_F(ResourcePatchTest, AFileSizeIsTheContentLengthOfAHeadAndMinusOneOnAnError) {
  fake_->SetResponder([](const Engine::Net::HttpRequest& request) -> std::optional<Engine::Net::HttpResponse> {
    EXPECT_EQ(request.method, Engine::Net::HttpMethod::Head);
    if (request.url == "http://cdn/broken") return ZovTest::FakeHttpClient::HttpError(404, "HTTP/1.1 404 Not Found");
    auto ok = ZovTest::FakeHttpClient::Ok("");
    if (request.url == "http://cdn/video") ok.headers.push_back({"Content-Length", "123456789012"});
    return ok;
  });
  auto manager = Zov::Assetbundle::ResourceManager::Instance();
  const struct {
    const char* url;
    int64_t size;
  } cases[] = {{"http://cdn/video", 123456789012}, {"http://cdn/bare", 0}, {"http://cdn/broken", -1}};
  for (const auto& c : cases) {
    std::optional<int64_t> size;
    Engine::Routines::Start(manager->GetFileSize(c.url, [&](int64_t s) { size = s; }));
    StepFrames(3);
    EXPECT_EQ(size, c.size) << c.url;
  }
}

// A HEAD that the server takes and never answers (a rerun after a kill in the
// middle of the video's download met one) ends on its own time-out, as a
// size that cannot be asked: the patch question goes on instead of waiting
// for the transport's stall rule two minutes later.
TEST_F(ResourcePatchTest, AFileSizeNeverAnsweredIsMinusOneAfterItsOwnTimeOut) {
  fake_->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
  auto manager = Zov::Assetbundle::ResourceManager::Instance();
  std::optional<int64_t> size;
  Engine::Routines::Start(manager->GetFileSize("http://cdn/video", [&](int64_t s) { size = s; }));
  RunFor(Zov::Assetbundle::Downloader::kSizeTimeOut - 1.0, 0.25);
  EXPECT_FALSE(size.has_value()) << "the size was given up before its time-out";
  RunFor(2.0, 0.25);
  EXPECT_EQ(size, -1);
  ASSERT_EQ(fake_->Requests().size(), 1u);
  // The same limit is handed to the transport with the request, and the count of one above shows
  // there was no second try.
  EXPECT_EQ(fake_->Requests()[0].request.timeoutSeconds, Zov::Assetbundle::Downloader::kSizeTimeOut);
}

// Sizes come from the server's bundle header and a HEAD answer: summed past
// the range they stay at its end, so the patch still asks before a download
// it cannot hold (a wrapped, negative sum asked nothing and went on).
TEST_F(ResourcePatchTest, SizesListedAtTheEndOfTheirRangeAddUpToTheLargestSizeAndStillAsk) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  Bundle("first", 10);
  Bundle("second", 10);
  // The list holds the registry's own objects, so the new size counts in the sum. Two times kMost
  // - 5 in plain 64-bit arithmetic would wrap to -12.
  for (const auto& info : Resources::Instance().GetDownloadList()) info->filesize = kMost - 5;
  EXPECT_EQ(Resources::Instance().GetNeedDownloadSize(), kMost);

  // Cleared so that the sum is the 10 bytes of one bundle plus the video, whose HEAD answer claims
  // kMost.
  Resources::Instance()._serverBundleInfoList.Clear();
  Bundle("only", 10);
  fake_->SetResponder([](const Engine::Net::HttpRequest& request) -> std::optional<Engine::Net::HttpResponse> {
    auto ok = ZovTest::FakeHttpClient::Ok("");
    if (request.method == Engine::Net::HttpMethod::Head) ok.headers.push_back({"Content-Length", std::to_string(kMost)});
    return ok;
  });
  int64_t measured = 0;
  Engine::Routines::Start(Zov::Scene::Intro::MeasurePatchDownload([&measured](int64_t bytes) { measured = bytes; }));
  StepFrames(5);
  EXPECT_EQ(measured, kMost) << "the video's size is added at the end of the range, never wrapped";
  EXPECT_TRUE(Zov::Scene::Ui::Content::Intro::UiPopupPatch::AsksFor(measured)) << "the popup asks";
}

}  // namespace
