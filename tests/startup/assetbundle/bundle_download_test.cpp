// Bundle downloads into the data folder against a loopback server: the cache
// marker follows only a checked file, the stall rule runs on the loop's clock,
// large bundles go through the background service (taken over after a
// restart, continued with a range after a cut), and a process killed while a
// bundle is written never leaves a marker that does not match its file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/x/x_file_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/routine.h"
#include "platform/engine/zip_archive.h"
#include "platform/net/background_downloads.h"
#include "platform/net/http.h"
#include "startup/assetbundle/bundle_info.h"
#include "startup/assetbundle/foreground_download.h"
#include "startup/assetbundle/resources.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"

namespace {

using Zov::Assetbundle::BundleInfo;
using Zov::Assetbundle::Resources;
using Zov::X::XFileManager;
using ZovTest::LoopbackReply;

// The manifest hash of a bundle's bytes: the first 128 bits of their SHA-1.
Engine::Hash128 ManifestHash(const std::string& bytes) {
  std::string sha1 = XFileManager::GetSHA1HashString(bytes);
  return *Engine::Hash128::Parse(sha1.substr(0, 32));
}

std::string Bytes(size_t size, int seed) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + static_cast<size_t>(seed) * 7) % 251);
  return bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::filesystem::path TempFolder(const char* what) {
  auto dir = std::filesystem::temp_directory_path() /
             (std::string(what) + "_" + std::to_string(::getpid()) + "_" +
              std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class BundleDownloadTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    dir_ = TempFolder("zov_bundle_dl");
    Engine::Application::SetPersistentDataPath(dir_.string());
    Resources::Instance().IsPatchMode = true;
  }
  void TearDown() override {
    LoopFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }

  // Registers a bundle whose manifest entry describes `bytes`, served at /b/<name>.
  std::shared_ptr<BundleInfo> Register(const std::string& name, const std::string& bytes) {
    auto info = std::make_shared<BundleInfo>();
    info->bundle_name = name;
    info->hash = ManifestHash(bytes);
    info->filesize = static_cast<int64_t>(bytes.size());
    info->url = server_.BaseUrl() + "/b/" + name;
    info->needDownload = true;
    Resources::Instance()._serverBundleInfoList.Add(info);
    return info;
  }

  // Runs a routine to its end on the loop; false when real time ran out.
  bool Run(Engine::Routine routine, double realSeconds = 20.0) {
    auto handle = Engine::Routines::Start(std::move(routine));
    return ZovTest::PumpUntil(Clock(), [&] { return !Engine::Routines::IsRunning(handle); }, realSeconds, 0.01);
  }

  std::filesystem::path Marker(const std::string& name) const { return dir_ / (name + ".info"); }

  std::filesystem::path dir_;
  ZovTest::LoopbackHttpServer server_;
};

TEST_F(BundleDownloadTest, ADownloadedBundleIsCheckedRenamedIntoPlaceAndThenMarkedCached) {
  std::string zipPath = (dir_ / "source.zip").string();
  {
    auto writer = Engine::ZipWriter::Create(zipPath, 6, "", nullptr);
    ASSERT_TRUE(writer);
    writer->AddFile("texts/hello.txt", "hello from the bundle");
    ASSERT_TRUE(writer->Close());
  }
  const std::string bytes = ReadFile(zipPath);
  std::filesystem::remove(zipPath);
  server_.Handle("/b/ui", LoopbackReply::Text(bytes));
  auto info = Register("ui", bytes);
  auto& res = Resources::Instance();
  EXPECT_FALSE(res.isCached("ui"));

  std::vector<float> progress;
  std::optional<bool> done;
  ASSERT_TRUE(Run(res.DownloadBundleFile(info, [&](float p) { progress.push_back(p); },
                                         [&](bool ok) { done = ok; })));
  ASSERT_EQ(done, true) << info->error;
  EXPECT_TRUE(info->is_cached);
  EXPECT_FALSE(info->needDownload);
  EXPECT_TRUE(info->error.empty());
  EXPECT_TRUE(ReadFile(dir_ / "ui") == bytes);
  EXPECT_EQ(ReadFile(Marker("ui")), "{\"hash\":\"" + info->hash.ToString() + "\"}");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "ui.download"));
  EXPECT_TRUE(res.isCached("ui"));
  for (float p : progress) {
    EXPECT_GE(p, 0.0f);
    EXPECT_LE(p, 1.0f);
  }

  // The stored bundle loads, and its text asset is read through a request.
  auto op = res.LoadAssetSync("ui", "texts/hello", Zov::Assetbundle::AssetType::TextAsset);
  ASSERT_TRUE(op->IsDone());
  auto text = op->GetAsset<Engine::TextAsset>();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "hello from the bundle");
  res.Update();
  EXPECT_TRUE(res._assetBundleLoadOperationWaitList.empty());
}

// Two bundles fetched one after the other, as the patch fetches them.
Engine::Routine DownloadTwoInARow(std::shared_ptr<BundleInfo> first, std::shared_ptr<BundleInfo> second,
                                  std::shared_ptr<std::vector<bool>> results) {
  std::function<void(float)> noProgress;
  std::function<void(bool)> onComplete = [results](bool ok) { results->push_back(ok); };
  {
    auto step = Resources::Instance().DownloadBundleFile(first, noProgress, onComplete);
    co_await std::move(step);
  }
  {
    auto step = Resources::Instance().DownloadBundleFile(second, noProgress, onComplete);
    co_await std::move(step);
  }
}

// The next bundle's request leaves in the frame the previous bundle was
// checked and stored in: at that frame's end, with nothing driving the
// transport since, the server already holds it.
TEST_F(BundleDownloadTest, TheNextBundlesRequestLeavesInTheFrameThePreviousOneWasStored) {
  const std::string a = Bytes(300000, 1), b = Bytes(200000, 2);
  server_.Handle("/b/a", LoopbackReply::Text(a));
  server_.Handle("/b/b", LoopbackReply::Text(b));
  auto infoA = Register("a", a);
  auto infoB = Register("b", b);
  auto& loop = Engine::FrameLoop::Main();
  int64_t storedFrame = -1;
  Resources::SetStoreStageHookForTests([&](std::string_view stage) {
    if (stage == "marked" && storedFrame < 0) storedFrame = loop.Time().frameCount;
  });
  std::optional<bool> secondSentInThatFrame;
  const auto check = loop.Subscribe(Engine::Phase::EndOfFrame, [&] {
    if (storedFrame == loop.Time().frameCount && !secondSentInThatFrame) {
      secondSentInThatFrame = server_.WaitForRequests(2, 2.0);
    }
  });
  auto results = std::make_shared<std::vector<bool>>();
  const bool ran = Run(DownloadTwoInARow(infoA, infoB, results));
  loop.Unsubscribe(check);
  Resources::SetStoreStageHookForTests(nullptr);
  ASSERT_TRUE(ran);
  EXPECT_EQ(*results, (std::vector<bool>{true, true}));
  ASSERT_GE(storedFrame, 0);
  EXPECT_EQ(secondSentInThatFrame, true);
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/b/a");
  EXPECT_EQ(requests[1].path, "/b/b");
  EXPECT_TRUE(ReadFile(dir_ / "a") == a);
  EXPECT_TRUE(ReadFile(dir_ / "b") == b);
  EXPECT_TRUE(Resources::Instance().isCached("a"));
  EXPECT_TRUE(Resources::Instance().isCached("b"));
}

TEST_F(BundleDownloadTest, BytesThatDoNotMatchTheManifestAreNeitherKeptNorMarkedAndAreFetchedAgain) {
  const std::string good = Bytes(50000, 1);
  const struct {
    const char* name;
    std::string served;
  } cases[] = {
      {"other bytes of the same size", Bytes(50000, 2)},
      {"a shorter file", good.substr(0, 40000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An old, cached copy of the bundle: the new download replaces it or nothing.
    { std::ofstream(dir_ / "ui", std::ios::binary) << "old"; }
    { std::ofstream(Marker("ui")) << "{\"hash\":\"old\"}"; }
    server_.Handle("/b/ui", LoopbackReply::Text(c.served));
    auto info = Register("ui", good);
    ZovTest::LogCapture log;
    std::optional<bool> done;
    ASSERT_TRUE(Run(Resources::Instance().DownloadBundleFile(info, nullptr, [&](bool ok) { done = ok; })));
    EXPECT_EQ(done, false);
    EXPECT_EQ(info->error, "AssetBundle Save failed");
    EXPECT_FALSE(info->is_cached);
    EXPECT_TRUE(info->needDownload);
    EXPECT_FALSE(std::filesystem::exists(Marker("ui")));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "ui.download"));
    EXPECT_TRUE(log.Has("AssetBundle Save failed. ui   hash=" + info->hash.ToString() + "   path=" + (dir_ / "ui").string()));
  }
  // The next try gets the right bytes.
  server_.Handle("/b/ui", LoopbackReply::Text(good));
  auto info = Register("ui", good);
  std::optional<bool> done;
  ASSERT_TRUE(Run(Resources::Instance().DownloadBundleFile(info, nullptr, [&](bool ok) { done = ok; })));
  EXPECT_EQ(done, true);
  EXPECT_TRUE(Resources::Instance().isCached("ui"));
}

// 120 s of the loop's clock without progress end a foreground download; the
// server never answers, and no real time passes.
TEST_F(BundleDownloadTest, AForegroundDownloadWithoutProgressFor120SecondsFails) {
  server_.Handle("/b/ui", LoopbackReply::Silent());
  auto info = Register("ui", Bytes(1000, 1));
  std::optional<bool> done;
  auto handle = Engine::Routines::Start(Resources::Instance().DownloadBundleFile(info, nullptr, [&](bool ok) { done = ok; }));
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return server_.RequestCount() == 1; }));
  RunFor(118.0, 0.5);
  EXPECT_FALSE(done.has_value());
  RunFor(3.0, 0.5);
  ASSERT_EQ(done, false);
  EXPECT_FALSE(Engine::Routines::IsRunning(handle));
  EXPECT_EQ(info->error, "AssetBundle Download failed = ui");
  EXPECT_FALSE(std::filesystem::exists(Marker("ui")));
  EXPECT_EQ(Engine::Net::Http::ActiveCount(), 0u);
  server_.ReleaseSilent();
}

// An answer without a length (chunked) shows no progress ratio; bytes that
// keep arriving still count as progress, so pauses that add up to more than
// the stall limit do not end it.
TEST_F(BundleDownloadTest, AChunkedAnswerThatKeepsArrivingIsNotAStall) {
  const std::string bytes = Bytes(1000, 3);
  server_.Handle("/b/chunked", LoopbackReply::Trickle(bytes, 100));
  auto download = Zov::Assetbundle::ForegroundDownload::Start(server_.BaseUrl() + "/b/chunked",
                                                             (dir_ / "chunked.download").string());
  auto ok = std::make_shared<bool>(false);
  auto handle = Engine::Routines::Start(Zov::Assetbundle::ForegroundDownload::Follow(download, nullptr, 120.0, ok));
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return server_.RequestCount() == 1; }));
  for (uint64_t piece = 1; piece <= 10 && !download->isDone(); ++piece) {
    server_.ReleaseSilent();
    ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return download->received() >= piece * 100 || download->isDone() || download->isReleased(); }))
        << piece;
    if (piece < 10) RunFor(30.0, 0.5);  // 270 s in all, never 120 s without a byte
  }
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return !Engine::Routines::IsRunning(handle); }));
  EXPECT_TRUE(*ok);
  EXPECT_EQ(ReadFile(dir_ / "chunked.download"), bytes);
}

// The header's size caps the transfer: a server sending more than it
// promised is cut off at once, without its surplus reaching the disk.
TEST_F(BundleDownloadTest, AServerSendingMoreThanTheHeadersSizeIsCutOffAtThatSize) {
  const std::string bytes = Bytes(1000, 4);
  server_.Handle("/b/big", LoopbackReply::Trickle(bytes, 100));
  auto info = Register("big", bytes.substr(0, 250));
  std::optional<bool> done;
  Engine::Routines::Start(Resources::Instance().DownloadBundleFile(info, nullptr, [&](bool ok) { done = ok; }));
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return server_.RequestCount() == 1; }));
  for (int piece = 0; piece < 3; ++piece) server_.ReleaseSilent();  // 300 bytes of the 1000
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return done.has_value(); }, 5.0));
  EXPECT_EQ(done, false);
  EXPECT_EQ(info->error, "AssetBundle Download failed = big");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "big"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "big.download"));
  EXPECT_FALSE(std::filesystem::exists(Marker("big")));
  server_.Stop();
}

// A large bundle's background download outlives the process: the next run
// takes the listed download over, and a cut one continues with a range.
TEST_F(BundleDownloadTest, ABackgroundDownloadIsTakenOverAfterARestartAndContinuedAfterACut) {
  const std::string bytes = Bytes(400000, 3);
  std::atomic<int> calls{0};
  server_.Handle("/b/big", [&](const ZovTest::RecordedRequest&) {
    const int n = calls++;
    if (n == 0) return LoopbackReply::Silent();
    if (n == 1) return LoopbackReply::CutBody(bytes, 150000);
    return LoopbackReply::Text(bytes);
  });
  auto info = Register("big", bytes);
  auto first = Engine::Routines::Start(Resources::Instance().DownloadBundleFileBackground(info, nullptr));
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return server_.RequestCount() == 1; }));
  // The process ends here, its download still listed.
  Engine::Routines::Stop(first);
  Engine::Net::BackgroundDownloads::ForgetForRestart();
  server_.ReleaseSilent();

  std::optional<bool> done;
  ASSERT_TRUE(Run(Resources::Instance().DownloadBundleFileBackground(info, [&](bool ok) { done = ok; })));
  EXPECT_EQ(done, false);  // the taken-over download was cut
  EXPECT_EQ(info->error, "AssetBundle Download failed = big");
  EXPECT_EQ(server_.RequestCount(), 2u);

  done.reset();
  ASSERT_TRUE(Run(Resources::Instance().DownloadBundleFileBackground(info, [&](bool ok) { done = ok; })));
  ASSERT_EQ(done, true) << info->error;
  EXPECT_TRUE(ReadFile(dir_ / "big") == bytes);
  EXPECT_TRUE(Resources::Instance().isCached("big"));
  EXPECT_TRUE(Engine::Net::BackgroundDownloads::Current().empty());
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 3u);
  const std::string range = requests[2].Header("Range");
  ASSERT_EQ(range.rfind("bytes=", 0), 0u);
  EXPECT_GT(std::stoull(range.substr(6)), 0u);
}

// A bundle whose dependency failed to load: the asynchronous request ends on
// the next step with the dependency's error and gives no asset.
TEST_F(BundleDownloadTest, AnAssetRequestEndsWithTheErrorOfAFailedDependency) {
  auto& res = Resources::Instance();
  auto base = Register("base", "x");
  auto ui = Register("ui", "y");
  ui->dependencies = {"base"};
  { std::ofstream(dir_ / "ui", std::ios::binary) << "not a zip"; }
  auto op = res.LoadAssetAsync("ui", "texts/hello", Zov::Assetbundle::AssetType::TextAsset);
  EXPECT_FALSE(op->IsDone());
  ASSERT_EQ(res._assetBundleLoadOperationWaitList.size(), 1u);
  res.Update();
  EXPECT_TRUE(res._assetBundleLoadOperationWaitList.empty());
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(op->GetAsset<Engine::TextAsset>());
  auto* async = dynamic_cast<Zov::Assetbundle::AssetBundleLoadAssetAsync*>(op.get());
  ASSERT_TRUE(async);
  EXPECT_EQ(async->Error(), "LoadBundleInternal Failed!!!   base");
  std::string error;
  EXPECT_FALSE(res.GetLoadedAssetBundle("ui", error));
  EXPECT_EQ(error, "LoadBundleInternal Failed!!!   base");

  // Outside patch mode requests are done at once and read the built-in resources.
  res.IsPatchMode = false;
  EXPECT_FALSE(res.LoadBundleSync("ui"));
  auto plain = res.LoadAssetAsync("ui", "nothing", Zov::Assetbundle::AssetType::TextAsset);
  EXPECT_TRUE(plain->IsDone());
  EXPECT_FALSE(plain->GetAsset<Engine::TextAsset>());
  EXPECT_TRUE(res._assetBundleLoadOperationWaitList.empty());
}

// The registry is a static that a reset replaces. A request a caller still
// holds then reads nothing of the registry that went: it gives no asset and
// counts as done, so a routine waiting on it ends.
TEST_F(BundleDownloadTest, ARequestHeldPastItsRegistryGivesNoAssetAndIsDone) {
  {
    auto writer = Engine::ZipWriter::Create((dir_ / "ui").string(), 6, "", nullptr);
    ASSERT_TRUE(writer);
    writer->AddFile("texts/hello.txt", "hello");
    ASSERT_TRUE(writer->Close());
  }
  Register("ui", ReadFile(dir_ / "ui"));
  auto& res = Resources::Instance();
  auto sync = res.LoadAssetSync("ui", "texts/hello", Zov::Assetbundle::AssetType::TextAsset);
  ASSERT_TRUE(sync->GetAsset<Engine::TextAsset>());
  auto async = res.LoadAssetAsync("ui", "texts/hello", Zov::Assetbundle::AssetType::TextAsset);
  EXPECT_FALSE(async->IsDone());  // its first step is the next frame's

  Engine::StaticReset::ResetAll();
  EXPECT_FALSE(sync->GetAsset<Engine::TextAsset>());
  EXPECT_TRUE(sync->IsDone());
  EXPECT_TRUE(async->IsDone()) << "the registry that would step it is gone";
  EXPECT_FALSE(async->GetAsset<Engine::TextAsset>());
}

// A child process writes bundle versions one after the other and is killed
// at a point chosen per trial: inside the download's writes, at each stage of
// moving the file into place, or at a random moment. Whatever it left, a
// bundle marked cached is the file its marker names.
TEST(BundleCacheCrashTest, AKilledWriterNeverLeavesAMarkerThatDoesNotMatchItsFile) {
  const auto dir = TempFolder("zov_bundle_crash");
  Engine::Application::SetPersistentDataPath(dir.string());
  const std::string versions[2] = {Bytes(96 * 1024, 5), Bytes(80 * 1024, 6)};
  const std::string hashes[2] = {ManifestHash(versions[0]).ToString(), ManifestHash(versions[1]).ToString()};
  constexpr size_t kChunk = 8192;
  const char* stages[] = {"verified", "renamed", "marked"};
  constexpr int kWritePoints = 10;  // kill points inside the writes
  constexpr int kPoints = kWritePoints + 3 + 1;  // ... then the stages, then a random moment
  std::mt19937 random(12345);
  int marked = 0;
  for (int trial = 0; trial < 100; ++trial) {
    const int point = trial % kPoints;
    const int versionsBefore = static_cast<int>(random() % 3);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      BundleInfo info;
      info.bundle_name = "ui";
      for (int k = 0;; ++k) {
        const bool last = k == versionsBefore;
        if (last && point >= kWritePoints && point < kWritePoints + 3) {
          const std::string stage = stages[point - kWritePoints];
          Resources::SetStoreStageHookForTests([stage](std::string_view s) {
            if (s == stage) ::raise(SIGKILL);
          });
        }
        const std::string& bytes = versions[(trial + k) % 2];
        info.hash = ManifestHash(bytes);
        info.filesize = static_cast<int64_t>(bytes.size());
        const std::string temp = Resources::DownloadPath("ui");
        // As a download writes it: in pieces, straight into the temporary file.
        XFileManager::RemoveCacheFile("ui");
        FILE* file = std::fopen(temp.c_str(), "wb");
        if (!file) ::_exit(2);
        for (size_t at = 0, n = 0; at < bytes.size(); at += kChunk, ++n) {
          std::fwrite(bytes.data() + at, 1, std::min(kChunk, bytes.size() - at), file);
          std::fflush(file);
          if (last && point == static_cast<int>(n)) ::raise(SIGKILL);
        }
        std::fclose(file);
        Resources::Instance().StoreDownloadedBundle(info, temp);
        if (last && point < kPoints - 1) ::raise(SIGKILL);
        const char tick = 1;
        if (::write(pipeFds[1], &tick, 1) != 1) ::_exit(3);
      }
    }
    ::close(pipeFds[1]);
    if (point == kPoints - 1) {  // a random moment of a later version
      char tick;
      for (int i = 0; i <= versionsBefore; ++i) ASSERT_EQ(::read(pipeFds[0], &tick, 1), 1);
      volatile unsigned sink = 0;
      for (unsigned i = 0, spin = random() % 200000; i < spin; ++i) sink = i;
      (void)sink;
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial;

    const auto marker = dir / "ui.info";
    if (!std::filesystem::exists(marker)) continue;
    ++marked;
    const std::string text = ReadFile(marker);
    const std::string fileHash = ManifestHash(ReadFile(dir / "ui")).ToString();
    EXPECT_EQ(text, "{\"hash\":\"" + fileHash + "\"}") << "trial " << trial << " point " << point;
    EXPECT_TRUE(fileHash == hashes[0] || fileHash == hashes[1]) << "trial " << trial;
  }
  EXPECT_GT(marked, 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
